#!/usr/bin/env python3
"""Writes the files a company being closed hands the company-closure page,
and files it must not take for a company's balance sheet.
Usage: make_closure_layouts.py <folder>

The company of company.py at the end of its year (YEAR-12-31), in yuan:

  trial-balance.xlsx      科目余额表: 科目编码 | 科目名称 | 期初余额, 本期发生额 and
                          期末余额 each merged over 借方 | 贷方 (openpyxl)
  trial-balance-nocode.xls   the same without 科目编码, untitled, on Sheet1
                          (LibreOffice's .xls)
  trial-balance.pdf       LibreOffice's print of trial-balance.xlsx
  ledger.xlsx             a 总分类账 page of 应收账款: 日期 | 凭证字号 | 摘要 | 借方 |
                          贷方 | 借或贷 | 余额
  nonprofit.xlsx          a 民间非营利组织's 资产负债表 (会民非01表): 净资产 of
                          非限定性净资产 and 限定性净资产
  nonprofit.pdf           LibreOffice's print of nonprofit.xlsx
  government.xlsx         a 事业单位's 资产负债表 (会政财01表): 应收账款净额,
                          固定资产净值, 累计盈余
  assets-longer.xlsx      a two-sided balance sheet (期末余额 | 上年末余额 on each
                          side) whose assets run below its claims; the grand
                          totals share the last row
  assets-longer-one-column.xlsx   the same with 期末余额 alone (a first year)
  assets-longer.pdf       LibreOffice's print of assets-longer.xlsx
  claims-longer.xlsx      the same company's sheet, its claims run below its assets
  balance-two-incomes.xlsx   claims-longer's 资产负债表 beside 利润表 on sheets 本月 and 本年累计
                          (December's and the year's, each 本期金额 | 上期金额)
  balance-two-incomes.xls    LibreOffice's copy of it
  statements.ods          the assets-longer balance sheet in LibreOffice's own
                          format, which the page does not take
  fixed-parts.xlsx        a small company's older balance sheet, one column of
                          lines with 行次, printing its fixed assets as
                          固定资产原价 and 减：累计折旧 only (no 固定资产 line),
                          then 在建工程; with fixed-parts.xls (LibreOffice's),
                          fixed-parts.pdf (LibreOffice's print) and
                          fixed-parts-reportlab.pdf (ReportLab's print)
  fixed-parts-two-sided.xlsx, .xls, .pdf, -reportlab.pdf   the same two-sided
                          (资产 | 行次 | 期末余额 | 年初余额 | 负债和所有者权益 | …)
  fixed-parts-impairment.xlsx, .pdf   the parts with 减：固定资产减值准备 below them
  fixed-parts-wan.xlsx    fixed-parts in 万元
  fixed-cost-alone.xlsx   固定资产原价 alone, no 累计折旧 (the page fills 0)
  notes.txt               a text file

manifest.json: for each file, the balances the page fills (by key, yuan) or
the kind of file it must name in its refusal; closureSaid, the read note it
must give of a balance it built of other lines.
"""
import json
import os
import shutil
import sys
import tempfile

import openpyxl
from openpyxl.styles import Alignment

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from calc import save_as_xls  # noqa: E402
from company import COMPANY_NAME, YEAR  # noqa: E402
from make_statement_layouts import INCOME, cjk_font, soffice  # noqa: E402

DAY = "%d年12月31日" % YEAR
MONEY = '#,##0.00;(#,##0.00);"-"'


def write_book(path, sheets):
    """sheets: [(name, rows, merges)]; rows are lists of cells (None, text or
    a float); merges (top, left, bottom, right), 0-based."""
    book = openpyxl.Workbook()
    book.remove(book.active)
    for name, rows, merges in sheets:
        ws = book.create_sheet(name)
        for r, row in enumerate(rows):
            for c, value in enumerate(row):
                if value is None:
                    continue
                cell = ws.cell(row=r + 1, column=c + 1, value=value)
                if isinstance(value, float):
                    cell.number_format = MONEY
                elif r < 4:
                    cell.alignment = Alignment(horizontal="center")
        for top, left, bottom, right in merges:
            ws.merge_cells(start_row=top + 1, start_column=left + 1, end_row=bottom + 1, end_column=right + 1)
        # Wide enough for every text, so that a print cuts no name.
        for c in range(max(len(row) for row in rows)):
            texts = [row[c] for r, row in enumerate(rows) if c < len(row) and isinstance(row[c], str) and r > 0]
            ws.column_dimensions[openpyxl.utils.get_column_letter(c + 1)].width = max(
                [16] + [2.2 * len(text) for text in texts if not text.startswith("编制单位")])
        ws.page_setup.orientation = "landscape"
        ws.page_setup.paperSize = ws.PAPERSIZE_A4
        ws.sheet_properties.pageSetUpPr.fitToPage = True
        ws.page_setup.fitToWidth = 1
        ws.page_setup.fitToHeight = 1
    book.save(path)


# ---------------------------------------------------------------- trial balance

# (code, account, opening debit, opening credit, period debit, period credit);
# the closing balance is worked out on the account's side.
ACCOUNTS = [
    ("1001", "库存现金", 8200.00, 0.0, 35000.00, 36400.00),
    ("1002", "银行存款", 612400.00, 0.0, 4862000.00, 4733500.00),
    ("1122", "应收账款", 1320000.00, 0.0, 3960000.00, 3815000.00),
    ("1221", "其他应收款", 24000.00, 0.0, 18000.00, 30000.00),
    ("1405", "库存商品", 486000.00, 0.0, 2410000.00, 2388000.00),
    ("1601", "固定资产", 1650000.00, 0.0, 120000.00, 0.0),
    ("1602", "累计折旧", 0.0, 412000.00, 0.0, 165000.00),
    ("2001", "短期借款", 0.0, 500000.00, 200000.00, 0.0),
    ("2202", "应付账款", 0.0, 743000.00, 2190000.00, 2266000.00),
    ("2211", "应付职工薪酬", 0.0, 96500.00, 1150000.00, 1162000.00),
    ("2221", "应交税费", 0.0, 58400.00, 402000.00, 415300.00),
    ("2241", "其他应付款", 0.0, 36000.00, 12000.00, 8000.00),
    ("4001", "实收资本", 0.0, 2000000.00, 0.0, 0.0),
    ("4002", "资本公积", 0.0, 150000.00, 0.0, 0.0),
    ("4101", "盈余公积", 0.0, 104700.00, 0.0, 0.0),
    ("4104", "利润分配", 0.0, 0.0, 0.0, 0.0),
]


def closing_of(account):
    _, _, od, oc, pd, pc = account
    net = round(od - oc + pd - pc, 2)
    return (net, 0.0) if net >= 0 else (0.0, -net)


def balance_accounts():
    """Puts the difference of the period's entries on 利润分配, so the
    closing balances add up (as a closed year's profit stands there)."""
    debit = sum(closing_of(a)[0] for a in ACCOUNTS)
    credit = sum(closing_of(a)[1] for a in ACCOUNTS)
    profit = round(debit - credit, 2)
    ACCOUNTS[-1] = ("4104", "利润分配", 0.0, 0.0, 0.0, profit)
    opening_debit = round(sum(a[2] for a in ACCOUNTS), 2)
    opening_credit = round(sum(a[3] for a in ACCOUNTS), 2)
    assert abs(opening_debit - opening_credit) < 0.005, (opening_debit, opening_credit)


def trial_balance_rows(codes, title):
    rows = []
    merges = []
    first = 1 if codes else 0
    width = first + 7
    if title:
        rows.append(["科目余额表"] + [None] * (width - 1))
        merges.append((0, 0, 0, width - 1))
        rows.append(["编制单位：" + COMPANY_NAME, None, None, "期间：%d年12月" % YEAR, None, None, None, "单位：元"][:width])
    top = len(rows)
    head = (["科目编码"] if codes else []) + ["科目名称", "期初余额", None, "本期发生额", None, "期末余额", None]
    rows.append(head)
    rows.append([None] * (first + 1) + ["借方", "贷方"] * 3)
    for column in range(first + 1, width, 2):
        merges.append((top, column, top, column + 1))
    for column in range(first + 1):
        merges.append((top, column, top + 1, column))
    totals = [0.0] * 6
    for account in ACCOUNTS:
        code, name, od, oc, pd, pc = account
        cd, cc = closing_of(account)
        figures = [od, oc, pd, pc, cd, cc]
        totals = [round(t + f, 2) for t, f in zip(totals, figures)]
        rows.append(([code] if codes else []) + [name] + [f if f else None for f in figures])
    rows.append(([None] if codes else []) + ["合计"] + totals)
    return rows, merges


# ---------------------------------------------------------------- ledger

def ledger_rows():
    rows = [["总分类账", None, None, None, None, None, None],
            ["科目：1122 应收账款", None, None, None, None, None, "单位：元"],
            ["日期", "凭证字号", "摘要", "借方", "贷方", "借或贷", "余额"],
            ["%d-12-01" % YEAR, None, "期初余额", None, None, "借", 1392000.00],
            ["%d-12-08" % YEAR, "记-012", "销售商品", 356000.00, None, "借", 1748000.00],
            ["%d-12-19" % YEAR, "记-045", "收回货款", None, 283000.00, "借", 1465000.00],
            ["%d-12-31" % YEAR, None, "本月合计", 356000.00, 283000.00, "借", 1465000.00],
            ["%d-12-31" % YEAR, None, "本年累计", 3960000.00, 3815000.00, "借", 1465000.00]]
    return rows, [(0, 0, 0, 6)]


# ---------------------------------------------------------------- other forms

def two_sided(title, code, issuer, heads, assets, claims):
    """A balance sheet of two sides: heads (item, closing, opening) of each
    side; assets and claims [(name, closing, opening)], None for a heading."""
    rows = [[title] + [None] * 5, [None] * 5 + [code],
            ["编制单位：" + issuer, None, DAY, None, None, "单位：元"], list(heads[0]) + list(heads[1])]
    for index in range(max(len(assets), len(claims))):
        row = []
        for side in (assets, claims):
            name, closing, opening = side[index] if index < len(side) else (None, None, None)
            row += [name, closing, opening]
        rows.append(row)
    return rows, [(0, 0, 0, 5)]


def add_up(lines, totals):
    """Fills each total [(name, [terms])] of lines [(name, closing, opening)]
    with the signed sum of its terms ("-name" subtracts), in order."""
    values = {name: [closing, opening] for name, closing, opening in lines if closing is not None}
    for total, terms in totals:
        values[total] = [round(sum((-1 if t.startswith("-") else 1) * values[t.lstrip("-")][i] for t in terms), 2)
                         for i in (0, 1)]
    return [(name, *values[name]) if name in values else (name, None, None) for name, _, _ in lines]


def nonprofit_sheet():
    assets = add_up([
        ("流动资产：", None, None), ("货币资金", 1865400.00, 1532000.00), ("短期投资", 300000.00, 200000.00),
        ("应收款项", 86500.00, 92000.00), ("预付账款", 12000.00, 18000.00), ("存货", 45800.00, 39600.00),
        ("流动资产合计", 0, 0), ("固定资产：", None, None), ("固定资产原价", 960000.00, 920000.00),
        ("减：累计折旧", 286000.00, 232000.00), ("固定资产净值", 0, 0), ("无形资产", 52000.00, 60000.00),
        ("资产总计", 0, 0)],
        [("流动资产合计", ["货币资金", "短期投资", "应收款项", "预付账款", "存货"]),
         ("固定资产净值", ["固定资产原价", "-减：累计折旧"]),
         ("资产总计", ["流动资产合计", "固定资产净值", "无形资产"])])
    total = dict((n, (c, o)) for n, c, o in assets)["资产总计"]
    claims = [("流动负债：", None, None), ("短期借款", 0.0, 0.0), ("应付款项", 64200.00, 58000.00),
              ("应付工资", 38600.00, 35200.00), ("应交税金", 4200.00, 3800.00), ("预收账款", 120000.00, 90000.00),
              ("流动负债合计", 0, 0), ("负债合计", 0, 0), ("净资产：", None, None),
              ("非限定性净资产", 0, 0), ("限定性净资产", 800000.00, 700000.00), ("净资产合计", 0, 0),
              ("负债和净资产总计", *total)]
    current = ["短期借款", "应付款项", "应付工资", "应交税金", "预收账款"]
    debts = [round(sum(dict((n, (c, o)) for n, c, o in claims)[n][i] for n in current), 2) for i in (0, 1)]
    free = [round(total[0] - debts[0] - 800000.00, 2), round(total[1] - debts[1] - 700000.00, 2)]
    claims = add_up([(n, *((free[0], free[1]) if n == "非限定性净资产" else (c, o))) for n, c, o in claims],
                    [("流动负债合计", current), ("负债合计", ["流动负债合计"]),
                     ("净资产合计", ["非限定性净资产", "限定性净资产"]),
                     ("负债和净资产总计", ["负债合计", "净资产合计"])])
    return two_sided("资产负债表", "会民非01表", "江苏恒远公益基金会",
                     (("资产", "期末数", "年初数"), ("负债和净资产", "期末数", "年初数")), assets, claims)


def government_sheet():
    assets = add_up([
        ("流动资产：", None, None), ("货币资金", 2365000.00, 2018000.00), ("财政应返还额度", 186000.00, 154000.00),
        ("应收账款净额", 92000.00, 76000.00), ("其他应收款净额", 18500.00, 22400.00), ("存货", 64000.00, 58000.00),
        ("流动资产合计", 0, 0), ("非流动资产：", None, None), ("固定资产原值", 5260000.00, 4980000.00),
        ("减：固定资产累计折旧", 1842000.00, 1615000.00), ("固定资产净值", 0, 0),
        ("无形资产原值", 380000.00, 380000.00), ("减：无形资产累计摊销", 126000.00, 88000.00),
        ("无形资产净值", 0, 0), ("非流动资产合计", 0, 0), ("资产总计", 0, 0)],
        [("流动资产合计", ["货币资金", "财政应返还额度", "应收账款净额", "其他应收款净额", "存货"]),
         ("固定资产净值", ["固定资产原值", "-减：固定资产累计折旧"]),
         ("无形资产净值", ["无形资产原值", "-减：无形资产累计摊销"]),
         ("非流动资产合计", ["固定资产净值", "无形资产净值"]),
         ("资产总计", ["流动资产合计", "非流动资产合计"])])
    total = dict((n, (c, o)) for n, c, o in assets)["资产总计"]
    claims = [("流动负债：", None, None), ("应缴财政款", 42000.00, 36000.00), ("应付职工薪酬", 156000.00, 148000.00),
              ("应付账款", 98600.00, 87400.00), ("其他应付款", 23400.00, 19600.00), ("流动负债合计", 0, 0),
              ("负债合计", 0, 0), ("净资产：", None, None), ("累计盈余", 0, 0), ("专用基金", 320000.00, 280000.00),
              ("净资产合计", 0, 0), ("负债和净资产总计", *total)]
    current = ["应缴财政款", "应付职工薪酬", "应付账款", "其他应付款"]
    debts = [round(sum(dict((n, (c, o)) for n, c, o in claims)[n][i] for n in current), 2) for i in (0, 1)]
    surplus = [round(total[i] - debts[i] - (320000.00, 280000.00)[i], 2) for i in (0, 1)]
    claims = add_up([(n, *((surplus[0], surplus[1]) if n == "累计盈余" else (c, o))) for n, c, o in claims],
                    [("流动负债合计", current), ("负债合计", ["流动负债合计"]), ("净资产合计", ["累计盈余", "专用基金"]),
                     ("负债和净资产总计", ["负债合计", "净资产合计"])])
    return two_sided("资产负债表", "会政财01表", "江苏恒远检测中心",
                     (("资产", "期末余额", "年初余额"), ("负债和净资产", "期末余额", "年初余额")), assets, claims)


# ---------------------------------------------------------------- two halves

CURRENT_ASSETS = ["货币资金", "交易性金融资产", "应收票据", "应收账款", "预付款项", "其他应收款", "存货", "其他流动资产"]
LONG_ASSETS = [
    ("流动资产：", None, None), ("货币资金", 1286450.30, 985200.00), ("交易性金融资产", 200000.00, 0.0),
    ("应收票据", 86000.00, 120000.00), ("应收账款", 2356800.00, 2143000.00), ("预付款项", 156800.00, 132500.00),
    ("其他应收款", 48600.00, 52300.00), ("存货", 1512000.00, 1491000.00), ("其他流动资产", 36500.00, 28400.00),
    ("流动资产合计", 0, 0), ("非流动资产：", None, None), ("长期股权投资", 500000.00, 500000.00),
    ("固定资产", 3865200.00, 4120600.00), ("在建工程", 268000.00, 0.0), ("无形资产", 612000.00, 655000.00),
    ("长期待摊费用", 84000.00, 126000.00), ("递延所得税资产", 12050.00, 7875.00), ("非流动资产合计", 0, 0),
    ("资产总计", 0, 0)]
LONG_ASSET_TOTALS = [
    ("流动资产合计", CURRENT_ASSETS),
    ("非流动资产合计", ["长期股权投资", "固定资产", "在建工程", "无形资产", "长期待摊费用", "递延所得税资产"]),
    ("资产总计", ["流动资产合计", "非流动资产合计"])]
SHORT_ASSETS = [
    ("流动资产：", None, None), ("货币资金", 1286450.30, 985200.00), ("应收账款", 2356800.00, 2143000.00),
    ("其他应收款", 48600.00, 52300.00), ("存货", 1512000.00, 1491000.00), ("流动资产合计", 0, 0),
    ("非流动资产：", None, None), ("固定资产", 3865200.00, 4120600.00), ("无形资产", 612000.00, 655000.00),
    ("非流动资产合计", 0, 0), ("资产总计", 0, 0)]
SHORT_ASSET_TOTALS = [
    ("流动资产合计", ["货币资金", "应收账款", "其他应收款", "存货"]),
    ("非流动资产合计", ["固定资产", "无形资产"]), ("资产总计", ["流动资产合计", "非流动资产合计"])]
CURRENT_CLAIMS = ["短期借款", "应付账款", "应付职工薪酬", "应交税费", "其他应付款"]
EQUITY = ["实收资本（或股本）", "资本公积", "盈余公积", "未分配利润"]
SHORT_CLAIMS = [
    ("流动负债：", None, None), ("短期借款", 1500000.00, 1800000.00), ("应付账款", 1386500.00, 1254800.00),
    ("应付职工薪酬", 325600.00, 298400.00), ("应交税费", 146300.00, 128700.00), ("其他应付款", 95200.00, 88600.00),
    ("流动负债合计", 0, 0), ("长期借款", 1000000.00, 1200000.00), ("负债合计", 0, 0),
    ("实收资本（或股本）", 3000000.00, 3000000.00), ("资本公积", 450000.00, 450000.00),
    ("盈余公积", 386000.00, 286000.00), ("未分配利润", 0, 0), ("所有者权益（或股东权益）合计", 0, 0)]
SHORT_CLAIM_TOTALS = [("流动负债合计", CURRENT_CLAIMS), ("负债合计", ["流动负债合计", "长期借款"]),
                      ("所有者权益（或股东权益）合计", EQUITY)]
LONG_CLAIMS = (SHORT_CLAIMS[:7] + [("非流动负债：", None, None), ("长期借款", 1000000.00, 1200000.00),
                                   ("长期应付款", 0.0, 0.0), ("非流动负债合计", 0, 0), ("负债合计", 0, 0),
                                   ("所有者权益（或股东权益）：", None, None)] + SHORT_CLAIMS[9:])
LONG_CLAIM_TOTALS = [("流动负债合计", CURRENT_CLAIMS), ("非流动负债合计", ["长期借款", "长期应付款"]),
                     ("负债合计", ["流动负债合计", "非流动负债合计"]), ("所有者权益（或股东权益）合计", EQUITY)]
GRAND_CLAIMS = "负债和所有者权益（或股东权益）总计"


def halves(assets, asset_totals, claims, claim_totals):
    """The two halves adding up: 未分配利润 closes the sheet."""
    assets = add_up(assets, asset_totals)
    total = dict((n, (c, o)) for n, c, o in assets)["资产总计"]
    trial = add_up(claims, claim_totals)
    named = dict((n, (c, o)) for n, c, o in trial)
    retained = [round(total[i] - named["负债合计"][i] - named["所有者权益（或股东权益）合计"][i], 2) for i in (0, 1)]
    claims = add_up([(n, *retained) if n == "未分配利润" else (n, c, o) for n, c, o in claims], claim_totals)
    return assets, claims + [(GRAND_CLAIMS, *total)]


def closure_balances(assets, claims):
    """The page's eighteen balances of the two halves' closing figures."""
    closing = dict((n, c) for n, c, _ in assets + claims if c is not None)
    names = {"cash": "货币资金", "receivables": "应收账款", "inventory": "存货", "fixedAssets": "固定资产",
             "intangibles": "无形资产", "otherReceivables": "其他应收款", "shortLoans": "短期借款",
             "longLoans": "长期借款", "payables": "应付账款", "payroll": "应付职工薪酬", "taxPayable": "应交税费",
             "otherPayables": "其他应付款", "capital": "实收资本（或股本）", "capitalReserve": "资本公积",
             "surplusReserve": "盈余公积", "retainedProfit": "未分配利润", "totalAssets": "资产总计",
             "totalLiabilities": "负债合计"}
    return {key: closing.get(name, 0.0) for key, name in names.items()}


def half_sheet(longer, one_column=False):
    """The two halves side by side. Assets longer: the claims end early and
    the grand totals share the last row. Claims longer: each half ends with
    its own total, the claims' rows below the assets' last."""
    if longer == "assets":
        assets, claims = halves(LONG_ASSETS, LONG_ASSET_TOTALS, SHORT_CLAIMS, SHORT_CLAIM_TOTALS)
        claims = claims[:-1] + [(None, None, None)] * (len(assets) - len(claims)) + claims[-1:]
    else:
        assets, claims = halves(SHORT_ASSETS, SHORT_ASSET_TOTALS, LONG_CLAIMS, LONG_CLAIM_TOTALS)
    heads = ("期末余额",) if one_column else ("期末余额", "上年末余额")
    width = 1 + len(heads)
    rows = [["资产负债表"] + [None] * (2 * width - 1), [None] * (2 * width - 1) + ["会企01表"],
            ["编制单位：" + COMPANY_NAME, None, DAY] + [None] * (2 * width - 4) + ["单位：元"],
            ["资产", *heads, "负债和所有者权益（或股东权益）", *heads]]
    for index in range(max(len(assets), len(claims))):
        row = []
        for side in (assets, claims):
            name, closing, opening = side[index] if index < len(side) else (None, None, None)
            row += [name, closing] + ([] if one_column else [opening])
        rows.append(row)
    return rows, [(0, 0, 0, 2 * width - 1)], closure_balances(assets, claims)


# ---------------------------------------------------------------- fixed assets as parts

# (name, closing, opening), None for a heading; the totals added up below.
PARTS_ASSETS = [
    ("流动资产：", None, None), ("货币资金", 512600.00, 401300.00), ("应收账款", 126000.00, 98000.00),
    ("其他应收款", 8400.00, 6000.00), ("存货", 83000.00, 71000.00), ("流动资产合计", 0, 0),
    ("非流动资产：", None, None), ("固定资产原价", 300000.00, 280000.00), ("减：累计折旧", 100000.00, 76000.00),
    ("减：固定资产减值准备", 20000.00, 10000.00), ("在建工程", 50000.00, 0.0), ("非流动资产合计", 0, 0),
    ("资产总计", 0, 0)]
PARTS_CLAIMS = [
    ("流动负债：", None, None), ("短期借款", 100000.00, 100000.00), ("应付账款", 152300.00, 118000.00),
    ("应付职工薪酬", 18600.00, 16200.00), ("应交税费", 9400.00, 7300.00), ("其他应付款", 6000.00, 4000.00),
    ("流动负债合计", 0, 0), ("负债合计", 0, 0), ("所有者权益（或股东权益）：", None, None),
    ("实收资本（或股本）", 500000.00, 500000.00), ("盈余公积", 20000.00, 12000.00), ("未分配利润", 0, 0),
    ("所有者权益（或股东权益）合计", 0, 0)]
PARTS_CURRENT = ["货币资金", "应收账款", "其他应收款", "存货"]
PARTS_CURRENT_CLAIMS = ["短期借款", "应付账款", "应付职工薪酬", "应交税费", "其他应付款"]


def parts_halves(kept):
    """The two halves of a sheet printing of its fixed assets the lines kept
    (of 固定资产原价, 减：累计折旧, 减：固定资产减值准备), adding up; with the
    balances the page fills: 原价 less what is kept of the rest, 0 where
    累计折旧 is not printed."""
    fixed = ["固定资产原价", "减：累计折旧", "减：固定资产减值准备"]
    assets = [line for line in PARTS_ASSETS if line[0] not in fixed or line[0] in kept]
    long_terms = [("-" if name.startswith("减：") else "") + name for name in fixed if name in kept] + ["在建工程"]
    assets = add_up(assets, [("流动资产合计", PARTS_CURRENT), ("非流动资产合计", long_terms),
                             ("资产总计", ["流动资产合计", "非流动资产合计"])])
    total = dict((n, (c, o)) for n, c, o in assets)["资产总计"]
    equity = ["实收资本（或股本）", "盈余公积", "未分配利润"]
    trial = add_up(PARTS_CLAIMS, [("流动负债合计", PARTS_CURRENT_CLAIMS), ("负债合计", ["流动负债合计"]),
                                  ("所有者权益（或股东权益）合计", equity)])
    named = dict((n, (c, o)) for n, c, o in trial)
    retained = [round(total[i] - named["负债合计"][i] - named["所有者权益（或股东权益）合计"][i], 2) for i in (0, 1)]
    claims = add_up([(n, *retained) if n == "未分配利润" else (n, c, o) for n, c, o in PARTS_CLAIMS],
                    [("流动负债合计", PARTS_CURRENT_CLAIMS), ("负债合计", ["流动负债合计"]),
                     ("所有者权益（或股东权益）合计", equity)])
    claims.append((GRAND_CLAIMS, *total))
    balances = closure_balances(assets, claims)
    closing = dict((n, c) for n, c, _ in assets)
    balances["fixedAssets"] = round(closing["固定资产原价"] - closing["减：累计折旧"]
                                    - closing.get("减：固定资产减值准备", 0.0), 2) if "减：累计折旧" in kept else 0.0
    return assets, claims, balances


def parts_rows(assets, claims, two_sided, scale=1.0):
    """The sheet's rows with 行次, one column of lines or two sides, amounts
    divided by scale (10000: 万元)."""
    unit = "单位：万元" if scale != 1.0 else "单位：元"
    shown = lambda v: None if v is None else round(v / scale, 6)  # noqa: E731
    number = 1
    numbered = []
    for side in (assets, claims):
        lines = []
        for name, closing, opening in side:
            if closing is None:
                lines.append((name, None, None, None))
            else:
                lines.append((name, str(number), shown(closing), shown(opening)))
                number += 1
        numbered.append(lines)
    heads = ["期末余额", "年初余额"]
    if two_sided:
        width = 8
        rows = [["资产负债表"] + [None] * 7, [None] * 7 + ["会企01表"],
                ["编制单位：" + COMPANY_NAME, None, None, DAY, None, None, None, unit],
                ["资产", "行次", *heads, "负债和所有者权益（或股东权益）", "行次", *heads]]
        left, right = numbered
        right = right[:-1] + [(None,) * 4] * (len(left) - len(right)) + right[-1:] if len(left) > len(right) else right
        for index in range(max(len(left), len(right))):
            row = []
            for side in (left, right):
                row += list(side[index]) if index < len(side) else [None] * 4
            rows.append(row)
    else:
        width = 4
        rows = [["资产负债表", None, None, None], [None, None, None, "会企01表"],
                ["编制单位：" + COMPANY_NAME, DAY, None, unit], ["项目", "行次", *heads]]
        rows += [["资产", None, None, None]] + [list(line) for line in numbered[0]]
        rows += [["负债和所有者权益（或股东权益）", None, None, None]] + [list(line) for line in numbered[1]]
    return rows, [(0, 0, 0, width - 1)]


def write_parts_print(path, rows):
    """ReportLab's print of the rows on one landscape A4 page: names left,
    行次 centred, amounts right with thousands and two places."""
    from reportlab.lib.pagesizes import A4, landscape
    from reportlab.pdfgen import canvas
    font = cjk_font()
    width, height = landscape(A4)
    columns = max(len(row) for row in rows)
    names = {c for row in rows[3:] for c, v in enumerate(row) if isinstance(v, str) and not v.isdigit()}
    weights = [3.0 if c in names else (0.7 if any(isinstance(r[c], str) and r[c].isdigit() for r in rows[4:]
                                                  if c < len(r)) else 1.6) for c in range(columns)]
    unit = (width - 60) / sum(weights)
    lefts = [30 + unit * sum(weights[:c]) for c in range(columns)]
    c = canvas.Canvas(path, pagesize=landscape(A4))
    y = height - 40
    step = min(16, (height - 90) / len(rows))
    for r, row in enumerate(rows):
        for column, value in enumerate(row):
            if value is None:
                continue
            room = unit * weights[column]
            if r == 0:
                c.setFont(font, 15)
                c.drawCentredString(width / 2, y, value)
            elif isinstance(value, float):
                c.setFont(font, 8.5)
                c.drawRightString(lefts[column] + room - 4, y, "{:,.2f}".format(value))
            elif r == 3 or value.isdigit():
                c.setFont(font, 8.5)
                c.drawCentredString(lefts[column] + room / 2, y, value)
            else:
                c.setFont(font, 8.5)
                c.drawString(lefts[column] + 2, y, value)
        y -= 24 if r == 0 else step
    c.showPage()
    c.save()


# ---------------------------------------------------------------- two incomes

def income_rows(period, column):
    """An income statement of INCOME's figures: column 0 the year with the
    year before, 2 December (its comparison left empty)."""
    rows = [["利润表", None, None], [None, None, "会企02表"], ["编制单位：" + COMPANY_NAME, period, "单位：元"],
            ["项目", "本期金额", "上期金额"]]
    for label, _, year, prior, month in INCOME:
        rows.append([label, year if column == 0 else month, prior if column == 0 else None])
    return rows, [(0, 0, 0, 2)]


def main():
    folder = os.path.abspath(sys.argv[1])
    os.makedirs(folder, exist_ok=True)
    balance_accounts()
    manifest = {}
    with tempfile.TemporaryDirectory() as scratch:
        def path(name):
            return os.path.join(folder, name)

        write_book(path("trial-balance.xlsx"), [("科目余额表", *trial_balance_rows(True, True))])
        untitled = os.path.join(scratch, "trial-balance-nocode.xlsx")
        write_book(untitled, [("Sheet1", *trial_balance_rows(False, False))])
        write_book(path("ledger.xlsx"), [("总账", *ledger_rows())])
        write_book(path("nonprofit.xlsx"), [("资产负债表", *nonprofit_sheet())])
        write_book(path("government.xlsx"), [("资产负债表", *government_sheet())])
        for name, longer, one_column in (("assets-longer", "assets", False),
                                         ("assets-longer-one-column", "assets", True),
                                         ("claims-longer", "claims", False)):
            rows, merges, balances = half_sheet(longer, one_column)
            write_book(path(name + ".xlsx"), [("资产负债表", rows, merges)])
            manifest[name + ".xlsx"] = {"balances": balances}
        rows, merges, balances = half_sheet("claims")
        write_book(path("balance-two-incomes.xlsx"),
                   [("资产负债表", rows, merges), ("本月", *income_rows("%d年12月" % YEAR, 2)),
                    ("本年累计", *income_rows("%d年1-12月" % YEAR, 0))])
        manifest["balance-two-incomes.xlsx"] = {"balances": balances}
        manifest["balance-two-incomes.xls"] = {"balances": balances}
        manifest["assets-longer.pdf"] = manifest["assets-longer.xlsx"]
        parts = ("固定资产原价", "减：累计折旧")
        for name, kept, two, scale in (("fixed-parts", parts, False, 1.0), ("fixed-parts-two-sided", parts, True, 1.0),
                                       ("fixed-parts-impairment", parts + ("减：固定资产减值准备",), False, 1.0),
                                       ("fixed-parts-wan", parts, False, 10000.0),
                                       ("fixed-cost-alone", parts[:1], False, 1.0)):
            assets, claims, balances = parts_halves(kept)
            rows, merges = parts_rows(assets, claims, two, scale)
            write_book(path(name + ".xlsx"), [("资产负债表", rows, merges)])
            # What the page says of the balance it builds of the parts.
            built = "、".join("“%s”" % part[2:] for part in kept[1:] if part.startswith("减："))
            entry = {"balances": balances}
            if len(kept) > 1:
                entry["closureSaid"] = "资产负债表未列出“固定资产”，已按“固定资产原价”减%s回填 %s，请核对" % (
                    built, "{:,.2f}".format(balances["fixedAssets"]))
            manifest[name + ".xlsx"] = entry
            if name in ("fixed-parts", "fixed-parts-two-sided"):
                write_parts_print(path(name + "-reportlab.pdf"), rows)
                for kind in (".xls", ".pdf", "-reportlab.pdf"):
                    manifest[name + kind] = entry
            if name == "fixed-parts-impairment":
                manifest[name + ".pdf"] = entry
        save_as_xls([(untitled, path("trial-balance-nocode.xls")),
                     (path("balance-two-incomes.xlsx"), path("balance-two-incomes.xls")),
                     (path("fixed-parts.xlsx"), path("fixed-parts.xls")),
                     (path("fixed-parts-two-sided.xlsx"), path("fixed-parts-two-sided.xls"))])
        prints = []
        for name in ("trial-balance", "nonprofit", "assets-longer", "fixed-parts", "fixed-parts-two-sided",
                     "fixed-parts-impairment"):
            copy = os.path.join(scratch, name + ".xlsx")
            shutil.copy(path(name + ".xlsx"), copy)
            prints.append(copy)
        soffice("pdf", prints, folder)
        soffice("ods", [os.path.join(scratch, "assets-longer.xlsx")], scratch)
        shutil.copy(os.path.join(scratch, "assets-longer.ods"), path("statements.ods"))
        with open(path("notes.txt"), "w", encoding="utf-8") as out:
            out.write("资产负债表见附件。\n")
    for name in ("trial-balance.xlsx", "trial-balance-nocode.xls", "trial-balance.pdf"):
        manifest[name] = {"kind": "科目余额表"}
    manifest["ledger.xlsx"] = {"kind": "总账"}
    for name in ("nonprofit.xlsx", "nonprofit.pdf"):
        manifest[name] = {"kind": "会民非01表"}
    manifest["government.xlsx"] = {"kind": "会政财01表"}
    with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as out:
        json.dump(manifest, out, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
