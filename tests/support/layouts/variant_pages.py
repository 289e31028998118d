"""The variants of one source statement that move its rows: broken over
pages or sheets at each group's start and end (the heading row repeated or
not, the title repeated with （续） or not), and side by side with its other
statement or with another company's. Makers as variant_kinds.py's."""
import re

from variant_kinds import PRINT, WORKBOOK, formats_of, pair, truth_of, view
from variant_sheets import Sheet, bare, plain, texts

# Lines that end a group: the totals and the profit lines.
GROUP_ENDS = re.compile(r"(合计|总计|小计)$|^(营业利润|利润总额|净利润|营业总收入|营业总成本|综合收益总额)$")
# Another company, beside the source's.
OTHER_COMPANY = "湖南湘江精工机械有限公司"
COMBINATIONS = [(True, True), (True, False), (False, True), (False, False)]


def break_rows(statement):
    """The rows a new page or sheet may start with: each group's heading
    (流动资产：) and the row after each group's total."""
    rows = set()
    for line in statement.lines:
        name = bare(line.name)
        if not line.amounts and name:
            rows.add(line.row)
        elif line.amounts and GROUP_ENDS.search(name):
            rows.add(line.row + 1)
    return sorted(row for row in rows if statement.first_line_row < row <= statement.last_row)


def moved_rows(sheet, first, last, into, at):
    """The rows first..last of sheet moved into the sheet into from row at on."""
    formats = formats_of(sheet)
    into_formats = formats_of(into)
    for (row, column), value in list(sheet.cells.items()):
        if first <= row <= last:
            into.cells[(row - first + at, column)] = value
            del sheet.cells[(row, column)]
            if (row, column) in sheet.numbers:
                sheet.numbers.discard((row, column))
                into.numbers.add((row - first + at, column))
            if (row, column) in formats:
                into_formats[(row - first + at, column)] = formats.pop((row, column))
    into.hidden_rows |= {row - first + at for row in sheet.hidden_rows if first <= row <= last}
    sheet.hidden_rows = {row for row in sheet.hidden_rows if not first <= row <= last}
    into.merges += [(top - first + at, left, bottom - first + at, right) for top, left, bottom, right in sheet.merges
                    if first <= top and bottom <= last]
    sheet.merges = [merge for merge in sheet.merges if not (first <= merge[0] <= last or first <= merge[2] <= last)]


def split(sheets, statement, row, heading, continued):
    """The statement's sheet cut before row: the rest on a sheet (a page) of
    its own after it, under the title with （续） and the heading row, as asked."""
    sheet = statement.sheet
    rest = Sheet(sheet.name + ("（续）" if continued else "2"))
    rest.formats, rest.title_rows = {}, set()
    rest.places, rest.negatives, rest.widths = sheet.places, sheet.negatives, dict(sheet.widths)
    rest.hidden_columns = set(sheet.hidden_columns)
    at = 0
    if continued:
        titles = texts(sheet, statement.title_row) if statement.title_row is not None else {}
        title = next(iter(titles.values()), "资产负债表" if statement.kind == "balance" else "利润表")
        rest.cells[(0, min(titles) if titles else 0)] = plain(title) + "（续）"
        rest.title_rows.add(0)
        at = 1
    rest.header_row = at
    if heading:
        for head in range(statement.header_row, statement.first_line_row):
            for (r, column), value in sheet.cells.items():
                if r == head:
                    rest.cells[(at, column)] = value
            at += 1
    last = max(r for r, _ in sheet.cells)
    moved_rows(sheet, row, last, rest, at)
    sheets.insert(sheets.index(sheet) + 1, rest)


def breaks_makers(source):
    _, balance, income = view(source)
    makers = []

    def make(kind, row, heading, continued):
        def build():
            sheets, *statements = pair(source)
            split(sheets, statements[kind], row, heading, continued)
            return sheets, truth_of(source)
        return build

    number = 0
    for kind, statement in enumerate((balance, income)):
        for row in break_rows(statement):
            name = next((line.name for line in statement.lines if line.row >= row), "")
            for writer, place in ((WORKBOOK, "sheets"), (PRINT, "pages")):
                heading, continued = COMBINATIONS[number % 4]
                label = "%s.%s-%s.%s%s" % (statement.kind, place, bare(name) or row,
                                           "heading" if heading else "no-heading",
                                           ".continued" if continued else "")
                makers.append((label, writer, make(kind, row, heading, continued)))
                number += 1
    return makers


# ---------------------------------------------------------------- side by side

def beside(sheet, other, gap=1):
    """The cells of other to the right of sheet's, their heading rows level."""
    offset = sheet.last_column + 1 + gap
    shift = sheet.header_row - other.header_row
    # A row the sheet hides would hide the other's line on it as well: the
    # other's rows under its heading go on the sheet's shown rows.
    below = max([r for r, _ in other.cells] + [other.header_row]) - other.header_row
    shown = [r for r in range(sheet.header_row + 1, sheet.header_row + 2 + below + len(sheet.hidden_rows))
             if r not in sheet.hidden_rows]

    def at(row):
        return row + shift if row <= other.header_row else shown[row - other.header_row - 1]

    formats = formats_of(other)
    for (row, column), value in other.cells.items():
        if row + shift < 0:
            continue
        sheet.cells[(at(row), column + offset)] = value
        if (row, column) in other.numbers:
            sheet.numbers.add((at(row), column + offset))
        if (row, column) in formats:
            formats_of(sheet)[(at(row), column + offset)] = formats[(row, column)]
    sheet.merges += [(at(top), left + offset, at(bottom), right + offset)
                     for top, left, bottom, right in other.merges if top + shift >= 0]
    # Each title over its own block, not over the page.
    sheet.title_rows = set()
    for column, width in other.widths.items():
        sheet.widths[column + offset] = width
    sheet.widths.setdefault(offset - 1, 4)


def other_company(source, sheet):
    """A copy of the sheet as another company's: its name, its amounts doubled."""
    import copy
    twin = copy.deepcopy(sheet)
    company = source.truth.get("company") or ""
    for cell, value in list(twin.cells.items()):
        if isinstance(value, str) and company and company in value:
            twin.cells[cell] = value.replace(company, OTHER_COMPANY)
        elif isinstance(value, float) and cell in twin.numbers:
            twin.cells[cell] = value * 2
    return twin


def beside_makers(source):
    _, balance, income = view(source)
    makers = []

    def statements_beside():
        sheets, balance, income = pair(source)
        beside(balance.sheet, income.sheet)
        sheets.remove(income.sheet)
        return sheets, truth_of(source)

    def company_beside(kind):
        def build():
            sheets, *statements = pair(source)
            statement = statements[kind]
            beside(statement.sheet, other_company(source, statement.sheet))
            truth = truth_of(source)
            # Two companies' statements in one file are two sets: none is
            # the file's, and a reading of either alone is wrong. The
            # analysis names both companies (a source without a company has
            # no other: it says which statement has no partner); the
            # company-closure page reads the balance sheet alone, or
            # refuses two companies' balance sheets.
            company = source.truth.get("company")
            words = [company, OTHER_COMPANY] if company else ["未配对", ("资产负债表", "利润表")[kind]]
            truth.update(refuse=True, refusalWords=words, closurePage="refuse" if kind == 0 else "read")
            if kind == 0:
                truth["closureRefusalWords"] = ["不同企业"]
            return sheets, truth
        return build

    if balance.sheet is not income.sheet:
        makers += [("statements", writer, statements_beside) for writer in (WORKBOOK, PRINT)]
        for kind, name in ((0, "balance"), (1, "income")):
            makers += [("other-company-%s" % name, writer, company_beside(kind)) for writer in (WORKBOOK, PRINT)]
    return makers
