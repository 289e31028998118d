"""The statements of make_statement_layouts.py's sheets, found by their
lines, for the variants to change: a workbook of the corpus read into such
sheets, each statement's title, heading row, name columns, lines and
amount cells, and a workbook writer that keeps each cell's number format."""
import copy
import datetime
import re

import openpyxl
import openpyxl.styles
import xlwt
from openpyxl.utils import get_column_letter

from make_statement_layouts import Sheet, money
from wrapped_cells import LINE, PADDING

# A heading over the lines' names; the sides of a two-sided balance sheet.
NAME_HEADS = ("项目", "资产", "负债", "Item")
# The words of an amount's heading (期末余额, 本期金额, 本年累计数, 2024年12月31日 …).
AMOUNT_HEAD = re.compile(r"余额|金额|期末|期初|年初|年末|本期|上期|本年|上年|本月|累计|发生额|[0-9]{4}年|数$")
# Columns beside the names that are no amounts.
OTHER_HEADS = ("行次", "附注", "注释", "科目编码", "栏次", "Note")
# An amount typed with its unit (190.16万元) is one too.
AMOUNT_TEXT = re.compile(r"^[\(（\-－△]?[¥￥]?[0-9][0-9,，]*(\.[0-9]+)?[\)）\-]?(?:元|万元|千元|百万元|亿元)?$|^[\-－—]$")
TITLES = ("资产负债表", "利润表", "损益表", "现金流量表", "所有者权益变动表")


def other_head(text):
    """Whether a heading is of no amounts (行次, 附注 …), its English words
    before it aside (Line 行次)."""
    head = plain(text)
    return head.startswith(OTHER_HEADS) or re.sub(r"^[\x00-\x7f]+", "", head).startswith(OTHER_HEADS)


def plain(text):
    """A name as a reader compares it: white space and a closing colon aside,
    full-width brackets as half-width ones."""
    text = "".join(str(text).split()).replace("（", "(").replace("）", ")")
    return text.rstrip(":：")


def bare(text):
    """A line's name without its number (一、 (一) 1.), its 加/减/其中 and its
    note in brackets (损失以“－”号填列)."""
    text = plain(text)
    text = re.sub(r"^(?:[一二三四五六七八九十]+、|\([一二三四五六七八九十]+\)|[0-9]+[.、．])", "", text)
    text = re.sub(r"^(?:加|减|其中)[:：]", "", text)
    return re.sub(r"\((?:[^()]*(?:填列|以“|以\"|损失|亏损|收益以)[^()]*)\)$", "", text)


class Line:
    """One line of a statement: its name's cell and the cells of its amounts."""

    def __init__(self, row, column, name, amounts):
        self.row, self.column, self.name, self.amounts = row, column, name, amounts


class Statement:
    """One statement in a sheet: kind "balance" or "income", the rows of its
    title and headings, its name columns and its lines."""

    def __init__(self, sheet, header_row, columns):
        self.sheet, self.header_row, self.columns = sheet, header_row, columns
        self.title_row = None
        self.first_line_row = header_row + 1
        self.lines = []
        self.kind = None

    @property
    def first_row(self):
        return self.title_row if self.title_row is not None else self.header_row

    @property
    def last_row(self):
        return max((line.row for line in self.lines if line.amounts), default=self.header_row)

    def line(self, name):
        """The first line whose bare name is name."""
        return next((line for line in self.lines if bare(line.name) == name), None)


def texts(sheet, row):
    return {column: value for (r, column), value in sheet.cells.items() if r == row and isinstance(value, str)}


def is_amount(value):
    return isinstance(value, float) or (isinstance(value, str) and bool(AMOUNT_TEXT.match("".join(value.split()))))


def header_columns(sheet, row):
    """The name columns of a heading row, or [] when the row heads no lines."""
    cells = texts(sheet, row)
    names = sorted(column for column, text in cells.items() if plain(text).startswith(NAME_HEADS))
    heads = [column for column, text in cells.items() if column not in names
             and AMOUNT_HEAD.search(plain(text)) and not other_head(text)]
    return names if names and heads else []


def statements(sheet):
    """The statements of a sheet, top to bottom."""
    rows = sorted({row for row, _ in sheet.cells})
    found = []
    for row in rows:
        columns = header_columns(sheet, row)
        if not columns:
            continue
        if found and found[-1].header_row == row - 1 and columns == found[-1].columns:
            continue
        found.append(Statement(sheet, row, columns))
    for number, statement in enumerate(found):
        end = found[number + 1].header_row if number + 1 < len(found) else max(rows) + 1
        skip = {column for column, text in texts(sheet, statement.header_row).items() if other_head(text)}
        # A second heading row (金额 over 期末 | 年初) names no line.
        second = texts(sheet, statement.header_row + 1)
        if second and all(AMOUNT_HEAD.search(plain(text)) or other_head(text)
                          for text in second.values()):
            statement.first_line_row += 1
        for row in rows:
            if not statement.first_line_row <= row < end:
                continue
            for index, column in enumerate(statement.columns):
                name = sheet.cells.get((row, column))
                if not isinstance(name, str) or not plain(name) or is_amount(name):
                    continue
                limit = statement.columns[index + 1] if index + 1 < len(statement.columns) else 10 ** 6
                amounts = sorted(cell for cell, value in sheet.cells.items() if cell[0] == row
                                 and column < cell[1] < limit and cell[1] not in skip and is_amount(value))
                statement.lines.append(Line(row, column, name, amounts))
        # Lines after the last amount (the signatures) are no lines.
        last = statement.last_row
        statement.lines = [line for line in statement.lines if line.row <= last]
        names = " ".join(plain(line.name) for line in statement.lines)
        if re.search("资产总计|资产合计|负债合计|负债和所有者权益|负债及所有者权益", names):
            statement.kind = "balance"
        elif re.search("营业收入|营业总收入|净利润|利润总额", names):
            statement.kind = "income"
        elif "流动资产" in names:
            statement.kind = "balance"
        for row in range(statement.header_row - 1, max(-1, statement.header_row - 5), -1):
            if any(title in plain(text) for text in texts(sheet, row).values() for title in TITLES):
                statement.title_row = row
                break
    return [statement for statement in found if statement.kind]


def all_statements(sheets):
    return [statement for sheet in sheets for statement in statements(sheet)]


def copied(sheets):
    return copy.deepcopy(sheets)


def formats_of(sheet):
    if not hasattr(sheet, "formats"):
        sheet.formats = {}
    return sheet.formats


# ---------------------------------------------------------------- a workbook into sheets

def workbook_sheets(path):
    """The sheets of a workbook as make_statement_layouts.py's, each cell's
    value and number format, merges, widths and hidden rows and columns; the
    amounts of its statements marked as amounts."""
    book = openpyxl.load_workbook(path, data_only=True)
    sheets = []
    for ws in book.worksheets:
        sheet = Sheet(ws.title)
        sheet.formats = {}
        sheet.title_rows = set()
        for row in ws.iter_rows():
            for cell in row:
                value = cell.value
                if value is None or isinstance(value, bool):
                    continue
                position = (cell.row - 1, cell.column - 1)
                if isinstance(value, (int, float)):
                    value = float(value)
                    if cell.number_format != "General":
                        sheet.formats[position] = cell.number_format
                elif isinstance(value, datetime.datetime):
                    sheet.formats[position] = cell.number_format
                elif not isinstance(value, datetime.date):
                    value = str(value)
                    if not value.strip():
                        continue
                sheet.cells[position] = value
        for merged in ws.merged_cells.ranges:
            sheet.merges.append((merged.min_row - 1, merged.min_col - 1, merged.max_row - 1, merged.max_col - 1))
        for letter, dimension in ws.column_dimensions.items():
            column = openpyxl.utils.column_index_from_string(letter) - 1
            if dimension.width:
                sheet.widths[column] = dimension.width
            if dimension.hidden:
                sheet.hidden_columns.add(column)
        sheet.hidden_rows = {number - 1 for number, dimension in ws.row_dimensions.items() if dimension.hidden}
        if not sheet.cells:
            continue
        found = statements(sheet)
        sheet.header_row = found[0].header_row if found else 0
        for statement in found:
            for line in statement.lines:
                sheet.numbers |= {cell for cell in line.amounts if isinstance(sheet.cells[cell], float)}
            if statement.title_row is not None:
                sheet.title_rows.add(statement.title_row)
        # The notes' and other tables' amounts too, as a print shows them:
        # a number cell of a format, or of cents or hundreds (a 行次 is neither).
        sheet.numbers |= {cell for cell, value in sheet.cells.items() if isinstance(value, float) and (
            cell in sheet.formats or abs(value) >= 100 or value != int(value))}
        places = [len(fmt.split(".")[1].split(";")[0].rstrip(")_- ")) for cell, fmt in sheet.formats.items()
                  if cell in sheet.numbers and "." in fmt]
        sheet.places = max(set(places), key=places.count) if places else 2
        sheet.places = min(max(sheet.places, 2), 6)
        for column in range(sheet.last_column + 1):
            sheet.widths.setdefault(column, 12)
        sheets.append(sheet)
    return sheets


# ---------------------------------------------------------------- a workbook of sheets

def sheet_title(name, taken):
    name = re.sub(r"[\[\]:*?/\\]", "", name)[:31] or "Sheet"
    base, number = name, 2
    while name in taken:
        name = "%s%d" % (base[:29], number)
        number += 1
    taken.add(name)
    return name


DATE_FORMAT = 'yyyy"年"m"月"d"日"'
# A sheet wider than this many characters is printed on a landscape page.
PORTRAIT_WIDTH = 90


def number_format(sheet, position, value):
    """The cell's number format: its own, else the sheet's money format for
    an amount, a date's for a date; None for the rest."""
    formats = formats_of(sheet)
    if position in formats:
        return formats[position]
    if isinstance(value, float) and position in sheet.numbers:
        return money(sheet)
    if isinstance(value, datetime.date):
        return DATE_FORMAT
    return None


def visible_width(sheet):
    return sum(sheet.widths.get(column, 8.43) for column in range(sheet.last_column + 1)
               if column not in sheet.hidden_columns)


def shown_width(text):
    """A column's width that shows the text whole."""
    return len(text) * 1.2 + 4


def amount_widths(sheet):
    """Each amount column's width that shows its longest figure whole."""
    widths = {}
    for (row, column), value in sheet.cells.items():
        if (row, column) in sheet.numbers:
            text = value if isinstance(value, str) else "{:,.{places}f}".format(value, places=sheet.places)
            widths[column] = max(widths.get(column, 0), shown_width(text))
    return widths


def widen_to_text(sheet, cell):
    """The cell's column as wide as its text, as amount_widths sets a
    number's: an office suite cuts a text at its cell's edge."""
    width = shown_width(sheet.cells[cell])
    sheet.widths[cell[1]] = max(sheet.widths.get(cell[1], 8.43), width)


def row_heights(sheet):
    """Each row holding a line break as tall as its tallest cell's lines, in
    points: Excel and LibreOffice grow a row so when they save the sheet."""
    lines = {}
    for (row, _), value in sheet.cells.items():
        if isinstance(value, str) and "\n" in value:
            lines[row] = max(lines.get(row, 1), value.count("\n") + 1)
    return {row: LINE * count + PADDING for row, count in lines.items()}


def write_workbook(path, sheets, fitted=False):
    """The sheets as one .xlsx: amounts under the sheet's money format unless
    a cell keeps its own. fitted: each sheet set to print one page wide, as
    an accountant sets a statement up before printing it (landscape where
    it is wide)."""
    book = openpyxl.Workbook()
    book.remove(book.active)
    taken = set()
    for sheet in sheets:
        ws = book.create_sheet(sheet_title(sheet.name, taken))
        for (row, column), value in sorted(sheet.cells.items()):
            cell = ws.cell(row=row + 1, column=column + 1, value=value)
            shown = number_format(sheet, (row, column), value)
            if shown:
                cell.number_format = shown
            if row in sheet.title_rows and isinstance(value, str):
                cell.alignment = openpyxl.styles.Alignment(horizontal="center")
        for top, left, bottom, right in sheet.merges:
            ws.merge_cells(start_row=top + 1, start_column=left + 1, end_row=bottom + 1, end_column=right + 1)
        for column, width in sheet.widths.items():
            ws.column_dimensions[get_column_letter(column + 1)].width = width
        for column in sheet.hidden_columns:
            ws.column_dimensions[get_column_letter(column + 1)].hidden = True
        for row, height in row_heights(sheet).items():
            ws.row_dimensions[row + 1].height = height
        for row in sheet.hidden_rows:
            ws.row_dimensions[row + 1].hidden = True
        if fitted:
            # Its amounts' columns as wide as their figures: a spreadsheet
            # prints a figure wider than its column as ###.
            for column, width in amount_widths(sheet).items():
                if width > sheet.widths.get(column, 8.43):
                    ws.column_dimensions[get_column_letter(column + 1)].width = width
            ws.page_setup.paperSize = ws.PAPERSIZE_A4
            ws.page_setup.orientation = "landscape" if visible_width(sheet) > PORTRAIT_WIDTH else "portrait"
            ws.sheet_properties.pageSetUpPr.fitToPage = True
            ws.page_setup.fitToWidth = 1
            ws.page_setup.fitToHeight = 0
    book.save(path)


def write_xls(path, sheets):
    """The sheets as one Excel 97 workbook (.xls) by xlwt, each cell under
    the number format write_workbook gives it."""
    book = xlwt.Workbook(encoding="utf-8")
    styles = {}

    def style(shown, centred):
        if (shown, centred) not in styles:
            one = xlwt.XFStyle()
            if shown:
                one.num_format_str = shown
            if centred:
                one.alignment.horz = xlwt.Alignment.HORZ_CENTER
            styles[(shown, centred)] = one
        return styles[(shown, centred)]

    taken = set()
    for sheet in sheets:
        ws = book.add_sheet(sheet_title(sheet.name, taken), cell_overwrite_ok=True)
        merged = {(top, left): (bottom, right) for top, left, bottom, right in sheet.merges}
        for (row, column), value in sorted(sheet.cells.items()):
            one = style(number_format(sheet, (row, column), value),
                        row in sheet.title_rows and isinstance(value, str))
            if (row, column) in merged:
                bottom, right = merged[(row, column)]
                ws.write_merge(row, bottom, column, right, value, one)
            else:
                ws.write(row, column, value, one)
        for column, width in sheet.widths.items():
            ws.col(column).width = min(65535, int(width * 256))
        for column in sheet.hidden_columns:
            ws.col(column).hidden = True
        for row, height in row_heights(sheet).items():
            ws.row(row).height_mismatch = True
            ws.row(row).height = int(height * 20)   # in twips
        for row in sheet.hidden_rows:
            ws.row(row).hidden = True
    book.save(path)
