#!/usr/bin/env python3
"""Writes one company's invoice lists of a year in many layouts.

Usage: make_invoice_layouts.py <folder>

The company of company.py issued SALES and received PURCHASES, defined
once below: fully digital invoices (数电, a 20-digit number) and, early in
the year, paper ones under 发票代码 and 发票号码; several with two or three
goods lines; rates 13%, 9%, 6% and 免税; one red-letter sales invoice with
negative amounts, its 备注 naming the blue invoice it partly cancels. Each
layout writes the same invoices as another program lays them out: the
platform's full export, older exports (数电发票号码, 全面数字化电子发票号码),
title rows, goods lines under one invoice with the number and parties on
the first line only, no 价税合计, rates as 13% or 0.13, amounts as numbers
or text (¥1,234.50), 数量 and 单价 as texts (10.00000000, 10.00), amounts
headed with their unit (不含税金额(元), 含税金额(元)), dates as 2023-03-30, 2023/03/30, 2023年3月30日,
typed, or two of these forms in one list, a 合计 row, hidden columns, another column order, both lists in one
workbook, openpyxl or XlsxWriter, .xls saved by LibreOffice Calc (all in
one soffice run), CSV in UTF-8 with a byte-order mark and in GBK; and as
yet other programs lay them out: the tax-control software's summary (one
line an invoice, 合计金额, dates 20230330, amounts as text with trailing
spaces, 作废标志) and detail lists, the selection platform's list of
received invoices, the full export newest first or with a voided invoice,
a busy year's list of thousands of lines, a bookkeeping program's 发票台账
(a digital invoice's number under 发票号码, rates 13.00%); amounts written
with their currency (RMB 18,000.00, CNY 6,000.00, 人民币1,234.50); registers
with lines of sums after each month and period (1月小计, 一季度合计,
2023年1月份小计 in the date's column, 第一季度合计, 上半年合计, 2023年合计);
invoice numbers in number cells (a 20-digit number keeps 15 digits); lists
naming the company once in a title line (销方名称：…, 购方名称：…); the
motor-vehicle invoices' list (销货单位名称, 不含税价, 增值税税额).

invoice_layouts.json beside them says what the imports must give: the
true figures of each side ("sides": invoices, lines, 金额/税额/价税合计,
each counterparty's invoices, amount and 价税合计, each rate's 价税合计, the
invoices of each month, the red-letter invoice, the period) and for each
file its side ("purchase", "sales" or "both"), what it shows, and
"figures" or the refusal it must meet ("refusal": words the reason names);
a file holding other invoices or lines than its side's has its own "truth"
(and "sheet", its lines as the sheet shows them), and says whether it names
the company ("named"), has goods lines to rank ("ranked") and leaves the
report centre to ask which side it is ("confirm").
"merges" lists pairs of files of one side holding the same invoices
written differently: imported together, they count each invoice once.
"folders" lists files taken into the report centre together and the
direction each of their sheets must be given ("unresolved": asked).
"""
import calendar
import csv
import datetime
import json
import os
import sys
from decimal import Decimal, ROUND_HALF_UP

import openpyxl
import xlsxwriter
from openpyxl.utils import get_column_letter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from calc import save_as_xls  # noqa: E402
from company import COMPANY_NAME, COMPANY_TAX_ID, CUSTOMERS, SUPPLIERS, YEAR  # noqa: E402

CENT = Decimal("0.01")


def money(value):
    return Decimal(value).quantize(CENT, rounding=ROUND_HALF_UP)


# (goods, tax classification code, unit, rate as a fraction or None for 免税)
SALES_GOODS = [
    ("*金属制品*精密轴承座", "1080399000000000000", "件", Decimal("0.13")),
    ("*通用设备*传动齿轮", "1090124000000000000", "件", Decimal("0.13")),
    ("*研发和技术服务*技术服务费", "3040105000000000000", "次", Decimal("0.06")),
    ("*运输服务*国内道路货物运输服务", "3010101020101000000", "次", Decimal("0.09")),
    ("*研发和技术服务*技术转让", "3040105010000000000", "项", None),
]
PURCHASE_GOODS = {
    0: [("*黑色金属冶炼压延品*冷轧钢板", "1080206000000000000", "吨", Decimal("0.13")),
        ("*黑色金属冶炼压延品*圆钢", "1080204000000000000", "吨", Decimal("0.13"))],
    1: [("*纸制品*瓦楞纸箱", "1060201990000000000", "个", Decimal("0.13")),
        ("*塑料制品*珍珠棉", "1070214990000000000", "卷", Decimal("0.13"))],
    2: [("*运输服务*国内道路货物运输服务", "3010101020101000000", "次", Decimal("0.09")),
        ("*物流辅助服务*仓储服务", "3040408000000000000", "月", Decimal("0.06")),
        ("*物流辅助服务*国际货物运输代理服务", "3040409000000000000", "次", None)],
}


class Line:
    """One goods line of an invoice; the invoice's own fields are shared."""

    def __init__(self, invoice, product, class_code, unit, rate, quantity, amount, model):
        self.invoice = invoice
        self.product, self.class_code, self.unit, self.rate = product, class_code, unit, rate
        self.quantity, self.amount, self.model = quantity, amount, model
        self.tax = Decimal(0) if rate is None else money(amount * rate)
        self.total = amount + self.tax

    @property
    def rate_text(self):
        if self.__dict__.get("summary"):
            return ""   # an invoice's summed line names no rate
        return "免税" if self.rate is None else "%d%%" % int(self.rate * 100)

    @property
    def price(self):
        return (self.amount / self.quantity).quantize(Decimal("0.000001"), rounding=ROUND_HALF_UP)

    def __getattr__(self, name):
        return getattr(self.invoice, name)


class Invoice:
    def __init__(self, **fields):
        self.__dict__.update(fields)
        self.lines = []

    @property
    def key(self):
        return self.digital or self.code + "/" + self.number


def sales_invoices():
    invoices = []
    for i in range(30):
        customer = CUSTOMERS[(0, 0, 1, 2, 1, 0, 2)[i % 7]]
        month = 1 + i * 12 // 30
        day = 3 + (i * 11) % 25
        if i in (8, 29):
            day = calendar.monthrange(YEAR, month)[1]   # a month's last day, the year's
        paper = i < 6   # early in the year, paper invoices under 发票代码 and 发票号码
        invoice = Invoice(
            code="3200224130" if paper else "", number="%08d" % (4418200 + i) if paper else "",
            digital="" if paper else "2332200000%010d" % (10370 + i * 7),
            seller=COMPANY_NAME, seller_id=COMPANY_TAX_ID, buyer=customer[0], buyer_id=customer[1],
            date=datetime.date(YEAR, month, day), time=datetime.time(9 + i % 8, (i * 13) % 60, (i * 29) % 60),
            kind="增值税专用发票" if paper else "数电发票（增值税专用发票）", status="正常", positive="是",
            risk="正常", issuer="陆文静", source="增值税发票管理系统" if paper else "电子发票服务平台", remarks="",
            business="")
        goods = [SALES_GOODS[(i * 3) % 5]]
        if i in (3, 11, 19):
            goods.append(SALES_GOODS[(i * 3 + 1) % 5])
        if i in (7, 23):
            goods += [SALES_GOODS[(i * 3 + 1) % 5], SALES_GOODS[(i * 3 + 2) % 5]]
        for part, (product, class_code, unit, rate) in enumerate(goods):
            quantity = Decimal(4 + (i * 5 + part * 3) % 37)
            amount = money(Decimal(6800 + (i * 7919 + part * 2711) % 61000) + Decimal((i * 37 + part) % 100) / 100)
            invoice.lines.append(Line(invoice, product, class_code, unit, rate, quantity, amount,
                                      "HY-%d" % (120 + (i + part) % 9) if rate == Decimal("0.13") else ""))
        invoices.append(invoice)
    # The red-letter invoice: a return of part of invoice 14's goods.
    blue = invoices[14]
    blue.status = "部分红冲"
    red = Invoice(code="", number="", digital="2332200000%010d" % 10990, seller=COMPANY_NAME,
                  seller_id=COMPANY_TAX_ID, buyer=blue.buyer, buyer_id=blue.buyer_id,
                  date=datetime.date(YEAR, 11, 21), time=datetime.time(15, 40, 12),
                  kind="数电发票（增值税专用发票）", status="正常", positive="否", risk="正常", issuer="陆文静",
                  source="电子发票服务平台",
                  remarks="被红冲蓝字数电发票号码：%s 红字发票信息确认单编号：32022311000000812345" % blue.digital,
                  business="")
    first = blue.lines[0]
    red.lines.append(Line(red, first.product, first.class_code, first.unit, first.rate, -Decimal(3),
                          -money(first.amount * 3 / first.quantity), first.model))
    invoices.append(red)
    return invoices


def purchase_invoices():
    invoices = []
    for i in range(24):
        which = (0, 1, 2, 0, 2, 1)[i % 6]
        supplier = SUPPLIERS[which]
        month = 1 + i * 12 // 24
        paper = i < 5
        invoice = Invoice(
            code="3200223130" if paper else "", number="%08d" % (2210500 + i) if paper else "",
            digital="" if paper else "2332000000%010d" % (58200 + i * 11),
            seller=supplier[0], seller_id=supplier[1], buyer=COMPANY_NAME, buyer_id=COMPANY_TAX_ID,
            date=datetime.date(YEAR, month, 2 + (i * 7) % 26), time=datetime.time(10 + i % 7, (i * 17) % 60, 8),
            kind="增值税专用发票" if paper else "数电发票（增值税专用发票）", status="正常", positive="是",
            risk="正常", issuer=("周建国", "钱晓燕", "孙立伟")[which],
            source="增值税发票管理系统" if paper else "电子发票服务平台", remarks="", business="")
        goods = PURCHASE_GOODS[which]
        if which == 2:
            chosen = [goods[(i // 6 + i) % 3]]
        elif i in (6, 13):
            chosen = list(goods) + [goods[0]]   # three lines
        elif i in (1, 9, 18):
            chosen = list(goods)
        else:
            chosen = [goods[i % 2]]
        for part, (product, class_code, unit, rate) in enumerate(chosen):
            quantity = Decimal(2 + (i * 3 + part * 5) % 19)
            amount = money(Decimal(3200 + (i * 6151 + part * 1877) % 47000) + Decimal((i * 53 + part * 7) % 100) / 100)
            invoice.lines.append(Line(invoice, product, class_code, unit, rate, quantity, amount,
                                      "Q235-%d" % (2 + part) if which == 0 else ""))
        invoices.append(invoice)
    return invoices


def lines_of(invoices):
    return [line for invoice in invoices for line in invoice.lines]


def side_figures(invoices, purchases):
    lines = lines_of(invoices)
    parties = {}
    for invoice in invoices:
        name = invoice.seller if purchases else invoice.buyer
        entry = parties.setdefault(name, {"name": name, "invoices": 0, "amount": Decimal(0), "total": Decimal(0)})
        entry["invoices"] += 1
        for line in invoice.lines:
            entry["amount"] += line.amount
            entry["total"] += line.total
    rates = {}
    for line in lines:
        rates[line.rate_text] = rates.get(line.rate_text, Decimal(0)) + line.total
    months = {}
    for invoice in invoices:
        month = invoice.date.strftime("%Y-%m")
        months[month] = months.get(month, 0) + 1
    red = [invoice for invoice in invoices if invoice.positive == "否"]
    days = sorted(invoice.date for invoice in invoices)
    figures = {
        "invoices": len(invoices), "lines": len(lines),
        "amount": str(sum((line.amount for line in lines), Decimal(0))),
        "tax": str(sum((line.tax for line in lines), Decimal(0))),
        "total": str(sum((line.total for line in lines), Decimal(0))),
        "counterparties": [dict(e, amount=str(e["amount"]), total=str(e["total"]))
                           for e in sorted(parties.values(), key=lambda e: -abs(e["total"]))],
        "rateTotals": [[rate, str(total)] for rate, total in rates.items()],
        "invoicesByMonth": [[month, months[month]] for month in sorted(months)],
        "period": days[0].isoformat() + " ~ " + days[-1].isoformat(),
        "company": COMPANY_NAME,
    }
    if red:
        invoice = red[0]
        figures["redLetter"] = {"key": invoice.key, "lines": len(invoice.lines),
                                "amount": str(sum((l.amount for l in invoice.lines), Decimal(0))),
                                "tax": str(sum((l.tax for l in invoice.lines), Decimal(0))),
                                "total": str(sum((l.total for l in invoice.lines), Decimal(0)))}
    return figures


# Column keys, in the order of the platform's full export, with its titles.
FULL_COLUMNS = [("index", "序号"), ("code", "发票代码"), ("number", "发票号码"), ("digital", "数电票号码"),
                ("seller_id", "销方识别号"), ("seller", "销方名称"), ("buyer_id", "购方识别号"),
                ("buyer", "购买方名称"), ("date", "开票日期"), ("class_code", "税收分类编码"),
                ("business", "特定业务类型"), ("product", "货物或应税劳务名称"), ("model", "规格型号"),
                ("unit", "单位"), ("quantity", "数量"), ("price", "单价"), ("amount", "金额"), ("rate", "税率"),
                ("tax", "税额"), ("total", "价税合计"), ("source", "发票来源"), ("kind", "发票票种"),
                ("status", "发票状态"), ("positive", "是否正数发票"), ("risk", "发票风险等级"),
                ("issuer", "开票人"), ("remarks", "备注")]
# The fields of the invoice itself, left empty on its further goods lines
# where a program writes them on the first line only.
INVOICE_FIELDS = {"code", "number", "digital", "seller_id", "seller", "buyer_id", "buyer", "date", "source", "kind",
                  "status", "positive", "risk", "issuer", "remarks", "business"}
MONEY = {"amount", "tax", "total"}


class Layout:
    """How one program lays a list out. dates: "iso" 2023-03-30, "iso_time"
    2023-03-30 09:13:29, "slash" 2023/03/30, "chinese" 2023年3月30日, "typed"
    a date cell, "mixed" 2023/03/29 beside 2023-03-30 (by odd and even days); rates: "percent" 13%, "fraction" 0.13 under 0%, "fraction_text"
    the text 0.13; amounts: "number", "yen" ¥1,234.50, "comma" 1,234.50,
    "currency" RMB 1,234.50, CNY 1,234.50, 人民币1,234.50 or RMB1,234.50;
    quantities (数量 and 单价): "number", "eight_places" the tax-control
    software's texts 10.00000000, "two_places" 数量 10.00 beside 单价 to six
    places."""

    def __init__(self, columns=None, titles=None, dates="iso_time", rates="percent", amounts="number",
                 first_line_only=False, total_row=False, hidden=(), order=None, writer="openpyxl",
                 quantities="number"):
        columns = list(columns or FULL_COLUMNS)
        if order:
            columns = [next(c for c in columns if c[0] == key) for key in order]
        self.columns, self.titles = columns, titles or []
        self.dates, self.rates, self.amounts = dates, rates, amounts
        self.first_line_only, self.total_row, self.hidden, self.writer = first_line_only, total_row, hidden, writer
        self.quantities = quantities

    def cell(self, line, key, index, first):
        """(value, number format) of one cell; value None leaves it empty."""
        if self.first_line_only and not first and key in INVOICE_FIELDS:
            return None, None
        if key == "index":
            return index, None
        if key == "date":
            moment = datetime.datetime.combine(line.date, line.time)
            return {"iso": line.date.isoformat(), "iso_time": moment.strftime("%Y-%m-%d %H:%M:%S"),
                    "slash": line.date.strftime("%Y/%m/%d"),
                    "chinese": "%d年%d月%d日" % (line.date.year, line.date.month, line.date.day),
                    "typed": datetime.datetime.combine(line.date, datetime.time()),
                    "mixed": line.date.strftime("%Y/%m/%d" if line.date.day % 2 else "%Y-%m-%d")}[self.dates], \
                "yyyy-mm-dd" if self.dates == "typed" else None
        if key == "rate":
            if line.rate is None:
                return "免税", None
            if self.rates == "fraction":
                return float(line.rate), "0%"
            if self.rates == "fraction_text":
                return str(line.rate.normalize()), None
            return line.rate_text, None
        if key in MONEY:
            value = getattr(line, key)
            if self.amounts == "currency":
                # Each line's amounts with a currency word, one form a line.
                form = ("RMB {:,.2f}", "CNY {:,.2f}", "人民币{:,.2f}", "RMB{:,.2f}")[index % 4]
                return form.format(value), None
            if self.amounts == "yen":
                return ("-¥" if value < 0 else "¥") + "{:,.2f}".format(abs(value)), None
            if self.amounts == "comma":
                return "{:,.2f}".format(value), None
            return float(value), "#,##0.00"
        if key in ("quantity", "price"):
            value = line.quantity if key == "quantity" else line.price
            if self.quantities == "eight_places":
                return "%.8f" % value, None
            if self.quantities == "two_places":
                return "%.2f" % value if key == "quantity" else "%.6f" % value, None
            return float(value), None
        value = getattr(line, key)
        return (value or None), None

    def rows(self, invoices):
        """[(value, format)] rows below the header."""
        out = []
        index = 0
        for invoice in invoices:
            for part, line in enumerate(invoice.lines):
                index += 1
                out.append([self.cell(line, key, index, part == 0) for key, _ in self.columns])
        if self.total_row:
            lines = lines_of(invoices)
            row = [(None, None)] * len(self.columns)
            row[0] = ("合计", None)
            for column, (key, _) in enumerate(self.columns):
                if key in MONEY:
                    value = sum((getattr(line, key) for line in lines), Decimal(0))
                    row[column] = (float(value), "#,##0.00") if self.amounts == "number" \
                        else ("{:,.2f}".format(value), None)
            out.append(row)
        return out


def write_openpyxl_sheet(sheet, layout, invoices):
    for title in layout.titles:
        sheet.append(title)
    sheet.append([text for _, text in layout.columns])
    for row in layout.rows(invoices):
        sheet.append([value for value, _ in row])
        for column, (_, number_format) in enumerate(row, start=1):
            if number_format:
                sheet.cell(sheet.max_row, column).number_format = number_format
    for column, (key, _) in enumerate(layout.columns, start=1):
        if key in layout.hidden:
            sheet.column_dimensions[get_column_letter(column)].hidden = True


def write_openpyxl(path, sheets):
    book = openpyxl.Workbook()
    book.remove(book.active)
    for name, layout, invoices in sheets:
        write_openpyxl_sheet(book.create_sheet(name), layout, invoices)
    book.save(path)


def write_xlsxwriter(path, sheets):
    book = xlsxwriter.Workbook(path)
    formats = {}
    for name, layout, invoices in sheets:
        sheet = book.add_worksheet(name)
        row = 0
        for title in layout.titles:
            for column, text in enumerate(title):
                if text is not None:
                    sheet.write_string(row, column, text)
            row += 1
        for column, (_, text) in enumerate(layout.columns):
            sheet.write_string(row, column, text)
        for values in layout.rows(invoices):
            row += 1
            for column, (value, number_format) in enumerate(values):
                if number_format and number_format not in formats:
                    formats[number_format] = book.add_format({"num_format": number_format})
                style = formats.get(number_format)
                if value is None:
                    continue
                if isinstance(value, datetime.datetime):
                    sheet.write_datetime(row, column, value, style)
                elif isinstance(value, (int, float)):
                    sheet.write_number(row, column, value, style)
                else:
                    sheet.write_string(row, column, value)
        for column, (key, _) in enumerate(layout.columns):
            if key in layout.hidden:
                sheet.set_column(column, column, None, None, {"hidden": True})
    book.close()


def write_csv(path, layout, invoices, encoding):
    with open(path, "w", encoding=encoding, newline="") as stream:
        out = csv.writer(stream)
        out.writerow([text for _, text in layout.columns])
        for row in layout.rows(invoices):
            out.writerow(["" if value is None else value for value, _ in row])


def renamed(columns, key, text):
    return [(k, text if k == key else t) for k, t in columns]


# The layouts of one list: (file stem, what it shows, layout, xls copy).
def list_layouts(title):
    older = [c for c in FULL_COLUMNS if c[0] not in ("index", "business", "source", "risk")]
    titled = [[title], ["导出时间：%d-01-08 09:14:51" % (YEAR + 1)], []]
    return [
        ("platform", "the platform's full export", Layout(), True),
        ("platform_xlsxwriter", "the full export written by XlsxWriter, date only", Layout(dates="iso",
                                                                                              writer="xlsxwriter"),
         False),
        ("older_digital", "an older export: 数电发票号码, title and export-time rows above the header",
         Layout(renamed(older, "digital", "数电发票号码"), titles=titled), False),
        ("older_full_digital", "an older export: 全面数字化电子发票号码, dates 2023/03/30",
         Layout(renamed(older, "digital", "全面数字化电子发票号码"), dates="slash"), True),
        ("first_line_only", "goods lines under one invoice, number, parties and date on its first line only",
         Layout(first_line_only=True), True),
        ("no_total", "no 价税合计 column",
         Layout([c for c in FULL_COLUMNS if c[0] != "total"]), True),
        ("rate_fraction", "税率 as 0.13 under the format 0%", Layout(rates="fraction"), True),
        ("rate_fraction_text", "税率 as the text 0.13", Layout(rates="fraction_text"), False),
        ("amount_yen", "amounts as text: ¥1,234.50", Layout(amounts="yen"), False),
        ("amount_comma", "amounts as text: 1,234.50, a 合计 row as text", Layout(amounts="comma", total_row=True),
         False),
        ("amount_currency", "amounts as text with their currency: RMB 18,000.00, CNY 6,000.00, 人民币1,234.50",
         Layout(amounts="currency"), False),
        ("amount_currency_no_total", "amounts with their currency and no 价税合计 column",
         Layout([c for c in FULL_COLUMNS if c[0] != "total"], amounts="currency"), False),
        ("date_chinese", "dates 2023年3月30日", Layout(dates="chinese"), False),
        ("date_typed", "dates typed as dates", Layout(dates="typed", writer="xlsxwriter"), True),
        ("date_mixed", "dates in two forms in one list: 2023/03/29 and 2023-03-30", Layout(dates="mixed"), False),
        ("total_row", "a 合计 row below the lines", Layout(total_row=True), True),
        ("hidden_columns", "税收分类编码, 规格型号 and 发票来源 hidden",
         Layout(hidden=("class_code", "model", "source")), True),
        ("numbers_as_text", "数量 and 单价 as the tax-control software writes them: texts 10.00000000",
         Layout(quantities="eight_places"), False),
        ("quantity_two_places", "数量 as the text 10.00, 单价 as a text to six places",
         Layout(quantities="two_places"), False),
        ("unit_headed", "amounts headed with their unit: 单价(元), 不含税金额(元), 税额(元), 含税金额(元)",
         Layout(renamed(renamed(renamed(renamed(FULL_COLUMNS, "price", "单价(元)"), "amount", "不含税金额(元)"),
                                "tax", "税额(元)"), "total", "含税金额(元)")), True),
        ("column_order", "another column order",
         Layout(order=["date", "digital", "code", "number", "buyer", "buyer_id", "seller", "seller_id", "product",
                       "quantity", "unit", "price", "total", "amount", "rate", "tax", "kind", "status", "positive",
                       "remarks", "issuer"]), False),
    ]


# ---------------------------------------------------------------- other programs' lists

def as_paper(invoices):
    """The invoices as the older tax-control software lists them: each under
    a 发票代码 and an eight-digit 发票号码 (a digital number's last eight)."""
    out = []
    for invoice in invoices:
        copy = Invoice(**{k: v for k, v in invoice.__dict__.items() if k != "lines"})
        if copy.digital:
            copy.code, copy.number, copy.digital = copy.code or "3200231130", copy.digital[-8:], ""
        copy.lines = [Line(copy, l.product, l.class_code, l.unit, l.rate, l.quantity, l.amount, l.model)
                      for l in invoice.lines]
        out.append(copy)
    return out


def summed(invoices):
    """One line an invoice, its amounts summed, no goods and no rate: a
    发票汇总 list."""
    out = []
    for invoice in invoices:
        copy = Invoice(**{k: v for k, v in invoice.__dict__.items() if k != "lines"})
        line = Line(copy, "", "", "", None, Decimal(1), sum((l.amount for l in invoice.lines), Decimal(0)), "")
        line.tax = sum((l.tax for l in invoice.lines), Decimal(0))
        line.total = line.amount + line.tax
        line.summary = True
        copy.lines = [line]
        out.append(copy)
    return out


def voided_invoice(invoices, purchases, goods_lines=False):
    """An invoice issued and then voided: listed with its amounts; copied from
    one of several goods lines with goods_lines."""
    model = next(invoice for invoice in invoices if len(invoice.lines) > 1) if goods_lines else invoices[4]
    void = Invoice(**{k: v for k, v in model.__dict__.items() if k != "lines"})
    void.date = datetime.date(YEAR, 2, 27)
    if void.digital:
        void.digital = void.digital[:-4] + "9911"
    else:
        void.number = "%08d" % (int(void.number) + 900)
    void.status = "作废"
    void.lines = [Line(void, l.product, l.class_code, l.unit, l.rate, l.quantity, l.amount, l.model)
                  for l in model.lines]
    return void


def other_rate_text(line):
    """The rate as the tax-control software writes it: 0.13, 免税."""
    return "免税" if line.rate is None else str(line.rate.normalize())


def spaced(value):
    """An amount as text with the trailing spaces of a fixed-width export."""
    return "%.2f  " % value


# (title, how a line gives the cell) of the tax-control software's lists.
TAXCONTROL_SUMMARY = [
    ("发票代码", lambda l: l.code), ("发票号码", lambda l: l.number), ("购方企业名称", lambda l: l.buyer),
    ("购方税号", lambda l: l.buyer_id), ("开票日期", lambda l: l.date.strftime("%Y%m%d")),
    ("合计金额", lambda l: spaced(l.amount)), ("合计税额", lambda l: spaced(l.tax)),
    ("价税合计", lambda l: spaced(l.total)), ("作废标志", lambda l: "是" if l.status == "作废" else "否"),
    ("清单标志", lambda l: "否"), ("开票人", lambda l: l.issuer), ("备注", lambda l: l.remarks or None)]
TAXCONTROL_DETAIL = [
    ("发票代码", lambda l: l.code), ("发票号码", lambda l: l.number), ("购方企业名称", lambda l: l.buyer),
    ("购方税号", lambda l: l.buyer_id), ("开票日期", lambda l: l.date.strftime("%Y%m%d")),
    ("商品名称", lambda l: l.product), ("规格型号", lambda l: l.model or None), ("单位", lambda l: l.unit),
    ("数量", lambda l: float(l.quantity)), ("单价", lambda l: float(l.price)), ("金额", lambda l: float(l.amount)),
    ("税率", other_rate_text), ("税额", lambda l: float(l.tax)),
    ("作废标志", lambda l: "是" if l.status == "作废" else "否")]
# A bookkeeping program's 发票台账: a fully digital invoice's 20-digit number
# under 发票号码 (no 数电 column), rates as 13.00%, 数量 and 单价 as texts.
LEDGER_PROGRAM = [
    ("序号", None), ("发票类型", lambda l: l.kind), ("发票代码", lambda l: l.code or None),
    ("发票号码", lambda l: l.number or l.digital), ("开票日期", lambda l: l.date.isoformat()),
    ("销方名称", lambda l: l.seller), ("销方税号", lambda l: l.seller_id), ("购方名称", lambda l: l.buyer),
    ("购方税号", lambda l: l.buyer_id), ("商品名称", lambda l: l.product), ("规格型号", lambda l: l.model or None),
    ("单位", lambda l: l.unit), ("数量", lambda l: "%.8f" % l.quantity), ("单价", lambda l: "%.8f" % l.price),
    ("金额", lambda l: float(l.amount)), ("税率", lambda l: "免税" if l.rate is None else "%.2f%%" % (l.rate * 100)),
    ("税额", lambda l: float(l.tax)), ("价税合计", lambda l: float(l.total)), ("发票状态", lambda l: l.status),
    ("备注", lambda l: l.remarks or None)]
# The selection platform's list of received invoices (勾选), one line each.
SELECTION_LIST = [
    ("序号", None), ("发票代码", lambda l: l.code or None), ("发票号码", lambda l: l.number or None),
    ("数电票号码", lambda l: l.digital or None), ("开票日期", lambda l: l.date.isoformat()),
    ("销方税号", lambda l: l.seller_id), ("销方名称", lambda l: l.seller), ("金额", lambda l: float(l.amount)),
    ("税额", lambda l: float(l.tax)), ("有效抵扣税额", lambda l: float(l.tax)), ("发票状态", lambda l: l.status),
    ("勾选状态", lambda l: "已勾选"), ("发票类型", lambda l: l.kind)]


def column_rows(columns, invoices, first_line_only=()):
    """first_line_only: the titles written on an invoice's first goods line
    alone."""
    rows = []
    for invoice in invoices:
        for index, line in enumerate(invoice.lines):
            rows.append([None if index and title in first_line_only else len(rows) + 1 if cell is None
                         else cell(line) for title, cell in columns])
    return rows


def write_columns(path, sheet_name, columns, invoices, titles=(), first_line_only=()):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = sheet_name
    for title in titles:
        sheet.append(title)
    sheet.append([title for title, _ in columns])
    for row in column_rows(columns, invoices, first_line_only):
        sheet.append(row)
    book.save(path)


def write_columns_xlwt(path, sheet_name, columns, invoices):
    import xlwt
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet(sheet_name)
    for column, (title, _) in enumerate(columns):
        sheet.write(0, column, title)
    for row, values in enumerate(column_rows(columns, invoices), start=1):
        for column, value in enumerate(values):
            if value is not None:
                sheet.write(row, column, value)
    book.save(path)


def many_sales():
    """A busy year: 1,400 sales invoices of one to four goods lines."""
    invoices = []
    for i in range(1400):
        customer = CUSTOMERS[(i * 7) % 3]
        day = datetime.date(YEAR, 1, 1) + datetime.timedelta(days=(i * 364) // 1400)
        invoice = Invoice(code="", number="", digital="2332200000%010d" % (200000 + i * 3), seller=COMPANY_NAME,
                          seller_id=COMPANY_TAX_ID, buyer=customer[0], buyer_id=customer[1], date=day,
                          time=datetime.time(8 + i % 10, (i * 7) % 60, (i * 31) % 60), kind="数电发票（增值税专用发票）",
                          status="正常", positive="是", risk="正常", issuer="陆文静", source="电子发票服务平台",
                          remarks="", business="")
        for part in range(1 + (i * 5) % 4):
            product, class_code, unit, rate = SALES_GOODS[(i + part * 2) % 5]
            quantity = Decimal(1 + (i * 3 + part) % 50)
            amount = money(Decimal(120 + (i * 977 + part * 313) % 24000) + Decimal((i * 13 + part) % 100) / 100)
            invoice.lines.append(Line(invoice, product, class_code, unit, rate, quantity, amount,
                                      "HY-%d" % (i % 7) if rate == Decimal("0.13") else ""))
        invoices.append(invoice)
    return invoices


def other_programs(folder, sales, purchases, record, merge):
    """Lists as yet other programs lay them out, each with its own truth.
    A list that names the company on neither side (the tax-control
    software's own sales list) leaves the analysis without its name and the
    report centre asking which side the list is ("named": false); a list
    without goods lines ranks no goods, customers or suppliers ("ranked":
    false)."""
    paper_sales = as_paper(sales)
    void_sales = paper_sales + [voided_invoice(paper_sales, False)]
    # The tax-control software's summary: one line an invoice, dates
    # 20230330, amounts as text with trailing spaces, a voided invoice.
    for name, write in (("sales_taxcontrol_summary.xlsx", write_columns),
                        ("sales_taxcontrol_summary.xls", write_columns_xlwt)):
        write(os.path.join(folder, name), "发票汇总", TAXCONTROL_SUMMARY, summed(void_sales))
        record(name, "sales", "the tax-control software's 发票汇总: one line an invoice, 合计金额/合计税额, dates "
                              "20230330, amounts as text with trailing spaces, 作废标志 and one voided invoice"
               + (", written by xlwt" if name.endswith(".xls") else ""),
               truth={"sales": side_figures(summed(paper_sales), False)},
               sheet={"sales": side_figures(summed(void_sales), False)}, named=False, ranked=False)
    name = "sales_taxcontrol_detail.xlsx"
    write_columns(os.path.join(folder, name), "发票明细", TAXCONTROL_DETAIL, void_sales)
    record(name, "sales", "the tax-control software's 发票明细: 购方企业名称/购方税号, dates 20230330, rates 0.13, "
                          "作废标志 and one voided invoice",
           truth={"sales": side_figures(paper_sales, False)}, sheet={"sales": side_figures(void_sales, False)},
           named=False)
    # The same detail with the goods headed as the invoice itself heads them.
    name = "sales_taxcontrol_detail_service.xlsx"
    service_detail = [("货物或应税劳务、服务名称" if title == "商品名称" else title, cell)
                      for title, cell in TAXCONTROL_DETAIL]
    write_columns(os.path.join(folder, name), "发票明细", service_detail, void_sales)
    record(name, "sales", "the tax-control software's 发票明细 with the goods headed 货物或应税劳务、服务名称",
           truth={"sales": side_figures(paper_sales, False)}, sheet={"sales": side_figures(void_sales, False)},
           named=False)
    # The same detail with an invoice's number, buyer, date and 作废标志 on
    # its first goods line only.
    name = "sales_taxcontrol_detail_first_line.xlsx"
    void_goods = paper_sales + [voided_invoice(paper_sales, False, goods_lines=True)]
    write_columns(os.path.join(folder, name), "发票明细", TAXCONTROL_DETAIL, void_goods,
                  first_line_only=("发票代码", "发票号码", "购方企业名称", "购方税号", "开票日期", "作废标志"))
    record(name, "sales", "the tax-control software's 发票明细 with an invoice's number, buyer, date and 作废标志 "
                          "on its first goods line only, a voided invoice of several goods lines",
           truth={"sales": side_figures(paper_sales, False)}, sheet={"sales": side_figures(void_goods, False)},
           named=False)
    # A bookkeeping program's ledger of the same sales.
    name = "sales_ledger_program.xlsx"
    write_columns(os.path.join(folder, name), "销项发票台账", LEDGER_PROGRAM, sales,
                  titles=[["%d年销项发票台账" % YEAR], ["编制单位：" + COMPANY_NAME]])
    record(name, "sales", "a bookkeeping program's 发票台账: a digital invoice's number under 发票号码, rates 13.00%, "
                          "数量 and 单价 as texts to eight places, a title and a 编制单位 line")
    merge(name, "sales", "the full export beside a bookkeeping program's 发票台账 of the same sales")
    # Received invoices as the selection platform lists them: its title
    # names the taxpayer, whom no row names as the seller, so the list is
    # the taxpayer's purchases.
    name = "purchase_selection.xlsx"
    write_columns(os.path.join(folder, name), "发票勾选", SELECTION_LIST, summed(purchases),
                  titles=[["发票勾选确认清单"], ["纳税人识别号：" + COMPANY_TAX_ID, None, None, "纳税人名称：" + COMPANY_NAME]])
    record(name, "purchase", "the selection platform's list: 销方税号, one line an invoice, 有效抵扣税额, 勾选状态",
           truth={"purchase": side_figures(summed(purchases), True)}, ranked=False)
    # The full export, newest first: the red-letter invoice before its blue one.
    name = "sales_newest_first.xlsx"
    newest = sorted(sales, key=lambda invoice: (invoice.date, invoice.time), reverse=True)
    write_openpyxl(os.path.join(folder, name), [("销项发票", Layout(), newest)])
    record(name, "sales", "the full export newest first: the red-letter invoice above its blue one")
    # The full export with a voided invoice.
    name = "sales_voided.xlsx"
    with_void = sales + [voided_invoice(sales, False)]
    write_openpyxl(os.path.join(folder, name), [("销项发票", Layout(), with_void)])
    record(name, "sales", "the full export with a voided invoice (发票状态 作废)",
           sheet={"sales": side_figures(with_void, False)})
    # A busy year's list.
    name = "sales_many_lines.xlsx"
    many = many_sales()
    write_xlsxwriter(os.path.join(folder, name), [("销项发票", Layout(dates="iso", writer="xlsxwriter"), many)])
    record(name, "sales", "a busy year: %d invoices in %d lines" % (len(many), len(lines_of(many))),
           truth={"sales": side_figures(many, False)})


# ---------------------------------------------------------------- registers companies keep themselves

# A sales register: one line a goods line, the seller (the company) named
# once above the table.
REGISTER = [
    ("序号", None), ("开票日期", lambda l: l.date.isoformat()), ("发票代码", lambda l: l.code or None),
    ("发票号码", lambda l: l.number or None), ("数电发票号码", lambda l: l.digital or None),
    ("购方名称", lambda l: l.buyer), ("购方识别号", lambda l: l.buyer_id), ("货物或应税劳务名称", lambda l: l.product),
    ("金额", lambda l: float(l.amount)), ("税率", lambda l: l.rate_text), ("税额", lambda l: float(l.tax)),
    ("价税合计", lambda l: float(l.total))]


def sum_row(label_column, label, lines, extra=()):
    """A register's line of sums: the label in its column (by title), the
    sums of 金额, 税额 and 价税合计, and any (title, text) of extra."""
    row = [None] * len(REGISTER)
    titles = [title for title, _ in REGISTER]
    row[titles.index(label_column)] = label
    for title, text in extra:
        row[titles.index(title)] = text
    for title, attribute in (("金额", "amount"), ("税额", "tax"), ("价税合计", "total")):
        row[titles.index(title)] = float(sum((getattr(l, attribute) for l in lines), Decimal(0)))
    return row


def write_register(path, sheet_name, titles, rows):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = sheet_name
    for title in titles:
        sheet.append(title)
    sheet.append([title for title, _ in REGISTER])
    for row in rows:
        sheet.append(row)
    book.save(path)


def registers(folder, sales, record):
    """Registers with lines of sums after each month and period, as
    accountants keep them: 1月小计 under each month and 一季度合计 at the
    end in the buyer's column; 1月份小计 in the date's column beside a count
    of invoices, 第一季度合计, 上半年合计 and 2023年合计."""
    def by_month(invoices):
        months = {}
        for invoice in invoices:
            months.setdefault(invoice.date.month, []).append(invoice)
        return sorted(months.items())

    quarter = [invoice for invoice in sales if invoice.date.month <= 3]
    rows = []
    for month, invoices in by_month(quarter):
        for line in lines_of(invoices):
            rows.append([len(rows) + 1 if cell is None else cell(line) for _, cell in REGISTER])
        rows.append(sum_row("购方名称", "%d月小计" % month, lines_of(invoices)))
    rows.append(sum_row("购方名称", "一季度合计", lines_of(quarter)))
    name = "sales_register_subtotals.xlsx"
    write_register(os.path.join(folder, name), "销项发票登记簿",
                   [["%d年第一季度销项发票登记簿" % YEAR], ["编制单位：" + COMPANY_NAME]], rows)
    record(name, "sales", "a sales register of a quarter: 1月小计 after each month and 一季度合计 at its end, "
                          "in the buyer's column", truth={"sales": side_figures(quarter, False)})

    half = [invoice for invoice in sales if invoice.date.month <= 6]
    rows = []
    for quarter_name, months in (("第一季度合计", (1, 2, 3)), ("第二季度合计", (4, 5, 6))):
        for month, invoices in by_month(i for i in half if i.date.month in months):
            for line in lines_of(invoices):
                rows.append([len(rows) + 1 if cell is None else cell(line) for _, cell in REGISTER])
            rows.append(sum_row("开票日期", "%d年%d月份小计" % (YEAR, month), lines_of(invoices),
                                extra=[("购方名称", "共%d张" % len(invoices))]))
        rows.append(sum_row("购方名称", quarter_name, lines_of(i for i in half if i.date.month in months)))
    rows.append(sum_row("购方名称", "上半年合计", lines_of(half)))
    rows.append(sum_row("购方名称", "%d年合计" % YEAR, lines_of(half)))
    name = "sales_register_period_sums.xlsx"
    write_register(os.path.join(folder, name), "销项发票登记簿",
                   [["%d年上半年销项发票登记簿" % YEAR], ["编制单位：" + COMPANY_NAME]], rows)
    record(name, "sales", "a sales register of a half year: 2023年1月份小计 in the date's column beside 共N张, "
                          "第一季度合计, 上半年合计 and 2023年合计",
           truth={"sales": side_figures(half, False)})


def excel_number(digits):
    """A number typed or pasted into a spreadsheet cell: the 15 significant
    digits it keeps."""
    return float("%.14e" % int(digits))


# One line an invoice, its numbers in number cells as a spreadsheet keeps a
# pasted number: a 20-digit 数电 number loses its last five digits.
NUMBERS_AS_NUMBERS = [
    ("序号", None), ("发票代码", lambda l: excel_number(l.code) if l.code else None),
    ("发票号码", lambda l: excel_number(l.number) if l.number else None),
    ("数电发票号码", lambda l: excel_number(l.digital) if l.digital else None),
    ("销方识别号", lambda l: l.seller_id), ("销方名称", lambda l: l.seller), ("购方识别号", lambda l: l.buyer_id),
    ("购买方名称", lambda l: l.buyer), ("开票日期", lambda l: l.date.isoformat()), ("金额", lambda l: float(l.amount)),
    ("税额", lambda l: float(l.tax)), ("价税合计", lambda l: float(l.total)), ("发票状态", lambda l: l.status)]


def numbers_as_numbers(folder, sales, record):
    name = "sales_numbers_as_numbers.xlsx"
    write_columns(os.path.join(folder, name), "销项发票", NUMBERS_AS_NUMBERS, summed(sales))
    truth = side_figures(summed(sales), False)
    # The red-letter invoice's own number is what the cell lost.
    truth.pop("redLetter", None)
    record(name, "sales", "one line an invoice, its 发票代码, 发票号码 and 数电发票号码 in number cells: a 20-digit "
                          "number keeps 15 digits", truth={"sales": truth}, ranked=False)


def parties_in_titles(folder, sales, purchases, record):
    """A list of one company's invoices that names the company once, in a
    title line (销方名称：… above a sales list, 购方名称：… above a purchase
    list), and not in its columns."""
    name = "sales_seller_in_title.xlsx"
    columns = [c for c in FULL_COLUMNS if c[0] not in ("seller", "seller_id")]
    write_openpyxl(os.path.join(folder, name),
                   [("%d年销项" % YEAR, Layout(columns, titles=[["%d年销项发票清单" % YEAR], ["销方名称：" + COMPANY_NAME],
                                                               []]), sales)])
    record(name, "sales", "the seller only in a title line 销方名称：…, the sheet named 2023年销项")
    name = "purchase_buyer_in_title.xlsx"
    columns = [c for c in FULL_COLUMNS if c[0] not in ("buyer", "buyer_id")]
    write_openpyxl(os.path.join(folder, name),
                   [("进项发票", Layout(columns, titles=[["%d年进项发票清单" % YEAR], ["购方名称：" + COMPANY_NAME],
                                                         []]), purchases)])
    record(name, "purchase", "the buyer only in a title line 购方名称：…, the sheet named 进项发票")


# The motor-vehicle sales invoice (机动车销售统一发票) as the tax-control
# software lists it: the seller under 销货单位名称, the amount under 不含税价,
# the tax under 增值税税额 at 增值税税率或征收率.
MOTOR_VEHICLE = [
    ("序号", None), ("发票代码", lambda l: l.code), ("发票号码", lambda l: l.number),
    ("开票日期", lambda l: l.date.isoformat()), ("购买方名称", lambda l: l.buyer),
    ("身份证号码/组织机构代码", lambda l: l.buyer_id), ("车辆类型", lambda l: l.product), ("厂牌型号", lambda l: l.model),
    ("价税合计", lambda l: float(l.total)), ("销货单位名称", lambda l: l.seller), ("纳税人识别号", lambda l: l.seller_id),
    ("增值税税率或征收率", lambda l: l.rate_text), ("增值税税额", lambda l: float(l.tax)),
    ("不含税价", lambda l: float(l.amount)), ("作废标志", lambda l: "否")]


def motor_vehicles(folder, record):
    dealers = [("苏州中联汽车销售服务有限公司", "91320506MA1T4B8C3R"), ("无锡骏马汽车贸易有限公司", "91320213MA1R6D2F5K")]
    cars = [(0, "轻型厢式货车", "江铃牌JX5044XXYTGA26", "96460.18"), (1, "小型普通客车", "吉利牌MR7153C07", "105132.74"),
            (0, "叉车", "合力牌CPCD30", "61946.90")]
    invoices = []
    for i, (dealer, kind, model, amount) in enumerate(cars):
        invoice = Invoice(code="132002320611", number="%08d" % (35012301 + i), digital="", seller=dealers[dealer][0],
                          seller_id=dealers[dealer][1], buyer=COMPANY_NAME, buyer_id=COMPANY_TAX_ID,
                          date=datetime.date(YEAR, 3 + 3 * i, 8 + i), time=datetime.time(10, 0, 0),
                          kind="机动车销售统一发票", status="正常", positive="是", risk="正常", issuer="",
                          source="", remarks="", business="")
        invoice.lines.append(Line(invoice, kind, "", "辆", Decimal("0.13"), Decimal(1), Decimal(amount), model))
        invoices.append(invoice)
    name = "purchase_motor_vehicle.xlsx"
    write_columns(os.path.join(folder, name), "机动车销售统一发票", MOTOR_VEHICLE, invoices,
                  titles=[["机动车销售统一发票查询结果"]])
    record(name, "purchase", "the motor-vehicle invoices' list: 销货单位名称, 不含税价, 增值税税额, 增值税税率或征收率",
           truth={"purchase": side_figures(invoices, True)}, ranked=False, confirm=True)


# An export of two sheets of the same invoices: one line an invoice with the
# parties' tax ids, and their goods lines without them.
EXPORT_INVOICES = [
    ("序号", None), ("发票代码", lambda l: l.code or None), ("发票号码", lambda l: l.number or None),
    ("数电发票号码", lambda l: l.digital or None), ("销方识别号", lambda l: l.seller_id), ("销方名称", lambda l: l.seller),
    ("购方识别号", lambda l: l.buyer_id), ("购买方名称", lambda l: l.buyer), ("开票日期", lambda l: l.date.isoformat()),
    ("金额", lambda l: float(l.amount)), ("税额", lambda l: float(l.tax)), ("价税合计", lambda l: float(l.total)),
    ("发票状态", lambda l: l.status)]
EXPORT_GOODS = [
    ("序号", None), ("发票代码", lambda l: l.code or None), ("发票号码", lambda l: l.number or None),
    ("数电发票号码", lambda l: l.digital or None), ("开票日期", lambda l: l.date.isoformat()),
    ("货物或应税劳务名称", lambda l: l.product), ("规格型号", lambda l: l.model or None), ("单位", lambda l: l.unit),
    ("数量", lambda l: float(l.quantity)), ("单价", lambda l: float(l.price)), ("金额", lambda l: float(l.amount)),
    ("税率", lambda l: l.rate_text), ("税额", lambda l: float(l.tax)), ("价税合计", lambda l: float(l.total))]


def folders(folder, sales, manifest):
    """Folders of several lists taken into the report centre together, and
    the direction each sheet must be given ("unresolved": the user is
    asked)."""
    name = "sales_export_two_sheets.xlsx"
    book = openpyxl.Workbook()
    book.remove(book.active)
    for title, columns, invoices in (("发票基础信息", EXPORT_INVOICES, summed(sales)), ("货物明细", EXPORT_GOODS, sales)):
        sheet = book.create_sheet(title)
        sheet.append([heading for heading, _ in columns])
        for row in column_rows(columns, invoices):
            sheet.append(row)
    book.save(os.path.join(folder, name))
    # A list that names the company on neither side settles no company by
    # tax ids: the lists that name it are placed by their sheets' names, and
    # the company they name places the rest: the tax-control summary names
    # its buyers alone, never the company (the company's sales), the export
    # names the company its seller on every row, and its goods sheet goes
    # with it.
    manifest["folders"].append({
        "shows": "a list without the company's tax id beside lists that have it: an export of two sheets, both "
                 "lists in one workbook and a sheet named 2023年销项 without the seller's columns",
        "files": ["sales_taxcontrol_summary.xlsx", "both_lists.xlsx", name, "sales_seller_in_title.xlsx"],
        "directions": [
            {"file": "sales_taxcontrol_summary.xlsx", "sheet": "发票汇总", "direction": "sales"},
            {"file": "both_lists.xlsx", "sheet": "销项发票", "direction": "sales"},
            {"file": "both_lists.xlsx", "sheet": "进项发票", "direction": "purchase"},
            {"file": name, "sheet": "发票基础信息", "direction": "sales"},
            {"file": name, "sheet": "货物明细", "direction": "sales"},
            {"file": "sales_seller_in_title.xlsx", "sheet": "%d年销项" % YEAR, "direction": "sales"}]})
    # The motor-vehicle list names the company its buyer on every row (by
    # name: it has no buyer's tax id).
    manifest["folders"].append({
        "shows": "registers and lists without the company's tax id beside the full export: placed by their sheets' "
                 "names, and by the company they name",
        "files": ["sales_platform.xlsx", "sales_register_subtotals.xlsx", "purchase_buyer_in_title.xlsx",
                  "purchase_motor_vehicle.xlsx"],
        "directions": [
            {"file": "sales_platform.xlsx", "sheet": "销项发票", "direction": "sales"},
            {"file": "sales_register_subtotals.xlsx", "sheet": "销项发票登记簿", "direction": "sales"},
            {"file": "purchase_buyer_in_title.xlsx", "sheet": "进项发票", "direction": "purchase"},
            {"file": "purchase_motor_vehicle.xlsx", "sheet": "机动车销售统一发票", "direction": "purchase"}]})
    # Nothing names the company: the lists whose sheets' names say nothing
    # are asked about, each sheet of the export alike.
    manifest["folders"].append({
        "shows": "an export of two sheets and the tax-control summary, no list placed by its sheet's name",
        "files": ["sales_taxcontrol_summary.xlsx", name],
        "directions": [
            {"file": "sales_taxcontrol_summary.xlsx", "sheet": "发票汇总", "direction": "unresolved"},
            {"file": name, "sheet": "发票基础信息", "direction": "unresolved"},
            {"file": name, "sheet": "货物明细", "direction": "unresolved"}]})


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    sales, purchases = sales_invoices(), purchase_invoices()
    sides = {"sales": sales, "purchase": purchases}
    manifest = {"company": COMPANY_NAME, "taxId": COMPANY_TAX_ID,
                "sides": {"sales": side_figures(sales, False), "purchase": side_figures(purchases, True)},
                "files": [], "merges": [], "folders": []}
    conversions = []

    def record(name, side, shows, refusal=None, truth=None, **expected):
        entry = {"file": name, "side": side, "shows": shows}
        if refusal:
            entry["refusal"] = refusal
        if truth:
            entry["truth"] = truth
        entry.update(expected)
        manifest["files"].append(entry)

    for side, invoices in sides.items():
        label = "销项" if side == "sales" else "进项"
        sheet = "%s发票" % label
        for stem, shows, layout, xls in list_layouts("%d年%s发票明细" % (YEAR, label)):
            name = "%s_%s.xlsx" % (side, stem)
            path = os.path.join(folder, name)
            (write_xlsxwriter if layout.writer == "xlsxwriter" else write_openpyxl)(path, [(sheet, layout, invoices)])
            record(name, side, shows)
            if xls:
                conversions.append((path, os.path.join(folder, name[:-1])))
                record(name[:-1], side, shows + ", .xls saved by LibreOffice Calc")
            if stem != "platform":
                manifest["merges"].append({"side": side, "files": ["%s_platform.xlsx" % side, name],
                                           "shows": "the full export beside " + shows})
        for encoding, tag in (("utf-8-sig", "utf8_bom"), ("gbk", "gbk")):
            name = "%s_platform_%s.csv" % (side, tag)
            write_csv(os.path.join(folder, name), Layout(dates="iso"), invoices, encoding)
            record(name, side, "the full export as CSV, %s" % tag, refusal=["XLS"])
    for stem, names in (("both_lists", ("销项发票", "进项发票")), ("both_lists_issued", ("开具发票", "取得发票"))):
        name = stem + ".xlsx"
        write_openpyxl(os.path.join(folder, name), [(names[0], Layout(), sales), (names[1], Layout(), purchases)])
        record(name, "both", "both lists in one workbook, sheets %s and %s" % names)
    def merge(name, side, shows):
        manifest["merges"].append({"side": side, "files": ["%s_platform.xlsx" % side, name], "shows": shows})

    other_programs(folder, sales, purchases, record, merge)
    registers(folder, sales, record)
    numbers_as_numbers(folder, sales, record)
    parties_in_titles(folder, sales, purchases, record)
    motor_vehicles(folder, record)
    folders(folder, sales, manifest)
    save_as_xls(conversions)
    with open(os.path.join(folder, "invoice_layouts.json"), "w", encoding="utf-8") as stream:
        json.dump(manifest, stream, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
