"""Registers and lists as accountants and suppliers hand them over, written
by XlsxWriter.

  register_signature.xlsx   a sales register of 杭州青禾科技有限公司: 9
                            invoices, a 合计 row, and below it the signature
                            row 制表：周敏 (under 序号) and 复核：李娜 (under
                            购方名称)
  register_spans.xlsx       4 invoices of 12,000.00 and two sum rows over the
                            quarter, 1-3月合计 (under 购方名称) and
                            2024年1-3月合计 (under 开票日期), each of 12,000.00

  浙江瑞丰新材料股份有限公司, no company name in any heading:
  supplier_purchase.xlsx    its purchases as the supplier 宁波港油品供应有限公司
                            exports them (sheet 进项发票): 3 invoices,
                            金额 1,503.00, one row without the buyer's tax id
  ruifeng_sales_register.xlsx   its own sales register (sheet 销项发票)
                            without the seller's columns: 4 invoices to
                            other buyers, 金额 4,006.00
  ruifeng_sales_sheet1.xlsx the same register on a sheet named Sheet1
  ruifeng_sales_titled.xlsx the same on Sheet1 below the title line
                            销方名称：浙江瑞丰新材料股份有限公司 纳税人识别号：…
  ruifeng_purchase_sheet1.xlsx  its purchases with both parties' tax ids on
                            every row, on Sheet1: 2 invoices, 金额 2,300.00
  ruifeng_purchase_named.xlsx   its purchases from two sellers on Sheet1, the
                            company the buyer of every row, one row naming
                            it without its tax id: 3 invoices
  ruifeng_purchase_partly.xlsx  the same on Sheet1, one of its rows bought by
                            another company (浙江瑞丰新材料（嘉兴）有限公司)
  ruifeng_sales_named.xlsx  its sales on Sheet1 with both parties' columns,
                            the company the seller of every row: 3 invoices
  ruifeng_sales_partly.xlsx the same, one of its rows sold by another company
  ruifeng_sales_seller_only.xlsx  its sales register on Sheet1 of the
                            seller's columns alone (销方名称, no customer's): 2
                            invoices, the company its seller
  ruifeng_sales_seller_other_form.xlsx  the same naming the company written
                            another way (瑞丰新材料有限公司)
  ruifeng_sales_seller_longer_form.xlsx  the same naming it by a longer name
                            (浙江瑞丰新材料股份有限公司销售部)
"""
import os

import xlsxwriter

COMPANY = "杭州青禾科技有限公司"
COMPANY_ID = "91330106MA2H8QX01K"
CUSTOMERS = [("杭州云帆贸易有限公司", "91330100MA27W1C0XA"), ("宁波港湾物流有限公司", "91330201MA2AF3L52B"),
             ("上海启明软件有限公司", "91310115MA1K4Q2X3C")]
RUIFENG = ("浙江瑞丰新材料股份有限公司", "91330481MA2B7QXH5C")
SUPPLIER = ("宁波港油品供应有限公司", "91330206MA2CK7YP3N")
RUIFENG_CUSTOMERS = [("嘉兴市秀洲包装材料有限公司", "91330411MA29KU5T0Q"), ("湖州长兴塑业有限公司", "91330522MA2B3E8L6W"),
                     ("绍兴柯桥化纤贸易有限公司", "91330621MA2BT6J98R")]
REGISTER_HEADER = ["序号", "发票代码", "发票号码", "开票日期", "购方名称", "购方识别号", "商品名称", "金额", "税率", "税额",
                   "价税合计", "发票状态"]


def cents(value):
    return round(value * 100) / 100


def register_row(index, number, day, buyer, product, amount):
    tax = cents(amount * 0.13)
    return [index, "3300242130", number, day, buyer[0], buyer[1], product, amount, "13%", tax, cents(amount + tax),
            "正常"]


def write_rows(path, sheet_name, rows, above=()):
    """rows under REGISTER_HEADER; above, the lines written over the header."""
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet(sheet_name)
    for row, cells in enumerate(list(above) + [REGISTER_HEADER] + rows):
        for column, value in enumerate(cells):
            if isinstance(value, (int, float)) and not isinstance(value, bool):
                sheet.write_number(row, column, value)
            elif value not in (None, ""):
                sheet.write_string(row, column, value)
    book.close()


def write_signature_register(folder):
    rows = [register_row(i + 1, "%08d" % (51000 + i), "2025-0%d-%02d" % (1 + i // 4, 3 + 2 * i), CUSTOMERS[i % 3],
                         "*软件维护服务*维护费", 1000.0 + 150 * i) for i in range(9)]
    amount = sum(row[7] for row in rows)
    tax = sum(row[9] for row in rows)
    total = [None] * len(REGISTER_HEADER)
    total[4], total[7], total[9], total[10] = "合计", cents(amount), cents(tax), cents(amount + tax)
    signature = [None] * len(REGISTER_HEADER)
    signature[0], signature[4] = "制表：周敏", "复核：李娜"
    write_rows(os.path.join(folder, "register_signature.xlsx"), "销项台账", rows + [total, [], signature])


def write_span_register(folder):
    rows = [register_row(i + 1, "%08d" % (52000 + i), "2024-0%d-15" % (1 + i % 3), CUSTOMERS[i % 3],
                         "*软件维护服务*维护费", 3000.0) for i in range(4)]
    first = [None] * len(REGISTER_HEADER)
    first[4], first[7], first[9], first[10] = "1-3月合计", 12000.0, 1560.0, 13560.0
    second = [None] * len(REGISTER_HEADER)
    second[3], second[7], second[9], second[10] = "2024年1-3月合计", 12000.0, 1560.0, 13560.0
    write_rows(os.path.join(folder, "register_spans.xlsx"), "销项台账", rows + [first, second])


PURCHASE_HEADER = ["发票代码", "发票号码", "开票日期", "销方名称", "销方识别号", "购方名称", "购方识别号", "货物或应税劳务名称",
                   "金额", "税率", "税额", "价税合计"]


def write_purchase(path, sheet_name, rows):
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet(sheet_name)
    sheet.write_row(0, 0, PURCHASE_HEADER)
    for row, cells in enumerate(rows, start=1):
        for column, value in enumerate(cells):
            if isinstance(value, float):
                sheet.write_number(row, column, value)
            elif value:
                sheet.write_string(row, column, value)
    book.close()


def purchase_row(number, day, seller, buyer_id, product, amount):
    tax = cents(amount * 0.13)
    return ["3302241130", number, day, seller[0], seller[1], RUIFENG[0], buyer_id, product, amount, "13%", tax,
            cents(amount + tax)]


def write_ruifeng(folder):
    # The supplier's export of what it sold to the company: one row lacks
    # the buyer's tax id.
    write_purchase(os.path.join(folder, "supplier_purchase.xlsx"), "进项发票", [
        purchase_row("00067101", "2024-03-05", SUPPLIER, RUIFENG[1], "*燃料油*船用燃料油", 812.00),
        purchase_row("00067102", "2024-03-14", SUPPLIER, "", "*润滑油*液压油", 391.00),
        purchase_row("00067103", "2024-03-26", SUPPLIER, RUIFENG[1], "*润滑油*齿轮油", 300.00)])
    rows = [["1", "3302242130", "%08d" % (81000 + i), day, buyer[0], buyer[1], "*塑料制品*改性塑料粒子", amount, "13%",
             cents(amount * 0.13), cents(amount * 1.13), "正常"]
            for i, (day, buyer, amount) in enumerate((("2024-03-02", RUIFENG_CUSTOMERS[0], 1200.00),
                                                       ("2024-03-09", RUIFENG_CUSTOMERS[1], 980.00),
                                                       ("2024-03-18", RUIFENG_CUSTOMERS[2], 1326.00),
                                                       ("2024-03-29", RUIFENG_CUSTOMERS[0], 500.00)))]
    for index, row in enumerate(rows, start=1):
        row[0] = index
    title = [["销项发票登记表"]]
    write_rows(os.path.join(folder, "ruifeng_sales_register.xlsx"), "销项发票", rows, title)
    write_rows(os.path.join(folder, "ruifeng_sales_sheet1.xlsx"), "Sheet1", rows, title)
    write_rows(os.path.join(folder, "ruifeng_sales_titled.xlsx"), "Sheet1", rows,
               title + [["销方名称：" + RUIFENG[0] + "    纳税人识别号：" + RUIFENG[1]]])
    others = [("杭州海川化工有限公司", "91330109MA28P3QX7D"), ("宁波北仑港务物资有限公司", "91330206MA2AH6KL2E")]
    write_purchase(os.path.join(folder, "ruifeng_purchase_sheet1.xlsx"), "Sheet1", [
        purchase_row("00072001", "2024-03-07", others[0], RUIFENG[1], "*化学原料*增塑剂", 1500.00),
        purchase_row("00072002", "2024-03-21", others[1], RUIFENG[1], "*包装材料*吨袋", 800.00)])


SELLER_ONLY_HEADER = ["序号", "发票代码", "发票号码", "开票日期", "销方名称", "商品名称", "金额", "税率", "税额", "价税合计",
                      "发票状态"]


def write_seller_only(folder):
    """The company's sales register on Sheet1 of the seller's columns alone
    (no customer's), naming the company as its exact name or written another
    way."""
    for name, seller in (("ruifeng_sales_seller_only.xlsx", RUIFENG[0]),
                         ("ruifeng_sales_seller_other_form.xlsx", "瑞丰新材料有限公司"),
                         ("ruifeng_sales_seller_longer_form.xlsx", RUIFENG[0] + "销售部")):
        book = xlsxwriter.Workbook(os.path.join(folder, name))
        sheet = book.add_worksheet("Sheet1")
        sheet.write_row(0, 0, SELLER_ONLY_HEADER)
        for i, (day, amount) in enumerate((("2024-03-04", 1000.00), ("2024-03-19", 2400.00))):
            tax = cents(amount * 0.13)
            sheet.write_row(i + 1, 0, [i + 1, "3302242130", "%08d" % (84001 + i), day, seller, "*塑料制品*改性塑料粒子",
                                       amount, "13%", tax, cents(amount + tax), "正常"])
        book.close()


def write_named_lists(folder):
    """Lists on Sheet1 with both parties' columns, the company (named by the
    supplier's list) on one side of every row, or of some rows only."""
    others = [("杭州海川化工有限公司", "91330109MA28P3QX7D"), ("宁波北仑港务物资有限公司", "91330206MA2AH6KL2E")]
    branch = ("浙江瑞丰新材料（嘉兴）有限公司", "91330402MA2CX1L84T")
    bought = [("00073001", "2024-03-04", others[0], "*化学原料*增塑剂", 1500.00),
              ("00073002", "2024-03-12", others[1], "*包装材料*吨袋", 800.00),
              ("00073003", "2024-03-25", others[0], "*化学原料*稳定剂", 640.00)]

    def purchases(buyers):
        rows = []
        for (number, day, seller, product, amount), buyer in zip(bought, buyers):
            row = purchase_row(number, day, seller, buyer[1], product, amount)
            row[5] = buyer[0]
            rows.append(row)
        return rows
    write_purchase(os.path.join(folder, "ruifeng_purchase_named.xlsx"), "Sheet1",
                   purchases([RUIFENG, (RUIFENG[0], ""), RUIFENG]))
    write_purchase(os.path.join(folder, "ruifeng_purchase_partly.xlsx"), "Sheet1",
                   purchases([RUIFENG, branch, RUIFENG]))

    def sales(sellers):
        rows = []
        for (number, day, buyer, product, amount), seller in zip(
                (("00083001", "2024-03-06", RUIFENG_CUSTOMERS[0], "*塑料制品*改性塑料粒子", 1100.00),
                 ("00083002", "2024-03-15", RUIFENG_CUSTOMERS[1], "*塑料制品*改性塑料粒子", 760.00),
                 ("00083003", "2024-03-27", RUIFENG_CUSTOMERS[2], "*塑料制品*色母粒", 420.00)), sellers):
            row = purchase_row(number, day, seller, buyer[1], product, amount)
            row[5] = buyer[0]
            rows.append(row)
        return rows
    write_purchase(os.path.join(folder, "ruifeng_sales_named.xlsx"), "Sheet1", sales([RUIFENG] * 3))
    write_purchase(os.path.join(folder, "ruifeng_sales_partly.xlsx"), "Sheet1", sales([RUIFENG, branch, RUIFENG]))


def write_register_lists(folder):
    write_signature_register(folder)
    write_span_register(folder)
    write_ruifeng(folder)
    write_seller_only(folder)
    write_named_lists(folder)
