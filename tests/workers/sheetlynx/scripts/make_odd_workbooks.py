#!/usr/bin/env python3
"""Writes workbooks with odd cells and mutated workbooks for the sheetlynx
robustness test into OUT_DIR, with manifest.json saying what each must give.

Usage: make_odd_workbooks.py OUT_DIR

Sound workbooks come from openpyxl, XlsxWriter (its inline-string form),
LibreOffice (xls and ods copies through lo_convert.py) and, for the binary
records no tool writes on purpose, from the BIFF8 record layouts with the
compound-file writer of make_fixtures.py. Each is then changed with zipfile
or on its bytes:

- "odd": one odd cell in a sound sheet; the manifest gives what the cell
  reads as and every other cell of the workbook, which must read unchanged.
- "mutated": families of changes made with fixed seeds, so that runs repeat.
  A file "reads" (every cell the change did not touch reads unchanged),
  is "refused" with one of the listed messages, or may do "any" of these
  within the worker's protocol.
"""
import io
import json
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import zipfile

import openpyxl
import xlsxwriter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_fixtures import compound_file, record  # noqa: E402

RANGE = "工作表行列范围超过财务报表解析上限"
TEXT_LIMIT = "单元格文本超过上限"
PACKAGE_DAMAGE = ["XLSX 压缩包结构无效", "XLSX 内部文件无法读取", "XLSX XML 内容无法读取", "无法识别或打开 Excel 工作簿"]
XLS_DAMAGE = ["无法识别或打开 Excel 工作簿", "工作簿不包含工作表"]

HEADER = ["序号", "名称", "金额", "税率", "已核", "备注"]
ROWS = 12


def list_rows():
    """The sound list: (row, column, type, value) of every non-empty cell, 1-based."""
    cells = [(1, c + 1, "text", name) for c, name in enumerate(HEADER)]
    for i in range(1, ROWS + 1):
        row = i + 1
        cells.append((row, 1, "number", i))
        cells.append((row, 2, "text", "货物%d号" % i))
        cells.append((row, 3, "number", 1234.5 + i * 10.25))
        cells.append((row, 4, "number", 0.13))
        cells.append((row, 5, "boolean", i % 3 != 0))
        if i % 4:
            cells.append((row, 6, "text", "说明 %d & <备注>" % i))
    return cells


NOTE_CELLS = [(1, 1, "text", "编制单位"), (1, 2, "text", "甲乙有限公司"), (2, 1, "text", "合计"), (2, 2, "number", 14012.75)]


def sound_cells():
    return {"清单": list_rows(), "附注": list(NOTE_CELLS)}


def as_json(cells):
    return {sheet: [list(cell) for cell in items] for sheet, items in cells.items()}


def letters(column):
    text = ""
    while column:
        column, rest = divmod(column - 1, 26)
        text = chr(65 + rest) + text
    return text


def openpyxl_book(path, amount_format=None):
    """amount_format: the number format of the amounts (column C)."""
    book = openpyxl.Workbook()
    first = book.active
    first.title = "清单"
    second = book.create_sheet("附注")
    for sheet, cells in ((first, list_rows()), (second, NOTE_CELLS)):
        for row, column, _, value in cells:
            cell = sheet.cell(row=row, column=column, value=value)
            if amount_format is not None and sheet is first and column == 3 and row > 1:
                cell.number_format = amount_format
    book.save(path)


def xlsxwriter_book(path):
    """Inline strings: XlsxWriter's constant-memory form."""
    book = xlsxwriter.Workbook(path, {"constant_memory": True})
    for name, cells in (("清单", list_rows()), ("附注", NOTE_CELLS)):
        sheet = book.add_worksheet(name)
        for row, column, kind, value in cells:
            if kind == "boolean":
                sheet.write_boolean(row - 1, column - 1, value)
            elif kind == "number":
                sheet.write_number(row - 1, column - 1, value)
            else:
                sheet.write_string(row - 1, column - 1, value)
    book.close()


# ---------------------------------------------------------------- xlsx parts

def read_zip(path):
    with zipfile.ZipFile(path) as z:
        return [(info, z.read(info.filename)) for info in z.infolist()]


def write_zip(path, members):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for info, data in members:
            z.writestr(info.filename, data)


def sheet_part(members, index):
    names = sorted(info.filename for info, _ in members if info.filename.startswith("xl/worksheets/sheet"))
    return names[index]


def change_part(source, target, name, change):
    members = read_zip(source)
    out = []
    for info, data in members:
        if info.filename == name:
            data = change(data.decode("utf-8")).encode("utf-8")
        out.append((info, data))
    write_zip(target, out)


CELL = re.compile(r'<c r="([A-Z]+[0-9]+)"([^>]*?)(?:/>|>(.*?)</c>)', re.S)


def replace_cell(xml, reference, element):
    """The cell element at reference replaced by element (its whole markup)."""
    for match in CELL.finditer(xml):
        if match.group(1) == reference:
            return xml[:match.start()] + element + xml[match.end():]
    raise KeyError(reference)


def as_office_stores(cells):
    """LibreOffice keeps a boolean as a number under a boolean format (and
    a TRUE() formula): such a copy reads it as 1 or 0."""
    return {name: [(r, c, "number", int(v)) if kind == "boolean" else (r, c, kind, v) for r, c, kind, v in items]
            for name, items in cells.items()}


def without(cells, sheet, *positions):
    """The sound cells less those at positions (row, column) of one sheet."""
    result = {name: list(items) for name, items in cells.items()}
    result[sheet] = [cell for cell in result[sheet] if (cell[0], cell[1]) not in positions]
    return result


# The odd values of a numeric cell and what a spreadsheet shows for each.
ODD_NUMBERS = [
    ("number past a double", "1E+400", ["text", "1E+400"]),
    ("negative number past a double", "-1E+400", ["text", "-1E+400"]),
    ("400 digits", "9" * 400, ["text", "9" * 400]),
    ("exponent past 64 bits", "1E+99999999999999999999", ["text", "1E+99999999999999999999"]),
    ("number below a double", "1E-400", ["number", 0]),
    ("negative number below a double", "-1E-400", ["number", 0]),
    ("400 zeros after the point", "0." + "0" * 400 + "1", ["number", 0]),
    ("denormal", "4.9E-324", ["number", 4.9e-324]),
    ("largest double", "1.7976931348623157E308", ["number", 1.7976931348623157e308]),
    ("hexadecimal", "0x10", ["text", "0x10"]),
    ("NaN", "NaN", ["text", "NaN"]),
    ("INF", "INF", ["text", "INF"]),
    ("negative infinity", "-Infinity", ["text", "-Infinity"]),
    ("thousands separator", "1,234.5", ["text", "1,234.5"]),
    ("exponent without digits", "1e", ["text", "1e"]),
    ("two signs", "+-5", ["number", -5]),
    ("percent", "12%", ["text", "12%"]),
    ("full-width digits", "１２", ["text", "１２"]),
    ("white space around", " 12 ", ["number", 12]),
]

# Cells of other types with odd contents: (name, element at C3, what C3 reads as; None: empty).
def odd_typed(reference, strings):
    """strings: how many the workbook's shared-string table holds."""
    r = reference
    return [
        ("shared string past the table", '<c r="%s" t="s"><v>99999</v></c>' % r, None),
        ("shared string just past the table", '<c r="%s" t="s"><v>%d</v></c>' % (r, strings), None),
        ("shared string index of text", '<c r="%s" t="s"><v>abc</v></c>' % r, ["text", "abc"]),
        ("negative shared string index", '<c r="%s" t="s"><v>-1</v></c>' % r, ["text", "-1"]),
        ("boolean 2", '<c r="%s" t="b"><v>2</v></c>' % r, ["boolean", True]),
        ("boolean TRUE", '<c r="%s" t="b"><v>TRUE</v></c>' % r, ["boolean", True]),
        ("boolean 0", '<c r="%s" t="b"><v>0</v></c>' % r, ["boolean", False]),
        ("boolean False", '<c r="%s" t="b"><v>False</v></c>' % r, ["boolean", False]),
        ("boolean yes", '<c r="%s" t="b"><v>yes</v></c>' % r, ["text", "yes"]),
        ("boolean without a value", '<c r="%s" t="b"><v></v></c>' % r, None),
        ("newer error kind", '<c r="%s" t="e"><v>#SPILL!</v></c>' % r, ["error", "#SPILL!"]),
        ("error of no known kind", '<c r="%s" t="e"><v>oops</v></c>' % r, ["error", "oops"]),
        ("known error", '<c r="%s" t="e"><v>#N/A</v></c>' % r, ["error", "#N/A"]),
        ("date that is no date", '<c r="%s" t="d"><v>2024-13-45</v></c>' % r, ["text", "2024-13-45"]),
        ("inline string without its element", '<c r="%s" t="inlineStr"><v>内联</v></c>' % r, ["text", "内联"]),
        ("inline string empty", '<c r="%s" t="inlineStr"><is><t></t></is></c>' % r, None),
        ("type no spreadsheet writes", '<c r="%s" t="q"><v>12</v></c>' % r, ["number", 12]),
        ("type no spreadsheet writes, text", '<c r="%s" t="q"><v>abc</v></c>' % r, ["text", "abc"]),
        ("style past the styles", '<c r="%s" s="99999"><v>5</v></c>' % r, ["number", 5]),
        ("style that is no number", '<c r="%s" s="x"><v>5</v></c>' % r, ["number", 5]),
        ("formula text result of no text", '<c r="%s" t="str"><f>A1</f></c>' % r, None),
    ]


def shared_strings(path):
    with zipfile.ZipFile(path) as z:
        if "xl/sharedStrings.xml" not in z.namelist():
            return 0
        return z.read("xl/sharedStrings.xml").decode("utf-8").count("<si>")


def odd_cases(out, office):
    cases = []
    sound = sound_cells()
    bases = {"openpyxl": os.path.join(out, "base_openpyxl.xlsx"), "xlsxwriter": os.path.join(out, "base_xlsxwriter.xlsx")}
    openpyxl_book(bases["openpyxl"])
    xlsxwriter_book(bases["xlsxwriter"])
    part = "xl/worksheets/sheet1.xml"
    # C3 holds a number in the sound list.
    for tool, base in bases.items():
        for i, (name, value, reads) in enumerate(ODD_NUMBERS):
            target = os.path.join(out, "odd", "%s_number_%d.xlsx" % (tool, i))
            change_part(base, target, part, lambda xml, v=value: replace_cell(xml, "C3", '<c r="C3"><v>%s</v></c>' % v))
            cases.append({"name": "%s: %s" % (tool, name), "file": os.path.relpath(target, out), "sheet": "清单",
                          "row": 3, "column": 3, "reads": reads, "cells": as_json(without(sound, "清单", (3, 3)))})
        for i, (name, element, reads) in enumerate(odd_typed("C3", shared_strings(base))):
            target = os.path.join(out, "odd", "%s_typed_%d.xlsx" % (tool, i))
            change_part(base, target, part, lambda xml, e=element: replace_cell(xml, "C3", e))
            cases.append({"name": "%s: %s" % (tool, name), "file": os.path.relpath(target, out), "sheet": "清单",
                          "row": 3, "column": 3, "reads": reads, "cells": as_json(without(sound, "清单", (3, 3)))})
    # The same odd number read with presentation (a date format on it).
    target = os.path.join(out, "odd", "dated_number_past_a_double.xlsx")
    book = xlsxwriter.Workbook(os.path.join(out, "dated_base.xlsx"))
    sheet = book.add_worksheet("清单")
    date = book.add_format({"num_format": "yyyy-mm-dd"})
    sheet.write_string(0, 0, "开票日期")
    sheet.write_number(1, 0, 45000, date)
    sheet.write_number(2, 0, 45001, date)
    book.close()
    change_part(os.path.join(out, "dated_base.xlsx"), target, part,
                lambda xml: re.sub(r'(<c r="A3"[^>]*>)<v>45001</v>', r"\g<1><v>1E+400</v>", xml))
    cases.append({"name": "date format on a number past a double", "file": os.path.relpath(target, out),
                  "sheet": "清单", "row": 3, "column": 1, "reads": ["text", "1E+400"], "presentation": True,
                  "cells": {"清单": [[1, 1, "text", "开票日期"], [2, 1, "number", 45000]]}})
    cases += xls_cases(out)
    if office:
        cases += office_cases(out, bases["openpyxl"])
    return cases


# ---------------------------------------------------------------- BIFF8 from the record layouts

def biff8_text(text):
    """A BIFF8 unicode string with a 2-byte count, stored wide."""
    return struct.pack("<HB", len(text), 1) + text.encode("utf-16-le")


def biff8_workbook(path, sheets, sst_cut=0, records=None):
    """sheets: [(name, [record bytes])]. The strings of the sound list go
    into the SST; sst_cut drops that many bytes from its end."""
    strings = biff8_strings()
    globals_part = [record(0x0809, struct.pack("<HHHHII", 0x0600, 0x0005, 0x1234, 1997, 0, 0x06)),
                    record(0x0042, struct.pack("<H", 1200))]
    for _ in range(16):
        globals_part.append(record(0x00E0, struct.pack("<HHHBBBBIIH", 0, 0, 0xFFF5, 0x20, 0, 0, 0, 0, 0, 0x20C0)))
    globals_part.append(record(0x00E0, struct.pack("<HHHBBBBIIH", 0, 0, 0x0001, 0x20, 0, 0, 0, 0, 0, 0x20C0)))
    sst = struct.pack("<II", len(strings), len(strings)) + b"".join(biff8_text(s) for s in strings)
    if sst_cut:
        sst = sst[:-sst_cut]
    names = [name for name, _ in sheets]
    bound_size = sum(4 + 8 + 2 * len(n) for n in names)
    tail = [record(0x00FC, sst), record(0x000A)]
    offset = sum(len(r) for r in globals_part) + bound_size + sum(len(r) for r in tail)
    bodies = []
    for name, body in sheets:
        data = record(0x0809, struct.pack("<HHHHII", 0x0600, 0x0010, 0x1234, 1997, 0, 0x06)) + b"".join(body) + record(0x000A)
        globals_part.append(record(0x0085, struct.pack("<IBBBB", offset, 0, 0, len(name), 1) + name.encode("utf-16-le")))
        offset += len(data)
        bodies.append(data)
    compound_file(path, "Workbook", b"".join(globals_part) + b"".join(tail) + b"".join(bodies))


def biff8_strings():
    texts = []
    for sheet in sound_cells().values():
        for _, _, kind, value in sheet:
            if kind == "text" and value not in texts:
                texts.append(value)
    return texts


def biff8_cells(cells, change=None):
    """Cell records of one sheet; change(row, column) may give other bytes
    (a record, or b"" for none) for the cell at that 1-based place."""
    strings = biff8_strings()
    body = []
    for row, column, kind, value in cells:
        if change is not None:
            changed = change(row, column)
            if changed is not None:
                body.append(changed)
                continue
        place = struct.pack("<HHH", row - 1, column - 1, 15)
        if kind == "text":
            body.append(record(0x00FD, place + struct.pack("<I", strings.index(value))))
        elif kind == "boolean":
            body.append(record(0x0205, place + struct.pack("<BB", 1 if value else 0, 0)))
        elif isinstance(value, int) and abs(value) < (1 << 29):
            body.append(record(0x027E, place + struct.pack("<I", (value << 2) | 2)))
        else:
            body.append(record(0x0203, place + struct.pack("<d", value)))
    return body


def xls_sheets(change=None):
    cells = sound_cells()
    return [("清单", biff8_cells(cells["清单"], change)), ("附注", biff8_cells(cells["附注"]))]


NAN = struct.pack("<Q", 0x7FF8000000000000)
INF = struct.pack("<Q", 0x7FF0000000000000)


def xls_odd_records():
    """(name, record for C3, what C3 reads as)."""
    place = struct.pack("<HHH", 2, 2, 15)
    return [
        ("NUMBER holding NaN", record(0x0203, place + NAN), ["error", "#NUM!"]),
        ("NUMBER holding an infinity", record(0x0203, place + INF), ["error", "#NUM!"]),
        ("RK holding NaN", record(0x027E, place + struct.pack("<I", 0x7FF80000)), ["error", "#NUM!"]),
        ("BOOLERR of an unknown error code", record(0x0205, place + struct.pack("<BB", 0x99, 1)), ["error", "#VALUE!"]),
        ("BOOLERR boolean 7", record(0x0205, place + struct.pack("<BB", 7, 0)), ["boolean", True]),
        ("LABELSST past the table", record(0x00FD, place + struct.pack("<I", 5000)), None),
        ("LABELSST just past the table", record(0x00FD, place + struct.pack("<I", len(biff8_strings()))), None),
        ("NUMBER cut short", record(0x0203, place + NAN[:4]), None),
        ("LABEL cut short", record(0x0204, place + struct.pack("<HB", 40, 0) + b"abc"), None),
        ("FORMULA with an unknown error result", record(0x0006, place + struct.pack("<BBHHH", 2, 0, 0x99, 0, 0xFFFF)
                                                        + struct.pack("<HIH", 0, 0, 3) + b"\x1E\x05\x00"),
         ["error", "#VALUE!"]),
        ("FORMULA of an unknown function", record(0x0006, place + struct.pack("<d", 42.0)
                                                  + struct.pack("<HIH", 0, 0, 3) + b"\x21\xFF\x0F"),
         ["number", 42]),
        ("FORMULA cut inside its tokens", record(0x0006, place + struct.pack("<d", 42.0)
                                                 + struct.pack("<HIH", 0, 0, 30) + b"\x1E\x05"),
         ["number", 42]),
    ]


# The formula texts of the odd formula records, with presentation.
XLS_FORMULAS = {"FORMULA with an unknown error result": "5", "FORMULA of an unknown function": "无法解读的公式",
                "FORMULA cut inside its tokens": "无法解读的公式"}


def xls_cases(out):
    cases = []
    sound = sound_cells()
    for i, (name, odd, reads) in enumerate(xls_odd_records()):
        target = os.path.join(out, "odd", "biff8_record_%d.xls" % i)
        biff8_workbook(target, xls_sheets(lambda row, column, o=odd: o if (row, column) == (3, 3) else None))
        for presentation in (False, True):
            case = {"name": "xls: %s%s" % (name, ", with presentation" if presentation else ""),
                    "file": os.path.relpath(target, out), "sheet": "清单", "row": 3, "column": 3,
                    "reads": reads, "presentation": presentation, "cells": as_json(without(sound, "清单", (3, 3)))}
            if presentation and name in XLS_FORMULAS:
                case["formula"] = XLS_FORMULAS[name]
            cases.append(case)
    # The shared string table cut inside its last string: the cells naming
    # that string are empty, the rest reads.
    last = biff8_strings()[-1]
    target = os.path.join(out, "odd", "biff8_sst_cut.xls")
    biff8_workbook(target, xls_sheets(), sst_cut=3)
    lost = [(r, c) for r, c, kind, value in sound["附注"] if kind == "text" and value == last]
    cases.append({"name": "xls: shared string table cut inside its last string", "file": os.path.relpath(target, out),
                  "sheet": "附注", "row": lost[0][0], "column": lost[0][1], "reads": None,
                  "cells": as_json(without(sound, "附注", *lost))})
    return cases


# ---------------------------------------------------------------- LibreOffice copies

def lo_convert(out, jobs):
    jobs_file = os.path.join(out, "jobs.json")
    with open(jobs_file, "w", encoding="utf-8") as f:
        json.dump(jobs, f)
    subprocess.run([sys.executable, os.path.join(HERE, "lo_convert.py"), os.path.join(out, "office-profile"), jobs_file],
                   check=True)
    shutil.rmtree(os.path.join(out, "office-profile"), ignore_errors=True)


def biff_records(stream):
    """(offset, type, length) of each record of a BIFF stream."""
    pos = 0
    while pos + 4 <= len(stream):
        kind, length = struct.unpack_from("<HH", stream, pos)
        yield pos, kind, length
        pos += 4 + length


def find_cell_record(data, kinds, row, column):
    """The file offset of the cell record of one of kinds at a 0-based place,
    found by its header and place (LibreOffice keeps a sheet's records in
    one run of sectors, and a record does not cross one here)."""
    for kind, length in kinds:
        needle = struct.pack("<HHHH", kind, length, row, column)
        at = data.find(needle)
        if at >= 0:
            return at, kind
    raise KeyError((row, column))


def office_cases(out, base):
    cases = []
    sound = sound_cells()
    xls = os.path.join(out, "lo_base.xls")
    ods = os.path.join(out, "lo_base.ods")
    lo_convert(out, [[base, xls, "MS Excel 97", None], [base, ods, "calc8", None]])
    data = open(xls, "rb").read()
    # C3 (a NUMBER, an RK, or the first of a MULRK run: its value or first
    # RK at the same offset) and B3 (a shared string).
    at, kind = find_cell_record(data, [(0x0203, 14), (0x027E, 10), (0x00BD, 18)], 2, 2)
    patched = bytearray(data)
    if kind == 0x0203:
        patched[at + 10:at + 18] = NAN
    else:
        struct.pack_into("<I", patched, at + 10, 0x7FF80000)
    target = os.path.join(out, "odd", "lo_nan.xls")
    open(target, "wb").write(bytes(patched))
    cases.append({"name": "LibreOffice xls: NaN in a number record", "file": os.path.relpath(target, out),
                  "sheet": "清单", "row": 3, "column": 3, "reads": ["error", "#NUM!"],
                  "cells": as_json(without(sound, "清单", (3, 3)))})
    at, _ = find_cell_record(data, [(0x00FD, 10)], 2, 1)
    patched = bytearray(data)
    struct.pack_into("<I", patched, at + 10, 70000)
    target = os.path.join(out, "odd", "lo_sst_index.xls")
    open(target, "wb").write(bytes(patched))
    cases.append({"name": "LibreOffice xls: string index past the table", "file": os.path.relpath(target, out),
                  "sheet": "清单", "row": 3, "column": 2, "reads": None,
                  "cells": as_json(without(sound, "清单", (3, 2)))})
    # ods: office:value of C3 that is no number; the cell shows its own text.
    content = dict((info.filename, data) for info, data in read_zip(ods))["content.xml"].decode("utf-8")
    shown = "%g" % (1234.5 + 2 * 10.25)   # C3, as the cell shows it
    for i, (name, value, reads) in enumerate([
            ("ods: value that is no number", "abc", ["text", shown]),
            ("ods: value past a double", "1E+400", ["text", shown]),
            ("ods: value below a double", "1E-400", ["number", 0]),
            ("ods: empty value", "", ["text", shown])]):
        changed, count = re.subn(r'office:value="%s"' % re.escape(shown), 'office:value="%s"' % value, content)
        assert count == 1, (shown, count)
        target = os.path.join(out, "odd", "lo_value_%d_ods.XLSX" % i)
        members = [(info, changed.encode("utf-8") if info.filename == "content.xml" else data)
                   for info, data in read_zip(ods)]
        write_zip_ordered(target, members)
        cases.append({"name": name, "file": os.path.relpath(target, out), "sheet": "清单", "row": 3, "column": 3,
                      "reads": reads, "cells": as_json(without(as_office_stores(sound), "清单", (3, 3)))})
    return cases


def write_zip_ordered(path, members):
    """An OpenDocument package: its mimetype first and stored."""
    with zipfile.ZipFile(path, "w") as z:
        for info, data in members:
            method = zipfile.ZIP_STORED if info.filename == "mimetype" else zipfile.ZIP_DEFLATED
            z.writestr(zipfile.ZipInfo(info.filename), data, compress_type=method)


# ---------------------------------------------------------------- mutated families

ODD_VALUES = [value for _, value, _ in ODD_NUMBERS] + ["", " ", "-", ".", "1.2.3", "e5", "9" * 5000,
                                                       "1E-99999999999999999999", "0x", "٣", "\u00a0"]


def xlsx_family_values(out, rng, count, base, tool):
    """Random cells of the list get odd values; every other cell reads."""
    entries = []
    sound = sound_cells()
    part = "xl/worksheets/sheet1.xml"
    for k in range(count):
        places = rng.sample([(r, c) for r in range(2, ROWS + 2) for c in range(1, 6)], rng.randint(1, 4))
        def change(xml, places=places):
            for row, column in places:
                reference = "%s%d" % (letters(column), row)
                value = rng.choice(ODD_VALUES)
                kind = rng.choice(["", ' t="n"', ' t="b"', ' t="e"', ' t="s"', ' t="d"', ' t="str"', ' t="inlineStr"',
                                   ' t="zz"', ' s="%d"' % rng.randint(0, 1 << 40)])
                xml = replace_cell(xml, reference, '<c r="%s"%s><v>%s</v></c>' % (reference, kind, value))
            return xml
        target = os.path.join(out, "mutated", "%s_values_%d.xlsx" % (tool, k))
        change_part(base, target, part, change)
        entries.append({"family": "odd values in %s cells" % tool, "file": os.path.relpath(target, out),
                        "expect": "read", "cells": as_json(without(sound, "清单", *places))})
    return entries


def xlsx_family_references(out, rng, count, base):
    """Odd, missing and repeated cell references and row numbers."""
    entries = []
    sound = sound_cells()
    part = "xl/worksheets/sheet1.xml"
    kinds = [
        ("XFD1048577", "refuse", [RANGE]),
        ("SS1", "refuse", [RANGE]),
        ("A200001", "refuse", [RANGE]),
        ("A0", "refuse", ["单元格引用无效"]),
        ("3C", "refuse", ["单元格引用无效"]),
        ("ZZZZZZZ1", "refuse", ["单元格列号溢出"]),
        ("A99999999999", "refuse", ["单元格行号溢出"]),
        ("$C$%d", "read", None),
        ("c%d", "read", None),
        (None, "read", None),     # no r: the cell stands after the one before it
        ("dup", "read", None),    # the reference of the cell before it: the later one stands
    ]
    for k in range(count):
        reference, expect, messages = kinds[k % len(kinds)]
        row = rng.randint(2, ROWS + 1)
        def change(xml, reference=reference, row=row):
            if reference is None:
                return xml.replace('<c r="C%d"' % row, "<c", 1)
            if reference == "dup":
                return xml.replace('<c r="C%d"' % row, '<c r="B%d"' % row, 1)
            text = reference % row if "%d" in reference else reference
            return xml.replace('<c r="C%d"' % row, '<c r="%s"' % text, 1)
        target = os.path.join(out, "mutated", "references_%d.xlsx" % k)
        change_part(base, target, part, change)
        entry = {"family": "cell references", "file": os.path.relpath(target, out), "expect": expect}
        if expect == "read":
            # C moves nowhere but onto B (repeated) or stays C (no r after B).
            entry["cells"] = as_json(without(sound, "清单", (row, 2), (row, 3)))
        else:
            entry["messages"] = messages
        entries.append(entry)
    # Row numbers that are no number, or 0: the row after the one before.
    for k, r in enumerate(['r="x"', 'r="0"', 'r="99999999999999999999"', ""]):
        target = os.path.join(out, "mutated", "row_number_%d.xlsx" % k)
        change_part(base, target, part, lambda xml, r=r: xml.replace('<row r="5"', "<row %s" % r, 1))
        entries.append({"family": "cell references", "file": os.path.relpath(target, out), "expect": "read",
                        "cells": as_json(sound)})
    return entries


def xlsx_family_nesting(out, base):
    """Very deep nesting: inside a cell, after the sheet data and inside a
    shared string. expat keeps its own stack: nothing recurses."""
    entries = []
    sound = sound_cells()
    depth = 100000
    deep = "<x>" * depth + "</x>" * depth
    part = "xl/worksheets/sheet1.xml"
    for k, (where, change, cells) in enumerate([
            ("in a cell", lambda xml: replace_cell(xml, "C4", '<c r="C4">%s<v>7</v></c>' % deep),
             without(sound, "清单", (4, 3))),
            ("after the sheet data", lambda xml: xml.replace("</sheetData>", "</sheetData><extLst>%s</extLst>" % deep),
             sound),
            ("in a value", lambda xml: replace_cell(xml, "C4", '<c r="C4"><v>%s</v></c>' % deep),
             without(sound, "清单", (4, 3))),
    ]):
        target = os.path.join(out, "mutated", "nesting_%d.xlsx" % k)
        change_part(base, target, part, change)
        entries.append({"family": "deep nesting", "file": os.path.relpath(target, out), "expect": "read",
                        "cells": as_json(cells)})
    # In the shared strings: one more string, never named, holding the depth.
    target = os.path.join(out, "mutated", "nesting_strings.xlsx")
    change_part(base, target, "xl/sharedStrings.xml",
                lambda xml: xml.replace("</sst>", "<si><r>%s</r></si></sst>" % ("<rPr>" * depth + "</rPr>" * depth)))
    entries.append({"family": "deep nesting", "file": os.path.relpath(target, out), "expect": "read",
                    "cells": as_json(sound)})
    # A million levels in the worksheet: well-formed, and still read.
    target = os.path.join(out, "mutated", "nesting_million.xlsx")
    million = "<x>" * 1000000 + "</x>" * 1000000
    change_part(base, target, part, lambda xml: xml.replace("</sheetData>", "</sheetData>" + million))
    entries.append({"family": "deep nesting", "file": os.path.relpath(target, out), "expect": "read",
                    "cells": as_json(sound)})
    return entries


def xlsx_family_strings(out, base):
    """Huge strings: at the cell limit, past it (a true refusal), and a huge
    string no cell names."""
    entries = []
    sound = sound_cells()
    part = "xl/worksheets/sheet1.xml"
    for k, (size, expect) in enumerate([(262144, "read"), (262145, "refuse")]):
        text = ("发票" * size)[:size // 3] + "x" * (size - 3 * (size // 3))
        assert len(text.encode("utf-8")) == size
        target = os.path.join(out, "mutated", "huge_inline_%d.xlsx" % k)
        change_part(base, target, part, lambda xml, t=text: replace_cell(
            xml, "F3", '<c r="F3" t="inlineStr"><is><t>%s</t></is></c>' % t))
        entry = {"family": "huge strings", "file": os.path.relpath(target, out), "expect": expect}
        if expect == "read":
            entry["cells"] = as_json(without(sound, "清单", (3, 6)))
        else:
            entry["messages"] = [TEXT_LIMIT]
        entries.append(entry)
    target = os.path.join(out, "mutated", "huge_number_text.xlsx")
    change_part(base, target, part, lambda xml: replace_cell(xml, "C3", '<c r="C3"><v>%s</v></c>' % ("7" * 300000)))
    entries.append({"family": "huge strings", "file": os.path.relpath(target, out), "expect": "refuse",
                    "messages": [TEXT_LIMIT]})
    target = os.path.join(out, "mutated", "huge_unused_string.xlsx")
    change_part(base, target, "xl/sharedStrings.xml",
                lambda xml: xml.replace("</sst>", "<si><t>%s</t></si></sst>" % ("长" * 2000000)))
    entries.append({"family": "huge strings", "file": os.path.relpath(target, out), "expect": "read",
                    "cells": as_json(sound)})
    return entries


def xlsx_family_formats(out, rng, count):
    """Odd number formats on the amounts: whatever a format makes them
    (numbers, dates, durations), they read as their numbers with presentation."""
    entries = []
    codes = ["[h]:mm:ss", "yyyy\\", '"', ";;;", "[$-F800]dddd, mmmm dd, yyyy", "0.0E+0", "@", "[Red][<0]0;0",
             "d", "[", "]", "[[[[", "\\", "mm", "[mm]", "[ss].000", "yyyy" * 200, "0" * 300, '"年"yyyy"月"',
             "General;General;General;General;General", "#,##0.00_);[Red](#,##0.00)", "[DBNum1]General",
             "上午/下午h时", "[$¥-804]#,##0.00", "e", "ggge", "B1yyyy", "[>=100]yyyy;0"]
    sound = sound_cells()
    for k in range(count):
        code = codes[k] if k < len(codes) else "".join(rng.choice('yYmMdDhHsS0#.,;[]"\\@EeA/P ') for _ in range(rng.randint(1, 40)))
        path = os.path.join(out, "mutated", "formats_%d.xlsx" % k)
        openpyxl_book(path, code)
        entries.append({"family": "odd number formats", "file": os.path.relpath(path, out), "expect": "read",
                        "presentation": True, "cells": as_json(sound)})
    return entries


def damaged_zip(data, rng, kind):
    """A package cut or with a member's stored bytes damaged."""
    data = bytearray(data)
    if kind == "cut":
        return bytes(data[:rng.randint(1, len(data) - 1)])
    # A worksheet member's compressed bytes: its local header is at the
    # offset the central directory gives.
    with zipfile.ZipFile(io.BytesIO(bytes(data))) as z:
        info = z.getinfo("xl/worksheets/sheet1.xml")
    start = info.header_offset + 30 + len(info.filename.encode()) + len(info.extra)
    if kind == "truncated member":
        # The member's data ends early and the rest of the archive follows.
        cut = rng.randint(1, max(1, info.compress_size - 1))
        return bytes(data[:start + cut]) + bytes(data[start + info.compress_size:])
    for _ in range(rng.randint(1, 8)):
        data[start + rng.randrange(info.compress_size)] ^= 1 << rng.randrange(8)
    return bytes(data)


def random_flips(data, rng):
    data = bytearray(data)
    for _ in range(rng.randint(1, 24)):
        if not data:
            break
        at = rng.randrange(len(data))
        choice = rng.random()
        if choice < 0.6:
            data[at] ^= 1 << rng.randrange(8)
        elif choice < 0.8:
            data[at] = rng.choice([0, 0xFF, 0x7F, 0x80])
        else:
            del data[at:at + rng.randint(1, 64)]
    return bytes(data)


def xml_mutation(xml, rng):
    """Markup broken or changed in small ways: characters dropped, copied,
    swapped, attributes and numbers changed."""
    for _ in range(rng.randint(1, 12)):
        if not xml:
            break
        at = rng.randrange(len(xml))
        choice = rng.random()
        if choice < 0.2:
            xml = xml[:at] + xml[at + rng.randint(1, 12):]
        elif choice < 0.4:
            span = xml[at:at + rng.randint(1, 40)]
            xml = xml[:at] + span + xml[at:]
        elif choice < 0.6:
            xml = xml[:at] + rng.choice(['"', "<", ">", "&", "/", " r=\"A1\"", " t=\"e\"", "<v>", "</c>", "<c>",
                                         "&#0;", "&lt;", "<![CDATA[", "9" * 30]) + xml[at:]
        elif choice < 0.8:
            xml = re.sub(r"[0-9]+", lambda m: str(rng.choice([0, 1, 65535, 1 << 32, 1 << 64, 10 ** 30]))
                         if rng.random() < 0.05 else m.group(0), xml)
        else:
            xml = re.sub(r'r="[A-Z]+[0-9]+"', lambda m: 'r="%s%d"' % (letters(rng.randint(1, 20000)), rng.randint(0, 2000000))
                         if rng.random() < 0.02 else m.group(0), xml)
    return xml


def xlsx_family_damage(out, rng, count, base):
    entries = []
    data = open(base, "rb").read()
    for k in range(count):
        kind = ["cut", "truncated member", "damaged member"][k % 3]
        target = os.path.join(out, "mutated", "damaged_%d.xlsx" % k)
        open(target, "wb").write(damaged_zip(data, rng, kind))
        entries.append({"family": "damaged packages", "file": os.path.relpath(target, out), "expect": "refuse",
                        "messages": PACKAGE_DAMAGE + ["工作表内容无法读取", "工作表 XML 无效"]})
    return entries


def xlsx_family_random(out, rng, count, bases):
    entries = []
    for k in range(count):
        base = bases[k % len(bases)]
        target = os.path.join(out, "mutated", "random_%d.xlsx" % k)
        if k % 2:
            open(target, "wb").write(random_flips(open(base, "rb").read(), rng))
        else:
            members = read_zip(base)
            name = rng.choice([info.filename for info, _ in members if info.filename.endswith(".xml")])
            change_part(base, target, name, lambda xml: xml_mutation(xml, rng))
        entries.append({"family": "random xlsx mutations", "file": os.path.relpath(target, out), "expect": "any"})
    return entries


def xls_family(out, rng, count, lo_xls):
    """Binary records with odd contents and records cut short: hand-made
    BIFF8 (the rest reads), and LibreOffice files damaged at random (any)."""
    entries = []
    sound = sound_cells()
    odd = xls_odd_records()
    for k in range(count):
        places = rng.sample([(r, c) for r in range(2, ROWS + 2) for c in range(1, 6)], rng.randint(1, 5))
        chosen = {place: rng.choice(odd)[1] for place in places}

        def change(row, column):
            if (row, column) not in chosen:
                return None
            data = chosen[(row, column)]
            return data[:4] + struct.pack("<HH", row - 1, column - 1) + data[8:]
        target = os.path.join(out, "mutated", "biff8_%d.xls" % k)
        biff8_workbook(target, xls_sheets(change))
        entries.append({"family": "odd xls records", "file": os.path.relpath(target, out), "expect": "read",
                        "cells": as_json(without(sound, "清单", *places))})
    # Records cut short in place: a record's length made smaller, so that
    # its last bytes read as the next record's header.
    for k in range(count):
        data = bytearray(open(lo_xls, "rb").read())
        for _ in range(rng.randint(1, 3)):
            cells = [at for at in range(0, len(data) - 8)
                     if data[at:at + 2] in (b"\x03\x02", b"\x7e\x02", b"\xfd\x00", b"\x05\x02", b"\x06\x00")
                     and struct.unpack_from("<H", data, at + 2)[0] in (8, 10, 14)]
            at = rng.choice(cells)
            length = struct.unpack_from("<H", data, at + 2)[0]
            struct.pack_into("<H", data, at + 2, rng.randint(0, length - 1))
        target = os.path.join(out, "mutated", "cut_records_%d.xls" % k)
        open(target, "wb").write(bytes(data))
        entries.append({"family": "xls records cut in place", "file": os.path.relpath(target, out), "expect": "any"})
    for k in range(count):
        data = open(lo_xls, "rb").read()
        target = os.path.join(out, "mutated", "random_%d.xls" % k)
        if k % 3 == 0:
            data = data[:rng.randint(1, len(data) - 1)]
        else:
            data = random_flips(data, rng)
        open(target, "wb").write(data)
        entries.append({"family": "random xls mutations", "file": os.path.relpath(target, out), "expect": "any"})
    return entries


def ods_family(out, rng, count, lo_ods):
    """OpenDocument cells with odd office:value and value types."""
    entries = []
    sound = sound_cells()
    members = read_zip(lo_ods)
    content = dict((info.filename, data) for info, data in members)["content.xml"].decode("utf-8")
    odd_values = ODD_VALUES + ["12abc", "1,5", "∞"]
    for k in range(count):
        places = [m.start() for m in re.finditer(r'office:value="', content)]
        chosen = sorted(rng.sample(places, min(len(places), rng.randint(1, 4))), reverse=True)
        changed = content
        for at in chosen:
            end = changed.index('"', at + len('office:value="'))
            changed = changed[:at] + 'office:value="%s"' % rng.choice(odd_values).replace("&", "&amp;") + changed[end + 1:]
        if k % 4 == 3:
            changed = changed.replace('office:value-type="float"', 'office:value-type="%s"'
                                      % rng.choice(["floot", "", "date", "time", "boolean", "percentage"]), 1)
        target = os.path.join(out, "mutated", "ods_values_%d.XLSX" % k)
        write_zip_ordered(target, [(info, changed.encode("utf-8") if info.filename == "content.xml" else data)
                                   for info, data in members])
        # The numbers may be the ones changed: the texts read unchanged.
        entries.append({"family": "odd ods values", "file": os.path.relpath(target, out), "expect": "read",
                        "cells": as_json({"清单": [c for c in sound["清单"] if c[2] == "text"], "附注": []})})
    for k in range(count):
        target = os.path.join(out, "mutated", "random_ods_%d.XLSX" % k)
        if k % 2:
            open(target, "wb").write(random_flips(open(lo_ods, "rb").read(), rng))
        else:
            write_zip_ordered(target, [(info, xml_mutation(data.decode("utf-8"), rng).encode("utf-8")
                                        if info.filename == "content.xml" else data) for info, data in members])
        entries.append({"family": "random ods mutations", "file": os.path.relpath(target, out), "expect": "any"})
    return entries


def mutated(out, office):
    rng = random.Random(20260114)
    bases = [os.path.join(out, "base_openpyxl.xlsx"), os.path.join(out, "base_xlsxwriter.xlsx")]
    entries = []
    entries += xlsx_family_values(out, rng, 30, bases[0], "openpyxl")
    entries += xlsx_family_values(out, rng, 30, bases[1], "xlsxwriter")
    entries += xlsx_family_references(out, rng, 22, bases[0])
    entries += xlsx_family_nesting(out, bases[0])
    entries += xlsx_family_strings(out, bases[0])
    entries += xlsx_family_formats(out, rng, 40)
    entries += xlsx_family_damage(out, rng, 30, bases[0])
    entries += xlsx_family_random(out, rng, 80, bases)
    if office:
        entries += xls_family(out, rng, 30, os.path.join(out, "lo_base.xls"))
        entries += ods_family(out, rng, 20, os.path.join(out, "lo_base.ods"))
    return entries


def main():
    out = sys.argv[1]
    office = "--no-office" not in sys.argv
    for folder in ("odd", "mutated"):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
    manifest = {"odd": odd_cases(out, office), "mutated": mutated(out, office)}
    with open(os.path.join(out, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
