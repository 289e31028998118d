#!/usr/bin/env python3
"""Prints one company's statements as scans and printers leave them, and a
manifest in the form of make_statement_layouts.py's.
Usage: make_statement_prints.py <folder>

The statements, their figures and the writers are make_statement_layouts.py's
(tests/support/layouts): a scan of ReportLab's print with an OCR engine's
text layer (each word drawn on its own, invisible, over the page's image),
and ReportLab's prints in an embedded font and in its built-in STSong-Light
(which the PDF text worker gives in glyph pieces). Beside their layouts,
prints whose amounts of one line stand between two lines: a printer that
sets a row's cells at different heights (a name at the foot of its cell,
its amounts at the top) raises them part of a row above their name. And
the statement forms' prints with what is printed around their tables
(marked_prints.py: page numbers in their common forms above or below the
table, the signatures' footer, a financial seal over them, a year under the
table; and an amount set between two lines inside it, which no line takes),
LibreOffice's prints of a workbook whose long names wrap in their
cells, at the layouts' widths and narrower, aligned to the cells' top,
middle or foot (the rows as tall as their lines, or kept one line high;
some rewritten by cairo), and a group's
statements over two and three pages as its annual report prints them
(paged_prints.py: the running header, the page's number, the heading row
again atop each page, a 附注 column), by ReportLab and LibreOffice. And
prints of amounts as text whose column is narrower than its longest amounts,
cut at the cell's edge, by a program and by LibreOffice; and ReportLab's
print rewritten by MuPDF and cairo, prints of amounts whose thousands are
spaced apart rewritten by cairo, and a web page printed by Chromium with
its own header and footer, and Word tables printed by LibreOffice, their
names wrapped in a narrow column.
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "layouts"))
import make_statement_layouts as layouts  # noqa: E402
import marked_prints  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import paged_prints  # noqa: E402

layout = layouts.layout
PRIOR_END_DATED = dict(balanceHeads=("期末余额", "上年年末余额(2022年12月31日)"), balanceDate="2023年12月",
                       incomePeriod="2023年1-12月")

INTEREST = "其中：利息费用"
INVESTMENT = "投资收益（损失以“－”号填列）"

# (layout, {writer: None, or (the line whose amounts stand off it, by how
# much of a row they are raised, whether its line number is raised too)}).
PRINTS = [
    # A scan's account codes beside 行次, and its long dated opening heading
    # next to the claims' heading, with the layouts' other dimensions.
    (layout("codes", [], text=True, numberLines=True, codes="shown"), {"ocr": None}),
    (layout("prior-end-dated", [], **PRIOR_END_DATED), {"ocr": None}),
    (layout("prior-end-dated-no-title", [], title=False, **PRIOR_END_DATED), {"ocr": None}),
    (layout("prior-end-dated-offset", [], offset=(3, 1), **PRIOR_END_DATED), {"ocr": None}),
    (layout("prior-end-dated-wanyuan", [], unit="万元", **PRIOR_END_DATED), {"ocr": None}),
    (layout("prior-end-dated-人民币", [], unitLabel="金额单位：人民币", **PRIOR_END_DATED), {"ocr": None}),
    # Amounts nearer the line above than their own, or their digits part of
    # a row above their separators (glyph pieces).
    (layout("raised", []), {"reportlab": (INTEREST, 0.64, False), "reportlab-cid": (INTEREST, 0.64, False),
                            "ocr": (INTEREST, 0.64, False)}),
    (layout("raised-line-number", []), {"reportlab": (INTEREST, 0.64, True),
                                        "reportlab-cid": (INVESTMENT, 0.64, True)}),
    (layout("raised-0.3", []), {"reportlab": (INTEREST, 0.3, False), "reportlab-cid": (INTEREST, 0.3, False)}),
    (layout("raised-0.42", []), {"reportlab": (INTEREST, 0.42, False), "reportlab-cid": (INTEREST, 0.42, False)}),
    (layout("raised-name-signs", []), {"reportlab-cid": (INVESTMENT, 0.36, False)}),
    # The income statement's title on the row after the balance sheet's last
    # line, the form's every line on one page: shrunk to fit it, the last
    # lines run under the title's height.
    (layout("stacked-touching", [], statementForm="2019", sides="one", stacked="touching"),
     {"reportlab": None, "reportlab-cid": None}),
    (layout("lowered", []), {"reportlab": (INTEREST, -0.64, False), "reportlab-cid": (INTEREST, -0.36, False)}),
    # The unit in each statement's title alone (利润表（单位：万元）): the
    # income statement under the balance sheet on its page, its title still
    # begins it, and so does a title over the notes printed under it.
    (layout("stacked-unit-title", [], stacked=True, unit="万元", unitPlace="title"),
     {"reportlab": None, "reportlab-cid": None}),
    (layout("stacked-touching-unit-title", [], statementForm="2019", sides="one", stacked="touching", unit="千元",
            unitPlace="title"), {"reportlab": None}),
    (layout("notes-under-headed-unit-title", [], notes="under-headed", stacked=True, unit="万元", unitPlace="title"),
     {"reportlab": None}),
]


# ReportLab's print rewritten by other programs, as a file passed through a
# PDF tool reaches a user: MuPDF's writer keeps each glyph's code but gives
# it no character, refused saying so; MuPDF's clean and cairo keep the text.
REWRITTEN = [
    (layout("rewritten", []), {
        "mutool-convert": (lambda given, out: ["mutool", "convert", "-o", out, given], "的文字大多读出的不是汉字"),
        "mutool-clean": (lambda given, out: ["mutool", "clean", given, out], None),
        "pdftocairo": (lambda given, out: ["pdftocairo", "-pdf", given, out], None),
    }),
]


# Prints of amounts whose thousands are set apart by a space, each then
# rewritten by pdftocairo as a viewer's "print to PDF" does: cairo sets some
# of the spaces as shifts of the glyph run and the table's cells as one
# text object, line numbers and all. By LibreOffice (the amounts as text,
# at their cells' left or right) and by ReportLab, whose font sets U+202F a full em wide
# (no print of it); and the plain print with commas, rewritten alike.
# (LibreOffice cuts the 2019 form's longest name at its cell's edge,
# 以摊余成本计量的金融资产终止确认收益（损失以: its line is read under that
# name, so the form by ReportLab only.)
SPACED_REWRITTEN = {"annual-one-sided": ("soffice", "soffice-right", "reportlab"),
                    "forms-2019-one-sided": ("reportlab",)}
SPACES = {"nbsp": "\u00a0", "thin": "\u2009", "narrow": "\u202f", "space": " ", "commas": None}


# A web page printed by Chromium with its own header and footer: the date
# and time and the page's title atop each page, the page's address and
# number under it, also atop and under a page the table goes on onto.
BROWSER_PRINTS = ["annual-one-sided", "forms-small-prints", "forms-group-2006-zero"]
# A finance system's page: small type on landscape A4, rules under the rows,
# nothing wrapped, table figures.
BROWSER_STYLE = ("@page{size:A4 landscape;margin:10mm} body{font-family:'Noto Sans CJK SC',sans-serif;font-size:8pt}"
                 "table{border-collapse:collapse;width:100%} td{border-bottom:0.5px solid #999;padding:2px 6px;"
                 "white-space:nowrap} td.amount{text-align:right;font-variant-numeric:tabular-nums}"
                 "tr{page-break-inside:avoid} h1{text-align:center;font-size:14pt} section{page-break-after:always}")


def form_spec(name):
    return next(spec for spec in layouts.LAYOUTS if spec["name"] == name)


def seal_of(spec):
    return spec["company"] or layouts.COMPANY_NAME


# (layout, {writer: marks}): marked_prints.write_marked_print's marks.
MARKED = [
    (form_spec("forms-2019"), {
        "marks-lone-below": {"pageNumber": ("lone", "below")},
        "marks-spaced-below": {"pageNumber": ("spaced", "below")},
        "marks-en-dash-below": {"pageNumber": ("en-dash", "below")},
        "marks-em-dash-below": {"pageNumber": ("em-dash", "below")},
        "marks-slash-above": {"pageNumber": ("slash", "above")},
        "marks-page-of-above": {"pageNumber": ("page-of", "above")},
        "marks-lone-above": {"pageNumber": ("lone", "above")},
        "marks-footer": {"footer": True},
        "marks-seal": {"footer": True, "seal": True},
        "marks-year": {"year": "2023"},
        "marks-all": {"footer": True, "seal": True, "year": "2024", "pageNumber": ("lone", "below")},
        "marks-stray": {"stray": True},
    }),
    (form_spec("forms-2019-one-sided"), {"marks-all": {"footer": True, "seal": True,
                                                       "pageNumber": ("page-of", "below")}}),
    (form_spec("forms-group-2019"), {"marks-all": {"footer": True, "seal": True, "year": "2023",
                                                   "pageNumber": ("em-dash", "below")}}),
    (layout("annual", []), {"marks-all": {"footer": True, "seal": True, "pageNumber": ("spaced", "below")}}),
]

# (layout, {writer: (the cells' vertical alignment, the width of a two-sided
# balance sheet's name columns[, rows, rewritten])}): printed by LibreOffice,
# the rows as tall as their names' lines, or ("kept") one line high as
# LibreOffice keeps a workbook's rows that state no height (a centred name's
# first line over its amounts, its last under them beside the next row's
# first; at its foot its last alone shows, at its top its first, no print
# of them); rewritten: the print
# then rewritten by pdftocairo. The name columns' width 34 is the layouts'
# own.
WRAPPED = [
    (form_spec("forms-group-2019"), {"pdf-wrapped-top": ("top", 27), "pdf-wrapped-center": ("center", 27),
                                     "pdf-wrapped-bottom": ("bottom", 27), "pdf-wrapped-bottom-28": ("bottom", 28)}),
    (form_spec("forms-2019"), {"pdf-wrapped-top": ("top", 24), "pdf-wrapped-bottom": ("bottom", 24),
                               "pdf-wrapped-center-28": ("center", 28),
                               "pdf-rows-kept-center-34": ("center", 34, "kept")}),
    (form_spec("forms-2019-one-sided"), {
        "pdf-wrapped-top-34": ("top", 34), "pdf-wrapped-center-34": ("center", 34),
        "pdf-wrapped-bottom-34": ("bottom", 34), "pdf-wrapped-bottom-30.pdftocairo": ("bottom", 30, "fitted", True),
        "pdf-rows-kept-center-34": ("center", 34, "kept"),
        "pdf-rows-kept-center-34.pdftocairo": ("center", 34, "kept", True)}),
    (form_spec("forms-small"), {"pdf-wrapped-top-34": ("top", 34), "pdf-wrapped-center-28": ("center", 28),
                                "pdf-wrapped-bottom-22.pdftocairo": ("bottom", 22, "fitted", True),
                                "pdf-rows-kept-center-34": ("center", 34, "kept"),
                                "pdf-rows-kept-bottom-34.pdftocairo": ("bottom", 34, "kept", True)}),
]

# (layout, {writer: how it is paged}): a group's statements with a 附注
# column as its annual report prints them over pages (paged_prints.py), by
# ReportLab ("reportlab-…") and by LibreOffice ("pdf-…", the grand total's
# name typed over two lines in its cell), in 元, 千元 and 万元: pages a
# statement runs over, the page number's form, bare note numbers, the first
# page's number, the heading row repeated on each page, the last line alone
# on the last page.
def paged_layout(name, **changes):
    return layouts.form_layout(name, [], "group-2019", sides="one", noteColumn=True, **changes)


def paging(pages=2, footer="of", bare=False, first=1, repeat=True, alone=False):
    return dict(pages=pages, footer=footer, bare=bare, first=first, repeat=repeat, alone=alone)


PAGED = [
    (paged_layout("paged"), {"reportlab-paged-of": paging(first=118),
                             "reportlab-paged-bare-notes": paging(footer="bare", bare=True, first=91),
                             "reportlab-paged-three": paging(3, "dash", first=4),
                             "reportlab-paged-no-heading": paging(footer="dash", first=12, repeat=False),
                             "reportlab-paged-last-alone": paging(footer="right", first=37, alone=True),
                             "pdf-paged-of": paging(),
                             "pdf-paged-three": paging(3, "bare", True)}),
    (paged_layout("paged-qianyuan", unit="千元"), {"reportlab-paged-of": paging(first=36),
                                                  "reportlab-paged-last-alone": paging(3, "right", True, 8, alone=True),
                                                  "pdf-paged-of": paging(bare=True)}),
    (paged_layout("paged-wanyuan", unit="万元"), {"reportlab-paged-three": paging(3, bare=True, first=52),
                                                 "reportlab-paged-no-heading": paging(footer="bare", first=9,
                                                                                      repeat=False),
                                                 "pdf-paged-of": paging(footer="dash")}),
]

# Balance sheets printed over two landscape pages, each fitted to its own
# width (write_reportlab): a two-sided sheet whose assets' side runs longer
# than the claims', its last page holding the assets' last lines alone
# ("assets-alone": 资产总计 alone, or a few lines) without the heading row,
# the assets' columns alone across the whole page (wider, further right, at
# a scale of its own); and a bilingual sheet's grand total alone on its
# last page under the bilingual heading row repeated ("total-alone"), a
# page holding no other line of the form, its first page's unit printed a
# column past the table (the first page drawn smaller to fit it). With
# "assets-alone-first-centred" the last page's first line is printed as a
# heading row is, its name and figures centred in their cells.
TWO_PAGES = [
    (form_spec("forms-small"), "assets-alone"),
    (form_spec("forms-small"), "assets-alone-first-centred"),
    (form_spec("forms-2006"), "assets-alone"),
    (form_spec("forms-2006-company-run"), "assets-alone-first-centred"),
    (form_spec("forms-small-company-run"), "assets-alone-first-centred"),
    (form_spec("forms-2006-company-run"), "assets-alone"),
    (layout("bilingual-before-one-sided", [], english="before", sides="one"), "total-alone"),
]


def claims_column(sheet):
    """The column of a two-sided balance sheet's claims' heading; None for another sheet."""
    return next((column for (row, column), value in sheet.cells.items()
                 if row == sheet.header_row and isinstance(value, str) and value.startswith("负债")), None)


def last_page_rows(sheet, how):
    """The lines of the balance sheet its last page holds; none for another sheet."""
    lines = sorted({row for row, _ in sheet.cells if row > sheet.header_row and row not in sheet.hidden_rows})
    if how == "total-alone":
        total = [row for row in lines if any(isinstance(value, str) and "负债和所有者权益" in value
                                             and "总计" in value for (r, _), value in sheet.cells.items() if r == row)]
        return total[-1:]
    claims = claims_column(sheet)
    alone = []
    for row in reversed(lines if claims is not None else []):
        if any(column >= claims for (r, column) in sheet.cells if r == row):
            break
        alone.insert(0, row)
    return alone


def two_page_prints(folder, manifest):
    """The prints of TWO_PAGES into folder."""
    writer = "reportlab-fitted-pages"
    for spec, how in TWO_PAGES:
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        files = []
        for suffix, sheets in groups:
            pages = []
            for sheet in sheets:
                last = last_page_rows(sheet, how)
                if not last:
                    pages.append(sheet)
                    continue
                rows = sorted({row for row, _ in sheet.cells if row not in sheet.hidden_rows})
                heading = [sheet.header_row] if how == "total-alone" else []
                first = paged_prints.part_of(sheet, [row for row in rows if row < last[0]], True)
                if how == "total-alone":
                    unit = next(cell for cell, value in first.cells.items()
                                if isinstance(value, str) and value.startswith("单位"))
                    first.cells[(unit[0], first.last_column + 1)] = first.cells.pop(unit)
                pages.append(first)
                pages.append(paged_prints.part_of(sheet, heading + last, False))
                if how.endswith("first-centred"):
                    pages[-1].header_row = last[0]
            if len(pages) == len(sheets):
                sys.exit("no last page of %s" % spec["name"])
            name = "%s%s.%s-%s.pdf" % (spec["name"], suffix, writer, how)
            layouts.write_reportlab(os.path.join(folder, name), pages, spec["rightHeadings"])
            files.append(name)
        manifest.append(entry_of(spec, "%s-%s" % (writer, how), files))


# Balance sheets printed under no title, their grand total's line on a
# page after them titled 资产负债表（续）, without the heading row: by
# ReportLab ("reportlab-…", each page fitted to its width) and by
# LibreOffice from a workbook whose second sheet holds that page ("pdf-…").
UNTITLED_CONTINUED = [
    (layout("untitled-continued", [], title=False), ["reportlab-untitled-continued", "pdf-untitled-continued"]),
    (layouts.form_layout("untitled-continued-2019", [], "2019", title=False), ["reportlab-untitled-continued"]),
    (layouts.form_layout("untitled-continued-2019-one-sided", [], "2019", sides="one", title=False),
     ["reportlab-untitled-continued"]),
]


def continued_sheets(sheets):
    """The sheets with the balance sheet's grand total's line moved onto a
    sheet of its own after it, under the title saying it goes on."""
    parts = []
    for sheet in sheets:
        total = last_page_rows(sheet, "total-alone")
        if not total:
            parts.append(sheet)
            continue
        rows = sorted({row for row, _ in sheet.cells if row not in sheet.hidden_rows})
        parts.append(paged_prints.part_of(sheet, [row for row in rows if row < total[0]], True))
        rest = paged_prints.part_of(sheet, total, False)
        rest.name = sheet.name + "（续）"
        rest.cells[(total[0] - 1, 0)] = "资产负债表（续）"
        rest.title_rows = {total[0] - 1}
        parts.append(rest)
    if len(parts) == len(sheets):
        sys.exit("no grand total in %s" % [sheet.name for sheet in sheets])
    return parts


def untitled_continued(folder, manifest):
    """The prints of UNTITLED_CONTINUED into folder."""
    sources = []
    for spec, writers in UNTITLED_CONTINUED:
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        for writer in writers:
            files = []
            for suffix, sheets in groups:
                stem = "%s%s.%s" % (spec["name"], suffix, writer)
                if writer.startswith("pdf"):
                    source = os.path.join(folder, stem + ".xlsx")
                    layouts.write_openpyxl(source, continued_sheets(sheets), "landscape-pages")
                    sources.append(source)
                else:
                    layouts.write_reportlab(os.path.join(folder, stem + ".pdf"), continued_sheets(sheets),
                                            spec["rightHeadings"])
                files.append(stem + ".pdf")
            manifest.append(entry_of(spec, writer, files))
    to_pdfs(sources, folder)


# Balance sheets whose grand total's line is printed on a page titled
# 资产负债表（续）, without the heading row, that stands elsewhere than
# right after them: first in the file, after the income statement, after a
# cash-flow statement; by ReportLab and by LibreOffice ("pdf-…").
GOING_ON_ELSEWHERE = [layouts.form_layout("going-on-%s" % form, [], form, **changes)
                      for form, changes in (("2019", {}), ("2018", {}), ("small", {"sides": "one"}))]
GOING_ON_PLACES = ("first", "after-income", "after-cash-flow")


def going_on_elsewhere(folder, manifest):
    """The prints of GOING_ON_ELSEWHERE into folder."""
    sources = []
    for spec in GOING_ON_ELSEWHERE:
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
            flow = layouts.cash_flow_sheet(spec)
        for place in GOING_ON_PLACES:
            for writer in ("pdf-going-on-", "reportlab-going-on-"):
                files = []
                for suffix, sheets in groups:
                    parts = continued_sheets(sheets)
                    rest = next(part for part in parts if part.name.endswith("（续）"))
                    parts.remove(rest)
                    parts = [rest] + parts if place == "first" else \
                        parts + ([flow] if place == "after-cash-flow" else []) + [rest]
                    stem = "%s%s.%s%s" % (spec["name"], suffix, writer, place)
                    if writer.startswith("pdf"):
                        for part in parts:
                            # Wide enough for the income statement's longest name, which it would cut.
                            part.widths[0] = max(part.widths.get(0, 0), 60)
                        source = os.path.join(folder, stem + ".xlsx")
                        layouts.write_openpyxl(source, parts, "landscape-pages")
                        sources.append(source)
                    else:
                        layouts.write_reportlab(os.path.join(folder, stem + ".pdf"), parts, spec["rightHeadings"])
                    files.append(stem + ".pdf")
                manifest.append(entry_of(spec, writer + place, files))
    to_pdfs(sources, folder)


# Statements printed under no title over two pages, the later page bare
# (no title, no heading row), each statement cut at the middle of its
# lines: by LibreOffice from a workbook breaking its pages there
# ("pdf-untitled-bare", the table as wide as the page) and by ReportLab
# ("reportlab-untitled-bare", each page fitted to its width).
UNTITLED_BARE = [layouts.form_layout("untitled-bare-%s%s" % (form, "-one-sided" if sides else ""), [], form,
                                     title=False, **({"sides": "one"} if sides else {}))
                 for form, sides in (("2019", False), ("2019", True), ("2018", True), ("small", False),
                                     ("group-2019", True))]


def middle_row(sheet):
    """The row of the line halfway down the sheet's lines."""
    rows = sorted({row for row, _ in sheet.cells if row > sheet.header_row and row not in sheet.hidden_rows})
    return rows[len(rows) // 2]


def untitled_bare(folder, manifest):
    """The prints of UNTITLED_BARE into folder."""
    sources = []
    for spec in UNTITLED_BARE:
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        for writer in ("pdf-untitled-bare", "reportlab-untitled-bare"):
            files = []
            for suffix, sheets in groups:
                stem = "%s%s.%s" % (spec["name"], suffix, writer)
                if writer.startswith("pdf"):
                    for sheet in sheets:
                        sheet.break_before = middle_row(sheet)
                        # Wide enough for the income statement's longest name, which it would cut.
                        sheet.widths[0] = max(sheet.widths.get(0, 0), 60)
                    source = os.path.join(folder, stem + ".xlsx")
                    layouts.write_openpyxl(source, sheets, "landscape-pages")
                    sources.append(source)
                else:
                    pages = []
                    for sheet in sheets:
                        rows = sorted({row for row, _ in sheet.cells if row not in sheet.hidden_rows})
                        cut = middle_row(sheet)
                        pages += [paged_prints.part_of(sheet, [row for row in rows if row < cut], True),
                                  paged_prints.part_of(sheet, [row for row in rows if row >= cut], False)]
                    layouts.write_reportlab(os.path.join(folder, stem + ".pdf"), pages, spec["rightHeadings"])
                files.append(stem + ".pdf")
            manifest.append(entry_of(spec, writer, files))
    to_pdfs(sources, folder)


# (layout, {writer: (the cash-flow statement's title, its heading row
# printed)}): the cash-flow statement with its 补充资料 (净利润, 信用减值损失,
# 财务费用 … of its own figures) printed right under the income statement
# on its page, each statement's page by ReportLab ("reportlab-…"), or the
# sheets by LibreOffice ("pdf-…", the sheet running on over the pages it
# needs, its heading row repeated atop each).
CASH_FLOW_UNDER = [
    (layouts.form_layout("cash-flow-under", [], "2019", sides="one"),
     {"reportlab-cash-flow-under": ("现金流量表", True), "reportlab-cash-flow-unheaded": ("现金流量表", False),
      "pdf-cash-flow-under": ("现金流量表", True)}),
    (layouts.form_layout("cash-flow-under-qianyuan", [], "group-2019", sides="one", unit="千元"),
     {"reportlab-cash-flow-under": ("合并现金流量表", True), "reportlab-cash-flow-unheaded": ("合并现金流量表", False),
      "pdf-cash-flow-unheaded": ("合并现金流量表", False)}),
    (layouts.form_layout("cash-flow-under-group", [], "group-2019", sides="one", unit="万元"),
     {"reportlab-cash-flow-under": ("合并现金流量表", True), "reportlab-cash-flow-unheaded": ("合并现金流量表", False)}),
    # Untitled on the page after a bilingual income statement, under its
    # heading words, its amounts nearer the prior year's heading.
    (layout("cash-flow-next-bilingual", [], english="beside", sides="one"),
     {"reportlab-cash-flow-next-untitled": (None, True)}),
]

# Negatives as accountants print them besides brackets and a minus: △ before
# the amount and a minus after it (42,031.80-), in a workbook's text cells
# ("openpyxl", text) and in prints; and a number format that shows a negative
# without its minus (the cell's value keeps it).
layouts.NEGATIVES.update({"triangle": "\u25b3{}", "trailing": "{}-"})
layouts.NEGATIVE_FORMATS.update({"triangle": '"\u25b3"#,##0.00', "trailing": "#,##0.00-", "hidden": "#,##0.00"})
NEGATIVE_PRINTS = [
    (layout("loss-triangle", [], figures="loss", negatives="triangle", text=True), ["openpyxl", "reportlab", "reportlab-cid"]),
    (layout("loss-trailing-minus", [], figures="loss", negatives="trailing", text=True),
     ["openpyxl", "reportlab", "reportlab-cid"]),
    (layout("loss-triangle-numbers", [], figures="loss", negatives="triangle"), ["openpyxl"]),
    (layout("loss-hidden-minus", [], figures="loss", negatives="hidden"), ["openpyxl"]),
]

# LibreOffice's prints of workbooks: 行次 as numbers at their cells' right
# edge, the amounts as text at their cells' left (a dash for none), the
# current period's column empty.
SPREADSHEET_PRINTS = [
    (layout("spreadsheet-text-line-numbers", [], text=True, numberLines=True, negatives="fullwidth"), ["soffice"]),
    (layout("spreadsheet-current-empty", [], text=True, numberLines=True, currentEmpty=True), ["soffice"]),
]

# Prints that set each glyph run as a text piece of its own, an amount's
# last four characters one run, the rest another, touching.
SPLIT_PRINTS = [
    (layout("split-amounts", []), ["reportlab-split", "reportlab-cid-split"]),
    (layout("split-amounts-loss", [], figures="loss", negatives="trailing"), ["reportlab-split"]),
]

# A program's prints of its amounts as text at their cells' left, one amount
# column of one statement narrower than its longest amounts: cut at the
# cell's edge as a print clips a cell, the glyph the edge crosses kept, the
# next cell's text a padding after it. (statement, the column: "first" or
# "last", the characters the longest amounts lose: their cents and the
# digit before the stop kept, or their last cent.)
CUT_PRINTS = [
    (layout("cut-first-in-its-cents", []), {"reportlab-cut": ("balance", "first", 1)}),
    (layout("cut-first-at-its-stop", []), {"reportlab-cut": ("balance", "first", 2)}),
    (layout("cut-last-in-its-cents", []), {"reportlab-cut": ("balance", "last", 1)}),
    (layout("cut-income-first-in-its-cents", []), {"reportlab-cut": ("income", "first", 1)}),
    (layout("cut-income-last-at-its-stop", []), {"reportlab-cut": ("income", "last", 2)}),
    (layout("cut-one-sided-last-in-its-cents", [], sides="one"), {"reportlab-cut": ("balance", "last", 1)}),
]

# LibreOffice's prints of workbooks whose amounts are text at their cells'
# left, the first amount column narrowed till its longest amounts lose their
# last cent, or their cents after the stop (the next cell's amount printed
# apart after them): (the characters lost).
OFFICE_CUT_PRINTS = [
    (layout("office-cut-in-its-cents", [], text=True, sides="one"), {"soffice-cut": 1}),
    (layout("office-cut-at-its-stop", [], text=True, sides="one"), {"soffice-cut": 2}),
]
# The widths tried, in the units of a sheet's columns.
OFFICE_CUT_WIDTHS = [9 + 0.25 * k for k in range(17)]

plain_plan = layouts.reportlab_plan


def raised_plan(name, part, line_number):
    """reportlab_plan with the amounts of the line called name (and its line
    number, with line_number) set part of a row higher."""
    def plan(sheet, right_headings, page_width, page_height):
        drawn = plain_plan(sheet, right_headings, page_width, page_height)
        lines = [y for text, _, y, _, align, _ in drawn if text.strip() == name and align == "left"]
        if not lines:
            return drawn   # another statement's page
        plan.found = True
        y0 = lines[0]
        step = y0 - max(y for _, _, y, _, _, _ in drawn if y < y0)
        raised = []
        for text, x, y, size, align, room in drawn:
            if y == y0 and (align == "right" or (line_number and align == "centre")):
                y += part * step
            raised.append((text, x, y, size, align, room))
        return raised
    plan.found = False
    return plan


def entry_of(spec, writer, files, refusal=None):
    with layouts.figures_in(spec):
        entry = layouts.expectation(spec, writer)
    entry["name"] = spec["name"] + "." + writer
    entry["files"] = files
    if refusal:
        entry["refusal"] = refusal
    return entry


def to_pdfs(sources, folder):
    """LibreOffice's prints of the workbooks sources into folder, which are then gone."""
    layouts.soffice("pdf", sources, folder)
    for source in sources:
        os.remove(source)


def other_prints(folder, manifest):
    """The marked and the wrapped prints (MARKED, WRAPPED) into folder."""
    for spec, writers in MARKED:
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        for writer, marks in writers.items():
            marks = dict(marks, seal=seal_of(spec)) if marks.get("seal") else marks
            files = []
            for suffix, sheets in groups:
                name = "%s%s.%s.pdf" % (spec["name"], suffix, writer)
                marked_prints.write_marked_print(os.path.join(folder, name), sheets, marks, spec["rightHeadings"])
                files.append(name)
            # An amount on no line inside the table is still refused.
            manifest.append(entry_of(spec, writer, files, "不在任何项目的行上" if marks.get("stray") else None))
    import subprocess
    sources, rewritten = [], []
    for spec, writers in WRAPPED:
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        for writer, (valign, width, *how) in writers.items():
            rows, cairo = (how + ["fitted", False][len(how):])[:2]
            files = []
            for suffix, sheets in groups:
                stem = "%s%s.%s" % (spec["name"], suffix, writer)
                given = stem + ".given" if cairo else stem
                source = os.path.join(folder, given + ".xlsx")
                marked_prints.write_wrapped_workbook(source, sheets, valign, width, rows)
                sources.append(source)
                if cairo:
                    rewritten.append(stem)
                files.append(stem + ".pdf")
            manifest.append(entry_of(spec, writer, files))
    to_pdfs(sources, folder)
    for stem in rewritten:
        given = os.path.join(folder, stem + ".given.pdf")
        subprocess.run(["pdftocairo", "-pdf", given, os.path.join(folder, stem + ".pdf")], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.remove(given)


def paged(folder, manifest):
    """The prints over pages (PAGED) into folder."""
    sources = []
    for spec, writers in PAGED:
        for writer, paged in writers.items():
            with layouts.figures_in(spec):
                groups = layouts.sheet_groups(spec)
            files = []
            for suffix, sheets in groups:
                for sheet in sheets:
                    paged_prints.widened(sheet)
                    if paged["bare"]:
                        paged_prints.bare_notes(sheet)
                stem = "%s%s.%s" % (spec["name"], suffix, writer)
                if writer.startswith("reportlab"):
                    paged_prints.write_paged_print(os.path.join(folder, stem + ".pdf"), sheets, spec, paged["pages"],
                                                   paged["footer"], paged["first"], paged["repeat"], paged["alone"])
                else:
                    source = os.path.join(folder, stem + ".xlsx")
                    paged_prints.write_paged_workbook(source, sheets, spec, paged["pages"], paged["footer"],
                                                      line_break=True)
                    sources.append(source)
                files.append(stem + ".pdf")
            entry = entry_of(spec, writer, files)
            # Read in its unit: no refusal of 千元 will do.
            entry.pop("refusalAccepted", None)
            manifest.append(entry)
    to_pdfs(sources, folder)


def cash_flow_under(folder, manifest):
    """The prints of CASH_FLOW_UNDER into folder."""
    sources = []
    for spec, writers in CASH_FLOW_UNDER:
        for writer, (title, heading) in writers.items():
            with layouts.figures_in(spec):
                groups = layouts.sheet_groups(spec)
            files = []
            for suffix, sheets in groups:
                if title is None:
                    sheets.append(paged_prints.cash_flow_next(sheets[-1], layouts.SCALES[spec["unit"]]))
                else:
                    paged_prints.with_cash_flow_under(sheets[-1], layouts.SCALES[spec["unit"]], title, heading)
                stem = "%s%s.%s" % (spec["name"], suffix, writer)
                if writer.startswith("reportlab"):
                    paged_prints.write_one_page_print(os.path.join(folder, stem + ".pdf"), sheets)
                else:
                    # Names on one line; amounts printed whole.
                    for sheet in sheets:
                        sheet.widths[0] = paged_prints.WIDTHS[0]
                        for column in range(1, sheet.last_column + 1):
                            sheet.widths[column] = max(sheet.widths.get(column, 0), paged_prints.WIDTHS[-1])
                    source = os.path.join(folder, stem + ".xlsx")
                    paged_prints.write_paged_workbook(source, sheets, spec, 1, "of")
                    sources.append(source)
                files.append(stem + ".pdf")
            entry = entry_of(spec, writer, files)
            entry.pop("refusalAccepted", None)
            manifest.append(entry)
    to_pdfs(sources, folder)


def negatives(folder, manifest):
    """The workbooks and prints of NEGATIVE_PRINTS into folder."""
    for spec, writers in NEGATIVE_PRINTS:
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        for writer in writers:
            files = []
            for suffix, sheets in groups:
                stem = "%s%s.%s" % (spec["name"], suffix, writer)
                if writer == "openpyxl":
                    layouts.write_openpyxl(os.path.join(folder, stem + ".xlsx"), sheets)
                    files.append(stem + ".xlsx")
                else:
                    layouts.write_reportlab(os.path.join(folder, stem + ".pdf"), sheets, spec["rightHeadings"],
                                            "cid" if writer == "reportlab-cid" else "embedded")
                    files.append(stem + ".pdf")
            manifest.append(entry_of(spec, writer, files))


def spreadsheet_prints(folder, manifest):
    """The prints of SPREADSHEET_PRINTS into folder."""
    sources = []
    for spec, writers in SPREADSHEET_PRINTS:
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        for writer in writers:
            files = []
            for suffix, sheets in groups:
                stem = "%s%s.%s" % (spec["name"], suffix, writer)
                source = os.path.join(folder, stem + ".xlsx")
                layouts.write_openpyxl(source, sheets, orientation="landscape")
                sources.append(source)
                files.append(stem + ".pdf")
            manifest.append(entry_of(spec, writer, files))
    to_pdfs(sources, folder)


def write_split_amounts(path, sheets, right_headings, font_kind):
    """write_reportlab's print with each amount drawn as two runs that touch."""
    from reportlab.lib.pagesizes import A4, landscape
    from reportlab.pdfbase import pdfmetrics
    from reportlab.pdfgen import canvas
    font = layouts.cid_font() if font_kind == "cid" else layouts.cjk_font()
    c = canvas.Canvas(path, pagesize=landscape(A4))
    page_width, page_height = landscape(A4)
    for sheet in sheets:
        for text, x, y, size, align, room in plain_plan(sheet, right_headings, page_width, page_height):
            c.setFont(font, size)
            if align == "right" and len(text) > 5 and text[0] in "0123456789(-\u25b3":
                tail = text[-4:]
                c.drawRightString(x, y, tail)
                c.drawRightString(x - pdfmetrics.stringWidth(tail, font, size), y, text[:-4])
                continue
            {"left": c.drawString, "right": c.drawRightString, "centre": c.drawCentredString}[align](x, y, text)
        c.showPage()
    c.save()


def split_prints(folder, manifest):
    """The prints of SPLIT_PRINTS into folder."""
    for spec, writers in SPLIT_PRINTS:
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        for writer in writers:
            files = []
            for suffix, sheets in groups:
                name = "%s%s.%s.pdf" % (spec["name"], suffix, writer)
                write_split_amounts(os.path.join(folder, name), sheets, spec["rightHeadings"],
                                    "cid" if "cid" in writer else "embedded")
                files.append(name)
            manifest.append(entry_of(spec, writer, files))


def is_amount_text(text):
    return re.match(r"^[(\u25b3-]?[0-9][0-9,]*\.[0-9]+\)?-?$", text) is not None


def cut_plan(sheet, right_headings, page_width, page_height, font, column, lost):
    """plain_plan with its amounts set at their cells' left, the first or
    last amount column cut so that its longest amounts lose lost characters;
    and the texts the cut left, top first."""
    from reportlab.pdfbase import pdfmetrics
    plan = plain_plan(sheet, right_headings, page_width, page_height)
    amounts = [i for i, (text, _, _, _, align, _) in enumerate(plan) if align == "right" and is_amount_text(text)]
    rights = sorted({round(plan[i][1], 1) for i in amounts})
    cut_right = rights[0] if column == "first" else rights[-1]
    width = lambda text, size: pdfmetrics.stringWidth(text, font, size)   # noqa: E731
    cut = [i for i in amounts if round(plan[i][1], 1) == cut_right]
    longest = max((plan[i][0] for i in cut), key=lambda text: width(text, plan[cut[0]][3]))
    size = plan[cut[0]][3]
    kept = longest[:len(longest) - lost]
    # The cell's edge inside the last glyph kept; the text set so that the
    # edge falls a padding before the next cell's left (its right edge + 4).
    edge = cut_right + 4 - 1.5
    start = edge + 0.3 - width(kept, size)
    drawn, texts = [], []
    for i, (text, x, y, size, align, room) in enumerate(plan):
        if i not in amounts:
            drawn.append((text, x, y, size, align, room))
            continue
        if i not in cut:
            drawn.append((text, x + 4 - room + 2, y, size, "left", room))
            continue
        shown = text
        while shown and start + width(shown[:-1], size) >= edge:
            shown = shown[:-1]
        if shown != text:
            texts.append((-y, shown))
        drawn.append((shown, start, y, size, "left", room))
    return drawn, [text for _, text in sorted(texts)]


def cut_prints(folder, manifest):
    """The prints of CUT_PRINTS into folder, each refused naming its first
    amount cut."""
    from reportlab.lib.pagesizes import A4, landscape
    from reportlab.pdfgen import canvas
    for spec, writers in CUT_PRINTS:
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        for writer, (statement, column, lost) in writers.items():
            font = layouts.cjk_font()
            files, first_cut = [], None
            for suffix, sheets in groups:
                name = "%s%s.%s.pdf" % (spec["name"], suffix, writer)
                c = canvas.Canvas(os.path.join(folder, name), pagesize=landscape(A4))
                page_width, page_height = landscape(A4)
                for sheet in sheets:
                    income = any(isinstance(v, str) and "利润表" in v for v in sheet.cells.values())
                    if income == (statement == "income"):
                        plan, texts = cut_plan(sheet, spec["rightHeadings"], page_width, page_height, font, column,
                                               lost)
                        first_cut = first_cut or (texts[0] if texts else None)
                    else:
                        plan = plain_plan(sheet, spec["rightHeadings"], page_width, page_height)
                    for text, x, y, size, align, _ in plan:
                        c.setFont(font, size)
                        {"left": c.drawString, "right": c.drawRightString, "centre": c.drawCentredString}[align](
                            x, y, text)
                    c.showPage()
                c.save()
                files.append(name)
            if not first_cut:
                sys.exit("no amount cut in %s" % spec["name"])
            # A stop with the next cell's amount close after it reads as the
            # two run together, refused as cut too.
            said = ("一行的金额印成了“%s”，是该列的金额在单元格边上被截断" % first_cut if lost == 1 or column == "last"
                    else "在单元格边上被截断")
            entry = entry_of(spec, writer, files, said)
            entry.pop("refusalAccepted", None)
            manifest.append(entry)


def office_cut_prints(folder, manifest):
    """The prints of OFFICE_CUT_PRINTS into folder: of each workbook printed
    at every width tried, the widest whose first cut amount lost just its
    characters, refused naming it."""
    import subprocess
    sources, tried = [], []
    for spec, writers in OFFICE_CUT_PRINTS:
        for writer, lost in writers.items():
            for width in OFFICE_CUT_WIDTHS:
                with layouts.figures_in(spec):
                    groups = layouts.sheet_groups(spec)
                suffix, sheets = groups[0]
                column = min(column for _, column in sheets[0].numbers)
                for sheet in sheets:
                    sheet.widths[column] = width
                stem = "%s%s.%s-%05.2f" % (spec["name"], suffix, writer, width)
                layouts.write_openpyxl(os.path.join(folder, stem + ".xlsx"), sheets)
                sources.append(os.path.join(folder, stem + ".xlsx"))
                texts = [sheet.cells[cell] for sheet in sheets for cell in sorted(sheet.numbers)
                         if cell[1] == column and is_amount_text(str(sheet.cells[cell]))]
                lines = {}  # each text's first line
                for sheet in sheets:
                    for cell in sorted(sheet.numbers):
                        lines.setdefault(sheet.cells[cell], sheet.cells.get((cell[0], 0)))
                tried.append((spec, writer, lost, width, stem, texts, len(groups), lines))
    to_pdfs(sources, folder)
    chosen = {}
    for spec, writer, lost, width, stem, texts, files, lines in tried:
        # The print's text run together, as the variants' truth reads it.
        printed = "".join(subprocess.run(["pdftotext", "-layout", os.path.join(folder, stem + ".pdf"), "-"],
                                         stdout=subprocess.PIPE, universal_newlines=True, check=True).stdout.split())
        cut = next((text for text in texts if text not in printed), None)
        if files == 1 and cut and cut[:-lost] in printed and cut[:len(cut) - lost + 1] not in printed:
            chosen[(spec["name"], writer)] = (spec, writer, stem, cut[:-lost], lines[cut])
    for spec, writer, lost, width, stem, texts, files, lines in tried:
        if chosen.get((spec["name"], writer), (None, None, None))[2] != stem:
            os.remove(os.path.join(folder, stem + ".pdf"))
    for spec, writers in OFFICE_CUT_PRINTS:
        for writer in writers:
            if (spec["name"], writer) not in chosen:
                sys.exit("no width cuts %s as wanted" % spec["name"])
            _, _, stem, shown, line = chosen[(spec["name"], writer)]
            # A stop's cut may read run together with the next cell's amount
            # printed close after it, refused as cut too; either names its
            # line, whatever whole amounts run together above it.
            entry = entry_of(spec, writer, [stem + ".pdf"], "“%s”一行的金额印成了“%s" % (line, shown))
            entry.pop("refusalAccepted", None)
            manifest.append(entry)


def rewritten_prints(folder, manifest):
    """The prints of REWRITTEN into folder."""
    import subprocess
    for spec, writers in REWRITTEN:
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        for writer, (command, refusal) in writers.items():
            files = []
            for suffix, sheets in groups:
                name = "%s%s.%s.pdf" % (spec["name"], suffix, writer)
                given = os.path.join(folder, name + ".given.pdf")
                layouts.write_reportlab(given, sheets, spec["rightHeadings"], "embedded")
                subprocess.run(command(given, os.path.join(folder, name)), check=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                os.remove(given)
                files.append(name)
            entry = entry_of(spec, "reportlab", files, refusal)
            entry["name"] = spec["name"] + "." + writer
            if refusal:
                entry.pop("refusalAccepted", None)
            manifest.append(entry)


def spaced(value, places, space):
    shown = "{:,.{places}f}".format(abs(value), places=places).replace(",", space)
    return "(" + shown + ")" if value < 0 else shown


def spaced_rewritten_prints(folder, manifest):
    """The prints of SPACED_REWRITTEN into folder, each rewritten by pdftocairo."""
    import subprocess
    import openpyxl
    given = []
    for name, writers in SPACED_REWRITTEN.items():
        spec = form_spec(name)
        for label, space in SPACES.items():
            for writer in writers:
                if writer == "reportlab" and label == "narrow":
                    continue
                with layouts.figures_in(spec):
                    groups = layouts.sheet_groups(spec)
                files = []
                for suffix, sheets in groups:
                    texts = set()
                    for sheet in sheets:
                        for cell in sorted(sheet.numbers):
                            if space and isinstance(sheet.cells.get(cell), float):
                                sheet.cells[cell] = spaced(sheet.cells[cell], sheet.places, space)
                                texts.add(sheet.cells[cell])
                    stem = "%s%s.spaced-%s-%s.pdftocairo" % (spec["name"], suffix, label, writer)
                    if writer == "reportlab":
                        layouts.write_reportlab(os.path.join(folder, stem + ".given.pdf"), sheets,
                                                spec["rightHeadings"], "embedded")
                    else:
                        source = os.path.join(folder, stem + ".given.xlsx")
                        layouts.write_openpyxl(source, sheets, orientation="landscape")
                        # Text cells as a workbook leaves them, at their left:
                        # the amount's first glyph right after the line number.
                        if writer == "soffice-right":
                            book = openpyxl.load_workbook(source)
                            for cell in (c for sheet in book.worksheets for row in sheet.iter_rows() for c in row):
                                if cell.value in texts:
                                    cell.alignment = openpyxl.styles.Alignment(horizontal="right")
                            book.save(source)
                    given.append(stem)
                    files.append(stem + ".pdf")
                entry = entry_of(spec, writer if writer == "reportlab" else "pdf-landscape", files)
                entry["name"] = "%s.spaced-%s-%s.pdftocairo" % (spec["name"], label, writer)
                manifest.append(entry)
    layouts.soffice("pdf", [os.path.join(folder, stem + ".given.xlsx") for stem in given
                            if os.path.exists(os.path.join(folder, stem + ".given.xlsx"))], folder)
    for stem in given:
        source = os.path.join(folder, stem + ".given.pdf")
        subprocess.run(["pdftocairo", "-pdf", source, os.path.join(folder, stem + ".pdf")], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.remove(source)
        if os.path.exists(os.path.join(folder, stem + ".given.xlsx")):
            os.remove(os.path.join(folder, stem + ".given.xlsx"))


def browser_prints(folder, manifest):
    """The prints of BROWSER_PRINTS into folder."""
    import other_prints
    other_prints.PAGE_STYLE = BROWSER_STYLE
    writer = "chromium-margins"
    for spec in map(form_spec, BROWSER_PRINTS):
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        files = []
        for suffix, sheets in groups:
            name = "%s%s.%s.pdf" % (spec["name"], suffix, writer)
            other_prints.print_web_page(os.path.join(folder, name), sheets, margins=True)
            files.append(name)
        entry = entry_of(spec, "chromium", files)
        entry["name"] = spec["name"] + "." + writer
        manifest.append(entry)


# Word tables printed by LibreOffice (make_word_prints.py), their names
# wrapped in a 2 cm column: a group's heading over two lines above a name
# set at its cell's foot, and a remark whole on its line in cells set at
# their middle.
WORD_PRINTS = [("word-small-one-sided", "bottom-grid-n2.0"), ("word-2019-one-sided", "center-lightgrid-n2.0")]


def word_prints(folder, manifest):
    """The prints of WORD_PRINTS into folder."""
    import make_word_prints
    import other_prints
    specs = {spec["name"]: spec for spec in make_word_prints.forms()}
    looks = make_word_prints.looks()
    sources = []
    for name, look in WORD_PRINTS:
        spec = specs[name]
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        files = []
        for suffix, sheets in groups:
            stem = "%s%s.word-pdf-%s" % (name, suffix, look)
            source = os.path.join(folder, stem + ".docx")
            other_prints.write_word_table(source, sheets, looks[look])
            sources.append(source)
            files.append(stem + ".pdf")
        entry = entry_of(spec, "word-pdf", files)
        entry["name"] = "%s.word-pdf-%s" % (name, look)
        manifest.append(entry)
    to_pdfs(sources, folder)


def main():
    folder = os.path.abspath(sys.argv[1])
    os.makedirs(folder, exist_ok=True)
    manifest = []
    negatives(folder, manifest)
    spreadsheet_prints(folder, manifest)
    split_prints(folder, manifest)
    other_prints(folder, manifest)
    paged(folder, manifest)
    two_page_prints(folder, manifest)
    untitled_continued(folder, manifest)
    going_on_elsewhere(folder, manifest)
    untitled_bare(folder, manifest)
    cash_flow_under(folder, manifest)
    cut_prints(folder, manifest)
    office_cut_prints(folder, manifest)
    rewritten_prints(folder, manifest)
    spaced_rewritten_prints(folder, manifest)
    browser_prints(folder, manifest)
    word_prints(folder, manifest)
    for spec, writers in PRINTS:
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        for writer, raise_line in writers.items():
            layouts.reportlab_plan = raised_plan(*raise_line) if raise_line else plain_plan
            files = []
            for suffix, sheets in groups:
                name = "%s%s.%s.pdf" % (spec["name"], suffix, writer)
                path = os.path.join(folder, name)
                if writer == "ocr":
                    layouts.write_ocr_scan(path, sheets, spec["rightHeadings"])
                else:
                    layouts.write_reportlab(path, sheets, spec["rightHeadings"],
                                            "cid" if writer == "reportlab-cid" else "embedded")
                files.append(name)
            if raise_line and not layouts.reportlab_plan.found:
                sys.exit("no line %s in %s" % (raise_line[0], spec["name"]))
            layouts.reportlab_plan = plain_plan
            with layouts.figures_in(spec):
                entry = layouts.expectation(spec, writer)
            entry["name"] = spec["name"] + "." + writer
            entry["files"] = files
            manifest.append(entry)
    with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as out:
        json.dump(manifest, out, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
