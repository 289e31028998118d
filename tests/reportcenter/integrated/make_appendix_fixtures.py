"""Writes the source workbooks of the appendix tests into the given folder."""

import datetime
import json
import os
import sys
import zipfile

import openpyxl

folder = sys.argv[1]
os.makedirs(folder, exist_ok=True)


def rewrite_part(name, part, edit):
    """Rewrites one part of a saved package through edit(bytes) -> bytes:
    what no writer would write."""
    path = os.path.join(folder, name)
    with zipfile.ZipFile(path) as source:
        parts = [(item, source.read(item.filename)) for item in source.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as target:
        for item, data in parts:
            target.writestr(item, edit(data) if item.filename == part else data)


def both_parties_sheet(sheet, title):
    """Three invoices of suppliers to the company, both parties named."""
    sheet.title = title
    sheet.append(["发票代码", "发票号码", "销方识别号", "销方名称", "购方识别号", "购方名称", "开票日期", "金额", "税额",
                  "价税合计"])
    for index in range(3):
        sheet.append(["0%011d" % index, "%08d" % (index + 1), "91110000SELLER%04d" % index, "供应商%d" % index,
                      "91110000BUYER0000", "本公司", "2024-03-01", "1010", "131.3", "1141.3"])


book = openpyxl.Workbook()
sheet = book.active
sheet.title = "余额表"
sheet["A1"] = "科目名称"
sheet["B1"] = "本期发生额"
sheet.merge_cells("B1:C1")
sheet["B2"] = "借方"
sheet["C2"] = "贷方"
sheet["A3"] = 7
sheet["A3"].number_format = "000"
sheet["B3"] = "=1+2"
sheet["C3"] = 12.5
sheet["A4"] = "示例 (北京) 有限公司"
sheet["B4"] = "由示例（北京）有限公司编制"
book.save(os.path.join(folder, "statement.xlsx"))

book = openpyxl.Workbook()
sheet = book.active
sheet.title = "科目余额"
sheet.append(["科目名称", "期初余额", None])
sheet.append([None, "借方", "贷方"])
sheet.append(["现金", 10, 20])
book.save(os.path.join(folder, "ambiguous.xlsx"))


def invoice_book(name, rows, other_rows, other_columns):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "发票"
    sheet.append(["发票代码", "发票号码", "购买方名称", "发票日期", "金额", "税额", "价税合计"])
    for index in range(rows):
        sheet.append(["0%011d" % index, "%08d" % (index + 1), "购方%d" % (index % 7), "2024-03-01",
                      "%.2f" % (100 + index), "13.00", "%.2f" % (113 + index)])
    other = book.create_sheet("资产负债表")
    for row in range(other_rows):
        other.append(["项目%d" % row] + [row * column for column in range(1, other_columns)])
    book.save(os.path.join(folder, name))


invoice_book("invoices.xlsx", 12000, 5, 4)

# A note sheet before the list and another after it.
book = openpyxl.Workbook()
book.active.title = "说明"
book.active.append(["本表由开票系统导出"])
sheet = book.create_sheet("发票")
sheet.append(["发票代码", "发票号码", "购买方名称", "发票日期", "金额", "税额", "价税合计"])
for index in range(20):
    sheet.append(["0%011d" % index, "%08d" % (index + 1), "购方%d" % index, "2024-03-01", "100.00", "13.00", "113.00"])
book.create_sheet("附注").append(["金额单位：元"])
book.save(os.path.join(folder, "notes_around.xlsx"))
invoice_book("crowded.xlsx", 20, 200, 200)
invoice_book("small_invoices.xlsx", 30, 0, 0)

# An export that names both parties, as the tax system's lists do.
book = openpyxl.Workbook()
both_parties_sheet(book.active, "发票")
book.save(os.path.join(folder, "both_parties.xlsx"))

# An accountant's purchase register: the 销售方 block merged over its 名称 and
# 纳税人识别号 in a second header row, the other headings merged down both.
book = openpyxl.Workbook()
sheet = book.active
sheet.title = "进项登记"
sheet.append(["进项发票登记表"])
sheet.append(["编制单位：示例（北京）有限公司"])
sheet.append(["序号", "发票代码", "发票号码", "开票日期", "销售方", None, "金额", "税额", "价税合计"])
sheet.append([None, None, None, None, "名称", "纳税人识别号"])
for index in range(3):
    sheet.append([index + 1, "3300241130", "%08d" % (7730 + index), "2025-01-%02d" % (5 + index), "供应商%d" % index,
                  "91330108SELLER%04d" % index, "1860.25", "241.83", "2102.08"])
sheet.merge_cells("E3:F3")
for column in "ABCDGHI":
    sheet.merge_cells("%s3:%s4" % (column, column))
book.save(os.path.join(folder, "party_block.xlsx"))

# Figures a formula left one step below their cents, under the formats that
# show them: the sheet shows each rounded to its format's decimals.
book = openpyxl.Workbook()
sheet = book.active
sheet.title = "余额"
sheet.append(["科目名称", "期末余额", "本期发生额", "税率", "数量"])
sheet.append(["应交税费", 241.82999999999, 1860.6, 0.13, 1.0005])
sheet.append(["银行存款", 2102.07999999999, -2.5, 0.06, 7845.509999999999])
for row, formats in ((2, ("#,##0.00_ ", "#,##0", "0%", "0.000")), (3, ("#,##0.00;[Red]-#,##0.00", "0", "0%", None))):
    for column, number_format in zip("BCDE", formats):
        if number_format:
            sheet["%s%d" % (column, row)].number_format = number_format
book.save(os.path.join(folder, "formatted_figures.xlsx"))

# Amounts stored as numbers under a money format: the appendix shows them as stored.
book = openpyxl.Workbook()
sheet = book.active
sheet.title = "发票"
sheet.append(["发票代码", "发票号码", "购买方名称", "开票日期", "金额", "税额", "价税合计"])
sheet.append(["011001900111", "00000001", "购方甲", "2024-03-01", 1010, 131.3, 1141.3])
for cell in sheet[2][4:]:
    cell.number_format = "#,##0.00"
book.save(os.path.join(folder, "money_format.xlsx"))

# Amounts the exporting program summed before storing them: 价税合计 carries
# float noise (67120.8 + 8724.71 is stored as 75845.51000000001).
NOISY = [("011001900111", "00000001", "购方甲", "2025-03-01", 67120.8, 8724.71),
         ("011001900111", "00000002", "购方乙", "2025-03-02", 0.1, 0.2)]
book = openpyxl.Workbook()
sheet = book.active
sheet.title = "发票"
sheet.append(["发票代码", "发票号码", "购买方名称", "开票日期", "金额", "税额", "价税合计"])
for code, number, buyer, date, amount, tax in NOISY:
    sheet.append([code, number, buyer, date, amount, tax, amount + tax])
book.save(os.path.join(folder, "noisy_amounts.xlsx"))
import xlwt  # noqa: E402  (only this file needs it)
old = xlwt.Workbook(encoding="utf-8")
sheet = old.add_sheet("发票")
for column, text in enumerate(["发票代码", "发票号码", "购买方名称", "开票日期", "金额", "税额", "价税合计"]):
    sheet.write(0, column, text)
for row, (code, number, buyer, date, amount, tax) in enumerate(NOISY, 1):
    for column, value in enumerate([code, number, buyer, date, amount, tax, amount + tax]):
        sheet.write(row, column, value)
old.save(os.path.join(folder, "noisy_amounts.xls"))


def text_pdf(name="statement.pdf", identifier=None, lines=None):
    """lines: (name, closing, opening), the amounts as printed or numbers
    printed with two places."""
    from reportlab.lib.pagesizes import A4
    from reportlab.pdfbase import pdfmetrics
    from reportlab.pdfbase.ttfonts import TTFont
    from reportlab.pdfgen import canvas
    font_path = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
    if not os.path.exists(font_path):
        sys.exit("no CJK TrueType font (Debian fonts-wqy-microhei)")
    pdfmetrics.registerFont(TTFont("CJK", font_path, subfontIndex=0))
    page = canvas.Canvas(os.path.join(folder, name), pagesize=A4)
    page.setFont("CJK", 18)
    page.drawString(220, 780, "资 产 负 债 表")
    page.setFont("CJK", 10)
    page.drawString(60, 750, "编制单位：示例（北京）有限公司")
    if identifier:
        page.drawString(300, 750, "纳税人识别号：" + identifier)
    page.drawString(60, 720, "项目")
    page.drawString(300, 720, "期末余额")
    page.drawString(420, 720, "年初余额")
    y = 700
    for name, closing, opening in lines or (("货币资金", 1200.5, 800.0), ("应收账款", 300.0, 250.25)):
        page.drawString(60, y, name)
        page.drawString(300, y, closing if isinstance(closing, str) else "%.2f" % closing)
        page.drawString(420, y, opening if isinstance(opening, str) else "%.2f" % opening)
        y -= 20
    page.save()


text_pdf()
# Whole millions printed with their separators and places, a negative in
# brackets, one amount without separators: as statements print them.
text_pdf("statement_millions.pdf", lines=(("货币资金", "3,562,480.25", "2,800,000.00"),
                                          ("一年内到期的非流动负债", "12,000,000.00", "10,000,000.00"),
                                          ("长期借款", "100000000.00", "0.50"),
                                          ("递延收益", "(1,234.50)", "-")))
with open(os.path.join(folder, "broken.pdf"), "wb") as broken:
    broken.write(b"%PDF-1.4\nthis is not a document\n")

# A cell whose style index is not a number: the spreadsheet worker reads the
# workbook, the package's own metadata cannot be read.
book = openpyxl.Workbook()
book.active.append(["科目名称", 5])
book.save(os.path.join(folder, "bad_style.xlsx"))
rewrite_part("bad_style.xlsx", "xl/worksheets/sheet1.xml", lambda data: data.replace(b'<c r="B1"', b'<c r="B1" s="x"'))

# Package attributes that do not read, each in a file the worker reads: a
# format id that is no number, cells without their optional references, a
# merged range that names no cells.
book = openpyxl.Workbook()
book.active.append(["科目名称", 5, 7])
book.active["B1"].number_format = "0.00"
book.active["C1"].number_format = "0.000"   # a custom format of its own id, in numFmts and cellXfs
book.save(os.path.join(folder, "odd_format_id.xlsx"))
rewrite_part("odd_format_id.xlsx", "xl/styles.xml",
             lambda data: data.replace(b'numFmtId="2"', b'numFmtId="two"').replace(b'numFmtId="164"', b'numFmtId="x"'))
book.save(os.path.join(folder, "no_references.xlsx"))
rewrite_part("no_references.xlsx", "xl/worksheets/sheet1.xml",
             lambda data: data.replace(b' r="A1"', b"").replace(b' r="B1"', b""))
book = openpyxl.Workbook()
book.active.append(["科目名称", "期末余额", "年初余额"])
book.active.append(["货币资金", 1200.5, 800])
book.active.merge_cells("B1:C1")
book.save(os.path.join(folder, "odd_merge.xlsx"))
rewrite_part("odd_merge.xlsx", "xl/worksheets/sheet1.xml", lambda data: data.replace(b'ref="B1:C1"', b'ref="B1:C"'))
# Bytes after the workbook's relationships, which the worker reads past.
book = openpyxl.Workbook()
book.active.append(["科目名称", 5])
book.save(os.path.join(folder, "junk_relations.xlsx"))
rewrite_part("junk_relations.xlsx", "xl/_rels/workbook.xml.rels", lambda data: data + b"<junk>")
# A sheet whose part lies outside xl/: the worker reads it, the appendix
# takes no part from outside the workbook's folder.
book = openpyxl.Workbook()
book.active.append(["科目名称", 5])
book.save(os.path.join(folder, "outside_part.xlsx"))
with zipfile.ZipFile(os.path.join(folder, "outside_part.xlsx")) as source:
    parts = [(item.filename, source.read(item.filename)) for item in source.infolist()]
with zipfile.ZipFile(os.path.join(folder, "outside_part.xlsx"), "w", zipfile.ZIP_DEFLATED) as target:
    for name, data in parts:
        data = data.replace(b"/xl/worksheets/sheet1.xml", b"/sheet1.xml").replace(b'"worksheets/sheet1.xml"',
                                                                                  b'"../sheet1.xml"')
        target.writestr("sheet1.xml" if name == "xl/worksheets/sheet1.xml" else name, data)

book = openpyxl.Workbook()
sheet = book.active
sheet.append(["发票代码", "发票号码", "购买方名称", "金额"])
sheet.append(["011001", "00000001", "LONG-CELL", "10.00"])
book.save(os.path.join(folder, "long_cell.xlsx"))
# openpyxl cuts texts at Excel's 32767 characters: put the long one into the package itself.
rewrite_part("long_cell.xlsx", "xl/worksheets/sheet1.xml",
             lambda data: data.replace(b"LONG-CELL", ("长" * 40000).encode("utf-8")))

# Figures as accounting programs save them, each under the format a
# spreadsheet shows it with: a formula's summed residue under 0.00, tiny and
# 18-digit numbers under 0, a 15-digit number under 14 decimals.
import xlsxwriter  # noqa: E402

FIGURES = [  # (label, value, format or None for General, formula)
    ("余额差", 1.13686837721616e-13, "0.00", "=B20-B21"),
    ("尾差", 5e-05, "0", None),
    ("长编号", 1.10101199003078e+17, "0", None),
    ("负尾差", -0.004, "0.00", None),
    ("十五位", 123456789012345, "0.00000000000000", None),
    ("常规小数", 5e-05, None, None),
    ("常规尾差", 1.13686837721616e-13, None, None),
    ("金额", 1010, "#,##0.00", None),
    ("负数括号", -1234.5, "#,##0.00_);(#,##0.00)", None),
    ("税率", 0.13, "0%", None),
    ("会计零值", 0, '_ * #,##0.00_ ;_ * -#,##0.00_ ;_ * "-"??_ ;_ @_ ', None),
    ("科学计数", 12345.678, "0.00E+00", None),
    ("人民币", 1234.5, "[$¥-804]#,##0.00", None),
    ("负零取整", -0.4, "0", None),
]
book = xlsxwriter.Workbook(os.path.join(folder, "spreadsheet_figures.xlsx"))
sheet = book.add_worksheet("余额")
sheet.write_row(0, 0, ["项目", "期末余额"])
for row, (label, value, number_format, formula) in enumerate(FIGURES, 1):
    style = book.add_format({"num_format": number_format}) if number_format else None
    sheet.write_string(row, 0, label)
    if formula:
        sheet.write_formula(row, 1, formula, style, value)
    else:
        sheet.write_number(row, 1, value, style)
sheet.write_number(19, 1, 100.1)
sheet.write_number(20, 1, 100.1 - 1.13686837721616e-13)
book.close()


def numbered_invoices(name, rows):
    """An invoice list whose numbers are stored as numbers under formats."""
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "发票"
    sheet.append(["发票代码", "发票号码", "购买方名称", "开票日期", "金额", "税额", "价税合计"])
    for index in range(rows):
        sheet.append(["011001900111", 110101199003078000.0 + index * 1000, "购方%d" % index, "2025-03-01",
                      1010, 1.13686837721616e-13 if index == 0 else -0.004, 1010])
        for cell, number_format in zip(sheet[index + 2][1:], ("0", None, None, "#,##0.00", "0.00", "#,##0.00")):
            if number_format:
                cell.number_format = number_format
    book.save(os.path.join(folder, name))


numbered_invoices("numbered_invoices.xlsx", 3)

# Goods lines under their invoice's line, each invoice's sums below it on a
# line of its own, its 合计 spaced to align (合 计, 合  计) as registers do.
book = openpyxl.Workbook()
sheet = book.active
sheet.title = "进项发票"
sheet.append(["发票代码", "发票号码", "销方识别号", "销方名称", "购方名称", "开票日期", "货物或应税劳务名称", "税率",
              "金额", "税额", "价税合计"])
sheet.append(["3200241130", "00031500", "91330108MA2B1K7X1F", "浙江华通电子有限公司", "杭州青禾科技有限公司",
              "2025-01-04", "*钢材*冷轧钢板", "13%", 1000, 130, 1130])
sheet.append([None, None, None, None, None, None, "*钢材*圆钢", "13%", 500, 65, 565])
sheet.append(["合 计", None, None, None, None, None, None, None, 1500, 195, 1695])
sheet.append(["3200241130", "00031501", "91330108MA2B1K7X1F", "浙江华通电子有限公司", "杭州青禾科技有限公司",
              "2025-01-09", "*钢材*镀锌卷板", "13%", 800, 104, 904])
sheet.append([None, None, None, None, None, None, "合  计", None, 800, 104, 904])
book.save(os.path.join(folder, "spaced_sums.xlsx"))

# A large invoice list whose worksheet breaks off in the middle of its XML:
# the package opens, the rows cannot be read to the end.
invoice_book("damaged_invoices.xlsx", 200, 0, 0)
rewrite_part("damaged_invoices.xlsx", "xl/worksheets/sheet1.xml", lambda data: data[:len(data) // 2])

# The company's own files with its 统一社会信用代码: a statement that names it
# under its label, a note sheet that shows it bare, and a purchase list of
# 40 invoices on which the company stands as the buyer.
OWN_ID = "91110108MA01ABCD2X"
book = openpyxl.Workbook()
sheet = book.active
sheet.title = "资产负债表"
sheet.append(["资产负债表"])
sheet.append(["编制单位：示例（北京）有限公司", None, "纳税人识别号", OWN_ID])
sheet.append(["统一社会信用代码：" + OWN_ID])
sheet.append(["项目", "期末余额", "年初余额"])
sheet.append(["货币资金", 1200.5, 800])
book.save(os.path.join(folder, "own_statement.xlsx"))

book = openpyxl.Workbook()
sheet = book.active
sheet.title = "附注"
sheet.append(["单位代码", OWN_ID])
sheet.append(["开户银行", "示例银行北京分行"])
book.save(os.path.join(folder, "own_notes.xlsx"))

book = openpyxl.Workbook()
sheet = book.active
sheet.title = "发票明细"
sheet.append(["发票代码", "发票号码", "销方识别号", "销方名称", "购方识别号", "购买方名称", "开票日期", "金额", "税额",
              "价税合计"])
for index in range(40):
    sheet.append(["3300241130", "%08d" % (8800 + index), "91330108SELLER%04d" % index, "供应商%d" % index, OWN_ID,
                  "示例（北京）有限公司", "2025-01-05", "100.00", "13.00", "113.00"])
book.save(os.path.join(folder, "own_purchases.xlsx"))
text_pdf("own_statement.pdf", OWN_ID)

# The same files with a 20-character identifier (an individual's 18-digit
# number and two more, as older tax registrations read), and a list that
# names the company's own identifier beside a short name it does not hide.
LONG_ID = "11010519491231002X01"
book = openpyxl.Workbook()
sheet = book.active
sheet.title = "资产负债表"
sheet.append(["资产负债表"])
sheet.append(["编制单位：示例（北京）有限公司", None, "纳税人识别号：" + LONG_ID])
sheet.append(["项目", "期末余额", "年初余额"])
sheet.append(["货币资金", 1200.5, 800])
book.save(os.path.join(folder, "long_id_statement.xlsx"))


def party_list(name, identifier, buyer):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "发票明细"
    sheet.append(["发票代码", "发票号码", "销方识别号", "销方名称", "购方识别号", "购买方名称", "开票日期", "金额",
                  "税额", "价税合计"])
    for index in range(40):
        sheet.append(["3300241130", "%08d" % (8800 + index), "91330108SELLER%04d" % index, "供应商%d" % index,
                      identifier, buyer, "2025-01-05", "100.00", "13.00", "113.00"])
    book.save(os.path.join(folder, name))


party_list("long_id_purchases.xlsx", LONG_ID, "示例（北京）有限公司")
text_pdf("long_id_statement.pdf", LONG_ID)
party_list("short_name_purchases.xlsx", OWN_ID, "示例北京")

# A workbook of both lists whose sheets say their side: 取得发票 the
# purchases (its sellers are the counterparties), 开具发票 the sales.
book = openpyxl.Workbook()
both_parties_sheet(book.active, "取得发票")
both_parties_sheet(book.create_sheet(), "开具发票")
book.save(os.path.join(folder, "obtained_issued.xlsx"))

# A large invoice list of one odd cell a line, as no spreadsheet program
# writes them: an amount "NaN", one "1E+400", an issue date serial past the
# dates under a date format, and 9999-12-31 23:59:59.6 typed as a date-time.
book = openpyxl.Workbook()
sheet = book.active
sheet.title = "发票"
sheet.append(["发票代码", "发票号码", "购买方名称", "开票日期", "金额", "税额", "价税合计"])
for index in range(6):
    sheet.append(["011001900111", "%08d" % (index + 1), "购方%d" % index, "2025-03-01", 100 + index, 13, 113 + index])
sheet["E3"] = 9000001
sheet["E4"] = 9000002
sheet["D5"] = 9000003
sheet["D6"] = datetime.datetime(9999, 12, 31, 23, 59, 59, 600000)
for cell in ("D5", "D6"):
    sheet[cell].number_format = "yyyy-mm-dd hh:mm:ss"
book.save(os.path.join(folder, "odd_invoices.xlsx"))
rewrite_part("odd_invoices.xlsx", "xl/worksheets/sheet1.xml",
             lambda data: data.replace(b"<v>9000001</v>", b"<v>NaN</v>").replace(b"<v>9000002</v>", b"<v>1E+400</v>")
             .replace(b"<v>9000003</v>", b"<v>2958466</v>"))

# Numbers under the formats of financial workbooks, each cell's text as
# LibreOffice shows it recorded beside the workbook (format_sections.json):
# thousands and millions, empty sections, a section chosen by the value not
# its rounding, engineering exponents, General among literals.
SECTIONED = [  # (value, format)
    (1234567, "#,##0.0,,"),
    (2312000, "0.000,"),
    (1234567, '#,##0," K"'),
    (-1234567, "#,##0.0,,;(#,##0.0,,)"),
    (4195, ";;;"),
    (-5, "0.00;;"),
    (0, "0.00;;"),
    (5, "0.00;;"),
    (-5, "0;"),
    (0.001, '#,##0.00;-#,##0.00;"-"'),
    (-0.004, '#,##0.00;-#,##0.00;"-"'),
    (0, '#,##0;-#,##0;"-"'),
    (0, '#,##0.00;(#,##0.00);"-";@'),
    (12345, "##0.0E+0"),
    (0.00012345, "##0.0E+0"),
    (999999, "##0.0E+0"),
    (123456789, "##0.00E+00"),
    (12345, "000.0E+0"),
    (12345, "#0.0E+0"),
    (12345, "0.0E+0"),
    (1234.5, 'General"元"'),
    (-7, 'General" 件"'),
]
import subprocess  # noqa: E402
import csv  # noqa: E402
import tempfile  # noqa: E402
book = openpyxl.Workbook()
sheet = book.active
sheet.title = "格式"
sheet.append(["数值", "格式"])
for value, number_format in SECTIONED:
    sheet.append([value, number_format])
    sheet.cell(sheet.max_row, 1).number_format = number_format
# Built-in formats, written by their ids alone (from row 30): 5's currency
# symbol is the spreadsheet program's locale's, 38 and 39 are the same
# everywhere; then General as Chinese spreadsheet programs write it.
for row, (value, number_format) in enumerate(((1234.5, '"$"#,##0_);("$"#,##0)'), (-1234, "#,##0_);[Red](#,##0)"),
                                              (-1234.5, "#,##0.00_);(#,##0.00)"), (1234.5, 'G/通用格式"元"')), 30):
    sheet.cell(row, 1, value).number_format = number_format
book.save(os.path.join(folder, "format_sections.xlsx"))
with tempfile.TemporaryDirectory() as work:
    subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                    "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true", "--outdir", work,
                    os.path.join(folder, "format_sections.xlsx")],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(os.path.join(work, "format_sections.csv"), encoding="utf-8", newline="") as stream:
        shown = {"A%d" % number: row[0].strip() for number, row in enumerate(csv.reader(stream), 1) if number > 1}
with open(os.path.join(folder, "format_sections.json"), "w", encoding="utf-8") as stream:
    json.dump(shown, stream, ensure_ascii=False)
