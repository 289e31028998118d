#!/usr/bin/env python3
"""Writes the payroll workbooks of the payslip worker tests into a folder.

Usage: make_payslip_workbooks.py FOLDER
       make_payslip_workbooks.py --large FOLDER   (1000 employees x 40 columns, plain package)
Workbooks come from openpyxl, one plain package is written by hand (the
shape the spreadsheet worker's fast path takes), and the xls is LibreOffice
Calc's conversion of an openpyxl workbook. entries.xlsx is a central
directory of 400,000 headers without member data (under the 20 MB file
limit), its count in ZIP64 end records.

The accountants' sheets hold 8 employees laid out as payroll is exported:
accounting.xlsx (xlsxwriter, as Excel writes it) has a merged title row and
a unit line above a two-row header (应发工资 and 扣款 groups over their
items), formulas with their saved values, amounts with float noise in
General cells (张三's 应发合计 is 7845.509999999999), an empty 备注 column,
bordered empty columns past the table, a blank row, a 合计 row and a 制表/审核
footer; accounting.xls is LibreOffice Calc's conversion of it, and
accounting_departments.xlsx merges each department's 部门 cell over its two
employees (accounting_departments.xls is its conversion), and
accounting_groups.xlsx merges only the group titles (序号,
姓名, … stand in the upper header row above a blank cell).
accounting_flat.xlsx (openpyxl) and accounting_plain.xlsx (by hand, the fast
path's shape) hold the same employees under a one-row header, values only,
with the blank row, the 合计 row and the footer; the flat one's 实发工资 has
Excel's padded 数值 format "#,##0.00_ ".

accounting_lower_titles.xlsx (xlsxwriter) writes the group titles in a row
of their own above every other title, each group ending in 合计, and the
amounts as text; accounting_lower_titles.xls is its Calc conversion.

accounting_formats.xlsx (xlsxwriter) is a sheet without 序号 as Chinese
Excel formats it: titles spaced out to line up ("姓  名", "邮　箱" with a
full-width space), amounts in 会计专用 (zeros show "-"), 数值 with a red
negative section, a zero section left empty for 个人所得税 and a bracketed
red negative for 上月差额, formulas with their saved values, a 合计 row
whose label "合  计" stands in the 姓名 column merged over 邮箱 and 部门, and
a footer whose "制表人：" stands there too, merged over 邮箱, before the
name; accounting_formats.xls is
LibreOffice Calc's conversion of it (Calc keeps the formats but the one
with [红色], which it saves as General); accounting_formats_unmerged.xlsx
writes "合  计" and "制表人：" in their 姓名 cells alone.

accounting_formats_<stem>.xlsx is accounting_formats.xlsx with the name
column headed as in NAME_HEADERS (员工姓名, …), accounting_formats_yuangong.xls
its Calc conversion, accounting_renyuan.xlsx accounting.xlsx with 人员姓名.

xlsxwriter_uncached.xlsx and xlsxwriter_results.xlsx are payroll.xlsx as
XlsxWriter writes it with formulas, saved without their results (0 each)
and with them (one of them 0).

mail_*.xlsx are payroll.xlsx under the address titles of MAIL_HEADERS
(电子邮箱, E-mail, …); mail_two_columns.xlsx has 邮箱 and 电子邮箱 both.

plain_damaged.xlsx is plain.xlsx with its sheet's compressed bytes damaged,
wrong_checksum.xlsx payroll.xlsx with its sheet's checksum wrong;
xls_truncated.xls, xls_header_only.xls, empty.xls and empty.xlsx are the
broken files of damaged_files.
chinese_excel_dates.xlsx is a payroll as a Chinese-language Excel saves it,
its date formats named by id alone (27-36 and 50-58 have no code a reader
knows), month headings typed as dates under m"月个税";
chinese_excel_codes.xlsx writes the same codes as custom formats, and
chinese_excel_codes.xls is its Calc conversion. date1904_<stem>.xlsx is
dated.xlsx with date1904 written " false ", " true ", "1" and "0".
bilingual.xlsx (and its Calc conversion) heads its columns in Chinese and
English (姓名 Name, 邮箱 Email) and writes addresses as "王强 <addr>".

plain_default_format.xlsx is a plain package whose default cell style is
0.00 (numFmtId 2), the format of every cell without a style of its own;
plain_hidden.xlsx hides 张三's row and plain_merged.xlsx merges A2:B2.

The books of make_payroll_layouts.py (long numbers, three heading rows, a
sheet per department, two name columns, .xls dates) are written too.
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
import xlsxwriter

import make_payroll_layouts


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


def payroll_xlsxwriter(path, results):
    """payroll.xlsx as XlsxWriter writes it, 张三's 实发 a formula of his
    工号 and 李四's a formula too. results: the true results saved with them
    (张三's comes to 0), else none: XlsxWriter then saves 0 for each."""
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet("工资")
    code, money = book.add_format({"num_format": "000"}), book.add_format({"num_format": "#,##0.00"})
    share, day = book.add_format({"num_format": "0.0%"}), book.add_format({"num_format": "yyyy-mm-dd"})
    sheet.write_row(0, 0, ["姓名", "邮箱", "工号", "实发", "比例", "发薪日"])
    people = [("张三", "zhang@example.com", 7, "=C2*0" if results else "=C2*100+534.5", 0),
              ("隐藏", "hidden@example.com", 8, 1, None), ("李四", "li@example.com", -7, "=-C4", 7)]
    for r, (name, address, number, pay, result) in enumerate(people, 1):
        sheet.write_string(r, 0, name)
        sheet.write_string(r, 1, address)
        sheet.write_number(r, 2, number, code)
        if isinstance(pay, str) and results:
            sheet.write_formula(r, 3, pay, money, result)
        elif isinstance(pay, str):
            sheet.write_formula(r, 3, pay, money)
        else:
            sheet.write_number(r, 3, pay, money)
        sheet.write_number(r, 4, 0.256, share)
        sheet.write_datetime(r, 5, datetime.datetime(2026, 11, 30), day)
    sheet.set_row(2, None, None, {"hidden": True})
    book.close()


def column_letters(index):
    letters = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        letters = chr(65 + rest) + letters
    return letters


def plain_package(path, rows=None, default_format=0, hidden_rows=(), merges=(), columns=""):
    """default_format is the number format id of cellXfs[0], the style of
    every cell without one of its own (2 is 0.00); hidden_rows are hidden,
    merges ("A2:B2") merged; columns is the sheet's <col> elements."""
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
        hidden = ' hidden="1"' if r in hidden_rows else ""
        cells.append('<row r="%d"%s>%s</row>' % (r, hidden, "".join(parts)))
    merged = ('<mergeCells count="%d">%s</mergeCells>' % (len(merges), "".join('<mergeCell ref="%s"/>' % m
                                                                               for m in merges))
              if merges else "")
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
            'fillId="0" borderId="0"/></cellStyleXfs><cellXfs count="1"><xf numFmtId="%d" fontId="0" fillId="0" '
            'borderId="0" xfId="0"/></cellXfs></styleSheet>' % (main, default_format),
        "xl/sharedStrings.xml":
            '<sst xmlns="%s" count="%d" uniqueCount="%d">%s</sst>'
            % (main, len(strings), len(strings), "".join("<si><t>%s</t></si>" % s for s in strings)),
        "xl/worksheets/sheet1.xml":
            '<worksheet xmlns="%s"><dimension ref="A1:%s%d"/>%s<sheetData>%s</sheetData>%s</worksheet>'
            % (main, column_letters(len(rows[0]) - 1), len(rows), "<cols>%s</cols>" % columns if columns else "",
               "".join(cells), merged),
    }
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for name, text in files.items():
            package.writestr(name, text.encode("utf-8"))


def corrupt_member(source, path, member):
    """A copy of the package whose member's compressed bytes are damaged in
    the middle: zipfile fails on reading that member, not on opening."""
    shutil.copy(source, path)
    with zipfile.ZipFile(path) as package:
        info = package.getinfo(member)
    with open(path, "r+b") as f:
        f.seek(info.header_offset + 26)
        name_length, extra_length = struct.unpack("<2H", f.read(4))
        middle = info.header_offset + 30 + name_length + extra_length + info.compress_size // 2
        f.seek(middle)
        byte = f.read(1)
        f.seek(middle)
        f.write(bytes([byte[0] ^ 0xFF]))


def wrong_checksum(source, path, member):
    """A copy of the package whose member's checksum in the central directory
    no longer fits its data: zipfile fails when it has read the member."""
    shutil.copy(source, path)
    with open(path, "rb") as f:
        data = bytearray(f.read())
    at = data.find(b"PK\x01\x02")
    while at >= 0:
        name_length, = struct.unpack("<H", data[at + 28:at + 30])
        if data[at + 46:at + 46 + name_length] == member.encode():
            data[at + 16] ^= 0xFF
            break
        at = data.find(b"PK\x01\x02", at + 46)
    with open(path, "wb") as f:
        f.write(data)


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


# 序号, 姓名, 邮箱, 部门, then 基本工资, 岗位津贴, 绩效奖金 (应发) and 养老保险,
# 医疗保险, 失业保险, 住房公积金, 个人所得税 (扣款). 5000 + 800.4 + 2045.11
# adds up to 7845.509999999999 in binary floating point.
EMPLOYEES = [
    (1, "张三", "zhangsan@example.com", "财务部", 5000, 800.4, 2045.11, 400, 100, 25, 600, 125.58),
    (2, "李四", "lisi@example.com", "财务部", 6200, 600, 1500.3, 496, 124, 31, 744, 186.09),
    (3, "王五", "wangwu@example.com", "销售部", 4800, 500, 3210.7, 384, 96, 24, 576, 197.3),
    (4, "赵六", "zhaoliu@example.com", "销售部", 4500, 500, 0.1 + 0.2, 360, 90, 22.5, 540, 0),
    (5, "钱七", "qianqi@example.com", "技术部", 9000, 1200, 2675.25, 720, 180, 45, 1080, 595.03),
    (6, "孙八", "sunba@example.com", "技术部", 8500, 1000, 2000, 680, 170, 42.5, 1020, 485.75),
    (7, "周九", "zhoujiu@example.com", "行政部", 4200, 300, 800, 336, 84, 21, 504, 0),
    (8, "吴十", "wushi@example.com", "行政部", 5600, 400, 1200.6, 448, 112, 28, 672, 64.21),
]
ITEMS = ["基本工资", "岗位津贴", "绩效奖金", "应发合计", "养老保险", "医疗保险", "失业保险", "住房公积金",
         "个人所得税", "扣款合计"]


def amounts(employee):
    earned, withheld = employee[4:7], employee[7:12]
    gross = earned[0] + earned[1] + earned[2]
    deducted = withheld[0] + withheld[1] + withheld[2] + withheld[3] + withheld[4]
    return list(earned) + [gross] + list(withheld) + [deducted, gross - deducted]


def accounting_workbook(path, merged_departments=False, singles_merged_down=True, name_title="姓名"):
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet("2025年12月")
    title = book.add_format({"bold": True, "font_size": 16, "align": "center", "valign": "vcenter"})
    head = book.add_format({"bold": True, "border": 1, "align": "center", "valign": "vcenter", "text_wrap": True})
    text = book.add_format({"border": 1})
    money = book.add_format({"border": 1, "num_format": "#,##0.00"})
    general = book.add_format({"border": 1})
    sheet.merge_range("A1:R1", "杭州青禾科技有限公司2025年12月工资表", title)
    sheet.merge_range("A2:R2", "编制单位：杭州青禾科技有限公司　　　　所属期间：2025年12月　　　　单位：元", None)
    for column, label in [(0, "序号"), (1, name_title), (2, "邮箱"), (3, "部门"), (14, "实发工资"), (15, "备注")]:
        if singles_merged_down:
            sheet.merge_range(2, column, 3, column, label, head)
        else:
            sheet.write_string(2, column, label, head)
            sheet.write_blank(3, column, None, head)
    sheet.merge_range("E3:H3", "应发工资", head)
    sheet.merge_range("I3:N3", "扣款", head)
    for offset, label in enumerate(ITEMS):
        sheet.write_string(3, 4 + offset, label, head)
    # Money columns carry a number format, the bonus, the tax and the
    # formula results stay General as most payroll exports leave them.
    formats = [money, money, general, general, money, money, money, money, general, general, money]
    for index, employee in enumerate(EMPLOYEES):
        row = 4 + index
        excel = row + 1
        sheet.write_number(row, 0, employee[0], text)
        for column in (1, 2, 3):
            sheet.write_string(row, column, employee[column], text)
        if merged_departments and index % 2 == 0:
            # One 部门 cell for the two employees of a department.
            sheet.merge_range(row, 3, row + 1, 3, employee[3], text)
        values = amounts(employee)
        for offset, value in enumerate(values):
            column = 4 + offset
            if offset == 3:
                sheet.write_formula(row, column, "=SUM(E%d:G%d)" % (excel, excel), formats[offset], value)
            elif offset == 9:
                sheet.write_formula(row, column, "=SUM(I%d:M%d)" % (excel, excel), formats[offset], value)
            elif offset == 10:
                sheet.write_formula(row, column, "=H%d-N%d" % (excel, excel), formats[offset], value)
            else:
                sheet.write_number(row, column, value, formats[offset])
        sheet.write_blank(row, 15, None, text)
        # Borders drawn past the table make empty cells in Q and R.
        sheet.write_blank(row, 16, None, text)
        sheet.write_blank(row, 17, None, text)
    total = 4 + len(EMPLOYEES) + 1   # a blank row between the employees and 合计
    sheet.merge_range(total, 0, total, 3, "合计", head)
    for offset in range(len(ITEMS) + 1):
        letter = column_letters(4 + offset)
        value = sum(amounts(employee)[offset] for employee in EMPLOYEES)
        sheet.write_formula(total, 4 + offset, "=SUM(%s5:%s12)" % (letter, letter), formats[offset], value)
    sheet.merge_range(total + 2, 0, total + 2, 3, "制表人：王芳", None)
    sheet.merge_range(total + 2, 8, total + 2, 11, "审核人：李明", None)
    book.close()


def accounting_lower_titles(path):
    """The accountants' sheet as other payroll programs export it: the group
    titles 应发工资 and 扣款 merged over their items in a row of their own,
    every title below them (序号 and 姓名 too, so each group ends in 合计),
    the amounts written as text with separators and two decimals."""
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet("2025年12月")
    sheet.merge_range("A1:P1", "杭州青禾科技有限公司2025年12月工资表", None)
    sheet.merge_range("A2:P2", "编制单位：杭州青禾科技有限公司　　　　所属期间：2025年12月　　　　单位：元", None)
    sheet.merge_range("E3:H3", "应发工资", None)
    sheet.merge_range("I3:N3", "扣款", None)
    items = ITEMS[:3] + ["合计"] + ITEMS[4:9] + ["合计"]
    sheet.write_row(3, 0, ["序号", "姓名", "邮箱", "部门"] + items + ["实发工资", "备注"])
    text = lambda value: "{:,.2f}".format(value)  # noqa: E731
    for index, employee in enumerate(EMPLOYEES):
        sheet.write_number(4 + index, 0, employee[0])
        sheet.write_row(4 + index, 1, list(employee[1:4]) + [text(value) for value in amounts(employee)])
    totals = [sum(amounts(employee)[offset] for employee in EMPLOYEES) for offset in range(len(ITEMS) + 1)]
    total = 4 + len(EMPLOYEES) + 1
    sheet.merge_range(total, 0, total, 3, "合计", None)
    sheet.write_row(total, 4, [text(value) for value in totals])
    sheet.write_string(total + 2, 0, "制表人：王芳")
    sheet.write_string(total + 2, 8, "审核人：李明")
    book.close()


# Chinese Excel's 会计专用 and 数值 formats, as it writes them.
ACCOUNTING = '_ * #,##0.00_ ;_ * -#,##0.00_ ;_ * "-"??_ ;_ @_ '
RED_NEGATIVE = "#,##0.00;[Red]-#,##0.00"
EMPTY_ZERO = "0.00;-0.00;;@"
BRACKETED = "#,##0.00_);[红色]\\(#,##0.00\\)"


def accounting_formats(path, merged_total=True, name_title="姓  名"):
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet("2025年12月")
    title = book.add_format({"bold": True, "font_size": 16, "align": "center"})
    head = book.add_format({"bold": True, "border": 1, "align": "center"})
    text = book.add_format({"border": 1})
    styles = {name: book.add_format({"border": 1, "num_format": code})
              for name, code in (("accounting", ACCOUNTING), ("red", RED_NEGATIVE), ("empty", EMPTY_ZERO),
                                 ("bracketed", BRACKETED))}
    sheet.merge_range("A1:Q1", "杭州青禾科技有限公司2025年12月工资表", title)
    sheet.merge_range("A2:Q2", "编制单位：杭州青禾科技有限公司　　　　所属期间：2025年12月　　　　单位：元", None)
    headers = [name_title, "邮　箱", "部  门", "基本工资", "岗位津贴", "绩效奖金", "应发合计", "养老保险", "医疗保险",
               "失业保险", "住房公积金", "个人所得税", "扣款合计", "其他补扣", "上月差额", "实发工资", "备  注"]
    for column, label in enumerate(headers):
        sheet.write_string(2, column, label, head)
    kinds = ["accounting"] * 4 + ["red"] * 4 + ["empty", "accounting", "accounting", "bracketed", "accounting"]
    # 周九 has no bonus this month (会计专用 shows "-"); 李四 and 孙八 pay
    # something back, 张三's last month is corrected both ways.
    others = {"李四": (-200, 0), "孙八": (-88.8, 12), "张三": (0, -35.5)}
    rows = []
    for index, employee in enumerate(EMPLOYEES):
        if employee[1] == "周九":
            employee = employee[:6] + (0,) + employee[7:]
        earned, withheld = employee[4:7], employee[7:12]
        gross = earned[0] + earned[1] + earned[2]
        deducted = withheld[0] + withheld[1] + withheld[2] + withheld[3] + withheld[4]
        back, difference = others.get(employee[1], (0, 0))
        rows.append(list(earned) + [gross] + list(withheld) + [deducted, back, difference,
                                                                gross - deducted + back + difference])
        row = 3 + index
        excel = row + 1
        for column in (0, 1, 2):
            sheet.write_string(row, column, employee[1 + column], text)
        for offset, value in enumerate(rows[-1]):
            style = styles[kinds[offset]]
            formula = {3: "=SUM(D%d:F%d)", 9: "=SUM(H%d:L%d)", 12: "=G%d-M%d+N%d+O%d"}.get(offset)
            if formula:
                sheet.write_formula(row, 3 + offset, formula % ((excel,) * formula.count("%d")), style, value)
            else:
                sheet.write_number(row, 3 + offset, value, style)
        if employee[1] == "王五":
            sheet.write_string(row, 16, "含补发", styles["accounting"])
        else:
            sheet.write_blank(row, 16, None, styles["accounting"])
    total = 3 + len(EMPLOYEES)
    if merged_total:
        sheet.merge_range(total, 0, total, 2, "合  计", head)
    else:
        sheet.write_string(total, 0, "合  计", head)
        sheet.write_blank(total, 1, None, head)
        sheet.write_blank(total, 2, None, head)
    for offset in range(len(rows[0])):
        letter = column_letters(3 + offset)
        sheet.write_formula(total, 3 + offset, "=SUM(%s4:%s11)" % (letter, letter), styles[kinds[offset]],
                            sum(row[offset] for row in rows))
    sheet.write_blank(total, 16, None, styles["accounting"])
    if merged_total:
        sheet.merge_range(total + 2, 0, total + 2, 1, "制表人：", None)
        sheet.write_string(total + 2, 2, "王芳")
    else:
        sheet.write_string(total + 2, 0, "制表人：")
        sheet.write_string(total + 2, 1, "王芳")
    sheet.write_string(total + 2, 7, "审核人：")
    sheet.write_string(total + 2, 8, "李明")
    book.close()


def accounting_rows():
    header = ["序号", "姓名", "邮箱", "部门"] + ITEMS + ["实发工资", "备注"]
    rows = [header]
    for employee in EMPLOYEES:
        rows.append(list(employee[:4]) + amounts(employee) + [None])
    rows.append([None] * len(header))
    totals = [sum(amounts(employee)[offset] for employee in EMPLOYEES) for offset in range(len(ITEMS) + 1)]
    rows.append(["合计", None, None, None] + totals + [None])
    rows.append(["制表人：王芳", None, None, None, None, None, None, None, "审核人：李明"] + [None] * 7)
    return rows


def accounting_flat(path):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "2025年12月"
    for row in accounting_rows():
        sheet.append(row)
    for row in range(2, 2 + len(EMPLOYEES)):
        for column in (5, 6, 9, 10, 11, 12):
            sheet.cell(row, column).number_format = "#,##0.00"
        # Excel's 数值 format with a thousands separator pads the right edge.
        sheet.cell(row, 15).number_format = "#,##0.00_ "
    book.save(path)


def accounting_plain(path):
    # The by-hand package writes every cell, so empty cells become empty
    # texts; its numbers are written as Python writes them (float noise).
    rows = [["" if value is None else value for value in row] for row in accounting_rows()]
    plain_package(path, rows)


# The name column as payroll programs head it, by file stem of
# accounting_formats_<stem>.xlsx (its 合计 and 制表人 merged in that column).
NAME_HEADERS = [
    ("yuangong", "员工姓名"),
    ("zhigong", "职工姓名"),
    ("renyuan", "人员姓名"),
    ("spaced", "员 工 姓 名"),
]


# The address column as payroll programs head it, by file stem. Each sheet
# is payroll.xlsx's with that title over the addresses.
MAIL_HEADERS = [
    ("mail_dianzi_youxiang", "电子邮箱"),
    ("mail_youxiang_dizhi", "邮箱地址"),
    ("mail_youjian_dizhi", "邮件地址"),
    ("mail_dianzi_youjian", "电子邮件"),
    ("mail_e_mail", "E-mail"),
    ("mail_email", "Email"),
    ("mail_upper", "EMAIL"),
    ("mail_full_width", "Ｅ－ｍａｉｌ"),
    ("mail_spaced", "电子 邮箱"),
]


def mail_header_variants(folder):
    for stem, title in MAIL_HEADERS:
        payroll(os.path.join(folder, stem + ".xlsx"), lambda book, sheet, title=title: setattr(sheet["B1"], "value", title))
    # Both an old and a new address column: which one is asked.
    payroll(os.path.join(folder, "mail_two_columns.xlsx"),
            lambda book, sheet: setattr(sheet["C1"], "value", "电子邮箱"))


# An HR system's export: the columns it keeps for itself are hidden.
HR_HEADERS = ["工号", "姓名", "邮箱", "身份证号", "银行账号", "部门", "基本工资", "社保基数", "公积金基数", "应发工资",
              "个人所得税", "实发工资"]
HR_ROWS = [
    ["A001", "张三", "zhangsan@example.com", "110101199001011234", "6222020200112233445", "财务部", 8000, 8000, 8000,
     8000, 145, 6255],
    ["A002", "李四", "lisi@example.com", "110101198812125678", "6222020200998877665", "销售部", 6500, 6500, 6500,
     6500, 43.5, 5156.5],
]


def hidden_columns(folder):
    """Payroll whose workbook hides columns. hidden_columns.xlsx is written
    as Excel writes it (xlsxwriter), its table under a title and after an
    empty column A: 身份证号 marked hidden, 银行账号 dragged
    to no width, 社保基数 and 公积金基数 an outline group collapsed (one
    <col> over both, hidden, the summary column after it marked collapsed);
    hidden_columns.xls is Calc's conversion of it (converted in main: Calc
    keeps the hidden marks and gives the no-width column its width back);
    hidden_columns_xlwt.xls, as xlwt writes BIFF, hides 身份证号 by no width
    and 银行账号 by its mark; plain_zero_width.xlsx is the fast path's shape
    with 身份证号 at no width, plain_quoted_zero_width.xlsx the same width
    written in single quotes, plain_tiny_width.xlsx at 0.001 of a digit (no
    pixel), plain_narrow_width.xlsx at half a digit (still drawn);
    tiny_width.xlsx (openpyxl, styled: the full path) and tiny_width.xls
    (xlwt, 5/256 of a digit) give 身份证号 a width under a pixel."""
    book = xlsxwriter.Workbook(os.path.join(folder, "hidden_columns.xlsx"))
    sheet = book.add_worksheet("工资")
    # A title over the table, which starts after a narrow empty column.
    sheet.merge_range(0, 1, 0, len(HR_HEADERS), "杭州青禾科技有限公司2025年12月工资表")
    sheet.set_column("A:A", 2)
    sheet.write_row(1, 1, HR_HEADERS)
    for r, row in enumerate(HR_ROWS, start=2):
        sheet.write_row(r, 1, row)
    sheet.set_column("E:E", 20, None, {"hidden": True})
    sheet.set_column("F:F", 0)
    sheet.set_column("I:J", 10, None, {"level": 1, "hidden": True})
    sheet.set_column("K:K", None, None, {"collapsed": True})
    book.close()
    import xlwt
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("工资")
    for r, row in enumerate([HR_HEADERS] + HR_ROWS):
        for c, value in enumerate(row):
            sheet.write(r, c, value)
    sheet.col(3).width = 0
    sheet.col(4).hidden = True
    book.save(os.path.join(folder, "hidden_columns_xlwt.xls"))
    plain_package(os.path.join(folder, "plain_zero_width.xlsx"),
                  [["姓名", "邮箱", "身份证号", "实发"], ["张三", "zhang@example.com", "110101199001011234", 7321.5],
                   ["李四", "li@example.com", "110101198812125678", 100]],
                  columns='<col min="3" max="3" width="0" customWidth="1"/>')
    for name, column in (("plain_quoted_zero_width.xlsx", "<col min=\"3\" max=\"3\" width='0' customWidth=\"1\"/>"),
                         ("plain_tiny_width.xlsx", '<col min="3" max="3" width="0.001" customWidth="1"/>'),
                         ("plain_narrow_width.xlsx", '<col min="3" max="3" width="0.5" customWidth="1"/>')):
        plain_package(os.path.join(folder, name),
                      [["姓名", "邮箱", "身份证号", "实发"], ["张三", "zhang@example.com", "110101199001011234", 7321.5],
                       ["李四", "li@example.com", "110101198812125678", 100]],
                      columns=column)
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "工资"
    for row in [HR_HEADERS] + HR_ROWS:
        sheet.append(row)
    for row in sheet.iter_rows(min_row=2, min_col=7):
        for cell in row:
            cell.number_format = "#,##0.00"
    sheet.column_dimensions["D"].width = 0.001
    book.save(os.path.join(folder, "tiny_width.xlsx"))
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("工资")
    for r, row in enumerate([HR_HEADERS] + HR_ROWS):
        for c, value in enumerate(row):
            sheet.write(r, c, value)
    sheet.col(3).width = 5
    book.save(os.path.join(folder, "tiny_width.xls"))


def other_program_exports(folder):
    """Payroll as other programs write it. xlwt_uncached.xls is payroll.xlsx
    written by xlwt, as older programs write BIFF: its 张三 实发 is a formula
    without a saved result. html_export.xls, text_export.xls (tab-separated
    GBK) and unicode_text.xls (UTF-16 with its byte order mark) are the
    tables many programs save under .xls, html_export.xlsx and text_export.xlsx
    the same under .xlsx; xlsx_named.xls is payroll.xlsx and xls_named.xlsx
    payroll.xls under the other extension (ods_named.xls and ods_named.xlsx,
    Calc's OpenDocument save of payroll.xlsx, are written in main);
    zip_named.xlsx is an archive holding payroll.xlsx."""
    import xlwt
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("工资")
    styles = [xlwt.easyxf(num_format_str=code) for code in ("General", "General", "000", "#,##0.00", "0.0%",
                                                            "yyyy-mm-dd")]
    rows = [["姓名", "邮箱", "工号", "实发", "比例", "发薪日"],
            ["张三", "zhang@example.com", 7, xlwt.Formula("1+1"), 0.256, datetime.datetime(2026, 11, 30)],
            ["隐藏", "hidden@example.com", 8, 1, 0.1, datetime.datetime(2026, 11, 30)],
            ["李四", "li@example.com", -7, 7, 0.5, datetime.datetime(2026, 11, 30)]]
    for r, row in enumerate(rows):
        for c, value in enumerate(row):
            sheet.write(r, c, value, styles[c] if r else styles[0])
    sheet.row(2).hidden = True
    book.save(os.path.join(folder, "xlwt_uncached.xls"))
    people = [("张三", "zhang@example.com", "1234.50"), ("李四", "li@example.com", "7.00")]
    with open(os.path.join(folder, "html_export.xls"), "w", encoding="utf-8") as f:
        f.write("<html><head><meta charset=\"utf-8\"></head><body><table><tr><td>姓名</td><td>电子邮箱</td>"
                "<td>实发</td></tr>%s</table></body></html>"
                % "".join("<tr><td>%s</td><td>%s</td><td>%s</td></tr>" % p for p in people))
    for name, encoding in (("text_export.xls", "gbk"), ("unicode_text.xls", "utf-16")):
        with open(os.path.join(folder, name), "w", encoding=encoding, newline="") as f:
            f.write("姓名\t电子邮箱\t实发\r\n" + "".join("%s\t%s\t%s\r\n" % p for p in people))
    for name in ("html_export", "text_export"):
        shutil.copy(os.path.join(folder, name + ".xls"), os.path.join(folder, name + ".xlsx"))
    shutil.copy(os.path.join(folder, "payroll.xlsx"), os.path.join(folder, "xlsx_named.xls"))
    with zipfile.ZipFile(os.path.join(folder, "zip_named.xlsx"), "w", zipfile.ZIP_DEFLATED) as archive:
        archive.write(os.path.join(folder, "payroll.xlsx"), "工资表.xlsx")


def damaged_files(folder):
    """Payroll files as a broken copy or download leaves them: xls_truncated.xls
    is the first half of a real xlwt workbook, xls_header_only.xls only its
    first sector (the compound file's header), xlsx_truncated.xlsx the first
    half of payroll.xlsx (xlsx_truncated.xls the same under .xls), empty.xls
    and empty.xlsx hold zero bytes."""
    import xlwt
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("工资")
    for r, row in enumerate([["姓名", "邮箱", "实发"], ["张三", "zhang@example.com", 1234.5],
                             ["李四", "li@example.com", 7]]):
        for c, value in enumerate(row):
            sheet.write(r, c, value)
    whole = os.path.join(folder, "xls_whole.xls")
    book.save(whole)
    with open(whole, "rb") as f:
        data = f.read()
    os.remove(whole)
    for name, length in (("xls_truncated.xls", len(data) // 2), ("xls_header_only.xls", 512)):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data[:length])
    with open(os.path.join(folder, "payroll.xlsx"), "rb") as f:
        package = f.read()
    for name in ("xlsx_truncated.xlsx", "xlsx_truncated.xls"):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(package[:len(package) // 2])
    for name in ("empty.xls", "empty.xlsx"):
        open(os.path.join(folder, name), "wb").close()


# Formats a Chinese-language Excel saves by id alone (no numFmt element):
# openpyxl reads them as General. Ids 14 and 22 it knows by English codes.
CHINESE_EXCEL_FORMATS = {'yyyy"年"m"月"d"日"': 31, 'yyyy"年"m"月"': 57, 'm"月"d"日"': 58, "yyyy/m/d": 14,
                         'h"时"mm"分"': 32}


def chinese_excel_dates(path, date_ids=True):
    """A payroll as a Chinese-language Excel saves it: 入职日期 under id 31,
    工资月份 under id 57, 发薪日 under id 14, 打卡 a time under id 32, a
    date under id 58, and the month headings typed as dates under the
    custom format m"月个税" (their words in quotes) and under id 57.
    date_ids False writes the same codes as custom formats instead."""
    from openpyxl.styles import numbers
    if date_ids:
        for code, number in CHINESE_EXCEL_FORMATS.items():
            numbers.BUILTIN_FORMATS_REVERSE[code] = number
    try:
        book = openpyxl.Workbook()
        sheet = book.active
        sheet.title = "工资"
        sheet.append(["姓名", "邮箱", "入职日期", "工资月份", "发薪日", "打卡", "转正", 45292, 45323, 45352])
        sheet.append(["王强", "wang@example.com", 42443, 45627, 45657, 0.375, 42535, 350, 420, 100])
        sheet.append(["李娜", "li@example.com", 43831, 45627, 45657, 0.75, 43922, 1, 2, 3])
        for column, code in ((3, 'yyyy"年"m"月"d"日"'), (4, 'yyyy"年"m"月"'), (5, "yyyy/m/d"), (6, 'h"时"mm"分"'),
                             (7, 'm"月"d"日"')):
            for row in (2, 3):
                sheet.cell(row, column).number_format = code
        sheet["H1"].number_format = sheet["I1"].number_format = 'm"月个税"'
        sheet["J1"].number_format = 'yyyy"年"m"月"'
        book.save(path)
    finally:
        for code in CHINESE_EXCEL_FORMATS:
            numbers.BUILTIN_FORMATS_REVERSE.pop(code, None)


def with_date1904(source, path, text):
    """source with date1904 written as text in its workbook part."""
    with zipfile.ZipFile(source) as package:
        parts = [(info, package.read(info)) for info in package.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for info, data in parts:
            if info.filename == "xl/workbook.xml":
                changed = data.replace(b"<workbookPr/>", b'<workbookPr date1904="%s"/>' % text.encode("ascii"))
                assert changed != data
                data = changed
            package.writestr(info, data)


def dated_payroll(path):
    """Two employees whose 入职日期 is the serial 45000 under yyyy-mm-dd."""
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "工资"
    sheet.append(["姓名", "邮箱", "入职日期"])
    sheet.append(["王强", "wang@example.com", 45000])
    sheet.append(["李娜", "li@example.com", 45000.5])
    sheet["C2"].number_format = "yyyy-mm-dd"
    sheet["C3"].number_format = "yyyy-mm-dd hh:mm"
    book.save(path)


def bilingual(path):
    """Headings in Chinese and English, as a foreign company's template
    writes them; 王强's and 赵磊's addresses written as a mail program writes
    a recipient (赵磊's name quoted and spaced out), 陈静's naming someone
    else."""
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "工资"
    sheet.append(["序号 No.", "姓名 Name", "邮箱 Email", "部门 Dept.", "实发工资 Net Pay"])
    sheet.append([1, "王强", "王强 <wang@example.com>", "生产部", 8000])
    sheet.append([2, "李娜", "li@example.com", "财务部", 9000])
    sheet.append([3, "陈静", "李娜 <chen@example.com>", "销售部", 7000])
    sheet.append([4, "赵磊", '"赵 磊" <zhao@example.com>', "研发中心", 9500])
    book.save(path)


def main():
    if sys.argv[1] == "--large":
        large(sys.argv[2])
        return
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    join = lambda name: os.path.join(folder, name)  # noqa: E731
    payroll(join("payroll.xlsx"))
    payroll(join("sections.xlsx"), lambda book, sheet: setattr(sheet.cell(2, 4), "number_format", "0.00;[Red]-0.00"))
    # A section chosen by a condition instead of the sign.
    payroll(join("condition.xlsx"),
            lambda book, sheet: setattr(sheet.cell(2, 4), "number_format", "[>=1000]#,##0.00;0.00"))
    payroll(join("merged.xlsx"), lambda book, sheet: sheet.merge_cells("A2:B2"))
    payroll(join("uncached.xlsx"), lambda book, sheet: sheet.cell(2, 4, "=1+1"))
    payroll_xlsxwriter(join("xlsxwriter_uncached.xlsx"), results=False)
    payroll_xlsxwriter(join("xlsxwriter_results.xlsx"), results=True)
    payroll(join("empty_header.xlsx"), lambda book, sheet: setattr(sheet["B1"], "value", None))

    def heading_format(book, sheet):
        sheet["F1"].value = 45292
        sheet["F1"].number_format = "0.00E+00"
    payroll(join("heading_format.xlsx"), heading_format)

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
    payroll(join("name_and_staff_name.xlsx"), lambda book, sheet: setattr(sheet["C1"], "value", "员工姓名"))
    plain_package(join("plain.xlsx"))
    corrupt_member(join("plain.xlsx"), join("plain_damaged.xlsx"), "xl/worksheets/sheet1.xml")
    wrong_checksum(join("payroll.xlsx"), join("wrong_checksum.xlsx"), "xl/worksheets/sheet1.xml")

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
    # openpyxl writes 16 significant digits: 0.1 + 0.2 would be stored as
    # 0.3, 7845.509999999999 keeps its noise.
    payroll(join("noise.xlsx"), amount(5000 + 800.4 + 2045.11, "General"))
    payroll(join("half_up.xlsx"), amount(1.005, "0.00"))
    payroll(join("padded.xlsx"), amount(1234.5, "#,##0.00_ "))
    plain_package(join("plain_tiny.xlsx"), [["姓名", "邮箱", "实发"], ["张三", "zhang@example.com", 1.5e-05],
                                            ["李四", "li@example.com", 100]])
    # The fast path's shape, but every cell takes 0.00 from the default
    # style: the sheet shows 1234.50.
    plain_package(join("plain_default_format.xlsx"),
                  [["姓名", "邮箱", "实发"], ["张三", "zhang@example.com", 1234.5], ["李四", "li@example.com", 100]],
                  default_format=2)
    # The fast path's shape with what it leaves to the full path: a hidden
    # row, merged cells.
    plain_package(join("plain_hidden.xlsx"), hidden_rows={2})
    plain_package(join("plain_merged.xlsx"), merges=["A2:B2"])
    # A card number typed as a number: 16 digits no number cell holds, 15
    # that it does.
    plain_package(join("long_numbers_plain.xlsx"),
                  [["姓名", "邮箱", "银行卡号"], ["张三", "zhang@example.com", 6222021204001234],
                   ["李四", "li@example.com", "6222021204001235"], ["王五", "wang@example.com", 622202120400123]])
    many_entries(join("entries.xlsx"))
    mail_header_variants(folder)
    hidden_columns(folder)
    other_program_exports(folder)
    damaged_files(folder)
    accounting_workbook(join("accounting.xlsx"))
    accounting_workbook(join("accounting_departments.xlsx"), merged_departments=True)
    accounting_workbook(join("accounting_groups.xlsx"), singles_merged_down=False)
    accounting_flat(join("accounting_flat.xlsx"))
    accounting_lower_titles(join("accounting_lower_titles.xlsx"))
    accounting_plain(join("accounting_plain.xlsx"))
    accounting_formats(join("accounting_formats.xlsx"))
    accounting_formats(join("accounting_formats_unmerged.xlsx"), merged_total=False)
    for stem, title in NAME_HEADERS:
        accounting_formats(join("accounting_formats_%s.xlsx" % stem), name_title=title)
    accounting_workbook(join("accounting_renyuan.xlsx"), name_title="人员姓名")
    with open(join("notes.txt"), "w") as f:
        f.write("not a workbook\n")
    chinese_excel_dates(join("chinese_excel_dates.xlsx"))
    chinese_excel_dates(join("chinese_excel_codes.xlsx"), date_ids=False)
    dated_payroll(join("dated.xlsx"))
    for stem, text in (("spaced_false", " false "), ("spaced_true", " true "), ("one", "1"), ("zero", "0")):
        with_date1904(join("dated.xlsx"), join("date1904_%s.xlsx" % stem), text)
    bilingual(join("bilingual.xlsx"))
    make_payroll_layouts.main(folder)

    # The xls files: LibreOffice Calc saves copies without the hidden row
    # trick's openpyxl quirks; formats, merges, formulas with their values
    # and the hidden row survive the conversion.
    with tempfile.TemporaryDirectory() as work:
        sources = []
        for name in ("payroll.xlsx", "accounting.xlsx", "accounting_formats.xlsx", "accounting_departments.xlsx",
                     "accounting_formats_yuangong.xlsx", "hidden_columns.xlsx", "accounting_lower_titles.xlsx",
                     "chinese_excel_codes.xlsx", "bilingual.xlsx", "three_headings.xlsx"):
            sources.append(os.path.join(work, name))
            shutil.copy(join(name), sources[-1])
        subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                        "--convert-to", "xls", "--outdir", work] + sources, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for name in ("payroll.xls", "accounting.xls", "accounting_formats.xls", "accounting_departments.xls",
                     "accounting_formats_yuangong.xls", "hidden_columns.xls", "accounting_lower_titles.xls",
                     "chinese_excel_codes.xls", "bilingual.xls", "three_headings.xls"):
            shutil.copy(os.path.join(work, name), join(name))
        subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                        "--convert-to", "ods", "--outdir", work, sources[0]], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for name in ("ods_named.xls", "ods_named.xlsx"):
            shutil.copy(os.path.join(work, "payroll.ods"), join(name))
    shutil.copy(join("payroll.xls"), join("xls_named.xlsx"))


if __name__ == "__main__":
    main()
