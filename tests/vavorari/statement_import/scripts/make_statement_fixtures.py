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
  month-title.pdf, dated-headings.pdf   the balance sheet under 2023年12月 with
                    年初余额(2023年1月1日), and with no title date beside
                    期末余额(2023年12月31日) and 上年年末余额(2022年12月31日)
  quarters.pdf      a quarter comparison page only
  closure.xlsx      the 2019 general-enterprise form (上年年末余额) with amounts
                    written as text: ￥125,000.50, （300.00）, —
  closure-wanyuan.xlsx   XlsxWriter, 期末余额（万元） headers
  closure-qianyuan.xlsx  单位：千元, the amounts in 千元
  closure-mixed.xlsx     单位：元 beside 期末余额（万元）
  nonprofit.xlsx    a 民间非营利组织's 资产负债表 (会民非01表) and 业务活动表 (会民非02表),
                    no company's statements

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

Amounts and periods as other bookkeeping programs write them (丙丁商贸有限公司
for 2023 unless named):
  textamounts.xlsx    openpyxl: every amount a text cell (1,234,567.89), a
                      negative in brackets ((1,250.30), （273,881.31）), a
                      line without an amount a dash (-, —, －, --)
  textamounts.xls     xlwt: the same as an older .xls export
  textamounts.pdf     ReportLab: the same printed
  heading-periods.xlsx      甲乙科技有限公司: 本期金额(2023年1-12月) and
                            上期金额(2022年1-12月) as the income headings
  heading-periods-rows.xlsx XlsxWriter: those periods in the row under
                            本期金额 and 上期金额
  prior-dated.xlsx          title 2023年度, only 上年金额(2022年1-12月) dated
  period forms (PERIOD_FILES): the balance date and the income period of the
                      甲乙 statements written as ledger programs do
  small-enterprise.xlsx     the 小企业会计准则 forms 会小企01表 and 会小企02表
                            (本年累计金额, 本月金额) of 2023年12月
  small-enterprise-annual.xls  xlwt: the same forms for 2023年度, 本年累计金额
                            and 上年金额
  annual-report.xlsx        an annual report's pages as a converter exports
                            them (Table 1 …): 合并资产负债表 under the end of
                            the audit opinion ("…包括2023年12月31日的合并及母公司
                            资产负债表…"), 母公司资产负债表 and 母公司利润表 (half
                            the figures), 合并利润表
  small-enterprise-efiling.xlsx  the same year as the e-filing client exports
                            it: 所属期起： | 2023-01-01 | 所属期止： | 2023-12-31
                            above 期末余额 | 上年年末余额 and 本年累计金额 | 本月金额
  company-line forms (COMPANY_LINE_FILES): the balance date in the company's
                      cell: 截至2023年12月31日, full-width digits, 2023.12.31
  heading forms (HEADING_FILES): a balance sheet titled 2023年12月 or
                      2023年6月 beside dated opening headings, 截止至 and
                      本年初至 headings, company lines holding a dated
                      bracket, 报告期：, 报表期间：, 编制日期：, 所属期：
                      (a month's pack, also in two files)

Monthly income statements of 2023年12月 with a third amount column (甲乙
figures; THREE_COLUMN_FILES): 本月数 / 本年累计数 / 上年同期累计数 and other
forms, the third column visible or hidden as older exports leave it.

The 甲乙 statements in 千元, the unit where exports put it:
  qianyuan.xlsx        openpyxl: 单位：千元 on the company line
  qianyuan-heading.xlsx  XlsxWriter: 金额（千元） over the amount headings
  qianyuan-title.xls   xlwt: a title-row cell 人民币千元

The 甲乙 statements a hundred times larger (PRINTED_FILES), printed to PDF by
LibreOffice from the workbook beside each: printed-landscape (fit to one
page, headings as typed), printed-portrait (fit to the width, headings
centred), printed-narrow (amount columns that just hold their amounts),
printed-text (the amounts typed as text), printed-older (期末数 / 年初数, and
December's 本月数 / 本年累计数 / 上年同期累计数), printed-hashes (amount columns
too narrow: LibreOffice prints ###) and printed-general (numbers without a
format in columns too narrow: LibreOffice prints 1E+07).

Balance sheets whose headings carry their column's date (甲乙 figures):
  dated-headings.xlsx       期末余额(2023年12月31日) and 上年年末余额(2022年12月31日),
                            no date above them; the income statement of 2023年度
  dated-headings-balance.xlsx  that balance sheet alone
  opening-dated-balance.xls xlwt: 期末余额(2023年12月31日), 年初余额(2023年1月1日)
  annual-income.xlsx        the income statement of 2023年度 alone
  midyear-balance.xlsx      期末余额(2023年6月30日), 年初余额(2023年1月1日)
  midyear-income.xlsx       the income statement of 2023年1-6月

The 甲乙 statements one below the other on one sheet:
  stacked.xlsx              the income statement two rows under the balance
                            sheet, its heading row 6 rows under its title
                            (the form code, the company, 币种 and 报表类型
                            lines and a blank row between)
  stacked-spaced.xlsx       the same, the income statement's title spaced
                            to align (利  润  表)
  stacked-halfyear.xlsx     the balance sheet of 2023年12月31日 above an income
                            statement of 2023年1月1日至2023年6月30日

The 甲乙 balance sheet one-sided, as small enterprises export it and many
bookkeeping programs print it: one column of items, the liabilities and
equity under the assets, 期末余额 and 年初余额 once (ONE_SIDED_FILES):
  one-sided.xlsx            openpyxl, a 行次 column, the 会小企01表 code
  one-sided.xls             xlwt, no 行次 column, 年初余额 before 期末余额
  one-sided-pages.pdf       LibreOffice's print of one-sided.xlsx in portrait,
                            流动负债 starting page 2, the header on page 1 only
  one-sided-titles.pdf      the same with the header row repeated on page 2
  one-sided-program.pdf     ReportLab, as a bookkeeping program prints it:
                            the header on every page, 第1页 共3页 under it

The 甲乙 statements with their totals as formulas whose results the writer
did not save (FORMULA_FILES):
  formulas-openpyxl.xlsx     openpyxl: every total a formula, no result saved
  formulas-xlsxwriter.xlsx   XlsxWriter: the same, 0 saved as every result and
                             the workbook marked to be calculated on open
  formulas-mixed-openpyxl.xlsx    openpyxl, the items 货币资金 and 营业收入 as
                             formulas whose results a post-edit of the sheet's
                             XML saves; the totals without
  formulas-mixed-xlsxwriter.xlsx  XlsxWriter, the same items' formulas with
                             their results, the totals' with XlsxWriter's 0
  formulas-item.xlsx         openpyxl: the totals typed, 应收账款 a formula
  formulas-unbalanced.xlsx   openpyxl, every total a formula, 长期借款 86,300.00
                             more than the assets allow
  formulas-treasury.xlsx     openpyxl, every total a formula, 库存股 -5,000.00
                             without 减 among the equity
  formulas-parts.xlsx        openpyxl, every total a formula, 终止经营净利润 the
                             formula of the net profit less 持续经营净利润
                             without its result
"""
import datetime
import math
import os
import subprocess
import sys
import tempfile
import zipfile

import openpyxl
from openpyxl.styles import Alignment
from openpyxl.worksheet.pagebreak import Break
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


def side_by_side(left, right):
    """Rows of eight cells: a left entry and a right entry, padded with None."""
    length = max(len(left), len(right))
    left = left + [None] * (length - len(left))
    right = right + [None] * (length - len(right))
    rows = []
    for a, b in zip(left, right):
        cells = []
        for side in (a, b):
            cells += [None] * 4 if side is None else list(side)
        rows.append(cells)
    return rows


def two_sides(assets, asset_total, liabilities, grand_total):
    """The table body, both sides side by side, each total on the last row."""
    left = assets + [None] * (len(liabilities) - len(assets)) + [asset_total]
    return side_by_side(left, liabilities + [grand_total])


def balance_rows(liabilities=None):
    return two_sides(ASSETS, ASSET_TOTAL, liabilities or LIABILITIES, GRAND_TOTAL)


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
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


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
                    ws.write_number(r, col, value / 10000 if "万元" in unit + header_unit
                                    else value / 1000 if "千元" in unit else value)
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


# ---------------------------------------------------------------- other programs' files

TEXT_COMPANY = "丙丁商贸有限公司"
# (name, line, closing, opening); amounts are the texts the program wrote.
TEXT_ASSETS = [
    ("流动资产：", None, None, None),
    ("货币资金", "1", "1,234,567.89", "980,000.00"),
    ("应收账款", "2", "356,000.00", "298,000.00"),
    ("预付款项", "3", "－", "12,000.00"),
    ("其他应收款", "4", "-", "-"),
    ("存货", "5", "412,300.50", "389,000.00"),
    ("流动资产合计", "6", "2,002,868.39", "1,679,000.00"),
    ("非流动资产：", None, None, None),
    ("固定资产", "7", "530,000.00", "560,000.00"),
    ("无形资产", "8", "—", "30,000.00"),
    ("非流动资产合计", "9", "530,000.00", "590,000.00"),
]
TEXT_ASSET_TOTAL = ("资产总计", "10", "2,532,868.39", "2,269,000.00")
TEXT_LIABILITIES = [
    ("流动负债：", None, None, None),
    ("短期借款", "11", "800,000.00", "600,000.00"),
    ("应付账款", "12", "412,000.00", "380,000.00"),
    ("应付职工薪酬", "13", "96,000.00", "88,000.00"),
    ("应交税费", "14", "(1,250.30)", "18,600.00"),
    ("其他应付款", "15", "--", "5,400.00"),
    ("流动负债合计", "16", "1,306,749.70", "1,092,000.00"),
    ("非流动负债：", None, None, None),
    ("长期借款", "17", "500,000.00", "500,000.00"),
    ("负债合计", "18", "1,806,749.70", "1,592,000.00"),
    ("所有者权益（或股东权益）：", None, None, None),
    ("实收资本（或股本）", "19", "1,000,000.00", "1,000,000.00"),
    ("资本公积", "20", "—", "—"),
    ("盈余公积", "21", "—", "—"),
    ("未分配利润", "22", "（273,881.31）", "（323,000.00）"),
    ("所有者权益（或股东权益）合计", "23", "726,118.69", "677,000.00"),
]
TEXT_GRAND_TOTAL = ("负债和所有者权益（或股东权益）总计", "24", "2,532,868.39", "2,269,000.00")
TEXT_INCOME = [
    ("一、营业收入", "1", "1,860,000.00", "1,520,000.00"),
    ("减：营业成本", "2", "1,230,000.00", "1,010,000.00"),
    ("税金及附加", "3", "9,800.00", "8,100.00"),
    ("销售费用", "4", "186,000.00", "160,000.00"),
    ("管理费用", "5", "312,000.00", "298,000.00"),
    ("研发费用", "6", "-", "-"),
    ("财务费用", "7", "(1,250.30)", "3,200.00"),
    ("其中：利息费用", "8", "—", "4,000.00"),
    ("利息收入", "9", "1,250.30", "800.00"),
    ("加：其他收益", "10", "－", "2,000.00"),
    ("投资收益（损失以“－”号填列）", "11", "（3,000.00）", "--"),
    ("二、营业利润（亏损以“－”号填列）", "12", "120,450.30", "42,700.00"),
    ("加：营业外收入", "13", "-", "1,000.00"),
    ("减：营业外支出", "14", "68,000.00", "500.00"),
    ("三、利润总额（亏损总额以“－”号填列）", "15", "52,450.30", "43,200.00"),
    ("减：所得税费用", "16", "3,331.61", "2,160.00"),
    ("四、净利润（净亏损以“－”号填列）", "17", "49,118.69", "41,040.00"),
]


def text_balance_rows():
    return two_sides(TEXT_ASSETS, TEXT_ASSET_TOTAL, TEXT_LIABILITIES, TEXT_GRAND_TOTAL)


def text_amount_sheets():
    """(name, rows) of both statements, every cell text or None."""
    balance = [["资产负债表"],
               ["编制单位：" + TEXT_COMPANY, None, "2023年12月31日", None, None, None, None, "单位：元"],
               list(BALANCE_HEADER)] + text_balance_rows()
    income = [["利润表"],
              ["编制单位：" + TEXT_COMPANY, "2023年度", None, "单位：元"],
              ["项目", "行次", "本期金额", "上期金额"]] + [list(row) for row in TEXT_INCOME]
    return [("资产负债表", balance), ("利润表", income)]


def write_rows_openpyxl(path, sheets, hidden=()):
    """hidden: (sheet name, 0-based column) pairs of hidden columns."""
    book = openpyxl.Workbook()
    book.remove(book.active)
    for name, rows in sheets:
        sheet = book.create_sheet(name)
        for r, row in enumerate(rows, start=1):
            for c, value in enumerate(row, start=1):
                if value is not None:
                    sheet.cell(row=r, column=c, value=value)
        for _, column in [pair for pair in hidden if pair[0] == name]:
            sheet.column_dimensions[letter(column)].hidden = True
    book.save(path)


def write_rows_xlwt(path, sheets, hidden=()):
    book = xlwt.Workbook(encoding="utf-8")
    for name, rows in sheets:
        sheet = book.add_sheet(name)
        for r, row in enumerate(rows):
            for c, value in enumerate(row):
                if value is not None:
                    sheet.write(r, c, value)
        for _, column in [pair for pair in hidden if pair[0] == name]:
            sheet.col(column).hidden = True
    book.save(path)


def write_rows_xlsxwriter(path, sheets):
    book = xlsxwriter.Workbook(path)
    for name, rows in sheets:
        sheet = book.add_worksheet(name)
        for r, row in enumerate(rows):
            for c, value in enumerate(row):
                if isinstance(value, str):
                    sheet.write_string(r, c, value)
                elif value is not None:
                    sheet.write_number(r, c, value)
    book.close()


def write_text_amount_pdf(path, font):
    """The text statements printed: the amounts as the program wrote them."""
    c = canvas.Canvas(path, pagesize=landscape(A4))
    draw_balance_page(c, font, False, TEXT_COMPANY, text_balance_rows(), str)
    c.showPage()
    draw_income_page(c, font, TEXT_COMPANY, TEXT_INCOME, str)
    c.showPage()
    c.save()


def jiayi_sheets(balance_heading, income_heading, income_columns=("本期金额", "上期金额"), under=None,
                 company_line=None, balance_columns=None, income_company_line=None):
    """The 甲乙 statements with the given header texts; under, when given, is
    the row of period texts under the income headings; balance_columns, when
    given, the (closing, opening) headings of both balance-sheet sides."""
    header = list(BALANCE_HEADER)
    if balance_columns:
        header[2] = header[6] = balance_columns[0]
        header[3] = header[7] = balance_columns[1]
    balance = [["资产负债表"],
               [company_line or "编制单位：" + COMPANY, None, balance_heading, None, None, None, None, "单位：元"],
               header] + balance_rows()
    income = [["利润表"], [income_company_line or "编制单位：" + COMPANY, income_heading, None, "单位：元"],
              ["项目", "行次"] + list(income_columns)]
    if under:
        income.append([None, None] + list(under))
    income += [list(row) for row in INCOME]
    return [("资产负债表", balance), ("利润表", income)]


# (file, writer, balance date text, income period text): the period forms of
# ledger programs; every one is the year 2023 and its last day.
PERIOD_FILES = [
    ("ledger-periods.xls", "xlwt", "截至2023年12月31日", "2023年1期至2023年12期"),
    ("ledger-months.xls", "xlwt", "2023年12期", "2023年01期-12期"),
    ("slash-periods.xlsx", "openpyxl", "2023/12/31", "2023/01-2023/12"),
    ("dotted-periods.xlsx", "openpyxl", "2023.12.31", "2023.01.01-2023.12.31"),
    ("dash-periods.xlsx", "xlsxwriter", "2023-12", "2023-01至2023-12"),
    ("fullwidth-periods.xlsx", "openpyxl", "２０２３年１２月３１日", "２０２３年１月－１２月"),
]
# (file, writer, company line of the balance sheet): the balance date in the
# company's own cell; every one is 2023-12-31.
COMPANY_LINE_FILES = [
    ("company-cutoff.xlsx", "openpyxl", "编制单位：" + COMPANY + " 截至2023年12月31日"),
    ("company-cutoff.xls", "xlwt", "编制单位：" + COMPANY + "　截止２０２３年１２月３１日"),
    ("company-fullwidth.xlsx", "xlsxwriter", "编制单位：" + COMPANY + "　２０２３年１２月３１日"),
    ("company-dotted.xlsx", "openpyxl", "编制单位：" + COMPANY + " 2023.12.31"),
]
WRITERS = {"openpyxl": write_rows_openpyxl, "xlwt": write_rows_xlwt, "xlsxwriter": write_rows_xlsxwriter}
YEAR_START = "年初余额(2023年1月1日)"
PRIOR_YEAR_END = "上年年末余额(2022年12月31日)"
# (file, writer, balance heading, opening heading, income heading, balance
# company line, income company line; None for the plain ones): month titles,
# 截止至 and 本年初至 headings, and company lines holding their period.
HEADING_FILES = [
    ("month-title.xlsx", "openpyxl", "2023年12月", YEAR_START, "2023年1-12月", None, None),
    ("month-title-prior.xls", "xlwt", "2023年12月", PRIOR_YEAR_END, "2023年1-12月", None, None),
    ("month-title-midyear.xlsx", "xlsxwriter", "2023年6月", YEAR_START, "2023年1-6月", None, None),
    ("cutoff-through.xlsx", "openpyxl", "截止至2023年12月31日", "年初余额", "2023年度", None, None),
    ("year-to-date.xls", "xlwt", "2023年6月30日", "年初余额", "本年初至2023年6月30日", None, None),
    ("company-bracket.xlsx", "openpyxl", None, "年初余额", None, "编制单位：" + COMPANY + "（2023年12月31日）",
     "编制单位：" + COMPANY + "（2023年1月1日至2023年12月31日）"),
    ("company-labels.xls", "xlwt", None, "年初余额", None, "编制单位：" + COMPANY + " 报告期：2023年12月31日",
     "编制单位：" + COMPANY + "　报表期间：2023年度"),
    ("company-factory.xlsx", "xlsxwriter", "2023年12月31日", "年初余额", "2023年度",
     "编制单位：甲乙五金厂　编制日期：2024年1月15日", "编制单位：甲乙五金厂　编制日期：2024年1月15日"),
    # A month's pack: the period in the company's cell.
    ("month-pack.xlsx", "openpyxl", None, YEAR_START, None, "编制单位：" + COMPANY + " 所属期：2023年12月",
     "编制单位：" + COMPANY + " 所属期：2023年12月"),
    ("month-pack-balance.xlsx", "openpyxl", None, YEAR_START, None,
     "编制单位：" + COMPANY + "　税款所属期：2023年12月", None),
    ("month-pack-income.xls", "xlwt", None, YEAR_START, "2023年12月", None, None),
]


SMALL_COMPANY = "宁波小溪五金有限公司"
# 会小企01表 (name, closing, opening); None a group line.
SMALL_ASSETS = [
    ("流动资产：", None, None),
    ("货币资金", 86500.20, 62300.00),
    ("短期投资", 0, 0),
    ("应收票据", 0, 0),
    ("应收账款", 145000.00, 128000.00),
    ("预付账款", 8000.00, 6000.00),
    ("应收股利", 0, 0),
    ("应收利息", 0, 0),
    ("其他应收款", 3200.00, 2500.00),
    ("存货", 96000.00, 88000.00),
    ("其中：原材料", 40000.00, 36000.00),
    ("在产品", 16000.00, 14000.00),
    ("库存商品", 40000.00, 38000.00),
    ("周转材料", 0, 0),
    ("其他流动资产", 0, 0),
    ("流动资产合计", 338700.20, 286800.00),
    ("非流动资产：", None, None),
    ("长期债券投资", 0, 0),
    ("长期股权投资", 0, 0),
    ("固定资产原价", 260000.00, 240000.00),
    ("减：累计折旧", 92000.00, 70000.00),
    ("固定资产账面价值", 168000.00, 170000.00),
    ("在建工程", 0, 0),
    ("工程物资", 0, 0),
    ("固定资产清理", 0, 0),
    ("生产性生物资产", 0, 0),
    ("无形资产", 30000.00, 33000.00),
    ("开发支出", 0, 0),
    ("长期待摊费用", 12000.00, 15000.00),
    ("其他非流动资产", 0, 0),
    ("非流动资产合计", 210000.00, 218000.00),
]
SMALL_ASSET_TOTAL = ("资产总计", 548700.20, 504800.00)
SMALL_LIABILITIES = [
    ("流动负债：", None, None),
    ("短期借款", 100000.00, 120000.00),
    ("应付票据", 0, 0),
    ("应付账款", 98000.00, 86000.00),
    ("预收账款", 12000.00, 9000.00),
    ("应付职工薪酬", 26000.00, 24000.00),
    ("应交税费", 6800.00, 5200.00),
    ("应付利息", 0, 0),
    ("应付利润", 0, 0),
    ("其他应付款", 4500.00, 3600.00),
    ("其他流动负债", 0, 0),
    ("流动负债合计", 247300.00, 247800.00),
    ("非流动负债：", None, None),
    ("长期借款", 50000.00, 50000.00),
    ("长期应付款", 0, 0),
    ("递延收益", 0, 0),
    ("其他非流动负债", 0, 0),
    ("非流动负债合计", 50000.00, 50000.00),
    ("负债合计", 297300.00, 297800.00),
    ("所有者权益（或股东权益）：", None, None),
    ("实收资本（或股本）", 200000.00, 200000.00),
    ("资本公积", 0, 0),
    ("盈余公积", 6000.00, 3000.00),
    ("未分配利润", 45400.20, 4000.00),
    ("所有者权益（或股东权益）合计", 251400.20, 207000.00),
]
SMALL_GRAND_TOTAL = ("负债和所有者权益（或股东权益）总计", 548700.20, 504800.00)
# 会小企02表 (name, year to date, month); the annual form's second column is
# the year before.
SMALL_INCOME = [
    ("一、营业收入", 980000.00, 96000.00),
    ("减：营业成本", 702000.00, 68500.00),
    ("税金及附加", 5900.00, 580.00),
    ("其中：消费税", 0, 0),
    ("城市维护建设税", 2400.00, 230.00),
    ("教育费附加、矿产资源补偿费、排污费", 1030.00, 100.00),
    ("销售费用", 64000.00, 6100.00),
    ("其中：商品维修费", 0, 0),
    ("广告费和业务宣传费", 12000.00, 1000.00),
    ("管理费用", 118000.00, 10400.00),
    ("其中：开办费", 0, 0),
    ("业务招待费", 9600.00, 800.00),
    ("研究费用", 0, 0),
    ("财务费用", 6100.00, 500.00),
    ("其中：利息费用（收入以“-”号填列）", 6400.00, 530.00),
    ("加：投资收益（损失以“-”号填列）", 0, 0),
    ("二、营业利润（亏损以“-”号填列）", 84000.00, 9920.00),
    ("加：营业外收入", 2000.00, 0),
    ("其中：政府补助", 2000.00, 0),
    ("减：营业外支出", 600.00, 0),
    ("其中：坏账损失", 0, 0),
    ("税收滞纳金", 600.00, 0),
    ("三、利润总额（亏损总额以“-”号填列）", 85400.00, 9920.00),
    ("减：所得税费用", 4270.00, 496.00),
    ("四、净利润（净亏损以“-”号填列）", 81130.00, 9424.00),
]


def small_enterprise_sheets(income_period, second_heading):
    def numbered(entries, first):
        out = []
        line = first
        for name, closing, opening in entries:
            if closing is None:
                out.append((name, None, None, None))
            else:
                out.append((name, line, closing, opening))
                line += 1
        return out

    left = numbered(SMALL_ASSETS + [SMALL_ASSET_TOTAL], 1)
    right = numbered(SMALL_LIABILITIES + [SMALL_GRAND_TOTAL], 31)
    left = left[:-1] + [None] * (len(right) - len(left)) + left[-1:]
    balance = [["资产负债表"], [None, None, None, None, None, None, None, "会小企01表"],
               ["编制单位：" + SMALL_COMPANY, None, None, "2023年12月31日", None, None, None, "单位：元"],
               ["资产", "行次", "期末余额", "年初余额", "负债和所有者权益", "行次", "期末余额", "年初余额"]]
    balance += side_by_side(left, right)
    income = [["利润表"], [None, None, None, "会小企02表"],
              ["编制单位：" + SMALL_COMPANY, income_period, None, "单位：元"],
              ["项目", "行次", "本年累计金额", second_heading]]
    for line, (name, year, other) in enumerate(SMALL_INCOME, start=1):
        income.append([name, line, year, other])
    return [("资产负债表", balance), ("利润表", income)]


def efiling_sheets():
    """The small-enterprise year as the e-filing client exports it: the
    filer's fields in labelled cells, the period in 所属期起 and 所属期止
    cells above the headings, 本年累计金额 before 本月金额."""
    fields = [["纳税人识别号：", "913302001234567890", None, "纳税人名称：", SMALL_COMPANY],
              ["所属期起：", "2023-01-01", None, "所属期止：", "2023-12-31", None, None, "单位：元"]]
    (_, balance), (_, income) = small_enterprise_sheets(None, "本月金额")
    balance = [balance[0]] + fields + [["资产", "行次", "期末余额", "上年年末余额", "负债和所有者权益", "行次",
                                        "期末余额", "上年年末余额"]] + balance[4:]
    income = [income[0]] + fields + income[3:]
    return [("资产负债表", balance), ("利润表", income)]


def annual_report_sheets():
    """An annual report's statements as a converter exports its pages, one
    sheet a page (Table 1 …): the group's statements and the parent
    company's (half the figures), the end of the audit opinion above the
    first, naming both scopes in one sentence."""
    def halved(rows, columns):
        return [[value / 2 if index in columns and isinstance(value, (int, float)) else value
                 for index, value in enumerate(row)] for row in rows]
    (_, balance), (_, income) = jiayi_sheets("2023年12月31日", "2023年度")
    opinion = [["我们审计了" + COMPANY + "财务报表，包括2023年12月31日的合并及母公司资产负债表，2023年度的合并及"
                "母公司利润表、合并及母公司现金流量表以及相关财务报表附注。"], []]
    parent_balance = balance[:3] + halved(balance[3:], (2, 3, 6, 7))
    parent_income = income[:3] + halved(income[3:], (2, 3))
    return [("Table 1", opinion + [["合并资产负债表"]] + balance[1:]),
            ("Table 2", [["母公司资产负债表"]] + parent_balance[1:]),
            ("Table 3", [["合并利润表"]] + income[1:]),
            ("Table 4", [["母公司利润表"]] + parent_income[1:])]


def write_other_programs(folder):
    write_rows_openpyxl(os.path.join(folder, "textamounts.xlsx"), text_amount_sheets())
    write_rows_xlwt(os.path.join(folder, "textamounts.xls"), text_amount_sheets())
    write_text_amount_pdf(os.path.join(folder, "textamounts.pdf"), cjk_font())
    write_rows_openpyxl(os.path.join(folder, "heading-periods.xlsx"),
                        jiayi_sheets("2023年12月31日", None, ("本期金额(2023年1-12月)", "上期金额(2022年1-12月)")))
    write_rows_xlsxwriter(os.path.join(folder, "heading-periods-rows.xlsx"),
                          jiayi_sheets("2023年12月31日", None, under=("2023年1-12月", "2022年1-12月")))
    write_rows_openpyxl(os.path.join(folder, "prior-dated.xlsx"),
                        jiayi_sheets("2023年12月31日", "2023年度", ("本期金额", "上年金额(2022年1-12月)")))
    for name, writer, balance_text, income_text in PERIOD_FILES:
        WRITERS[writer](os.path.join(folder, name), jiayi_sheets(balance_text, income_text))
    for name, writer, company_line in COMPANY_LINE_FILES:
        WRITERS[writer](os.path.join(folder, name), jiayi_sheets(None, "2023年度", company_line=company_line))
    year_end = ("期末余额(2023年12月31日)", "上年年末余额(2022年12月31日)")
    dated = jiayi_sheets(None, "2023年度", balance_columns=year_end)
    write_rows_openpyxl(os.path.join(folder, "dated-headings.xlsx"), dated)
    write_rows_openpyxl(os.path.join(folder, "dated-headings-balance.xlsx"), dated[:1])
    write_rows_openpyxl(os.path.join(folder, "annual-income.xlsx"), dated[1:])
    write_rows_xlwt(os.path.join(folder, "opening-dated-balance.xls"),
                    jiayi_sheets(None, None, balance_columns=("期末余额(2023年12月31日)", "年初余额(2023年1月1日)"))[:1])
    midyear = jiayi_sheets(None, "2023年1-6月", balance_columns=("期末余额(2023年6月30日)", "年初余额(2023年1月1日)"))
    write_rows_openpyxl(os.path.join(folder, "midyear-balance.xlsx"), midyear[:1])
    write_rows_openpyxl(os.path.join(folder, "midyear-income.xlsx"), midyear[1:])
    (_, balance), (_, income) = jiayi_sheets("2023年12月31日", "2023年度")
    below = [income[0], [None, None, None, "会企02表"], income[1], ["币种：人民币"], ["报表类型：年度报表"], []]
    write_rows_openpyxl(os.path.join(folder, "stacked.xlsx"),
                        [("财务报表", balance + [[], []] + below + income[2:])])
    spaced = [[cell.replace("利润表", "利  润  表") if isinstance(cell, str) else cell for cell in below[0]]] + below[1:]
    write_rows_openpyxl(os.path.join(folder, "stacked-spaced.xlsx"),
                        [("财务报表", balance + [[], []] + spaced + income[2:])])
    (_, balance), (_, income) = jiayi_sheets("2023年12月31日", "2023年1月1日至2023年6月30日")
    write_rows_openpyxl(os.path.join(folder, "stacked-halfyear.xlsx"),
                        [("财务报表", balance + [[], []] + [income[0], [None, None, None, "会企02表"]] + income[1:])])
    for name, writer, balance_text, opening, income_text, balance_line, income_line in HEADING_FILES:
        sheets = jiayi_sheets(balance_text, income_text, company_line=balance_line, income_company_line=income_line,
                              balance_columns=("期末余额", opening))
        WRITERS[writer](os.path.join(folder, name), sheets[1:] if name.endswith("-income.xls") else
                        sheets[:1] if name.endswith("-balance.xlsx") else sheets)
    write_rows_openpyxl(os.path.join(folder, "small-enterprise.xlsx"),
                        small_enterprise_sheets("2023年12月", "本月金额"))
    write_rows_xlwt(os.path.join(folder, "small-enterprise-annual.xls"),
                    small_enterprise_sheets("2023年度", "上年金额"))
    write_rows_openpyxl(os.path.join(folder, "small-enterprise-efiling.xlsx"), efiling_sheets())
    write_rows_openpyxl(os.path.join(folder, "annual-report.xlsx"), annual_report_sheets())


# Monthly income statements of December 2023 with three amount columns: the
# month (a twelfth of the year), the year to date (the 甲乙 year's figures)
# and the prior year's cumulative figures. (file, writer, headings in column
# order as "heading=kind", hidden: the third column hidden as older exports
# leave it.)
THREE_COLUMN_FILES = [
    ("three-columns.xlsx", "openpyxl", ["本月数=month", "本年累计数=year", "上年同期累计数=prior"], False),
    ("three-columns-hidden.xls", "xlwt", ["本月数=month", "本年累计数=year", "上年同期累计数=prior"], True),
    ("three-columns-hidden.xlsx", "openpyxl", ["本期金额=month", "本年累计=year", "上年同期=prior"], True),
    ("three-columns-order.xlsx", "xlsxwriter", ["本年累计金额=year", "本月金额=month", "上年同期金额=prior"], False),
]


def three_column_sheets(columns):
    balance, _ = jiayi_sheets("2023年12月31日", None)
    income = [["利润表"], ["编制单位：" + COMPANY, "2023年12月", None, "单位：元"],
              ["项目", "行次"] + [column.split("=")[0] for column in columns]]
    for name, line, year, prior in INCOME:
        amounts = {"month": round(year / 12, 2), "year": year, "prior": prior}
        income.append([name, line] + [amounts[column.split("=")[1]] for column in columns])
    return [balance, ("利润表", income)]


def write_three_columns(folder):
    for name, writer, columns, hidden in THREE_COLUMN_FILES:
        path = os.path.join(folder, name)
        if hidden:   # the last amount column, as the program that wrote the file hides it
            WRITERS[writer](path, three_column_sheets(columns), hidden=[("利润表", 4)])
        else:
            WRITERS[writer](path, three_column_sheets(columns))


def thousands(value):
    return None if value is None else round(value / 1000, 2)


def qianyuan_sheets(form):
    """The 甲乙 statements in 千元 (two decimals), the unit where form puts it:
    "line" a 单位：千元 cell on the company line, "heading" 金额（千元） merged
    over the amount headings, "title" a title-row cell 人民币千元 alone."""
    unit = "单位：千元" if form == "line" else None
    title = ["人民币千元"] if form == "title" else []
    body = [[thousands(v) if c in (2, 3, 6, 7) else v for c, v in enumerate(row)] for row in balance_rows()]
    balance = [["资产负债表"] + [None] * 6 + title, ["编制单位：" + COMPANY, None, "2023年12月31日"] + [None] * 4 + [unit]]
    income = [["利润表", None, None] + title, ["编制单位：" + COMPANY, "2023年度", None, unit]]
    if form == "heading":
        balance += [["资产", "行次", "金额（千元）", None, "负债和所有者权益", "行次", "金额（千元）", None],
                    [None, None, "期末余额", "年初余额", None, None, "期末余额", "年初余额"]]
        income += [["项目", "行次", "金额（千元）", None], [None, None, "本期金额", "上期金额"]]
    else:
        balance.append(list(BALANCE_HEADER))
        income.append(["项目", "行次", "本期金额", "上期金额"])
    income += [[name, line, thousands(current), thousands(previous)] for name, line, current, previous in INCOME]
    return [("资产负债表", balance + body), ("利润表", income)]


def write_qianyuan(folder):
    write_rows_openpyxl(os.path.join(folder, "qianyuan.xlsx"), qianyuan_sheets("line"))
    write_rows_xlsxwriter(os.path.join(folder, "qianyuan-heading.xlsx"), qianyuan_sheets("heading"))
    write_rows_xlwt(os.path.join(folder, "qianyuan-title.xls"), qianyuan_sheets("title"))


# The 甲乙 statements a hundred times larger, printed to PDF by LibreOffice
# as a user prints a workbook: (name, orientation, fit the whole sheet on one
# page, amount column width, headings centred, amounts: "#,##0.00" numbers,
# "text" typed as text and aligned right as exports align them, or
# "general" numbers without a format; older: the older forms' headings, 期末数
# and 年初数, and December's 本月数 / 本年累计数 / 上年同期累计数).
PRINTED_FILES = [
    ("printed-landscape", "landscape", True, 16, False, "#,##0.00", False),
    ("printed-portrait", "portrait", False, 16, True, "#,##0.00", False),
    ("printed-narrow", "landscape", True, 12.5, False, "#,##0.00", False),
    ("printed-text", "landscape", True, 16, False, "text", False),
    ("printed-older", "landscape", True, 16, True, "#,##0.00", True),
    ("printed-hashes", "landscape", True, 7, False, "#,##0.00", False),
    ("printed-general", "landscape", True, 6, False, "general", False),
]


# Cells the printed statements leave blank (name, place in its side): a line
# with the year's amount only, and one with the prior year's only.
PRINTED_BLANKS = {("无形资产", 3), ("研发费用", 3), ("利息收入", 2)}


def add_up_printed_balance(rows):
    """The balance rows with their totals made again from the lines left,
    a blank cell counting 0, so that the printed statement still adds up
    (the retained profit closes it)."""
    rows = [list(row) for row in rows]
    for columns in ((2, 6), (3, 7)):
        value = {}
        for row in rows:
            for side, column in ((0, columns[0]), (4, columns[1])):
                if len(row) > side and row[side]:
                    value[row[side]] = row[column] or 0
        total = lambda names: round(sum(value[name] for name in names), 2)   # noqa: E731
        value["流动资产合计"] = total(["货币资金", "应收账款", "存货"])
        value["非流动资产合计"] = total(["固定资产", "无形资产"])
        value["资产总计"] = total(["流动资产合计", "非流动资产合计"])
        value["流动负债合计"] = total(["短期借款", "应付账款", "应付职工薪酬", "应交税费", "其他应付款"])
        value["负债合计"] = total(["流动负债合计", "长期借款"])
        value["未分配利润"] = round(value["资产总计"] - value["负债合计"]
                                 - total(["实收资本（或股本）", "资本公积", "盈余公积"]), 2)
        value["所有者权益（或股东权益）合计"] = total(["实收资本（或股本）", "资本公积", "盈余公积", "未分配利润"])
        value["负债和所有者权益（或股东权益）总计"] = total(["负债合计", "所有者权益（或股东权益）合计"])
        for row in rows:
            for side, column in ((0, columns[0]), (4, columns[1])):
                if len(row) > side and row[side] and row[column] is not None:
                    row[column] = value[row[side]]
    return rows


def add_up_printed_income(rows, columns):
    """The income rows with their profit lines made again from the lines
    left, a blank cell counting 0."""
    rows = [list(row) for row in rows]
    for column in columns:
        value = {row[0]: row[column] or 0 for row in rows}
        operating = round(value["一、营业收入"] - sum(value[name] for name in (
            "减：营业成本", "税金及附加", "销售费用", "管理费用", "研发费用", "财务费用")) + value["加：投资收益"], 2)
        total = round(operating + value["加：营业外收入"] - value["减：营业外支出"], 2)
        value.update({"二、营业利润": operating, "三、利润总额": total,
                      "四、净利润": round(total - value["减：所得税费用"], 2)})
        for row in rows:
            if row[column] is not None:
                row[column] = value[row[0]]
    return rows


def printed_sheets(as_text, older, add_up=True):
    def amount(value):
        if value is None:
            return None
        return "{:,.2f}".format(value * 100) if as_text else value * 100

    def blanked(row):   # rows of one or two sides of four cells: name, line, two amounts
        out = list(row)
        for side in range(0, len(row), 4):
            for name, column in PRINTED_BLANKS:
                if row[side] == name:
                    out[side + column] = None
        return out

    balance_lines = [blanked(row) for row in balance_rows()]
    if add_up:
        balance_lines = add_up_printed_balance(balance_lines)
    body = [[amount(v) if c in (2, 3, 6, 7) else v for c, v in enumerate(row)] for row in balance_lines]
    header = list(BALANCE_HEADER)
    if older:
        header[2] = header[6] = "期末数"
        header[3] = header[7] = "年初数"
    balance = [["资产负债表"], ["编制单位：" + COMPANY, None, None, "2023年12月31日", None, None, None, "单位：元"],
               header] + body
    if older:
        income = [["利润表"], ["编制单位：" + COMPANY, "2023年12月", None, "单位：元"],
                  ["项目", "行次", "本月数", "本年累计数", "上年同期累计数"]]
        lines = add_up_printed_income([blanked([name, line, round(current / 12, 2), current, previous])
                                       for name, line, current, previous in INCOME], (2, 3, 4))
    else:
        income = [["利润表"], ["编制单位：" + COMPANY, "2023年度", None, "单位：元"], ["项目", "行次", "本期金额", "上期金额"]]
        lines = [blanked([name, line, current, previous]) for name, line, current, previous in INCOME]
        if add_up:
            lines = add_up_printed_income(lines, (2, 3))
    income += [row[:2] + [amount(value) for value in row[2:]] for row in lines]
    return [("资产负债表", balance), ("利润表", income)]


def write_unbalanced(folder):
    """The printed statements' workbook with its blank cells left out of its
    totals: a statement that does not add up (非流动资产合计 and 营业利润 of
    the year before)."""
    write_rows_openpyxl(os.path.join(folder, "unbalanced.xlsx"), printed_sheets(False, False, add_up=False))


def write_noted(folder):
    """The printed statements' workbook, adding up, with words in a cell the
    totals count as nothing (无形资产's opening amount): 见附注五, read as 0;
    and with words in the income statement's (其中：利息费用): 见附注六."""
    sheets = printed_sheets(False, False)
    for row in sheets[0][1]:
        if row and row[0] == "无形资产":
            row[3] = "见附注五"
    write_rows_openpyxl(os.path.join(folder, "noted.xlsx"), sheets)
    # The same words in the income statement: 其中：利息费用, a part 财务费用 holds.
    sheets = printed_sheets(False, False)
    for row in sheets[1][1]:
        if row and row[0] == "其中：利息费用":
            row[2] = "见附注六"
    write_rows_openpyxl(os.path.join(folder, "noted-income.xlsx"), sheets)


def write_printed(folder):
    sources = []
    for name, orientation, whole_page, width, centred, amounts, older in PRINTED_FILES:
        path = os.path.join(folder, name + ".xlsx")
        write_rows_openpyxl(path, printed_sheets(amounts == "text", older))
        book = openpyxl.load_workbook(path)
        for sheet, widths, columns in ((book["资产负债表"], [24, 6, width, width, 30, 6, width, width], (3, 4, 7, 8)),
                                       (book["利润表"], [34, 6, width, width, width], (3, 4, 5))):
            for index, value in enumerate(widths):
                sheet.column_dimensions[letter(index)].width = value
            for row in sheet.iter_rows(min_row=4):
                for cell in row:
                    if cell.column not in columns or cell.value is None:
                        continue
                    if amounts == "text":
                        cell.alignment = Alignment(horizontal="right")
                    elif amounts != "general":
                        cell.number_format = amounts
            if centred:
                for cell in sheet[3]:
                    cell.alignment = Alignment(horizontal="center")
            sheet.page_setup.orientation = orientation
            sheet.page_setup.paperSize = sheet.PAPERSIZE_A4
            sheet.sheet_properties.pageSetUpPr.fitToPage = True
            sheet.page_setup.fitToWidth = 1
            sheet.page_setup.fitToHeight = 1 if whole_page else 0
        book.save(path)
        sources.append(path)
    with tempfile.TemporaryDirectory() as profile:
        subprocess.run(
            ["soffice", "-env:UserInstallation=file://" + profile, "--headless", "--norestore",
             "--convert-to", "pdf", "--outdir", folder] + sources,
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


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


def draw_balance_page(c, font, split_headers, company=COMPANY, rows=None, shown=amount_text,
                      title_date="2023年12月31日", headings=("期末余额", "年初余额")):
    """rows default to the 甲乙 table body; shown writes an amount; headings
    other than the plain ones are set small enough to fit their columns."""
    c.setFont(font, 16)
    c.drawString(360, 560, "资产负债表")
    c.setFont(font, 9)
    c.drawString(30, 535, "编制单位：" + company)
    c.drawString(360, 535, title_date)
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
            c.setFont(font, 9 if headings == ("期末余额", "年初余额") else 6)
            c.drawRightString(side["closing"], y, headings[0])
            c.drawRightString(side["opening"], y, headings[1])
            c.setFont(font, 9)
    y -= 20
    for row in balance_rows() if rows is None else rows:
        for side, cells in ((LEFT, row[:4]), (RIGHT, row[4:])):
            name, line, closing, opening = cells
            if name is None:
                continue
            c.drawString(side["name"], y, name)
            if line is not None:
                c.drawCentredString(side["line"], y, str(line))
            if closing is not None:
                c.drawRightString(side["closing"], y, shown(closing))
                c.drawRightString(side["opening"], y, shown(opening))
        y -= 16


def draw_income_page(c, font, company=COMPANY, lines=INCOME, shown=amount_text):
    c.setFont(font, 16)
    c.drawString(360, 560, "利润表")
    c.setFont(font, 9)
    c.drawString(30, 535, "编制单位：" + company)
    c.drawString(360, 535, "2023年度")
    c.drawString(740, 535, "单位：元")
    y = 505
    c.drawString(30, y, "项目")
    c.drawCentredString(300, y, "行次")
    c.drawRightString(460, y, "本期金额")
    c.drawRightString(600, y, "上期金额")
    y -= 20
    for name, line, current, previous in lines:
        c.drawString(30, y, name)
        c.drawCentredString(300, y, str(line))
        c.drawRightString(460, y, shown(current))
        c.drawRightString(600, y, shown(previous))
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
    # Headings that carry their column's date, under a month title or none.
    for name, title, headings in (("month-title.pdf", "2023年12月", ("期末余额", "年初余额(2023年1月1日)")),
                                  ("dated-headings.pdf", "",
                                   ("期末余额(2023年12月31日)", "上年年末余额(2022年12月31日)"))):
        c = canvas.Canvas(os.path.join(folder, name), pagesize=landscape(A4))
        draw_balance_page(c, font, False, title_date=title, headings=headings)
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


# ---------------------------------------------------------------- one-sided balance sheets

ONE_SIDED_ROWS = ASSETS + [ASSET_TOTAL] + LIABILITIES + [GRAND_TOTAL]
ONE_SIDED_FILES = ["one-sided.xlsx", "one-sided.xls", "one-sided-pages.pdf", "one-sided-titles.pdf",
                   "one-sided-program.pdf"]


def one_sided_sheets(numbered=True, opening_first=False):
    amounts = ["年初余额", "期末余额"] if opening_first else ["期末余额", "年初余额"]
    header = ["项目"] + (["行次"] if numbered else []) + amounts
    balance = [["资产负债表"], [None] * (len(header) - 1) + ["会小企01表"],
               ["编制单位：" + COMPANY, None, "2023年12月31日", "单位：元"][:len(header)], header]
    for name, line, closing, opening in ONE_SIDED_ROWS:
        values = [opening, closing] if opening_first else [closing, opening]
        balance.append([name] + ([line] if numbered else []) + values)
    income = [["利润表"], ["编制单位：" + COMPANY, "2023年度", None, "单位：元"], ["项目", "行次", "本期金额", "上期金额"]]
    income += [list(row) for row in INCOME]
    return [("资产负债表", balance), ("利润表", income)]


def write_one_sided(folder):
    write_rows_openpyxl(os.path.join(folder, "one-sided.xlsx"), one_sided_sheets())
    write_rows_xlwt(os.path.join(folder, "one-sided.xls"), one_sided_sheets(numbered=False, opening_first=True))
    # Printed in portrait by LibreOffice, the liabilities and equity from a
    # new page on; the header repeated there or not.
    sources = []
    with tempfile.TemporaryDirectory() as scratch:
        for name, repeat in (("one-sided-pages", False), ("one-sided-titles", True)):
            path = os.path.join(scratch, name + ".xlsx")
            write_rows_openpyxl(path, one_sided_sheets())
            book = openpyxl.load_workbook(path)
            for sheet in (book["资产负债表"], book["利润表"]):
                for index, value in enumerate([30, 6, 12, 12]):
                    sheet.column_dimensions[letter(index)].width = value
                sheet.page_setup.orientation = "portrait"
                sheet.page_setup.paperSize = sheet.PAPERSIZE_A4
            balance = book["资产负债表"]
            balance.row_breaks.append(Break(id=4 + len(ASSETS) + 1))   # after 资产总计
            if repeat:
                balance.print_title_rows = "$4:$4"
            book.save(path)
            sources.append(path)
        subprocess.run(
            ["soffice", "-env:UserInstallation=file://" + os.path.join(scratch, "profile"), "--headless",
             "--norestore", "--convert-to", "pdf", "--outdir", folder] + sources,
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    write_one_sided_program(os.path.join(folder, "one-sided-program.pdf"), cjk_font())


def write_one_sided_program(path, font):
    """Portrait A4: the header on each page, the page count under the table."""
    c = canvas.Canvas(path, pagesize=A4)
    columns = {"name": 50, "line": 300, "closing": 420, "opening": 530}

    def header(y):
        c.drawString(columns["name"], y, "项目")
        c.drawCentredString(columns["line"], y, "行次")
        c.drawRightString(columns["closing"], y, "期末余额")
        c.drawRightString(columns["opening"], y, "年初余额")

    def footer(number):
        c.drawCentredString(300, 60, "第%d页 共3页" % number)

    split = len(ASSETS) + 1
    c.setFont(font, 16)
    c.drawCentredString(300, 800, "资产负债表")
    c.setFont(font, 9)
    c.drawRightString(530, 780, "会小企01表")
    c.drawString(50, 765, "编制单位：" + COMPANY)
    c.drawString(260, 765, "2023年12月31日")
    c.drawRightString(530, 765, "单位：元")
    for number, rows in ((1, ONE_SIDED_ROWS[:split]), (2, ONE_SIDED_ROWS[split:])):
        y = 740 if number == 1 else 800
        header(y)
        y -= 20
        for name, line, closing, opening in rows:
            c.drawString(columns["name"], y, name)
            if line is not None:
                c.drawCentredString(columns["line"], y, str(line))
            if closing is not None:
                c.drawRightString(columns["closing"], y, amount_text(closing))
                c.drawRightString(columns["opening"], y, amount_text(opening))
            y -= 16
        footer(number)
        c.showPage()
        c.setFont(font, 9)
    draw_income_page(c, font)
    c.setFont(font, 9)
    footer(3)
    c.showPage()
    c.save()


# ---------------------------------------------------------------- formulas without results

# What each total of the 甲乙 statements adds: (name, [(term, sign)]); a
# section total adds the items since its heading.
BALANCE_SUMS = {
    "流动资产合计": "流动资产：",
    "非流动资产合计": "非流动资产：",
    "流动负债合计": "流动负债：",
    "所有者权益（或股东权益）合计": "所有者权益（或股东权益）：",
}
BALANCE_TERMS = {
    "资产总计": [("流动资产合计", 1), ("非流动资产合计", 1)],
    "负债合计": [("流动负债合计", 1), ("长期借款", 1)],
    "负债和所有者权益（或股东权益）总计": [("负债合计", 1), ("所有者权益（或股东权益）合计", 1)],
}
INCOME_TERMS = {
    "二、营业利润": [("一、营业收入", 1), ("减：营业成本", -1), ("税金及附加", -1), ("销售费用", -1),
                ("管理费用", -1), ("研发费用", -1), ("财务费用", -1), ("加：投资收益", 1)],
    "三、利润总额": [("二、营业利润", 1), ("加：营业外收入", 1), ("减：营业外支出", -1)],
    "四、净利润": [("三、利润总额", 1), ("减：所得税费用", -1)],
}
# Items written as formulas of their own figure: (name, formula of the closing
# or current amount, of the opening or comparison amount).
FORMULA_ITEMS = {"货币资金": ("=100000+25000.5", "=98000"), "一、营业收入": ("=500000", "=420000")}


def formula_sheets(totals, items=(), typed_item=None, liabilities=None, income_after=()):
    """The 甲乙 statements as (sheet name, rows) of values and formulas:
    totals, the totals as formulas; items, names of FORMULA_ITEMS written as
    their formulas; typed_item, (name, closing formula) of one item;
    liabilities, the claims' lines in place of LIABILITIES; income_after,
    lines after 四、净利润, a figure "=rest" the net profit less the lines
    above it after it."""
    balance = [["资产负债表"], ["编制单位：" + COMPANY, None, "2023年12月31日", None, None, None, None, "单位：元"],
               list(BALANCE_HEADER)]
    first = len(balance) + 1   # the sheet row of the first line
    body = balance_rows(liabilities)
    where = {}                 # name -> (row, name column) of the line
    for r, cells in enumerate(body):
        for side in (0, 4):
            if cells[side] is not None:
                where[cells[side]] = (first + r, side)
    for r, cells in enumerate(body):
        row = list(cells)
        for side in (0, 4):
            name = row[side]
            if name is None:
                continue
            for offset, amount_column in ((2, side + 2), (3, side + 3)):
                column = letter(amount_column)
                if totals and name in BALANCE_SUMS:
                    heading_row = where[BALANCE_SUMS[name]][0]
                    row[side + offset] = "=SUM(%s%d:%s%d)" % (column, heading_row + 1, column, first + r - 1)
                elif totals and name in BALANCE_TERMS:
                    row[side + offset] = "=" + "+".join(
                        "%s%d" % (column, where[term][0]) for term, _ in BALANCE_TERMS[name])
                elif name in items:
                    row[side + offset] = FORMULA_ITEMS[name][offset - 2]
            if typed_item and name == typed_item[0]:
                row[side + 2] = typed_item[1]
        balance.append(row)
    income = [["利润表"], ["编制单位：" + COMPANY, "2023年度", None, "单位：元"], ["项目", "行次", "本期金额", "上期金额"]]
    first = len(income) + 1
    rows_of = {entry[0]: first + i for i, entry in enumerate(INCOME)}
    for entry in INCOME:
        row = list(entry)
        for c in (2, 3):
            column = letter(c)
            if totals and entry[0] in INCOME_TERMS:
                terms = INCOME_TERMS[entry[0]]
                text = "=" + "".join(("+" if sign > 0 else "-") + "%s%d" % (column, rows_of[term])
                                     for term, sign in terms)
                row[c] = text.replace("=+", "=")
            elif entry[0] in items:
                row[c] = FORMULA_ITEMS[entry[0]][c - 2]
        income.append(row)
    net_row = rows_of["四、净利润"]
    for k, entry in enumerate(income_after):
        row = list(entry)
        for c in (2, 3):
            if row[c] == "=rest":
                column = letter(c)
                row[c] = "=%s%d" % (column, net_row) + "".join(
                    "-%s%d" % (column, net_row + 1 + j) for j in range(k))
        income.append(row)
    return [("资产负债表", balance), ("利润表", income)]


def formula_result(formula):
    """The figure an item's formula of constants gives."""
    return eval(formula[1:], {"__builtins__": {}})


def write_formula_xlsxwriter(path, sheets, item_results):
    """item_results: save the results of FORMULA_ITEMS' formulas."""
    book = xlsxwriter.Workbook(path)
    for name, rows in sheets:
        sheet = book.add_worksheet(name)
        for r, row in enumerate(rows):
            for c, value in enumerate(row):
                if isinstance(value, str) and value.startswith("="):
                    item = rows[r][0] in FORMULA_ITEMS or rows[r][4 if c >= 4 else 0] in FORMULA_ITEMS
                    if item and item_results:
                        sheet.write_formula(r, c, value, None, formula_result(value))
                    else:
                        sheet.write_formula(r, c, value)
                elif isinstance(value, str):
                    sheet.write_string(r, c, value)
                elif value is not None:
                    sheet.write_number(r, c, value)
    book.close()


def save_item_results(path):
    """Gives the formulas of FORMULA_ITEMS the results openpyxl leaves out,
    as a writer that saved some results does; the totals keep none."""
    results = {}
    for entry in FORMULA_ITEMS.values():
        for formula in entry:
            results[formula[1:]] = formula_result(formula)
    scratch = path + ".part"
    with zipfile.ZipFile(path) as source, zipfile.ZipFile(scratch, "w", zipfile.ZIP_DEFLATED) as target:
        for info in source.infolist():
            data = source.read(info.filename)
            if info.filename.startswith("xl/worksheets/sheet"):
                text = data.decode("utf-8")
                for formula, value in results.items():
                    text = text.replace("<f>%s</f><v></v>" % formula, "<f>%s</f><v>%r</v>" % (formula, value))
                    text = text.replace("<f>%s</f><v/>" % formula, "<f>%s</f><v>%r</v>" % (formula, value))
                data = text.encode("utf-8")
            target.writestr(info, data)
    os.replace(scratch, path)


def write_formulas(folder):
    write_rows_openpyxl(os.path.join(folder, "formulas-openpyxl.xlsx"), formula_sheets(True))
    write_formula_xlsxwriter(os.path.join(folder, "formulas-xlsxwriter.xlsx"), formula_sheets(True), False)
    mixed = os.path.join(folder, "formulas-mixed-openpyxl.xlsx")
    write_rows_openpyxl(mixed, formula_sheets(True, FORMULA_ITEMS))
    save_item_results(mixed)
    write_formula_xlsxwriter(os.path.join(folder, "formulas-mixed-xlsxwriter.xlsx"),
                             formula_sheets(True, FORMULA_ITEMS), True)
    write_rows_openpyxl(os.path.join(folder, "formulas-item.xlsx"),
                        formula_sheets(False, typed_item=("应收账款", "=30000+6000")))
    # The claims 86,300.00 above the assets, both grand totals formulas.
    apart = [entry if entry[0] != "长期借款" else (entry[0], entry[1], entry[2] + 86300, entry[3]) for entry in LIABILITIES]
    write_rows_openpyxl(os.path.join(folder, "formulas-unbalanced.xlsx"), formula_sheets(True, liabilities=apart))
    # 库存股 printed -5,000.00 without 减 among the equity its formula adds.
    treasury = []
    for entry in LIABILITIES:
        if entry[0] == "未分配利润":
            entry = (entry[0], entry[1], entry[2] + 5000, entry[3] + 5000)
        treasury.append(entry)
        if entry[0] == "资本公积":
            treasury.append(("库存股", 49, -5000, -5000))
    write_rows_openpyxl(os.path.join(folder, "formulas-treasury.xlsx"), formula_sheets(True, liabilities=treasury))
    # The net profit's breakdown, its second part the formula of the rest.
    write_rows_openpyxl(os.path.join(folder, "formulas-parts.xlsx"),
                        formula_sheets(True, income_after=[("（一）持续经营净利润", 19, 70000, 50000),
                                                           ("（二）终止经营净利润", 20, "=rest", "=rest")]))


def write_nonprofit(path):
    """A foundation's statements: 非限定性/限定性净资产, 业务活动表."""
    balance = [["资产负债表", None, None, "会民非01表"],
               ["编制单位：杭州青禾公益基金会", None, "2023年12月31日", "单位：元"],
               ["资产", "行次", "年初数", "期末数"],
               ["货币资金", 1, 800000.0, 1000000.0],
               ["资产合计", 2, 800000.0, 1000000.0],
               ["非限定性净资产", 3, 600000.0, 700000.0],
               ["限定性净资产", 4, 200000.0, 300000.0],
               ["负债和净资产总计", 5, 800000.0, 1000000.0]]
    activities = [["业务活动表", None, None, "会民非02表"],
                  ["编制单位：杭州青禾公益基金会", None, "2023年度", "单位：元"],
                  ["项目", "行次", "本年累计数", "上年数"],
                  ["一、收入", 1, 500000.0, 400000.0],
                  ["捐赠收入", 2, 500000.0, 400000.0],
                  ["二、费用", 3, 300000.0, 250000.0],
                  ["三、净资产变动额", 4, 200000.0, 150000.0]]
    write_rows_openpyxl(path, [("资产负债表", balance), ("业务活动表", activities)])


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
    write_other_programs(folder)
    write_three_columns(folder)
    write_qianyuan(folder)
    write_printed(folder)
    write_unbalanced(folder)
    write_noted(folder)
    write_one_sided(folder)
    write_formulas(folder)
    write_nonprofit(os.path.join(folder, "nonprofit.xlsx"))


if __name__ == "__main__":
    main()
