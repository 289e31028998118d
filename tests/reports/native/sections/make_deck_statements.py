#!/usr/bin/env python3
"""Writes statement workbooks for the native deck tests with openpyxl.
Usage: make_deck_statements.py <folder>

  monthly.xlsx   yuan; the balance sheet shows one date (2024年6月30日); the
                 income statement has 本月金额 and 本年累计金额 (cumulative)
  annual.xlsx    万元; a full year with a comparison year
The company name holds " ' \\ { } < & so that every text path is tried.
"""
import datetime
import os
import sys

import openpyxl

COMPANY = "杭州\"青'禾\\{贸}易<&>有限公司"

ASSETS = [
    ("流动资产：", None, None),
    ("货币资金", 1300000, 1000000),
    ("应收账款", 350000, 200000),
    ("预付款项", 80000, 50000),
    ("其他应收款", 120000, 30000),
    ("存货", 520000, 400000),
    ("流动资产合计", 2370000, 1680000),
    ("非流动资产：", None, None),
    ("固定资产", 850000, 900000),
    ("无形资产", 90000, 100000),
    ("非流动资产合计", 940000, 1000000),
]
LIABILITIES = [
    ("流动负债：", None, None),
    ("短期借款", 200000, 300000),
    ("应付账款", 410000, 260000),
    ("应付职工薪酬", 45000, 40000),
    ("应交税费", 62000, 35000),
    ("其他应付款", 90000, 20000),
    ("流动负债合计", 807000, 655000),
    ("负债合计", 807000, 655000),
    ("所有者权益（或股东权益）：", None, None),
    ("实收资本（或股本）", 1500000, 1000000),
    ("资本公积", 200000, 200000),
    ("盈余公积", 80000, 80000),
    ("未分配利润", 723000, 745000),
    ("所有者权益（或股东权益）合计", 2503000, 2025000),
]
ASSET_TOTAL = ("资产总计", 3310000, 2680000)
GRAND_TOTAL = ("负债和所有者权益（或股东权益）总计", 3310000, 2680000)
INCOME = [
    ("一、营业收入", 5000000, 4000000),
    ("减：营业成本", 3600000, 2700000),
    ("税金及附加", 42000, 36000),
    ("其中：城市维护建设税", 24500, 21000),
    ("销售费用", 300000, 260000),
    ("管理费用", 420000, 380000),
    ("其中：业务招待费", 60000, 30000),
    ("研发费用", 0, 0),
    ("财务费用", 15000, 18000),
    ("其中：利息费用", 18000, 20000),
    ("利息收入", 3000, 2000),
    ("加：其他收益", 50000, 20000),
    ("投资收益", 12000, 8000),
    ("信用减值损失", -8000, -3000),
    ("二、营业利润", 677000, 614000),
    ("加：营业外收入", 5000, 1000),
    ("减：营业外支出", 2000, 1000),
    ("三、利润总额", 680000, 614000),
    ("减：所得税费用", 40000, 60000),
    ("四、净利润", 640000, 554000),
]


def scaled(value, divisor):
    return None if value is None else value / divisor


def write(path, divisor, unit, balance_date, period, labels, closing_label, opening_label):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "资产负债表"
    ws["A1"] = "资产负债表"
    ws.merge_cells("A1:H1")
    ws["A2"] = "编制单位：" + COMPANY
    ws["D2"] = balance_date
    ws["H2"] = "单位：" + unit
    ws.append(["资产", "行次", closing_label, opening_label, "负债和所有者权益", "行次", closing_label, opening_label])
    left = ASSETS + [None] * (len(LIABILITIES) - len(ASSETS)) + [ASSET_TOTAL]
    right = LIABILITIES + [GRAND_TOTAL]
    for line, (a, b) in enumerate(zip(left, right), start=1):
        row = []
        for side, offset in ((a, 0), (b, 40)):
            if side is None:
                row += [None, None, None, None]
            else:
                row += [side[0], line + offset, scaled(side[1], divisor), scaled(side[2], divisor)]
        ws.append(row)
    income = wb.create_sheet("利润表")
    income["A1"] = "利润表"
    income.merge_cells("A1:D1")
    income.append(["编制单位：" + COMPANY, period, "", "单位：" + unit])
    income.append(["项目", "行次"] + labels)
    for line, (name, first, second) in enumerate(INCOME, start=1):
        income.append([name, line, first / divisor, second / divisor])
    wb.save(path)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "monthly.xlsx"), 1, "元", "2024年6月30日", "2024年6月", ["本月金额", "本年累计金额"],
          "期末余额", "年初余额")
    write(os.path.join(folder, "annual.xlsx"), 10000, "万元", "2023年12月31日", "2023年度", ["本期金额", "上期金额"],
          "期末余额", "年初余额")


if __name__ == "__main__":
    main(sys.argv[1])
