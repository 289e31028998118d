"""The near variants of invoice lists and payroll books, each with its truth
in the corpus's form: of the invoices and employees make_invoice_layouts.py
and make_payroll_layouts.py define (their own figures), and of the
corpus's lists and books (their truth), each optional column left out;
the invoice lists also with their rows marked by kind (行类型 发票 | 明细,
each figure printed on the lines, on the invoice's row or both), a sheet a
month, the months stacked under their own headings, the red-letter amounts
in every printed form; the payroll books with their departments stacked
under their own headings. Each variant: (kind, label, rows by sheet, truth)
with rows by sheet [(sheet name, [[value or (value, format)]])]."""
from decimal import Decimal

import make_invoice_layouts as invoices_layout
import make_payroll_layouts as payroll_layout

# ---------------------------------------------------------------- invoices of the generator

# Columns a list may leave out: the truth is the same without them (税额
# or 价税合计 left out is the other sum's difference; 金额, 开票日期 and the
# invoice's number the lists' reading requires).
OPTIONAL_INVOICE_COLUMNS = ("index", "code", "seller_id", "buyer_id", "class_code", "business", "model", "unit",
                            "quantity", "price", "rate", "source", "kind", "status", "positive", "risk", "issuer",
                            "remarks", "product", "tax", "total")
OWN_NAME = {"sales": "seller", "purchase": "buyer"}


def invoice_truth(invoices, side):
    figures = invoices_layout.side_figures(invoices, side == "purchase")
    return {"side": side, "rows": figures["lines"], "invoices": figures["invoices"],
            "amount": float(figures["amount"]), "tax": float(figures["tax"]), "gross": float(figures["total"]),
            "byCounterparty": {party["name"]: float(party["amount"]) for party in figures["counterparties"]}}


def plain_rows(columns, invoices):
    layout = invoices_layout.Layout(columns=columns, dates="iso")
    return [[title for _, title in columns]] + layout.rows(invoices)


def generator_sides():
    return [("sales", invoices_layout.sales_invoices()), ("purchase", invoices_layout.purchase_invoices())]


def columns_out(side, invoices):
    out = []
    columns = invoices_layout.FULL_COLUMNS
    own = OWN_NAME[side]
    for key in OPTIONAL_INVOICE_COLUMNS + (own,):
        kept = [column for column in columns if column[0] != key]
        out.append(("columns", "%s/without-%s" % (side, dict(columns)[key]),
                    [("发票明细", plain_rows(kept, invoices))], invoice_truth(invoices, side)))
    return out


KIND_FIELDS = ("digital", "code", "number", "date", "seller", "seller_id", "buyer", "buyer_id")
KIND_LINE_FIELDS = ("product", "model", "unit", "quantity", "price", "rate")


def kinds_rows(invoices, on_lines, on_invoice, invoice_after=False):
    """行类型 rows: each invoice's own row (its fields, the sums on_invoice)
    and its goods lines (theirs, the sums on_lines)."""
    layout = invoices_layout.Layout(dates="iso")
    sums = ("amount", "tax", "total")
    titles = dict(invoices_layout.FULL_COLUMNS)
    head = ["行类型"] + [titles[key] for key in KIND_FIELDS + KIND_LINE_FIELDS + sums]
    rows = [head]
    for invoice in invoices:
        first = invoice.lines[0]
        own = ["发票"] + [layout.cell(first, key, 0, True) for key in KIND_FIELDS] + [None] * len(KIND_LINE_FIELDS)
        own += [(float(sum((getattr(line, key) for line in invoice.lines), Decimal(0))), "#,##0.00")
                if key in on_invoice else None for key in sums]
        lines = []
        for line in invoice.lines:
            row = ["明细"] + [layout.cell(line, key, 0, True) if key in ("digital", "code", "number") else None
                            for key in KIND_FIELDS]
            row += [layout.cell(line, key, 0, True) for key in KIND_LINE_FIELDS]
            row += [layout.cell(line, key, 0, True) if key in on_lines else None for key in sums]
            lines.append(row)
        rows += lines + [own] if invoice_after else [own] + lines
    return rows


KIND_LAYOUTS = {
    "every-sum-on-both": (("amount", "tax", "total"), ("amount", "tax", "total"), False),
    "lines-without-gross": (("amount", "tax"), ("amount", "tax", "total"), False),
    "lines-without-gross-invoice-gross-alone": (("amount", "tax"), ("total",), False),
    "lines-without-tax": (("amount",), ("amount", "tax", "total"), False),
    "lines-without-tax-invoice-tax-and-gross": (("amount",), ("tax", "total"), False),
    "lines-without-amounts": ((), ("amount", "tax", "total"), False),
    "invoice-row-after-lines": (("amount", "tax", "total"), ("amount", "tax", "total"), True),
}


def row_kinds(side, invoices):
    return [("row-kinds", "%s/%s" % (side, name), [("发票明细", kinds_rows(invoices, *laid))],
             invoice_truth(invoices, side)) for name, laid in KIND_LAYOUTS.items()]


def by_month(invoices):
    months = {}
    for invoice in invoices:
        months.setdefault((invoice.date.year, invoice.date.month), []).append(invoice)
    return sorted(months.items())


def months(side, invoices):
    columns = invoices_layout.FULL_COLUMNS
    per_sheet = [("%d年%d月" % key, plain_rows(columns, group)) for key, group in by_month(invoices)]
    stacked = []
    for (year, month), group in by_month(invoices):
        stacked += [["%d年%d月发票明细" % (year, month)]] + plain_rows(columns, group) + [[]]
    truth = invoice_truth(invoices, side)
    return [("months", "%s/sheet-per-month" % side, per_sheet, truth),
            ("months", "%s/stacked-with-headings" % side, [("发票明细", stacked)], truth)]


RED_FORMS = {"number": None, "number-red-format": "#,##0.00;[Red](#,##0.00)", "text-minus": "-{}",
             "text-parentheses": "({})", "text-fullwidth-parentheses": "（{}）", "text-fullwidth-minus": "－{}",
             "text-triangle": "△{}", "text-trailing-minus": "{}-"}


def red_forms(side, invoices):
    """The list with its red-letter amounts in each printed form."""
    columns = invoices_layout.FULL_COLUMNS
    money = {at for at, (key, _) in enumerate(columns) if key in invoices_layout.MONEY}
    out = []
    for name, form in RED_FORMS.items():
        rows = plain_rows(columns, invoices)
        for row in rows[1:]:
            for at in money:
                value, number_format = row[at]
                if value is None or value >= 0:
                    continue
                if form is None or form.startswith("#"):
                    row[at] = (value, form or number_format)
                else:
                    row[at] = (form.format("{:,.2f}".format(-value)), None)
        out.append(("red-letter", "%s/%s" % (side, name), [("发票明细", rows)], invoice_truth(invoices, side)))
    return out


def invoice_variants():
    out = []
    for side, invoices in generator_sides():
        out += columns_out(side, invoices) + row_kinds(side, invoices) + months(side, invoices)
        if any(line.amount < 0 for invoice in invoices for line in invoice.lines):
            out += red_forms(side, invoices)
    return out


# ---------------------------------------------------------------- payroll of the generator

OPTIONAL_PAY_COLUMNS = ("index", "id", "email", "department", "base", "bonus", "pension", "medical", "unemployment",
                        "fund", "tax", "gross")
TRUTH_OF = {"gross": "gross", "tax": "thisTax", "net": "net"}


def person_truth(person, left_out=()):
    truth = {"name": person["name"], "dept": person["department"], "cell": person["email"],
             "sendTo": person["email"]}
    if "email" in left_out:
        truth["cell"], truth["sendTo"] = "", "none or flagged"
    if "department" in left_out:
        del truth["dept"]
    for key, name in TRUTH_OF.items():
        if key not in left_out:
            truth[name] = float(person[key])
    # Every pay column the sheet prints, by its title: the page shows each, the payslip carries each.
    truth["figures"] = {title: float(person[key]) for key, title in payroll_layout.COLUMNS
                        if key in payroll_layout.MONEY and key not in left_out}
    return truth


def pay_rows(columns, people, heading=True):
    rows = [[title for _, title in columns]] if heading else []
    for person in people:
        rows.append([(float(person[key]), "#,##0.00") if key in payroll_layout.MONEY else person[key]
                     for key, _ in columns])
    return rows


def payroll_variants():
    people = payroll_layout.employees()
    columns = payroll_layout.COLUMNS
    out = []
    for key in OPTIONAL_PAY_COLUMNS:
        kept = [column for column in columns if column[0] != key]
        out.append(("columns", "payroll/without-%s" % dict(columns)[key], [("工资表", pay_rows(kept, people))],
                    {"people": [person_truth(person, (key,)) for person in people]}))
    stacked = []
    departments = []
    for person in people:
        if person["department"] not in departments:
            departments.append(person["department"])
    for department in departments:
        group = [person for person in people if person["department"] == department]
        stacked += [["%s %d年%d月工资表" % (department, payroll_layout.YEAR, payroll_layout.MONTH)]]
        stacked += pay_rows(columns, group) + [[]]
    out.append(("stacked", "payroll/departments-stacked-with-headings", [("工资表", stacked)],
                {"people": [person_truth(person) for person in people]}))
    # The later departments headed in other words throughout, a remark and
    # the signatures under the last: the same table going on, nobody's rows.
    worded = []
    for number, department in enumerate(departments):
        group = [person for person in people if person["department"] == department]
        worded += [["%s %d年%d月工资表" % (department, payroll_layout.YEAR, payroll_layout.MONTH)]]
        rows = pay_rows(columns, group)
        if number:
            rows[0] = [WORDED_PAY_TITLES[title] for title in rows[0]]
        worded += rows + [[]]
    worded += [["备注：社保、公积金按本年度缴费基数扣缴。"], ["制表：周敏", None, None, "审核：李娜", None, None, "批准：陶明"]]
    out.append(("stacked", "payroll/departments-stacked-worded-with-remarks", [("工资表", worded)],
                {"people": [person_truth(person) for person in people]}))
    return out


# A pay heading as another program words it.
WORDED_PAY_TITLES = {"序号": "编号", "姓名": "员工姓名", "身份证号": "证件号码", "邮箱": "电子邮箱", "部门": "所属部门",
                     "基本工资": "基本薪资", "绩效工资": "绩效", "应发工资": "应发合计", "养老保险": "养老",
                     "医疗保险": "医疗", "失业保险": "失业", "住房公积金": "公积金", "个人所得税": "个税",
                     "实发工资": "实发金额"}

