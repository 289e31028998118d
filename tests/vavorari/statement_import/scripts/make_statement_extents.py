#!/usr/bin/env python3
"""Writes the files of the statement extents test into one folder.
Usage: make_statement_extents.py <folder>

One group's 2024 statements (甲乙有限公司), the balance sheet and the
income statement each over two parts, in 元, 千元 and 万元 (UNIT is yuan,
qianyuan or wanyuan):

  parts-UNIT.xlsx   openpyxl: each statement on its sheet, its later part
                    under the report's running header and the heading row
                    项目 | 附注 | 2024年… | 2023年… again, the 附注 column's
                    note numbers as number cells (1, 2, 4 …)
  pages-UNIT.pdf    ReportLab: the same printed, each part on a page of its
                    own, the later page headed by the running header and the
                    heading row again
  notes-UNIT.xlsx   openpyxl: one sheet named 财务报表及附注, the statements
                    whole, then 七、合并财务报表项目注释 and its tables
  notes-pages-KIND-UNIT.pdf
                    ReportLab: pages-UNIT.pdf, then the notes' tables on a
                    page of their own (货币资金; the movement of 应付职工薪酬
                    under 期初余额 | 本期增加 | 本期减少 | 期末余额; 营业收入和营业
                    成本 under 收入 | 成本 twice; the tax reconciliation from
                    利润总额), KIND their heading: none, main-items (五、主要
                    项目注释) or by-statement (一、资产负债表项目注释 over the
                    balance sheet's, 二、利润表项目注释 over the income
                    statement's)
  notes-under-STATEMENT-UNIT.pdf
                    ReportLab: pages-UNIT.pdf without the 附注 column, the
                    same tables (the movement first) right under the last
                    line of the balance sheet or of the income statement on
                    its page, their amount columns other than its

  notes-title-foot-UNIT.pdf
                    ReportLab: the balance sheet, 财务报表附注 and a sentence,
                    the income statement's title and company at the page's
                    foot, its heading row and lines on the next page

  notes-line-UNIT.pdf
                    ReportLab: both statements on the first page, the line
                    财务报表附注 and a sentence between them, the income
                    statement's later page from 减：所得税费用 on under the
                    running header and the heading row again

The figures are those of statement_extents_test.cpp, in 元.
"""
import os
import sys

from openpyxl import Workbook
from reportlab.lib.pagesizes import A4
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

N = None
BALANCE = [
    ("流动资产：", N, N), ("货币资金", 1250000, 980000), ("应收账款", 640000, 510000), ("存货", 830000, 760000),
    ("流动资产合计", 2720000, 2250000), ("非流动资产：", N, N), ("固定资产", 1960000, 2100000),
    ("无形资产", 320000, 350000), ("非流动资产合计", 2280000, 2450000), ("资产总计", 5000000, 4700000),
    ("流动负债：", N, N), ("短期借款", 600000, 500000), ("应付账款", 710000, 690000), ("应交税费", 90000, 70000),
    ("流动负债合计", 1400000, 1260000), ("非流动负债：", N, N), ("长期借款", 900000, 1000000),
    ("非流动负债合计", 900000, 1000000), ("负债合计", 2300000, 2260000), ("所有者权益（或股东权益）：", N, N),
    ("实收资本（或股本）", 2000000, 2000000), ("盈余公积", 150000, 120000), ("未分配利润", 550000, 320000),
    ("所有者权益（或股东权益）合计", 2700000, 2440000), ("负债和所有者权益（或股东权益）总计", 5000000, 4700000),
]
INCOME = [
    ("一、营业收入", 8600000, 7900000), ("减：营业成本", 6100000, 5700000), ("税金及附加", 60000, 50000),
    ("销售费用", 420000, 380000), ("管理费用", 510000, 470000), ("财务费用", 70000, 60000),
    ("其中：利息费用", 80000, 70000), ("利息收入", 10000, 10000),
    ("二、营业利润（亏损以“－”号填列）", 1440000, 1240000), ("加：营业外收入", 30000, 20000),
    ("减：营业外支出", 10000, 20000), ("三、利润总额（亏损总额以“－”号填列）", 1460000, 1240000),
    ("减：所得税费用", 365000, 310000), ("四、净利润（净亏损以“－”号填列）", 1095000, 930000),
    ("（一）持续经营净利润", 1095000, 930000), ("五、其他综合收益的税后净额", -60000, 40000),
    ("（一）不能重分类进损益的其他综合收益", -20000, 10000), ("3.其他权益工具投资公允价值变动", -20000, 10000),
    ("（二）将重分类进损益的其他综合收益", -40000, 30000), ("6.外币财务报表折算差额", -40000, 30000),
    ("六、综合收益总额", 1035000, 970000),
]
UNITS = {"yuan": ("元", 1), "qianyuan": ("千元", 1000), "wanyuan": ("万元", 10000)}
HEADER = "甲乙有限公司 2024年年度报告"
STATEMENTS = [
    ("资产负债表", "合并资产负债表", "2024年12月31日", ("2024年12月31日", "2023年12月31日"), BALANCE, "非流动负债："),
    ("利润表", "合并利润表", "2024年1-12月", ("2024年度", "2023年度"), INCOME, "（二）将重分类进损益的其他综合收益"),
]


def split_at(lines, name):
    at = [n for n, _, _ in lines].index(name)
    return lines[:at], lines[at:]


def value(v, per):
    return None if v is None else round(v / per, 2)


def grid(title, date, heads, lines, unit, per, split, note_numbers):
    """A statement's rows: title, company, heading, its lines; split: the
    later part under the running header and the heading again."""
    heading = ["项目", "附注", heads[0], heads[1]]
    rows = [[title], ["编制单位：甲乙有限公司", "", date, "单位：" + unit], heading]
    parts = split_at(lines, split) if split else (lines, [])
    number = 0
    for index, part in enumerate(parts):
        if index and part:
            rows += [[HEADER], heading]
        for name, current, previous in part:
            note = ""
            if current is not None:
                number += 1
                note = number if note_numbers else "七、%d" % number
            rows.append([name, note, value(current, per), value(previous, per)])
    return rows


def write_rows(ws, rows):
    for r, row in enumerate(rows, start=1):
        for c, cell in enumerate(row, start=1):
            if cell is None or cell == "":
                continue
            ws.cell(row=r, column=c, value=cell)
            if isinstance(cell, float):
                ws.cell(row=r, column=c).number_format = "#,##0.00"


def write_parts(path, unit, per):
    wb = Workbook()
    wb.remove(wb.active)
    for sheet, title, date, heads, lines, split in STATEMENTS:
        write_rows(wb.create_sheet(sheet), grid(title, date, heads, lines, unit, per, split, True))
    wb.save(path)


def notes_rows(per):
    rows = [["七、合并财务报表项目注释"], ["1、货币资金"], ["项目", "期末余额", "上年年末余额"],
            ["库存现金", value(12064, per), value(9800, per)], ["银行存款", value(1237936, per), value(970200, per)],
            ["合计", value(1250000, per), value(980000, per)], [],
            ["61、营业收入和营业成本"], ["项目", "本期发生额（收入）", "本期发生额（成本）"],
            ["主营业务", value(8000000, per), value(5800000, per)], ["其他业务", value(600000, per), value(300000, per)],
            ["合计", value(8600000, per), value(6100000, per)]]
    return rows


# The notes' tables: (the statement they are of, their title, heading
# rows, lines).
NOTE_TABLES = [
    ("资产负债表", "2、应付职工薪酬", [["项目", "期初余额", "本期增加", "本期减少", "期末余额"]],
     [("短期薪酬", 124800.51, 981307.56, 962556.81, 143551.26),
      ("离职后福利-设定提存计划", 22023.62, 271995.48, 268686.52, 25332.58),
      ("合计", 146824.13, 1253303.04, 1231243.33, 168883.84)]),
    ("资产负债表", "1、货币资金", [["项目", "期末余额", "上年年末余额"]],
     [("库存现金", 12064, 9800), ("银行存款", 1237936, 970200), ("合计", 1250000, 980000)]),
    ("利润表", "3、营业收入和营业成本", [["项目", "本期发生额", "", "上期发生额", ""], ["", "收入", "成本", "收入", "成本"]],
     [("主营业务", 8000000, 5800000, 7400000, 5400000), ("其他业务", 600000, 300000, 500000, 300000),
      ("合计", 8600000, 6100000, 7900000, 5700000)]),
    ("利润表", "4、会计利润与所得税费用调整过程", [["项目", "本期发生额"]],
     [("利润总额", 1460000), ("按法定/适用税率计算的所得税费用", 365000), ("所得税费用", 365000)]),
]
NOTE_HEADINGS = {"none": (None, None), "main-items": ("五、主要项目注释", None),
                 "by-statement": ("一、资产负债表项目注释", "二、利润表项目注释")}


def note_rows(heading, per):
    """The notes' tables as rows, each heading over its statement's; a
    table's rows are marked as such (a tuple)."""
    rows = []
    for statement, title, heads, lines in NOTE_TABLES:
        over = heading[0 if statement == "资产负债表" else 1]
        if over and [over] not in rows:
            rows.append([over])
        rows.append([title])
        rows += [tuple(head) for head in heads]
        rows += [(name,) + tuple(value(v, per) for v in amounts) for name, *amounts in lines]
    return rows


def write_notes(path, unit, per):
    wb = Workbook()
    ws = wb.active
    ws.title = "财务报表及附注"
    rows = [["财务报表及附注"]]
    for _, title, date, heads, lines, _ in STATEMENTS:
        rows += grid(title, date, heads, lines, unit, per, None, False) + [[]]
    write_rows(ws, rows + notes_rows(per))
    wb.save(path)


def cjk_font():
    for path in ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"):
        if os.path.exists(path):
            pdfmetrics.registerFont(TTFont("CJK", path, subfontIndex=0))
            return "CJK"
    raise SystemExit("no CJK TrueType font found (install fonts-wqy-microhei)")


def amount(v):
    if v is None or v == "":
        return ""
    if isinstance(v, float):
        return "{:,.2f}".format(v)
    return str(v)


def draw_table_row(c, font, y, row):
    """A notes' table row: its name at the left, its cells right-aligned in
    columns ending at the page's right."""
    c.setFont(font, 8)
    cells = len(row) - 1
    for index, cell in enumerate(row):
        text = amount(cell) if index else str(cell)
        if not text:
            continue
        if index == 0:
            c.drawString(56, y, text)
        else:
            c.drawRightString(550 - 85 * (cells - index), y, text)


def draw_statement_row(c, font, y, row, titles, company):
    """A statement's row: a title centred, the running header at the
    right, a line of words at the left, a table's or a statement's cells
    in their columns; company: the row of the company and the date."""
    columns = (56, 380, 470, 550)  # the name's left; the note's and the amounts' right edges
    if isinstance(row, tuple):
        draw_table_row(c, font, y, row)
    elif len(row) == 1 and row[0] not in titles + (HEADER,):
        c.setFont(font, 9)
        c.drawString(56, y, row[0])
    elif len(row) == 1:
        c.setFont(font, 12 if row[0] in titles else 8)
        if row[0] in titles:
            c.drawCentredString(300, y, row[0])
        else:
            c.drawRightString(550, y, row[0])
    else:
        c.setFont(font, 8)
        for index, cell in enumerate(row):
            text = amount(cell) if index else str(cell)
            if not text:
                continue
            if index == 0:
                c.drawString(columns[0], y, text)
            elif company:
                c.drawString(56 + 150 * index, y, text)
            else:
                c.drawRightString(columns[index], y, text)


def write_pages(path, unit, per, font, notes=None, under=None):
    """notes: the notes' rows on a page of their own after the statements;
    under: the statement whose last line they follow on its page instead,
    the statements then printed without their 附注 column."""
    c = canvas.Canvas(path, pagesize=A4)
    for sheet, title, date, heads, lines, split in STATEMENTS:
        rows = grid(title, date, heads, lines, unit, per, split, True)
        if under:
            rows = [row if index == 1 or len(row) != 4 else row[:1] + row[2:] for index, row in enumerate(rows)]
        if notes and under == sheet:
            rows += notes
        y = 800
        for row in rows:
            if row == [HEADER] and y < 800:
                c.showPage()
                y = 800
            draw_statement_row(c, font, y, row, (title,), row is rows[1])
            y -= 18
        c.showPage()
    if notes and not under:
        y = 800
        for row in notes:
            if isinstance(row, tuple):
                draw_table_row(c, font, y, row)
            else:
                c.setFont(font, 9)
                c.drawString(56, y, row[0])
            y -= 18
        c.showPage()
    c.save()


def draw_rows(path, font, rows, statements, page_before):
    """The rows printed down pages, a new page before each row page_before
    (its place, the row) holds."""
    companies = [index for index, row in enumerate(rows) if str(row[0]).startswith("编制单位")]
    c = canvas.Canvas(path, pagesize=A4)
    y = 800
    for index, row in enumerate(rows):
        if page_before(index, row):
            c.showPage()
            y = 800
        draw_statement_row(c, font, y, row, statements, index in companies)
        y -= 16
    c.showPage()
    c.save()


def write_notes_line(path, unit, per, font):
    """Both statements on the first page, a line of notes under the
    balance sheet's last line, the income statement titled under it; its
    later page from 减：所得税费用 on, under the heading row again."""
    (_, balance, date, heads, lines, _), (_, income, income_date, income_heads, income_lines, _) = STATEMENTS
    rows = (grid(balance, date, heads, lines, unit, per, None, True) + [["财务报表附注"], ["本公司执行企业会计准则"]]
            + grid(income, income_date, income_heads, income_lines, unit, per, "减：所得税费用", True))
    draw_rows(path, font, rows, (balance, income), lambda index, row: row == [HEADER])


def write_notes_title_foot(path, unit, per, font):
    """The balance sheet, the line 财务报表附注 and a sentence under it, the
    income statement's title and company at the page's foot; its heading
    row and lines on the next page."""
    (_, balance, date, heads, lines, _), (_, income, income_date, income_heads, income_lines, _) = STATEMENTS
    below = grid(income, income_date, income_heads, income_lines, unit, per, None, True)
    rows = grid(balance, date, heads, lines, unit, per, None, True) + [["财务报表附注"], ["本公司执行企业会计准则"]] + below
    heading = len(rows) - len(below) + 2
    draw_rows(path, font, rows, (balance, income), lambda index, row: index == heading)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    font = cjk_font()
    for key, (unit, per) in UNITS.items():
        write_parts(os.path.join(folder, "parts-%s.xlsx" % key), unit, per)
        write_notes(os.path.join(folder, "notes-%s.xlsx" % key), unit, per)
        write_pages(os.path.join(folder, "pages-%s.pdf" % key), unit, per, font)
        for kind, heading in NOTE_HEADINGS.items():
            write_pages(os.path.join(folder, "notes-pages-%s-%s.pdf" % (kind, key)), unit, per, font,
                        note_rows(heading, per))
        write_notes_line(os.path.join(folder, "notes-line-%s.pdf" % key), unit, per, font)
        write_notes_title_foot(os.path.join(folder, "notes-title-foot-%s.pdf" % key), unit, per, font)
        for sheet, name in (("资产负债表", "balance"), ("利润表", "income")):
            write_pages(os.path.join(folder, "notes-under-%s-%s.pdf" % (name, key)), unit, per, font,
                        note_rows(NOTE_HEADINGS["none"], per), sheet)


if __name__ == "__main__":
    main()
