"""The variants of one source statement that change its words and amounts:
its lines under other names, notes after it, its cash-flow statement after
it, its unit stated only in a title or a sheet's name, its negatives
printed otherwise. Each kind gives makers: (label, writer, make), make()
giving the variant's sheets and its truth."""
import copy
import re

import make_statement_layouts as layouts
from sheet_moves import shift_rows
from variant_names import COMPANY_NAMES, TOTALS, of_another_form, other_names, renamed_label
from variant_sheets import Sheet, all_statements, bare, copied, formats_of, texts, widen_to_text
from variant_tables import NOTE_HEADINGS, cash_flow_lines, note_tables, supplement_lines

WORKBOOK, PRINT = "openpyxl", "reportlab"
# Every variant is also written by these: an .xls by xlwt, and its workbook
# printed to PDF by LibreOffice, as a spreadsheet prints it.
XLS, OFFICE = "xlwt", "soffice"
# The labels whose figures or unit stand where a print does not show them
# (a minus hidden by its number format, the unit in the sheet's name): an
# office suite's print of them is not written.
UNPRINTED = ("format-hidden-minus", "sheet-name", "sheet-name-wanyuan")
# The labels whose change only a PDF writer makes: no .xls of them.
PRINT_ONLY = ()
# Negatives as a print shows them (make_statement_layouts.NEGATIVES has the
# others), and as a spreadsheet's number format shows them so.
layouts.NEGATIVES.setdefault("triangle", "△{}")
layouts.NEGATIVES.setdefault("trailing", "{}-")
layouts.NEGATIVE_FORMATS.setdefault("triangle", '"△"#,##0.00')
layouts.NEGATIVE_FORMATS.setdefault("trailing", '#,##0.00"-"')


def truth_of(source):
    return copy.deepcopy(source.truth)


def first_pair(sheets):
    found = all_statements(sheets)
    balance = next(statement for statement in found if statement.kind == "balance")
    income = next(statement for statement in found if statement.kind == "income")
    return balance, income


def pair(source):
    """A copy of the source's sheets and its first balance sheet and income statement."""
    sheets = copied(source.sheets)
    return (sheets,) + first_pair(sheets)


def view(source):
    """The source's own sheets, its statements found once: to list its
    variants by, never to change."""
    if not hasattr(source, "found"):
        source.found = (source.sheets,) + first_pair(source.sheets)
    return source.found


def shift_down(sheet, first, by):
    """shift_rows, with the cells' formats and the title rows."""
    shift_rows(sheet, first, by)
    formats = formats_of(sheet)
    sheet.formats = {(row + by if row >= first else row, column): value for (row, column), value in formats.items()}
    sheet.title_rows = {row + by if row >= first else row for row in sheet.title_rows}


def in_unit(source, sheet, value):
    return round(value / source.scale, sheet.places)


def amount_columns(statement, count):
    """The columns of a statement's amounts, left to right, at least count."""
    columns = []
    for line in statement.lines:
        if len(line.amounts) > len(columns):
            columns = [column for _, column in line.amounts]
    first = columns[0] if columns else statement.columns[0] + 1
    while len(columns) < count:
        columns.append(max(columns + [first - 1]) + 1)
    return columns


def put_rows(source, sheet, row, column, columns, rows):
    """rows [(label, [amount or None] or heading texts)] into the sheet from row on; the row after them."""
    for label, values in rows:
        if label:
            sheet.cells[(row, column)] = label
        for at, value in zip(columns, values or []):
            if isinstance(value, str):
                if value:
                    sheet.cells[(row, at)] = value
            elif value is not None:
                sheet.cells[(row, at)] = float(in_unit(source, sheet, value))
                sheet.numbers.add((row, at))
        row += 1
    return row


def last_used_row(sheet):
    return max(row for row, _ in sheet.cells)


# ---------------------------------------------------------------- (a) other names

def rename(sheets, truth, statement, line, name):
    """The line under name, its truth item too (the source's name an alias);
    the label printed."""
    label = renamed_label(line.name, name).replace("(", "（").replace(")", "）")
    statement.sheet.cells[(line.row, line.column)] = label
    if statement.kind != "balance":
        return label
        return
    balance = truth["balance"]
    key = next((key for key in balance if bare(key) == bare(line.name)), None)
    if key is None:
        # A line the source prints under another name (所有者权益合计) than
        # the one its truth keys it by (the form's).
        same = other_names().get(bare(line.name), [])
        key = next((key for key in balance if bare(key) in same), None)
    if key is not None:
        balance[label] = balance.pop(key)
        truth["aliases"][label] = truth["aliases"].pop(key, key)
    return label


def note_other_forms(truth, statements, renamed):
    """The lines renamed ([(statement, line, name, label)]) under a name of
    another form than the one the statements fit: their notes may tell them."""
    names = {id(line): name for _, line, name, _ in renamed}
    printed = [{statement.kind: [bare(line.name) for line in statement.lines] for statement in statements},
               {statement.kind: [names.get(id(line), bare(line.name)) for line in statement.lines]
                for statement in statements}]
    for statement, line, name, label in renamed:
        if of_another_form(printed, statement.kind, bare(line.name), name):
            truth.setdefault("readNoted", []).append(label)


def unique_lines(statement, table):
    seen = {}
    for line in statement.lines:
        seen[bare(line.name)] = seen.get(bare(line.name), 0) + 1
    return [line for line in statement.lines if seen[bare(line.name)] == 1 and bare(line.name) in table]


def free_names(statements, name, table):
    """The other names of a line no line of the statements bears (the
    forms' table joins the forms' names: 2001's 固定资产净值 is another line
    than its 固定资产净额)."""
    taken = {bare(line.name) for statement in statements for line in statement.lines}
    return [other for other in table.get(name, []) if other not in taken]


def names_makers(source):
    table = other_names()
    companies = {bare(names[0]): [bare(name) for name in names[1:]] for names in COMPANY_NAMES}
    _, balance, income = view(source)
    makers = []

    def one(kind, index, name, writer):
        def make():
            sheets, *statements = pair(source)
            truth = truth_of(source)
            statement = statements[kind]
            line = unique_lines(statement, table)[index]
            note_other_forms(truth, statements, [(statement, line, name, rename(sheets, truth, statement, line, name))])
            return sheets, truth
        return make

    def every(rank):
        def make():
            sheets, *statements = pair(source)
            truth = truth_of(source)
            given = set()
            renamed = []
            for statement in statements:
                for line in unique_lines(statement, table):
                    others = [other for other in free_names(statements, bare(line.name), table) if other not in given]
                    if others:
                        name = others[min(rank, len(others) - 1)]
                        given.add(name)
                        renamed.append((statement, line, name, rename(sheets, truth, statement, line, name)))
            note_other_forms(truth, statements, renamed)
            return sheets, truth
        return make

    for kind, statement in enumerate((balance, income)):
        for index, line in enumerate(unique_lines(statement, table)):
            name = bare(line.name)
            # The totals and the net profit under each name companies give
            # them, every source; the forms' other names of every line, the
            # forms' own layouts.
            free = free_names((balance, income), name, table)
            others = [other for other in companies.get(name, []) if other in free] \
                if name in {bare(total) for total in TOTALS} else []
            if source.grade == "full":
                others = others + [other for other in free if other not in others]
            for number, other in enumerate(others):
                writer = PRINT if number % 2 else WORKBOOK
                makers.append(("%s=%s" % (name, other), writer, one(kind, index, other, writer)))
    for rank in (0, 1):
        for writer in (WORKBOOK, PRINT):
            makers.append(("every-line-name-%d" % (rank + 1), writer, every(rank)))
    return makers


# ---------------------------------------------------------------- (b) notes

def write_notes(source, sheet, row, column, columns, heading, tables):
    """The notes' tables from row on under their heading; the row after them."""
    over_balance, over_income = NOTE_HEADINGS[heading]
    if over_balance:
        sheet.cells[(row, column)] = over_balance
        row += 2
    number = 1
    income_started = False
    for statement, (title, heads, rows) in tables:
        if statement == "income" and not income_started:
            income_started = True
            if over_income:
                sheet.cells[(row, column)] = over_income
                row += 2
        sheet.cells[(row, column)] = "%d、%s" % (number, title)
        number += 1
        row += 1
        for head in heads:
            put_rows(source, sheet, row, column, columns, [(head[0], head[1:])])
            sheet.more_headings.add(row)
            row += 1
        row = put_rows(source, sheet, row, column, columns, rows) + 1
    return row


def notes_makers(source):
    def make(heading, place, balance_only=False):
        def build():
            sheets, balance, income = pair(source)
            truth = truth_of(source)
            tables = note_tables(truth, balance_only)
            last = max((balance, income), key=lambda statement: (sheets.index(statement.sheet), statement.last_row))
            columns = amount_columns(income, 4)
            if place == "under":
                write_notes(source, last.sheet, last_used_row(last.sheet) + 3, last.columns[0], columns, heading,
                            tables)
            else:
                notes = Sheet("附注")
                notes.formats, notes.title_rows = {}, set()
                notes.places = last.sheet.places
                notes.header_row = 0
                write_notes(source, notes, 0, 0, [1, 2, 3, 4], heading, tables)
                notes.widths = {0: 34, 1: 16, 2: 16, 3: 16, 4: 16}
                sheets.insert(sheets.index(last.sheet) + 1, notes)
            return sheets, truth
        return build

    makers = []
    for heading in NOTE_HEADINGS:
        makers.append(("%s.sheet" % heading, WORKBOOK, make(heading, "sheet")))
        makers.append(("%s.pages" % heading, PRINT, make(heading, "sheet")))
    for heading in ("none", "statements-notes"):
        makers.append(("%s.under" % heading, WORKBOOK, make(heading, "under")))
    makers.append(("balance-items-only.sheet", WORKBOOK, make("items-by-statement", "sheet", True)))
    makers.append(("balance-items-only.pages", PRINT, make("items-by-statement", "sheet", True)))
    return makers


# ---------------------------------------------------------------- (c) the cash-flow statement

def flow_sheet(source, sheets, after, titled, rows):
    """A sheet of the cash-flow statement's rows after the sheet after."""
    flow = Sheet("现金流量表" if titled else "Sheet%d" % (len(sheets) + 1))
    flow.formats, flow.title_rows = {}, {0} if titled else set()
    flow.places = after.places
    flow.header_row = 1 if titled else 0
    put_rows(source, flow, 0, 0, [1, 2], rows)
    flow.widths = {0: 40, 1: 18, 2: 18}
    sheets.insert(sheets.index(after) + 1, flow)


def cash_flow_makers(source, supplement_only=False):
    def make(titled, place, supplement=False):
        def build():
            sheets, balance, income = pair(source)
            truth = truth_of(source)
            lines = cash_flow_lines(truth)
            columns = amount_columns(income, 2)[:2]
            heads = texts(income.sheet, income.header_row)
            head = [(heads.get(income.columns[0], "项目"), [heads.get(column, "") for column in columns])]
            rows = ([("现金流量表", None)] if titled else []) + head + lines
            if place == "same":
                at = income.last_row + 2
                below = [row for row, _ in income.sheet.cells if row >= at]
                if below:
                    shift_down(income.sheet, at, len(rows) + 2)
                put_rows(source, income.sheet, at, income.columns[0], columns, rows)
                if titled:
                    income.sheet.title_rows.add(at)
            else:
                flow_sheet(source, sheets, income.sheet, titled, rows)
            if supplement:
                # On a sheet (page) of its own: the statement's lines above
                # it hold no line of a form.
                flow_sheet(source, sheets, sheets[sheets.index(income.sheet) + (place != "same")], False,
                           head + supplement_lines(truth))
            return sheets, truth
        return build

    if supplement_only:
        # Untitled, with its 补充资料: lines the income statement prints
        # too, which only a statement ended at its form's last line keeps apart.
        return [("untitled.%s" % place, writer, make(False, place, True))
                for place in ("same", "next") for writer in (WORKBOOK, PRINT)]
    return [("%s.%s" % ("titled" if titled else "untitled", place), writer, make(titled, place))
            for titled in (True, False) for place in ("same", "next") for writer in (WORKBOOK, PRINT)]


def supplement_makers(source):
    return cash_flow_makers(source, supplement_only=True)


# ---------------------------------------------------------------- (f) the unit in a title or a sheet's name

UNIT_TEXT = re.compile(r"(?:金额)?单位[:：]\s*(?:人民币)?(千元|万元|元)|[（(](?:人民币)?(千元|万元|元)[)）]")


def without_unit(sheets):
    """Every statement's unit removed from its info rows and headings; the unit it stated."""
    unit = None
    for statement in all_statements(sheets):
        sheet = statement.sheet
        for (row, column), value in list(sheet.cells.items()):
            if row > statement.header_row + 1 or row < statement.first_row - 4 or not isinstance(value, str):
                continue
            found = UNIT_TEXT.search(value)
            if not found:
                continue
            unit = unit or found.group(1) or found.group(2)
            rest = UNIT_TEXT.sub("", value).strip()
            if rest:
                sheet.cells[(row, column)] = rest
            else:
                del sheet.cells[(row, column)]
    return unit


def scaled_truth(truth, factor):
    for table in ("balance", "income"):
        for key, pair in truth.get(table, {}).items():
            truth[table][key] = [None if value is None else round(value * factor, 2) for value in pair]
    if truth.get("closure"):
        truth["closure"] = {key: round(value * factor, 2) for key, value in truth["closure"].items()}


def units_makers(source):
    def make(place, to_wanyuan=False):
        def build():
            sheets, balance, income = pair(source)
            truth = truth_of(source)
            unit = without_unit(sheets) or {1: "元", 1000: "千元", 10000: "万元"}[source.scale]
            if to_wanyuan:
                # A hundred times the figures, in whole 元: in 万元 to four
                # places each shows its 元 exactly, the totals still hold.
                unit = truth["unit"] = "万元"
                scaled_truth(truth, 100)
                if any(abs(pair[0] or 0) >= 1e9 for pair in truth["balance"].values()):
                    # Past the company-closure page's 10 亿元 an item: its refusal is right too.
                    truth["closureRefusal"] = "亿元范围"
                for statement in (balance, income):
                    statement.sheet.places = 4
                    for line in statement.lines:
                        for cell in line.amounts:
                            if isinstance(statement.sheet.cells[cell], float):
                                statement.sheet.cells[cell] = round(statement.sheet.cells[cell] / 100.0, 4)
                                formats_of(statement.sheet)[cell] = "#,##0.0000"
            for number, statement in enumerate((balance, income)):
                if place == "sheet-name":
                    statement.sheet.name = statement.sheet.name + "(%s)" % unit
                elif statement.title_row is not None and (place != "first-page-title" or number == 0):
                    cells = texts(statement.sheet, statement.title_row)
                    column = min(cells)
                    statement.sheet.cells[(statement.title_row, column)] = cells[column] + "（单位：%s）" % unit
            return sheets, truth
        return build

    makers = [("title", WORKBOOK, make("title")), ("sheet-name", WORKBOOK, make("sheet-name")),
              ("page-title", PRINT, make("title")), ("first-page-title", PRINT, make("first-page-title"))]
    if source.scale == 1 and not source.text_amounts:
        makers += [("title-wanyuan", WORKBOOK, make("title", True)),
                   ("sheet-name-wanyuan", WORKBOOK, make("sheet-name", True))]
    return makers


# ---------------------------------------------------------------- (g) negatives

def amount_value(value):
    """A printed amount's value: number cells as they are, texts in any of
    the forms a reader reads; None for a dash."""
    if isinstance(value, float):
        return value
    text = "".join(value.split()).replace("，", ",").replace("¥", "").replace("￥", "").replace(",", "")
    sign = 1
    if text[:1] in "(（" and text[-1:] in ")）":
        sign, text = -1, text[1:-1]
    elif text[:1] in "-－△":
        sign, text = -1, text[1:]
    elif text.endswith("-"):
        sign, text = -1, text[:-1]
    try:
        return sign * float(text)
    except ValueError:
        return None


TEXT_NEGATIVES = {"text-parentheses": "({})", "text-fullwidth-parentheses": "（{}）", "text-triangle": "△{}",
                  "text-trailing-minus": "{}-"}
FORMAT_NEGATIVES = {"format-parentheses": "#,##0.00;(#,##0.00)", "format-hidden-minus": "#,##0.00;#,##0.00"}
PRINT_NEGATIVES = {"print-parentheses": "brackets", "print-triangle": "triangle", "print-trailing-minus": "trailing"}
# The one text form left in its source's columns however narrow: an office
# suite's print cuts a long text amount at its cell's edge (its trailing
# minus first), and is refused naming the line (printCut).
NARROW_TEXT = "text-trailing-minus"
# How each writes a line's nil (a dash or a zero in the source): the marks
# programs print for nothing, a zero typed as text, a zero number shown by
# its format.
NIL_MARKS = {"text-parentheses": "－", "text-fullwidth-parentheses": "—", "text-triangle": "--", "print-triangle": "0",
             "print-parentheses": 0.0, "format-parentheses": 0.0}


def is_dash(value):
    return isinstance(value, str) and value.strip() != "" and all(c in "-－—–‐" for c in value.strip())


def negatives_makers(source):
    _, balance, income = view(source)
    values = [amount_value(statement.sheet.cells[cell]) for statement in (balance, income)
              for line in statement.lines for cell in line.amounts]
    if not any(value is not None and value < 0 for value in values):
        return []

    def make(form):
        def build():
            sheets, balance, income = pair(source)
            truth = truth_of(source)
            shown_texts = []
            for statement in (balance, income):
                sheet = statement.sheet
                places = sheet.places
                for line in statement.lines:
                    for cell in line.amounts:
                        value = amount_value(sheet.cells[cell])
                        if (value == 0 or is_dash(sheet.cells[cell])) and form in NIL_MARKS:
                            value = NIL_MARKS[form]
                            if isinstance(value, str):
                                sheet.cells[cell] = value
                                continue
                        if value is None:
                            continue
                        formats_of(sheet).pop(cell, None)
                        if form in TEXT_NEGATIVES:
                            shown = "{:,.{places}f}".format(abs(value), places=places)
                            sheet.cells[cell] = TEXT_NEGATIVES[form].format(shown) if value < 0 else shown
                            sheet.numbers.discard(cell)
                            if form != NARROW_TEXT:
                                widen_to_text(sheet, cell)
                            shown_texts.append((sheets.index(sheet), line.row, statement.kind, line.name, sheet.cells[cell]))
                            continue
                        sheet.cells[cell] = float(value)
                        sheet.numbers.add(cell)
                        if form in FORMAT_NEGATIVES:
                            sheet.formats[cell] = FORMAT_NEGATIVES[form].replace(".00", "." + "0" * places)
                if form in PRINT_NEGATIVES:
                    sheet.negatives = PRINT_NEGATIVES[form]
            if form == NARROW_TEXT:
                # Each line's texts, in the order a print shows them.
                truth["printCut"] = [[kind, name, text] for _, _, kind, name, text in sorted(shown_texts)]
            return sheets, truth
        return build

    forms = [(form, WORKBOOK) for form in list(FORMAT_NEGATIVES) + list(TEXT_NEGATIVES)]
    forms += [(form, PRINT) for form in PRINT_NEGATIVES]
    return [(form, writer, make(form)) for form, writer in forms]


# ---------------------------------------------------------------- the source itself

def control_makers(source):
    """The source written again as it is: a variant failing where this does
    fails by its writing, not by its kind."""
    def build():
        return copied(source.sheets), truth_of(source)
    return [("as-written", WORKBOOK, build), ("as-printed", PRINT, build)]
