#!/usr/bin/env python3
"""Writes workbooks of one balance sheet beside a month's and a year to
date's income statement on sheets of their own, as bookkeeping programs
export a month, into one folder, each also as LibreOffice's .xls copy.
Usage: make_statement_sets.py <folder>

丁戊贸易有限公司, November 2024 (December for month-year-december):
  month-year-titled.xlsx    资产负债表 | 利润表（本月） | 利润表（本年累计）: titled so,
                            2024年11月 with 本月金额 | 上年同月金额, 2024年1-11月
                            with 本期金额 | 上年同期金额
  month-year-sheets.xlsx    资产负债表 | 本月 | 本年累计: both titled 利润表, the
                            spans by 所属期 ranges alone, 本期金额 | 上期金额 on both
  month-year-pages.xlsx     Sheet1 | Sheet2 | Sheet3, as a converter names them: the
                            spans by the titles 利润表（本月）, 利润表（本年累计）
                            alone (2024年11月, 本期金额 | 上期金额 on both)
  month-year-ranges.xlsx    资产负债表 | 利润表1 | 利润表2, both titled 利润表: the
                            year to date first, the spans by their ranges alone
  month-year-months.xlsx    the same of 2024年1-11月 and 2024年11月
  month-year-headings.xlsx  资产负债表 | 利润表A | 利润表B of 2024年11月: the spans by
                            本月金额 | 上年同月金额 and 本年累计金额 | 上年累计金额 alone
  month-year-cumulative.xlsx  资产负债表 | 利润表 | 利润表累计: both of 2024年11月,
                            本期金额 | 上期金额 beside 本年累计金额 | 上年累计金额
  month-year-both.xlsx      资产负债表 | 利润表 | 利润表 (2): the statement and its copy,
                            本月数 | 本年累计数 on each
  month-year-december.xlsx  the balance sheet of 2024年12月31日, 利润表（本月） of
                            2024年12月1日至2024年12月31日, 利润表（年度） titled
                            利润表 of 2024年度 with 本期金额 | 上期金额
  month-year-本年金额.xlsx   资产负债表 | 利润表A | 利润表B of 2024年11月: the year to
                            date by its heading 本年金额 | 上年金额 alone
  month-year-one-column.xlsx  资产负债表 | 利润表 | 利润表（本年累计）: 本月数 | 本年累计数
                            beside the year to date's one column 本年累计数
  month-year-january.xlsx   January's: the balance sheet of 2024年1月31日, 利润表（本月）
                            and 利润表（本年累计） of 所属期 2024-01-01至2024-01-31 alike,
                            the month its own year to date
  month-year-impairment.xlsx  资产负债表 | 本月 | 本年累计 (本期金额 | 上期金额 on
                            both) with a bare 资产减值损失 before 二、营业利润, each a
                            loss printed negative and added
  month-year-impairment-two-ways.xlsx  the same, the year to date's losses
                            printed positive and taken off: each statement adds
                            up alone, the file only by the kind read two ways
  group-parent-oci.xlsx     合并资产负债表 | 母公司资产负债表 | 合并利润表 | 母公司利润表 of
                            2024年度, 其他综合收益 a loss printed negative and added
                            on both balance sheets
  group-parent-oci-two-ways.xlsx  the same, the group's loss printed positive and
                            taken off: each adds up alone, the file only by the
                            kind read two ways (the print's own way, the parent's,
                            is the file's)
  group-parent-deposit.xlsx  the group's and the parent's sets of 2024年度, a
                            company's own 押金保证金 in both 流动资产合计
  group-parent-deposit-two-ways.xlsx  the same, the group's 流动资产合计 leaving it
                            out: each adds up alone, the file only by the line
                            read two ways
  side-by-side-impairment.xlsx  合并资产负债表 | 母公司资产负债表 | 利润表: the group's
                            income statement of 2024年度 beside the parent's on one
                            sheet (合并本期金额 | 母公司本期金额 | …), a bare 资产减值损失
                            printed negative and added in every column
  side-by-side-impairment-two-ways.xlsx  the same, the group's columns printing
                            the losses positive and taking them off
  months-impairment-two-ways.xlsx  资产负债表 | 利润表 of 2024年10月, 11月 and 12月
                            (the latest taken), a bare 资产减值损失 before
                            二、营业利润: none in October's, in November's a loss
                            printed negative and added, in December's printed
                            positive and taken off (each statement adds up alone,
                            the file only by the kind read two ways); a company's
                            own 罚款支出 after 减：营业外支出 that December's 利润总额
                            leaves out where the others take it off
Refused, as two statements of one period:
  two-months.xlsx           资产负债表 | 本月 | 本月（调整后）: two months' own
                            statements of other figures
  quarter-year.xlsx         the balance sheet of 2024年12月31日 beside the statements
                            of 2024年第四季度 and of 2024年度 (利润表（年度） above)
  two-companies.xlsx        the balance sheet without a company line, the month
                            of 丁戊贸易有限公司, the year to date of 己庚贸易有限公司

The figures (yuan) are in SPANS below; every total is made of its lines.
"""
import os
import subprocess
import sys
import tempfile

import openpyxl

COMPANY = "丁戊贸易有限公司"
OTHER_COMPANY = "己庚贸易有限公司"

# Each span's lines before their totals: revenue, cost, taxes, selling,
# administrative, research, finance, non-operating income and expense,
# income tax.
SPANS = {
    "month": (180000, 120000, 1500, 9000, 15000, 4000, 500, 300, 200, 6000),
    "month-before": (150000, 100000, 1200, 8000, 14000, 3000, 400, 0, 100, 5000),
    "year": (1850000, 1230000, 15200, 92000, 160000, 41000, 5300, 2600, 1900, 62000),
    "year-before": (1600000, 1080000, 13000, 85000, 150000, 35000, 4800, 2000, 1200, 52000),
    "december": (210000, 140000, 1800, 10000, 16000, 4500, 600, 400, 300, 7000),
    "other": (175000, 118000, 1400, 8800, 15500, 3900, 450, 0, 0, 6200),
    "january": (150000, 100000, 1200, 7000, 13000, 3000, 400, 0, 100, 5000),
    "january-before": (140000, 95000, 1100, 6800, 12500, 2800, 380, 0, 0, 4600),
}


def income_lines(span):
    """(name, line number, amount) of one span, the totals worked out."""
    revenue, cost, taxes, selling, admin, research, finance, other_in, other_out, tax = SPANS[span]
    operating = revenue - cost - taxes - selling - admin - research - finance
    total = operating + other_in - other_out
    return [
        ("一、营业收入", 1, revenue), ("减：营业成本", 2, cost), ("税金及附加", 3, taxes),
        ("销售费用", 4, selling), ("管理费用", 5, admin), ("研发费用", 6, research), ("财务费用", 7, finance),
        ("二、营业利润", 8, operating), ("加：营业外收入", 9, other_in), ("减：营业外支出", 10, other_out),
        ("三、利润总额", 11, total), ("减：所得税费用", 12, tax), ("四、净利润", 13, total - tax),
    ]


def income_sheet(title, period, headings, first, second, company=COMPANY):
    """second None: the one column of first alone."""
    rows = [[title, None, None, "会企02表"],
            ["编制单位：" + company if company else None, period, None, "单位：元"],
            ["项目", "行次"] + list(headings)]
    for (name, number, a), (_, _, b) in zip(income_lines(first), income_lines(second or first)):
        rows.append([name, number, a] + ([b] if second else []))
    return rows


# Each span's impairment loss, beside the lines of SPANS.
IMPAIRMENT = {"month": 2000, "month-before": 1500, "year": 21000, "year-before": 18000}


def impaired_sheet(title, period, first, second, sign):
    """The income statement of two spans with a bare 资产减值损失 before the
    operating profit, the loss printed with sign (-1: negative, added; 1:
    positive, taken off); the totals work out either way."""
    rows = [[title, None, None, "会企02表"], ["编制单位：" + COMPANY, period, None, "单位：元"],
            ["项目", "行次", "本期金额", "上期金额"]]
    columns = []
    for span in (first, second):
        lines = income_lines(span)
        loss = IMPAIRMENT[span]
        at = [name for name, _, _ in lines].index("二、营业利润")
        lines = [(name, number, amount - loss if number in (8, 11, 13) else amount) for name, number, amount in lines]
        lines.insert(at, ("资产减值损失", 0, sign * loss))
        columns.append(lines)
    for number, ((name, _, a), (_, _, b)) in enumerate(zip(*columns), start=1):
        rows.append([name, number, a, b])
    return rows


def month_sheet(period, loss, fine_counted):
    """A month's income statement (本期金额 | 上期金额, the month and the one
    before of SPANS) with a bare 资产减值损失 before 二、营业利润 printed with
    loss's sign (as impaired_sheet; None: no such line), and a company's own
    罚款支出 (800.00, 600.00) after 减：营业外支出, taken off 三、利润总额 where
    fine_counted."""
    rows = [["利润表", None, None, "会企02表"], ["编制单位：" + COMPANY, period, None, "单位：元"],
            ["项目", "行次", "本期金额", "上期金额"]]
    columns = []
    for span, fine in (("month", 800), ("month-before", 600)):
        lines = income_lines(span)
        impairment = IMPAIRMENT[span] if loss is not None else 0
        lines = [(name, number, amount - impairment - (fine if fine_counted and number in (11, 13) else 0)
                  if number in (8, 11, 13) else amount) for name, number, amount in lines]
        names = [name for name, _, _ in lines]
        if loss is not None:
            lines.insert(names.index("二、营业利润"), ("资产减值损失", 0, loss * impairment))
        lines.insert([name for name, _, _ in lines].index("三、利润总额"), ("罚款支出", 0, fine))
        columns.append(lines)
    for number, ((name, _, a), (_, _, b)) in enumerate(zip(*columns), start=1):
        rows.append([name, number, a, b])
    return rows


def side_by_side_impaired(group_sign, parent_sign):
    """The group's income statement of 2024 and the parent company's on one
    sheet, 合并本期金额 | 母公司本期金额 | 合并上期金额 | 母公司上期金额, each with a
    bare 资产减值损失 printed with its sign (as impaired_sheet)."""
    group = impaired_sheet("合并利润表", "2024年度", "year", "year-before", group_sign)
    parent = impaired_sheet("母公司利润表", "2024年度", "month", "month-before", parent_sign)
    rows = [["合并及母公司利润表", None, None, None, None, "会企02表"], ["编制单位：" + COMPANY, "2024年度", None, None, None, "单位：元"],
            ["项目", "行次", "合并本期金额", "母公司本期金额", "合并上期金额", "母公司上期金额"]]
    for own, theirs in zip(group[3:], parent[3:]):
        rows.append([own[0], own[1], own[2], theirs[2], own[3], theirs[3]])
    return rows


def balance_sheet(day, company=COMPANY, title="资产负债表", oci=None, deposit=None):
    """oci: the sign 其他综合收益 (a loss of 30,000.00 at the close, 20,000.00
    at the opening) is printed with (-1: negative, added; 1: positive, taken
    off by the total); None: no such line. deposit: a company's own line
    押金保证金 (50,000.00, 40,000.00) after 应收账款, in 流动资产合计 (True) or
    printed beside it and not counted (False); None: no such line."""
    # Closing and opening amounts; each side adds up.
    assets = [("流动资产：", None, None, None), ("货币资金", 1, 420000, 380000), ("应收账款", 2, 260000, 240000),
              ("存货", 3, 310000, 300000), ("流动资产合计", 4, 990000, 920000), ("非流动资产：", None, None, None),
              ("固定资产", 5, 510000, 540000), ("非流动资产合计", 6, 510000, 540000)]
    claims = [("流动负债：", None, None, None), ("短期借款", 31, 200000, 220000), ("应付账款", 32, 180000, 170000),
              ("流动负债合计", 33, 380000, 390000), ("负债合计", 34, 380000, 390000),
              ("所有者权益（或股东权益）：", None, None, None), ("实收资本（或股本）", 35, 800000, 800000),
              ("未分配利润", 36, 320000, 270000), ("所有者权益（或股东权益）合计", 37, 1120000, 1070000)]
    if deposit is not None:
        assets.insert(3, ("押金保证金", None, 50000, 40000))
    if deposit:
        def more(rows, name, closing, opening):
            at = [row[0] for row in rows].index(name)
            rows[at] = (name, rows[at][1], rows[at][2] + closing, rows[at][3] + opening)
        more(assets, "流动资产合计", 50000, 40000)
        more(claims, "未分配利润", 50000, 40000)
        more(claims, "所有者权益（或股东权益）合计", 50000, 40000)
    if oci is not None:
        at = [name for name, _, _, _ in claims].index("未分配利润")
        claims[at] = ("未分配利润", 36, 350000, 290000)
        claims.insert(at, ("其他综合收益", 0, oci * 30000, oci * 20000))
    rows = [[title, None, None, None, None, None, None, "会企01表"],
            ["编制单位：" + company if company else None, None, day, None, None, None, None, "单位：元"],
            ["资产", "行次", "期末余额", "年初余额", "负债和所有者权益（或股东权益）", "行次", "期末余额", "年初余额"]]
    for index in range(max(len(assets), len(claims))):
        left = list(assets[index]) if index < len(assets) else [None] * 4
        right = list(claims[index]) if index < len(claims) else [None] * 4
        rows.append(left + right)
    grand = (1550000, 1500000) if deposit else (1500000, 1460000)
    rows.append(["资产总计", 7, grand[0], grand[1], "负债和所有者权益（或股东权益）总计", 38, grand[0], grand[1]])
    return rows


PLAIN = ("本期金额", "上期金额")
BOTH = ("本月数", "本年累计数")
NOVEMBER = "2024年11月30日"

WORKBOOKS = {
    "month-year-impairment": [
        ("资产负债表", balance_sheet(NOVEMBER)),
        ("本月", impaired_sheet("利润表", "所属期：2024-11-01至2024-11-30", "month", "month-before", -1)),
        ("本年累计", impaired_sheet("利润表", "所属期：2024-01-01至2024-11-30", "year", "year-before", -1)),
    ],
    "month-year-impairment-two-ways": [
        ("资产负债表", balance_sheet(NOVEMBER)),
        ("本月", impaired_sheet("利润表", "所属期：2024-11-01至2024-11-30", "month", "month-before", -1)),
        ("本年累计", impaired_sheet("利润表", "所属期：2024-01-01至2024-11-30", "year", "year-before", 1)),
    ],
    # The group's statements and the parent company's, 其他综合收益 a loss in both.
    "group-parent-oci": [
        ("合并资产负债表", balance_sheet("2024年12月31日", title="合并资产负债表", oci=-1)),
        ("母公司资产负债表", balance_sheet("2024年12月31日", title="母公司资产负债表", oci=-1)),
        ("合并利润表", income_sheet("合并利润表", "2024年度", PLAIN, "year", "year-before")),
        ("母公司利润表", income_sheet("母公司利润表", "2024年度", PLAIN, "year", "year-before")),
    ],
    "group-parent-oci-two-ways": [
        ("合并资产负债表", balance_sheet("2024年12月31日", title="合并资产负债表", oci=1)),
        ("母公司资产负债表", balance_sheet("2024年12月31日", title="母公司资产负债表", oci=-1)),
        ("合并利润表", income_sheet("合并利润表", "2024年度", PLAIN, "year", "year-before")),
        ("母公司利润表", income_sheet("母公司利润表", "2024年度", PLAIN, "year", "year-before")),
    ],
    # A company's own line in the parent's 流动资产合计, beside the group's
    # that leaves it out.
    "group-parent-deposit": [
        ("合并资产负债表", balance_sheet("2024年12月31日", title="合并资产负债表", deposit=True)),
        ("母公司资产负债表", balance_sheet("2024年12月31日", title="母公司资产负债表", deposit=True)),
        ("合并利润表", income_sheet("合并利润表", "2024年度", PLAIN, "year", "year-before")),
        ("母公司利润表", income_sheet("母公司利润表", "2024年度", PLAIN, "year", "year-before")),
    ],
    "group-parent-deposit-two-ways": [
        ("合并资产负债表", balance_sheet("2024年12月31日", title="合并资产负债表", deposit=False)),
        ("母公司资产负债表", balance_sheet("2024年12月31日", title="母公司资产负债表", deposit=True)),
        ("合并利润表", income_sheet("合并利润表", "2024年度", PLAIN, "year", "year-before")),
        ("母公司利润表", income_sheet("母公司利润表", "2024年度", PLAIN, "year", "year-before")),
    ],
    # The group's income statement beside the parent's on one sheet.
    "side-by-side-impairment": [
        ("合并资产负债表", balance_sheet("2024年12月31日", title="合并资产负债表")),
        ("母公司资产负债表", balance_sheet("2024年12月31日", title="母公司资产负债表")),
        ("利润表", side_by_side_impaired(-1, -1)),
    ],
    "side-by-side-impairment-two-ways": [
        ("合并资产负债表", balance_sheet("2024年12月31日", title="合并资产负债表")),
        ("母公司资产负债表", balance_sheet("2024年12月31日", title="母公司资产负债表")),
        ("利润表", side_by_side_impaired(1, -1)),
    ],
    "month-year-titled": [
        ("资产负债表", balance_sheet(NOVEMBER)),
        ("利润表（本月）", income_sheet("利润表（本月）", "2024年11月", ("本月金额", "上年同月金额"), "month", "month-before")),
        ("利润表（本年累计）", income_sheet("利润表（本年累计）", "2024年1-11月", ("本期金额", "上年同期金额"),
                                      "year", "year-before")),
    ],
    "month-year-sheets": [
        ("资产负债表", balance_sheet(NOVEMBER)),
        ("本月", income_sheet("利润表", "所属期：2024-11-01至2024-11-30", PLAIN, "month", "month-before")),
        ("本年累计", income_sheet("利润表", "所属期：2024-01-01至2024-11-30", PLAIN, "year", "year-before")),
    ],
    "month-year-pages": [
        ("Sheet1", balance_sheet(NOVEMBER)),
        ("Sheet2", income_sheet("利润表（本月）", "2024年11月", PLAIN, "month", "month-before")),
        ("Sheet3", income_sheet("利润表（本年累计）", "2024年11月", PLAIN, "year", "year-before")),
    ],
    "month-year-ranges": [
        ("资产负债表", balance_sheet(NOVEMBER)),
        ("利润表1", income_sheet("利润表", "2024年1月1日至2024年11月30日", PLAIN, "year", "year-before")),
        ("利润表2", income_sheet("利润表", "2024年11月1日至2024年11月30日", PLAIN, "month", "month-before")),
    ],
    "month-year-months": [
        ("资产负债表", balance_sheet(NOVEMBER)),
        ("利润表1", income_sheet("利润表", "2024年1-11月", PLAIN, "year", "year-before")),
        ("利润表2", income_sheet("利润表", "2024年11月", PLAIN, "month", "month-before")),
    ],
    "month-year-headings": [
        ("资产负债表", balance_sheet(NOVEMBER)),
        ("利润表A", income_sheet("利润表", "2024年11月", ("本月金额", "上年同月金额"), "month", "month-before")),
        ("利润表B", income_sheet("利润表", "2024年11月", ("本年累计金额", "上年累计金额"), "year", "year-before")),
    ],
    "month-year-cumulative": [
        ("资产负债表", balance_sheet(NOVEMBER)),
        ("利润表", income_sheet("利润表", "2024年11月", PLAIN, "month", "month-before")),
        ("利润表累计", income_sheet("利润表", "2024年11月", ("本年累计金额", "上年累计金额"), "year", "year-before")),
    ],
    "month-year-both": [
        ("资产负债表", balance_sheet(NOVEMBER)),
        ("利润表", income_sheet("利润表", "2024年11月", BOTH, "month", "year")),
        ("利润表 (2)", income_sheet("利润表", "2024年11月", BOTH, "month", "year")),
    ],
    "month-year-december": [
        ("资产负债表", balance_sheet("2024年12月31日")),
        ("利润表（本月）", income_sheet("利润表（本月）", "2024年12月1日至2024年12月31日", ("本月金额", "上年同月金额"),
                                   "december", "month-before")),
        ("利润表（年度）", income_sheet("利润表", "2024年度", PLAIN, "year", "year-before")),
    ],
    "month-year-本年金额": [
        ("资产负债表", balance_sheet(NOVEMBER)),
        ("利润表A", income_sheet("利润表", "2024年11月", ("本月金额", "上年同月金额"), "month", "month-before")),
        ("利润表B", income_sheet("利润表", "2024年11月", ("本年金额", "上年金额"), "year", "year-before")),
    ],
    "month-year-one-column": [
        ("资产负债表", balance_sheet(NOVEMBER)),
        ("利润表", income_sheet("利润表", "2024年11月", BOTH, "month", "year")),
        ("利润表（本年累计）", income_sheet("利润表（本年累计）", "2024年11月", ("本年累计数",), "year", None)),
    ],
    "month-year-january": [
        ("资产负债表", balance_sheet("2024年1月31日")),
        ("利润表（本月）", income_sheet("利润表（本月）", "所属期：2024-01-01至2024-01-31", ("本月金额", "上年同月金额"),
                                   "january", "january-before")),
        ("利润表（本年累计）", income_sheet("利润表（本年累计）", "所属期：2024-01-01至2024-01-31",
                                      ("本年累计金额", "上年同期累计金额"), "january", "january-before")),
    ],
    "months-impairment-two-ways": [
        ("资产负债表10月", balance_sheet("2024年10月31日")),
        ("利润表10月", month_sheet("2024年10月", None, True)),
        ("资产负债表11月", balance_sheet(NOVEMBER)),
        ("利润表11月", month_sheet("2024年11月", -1, True)),
        ("资产负债表12月", balance_sheet("2024年12月31日")),
        ("利润表12月", month_sheet("2024年12月", 1, False)),
    ],
    "two-months": [
        ("资产负债表", balance_sheet(NOVEMBER)),
        ("本月", income_sheet("利润表（本月）", "2024年11月", ("本月金额", "上年同月金额"), "month", "month-before")),
        ("本月（调整后）", income_sheet("利润表（本月）", "2024年11月", ("本月金额", "上年同月金额"), "other",
                                  "month-before")),
    ],
    "quarter-year": [
        ("资产负债表", balance_sheet("2024年12月31日")),
        ("利润表（第四季度）", income_sheet("利润表", "2024年第四季度", PLAIN, "december", "month-before")),
        ("利润表（年度）", income_sheet("利润表", "2024年度", PLAIN, "year", "year-before")),
    ],
    "two-companies": [
        ("资产负债表", balance_sheet(NOVEMBER, company=None)),
        ("本月", income_sheet("利润表（本月）", "2024年11月", ("本月金额", "上年同月金额"), "month", "month-before")),
        ("本年累计", income_sheet("利润表（本年累计）", "2024年1-11月", PLAIN, "year", "year-before",
                              company=OTHER_COMPANY)),
    ],
}


def write_openpyxl(path, sheets):
    book = openpyxl.Workbook()
    book.remove(book.active)
    for name, rows in sheets:
        sheet = book.create_sheet(name)
        for r, row in enumerate(rows, start=1):
            for c, value in enumerate(row, start=1):
                if value is not None:
                    sheet.cell(row=r, column=c, value=value)
        sheet.merge_cells(start_row=1, start_column=1, end_row=1, end_column=3)
    book.save(path)


def convert_to_xls(sources, folder):
    with tempfile.TemporaryDirectory() as profile:
        subprocess.run(
            ["soffice", "-env:UserInstallation=file://" + profile, "--headless", "--norestore",
             "--convert-to", "xls", "--outdir", folder] + sources,
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    sources = []
    for name, sheets in WORKBOOKS.items():
        path = os.path.join(folder, name + ".xlsx")
        write_openpyxl(path, sheets)
        sources.append(path)
    convert_to_xls(sources, folder)
    for path in sources:
        if not os.path.exists(path[:-1]):
            sys.exit("LibreOffice wrote no " + os.path.basename(path[:-1]))


if __name__ == "__main__":
    main()
