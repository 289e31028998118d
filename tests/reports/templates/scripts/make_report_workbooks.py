#!/usr/bin/env python3
"""Writes the statement workbooks of the chart-template report tests.
Usage: make_report_workbooks.py <folder>

Every workbook is written by openpyxl in the layout of a small-enterprise
statement: 资产负债表 (both sides side by side) and 利润表.

  monthly.xlsx      元; balance sheet of one date (2024年5月31日); the income
                    statement of May against April (本期金额 / 上期金额)
  annual.xlsx       万元; 2023年度 against 2022
  cumulative.xlsx   元; March 2024 beside the year's cumulative figures
                    (本月金额 / 本年累计金额)
  december.xlsx     元; December 2023 beside the year's cumulative figures
                    (本月金额 / 本年累计金额)
  zero.xlsx         元; every asset amount 0 in both columns
  names.xlsx        元; the company name and one asset, liability and equity
                    item holding " ' \\ { } < & and a line break

A manufacturer with receivables of hundreds of millions, its balance sheet
of 2024年12月31日 and its income statement of 2024年度, figures stored with
float noise (应收账款 386452318.27 one step above):
  large.xlsx        元; all nine current accounts (应收账款 … 合同负债) set
  large-five.xlsx   元; five of them: 应收账款, 预付账款, 其他应收款,
                    应付账款, 其他应付款
  large-wanyuan.xlsx  the same as large.xlsx in 万元
  large-tenfold.xlsx  元; the balance sheet of large.xlsx beside an income
                    statement ten times as large (营业收入 12864532113.69999,
                    as float noise leaves it)
"""
import math
import os
import sys

import openpyxl

COMPANY = "甲乙科技有限公司"
ODD_COMPANY = "甲\"乙'丙\\丁{戊}<己>&庚\n科技有限公司"
ODD_ASSET = "其他{特殊}<资产>&\"项\"'\\"
ODD_LIABILITY = "其他{应付}<款项>&"
ODD_EQUITY = "其他{特殊}<权益>&\"项\"'\\"

# (name, line, closing, opening); None amounts are blank cells.
ASSETS = [
    ("流动资产：", None, None, None),
    ("货币资金", 1, 125000.50, 98000),
    ("应收账款", 4, 36000, 28000),
    ("预付账款", 5, 4000, 6000),
    ("其他应收款", 8, 3000, 2000),
    ("存货", 9, 41000, 39000),
    ("流动资产合计", 15, 209000.50, 173000),
    ("非流动资产：", None, None, None),
    ("固定资产", 20, 60000, 65000),
    ("无形资产", 27, 12000, 13000),
    ("非流动资产合计", 29, 72000, 78000),
]
LIABILITIES = [
    ("流动负债：", None, None, None),
    ("短期借款", 31, 50000, 60000),
    ("应付账款", 33, 22000, 18000),
    ("预收账款", 34, 5000, 6000),
    ("应付职工薪酬", 35, 8500, 7600),
    ("应交税费", 36, 3200, 2800),
    ("其他应付款", 38, 3200, 2000),
    ("流动负债合计", 41, 91900, 96400),
    ("非流动负债：", None, None, None),
    ("长期借款", 42, 30000, 30000),
    ("负债合计", 47, 121900, 126400),
    ("所有者权益（或股东权益）：", None, None, None),
    ("实收资本（或股本）", 48, 100000, 100000),
    ("资本公积", 49, 5000, 5000),
    ("盈余公积", 50, 6000, 4000),
    ("未分配利润", 51, 48100.50, 15600),
    ("所有者权益（或股东权益）合计", 52, 159100.50, 124600),
]
ASSET_TOTAL = ("资产总计", 30, 281000.50, 251000)
GRAND_TOTAL = ("负债和所有者权益（或股东权益）总计", 53, 281000.50, 251000)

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
    ("加：其他收益", 12, 1500, 0),
    ("投资收益", 13, 8000, 6000),
    ("二、营业利润", 14, 84500, 59700),
    ("加：营业外收入", 15, 1000, 800),
    ("减：营业外支出", 16, 500, 400),
    ("三、利润总额", 17, 85000, 60100),
    ("减：所得税费用", 18, 4250, 3005),
    ("四、净利润", 19, 80750, 57095),
]

LARGE_COMPANY = "浙江恒远精密制造股份有限公司"
LARGE_ASSETS = [
    ("流动资产：", None, None, None),
    ("货币资金", 1, 215836402.58, 187420310.12),
    ("应收票据", 3, 48260000.00, 39550000.00),
    ("应收账款", 4, math.nextafter(386452318.27, math.inf), 342118905.66),
    ("预付账款", 5, 27815640.35, 31208770.00),
    ("其他应收款", 8, 9863215.40, 8120460.75),
    ("存货", 9, 298541207.93, 276300118.42),
    ("流动资产合计", 15, 986768784.53, 884718564.95),
    ("非流动资产：", None, None, None),
    ("固定资产", 20, 512380644.17, 498215300.00),
    ("无形资产", 27, 86420315.00, 89106500.00),
    ("非流动资产合计", 29, 598800959.17, 587321800.00),
]
LARGE_LIABILITIES = [
    ("流动负债：", None, None, None),
    ("短期借款", 31, 180000000.00, 150000000.00),
    ("应付票据", 32, 65400000.00, 58200000.00),
    ("应付账款", 33, math.nextafter(254308117.62, 0), 231876540.18),
    ("预收账款", 34, 18650322.00, 16204118.50),
    ("合同负债", 35, 42175608.88, 37912045.20),
    ("应付职工薪酬", 36, 21564300.45, 19870215.33),
    ("应交税费", 37, 12875461.09, 10230418.66),
    ("其他应付款", 38, 15327809.14, 13650022.08),
    ("流动负债合计", 41, 610301619.18, 537943359.95),
    ("非流动负债：", None, None, None),
    ("长期借款", 42, 260000000.00, 280000000.00),
    ("负债合计", 47, 870301619.18, 817943359.95),
    ("所有者权益（或股东权益）：", None, None, None),
    ("实收资本（或股本）", 48, 300000000.00, 300000000.00),
    ("资本公积", 49, 120500000.00, 120500000.00),
    ("盈余公积", 50, 48720311.25, 40330200.18),
    ("未分配利润", 51, 246047813.27, 193266804.82),
    ("所有者权益（或股东权益）合计", 52, 715268124.52, 654097005.00),
]
LARGE_ASSET_TOTAL = ("资产总计", 30, 1585569743.70, 1472040364.95)
LARGE_GRAND_TOTAL = ("负债和所有者权益（或股东权益）总计", 53, 1585569743.70, 1472040364.95)
LARGE_INCOME = [
    ("一、营业收入", 1, 1286453211.37, 1104328765.20),
    ("减：营业成本", 2, math.nextafter(978215640.82, math.inf), 842106339.51),
    ("税金及附加", 3, 8462318.55, 7231106.42),
    ("其中：城市维护建设税", 4, 3385127.42, 2892442.57),
    ("销售费用", 5, 62318407.16, 55102318.90),
    ("管理费用", 6, 71205836.40, 66318204.77),
    ("其中：业务招待费", 7, 4862105.30, 4210336.18),
    ("研发费用", 8, 48203615.92, 41562007.35),
    ("财务费用", 9, 15320418.63, 16208771.05),
    ("其中：利息费用", 10, 17845200.00, 18320115.40),
    ("利息收入", 11, 2524781.37, 2111344.35),
    ("加：其他收益", 12, 6210500.00, 4820000.00),
    ("投资收益", 13, 3820415.28, 2561207.13),
    ("二、营业利润", 14, 112757889.17, 83181224.33),
    ("加：营业外收入", 15, 1852300.00, 1206500.00),
    ("减：营业外支出", 16, 920415.36, 1308204.18),
    ("三、利润总额", 17, 113689773.81, 83079520.15),
    ("减：所得税费用", 18, 16421350.62, 11402318.77),
    ("四、净利润", 19, 97268423.19, 71677201.38),
]
# Revenue of about 12.9 billion yuan: every line of LARGE_INCOME tenfold.
TENFOLD_INCOME = [(n, l, round(c * 10, 2), round(p * 10, 2)) for n, l, c, p in LARGE_INCOME]
TENFOLD_INCOME[0] = ("一、营业收入", 1, 12864532113.69999, 11043287652.00)
# The accounts large-five.xlsx leaves blank.
LARGE_FIVE_BLANK = {"应收票据", "应付票据", "预收账款", "合同负债"}

BALANCE_HEADER = ["资产", "行次", "期末余额", "年初余额", "负债和所有者权益", "行次", "期末余额", "年初余额"]


def scaled(value, scale):
    return None if value is None else value / scale


def balance_rows(assets, liabilities, scale, totals=(ASSET_TOTAL, GRAND_TOTAL)):
    left = assets + [None] * (len(liabilities) - len(assets)) + [totals[0]]
    right = liabilities + [totals[1]]
    rows = []
    for a, b in zip(left, right):
        cells = []
        for side in (a, b):
            if side is None:
                cells += [None, None, None, None]
            else:
                name, line, closing, opening = side
                cells += [name, line, scaled(closing, scale), scaled(opening, scale)]
        rows.append(cells)
    return rows


def write(path, company, date_text, unit, income_period, columns, assets=ASSETS, liabilities=LIABILITIES,
          scale=1, zero_assets=False, totals=(ASSET_TOTAL, GRAND_TOTAL), income_lines=INCOME):
    if zero_assets:
        assets = [(n, l, None if c is None else 0, None if o is None else 0) for n, l, c, o in assets]
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "资产负债表"
    ws["A1"] = "资产负债表"
    ws.merge_cells("A1:H1")
    ws["H2"] = "会小企01表"
    ws.append(["编制单位：" + company, "", date_text, "", "", "", "", "单位：" + unit])
    ws.append(BALANCE_HEADER)
    rows = balance_rows(assets, liabilities, scale, totals)
    if zero_assets:
        for row in rows:
            if row[0] == "资产总计":
                row[2] = row[3] = 0
    for row in rows:
        ws.append(row)
    income = wb.create_sheet("利润表")
    income["A1"] = "利润表"
    income.merge_cells("A1:D1")
    income.append(["编制单位：" + company, income_period, "", "单位：" + unit])
    income.append(["项目", "行次"] + columns)
    for name, line, current, previous in income_lines:
        income.append([name, line, current / scale, previous / scale])
    wb.save(path)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "monthly.xlsx"), COMPANY, "2024年5月31日", "元", "2024年5月", ["本期金额", "上期金额"])
    write(os.path.join(folder, "annual.xlsx"), COMPANY, "2023年12月31日", "万元", "2023年度",
          ["本期金额", "上期金额"], scale=10000)
    write(os.path.join(folder, "cumulative.xlsx"), COMPANY, "2024年3月31日", "元", "2024年3月",
          ["本月金额", "本年累计金额"])
    write(os.path.join(folder, "december.xlsx"), COMPANY, "2023年12月31日", "元", "2023年12月",
          ["本月金额", "本年累计金额"])
    write(os.path.join(folder, "zero.xlsx"), COMPANY, "2024年5月31日", "元", "2024年5月", ["本期金额", "上期金额"],
          zero_assets=True)
    # The odd lines enter their totals, as the company's own lines would:
    # the statement still adds up.
    def grown(lines, added):
        return [(n, l, c + added[n][0], o + added[n][1]) if n in added else (n, l, c, o) for n, l, c, o in lines]
    assets = grown(ASSETS, {"流动资产合计": (7000, 8000)})
    assets.insert(6, (ODD_ASSET, 10, 7000, 8000))
    liabilities = grown(LIABILITIES, {"流动负债合计": (4000, 6000), "负债合计": (4000, 6000),
                                      "所有者权益（或股东权益）合计": (3000, 2000)})
    liabilities.insert(7, (ODD_LIABILITY, 39, 4000, 6000))
    liabilities.insert(-1, (ODD_EQUITY, 51, 3000, 2000))
    odd_totals = ((ASSET_TOTAL[0], ASSET_TOTAL[1], ASSET_TOTAL[2] + 7000, ASSET_TOTAL[3] + 8000),
                  (GRAND_TOTAL[0], GRAND_TOTAL[1], GRAND_TOTAL[2] + 7000, GRAND_TOTAL[3] + 8000))
    write(os.path.join(folder, "names.xlsx"), ODD_COMPANY, "2024年5月31日", "元", "2024年5月",
          ["本期金额", "上期金额"], assets=assets, liabilities=liabilities, totals=odd_totals)
    large = dict(totals=(LARGE_ASSET_TOTAL, LARGE_GRAND_TOTAL), income_lines=LARGE_INCOME)
    write(os.path.join(folder, "large.xlsx"), LARGE_COMPANY, "2024年12月31日", "元", "2024年度",
          ["本期金额", "上期金额"], assets=LARGE_ASSETS, liabilities=LARGE_LIABILITIES, **large)
    five = [(n, l, None, None) if n in LARGE_FIVE_BLANK else (n, l, c, o) for n, l, c, o in LARGE_LIABILITIES]
    five_assets = [(n, l, None, None) if n in LARGE_FIVE_BLANK else (n, l, c, o) for n, l, c, o in LARGE_ASSETS]
    write(os.path.join(folder, "large-five.xlsx"), LARGE_COMPANY, "2024年12月31日", "元", "2024年度",
          ["本期金额", "上期金额"], assets=five_assets, liabilities=five, **large)
    write(os.path.join(folder, "large-wanyuan.xlsx"), LARGE_COMPANY, "2024年12月31日", "万元", "2024年度",
          ["本期金额", "上期金额"], assets=LARGE_ASSETS, liabilities=LARGE_LIABILITIES, scale=10000, **large)
    write(os.path.join(folder, "large-tenfold.xlsx"), LARGE_COMPANY, "2024年12月31日", "元", "2024年度",
          ["本期金额", "上期金额"], assets=LARGE_ASSETS, liabilities=LARGE_LIABILITIES,
          totals=(LARGE_ASSET_TOTAL, LARGE_GRAND_TOTAL), income_lines=TENFOLD_INCOME)


if __name__ == "__main__":
    main(sys.argv[1])
