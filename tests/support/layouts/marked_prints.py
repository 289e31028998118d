"""Statement prints with what printers and companies add around the table,
and spreadsheets printed with their long names wrapped in their cells.

The sheets are make_statement_layouts.py's (.cells, .numbers, .header_row,
.widths, .last_column …); the prints are drawn as its ReportLab writer draws
them (reportlab_plan), or printed by LibreOffice from an .xlsx.

- write_marked_print: each sheet on one landscape page by ReportLab, with
  marks around the table: a page number in one of the common forms (PAGE_
  NUMBERS) above or below it, the signatures' footer under it, a company's
  financial seal set on a circle over the signatures, a year alone under
  it, or an amount set between two lines inside the table (a true stray).
- write_wrapped_workbook: an .xlsx whose name columns are narrowed so that
  long names wrap in their cells (rows as tall as their lines), the cells
  aligned to their top, middle or foot, for LibreOffice to print.
"""
import math

from reportlab.lib.colors import Color
from reportlab.lib.pagesizes import A4, landscape
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfgen import canvas

import make_statement_layouts as layouts
import wrapped_cells

# The page number of page n of count, as print drivers and report programs
# write it.
PAGE_NUMBERS = {
    "lone": "{n}",
    "spaced": "第 {n} 页 共 {count} 页",
    "en-dash": "\u2013 {n} \u2013",
    "em-dash": "\u2014 {n} \u2014",
    "slash": "{n}/{count}",
    "page-of": "Page {n} of {count}",
}

FOOTER = ("单位负责人：张伟", "会计机构负责人：李娜", "制表人：王芳")
SEAL_RED = Color(0.85, 0.1, 0.1)
# The roomy margin under the table: the footer, the seal and the page number.
BOTTOM_ROOM = 96


def _table_rows(plan):
    """The heights (y) of the plan's lines, top first."""
    return sorted({y for _, _, y, _, _, _ in plan}, reverse=True)


def _draw_seal(c, font, company, x, y, radius):
    """A financial seal as a company stamps it: the company's name set on the
    upper arc of a circle, each glyph turned to face out, a star in the
    middle, 财务专用章 across it and its registration number below."""
    c.saveState()
    c.setStrokeColor(SEAL_RED)
    c.setFillColor(SEAL_RED)
    c.setLineWidth(1.6)
    c.circle(x, y, radius)
    size = radius * 0.27
    sweep = math.radians(230)
    for index, glyph in enumerate(company):
        angle = math.pi / 2 + sweep / 2 - sweep * (index + 0.5) / len(company)
        gx = x + (radius - size * 0.95) * math.cos(angle)
        gy = y + (radius - size * 0.95) * math.sin(angle)
        c.saveState()
        c.translate(gx, gy)
        c.rotate(math.degrees(angle) - 90)
        c.setFont(font, size)
        c.drawCentredString(0, -size / 2.8, glyph)
        c.restoreState()
    c.setFont(font, size * 1.3)
    c.drawCentredString(x, y - size * 0.3, "\u2605")
    c.setFont(font, size)
    c.drawCentredString(x, y - radius * 0.5, "财务专用章")
    c.setFont(font, size * 0.7)
    c.drawCentredString(x, y - radius * 0.75, "3201060012345")
    c.restoreState()


def _stray_amount(plan, sheet):
    """An amount set halfway between two lines of the table, under the first
    amount column, where both lines have amounts: on no line."""
    amounts = [(x, y) for text, x, y, _, align, _ in plan if align == "right" and any(ch.isdigit() for ch in text)]
    column = min(x for x, _ in amounts)
    ys = sorted({y for x, y in amounts if x == column}, reverse=True)
    upper, lower = ys[len(ys) // 2], ys[len(ys) // 2 + 1]
    return column, (upper + lower) / 2


def write_marked_print(path, sheets, marks, right_headings=False):
    """ReportLab's print of the sheets (one landscape page each, as
    write_reportlab draws them) with marks around the table: pageNumber
    (form, "above" or "below"), footer, seal (the company's name), year
    (the text of the year alone under the table) and stray (an amount set
    between two lines inside it)."""
    font = layouts.cjk_font()
    c = canvas.Canvas(path, pagesize=landscape(A4))
    page_width, page_height = landscape(A4)
    for index, sheet in enumerate(sheets, start=1):
        # The table as the printer lays it out, a margin left under it.
        plan = [(text, x, y + BOTTOM_ROOM, size, align, room)
                for text, x, y, size, align, room in
                layouts.reportlab_plan(sheet, right_headings, page_width, page_height - BOTTOM_ROOM)]
        for text, x, y, size, align, room in plan:
            c.setFont(font, size)
            {"left": c.drawString, "right": c.drawRightString, "centre": c.drawCentredString}[align](x, y, text)
        size = plan[-1][3]
        lines = _table_rows(plan)
        step = lines[-2] - lines[-1]
        last = lines[-1]
        # The signatures well under the table, room for the seal over them.
        footer_y = last - 50
        if marks.get("footer"):
            c.setFont(font, size)
            for text, at in zip(FOOTER, (30, page_width * 0.38, page_width * 0.7)):
                c.drawString(at, footer_y, text)
        if marks.get("seal"):
            _draw_seal(c, font, marks["seal"], page_width * 0.38 + 52, footer_y + 4, 34)
        if marks.get("year"):
            c.setFont(font, size)
            c.drawCentredString(page_width / 2, last - 24, marks["year"])
        if marks.get("stray"):
            x, y = _stray_amount(plan, sheet)
            c.setFont(font, size)
            c.drawRightString(x, y, "12,345.00")
        if marks.get("pageNumber"):
            form, place = marks["pageNumber"]
            text = PAGE_NUMBERS[form].format(n=index, count=len(sheets))
            c.setFont(font, size)
            if place == "below":
                c.drawCentredString(page_width / 2, 18, text)
            else:
                c.drawRightString(page_width - 30, page_height - 18, text)
        c.showPage()
    c.save()


def write_wrapped_workbook(path, sheets, valign, label_width, rows="fitted"):
    """The sheets as write_openpyxl writes them (landscape, fitted to the
    page), their name columns label_width wide (a one-sided statement's
    no narrower than 30) with the names wrapping in their cells (rows as
    tall as their lines, or with rows "kept" one line high), the cells
    aligned to their top, middle or foot."""
    layouts.write_openpyxl(path, sheets, "landscape")
    wrapped_cells.wrap_names(path, sheets, valign, label_width, rows)
