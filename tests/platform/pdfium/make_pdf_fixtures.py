#!/usr/bin/env python3
"""Writes the PDF fixtures of the PDF tests with ReportLab (and qpdf for
encryption). Usage: make_pdf_fixtures.py <kind> <output> [options]

Kinds:
  statement     Chinese statement page in an embedded CJK font at known places
  pages N       N pages, each with its number as text ("第 k 页")
  rotated R     one text page with /Rotate R
  encrypted     a text page that needs the open password "secret"
  image-only    one page that only holds an image (no text)
  blank         one page without any content
  annotated     one text page with a link annotation
  annotated-second  two text pages; the second has a text note and a link
                to the first page
  page-cycle    one page whose page tree leads back to its own root
  split-content two pages drawing the same two boxes, the first from two
                content streams, the second from one
  landscape     one landscape text page (842 x 595)
  invoice       an A4 page whose content is a small box in the upper half
  turned-invoices  eight landscape invoice pages (595 x 396) turned and boxed
                as scanners and the platform's exports leave them (see
                TURNED_INVOICES): each page's visible box has the marks TLk,
                TRk, BLk and BRk in its corners (k the page number) and
                发票号码, 税率 and 税额 towards its right edge
  benchmark N   N dense text pages (statement rows)
  invoices N    N A4 pages of invoice text: title, parties, item rows, totals
  text-heavy N  N files text-heavy-001.pdf ... into the folder <output>:
                one A4 page each of dense Chinese text (thousands of distinct
                characters, so each file embeds a large font subset)
  segments N    N single digits each far from the next, so each is a text
                segment of its own: 2,700 to a page
  counted-pages SPEC  pages of digit rows, SPEC a comma list of character
                counts ("700000,10"); "missing" is a page the page tree
                counts but does not hold (it fails to load, later ones load; not
                first)
  crop-budget   64 square pages of 1448 points, a 128 x 224 page and one
                more square, each with a small framed box: the crop pixel
                budget of a request lasts exactly to the 65th page (the set
                also has them as three files, budget-squares.pdf,
                budget-small.pdf and budget-square.pdf)
  chars         the grouping page: characters at exact positions (see below)
  user-unit U W H [R]  one page of W x H default units with /UserUnit U (and
                /Rotate R): a framed box at 100..300 x 100..200 and the text
                "Total 1,234.56" at 120, 150 in 12-point Helvetica
  cid-font      Chinese text in a CJK font that is not embedded (STSong-Light)
  cells         table cells printed side by side, each its own text object,
                in the embedded CJK font (see cells below)
  word-gaps     one page a case of where words do and do not end (see
                word_gaps below)
  calc-cells    the same kind of cells printed by LibreOffice Calc from an
                openpyxl workbook (not in the set: Calc takes seconds)
  clipped       amounts drawn each in a clip of its own (see clipped below)
  clipped-statement LEFT  a statement page (CLIPPED_STATEMENT) with
                21,234,567.89 for its first amount, each amount drawn in its cell's clip: the
                first column's cells begin at LEFT (305 cuts that amount's
                2 away, 290 holds it whole)
  calc-clipped-statement  a statement's sheet printed by LibreOffice Calc,
                its first amount column too narrow for its amounts as text
                (not in the set)
  calc-clipped  a text amount too wide for its cell, printed by LibreOffice
                Calc between two filled cells (not in the set)
  set DIR       all of the above that the tests use, into DIR (one run),
                plus truncated.pdf (cut before its catalog), no-page-tree.pdf
                (cut between the catalog and its page tree), no-xref.pdf (cut
                before its cross-reference table), no-pages.pdf (an empty
                page tree) and garbage.pdf
  seeds DIR     the small seed corpus of the PDF fuzz targets (fuzz-seeds/):
                no embedded CJK font, a few KiB each
"""
import os
import subprocess
import sys

from reportlab.lib.pagesizes import A4
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

FONT_FILES = [
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
]


def cjk_font():
    for path in FONT_FILES:
        if os.path.exists(path):
            pdfmetrics.registerFont(TTFont("CJK", path, subfontIndex=0))
            return "CJK"
    raise SystemExit("no CJK TrueType font found (install fonts-wqy-microhei)")


def new_canvas(path, size=A4):
    c = canvas.Canvas(path, pagesize=size, pageCompression=1)
    c.setCreator("qrx tests")
    return c


# The lines of clipped-statement and calc-clipped-statement: lines of the
# balance sheet's form, so that the page is read as one.
CLIPPED_STATEMENT = [("流动资产：", "", ""), ("货币资金", "21,234,567.89", "2,000.00"), ("应收账款", "88.00", "(12.50)"),
                     ("存货", "100.00", "50.00"), ("流动资产合计", "21,234,755.89", "2,037.50"),
                     ("资产总计", "21,234,755.89", "2,037.50")]


def statement(path, rows=None, clip_left=None):
    font = cjk_font()
    c = new_canvas(path)
    c.setFont(font, 18)
    c.drawString(200, 780, "资产负债表")
    c.setFont(font, 10)
    own = rows is None
    rows = rows or [("货币资金", "1,234.56", "2,000.00"), ("应收账款", "88.00", "(12.50)"), ("合计", "1,322.56", "1,987.50")]
    c.drawString(60, 740, "项目")
    c.drawString(300, 740, "期末余额")
    c.drawString(420, 740, "年初余额")
    y = 720
    for name, a, b in rows:
        c.drawString(60, y, name)
        for text, right, left in ((a, 360, clip_left), (b, 480, 400)):
            c.saveState()
            if clip_left is not None:
                p = c.beginPath()
                p.rect(left, y - 4, right + 2 - left, 16)
                c.clipPath(p, stroke=0, fill=0)
            c.drawRightString(right, y, text)
            c.restoreState()
        y -= 20
    if own:
        c.drawString(60, 640, "合计 1,234.56")
    c.showPage()
    c.save()


def dormant_forms(path):
    """The 2019 form's balance sheet of a dormant company, a dash for none
    on every line, printed as the statement layouts print it."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "layouts"))
    import make_statement_layouts as layouts
    import make_statement_variants as variants
    import variant_kinds as kinds
    import variant_sources as sources
    source = next(one for one in sources.layout_sources() if one.name == "layouts/forms-2019")
    _, balance, _ = kinds.pair(source)
    for line in balance.lines:
        for cell in line.amounts:
            if cell in balance.sheet.cells:
                balance.sheet.cells[cell] = "-"
                balance.sheet.numbers.discard(cell)
    layouts.write_reportlab(path, [variants.printable(balance.sheet)])


def pages(path, count):
    font = cjk_font()
    c = new_canvas(path)
    for k in range(1, count + 1):
        c.setFont(font, 12)
        c.drawString(72, 760, "第 %d 页" % k)
        c.showPage()
    c.save()


def rotated(path, rotation):
    font = cjk_font()
    c = new_canvas(path)
    c.setPageRotation(rotation)
    c.setFont(font, 12)
    c.drawString(100, 400, "旋转页面")
    c.showPage()
    c.save()


def encrypted(path):
    plain = path + ".plain.pdf"
    statement(plain)
    subprocess.run(["qpdf", "--encrypt", "secret", "owner", "256", "--", plain, path], check=True)
    os.remove(plain)


def image_only(path):
    c = new_canvas(path)
    # An inline raster image: a scan carries pictures, not text.
    from reportlab.lib.utils import ImageReader
    from PIL import Image, ImageDraw
    img = Image.new("RGB", (200, 100), "white")
    ImageDraw.Draw(img).rectangle([20, 20, 180, 80], fill="black")
    c.drawImage(ImageReader(img), 100, 500, width=200, height=100)
    c.showPage()
    c.save()


def blank(path):
    c = new_canvas(path)
    c.showPage()
    c.save()


def annotated(path):
    font = cjk_font()
    c = new_canvas(path)
    c.setFont(font, 12)
    c.drawString(72, 700, "带批注")
    c.linkURL("http://127.0.0.1/", (72, 690, 200, 720), relative=0)
    c.showPage()
    c.save()


def annotated_second(path):
    font = cjk_font()
    c = new_canvas(path)
    c.setFont(font, 12)
    c.bookmarkPage("first")
    c.drawString(72, 760, "第一页")
    c.showPage()
    c.setFont(font, 12)
    c.drawString(72, 760, "第二页带批注")
    c.textAnnotation("请核对金额", Rect=(72, 600, 200, 700), relative=0)
    c.linkRect("", "first", (72, 500, 200, 520), relative=0)
    c.showPage()
    c.save()


def page_cycle(path):
    # Written by hand: no tool writes a broken page tree. The root's only
    # kid is a page-tree node whose kid is the root again.
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Pages /Parent 2 0 R /Kids [2 0 R] /Count 1 >>",
    ]
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    start = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, start)
    with open(path, "wb") as f:
        f.write(bytes(out))


def split_content(path):
    # Written by hand: two A4 pages drawing the same two boxes, the first
    # with its content split in two streams (one deflated, one plain), the
    # second with one deflated stream.
    import zlib
    blue = b"0 0 1 rg 100 600 200 100 re f\n"
    red = b"1 0 0 rg 100 200 200 100 re f\n"

    def stream(data, deflate):
        body = zlib.compress(data) if deflate else data
        head = b"<< /Length %d%s >>" % (len(body), b" /Filter /FlateDecode" if deflate else b"")
        return head + b"\nstream\n" + body + b"\nendstream"

    page = b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << >> /Contents %s >>"
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
        page % b"[5 0 R 6 0 R]",
        page % b"7 0 R",
        stream(blue, True),
        stream(red, False),
        stream(blue + red, True),
    ]
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    start = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, start)
    with open(path, "wb") as f:
        f.write(bytes(out))


def landscape(path):
    font = cjk_font()
    c = new_canvas(path, size=(842, 595))
    c.setFont(font, 12)
    c.drawString(72, 500, "横向页面")
    c.showPage()
    c.save()


def invoice(path):
    font = cjk_font()
    c = new_canvas(path)
    c.rect(100, 500, 300, 200, stroke=1, fill=0)
    c.setFont(font, 12)
    c.drawString(120, 670, "增值税电子普通发票")
    c.drawString(120, 520, "价税合计 1,234.56")
    c.showPage()
    c.save()


# The page setups of turned-invoices.pdf, page by page: /Rotate, the
# offset of the drawn invoice from the media box's origin, the media box
# (None: inherited from the page tree), and the crop box (None: none).
# Page 4 inherits /Rotate 90 from the page tree, page 8 its media box.
INVOICE_SIZE = (595, 396)
TURNED_INVOICES = [
    (90, (0, 0), (0, 0, 595, 396), None),
    (180, (0, 0), (0, 0, 595, 396), None),
    (270, (0, 0), (0, 0, 595, 396), None),
    (None, (0, 0), (0, 0, 595, 396), None),
    (0, (100, 200), (100, 200, 695, 596), None),
    (0, (40, 30), (0, 0, 675, 456), (40, 30, 635, 426)),
    (90, (140, 230), (100, 200, 775, 656), (140, 230, 735, 626)),
    (270, (0, 0), None, None),
]


def turned_invoices(path):
    from pypdf import PdfReader, PdfWriter
    from pypdf.generic import ArrayObject, FloatObject, NameObject, NumberObject
    font = cjk_font()
    width, height = INVOICE_SIZE
    plain = path + ".plain.pdf"
    c = new_canvas(plain)
    for k, (_, (dx, dy), media, _) in enumerate(TURNED_INVOICES, start=1):
        box = media or (0, 0, width, height)
        c.setPageSize((box[2], box[3]))
        c.translate(dx, dy)
        c.rect(4, 4, width - 8, height - 8, stroke=1, fill=0)
        c.setFont(font, 16)
        c.drawString(200, height - 40, "电子发票（增值税专用发票）")
        c.setFont("Helvetica", 10)
        c.drawString(10, height - 18, "TL%d" % k)
        c.drawRightString(width - 10, height - 18, "TR%d" % k)
        c.drawString(10, 10, "BL%d" % k)
        c.drawRightString(width - 10, 10, "BR%d" % k)
        c.setFont(font, 10)
        c.drawString(430, height - 60, "发票号码")
        c.drawString(40, 200, "项目名称")
        c.drawString(400, 200, "税率")
        c.drawString(520, 200, "税额")
        c.showPage()
    c.save()
    reader = PdfReader(plain)
    writer = PdfWriter()
    for page in reader.pages:
        writer.add_page(page)
    rect = lambda box: ArrayObject([FloatObject(v) for v in box])  # noqa: E731
    tree = writer._root_object["/Pages"].get_object()
    tree[NameObject("/Rotate")] = NumberObject(90)
    tree[NameObject("/MediaBox")] = rect((0, 0, width, height))
    for page, (rotation, _, media, crop) in zip(writer.pages, TURNED_INVOICES):
        page = page.get_object()
        if rotation is None:
            del page["/Rotate"]
        else:
            page[NameObject("/Rotate")] = NumberObject(rotation)
        if media is None:
            del page["/MediaBox"]
        else:
            page[NameObject("/MediaBox")] = rect(media)
        if crop is not None:
            page[NameObject("/CropBox")] = rect(crop)
    with open(path, "wb") as f:
        writer.write(f)
    os.remove(plain)


def benchmark(path, count):
    font = cjk_font()
    c = new_canvas(path)
    for k in range(count):
        c.setFont(font, 14)
        c.drawString(200, 800, "利润表 第 %d 页" % (k + 1))
        c.setFont(font, 9)
        y = 770
        row = 0
        while y > 40:
            c.drawString(40, y, "营业收入项目%03d" % row)
            c.drawRightString(330, y, "{:,.2f}".format(row * 1234.5 + k))
            c.drawRightString(430, y, "{:,.2f}".format(row * 987.25 + k))
            c.drawRightString(540, y, "%d" % (row + 1))
            y -= 12
            row += 1
        c.showPage()
    c.save()


def invoices(path, count):
    font = cjk_font()
    c = new_canvas(path)
    goods = ["办公用品", "打印纸 A4", "硒鼓", "技术服务费", "咨询服务", "运输服务", "餐饮服务", "住宿服务"]
    for k in range(count):
        c.setFont(font, 16)
        c.drawString(200, 800, "增值税电子普通发票")
        c.setFont(font, 9)
        c.drawString(400, 780, "发票号码：%020d" % (24310000000000000000 + k))
        c.drawString(400, 766, "开票日期：2024年%02d月%02d日" % (k % 12 + 1, k % 28 + 1))
        for y, role in ((740, "购买方"), (690, "销售方")):
            c.drawString(40, y, "%s名称：某某商贸有限公司第%d分公司" % (role, k))
            c.drawString(40, y - 14, "统一社会信用代码/纳税人识别号：91310000%010d" % (k * 7919))
            c.drawString(40, y - 28, "地址、电话：上海市浦东新区世纪大道%d号 021-5888%04d" % (k % 900 + 1, k))
        c.drawString(40, 630, "项目名称")
        for x, title in ((220, "规格型号"), (290, "单位"), (330, "数量"), (390, "单价"), (460, "金额"), (510, "税率"), (550, "税额")):
            c.drawString(x, 630, title)
        y = 614
        total = 0.0
        for row in range(40):
            amount = (row + 1) * 123.45 + k
            total += amount
            c.drawString(40, y, "*%s*%s" % (goods[row % len(goods)], goods[(row + k) % len(goods)]))
            c.drawString(220, y, "型号%d" % (row % 7))
            c.drawString(290, y, "件")
            c.drawRightString(360, y, "%d" % (row + 1))
            c.drawRightString(440, y, "{:,.2f}".format(amount / (row + 1)))
            c.drawRightString(500, y, "{:,.2f}".format(amount))
            c.drawString(515, y, "13%")
            c.drawRightString(585, y, "{:,.2f}".format(amount * 0.13))
            y -= 13
        c.drawString(40, 70, "合计")
        c.drawRightString(500, 70, "¥{:,.2f}".format(total))
        c.drawRightString(585, 70, "¥{:,.2f}".format(total * 0.13))
        c.drawString(40, 52, "价税合计（大写）：⊗壹万贰仟叁佰肆拾伍元整        （小写）¥{:,.2f}".format(total * 1.13))
        c.drawString(40, 34, "开票人：张三        备注：第 %d 张" % (k + 1))
        c.showPage()
    c.save()


def text_heavy(folder, count):
    import random
    font = cjk_font()
    os.makedirs(folder, exist_ok=True)
    for k in range(count):
        c = new_canvas(os.path.join(folder, "text-heavy-%03d.pdf" % (k + 1)))
        chars = random.Random(k)
        c.setFont(font, 9)
        y = 800
        while y > 40:
            c.drawString(30, y, "".join(chr(0x4E00 + chars.randrange(3000)) for _ in range(58)))
            y -= 11
        c.showPage()
        c.save()


def write_hand_pdf(path, objects):
    # objects: {number: body}; numbers without a body are free in the xref.
    out = bytearray(b"%PDF-1.4\n")
    offsets = {}
    for number in sorted(objects):
        offsets[number] = len(out)
        out += b"%d 0 obj\n" % number + objects[number] + b"\nendobj\n"
    size = max(objects) + 1
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % size
    out += b"".join(b"%010d 00000 n \n" % offsets[n] if n in offsets else b"0000000000 65535 f \n"
                    for n in range(1, size))
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (size, xref)
    with open(path, "wb") as f:
        f.write(bytes(out))


def hand_pages(path, streams, missing=()):
    # Helvetica pages over the given content streams; the page of each index
    # in missing sits in a node that counts one page more than it holds, so
    # the page after it is missing.
    import zlib
    objects = {1: b"<< /Type /Catalog /Pages 2 0 R >>",
               3: b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"}
    kids = []
    number = 4
    for i, content in enumerate(streams):
        data = zlib.compress(content.encode())
        parent = 2
        if i in missing:
            objects[number] = b"<< /Type /Pages /Parent 2 0 R /Kids [%d 0 R] /Count 2 >>" % (number + 1)
            kids.append(b"%d 0 R" % number)
            parent = number
            number += 1
        else:
            kids.append(b"%d 0 R" % number)
        objects[number] = (b"<< /Type /Page /Parent %d 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R >> >>"
                           b" /Contents %d 0 R >>" % (parent, number + 1))
        objects[number + 1] = b"<< /Length %d /Filter /FlateDecode >>\nstream\n" % len(data) + data + b"\nendstream"
        number += 2
    objects[2] = b"<< /Type /Pages /Kids [" + b" ".join(kids) + b"] /Count %d >>" % (len(streams) + len(missing))
    write_hand_pdf(path, objects)


def segments(path, count):
    # Written by hand: ReportLab takes seconds for 200,000 text moves.
    streams = []
    while count > 0:
        ops = ["BT /F1 6 Tf"]
        for k in range(min(count, 2700)):
            ops.append("1 0 0 1 %d %d Tm (%d) Tj" % (40 + 12 * (k % 45), 780 - 12 * (k // 45), k % 10))
        ops.append("ET")
        streams.append("\n".join(ops))
        count -= 2700
    hand_pages(path, streams)


def counted_pages(path, spec):
    # Rows of 120 digits in 4-point type; rows repeat their places.
    streams = []
    missing = []
    for item in spec.split(","):
        if item == "missing":
            if not streams:
                raise SystemExit("counted-pages: a missing page needs one before it")
            missing.append(len(streams) - 1)
            continue
        ops = ["BT /F1 4 Tf"]
        left, row = int(item), 0
        while left > 0:
            k = min(left, 120)
            ops.append("1 0 0 1 20 %d Tm (%s) Tj" % (820 - 4 * (row % 200), ("0123456789" * 12)[:k]))
            left -= k
            row += 1
        ops.append("ET")
        streams.append("\n".join(ops))
    hand_pages(path, streams, missing)


def crop_budget(path, kinds=None):
    # 2896 x 2896 pixels a square; 64 of them leave 114,688 of the budget,
    # exactly the 256 x 448 pixels of the small page.
    kinds = kinds or ["square"] * 64 + ["small", "square"]
    c = new_canvas(path, size=(1448, 1448))
    for kind in kinds:
        if kind == "small":
            c.setPageSize((128, 224))
            c.rect(20, 20, 40, 40, stroke=1, fill=0)
        else:
            c.setPageSize((1448, 1448))
            c.rect(100, 100, 200, 200, stroke=1, fill=0)
        c.showPage()
    c.save()


def chars(path):
    # Helvetica glyph boxes are known well enough: digits are about 0.7 em
    # tall. Row 1: "12" then "3" 9 units later; row 2: "45" then "6" far off.
    c = new_canvas(path)
    c.setFont("Helvetica", 14)
    c.drawString(72, 700, "12")
    c.drawString(72 + c.stringWidth("12", "Helvetica", 14) + 4, 700, "3")
    c.drawString(72, 650, "45")
    c.drawString(300, 650, "6")
    c.showPage()
    c.save()


def user_unit(path, unit, width, height, rotate=0):
    # Written by hand: ReportLab has no /UserUnit.
    content = b"100 100 200 100 re S BT /F1 12 Tf 120 150 Td (Total 1,234.56) Tj ET"
    page = b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %d %d] /UserUnit %s" % (width, height, unit.encode())
    if rotate:
        page += b" /Rotate %d" % rotate
    page += b" /Resources << /Font << /F1 3 0 R >> >> /Contents 4 0 R >>"
    write_hand_pdf(path, {
        1: b"<< /Type /Catalog /Pages 2 0 R >>",
        2: b"<< /Type /Pages /Kids [5 0 R] /Count 1 >>",
        3: b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        4: b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream",
        5: page,
    })


def cid_font(path):
    # Invoices often name a CJK font without embedding it; readers substitute.
    from reportlab.pdfbase.cidfonts import UnicodeCIDFont
    pdfmetrics.registerFont(UnicodeCIDFont("STSong-Light"))
    c = new_canvas(path)
    c.setFont("STSong-Light", 12)
    c.drawString(72, 700, "价税合计 1,234.56 元")
    c.showPage()
    c.save()


def cells(path):
    # A statement's cells side by side, each drawn as a text object of its
    # own. y 700: 年初余额 ends at x 300, its column's right edge, and
    # 负债和所有者权益（或股东权益） starts 6 units on at the next column's
    # left. y 680: a company line drawn as one string. y 660: line number 1
    # ends 1.4 units before the text amount 12,500,050.00 at 7.5 points, a
    # cell's padding, under a fifth of the size.
    font = cjk_font()
    c = new_canvas(path)
    c.setFont(font, 9)
    c.drawRightString(300, 700, "年初余额")
    c.drawString(306, 700, "负债和所有者权益（或股东权益）")
    c.drawString(72, 680, "编制单位：江苏恒远精密制造有限公司")
    c.setFont(font, 7.5)
    c.drawRightString(200, 660, "1")
    c.drawString(201.4, 660, "12,500,050.00")
    c.showPage()
    c.save()


# The amounts of clipped(): text, its right edge (or left, for one set
# left), and the clips it is drawn in (x0, x1 each; none: unclipped), and
# which of its characters the clips cut. 10-point Helvetica: the first
# loses its 2 wholly and its 1 partly, the 4,500.00 its last 0 partly, the
# 8,800.00 its first 8 by the inner of two clips, the (6,000.00) its
# closing bracket partly.
CLIPPED = [
    ("21,234,567.89", "right", 300, [(244.5, 302)], "2,1"),
    ("1,000.00", "right", 300, [(250, 302)], ""),
    ("3,000.00", "right", 300, [], ""),
    ("4,500.00", "left", 250, [(249, 286)], "last"),
    ("8,800.00", "right", 300, [(0, 600), (264, 600)], "first"),
    ("(6,000.00)", "left", 250, [(249, 294)], "bracket"),
]


def clipped(path):
    c = new_canvas(path)
    y = 700
    for text, side, x, clips, _ in CLIPPED:
        c.saveState()
        for x0, x1 in clips:
            p = c.beginPath()
            p.rect(x0, y - 5, x1 - x0, 20)
            c.clipPath(p, stroke=0, fill=0)
        c.setFont("Helvetica", 10)
        if side == "right":
            c.drawRightString(x, y, text)
        else:
            c.drawString(x, y, text)
        c.restoreState()
        y -= 20
    c.showPage()
    c.save()


def calc_clipped_statement(path):
    # The clipped-statement page as a sheet, its amounts typed as text and
    # set at their cells' right; B too narrow for 21,234,567.89 and the
    # totals.
    import tempfile
    import openpyxl
    import openpyxl.styles
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.column_dimensions["A"].width = 16
    sheet.column_dimensions["B"].width = 9
    sheet.column_dimensions["C"].width = 14
    sheet["A1"] = "资产负债表"
    rows = [("项目", "期末余额", "年初余额")] + CLIPPED_STATEMENT
    for r, row in enumerate(rows, start=3):
        for col, text in zip("ABC", row):
            sheet[f"{col}{r}"] = text
            if col != "A" and text:
                sheet[f"{col}{r}"].alignment = openpyxl.styles.Alignment(horizontal="right")
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "sheet.xlsx")
        book.save(source)
        subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                        "--norestore", "--convert-to", "pdf", "--outdir", work, source], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.replace(os.path.join(work, "sheet.pdf"), path)


def calc_clipped(path):
    # 货币资金 in A, the text amount 21,234,567.89 right-aligned in a B too
    # narrow for it, 1,234.00 in C: Calc clips B's text to its cell and
    # keeps the glyph its left edge cuts.
    import tempfile
    import openpyxl
    import openpyxl.styles
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.column_dimensions["A"].width = 12
    sheet.column_dimensions["B"].width = 9
    sheet.column_dimensions["C"].width = 14
    sheet["A1"] = "货币资金"
    sheet["B1"] = "21,234,567.89"
    sheet["B1"].alignment = openpyxl.styles.Alignment(horizontal="right")
    sheet["C1"] = "1,234.00"
    sheet["C1"].alignment = openpyxl.styles.Alignment(horizontal="right")
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "cells.xlsx")
        book.save(source)
        subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                        "--norestore", "--convert-to", "pdf", "--outdir", work, source], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.replace(os.path.join(work, "cells.pdf"), path)


def word_gaps(path):
    # One case a page, the text alone on it. 1, 2: a page number drawn as
    # one string in STSong-Light (not embedded), its glyphs touching.
    # 3, 4: each glyph drawn as a text object of its own, where the one
    # before ended, in the embedded CJK font and in STSong-Light. 5: two
    # cells drawn with 2 points between their letters, 40 points apart.
    # 6: one text object moved on 30 points within it. 7-12: one text
    # object a line, as pdftocairo rewrites a print: each piece set on from
    # where the one before ended by the shift given (of the size), a thin
    # space dropped for its shift (0.174), a line number run into its
    # amount's first group (0.15), kerning's rounding between an amount's
    # glyphs (0.004), an ideograph's shift within a name (0.15; both every
    # other step, no letter spacing), a hair space dropped (0.08), a line
    # number run into its amount in a span of their own, the amount's rest
    # in another font (0.15).
    from reportlab.pdfbase.cidfonts import UnicodeCIDFont
    pdfmetrics.registerFont(UnicodeCIDFont("STSong-Light"))
    embedded = cjk_font()
    c = new_canvas(path)
    for number in ("第48页", "第84页"):
        c.setFont("STSong-Light", 12)
        c.drawCentredString(297.64, 30, number)
        c.showPage()
    for font in (embedded, "STSong-Light"):
        for y, line in ((700, "江苏恒远精密制造有限公司"), (680, "2023年12月31日")):
            x = 72
            for glyph in line:
                c.setFont(font, 12)
                c.drawString(x, y, glyph)
                x += pdfmetrics.stringWidth(glyph, font, 12)
        c.showPage()
    c.setFont(embedded, 9)
    c.drawString(72, 700, "货币资金", charSpace=2)
    c.drawRightString(300, 700, "1,901,560.40", charSpace=2)
    c.showPage()
    text = c.beginText(72, 700)
    text.setFont("STSong-Light", 12)
    text.textOut("第48页")
    text.moveCursor(30 + pdfmetrics.stringWidth("第48页", "STSong-Light", 12), 0)
    text.textOut("共200页")
    c.drawText(text)
    c.showPage()
    for pieces in ((("2", 0.174), ("300", 0.174), ("000.00", 0)),
                   (("27", 0.15), ("2", 0.174), ("349", 0.174), ("698.42", 0)),
                   tuple((glyph, 0.004 * (k % 2)) for k, glyph in enumerate("1,234.56")),
                   tuple((glyph, 0.15 * (k % 2)) for k, glyph in enumerate("货币资金")),
                   (("56", 0.08), ("210", 0.08), ("000.00", 0)),
                   (("7", 0.15), ("1", 0), ("512,000.00", 0, "STSong-Light"))):
        text = c.beginText(72, 700)
        x = 72
        for piece in pieces:
            font = piece[2] if len(piece) > 2 else embedded
            text.setFont(font, 9)
            text.setTextOrigin(x, 700)
            text.textOut(piece[0])
            x += pdfmetrics.stringWidth(piece[0], font, 9) + piece[1] * 9
        c.drawText(text)
        c.showPage()
    c.save()


def calc_cells(path):
    # The cells of cells() as LibreOffice Calc prints a sheet: row 1 the
    # heading 年初余额 right-aligned in B beside 负债和所有者权益（或股东权益）
    # left-aligned in C; row 2 the line number 1, a number cell (printed at
    # the right of A), beside the amount 12,500,050.00 typed as text (at the
    # left of B). Calc puts only its cell padding between them.
    import tempfile
    import openpyxl
    import openpyxl.styles
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.column_dimensions["A"].width = 6
    sheet.column_dimensions["B"].width = 18
    sheet.column_dimensions["C"].width = 34
    sheet["B1"] = "年初余额"
    sheet["B1"].alignment = openpyxl.styles.Alignment(horizontal="right")
    sheet["C1"] = "负债和所有者权益（或股东权益）"
    sheet["C1"].alignment = openpyxl.styles.Alignment(horizontal="left")
    sheet["A2"] = 1
    sheet["B2"] = "12,500,050.00"
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "cells.xlsx")
        book.save(source)
        subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"), "--headless",
                        "--norestore", "--convert-to", "pdf", "--outdir", work, source], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.replace(os.path.join(work, "cells.pdf"), path)


def small_annotated(path):
    # As annotated-second, in a standard font so that the file stays small.
    c = new_canvas(path)
    c.setFont("Helvetica", 12)
    c.bookmarkPage("first")
    c.drawString(72, 760, "first page")
    c.showPage()
    c.setFont("Helvetica", 12)
    c.drawString(72, 760, "second page, 1,234.56")
    c.textAnnotation("check", Rect=(72, 600, 200, 700), relative=0)
    c.linkRect("", "first", (72, 500, 200, 520), relative=0)
    c.linkURL("http://127.0.0.1/", (72, 400, 200, 420), relative=0)
    c.showPage()
    c.save()


def seeds(folder):
    os.makedirs(folder, exist_ok=True)
    p = lambda name: os.path.join(folder, name)
    chars(p("chars.pdf"))
    blank(p("blank.pdf"))
    image_only(p("image-only.pdf"))
    cid_font(p("cid-font.pdf"))
    page_cycle(p("page-cycle.pdf"))
    small_annotated(p("annotated.pdf"))


def fixture_set(folder):
    os.makedirs(folder, exist_ok=True)
    p = lambda name: os.path.join(folder, name)
    statement(p("statement.pdf"))
    pages(p("p5.pdf"), 5)
    pages(p("p201.pdf"), 201)
    pages(p("p200.pdf"), 200)
    rotated(p("rot90.pdf"), 90)
    encrypted(p("encrypted.pdf"))
    image_only(p("image-only.pdf"))
    blank(p("blank.pdf"))
    annotated(p("annotated.pdf"))
    annotated_second(p("annotated-second.pdf"))
    page_cycle(p("page-cycle.pdf"))
    split_content(p("split-content.pdf"))
    landscape(p("landscape.pdf"))
    invoice(p("invoice.pdf"))
    turned_invoices(p("turned-invoices.pdf"))
    crop_budget(p("crop-budget.pdf"))
    # The same pages as three inputs.
    crop_budget(p("budget-squares.pdf"), ["square"] * 64)
    crop_budget(p("budget-small.pdf"), ["small"])
    crop_budget(p("budget-square.pdf"), ["square"])
    chars(p("chars.pdf"))
    cid_font(p("cid-font.pdf"))
    cells(p("cells.pdf"))
    word_gaps(p("word-gaps.pdf"))
    clipped(p("clipped.pdf"))
    user_unit(p("user-unit.pdf"), "2", 612, 792)
    user_unit(p("user-unit-rot90.pdf"), "2", 612, 792, 90)
    user_unit(p("user-unit-half.pdf"), "0.5", 612, 792)
    # 2,200 units at UserUnit 2 would be too large a side; 1,100 is not.
    user_unit(p("user-unit-large.pdf"), "2", 1100, 1100)
    # Units no page can have, which PDFium takes as 1: MuPDF reads numbers
    # whose digits overflow as 0 or -1.
    user_unit(p("user-unit-zero.pdf"), "0", 612, 792)
    user_unit(p("user-unit-negative.pdf"), "-2", 612, 792)
    user_unit(p("user-unit-overflow.pdf"), "1" + "0" * 40, 612, 792)
    user_unit(p("user-unit-overflow-negative.pdf"), "9" * 36, 612, 792)
    with open(p("statement.pdf"), "rb") as f:
        data = f.read()
    # Cut inside the page content: the header survives, the catalog and the
    # page tree are gone.
    with open(p("truncated.pdf"), "wb") as f:
        f.write(data[: len(data) // 3])
    # Cut right after the catalog, before the page tree it names.
    tree = data.rfind(b" 0 obj", 0, data.find(b"/Type /Pages"))
    with open(p("no-page-tree.pdf"), "wb") as f:
        f.write(data[: data.rfind(b"\n", 0, tree) + 1])
    # Cut before the cross-reference table: every object survives.
    with open(p("no-xref.pdf"), "wb") as f:
        f.write(data[: data.rfind(b"xref")])
    # A whole file whose page tree holds no page.
    hand_pages(p("no-pages.pdf"), [])
    with open(p("garbage.pdf"), "wb") as f:
        f.write(bytes((i * 7919) % 251 for i in range(4096)))


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    kind, out = argv[1], argv[2]
    extra = argv[3:]
    if kind == "statement":
        statement(out)
    elif kind == "pages":
        pages(out, int(extra[0]))
    elif kind == "rotated":
        rotated(out, int(extra[0]))
    elif kind == "encrypted":
        encrypted(out)
    elif kind == "image-only":
        image_only(out)
    elif kind == "blank":
        blank(out)
    elif kind == "annotated":
        annotated(out)
    elif kind == "annotated-second":
        annotated_second(out)
    elif kind == "page-cycle":
        page_cycle(out)
    elif kind == "landscape":
        landscape(out)
    elif kind == "invoice":
        invoice(out)
    elif kind == "turned-invoices":
        turned_invoices(out)
    elif kind == "benchmark":
        benchmark(out, int(extra[0]))
    elif kind == "invoices":
        invoices(out, int(extra[0]))
    elif kind == "text-heavy":
        text_heavy(out, int(extra[0]))
    elif kind == "segments":
        segments(out, int(extra[0]))
    elif kind == "counted-pages":
        counted_pages(out, extra[0])
    elif kind == "crop-budget":
        crop_budget(out)
    elif kind == "chars":
        chars(out)
    elif kind == "user-unit":
        user_unit(out, extra[0], int(extra[1]), int(extra[2]), int(extra[3]) if len(extra) > 3 else 0)
    elif kind == "cid-font":
        cid_font(out)
    elif kind == "cells":
        cells(out)
    elif kind == "word-gaps":
        word_gaps(out)
    elif kind == "calc-cells":
        calc_cells(out)
    elif kind == "clipped":
        clipped(out)
    elif kind == "clipped-statement":
        statement(out, CLIPPED_STATEMENT, float(extra[0]))
    elif kind == "dormant-forms":
        dormant_forms(out)
    elif kind == "calc-clipped-statement":
        calc_clipped_statement(out)
    elif kind == "calc-clipped":
        calc_clipped(out)
    elif kind == "seeds":
        seeds(out)
    elif kind == "set":
        fixture_set(out)
    else:
        raise SystemExit("unknown kind " + kind)


if __name__ == "__main__":
    main(sys.argv)
