"""Writes invoice lists with one odd cell each into the given folder: the
rest of each list is ordinary, so a reader that reads it shows every other
line as it is.

  odd-date.xlsx, odd-date.xls   the second invoice issued on 9999-12-31 at
                                23:59:59.6, typed as a date-time: the last
                                second of the dates rounds past them
  odd-numbers.xlsx              package number texts no spreadsheet program
                                writes: an amount "NaN", one of 400 digits,
                                one "1E+400", and an issue date serial past
                                the dates (2958466) under a date format
"""

import datetime
import os
import sys
import zipfile

import openpyxl
import xlwt

HEADER = ["发票代码", "发票号码", "销方识别号", "销方名称", "购方识别号", "购买方名称", "开票日期", "金额", "税额", "价税合计"]
LAST_SECOND = datetime.datetime(9999, 12, 31, 23, 59, 59, 600000)


def lines():
    return [["3300241130", "%08d" % (8800 + index), "91330108MA2SELLER1", "供应商", "91110108MA01ABCD%02d" % index,
             "购方%d" % index, datetime.datetime(2024, 3, 1 + index, 9, 30), 100.0 + index, 13.0, 113.0 + index]
            for index in range(4)]


def odd_date(folder):
    rows = lines()
    rows[1][HEADER.index("开票日期")] = LAST_SECOND
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "发票"
    sheet.append(HEADER)
    for row in rows:
        sheet.append(row)
        sheet.cell(sheet.max_row, HEADER.index("开票日期") + 1).number_format = "yyyy-mm-dd hh:mm:ss"
    book.save(os.path.join(folder, "odd-date.xlsx"))

    old = xlwt.Workbook(encoding="utf-8")
    page = old.add_sheet("发票")
    typed = xlwt.easyxf(num_format_str="yyyy-mm-dd hh:mm:ss")
    for column, text in enumerate(HEADER):
        page.write(0, column, text)
    for number, row in enumerate(rows, 1):
        for column, value in enumerate(row):
            if isinstance(value, datetime.datetime):
                # As a serial: xlwt drops the microseconds of a date-time.
                serial = (value - datetime.datetime(1899, 12, 30)) / datetime.timedelta(days=1)
                page.write(number, column, serial, typed)
            else:
                page.write(number, column, value)
    old.save(os.path.join(folder, "odd-date.xls"))


def odd_numbers(folder):
    """Placeholders written by openpyxl, then replaced in the package."""
    placeholders = {1: ("金额", "NaN"), 2: ("价税合计", "1" + "0" * 400), 3: ("金额", "1E+400")}
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "发票"
    sheet.append(HEADER)
    rows = lines()
    for index, (name, _) in placeholders.items():
        rows[index][HEADER.index(name)] = 9000000 + index
    rows[0][HEADER.index("开票日期")] = 9000000   # the issue date serial past the dates
    for row in rows:
        sheet.append(row)
        sheet.cell(sheet.max_row, HEADER.index("开票日期") + 1).number_format = "yyyy-mm-dd hh:mm:ss"
    path = os.path.join(folder, "odd-numbers.xlsx")
    book.save(path)
    texts = {b"<v>9000000</v>": b"<v>2958466</v>"}
    texts.update({b"<v>%d</v>" % (9000000 + index): b"<v>%s</v>" % raw.encode() for index, (_, raw)
                  in placeholders.items()})
    with zipfile.ZipFile(path) as source:
        parts = [(item, source.read(item.filename)) for item in source.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as target:
        for item, data in parts:
            if item.filename == "xl/worksheets/sheet1.xml":
                for placeholder, text in texts.items():
                    if placeholder not in data:
                        sys.exit("placeholder %r not written" % placeholder)
                    data = data.replace(placeholder, text)
            target.writestr(item, data)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    odd_date(folder)
    odd_numbers(folder)


if __name__ == "__main__":
    main()
