#!/usr/bin/env python3
"""Writes the invoice detail workbooks the invoice tests read.

Usage: make_invoice_fixtures.py <output folder> [--exports]

With --exports it also writes the lists as the tax platform and accountants'
software export them (see write_exports), the .xls ones saved by LibreOffice
Calc.
"""
import datetime
import os
import sys

from openpyxl import Workbook
from openpyxl.utils.datetime import CALENDAR_MAC_1904

from invoice_exports import write_exports

COMPANY = "甲乙科技有限公司"
COMPANY_ID = "91310000MA1FL0001X"

PURCHASE_HEADER = ["发票代码", "发票号码", "销方识别号", "销方名称", "购方识别号", "购方名称", "开票日期",
                   "商品名称", "金额", "税率", "税额", "价税合计", "发票票种", "发票状态", "开票人"]
SALES_HEADER = ["数电发票号码", "销售方纳税人识别号", "销售方名称", "购买方纳税人识别号", "购买方名称",
                "开票日期：", "项目名称", "不含税金额", "税率", "税额", "价税合计", "发票类型", "发票状态",
                "开票人", "风险等级"]


def purchase_rows(buyer_id=COMPANY_ID):
    return [
        ["3100231130", "00012345", "91310000SUPPLIER1", "上海供货有限公司", buyer_id, COMPANY,
         "2024-01-05", "服务器", "1,000.00", "13%", "130.00", "1,130.00", "增值税专用发票", "正常", "张三"],
        ["3100231130", "00012346", "91310000SUPPLIER2", "北京材料有限公司", buyer_id, COMPANY,
         "2024-02-10", "办公用品", "500.00", "13%", "65.00", "565.00", "增值税普通发票", "正常", "李四"],
        ["3100231130", "00012347", "91310000SUPPLIER1", "上海供货有限公司", buyer_id, COMPANY,
         "2024-03-15", "服务器", "(200.00)", "13%", "(26.00)", "(226.00)", "增值税专用发票", "红冲", "张三"],
    ]


def sales_rows(seller_id=COMPANY_ID, seller=COMPANY):
    return [
        ["24312000000000000001", seller_id, seller, "91440000CUSTOMER1", "广州客户有限公司",
         "2024-01-20", "软件开发服务", "3000", "6%", "180", "3180", "数电发票（增值税专用发票）", "正常", "王五", "无"],
        ["24312000000000000002", seller_id, seller, "91440000CUSTOMER2", "深圳客户有限公司",
         "2024-02-25", "技术咨询", "1000", "6%", "60", "1060", "数电发票（普通发票）", "正常", "王五", "中风险"],
    ]


def save(folder, name, sheets, date1904=False):
    wb = Workbook()
    wb.remove(wb.active)
    if date1904:
        wb.epoch = CALENDAR_MAC_1904
    for title, rows in sheets:
        ws = wb.create_sheet(title)
        for row in rows:
            ws.append(row)
    wb.save(os.path.join(folder, name))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    title = [["进项发票明细导出"], [], ["导出时间：2024-04-01"], []]
    total = ["", "", "", "合计", "", "", "", "", "1,300.00", "", "169.00", "1,469.00"]
    save(folder, "purchase.xlsx",
         [("明细", title + [PURCHASE_HEADER] + purchase_rows() + [[], total])])
    save(folder, "sales.xlsx", [("信息汇总表", [SALES_HEADER] + sales_rows())])
    save(folder, "sales_other_company.xlsx",
         [("信息汇总表", [SALES_HEADER] + sales_rows("91110000OTHER0001", "丙丁贸易有限公司"))])
    save(folder, "no_header.xlsx", [("Sheet1", [["名称", "数量"], ["服务器", 2]])])
    save(folder, "only_total.xlsx", [("明细", [PURCHASE_HEADER, total])])
    # Two copies of earlier lines among 12 rows of 10 invoices.
    rows = []
    for i in range(10):
        rows.append(["3100231130", "%08d" % (100 + i), "91310000SUPPLIER1", "上海供货有限公司", COMPANY_ID,
                     COMPANY, "2024-01-05", "服务器", "100", "13%", "13", "113", "增值税专用发票", "正常", "张三"])
    rows.append(list(rows[0]))
    rows.append(list(rows[3]))
    save(folder, "purchase_duplicates.xlsx", [("明细", [PURCHASE_HEADER] + rows)])
    # Without a 税率 column, and with rates left blank or written as words.
    rate = PURCHASE_HEADER.index("税率")
    save(folder, "purchase_no_rate.xlsx",
         [("明细", [PURCHASE_HEADER[:rate] + PURCHASE_HEADER[rate + 1:]]
           + [row[:rate] + row[rate + 1:] for row in purchase_rows()])])
    rows = purchase_rows()
    for row, text in zip(rows, ("", "免税", "0%")):
        row[rate] = text
    save(folder, "purchase_rate_texts.xlsx", [("明细", [PURCHASE_HEADER] + rows)])
    # Typed with ideographic spaces: one header cell, and the seller's name
    # on rows that carry no tax id.
    spaced_header = [text.replace("开票日期", "开票\u3000日期") for text in SALES_HEADER]
    save(folder, "sales_spaced.xlsx",
         [("信息汇总表", [spaced_header] + sales_rows("", "甲乙科技\u3000有限公司"))])
    # Dates typed as dates, as a list re-saved by a spreadsheet program holds
    # them: a day, a time of day, a time a breath before midnight, a day of
    # early 1900, the first of March 1900 (the serial after the 29 February
    # that never was), and one date left as text.
    date = PURCHASE_HEADER.index("开票日期")
    typed = [datetime.datetime(2025, 1, 5), datetime.datetime(2025, 1, 6, 16, 45, 30),
             datetime.datetime(2025, 1, 7, 23, 59, 59, 999900), datetime.datetime(1900, 2, 10),
             datetime.datetime(1900, 3, 1), "2025-01-09"]
    rows = []
    for index, value in enumerate(typed):
        row = purchase_rows()[index % 3]
        row[1] = "%08d" % (20000 + index)
        row[date] = value
        rows.append(row)
    save(folder, "purchase_typed_dates.xlsx", [("明细", [PURCHASE_HEADER] + rows)])
    # The same days saved in the 1904 date system, as spreadsheet programs on
    # the Mac save (the days of 1900 have no serial there).
    save(folder, "purchase_typed_dates_1904.xlsx",
         [("明细", [PURCHASE_HEADER] + [row for row in rows if not isinstance(row[date], datetime.datetime)
                                        or row[date].year > 1904])], date1904=True)
    # Amounts with their currency, and cells no rule reads as an amount.
    amount, tax, gross = (SALES_HEADER.index(name) for name in ("不含税金额", "税额", "价税合计"))
    rows = sales_rows() + [list(sales_rows()[0]), list(sales_rows()[1])]
    rows[0][amount], rows[0][tax], rows[0][gross] = "RMB 3,000.00", "CNY 180.00", "人民币3,180.00"
    rows[1][amount], rows[1][gross] = "USD 1,000.00", "壹仟零陆拾元整"
    rows[2][0], rows[2][tax] = "24312000000000000003", "待定"
    rows[3][0], rows[3][tax] = "24312000000000000004", "***"
    rows[3][amount] = "RMB 1.000,00"   # a decimal comma: no amount the rules read
    save(folder, "sales_unread_amounts.xlsx", [("信息汇总表", [SALES_HEADER] + rows)])
    # 20-digit numbers in number cells, as a spreadsheet keeps a pasted
    # number (15 digits): three invoices whose numbers differ only in their
    # last five digits, the second of two goods lines, and a fourth invoice
    # whose number keeps apart.
    rows = []
    for number, product in (("24312000000000000001", "软件开发服务"), ("24312000000000000002", "技术咨询"),
                            ("24312000000000000003", "数据服务"), ("24312000000100000000", "运维服务")):
        row = sales_rows()[0]
        row[0], row[6] = float("%.14e" % int(number)), product
        rows.append(row)
    goods = [""] * len(SALES_HEADER)
    goods[6], goods[7], goods[9], goods[10] = "培训服务", "500", "30", "530"
    rows.insert(2, goods)
    save(folder, "sales_numbers_as_numbers.xlsx", [("信息汇总表", [SALES_HEADER] + rows)])
    with open(os.path.join(folder, "purchase.csv"), "w", encoding="utf-8") as f:
        f.write(",".join(PURCHASE_HEADER) + "\n")
    if "--exports" in sys.argv[2:]:
        write_exports(folder)


if __name__ == "__main__":
    main()
