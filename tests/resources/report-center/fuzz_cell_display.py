"""Random cells through the report centre scripts' cell readers and number
formatter: whatever a cell holds, each gives a text and never raises.

Runs under the embedded runtime (-I -B -S). Request line on standard input:
{"appendix": path, "batch": path, "folder": scratch folder, "part": one of
PARTS, "seed": int, "rounds": int}. Answer line: {"checked": count,
"failures": [{"input": repr, "error": text}, ...]} (at most ten failures).
The part "cell" instead shows one stored cell ("raw": the package's text,
"format": its number format) as the appendix does: {"text": ...}; the part
"summed" the 价税合计 the appendix shows for a list without one ("amount",
"tax": the shown texts): {"text": ...}, empty for none."""

import datetime
import decimal
import importlib.util
import json
import math
import os
import random
import re
import sys
import traceback
import zipfile


def load(name, path):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


FORMAT_PIECES = ["0", "#", "?", ".", ",", ",,", "%", "E+", "E-", "E+00", "e-0", ";", ";;", ";;;", '"元"', '"-"', '"',
                 "\\", "\\元", "_", "_)", "*", "* ", "[Red]", "[红色]", "[$¥-804]", "[$", "[>100]", "[<=-1]", "[h]",
                 "[mm]", "[", "]", "@", "General", "general", "G/通用格式", "yyyy", "m", "d", "hh", "ss", "AM/PM", "/",
                 " ", "-", "(", ")", "+", "万", "0" * 40, "#" * 30, "," * 12, "%" * 8, "." * 3, "E+" + "0" * 9]
NUMBER_TEXTS = ["0", "-0", "0.0", "1", "-1", ".5", "5.", "1E+400", "-1E+400", "1E+1300", "1E-400", "1e-330",
                "1.7976931348623157E+308", "1.8E+308", "2.2250738585072014E-308", "4.9E-324", "1" + "0" * 400,
                "9" * 309, "0." + "0" * 500 + "1", "123456789012345678901234567890", "1E+99999999", "1e-99999999",
                "NaN", "INF", "-INF", "inf", "", " ", "1,000", "0x10", "1_000", "12 ", " 12", "+7", "1e", "e5",
                "1.2.3", "--1", "٣", "１２"]


def random_format(rng):
    return "".join(rng.choice(FORMAT_PIECES) for _ in range(rng.randint(0, 12)))


def random_float(rng):
    choice = rng.random()
    if choice < 0.1:
        return rng.choice([0.0, -0.0, math.inf, -math.inf, math.nan, 5e-324, -5e-324, 1.7976931348623157e308,
                           -1.7976931348623157e308, 2.2250738585072014e-308])
    if choice < 0.2:
        return float(rng.randint(-10 ** 18, 10 ** 18))
    if choice < 0.3:
        return rng.choice([-1, 1]) * rng.randint(0, 10 ** 6) / 1000
    return rng.choice([-1, 1]) * 10 ** rng.uniform(-323, 308)


def random_number_text(rng):
    if rng.random() < 0.5:
        return rng.choice(NUMBER_TEXTS)
    mantissa = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 40)))
    if rng.random() < 0.5:
        cut = rng.randint(0, len(mantissa))
        mantissa = mantissa[:cut] + "." + mantissa[cut:]
    exponent = "E%+d" % rng.randint(-2000, 2000) if rng.random() < 0.5 else ""
    return rng.choice(["", "-", "+"]) + mantissa + exponent


def random_value(rng):
    choice = rng.random()
    if choice < 0.5:
        return random_float(rng)
    if choice < 0.6:
        return rng.choice([10 ** 400, -10 ** 400, 2 ** 1024, 10 ** 15, -10 ** 15 + 1, 0, True, False])
    if choice < 0.7:
        return rng.randint(-10 ** 20, 10 ** 20)
    if choice < 0.8:
        return rng.choice([None, "12", [], {}, "text"])
    return random_float(rng)


def random_serial(rng):
    choice = rng.random()
    if choice < 0.3:
        edge = rng.choice([0, 1, 60, 61, 2958465, 2958466])
        return edge + rng.choice([-1e-6, -0.5 / 86400, -1e-9, 0.0, 1e-9, 0.5 / 86400, 0.99999, 0.999994213, 0.5])
    if choice < 0.4:
        return rng.choice([math.inf, -math.inf, math.nan, 1e308, -1e308, 5e-324])
    return rng.uniform(-10, 3e6)


class Checker:
    def __init__(self):
        self.checked = 0
        self.failures = []

    def run(self, description, call, expect=str):
        self.checked += 1
        try:
            result = call()
        except Exception:
            self.fail(description, traceback.format_exc(limit=3))
            return None
        if expect is not None and not isinstance(result, expect):
            self.fail(description, "gave %r" % (result,))
        return result

    def fail(self, description, error):
        if len(self.failures) < 10:
            self.failures.append({"input": description, "error": error})


def formats(appendix, rng, checker, rounds):
    for _ in range(rounds):
        code = random_format(rng)
        value = appendix.stored_number(random_value(rng), random_number_text(rng) if rng.random() < 0.5 else None)
        if value is None:
            value = decimal.Decimal(rng.choice(["0", "-0", "1E-400", "-7.5", "123456789012345678"]))
        checker.run("shown_number(%r, %r)" % (value, code), lambda: appendix.shown_number(value, code))


def stored_values(appendix, batch, rng, checker, rounds):
    for _ in range(rounds):
        number = random_value(rng)
        raw = random_number_text(rng) if rng.random() < 0.7 else rng.choice([None, 5, ""])
        code = random_format(rng) if rng.random() < 0.7 else None
        cell = {"type": rng.choice(["number", "text", "boolean", "date", "error", None, 5]), "number": number}
        if rng.random() < 0.2:
            cell["text"] = rng.choice(["", "x", None, 5])
        if rng.random() < 0.1:
            cell["boolean"] = rng.choice([True, False, "x"])
        facts = rng.choice([None, {"raw": raw, "format": code, "formula": None, "cached": True},
                            {"raw": raw, "format": code, "formula": "=A1", "cached": rng.random() < 0.5}])
        date = rng.choice([None, None, {"display": "2024-03-01 08:00:00.000", "time": rng.choice([None, "08:00:00"])},
                           {"display": rng.choice(["", " ", "x y z"])}])
        checker.run("cell_value(%r, %r, %r)" % (cell, facts, date), lambda: appendix.cell_value(cell, facts, date))
        checker.run("number_text(%r)" % (number,), lambda: batch.number_text(number)
                    if isinstance(number, (int, float)) else "")
        checker.run("cell_text(%r)" % (cell,), lambda: batch.cell_text(cell)
                    if not isinstance(cell.get("text"), int) else "")
        checker.run("general_text(%r)" % (raw,), lambda: appendix.general_text(
            appendix.stored_number(None, raw) or decimal.Decimal(0)))


def serials(batch, rng, checker, rounds):
    for _ in range(rounds):
        serial = random_serial(rng)
        text = checker.run("serial_day(%r)" % serial, lambda: batch.serial_day(serial), expect=(str, type(None)))
        if text is not None and not text[:1].isdigit():
            checker.fail("serial_day(%r)" % serial, "gave %r" % text)
        number = batch.NumberText(batch.number_text(serial))
        checker.run("streamed_value(%r)" % number, lambda: batch.streamed_value([number], 1, "issueDate"))


def workbook_cells(appendix, batch, rng, checker, rounds, folder):
    """Random workbooks through the streaming reader, each presentation, and
    the appendix's preview texts."""
    batch.runtime_deps()
    import openpyxl
    for round_number in range(rounds):
        path = os.path.join(folder, "random-%d.xlsx" % round_number)
        book = openpyxl.Workbook()
        sheet = book.active
        cells = []
        raw = {}   # a placeholder number to the package text that replaces it
        for row in range(1, 9):
            for column in range(1, 6):
                value = random_cell_value(rng)
                if rng.random() < 0.2:
                    value = 7000000 + len(raw)
                    raw["<v>%d</v>" % value] = "<v>%s</v>" % random_number_text(rng)
                cell = sheet.cell(row, column, value)
                if rng.random() < 0.1:
                    cell.number_format = "0" * rng.randint(2, 12)   # the zeros that pad codes
                elif rng.random() < 0.7:
                    cell.number_format = random_format(rng).replace('"', "") or "General"
                cells.append((raw.get("<v>%s</v>" % value, value), cell.number_format))
        book.save(path)
        replace_values(path, raw)
        for presentation in (True, False, "shown"):
            def read():
                texts = []
                with batch.checked_invoice_rows(path, presentation=presentation) as sheets:
                    for _, rows in sheets:
                        for values in rows():
                            texts.extend(appendix.presented(text) if presentation == "shown" else str(text)
                                         for text in values)
                return "".join(texts)
            checker.run("workbook %r, presentation %r" % (cells, presentation), read)


def replace_values(path, raw):
    """Puts number texts no writer makes into the package: "NaN", "1E+400",
    four hundred digits."""
    def edit(data):
        text = data.decode("utf-8")
        for placeholder, value in raw.items():
            text = text.replace(placeholder, value)
        return text.encode("utf-8")
    rewrite(path, {"xl/worksheets/sheet1.xml": edit})


def random_cell_value(rng):
    choice = rng.random()
    if choice < 0.4:
        return random_float(rng) if rng.random() < 0.8 else rng.randint(-10 ** 18, 10 ** 18)
    if choice < 0.6:
        return rng.choice([datetime.datetime(9999, 12, 31, 23, 59, 59, 999999),
                           datetime.datetime(9999, 12, 31, 23, 59, 59, 500000),
                           datetime.datetime(1900, 1, 1), datetime.datetime(1900, 2, 28, 23, 59, 59, 600000),
                           datetime.datetime(1899, 12, 31), datetime.date(9999, 12, 31),
                           datetime.time(23, 59, 59, 999999),
                           datetime.timedelta(days=rng.randint(0, 10 ** 6), seconds=rng.random()),
                           datetime.datetime(2024, 3, 1, 8, 0, 0, rng.randint(0, 999999))])
    if choice < 0.8:
        return rng.choice(["", " ", "=", "-", "0012", "１２３", "\u202e右", "x" * 200, "发票", True, False, None])
    return random_float(rng)


ATTRIBUTES = [b"s", b"r", b"t"]
ATTRIBUTE_VALUES = [b"", b"x", b"-1", b"99999999999999999999", b"1", b"0", b"A", b"1A", b"A1", b"ZZZZ9", b"n", b"str",
                    b"e", b"\xef\xbc\x91", b"01"]


def packages(appendix, rng, checker, rounds, folder):
    """Workbooks whose cells' attributes, values, format ids and merged
    ranges are replaced at random, through the appendix's package reader and
    cell value: a file either reads or is refused for a reason the file
    gives (a cell reference that does not read, a sheet outside xl/)."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
        os.path.abspath(sys.executable)))), "payslip-deps"))
    import openpyxl
    for round_number in range(rounds):
        path = os.path.join(folder, "package-%d.xlsx" % round_number)
        book = openpyxl.Workbook()
        sheet = book.active
        for row in range(1, 5):
            for column in range(1, 4):
                cell = sheet.cell(row, column, rng.choice([1.5, -2, "科目", "=1+1", 45000.5]))
                cell.number_format = rng.choice(["0.00", "General", "yyyy-mm-dd", "#,##0.0,,", '0.0"元"'])
        sheet.merge_cells("A3:B3")
        book.save(path)
        edits = []

        def mutate(data):
            for _ in range(rng.randint(1, 6)):
                choice = rng.random()
                if choice < 0.4:
                    at = data.find(b"<c ", rng.randrange(len(data)))
                    if at >= 0:
                        end = data.find(b">", at)
                        name, value = rng.choice(ATTRIBUTES), rng.choice(ATTRIBUTE_VALUES)
                        tag = re.sub(rb"\s" + name + rb'="[^"]*"', b"", data[at:end])
                        data = data[:at] + tag[:2] + b" " + name + b'="' + value + b'"' + tag[2:] + data[end:]
                        edits.append((name, value))
                elif choice < 0.6:
                    data = data.replace(b'r="A1"', b"", 1) if rng.random() < 0.5 else data.replace(b' r="1"', b"", 1)
                    edits.append("reference dropped")
                elif choice < 0.8:
                    value = random_number_text(rng).encode("ascii", "replace")
                    data = data.replace(b"<v>", b"<v>" + value, 1)
                    edits.append(value)
                else:
                    ref = rng.choice([b"A3:", b":B3", b"A3:B", b"3:3", b"", b"B3:A3", b"A0:B0", b"A3:ZZZZ99999"])
                    data = data.replace(b'ref="A3:B3"', b'ref="' + ref + b'"')
                    edits.append(ref)
            return data

        def styles(data):
            for _ in range(rng.randint(0, 3)):
                value = rng.choice([b"x", b"-5", b"", b"164", b"99999", b"48"])
                data = data.replace(b'numFmtId="%d"' % rng.choice([0, 2, 14, 164, 165]), b'numFmtId="' + value + b'"', 1)
                edits.append(b"numFmtId " + value)
            return data

        rewrite(path, {"xl/worksheets/sheet1.xml": mutate, "xl/styles.xml": styles})

        def read():
            try:
                metadata = appendix.read_metadata(path)
            except appendix.ValueFailure as failure:
                if str(failure) not in ("单元格坐标无效", "工作表路径无效"):
                    raise
                return ""
            texts = []
            for sheet_facts in metadata.values():
                for facts in sheet_facts["cells"].values():
                    texts.append(appendix.cell_value({"type": "number", "number": 1.5}, facts, None))
                appendix.business_header([["科目名称", "期末余额"], ["", ""], ["x", "y"]], 2, sheet_facts["merges"])
            return "".join(texts)
        checker.run("package edits %r" % (edits,), read)


def rewrite(path, edits):
    with zipfile.ZipFile(path) as source:
        parts = [(item, source.read(item.filename)) for item in source.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as target:
        for item, data in parts:
            target.writestr(item, edits[item.filename](data) if item.filename in edits else data)


PARTS = ("formats", "stored values", "serials", "workbook cells", "packages")


def main():
    request = json.loads(sys.stdin.readline())
    appendix = load("appendix", request["appendix"])
    if request["part"] == "cell":
        facts = {"raw": request["raw"], "format": request["format"], "formula": None, "cached": True}
        text = appendix.cell_value({"type": "number", "number": 0}, facts, None)
        sys.stdout.write(json.dumps({"text": text}, ensure_ascii=False) + "\n")
        return
    if request["part"] == "summed":
        total = appendix.summed_total(request["amount"], request["tax"])
        sys.stdout.write(json.dumps({"text": total[1] if total else ""}, ensure_ascii=False) + "\n")
        return
    batch = load("report_center_batch", request["batch"])
    rng = random.Random(request["seed"])
    checker = Checker()
    rounds = request["rounds"]
    part = request["part"]
    if part == "formats":
        formats(appendix, rng, checker, rounds)
    elif part == "stored values":
        stored_values(appendix, batch, rng, checker, rounds)
    elif part == "serials":
        serials(batch, rng, checker, rounds)
    elif part == "workbook cells":
        workbook_cells(appendix, batch, rng, checker, rounds, request["folder"])
    elif part == "packages":
        packages(appendix, rng, checker, rounds, request["folder"])
    else:
        raise SystemExit("unknown part %r" % part)
    sys.stdout.write(json.dumps({"checked": checker.checked, "failures": checker.failures}, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
