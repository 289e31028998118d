"""Statements printed to PDF by programs other than a spreadsheet's.

Each writer takes the sheets of make_statement_layouts.py (.cells, .numbers,
.header_row, .hidden_columns, .hidden_rows, .last_column) and writes them as
that program lays them out: the title above, the company, date and unit
line under it, the table from its heading row on.

- write_word_table: a Word document (python-docx) of one landscape page a
  statement, the table in Word's grid with its own widths; LibreOffice
  prints it to PDF. Its look (WordLook) as people set their tables: another
  of the template's table styles, the cells' vertical alignment, a narrow
  or wide name column (long names wrap over lines), exact row heights
  (what does not fit is clipped), a serif or sans font, scaled.
- print_web_page: a web page of one table a statement, printed to PDF by
  Chromium, whose text layer maps some ideographs to radicals (⾦ for 金);
  write_web_page the same page saved for LibreOffice Writer to print. Its
  look (WebLook): the cells boxed, ruled under the rows or bare, a narrow
  name column, serif or sans at 9-11 pt, the headings centred or left,
  zebra rows.
"""
import html
import os
import subprocess
import tempfile

import docx
from docx.enum.section import WD_ORIENT
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.enum.table import WD_CELL_VERTICAL_ALIGNMENT, WD_ROW_HEIGHT_RULE
from docx.oxml import OxmlElement
from docx.oxml.ns import qn
from docx.shared import Cm, Pt

VERTICAL = {"top": WD_CELL_VERTICAL_ALIGNMENT.TOP, "center": WD_CELL_VERTICAL_ALIGNMENT.CENTER,
            "bottom": WD_CELL_VERTICAL_ALIGNMENT.BOTTOM}
FONTS = {"serif": "Noto Serif CJK SC", "sans": "Noto Sans CJK SC"}


class WordLook:
    """style: a table style of python-docx's template; valign: top, center,
    bottom or None (Word's own, top); name_width: the name column's width in
    cm (None: Word's even columns); row_height: every row's exact height in
    cm (None: as tall as its text); font: serif, sans or None (the
    template's); scale: the characters' width in percent."""

    def __init__(self, style="Table Grid", valign=None, name_width=None, row_height=None, font=None, scale=100):
        self.style, self.valign, self.name_width = style, valign, name_width
        self.row_height, self.font, self.scale = row_height, font, scale


def _set_font(style, font, scale):
    if font:
        style.font.name = FONTS[font]
        fonts = style.element.get_or_add_rPr().get_or_add_rFonts()
        fonts.set(qn("w:eastAsia"), FONTS[font])
    if scale != 100:
        width = OxmlElement("w:w")
        width.set(qn("w:val"), str(scale))
        style.element.get_or_add_rPr().append(width)


def _text(sheet, row, column):
    value = sheet.cells.get((row, column))
    if value is None:
        return ""
    if isinstance(value, str):
        return value
    if (row, column) in sheet.numbers:
        return "(" + "{:,.2f}".format(-value) + ")" if value < 0 else "{:,.2f}".format(value)
    return "%g" % value


def _title(sheet):
    return sheet.cells.get((0, 0), "")


def _info(sheet):
    """The texts between the title and the heading row, in reading order."""
    return [_text(sheet, row, column) for row in range(1, sheet.header_row)
            for column in range(sheet.last_column + 1) if _text(sheet, row, column)]


def _table(sheet):
    columns = [column for column in range(sheet.last_column + 1) if column not in sheet.hidden_columns]
    rows = sorted({row for row, _ in sheet.cells if row >= sheet.header_row and row not in sheet.hidden_rows})
    return columns, rows


def _widths(sheet, columns, rows, name_width, room):
    """Each column's width: the names' as given, a line number's narrow, the
    amounts' sharing what is left of the page."""
    def kind(column):
        texts = [_text(sheet, row, column) for row in rows[1:]]
        if any(len(text) > 4 and (row, column) not in sheet.numbers for text, row in zip(texts, rows[1:])):
            return "names"
        return "amounts" if any((row, column) in sheet.numbers for row in rows) else "lines"
    kinds = [kind(column) for column in columns]
    fixed = {"names": Cm(name_width), "lines": Cm(1.0)}
    rest = room - sum(fixed.get(k, 0) for k in kinds)
    share = int(rest / max(1, kinds.count("amounts")))
    return [fixed.get(k, share) for k in kinds]


def write_word_table(path, sheets, look=None):
    look = look or WordLook()
    document = docx.Document()
    _set_font(document.styles["Normal"], look.font, look.scale)
    section = document.sections[0]
    section.orientation = WD_ORIENT.LANDSCAPE
    section.page_width, section.page_height = section.page_height, section.page_width
    document.styles["Normal"].font.size = Pt(9)
    for index, sheet in enumerate(sheets):
        if index:
            document.add_page_break()
        title = document.add_paragraph()
        title.alignment = WD_ALIGN_PARAGRAPH.CENTER
        run = title.add_run(_title(sheet))
        run.font.size = Pt(16)
        run.bold = True
        document.add_paragraph("      ".join(_info(sheet)))
        columns, rows = _table(sheet)
        table = document.add_table(rows=len(rows), cols=len(columns))
        table.style = look.style
        if look.name_width:
            # The names' column narrowed or widened, the amounts' sharing the rest.
            table.autofit = False
            widths = _widths(sheet, columns, rows, look.name_width,
                             section.page_width - section.left_margin - section.right_margin)
            for c, column in enumerate(table.columns):
                column.width = widths[c]
        if look.row_height:
            for table_row in table.rows:
                table_row.height = Cm(look.row_height)
                table_row.height_rule = WD_ROW_HEIGHT_RULE.EXACTLY
        # The table's cells once: table.cell() walks the whole grid each time.
        grid = table._cells
        for r, row in enumerate(rows):
            for c, column in enumerate(columns):
                cell = grid[r * len(columns) + c]
                cell.text = _text(sheet, row, column)
                if look.name_width:
                    cell.width = widths[c]
                if look.valign:
                    cell.vertical_alignment = VERTICAL[look.valign]
                paragraph = cell.paragraphs[0]
                if row == sheet.header_row:
                    paragraph.alignment = WD_ALIGN_PARAGRAPH.CENTER
                elif (row, column) in sheet.numbers:
                    paragraph.alignment = WD_ALIGN_PARAGRAPH.RIGHT
                for run in paragraph.runs:
                    run.font.size = Pt(8)
    document.save(path)


PAGE_STYLE = ("@page{size:A4 landscape;margin:12mm} body{font-family:'Noto Sans CJK SC',sans-serif;font-size:9pt}"
              "table{border-collapse:collapse;width:100%} td{border:1px solid #888;padding:2px 4px}"
              "td.amount{text-align:right} h1{text-align:center;font-size:16pt} section{page-break-after:always}")


class WebLook:
    """How a web-based accounting program sets its statement page. borders:
    boxed (every cell), rows (rules under the rows only) or none; name_width:
    the name column's width in cm (None: the browser's own), long names
    wrapping over lines; font: sans or serif; size: the table's points;
    heading: the heading row's cells centre or left; zebra: every other row
    shaded; title: the title's alignment (centre or left)."""

    def __init__(self, borders="boxed", name_width=None, font="sans", size=9, heading="center", zebra=False,
                 title="center"):
        self.borders, self.name_width, self.font, self.size = borders, name_width, font, size
        self.heading, self.zebra, self.title = heading, zebra, title

    def style(self):
        family = "'%s',%s" % (FONTS[self.font], "serif" if self.font == "serif" else "sans-serif")
        cell = {"boxed": "border:1px solid #888", "rows": "border-bottom:0.5px solid #999",
                "none": "border:none"}[self.borders]
        out = ("@page{size:A4 landscape;margin:12mm} body{font-family:%s;font-size:%gpt}"
               "table{border-collapse:collapse;width:100%%} td{%s;padding:2px 4px;vertical-align:middle}"
               "td.amount{text-align:right} tr.head td{text-align:%s;font-weight:bold}"
               "h1{text-align:%s;font-size:16pt}"
               % (family, self.size, cell, self.heading, self.title))
        if self.zebra:
            out += "tr:nth-child(even) td{background:#eef2f7}"
        if self.name_width:
            out += "td.name{width:%gcm;max-width:%gcm}" % (self.name_width, self.name_width)
        return out


def _name_columns(sheet, columns, rows):
    """The columns holding the lines' names (text longer than a line number)."""
    return {column for column in columns
            if any(len(_text(sheet, row, column)) > 4 and (row, column) not in sheet.numbers for row in rows[1:])}


def web_page(sheets, look=None):
    """The page's HTML: one section a statement, its title and company line
    above the table."""
    style = look.style() if look else PAGE_STYLE
    # A program's page is titled; the browser prints its title in the header.
    parts = ["<html><head><meta charset='utf-8'>%s<style>%s</style></head><body>"
             % ("<title>财务报表</title>" if look else "", style)]
    for index, sheet in enumerate(sheets):
        # The table's own attributes as such pages keep them too (what an
        # office suite's import honours where it drops the style sheet).
        attributes = " border='1' cellspacing='0'" if look and look.borders == "boxed" else ""
        # Each statement on a page of its own (Writer's import knows no <section>).
        opening = "<section><h1>" if not look else "<h1 style='page-break-before:always'>" if index else "<h1>"
        parts.append("%s%s</h1><p>%s</p><table%s>" % (
            opening, html.escape(_title(sheet)), "&emsp;&emsp;".join(html.escape(text) for text in _info(sheet)), attributes))
        columns, rows = _table(sheet)
        names = _name_columns(sheet, columns, rows) if look else set()
        for row in rows:
            def kind(column):
                if (row, column) in sheet.numbers:
                    return " class='amount' align='right'" if look else " class='amount'"
                return " class='name'" if column in names else ""
            parts.append("<tr%s>%s</tr>" % (
                " class='head'" if look and row == sheet.header_row else "",
                "".join("<td%s>%s</td>" % (kind(column), html.escape(_text(sheet, row, column)))
                        for column in columns)))
        parts.append("</table></section>" if not look else "</table>")
    parts.append("</body></html>")
    return "".join(parts)


def print_web_page(path, sheets, margins=False, look=None):
    """margins: the browser's own header and footer printed too (the date and
    time, the page's title, its address and the page's number)."""
    with tempfile.TemporaryDirectory() as work:
        page = os.path.join(work, "statements.html")
        with open(page, "w", encoding="utf-8") as out:
            out.write(web_page(sheets, look))
        subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu",
                        "--user-data-dir=" + os.path.join(work, "profile")]
                       + ([] if margins else ["--no-pdf-header-footer"])
                       + ["--print-to-pdf=" + os.path.abspath(path), "file://" + page],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def write_web_page(path, sheets, look=None):
    """The page saved as .html, for an office suite to print (LibreOffice
    Writer's web import)."""
    with open(path, "w", encoding="utf-8") as out:
        out.write(web_page(sheets, look))
