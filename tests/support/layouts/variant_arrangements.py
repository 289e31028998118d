"""The variants of one source statement as other programs arrange its rows,
columns and words, each read right (or refused) for what it is. Makers as
variant_kinds.py's.

- group-rows: the balance sheet's sides named on rows of their own: 资产
  above 流动资产： and 负债和所有者权益（或股东权益） above 流动负债： on a
  one-sided sheet; two-sided, headed 项目 | 项目 with 资产 | 负债和所有者权益
  on the row under the heading; written for every source whose names have
  their English in a column of their own, whatever the deal;
- report-form: a two-sided balance sheet as the report form, its claims
  under its assets in the same columns;
- heading-again: the heading row printed again inside the table, above the
  non-current groups (and 二、营业利润);
- companies: each statement's amounts beside a subsidiary's (its figures
  twice the source's), each company's name over its own columns: the
  company the 编制单位 names read and said, or, where none is named above
  the heading, a refusal naming both;
- total-glyph: the assets' grand total one glyph off (资产总讦), as a scan's
  text gives it: read as 资产总计, its figures holding it, and said;
- watermark: printed with a diagonal watermark across the table;
- two-columns: the balance sheet (as the report form) flowing in two column
  blocks side by side, each under the heading row;
- spaced-thousands: the amounts as text, their thousands set apart by a
  no-break, a thin or a narrow no-break space;
- no-unit: the unit stated nowhere (a 元 source): read as 元, and said.

The headings kind (heading_makers), the heading row again inside the table
where it stands against a line:
- again-above-line: right above a line holding amounts (the second of the
  non-current assets, 二、营业利润);
- again-wrapped: so, the line before it with its name's rest on a row of
  its own under it, the line after it with its name's first part on a row
  of its own over it, as a conversion of a narrow print sets them;
- again-claims: a one-sided balance sheet's claims headed again, the names'
  heading 负债和所有者权益（或股东权益） (where the heading row's is 资产),
  above 流动负债： and above a line of the non-current liabilities; a
  two-sided sheet's heading row again above a line of both sides.
"""
import copy
import re

from sheet_moves import shift_columns
from variant_kinds import PRINT, WORKBOOK, pair, shift_down, truth_of, view
from variant_sheets import bare, formats_of, statements, widen_to_text

SUBSIDIARY = "湖南湘江精工模具有限公司"
SIDE_NAMES = ("资产", "负债和所有者权益（或股东权益）")
WATERMARK = "内部资料 仅供参考"
GROUP_WORDS = ("资产", "负债", "权益", "项目", "收入", "成本", "费用", "利润")
SPACES = {"nbsp": "\u00a0", "thin": "\u2009", "narrow": "\u202f"}


def moved_cells(sheet, moves):
    """The cells (with their numbers and formats) moved: {from: to}."""
    formats = formats_of(sheet)
    taken = {cell: sheet.cells.pop(cell) for cell in moves if cell in sheet.cells}
    numbers = {cell for cell in taken if cell in sheet.numbers}
    shapes = {cell: formats.pop(cell) for cell in taken if cell in formats}
    sheet.numbers -= numbers
    for cell, value in taken.items():
        sheet.cells[moves[cell]] = value
        if cell in numbers:
            sheet.numbers.add(moves[cell])
        if cell in shapes:
            formats[moves[cell]] = shapes[cell]


def side_width(statement):
    return statement.columns[1] - statement.columns[0]


def group_line(statement, starts):
    """The first line without amounts whose name starts so (流动负债：)."""
    return next((line for line in statement.lines if not line.amounts and bare(line.name).startswith(starts)), None)


def english_column(balance):
    """Whether the balance sheet's names have their English in a column of
    their own beside them (项目 | Items)."""
    return any(column + 1 in balance.columns for column in balance.columns)


# ---------------------------------------------------------------- the rows and columns

def group_rows(sheets, balance):
    sheet = balance.sheet
    if len(balance.columns) == 1:
        claims = group_line(balance, ("流动负债", "负债"))
        if claims is None:
            return False
        shift_down(sheet, claims.row, 1)
        sheet.cells[(claims.row, balance.columns[0])] = SIDE_NAMES[1]
        shift_down(sheet, balance.first_line_row, 1)
        sheet.cells[(balance.first_line_row, balance.columns[0])] = SIDE_NAMES[0]
        return True
    shift_down(sheet, balance.header_row + 1, 1)
    for column, name in zip(balance.columns, SIDE_NAMES):
        sheet.cells[(balance.header_row, column)] = "项目"
        sheet.cells[(balance.header_row + 1, column)] = name
    return True


def report_form(balance):
    """The two-sided balance sheet's claims moved under its assets; False for a one-sided one."""
    if len(balance.columns) != 2:
        return False
    sheet = balance.sheet
    left, right = balance.columns
    width = side_width(balance)
    claims = [line for line in balance.lines if line.column == right]
    assets_end = max(line.row for line in balance.lines if line.column == left)
    first = min(line.row for line in claims)
    below = [row for row, _ in sheet.cells if row > balance.last_row]
    count = balance.last_row - first + 1
    if below:
        shift_down(sheet, balance.last_row + 1, count + 1)
    span = range(right, right + width)
    moves = {(row, column): (assets_end + 1 + row - first, column - width)
             for (row, column) in list(sheet.cells) if column in span and first <= row <= balance.last_row}
    moved_cells(sheet, moves)
    for column in span:
        sheet.cells.pop((balance.header_row, column), None)
    sheet.cells[(balance.header_row, left)] = "项目"
    return True


def heading_again(statement, before):
    """The heading row again above the first line named so; False where none is."""
    line = next((line for line in statement.lines if bare(line.name).startswith(before)), None)
    if line is None:
        return False
    sheet = statement.sheet
    heading = {column: value for (row, column), value in sheet.cells.items() if row == statement.header_row}
    shift_down(sheet, line.row, 1)
    for column, value in heading.items():
        sheet.cells[(line.row, column)] = value
    sheet.more_headings = set(getattr(sheet, "more_headings", set())) | {line.row}
    return True


def amount_line(statement, group, nth):
    """The nth line holding amounts after the group line named so, on the
    group's side; None where it has none."""
    head = group_line(statement, group)
    if head is None:
        return None
    after = [line for line in statement.lines
             if line.column == head.column and line.row > head.row and line.amounts]
    return after[nth] if len(after) > nth else None


def heading_at(sheet, statement, row, label=None):
    """A step: the statement's heading rows (a heading over two rows both)
    printed again at row, its names' heading label where one is given."""
    top = statement.header_row
    while top - 1 in getattr(sheet, "more_headings", set()):
        top -= 1
    block = range(top, statement.first_line_row)
    heading = {(r - top, column): value for (r, column), value in sheet.cells.items() if r in block}
    merges = [(t - top, left, b - top, right) for t, left, b, right in sheet.merges if t in block and b in block]
    for (offset, column), value in list(heading.items()):
        if label is not None and column == statement.columns[0] and isinstance(value, str) \
                and re.sub(r"\s", "", value) == "资产":
            heading[(offset, column)] = label

    def step():
        shift_down(sheet, row, len(block))
        for (offset, column), value in heading.items():
            sheet.cells[(row + offset, column)] = value
        sheet.merges = sheet.merges + [(t + row, left, b + row, right) for t, left, b, right in merges]
        sheet.more_headings = set(getattr(sheet, "more_headings", set())) | {row + k for k in range(len(block))}
    return row, step


def name_apart(sheet, line, rest_after):
    """A step: the line's name cut in two, one part on a row of its own
    without amounts, its rest under it or its first part over it."""
    name = line.name
    # Cut in its Chinese words, after its indent (a bilingual name's English
    # stays on its rest), neither part a group's name alone (固定 | 资产).
    indent = len(name) - len(name.lstrip())
    chinese = re.match(r"[^A-Za-z\s]*", name[indent:]).group(0)
    cut = indent + max(1, len(chinese) // 2)
    while cut < indent + len(chinese) - 1 and (bare(name[cut:]).strip() in GROUP_WORDS
                                                or bare(name[:cut]).strip() in GROUP_WORDS):
        cut += 1
    first, rest = name[:cut], name[cut:]
    row = line.row + 1 if rest_after else line.row

    def step():
        shift_down(sheet, row, 1)
        if rest_after:
            sheet.cells[(line.row, line.column)] = first
            sheet.cells[(row, line.column)] = rest
        else:
            sheet.cells[(row, line.column)] = first
            sheet.cells[(row + 1, line.column)] = rest
    return row, step


def apply_steps(steps):
    """Steps (row, step) of one sheet, the lowest row first moved, so that
    each row a step names is still where it was; at one row, the steps in
    the order given end in the reverse order, the last given on top."""
    for _, step in sorted(steps, key=lambda item: -item[0]):
        step()


def again_steps(statement, group, nth, wrapped=False, label=None):
    """The steps of the heading row again above the nth line with amounts
    after a group (with the lines either side wrapped); [] where none is."""
    line = amount_line(statement, group, nth)
    if line is None:
        return []
    sheet = statement.sheet
    steps = []
    if wrapped:
        before = next((other for other in statement.lines if other.column == line.column
                       and other.row == line.row - 1 and other.amounts), None)
        if before is None or len(bare(before.name)) < 4 or len(bare(line.name)) < 4:
            return []
        steps.append(name_apart(sheet, line, rest_after=False))
        steps.append(heading_at(sheet, statement, line.row, label))
        steps.append(name_apart(sheet, before, rest_after=True))
    else:
        steps.append(heading_at(sheet, statement, line.row, label))
    return steps


def income_steps(income, wrapped=False):
    line = next((line for line in income.lines if bare(line.name).startswith("营业利润") and line.amounts), None)
    if line is None:
        return []
    index = income.lines.index(line)
    before = income.lines[index - 1] if index > 0 else None
    sheet = income.sheet
    if not wrapped:
        return [heading_at(sheet, income, line.row)]
    if before is None or not before.amounts or before.row != line.row - 1 or len(bare(before.name)) < 4:
        return []
    return [name_apart(sheet, line, rest_after=False), heading_at(sheet, income, line.row),
            name_apart(sheet, before, rest_after=True)]


def headings_again(balance, income, steps_of):
    """The steps of both statements applied, sheet by sheet; False where
    the balance sheet takes none."""
    steps = steps_of(balance)
    if not steps:
        return False
    by_sheet = {}
    for statement, found in ((balance, steps), (income, steps_of(income))):
        by_sheet.setdefault(id(statement.sheet), []).extend(found)
    for found in by_sheet.values():
        apply_steps(found)
    return True


def company_columns(statement, company):
    """A subsidiary's amounts (twice the statement's) beside each side's,
    each company's name over its own columns on a row above the heading."""
    sheet = statement.sheet
    amounts = sorted({column for line in statement.lines for _, column in line.amounts})
    sides = []
    for index, name in enumerate(statement.columns):
        end = statement.columns[index + 1] if index + 1 < len(statement.columns) else 1 << 30
        sides.append([column for column in amounts if name < column < end])
    shift_down(sheet, statement.header_row, 1)
    header = statement.header_row + 1
    for side in reversed([side for side in sides if side]):
        after = side[-1] + 1
        shift_columns(sheet, after, len(side))
        for offset, column in enumerate(side):
            to = after + offset
            for (row, at), value in list(sheet.cells.items()):
                if at != column or row < header:
                    continue
                if (row, at) in sheet.numbers and isinstance(value, float):
                    sheet.cells[(row, to)] = value * 2
                    sheet.numbers.add((row, to))
                    if (row, at) in formats_of(sheet):
                        formats_of(sheet)[(row, to)] = formats_of(sheet)[(row, at)]
                elif row == header:
                    sheet.cells[(row, to)] = value
            sheet.widths[to] = sheet.widths.get(column, 18)
        sheet.cells[(header - 1, side[0])] = company
        sheet.cells[(header - 1, after)] = SUBSIDIARY
    return True


def flowing(sheet):
    """The sheet's balance sheet, one-sided, its lines in two column blocks
    side by side, the second under the heading row again."""
    balance = next(statement for statement in statements(sheet) if statement.kind == "balance")
    name = balance.columns[0]
    right = max(column for (row, column) in sheet.cells if row >= balance.header_row) + 1
    offset = right + 1 - name
    rows = sorted({line.row for line in balance.lines})
    middle = rows[len(rows) // 2]
    last = max(line.row for line in balance.lines)
    moves = {(row, column): (row - middle + balance.first_line_row, column + offset)
             for (row, column) in list(sheet.cells) if middle <= row <= last and column >= name}
    # A row stays hidden only where every cell it holds now came from a
    # hidden row: the second block's lines land on the first's rows.
    hidden = set(getattr(sheet, "hidden_rows", set()))
    shown = {moves.get(cell, cell)[0] for cell in sheet.cells if cell[0] not in hidden}
    moved_cells(sheet, moves)
    if hidden:
        sheet.hidden_rows = ({to_row for (row, _), (to_row, _) in moves.items() if row in hidden} | hidden) - shown
    for (row, column), value in list(sheet.cells.items()):
        if row == balance.header_row and column >= name:
            sheet.cells[(row, column + offset)] = value
    for column, width in list(sheet.widths.items()):
        if column >= name:
            sheet.widths[column + offset] = width
    sheet.widths[right] = 3
    # The second block's columns hidden as the first's; a hidden column
    # past the first block (the claims' before) hides none of them.
    hidden = set(getattr(sheet, "hidden_columns", set()))
    if hidden:
        sheet.hidden_columns = {column for column in hidden if column < right} | {
            column + offset for column in hidden if name <= column < right}


# ---------------------------------------------------------------- the words

def named_above(statement, company):
    """Whether the rows above the heading name the company (编制单位, a title)."""
    return bool(company) and any(company in "".join(value.split()) for (row, _), value in statement.sheet.cells.items()
                                 if row < statement.header_row and isinstance(value, str))


def spaced(value, places, space):
    shown = "{:,.{places}f}".format(abs(value), places=places).replace(",", space)
    return "-" + shown if value < 0 else shown


def glyph_off(balance, truth):
    line = next((line for line in balance.lines if bare(line.name) == "资产总计" and line.amounts), None)
    if line is None:
        return False
    printed = line.name.replace("计", "讦")
    balance.sheet.cells[(line.row, line.column)] = printed
    truth.setdefault("readNoted", []).append(printed)
    return True


# ---------------------------------------------------------------- makers

def arrangement_makers(source):
    _, balance, income = view(source)
    makers = []

    def add(label, writers, change):
        def build():
            sheets, balance, income = pair(source)
            truth = truth_of(source)
            change(sheets, balance, income, truth)
            return sheets, truth
        for writer in writers:
            makers.append((label, writer, build))

    both = (WORKBOOK, PRINT)
    lone = balance.sheet is not income.sheet
    if lone and (len(balance.columns) == 2 or group_line(balance, ("流动负债", "负债"))):
        add("group-rows", both, lambda sheets, b, i, t: group_rows(sheets, b))
    if lone and len(balance.columns) == 2:
        add("report-form", both, lambda sheets, b, i, t: report_form(b))
    if group_line(balance, ("非流动资产",)):
        add("heading-again", both, lambda sheets, b, i, t: (heading_again(b, "非流动资产"),
                                                             heading_again(i, "营业利润")))
    if lone and income.sheet is not balance.sheet:
        def companies(sheets, b, i, truth):
            company = truth.get("company") or ""
            for statement in (b, i):
                company_columns(statement, company or "江苏恒远精密制造有限公司")
            if named_above(b, company) and named_above(i, company):
                truth.update(choiceNoted="已采用编制单位", closureSaid="已按编制单位回填")
            else:
                truth.update(refuse=True, refusalWords=[word for word in (company, SUBSIDIARY) if word])
        add("companies", (WORKBOOK,), companies)
    if balance.line("资产总计") is not None:
        add("total-glyph", both, lambda sheets, b, i, t: glyph_off(b, t))
    add("watermark", (PRINT,), lambda sheets, b, i, t: [setattr(sheet, "watermark", WATERMARK) for sheet in sheets])
    if lone and (len(balance.columns) == 1 or len(balance.columns) == 2):
        add("two-columns", both, lambda sheets, b, i, t: (report_form(b), flowing(b.sheet)))
    if not source.text_amounts:
        for label, space in SPACES.items():
            def spaced_amounts(sheets, b, i, t, space=space):
                for statement in (b, i):
                    sheet = statement.sheet
                    for line in statement.lines:
                        for cell in line.amounts:
                            value = sheet.cells[cell]
                            if isinstance(value, float):
                                sheet.cells[cell] = spaced(value, sheet.places, space)
                                sheet.numbers.discard(cell)
                                formats_of(sheet).pop(cell, None)
                                widen_to_text(sheet, cell)
            # (ReportLab's font sets U+202F a full em wide: no print of it.)
            add("spaced-thousands-" + label, both if label != "narrow" else (WORKBOOK,), spaced_amounts)
    if source.scale == 1 and (source.truth.get("unit") or "元") == "元":
        from variant_kinds import without_unit

        def no_unit(sheets, b, i, truth):
            without_unit(sheets)
            truth["readNotedWords"] = truth.get("readNotedWords", []) + ["未注明金额单位"]
        add("no-unit", both, no_unit)
    return makers


def translated(balance):
    """Whether the balance sheet's names carry their English in their cells
    (after a line break, before or after the Chinese)."""
    return any(re.search(r"[\u4e00-\u9fff]", str(line.name)) and re.search(r"[A-Za-z]{2}", str(line.name))
               for line in balance.lines)


def english_column_makers(source):
    """The group rows of a balance sheet whose names have their English in
    a column of their own or in their cells, written whatever the deal
    gives its source."""
    _, balance, income = view(source)
    if balance.sheet is income.sheet or not (english_column(balance) or translated(balance)):
        return []

    def build():
        sheets, balance, _ = pair(source)
        group_rows(sheets, balance)
        return sheets, truth_of(source)
    return [("group-rows", writer, build) for writer in (WORKBOOK, PRINT)]


def heading_makers(source):
    _, balance, income = view(source)
    makers = []

    def add(label, writers, change):
        def build():
            sheets, balance, income = pair(source)
            truth = truth_of(source)
            change(balance, income)
            return sheets, truth
        for writer in writers:
            makers.append((label, writer, build))

    both = (WORKBOOK, PRINT)

    def line_steps(wrapped):
        return lambda statement: (again_steps(statement, ("非流动资产",), 1, wrapped) if statement.kind == "balance"
                                  else income_steps(statement, wrapped))
    if line_steps(False)(balance):
        add("again-above-line", both, lambda b, i: headings_again(b, i, line_steps(False)))
    if line_steps(True)(balance):
        add("again-wrapped", both, lambda b, i: headings_again(b, i, line_steps(True)))

    def claims_steps(statement):
        if statement.kind != "balance":
            return []
        if len(statement.columns) == 2:
            return again_steps(statement, ("非流动负债",), 0)
        claims = group_line(statement, ("流动负债", "负债"))
        lines = again_steps(statement, ("非流动负债",), 0, label=SIDE_NAMES[1])
        if claims is None or not lines:
            return []
        return [heading_at(statement.sheet, statement, claims.row, SIDE_NAMES[1])] + lines
    if claims_steps(balance):
        add("again-claims", both, lambda b, i: headings_again(b, i, claims_steps))
    return makers


def bilingual_rows(balance):
    """The rows of a two-sided balance sheet whose both lines have amounts
    and their names in cells broken into Chinese and English: {column: line}."""
    rows = {}
    for line in balance.lines:
        rows.setdefault(line.row, {})[line.column] = line
    return [by for _, by in sorted(rows.items()) if len(by) == 2
            and all(line.amounts and "\n" in str(line.name) for line in by.values())]


def untranslated_makers(source):
    """The untranslated kind: a two-sided bilingual balance sheet whose cells
    hold each name's Chinese over its English, one line's name printed
    without its translation beside the other side's bilingual cell (the
    Chinese over the English carrying the figures): an assets' line and,
    on a row further down, a claims' line."""
    _, balance, _ = view(source)
    if len(balance.columns) != 2 or not bilingual_rows(balance):
        return []

    def build():
        sheets, balance, _ = pair(source)
        both = bilingual_rows(balance)
        # An assets' line in the upper half, a claims' line in the lower.
        for side, at in ((0, len(both) // 3), (1, 2 * len(both) // 3)):
            line = both[at][balance.columns[side]]
            chinese = next(part for part in str(line.name).split("\n") if re.search(r"[\u4e00-\u9fff]", part))
            balance.sheet.cells[(line.row, line.column)] = chinese
        return sheets, truth_of(source)
    return [("untranslated-names", WORKBOOK, build)]
