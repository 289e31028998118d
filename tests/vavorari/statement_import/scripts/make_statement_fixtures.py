#!/usr/bin/env python3
"""Writes the statement fixtures of the import tests into one folder.
Usage: make_statement_fixtures.py <folder>

The figures are those of one small company for 2023 (yuan unless named):
balance sheet 2023-12-31, income statement for the year 2023.

  statements.xlsx   openpyxl: 资产负债表 (merged title, 编制日期 as a real date
                    cell), 利润表 (2023年度), 现金流量表 (ignored by the import)
  statements.xls    LibreOffice's copy of statements.xlsx
  wanyuan.xlsx      XlsxWriter: both statements in 万元; the income statement's
                    headings are merged cells one column left of their amounts
  balance.xlsx, income.xlsx   the two statements in separate files
  statements.pdf    ReportLab, CJK font: page 1 balance sheet, page 2 income statement
  split.pdf         the balance sheet with 期末/年初 printed over 余额 and 行 over 次
  quarters.pdf      a quarter comparison page only
  closure.xlsx      the 2019 general-enterprise form (上年年末余额) with amounts
                    written as text: ￥125,000.50, （300.00）, —
  closure-wanyuan.xlsx   XlsxWriter, 期末余额（万元） headers
  closure-qianyuan.xlsx  单位：千元
  closure-mixed.xlsx     单位：元 beside 期末余额（万元）
"""
import datetime
import os
import subprocess
import sys
import tempfile

import openpyxl
import xlsxwriter
from reportlab.lib.pagesizes import A4, landscape
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

COMPANY = "甲乙科技有限公司"

# (name, line, closing, opening) for each side; None amounts are blank cells.
ASSETS = [
    ("流动资产：", None, None, None),
    ("货币资金", 1, 125000.50, 98000),
    ("应收账款", 4, 36000, 28000),
    ("存货", 9, 41000, 39000),
    ("流动资产合计", 15, 202000.50, 165000),
    ("非流动资产：", None, None, None),
    ("固定资产", 20, 60000, 65000),
    ("无形资产", 27, 12000, 13000),
    ("非流动资产合计", 29, 72000, 78000),
]
LIABILITIES = [
    ("流动负债：", None, None, None),
    ("短期借款", 31, 50000, 60000),
    ("应付账款", 33, 22000, 18000),
    ("应付职工薪酬", 35, 8500, 7600),
    ("应交税费", 36, 3200, 2800),
    ("其他应付款", 38, 1200, 1000),
    ("流动负债合计", 41, 84900, 89400),
    ("非流动负债：", None, None, None),
    ("长期借款", 42, 30000, 30000),
    ("负债合计", 47, 114900, 119400),
    ("所有者权益（或股东权益）：", None, None, None),
    ("实收资本（或股本）", 48, 100000, 100000),
    ("资本公积", 49, 5000, 5000),
    ("盈余公积", 50, 6000, 4000),
    ("未分配利润", 51, 48100.50, 14600),
    ("所有者权益（或股东权益）合计", 52, 159100.50, 123600),
]
ASSET_TOTAL = ("资产总计", 30, 274000.50, 243000)
GRAND_TOTAL = ("负债和所有者权益（或股东权益）总计", 53, 274000.50, 243000)

INCOME = [
    ("一、营业收入", 1, 500000, 420000),
    ("减：营业成本", 2, 300000, 260000),
    ("税金及附加", 3, 3000, 2500),
    ("其中：城市维护建设税", 4, 1200, 1000),
    ("销售费用", 5, 40000, 35000),
    ("管理费用", 6, 60000, 52000),
    ("其中：业务招待费", 7, 5000, 4500),
    ("研发费用", 8, 20000, 15000),
    ("财务费用", 9, 2000, 1800),
    ("其中：利息费用", 10, 2500, 2200),
    ("利息收入", 11, 500, 400),
    ("加：投资收益", 12, 8000, 6000),
    ("二、营业利润", 13, 83000, 59700),
    ("加：营业外收入", 14, 1000, 800),
    ("减：营业外支出", 15, 500, 400),
    ("三、利润总额", 16, 83500, 60100),
    ("减：所得税费用", 17, 4175, 3005),
    ("四、净利润", 18, 79325, 57095),
]

BALANCE_HEADER = ["资产", "行次", "期末余额", "年初余额", "负债和所有者权益", "行次", "期末余额", "年初余额"]


def balance_rows():
    """The table body as rows of eight cells, both sides side by side."""
    left = ASSETS + [None] * (len(LIABILITIES) - len(ASSETS)) + [ASSET_TOTAL]
    right = LIABILITIES + [GRAND_TOTAL]
    rows = []
    for a, b in zip(left, right):
        cells = []
        for side in (a, b):
            if side is None:
                cells += [None, None, None, None]
            else:
                name, line, closing, opening = side
                cells += [name, line, closing, opening]
        rows.append(cells)
    return rows


def write_openpyxl(path):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "资产负债表"
    ws["A1"] = "资产负债表"
    ws.merge_cells("A1:H1")
    ws["H2"] = "会小企01表"
    ws["A2"] = "编制单位：" + COMPANY
    ws["A3"] = "编制日期："
    ws["B3"] = datetime.date(2023, 12, 31)
    ws["B3"].number_format = "yyyy年m月d日"
    ws["H3"] = "单位：元"
    ws.append(BALANCE_HEADER)
    for row in balance_rows():
        ws.append(row)
    income = wb.create_sheet("利润表")
    income["A1"] = "利润表"
    income.merge_cells("A1:D1")
    income.append(["编制单位：" + COMPANY, "2023年度", "", "单位：元"])
    income.append(["项目", "行次", "本期金额", "上期金额"])
    for row in INCOME:
        income.append(list(row))
    flows = wb.create_sheet("现金流量表")
    flows.append(["现金流量表"])
    for i in range(6):
        flows.append(["经营活动产生的现金流量净额", i, 1000 * i])
    wb.save(path)


def write_separate(folder):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "资产负债表"
    ws.append(["资产负债表"])
    ws.append(["编制单位：" + COMPANY, "", "2023年12月31日", "", "", "", "", "单位：元"])
    ws.append(BALANCE_HEADER)
    for row in balance_rows():
        ws.append(row)
    wb.save(os.path.join(folder, "balance.xlsx"))
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "利润表"
    ws.append(["利润表"])
    ws.append(["编制单位：" + COMPANY, "2023年1月1日至2023年12月31日", "", "单位：元"])
    ws.append(["项目", "行次", "本期金额", "上期金额"])
    for row in INCOME:
        ws.append(list(row))
    wb.save(os.path.join(folder, "income.xlsx"))


def write_wanyuan(path):
    """Both statements in 万元 (the yuan figures / 10000); the income headings
    are merged over two columns and stand one column left of their amounts."""
    wb = xlsxwriter.Workbook(path)
    bold = wb.add_format({"bold": True, "align": "center"})
    ws = wb.add_worksheet("资产负债表")
    ws.merge_range("A1:H1", "资产负债表", bold)
    ws.write("A2", "编制单位：" + COMPANY)
    ws.write("C2", "2023年12月31日")
    ws.write("H2", "单位：万元")
    ws.write_row(2, 0, BALANCE_HEADER)
    for r, row in enumerate(balance_rows(), start=3):
        for c, value in enumerate(row):
            if value is None:
                continue
            if c in (2, 3, 6, 7):
                ws.write_number(r, c, value / 10000)
            elif c in (1, 5):
                ws.write_string(r, c, str(value))
            else:
                ws.write_string(r, c, value)
    income = wb.add_worksheet("利润表")
    income.merge_range("A1:E1", "利润表", bold)
    income.write("A2", "编制单位：" + COMPANY)
    income.write("B2", "2023年度")
    income.write("E2", "单位：万元")
    income.write("A3", "项目")
    income.merge_range("B3:C3", "本期金额", bold)
    income.merge_range("D3:E3", "上期金额", bold)
    for r, (name, _line, current, previous) in enumerate(INCOME, start=3):
        income.write_string(r, 0, name)
        income.write_number(r, 2, current / 10000)
        income.write_number(r, 4, previous / 10000)
    wb.close()


def convert_to_xls(source, folder):
    with tempfile.TemporaryDirectory() as profile:
        subprocess.run(
            ["soffice", "-env:UserInstallation=file://" + profile, "--headless", "--norestore",
             "--convert-to", "xls", "--outdir", folder, source],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)


CLOSURE_HEADER = ["资产", "期末余额", "上年年末余额", "负债和所有者权益（或股东权益）", "期末余额", "上年年末余额"]
CLOSURE_ROWS = [
    ["流动资产：", None, None, "流动负债：", None, None],
    ["货币资金", "￥125,000.50", 98000, "短期借款", 50000, 60000],
    ["应收账款", 36000, 28000, "应付账款", 22000, 18000],
    ["其他应收款", "（300.00）", 0, "应付职工薪酬", 8500, 7600],
    ["存货", 41000, 39000, "应交税费", "-1,200.00", 2800],
    ["固定资产", 60000, 65000, "其他应付款", 1200, 1000],
    ["无形资产", "—", 13000, "长期借款", 30000, 30000],
    ["", None, None, "负债合计", 110500, 119400],
    ["", None, None, "实收资本（或股本）", 100000, 100000],
    ["", None, None, "资本公积", 5000, 5000],
    ["", None, None, "盈余公积", 6000, 4000],
    ["", None, None, "未分配利润", 40200.50, 14600],
    ["资产总计", 261700.50, 243000, "负债和所有者权益（或股东权益）总计", 261700.50, 243000],
]


def write_closure(folder):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "资产负债表"
    ws["A1"] = "资产负债表"
    ws.merge_cells("A1:F1")
    ws["F2"] = "会企01表"
    ws.append(["编制单位：" + COMPANY, "", "2023年12月31日", "", "", "单位：元"])
    ws.append(CLOSURE_HEADER)
    for row in CLOSURE_ROWS:
        ws.append(row)
    wb.save(os.path.join(folder, "closure.xlsx"))

    def xlsxwriter_sheet(name, unit, header_unit):
        wb = xlsxwriter.Workbook(os.path.join(folder, name))
        ws = wb.add_worksheet("资产负债表")
        ws.merge_range("A1:F1", "资产负债表")
        ws.write("F2", unit)
        header = list(CLOSURE_HEADER)
        header[1] = header[4] = "期末余额" + header_unit
        ws.write_row(2, 0, header)
        numbers = {"￥125,000.50": 125000.50, "（300.00）": -300, "-1,200.00": -1200, "—": 0}
        for r, row in enumerate(CLOSURE_ROWS, start=3):
            for col, value in enumerate(row):
                value = numbers.get(value, value)
                if isinstance(value, (int, float)):
                    ws.write_number(r, col, value / 10000 if "万元" in unit + header_unit else value)
                elif value:
                    ws.write_string(r, col, value)
        wb.close()

    xlsxwriter_sheet("closure-wanyuan.xlsx", "", "（万元）")
    xlsxwriter_sheet("closure-qianyuan.xlsx", "单位：千元", "")
    xlsxwriter_sheet("closure-mixed.xlsx", "单位：元", "（万元）")


def cjk_font():
    for path in ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                 "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"):
        if os.path.exists(path):
            pdfmetrics.registerFont(TTFont("CJK", path, subfontIndex=0))
            return "CJK"
    raise SystemExit("no CJK TrueType font found (install fonts-wqy-microhei)")


def amount_text(value):
    return "{:,.2f}".format(value)


# Landscape A4: the left half 30..380, the right half 420..800.
LEFT = {"name": 30, "line": 200, "closing": 290, "opening": 380}
RIGHT = {"name": 420, "line": 600, "closing": 700, "opening": 800}


def draw_balance_page(c, font, split_headers):
    c.setFont(font, 16)
    c.drawString(360, 560, "资产负债表")
    c.setFont(font, 9)
    c.drawString(30, 535, "编制单位：" + COMPANY)
    c.drawString(360, 535, "2023年12月31日")
    c.drawString(740, 535, "单位：元")
    y = 505
    for side, first in ((LEFT, "资产"), (RIGHT, "负债和所有者权益")):
        c.drawString(side["name"], y, first)
        if split_headers:
            c.drawCentredString(side["line"], y + 7, "行")
            c.drawCentredString(side["line"], y - 7, "次")
            for key, word in (("closing", "期末"), ("opening", "年初")):
                centre = side[key] - 18
                c.drawCentredString(centre, y + 7, word)
                c.drawCentredString(centre, y - 7, "余额")
        else:
            c.drawCentredString(side["line"], y, "行次")
            c.drawRightString(side["closing"], y, "期末余额")
            c.drawRightString(side["opening"], y, "年初余额")
    y -= 20
    for row in balance_rows():
        for side, cells in ((LEFT, row[:4]), (RIGHT, row[4:])):
            name, line, closing, opening = cells
            if name is None:
                continue
            c.drawString(side["name"], y, name)
            if line is not None:
                c.drawCentredString(side["line"], y, str(line))
            if closing is not None:
                c.drawRightString(side["closing"], y, amount_text(closing))
                c.drawRightString(side["opening"], y, amount_text(opening))
        y -= 16


def draw_income_page(c, font):
    c.setFont(font, 16)
    c.drawString(360, 560, "利润表")
    c.setFont(font, 9)
    c.drawString(30, 535, "编制单位：" + COMPANY)
    c.drawString(360, 535, "2023年度")
    c.drawString(740, 535, "单位：元")
    y = 505
    c.drawString(30, y, "项目")
    c.drawCentredString(300, y, "行次")
    c.drawRightString(460, y, "本期金额")
    c.drawRightString(600, y, "上期金额")
    y -= 20
    for name, line, current, previous in INCOME:
        c.drawString(30, y, name)
        c.drawCentredString(300, y, str(line))
        c.drawRightString(460, y, amount_text(current))
        c.drawRightString(600, y, amount_text(previous))
        y -= 16


def write_pdfs(folder):
    font = cjk_font()
    c = canvas.Canvas(os.path.join(folder, "statements.pdf"), pagesize=landscape(A4))
    draw_balance_page(c, font, False)
    c.showPage()
    draw_income_page(c, font)
    c.showPage()
    c.save()
    c = canvas.Canvas(os.path.join(folder, "split.pdf"), pagesize=landscape(A4))
    draw_balance_page(c, font, True)
    c.showPage()
    draw_income_page(c, font)
    c.showPage()
    c.save()
    c = canvas.Canvas(os.path.join(folder, "quarters.pdf"), pagesize=landscape(A4))
    draw_balance_page(c, font, False)
    c.showPage()
    c.setFont(font, 16)
    c.drawString(360, 560, "利润表")
    c.setFont(font, 9)
    c.drawString(30, 535, "编制单位：" + COMPANY)
    c.drawString(360, 535, "2023年度")
    y = 505
    heads = ["项目", "第一季度", "第二季度", "第三季度", "第四季度", "本年累计"]
    for i, head in enumerate(heads):
        c.drawString(30 + 130 * i, y, head)
    for name, _line, current, _previous in INCOME[:2]:
        y -= 16
        c.drawString(30, y, name)
        for i in range(4):
            c.drawRightString(230 + 130 * i, y, amount_text(current / 4))
        c.drawRightString(750, y, amount_text(current))
    c.showPage()
    c.save()


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write_openpyxl(os.path.join(folder, "statements.xlsx"))
    write_separate(folder)
    write_wanyuan(os.path.join(folder, "wanyuan.xlsx"))
    write_closure(folder)
    write_pdfs(folder)
    convert_to_xls(os.path.join(folder, "statements.xlsx"), folder)


if __name__ == "__main__":
    main()
