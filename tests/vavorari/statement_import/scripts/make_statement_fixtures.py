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

Ordinary exports of 杭州青禾科技有限公司 for 2025, as accounting software
writes them: a merged title row, the company, the date and the unit in one
cell of row 2, a blank row before the table, a signature row after it, and
stored figures with float noise (货币资金 75845.51 stored one step below).
  qinghe-annual.xlsx  XlsxWriter: 2025年12月31日 and 2025年度 set off by
                      ideographic spaces, 单位：元; every 合计 a formula with
                      its saved value; the 行次 column left empty
  qinghe-annual.xls   LibreOffice's copy of qinghe-annual.xlsx
  qinghe-wanyuan.xlsx openpyxl: 金额单位：万元, two-row headers (金额 merged
                      over 期末余额/年初余额 and 本期金额/上期金额), the
                      income statement of 2025年1-12月
  qinghe-months.xls   xlwt: single spaces, the income statement of
                      2025年1月-12月
  qinghe-balance.xlsx, qinghe-income.xlsx   the two statements apart, the
                      income statement of 2025年1月至12月
  qinghe-cutoff.xlsx  openpyxl: the period under its own label in the
                      company cell, 截止日期：2025年12月31日 and
                      会计期间：2025年度
"""
import datetime
import math
import os
import subprocess
import sys
import tempfile

import openpyxl
import xlsxwriter
import xlwt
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


# ---------------------------------------------------------------- ordinary exports

QINGHE = "杭州青禾科技有限公司"
WIDE = "\u3000" * 4   # the ideographic spaces exporters pad the company line with

# ("head", name) a group line without amounts; ("line", name, closing, opening);
# ("total", name, terms) a 合计 line, terms the names it adds ("-" subtracts).
QINGHE_ASSETS = [
    ("head", "流动资产："),
    ("line", "货币资金", math.nextafter(75845.51, 0), 68230.40),
    ("line", "应收账款", 368200.00, 331000.00),
    ("line", "预付款项", 25600.00, 18000.00),
    ("line", "其他应收款", 12300.00, 9800.00),
    ("line", "存货", 456789.10, 402500.00),
    ("total", "流动资产合计", ["货币资金", "应收账款", "预付款项", "其他应收款", "存货"]),
    ("head", "非流动资产："),
    ("line", "固定资产", 820000.00, 880000.00),
    ("line", "无形资产", 150000.00, 165000.00),
    ("total", "非流动资产合计", ["固定资产", "无形资产"]),
]
QINGHE_ASSET_TOTAL = ("total", "资产总计", ["流动资产合计", "非流动资产合计"])
QINGHE_LIABILITIES = [
    ("head", "流动负债："),
    ("line", "短期借款", 300000.00, 250000.00),
    ("line", "应付账款", 286540.20, 240100.00),
    ("line", "应付职工薪酬", 96500.00, 88200.00),
    ("line", "应交税费", math.nextafter(45320.18, math.inf), 39800.55),
    ("line", "其他应付款", 18000.00, 21000.00),
    ("total", "流动负债合计", ["短期借款", "应付账款", "应付职工薪酬", "应交税费", "其他应付款"]),
    ("head", "非流动负债："),
    ("line", "长期借款", 500000.00, 600000.00),
    ("total", "非流动负债合计", ["长期借款"]),
    ("total", "负债合计", ["流动负债合计", "非流动负债合计"]),
    ("head", "所有者权益（或股东权益）："),
    ("line", "实收资本（或股本）", 500000.00, 500000.00),
    ("line", "资本公积", 50000.00, 50000.00),
    ("line", "盈余公积", 20000.00, 15000.00),
    ("line", "未分配利润", 92374.23, 70429.85),
    ("total", "所有者权益（或股东权益）合计", ["实收资本（或股本）", "资本公积", "盈余公积", "未分配利润"]),
]
QINGHE_GRAND_TOTAL = ("total", "负债和所有者权益（或股东权益）总计", ["负债合计", "所有者权益（或股东权益）合计"])
QINGHE_INCOME = [
    ("line", "一、营业收入", 2386450.00, 2105300.00),
    ("line", "减：营业成本", math.nextafter(1596210.45, math.inf), 1420800.00),
    ("line", "税金及附加", 12560.30, 10980.00),
    ("line", "销售费用", 186400.00, 165200.00),
    ("line", "管理费用", 254300.00, 238100.00),
    ("line", "研发费用", 88000.00, 70000.00),
    ("line", "财务费用", 15230.50, 17800.00),
    ("line", "其中：利息费用", 16000.00, 18500.00),
    ("line", "利息收入", 1120.00, 980.00),
    ("line", "加：其他收益", 3000.00, 0.0),
    ("line", "投资收益（损失以“－”号填列）", 0.0, 0.0),
    ("total", "二、营业利润（亏损以“－”号填列）",
     ["一、营业收入", "-减：营业成本", "-税金及附加", "-销售费用", "-管理费用", "-研发费用", "-财务费用",
      "加：其他收益", "投资收益（损失以“－”号填列）"]),
    ("line", "加：营业外收入", 5000.00, 2000.00),
    ("line", "减：营业外支出", 2300.00, 1500.00),
    ("total", "三、利润总额（亏损总额以“－”号填列）",
     ["二、营业利润（亏损以“－”号填列）", "加：营业外收入", "-减：营业外支出"]),
    ("line", "减：所得税费用", 11972.44, 9146.00),
    ("total", "四、净利润（净亏损以“－”号填列）", ["三、利润总额（亏损总额以“－”号填列）", "-减：所得税费用"]),
]
SIGNATURES = ["单位负责人：", "", "财务负责人：", "", "制表人：李会计"]


class Formula:
    """A formula with the value the exporting program saved beside it."""

    def __init__(self, text, value):
        self.text = text
        self.value = value


def letter(column):
    return chr(ord("A") + column)


def place_side(entries, first_row, name_column, scale, numbered, cells, values):
    """Fills cells[(row, column)] for one side of a statement; values holds the
    (closing, opening) amount of every name, and where it stands."""
    for offset, entry in enumerate(entries):
        if entry is None:
            continue
        row = first_row + offset
        cells[(row, name_column)] = entry[1]
        if numbered and entry[0] != "head":
            cells[(row, name_column + 1)] = str(offset + 1)
        if entry[0] == "head":
            continue
        for index, column in enumerate((name_column + 2, name_column + 3)):
            if entry[0] == "line":
                amount = entry[2 + index] / scale
                cells[(row, column)] = amount
            else:
                amount = 0.0
                refs = []
                for term in entry[2]:
                    sign = -1 if term.startswith("-") else 1
                    name = term.lstrip("-")
                    amount += sign * values[(name, index)][0]
                    refs.append(("-" if sign < 0 else "+") + values[(name, index)][1])
                text = "=" + "".join(refs).lstrip("+")
                cells[(row, column)] = Formula(text, amount)
            values[(entry[1], index)] = (amount, letter(column) + str(row + 1))


def qinghe_balance(company_line, scale, two_row_header, numbered):
    """(cells, rows, columns, merges) of the balance sheet; rows and columns 0-based."""
    cells = {(0, 0): "资产负债表", (1, 0): company_line, (1, 7): "会企01表"}
    merges = [(0, 0, 0, 7), (1, 0, 1, 6)]
    header = 3
    if two_row_header:
        for side in (0, 4):
            cells[(header, side)] = "资产" if side == 0 else "负债和所有者权益（或股东权益）"
            cells[(header, side + 1)] = "行次"
            cells[(header, side + 2)] = "金额"
            cells[(header + 1, side + 2)] = "期末余额"
            cells[(header + 1, side + 3)] = "年初余额"
            merges += [(header, side, header + 1, side), (header, side + 1, header + 1, side + 1),
                       (header, side + 2, header, side + 3)]
        first = header + 2
    else:
        for column, text in enumerate(["资产", "行次", "期末余额", "年初余额", "负债和所有者权益（或股东权益）",
                                       "行次", "期末余额", "年初余额"]):
            cells[(header, column)] = text
        first = header + 1
    length = len(QINGHE_LIABILITIES) + 1
    left = QINGHE_ASSETS + [None] * (length - 1 - len(QINGHE_ASSETS)) + [QINGHE_ASSET_TOTAL]
    right = QINGHE_LIABILITIES + [QINGHE_GRAND_TOTAL]
    values = {}
    place_side(left, first, 0, scale, numbered, cells, values)
    place_side(right, first, 4, scale, numbered, cells, values)
    last = first + length + 1   # a blank row, then the signatures
    for column, text in enumerate(SIGNATURES):
        if text:
            cells[(last, column)] = text
    return cells, last + 1, 8, merges


def qinghe_income(company_line, scale, two_row_header):
    cells = {(0, 0): "利润表", (1, 0): company_line, (1, 3): "会企02表"}
    merges = [(0, 0, 0, 3), (1, 0, 1, 2)]
    header = 3
    if two_row_header:
        cells.update({(header, 0): "项目", (header, 1): "行次", (header, 2): "金额",
                      (header + 1, 2): "本期金额", (header + 1, 3): "上期金额"})
        merges += [(header, 0, header + 1, 0), (header, 1, header + 1, 1), (header, 2, header, 3)]
        first = header + 2
    else:
        cells.update({(header, 0): "项目", (header, 1): "行次", (header, 2): "本期金额", (header, 3): "上期金额"})
        first = header + 1
    values = {}
    # The income lines stand in the columns a balance side uses: name, line, two amounts.
    place_side(QINGHE_INCOME, first, 0, scale, True, cells, values)
    last = first + len(QINGHE_INCOME) + 1
    for column, text in enumerate(["单位负责人：", "", "制表人：李会计"]):
        if text:
            cells[(last, column)] = text
    return cells, last + 1, 4, merges


def company_line(space, period, unit):
    return "编制单位：" + QINGHE + space + period + space + unit


def write_qinghe_xlsxwriter(path, sheets):
    book = xlsxwriter.Workbook(path)
    title = book.add_format({"bold": True, "align": "center", "font_size": 16})
    money = book.add_format({"num_format": "#,##0.00"})
    for name, (cells, _rows, _columns, merges) in sheets:
        sheet = book.add_worksheet(name)
        for top, left, bottom, right in merges:
            text = cells.pop((top, left), "")
            sheet.merge_range(top, left, bottom, right, text, title if top == 0 else None)
        for (row, column), value in cells.items():
            if isinstance(value, Formula):
                sheet.write_formula(row, column, value.text, money, value.value)
            elif isinstance(value, float):
                sheet.write_number(row, column, value, money)
            else:
                sheet.write_string(row, column, value)
    book.close()


def plain(value):
    return value.value if isinstance(value, Formula) else value


def write_qinghe_openpyxl(path, sheets):
    book = openpyxl.Workbook()
    book.remove(book.active)
    for name, (cells, _rows, _columns, merges) in sheets:
        sheet = book.create_sheet(name)
        for (row, column), value in cells.items():
            sheet.cell(row=row + 1, column=column + 1, value=plain(value))
        for top, left, bottom, right in merges:
            sheet.merge_cells(start_row=top + 1, start_column=left + 1, end_row=bottom + 1, end_column=right + 1)
    book.save(path)


def write_qinghe_xlwt(path, sheets):
    book = xlwt.Workbook(encoding="utf-8")
    for name, (cells, _rows, _columns, merges) in sheets:
        sheet = book.add_sheet(name)
        for top, left, bottom, right in merges:
            sheet.write_merge(top, bottom, left, right, cells.pop((top, left), ""))
        for (row, column), value in cells.items():
            sheet.write(row, column, plain(value))
    book.save(path)


def write_ordinary_exports(folder):
    annual = os.path.join(folder, "qinghe-annual.xlsx")
    write_qinghe_xlsxwriter(annual, [
        ("资产负债表", qinghe_balance(company_line(WIDE, "2025年12月31日", "单位：元"), 1, False, False)),
        ("利润表", qinghe_income(company_line(WIDE, "2025年度", "单位：元"), 1, False))])
    convert_to_xls(annual, folder)
    write_qinghe_openpyxl(os.path.join(folder, "qinghe-wanyuan.xlsx"), [
        ("资产负债表", qinghe_balance(company_line("  ", "2025年12月31日", "金额单位：万元"), 10000, True, True)),
        ("利润表", qinghe_income(company_line("  ", "2025年1-12月", "金额单位：万元"), 10000, True))])
    write_qinghe_xlwt(os.path.join(folder, "qinghe-months.xls"), [
        ("资产负债表", qinghe_balance(company_line(" ", "2025年12月31日", "单位：元"), 1, False, True)),
        ("利润表", qinghe_income(company_line(" ", "2025年1月-12月", "单位：元"), 1, False))])
    write_qinghe_openpyxl(os.path.join(folder, "qinghe-balance.xlsx"), [
        ("资产负债表", qinghe_balance(company_line(" ", "2025年12月31日", "单位：元"), 1, False, True))])
    write_qinghe_openpyxl(os.path.join(folder, "qinghe-income.xlsx"), [
        ("利润表", qinghe_income(company_line(" ", "2025年1月至12月", "单位：元"), 1, False))])
    write_qinghe_openpyxl(os.path.join(folder, "qinghe-cutoff.xlsx"), [
        ("资产负债表", qinghe_balance(company_line(" ", "截止日期：2025年12月31日", "单位：元"), 1, False, True)),
        ("利润表", qinghe_income(company_line(" ", "会计期间：2025年度", "单位：元"), 1, False))])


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
    write_ordinary_exports(folder)


if __name__ == "__main__":
    main()
