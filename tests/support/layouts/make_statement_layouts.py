#!/usr/bin/env python3
"""Writes one company's 2023 statements in many layouts, and a manifest.
Usage: make_statement_layouts.py <folder> [layout … | --forms] [--part k/n]
(with layout names, only those layouts; QRX_STATEMENT_LAYOUTS="first-year
quarter.ocr" writes only the layouts and prints it names; see chosen_layouts;
--part 2/3: only the second of three parts, the layouts at places 1, 4, 7 …
of the whole manifest, as a test run in three parts deals them.)

The company of company.py, its true figures defined once below: a balance
sheet at 2023-12-31 with the balances of 2023-01-01, the income statement of
2023 beside 2022, and the December pack (本月数, 本年累计数 and 上年同期累计数).
Each layout lays them out as another program would: title and info rows,
the company line's forms, 元/万元/千元 in a 单位 line or in the amount
headings, the period and heading wordings of real exports, the two-sided or
the one-sided balance sheet (printed also with its liabilities and equity
on a page of their own), the closing or the opening column first, a 行次
column, hidden columns and rows, amounts as numbers or as text, headings
printed centred or aligned as their column's text; and as yet other
programs lay them out: the whole report (a cover, the cash-flow statement
and notes beside the statements), an audited report's form (a 附注 column,
amounts headed by their date and year), item names indented by spaces,
amount headings merged over two rows, the year by month (1月 … 12月 and
合计), both statements on one sheet, sheets named Sheet1 …, protected
sheets; dates typed as dates (also in a workbook of the 1904 date system),
the group's statements beside the parent company's, a tab a month, a
quarter's statement, the small-enterprise form headed by its year alone, a
ledger program's 第12期, the form's code or a seal's note in the company
line, issuers not named …公司, the small-enterprise income statement
(研究费用 among the 其中 lines of 管理费用); and another company's loss year
(LOSS_FIGURES), its negative amounts in brackets or after a minus; and the
statement forms companies file (statement_forms.py, form_figures.py), each
its own company's, every line of the form with its role in it, and each
form printed otherwise than its letter (form_variants.py: the signs the
forms' table leaves open printed either way, lines of nothing left out,
parts as items, old spellings, lines no form knows, a real error, typed 0
totals, formulas without results, page numbers, footers and seals; the
slips of a fixed sign printed the other way, a line added where its total
takes it off or left out of it; the company's own lines in and outside the
totals, in runs, beside breakdowns and after their parts; whole 元, 千元 and
万元), with the reading its totals prove. Each
layout is written by one or more writers: openpyxl,
XlsxWriter, LibreOffice's .xls, LibreOffice's PDF print (landscape fitted
to the page, or portrait), ReportLab (in an embedded font or its built-in
STSong-Light, letters spaced or not; also stored turned, /Rotate showing
it upright), a scan of ReportLab's print with an
OCR engine's text layer, a Word table printed by LibreOffice and a web page
printed by Chromium (other_prints.py), and the writers of other_writers.py
(a plain .xlsx without styles, with or without cell references or with its
totals as shared formulas, Excel 2003 XML and an HTML table saved as .xls,
Excel 5.0/95, xlwt with or without its totals' formulas); and a spreadsheet
printed at its size, its columns past the page's width on the pages after.

manifest.json lists every layout: its files, what it is, and what an import
must give: the figures as the file shows them (in yuan), the names of its
lines, the company, the
period and the ratios of the analysis, or a refusal and its true reason. A
form's layout adds each statement's lines (formStatements: role, figures as
printed, the sign a reader stores them with where the words leave it open,
the lines no form knows, the lines read otherwise than their form's own and
how the notes must say so, the breaks a print that does not add up gives
and the lines whose figure each is twice or once),
and the figures are those a reader stores: the printed ones times the sign
the totals prove.
"""
import calendar
import concurrent.futures
import datetime
import json
import os
import random
import re
import subprocess
import sys
import tempfile

import openpyxl
import openpyxl.styles
import xlsxwriter
from openpyxl.utils import get_column_letter
from openpyxl.utils.datetime import CALENDAR_MAC_1904
from openpyxl.worksheet.pagebreak import Break
from reportlab.lib.pagesizes import A4, landscape
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.cidfonts import UnicodeCIDFont
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bilingual  # noqa: E402
import scope_columns  # noqa: E402
import wrapped_cells  # noqa: E402
import other_prints  # noqa: E402
from sheet_moves import shift_rows  # noqa: E402
import other_writers  # noqa: E402
from form_figures import FORMS as STATEMENT_FORMS, closure_balances, form_figures, parent_figures  # noqa: E402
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
    "unitPlace": "line",         # line | heading | title (利润表（单位：万元）, nowhere else)
    "balanceDate": "2023年12月31日",
    "balanceHeads": ("期末余额", "年初余额"),
    "incomePeriod": "2023年度",
    "incomeHeads": ("本期金额", "上期金额"),
    "third": None,               # month pack: None | visible | hidden (上年同期累计数)
    "sides": "two",              # two | one
    "openingFirst": False,
    "comparisonFirst": False,
    "totalNames": "form",        # form | short: the totals and profit lines named short (资产合计, 负债及所有者权益合计, 四、净利润)
    "offset": (0, 0),            # (rows, columns) the statements stand away from A1 (notes above, a margin column)    # annual: the income statement's 上期金额 before its 本期金额
    "lineColumn": True,          # 行次
    "hidden": None,              # None | columns | rows | both
    "text": False,               # amounts written as text
    "numberLines": False,        # 行次 written as numbers, also where the amounts are text
    "files": "one",              # one | two (balance and income apart) | income-first (apart, the income statement's file first)
    "rightHeadings": False,      # printed: headings aligned as their column's text, not centred ("left": every
                                 # heading at its cell's left edge, a text cell as a spreadsheet prints it)
    "pageBreak": False,          # printed one-sided: the liabilities and equity from a new page on
    "pack": False,               # a cover, the cash-flow statement and notes beside the two statements
    "sheetNames": "named",       # named | generic (Sheet1, Sheet2, …)
    "indent": None,              # None | fullwidth | spaces: item names indented as the form prints them
    "noteColumn": False,         # a 附注 column of note references after the item names
    "headerRows": 1,             # 2: 金额 merged over the amount headings, the other headings merged down
    "monthly": False,            # the income statement by month: 1月 … 12月 and 合计
    "stacked": False,            # the income statement under the balance sheet, on one sheet ("touching": on its next row)
    "unitLabel": "单位：",        # the unit line's words before the unit
    "protected": False,          # the sheets protected (openpyxl)
    "letterSpacing": 0.0,        # printed by ReportLab: points between the letters of each string
    "pageMargins": None,         # printed: (header, footer) on every page, in the spreadsheet's codes
    "company": None,             # another issuer's name (…厂, …会计师事务所（特殊普通合伙）)
    "dateCells": False,          # the balance date and the income's first and last day as date cells
    "date1904": False,           # the workbook in the 1904 date system (as Mac spreadsheets save)
    "sets": None,                # None | group (合并 and 母公司) | months (a tab a month, 1月 … 12月)
    "forms": "general",          # general | small: the small-enterprise forms' codes (会小企01表)
    "companyLine": None,         # None | code | quarter | scope | scope-cell | seal: the company's cell
                                 # also holding the form's code after spaces, the quarter or （本公司） in
                                 # brackets; （本公司） in the next cell; or 编制单位（盖章）：
                                 # in a cell of its own, the name in the next
    "quarter": False,            # the income statement of the year's fourth quarter beside the year to date
    "firstYear": False,          # a company's first year: 上期金额 and the opening balances left empty
    "oneColumn": False,          # with firstYear: the empty columns left out, 期末余额 and 本期金额 alone
    "currentEmpty": False,       # the income statement's 本期金额 left empty
    "codes": None,               # None | shown: a 科目编码 column after the item names (hidden with hidden=columns)
    "consolidated": False,       # 合并资产负债表/合并利润表 with 归属于母公司…/少数股东… lines
    "unitSuffix": False,         # text amounts typed with their unit: 3,562,480.25元, 356.25万元
    "decimals": 2,               # the places the amounts are written with (4: 万元 to the yuan)
    "unbalanced": None,          # None | balance | income: a statement that does not add up (UNBALANCED)
    "incomeForm": "general",     # general | small: the small-enterprise income statement (会小企02表), 研究费用
                                 # and 业务招待费 among the 其中 lines of 管理费用, no 其他收益 or impairment lines
    "form": "2019",              # 2019 | 2018 (impairment losses among the lines 减 subtracts) | small (the
                                 # small-enterprise balance sheet: 存货 with its 其中 lines, 固定资产 as 原价,
                                 # 累计折旧 and 账面价值)
    "figures": "company",        # company | loss: the loss year's figures (LOSS_FIGURES), another company's
    "negatives": "brackets",     # brackets | minus | fullwidth: a negative amount as (1,234.00), -1,234.00 or
                                 # －1,234.00, in number formats and text cells alike
    "statementForm": None,       # None | a form of form_figures.FORMS: its company's statements on it, every
                                 # line of the form (its loss year with figures="loss")
    "variant": None,             # None | a kind of form_variants.variant: the form printed otherwise than its
                                 # letter (other signs, lines left out, parts as items, old spellings …)
    "pageNumber": None,          # printed: None | bare ("1" centred below) | of (第 1 页 共 2 页) | dash (– 1 –)
    "below": None,               # printed: a text alone below the table (a year: "2023")
    "footerLine": False,         # 单位负责人：… 会计机构负责人：… 制表人：… in a row under the table
    "seal": False,               # printed by ReportLab: the company's financial seal, a circle of its text,
                                 # over the signature area
    "english": None,             # None | beside | break | before | column | row: each name and heading with its
                                 # English translation (bilingual.translated), the company line 编制单位：Prepared by：…
    "noteMarks": None,           # None | (mark, before | after): each line's name marked (※货币资金, 货币资金(五、1))
    "scopeColumns": None,        # None | under | over | row | bare: the parent company's amounts beside the group's on
                                 # one sheet (合并及母公司资产负债表, scope_columns.side_by_side); companies: a
                                 # subsidiary's (SUBSIDIARY) beside the company's, each under its name
    "notes": None,               # None | sheet | pages | under | under-headed: an audited report's notes (货币资金,
                                 # 应收账款 by age, 营业收入和营业成本) after the statements: on a sheet of their own
                                 # (财务报表附注), on pages of their own (the second going on without a heading), or
                                 # under the statements on their sheet (numbered tables alone, or headed 财务报表附注)
    "grandTotal": None,          # None | general | general-unbalanced: 负债和所有者权益总计's amounts centred in Excel's
                                 # General format (7500 among the cents of figures="micro"); unbalanced, its closing
                                 # amount 7400 against the assets' 7500
    "wrapNames": None,           # None | (width, top | center | bottom): printed by LibreOffice with the name columns
                                 # that wide, long names wrapping in their cells (wrapped_cells.wrap_names)
    "amountWidth": None,         # None | the width of the amount columns: as narrow as their amounts
    "sideHeads": None,           # None | (the assets' name heading, the claims'): two-sided, as printed
    "ledger": False,             # a 明细账 sheet after the statements, its entries dated 2020.5.27 …
    "repeatHeading": False,      # the heading row printed again inside the table (before 无形资产, 二、营业利润),
                                 # as a sheet's second block or a print's repeated titles set it
    "groupRows": None,           # None | plain | numbered: the groups' names on rows of their own, no figures:
                                 # one-sided 资产 above 流动资产： and 负债和所有者权益（或股东权益） above 流动负债：
                                 # (一、资产, 二、…); two-sided both on the row under a heading 项目 | 项目
}

# The groups' names the rows of groupRows print.
GROUP_ROWS = {"plain": ("资产", "负债和所有者权益（或股东权益）"),
              "numbered": ("一、资产", "二、负债和所有者权益（或股东权益）")}

SCALES = {"元": 1, "万元": 10000, "千元": 1000}

# The subsidiary whose amounts scopeColumns="companies" prints beside the company's.
SUBSIDIARY = "江苏恒远模具有限公司"

# A negative amount's text of its digits, as each style writes it.
NEGATIVES = {"brackets": "({})", "minus": "-{}", "fullwidth": "\uff0d{}"}


# The writers of a form's totals left to formulas without results (FORMULA_WRITERS).
FORMULA_WRITER_NAMES = ("openpyxl-formulas", "xlsxwriter-mixed", "plain-xlsx-pending")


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
# ReportLab in its built-in STSong-Light, which PDF readers substitute, and a
# scan of the print with an OCR engine's text layer.
CID = ["reportlab-cid"]
SCAN = ["ocr"]
# A Word table printed by LibreOffice, a web page printed by Chromium.
OTHER_PRINTS = ["word-pdf", "chromium"]
# ReportLab's prints stored turned by 90, 180 or 270 degrees, /Rotate showing
# them upright.
TURNED = ["reportlab-turned90", "reportlab-cid-turned180", "reportlab-turned270"]

LAYOUTS = [
    # The ordinary annual export, in every writer.
    layout("annual", ALL_SHEETS + PRINTS + ["pdf-portrait", "xlsxwriter-formulas"] + CID + SCAN + OTHER_PRINTS + TURNED),
    layout("annual-text", ALL_SHEETS + PRINTS, text=True),
    layout("annual-text-number-lines", XL + ["pdf-landscape"], text=True, numberLines=True),
    layout("annual-no-title", XL + ["pdf-landscape"], title=False),
    layout("annual-no-line-column", XL + PRINTS, lineColumn=False),
    layout("annual-opening-first", XL + PRINTS, openingFirst=True),
    # The comparison before the period on both statements.
    layout("annual-comparison-first", XL + PRINTS + CID + SCAN, openingFirst=True, comparisonFirst=True),
    # Totals and profit lines named short, as small programs print them.
    layout("short-names", XL + PRINTS + CID, totalNames="short"),
    layout("short-names-one-sided", XL + ["pdf-portrait"], totalNames="short", sides="one"),
    # The statements away from A1: a note above, an empty margin column.
    layout("offset", XL + PRINTS + ["plain-xlsx", "xlwt"], offset=(3, 1)),
    layout("offset-one-sided", XL + ["pdf-portrait"], offset=(2, 2), sides="one"),
    layout("income-上年金额-本年金额", XL + ["pdf-landscape"], comparisonFirst=True, incomeHeads=("本年金额", "上年金额")),
    layout("annual-one-sided", XL + ["pdf-portrait", "reportlab", "word-pdf", "xlsxwriter-formulas"] + CID + TURNED[:1],
           sides="one"),
    layout("annual-one-sided-text", ["openpyxl", "xlsxwriter"], sides="one", text=True),
    layout("annual-one-sided-pages", ["pdf-portrait"], sides="one", pageBreak=True),
    # Printed at its size, not fitted to the page: the columns past its
    # width go on the pages after, which the refusal says.
    layout("annual-unfitted", ["pdf-unfitted"]),
    layout("annual-one-sided-unfitted", ["pdf-unfitted"], sides="one"),
    # The sheet's name atop every page (&A), its page number below.
    layout("annual-one-sided-pages-named", ["pdf-portrait"], sides="one", pageBreak=True,
           pageMargins=("&A", "第&P页 共&N页")),
    layout("annual-page-margins", ["pdf-landscape"], pageMargins=("&A", "第&P页 共&N页")),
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
    layout("balance-prior-end-dated", XL + PRINTS, balanceHeads=("期末余额", "上年年末余额(2022年12月31日)"),
           balanceDate="2023年12月", incomePeriod="2023年1-12月"),
    # Printed, the dated heading is wider than its column (ReportLab) or cut
    # at its cell's edge (LibreOffice).
    layout("balance-prior-end-dated-print", PRINTS, balanceHeads=("期末余额", "上年年末余额(2022年12月31日)")),
    # Income periods and headings of a year.
    layout("income-1-12月", XL + ["pdf-landscape"], incomePeriod="2023年1-12月"),
    layout("income-range", XL + ["reportlab"], incomePeriod="2023年1月1日至2023年12月31日"),
    layout("income-截至", XL, incomePeriod="截至2023年12月31日"),
    layout("income-本年初至", XL, incomePeriod="本年初至2023年12月31日"),
    layout("income-本年金额", XL, incomeHeads=("本年金额", "上年金额")),
    layout("income-本年累计-上年同期", XL + ["pdf-landscape"], incomeHeads=("本年累计", "上年同期")),
    layout("income-本年累计金额", XL, incomeHeads=("本年累计金额", "上年同期金额")),
    # The December pack.
    layout("month", ALL_SHEETS + PRINTS + CID + TURNED[2:], kind="month"),
    layout("month-text", XL, kind="month", text=True),
    layout("month-third", ALL_SHEETS + PRINTS + OTHER_PRINTS, kind="month", third="visible"),
    layout("month-third-hidden", ALL_SHEETS, kind="month", third="hidden"),
    layout("month-本月金额", XL + CID + SCAN, kind="month", incomeHeads=("本月金额", "本年累计金额")),
    layout("month-year-first", XL + ["reportlab"] + CID, kind="month", incomeHeads=("本年累计数", "本月数")),
    layout("month-year-first-金额", CID, kind="month", incomeHeads=("本年累计金额", "本月金额")),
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
    # Other programs' workbooks: the whole report, audited reports' forms,
    # indented items, headings over two rows, the year by month.
    layout("pack", XL + ["pdf-portrait"], pack=True),
    layout("pack-generic-names", ["openpyxl"], pack=True, sheetNames="generic"),
    # The ledger's dates beside the statements date no statement.
    layout("ledger-beside", XL, ledger=True),
    layout("generic-names", XL, sheetNames="generic"),
    layout("indent-fullwidth", XL + ["pdf-landscape"], indent="fullwidth"),
    layout("indent-spaces", XL + ["pdf-landscape"], indent="spaces"),
    layout("audited", XL + ["pdf-landscape"], noteColumn=True, lineColumn=False,
           balanceHeads=("2023年12月31日", "2022年12月31日"), incomeHeads=("2023年度", "2022年度")),
    layout("note-column", XL + ["pdf-landscape"] + SCAN, noteColumn=True),
    layout("two-row-header", XL + PRINTS + CID, headerRows=2),
    layout("monthly", XL + PRINTS + CID, monthly=True),
    layout("stacked", XL + ["pdf-portrait", "reportlab"] + CID, stacked=True),
    layout("unit-人民币", XL, unitLabel="金额单位：人民币"),
    layout("unit-人民币万元", XL, unitLabel="金额单位：人民币", unit="万元"),
    layout("protected", ["openpyxl"], protected=True),
    layout("balance-期末金额", XL, balanceHeads=("期末金额", "年初金额")),
    layout("balance-本期期末", XL + PRINTS + CID, balanceHeads=("本期期末", "上年年末")),
    # Headings spaced with an ideographic space, as a form lays them out.
    layout("heading-ideographic-space", XL + PRINTS + CID, balanceHeads=("期末\u3000余额", "年初\u3000余额"),
           incomeHeads=("本期\u3000金额", "上期\u3000金额")),
    # Prints with their letters spaced apart.
    layout("letter-spacing-1.2", ["reportlab"] + CID, letterSpacing=1.2),
    layout("letter-spacing-2", ["reportlab"] + CID, letterSpacing=2.0),
    layout("balance-期初余额", XL, balanceHeads=("期末余额", "期初余额")),
    layout("balance-年末数", XL, balanceHeads=("年末数", "年初数")),
    layout("income-本期发生额", XL, incomeHeads=("本期发生额", "上期发生额")),
    layout("income-本年数", XL, incomeHeads=("本年数", "上年数")),
    layout("income-上年同期数", XL, incomeHeads=("本年累计数", "上年同期数")),
    layout("writers", ["plain-xlsx", "noref-xlsx", "shared-formulas", "xml2003", "biff5", "html", "xlwt",
                       "xlwt-formulas"]),
    layout("writers-month", ["plain-xlsx", "biff5", "xlwt"], kind="month", third="visible"),
    layout("writers-text", ["plain-xlsx", "biff5"], text=True),
    # Statements whose own totals tell a misreading: a first year's empty
    # comparison, an unfilled current column, text amounts beside numeric
    # line numbers and account codes, a group's statements, amounts typed
    # with their unit, 万元 to the yuan, years under a merged 金额.
    layout("first-year", XL + ["plain-xlsx", "pdf-landscape", "reportlab"] + CID, firstYear=True, balanceHeads=("期末余额", "上年年末余额")),
    layout("first-year-text", XL, firstYear=True, text=True, numberLines=True),
    # A first year printed without its comparison columns.
    # Printed at its size too (pdf-unfitted): its claims' side on a page of its own.
    layout("one-column", XL + ["pdf-landscape", "pdf-portrait", "pdf-unfitted", "reportlab"] + CID + SCAN,
           firstYear=True, oneColumn=True),
    # (Its date in the company's line: the table is too narrow for a cell of its own.)
    layout("one-column-one-sided", XL + ["pdf-portrait", "reportlab"], firstYear=True, oneColumn=True, sides="one",
           info="line"),
    layout("income-current-empty", XL, currentEmpty=True),
    layout("text-codes", XL + ["xlsxwriter", "pdf-landscape", "pdf-portrait"], text=True, numberLines=True, codes="shown"),
    layout("text-codes-hidden", XL + ["xlsxwriter"], text=True, numberLines=True, hidden="columns"),
    layout("consolidated", XL + ["xlsxwriter", "pdf-landscape", "reportlab"], consolidated=True),
    layout("consolidated-text", XL, consolidated=True, text=True, unit="万元"),
    layout("amounts-元", XL + ["plain-xlsx", "pdf-landscape", "pdf-portrait", "reportlab"], text=True, unitSuffix=True),
    layout("amounts-万元", XL + ["pdf-landscape"], text=True, unitSuffix=True, unit="万元"),
    layout("wanyuan-4-decimals", ALL_SHEETS + ["plain-xlsx", "pdf-landscape", "reportlab"], unit="万元", decimals=4),
    layout("wanyuan-4-decimals-text", XL, unit="万元", decimals=4, text=True),
    # Other forms: the 2018 general form, the small-enterprise balance sheet.
    layout("form-2018", XL + ["pdf-landscape"], form="2018"),
    layout("form-2018-month", XL, form="2018", kind="month", third="visible"),
    layout("small-enterprise-balance", XL + ["pdf-portrait"], form="small", sides="one"),
    layout("small-enterprise-balance-two-sided", XL, form="small"),
    # Both small-enterprise forms: 研究费用 is a part of 管理费用, counted once.
    layout("small-enterprise-income", XL + ["pdf-landscape"], form="small", incomeForm="small", forms="small"),
    layout("small-enterprise-income-month", XL + ["reportlab"], kind="month", form="small", incomeForm="small",
           forms="small", incomePeriod="2023年", incomeHeads=("本年累计金额", "本月金额")),
    layout("unbalanced", XL + ["pdf-landscape"], unbalanced="balance"),
    layout("unbalanced-income", XL + ["reportlab"], unbalanced="income"),
    layout("unbalanced-two-files", ["openpyxl"], unbalanced="balance", files="income-first"),
    layout("audited-two-row-header", XL, noteColumn=True, lineColumn=False, headerRows=2,
           balanceHeads=("2023年12月31日", "2022年12月31日"), incomeHeads=("2023年度", "2022年度")),
]

# Periods, statement sets and issuers as yet other programs and companies
# write them: dates typed as dates (also in a workbook of the 1904 date
# system), the group's statements beside the parent company's, a tab a
# month, a quarter's statement, the small-enterprise form headed by its year
# alone, the form's code after the company, issuers not named …公司.
LAYOUTS += [
    layout("dates-1900", ["openpyxl", "xlsxwriter", "xls"], dateCells=True),
    layout("dates-1904", ["openpyxl", "xlsxwriter", "xls"], dateCells=True, date1904=True),
    layout("sets-group", XL + ["pdf-landscape", "reportlab"], sets="group"),
    # Whose each statement is, said by its title beside its unit (合并利润表（单位：元）).
    layout("sets-group-unit-title", ["openpyxl", "reportlab"], sets="group", unitPlace="title"),
    layout("sets-months", XL, kind="month", sets="months"),
    layout("quarter", XL + ["pdf-landscape", "reportlab"], kind="month", quarter=True,
           incomePeriod="2023年第四季度", incomeHeads=("本年累计金额", "本期金额"), companyLine="quarter"),
    layout("small-enterprise", XL + ["pdf-landscape", "reportlab"], kind="month", forms="small",
           incomePeriod="2023年", incomeHeads=("本年累计金额", "本月金额")),
    layout("company-form-code", XL + ["pdf-landscape", "reportlab"], companyLine="code"),
    layout("company-厂", XL + ["reportlab"], company="江苏恒远精密机械厂"),
    # (Printed, the name runs past its cell and is cut off where the next cell holds the date.)
    layout("company-事务所", XL + ["reportlab"], company="江苏恒远会计师事务所（特殊普通合伙）"),
    layout("company-合作社", XL, company="恒远农业专业合作社", companyLine="code"),
    # The issuer's label with its seal's note in a cell of its own, a name
    # without 公司 or a place name in the next; a ledger program's period.
    layout("company-seal-next-cell", XL + ["reportlab"], companyLine="seal", company="恒远精密机械厂"),
    # The parent company's statements saying so after the name (（本公司）),
    # in its cell or in one of its own, the name's only 公司 that of 本公司.
    layout("company-本公司", XL + ["reportlab"], companyLine="scope"),
    layout("company-本公司-厂", XL, companyLine="scope", company="江苏恒远精密机械厂"),
    layout("company-本公司-next-cell", XL + ["reportlab"], companyLine="scope-cell", company="江苏恒远精密机械厂"),
    layout("ledger-period", XL, kind="month", incomePeriod="2023年第12期"),
    # The balance sheet of one year chosen with the income statement of the next.
    layout("periods-differ", XL, files="two", incomePeriod="%d年度" % (YEAR + 1)),
]

# Another company's loss year (LOSS_FIGURES): its negative amounts in
# brackets, after a minus or after a full-width minus, in number formats and
# as text; printed two-sided and one-sided, in 万元, as a December pack.
LAYOUTS += [
    layout("loss", ALL_SHEETS + PRINTS + ["pdf-portrait"] + CID + SCAN + OTHER_PRINTS + ["plain-xlsx", "biff5", "xlwt"],
           figures="loss"),
    layout("loss-text", ["openpyxl", "xlsxwriter", "pdf-landscape", "reportlab"], figures="loss", text=True),
    layout("loss-minus", XL + PRINTS + ["pdf-portrait"] + CID + SCAN, figures="loss", negatives="minus"),
    layout("loss-minus-text", ALL_SHEETS + PRINTS, figures="loss", negatives="minus", text=True),
    layout("loss-fullwidth", XL + PRINTS + SCAN, figures="loss", negatives="fullwidth"),
    # (A Word table's cell wraps －45,836,970.85 after its minus.)
    layout("loss-fullwidth-text", XL + PRINTS + CID + SCAN + OTHER_PRINTS, figures="loss", negatives="fullwidth",
           text=True),
    layout("loss-one-sided", XL + ["pdf-portrait", "reportlab"] + CID, figures="loss", sides="one"),
    layout("loss-one-sided-minus-text", ["openpyxl", "pdf-portrait", "reportlab"], figures="loss", sides="one",
           negatives="minus", text=True),
    layout("loss-wanyuan", XL + ["pdf-landscape"], figures="loss", unit="万元", negatives="minus"),
    layout("loss-month", XL + ["pdf-landscape", "reportlab", "ocr"], figures="loss", kind="month", third="visible"),
]

# Bilingual statements (bilingual.py): each name and heading with its English
# beside it, after a line break in its cell (printed on the next line),
# before it, in a column of its own or on a row of its own under each line,
# the company line 编制单位：Prepared by：…; and audited reports' note marks and
# references before or after the names.
LAYOUTS += [
    layout("bilingual-beside", XL + ["xlsxwriter"], english="beside"),
    layout("bilingual-beside-one-sided", ["openpyxl", "pdf-portrait", "reportlab"], english="beside", sides="one"),
    layout("bilingual-break", XL + ["xlsxwriter", "pdf-landscape"], english="break"),
    layout("bilingual-break-one-sided", ["openpyxl", "pdf-portrait"], english="break", sides="one"),
    layout("bilingual-before", XL, english="before"),
    layout("bilingual-before-one-sided", ["openpyxl", "pdf-portrait", "reportlab"], english="before", sides="one"),
    layout("bilingual-column", XL + ["pdf-landscape", "reportlab"], english="column"),
    layout("bilingual-row", XL + ["pdf-landscape", "reportlab"], english="row"),
    layout("bilingual-consolidated", XL + ["pdf-landscape"], english="break", consolidated=True),
    layout("marks-※", XL + ["reportlab"], noteMarks=("※", "before")),
    layout("marks-*", XL + ["pdf-landscape"], noteMarks=("*", "before")),
    layout("marks-▲", XL, noteMarks=("▲", "before")),
    layout("marks-注1：", XL + ["reportlab"], noteMarks=("注{n}：", "before")),
    layout("marks-(五、30)", XL + ["reportlab"], noteMarks=("(五、{n})", "before")),
    layout("marks-after-(五、30)", XL + ["pdf-landscape"], noteMarks=("(五、{n})", "after")),
    layout("marks-after-（注1）", XL, noteMarks=("（注{n}）", "after")),
    layout("marks-after-※", XL, noteMarks=("※", "after")),
]

# The group's amounts beside the parent company's on one sheet (scope_columns.py):
# 期末余额 over 合并 | 母公司, 合并数 over its columns then 母公司数 over the same,
# one heading row 合并期末余额 | 母公司期末余额 …; printed, and printed one-sided in
# landscape over two pages.
LAYOUTS += [
    layout("scope-under", XL + ["xlsxwriter", "pdf-landscape"], scopeColumns="under"),
    layout("scope-over", XL + ["pdf-landscape", "reportlab"], scopeColumns="over"),
    layout("scope-row", XL + ["reportlab"], scopeColumns="row"),
    layout("scope-under-one-sided", ["openpyxl", "pdf-landscape-pages", "reportlab"], scopeColumns="under", sides="one"),
    layout("scope-over-one-sided", ["pdf-landscape-pages"], scopeColumns="over", sides="one"),
    # A company's amounts beside its subsidiary's, each under its name.
    layout("company-columns", XL + ["pdf-landscape"], scopeColumns="companies"),
    layout("company-columns-one-sided", ["openpyxl"], scopeColumns="companies", sides="one"),
]
# The headings' period words alone with whose amounts after them (期末(合并)).
LAYOUTS += [layout("scope-bare", XL + ["pdf-landscape", "reportlab"], scopeColumns="bare")]

# An audited report's notes after its statements (note_tables): a 财务报表附注
# sheet, pages of notes after the statements' pages (the second without a
# heading), the notes' numbered tables under the statements on their sheet
# (whole amounts such as 12,064.00 among them), or headed 财务报表附注 there.
LAYOUTS += [
    layout("notes-sheet", XL + ["xlsxwriter"], notes="sheet"),
    layout("notes-pages", ["pdf-portrait", "reportlab"], notes="pages"),
    layout("notes-under", XL, notes="under", stacked=True),
    layout("notes-under-headed", XL + ["pdf-portrait"], notes="under-headed", stacked=True),
    layout("notes-under-balance", XL, notes="under"),
]

# Prints that lost lines: a small company's one-sided balance sheet whose
# 负债和所有者权益总计 is centred in Excel's General format (7500 among the
# cents), and the same unbalanced (7400 against the assets' 7500); a nil
# dash at its column's right edge beside the next column's amount in columns
# as narrow as their amounts; long names wrapping in narrowed name columns,
# a group's grand total and the 2019 form's 一年内到期的非流动负债 among them,
# aligned to the cells' foot, middle or top.
LAYOUTS += [
    layout("print-grand-total-general", ["openpyxl", "pdf-portrait", "reportlab"], sides="one", figures="micro",
           grandTotal="general"),
    layout("print-grand-total-general-unbalanced", ["openpyxl", "pdf-portrait", "reportlab"], sides="one",
           figures="micro", grandTotal="general-unbalanced"),
    layout("print-nil-dash", ["pdf-landscape", "reportlab"], figures="nil-opening", amountWidth=10),
    layout("print-nil-dash-one-sided", ["pdf-portrait"], figures="nil-opening", amountWidth=10, sides="one"),
    layout("print-consolidated-wrapped-20", ["pdf-landscape"], consolidated=True, wrapNames=(20, "bottom")),
    layout("print-consolidated-wrapped-16", ["pdf-landscape"], consolidated=True, wrapNames=(16, "center")),
    layout("print-consolidated-wrapped-top", ["pdf-landscape"], consolidated=True, wrapNames=(18, "top")),
]

# The groups' names on rows of their own: the report form (资产 above 流动资产：, 负债和所有者权益 above 流动负债：,
# or numbered 一、资产 …) and a two-sided sheet headed 项目 | 项目 whose next row names the sides.
LAYOUTS += [
    layout("report-form-group-rows", XL + ["pdf-portrait", "reportlab"], sides="one", groupRows="plain"),
    layout("report-form-group-rows-numbered", XL + ["pdf-portrait"], sides="one", groupRows="numbered"),
    layout("two-sided-group-row", XL + ["pdf-landscape", "reportlab"], groupRows="plain"),
]

# The heading row again inside the table, the statements' lines going on under it.
LAYOUTS += [
    layout("heading-repeated", XL + ["pdf-landscape", "reportlab"], repeatHeading=True),
    layout("heading-repeated-one-sided", ["openpyxl", "pdf-portrait", "reportlab"], repeatHeading=True, sides="one"),
]

# A two-sided sheet printed as a spreadsheet prints it, every heading at its cell's left edge (the assets' last
# amounts ending where the claims' names begin), the claims' side headed otherwise than the form heads it.
LAYOUTS += [
    layout("two-sided-print-claims-" + name, ["openpyxl", "pdf-landscape"], rightHeadings="left", sideHeads=heads)
    for name, heads in (("项目", ("资产", "项目")), ("科目", ("科目", "科目")), ("spaced", ("项\u3000\u3000目", "项\u3000\u3000目")),
                        ("股东权益", ("资产", "负债和股东权益")), ("所有者权益", ("资产", "负债和所有者权益")))
]

# The statement forms companies file (form_figures.FORMS), each its own
# company's: every writer and print, the balance sheet one-sided too, amounts
# as text, the group's statements alone and beside the parent company's, and
# two loss years (the 2019 form's impairment a negative figure, the 2018
# form's a positive one, a reversal the year before).
FORM_WRITERS = ALL_SHEETS + ["pdf-landscape", "pdf-portrait", "reportlab"] + CID + SCAN + OTHER_PRINTS


def form_layout(name, writers, form, figures="company", **changes):
    """A form's layout: its company, its headings and 行次 as the form prints them."""
    heads = {"2019": ("期末余额", "上年年末余额"), "2018": ("期末余额", "上年年末余额"),
             "2001": ("期末数", "年初数")}.get(form.replace("-old", "").replace("group-", ""), ("期末余额", "年初余额"))
    laid = dict(statementForm=form, figures=figures, company=form_figures(form, figures).company.name,
                balanceHeads=heads, lineColumn=form in ("small", "2001"))
    if form.startswith("group") and form != "group-2019":
        laid.update(balanceHeads=("期末余额", "年初余额"), incomeHeads=("本期发生额", "上期发生额"))
    if form == "small":
        laid["forms"] = "small"
    if form == "2001":
        # 年初数 before 期末数; the year's income beside the same months of the year before.
        laid.update(openingFirst=True, incomeHeads=("本年累计数", "上年同期数"))
    laid.update(changes)
    return layout(name, writers, **laid)


LAYOUTS += [
    form_layout("forms-2019", FORM_WRITERS, "2019"),
    form_layout("forms-2019-one-sided", ["openpyxl", "pdf-portrait", "reportlab", "word-pdf"], "2019", sides="one"),
    form_layout("forms-2019-text", ["openpyxl", "reportlab-cid"], "2019", text=True),
    form_layout("forms-2019-old", FORM_WRITERS, "2019-old"),
    form_layout("forms-2018", FORM_WRITERS, "2018"),
    form_layout("forms-2018-one-sided", ["xls", "pdf-portrait", "reportlab"], "2018", sides="one"),
    form_layout("forms-2006", FORM_WRITERS, "2006"),
    form_layout("forms-small", FORM_WRITERS, "small"),
    form_layout("forms-small-one-sided", ["openpyxl", "pdf-portrait", "ocr"], "small", sides="one"),
    form_layout("forms-2001", FORM_WRITERS, "2001"),
    form_layout("forms-2001-one-sided", ["openpyxl", "reportlab"], "2001", sides="one"),
    # Other programs' workbooks and prints stored turned (the web page and
    # Excel 2003 XML tables are refused as no workbook, the formulas without
    # their results as unreadable: those are the refusals' layouts, not a form's).
    form_layout("forms-2019-other-writers", ["plain-xlsx", "noref-xlsx", "biff5", "xlwt"] + TURNED[:2], "2019"),
    form_layout("forms-2001-other-writers", ["plain-xlsx", "biff5", "xlwt", TURNED[2]], "2001"),
    form_layout("forms-group-2019", FORM_WRITERS, "group-2019"),
    form_layout("forms-group-2019-parent", FORM_WRITERS, "group-2019", sets="group"),
    form_layout("forms-2019-loss", FORM_WRITERS, "2019", "loss"),
    form_layout("forms-2019-loss-minus-text", ["openpyxl", "pdf-landscape", "reportlab"], "2019", "loss",
                negatives="minus", text=True),
    form_layout("forms-2018-loss", FORM_WRITERS, "2018", "loss"),
    # The group's forms before 2019: 营业税金及附加 (税金及附加) and the
    # impairment losses inside 营业总成本, positive.
    form_layout("forms-group-2018", FORM_WRITERS, "group-2018"),
    form_layout("forms-group-2006", FORM_WRITERS, "group-2006"),
]

# The forms' long names wrapping in narrowed name columns, printed by
# LibreOffice (一年内到期的非流动负债, a group's grand total).
LAYOUTS += [
    form_layout("forms-2019-wrapped-20", ["pdf-landscape"], "2019", wrapNames=(20, "bottom")),
    form_layout("forms-2019-wrapped-18", ["pdf-landscape"], "2019", wrapNames=(18, "bottom")),
    form_layout("forms-group-2019-wrapped-20", ["pdf-landscape"], "group-2019", wrapNames=(20, "bottom")),
    form_layout("forms-group-2019-wrapped-22", ["pdf-landscape"], "group-2019", wrapNames=(22, "center")),
]

# Every form printed otherwise than its letter, as companies and their
# programs print it (form_variants.py), each variant its own figures that
# add up, or a real error its truth names: the signs of the lines its words
# leave open printed either way, its lines of nothing left out, old
# spellings, lines no form knows (and beside them a total 1,000.00 off), a
# total typed 0, page numbers, footers and seals under its prints; and a few
# forms' own: the parts printed as items and an item as a 其中 line, the
# grand total as 负债及所有者权益总计, a group's 减：未确认的投资损失, the totals
# left to formulas without results, a first year.
VARIANT_WRITERS = ["openpyxl", "xls", "reportlab"]
PRINT_MARKS = {"2019": dict(pageNumber="bare", footerLine=True), "2019-old": dict(pageNumber="of"),
               "2018": dict(pageNumber="dash"), "2006": dict(below="2023", pageNumber="bare"),
               "small": dict(footerLine=True, seal=True), "2001": dict(footerLine=True, seal=True, pageNumber="of"),
               "group-2019": dict(seal=True, footerLine=True, pageNumber="bare"),
               "group-2018": dict(pageNumber="dash", below="2023"),
               "group-2006": dict(pageNumber="of", seal=True, footerLine=True)}


def variant_layout(form, kind, writers=VARIANT_WRITERS, figures="company", **changes):
    return form_layout("forms-%s-%s" % (form, kind), writers, form, figures, variant=kind, **changes)


# The issue's own cases in every writer and print: the 2019 form's
# impairment printed positive and 2018's printed negative, lines of nothing
# left out, a real error beside a line no form knows.
MAIN_VARIANTS = {("2019", "signs"), ("2018", "signs"), ("2019", "zero"), ("2019", "unknown-error")}


def variant_writers(form, kind, writers=VARIANT_WRITERS):
    return FORM_WRITERS if (form, kind) in MAIN_VARIANTS else writers


# The slips of each form and the company's own lines beside its totals, in a
# workbook and a print: a line of fixed sign printed with the other sign, a
# line its total takes off added, a line left out of its total, a line of
# the company's own taken off where the lines around it are added (each a
# break naming the line, its figure twice or once); a line of the company's
# own left out of its total, its own lines in a run with one of them left out,
# a breakdown printed without 其中 beside 其他应收款 (in 万元 without places),
# an expense of its own among those its total takes off; and each form
# printed in whole 元, in 千元 and in 万元.
SLIP_WRITERS = ["openpyxl", "reportlab"]
SLIP_KINDS = ("fixed-sign", "added", "left-out", "company-subtracted", "company-outside", "company-run",
              "employee-loans", "company-expense")
UNIT_PRINTS = {"yuan": dict(decimals=0), "thousands": dict(unit="千元"), "wanyuan": dict(unit="万元"),
               "employee-loans": dict(unit="万元", decimals=0)}

for _form in STATEMENT_FORMS:
    LAYOUTS += [variant_layout(_form, kind, SLIP_WRITERS, **UNIT_PRINTS.get(kind, {})) for kind in SLIP_KINDS]
    LAYOUTS += [variant_layout(_form, kind, ["xls" if _form.startswith("group") else "openpyxl"], **changes)
                for kind, changes in UNIT_PRINTS.items() if kind != "employee-loans"]
# The 2018 forms' 应收票据及应收账款 and 应付票据及应付账款 with their 其中 lines,
# a line of the company's own after them.
LAYOUTS += [variant_layout("2018", "after-parts", SLIP_WRITERS), variant_layout("group-2018", "after-parts")]
# A group's income statement printed without 营业总成本, its costs and a cost
# of the company's own each taken off the operating profit.
LAYOUTS += [variant_layout(_form, "without-total-cost", SLIP_WRITERS) for _form in STATEMENT_FORMS
            if _form.startswith("group")]

for _form in STATEMENT_FORMS:
    LAYOUTS += [variant_layout(_form, "signs", variant_writers(_form, "signs", VARIANT_WRITERS + ["pdf-landscape"])),
                variant_layout(_form, "zero", variant_writers(_form, "zero")),
                variant_layout(_form, "spellings"),
                variant_layout(_form, "unknown"),
                variant_layout(_form, "unknown-error", variant_writers(_form, "unknown-error")),
                variant_layout(_form, "typed-zero"),
                variant_layout(_form, "prints", VARIANT_WRITERS + ["pdf-landscape", "ocr"], **PRINT_MARKS[_form])]
LAYOUTS += [
    variant_layout("2018", "signs-asset-impairment", figures="loss"),
    variant_layout("2006", "words", VARIANT_WRITERS + ["pdf-landscape"]),
    variant_layout("2001", "words"),
    variant_layout("small", "words"),
    variant_layout("2019-old", "words"),
    variant_layout("2019", "interest-items"),
    variant_layout("2018", "interest-items"),
    variant_layout("group-2019", "interest-items"),
    variant_layout("2019", "contract-item"),
    variant_layout("2019", "contract-part"),
    variant_layout("group-2018", "contract-part"),
    variant_layout("2019", "grand-total"),
    variant_layout("2019", "grand-total-unbalanced"),
    variant_layout("2001", "income-tax-renamed"),
    variant_layout("2001", "income-tax-renamed-error"),
    variant_layout("group-2006", "unrecognised-loss"),
    variant_layout("group-2006", "unrecognised-loss-added"),
    variant_layout("2019", "formulas", list(FORMULA_WRITER_NAMES)),
    variant_layout("group-2019", "formulas", ["openpyxl-formulas", "xlsxwriter-mixed"]),
    # The same whose 资产总计 and 负债和所有者权益总计, both formulas, are 1,000.00 apart.
    variant_layout("2019", "formulas-unbalanced", ["openpyxl-formulas", "plain-xlsx-pending"]),
    variant_layout("2019", "first-year", firstYear=True),
    variant_layout("2001", "first-year", firstYear=True),
    variant_layout("group-2019", "first-year", firstYear=True),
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
        self.title_rows = {0}      # rows a print draws as a title, over the whole table
        self.more_headings = set()   # rows printed as headings besides header_row (金额 over two rows)
        self.break_before = None   # the row a new page starts with
        self.formulas = {}         # (row, column) -> (formula, group): other_writers' formula cells
        self.places = 2            # the places its amounts are shown with
        self.negatives = "brackets"   # how its negative amounts are shown (NEGATIVES)
        self.footer_row = None     # the row of the signatures under the table
        self.page_mark = None      # printed: the page's number as its footer shows it
        self.below = None          # printed: a text alone below the table
        self.seal = None           # printed: the text of the seal over the signatures
        self.zero_shown = False    # a 0 shown as 0.00, not as a dash
        self.general = set()       # amounts centred in Excel's General format (7500 among the cents)
        self.centred = set()       # names centred in their cells

    @property
    def last_column(self):
        return max(column for _, column in self.cells)


def amount(value, scale, as_text, spec=None):
    """An amount as the sheet writes it, in its unit and to its places."""
    places = spec["decimals"] if spec else 2
    shown = round(value / scale, places)
    if not as_text:
        return float(shown)
    if shown == 0:
        return "-"
    text = "{:,.{places}f}".format(abs(shown), places=places)
    text = NEGATIVES[spec["negatives"] if spec else "brackets"].format(text) if shown < 0 else text
    return text + spec["unit"] if spec and spec["unitSuffix"] else text


def line_number(spec, line):
    """A 行次 as the sheet writes it: a printed number cell stands at its
    column's right edge, a text cell at its left."""
    return str(line) if spec["text"] and not spec["numberLines"] else float(line)


def shown_value(value, scale, places=2):
    """The yuan an amount of the sheet stands for."""
    return round(round(value / scale, places) * scale, 2)


def info_rows(spec, date_text, first_column, last_column):
    """The rows above the table: [(column, text)] per row."""
    unit = spec["unitLabel"] + spec["unit"] if spec["unitPlace"] == "line" else None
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
        sheet.cells[(0, 0)] = title + ("（单位：%s）" % spec["unit"] if spec["unitPlace"] == "title" else "")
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


# A group's statements: the minority's equity (closing, opening) and its
# share of the net profit (year, prior year, December); the parent's lines
# are the rest, so the group's totals stay those of the company.
MINORITY_EQUITY = (520000.00, 420000.00)
MINORITY_PROFIT = (100000.00, 70000.00, 7000.00)
PARENT_EQUITY = "归属于母公司所有者权益（或股东权益）合计"


# What an unbalanced layout writes wrong: the line written over its true
# figure by 1,000.00 (货币资金 in the balance sheet, 营业外收入 of the year),
# and the total that no longer holds.
UNBALANCED = {"balance": ("货币资金", "流动资产合计"), "income": ("NonOperatingIncome", "利润总额")}


# The small-enterprise form's lines under 存货 and for 固定资产: (name, share
# of the closing and of the opening amount), and the accumulated depreciation.
INVENTORY_PARTS = [("其中：原材料", 0.4), ("在产品", 0.25), ("库存商品", 0.35)]
DEPRECIATION = (1245600.00, 1012300.00)


def small_enterprise_assets(assets):
    out = []
    for name, line, closing, opening in assets:
        if name == "固定资产":
            out += [("固定资产原价", line, round(closing + DEPRECIATION[0], 2), round(opening + DEPRECIATION[1], 2)),
                    ("减：累计折旧", line + 1, DEPRECIATION[0], DEPRECIATION[1]),
                    ("固定资产账面价值", line + 2, closing, opening)]
            continue
        out.append((name, line, closing, opening))
        if name == "存货":
            parts = [(part, None, round(closing * share, 2), round(opening * share, 2)) for part, share in INVENTORY_PARTS]
            last = parts[-1]
            parts[-1] = (last[0], None, round(closing - sum(p[2] for p in parts[:-1]), 2),
                         round(opening - sum(p[3] for p in parts[:-1]), 2))
            out += parts
    return out


def balance_rows(spec):
    """The asset and the claim rows the layout writes."""
    assets = list(ASSETS)
    if spec["unbalanced"] == "balance":
        assets = [(name, line, round(closing + 1000.00, 2) if name == "货币资金" else closing, opening)
                  for name, line, closing, opening in ASSETS]
    if spec["form"] == "small":
        assets = small_enterprise_assets(assets)
    claims = list(LIABILITIES)
    if spec["consolidated"]:
        claims = []
        for name, line, closing, opening in LIABILITIES:
            if name == "未分配利润":
                claims.append((name, line, round(closing - MINORITY_EQUITY[0], 2),
                               round(opening - MINORITY_EQUITY[1], 2)))
                continue
            if name == "所有者权益（或股东权益）合计":
                claims.append((PARENT_EQUITY, None, round(closing - MINORITY_EQUITY[0], 2),
                               round(opening - MINORITY_EQUITY[1], 2)))
                claims.append(("少数股东权益", None) + MINORITY_EQUITY)
            claims.append((name, line, closing, opening))
    return assets, claims


def balance_sheet(spec):
    scale = SCALES[spec["unit"]]
    hidden_rows = spec["hidden"] in ("rows", "both")
    hidden_columns = spec["hidden"] in ("columns", "both")
    closing_head, opening_head = (heading_unit(spec, head) for head in spec["balanceHeads"])
    amounts = [opening_head, closing_head] if spec["openingFirst"] else [closing_head, opening_head]
    if spec["oneColumn"]:
        amounts = [closing_head]

    def side_columns(first_label):
        heads = [first_label]
        if spec["noteColumn"]:
            heads.append("附注")
        if hidden_columns or spec["codes"]:
            heads.append("科目编码")
        if spec["lineColumn"]:
            heads.append("行次")
        return heads + amounts

    assets, claims = balance_rows(spec)
    asset_marks, claim_marks = [], []
    if hidden_rows:
        assets, asset_marks = with_hidden_rows(assets, HIDDEN_ASSET_ROWS)
        claims, claim_marks = with_hidden_rows(claims, HIDDEN_CLAIM_ROWS)
    if spec["groupRows"]:
        groups = GROUP_ROWS[spec["groupRows"]]
        assets = [(groups[0], None, None, None)] + assets
        claims = [(groups[1], None, None, None)] + claims
        asset_marks, claim_marks = [mark + 1 for mark in asset_marks], [mark + 1 for mark in claim_marks]
    if spec["sides"] == "two":
        heads = spec["sideHeads"] or (("项目", "项目") if spec["groupRows"] else ("资产", "负债和所有者权益（或股东权益）"))
        left, right = side_columns(heads[0]), side_columns(heads[1])
        heads = left + right
        bodies = [(0, assets, asset_marks), (len(left), claims, claim_marks)]
    else:
        heads = side_columns("项目")
        bodies = [(0, assets + claims, asset_marks + [len(assets) + mark for mark in claim_marks])]
    title = "合并资产负债表" if spec["consolidated"] else "资产负债表"
    sheet, row = start_sheet(title, title, "会企01表", spec, spec["balanceDate"], len(heads))
    sheet.places = spec["decimals"]
    sheet.negatives = spec["negatives"]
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
            sheet.cells[(r, column)] = indented(spec, name)
            column += 1
            if spec["noteColumn"]:
                if line is not None and closing is not None and not name.endswith(("合计", "总计")):
                    sheet.cells[(r, column)] = note_reference(line)
                column += 1
            if hidden_columns or spec["codes"]:
                if name in HIDDEN_CODES:
                    sheet.cells[(r, column)] = float(HIDDEN_CODES[name])
                if hidden_columns:
                    sheet.hidden_columns.add(column)
                column += 1
            if spec["lineColumn"]:
                if line is not None:
                    sheet.cells[(r, column)] = line_number(spec, line)
                column += 1
            if closing is not None:
                # A company's first year leaves its opening balances empty.
                shown_opening = None if spec["firstYear"] else opening
                values = [shown_opening, closing] if spec["openingFirst"] else [closing, shown_opening]
                if spec["oneColumn"]:
                    values = [closing]
                for value in values:
                    if value is not None:
                        sheet.cells[(r, column)] = amount(value, scale, spec["text"], spec)
                        sheet.numbers.add((r, column))
                    column += 1
            if index in marks:
                sheet.hidden_rows.add(r)
    if hidden_columns:
        for offset, _, _ in bodies:
            sheet.hidden_columns.add(offset + 1)
    widths(sheet, heads)
    if spec["amountWidth"]:
        for column in {column for _, column in sheet.numbers}:
            sheet.widths[column] = spec["amountWidth"]
    if spec["figures"] == "nil-opening":
        nil_beside_text(spec, sheet, scale)
    if spec["grandTotal"]:
        grand_total(spec, sheet, scale)
    signatures(spec, sheet, len(heads))
    return sheet, header_row


def nil_beside_text(spec, sheet, scale):
    """交易性金融资产's opening amount typed as text, as exporters write some:
    at its cell's left, right after the closing column's nil dash."""
    row = next(r for (r, _), value in sheet.cells.items() if value == "交易性金融资产")
    cells = sorted(cell for cell in sheet.numbers if cell[0] == row)
    opening = cells[0] if spec["openingFirst"] else cells[1]
    sheet.cells[opening] = "{:,.2f}".format(sheet.cells[opening] if isinstance(sheet.cells[opening], float)
                                          else 18504.01 / scale)
    sheet.numbers.discard(opening)


def grand_total(spec, sheet, scale):
    """负债和所有者权益总计's amounts centred in the General format; the closing
    one 7400 where the layout is unbalanced."""
    row, column = next(position for position, value in sheet.cells.items()
                       if isinstance(value, str) and value.strip().startswith("负债和所有者权益")
                       and position[0] > sheet.header_row)
    cells = sorted(cell for cell in sheet.numbers if cell[0] == row)
    sheet.general |= set(cells)
    sheet.centred.add((row, column))
    if spec["grandTotal"] == "general-unbalanced":
        closing = cells[1] if spec["openingFirst"] else cells[0]
        sheet.cells[closing] = amount(7400.00, scale, spec["text"], spec)


def income_heads(spec):
    if spec["monthly"]:
        return ["%d月" % month for month in range(1, 13)] + ["合计"]
    heads = list(spec["incomeHeads"])
    if spec["comparisonFirst"]:
        heads.reverse()
    if spec["oneColumn"]:
        heads = heads[:1]
    if spec["kind"] == "month" and spec["third"]:
        heads.append("上年同期累计数")
    return heads


# The 2018 form's impairment lines, as it names them.
FORM_2018_LOSSES = {"AssetImpairmentLoss": "资产减值损失", "CreditImpairmentLoss": "信用减值损失"}

# The small-enterprise income statement (会小企02表): (label, key), the key of
# a line without an amount of its own empty. 管理费用 holds its 其中 lines
# (开办费, 业务招待费, 研究费用); the form has no 其他收益 and no impairment
# lines: a grant is 营业外收入, a bad debt 营业外支出.
SMALL_INCOME_LINES = [
    ("一、营业收入", "Revenue"), ("减：营业成本", "CostOfRevenue"), ("税金及附加", "TaxesAndSurcharges"),
    ("销售费用", "SellingExpenses"), ("管理费用", "AdministrativeExpenses"), ("其中：开办费", "StartUp"),
    ("业务招待费", "EntertainmentExpenses"), ("研究费用", "ResearchExpenses"), ("财务费用", "FinanceExpenses"),
    ("其中：利息费用（收入以“-”号填列）", "InterestExpense"), ("加：投资收益（损失以“-”号填列）", "InvestmentIncome"),
    ("二、营业利润（亏损以“-”号填列）", "OperatingProfit"), ("加：营业外收入", "NonOperatingIncome"),
    ("减：营业外支出", "NonOperatingExpense"), ("三、利润总额（亏损总额以“-”号填列）", "TotalProfit"),
    ("减：所得税费用", "IncomeTaxExpense"), ("四、净利润（净亏损以“-”号填列）", "NetProfit"),
]
# 业务招待费 of each column (year, prior year, December), a part of 管理费用.
SMALL_ENTERTAINMENT = (62000.00, 56000.00, 5800.00)


def small_income_figures(figures, column):
    """One column's figures on the small-enterprise form, the same profit."""
    v = dict(figures)
    v["AdministrativeExpenses"] = round(v["AdministrativeExpenses"] + v["ResearchExpenses"], 2)
    v["EntertainmentExpenses"] = SMALL_ENTERTAINMENT[column]
    v["NonOperatingIncome"] = round(v["NonOperatingIncome"] + v["OtherIncome"], 2)
    v["NonOperatingExpense"] = round(v["NonOperatingExpense"] - v["CreditImpairmentLoss"] - v["AssetImpairmentLoss"], 2)
    for key in ("OtherIncome", "CreditImpairmentLoss", "AssetImpairmentLoss", "InterestIncome"):
        v[key] = 0.0
    v["OperatingProfit"] = round(v["Revenue"] - v["CostOfRevenue"] - v["TaxesAndSurcharges"] - v["SellingExpenses"]
                                 - v["AdministrativeExpenses"] - v["FinanceExpenses"] + v["InvestmentIncome"], 2)
    assert abs(v["OperatingProfit"] + v["NonOperatingIncome"] - v["NonOperatingExpense"] - v["TotalProfit"]) < 0.005
    return v


def income_figures(spec):
    """The year's, the prior year's and December's figures as the layout's form lists them."""
    columns = (YEAR_FIGURES, PRIOR_FIGURES, MONTH_FIGURES)
    if spec["incomeForm"] == "small":
        return tuple(small_income_figures(figures, column) for column, figures in enumerate(columns))
    return columns


def income_values(spec, key):
    """The amounts of one line under the income headings, in their order."""
    year, prior, month = (figures.get(key, 0.0) for figures in income_figures(spec))
    if spec["form"] == "2018" and key in FORM_2018_LOSSES:
        year, prior, month = -year, -prior, -month
    if spec["unbalanced"] == "income" and key == UNBALANCED["income"][0]:
        year = round(year + 1000.00, 2)
    if spec["monthly"]:
        return [MONTHS[number][key] for number in range(12)] + [year]
    if spec["kind"] == "annual":
        return [year, prior]
    first, second = spec["incomeHeads"]
    values = [month, year] if first.startswith("本月") else [year, month]
    if spec["third"]:
        values.append(prior)
    return values


# A group's income statement goes on below its net profit: (label, key),
# the key of a heading line empty.
CONSOLIDATED_LINES = [("（一）按经营持续性分类", ""), ("1.持续经营净利润", "Continuing"), ("2.终止经营净利润", "Discontinued"),
                      ("（二）按所有权归属分类", ""), ("1.归属于母公司股东的净利润", "ParentNet"), ("2.少数股东损益", "MinorityNet")]


def consolidated_figures(column):
    """The lines below a group's net profit, of one column (year, prior year, December)."""
    net = (YEAR_FIGURES, PRIOR_FIGURES, MONTH_FIGURES)[column]["NetProfit"]
    return {"Continuing": net, "Discontinued": 0.0, "ParentNet": round(net - MINORITY_PROFIT[column], 2),
            "MinorityNet": MINORITY_PROFIT[column]}


# The earnings per share: 元 a share, in a statement of any unit.
PER_SHARE = ("BasicEPS", "DilutedEPS")


def income_sheet(spec):
    scale = SCALES[spec["unit"]]
    hidden_rows = spec["hidden"] in ("rows", "both")
    hidden_columns = spec["hidden"] in ("columns", "both")
    heads = ["项目"]
    if spec["noteColumn"]:
        heads.append("附注")
    if hidden_columns or spec["codes"]:
        heads.append("科目编码")
    if spec["lineColumn"]:
        heads.append("行次")
    amount_heads = [heading_unit(spec, head) for head in income_heads(spec)]
    heads += amount_heads
    form_code = "会小企02表" if spec["incomeForm"] == "small" else "会企02表"
    title = "合并利润表" if spec["consolidated"] else "利润表"
    sheet, row = start_sheet(title, title, form_code, spec, spec["incomePeriod"], len(heads))
    sheet.places = spec["decimals"]
    sheet.negatives = spec["negatives"]
    sheet.header_row = header_row = row
    for column, head in enumerate(heads):
        sheet.cells[(row, column)] = head
    third_column = len(heads) - 1 if spec["third"] == "hidden" else None
    lines = [(label, key, number + 1) for number, (label, key, *_) in enumerate(INCOME)]
    if spec["incomeForm"] == "small":
        lines = [(label, key, number + 1) for number, (label, key) in enumerate(SMALL_INCOME_LINES)]
    if spec["form"] == "2018":
        # The 2018 form lists the impairment losses with the expenses 减 takes
        # off, as positive figures, before 加：其他收益.
        lines = [line for line in lines if line[1] not in FORM_2018_LOSSES]
        at = next(i for i, line in enumerate(lines) if line[1] == "InterestIncome") + 1
        lines[at:at] = [(label, key, None) for key, label in FORM_2018_LOSSES.items()]
    if spec["consolidated"]:
        lines += [(label, key, None) for label, key in CONSOLIDATED_LINES]
    marks = []
    if hidden_rows:
        at = next(i for i, line in enumerate(lines) if line[1] == "CreditImpairmentLoss")
        lines.insert(at, (HIDDEN_INCOME_ROWS[0][0], None, None))
        marks.append(at)
    r = row + 1
    for index, (label, key, number) in enumerate(lines):
        column = 0
        sheet.cells[(r, column)] = indented(spec, label)
        column += 1
        if spec["noteColumn"]:
            if key in INCOME_NOTES:
                sheet.cells[(r, column)] = note_reference(INCOME_NOTES[key])
            column += 1
        if hidden_columns or spec["codes"]:
            if label in HIDDEN_CODES:
                sheet.cells[(r, column)] = float(HIDDEN_CODES[label])
            column += 1
        if spec["lineColumn"]:
            if number is not None:
                sheet.cells[(r, column)] = line_number(spec, number)
            column += 1
        if key == "":
            values = []
        elif key in consolidated_figures(0):
            values = [consolidated_figures(0)[key], consolidated_figures(1)[key]]
        else:
            values = income_values(spec, key) if key else [0.0] * len(amount_heads)
        if spec["kind"] == "annual" and not spec["monthly"] and values:
            # Empty columns: a first year's 上期金额, an unfilled 本期金额.
            values = [None if spec["currentEmpty"] else values[0], None if spec["firstYear"] else values[1]]
            if spec["oneColumn"]:
                values = values[:1]
            elif spec["comparisonFirst"]:
                values.reverse()
        for value in values:
            if value is not None and key in PER_SHARE and spec["decimals"] != 2:
                # 元 a share to the fen, whatever the unit and places of the amounts.
                sheet.cells[(r, column)] = "%.2f" % value
            elif value is not None:
                sheet.cells[(r, column)] = amount(value * (scale if key in PER_SHARE else 1), scale, spec["text"],
                                                  spec)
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
    signatures(spec, sheet, len(heads))
    return sheet, header_row


# The signatures a form's footer asks for, in a row under the table.
SIGNATURES = ("单位负责人：陈立新", "会计机构负责人：赵敏", "制表人：黄磊")


def signatures(spec, sheet, columns):
    """The footer line under the table, one signature a cell, spread over it."""
    if not spec["footerLine"]:
        return
    row = max(row for row, _ in sheet.cells) + 2
    for place, text in zip((0, columns // 2, columns - 1), SIGNATURES):
        sheet.cells[(row, place)] = text
    sheet.footer_row = row


def names_heading(head):
    """Whether a heading heads the lines' names (资产, 负债和…, 项目, 科　目)."""
    return "".join(head.split()).startswith(("资产", "负债", "项目", "科目"))


def widths(sheet, heads):
    for column, head in enumerate(heads):
        if names_heading(head):
            sheet.widths[column] = 34
        elif head in ("行次", "科目编码", "附注"):
            sheet.widths[column] = 6
        else:
            sheet.widths[column] = 18

# ---------------------------------------------------------------- other programs' sheets

INDENTS = {"fullwidth": "\u3000\u3000", "spaces": "    "}
INCOME_NOTES = {"Revenue": 30, "CostOfRevenue": 30, "TaxesAndSurcharges": 31, "SellingExpenses": 32,
                "AdministrativeExpenses": 33, "ResearchExpenses": 34, "FinanceExpenses": 35, "OtherIncome": 36,
                "InvestmentIncome": 37, "CreditImpairmentLoss": 38, "NonOperatingIncome": 39,
                "NonOperatingExpense": 40, "IncomeTaxExpense": 41}


def indented(spec, label):
    """An item's name as a form indents it: the section headings, the
    numbered income lines and the totals stand at the left, an item under
    其中 one step further in."""
    if not spec["indent"] or label.endswith("：") or label.startswith(("一、", "二、", "三、", "四、")) \
            or label.endswith(("合计", "总计")):
        return label
    step = INDENTS[spec["indent"]]
    return step * (2 if label.startswith("其中：") or label == "利息收入" else 1) + label


def note_reference(number):
    """The note a line points to, as an audited report's 附注 column writes it."""
    return "五、%d" % number


def monthly_figures():
    """Each month's income statement: December's as the pack shows it, the
    other eleven months share the rest of the year, the last of them
    taking what the rounding leaves."""
    months = []
    base = [key for _, key, *_ in INCOME_LINES]
    for number in range(11):
        months.append({key: round((YEAR_FIGURES[key] - MONTH_FIGURES[key]) / 11, 2) for key in base})
    for key in base:
        months[10][key] = round(YEAR_FIGURES[key] - MONTH_FIGURES[key] - sum(m[key] for m in months[:10]), 2)
    months.append(dict(MONTH_FIGURES))
    return months


MONTHS = monthly_figures()
assert all(abs(sum(m[key] for m in MONTHS) - YEAR_FIGURES[key]) < 0.005 for key in YEAR_FIGURES)


def two_row_header(sheet):
    """The heading over two rows: 金额 merged over each side's amount
    headings, every other heading merged down over both rows."""
    header = sheet.header_row
    shift_rows(sheet, header, 1)
    heads = {column: value for (row, column), value in sheet.cells.items() if row == header + 1}
    amount_columns = {column for _, column in sheet.numbers}
    group = []
    for column in sorted(heads) + [None]:
        if column is not None and column in amount_columns:
            group.append(column)
            continue
        if group:
            sheet.cells[(header, group[0])] = "金额"
            if len(group) > 1:
                sheet.merges.append((header, group[0], header, group[-1]))
            group = []
        if column is not None:
            sheet.cells[(header, column)] = sheet.cells.pop((header + 1, column))
            sheet.merges.append((header, column, header + 1, column))
    sheet.header_row = header + 1
    sheet.more_headings.add(header)


def stacked_sheet(balance, income, apart=2):
    """The income statement under the balance sheet, apart rows between."""
    sheet = Sheet("财务报表")
    sheet.cells = dict(balance.cells)
    sheet.numbers = set(balance.numbers)
    sheet.hidden_rows = set(balance.hidden_rows)
    sheet.hidden_columns = set(balance.hidden_columns)
    sheet.merges = list(balance.merges)
    sheet.widths = dict(balance.widths)
    sheet.header_row = balance.header_row
    start = max(row for row, _ in balance.cells) + 1 + apart
    for (row, column), value in income.cells.items():
        sheet.cells[(start + row, column)] = value
    sheet.numbers |= {(start + row, column) for row, column in income.numbers}
    sheet.hidden_rows |= {start + row for row in income.hidden_rows}
    sheet.merges += [(start + top, left, start + bottom, right) for top, left, bottom, right in income.merges]
    sheet.title_rows = {0, start}
    sheet.more_headings = {start + income.header_row} | {start + row for row in income.more_headings}
    return sheet


def cover_sheet(spec):
    sheet = Sheet("封面")
    rows = ["%d年度财务报表" % YEAR, "", "编制单位：" + COMPANY_NAME, "报表期间：%s" % spec["incomePeriod"],
            "报送日期：%d年3月15日" % (YEAR + 1), "单位负责人：陈立新", "主管会计工作负责人：赵敏",
            "会计机构负责人：黄磊"]
    for row, text in enumerate(rows):
        if text:
            sheet.cells[(row * 2, 1)] = text
    sheet.widths = {0: 6, 1: 40}
    sheet.header_row = 0
    return sheet


def ledger_sheet():
    """A bookkeeping program's 明细账 beside the statements: a few entries of
    an account, dated in another year than the statements'."""
    sheet = Sheet("明细账")
    rows = [["明细账"], ["科目：1002 银行存款"], ["日期", "凭证字号", "摘要", "借方", "贷方", "余额"],
            ["2020.5.27", "记-031", "收到货款", 12000.0, None, 58000.0],
            ["2020.5.29", "记-035", "支付电费", None, 3400.0, 54600.0]]
    for row, values in enumerate(rows):
        for column, value in enumerate(values):
            if value is not None:
                sheet.cells[(row, column)] = value
                if isinstance(value, float):
                    sheet.numbers.add((row, column))
    sheet.widths = {0: 12, 1: 10, 2: 16, 3: 14, 4: 14, 5: 14}
    sheet.header_row = 2
    return sheet


def opening_cash():
    return next(opening for name, _, _, opening in ASSETS if name == "货币资金")


def closing_cash():
    return next(closing for name, _, closing, _ in ASSETS if name == "货币资金")


def cash_flow_sheet(spec):
    """The cash-flow statement: its net increase closes the balance sheet's
    货币资金 in the year (and a made-up one in the year before)."""
    scale = SCALES[spec["unit"]]
    change = round(closing_cash() - opening_cash(), 2)
    prior_change = 173810.40
    investing, prior_investing = -268400.00, -412300.00
    financing, prior_financing = -642000.00, -356300.00
    operating, prior_operating = round(change - investing - financing, 2), \
        round(prior_change - prior_investing - prior_financing, 2)
    lines = [
        ("一、经营活动产生的现金流量：", None, None),
        ("销售商品、提供劳务收到的现金", 13980600.00, 12288000.00),
        ("收到其他与经营活动有关的现金", 91600.00, 71800.00),
        ("经营活动现金流入小计", 14072200.00, 12359800.00),
        ("购买商品、接受劳务支付的现金", None, None),
        ("支付给职工以及为职工支付的现金", 1865200.00, 1702400.00),
        ("支付的各项税费", 712300.00, 655100.00),
        ("经营活动现金流出小计", None, None),
        ("经营活动产生的现金流量净额", operating, prior_operating),
        ("二、投资活动产生的现金流量：", None, None),
        ("购建固定资产、无形资产和其他长期资产支付的现金", -investing, -prior_investing),
        ("投资活动产生的现金流量净额", investing, prior_investing),
        ("三、筹资活动产生的现金流量：", None, None),
        ("取得借款收到的现金", 1500000.00, 1800000.00),
        ("偿还债务支付的现金", 2000000.00, 2000000.00),
        ("分配股利、利润或偿付利息支付的现金", 142000.00, 156300.00),
        ("筹资活动产生的现金流量净额", financing, prior_financing),
        ("四、汇率变动对现金及现金等价物的影响", 0.0, 0.0),
        ("五、现金及现金等价物净增加额", change, prior_change),
        ("加：期初现金及现金等价物余额", opening_cash(), round(opening_cash() - prior_change, 2)),
        ("六、期末现金及现金等价物余额", closing_cash(), opening_cash()),
    ]
    outflow = [round(14072200.00 - operating, 2), round(12359800.00 - prior_operating, 2)]
    paid = [round(outflow[0] - 1865200.00 - 712300.00, 2), round(outflow[1] - 1702400.00 - 655100.00, 2)]
    lines[4] = (lines[4][0], paid[0], paid[1])
    lines[7] = (lines[7][0], outflow[0], outflow[1])
    heads = ["项目", "行次", heading_unit(spec, "本期金额"), heading_unit(spec, "上期金额")]
    sheet, row = start_sheet("现金流量表", "现金流量表", "会企03表", spec, spec["incomePeriod"], len(heads))
    sheet.header_row = row
    for column, head in enumerate(heads):
        sheet.cells[(row, column)] = head
    for index, (label, current, prior) in enumerate(lines, start=1):
        r = row + index
        sheet.cells[(r, 0)] = label
        sheet.cells[(r, 1)] = float(index)
        if current is not None:
            for column, value in ((2, current), (3, prior)):
                sheet.cells[(r, column)] = amount(value, scale, spec["text"])
                sheet.numbers.add((r, column))
    widths(sheet, heads)
    return sheet


def notes_sheet(spec):
    """Notes to the statements: tables of the balance of some items, under
    the same headings as the balance sheet's amounts."""
    scale = SCALES[spec["unit"]]
    balance = {name: (closing, opening) for name, _, closing, opening in ASSETS + LIABILITIES}
    cash = balance["货币资金"]
    receivables = balance["应收账款"]
    inventory = balance["存货"]
    tables = [
        ("1、货币资金", [("库存现金", (12350.00, 9860.00)),
                        ("银行存款", (round(cash[0] - 12350.00, 2), round(cash[1] - 9860.00, 2)))], cash),
        ("2、应收账款", [("1年以内", (1962000.00, 1928700.00)),
                        ("1至2年", (round(receivables[0] - 1962000.00, 2), round(receivables[1] - 1928700.00, 2)))],
         receivables),
        ("3、存货", [("原材料", (604800.00, 596400.00)),
                    ("库存商品", (round(inventory[0] - 604800.00, 2), round(inventory[1] - 596400.00, 2)))],
         inventory),
    ]
    sheet = Sheet("附注")
    sheet.cells[(0, 0)] = "财务报表附注"
    sheet.cells[(1, 0)] = "五、财务报表主要项目注释"
    row = 3
    sheet.header_row = row
    for title, parts, total in tables:
        sheet.cells[(row, 0)] = title
        row += 1
        for column, head in enumerate(["项目", heading_unit(spec, spec["balanceHeads"][0]),
                                       heading_unit(spec, spec["balanceHeads"][1])]):
            sheet.cells[(row, column)] = head
        row += 1
        for label, (closing, opening) in parts + [("合计", total)]:
            sheet.cells[(row, 0)] = label
            for column, value in ((1, closing), (2, opening)):
                sheet.cells[(row, column)] = amount(value, scale, spec["text"])
                sheet.numbers.add((row, column))
            row += 1
        row += 1
    sheet.widths = {0: 24, 1: 18, 2: 18}
    return sheet


def note_tables(spec):
    """An audited report's notes on its items (title, heading, rows of
    (name, amounts)): 货币资金 (库存现金 12,064.00 and 其他货币资金 64,203.00,
    whole amounts), 应收账款 by age, 营业收入和营业成本 of the year and the
    year before."""
    balance = {name: (closing, opening) for name, _, closing, opening in ASSETS + LIABILITIES}
    cash = balance["货币资金"]
    receivables = balance["应收账款"]
    heads = [spec["balanceHeads"][0], spec["balanceHeads"][1]]
    year = {key: value for key, value in YEAR_FIGURES.items()}
    prior = {key: value for key, value in PRIOR_FIGURES.items()}
    return [
        ("1、货币资金", ["项目"] + heads,
         [("库存现金", (12064.00, 9860.00)), ("其他货币资金", (64203.00, 51200.00)),
          ("银行存款", (round(cash[0] - 76267.00, 2), round(cash[1] - 61060.00, 2))), ("合计", cash)]),
        ("2、应收账款（1）按账龄披露", ["账龄"] + heads,
         [("1年以内", (1962000.00, 1928700.00)),
          ("1至2年", (round(receivables[0] - 1962000.00, 2), round(receivables[1] - 1928700.00, 2))),
          ("合计", receivables)]),
        ("3、营业收入和营业成本", ["项目", "本期发生额", "上期发生额"],
         [("主营业务收入", (round(year["Revenue"] - 380000.00, 2), round(prior["Revenue"] - 312000.00, 2))),
          ("其他业务收入", (380000.00, 312000.00)), ("营业收入合计", (year["Revenue"], prior["Revenue"])),
          ("主营业务成本", (round(year["CostOfRevenue"] - 205000.00, 2), round(prior["CostOfRevenue"] - 168000.00, 2))),
          ("其他业务成本", (205000.00, 168000.00)), ("营业成本合计", (year["CostOfRevenue"], prior["CostOfRevenue"]))]),
    ]


def write_note_tables(spec, sheet, row, tables, first_amount=1):
    """The tables into the sheet from row on, their amounts from column
    first_amount on; the row after them."""
    scale = SCALES[spec["unit"]]
    for title, heads, lines in tables:
        sheet.cells[(row, 0)] = title
        row += 1
        for column, head in zip([0] + list(range(first_amount, first_amount + len(heads) - 1)), heads):
            sheet.cells[(row, column)] = head
        sheet.more_headings.add(row)
        row += 1
        for label, values in lines:
            sheet.cells[(row, 0)] = label
            for column, value in enumerate(values, start=first_amount):
                sheet.cells[(row, column)] = amount(value, scale, spec["text"])
                sheet.numbers.add((row, column))
            row += 1
        row += 1
    return row


def audit_notes(spec):
    """The notes' pages after an audited report's statements: the first
    headed 财务报表附注 and 五、财务报表项目注释, the one after it going on."""
    tables = note_tables(spec)
    first = Sheet("财务报表附注")
    first.cells[(0, 0)] = COMPANY_NAME + "%d年度财务报表附注" % YEAR
    first.cells[(1, 0)] = "五、财务报表项目注释"
    first.header_row = 3
    write_note_tables(spec, first, 3, tables[:2])
    rest = Sheet("财务报表附注（续）")
    rest.header_row = 0
    write_note_tables(spec, rest, 0, tables[2:])
    for sheet in (first, rest):
        sheet.widths = {0: 30, 1: 18, 2: 18}
    return [first, rest]


def with_notes_under(spec, sheet, headed):
    """The notes' tables under the statements on their sheet, two rows
    apart, headed 财务报表附注 or numbered alone."""
    row = max(r for r, _ in sheet.cells) + 3
    if headed:
        sheet.cells[(row, 0)] = "财务报表附注"
        row += 2
    write_note_tables(spec, sheet, row, note_tables(spec), min(column for _, column in sheet.numbers))
    return sheet


SECTION_TOTALS = {"流动资产合计", "非流动资产合计", "流动负债合计", "非流动负债合计",
                  "所有者权益（或股东权益）合计"}
SUMS_OF_TOTALS = {"资产总计": ("流动资产合计", "非流动资产合计"), "负债合计": ("流动负债合计", "非流动负债合计"),
                  "负债和所有者权益（或股东权益）总计": ("负债合计", "所有者权益（或股东权益）合计")}


def total_formulas(sheet):
    """The balance sheet's totals as the formulas a bookkeeper types and
    fills to the right: {(row, column): (formula, group)}."""
    labels = {}
    for (row, column), value in sheet.cells.items():
        if isinstance(value, str) and (row, column) not in sheet.numbers:
            labels[(row, column)] = value.strip()
    formulas = {}
    for (row, column), label in labels.items():
        if label not in SECTION_TOTALS and label not in SUMS_OF_TOTALS:
            continue
        amounts = sorted(c for r, c in sheet.numbers if r == row and c > column
                         and not any((row, k) in labels for k in range(column + 1, c)))
        for amount_column in amounts:
            letter = get_column_letter(amount_column + 1)
            if label in SECTION_TOTALS:
                top = row - 1
                while not labels.get((top, column), "").endswith("："):
                    top -= 1
                text = "SUM(%s%d:%s%d)" % (letter, top + 2, letter, row)
            else:
                parts = [next(r for (r, c), l in labels.items() if c == column and l == part)
                         for part in SUMS_OF_TOTALS[label]]
                text = "+".join("%s%d" % (letter, r + 1) for r in parts)
            formulas[(row, amount_column)] = (text, (row, column))
    return formulas

def form_lines_at(sheet, lines):
    """Where a form's manifest lines stand on its sheet: {line index: (row,
    [amount columns])}, the lines in their order down each side's names."""
    labels = sorted(column for (row, column), value in sheet.cells.items() if row == sheet.header_row
                    and isinstance(value, str) and names_heading(value))
    rows = [(row, column) for column in labels for row in sorted(
        r for (r, c), value in sheet.cells.items() if c == column and r > sheet.header_row and isinstance(value, str))]
    out = {}
    for index, ((row, column), line) in enumerate(zip(rows, lines)):
        assert "".join(sheet.cells[(row, column)].split()) == "".join(line["name"].split()), (sheet.cells[(row, column)], line["name"])
        further = [c for c in labels if c > column]
        out[index] = (row, sorted(c for r, c in sheet.numbers if r == row and c > column
                                  and (not further or c < further[0])))
    return out


def form_formulas(spec, sheets):
    """A form's totals as formulas of their terms' cells (the first identity
    of each), the figures of its items as ROUND formulas of themselves:
    each sheet's .formulas and .unsaved (the totals), and the pending truth:
    the totals' names and cells."""
    figures = layout_figures(spec)
    statements = [(figures.balance_lines, sheets[0]), (figures.income_lines, sheets[1])]
    names, cells = [], []
    for lines, sheet in statements:
        at = form_lines_at(sheet, lines)
        sheet.formulas, sheet.unsaved = {}, set()
        for index, (row, columns) in at.items():
            line = lines[index]
            for k, column in enumerate(columns):
                if line.get("sums"):
                    terms = [(sign, at[term][0], at[term][1][k]) for sign, term in line["sums"][0] if k < len(at[term][1])]
                    text = "".join("%s%s%d" % ("+" if sign > 0 else "-", get_column_letter(c + 1), r + 1)
                                   for sign, r, c in terms).lstrip("+")
                    sheet.formulas[(row, column)] = text
                    sheet.unsaved.add((row, column))
                    cells.append("%s%d" % (get_column_letter(column + 1), row + 1))
                elif isinstance(sheet.cells.get((row, column)), float):
                    sheet.formulas[(row, column)] = "ROUND(%r,2)" % sheet.cells[(row, column)]
            if line.get("sums"):
                names.append(line["name"])
    return {"lines": names, "cells": cells}


# ---------------------------------------------------------------- periods, sets and issuers

CURRENT_ASSETS = ("货币资金", "交易性金融资产", "应收账款", "预付账款", "其他应收款", "存货")
FIXED_ASSETS = ("固定资产", "无形资产", "长期待摊费用")
CURRENT_CLAIMS = ("短期借款", "应付账款", "预收账款", "应付职工薪酬", "应交税费", "其他应付款")
EQUITY = ("实收资本（或股本）", "资本公积", "盈余公积", "未分配利润")


def balance_rows_of(value):
    """The balance sheet's rows with each item's (closing, opening) from
    value(name, closing, opening), the totals added up and 货币资金 closing
    both columns."""
    assets = {name: [closing, opening] for name, _, closing, opening in ASSETS if closing is not None}
    claims = {name: [closing, opening] for name, _, closing, opening in LIABILITIES if closing is not None}
    for table, names in ((assets, CURRENT_ASSETS[1:] + FIXED_ASSETS), (claims, CURRENT_CLAIMS + ("长期借款",) + EQUITY)):
        for name in names:
            table[name] = list(value(name, *table[name]))
    for column in (0, 1):
        def total(names, table):
            return round(sum(table[name][column] for name in names), 2)
        claims["流动负债合计"][column] = total(CURRENT_CLAIMS, claims)
        claims["非流动负债合计"][column] = claims["长期借款"][column]
        claims["负债合计"][column] = round(claims["流动负债合计"][column] + claims["非流动负债合计"][column], 2)
        claims["所有者权益（或股东权益）合计"][column] = total(EQUITY, claims)
        grand = round(claims["负债合计"][column] + claims["所有者权益（或股东权益）合计"][column], 2)
        claims["负债和所有者权益（或股东权益）总计"][column] = grand
        assets["非流动资产合计"][column] = total(FIXED_ASSETS, assets)
        assets["货币资金"][column] = round(grand - assets["非流动资产合计"][column]
                                          - total(CURRENT_ASSETS[1:], assets), 2)
        assets["流动资产合计"][column] = round(grand - assets["非流动资产合计"][column], 2)
        assets["资产总计"][column] = grand
    fill = lambda rows, table: [(n, l, *(table[n] if n in table else (None, None))) for n, l, _, _ in rows]  # noqa: E731
    return fill(ASSETS, assets), fill(LIABILITIES, claims)


INCOME_LEAVES = [key for _, key, year, *_ in INCOME_LINES if year is not None] + ["IncomeTaxExpense"]


def with_profits(lines, tax_rate=None):
    """The profit lines of leaf lines, so that the statement adds up; the
    income tax at tax_rate of the total profit, or as given."""
    v = dict(lines)
    operating = (v["Revenue"] - v["CostOfRevenue"] - v["TaxesAndSurcharges"] - v["SellingExpenses"]
                 - v["AdministrativeExpenses"] - v["ResearchExpenses"] - v["FinanceExpenses"] + v["OtherIncome"]
                 + v["InvestmentIncome"] + v.get("FairValueChangeGain", 0.0) + v["CreditImpairmentLoss"]
                 + v["AssetImpairmentLoss"])
    v["OperatingProfit"] = round(operating, 2)
    v["TotalProfit"] = round(operating + v["NonOperatingIncome"] - v["NonOperatingExpense"], 2)
    if tax_rate is not None:
        v["IncomeTaxExpense"] = round(v["TotalProfit"] * tax_rate, 2)
    v["NetProfit"] = round(v["TotalProfit"] - v["IncomeTaxExpense"], 2)
    return v


def months_that_add_up():
    """Each month's income statement, each adding up: December's as the pack
    shows it, the other months sharing the rest of the year's lines (the
    eleventh taking what the rounding leaves), so that the months' sums are
    the year's."""
    months = []
    for _ in range(11):
        months.append({key: round((YEAR_FIGURES[key] - MONTH_FIGURES[key]) / 11, 2) for key in INCOME_LEAVES})
    for key in INCOME_LEAVES:
        months[10][key] = round(YEAR_FIGURES[key] - MONTH_FIGURES[key] - sum(m[key] for m in months[:10]), 2)
    months = [with_profits(month) for month in months] + [dict(MONTH_FIGURES)]
    for key in YEAR_FIGURES:
        assert abs(sum(m[key] for m in months) - YEAR_FIGURES[key]) < 0.005, key
    return months


TAB_MONTHS = months_that_add_up()


def year_to(month):
    """The year to date at the end of a month (1 … 12)."""
    return {key: round(sum(m[key] for m in TAB_MONTHS[:month]), 2) for key in YEAR_FIGURES}


# The fourth quarter beside the year to date.
QUARTER_FIGURES = {key: round(sum(m[key] for m in TAB_MONTHS[9:]), 2) for key in YEAR_FIGURES}


def month_end_balances(month):
    """The balance sheet at a month's end: each item on its way from the
    year's opening to its closing, the year's opening beside it."""
    share = month / 12.0
    return balance_rows_of(lambda name, closing, opening: (round(opening + (closing - opening) * share, 2), opening))


# The parent company's own statements beside the group's: smaller, and
# adding up on their own.
PARENT_SHARE = 0.6
PARENT_BALANCES = balance_rows_of(lambda name, closing, opening: (round(closing * PARENT_SHARE, 2),
                                                              round(opening * PARENT_SHARE, 2)))
PARENT_INCOME = [with_profits({key: round(lines[key] * PARENT_SHARE, 2) for key in INCOME_LEAVES}, 0.25)
                 for lines in (YEAR_FIGURES, PRIOR_FIGURES, MONTH_FIGURES)]


# ---------------------------------------------------------------- a loss year

# Another company's year (figures="loss"): a loss from its operations, its
# investments and their fair values losing too, a deferred-tax benefit
# (所得税费用 below zero) and none the year before, 应交税费 a debit
# balance, the accumulated losses driving its equity below zero at the
# year's end (资不抵债); amounts past 1亿 and lines of nothing. The same
# lines as INCOME_LINES with 公允价值变动收益 besides; the profit lines add up.
LOSS_INCOME_LEAVES = {
    "Revenue": (126458730.25, 148302615.80, 9860420.15),
    "CostOfRevenue": (118962400.60, 129874500.30, 9420180.40),
    "TaxesAndSurcharges": (685300.00, 742100.00, 52400.00),
    "SellingExpenses": (6823400.50, 6512300.00, 612800.00),
    "AdministrativeExpenses": (9845600.00, 8963200.00, 865400.00),
    "ResearchExpenses": (0.0, 0.0, 0.0),
    "FinanceExpenses": (3264800.00, 2986500.00, 281300.00),
    "InterestExpense": (3412000.00, 3105600.00, 292000.00),
    "InterestIncome": (168500.00, 142300.00, 12100.00),
    "OtherIncome": (320000.00, 0.0, 0.0),
    "InvestmentIncome": (-2356800.00, 1245000.00, -186000.00),
    "FairValueChangeGain": (-1862400.00, 486300.00, -152600.00),
    "CreditImpairmentLoss": (-4128600.00, -736400.00, -395000.00),
    "AssetImpairmentLoss": (-2650000.00, 0.0, -2650000.00),
    "NonOperatingIncome": (0.0, 85000.00, 0.0),
    "NonOperatingExpense": (1286400.00, 42000.00, 1286400.00),
    "IncomeTaxExpense": (-1250000.00, 0.0, -312500.00),
}
FAIR_VALUE_LINE = ("公允价值变动收益（损失以“－”号填列）", "FairValueChangeGain")


def loss_income():
    """The income lines of the loss year and its (year, prior, month) figures."""
    columns = [with_profits({key: values[column] for key, values in LOSS_INCOME_LEAVES.items()})
               for column in range(3)]
    labels = [(label, key) for label, key, *_ in INCOME_LINES]
    at = next(i for i, (_, key) in enumerate(labels) if key == "InvestmentIncome") + 1
    labels.insert(at, FAIR_VALUE_LINE)
    lines = [(label, key, columns[0][key], columns[1][key], columns[2][key]) for label, key in labels]
    return lines, columns


# The loss year's balance sheet: (closing, opening) of each item; the cash
# closes both dates, the accumulated losses take the year's net loss.
LOSS_BALANCES = {
    "交易性金融资产": (0.0, 4200000.00),
    "应收账款": (38450600.00, 42130500.00),
    "预付账款": (2365800.00, 3120400.00),
    "其他应收款": (865300.00, 712600.00),
    "存货": (24680900.00, 28954300.00),
    "固定资产": (74652400.00, 81864200.00),
    "无形资产": (12450000.00, 13200000.00),
    "长期待摊费用": (0.0, 860000.00),
    "短期借款": (45000000.00, 38000000.00),
    "应付账款": (52863400.00, 47315600.00),
    "预收账款": (3216000.00, 4582000.00),
    "应付职工薪酬": (2864300.00, 2531800.00),
    "应交税费": (-386500.00, 1236400.00),
    "其他应付款": (6125800.00, 4862300.00),
    "长期借款": (60000000.00, 65000000.00),
    "实收资本（或股本）": (30000000.00, 30000000.00),
    "资本公积": (4500000.00, 4500000.00),
    "盈余公积": (2860000.00, 2860000.00),
}
LOSS_RETAINED_OPENING = -22000000.00


def loss_balances(net_profit):
    def value(name, closing, opening):
        if name == "未分配利润":
            return round(LOSS_RETAINED_OPENING + net_profit, 2), LOSS_RETAINED_OPENING
        return LOSS_BALANCES[name]
    assets, claims = balance_rows_of(value)
    rows = {name: (closing, opening) for name, _, closing, opening in assets + claims if closing is not None}
    assert rows["资产总计"] == rows["负债和所有者权益（或股东权益）总计"]
    assert rows["所有者权益（或股东权益）合计"][0] < 0 < rows["所有者权益（或股东权益）合计"][1]
    assert min(rows["货币资金"]) > 0 and rows["资产总计"][0] >= 1e8
    return assets, claims


LOSS_INCOME, LOSS_COLUMNS = loss_income()
# A small company's balances in whole yuan: its grand total 7,500.00 at the
# year's end (7,400.00 at its start), printed by Excel's General format as
# 7500 among the cents of the others; and the same with 交易性金融资产 nil at the
# year's end and 18,504.01 at its start.
MICRO_BALANCE_VALUES = {
    "交易性金融资产": (0.0, 0.0), "应收账款": (1200.0, 1100.0), "预付账款": (300.0, 250.0),
    "其他应收款": (100.0, 80.0), "存货": (900.0, 850.0), "固定资产": (2500.0, 2600.0), "无形资产": (600.0, 620.0),
    "长期待摊费用": (100.0, 120.0), "短期借款": (1000.0, 1000.0), "应付账款": (800.0, 760.0),
    "预收账款": (200.0, 180.0), "应付职工薪酬": (300.0, 280.0), "应交税费": (150.0, 140.0), "其他应付款": (50.0, 60.0),
    "长期借款": (1000.0, 1000.0), "实收资本（或股本）": (3000.0, 3000.0), "资本公积": (500.0, 500.0),
    "盈余公积": (300.0, 280.0), "未分配利润": (200.0, 200.0)}
MICRO_BALANCES = balance_rows_of(lambda name, closing, opening: MICRO_BALANCE_VALUES[name])
NIL_OPENING_BALANCES = balance_rows_of(lambda name, closing, opening: {
    "交易性金融资产": (0.0, 18504.01), "短期借款": (1000.0, 19504.01)}.get(name, MICRO_BALANCE_VALUES[name]))
assert MICRO_BALANCES[1][-1][2:] == (7500.0, 7400.0)

LOSS_FIGURES = dict(balances=loss_balances(LOSS_COLUMNS[0]["NetProfit"]), year=LOSS_COLUMNS[0],
                    prior=LOSS_COLUMNS[1], month=LOSS_COLUMNS[2], income=LOSS_INCOME)
assert all(LOSS_COLUMNS[0][key] < 0 for key in ("OperatingProfit", "TotalProfit", "NetProfit"))


class figures_of:
    """Lays out other figures with the sheet builders: while it lasts, the
    balance rows and the income columns the builders read are these."""
    NAMES = ("ASSETS", "LIABILITIES", "YEAR_FIGURES", "PRIOR_FIGURES", "MONTH_FIGURES", "INCOME")

    def __init__(self, balances=None, year=None, prior=None, month=None, income=None):
        assets, claims = balances if balances else (None, None)
        self.changes = dict(zip(self.NAMES, (assets, claims, year, prior, month, income)))

    def __enter__(self):
        self.kept = {name: globals()[name] for name in self.NAMES}
        globals().update({name: value for name, value in self.changes.items() if value is not None})

    def __exit__(self, *exc):
        globals().update(self.kept)
        return False


def figures_in(spec):
    """The true figures the layout lays out, while it lasts."""
    if spec["statementForm"]:
        return figures_of(**layout_figures(spec).generator_figures())
    if spec["figures"] == "micro":
        return figures_of(MICRO_BALANCES)
    if spec["figures"] == "nil-opening":
        return figures_of(NIL_OPENING_BALANCES)
    return figures_of(**LOSS_FIGURES) if spec["figures"] == "loss" else figures_of()


def layout_figures(spec):
    """The form figures of a form's layout, as its variant prints them."""
    return form_figures(spec["statementForm"], spec["figures"], spec["variant"])


# A statement's title, with the unit the layout may print after it.
TITLE_UNIT = re.compile(r"^(?:资产负债表|利润表)(（单位：[^）]*）)?$")


def retitled(sheet, title, form_code, name=None):
    """The statement under another title and form code, on a sheet so named."""
    sheet.name = name or title
    for (row, column), value in list(sheet.cells.items()):
        titled = TITLE_UNIT.match(value) if row <= 1 and isinstance(value, str) else None
        if titled:
            sheet.cells[(row, column)] = title + (titled.group(1) or "")
        elif row <= 1 and isinstance(value, str) and value.startswith(("会企", "会小企")):
            sheet.cells[(row, column)] = form_code
    return sheet


SMALL_FORMS = {"会企01表": "会小企01表", "会企02表": "会小企02表"}


def issuer_cells(spec, sheets):
    """The issuer's name and its cell as the layout writes them."""
    company = spec["company"] or COMPANY_NAME
    for sheet in sheets:
        moved = set()
        for position in sorted(sheet.cells):
            value = sheet.cells[position]
            if not isinstance(value, str) or position in moved:
                continue
            if COMPANY_NAME in value:
                value = value.replace(COMPANY_NAME, company)
                if spec["companyLine"] == "code" and value.startswith("编制单位："):
                    value += "    " + ("会企01表" if sheet.name.startswith("资产") else "会企02表")
                elif spec["companyLine"] == "quarter" and value.startswith("编制单位："):
                    value += "（第四季度）"
                elif spec["companyLine"] == "scope" and value.startswith("编制单位："):
                    value += "（本公司）"
                elif spec["companyLine"] == "scope-cell" and value.startswith("编制单位："):
                    # The statement's scope in a cell of its own after the name.
                    row, column = position
                    if (row, column + 1) in sheet.cells:
                        sheet.cells[(row, column + 2)] = sheet.cells.pop((row, column + 1))
                    sheet.cells[(row, column + 1)] = "（本公司）"
                    moved |= {(row, column + 1), (row, column + 2)}
                elif spec["companyLine"] == "seal" and value.startswith("编制单位："):
                    # The label with its seal's note in its cell, the name in the next.
                    row, column = position
                    if (row, column + 1) in sheet.cells:
                        sheet.cells[(row, column + 2)] = sheet.cells.pop((row, column + 1))
                    sheet.cells[(row, column + 1)] = value[len("编制单位："):]
                    moved |= {(row, column + 1), (row, column + 2)}
                    value = "编制单位（盖章）："
            if spec["forms"] == "small":
                value = SMALL_FORMS.get(value, value)
            sheet.cells[position] = value


def dated_cells(spec, balance, income):
    """The balance date, and the income statement's first and last day, as
    date cells; the workbook in the 1904 date system when the layout says."""
    for (row, column), value in list(balance.cells.items()):
        if value == spec["balanceDate"]:
            balance.cells[(row, column)] = datetime.date(YEAR, 12, 31)
    for (row, column), value in list(income.cells.items()):
        if value == spec["incomePeriod"]:
            income.cells[(row, column)] = datetime.date(YEAR, 1, 1)
            income.cells[(row, column + 1)] = datetime.date(YEAR, 12, 31)
    for sheet in (balance, income):
        sheet.date1904 = spec["date1904"]


def parent_sheets(spec):
    """The parent company's own balance sheet and income statement, laid out
    as the group's."""
    parent = figures_of(**parent_figures().generator_figures()) if spec["statementForm"] \
        else figures_of(PARENT_BALANCES, *PARENT_INCOME)
    with parent:
        return balance_sheet(spec)[0], income_sheet(spec)[0]


def group_sheets(spec, balance, income):
    """The group's statements and the parent company's own, as annual
    reports order them."""
    parent_balance, parent_income = parent_sheets(spec)
    return [retitled(balance, "合并资产负债表", "会合01表"), retitled(parent_balance, "母公司资产负债表", "会企01表"),
            retitled(income, "合并利润表", "会合02表"), retitled(parent_income, "母公司利润表", "会企02表")]


def month_tabs(spec):
    """A tab a month, 1月 … 12月, each the month's balance sheet over its
    income statement (本月数 beside 本年累计数)."""
    tabs = []
    for month in range(1, 13):
        day = calendar.monthrange(YEAR, month)[1]
        laid = dict(spec, balanceDate="%d年%d月%d日" % (YEAR, month, day), incomePeriod="%d年%d月" % (YEAR, month))
        with figures_of(month_end_balances(month), year=year_to(month), month=TAB_MONTHS[month - 1]):
            balance, _ = balance_sheet(laid)
            income, _ = income_sheet(laid)
        tab = stacked_sheet(balance, income)
        tab.name = "%d月" % month
        tabs.append(tab)
    return tabs


def period_sheets(spec, balance, income, statements):
    """The statements as the layout's sets, dates and issuer change them."""
    if spec["dateCells"]:
        dated_cells(spec, balance, income)
    if spec["sets"] == "group":
        statements = group_sheets(spec, balance, income)
    elif spec["sets"] == "months":
        statements = month_tabs(spec)
    issuer_cells(spec, statements)
    return statements


PERIOD_DAY = re.compile(r"((?:19|20)\d{2})(?:年(\d{1,2})月(\d{1,2})日|[-/.](\d{1,2})[-/.](\d{1,2}))")


def period_days(spec):
    """The days the statements' headings name, as the report centre may list
    them for the file's period (ISO)."""
    days = set()
    for text in (spec["balanceDate"], spec["incomePeriod"]):
        for match in PERIOD_DAY.finditer(text):
            month, day = (match.group(2), match.group(3)) if match.group(2) else (match.group(4), match.group(5))
            days.add("%s-%02d-%02d" % (match.group(1), int(month), int(day)))
    if spec["dateCells"]:
        days |= {"%d-01-01" % YEAR, "%d-12-31" % YEAR}
    if spec["sets"] == "months":
        days = {"%d-12-31" % YEAR}
    return sorted(days)

# ---------------------------------------------------------------- writers

MONEY = '#,##0.00;(#,##0.00);"-"'
NEGATIVE_FORMATS = {"brackets": "(#,##0.00)", "minus": "-#,##0.00", "fullwidth": '"\uff0d"#,##0.00'}


DATE_FORMAT = 'yyyy"年"m"月"d"日"'


def in_1904_system(sheets):
    return any(getattr(sheet, "date1904", False) for sheet in sheets)


def money(sheet):
    """The number format of the sheet's amounts, to its places."""
    money = MONEY.replace("(#,##0.00)", NEGATIVE_FORMATS[sheet.negatives])
    if sheet.zero_shown:
        money = money.rpartition(";")[0]
    return money.replace(".00", "." + "0" * sheet.places)


def write_openpyxl(path, sheets, orientation=None, right_headings=False, protected=False, page_margins=None,
                   formulas=False):
    """With formulas, the cells of each sheet's .unsaved hold their formula
    only: openpyxl saves no result of a formula."""
    book = openpyxl.Workbook()
    book.remove(book.active)
    if in_1904_system(sheets):
        book.epoch = CALENDAR_MAC_1904
    for sheet in sheets:
        ws = book.create_sheet(sheet.name)
        amount_columns = {column for _, column in sheet.numbers}
        for (row, column), value in sorted(sheet.cells.items()):
            if formulas and (row, column) in getattr(sheet, "unsaved", ()):
                value = "=" + sheet.formulas[(row, column)]
            cell = ws.cell(row=row + 1, column=column + 1, value=value)
            if formulas and (row, column) in getattr(sheet, "unsaved", ()):
                cell.number_format = money(sheet)
            if isinstance(value, datetime.date):
                cell.number_format = DATE_FORMAT
            if isinstance(value, float) and (row, column) in sheet.numbers:
                cell.number_format = money(sheet)
            if (row, column) in sheet.general or (row, column) in sheet.centred:
                cell.number_format = "General"
                cell.alignment = openpyxl.styles.Alignment(horizontal="center")
            elif isinstance(value, str) and "\n" in value:
                # A line break in the cell shows as one where its text wraps.
                cell.alignment = openpyxl.styles.Alignment(
                    wrap_text=True, horizontal="center" if row == sheet.header_row else None)
            elif row == sheet.header_row and right_headings:
                side = "right" if column in amount_columns and right_headings != "left" else "left"
                cell.alignment = openpyxl.styles.Alignment(horizontal=side)
            elif row == sheet.header_row or (row, column) == (0, 0) and sheet.merges:
                cell.alignment = openpyxl.styles.Alignment(horizontal="center")
        for top, left, bottom, right in sheet.merges:
            ws.merge_cells(start_row=top + 1, start_column=left + 1, end_row=bottom + 1, end_column=right + 1)
        for column, width in sheet.widths.items():
            ws.column_dimensions[get_column_letter(column + 1)].width = width
        # A row as tall as the lines of its cells that break.
        lines = {}
        for (row, column), value in sheet.cells.items():
            if isinstance(value, str) and "\n" in value:
                lines[row] = max(lines.get(row, 1), value.count("\n") + 1)
        for row, count in lines.items():
            ws.row_dimensions[row + 1].height = 14.5 * count
        for column in sheet.hidden_columns:
            ws.column_dimensions[get_column_letter(column + 1)].hidden = True
        for row in sheet.hidden_rows:
            ws.row_dimensions[row + 1].hidden = True
        if sheet.break_before is not None:
            ws.row_breaks.append(Break(id=sheet.break_before))   # after the row before it (1-based)
        if page_margins:
            # The page's header and footer, as the print shows them on every page.
            ws.oddHeader.center.text, ws.oddFooter.center.text = page_margins
        if protected:
            ws.protection.sheet = True
            ws.protection.password = "1234"
        if orientation == "unfitted":
            # Printed at its size: the columns past the page's width go on
            # the pages after.
            ws.page_setup.orientation = "portrait"
            ws.page_setup.paperSize = ws.PAPERSIZE_A4
        elif orientation == "landscape-pages":
            # As wide as the page, as long as it takes: the table goes on
            # onto the pages after.
            ws.page_setup.orientation = "landscape"
            ws.page_setup.paperSize = ws.PAPERSIZE_A4
            ws.sheet_properties.pageSetUpPr.fitToPage = True
            ws.page_setup.fitToWidth = 1
            ws.page_setup.fitToHeight = 0
        elif orientation:
            ws.page_setup.orientation = orientation
            ws.page_setup.paperSize = ws.PAPERSIZE_A4
            ws.sheet_properties.pageSetUpPr.fitToPage = True
            ws.page_setup.fitToWidth = 1
            ws.page_setup.fitToHeight = 1 if orientation == "landscape" else 0
    book.save(path)


def write_xlsxwriter(path, sheets, formulas=False, mixed=False):
    """With formulas, the balance sheet's totals as formulas XlsxWriter saves
    without their results (0, the workbook marked to calculate on open), as
    Python exporters write them. Mixed, each sheet's .formulas: its items'
    with their results, its totals' (.unsaved) without (0)."""
    book = xlsxwriter.Workbook(path, {"date_1904": in_1904_system(sheets)})
    formats = {}
    day = book.add_format({"num_format": DATE_FORMAT})
    title = book.add_format({"bold": True, "align": "center", "font_size": 16})
    head = book.add_format({"align": "center"})
    for sheet in sheets:
        ws = book.add_worksheet(sheet.name)
        cells = dict(sheet.cells)
        if sheet.places not in formats:
            formats[sheet.places] = book.add_format({"num_format": money(sheet)})
        amounts = formats[sheet.places]
        for top, left, bottom, right in sheet.merges:
            ws.merge_range(top, left, bottom, right, cells.pop((top, left), ""), title)
        for column, width in sheet.widths.items():
            ws.set_column(column, column, width, None, {"hidden": column in sheet.hidden_columns})
        for row in sheet.hidden_rows:
            ws.set_row(row, None, None, {"hidden": True})
        typed = total_formulas(sheet) if formulas else {}
        for (row, column), value in cells.items():
            if mixed and (row, column) in sheet.formulas:
                saved = {} if (row, column) in sheet.unsaved else {"value": value}
                ws.write_formula(row, column, "=" + sheet.formulas[(row, column)], amounts, **saved)
            elif (row, column) in typed:
                text = typed[(row, column)]
                ws.write_formula(row, column, text[0] if isinstance(text, tuple) else text, amounts)
            elif isinstance(value, datetime.date):
                ws.write_datetime(row, column, datetime.datetime(value.year, value.month, value.day), day)
            elif isinstance(value, float):
                ws.write_number(row, column, value, amounts if (row, column) in sheet.numbers else None)
            else:
                ws.write_string(row, column, value, head if row == sheet.header_row else None)
    book.close()


def cjk_font():
    # Reading the font's tables costs a third of a second: once a run.
    if "CJK" in pdfmetrics.getRegisteredFontNames():
        return "CJK"
    for path in ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                 "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"):
        if os.path.exists(path):
            pdfmetrics.registerFont(TTFont("CJK", path, subfontIndex=0))
            return "CJK"
    raise SystemExit("no CJK TrueType font found (install fonts-wqy-microhei)")


def cid_font():
    """ReportLab's built-in STSong-Light: named, not embedded; readers
    substitute a font of their own for it."""
    pdfmetrics.registerFont(UnicodeCIDFont("STSong-Light"))
    return "STSong-Light"


def merged_from(sheet, row, column):
    """The merged range (top, left, bottom, right) whose first cell this
    is, or None."""
    for top, left, bottom, right in sheet.merges:
        if (top, left) == (row, column) and (bottom > top or right > left):
            return top, left, bottom, right
    return None


def reportlab_plan(sheet, right_headings, page_width, page_height):
    """What a statement printer draws of a sheet on one page: the visible
    columns only, labels left-aligned, amounts right-aligned, headings
    centred (or aligned as their column's text). [(text, x, y, size,
    align, room)] with align "left", "right" or "centre" and room the width
    of the cells the text stands in."""
    columns = [column for column in range(sheet.last_column + 1) if column not in sheet.hidden_columns]
    rows = sorted({row for row, _ in sheet.cells if row not in sheet.hidden_rows})
    scale_x = (page_width - 60) / sum(sheet.widths.get(column, 10) for column in columns)
    left = {}
    x = 30
    for column in columns:
        left[column] = x
        x += sheet.widths.get(column, 10) * scale_x
    right_edge = x
    width = lambda column: sheet.widths.get(column, 10) * scale_x   # noqa: E731
    amount_columns = {column for _, column in sheet.numbers}
    step = min(16, (page_height - 80) / max(len(rows), 1))
    # Fitted as a printer fits a wide sheet: the longest amount within its
    # column (a digit about 0.56 of the size).
    longest = max((len("{:,.{places}f}".format(abs(sheet.cells[cell]), places=sheet.places)) + 2 for cell in sheet.numbers
                   if isinstance(sheet.cells.get(cell), float)), default=1)
    narrowest = min((width(column) for _, column in sheet.numbers), default=page_width)
    size = min(9, step * 0.7, (narrowest - 6) / (0.56 * longest))
    heading_rows = {sheet.header_row} | sheet.more_headings
    plan = []
    y = page_height - 40
    for row in rows:
        for column in columns:
            value = sheet.cells.get((row, column))
            if value is None:
                continue
            shown = "{:,.%df}" % sheet.places
            text = value if isinstance(value, str) else (
                shown.format(value) if (row, column) in sheet.numbers else "%g" % value)
            if isinstance(value, float) and (row, column) in sheet.numbers and value < 0:
                text = NEGATIVES[sheet.negatives].format(shown.format(-value))
            if row in sheet.title_rows and sheet.merges:
                plan.append((text, (30 + right_edge) / 2, y, 16, "centre", right_edge - 30))
                continue
            merged = merged_from(sheet, row, column) if row in heading_rows else None
            if merged:
                # 金额 over the amount headings it spans; a heading merged
                # down over two rows halfway between them.
                top, first, bottom, last = merged
                plan.append((text, (left[first] + left[last] + width(last)) / 2, y - step * (bottom - top) / 2, size,
                             "centre", left[last] + width(last) - left[first]))
            elif row in heading_rows and right_headings:
                # Each heading where its column's text stands: amounts at
                # the right edge, names at the left.
                if column in amount_columns and right_headings != "left":
                    plan.append((text, left[column] + width(column) - 4, y, size, "right", width(column)))
                else:
                    plan.append((text, left[column] + 2, y, size, "left", width(column)))
            elif row in heading_rows:
                plan.append((text, left[column] + width(column) / 2, y, size, "centre", width(column)))
            elif (row, column) in sheet.general:
                plan.append(("%.15g" % value, left[column] + width(column) / 2, y, size, "centre", width(column)))
            elif (row, column) in sheet.centred:
                plan.append((text, left[column] + width(column) / 2, y, size, "centre", width(column)))
            elif (row, column) in sheet.numbers:
                plan.append((text, left[column] + width(column) - 4, y, size, "right", width(column)))
            elif sheet.widths.get(column, 10) <= 6:
                plan.append((text, left[column] + width(column) / 2, y, size, "centre", width(column)))
            else:
                plan.append((text, left[column] + 2, y, size, "left", width(column)))
        y -= step if row not in sheet.title_rows else 24
    # Printed beside the table: a text alone below it, the page's number
    # centred at the foot of the page.
    if sheet.below:
        plan.append((sheet.below, (30 + right_edge) / 2, y - step * 0.4, size, "centre", right_edge - 30))
    if sheet.page_mark:
        plan.append((sheet.page_mark, page_width / 2, 18, size, "centre", page_width - 60))
    return plan


def draw_seal(c, font, text, plan):
    """A company's seal over its signatures (or the foot of the table): its
    name round the upper rim, each character turned to the centre, a star,
    the seal's kind across the middle; in red, as a seal is pressed."""
    import math
    name, _, kind = text.partition("\u3000")
    place = next(((x, y) for label, x, y, *_ in plan if label == SIGNATURES[0]), None)
    if place is None:
        place = (60, min(y for _, _, y, *_ in plan))
    radius = 19
    cx, cy = place[0] + 56, place[1] - 9
    c.saveState()
    c.setStrokeColorRGB(0.86, 0.12, 0.12)
    c.setFillColorRGB(0.86, 0.12, 0.12)
    c.setLineWidth(1.6)
    c.circle(cx, cy, radius, stroke=1, fill=0)
    size = radius * 0.3
    c.setFont(font, size)
    first, last = 215.0, -35.0
    for n, character in enumerate(name):
        angle = math.radians(first + (last - first) * n / max(len(name) - 1, 1))
        c.saveState()
        c.translate(cx + (radius - size * 0.85) * math.cos(angle), cy + (radius - size * 0.85) * math.sin(angle))
        c.rotate(math.degrees(angle) - 90)
        c.drawCentredString(0, -size * 0.35, character)
        c.restoreState()
    star = c.beginPath()
    for n in range(10):
        r = radius * (0.22 if n % 2 == 0 else 0.09)
        angle = math.radians(90 + 36 * n)
        point = (cx + r * math.cos(angle), cy + 3 + r * math.sin(angle))
        star.moveTo(*point) if n == 0 else star.lineTo(*point)
    star.close()
    c.drawPath(star, stroke=0, fill=1)
    c.setFont(font, size * 0.9)
    c.drawCentredString(cx, cy - radius * 0.5, kind)
    c.restoreState()


def write_reportlab(path, sheets, right_headings=False, font_kind="embedded", spacing=0.0):
    """Each sheet on one landscape page, as a statement printer draws it
    (reportlab_plan), in an embedded CJK TrueType font or in ReportLab's
    STSong-Light, each string with spacing points between its letters."""
    font = cid_font() if font_kind == "cid" else cjk_font()
    c = canvas.Canvas(path, pagesize=landscape(A4))
    page_width, page_height = landscape(A4)
    for sheet in sheets:
        for text, x, y, size, align, room in reportlab_plan(sheet, right_headings, page_width, page_height):
            c.setFont(font, size)
            draw = {"left": c.drawString, "right": c.drawRightString, "centre": c.drawCentredString}[align]
            # Spaced letters as far as the cell holds them (a printer lays
            # out its columns for its text).
            free = room - 6 - pdfmetrics.stringWidth(text, font, size)
            if free < 0 and bilingual.in_both(text):
                # A name and its translation shrunk to their cell, as a printer fits them.
                size *= 0.85 * (room - 6) / pdfmetrics.stringWidth(text, font, size)
                c.setFont(font, size)
                free = 0
            draw(x, y, text, charSpace=max(0.0, min(spacing, free / max(len(text) - 1, 1))))
        if sheet.seal:
            draw_seal(c, font, sheet.seal, reportlab_plan(sheet, right_headings, page_width, page_height))
        if getattr(sheet, "watermark", None):
            # Drawn last, over the table, as a printer stamps a page; tiled,
            # a smaller copy in each ninth of it.
            tiles = getattr(sheet, "watermark_tiles", False)
            spots = [(page_width * (1 + 2 * i) / 6, page_height * (1 + 2 * j) / 6) for i in range(3) for j in range(3)] \
                if tiles else [(page_width / 2, page_height / 2)]
            for spot in spots:
                c.saveState()
                c.setFillGray(0.8)
                c.translate(*spot)
                c.rotate(35 if not tiles else 30)
                c.setFont(font, 40 if not tiles else 28)
                c.drawCentredString(0, 0, sheet.watermark)
                c.restoreState()
        c.showPage()
    c.save()


def ocr_words(text):
    """The words an OCR engine finds in a line of Chinese print: a run of
    digits, signs and Latin letters, or one ideograph or mark each."""
    words = []
    at = 0
    for match in re.finditer(r"[0-9A-Za-z,.()%+\-]+|\S", text):
        words.append((match.start(), match.group()))
    return words


def store_turned(source, target, degrees):
    """The pages of source stored turned: their content turned by degrees
    counter-clockwise (90, 180 or 270) into the box it then needs, /Rotate
    showing each page upright again."""
    from pypdf import PdfReader, PdfWriter, Transformation
    reader = PdfReader(source)
    out = PdfWriter()
    for page in reader.pages:
        width, height = float(page.mediabox.width), float(page.mediabox.height)
        shift = {90: (height, 0), 180: (width, height), 270: (0, width)}[degrees]
        page.add_transformation(Transformation().rotate(degrees).translate(*shift))
        box = (height, width) if degrees != 180 else (width, height)
        page.mediabox.upper_right = box
        page.cropbox.upper_right = box
        page.rotate(degrees)
        out.add_page(page)
    out.write(target)


def draw_ocr_word(c, text, offset, word, start, y, font, size, jitter, moved=0.0, visible=False):
    """One word of an OCR engine's text layer: the word of text at offset, the
    cell's text starting at start, drawn stretched over the ink the engine
    found (a little off, as read from pixels), moved sideways by moved."""
    # The ink of an ideograph stands a little inside its advance; the
    # engine's box is the ink's.
    bearing = 0.06 * size if len(word) == 1 and ord(word) > 0x2E80 else 0.02 * size
    left = start + pdfmetrics.stringWidth(text[:offset], font, size) + bearing + moved
    ink = pdfmetrics.stringWidth(word, font, size) - 2 * bearing
    box = ink * jitter.uniform(0.97, 1.03)
    words = c.beginText()
    words.setTextRenderMode(0 if visible else 3)
    words.setFont(font, size)
    words.setHorizScale(100.0 * box / pdfmetrics.stringWidth(word, font, size))
    words.setTextOrigin(left + jitter.uniform(-0.3, 0.3), y + jitter.uniform(-0.4, 0.4))
    words.textOut(word)
    c.drawText(words)


def write_ocr_scan(path, sheets, right_headings=False):
    """A scan of the ReportLab print with an OCR engine's text layer: each
    page an image, and over it each word the engine read drawn on its own,
    invisible, stretched over the ink it found there (a little off, as
    read from pixels)."""
    font = cjk_font()
    page_width, page_height = landscape(A4)
    with tempfile.TemporaryDirectory() as work:
        printed = os.path.join(work, "print.pdf")
        write_reportlab(printed, sheets, right_headings)
        subprocess.run(["pdftoppm", "-r", "100", "-gray", "-png", printed, os.path.join(work, "page")], check=True)
        images = sorted(name for name in os.listdir(work) if name.startswith("page") and name.endswith(".png"))
        c = canvas.Canvas(path, pagesize=landscape(A4))
        jitter = random.Random(20231231)
        for sheet, image in zip(sheets, images):
            c.drawImage(os.path.join(work, image), 0, 0, page_width, page_height)
            for text, x, y, size, align, _ in reportlab_plan(sheet, right_headings, page_width, page_height):
                width = pdfmetrics.stringWidth(text, font, size)
                start = {"left": x, "right": x - width, "centre": x - width / 2}[align]
                for offset, word in ocr_words(text):
                    draw_ocr_word(c, text, offset, word, start, y, font, size, jitter)
            c.showPage()
        c.save()


def soffice(kind, sources, folder, export_filter=None):
    """LibreOffice converts every source of one kind into folder, by its
    export_filter where given (writer_web_pdf_Export: a web page's print).

    One run over a long list can stop part-way and still exit 0, so the list
    goes in batches and a file a run left out is converted on its own."""
    def convert(batch):
        with tempfile.TemporaryDirectory() as profile:
            subprocess.run(
                ["soffice", "-env:UserInstallation=file://" + profile, "--headless", "--norestore",
                 "--convert-to", kind + (":" + export_filter if export_filter else ""), "--outdir", folder] + batch,
                check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def missing(batch):
        return [source for source in batch
                if not os.path.exists(os.path.join(folder, os.path.splitext(os.path.basename(source))[0] + "." + kind))]

    for start in range(0, len(sources), 60):
        convert(sources[start:start + 60])
    for source in missing(sources):
        convert([source])
    left = missing(sources)
    if left:
        raise RuntimeError("LibreOffice did not convert: " + ", ".join(left))

# ---------------------------------------------------------------- manifest

BALANCE_NAME = str.maketrans({"（": "(", "）": ")"})


def item_name(label):
    """An item's name as the import keeps it."""
    return "".join(label.split()).translate(BALANCE_NAME).rstrip("：:")


def expected_balance(spec, scale):
    out = {}
    assets, claims = balance_rows(spec)
    for name, _, closing, opening in assets + claims:
        # The parent's equity above the minority's is no item of its own: the
        # minority's line spans both rows, as the import reads the form.
        if closing is not None and name != PARENT_EQUITY:
            opening = 0.0 if spec["firstYear"] else opening
            key = item_name(name)
            # A name the form gives two lines (其中：优先股 of 应付债券 and of
            # 其他权益工具): the second is its name's second item.
            key = key + "#2" if key in out else key
            out[key] = [shown_value(opening, scale, spec["decimals"]),
                                    shown_value(closing, scale, spec["decimals"])]
    return out


def line_names(spec):
    """The names of the statements' lines as the layout writes them (their
    white space and a closing colon aside)."""
    with figures_of(month=QUARTER_FIGURES if spec["quarter"] else None):
        sheets = [balance_sheet(spec)[0], income_sheet(spec)[0]]
    # Short-named totals are read by the form's names, which the analysis
    # finds them by; short profit lines are the starts of the form's names.
    names = set()
    for sheet in sheets:
        labels = {column for (row, column), value in sheet.cells.items()
                  if row == sheet.header_row and isinstance(value, str) and names_heading(value)}
        names |= {"".join(value.split()).rstrip("：:") for (row, column), value in sheet.cells.items()
                  if row > sheet.header_row and column in labels and isinstance(value, str)}
    if spec["footerLine"]:
        # A print's row of signatures is one line of text to its reader.
        names |= set(SIGNATURES) | {"".join(SIGNATURES), "".join(SIGNATURES[1:])}
    return sorted(names)


def expected_lines(figures, scale, places=2):
    return {key: shown_value(value, scale, places) for key, value in figures.items()}


def ratios(balance, lines, spec):
    """The analysis's ratios of the figures as the file shows them: a
    turnover over the year's average balance, the closing one where the
    sheet has no opening balances; 研究费用 within 管理费用 counted once."""
    def closing(name):
        return balance[name][1]

    def average(name):
        return balance[name][1] if spec["firstYear"] else (balance[name][0] + balance[name][1]) / 2
    revenue = lines["Revenue"]
    periods = lines["SellingExpenses"] + lines["AdministrativeExpenses"] + lines["FinanceExpenses"]
    if spec["incomeForm"] != "small":
        periods += lines["ResearchExpenses"]
    out = {
        "资产负债率": closing("负债合计") / closing("资产总计"),
        "流动比率": closing("流动资产合计") / closing("流动负债合计"),
        "速动比率": (closing("流动资产合计") - closing("存货")) / closing("流动负债合计"),
        "应收账款周转率": revenue / average("应收账款"),
        "存货周转率": lines["CostOfRevenue"] / average("存货"),
    }
    if revenue:
        # Without a revenue there is no margin.
        out.update({
            "毛利率": (revenue - lines["CostOfRevenue"]) / revenue,
            "营业利润率": lines["OperatingProfit"] / revenue,
            "净利率": lines["NetProfit"] / revenue,
            "期间费用率": periods / revenue,
        })
    return out


def describe(spec):
    parts = [spec["kind"]]
    for key in ("title", "info", "unit", "unitPlace", "balanceDate", "balanceHeads", "incomePeriod", "incomeHeads",
                "third", "sides", "openingFirst", "lineColumn", "hidden", "text", "numberLines", "files",
                "rightHeadings", "pageBreak", "pack", "sheetNames", "indent", "noteColumn", "headerRows",
                "monthly", "stacked", "unitLabel", "protected", "company", "dateCells", "date1904", "sets",
                "forms", "companyLine", "quarter", "firstYear", "oneColumn", "currentEmpty", "codes",
                "consolidated", "unitSuffix", "decimals", "unbalanced", "form", "incomeForm", "letterSpacing",
                "pageMargins", "figures", "negatives", "comparisonFirst", "offset", "totalNames",
                "statementForm", "variant", "pageNumber", "below", "footerLine", "seal", "english", "noteMarks",
                "scopeColumns", "notes", "grandTotal", "wrapNames", "amountWidth", "sideHeads", "groupRows", "repeatHeading", "ledger"):
        if spec[key] != DEFAULT[key] and not (spec["kind"] == "month" and key in ("incomePeriod", "incomeHeads")
                                              and spec[key] == layout("", [], kind="month")[key]):
            value = spec[key]
            parts.append("%s=%s" % (key, "/".join(map(str, value)) if isinstance(value, tuple) else value))
    return ", ".join(parts)


def expectation(spec, writer):
    scale = SCALES[spec["unit"]]
    places = spec["decimals"]
    balance = expected_balance(spec, scale)
    # An empty column reads as nothing: zeros.
    year_figures, prior_figures, month_figures = income_figures(spec)
    year = {key: 0.0 for key in YEAR_FIGURES} if spec["currentEmpty"] else dict(year_figures)
    prior = dict(prior_figures)
    month = dict(month_figures)
    if spec["form"] == "2018":
        for figures in (year, prior, month):
            for key in FORM_2018_LOSSES:
                figures[key] = -figures[key] + 0.0
    if spec["unbalanced"] == "income":
        key = UNBALANCED["income"][0]
        year[key] = round(year[key] + 1000.00, 2)
    prior = {key: 0.0 for key in PRIOR_FIGURES} if spec["firstYear"] else prior
    for figures in (year, prior, month):
        figures.pop("StartUp", None)
    # By month, December's column stands beside the year's 合计 as in a
    # December pack, and there is no year before.
    kind = "month" if spec["monthly"] else spec["kind"]
    entry = {
        "kind": kind,
        "writer": writer,
        "layout": describe(spec),
        "unit": spec["unit"],
        "scale": scale,
        "places": places,
        "company": "" if spec["info"] in ("nocompany", "bare") else COMPANY_NAME,
        "year": YEAR,
        "balanceEnd": "%d-12-31" % YEAR,
        "balance": balance,
        "year_lines": expected_lines(year, scale, places),
    }
    if spec["info"] == "bare" and spec["unitPlace"] == "line" and not spec["unitSuffix"]:
        entry["unitUnprinted"] = True   # no line above the table: no unit anywhere
    if kind == "annual":
        entry["prior_lines"] = expected_lines(prior, scale, places)
    else:
        entry["month_lines"] = expected_lines(month, scale, places)
        if spec["third"]:
            entry["prior_lines"] = expected_lines(prior, scale, places)
    if spec["variant"]:
        variant_expectation(spec, writer, entry, scale, places)
    if spec["statementForm"]:
        entry.update(form_expectation(spec, balance, entry["year_lines"]))
    else:
        entry["ratios"] = ratios(balance, entry["year_lines"], spec)
    if kind == "month":
        entry["month_ratios"] = ratios(balance, entry["month_lines"], spec)
    if spec["company"] and entry["company"]:
        entry["company"] = spec["company"]
    if spec["quarter"]:
        # The fourth quarter beside the year to date.
        entry["month_lines"] = expected_lines(QUARTER_FIGURES, scale)
        entry["month_ratios"] = ratios(balance, entry["month_lines"], spec)
        entry["incomeStart"] = "%d-10-01" % YEAR
    if spec["grandTotal"] == "general-unbalanced":
        # 负债和所有者权益总计 printed 7400 against the assets' 7500: a workbook is
        # read and the break said; a print is refused naming the line.
        entry["balance"][item_name("负债和所有者权益（或股东权益）总计")][1] = shown_value(7400.00, scale)
        if printed(writer):
            entry["refusal"] = "负债和所有者权益"
        else:
            entry["noted"] = "负债和所有者权益"
        entry["closureNoted"] = "负债和所有者权益"
    if spec["scopeColumns"] == "companies":
        # A parent's columns beside its subsidiary's, each under its name: the
        # analysis and the company-closure page read the company the file's
        # 编制单位 names, and say so.
        entry["notice"] = "已采用编制单位"
        entry["closureSaid"] = "已按编制单位回填"
    elif spec["scopeColumns"]:
        # The group's columns beside the parent's: the analysis reads the
        # group's, as a group's report is read, and says so; the
        # company-closure page closes one company, the parent, and says which
        # columns it filled.
        entry["notice"] = "已采用合并报表"
        entry["closure"] = parent_closure()
        entry["closureSaid"] = "回填母公司"
    if spec["sets"]:
        # The statement analysis takes the group's set, or the latest month,
        # and says what else the file holds; the report centre asks which
        # sheets; the company-closure page refuses balance sheets that differ.
        entry["notice"] = "已采用合并报表" if spec["sets"] == "group" else "已采用最近一期"
        if not writer.startswith(("pdf-", "reportlab")) and writer not in ("ocr", "word-pdf", "chromium"):
            entry["choose"] = {"balance": "合并资产负债表", "profit": "合并利润表"} if spec["sets"] == "group" \
                else {"balance": "12月", "profit": "12月"}
        # The group's and the parent's each titled as such: the refusal names both.
        entry["closureRefusal"] = "同时含合并资产负债表" if spec["sets"] == "group" else "多个资产负债表的期末余额不一致"
    entry["periodDays"] = period_days(spec)
    entry["lineNames"] = line_names(spec)
    if spec["variant"]:
        entry["lineNames"] = sorted(set(entry["lineNames"]) | {"".join(label.split()).rstrip("：:")
                                                               for label in layout_figures(spec).renamed})
    if spec["incomePeriod"].startswith(str(YEAR + 1)):
        # Both periods are known, and they differ: the refusal names both.
        entry["refusal"] = "报告期间不匹配：资产负债表 报送日期 %d-12-31；利润表 %d-01-01 至 %d-12-31" % (
            YEAR, YEAR + 1, YEAR + 1)
    if spec["info"] == "bare":
        # Nothing above the tables: no company, no period to pair them by.
        entry["refusal"] = "报告期间"
    if spec["unit"] == "千元":
        # 千元 scaled is right; so is a clear refusal of the unit.
        entry["refusalAccepted"] = "千元"
    if spec["currentEmpty"]:
        # An income statement with no current figures: zeros, or a refusal
        # naming the column read empty.
        entry["refusalAccepted"] = "本期"
    if writer in ("xlwt-formulas", "xlsxwriter-formulas"):
        # The totals' formulas were saved without their results (XlsxWriter
        # saves 0 and marks the workbook to be calculated on open): each is
        # computed from its lines, and the check says so. The report
        # centre's batch script reads no such formula: it refuses the file.
        entry["notice"] = "公式未保存计算结果"
        entry["batchRefusal"] = "公式缺少已保存的计算结果"
    if writer in FORMULA_WRITER_NAMES:
        # Totals without saved results: the batch script refuses them as it does the others.
        entry["batchRefusal"] = "公式缺少已保存的计算结果"
    if spec["unbalanced"]:
        # The statement's own cells break a total: a workbook is read and the
        # break shown beside its figures; a print, whose cells are the
        # reader's placing of its words, is refused naming the line.
        line = UNBALANCED[spec["unbalanced"]][1]
        if writer.startswith("pdf-") or writer == "reportlab":
            entry["refusal"] = line
        else:
            entry["noted"] = line
            if spec["unbalanced"] == "balance":
                entry["closureNoted"] = line   # the company-closure page reads the balance sheet alone
    if writer == "pdf-unfitted" and not spec["oneColumn"]:
        entry["refusal"] = "报表的各列在打印时被分到了不同页上"
    if writer in ("html", "xml2003"):
        # A web page or an Excel 2003 XML table under an .xls name is not a
        # workbook the readers open: the refusal says what the file is.
        entry["refusal"] = "网页或文本表格"
    return entry

# The company-closure page's keys and the balance lines they take.
CLOSURE_LINES = {"capital": "实收资本（或股本）", "capitalReserve": "资本公积", "cash": "货币资金",
                 "fixedAssets": "固定资产", "intangibles": "无形资产", "inventory": "存货", "longLoans": "长期借款",
                 "otherPayables": "其他应付款", "otherReceivables": "其他应收款", "payables": "应付账款",
                 "payroll": "应付职工薪酬", "receivables": "应收账款", "retainedProfit": "未分配利润",
                 "shortLoans": "短期借款", "surplusReserve": "盈余公积", "taxPayable": "应交税费",
                 "totalAssets": "资产总计", "totalLiabilities": "负债合计"}


def parent_closure():
    """The parent company's closing balances, by the closure page's keys."""
    closing = {name: value for name, _, value, _ in PARENT_BALANCES[0] + PARENT_BALANCES[1] if value is not None}
    return {key: closing.get(name, 0.0) for key, name in CLOSURE_LINES.items()}


def printed(writer):
    """Whether the writer's file is a print, whose cells are a reader's
    placing of its words."""
    return writer.startswith(("pdf-", "reportlab")) or writer in ("ocr", "word-pdf", "chromium")


def variant_expectation(spec, writer, entry, scale, places):
    """What a form's variant adds to its truth: the figures as a reader
    stores them (the sign its totals prove: 库存股 -50.00 that 所有者权益合计
    adds is 库存股 50.00 taken off), the break a print that does not add up
    gives (its workbook is read and says so, its print is refused naming the
    line), the totals left to formulas."""
    figures = layout_figures(spec)
    entry["year_lines"] = expected_lines(figures.stored_year, scale, places)
    if "prior_lines" in entry and not spec["firstYear"]:
        entry["prior_lines"] = expected_lines(figures.stored_prior, scale, places)
    for name in figures.flipped_balance:
        key = item_name(name)
        entry["balance"][key] = [-value + 0.0 for value in entry["balance"][key]]
    variant = figures.variant
    if variant.noted:
        if printed(writer):
            entry["refusal"] = variant.noted
        else:
            entry["noted"] = variant.noted
            if variant.closure_noted:
                entry["closureNoted"] = variant.closure_noted
    if writer in FORMULA_WRITERS:
        with figures_in(spec):
            entry["pending"] = form_formulas(spec, sheet_groups(spec)[0][1])
    # A line printed otherwise than its form names it (应收帐款, 负债及所有者
    # 权益总计) may be kept by either name.
    aliases = {item_name(label): item_name(form_label) for form_label, label in figures.renamed.items()
               if item_name(label) in entry["balance"]}
    if aliases:
        entry["aliases"] = aliases


def form_expectation(spec, balance, year_lines):
    """What a form's layout adds to its truth: the form, each statement's
    lines with their roles and figures (form_figures.manifest_lines), the
    company-closure page's balances and the ratios the form's lines give."""
    figures = layout_figures(spec)
    statements = [("balance", figures), ("income", figures)]
    titles = {"balance": "资产负债表", "income": "利润表"}
    if spec["statementForm"].startswith("group"):
        titles = {"balance": "合并资产负债表", "income": "合并利润表"}
    out = []
    sets = [(figures, titles)]
    if spec["sets"] == "group":
        sets.append((parent_figures(), {"balance": "母公司资产负债表", "income": "母公司利润表"}))
    scale, places = SCALES[spec["unit"]], spec["decimals"]

    def as_printed(lines):
        """The lines with their figures as the print rounds them (the
        earnings per share to the fen, in 元 a share, whatever the unit: the
        figure of its cell times the unit)."""
        return [dict(line, amounts=[round(v, 2) * scale if line.get("key") in PER_SHARE
                                    else shown_value(v, scale, places) for v in line["amounts"]])
                if "amounts" in line else line for line in lines]
    for kind in ("balance", "income"):
        for owner, named in sets:
            out.append({"statement": kind, "title": named[kind],
                        "lines": as_printed(owner.balance_lines if kind == "balance" else owner.income_lines)})
            breaks = owner.balance_breaks if kind == "balance" else owner.income_breaks
            if breaks:
                out[-1]["breaks"] = breaks
    lines = dict(year_lines)
    lines.update({key: lines.get(key, 0.0) for key in ("Revenue", "CostOfRevenue", "SellingExpenses",
                                                       "AdministrativeExpenses", "FinanceExpenses",
                                                       "ResearchExpenses", "OperatingProfit", "NetProfit")})
    ratio_spec = dict(spec, incomeForm="small" if spec["statementForm"] == "small" else "general")
    names = ("负债合计", "资产总计", "流动资产合计", "流动负债合计", "存货", "应收账款")
    shown = dict(balance)
    # A line printed in an old spelling (应收帐款) is the form's line.
    for form_label, label in figures.renamed.items():
        if item_name(label) in balance and item_name(form_label) in names:
            shown[item_name(form_label)] = balance[item_name(label)]
    missing = {name for name in names if name not in shown}
    for name in names:
        shown.setdefault(name, [1.0, 1.0])   # (its ratios are left out below)
    # A typed 0 (资产总计 0.00) gives no ratio over it.
    if shown["资产总计"][1] == 0:
        missing.add("资产总计")
        shown["资产总计"] = [1.0, 1.0]
    computed = ratios(shown, lines, ratio_spec)
    # A ratio over a line the form does not have (应收账款 on the 2018 form) is no truth of it.
    needs = {"应收账款周转率": "应收账款", "存货周转率": "存货", "速动比率": "存货", "资产负债率": "资产总计"}
    closure = {key: shown_value(value, scale, places) for key, value in closure_balances(figures).items()}
    return {"form": spec["statementForm"], "formStatements": out, "closure": closure, "places": places,
            "ratios": {name: value for name, value in computed.items() if needs.get(name) not in missing}}

# ---------------------------------------------------------------- main

# Writers of other programs' workbooks: (extension, write(path, sheets)).
OTHER_WRITERS = {
    "plain-xlsx": (".xlsx", other_writers.write_plain_xlsx),
    "noref-xlsx": (".xlsx", lambda path, sheets: other_writers.write_plain_xlsx(path, sheets, refs=False)),
    "shared-formulas": (".xlsx", other_writers.write_plain_xlsx),
    "xml2003": (".xls", other_writers.write_spreadsheet_2003),
    "biff5": (".xls", other_writers.write_biff5),
    "html": (".xls", other_writers.write_html_table),
    "xlwt": (".xls", other_writers.write_xlwt),
    "xlwt-formulas": (".xls", lambda path, sheets: other_writers.write_xlwt(path, sheets, formulas=True)),
}


# Writers of a form whose totals are formulas without saved results: openpyxl
# (no result at all), XlsxWriter beside its items' saved results (0), a small
# exporter's .xlsx beside its items' saved results (none).
FORMULA_WRITERS = {
    "openpyxl-formulas": lambda path, sheets: write_openpyxl(path, sheets, formulas=True),
    "xlsxwriter-mixed": lambda path, sheets: write_xlsxwriter(path, sheets, mixed=True),
    "plain-xlsx-pending": other_writers.write_plain_xlsx,
}


def moved(sheet, rows, columns, note):
    """The sheet with its table rows and columns further down and right, a
    note in the rows above it."""
    at = lambda r, c: (r + rows, c + columns)
    sheet.cells = {at(r, c): value for (r, c), value in sheet.cells.items()}
    sheet.hidden_rows = {r + rows for r in sheet.hidden_rows}
    sheet.hidden_columns = {c + columns for c in sheet.hidden_columns}
    sheet.merges = [(t + rows, l + columns, b + rows, r + columns) for t, l, b, r in sheet.merges]
    sheet.widths = {c + columns: w for c, w in sheet.widths.items()}
    sheet.numbers = {at(r, c) for r, c in sheet.numbers}
    sheet.header_row += rows
    sheet.title_rows = {r + rows for r in sheet.title_rows}
    sheet.more_headings = {r + rows for r in sheet.more_headings}
    if sheet.break_before is not None:
        sheet.break_before += rows
    if rows:
        sheet.cells[(0, 0)] = note
    if columns:
        sheet.widths.setdefault(0, 3)


# The totals and profit lines as short-named statements print them.
SHORT_NAMES = {
    "资产总计": "资产合计",
    "所有者权益（或股东权益）合计": "所有者权益合计",
    "负债和所有者权益（或股东权益）总计": "负债及所有者权益合计",
    "所有者权益（或股东权益）：": "所有者权益：",
    "二、营业利润（亏损以“－”号填列）": "二、营业利润",
    "三、利润总额（亏损总额以“－”号填列）": "三、利润总额",
    "四、净利润（净亏损以“－”号填列）": "四、净利润",
}


def repeat_heading(sheet, before):
    """The heading row again on a row of its own before the line named so."""
    row = next(r for (r, _), value in sorted(sheet.cells.items())
               if r > sheet.header_row and isinstance(value, str) and value.strip() == before)
    shift_rows(sheet, row, 1)
    for (r, column), value in list(sheet.cells.items()):
        if r == sheet.header_row:
            sheet.cells[(row, column)] = value
    sheet.more_headings.add(row)


def renamed(sheet, names):
    """The sheet with its lines so named, their indent kept."""
    for place, value in list(sheet.cells.items()):
        if isinstance(value, str) and value.strip() in names:
            core = value.strip()
            sheet.cells[place] = value.replace(core, names[core])


def sheet_groups(spec):
    """The sheets of each file of a layout: [(file suffix, sheets)]."""
    with figures_of(month=QUARTER_FIGURES if spec["quarter"] else None):
        balance, _ = balance_sheet(spec)
        income, _ = income_sheet(spec)
    if spec["scopeColumns"]:
        parent_balance, parent_income = parent_sheets(spec)
        names = (COMPANY_NAME, SUBSIDIARY) if spec["scopeColumns"] == "companies" else None
        scope_columns.side_by_side(balance, parent_balance, spec["scopeColumns"], names)
        scope_columns.side_by_side(income, parent_income, spec["scopeColumns"], names)
    if spec["repeatHeading"]:
        repeat_heading(balance, "无形资产")
        repeat_heading(income, "二、营业利润（亏损以“－”号填列）")
    if spec["headerRows"] == 2:
        two_row_header(balance)
        two_row_header(income)
    if spec["totalNames"] == "short":
        renamed(balance, SHORT_NAMES)
        renamed(income, SHORT_NAMES)
    if spec["offset"] != (0, 0):
        moved(balance, *spec["offset"], "注：本表数据摘自企业财务系统，仅供内部管理使用。")
        moved(income, *spec["offset"], "注：本表数据摘自企业财务系统，仅供内部管理使用。")
    if spec["statementForm"] and spec["statementForm"].startswith("group"):
        retitled(balance, "合并资产负债表", "会合01表")
        retitled(income, "合并利润表", "会合02表")
    for sheet in (balance, income):
        if spec["noteMarks"]:
            bilingual.marked(sheet, *spec["noteMarks"])
        if spec["english"]:
            bilingual.translated(sheet, spec["english"])
    statements = ([stacked_sheet(balance, income, 0 if spec["stacked"] == "touching" else 2)] if spec["stacked"]
                  else [balance, income])
    if spec["notes"] in ("under", "under-headed"):
        with_notes_under(spec, statements[-1], spec["notes"] == "under-headed")
    elif spec["notes"]:
        statements = statements + audit_notes(spec)
    statements = period_sheets(spec, balance, income, statements)
    if spec["pack"]:
        statements = [cover_sheet(spec)] + statements + [cash_flow_sheet(spec), notes_sheet(spec)]
    if spec["ledger"]:
        statements = statements + [ledger_sheet()]
    groups = [("", statements)] if spec["files"] == "one" else [("-balance", [balance]), ("-income", [income])]
    if spec["files"] == "income-first":
        groups.reverse()   # the user picks the income statement's file first
    if spec["sheetNames"] == "generic":
        for _, sheets in groups:
            for number, sheet in enumerate(sheets, start=1):
                sheet.name = "Sheet%d" % number
    for _, sheets in groups:
        marked(spec, sheets)
    return groups


PAGE_NUMBERS = {"bare": "{page}", "of": "第 {page} 页 共 {pages} 页", "dash": "– {page} –"}
# The same in a spreadsheet's page footer codes.
PAGE_FOOTERS = {"bare": "&P", "of": "第 &P 页 共 &N 页", "dash": "– &P –"}


def marked(spec, sheets):
    """What the prints of a file draw beside its tables: each page's number,
    a text below the table, the seal; and a typed 0 shown as 0.00."""
    for number, sheet in enumerate(sheets, start=1):
        if spec["pageNumber"]:
            sheet.page_mark = PAGE_NUMBERS[spec["pageNumber"]].format(page=number, pages=len(sheets))
        sheet.below = spec["below"]
        if spec["seal"]:
            sheet.seal = (spec["company"] or COMPANY_NAME) + "　财务专用章"
        sheet.zero_shown = spec["variant"] == "typed-zero"


def page_footer(spec):
    """The page's header and footer a spreadsheet's print shows on every page."""
    if spec["pageNumber"] or spec["below"]:
        return ("", " ".join(text for text in (PAGE_FOOTERS.get(spec["pageNumber"]), spec["below"]) if text))
    return spec["pageMargins"]


def chosen_layouts():
    """The layouts to write: all, or those QRX_STATEMENT_LAYOUTS names (a
    name, or a name and a writer, also one the layout does not list:
    "first-year quarter.ocr"), for working on a few."""
    names = os.environ.get("QRX_STATEMENT_LAYOUTS", "").split()
    if not names:
        return LAYOUTS
    chosen = []
    for spec in LAYOUTS:
        writers = list(spec["writers"]) if spec["name"] in names else []
        writers += [name.rpartition(".")[2] for name in names if name.rpartition(".")[0] == spec["name"]]
        if writers:
            chosen.append(dict(spec, writers=writers))
    return chosen


def dealt_part(arguments):
    """The "--part k/n" of the arguments as (k, n), and the rest; (1, 1)
    without one."""
    rest, part = [], (1, 1)
    items = iter(arguments)
    for argument in items:
        if argument != "--part":
            rest.append(argument)
            continue
        which, _, parts = next(items, "").partition("/")
        if not (which.isdigit() and parts.isdigit() and 1 <= int(which) <= int(parts)):
            sys.exit("--part takes k/n, the k-th part of n")
        part = (int(which), int(parts))
    return part, rest


def main():
    folder = os.path.abspath(sys.argv[1])
    # A test run in parts deals the layouts out by their place in the
    # manifest; each part writes only its own (the place of a layout is the
    # one it has in the whole manifest).
    (which, parts), arguments = dealt_part(sys.argv[2:])
    chosen = set(arguments)
    if "--forms" in chosen:
        # The statement forms' layouts alone.
        chosen = (chosen - {"--forms"}) | {spec["name"] for spec in LAYOUTS if spec["statementForm"]}
    unknown = chosen - {spec["name"] for spec in LAYOUTS}
    if unknown:
        sys.exit("no such layout: " + ", ".join(sorted(unknown)))
    os.makedirs(folder, exist_ok=True)
    manifest = []
    to_xls, to_pdf = [], []
    with tempfile.TemporaryDirectory() as scratch:
        xls_dir = os.path.join(scratch, "xls")
        pdf_dir = os.path.join(scratch, "pdf")
        os.makedirs(xls_dir)
        os.makedirs(pdf_dir)
        renames = []
        place = 0
        for spec in chosen_layouts():
            if chosen and spec["name"] not in chosen:
                continue
            writers = []
            for writer in spec["writers"]:
                if place % parts == which - 1:
                    writers.append(writer)
                place += 1
            if not writers:
                continue
            with figures_in(spec):
                groups = sheet_groups(spec)
            for writer in writers:
                files = []
                for suffix, sheets in groups:
                    stem = "%s%s.%s" % (spec["name"], suffix, writer)
                    if writer == "openpyxl":
                        name = stem + ".xlsx"
                        write_openpyxl(os.path.join(folder, name), sheets, protected=spec["protected"])
                    elif writer in OTHER_WRITERS:
                        extension, write = OTHER_WRITERS[writer]
                        name = stem + extension
                        formulas = writer.endswith("formulas")
                        for sheet in sheets:
                            sheet.formulas = total_formulas(sheet) if formulas and not spec["text"] else {}
                            sheet.unsaved = set()
                        write(os.path.join(folder, name), sheets)
                    elif writer in ("xlsxwriter", "xlsxwriter-formulas"):
                        name = stem + ".xlsx"
                        formulas = writer == "xlsxwriter-formulas" and not spec["text"]
                        write_xlsxwriter(os.path.join(folder, name), sheets, formulas)
                    elif writer in FORMULA_WRITERS:
                        # A form's totals left to formulas whose results the file does not hold.
                        name = stem + ".xlsx"
                        with figures_in(spec):
                            form_formulas(spec, sheets)
                        FORMULA_WRITERS[writer](os.path.join(folder, name), sheets)
                    elif writer == "xls":
                        source = os.path.join(xls_dir, stem + ".xlsx")
                        write_openpyxl(source, sheets)
                        to_xls.append(source)
                        name = stem + ".xls"
                        renames.append((os.path.join(xls_dir, stem + ".xls"), os.path.join(folder, name)))
                    elif writer.startswith("pdf-"):
                        source = os.path.join(pdf_dir, stem + ".xlsx")
                        write_openpyxl(source, sheets, writer[len("pdf-"):], spec["rightHeadings"],
                                       page_margins=page_footer(spec))
                        if spec["wrapNames"]:
                            wrapped_cells.wrap_names(source, sheets, spec["wrapNames"][1], spec["wrapNames"][0])
                        to_pdf.append(source)
                        name = stem + ".pdf"
                        renames.append((os.path.join(pdf_dir, stem + ".pdf"), os.path.join(folder, name)))
                    elif writer in ("reportlab", "reportlab-cid"):
                        name = stem + ".pdf"
                        write_reportlab(os.path.join(folder, name), sheets, spec["rightHeadings"],
                                        "cid" if writer == "reportlab-cid" else "embedded", spec["letterSpacing"])
                    elif writer == "word-pdf":
                        source = os.path.join(pdf_dir, stem + ".docx")
                        other_prints.write_word_table(source, sheets)
                        to_pdf.append(source)
                        name = stem + ".pdf"
                        renames.append((os.path.join(pdf_dir, stem + ".pdf"), os.path.join(folder, name)))
                    elif writer == "chromium":
                        name = stem + ".pdf"
                        other_prints.print_web_page(os.path.join(folder, name), sheets)
                    elif "-turned" in writer:
                        # A print stored turned, /Rotate showing it upright (as some
                        # drivers, scanners and viewers' "rotate page" store pages).
                        printed, _, degrees = writer.partition("-turned")
                        name = stem + ".pdf"
                        source = os.path.join(pdf_dir, stem + ".upright.pdf")
                        write_reportlab(source, sheets, spec["rightHeadings"],
                                        "cid" if printed == "reportlab-cid" else "embedded", spec["letterSpacing"])
                        store_turned(source, os.path.join(folder, name), int(degrees))
                    elif writer == "ocr":
                        name = stem + ".pdf"
                        write_ocr_scan(os.path.join(folder, name), sheets, spec["rightHeadings"])
                    else:
                        raise ValueError(writer)
                    files.append(name)
                with figures_in(spec):
                    entry = expectation(spec, writer)
                entry["name"] = spec["name"] + "." + writer
                entry["files"] = files
                manifest.append(entry)
        # The two conversions side by side, each LibreOffice with a profile of its own.
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            for done in [pool.submit(soffice, "xls", to_xls, xls_dir), pool.submit(soffice, "pdf", to_pdf, pdf_dir)]:
                done.result()
        for source, target in renames:
            os.replace(source, target)
    with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as out:
        json.dump(manifest, out, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
