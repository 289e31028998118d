"""Sales lists of 杭州青禾科技有限公司 as bookkeepers keep them over months,
written by XlsxWriter.

  monthly_sales.xlsx        a book of a sheet a month (2024年4月, 2024年5月,
                            2024年6月), each under the same headings: 6
                            invoices on 7 lines (May's first of two goods
                            lines), 金额 24,600.00, 税额 1,896.00
  monthly_sales_copy.xlsx   April's sheet (销项发票) and its copy (销项发票
                            （2）): 2 invoices, 金额 3,000.00
  stacked_sales.xlsx        the three months stacked in one sheet, each under
                            its title row and its heading row, May's heading
                            as April's, June's with its amounts headed
                            金额（元）, 税额（元） and 价税合计（元） and
                            项目名称 and 开票日期 in each other's place: the
                            same 6 invoices
  red_letter_sales.xlsx     3 invoices, one of them red-letter with its
                            amounts printed 126,200.00- (a minus after the
                            figure) and its 备注 naming the blue invoice, one
                            goods line's 金额 printed △1,000.00 (a discount):
                            3 invoices on 4 lines, 金额 4,000.00, 税额 520.00
"""
import os

import xlsxwriter

COMPANY = ("杭州青禾科技有限公司", "91330106MA2H8QX01K")
BUYERS = [("杭州云帆贸易有限公司", "91330100MA27W1C0XA"), ("宁波港湾物流有限公司", "91330201MA2AF3L52B"),
          ("上海启明软件有限公司", "91310115MA1K4Q2X3C")]
HEADER = ["序号", "数电发票号码", "开票日期", "购买方名称", "购买方纳税人识别号", "销售方名称", "销售方纳税人识别号", "项目名称",
          "金额", "税率", "税额", "价税合计", "备注"]
# June's heading: units behind the amounts, the goods and the day changed over.
OTHER_HEADER = ["序号", "数电发票号码", "项目名称", "购买方名称", "购买方纳税人识别号", "销售方名称", "销售方纳税人识别号",
                "开票日期", "金额（元）", "税率", "税额（元）", "价税合计（元）", "备注"]
# (month, [(number, day, buyer, [(goods, 金额, 税额)])])
MONTHS = [
    ("2024年4月", [("24332000000080000001", "2024-04-08", 0, [("*软件维护服务*维护费", 1000.00, 60.00)]),
                  ("24332000000080000002", "2024-04-22", 1, [("*电子元件*电容", 2000.00, 260.00)])]),
    ("2024年5月", [("24332000000080000003", "2024-05-06", 2, [("*软件开发服务*开发费", 5000.00, 300.00),
                                                          ("*软件开发服务*测试费", 1600.00, 96.00)]),
                  ("24332000000080000004", "2024-05-27", 0, [("*信息技术服务*咨询费", 3000.00, 180.00)])]),
    ("2024年6月", [("24332000000080000005", "2024-06-11", 1, [("*电子元件*电阻", 4000.00, 520.00)]),
                  ("24332000000080000006", "2024-06-28", 2, [("*软件维护服务*维护费", 8000.00, 480.00)])]),
]


def rows_of(invoices, header=HEADER):
    rows = []
    for number, day, buyer, lines in invoices:
        for goods, amount, tax in lines:
            cells = {"数电发票号码": number, "开票日期": day, "购买方名称": BUYERS[buyer][0],
                     "购买方纳税人识别号": BUYERS[buyer][1], "销售方名称": COMPANY[0], "销售方纳税人识别号": COMPANY[1],
                     "项目名称": goods, "金额": amount, "税率": "6%" if tax / amount < 0.1 else "13%", "税额": tax,
                     "价税合计": amount + tax, "备注": ""}
            rows.append([len(rows) + 1] + [cells[title.replace("（元）", "")] for title in header[1:]])
    return rows


def write_cells(sheet, r, row, money):
    for c, value in enumerate(row):
        if isinstance(value, float):
            sheet.write_number(r, c, value, money)
        elif isinstance(value, int):
            sheet.write_number(r, c, value)
        elif value:
            sheet.write_string(r, c, value)


def write_book(path, sheets):
    """sheets: [(name, [row or None for a blank])]"""
    book = xlsxwriter.Workbook(path)
    money = book.add_format({"num_format": "#,##0.00"})
    for name, rows in sheets:
        sheet = book.add_worksheet(name)
        for r, row in enumerate(rows):
            if row:
                write_cells(sheet, r, row, money)
    book.close()


# Three invoices, the second red-letter: its amounts printed with a minus
# after them; one goods line of the third a discount printed △.
RED_LETTER = [
    ["1", "24332000000081000001", "2024-07-03", BUYERS[0][0], BUYERS[0][1], COMPANY[0], COMPANY[1], "*通用设备*数控转台",
     "126,200.00", "13%", "16,406.00", "142,606.00", ""],
    ["2", "24332000000081000002", "2024-07-19", BUYERS[0][0], BUYERS[0][1], COMPANY[0], COMPANY[1], "*通用设备*数控转台",
     "126,200.00-", "13%", "16,406.00-", "142,606.00-", "红字发票，对应蓝字发票24332000000081000001"],
    ["3", "24332000000081000003", "2024-07-25", BUYERS[1][0], BUYERS[1][1], COMPANY[0], COMPANY[1], "*电子元件*电容",
     "5,000.00", "13%", "650.00", "5,650.00", ""],
    ["4", "24332000000081000003", "2024-07-25", BUYERS[1][0], BUYERS[1][1], COMPANY[0], COMPANY[1], "*电子元件*电容",
     "△1,000.00", "13%", "△130.00", "△1,130.00", "折扣行"],
]


def write_book_lists(folder):
    write_book(os.path.join(folder, "monthly_sales.xlsx"),
               [(month, [HEADER] + rows_of(invoices)) for month, invoices in MONTHS])
    april = [HEADER] + rows_of(MONTHS[0][1])
    write_book(os.path.join(folder, "monthly_sales_copy.xlsx"), [("销项发票", april), ("销项发票（2）", april)])
    stacked = []
    for i, (month, invoices) in enumerate(MONTHS):
        header = OTHER_HEADER if i == 2 else HEADER
        stacked += [["%s销项发票" % month], header] + rows_of(invoices, header) + [None]
    write_book(os.path.join(folder, "stacked_sales.xlsx"), [("销项发票", stacked)])
    write_book(os.path.join(folder, "red_letter_sales.xlsx"), [("销项发票", [HEADER] + RED_LETTER)])
