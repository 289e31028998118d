"""Invoice text recognition: positioned text of one invoice PDF to one
invoice record, and the review warnings of a batch. Purely geometric and
textual; money stays the decimal text as printed."""

import copy
import decimal as _decimal
import os
import re

HEAD = [
    ("code", "发票代码"), ("number", "发票号码"), ("date", "开票日期"), ("check", "校验码"),
    ("machine", "机器编号"), ("buyer", "购买方名称"), ("buyerId", "购买方税号"),
    ("buyerAddress", "购买方地址电话"), ("buyerBank", "购买方开户行及账号"), ("seller", "销售方名称"),
    ("sellerId", "销售方税号"), ("sellerAddress", "销售方地址电话"), ("sellerBank", "销售方开户行及账号"),
    ("password", "密码区"), ("remarks", "备注"), ("payee", "收款人"), ("reviewer", "复核"),
    ("issuer", "开票人"), ("amount", "合计金额"), ("tax", "合计税额"), ("total", "价税合计"),
]
ITEM = [
    ("name", "项目名称"), ("spec", "规格型号"), ("unit", "单位"), ("quantity", "数量"),
    ("price", "单价"), ("amount", "金额"), ("rate", "税率"), ("tax", "税额"),
]
DIGITAL = ["number", "date", "buyer", "buyerId", "seller", "sellerId", "remarks", "issuer",
           "amount", "tax", "total"]
HEAD_LABELS = dict(HEAD)

class BatchError(Exception):
    """A failure whose message is meant for the user; the worker answers it."""


def worker_seconds(own):
    """The seconds one call of a program the batch starts may take (a text
    worker, the PDF layout, the OFD conversion, fontconfig): own, or the
    whole number of milliseconds QRX_WORKER_TIME_LIMIT_MS sets, as the
    program's own readers read it (a run that must not be cut by what other
    programs of the machine take); any other text there is ignored."""
    text = os.environ.get("QRX_WORKER_TIME_LIMIT_MS", "")
    if re.fullmatch("[0-9]+", text) and 0 < int(text) < 2 ** 63:
        return int(text) / 1000
    return own


ROW_TOLERANCE = 3.2
# How far below a party's name its code stands, in points: the next line or
# two of its block.
_BLOCK_REACH = 40
_NUMBER_PATTERN = re.compile(r"[-+]?(?:\d+|[1-9]\d{0,2}(?:,\d{3})+)(?:\.\d+)?")
_LIMIT = _decimal.Decimal(10) ** 15


def compact(value):
    text = "" if value is None else str(value)
    text = "".join(ch for ch in text if not ch.isspace())
    return text.replace("：", ":").replace("\uffe5", "\u00a5")


def decimal(value):
    text = compact(value).replace("，", ",")
    upper = text.upper()
    if upper.startswith("CNY") or upper.startswith("RMB"):
        text = text[3:]
    elif text.startswith("\u00a5"):
        text = text[1:]
    if text.endswith("元"):
        text = text[:-1]
    negative = False
    if len(text) >= 2 and text[0] in "(（" and text[-1] in ")）":
        negative = True
        text = text[1:-1]
    if not _NUMBER_PATTERN.fullmatch(text):
        return None
    if negative and text[:1] in "+-":
        return None
    digits = "".join(str(int(ch)) if ch.isdigit() else ch for ch in text.replace(",", ""))
    try:
        number = _decimal.Decimal(("-" if negative else "") + digits)
    except _decimal.InvalidOperation:
        return None
    if not number.is_finite() or abs(number) >= _LIMIT:
        return None
    return number


def _text(value):
    return "" if value is None else str(value)


def _extent(cells):
    return (min(float(c.get("bottom", 0)) for c in cells),
            max(float(c.get("top", c.get("bottom", 0))) for c in cells))


def _lines_of(rows):
    """The rows merged where two share most of their height. Boxes are the
    glyphs' ink: a segment of raised marks (a 税额 printed "***") stands
    higher than its line and may start a row of its own."""
    rows = sorted(rows, key=lambda r: -r["y"])
    lines = []
    for row in rows:
        if lines:
            low, high = _extent(lines[-1]["cells"])
            own_low, own_high = _extent(row["cells"])
            smaller = min(high - low, own_high - own_low)
            if smaller > 0 and min(high, own_high) - max(low, own_low) > smaller / 2:
                lines[-1]["cells"] += row["cells"]
                continue
        lines.append(row)
    return lines


def rows_of(page):
    segments = [s for s in (page.get("segments") or []) if _text(s.get("text")).strip()]
    segments.sort(key=lambda s: (-float(s.get("bottom", 0)), float(s.get("left", 0))))
    rows = []
    for segment in segments:
        bottom = float(segment.get("bottom", 0))
        for row in rows:
            if abs(row["y"] - bottom) < ROW_TOLERANCE:
                row["cells"].append(segment)
                break
        else:
            rows.append({"y": bottom, "cells": [segment]})
    rows = _lines_of(rows)
    for row in rows:
        row["cells"].sort(key=lambda s: float(s.get("left", 0)))
        row["text"] = " ".join(_text(c.get("text")) for c in row["cells"])
        row["compact"] = compact(row["text"])
    rows.sort(key=lambda r: -r["y"])
    return rows


def value_after(text, label):
    match = re.search("(?:" + label + r")\s*[:：]?\s*(.*)", text)
    return match.group(1).strip() if match else ""


_ITEM_LABELS = [
    ("项目名称", "name"), ("货物或应税劳务、服务名称", "name"), ("货物或应税劳务名称", "name"),
    ("规格型号", "spec"), ("单位", "unit"), ("数量", "quantity"), ("单价", "price"), ("金额", "amount"),
    ("税率", "rate"), ("税率/征收率", "rate"), ("税额", "tax"),
    # A toll invoice's lines name the vehicle and the days of the passage
    # where other invoices print 规格型号, 单位, 数量 and 单价; they are kept
    # under keys of their own, never read as a name or an amount.
    ("车牌号", "plate"), ("类型", "vehicleType"), ("通行日期起", "passFrom"), ("通行日期止", "passTo"),
]
# The item columns of the toll invoice, beside the item fields.
TOLL_ITEM = ["plate", "vehicleType", "passFrom", "passTo"]
# The item fields that hold numbers, checked as the head's amounts are.
_ITEM_NUMBERS = ("quantity", "price", "amount", "tax")
# A line free of tax (免税, 不征税) prints its 税额 as stars.
_NO_TAX = re.compile(r"\*+")
# The 合计 line of an invoice free of tax: its amount, then stars for the tax.
_STARRED_TAX = re.compile("合计\u00a5([^\u00a5*]+)\u00a5?\\*+")
# The blocks a special business (特定业务) prints below its goods lines, by
# the business and its headings: a row naming two of them heads the block,
# and the rows under it down to 合计 are its values, not goods lines.
_SPECIAL_BUSINESS = (
    ("货物运输服务", ("运输工具种类", "运输工具牌号", "起运地", "到达地", "运输货物名称")),
    ("建筑服务", ("建筑服务发生地", "建筑项目名称", "土地增值税项目编号", "跨地(市)标志")),
)
_HAN = re.compile("[\u4e00-\u9fff]")
# The headings of an air itinerary's fare table, and how far below them its
# amounts stand at most, in points.
_FARE_HEADINGS = {"票价", "燃油附加费", "增值税税率", "增值税税额", "民航发展基金", "其他税费", "合计"}
_FARE_REACH = 30
# How far apart, in widths of the glyph before, the glyphs of one heading
# printed letter spaced stand at most.
_SPACED_GAP = 2.0
_PEOPLE = [("issuer", "开票人"), ("reviewer", "复核"), ("payee", "收款人")]
_PEOPLE_TAIL = r"(?:人)?:([^:;；]+?)(?=收款人:|复核(?:人)?:|开票人:|[;；]|$)"
# Code labels: 纳税人识别号, 统一社会信用代码, 购方税号.
_ID_LABEL = r"识别号|信用代码|税号"
_ID_PATTERN = re.compile("(?:" + _ID_LABEL + r"):?([A-Z0-9]{15,20})(?![A-Z0-9])")
# A red-letter invoice names in its 备注 the blue invoice it reverses
# (被红冲蓝字数电发票号码, 对应正数发票代码…号码…, 原发票号码): the words glued
# before the label say that number and code are another invoice's.
_OTHER_INVOICE = re.compile(r"(?:红冲|蓝字|蓝票|正数|对应)(?:数电|全电|电子)?$|^[备注]*原$")
_WORDS_BEFORE = re.compile(r"[\u4e00-\u9fff]*$")


# A party named by word before its label (购买方名称：…, 销售方纳税人识别号：…):
# tickets and itineraries print the buyer's line alone, across the page.
_LABEL_AFTER = "(?=名称|纳税人|识别号|税号|统一社会|信用代码|信息)"
# A 备注 names another party of the deal by a word before the party's
# (原购买方名称：…, 实际销售方名称：…): a remark, no party of this invoice.
_NOT_THIS = "(?<!原)(?<!实际)(?<!真实)(?<!最终)(?<!原始)(?<!委托)(?<!受托)"
_OTHER_DEAL = re.compile("(?:原|实际|真实|最终|原始|委托|受托)(?:购买方|购方|购货单位|销售方|销方|销货单位)")
_PARTY_WORDS = (("buyer", re.compile(_NOT_THIS + "(?:购买方|购方|购货单位)" + _LABEL_AFTER)),
                ("seller", re.compile(_NOT_THIS + "(?:销售方|销方|销货单位)" + _LABEL_AFTER)))
# A name label (名称：) names a party, unless the word before it makes it
# another thing's name (项目名称：, 货物名称：, 工程名称：, 施工单位名称：,
# 收货单位名称： in 备注): the word glued before it, when there is one, is a
# party's word, its block's (…信息) or glyphs of the block's vertical label.
# A party's word begins its label wherever it stands: a ticket's passenger
# glued before 购买方名称：… is another word of the line.
_NAME_LABEL = re.compile(r"名\s*称\s*[:：]")
_PARTY_GLYPHS = "购买方销售信息货单位"
_HAN_RUN = re.compile("[\u4e00-\u9fff]*$")
_PARTY_LABEL_START = re.compile(_NOT_THIS + "(?:购买方|购方|购货单位|销售方|销方|销货单位)(?:信息)?$")
# A label after a party's name ends it: its code's, or another field's on
# the same line (名称：… 项目名称：厂房扩建工程, 地址：…).
_NAME_END = re.compile(r"统一社会|纳税人|税号|(?:项目|工程|货物|商品|收货单位|施工单位|建筑服务发生地|不动产)名称\s*[:：]"
                       r"|地\s*址\s*[、:：]|电\s*话\s*[:：]|开户行|银行账号")


def _names_a_party(before):
    """Whether the compact text before a 名称 label leaves it a party's."""
    run = _HAN_RUN.search(before).group(0)
    return all(glyph in _PARTY_GLYPHS for glyph in run) or bool(_PARTY_LABEL_START.search(run))


def _block_words(cell):
    """A cell of a party block's word or vertical label (购, 销售方信息)."""
    text = compact(cell.get("text"))
    return bool(text) and all(ch in _PARTY_GLYPHS for ch in text)


def _parties_named(text):
    """The parties a compact text names by word before a label."""
    return [party for party, words in _PARTY_WORDS if words.search(text)]


def _own_matches(pattern, text):
    """The matches of pattern in text whose label names this invoice."""
    return [m for m in re.finditer(pattern, text)
            if not _OTHER_INVOICE.search(_WORDS_BEFORE.search(text, 0, m.start()).group(0))]


_OTHER_PARTY = {"buyer": "seller", "seller": "buyer", "buyerId": "sellerId", "sellerId": "buyerId"}


def _left(cell):
    return float(cell.get("left", 0))


def _right(cell):
    return float(cell.get("right", 0))


def _one_glyph(cell):
    return len(compact(cell.get("text"))) == 1


def _label_at(cells, start):
    """(end, column) of the longest item heading the header cells from start
    spell, joined as they follow each other; None when they spell none."""
    joined = ""
    found = None
    for j in range(start, len(cells)):
        joined += compact(cells[j].get("text"))
        for label, column in _ITEM_LABELS:
            if joined == label:
                found = (j, column)
        if not any(label.startswith(joined) for label, _ in _ITEM_LABELS):
            break
    return found


def _special_block(row):
    """(business, [(centre, heading)]) when the row heads a special
    business's block, else None."""
    for business, headings in _SPECIAL_BUSINESS:
        found = []
        for cell in row["cells"]:
            text = compact(cell.get("text")).replace("（", "(").replace("）", ")")
            if text in headings:
                found.append(((_left(cell) + _right(cell)) / 2, text))
        if len(found) >= 2:
            return business, found
    return None


def _block_values(row, columns):
    """A row of a special business's block: each text under the heading it
    stands nearest."""
    values = {heading: "" for _, heading in columns}
    for cell in row["cells"]:
        centre = (_left(cell) + _right(cell)) / 2
        heading = min(columns, key=lambda column: abs(column[0] - centre))[1]
        values[heading] += compact(cell.get("text"))
    return values


class _Parser:
    def __init__(self):
        self.fields = {key: "" for key, _ in HEAD}
        self.items = []
        self.evidence = {}
        self.notes = []
        self.numbers = set()
        self.kind = "digital"
        self.conflicts = set()
        self.worded = {}   # side of the page (left: True) → (party, page, y) of a name named by word
        self.row_names = {}   # side of the page → party of each name on the row in hand
        self.fares = []   # (heading → amount text, page, row) of a ticket's fare
        self.other_charges = ""
        self.special = None   # a special business's block: {"business", "lines": [heading → value]}

    def put(self, key, value, page, row):
        value = _text(value).strip()
        if not value:
            return
        other = _OTHER_PARTY.get(key)
        if other and compact(self.fields.get(other)) == compact(value):
            # One party's name or code is never the other's.
            note = "购买方与销售方的名称或税号相同，请按原票核对"
            if note not in self.notes:
                self.notes.append(note)
            return
        old = self.fields.get(key, "")
        if old and old != value:
            if key not in self.conflicts:
                self.conflicts.add(key)
                self.notes.append("字段跨页冲突：" + key)
            return
        self.fields[key] = value
        self.evidence[key] = {"page": page, "y": row["y"], "text": row["text"]}

    def row_rules(self, row, page, width):
        t = row["compact"]
        for match in _own_matches(r"发票号码:?([0-9]{8,20})(?![0-9])", t):
            self.numbers.add(match.group(1))
            self.put("number", match.group(1), page, row)
        for key, pattern in (("code", r"发票代码:?([0-9]{10,12})"), ("check", r"校验码:?([0-9]{6,20})"),
                             ("machine", r"机器编号:?([0-9]+)")):
            matches = _own_matches(pattern, t)
            if matches:
                self.put(key, matches[0].group(1), page, row)
        match = re.search(r"开票日期:?(\d{4})[年/-](\d{1,2})[月/-](\d{1,2})日?", t)
        if match:
            self.put("date", "%s-%02d-%02d" % (match.group(1), int(match.group(2)), int(match.group(3))), page, row)
        for key, label in _PEOPLE:
            match = re.search(label + _PEOPLE_TAIL, t)
            if match:
                self.put(key, match.group(1), page, row)
        self.party_names(row, page, width)
        self.tax_ids(row, page, width)
        self.totals(row, page)

    def party_names(self, row, page, width):
        cells = row["cells"]
        labels = [index for index, cell in enumerate(cells) if _NAME_LABEL.search(_text(cell.get("text")))]
        split = self.row_split(cells, labels, width)
        self.row_names = {}
        for index in labels:
            cell = cells[index]
            left = _left(cell) < split
            joined = "".join(_text(c.get("text")) for c in cells if (_left(c) < split) == left)
            label = re.search(r"名\s*称", joined)
            if not label or not _names_a_party(compact(joined[:label.start()])):
                continue
            named = _parties_named(compact(joined[:label.end()]))
            if len(named) == 1:
                key = named[0]
                self.worded[left] = (key, page, row["y"])
            elif self.kind == "digital":
                key = "buyer" if left else "seller"
            else:
                key = "buyer" if not self.fields["buyer"] else "seller"
            name = value_after(joined, r"名\s*称")
            name = _NAME_END.split(name, maxsplit=1)[0].strip()
            if name:
                self.row_names[left] = key
                self.put(key, name, page, row)

    def row_split(self, cells, labels, width):
        """Where the buyer's side of a digital invoice's row ends: the page's
        middle, or, where the row's last label (labels: indices of cells)
        stands left of it (an invoice drawn on a wider page), the start of
        that label's block."""
        split = width / 2
        if self.kind == "digital" and len(labels) >= 2 and _left(cells[labels[-1]]) < split:
            start = labels[-1]
            while start > labels[0] + 1 and _block_words(cells[start - 1]):
                start -= 1
            split = _left(cells[start])
        return split

    def tax_ids(self, row, page, width):
        t = row["compact"]
        if not re.search(_ID_LABEL, t):
            return
        if self.kind == "traditional":
            halves = [row["cells"]]
        else:
            labels = [index for index, cell in enumerate(row["cells"])
                      if re.search(_ID_LABEL, compact(cell.get("text")))]
            split = self.row_split(row["cells"], labels, width)
            halves = [[c for c in row["cells"] if _left(c) < split],
                      [c for c in row["cells"] if _left(c) >= split]]
        # A row that names one party alone by word (a ticket's 购买方名称：…
        # 统一社会信用代码：… across the page) holds that party's code
        # wherever it stands; so does a row of one party's name alone (a
        # ticket's 名称：… 统一社会信用代码：…). A code below a name named by
        # word, on its side of the page, is that party's too.
        in_row = _parties_named(t)
        codes = sum(1 for cells in halves
                    if _ID_PATTERN.search(compact("".join(_text(c.get("text")) for c in cells))))
        if len(in_row) != 1 and len(self.row_names) == 1 and codes == 1:
            in_row = list(self.row_names.values())
        for index, cells in enumerate(halves):
            joined = compact("".join(_text(c.get("text")) for c in cells))
            match = _ID_PATTERN.search(joined)
            if not match or _OTHER_DEAL.search(joined[:match.start()]):
                continue   # no code, or another party's of the deal (原购买方纳税人识别号：…)
            named = _parties_named(joined[:match.start()])
            if len(named) != 1 and len(in_row) == 1:
                named = in_row
            if len(named) != 1:
                labels = [c for c in cells if re.search(_ID_LABEL, compact(c.get("text")))]
                above = self.worded.get(_left(labels[0] if labels else cells[0]) < width / 2)
                if above and above[1] == page and 0 < above[2] - row["y"] <= _BLOCK_REACH:
                    named = [above[0]]
            if len(named) == 1:
                key = named[0] + "Id"
            elif self.kind == "digital":
                key = "buyerId" if index == 0 else "sellerId"
            else:
                key = "buyerId" if not self.fields["buyerId"] else "sellerId"
            self.put(key, match.group(1), page, row)

    def totals(self, row, page):
        t = row["compact"]
        if "价税合计" in t:
            match = re.search(r"小写[)）]?:?(.*)", t)
            if match:
                value = decimal(match.group(1))
                if value is not None:
                    self.put("total", format(value, "f"), page, row)
                else:
                    self.notes.append("价税合计格式不明确，请按原票核对")
        elif t.startswith("合计"):
            runs = re.findall("\u00a5([^\u00a5]*)", t)
            values = [decimal(r) for r in runs]
            # An invoice whose every line is free of tax prints its total
            # tax as stars (¥5000.00 ***): no tax.
            starred = _STARRED_TAX.fullmatch(t)
            if len(runs) == 2 and all(v is not None for v in values):
                self.put("amount", format(values[0], "f"), page, row)
                self.put("tax", format(values[1], "f"), page, row)
            elif starred and decimal(starred.group(1)) is not None:
                self.put("amount", format(decimal(starred.group(1)), "f"), page, row)
                self.put("tax", "0", page, row)
            else:
                self.notes.append("合计金额或税额格式不明确，请按原票核对")

    def ticket_fares(self, rows, page):
        """A ticket's fare: 票价 beside its amount (a railway e-ticket), or a
        fare table (an air itinerary: 票价, 燃油附加费, 增值税税额, 民航发展基金,
        其他税费 and 合计 over their amounts). Kept until the document is read;
        taken only where no 价税合计 was."""
        for index, row in enumerate(rows):
            heads = [c for c in row["cells"] if compact(c.get("text")) in _FARE_HEADINGS]
            names = [compact(c.get("text")) for c in heads]
            if "票价" in names:
                below = next((r for r in rows[index + 1:] if row["y"] - r["y"] > ROW_TOLERANCE), None)
                if below is None or row["y"] - below["y"] > _FARE_REACH:
                    continue
                centres = sorted(((_left(c) + _right(c)) / 2, n) for c, n in zip(heads, names))
                bounds = [(centres[k][0] + centres[k + 1][0]) / 2 for k in range(len(centres) - 1)]
                values = {}
                for cell in below["cells"]:
                    centre = (_left(cell) + _right(cell)) / 2
                    name = centres[sum(1 for b in bounds if centre > b)][1]
                    values[name] = values.get(name, "") + compact(cell.get("text"))
                self.fares.append((values, page, below))
                return
            match = re.search(r"票价:?(\u00a5?[0-9][0-9,]*(?:\.[0-9]+)?)", row["compact"])
            if match and decimal(match.group(1)) is not None:
                self.fares.append(({"合计": match.group(1)}, page, row))
                return

    def take_fare(self):
        if self.fields["total"] or len(self.fares) != 1:
            return
        values, page, row = self.fares[0]
        amounts = {name: decimal(text) for name, text in values.items()}
        total, tax = amounts.get("合计"), amounts.get("增值税税额")
        if total is None:
            return
        self.put("total", format(total, "f"), page, row)
        if tax is None:
            return
        self.put("tax", format(tax, "f"), page, row)
        # The fare and the fuel surcharge hold the VAT; the airport fund and
        # other charges are outside amount and tax.
        fare = [amounts.get(name) for name in ("票价", "燃油附加费") if name in values]
        other = [amounts.get(name) for name in ("民航发展基金", "其他税费") if name in values]
        if fare and all(v is not None for v in fare + other):
            self.put("amount", format(sum(fare) - tax, "f"), page, row)
            if sum(other):
                self.other_charges = format(sum(other), "f")

    def remarks(self, rows, page):
        total_row = next((i for i, r in enumerate(rows) if "价税合计" in r["compact"]), None)
        issuer_row = next((i for i, r in enumerate(rows) if "开票人" in r["compact"]), None)
        if total_row is None or issuer_row is None:
            return
        region = rows[total_row + 1:issuer_row]
        labels = [c for r in region for c in r["cells"] if compact(c.get("text")) in ("备", "注", "备注")]
        if not labels:
            return
        smallest = min(_left(c) for c in labels)
        labels = [c for c in labels if _left(c) - smallest <= 8]
        texts = {compact(c.get("text")) for c in labels}
        if "备注" not in texts and not ("备" in texts and "注" in texts):
            return
        edge = max(_right(c) for c in labels)
        lines = []
        for r in region:
            line = " ".join(_text(c.get("text")).strip() for c in r["cells"] if _left(c) > edge + 2)
            if line.strip():
                lines.append(line)
        if lines:
            self.put("remarks", "\n".join(lines), page, region[0])

    def item_columns(self, header):
        cells = header["cells"]
        columns = []
        i = 0
        while i < len(cells):
            found = _label_at(cells, i)
            if found:
                end, column = found
                columns.append(((_left(cells[i]) + _right(cells[end])) / 2, column))
                i = end + 1
            else:
                # A heading of no known column (a ticket's own) bounds its
                # column, so its values join no neighbour. Printed letter
                # spaced, its glyphs come one a cell: they join while each
                # follows the one before within two of its widths.
                end = i
                while (end + 1 < len(cells) and _label_at(cells, end + 1) is None
                       and _one_glyph(cells[end]) and _one_glyph(cells[end + 1])
                       and _left(cells[end + 1]) - _right(cells[end])
                       <= _SPACED_GAP * max(_right(cells[end]) - _left(cells[end]), 1.0)):
                    end += 1
                text = "".join(compact(c.get("text")) for c in cells[i:end + 1])
                if len(_HAN.findall(text)) >= 2:
                    columns.append(((_left(cells[i]) + _right(cells[end])) / 2, "?" + text))
                i = end + 1
        return columns

    def read_items(self, rows, page):
        header = next((r for r in rows if ("项目名称" in r["compact"] or "货物或应税劳务" in r["compact"])
                       and "金额" in r["compact"] and "税额" in r["compact"]), None)
        if header is None:
            self.notes.append("第%d页未识别商品表，需核对" % page)
            return
        columns = self.item_columns(header)
        if sum(1 for _, column in columns if not column.startswith("?")) < 4:
            return
        columns.sort(key=lambda c: c[0])
        bounds = [(columns[k][0] + columns[k + 1][0]) / 2 for k in range(len(columns) - 1)]

        def column_of(left, right):
            center = (left + right) / 2
            return columns[sum(1 for b in bounds if center > b)][1]

        block = None   # (business, [(centre, heading)]) of a special business's block
        for row in rows:
            if not row["y"] < header["y"] - 3:
                continue
            if row["compact"].startswith("合计") or "价税合计" in row["compact"]:
                break
            heading = block is None and _special_block(row)
            if heading:
                block = heading
                self.special = {"business": block[0], "lines": []}
                continue
            if block is not None:
                self.special["lines"].append(_block_values(row, block[1]))
                continue
            fragments = []
            for cell in row["cells"]:
                text = _text(cell.get("text"))
                left, right = _left(cell), _right(cell)
                column = column_of(left, right)
                if fragments:
                    last = fragments[-1]
                    gap = left - last["right"]
                    underscores = bool(text) and set(text) == {"_"}
                    if 0 <= gap < 2 and (column == last["column"] or (last["column"] == "name" and underscores)):
                        last["text"] += text
                        last["right"] = right
                        last["column"] = column_of(last["left"], last["right"])
                        continue
                fragments.append({"text": text, "left": left, "right": right, "column": column})
            values = {key: "" for key, _ in ITEM}
            values.update((column, "") for _, column in columns if column in TOLL_ITEM)
            unread = {}
            for fragment in fragments:
                if fragment["column"].startswith("?"):
                    unread[fragment["column"][1:]] = True
                else:
                    values[fragment["column"]] += fragment["text"]
            values = {key: compact(value) for key, value in values.items()}
            numeric = [values[k] for k in ("amount", "tax", "quantity", "price")]
            for heading in unread:
                note = "第%d页商品表“%s”列未能识别，需核对" % (page, heading)
                if note not in self.notes:
                    self.notes.append(note)
            if values["name"] and any(numeric):
                item = dict(values)
                item["id"] = "p%d-item%d" % (page, len(self.items) + 1)
                item["source"] = {"page": page, "y": row["y"]}
                self.items.append(item)
            elif values["name"] and not any(numeric) and not values["rate"] and self.items:
                self.items[-1]["name"] += values["name"]


def parse_document(document):
    parser = _Parser()
    raw = []
    seen = {}   # a page's rows → its number
    for page in (document or {}).get("pages") or []:
        number = int(page.get("number") or 1)
        width = float(page.get("width") or 595)
        rows = rows_of(page)
        raw.append(_text(page.get("text")))
        # A page printed twice is one page: its lines are not counted again.
        content = "\n".join(r["compact"] for r in rows)
        if content and content in seen:
            parser.notes.append("第%d页与第%d页内容相同，未重复识别" % (number, seen[content]))
            continue
        seen.setdefault(content, number)
        if parser.kind != "traditional":
            # A digital red-letter invoice may name a paper invoice's code.
            if any(_own_matches("发票代码|校验码", r["compact"]) for r in rows):
                parser.kind = "traditional"
        for row in rows:
            parser.row_rules(row, number, width)
        if parser.kind == "digital":
            parser.remarks(rows, number)
        parser.read_items(rows, number)
        parser.ticket_fares(rows, number)
    parser.take_fare()
    record = {
        "kind": parser.kind,
        "fields": parser.fields,
        "items": parser.items,
        "evidence": parser.evidence,
        "rawText": "\n".join(raw),
        "notes": parser.notes,
        "requiresSplit": False,
        "reviewed": False,
    }
    if parser.other_charges:
        record["otherCharges"] = parser.other_charges
    if parser.special:
        record["specialBusiness"] = parser.special
    if len(parser.numbers) > 1:
        parser.notes.append("同一文件包含多个票号，请拆分后重新导入")
        for key in ("total", "amount", "tax"):
            parser.fields[key] = ""
        record["requiresSplit"] = True
    return record


def _field(record, key):
    return _text(((record or {}).get("fields") or {}).get(key))


def validate_records(records):
    identities = set()
    for record in records:
        identity = _field(record, "buyerId") or _field(record, "buyer")
        if identity:
            identities.add(identity)
    inconsistent = len(identities) > 1
    pairs = {}
    for index, record in enumerate(records):
        warnings = list(record.get("notes") or [])
        for key in ("number", "date", "buyer", "seller", "amount", "tax", "total"):
            if not _field(record, key):
                warnings.append("待核对：" + HEAD_LABELS[key])
        amount, tax, total = (decimal(_field(record, k)) if _field(record, k) else None
                              for k in ("amount", "tax", "total"))
        other = decimal(_text(record.get("otherCharges")) or "0") or 0
        if amount is not None and tax is not None and total is not None and amount + tax + other != total:
            warnings.append("金额加税额不等于价税合计")
        for key in ("amount", "tax", "total"):
            if _field(record, key) and decimal(_field(record, key)) is None:
                warnings.append("金额格式异常：" + key)
        number = _field(record, "number")
        if number:
            pair = (_field(record, "code"), number)
            if pair in pairs:
                warnings.append("与第%d条票号重复，默认计入" % (pairs[pair] + 1))
            else:
                pairs[pair] = index
        if inconsistent:
            warnings.append("本批次购方信息不一致，默认计入")
        if total is not None and total < 0:
            warnings.append("红字发票")
        items = record.get("items") or []
        labels = dict(ITEM)
        for line, item in enumerate(items, start=1):
            for key in _ITEM_NUMBERS:
                value = _text(item.get(key))
                if value and decimal(value) is None and not (key == "tax" and _NO_TAX.fullmatch(value)):
                    warnings.append("商品行格式异常：第%d行%s" % (line, labels[key]))
        if items and amount is not None:
            item_amounts = [decimal(_text(item.get("amount"))) for item in items]
            if all(v is not None for v in item_amounts) and sum(item_amounts) != amount:
                warnings.append("商品金额合计与票头金额不一致")
        seen = []
        for warning in warnings:
            if warning not in seen:
                seen.append(warning)
        record["warnings"] = seen
    return records


def deep_copy(value):
    return copy.deepcopy(value)
