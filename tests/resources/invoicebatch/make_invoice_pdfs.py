"""Draws the invoice PDFs the batch worker tests read, with ReportLab.

Usage: make_invoice_pdfs.py OUTDIR. Every field is written where an
invoice prints it; numbers are right-aligned in their columns like real
invoices. Writes digital-special.pdf, digital-ordinary.pdf, traditional.pdf,
traditional-other-code.pdf, total-off.pdf, glyph-split.pdf, wrapped-name.pdf,
discount.pdf, two-numbers.pdf, red-letter.pdf and red-letter-two-pages.pdf
(a red-letter digital invoice whose 备注 names the blue invoice it
reverses; the second spreads its items over two pages), red-letter-of-paper.pdf
(one reversing a paper invoice, by its code and number), red-letter-paper.pdf
(a red-letter paper-style invoice naming its blue invoice's code and number),
encrypted.pdf, truncated.pdf (digital-special.pdf cut short), pages-100.pdf
and pages-101.pdf."""

import os
import subprocess
import sys

from reportlab.lib.pagesizes import landscape
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

PAGE = (684, 396)
FONT = "InvoiceFont"
SIZE = 9
# Column centres of the item table; numbers end near the column's right.
COLUMNS = {"name": 90, "spec": 205, "unit": 262, "quantity": 320, "price": 400, "amount": 480, "rate": 550,
           "tax": 625}
RIGHT = {"quantity": 345, "price": 437, "amount": 512, "tax": 655}


def register_font():
    # A Chinese face that also has the digits, Latin letters and "¥" the
    # invoices print (a fallback face listed first may lack them).
    faces = subprocess.run(["fc-list", ":lang=zh:fontformat=TrueType:charset=20-7e a5", "file"],
                           stdout=subprocess.PIPE, text=True, check=True).stdout.split("\n")
    path = sorted(line.split(":")[0] for line in faces if line.strip())[0]
    pdfmetrics.registerFont(TTFont(FONT, path, subfontIndex=0))


class Sheet:
    def __init__(self, path, encrypt=None):
        self.canvas = canvas.Canvas(path, pagesize=PAGE, encrypt=encrypt)
        self.canvas.setFont(FONT, SIZE)

    def text(self, x, y, value, size=SIZE):
        self.canvas.setFont(FONT, size)
        self.canvas.drawString(x, y, value)

    def right(self, x, y, value):
        self.canvas.setFont(FONT, SIZE)
        self.canvas.drawRightString(x, y, value)

    def page(self):
        self.canvas.showPage()

    def save(self):
        self.canvas.save()


def header_row(sheet, y, traditional=False, split=False):
    labels = [("name", "货物或应税劳务、服务名称" if traditional else "项目名称"), ("spec", "规格型号"),
              ("unit", "单位"), ("quantity", "数量"), ("price", "单价"), ("amount", "金额"),
              ("rate", "税率" if traditional else "税率/征收率"), ("tax", "税额")]
    for key, label in labels:
        width = pdfmetrics.stringWidth(label, FONT, SIZE)
        if split and key in ("unit", "rate"):
            # one glyph per text run, far enough apart to stay separate
            step = SIZE + 10
            x = COLUMNS[key] - (len(label) * step - 10) / 2
            for glyph in label:
                sheet.text(x, y, glyph)
                x += step
        else:
            sheet.text(COLUMNS[key] - width / 2, y, label)


def item_row(sheet, y, item):
    sheet.text(40, y, item["name"])
    for key in ("spec", "unit", "rate"):
        if item.get(key):
            width = pdfmetrics.stringWidth(item[key], FONT, SIZE)
            sheet.text(COLUMNS[key] - width / 2, y, item[key])
    for key in ("quantity", "price", "amount", "tax"):
        if item.get(key):
            sheet.right(RIGHT[key], y, item[key])


def digital(path, invoice, encrypt=None, pages=1):
    """pages copies of the invoice; or, with "pageItems" (the items of each
    page), one invoice over as many pages, its totals on the last."""
    sheet = Sheet(path, encrypt)
    spread = invoice.get("pageItems")
    if spread:
        pages = len(spread)
    for page in range(pages):
        sheet.text(230, 370, invoice.get("title", "电子发票（增值税专用发票）"), 14)
        sheet.text(480, 372, "发票号码：" + invoice["number"])
        sheet.text(480, 356, "开票日期：" + invoice["dateText"])
        sheet.text(20, 322, "购")
        sheet.text(40, 322, "名称：" + invoice["buyer"])
        sheet.text(360, 322, "名称：" + invoice["seller"])
        sheet.text(40, 304, "统一社会信用代码/纳税人识别号：")
        sheet.text(185, 304, invoice["buyerId"])
        sheet.text(360, 304, "统一社会信用代码/纳税人识别号：")
        sheet.text(505, 304, invoice["sellerId"])
        header_row(sheet, 272, split=invoice.get("split", False))
        y = 254
        for item in spread[page] if spread else invoice["items"]:
            item_row(sheet, y, item)
            y -= 16
        if spread and page + 1 < pages:
            sheet.text(560, 20, "共%d页 第%d页" % (pages, page + 1))
            sheet.page()
            continue
        sheet.text(40, 200, "合")
        sheet.text(70, 200, "计")
        sheet.right(RIGHT["amount"], 200, "¥" + invoice["amount"])
        sheet.right(RIGHT["tax"], 200, "¥" + invoice["tax"])
        sheet.text(40, 182, "价税合计（大写）")
        sheet.text(130, 182, invoice["totalWords"])
        sheet.text(450, 182, "（小写）¥" + invoice["total"])
        if invoice.get("remarks"):
            sheet.text(22, 160, "备")
            sheet.text(22, 145, "注")
            for n, line in enumerate(invoice["remarks"].split("\n")):
                sheet.text(60, 160 - 15 * n, line)
        sheet.text(40, 100, "开票人：" + invoice["issuer"])
        if page + 1 < pages:
            sheet.page()
    sheet.save()


def traditional(path, invoice):
    sheet = Sheet(path)
    sheet.text(250, 370, invoice.get("title", "增值税普通发票"), 14)
    sheet.text(470, 372, "发票代码：" + invoice["code"])
    sheet.text(470, 358, "发票号码：" + invoice["number"])
    sheet.text(470, 344, "开票日期：" + invoice["dateText"])
    sheet.text(470, 330, "校验码：" + invoice["check"])
    sheet.text(40, 330, "机器编号：" + invoice["machine"])
    sheet.text(40, 300, "名 称：" + invoice["buyer"])
    sheet.text(40, 286, "纳税人识别号：" + invoice["buyerId"])
    header_row(sheet, 256, traditional=True)
    y = 238
    for item in invoice["items"]:
        item_row(sheet, y, item)
        y -= 16
    sheet.text(40, 196, "合      计")
    sheet.right(RIGHT["amount"], 196, "¥" + invoice["amount"])
    sheet.right(RIGHT["tax"], 196, "¥" + invoice["tax"])
    sheet.text(40, 180, "价税合计（大写）")
    sheet.text(130, 180, invoice["totalWords"])
    sheet.text(450, 180, "（小写）¥" + invoice["total"])
    sheet.text(40, 150, "名 称：" + invoice["seller"])
    sheet.text(40, 136, "纳税人识别号：" + invoice["sellerId"])
    for n, line in enumerate(invoice.get("remarks", "").split("\n") if invoice.get("remarks") else []):
        sheet.text(360, 150 - 14 * n, line)
    sheet.text(40, 100, "收款人：" + invoice["payee"])
    sheet.text(220, 100, "复核：" + invoice["reviewer"])
    sheet.text(400, 100, "开票人：" + invoice["issuer"])
    sheet.save()


SERVICE = {"name": "*信息技术服务*软件开发服务", "spec": "V2", "unit": "项", "quantity": "1",
           "price": "884.955752212", "amount": "884.96", "rate": "13%", "tax": "115.04"}
GOODS = {"name": "*计算机配套产品*键盘", "spec": "K-100", "unit": "个", "quantity": "2", "price": "50",
         "amount": "100.00", "rate": "13%", "tax": "13.00"}

DIGITAL_SPECIAL = {
    "number": "24322000000012345678", "dateText": "2024年01月05日", "buyer": "上海甲乙科技有限公司",
    "buyerId": "91310000MA1K00001X", "seller": "杭州丙丁软件有限公司", "sellerId": "91330100MA2B00002Y",
    "items": [SERVICE, GOODS], "amount": "984.96", "tax": "128.04", "total": "1113.00",
    "totalWords": "壹仟壹佰壹拾叁圆整", "remarks": "项目：年度维护\n合同号：HT-2024-001", "issuer": "张三",
}


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    register_font()
    digital(os.path.join(out, "digital-special.pdf"), DIGITAL_SPECIAL)
    ordinary = dict(DIGITAL_SPECIAL, title="电子发票（普通发票）", number="24322000000087654321", items=[GOODS],
                    amount="100.00", tax="13.00", total="113.00", totalWords="壹佰壹拾叁圆整", remarks="")
    digital(os.path.join(out, "digital-ordinary.pdf"), ordinary)
    paper = {
        "code": "044001900111", "number": "12345678", "dateText": "2023年12月28日",
        "check": "12345 67890 12345 67890", "machine": "499098765432", "buyer": "上海甲乙科技有限公司",
        "buyerId": "91310000MA1K00001X", "seller": "广州戊己贸易有限公司", "sellerId": "91440100MA3C00003Z",
        "items": [GOODS], "amount": "100.00", "tax": "13.00", "total": "113.00", "totalWords": "壹佰壹拾叁圆整",
        "payee": "李四", "reviewer": "王五", "issuer": "赵六"}
    traditional(os.path.join(out, "traditional.pdf"), paper)
    # The same number under another code is another invoice.
    traditional(os.path.join(out, "traditional-other-code.pdf"), dict(paper, code="044001900222"))
    # A total one cent above amount plus tax.
    digital(os.path.join(out, "total-off.pdf"), dict(ordinary, total="113.01", number="24322000000000000014"))
    digital(os.path.join(out, "glyph-split.pdf"), dict(ordinary, split=True, number="24322000000000000011"))
    wrapped = dict(GOODS, name="*计算机配套产品*无线")
    digital(os.path.join(out, "wrapped-name.pdf"),
            dict(ordinary, items=[wrapped, {"name": "键盘鼠标套装"}], number="24322000000000000012"))
    discount = {"name": "*计算机配套产品*键盘", "amount": "-10.00", "rate": "13%", "tax": "-1.30"}
    digital(os.path.join(out, "discount.pdf"),
            dict(ordinary, items=[GOODS, discount], amount="90.00", tax="11.70", total="101.70",
                 number="24322000000000000013",
                 totalWords="壹佰零壹圆柒角整"))
    # A red-letter invoice reverses DIGITAL_SPECIAL: every amount negative,
    # the blue invoice's number and the confirmation form's in its 备注.
    red_items = [dict(SERVICE, quantity="-1", amount="-884.96", tax="-115.04"),
                 dict(GOODS, quantity="-2", amount="-100.00", tax="-13.00")]
    red = dict(DIGITAL_SPECIAL, number="24322000000099990001", dateText="2024年02月20日", items=red_items,
               amount="-984.96", tax="-128.04", total="-1113.00", totalWords="（负数）壹仟壹佰壹拾叁圆整",
               remarks="被红冲蓝字数电发票号码：24322000000012345678\n红字发票信息确认单编号：32010024022000012345")
    digital(os.path.join(out, "red-letter.pdf"), red)
    digital(os.path.join(out, "red-letter-two-pages.pdf"),
            dict(red, number="24322000000099990002", pageItems=[red_items[:1], red_items[1:]]))
    # A digital red-letter invoice reversing a paper invoice names its code.
    digital(os.path.join(out, "red-letter-of-paper.pdf"),
            dict(red, number="24322000000099990003",
                 remarks="被红冲蓝字发票代码：044001900111\n被红冲蓝字发票号码：12345678"))
    traditional(os.path.join(out, "red-letter-paper.pdf"),
                dict(paper, title="增值税普通发票（销项负数）", code="044001900333", number="12345999", items=[red_items[1]],
                     amount="-100.00", tax="-13.00", total="-113.00", totalWords="（负数）壹佰壹拾叁圆整",
                     remarks="对应正数发票代码:044001900111号码:12345678\n"
                             "开具红字增值税专用发票信息表编号4401002312000123"))
    two = os.path.join(out, "two-numbers.pdf")
    sheet = Sheet(two)
    for number in ("24322000000000000001", "24322000000000000002"):
        sheet.text(480, 372, "发票号码：" + number)
        sheet.text(480, 356, "开票日期：2024年02月01日")
        sheet.text(40, 200, "合")
        sheet.text(70, 200, "计")
        sheet.right(RIGHT["amount"], 200, "¥100.00")
        sheet.right(RIGHT["tax"], 200, "¥13.00")
        sheet.text(450, 182, "价税合计（小写）¥113.00")
        sheet.page()
    sheet.save()
    digital(os.path.join(out, "encrypted.pdf"), ordinary, encrypt="secret")
    # A download that stopped part way: the font program is cut, the catalog,
    # the page tree and the cross-references never arrived.
    with open(os.path.join(out, "digital-special.pdf"), "rb") as f:
        data = f.read()
    with open(os.path.join(out, "truncated.pdf"), "wb") as f:
        f.write(data[: len(data) * 3 // 5])
    digital(os.path.join(out, "three-pages.pdf"), ordinary, pages=3)
    digital(os.path.join(out, "pages-100.pdf"), ordinary, pages=100)
    digital(os.path.join(out, "pages-101.pdf"), ordinary, pages=101)
    # Pages for the images: blank A4, A4 with one black box, a very tall strip.
    blank = canvas.Canvas(os.path.join(out, "a4-blank.pdf"), pagesize=(595, 842))
    blank.showPage()
    blank.save()
    box = canvas.Canvas(os.path.join(out, "a4-box.pdf"), pagesize=(595, 842))
    box.rect(100, 100, 395, 642, stroke=0, fill=1)
    box.showPage()
    box.rect(100, 100, 395, 642, stroke=0, fill=1)
    box.showPage()
    box.save()
    tall = canvas.Canvas(os.path.join(out, "tall.pdf"), pagesize=(100, 10000))
    tall.rect(10, 10, 50, 50, stroke=0, fill=1)
    tall.showPage()
    tall.save()


if __name__ == "__main__":
    main()
