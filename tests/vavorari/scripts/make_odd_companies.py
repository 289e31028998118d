#!/usr/bin/env python3
"""Writes the 2023 statements of companies whose years are not the usual one.
Usage: make_odd_companies.py <folder>

  loss-negative-equity.xlsx  a trading company in its third loss-making year:
                             a gross loss, 净利润 −80万 beside −30万, its equity
                             below zero at both dates (资不抵债)
  zero-revenue.xlsx          a start-up before its first sale: 营业收入 0 in
                             both years, 管理费用 and 研发费用 only, a loss
  break-even.xlsx            a manufacturer whose sales fell and whose 净利润
                             is exactly 0 (180,500 the year before)
  first-sales.xlsx           a company in the year of its first sales: 营业收入
                             1,200,000 beside 0, a gross profit, 净利润 −10万
                             beside −17.2万

Each workbook holds a balance sheet (期末余额 / 年初余额) and an income
statement (本期金额 / 上期金额) in 元 whose totals add up.
"""
import os
import sys

import openpyxl

COMPANY = {"loss-negative-equity": "江苏恒远商贸有限公司", "zero-revenue": "江苏恒远智能科技有限公司",
           "break-even": "江苏恒远机械制造有限公司", "first-sales": "江苏恒远新材料有限公司"}


def income_lines(v):
    """(label, current, comparison) of the 2019 form from the given lines."""
    out = {}
    for column in (0, 1):
        c = {k: values[column] for k, values in v.items()}
        c["营业利润"] = round(c["营业收入"] - c["营业成本"] - c["税金及附加"] - c["销售费用"] - c["管理费用"]
                          - c["研发费用"] - c["财务费用"] + c["其他收益"] + c["投资收益"] + c["信用减值损失"], 2)
        c["利润总额"] = round(c["营业利润"] + c["营业外收入"] - c["营业外支出"], 2)
        c["净利润"] = round(c["利润总额"] - c["所得税费用"], 2)
        out[column] = c
    order = [("一、营业收入", "营业收入"), ("减：营业成本", "营业成本"), ("税金及附加", "税金及附加"),
             ("销售费用", "销售费用"), ("管理费用", "管理费用"), ("研发费用", "研发费用"), ("财务费用", "财务费用"),
             ("其中：利息费用", "利息费用"), ("加：其他收益", "其他收益"), ("投资收益（损失以“－”号填列）", "投资收益"),
             ("信用减值损失（损失以“－”号填列）", "信用减值损失"), ("二、营业利润（亏损以“－”号填列）", "营业利润"),
             ("加：营业外收入", "营业外收入"), ("减：营业外支出", "营业外支出"),
             ("三、利润总额（亏损总额以“－”号填列）", "利润总额"), ("减：所得税费用", "所得税费用"),
             ("四、净利润（净亏损以“－”号填列）", "净利润")]
    return [(label, out[0].get(key, 0.0), out[1].get(key, 0.0)) for label, key in order], out


def balance_lines(assets, claims, equity):
    """Rows (name, closing, opening) with the totals worked out."""
    def total(rows):
        return [round(sum(r[1] for r in rows), 2), round(sum(r[2] for r in rows), 2)]
    current, fixed = assets
    current_claims, long_claims = claims
    rows = [("流动资产：", None, None)] + current + [("流动资产合计", *total(current)), ("非流动资产：", None, None)]
    rows += fixed + [("非流动资产合计", *total(fixed)), ("资产总计", *total(current + fixed))]
    rows += [("流动负债：", None, None)] + current_claims + [("流动负债合计", *total(current_claims))]
    rows += [("非流动负债：", None, None)] + long_claims + [("非流动负债合计", *total(long_claims))]
    rows += [("负债合计", *total(current_claims + long_claims)), ("所有者权益（或股东权益）：", None, None)]
    rows += equity + [("所有者权益（或股东权益）合计", *total(equity))]
    rows += [("负债和所有者权益（或股东权益）总计", *total(current_claims + long_claims + equity))]
    assert total(current + fixed) == total(current_claims + long_claims + equity), (total(current + fixed),
                                                                                  total(current_claims + long_claims + equity))
    return rows


def closed_by_cash(current, fixed, current_claims, long_claims, equity):
    """The balance rows, 货币资金 (the first current line) closing both columns."""
    def column(rows, i):
        return sum(r[i] for r in rows if r[i] is not None)
    claims = current_claims + long_claims + equity
    cash = tuple(round(column(claims, i) - column(current[1:] + fixed, i), 2) for i in (1, 2))
    assert cash[0] > 0 and cash[1] > 0, cash
    current = [(current[0][0], *cash)] + current[1:]
    return balance_lines((current, fixed), (current_claims, long_claims), equity)


def write(path, company, balance, income):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "资产负债表"
    sheet.append(["资产负债表"])
    sheet.append(["编制单位：" + company, None, "2023年12月31日", "单位：元"])
    sheet.append(["项目", "行次", "期末余额", "年初余额"])
    for number, (name, closing, opening) in enumerate(balance, start=1):
        sheet.append([name, number if closing is not None else None, closing, opening])
    sheet = book.create_sheet("利润表")
    sheet.append(["利润表"])
    sheet.append(["编制单位：" + company, None, "2023年度", "单位：元"])
    sheet.append(["项目", "行次", "本期金额", "上期金额"])
    for number, (name, current, comparison) in enumerate(income, start=1):
        sheet.append([name, number, current, comparison])
    book.save(path)


def loss_negative_equity():
    income, profit = income_lines({
        "营业收入": (1800000.00, 2600000.00), "营业成本": (2000000.00, 2350000.00),
        "税金及附加": (12000.00, 18000.00), "销售费用": (260000.00, 240000.00), "管理费用": (210000.00, 200000.00),
        "研发费用": (0.0, 0.0), "财务费用": (96000.00, 84000.00), "利息费用": (98000.00, 86000.00),
        "其他收益": (0.0, 0.0), "投资收益": (0.0, 0.0), "信用减值损失": (-30000.00, -12000.00),
        "营业外收入": (18000.00, 12000.00), "营业外支出": (10000.00, 8000.00), "所得税费用": (0.0, 0.0)})
    loss, prior_loss = profit[0]["净利润"], profit[1]["净利润"]
    retained_opening = -1400000.00
    equity = [("实收资本（或股本）", 1000000.00, 1000000.00), ("资本公积", 0.0, 0.0),
              ("盈余公积", 0.0, 0.0), ("未分配利润", round(retained_opening + loss, 2), retained_opening)]
    current = [("货币资金", None, None), ("应收账款", 620000.00, 540000.00), ("预付账款", 40000.00, 60000.00),
               ("其他应收款", 30000.00, 25000.00), ("存货", 760000.00, 900000.00)]
    fixed = [("固定资产", 420000.00, 480000.00), ("长期待摊费用", 20000.00, 40000.00)]
    current_claims = [("短期借款", 1600000.00, 1500000.00), ("应付账款", 980000.00, 760000.00),
                      ("预收账款", 60000.00, 80000.00), ("应付职工薪酬", 90000.00, 85000.00),
                      ("应交税费", 12000.00, 20000.00), ("其他应付款", 830000.00, 486000.00)]
    long_claims = [("长期借款", 0.0, 0.0)]
    return closed_by_cash(current, fixed, current_claims, long_claims, equity), income


def zero_revenue():
    income, profit = income_lines({
        "营业收入": (0.0, 0.0), "营业成本": (0.0, 0.0), "税金及附加": (3000.00, 2000.00),
        "销售费用": (0.0, 0.0), "管理费用": (420000.00, 360000.00), "研发费用": (380000.00, 240000.00),
        "财务费用": (-6000.00, -9000.00), "利息费用": (0.0, 0.0), "其他收益": (50000.00, 0.0),
        "投资收益": (0.0, 0.0), "信用减值损失": (0.0, 0.0), "营业外收入": (0.0, 0.0), "营业外支出": (0.0, 0.0),
        "所得税费用": (0.0, 0.0)})
    loss = profit[0]["净利润"]
    retained_opening = -593000.00
    equity = [("实收资本（或股本）", 3000000.00, 3000000.00), ("资本公积", 0.0, 0.0),
              ("盈余公积", 0.0, 0.0), ("未分配利润", round(retained_opening + loss, 2), retained_opening)]
    current = [("货币资金", None, None), ("预付账款", 60000.00, 40000.00), ("其他应收款", 20000.00, 15000.00)]
    fixed = [("固定资产", 260000.00, 180000.00), ("无形资产", 120000.00, 0.0)]
    current_claims = [("应付账款", 30000.00, 12000.00), ("应付职工薪酬", 85000.00, 70000.00),
                      ("应交税费", 4000.00, 3000.00), ("其他应付款", 15000.00, 1657000.00 - 1407000.00)]
    long_claims = [("长期借款", 0.0, 0.0)]
    return closed_by_cash(current, fixed, current_claims, long_claims, equity), income


def break_even():
    income, profit = income_lines({
        "营业收入": (2000000.00, 2400000.00), "营业成本": (1500000.00, 1700000.00),
        "税金及附加": (20000.00, 24000.00), "销售费用": (200000.00, 220000.00), "管理费用": (250000.00, 240000.00),
        "研发费用": (0.0, 0.0), "财务费用": (30000.00, 26000.00), "利息费用": (28000.00, 25000.00),
        "其他收益": (0.0, 0.0), "投资收益": (0.0, 0.0), "信用减值损失": (0.0, 0.0),
        "营业外收入": (0.0, 0.0), "营业外支出": (0.0, 0.0), "所得税费用": (0.0, 9500.00)})
    assert profit[0]["净利润"] == 0.0 and profit[1]["净利润"] == 180500.00, profit
    equity = [("实收资本（或股本）", 1000000.00, 1000000.00), ("资本公积", 0.0, 0.0),
              ("盈余公积", 100000.00, 100000.00), ("未分配利润", 600000.00, 600000.00)]
    current = [("货币资金", None, None), ("应收账款", 500000.00, 450000.00), ("存货", 300000.00, 320000.00)]
    fixed = [("固定资产", 900000.00, 950000.00)]
    current_claims = [("短期借款", 400000.00, 400000.00), ("应付账款", 250000.00, 300000.00),
                      ("应付职工薪酬", 60000.00, 55000.00), ("应交税费", 15000.00, 25000.00)]
    return closed_by_cash(current, fixed, current_claims, [("长期借款", 0.0, 0.0)], equity), income


def first_sales():
    income, profit = income_lines({
        "营业收入": (1200000.00, 0.0), "营业成本": (780000.00, 0.0), "税金及附加": (8000.00, 1000.00),
        "销售费用": (90000.00, 20000.00), "管理费用": (420000.00, 150000.00), "研发费用": (0.0, 0.0),
        "财务费用": (2000.00, 1000.00), "利息费用": (0.0, 0.0), "其他收益": (0.0, 0.0), "投资收益": (0.0, 0.0),
        "信用减值损失": (0.0, 0.0), "营业外收入": (0.0, 0.0), "营业外支出": (0.0, 0.0),
        "所得税费用": (0.0, 0.0)})
    loss, result = profit[1]["净利润"], profit[0]["净利润"]
    assert result == -100000.00 and loss == -172000.00, profit
    equity = [("实收资本（或股本）", 2000000.00, 2000000.00), ("资本公积", 0.0, 0.0), ("盈余公积", 0.0, 0.0),
              ("未分配利润", round(loss + result, 2), loss)]
    current = [("货币资金", None, None), ("应收账款", 300000.00, 0.0), ("存货", 150000.00, 100000.00)]
    fixed = [("固定资产", 600000.00, 650000.00)]
    current_claims = [("应付账款", 120000.00, 60000.00), ("应付职工薪酬", 40000.00, 30000.00),
                      ("应交税费", 30000.00, 2000.00), ("其他应付款", 50000.00, 100000.00)]
    return closed_by_cash(current, fixed, current_claims, [("长期借款", 0.0, 0.0)], equity), income


def main():
    folder = os.path.abspath(sys.argv[1])
    os.makedirs(folder, exist_ok=True)
    for name, make in (("loss-negative-equity", loss_negative_equity), ("zero-revenue", zero_revenue),
                       ("break-even", break_even), ("first-sales", first_sales)):
        balance, income = make()
        write(os.path.join(folder, name + ".xlsx"), COMPANY[name], balance, income)


if __name__ == "__main__":
    main()
