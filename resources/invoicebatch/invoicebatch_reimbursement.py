"""The expense reimbursement form (费用报销单) of a batch: a workbook with
two invoices a row (landscape) or one (portrait), or a PDF whose cover
pages are followed by the invoices laid out four to a sheet."""

import json
import math
import os
import subprocess
import unicodedata

import invoicebatch_model as model

D = model._decimal.Decimal
OPTION_LIMIT = 500
NO_WINDOW = getattr(subprocess, "CREATE_NO_WINDOW", 0)

LANDSCAPE_WIDTHS = [292, 2891, 658, 402, 512, 2742, 1828, 3876, 2489, 914, 2596, 2891, 768, 402, 402, 2742, 1865,
                    4059, 2489, 914, 2011]
LANDSCAPE_HEIGHTS = [34, 21, 30, 32, 13, 30, 33, 33, 33, 33, 33, 30, 13, 26, 85]
PORTRAIT_WIDTHS = [292, 2891, 768, 402, 2048, 2742, 3145, 6034, 2489, 914, 182, 475, 2377, 1097, 292]
PORTRAIT_HEIGHTS = [34, 21, 30, 30, 30, 30, 13, 30] + [33] * 10 + [30, 13, 26, 85, 85]
# The fixed texts of the PDF cover, for choosing its face.
COVER_TEXT = ("费 用 报 销 单报销人报销部门申请报销金额 元核定报销金额收款方开户银行收款方银行账号报销事由报销项目发票号码"
              "价税合计（元）本页报销金额汇总审 批 项领导审批分管领导总经理财务部导入记录 条；有票号的唯一票 张；原始附票 页；"
              "封面 /重复票及购方不一致默认计入。金额来自本次核对结果，审批栏供人工填写。0123456789")
TOO_TALL = "报销信息超出版面，请缩短报销事由、部门或银行名称后重新生成。"


def _fail(message):
    return model.BatchError(message)


def _text(value):
    return "" if value is None else str(value)


def _field(record, key):
    return _text((record.get("fields") or {}).get(key))


def summary(record, options):
    if options.get("summaries", True) is False:
        return ""
    return "、".join(_text(item.get("name")) for item in record.get("items") or [])


def money(value):
    return format(value.quantize(D("0.01")), "f")


def prepare(records, options):
    model.validate_records(records)
    total = D(0)
    for position, record in enumerate(records, start=1):
        name = os.path.basename(_text(record.get("path")))
        if record.get("requiresSplit") is True:
            raise _fail("第%d项（%s）包含多个票号，请拆分后重新导入。" % (position, name))
        value = model.decimal(_field(record, "total"))
        if value is None or value != value.quantize(D("0.01"), rounding=model._decimal.ROUND_DOWN):
            raise _fail("第%d项（%s）缺少有效的两位小数价税合计，请在“修正识别信息”中填写该金额后重新生成。" % (position, name))
        record["_amount"] = value
        total += value
    if abs(total) >= D(10) ** 12:
        raise _fail("报销金额超过本次导出范围")
    approved = _text(options.get("approved")).strip()
    if approved:
        value = model.decimal(approved)
        if value is None or value != value.quantize(D("0.01"), rounding=model._decimal.ROUND_DOWN):
            raise _fail("核定金额须为两位小数金额或留空")
    if any(len(_text(v) if not isinstance(v, bool) else str(v)) > OPTION_LIMIT for v in options.values()):
        raise _fail("报销信息过长，请限制每项500字以内")
    if len(_text(options.get("company"))) > 32:
        raise _fail("公司名称超过32字，请使用可显示的公司简称")
    return total


def text_height(text, widths, size):
    capacity = max(1.0, sum(widths) / 256 * 0.82 * 11 / size)
    lines = 0
    for line in _text(text).split("\n"):
        units = sum(2 if unicodedata.east_asian_width(ch) in ("W", "F") else 1 for ch in line)
        lines += max(1, math.ceil(units / capacity))
    return lines * (size + 4) + 4


class _Book:
    def __init__(self, path):
        import xlsxwriter
        self.book = xlsxwriter.Workbook(path, {"strings_to_formulas": False, "strings_to_urls": False,
                                               "strings_to_numbers": False})
        base = {"font_name": "楷体", "font_size": 12, "align": "center", "valign": "vcenter", "text_wrap": True,
                "border": 1, "border_color": "#5B7690"}
        add = self.book.add_format
        self.cell = add(base)
        self.title = add({"font_name": "楷体", "font_size": 18, "align": "center", "valign": "vcenter",
                          "font_color": "#174F80"})
        self.heading = add({"font_name": "楷体", "font_size": 16, "align": "center", "valign": "vcenter"})
        self.label = add(dict(base, font_size=14, bg_color="#EDF4FA"))
        self.detail = add(dict(base, font_name="微软雅黑", font_size=11, num_format="@"))
        self.money = add(dict(base, font_name="微软雅黑", font_size=11, num_format="0.00"))
        self.amount = add(dict(base, num_format='0.00"元"'))
        self.plain = add({"font_name": "楷体", "font_size": 12, "valign": "vcenter"})
        self.sheet = self.book.add_worksheet("报销单")

    def put(self, row, first, last, value, style):
        if isinstance(value, D):
            value = float(value)
        if first == last:
            if isinstance(value, float):
                self.sheet.write_number(row, first, value, style)
            else:
                self.sheet.write_string(row, first, _text(value), style)
        else:
            self.sheet.merge_range(row, first, row, last, "", style)
            if isinstance(value, float):
                self.sheet.write_number(row, first, value, style)
            else:
                self.sheet.write_string(row, first, _text(value), style)

    def finish(self, widths, landscape, last_row, last_column, breaks):
        for column, width in enumerate(widths):
            self.sheet.set_column(column, column, width / 256)
        self.sheet.set_paper(9)
        if landscape:
            self.sheet.set_landscape()
        else:
            self.sheet.set_portrait()
        self.sheet.set_margins(left=0.2, right=0.2, top=0.25, bottom=0.25)
        self.sheet.fit_to_pages(1, 0)
        self.sheet.print_area(0, 1, last_row, last_column)
        if breaks:
            self.sheet.set_h_pagebreaks(breaks)
        self.sheet.hide_gridlines(2)
        self.book.close()


def _approved(options):
    text = _text(options.get("approved")).strip()
    return model.decimal(text) if text else ""


def _comment(book, row, column, record):
    book.sheet.write_comment(row, column, "来源：" + os.path.basename(_text(record.get("path"))) + "\n"
                             + "；".join(_text(w) for w in record.get("warnings") or []))


def export_cover_excel(records, path, options, total):
    widths = LANDSCAPE_WIDTHS
    grow2 = max(text_height(options.get("person"), widths[5:7], 12),
                text_height(options.get("department"), widths[8:11], 12))
    grow3 = max(text_height(options.get("bank"), widths[5:7], 12), text_height(options.get("account"), widths[8:11], 12),
                text_height(options.get("reason"), widths[15:21], 12))
    heights = list(LANDSCAPE_HEIGHTS)
    heights[2] = max(heights[2], grow2)
    heights[3] = max(heights[3], grow3)
    base = sum(heights)
    if base > 540:
        raise _fail(TOO_TALL)
    pages = []   # each: list of (pair records, need)
    for start in range(0, len(records), 2):
        pair = records[start:start + 2]
        need = max([33] + [text_height(summary(r, options), widths[1:5], 11) for r in pair if summary(r, options)])
        if base + need - 33 > 540:
            raise _fail("第%d项附近的发票概要过长，请取消“显示每张发票概要”后重新生成；票据和金额仍全部计入。" % (start + 1))
        if not pages or sum(len(p) for p, _ in pages[-1]) >= 10 or \
                base + sum(n - 33 for _, n in pages[-1]) + need - 33 > 540:
            pages.append([])
        pages[-1].append((pair, need))
    book = _Book(path)
    approved = _approved(options)
    breaks = []
    for index, page in enumerate(pages):
        top = index * 15
        if index:
            breaks.append(top)
        for offset, height in enumerate(heights):
            book.sheet.set_row(top + offset, height)
        book.put(top, 1, 20, options.get("company"), book.title)
        book.put(top + 1, 5, 17, "费 用 报 销 单", book.heading)
        book.put(top + 1, 18, 20, options.get("date"), book.plain)
        r = top + 2
        book.put(r, 1, 4, "报销人", book.cell)
        book.put(r, 5, 6, options.get("person"), book.cell)
        book.put(r, 7, 7, "报销部门", book.cell)
        book.put(r, 8, 10, options.get("department"), book.cell)
        book.put(r, 11, 14, "申请报销金额", book.cell)
        book.put(r, 15, 16, total, book.amount)
        book.put(r, 17, 17, "核定报销金额", book.cell)
        book.put(r, 18, 20, approved, book.money)
        r = top + 3
        book.put(r, 1, 4, "收款方\n开户银行", book.cell)
        book.put(r, 5, 6, options.get("bank"), book.cell)
        book.put(r, 7, 7, "收款方\n银行账号", book.cell)
        book.put(r, 8, 10, options.get("account"), book.cell)
        book.put(r, 11, 14, "报销事由", book.cell)
        book.put(r, 15, 20, options.get("reason"), book.cell)
        book.put(top + 4, 1, 10, "", book.plain)
        book.put(top + 4, 11, 20, "", book.plain)
        for offset in (0, 10):
            book.put(top + 5, 1 + offset, 4 + offset, "报销项目", book.label)
            book.put(top + 5, 5 + offset, 7 + offset, "发票号码", book.label)
            book.put(top + 5, 8 + offset, 10 + offset, "价税合计", book.label)
        page_sum = D(0)
        slots = [r for pair, _ in page for r in pair]
        for slot in range(10):
            row = top + 6 + slot // 2
            offset = 0 if slot % 2 == 0 else 10
            record = slots[slot] if slot < len(slots) else None
            book.put(row, 1 + offset, 4 + offset, summary(record, options) if record else "", book.detail)
            book.put(row, 5 + offset, 7 + offset, _field(record, "number") if record else "", book.detail)
            book.put(row, 8 + offset, 10 + offset, record["_amount"] if record else "", book.money)
            if record:
                page_sum += record["_amount"]
                _comment(book, row, 8 + offset, record)
        for pair_index, (_, need) in enumerate(page):
            book.sheet.set_row(top + 6 + pair_index, need)
        book.put(top + 11, 1, 14, "本 页 报 销 金 额 汇 总", book.label)
        book.put(top + 11, 15, 20, page_sum, book.money)
        book.put(top + 12, 1, 10, "", book.plain)
        book.put(top + 12, 11, 20, "", book.plain)
        book.put(top + 13, 1, 20, "审 批 项", book.label)
        for first, last, text in ((1, 4, "领导审批"), (5, 6, ""), (7, 7, "分管领导"), (8, 10, ""), (11, 14, "总经理"),
                                  (15, 16, ""), (17, 17, "财务部"), (18, 20, "")):
            book.put(top + 14, first, last, text, book.detail)
    book.finish(widths, True, len(pages) * 15 - 1, 20, breaks)


def export_portrait_excel(records, path, options, total):
    widths = PORTRAIT_WIDTHS
    heights = list(PORTRAIT_HEIGHTS)
    heights[2] = max(heights[2], text_height(options.get("person"), widths[5:7], 12),
                     text_height(options.get("department"), widths[8:13], 12))
    heights[4] = max(heights[4], text_height(options.get("bank"), widths[5:7], 12),
                     text_height(options.get("account"), widths[8:13], 12))
    heights[5] = max(heights[5], text_height(options.get("reason"), widths[5:13], 12))
    fixed = sum(heights[:8]) + sum(heights[18:])
    if fixed + 33 > 800:
        raise _fail(TOO_TALL)
    pages = []
    for position, record in enumerate(records, start=1):
        text = summary(record, options)
        need = max(33, text_height(text, widths[1:5], 11)) if text else 33
        if fixed + need > 800:
            raise _fail("第%d项的发票概要过长，请取消“显示每张发票概要”后重新生成；票据和金额仍全部计入。" % position)
        if not pages or len(pages[-1]) >= 10 or fixed + sum(n for _, n in pages[-1]) + need > 800:
            pages.append([])
        pages[-1].append((record, need))
    book = _Book(path)
    approved = _approved(options)
    breaks = []
    for index, page in enumerate(pages):
        top = index * 23
        if index:
            breaks.append(top)
        rows = list(heights)
        used = fixed + sum(n for _, n in page)
        for slot in range(10):
            if slot < len(page):
                rows[8 + slot] = page[slot][1]
            elif used + 33 <= 800:
                rows[8 + slot] = 33
                used += 33
            else:
                rows[8 + slot] = 0
        for offset, height in enumerate(rows):
            book.sheet.set_row(top + offset, height)
        book.put(top, 1, 12, options.get("company"), book.title)
        book.put(top + 1, 5, 7, "费 用 报 销 单", book.heading)
        book.put(top + 1, 8, 12, options.get("date"), book.plain)
        book.put(top + 2, 1, 4, "报销人", book.cell)
        book.put(top + 2, 5, 6, options.get("person"), book.cell)
        book.put(top + 2, 7, 7, "报销部门", book.cell)
        book.put(top + 2, 8, 12, options.get("department"), book.cell)
        book.put(top + 3, 1, 4, "申请报销金额", book.cell)
        book.put(top + 3, 5, 6, total, book.amount)
        book.put(top + 3, 7, 7, "核定报销金额", book.cell)
        book.put(top + 3, 8, 12, approved, book.money)
        book.put(top + 4, 1, 4, "收款方\n开户银行", book.cell)
        book.put(top + 4, 5, 6, options.get("bank"), book.cell)
        book.put(top + 4, 7, 7, "收款方\n银行账号", book.cell)
        book.put(top + 4, 8, 12, options.get("account"), book.cell)
        book.put(top + 5, 1, 4, "报销事由", book.cell)
        book.put(top + 5, 5, 12, options.get("reason"), book.cell)
        book.put(top + 6, 1, 12, "", book.plain)
        book.put(top + 7, 1, 4, "报销项目", book.label)
        book.put(top + 7, 5, 7, "发票号码", book.label)
        book.put(top + 7, 8, 12, "价税合计", book.label)
        page_sum = D(0)
        for slot in range(10):
            row = top + 8 + slot
            record = page[slot][0] if slot < len(page) else None
            book.put(row, 1, 4, summary(record, options) if record else "", book.detail)
            book.put(row, 5, 7, _field(record, "number") if record else "", book.detail)
            book.put(row, 8, 12, record["_amount"] if record else "", book.money)
            if record:
                page_sum += record["_amount"]
                _comment(book, row, 8, record)
        book.put(top + 18, 1, 7, "本 页 报 销 金 额 汇 总", book.label)
        book.put(top + 18, 8, 12, page_sum, book.money)
        book.put(top + 19, 1, 12, "", book.plain)
        book.put(top + 20, 1, 12, "审 批 项", book.label)
        for row, left, right in ((21, "领导审批", "分管领导"), (22, "总经理", "财务部")):
            book.put(top + row, 1, 4, left, book.detail)
            book.put(top + row, 5, 6, "", book.detail)
            book.put(top + row, 7, 7, right, book.detail)
            book.put(top + row, 8, 12, "", book.detail)
    book.finish(widths, False, len(pages) * 23 - 1, 12, breaks)


def _workbook(records, path, options, total, landscape):
    if landscape:
        export_cover_excel(records, path, options, total)
    else:
        export_portrait_excel(records, path, options, total)


def _listed_faces(pattern):
    """(file, index) of the TrueType faces fontconfig lists for pattern, in a
    fixed order; empty without fontconfig."""
    try:
        listed = subprocess.run(["fc-list", "--format", "%{file}\t%{index}\n", pattern], stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, text=True, timeout=model.worker_seconds(20)).stdout
    except (OSError, subprocess.SubprocessError):
        return []
    faces = set()
    for line in listed.splitlines():
        path, _, index = line.partition("\t")
        if path.strip():
            faces.add((path.strip(), int(index) if index.strip().isdigit() else 0))
    return sorted(faces)


def _charset(chars):
    return " ".join("%x" % ord(c) for c in sorted(chars))


def _drawn(text):
    return {c for c in text if not c.isspace() and unicodedata.category(c)[0] != "C"}


class _CoverFonts:
    """The faces that draw the cover. The main face has a glyph for every
    character of the cover when fontconfig knows such a Chinese face (not the
    first one listed: some fallback faces carry no digits, Latin letters or
    "¥"); a character it still lacks is drawn with a face that has it."""

    MAIN = "InvoiceSong"

    def __init__(self, text):
        from reportlab.pdfbase import pdfmetrics
        from reportlab.pdfbase.ttfonts import TTFont

        self._metrics = pdfmetrics
        self._font = TTFont
        self._glyphs = {}
        self._fallback = {}
        wanted = _drawn(text)
        windir = os.environ.get("WINDIR")
        if windir:
            candidates = [(os.path.join(windir, "Fonts", "simsun.ttc"), 0)]
        else:
            candidates = _listed_faces(":lang=zh:fontformat=TrueType:charset=" + _charset(wanted))
            candidates += [face for face in _listed_faces(":lang=zh:fontformat=TrueType") if face not in candidates]
        best = None
        for face in candidates:
            glyphs = self._load(face)
            if glyphs is None:
                continue
            covered = len(wanted & glyphs)
            if best is None or covered > best[1]:
                best = (face, covered)
            if covered == len(wanted):
                break
        if best is None:
            raise _fail("缺少宋体字体，无法生成完整中文报销单")
        self._main = best[0]
        pdfmetrics.registerFont(TTFont(self.MAIN, best[0][0], subfontIndex=best[0][1]))
        self._names = {best[0]: self.MAIN}

    def _load(self, face):
        if face not in self._glyphs:
            try:
                font = self._font("probe", face[0], subfontIndex=face[1])
                self._glyphs[face] = {chr(code) for code, glyph in font.face.charToGlyph.items() if glyph}
            except Exception:   # not a face reportlab can embed
                self._glyphs[face] = None
        return self._glyphs[face]

    def _face_for(self, char):
        if char in self._glyphs[self._main] or not _drawn(char):
            return self._main
        if char not in self._fallback:
            self._fallback[char] = self._main
            for face in _listed_faces(":fontformat=TrueType:charset=" + _charset(char)):
                glyphs = self._load(face)
                if glyphs is not None and char in glyphs:
                    self._fallback[char] = face
                    break
        return self._fallback[char]

    def _name(self, face):
        if face not in self._names:
            name = "%s%d" % (self.MAIN, len(self._names))
            self._metrics.registerFont(self._font(name, face[0], subfontIndex=face[1]))
            self._names[face] = name
        return self._names[face]

    def runs(self, text):
        """(font name, piece) runs of text, each drawn by one face."""
        runs = []
        for char in text:
            name = self._name(self._face_for(char))
            if runs and runs[-1][0] == name:
                runs[-1][1] += char
            else:
                runs.append([name, char])
        return runs

    def markup(self, text):
        """Paragraph markup of text, escaped, with the runs of other faces marked."""
        from xml.sax.saxutils import escape

        parts = []
        for name, piece in self.runs(text):
            piece = escape(piece).replace("\n", "<br/>")
            parts.append(piece if name == self.MAIN else '<font name="%s">%s</font>' % (name, piece))
        return "".join(parts)

    def draw(self, sheet, x, y, text, size, align="left"):
        runs = self.runs(text)
        width = sum(self._metrics.stringWidth(piece, name, size) for name, piece in runs)
        x -= width / 2 if align == "centre" else width if align == "right" else 0
        for name, piece in runs:
            sheet.setFont(name, size)
            sheet.drawString(x, y, piece)
            x += self._metrics.stringWidth(piece, name, size)


def _cover(path, records, options, total, landscape, source_pages):
    from reportlab.lib import colors
    from reportlab.lib.styles import ParagraphStyle
    from reportlab.pdfgen import canvas
    from reportlab.platypus import Paragraph, Table, TableStyle

    texts = [_text(options.get(key)) for key in ("company", "date", "person", "department", "approved", "bank",
                                                 "account", "reason")]
    texts += [summary(r, options) + _field(r, "number") + money(r["_amount"]) for r in records]
    fonts = _CoverFonts("".join(texts) + money(total) + COVER_TEXT)
    width, height = (842, 595) if landscape else (595, 842)
    size = 4 if landscape else 10
    groups = [records[i:i + size] for i in range(0, len(records), size)] or [[]]
    style = ParagraphStyle("cell", fontName=fonts.MAIN, fontSize=9, leading=12, wordWrap="CJK")
    grid = TableStyle([("GRID", (0, 0), (-1, -1), 0.5, colors.HexColor("#86B9EE")),
                       ("VALIGN", (0, 0), (-1, -1), "MIDDLE"),
                       ("LEFTPADDING", (0, 0), (-1, -1), 5), ("RIGHTPADDING", (0, 0), (-1, -1), 5),
                       ("TOPPADDING", (0, 0), (-1, -1), 5), ("BOTTOMPADDING", (0, 0), (-1, -1), 5)])

    def p(text):
        return Paragraph(fonts.markup(_text(text)), style)

    unique = len({(_field(r, "code"), _field(r, "number")) for r in records if _field(r, "number")})
    sheet = canvas.Canvas(path, pagesize=(width, height))
    sheet.setTitle("费用报销单")
    inner = width - 70

    def place(table, top, widths):
        table.setStyle(grid)
        _, h = table.wrap(inner, height)
        if top - h < 25:
            raise _fail("报销文字超出版面，请缩短事由或项目名称")
        table.drawOn(sheet, 35, top - h)
        return top - h

    for number, group in enumerate(groups, start=1):
        sheet.setFillColor(colors.HexColor("#0755BB"))
        fonts.draw(sheet, width / 2, height - 36, _text(options.get("company")), 16, "centre")
        sheet.setFillColor(colors.black)
        fonts.draw(sheet, width / 2, height - 60, "费 用 报 销 单", 13, "centre")
        fonts.draw(sheet, width - 35, height - 60, _text(options.get("date")), 9, "right")
        quarter = [inner / 4] * 4
        head = Table([[p("报销人"), p(options.get("person")), p("报销部门"), p(options.get("department"))],
                      [p("申请报销金额"), p(money(total) + " 元"), p("核定报销金额"), p(options.get("approved"))],
                      [p("收款方开户银行"), p(options.get("bank")), p("收款方银行账号"), p(options.get("account"))],
                      [p("报销事由"), p(options.get("reason")), "", ""]], colWidths=quarter)
        head.setStyle(TableStyle([("SPAN", (1, 3), (3, 3))]))
        bottom = place(head, height - 72, quarter)
        columns = [inner * 0.25, inner * 0.49, inner * 0.26]
        rows = [[p("报销项目"), p("发票号码"), p("价税合计（元）")]]
        group_sum = D(0)
        for record in group:
            rows.append([p(summary(record, options)), p(_field(record, "number")), p(money(record["_amount"]))])
            group_sum += record["_amount"]
        rows += [["", "", ""]] * (size - len(group))
        rows.append([p("本页报销金额汇总"), "", p(money(group_sum))])
        listing = Table(rows, colWidths=columns)
        listing.setStyle(TableStyle([("SPAN", (0, len(rows) - 1), (1, len(rows) - 1))]))
        bottom = place(listing, bottom - 10, columns)
        approval = Table([[p("审 批 项"), "", "", ""], [p("领导审批"), "", p("分管领导"), ""],
                          [p("总经理"), "", p("财务部"), ""]], colWidths=quarter, rowHeights=[22, 42, 42])
        approval.setStyle(TableStyle([("SPAN", (0, 0), (3, 0))]))
        bottom = place(approval, bottom - 10, quarter)
        fonts.draw(sheet, 35, bottom - 15, "导入记录 %d 条；有票号的唯一票 %d 张；原始附票 %d 页；封面 %d/%d" % (
            len(records), unique, source_pages, number, len(groups)), 8)
        fonts.draw(sheet, 35, bottom - 28, "重复票及购方不一致默认计入。金额来自本次核对结果，审批栏供人工填写。", 8)
        sheet.showPage()
    sheet.save()
    return len(groups), unique


def _pdf_form(records, root, options, request, total):
    from pypdf import PdfReader, PdfWriter

    landscape = options.get("landscape", False) is True
    source_pages = 0
    for record in records:
        reader = PdfReader(_text(record.get("path")))
        if reader.is_encrypted:
            raise _fail("附件加密或超过200页")
        source_pages += len(reader.pages)
        if source_pages > 200:
            raise _fail("附件加密或超过200页")
    cover = os.path.join(root, "cover.tmp.pdf")
    attachments = os.path.join(root, "attachments.tmp.pdf")
    covers, unique = _cover(cover, records, options, total, landscape, source_pages)
    merge = {"schemaVersion": 1, "requestId": _text(request.get("requestId")), "operation": "merge",
             "inputs": [_text(r.get("path")) for r in records], "expectedHashes": [_text(r.get("sha256")) for r in records],
             "output": attachments, "pagesPerSheet": 4, "landscape": landscape, "allowDuplicates": True,
             "smartCrop": options.get("smartCrop", True) is not False}
    run = subprocess.run([request["pdfWorker"]], input=json.dumps(merge, ensure_ascii=False).encode("utf-8"),
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=model.worker_seconds(90),
                         creationflags=NO_WINDOW,
                         check=False)
    # A failed run is a failed layout whatever it printed; only a run that
    # ended well and answered nothing readable is the generic failure.
    if run.returncode != 0:
        raise _fail("附票合成失败，未发布报销单")
    answer = json.loads(run.stdout.decode("utf-8"))
    if not isinstance(answer, dict) or answer.get("ok") is not True:
        raise _fail("附票合成失败，未发布报销单")
    target = os.path.join(root, "费用报销单.pdf")
    writer = PdfWriter()
    for name in (cover, attachments):
        for page in PdfReader(name).pages:
            writer.add_page(page)
    with open(target, "xb") as handle:
        writer.write(handle)
    if len(PdfReader(target).pages) != covers + math.ceil(source_pages / 4):
        raise _fail("报销单页数校验失败")
    os.remove(cover)
    os.remove(attachments)
    outputs = ["费用报销单.pdf"]
    if options.get("excelCover", False) is True:
        _workbook(records, os.path.join(root, "报销封面.xlsx"), options, total, options.get("landscape", True) is not False)
        outputs.append("报销封面.xlsx")
    return {"outputs": outputs, "open": "费用报销单.pdf", "total": money(total), "recordCount": len(records),
            "uniqueInvoices": unique, "attachmentPages": source_pages}


def export_reimbursement(records, root, options, request):
    options = options or {}
    total = prepare(records, options)
    kind = options.get("format", "xlsx")
    if kind not in ("xlsx", "pdf"):
        raise _fail("报销单格式无效")
    if kind == "pdf":
        return _pdf_form(records, root, options, request, total)
    name = "费用报销单.xlsx"
    _workbook(records, os.path.join(root, name), options, total, options.get("landscape", True) is not False)
    return {"outputs": [name], "open": name, "total": money(total), "recordCount": len(records)}
