#!/usr/bin/env python3
"""Writes one month's payroll of the company of company.py in many layouts.

Usage: make_payroll_layouts.py <folder>

Ten employees, defined once below (姓名, 身份证号, 邮箱, 部门, the items of
应发, the deductions and 实发), written as payroll programs and accountants
lay the sheet out: the titles of the address and pay columns (邮箱, 电子邮箱,
邮箱地址, E-mail; 应发工资/应发合计, 实发工资/实发合计), a title and a unit
row above the header, a two-row header whose 应发工资 and 代扣款项 groups
are merged over their items, the 身份证号 column hidden (marked, or by a
width of no pixel written in single quotes or as 0.001), a 合计 row and a
制表人 line below the employees, amounts under #,##0.00, #,##0 and 0.00,
应发 and 实发 as formulas with their saved values, each department's 部门
cell merged over its employees, titles in Chinese and English (姓名 Name),
入职日期 and 工资月份 under the formats a Chinese-language Excel saves by id
alone; as HR systems export it: 身份证号 behind
an apostrophe, a 小计 line under each department, a sheet of the
departments' sums or of the attendance beside the employees'; .xlsx by
openpyxl and XlsxWriter, .xls saved by LibreOffice Calc (all in one
soffice run).

payroll_layouts.json beside them says for each file what the payslip page
must give: "headers", the columns it shows and attaches by default (the
ones the sheet shows, in its order); "employees", each one's name, address
and the text of each of those columns as the sheet shows it; or "refusal",
words the true reason names.
"""
import datetime
import json
import os
import sys
import zipfile
from decimal import Decimal, ROUND_HALF_UP

import openpyxl
import xlsxwriter
from openpyxl.utils import get_column_letter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from calc import save_as_xls  # noqa: E402
from company import COMPANY_NAME, YEAR  # noqa: E402

MONTH = 3
ID_WEIGHTS = (7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2)


def resident_id(first17):
    return first17 + "10X98765432"[sum(int(c) * w for c, w in zip(first17, ID_WEIGHTS)) % 11]


def cents(value):
    return Decimal(value).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)


def income_tax(taxable):
    """The month's withholding on a first month's taxable income."""
    if taxable <= 0:
        return Decimal(0)
    for limit, rate, quick in ((3000, "0.03", 0), (12000, "0.10", 210), (25000, "0.20", 1410)):
        if taxable <= limit:
            return cents(taxable * Decimal(rate) - quick)
    return cents(taxable * Decimal("0.25") - 2660)


PEOPLE = [("王建华", "wangjianhua", "生产部"), ("李秀英", "lixiuying", "生产部"), ("张伟", "zhangwei", "生产部"),
          ("刘洋", "liuyang", "技术部"), ("陈静", "chenjing", "技术部"), ("杨帆", "yangfan", "技术部"),
          ("赵敏", "zhaomin", "财务部"), ("黄磊", "huanglei", "财务部"), ("周婷", "zhouting", "销售部"),
          ("吴刚", "wugang", "销售部")]


def employees():
    out = []
    for i, (name, mail, department) in enumerate(PEOPLE):
        base = Decimal(5200 + (i * 1370) % 9000)
        bonus = cents(Decimal(800 + (i * 2713) % 6000) + Decimal((i * 47) % 100) / 100)
        gross = base + bonus
        pension, medical = cents(base * Decimal("0.08")), cents(base * Decimal("0.02"))
        unemployment, fund = cents(base * Decimal("0.005")), cents(base * Decimal("0.07"))
        tax = income_tax(gross - pension - medical - unemployment - fund - 5000)
        net = gross - pension - medical - unemployment - fund - tax
        birth = datetime.date(1975 + (i * 3) % 24, 1 + (i * 5) % 12, 1 + (i * 7) % 28)
        hired = datetime.date(2012 + (i * 5) % 11, 1 + (i * 7) % 12, 1 + (i * 11) % 28)
        out.append({"index": i + 1, "name": name, "id": resident_id("320211%s%03d" % (birth.strftime("%Y%m%d"),
                                                                                     100 + i * 37 % 900)),
                    "email": "%s@hengyuan-precision.cn" % mail, "department": department, "base": base,
                    "bonus": bonus, "gross": gross, "pension": pension, "medical": medical,
                    "unemployment": unemployment, "fund": fund, "tax": tax, "net": net,
                    "hired": hired, "month": datetime.date(YEAR, MONTH, 1)})
    return out


MONEY = ("base", "bonus", "gross", "pension", "medical", "unemployment", "fund", "tax", "net")
# (key, title) in the order of the usual sheet.
COLUMNS = [("index", "序号"), ("name", "姓名"), ("id", "身份证号"), ("email", "邮箱"), ("department", "部门"),
           ("base", "基本工资"), ("bonus", "绩效工资"), ("gross", "应发工资"), ("pension", "养老保险"),
           ("medical", "医疗保险"), ("unemployment", "失业保险"), ("fund", "住房公积金"), ("tax", "个人所得税"),
           ("net", "实发工资")]
# Dates as a Chinese-language Excel saves them, after 部门: (key, title, the
# format's code and the built-in id the program writes for it alone).
DATE_COLUMNS = [("hired", "入职日期", 'yyyy"年"m"月"d"日"', 31), ("month", "工资月份", 'yyyy"年"m"月"', 57)]
DATES = {key for key, _, _, _ in DATE_COLUMNS}
# Titles in Chinese and English, as a foreign company's template heads them.
BILINGUAL = {"index": "序号 No.", "name": "姓名 Name", "id": "身份证号 ID No.", "email": "邮箱 Email",
             "department": "部门 Dept.", "base": "基本工资 Base Pay", "bonus": "绩效工资 Bonus",
             "gross": "应发工资 Gross Pay", "pension": "养老保险 Pension", "medical": "医疗保险 Medical",
             "unemployment": "失业保险 Unemployment", "fund": "住房公积金 Housing Fund", "tax": "个人所得税 IIT",
             "net": "实发工资 Net Pay"}
# The two-row header: groups over the columns they hold, the rest merged down.
GROUPS = [("应发工资", ("base", "bonus", "gross")),
          ("代扣款项", ("pension", "medical", "unemployment", "fund", "tax"))]


def general(value):
    """A number as a General cell shows it."""
    value = Decimal(value)
    return str(int(value)) if value == value.to_integral_value() else format(float(value), "")


def shown(value, number_format):
    """A number as a cell of one of the sheets' formats shows it."""
    if number_format is None:
        return general(value)
    places = len(number_format.split(".")[1]) if "." in number_format else 0
    rounded = Decimal(value).quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)
    return (("{:,.%df}" if "," in number_format else "{:.%df}") % places).format(rounded)


class Layout:
    def __init__(self, titles=None, formats=None, two_rows=False, hidden=(), total_row=False, formulas=False,
                 merged_departments=False, writer="openpyxl", refusal=None, hidden_width=None, dates=False):
        self.titles = dict(titles or {})
        self.dates = dates   # the date columns of DATE_COLUMNS (openpyxl only)
        self.formats = formats or {}
        self.two_rows, self.hidden, self.total_row = two_rows, hidden, total_row
        # How the hidden columns are hidden: marked (None), or the text of
        # their width attribute, quotes and all (width="0.001", width='0').
        self.hidden_width = hidden_width
        self.formulas, self.merged_departments, self.writer = formulas, merged_departments, writer
        self.refusal = refusal

    def columns(self):
        if not self.dates:
            return COLUMNS
        at = 1 + [k for k, _ in COLUMNS].index("department")
        return COLUMNS[:at] + [(key, title) for key, title, _, _ in DATE_COLUMNS] + COLUMNS[at:]

    def title(self, key):
        return self.titles.get(key, dict(self.columns())[key])

    def headers(self):
        """The columns the page shows and attaches, as it names them."""
        out = []
        for key, _ in self.columns():
            if key in self.hidden:
                continue
            group = next((g for g, keys in GROUPS if key in keys), None) if self.two_rows else None
            out.append(group + "-" + self.title(key) if group else self.title(key))
        return out

    def text(self, person, key):
        value = person[key]
        if key in MONEY:
            return shown(value, self.formats.get(key))
        if key in DATES:
            return value.isoformat()   # the payslip page writes every date so
        return str(value)

    def expected(self, people):
        if self.refusal:
            return {"refusal": self.refusal}
        headers = self.headers()
        keys = [key for key, _ in self.columns() if key not in self.hidden]
        return {"headers": headers,
                "employees": [{"name": p["name"], "email": p["email"],
                               "values": [[h, self.text(p, k)] for h, k in zip(headers, keys)]} for p in people]}


def write_xlsxwriter(path, layout, people):
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet("%d年%d月工资" % (YEAR, MONTH))
    formats = {}

    def style(number_format, **extra):
        key = (number_format, tuple(sorted(extra.items())))
        if key not in formats:
            properties = dict(extra)
            if number_format:
                properties["num_format"] = number_format
            formats[key] = book.add_format(properties)
        return formats[key]

    head = style(None, bold=True, align="center", valign="vcenter", border=1)
    last = len(COLUMNS) - 1
    row = 0
    if layout.two_rows or layout.titles.get("_title"):
        sheet.merge_range(row, 0, row, last, "%s%d年%d月工资表" % (COMPANY_NAME, YEAR, MONTH),
                          style(None, bold=True, font_size=16, align="center"))
        sheet.write_string(row + 1, last, "单位：元")
        row += 2
    if layout.two_rows:
        for column, (key, _) in enumerate(COLUMNS):
            group = next(((g, keys) for g, keys in GROUPS if key in keys), None)
            if group is None:
                sheet.merge_range(row, column, row + 1, column, layout.title(key), head)
            elif key == group[1][0]:
                sheet.merge_range(row, column, row, column + len(group[1]) - 1, group[0], head)
            if group:
                sheet.write_string(row + 1, column, layout.title(key), head)
        row += 2
    else:
        for column, (key, _) in enumerate(COLUMNS):
            sheet.write_string(row, column, layout.title(key), head)
        row += 1
    for person in people:
        for column, (key, _) in enumerate(COLUMNS):
            value = person[key]
            cell = style(layout.formats.get(key)) if key in MONEY else None
            letter = lambda k: get_column_letter(1 + [c for c, _ in COLUMNS].index(k))  # noqa: E731
            if layout.formulas and key == "gross":
                sheet.write_formula(row, column, "=%s%d+%s%d" % (letter("base"), row + 1, letter("bonus"), row + 1),
                                    cell, float(value))
            elif layout.formulas and key == "net":
                deductions = "-".join("%s%d" % (letter(k), row + 1)
                                      for k in ("pension", "medical", "unemployment", "fund", "tax"))
                sheet.write_formula(row, column, "=%s%d-%s" % (letter("gross"), row + 1, deductions), cell,
                                    float(value))
            elif key in MONEY or key == "index":
                sheet.write_number(row, column, float(value), cell)
            else:
                sheet.write_string(row, column, value)
        row += 1
    if layout.total_row:
        write_totals(lambda r, c, v, f=None: sheet.write(r, c, v, style(f) if f else None), row, layout, people)
    for column, (key, _) in enumerate(COLUMNS):
        if key in layout.hidden:
            sheet.set_column(column, column, None, None, {"hidden": True})
    book.close()


def write_totals(put, row, layout, people):
    put(row, 1, "合计")
    for column, (key, _) in enumerate(COLUMNS):
        if key in MONEY:
            put(row, column, float(sum(p[key] for p in people)), layout.formats.get(key))
    put(row + 2, 0, "制表人：赵敏")


def write_openpyxl(path, layout, people):
    from openpyxl.styles import numbers
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "%d年%d月工资" % (YEAR, MONTH)
    columns = layout.columns()
    sheet.append([layout.title(key) for key, _ in columns])
    # A Chinese-language Excel writes its date formats by id alone, which
    # openpyxl does for the codes it takes for built-in ones.
    for _, _, code, number in DATE_COLUMNS:
        numbers.BUILTIN_FORMATS_REVERSE[code] = number
    try:
        for person in people:
            sheet.append([float(person[key]) if key in MONEY
                          else (person[key] - datetime.date(1899, 12, 30)).days if key in DATES
                          else person[key] for key, _ in columns])
            for column, (key, _) in enumerate(columns, start=1):
                if key in layout.formats:
                    sheet.cell(sheet.max_row, column).number_format = layout.formats[key]
                if key in DATES:
                    sheet.cell(sheet.max_row, column).number_format = next(c for k, _, c, _ in DATE_COLUMNS if k == key)
    finally:
        for _, _, code, _ in DATE_COLUMNS:
            numbers.BUILTIN_FORMATS_REVERSE.pop(code, None)
    if layout.merged_departments:
        column = 1 + [k for k, _ in COLUMNS].index("department")
        start = 2
        for index in range(1, len(people) + 1):
            if index == len(people) or people[index]["department"] != people[start - 2]["department"]:
                if index + 1 > start:
                    sheet.merge_cells(start_row=start, start_column=column, end_row=index + 1, end_column=column)
                start = index + 2
    if layout.total_row:
        def put(r, c, v, f=None):
            cell = sheet.cell(r + 1, c + 1, v)
            if f:
                cell.number_format = f
        write_totals(put, sheet.max_row, layout, people)
    for column, (key, _) in enumerate(columns, start=1):
        if key in layout.hidden:
            if layout.hidden_width is None:
                sheet.column_dimensions[get_column_letter(column)].hidden = True
            else:
                sheet.column_dimensions[get_column_letter(column)].width = 1
    book.save(path)
    if layout.hidden_width is not None:
        # openpyxl writes width="1"; the attribute becomes the layout's, as
        # the program it stands for writes it.
        rewrite_sheet(path, lambda xml: xml.replace(b'width="1"', layout.hidden_width.encode("ascii")))


def rewrite_sheet(path, change):
    """Rewrites the worksheet XML of the one-sheet package at path."""
    with zipfile.ZipFile(path) as package:
        parts = [(info, package.read(info)) for info in package.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for info, data in parts:
            if info.filename == "xl/worksheets/sheet1.xml":
                changed = change(data)
                assert changed != data, "the sheet was written otherwise than expected"
                data = changed
            package.writestr(info, data)


THOUSANDS = {key: "#,##0.00" for key in MONEY}
LAYOUTS = [
    ("plain", "one header row, General numbers", Layout(), True),
    ("mail_dianzi", "电子邮箱, 应发合计, 实发合计", Layout({"email": "电子邮箱", "gross": "应发合计", "net": "实发合计"}),
     False),
    ("mail_dizhi", "邮箱地址", Layout({"email": "邮箱地址"}), False),
    ("mail_email", "E-mail", Layout({"email": "E-mail"}), False),
    ("title_row", "a merged title and a unit row above the header, amounts #,##0.00",
     Layout({"_title": True}, THOUSANDS, writer="xlsxwriter"), True),
    ("two_row_header", "a two-row header, 应发工资 and 代扣款项 merged over their items",
     Layout(formats=THOUSANDS, two_rows=True, writer="xlsxwriter"), True),
    ("hidden_id", "身份证号 hidden", Layout(hidden=("id",)), True),
    # Calc gives a column of no width its width back when it saves: no .xls.
    ("hidden_id_quoted", "身份证号 at width='0', the attribute in single quotes",
     Layout(hidden=("id",), hidden_width="width='0'"), False),
    ("hidden_id_tiny", "身份证号 at a width of 0.001 (no pixel)",
     Layout(hidden=("id",), hidden_width='width="0.001"'), False),
    ("hidden_id_tiny_formats", "身份证号 at a width of 0.001, amounts #,##0.00",
     Layout(formats=THOUSANDS, hidden=("id",), hidden_width='width="0.001"'), False),
    ("total_row", "a 合计 row and a 制表人 line below the employees", Layout(total_row=True), True),
    ("formats", "基本工资 #,##0, 绩效工资 0.00, the rest #,##0.00",
     Layout(formats=dict(THOUSANDS, base="#,##0", bonus="0.00")), True),
    ("formulas", "应发 and 实发 as formulas with their saved values", Layout(formats=THOUSANDS, formulas=True,
                                                                              writer="xlsxwriter"), False),
    ("merged_departments", "each department's 部门 merged over its employees",
     Layout(merged_departments=True, refusal=["合并单元格"]), True),
    ("bilingual", "titles in Chinese and English (姓名 Name, 邮箱 Email, 实发工资 Net Pay)", Layout(BILINGUAL), True),
    ("chinese_excel_dates", "入职日期 and 工资月份 under the date formats a Chinese-language Excel writes by id "
     "(31, 57)", Layout(dates=True, formats=THOUSANDS), True),
]


# ---------------------------------------------------------------- HR systems' sheets

def write_hr_export(path, layout, people):
    """An HR system's export: 身份证号 typed as text behind an apostrophe
    (Excel's quote prefix), a 小计 line under each department, a summary
    sheet beside the employees'."""
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "%d年%d月工资" % (YEAR, MONTH)
    summary = None
    if layout.summary == "attendance":
        # The month's attendance: the employees by name, no addresses.
        summary = book.create_sheet("考勤", 0)
        summary.append(["序号", "姓名", "部门", "应出勤天数", "实出勤天数"])
        for person in people:
            summary.append([person["index"], person["name"], person["department"], 23, 23 - person["index"] % 3])
    elif layout.summary:
        summary = book.create_sheet("部门汇总", 0 if layout.summary == "before" else 1)
        summary.append(["部门", "人数", "应发工资", "实发工资"])
        for department in dict.fromkeys(p["department"] for p in people):
            members = [p for p in people if p["department"] == department]
            summary.append([department, len(members), float(sum(p["gross"] for p in members)),
                            float(sum(p["net"] for p in members))])
        summary.append(["合计", len(people), float(sum(p["gross"] for p in people)),
                        float(sum(p["net"] for p in people))])
    sheet.append([layout.title(key) for key, _ in COLUMNS])
    for index, person in enumerate(people):
        values = []
        for key, _ in COLUMNS:
            values.append(float(person[key]) if key in MONEY else person[key])
        sheet.append(values)
        if layout.id_prefix:
            sheet.cell(sheet.max_row, 1 + [k for k, _ in COLUMNS].index("id")).quotePrefix = True
        last = index + 1 == len(people) or people[index + 1]["department"] != person["department"]
        if layout.subtotals and last:
            members = [p for p in people if p["department"] == person["department"]]
            row = [None] * len(COLUMNS)
            row[[k for k, _ in COLUMNS].index("department")] = person["department"] + " 小计"
            for column, (key, _) in enumerate(COLUMNS):
                if key in MONEY:
                    row[column] = float(sum(p[key] for p in members))
            sheet.append(row)
    book.save(path)


class HrLayout(Layout):
    def __init__(self, id_prefix=False, subtotals=False, summary=None, **others):
        super().__init__(**others)
        self.id_prefix, self.subtotals, self.summary = id_prefix, subtotals, summary


OTHER_LAYOUTS = [
    ("hr_id_text", "身份证号 as text behind an apostrophe (Excel's quote prefix)", HrLayout(id_prefix=True),
     write_hr_export),
    ("hr_subtotals", "a 小计 line under each department, between the employees", HrLayout(subtotals=True),
     write_hr_export),
    ("hr_summary_first", "a sheet of the departments' sums before the employees' sheet",
     HrLayout(summary="before"), write_hr_export),
    ("hr_summary_after", "a sheet of the departments' sums after the employees' sheet", HrLayout(summary="after"),
     write_hr_export),
    ("hr_attendance_first", "the month's attendance by name, without addresses, before the employees' sheet",
     HrLayout(summary="attendance"), write_hr_export),
]


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    people = employees()
    manifest = {"company": COMPANY_NAME, "month": "%d年%02d月" % (YEAR, MONTH), "files": []}
    conversions = []
    for stem, shows, layout, xls in LAYOUTS:
        name = "payroll_%s.xlsx" % stem
        path = os.path.join(folder, name)
        (write_xlsxwriter if layout.writer == "xlsxwriter" else write_openpyxl)(path, layout, people)
        manifest["files"].append(dict(file=name, shows=shows, **layout.expected(people)))
        if xls:
            conversions.append((path, path[:-1]))
            manifest["files"].append(dict(file=name[:-1], shows=shows + ", .xls saved by LibreOffice Calc",
                                          **layout.expected(people)))
    for stem, shows, layout, write in OTHER_LAYOUTS:
        name = "payroll_%s.xlsx" % stem
        write(os.path.join(folder, name), layout, people)
        manifest["files"].append(dict(file=name, shows=shows, **layout.expected(people)))
    save_as_xls(conversions)
    with open(os.path.join(folder, "payroll_layouts.json"), "w", encoding="utf-8") as stream:
        json.dump(manifest, stream, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
