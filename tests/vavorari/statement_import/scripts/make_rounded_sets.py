#!/usr/bin/env python3
"""Writes workbooks of one balance sheet beside a month's and a year to
date's income statement in 万元 to two places (资产负债表 | 利润表（本月） |
利润表（本年累计）, November 2024), of every line of the 2019 form that a
company printing no line of either sign has, into one folder.
Usage: make_rounded_sets.py <folder>

  wan-exact.xlsx         every total the sum of its printed lines
  wan-exact-slip.xlsx    the same, the month's 营业成本 0.01 off in its current
                         column: its own few sums could be a rounded print's,
                         the file's other statements tie theirs
  wan-rounded.xlsx       each figure rounded on its own from 元 with cents,
                         the totals off their lines by a unit here and there
  wan-rounded-slip.xlsx  the same, 营业成本 0.01 off as above
  wan-set-exact.xlsx     one balance sheet and one income statement, every
                         total the sum of its printed lines but where a line
                         of the company's own, 应收出口退税, is 0.01 off
  wan-set-rounded.xlsx   the same balance sheet beside an income statement
                         whose figures are each rounded on its own
"""
import os
import random
import sys
from decimal import Decimal, ROUND_HALF_UP

import openpyxl

COMPANY = "辛壬实业有限公司"
CENT = Decimal("0.01")

CURRENT_ASSETS = ["货币资金", "交易性金融资产", "应收票据", "应收账款", "预付款项", "其他应收款", "存货", "合同资产",
                  "一年内到期的非流动资产", "其他流动资产"]
NON_CURRENT_ASSETS = ["债权投资", "长期应收款", "长期股权投资", "投资性房地产", "在建工程", "使用权资产", "无形资产",
                      "开发支出", "长期待摊费用", "递延所得税资产"]
CURRENT_LIABILITIES = ["短期借款", "应付票据", "应付账款", "预收款项", "合同负债", "应付职工薪酬", "应交税费", "其他应付款",
                       "一年内到期的非流动负债", "其他流动负债"]
NON_CURRENT_LIABILITIES = ["长期借款", "应付债券", "租赁负债", "长期应付款", "预计负债", "递延收益"]
EQUITY = ["实收资本（或股本）", "资本公积", "盈余公积"]
COSTS = ["减：营业成本", "税金及附加", "销售费用", "管理费用", "研发费用", "财务费用"]


def figures(rounded, rng):
    """The lines' true figures (元 with cents, or whole 0.01 万元 where the
    print adds exactly) and the function that prints one in 万元."""
    def draw(low, high):
        if rounded:
            return Decimal(rng.randint(low * 100, high * 100)) / 100
        return Decimal(rng.randint(low // 100, high // 100)) * 100
    def shown(value):
        return float((value / 10000).quantize(CENT, rounding=ROUND_HALF_UP))
    return draw, shown


def balance_rows(rounded, seed):
    rng = random.Random(seed)
    draw, shown = figures(rounded, rng)
    columns = []
    for _ in range(2):
        v = {}
        for name in CURRENT_ASSETS + NON_CURRENT_ASSETS:
            v[name] = draw(10000, 900000)
        v["固定资产原价"] = draw(2000000, 5000000)
        v["减：累计折旧"] = draw(300000, 1500000)
        v["固定资产净值"] = v["固定资产原价"] - v["减：累计折旧"]
        v["减：固定资产减值准备"] = draw(10000, 90000)
        v["固定资产"] = v["固定资产净值"] - v["减：固定资产减值准备"]
        for name in CURRENT_LIABILITIES + NON_CURRENT_LIABILITIES:
            v[name] = draw(10000, 400000)
        for name in EQUITY:
            v[name] = draw(100000, 900000)
        v["流动资产合计"] = sum(v[n] for n in CURRENT_ASSETS)
        v["非流动资产合计"] = sum(v[n] for n in NON_CURRENT_ASSETS) + v["固定资产"]
        v["资产总计"] = v["流动资产合计"] + v["非流动资产合计"]
        v["流动负债合计"] = sum(v[n] for n in CURRENT_LIABILITIES)
        v["非流动负债合计"] = sum(v[n] for n in NON_CURRENT_LIABILITIES)
        v["负债合计"] = v["流动负债合计"] + v["非流动负债合计"]
        v["未分配利润"] = v["资产总计"] - v["负债合计"] - sum(v[n] for n in EQUITY)
        v["所有者权益（或股东权益）合计"] = v["资产总计"] - v["负债合计"]
        v["负债和所有者权益（或股东权益）总计"] = v["资产总计"]
        columns.append(v)
    order = (["流动资产："] + CURRENT_ASSETS + ["流动资产合计", "非流动资产："] + NON_CURRENT_ASSETS[:4]
             + ["固定资产原价", "减：累计折旧", "固定资产净值", "减：固定资产减值准备", "固定资产"] + NON_CURRENT_ASSETS[4:]
             + ["非流动资产合计", "资产总计", "流动负债："] + CURRENT_LIABILITIES + ["流动负债合计", "非流动负债："]
             + NON_CURRENT_LIABILITIES + ["非流动负债合计", "负债合计", "所有者权益（或股东权益）："] + EQUITY
             + ["未分配利润", "所有者权益（或股东权益）合计", "负债和所有者权益（或股东权益）总计"])
    rows = [["资产负债表", None, None, "会企01表"], ["编制单位：" + COMPANY, "2024年11月30日", None, "单位：万元"],
            ["项目", "行次", "期末余额", "年初余额"]]
    for number, name in enumerate(order, start=1):
        if name.endswith("："):
            rows.append([name, None, None, None])
        else:
            rows.append([name, number, shown(columns[0][name]), shown(columns[1][name])])
    return rows


def with_own_line(rows, closing, opening, off):
    """A balance sheet's rows with a line no form has after 存货, its
    figures taken from 货币资金's so that the totals stay, the closing one
    printed off by so much."""
    out = []
    for row in rows:
        if row[0] == "货币资金":
            row = [row[0], row[1], round(row[2] - closing, 2), round(row[3] - opening, 2)]
        out.append(row)
        if row[0] == "存货":
            out.append(["应收出口退税", None, round(closing + off, 2), opening])
    return out


def income_rows(title, period, headings, rounded, seed, slip):
    rng = random.Random(seed)
    draw, shown = figures(rounded, rng)
    columns = []
    for _ in range(2):
        v = {"一、营业收入": draw(8000000, 9000000)}
        for name in COSTS:
            v[name] = draw(50000, 1200000)
        v["二、营业利润"] = v["一、营业收入"] - sum(v[n] for n in COSTS)
        v["加：营业外收入"] = draw(10000, 90000)
        v["减：营业外支出"] = draw(10000, 90000)
        v["三、利润总额"] = v["二、营业利润"] + v["加：营业外收入"] - v["减：营业外支出"]
        v["减：所得税费用"] = draw(100000, 900000)
        v["四、净利润"] = v["三、利润总额"] - v["减：所得税费用"]
        columns.append(v)
    order = ["一、营业收入"] + COSTS + ["二、营业利润", "加：营业外收入", "减：营业外支出", "三、利润总额", "减：所得税费用",
                                   "四、净利润"]
    rows = [[title, None, None, "会企02表"], ["编制单位：" + COMPANY, period, None, "单位：万元"],
            ["项目", "行次"] + list(headings)]
    for number, name in enumerate(order, start=1):
        first = shown(columns[0][name])
        if slip and name == "减：营业成本":
            first = round(first + 0.01, 2)
        rows.append([name, number, first, shown(columns[1][name])])
    return rows


WORKBOOKS = {
    "wan-exact": (False, False),
    "wan-exact-slip": (False, True),
    "wan-rounded": (True, False),
    "wan-rounded-slip": (True, True),
}


def save(folder, name, sheets):
    book = openpyxl.Workbook()
    book.remove(book.active)
    for title, rows in sheets:
        sheet = book.create_sheet(title)
        for r, row in enumerate(rows, start=1):
            for c, value in enumerate(row, start=1):
                if value is not None:
                    sheet.cell(row=r, column=c, value=value)
    book.save(os.path.join(folder, name + ".xlsx"))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, (rounded, slip) in WORKBOOKS.items():
        save(folder, name, (("资产负债表", balance_rows(rounded, 7)),
                            ("利润表（本月）", income_rows("利润表（本月）", "2024年11月", ("本月金额", "上年同月金额"), rounded, 11, slip)),
                            ("利润表（本年累计）", income_rows("利润表（本年累计）", "2024年1-11月", ("本期金额", "上年同期金额"), rounded,
                                                     13, False))))
    balance = with_own_line(balance_rows(False, 7), 12.34, 10.56, 0.01)
    for name, rounded in (("wan-set-exact", False), ("wan-set-rounded", True)):
        save(folder, name, (("资产负债表", balance),
                            ("利润表", income_rows("利润表", "2024年11月", ("本月金额", "上年同月金额"), rounded, 11, False))))


if __name__ == "__main__":
    main()
