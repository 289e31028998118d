#!/usr/bin/env python3
"""Writes one company's 2023 statements in many layouts, and a manifest.
Usage: make_statement_layouts.py <folder>

The company of company.py, its true figures defined once below: a balance
sheet at 2023-12-31 with the balances of 2023-01-01, the income statement of
2023 beside 2022, and the December pack (本月数, 本年累计数 and 上年同期累计数).
Each layout lays them out as another program would: title and info rows,
the company line's forms, 元/万元/千元 in a 单位 line or in the amount
headings, the period and heading wordings of real exports, the two-sided or
the one-sided balance sheet (printed also with its liabilities and equity
on a page of their own), the closing or the opening column first, a 行次
column, hidden columns and rows, amounts as numbers or as text, headings
printed centred or aligned as their column's text. Each layout
is written by one or more writers: openpyxl, XlsxWriter, LibreOffice's .xls,
LibreOffice's PDF print (landscape fitted to the page, or portrait), and
ReportLab.

manifest.json lists every layout: its files, what it is, and what an import
must give: the figures as the file shows them (in yuan), the company, the
period and the ratios of the analysis, or a refusal and its true reason.
"""
import json
import os
import subprocess
import sys
import tempfile

import openpyxl
import openpyxl.styles
import xlsxwriter
from openpyxl.utils import get_column_letter
from openpyxl.worksheet.pagebreak import Break
from reportlab.lib.pagesizes import A4, landscape
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from company import COMPANY_NAME, YEAR  # noqa: E402

PRIOR = YEAR - 1

# ---------------------------------------------------------------- true figures

# The income statement: (label, line key, 本年, 上年, 本月). Expenses and
# losses carry the sign the form prints them with.
INCOME_LINES = [
    ("一、营业收入", "Revenue", 12580000.00, 10960000.00, 1150000.00),
    ("减：营业成本", "CostOfRevenue", 9056000.00, 8002300.00, 842500.00),
    ("税金及附加", "TaxesAndSurcharges", 86500.00, 74200.00, 8100.00),
    ("销售费用", "SellingExpenses", 612300.00, 548900.00, 61200.00),
    ("管理费用", "AdministrativeExpenses", 1045600.00, 962400.00, 98700.00),
    ("研发费用", "ResearchExpenses", 438900.00, 385600.00, 42300.00),
    ("财务费用", "FinanceExpenses", 126400.00, 142800.00, 10900.00),
    ("其中：利息费用", "InterestExpense", 142000.00, 156300.00, 12100.00),
    ("利息收入", "InterestIncome", 18600.00, 16200.00, 1400.00),
    ("加：其他收益", "OtherIncome", 52000.00, 40000.00, 6000.00),
    ("投资收益（损失以“－”号填列）", "InvestmentIncome", 35000.00, 28000.00, 3500.00),
    ("信用减值损失（损失以“－”号填列）", "CreditImpairmentLoss", -48200.00, -31500.00, -5200.00),
    ("资产减值损失（损失以“－”号填列）", "AssetImpairmentLoss", 0.0, 0.0, 0.0),
    ("二、营业利润（亏损以“－”号填列）", "OperatingProfit", None, None, None),
    ("加：营业外收入", "NonOperatingIncome", 21000.00, 15600.00, 2000.00),
    ("减：营业外支出", "NonOperatingExpense", 13500.00, 9800.00, 1500.00),
    ("三、利润总额（亏损总额以“－”号填列）", "TotalProfit", None, None, None),
    ("减：所得税费用", "IncomeTaxExpense", None, None, None),
    ("四、净利润（净亏损以“－”号填列）", "NetProfit", None, None, None),
]


def add_up_income():
    """Fills the profit lines of every column so that they add up."""
    columns = {}
    for column in range(3):
        v = {key: values[column] for _, key, *values in INCOME_LINES}
        operating = (v["Revenue"] - v["CostOfRevenue"] - v["TaxesAndSurcharges"] - v["SellingExpenses"]
                     - v["AdministrativeExpenses"] - v["ResearchExpenses"] - v["FinanceExpenses"] + v["OtherIncome"]
                     + v["InvestmentIncome"] + v["CreditImpairmentLoss"] + v["AssetImpairmentLoss"])
        v["OperatingProfit"] = round(operating, 2)
        v["TotalProfit"] = round(operating + v["NonOperatingIncome"] - v["NonOperatingExpense"], 2)
        v["IncomeTaxExpense"] = round(v["TotalProfit"] * 0.25, 2)
        v["NetProfit"] = round(v["TotalProfit"] - v["IncomeTaxExpense"], 2)
        columns[column] = v
    lines = []
    for label, key, *_ in INCOME_LINES:
        lines.append((label, key, columns[0][key], columns[1][key], columns[2][key]))
    return lines


INCOME = add_up_income()
YEAR_FIGURES = {key: year for _, key, year, _, _ in INCOME}
PRIOR_FIGURES = {key: prior for _, key, _, prior, _ in INCOME}
MONTH_FIGURES = {key: month for _, key, _, _, month in INCOME}
NET_PROFIT = YEAR_FIGURES["NetProfit"]

# The balance sheet, (label, 行次, closing, opening); None for a heading row.
# 货币资金 and the retained profit are worked out below, so that assets equal
# liabilities and equity at both dates and equity grows by the year's profit.
ASSET_ROWS = [
    ("流动资产：", None, None, None),
    ("货币资金", 1, None, 986210.40),
    ("交易性金融资产", 2, 0.0, 0.0),
    ("应收账款", 4, 2180000.00, 2143000.00),
    ("预付账款", 5, 156800.00, 132500.00),
    ("其他应收款", 6, 48600.00, 52300.00),
    ("存货", 7, 1512000.00, 1491000.00),
    ("流动资产合计", 10, None, None),
    ("非流动资产：", None, None, None),
    ("固定资产", 15, 3865200.00, 4120600.00),
    ("无形资产", 18, 612000.00, 655000.00),
    ("长期待摊费用", 20, 84000.00, 126000.00),
    ("非流动资产合计", 23, None, None),
    ("资产总计", 24, None, None),
]
LIABILITY_ROWS = [
    ("流动负债：", None, None, None),
    ("短期借款", 25, 1500000.00, 1800000.00),
    ("应付账款", 27, 1386500.00, 1254800.00),
    ("预收账款", 28, 210000.00, 185000.00),
    ("应付职工薪酬", 29, 325600.00, 298400.00),
    ("应交税费", 30, 146300.00, 128700.00),
    ("其他应付款", 31, 95200.00, 88600.00),
    ("流动负债合计", 34, None, None),
    ("非流动负债：", None, None, None),
    ("长期借款", 35, 1000000.00, 1200000.00),
    ("非流动负债合计", 38, None, None),
    ("负债合计", 39, None, None),
    ("所有者权益（或股东权益）：", None, None, None),
    ("实收资本（或股本）", 40, 3000000.00, 3000000.00),
    ("资本公积", 41, 450000.00, 450000.00),
    ("盈余公积", 43, None, 286000.00),
    ("未分配利润", 44, None, None),
    ("所有者权益（或股东权益）合计", 45, None, None),
    ("负债和所有者权益（或股东权益）总计", 46, None, None),
]


def add_up_balance():
    assets = {name: [closing, opening] for name, _, closing, opening in ASSET_ROWS if name[-1] not in "：" }
    claims = {name: [closing, opening] for name, _, closing, opening in LIABILITY_ROWS if name[-1] not in "："}
    current_assets = ("货币资金", "交易性金融资产", "应收账款", "预付账款", "其他应收款", "存货")
    fixed_assets = ("固定资产", "无形资产", "长期待摊费用")
    current_claims = ("短期借款", "应付账款", "预收账款", "应付职工薪酬", "应交税费", "其他应付款")
    for column in (0, 1):
        def total(names, table):
            return round(sum(table[name][column] for name in names), 2)
        claims["流动负债合计"][column] = total(current_claims, claims)
        claims["非流动负债合计"][column] = claims["长期借款"][column]
        claims["负债合计"][column] = round(claims["流动负债合计"][column] + claims["非流动负债合计"][column], 2)
    # Opening equity from the opening assets; the profit of the year, a tenth
    # of it to the surplus reserve, gives the closing equity, and the cash
    # closes the sheet.
    def opening_total(names):
        return round(sum(assets[name][1] for name in names), 2)
    assets["流动资产合计"][1] = opening_total(current_assets)
    assets["非流动资产合计"][1] = opening_total(fixed_assets)
    assets["资产总计"][1] = round(assets["流动资产合计"][1] + assets["非流动资产合计"][1], 2)
    opening_equity = round(assets["资产总计"][1] - claims["负债合计"][1], 2)
    claims["未分配利润"][1] = round(opening_equity - 3000000.00 - 450000.00 - 286000.00, 2)
    reserve = round(NET_PROFIT * 0.1, 2)
    claims["盈余公积"][0] = round(286000.00 + reserve, 2)
    claims["未分配利润"][0] = round(claims["未分配利润"][1] + NET_PROFIT - reserve, 2)
    for column in (0, 1):
        claims["所有者权益（或股东权益）合计"][column] = round(
            sum(claims[name][column] for name in ("实收资本（或股本）", "资本公积", "盈余公积", "未分配利润")), 2)
        claims["负债和所有者权益（或股东权益）总计"][column] = round(
            claims["负债合计"][column] + claims["所有者权益（或股东权益）合计"][column], 2)
    closing_total = claims["负债和所有者权益（或股东权益）总计"][0]
    non_current = round(sum(assets[name][0] for name in fixed_assets), 2)
    others = round(sum(assets[name][0] for name in current_assets if name != "货币资金"), 2)
    assets["货币资金"][0] = round(closing_total - non_current - others, 2)
    assets["流动资产合计"][0] = round(closing_total - non_current, 2)
    assets["非流动资产合计"][0] = non_current
    assets["资产总计"][0] = closing_total
    assert assets["资产总计"][1] == claims["负债和所有者权益（或股东权益）总计"][1]
    assert abs(claims["所有者权益（或股东权益）合计"][0] - claims["所有者权益（或股东权益）合计"][1] - NET_PROFIT) < 0.005
    fill = lambda rows, table: [(n, l, *(table[n] if n in table else (None, None))) for n, l, _, _ in rows]
    return fill(ASSET_ROWS, assets), fill(LIABILITY_ROWS, claims)


ASSETS, LIABILITIES = add_up_balance()

# ---------------------------------------------------------------- layouts

# Every dimension has its default; each layout names what it changes.
DEFAULT = {
    "kind": "annual",            # annual | month (the December pack)
    "title": True,               # title row and form code
    "info": "cells",             # the company line's form (COMPANY_FORMS)
    "unit": "元",                # 元 | 万元 | 千元
    "unitPlace": "line",         # line | heading
    "balanceDate": "2023年12月31日",
    "balanceHeads": ("期末余额", "年初余额"),
    "incomePeriod": "2023年度",
    "incomeHeads": ("本期金额", "上期金额"),
    "third": None,               # month pack: None | visible | hidden (上年同期累计数)
    "sides": "two",              # two | one
    "openingFirst": False,
    "lineColumn": True,          # 行次
    "hidden": None,              # None | columns | rows | both
    "text": False,               # amounts written as text
    "numberLines": False,        # 行次 written as numbers, also where the amounts are text
    "files": "one",              # one | two (balance and income apart)
    "rightHeadings": False,      # printed: headings aligned as their column's text, not centred
    "pageBreak": False,          # printed one-sided: the liabilities and equity from a new page on
}

SCALES = {"元": 1, "万元": 10000, "千元": 1000}


def layout(name, writers, **changes):
    entry = dict(DEFAULT)
    if changes.get("kind") == "month":
        entry.update(incomePeriod="2023年12月", incomeHeads=("本月数", "本年累计数"))
    entry.update(changes)
    entry["name"] = name
    entry["writers"] = writers
    return entry


XL = ["openpyxl", "xls"]
ALL_SHEETS = ["openpyxl", "xlsxwriter", "xls"]
PRINTS = ["pdf-landscape", "reportlab"]

LAYOUTS = [
    # The ordinary annual export, in every writer.
    layout("annual", ALL_SHEETS + PRINTS + ["pdf-portrait"]),
    layout("annual-text", ALL_SHEETS + PRINTS, text=True),
    layout("annual-text-number-lines", XL + ["pdf-landscape"], text=True, numberLines=True),
    layout("annual-no-title", XL + ["pdf-landscape"], title=False),
    layout("annual-no-line-column", XL + PRINTS, lineColumn=False),
    layout("annual-opening-first", XL + PRINTS, openingFirst=True),
    layout("annual-one-sided", XL + ["pdf-portrait", "reportlab"], sides="one"),
    layout("annual-one-sided-text", ["openpyxl", "xlsxwriter"], sides="one", text=True),
    layout("annual-one-sided-pages", ["pdf-portrait"], sides="one", pageBreak=True),
    layout("annual-two-files", ["openpyxl", "xls"], files="two"),
    layout("annual-right-headings", ["reportlab", "pdf-landscape"], rightHeadings=True),
    # Company lines.
    layout("company-one-line", XL + PRINTS, info="line"),
    layout("company-bracket-date", XL + PRINTS, info="bracket"),
    layout("company-所属期间", XL + ["pdf-landscape"], info="label:所属期间："),
    layout("company-所属期", XL, info="label:所属期："),
    layout("company-税款所属期", XL, info="label:税款所属期："),
    layout("company-报告期", XL, info="label:报告期："),
    layout("company-报表期间", XL + ["reportlab"], info="label:报表期间："),
    layout("company-plain-name", XL + ["pdf-landscape"], info="plain"),
    layout("company-企业名称", XL + ["reportlab"], info="enterprise"),
    layout("company-none", XL, info="nocompany"),
    layout("bare", XL, info="bare", title=False),
    # Units and where they stand.
    layout("wanyuan", ALL_SHEETS + PRINTS, unit="万元"),
    layout("wanyuan-heading", XL + ["pdf-landscape"], unit="万元", unitPlace="heading"),
    layout("wanyuan-text", XL, unit="万元", text=True),
    layout("qianyuan", ALL_SHEETS + PRINTS, unit="千元"),
    layout("qianyuan-heading", XL, unit="千元", unitPlace="heading"),
    layout("yuan-heading", XL + ["reportlab"], unitPlace="heading"),
    # Balance dates and headings.
    layout("balance-2023-12-31", XL + ["pdf-landscape"], balanceDate="2023-12-31"),
    layout("balance-截至", XL, balanceDate="截至2023年12月31日"),
    layout("balance-截止至", XL, balanceDate="截止至2023年12月31日"),
    layout("balance-month-title", XL, balanceDate="2023年12月", incomePeriod="2023年1-12月"),
    layout("balance-期末数-年初数", XL + ["reportlab"], balanceHeads=("期末数", "年初数")),
    layout("balance-上年年末余额", XL + ["pdf-landscape"], balanceHeads=("期末余额", "上年年末余额")),
    layout("balance-年末余额", XL, balanceHeads=("年末余额", "年初余额")),
    layout("balance-opening-dated", XL, balanceHeads=("期末余额", "年初余额(2023年1月1日)"),
           balanceDate="2023年12月", incomePeriod="2023年1-12月"),
    layout("balance-prior-end-dated", XL, balanceHeads=("期末余额", "上年年末余额(2022年12月31日)"),
           balanceDate="2023年12月", incomePeriod="2023年1-12月"),
    # Income periods and headings of a year.
    layout("income-1-12月", XL + ["pdf-landscape"], incomePeriod="2023年1-12月"),
    layout("income-range", XL + ["reportlab"], incomePeriod="2023年1月1日至2023年12月31日"),
    layout("income-截至", XL, incomePeriod="截至2023年12月31日"),
    layout("income-本年初至", XL, incomePeriod="本年初至2023年12月31日"),
    layout("income-本年金额", XL, incomeHeads=("本年金额", "上年金额")),
    layout("income-本年累计-上年同期", XL + ["pdf-landscape"], incomeHeads=("本年累计", "上年同期")),
    layout("income-本年累计金额", XL, incomeHeads=("本年累计金额", "上年同期金额")),
    # The December pack.
    layout("month", ALL_SHEETS + PRINTS, kind="month"),
    layout("month-text", XL, kind="month", text=True),
    layout("month-third", ALL_SHEETS + PRINTS, kind="month", third="visible"),
    layout("month-third-hidden", ALL_SHEETS, kind="month", third="hidden"),
    layout("month-本月金额", XL, kind="month", incomeHeads=("本月金额", "本年累计金额")),
    layout("month-year-first", XL + ["reportlab"], kind="month", incomeHeads=("本年累计数", "本月数")),
    layout("month-balance-month-title", XL, kind="month", balanceDate="2023年12月"),
    layout("month-wanyuan", XL + ["pdf-landscape"], kind="month", unit="万元"),
    layout("month-company-所属期", XL, kind="month", info="label:所属期："),
    layout("month-two-files", XL, kind="month", files="two"),
    # Hidden columns and rows.
    layout("hidden-columns", ALL_SHEETS + ["pdf-landscape"], hidden="columns"),
    layout("hidden-rows", XL + ["pdf-landscape"], hidden="rows"),
    layout("hidden-both-text", ["openpyxl", "xlsxwriter"], hidden="both", text=True),
    # A few dimensions together, as one program writes them.
    layout("mixed-a", XL + ["pdf-landscape"], info="line", unit="万元", balanceHeads=("期末数", "年初数"),
           incomePeriod="2023年1-12月", lineColumn=False),
    layout("mixed-b", XL + ["reportlab"], title=False, info="enterprise", balanceDate="2023-12-31",
           incomeHeads=("本年金额", "上年金额"), openingFirst=True, text=True),
    layout("mixed-c", ["openpyxl", "xlsxwriter"], sides="one", unit="万元", unitPlace="heading",
           hidden="columns"),
    layout("mixed-month", XL + ["pdf-landscape"], kind="month", info="line", third="visible",
           lineColumn=False, text=True),
]

# ---------------------------------------------------------------- sheets

# A sheet: cells {(row, column): value}, value a float (a number cell) or a
# text; hidden rows and columns; merged ranges; column widths.
class Sheet:
    def __init__(self, name):
        self.name = name
        self.cells = {}
        self.hidden_rows = set()
        self.hidden_columns = set()
        self.merges = []
        self.widths = {}
        self.numbers = set()    # positions of amounts (for alignment)
        self.header_row = None
        self.break_before = None   # the row a new page starts with

    @property
    def last_column(self):
        return max(column for _, column in self.cells)


def amount(value, scale, as_text):
    """An amount as the sheet writes it, in its unit."""
    shown = round(value / scale, 2)
    if not as_text:
        return float(shown)
    if shown == 0:
        return "-"
    text = "{:,.2f}".format(abs(shown))
    return "(" + text + ")" if shown < 0 else text


def line_number(spec, line):
    """A 行次 as the sheet writes it: a printed number cell stands at its
    column's right edge, a text cell at its left."""
    return str(line) if spec["text"] and not spec["numberLines"] else float(line)


def shown_value(value, scale):
    """The yuan an amount of the sheet stands for."""
    return round(round(value / scale, 2) * scale, 2)


def info_rows(spec, date_text, first_column, last_column):
    """The rows above the table: [(column, text)] per row."""
    unit = "单位：" + spec["unit"] if spec["unitPlace"] == "line" else None
    form = spec["info"]
    if form == "bare":
        return []
    middle = (first_column + last_column) // 2
    rows = []
    if form == "cells":
        row = [(0, "编制单位：" + COMPANY_NAME), (middle, date_text)]
    elif form == "line":
        text = "编制单位：" + COMPANY_NAME + "    " + date_text
        if unit:
            text += "    " + unit
            unit = None
        row = [(0, text)]
    elif form == "bracket":
        row = [(0, "编制单位：" + COMPANY_NAME + "（" + date_text + "）")]
    elif form.startswith("label:"):
        row = [(0, "编制单位：" + COMPANY_NAME + "  " + form[len("label:"):] + date_text)]
    elif form == "plain":
        row = [(0, COMPANY_NAME), (middle, date_text)]
    elif form == "enterprise":
        row = [(0, "企业名称：" + COMPANY_NAME), (middle, "报表日期：" + date_text)]
    elif form == "nocompany":
        row = [(middle, date_text)]
    else:
        raise ValueError(form)
    if unit:
        row.append((last_column, unit))
    rows.append(row)
    return rows


def heading_unit(spec, heading):
    return heading + "（" + spec["unit"] + "）" if spec["unitPlace"] == "heading" else heading


def start_sheet(name, title, form_code, spec, date_text, columns):
    sheet = Sheet(name)
    row = 0
    if spec["title"]:
        sheet.cells[(0, 0)] = title
        sheet.merges.append((0, 0, 0, columns - 1))
        sheet.cells[(1, columns - 1)] = form_code
        row = 2
    for cells in info_rows(spec, date_text, 0, columns - 1):
        for column, text in cells:
            sheet.cells[(row, column)] = text
        row += 1
    return sheet, row


HIDDEN_CODES = {"货币资金": "1001", "应收账款": "1122", "存货": "1405", "固定资产": "1601", "短期借款": "2001",
                "应付账款": "2202", "实收资本（或股本）": "4001", "一、营业收入": "6001", "减：营业成本": "6401"}
# Lines a program leaves in the sheet but hides, all of them zero.
HIDDEN_ASSET_ROWS = [("衍生金融资产", 3, 0.0, 0.0), ("持有待售资产", 8, 0.0, 0.0)]
HIDDEN_CLAIM_ROWS = [("交易性金融负债", 26, 0.0, 0.0), ("持有待售负债", 32, 0.0, 0.0)]
HIDDEN_INCOME_ROWS = [("净敞口套期收益（损失以“－”号填列）", None, 0.0, 0.0, 0.0)]


# Where the hidden lines go on either side of the balance sheet: the same
# sheet rows, so that a hidden row hides nothing else.
HIDDEN_AT = 4


def with_hidden_rows(rows, hidden):
    """rows with the hidden zero lines put at HIDDEN_AT, and their places."""
    return rows[:HIDDEN_AT] + hidden + rows[HIDDEN_AT:], list(range(HIDDEN_AT, HIDDEN_AT + len(hidden)))


def balance_sheet(spec):
    scale = SCALES[spec["unit"]]
    hidden_rows = spec["hidden"] in ("rows", "both")
    hidden_columns = spec["hidden"] in ("columns", "both")
    closing_head, opening_head = (heading_unit(spec, head) for head in spec["balanceHeads"])
    amounts = [opening_head, closing_head] if spec["openingFirst"] else [closing_head, opening_head]

    def side_columns(first_label):
        heads = [first_label]
        if hidden_columns:
            heads.append("科目编码")
        if spec["lineColumn"]:
            heads.append("行次")
        return heads + amounts

    assets, claims = list(ASSETS), list(LIABILITIES)
    asset_marks, claim_marks = [], []
    if hidden_rows:
        assets, asset_marks = with_hidden_rows(assets, HIDDEN_ASSET_ROWS)
        claims, claim_marks = with_hidden_rows(claims, HIDDEN_CLAIM_ROWS)
    if spec["sides"] == "two":
        left = side_columns("资产")
        right = side_columns("负债和所有者权益（或股东权益）")
        heads = left + right
        bodies = [(0, assets, asset_marks), (len(left), claims, claim_marks)]
    else:
        heads = side_columns("项目")
        bodies = [(0, assets + claims, asset_marks + [len(assets) + mark for mark in claim_marks])]
    sheet, row = start_sheet("资产负债表", "资产负债表", "会企01表", spec, spec["balanceDate"], len(heads))
    sheet.header_row = header_row = row
    for column, head in enumerate(heads):
        sheet.cells[(row, column)] = head
    first_body = row + 1
    if spec["pageBreak"]:
        sheet.break_before = first_body + len(assets)   # one-sided: the claims under the assets
    for offset, rows, marks in bodies:
        for index, (name, line, closing, opening) in enumerate(rows):
            r = first_body + index
            column = offset
            sheet.cells[(r, column)] = name
            column += 1
            if hidden_columns:
                if name in HIDDEN_CODES:
                    sheet.cells[(r, column)] = float(HIDDEN_CODES[name])
                sheet.hidden_columns.add(column)
                column += 1
            if spec["lineColumn"]:
                if line is not None:
                    sheet.cells[(r, column)] = line_number(spec, line)
                column += 1
            if closing is not None:
                values = [opening, closing] if spec["openingFirst"] else [closing, opening]
                for value in values:
                    sheet.cells[(r, column)] = amount(value, scale, spec["text"])
                    sheet.numbers.add((r, column))
                    column += 1
            if index in marks:
                sheet.hidden_rows.add(r)
    if hidden_columns:
        for offset, _, _ in bodies:
            sheet.hidden_columns.add(offset + 1)
    widths(sheet, heads)
    return sheet, header_row


def income_heads(spec):
    heads = list(spec["incomeHeads"])
    if spec["kind"] == "month" and spec["third"]:
        heads.append("上年同期累计数")
    return heads


def income_values(spec, key):
    """The amounts of one line under the income headings, in their order."""
    year, prior, month = YEAR_FIGURES[key], PRIOR_FIGURES[key], MONTH_FIGURES[key]
    if spec["kind"] == "annual":
        return [year, prior]
    first, second = spec["incomeHeads"]
    values = [month, year] if first.startswith("本月") else [year, month]
    if spec["third"]:
        values.append(prior)
    return values


def income_sheet(spec):
    scale = SCALES[spec["unit"]]
    hidden_rows = spec["hidden"] in ("rows", "both")
    hidden_columns = spec["hidden"] in ("columns", "both")
    heads = ["项目"]
    if hidden_columns:
        heads.append("科目编码")
    if spec["lineColumn"]:
        heads.append("行次")
    amount_heads = [heading_unit(spec, head) for head in income_heads(spec)]
    heads += amount_heads
    form_code = "会企02表"
    sheet, row = start_sheet("利润表", "利润表", form_code, spec, spec["incomePeriod"], len(heads))
    sheet.header_row = header_row = row
    for column, head in enumerate(heads):
        sheet.cells[(row, column)] = head
    third_column = len(heads) - 1 if spec["third"] == "hidden" else None
    lines = [(label, key, number + 1) for number, (label, key, *_) in enumerate(INCOME)]
    marks = []
    if hidden_rows:
        at = next(i for i, line in enumerate(lines) if line[1] == "CreditImpairmentLoss")
        lines.insert(at, (HIDDEN_INCOME_ROWS[0][0], None, None))
        marks.append(at)
    r = row + 1
    for index, (label, key, number) in enumerate(lines):
        column = 0
        sheet.cells[(r, column)] = label
        column += 1
        if hidden_columns:
            if label in HIDDEN_CODES:
                sheet.cells[(r, column)] = float(HIDDEN_CODES[label])
            column += 1
        if spec["lineColumn"]:
            if number is not None:
                sheet.cells[(r, column)] = line_number(spec, number)
            column += 1
        values = income_values(spec, key) if key else [0.0] * len(amount_heads)
        for value in values:
            sheet.cells[(r, column)] = amount(value, scale, spec["text"])
            sheet.numbers.add((r, column))
            column += 1
        if index in marks:
            sheet.hidden_rows.add(r)
        r += 1
    if hidden_columns:
        sheet.hidden_columns.add(1)
    if third_column is not None:
        sheet.hidden_columns.add(third_column)
    widths(sheet, heads)
    return sheet, header_row


def widths(sheet, heads):
    for column, head in enumerate(heads):
        if head.startswith(("资产", "负债", "项目")):
            sheet.widths[column] = 34
        elif head in ("行次", "科目编码"):
            sheet.widths[column] = 6
        else:
            sheet.widths[column] = 18

# ---------------------------------------------------------------- writers

MONEY = '#,##0.00;(#,##0.00);"-"'


def write_openpyxl(path, sheets, orientation=None, right_headings=False):
    book = openpyxl.Workbook()
    book.remove(book.active)
    for sheet in sheets:
        ws = book.create_sheet(sheet.name)
        amount_columns = {column for _, column in sheet.numbers}
        for (row, column), value in sorted(sheet.cells.items()):
            cell = ws.cell(row=row + 1, column=column + 1, value=value)
            if isinstance(value, float) and (row, column) in sheet.numbers:
                cell.number_format = MONEY
            if row == sheet.header_row and right_headings:
                side = "right" if column in amount_columns else "left"
                cell.alignment = openpyxl.styles.Alignment(horizontal=side)
            elif row == sheet.header_row or (row, column) == (0, 0) and sheet.merges:
                cell.alignment = openpyxl.styles.Alignment(horizontal="center")
        for top, left, bottom, right in sheet.merges:
            ws.merge_cells(start_row=top + 1, start_column=left + 1, end_row=bottom + 1, end_column=right + 1)
        for column, width in sheet.widths.items():
            ws.column_dimensions[get_column_letter(column + 1)].width = width
        for column in sheet.hidden_columns:
            ws.column_dimensions[get_column_letter(column + 1)].hidden = True
        for row in sheet.hidden_rows:
            ws.row_dimensions[row + 1].hidden = True
        if sheet.break_before is not None:
            ws.row_breaks.append(Break(id=sheet.break_before))   # after the row before it (1-based)
        if orientation:
            ws.page_setup.orientation = orientation
            ws.page_setup.paperSize = ws.PAPERSIZE_A4
            ws.sheet_properties.pageSetUpPr.fitToPage = True
            ws.page_setup.fitToWidth = 1
            ws.page_setup.fitToHeight = 1 if orientation == "landscape" else 0
    book.save(path)


def write_xlsxwriter(path, sheets):
    book = xlsxwriter.Workbook(path)
    money = book.add_format({"num_format": MONEY})
    title = book.add_format({"bold": True, "align": "center", "font_size": 16})
    head = book.add_format({"align": "center"})
    for sheet in sheets:
        ws = book.add_worksheet(sheet.name)
        cells = dict(sheet.cells)
        for top, left, bottom, right in sheet.merges:
            ws.merge_range(top, left, bottom, right, cells.pop((top, left), ""), title)
        for column, width in sheet.widths.items():
            ws.set_column(column, column, width, None, {"hidden": column in sheet.hidden_columns})
        for row in sheet.hidden_rows:
            ws.set_row(row, None, None, {"hidden": True})
        for (row, column), value in cells.items():
            if isinstance(value, float):
                ws.write_number(row, column, value, money if (row, column) in sheet.numbers else None)
            else:
                ws.write_string(row, column, value, head if row == sheet.header_row else None)
    book.close()


def cjk_font():
    for path in ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                 "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"):
        if os.path.exists(path):
            pdfmetrics.registerFont(TTFont("CJK", path, subfontIndex=0))
            return "CJK"
    raise SystemExit("no CJK TrueType font found (install fonts-wqy-microhei)")


def write_reportlab(path, sheets, right_headings=False):
    """Each sheet on one landscape page, as a statement printer draws it: the
    visible columns only, labels left-aligned, amounts right-aligned."""
    font = cjk_font()
    c = canvas.Canvas(path, pagesize=landscape(A4))
    page_width, page_height = landscape(A4)
    for sheet in sheets:
        columns = [column for column in range(sheet.last_column + 1) if column not in sheet.hidden_columns]
        rows = sorted({row for row, _ in sheet.cells if row not in sheet.hidden_rows})
        scale_x = (page_width - 60) / sum(sheet.widths.get(column, 10) for column in columns)
        left = {}
        x = 30
        for column in columns:
            left[column] = x
            x += sheet.widths.get(column, 10) * scale_x
        right_edge = x
        amount_columns = {column for _, column in sheet.numbers}
        step = min(16, (page_height - 80) / max(len(rows), 1))
        size = min(9, step * 0.7)
        y = page_height - 40
        for row in rows:
            for column in columns:
                value = sheet.cells.get((row, column))
                if value is None:
                    continue
                text = value if isinstance(value, str) else (
                    "{:,.2f}".format(value) if (row, column) in sheet.numbers else "%g" % value)
                if isinstance(value, float) and (row, column) in sheet.numbers and value < 0:
                    text = "(" + "{:,.2f}".format(-value) + ")"
                width = sheet.widths.get(column, 10) * scale_x
                if row == 0 and sheet.merges:
                    c.setFont(font, 16)
                    c.drawCentredString((30 + right_edge) / 2, y, text)
                    continue
                c.setFont(font, size)
                if row == sheet.header_row and right_headings:
                    # Each heading where its column's text stands: amounts
                    # at the right edge, names at the left.
                    if column in amount_columns:
                        c.drawRightString(left[column] + width - 4, y, text)
                    else:
                        c.drawString(left[column] + 2, y, text)
                elif row == sheet.header_row:
                    c.drawCentredString(left[column] + width / 2, y, text)
                elif (row, column) in sheet.numbers:
                    c.drawRightString(left[column] + width - 4, y, text)
                elif sheet.widths.get(column, 10) <= 6:
                    c.drawCentredString(left[column] + width / 2, y, text)
                else:
                    c.drawString(left[column] + 2, y, text)
            y -= step if row else 24
        c.showPage()
    c.save()


def soffice(kind, sources, folder):
    """One LibreOffice run converts every source of one kind into folder."""
    if not sources:
        return
    with tempfile.TemporaryDirectory() as profile:
        subprocess.run(
            ["soffice", "-env:UserInstallation=file://" + profile, "--headless", "--norestore",
             "--convert-to", kind, "--outdir", folder] + sources,
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)

# ---------------------------------------------------------------- manifest

BALANCE_NAME = str.maketrans({"（": "(", "）": ")"})


def item_name(label):
    """An item's name as the import keeps it."""
    return "".join(label.split()).translate(BALANCE_NAME).rstrip("：:")


def expected_balance(scale):
    out = {}
    for name, _, closing, opening in ASSETS + LIABILITIES:
        if closing is not None:
            out[item_name(name)] = [shown_value(opening, scale), shown_value(closing, scale)]
    return out


def expected_lines(figures, scale):
    return {key: shown_value(value, scale) for key, value in figures.items()}


def ratios(balance, lines):
    """The analysis's ratios of the figures as the file shows them."""
    def closing(name):
        return balance[name][1]

    def average(name):
        return (balance[name][0] + balance[name][1]) / 2
    revenue = lines["Revenue"]
    periods = lines["SellingExpenses"] + lines["AdministrativeExpenses"] + lines["ResearchExpenses"] \
        + lines["FinanceExpenses"]
    return {
        "资产负债率": closing("负债合计") / closing("资产总计"),
        "流动比率": closing("流动资产合计") / closing("流动负债合计"),
        "速动比率": (closing("流动资产合计") - closing("存货")) / closing("流动负债合计"),
        "毛利率": (revenue - lines["CostOfRevenue"]) / revenue,
        "营业利润率": lines["OperatingProfit"] / revenue,
        "净利率": lines["NetProfit"] / revenue,
        "期间费用率": periods / revenue,
        "应收账款周转率": revenue / average("应收账款"),
        "存货周转率": lines["CostOfRevenue"] / average("存货"),
    }


def describe(spec):
    parts = [spec["kind"]]
    for key in ("title", "info", "unit", "unitPlace", "balanceDate", "balanceHeads", "incomePeriod", "incomeHeads",
                "third", "sides", "openingFirst", "lineColumn", "hidden", "text", "numberLines", "files",
                "rightHeadings", "pageBreak"):
        if spec[key] != DEFAULT[key] and not (spec["kind"] == "month" and key in ("incomePeriod", "incomeHeads")
                                              and spec[key] == layout("", [], kind="month")[key]):
            value = spec[key]
            parts.append("%s=%s" % (key, "/".join(value) if isinstance(value, tuple) else value))
    return ", ".join(parts)


def expectation(spec, writer):
    scale = SCALES[spec["unit"]]
    balance = expected_balance(scale)
    entry = {
        "kind": spec["kind"],
        "writer": writer,
        "layout": describe(spec),
        "unit": spec["unit"],
        "scale": scale,
        "company": "" if spec["info"] in ("nocompany", "bare") else COMPANY_NAME,
        "year": YEAR,
        "balanceEnd": "%d-12-31" % YEAR,
        "balance": balance,
        "year_lines": expected_lines(YEAR_FIGURES, scale),
    }
    if spec["kind"] == "annual":
        entry["prior_lines"] = expected_lines(PRIOR_FIGURES, scale)
    else:
        entry["month_lines"] = expected_lines(MONTH_FIGURES, scale)
        if spec["third"]:
            entry["prior_lines"] = expected_lines(PRIOR_FIGURES, scale)
    entry["ratios"] = ratios(balance, entry["year_lines"])
    if spec["kind"] == "month":
        entry["month_ratios"] = ratios(balance, entry["month_lines"])
    if spec["info"] == "bare":
        # Nothing above the tables: no company, no period to pair them by.
        entry["refusal"] = "报告期间"
    if spec["unit"] == "千元":
        # 千元 scaled is right; so is a clear refusal of the unit.
        entry["refusalAccepted"] = "千元"
    return entry

# ---------------------------------------------------------------- main

def main():
    folder = os.path.abspath(sys.argv[1])
    os.makedirs(folder, exist_ok=True)
    manifest = []
    to_xls, to_pdf = [], []
    with tempfile.TemporaryDirectory() as scratch:
        xls_dir = os.path.join(scratch, "xls")
        pdf_dir = os.path.join(scratch, "pdf")
        os.makedirs(xls_dir)
        os.makedirs(pdf_dir)
        renames = []
        for spec in LAYOUTS:
            balance, _ = balance_sheet(spec)
            income, _ = income_sheet(spec)
            groups = [("", [balance, income])] if spec["files"] == "one" else \
                [("-balance", [balance]), ("-income", [income])]
            for writer in spec["writers"]:
                files = []
                for suffix, sheets in groups:
                    stem = "%s%s.%s" % (spec["name"], suffix, writer)
                    if writer == "openpyxl":
                        name = stem + ".xlsx"
                        write_openpyxl(os.path.join(folder, name), sheets)
                    elif writer == "xlsxwriter":
                        name = stem + ".xlsx"
                        write_xlsxwriter(os.path.join(folder, name), sheets)
                    elif writer == "xls":
                        source = os.path.join(xls_dir, stem + ".xlsx")
                        write_openpyxl(source, sheets)
                        to_xls.append(source)
                        name = stem + ".xls"
                        renames.append((os.path.join(xls_dir, stem + ".xls"), os.path.join(folder, name)))
                    elif writer.startswith("pdf-"):
                        source = os.path.join(pdf_dir, stem + ".xlsx")
                        write_openpyxl(source, sheets, writer[len("pdf-"):], spec["rightHeadings"])
                        to_pdf.append(source)
                        name = stem + ".pdf"
                        renames.append((os.path.join(pdf_dir, stem + ".pdf"), os.path.join(folder, name)))
                    elif writer == "reportlab":
                        name = stem + ".pdf"
                        write_reportlab(os.path.join(folder, name), sheets, spec["rightHeadings"])
                    else:
                        raise ValueError(writer)
                    files.append(name)
                entry = expectation(spec, writer)
                entry["name"] = spec["name"] + "." + writer
                entry["files"] = files
                manifest.append(entry)
        soffice("xls", to_xls, xls_dir)
        soffice("pdf", to_pdf, pdf_dir)
        for source, target in renames:
            os.replace(source, target)
    with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as out:
        json.dump(manifest, out, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
