"""Long names wrapped in narrowed cells, as spreadsheets print them: the
name columns of an .xlsx written from make_statement_layouts.py's sheets
(.cells, .widths, .header_row) narrowed, the names wrapping in their cells
(each row as tall as its lines), the cells aligned to their top, middle or
foot."""
import math

import openpyxl
from openpyxl.styles import Alignment
from openpyxl.utils import get_column_letter

# A line of LibreOffice's CJK font in points, and a cell's padding.
LINE, PADDING = 16.0, 2.0


def display_units(text):
    """A text's width in a spreadsheet's column units: an ideograph two."""
    return sum(2 if ord(ch) > 0x2E80 else 1 for ch in text)


def wrap_names(path, sheets, valign, label_width, rows="fitted"):
    """The workbook at path (written from sheets) with its name columns
    label_width wide (a one-sided statement's no narrower than 30), the
    names wrapping in their cells, each row as tall as its lines (rows
    "kept": each row left one line high, as LibreOffice keeps a row of a
    workbook that states no height), every cell of the table aligned valign
    (top, center or bottom)."""
    book = openpyxl.load_workbook(path)
    line, padding = LINE, PADDING
    for sheet, ws in zip(sheets, book.worksheets):
        wide = {column for column, width in sheet.widths.items() if width >= 30}
        width = label_width if len(wide) > 1 else max(label_width, 30)
        lines = {}
        for (row, column), value in sheet.cells.items():
            if row < sheet.header_row:
                continue
            cell = ws.cell(row=row + 1, column=column + 1)
            centred = "center" if row == sheet.header_row else None
            if column in wide and isinstance(value, str):
                cell.alignment = Alignment(wrap_text=True, vertical=valign, horizontal=centred)
                lines[row] = max(lines.get(row, 1), math.ceil(display_units(value) * 1.1 / width))
            else:
                cell.alignment = Alignment(vertical=valign, horizontal=centred)
        for row in range(sheet.header_row, max(r for r, _ in sheet.cells) + 1):
            if rows == "fitted":
                ws.row_dimensions[row + 1].height = line * lines.get(row, 1) + padding
        for column in wide:
            ws.column_dimensions[get_column_letter(column + 1)].width = width
    book.save(path)
