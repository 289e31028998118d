#!/usr/bin/env python3
"""Writes the statements of one listed company as financial data sites and
market terminals export them: the items in rows, several report dates in
columns, the newest first, a unit after each name, "--" for none.
Usage: make_period_exports.py <folder>

  balance-years.xlsx     资产负债表: 报告日期 | 2023-12-31 … 2019-12-31, names
                         suffixed (万元), 流动资产 / 流动负债 group rows
  income-quarters.xlsx   利润表 alone: 报告期 | 2019年三季报 | 2019年中报 |
                         2019年一季报 | 2018年年报 … 2013年年报, names (亿元)
  income-years.xlsx      利润表 alone: 科目\\时间 | 2023 | 2022 | 2021 (年报 only)
  hk-ifrs.xlsx           a Hong Kong listing's IFRS words (应收账款及票据,
                         销售成本, 税前利润), 报表日期 | 2023-12-31 … 2020-12-31
  both-years.xlsx        the balance sheet and the income statement of
                         balance-years on two sheets
  two-dates.xlsx         both statements under 报告日期 | 2023-12-31 |
                         2022-12-31 alone, names suffixed (万元)
  quarter-ends.xls       both statements as another site's .xls: 报表日期 |
                         20240930 | 20231231 | 20230930 | 20221231, the dates
                         numbers, no unit after the names
  year-reports.xlsx      both statements under 报告期 | 2024年报 | 2023年报
                         alone, names suffixed (万元)
  item-heading.xlsx      both statements under 报表项目 | 2024-12-31 |
                         2023-12-31, names suffixed (万元)
  unit-cells.xls         both statements under 报表日期 | 2024-12-31 |
                         2023-12-31, each amount writing its unit (12406.15万)
  yi-cells.xlsx          the same, each amount in 亿 (1.240615亿)
  mixed-cells.xlsx       the same, amounts of 10000万 and more in 亿, the
                         others in 万 (2.041863亿 beside 12406.15万)
  date-cells.xlsx/.xls   both statements under 报告日期 | 2024-12-31 |
                         2023-12-31, the dates date cells (Excel dates, not
                         text), names suffixed (万元)
  date-years.xlsx        balance-years with its dates date cells
  date-cells.pdf         date-cells printed by LibreOffice, the names' column
                         widened, each sheet fitted to the page's width
  date-years.pdf         both statements of five year-ends printed so
  date-years-wide.pdf    date-years printed at its own width, its older
                         year-ends on pages of their own
  years-wide.pdf         both statements under 报告日期 | 2024 … 2020 (text),
                         printed so
  corner-dates.pdf       date-cells under 科目\\时间, printed so
  dated-names.pdf        date-cells under 日期 (no names' heading a statement
                         prints), printed so
  printed-years.pdf      both statements under 科目 | 2024年 | 2023年 (text),
                         printed by LibreOffice so
  printed-bare-years.pdf both statements under 报告日期 | 2024 | 2023 (text),
                         printed so
  right-years.pdf        printed-bare-years with its heading row set right in
                         its cells, the nil marks (--) left in theirs
  printed-gap-years.pdf  both statements under 报告日期 | 2024 | 2022, a year
                         between them, printed so
  printed-gap-dates.pdf  both under 报告日期 | 2024-12-31 | 2022-12-31 (text),
                         printed so
  drawn-dates.pdf        both statements under 报告日期 | 2024-12-31 |
                         2023-12-31 as another program draws them (ReportLab)
  drawn-years.pdf        both statements under 报告日期 | 2024 | 2023, drawn so
  item-years.xlsx        both statements under their items' label: 项目 |
                         2024 | 2023 | 2022, names suffixed (万元)
  item-rising.xlsx       both under 项目 | 2020年度 … 2024年度, the earliest first
  item-dates.xls         both under 科目 | 2024-12-31 … 2020-12-31 as date cells
  item-group-years.xlsx  the group's and the parent's statements (合并资产负债表,
                         母公司资产负债表, 合并利润表, 母公司利润表, the parent's
                         half the group's), each under 项目 | 2024 | 2023 | 2022
  item-years-fit.pdf     both under 项目 | 2024年度 … 2021年度, printed by
                         LibreOffice fitted to the page's width
  item-dates-wide.pdf    item-dates printed by LibreOffice at its own width,
                         its older year-ends on pages of their own
  drawn-item-years.pdf   both under 项目 | 2024 | 2023 drawn by a program, the
                         columns of 2022 and 2021 on a page of their own
  site-<form>-<shape>.xlsx/.xls/.pdf
                         both statements under the report headings brokers'
                         and terminals export: <form> actual (2024A), fy
                         (FY2024), month (2024-12), month-slash (2024/12),
                         month-dot (2024.12), month-words (2024年12月),
                         month-unit (2024-12(万元)), a Hong Kong listing's
                         fy-short (FY24) and fy-actual (FY2024A), year-end
                         (2024年末), month-first (12/31/2024), a terminal's
                         quarter (2024Q3), quarter-spaced (2024 Q3), half
                         (2024H1), quarters-words (2024年前三季度), the spans
                         of months span (2024年1-12月), span-dash (2024年1—12月),
                         span-months (2024年1月-12月), span-wave (2024年1～12月),
                         span-half (2024年1-6月), span-nine (2024年1-9月),
                         span-dot (2024.1-12), span-total (2024年1-12月累计),
                         span-ytd (本年累计(2024年1-12月), the years before
                         上年累计(…)), span-period (本期(2024年1-12月), the years
                         before 上期(…)), span-after (2024年1-12月(本年累计)),
                         year-report (2024年报), year-annual (2024年度),
                         day-report (2024-12-31(年报)), each year's
                         against the year before's; <shape> two (报告日期 |
                         the form of 2024 | of 2023), item-two (项目 | …),
                         five (报告日期 | 2024 … 2020) and item-five (项目 |
                         …), names suffixed (万元); the .xls LibreOffice's
                         conversion, the .pdf its print (two and item-five),
                         -two-wrapped.pdf and -item-five-wrapped.pdf the
                         print with the headings wrapped in their cells (the
                         five's narrower, over up to three lines)
  site-estimates.xlsx/.xls/.pdf, site-estimates-dates.xlsx/.xls
                         both under 项目 (and 报告日期) | 2026E | 2025E |
                         2024A | 2023A, a broker's forecasts first
  site-estimates-later.xlsx/.xls/.pdf
                         the same the earliest first, the forecasts last
  site-forecasts.xlsx/.xls/.pdf
                         both under 项目 | 2026E | 2025E, forecasts alone
  drawn-site-estimates.pdf
                         site-estimates drawn by ReportLab
  drawn-site-<form>.pdf  both under 项目 | 2024… | 2023… drawn by ReportLab
                         (actual, fy, month, fy-short, month-first, quarter,
                         span, span-dash, span-half, span-ytd, span-period,
                         span-after, year-report, year-annual, day-report)
  span-income-<form>.xlsx/.xls/.pdf, drawn-span-income-<form>.pdf
                         the income statement alone under a span of months,
                         the balance sheet under the span's year-ends
  bad-<form>.xlsx/.xls   both under spans that name no period (1-13月, 12-1月,
                         13月)
  company-span.xlsx/.xls/.pdf
                         a company's own statements, 2024年1-12月 above the
                         income statement's 本期金额 | 上期金额
  period-words.xlsx/.xls/.pdf, drawn-period-words.pdf
                         both under 项目 | 本报告期 | 上年同期, 报告日期：2024年
                         12月31日 above the balance sheet, 报告期：2024年1-12月
                         above the income statement; period-words-half the
                         same of 2024年6月30日 and 2024年1-6月,
                         period-words-undated with no date line
  <name>.xls/.pdf        both by xlwt, its file's name in each page's footer,
                         and LibreOffice's print of it: FOOTED_TWO under
                         报告日期 | 2024-12-31 | 2023-12-31, FOOTED_FIVE under
                         项目 | 2024-12-31 … 2020-12-31
The figures are the generator's own (each year's total the sum of its lines).
"""
import datetime
import os
import shutil
import sys
import tempfile

import openpyxl
from openpyxl.styles import Alignment
import xlwt
from reportlab.lib.pagesizes import A4
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfgen import canvas

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support", "layouts"))
import make_statement_layouts as layouts  # noqa: E402

YEARS = ["2023-12-31", "2022-12-31", "2021-12-31", "2020-12-31", "2019-12-31"]
QUARTERS = ["2019年三季报", "2019年中报", "2019年一季报", "2018年年报", "2017年年报", "2016年年报", "2015年年报",
            "2014年年报", "2013年年报"]


def year_values(base, years, step=0.93):
    return [round(base * step ** k, 2) for k in range(years)]


def balance_rows(count, unit="(万元)"):
    cash = year_values(12406.15, count)
    receivable = year_values(8615.4, count)
    stock = year_values(6204.82, count)
    current = [round(a + b + c, 2) for a, b, c in zip(cash, receivable, stock)]
    fixed = year_values(20418.63, count, 0.96)
    total = [round(a + b, 2) for a, b in zip(current, fixed)]
    loans = year_values(4806.2, count)
    payable = year_values(5218.41, count)
    short = [round(a + b, 2) for a, b in zip(loans, payable)]
    long_loans = year_values(3000.0, count, 1.0)
    liabilities = [round(a + b, 2) for a, b in zip(short, long_loans)]
    capital = [10000.0] * count
    retained = [round(t - l - c, 2) for t, l, c in zip(total, liabilities, capital)]
    equity = [round(c + r, 2) for c, r in zip(capital, retained)]
    return [("流动资产", None), ("货币资金" + unit, cash), ("应收账款" + unit, receivable), ("存货" + unit, stock),
            ("交易性金融资产" + unit, ["--"] * count), ("流动资产合计" + unit, current), ("非流动资产", None),
            ("固定资产" + unit, fixed), ("非流动资产合计" + unit, fixed), ("资产总计" + unit, total), ("流动负债", None),
            ("短期借款" + unit, loans), ("应付账款" + unit, payable), ("流动负债合计" + unit, short),
            ("非流动负债", None), ("长期借款" + unit, long_loans), ("非流动负债合计" + unit, long_loans),
            ("负债合计" + unit, liabilities), ("所有者权益", None), ("实收资本(或股本)" + unit, capital),
            ("未分配利润" + unit, retained), ("所有者权益(或股东权益)合计" + unit, equity),
            ("负债和所有者权益(或股东权益)总计" + unit, total)]


def income_rows(count, unit="(万元)"):
    revenue = year_values(48620.42, count)
    cost = [round(v * 0.77, 2) for v in revenue]
    selling = [round(v * 0.03, 2) for v in revenue]
    admin = [round(v * 0.05, 2) for v in revenue]
    operating = [round(r - c - s - a, 2) for r, c, s, a in zip(revenue, cost, selling, admin)]
    tax = [round(v * 0.15, 2) for v in operating]
    net = [round(o - t, 2) for o, t in zip(operating, tax)]
    return [("营业总收入" + unit, revenue), ("营业收入" + unit, revenue), ("营业总成本" + unit,
            [round(c + s + a, 2) for c, s, a in zip(cost, selling, admin)]), ("营业成本" + unit, cost),
            ("销售费用" + unit, selling), ("管理费用" + unit, admin), ("营业外收入" + unit, ["--"] * count),
            ("营业利润" + unit, operating), ("利润总额" + unit, operating), ("所得税费用" + unit, tax),
            ("净利润" + unit, net)]


def write_sheet(ws, label, periods, rows):
    ws.append([label] + periods)
    for name, values in rows:
        ws.append([name] + (values if values else [None] * len(periods)))


def book(path, sheets):
    workbook = openpyxl.Workbook()
    workbook.remove(workbook.active)
    for title, label, periods, rows in sheets:
        write_sheet(workbook.create_sheet(title), label, periods, rows)
    workbook.save(path)


def xls_book(path, sheets):
    workbook = xlwt.Workbook(encoding="utf-8")
    dated = xlwt.easyxf(num_format_str="YYYY-MM-DD")
    for title, label, periods, rows in sheets:
        ws = workbook.add_sheet(title)
        for column, value in enumerate([label] + periods):
            if isinstance(value, datetime.date):
                ws.write(0, column, datetime.datetime(value.year, value.month, value.day), dated)
            else:
                ws.write(0, column, value)
        for row, (name, values) in enumerate(rows, 1):
            for column, value in enumerate([name] + (values or [])):
                ws.write(row, column, value)
    workbook.save(path)


def written(rows, unit_of):
    """rows with each amount written with its unit, as unit_of gives it."""
    return [(name, values and [v if v == "--" else unit_of(v) for v in values]) for name, values in rows]


def in_wan(value):
    return "%.2f万" % value


def in_yi(value):
    return "%.6f亿" % (value / 10000.0)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    book(os.path.join(folder, "balance-years.xlsx"), [("资产负债表", "报告日期", YEARS, balance_rows(len(YEARS)))])
    book(os.path.join(folder, "income-quarters.xlsx"),
         [("利润表", "报告期", QUARTERS, income_rows(len(QUARTERS), "(亿元)"))])
    book(os.path.join(folder, "income-years.xlsx"), [("利润表", "科目\\时间", ["2023", "2022", "2021"], income_rows(3))])
    hk = [(name.replace("应收账款", "应收账款及票据"), values) for name, values in balance_rows(4, "")]
    hk_income = [(name.replace("营业成本", "销售成本").replace("利润总额", "税前利润"), values)
                 for name, values in income_rows(4, "")]
    book(os.path.join(folder, "hk-ifrs.xlsx"), [("资产负债表", "报表日期", YEARS[:4], hk),
                                                ("利润表", "报表日期", YEARS[:4], hk_income)])
    book(os.path.join(folder, "both-years.xlsx"), [("资产负债表", "报告日期", YEARS, balance_rows(len(YEARS))),
                                                   ("利润表", "报告日期", YEARS, income_rows(len(YEARS)))])
    book(os.path.join(folder, "two-dates.xlsx"), [("资产负债表", "报告日期", YEARS[:2], balance_rows(2)),
                                                  ("利润表", "报告日期", YEARS[:2], income_rows(2))])
    reports = ["2024年报", "2023年报"]
    book(os.path.join(folder, "year-reports.xlsx"), [("资产负债表", "报告期", reports, balance_rows(2)),
                                                     ("利润表", "报告期", reports, income_rows(2))])
    days = ["2024-12-31", "2023-12-31"]
    book(os.path.join(folder, "item-heading.xlsx"), [("资产负债表", "报表项目", days, balance_rows(2)),
                                                     ("利润表", "报表项目", days, income_rows(2))])
    for name, unit_of, writer in [("unit-cells.xls", in_wan, xls_book), ("yi-cells.xlsx", in_yi, book),
                                  ("mixed-cells.xlsx", lambda v: in_yi(v) if v >= 10000 else in_wan(v), book)]:
        writer(os.path.join(folder, name), [("资产负债表", "报表日期", days, written(balance_rows(2, ""), unit_of)),
                                            ("利润表", "报表日期", days, written(income_rows(2, ""), unit_of))])
    date_cells = [datetime.date(2024, 12, 31), datetime.date(2023, 12, 31)]
    for name, writer in [("date-cells.xlsx", book), ("date-cells.xls", xls_book)]:
        writer(os.path.join(folder, name), [("资产负债表", "报告日期", date_cells, balance_rows(2)),
                                            ("利润表", "报告日期", date_cells, income_rows(2))])
    # Sites listing 货币资金 … 流动资产合计 under no group row of their own.
    bare = [(name, values) for name, values in balance_rows(2) if values or name != "流动资产"]
    for name, writer, dates in [("no-group.xlsx", book, days), ("no-group.xls", xls_book, date_cells)]:
        writer(os.path.join(folder, name), [("资产负债表", "科目", dates, bare), ("利润表", "科目", dates, income_rows(2))])
    # Sites heading the report columns by their years alone.
    for name, writer, label, years in [("years.xlsx", book, "科目", ["2024年", "2023年"]),
                                       ("annual-years.xls", xls_book, "报告日期", ["2024年度", "2023年度"]),
                                       ("bare-years.xls", xls_book, "报告日期", ["2024", "2023"]),
                                       ("number-years.xlsx", book, "年份", [2024, 2023]),
                                       ("years-reversed.xlsx", book, "报告日期", ["2023", "2024"])]:
        ordered = (lambda values: values) if years[0] != "2023" else (lambda values: values and values[::-1])
        writer(os.path.join(folder, name), [("资产负债表", label, years, [(n, ordered(v)) for n, v in (bare if name == "years.xlsx" else balance_rows(2))]),
                                            ("利润表", label, years, [(n, ordered(v)) for n, v in income_rows(2)])])
    year_ends = [datetime.date(int(day[:4]), 12, 31) for day in YEARS]
    book(os.path.join(folder, "date-years.xlsx"), [("资产负债表", "报告日期", year_ends, balance_rows(len(YEARS)))])
    ends = [20240930, 20231231, 20230930, 20221231]
    xls_book(os.path.join(folder, "quarter-ends.xls"), [("资产负债表", "报表日期", ends, balance_rows(4, "")),
                                                        ("利润表", "报表日期", ends, income_rows(4, ""))])
    # Several periods under the items' own label.
    three = ["2024", "2023", "2022"]
    book(os.path.join(folder, "item-years.xlsx"), [("资产负债表", "项目", three, balance_rows(3)),
                                                   ("利润表", "项目", three, income_rows(3))])
    rising = ["%d年度" % year for year in range(2020, 2025)]
    book(os.path.join(folder, "item-rising.xlsx"),
         [("资产负债表", "项目", rising, [(n, v and v[::-1]) for n, v in balance_rows(5)]),
          ("利润表", "项目", rising, [(n, v and v[::-1]) for n, v in income_rows(5)])])
    xls_book(os.path.join(folder, "item-dates.xls"), [("资产负债表", "科目", year_ends, balance_rows(5)),
                                                      ("利润表", "科目", year_ends, income_rows(5))])
    half = lambda rows: [(n, v and [x if x == "--" else round(x / 2, 2) for x in v]) for n, v in rows]
    workbook = openpyxl.Workbook()
    workbook.remove(workbook.active)
    for title, rows in [("合并资产负债表", balance_rows(3)), ("母公司资产负债表", half(balance_rows(3))),
                        ("合并利润表", income_rows(3)), ("母公司利润表", half(income_rows(3)))]:
        ws = workbook.create_sheet(title)
        ws.append([title])
        write_sheet(ws, "项目", three, rows)
    workbook.save(os.path.join(folder, "item-group-years.xlsx"))
    printed_exports(folder, date_cells, year_ends)
    site_exports(folder)
    footed_exports(folder)


def draw_two_periods(path, font, label, heads):
    """A program's drawing of the two periods' statements, a page each:
    label over the names, heads over the amounts."""
    draw_periods(path, font, label, heads, (balance_rows(2), income_rows(2)))


def column_step(font, heads):
    """The columns' distance: 90 points, or the longest heading's width and
    a gap, as a program sets its columns apart."""
    return max([90] + [pdfmetrics.stringWidth(head, font, 9) + 16 for head in heads])


def draw_periods(path, font, label, heads, parts):
    """A program's drawing of the statements' rows in parts, a page each:
    label over the names, heads over the amounts."""
    draw_pages(path, font, label, [(heads, rows) for rows in parts])


def draw_pages(path, font, label, pages):
    """draw_periods with each page's own heads: pages is (heads, rows) a page,
    or (heads, rows, a date line above the table)."""
    c = canvas.Canvas(path, pagesize=A4)
    for page in pages:
        heads, rows = page[:2]
        step = column_step(font, heads)
        y = 800
        if len(page) > 2:
            # A date line above the table.
            c.setFont(font, 9)
            c.drawString(40, y + 15, page[2])
        for line, values in [(label, heads)] + rows:
            c.setFont(font, 9)
            c.drawString(40, y, line)
            for column, value in enumerate(values or []):
                c.drawRightString(320 + column * step, y, value if isinstance(value, str) else "%.2f" % value)
            y -= 15
        c.showPage()
    c.save()


def printed_exports(folder, date_cells, year_ends):
    """The exports printed to PDF: by LibreOffice, fitted to the page's width,
    and drawn by a program of its own."""
    sources = []
    with tempfile.TemporaryDirectory() as work:
        for name, label, dates in [("date-cells", "报告日期", date_cells), ("date-years", "报告日期", year_ends),
                                   ("corner-dates", "科目\\时间", date_cells), ("dated-names", "日期", date_cells),
                                   ("date-years-wide", "报告日期", year_ends),
                                   ("years-wide", "报告日期", [str(2024 - k) for k in range(len(YEARS))]),
                                   ("printed-years", "科目", ["2024年", "2023年"]),
                                   ("printed-bare-years", "报告日期", ["2024", "2023"]),
                                   ("right-years", "报告日期", ["2024", "2023"]),
                                   ("printed-gap-years", "报告日期", ["2024", "2022"]),
                                   ("printed-gap-dates", "报告日期", ["2024-12-31", "2022-12-31"]),
                                   ("item-years-fit", "项目", ["%d年度" % (2024 - k) for k in range(4)]),
                                   ("item-dates-wide", "科目", year_ends)]:
            workbook = openpyxl.Workbook()
            workbook.remove(workbook.active)
            for title, rows in [("资产负债表", balance_rows(len(dates))), ("利润表", income_rows(len(dates)))]:
                ws = workbook.create_sheet(title)
                write_sheet(ws, label, dates, rows)
                for cell in ws[1][1:]:
                    cell.number_format = "yyyy-mm-dd"
                    ws.column_dimensions[cell.column_letter].width = 14
                ws.column_dimensions["A"].width = 36
                if name.startswith("right-"):
                    for cell in ws[1]:
                        cell.alignment = Alignment(horizontal="right")
                if name.endswith("-wide"):
                    continue
                ws.sheet_properties.pageSetUpPr.fitToPage = True
                ws.page_setup.fitToWidth = 1
                ws.page_setup.fitToHeight = 0
            sources.append(os.path.join(work, name + ".xlsx"))
            workbook.save(sources[-1])
        layouts.soffice("pdf", sources, folder)
    font = layouts.cid_font()
    for name, heads in [("drawn-dates.pdf", ["2024-12-31", "2023-12-31"]), ("drawn-years.pdf", ["2024", "2023"])]:
        draw_two_periods(os.path.join(folder, name), font, "报告日期", heads)
    # The older years past the page's edge, on a page of their own.
    c = canvas.Canvas(os.path.join(folder, "drawn-item-years.pdf"), pagesize=A4)
    for rows in (balance_rows(4), income_rows(4)):
        for first, last in ((0, 2), (2, 4)):
            y = 800
            for line, values in [("项目", ["2024", "2023", "2022", "2021"])] + rows:
                c.setFont(font, 9)
                if first == 0:
                    c.drawString(40, y, line)
                for column, value in enumerate((values or [])[first:last]):
                    x = (320 if first == 0 else 120) + column * 90
                    c.drawRightString(x, y, value if isinstance(value, str) else "%.2f" % value)
                y -= 15
            c.showPage()
    c.save()


def estimate_rows(heads):
    """The balance sheet's and the income statement's rows under heads (the
    latest first, or the earliest), a broker's forecasts (2025E) among them
    growing on the latest year reported."""
    rising = heads[-1] > heads[0]
    ahead = len([head for head in heads if head.endswith("E")])
    reported = len(heads) - ahead
    parts = []
    for part in (balance_rows(max(reported, 1)), income_rows(max(reported, 1))):
        rows = []
        for n, v in part:
            if v:
                v = [v[0] if v[0] == "--" else round(v[0] * 1.1 ** (ahead - k), 2) for k in range(ahead)] + v[:reported]
                v = v[::-1] if rising else v
            rows.append((n, v))
        parts.append(rows)
    return parts


# Report headings of brokers' and terminals' exports, each of a year (%y
# its two last digits), and of a year's quarter or half.
SITE_FORMS = [("actual", "%dA"), ("fy", "FY%d"), ("month", "%d-12"), ("month-slash", "%d/12"),
              ("month-dot", "%d.12"), ("month-words", "%d年12月"), ("month-unit", "%d-12(万元)"),
              ("fy-short", "FY%y"), ("fy-actual", "FY%dA"), ("year-end", "%d年末"), ("month-first", "12/31/%d"),
              ("quarter", "%dQ3"), ("quarter-spaced", "%d Q3"), ("half", "%dH1"), ("quarters-words", "%d年前三季度"),
              ("span", "%d年1-12月"), ("span-dash", "%d年1—12月"), ("span-months", "%d年1月-12月"),
              ("span-wave", "%d年1～12月"), ("span-half", "%d年1-6月"), ("span-nine", "%d年1-9月"),
              ("span-dot", "%d.1-12"), ("span-total", "%d年1-12月累计"), ("span-ytd", "本年累计(%d年1-12月)"),
              ("span-period", "本期(%d年1-12月)"), ("span-after", "%d年1-12月(本年累计)"), ("year-report", "%d年报"),
              ("year-annual", "%d年度"), ("day-report", "%d-12-31(年报)")]
# Spans of months a statement's heading cannot mean: refused, never read.
BAD_SPANS = [("span-past", "%d年1-13月"), ("span-backward", "%d年12-1月"), ("span-month", "%d年13月")]


def site_head(pattern, year):
    # A terminal heads the years before its latest 上年累计(…), 上期(…).
    if year < 2024:
        pattern = pattern.replace("本年累计", "上年累计").replace("本期(", "上期(")
    return pattern.replace("%y", "%02d" % (year % 100)) if "%y" in pattern else pattern % year


def site_exports(folder):
    """The statements under the site headings of SITE_FORMS, two and five
    periods, under 报告日期 and under 项目; a broker's with its forecast
    columns first; the .xls and the prints by LibreOffice, some drawn."""
    sources = []
    prints = []
    with tempfile.TemporaryDirectory() as work:
        def save(name, label, heads, printed, wrapped=False):
            rows = estimate_rows(heads)
            workbook = openpyxl.Workbook()
            workbook.remove(workbook.active)
            for title, part in zip(["资产负债表", "利润表"], rows):
                ws = workbook.create_sheet(title)
                write_sheet(ws, label, heads, part)
                ws.column_dimensions["A"].width = 36
                for cell in ws[1][1:]:
                    # Wrapped, five periods' columns narrower: three lines.
                    ws.column_dimensions[cell.column_letter].width = 9 if wrapped and len(heads) > 2 else 14
                    if wrapped:
                        cell.alignment = Alignment(wrap_text=True)
                if wrapped:
                    ws.row_dimensions[1].height = 45 if len(heads) > 2 else 30
                ws.sheet_properties.pageSetUpPr.fitToPage = True
                ws.page_setup.fitToWidth = 1
                ws.page_setup.fitToHeight = 0
            # A heading wrapped in its cell is printed alone, its sheet left out.
            path = os.path.join(work if wrapped else folder, name + ".xlsx")
            workbook.save(path)
            if not wrapped:
                sources.append(path)
            if printed:
                prints.append(path)

        for form, pattern in SITE_FORMS:
            for shape, label, count in [("two", "报告日期", 2), ("item-two", "项目", 2), ("five", "报告日期", 5),
                                        ("item-five", "项目", 5)]:
                save("site-%s-%s" % (form, shape), label, [site_head(pattern, 2024 - k) for k in range(count)],
                     shape in ("two", "item-five"))
                if shape in ("two", "item-five"):
                    save("site-%s-%s-wrapped" % (form, shape), label,
                         [site_head(pattern, 2024 - k) for k in range(count)], True, True)
        estimates = ["2026E", "2025E", "2024A", "2023A"]
        save("site-estimates", "项目", estimates, True)
        save("site-estimates-dates", "报告日期", estimates, False)
        save("site-estimates-later", "项目", estimates[::-1], True)
        save("site-forecasts", "项目", estimates[:2], True)
        layouts.soffice("xls", sources, work)
        for source in sources:
            name = os.path.splitext(os.path.basename(source))[0] + ".xls"
            shutil.move(os.path.join(work, name), os.path.join(folder, name))
        layouts.soffice("pdf", prints, folder)
    font = layouts.cid_font()
    for form, pattern in SITE_FORMS[:3] + [f for f in SITE_FORMS if f[0] in ("fy-short", "month-first", "quarter", "span",
                                                                             "span-dash", "span-half", "span-ytd",
                                                                             "span-period", "span-after", "year-report",
                                                                             "year-annual", "day-report")]:
        draw_two_periods(os.path.join(folder, "drawn-site-%s.pdf" % form), font, "项目",
                         [site_head(pattern, 2024), site_head(pattern, 2023)])
    draw_periods(os.path.join(folder, "drawn-site-estimates.pdf"), font, "项目", estimates, estimate_rows(estimates))
    span_exports(folder)


def span_exports(folder):
    """The income statement alone under spans of months, the balance sheet
    under the span's year-ends (span-income-<form>: 报告日期 | 2024-12-31 |
    2023-12-31 over 报告日期 | 2024年1-12月 | 2023年1-12月), as .xlsx, .xls
    and LibreOffice's print, some drawn by ReportLab; the spans no period
    is (BAD_SPANS, bad-<form>.xlsx/.xls) over both statements; a company's
    own statements (company-span.xlsx/.xls/.pdf: 项目 | 期末余额 | 年初余额
    under 2024年12月31日, 项目 | 本期金额 | 上期金额 under 2024年1-12月)."""
    sources = []
    ends = {"span": (12, 31), "span-half": (6, 30), "span-nine": (9, 30), "span-months": (12, 31),
            "span-ytd": (12, 31), "span-period": (12, 31), "span-after": (12, 31)}
    forms = dict(SITE_FORMS)
    with tempfile.TemporaryDirectory() as work:
        def save(name, sheets):
            workbook = openpyxl.Workbook()
            workbook.remove(workbook.active)
            for title, lines in sheets:
                ws = workbook.create_sheet(title)
                for line in lines:
                    ws.append(line)
                ws.column_dimensions["A"].width = 36
                for letter in "BCD":
                    ws.column_dimensions[letter].width = 18
                ws.sheet_properties.pageSetUpPr.fitToPage = True
                ws.page_setup.fitToWidth = 1
                ws.page_setup.fitToHeight = 0
            sources.append(os.path.join(folder, name + ".xlsx"))
            workbook.save(sources[-1])

        def table(label, heads, rows):
            return [[label] + heads] + [[n] + (v if v else [None] * len(heads)) for n, v in rows]

        for form, (month, day) in ends.items():
            dates = ["%d-%02d-%02d" % (year, month, day) for year in (2024, 2023)]
            spans = [site_head(forms[form], year) for year in (2024, 2023)]
            save("span-income-" + form, [("资产负债表", table("报告日期", dates, balance_rows(2))),
                                         ("利润表", table("报告日期", spans, income_rows(2)))])
        for form, pattern in BAD_SPANS:
            spans = [site_head(pattern, year) for year in (2024, 2023)]
            save("bad-" + form, [("资产负债表", table("报告日期", spans, balance_rows(2))),
                                 ("利润表", table("报告日期", spans, income_rows(2)))])
        company = "编制单位：示例科技股份有限公司"
        balance = [(n.replace("(万元)", ""), v and [x if x == "--" else round(x * 10000, 2) for x in v])
                   for n, v in balance_rows(2)]
        income = [(n.replace("(万元)", ""), v and [x if x == "--" else round(x * 10000, 2) for x in v])
                  for n, v in income_rows(2)]
        save("company-span", [("资产负债表", [["资产负债表"], [company, "2024年12月31日", "单位：元"]]
                               + table("项目", ["期末余额", "年初余额"], balance)),
                              ("利润表", [["利润表"], [company, "2024年1-12月", "单位：元"]]
                               + table("项目", ["本期金额", "上期金额"], income))])
        # A data site's two periods under 本报告期 | 上年同期, dated by a line
        # above: at a year's end, at a half year's (上年同期 no opening
        # balance then) and undated.
        for name, day, months in [("period-words", "2024年12月31日", "2024年1-12月"),
                                  ("period-words-half", "2024年6月30日", "2024年1-6月"), ("period-words-undated", None, None)]:
            save(name, [("资产负债表", ([["报告日期：" + day]] if day else [])
                         + table("项目", ["本报告期", "上年同期"], balance_rows(2))),
                        ("利润表", ([["报告期：" + months]] if months else [])
                         + table("项目", ["本报告期", "上年同期"], income_rows(2)))])
        layouts.soffice("xls", sources, work)
        for source in sources:
            name = os.path.splitext(os.path.basename(source))[0] + ".xls"
            shutil.move(os.path.join(work, name), os.path.join(folder, name))
        layouts.soffice("pdf", [s for s in sources if not os.path.basename(s).startswith("bad-")], folder)
    font = layouts.cid_font()
    for form in ("span", "span-half", "span-ytd", "span-period", "span-after"):
        month, day = ends[form]
        draw_pages(os.path.join(folder, "drawn-span-income-%s.pdf" % form), font, "报告日期",
                   [(["%d-%02d-%02d" % (year, month, day) for year in (2024, 2023)], balance_rows(2)),
                    ([site_head(forms[form], year) for year in (2024, 2023)], income_rows(2))])
    draw_pages(os.path.join(folder, "drawn-period-words.pdf"), font, "项目",
               [(["本报告期", "上年同期"], balance_rows(2), "报告日期：2024年12月31日"),
                (["本报告期", "上年同期"], income_rows(2), "报告期：2024年1-12月")])


# Exports written by xlwt, whose every sheet carries its header and footer
# fields (the page's number atop, the file's name under), printed by
# LibreOffice: under names a company's exports give their files, which
# print as an amount would (600519-2024.xls) or a title (资产负债表-….xls).
FOOTED_TWO = ["600519-2024", "资产负债表-2024-600519", "SH600519_2024_年报", "a.b.2024"]
FOOTED_FIVE = ["600519-2020-2024", "利润表-2024-600519"]


def footed_exports(folder):
    """The exports of FOOTED_TWO (报告日期 | 2024-12-31 | 2023-12-31) and
    FOOTED_FIVE (项目 | five year-ends), .xls by xlwt and its print."""
    sources = []
    for names, label, count in [(FOOTED_TWO, "报告日期", 2), (FOOTED_FIVE, "项目", 5)]:
        heads = ["%d-12-31" % (2024 - k) for k in range(count)]
        for name in names:
            book = xlwt.Workbook(encoding="utf-8")
            for title, rows in [("资产负债表", balance_rows(count)), ("利润表", income_rows(count))]:
                ws = book.add_sheet(title)
                ws.col(0).width = 256 * 36
                for column, head in enumerate([label] + heads):
                    ws.write(0, column, head)
                    if column:
                        ws.col(column).width = 256 * 14
                for row, (line, values) in enumerate(rows, 1):
                    ws.write(row, 0, line)
                    for column, value in enumerate(values or [], 1):
                        ws.write(row, column, value)
            sources.append(os.path.join(folder, name + ".xls"))
            book.save(sources[-1])
    layouts.soffice("pdf", sources, folder)


if __name__ == "__main__":
    main()
