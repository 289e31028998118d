#!/usr/bin/env python3
"""Writes the source material of the batch import tests into one folder.
Usage: make_batch_fixtures.py <folder> [large] [bench] [exports]

Company A is 甲乙科技有限公司 (tax id 91110000MA01AAAA1X), company B
丙丁贸易有限公司 (91320000MA02BBBB2Y).

  balance-a.xlsx      资产负债表 of A, 2024年12月31日 (openpyxl)
  balance-a2.xlsx     a second balance sheet of A (another version)
  balance-q1.xlsx     A's balance sheet of 2024年1月1日至2024年3月31日
  balance-report-period.xlsx  A's balance sheet of 报告期：2024年12月31日
  profit-a.xls        利润表 of A (xlwt)
  combined.xlsx       资产负债表, 利润表 and 现金流量表 sheets of A
  balance-b.xlsx      资产负债表 of B
  statement.pdf       A's balance sheet as text, its title spaced out (ReportLab)
  statement-dated.pdf the same, the comparison column headed by its date under 上年年末余额
  scan.pdf            a page without any text
  purchase-a.xlsx     invoices bought by A (buyer A on every row)
  purchase-a-later.xlsx  an overlapping later export: rows 3 to 7
  purchase-a-changed.xlsx  purchase-a.xlsx with another amount on row 2
  purchase-a-unread.xlsx  purchase-a.xlsx with an amount in US dollars on
                      row 3 and its 20-digit numbers in number cells
  goods-a.xlsx        goods lines bought by A, 数量, 单价 and 税率 as numbers
                      (10, 100, 0.13)
  goods-a-taxcontrol.xlsx  the same lines as the tax-control software
                      exports them: 数量 and 单价 as texts with eight places
                      ("10.00000000"), one 数量 "10.00", 税率 "13%"
  goods-a-other-quantity.xlsx  goods-a-taxcontrol.xlsx with 数量 "10.50000000"
                      on its first line
  sales-a.xlsx        invoices sold by A (seller A on every row)
  sales-b.xlsx        invoices sold by B
  unresolved.xlsx     invoices between two other companies
  two-tables.xlsx     A's purchase and sales lists on two sheets
  two-tables.xls      the same as xls (xlwt), the seller of the purchases
                      named 戊己&材料<有限>公司, an error value #DIV/0! and a
                      boolean TRUE beside the first purchase
  years-comment.xlsx  A's balance sheets of 2023 and 2024 and a note, a comment
                      first in the sheet list
  years-angle.xlsx    the same, the 2023 sheet's name holding a raw ">"
  years-names.xlsx    the same with print areas of both years and a
                      workbook-wide name
  twins.xlsx          one purchase list on two sheets, identical records
  two-months.xlsx     A's purchases of March (from C) and of April (from B) on
                      two sheets
  few-fields.xlsx     an invoice table with three fields only (score 3)
  formula.xlsx        a formula without a saved result
  purchase-formula.xlsx  invoices bought by A beside a sheet whose formula
                      has no saved result
  plain.xlsx          a readable sheet with no statement or invoice
  register-a.xlsx     A's sales register as an accountant keeps it: a title,
                      a 编制单位 line with company, quarter and unit, a header
                      whose 购买方 block spans 名称 and 纳税人识别号 in the row
                      below, issue dates stored as serial numbers (values
                      pasted without their format), 20 lines of which two are
                      作废 (one of them the quarter's last invoice), a 合计 line
                      and a 制表人 line with its date in the 发票号码 column
  register-times.xlsx the same with times of day in the serials: 08:00:00 and
                      10:00:00 on the odd lines, the first line half a
                      second before midnight (its day is the next)
  register-typed.xlsx, register-typed.xls   the same serials typed as
                      date-times (the xls by xlwt, without merges)
  ~$lock.xlsx, notes.docx   skipped by name
  bundle.zip          purchase-a.xlsx and sales-a.xlsx in a folder
  dotdot.zip, link.zip, deep.zip, secret.zip   refused archives
  doubled-slash.zip, dot-step.zip, drive.zip, backslash-dotdot.zip
                      plain.xlsx under member names of those shapes
  many-entries.zip    a central directory of 1,000,000 headers (no member
                      data), its count in ZIP64 end records
  understated.zip     the same directory, its end record claiming 1 entry
  many-parts.xlsx     the same directory as a workbook
  statement-versions/  balance sheets as the review's reader judges them:
      full.xlsx        a complete one (groups, totals, two columns per side)
      numbered.xlsx    the same, every row numbered and the number also written
                       into its name cell (as a copy out of a PDF gives): the
                       groups and columns are found, no line reads as a name
      first-unreadable.xlsx  two of them, the first (2023) without its
                       流动负债 group, the second (2024) complete
      first-readable.xlsx    the same two the other way round
      claims-in-half.xlsx    full.xlsx with its claims side stopping at 负债合计
      income-without-net-profit.xlsx  stacked.xlsx without its 净利润 line
      continued.xlsx   full.xlsx over two sheets, the second untitled and
                       without a heading row (its lines from 非流动资产合计 on)
      npo.xlsx         a 民间非营利组织's balance sheet (会民非01表, 净资产)
      beside.xlsx      a one-sided balance sheet beside the income statement
                       on one sheet, each under its own title and heading row
      continued-bare.xlsx  full.xlsx over two sheets, the second titled
                       资产负债表（续） without the heading row
      companies-*.xlsx  full.xlsx one-sided, two companies' pairs of amount
                       columns side by side, each under its company's name,
                       编制单位 naming one: own-left (the other's columns
                       empty), own-right (the other's empty),
                       own-right-misread (its 短期借款 read 5,OOO.00, the
                       other's whole); one-misread: one company's name over
                       its own pair so misread
  large.xlsx          (with "large") 60,000 invoice rows of A, over the
                      spreadsheet worker's cell limit
  large-register.xlsx (with "large") register-times.xlsx's layout without
                      merges for 52,000 lines (53 作废), over the worker's
                      cell limit; its 合计 line stands in the 商品名称 column
  exports/            (with "exports") the invoice lists as the tax platform
                      and accountants' software export them, written by the
                      invoice import's fixture script (exports.json beside)
  bench/              (with "bench") 30 workbooks for the import benchmark:
                      ten statement workbooks and twenty 5,000-row invoice
                      lists of A, each with its own content
"""
import datetime
import os
import stat
import struct
import subprocess
import sys
import zipfile

import openpyxl
import xlwt
from reportlab.lib.pagesizes import A4
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

A = ("甲乙科技有限公司", "91110000MA01AAAA1X")
B = ("丙丁贸易有限公司", "91320000MA02BBBB2Y")
C = ("戊己材料有限公司", "91440000MA03CCCC3Z")
D = ("庚辛服务有限公司", "91510000MA04DDDD4W")
HEADER = ["发票代码", "发票号码", "数电发票号码", "销方识别号", "销方名称", "购方识别号", "购方名称",
          "开票日期", "金额", "税额", "价税合计"]
BALANCE = [("货币资金", 125000.5, 98000), ("应收账款", 36000, 28000), ("存货", 41000, 39000),
           ("资产总计", 202000.5, 165000), ("短期借款", 50000, 60000), ("负债合计", 84900, 89400)]
PROFIT = [("营业收入", 520000, 480000), ("营业成本", 310000, 290000), ("净利润", 61000, 52000)]


def statement_rows(title, company, date, items):
    rows = [[title], ["编制单位：" + company, date, "单位：元"], ["项目", "期末余额", "年初余额"]]
    rows += [[name, closing, opening] for name, closing, opening in items]
    return rows


def write_rows(sheet, rows, start=1):
    for r, values in enumerate(rows, start):
        for c, value in enumerate(values, 1):
            if value is not None:
                sheet.cell(row=r, column=c, value=value)


def xlsx(path, sheets):
    book = openpyxl.Workbook()
    book.remove(book.active)
    for name, rows in sheets:
        write_rows(book.create_sheet(name), rows)
    book.save(path)


def invoice_rows(seller, buyer, count, start=1, month=3):
    rows = [HEADER]
    for n in range(count):
        amount = 1000 + 10 * (n + start)
        rows.append(["", "%08d" % (n + start), "2412%016d" % (n + start), seller[1], seller[0], buyer[1], buyer[0],
                     "2024-%02d-%02d" % (month, n % 28 + 1), amount, round(amount * 0.13, 2),
                     round(amount * 1.13, 2)])
    return rows


GOODS_HEADER = HEADER + ["货物或应税劳务名称", "规格型号", "单位", "数量", "单价", "税率"]


def goods_rows(taxcontrol=False, first_quantity=None):
    """Goods lines bought by A: numbers as numbers, or as the tax-control
    software writes them (texts with eight places)."""
    rows = [GOODS_HEADER]
    goods = (("*钢材*冷轧钢板", "Q235", "吨", 10, 100), ("*钢材*镀锌卷板", "DX51", "吨", 3, 2150.5),
             ("*运输服务*货物运输", "", "次", 1, 884.955752212389))
    for n, (name, spec, unit, quantity, price) in enumerate(goods):
        amount = round(quantity * price, 2)
        tax = round(amount * 0.13, 2)
        row = ["", "%08d" % (1500 + n), "2412%016d" % (1500 + n), C[1], C[0], A[1], A[0], "2024-05-%02d" % (n + 6),
               amount, tax, round(amount + tax, 2), name, spec, unit, quantity, price, 0.13]
        if taxcontrol:
            row[-3:] = ["%.8f" % quantity if n != 1 else "%.2f" % quantity, "%.8f" % price, "13%"]
            if n == 0 and first_quantity is not None:
                row[-3] = first_quantity
        rows.append(row)
    return rows


def cjk_font():
    for path in ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",):
        if os.path.exists(path):
            pdfmetrics.registerFont(TTFont("CJK", path, subfontIndex=0))
            return "CJK"
    sys.exit("no CJK TrueType font (Debian fonts-wqy-microhei)")


def balance_page(path, font, title, headings):
    """A's balance sheet on one page: the title, the company and the date,
    headings [(x, y, text)] and the lines below them."""
    c = canvas.Canvas(path, pagesize=A4)
    c.setFont(font, 18)
    c.drawString(220, 780, title)
    c.setFont(font, 10)
    c.drawString(60, 750, "编制单位：" + A[0])
    c.drawString(330, 750, "2024年12月31日")
    for x, y, text in headings:
        c.drawString(x, y, text)
    y = min((y for _, y, _ in headings), default=738) - 18
    for name, closing, opening in BALANCE:
        c.drawString(60, y, name)
        c.drawString(300, y, "%.2f" % closing)
        c.drawString(420, y, "%.2f" % opening)
        y -= 20
    c.save()


def write_pdfs(folder):
    font = cjk_font()
    balance_page(os.path.join(folder, "statement.pdf"), font, "资 产 负 债 表", [])
    # The same balance sheet headed as audited and exported statements head
    # it: the comparison column dated by the year before's end, under it.
    balance_page(os.path.join(folder, "statement-dated.pdf"), font, "资产负债表",
                 [(60, 730, "资产"), (290, 730, "期末余额"), (400, 730, "上年年末余额"), (400, 718, "(2023年12月31日)")])
    c = canvas.Canvas(os.path.join(folder, "scan.pdf"), pagesize=A4)
    c.rect(100, 100, 300, 400, fill=1)
    c.save()


def write_zips(folder):
    with zipfile.ZipFile(os.path.join(folder, "bundle.zip"), "w", zipfile.ZIP_DEFLATED) as archive:
        archive.write(os.path.join(folder, "purchase-a.xlsx"), "资料/purchase-a.xlsx")
        archive.write(os.path.join(folder, "sales-a.xlsx"), "资料/sales-a.xlsx")
        archive.writestr("资料/readme.txt", "notes")
    with zipfile.ZipFile(os.path.join(folder, "dotdot.zip"), "w") as archive:
        # ZipInfo keeps the name as given (write() would normalise it).
        with open(os.path.join(folder, "plain.xlsx"), "rb") as stream:
            archive.writestr(zipfile.ZipInfo("资料/../plain.xlsx"), stream.read())
    with zipfile.ZipFile(os.path.join(folder, "link.zip"), "w") as archive:
        member = zipfile.ZipInfo("link.xlsx")
        member.external_attr = (stat.S_IFLNK | 0o777) << 16
        archive.writestr(member, "plain.xlsx")
    with zipfile.ZipFile(os.path.join(folder, "deep.zip"), "w") as archive:
        archive.write(os.path.join(folder, "plain.xlsx"), "/".join("d%d" % n for n in range(9)) + "/plain.xlsx")
    # Member names as archivers write them: a doubled separator is only an
    # empty step, a "." step or a drive colon is refused.
    for name, member in (("doubled-slash.zip", "资料//plain.xlsx"), ("dot-step.zip", "资料/./plain.xlsx"),
                         ("drive.zip", "C:/plain.xlsx"), ("backslash-dotdot.zip", "资料\\..\\plain.xlsx")):
        with zipfile.ZipFile(os.path.join(folder, name), "w") as archive:
            with open(os.path.join(folder, "plain.xlsx"), "rb") as stream:
                archive.writestr(zipfile.ZipInfo(member), stream.read())
    # A real password archive, written by Info-ZIP.
    secret = os.path.join(folder, "secret.zip")
    made = subprocess.run(["zip", "-q", "-j", "-P", "secret", secret, os.path.join(folder, "plain.xlsx")],
                          capture_output=True)
    if made.returncode != 0:
        sys.exit("zip failed: " + made.stderr.decode(errors="replace"))


def write_many_entries(folder, count=1000000):
    """Headers only: zipfile reads the whole central directory when an
    archive is opened, so no member needs any data to be costly."""
    names = (b"%07d.xml" % n for n in range(count))
    directory = b"".join(struct.pack("<4s6H3L5H2L", b"PK\x01\x02", 20, 20, 0, 0, 0, 0, 0, 0, 0, len(name),
                                     0, 0, 0, 0, 0, 0) + name for name in names)
    zip64 = struct.pack("<4sQ2H2L4Q", b"PK\x06\x06", 44, 45, 45, 0, 0, count, count, len(directory), 0)
    locator = struct.pack("<4sLQL", b"PK\x06\x07", 0, len(directory), 1)
    for name, records in (("many-entries.zip", zip64 + locator + struct.pack(
                              "<4s4H2LH", b"PK\x05\x06", 0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0)),
                          ("understated.zip", struct.pack("<4s4H2LH", b"PK\x05\x06", 0, 0, 1, 1, len(directory), 0, 0)),
                          ("many-parts.xlsx", zip64 + locator + struct.pack(
                              "<4s4H2LH", b"PK\x05\x06", 0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0))):
        with open(os.path.join(folder, name), "wb") as stream:
            stream.write(directory)
            stream.write(records)


# Print areas of the 2023 and the 2024 sheet and a workbook-wide name.
NAMES = ("<definedNames>"
         "<definedName name=\"_xlnm.Print_Area\" localSheetId=\"0\">'2023资产负债表'!$A$1:$B$8</definedName>"
         "<definedName name=\"_xlnm.Print_Area\" localSheetId=\"1\">'2024资产负债表'!$A$1:$B$9</definedName>"
         "<definedName name=\"全表\">'说明'!$A$1</definedName></definedNames>").encode("utf-8")


def write_years(folder):
    later = [(name, closing * 2, closing) for name, closing, _ in BALANCE]
    for name, first, edit in (
            ("years-comment.xlsx", "2023资产负债表",
             lambda data: data.replace(b"<sheets>", b'<sheets><!-- <sheet name="old" sheetId="9" r:id="rId9"/> -->')),
            ("years-angle.xlsx", "2023>资产负债表", lambda data: data.replace(b"&gt;", b">")),
            ("years-names.xlsx", "2023资产负债表", lambda data: data.replace(b"<definedNames/>", NAMES))):
        path = os.path.join(folder, name)
        xlsx(path, [(first, statement_rows("资产负债表", A[0], "2023年12月31日", BALANCE)),
                    ("2024资产负债表", statement_rows("资产负债表", A[0], "2024年12月31日", later)),
                    ("说明", [["备忘"]])])
        # Legal XML that openpyxl does not write itself.
        with zipfile.ZipFile(path) as package:
            parts = [(member, package.read(member)) for member in package.infolist()]
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
            for member, data in parts:
                package.writestr(member, edit(data) if member.filename == "xl/workbook.xml" else data)


VERSION_LINES = [
    ("流动资产：", None, None, None, "流动负债：", None, None, None),
    ("货币资金", 1, 12000, 9000, "短期借款", 31, 5000, 6000),
    ("存货", 9, 4000, 3000, "应付账款", 33, 2000, 1000),
    ("流动资产合计", 15, 16000, 12000, "流动负债合计", 41, 7000, 7000),
    ("非流动资产：", None, None, None, "负债合计", 47, 7000, 7000),
    ("固定资产", 20, 6000, 5000, "所有者权益：", None, None, None),
    ("非流动资产合计", 29, 6000, 5000, "实收资本", 48, 10000, 10000),
    (None, None, None, None, "未分配利润", 51, 5000, 0),
    (None, None, None, None, "所有者权益合计", 52, 15000, 10000),
    ("资产总计", 30, 22000, 17000, "负债和所有者权益总计", 53, 22000, 17000)]


def version_rows(date, lines):
    return [["资产负债表"], ["编制单位：" + A[0], None, date, None, None, None, None, "单位：元"],
            ["资产", "行次", "期末余额", "年初余额", "负债和所有者权益", "行次", "期末余额", "年初余额"]] + \
        [list(line) for line in lines]


def write_statement_versions(folder):
    os.makedirs(folder, exist_ok=True)
    xlsx(os.path.join(folder, "full.xlsx"), [("资产负债表", version_rows("2024年12月31日", VERSION_LINES))])
    # Every row numbered, the group rows too, the number in the name's cell.
    numbered = []
    for row, line in enumerate(VERSION_LINES, 1):
        cells = list(line)
        for name, number in ((0, row), (4, row + 30)):
            if cells[name] is not None:
                cells[name] = "%s %d" % (cells[name], number)
                cells[name + 1] = number
        numbered.append(cells)
    xlsx(os.path.join(folder, "numbered.xlsx"), [("资产负债表", version_rows("2024年12月31日", numbered))])
    without = [line[:4] + (None,) + line[5:] if line[4] == "流动负债：" else line for line in VERSION_LINES]
    first = ("2023资产负债表", version_rows("2023年12月31日", without))
    second = ("2024资产负债表", version_rows("2024年12月31日", VERSION_LINES))
    xlsx(os.path.join(folder, "first-unreadable.xlsx"), [first, second])
    first = ("2023资产负债表", version_rows("2023年12月31日", VERSION_LINES))
    second = ("2024资产负债表", version_rows("2024年12月31日", without))
    xlsx(os.path.join(folder, "first-readable.xlsx"), [first, second])
    # The income statement under the balance sheet on one sheet; in the
    # second file its lines have no amount.
    balance = version_rows("2024年12月31日", VERSION_LINES) + [[]]
    income = statement_rows("利润表", A[0], "2024年度", PROFIT)
    income[2] = ["项目", "本期金额", "上期金额"]
    xlsx(os.path.join(folder, "stacked.xlsx"), [("财务报表", balance + income)])
    xlsx(os.path.join(folder, "stacked-no-income.xlsx"),
         [("财务报表", balance + [row if index < 3 else [row[0], "-", "-"] for index, row in enumerate(income)])])
    # Read in half: the claims side stops at 负债合计; the income statement
    # under the balance sheet stops before 净利润.
    cut = [line if line[4] not in ("所有者权益：", "实收资本", "未分配利润", "所有者权益合计", "负债和所有者权益总计")
           else line[:4] + (None,) * 4 for line in VERSION_LINES]
    xlsx(os.path.join(folder, "claims-in-half.xlsx"), [("资产负债表", version_rows("2024年12月31日", cut))])
    xlsx(os.path.join(folder, "income-without-net-profit.xlsx"), [("财务报表", balance + income[:-1])])
    # A balance sheet going on onto an untitled second sheet.
    cut = 6
    xlsx(os.path.join(folder, "continued.xlsx"), [("资产负债表", version_rows("2024年12月31日", VERSION_LINES[:cut])),
                                                  ("Sheet2", [list(line) for line in VERSION_LINES[cut:]])])
    npo = [("流动资产：", None, None, None, "流动负债：", None, None, None),
           ("货币资金", 1, 9000, 12000, "应付款项", 31, 1000, 2000),
           ("流动资产合计", 15, 9000, 12000, "流动负债合计", 41, 1000, 2000),
           (None, None, None, None, "负债合计", 47, 1000, 2000),
           (None, None, None, None, "净资产：", None, None, None),
           (None, None, None, None, "非限定性净资产", 48, 6000, 8000),
           (None, None, None, None, "限定性净资产", 49, 2000, 2000),
           (None, None, None, None, "净资产合计", 50, 8000, 10000),
           ("资产总计", 30, 9000, 12000, "负债和净资产总计", 53, 9000, 12000)]
    rows = [["资产负债表", None, None, None, None, None, None, "会民非01表"],
            ["编制单位：" + A[0] + "基金会", None, "2024年12月31日", None, None, None, None, "单位：元"],
            ["资产", "行次", "年初数", "期末数", "负债和净资产", "行次", "年初数", "期末数"]] + [list(line) for line in npo]
    xlsx(os.path.join(folder, "npo.xlsx"), [("资产负债表", rows)])
    # The balance sheet, one-sided, beside the income statement.
    sides = [line[:4] for line in VERSION_LINES if line[0]] + [line[4:] for line in VERSION_LINES if line[4]]
    one_sided = statement_rows("资产负债表", A[0], "2024年12月31日", [(name, closing, opening)
                                                                   for name, _, closing, opening in sides])
    beside = [row + [None] * (4 - len(row)) + income_row for row, income_row in
              zip(one_sided, income + [[]] * (len(one_sided) - len(income)))]
    xlsx(os.path.join(folder, "beside.xlsx"), [("财务报表", beside)])
    # A balance sheet going on onto a sheet titled 资产负债表（续）.
    xlsx(os.path.join(folder, "continued-bare.xlsx"),
         [("资产负债表", version_rows("2024年12月31日", VERSION_LINES[:cut])),
          ("资产负债表（续）", [["资产负债表（续）"]] + [list(line) for line in VERSION_LINES[cut:]])])
    write_companies(folder)


# Two companies' balance sheets side by side, each company's name over its
# own pair of amount columns; lines maps a company's column to its lines.
def companies_sheet(issuer, companies):
    rows = [["资产负债表"], ["编制单位：" + issuer, None, "2024年12月31日", None, "单位：元"],
            ["项目"] + sum(([name, None] for name, _ in companies), []),
            [None] + ["期末余额", "年初余额"] * len(companies)]
    for index in range(len(companies[0][1])):
        row = [companies[0][1][index][0]]
        for _, lines in companies:
            row += list(lines[index][1:])
        rows.append(row)
    return [("资产负债表", rows)]


def write_companies(folder):
    whole = [(line[0], line[2], line[3]) for line in VERSION_LINES if line[0]] + \
        [(line[4], line[6], line[7]) for line in VERSION_LINES if line[4]]
    # One amount no reader can take (an O for a 0), in its company's columns alone.
    cut = [(name, "5,OOO.00", opening) if name == "短期借款" else (name, closing, opening)
           for name, closing, opening in whole]
    empty = [(name, None, None) for name, _, _ in whole]
    other = C[0]
    xlsx(os.path.join(folder, "companies-own-left.xlsx"), companies_sheet(A[0], [(A[0], whole), (other, empty)]))
    xlsx(os.path.join(folder, "companies-own-right.xlsx"), companies_sheet(other, [(A[0], empty), (other, whole)]))
    xlsx(os.path.join(folder, "companies-own-right-misread.xlsx"),
         companies_sheet(other, [(A[0], whole), (other, cut)]))
    xlsx(os.path.join(folder, "companies-one-misread.xlsx"), companies_sheet(A[0], [(A[0], cut)]))


def write_large(folder, count=60000):
    book = openpyxl.Workbook(write_only=True)
    sheet = book.create_sheet("发票明细")
    for values in invoice_rows(C, A, count):
        sheet.append(values)
    book.save(os.path.join(folder, "large.xlsx"))


def register_lines(count, timed=False):
    """A's sales to B and D: (number, serial day, buyer, product, amount,
    status); every thousandth line from the sixth and the last (the
    quarter's last day) voided. Timed, the odd lines' serials carry a time
    of day (08:00:00 and 10:00:00, whose fractions are not exact in
    binary) and the first line's is half a second before its day, which
    rounds to that day's midnight."""
    lines = []
    for n in range(count):
        day = datetime.date(2024, 3, 31) if n == count - 1 else \
            datetime.date(2024, 1, 2) + datetime.timedelta(days=n * 4 % 88)
        buyer = (B, D)[n % 2]
        status = "作废" if n % 1000 == 5 or n == count - 1 else "正常"
        serial = (day - datetime.date(1899, 12, 30)).days
        if timed and n == 0:
            serial -= 0.5 / 86400
        elif timed and n % 2:
            serial += (8 if n % 4 == 1 else 10) / 24
        lines.append(("%08d" % (7300 + n), serial, buyer, ("技术服务费", "软件维护")[n % 2],
                      2000 + 15 * (n % 400), status))
    return lines


REGISTER_HEADER = ["发票号码", "开票日期", "购买方", None, "商品名称", "金额", "税率", "税额", "价税合计", "发票状态", "备注"]


def register_rows(count, total_column, timed=False):
    rows = [["销项发票登记簿"], ["编制单位：" + A[0] + "\u3000\u30002024年第一季度\u3000\u3000单位：元"],
            REGISTER_HEADER, [None, None, "名称", "纳税人识别号"]]
    amounts = [0, 0, 0]
    for number, serial, buyer, product, amount, status in register_lines(count, timed):
        tax = round(amount * 0.06, 2)
        rows.append([number, serial, buyer[0], buyer[1], product, amount, "6%", tax, round(amount + tax, 2), status])
        amounts = [amounts[0] + amount, amounts[1] + tax, amounts[2] + amount + tax]
    total = [None] * 9
    total[total_column] = "合计"
    total[5], total[7], total[8] = amounts[0], round(amounts[1], 2), round(amounts[2], 2)
    rows += [total, ["制表人：王芳\u3000\u3000日期：2024年4月3日"]]
    return rows


def write_register(folder, name="register-a.xlsx", timed=False, typed=False):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "销项登记"
    write_rows(sheet, register_rows(20, 0, timed))
    if typed:
        for row in range(5, 25):
            sheet.cell(row=row, column=2).number_format = "yyyy-mm-dd hh:mm:ss"
    sheet.merge_cells("A1:K1")
    sheet.merge_cells("C3:D3")
    for column in "ABEFGHIJK":
        sheet.merge_cells("%s3:%s4" % (column, column))
    book.save(os.path.join(folder, name))


def write_typed_register_xls(folder):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("销项登记")
    typed = xlwt.easyxf(num_format_str="yyyy-mm-dd hh:mm:ss")
    for r, values in enumerate(register_rows(20, 0, timed=True)):
        for c, value in enumerate(values):
            if value is None:
                continue
            if c == 1 and 4 <= r < 24:
                sheet.write(r, c, value, typed)
            else:
                sheet.write(r, c, value)
    book.save(os.path.join(folder, "register-typed.xls"))


def write_large_register(folder):
    book = openpyxl.Workbook(write_only=True)
    sheet = book.create_sheet("销项登记")
    for values in register_rows(52000, 4, timed=True):
        sheet.append(values)
    book.save(os.path.join(folder, "large-register.xlsx"))


def write_exports(folder):
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "invoices", "import",
                                    "scripts"))
    import invoice_exports
    os.makedirs(folder, exist_ok=True)
    invoice_exports.write_exports(folder)


def write_bench(folder):
    os.makedirs(folder, exist_ok=True)
    for n in range(10):
        items = [(name, closing + n, opening) for name, closing, opening in BALANCE]
        xlsx(os.path.join(folder, "statement-%02d.xlsx" % n),
             [("资产负债表", statement_rows("资产负债表", A[0], "2024年12月31日", items)),
              ("利润表", statement_rows("利润表", A[0], "2024年12月31日", PROFIT))])
    for n in range(20):
        book = openpyxl.Workbook(write_only=True)
        sheet = book.create_sheet("发票明细")
        rows = invoice_rows(C, A, 5000, start=n * 5000 + 1) if n % 2 == 0 else \
            invoice_rows(A, D, 5000, start=n * 5000 + 1)
        for values in rows:
            sheet.append(values)
        book.save(os.path.join(folder, "invoices-%02d.xlsx" % n))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    xlsx(os.path.join(folder, "balance-a.xlsx"),
         [("资产负债表", statement_rows("资产负债表", A[0], "2024年12月31日", BALANCE))])
    xlsx(os.path.join(folder, "balance-a2.xlsx"),
         [("Sheet1", statement_rows("资产负债表", A[0], "2024年12月31日", BALANCE[:4]))])
    xlsx(os.path.join(folder, "balance-q1.xlsx"),
         [("资产负债表", statement_rows("资产负债表", A[0], "2024年1月1日至2024年3月31日", BALANCE))])
    xlsx(os.path.join(folder, "balance-report-period.xlsx"),
         [("资产负债表", statement_rows("资产负债表", A[0], "报告期：2024年12月31日", BALANCE))])
    xlsx(os.path.join(folder, "balance-b.xlsx"),
         [("资产负债表", statement_rows("资产负债表", B[0], "2024年12月31日", BALANCE))])
    xlsx(os.path.join(folder, "combined.xlsx"),
         [("资产负债表", statement_rows("资产负债表", A[0], "2024年12月31日", BALANCE)),
          ("利润表", statement_rows("利润表", A[0], "2024年12月31日", PROFIT)),
          ("现金流量表", statement_rows("现金流量表", A[0], "2024年12月31日", PROFIT))])
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Sheet1")
    for r, values in enumerate(statement_rows("利润表", A[0], "2024年12月31日", PROFIT)):
        for c, value in enumerate(values):
            sheet.write(r, c, value)
    book.save(os.path.join(folder, "profit-a.xls"))
    xlsx(os.path.join(folder, "purchase-a.xlsx"), [("发票明细", invoice_rows(C, A, 5))])
    book = xlwt.Workbook(encoding="utf-8")
    for name, rows in (("进项", invoice_rows(("戊己&材料<有限>公司", C[1]), A, 3, start=700)),
                       ("销项", invoice_rows(A, D, 2, start=800))):
        sheet = book.add_sheet(name)
        for r, values in enumerate(rows):
            for c, value in enumerate(values):
                sheet.write(r, c, value)
        if name == "进项":
            sheet.row(1).set_cell_error(len(HEADER), 0x07)   # #DIV/0!
            sheet.write(1, len(HEADER) + 1, True)
    book.save(os.path.join(folder, "two-tables.xls"))
    seven = invoice_rows(C, A, 7)
    xlsx(os.path.join(folder, "purchase-a-later.xlsx"), [("发票明细", [seven[0]] + seven[3:])])
    changed = invoice_rows(C, A, 5)
    changed[2][8] += 1
    xlsx(os.path.join(folder, "purchase-a-changed.xlsx"), [("发票明细", changed)])
    unread = invoice_rows(C, A, 5)
    unread[2][8] = "USD %.2f" % unread[2][8]
    for row in unread[1:]:
        row[2] = float("%.14e" % int(row[2]))   # a number cell keeps 15 digits
    xlsx(os.path.join(folder, "purchase-a-unread.xlsx"), [("发票明细", unread)])
    xlsx(os.path.join(folder, "goods-a.xlsx"), [("发票明细", goods_rows())])
    xlsx(os.path.join(folder, "goods-a-taxcontrol.xlsx"), [("发票明细", goods_rows(True))])
    xlsx(os.path.join(folder, "goods-a-other-quantity.xlsx"), [("发票明细", goods_rows(True, "10.50000000"))])
    xlsx(os.path.join(folder, "sales-a.xlsx"), [("发票明细", invoice_rows(A, D, 4, start=100, month=6))])
    xlsx(os.path.join(folder, "sales-b.xlsx"), [("发票明细", invoice_rows(B, D, 3, start=200))])
    xlsx(os.path.join(folder, "unresolved.xlsx"), [("发票明细", invoice_rows(C, D, 3, start=300))])
    xlsx(os.path.join(folder, "two-tables.xlsx"),
         [("进项", invoice_rows(C, A, 3, start=400)), ("销项", invoice_rows(A, D, 2, start=500))])
    xlsx(os.path.join(folder, "two-months.xlsx"),
         [("三月", invoice_rows(C, A, 3, start=650)), ("四月", invoice_rows(B, A, 2, start=660, month=4))])
    xlsx(os.path.join(folder, "twins.xlsx"),
         [("发票", invoice_rows(C, A, 3, start=600)), ("发票副本", invoice_rows(C, A, 3, start=600))])
    xlsx(os.path.join(folder, "few-fields.xlsx"),
         [("发票", [["发票号码", "开票日期", "金额"], ["00000001", "2024-01-02", 100]])])
    book = openpyxl.Workbook()
    book.active.title = "计算"
    book.active["A1"] = "合计"
    book.active["B1"] = "=1+2"
    book.save(os.path.join(folder, "formula.xlsx"))
    xlsx(os.path.join(folder, "purchase-formula.xlsx"),
         [("发票明细", invoice_rows(C, A, 4, start=900)), ("计算", [["合计", "=1+2"]])])
    xlsx(os.path.join(folder, "plain.xlsx"), [("说明", [["备忘"], ["本表仅作说明"]])])
    xlsx(os.path.join(folder, "~$lock.xlsx"), [("x", [["x"]])])
    with open(os.path.join(folder, "notes.docx"), "wb") as stream:
        stream.write(b"not a workbook")
    write_pdfs(folder)
    write_zips(folder)
    write_many_entries(folder)
    write_years(folder)
    write_register(folder)
    write_register(folder, "register-times.xlsx", timed=True)
    write_register(folder, "register-typed.xlsx", timed=True, typed=True)
    write_typed_register_xls(folder)
    write_statement_versions(os.path.join(folder, "statement-versions"))
    if "large" in sys.argv[2:]:
        write_large(folder)
        write_large_register(folder)
    if "exports" in sys.argv[2:]:
        write_exports(os.path.join(folder, "exports"))
    if "bench" in sys.argv[2:]:
        write_bench(os.path.join(folder, "bench"))


if __name__ == "__main__":
    main()
