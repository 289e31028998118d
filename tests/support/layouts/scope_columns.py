"""A group's statements as listed groups publish them: the group's amounts
beside the parent company's on one sheet (合并及母公司资产负债表).

The sheets are make_statement_layouts.py's (.cells, .numbers, .header_row,
.merges, .widths …): the group's statement and the parent company's, laid
out alike, become one sheet whose amount headings say whose amounts stand
under them:
- "under": each amount heading over two columns, 合并 | 母公司 under it;
- "over": 合并数 over the group's amount columns, then 母公司数 over the same
  headings for the parent's;
- "row": one heading row, 合并期末余额 | 母公司期末余额 | 合并上年年末余额 | ….
- "bare": one heading row, the headings' period words with whose amounts
  after them, 期末(合并) | 期末(母公司) | 上年年末(合并) | ….
- "companies": as "over", each company's name over its columns (a parent's
  beside its subsidiary's), the titles as they were.
"""
import re

from sheet_moves import shift_columns, shift_rows

TITLES = {"资产负债表": "合并及母公司资产负债表", "利润表": "合并及母公司利润表",
          "合并资产负债表": "合并及母公司资产负债表", "合并利润表": "合并及母公司利润表"}


def _sides(sheet):
    """Each side's amount columns, left to right: [[column …] …]."""
    labels = sorted(column for (row, column), value in sheet.cells.items()
                    if row == sheet.header_row and isinstance(value, str) and value.startswith(("资产", "负债", "项目")))
    amounts = sorted({column for _, column in sheet.numbers})
    sides = []
    for i, label in enumerate(labels):
        end = labels[i + 1] if i + 1 < len(labels) else 1 << 30
        sides.append([column for column in amounts if label < column < end])
    return sides


def side_by_side(group, parent, how, companies=None):
    """The group's sheet with the parent's amounts beside its own, headed as
    how says; parent is laid out as group is; companies: the two companies'
    names where how is "companies"."""
    sheet = group
    header = sheet.header_row
    sides = _sides(sheet)
    # Right to left, so that the columns still to do keep their places.
    for side in reversed(sides):
        if how in ("over", "companies"):
            # The parent's columns after the group's, in the same order.
            after = side[-1] + 1
            shift_columns(sheet, after, len(side))
            for offset, column in enumerate(side):
                _copy_column(sheet, parent, column, after + offset)
            continue
        for column in reversed(side):
            shift_columns(sheet, column + 1, 1)
            _copy_column(sheet, parent, column, column + 1)
    sides = _sides(sheet)
    heads = {column: sheet.cells[(header, column)] for side in sides for column in side}
    if how == "row":
        for side in sides:
            for index, column in enumerate(side):
                scope = "合并" if index % 2 == 0 else "母公司"
                sheet.cells[(header, column)] = scope + heads[side[index - index % 2]]
    elif how == "bare":
        for side in sides:
            for index, column in enumerate(side):
                scope = "合并" if index % 2 == 0 else "母公司"
                word = re.sub("(?:余额|金额|发生额|数)$", "", heads[side[index - index % 2]])
                sheet.cells[(header, column)] = "%s(%s)" % (word, scope)
    elif how == "under":
        # The amount headings over both columns, 合并 | 母公司 on a row under them.
        shift_rows(sheet, header + 1, 1)
        for side in sides:
            for index, column in enumerate(side):
                sheet.cells[(header + 1, column)] = "合并" if index % 2 == 0 else "母公司"
                if index % 2 == 0:
                    sheet.merges.append((header, column, header, column + 1))
                else:
                    sheet.cells.pop((header, column), None)
        _merge_names_down(sheet, header, sides)
        sheet.more_headings.add(header)
        sheet.header_row = header + 1
    else:
        # 合并数 and 母公司数 on a row over the amount headings.
        shift_rows(sheet, header, 1)
        for side in sides:
            half = len(side) // 2
            for scope, columns in zip(companies or ("合并数", "母公司数"), (side[:half], side[half:])):
                sheet.cells[(header, columns[0])] = scope
                if len(columns) > 1:
                    sheet.merges.append((header, columns[0], header, columns[-1]))
        _merge_names_down(sheet, header, sides, moved=True)
        sheet.more_headings.add(header)
        sheet.header_row = header + 1
    for (row, column), value in list(sheet.cells.items()):
        if row < sheet.header_row - 1 and value in TITLES and how != "companies":
            sheet.cells[(row, column)] = TITLES[value]
    for column in {column for side in sides for column in side}:
        sheet.widths[column] = 18
    return sheet


def _copy_column(sheet, source, column, to):
    """The parent's amounts (and heading) of column into the sheet's column to."""
    for (row, at), value in source.cells.items():
        if at == column and ((row, at) in source.numbers or row == source.header_row):
            sheet.cells[(row, to)] = value
            if (row, at) in source.numbers:
                sheet.numbers.add((row, to))
    sheet.widths[to] = sheet.widths.get(column, 18)


def _merge_names_down(sheet, top, sides, moved=False):
    """The name, 行次 and note headings over both heading rows: the headings
    of the columns that are no amount column's."""
    amounts = {column for side in sides for column in side}
    below = top + 1
    for (row, column), value in list(sheet.cells.items()):
        if row == (below if moved else top) and column not in amounts:
            if moved:
                sheet.cells[(top, column)] = sheet.cells.pop((below, column))
            sheet.merges.append((top, column, below, column))
