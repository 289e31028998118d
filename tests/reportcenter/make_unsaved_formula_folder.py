"""Writes a company's folder as a bookkeeping template leaves it when its
workbooks were written by a program and never opened in Excel or WPS: the
statements and the sales list compute their figures by formulas whose results
were never saved (openpyxl writes formulas without results).

    make_unsaved_formula_folder.py FOLDER

FOLDER gets 记账.xlsx (凭证汇总, 资产负债表, 利润表, the statements summing
the entries) and 销项发票.xlsx (a sales invoice list whose 税额 and 价税合计
are formulas)."""

import os
import sys

import openpyxl

folder = sys.argv[1]
os.makedirs(folder, exist_ok=True)
company = "杭州青禾记账样例有限公司"

book = openpyxl.Workbook()
entries = book.active
entries.title = "凭证汇总"
entries.append(["科目编码", "科目名称", "借方金额", "贷方金额"])
for row in [("1001", "库存现金", 12000, 0), ("1002", "银行存款", 358000, 0), ("1122", "应收账款", 96000, 0),
            ("1405", "库存商品", 54000, 0), ("1601", "固定资产", 120000, 0), ("2202", "应付账款", 0, 85000),
            ("2221", "应交税费", 0, 15000), ("4001", "实收资本", 0, 500000), ("6001", "主营业务收入", 0, 214650),
            ("6401", "主营业务成本", 132000, 0), ("6602", "管理费用", 37650, 0)]:
    entries.append(list(row))

balance = book.create_sheet("资产负债表")
balance.append(["资产负债表"])
balance.append(["编制单位：" + company, None, "2024年12月31日", None, None, None, None, "单位：元"])
balance.append(["资产", "行次", "期末余额", "年初余额", "负债和所有者权益", "行次", "期末余额", "年初余额"])
balance.append(["流动资产：", None, None, None, "流动负债：", None, None, None])
balance.append(["货币资金", 1, "=凭证汇总!C2+凭证汇总!C3", 0, "应付账款", 33, "=凭证汇总!D7", 0])
balance.append(["应收账款", 4, "=凭证汇总!C4", 0, "应交税费", 37, "=凭证汇总!D8", 0])
balance.append(["存货", 9, "=凭证汇总!C5", 0, "流动负债合计", 41, "=G5+G6", 0])
balance.append(["流动资产合计", 15, "=C5+C6+C7", 0, "负债合计", 47, "=G7", 0])
balance.append(["非流动资产：", None, None, None, "所有者权益：", None, None, None])
balance.append(["固定资产", 20, "=凭证汇总!C6", 0, "实收资本", 48, "=凭证汇总!D9", 0])
balance.append(["非流动资产合计", 29, "=C10", 0, "未分配利润", 51, "=利润表!C9", 0])
balance.append([None, None, None, None, "所有者权益合计", 52, "=G10+G11", 0])
balance.append(["资产总计", 30, "=C8+C11", 0, "负债和所有者权益总计", 53, "=G8+G12", 0])

profit = book.create_sheet("利润表")
profit.append(["利润表"])
profit.append(["编制单位：" + company, None, "2024年度", "单位：元"])
profit.append(["项目", "行次", "本期金额", "上期金额"])
profit.append(["一、营业收入", 1, "=凭证汇总!D10", 0])
profit.append(["减：营业成本", 2, "=凭证汇总!C11", 0])
profit.append(["管理费用", 5, "=凭证汇总!C12", 0])
profit.append(["二、营业利润", 10, "=C4-C5-C6", 0])
profit.append(["三、利润总额", 13, "=C7", 0])
profit.append(["四、净利润", 15, "=C8", 0])
book.save(os.path.join(folder, "记账.xlsx"))

book = openpyxl.Workbook()
sales = book.active
sales.title = "销项发票"
sales.append(["发票代码", "发票号码", "开票日期", "购方识别号", "购方名称", "销方识别号", "销方名称", "金额", "税率",
              "税额", "价税合计"])
for index in range(6):
    row = index + 2
    sales.append(["0330%08d" % index, "%08d" % (index + 1), "2024-0%d-15" % (index + 1), "91330100CUST%06d" % index,
                  "客户%d有限公司" % index, "91330100QINGHE0001", company, 35775, 0.13, "=H%d*I%d" % (row, row),
                  "=H%d+J%d" % (row, row)])
book.save(os.path.join(folder, "销项发票.xlsx"))
