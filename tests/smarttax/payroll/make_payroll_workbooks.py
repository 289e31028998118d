#!/usr/bin/env python3
"""Fills the smart-tax input templates as an accountant does and saves them.

Usage: make_payroll_workbooks.py FOLDER

FOLDER already holds the product's own templates, written by the tests:
template_payroll.xlsx (the 12-column monthly payroll template),
template_batch.xlsx (the batch planning template), template_reduction.csv
and template_people.csv (the record templates of capital reduction and
people planning). Written next to them:

payroll_filled.xlsx    the 12-column template filled with openpyxl and saved
                       by LibreOffice Calc: its title row merged over A:L, a
                       编制单位 line (company, period and unit in one cell)
                       inserted below it, 姓名 retyped as "姓  名", 8
                       employees (5 by gross pay, 3 by take-home pay, so the
                       发放工资 and 到手工资 columns are both partly empty),
                       张三's 发放工资 typed as =5000+800.4+2045.11 and his
                       累计已缴税额 0.1 + 0.2, 本期应缴税额 empty, a blank
                       row, a 合计 row of SUM formulas whose values Calc saved,
                       and a 制表/审核/复核 footer across the row. Calc reads
                       typed numbers and writes xlsx numbers to 15 significant
                       digits; its xls copy (payroll_filled.xls) keeps the
                       formula's binary noise (7845.509999999999).
payroll_departments.xlsx
                       as Excel writes it (xlsxwriter): a merged title, a
                       编制单位 line with an 编制日期 date cell, a 序号 column
                       before the 12 columns, headers with inner spaces and
                       line breaks (“姓  名”, “累计专项\n附加扣除”), the 8
                       employees all by gross pay in two departments, each
                       closed by a “小  计” row, a blank row, a 合计 merged over
                       序号 and 姓名, formulas with saved values (7845.509999999999,
                       44245.509999999995), empty 到手工资 and 本期应缴税额
                       columns and a footer “制表人：王芳” merged from 序号 with
                       “审核人：李明” under 发放工资.
batch_filled.xlsx      the batch template filled with openpyxl, saved by
                       Calc: two rows inserted above (a merged title and the
                       编制单位 line), 6 people (林二's income typed as
                       =12*9166.67, 110000.04000000001; his 社保 1000.7 + 0.1),
                       an empty 每月专项附加扣除 column, a 合计 row of SUM
                       formulas right below them and a 制表/审核 footer inside
                       the template's styled rows; batch_filled.xls the same
                       through Calc.
reduction_filled.xlsx  the capital-reduction CSV template's header in a book
                       as Excel writes it: merged title, 编制单位 line, “姓  名”,
                       3 shareholders (李娜's 实缴额 145000.7 + 1000.1), an
                       empty 实际到手 column, a blank row, a 合计 row (no 股东身份)
                       of formulas with saved values and a footer whose 审核
                       stands under 实缴额.
reduction_filled.csv   the same sheet as Excel saves “CSV UTF-8”: byte order
                       mark, CR LF, numbers as their 0.00 cells show them.
people_filled.xlsx     the people-planning template's header with the 5 people
                       the page allows, a 合计 row and a footer.
payroll_departments, reduction_filled and people_filled also have an .xls
copy saved by LibreOffice Calc.
"""
import csv
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

import openpyxl
import xlsxwriter
from openpyxl.styles import Alignment, Font
from openpyxl.utils import get_column_letter
from openpyxl.worksheet.cell_range import CellRange

COMPANY_LINE = "编制单位：杭州青禾科技有限公司　　　　所属期间：2025年12月　　　　单位：元"

# 姓名, 累计收入, 累计减除费用, 累计专项扣除, 累计附加扣除, 累计已缴税额,
# 发放工资, 到手工资, 社保, 公积金, 附加扣除 (None: left empty).
EMPLOYEES = [
    ["张三", 86300, 55000, 9625, 22000, 0.1 + 0.2, 5000 + 800.4 + 2045.11, None, 875, 700, 2000],
    ["李四", 132000, 55000, 12100, 11000, 1318.5, 12000, None, 1100, 900, 1000],
    ["王五", 66000, 55000, 6050, 0, 0, None, 5800, 550, 450, 0],
    ["赵六", 198000, 55000, 18150, 33000, 4122, 18000, None, 1650, 1350, 3000],
    ["钱七", 72600, 55000, 6655, 0, 88.35, None, 6150.25, 605, 484, 0],
    ["孙八", 110000, 55000, 10083.33, 22000, 584.99, 10000, None, 916.67, 750, 2000],
    ["周九", 55000, 55000, 5041.67, 0, 0, None, 4800, 458.33, 375, 0],
    ["吴十", 264000, 55000, 24200, 44000, 7516, 24000, None, 2200, 1800, 4000],
]
# In the filled template 张三's pay is typed as a formula of its parts.
TYPED_FORMULAS = {("张三", 6): "=5000+800.4+2045.11"}
# The departments' sheet pays everyone by gross pay.
DEPARTMENT_GROSS = {"王五": 6400, "钱七": 6800, "周九": 5000}

# 姓名, 个人年收入, 每月个人社保, 每月个人公积金 (每月专项附加扣除 left empty).
BATCH_PEOPLE = [
    ["陈一", 300000, 1000, 500],
    ["林二", "=12*9166.67", 1000.7 + 0.1, None],
    ["黄三", 96000, None, 480],
    ["郑四", 180000.5, 1500, 1200],
    ["谢五", 64000, 400, 300],
    ["韩六", 420000, 2500, 2000],
]

# 姓名, 股东身份, 投资额, 实缴额, 减资额（不等比例） (实际到手 left empty).
SHAREHOLDERS = [
    ["杭州青禾投资有限公司", "公司", 600000, 600000, 150000],
    ["张伟", "个人", 300000, 300000, 75000.51],
    ["李娜", "个人", 200000, 145000.7 + 1000.1, 5000 + 800.4 + 2045.11],
]

# 姓名, 每月个人社保, 每月个人公积金, 每月专项附加扣除.
PEOPLE = [
    ["周一", 1000, 500, 2000],
    ["吴二", 875.5, 700, 1000],
    ["郑三", 1000.7 + 0.1, 480, None],
    ["王四", 1200, None, 3000],
    ["冯五", 450, 300, 0],
]


def template_header(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return next(csv.reader(f))


def total(rows, column):
    return sum(row[column] for row in rows if row[column] is not None)


def fill_payroll_template(source, path):
    book = openpyxl.load_workbook(source)
    sheet = book.active
    headers = [cell.value for cell in sheet[2]]
    sheet.insert_rows(2)
    sheet["A2"] = COMPANY_LINE
    sheet.merge_cells("A1:L1")
    sheet.merge_cells("A2:L2")
    sheet["A1"].font = Font(bold=True, size=14)
    sheet["A1"].alignment = Alignment(horizontal="center")
    sheet["A3"] = "姓  名"
    first = 4
    for index, employee in enumerate(EMPLOYEES):
        for column, value in enumerate(employee):
            if value is not None:
                sheet.cell(first + index, column + 1, TYPED_FORMULAS.get((employee[0], column), value))
    last = first + len(EMPLOYEES) - 1
    row = last + 2   # a blank row before the totals
    sheet.cell(row, 1, "合计")
    for column in range(2, 12):
        name = get_column_letter(column)
        sheet.cell(row, column, "=SUM(%s%d:%s%d)" % (name, first, name, last))
    sheet.cell(row + 2, 1, "制表：张三")
    sheet.cell(row + 2, 5, "审核：李四")
    sheet.cell(row + 2, 9, "复核：王五")
    book.save(path)
    return headers


def payroll_departments(path, headers):
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet("12月工资")
    title = book.add_format({"bold": True, "font_size": 16, "align": "center"})
    head = book.add_format({"bold": True, "border": 1, "align": "center", "valign": "vcenter", "text_wrap": True})
    cell = book.add_format({"border": 1})
    money = book.add_format({"border": 1, "num_format": "#,##0.00"})
    date = book.add_format({"num_format": "yyyy-mm-dd"})
    sheet.merge_range("A1:M1", "杭州青禾科技有限公司2025年12月工资计算表", title)
    sheet.merge_range("A2:J2", COMPANY_LINE, None)
    sheet.write_string("K2", "编制日期：")
    sheet.write_datetime("L2", datetime.datetime(2025, 12, 31), date)
    shown = list(headers)
    shown[0] = "姓  名"
    shown[4] = "累计专项\n附加扣除"
    shown[9] = "住房\n公积金"
    sheet.write_string(2, 0, "序号", head)
    for column, text in enumerate(shown):
        sheet.write_string(2, column + 1, text, head)
    employees = []
    for employee in EMPLOYEES:
        row = list(employee)
        if row[0] in DEPARTMENT_GROSS:
            row[6], row[7] = DEPARTMENT_GROSS[row[0]], None
        employees.append(row)
    row = 3
    subtotal_rows = []
    number = 1
    for department in (employees[:4], employees[4:]):
        start = row
        for employee in department:
            sheet.write_number(row, 0, number, cell)
            number += 1
            sheet.write_string(row, 1, employee[0], cell)
            for column in range(1, 11):
                if employee[column] is None:
                    sheet.write_blank(row, column + 1, None, cell)
                else:
                    sheet.write_number(row, column + 1, employee[column], money)
            sheet.write_blank(row, 12, None, cell)
            row += 1
        sheet.write_blank(row, 0, None, cell)
        sheet.write_string(row, 1, "小  计", cell)
        for column in range(1, 11):
            if column == 7:
                sheet.write_blank(row, column + 1, None, cell)
                continue
            name = get_column_letter(column + 2)
            sheet.write_formula(row, column + 1, "=SUM(%s%d:%s%d)" % (name, start + 1, name, row),
                                money, total(department, column))
        subtotal_rows.append(row + 1)
        row += 1
    row += 1   # a blank row before the totals
    sheet.merge_range(row, 0, row, 1, "合计", head)
    for column in range(1, 11):
        if column == 7:
            continue
        name = get_column_letter(column + 2)
        sheet.write_formula(row, column + 1, "=%s%d+%s%d" % (name, subtotal_rows[0], name, subtotal_rows[1]),
                            money, total(employees, column))
    sheet.merge_range(row + 2, 0, row + 2, 4, "制表人：王芳", None)
    sheet.merge_range(row + 2, 7, row + 2, 9, "审核人：李明", None)
    book.close()


def fill_batch_template(source, path):
    book = openpyxl.load_workbook(source)
    sheet = book.active
    # Rows inserted above move the cells but not the merged ranges.
    merges = [CellRange(str(merged)) for merged in sheet.merged_cells.ranges]
    for merged in merges:
        sheet.unmerge_cells(merged.coord)
    sheet.insert_rows(1, 2)
    for merged in merges:
        merged.shift(row_shift=2)
        sheet.merge_cells(merged.coord)
    sheet["A1"] = "2026年度员工工资个税批量规划表"
    sheet["A1"].font = Font(bold=True, size=14)
    sheet.merge_cells("A1:J1")
    sheet["A2"] = "编制单位：杭州青禾科技有限公司　　　　编制日期：2025年12月31日　　　　单位：元"
    sheet.merge_cells("A2:J2")
    sheet.freeze_panes = "A6"
    sheet.auto_filter.ref = "A5:J205"
    first = 6
    for index, person in enumerate(BATCH_PEOPLE):
        for column, value in enumerate(person):
            if value is not None:
                sheet.cell(first + index, column + 1, value)
    last = first + len(BATCH_PEOPLE) - 1
    sheet.cell(last + 1, 1, "合计")
    for column in range(2, 6):
        name = get_column_letter(column)
        sheet.cell(last + 1, column, "=SUM(%s%d:%s%d)" % (name, first, name, last))
    sheet.cell(last + 3, 1, "制表：张三")
    sheet.cell(last + 3, 3, "审核：李四")
    book.save(path)


def record_sheet(path, title, header, rows, empty_from, sheet_name, footer_columns):
    """A record table as Excel writes it; columns from empty_from on stay empty.
    Returns the sheet's rows as values, for its CSV copy."""
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet(sheet_name)
    width = len(header)
    last_letter = get_column_letter(width)
    bold = book.add_format({"bold": True, "font_size": 14, "align": "center"})
    head = book.add_format({"bold": True, "border": 1, "align": "center"})
    cell = book.add_format({"border": 1})
    money = book.add_format({"border": 1, "num_format": "0.00"})
    sheet.merge_range("A1:%s1" % last_letter, title, bold)
    sheet.merge_range("A2:%s2" % last_letter, COMPANY_LINE, None)
    shown = list(header)
    shown[0] = "姓  名"
    for column, text in enumerate(shown):
        sheet.write_string(2, column, text, head)
    lines = [[title], [COMPANY_LINE], shown]
    for index, values in enumerate(rows):
        line = []
        for column in range(width):
            value = values[column] if column < len(values) and column < empty_from else None
            if value is None:
                sheet.write_blank(3 + index, column, None, cell)
            elif isinstance(value, str):
                sheet.write_string(3 + index, column, value, cell)
            else:
                sheet.write_number(3 + index, column, value, money)
            line.append(value)
        lines.append(line)
    first, last = 4, 3 + len(rows)
    lines.append([])   # a blank row before the totals
    row = 3 + len(rows) + 1
    sheet.write_string(row, 0, "合计", head)
    totals = ["合计"]
    for column in range(1, width):
        values = [r[column] for r in rows if column < len(r) and column < empty_from]
        if not values or isinstance(values[0], str):
            totals.append(None)
            continue
        name = get_column_letter(column + 1)
        value = sum(v for v in values if v is not None)
        sheet.write_formula(row, column, "=SUM(%s%d:%s%d)" % (name, first, name, last), money, value)
        totals.append(value)
    lines.append(totals)
    lines.append([])
    footer = [None] * width
    for column, text in footer_columns:
        sheet.write_string(row + 2, column, text)
        footer[column] = text
    lines.append(footer)
    book.close()
    return lines


def excel_csv(path, lines, width):
    """The sheet as Excel saves it as CSV UTF-8: numbers as their 0.00 cells show them."""
    def shown(value):
        if value is None:
            return ""
        return value if isinstance(value, str) else "%.2f" % value
    rows = [[shown(v) for v in line] + [""] * (width - len(line)) for line in lines]
    with open(path, "w", encoding="utf-8-sig", newline="") as f:
        csv.writer(f, lineterminator="\r\n").writerows(rows)


def calc_save(sources, target, folder, work):
    """LibreOffice Calc opens each file and saves it into folder as target (xlsx or xls)."""
    out = tempfile.mkdtemp(dir=work)
    subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                    "--convert-to", target, "--outdir", out] + sources, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for source in sources:
        saved = os.path.splitext(os.path.basename(source))[0] + "." + target
        shutil.copy(os.path.join(out, saved), os.path.join(folder, saved))


def main():
    folder = sys.argv[1]
    join = lambda name: os.path.join(folder, name)  # noqa: E731
    with tempfile.TemporaryDirectory() as work:
        filled = os.path.join(work, "openpyxl")
        os.mkdir(filled)
        headers = fill_payroll_template(join("template_payroll.xlsx"), os.path.join(filled, "payroll_filled.xlsx"))
        fill_batch_template(join("template_batch.xlsx"), os.path.join(filled, "batch_filled.xlsx"))
        # Calc computes the formulas openpyxl left without values and saves
        # them with their results: in xlsx with 15 significant digits, in
        # xls as the exact binary number.
        for target in ("xlsx", "xls"):
            calc_save([os.path.join(filled, name) for name in ("payroll_filled.xlsx", "batch_filled.xlsx")], target,
                      folder, work)

        payroll_departments(join("payroll_departments.xlsx"), headers)
        reduction = template_header(join("template_reduction.csv"))
        lines = record_sheet(join("reduction_filled.xlsx"), "企业减资股东明细表", reduction, SHAREHOLDERS,
                                    5, "股东", [(0, "制表：张三"), (3, "审核：李四")])
        excel_csv(join("reduction_filled.csv"), lines, len(reduction))
        people = template_header(join("template_people.csv"))
        record_sheet(join("people_filled.xlsx"), "家庭成员社保公积金及专项附加扣除表", people, PEOPLE, len(people),
                     "人员", [(0, "制表：张三"), (2, "复核：李四")])

        calc_save([join(name) for name in ("payroll_departments.xlsx", "reduction_filled.xlsx", "people_filled.xlsx")],
                  "xls", folder, work)


if __name__ == "__main__":
    main()
