"""The variants of one source statement broken onto a sheet (a page) of its
own titled as going on (资产负债表（续）, 利润表续, （续表）) that does not
stand right after its statement's first sheet: first in the file, after
the other statement's sheet, after a cash-flow statement or notes, or
right before its statement's first sheet. Makers as variant_kinds.py's."""
from variant_kinds import PRINT, WORKBOOK, amount_columns, pair, put_rows, truth_of, view
from variant_pages import GROUP_ENDS, split
from variant_sheets import Sheet, bare, texts
from variant_tables import cash_flow_lines

# How a title says it goes on.
REMARKS = ["（续）", "续", " 续", "（续表）"]
PLACES = ["first", "after-other", "after-cash-flow", "after-notes", "before"]


def middle_break(statement):
    """The row after the total nearest the statement's middle line, and the
    row of its last line (the rest then holds that line alone)."""
    rows = [line.row + 1 for line in statement.lines if line.amounts and GROUP_ENDS.search(bare(line.name))
            and statement.first_line_row < line.row + 1 <= statement.last_row]
    lines = [line for line in statement.lines if line.amounts]
    middle = lines[len(lines) // 2].row
    return min(rows, key=lambda row: abs(row - middle)) if rows else middle, lines[-1].row


def retitled(rest, remark, named):
    """The rest's title under the remark, the sheet named by it or not."""
    for cell, value in list(rest.cells.items()):
        if cell[0] == 0 and isinstance(value, str) and value.endswith("（续）"):
            rest.cells[cell] = value[:-len("（续）")] + remark
    if not named:
        rest.name = "Sheet9"


def notes_sheet(after):
    notes = Sheet("附注")
    notes.formats, notes.title_rows = {}, set()
    notes.places = after.places
    notes.header_row = 0
    notes.cells[(0, 0)] = "财务报表附注"
    notes.cells[(2, 0)] = "一、公司基本情况"
    notes.cells[(3, 0)] = "本公司系依法设立的有限责任公司，本报表按企业会计准则编制。"
    notes.widths = {0: 60}
    return notes


def flow_sheet(source, after, income):
    flow = Sheet("现金流量表")
    flow.formats, flow.title_rows = {}, {0}
    flow.places = after.places
    flow.header_row = 1
    heads = texts(income.sheet, income.header_row)
    head = [(heads.get(income.columns[0], "项目"), [heads.get(column, "") for column in amount_columns(income, 2)[:2]])]
    put_rows(source, flow, 0, 0, [1, 2], [("现金流量表", None)] + head + (cash_flow_lines(truth_of(source)) or []))
    flow.widths = {0: 40, 1: 18, 2: 18}
    return flow


def going_on_makers(source):
    _, balance, income = view(source)
    makers = []

    def make(kind, row, heading, remark, place, named):
        def build():
            sheets, *statements = pair(source)
            statement = statements[kind]
            split(sheets, statement, row, heading, True)
            rest = sheets.pop(sheets.index(statement.sheet) + 1)
            retitled(rest, remark, named)
            last = max(statements, key=lambda s: (sheets.index(s.sheet), s.last_row))
            if place == "first":
                sheets.insert(0, rest)
            elif place == "after-other":
                sheets.insert(sheets.index(statements[1 - kind].sheet) + 1, rest)
            elif place == "after-cash-flow":
                sheets.insert(sheets.index(last.sheet) + 1, flow_sheet(source, last.sheet, statements[1]))
                sheets.insert(sheets.index(last.sheet) + 2, rest)
            elif place == "after-notes":
                sheets.insert(sheets.index(last.sheet) + 1, notes_sheet(last.sheet))
                sheets.insert(sheets.index(last.sheet) + 2, rest)
            else:
                sheets.insert(sheets.index(statement.sheet), rest)
            return sheets, truth_of(source)
        return build

    number = 0
    for kind, statement in enumerate((balance, income)):
        for cut, row in zip(("middle", "last-line"), middle_break(statement)):
            for place in PLACES:
                # After the other statement's sheet is after its own where both share one.
                if place == "after-other" and balance.sheet is income.sheet:
                    continue
                remark = REMARKS[number % len(REMARKS)]
                heading = number % 3 != 2
                label = "%s.%s.%s.%s%s" % (statement.kind, cut, place, "heading" if heading else "no-heading",
                                            ".bare" if "（" not in remark else "")
                # Each label is written by xlwt and printed by soffice besides.
                makers.append((label, (WORKBOOK, PRINT)[number // 2 % 2],
                               make(kind, row, heading, remark, place, number % 2 == 0)))
                number += 1
    return makers
