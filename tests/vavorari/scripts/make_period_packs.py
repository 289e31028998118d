#!/usr/bin/env python3
"""Writes one company's 2023 statements as a December pack and as a year.
Usage: make_period_packs.py <folder>

The company of tests/support/layouts/company.py, in yuan: the balance sheet
at 2023-12-31 beside 2023-01-01, and the income statement of 2023 in three
forms, each workbook holding both statements:

  december-month-first.xlsx  openpyxl: 2023年12月, 本月数 then 本年累计数
  december-year-first.xlsx   XlsxWriter: 2023年12月, 本年累计金额 then 本月金额
                             (the small-enterprise order)
  year.xlsx                  openpyxl: 2023年度, 本期金额 (the year) and
                             上期金额 (2022)

December's figures are far from a twelfth of the year's, its margins and
expense shares differ from the year's, and December closes at a loss in a
profitable year, so a figure taken from the month column instead of the
year's reads wrong.
"""
import os
import sys

import openpyxl
import xlsxwriter

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "layouts"))
from company import COMPANY_NAME, YEAR  # noqa: E402

# (name, line, closing, opening); None amounts are blank cells.
ASSETS = [
    ("流动资产：", None, None, None),
    ("货币资金", 1, 3420000, 2850000),
    ("应收账款", 4, 2400000, 1900000),
    ("预付账款", 5, 180000, 150000),
    ("其他应收款", 6, 60000, 50000),
    ("存货", 9, 500000, 380000),
    ("流动资产合计", 15, 6560000, 5330000),
    ("非流动资产：", None, None, None),
    ("固定资产", 20, 2100000, 2300000),
    ("无形资产", 27, 600000, 650000),
    ("非流动资产合计", 29, 2700000, 2950000),
]
LIABILITIES = [
    ("流动负债：", None, None, None),
    ("短期借款", 31, 1200000, 1500000),
    ("应付账款", 33, 950000, 820000),
    ("合同负债", 34, 200000, 160000),
    ("应付职工薪酬", 35, 310000, 280000),
    ("应交税费", 36, 140000, 120000),
    ("其他应付款", 38, 100000, 90000),
    ("流动负债合计", 41, 2900000, 2970000),
    ("非流动负债：", None, None, None),
    ("长期借款", 42, 800000, 1000000),
    ("非流动负债合计", 46, 800000, 1000000),
    ("负债合计", 47, 3700000, 3970000),
    ("所有者权益（或股东权益）：", None, None, None),
    ("实收资本（或股本）", 48, 3000000, 3000000),
    ("资本公积", 49, 400000, 400000),
    ("盈余公积", 50, 325000, 200000),
    ("未分配利润", 51, 1835000, 710000),
    ("所有者权益（或股东权益）合计", 52, 5560000, 4310000),
]
ASSET_TOTAL = ("资产总计", 30, 9260000, 8280000)
GRAND_TOTAL = ("负债和所有者权益（或股东权益）总计", 53, 9260000, 8280000)
BALANCE_HEADER = ["资产", "行次", "期末余额", "年初余额", "负债和所有者权益", "行次", "期末余额", "年初余额"]

# (name, line, 本年累计, 上年, 本月)
INCOME = [
    ("一、营业收入", 1, 12580000, 10960000, 1300000),
    ("减：营业成本", 2, 7600000, 6700000, 850000),
    ("税金及附加", 3, 86500, 74200, 9000),
    ("销售费用", 4, 1150000, 980000, 160000),
    ("管理费用", 5, 1380000, 1250000, 250000),
    ("研发费用", 6, 620000, 540000, 66000),
    ("财务费用", 7, 96000, 110000, 8000),
    ("其中：利息费用", 8, 110000, 125000, 9000),
    ("利息收入", 9, 18000, 16000, 1200),
    ("加：投资收益", 10, 35000, 28000, 3000),
    ("二、营业利润", 11, 1682500, 1333800, -40000),
    ("加：营业外收入", 12, 20000, 15000, 0),
    ("减：营业外支出", 13, 40000, 30000, 5000),
    ("三、利润总额", 14, 1662500, 1318800, -45000),
    ("减：所得税费用", 15, 412500, 329700, 0),
    ("四、净利润", 16, 1250000, 989100, -45000),
]


def check_figures():
    """The statements add up, so no text reads a slip of the fixture."""
    def closing(rows, name):
        return next(row[2] for row in rows if row[0] == name)

    def opening(rows, name):
        return next(row[3] for row in rows if row[0] == name)

    for amount in (closing, opening):
        current = sum(amount(ASSETS, n) for n in ("货币资金", "应收账款", "预付账款", "其他应收款", "存货"))
        assert current == amount(ASSETS, "流动资产合计")
        assert amount(ASSETS, "固定资产") + amount(ASSETS, "无形资产") == amount(ASSETS, "非流动资产合计")
        total = amount(ASSETS, "流动资产合计") + amount(ASSETS, "非流动资产合计")
        assert total == (ASSET_TOTAL[2] if amount is closing else ASSET_TOTAL[3])
        debts = sum(amount(LIABILITIES, n) for n in ("短期借款", "应付账款", "合同负债", "应付职工薪酬", "应交税费", "其他应付款"))
        assert debts == amount(LIABILITIES, "流动负债合计")
        assert debts + amount(LIABILITIES, "非流动负债合计") == amount(LIABILITIES, "负债合计")
        equity = sum(amount(LIABILITIES, n) for n in ("实收资本（或股本）", "资本公积", "盈余公积", "未分配利润"))
        assert equity == amount(LIABILITIES, "所有者权益（或股东权益）合计")
        assert amount(LIABILITIES, "负债合计") + equity == total
    for column in (2, 3, 4):
        value = {row[0]: row[column] for row in INCOME}
        operating = (value["一、营业收入"] - value["减：营业成本"] - value["税金及附加"] - value["销售费用"]
                     - value["管理费用"] - value["研发费用"] - value["财务费用"] + value["加：投资收益"])
        assert operating == value["二、营业利润"]
        total = operating + value["加：营业外收入"] - value["减：营业外支出"]
        assert total == value["三、利润总额"]
        assert total - value["减：所得税费用"] == value["四、净利润"]
    # The year's profit is what the equity gained.
    year_profit = INCOME[-1][2]
    assert closing(LIABILITIES, "所有者权益（或股东权益）合计") - opening(LIABILITIES, "所有者权益（或股东权益）合计") \
        == year_profit


def balance_rows():
    left = ASSETS + [None] * (len(LIABILITIES) - len(ASSETS)) + [ASSET_TOTAL]
    right = LIABILITIES + [GRAND_TOTAL]
    rows = []
    for a, b in zip(left, right):
        cells = []
        for side in (a, b):
            cells += [None] * 4 if side is None else list(side)
        rows.append(cells)
    return rows


def sheets(period, headings, columns):
    """Both statements; headings name the two amount columns, columns pick
    their figures from INCOME (2 the year, 3 the year before, 4 December)."""
    balance = [["资产负债表"],
               ["编制单位：" + COMPANY_NAME, None, "%d年12月31日" % YEAR, None, None, None, None, "单位：元"],
               list(BALANCE_HEADER)] + balance_rows()
    income = [["利润表"], ["编制单位：" + COMPANY_NAME, period, None, "单位：元"], ["项目", "行次"] + list(headings)]
    income += [[row[0], row[1]] + [row[c] for c in columns] for row in INCOME]
    return [("资产负债表", balance), ("利润表", income)]


def write_openpyxl(path, book_sheets):
    book = openpyxl.Workbook()
    book.remove(book.active)
    for name, rows in book_sheets:
        sheet = book.create_sheet(name)
        for r, row in enumerate(rows, start=1):
            for c, value in enumerate(row, start=1):
                if value is not None:
                    sheet.cell(row=r, column=c, value=value)
    book.save(path)


def write_xlsxwriter(path, book_sheets):
    book = xlsxwriter.Workbook(path)
    for name, rows in book_sheets:
        sheet = book.add_worksheet(name)
        for r, row in enumerate(rows):
            for c, value in enumerate(row):
                if isinstance(value, str):
                    sheet.write_string(r, c, value)
                elif value is not None:
                    sheet.write_number(r, c, value)
    book.close()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    check_figures()
    december = "%d年12月" % YEAR
    write_openpyxl(os.path.join(folder, "december-month-first.xlsx"),
                   sheets(december, ("本月数", "本年累计数"), (4, 2)))
    write_xlsxwriter(os.path.join(folder, "december-year-first.xlsx"),
                     sheets(december, ("本年累计金额", "本月金额"), (2, 4)))
    write_openpyxl(os.path.join(folder, "year.xlsx"), sheets("%d年度" % YEAR, ("本期金额", "上期金额"), (2, 3)))


if __name__ == "__main__":
    main()
