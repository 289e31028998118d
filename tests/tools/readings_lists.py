#!/usr/bin/env python3
"""Writes a sales invoice list and a payroll book for readings_diff_test, and
prints their truth (in the corpus's form) as one JSON object by file name.
Usage: readings_lists.py <folder>

sales.xlsx: the platform's export of three invoices of one seller to two
buyers, the first of two goods lines, the third red-letter (negative);
payroll.xlsx: two employees with their addresses, 应发, 个税 and 实发;
payroll_no_address.xlsx: the same without the 邮箱 column."""
import datetime
import json
import os
import sys

import openpyxl

SELLER = ("江苏恒远精密制造有限公司", "91320200MA1XK7Y32B")
BUYERS = [("上海嘉禾贸易有限公司", "91310115MA1K3YJ04Q"), ("苏州工业园区明德科技有限公司", "91320594MA1MJ9RT6W")]
HEADINGS = ["序号", "发票代码", "发票号码", "数电票号码", "销方识别号", "销方名称", "购方识别号", "购买方名称", "开票日期",
            "货物或应税劳务名称", "规格型号", "单位", "数量", "单价", "金额", "税率", "税额", "价税合计", "发票状态"]
# (number, buyer, day, [(goods, quantity, amount)]): 13 % on each line.
INVOICES = [("23322000000000010371", 0, 5, [("*金属制品*精密轴承座", 10, 12500.00), ("*通用设备*传动齿轮", 4, 3200.00)]),
            ("23322000000000010378", 1, 12, [("*金属制品*精密轴承座", 6, 7500.00)]),
            ("23322000000000010990", 0, 20, [("*金属制品*精密轴承座", -2, -2500.00)])]


def cents(value):
    return round(value + 0.0, 2)


def sales(path):
    book = openpyxl.Workbook()
    ws = book.active
    ws.title = "发票明细"
    ws.append(HEADINGS)
    rows, amount, tax, parties = 0, 0.0, 0.0, {}
    for number, buyer, day, lines in INVOICES:
        for goods, quantity, money in lines:
            rows += 1
            line_tax = cents(money * 0.13)
            ws.append([rows, None, None, number, SELLER[1], SELLER[0], BUYERS[buyer][1], BUYERS[buyer][0],
                       "2023-03-%02d" % day, goods, "HY-1", "件", quantity, cents(money / quantity), money, "13%",
                       line_tax, cents(money + line_tax), "正常"])
            amount, tax = cents(amount + money), cents(tax + line_tax)
            parties[BUYERS[buyer][0]] = cents(parties.get(BUYERS[buyer][0], 0.0) + money)
    book.save(path)
    return {"side": "sales", "rows": rows, "invoices": len(INVOICES), "amount": amount, "tax": tax,
            "gross": cents(amount + tax), "byCounterparty": parties}


PEOPLE = [("王建华", "生产部", "wangjianhua@hengyuan-precision.cn", 9800.00, 125.40, 8120.60),
          ("李秀英", "财务部", "lixiuying@hengyuan-precision.cn", 7600.00, 36.90, 6450.10)]


def payroll(path, addressed=True):
    """addressed False: the book without its 邮箱 column, nobody's address given."""
    book = openpyxl.Workbook()
    ws = book.active
    ws.title = "2023年3月工资"
    head = ["序号", "姓名", "部门", "邮箱", "应发工资", "个人所得税", "实发工资"]
    kept = [at for at, title in enumerate(head) if addressed or title != "邮箱"]
    ws.append([head[at] for at in kept])
    for number, (name, department, mail, gross, tax, net) in enumerate(PEOPLE, start=1):
        row = [number, name, department, mail, gross, tax, net]
        ws.append([row[at] for at in kept])
        for column in range(len(kept) - 2, len(kept) + 1):
            ws.cell(ws.max_row, column).number_format = "#,##0.00"
    ws.append(["制表人：黄磊"])
    book.save(path)
    return {"people": [{"name": name, "dept": department, "cell": mail if addressed else "",
                        "sendTo": mail if addressed else "none or flagged", "gross": gross, "thisTax": tax, "net": net}
                       for name, department, mail, gross, tax, net in PEOPLE]}


def main():
    folder = os.path.abspath(sys.argv[1])
    os.makedirs(folder, exist_ok=True)
    truth = {"sales.xlsx": sales(os.path.join(folder, "sales.xlsx")),
             "payroll.xlsx": payroll(os.path.join(folder, "payroll.xlsx")),
             "payroll_no_address.xlsx": payroll(os.path.join(folder, "payroll_no_address.xlsx"), addressed=False)}
    print(json.dumps(truth, ensure_ascii=False))


if __name__ == "__main__":
    main()
