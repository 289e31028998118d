#!/usr/bin/env python3
"""Writes the statement workbooks of the deck tests with openpyxl, in the
layout the import reads (balance sheet and income statement sheets).

  make_deck_statements.py FOLDER

  monthly.xlsx   元, one balance-sheet date (2024-06-30), an interim income
                 statement with 本期金额/上期金额; the company and one equity
                 line carry " ' \\ { } < & and a line break
  annual.xlsx    万元, 2023 year, the same figures / 10000
  zero.xlsx      元, every asset amount 0
  many.xlsx      元, eleven key asset lines (the detail table continues on a
                 second page)
  fifteen.xlsx   元, all fifteen key asset accounts of the tax deck, 固定资产
                 only as 固定资产账面价值 (three overview pages)
  large.xlsx     万元, the monthly figures taken as 万元: amounts of nine and
                 more characters (the asset overview's wide layout)
  cumulative.xlsx 万元, an interim income statement with 本期金额/本年累计金额
                 and four gain and loss lines, one of them a loss, and a
                 城市维护建设税 line (the VAT burden is shown)
"""
import datetime
import os
import sys

import openpyxl

ODD_COMPANY = '华信"测试\'{工贸}<&>\\有限公司'
PLAIN_COMPANY = "甲乙科技有限公司"

ASSETS = [
    ("流动资产：", None, None),
    ("货币资金", 1250000.50, 980000),
    ("应收账款", 360000, 280000),
    ("预付账款", 12000, 0),
    ("存货", 410000, 390000),
    ("流动资产合计", 2032000.50, 1650000),
    ("非流动资产：", None, None),
    ("固定资产", 600000, 650000),
    ("无形资产", 120000, 130000),
    ("长期待摊费用", 30000, 0),
    ("非流动资产合计", 750000, 780000),
]
LIABILITIES = [
    ("流动负债：", None, None),
    ("短期借款", 500000, 600000),
    ("应付账款", 220000, 180000),
    ("应付职工薪酬", 85000, 76000),
    ("应交税费", 32000, 28000),
    ("其他应付款", 12000, 10000),
    ("流动负债合计", 849000, 894000),
    ("非流动负债：", None, None),
    ("长期借款", 300000, 300000),
    ("负债合计", 1149000, 1194000),
    ("所有者权益（或股东权益）：", None, None),
    ("实收资本（或股本）", 1000000, 1000000),
    ("资本公积", 50000, 50000),
    ("盈余公积", 60000, 40000),
    ("未分配利润", 523000.50, 146000),
    ("所有者权益（或股东权益）合计", 1633000.50, 1236000),
]
ASSET_TOTAL = ("资产总计", 2782000.50, 2430000)
GRAND_TOTAL = ("负债和所有者权益（或股东权益）总计", 2782000.50, 2430000)
INCOME = [
    ("一、营业收入", 5000000, 4200000),
    ("减：营业成本", 3000000, 2600000),
    ("税金及附加", 30000, 25000),
    ("销售费用", 400000, 350000),
    ("管理费用", 600000, 520000),
    ("研发费用", 200000, 150000),
    ("财务费用", 20000, 18000),
    ("其中：利息费用", 25000, 22000),
    ("加：投资收益", 80000, 60000),
    ("二、营业利润", 830000, 597000),
    ("加：营业外收入", 10000, 8000),
    ("减：营业外支出", 5000, 4000),
    ("三、利润总额", 835000, 601000),
    ("减：所得税费用", 41750, 30050),
    ("四、净利润", 793250, 570950),
]


MORE_ASSETS = [
    ("其他应收款", 15000, 12000),
    ("交易性金融资产", 40000, 30000),
    ("长期股权投资", 200000, 180000),
    ("债权投资", 50000, 0),
    ("投资性房地产", 90000, 95000),
]


MORE_GAINS = [
    ("加：其他收益", 12000, 30000),
    ("信用减值损失", -8000, -15000),
    ("资产处置收益", 5000, 26000),
]
# 14700 of the year's 4200000 revenue at 7%: a VAT burden of 5%.
CITY_TAX = ("其中：城市维护建设税", 10500, 14700)


TAX_ASSETS = [
    ("递延所得税资产", 15000, 12000),
    ("交易性金融资产", 40000, 30000),
    ("以公允价值计量且其变动计入当期损益的金融资产", 22000, 0),
    ("衍生金融资产", 8000, 9000),
    ("应收股利", 6000, 0),
    ("应收利息", 3000, 2500),
    ("长期股权投资", 200000, 180000),
    ("债权投资", 50000, 0),
    ("其他债权投资", 26000, 24000),
    ("其他权益工具投资", 70000, 65000),
    ("其他非流动金融资产", 33000, 31000),
    ("可供出售金融资产", 0, 45000),
]


def write(path, company, unit, scale, date, period, zero_assets=False, odd_equity=False, more_assets=False,
          cumulative=False, tax_assets=False):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "资产负债表"
    ws["A1"] = "资产负债表"
    ws.merge_cells("A1:H1")
    ws["A2"] = "编制单位：" + company
    ws["A3"] = "编制日期："
    ws["B3"] = date
    ws["B3"].number_format = "yyyy年m月d日"
    ws["H3"] = "单位：" + unit
    ws.append(["资产", "行次", "期末余额", "年初余额", "负债和所有者权益", "行次", "期末余额", "年初余额"])
    liabilities = list(LIABILITIES)
    if odd_equity:
        liabilities.insert(-1, ('其他"综合{收益}', 7000, 5000))
    assets = list(ASSETS)
    if more_assets:
        # Totals stay as they are: the deck reads the lines by name.
        assets = assets[:5] + MORE_ASSETS[:1] + assets[5:10] + MORE_ASSETS[1:] + assets[10:]
    if tax_assets:
        assets = [("固定资产账面价值", *line[1:]) if line[0] == "固定资产" else line for line in assets]
        assets = assets[:5] + TAX_ASSETS[:6] + assets[5:10] + TAX_ASSETS[6:] + assets[10:]
    rows = max(len(assets), len(liabilities))
    left = assets + [None] * (rows - len(assets)) + [ASSET_TOTAL]
    right = liabilities + [None] * (rows - len(liabilities)) + [GRAND_TOTAL]
    line = 0
    for a, b in zip(left, right):
        cells = []
        for side in (a, b):
            if side is None:
                cells += [None, None, None, None]
                continue
            name, closing, opening = side
            line += 1
            if closing is None:
                cells += [name, None, None, None]
                continue
            if zero_assets and side in assets + [ASSET_TOTAL]:
                closing = opening = 0
            cells += [name, line, closing / scale, opening / scale]
        ws.append(cells)
    income = wb.create_sheet("利润表")
    income["A1"] = "利润表"
    income.merge_cells("A1:D1")
    income.append(["编制单位：" + company, period, "", "单位：" + unit])
    income.append(["项目", "行次", "本期金额", "本年累计金额" if cumulative else "上期金额"])
    lines = list(INCOME)
    if cumulative:
        lines = lines[:8] + MORE_GAINS[:1] + lines[8:9] + MORE_GAINS[1:] + lines[9:]
        lines.insert(3, CITY_TAX)   # below 税金及附加
    for index, (name, current, previous) in enumerate(lines, start=1):
        income.append([name, index, current / scale, previous / scale])
    wb.save(path)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "monthly.xlsx"), ODD_COMPANY, "元", 1, datetime.date(2024, 6, 30), "2024年6月",
          odd_equity=True)
    write(os.path.join(folder, "annual.xlsx"), PLAIN_COMPANY, "万元", 10000, datetime.date(2023, 12, 31), "2023年度")
    write(os.path.join(folder, "many.xlsx"), PLAIN_COMPANY, "元", 1, datetime.date(2024, 6, 30), "2024年6月",
          more_assets=True)
    write(os.path.join(folder, "fifteen.xlsx"), PLAIN_COMPANY, "元", 1, datetime.date(2024, 6, 30), "2024年6月",
          tax_assets=True)
    write(os.path.join(folder, "large.xlsx"), PLAIN_COMPANY, "万元", 1, datetime.date(2024, 12, 31), "2024年度")
    write(os.path.join(folder, "cumulative.xlsx"), PLAIN_COMPANY, "万元", 10000, datetime.date(2024, 9, 30),
          "2024年9月", cumulative=True)
    write(os.path.join(folder, "zero.xlsx"), PLAIN_COMPANY, "元", 1, datetime.date(2023, 12, 31), "2023年度",
          zero_assets=True)


if __name__ == "__main__":
    main()
