"""Near variants of invoice lists and payroll books as bookkeepers keep them
in one workbook, of the invoices and employees the layout generators define,
each with its truth in the corpus's form (list_variants.py's): a book of the
sales and the purchases (names only; with tax ids, one left blank), a
sister company's sheet behind the company's own, a hidden draft sheet
beside the month sheets, a 全年 sheet of the months' lines pasted as values,
a cumulative sheet; summaries under a list (a block of its own heading, rows
of sums and counts); a register of a row an invoice by rate (税率13% over
金额 | 税额 …); goods names wrapped onto a row of their own; party headings
over sub-columns and worded 开票方 / 受票方; amounts typed with spaces as
thousands separators; and a pay sheet beside the bank's transfer list, with
department subtotals in 姓名, and with the company's share of social
insurance as a table under it. Each variant: (kind, label, sheets, truth),
sheets [(name, rows)] or [(name, rows, {"hidden": True})], each row a list of
values or (value, number format) — plain data for every writer."""
from decimal import Decimal

import make_invoice_layouts as invoices_layout
import make_payroll_layouts as payroll_layout
from list_variants import by_month, invoice_truth, pay_rows, person_truth, plain_rows

SISTER = ("苏州恒远精密零件有限公司", "91320507MA1XQ5W48R")
SPACES = ("\u00a0", "\u2009", "\u202f")
WRAP = 9


def renamed_seller(invoices, seller, number_shift):
    """Another company's invoices of the same goods: its own seller and
    numbers."""
    out = []
    for invoice in invoices:
        copy = invoices_layout.Invoice(**{k: v for k, v in invoice.__dict__.items() if k != "lines"})
        copy.seller, copy.seller_id = seller
        if copy.digital:
            copy.digital = copy.digital[:-6] + "%06d" % ((int(copy.digital[-6:]) + number_shift) % 1000000)
        if copy.number:
            copy.number = "%08d" % ((int(copy.number) + number_shift) % 100000000)
        copy.lines = [invoices_layout.Line(copy, l.product, l.class_code, l.unit, l.rate, l.quantity, l.amount, l.model)
                      for l in invoice.lines]
        out.append(copy)
    return out


def names_only(columns):
    return [column for column in columns if column[0] not in ("seller_id", "buyer_id")]


def pasted(columns, invoices):
    """The lines pasted as values: the day alone written 2023/03/30, 税率 a
    fraction, the amounts unformatted."""
    layout = invoices_layout.Layout(columns=columns, dates="slash", rates="fraction_text")
    return [[title for _, title in columns]] + [[value for value, _ in row] for row in layout.rows(invoices)]


def books(side, invoices, other_side):
    columns = invoices_layout.FULL_COLUMNS
    truth = invoice_truth(invoices, side)
    own, other = (invoices, other_side) if side == "sales" else (other_side, invoices)
    out = [("book-sides", "%s/sales-and-purchases-names-only" % side,
            [("Sheet1", plain_rows(names_only(columns), own)), ("Sheet2", plain_rows(names_only(columns), other))],
            truth)]
    blank = plain_rows(columns, other if side == "sales" else own)
    blank[2][[key for key, _ in columns].index("buyer_id")] = None
    out.append(("book-sides", "%s/sales-and-purchases-one-id-blank" % side,
                [("Sheet1", plain_rows(columns, own) if side == "sales" else blank),
                 ("Sheet2", blank if side == "sales" else plain_rows(columns, other))], truth))
    months = [("%d年%d月" % key, plain_rows(columns, group)) for key, group in by_month(invoices)]
    if side == "sales":
        out.append(("book-other-company", "sales/sister-company-sheet",
                    [("本公司", plain_rows(columns, invoices)),
                     ("关联公司", plain_rows(columns, renamed_seller(invoices[:6], SISTER, 500000)))], truth))
    draft = renamed_seller(invoices[:2], (invoices[0].seller, invoices[0].seller_id) if side == "sales"
                           else (invoices[0].seller, invoices[0].seller_id), 900000)
    out.append(("book-hidden", "%s/hidden-draft-sheet" % side, months + [("草稿", plain_rows(columns, draft),
                                                                           {"hidden": True})], truth))
    out.append(("book-copies", "%s/year-sheet-pasted" % side, months + [("全年", pasted(columns, invoices))], truth))
    first = by_month(invoices)[0][1]
    out.append(("book-copies", "%s/cumulative-sheet" % side,
                [("%d月" % first[0].date.month, plain_rows(columns, first)),
                 ("累计", plain_rows(columns, invoices))], truth))
    return out


def summaries(side, invoices):
    columns = invoices_layout.FULL_COLUMNS
    truth = invoice_truth(invoices, side)
    figures = invoices_layout.side_figures(invoices, side == "purchase")
    party = "销方名称" if side == "purchase" else "购方名称"
    block = [[], ["按%s汇总" % ("销售方" if side == "purchase" else "购买方")], [party, "份数", "价税合计"]]
    for entry in figures["counterparties"]:
        block.append([entry["name"], entry["invoices"], (float(Decimal(entry["total"])), "#,##0.00")])
    block.append(["合计", figures["invoices"], (float(Decimal(figures["total"])), "#,##0.00")])
    foot = [[], ["发票份数：", figures["invoices"]], ["金额合计：", (float(Decimal(figures["amount"])), "#,##0.00")],
            ["价税合计：", (float(Decimal(figures["total"])), "#,##0.00")], ["制表人：", "沈丽"]]
    return [("summaries", "%s/summary-block-below" % side, [("发票明细", plain_rows(columns, invoices) + block)], truth),
            ("summaries", "%s/summary-rows-below" % side, [("发票明细", plain_rows(columns, invoices) + foot)], truth)]


def rate_register(side, invoices):
    """A register of a row an invoice: 金额 | 税额 under each rate the
    invoices carry, the invoice's 价税合计 after them."""
    rates = []
    for invoice in invoices:
        for line in invoice.lines:
            if line.rate_text not in rates:
                rates.append(line.rate_text)
    party = ("seller", "销方名称") if side == "purchase" else ("buyer", "购方名称")
    top = ["发票代码", "发票号码", "数电票号码", "开票日期", party[1]]
    below = [None] * len(top)
    for rate in rates:
        top += ["税率" + rate if rate != "免税" else "免税", None]
        below += ["金额", "税额"]
    top.append("价税合计")
    below.append(None)
    rows = [top, below]
    for invoice in invoices:
        row = [invoice.code or None, invoice.number or None, invoice.digital or None, invoice.date.isoformat(),
               getattr(invoice, party[0])]
        for rate in rates:
            lines = [line for line in invoice.lines if line.rate_text == rate]
            row += [(float(sum((l.amount for l in lines), Decimal(0))), "#,##0.00"),
                    (float(sum((l.tax for l in lines), Decimal(0))), "#,##0.00")] if lines else [None, None]
        row.append((float(sum((l.total for l in invoice.lines), Decimal(0))), "#,##0.00"))
        rows.append(row)
    truth = dict(invoice_truth(invoices, side), rows=len(invoices))
    return [("rate-pairs", "%s/register-by-rate" % side, [("登记簿", rows)], truth)]


def wrapped(side, invoices):
    columns = invoices_layout.FULL_COLUMNS
    at = [key for key, _ in columns].index("product")
    rows = plain_rows(columns, invoices)
    out = [rows[0]]
    for row in rows[1:]:
        name = row[at]
        out.append(row[:at] + [name[:WRAP]] + row[at + 1:])
        if len(name) > WRAP:
            out.append([None] * at + [name[WRAP:]])
    return [("wrapped-names", "%s/goods-names-wrapped" % side, [("发票明细", out)], invoice_truth(invoices, side))]


def party_headings(side, invoices):
    columns = invoices_layout.FULL_COLUMNS
    rows = plain_rows(columns, invoices)
    keys = [key for key, _ in columns]
    top, below = list(rows[0]), [None] * len(columns)
    for key, block, sub in (("seller_id", "销售方信息", "纳税人识别号"), ("seller", None, "名称"),
                            ("buyer_id", "购买方信息", "纳税人识别号"), ("buyer", None, "名称")):
        top[keys.index(key)] = block
        below[keys.index(key)] = sub
    worded = [[{"销方识别号": "开票方纳税人识别号", "销方名称": "开票方名称", "购方识别号": "受票方纳税人识别号",
                "购买方名称": "受票方名称"}.get(title, title) for title in rows[0]]] + rows[1:]
    truth = invoice_truth(invoices, side)
    return [("party-headings", "%s/party-blocks-over-sub-columns" % side, [("发票明细", [top, below] + rows[1:])], truth),
            ("party-headings", "%s/issuer-and-receiver" % side, [("发票明细", worded)], truth)]


def spaced(side, invoices):
    rows = plain_rows(invoices_layout.FULL_COLUMNS, invoices)
    count = 0
    out = [rows[0]]
    for row in rows[1:]:
        cells = []
        for cell in row:
            if isinstance(cell, tuple) and cell[1] == "#,##0.00" and cell[0] is not None:
                count += 1
                cell = ("{:,.2f}".format(cell[0]).replace(",", SPACES[count % 3]), None)
            cells.append(cell)
        out.append(cells)
    return [("spaced-amounts", "%s/spaces-as-thousands-separators" % side, [("发票明细", out)],
             invoice_truth(invoices, side))]


def invoice_book_variants():
    sides = dict(list_sides())
    out = []
    for side, invoices in sides.items():
        other = sides["purchase" if side == "sales" else "sales"]
        out += books(side, invoices, other) + summaries(side, invoices) + rate_register(side, invoices) + \
            wrapped(side, invoices) + party_headings(side, invoices) + spaced(side, invoices)
    return out


def list_sides():
    return [("sales", invoices_layout.sales_invoices()), ("purchase", invoices_layout.purchase_invoices())]


# ---------------------------------------------------------------- payroll books

def bank_list(people):
    rows = [["姓名", "账号", "金额"]]
    for number, person in enumerate(people):
        rows.append([person["name"], "62170028700152%05d" % number, (float(person["net"]), "#,##0.00"), "工资"])
    return rows


def payroll_book_variants():
    people = payroll_layout.employees()
    columns = payroll_layout.COLUMNS
    truth = {"people": [person_truth(person) for person in people]}
    pay = pay_rows(columns, people)
    out = [("other-sheets", "payroll/bank-transfer-list-first", [("银行代发", bank_list(people)), ("工资表", pay)], truth),
           ("other-sheets", "payroll/bank-transfer-list-second", [("工资表", pay), ("银行代发", bank_list(people))], truth)]
    keys = [key for key, _ in columns]
    subtotals = [pay[0]]
    departments = []
    for person in people:
        if person["department"] not in departments:
            departments.append(person["department"])
    for department in departments:
        group = [person for person in people if person["department"] == department]
        subtotals += pay_rows(columns, group, heading=False)
        row = [None] * len(columns)
        row[keys.index("name")] = department + "小计"
        for key in payroll_layout.MONEY:
            if key in keys:
                row[keys.index(key)] = (float(sum((p[key] for p in group), Decimal(0))), "#,##0.00")
        subtotals.append(row)
    out.append(("subtotals", "payroll/department-subtotals-in-name", [("工资表", subtotals)], truth))
    below = pay + [[], ["单位缴纳部分"], ["序号", "姓名", "部门", "养老保险", "医疗保险", "住房公积金", "单位合计"]]
    for person in people:
        below.append([person["index"], person["name"], person["department"], (float(person["pension"] * 2), "#,##0.00"),
                      (float(person["medical"] * 4), "#,##0.00"), (float(person["fund"]), "#,##0.00"),
                      (float(person["pension"] * 2 + person["medical"] * 4 + person["fund"]), "#,##0.00")])
    out.append(("other-tables", "payroll/company-share-table-below", [("工资表", below)], truth))
    return out
