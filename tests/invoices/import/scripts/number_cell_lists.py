"""Invoice lists whose 20-digit invoice numbers were typed into number cells,
as a spreadsheet program keeps them (15 significant digits; the rest are
lost), each beside its twin with the numbers as text. Written by XlsxWriter
for 杭州青禾科技有限公司 (the company of invoice_exports).

  numbers_purchase.xlsx        6 purchase invoices on 8 lines (two invoices of
  numbers_purchase_text.xlsx   two goods lines, each line naming its invoice);
                               two of them, of other suppliers and days, have
                               numbers that agree in their first 15 digits
  numbers_sales.xlsx           5 sales invoices on 6 lines: the second line
  numbers_sales_text.xlsx      exported twice
  numbers_sixteen_digits.xlsx  2 invoices of one day, buyer and total whose
  numbers_sixteen_digits_text.xlsx   16-digit numbers differ in the 16th
                               digit (number cells hold them whole)
  numbers_purchase_march_a.xlsx  the two invoices of numbers_purchase whose
  numbers_purchase_march_b.xlsx  numbers agree in 15 digits, one an export
  numbers_sales_jan_feb.xlsx   two overlapping exports of one sales list:
  numbers_sales_feb_mar.xlsx   January and February, February and March; 9
                               invoices (the two of February in both) on 12
                               lines, 金额 18,069.00 (February's 6,023.00)
  numbers_sales_jan_feb_text.xlsx  the first of them with its numbers as text
  numbers_split_first.xlsx     one day's sales of one invoice, its number in
  numbers_split_second_text.xlsx  a number cell (every digit a double
                               keeps), and another export of that day's next
                               invoice, its number as text: a sale split
                               under the invoicing limit, the same customer,
                               goods and amount (金额 9,000.00 each): 2
                               invoices together
  numbers_alike.xlsx           5 sales invoices of one line each, all of one
  numbers_alike_text.xlsx      day and customer: three of other goods whose
                               numbers agree in 15 digits, and two alike
                               service invoices (金额 1,000.00 each) of two
                               such numbers; 金额 6,350.00
"""
import datetime
import os
from decimal import Decimal

import xlsxwriter

COMPANY = "杭州青禾科技有限公司"
COMPANY_ID = "91330106MA2H8QX01K"
SUPPLIERS = [("浙江华通电子有限公司", "91330108MA2B1K7X1F"), ("上海申城办公用品有限公司", "91310104MA1FR3D80G"),
             ("杭州西溪物业管理有限公司", "91330106MA28Y9T41H"), ("江苏苏南运输有限公司", "91320583MA1NB5E92J")]
CUSTOMERS = [("杭州云帆贸易有限公司", "91330100MA27W1C0XA"), ("宁波港湾物流有限公司", "91330201MA2AF3L52B"),
             ("上海启明软件有限公司", "91310115MA1K4Q2X3C")]
HEADER = ["序号", "数电发票号码", "销方识别号", "销方名称", "购方识别号", "购买方名称", "开票日期", "货物或应税劳务名称",
          "金额", "税率", "税额", "价税合计", "发票状态"]
RATE = Decimal("0.13")


def typed(number):
    """The number a spreadsheet keeps of a 20-digit number typed into a
    number cell: its first 15 digits."""
    return float("%.14e" % int(number))


def line(number, seller, buyer, day, product, amount):
    amount = Decimal(amount)
    tax = (amount * RATE).quantize(Decimal("0.01"))
    return {"number": number, "seller": seller, "buyer": buyer, "date": day, "product": product,
            "amount": amount, "tax": tax, "total": amount + tax}


def write(path, lines, as_numbers, sheet_name, cell=typed):
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet(sheet_name)
    money = book.add_format({"num_format": "#,##0.00"})
    for column, text in enumerate(HEADER):
        sheet.write_string(0, column, text)
    for row, item in enumerate(lines, start=1):
        sheet.write_number(row, 0, row)
        if as_numbers:
            sheet.write_number(row, 1, cell(item["number"]))
        else:
            sheet.write_string(row, 1, item["number"])
        sheet.write_string(row, 2, item["seller"][1])
        sheet.write_string(row, 3, item["seller"][0])
        sheet.write_string(row, 4, item["buyer"][1])
        sheet.write_string(row, 5, item["buyer"][0])
        sheet.write_string(row, 6, item["date"].isoformat())
        sheet.write_string(row, 7, item["product"])
        sheet.write_number(row, 8, float(item["amount"]), money)
        sheet.write_string(row, 9, "13%")
        sheet.write_number(row, 10, float(item["tax"]), money)
        sheet.write_number(row, 11, float(item["total"]), money)
        sheet.write_string(row, 12, "正常")
    book.close()


def purchase_lines():
    company = (COMPANY, COMPANY_ID)
    day = datetime.date
    return [
        line("24332000000012145678", SUPPLIERS[0], company, day(2025, 1, 6), "*电子元件*电容", "1200.00"),
        line("24332000000012145678", SUPPLIERS[0], company, day(2025, 1, 6), "*电子元件*电阻", "300.00"),
        line("24332000000012245678", SUPPLIERS[1], company, day(2025, 1, 15), "*办公用品*打印纸", "860.00"),
        line("24332000000012345678", SUPPLIERS[2], company, day(2025, 2, 3), "*物业管理服务*物业费", "2400.00"),
        line("24332000000012345678", SUPPLIERS[2], company, day(2025, 2, 3), "*物业管理服务*停车费", "600.00"),
        line("24332000000012445678", SUPPLIERS[3], company, day(2025, 2, 20), "*运输服务*运费", "1050.00"),
        # Two invoices whose numbers differ in their last five digits only.
        line("24332000000012511111", SUPPLIERS[0], company, day(2025, 3, 4), "*电子元件*电感", "730.00"),
        line("24332000000012522222", SUPPLIERS[1], company, day(2025, 3, 18), "*办公用品*墨盒", "415.00"),
    ]


def sales_lines():
    company = (COMPANY, COMPANY_ID)
    day = datetime.date
    lines = [
        line("24332000000087100001", company, CUSTOMERS[0], day(2025, 1, 9), "*软件维护服务*维护费", "5200.00"),
        line("24332000000087200002", company, CUSTOMERS[1], day(2025, 1, 21), "*软件维护服务*维护费", "3100.00"),
        line("24332000000087300003", company, CUSTOMERS[2], day(2025, 2, 12), "*软件开发服务*开发费", "8800.00"),
        line("24332000000087400004", company, CUSTOMERS[0], day(2025, 3, 2), "*软件维护服务*维护费", "2650.00"),
        line("24332000000087500005", company, CUSTOMERS[1], day(2025, 3, 27), "*信息技术服务*咨询费", "1900.00"),
    ]
    return lines[:2] + [dict(lines[1])] + lines[2:]   # the second line exported twice


def quarter_lines():
    """Nine invoices of a quarter on twelve lines, 金额 18,069.00."""
    company = (COMPANY, COMPANY_ID)
    day = datetime.date
    january = [
        line("24332000000090100001", company, CUSTOMERS[0], day(2025, 1, 7), "*软件维护服务*维护费", "1500.00"),
        line("24332000000090200002", company, CUSTOMERS[1], day(2025, 1, 16), "*软件开发服务*开发费", "1200.00"),
        line("24332000000090200002", company, CUSTOMERS[1], day(2025, 1, 16), "*软件开发服务*测试费", "900.00"),
        line("24332000000090300003", company, CUSTOMERS[2], day(2025, 1, 28), "*信息技术服务*咨询费", "1046.00"),
    ]
    february = [
        line("24332000000090400004", company, CUSTOMERS[0], day(2025, 2, 10), "*软件维护服务*维护费", "2500.00"),
        line("24332000000090500005", company, CUSTOMERS[2], day(2025, 2, 24), "*软件开发服务*开发费", "3000.00"),
        line("24332000000090500005", company, CUSTOMERS[2], day(2025, 2, 24), "*软件开发服务*部署费", "523.00"),
    ]
    march = [
        line("24332000000090600006", company, CUSTOMERS[1], day(2025, 3, 5), "*软件维护服务*维护费", "1800.00"),
        line("24332000000090700007", company, CUSTOMERS[0], day(2025, 3, 12), "*信息技术服务*咨询费", "2000.00"),
        line("24332000000090800008", company, CUSTOMERS[2], day(2025, 3, 19), "*软件开发服务*开发费", "1000.00"),
        line("24332000000090800008", company, CUSTOMERS[2], day(2025, 3, 19), "*软件开发服务*培训费", "600.00"),
        line("24332000000090900009", company, CUSTOMERS[1], day(2025, 3, 31), "*软件维护服务*维护费", "2000.00"),
    ]
    return january, february, march


def alike_lines():
    """Five one-line invoices of one day to one customer, 金额 6,350.00."""
    company = (COMPANY, COMPANY_ID)
    day = datetime.date(2025, 3, 4)
    return [
        line("24332000000087600001", company, CUSTOMERS[0], day, "*软件维护服务*维护费", "1200.00"),
        line("24332000000087600002", company, CUSTOMERS[0], day, "*软件开发服务*开发费", "2600.00"),
        line("24332000000087600003", company, CUSTOMERS[0], day, "*信息技术服务*咨询费", "550.00"),
        line("24332000000087700001", company, CUSTOMERS[0], day, "*信息技术服务*服务费", "1000.00"),
        line("24332000000087700002", company, CUSTOMERS[0], day, "*信息技术服务*服务费", "1000.00"),
    ]


def split_lines():
    """Two invoices of one sale split under the invoicing limit."""
    company = (COMPANY, COMPANY_ID)
    return [line(number, company, CUSTOMERS[1], datetime.date(2025, 3, 28), "*软件开发服务*开发费", "9000.00")
            for number in ("24332000000095100001", "24332000000095100002")]


def write_number_cell_lists(folder):
    for name, lines, sheet_name in (("numbers_purchase", purchase_lines(), "进项发票"),
                                    ("numbers_sales", sales_lines(), "销项发票")):
        write(os.path.join(folder, name + ".xlsx"), lines, True, sheet_name)
        write(os.path.join(folder, name + "_text.xlsx"), lines, False, sheet_name)
    march = purchase_lines()[-2:]
    write(os.path.join(folder, "numbers_purchase_march_a.xlsx"), march[:1], True, "进项发票")
    write(os.path.join(folder, "numbers_purchase_march_b.xlsx"), march[1:], True, "进项发票")
    company = (COMPANY, COMPANY_ID)
    twins = [line(number, company, CUSTOMERS[0], datetime.date(2025, 2, 14), "*软件维护服务*维护费", "1000.00")
             for number in ("2433200000001801", "2433200000001802")]
    write(os.path.join(folder, "numbers_sixteen_digits.xlsx"), twins, True, "销项发票", cell=float)
    write(os.path.join(folder, "numbers_sixteen_digits_text.xlsx"), twins, False, "销项发票")
    january, february, march = quarter_lines()
    write(os.path.join(folder, "numbers_sales_jan_feb.xlsx"), january + february, True, "销项发票")
    write(os.path.join(folder, "numbers_sales_feb_mar.xlsx"), february + march, True, "销项发票")
    write(os.path.join(folder, "numbers_sales_jan_feb_text.xlsx"), january + february, False, "销项发票")
    first, second = split_lines()
    write(os.path.join(folder, "numbers_split_first.xlsx"), [first], True, "销项发票", cell=float)
    write(os.path.join(folder, "numbers_split_second_text.xlsx"), [second], False, "销项发票")
    for name, as_numbers in (("numbers_alike.xlsx", True), ("numbers_alike_text.xlsx", False)):
        write(os.path.join(folder, name), alike_lines(), as_numbers, "销项发票")
