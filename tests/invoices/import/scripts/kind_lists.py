"""Sales lists of 杭州青禾科技有限公司 as regional platforms export them,
written by XlsxWriter.

  kinds_sales.xlsx          a 行类型 column: each invoice's row (发票, its
                            totals) followed by its goods lines (明细): A's
                            two lines carry its number and parties, B's two
                            lines nothing but their goods, C one line, D no
                            line (its own row counts); 4 invoices on 6 lines,
                            金额 5,400.00, 税额 380.00, 价税合计 5,780.00
  kinds_unequal_sales.xlsx  the same, A's lines summing to 2,900.00 and 174.00
                            where its row says 3,000.00 and 180.00
  kinds_unequal_tax_sales.xlsx  the same, B's lines summing to 税额 103.00
                            where its row says 104.00
  and the same invoices with the sums each kind of row prints (D, alone,
  always all three):
  kinds_lines_without_gross_sales.xlsx   the lines 金额 and 税额, no 价税合计
  kinds_gross_on_invoice_row_sales.xlsx  the lines 金额 and 税额, the
                            invoices' rows 价税合计 alone
  kinds_lines_without_amounts_sales.xlsx the lines no sums at all
  kinds_lines_without_tax_sales.xlsx     the lines 金额 alone
  kinds_tax_on_invoice_row_sales.xlsx    the lines 金额 alone, the invoices'
                            rows 税额 and 价税合计 alone
  kinds_invoice_after_lines_sales.xlsx   each invoice's row (发票汇总) under
                            its lines, B's lines carrying nothing but goods
  kinds_dated_lines_sales.xlsx  B's lines carrying their day, not B's
                            number or parties
  and without a column of sums:
  kinds_no_tax_column_sales.xlsx         no 税额 column, the lines 金额 and
                            价税合计
  kinds_gross_on_invoice_row_no_tax_column_sales.xlsx  no 税额 column, the
                            lines 金额 alone, the invoices' rows 价税合计
  kinds_tax_on_invoice_row_no_gross_column_sales.xlsx  no 价税合计 column,
                            the lines 金额 alone, the invoices' rows 税额
  plain_no_tax_column_sales.xlsx    a list of a row a line, no 税额 column
  plain_amount_only_sales.xlsx      the same with neither 税额 nor 价税合计
  quandian_sales.xlsx       3 invoices under 全电发票号码
  quandian_bracket_sales.xlsx  the same under 发票号码（全电）
"""
import os

import xlsxwriter

COMPANY = ("杭州青禾科技有限公司", "91330106MA2H8QX01K")
BUYERS = [("杭州云帆贸易有限公司", "91330100MA27W1C0XA"), ("宁波港湾物流有限公司", "91330201MA2AF3L52B"),
          ("上海启明软件有限公司", "91310115MA1K4Q2X3C")]
KIND_HEADER = ["行类型", "数电发票号码", "开票日期", "购买方名称", "购买方纳税人识别号", "销售方名称", "销售方纳税人识别号",
               "项目名称", "金额", "税率", "税额", "价税合计"]
# (number, day, buyer, own lines carry the invoice's fields, [(goods, 金额, rate, 税额)])
INVOICES = [
    ("24332000000070000001", "2025-04-02", 0, True,
     [("*软件维护服务*维护费", 1000.00, "6%", 60.00), ("*软件开发服务*开发费", 2000.00, "6%", 120.00)]),
    ("24332000000070000002", "2025-04-10", 1, False,
     [("*电子元件*电容", 500.00, "13%", 65.00), ("*电子元件*电阻", 300.00, "13%", 39.00)]),
    ("24332000000070000003", "2025-04-18", 2, True, [("*信息技术服务*咨询费", 1200.00, "6%", 72.00)]),
]
# An invoice listed by its row alone.
ALONE = ("24332000000070000004", "2025-04-25", 0, "*信息技术服务*服务费", 400.00, "6%", 24.00)


SUMS = ("amount", "tax", "total")


def kind_rows(unequal=False, lines_carry=SUMS, head_carry=SUMS, after=False, word="发票", unequal_tax=False,
              dated=False):
    """Each invoice's row (word) with its goods lines, the lines after it or
    (after) before it; lines_carry and head_carry name the sums each kind of
    row prints; dated: B's lines carry their day (and nothing else of B)."""
    rows = []
    for number, day, buyer, carried, lines in INVOICES:
        amount = sum(line[1] for line in lines)
        tax = sum(line[3] for line in lines)
        if unequal and not rows:
            amount, tax = 3000.00, 180.00
            lines = [(lines[0][0], 900.00, "6%", 54.00)] + lines[1:]
        if unequal_tax and not carried:
            lines = lines[:1] + [(lines[1][0], lines[1][1], lines[1][2], lines[1][3] - 1)]
        party = [number, day, BUYERS[buyer][0], BUYERS[buyer][1], COMPANY[0], COMPANY[1]]
        sums = {"amount": amount, "tax": tax, "total": amount + tax}
        head = [word] + party + ["", sums["amount"] if "amount" in head_carry else "", "",
                                 sums["tax"] if "tax" in head_carry else "",
                                 sums["total"] if "total" in head_carry else ""]
        own = []
        for goods, line_amount, rate, line_tax in lines:
            line = {"amount": line_amount, "tax": line_tax, "total": line_amount + line_tax}
            own.append(["明细"] + (party if carried else ["", day if dated else ""] + [""] * (len(party) - 2))
                       + [goods] + [line[key] if key in lines_carry else "" for key in ("amount",)] + [rate]
                       + [line[key] if key in lines_carry else "" for key in ("tax", "total")])
        rows += own + [head] if after else [head] + own
    number, day, buyer, goods, amount, rate, tax = ALONE
    rows.append([word, number, day, BUYERS[buyer][0], BUYERS[buyer][1], COMPANY[0], COMPANY[1], goods, amount, rate,
                 tax, amount + tax])
    return rows


def without(header, rows, titles):
    """The header and rows with the columns of titles left out."""
    kept = [at for at, title in enumerate(header) if title not in titles]
    return [header[at] for at in kept], [[row[at] for at in kept] for row in rows]


def plain_rows():
    """The invoices of kind_rows a goods line a row, each line naming its invoice."""
    rows = []
    for number, day, buyer, _, lines in INVOICES:
        for goods, amount, rate, tax in lines:
            rows.append([number, day, BUYERS[buyer][0], BUYERS[buyer][1], COMPANY[0], COMPANY[1], goods, amount, rate,
                         tax, amount + tax])
    number, day, buyer, goods, amount, rate, tax = ALONE
    rows.append([number, day, BUYERS[buyer][0], BUYERS[buyer][1], COMPANY[0], COMPANY[1], goods, amount, rate, tax,
                 amount + tax])
    return rows


def write_rows(path, sheet_name, header, rows):
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet(sheet_name)
    money = book.add_format({"num_format": "#,##0.00"})
    sheet.write_row(0, 0, header)
    for r, row in enumerate(rows, start=1):
        for c, value in enumerate(row):
            if isinstance(value, float):
                sheet.write_number(r, c, value, money)
            elif value:
                sheet.write_string(r, c, value)
    book.close()


def write_kind_lists(folder):
    write_rows(os.path.join(folder, "kinds_sales.xlsx"), "发票明细", KIND_HEADER, kind_rows())
    write_rows(os.path.join(folder, "kinds_unequal_sales.xlsx"), "发票明细", KIND_HEADER, kind_rows(unequal=True))
    for name, shape in (("kinds_unequal_tax_sales.xlsx", dict(unequal_tax=True)),
                        ("kinds_lines_without_gross_sales.xlsx", dict(lines_carry=("amount", "tax"))),
                        ("kinds_gross_on_invoice_row_sales.xlsx", dict(lines_carry=("amount", "tax"),
                                                                       head_carry=("total",))),
                        ("kinds_lines_without_amounts_sales.xlsx", dict(lines_carry=())),
                        ("kinds_lines_without_tax_sales.xlsx", dict(lines_carry=("amount",))),
                        ("kinds_tax_on_invoice_row_sales.xlsx", dict(lines_carry=("amount",),
                                                                     head_carry=("tax", "total"))),
                        ("kinds_invoice_after_lines_sales.xlsx", dict(after=True, word="发票汇总")),
                        ("kinds_dated_lines_sales.xlsx", dict(dated=True))):
        write_rows(os.path.join(folder, name), "发票明细", KIND_HEADER, kind_rows(**shape))
    for name, shape, left_out in (
            ("kinds_no_tax_column_sales.xlsx", dict(lines_carry=("amount", "total")), ("税额",)),
            ("kinds_gross_on_invoice_row_no_tax_column_sales.xlsx", dict(lines_carry=("amount",), head_carry=("total",)),
             ("税额",)),
            ("kinds_tax_on_invoice_row_no_gross_column_sales.xlsx", dict(lines_carry=("amount",), head_carry=("tax",)),
             ("价税合计",))):
        write_rows(os.path.join(folder, name), "发票明细", *without(KIND_HEADER, kind_rows(**shape), left_out))
    for name, left_out in (("plain_no_tax_column_sales.xlsx", ("税额",)),
                           ("plain_amount_only_sales.xlsx", ("税额", "价税合计"))):
        write_rows(os.path.join(folder, name), "发票明细", *without(KIND_HEADER[1:], plain_rows(), left_out))
    lines = [(number, day, buyer, lines[0][0], sum(line[1] for line in lines), lines[0][2],
              sum(line[3] for line in lines)) for number, day, buyer, _, lines in INVOICES]
    for name, title in (("quandian_sales.xlsx", "全电发票号码"), ("quandian_bracket_sales.xlsx", "发票号码（全电）")):
        header = [title] + KIND_HEADER[2:]
        rows = [[number, day, BUYERS[buyer][0], BUYERS[buyer][1], COMPANY[0], COMPANY[1], goods, amount, rate, tax,
                 amount + tax] for number, day, buyer, goods, amount, rate, tax in lines]
        write_rows(os.path.join(folder, name), "销项发票", header, rows)
