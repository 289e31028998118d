"""Report source import of the report centre.

Runs under the embedded interpreter with -I -B -S: one JSON request line on
standard input, one JSON answer line on standard output (the "invoiceRows"
action streams lines instead). Sources are snapshotted into a private
staging directory, read through the shipped workers (sheetlynx, pagegleam)
or the streaming reader, classified by content, and planned into the
selection that the report centre reads. Originals are only ever read.

The appendix script loads this file as a module for checked_invoice_rows and
ImportFailure, so nothing runs on import.
"""

import bisect
import datetime
import decimal
import functools
import hashlib
import json
import math
import os
import re
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import time
import unicodedata
import uuid
import xml.parsers.expat
import zipfile

# openpyxl takes numpy whenever it can be imported, and numpy's start-up (a
# BLAS thread for every core) costs more than the reader itself; nothing here
# computes with it.
sys.modules.setdefault("numpy", None)


def worker_seconds(own):
    """The seconds one worker call may take: own, or the whole number of
    milliseconds QRX_WORKER_TIME_LIMIT_MS sets, as the program's own readers
    read it (a run that must not be cut by what other programs of the
    machine take); any other text there is ignored."""
    text = os.environ.get("QRX_WORKER_TIME_LIMIT_MS", "")
    if re.fullmatch("[0-9]+", text) and 0 < int(text) < 2 ** 63:
        return int(text) / 1000
    return own


SUPPORTED = (".xls", ".xlsx", ".pdf")
MAX_ENTRIES = 2000
MAX_FILES = 200
MAX_BYTES = 512 * 1024 * 1024
MAX_DEPTH = 8
REQUEST_LIMIT = 1024 * 1024
BLOCK = 1024 * 1024
WORKER_TIMEOUT = worker_seconds(45)
WORKER_OUTPUT_LIMIT = 64 * 1024 * 1024
WORKERS_AHEAD = 3   # worker calls in flight during the inspection
CACHE_LIMIT = 128 * 1024 * 1024
CELL_TEXT_LIMIT = 256 * 1024
GENERIC_FAILURE = "资料无法完整读取，请检查文件是否可用。"
SCANNED_PDF = "PDF没有可识别的文字，可能是扫描件；请上传原始Excel或可选择文字的PDF。"
MATERIAL_ROLES = ("balance", "profit", "cashflow", "ledger", "purchase", "sales")
STATEMENT_ROLES = ("balance", "profit", "cashflow", "ledger")
DEFAULT_VAVORARI_ROLES = ["balance", "profit", "purchase", "sales"]
PROGRAM_SUFFIX = ".exe" if os.name == "nt" else ""


class ImportFailure(Exception):
    """A failure whose text is the run's (or the file's) message."""

    def __init__(self, message):
        Exception.__init__(self, message)
        self.message = message


class FileFailure(Exception):
    """Ends the inspection of one file; the run goes on."""

    def __init__(self, message):
        Exception.__init__(self, message)
        self.message = message


# ---------------------------------------------------------------- policy

POLICY = {}
FIXED_POLICY = (
    ("schema", "invoice-header-policy"),
    ("version", 1),
    ("maximumHeaderRows", 30),
    ("minimumScore", 8),
    ("summaryBonus", 3),
    ("summaryName", "信息汇总"),
    ("normalizationPattern", "[\\s\\r\\n:：()（）_-]"),
)
REQUIRED_FIELDS = ("amount", "issueDate", "invoiceNumber", "digitalNumber",
                   "buyerTaxId", "buyerName", "sellerTaxId", "sellerName")


def configure_policy(policy):
    if not isinstance(policy, dict):
        raise ImportFailure("发票选表规则缺失或版本不匹配，请使用配套完整程序。")
    for key, value in FIXED_POLICY:
        if key not in policy or type(policy[key]) is not type(value) or policy[key] != value:
            raise ImportFailure("发票选表规则缺失或版本不匹配，请使用配套完整程序。")
    aliases = policy.get("aliases")
    if not isinstance(aliases, dict) or any(field not in aliases for field in REQUIRED_FIELDS):
        raise ImportFailure("发票字段规则不完整，未采用本次资料。")
    pattern = re.compile(policy["normalizationPattern"])
    alias_fields = {}
    for field, texts in aliases.items():
        if not isinstance(field, str) or not isinstance(texts, list) or not texts:
            raise ImportFailure("发票字段规则无效，未采用本次资料。")
        for text in texts:
            if not isinstance(text, str) or not text.strip():
                raise ImportFailure("发票字段别名无效，未采用本次资料。")
            normalized = pattern.sub("", text.strip().lower())
            if alias_fields.get(normalized, field) != field:
                raise ImportFailure("发票字段规则冲突，未采用本次资料。")
            alias_fields[normalized] = field
    POLICY.clear()
    POLICY.update({
        "object": policy,
        "pattern": pattern,
        "aliases": alias_fields,
        "maximumHeaderRows": policy["maximumHeaderRows"],
        "minimumScore": policy["minimumScore"],
        "summaryBonus": policy["summaryBonus"],
        "summaryName": policy["summaryName"],
    })


def header_field(text):
    return POLICY["aliases"].get(POLICY["pattern"].sub("", text.strip().lower()))


# A unit behind a title other than the aliases' own (元).
TITLE_UNIT = re.compile(r"(?:人民币)?(?:万元|千元|元)$|%$")


def heading_field(text):
    """The field a heading's cell names, also with a unit behind it other
    than the aliases' own (金额（万元）)."""
    normalized = POLICY["pattern"].sub("", (text or "").strip().lower())
    return POLICY["aliases"].get(normalized) or POLICY["aliases"].get(TITLE_UNIT.sub("", normalized))


INVOICE_DAYS = ("invoiceNumber", "digitalNumber", "issueDate")
# The record listed_records gives for a row that lists nothing: no line of
# an invoice, it ends the invoice above (InvoiceLineReader).
ROW_BREAK = {"rowBreak": "-"}


def heading_row(texts, row):
    """What a row below a table's header is by its texts (ReadInvoiceHeadingRow;
    texts: those under the table's columns, row: all of the row's):
    "repeated", the table's heading again (a list of months stacked in one
    sheet heads each month) — three or more, and at least half of those
    filled, name a column in whatever order, the invoice's number or day
    among them; "other", the heading of a table of sums under the list —
    columns named without the invoices' number or day, a count among its
    titles (份数, 张数), or its title alone in the row (按购买方汇总); None
    for any other row."""
    filled = [text for text in texts if POLICY["pattern"].sub("", (text or "").strip().lower())]
    fields = {heading_field(text) for text in filled} - {None}
    titles = sum(1 for text in filled if heading_field(text))
    half = titles * 2 >= len(filled)
    invoices = bool(fields & set(INVOICE_DAYS))
    if titles >= 3 and half and invoices:
        return "repeated"
    if titles >= 2 and half and not invoices:
        return "other"
    texts = [text for text in row if (text or "").strip()]
    counted = len(texts) >= 2 and any(is_count_label(text) and not re.search(r"[0-9:：]", text) for text in texts)
    if counted or (len(texts) == 1 and is_summary_title(texts[0])):
        return "other"
    return None


def heading_columns(cells, columns):
    """Where a row's cells ((column, text) pairs) repeat the table's heading,
    the columns that heading gives the rows below it, whatever its order
    (RepeatedHeadingColumns): each field the column it heads there, a field
    it leaves out its column before where no other field took it; None for
    any other row."""
    texts = dict(cells)
    if heading_row([texts.get(column, "") for column in columns.values()], texts.values()) != "repeated":
        return None
    return repeated_columns(texts, columns)


def repeated_columns(texts, columns):
    again, taken = {}, set()
    for column, text in sorted(texts.items()):
        field = heading_field(text)
        if field and field in columns and field not in again:
            again[field] = column
            taken.add(column)
    for field, column in columns.items():
        if field not in again and column not in taken:
            again[field] = column
    return again


def labels_the_row(texts):
    """Whether a row lists nothing by its first filled cell: a sum's, a
    count's or a signer's label (合计, 金额合计：, 发票份数：7, 制表人：), in
    whatever column it stands (LabelsTheRow)."""
    first = next((text for text in texts if (text or "").strip()), "")
    return bool(first) and (is_sum_label(first) or is_count_label(first) or is_signature_label(first))


def listed_records(rows, columns, rate_pairs=()):
    """The records one table lists, as the invoice import reads a sheet's
    rows (ReadSheetRows): rows are (row, {column: text}) in order below the
    header; yields (row, the columns in effect, {field: text}). A heading
    repeated heads the rows under it in its own order; the heading of a table
    of sums begins rows that list nothing up to the list's next heading; a
    row labelled as a sum, a count or a signature lists nothing; a row holding
    only the rest of a goods name under a goods line goes on with that line's
    name; in a register of rates a row's 金额 and 税额 are those of the pairs
    that hold them (summed), its rate theirs where it has no rate column."""
    pending = None
    summary = False
    for row, cells in rows:
        texts = [cells.get(column, "") for column in columns.values()]
        whole = [cells[column] for column in sorted(cells)]
        kind = heading_row(texts, whole)
        if kind == "repeated":
            columns = repeated_columns(cells, columns)
        if kind is not None or summary or labels_the_row(whole):
            # No invoice's line: the line above ends there.
            summary = (summary or kind == "other") and kind != "repeated"
            if pending:
                yield pending
            pending = None
            yield row, columns, dict({field: "" for field in columns}, **ROW_BREAK)
            continue
        goods = goods_name_alone(cells, columns)
        if pending and goods and pending[2].get("productName"):
            pending[2]["productName"] += goods   # a long name wrapped onto a row of its own
            continue
        if pending:
            yield pending
        record = {field: (cells.get(column) or "").strip() for field, column in sorted(columns.items())}
        rated_figures(record, cells, columns, rate_pairs)
        pending = (row, columns, record)
    if pending:
        yield pending


def goods_name_alone(cells, columns):
    """The text of a row that holds nothing but one cell under the goods
    column; "" for any other row."""
    filled = [(column, text.strip()) for column, text in cells.items() if (text or "").strip()]
    goods = columns.get("productName")
    return filled[0][1] if len(filled) == 1 and filled[0][0] == goods else ""


def rated_figures(record, cells, columns, rate_pairs):
    """A register of rates' row: 金额 and 税额 of the pairs that hold them."""
    holding = [pair for pair in rate_pairs if (cells.get(pair["amount"]) or "").strip()
               or (cells.get(pair["tax"]) or "").strip()]
    if not holding:
        return
    for field, key in (("amount", "amount"), ("taxAmount", "tax")):
        texts = [(cells.get(pair[key]) or "").strip() for pair in holding]
        values = [invoice_amount(text) for text in texts]
        unread = next((text for text, value in zip(texts, values) if value is None), None)
        record[field] = unread if unread is not None else (
            texts[0] if len(texts) == 1 else str(sum(values, decimal.Decimal(0))))
    if "taxRate" not in columns and len(holding) == 1:
        record["taxRate"] = holding[0]["rate"]


# ---------------------------------------------------------------- helpers

def sha256_file(path):
    digest = hashlib.sha256()
    with open(path, "rb") as stream:
        while True:
            block = stream.read(BLOCK)
            if not block:
                break
            digest.update(block)
    return digest.hexdigest()


def dump_line(value):
    return (json.dumps(value, ensure_ascii=False, separators=(",", ":")) + "\n").encode("utf-8")


NAME_NOISE = re.compile(r"[\s()（）]")


@functools.lru_cache(maxsize=65536)
def normalized_text(text):
    # One company typed with full-width letters, digits or brackets in one
    # list and narrow ones in another.
    return NAME_NOISE.sub("", unicodedata.normalize("NFKC", text)).lower()


def normalize_name(text):
    # Tax ids and names repeat on every row of a list: the cache saves the
    # regular expression for all but the first.
    return normalized_text(str(text))


def is_index(value, count):
    return type(value) is int and 0 <= value < count


def unique(values):
    seen = []
    for value in values:
        if value not in seen:
            seen.append(value)
    return seen


def number_text(value):
    if isinstance(value, bool):
        return "TRUE" if value else "FALSE"
    if isinstance(value, int):
        if abs(value) < 10 ** 15:
            return str(value)
        # Past a double, as the same number written with an exponent (1E+400) reads.
        value = float(value) if abs(value) <= sys.float_info.max else math.inf if value > 0 else -math.inf
    elif not isinstance(value, float):
        return ""   # no number (a list or an object where a number belongs)
    if not math.isfinite(value):
        return "NaN" if value != value else "INF" if value > 0 else "-INF"   # as spreadsheets show them
    if abs(value) >= 1e15 and value == int(value):
        return held_digits_text(value)
    return format(value, ".15g")


def held_digits_text(value):
    """A whole number of 16 or more digits with every digit the stored double
    holds and an exponent (2.433200000018001e+19, where .15g shows
    2.4332000000018e+19), as the invoice import writes a number cell under
    an invoice number: numbers that differ in their 16th digit stay apart."""
    mantissa, _, power = repr(float(value)).partition("e")
    sign = "-" if mantissa.startswith("-") else ""
    whole, _, fraction = mantissa.lstrip("-").partition(".")
    power = (int(power) if power else 0) + len(whole) - 1
    digits = (whole + fraction).rstrip("0") or "0"
    return sign + digits[0] + ("." + digits[1:] if len(digits) > 1 else "") + "e%+03d" % power


def table_key(file_index, sheet_index):
    return "%d:%d" % (file_index, sheet_index if type(sheet_index) is int else -1)


class Progress:
    """The progress record beside the run, replaced whole at each phase."""

    def __init__(self, path, staging_parent, request_id):
        self.path = path
        self.request_id = request_id
        if path:
            parent = os.path.realpath(os.path.dirname(os.path.abspath(path)))
            if not staging_parent or parent != os.path.realpath(staging_parent):
                raise ImportFailure("读取进度位置无效。")

    def write(self, phase, completed, total):
        if not self.path:
            return
        base, extension = os.path.splitext(self.path)
        pending = base + ".pending" if extension == ".json" else self.path + ".pending"
        try:
            with open(pending, "wb") as stream:
                stream.write(dump_line({"phase": phase, "completed": completed, "total": total,
                                        "requestId": self.request_id}))
            os.replace(pending, self.path)
        except OSError:
            pass


# ---------------------------------------------------------------- staging

def zip_entry_count(stream, limit):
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


class Staging:
    def __init__(self, directory):
        self.directory = directory
        self.files = []
        self.skipped = []
        self.by_digest = {}
        self.fingerprints = {}
        self.bytes_read = 0
        self.entries = 0
        self.candidates = 0

    def count_entry(self, message="资料目录超过2000个项目，请缩小导入范围。"):
        self.entries += 1
        if self.entries > MAX_ENTRIES:
            raise ImportFailure(message)

    def skip(self, display, reason):
        self.skipped.append({"source": display, "reason": reason})

    def accept_name(self, display):
        last = display.replace("\\", "/").rsplit("/", 1)[-1]
        if last.startswith("~$"):
            self.skip(display, "Office临时锁文件")
            return None
        extension = os.path.splitext(last)[1].lower()
        if extension not in SUPPORTED:
            self.skip(display, "仅支持XLS、XLSX和文本PDF资料；包内压缩文件不展开")
            return None
        return extension

    def copy_candidate(self, stream, display, original, declared, extension):
        self.candidates += 1
        if self.candidates > MAX_FILES:
            raise ImportFailure("一次最多导入200份资料，请分批选择。")
        if declared < 0 or self.bytes_read + declared > MAX_BYTES:
            raise ImportFailure("资料展开后超过512MB，请缩小导入范围。")
        target = self.directory + "/" + "%04d" % self.candidates + extension
        digest = hashlib.sha256()
        copied = 0
        descriptor = os.open(target, os.O_WRONLY | os.O_CREAT | os.O_EXCL | getattr(os, "O_BINARY", 0), 0o600)
        with os.fdopen(descriptor, "wb") as copy_stream:
            while True:
                block = stream.read(BLOCK)
                if not block:
                    break
                copied += len(block)
                self.bytes_read += len(block)
                if self.bytes_read > MAX_BYTES or copied > declared:
                    raise ImportFailure("资料在读取时发生变化或超过512MB，请重新选择。")
                digest.update(block)
                copy_stream.write(block)
        if copied < declared:
            raise ImportFailure("资料在读取时发生变化，请重新选择。")
        hexdigest = digest.hexdigest()
        if not original.lower().endswith(".zip"):
            self.fingerprints[original] = hexdigest
        kept = self.by_digest.get(hexdigest)
        if kept is not None:
            os.remove(target)
            record = self.files[kept]
            record["sources"].append(display)
            if original not in record["originalPaths"]:
                record["originalPaths"].append(original)
            self.skipped.append({"source": display, "reason": "内容完全相同，已合并", "duplicateOf": kept})
            return
        self.by_digest[hexdigest] = len(self.files)
        self.files.append({
            "path": target,
            "sources": [display],
            "originalPath": original,
            "originalPaths": [original],
            "sha256": hexdigest,
            "bytes": copied,
            "extension": extension,
        })

    def visit(self, path, display, depth, top_level):
        self.count_entry()
        info = os.lstat(path)
        if stat.S_ISLNK(info.st_mode) or getattr(info, "st_file_attributes", 0) & 0x400:
            self.skip(display, "链接或重解析目录不导入")
        elif stat.S_ISDIR(info.st_mode):
            if depth > MAX_DEPTH:
                raise ImportFailure("资料目录层级超过8层，请简化目录。")
            with os.scandir(path) as listing:
                for child in listing:
                    self.visit(os.path.join(path, child.name), display + "/" + child.name, depth + 1, False)
        elif stat.S_ISREG(info.st_mode):
            if top_level and path.lower().endswith(".zip"):
                self.read_archive(path, display)
            else:
                self.read_file(path, display)
        else:
            self.skip(display, "不是普通文件")

    def read_file(self, path, display):
        extension = self.accept_name(display)
        if extension is None:
            return
        before = os.stat(path)
        try:
            stream = open(path, "rb")
        except PermissionError:
            raise ImportFailure("无法读取文件，请检查读取权限或另存到可访问的位置。")
        with stream:
            self.copy_candidate(stream, display, path, before.st_size, extension)
        after = os.stat(path)
        if (before.st_size, before.st_mtime_ns, before.st_dev, before.st_ino) != \
                (after.st_size, after.st_mtime_ns, after.st_dev, after.st_ino):
            raise ImportFailure("资料在读取时发生变化，请重新选择。")

    def read_archive(self, path, display):
        before = os.stat(path)
        digest = sha256_file(path)
        total = 0
        with open(path, "rb") as stream:
            # Counted before zipfile builds an entry for every header.
            if zip_entry_count(stream, MAX_ENTRIES - self.entries) + self.entries > MAX_ENTRIES:
                raise ImportFailure("ZIP超过2000个项目，请缩小导入范围。")
            with zipfile.ZipFile(stream) as archive:
                members = archive.infolist()
                if len(members) + self.entries > MAX_ENTRIES:
                    raise ImportFailure("ZIP超过2000个项目，请缩小导入范围。")
                for member in members:
                    self.count_entry("ZIP超过2000个项目，请缩小导入范围。")
                    name = member.filename.replace("\\", "/")
                    parts = name[:-1].split("/") if name.endswith("/") else name.split("/")
                    if not name or name.startswith("/") or any(part in (".", "..") or ":" in part for part in parts):
                        raise ImportFailure("ZIP包含无效路径，请重新打包资料。")
                    if len(parts) > MAX_DEPTH + 1:
                        raise ImportFailure("ZIP目录层级超过8层，请简化目录。")
                    if stat.S_ISLNK(member.external_attr >> 16):
                        raise ImportFailure("ZIP包含链接，请仅打包实际资料文件。")
                    if member.flag_bits & 0x1:
                        raise ImportFailure("暂不支持密码ZIP，请解密后导入。")
                    total += member.file_size
                    if total > MAX_BYTES:
                        raise ImportFailure("ZIP展开后超过512MB，请缩小导入范围。")
                    if member.is_dir():
                        continue
                    member_display = display + "/" + name
                    extension = self.accept_name(member_display)
                    if extension is None:
                        continue
                    with archive.open(member) as reader:
                        self.copy_candidate(reader, member_display, path, member.file_size, extension)
        after = os.stat(path)
        if (before.st_size, before.st_mtime_ns) != (after.st_size, after.st_mtime_ns) or sha256_file(path) != digest:
            raise ImportFailure("ZIP在读取时发生变化，请重新选择。")
        self.fingerprints[path] = digest


def stage(sources, staging_parent):
    if not isinstance(sources, list) or not sources:
        raise ImportFailure("请先选择文件夹、ZIP或资料文件。")
    directory = tempfile.mkdtemp(prefix="report-import-", dir=staging_parent)
    state = Staging(directory)
    try:
        for source in sources:
            if not isinstance(source, str) or not source:
                raise ImportFailure(GENERIC_FAILURE)
            path = os.path.abspath(source)
            state.visit(path, os.path.basename(path) or path, 0, True)
        if not state.files:
            raise ImportFailure("未找到可读取的XLS、XLSX或PDF资料。")
    except BaseException:
        shutil.rmtree(directory, ignore_errors=True)
        raise
    return {"status": "ok", "directory": directory, "files": state.files, "skipped": state.skipped,
            "bytesRead": state.bytes_read, "sourceFingerprints": state.fingerprints}


# ---------------------------------------------------------------- classification

# A day, never the months or quarters of a range such as 2024年1-12月,
# 2024.1-12 or 2024年2-3季度.
PERIOD_PATTERN = re.compile(r"(?!(?:19|20)\d{2}\s*\.\s*\d{1,2}\s*-)"
                            r"(?:19|20)\d{2}\s*[年/.-]\s*\d{1,2}\s*[月/.-]\s*\d{1,2}(?!\d|\s*[月季])\s*日?")
# The label an issuer's name follows (编制单位（盖章）： as well), also at a
# line's start without its colon, white space after it (编制单位    甲乙有限公司).
COMPANY_SEAL = r"(?:[（(]\s*(?:盖章|公章|签章)\s*[)）])?"
COMPANY_LABEL = re.compile(r"(?:(?:编制单位|^\s*(?:企业名称|单位名称|纳税人名称))\s*" + COMPANY_SEAL + r"\s*[:：]"
                           r"|^[^\S\r\n]*(?:编制单位|企业名称|单位名称|纳税人名称)[^\S\r\n]*" + COMPANY_SEAL
                           + r"[^\S\r\n]+(?=[^\s:：]))\s*([^\r\n]*)", re.MULTILINE)
# Unicode white space, as the statement import's \\s reads it.
SPACE = "[\\t\\n\\x0b\\x0c\\r \\x85\\xa0\\u1680\\u2000-\\u200a\\u2028\\u2029\\u202f\\u205f\\u3000]"
# The company line's fields are cut as the statement import cuts them: a run
# of spaces ends the name (甲乙有限公司    会企01表).
COMPANY_CUT_SPACES = re.compile(SPACE + "{2,}")
# The header fields after the company; a label that ends another starts
# later, so 所属期间： is cut before 所属. The signers' words are the row
# labels' table's (company_cut_labels).
COMPANY_CUT_FIELDS = (r"金额单位|单位负责人|单位|税款所属期|所属期间|所属期|报告期间|报告期|报表期间|会计期间|编制日期|"
                      r"报表日期|截止日期|截至日期|报送日期|报出日期|打印日期|填报日期|日期|期间|币种|表号|纳税人识别号|"
                      r"统一社会信用代码")
_company_cut_labels = None


def company_cut_labels():
    """The labels of the header fields and the signers after a company."""
    global _company_cut_labels
    if _company_cut_labels is None:
        _company_cut_labels = re.compile("(?:" + COMPANY_CUT_FIELDS + "|" + row_labels()["signerWords"] + ")"
                                         + SPACE + "*[:：]")
    return _company_cut_labels
# The period that exporters write after the company in the same cell:
# 2024年12月31日, 2024年度, 2024年1-12月, 2024-12, 2024.12.31, 截至2024年12月31日,
# and the same in full-width digits; a quarter or a half of the year
# (第四季度, （第四季度）, 上半年); the form's code (会企01表, 会小企02表); a
# seal's note (（盖章）).
COMPANY_CUT_YEAR = re.compile(
    "(?:截[至止]" + SPACE + "*)?(?:19|20|１９|２０)[0-9０-９]{2}" + SPACE + "*(?:年|[-/.－／．]" + SPACE
    + "*[0-9０-９]{1,2})|(?:第" + SPACE + "*)?[一二三四1-4１-４]" + SPACE + "*季度|前[一二两三]季度|[上下]半年|半年度"
    "|(?:会小企|小企会|会企|企会)" + SPACE + "*[0-9０-９]+" + SPACE + "*表"
    "|[（(]" + SPACE + "*(?:盖章|公章|签章)" + SPACE + "*[)）]")
# The statement's scope after the company (甲乙有限公司（本公司）) or alone in a
# cell: no part of a name, and no name.
COMPANY_SCOPE = re.compile("[（(]" + SPACE + "*(?:本公司|母公司|合并)" + SPACE + "*[)）]")
# The label of a period cut off above, left behind the company (截止日期：,
# 所属期, 本年初至), or the bracket it stood in (（2024年12月31日）).
COMPANY_CUT_PERIOD_LABEL = re.compile(
    SPACE + "*(?:[（(]" + SPACE + "*)?(?:(?:截止|截至)(?:至|日期)?|本?年初至|税款所属期|所属期间?|报告期间?|"
    "(?:会计|编制|报表|报告)?(?:日期|期间))" + SPACE + "*[:：]?" + SPACE + "*$|" + SPACE + "*[（(]" + SPACE + "*$")
FORM_CODE = re.compile(r"(?:会小企|小企会|会企|企会)\d+表")
# The label of a header field, at a text's start.
FIELD_LABEL = re.compile(r"[^:：]{1,8}[:：]")
# A name label split over two cells by a scan's text layer or a print:
# 编制单位 | （盖章）：, or before its colon alone, 编制单位（盖章） | ：.
SPLIT_LABEL_WORD = re.compile(r"(?:编制单位|企业名称|单位名称|纳税人名称)" + COMPANY_SEAL)
SPLIT_LABEL_REST = re.compile(COMPANY_SEAL + r"[:：]")
# A name's bracketed end alone (（特殊普通合伙）, （集团）, （苏州）), not the
# statement's scope, a seal's or an audit's note, a unit or a period in brackets.
NAME_REMARK = re.compile(r"[（(]([^()（）:：]{1,12})[)）]")
NOT_NAME_REMARK = re.compile(r"^(?:合并|母公司|本公司|续|盖章|公章|签章)$|审|单位|元|币")
# The heading of an opening or comparison column, whose date is its own.
COLUMN_OF_BEFORE = re.compile(r"期初|年初|月初|季初|上期|上年|去年|往年|往期")
# An amount heading in words (期末余额, 本期金额 …): beside it a heading dated
# alone dates nothing, as the statement import reads such a row by its words.
WORD_HEADING = re.compile(r"^(期末|期初|年末|年初|本期|上期|本年|上年|全年|本月|上月|本季|上季)")
# An amount heading that is a date alone, as audited reports head their
# amounts: 2023年12月31日, 2023-12-31, 2023年度 (its last day), a unit after.
DATE_HEADING = re.compile(
    r"((?:19|20)\d{2})(?:年(\d{1,2})月(\d{1,2})日|([-/.])(\d{1,2})\4(\d{1,2})|(年度))(?:\([^()]*元[^()]*\))?")
# An amount heading that is a span of days alone, as interim statements head
# their years' columns: 2024年1月1日至2024年6月30日, 2024年1月1日-6月30日,
# 2024.01.01-2024.06.30; a measure word or a bracket may follow.
DAYS_SPAN_HEADING = re.compile(
    r"(?:19|20)\d{2}年\d{1,2}月\d{1,2}日[-~至—–](?:((?:19|20)\d{2})年)?\d{1,2}月\d{1,2}日"
    r"|(?:19|20)\d{2}([-/.])\d{1,2}\2\d{1,2}[-~至—–]((?:19|20)\d{2})\2\d{1,2}\2\d{1,2}")
HEADING_REMARK = re.compile(r"[(（][^()（）]*[)）]$")
# The first line of a statement's table ends its heading.
TABLE_START = re.compile(r"^流动资产|营业收入|主营业务收入")
LEADING_LABEL = re.compile(r"^(?:单位|日期|期间|会计期间|报表日期|编制日期|币种|表号|纳税人识别号|统一社会信用代码)[:：]")
# A date or a period alone (2024年12月31日, 2024年度, 第四季度), as the statement
# import tells a text that names no issuer.
NUMBER_OR_DATE = re.compile(r"(?:截[至止]|本?年初至)?[0-9年月日季度第期至到一二两三四上下半前./~—–\-]+")
# 公司 alone is what a signature line leaves (公司负责人：…), no one's name.
NOT_COMPANY = {"元", "万元", "人民币", "人民币元", "人民币万元", "CNY", "资产负债表", "利润表", "现金流量表",
               "科目余额表", "项目", "行次", "公司"}
STATEMENT_TITLES = (("资产负债表", "balance"), ("利润表", "profit"), ("现金流量表", "cashflow"),
                    ("科目余额表", "ledger"))
# A statement printed or exported without its title is known by its lines,
# as the statement analysis knows it.
STATEMENT_LINES = (("流动资产", "balance"), ("资产合计", "balance"), ("资产总计", "balance"),
                   ("营业收入", "profit"), ("利润总额", "profit"), ("净利润", "profit"), ("所得税费用", "profit"))
PDF_TITLES = {"资产负债表": "资产负债表", "利润表": "利润表", "损益表": "利润表", "现金流量表": "现金流量表",
              "科目余额表": "科目余额表"}
# Statements printed one below the other on a sheet are cut where the
# statement import cuts them: at a later title alone in a cell with a
# heading row at most 6 rows below it, once the part above had its own.
STACKED_TITLES = {"资产负债表", "利润表", "损益表", "现金流量表"}
TITLE_TO_HEADING_ROWS = 6


def cell_text(cell):
    # "text", else "number", else "value" (then "boolean"); called for every
    # cell of every workbook, so written out rather than looped.
    value = cell.get("text")
    if value is None:
        value = cell.get("number")
        if value is None:
            value = cell.get("value")
            if value is None:
                value = cell.get("boolean")
                if value is None:
                    return ""
    return value if isinstance(value, str) else number_text(value)


def heading_periods(heading):
    """The days a statement heading names, full-width digits read as ASCII
    and without the spaces a scan's text layer leaves between the words of
    a date (2023年 12月 31日)."""
    narrow = unicodedata.normalize("NFKC", heading)
    return unique(re.sub(r"\s", "", match) for match in PERIOD_PATTERN.findall(narrow))


def is_label_heading(word):
    return word in ("资产", "项目", "科目") or word.startswith(("负债和所有者权益", "负债及所有者权益"))


def statement_parts(rows, ordered):
    """The rows of each statement a sheet holds one below the other, top first."""
    titles, headings = [], []
    for row in ordered:
        words = [re.sub(r"\s", "", text) for _, text in rows[row]]
        if any(word in STACKED_TITLES for word in words):
            titles.append(row)
        elif any(is_label_heading(word) for word in words):
            headings.append(row)
    starts = [0]
    for title in titles:
        above = bisect.bisect_left(headings, starts[-1])
        below = bisect.bisect_right(headings, title)
        if above < len(headings) and headings[above] < title and below < len(headings) \
                and headings[below] - title <= TITLE_TO_HEADING_ROWS:
            starts.append(title)
    cuts = [bisect.bisect_left(ordered, start) for start in starts[1:]]
    return [ordered[first:last] for first, last in zip([0] + cuts, cuts + [len(ordered)])]


def line_labels(rows, part, numbers):
    """The names of a part's lines with amounts, top first, as compared."""
    labels = []
    for row in part:
        if any((row, column) in numbers for column, _ in rows[row]) and rows[row]:
            labels.append(re.sub(r"\s", "", unicodedata.normalize("NFKC", str(rows[row][0][1]))))
    return labels


# The lines after which a statement is whole: no later part goes on with it.
LAST_LINES = {"balance": re.compile(r"^负债(?:和|及)所有者权益.*(?:总计|合计)$"),
              "profit": re.compile(r"稀释每股收益")}


def goes_on(running, role, labels):
    """Whether an untitled part of a role's lines goes on with the statement
    above it (running: its role, the lines it read, whether it is whole), as
    the statement import joins a sheet to the one before: that is of the
    role and not whole, and the part's first line is one it has not read."""
    return bool(running and labels and running["role"] == role and not running["whole"]
                and labels[0] not in running["lines"])


def heading_day(text):
    """The day an amount heading that is a date alone names, else None."""
    match = DATE_HEADING.fullmatch(re.sub(r"\s", "", unicodedata.normalize("NFKC", text)))
    if not match:
        return None
    if match.group(7):
        return datetime.date(int(match.group(1)), 12, 31)
    month, day = (match.group(2), match.group(3)) if match.group(2) else (match.group(5), match.group(6))
    try:
        return datetime.date(int(match.group(1)), int(month), int(day))
    except ValueError:
        return None


def span_year(text):
    """The year a heading that is a span of days alone ends in, else None."""
    words = re.sub(r"\s", "", unicodedata.normalize("NFKC", text))
    remark = HEADING_REMARK.search(words)
    while remark and remark.start() > 0:
        words = words[:remark.start()]
        remark = HEADING_REMARK.search(words)
    words = re.sub(r"(?:金额|数|发生额)$", "", words)
    if not DAYS_SPAN_HEADING.fullmatch(words):
        return None
    return int(re.findall(r"(?:19|20)\d{2}", words)[-1])


def dated_heading(rows, ordered):
    """The heading whose days date the statement: a date in an opening or
    comparison heading (上年年末余额(2022年12月31日)) is that column's, as the
    statement import reads it, also written under it ((2022年12月31日) in the
    row below); so is a heading dated alone the end of the year before the
    row's latest, and an older year's beside them (2021年12月31日 beside
    2022年12月31日 and 2023年12月31日, in any order), and a span of days of
    a year before the row's latest span (2023年1月1日至2023年6月30日 beside
    2024年1月1日至2024年6月30日). A cell's column is its number, or on a PDF
    page the span (left, right) it is printed over."""
    lines = []
    before_columns = []
    for row in ordered[:8]:
        days = [heading_day(text) for _, text in rows[row]]
        dated = [day for day in days if day]
        before = datetime.date(max(dated).year - 1, 12, 31) if len(dated) >= 2 else None
        worded = any(WORD_HEADING.match(re.sub(r"\s", "", text)) for _, text in rows[row])
        spans = [span_year(text) for _, text in rows[row]]
        latest_span = max(year for year in spans if year) if len([year for year in spans if year]) >= 2 else None
        kept = []
        for (column, text), day, span in zip(rows[row], days, spans):
            left, right = column if isinstance(column, tuple) else (column, column + 1)
            older = bool(before and day and day < before and before in dated)   # a third year's column
            if COLUMN_OF_BEFORE.match(re.sub(r"\s", "", text)) or (before and day == before) or older or (worded and day) \
                    or (latest_span and span and span < latest_span):
                before_columns.append((left, right))
            elif not any(left < end and start < right for start, end in before_columns):
                kept.append(text)
        lines.append(" ".join(kept))
    return "\n".join(lines)


def statement_period(rows, parts):
    """The days the last dated statement of a sheet's parts names, or ""."""
    period = ""
    for part in parts:
        periods = heading_periods(dated_heading(rows, part))
        if periods:
            period = " ~ ".join(periods)
    return period


def segment_rows(segments):
    """A PDF page's text segments as the rows a reader sees: segments whose
    middle lies within a row's height join it, each row in order from the
    left; {row: [((left, right), text)]}."""
    rows = []
    for segment in sorted(segments, key=lambda item: (-float(item.get("top", 0)), float(item.get("left", 0)))):
        text = str(segment.get("text", ""))
        if not text.strip():
            continue
        top, bottom = float(segment.get("top", 0)), float(segment.get("bottom", 0))
        middle = (top + bottom) / 2
        if rows and rows[-1][0] <= middle <= rows[-1][1]:
            rows[-1][2].append(segment)
            rows[-1][0] = min(rows[-1][0], bottom)
            rows[-1][1] = max(rows[-1][1], top)
        else:
            rows.append([bottom, top, [segment]])
    return {number: [((float(item.get("left", 0)), float(item.get("right", 0))), str(item.get("text", "")))
                     for item in sorted(cells, key=lambda item: float(item.get("left", 0)))]
            for number, (_, _, cells) in enumerate(rows, 1)}


# A run of Latin words, as a bilingual statement translates its names and
# labels: ASCII, white space, typographic quotes and dashes, the full-width
# colon a label ends with (Prepared by：).
ENGLISH_RUN = re.compile("[\x20-\x7e\\s\u2018\u2019\u201c\u201d\u2013\u2014\uff1a]+")
LATIN_WORD = re.compile(r"[A-Za-z]{2,}")
ROMAN_NUMBER = re.compile(r"\s*\(?[IVX]{1,4}[.)]\s*")
CLOSING_MARKS = ")]）】”’\"':："


def is_english_run(run):
    """A translation: one word with a small letter, or two words (a single
    capitalised word such as TCL is a name's own), or its roman number."""
    if ROMAN_NUMBER.fullmatch(run):
        return True
    words = LATIN_WORD.findall(run)
    return len(words) >= 2 or (len(words) == 1 and any(ch.islower() for ch in words[0]))


ENGLISH_LABEL = re.compile(r"(?:prepared\s*by|company\s*name|name\s*of\s*(?:the\s*)?(?:entity|company))\s*[:：]?\s*",
                           re.IGNORECASE)
# A Chinese name's end, not a field's label (统一社会信用代码：, 会计期间：).
CHINESE_ISSUER = re.compile("[\u4e00-\u9fff]{2,}(?:公司|厂|事务所|合作社|中心|研究院|设计院|医院|学校|商店|商行|合伙[）)])(?![:：])")


def company_words(value):
    """A company line's value as the statement import reads a bilingual one:
    its English label gone (Prepared by：), and a translation after a Chinese
    name; an English name that is the company's own stays."""
    match = ENGLISH_LABEL.search(value)
    if match:
        value = (value[:match.start()] + value[match.end():]).strip()
    chinese = chinese_text(value)
    return chinese if CHINESE_ISSUER.search(chinese) else value


def chinese_text(text):
    """A text's Chinese words without the English translation beside them,
    as the statement import reads a bilingual statement: the brackets and
    colon closing the words before a run stay, as does a figure joined to
    the Chinese after it, and a label's colon after its English (编制单位
    Prepared by：…)."""
    if not HAN.search(text) or not re.search("[A-Za-z]", text):
        return text
    out = []
    at = 0
    for match in ENGLISH_RUN.finditer(text):
        run = match.group()
        out.append(text[at:match.start()])
        at = match.end()
        if not is_english_run(run):
            out.append(run)
            continue
        before = match.start() > 0 and not text[match.start() - 1].isspace()
        after = match.end() < len(text) and not run[-1].isspace()
        head = len(run) - len(run.lstrip(CLOSING_MARKS)) if before else 0
        number = re.search(r"(?:[0-9]+[.)]?|\([0-9]*\)?)$", run) if after else None
        tail = len(number.group()) if number and not (number.start() > 0 and run[number.start() - 1].isalpha()
                                                      and run[number.start()].isdigit()) else 0
        tail = min(tail, len(run) - head)
        if before and after and not tail and not any(ch in ":：" for ch in run[:head]) and run[-1] in ":：":
            tail = 1
        out.append(run[:head] + (run[len(run) - tail:] if tail else ""))
    out.append(text[at:])
    joined = "".join(out).strip()
    return joined if HAN.search(joined) else text


def company_name(value):
    """The company of a company line's value, the period and the header
    fields after it cut off as the statement import cuts them; a bilingual
    label's English (Prepared by：) is no part of it."""
    value = company_words(value).strip()
    cut = COMPANY_CUT_SPACES.search(value)
    if cut:
        value = value[:cut.start()]
    # Before 公司 is looked for: a scope's 公司 is none of the name's.
    scoped = COMPANY_SCOPE.search(value, 1)
    if scoped:
        value = value[:scoped.start()]
    named = value.find("公司")
    start = named + 2 if named >= 0 else 1
    end = -1
    dated = COMPANY_CUT_YEAR.search(value, start)
    if dated:
        end = dated.start()
    # Without 公司 the label is searched from the start: a text that opens
    # with one (报表日期：) names no company to cut.
    labelled = company_cut_labels().search(value, start if named >= 0 else 0)
    if labelled and labelled.start() >= start and (end < 0 or labelled.start() < end):
        end = labelled.start()
    if end >= 0:
        value = value[:end]
    if named >= 0 or end >= 0:
        left = COMPANY_CUT_PERIOD_LABEL.search(value, start)
        if left:
            value = value[:left.start()]
    value = value.strip()
    compact = re.sub(r"\s", "", value)
    if (not compact or FORM_CODE.fullmatch(compact) or LEADING_LABEL.match(compact) or COMPANY_SCOPE.fullmatch(compact)
            or NUMBER_OR_DATE.fullmatch(unicodedata.normalize("NFKC", compact)) or compact in NOT_COMPANY):
        return ""
    return value


def joined_label_cells(cells):
    """A row's cells, a name label that a scan's text layer or a print split
    over two cells (编制单位 | （盖章）：, 编制单位（盖章） | ：) joined into the first."""
    joined = []
    for column, text in cells:
        if (joined and SPLIT_LABEL_WORD.fullmatch(re.sub(r"\s", "", joined[-1][1]))
                and SPLIT_LABEL_REST.fullmatch(re.sub(r"\s", "", text))
                and COMPANY_LABEL.fullmatch(re.sub(r"\s", "", joined[-1][1] + text))):
            joined[-1] = (joined[-1][0], re.sub(r"\s", "", joined[-1][1]) + re.sub(r"\s", "", text))
        else:
            joined.append((column, text))
    return joined


def name_remark_after(rest, later):
    """The bracketed end of a name that a scan's text layer gives a line or a
    cell of its own (…事务所 | （特殊普通合伙）), when it follows: rest is the
    text after the name, later the row's cells after it; else ""."""
    lines = rest.split("\n")[1:] if "\n" in rest else [text for _, text in later]
    following = next((line for line in lines if line.strip()), "")
    compact = re.sub(r"\s", "", following.strip().split("\n")[0])
    match = NAME_REMARK.fullmatch(compact)
    inner = match.group(1) if match else ""
    if (not match or NOT_NAME_REMARK.search(inner)
            or NUMBER_OR_DATE.fullmatch(unicodedata.normalize("NFKC", inner))):
        return ""
    return compact


def heading_companies(rows, ordered, statement=False):
    """The companies a sheet's heading names under their labels; on a balance
    sheet or an income statement also an unlabelled one."""
    found = []
    for row in ordered[:8]:
        cells = joined_label_cells(rows[row])
        for position, (_, text) in enumerate(cells):
            for match in COMPANY_LABEL.finditer(text):
                value = match.group(1).strip()
                if value:
                    value += name_remark_after(text[match.end():], cells[position + 1:])
                else:
                    # The name in the row's next cell that holds anything.
                    after = next((index for index in range(position + 1, len(cells)) if cells[index][1].strip()),
                                 len(cells))
                    # Another field there (纳税人识别号：…) names no company.
                    if after < len(cells) and not FIELD_LABEL.match(re.sub(r"\s", "", cells[after][1])):
                        value = cells[after][1].strip() + name_remark_after("", cells[after + 1:])
                value = company_name(value)
                if value and value not in found:
                    found.append(value)
    return found or (unlabelled_company(rows, ordered) if statement else [])


def unlabelled_company(rows, ordered):
    """Without a labelled company, the last heading line above the table that
    names one ending in 公司 (江苏恒远精密制造有限公司 2023年12月31日), as the
    statement import takes it."""
    company = ""
    for row in ordered[:8]:
        for _, text in rows[row]:
            for line in text.splitlines():   # a PDF page is one cell of lines
                compact = re.sub(r"\s", "", line)
                if TABLE_START.search(compact):
                    return [company] if company else []
                if COMPANY_LABEL.search(line) or compact.startswith("账套名称"):
                    continue
                colon = re.search(r"[:：]", line)
                if colon and colon.start() < line.find("公司"):
                    line = line[colon.end():]
                value = company_name(line.strip())
                if value.endswith("公司"):
                    company = value
    return [company] if company else []


# The invoice analysis reads its lists by the same rules, so that the report
# centre counts what it counts: a header may take two rows, a 合计 or 制表人
# line names no invoice, a voided invoice stays in the table but counts in no
# figure and no period, and an issue date stored as a number is its day.

# The Han script, as the analysis tells Chinese text in a number column.
HAN = re.compile("[\u2e80-\u2fdf\u3005\u3007\u3021-\u3029\u3038-\u303b\u3400-\u4dbf\u4e00-\u9fff"
                 "\uf900-\ufaff\U00020000-\U0003ffff]")
IDENTITY_KEYS = ("buyerId", "sellerId", "buyerName", "sellerName", "date")
# The invoice fields behind IDENTITY_KEYS, in the same order.
IDENTITY_FIELDS = ("buyerTaxId", "sellerTaxId", "buyerName", "sellerName", "issueDate")


class NumberText(str):
    """The text of a number cell read by the streaming reader."""
    __slots__ = ()


class ShownNumber(NumberText):
    """A number cell's text with its number and number format, for a reader
    that shows the cell as the sheet does (presentation "shown")."""

    def __new__(cls, text, number, number_format):
        self = super().__new__(cls, text)
        self.number = number
        self.number_format = number_format
        return self


def header_columns(cells):
    """Field to the leftmost column of the recognised cells of one row."""
    columns = {}
    for column, text in cells:
        field = header_field(text)
        if field and field not in columns:
            columns[field] = column
    return columns


def second_header_fields(above, below, columns):
    """The fields a second header row adds below a header row. A block
    heading such as 销售方 spans the columns of its 名称 and 纳税人识别号,
    whose texts read with it name the column (销售方名称); a text below the
    block that names a column by itself is taken as it stands. Nothing when
    the row below holds anything under a column the row above recognised (a
    data row), or when neither row names a column through a block heading and
    the row above recognises nothing (a title above an ordinary header)."""
    tops = dict(above)
    texts = dict(below)
    recognised = set(columns.values())
    heading = ""
    through_heading = False
    added = {}
    for column in sorted(set(tops) | set(texts)):
        top = tops.get(column, "").strip()
        if top:
            heading = top   # a merged heading leaves the cells on its right empty
        text = texts.get(column, "").strip()
        if not text:
            continue
        if column in recognised:
            return {}
        field = header_field(text)
        if not field and heading:
            field = block_field(heading, text)
            through_heading = through_heading or bool(field)
        if field and field not in columns and field not in added:
            added[field] = column
    return added if columns or through_heading else {}


BLOCK_ABOUT = re.compile(r"(?:信息|情况|资料)$")


def block_field(heading, text):
    """The field a block heading names read with a text below it: 销售方
    over 名称 names 销售方名称, also where the block is headed 销售方信息."""
    return header_field(heading + text) or header_field(BLOCK_ABOUT.sub("", heading) + text)


HEADING_RATE = re.compile(r"^(?:适用税率|税率|征收率)?([0-9]+(?:\.[0-9]+)?)%(?:税率|征收率)?$")


def rate_pairs(above, below):
    """The 金额 | 税额 pairs a second header row puts under rates (税率13% over
    one pair, 税率6% over another, 免税 over a third), in sheet order: [{"rate", "amount",
    "tax"}] (a column None where a pair has none); [] for other headings
    (RatePairs)."""
    tops, texts = dict(above), dict(below)
    pairs, heading, heading_column, pair_column = [], "", None, None
    for column in sorted(set(tops) | set(texts)):
        top = tops.get(column, "").strip()
        if top:
            heading, heading_column = top, column   # a merged heading leaves the cells on its right empty
        field = header_field(texts.get(column, ""))
        text = POLICY["pattern"].sub("", unicodedata.normalize("NFKC", heading).strip().lower())
        rate = text if text in ("免税", "不征税") else (
            HEADING_RATE.match(text).group(1) + "%" if HEADING_RATE.match(text) else None)
        if not rate or field not in ("amount", "taxAmount"):
            continue
        if not pairs or pair_column != heading_column:
            pairs.append({"rate": rate, "amount": None, "tax": None})
            pair_column = heading_column
        key = "amount" if field == "amount" else "tax"
        if pairs[-1][key] is None:
            pairs[-1][key] = column
    return pairs


def has_required_fields(columns):
    return "amount" in columns and "issueDate" in columns and \
        ("invoiceNumber" in columns or "digitalNumber" in columns)


def names_an_invoice(text):
    """Invoice codes and numbers are digits, at times with Latin letters."""
    return not HAN.search(text) and any(character.isdecimal() for character in text)


INVOICE_NUMBERS = ("digitalNumber", "invoiceNumber", "invoiceCode")
INVOICE_PARTIES = ("sellerTaxId", "sellerName", "buyerTaxId", "buyerName", "issueDate")
# What an invoice writes once, on its first goods line, beside its numbers
# and parties; a goods line without them takes its invoice's.
INVOICE_MARKS = ("businessType", "source", "invoiceType", "status", "positive", "riskLevel", "issuer", "remarks")
ISSUE_DATE = re.compile(r"^(\d{4})\s*(?:[-/.年]\s*(\d{1,2})\s*[-/.月]\s*(\d{1,2})\s*日?|(\d{2})(\d{2}))"
                        r"(?:[\sT]*(\d{1,2})\s*[:时]\s*(\d{1,2})(?:\s*[:分]\s*(\d{1,2})(?:\.\d*)?\s*秒?)?)?$", re.ASCII)


def issue_date_text(text):
    """An issue date in one form, as the invoice import reads it: 2025/3/30,
    2025.03.30, 2025年3月30日, 20250330 and full-width digits read
    2025-03-30, a time of day behind it HH:mm:ss; a text that names no
    valid date stays as it is."""
    match = ISSUE_DATE.match(unicodedata.normalize("NFKC", text).strip())
    if not match:
        return text
    year, month, day = (int(part) for part in (match.group(1), match.group(2) or match.group(4),
                                                 match.group(3) or match.group(5)))
    hour, minute, second = (int(part or 0) for part in match.group(6, 7, 8))
    try:
        date = datetime.date(year, month, day)
    except ValueError:
        return text
    if hour > 23 or minute > 59 or second > 59:
        return text
    shown = "%04d-%02d-%02d" % (date.year, date.month, date.day)
    return shown + " %02d:%02d:%02d" % (hour, minute, second) if match.group(6) else shown


def names_invoice(fields):
    return any(names_an_invoice(fields.get(field, "")) for field in INVOICE_NUMBERS)


def joined_goods_line(fields, invoice):
    """Lists write an invoice of several goods lines with its number,
    parties and date on the first line only: a line naming no invoice, no
    party and no date right under an invoice's line (invoice, None when the
    line above names none) is that invoice's goods line, with its numbers,
    parties, date and marks. Any other line stays as it is."""
    if invoice is None or names_invoice(fields) or any(fields.get(field) for field in INVOICE_PARTIES):
        return fields
    joined = dict(fields)
    for field in INVOICE_NUMBERS + INVOICE_PARTIES:
        if field in invoice:
            joined[field] = invoice[field]
    for field in INVOICE_MARKS:
        if not joined.get(field) and invoice.get(field):
            joined[field] = invoice[field]
    return joined


WHITE_SPACE = re.compile(r"\s+")
# The labels of rows that list nothing (lines of sums, signature lines): one
# table beside this script, which the desktop's readers read too.
ROW_LABELS_FILE = "total_row_labels.json"
ROW_LABELS_MISSING = "资料导入组件不完整，请使用配套完整程序。"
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
    """{"bareSum", "sum", "signature", "signingDate", "signedBy", "count",
    "summaryTitle"}: the table's
    patterns of a compacted cell (compact_label), and "signerWords", the
    signers' words as alternatives."""
    global _row_labels
    if _row_labels is None:
        location = os.path.join(os.path.dirname(os.path.abspath(__file__)), ROW_LABELS_FILE)
        try:
            with open(location, encoding="utf-8") as stream:
                table = json.load(stream)
            patterns = table["patterns"]
            labels = {name: re.compile(expanded_pattern(table, patterns[name]))
                      for name in ("bareSum", "sum", "signature", "signingDate", "signedBy", "count", "summaryTitle")}
            labels["signerWords"] = expanded_pattern(table, patterns["signerWords"])
            re.compile(labels["signerWords"])
            _row_labels = labels
        except (OSError, ValueError, KeyError, TypeError, AttributeError, re.error):
            raise ImportFailure(ROW_LABELS_MISSING)
    return _row_labels


def compact_label(text):
    return WHITE_SPACE.sub("", unicodedata.normalize("NFKC", text))


def is_bare_sum_label(text):
    """合计, 合 计, 合计：, 本页合计: a sum word alone or after a scope."""
    return bool(row_labels()["bareSum"].match(compact_label(text)))


def is_sum_label(text):
    """A cell of a line of sums, a register's 1月小计, 一季度合计, 1-3月合计 and
    合计（1-3月） among them, as the invoice import tells it."""
    return bool(row_labels()["sum"].match(compact_label(text)))


def is_count_label(text):
    """发票份数：7, 张数, 人数：8: a count word alone or before a colon."""
    return bool(row_labels()["count"].match(compact_label(text)))


def is_summary_title(text):
    """按购买方汇总, 按票种统计, 发票汇总表: the title of a table of sums."""
    return bool(row_labels()["summaryTitle"].match(compact_label(text)))


def is_signature_label(text):
    """制表, 审核人：…, 复核：李娜, 出纳：…, 制表日期：…: a signer's word alone or
    before whoever signed, a footer's label before its colon."""
    return bool(row_labels()["signature"].match(compact_label(text)))


def is_signing_date(text):
    """A day alone (2024年4月3日), as a footer dates its signatures."""
    return bool(row_labels()["signingDate"].match(compact_label(text)))


# An invoice number a number cell held shows with an exponent: a spreadsheet
# keeps 15 digits of a number, so a 20-digit one loses its last five.
HELD_NUMBER = re.compile(r"^([0-9])(?:\.([0-9]+))?[eE]\+?([0-9]{2,3})$")


def held_invoice_number(text):
    """(the digits a number cell kept of an invoice number, True) where it
    shows one of 16 or more digits with an exponent; else (text, False)."""
    match = HELD_NUMBER.match(text.strip())
    if not match:
        return text, False
    power, digits = int(match.group(3)), match.group(1) + (match.group(2) or "")
    if power < 15 or len(digits) > power + 1:
        return text, False
    return digits + "0" * (power + 1 - len(digits)), True


# The invoice fields lines of one held number must agree on: the issue day,
# both parties, and (HELD_TOTALS on) the totals of a table of a row an invoice.
HELD_FIELDS = ("issueDate", "sellerTaxId", "sellerName", "buyerTaxId", "buyerName",
               "amount", "taxAmount", "totalAmount")
HELD_TOTALS = 5


def held_signature(fields):
    day = issue_date_text(fields.get("issueDate", ""))[:10]
    return (day,) + tuple(normalize_name(fields.get(field, "")) for field in HELD_FIELDS[1:HELD_TOTALS]) + \
        tuple(fields.get(field, "").strip() for field in HELD_FIELDS[HELD_TOTALS:])


def marks_voided(void_flag):
    """A 作废标志 of the tax-control software's lists: 是, Y, 1, 作废."""
    return void_flag.strip().lower() in ("是", "y", "1", "作废", "已作废")


def kept_invoice_row(fields):
    """Not a blank line, not a line of sums and not a signature line (the
    import's KeepInvoiceRow); fields are trimmed."""
    named = names_invoice(fields)
    if not named and not fields.get("sellerName") and not fields.get("buyerName") \
            and not fields.get("productName"):
        return False
    if any(is_bare_sum_label(fields.get(field) or "") for field in ("productName", "sellerName", "buyerName")):
        return False
    return named or not any(is_sum_label(fields.get(field) or "") or is_signature_label(fields.get(field) or "")
                            or (field != "issueDate" and is_signing_date(fields.get(field) or ""))
                            for field in ("productName", "sellerName", "buyerName", "issueDate"))


def serial_day(number):
    """An issue date typed as a date reaches the sheet as its serial number in
    the 1900 date system: yyyy-MM-dd, with HH:mm:ss when it has a time; None
    outside the dates a spreadsheet holds."""
    if not 1 <= number < 2958466:
        return None
    days = math.floor(number)
    seconds = int(math.floor((number - days) * 86400 + 0.5))
    if seconds == 86400:
        if days == 2958465:
            return "9999-12-31 23:59:59"   # the last day's last half second stays on the last day of the dates
        days += 1
        seconds = 0
    # Serials up to 60 count from 1899-12-31: 60 is the 1900-02-29 that never was.
    day = datetime.date(1899, 12, 31 if days < 61 else 30) + datetime.timedelta(days=days)
    text = "%04d-%02d-%02d" % (day.year, day.month, day.day)
    return text + " %02d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60) if seconds else text


# An export that writes an invoice's row (its totals) and then its goods
# lines marks each row's kind (行类型), as the invoice import reads it
# (invoice_row_kinds.cpp).
ROW_KINDS = dict([(word, "invoice") for word in ("发票", "发票行", "发票信息", "票头", "主票", "发票汇总")]
                 + [(word, "line") for word in ("明细", "明细行", "商品行", "商品明细", "货物明细", "货物行", "发票明细",
                                                "项目明细")])
LINE_TAKES = INVOICE_PARTIES + ("businessType", "source", "invoiceType", "status", "positive", "riskLevel", "issuer")


# An amount as the invoice import reads it (ReadInvoiceAmount).
AMOUNT = re.compile(r"^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$")
# Commas group the digits before the point in threes; so does a space of
# any width (NFKC makes a no-break or thin space a blank).
GROUPED = re.compile(r"^[+-]?\d{1,3}(?:,\d{3})+(?:\.\d*)?%?$")
SPACED = re.compile(r"^[+-]?\d{1,3}(?: \d{3})+(?:\.\d*)?%?$")
# Stars where a free line's tax would stand, a dash where a cell has none.
NIL_AMOUNT = re.compile(r"^(?:\*+|[-－—–]+)$")
# The currency an amount is written with, before or after it.
CURRENCY_BEFORE = re.compile(r"^(?:\u00a5|RMB|CNY|人民币)\s*[:：]?\s*", re.IGNORECASE)
CURRENCY_AFTER = re.compile(r"\s*(?:元|RMB|CNY|人民币元?)$", re.IGNORECASE)
# Accountants' negatives: △1,234.00 (or ▲) before the figure, 1,234.00- after it.
NEGATIVE_MARK = re.compile(r"^[△▲]\s*")
TRAILING_MINUS = re.compile(r"(?<=[0-9.)])\s*-$")


def invoice_amount(text):
    """An amount as the invoice import reads it: 1,234.50, ¥1,234.50,
    -¥1,234.50, (1,000.00), △1,000.00 and 1,000.00- negative, 1,234.50元,
    RMB 18,000.00, CNY 6,000.00, 人民币1,234.50, −1,500.00 with the minus
    sign, full-width digits, 300 501.60 grouped by a space of any width; 0
    for an empty cell or a nil mark (*** or a dash); None when it reads no finite number (abc, NaN, INF, 1E+400), two
    signs, or commas that do not group the digits in threes (a decimal comma:
    RMB 1.000,00)."""
    def without_currency(amount):
        amount = CURRENCY_AFTER.sub("", amount.strip())
        sign = amount[0] if len(amount) > 1 and amount[0] in "+-" else ""
        rest = amount[len(sign):].strip()
        if CURRENCY_BEFORE.match(rest):
            amount = sign + CURRENCY_BEFORE.sub("", rest)
        return amount.strip()

    value = unicodedata.normalize("NFKC", str(text or "")).strip().replace("\u2212", "-")
    if not value or NIL_AMOUNT.match(value):
        return decimal.Decimal(0)
    marks = 0
    if NEGATIVE_MARK.match(value):
        value, marks = NEGATIVE_MARK.sub("", value), 1
    if TRAILING_MINUS.search(value):
        value, marks = TRAILING_MINUS.sub("", value), marks + 1
    value = without_currency(value)
    bracketed = len(value) >= 2 and value[0] == "(" and value[-1] == ")"
    if bracketed:
        value = without_currency(value[1:-1])
    if marks and (bracketed or value[:1] in "+-" or marks > 1):
        return None
    if "," in value and not GROUPED.match(value):
        return None
    if SPACED.match(value):
        value = value.replace(" ", "")
    value = value.replace(",", "").replace("%", "")
    if not AMOUNT.match(value) or not math.isfinite(float(value)):
        return None
    number = decimal.Decimal(value)
    return -number if (bracketed or marks) and number >= 0 else number


KIND_FIGURES = ("amount", "taxAmount", "totalAmount")


def invoice_day_key(fields):
    """An invoice as two sheets of a book are compared (ReadBookSheets): its
    number and its day, however the sheet writes them (2025/04/03 for
    2025-04-03 10:26:05); a line naming none, by its whole content."""
    key = invoice_key(fields)
    if not key.strip("/"):
        return json.dumps(fields, sort_keys=True, ensure_ascii=False)
    return key + "|" + issue_date_text(fields.get("issueDate", "").strip())[:10]


def invoice_key(record):
    return (record.get("digitalNumber") or "").strip() or "/".join(
        (record.get(field) or "").strip() for field in ("invoiceCode", "invoiceNumber")).strip("/")


def prints(record, figure):
    """Whether a record's cells print the figure (KindedRow::printed): a
    column the table has not prints none."""
    return bool((record.get(figure) or "").strip())


def lines_beside(records, kinds, at, follow, taken):
    """The positions of the goods lines of the invoice's row at at: the run
    of lines after it (follow) or before it that name no other invoice and
    that no other invoice took; blank records are passed over."""
    key = invoice_key(records[at])
    lines = []
    step = 1 if follow else -1
    position = at + step
    while 0 <= position < len(records):
        record = records[position]
        if not any((value or "").strip() for value in record.values()):
            position += step
            continue
        own = invoice_key(record)
        if kinds[position] != "line" or position in taken or (own and own != key):
            break
        lines.append(position)
        position += step
    return sorted(lines)


def made_figure(figure, values):
    """The figure made of the other two (InvoiceFigureOf): 价税合计 = 金额 +
    税额, 税额 = 价税合计 − 金额, 金额 = 价税合计 − 税额; None where one of
    them reads as no amount."""
    amount, tax, total = (values.get(key) for key in KIND_FIGURES)
    if figure == "totalAmount":
        return None if amount is None or tax is None else amount + tax
    if figure == "taxAmount":
        return None if total is None or amount is None else total - amount
    return None if total is None or tax is None else total - tax


def settled_figures(invoice, lines):
    """Each figure of an invoice of goods lines from where the list prints it
    (SettleInvoiceRowKinds): the lines' where they print it, a 价税合计 they
    leave out their 金额 plus 税额 where they print both, else the invoice
    row's on its first line where it prints it; a figure neither prints made
    of the other two (each line's where the lines give both, else the
    invoice's on its first line), one that cannot be made left empty; a
    figure of no column stays out of the records."""
    printed = {figure: any(prints(line, figure) for line in lines) for figure in KIND_FIGURES}
    sources = {}
    for figure in KIND_FIGURES:
        if printed[figure]:
            sources[figure] = "lines"
        elif figure == "totalAmount" and printed["amount"] and printed["taxAmount"]:
            sources[figure] = "lineSum"
        elif prints(invoice, figure):
            sources[figure] = "invoice"
        else:
            sources[figure] = "missing"
    missing = [figure for figure in KIND_FIGURES if sources[figure] == "missing"]
    if len(missing) == 1:
        per_line = all(sources[figure] in ("lines", "lineSum") for figure in KIND_FIGURES if figure != missing[0])
        sources[missing[0]] = "lineSum" if per_line else "invoiceSum"
    for place, line in enumerate(lines):
        for figure in KIND_FIGURES:
            if figure not in invoice:
                continue   # a figure the table has no column of stays out of its records
            if sources[figure] == "invoice":
                line[figure] = invoice.get(figure, "") if place == 0 else ""
            elif sources[figure] in ("invoiceSum", "missing"):
                line[figure] = ""

    def values(record):
        return {key: invoice_amount(record.get(key)) for key in KIND_FIGURES}
    for figure in (figure for figure in KIND_FIGURES if figure in invoice):
        if sources[figure] == "lineSum":
            for line in lines:
                made = made_figure(figure, values(line))
                if made is not None:
                    line[figure] = str(made)
        elif sources[figure] == "invoiceSum" and lines:
            sums = {}
            for key in KIND_FIGURES:
                read = [values(line)[key] for line in lines]
                sums[key] = None if None in read else sum(read)
            made = made_figure(figure, sums)
            lines[0][figure] = "" if made is None else str(made)


def settled_by_kind(records):
    """A table's records in order, each invoice's row (行类型 发票) with goods
    lines (明细) beside it passed over: its lines after it where the table
    begins with an invoice's row, before it where it begins with a goods line
    (发票汇总 closing its lines); the lines take from it the invoice's fields
    they leave empty and the figures they do not print (settled_figures). An
    invoice's row without lines stays. A table without a 行类型 column is
    passed through as it streams."""
    records = iter(records)
    first = next(records, None)
    if first is None:
        return
    if "rowKind" not in first:
        yield first
        yield from records
        return
    records = [first] + list(records)
    kinds = [ROW_KINDS.get(compact_label(record.get("rowKind") or "")) for record in records]
    follow = next((kind for kind in kinds if kind), None) == "invoice"
    taken, lines_of = set(), {}
    for at, kind in enumerate(kinds):
        if kind != "invoice":
            continue
        lines = lines_beside(records, kinds, at, follow, taken)
        if lines:
            taken.update(lines)
            lines_of[at] = lines
    settled = {}
    for at, lines in lines_of.items():
        invoice = records[at]
        own = []
        for position in lines:
            line = dict(records[position])
            if not any((line.get(field) or "").strip() for field in INVOICE_NUMBERS):
                line.update({field: invoice[field] for field in INVOICE_NUMBERS if field in invoice})
            for field in LINE_TAKES:
                if not (line.get(field) or "").strip() and field in invoice:
                    line[field] = invoice[field]
            own.append(line)
        settled_figures(invoice, own)
        settled.update(zip(lines, own))
    for at, record in enumerate(records):
        if at not in lines_of:
            yield settled.get(at, record)


class InvoiceLineReader:
    """The lines of one invoice table in order, as the invoice import keeps
    them: no blank line and no line of sums, a goods line under its
    invoice's line joined to it (joined_goods_line)."""

    def __init__(self):
        self.invoice = None   # the fields of the last kept line when it names an invoice
        self.count = 0        # lines kept
        self.held = False     # the last line kept had its number from a number cell

    def kept(self, fields):
        """The line's fields (trimmed) as kept, None for a line dropped. An
        invoice number a number cell held (held_invoice_number) is the digits
        the cell holds: lines of the same digits are one invoice where their
        invoice fields agree (InvoiceTally.invoice_keys)."""
        self.held = False
        if not kept_invoice_row(fields):
            if any(fields.values()):
                self.invoice = None   # a 合计 line ends the invoice above
            return None
        self.count += 1
        if marks_voided(fields.get("voidFlag", "")):
            # 作废标志 voids the invoice as its status does, and so its goods lines.
            fields = dict(fields, status="作废")
        fields = joined_goods_line(fields, self.invoice)
        named = names_invoice(fields)
        held = {field: held_invoice_number(fields[field]) for field in INVOICE_NUMBERS if fields.get(field)}
        if any(unheld for _, unheld in held.values()):
            self.held = True
            fields = dict(fields, **{field: digits for field, (digits, unheld) in held.items() if unheld})
        self.invoice = fields if named else None
        return fields


class InvoiceTally:
    """The rows of one invoice table as the invoice analysis counts them: the
    rows it keeps are the table's records (their fingerprint) and give its
    distinct identities (directions, groups and name evidence depend on
    nothing else); a voided one stays among them but counts in neither
    rowCount nor the period, as in the analysis."""

    def __init__(self, invoice_per_row=False, title=None):
        """invoice_per_row: the table has no goods column, its rows are
        invoices and their totals the invoices'. title: the party its title
        lines name (title_parties), the identity of every row that leaves it
        out."""
        self.title = title or {}
        self.digest = hashlib.sha256(b"[")
        self.records = 0
        self.counted = 0
        self.identities = []
        self.seen = set()
        self.invoices = set()
        self.held = set()         # the invoices whose numbers number cells held
        self.signatures = {}      # invoice → the distinct invoice fields of its lines (held_signature)
        self.invoice_per_row = invoice_per_row
        self.lines = InvoiceLineReader()

    def add(self, record, trimmed=False):
        fields = self.lines.kept(record if trimmed else {field: text.strip() for field, text in record.items()})
        if fields is None:
            return
        if self.records:
            self.digest.update(b", ")
        self.digest.update(json.dumps(record, sort_keys=True, ensure_ascii=False).encode("utf-8"))
        self.records += 1
        voided = "作废" in fields.get("status", "")
        if not voided:
            self.counted += 1
        number = fields.get("digitalNumber") or (
            fields.get("invoiceCode", "") + "/" + fields.get("invoiceNumber", "")
            if fields.get("invoiceCode") or fields.get("invoiceNumber") else "")
        if number:
            self.invoices.add(number)
            if self.lines.held:
                self.held.add(number)
            signature = held_signature(fields)
            known = self.signatures.setdefault(number, [])
            if signature not in known:
                known.append(signature)
        marker = tuple(fields.get(field) or self.title.get(field, "") for field in IDENTITY_FIELDS[:-1]) + \
            ("" if voided else issue_date_text(fields.get("issueDate", "")),)
        if marker not in self.seen:
            self.seen.add(marker)
            self.identities.append(dict(zip(IDENTITY_KEYS, marker)))

    def fingerprint(self):
        digest = self.digest.copy()
        digest.update(b"]")
        return digest.hexdigest()

    def invoice_keys(self):
        """The invoices the table names, as the invoice import tells them:
        lines under digits a number cell held are one invoice where their
        issue day and parties agree (on a table of a row an invoice, their
        totals too; a field the table never fills is not compared); other
        invoices under the same digits take what tells them apart behind
        them (SeparateHeldInvoices)."""
        compared = [any(signature[field] for known in self.signatures.values() for signature in known)
                    for field in range(len(HELD_FIELDS))]
        for field in range(HELD_TOTALS, len(HELD_FIELDS)):
            compared[field] = compared[field] and self.invoice_per_row
        keys = set()
        for number in self.invoices:
            if number not in self.held:
                keys.add(number)
                continue
            apart = unique(tuple(value if compared[field] else "" for field, value in enumerate(signature))
                           for signature in self.signatures.get(number, []))
            if len(apart) < 2:
                keys.add(number)
                continue
            varies = [len({signature[field] for signature in apart}) > 1 for field in range(len(HELD_FIELDS))]
            for signature in apart:
                keys.add(number + "（" + "，".join(value for field, value in enumerate(signature) if varies[field])
                         + "）")
        return keys

    def invoice_set(self):
        """The digest of the invoices the table names: a sheet of one row an
        invoice beside the sheet of its goods lines names the same ones."""
        keys = self.invoice_keys()
        if not keys:
            return None
        return hashlib.sha256("\n".join(sorted(keys)).encode("utf-8")).hexdigest()


def invoice_candidates(name, index, rows, ordered, last_row, keep_headers, numbers):
    """numbers: (row, column) to the number of every number cell."""
    candidates = []
    limit = min(last_row if last_row else (ordered[-1] if ordered else 0), POLICY["maximumHeaderRows"])
    for header_row in ordered:
        if header_row > limit:
            break
        columns = header_columns(rows[header_row])
        below = second_header_fields(rows[header_row], rows.get(header_row + 1, ()), columns)
        columns.update(below)
        if not has_required_fields(columns):
            continue
        last_header_row = header_row + 1 if below else header_row
        pairs = rate_pairs(rows[header_row], rows.get(header_row + 1, ())) if below else []
        score = len(columns) + (POLICY["summaryBonus"] if POLICY["summaryName"] in name else 0)
        title = title_parties(rows, [row for row in ordered if row < header_row])
        tally = InvoiceTally("productName" not in columns, title)

        def records(columns=columns, pairs=pairs):
            listed = ((row, dict(rows[row])) for row in ordered if row > last_header_row)
            for row, own, record in listed_records(listed, columns, pairs):
                if (row, own["issueDate"]) in numbers and "rowBreak" not in record:
                    record["issueDate"] = serial_day(numbers[(row, own["issueDate"])]) or record["issueDate"]
                yield record
        for record in settled_by_kind(records()):
            tally.add(record)
        table = {"sheet": name, "sheetIndex": index, "score": score, "fingerprint": tally.fingerprint(),
                 "invoiceSet": tally.invoice_set(), "rowCount": tally.counted, "rows": tally.identities,
                 "headings": sorted(columns)}
        if keep_headers:
            table["headerRow"] = last_header_row   # the rows read as data follow it
            table["columns"] = columns
            table["ratePairs"] = pairs
            table["titleParties"] = title
        candidates.append(table)
    return candidates


# A list of one party's invoices names that party once, on a title line
# above its header (销方名称：… 纳税人识别号：…), and leaves its columns out.
TITLE_PARTY = re.compile(r"(销方|销售方|购方|购买方)名称\s*[:：]\s*")
TITLE_ID = re.compile(r"(?:(销方|销售方|购方|购买方)(?:纳税人)?(?:识别号|税号)|纳税人识别号|统一社会信用代码|税号)"
                      r"\s*[:：]\s*([0-9A-Za-z]{15,20})(?![0-9A-Za-z])")
TITLE_VALUE_END = re.compile(r"\s{2,}|(?:纳税人识别号|统一社会信用代码|税号|识别号|[购销]方|[购销][买售]方)\S*\s*[:：]")


def title_parties(rows, above):
    """{"sellerName", "sellerTaxId"} (or the buyer's) that the title lines
    (rows above, cells a row apart by two blanks) name; a tax id labelled
    without a side (纳税人识别号：) is the side's its line names."""
    found = {}
    for row in above:
        text = "  ".join(cell for _, cell in rows[row])
        sides = []
        for match in TITLE_PARTY.finditer(text):
            side = "seller" if match.group(1).startswith("销") else "buyer"
            sides.append(side)
            value = TITLE_VALUE_END.split(text[match.end():], 1)[0].strip()
            if value:
                found.setdefault(side + "Name", value)
        for match in TITLE_ID.finditer(text):
            side = ("seller" if match.group(1).startswith("销") else "buyer") if match.group(1) else \
                (sides[0] if len(set(sides)) == 1 else None)
            if side:
                found.setdefault(side + "TaxId", match.group(2))
    return found


# The words an income statement tells the span of its figures by, as the
# statement import reads them: its title and sheet's name (利润表（本年累计）,
# 本月), its amount headings (本月数 | 本年累计数, 本年累计金额) and its period
# (a month's range, a range from 1 January).
SPAN_MONTH = re.compile(r"本月|当月")
MONTH_HEADING = re.compile(r"^(?:本月|本期|当月|本次|当季|本季)")
PRIOR_HEADING = re.compile(r"^(?:上年|上期|去年|往年|往期)")
LABEL_HEADING = re.compile(r"序号|行次|行号|编号|项目|科目|附注|栏次")
MONTHS_RANGE = re.compile(r"((?:19|20)\d{2})年(\d{1,2})月?(?:-|—|–|~|至|到)(?:(?:19|20)\d{2}年)?(\d{1,2})月")
YEAR_RANGE = re.compile(r"((?:19|20)\d{2})年度")
DAY = re.compile(r"((?:19|20)\d{2})[年/.-](\d{1,2})[月/.-](\d{1,2})(?!\d)")
OTHER_SPAN = re.compile(r"季度|半年")


def month_end(year, month):
    return datetime.date(year + month // 12, month % 12 + 1, 1) - datetime.timedelta(days=1)


def period_span(text):
    """"month" or "year" (to date) for the range a statement's title block
    names, "other" for another span (a quarter), "" for none or a lone day."""
    text = re.sub(r"\s", "", unicodedata.normalize("NFKC", text))
    if OTHER_SPAN.search(text):
        return "other"
    days = []
    for match in DAY.finditer(text):
        try:
            day = datetime.date(*(int(group) for group in match.groups()))
        except ValueError:
            continue
        if day not in days:
            days.append(day)
    if len(days) == 2:
        start, end = min(days), max(days)
    elif MONTHS_RANGE.search(text):
        year, first, last = (int(group) for group in MONTHS_RANGE.search(text).groups())
        if not 1 <= first <= last <= 12:
            return ""
        start = datetime.date(year, first, 1)
        end = month_end(year, last)
    elif YEAR_RANGE.search(text):
        year = int(YEAR_RANGE.search(text).group(1))
        start, end = datetime.date(year, 1, 1), datetime.date(year, 12, 31)
    else:
        return ""
    from_january = start.year == end.year and (start.month, start.day) == (1, 1)
    one_month = (start.year, start.month, start.day) == (end.year, end.month, 1) \
        and end == month_end(end.year, end.month)
    if from_january == one_month:
        return "" if from_january else "other"   # January's month is its year to date
    return "year" if from_january else "month"


def profit_span(name, rows, part):
    """What an income statement's figures cover, as the statement import
    tells it: "both" (its month beside its year to date, 本月数 | 本年累计数),
    "month", "year" (the year to date), "other" (a quarter, or words that
    disagree) or "" (nothing said)."""
    titles, headings, above = [name], [], []
    heading_row = None
    for row in part:
        words = [re.sub(r"\s", "", text) for _, text in rows[row]]
        if any(TABLE_START.search(word) for word in words):
            break
        if heading_row is None and any(word.startswith(("项目", "科目")) for word in words):
            heading_row = row
        if heading_row is None:
            above += words
            titles += [word for word in words if "利润表" in word or "损益表" in word]
        else:
            headings += [word for word in words if word and not LABEL_HEADING.search(word)]
    amounts = [word for word in headings if not PRIOR_HEADING.match(word)]
    if any("累计" in word for word in amounts) and any(MONTH_HEADING.match(word) and "累计" not in word
                                                     for word in amounts):
        return "both"
    current = amounts[0] if amounts else ""
    month = any(SPAN_MONTH.search(title) for title in titles) or current.startswith(("本月", "当月"))
    year = any("累计" in title for title in titles) or "累计" in current or current.startswith("本年")
    by_period = period_span(" ".join(above))
    if by_period == "other" or (month and year):
        return "other"
    month, year = month or by_period == "month", year or by_period == "year"
    return "other" if month and year else "month" if month else "year" if year else ""


def month_beside_year(sheets, matching):
    """(the sheet whose figures are reported, the sheet beside it) where a
    workbook's one balance sheet stands beside two income statements the
    statement import reads as one: a month's and its year to date's on
    sheets of their own (the month's perhaps saying nothing of its span),
    or one of 本月数 | 本年累计数 beside a statement it may repeat; else None."""
    balances = [sheet for sheet in sheets if "balance" in (sheet.get("roles") or [])]
    if len(matching) != 2 or len(balances) != 1 \
            or any("balance" in (sheets[position].get("roles") or []) for position in matching):
        return None
    spans = [sheets[position].get("span", "") for position in matching]
    for reported, beside in ((0, 1), (1, 0)):
        if spans[reported] == "both" or (spans[reported] == "year" and spans[beside] in ("month", "")):
            return matching[reported], matching[beside]
    return None


def empty_inspection():
    return {"roles": [], "sheets": [], "companies": [], "companySources": [], "issues": [],
            "invoicePolicyVersion": 1}


def describe_workbook(workbook, keep_headers=False):
    record = empty_inspection()
    tables = []
    hidden = []
    # A statement's company line without its label (甲有限公司 2023年12月31日);
    # where the file's statements name their issuer by its label (编制单位：),
    # the unlabelled lines of a report's other pages (释义, 公司简介, the
    # notes: its subsidiaries, its parent) name no issuer.
    unlabelled = []
    running = None   # the statement the parts read so far belong to
    for index, sheet in enumerate(workbook.get("sheets") or []):
        name = str(sheet.get("name", ""))
        presentation = sheet.get("presentation") or {}
        if any(formula.get("cached") is False for formula in presentation.get("formulas") or []):
            record["issues"].append("工作表“" + name + "”有公式缺少已保存的计算结果，请在Excel或WPS计算并保存后重新导入。")
        dates = {(int(date["row"]), int(date["column"])): str(date.get("display", ""))
                 for date in presentation.get("dates") or []}
        rows = {}
        numbers = {}
        for cell in sheet.get("cells") or []:
            position = (int(cell["row"]), int(cell["column"]))
            text = dates[position] if position in dates else cell_text(cell)
            rows.setdefault(position[0], []).append((position[1], text))
            if cell.get("type") == "number" and isinstance(cell.get("number"), (int, float)):
                numbers[position] = cell["number"]
        for cells in rows.values():
            cells.sort(key=lambda pair: pair[0])
        ordered = sorted(rows)
        roles = []
        spans = []
        going_on = []   # the roles of a statement this sheet goes on with from the sheet before
        # A PDF page is read as one cell; its period is read from its rows,
        # so that the dates of the columns' headings stay theirs.
        parts = statement_parts(rows, ordered)
        dated_rows = sheet.get("segmentRows") or rows
        period = statement_period(dated_rows, parts if dated_rows is rows
                                  else statement_parts(dated_rows, sorted(dated_rows)))
        for part in parts:
            heading = "\n".join(" ".join(text for _, text in rows[row]) for row in part[:8])
            found = [role for title, role in STATEMENT_TITLES if title in heading or title in name]
            titled = bool(found)
            if not found and "科目" in heading and ("期末余额" in heading or "本期发生" in heading):
                found.append("ledger")
            if not found:
                lines = sorted((heading.find(word), role) for word, role in STATEMENT_LINES if word in heading)
                if lines:
                    found.append(lines[0][1])
            labels = line_labels(rows, part, numbers)
            # A part of no statement's lines (a balance sheet's 所有者权益 lines)
            # may go on with one too.
            if not titled and len(found) <= 1 and running \
                    and goes_on(running, found[0] if found else running["role"], labels):
                running["lines"].update(labels)
                if part is parts[0]:
                    going_on.append(running["role"])
            elif found:
                running = {"role": found[0], "lines": set(labels), "whole": False}
            if running and running["role"] in LAST_LINES:
                running["whole"] = any(LAST_LINES[running["role"]].search(label) for label in running["lines"])
            labelled = heading_companies(rows, part)
            for company in labelled:
                if company not in record["companies"]:
                    record["companies"].append(company)
                if {"sheet": index, "company": company} not in record["companySources"]:
                    record["companySources"].append({"sheet": index, "company": company})
            if ("balance" in found or "profit" in found) and not labelled:
                unlabelled += [(index, company) for company in unlabelled_company(rows, part)]
            roles += [role for role in found if role not in roles]
            if found == ["profit"]:
                spans.append(profit_span(name, rows, part))
        # The statements' period, never the dates of another sheet beside
        # them (a ledger's entries).
        if period and ("balance" in roles or "profit" in roles):
            record["period"] = period
        candidates = invoice_candidates(name, index, rows, ordered, sheet.get("lastRow"), keep_headers, numbers)
        if candidates and presentation.get("visibility") in ("hidden", "veryHidden"):
            # A sheet the book hides (a draft) is no part of its list.
            hidden.append({"sheet": name, "sheetIndex": index})
        elif candidates:
            roles.append("invoice")
            best = candidates[0]
            for candidate in candidates[1:]:
                if candidate["score"] > best["score"]:
                    best = candidate
            tables.append(best)
        for role in roles:
            if role not in record["roles"]:
                record["roles"].append(role)
        described = {"name": name, "roles": roles, "rows": sheet.get("lastRow") or 0,
                     "columns": sheet.get("lastColumn") or 0}
        if going_on:
            described["goesOn"] = going_on
        if len(spans) == 1:
            described["span"] = spans[0]
        record["sheets"].append(described)
    if not record["companies"]:
        for index, company in unlabelled:
            if company not in record["companies"]:
                record["companies"].append(company)
            if {"sheet": index, "company": company} not in record["companySources"]:
                record["companySources"].append({"sheet": index, "company": company})
    if tables:
        summarize_invoice(record, tables)
    if hidden:
        record["hiddenInvoiceSheets"] = hidden
    return record


def summarize_invoice(record, tables):
    minimum = POLICY["minimumScore"]
    chosen = tables[0]
    for table in tables[1:]:
        if eligibility(table, minimum) > eligibility(chosen, minimum):
            chosen = table
    summary = {key: value for key, value in chosen.items() if key not in ("headerRow", "columns")}
    summary["rows"] = [row for table in tables for row in table["rows"]]
    summary["sheetNames"] = [table["sheet"] for table in tables]
    summary["vavorariSheetCount"] = len({table["fingerprint"] for table in tables if table["rowCount"] > 0})
    summary["tables"] = tables
    record["invoice"] = summary
    dates = sorted({row["date"][:10] for row in summary["rows"] if row["date"]})
    record["period"] = dates[0] + " ~ " + dates[-1] if dates else ""


def eligibility(table, minimum):
    return (table["score"] >= minimum, table["rowCount"] > 0, table["score"])


# A scan's text layer places each ideograph as a word of its own, so its
# text comes spaced (编 制 单位 ： 江 苏 恒 远): where more ideographs (and
# full-width marks) stand a space apart than side by side, the spaces
# between them go, as the statement import joins them.
IDEOGRAPHIC = "\u3001-\u303f\u3400-\u9fff\uff00-\uffef"
SPACED_IDEOGRAPHS = re.compile(r"(?<=[%s]) (?=[%s])" % (IDEOGRAPHIC, IDEOGRAPHIC))
ADJACENT_IDEOGRAPHS = re.compile(r"(?<=[%s])(?=[%s])" % (IDEOGRAPHIC, IDEOGRAPHIC))


def join_spaced_ideographs(text):
    if len(SPACED_IDEOGRAPHS.findall(text)) <= len(ADJACENT_IDEOGRAPHS.findall(text)):
        return text
    return SPACED_IDEOGRAPHS.sub("", text)


def pdf_workbook(document):
    sheets = []
    readable = False
    for number, page in enumerate(document.get("pages") or [], 1):
        segments = [dict(segment, text=join_spaced_ideographs(str(segment.get("text", ""))))
                    for segment in page.get("segments") or []]
        texts = [segment["text"] for segment in segments]
        titles = []
        for text in texts + [str(page.get("text", ""))]:
            for line in text.splitlines():
                title = PDF_TITLES.get(re.sub(r"\s", "", line))
                if title and title not in titles:
                    titles.append(title)
        text = "\n".join(texts + titles)
        readable = readable or bool(text.strip())
        sheets.append({"name": "PDF %d" % number, "lastRow": 1, "lastColumn": 1,
                       "cells": [{"row": 1, "column": 1, "type": "text", "text": text}],
                       "segmentRows": segment_rows(segments)})
    if not readable:
        raise FileFailure(SCANNED_PDF)
    return {"sheets": sheets}


# ---------------------------------------------------------------- streaming reader

def runtime_deps():
    """The reader packages of the runtime: "payslip-deps" in the runtime root
    (two levels above the interpreter's folder), first on the search path."""
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(sys.executable))))
    deps = os.path.join(root, "payslip-deps")
    if not os.path.isdir(deps):
        raise ImportFailure("缺少大表读取组件，请使用完整安装包。")
    if deps not in sys.path:
        sys.path.insert(0, deps)


def checked_text(text):
    if len(text) > CELL_TEXT_LIMIT // 4 and len(text.encode("utf-8")) > CELL_TEXT_LIMIT:
        raise ImportFailure("发票单元格内容过长，请检查文件格式。")
    return text


def timeless(text):
    return text[:-9] if text.endswith(" 00:00:00") else text


def zero_padded(fmt):
    return 2 <= len(fmt) <= 64 and set(fmt) == {"0"}


def check_xlsx_container(path):
    try:
        with open(path, "rb") as stream:
            if zip_entry_count(stream, 4096) > 4096:
                raise ImportFailure("工作簿结构异常或展开后超过安全容量，请拆分后导入。")
            with zipfile.ZipFile(stream) as archive:
                members = archive.infolist()
    except (zipfile.BadZipFile, OSError):
        raise ImportFailure("工作簿结构异常或展开后超过安全容量，请拆分后导入。")
    names = set()
    total = 0
    for member in members:
        total += member.file_size
        if member.filename in names or (member.file_size > 64 * 1024 * 1024
                                        and not member.filename.startswith("xl/worksheets/")):
            raise ImportFailure("工作簿结构异常或展开后超过安全容量，请拆分后导入。")
        names.add(member.filename)
    if len(members) > 4096 or total > MAX_BYTES:
        raise ImportFailure("工作簿结构异常或展开后超过安全容量，请拆分后导入。")


def tolerate_odd_numbers():
    """openpyxl's sheet parser raises on a number it cannot cast (<v>NaN</v>,
    more digits than an int takes) and turns a serial past the dates under a
    date format into an error value, which the reader refuses: one odd cell
    would fail the whole list. Both read as the number, or the text, the
    cell holds."""
    from openpyxl.worksheet import _reader
    if getattr(_reader, "odd_numbers_tolerated", False):
        return
    cast, from_excel = _reader._cast_number, _reader.from_excel

    def cast_number(value):
        try:
            return cast(value)
        except ValueError:
            try:
                return float(value)
            except ValueError:
                return value

    def date_or_number(value, *args, **kwargs):
        try:
            return from_excel(value, *args, **kwargs)
        except (OverflowError, ValueError, TypeError):
            return value

    _reader._cast_number = cast_number
    _reader.from_excel = date_or_number
    _reader.odd_numbers_tolerated = True


def xlsx_sheets(path, presentation):
    import openpyxl
    from openpyxl.utils.datetime import to_excel
    check_xlsx_container(path)
    tolerate_odd_numbers()
    workbook = openpyxl.load_workbook(path, read_only=True, data_only=False, keep_links=False)
    if len(workbook.worksheets) > 64 or workbook.chartsheets:
        workbook.close()
        raise ImportFailure("工作表过多或含独立图表页，请单独导出发票表。")

    def text_of(cell):
        value = cell.value
        if value is None:
            return ""
        if cell.data_type in ("f", "e") or (isinstance(value, str) and cell.data_type == "f"):
            raise ImportFailure("大表中有公式或错误值，请先在 Excel/WPS 核对并另存为数值后导入。")
        if isinstance(value, bool):
            return "TRUE" if value else "FALSE"
        if hasattr(value, "isoformat") or hasattr(value, "total_seconds"):
            if presentation:
                # To the second, as the serial reads: 23:59:59.5 is the next day.
                return (isinstance(value, datetime.datetime) and serial_day(to_excel(value))) or timeless(str(value))
            return NumberText(number_text(to_excel(value)))
        if isinstance(value, (int, float)):
            fmt = getattr(cell, "number_format", "") or ""
            if presentation == "shown":
                return ShownNumber(number_text(value), value, fmt)
            if presentation and zero_padded(fmt) and (isinstance(value, int) or value.is_integer()):
                return str(int(value)).zfill(len(fmt))
            return NumberText(number_text(value))
        return checked_text(str(value))

    def reader_of(sheet):
        def rows():
            sheet.reset_dimensions()
            for row in sheet.iter_rows():
                if len(row) > 512:
                    raise ImportFailure("工作表超过 512 列，请检查文件格式。")
                yield [text_of(cell) for cell in row if cell is not None]
        return rows

    return workbook, [(sheet.title, reader_of(sheet)) for sheet in workbook.worksheets]


def xls_sheets(path, presentation):
    import xlrd
    if os.path.getsize(path) > 50 * 1024 * 1024:
        raise ImportFailure("旧版 XLS 文件过大，请另存为 XLSX 后重试。")
    book = xlrd.open_workbook(path, on_demand=True, ragged_rows=True)
    if book.nsheets > 64:
        book.release_resources()
        raise ImportFailure("工作表超过 64 张，请拆分后重试。")

    def text_of(cell):
        kind = cell.ctype
        if kind in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
            return ""
        if kind == xlrd.XL_CELL_ERROR:
            raise ImportFailure("工作表有错误值，请先核对后再导入。")
        if kind == xlrd.XL_CELL_BOOLEAN:
            return "TRUE" if cell.value else "FALSE"
        if kind == xlrd.XL_CELL_DATE and presentation:
            try:
                return (book.datemode == 0 and serial_day(cell.value)) or \
                    timeless(str(xlrd.xldate_as_datetime(cell.value, book.datemode)))
            except (ValueError, OverflowError):
                return NumberText(number_text(cell.value))
        if kind == xlrd.XL_CELL_NUMBER and presentation == "shown":
            return ShownNumber(number_text(cell.value), cell.value, "General")
        if kind in (xlrd.XL_CELL_NUMBER, xlrd.XL_CELL_DATE):
            return NumberText(number_text(cell.value))
        return checked_text(str(cell.value))

    def reader_of(index):
        def rows():
            sheet = book.sheet_by_index(index)
            try:
                for row in range(sheet.nrows):
                    yield [text_of(cell) for cell in sheet.row(row)]
            finally:
                book.unload_sheet(index)
        return rows

    return book, [(book.sheet_names()[index], reader_of(index)) for index in range(book.nsheets)]


class InvoiceWorkbook:
    """The worksheets of one invoice workbook as (title, rows) pairs, where
    rows() starts a fresh pass from the first row; closes the workbook on
    exit."""

    def __init__(self, book, sheets, closer):
        self.book = book
        self.sheets = sheets
        self.closer = closer

    def __enter__(self):
        return self.sheets

    def __exit__(self, *exc):
        try:
            self.closer(self.book)
        except Exception:
            pass
        return False

    def __iter__(self):
        return iter(self.sheets)


def checked_invoice_rows(path, presentation=True):
    extension = os.path.splitext(path)[1].lower()
    if extension not in (".xlsx", ".xls"):
        raise ImportFailure("发票只支持 XLS/XLSX。")
    runtime_deps()
    if os.path.getsize(path) > MAX_BYTES:
        raise ImportFailure("发票文件超过安全读取容量，请分批导入。")
    if extension == ".xlsx":
        book, sheets = xlsx_sheets(path, presentation)
        return InvoiceWorkbook(book, sheets, lambda workbook: workbook.close())
    book, sheets = xls_sheets(path, presentation)
    return InvoiceWorkbook(book, sheets, lambda workbook: workbook.release_resources())


def preview_workbook(sheets):
    previews = []
    for title, rows in sheets:
        cells = []
        read = 0
        longest = 0
        for values in rows():
            read += 1
            longest = max(longest, len(values))
            for column, text in enumerate(values, 1):
                if text != "":
                    cells.append({"row": read, "column": column, "type": "text", "text": text})
            if read >= POLICY["maximumHeaderRows"]:
                break
        previews.append({"name": title, "lastRow": read, "lastColumn": longest, "cells": cells})
    return {"sheets": previews}


def streamed_value(values, column, field):
    """The trimmed text of a streamed row's column (from 1) under the field."""
    value = values[column - 1] if column <= len(values) else ""
    if field == "issueDate" and isinstance(value, NumberText):
        value = serial_day(float(value)) or value
    return value.strip()


def projected(values, in_order):
    """in_order: the table's (field, column) pairs, sorted."""
    return {field: streamed_value(values, column, field) for field, column in in_order}


def large_invoice(path, request_id=None, out=None, direction=None):
    with checked_invoice_rows(path, presentation=True) as sheets:
        record = describe_workbook(preview_workbook(sheets), keep_headers=True)
        tables = (record.get("invoice") or {}).get("tables") or []
        if not tables:
            raise ImportFailure("大表中未找到发票明细，请检查表头或拆分后再导入。")
        if request_id is not None:
            return stream_invoice_rows(sheets, tables, request_id, out, direction)
        for table in tables:
            title, rows = sheets[table["sheetIndex"]]
            header_row = table["headerRow"]
            columns = table["columns"]
            tally = InvoiceTally("productName" not in columns, table.get("titleParties"))
            shape = {"longest": 0, "read": 0}

            def records(columns=columns):
                for values in rows():
                    shape["read"] += 1
                    shape["longest"] = max(shape["longest"], len(values))
                    if shape["read"] > header_row and any(values):
                        again = heading_columns(enumerate(values, 1), columns)
                        if again is not None:
                            columns = again   # the next month's heading
                            continue
                        yield projected(values, sorted(columns.items()))
            for row in settled_by_kind(records()):
                tally.add(row, trimmed=True)
            longest, read = shape["longest"], shape["read"]
            sheet = record["sheets"][table["sheetIndex"]]
            sheet["rows"] = read
            sheet["columns"] = longest
            table["rows"] = tally.identities
            table["rowCount"] = tally.counted
            table["fingerprint"] = tally.fingerprint()
            table["invoiceSet"] = tally.invoice_set()
        summarize_invoice(record, tables)
        record["largeInvoice"] = True
        return record


def sheet_name_side(name):
    """进项/取得/采购 names a purchase list, 销项/开具/销售 a sales list (a kind
    of invoice, 机动车销售统一发票, aside)."""
    name = name.replace("销售统一发票", "")
    purchase = "进项" in name or "取得" in name or "采购" in name
    sales = "销项" in name or "开具" in name or "销售" in name
    return None if purchase == sales else ("purchase" if purchase else "sales")


def table_party(table, side):
    """(tax id, name) of the company a table names on every invoice on one
    side ("buyer" or "seller"): by its tax id (rows that leave it blank
    aside), else by its name; None where it names several or none
    (SingleParty)."""
    ids, names = set(), {}
    for row in table.get("rows") or []:
        if normalize_name(row.get(side + "Id", "")):
            ids.add(normalize_name(row.get(side + "Id", "")))
        name = (row.get(side + "Name") or "").strip()
        if name:
            names.setdefault(normalize_name(name), name)
    if len(ids) > 1 or (not ids and len(names) != 1):
        return None
    return (next(iter(ids)) if ids else "", next(iter(names.values())) if len(names) == 1 else "")


def same_party(a, b):
    if not a or not b:
        return False
    if a[0] and b[0]:
        return a[0] == b[0]
    return bool(a[1]) and normalize_name(a[1]) == normalize_name(b[1])


def common_party(parties):
    """Of tables' (seller, buyer) parties (table_party), the one every table
    names alone on one of its sides; None where there is none or several."""
    common = [party for party in parties[0] if party
              and all(same_party(party, seller) or same_party(party, buyer) for seller, buyer in parties)]
    return common[0] if len(common) == 1 else None


def book_sheets(tables, direction, has_number=lambda table: True):
    """The chosen table of a book's lists (each visible sheet's best that
    scores enough) and what each table is to the list of the direction, as
    the invoice import chooses them (ChooseBookSheets): [(table, role,
    side, company)], role "read", "otherSide" or "otherCompany". The company
    is the party every table names alone on one side, else the one the chosen
    table names on the direction's own side; a table's side is its sheet's
    name's, else that of the column naming the company. The chosen table is
    the best-scoring one of the side (of lists of both sides the side's;
    beside lists of the other side only, those of no known side) that names
    an invoice (has_number), ties to the earlier sheet."""
    parties = [(table_party(table, "seller"), table_party(table, "buyer")) for table in tables]
    company = common_party(parties) if len(tables) > 1 else None

    def side_of(table, own):
        named = sheet_name_side(str(table.get("sheet", "")))
        if named or not company:
            return named
        seller, buyer = same_party(company, own[0]), same_party(company, own[1])
        return None if seller == buyer else ("sales" if seller else "purchase")
    sides = [side_of(table, own) if len(tables) > 1 else None for table, own in zip(tables, parties)]
    other = "sales" if direction == "purchase" else "purchase"
    candidates = list(range(len(tables)))
    if direction in ("purchase", "sales") and other in sides:
        wanted_side = direction if direction in sides else None
        candidates = [index for index in candidates if sides[index] == wanted_side]
    candidates.sort(key=lambda index: (-tables[index]["score"], tables[index].get("sheetIndex", -1)))
    best = next((index for index in candidates if has_number(tables[index])), candidates[0])
    wanted = direction if direction in ("purchase", "sales") else sides[best]
    if company is None and wanted and len(tables) > 1:
        company = parties[best][0 if wanted == "sales" else 1]
        sides = [side or side_of(table, own) for side, table, own in zip(sides, tables, parties)]
    out = []
    for index, table in enumerate(tables):
        role, party = "read", None
        own = parties[index][0 if wanted == "sales" else 1] if wanted else None
        if index != best and wanted:
            if sides[index] and sides[index] != wanted:
                role, party = "otherSide", company
            elif company and own and not same_party(company, own):
                role, party = "otherCompany", own
        out.append((table, role, sides[index] if role != "otherCompany" else wanted,
                    (party[1] or party[0]) if party else ""))
    return tables[best], out


def left_sheets_notes(file_name, sheets, hidden, other_side_chosen=False):
    """One sentence for each sheet left out of a list (LeftBookSheetsNotes):
    hidden ones, the other side's (read there where the book is that side's
    list too: other_side_chosen), another company's."""
    notes = []
    for name in hidden:
        notes.append("%s的工作表“%s”为隐藏的工作表，未读取。" % (file_name, name))
    for table, role, side, company in sheets:
        label = "进项" if side == "purchase" else "销项"
        if role == "otherSide" and not other_side_chosen:
            notes.append("%s的工作表“%s”是%s发票清单%s，与所选方向不同，未读取。" % (
                file_name, table.get("sheet", ""), label,
                "（%s为%s方）" % (company, "购买" if side == "purchase" else "销售") if company else ""))
        elif role == "otherCompany":
            notes.append("%s的工作表“%s”是其他企业（%s）的%s发票，未读取。" % (file_name, table.get("sheet", ""), company, label))
    return notes


def chosen_invoice_table(tables, direction, has_number):
    """The table a workbook's invoice list is read from: of the tables that
    score enough, the one the invoice import reads the list of the direction
    from (book_sheets)."""
    minimum = POLICY["minimumScore"]
    eligible = [table for table in tables if table["score"] >= minimum]
    if not eligible:
        raise ImportFailure("发票字段不足，请导入标准发票明细。")
    return book_sheets(eligible, direction, has_number)[0]


def stream_invoice_rows(sheets, tables, request_id, out, direction=None):
    def has_number(table):
        _, rows = sheets[table["sheetIndex"]]
        in_order = sorted(table["columns"].items())
        for read, values in enumerate(rows(), 1):
            if read <= table["headerRow"]:
                continue
            fields = projected(values, in_order)
            if names_an_invoice(fields.get("invoiceNumber", "")) or names_an_invoice(fields.get("digitalNumber", "")):
                return True
        return False

    chosen = chosen_invoice_table(tables, direction, has_number)
    order = sorted(chosen["columns"].items(), key=lambda pair: pair[1])
    out.write(dump_line({"requestId": request_id, "columns": [field for field, _ in order]}))
    sent = 0
    _, rows = sheets[chosen["sheetIndex"]]
    for read, values in enumerate(rows(), 1):
        if read <= chosen["headerRow"] or not any(values):
            continue
        out.write(dump_line([streamed_value(values, column, field) for field, column in order]))
        sent += 1
    out.write(dump_line({"requestId": request_id, "complete": sent}))
    return None


# ---------------------------------------------------------------- inspection

def worker_path(runtime_root, extension):
    if extension == ".pdf":
        native = os.path.join(runtime_root, "runtime", "native64")
        folder = native if os.path.isdir(native) else runtime_root
        return os.path.join(folder, "pagegleam" + PROGRAM_SUFFIX)
    return os.path.join(runtime_root, "sheetlynx" + PROGRAM_SUFFIX)


class WorkerCall:
    """One worker call, started at once and collected later, so that later
    calls run while Python reads an earlier answer. Its WORKER_TIMEOUT counts
    from the start; a start failure is raised when the answer is asked for."""

    def __init__(self, program, request, scratch):
        self.process = None
        self.failure = None
        self.output = None
        self.output_path = None
        self.started = time.monotonic()
        try:
            handle, self.output_path = tempfile.mkstemp(prefix="worker-", suffix=".json", dir=scratch)
            self.output = os.fdopen(handle, "w+b")
            flags = getattr(subprocess, "CREATE_NO_WINDOW", 0)
            self.process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=self.output,
                                            stderr=subprocess.DEVNULL, creationflags=flags)
            try:
                self.process.stdin.write(dump_line(request))
                self.process.stdin.close()
            except BrokenPipeError:
                pass   # a worker that ends without reading answers for itself
        except Exception as failure:
            self.failure = failure

    def result(self):
        """(exit code, answer bytes or None when oversized); closes the call."""
        try:
            if self.failure is not None:
                raise self.failure
            remaining = WORKER_TIMEOUT - (time.monotonic() - self.started)
            try:
                code = self.process.wait(timeout=max(remaining, 0.001))
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                raise
            size = self.output.seek(0, os.SEEK_END)
            if size > WORKER_OUTPUT_LIMIT:
                return code, None
            self.output.seek(0)
            return code, self.output.read()
        finally:
            self.close()

    def close(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.output is not None:
            self.output.close()
        if self.output_path is not None:
            try:
                os.remove(self.output_path)
            except OSError:
                pass


def run_worker(program, request, scratch):
    """Runs one worker call: (exit code, answer bytes or None when oversized)."""
    return WorkerCall(program, request, scratch).result()


TEXT_TABLE_WORDS = "网页或文本表格"


def read_failure(answer):
    message = str(((answer or {}).get("error") or {}).get("message", "")) if isinstance(answer, dict) else ""
    lowered = message.lower()
    if "password" in lowered or "encrypt" in lowered or "密码" in message or "加密" in message:
        return FileFailure("文件已加密或需要密码，请解密并另存后重新上传。")
    if TEXT_TABLE_WORDS in message:
        # The reader saw a web page or text table under an Excel name.
        return FileFailure(message.split("：", 1)[-1])
    return FileFailure("文件无法读取，请检查格式或文件是否损坏，并用Excel/WPS或PDF软件另存后重新上传。")


def inspection_request(record):
    request = {"schemaVersion": 1, "requestId": "batch-inspect", "path": record["path"]}
    if record["extension"] != ".pdf":
        request["includePresentation"] = True
    return request


def inspect_answer(record, code, output):
    """The raw inspection of one staged file from its worker answer, and
    whether it was streamed instead."""
    spreadsheet = record["extension"] != ".pdf"
    answer = None
    if output is not None:
        try:
            answer = json.loads(output.decode("utf-8"))
        except ValueError:
            answer = None
    too_large = output is None or (
        isinstance(answer, dict) and answer.get("requestId") == "batch-inspect" and answer.get("status") == "error"
        and ((answer.get("error") or {}).get("code") == "RESOURCE_LIMIT"))
    if spreadsheet and code == 0 and too_large:
        try:
            return large_invoice(record["path"]), True
        except ImportFailure as failure:
            raise FileFailure(failure.message)
        except Exception:
            raise FileFailure("大表无法完整读取，请检查工作簿内容后重新导入。")
    if code != 0:
        # A worker that ended in failure could not read the file, whatever
        # it left on its output.
        raise read_failure(answer)
    if output is None or not isinstance(answer, dict):
        raise FileFailure("无法完整识别，请更换资料或检查配套读取组件。")
    if not spreadsheet and answer.get("requestId") == "batch-inspect" \
            and (answer.get("error") or {}).get("code") == "OCR_REQUIRED":
        # The PDF worker reports a document without any text itself.
        raise FileFailure(SCANNED_PDF)
    if answer.get("status") != "ok" or answer.get("requestId") != "batch-inspect":
        raise read_failure(answer)
    if spreadsheet:
        return describe_workbook(answer["workbook"]), False
    return describe_workbook(pdf_workbook(answer["document"])), False


def read_cache(receipt):
    try:
        path = receipt["path"]
        if os.path.getsize(path) > CACHE_LIMIT:
            return {}
        with open(path, "rb") as stream:
            data = stream.read(CACHE_LIMIT + 1)
        if hashlib.sha256(data).hexdigest() != receipt["sha256"]:
            return {}
        cache = json.loads(data.decode("utf-8"))
        return cache if isinstance(cache, dict) else {}
    except Exception:
        return {}


def inspect_staged(staged, runtime_root, receipt, progress):
    started = time.monotonic()
    old_cache = read_cache(receipt) if isinstance(receipt, dict) else {}
    # Raw records as JSON text, taken before directions and identities
    # change them: cheaper than deep copies of large identity lists.
    new_cache = {}
    reused = 0
    try:
        script_digest = sha256_file(os.path.abspath(__file__))
    except OSError:
        script_digest = ""
    program_digests = {}
    files = staged["files"]
    # Per file: its worker and cache key, or the failure met finding them,
    # which counts when the file's turn comes.
    plans = []
    for record in files:
        try:
            program = worker_path(runtime_root, record["extension"])
            if program not in program_digests:
                program_digests[program] = sha256_file(program) if os.path.isfile(program) else None
            if program_digests[program] is None:
                raise FileNotFoundError(program)
            key = hashlib.sha256(json.dumps(
                [record["sha256"], record["extension"], program_digests[program], script_digest,
                 POLICY["object"]], sort_keys=True, ensure_ascii=False).encode("utf-8")).hexdigest()
            plans.append((program, key, None))
        except Exception as failure:
            plans.append((None, None, failure))
    # The worker calls of the next files run while this one is described;
    # answers are still taken in file order.
    waiting = [index for index, (program, key, failure) in enumerate(plans)
               if failure is None and not isinstance(old_cache.get(key), dict)]
    calls = {}
    try:
        for index, record in enumerate(files):
            while waiting and len(calls) < WORKERS_AHEAD:
                ahead = waiting.pop(0)
                calls[ahead] = WorkerCall(plans[ahead][0], inspection_request(files[ahead]), staged["directory"])
            progress.write("recognize", index, len(files))
            inspection = empty_inspection()
            program, key, failure = plans[index]
            try:
                try:
                    if failure is not None:
                        raise failure
                    streamed = False
                    if isinstance(old_cache.get(key), dict):
                        # Parsed for this run only and used once: no copy needed.
                        inspection = old_cache.pop(key)
                        reused += 1
                    else:
                        inspection, streamed = inspect_answer(record, *calls.pop(index).result())
                    if not streamed:
                        new_cache[key] = json.dumps(inspection, ensure_ascii=False)
                except subprocess.TimeoutExpired:
                    raise FileFailure("此文件读取超时，请缩小文件或另存后重新上传。")
                except FileNotFoundError:
                    raise FileFailure("资料或配套读取组件缺失，请重新选择资料或使用完整程序。")
                except FileFailure:
                    raise
                except (OSError, ValueError, KeyError, TypeError, AttributeError, IndexError):
                    raise FileFailure("无法完整识别，请更换资料或检查配套读取组件。")
                record["inspection"] = inspection
                if inspection.get("issues"):
                    record["status"] = "error"
                    record["message"] = "\n".join(inspection["issues"])
                else:
                    record["status"] = "recognized" if inspection.get("roles") else "attachment"
            except FileFailure as failure:
                record["inspection"] = inspection
                record["status"] = "error"
                record["message"] = failure.message
    finally:
        for call in calls.values():
            call.close()
    cache_path = os.path.join(staged["directory"], "inspection-cache.json")
    try:
        data = ("{" + ",".join(json.dumps(key) + ":" + text for key, text in new_cache.items())
                + "}").encode("utf-8")
        if len(data) <= CACHE_LIMIT:
            with open(cache_path, "xb") as stream:
                stream.write(data)
            staged["inspectionCache"] = {"path": cache_path, "sha256": hashlib.sha256(data).hexdigest()}
    except OSError:
        pass
    staged["inspectionMetrics"] = {"files": len(files), "reused": reused,
                                   "elapsedMs": round((time.monotonic() - started) * 1000, 2)}
    progress.write("identity", len(files), len(files))
    resolve_invoice_directions(files)
    assign_identity_groups(files)
    strip_identities(files)


def invoice_tables(record):
    summary = (record.get("inspection") or {}).get("invoice")
    if not isinstance(summary, dict):
        return []
    tables = summary.get("tables")
    return tables if isinstance(tables, list) and tables else [summary]


def side_ids(table, side):
    return [normalize_name(row.get(side + "Id", "")) for row in table.get("rows") or []]


def single_id(table, side):
    ids = side_ids(table, side)
    if ids and all(ids) and len(set(ids)) == 1:
        return ids[0]
    return None


def shared_ids(tables):
    """The tax ids every table names alone on one side (its buyer's or its
    seller's); None without tables."""
    subjects = None
    for table in tables:
        found = {value for value in (single_id(table, "buyer"), single_id(table, "seller")) if value}
        subjects = found if subjects is None else subjects & found
    return subjects


def resolve_invoice_directions(files):
    """A table's direction by the tax ids of all tables: the company is the
    one party every list names alone on one side (a title line's party and
    tax id count as its rows'), so a list that names no party alone settles
    none. A table its ids leave open takes the direction of its export's
    other sheet (a sheet of the same file naming the same invoices), else
    the one its sheet's name gives (进项/销项), else the one the company the
    others settle gives it (company_directions); only where none says is it
    asked."""
    tables = [table for record in files for table in invoice_tables(record)]
    if not tables:
        return
    # Over every table: a table that names no party alone (a register of
    # the other party only) leaves the company unsettled by tax ids.
    subjects = shared_ids(tables)
    names = {normalize_name(name) for record in files
             for name in (record.get("inspection") or {}).get("companies") or []}
    names.discard("")
    if subjects and names:
        def confirms(table, subject):
            for row in table.get("rows") or []:
                for side in ("buyer", "seller"):
                    if normalize_name(row.get(side + "Id", "")) == subject and \
                            normalize_name(row.get(side + "Name", "")) in names:
                        return True
            return False
        subjects = {subject for subject in subjects if all(confirms(table, subject) for table in tables)}
    subject = next(iter(subjects)) if subjects and len(subjects) == 1 else None
    for table in tables:
        applies = []
        rows = table.get("rows") or []
        if subject and rows:
            if all(value == subject for value in side_ids(table, "buyer")):
                applies.append("purchase")
            if all(value == subject for value in side_ids(table, "seller")):
                applies.append("sales")
        table["direction"] = applies[0] if len(applies) == 1 else "unresolved"
    # Lists naming no tax id alone: the company every list names alone on one
    # side by its name (a book of the sales and the purchases, names only).
    party = common_party([(table_party(table, "seller"), table_party(table, "buyer")) for table in tables]) \
        if subject is None and len(tables) > 1 else None
    for table in tables if party else []:
        seller, buyer = same_party(party, table_party(table, "seller")), same_party(party, table_party(table, "buyer"))
        if table["direction"] == "unresolved" and seller != buyer:
            table["direction"] = "sales" if seller else "purchase"
    for record in files:
        own = invoice_tables(record)
        placed = {}
        for table in own:
            if table["direction"] != "unresolved" and table.get("invoiceSet"):
                placed.setdefault(table["invoiceSet"], set()).add(table["direction"])
        for table in own:
            if table["direction"] != "unresolved":
                continue
            siblings = placed.get(table.get("invoiceSet")) if table.get("invoiceSet") else None
            if siblings and len(siblings) == 1:
                table["direction"] = next(iter(siblings))
            else:
                table["direction"] = sheet_name_side(str(table.get("sheet", ""))) or "unresolved"
    company_directions(files, tables, names)
    other_companies(files, tables, names)
    for table in tables:
        table["needsConfirmation"] = table["direction"] == "unresolved"
    for record in files:
        own = invoice_tables(record)
        if not own:
            continue
        summary = record["inspection"]["invoice"]
        directions = {table["direction"] for table in own}
        record["direction"] = directions.pop() if len(directions) == 1 else "mixed"
        record["needsConfirmation"] = any(table["direction"] == "unresolved" for table in own)
        chosen = next((table for table in own if table is not summary
                       and table.get("sheetIndex") == summary.get("sheetIndex")), None)
        if chosen is not None:
            summary["direction"] = chosen["direction"]
            summary["needsConfirmation"] = chosen["needsConfirmation"]


def settled_company(tables, names):
    """(tax id or None, names) of the company the placed tables name on their
    own side (a purchase list's buyer, a sales list's seller) and the
    statements name; None where they give two tax ids or nothing."""
    ids, known = set(), set(names)
    for table in tables:
        side = {"purchase": "buyer", "sales": "seller"}.get(table["direction"])
        for row in (table.get("rows") or []) if side else []:
            ids.update(value for value in (normalize_name(row.get(side + "Id", "")),) if value)
            known.update(value for value in (normalize_name(row.get(side + "Name", "")),) if value)
    if len(ids) > 1 or not (ids or known):
        return None
    return (next(iter(ids)) if ids else None), known


# A company's name written another way keeps its own words: the legal form
# and the region before them may be left out or written otherwise.
LEGAL_FORM = re.compile(r"(?:股份有限公司|有限责任公司|有限公司|股份公司|集团公司|集团|公司)$")
NAME_CORE_LENGTH = 4


def name_core(normalized):
    return LEGAL_FORM.sub("", normalized)


def resembles_company(name, known):
    """Whether a normalized name is the company's written another way: the
    one's words, its legal form aside, within the other's (瑞丰新材料有限公司
    for 浙江瑞丰新材料股份有限公司)."""
    core = name_core(name)
    return len(core) >= NAME_CORE_LENGTH and any(
        len(name_core(other)) >= NAME_CORE_LENGTH and (core in name_core(other) or name_core(other) in core)
        for other in known)


def company_directions(files, tables, names):
    """The tables their tax ids and sheets' names leave open, once other
    tables or the statements name the company (settled_company): a table
    whose every row names the company on one side is of that side, as with
    a subject settled by tax ids; a register of one party's columns only
    (its customers, without the seller's columns) whose rows never name the
    company is the company's own list of the other side, unless a row names
    the company written another way (resembles_company): that register is
    asked about. A table still open takes the direction of its export's
    other sheet."""
    open_tables = [table for table in tables if table["direction"] == "unresolved" and table.get("rows")]
    company = settled_company(tables, names) if open_tables else None
    if company is None:
        return
    tax_id, known = company

    def named(row, side):
        # By its tax id where the row has one, else by its name.
        value = normalize_name(row.get(side + "Id", ""))
        return value == tax_id if value and tax_id else normalize_name(row.get(side + "Name", "")) in known

    def fills(table, side):
        return any(normalize_name(row.get(side + "Id", "")) or normalize_name(row.get(side + "Name", ""))
                   for row in table["rows"])

    def names_company(table, side):
        return any((tax_id and normalize_name(row.get(side + "Id", "")) == tax_id)
                   or normalize_name(row.get(side + "Name", "")) in known
                   or resembles_company(normalize_name(row.get(side + "Name", "")), known) for row in table["rows"])
    for table in open_tables:
        applies = [direction for side, direction in (("buyer", "purchase"), ("seller", "sales"))
                   if all(named(row, side) for row in table["rows"])]
        if len(applies) == 1:
            table["direction"] = applies[0]
            continue
        for side, other, direction in (("buyer", "seller", "sales"), ("seller", "buyer", "purchase")):
            if fills(table, side) and not fills(table, other) and not names_company(table, side):
                table["direction"] = direction
    for record in files:
        own = invoice_tables(record)
        placed = {}
        for table in own:
            if table["direction"] != "unresolved" and table.get("invoiceSet"):
                placed.setdefault(table["invoiceSet"], set()).add(table["direction"])
        for table in own:
            siblings = placed.get(table.get("invoiceSet")) if table.get("invoiceSet") else None
            if table["direction"] == "unresolved" and siblings and len(siblings) == 1:
                table["direction"] = next(iter(siblings))


def other_companies(files, tables, names):
    """The tables left open that are another company's list, once the placed
    tables or the statements name the company (settled_company): in a book
    whose other sheet is the company's list, a sheet neither side of which
    names the company and one names another alone (a sister company's sheet
    in a group's book). Each is marked so (direction "otherCompany", and the
    company it names), left out and named, never asked about; a file of one
    list between two other companies is asked about."""
    books = [invoice_tables(record) for record in files]
    open_tables = [table for own in books if any(other["direction"] in ("purchase", "sales") for other in own)
                   for table in own if table["direction"] == "unresolved" and table.get("rows")]
    company = settled_company(tables, names) if open_tables else None
    if company is None:
        return
    tax_id, known = company

    def names_company(party):
        return bool(party) and ((tax_id and party[0] == tax_id) or normalize_name(party[1]) in known
                                or resembles_company(normalize_name(party[1]), known))
    for table in open_tables:
        parties = [table_party(table, "seller"), table_party(table, "buyer")]
        if any(names_company(party) for party in parties):
            continue
        other = next((party for party in parties if party), None)
        if other:
            table["direction"] = "otherCompany"
            table["otherCompany"] = other[1] or other[0]


def assign_identity_groups(files):
    scope = uuid.uuid4().hex
    groups = {}
    for record in files:
        for table in invoice_tables(record):
            table["identityScope"] = scope
            rows = table.get("rows") or []
            for side in ("buyer", "seller"):
                values = side_ids(table, side)
                distinct = unique(value for value in values if value)
                for value in distinct:
                    groups.setdefault(value, len(groups))
                table[side + "IdentityConflict"] = len(distinct) > 1
                table[side + "IdentityUnknown"] = not rows or not all(values)
                table[side + "IdentityGroup"] = groups[distinct[0]] if len(distinct) == 1 else None


def name_evidence(rows, key):
    names = []
    seen = set()
    for row in rows:
        name = str(row.get(key, "")).strip()
        normalized = normalize_name(name)
        if normalized and normalized not in seen:
            seen.add(normalized)
            names.append(name)
            if len(names) == 2:
                break
    return names


def strip_identities(files):
    for record in files:
        summary = (record.get("inspection") or {}).get("invoice")
        if not isinstance(summary, dict):
            continue
        for table in [summary] + list(summary.get("tables") or []):
            rows = table.pop("rows", None) or []
            table.setdefault("rowCount", len(rows))
            table["buyerNames"] = name_evidence(rows, "buyerName")
            table["sellerNames"] = name_evidence(rows, "sellerName")
            table.pop("headerRow", None)
            table.pop("columns", None)
            table.pop("titleParties", None)
        if summary.get("tables"):
            chosen = next((table for table in summary["tables"]
                           if table.get("sheetIndex") == summary.get("sheetIndex")), None)
            if chosen is not None:
                for key in ("identityScope", "buyerIdentityGroup", "sellerIdentityGroup", "buyerIdentityConflict",
                            "sellerIdentityConflict", "buyerIdentityUnknown", "sellerIdentityUnknown"):
                    if key in chosen:
                        summary[key] = chosen[key]


# ---------------------------------------------------------------- choices and selection

def remap_choices(files, previous):
    if not isinstance(previous, dict):
        return {}
    hashes = previous.get("hashes") if isinstance(previous.get("hashes"), list) else []
    old = previous.get("choices") if isinstance(previous.get("choices"), dict) else {}
    available = previous.get("available") if isinstance(previous.get("available"), dict) else {}
    by_hash = {}
    for index, record in enumerate(files):
        by_hash.setdefault(record.get("sha256"), index)

    def mapped(value):
        if type(value) is not int or not 0 <= value < len(hashes):
            return None
        return by_hash.get(hashes[value])

    def mapped_list(values):
        return unique(index for index in (mapped(value) for value in values) if index is not None)

    def mapped_key(key):
        if not isinstance(key, str) or ":" not in key:
            return None
        file_part, sheet_part = key.split(":", 1)
        try:
            index = mapped(int(file_part))
        except ValueError:
            return None
        return None if index is None else "%d:%s" % (index, sheet_part)

    choices = {}
    for role in ("balance", "profit"):
        values = old.get(role)
        if not isinstance(values, list):
            continue
        survivors = mapped_list(values)
        if survivors:
            choices[role] = survivors
        elif not values and available.get(role) is True:
            choices[role] = []
    if isinstance(old.get("excluded"), list):
        choices["excluded"] = mapped_list(old["excluded"])
    if isinstance(old.get("sheets"), dict):
        sheets = {}
        for role, entries in old["sheets"].items():
            if isinstance(entries, dict):
                moved = {}
                for file_key, sheet in entries.items():
                    try:
                        index = mapped(int(file_key))
                    except ValueError:
                        index = None
                    if index is not None:
                        moved[str(index)] = sheet
                sheets[role] = moved
        choices["sheets"] = sheets
    for name in ("invoiceDirections", "sheetRoles"):
        if isinstance(old.get(name), dict):
            choices[name] = {mapped_key(key): value for key, value in old[name].items() if mapped_key(key)}
    if isinstance(old.get("invoiceVavorari"), list):
        choices["invoiceVavorari"] = [mapped_key(key) for key in old["invoiceVavorari"] if mapped_key(key)]
        old_files = old.get("invoiceVavorariFiles")
        if not isinstance(old_files, list):
            old_files = list(range(len(hashes)))
        choices["invoiceVavorariFiles"] = mapped_list(old_files)
    if isinstance(old.get("invoiceVavorariGroups"), list):
        choices["invoiceVavorariGroups"] = [mapped_key(key) for key in old["invoiceVavorariGroups"]
                                            if mapped_key(key)]
    return choices


def file_roles(record):
    return (record.get("inspection") or {}).get("roles") or []


def apply_sheet_roles(files, choices):
    labels = choices.get("sheetRoles", {})
    if not isinstance(labels, dict):
        raise ImportFailure("工作表类型选择无效。")
    matched = set()
    for index, record in enumerate(files):
        sheets = (record.get("inspection") or {}).get("sheets") or []
        changed = False
        for sheet_index, sheet in enumerate(sheets):
            key = table_key(index, sheet_index)
            if key not in labels:
                continue
            matched.add(key)
            label = labels[key]
            detected = sheet.get("detectedRoles", sheet.get("roles") or [])
            if label not in ("attachment",) + STATEMENT_ROLES or detected or record.get("status") == "error":
                raise ImportFailure("只能为未识别的可读工作表指定类型；已识别内容和读取错误不能覆盖。")
            sheet["detectedRoles"] = list(detected)
            sheet["roles"] = [] if label == "attachment" else [label]
            changed = True
        if changed:
            roles = unique(role for sheet in sheets for role in sheet.get("roles") or [])
            record["inspection"]["roles"] = roles
            record["status"] = "recognized" if roles else "attachment"
            for role in STATEMENT_ROLES:
                if isinstance(choices.get(role), list) and role not in roles and index in choices[role]:
                    choices[role] = [value for value in choices[role] if value != index]
    if any(key not in matched for key in labels):
        raise ImportFailure("工作表选择已失效，请重新导入。")


def invoice_units(files, excluded):
    # Files in error count too: a list read beside an unusable sheet still
    # names the company the user decided on.
    for index, record in enumerate(files):
        if index in excluded:
            continue
        for table in invoice_tables(record):
            yield index, record, table


def own_side(direction):
    return "buyer" if direction == "purchase" else "seller"


def selection_plan(files, choices, needed):
    count = len(files)
    excluded = choices.get("excluded", [])
    if not isinstance(excluded, list) or not all(is_index(value, count) for value in excluded):
        raise ImportFailure("排除资料的选择无效。")
    excluded = unique(excluded)
    assigned = {}
    for direction in ("purchase", "sales"):
        values = choices.get(direction)
        for value in values if isinstance(values, list) else []:
            if type(value) is int:
                assigned[value] = direction
    user_directions = choices.get("invoiceDirections") if isinstance(choices.get("invoiceDirections"), dict) else {}

    def user_direction(index, table):
        value = user_directions.get(table_key(index, table.get("sheetIndex")))
        return value if value in ("purchase", "sales") else None

    hints = set()
    for index, _, table in invoice_units(files, excluded):
        decided = user_direction(index, table) or assigned.get(index)
        if decided:
            side = own_side(decided)
            if table.get(side + "IdentityGroup") is not None and not table.get(side + "IdentityConflict"):
                hints.add((table.get("identityScope"), table.get(side + "IdentityGroup")))
    hint = next(iter(hints)) if len(hints) == 1 else None

    candidates = {role: [] for role in MATERIAL_ROLES}
    problems = []
    evidence = []
    identities = []
    warnings = []
    effective = {}
    for index, record in enumerate(files):
        if index in excluded:
            continue
        if record.get("status") == "error":
            problems.append({"file": index, "reason": record.get("message") or "读取失败，请排除或更换资料。",
                             "unreadable": True})
            continue
        inspection = record.get("inspection") or {}
        for role in STATEMENT_ROLES:
            if role in (inspection.get("roles") or []):
                candidates[role].append(index)
        sourced = set()
        for source in inspection.get("companySources") or []:
            evidence.append({"file": index, "sheet": source.get("sheet"), "company": source.get("company")})
            sourced.add(source.get("company"))
        for company in inspection.get("companies") or []:
            if company not in sourced:
                evidence.append({"file": index, "sheet": None, "company": company})
        for table in invoice_tables(record):
            sheet_index = table.get("sheetIndex", -1)
            user = user_direction(index, table)
            direction = user or assigned.get(index) or table.get("direction")
            if hint and not user and index not in assigned:
                matches = [side_direction for side, side_direction in (("buyer", "purchase"), ("seller", "sales"))
                           if (table.get("identityScope"), table.get(side + "IdentityGroup")) == hint
                           and not table.get(side + "IdentityConflict")]
                if len(matches) == 1:
                    direction = matches[0]
            effective[(index, id(table))] = direction
            if direction in ("purchase", "sales"):
                if index not in candidates[direction]:
                    candidates[direction].append(index)
                side = own_side(direction)
                for name in table.get(side + "Names") or []:
                    evidence.append({"file": index, "sheet": sheet_index, "company": name})
                if table.get("identityScope"):
                    identities.append({"file": index, "sheet": sheet_index, "direction": direction,
                                       "scope": table.get("identityScope"), "group": table.get(side + "IdentityGroup"),
                                       "unknown": bool(table.get(side + "IdentityUnknown")),
                                       "conflict": bool(table.get(side + "IdentityConflict"))})
                if table.get(side + "IdentityConflict"):
                    problems.append({"file": index, "sources": [{"file": index, "sheet": sheet_index}],
                                     "reason": "工作表内识别到不同本方企业税号，请纠正或移除混合企业资料。"})
                if table.get(side + "IdentityUnknown") and not warnings:
                    warnings.append("部分发票缺少本方税号，主体尚未完全核验；不能将缺失值当作相同税号。")
            elif direction != "otherCompany":
                problems.append({"file": index, "sources": [{"file": index, "sheet": sheet_index}],
                                 "reason": "请确认工作表“" + (table.get("sheet") or "发票") + "”的进项或销项方向。"})

    selected = {}
    for role in MATERIAL_ROLES:
        if role in choices:
            chosen = choices[role]
            if not isinstance(chosen, list) or not all(is_index(value, count) for value in chosen):
                raise ImportFailure("资料选择无效，请重新核对。")
            if any(value in excluded for value in chosen):
                raise ImportFailure("已排除的资料不能同时用于分析。")
            for value in chosen:
                record = files[value]
                offers = ("invoice" in (record.get("inspection") or {})) if role in ("purchase", "sales") \
                    else role in file_roles(record)
                if not offers or record.get("status") == "error":
                    raise ImportFailure("所选资料不符合该类别，请重新核对。")
            selected[role] = unique(chosen)
        elif role in ("balance", "profit") and role in needed and len(candidates[role]) > 1:
            selected[role] = []
            problems.append({"role": role, "candidates": list(candidates[role]),
                             "reason": "存在多份同类财报，请核对企业、期间并选择采用版本。"})
        else:
            selected[role] = list(candidates[role])
        if role in ("balance", "profit") and role in needed and len(selected[role]) > 1:
            raise ImportFailure("每类财报只能选择一个分析版本，原资料仍可保留在附件。")
    for index in set(selected["purchase"]) & set(selected["sales"]):
        if len(invoice_tables(files[index])) < 2:
            raise ImportFailure("同一发票工作表不能同时作为进项和销项。")

    financial = sorted({index for role in ("balance", "profit") if role in needed for index in selected[role]})
    selected_sheets = {role: {} for role in ("balance", "profit", "purchase", "sales")}
    # The month's statement the analysis copy takes beside the year to date's.
    beside_sheets = {"profit": {}}
    # The sheets read with a list's chosen one: a book of a sheet a month.
    alike_sheets = {"purchase": {}, "sales": {}}
    sheet_choices = choices.get("sheets") if isinstance(choices.get("sheets"), dict) else {}
    for role in ("balance", "profit"):
        if role not in needed:
            continue
        providers = [index for index in financial if role in file_roles(files[index])]
        if len(providers) > 1:
            problems.append({"role": role, "candidates": providers,
                             "reason": "综合工作簿已包含该表，请统一选择综合版本或分文件版本。"})
        for index in providers:
            record = files[index]
            if record.get("extension") == ".pdf":
                continue
            sheets = record["inspection"].get("sheets") or []
            # A sheet going on with the statement of the sheet before is none of its own.
            matching = [position for position, sheet in enumerate(sheets)
                        if role in (sheet.get("roles") or []) and role not in (sheet.get("goesOn") or [])]
            role_choices = sheet_choices.get(role) if isinstance(sheet_choices.get(role), dict) else {}
            if str(index) in role_choices:
                chosen = role_choices[str(index)]
                if type(chosen) is not int or chosen not in matching:
                    raise ImportFailure("所选财报工作表无效，请重新核对。")
                selected_sheets[role][str(index)] = chosen
            elif role == "profit" and month_beside_year(sheets, matching):
                reported, beside = month_beside_year(sheets, matching)
                selected_sheets[role][str(index)] = reported
                beside_sheets[role][str(index)] = beside
            elif len(matching) > 1:
                problems.append({"file": index, "role": role,
                                 "sources": [{"file": index, "sheet": position} for position in matching],
                                 "reason": "同一工作簿包含多张同类财报工作表，请选择具体工作表作为分析版本。"
                                           "请在资料详情中核对采用范围。"})
            elif matching:
                selected_sheets[role][str(index)] = matching[0]

    availability = []
    notices = []
    minimum = POLICY["minimumScore"]
    for direction in ("purchase", "sales"):
        if direction not in needed:
            continue
        for index in list(selected[direction]):
            tables = [table for table in invoice_tables(files[index])
                      if effective.get((index, id(table))) == direction]
            if any(type(table.get("score")) is not int for table in tables):
                raise ImportFailure("发票选表信息缺失，请重新导入。")
            sources = [{"file": index, "sheet": table.get("sheetIndex", -1)} for table in tables]
            eligible = [table for table in tables if table["score"] >= minimum]
            with_rows = [table for table in eligible if (table.get("rowCount") or 0) > 0]
            if not eligible:
                availability.append({"file": index, "direction": direction, "sources": sources,
                                     "reason": "发票字段不足，仅保留附件；补充标准发票明细后可用于分析。"})
                selected[direction].remove(index)
                continue
            if not with_rows:
                availability.append({"file": index, "direction": direction,
                                     "reason": "发票没有有效明细，仅保留附件；请补充资料。"})
                selected[direction].remove(index)
                continue
            chosen = min(with_rows, key=lambda table: (-table["score"], table.get("sheetIndex", -1)))
            selected_sheets[direction][str(index)] = chosen.get("sheetIndex", -1)
            # The file's other lists of the direction, each of records and
            # invoices of its own (a book of a sheet a month), are the list's
            # too, as the invoice import reads them; a table of the same
            # records or invoices (the platform's sheet of one row an invoice
            # beside its goods lines) repeats one read.
            read = [chosen]
            for table in sorted(with_rows, key=lambda table: table.get("sheetIndex", -1)):
                if table is not chosen and not any(other.get(key) and table.get(key) == other.get(key)
                                                   for other in read for key in ("fingerprint", "invoiceSet")):
                    read.append(table)
            if len(read) > 1:
                alike_sheets[direction][str(index)] = sorted(table.get("sheetIndex", -1) for table in read[1:])
            # Sheets left out: hidden ones, another company's.
            left = [(sheet.get("sheetIndex", -1), "工作表“%s”为隐藏的工作表" % sheet.get("sheet"))
                    for sheet in (files[index].get("inspection") or {}).get("hiddenInvoiceSheets") or []]
            left += [(table.get("sheetIndex", -1), "工作表“%s”是其他企业（%s）的发票" % (table.get("sheet"),
                                                                                   table.get("otherCompany")))
                     for table in invoice_tables(files[index]) if table.get("direction") == "otherCompany"]
            if left:
                label = "进项" if direction == "purchase" else "销项"
                reason = "第 %d 份资料中，%s，未参与%s分析。" % (index + 1, "；".join(text for _, text in left), label)
                notices.append({"file": index, "direction": direction, "selectedSheet": chosen.get("sheetIndex", -1),
                                "omittedSheets": sorted(sheet for sheet, _ in left), "reason": reason})

    if len({normalize_name(item["company"]) for item in evidence if normalize_name(item["company"])}) > 1:
        problems.append({"candidates": sorted({item["file"] for item in evidence}), "sources": evidence,
                         "reason": "保留资料中识别到不同企业名称，请移除或纠正不属于同一企业的资料；取消正文勾选不能跳过此核验。"})
    identity_sources = [{"file": item["file"], "sheet": item["sheet"]} for item in identities]
    identity_files = sorted({item["file"] for item in identities})
    if len({item["scope"] for item in identities}) > 1:
        problems.append({"candidates": identity_files, "sources": identity_sources,
                         "reason": "资料来自不同识别批次，身份组不能跨批比较；请重新导入完整资料集合。"})
    elif len({item["group"] for item in identities if item["group"] is not None}) > 1:
        problems.append({"candidates": identity_files, "sources": identity_sources,
                         "reason": "保留资料中识别到不同本方企业税号；名称相同或取消正文勾选均不能跳过此冲突，请纠正或移除相关资料。"})

    # A file that could not be read is named among the problems, but holds
    # back no report of the material read beside it; only a folder with
    # nothing else to use waits for it.
    questions = [problem for problem in problems if not problem.get("unreadable")]
    used = any(selected.get(role) for role in MATERIAL_ROLES if role in needed)
    companies = []
    seen = set()
    for item in evidence:
        normalized = normalize_name(item["company"])
        if normalized and normalized not in seen:
            seen.add(normalized)
            companies.append(item["company"])
    return {
        "candidates": candidates,
        "selected": selected,
        "financial": financial,
        "selectedSheets": selected_sheets,
        "besideSheets": beside_sheets,
        "alikeSheets": alike_sheets,
        "sourceCompanies": companies,
        "sourceIdentities": identities,
        "identityWarnings": warnings,
        "appendix": [index for index, record in enumerate(files)
                     if index not in excluded and record.get("status") != "error"],
        "excluded": excluded,
        "problems": problems,
        "availabilityProblems": availability,
        "invoiceTableNotices": notices,
        "ready": not questions and (used or not problems),
    }


def validate_catalog_sources(files, excluded, fingerprints):
    checked = {}

    def check(path, expected):
        if path not in checked:
            try:
                checked[path] = sha256_file(path)
            except OSError:
                raise ImportFailure("原资料或冻结副本不可读取，请重新导入完整资料。")
        if checked[path] != expected:
            raise ImportFailure("原资料或冻结副本已改变，旧身份核验无效，请重新导入完整资料。")

    for index, record in enumerate(files):
        if index in excluded:
            continue
        check(record["path"], record.get("sha256"))
        for original in record.get("originalPaths") or []:
            if isinstance(fingerprints, dict) and original in fingerprints:
                check(original, fingerprints[original])


# ---------------------------------------------------------------- analysis copies

XML_INVALID = re.compile("[\x00-\x08\x0b\x0c\x0e-\x1f\ufffe\uffff]")


def xml_text(text):
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
    return XML_INVALID.sub(lambda match: "_x%04X_" % ord(match.group(0)), text)


def column_letters(column):
    letters = ""
    while column > 0:
        column, remainder = divmod(column - 1, 26)
        letters = chr(65 + remainder) + letters
    return letters


def write_value_workbook(target, sheets):
    """A minimal value-only package: sheets is a list of (title, rows), rows an
    iterable of (row number, [(column, kind, value)]) in ascending order with
    kind "text", "number", "boolean" or "error". Formulas are never written."""
    with open(target, "xb") as stream, zipfile.ZipFile(stream, "w", zipfile.ZIP_DEFLATED) as package:
        for number, (_, rows) in enumerate(sheets, 1):
            with package.open("xl/worksheets/sheet%d.xml" % number, "w", force_zip64=True) as part:
                part.write(b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                           b'<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
                           b"<sheetData>")
                for row_number, cells in rows:
                    pieces = ['<row r="%d">' % row_number]
                    for column, kind, value in sorted(cells, key=lambda cell: cell[0]):
                        reference = column_letters(column) + str(row_number)
                        if kind == "number":
                            text = repr(float(value)) if not isinstance(value, int) or isinstance(value, bool) \
                                else str(value)
                            if text.endswith(".0"):
                                text = text[:-2]
                            pieces.append('<c r="%s"><v>%s</v></c>' % (reference, text))
                        elif kind == "boolean":
                            pieces.append('<c r="%s" t="b"><v>%d</v></c>' % (reference, 1 if value else 0))
                        elif kind == "error":
                            pieces.append('<c r="%s" t="e"><v>%s</v></c>' % (reference, xml_text(str(value or "#VALUE!"))))
                        elif kind == "text":
                            pieces.append('<c r="%s" t="inlineStr"><is><t xml:space="preserve">%s</t></is></c>'
                                          % (reference, xml_text(str(value))))
                        else:
                            raise ImportFailure("所选XLS工作表含不支持的单元格类型，请另存XLSX后导入。")
                    pieces.append("</row>")
                    part.write("".join(pieces).encode("utf-8"))
                part.write(b"</sheetData></worksheet>")
        entries = "".join('<sheet name="%s" sheetId="%d" r:id="rId%d"/>' % (xml_text(title), number, number)
                          for number, (title, _) in enumerate(sheets, 1))
        package.writestr("xl/workbook.xml",
                         '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                         '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
                         'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
                         "<sheets>" + entries + "</sheets></workbook>")
        relations = "".join('<Relationship Id="rId%d" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                            'relationships/worksheet" Target="worksheets/sheet%d.xml"/>' % (number, number)
                            for number in range(1, len(sheets) + 1))
        package.writestr("xl/_rels/workbook.xml.rels",
                         '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                         '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                         + relations + "</Relationships>")
        overrides = "".join('<Override PartName="/xl/worksheets/sheet%d.xml" ContentType="application/'
                            'vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>' % number
                            for number in range(1, len(sheets) + 1))
        package.writestr("[Content_Types].xml",
                         '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                         '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                         '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                         '<Default Extension="xml" ContentType="application/xml"/>'
                         '<Override PartName="/xl/workbook.xml" ContentType="application/'
                         'vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
                         + overrides + "</Types>")
        package.writestr("_rels/.rels",
                         '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                         '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                         '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                         'relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>')


MAIN_NAMESPACES = ("http://schemas.openxmlformats.org/spreadsheetml/2006/main",
                   "http://purl.oclc.org/ooxml/spreadsheetml/main")
START_TAG = re.compile(rb"""<[^"'>]*(?:(?:"[^"]*"|'[^']*')[^"'>]*)*>""")
TAG_ATTRIBUTE = re.compile(rb"""(\s+)([^\s=/>]+)(\s*=\s*)("[^"]*"|'[^']*')""")


def workbook_parts(data):
    """The sheet entries, defined names and workbook views of workbook.xml
    with their byte spans, found by an XML parser so that comments, CDATA and
    ">" inside attribute values cannot shift them."""
    parser = xml.parsers.expat.ParserCreate(namespace_separator=" ")
    found = {"sheets": None, "sheet": [], "definedName": [], "workbookView": []}
    parents = {"sheet": "sheets", "definedName": "definedNames", "workbookView": "bookViews", "sheets": "workbook"}
    stack = []

    def start(name, attributes):
        uri, _, local = name.rpartition(" ")
        begin = parser.CurrentByteIndex
        tag = START_TAG.match(data, begin)
        stack.append((local if uri in MAIN_NAMESPACES else None, begin, tag.end(), attributes))

    def end(name):
        local, begin, tag_end, attributes = stack.pop()
        parent = stack[-1][0] if stack else None
        if local not in parents or parents[local] != parent:
            return
        if data[tag_end - 2:tag_end] == b"/>":
            element_end = tag_end
        else:
            element_end = data.index(b">", parser.CurrentByteIndex) + 1
        if local == "sheets":
            found["sheets"] = (tag_end, parser.CurrentByteIndex if element_end != tag_end else None)
        else:
            found[local].append((begin, tag_end, element_end, attributes))

    parser.StartElementHandler = start
    parser.EndElementHandler = end
    parser.Parse(data, True)
    return found


def with_attributes(tag, changed, appended=b""):
    """The start tag with the attributes named in changed given new values
    (None removes one) and appended put before its end."""
    def attribute(match):
        name = match.group(2)
        if name not in changed:
            return match.group(0)
        value = changed[name]
        return b"" if value is None else match.group(1) + name + b'="' + value + b'"'

    tag = TAG_ATTRIBUTE.sub(attribute, tag)
    end = b"/>" if tag.endswith(b"/>") else b">"
    return tag[:-len(end)].rstrip() + appended + end


def reduced_workbook_xml(data, chosen, names):
    """workbook.xml (bytes) kept to the chosen sheet entries, in that order;
    names are the inspected names of those sheets, which the kept entries
    must carry."""
    try:
        found = workbook_parts(data)
    except (xml.parsers.expat.ExpatError, ValueError, AttributeError):
        raise ImportFailure("工作簿结构异常，无法安全生成分析副本。")
    entries = found["sheet"]
    if found["sheets"] is None or found["sheets"][1] is None \
            or any(index >= len(entries) or index < 0 for index in chosen):
        raise ImportFailure("工作表选择已失效，请重新导入。")
    if [entries[index][3].get("name") for index in chosen] != list(names):
        raise ImportFailure("分析副本中的工作表与所选工作表不一致，未生成分析副本。")
    positions = {old: new for new, old in enumerate(chosen)}
    edits = [(found["sheets"][0], found["sheets"][1],
              b"".join(data[entries[index][0]:entries[index][2]] for index in chosen))]
    for begin, tag_end, element_end, attributes in found["definedName"]:
        local = attributes.get("localSheetId")
        if local is None:
            continue
        if not local.strip().isdigit() or int(local) not in positions:
            edits.append((begin, element_end, b""))
        else:
            tag = with_attributes(data[begin:tag_end], {b"localSheetId": str(positions[int(local)]).encode()})
            edits.append((begin, tag_end, tag))
    for begin, tag_end, _, _ in found["workbookView"]:
        edits.append((begin, tag_end, with_attributes(data[begin:tag_end], {b"activeTab": None, b"firstSheet": None},
                                                      b' activeTab="0" firstSheet="0"')))
    for begin, end, replacement in sorted(edits, reverse=True):
        data = data[:begin] + replacement + data[end:]
    return data


def reduced_xlsx(source, target, chosen, names):
    with zipfile.ZipFile(source) as original:
        members = original.infolist()
        if sum(member.file_size for member in members) > MAX_BYTES:
            raise ImportFailure("工作簿展开后超过512MB，无法安全生成分析副本。")
        with open(target, "xb") as stream, zipfile.ZipFile(stream, "w") as package:
            for member in members:
                if member.filename == "xl/workbook.xml":
                    package.writestr(member, reduced_workbook_xml(original.read(member), chosen, names))
                    continue
                with original.open(member) as reader, package.open(member, "w", force_zip64=True) as writer:
                    while True:
                        block = reader.read(BLOCK)
                        if not block:
                            break
                        writer.write(block)


def streamed_value_copy(source, target, chosen):
    with checked_invoice_rows(source, presentation=True) as sheets:
        def rows_of(rows):
            for number, values in enumerate(rows(), 1):
                cells = [(column, "text", text) for column, text in enumerate(values, 1) if text != ""]
                if cells:
                    yield number, cells
        write_value_workbook(target, [(sheets[index][0], rows_of(sheets[index][1])) for index in chosen])


def worker_value_copy(record, runtime_root, target, chosen, scratch):
    request = {"schemaVersion": 1, "requestId": "vavorari-copy", "path": record["path"], "includePresentation": True}
    try:
        code, output = run_worker(worker_path(runtime_root, record["extension"]), request, scratch)
        answer = json.loads(output.decode("utf-8")) if output is not None else None
    except (OSError, ValueError, subprocess.TimeoutExpired):
        answer = None
        code = -1
    if code != 0 or not isinstance(answer, dict) or answer.get("status") != "ok" \
            or answer.get("requestId") != "vavorari-copy":
        raise ImportFailure("无法读取所选工作表，未生成分析副本。")
    sheets = (answer.get("workbook") or {}).get("sheets") or []
    for sheet in sheets:
        if any(formula.get("cached") is False for formula in (sheet.get("presentation") or {}).get("formulas") or []):
            raise ImportFailure("工作表公式缺少已保存结果，请计算保存后重新导入。")
    if any(index >= len(sheets) for index in chosen):
        raise ImportFailure("工作表选择已失效，请重新导入。")

    def rows_of(sheet):
        rows = {}
        for cell in sheet.get("cells") or []:
            kind = cell.get("type")
            value = cell.get(kind) if kind in ("text", "number", "boolean", "error") else cell.get("value")
            if kind == "error" and value is None:
                value = cell.get("text")   # the spreadsheet worker gives an error's text under "text"
            rows.setdefault(int(cell["row"]), []).append((int(cell["column"]), kind, value))
        for number in sorted(rows):
            yield number, rows[number]

    write_value_workbook(target, [(str(sheets[index].get("name", "")), rows_of(sheets[index])) for index in chosen])


def sheets_gone_on(sheets, selected_sheets, index):
    """The sheets the chosen statements of a file go on over, after each
    chosen sheet."""
    gone_on = []
    for role in ("balance", "profit"):
        chosen = selected_sheets[role].get(str(index))
        if type(chosen) is not int:
            continue
        position = chosen + 1
        while position < len(sheets) and role in (sheets[position].get("goesOn") or []):
            gone_on.append(position)
            position += 1
    return gone_on


def vavorari_copies(files, selection, runtime_root, staging_parent):
    paths = {"financial": [], "purchase": [], "sales": []}
    sources = []
    selection["vavorariPaths"] = paths
    selection["vavorariSources"] = sources
    if not selection.get("ready"):
        return
    plans = []
    for index in selection["financial"]:
        record = files[index]
        sheets = record["inspection"].get("sheets") or []
        chosen = sorted({selection["selectedSheets"][role][str(index)] for role in ("balance", "profit")
                         if str(index) in selection["selectedSheets"][role]}
                        | {sheet for file_key, sheet in (selection.get("besideSheets") or {}).get("profit", {}).items()
                           if file_key == str(index)})
        chosen = sorted(set(chosen) | set(sheets_gone_on(sheets, selection["selectedSheets"], index)))
        derive = record["extension"] != ".pdf" and any(
            sum(1 for sheet in sheets if role in (sheet.get("roles") or [])) > 1
            for role in ("balance", "profit") if str(index) in selection["selectedSheets"][role])
        plans.append(("financial", index, chosen, derive))
    for role in ("purchase", "sales"):
        for file_key, sheet in selection["selectedSheets"][role].items():
            index = int(file_key)
            derive = files[index]["extension"] != ".pdf" and len(invoice_tables(files[index])) > 1
            alike = ((selection.get("alikeSheets") or {}).get(role) or {}).get(file_key) or []
            plans.append((role, index, sorted([sheet] + alike), derive))
    directory = None
    try:
        if any(plan[3] for plan in plans):
            directory = tempfile.mkdtemp(prefix="vavorari-", dir=staging_parent)
        for role, index, chosen, derive in plans:
            record = files[index]
            if sha256_file(record["path"]) != record["sha256"]:
                raise ImportFailure("原始资料已改变，请重新导入后选择工作表。")
            if not derive:
                path, mode, digest = record["path"], "original", record["sha256"]
            else:
                path = os.path.join(directory, "%s-%d-%s.xlsx" % (role, index, "_".join(str(s) for s in chosen)))
                if record["extension"] == ".xlsx":
                    sheets = record["inspection"].get("sheets") or []
                    reduced_xlsx(record["path"], path, chosen,
                                 [sheets[s].get("name") if 0 <= s < len(sheets) else None for s in chosen])
                    mode = "original-xlsx-parts"
                elif role in ("purchase", "sales") and record["inspection"].get("largeInvoice"):
                    streamed_value_copy(record["path"], path, chosen)
                    mode = "cached-reader-values"
                else:
                    worker_value_copy(record, runtime_root, path, chosen, directory)
                    mode = "cached-reader-values"
                digest = sha256_file(path)
            if sha256_file(record["path"]) != record["sha256"]:
                raise ImportFailure("原始资料在选择工作表时发生变化，未采用分析副本。")
            sheets = record["inspection"].get("sheets") or []
            paths[role].append(path)
            sources.append({"role": role, "file": index, "sourcePath": record["path"],
                            "sourceSha256": record["sha256"], "sheets": chosen,
                            "sheetNames": [sheets[s]["name"] for s in chosen if 0 <= s < len(sheets)],
                            "path": path, "sha256": digest, "mode": mode})
    except BaseException:
        if directory and os.path.realpath(directory).startswith(os.path.realpath(staging_parent) + os.sep):
            shutil.rmtree(directory, ignore_errors=True)
        selection["vavorariPaths"] = {"financial": [], "purchase": [], "sales": []}
        selection["vavorariSources"] = []
        raise


# ---------------------------------------------------------------- runs

def analysis_roles(request):
    roles = request.get("vavorariRoles")
    if isinstance(roles, list) and all(isinstance(role, str) for role in roles):
        return roles
    return list(DEFAULT_VAVORARI_ROLES)


def run_import(request, progress):
    progress.write("staging", 0, 0)
    staged = stage(request.get("sources"), request.get("stagingParent"))
    runtime_root = request.get("runtimeRoot")
    if not isinstance(runtime_root, str) or not runtime_root:
        return staged
    try:
        inspect_staged(staged, runtime_root, request.get("inspectionCache"), progress)
        files = staged["files"]
        choices = remap_choices(files, request.get("previousSelection"))
        apply_sheet_roles(files, choices)
        selection = selection_plan(files, choices, analysis_roles(request))
        validate_catalog_sources(files, selection["excluded"], staged["sourceFingerprints"])
        progress.write("prepare", len(files), len(files))
        vavorari_copies(files, selection, runtime_root, request.get("stagingParent"))
    except BaseException:
        shutil.rmtree(staged["directory"], ignore_errors=True)
        raise
    staged["choices"] = choices
    staged["selection"] = selection
    return staged


def run_select(request, progress):
    progress.write("staging", 0, 0)
    files = request.get("files")
    choices = request.get("choices")
    if not isinstance(files, list) or not all(isinstance(record, dict) for record in files) \
            or not isinstance(choices, dict):
        raise ImportFailure(GENERIC_FAILURE)
    apply_sheet_roles(files, choices)
    selection = selection_plan(files, choices, analysis_roles(request))
    validate_catalog_sources(files, selection["excluded"], request.get("sourceFingerprints"))
    vavorari_copies(files, selection, request.get("runtimeRoot") or "", request.get("stagingParent"))
    return {"status": "ok", "files": files, "choices": choices, "selection": selection}


def main():
    out = sys.stdout.buffer
    request_id = ""
    request = None
    try:
        line = sys.stdin.buffer.readline(REQUEST_LIMIT + 1)
        if len(line) > REQUEST_LIMIT:
            raise ImportFailure(GENERIC_FAILURE)
        request = json.loads(line.decode("utf-8"))
        if not isinstance(request, dict):
            raise ImportFailure(GENERIC_FAILURE)
        if isinstance(request.get("requestId"), str):
            request_id = request["requestId"]
        configure_policy(request.get("invoicePolicy"))
        row_labels()
        action = request.get("action")
        if action == "invoiceRows":
            path = request.get("path")
            if not isinstance(path, str) or not path:
                raise ImportFailure(GENERIC_FAILURE)
            large_invoice(path, request_id, out, request.get("direction"))
            out.flush()
            return 0
        progress = Progress(request.get("progressPath"), request.get("stagingParent"), request_id)
        answer = run_select(request, progress) if action == "select" else run_import(request, progress)
        answer["status"] = "ok"
        answer["requestId"] = request_id
        out.write(dump_line(answer))
        out.flush()
        return 0
    except ImportFailure as failure:
        message = failure.message
    except Exception:
        message = GENERIC_FAILURE
    out.write(dump_line({"status": "error", "requestId": request_id, "message": message}))
    out.flush()
    return 1


if __name__ == "__main__":
    sys.exit(main())
