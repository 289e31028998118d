"""Moving the rows and columns of make_statement_layouts.py's sheets (.cells,
.numbers, .merges, .widths, .hidden_rows, .hidden_columns, .header_row …),
to make room in a table."""


def shift_rows(sheet, first, by):
    """Moves every row from first on down by rows."""
    move = lambda row: row + by if row >= first else row   # noqa: E731
    sheet.cells = {(move(row), column): value for (row, column), value in sheet.cells.items()}
    sheet.numbers = {(move(row), column) for row, column in sheet.numbers}
    sheet.hidden_rows = {move(row) for row in sheet.hidden_rows}
    sheet.merges = [(move(top), left, move(bottom), right) for top, left, bottom, right in sheet.merges]
    if sheet.break_before is not None:
        sheet.break_before = move(sheet.break_before)
    sheet.header_row = move(sheet.header_row)
    sheet.more_headings = {move(row) for row in sheet.more_headings}
    if sheet.footer_row is not None:
        sheet.footer_row = move(sheet.footer_row)


def shift_columns(sheet, first, by):
    """Moves every column from first on right by columns; a merge over
    first grows."""
    move = lambda column: column + by if column >= first else column   # noqa: E731
    sheet.cells = {(row, move(column)): value for (row, column), value in sheet.cells.items()}
    sheet.numbers = {(row, move(column)) for row, column in sheet.numbers}
    sheet.hidden_columns = {move(column) for column in sheet.hidden_columns}
    sheet.merges = [(top, move(left) if left >= first else left, bottom, move(right))
                    for top, left, bottom, right in sheet.merges]
    sheet.widths = {move(column): width for column, width in sheet.widths.items()}
