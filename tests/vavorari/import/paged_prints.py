"""Statements printed over two and three pages as annual reports print them.

The sheets are make_statement_layouts.py's (tests/support/layouts). Each
statement starts a page and runs over pages pages; every page carries the
report's running header (…公司 2023年年度报告) at its head and its number at
its foot in one of the forms reports print (第 N 页 共 M 页, a bare 91, - 4 -),
and each later page repeats the statement's heading row (项目 | 附注 | 期末余额
| 上年年末余额) under the running header, its 附注 column holding the
references (五、1) or bare note numbers (1, 2, 4 …).

- write_paged_print: drawn by ReportLab, portrait A4.
- write_paged_workbook: an .xlsx for LibreOffice to print the same way: the
  running header and the page's number in the page's header and footer,
  the heading row repeated on every page (print titles), page breaks
  where the statement goes on; the grand total's name typed over two lines
  in its cell with line_break.
- with_cash_flow_under and write_one_page_print: the cash-flow statement
  with its 补充资料 right under the income statement, on its page;
  cash_flow_next: untitled, on the page after it.
"""
import openpyxl
from openpyxl.worksheet.pagebreak import Break
from reportlab.lib.pagesizes import A4
from reportlab.pdfgen import canvas

import make_statement_layouts as layouts

# The page's number at its foot, centred; "right" at the foot's right, under
# the amounts.
FOOTERS = {"of": "第 {n} 页 共 {total} 页", "bare": "{n}", "dash": "- {n} -", "right": "{n}"}
SPREADSHEET_FOOTERS = {"of": "第 &P 页 共 &N 页", "bare": "&P", "dash": "- &P -", "right": "&P"}
GRAND_TOTAL = "负债和所有者权益（或股东权益）总计"


def running_header(spec):
    return "%s %d年年度报告" % (spec["company"] or layouts.COMPANY_NAME, int(spec["balanceDate"][:4]))


# The columns' widths as a report's statements set them: its names, the
# longest (以摊余成本计量的金融资产终止确认收益（损失以“－”号填列）) on one line.
WIDTHS = (46, 7, 17, 17)


def widened(sheet):
    for column, width in enumerate(WIDTHS):
        sheet.widths[column] = width


def bare_notes(sheet):
    """The 附注 column's references as bare note numbers (五、12 → 12)."""
    column = next(c for (r, c), v in sheet.cells.items() if r == sheet.header_row and v == "附注")
    for (row, col), value in list(sheet.cells.items()):
        if col == column and row != sheet.header_row and isinstance(value, str):
            sheet.cells[(row, col)] = value.split("、")[-1]


def page_rows(sheet, pages, repeat=True, alone=False):
    """The rows of each page: the rows above the heading row and the heading
    row on the first, a share of the lines on each, the heading row atop
    each later page with repeat; with alone, the last line on a page of its
    own after them."""
    rows = sorted({row for row, _ in sheet.cells if row not in sheet.hidden_rows})
    head = [row for row in rows if row <= sheet.header_row]
    lines = [row for row in rows if row > sheet.header_row]
    last = [lines.pop()] if alone else []
    share = -(-len(lines) // pages)
    cut = [lines[i:i + share] for i in range(0, len(lines), share)] + ([last] if last else [])
    heading = [sheet.header_row] if repeat else []
    return [head + cut[0]] + [heading + part for part in cut[1:]]


def part_of(sheet, rows, first):
    part = layouts.Sheet(sheet.name)
    keep = set(rows)
    part.cells = {cell: value for cell, value in sheet.cells.items() if cell[0] in keep}
    part.numbers = {cell for cell in sheet.numbers if cell[0] in keep}
    part.widths = dict(sheet.widths)
    part.hidden_columns = set(sheet.hidden_columns)
    part.header_row = sheet.header_row
    part.more_headings = set(sheet.more_headings) & keep
    part.title_rows = set(sheet.title_rows) & keep if first else set()
    part.merges = [merge for merge in sheet.merges if merge[0] in keep] if first else []
    part.places = sheet.places
    part.negatives = sheet.negatives
    return part


def write_paged_print(path, sheets, spec, pages, footer, first_page=1, repeat=True, alone=False):
    """Each sheet over pages portrait pages (ReportLab, the embedded font);
    repeat and alone as page_rows takes them."""
    font = layouts.cjk_font()
    width, height = A4
    plan = []
    for sheet in sheets:
        plan += [part_of(sheet, rows, index == 0)
                 for index, rows in enumerate(page_rows(sheet, pages, repeat, alone))]
    c = canvas.Canvas(path, pagesize=A4)
    for number, part in enumerate(plan, start=first_page):
        c.setFont(font, 8)
        c.drawRightString(width - 40, height - 24, running_header(spec))
        for text, x, y, size, align, _ in layouts.reportlab_plan(part, False, width, height - 40):
            c.setFont(font, size)
            {"left": c.drawString, "right": c.drawRightString, "centre": c.drawCentredString}[align](x, y, text)
        c.setFont(font, 8)
        # The report's pages go on past its statements.
        text = FOOTERS[footer].format(n=number, total=first_page + len(plan) + 40)
        if footer == "right":
            c.drawRightString(width - 34, 22, text)
        else:
            c.drawCentredString(width / 2, 22, text)
        c.showPage()
    c.save()


def write_paged_workbook(path, sheets, spec, pages, footer, line_break=False):
    """The sheets as an .xlsx whose print runs over pages portrait pages."""
    book = openpyxl.Workbook()
    book.remove(book.active)
    for sheet in sheets:
        ws = book.create_sheet(sheet.name)
        for (row, column), value in sorted(sheet.cells.items()):
            if line_break and value == GRAND_TOTAL:
                value = GRAND_TOTAL.replace("）", "）\n", 1)
                ws.row_dimensions[row + 1].height = 29
            cell = ws.cell(row=row + 1, column=column + 1, value=value)
            if isinstance(value, float) and (row, column) in sheet.numbers:
                cell.number_format = layouts.money(sheet)
            if isinstance(value, str) and "\n" in value:
                cell.alignment = openpyxl.styles.Alignment(wrap_text=True, vertical="center")
            elif row == sheet.header_row:
                cell.alignment = openpyxl.styles.Alignment(horizontal="center")
        for column, width in sheet.widths.items():
            ws.column_dimensions[openpyxl.utils.get_column_letter(column + 1)].width = width
        for rows in page_rows(sheet, pages)[1:]:
            ws.row_breaks.append(Break(id=rows[1]))   # after the row before the page's first line (1-based)
        ws.print_title_rows = "$%d:$%d" % (sheet.header_row + 1, sheet.header_row + 1)
        ws.oddHeader.right.text = running_header(spec)
        ws.oddFooter.center.text = SPREADSHEET_FOOTERS[footer]
        ws.page_setup.orientation = "portrait"
        ws.page_setup.paperSize = ws.PAPERSIZE_A4
        ws.sheet_properties.pageSetUpPr.fitToPage = True
        ws.page_setup.fitToWidth = 1
        ws.page_setup.fitToHeight = 0
    book.save(path)


# The cash-flow statement a page prints right under the income statement,
# with its 补充资料: lines named as the income statement's are (净利润,
# 信用减值损失, 财务费用 …) with figures of their own, the income statement's
# own once more among them.
CASH_FLOW = [
    ("一、经营活动产生的现金流量：", None, None),
    ("销售商品、提供劳务收到的现金", 13980600.00, 12288000.00),
    ("经营活动现金流入小计", 13980600.00, 12288000.00),
    ("支付给职工以及为职工支付的现金", 1865200.00, 1702400.00),
    ("经营活动现金流出小计", 1865200.00, 1702400.00),
    ("经营活动产生的现金流量净额", 12115400.00, 10585600.00),
    ("补充资料", None, None),
    ("1.将净利润调节为经营活动现金流量：", None, None),
    ("净利润", 6835977.36, 5120034.18),
    ("加：资产减值准备", 64215.80, 52406.15),
    ("信用减值损失", 186420.30, 140568.21),
    ("固定资产折旧、油气资产折耗、生产性生物资产折旧", 1204815.36, 1106284.52),
    ("财务费用（收益以“－”号填列）", 642031.50, 567675.38),
    ("投资损失（收益以“－”号填列）", -381504.62, -294063.18),
    ("经营活动产生的现金流量净额", 12115400.00, 10585600.00),
]


def with_cash_flow_under(income, scale, title="现金流量表", heading=True):
    """The income statement's sheet with the cash-flow statement (CASH_FLOW)
    two rows under its last line, titled title, over a heading row of its
    own with heading."""
    heads = [income.cells.get((income.header_row, column)) for column in range(income.last_column + 1)]
    amounts = [column for column, head in enumerate(heads) if head and ("金额" in head or "期" in head)]
    start = max(row for row, _ in income.cells) + 3
    # Two blank rows over the title, as a printer leaves them.
    income.cells[(start - 2, 0)] = income.cells[(start - 1, 0)] = " "
    income.cells[(start, 0)] = title
    income.title_rows = set(income.title_rows) | {start}
    if heading:
        for column, head in enumerate(heads):
            if head:
                income.cells[(start + 1, column)] = head
        income.more_headings = set(income.more_headings) | {start + 1}
    for index, (name, current, prior) in enumerate(CASH_FLOW, start=start + 2):
        income.cells[(index, 0)] = name
        if current is None:
            continue
        for column, value in zip(amounts[:2], (current, prior)):
            income.cells[(index, column)] = round(value / scale, 2)
            income.numbers.add((index, column))


def cash_flow_next(income, scale):
    """A sheet of CASH_FLOW's lines untitled, for the page after the income
    statement's, under a heading row of its heading words, its name column
    wider than the income statement's."""
    heads = [income.cells.get((income.header_row, column)) for column in range(income.last_column + 1)]
    amounts = [head for head in heads if head and ("金额" in head or "期" in head)][:2]
    flow = layouts.Sheet("Sheet3")
    flow.title_rows = set()
    flow.header_row = 0
    flow.cells[(0, 0)] = heads[0] or "项目"
    for column, head in enumerate(amounts, start=1):
        flow.cells[(0, column)] = head
    for index, (name, current, prior) in enumerate(CASH_FLOW[:6], start=1):
        flow.cells[(index, 0)] = name
        if current is None:
            continue
        for column, value in zip((1, 2), (current, prior)):
            flow.cells[(index, column)] = round(value / scale, 2)
            flow.numbers.add((index, column))
    flow.widths = {0: 80, 1: 18, 2: 18}
    return flow


def write_one_page_print(path, sheets):
    """Each sheet on one portrait page of its own (ReportLab), however long."""
    font = layouts.cjk_font()
    width, height = A4
    c = canvas.Canvas(path, pagesize=A4)
    for sheet in sheets:
        for text, x, y, size, align, _ in layouts.reportlab_plan(sheet, False, width, height):
            c.setFont(font, size)
            {"left": c.drawString, "right": c.drawRightString, "centre": c.drawCentredString}[align](x, y, text)
        c.showPage()
    c.save()
