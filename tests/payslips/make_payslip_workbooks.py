#!/usr/bin/env python3
"""Writes the payroll workbooks of the payslip worker tests into a folder.

Usage: make_payslip_workbooks.py FOLDER
       make_payslip_workbooks.py --large FOLDER   (1000 employees x 40 columns, plain package)
Workbooks come from openpyxl, one plain package is written by hand (the
shape the spreadsheet worker's fast path takes), and the xls is LibreOffice
Calc's conversion of an openpyxl workbook. entries.xlsx is a central
directory of 400,000 headers without member data (under the 20 MB file
limit), its count in ZIP64 end records.
"""
import datetime
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile

import openpyxl


def payroll(path, edit=None):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "工资"
    sheet.append(["姓名", "邮箱", "工号", "实发", "比例", "发薪日"])
    sheet.append(["张三", "zhang@example.com", 7, 1234.5, 0.256, datetime.datetime(2026, 11, 30)])
    sheet.append(["隐藏", "hidden@example.com", 8, 1, 0.1, datetime.datetime(2026, 11, 30)])
    sheet.append(["李四", "li@example.com", -7, 7, 0.5, datetime.datetime(2026, 11, 30, 8, 30)])
    for row in (2, 3, 4):
        sheet.cell(row, 3).number_format = "000"
        sheet.cell(row, 4).number_format = "#,##0.00"
        sheet.cell(row, 5).number_format = "0.0%"
    sheet.row_dimensions[3].hidden = True
    if edit:
        edit(book, sheet)
    book.save(path)


def column_letters(index):
    letters = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        letters = chr(65 + rest) + letters
    return letters


def plain_package(path, rows=None):
    rows = rows or [["姓名", "邮箱", "实发"], ["张三", "zhang@example.com", 7321.5], ["李四", "li@example.com", 100]]
    strings = []
    cells = []
    for r, row in enumerate(rows, start=1):
        parts = []
        for c, value in enumerate(row):
            ref = column_letters(c) + str(r)
            if isinstance(value, str):
                strings.append(value)
                parts.append('<c r="%s" t="s"><v>%d</v></c>' % (ref, len(strings) - 1))
            else:
                parts.append('<c r="%s"><v>%s</v></c>' % (ref, value))
        cells.append('<row r="%d">%s</row>' % (r, "".join(parts)))
    main = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
    rel = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
    files = {
        "[Content_Types].xml":
            '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>'
            '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.'
            'spreadsheetml.sheet.main+xml"/>'
            '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-'
            'officedocument.spreadsheetml.worksheet+xml"/>'
            '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.'
            'spreadsheetml.styles+xml"/>'
            '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-'
            'officedocument.spreadsheetml.sharedStrings+xml"/></Types>',
        "_rels/.rels":
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="%s/officeDocument" Target="xl/workbook.xml"/></Relationships>' % rel,
        "xl/_rels/workbook.xml.rels":
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="%s/worksheet" Target="worksheets/sheet1.xml"/>'
            '<Relationship Id="rId2" Type="%s/styles" Target="styles.xml"/>'
            '<Relationship Id="rId3" Type="%s/sharedStrings" Target="sharedStrings.xml"/></Relationships>'
            % (rel, rel, rel),
        "xl/workbook.xml":
            '<workbook xmlns="%s" xmlns:r="%s"><sheets><sheet name="工资" sheetId="1" r:id="rId1"/></sheets>'
            '</workbook>' % (main, rel),
        "xl/styles.xml":
            '<styleSheet xmlns="%s"><fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>'
            '<fills count="1"><fill><patternFill patternType="none"/></fill></fills>'
            '<borders count="1"><border/></borders><cellStyleXfs count="1"><xf numFmtId="0" fontId="0" '
            'fillId="0" borderId="0"/></cellStyleXfs><cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" '
            'borderId="0" xfId="0"/></cellXfs></styleSheet>' % main,
        "xl/sharedStrings.xml":
            '<sst xmlns="%s" count="%d" uniqueCount="%d">%s</sst>'
            % (main, len(strings), len(strings), "".join("<si><t>%s</t></si>" % s for s in strings)),
        "xl/worksheets/sheet1.xml":
            '<worksheet xmlns="%s"><dimension ref="A1:%s%d"/><sheetData>%s</sheetData></worksheet>'
            % (main, column_letters(len(rows[0]) - 1), len(rows), "".join(cells)),
    }
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for name, text in files.items():
            package.writestr(name, text.encode("utf-8"))


def large(folder):
    os.makedirs(folder, exist_ok=True)
    header = ["姓名", "邮箱"] + ["项目%d" % i for i in range(38)]
    rows = [header]
    for n in range(1000):
        rows.append(["员工%d" % n, "e%d@example.com" % n] + [round(1000 + n * 1.25 + i, 2) for i in range(38)])
    plain_package(os.path.join(folder, "large.xlsx"), rows)


def many_entries(path, count=400000):
    # zipfile reads the whole central directory when it opens a package.
    directory = b"".join(struct.pack("<4s6H3L5H2L", b"PK\x01\x02", 20, 20, 0, 0, 0, 0, 0, 0, 0, 1,
                                     0, 0, 0, 0, 0, 0) + b"a" for _ in range(count))
    with open(path, "wb") as f:
        f.write(directory)
        f.write(struct.pack("<4sQ2H2L4Q", b"PK\x06\x06", 44, 45, 45, 0, 0, count, count, len(directory), 0))
        f.write(struct.pack("<4sLQL", b"PK\x06\x07", 0, len(directory), 1))
        f.write(struct.pack("<4s4H2LH", b"PK\x05\x06", 0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0))


def main():
    if sys.argv[1] == "--large":
        large(sys.argv[2])
        return
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    join = lambda name: os.path.join(folder, name)  # noqa: E731
    payroll(join("payroll.xlsx"))
    payroll(join("sections.xlsx"), lambda book, sheet: setattr(sheet.cell(2, 4), "number_format", "0.00;[Red]-0.00"))
    payroll(join("merged.xlsx"), lambda book, sheet: sheet.merge_cells("A2:B2"))
    payroll(join("uncached.xlsx"), lambda book, sheet: sheet.cell(2, 4, "=1+1"))
    payroll(join("empty_header.xlsx"), lambda book, sheet: setattr(sheet["B1"], "value", None))

    def hidden_first(book, sheet):
        cover = book.create_sheet("说明", 0)
        cover.append(["不读"])
        cover.sheet_state = "hidden"
    payroll(join("hidden_sheet.xlsx"), hidden_first)

    def nine_rows(book, sheet):
        for i in range(9):
            sheet.append(["员工%d" % i, "e%d@example.com" % i, i, 1, 0.1, datetime.datetime(2026, 11, 30)])
    payroll(join("nine.xlsx"), nine_rows)
    payroll(join("two_name_columns.xlsx"), lambda book, sheet: setattr(sheet["C1"], "value", "姓名"))
    plain_package(join("plain.xlsx"))

    # Numbers that Python writes with an exponent; the cells show them
    # written out.
    def tiny(book, sheet):
        sheet.cell(2, 4).value = 1e-7
        sheet.cell(2, 4).number_format = "General"
    payroll(join("tiny.xlsx"), tiny)

    # Amounts as the sheet shows them: float noise in General, a half cent
    # under 0.00, Excel's padded 数值 format.
    def amount(value, number_format):
        def edit(book, sheet):
            sheet.cell(2, 4).value = value
            sheet.cell(2, 4).number_format = number_format
        return edit
    payroll(join("noise.xlsx"), amount(0.1 + 0.2, "General"))
    payroll(join("half_up.xlsx"), amount(1.005, "0.00"))
    payroll(join("padded.xlsx"), amount(1234.5, "#,##0.00_ "))
    plain_package(join("plain_tiny.xlsx"), [["姓名", "邮箱", "实发"], ["张三", "zhang@example.com", 1.5e-05],
                                            ["李四", "li@example.com", 100]])
    many_entries(join("entries.xlsx"))
    with open(join("notes.txt"), "w") as f:
        f.write("not a workbook\n")

    # The xls: LibreOffice Calc saves a copy without the hidden row trick's
    # openpyxl quirks; formats and the hidden row survive the conversion.
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "payroll.xlsx")
        shutil.copy(join("payroll.xlsx"), source)
        subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                        "--convert-to", "xls", "--outdir", work, source], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=180)
        shutil.copy(os.path.join(work, "payroll.xls"), join("payroll.xls"))


if __name__ == "__main__":
    main()
