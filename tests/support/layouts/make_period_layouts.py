#!/usr/bin/env python3
"""Writes one company's interim statements of 2023 in the layouts listed
companies and e-filing clients give them, and a manifest.
Usage: make_period_layouts.py <folder> [layout …]

The balance sheet and the income statement of a quarter's, a half year's,
the first three quarters' and November's statements, their amount columns
headed as the exchanges' reports and the e-filing templates head them: the
quarter beside its year to date and last year's of both (本期金额（7-9月） |
上期金额（7-9月） | 年初至报告期末金额（1-9月） | 上年年初至报告期末金额（1-9月）,
also in words alone: 本报告期 | 上年同期 | 年初至报告期末 | 上年年初至报告期末),
spans of two years (2023年半年度 | 2022年半年度, 2023年1-6月 | 2022年1-6月,
2023年前三季度（1-9月） | 2022年前三季度（1-9月）), and a month beside its year to
date (本月数 | 本年累计数, with 上年同期累计数 too), dated by 2023年11月 or by
所属期起 … 所属期止; an audited report of three years, its columns headed by
their days and years oldest or newest first (2021年度 | 2022年度 | 2023年度);
a quarter's statements of 本期金额 | 上期金额 dated by the quarter's last day
alone (2023年3月31日, 2023年6月30日) or up to it (截至2023年9月30日); a month's
statements dated by a quarter's last day (本月金额 | 上月金额, 本月数 | 上月数,
本月金额 | 上年同月金额) and the year's columns dated by one (本年金额 | 上年金额
at 2023年9月30日); and the
first three quarters' statements under the report's running header
(…公司 2023年第三季度报告, the report's name, above 2023年1—9月). Each layout
is written by openpyxl, as LibreOffice's .xls and as LibreOffice's PDF print
(landscape, fitted to the page); the running header stands in the print's
page header and in the workbooks' first row.

manifest.json lists every layout's files and what an import must give: the
figures of the current and the comparison column (in yuan, by IncomeLine
name), their headings, whether the comparison is the current column's year
to date, the period the current column covers, the reports' title of the
span the analysis covers, the balance sheet's date and its figures.
"""
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_statement_layouts as statements  # noqa: E402
from company import COMPANY_NAME, YEAR  # noqa: E402

PRIOR = YEAR - 1
WRITERS = ["openpyxl", "xls", "pdf-landscape"]


def scaled(figures, share):
    """Another span's figures of the same company: its lines a share of
    these, the profit lines worked out so that the statement adds up."""
    leaves = {key: round(figures[key] * share, 2) for key in statements.INCOME_LEAVES}
    for key in figures:
        leaves.setdefault(key, 0.0)
    return statements.with_profits(leaves, 0.25)


def months(first, last):
    """The months first … last (1 … 12) of the company's year added up."""
    span = statements.TAB_MONTHS[first - 1:last]
    return {key: round(sum(month[key] for month in span), 2) for key in statements.YEAR_FIGURES}


# The spans' figures: (this year's, last year's).
QUARTER = (months(7, 9), scaled(statements.PRIOR_FIGURES, 0.24))
NINE_MONTHS = (statements.year_to(9), scaled(statements.PRIOR_FIGURES, 0.71))
HALF_YEAR = (statements.year_to(6), scaled(statements.PRIOR_FIGURES, 0.47))
NOVEMBER = (months(11, 11), None)
ELEVEN_MONTHS = (statements.year_to(11), scaled(statements.PRIOR_FIGURES, 0.9))
FIRST_QUARTER = (months(1, 3), scaled(statements.PRIOR_FIGURES, 0.23))
SECOND_QUARTER = (months(4, 6), scaled(statements.PRIOR_FIGURES, 0.26))
# A month against the month before, or the same month of last year.
MARCH = (months(3, 3), scaled(months(2, 2), 0.92))
JUNE = (months(6, 6), scaled(months(5, 5), 0.95))
MARCH_BEFORE = scaled(statements.PRIOR_FIGURES, 0.08)
# The year, the year before and the one before that.
YEARS = (statements.YEAR_FIGURES, statements.PRIOR_FIGURES, scaled(statements.PRIOR_FIGURES, 0.9))
RUNNING_HEADER = "%s %d年第三季度报告" % (COMPANY_NAME, YEAR)


def period_layout(name, title, balance_date, balance_heads, columns, read, start, end, label, date=None,
                  balance_day=None, older=None, header=None):
    """columns: [(heading, figures)]; read: the current and the comparison
    column's index, and whether the comparison is the current one's year to
    date; start and end (or the lone date): the period the current column
    covers; label: the reports' title of the span the analysis covers;
    balance_day: the balance sheet's closing day, where not the period's end;
    older: the heading of a third balance column, the end of the year
    before the comparison's, and where it stands (0 first, 2 last); header:
    the report's running header above the statements."""
    current, comparison, cumulative = read
    return {"name": name, "title": title, "balanceDate": balance_date, "balanceHeads": balance_heads,
            "columns": columns, "current": current, "comparison": comparison, "cumulative": cumulative,
            "start": start, "end": end, "date": date, "label": label, "balanceDay": balance_day or end,
            "older": older, "header": header}


def quarter_columns(headings):
    return list(zip(headings, (QUARTER[0], QUARTER[1], NINE_MONTHS[0], NINE_MONTHS[1])))


NINE = ("%d-01-01" % YEAR, "%d-09-30" % YEAR)
HALF = ("%d-01-01" % YEAR, "%d-06-30" % YEAR)
LAYOUTS = [
    # The exchanges' quarterly report: the year to date against last year's.
    period_layout("quarter-report", "%d年第三季度" % YEAR, "%d年9月30日" % YEAR, ("期末余额", "上年年末余额"),
                  quarter_columns(["本期金额（7-9月）", "上期金额（7-9月）", "年初至报告期末金额（1-9月）",
                                   "上年年初至报告期末金额（1-9月）"]),
                  (2, 3, False), *NINE, "%d年前三季度" % YEAR),
    period_layout("quarter-words", "%d年1-9月" % YEAR, "%d年9月30日" % YEAR,
                  ("%d年9月30日" % YEAR, "%d年12月31日" % PRIOR),
                  quarter_columns(["本报告期", "上年同期", "年初至报告期末", "上年年初至报告期末"]),
                  (2, 3, False), *NINE, "%d年前三季度" % YEAR),
    # Interim statements headed by their spans.
    period_layout("half-year", "", "%d年6月30日" % YEAR, ("%d年6月30日" % YEAR, "%d年12月31日" % PRIOR),
                  [("%d年半年度" % YEAR, HALF_YEAR[0]), ("%d年半年度" % PRIOR, HALF_YEAR[1])],
                  (0, 1, False), *HALF, "%d年半年度" % YEAR),
    period_layout("half-year-months", "", "%d年6月30日" % YEAR, ("期末余额", "上年年末余额"),
                  [("%d年1-6月" % YEAR, HALF_YEAR[0]), ("%d年1-6月" % PRIOR, HALF_YEAR[1])],
                  (0, 1, False), *HALF, "%d年半年度" % YEAR),
    period_layout("nine-months", "", "%d年9月30日" % YEAR, ("%d年9月30日" % YEAR, "%d年12月31日" % PRIOR),
                  [("%d年前三季度（1-9月）" % YEAR, NINE_MONTHS[0]), ("%d年前三季度（1-9月）" % PRIOR, NINE_MONTHS[1])],
                  (0, 1, False), *NINE, "%d年前三季度" % YEAR),
    # November beside its year to date: the analysis of the eleven months.
    period_layout("month-title", "%d年11月" % YEAR, "%d年11月" % YEAR, ("期末余额", "年初余额"),
                  [("本月数", NOVEMBER[0]), ("本年累计数", ELEVEN_MONTHS[0])],
                  (0, 1, True), None, None, "%d年1-11月" % YEAR, date="%d-11-01" % YEAR,
                  balance_day="%d-11-30" % YEAR),
    period_layout("month-efiling", "所属期起：%d-11-01 所属期止：%d-11-30" % (YEAR, YEAR),
                  "所属期起：%d-11-01 所属期止：%d-11-30" % (YEAR, YEAR), ("期末余额", "年初余额"),
                  [("本月金额", NOVEMBER[0]), ("本年累计金额", ELEVEN_MONTHS[0])],
                  (0, 1, True), "%d-11-01" % YEAR, "%d-11-30" % YEAR, "%d年1-11月" % YEAR),
    period_layout("month-third", "%d年11月" % YEAR, "%d年11月" % YEAR, ("期末余额", "年初余额"),
                  [("本月数", NOVEMBER[0]), ("本年累计数", ELEVEN_MONTHS[0]), ("上年同期累计数", ELEVEN_MONTHS[1])],
                  (1, 2, False), "%d-01-01" % YEAR, "%d-11-30" % YEAR, "%d年1-11月" % YEAR),
    # An audited report of three years: the latest is the year reported,
    # the one before it its comparison, in either order.
    period_layout("three-years-oldest-first", "", "%d年12月31日" % YEAR,
                  ("%d年12月31日" % YEAR, "%d年12月31日" % PRIOR),
                  [("%d年度" % (YEAR - 2), YEARS[2]), ("%d年度" % PRIOR, YEARS[1]), ("%d年度" % YEAR, YEARS[0])],
                  (2, 1, False), "%d-01-01" % YEAR, "%d-12-31" % YEAR, "%d年" % YEAR,
                  older=("%d年12月31日" % (YEAR - 2), 0)),
    period_layout("three-years-newest-first", "", "%d年12月31日" % YEAR,
                  ("%d年12月31日" % YEAR, "%d年12月31日" % PRIOR),
                  [("%d年度" % YEAR, YEARS[0]), ("%d年度" % PRIOR, YEARS[1]), ("%d年度" % (YEAR - 2), YEARS[2])],
                  (0, 1, False), "%d-01-01" % YEAR, "%d-12-31" % YEAR, "%d年" % YEAR,
                  older=("%d年12月31日" % (YEAR - 2), 2)),
    # A quarter's statements dated by its last day alone, or up to it: the
    # quarter, or the year to that day.
    period_layout("quarter-end-march", "%d年3月31日" % YEAR, "%d年3月31日" % YEAR, ("期末余额", "年初余额"),
                  [("本期金额", FIRST_QUARTER[0]), ("上期金额", FIRST_QUARTER[1])],
                  (0, 1, False), None, None, "%d年一季度" % YEAR, date="%d-03-31" % YEAR,
                  balance_day="%d-03-31" % YEAR),
    period_layout("quarter-end-june", "%d年6月30日" % YEAR, "%d年6月30日" % YEAR, ("期末余额", "年初余额"),
                  [("本期金额", SECOND_QUARTER[0]), ("上期金额", SECOND_QUARTER[1])],
                  (0, 1, False), None, None, "%d年二季度" % YEAR, date="%d-06-30" % YEAR,
                  balance_day="%d-06-30" % YEAR),
    period_layout("quarter-end-up-to", "截至%d年9月30日" % YEAR, "%d年9月30日" % YEAR, ("期末余额", "年初余额"),
                  [("本期金额", NINE_MONTHS[0]), ("上期金额", NINE_MONTHS[1])],
                  (0, 1, False), *NINE, "%d年前三季度" % YEAR),
    # A month's statements dated by its last day, a quarter's last day:
    # the month, never the quarter; the year's columns dated by a quarter's
    # last day: the year to that day.
    period_layout("month-end-march", "%d年3月31日" % YEAR, "%d年3月31日" % YEAR, ("期末余额", "年初余额"),
                  [("本月金额", MARCH[0]), ("上月金额", MARCH[1])],
                  (0, 1, False), None, None, "%d年3月份" % YEAR, date="%d-03-31" % YEAR,
                  balance_day="%d-03-31" % YEAR),
    period_layout("month-end-june", "%d年6月30日" % YEAR, "%d年6月30日" % YEAR, ("期末余额", "年初余额"),
                  [("本月数", JUNE[0]), ("上月数", JUNE[1])],
                  (0, 1, False), None, None, "%d年6月份" % YEAR, date="%d-06-30" % YEAR,
                  balance_day="%d-06-30" % YEAR),
    period_layout("month-end-march-year-before", "%d年3月31日" % YEAR, "%d年3月31日" % YEAR, ("期末余额", "年初余额"),
                  [("本月金额", MARCH[0]), ("上年同月金额", MARCH_BEFORE)],
                  (0, 1, False), None, None, "%d年3月份" % YEAR, date="%d-03-31" % YEAR,
                  balance_day="%d-03-31" % YEAR),
    period_layout("year-words-september", "%d年9月30日" % YEAR, "%d年9月30日" % YEAR, ("期末余额", "年初余额"),
                  [("本年金额", NINE_MONTHS[0]), ("上年金额", NINE_MONTHS[1])],
                  (0, 1, False), None, None, "%d年前三季度" % YEAR, date="%d-09-30" % YEAR,
                  balance_day="%d-09-30" % YEAR),
    # The report's name above its statements of the first three quarters.
    period_layout("quarter-running-header", "%d年1—9月" % YEAR, "%d年9月30日" % YEAR, ("期末余额", "上年年末余额"),
                  [("本期金额", NINE_MONTHS[0]), ("上期金额", NINE_MONTHS[1])],
                  (0, 1, False), *NINE, "%d年前三季度" % YEAR, header=RUNNING_HEADER),
]


def income_sheet(layout):
    """The income statement under the layout's headings, 行次 beside the names."""
    sheet = statements.Sheet("利润表")
    heads = ["项目", "行次"] + [heading for heading, _ in layout["columns"]]
    last = len(heads) - 1
    sheet.cells[(0, 0)] = "利润表"
    sheet.merges.append((0, 0, 0, last))
    sheet.cells[(1, 0)] = "单位：元"
    sheet.cells[(1, last)] = "会企02表"
    sheet.cells[(2, 0)] = "编制单位：" + COMPANY_NAME
    if layout["title"]:
        # Beside the company, over empty cells to the row's end: printed whole.
        sheet.cells[(2, 1)] = layout["title"]
    sheet.header_row = 3
    for column, head in enumerate(heads):
        sheet.cells[(3, column)] = head
    for index, (label, key, *_) in enumerate(statements.INCOME):
        row = 4 + index
        sheet.cells[(row, 0)] = label
        sheet.cells[(row, 1)] = float(index + 1)
        for column, (_, figures) in enumerate(layout["columns"], start=2):
            sheet.cells[(row, column)] = statements.amount(figures[key], 1, False)
            sheet.numbers.add((row, column))
    statements.widths(sheet, heads)
    for column, head in enumerate(heads[2:], start=2):
        # Wide enough that no heading wraps in its cell when printed.
        sheet.widths[column] = max(18, 2.2 * len(head) + 2)
    return sheet


def balance_sheet(layout):
    sides = "one" if layout["older"] else "two"
    spec = statements.layout("", [], balanceDate=layout["balanceDate"], balanceHeads=layout["balanceHeads"],
                             sides=sides)
    sheet, _ = statements.balance_sheet(spec)
    if layout["older"]:
        with_older_column(sheet, *layout["older"])
    return sheet


def with_older_column(sheet, heading, place):
    """The one-sided balance sheet (项目 | 行次 | closing | opening) with a
    third amount column, the balances of the year before the opening's
    (twice the opening ones, which add up as those do); its columns in the
    order of their years, the oldest at place 0 first."""
    first = 2   # the closing column
    for (row, column), value in list(sheet.cells.items()):
        if column == first + 1:
            if row == sheet.header_row:
                sheet.cells[(row, first + 2)] = heading
            elif (row, column) in sheet.numbers:
                sheet.cells[(row, first + 2)] = round(value * 2, 2)
                sheet.numbers.add((row, first + 2))
    if place == 0:
        # Oldest first: the older, the opening, then the closing column.
        order = {first: first + 2, first + 2: first}
        moved = {}
        for (row, column), value in sheet.cells.items():
            moved[(row, order.get(column, column))] = value
        sheet.cells = moved
        sheet.numbers = {(row, order.get(column, column)) for row, column in sheet.numbers}
    sheet.merges = [(top, left, bottom, first + 2 if right == first + 1 else right)
                    for top, left, bottom, right in sheet.merges]
    code = [(position, value) for position, value in sheet.cells.items() if value == "会企01表"]
    for (row, column), value in code:
        del sheet.cells[(row, column)]
        sheet.cells[(row, first + 2)] = value
    sheet.widths[first + 2] = sheet.widths.get(first + 1, 18)


def with_running_header(sheet, text):
    """The sheet with the report's running header in a first row above it."""
    sheet.cells = {(row + 1, column): value for (row, column), value in sheet.cells.items()}
    sheet.numbers = {(row + 1, column) for row, column in sheet.numbers}
    sheet.merges = [(top + 1, left, bottom + 1, right) for top, left, bottom, right in sheet.merges]
    sheet.header_row += 1
    sheet.title_rows = {row + 1 for row in sheet.title_rows}
    sheet.cells[(0, 0)] = text
    return sheet


def expectation(layout, writer, files):
    spec = statements.layout("", [], balanceHeads=layout["balanceHeads"])
    columns = layout["columns"]
    comparison = columns[layout["comparison"]]
    return {
        "name": layout["name"] + "." + writer,
        "writer": writer,
        "files": files,
        "company": COMPANY_NAME,
        "currentLabel": columns[layout["current"]][0],
        "comparisonLabel": comparison[0],
        "cumulative": layout["cumulative"],
        "current": statements.expected_lines(columns[layout["current"]][1], 1),
        "comparison": statements.expected_lines(comparison[1], 1),
        "start": layout["start"] or "",
        "end": layout["end"] or "",
        "date": layout["date"] or "",
        "label": layout["label"],
        "balanceDay": layout["balanceDay"],
        "balance": statements.expected_balance(spec, 1),
    }


def main():
    folder = os.path.abspath(sys.argv[1])
    chosen = set(sys.argv[2:])
    unknown = chosen - {layout["name"] for layout in LAYOUTS}
    if unknown:
        sys.exit("no such layout: " + ", ".join(sorted(unknown)))
    os.makedirs(folder, exist_ok=True)
    manifest = []
    with tempfile.TemporaryDirectory() as scratch:
        renames, to_xls, to_pdf = [], [], []
        for layout in LAYOUTS:
            if chosen and layout["name"] not in chosen:
                continue
            header = layout["header"]
            sheets = [balance_sheet(layout), income_sheet(layout)]
            # The running header stands above a workbook's statements, and in
            # its print's page header.
            headed = [with_running_header(sheet, header) for sheet in [balance_sheet(layout), income_sheet(layout)]] \
                if header else sheets
            for writer in WRITERS:
                stem = "%s.%s" % (layout["name"], writer)
                if writer == "openpyxl":
                    name = stem + ".xlsx"
                    statements.write_openpyxl(os.path.join(folder, name), headed)
                else:
                    source = os.path.join(scratch, stem + ".xlsx")
                    printed = writer == "pdf-landscape"
                    statements.write_openpyxl(source, sheets if printed else headed, "landscape" if printed else None,
                                              page_margins=(header, "") if printed and header else None)
                    (to_pdf if printed else to_xls).append(source)
                    name = stem + (".pdf" if printed else ".xls")
                    renames.append((os.path.join(scratch, name), os.path.join(folder, name)))
                manifest.append(expectation(layout, writer, [name]))
        statements.soffice("xls", to_xls, scratch)
        statements.soffice("pdf", to_pdf, scratch)
        for source, target in renames:
            os.replace(source, target)
    with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as out:
        json.dump(manifest, out, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
