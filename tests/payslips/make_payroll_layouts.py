#!/usr/bin/env python3
"""Payroll books as HR departments keep them, for the payslip tests
(make_payslip_workbooks.py calls main with its folder).

long_numbers.xlsx (openpyxl) types 身份证号 and 银行卡号 into number cells
(format 0) for 张三 (18 and 19 digits) and 李四's card (16 digits), which
no number cell holds; 李四's 身份证号 and 王五's card are text, 王五's
15-digit old 身份证号 a number that holds. long_numbers.xls is the same
written by xlwt (every number a double); long_numbers_hidden.xlsx hides both
columns. three_headings.xlsx heads its pay three rows deep: 应发工资 over
(固定工资 over 基本工资 | 岗位工资) | 绩效工资 | 应发合计, the single titles
merged down over the three rows; three_headings_open.xlsx writes the single
titles in the top row only, over empty cells. departments.xlsx keeps a sheet
per department (财务部 2 people, 生产部 3, 销售部 2) and a 汇总 sheet of sums.
two_name_columns_bilingual.xlsx heads 姓名 and 姓名 Name (the English name).
two_months.xlsx stacks two months of three_headings.xlsx on one sheet, the
second under its title and its three heading rows again (merged as the
first's), and signs them below: 出纳：…, 会计：…, 主管：… and the day.
stacked_worded.xlsx, stacked_units.xlsx, stacked_reordered.xlsx and
stacked_reordered_worded.xlsx stack two workshops on one sheet, each under
its title row and heading row, the second heading wording 实发工资 as 实发金额,
adding （元） to the pay titles (and 实发工资 before 应发工资), ordering its
columns otherwise (部门 before 姓名, 实发工资 before 应发工资), or both
(部门 before 姓名, 实发金额 before 应发工资):
张三 and 李四, then 王五 (应发 9,000.00, 实发 7,800.00) and 赵六.
bank_transfer_first.xlsx and bank_transfer_second.xlsx hold the pay sheet
3月工资 (张三, 李四 of 财务部, 王五 of 工程部) and the bank's transfer list 银行代发
(姓名 | 账号 | 金额 and a column untitled) first or second;
bank_transfer_titled.xlsx titles that column 用途. subtotals_in_name.xlsx
writes 财务部小计 and 工程部小计 in the 姓名 column under each department;
subtotals_in_department.xlsx in the 部门 column, 姓名 empty, and 合计 in
序号 under them; subtotals_unlabelled.xlsx writes those rows' sums alone;
company_part_below.xlsx puts the company's share of social insurance
(单位缴纳部分: 序号 | 姓名 | 部门 | 养老保险 …) under the pay table;
company_part_below_shared_titles.xlsx heads the pay table's own 养老保险, 医疗保险
and 住房公积金 as that share does.
xls_builtin_dates.xls (xlwt) heads columns with one date and time under each
built-in format 14-22 and holds the same under them.
"""
import datetime
import os
import sys

import openpyxl
import xlwt

LONG_HEADERS = ["姓名", "邮箱", "部门", "身份证号", "银行卡号", "实发工资"]
LONG_PEOPLE = [
    ["张三", "zhang@example.com", "财务部", 330402198803150027, 6222021204001234567, 8000],
    ["李四", "li@example.com", "生产部", "330402198803150035", 6222021204001234, 7000],
    ["王五", "wang@example.com", "销售部", 330402880315002, "6222021204001230001", 9000],
]


def long_numbers(path, hidden=False):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "工资"
    sheet.append(LONG_HEADERS)
    for person in LONG_PEOPLE:
        sheet.append(person)
        for column in (4, 5):
            if not isinstance(person[column - 1], str):
                sheet.cell(sheet.max_row, column).number_format = "0"
    if hidden:
        sheet.column_dimensions["D"].hidden = True
        sheet.column_dimensions["E"].hidden = True
    book.save(path)


def long_numbers_xls(path):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("工资")
    whole = xlwt.XFStyle()
    whole.num_format_str = "0"
    for column, title in enumerate(LONG_HEADERS):
        sheet.write(0, column, title)
    for row, person in enumerate(LONG_PEOPLE, 1):
        for column, value in enumerate(person):
            if isinstance(value, str):
                sheet.write(row, column, value)
            else:
                sheet.write(row, column, float(value), whole)
    book.save(path)


THREE_TOP = ["序号", "姓名", "应发工资", None, None, None, "邮箱"]
THREE_MIDDLE = [None, None, "固定工资", None, "绩效工资", "应发合计", None]
THREE_BOTTOM = [None, None, "基本工资", "岗位工资", None, None, None]
THREE_PEOPLE = [[1, "张三", 5000, 800, 1200, 7000, "zhang@example.com"],
                [2, "李四", 6000, 900, 1100, 8000, "li@example.com"]]


def three_headings(path, merged_down=True):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "工资"
    for row in (THREE_TOP, THREE_MIDDLE, THREE_BOTTOM, *THREE_PEOPLE):
        sheet.append(row)
    sheet.merge_cells("C1:F1")
    sheet.merge_cells("C2:D2")
    if merged_down:
        for cells in ("A1:A3", "B1:B3", "E2:E3", "F2:F3", "G1:G3"):
            sheet.merge_cells(cells)
    book.save(path)


def two_months(path):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "工资"
    written = 0   # rows appended: an empty sheet's max_row is 1 already
    for month in (1, 2):
        if month == 2:
            sheet.append(["2025年%d月工资表" % month])
            written += 1
            sheet.merge_cells(start_row=written, start_column=1, end_row=written, end_column=7)
        top = written + 1
        for row in (THREE_TOP, THREE_MIDDLE, THREE_BOTTOM):
            sheet.append(row)
        written += 3
        sheet.merge_cells(start_row=top, start_column=3, end_row=top, end_column=6)
        sheet.merge_cells(start_row=top + 1, start_column=3, end_row=top + 1, end_column=4)
        for column in (1, 2, 7):
            sheet.merge_cells(start_row=top, start_column=column, end_row=top + 2, end_column=column)
        for column in (5, 6):
            sheet.merge_cells(start_row=top + 1, start_column=column, end_row=top + 2, end_column=column)
        for person in THREE_PEOPLE:
            sheet.append(person)
        written += len(THREE_PEOPLE)
    sheet.append([])
    sheet.append([None, "出纳：王芳", None, "会计：李四", None, "主管：陶明"])
    sheet.append([None, "2025年2月28日"])
    book.save(path)


DEPARTMENTS = {"财务部": [("李娜", "li.na@example.com", 12000), ("孙浩", "sunhao@example.com", 8000)],
               "生产部": [("王强", "wangqiang@example.com", 9000), ("刘洋", "liuyang@example.com", 7000),
                       ("马丽", "mali@example.com", 6500)],
               "销售部": [("陈静", "chenjing@example.com", 15000), ("赵磊", "zhaolei@example.com", 21000)]}


STACKED_HEADING = ["序号", "姓名", "部门", "应发工资", "个税", "实发工资", "邮箱"]
STACKED_SECOND = {
    "worded": STACKED_HEADING[:5] + ["实发金额", "邮箱"],
    "units": ["序号", "姓名", "部门", "实发工资（元）", "个税（元）", "应发工资（元）", "邮箱"],
    "reordered": ["序号", "部门", "姓名", "实发工资", "个税", "应发工资", "邮箱"],
    "reordered_worded": ["序号", "部门", "姓名", "实发金额", "个税", "应发工资", "邮箱"],
}
STACKED_PEOPLE = [[[1, "张三", "一车间", 8000, 300, 7000, "zhang@example.com"],
                   [2, "李四", "一车间", 8500, 350, 7400, "li@example.com"]],
                  [[3, "王五", "二车间", 9000, 400, 7800, "wang@example.com"],
                   [4, "赵六", "二车间", 7600, 250, 6700, "zhao@example.com"]]]


def stacked_workshops(path, second):
    """Two workshops on one sheet, the second headed as STACKED_SECOND
    words it, its people's cells in that heading's order."""
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "工资表"
    for shop, heading in enumerate((STACKED_HEADING, STACKED_SECOND[second])):
        sheet.append(["2025年1月工资表（%s车间）" % "一二"[shop]])
        sheet.append(heading)
        for person in STACKED_PEOPLE[shop]:
            by_title = dict(zip(STACKED_HEADING, person))
            sheet.append([by_title[title.replace("（元）", "").replace("实发金额", "实发工资")] for title in heading])
        sheet.append([])
    book.save(path)


def departments(path):
    book = openpyxl.Workbook()
    book.remove(book.active)
    for department, people in DEPARTMENTS.items():
        sheet = book.create_sheet(department)
        sheet.append(["序号", "姓名", "部门", "实发工资", "邮箱"])
        for index, (name, address, net) in enumerate(people, 1):
            sheet.append([index, name, department, net, address])
        sheet.append([None, "合计", None, sum(p[2] for p in people), None])
    summary = book.create_sheet("汇总")
    summary.append(["部门", "人数", "实发工资"])
    for department, people in DEPARTMENTS.items():
        summary.append([department, len(people), sum(p[2] for p in people)])
    book.save(path)


PAY_HEADING = ["序号", "姓名", "部门", "应发工资", "个税", "实发工资", "邮箱"]
PAY_PEOPLE = [[1, "张三", "财务部", 8000, 300, 7000, "zhang@example.com"],
              [2, "李四", "财务部", 8500, 350, 7400, "li@example.com"],
              [3, "王五", "工程部", 9000, 400, 7800, "wang@example.com"]]


def bank_transfer_list(sheet, titled):
    """The bank's transfer list: 姓名 | 账号 | 金额 and the purpose of each
    transfer, its column untitled unless titled."""
    sheet.append(["姓名", "账号", "金额"] + (["用途"] if titled else []))
    for number, person in enumerate(PAY_PEOPLE):
        sheet.append([person[1], "62170028700152643%02d" % number, person[5], "2025年3月工资"])
    sheet.append(["合计", None, sum(person[5] for person in PAY_PEOPLE)])


SHARED_HEADING = PAY_HEADING[:3] + ["养老保险", "医疗保险", "住房公积金"] + PAY_HEADING[3:]


def pay_sheet(sheet, subtotals=None, below=False, shared=False):
    """The pay sheet; subtotals: a row of sums under each department and one
    of all (合计 in 序号) under them, the label 财务部小计 in the 姓名 cell
    ("name", no 合计 row), in the 部门 cell ("dept") or none ("bare", the sums
    alone); below: the company's share of social insurance as a table
    of its own under the pay table; shared: the pay table heads the persons'
    own 养老保险, 医疗保险 and 住房公积金 as the company's share does."""
    sheet.append(SHARED_HEADING if shared else PAY_HEADING)
    for department in ("财务部", "工程部"):
        people = [person for person in PAY_PEOPLE if person[2] == department]
        for person in people:
            sheet.append(person[:3] + [400, 100, 350] + person[3:] if shared else person)
        sums = [sum(p[k] for p in people) for k in (3, 4, 5)]
        if subtotals == "name":
            sheet.append([None, department + "小计", None] + sums)
        elif subtotals == "dept":
            sheet.append([None, None, department + "小计"] + sums)
        elif subtotals == "bare":
            sheet.append([None, None, None] + sums)
    if subtotals in ("dept", "bare"):
        sheet.append(["合计" if subtotals == "dept" else None, None, None]
                     + [sum(p[k] for p in PAY_PEOPLE) for k in (3, 4, 5)])
    if below:
        sheet.append([])
        sheet.append(["单位缴纳部分"])
        sheet.append(["序号", "姓名", "部门", "养老保险", "医疗保险", "住房公积金", "单位合计"])
        for person in PAY_PEOPLE:
            sheet.append(person[:3] + [800, 400, 600, 1800])


def books_with_other_sheets(folder):
    """A pay sheet beside the bank's transfer list (first, or second), the
    transfer list titled throughout (a control); a pay sheet with
    department subtotals in 姓名; one with a table under it."""
    for name, order, titled in (("bank_transfer_first.xlsx", ("bank", "pay"), False),
                                ("bank_transfer_second.xlsx", ("pay", "bank"), False),
                                ("bank_transfer_titled.xlsx", ("bank", "pay"), True)):
        book = openpyxl.Workbook()
        book.remove(book.active)
        for which in order:
            if which == "bank":
                bank_transfer_list(book.create_sheet("银行代发"), titled)
            else:
                pay_sheet(book.create_sheet("3月工资"))
        book.save(os.path.join(folder, name))
    for name, options in (("subtotals_in_name.xlsx", {"subtotals": "name"}),
                          ("subtotals_in_department.xlsx", {"subtotals": "dept"}),
                          ("subtotals_unlabelled.xlsx", {"subtotals": "bare"}),
                          ("company_part_below.xlsx", {"below": True}),
                          ("company_part_below_shared_titles.xlsx", {"below": True, "shared": True})):
        book = openpyxl.Workbook()
        book.active.title = "工资表"
        pay_sheet(book.active, **options)
        book.save(os.path.join(folder, name))


def bilingual_two_names(path):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "工资"
    sheet.append(["姓名", "姓名 Name", "邮箱", "实发工资"])
    sheet.append(["张三", "Zhang San", "zhang@example.com", 8000])
    sheet.append(["李四", "Li Si", "li@example.com", 7000])
    book.save(path)


# xlwt names the built-in formats 14-22 by these codes (no format record).
BUILTIN_DATE_FORMATS = ["M/D/YY", "D-MMM-YY", "D-MMM", "MMM-YY", "h:mm AM/PM", "h:mm:ss AM/PM", "h:mm", "h:mm:ss",
                        "M/D/YY h:mm"]


def xls_builtin_dates(path):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("工资")
    moment = datetime.datetime(2024, 1, 5, 14, 30)
    sheet.write(0, 0, "姓名")
    sheet.write(0, 1, "邮箱")
    sheet.write(1, 0, "张三")
    sheet.write(1, 1, "zhang@example.com")
    for offset, code in enumerate(BUILTIN_DATE_FORMATS):
        style = xlwt.XFStyle()
        style.num_format_str = code
        sheet.write(0, 2 + offset, moment, style)
        sheet.write(1, 2 + offset, moment, style)
    book.save(path)


def main(folder):
    join = lambda name: os.path.join(folder, name)  # noqa: E731
    long_numbers(join("long_numbers.xlsx"))
    long_numbers(join("long_numbers_hidden.xlsx"), hidden=True)
    long_numbers_xls(join("long_numbers.xls"))
    three_headings(join("three_headings.xlsx"))
    three_headings(join("three_headings_open.xlsx"), merged_down=False)
    departments(join("departments.xlsx"))
    two_months(join("two_months.xlsx"))
    for second in STACKED_SECOND:
        stacked_workshops(join("stacked_%s.xlsx" % second), second)
    bilingual_two_names(join("two_name_columns_bilingual.xlsx"))
    books_with_other_sheets(folder)
    xls_builtin_dates(join("xls_builtin_dates.xls"))


if __name__ == "__main__":
    main(sys.argv[1])
