"""The source appendix of the integrated report: one workbook as it is, every
sheet, row and column, as an HTML fragment and (for Word) as native table
blocks. Large invoice lists are streamed into a detail workbook of the eleven
invoice columns and shown as a short preview.

Protocol: one JSON request line on standard input, one JSON answer line on
standard output (progress lines before it for large invoices); exit code 0
for "ok", else 1."""

import decimal
import hashlib
import html
import importlib.util
import json
import math
import os
import posixpath
import re
import subprocess
import sys
import tempfile
import unicodedata
import zipfile
import xml.etree.ElementTree as ElementTree

# openpyxl takes numpy whenever it can be imported, and numpy's start-up (a
# BLAS thread for every core) costs more than the reader itself; nothing here
# computes with it.
sys.modules.setdefault("numpy", None)

REQUEST_LIMIT = 1024 * 1024
WORKER_TIMEOUT = 90
WORKER_OUTPUT_LIMIT = 100 * 1024 * 1024
FRAGMENT_LIMIT = 80 * 1024 * 1024
MAX_ROWS = 200000
MAX_COLUMNS = 512
MAX_CELLS = 2000000
OTHER_SHEET_CELLS = 30000
DETAIL_ROW_LIMIT = 1048575
CELL_LIMIT = 32767
PROGRESS_EVERY = 5000
GENERIC = "附件无法完整读取，请检查文件或组件"
DETAIL_FAILED = "发票明细生成失败，请检查资料和可用磁盘空间。"
DAMAGED_SOURCE = "发票文件已损坏，无法完整读取，本文件未展示；请用Excel/WPS打开核对并另存后重新上传。"
FORMULA_WITHOUT_VALUE = "公式无缓存值（未重算）"
HIDDEN_COMPANY = "****公司"
HIDDEN_IDENTIFIER = "********"

INVOICE_COLUMNS = ("序号", "发票代码", "发票号码", "数电发票号码", "购方识别号", "购买方名称", "开票日期",
                   "金额", "税额", "价税合计", "发票风险等级")
# A purchase list's counterparty is its seller: the buyer is the company itself.
SELLER_INVOICE_COLUMNS = INVOICE_COLUMNS[:4] + ("销方识别号", "销售方名称") + INVOICE_COLUMNS[6:]
# Both parties' columns, to find whose identifier stands beside a hidden name.
PARTY_LOOKUP = INVOICE_COLUMNS + ("销方识别号", "销售方名称")
SYNONYMS = {"购方名称": "购买方名称", "购买方纳税人识别号": "购方识别号", "全面数字化电子发票号码": "数电发票号码",
            "数电票号码": "数电发票号码",
            "销方名称": "销售方名称", "销售方纳税人识别号": "销方识别号",
            "发票日期": "开票日期", "不含税金额": "金额", "含税金额": "价税合计", "风险等级": "发票风险等级",
            # The tax-control software's and the selection platform's headings.
            "购方企业名称": "购买方名称", "购方税号": "购方识别号", "销方企业名称": "销售方名称", "销方税号": "销方识别号",
            "合计金额": "金额", "合计税额": "税额",
            # Amounts headed with their unit 元.
            "金额元": "金额", "不含税金额元": "金额", "税额元": "税额", "价税合计元": "价税合计", "含税金额元": "价税合计",
            # The motor-vehicle sales invoice's list.
            "销货单位名称": "销售方名称", "不含税价": "金额", "增值税税额": "税额"}
NUMBER_COLUMNS = ("金额", "税额", "价税合计")
KEY_COLUMNS = ("发票代码", "发票号码", "数电发票号码")
BUSINESS_LABELS = {"科目编码", "科目代码", "科目名称", "科目", "期初余额", "期末余额", "本期发生额", "本年累计发生额",
                   "借方", "贷方", "借方金额", "贷方金额", "项目", "行次", "年初余额", "年末余额", "本期金额",
                   "上期金额", "本年累计金额", "本月金额", "期末数", "年初数", "本年累计数", "本月数"}
DIRECTION_LABELS = {"借方", "贷方", "借方金额", "贷方金额"}
BUILTIN_FORMATS = {0: "General", 1: "0", 2: "0.00", 3: "#,##0", 4: "#,##0.00", 9: "0%", 10: "0.00%",
                   11: "0.00E+00", 12: "# ?/?", 13: "# ??/??", 14: "mm-dd-yy", 15: "d-mmm-yy", 16: "d-mmm",
                   17: "mmm-yy", 18: "h:mm AM/PM", 19: "h:mm:ss AM/PM", 20: "h:mm", 21: "h:mm:ss",
                   22: "m/d/yy h:mm", 37: "#,##0_);(#,##0)", 38: "#,##0_);[Red](#,##0)", 39: "#,##0.00_);(#,##0.00)",
                   40: "#,##0.00_);[Red](#,##0.00)", 45: "mm:ss", 46: "[h]:mm:ss", 47: "mmss.0", 48: "##0.0E+0",
                   49: "@"}
UNKNOWN_BUILTIN = "内置格式 "
SPACE = re.compile(r"\s+")
HEADER_NOISE = re.compile(r"[\s:：()（）_\-]")
COMPANY_NOISE = re.compile(r"[\s()（）]")
REFERENCE = re.compile(r"^([A-Za-z]+)([0-9]+)$")
DECIMAL = re.compile(r"^[+-]?(\d+(\.\d*)?|\.\d+)$")
IDENTIFIER = re.compile(r"^[0-9A-Z]{15,20}$")
ID_LABELS = r"(?:纳税人识别号|统一社会信用代码|社会信用代码|信用代码|税务登记号|识别号|税号)"
ID_LABEL = re.compile("^" + ID_LABELS + "$")
LABELLED_IDENTIFIER = re.compile(ID_LABELS + r"\s*[:：]?\s*([0-9A-Za-z]{15,20})(?![0-9A-Za-z])")
PARTIES = (("购方识别号", "购买方名称"), ("销方识别号", "销售方名称"))


class ValueFailure(Exception):
    """The file itself cannot be shown: failureKind "source"."""


class ComponentFailure(Exception):
    """The reading components failed: failureKind "component"."""


def dump_line(value):
    return (json.dumps(value, ensure_ascii=False, separators=(",", ":")) + "\n").encode("utf-8")


def column_letters(column):
    letters = ""
    while column > 0:
        column, rest = divmod(column - 1, 26)
        letters = chr(65 + rest) + letters
    return letters


def column_number(letters):
    number = 0
    for letter in letters.upper():
        number = number * 26 + ord(letter) - 64
    return number


def parse_reference(reference):
    match = REFERENCE.match(reference or "")
    if not match:
        raise ValueFailure("单元格坐标无效")
    return int(match.group(2)), column_number(match.group(1))


class Display:
    """The display rule: the company's name hidden, when asked, and with it
    the identifiers that name the company as surely (its 统一社会信用代码 or
    纳税人识别号): those the caller knows and those the file shows beside the
    hidden name or under an identifier label."""

    def __init__(self, company, hide, identifiers=()):
        self.company = company if hide and company else ""
        self.key = COMPANY_NOISE.sub("", self.company).casefold()
        self.identifiers = set()
        self.pattern = None
        for text in identifiers:
            self.learn(text if isinstance(text, str) else "")

    def __call__(self, text):
        if not self.company or not text:
            return text
        if COMPANY_NOISE.sub("", text).casefold() == self.key:
            return HIDDEN_COMPANY
        return self.hide_identifiers(text.replace(self.company, HIDDEN_COMPANY))

    def learn(self, text):
        """Takes text as one of the company's identifiers when it reads as one."""
        identifier = SPACE.sub("", text or "").upper()
        if not self.company or not IDENTIFIER.match(identifier) or sum(ch.isdigit() for ch in identifier) < 6 \
                or identifier in self.identifiers:
            return False
        self.identifiers.add(identifier)
        ordered = sorted(self.identifiers, key=len, reverse=True)
        self.pattern = re.compile("|".join(re.escape(item) for item in ordered), re.IGNORECASE)
        return True

    def hide_identifiers(self, text):
        if self.pattern is None or not text:
            return text
        return self.pattern.sub(HIDDEN_IDENTIFIER, text)

    def learn_labelled(self, values):
        """A row of the company's own sheet (a statement, a declaration):
        "纳税人识别号：…" in one cell, or the label alone followed by the
        identifier in the next non-empty cell."""
        learned = False
        for index, text in enumerate(values):
            for match in LABELLED_IDENTIFIER.finditer(text or ""):
                learned = self.learn(match.group(1)) or learned
            if ID_LABEL.match(HEADER_NOISE.sub("", text or "")):
                following = next((value for value in values[index + 1:] if value and value.strip()), "")
                learned = self.learn(following) or learned
        return learned

    def learn_parties(self, row, parties):
        """parties: [(identifier column, name column)] of an invoice list
        (columns from 1): the identifier beside the hidden name is the
        company's own."""
        learned = False
        for identifier, name in parties:
            if identifier and name and identifier <= len(row) and name <= len(row) \
                    and HIDDEN_COMPANY in (row[name - 1] or ""):
                learned = self.learn(row[identifier - 1]) or learned
        return learned


def escape(text):
    return html.escape(text, quote=True)


class Fragment:
    def __init__(self):
        self.parts = []
        self.size = 0

    def add(self, text):
        self.size += len(text.encode("utf-8"))
        if self.size > FRAGMENT_LIMIT:
            raise ValueFailure("附件超过80MB支持范围，请缩小明细范围；本文件未截断展示")
        self.parts.append(text)

    def text(self):
        return "".join(self.parts)


# ---------------------------------------------------------------- workbook metadata

def local(tag):
    return tag.rsplit("}", 1)[-1]


def sheet_part(target):
    if target.startswith("/"):
        part = posixpath.normpath(target[1:])
    else:
        part = posixpath.normpath(posixpath.join("xl", target))
    if not part.startswith("xl/"):
        raise ValueFailure("工作表路径无效")
    return part


def index_of(text, default):
    """A package's index attribute (a style, a format id), default when it
    is no index: one odd cell shows as General instead of failing the file."""
    return int(text) if isinstance(text, str) and text.isascii() and text.isdigit() else default


def read_metadata(path):
    """{sheet name: {"cells": {(row, column): facts}, "merges": [range]}}."""
    with zipfile.ZipFile(path) as archive:
        names = set(archive.namelist())
        workbook = ElementTree.fromstring(archive.read("xl/workbook.xml"))
        relations = ElementTree.fromstring(archive.read("xl/_rels/workbook.xml.rels"))
        targets = {item.get("Id"): item.get("Target", "") for item in relations if local(item.tag) == "Relationship"}
        custom = {}
        style_formats = []
        if "xl/styles.xml" in names:
            styles = ElementTree.fromstring(archive.read("xl/styles.xml"))
            for element in styles:
                if local(element.tag) == "numFmts":
                    for item in element:
                        custom[index_of(item.get("numFmtId"), -1)] = item.get("formatCode", "")
                elif local(element.tag) == "cellXfs":
                    style_formats = [index_of(item.get("numFmtId"), 0) for item in element]
        metadata = {}
        for element in workbook.iter():
            if local(element.tag) != "sheet":
                continue
            relation = next((value for key, value in element.attrib.items() if local(key) == "id"), None)
            part = sheet_part(targets.get(relation, ""))
            if part not in names:
                continue
            cells = {}
            merges = []
            row_number = 0
            with archive.open(part) as stream:
                # A row's cells are read at its end: its number serves cells
                # without their optional references, which follow the one before.
                for _, node in ElementTree.iterparse(stream):
                    name = local(node.tag)
                    if name == "mergeCell":
                        merges.append(node.get("ref", ""))
                        continue
                    if name != "row":
                        continue
                    row_number = index_of(node.get("r"), row_number + 1)
                    column = 0
                    for cell in node:
                        if local(cell.tag) != "c":
                            continue
                        if cell.get("r") is None:
                            row, column = row_number, column + 1
                        else:
                            row, column = parse_reference(cell.get("r"))
                        formula = None
                        value = None
                        for child in cell:
                            kind = local(child.tag)
                            if kind == "f":
                                formula = child.text or "共享/数组公式"
                            elif kind == "v":
                                value = child.text
                        style = index_of(cell.get("s"), 0)
                        format_id = style_formats[style] if style < len(style_formats) else 0
                        code = custom.get(format_id) or BUILTIN_FORMATS.get(format_id) \
                            or UNKNOWN_BUILTIN + str(format_id)
                        cells[(row, column)] = {"formula": formula,
                                                "cached": formula is None or bool(value) or cell.get("t") == "str",
                                                "raw": value, "format": code}
                    node.clear()
            metadata[element.get("name", "")] = {"cells": cells, "merges": merges}
        return metadata


# ---------------------------------------------------------------- values

# Enough digits for any double written out in full: quantizing a 15-digit
# number to 14 decimals needs 29, more than decimal's default 28.
EXACT = decimal.Context(prec=1200, Emin=-999999, Emax=999999)
NUMBER_LITERAL = re.compile(r"^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$")
GENERAL_WORD = re.compile(r"General|G/通用格式", re.IGNORECASE)
DATE_LETTERS = re.compile(r"[yYmMdDhHsS]|AM/PM|A/P|上午/下午", re.IGNORECASE)


def stored_number(value, raw=None):
    """The stored number as a Decimal: the package's own digits when it has
    them (no second float conversion), else the shortest text of the double;
    None when neither reads as a number a double holds (a raw 1E+400 is no
    number a spreadsheet keeps: the cell shows its text)."""
    if isinstance(raw, str) and NUMBER_LITERAL.match(raw.strip()):
        double = float(raw)
        if math.isinf(double):
            return None
        return decimal.Decimal(raw.strip()) if double else decimal.Decimal(0)
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        return None
    if isinstance(value, int):
        try:
            float(value)
        except OverflowError:
            return None
        return decimal.Decimal(value)
    if not math.isfinite(value):
        return None
    return decimal.Decimal(repr(value))


def significant(value, digits=15):
    """value rounded to the 15 significant digits a spreadsheet keeps."""
    if not value:
        return decimal.Decimal(0)
    step = decimal.Decimal(1).scaleb(value.adjusted() - digits + 1)
    return value.quantize(step, rounding=decimal.ROUND_HALF_EVEN, context=EXACT)


def plain_digits(value):
    """A non-negative Decimal as plain digits, never with an exponent."""
    text = format(value, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text or "0"


def general_text(value):
    """A number as a spreadsheet's General format shows it: at most 15
    significant digits (75845.51000000001 shows 75845.51), plain digits from
    1E-09 up to below 1E+15, scientific beyond (1.10101199003078E+17)."""
    value = significant(value)
    if not value:
        return "0"
    sign = "-" if value < 0 else ""
    value = abs(value)
    if decimal.Decimal("1e-9") <= value < decimal.Decimal("1e15"):
        return sign + plain_digits(value)
    exponent = value.adjusted()
    mantissa = plain_digits(value.scaleb(-exponent, context=EXACT))
    return "%s%sE%s%02d" % (sign, mantissa, "-" if exponent < 0 else "+", abs(exponent))


def format_sections(code):
    """The ;-separated sections of a number format, quotes and brackets kept."""
    sections = [""]
    quoted = bracket = escaped = False
    for character in code:
        if escaped:
            escaped = False
        elif quoted:
            quoted = character != '"'
        elif bracket:
            bracket = character != "]"
        elif character == "\\":
            escaped = True
        elif character == '"':
            quoted = True
        elif character == "[":
            bracket = True
        elif character == ";":
            sections.append("")
            continue
        sections[-1] += character
    return sections


def section_tokens(section):
    """[(kind, text)] with kind "digit" (0 # ?), "point", "comma", "percent",
    "exponent" (E+ or E-), "general" (General, which Chinese spreadsheets
    write G/通用格式) or "literal"; None for a section that pictures no
    plain number (dates, times, fractions, text, conditions)."""
    tokens = []
    index = 0
    while index < len(section):
        character = section[index]
        general = GENERAL_WORD.match(section, index)
        if general:
            tokens.append(("general", ""))
            index = general.end()
            continue
        if character == '"':
            end = section.find('"', index + 1)
            end = len(section) if end < 0 else end
            tokens.append(("literal", section[index + 1:end]))
            index = end + 1
            continue
        if character == "\\":
            tokens.append(("literal", section[index + 1:index + 2]))
            index += 2
            continue
        if character in "_*":
            index += 2   # padding and fill: no character of their own
            continue
        if character == "[":
            end = section.find("]", index)
            end = len(section) if end < 0 else end
            inner = section[index + 1:end]
            if inner.startswith("$"):
                tokens.append(("literal", inner[1:].split("-", 1)[0]))
            elif inner[:1] in "<>=" or re.match(r"^(h+|m+|s+)$", inner, re.IGNORECASE):
                return None
            index = end + 1   # a colour or a locale
            continue
        if character in "eE" and section[index + 1:index + 2] in ("+", "-"):
            tokens.append(("exponent", section[index + 1]))
            index += 2
            continue
        if character in "/@" or DATE_LETTERS.match(section, index):
            return None
        kinds = {"0": "digit", "#": "digit", "?": "digit", ".": "point", ",": "comma", "%": "percent"}
        tokens.append((kinds.get(character, "literal"), character))
        index += 1
    return tokens


def integer_text(tokens, digits, grouped):
    """The integer part: digits right to left over the placeholders, the
    leftmost placeholder taking all that remain, literals where they stand."""
    slots = sum(1 for kind, _ in tokens if kind == "digit")
    pieces = []   # right to left
    count = 0
    seen = 0
    for kind, text in reversed(tokens):
        if kind != "digit":
            pieces.append(text)
            continue
        seen += 1
        if seen == slots:
            take, digits = digits, ""
        else:
            take, digits = digits[-1:], digits[:-1]
        if not take:
            take = {"0": "0", "?": " "}.get(text, "")
        for character in reversed(take):
            if character.isdigit():
                if grouped and count and count % 3 == 0:
                    pieces.append(",")
                count += 1
            pieces.append(character)
    if slots == 0 and digits:
        pieces.append(digits)
    return "".join(reversed(pieces))


def decimal_text(tokens, digits):
    """The decimals: trailing zeros dropped under #, blanked under ?."""
    slots = [index for index, (kind, _) in enumerate(tokens) if kind == "digit"]
    shown = list(digits)
    for position in range(len(slots) - 1, -1, -1):
        if shown[position] != "0" or tokens[slots[position]][1] == "0":
            break
        shown[position] = " " if tokens[slots[position]][1] == "?" else ""
    pieces = []
    position = 0
    for kind, text in tokens:
        if kind == "digit":
            pieces.append(shown[position])
            position += 1
        else:
            pieces.append(text)
    return "".join(pieces)


def rounded_to(magnitude, decimals):
    """magnitude rounded half up to decimals places, with all the digits it
    takes (a 1E+300 under 0.00 is 303 of them)."""
    context = decimal.Context(prec=max(EXACT.prec, magnitude.adjusted() + decimals + 3), Emin=EXACT.Emin,
                              Emax=EXACT.Emax)
    return magnitude.quantize(decimal.Decimal(1).scaleb(-decimals), rounding=decimal.ROUND_HALF_UP, context=context)


def scaling_commas(tokens):
    """Commas after a section's last digit placeholder: each divides by a
    thousand (#,##0.0,, shows millions)."""
    digits = [index for index, (kind, _) in enumerate(tokens) if kind == "digit"]
    return sum(1 for index, (kind, _) in enumerate(tokens) if kind == "comma" and digits and index > digits[-1])


def fixed_picture(tokens, magnitude):
    """(text, zero) of a non-negative number under one plain section."""
    percent = sum(1 for kind, _ in tokens if kind == "percent")
    magnitude = magnitude.scaleb(2 * percent, context=EXACT)
    point = next((index for index, (kind, _) in enumerate(tokens) if kind == "point"), None)
    whole = tokens if point is None else tokens[:point]
    part = [] if point is None else tokens[point + 1:]
    digit_positions = [index for index, (kind, _) in enumerate(whole) if kind == "digit"]
    grouped = any(kind == "comma" and digit_positions and digit_positions[0] < index < digit_positions[-1]
                  for index, (kind, _) in enumerate(whole))
    magnitude = magnitude.scaleb(-3 * (scaling_commas(whole) + scaling_commas(part)), context=EXACT)
    whole = [token for token in whole if token[0] != "comma"]
    part = [token for token in part if token[0] != "comma"]
    decimals = sum(1 for kind, _ in part if kind == "digit")
    rounded = rounded_to(magnitude, decimals)
    integer, _, fraction = format(rounded, "f").partition(".")
    text = integer_text(whole, "" if integer == "0" else integer, grouped)
    if point is not None:
        text += "." + decimal_text(part, fraction.ljust(decimals, "0"))
    return text, not rounded


def scientific_picture(tokens, magnitude):
    """(text, zero) of a non-negative number under an E+00 section. The
    exponent is a multiple of the integer placeholders (##0.0E+0 shows
    12345 as 12.3E+3, engineering notation)."""
    at = next(index for index, (kind, _) in enumerate(tokens) if kind == "exponent")
    mantissa_tokens = [token for token in tokens[:at] if token[0] not in ("percent", "comma")]
    point = next((index for index, (kind, _) in enumerate(mantissa_tokens) if kind == "point"), len(mantissa_tokens))
    whole = max(1, sum(1 for kind, _ in mantissa_tokens[:point] if kind == "digit"))
    decimals = sum(1 for kind, _ in mantissa_tokens[point + 1:] if kind == "digit")
    exponent = magnitude.adjusted() // whole * whole if magnitude else 0
    mantissa = rounded_to(magnitude.scaleb(-exponent, context=EXACT), decimals)
    if mantissa >= decimal.Decimal(10) ** whole:
        exponent += whole
        mantissa = rounded_to(magnitude.scaleb(-exponent, context=EXACT), decimals)
    text, _ = fixed_picture(mantissa_tokens, mantissa)
    rest = tokens[at + 1:]
    width = 0
    while width < len(rest) and rest[width][0] == "digit":
        width += 1
    sign = "-" if exponent < 0 else ("+" if tokens[at][1] == "+" else "")
    text += "E" + sign + str(abs(exponent)).zfill(max(1, width))
    text += "".join(item for _, item in rest[width:])
    return text, not magnitude


def shown_number(value, code):
    """A stored number (Decimal) as its cell's number format shows it in a
    spreadsheet: 0.00 shows 1010 as 1010.00 and a residue of 1E-13 as 0.00,
    0 shows an 18-digit number in full digits, a negative that rounds to
    zero shows no minus sign. The value picks the section, not its rounding
    (0.001 under 0.00;-0.00;"-" shows 0.00), and an empty section shows
    nothing (;;; hides every number). General, and pictures this reader
    does not draw (dates, fractions, text), show as General."""
    value = significant(value)
    if (code or "").startswith(UNKNOWN_BUILTIN):
        return general_text(value)   # a built-in format of the program's locale (its currency), not known here
    sections = format_sections(code or "")
    index = 1 if value < 0 and len(sections) >= 2 else 2 if not value and len(sections) >= 3 else 0
    section = sections[index].strip()
    if not section and len(sections) >= 2:
        return ""
    tokens = section_tokens(section) if section.lower() not in ("", "general") else None
    if tokens is None or not any(kind == "digit" for kind, _ in tokens):
        if tokens is None or not section:
            return general_text(value)
        # Literals alone ("-" for zero), or around the General number (G/通用格式"元").
        general = any(kind == "general" for kind, _ in tokens)
        text = "".join(general_text(abs(value)) if kind == "general" else text for kind, text in tokens).strip()
        return "-" + text if general and value < 0 and index == 0 else text
    picture = scientific_picture if any(kind == "exponent" for kind, _ in tokens) else fixed_picture
    try:
        text, zero = picture(tokens, abs(value))
    except decimal.DecimalException:
        return general_text(value)   # a picture past any number's digits (a thousand % signs)
    if value < 0 and index == 0 and not zero:
        text = "-" + text
    return text.strip()


def pure_time(code):
    lower = (code or "").lower()
    return ("h" in lower or "s" in lower) and "y" not in lower and "d" not in lower and not lower.startswith("[")


def without_millis(text):
    return text[:-4] if text.endswith(".000") else text


def cell_value(cell, facts, date):
    formula = facts.get("formula") if facts else None
    if formula is not None and not facts.get("cached"):
        return FORMULA_WITHOUT_VALUE
    if cell is None:
        return ""
    kind = cell.get("type")
    if date is not None:
        if pure_time(facts.get("format") if facts else ""):
            time = date.get("time")
            if not time:
                display = date.get("display", "")
                time = display.split(" ", 1)[1] if " " in display else display
            return without_millis(time)
        return without_millis(date.get("display", ""))
    if isinstance(cell.get("text"), str):
        return cell["text"]
    if kind == "number" or isinstance(cell.get("number"), (int, float)):
        raw = facts.get("raw") if facts else None
        value = stored_number(cell.get("number"), raw)
        if value is None:
            return raw if isinstance(raw, str) else ""   # no number a double holds: the cell's own text
        return shown_number(value, facts.get("format") if facts else None)
    if isinstance(cell.get("boolean"), bool):
        return "TRUE" if cell["boolean"] else "FALSE"
    value = cell.get(kind) if isinstance(kind, str) else None
    if value is None:
        value = cell.get("value")
    return "" if value is None or isinstance(value, (dict, list)) else str(value)


# ---------------------------------------------------------------- headers

def business_label(text):
    return SPACE.sub("", text) in BUSINESS_LABELS


def business_header(grid, columns, merges):
    """The header rows (each a list of labels, the row-number column first)."""
    header_rows = [row for row in range(1, min(12, len(grid)) + 1)
                   if sum(1 for text in grid[row - 1] if business_label(text)) >= 2]
    letters = [column_letters(column) for column in range(1, columns + 1)]
    if not header_rows:
        return [["序号"] + letters]
    read = {row: list(grid[row - 1]) + [""] * (columns - len(grid[row - 1])) for row in header_rows}
    spread = {row: list(values) for row, values in read.items()}
    for reference in merges:
        if ":" not in reference:
            continue
        first, last = reference.split(":", 1)
        if not REFERENCE.match(first) or not REFERENCE.match(last):
            continue   # a range that does not read merges nothing
        top, left = parse_reference(first)
        bottom, right = parse_reference(last)
        if top not in read or right > columns or left < 1:
            continue
        text = read[top][left - 1]
        if not text:
            continue
        covered = [(row, column) for row in range(top, min(bottom, 12) + 1) for column in range(left, right + 1)
                   if (row, column) != (top, left)]
        if any(row - 1 < len(grid) and column - 1 < len(grid[row - 1]) and grid[row - 1][column - 1]
               for row, column in covered):
            continue
        for row in header_rows:
            if top <= row <= bottom:
                for column in range(left, right + 1):
                    spread[row][column - 1] = text
    for index, row in enumerate(header_rows[1:], 1):
        for column in range(columns):
            if spread[row][column] in DIRECTION_LABELS and any(not spread[earlier][column]
                                                               for earlier in header_rows[:index]):
                return [["序号"] + letters] + [[""] + read[row] for row in header_rows]
    merged = ["序号"]
    for column in range(columns):
        texts = []
        for row in header_rows:
            text = spread[row][column]
            if text and text not in texts:
                texts.append(text)
        merged.append("\n".join([letters[column]] + texts))
    return [merged]


def header_key(text):
    key = HEADER_NOISE.sub("", text)
    return SYNONYMS.get(key, key)


def invoice_columns(request, sheet_name=""):
    """A list serving no one side (a workbook of both lists) shows the
    counterparty its sheet's name gives: 进项/取得 its seller."""
    side = request.get("invoiceSide")
    if side not in ("purchase", "sales"):
        purchase = "进项" in sheet_name or "取得" in sheet_name
        sales = "销项" in sheet_name or "开具" in sheet_name
        side = "purchase" if purchase and not sales else ""
    return SELLER_INVOICE_COLUMNS if side == "purchase" else INVOICE_COLUMNS


def invoice_header(rows, columns):
    """(first header row, last header row, {invoice column: sheet column}) of
    the best header among the first 30 rows, else None."""
    best = None
    for number, values in enumerate(rows[:30], 1):
        found = {}
        for column, text in enumerate(values, 1):
            key = header_key(text or "")
            if key in columns and key not in found:
                found[key] = column
        if len(found) >= 2 and any(key in found for key in KEY_COLUMNS):
            if best is None or len(found) > len(best[1]):
                best = (number, found)
    if best is None:
        return None
    number, found = best
    below = second_header_row(values_of(rows, number), values_of(rows, number + 1), found, columns)
    found.update(below)
    return number, number + 1 if below else number, found


def below_invoice_header(number, header):
    """Whether a sheet row (numbered from 1) is one of an invoice list's
    lines: below its header, not a title or export-time row above it."""
    return number > header[1]


def values_of(rows, number):
    return rows[number - 1] if number - 1 < len(rows) else []


def second_header_row(above, below, found, columns):
    """The columns a second header row names below the header: a party block
    such as 购买方 merged over its 名称 and 纳税人识别号 (read together:
    购买方名称); nothing when the row holds anything under a column the header
    already names, which makes it a data row."""
    named = set(found.values())
    heading = ""
    added = {}
    for column in range(1, max(len(above), len(below)) + 1):
        top = (above[column - 1] if column - 1 < len(above) else "").strip()
        if top:
            heading = top   # a merged heading leaves the cells on its right empty
        text = (below[column - 1] if column - 1 < len(below) else "").strip()
        if not text:
            continue
        if column in named:
            return {}
        key = header_key(text)
        if key not in columns and heading:
            key = header_key(heading + text)
        if key in columns and key not in found and key not in added:
            added[key] = column
    return added


# ---------------------------------------------------------------- invoice lines

TOTAL_MARKS = ("合计", "小计", "总计", "累计")
LINE_PARTIES = ("购方识别号", "购买方名称", "销方识别号", "销售方名称", "开票日期")
CJK = re.compile("[\u3400-\u9fff\uf900-\ufaff]")


# The currency an amount is written with: ¥1,010.00, RMB 18,000.00,
# CNY 6,000.00, 人民币1,010.00, 1,010.00元.
CURRENCY_BEFORE = re.compile(r"^(?:¥|RMB|CNY|人民币)\s*[:：]?\s*", re.IGNORECASE)
CURRENCY_AFTER = re.compile(r"\s*(?:元|RMB|CNY|人民币元?)$", re.IGNORECASE)
GROUPED_DIGITS = re.compile(r"^[+-]?[0-9]{1,3}(?:,[0-9]{3})+(?:\.[0-9]*)?$")
NEGATIVE_MARK = re.compile(r"^[△▲]\s*")
TRAILING_MINUS = re.compile(r"(?<=[0-9.)])\s*-$")


def shown_amount(text):
    """An amount as a list shows it (1,010.00, ￥1,010.00, -¥1,010.00,
    (26.00), △26.00, 26.00-, 1,010.00元, RMB 18,000.00) as a Decimal, as the invoice import
    reads it; None when the text shows none."""
    def bare(value):
        value = CURRENCY_AFTER.sub("", value.strip())
        sign = value[0] if len(value) > 1 and value[0] in "+-" else ""
        rest = value[len(sign):].strip() if sign else value
        if CURRENCY_BEFORE.match(rest):
            value = sign + CURRENCY_BEFORE.sub("", rest)
        return value.strip()
    # Full-width digits, signs, brackets and ￥ read as their ASCII forms, the
    # minus sign (−1,010.00) as the hyphen-minus.
    value = unicodedata.normalize("NFKC", text).replace("\u2212", "-").strip()
    # Accountants mark a negative with △ before the figure or a minus after it.
    marks = 0
    if NEGATIVE_MARK.match(value):
        value, marks = NEGATIVE_MARK.sub("", value), 1
    if TRAILING_MINUS.search(value):
        value, marks = TRAILING_MINUS.sub("", value), marks + 1
    value = bare(value)
    negative = len(value) > 2 and value[0] == "(" and value[-1] == ")"
    if negative:
        value = bare(value[1:-1])
    if marks and (negative or value[:1] in "+-" or marks > 1):
        return None
    negative = negative or bool(marks)
    # Commas group the digits in threes; a decimal comma (1.000,00) shows no
    # amount the import reads.
    if "," in value and not GROUPED_DIGITS.match(value):
        return None
    value = value.replace(",", "")
    if not DECIMAL.match(value):
        return None
    # (-5) is -5, as the invoice import reads it.
    return -abs(decimal.Decimal(value)) if negative else decimal.Decimal(value)


def summed_total(amount, tax):
    """价税合计 of a list without that column, as the invoice import takes it:
    金额 + 税额 (no 税额 counting 0), written as the 金额 is written; None when
    the 金额 shows no amount."""
    first = shown_amount(amount)
    if first is None:
        return None
    second = shown_amount(tax) or 0
    total = first + second
    places = max((len(CURRENCY_AFTER.sub("", text.strip()).rpartition(".")[2].rstrip(")）- ")) if "." in text else 0)
                 for text in (amount, tax))
    return total, format(total, "%s.%df" % ("," if "," in amount else "", places))


def names_an_invoice(text):
    return any("0" <= character <= "9" for character in text) and not CJK.search(text)


class InvoiceLines:
    """An invoice table's lines as the invoice import reads them: where the
    list has no 价税合计 column, 金额 + 税额 is the line's total; a line that
    names no invoice, no party and no date right under an invoice's line is
    that invoice's goods line, and shows its numbers, parties and date.

    columns: the invoice columns shown; found: {column name: sheet column
    (from 1)} of the header, both parties looked up (PARTY_LOOKUP)."""

    def __init__(self, columns, found):
        self.columns = columns
        self.summed = "价税合计" in columns and "价税合计" not in found and "金额" in found and "税额" in found
        self.numbers = [found[name] for name in KEY_COLUMNS if name in found]
        self.parties = [found[name] for name in LINE_PARTIES if name in found]
        self.joined = [index for index, name in enumerate(columns) if name in KEY_COLUMNS + LINE_PARTIES]
        self.invoice = None   # the texts and sources of the last line when it names an invoice

    def read(self, values, texts, sources):
        """values: the sheet row's cells; texts: the shown invoice columns'
        texts, sources their cells (lists in columns' order, changed in
        place)."""
        cell = lambda column: str(values[column - 1]).strip() if column - 1 < len(values) else ""
        if self.summed:
            total = summed_total(texts[self.columns.index("金额")], texts[self.columns.index("税额")])
            index = self.columns.index("价税合计")
            texts[index] = total[1] if total else ""
            sources[index] = total[0] if total else ""
        if not any(texts):
            return
        named = any(names_an_invoice(cell(column)) for column in self.numbers)
        if self.invoice is not None and not named and not any(cell(column) for column in self.parties) \
                and not any(mark in SPACE.sub("", str(value)) for value in values for mark in TOTAL_MARKS):
            for index in self.joined:
                texts[index], sources[index] = self.invoice[0][index], self.invoice[1][index]
            named = True
        self.invoice = (list(texts), list(sources)) if named else None


# ---------------------------------------------------------------- rendering

class Sheet:
    """One sheet as a grid of display texts with the facts rendering needs."""

    def __init__(self, name, rows, columns, grid, formulas):
        self.name = name
        self.rows = rows
        self.columns = columns
        self.grid = grid              # list of rows, each a list of texts
        self.formulas = formulas      # set of (row, column)
        self.merges = []


def worker_sheet(sheet, facts, display):
    name = sheet.get("name", "")
    cells = {(cell.get("row"), cell.get("column")): cell for cell in sheet.get("cells") or []}
    presentation = sheet.get("presentation") or {}
    dates = {(item.get("row"), item.get("column")): item for item in presentation.get("dates") or []}
    formulas = {(item.get("row"), item.get("column")): item for item in presentation.get("formulas") or []}
    cell_facts = dict(facts.get("cells", {})) if facts else {}
    for key, item in formulas.items():
        known = cell_facts.setdefault(key, {"raw": None, "format": None})
        known["formula"] = known.get("formula") or item.get("formula") or "共享/数组公式"
        known["cached"] = bool(item.get("cached")) if "cached" in item else known.get("cached", True)
    rows = int(sheet.get("lastRow") or 0)
    columns = int(sheet.get("lastColumn") or 0)
    for row, column in list(formulas) + list(cell_facts):
        rows = max(rows, row)
        columns = max(columns, column)
    if rows > MAX_ROWS or columns > MAX_COLUMNS or rows * columns > MAX_CELLS:
        raise ValueFailure("工作表行列范围超过支持上限，本文件未截断展示")
    grid = []
    formula_cells = set()
    for row in range(1, rows + 1):
        values = []
        for column in range(1, columns + 1):
            known = cell_facts.get((row, column))
            if known and known.get("formula") is not None:
                formula_cells.add((row, column))
            values.append(display(cell_value(cells.get((row, column)), known, dates.get((row, column)))))
        grid.append(values)
    result = Sheet(display(name), rows, columns, grid, formula_cells)
    result.merges = facts.get("merges", []) if facts else []
    return result


def render_sheet(sheet, fragment, blocks, columns):
    """columns: the invoice columns in invoice mode, else None."""
    header = invoice_header(sheet.grid, columns) if columns else None
    lines = None
    if header is not None:
        found = header[2]
        shown = [found.get(name) for name in columns]
        header_rows = [list(columns)]
        parties = invoice_header(sheet.grid, PARTY_LOOKUP)
        lines = InvoiceLines(columns, parties[2] if parties else found)
    else:
        shown = list(range(1, sheet.columns + 1))
        header_rows = business_header(sheet.grid, sheet.columns, sheet.merges)
    fragment.add("<section class='source-sheet'><h2>" + escape(sheet.name) + "</h2>"
                 "<div class='source-table' tabindex='0' aria-label='工作表数据，可横向滚动'>"
                 "<table data-business-header='true'><thead>")
    for labels in header_rows:
        fragment.add("<tr>" + "".join("<th scope='col'>" + escape(label) + "</th>" for label in labels) + "</tr>")
    fragment.add("</thead><tbody>")
    native_rows = [[{"text": label, "header": True} for label in labels] for labels in header_rows]
    for row in range(1, sheet.rows + 1):
        if header is not None and not below_invoice_header(row, header):
            continue
        values = sheet.grid[row - 1]
        parts = ["<tr>"]
        native = []
        if header is None:
            parts.append("<th scope='row'>%d</th>" % row)
            native.append({"text": str(row), "header": True})
        texts = [values[column - 1] if column is not None and column - 1 < len(values) else "" for column in shown]
        if lines is not None:
            lines.read(values, texts, [None] * len(texts))
        for column, text in zip(shown, texts):
            if column is None:
                parts.append("<td>%s</td>" % escape(text))
                native.append({"text": text})
                continue
            parts.append("<td data-cell='%s%d'>%s</td>" % (column_letters(column), row, escape(text)))
            cell = {"text": text}
            if (row, column) in sheet.formulas:
                cell["mergeProtected"] = True
            native.append(cell)
        parts.append("</tr>")
        fragment.add("".join(parts))
        native_rows.append(native)
    fragment.add("</tbody></table></div></section>")
    if blocks is not None:
        blocks.append({"kind": "heading", "level": 3, "text": sheet.name, "anchor": ""})
        blocks.append({"kind": "table", "rows": native_rows, "sourceAppendix": True,
                       "repeatHeaderRows": len(header_rows)})


# ---------------------------------------------------------------- full route

def run_parser(request):
    parser = request.get("parser")
    if not isinstance(parser, str) or not parser:
        raise ComponentFailure("附件读取组件失败或结果超过支持范围")
    line = dump_line({"schemaVersion": 1, "requestId": request["requestId"], "path": request["path"],
                      "includePresentation": True})
    with tempfile.TemporaryFile() as output:
        flags = getattr(subprocess, "CREATE_NO_WINDOW", 0)
        try:
            completed = subprocess.run([parser], input=line, stdout=output, stderr=subprocess.DEVNULL,
                                       timeout=WORKER_TIMEOUT, creationflags=flags)
        except subprocess.TimeoutExpired:
            raise ComponentFailure(GENERIC)
        size = output.seek(0, os.SEEK_END)
        if completed.returncode != 0 or size > WORKER_OUTPUT_LIMIT:
            raise ComponentFailure("附件读取组件失败或结果超过支持范围")
        output.seek(0)
        data = output.read()
    try:
        answer = json.loads(data.decode("utf-8"))
    except ValueError:
        raise ComponentFailure("附件读取响应无效")
    if not isinstance(answer, dict) or answer.get("requestId") != request["requestId"] \
            or answer.get("status") not in ("ok", "error"):
        raise ComponentFailure("附件读取响应无效")
    if answer["status"] == "error":
        error = answer.get("error") or {}
        message = error.get("message") if isinstance(error, dict) else None
        raise ValueFailure(message if isinstance(message, str) and message else "附件读取响应无效")
    return answer.get("workbook") or {}


def full_route(request, display):
    workbook = run_parser(request)
    path = request["path"]
    metadata = read_metadata(path) if path.lower().endswith(".xlsx") else {}
    fragment = Fragment()
    blocks = [] if request.get("includeNative") else None
    raw_sheets = workbook.get("sheets") or []
    sheets = [worker_sheet(sheet, metadata.get(sheet.get("name", "")), display) for sheet in raw_sheets]
    hide_identifiers(sheets, display)
    for raw, sheet in zip(raw_sheets, sheets):
        render_sheet(sheet, fragment, blocks,
                     invoice_columns(request, raw.get("name", "")) if request.get("invoiceProjection") else None)
    answer = {"status": "ok", "html": fragment.text()}
    if blocks is not None:
        answer["nativeBlocks"] = blocks
    return answer


def hide_identifiers(sheets, display):
    """Learns the company's identifiers from the whole workbook, then hides
    them in every sheet: in an invoice list the identifier beside the hidden
    name, elsewhere an identifier under its label."""
    if not display.company:
        return
    for sheet in sheets:
        header = invoice_header(sheet.grid, PARTY_LOOKUP)
        if header is None:
            for values in sheet.grid:
                display.learn_labelled(values)
            continue
        found = header[2]
        parties = [(found.get(identifier), found.get(name)) for identifier, name in PARTIES]
        for number, values in enumerate(sheet.grid, 1):
            if below_invoice_header(number, header):
                display.learn_parties(values, parties)
    for sheet in sheets:
        sheet.name = display.hide_identifiers(sheet.name)
        sheet.grid = [[display.hide_identifiers(text) for text in values] for values in sheet.grid]


# ---------------------------------------------------------------- invoice preview route

def batch_module():
    """The report batch script beside the runtime root, never beside the input."""
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(sys.executable))))
    location = os.path.join(root, "report-center-batch.py")
    if not os.path.isfile(location):
        raise ComponentFailure(DETAIL_FAILED)
    spec = importlib.util.spec_from_file_location("report_center_batch", location)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def presented(text):
    """A streamed cell as the sheet shows it: a number under its format."""
    number = getattr(text, "number", None)
    value = stored_number(number) if number is not None else None
    return str(text) if value is None else shown_number(value, getattr(text, "number_format", None))


def source_rows(rows, import_failure):
    """rows() of the batch reader, a file it cannot read to the end being
    the damaged source it is, not a fault of the components."""
    def read():
        iterator = rows()
        while True:
            try:
                values = next(iterator)
            except StopIteration:
                return
            except (import_failure, OSError, MemoryError):
                raise
            except Exception:
                raise ValueFailure(DAMAGED_SOURCE)
            yield values
    return read


def detail_value(name, text, source=""):
    """The detail workbook's value: an amount stored as a number stays that
    number; everything else is the text the sheet shows."""
    if len(text) > CELL_LIMIT:
        raise ValueFailure("发票单元格内容过长，请核对后再生成。")
    if text == "":
        return None
    number = getattr(source, "number", None)
    value = stored_number(number) if name in NUMBER_COLUMNS and number is not None else None
    if isinstance(source, decimal.Decimal) and name in NUMBER_COLUMNS:
        value = source   # a sum the list leaves out: 价税合计 as 金额 + 税额
    if value is not None:
        value = significant(value)
        return int(value) if value == value.to_integral_value() and abs(value) < 10 ** 15 else float(value)
    if name in NUMBER_COLUMNS and DECIMAL.match(text) and sum(ch.isdigit() for ch in text) <= 15:
        number = float(text)
        return int(number) if number.is_integer() and "." not in text else number
    return text


def preview_route(request, display, out):
    detail = request.get("detailPath")
    if not isinstance(detail, str) or not detail.lower().endswith(".xlsx") or not os.path.isabs(detail) \
            or os.path.lexists(detail):
        raise ComponentFailure("明细保存位置不可用，请重新生成。")
    limit = request.get("previewRows")
    limit = max(0, min(10, limit if isinstance(limit, int) and not isinstance(limit, bool) else 0))
    progress = bool(request.get("progress"))
    created = False
    try:
        batch = batch_module()
        try:
            batch.runtime_deps()
        except batch.ImportFailure as failure:
            raise ValueFailure(failure.message)
        try:
            import openpyxl
            from openpyxl.cell import WriteOnlyCell
        except ImportError:
            raise ComponentFailure(DETAIL_FAILED)
        fragment = Fragment()
        blocks = [] if request.get("includeNative") else None
        workbook = openpyxl.Workbook(write_only=True)
        invoice_sheets = 0
        total = 0
        other_cells = 0
        try:
            reader = batch.checked_invoice_rows(request["path"], presentation="shown")
        except batch.ImportFailure as failure:
            raise ValueFailure(failure.message)
        except (OSError, MemoryError):
            raise
        except Exception:
            raise ValueFailure(DAMAGED_SOURCE)
        with reader as sheets:
            for number, (title, rows) in enumerate(sheets, 1):
                rows = source_rows(rows, batch.ImportFailure)
                columns = invoice_columns(request, title)
                head = []
                for values in rows():
                    head.append([display(presented(text)) for text in values])
                    if len(head) >= 30:
                        break
                header = invoice_header(head, columns)
                if header is None:
                    grid = []
                    last = 0
                    width = 0
                    for values in rows():
                        grid.append([display(presented(text)) for text in values])
                        if any(grid[-1]):
                            last = len(grid)
                            width = max(width, max(len(values) for values in grid[last - 1:]))
                        if other_cells + (width + 1) * (last + 1) > OTHER_SHEET_CELLS:
                            raise ValueFailure("同一文件中的其他工作表过大，请将发票与财务资料分别导出后再添加。")
                    grid = grid[:last]
                    other_cells += (width + 1) * (last + 1)
                    sheet = Sheet(display(title), len(grid), width,
                                  [values + [""] * (width - len(values)) for values in grid], set())
                    hide_identifiers([sheet], display)
                    render_sheet(sheet, fragment, blocks, None)
                    continue
                found = header[2]
                parties = [(columns.index(identifier) + 1, columns.index(name) + 1)
                           for identifier, name in PARTIES if identifier in columns and name in columns]
                both = invoice_header(head, PARTY_LOOKUP)
                lines = InvoiceLines(columns, both[2] if both else found)
                invoice_sheets += 1
                target = workbook.create_sheet("发票明细%d" % number)
                target.freeze_panes = "A2"
                for column in range(1, len(columns) + 1):
                    target.column_dimensions[column_letters(column)].width = 26 if 3 <= column <= 6 else 15
                target.append(list(columns))
                written = 0
                preview = []
                for read, values in enumerate(rows(), 1):
                    if not below_invoice_header(read, header) or not any(values):
                        continue
                    sources = [values[found[name] - 1] if name in found and found[name] - 1 < len(values) else ""
                               for name in columns]
                    projected = [display(presented(text).strip()) for text in sources]
                    lines.read(values, projected, sources)
                    if not any(projected):
                        continue
                    # display() hid the identifiers known before this row.
                    if display.learn_parties(projected, parties):
                        projected = [display.hide_identifiers(text) for text in projected]
                    if written >= DETAIL_ROW_LIMIT:
                        raise ValueFailure("单张发票表超过 Excel 容量，请分表后再导入。")
                    row = []
                    for name, text, source in zip(columns, projected, sources):
                        cell = WriteOnlyCell(target, value=detail_value(name, text, source))
                        if isinstance(cell.value, str):
                            cell.data_type = "s"
                        row.append(cell)
                    target.append(row)
                    written += 1
                    if len(preview) < limit:
                        preview.append(projected)
                    if progress and written % PROGRESS_EVERY == 0:
                        out.write(dump_line({"progress": total + written, "requestId": request["requestId"]}))
                        out.flush()
                limit -= len(preview)
                total += written
                fragment.add("<h2>" + escape("发票明细%d，共 %d 行，预览 %d 行" % (number, written, len(preview)))
                             + "</h2>")
                heading = "发票明细%d，共 %d 行，预览 %d 行" % (number, written, len(preview))
                if blocks is not None:
                    blocks.append({"kind": "heading", "level": 3, "text": heading, "anchor": ""})
                if preview:
                    fragment.add("<div class='source-table'><table data-business-header='true'><thead><tr>"
                                 + "".join("<th>" + escape(name) + "</th>" for name in columns)
                                 + "</tr></thead><tbody>"
                                 + "".join("<tr>" + "".join("<td>" + escape(text) + "</td>" for text in values)
                                           + "</tr>" for values in preview)
                                 + "</tbody></table></div>")
                    if blocks is not None:
                        rows_out = [[{"text": name, "header": True} for name in columns]]
                        rows_out += [[{"text": text} for text in values] for values in preview]
                        blocks.append({"kind": "table", "rows": rows_out, "sourceAppendix": True,
                                       "repeatHeaderRows": 1})
        if total == 0:
            raise ValueFailure("未找到可展示的发票明细，请核对表头和内容。")
        descriptor = os.open(detail, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
        created = True
        with os.fdopen(descriptor, "wb") as stream:
            workbook.save(stream)
        try:
            with zipfile.ZipFile(detail) as archive:
                if archive.testzip() is not None:
                    raise ComponentFailure("明细文件校验失败，请重新生成。")
                parts = [name for name in archive.namelist()
                         if name.startswith("xl/worksheets/") and name.endswith(".xml") and name.count("/") == 2]
        except zipfile.BadZipFile:
            raise ComponentFailure("明细文件校验失败，请重新生成。")
        if len(parts) != invoice_sheets:
            raise ComponentFailure("明细文件校验失败，请重新生成。")
        digest = hashlib.sha256()
        with open(detail, "rb") as stream:
            for piece in iter(lambda: stream.read(1024 * 1024), b""):
                digest.update(piece)
        answer = {"status": "ok", "html": fragment.text(), "detailRows": total, "detailSha256": digest.hexdigest()}
        if blocks is not None:
            answer["nativeBlocks"] = blocks
        return answer
    except (ValueFailure, ComponentFailure):
        remove_detail(detail, created)
        raise
    except Exception as failure:
        remove_detail(detail, created)
        if type(failure).__name__ == "ImportFailure" and isinstance(getattr(failure, "message", None), str):
            raise ValueFailure(failure.message)
        raise ComponentFailure(DETAIL_FAILED)


def remove_detail(path, created):
    if created:
        try:
            os.remove(path)
        except OSError:
            pass


# ---------------------------------------------------------------- entry

def main():
    out = sys.stdout.buffer
    request_id = ""
    try:
        try:
            line = sys.stdin.buffer.readline(REQUEST_LIMIT + 1)
            if len(line) > REQUEST_LIMIT:
                raise ValueFailure("附件请求无效")
            request = json.loads(line.decode("utf-8"))
        except (UnicodeDecodeError, ValueError):
            raise ValueFailure("附件请求无效")
        if not isinstance(request, dict) or not isinstance(request.get("path"), str):
            raise ValueFailure("附件请求无效")
        if isinstance(request.get("requestId"), str):
            request_id = request["requestId"]
        request["requestId"] = request_id
        known = request.get("companyIds")
        display = Display(request.get("company") or "", bool(request.get("hideCompany")),
                          known if isinstance(known, list) else ())
        if request.get("invoiceProjection") and request.get("largeInvoice"):
            answer = preview_route(request, display, out)
        else:
            answer = full_route(request, display)
        if display.identifiers:
            answer["companyIds"] = sorted(display.identifiers)
    except ValueFailure as failure:
        answer = {"status": "error", "failureKind": "source", "message": str(failure)}
    except ComponentFailure as failure:
        answer = {"status": "error", "failureKind": "component", "message": str(failure)}
    except (zipfile.BadZipFile, ElementTree.ParseError, ValueError):
        # A damaged package, a part that is no XML or a value it cannot
        # read: the file, not the components, is at fault.
        answer = {"status": "error", "failureKind": "source", "message": GENERIC}
    except Exception:
        answer = {"status": "error", "failureKind": "component", "message": GENERIC}
    answer["requestId"] = request_id
    out.write(dump_line(answer))
    out.flush()
    return 0 if answer["status"] == "ok" else 1


if __name__ == "__main__":
    sys.exit(main())
