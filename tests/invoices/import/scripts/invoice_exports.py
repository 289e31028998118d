"""Invoice lists as the tax platform and accountants' software export them.

write_exports(folder) writes, with XlsxWriter (formulas keep their saved
values) and LibreOffice Calc for the .xls copies:

  platform_sales.xlsx     the platform's full export of 杭州青禾科技有限公司's
                          sales: a sheet 发票基础信息 (one row an invoice) and
                          the detail sheet 信息汇总表 below a merged title and
                          an export line; 41 lines of 40 invoices (one of two
                          goods lines), 3 voided (已作废 twice, 作废 once), a
                          red-letter invoice cancelling an earlier one marked
                          已红冲, one 中风险 line, amounts with float noise
                          (75845.50999999999), empty 特定业务类型 and 备注
  platform_purchase.xls   the same company's purchases, platform columns:
                          20 lines, digital and code-and-number invoices, one
                          已作废, one red-letter line, rates 13%/9%/3%/免税
  ledger_purchase.xlsx    an accountant's purchase register: merged title, a
                          编制单位 line with company, period and unit in one
                          cell, a two-row header whose 销售方 block holds 名称
                          and 纳税人识别号, a blank row, a 合计 row of SUM
                          formulas, a 制表/审核 line, an empty 备注 column, real
                          dates, rates as 0.13; 12 lines, one 作废
  ledger_sales.xls        an accountant's sales register without a 序号 column:
                          a 编制单位 label in a cell of its own beside the
                          company, 合计 and a dated 制表人 line written in the
                          发票代码 column, a 购买方 block in a two-row header, a
                          red-letter line (红冲, negative), two 作废, one of them
                          the last invoice of the quarter; 11 lines
  ledger_purchase_unnamed.xlsx   ledger_purchase without its 编制单位 line
  ledger_sales_seller_sheet1.xlsx   ledger_sales on Sheet1 without its 编制单位
                          line, the company under 销售方名称 on every line,
                          no tax id of its own
  sales_no_rate.xlsx      seven columns and no 税率: 发票号码, 开票日期, 购方名称,
                          销方名称, 金额, 税额, 价税合计
  year_sales.xlsx         the sales register of a whole year in the layout of
                          ledger_sales: 48 invoices, four a month, and one 作废,
                          counting to 价税合计 12,345,678.90
  year_purchase.xlsx      the purchase register of that year in the layout of
                          ledger_purchase (编制单位 line "2025年1月—12月"): 36
                          invoices, three a month, and one 作废, counting to
                          价税合计 10,987,654.32

  full_purchase.xlsx      the platform's 全量发票查询 export of the company's
  full_purchase.xls       received invoices (取得发票), in its own columns: the
                          number of a fully digital invoice under 数电票号码
                          with 发票代码 and 发票号码 left empty, two paper
                          invoices under 发票代码 and 发票号码; 22 invoices on 25
                          lines (one of three goods lines, one of two), rates
                          as text 13%/9%/6%/3%/免税/不征税, one 作废 invoice
  full_sales.xlsx         the same export of the issued invoices (开具发票): 18
  full_sales.xls          invoices on 20 lines (one of three goods lines), one
                          作废, one 已红冲 and its red-letter invoice, 不征税 and
                          免税 lines
  both_lists.xlsx         one workbook of both lists in that layout: the sheet
                          销项发票 first, then 进项发票
  sales_and_unnamed.xlsx  the sheet 销项发票 first, then the purchases on the
                          sheet 明细 without the buyer's tax ids: a list of
                          no known side
  rate_sales.xlsx         the company's sales in the full export's columns with
                          the 税率 cells typed as numbers, as a spreadsheet
                          program saves a list it has touched: 0.13, 0.09,
                          0.06, 0.03 and 0.01 under the format 0%, 0.015 under
                          0.0%, 0 on the 免税 lines; 14 invoices on 15 lines
  plain_rate_sales.xlsx   the same company's sales with the rate as a plain
  plain_rate_sales.xls    number in General format: 13, 9, 6, and 0 on the
                          免税 line; 9 invoices on 9 lines
  food_purchase.xlsx      a food processor's purchases and sales in that
  food_sales.xlsx         layout, rates as numbers under 0%: special invoices
                          for farm produce at 0.03 and 0.09 and for cartons at
                          0.13 (9 invoices); sales at 0.13 and 0.09 (10)

The lists of number_cell_lists.py (invoice numbers in number cells),
register_lists.py (signature and span rows, a supplier's list beside a
register of the other party only), kind_lists.py (a 行类型 column of
invoices' rows and their goods lines, numbers headed 全电), book_lists.py
(a book of a sheet a month, months stacked in one sheet, negatives printed
after the figure) and book_sheet_lists.py (books of sheets of other sides,
companies, hidden and copy sheets, summaries under a list, registers by
rate, wrapped names, party headings, amounts grouped by spaces; its own
book_sheets.json) are written beside them.

exports.json beside them records, for each list, its lines and invoices, and
the lines, invoices, amount, tax and total that count once the voided lines
are left out; for the full exports also, per counterparty, the invoices and
the 价税合计 that count ("rankings", largest first); for the lists of numeric
rates the rate texts the import reads, in the order they first occur
("rates": 13%, 1.5%, 0% ...), the texts their cells show ("shownRates":
13%, 1.5%, 13 ...) and each rate's 价税合计 ("rateTotals"); for the food
processor's sales also the VAT-burden rate its report shows beside its
purchases ("burdenRatio").
"""
import datetime
import json
import os
import shutil
import subprocess
import tempfile
from decimal import Decimal

import xlsxwriter
from xlsxwriter.utility import xl_col_to_name

from book_lists import write_book_lists
from book_sheet_lists import write_book_sheet_lists
from kind_lists import write_kind_lists
from number_cell_lists import write_number_cell_lists
from register_lists import write_register_lists

COMPANY = "杭州青禾科技有限公司"
COMPANY_ID = "91330106MA2H8QX01K"
CUSTOMERS = [("杭州云帆贸易有限公司", "91330100MA27W1C0XA"), ("宁波港湾物流有限公司", "91330201MA2AF3L52B"),
             ("上海启明软件有限公司", "91310115MA1K4Q2X3C"), ("苏州恒远制造有限公司", "91320505MA1MN7R24D"),
             ("南京禾丰食品有限公司", "91320102MA1X8TQ65E")]
SUPPLIERS = [("浙江华通电子有限公司", "91330108MA2B1K7X1F"), ("上海申城办公用品有限公司", "91310104MA1FR3D80G"),
             ("杭州西溪物业管理有限公司", "91330106MA28Y9T41H"), ("江苏苏南运输有限公司", "91320583MA1NB5E92J")]

PLATFORM_HEADER = ["序号", "发票代码", "发票号码", "数电发票号码", "销方识别号", "销方名称", "购方识别号", "购买方名称",
                   "开票日期", "税收分类编码", "特定业务类型", "货物或应税劳务名称", "规格型号", "单位", "数量", "单价",
                   "金额", "税率", "税额", "价税合计", "发票来源", "发票票种", "发票状态", "是否正数发票", "发票风险等级",
                   "开票人", "备注"]
# The column headings of the platform's 全量发票查询 export, as it writes them.
FULL_HEADER = ["序号", "发票代码", "发票号码", "数电票号码", "销方识别号", "销方名称", "购方识别号", "购买方名称",
               "开票日期", "税收分类编码", "特定业务类型", "货物或应税劳务名称", "规格型号", "单位", "数量", "单价", "金额",
               "税率", "税额", "价税合计", "发票来源", "发票票种", "发票状态", "是否正数发票", "发票风险等级", "开票人",
               "备注"]
BASIC_HEADER = ["序号", "发票代码", "发票号码", "数电发票号码", "销方识别号", "销方名称", "购方识别号", "购买方名称",
                "开票日期", "金额", "税额", "价税合计", "发票来源", "发票票种", "发票状态", "是否正数发票", "发票风险等级",
                "开票人", "备注"]


def money(value):
    return Decimal(value).quantize(Decimal("0.01"))


def noisy(value):
    """The stored double a spreadsheet program leaves after arithmetic."""
    return float(value) - 1e-11


class Line:
    def __init__(self, **fields):
        self.__dict__.update(fields)
        self.tax = money(self.amount * self.rate)
        self.total = self.amount + self.tax

    @property
    def key(self):
        if self.digital or self.code or self.number:
            return self.digital or (self.code + "/" + self.number)
        return "line:%d" % id(self)   # no number: an invoice of its own

    @property
    def goods(self):
        """A further goods line of the invoice above, written without its
        number, parties, date and marks."""
        return self.__dict__.get("goods_line", False)

    @property
    def voided(self):
        return "作废" in self.status


def rankings(lines, purchases):
    """Counterparty → [invoices, 价税合计] of the lines that count, largest
    total first."""
    names = {}
    for line in lines:
        if line.voided:
            continue
        entry = names.setdefault(line.seller if purchases else line.buyer, [set(), Decimal(0)])
        entry[0].add(line.key)
        entry[1] += line.total
    ordered = sorted(names.items(), key=lambda item: -abs(item[1][1]))
    return [[name, len(keys), str(total)] for name, (keys, total) in ordered]


def amounts(lines, purchases):
    """Counterparty → the amount (金额) of its lines that count."""
    names = {}
    for line in lines:
        if not line.voided:
            name = line.seller if purchases else line.buyer
            names[name] = names.get(name, Decimal(0)) + line.amount
    return {name: str(amount) for name, amount in names.items()}


def figures(lines):
    counted = [line for line in lines if not line.voided]
    return {"lines": len(lines), "invoices": len({line.key for line in lines}),
            "countedLines": len(counted), "countedInvoices": len({line.key for line in counted}),
            "amount": str(sum((line.amount for line in counted), Decimal(0))),
            "tax": str(sum((line.tax for line in counted), Decimal(0))),
            "total": str(sum((line.total for line in counted), Decimal(0)))}


def platform_sales_lines():
    lines = []
    for i in range(40):
        customer = CUSTOMERS[i % 5]
        month = 1 + i // 14
        amount = money(Decimal("8264.37") + Decimal(i) * Decimal("3517.29"))
        if i == 9:
            amount = Decimal("75845.51")
        service = i % 3 == 0
        status, positive = "正常", "是"
        if i in (11, 23):
            status = "已作废"
        if i == 35:
            status = "作废"
        if i == 12:
            status = "已红冲"
        if i == 30:   # the red-letter invoice that cancels invoice 12
            positive = "否"
            customer = CUSTOMERS[12 % 5]
            amount = -money(Decimal("8264.37") + 12 * Decimal("3517.29"))
        base = dict(code="", number="", digital="2533200000%010d" % (7310 + i), seller=COMPANY,
                    seller_id=COMPANY_ID, buyer=customer[0], buyer_id=customer[1],
                    date="2025-%02d-%02d" % (month, min(3 + (i % 14) * 2, 28)), status=status, positive=positive,
                    risk="中风险" if i == 17 else "无", issuer="周晓兰", kind="数电发票（增值税专用发票）")
        if service:
            lines.append(Line(product="*信息技术服务*软件开发服务", model="", unit="项", quantity=Decimal(1),
                              amount=amount, rate=Decimal("0.06"), class_code="3040201000000000000", **base))
        else:
            lines.append(Line(product="*电子计算机*工控主机", model="QH-%d" % (200 + i), unit="台",
                              quantity=Decimal(2 + i % 4), amount=amount, rate=Decimal("0.13"),
                              class_code="1090511020000000000", **base))
        if i == 7:   # a second goods line of the same invoice
            lines.append(Line(product="*电子计算机*显示器", model="27寸", unit="台", quantity=Decimal(4),
                              amount=Decimal("5310.62"), rate=Decimal("0.13"),
                              class_code="1090511030000000000", **base))
    return lines


def platform_purchase_lines():
    rates = [("0.13", "13%"), ("0.09", "9%"), ("0.03", "3%"), ("0", "免税")]
    lines = []
    for i in range(20):
        supplier = SUPPLIERS[i % 4]
        rate, rate_text = rates[i % 4]
        amount = money(Decimal("2150.40") + Decimal(i) * Decimal("1288.15"))
        digital = i % 2 == 0
        status, positive = "正常", "是"
        if i == 6:
            status = "已作废"
        if i == 15:
            positive = "否"
            amount = -Decimal("1320.00")
        lines.append(Line(code="" if digital else "3300241130", number="" if digital else "%08d" % (51820 + i),
                          digital="2533700000%010d" % (4100 + i) if digital else "", seller=supplier[0],
                          seller_id=supplier[1], buyer=COMPANY, buyer_id=COMPANY_ID,
                          date="2025-%02d-%02d" % (1 + i // 7, 2 + (i % 7) * 3), status=status,
                          positive=positive, risk="无", issuer="陈立", product="*办公设备*打印机" if i % 4 == 0
                          else "*运输服务*货物运输服务" if i % 4 == 1 else "*物业管理*物业服务费" if i % 4 == 2
                          else "*蔬菜*鲜蔬", model="", unit="台", quantity=Decimal(1), amount=amount,
                          rate=Decimal(rate), rate_text=rate_text, class_code="1090512000000000000",
                          kind="数电发票（增值税专用发票）" if digital else "增值税专用发票"))
    return lines


FULL_PURCHASE_GOODS = [
    ("*计算机配套产品*固态硬盘", "13%", "1090511030000000000", "数电发票（增值税专用发票）"),
    ("*运输服务*国内道路货物运输服务", "9%", "3010101020101000000", "数电发票（增值税专用发票）"),
    ("*信息技术服务*软件维护服务", "6%", "3040201030000000000", "数电发票（增值税专用发票）"),
    ("*劳务*装卸搬运服务", "3%", "3040802000000000000", "数电发票（普通发票）"),
    ("*蔬菜*鲜蔬", "免税", "1010112000000000000", "数电发票（普通发票）"),
    ("*预付卡销售*加油卡充值", "不征税", "6010000000000000000", "数电发票（普通发票）"),
]


def text_rate(text):
    return Decimal(0) if not text.endswith("%") else Decimal(text[:-1]) / 100


def full_purchase_lines():
    """22 invoices on 25 lines from four suppliers, January to March."""
    lines = []
    for i in range(22):
        supplier = SUPPLIERS[i % 4]
        product, rate_text, class_code, kind = FULL_PURCHASE_GOODS[i % 6]
        paper = i in (4, 15)   # paper invoices: a code and a number, no 数电票号码
        status = "作废" if i == 12 else "正常"
        base = dict(code="3300241130" if paper else "", number="%08d" % (60410 + i) if paper else "",
                    digital="" if paper else "2533700000%010d" % (52800 + i), seller=supplier[0],
                    seller_id=supplier[1], buyer=COMPANY, buyer_id=COMPANY_ID,
                    date="2025-%02d-%02d %02d:%02d:%02d" % (1 + i // 8, 2 + (i % 8) * 3, 9 + i % 8, 10 + i, 5 + i),
                    status=status, positive="是", risk="无", issuer="陈立", model="", unit="项",
                    quantity=Decimal(1), rate_text=rate_text, class_code=class_code,
                    kind="增值税专用发票" if paper else kind)
        parts = 3 if i == 5 else 2 if i == 9 else 1
        for part in range(parts):
            amount = money(Decimal("1836.70") + Decimal(i) * Decimal("927.45") + Decimal(part) * Decimal("311.20"))
            lines.append(Line(product=product if part == 0 else "*计算机配套产品*内存条", amount=amount,
                              rate=text_rate(rate_text), **base))
    return lines


def full_sales_lines():
    """18 invoices on 20 lines to five customers; invoice 11 is cancelled by
    the red-letter invoice 16."""
    lines = []
    for i in range(18):
        customer = CUSTOMERS[(11 if i == 16 else i) % 5]
        status, positive = "正常", "是"
        if i == 6:
            status = "作废"
        if i == 11:
            status = "已红冲"
        if i == 16:
            positive = "否"
        if i == 13:
            goods = ("*预付卡销售*单用途卡充值", "不征税", "6010000000000000000", "数电发票（普通发票）")
        elif i == 14:
            goods = ("*技术服务*技术转让", "免税", "3040105000000000000", "数电发票（普通发票）")
        elif i % 2:
            goods = ("*信息技术服务*软件开发服务", "6%", "3040201010000000000", "数电发票（增值税专用发票）")
        else:
            goods = ("*电子计算机*工控主机", "13%", "1090511020000000000", "数电发票（增值税专用发票）")
        product, rate_text, class_code, kind = goods
        base = dict(code="", number="", digital="2533200000%010d" % (81500 + i), seller=COMPANY,
                    seller_id=COMPANY_ID, buyer=customer[0], buyer_id=customer[1],
                    date="2025-%02d-%02d %02d:%02d:%02d" % (1 + i // 6, 3 + (i % 6) * 4, 10 + i % 7, 20 + i, 30),
                    status=status, positive=positive, risk="中风险" if i == 8 else "无", issuer="周晓兰",
                    model="QH-%d" % (300 + i), unit="台", quantity=Decimal(1 + i % 3), rate_text=rate_text,
                    class_code=class_code, kind=kind)
        for part in range(3 if i == 3 else 1):
            source = 11 if i == 16 else i
            amount = money(Decimal("6420.15") + Decimal(source) * Decimal("2875.60") + Decimal(part) * Decimal("480.00"))
            lines.append(Line(product=product if part == 0 else "*电子计算机*显示器",
                              amount=-amount if i == 16 else amount, rate=text_rate(rate_text), **base))
    return lines


# (stored number, format, the rate text the rules read, the text the cell
# shows, goods, tax classification code, invoice kind)
NUMERIC_RATES = [
    (Decimal("0.13"), "0%", "13%", "13%", "*电子计算机*工控主机", "1090511020000000000", "数电发票（增值税专用发票）"),
    (Decimal("0.09"), "0%", "9%", "9%", "*运输服务*国内道路货物运输服务", "3010101020101000000",
     "数电发票（增值税专用发票）"),
    (Decimal("0.06"), "0%", "6%", "6%", "*信息技术服务*软件开发服务", "3040201010000000000", "数电发票（增值税专用发票）"),
    (Decimal("0.03"), "0%", "3%", "3%", "*劳务*装卸搬运服务", "3040802000000000000", "数电发票（普通发票）"),
    (Decimal("0.01"), "0%", "1%", "1%", "*研发和技术服务*技术咨询", "3040105000000000000", "数电发票（普通发票）"),
    (Decimal("0.015"), "0.0%", "1.5%", "1.5%", "*经营租赁*住房租赁服务", "3040502020200000000", "数电发票（普通发票）"),
    (Decimal("0"), "0%", "0%", "0%", "*技术服务*技术转让", "3040105000000000000", "数电发票（普通发票）"),
]
# The rate as a plain number in General format.
PLAIN_RATES = [
    (Decimal("13"), None, "13%", "13", "*电子计算机*工控主机", "1090511020000000000", "数电发票（增值税专用发票）"),
    (Decimal("9"), None, "9%", "9", "*运输服务*国内道路货物运输服务", "3010101020101000000", "数电发票（增值税专用发票）"),
    (Decimal("6"), None, "6%", "6", "*信息技术服务*软件开发服务", "3040201010000000000", "数电发票（增值税专用发票）"),
]
PLAIN_EXEMPT = (Decimal("0"), None, "0%", "0", "*技术服务*技术转让", "3040105000000000000", "数电发票（普通发票）")


def numeric_rate_lines(rates, count, start, second_line=None, company=(COMPANY, COMPANY_ID), purchases=False):
    """count invoices of the company with the five customers (with the four
    suppliers for purchases), January to March, one a rate in turn; the
    invoice second_line has two goods lines. Each line keeps the stored rate,
    its format and the texts expected of it."""
    lines = []
    for i in range(count):
        other = SUPPLIERS[i % 4] if purchases else CUSTOMERS[i % 5]
        seller, buyer = (other, company) if purchases else (company, other)
        stored, number_format, rate_text, shown, product, class_code, kind = rates[i % len(rates)]
        base = dict(code="", number="", digital="2533200000%010d" % (start + i), seller=seller[0],
                    seller_id=seller[1], buyer=buyer[0], buyer_id=buyer[1],
                    date="2025-%02d-%02d 10:%02d:00" % (1 + i * 3 // count, 4 + (i % 5) * 5, 10 + i),
                    status="正常", positive="是", risk="无", issuer="周晓兰", model="", unit="项",
                    quantity=Decimal(1), rate_text=rate_text, class_code=class_code, kind=kind)
        rate = stored / 100 if stored >= 1 else stored
        for part in range(2 if i == second_line else 1):
            amount = money(Decimal("5230.40") + Decimal(i) * Decimal("1964.35") + Decimal(part) * Decimal("612.00"))
            line = Line(product=product, amount=amount, rate=rate, **base)
            line.stored, line.number_format, line.shown = stored, number_format, shown
            lines.append(line)
    return lines


def rate_sales_lines():
    return numeric_rate_lines(NUMERIC_RATES, 14, 93100, second_line=2)


def plain_rate_sales_lines():
    lines = numeric_rate_lines(PLAIN_RATES, 8, 94100)
    exempt = numeric_rate_lines([PLAIN_EXEMPT], 1, 94108)[0]
    exempt.date = "2025-03-20 15:00:00"
    return lines + [exempt]


# A processing company (食品 in its name): a special invoice for farm produce
# at 3% gives it a credit of 9% of the amount, not the tax.
FOOD_COMPANY = ("杭州青禾食品有限公司", "91330106MA2H8QX02M")
FOOD_PURCHASE_RATES = [
    (Decimal("0.03"), "0%", "3%", "3%", "*蔬菜*鲜蔬", "1010112000000000000", "数电发票（增值税专用发票）"),
    (Decimal("0.13"), "0%", "13%", "13%", "*包装材料*瓦楞纸箱", "1060201990000000000", "数电发票（增值税专用发票）"),
    (Decimal("0.09"), "0%", "9%", "9%", "*谷物*小麦", "1010101020000000000", "数电发票（增值税专用发票）"),
]
FOOD_SALES_RATES = [
    (Decimal("0.13"), "0%", "13%", "13%", "*方便食品*速冻水饺", "1030209000000000000", "数电发票（增值税专用发票）"),
    (Decimal("0.09"), "0%", "9%", "9%", "*谷物*小麦粉", "1030101010000000000", "数电发票（增值税专用发票）"),
]


def input_credit(line):
    """The input VAT a processing company's purchase line credits: the tax of
    a special invoice, but 9% of the amount for farm produce at 3%."""
    if "专用" not in line.kind:
        return Decimal(0)
    if line.class_code.startswith("101") and line.rate_text.startswith("3%"):
        return line.amount * Decimal("0.09")
    return line.tax


def burden_ratio(purchases, sales):
    """The VAT-burden rate the report shows: (output VAT − input credit) ÷
    sales, to four decimals, as its chart writes it."""
    output = sum((line.tax for line in sales), Decimal(0))
    credit = sum((input_credit(line) for line in purchases), Decimal(0))
    amount = sum((line.amount for line in sales), Decimal(0))
    return repr(float("%.4f" % float((output - credit) / amount)))


def write_numeric_rates(path, lines):
    """The full export's columns with each 税率 cell a number under its
    line's format."""
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet("发票明细")
    formats = {}
    for column, text in enumerate(FULL_HEADER):
        sheet.write_string(0, column, text)
    rate_column = FULL_HEADER.index("税率")
    for index, line in enumerate(lines, start=1):
        write_platform_row(sheet, index, platform_detail_row(line, index), False)
        if line.number_format and line.number_format not in formats:
            formats[line.number_format] = book.add_format({"num_format": line.number_format})
        number_cell(sheet, index, rate_column, line.stored, formats.get(line.number_format))
    book.close()


def rate_totals(lines):
    """[rate text, 价税合计 of its lines that count] in the order the rates
    first occur; the total as the report's chart writes it (12.3, not
    12.30)."""
    totals = {}
    for line in lines:
        if not line.voided:
            totals[line.rate_text] = totals.get(line.rate_text, Decimal(0)) + line.total
    return [[rate, repr(float(total))] for rate, total in totals.items()]


def first_seen(texts):
    seen = []
    for text in texts:
        if text not in seen:
            seen.append(text)
    return seen


def ledger_purchase_lines():
    lines = []
    for i in range(12):
        supplier = SUPPLIERS[i % 4]
        lines.append(Line(code="3300241130", number="%08d" % (7730 + i), digital="", seller=supplier[0],
                          seller_id=supplier[1], buyer="", buyer_id="",
                          date=datetime.date(2025, 1 + i // 4, 5 + i), status="作废" if i == 4 else "正常",
                          positive="", product="办公耗材" if i % 2 else "服务器配件", amount=money(
                              Decimal("1860.25") + Decimal(i) * Decimal("705.35")), rate=Decimal("0.13")))
    return lines


def ledger_sales_lines():
    lines = []
    for i in range(10):
        customer = CUSTOMERS[i % 3]
        amount = money(Decimal("12600.80") + Decimal(i) * Decimal("2311.45"))
        status = "正常"
        if i == 3:
            status = "作废"
        if i == 8:
            status = "红冲"
            amount = -money(Decimal("12600.80") + 2 * Decimal("2311.45"))
        lines.append(Line(code="3300242130", number="%08d" % (91200 + i), digital="", seller="", seller_id="",
                          buyer=customer[0], buyer_id=customer[1], date="2025-%02d-%02d" % (1 + i // 4, 8 + i),
                          status=status, positive="", product="软件维护服务", amount=amount, rate=Decimal("0.06"),
                          issuer="周晓兰"))
    # Issued and voided on the quarter's last day: no day of its period.
    lines.append(Line(code="3300242130", number="00091210", digital="", seller="", seller_id="",
                      buyer=CUSTOMERS[1][0], buyer_id=CUSTOMERS[1][1], date="2025-03-31", status="作废",
                      positive="", product="软件维护服务", amount=Decimal("8800.00"), rate=Decimal("0.06"),
                      issuer="周晓兰"))
    return lines


def set_amount(line, amount):
    line.amount = amount
    line.tax = money(amount * line.rate)
    line.total = amount + line.tax


def settle(lines, total):
    """Sets the last lines' amounts so that the lines count to total: a
    total the rounded tax steps over is met by moving the line before by a
    cent."""
    for _ in range(20):
        wanted = total - sum((line.total for line in lines[:-1]), Decimal(0))
        last = lines[-1]
        guess = money(wanted / (1 + last.rate))
        for step in (0, 1, -1, 2, -2):
            set_amount(last, guess + step * Decimal("0.01"))
            if last.total == wanted:
                return
        set_amount(lines[-2], lines[-2].amount + Decimal("0.01"))
    raise ValueError("cannot settle the lines to %s" % total)


def year_lines(count, per_month, total, rate, make):
    """count lines of a year, per_month a month, of uneven amounts counting
    to total; make(i, month, day, amount) builds line i."""
    weights = [Decimal(100 + (i * 37) % 61) for i in range(count)]
    unit = total / (1 + rate) / sum(weights)
    lines = [make(i, 1 + i // per_month, 3 + (i % per_month) * 7, money(weights[i] * unit)) for i in range(count)]
    settle(lines, total)
    return lines


def year_sales_lines():
    def make(i, month, day, amount, status="正常"):
        customer = CUSTOMERS[i % 5]
        return Line(code="3300252130", number="%08d" % (10400 + i), digital="", seller="", seller_id="",
                    buyer=customer[0], buyer_id=customer[1], date="2025-%02d-%02d" % (month, day), status=status,
                    positive="", product="软件维护服务" if i % 2 else "软件开发服务", amount=amount,
                    rate=Decimal("0.06"), issuer="周晓兰")
    lines = year_lines(48, 4, Decimal("12345678.90"), Decimal("0.06"), make)
    lines.insert(17, make(90, 5, 20, Decimal("86000.00"), "作废"))
    return lines


def year_purchase_lines():
    def make(i, month, day, amount, status="正常"):
        supplier = SUPPLIERS[i % 4]
        return Line(code="3300251130", number="%08d" % (20800 + i), digital="", seller=supplier[0],
                    seller_id=supplier[1], buyer="", buyer_id="", date=datetime.date(2025, month, day),
                    status=status, positive="", product="服务器配件" if i % 2 else "网络设备", amount=amount,
                    rate=Decimal("0.13"))
    lines = year_lines(36, 3, Decimal("10987654.32"), Decimal("0.13"), make)
    lines.insert(10, make(90, 4, 25, Decimal("125000.00"), "作废"))
    return lines


def goods_purchase_lines():
    """Eight purchases from the four suppliers on twelve lines, paper
    invoices of a code and a number: invoice 0 of three goods lines, 2 and
    the voided 5 of two, and 4 and 7 naming their supplier but no number
    (each an invoice of its own)."""
    lines = []
    parts = {0: 3, 2: 2, 5: 2}
    for i in range(8):
        supplier = SUPPLIERS[(0, 1, 0, 2, 3, 1, 0, 2)[i]]
        numbered = i not in (4, 7)
        base = dict(code="3200241130" if numbered else "", number="%08d" % (31500 + i) if numbered else "",
                    digital="", seller=supplier[0], seller_id=supplier[1], buyer=COMPANY, buyer_id=COMPANY_ID,
                    date="2025-%02d-%02d" % (1 + i // 3, 4 + (i % 3) * 9), status="作废" if i == 5 else "正常",
                    positive="是", risk="无", issuer="陈立", unit="件", quantity=Decimal(2), rate_text="13%",
                    class_code="1090511030000000000", kind="增值税专用发票")
        for part in range(parts.get(i, 1)):
            amount = money(Decimal("12750.00") + Decimal(i) * Decimal("3108.40") + Decimal(part) * Decimal("2390.00"))
            lines.append(Line(product=("*钢材*冷轧钢板", "*钢材*镀锌卷板", "*包装材料*木托盘")[part],
                              model="SPCC-%d" % (1 + part), amount=amount, rate=Decimal("0.13"),
                              goods_line=part > 0, **base))
    return lines


def goods_sales_lines(digital=True):
    """Six sales to five customers on eleven lines: invoices 0 and 3 of two
    goods lines, 2 of three, and the red-letter 4 (negative, 是否正数发票
    否) of two; the fully digital number under 数电票号码, else a number
    under 发票号码 alone."""
    lines = []
    parts = {0: 2, 2: 3, 3: 2, 4: 2}
    for i in range(6):
        customer = CUSTOMERS[(0, 1, 2, 3, 0, 4)[i]]
        number = "2533200000%010d" % (64200 + i) if digital else "%08d" % (64200 + i)
        base = dict(code="", number="" if digital else number, digital=number if digital else "", seller=COMPANY,
                    seller_id=COMPANY_ID, buyer=customer[0], buyer_id=customer[1],
                    date="2025-%02d-%02d 14:%02d:00" % (1 + i // 2, 6 + (i % 2) * 11, 10 + i), status="正常",
                    positive="否" if i == 4 else "是", risk="中风险" if i == 1 else "无", issuer="周晓兰", unit="台",
                    quantity=Decimal(1), rate_text="13%", class_code="1090511020000000000",
                    kind="数电发票（增值税专用发票）")
        for part in range(parts.get(i, 1)):
            amount = money(Decimal("23480.00") + Decimal(i) * Decimal("4115.70") + Decimal(part) * Decimal("1830.00"))
            lines.append(Line(product=("*电子计算机*工控主机", "*电子计算机*显示器", "*电子计算机*键盘")[part],
                              model="QH-%d" % (400 + i), amount=-amount if i == 4 else amount, rate=Decimal("0.13"),
                              goods_line=part > 0, **base))
    return lines


# The columns an invoice writes once, on its first line only.
INVOICE_COLUMNS = ("序号", "发票代码", "发票号码", "数电票号码", "销方识别号", "销方名称", "购方识别号", "购买方名称",
                   "开票日期", "特定业务类型", "发票来源", "发票票种", "发票状态", "是否正数发票", "发票风险等级", "开票人",
                   "备注")


def write_columns(path, lines, header, sheet_name="发票明细", money=None, titles=None):
    """A list in those of the full export's columns the header names, in
    its order; a goods line of the invoice above leaves the invoice's
    columns empty. A date given as a datetime is typed as a date (a
    date-time when it has a time of day); money, when given, is the number
    format of the amounts; titles, the heading written for a column."""
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet(sheet_name)
    day = book.add_format({"num_format": "yyyy-mm-dd"})
    moment = book.add_format({"num_format": "yyyy-mm-dd hh:mm:ss"})
    amount = book.add_format({"num_format": money}) if money else None
    for column, text in enumerate(header):
        sheet.write_string(0, column, (titles or {}).get(text, text))
    for index, line in enumerate(lines, start=1):
        values = dict(zip(FULL_HEADER, platform_detail_row(line, index)))
        for name in INVOICE_COLUMNS if line.goods else ():
            values[name] = ""
        for column, name in enumerate(header):
            value = values[name]
            if isinstance(value, datetime.datetime):
                sheet.write_datetime(index, column, value, moment if value.time() != datetime.time() else day)
            elif amount and name in ("单价", "金额", "税额", "价税合计") and isinstance(value, Decimal):
                number_cell(sheet, index, column, value, amount)
            else:
                write_cell(sheet, index, column, value)
    book.close()


# The same customers written as another program writes them: brackets,
# letters and digits full-width, an ideographic space inside a name.
DATED_CUSTOMERS = [("宁波港湾物流有限公司(北仑)", "91330206MA2AF3L52B"), ("上海ABC软件有限公司", "91310115MA1K4Q2X3C"),
                   ("杭州云帆贸易有限公司", "91330100MA27W1C0XA")]


def wide(text):
    """ASCII letters, digits and brackets as their full-width forms."""
    return "".join(chr(ord(c) + 0xFEE0) if c.isascii() and (c.isalnum() or c in "()") else c for c in text)


DATED_WIDE_CUSTOMERS = [(wide(DATED_CUSTOMERS[0][0]), DATED_CUSTOMERS[0][1]),
                        (wide(DATED_CUSTOMERS[1][0]), DATED_CUSTOMERS[1][1]),
                        ("杭州云帆\u3000贸易有限公司", wide(DATED_CUSTOMERS[2][1]))]


def dated_sales_lines():
    """Twelve sales to three customers, January to April, each on one line
    but invoice 5 (two goods lines)."""
    lines = []
    for i in range(12):
        customer = DATED_CUSTOMERS[i % 3]
        base = dict(code="", number="", digital="2533200000%010d" % (71800 + i), seller=COMPANY,
                    seller_id=COMPANY_ID, buyer=customer[0], buyer_id=customer[1],
                    date=datetime.datetime(2025, 1 + i // 3, 3 + (i % 3) * 9, 9 + i, 15, 0), status="正常",
                    positive="是", risk="无", issuer="周晓兰", unit="项", quantity=Decimal(1), rate_text="6%",
                    class_code="3040201010000000000", kind="数电发票（增值税专用发票）", model="", invoice=i)
        for part in range(2 if i == 5 else 1):
            amount = money(Decimal("18600.00") + Decimal(i) * Decimal("2231.50") + Decimal(part) * Decimal("900.00"))
            lines.append(Line(product="*信息技术服务*软件开发服务" if part == 0 else "*信息技术服务*运维服务",
                              amount=amount, rate=Decimal("0.06"), **base))
    return lines


# How each list writes the dates of its invoices: the earlier export
# 2025/01/03, the later one in every other form a list holds (None: typed
# as a date, "typed-time": typed as a date-time).
EARLY_DATE = "%Y/%m/%d"
LATE_DATES = ["%Y-%m-%d", "%Y年%-m月%-d日", None, "%Y-%m-%d %H:%M:%S", "%Y.%m.%d", "%Y%m%d", "typed-time",
              "%Y-%m-%dT%H:%M:%S"]


def dated_copy(line, form, customers, seller):
    """The line as a list writes it: its date in form, its customer as
    customers names it, the company as seller (name, tax id)."""
    customer = customers[DATED_CUSTOMERS.index((line.buyer, line.buyer_id))]
    date = line.date if form == "typed-time" else \
        line.date.replace(hour=0, minute=0) if form is None else line.date.strftime(form)
    return Line(**dict(line.__dict__, date=date, buyer=customer[0], buyer_id=customer[1], seller=seller[0],
                       seller_id=seller[1]))


def write_dated_sales(folder, lines):
    """Two exports of one sales list that share invoices 4 to 7 (five
    lines): invoices 0 to 7 dated 2025/01/03 and the names narrow, then
    invoices 4 to 11 with their dates in the other forms, the customers'
    names full-width or spaced and the company's tax id full-width."""
    early = [dated_copy(line, EARLY_DATE, DATED_CUSTOMERS, (COMPANY, COMPANY_ID)) for line in lines if line.invoice < 8]
    late = [dated_copy(line, LATE_DATES[line.invoice - 4], DATED_WIDE_CUSTOMERS,
                       (COMPANY.replace("科技", "科技\u3000"), wide(COMPANY_ID))) for line in lines if line.invoice >= 4]
    header = [name for name in FULL_HEADER if name != "序号"]
    write_columns(os.path.join(folder, "dated_sales_early.xlsx"), early, header)
    write_columns(os.path.join(folder, "dated_sales_late.xlsx"), late, header)


def number_cell(sheet, row, column, value, cell_format=None, noise=False):
    sheet.write_number(row, column, noisy(value) if noise else float(value), cell_format)


def platform_detail_row(line, index):
    rate_text = getattr(line, "rate_text", "%d%%" % int(line.rate * 100))
    return [index, line.code, line.number, line.digital, line.seller_id, line.seller, line.buyer_id, line.buyer,
            line.date, line.class_code, "", line.product, line.model, line.unit, line.quantity,
            None if line.quantity == 0 else money(line.amount / line.quantity), line.amount, rate_text, line.tax,
            line.total, "电子发票服务平台", line.kind, line.status, line.positive, line.risk, line.issuer, ""]


def write_full_sheet(book, sheet, lines):
    """One list in the columns of the platform's 全量发票查询 export: the
    header on the first row, amounts as numbers, rates and dates as text."""
    for column, text in enumerate(FULL_HEADER):
        sheet.write_string(0, column, text)
    for index, line in enumerate(lines, start=1):
        write_platform_row(sheet, index, platform_detail_row(line, index), False)


def write_full(path, lines, sheet_name="发票明细"):
    book = xlsxwriter.Workbook(path)
    write_full_sheet(book, book.add_worksheet(sheet_name), lines)
    book.close()


def write_both_lists(path, sales, purchases, purchase_sheet="进项发票"):
    book = xlsxwriter.Workbook(path)
    write_full_sheet(book, book.add_worksheet("销项发票"), sales)
    write_full_sheet(book, book.add_worksheet(purchase_sheet), purchases)
    book.close()


def two_row_header(sheet, row, texts, cell_format):
    """A header over two rows: each text merged down both, but the party
    block (the text before a None) merged across two columns over 名称 and
    纳税人识别号."""
    for column, text in enumerate(texts):
        if column + 1 < len(texts) and texts[column + 1] is None:
            sheet.merge_range(row, column, row, column + 1, text, cell_format)
            sheet.write_string(row + 1, column, "名称", cell_format)
            sheet.write_string(row + 1, column + 1, "纳税人识别号", cell_format)
        elif text is not None:
            sheet.merge_range(row, column, row + 1, column, text, cell_format)


def total_formulas(sheet, row, first, lines, columns, cell_format=None):
    """The SUM formulas of a 合计 row over the rows from first (0-based), with
    the sums saved as their values."""
    for column, field in columns:
        letter = xl_col_to_name(column)
        value = sum((getattr(line, field) for line in lines), Decimal(0))
        sheet.write_formula(row, column, "=SUM(%s%d:%s%d)" % (letter, first + 1, letter, row), cell_format,
                            float(value))


def write_cell(sheet, row, column, value, noise=False):
    if isinstance(value, Decimal):
        number_cell(sheet, row, column, value, noise=noise)
    elif isinstance(value, int):
        sheet.write_number(row, column, value)
    elif value is not None and value != "":
        sheet.write_string(row, column, value)


def write_platform_row(sheet, row, values, noise):
    for column, value in enumerate(values):
        write_cell(sheet, row, column, value, noise and column in (16, 18, 19))


def write_platform(path, lines, title):
    book = xlsxwriter.Workbook(path)
    bold = book.add_format({"bold": True, "align": "center"})
    basic = book.add_worksheet("发票基础信息")
    for column, text in enumerate(BASIC_HEADER):
        basic.write_string(0, column, text)
    seen = {}
    for line in lines:
        seen.setdefault(line.key, []).append(line)
    for row, (key, group) in enumerate(seen.items(), start=1):
        first = group[0]
        amount = sum((g.amount for g in group), Decimal(0))
        tax = sum((g.tax for g in group), Decimal(0))
        write_platform_row(basic, row, [row, first.code, first.number, first.digital, first.seller_id, first.seller,
                                        first.buyer_id, first.buyer, first.date, amount, tax, amount + tax,
                                        "电子发票服务平台", first.kind, first.status, first.positive, first.risk,
                                        first.issuer, ""], False)
    detail = book.add_worksheet("信息汇总表")
    detail.merge_range(0, 0, 0, len(PLATFORM_HEADER) - 1, title, bold)
    detail.write_string(1, 0, "导出时间：2025-04-02 09:14:51")
    for column, text in enumerate(PLATFORM_HEADER):
        detail.write_string(2, column, text)
    for index, line in enumerate(lines, start=1):
        write_platform_row(detail, 2 + index, platform_detail_row(line, index), index % 4 == 2)
    book.close()


def write_ledger_purchase(path, lines, period="2025年1月—3月", unit_line=True):
    """unit_line: the 编制单位 line under the title, naming the company."""
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet("进项登记")
    title = book.add_format({"bold": True, "font_size": 16, "align": "center"})
    head = book.add_format({"bold": True, "align": "center", "valign": "vcenter", "border": 1})
    amount = book.add_format({"num_format": "#,##0.00"})
    rate = book.add_format({"num_format": "0%"})
    date = book.add_format({"num_format": "yyyy-mm-dd"})
    sheet.merge_range("A1:M1", "进项发票登记表", title)
    if unit_line:
        sheet.merge_range("A2:M2", "编制单位：" + COMPANY + "\u3000\u3000\u3000\u3000" + period + "\u3000\u3000\u3000\u3000单位：元")
    two_row_header(sheet, 2, ["序号", "发票代码", "发票号码", "开票日期", "销售方", None, "货物或应税劳务名称", "金额",
                              "税率", "税额", "价税合计", "发票状态", "备注"], head)
    row = 4
    for index, line in enumerate(lines, start=1):
        if index == 7:
            row += 1   # a blank row the accountant left between months
        sheet.write_number(row, 0, index)
        sheet.write_string(row, 1, line.code)
        sheet.write_string(row, 2, line.number)
        sheet.write_datetime(row, 3, datetime.datetime.combine(line.date, datetime.time()), date)
        sheet.write_string(row, 4, line.seller)
        sheet.write_string(row, 5, line.seller_id)
        sheet.write_string(row, 6, line.product)
        number_cell(sheet, row, 7, line.amount, amount)
        number_cell(sheet, row, 8, line.rate, rate)
        # The register works the tax out itself: the saved values carry noise.
        sheet.write_formula(row, 9, "=ROUND(H%d*I%d,2)" % (row + 1, row + 1), amount, noisy(line.tax))
        sheet.write_formula(row, 10, "=H%d+J%d" % (row + 1, row + 1), amount, noisy(line.total))
        sheet.write_string(row, 11, line.status)
        row += 1
    sheet.merge_range(row, 0, row, 6, "合计", head)
    total_formulas(sheet, row, 4, lines, ((7, "amount"), (9, "tax"), (10, "total")), amount)
    sheet.write_string(row + 2, 0, "制表：王芳\u3000\u3000\u3000复核：李强\u3000\u3000\u3000日期：2025年4月3日")
    book.close()


def write_ledger_sales(path, lines, title="2025年第一季度销项发票台账", sheet_name="销项台账", subtotals=False,
                       seller_column=False):
    """subtotals: a line of sums after each month (1月小计 in the buyer's
    column), as accountants keep registers. seller_column: the company named
    under 销售方名称 on every line, without its tax id, in place of the
    编制单位 line."""
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet(sheet_name)
    head = book.add_format({"bold": True, "align": "center", "valign": "vcenter"})
    sheet.merge_range("A1:K1", title, head)
    if not seller_column:
        sheet.write_string("A2", "编制单位：")
        sheet.merge_range("B2:D2", COMPANY)
    sheet.write_string("K2", "单位：元")
    two_row_header(sheet, 2, ["发票代码", "发票号码", "开票日期", "购买方", None, "商品名称", "金额", "税率", "税额",
                              "价税合计", "发票状态", "开票人"] + (["销售方名称"] if seller_column else []), head)
    row = 4
    for index, line in enumerate(lines):
        month = int(line.date[5:7])
        if subtotals and index and month != int(lines[index - 1].date[5:7]):
            row = month_subtotal(sheet, row, [l for l in lines if int(l.date[5:7]) == month - 1])
        values = [line.code, line.number, line.date, line.buyer, line.buyer_id, line.product]
        for column, value in enumerate(values):
            sheet.write_string(row, column, value)
        number_cell(sheet, row, 6, line.amount, noise=True)
        sheet.write_string(row, 7, "6%")
        number_cell(sheet, row, 8, line.tax)
        number_cell(sheet, row, 9, line.total, noise=True)
        sheet.write_string(row, 10, line.status)
        sheet.write_string(row, 11, line.issuer)
        if seller_column:
            sheet.write_string(row, 12, COMPANY)
        row += 1
    if subtotals:
        row = month_subtotal(sheet, row, [l for l in lines if l.date[5:7] == lines[-1].date[5:7]])
    sheet.write_string(row, 0, "合计")
    total_formulas(sheet, row, 4, lines, ((6, "amount"), (8, "tax"), (9, "total")))
    sheet.write_string(row + 1, 0, "制表人：周晓兰\u3000\u3000日期：2025年4月3日")
    book.close()


def month_subtotal(sheet, row, lines):
    """A register's 1月小计 line under a month's lines; the next row."""
    sheet.write_string(row, 3, "%d月小计" % int(lines[0].date[5:7]))
    for column, field in ((6, "amount"), (8, "tax"), (9, "total")):
        sheet.write_number(row, column, float(sum(getattr(l, field) for l in lines)))
    return row + 1


def yuan(value):
    """An amount as a program writes it as text: ¥6,420.15, -¥38,051.75."""
    return ("-" if value < 0 else "") + "¥" + format(abs(value), ",.2f")


def write_text_amounts(path, lines, with_total=True):
    """A sales list as another program writes it: dates as 2025年01月03日,
    the amounts as text with ¥ and thousands separators (a red-letter line
    -¥38,051.75), the rate as the plain fraction 0.13 in General format, and
    a 合 计 line (spaced to align) of the sums at the bottom; with_total
    False leaves 价税合计 out."""
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet("销项发票")
    header = ["数电发票号码", "开票日期", "购买方名称", "购买方纳税人识别号", "销售方名称", "销售方纳税人识别号",
              "货物或应税劳务名称", "金额", "税率", "税额", "价税合计", "发票状态"]
    if not with_total:
        header.remove("价税合计")
    for column, text in enumerate(header):
        sheet.write_string(0, column, text)
    row = 0
    for row, line in enumerate(lines, start=1):
        day = datetime.datetime.strptime(line.date[:10], "%Y-%m-%d")
        for column, value in enumerate([line.digital, day.strftime("%Y年%m月%d日"), line.buyer, line.buyer_id,
                                        line.seller, line.seller_id, line.product, yuan(line.amount)]):
            sheet.write_string(row, column, value)
        sheet.write_number(row, 8, float(text_rate(line.rate_text)))
        ends = [yuan(line.tax), yuan(line.total), line.status] if with_total else [yuan(line.tax), line.status]
        for column, value in enumerate(ends, start=9):
            sheet.write_string(row, column, value)
    counted = [line for line in lines]
    sheet.write_string(row + 1, 6, "合 计")
    for column, field in ((7, "amount"), (9, "tax"), (10, "total"))[:3 if with_total else 2]:
        sheet.write_string(row + 1, column, yuan(sum((getattr(line, field) for line in counted), Decimal(0))))
    book.close()


def write_no_rate(path, lines):
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet("销项发票")
    header = ["发票号码", "开票日期", "购方名称", "销方名称", "金额", "税额", "价税合计"]
    for column, text in enumerate(header):
        sheet.write_string(0, column, text)
    for row, line in enumerate(lines, start=1):
        for column, value in enumerate([line.digital, line.date, line.buyer, line.seller]):
            sheet.write_string(row, column, value)
        for column, value in enumerate([line.amount, line.tax, line.total], start=4):
            number_cell(sheet, row, column, value)
    book.close()


def save_as_xls(source, target):
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, os.path.basename(source))
        shutil.copy(source, copy)
        subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                        "--convert-to", "xls", "--outdir", work, copy], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shutil.copy(os.path.splitext(copy)[0] + ".xls", target)


def save_all_as_xls(sources, folder):
    """Each workbook saved by LibreOffice Calc as the .xls of its name in
    folder, all in one run of it."""
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for source in sources:
            copies.append(os.path.join(work, os.path.basename(source)))
            shutil.copy(source, copies[-1])
        subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                        "--convert-to", "xls", "--outdir", work] + copies, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for copy in copies:
            shutil.copy(os.path.splitext(copy)[0] + ".xls", folder)


def write_exports(folder):
    sales = platform_sales_lines()
    purchases = platform_purchase_lines()
    ledger_purchases = ledger_purchase_lines()
    ledger_sales = ledger_sales_lines()
    write_platform(os.path.join(folder, "platform_sales.xlsx"), sales, "销项发票信息汇总表")
    with tempfile.TemporaryDirectory() as work:
        write_platform(os.path.join(work, "platform_purchase.xlsx"), purchases, "进项发票信息汇总表")
        write_ledger_sales(os.path.join(work, "ledger_sales.xlsx"), ledger_sales)
        save_as_xls(os.path.join(work, "platform_purchase.xlsx"), os.path.join(folder, "platform_purchase.xls"))
        save_as_xls(os.path.join(work, "ledger_sales.xlsx"), os.path.join(folder, "ledger_sales.xls"))
    write_ledger_purchase(os.path.join(folder, "ledger_purchase.xlsx"), ledger_purchases)
    # The sales register on a sheet whose name says nothing of its side.
    write_ledger_sales(os.path.join(folder, "ledger_sales_sheet1.xlsx"), ledger_sales, sheet_name="Sheet1")
    write_ledger_sales(os.path.join(folder, "ledger_sales_subtotals.xlsx"), ledger_sales, subtotals=True)
    # Registers that leave the company to their rows: the purchases without
    # a 编制单位 line, the sales on Sheet1 naming the company as seller
    # without its tax id. Nothing beside the sales places them.
    write_ledger_purchase(os.path.join(folder, "ledger_purchase_unnamed.xlsx"), ledger_purchases, unit_line=False)
    write_ledger_sales(os.path.join(folder, "ledger_sales_seller_sheet1.xlsx"), ledger_sales, sheet_name="Sheet1",
                       seller_column=True)
    write_no_rate(os.path.join(folder, "sales_no_rate.xlsx"), sales[:6])
    year_sales = year_sales_lines()
    year_purchases = year_purchase_lines()
    write_ledger_sales(os.path.join(folder, "year_sales.xlsx"), year_sales, "2025年度销项发票台账")
    write_ledger_purchase(os.path.join(folder, "year_purchase.xlsx"), year_purchases, "2025年1月—12月")
    full_purchases = full_purchase_lines()
    full_sales = full_sales_lines()
    write_full(os.path.join(folder, "full_purchase.xlsx"), full_purchases)
    write_full(os.path.join(folder, "full_sales.xlsx"), full_sales)
    save_as_xls(os.path.join(folder, "full_purchase.xlsx"), os.path.join(folder, "full_purchase.xls"))
    save_as_xls(os.path.join(folder, "full_sales.xlsx"), os.path.join(folder, "full_sales.xls"))
    write_both_lists(os.path.join(folder, "both_lists.xlsx"), full_sales, full_purchases)
    write_both_lists(os.path.join(folder, "sales_and_unnamed.xlsx"), full_sales,
                     [Line(**dict(line.__dict__, buyer_id="")) for line in full_purchases], "明细")
    full = {}
    for name, lines, purchases_side in (("full_purchase", full_purchases, True), ("full_sales", full_sales, False)):
        record = dict(figures(lines), rankings=rankings(lines, purchases_side))
        full[name + ".xlsx"] = full[name + ".xls"] = record
    rate_sales = rate_sales_lines()
    plain_sales = plain_rate_sales_lines()
    write_numeric_rates(os.path.join(folder, "rate_sales.xlsx"), rate_sales)
    write_numeric_rates(os.path.join(folder, "plain_rate_sales.xlsx"), plain_sales)
    save_as_xls(os.path.join(folder, "plain_rate_sales.xlsx"), os.path.join(folder, "plain_rate_sales.xls"))
    food_purchases = numeric_rate_lines(FOOD_PURCHASE_RATES, 9, 95100, company=FOOD_COMPANY, purchases=True)
    food_sales = numeric_rate_lines(FOOD_SALES_RATES, 10, 96100, company=FOOD_COMPANY)
    write_numeric_rates(os.path.join(folder, "food_purchase.xlsx"), food_purchases)
    write_numeric_rates(os.path.join(folder, "food_sales.xlsx"), food_sales)
    for names, lines, purchases_side in ((("rate_sales.xlsx",), rate_sales, False),
                                         (("plain_rate_sales.xlsx", "plain_rate_sales.xls"), plain_sales, False),
                                         (("food_purchase.xlsx",), food_purchases, True),
                                         (("food_sales.xlsx",), food_sales, False)):
        record = dict(figures(lines), rankings=rankings(lines, purchases_side),
                      rates=first_seen(line.rate_text for line in lines),
                      shownRates=first_seen(line.shown for line in lines),
                      rateTotals=rate_totals(lines))
        if names == ("food_sales.xlsx",):
            record["burdenRatio"] = burden_ratio(food_purchases, food_sales)
        for name in names:
            full[name] = record
    # Lists without 价税合计, lists writing an invoice's number, parties and
    # date on its first goods line only, and two exports of one list in
    # other date forms and name widths.
    no_total = [name for name in FULL_HEADER if name != "价税合计"]
    goods_purchases = goods_purchase_lines()
    goods_sales = goods_sales_lines()
    numbered_sales = goods_sales_lines(digital=False)
    write_columns(os.path.join(folder, "no_total_purchase.xlsx"), full_purchases, no_total, money="#,##0.00")
    write_columns(os.path.join(folder, "no_total_sales.xlsx"), full_sales, no_total)
    write_columns(os.path.join(folder, "goods_purchase.xlsx"), goods_purchases, FULL_HEADER)
    write_columns(os.path.join(folder, "goods_sales.xlsx"), goods_sales, FULL_HEADER)
    write_columns(os.path.join(folder, "goods_numbered_sales.xlsx"), numbered_sales,
                  [name for name in FULL_HEADER if name not in ("发票代码", "数电票号码")])
    write_text_amounts(os.path.join(folder, "text_amount_sales.xlsx"), full_sales)
    write_text_amounts(os.path.join(folder, "text_amount_no_total_sales.xlsx"), full_sales, with_total=False)
    write_columns(os.path.join(folder, "unit_headed_purchase.xlsx"), full_purchases, FULL_HEADER,
                  titles={name: name + "（元）" for name in ("单价", "金额", "税额", "价税合计")})
    save_all_as_xls([os.path.join(folder, name + ".xlsx") for name in
                     ("no_total_purchase", "no_total_sales", "goods_purchase", "goods_sales", "text_amount_sales")],
                    folder)
    dated_sales = dated_sales_lines()
    write_dated_sales(folder, dated_sales)
    write_number_cell_lists(folder)
    write_register_lists(folder)
    write_kind_lists(folder)
    write_book_lists(folder)
    write_book_sheet_lists(folder)
    for names, lines, purchases_side in ((("no_total_purchase.xlsx", "no_total_purchase.xls"), full_purchases, True),
                                         (("no_total_sales.xlsx", "no_total_sales.xls"), full_sales, False),
                                         (("goods_purchase.xlsx", "goods_purchase.xls"), goods_purchases, True),
                                         (("goods_sales.xlsx", "goods_sales.xls"), goods_sales, False),
                                         (("goods_numbered_sales.xlsx",), numbered_sales, False),
                                         (("text_amount_sales.xlsx", "text_amount_sales.xls"), full_sales, False),
                                         (("text_amount_no_total_sales.xlsx",), full_sales, False),
                                         (("unit_headed_purchase.xlsx",), full_purchases, True),
                                         (("dated_sales",), dated_sales, False)):
        record = dict(figures(lines), rankings=rankings(lines, purchases_side),
                      amounts=amounts(lines, purchases_side))
        for name in names:
            full[name] = record
    with open(os.path.join(folder, "exports.json"), "w", encoding="utf-8") as f:
        json.dump(dict({"platform_sales.xlsx": figures(sales), "platform_purchase.xls": figures(purchases),
                        "ledger_purchase.xlsx": figures(ledger_purchases), "ledger_sales.xls": figures(ledger_sales),
                        "year_sales.xlsx": figures(year_sales), "year_purchase.xlsx": figures(year_purchases)},
                       **full), f, ensure_ascii=False, indent=1)
