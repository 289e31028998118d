"""Payslip workbook adapter of the desktop.

Reads one JSON request from standard input and writes one JSON answer line:
"load" turns a payroll workbook into display texts (visible sheets, trimmed
headers, rows with their sheet row numbers and cell problems); "prepare"
reads the same workbook again and builds one small payslip workbook and the
mail texts per selected employee.  It never calculates pay and writes no
file.
"""
import base64
import datetime
import decimal
import hashlib
import io
import json
import math
import os
import re
import struct
import subprocess
import sys
import unicodedata
import zipfile
import zlib

# openpyxl takes numpy whenever it can be imported, and numpy's start-up (a
# BLAS thread for every core) costs more than the reader itself; nothing here
# computes with it.
sys.modules.setdefault("numpy", None)

MAX_REQUEST = 2097152
MAX_FILE = 20971520
MAX_ROWS = 1001
MAX_COLUMNS = 200
MAX_CELL = 4096
MAX_UNPACKED = 100 * 1048576
MAX_ENTRIES = 5000
MAX_ATTACHMENTS = 104857600
WORKER_SECONDS = 30
MAX_LISTED = 8
HEADER_SEARCH_ROWS = 10
# A binary workbook is a compound file (Excel 97 and later) or, from Excel 2
# to 4, a bare record stream opening with its BOF record.
OLE_SIGNATURE = b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1"
BIFF_BOF = {b"\x09\x00", b"\x09\x02", b"\x09\x04", b"\x09\x08"}
# The labels of rows that name nobody (sums, signature lines): one table
# beside this script, which the desktop's readers read too
# (common/total_row_label.cpp).
ROW_LABELS_FILE = "total_row_labels.json"
# The name column as payroll programs head it, spaces aside; the panel
# takes the same titles (payroll_sheet.cpp).
NAME_TITLES = {"姓名", "员工姓名", "职工姓名", "人员姓名"}
# ... also with their English (姓名 Name, Name/姓名, 姓名（Name）).
ENGLISH_NAME_TITLES = {"name", "employeename", "fullname", "staffname"}
CHINESE_FIRST = re.compile(r"([^a-z]*[^a-z/|()\[\]:_-])[/|(\[:_-]*([a-z][a-z.-]*)[)\]]?")
ENGLISH_FIRST = re.compile(r"([a-z][a-z.-]*)[/|(\[:_-]*([^a-z/|()\[\]:_-][^a-z]*?)[)\]]?")
# A recipient as mail programs write one: 王强 <wang@example.com>.
NAMED_ADDRESS = re.compile(r'\s*"?([^"<>]*?)"?\s*<\s*([^<>\s]+)\s*>\s*')

GENERIC = "工资表无法读取或生成，请核对文件格式、密码及运行组件。"
ROW_LABELS_MISSING = "工资条运行组件不完整，请使用完整运行包。"
FILE_RULE = "请选择20MB以内的 .xls 或 .xlsx 工资表。"
UNPACKED = "工作簿解压尺寸超过上限。"
LINKS = "请先移除工作簿外部链接或宏，再导入工资表。"
CHANGED_WHILE_READ = "读取期间来源工资表已变化，请重新导入。"
NO_VISIBLE = "没有可读取的可见工作表。"
NO_DATA = "没有包含工资数据的工作表。"
EMPTY_SHEET = "工作表为空，首行须为标题。"
LONG_CELL = "单元格文字超过4096字，请缩短后导入。"
BAD_HEADER = "首行含空标题或错误，请先补齐标题。"
XLSX_SHAPE = "每张工资表最多1000人、200列，请移除多余格式行列。"
XLSX_MERGED = "工资表含合并单元格，请整理为首行标题、一行一人后导入。"
XLSX_CELL_ERROR = "单元格错误或公式缺少缓存，请重新计算后保存"
XLS_WORKER_MISSING = "XLS公式检查组件缺失，请使用完整运行包。"
XLS_WORKER_FAILED = "XLS公式检查失败，请重新保存工资表后导入。"
EMPTY_FILE = "该工资表文件为空（0 字节），请重新保存或导出工资表后导入。"
DAMAGED_XLS = "该 .xls 文件已损坏、不完整或设有打开密码，无法作为 Excel 工作簿读取：请用 Excel 或 WPS 打开核对" \
              "（取消打开密码）后另存，或重新导出工资表后导入。"
XLS_WORKER_OLD = "XLS公式检查组件版本不支持，请使用完整运行包。"
XLS_SHAPE = "工资表须首行标题、一行一人，最多1000人、200列，不含合并单元格。"
XLS_CELL_ERROR = "单元格错误、外链或公式缺少缓存"
NOT_FINITE = "单元格含非有限数值。"
SECTIONS = "存在分段数字格式，请先转为普通数字格式或文本后导入。"
TEXT_TABLE = "该 %s 文件不是 Excel 工作簿，而是网页或文本表格（软件导出常见），请用 Excel 或 WPS 打开后另存为 .xlsx 再导入。"
XLSX_AS_XLS = "该文件实为 .xlsx 工作簿，请将扩展名改为 .xlsx 后导入。"
DAMAGED_XLSX = "该 .xlsx 文件已损坏或不完整（常见于下载或复制中断），无法作为 Excel 工作簿读取：请用 Excel 或 WPS 打开核对后" \
               "另存，或重新导出工资表后导入。"
DAMAGED_XLSX_AS_XLS = "该 .xls 文件实为 .xlsx 工作簿，但已损坏或不完整（常见于下载或复制中断），无法读取：请重新导出工资表，" \
                      "或用 Excel 或 WPS 打开核对后另存为 .xlsx 再导入。"
ODS = "该文件是 OpenDocument 表格（.ods），不是 Excel 工作簿：请用 WPS、LibreOffice 或 Excel 打开后另存为 .xlsx 再导入。"
OTHER_PACKAGE = "该文件是压缩包或其他文档，不是 Excel 工作簿：请选择工资表本身，或用 Excel 或 WPS 打开后另存为 .xlsx 再导入。"
NOT_XLSX = "该 .xlsx 文件已加密或实为 .xls 工作簿：请先取消打开密码，或将扩展名改为 .xls 后导入。"
LOST_DIGITS = "第%d行的“%s”以数字保存，超过15位的号码已丢失末尾数字，请在原表将该列设为文本格式、重新录入后导入。"
UNSUPPORTED_FORMAT = "存在不支持的数字显示格式，请将该列转换为文本或普通数字格式后重试。"

ADDRESS = re.compile(r"[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*"
                     r"@(?:[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?\.)+[A-Za-z]{2,63}")
TOKEN = re.compile(r"\{([^{}]*)\}|（(\w+)）|\((\w+)\)")
OPEN_VARIABLE = re.compile(r"[（(](?:姓名|工资所属月份|公司名称)")
MONTH = re.compile(r"\d{4}年(?:0[1-9]|1[0-2])月")
# Number formats: colours paint a section ([Red], [红色], [Color 10]); a
# currency tag shows its symbol ([$¥-804]); these characters show as they
# are without quotes; General is written G/通用格式 by Chinese Excel.
COLOURS = {"black", "blue", "cyan", "green", "magenta", "red", "white", "yellow",
           "黑色", "蓝色", "青色", "绿色", "洋红", "红色", "白色", "黄色"}
COLOUR_NUMBER = re.compile(r"(?:color|颜色) ?(?:[1-9]|[1-4][0-9]|5[0-6])", re.I)
CURRENCY = re.compile(r"\$([^-]*)(?:-[0-9A-Fa-f]+)?")
UNQUOTED = set("$-+():^'{}<>=&~ ")
GENERAL_WORDS = ("General", "G/通用格式")
FORMAT_SIGNS = {".": "point", ",": "comma", "%": "percent", "@": "at"}
DIMENSION = re.compile(rb'<dimension\s+ref="(?:A1:)?([A-Z]+)([1-9][0-9]*)"\s*/>')
# The sheet's column records: an empty <cols/> or one holding <col> elements.
COLUMN_RECORDS = re.compile(rb"<cols\s*/>|<cols\b[^>]*>.*?</cols>", re.S)
FAST_PATH_REFUSED = [b"\0", b"xmlns:", b"<!", b"<?", b"\n", b"\r", b"\t", b" =", b"= ", b" s=", b" hidden=",
                     b"<mergeCell", b"<f>", b"<f ", b"<f/", b"<r>", b"<r ", b't="e"', b't="d"', b"t='", b"_x"]
FILE_NAME_REFUSED = set('<>:"/\\|?*') | {chr(c) for c in range(0x20)} | {chr(c) for c in range(0x7f, 0xa0)}
# The built-in number formats that show a date or a time, by id, and the
# codes a Chinese-language Excel shows them with (ids 27-36 and 50-58 are
# its own; a workbook it saves names them by id only).
BUILTIN_DATE_CODES = {
    14: "yyyy/m/d", 15: "d-mmm-yy", 16: "d-mmm", 17: "mmm-yy", 18: "h:mm AM/PM", 19: "h:mm:ss AM/PM", 20: "h:mm",
    21: "h:mm:ss", 22: "yyyy/m/d h:mm", 27: 'yyyy"年"m"月"', 28: 'm"月"d"日"', 29: 'm"月"d"日"', 30: "m-d-yy",
    31: 'yyyy"年"m"月"d"日"', 32: 'h"时"mm"分"', 33: 'h"时"mm"分"ss"秒"', 34: '上午/下午h"时"mm"分"',
    35: '上午/下午h"时"mm"分"ss"秒"', 36: 'yyyy"年"m"月"', 45: "mm:ss", 46: "[h]:mm:ss", 47: "mm:ss.0",
    50: 'yyyy"年"m"月"', 51: 'm"月"d"日"', 52: 'yyyy"年"m"月"', 53: 'm"月"d"日"', 54: 'm"月"d"日"',
    55: '上午/下午h"时"mm"分"', 56: '上午/下午h"时"mm"分"ss"秒"', 57: 'yyyy"年"m"月"', 58: 'm"月"d"日"'}
FIRST_CUSTOM_FORMAT = 164
WEEKDAYS = "一二三四五六日"


class Refusal(Exception):
    """A refusal with its message for the user."""


def sha256_file(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for chunk in iter(lambda: f.read(1048576), b""):
            digest.update(chunk)
    return digest.hexdigest()


def general_text(number):
    """A number as the General format shows it: whole numbers in full, any
    other with at most 15 significant digits, written out without an
    exponent (7845.509999999999 shows 7845.51, 1e-07 shows 0.0000001)."""
    if float(number).is_integer() and abs(number) < 1e15:
        return str(int(number))
    return format(decimal.Decimal(format(float(number), ".15g")), "f")


class Unshown(Exception):
    """A number format this reader cannot show."""


def format_sections(fmt):
    """A number format's sections (at most four: positive, negative, zero,
    text), each a list of tokens: ("text", literal), ("digit", one of 0 # ?),
    ("point",), ("comma",), ("percent",), ("general",), ("at",). Padding
    ("_x", room the width of x) and fill ("*x") only arrange the text in its
    cell and colours only paint it: they leave no token. Conditions, dates,
    times, fractions and exponents raise Unshown."""
    sections, tokens, i = [], [], 0
    while i < len(fmt):
        c = fmt[i]
        general = next((word for word in GENERAL_WORDS if fmt[i:i + len(word)].lower() == word.lower()), None)
        if c == ";":
            sections.append(tokens)
            tokens = []
        elif c == '"':
            end = fmt.find('"', i + 1)
            if end < 0:
                raise Unshown()
            tokens.append(("text", fmt[i + 1:end]))
            i = end
        elif c in "\\!_*":   # "!" escapes as a backslash does (0!.0000 shows 万 units)
            if i + 1 == len(fmt):
                raise Unshown()
            if c in "\\!":
                tokens.append(("text", fmt[i + 1]))
            i += 1
        elif c == "[":
            end = fmt.find("]", i)
            if end < 0:
                raise Unshown()
            code = fmt[i + 1:end]
            currency = CURRENCY.fullmatch(code)
            if currency:
                tokens.append(("text", currency.group(1)))
            elif code.lower() not in COLOURS and not COLOUR_NUMBER.fullmatch(code):
                raise Unshown()   # a condition, elapsed time, [DBNum1]...
            i = end
        elif general:
            tokens.append(("general",))
            i += len(general) - 1
        elif c in "0#?":
            tokens.append(("digit", c))
        elif c in FORMAT_SIGNS:
            tokens.append((FORMAT_SIGNS[c],))
        elif c in UNQUOTED or ord(c) > 127:
            tokens.append(("text", c))
        else:
            raise Unshown()   # dates and times, E+, fractions
        i += 1
    sections.append(tokens)
    if len(sections) > 4:
        raise Unshown()
    return sections


def grouped(digits):
    head = len(digits) % 3 or 3
    return ",".join([digits[:head]] + [digits[j:j + 3] for j in range(head, len(digits), 3)])


def literal_text(tokens, at=""):
    """The section's texts in order: literals, "%" and the cell's text for @."""
    return "".join(t[1] if t[0] == "text" else "%" if t[0] == "percent" else at if t[0] == "at" else ""
                   for t in tokens)


def number_section_text(tokens, magnitude):
    """A number of no sign under one section. Digits are rounded half up
    from the 15 digits the sheet holds, as a spreadsheet shows them (1.005
    under 0.00 shows 1.01, not the binary value's 1.00); a "?" leaves only
    room, as "_x" does."""
    kinds = [t[0] for t in tokens]
    if "at" in kinds:
        raise Unshown()
    if "general" in kinds:
        if any(k not in ("text", "general") for k in kinds):
            raise Unshown()
        return "".join(general_text(magnitude) if k == "general" else t[1] for k, t in zip(kinds, tokens))
    places = [j for j, k in enumerate(kinds) if k in ("digit", "point")]
    if not places:
        if "comma" in kinds:
            raise Unshown()
        return literal_text(tokens)
    first, last = places[0], places[-1]
    body = tokens[first:last + 1]
    point = kinds.index("point") - first if "point" in kinds else len(body)
    integer, decimals = body[:point], body[point + 1:]
    if kinds.count("point") > 1 or any(t[0] != "digit" for t in decimals) or "percent" in kinds[first:last + 1]:
        raise Unshown()
    # Commas right after the digits divide by a thousand; between the
    # integer digits they group them.
    after = kinds[last + 1:]
    thousands = 0
    while thousands < len(after) and after[thousands] == "comma":
        thousands += 1
    if "comma" in kinds[:first] or "comma" in after[thousands:]:
        raise Unshown()
    grouping = any(t[0] == "comma" for t in integer)
    literals = any(t[0] == "text" for t in integer)
    if grouping and literals:
        raise Unshown()
    value = decimal.Decimal(format(float(magnitude), ".15g")) * (100 ** kinds.count("percent"))
    value = value.scaleb(-3 * thousands).quantize(decimal.Decimal(1).scaleb(-len(decimals)),
                                                  rounding=decimal.ROUND_HALF_UP, context=decimal.Context(prec=400))
    whole, _, fraction = format(value, "f").partition(".")
    shortest = sum(1 for t in decimals if t[1] == "0")
    while len(fraction) > shortest and fraction.endswith("0"):
        fraction = fraction[:-1]
    whole = whole.lstrip("0").rjust(sum(1 for t in integer if t == ("digit", "0")), "0")
    if literals:
        # Literals among the integer digits stay in place; the digits fill
        # the placeholders from the right, the first one takes the rest.
        slots = [j for j, t in enumerate(integer) if t[0] == "digit"]
        parts, rest = [], whole
        for j in reversed(range(len(integer))):
            if integer[j][0] == "text":
                parts.append(integer[j][1])
            elif j == slots[0]:
                parts.append(rest)
            else:
                parts.append(rest[-1:])
                rest = rest[:-1]
        whole = "".join(reversed(parts))
    elif grouping:
        whole = grouped(whole)
    return (literal_text(tokens[:first]) + whole + ("." + fraction if point < len(body) else "")
            + literal_text(tokens[last + 1:]))


def number_text(value, fmt):
    r"""A number as its cell's format shows it. The section is chosen by
    sign: one section serves every number (a negative one with a minus in
    front), two serve positive and zero, then negative; three or four have a
    zero section. A negative number's own section shows it without a minus
    of its own (#,##0.00_);[Red]\(#,##0.00\) shows -5 as (5.00))."""
    sections = format_sections(fmt)
    if len(sections) == 1 and any(t[0] == "at" for t in sections[0]):
        return general_text(value)   # the text format
    if len(sections) == 1 or value > 0 or (value == 0 and len(sections) == 2):
        text = number_section_text(sections[0], abs(value))
        return "-" + text if value < 0 else text
    if value < 0:
        return number_section_text(sections[1], -value)
    return number_section_text(sections[2], 0)


def string_text(value, fmt):
    """A text as its cell's format shows it: through the text section (the
    fourth, or a lone section with @), else as it is."""
    try:
        sections = format_sections(fmt)
    except Unshown:
        return value
    if len(sections) == 4 or (len(sections) == 1 and any(t[0] == "at" for t in sections[0])):
        if all(t[0] in ("text", "at") for t in sections[-1]):
            return literal_text(sections[-1], value)
    return value


def display_text(value, number_format=None):
    """The text a cell shows under its number format, or a Refusal."""
    fmt = number_format or "General"
    if value is None:
        return ""
    if isinstance(value, datetime.datetime):
        if value.time() != datetime.time(0, 0):
            return value.strftime("%Y-%m-%d %H:%M:%S")
        return value.strftime("%Y-%m-%d")
    if isinstance(value, datetime.date):
        return value.strftime("%Y-%m-%d")
    if isinstance(value, datetime.time):
        return value.strftime("%H:%M:%S")
    if isinstance(value, bool):
        return "TRUE" if value else "FALSE"
    if isinstance(value, str):
        return string_text(value, fmt)
    if isinstance(value, (int, float)):
        if not math.isfinite(value):
            raise Refusal(NOT_FINITE)
        if re.fullmatch(r"0+", fmt) and not float(value).is_integer():
            return general_text(value)
        try:
            return number_text(value, fmt)
        except Unshown:
            raise Refusal(SECTIONS if ";" in fmt else UNSUPPORTED_FORMAT) from None
    return str(value)


def _format_parts(code):
    """The parts of a format code outside quoted texts, escapes, padding,
    fills and brackets: (kind, text) with kind "text", "bracket" or "code"."""
    parts, i = [], 0
    while i < len(code):
        c = code[i]
        if c == '"':
            end = code.find('"', i + 1)
            end = len(code) if end < 0 else end
            parts.append(("text", code[i + 1:end]))
            i = end + 1
        elif c == "\\" or c == "!":
            parts.append(("text", code[i + 1:i + 2]))
            i += 2
        elif c in "_*":
            i += 2
        elif c == "[":
            end = code.find("]", i)
            end = len(code) if end < 0 else end
            parts.append(("bracket", code[i + 1:end]))
            i = end + 1
        else:
            parts.append(("code", c))
            i += 1
    return parts


def is_date_code(code):
    """Whether a format code shows a date or a time: outside its quoted
    texts, escapes and brackets it uses y, m, d, h or s, or it counts elapsed
    time ([h], [mm], [ss]). m"月个税" is a month."""
    for kind, text in _format_parts(code or ""):
        if kind == "code" and text in "ymdhsYMDHS":
            return True
        if kind == "bracket" and text and all(c.lower() == text[0].lower() for c in text) \
                and text[0].lower() in "hms":
            return True
    return False


def is_date_format(number_format_id, code):
    """Whether a cell's number format shows a date: a built-in one by its id
    (a reader may know no code for it), any other by its code."""
    if number_format_id is not None and number_format_id < FIRST_CUSTOM_FORMAT:
        return number_format_id in BUILTIN_DATE_CODES
    return is_date_code(code)


def xsd_true(text):
    """An xsd:boolean attribute as the schema reads it: white space around it
    is no part of it (date1904=" false " is false)."""
    return (text or "").strip(" \t\r\n") in ("1", "true")


def date_shown(value, code):
    """A date or time as its cell's format shows it (m"月个税" shows 1月个税,
    yyyy"年"m"月" 2024年12月), or None for a code this reader does not show:
    month and weekday names, fractions of a second, elapsed time, [DBNum1]."""
    tokens, clock = [], False
    parts = _format_parts(code)
    i = 0
    while i < len(parts):
        kind, text = parts[i]
        if kind == "text":
            tokens.append(("text", text))
        elif kind == "bracket":
            currency = CURRENCY.fullmatch(text)
            if currency:
                tokens.append(("text", currency.group(1)))
            elif text.lower() not in COLOURS and not COLOUR_NUMBER.fullmatch(text):
                return None
        else:
            rest = "".join(t for k, t in parts[i:i + 5] if k == "code")
            marker = next((m for m in ("AM/PM", "A/P", "上午/下午") if rest.upper().startswith(m)), None)
            if marker:
                tokens.append(("clock", marker))
                clock = True
                i += len(marker)
                continue
            if text == ";":
                break
            letter = text.lower()
            if letter in "ymdhsea" and text.isascii():
                count = 1
                while i + count < len(parts) and parts[i + count][0] == "code" \
                        and parts[i + count][1].lower() == letter:
                    count += 1
                tokens.append(("field", letter, count))
                i += count
                continue
            if text in "0#?@":
                return None
            tokens.append(("text", text))
        i += 1
    fields = [t for t in tokens if t[0] == "field"]
    if isinstance(value, datetime.datetime):
        day, moment = value.date(), value.time()
    elif isinstance(value, datetime.date):
        day, moment = value, datetime.time(0, 0)
    else:
        day, moment = None, value
    out = []
    for index, token in enumerate(tokens):
        if token[0] == "text":
            out.append(token[1])
            continue
        if token[0] == "clock":
            first, second = token[1].split("/")
            out.append(first if moment.hour < 12 else second)
            continue
        _, letter, count = token
        place = sum(1 for t in tokens[:index] if t[0] == "field")
        before = fields[place - 1][1] if place > 0 else ""
        after = fields[place + 1][1] if place + 1 < len(fields) else ""
        minutes = letter == "m" and (before == "h" or after == "s")
        if letter in "hs" or minutes:
            if count > 2:
                return None
            number = {"h": (moment.hour % 12 or 12) if clock else moment.hour, "s": moment.second}.get(
                letter, moment.minute)
            out.append("%0*d" % (count, number))
            continue
        if day is None:
            return None
        if letter in "ye":
            out.append("%02d" % (day.year % 100) if letter == "y" and count <= 2 else "%d" % day.year)
        elif letter == "m" and count <= 2:
            out.append("%0*d" % (count, day.month))
        elif letter == "d" and count <= 2:
            out.append("%0*d" % (count, day.day))
        elif letter == "a" and count in (3, 4):
            out.append(("星期" if count == 4 else "") + WEEKDAYS[day.weekday()])
        else:
            return None
    return "".join(out)


class DateText(str):
    """A date cell's text (the date as the workbook adapter writes dates),
    carrying what the cell shows under its format for when it heads a
    column: a title reads as the sheet shows it."""
    heading = None


def heading_text(text):
    return getattr(text, "heading", None) or text


class LongNumberText(str):
    """The text of a number cell of 16 or more digits. A spreadsheet keeps
    15 significant digits of a number (and a binary workbook no more than a
    double holds), so an ID, a card or an account number typed into a
    number cell has lost its last digits: such a cell is shown, and named,
    but never sent."""


def long_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool) and math.isfinite(value) \
        and abs(value) >= 1e15


def raw_text(value):
    if value is None:
        return ""
    if isinstance(value, float) and math.isfinite(value):
        return general_text(value)
    return str(value)


def worker_program(runtime):
    for name in ("sheetlynx.exe", "sheetlynx"):
        path = os.path.join(runtime, name)
        if os.path.isfile(path):
            return path
    return None


def start_worker(program, request):
    process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)
    try:
        process.stdin.write(json.dumps(request, ensure_ascii=False).encode("utf-8"))
        process.stdin.close()
    except BrokenPipeError:
        pass   # a worker that ended early shows it in its exit code
    process.stdin = None   # written and closed: communicate only reads
    return process


def finish_worker(process):
    """The worker's exit code and output; killed and reaped after 30 s."""
    try:
        output, _ = process.communicate(timeout=WORKER_SECONDS)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return None, b""
    return process.returncode, output


def kill_worker(process):
    try:
        process.kill()
    except OSError:
        pass
    process.wait()


def column_letters(index):
    """A 0-based column's letters (0 is A, 26 is AA)."""
    letters = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        letters = chr(65 + rest) + letters
    return letters


def column_number(letters):
    number = 0
    for c in letters.decode("ascii"):
        number = number * 26 + (ord(c) - 64)
    return number


def draws_no_pixel(width):
    """Whether a column of this width (in digits of the default font) is
    drawn no pixel wide. Excel rounds a width down to whole pixels at 7
    pixels a digit, so a column narrower than about 0.07 of a digit is
    hidden as surely as one marked hidden."""
    return not (256 * width + 128 // 7) / 256 * 7 >= 1


def hides_columns(sheet):
    """Whether the worksheet's column records draw a column no pixel wide,
    read as an XML parser reads them (either quote, character references);
    records it cannot read count as hiding, so that the full path decides.
    A hidden mark is refused by the fast path's byte test already."""
    from xml.etree import ElementTree
    for part in COLUMN_RECORDS.findall(sheet):
        try:
            columns = ElementTree.fromstring(part)
        except ElementTree.ParseError:
            return True
        for column in columns:
            try:
                width = float(column.get("width", "10"))
            except ValueError:
                return True
            if draws_no_pixel(width):
                return True
    return False


def fast_path_extent(package):
    """(rows, columns) when the package passes the simple-file test, else None."""
    names = package.namelist()
    sheets = [n for n in names if n.startswith("xl/worksheets/") and n.count("/") == 2 and n.endswith(".xml")]
    if len(sheets) != 1 or "xl/styles.xml" not in names:
        return None
    workbook = package.read("xl/workbook.xml")
    listed = re.findall(rb"<sheet\b[^>]*>", workbook)
    if len(listed) != 1 or re.search(rb'\bstate="(?!visible")', listed[0]):
        return None
    styles = package.read("xl/styles.xml")
    cell_formats = re.search(rb"<cellXfs\b[^>]*>(.*?)</cellXfs>", styles, re.S)
    if not cell_formats:
        return None
    first = re.search(rb"<xf\b[^>]*>", cell_formats.group(1))
    if not first:
        return None
    number_format = re.search(rb'\bnumFmtId="([0-9]+)"', first.group(0))
    if number_format and number_format.group(1) != b"0":
        return None
    sheet = package.read(sheets[0])
    if any(marker in sheet for marker in FAST_PATH_REFUSED) or hides_columns(sheet):
        return None
    if "xl/sharedStrings.xml" in names:
        strings = package.read("xl/sharedStrings.xml")
        if any(marker in strings for marker in (b"<r>", b"xmlns:", b"_x")):
            return None
    dimension = DIMENSION.search(sheet)
    if not dimension:
        return None
    rows, columns = int(dimension.group(2)), column_number(dimension.group(1))
    if rows > MAX_ROWS or columns > MAX_COLUMNS:
        return None
    return rows, columns


def fast_value_text(value):
    if value is None:
        return ""
    if isinstance(value, bool):
        return "TRUE" if value else "FALSE"
    if isinstance(value, str):
        if len(value) > MAX_CELL:
            raise Refusal(LONG_CELL)
        return value
    if isinstance(value, (int, float)) and math.isfinite(value) and -1e15 < value < 1e15:
        return general_text(value)
    raise ValueError("value outside the fast path")


def fast_grid(answer, rows, columns):
    if not isinstance(answer, dict) or answer.get("status") != "ok":
        raise ValueError("worker refused")
    sheets = answer.get("workbook", {}).get("sheets")
    if not isinstance(sheets, list) or len(sheets) != 1:
        raise ValueError("not one sheet")
    sheet = sheets[0]
    if sheet.get("lastRow") != rows or sheet.get("lastColumn") != columns:
        raise ValueError("extent differs")
    if "payslipRows" in sheet:
        grid = sheet["payslipRows"]
    else:
        grid = [[None] * columns for _ in range(rows)]
        for cell in sheet.get("cells", []):
            kind = cell.get("type")
            row, column = cell.get("row"), cell.get("column")
            if kind not in ("text", "number", "boolean") or not (1 <= row <= rows and 1 <= column <= columns):
                raise ValueError("cell outside the fast path")
            grid[row - 1][column - 1] = cell[kind]
    if not isinstance(grid, list) or len(grid) != rows or any(not isinstance(r, list) or len(r) != columns
                                                               for r in grid):
        raise ValueError("grid shape")
    return [[fast_value_text(v) for v in row] for row in grid]


def read_fast(path, package, runtime):
    """The single sheet's cells through the spreadsheet worker, or None to
    take the full path. The worker reads the workbook while the package is
    inspected, and is killed when the inspection rules the file out."""
    program = worker_program(runtime)
    if program is None:
        return None
    try:
        process = start_worker(program, {"schemaVersion": 1, "requestId": "payslip",
                                         "path": os.path.abspath(path), "payslipRows": True})
    except OSError:
        return None
    try:
        extent = fast_path_extent(package)
    except BaseException:
        kill_worker(process)
        raise
    if extent is None:
        kill_worker(process)
        return None
    code, output = finish_worker(process)
    if code != 0:
        return None
    try:
        texts = fast_grid(json.loads(output.decode("utf-8")), *extent)
    except (ValueError, KeyError, TypeError, AttributeError):
        return None
    return [[(text, "") for text in row] for row in texts]


def joined_errors(problems):
    return "；".join(sorted(set(p for p in problems if p)))


def cell_entry(value, number_format, error, date_code=None):
    """A cell's (text, error); a date's text also knows what the cell shows
    under date_code, its format's code."""
    try:
        text = display_text(value, number_format)
    except Refusal as refusal:
        text, error = raw_text(value), error or str(refusal)
    if long_number(value):
        return LongNumberText(text), error
    if isinstance(value, (datetime.date, datetime.time)) and date_code:
        text = DateText(text)
        text.heading = date_shown(value, date_code)
    return text, error


def formulas_without_results(path, runtime):
    """The (sheet, row, column) of the formulas the spreadsheet worker finds
    saved without their result, or None where it cannot tell. A writer that
    calculates nothing saves 0 for every formula (XlsxWriter); the worker
    tells such a workbook from one whose totals truly come to 0."""
    program = worker_program(runtime)
    if program is None:
        return None
    try:
        process = start_worker(program, {"schemaVersion": 1, "requestId": "payslip", "path": os.path.abspath(path),
                                         "includePresentation": True})
        code, output = finish_worker(process)
        answer = json.loads(output.decode("utf-8"))
    except (OSError, ValueError):
        return None
    if code != 0 or not isinstance(answer, dict) or answer.get("status") != "ok":
        return None
    marked = set()
    for sheet in answer.get("workbook", {}).get("sheets", []):
        for formula in (sheet.get("presentation") or {}).get("formulas", []):
            if formula.get("cached") is False:
                marked.add((sheet.get("name"), formula.get("row"), formula.get("column")))
    return marked


def open_xlsx(path, data_only):
    """The workbook as openpyxl reads it, with its dates as Excel tells
    them: the date system read as an xsd:boolean (openpyxl takes
    date1904=" false " for the 1904 system), and a number a date under any
    built-in date format, also those openpyxl has no code for (ids 27-36 and
    50-58, which a Chinese-language Excel saves by id only), and under any
    date code, also one with quoted words (m"月个税")."""
    from xml.etree import ElementTree
    from openpyxl.reader.excel import ExcelReader
    from openpyxl.utils.datetime import MAC_EPOCH, WINDOWS_EPOCH

    class Reader(ExcelReader):
        def read_workbook(self):
            super().read_workbook()
            root = ElementTree.fromstring(self.archive.read(self.parser.workbook_part_name))
            properties = next((e for e in root if e.tag.rsplit("}", 1)[-1] == "workbookPr"), None)
            date1904 = properties is not None and xsd_true(properties.get("date1904"))
            self.wb.epoch = MAC_EPOCH if date1904 else WINDOWS_EPOCH

        def read_worksheets(self):
            codes = self.wb._number_formats
            dates = set(self.wb._timedelta_formats)
            for index, style in enumerate(self.wb._cell_styles):
                number = style.numFmtId
                custom = number - FIRST_CUSTOM_FORMAT
                if is_date_format(number, codes[custom] if 0 <= custom < len(codes) else None):
                    dates.add(index)
            self.wb._date_formats = dates
            super().read_worksheets()

    reader = Reader(path, read_only=False, keep_vba=False, data_only=data_only, keep_links=False)
    reader.read()
    return reader.wb


def xlsx_date_code(cell):
    """The code a cell's date format shows with; a built-in one by its id."""
    number = cell._style.numFmtId
    return BUILTIN_DATE_CODES.get(number) if number < FIRST_CUSTOM_FORMAT else cell.number_format


def read_xlsx_full(path, runtime):
    from openpyxl.utils import column_index_from_string
    book = open_xlsx(path, data_only=False)
    cached = None
    unsaved = None
    sheets = []
    visible = 0
    for sheet in book.worksheets:
        if sheet.sheet_state != "visible":
            continue
        visible += 1
        if sheet.max_row > MAX_ROWS or sheet.max_column > MAX_COLUMNS:
            raise Refusal(XLSX_SHAPE)
        merges = [(m.min_row - 1, m.min_col - 1, m.max_row - 1, m.max_col - 1) for m in sheet.merged_cells.ranges]
        hidden_columns = set()
        for dimension in sheet.column_dimensions.values():
            # One <col> may stand for a range (min..max); an outline group
            # collapsed leaves its columns marked hidden.
            if dimension.hidden or (dimension.width is not None and draws_no_pixel(dimension.width)):
                first = dimension.min or column_index_from_string(dimension.index)
                hidden_columns.update(range(first - 1, min(dimension.max or first, sheet.max_column)))
        rows = []
        for r in range(1, sheet.max_row + 1):
            hidden = r > 1 and sheet.row_dimensions[r].hidden
            cells = []
            for c in range(1, sheet.max_column + 1):
                if hidden:
                    cells.append(("", ""))
                    continue
                cell = sheet.cell(row=r, column=c)
                value = cell.value
                error = ""
                if cell.data_type == "e":
                    error = XLSX_CELL_ERROR
                elif cell.data_type == "f" or (isinstance(value, str) and value.startswith("=")):
                    if cached is None:
                        cached = open_xlsx(path, data_only=True)
                        unsaved = formulas_without_results(path, runtime)
                        if unsaved is None:
                            # Without the worker: a saved 0 of a workbook
                            # marked to be calculated on open may be none.
                            on_open = bool(book.calculation is not None and book.calculation.fullCalcOnLoad)
                    value = cached[sheet.title].cell(row=r, column=c).value
                    if unsaved is not None:
                        no_result = (sheet.title, r, c) in unsaved
                    else:
                        no_result = on_open and not isinstance(value, bool) and value == 0
                    if no_result:
                        value = None
                    if value is None or (isinstance(value, str) and value.startswith("#")):
                        error = XLSX_CELL_ERROR
                cells.append(cell_entry(value, cell.number_format, error, xlsx_date_code(cell)))
            rows.append(cells)
        sheets.append((sheet.title, rows, merges, hidden_columns))
    return sheets, visible, XLSX_MERGED


def xls_date(serial, datemode):
    """A date cell's value: a serial under 1 is a time of day, as openpyxl
    gives it (xlrd would put it on 1899-12-31)."""
    import xlrd
    if 0 <= serial < 1:
        return (datetime.datetime.min + datetime.timedelta(seconds=round(serial * 86400))).time()
    return xlrd.xldate.xldate_as_datetime(serial, datemode)


def xls_date_code(number, code):
    """The code a date format of a binary workbook shows with. xlrd gives
    the built-in formats its English codes, or none (ids 50-58); a format
    record of the workbook's own keeps its code."""
    from xlrd.formatting import std_format_strings
    if number in BUILTIN_DATE_CODES and (code is None or code == std_format_strings.get(number)):
        return BUILTIN_DATE_CODES[number]
    return code


def read_xls(path, runtime):
    program = worker_program(runtime)
    if program is None:
        raise Refusal(XLS_WORKER_MISSING)
    process = start_worker(program, {"schemaVersion": 1, "requestId": "payslip", "path": os.path.abspath(path),
                                     "includePresentation": True})
    code, output = finish_worker(process)
    answer = json.loads(output.decode("utf-8"))   # not JSON: the generic failure
    failure = answer.get("error") if code == 0 and answer.get("status") == "error" else None
    # The worker could not open the file as a workbook at all (truncated,
    # overwritten, or encrypted, which it cannot tell apart): that is the
    # file's state, not a failed formula check.
    if isinstance(failure, dict) and failure.get("code") == "INVALID_WORKBOOK":
        raise Refusal(DAMAGED_XLS)
    if code != 0 or answer.get("status") != "ok":
        raise Refusal(XLS_WORKER_FAILED)
    marked = set()
    for sheet in answer.get("workbook", {}).get("sheets", []):
        if "presentation" not in sheet:
            raise Refusal(XLS_WORKER_OLD)
        for formula in sheet["presentation"].get("formulas", []):
            cached_value = formula.get("cached")
            # The worker says whether a result was saved (true or false);
            # a formula written without one shows nothing.
            if "[" in str(formula.get("formula", "")) or cached_value is None or cached_value == "" \
                    or cached_value is False:
                marked.add((sheet.get("name"), formula.get("row"), formula.get("column")))
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)
    sheets = []
    visible = 0
    for sheet in book.sheets():
        if sheet.visibility != 0:
            continue
        visible += 1
        if sheet.nrows > MAX_ROWS or sheet.ncols > MAX_COLUMNS:
            raise Refusal(XLS_SHAPE)
        merges = [(top, left, bottom - 1, right - 1) for top, bottom, left, right in sheet.merged_cells]
        # A BIFF width counts 1/256 of a digit.
        hidden_columns = {c for c, info in sheet.colinfo_map.items() if info.hidden or draws_no_pixel(info.width / 256)}
        rows = []
        for r in range(sheet.nrows):
            info = sheet.rowinfo_map.get(r)
            hidden = r > 0 and info is not None and info.hidden
            cells = []
            for c in range(sheet.ncols):
                if hidden:
                    cells.append(("", ""))
                    continue
                cell = sheet.cell(r, c)
                value = cell.value
                error = ""
                if cell.ctype == xlrd.XL_CELL_ERROR or (sheet.name, r + 1, c + 1) in marked:
                    error = XLS_CELL_ERROR
                    value = None if cell.ctype == xlrd.XL_CELL_ERROR else value
                elif cell.ctype == xlrd.XL_CELL_EMPTY or cell.ctype == xlrd.XL_CELL_BLANK:
                    value = None
                elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
                    value = bool(value)
                elif cell.ctype == xlrd.XL_CELL_DATE:
                    value = xls_date(value, book.datemode)
                number_format, date_code = "General", None
                xf = book.xf_list[cell.xf_index] if cell.xf_index is not None else None
                if xf is not None and xf.format_key in book.format_map:
                    number_format = book.format_map[xf.format_key].format_str or "General"
                    date_code = xls_date_code(xf.format_key, book.format_map[xf.format_key].format_str)
                cells.append(cell_entry(value, number_format, error, date_code))
            rows.append(cells)
        sheets.append((sheet.name, rows, merges, hidden_columns))
    return sheets, visible, XLS_SHAPE


def compact(text):
    return "".join(text.split())


def is_name_title(compact_title):
    """Whether a title, its spaces removed, heads the employees' names."""
    if compact_title in NAME_TITLES:
        return True
    text = unicodedata.normalize("NFKC", compact_title).lower()
    match = CHINESE_FIRST.fullmatch(text)
    if match:
        return match.group(1) in NAME_TITLES and match.group(2) in ENGLISH_NAME_TITLES
    match = ENGLISH_FIRST.fullmatch(text)
    return bool(match) and match.group(2) in NAME_TITLES and match.group(1) in ENGLISH_NAME_TITLES


def name_column_of(titles):
    """The column of the employees' names, or None where the titles leave it
    open: the one titled 姓名 ("姓  名" is spaced out to line up with longer
    titles), else the first of the other name titles (姓名 Name, 员工姓名).
    Two columns of one title (姓名 twice) leave it open. The panel takes the
    same column (payroll_sheet.cpp)."""
    compacts = [compact(t) for t in titles]
    exact = [c for c, t in enumerate(compacts) if t == "姓名"]
    if exact:
        return exact[0] if len(exact) == 1 else None
    names = [c for c, t in enumerate(compacts) if is_name_title(t)]
    if not names or compacts.count(compacts[names[0]]) > 1:
        return None
    return names[0]


def recipient_address(cell, name):
    """The address of a cell written "王强 <wang@example.com>" where the name
    beside it is the row's own (or none); any other cell as it is."""
    match = NAMED_ADDRESS.fullmatch(cell)
    if not match:
        return cell
    beside = compact(match.group(1))
    return match.group(2) if not beside or beside == compact(name) else cell


_row_labels = None


PLACEHOLDER = re.compile(r"\{(\w+)\}")


def expanded_pattern(table, pattern):
    """A pattern of the row labels' table with each {key} replaced by that
    key's words as alternatives, or by its own pattern (common/total_row_label.cpp)."""
    def part(match):
        value = table[match.group(1)]
        if isinstance(value, str) and value:
            return "(?:" + value + ")"
        if not isinstance(value, list) or not value or not all(isinstance(word, str) and word for word in value):
            raise ValueError(match.group(1))
        return "(?:" + "|".join(re.escape(word) for word in value) + ")"
    if not isinstance(pattern, str) or not pattern:
        raise ValueError("pattern")
    return PLACEHOLDER.sub(part, pattern)


def row_labels():
    """The sum, signature and signing-date patterns of the table beside this
    script."""
    global _row_labels
    if _row_labels is None:
        location = os.path.join(os.path.dirname(os.path.abspath(__file__)), ROW_LABELS_FILE)
        try:
            with open(location, encoding="utf-8") as stream:
                table = json.load(stream)
            _row_labels = tuple(re.compile(expanded_pattern(table, table["patterns"][name]))
                                for name in ("sum", "signature", "signingDate"))
        except (OSError, ValueError, KeyError, TypeError, AttributeError, re.error):
            raise Refusal(ROW_LABELS_MISSING)
    return _row_labels


def is_row_label(text):
    """Whether a cell holds only a total's or a footer's label (合计, 一季度合计,
    制表人：…, 出纳：…, a day alone), which in a sheet without 序号 stands in
    the 姓名 column itself."""
    label = compact(unicodedata.normalize("NFKC", text))
    return any(pattern.match(label) for pattern in row_labels())


def is_sum_label(text):
    """Whether a cell holds only a sum's label (合计, 财务部小计, 总计：…)."""
    return bool(row_labels()[0].match(compact(unicodedata.normalize("NFKC", text))))


def amount_of(text):
    """A cell's number as the sheet shows it (7,845.51, -35.5), or None."""
    try:
        return float(compact(text).replace(",", "").replace("¥", "").replace("￥", ""))
    except ValueError:
        return None


def sums_rows_above(values, group, name_index):
    """Whether a row without a name holds, in every cell with a number (two
    at least), the sum of that column over the rows of its group."""
    checked = 0
    for c, text in enumerate(values):
        if c == name_index or not compact(text):
            continue
        value = amount_of(text)
        if value is None:
            return False
        total = sum(amount_of(row[c]) or 0.0 for row in group)
        if abs(value - total) > 0.005:
            return False
        checked += 1
    return checked >= 2


def sum_rows(entries, name_index):
    """The source rows of the subtotals and totals among the entries: a row
    whose 姓名 is empty or a sum's label, with a sum's label in whatever
    cell (姓名, 部门, 序号, 备注), or, 姓名 empty, the sums of its group's rows
    above (since the previous sum) or of all people above. No row of a
    person."""
    if name_index is None:
        return set()
    found, group, everyone = set(), [], []
    for entry in entries:
        values = entry["values"]
        name = values[name_index] if name_index < len(values) else ""
        if compact(name) and not is_sum_label(name):
            if not is_row_label(name):
                group.append(values)
                everyone.append(values)
            continue
        if any(is_sum_label(text) for text in values if compact(text)) \
                or any(rows and sums_rows_above(values, rows, name_index) for rows in (group, everyone)):
            found.add(entry["sourceRow"])
            group = []
    return found


def wordy_rows(entries, name_index, left):
    """The source rows, among the entries not in left, that name nobody and
    hold nothing of anybody's pay: the 姓名 cell empty or a footer's label,
    and no cell with a number or an address (a title over the next
    workshop, 备注：…, 制表人：… 审核人：…, the signing date). A row with
    figures or an address stays, its missing name said."""
    if name_index is None:
        return set()
    found = set()
    for entry in entries:
        values = entry["values"]
        name = values[name_index] if name_index < len(values) else ""
        if entry["sourceRow"] in left or (compact(name) and not is_row_label(name)):
            continue
        if not any(amount_of(text) is not None or ADDRESS.search(text) for text in values if compact(text)):
            found.add(entry["sourceRow"])
    return found


def header_row(rows):
    """The index of the table's header row. Exported sheets put a title, a
    unit line or blank rows above the table; its header is the first row
    with a 姓名 column among several titles. Without one the first row is
    the header."""
    for index, row in enumerate(rows[:HEADER_SEARCH_ROWS]):
        texts = [compact(text) for text, _ in row]
        if sum(1 for t in texts if t) >= 2 and any("姓名" in t for t in texts):
            return index
    return 0


def merged_label(rows, merges, r, c):
    """What heads cell (r, c): (the merge or the cell itself, its text). A
    merged range shows its first cell's text over all of its cells."""
    for m in merges:
        if m[0] <= r <= m[2] and m[1] <= c <= m[3]:
            return m, heading_text(rows[m[0]][m[1]][0]).strip() if m[1] < len(rows[m[0]]) else ""
    return (r, c), heading_text(rows[r][c][0]).strip() if c < len(rows[r]) else ""


def is_group(m, row):
    """Whether a merged range ends in the row and spans columns: a group
    title such as 应发工资 over its items."""
    return m[2] == row and m[3] > m[1]


def group_row_above(rows, top, merges):
    """Whether the row above the header rows names groups only: some exports
    merge 应发工资 and 扣款 over their items there and write every title, 姓名
    among them, below (so both groups may hold a 合计). A title or a unit
    line ("单位：元", a label and a colon) is no group, nor is a title merged
    over the whole table, 姓名 under it too."""
    if top == 0:
        return False
    for m in merges:
        if m[0] != top - 1 or not is_group(m, top - 1):
            continue
        title = merged_label(rows, merges, top - 1, m[1])[1]
        if title and ":" not in title and "：" not in title:
            spanned = [compact(merged_label(rows, merges, top, c)[1]) for c in range(m[1], min(m[3] + 1, len(rows[top])))]
            if all(spanned) and not any("姓名" in t for t in spanned):
                return True
    return False


def groups_over_next_row(rows, merges, row):
    """Whether a group title of the row heads columns that all carry titles
    of their own in the next row (a title merged down into that row heads
    it there too)."""
    if row + 1 >= len(rows):
        return False
    for m in merges:
        if is_group(m, row):
            below = [merged_label(rows, merges, row + 1, c)[1] for c in range(m[1], min(m[3] + 1, len(rows[row + 1])))]
            if below and all(below):
                return True
    return False


def header_texts(rows, top, merges, titles_row=None):
    """The column titles and the number of header rows. The header goes one
    row further down while a group title (应发工资, 固定工资, 扣款) is merged
    across columns that all carry titles of their own in the next row; a
    column is named by its path of titles from the top, joined by "-"
    (应发工资-固定工资-基本工资). A title merged down over several header rows
    counts once. Rows above titles_row name the groups and nothing else."""
    titles_row = top if titles_row is None else titles_row
    bottom = titles_row
    while groups_over_next_row(rows, merges, bottom):
        bottom += 1
    titles = []
    for column in range(len(rows[top])):
        path, last = [], None
        for r in range(top, bottom + 1):
            place, text = merged_label(rows, merges, r, column)
            if not text or place is last or (r < titles_row and not (len(place) == 4 and place[3] > place[1])):
                continue
            path.append(text)
            last = place
        titles.append("-".join(path))
    return titles, bottom - top + 1


# The titles of the pay itself, which every heading of a pay table holds.
PAY_TOTAL = re.compile(r"应发|实发|工资")
# A unit behind a title: 实发工资（元）, 金额(万元).
TITLE_UNIT = re.compile(r"[(（](?:人民币)?(?:元|万元|千元|%)[)）]$")


def unitless(text):
    return TITLE_UNIT.sub("", compact(text))


def repeated_headings(rows, merges, top, first, name_column=None):
    """The rows below the header that repeat its titles (a sheet of two
    workshops or months stacked, each under its own heading rows), known by
    their words against the header, wherever they stand: two cells or more,
    and more than half of those filled, hold a title of the header, in
    whatever column, with or without its unit (实发工资（元）); a title
    worded otherwise (实发金额 for 实发工资) does not hide the row. A row
    naming somebody under the names' column is nobody's heading (dates
    under headings of dates), nor is one naming none of the pay's own
    titles (应发, 实发, 工资) where the header names them: the heading of
    another table (the company's share of 养老保险 … under the pay table)."""
    titles = set()
    for r in range(top, first):
        for c in range(len(rows[r])):
            text = unitless(merged_label(rows, merges, r, c)[1])
            if text:
                titles.add(text)
    # The pay's own titles (应发工资, 实发工资): a heading of the pay table
    # repeats one of them, a table of the company's share under it none.
    paid = any(PAY_TOTAL.search(title) for title in titles)
    repeated = set()
    for r in range(first, len(rows)):
        filled = [unitless(heading_text(text)) for text, _ in rows[r] if compact(heading_text(text))]
        matched = sum(1 for text in filled if text in titles)
        name = unitless(heading_text(rows[r][name_column][0])) \
            if name_column is not None and name_column < len(rows[r]) else ""
        titled = is_name_title(compact(name))
        named = bool(name) and name not in titles and not titled
        pays = not paid or any(PAY_TOTAL.search(text) for text in filled)
        # Its names' column headed again (员工姓名 for 姓名) over the pay's own
        # titles is the pay table going on, however the rest is worded.
        if (matched >= 2 and matched * 2 > len(filled) or titled and paid and len(filled) >= 3) \
                and not named and pays:
            repeated.add(r)
    return repeated


def other_tables(rows, first, name_column, headings):
    """The tables under the pay table with headings of their own (the
    company's share of social insurance, 单位缴纳部分: 序号 | 姓名 | 部门 |
    养老保险 …): each from the row heading it — its names' column titled
    姓名 again, no repeated heading of the pay table — with the title of one
    text right above it, up to the pay table's next heading. Their rows are
    nobody's pay. [(first, last, title)] by sheet rows counted from 0."""
    found = []
    r = first
    while name_column is not None and r < len(rows):
        cell = rows[r][name_column][0] if name_column < len(rows[r]) else ""
        if r in headings or not is_name_title(compact(heading_text(cell))):
            r += 1
            continue
        filled = [heading_text(text).strip() for text, _ in rows[r - 1] if compact(heading_text(text))] \
            if r - 1 >= first else []
        start = r - 1 if len(filled) == 1 and not re.search(r"[0-9]", filled[0]) else r
        end = r
        while end + 1 < len(rows) and end + 1 not in headings:
            end += 1
        while end > r and not any(text or error for text, error in rows[end]):
            end -= 1
        found.append((start, end, filled[0] if start < r else "、".join(
            heading_text(text).strip() for text, _ in rows[r] if compact(heading_text(text)))))
        r = end + 1
    return found


def heading_order(rows, heading, titles):
    """The sheet column each column of the header takes its values from in
    the rows below a repeated heading row: the column that heading gives its
    title (its last part, with or without a unit); a title that heading
    words otherwise (实发金额 for 实发工资) the heading's cells no title took,
    in their order, where they are as many, else its own column where no
    other title took it."""
    leaves = [unitless(title.split("-")[-1]) for title in titles]
    found = {}
    for c, (text, _) in enumerate(rows[heading]):
        leaf = unitless(heading_text(text))
        if leaf in leaves and leaf not in found:
            found[leaf] = c
    taken = set(found.values())
    worded = [c for c, (text, _) in enumerate(rows[heading]) if compact(heading_text(text)) and c not in taken]
    unfound = [c for c, leaf in enumerate(leaves) if leaf not in found]
    paired = dict(zip(unfound, worded)) if len(worded) == len(unfound) else {}
    order = []
    for c, leaf in enumerate(leaves):
        if leaf in found:
            order.append(found[leaf])
        else:
            order.append(paired.get(c, c if c not in taken else None))
    return order


def merges_allowed(rows, first, merges, name_column, headings=frozenset()):
    """Merged ranges above the first data row belong to the title and the
    header. Below it a merge is read only in rows without a name (合计,
    制表/审核, also where that label stands in the 姓名 column) and in the
    header's repeated rows (headings): in an employee's row its value would
    stand for one cell."""
    def named(r):
        name = rows[r][name_column][0]
        return r not in headings and name.strip() and not is_row_label(name)

    for top, _, bottom, _ in merges:
        if bottom < first:
            continue
        if name_column is None or any(named(r) for r in range(max(top, first), bottom + 1)):
            return False
    return True


def table_of(name, rows, merges, merged_message, hidden=frozenset()):
    """One sheet's header and row entries, and which of its columns the
    workbook hides (hidden: their sheet column indexes)."""
    top = header_row(rows)
    if not rows or all(text == "" and not error for text, error in rows[top]):
        raise Refusal(EMPTY_SHEET)
    titles_row = top
    while group_row_above(rows, top, merges):
        top -= 1
    titles, header_rows = header_texts(rows, top, merges, titles_row)
    first = top + header_rows
    table = rows[top:]
    if any(len(text) > MAX_CELL for row in table for text, _ in row):
        raise Refusal(LONG_CELL)
    name_column = name_column_of(titles)
    # The heading repeated under the table heads the rows below it: no row of
    # anybody.
    headings = repeated_headings(rows, merges, top, first, name_column)
    others = other_tables(rows, first, name_column, headings)
    apart = {r for start, end, _ in others for r in range(start, end + 1)}
    if not merges_allowed(rows, first, merges, name_column, headings | apart):
        raise Refusal(merged_message)
    # Columns with nothing in them (formatting run past the table) are no
    # columns of the table.
    used = [c for c in range(len(titles))
            if any(row[c][0] or row[c][1] for r, row in enumerate(table, top) if r not in apart)]
    headers = [titles[c] for c in used]
    for c in used:
        # The refusal says which title is missing or which cell of the
        # header cannot be read, and why.
        broken = next((r for r in range(top, first) if rows[r][c][1]), None)
        if broken is not None:
            problem = rows[broken][c][1]
            raise Refusal(BAD_HEADER + "工作表“%s”的标题单元格%s%d：%s%s" % (
                name, column_letters(c), broken + 1, problem, "" if problem.endswith("。") else "。"))
        if titles[c] == "":
            raise Refusal(BAD_HEADER + "工作表“%s”的%s列没有标题。" % (name, column_letters(c)))
    entries = []
    order = list(range(len(titles)))   # the sheet column of each column's values
    for index in range(first, len(rows)):
        if index in headings:
            order = heading_order(rows, index, titles)
            continue
        if index in apart:
            continue
        row = [rows[index][order[c]] if order[c] is not None and order[c] < len(rows[index]) else ("", "")
               for c in used]
        if any(text or error for text, error in row):
            entry = {"sourceRow": index + 1, "values": [text for text, _ in row],
                     "error": joined_errors(error for _, error in row)}
            # Columns whose number has lost digits: the panel names them
            # and holds back the rows that would send them.
            lost = [i for i, (text, _) in enumerate(row) if isinstance(text, LongNumberText)]
            if lost:
                entry["longNumbers"] = lost
            entries.append(entry)
    # Subtotals and totals sum the people: no row of anybody, said once.
    name_index = used.index(name_column) if name_column in used else None
    sums = sum_rows(entries, name_index)
    # Titles, remarks and signatures between and under the people: nobody.
    words = wordy_rows(entries, name_index, sums)
    return {"name": name, "headers": headers,
            "rows": [entry for entry in entries if entry["sourceRow"] not in sums | words],
            "sumRows": [entry for entry in entries if entry["sourceRow"] in sums],
            "wordRows": [entry["sourceRow"] for entry in entries if entry["sourceRow"] in words],
            "hiddenColumns": [i for i, c in enumerate(used) if c in hidden],
            "otherTables": [{"firstRow": start + 1, "lastRow": end + 1, "title": title} for start, end, title in others]}


# A pay sheet heads the pay of each person: a name column and one of these
# words among its titles. A bank's transfer list (姓名 | 账号 | 金额) or a
# sheet of the departments' sums is none.
PAY_WORDS = ("工资", "薪", "应发", "实发", "个税", "所得税", "社保", "公积金", "扣款", "代扣", "绩效", "奖金", "津贴",
             "补贴")


def is_pay_sheet(titles):
    """Whether a sheet's column titles head the pay of each person."""
    return name_column_of(titles) is not None and any(word in compact(title) for title in titles
                                                      for word in PAY_WORDS)


def sheet_titles(rows):
    """The texts of a sheet's header row (header_row), as they stand."""
    return [heading_text(text).strip() for text, _ in rows[header_row(rows)]] if rows else []


def sheets_from_cells(sheets, visible, merged_message):
    """Each sheet's table (table_of), each marked whether it is a pay sheet.
    A sheet that is no pay sheet is passed over where it cannot be read (a
    bank's transfer list with a column untitled), so long as the book holds
    a pay sheet: named, never the book's refusal."""
    if visible == 0:
        raise Refusal(NO_VISIBLE)
    sheets = [sheet for sheet in sheets if any(text or error for row in sheet[1] for text, error in row)]
    if not sheets:
        raise Refusal(NO_DATA)
    tables, refusals = [], []
    for name, rows, merges, hidden in sheets:
        pay = is_pay_sheet(sheet_titles(rows))
        try:
            table = table_of(name, rows, merges, merged_message, hidden)
        except Refusal as refusal:
            table, refusal = {"name": name, "headers": [], "rows": [], "hiddenColumns": []}, refusal
            refusals.append((pay, refusal))
        table["paySheet"] = pay
        tables.append(table)
    refused_pay = [refusal for pay, refusal in refusals if pay]
    if refused_pay:
        raise refused_pay[0]
    if refusals and not any(table["paySheet"] for table in tables):
        raise refusals[0][1]
    return tables


def _zip_entry_count(stream, limit):
    """The number of entries the ZIP directory of the open binary stream
    holds, found as zipfile finds them (the end record within the last
    64 KiB + 22 bytes, the ZIP64 records before it) and counted by walking
    the directory headers without building any, stopping past limit: a
    result above limit means "more than limit". The counts the end records
    claim are not trusted, neither high nor low. Raises zipfile.BadZipFile
    when the end records or the directory are damaged."""
    size = stream.seek(0, os.SEEK_END)
    tail_start = max(size - 22 - 65536, 0)
    stream.seek(tail_start)
    tail = stream.read()
    at = len(tail) - 22
    if at < 0 or tail[at:at + 4] != b"PK\x05\x06" or tail[-2:] != b"\0\0":
        at = tail.rfind(b"PK\x05\x06")
    if at < 0 or len(tail) - at < 22:
        raise zipfile.BadZipFile("no end of central directory")
    directory_size, = struct.unpack("<12xL", tail[at:at + 16])
    directory_end = tail_start + at
    if directory_end >= 20:
        stream.seek(directory_end - 20)
        locator = stream.read(20)
        if locator[:4] == b"PK\x06\x07" and directory_end >= 76:
            stream.seek(directory_end - 76)
            record = stream.read(56)
            if record[:4] == b"PK\x06\x06":
                directory_size, = struct.unpack("<40xQ", record[:48])
                directory_end -= 76
    position = directory_end - directory_size
    if position < 0:
        raise zipfile.BadZipFile("bad central directory offset")
    stream.seek(position)
    walked = 0
    while position < directory_end and walked <= limit:
        header = stream.read(46)
        if len(header) != 46 or header[:4] != b"PK\x01\x02":
            raise zipfile.BadZipFile("bad central directory header")
        name, extra, comment = struct.unpack("<28xHHH12x", header)
        position += 46 + name + extra + comment
        stream.seek(position)
        walked += 1
    return walked


def _local_names(path):
    """The member names of the local headers in a ZIP file's first 64 KiB.
    They stand in order from the start, so a package cut short still tells
    what it held."""
    with open(path, "rb") as stream:
        head = stream.read(65536)
    names = []
    for match in re.finditer(rb"PK\x03\x04", head):
        at = match.start()
        if at + 30 > len(head):
            break
        length, = struct.unpack("<H", head[at + 26:at + 28])
        names.append(head[at + 30:at + 30 + length].decode("utf-8", "replace"))
    return names, head


def package_refusal(path, xls_name):
    """Why a ZIP file cannot be read as the payroll workbook, or None for
    an .xlsx of sound directory under its own name."""
    try:
        with open(path, "rb") as stream:
            # Counted before zipfile builds an entry for every header.
            if _zip_entry_count(stream, MAX_ENTRIES) > MAX_ENTRIES:
                raise Refusal(UNPACKED)
        with zipfile.ZipFile(path) as package:
            names, whole = package.namelist(), True
        head = b""
    except zipfile.BadZipFile:
        (names, head), whole = _local_names(path), False
    # An OpenDocument package stores its mimetype first, uncompressed.
    if head.find(b"opendocument.spreadsheet", 0, 200) >= 0 or (
            "content.xml" in names and ("mimetype" in names or "META-INF/manifest.xml" in names)):
        return ODS
    if whole:
        workbook = any(name.startswith("xl/") for name in names)
    else:
        workbook = any(name.startswith("xl/") or name == "[Content_Types].xml" for name in names)
    if not workbook:
        return OTHER_PACKAGE
    if not whole:
        return DAMAGED_XLSX_AS_XLS if xls_name else DAMAGED_XLSX
    return XLSX_AS_XLS if xls_name else None


def read_book(path, runtime):
    lower = path.lower()
    if not (lower.endswith(".xls") or lower.endswith(".xlsx")) or not os.path.isfile(path) \
            or os.path.getsize(path) > MAX_FILE:
        raise Refusal(FILE_RULE)
    if os.path.getsize(path) == 0:
        raise Refusal(EMPTY_FILE)
    first = sha256_file(path)
    with open(path, "rb") as stream:
        head = stream.read(512)
    magic = head[:8]
    xls_name = lower.endswith(".xls")
    # Told before a reader fails on the file with a reason of its own.
    # Programs that "export to Excel" often write an HTML or tab-separated
    # table under either suffix: text, without the NUL bytes of a binary
    # file (or UTF-16 text with its byte order mark).
    binary_workbook = magic == OLE_SIGNATURE or magic[:2] in BIFF_BOF
    if not binary_workbook and (b"\x00" not in head or head[:2] in (b"\xff\xfe", b"\xfe\xff")):
        raise Refusal(TEXT_TABLE % (".xls" if xls_name else ".xlsx"))
    if binary_workbook and not xls_name:
        raise Refusal(NOT_XLSX)
    if magic.startswith(b"PK") or not xls_name:
        refusal = package_refusal(path, xls_name)
        if refusal:
            raise Refusal(refusal)
    if not xls_name:
        try:
            sheets = read_xlsx(path, runtime)
        except (zipfile.BadZipFile, zlib.error, EOFError):
            raise Refusal(DAMAGED_XLSX) from None   # a member's data is damaged
    else:
        sheets = sheets_from_cells(*read_xls(path, runtime))
    if sha256_file(path) != first:
        raise Refusal(CHANGED_WHILE_READ)
    return {"path": os.path.abspath(path), "sha256": first, "sheets": sheets}


def read_xlsx(path, runtime):
    """The sheets of an .xlsx package whose directory reads."""
    with zipfile.ZipFile(path) as package:
        infos = package.infolist()
        if len(infos) > MAX_ENTRIES or sum(i.file_size for i in infos) > MAX_UNPACKED:
            raise Refusal(UNPACKED)
        if any(i.filename.startswith("xl/externalLinks/") or "vbaProject" in i.filename for i in infos):
            raise Refusal(LINKS)
        name = None
        match = re.search(rb'<sheet\b[^>]*\bname="([^"]*)"', package.read("xl/workbook.xml"))
        if match:
            import html
            name = html.unescape(match.group(1).decode("utf-8"))
        cells = read_fast(path, package, runtime)
    if cells is not None:
        return sheets_from_cells([(name or "Sheet1", cells, [], set())], 1, XLSX_MERGED)
    return sheets_from_cells(*read_xlsx_full(path, runtime))


def has_controls(text, single_line):
    if single_line:
        return any(unicodedata.category(c) in ("Cc", "Zl", "Zp") for c in text)
    return any((ord(c) < 32 and c not in "\n\t") or ord(c) == 127 for c in text)


def normalize(text):
    return text.replace("\r\n", "\n").replace("\r", "\n")


def expand(template, variables, limit, label, single_line):
    text = normalize(template)
    if not text.strip():
        raise Refusal(label + "不能为空。")
    if len(text) > limit:
        raise Refusal(label + "模板超出%d字。" % (len(text) - limit))
    if single_line and "\n" in text:
        raise Refusal("邮件标题不能换行。")
    if has_controls(text, single_line):
        raise Refusal(label + "不能包含控制字符。")
    rest = TOKEN.sub("", text)
    if "{" in rest or "}" in rest or OPEN_VARIABLE.search(rest):
        raise Refusal("变量括号不完整，请使用插入变量。")

    def replace(match):
        name = next(g for g in match.groups() if g is not None)
        if name not in variables:
            raise Refusal("未知变量：%s。" % name)
        return variables[name]

    result = TOKEN.sub(replace, text)
    if single_line and ("\n" in result or "\r" in result):
        raise Refusal("邮件标题替换后不能包含换行。")
    result = normalize(result)
    if has_controls(result, single_line):
        raise Refusal(label + "替换后不能包含控制字符。")
    if len(result) > limit:
        raise Refusal(label + "替换后超出%d字。" % (len(result) - limit))
    return result


def attachment_bytes(company, month, fields):
    import xlsxwriter
    buffer = io.BytesIO()
    book = xlsxwriter.Workbook(buffer, {"in_memory": True, "strings_to_formulas": False,
                                        "strings_to_urls": False, "strings_to_numbers": False})
    book.set_properties({"created": datetime.datetime(2000, 1, 1, 0, 0, 0)})
    sheet = book.add_worksheet("工资条")
    sheet.set_column(0, 0, 24)
    sheet.set_column(1, 1, 50)
    title = book.add_format({"font_size": 16, "bold": True, "align": "center", "valign": "vcenter"})
    cell = book.add_format({"border": 1, "text_wrap": True, "valign": "vcenter"})
    sheet.merge_range(0, 0, 0, 1, company + " 工资条" if company else "工资条", title)
    sheet.write_string(1, 0, "工资所属月份", cell)
    sheet.write_string(1, 1, month, cell)
    for index, (header, value) in enumerate(fields, start=2):
        sheet.set_row(index, max(26, 18 * (1 + max(len(header) // 12, len(value) // 25))))
        sheet.write_string(index, 0, header, cell)
        sheet.write_string(index, 1, value, cell)
    sheet.set_paper(9)
    sheet.fit_to_pages(1, 0)
    sheet.print_area(0, 0, len(fields) + 1, 1)
    book.close()
    return buffer.getvalue()


def safe_part(text):
    return "".join("_" if c in FILE_NAME_REFUSED else c for c in text)


def attachment_name(company, month, name, row):
    company, name = safe_part(company), safe_part(name)

    def form():
        # Without a company the name starts with the month, not with "_".
        if not company:
            return "%s_工资条_%s_%d.xlsx" % (month, name, row)
        return "%s_%s_工资条_%s_%d.xlsx" % (company, month, name, row)

    while len(form()) > 160 or len(form().encode("utf-8")) > 240:
        if not company and not name:
            break
        if len(company.encode("utf-8")) >= len(name.encode("utf-8")):
            company = company[:-1]
        else:
            name = name[:-1]
    return form()


def prepare(request, runtime):
    book = read_book(request["path"], runtime)
    if book["sha256"] != request.get("sha256"):
        raise Refusal("来源工资表已变化，请重新导入。")
    sheet_index = request.get("sheet")
    if not isinstance(sheet_index, int) or isinstance(sheet_index, bool) or not 0 <= sheet_index < len(book["sheets"]):
        raise Refusal("工作表选择已失效。")
    sheet = book["sheets"][sheet_index]
    count = len(sheet["headers"])
    name_column, email_column, columns = request.get("nameColumn"), request.get("emailColumn"), request.get("columns")

    def index_ok(value):
        return isinstance(value, int) and not isinstance(value, bool) and 0 <= value < count

    if not isinstance(columns, list) or name_column == email_column or not index_ok(name_column) \
            or not index_ok(email_column) or not all(index_ok(c) for c in columns):
        raise Refusal("姓名、邮箱或附件列设置无效。")
    if not columns or len(set(columns)) != len(columns):
        raise Refusal("请至少选择一个附件列，且列不能重复。")
    company = str(request.get("company") or "").strip()
    month = str(request.get("month") or "")
    if len(company) > 120 or not MONTH.fullmatch(month):
        raise Refusal("公司名称过长或工资所属月份无效。")
    selected = request.get("selected")
    if not isinstance(selected, list) or not selected or len(set(map(str, selected))) != len(selected):
        raise Refusal("请选择不重复的员工记录。")
    purpose = request.get("purpose") or "send"
    if purpose not in ("export", "preview", "send"):
        raise Refusal("不支持的工资条用途。")
    problems = []
    display_name = str(request.get("displayName") or "")
    if purpose != "export":
        if has_controls(display_name, True):
            problems.append("发件显示名称不能包含换行或控制字符。")
        elif len(display_name.strip()) > 40:
            problems.append("发件显示名称超过40字，请缩短。")
    edits = request.get("edits") or {}
    wanted = set(selected)
    messages, previews = [], []
    for row in sheet["rows"]:
        source_row = row["sourceRow"]
        if source_row not in wanted:
            continue
        if row["error"]:
            raise Refusal("第%d行含错误或无缓存公式，请重新计算保存后导入。" % source_row)
        lost = [c for c in columns if c in row.get("longNumbers", ())]
        if lost:
            raise Refusal(LOST_DIGITS % (source_row, "”“".join(sheet["headers"][c] for c in lost)))
        values = list(row["values"])
        edit = edits.get(str(source_row)) or {}
        name = str(edit.get("name", values[name_column])).strip()
        email = recipient_address(str(edit.get("email", values[email_column])), name).strip()
        if not name or len(name) > 120 or (purpose != "export" and not (len(email) <= 254 and ADDRESS.fullmatch(email))):
            raise Refusal("第%d行的姓名或邮箱无效。" % source_row)
        values[name_column], values[email_column] = name, email
        subject = body = ""
        if purpose != "export":
            variables = {"姓名": name, "工资所属月份": month, "公司名称": company}
            try:
                subject = expand(str(request.get("subject") or ""), variables, 50, "邮件标题", True)
            except Refusal as refusal:
                problems.append("第%d行：%s" % (source_row, refusal))
            try:
                body = expand(str(request.get("body") or ""), variables, 500, "邮件正文", False)
            except Refusal as refusal:
                problems.append("第%d行：%s" % (source_row, refusal))
        fields = [[sheet["headers"][c], values[c]] for c in columns]
        data = attachment_bytes(company, month, fields)
        messages.append({"sourceRow": source_row, "recipient": email, "name": name, "subject": subject,
                         "body": body, "filename": attachment_name(company, month, name, source_row),
                         "attachment": base64.b64encode(data).decode("ascii"),
                         "sha256": hashlib.sha256(data).hexdigest()})
        previews.append({"sourceRow": source_row, "fields": fields})
    if purpose != "export":
        seen = set()
        for message in messages:
            folded = message["recipient"].casefold()
            if folded in seen:
                raise Refusal("所选员工存在相同收件邮箱，请核对后分开处理。")
            seen.add(folded)
    if len(messages) != len(selected):
        raise Refusal("选择的员工记录已失效，请重新导入。")
    if sum(len(m["attachment"]) for m in messages) > MAX_ATTACHMENTS:
        raise Refusal("本批附件超过100MB，请拆分发送。")
    if purpose == "send" and problems:
        text = "\n".join(problems[:MAX_LISTED])
        if len(problems) > MAX_LISTED:
            text += "\n另有%d项问题。" % (len(problems) - MAX_LISTED)
        raise Refusal(text)
    return {"messages": messages, "previews": previews, "mailErrors": problems, "displayName": display_name.strip()}


def main():
    sys.stdout.reconfigure(encoding="utf-8")
    request = json.loads(sys.stdin.buffer.read(MAX_REQUEST).decode("utf-8"))
    runtime = request["runtime"]
    for folder in ("invoicebatch-deps", "payslip-deps"):
        path = os.path.join(runtime, folder)
        if os.path.isdir(path):
            sys.path.insert(0, path)
    try:
        operation = request.get("operation")
        if operation == "load":
            answer = {"ok": True, "result": read_book(request["path"], runtime)}
        elif operation == "prepare":
            answer = {"ok": True, "result": prepare(request, runtime)}
        else:
            answer = {"ok": False, "error": "不支持的工资条操作。"}
    except Refusal as refusal:
        answer = {"ok": False, "error": str(refusal)}
    except Exception:   # noqa: BLE001 - no detail leaves the adapter
        answer = {"ok": False, "error": GENERIC}
    sys.stdout.write(json.dumps(answer, ensure_ascii=False) + "\n")
    sys.stdout.flush()


if __name__ == "__main__":
    main()
