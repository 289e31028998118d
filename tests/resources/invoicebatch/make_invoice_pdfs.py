"""Draws the invoice PDFs the batch worker tests read, with ReportLab.

Usage: make_invoice_pdfs.py OUTDIR. Every field is written where an invoice
prints it; numbers are right-aligned in their columns like real invoices.
Writes digital-special.pdf, digital-ordinary.pdf, traditional.pdf,
traditional-other-code.pdf, total-off.pdf, glyph-split.pdf,
wrapped-name.pdf, discount.pdf, fare-in-remarks.pdf (a fare named in 备注),
remark-names-a-project.pdf (a 备注 of 项目名称：… and 工程名称：…),
remark-names-a-builder.pdf and remark-names-a-consignee.pdf (a 备注 of
施工单位名称：…, of 收货单位名称：…), remark-names-the-original-buyer.pdf and
remark-names-the-actual-seller.pdf (a 备注 of 原购买方名称：… and its code, of
实际销售方名称：…), buyer-line-names-a-project.pdf (名称：… 项目名称：… on the
buyer's line),
wide-page.pdf (the invoice drawn on an A4 landscape page, its seller's block
left of the page's middle),
two-numbers.pdf, red-letter.pdf and red-letter-two-pages.pdf (a red-letter
digital invoice whose 备注 names the blue invoice it reverses; the second
spreads its items over two pages), red-letter-of-paper.pdf (one reversing a
paper invoice, by its code and number), red-letter-paper.pdf (a red-letter
paper-style invoice naming its blue invoice's code and number), toll.pdf and
toll-paper.pdf (a toll invoice, digital and paper-style, its lines naming
plate, vehicle type and the days of the passage), toll-other-heading.pdf
(one column headed 车型), item-letters.pdf (an item amount printed with a
letter), same-code.pdf (the seller's block printed with the buyer's code),
toll-not-taxed.pdf and toll-not-taxed-small-stars.pdf (a line of 税额 "***",
its stars standing above the line or, printed small, on it),
toll-letter-spaced.pdf (headings 车牌 and 车型 printed letter spaced),
railway.pdf and air-itinerary.pdf (ticket e-invoices without a seller's
block: the buyer's name and code on one line across the page, or on two
lines in the page's right half), railway-name-only.pdf,
railway-buyer-tax-number.pdf and railway-name-only-tax-number.pdf (the
buyer's line as 名称：… or its code as 购方税号：…/税号：…),
railway-passenger-glued.pdf (the passenger's name glued before 购买方名称：),
freight.pdf and
construction.pdf (a 货物运输服务 and a 建筑服务 invoice, their special
business's block of headings and values below the goods lines),
not-taxed.pdf (every line 不征税, its 合计 tax printed "***"), encrypted.pdf,
truncated.pdf (digital-special.pdf cut short), pages-100.pdf and
pages-101.pdf."""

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
    def __init__(self, path, encrypt=None, size=PAGE):
        self.canvas = canvas.Canvas(path, pagesize=size, encrypt=encrypt)
        self.canvas.setFont(FONT, SIZE)

    def text(self, x, y, value, size=SIZE):
        self.canvas.setFont(FONT, size)
        self.canvas.drawString(x, y, value)

    def right(self, x, y, value, size=SIZE):
        self.canvas.setFont(FONT, size)
        self.canvas.drawRightString(x, y, value)

    def spaced(self, centre, y, value, space):
        """value centred on centre, each glyph space points after the one
        before (letter spacing), as one text run."""
        self.canvas.setFont(FONT, SIZE)
        width = pdfmetrics.stringWidth(value, FONT, SIZE) + space * (len(value) - 1)
        run = self.canvas.beginText(centre - width / 2, y)
        run.setFont(FONT, SIZE)
        run.setCharSpace(space)
        run.textOut(value)
        run.setCharSpace(0)   # the spacing is text state: it would outlast the run
        self.canvas.drawText(run)

    def page(self):
        self.canvas.showPage()

    def save(self):
        self.canvas.save()


# A toll invoice's table: the vehicle and the days of the passage where
# other invoices print 规格型号, 单位, 数量 and 单价.
TOLL_COLUMNS = {"name": 80, "plate": 185, "vehicleType": 290, "passFrom": 350, "passTo": 415, "amount": 480,
                "rate": 550, "tax": 625}
TOLL_LABELS = [("name", "项目名称"), ("plate", "车牌号"), ("vehicleType", "类型"), ("passFrom", "通行日期起"),
               ("passTo", "通行日期止"), ("amount", "金额"), ("rate", "税率/征收率"), ("tax", "税额")]


def header_row(sheet, y, traditional=False, split=False, toll=None, spaced={}):
    labels = [("name", "货物或应税劳务、服务名称" if traditional else "项目名称"), ("spec", "规格型号"),
              ("unit", "单位"), ("quantity", "数量"), ("price", "单价"), ("amount", "金额"),
              ("rate", "税率" if traditional else "税率/征收率"), ("tax", "税额")]
    columns = COLUMNS
    if toll:
        labels, columns = toll, TOLL_COLUMNS
    for key, label in labels:
        width = pdfmetrics.stringWidth(label, FONT, SIZE)
        if toll and key in spaced:
            sheet.spaced(columns[key], y, label, spaced[key])
        elif toll:
            sheet.text(columns[key] - width / 2, y, label)
        elif split and key in ("unit", "rate"):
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
    for key in ("spec", "unit", "rate", "plate", "vehicleType", "passFrom", "passTo"):
        if item.get(key):
            width = pdfmetrics.stringWidth(item[key], FONT, SIZE)
            centre = (TOLL_COLUMNS if "plate" in item and key != "rate" else COLUMNS)[key]
            sheet.text(centre - width / 2, y, item[key])
    for key in ("quantity", "price", "amount", "tax"):
        if item.get(key):
            sheet.right(RIGHT[key], y, item[key], item.get(key + "Size", SIZE))


def digital(path, invoice, encrypt=None, pages=1):
    """pages copies of the invoice; or, with "pageItems" (the items of each
    page), one invoice over as many pages, its totals on the last."""
    sheet = Sheet(path, encrypt, invoice.get("pageSize", PAGE))
    spread = invoice.get("pageItems")
    if spread:
        pages = len(spread)
    for page in range(pages):
        sheet.text(230, 370, invoice.get("title", "电子发票（增值税专用发票）"), 14)
        sheet.text(480, 372, "发票号码：" + invoice["number"])
        sheet.text(480, 356, "开票日期：" + invoice["dateText"])
        sheet.text(20, 322, "购")
        sheet.text(40, 322, "名称：" + invoice["buyer"] + invoice.get("buyerAfter", ""))
        sheet.text(360, 322, "名称：" + invoice["seller"])
        sheet.text(40, 304, "统一社会信用代码/纳税人识别号：")
        sheet.text(185, 304, invoice["buyerId"])
        sheet.text(360, 304, "统一社会信用代码/纳税人识别号：")
        sheet.text(505, 304, invoice["sellerId"])
        header_row(sheet, 272, split=invoice.get("split", False), toll=invoice.get("toll"),
                   spaced=invoice.get("spaced", {}))
        y = 254
        for item in spread[page] if spread else invoice["items"]:
            item_row(sheet, y, item)
            y -= 16
        # A special business's block (特定业务) below the goods lines: its
        # headings, then a line of its values under them.
        special = invoice.get("special")
        if special:
            sheet.text(40, 372, special["kind"])
            for row in [special["headings"]] + special["lines"]:
                for n, text in enumerate(row):
                    centre = SPECIAL_CENTRES[len(row)][n]
                    sheet.text(centre - pdfmetrics.stringWidth(text, FONT, SIZE) / 2, y, text)
                y -= 16
        if spread and page + 1 < pages:
            sheet.text(560, 20, "共%d页 第%d页" % (pages, page + 1))
            sheet.page()
            continue
        sheet.text(40, 200, "合")
        sheet.text(70, 200, "计")
        sheet.right(RIGHT["amount"], 200, "¥" + invoice["amount"])
        # An invoice not taxed at all prints its total tax as stars.
        sheet.right(RIGHT["tax"], 200, invoice["tax"] if invoice["tax"].startswith("*") else "¥" + invoice["tax"])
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
    header_row(sheet, 256, traditional=True, toll=invoice.get("toll"))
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


# Where the headings of a special business's block centre, by how many it has.
SPECIAL_CENTRES = {4: (100, 260, 420, 580), 5: (90, 215, 340, 465, 590)}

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


def ticket(path, invoice):
    """A ticket e-invoice: no goods table and no seller's block. The buyer's
    name and code stand on one line across the page, the code in the right
    half; or, with "buyerX", on two lines from there, the code below the
    name."""
    sheet = Sheet(path)
    sheet.text(200, 370, invoice["title"], 14)
    sheet.text(480, 372, "发票号码：" + invoice["number"])
    sheet.text(480, 356, "开票日期：" + invoice["dateText"])
    for x, y, text in invoice["lines"]:
        sheet.text(x, y, text)
    x, y = invoice.get("buyerX", 40), invoice["buyerY"]
    sheet.text(x, y, invoice.get("nameLabel", "购买方名称：") + invoice["buyer"])
    if "buyerX" in invoice:
        sheet.text(x, y - 18, invoice["idLabel"] + invoice["buyerId"])
    else:
        sheet.text(360, y, invoice["idLabel"] + invoice["buyerId"])
    sheet.save()


# Made-up parties of the toll and ticket invoices; the railway ticket's buyer
# has 销方 inside its name (营销方略), which names no party.
TRAVELLER = ("浙江云岫科技有限公司", "91330106MA2K8X7Q3D")
RAIL_TRAVELLER = ("杭州营销方略文化传媒有限公司", "91330102MA2J5C8W4E")
TOLL_ROAD = ("浙江甬金高速公路有限公司", "91330700MA29R4T61B")
TOLL_ITEMS = [
    {"name": "*经营租赁*通行费", "plate": "浙B·7K2M9", "vehicleType": "货车", "passFrom": "20240410",
     "passTo": "20240410", "amount": "213.59", "rate": "3%", "tax": "6.41"},
    {"name": "*经营租赁*通行费", "plate": "浙B·7K2M9", "vehicleType": "货车", "passFrom": "20240411",
     "passTo": "20240412", "amount": "97.09", "rate": "3%", "tax": "2.91"},
]
TOLL = {
    "title": "电子发票（普通发票）", "number": "24332000000045670001", "dateText": "2024年04月15日",
    "buyer": TRAVELLER[0], "buyerId": TRAVELLER[1], "seller": TOLL_ROAD[0], "sellerId": TOLL_ROAD[1],
    "toll": TOLL_LABELS, "items": TOLL_ITEMS, "amount": "310.68", "tax": "9.32", "total": "320.00",
    "totalWords": "叁佰贰拾圆整", "remarks": "", "issuer": "高速",
}


# Invoices of a special business (特定业务): the goods lines, then the
# business's own block of headings and values above 合计.
FREIGHT = {
    "title": "电子发票（增值税专用发票）", "number": "24322000000055660001", "dateText": "2024年05月06日",
    "buyer": "上海甲乙科技有限公司", "buyerId": "91310000MA1K00001X", "seller": "苏州顺程物流有限公司",
    "sellerId": "91320505MA1X3G9K4B",
    "items": [{"name": "*运输服务*国内道路货物运输服务", "unit": "次", "quantity": "1", "price": "4587.16",
               "amount": "4587.16", "rate": "9%", "tax": "412.84"}],
    "special": {"kind": "货物运输服务", "headings": ["运输工具种类", "运输工具牌号", "起运地", "到达地", "运输货物名称"],
                "lines": [["公路运输", "苏E·8K2M1", "江苏省苏州市", "上海市浦东新区", "精密轴承座"]]},
    "amount": "4587.16", "tax": "412.84", "total": "5000.00", "totalWords": "伍仟圆整", "remarks": "",
    "issuer": "钱敏"}
CONSTRUCTION = {
    "title": "电子发票（增值税专用发票）", "number": "24322000000055660002", "dateText": "2024年06月18日",
    "buyer": "上海甲乙科技有限公司", "buyerId": "91310000MA1K00001X", "seller": "江苏建工集团有限公司",
    "sellerId": "91320100MA1N7C4D2E",
    "items": [{"name": "*建筑服务*工程服务", "unit": "项", "quantity": "1", "price": "91743.12",
               "amount": "91743.12", "rate": "9%", "tax": "8256.88"}],
    "special": {"kind": "建筑服务", "headings": ["建筑服务发生地", "建筑项目名称", "土地增值税项目编号", "跨地（市）标志"],
                "lines": [["上海市浦东新区", "甲乙科技研发楼装修工程", "", "是"]]},
    "amount": "91743.12", "tax": "8256.88", "total": "100000.00", "totalWords": "壹拾万圆整", "remarks": "",
    "issuer": "孙立"}
# An invoice whose every line is not taxed: 税额 "***" on the lines and in 合计.
NOT_TAXED = dict(
    FREIGHT, number="24322000000055660003", title="电子发票（普通发票）", special=None,
    items=[{"name": "*预付卡销售*预付卡", "unit": "张", "quantity": "10", "price": "500", "amount": "5000.00",
            "rate": "不征税", "tax": "***"}],
    amount="5000.00", tax="***", total="5000.00", totalWords="伍仟圆整", seller="上海乐购商业有限公司",
    sellerId="91310115MA1H8L2Q6C")


def write_special_business(out):
    digital(os.path.join(out, "freight.pdf"), FREIGHT)
    digital(os.path.join(out, "construction.pdf"), CONSTRUCTION)
    digital(os.path.join(out, "not-taxed.pdf"), NOT_TAXED)


def write_tolls_and_tickets(out):
    digital(os.path.join(out, "toll.pdf"), TOLL)
    traditional(os.path.join(out, "toll-paper.pdf"),
                dict(TOLL, title="增值税电子普通发票（通行费）", code="033002300111", number="45670002",
                     check="54321 09876 54321 09876", machine="661234567890", payee="周敏", reviewer="吴杰",
                     toll=[(key, "税率" if key == "rate" else label) for key, label in TOLL_LABELS]))
    # A column headed by a word no invoice of ours prints: its values join
    # neither the name nor the amount.
    digital(os.path.join(out, "toll-other-heading.pdf"),
            dict(TOLL, number="24332000000045670003",
                 toll=[(key, "车型" if key == "vehicleType" else label) for key, label in TOLL_LABELS]))
    # Digits printed as letters in an item's amount: the line cannot be read.
    digital(os.path.join(out, "item-letters.pdf"),
            dict(TOLL, number="24332000000045670004", items=[dict(TOLL_ITEMS[0], amount="2l3.59"), TOLL_ITEMS[1]]))
    # A seller's block printed with the buyer's code.
    digital(os.path.join(out, "same-code.pdf"), dict(TOLL, number="24332000000045670005", sellerId=TRAVELLER[1]))
    # A line free of tax: its rate 不征税 and its 税额 printed "***".
    digital(os.path.join(out, "toll-not-taxed.pdf"),
            dict(TOLL, number="24332000000045670006",
                 items=[TOLL_ITEMS[0], dict(TOLL_ITEMS[1], amount="100.00", rate="不征税", tax="***")],
                 amount="313.59", tax="6.41"))
    # The same with its stars printed small, so they stand on the line's row.
    digital(os.path.join(out, "toll-not-taxed-small-stars.pdf"),
            dict(TOLL, number="24332000000045670008",
                 items=[TOLL_ITEMS[0], dict(TOLL_ITEMS[1], amount="100.00", rate="不征税", tax="***", taxSize=6)],
                 amount="313.59", tax="6.41"))
    # Headings of two glyphs printed letter spaced, one glyph a text piece;
    # 车牌 and 车型 are headings no invoice of ours prints.
    digital(os.path.join(out, "toll-letter-spaced.pdf"),
            dict(TOLL, number="24332000000045670007",
                 toll=[(key, {"plate": "车牌", "vehicleType": "车型"}.get(key, label)) for key, label in TOLL_LABELS],
                 spaced={"plate": 9, "vehicleType": 9, "amount": 9, "tax": 9}))
    railway = {
        "title": "电子发票（铁路电子客票）", "number": "24339100000012340001", "dateText": "2024年04月10日",
        "lines": [(60, 320, "杭州东站"), (250, 320, "G7512"), (420, 320, "上海虹桥站"),
                  (60, 300, "2024年04月10日 08:15开"), (250, 300, "05车12A号"), (420, 300, "二等座"),
                  (60, 280, "票价：¥73.00"), (60, 260, "3301061990****1234 张三"),
                  (60, 240, "电子客票号：6530161234041012345678")],
        "buyer": RAIL_TRAVELLER[0], "buyerId": RAIL_TRAVELLER[1], "buyerY": 200, "idLabel": "统一社会信用代码："}
    ticket(os.path.join(out, "railway.pdf"), railway)
    # The buyer's line without the word 购买方, and its code labelled 购方税号.
    ticket(os.path.join(out, "railway-name-only.pdf"), dict(railway, nameLabel="名称：", number="24339100000012340002"))
    ticket(os.path.join(out, "railway-buyer-tax-number.pdf"),
           dict(railway, idLabel="购方税号：", number="24339100000012340003"))
    ticket(os.path.join(out, "railway-name-only-tax-number.pdf"),
           dict(railway, nameLabel="名称：", idLabel="税号：", number="24339100000012340004"))
    # The passenger's name glued before the buyer's label, as one text piece.
    ticket(os.path.join(out, "railway-passenger-glued.pdf"),
           dict(railway, nameLabel="张三购买方名称：", number="24339100000012340005"))
    ticket(os.path.join(out, "air-itinerary.pdf"), {
        "title": "电子发票（航空运输电子客票行程单）", "number": "24339100000087650001", "dateText": "2024年04月12日",
        "lines": [(40, 340, "国内国际标识：国内"), (40, 322, "旅客姓名：张三"),
                  (40, 304, "有效身份证件号码：3301061990****1234"),
                  (40, 280, "自"), (120, 280, "至"), (200, 280, "承运人"), (260, 280, "航班号"),
                  (320, 280, "座位等级"), (390, 280, "日期"), (450, 280, "时间"),
                  (40, 262, "杭州萧山"), (120, 262, "北京首都"), (200, 262, "国航"), (260, 262, "CA1705"),
                  (320, 262, "Y"), (390, 262, "2024-04-12"), (450, 262, "08:30"),
                  (40, 230, "票价"), (110, 230, "燃油附加费"), (190, 230, "增值税税率"), (270, 230, "增值税税额"),
                  (350, 230, "民航发展基金"), (440, 230, "其他税费"), (520, 230, "合计"),
                  (40, 214, "¥1,180.00"), (110, 214, "¥60.00"), (190, 214, "9%"), (270, 214, "¥102.39"),
                  (350, 214, "¥50.00"), (440, 214, "¥0.00"), (520, 214, "¥1,290.00"),
                  (40, 190, "电子客票号码：7812345678901"), (300, 190, "验证码：1234"),
                  (40, 160, "填开单位：杭州云程航空服务有限公司"), (360, 160, "填开日期：2024-04-12")],
        "buyer": TRAVELLER[0], "buyerId": TRAVELLER[1], "buyerX": 360, "buyerY": 322,
        "idLabel": "统一社会信用代码/纳税人识别号："})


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
    # A fare named in the remarks is no total of an invoice that prints one.
    digital(os.path.join(out, "fare-in-remarks.pdf"),
            dict(ordinary, remarks="客运服务 票价：¥50.00", number="24322000000000000015"))
    # One page naming one buyer: a 备注 naming a project (项目名称：…) names
    # no party, and an invoice drawn on a page wider than itself (A4
    # landscape) keeps its seller's block right of the buyer's.
    digital(os.path.join(out, "remark-names-a-project.pdf"),
            dict(ordinary, remarks="项目名称：城西仓储改造工程\n工程名称：二期", number="24322000000000000016"))
    # A unit's name label in 备注 (施工单位名称：…, 收货单位名称：…) names no party either.
    digital(os.path.join(out, "remark-names-a-builder.pdf"),
            dict(ordinary, remarks="施工单位名称：浙江城建工程有限公司\n工程名称：二期", number="24322000000000000090"))
    digital(os.path.join(out, "remark-names-a-consignee.pdf"),
            dict(ordinary, remarks="收货单位名称：宁波港湾物流有限公司", number="24322000000000000091"))
    # Another party of the deal named in 备注 by a word before the party's
    # (原购买方, 实际销售方): a remark, no party of the invoice.
    digital(os.path.join(out, "remark-names-the-original-buyer.pdf"),
            dict(ordinary, remarks="原购买方名称：宁波港湾物流有限公司\n原购买方纳税人识别号：91330201MA2AF3L52B",
                 number="24322000000000000092"))
    digital(os.path.join(out, "remark-names-the-actual-seller.pdf"),
            dict(ordinary, remarks="实际销售方名称：浙江城建工程有限公司", number="24322000000000000093"))
    # A field's label after the buyer's name on its line ends the name.
    digital(os.path.join(out, "buyer-line-names-a-project.pdf"),
            dict(ordinary, buyerAfter=" 项目名称：厂房扩建工程", number="24322000000000000094"))
    digital(os.path.join(out, "wide-page.pdf"), dict(ordinary, pageSize=(842, 595), number="24322000000000000017"))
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
    write_tolls_and_tickets(out)
    write_special_business(out)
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
