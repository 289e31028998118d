#!/usr/bin/env python3
"""Writes the files of the statement blocks test into one folder.
Usage: make_statement_blocks.py <folder>

One company's 2024 statements (甲乙有限公司), in 元 or 万元, laid out as
tables side by side and as statements going on over pages:

  beside-cash-flow.pdf     ReportLab, landscape: the balance sheet on a page,
                           then the income statement beside the cash-flow
                           statement over two pages, each table titled (the
                           later page 利润表（续） | 现金流量表（续）, the heading
                           row again)
  beside-income.pdf        ReportLab, landscape: the balance sheet beside the
                           income statement on one page
  two-companies.pdf        ReportLab, landscape: 甲乙有限公司's balance sheet
                           beside 丙丁科技有限公司's, then their income
                           statements side by side
  continued-bare.pdf       ReportLab: the balance sheet over two pages, the
                           later one titled 资产负债表（续） without the heading
                           row; the income statement over two pages, the
                           later one from 五、其他综合收益的税后净额 on
                           without a title or the heading row
  continued-centred.pdf    ReportLab: the balance sheet cut before 固定资产 and
                           the income statement before 所得税费用, each later
                           page without a title or the heading row, its first
                           line centred in its cells as the heading row is
  retitled-wanyuan.pdf     ReportLab, in 万元: each statement's title and
                           heading row atop each of its pages, the unit only
                           in the first page's company line
  flowing-wanyuan.pdf      ReportLab, landscape, in 万元: the balance sheet
                           flowing in two column blocks under one title, the
                           later block from 非流动资产： under the heading row
                           again, the unit over it alone; then the income
                           statement
  group.xlsx / group.pdf   openpyxl and ReportLab: a group's statements (其中：
                           优先股 and 永续债 under 应付债券 and under 其他权益工具,
                           利息收入 under 营业总收入 and under 财务费用), each
                           page going on from the line printed a second time;
                           the workbook a sheet a page, the later sheet
                           without the heading row

The figures are those of statement_blocks_test.cpp and make_statement_extents.py, in 元.
"""
import os
import sys

from openpyxl import Workbook
from reportlab.lib.pagesizes import A4, landscape
from reportlab.pdfgen import canvas

from make_statement_extents import BALANCE, INCOME, cjk_font

N = None
COMPANY = "甲乙有限公司"
OTHER = "丙丁科技有限公司"
# The figures of make_statement_extents.py, the earnings per share after them.
INCOME = INCOME + [("七、每股收益：", N, N), ("（一）基本每股收益", 0.55, 0.47), ("（二）稀释每股收益", 0.55, 0.47)]
CASH_FLOW = [
    ("一、经营活动产生的现金流量：", N, N), ("销售商品、提供劳务收到的现金", 9100000, 8400000),
    ("收到其他与经营活动有关的现金", 100000, 90000), ("经营活动现金流入小计", 9200000, 8490000),
    ("购买商品、接受劳务支付的现金", 6000000, 5600000), ("支付给职工以及为职工支付的现金", 1200000, 1100000),
    ("支付的各项税费", 500000, 490000), ("经营活动现金流出小计", 7700000, 7190000),
    ("经营活动产生的现金流量净额", 1500000, 1300000), ("二、投资活动产生的现金流量：", N, N),
    ("购建固定资产、无形资产和其他长期资产支付的现金", 930000, 700000),
    ("投资活动产生的现金流量净额", -930000, -700000), ("三、筹资活动产生的现金流量：", N, N),
    ("偿还债务支付的现金", 300000, 100000), ("筹资活动产生的现金流量净额", -300000, -100000),
    ("四、现金及现金等价物净增加额", 270000, 500000), ("加：期初现金及现金等价物余额", 980000, 480000),
    ("五、期末现金及现金等价物余额", 1250000, 980000),
]
# The group's: 其中：优先股 and 永续债 printed under two items, 利息收入 under
# two; blank where nil.
GROUP_BALANCE = (BALANCE[:17] + [("应付债券", N, N), ("其中：优先股", N, N), ("永续债", N, N)] + BALANCE[17:21]
                 + [("其他权益工具", N, N), ("其中：优先股", N, N), ("永续债", N, N)] + BALANCE[21:23]
                 + [("归属于母公司所有者权益（或股东权益）合计", 2700000, 2440000), ("少数股东权益", N, N)] + BALANCE[23:])
GROUP_INCOME = [
    ("一、营业总收入", 8600000, 7900000), ("其中：营业收入", 8600000, 7900000), ("利息收入", N, N),
    ("二、营业总成本", 7160000, 6660000), ("其中：营业成本", 6100000, 5700000), ("税金及附加", 60000, 50000),
    ("销售费用", 420000, 380000), ("管理费用", 510000, 470000), ("财务费用", 70000, 60000),
    ("其中：利息费用", 80000, 70000), ("利息收入", 10000, 10000),
    ("三、营业利润（亏损以“－”号填列）", 1440000, 1240000), ("加：营业外收入", 30000, 20000),
    ("减：营业外支出", 10000, 20000), ("四、利润总额（亏损总额以“－”号填列）", 1460000, 1240000),
    ("减：所得税费用", 365000, 310000), ("五、净利润（净亏损以“－”号填列）", 1095000, 930000),
    ("（一）按经营持续性分类", N, N), ("1.持续经营净利润", 1095000, 930000),
    ("（二）按所有权归属分类", N, N), ("1.归属于母公司股东的净利润", 1095000, 930000),
    ("六、其他综合收益的税后净额", N, N), ("七、综合收益总额", 1095000, 930000),
    ("（一）归属于母公司所有者的综合收益总额", 1095000, 930000),
]
BALANCE_HEADS = ("项目", "期末余额", "上年年末余额")
INCOME_HEADS = ("项目", "本期金额", "上期金额")
HEADER = COMPANY + " 2024年年度报告"


def at(lines, name, nth=1):
    found = [i for i, line in enumerate(lines) if line[0] == name]
    return found[nth - 1]


def scaled(lines, factor):
    return [(n, None if a is None else a * factor, None if b is None else b * factor) for n, a, b in lines]


def table(title, company, date, unit, heads, lines, per=1, title_only=False, heading=True):
    """A statement's rows: its title, its company line, its heading row, its lines."""
    rows = []
    if title:
        rows.append([title])
    if not title_only:
        rows.append(["编制单位：%s    %s%s" % (company, date, "    单位：" + unit if unit else "")])
    if heading:
        rows.append(list(heads))
    for name, current, previous in lines:
        rows.append([name, value(current, per), value(previous, per)])
    return rows


def value(v, per):
    if v is None:
        return None
    return v if abs(v) < 10 else round(v / per, 4)


def amount(v, per):
    if v is None:
        return ""
    if abs(v) < 10:
        return "%.2f" % v
    return "{:,.4f}".format(v) if per != 1 else "{:,.2f}".format(v)


class Centred(list):
    """A row printed centred in its cells: its name in the name's column,
    each heading or amount in its column."""


def write_pdf(path, pages, font, wide=False, per=1, header=None):
    """pages: each a list of (left, width, rows); a title is centred over its
    table, the company line at its left, names at the left, amounts to the
    right of their two columns, a Centred row's in the middle of its cells."""
    size = landscape(A4) if wide else A4
    c = canvas.Canvas(path, pagesize=size)
    for blocks in pages:
        if header:
            c.setFont(font, 8)
            c.drawRightString(size[0] - 40, size[1] - 30, header)
        for left, width, rows in blocks:
            y = size[1] - 56
            for row in rows:
                if len(row) == 1 and ("表" in row[0] and len(row[0]) <= 16):
                    c.setFont(font, 12)
                    c.drawCentredString(left + width / 2, y, row[0])
                elif len(row) == 1:
                    c.setFont(font, 8)
                    c.drawString(left, y, row[0])
                else:
                    c.setFont(font, 8)
                    for i, cell in enumerate(row):
                        text = cell if isinstance(cell, str) else amount(cell, per)
                        if not text:
                            continue
                        if isinstance(row, Centred):
                            middle = left + width * 0.2 if i == 0 else left + width * (0.40 + 0.24 * i)
                            c.drawCentredString(middle, y, text)
                        elif i == 0:
                            c.drawString(left, y, text)
                        else:
                            c.drawRightString(left + width * (0.52 + 0.24 * i), y, text)
                y -= 15
        c.showPage()
    c.save()


def write_xlsx(path, sheets):
    wb = Workbook()
    wb.remove(wb.active)
    for name, rows in sheets:
        ws = wb.create_sheet(name)
        for r, row in enumerate(rows, start=1):
            for col, cell in enumerate(row, start=1):
                if cell is None or cell == "":
                    continue
                ws.cell(row=r, column=col, value=cell)
    wb.save(path)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    font = cjk_font()
    balance = table("资产负债表", COMPANY, "2024年12月31日", "元", BALANCE_HEADS, BALANCE)
    income = table("利润表", COMPANY, "2024年度", "元", INCOME_HEADS, INCOME)
    cash = table("现金流量表", COMPANY, "2024年度", "元", INCOME_HEADS, CASH_FLOW)
    cut, flow_cut = at(INCOME, "财务费用"), at(CASH_FLOW, "二、投资活动产生的现金流量：")
    first = [(30, 380, income[:cut + 3]), (430, 380, cash[:flow_cut + 3])]
    later = [(30, 380, [["利润表（续）"], list(INCOME_HEADS)] + income[cut + 3:]),
             (430, 380, [["现金流量表（续）"], list(INCOME_HEADS)] + cash[flow_cut + 3:])]
    write_pdf(os.path.join(folder, "beside-cash-flow.pdf"), [[(60, 600, balance)], first, later], font, wide=True)
    write_pdf(os.path.join(folder, "beside-income.pdf"), [[(30, 380, balance), (430, 380, income)]], font, wide=True)
    other_balance = table("资产负债表", OTHER, "2024年12月31日", "元", BALANCE_HEADS, scaled(BALANCE, 0.5))
    other_income = table("利润表", OTHER, "2024年度", "元", INCOME_HEADS, scaled(INCOME[:15], 0.5))
    write_pdf(os.path.join(folder, "two-companies.pdf"),
              [[(30, 380, balance), (430, 380, other_balance)], [(30, 380, income[:18]), (430, 380, other_income)]],
              font, wide=True)
    claims = at(BALANCE, "流动负债：") + 3
    oci = at(INCOME, "五、其他综合收益的税后净额") + 3
    write_pdf(os.path.join(folder, "continued-bare.pdf"),
              [[(60, 480, balance[:claims])], [(60, 480, [["资产负债表（续）"]] + balance[claims:])],
               [(60, 480, income[:oci])], [(60, 480, income[oci:])]], font)
    # Each cell 0.24 of the width wide, its right edge where the amounts end.
    assets = at(BALANCE, "固定资产") + 3
    tax = at(INCOME, "减：所得税费用") + 3
    centred = lambda rows, heads: [Centred(heads) if row == list(heads) else row for row in rows]
    write_pdf(os.path.join(folder, "continued-centred.pdf"),
              [[(60, 480, centred(balance[:assets], BALANCE_HEADS))],
               [(60, 480, [Centred(balance[assets])] + balance[assets + 1:])],
               [(60, 480, centred(income[:tax], INCOME_HEADS))],
               [(60, 480, [Centred(income[tax])] + income[tax + 1:])]], font)
    per = 10000
    wan_balance = table("资产负债表", COMPANY, "2024年12月31日", "万元", BALANCE_HEADS, BALANCE, per)
    wan_income = table("利润表", COMPANY, "2024年度", "万元", INCOME_HEADS, INCOME, per)
    heads_again = lambda title, heads: [[title], list(heads)]
    write_pdf(os.path.join(folder, "retitled-wanyuan.pdf"),
              [[(60, 480, wan_balance[:claims])], [(60, 480, heads_again("资产负债表", BALANCE_HEADS) + wan_balance[claims:])],
               [(60, 480, wan_income[:oci])], [(60, 480, heads_again("利润表", INCOME_HEADS) + wan_income[oci:])]],
              font, per=per, header=HEADER)
    flow = at(BALANCE, "非流动资产：") + 3
    wan_company = [wan_balance[1][0].replace("    单位：万元", "")]
    write_pdf(os.path.join(folder, "flowing-wanyuan.pdf"),
              [[(30, 380, [wan_balance[0], wan_company] + wan_balance[2:flow]),
                (430, 380, [[""], ["单位：万元"], list(BALANCE_HEADS)] + wan_balance[flow:])],
               [(60, 480, wan_income)]], font, wide=True, per=per)
    group_balance = table("合并资产负债表", COMPANY, "2024年12月31日", "元", BALANCE_HEADS, GROUP_BALANCE)
    group_income = table("合并利润表", COMPANY, "2024年度", "元", INCOME_HEADS, GROUP_INCOME)
    again = at(GROUP_BALANCE, "永续债", 2) + 3
    interest = at(GROUP_INCOME, "利息收入", 2) + 3
    write_pdf(os.path.join(folder, "group.pdf"),
              [[(60, 480, group_balance[:again])], [(60, 480, [list(BALANCE_HEADS)] + group_balance[again:])],
               [(60, 480, group_income[:interest])], [(60, 480, [list(INCOME_HEADS)] + group_income[interest:])]],
              font, header=HEADER)
    write_xlsx(os.path.join(folder, "group.xlsx"),
               [("合并资产负债表", group_balance[:again]), ("Sheet2", group_balance[again:]),
                ("合并利润表", group_income[:interest]), ("Sheet4", group_income[interest:])])


if __name__ == "__main__":
    main()
