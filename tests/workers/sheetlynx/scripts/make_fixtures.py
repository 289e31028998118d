#!/usr/bin/env python3
"""Writes the sheetlynx test workbooks into OUT_DIR.

Usage: make_fixtures.py OUT_DIR [--no-office]
       make_fixtures.py --seeds SEED_DIR   (small seed corpora of the fuzz targets)
Workbooks come from openpyxl and XlsxWriter, hand-assembled packages from
zipfile (for parts those libraries never write: shared formulas, inline and
error cells, damaged and oversized packages), and legacy xls and ods copies
from LibreOffice through lo_convert.py. expected.json records what openpyxl
and xlrd read from them, for the tests to compare cell by cell.
"""
import datetime
import json
import os
import random
import shutil
import struct
import subprocess
import sys
import zipfile
import zlib

import openpyxl
import xlrd
import xlsxwriter

import make_result_workbooks

HERE = os.path.dirname(os.path.abspath(__file__))
# What the worker gives for a formula whose tokens it cannot read.
UNREAD_FORMULA = "无法解读的公式"

CONTENT_TYPES = ('<?xml version="1.0" encoding="UTF-8"?>'
                 '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                 '<Default Extension="xml" ContentType="application/xml"/>'
                 '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                 '</Types>')
ROOT_RELS = ('<?xml version="1.0" encoding="UTF-8"?>'
             '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
             '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
             '</Relationships>')
NS = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"


def handmade_package(path, sheets, shared=None, styles=None, workbook_pr="", names=None, method=zipfile.ZIP_DEFLATED):
    """sheets: list of (name, state or None, kind, xml body); kind worksheet or chartsheet."""
    names = names or {}
    wb = ['<?xml version="1.0" encoding="UTF-8"?><workbook %s>%s<sheets>' % (NS, workbook_pr)]
    rels = ['<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">']
    parts = {}
    for i, (name, state, kind, body) in enumerate(sheets, 1):
        st = ' state="%s"' % state if state else ""
        wb.append('<sheet name="%s" sheetId="%d"%s r:id="rId%d"/>' % (name, i, st, i))
        folder = "worksheets" if kind == "worksheet" else "chartsheets"
        part = names.get(i, "xl/%s/sheet%d.xml" % (folder, i))
        rels.append('<Relationship Id="rId%d" Type="%s%s" Target="/%s"/>' % (i, REL, kind, part.replace("\\", "/")))
        parts[part] = body
    wb.append("</sheets></workbook>")
    n = len(sheets)
    if shared is not None:
        rels.append('<Relationship Id="rId%d" Type="%ssharedStrings" Target="sharedStrings.xml"/>' % (n + 1, REL))
        parts["xl/sharedStrings.xml"] = shared
    if styles is not None:
        rels.append('<Relationship Id="rId%d" Type="%sstyles" Target="styles.xml"/>' % (n + 2, REL))
        parts["xl/styles.xml"] = styles
    rels.append("</Relationships>")
    main = "application/vnd.openxmlformats-officedocument.spreadsheetml."
    overrides = ['<Override PartName="/xl/workbook.xml" ContentType="%ssheet.main+xml"/>' % main]
    for part, body in parts.items():
        kind = ("worksheet" if "worksheets" in part else "chartsheet" if "chartsheets" in part
                else "sharedStrings" if "sharedStrings" in part else "styles")
        overrides.append('<Override PartName="/%s" ContentType="%s%s+xml"/>' % (part.replace("\\", "/"), main, kind))
    types = CONTENT_TYPES.replace("</Types>", "".join(overrides) + "</Types>")
    with zipfile.ZipFile(path, "w", method) as z:
        z.writestr("[Content_Types].xml", types)
        z.writestr("_rels/.rels", ROOT_RELS)
        z.writestr("xl/workbook.xml", "".join(wb))
        z.writestr("xl/_rels/workbook.xml.rels", "".join(rels))
        for part, body in parts.items():
            z.writestr(part, body)


def worksheet(cells_xml, dimension=None):
    dim = '<dimension ref="%s"/>' % dimension if dimension else ""
    return '<?xml version="1.0" encoding="UTF-8"?><worksheet %s>%s<sheetData>%s</sheetData></worksheet>' % (NS, dim, cells_xml)


def typed_openpyxl(path):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "资产负债表"
    rows = [
        ["项目", "期末余额", "年初余额", "备注"],
        ["货币资金", 1234567.89, 0.1, "含\"引号\"与\n换行"],
        ["应收账款", -0.5, 1e20, True],
        ["存货", 7, 2 ** 53, False],
        ["😀 表情", 1.0 / 3.0, -1234.5, "#N/A"],
        ["错误", "#DIV/0!", "#REF!", "#VALUE!"],
        ["更多错误", "#NAME?", "#NULL!", "#NUM!"],
    ]
    for r, row in enumerate(rows, 1):
        for c, value in enumerate(row, 1):
            ws.cell(row=r, column=c, value=value)
    ws["F12"] = "远处"
    hidden = wb.create_sheet("隐藏")
    hidden.sheet_state = "hidden"
    hidden["B2"] = "hidden text"
    very = wb.create_sheet("VeryHidden")
    very.sheet_state = "veryHidden"
    very["A1"] = 42
    wb.create_sheet("空表")
    wb.save(path)


def dated_xlsxwriter(path, date1904=False):
    wb = xlsxwriter.Workbook(path, {"date_1904": date1904})
    ws = wb.add_worksheet("日期")
    date = wb.add_format({"num_format": "yyyy-mm-dd"})
    stamp = wb.add_format({"num_format": "yyyy-mm-dd hh:mm:ss"})
    chinese = wb.add_format({"num_format": 'yyyy"年"m"月"d"日"'})
    clock = wb.add_format({"num_format": "hh:mm"})
    elapsed = wb.add_format({"num_format": "[h]:mm:ss"})
    money = wb.add_format({"num_format": "#,##0.00"})
    ws.write_datetime("A1", datetime.datetime(2023, 3, 15), date)
    ws.write_datetime("A2", datetime.datetime(2023, 3, 15, 12, 0, 0), stamp)
    ws.write_datetime("A3", datetime.datetime(2024, 2, 29), chinese)
    ws.write_number("A4", 0.75, clock)
    ws.write_number("A5", 1.5, elapsed)
    ws.write_number("A6", 45000.5, money)
    ws.write_formula("B1", "=A6*2", None, 90001)
    ws.write_formula("B2", '=CONCATENATE("a","b")', None, "ab")
    wb.close()


NOTE_PHRASES = ("根据合同约定，本期结转应交税费——应交增值税（进项税额）", "经部门负责人审批后支付差旅费及办公用品费用，",
                "发票号码见附件清单，金额以人民币元计；", " Invoice No. pending & <see> the voucher; ")


def long_notes_xlsxwriter(path):
    """Some MB of long, repetitive shared strings: read in table order on one
    sheet, jumping about and repeated on the other, some as rich text."""
    rng = random.Random(7)
    notes = ["%d：" % i + "".join(rng.choice(NOTE_PHRASES) for _ in range(rng.randint(10, 60))) for i in range(1500)]
    notes[700] = "".join(rng.choice(NOTE_PHRASES) for _ in range(3000))  # longer than a chunk
    wb = xlsxwriter.Workbook(path)
    bold = wb.add_format({"bold": True})
    jumping = wb.add_worksheet("跳读")
    for r in range(3000):
        at = (r * 7919) % len(notes)
        if r % 50 == 7:
            jumping.write_rich_string(r, 0, bold, notes[at][:9], " " + notes[at][9:] + " ")
        else:
            jumping.write_string(r, 0, notes[at])
        jumping.write_number(r, 1, r + 0.5)
        jumping.write_string(r, 2, notes[(r * 31) % 97])
    ordered = wb.add_worksheet("顺序")
    for r, note in enumerate(notes):
        ordered.write_string(r, 0, note)
    wb.close()
    # The same notes as inline strings in the cells, as XlsxWriter writes
    # them in its constant-memory mode.
    inline = xlsxwriter.Workbook(path.replace(".xlsx", "_inline.xlsx"), {"constant_memory": True})
    sheet = inline.add_worksheet("行内")
    for r in range(3000):
        sheet.write_string(r, 0, notes[(r * 7919) % len(notes)])
        sheet.write_number(r, 1, r + 0.5)
    inline.close()


FORMULAS = [
    "SUM(B1:B3)",
    'IF(B1>0,"正","负")',
    "ROUND(B1*1.13,2)",
    "'第二 表'!A1+1",
    "VLOOKUP(B2,$B$1:$C$3,2,FALSE)",
    "AVERAGE(B1:B3)-MAX(B1,B2)^2",
    "-B1%",
    'CONCATENATE("a","""b""")',
    "ISERROR(1/0)",
    "AND(B1>1,B2<=2,NOT(B3<>3))",
]


def formulas_openpyxl(path):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "公式"
    for r, value in enumerate((1.5, 2, 3), 1):
        ws.cell(row=r, column=2, value=value)
        ws.cell(row=r, column=3, value=value * 10)
    for r, formula in enumerate(FORMULAS, 1):
        ws.cell(row=r, column=4, value="=" + formula)
    for r in range(1, 41):
        ws.cell(row=r, column=6, value="=B1*2+$C$1" if r == 1 else "=B%d*2+$C$1" % r)
    # A function newer than the xls format, which xls keeps as an external name.
    ws["G1"] = "=IFERROR(1/B1,0)+1"
    wb.create_sheet("第二 表")["A1"] = 5
    wb.save(path)


def text_results_openpyxl(path):
    """Formulas with text results, for LibreOffice to save as xls: columns of
    like formulas (shared formulas there) and results longer than one record."""
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "文本"
    for r in range(1, 21):
        ws.cell(row=r, column=1, value=2000 + r)
        ws.cell(row=r, column=2, value='=A%d&"年"' % r)
        ws.cell(row=r, column=3, value='=TEXT(A%d,"General")' % r)
    ws["E1"] = '=REPT("税",6000)'
    ws["E2"] = '=REPT("ab",6000)'
    ws["E3"] = '=REPT("ab",4200)&REPT("税",3000)'
    wb.save(path)


def payslip_openpyxl(path, extra_sheet=False, error=False, offset=False):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "工资"
    base = 2 if offset else 1
    data = [["姓名", "应发", "实发"], ["张三", 8000, 7321.5], ["李四", None, True]]
    if error:
        data[2][1] = "#N/A"
    for r, row in enumerate(data):
        for c, value in enumerate(row):
            if value is not None:
                ws.cell(row=r + 1, column=c + base, value=value)
    if extra_sheet:
        wb.create_sheet("第二页")["A1"] = 1
    wb.save(path)


def handmade_cells(path):
    shared = ('<?xml version="1.0" encoding="UTF-8"?><sst %s count="3" uniqueCount="3">'
              '<si><t>共享</t></si><si><r><t>富</t></r><r><t>文本</t></r><rPh><t>ふりがな</t></rPh></si><si><t></t></si></sst>' % NS)
    styles = ('<?xml version="1.0" encoding="UTF-8"?><styleSheet %s>'
              '<numFmts count="1"><numFmt numFmtId="164" formatCode="[h]:mm"/></numFmts>'
              '<cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/></cellXfs></styleSheet>' % NS)
    errors = ["#DIV/0!", "#N/A", "#NAME?", "#NULL!", "#NUM!", "#REF!", "#VALUE!", "#GETTING_DATA"]
    err_cells = "".join('<c r="%s2" t="e"><v>%s</v></c>' % (chr(ord("A") + i), e) for i, e in enumerate(errors))
    body = (
        '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c>'
        '<c r="D1" t="inlineStr"><is><t>内联</t></is></c><c r="E1" t="b"><v>1</v></c><c r="F1" t="d"><v>2023-03-15T00:00:00</v></c>'
        '<c r="G1"><v>12.5</v></c><c r="H1" t="str"><f>"x"&amp;"y"</f><v>xy</v></c></row>'
        '<row r="2">' + err_cells + '</row>'
        '<row r="3"><c r="A3"><f t="shared" ref="A3:A5" si="0">B3+$C$1+C3</f><v>1</v></c><c r="B3"><v>1</v></c></row>'
        '<row r="4"><c r="A4"><f t="shared" si="0"/><v>2</v></c><c><v>9</v></c><c><v>10</v></c></row>'
        '<row r="5"><c r="A5"><f t="shared" si="0"/></c><c r="D5" s="1"><v>45000</v></c><c r="E5" s="2"><v>1.5</v></c>'
        '<c r="F5" s="1"><v>5000000</v></c><c r="G5" s="1"><v>1E+300</v></c></row>'
        # A formula copying a blank cell saved its result as an empty text;
        # another saved none.
        '<row r="6"><c r="A6" t="str"><f>Z9</f><v></v></c><c r="B6" t="str"><f>Z9</f></c></row>'
    )
    handmade_package(path, [("手工", None, "worksheet", worksheet(body)),
                            ("图表", None, "chartsheet", '<?xml version="1.0"?><chartsheet %s/>' % NS)],
                     shared=shared, styles=styles, workbook_pr='<workbookPr date1904="1"/>')


def record(kind, data=b""):
    return struct.pack("<HH", kind, len(data)) + data


def compound_file(path, stream_name, stream):
    """A minimal compound file with one stream in regular sectors."""
    stream = stream + b"\0" * (max(4096, len(stream)) - len(stream))
    stream += b"\0" * (-len(stream) % 512)
    sectors = len(stream) // 512
    end, fat_sector, free = 0xFFFFFFFE, 0xFFFFFFFD, 0xFFFFFFFF
    fat = [fat_sector, end] + [3 + i for i in range(sectors - 1)] + [end]
    fat += [free] * (128 - len(fat))
    header = b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + b"\0" * 16
    header += struct.pack("<HHHHH", 0x3E, 3, 0xFFFE, 9, 6) + b"\0" * 6
    header += struct.pack("<IIIIIIIII", 0, 1, 1, 0, 4096, end, 0, end, 0)
    header += struct.pack("<I", 0) + struct.pack("<I", free) * 108

    def entry(name, kind, child, start, size):
        encoded = name.encode("utf-16-le") + b"\0\0"
        return (encoded + b"\0" * (64 - len(encoded)) + struct.pack("<HBB", len(encoded), kind, 1)
                + struct.pack("<III", free, free, child) + b"\0" * 16 + b"\0" * 4 + b"\0" * 16
                + struct.pack("<II", start, size) + b"\0" * 4)

    directory = entry("Root Entry", 5, 1, end, 0) + entry(stream_name, 2, free, 2, len(stream))
    directory += b"\0" * (512 - len(directory))
    with open(path, "wb") as f:
        f.write(header + b"".join(struct.pack("<I", x) for x in fat) + directory + stream)



def difat_compound_file(path, stream_name, stream, fat_sectors):
    """A compound file with more FAT sectors than the header lists, so that the
    rest are found through DIFAT sectors; the directory and the stream sit in
    sectors whose FAT entries only those DIFAT-listed FAT sectors hold."""
    stream = stream + b"\0" * (max(4096, len(stream)) - len(stream))
    stream += b"\0" * (-len(stream) % 512)
    end, fat_mark, difat_mark, free = 0xFFFFFFFE, 0xFFFFFFFD, 0xFFFFFFFC, 0xFFFFFFFF
    difat_count = -(-max(0, fat_sectors - 109) // 127)
    total = fat_sectors * 128
    fat_numbers = [difat_count + i for i in range(fat_sectors)]
    directory_at = 120 * 128
    count = len(stream) // 512
    stream_at = total - count
    assert directory_at > difat_count + fat_sectors and stream_at > directory_at
    fat = [free] * total
    for i in range(difat_count):
        fat[i] = difat_mark
    for n in fat_numbers:
        fat[n] = fat_mark
    fat[directory_at] = end
    for i in range(count):
        fat[stream_at + i] = stream_at + i + 1 if i + 1 < count else end
    header = b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + b"\0" * 16
    header += struct.pack("<HHHHH", 0x3E, 3, 0xFFFE, 9, 6) + b"\0" * 6
    header += struct.pack("<IIIIIIIII", 0, fat_sectors, directory_at, 0, 4096, end, 0,
                          0 if difat_count else end, difat_count)
    listed = fat_numbers[:109]
    header += b"".join(struct.pack("<I", n) for n in listed + [free] * (109 - len(listed)))
    sectors = {}
    rest = fat_numbers[109:]
    for k in range(difat_count):
        part = rest[127 * k:127 * (k + 1)]
        part += [free] * (127 - len(part))
        following = k + 1 if k + 1 < difat_count else end
        sectors[k] = b"".join(struct.pack("<I", n) for n in part + [following])
    for i, n in enumerate(fat_numbers):
        sectors[n] = b"".join(struct.pack("<I", x) for x in fat[128 * i:128 * (i + 1)])

    def entry(name, kind, child, start, size):
        encoded = name.encode("utf-16-le") + b"\0\0"
        return (encoded + b"\0" * (64 - len(encoded)) + struct.pack("<HBB", len(encoded), kind, 1)
                + struct.pack("<III", free, free, child) + b"\0" * 16 + b"\0" * 4 + b"\0" * 16
                + struct.pack("<II", start, size) + b"\0" * 4)

    directory = entry("Root Entry", 5, 1, end, 0) + entry(stream_name, 2, free, stream_at, len(stream))
    sectors[directory_at] = directory + b"\0" * (512 - len(directory))
    for i in range(count):
        sectors[stream_at + i] = stream[512 * i:512 * (i + 1)]
    blank = b"\0" * 512
    with open(path, "wb") as f:
        f.write(header)
        for i in range(total):
            f.write(sectors.get(i, blank))


class Tokens:
    """Formula tokens of BIFF2 to BIFF5 (version 2 to 5) and xlsb (12), written from the formats."""

    def __init__(self, version, encode=lambda text: text.encode("gbk")):
        self.version = version
        self.encode = encode

    def _loc(self, row, col, row_rel, col_rel):
        if self.version <= 5:
            return struct.pack("<HB", row | (row_rel << 15) | (col_rel << 14), col)
        return struct.pack("<IH", row, col | (row_rel << 15) | (col_rel << 14))

    def ref(self, row, col, row_rel=1, col_rel=1, kind=0x44):
        return bytes([kind]) + self._loc(row, col, row_rel, col_rel)

    def ref_n(self, row_off, col_off):
        """A relative reference of a shared formula: offsets from the cell."""
        if self.version <= 5:
            return struct.pack("<BHb", 0x4C, (row_off & 0x3FFF) | 0xC000, col_off)
        return struct.pack("<BiH", 0x4C, row_off, (col_off & 0x3FFF) | 0xC000)

    def area(self, r1, c1, r2, c2, rel=1, kind=0x25):
        if self.version <= 5:
            flags = (rel << 15) | (rel << 14)
            return struct.pack("<BHHBB", kind, r1 | flags, r2 | flags, c1, c2)
        flags = (rel << 15) | (rel << 14)
        return struct.pack("<BIIHH", kind, r1, r2, c1 | flags, c2 | flags)

    def ref3d(self, first, last, row, col, ixti=0):
        if self.version == 5:
            return struct.pack("<Bh8xhh", 0x5A, -1, first, last) + self._loc(row, col, 1, 1)
        return struct.pack("<BH", 0x5A, ixti) + self._loc(row, col, 1, 1)

    def area3d(self, first, last, r1, c1, r2, c2, ixti=0):
        body = self.area(r1, c1, r2, c2)[1:]
        if self.version == 5:
            return struct.pack("<Bh8xhh", 0x3B, -1, first, last) + body
        return struct.pack("<BH", 0x3B, ixti) + body

    def num(self, value):
        return struct.pack("<Bd", 0x1F, value)

    def int_(self, value):
        return struct.pack("<BH", 0x1E, value)

    def str_(self, text):
        if self.version <= 5:
            data = self.encode(text)
            return struct.pack("<BB", 0x17, len(data)) + data
        data = text.encode("utf-16-le")
        return struct.pack("<BH", 0x17, len(data) // 2) + data

    def bool_(self, value):
        return bytes([0x1D, 1 if value else 0])

    def err(self, code):
        return bytes([0x1C, code])

    def func(self, index):
        if self.version <= 3:
            return bytes([0x41, index])
        return struct.pack("<BH", 0x41, index)

    def funcvar(self, count, index):
        if self.version <= 3:
            return bytes([0x22, count, index])
        return struct.pack("<BBH", 0x22, count, index)

    def name(self, index):
        if self.version == 12:
            return struct.pack("<BI", 0x23, index)
        unused = {2: 5, 3: 8, 4: 8, 5: 12}[self.version]
        return struct.pack("<BH", 0x23, index) + b"\0" * unused

    def attr_sum(self):
        return bytes([0x19, 0x10, 0]) if self.version == 2 else struct.pack("<BBH", 0x19, 0x10, 0)

    def attr_space(self, count):
        return struct.pack("<BBBB", 0x19, 0x40, 0, count)

    def ref_err(self):
        return bytes([0x2A]) + b"\0" * (3 if self.version <= 5 else 6)

    def array(self):
        return bytes([0x60]) + b"\0" * {2: 6, 12: 14}.get(self.version, 7)

    def array_values(self, rows):
        """The values after the tokens: columns and rows, then each value."""
        if self.version == 12:
            return self._wide_array_values(rows)
        out = struct.pack("<BH", len(rows[0]), len(rows))
        for row in rows:
            for value in row:
                if isinstance(value, bool):
                    out += struct.pack("<BB7x", 4, int(value))
                elif isinstance(value, (int, float)):
                    out += struct.pack("<Bd", 1, value)
                elif value.startswith("#"):
                    out += struct.pack("<BB7x", 0x10, {"#N/A": 0x2A, "#DIV/0!": 7}[value])
                else:
                    data = self.encode(value)
                    out += struct.pack("<BB", 2, len(data)) + data
        return out

    def _wide_array_values(self, rows):
        """xlsb: rows and columns, then each value after a type byte of its own numbering."""
        out = struct.pack("<II", len(rows), len(rows[0]))
        for row in rows:
            for value in row:
                if isinstance(value, bool):
                    out += struct.pack("<BB", 2, int(value))
                elif isinstance(value, (int, float)):
                    out += struct.pack("<Bd", 0, value)
                elif value.startswith("#"):
                    out += struct.pack("<BB3x", 4, {"#N/A": 0x2A, "#DIV/0!": 7}[value])
                else:
                    data = value.encode("utf-16-le")
                    out += struct.pack("<BH", 1, len(data) // 2) + data
        return out

    def exp(self, row, col):
        if self.version == 2:
            return struct.pack("<BHB", 0x01, row, col)
        if self.version == 12:
            return struct.pack("<BI", 0x01, row)
        return struct.pack("<BHH", 0x01, row, col)


ADD, SUB, MUL, DIV, POW, CONCAT, LT, LE, EQ, GE, GT, NE = (bytes([t]) for t in range(0x03, 0x0F))
UPLUS, UMINUS, PERCENT, PAREN = (bytes([t]) for t in range(0x12, 0x16))


def common_formulas(t):
    """(tokens, extra, expected text) for any format with these tokens; A1:A3 hold values."""
    return [
        (t.ref(0, 0) + t.ref(1, 0) + t.int_(3) + MUL + ADD, b"", "A1+A2*3"),
        (t.ref(0, 0) + t.ref(1, 0) + ADD + PAREN + t.int_(3) + MUL, b"", "(A1+A2)*3"),
        (t.ref(0, 0, 0, 0) + t.ref(1, 0, 1, 0) + SUB + t.ref(2, 0, 0, 1) + ADD, b"", "$A$1-$A2+A$3"),
        (t.area(0, 0, 2, 0) + t.funcvar(1, 4), b"", "SUM(A1:A3)"),
        (t.area(0, 0, 2, 0, rel=0) + t.attr_sum(), b"", "SUM($A$1:$A$3)"),
        (t.ref(0, 0) + t.num(1.13) + MUL + t.int_(2) + t.func(27), b"", "ROUND(A1*1.13,2)"),
        (t.ref(0, 0) + t.int_(0) + GT + t.str_("正") + t.str_("负") + t.funcvar(3, 1), b"", 'IF(A1>0,"正","负")'),
        (t.ref(0, 0) + PERCENT + UMINUS, b"", "-A1%"),
        (t.ref(0, 0) + t.ref(1, 0) + POW + t.ref(2, 0) + UPLUS + DIV, b"", "A1^A2/+A3"),
        (t.bool_(True) + t.bool_(False) + t.func(38) + t.funcvar(2, 36), b"", "AND(TRUE,NOT(FALSE))"),
        (t.err(0x07) + t.func(3), b"", "ISERROR(#DIV/0!)"),
        (t.err(0x2A) + t.ref(0, 0) + NE, b"", "#N/A<>A1"),
        (t.str_("a") + t.str_('b"') + CONCAT, b"", '"a"&"b"""'),
        (t.ref(0, 0) + t.num(1.5e20) + LE + t.num(0.25) + t.ref(1, 0) + GE + EQ, b"", "A1<=1.5E+20=0.25>=A2"),
        (t.ref_err() + t.int_(1) + ADD, b"", "#REF!+1"),
        (t.func(19) + t.ref(5, 27) + LT, b"", "PI()<AB6"),
        (t.func(74), b"", "NOW()"),
        (t.ref(0, 0) + t.name(1) + MUL, b"", "A1*税率"),
    ]

def biff5_formula_cells(t):
    """Records of the formula sheet of the BIFF5 workbook and the expected entries [row, column, text, cached]."""
    body, expected = [], []
    for row, value in enumerate((1.5, 2.0, 3.0)):
        body.append(record(0x0203, struct.pack("<HHHd", row, 0, 0, value)))

    def formula(row, col, tokens, extra=b"", text=None, between=()):
        """between: the records that stand after the formula and before its text result."""
        result = struct.pack("<d", 0.0) if text is None else b"\0" * 6 + b"\xFF\xFF"
        body.append(record(0x0006, struct.pack("<HHH", row, col, 0) + result
                           + struct.pack("<HIH", 0, 0, len(tokens)) + tokens + extra))
        body.extend(between)
        if text is not None:
            data = text.encode("gbk")
            # Records of BIFF5 hold at most 2080 bytes; the rest goes on in CONTINUE records.
            first = struct.pack("<H", len(data)) + data
            body.append(record(0x0207, first[:2080]))
            for start in range(2080, len(first), 2080):
                body.append(record(0x003C, first[start:start + 2080]))

    for row, (tokens, extra, text) in enumerate(common_formulas(t)):
        formula(row, 1, tokens, extra)
        expected.append([row + 1, 2, text, True])
    own = [
        (t.ref3d(1, 1, 0, 0) + t.ref3d(0, 0, 1, 1) + ADD, b"", "隐藏!A1+资产负债表!B2"),
        (t.area3d(0, 1, 0, 0, 1, 1) + t.funcvar(1, 4), b"", "SUM('资产负债表:隐藏'!A1:B2)"),
        (t.array() + t.funcvar(1, 4), t.array_values([[1, "a"], [True, "#N/A"]]), 'SUM({1,"a";TRUE,#N/A})'),
        (t.ref(0, 0) + t.attr_space(1) + t.int_(1) + ADD, b"", "A1+1"),
        # A sheet reference through a same-workbook EXTERNSHEET record.
        (struct.pack("<Bh8xhh", 0x3A, 3, 0, 0) + struct.pack("<HB", 0xC000, 0), b"", "公式!A1"),
        (struct.pack("<Bh8xhh", 0x3A, -1, -1, -1) + struct.pack("<HB", 0xC000, 0), b"", "#REF!A1"),
    ]
    for row, (tokens, extra, text) in enumerate(own):
        formula(row, 2, tokens, extra)
        expected.append([row + 1, 3, text, True])
    formula(len(own), 2, t.str_("a") + t.str_("b") + CONCAT, text="ab")
    expected.append([len(own) + 1, 3, '"a"&"b"', True])
    formula(len(own) + 1, 2, t.str_("") + t.str_("") + CONCAT, text="")
    expected.append([len(own) + 2, 3, '""&""', False])
    # A shared formula in D1:D3: the first cell is followed by the tokens.
    for row in range(3):
        formula(row, 3, t.exp(0, 3))
        if row == 0:
            tokens = t.ref_n(0, -3) + t.int_(2) + MUL + t.ref(0, 0, 0, 0) + ADD
            body.append(record(0x04BC, struct.pack("<HHBBHH", 0, 2, 3, 3, 0, len(tokens)) + tokens))
        expected.append([row + 1, 4, "A%d*2+$A$1" % (row + 1), True])
    # An array formula in E1:E2 stands in its first cell only.
    for row in range(2):
        formula(row, 4, t.exp(0, 4))
        if row == 0:
            tokens = t.area(0, 0, 2, 0) + t.funcvar(1, 5)
            body.append(record(0x0221, struct.pack("<HHBBHIH", 0, 1, 4, 4, 0, 0, len(tokens)) + tokens))
    expected.append([1, 5, "AVERAGE(A1:A3)", True])
    # Text results of a shared formula in F1:F2 and an array formula in G1:G2,
    # whose first cells have the SHRFMLA or ARRAY record before the STRING.
    for row, text in enumerate(("1.5x", "2x")):
        tokens = t.ref_n(0, -5) + t.str_("x") + CONCAT
        shared = record(0x04BC, struct.pack("<HHBBHH", 0, 1, 5, 5, 0, len(tokens)) + tokens)
        formula(row, 5, t.exp(0, 5), text=text, between=[shared] if row == 0 else [])
        expected.append([row + 1, 6, 'A%d&"x"' % (row + 1), True])
    tokens = t.str_("abc") + t.func(113)
    formula(0, 6, t.exp(0, 6), text="ABC",
            between=[record(0x0221, struct.pack("<HHBBHIH", 0, 1, 6, 6, 0, 0, len(tokens)) + tokens)])
    expected.append([1, 7, 'UPPER("abc")', True])
    # A result of 6,000 characters, over two CONTINUE records.
    formula(0, 7, t.str_("ab") + t.int_(3000) + t.func(30), text="ab" * 3000)
    expected.append([1, 8, 'REPT("ab",3000)', True])
    return body, expected


def biff5_workbook(path, container=compound_file):
    """An Excel 95 workbook (BIFF5) whose texts are in code page 936, with a sheet of formulas."""
    gbk = lambda text: text.encode("gbk")
    sheet_names = ["资产负债表", "隐藏", "公式"]
    t = Tokens(5)
    globals_part = [record(0x0809, struct.pack("<HHHH", 0x0500, 0x0005, 0, 1995)),
                    record(0x0042, struct.pack("<H", 936)),
                    record(0x041E, struct.pack("<HB", 164, 10) + b"yyyy-mm-dd")]
    for fmt in (0, 164):
        globals_part.append(record(0x00E0, struct.pack("<HH", 0, fmt) + b"\0" * 12))
    globals_part.append(record(0x0016, struct.pack("<H", 3)))
    for kind, name in ((3, "隐藏"), (3, "资产负债表"), (3, "公式")):
        globals_part.append(record(0x0017, struct.pack("<BB", len(gbk(name)), kind) + gbk(name)))
    name_formula = t.num(0.13)
    globals_part.append(record(0x0018, struct.pack("<HBBHHHBBBB", 0, 0, len(gbk("税率")), len(name_formula), 0, 0, 0, 0, 0, 0)
                               + gbk("税率") + name_formula))
    sheets = []
    expected = []
    for name, hidden in zip(sheet_names, (0, 1, 0)):
        body = [record(0x0809, struct.pack("<HHHH", 0x0500, 0x0010, 0, 1995))]
        if name == "公式":
            cells, expected = biff5_formula_cells(t)
            body += cells
        elif not hidden:
            text = gbk("货币资金")
            body.append(record(0x0204, struct.pack("<HHHH", 0, 0, 0, len(text)) + text))
            body.append(record(0x0203, struct.pack("<HHHd", 0, 1, 0, 1234.5)))
            body.append(record(0x027E, struct.pack("<HHHI", 1, 1, 0, (7 << 2) | 2)))
            body.append(record(0x0205, struct.pack("<HHHBB", 1, 0, 0, 1, 0)))
            body.append(record(0x0205, struct.pack("<HHHBB", 2, 0, 0, 0x2A, 1)))
            body.append(record(0x0203, struct.pack("<HHHd", 2, 1, 1, 45000.0)))
        else:
            body.append(record(0x0204, struct.pack("<HHHH", 0, 0, 0, 1) + b"x"))
        body.append(record(0x000A))
        sheets.append(b"".join(body))
    bound_size = sum(4 + 7 + len(gbk(n)) for n in sheet_names)
    offset = sum(len(r) for r in globals_part) + bound_size + 4
    for name, hidden, sheet in zip(sheet_names, (0, 1, 0), sheets):
        globals_part.append(record(0x0085, struct.pack("<IBBB", offset, hidden, 0, len(gbk(name))) + gbk(name)))
        offset += len(sheet)
    globals_part.append(record(0x000A))
    container(path, "Book", b"".join(globals_part) + b"".join(sheets))
    return {"公式": expected}


def old_single_sheet(path, version, external=False):
    """An Excel 2.1, 3.0 or 4.0 worksheet (version 2 to 4): the record stream is the file itself.

    external adds a reference into another file (tSheet ... tEndSheet), which is not decoded."""
    t = Tokens(version)
    bof = {2: 0x0009, 3: 0x0209, 4: 0x0409}[version]
    data = [record(bof, struct.pack("<HH", version, 0x0010)),
            record(0x0042, struct.pack("<H", 936))]
    name_formula = t.num(0.13)
    if version == 2:
        data.append(record(0x0018, struct.pack("<BBBB", 0, 0, len("税率".encode("gbk")), len(name_formula))
                           + "税率".encode("gbk") + name_formula))
    else:
        data.append(record(0x0218, struct.pack("<HBBH", 0, 0, len("税率".encode("gbk")), len(name_formula))
                           + "税率".encode("gbk") + name_formula))
    expected = []
    if version == 2:
        text = "利润表".encode("gbk")
        data.append(record(0x0004, struct.pack("<HH", 0, 0) + b"\0\0\0" + struct.pack("<B", len(text)) + text))
        data.append(record(0x0003, struct.pack("<HH", 0, 1) + b"\0\0\0" + struct.pack("<d", -12.25)))
        data.append(record(0x0002, struct.pack("<HH", 1, 1) + b"\0\0\0" + struct.pack("<H", 300)))
    else:
        text = "利润表".encode("gbk")
        data.append(record(0x0204, struct.pack("<HHHH", 0, 8, 0, len(text)) + text))
    for row, value in enumerate((1.5, 2.0, 3.0)):
        if version == 2:
            data.append(record(0x0003, struct.pack("<HH", row + 3, 0) + b"\0\0\0" + struct.pack("<d", value)))
        else:
            data.append(record(0x0203, struct.pack("<HHHd", row, 0, 0, value)))

    def formula(row, col, tokens, text=False):
        result = b"\0" * 6 + b"\xFF\xFF" if text else struct.pack("<d", 0.0)
        if version == 2:
            data.append(record(0x0006, struct.pack("<HH", row, col) + b"\0\0\0" + result
                               + struct.pack("<BB", 0, len(tokens)) + tokens))
        else:
            data.append(record(0x0406 if version == 4 else 0x0206,
                               struct.pack("<HHH", row, col, 0) + result + struct.pack("<HH", 0, len(tokens)) + tokens))

    def string(text):
        """The text result of the formula before: BIFF2 has its own record with a 1-byte length."""
        if version == 2:
            data.append(record(0x0007, struct.pack("<B", len(text)) + text))
        else:
            data.append(record(0x0207, struct.pack("<H", len(text)) + text))

    for row, (tokens, extra, text) in enumerate(common_formulas(t)):
        formula(row, 2, tokens + extra)
        expected.append([row + 1, 3, text, True])
    # An array formula: BIFF2 keeps a 1-byte column in tExp and single-byte
    # fields in ARRAY.
    tokens = t.area(0, 0, 2, 0) + t.funcvar(1, 4)
    formula(0, 4, t.exp(0, 4))
    if version == 2:
        data.append(record(0x0021, struct.pack("<HHBBBB", 0, 0, 4, 4, 0, len(tokens)) + tokens))
    else:
        data.append(record(0x0221, struct.pack("<HHBBHH", 0, 0, 4, 4, 0, len(tokens)) + tokens))
    expected.append([1, 5, "SUM(A1:A3)", True])
    # Text results: one with line breaks, and one of an array formula whose
    # ARRAY record stands between the formula and its STRING record.
    formula(0, 6, t.str_("abc") + t.int_(13) + t.func(111) + CONCAT + t.int_(10) + t.func(111) + CONCAT
            + t.str_("def") + CONCAT, text=True)
    string(b"abc\r\ndef")
    expected.append([1, 7, '"abc"&CHAR(13)&CHAR(10)&"def"', True])
    tokens = t.str_("abc") + t.func(113)
    formula(1, 6, t.exp(1, 6), text=True)
    if version == 2:
        data.append(record(0x0021, struct.pack("<HHBBBB", 1, 2, 6, 6, 0, len(tokens)) + tokens))
    else:
        data.append(record(0x0221, struct.pack("<HHBBHH", 1, 2, 6, 6, 0, len(tokens)) + tokens))
    string(b"ABC")
    expected.append([2, 7, 'UPPER("abc")', True])
    if external:
        formula(5, 4, bytes([0x1A]) + b"\0" * 10 + t.ref(0, 0) + bytes([0x1B]) + b"\0" * 4)
        expected.append([6, 5, UNREAD_FORMULA, True])
    data.append(record(0x000A))
    with open(path, "wb") as f:
        f.write(b"".join(data))
    return {"Sheet1": expected}


# Text results whose STRING record and CONTINUE records carry more or fewer
# bytes than the record declares, and BIFF8 pieces of changing width. Each
# case: the bytes after the length field, the CONTINUE bodies, the declared length.
STRING_LENGTH_CASES = {
    "legacy": [
        ([b"ABC"], 3),
        ([b"ABC\0JUNK"], 3),
        ([b"ABC"], 40),
        ([b"AB", b"CDE"], 5),
        ([b"AB", b"CDXYZ"], 4),
        ([b"AB", b"CD"], 10),
        (["税率".encode("gbk")], 4),
    ],
    "biff8": [
        ([b"\0ABC"], 3),
        ([b"\0ABC\0JUNK"], 3),
        ([b"\0ABC"], 40),
        ([b"\0ab", b"\1" + "税率".encode("utf-16-le")], 4),
        ([b"\1" + "税".encode("utf-16-le"), b"\0xy"], 3),
        ([b"\1" + "税".encode("utf-16-le"), b"\1" + "率".encode("utf-16-le"), b"\0z"], 3),
    ],
}


def string_lengths(path, version):
    """One sheet "文本" of formulas in column A whose text results are the
    STRING_LENGTH_CASES, in BIFF2, BIFF3 (the stream itself), BIFF5 or BIFF8."""
    cases = STRING_LENGTH_CASES["biff8" if version == 8 else "legacy"]
    sheet = []
    for row, (pieces, declared) in enumerate(cases):
        text_follows = b"\0" * 6 + b"\xFF\xFF"
        tokens = struct.pack("<BH", 0x1E, 1)
        if version == 2:
            sheet.append(record(0x0006, struct.pack("<HH", row, 0) + b"\0\0\0" + text_follows
                                + struct.pack("<BB", 0, len(tokens)) + tokens))
            sheet.append(record(0x0007, struct.pack("<B", declared) + pieces[0]))
        else:
            kind = 0x0206 if version == 3 else 0x0006
            sheet.append(record(kind, struct.pack("<HHH", row, 0, 0) + text_follows
                                + (struct.pack("<HH", 0, len(tokens)) if version == 3
                                   else struct.pack("<HIH", 0, 0, len(tokens))) + tokens))
            sheet.append(record(0x0207, struct.pack("<H", declared) + pieces[0]))
        for piece in pieces[1:]:
            sheet.append(record(0x003C, piece))
    sheet.append(record(0x000A))
    if version in (2, 3):
        bof = record(0x0009, struct.pack("<HH", 2, 0x0010)) if version == 2 else \
            record(0x0209, struct.pack("<HH", 3, 0x0010))
        with open(path, "wb") as f:
            f.write(bof + record(0x0042, struct.pack("<H", 936)) + b"".join(sheet))
        return
    stamp = 0x0600 if version == 8 else 0x0500
    globals_part = [record(0x0809, struct.pack("<HHHH", stamp, 0x0005, 0, 1997)),
                    record(0x0042, struct.pack("<H", 1200 if version == 8 else 936)),
                    record(0x00E0, struct.pack("<HH", 0, 0) + b"\0" * 16)]
    name = "文本".encode("utf-16-le") if version == 8 else "文本".encode("gbk")
    name_field = struct.pack("<BB", 2, 1) + name if version == 8 else struct.pack("<B", len(name)) + name
    offset = sum(len(r) for r in globals_part) + len(record(0x0085, b"\0" * (6 + len(name_field)))) + 4
    globals_part.append(record(0x0085, struct.pack("<IBB", offset, 0, 0) + name_field))
    globals_part.append(record(0x000A))
    sheet.insert(0, record(0x0809, struct.pack("<HHHH", stamp, 0x0010, 0, 1997)))
    compound_file(path, "Workbook" if version == 8 else "Book", b"".join(globals_part) + b"".join(sheet))


def xlsb_workbook(path, broken=None):
    """A binary workbook (xlsb) of the records a reader needs; no Debian tool writes one.
    broken: tokens of one more formula, which the reader cannot turn into text."""
    def rec(kind, data=b""):
        head = b""
        for value, groups in ((kind, 2), (len(data), 4)):
            for _ in range(groups):
                byte = value & 0x7F
                value >>= 7
                head += bytes([byte | (0x80 if value else 0)])
                if not value:
                    break
        return head + data

    def wide(text):
        encoded = text.encode("utf-16-le")
        return struct.pack("<I", len(encoded) // 2) + encoded

    workbook = rec(0x0083) + rec(0x0099, struct.pack("<I", 0) + b"\0" * 8)
    workbook += rec(0x009C, struct.pack("<II", 0, 1) + wide("rId1") + wide("二进制"))
    workbook += rec(0x009C, struct.pack("<II", 2, 2) + wide("rId2") + wide("深藏"))
    workbook += rec(0x009C, struct.pack("<II", 0, 3) + wide("rId5") + wide("公式"))
    t = Tokens(12)
    name_formula = t.num(0.13)
    workbook += rec(0x0027, struct.pack("<IBI", 0, 0, 0xFFFFFFFF) + wide("税率")
                    + struct.pack("<I", len(name_formula)) + name_formula + struct.pack("<II", 0, 0xFFFFFFFF))
    # Extern sheets: this workbook's first two sheets, and the second alone.
    workbook += rec(0x016A, struct.pack("<I", 2) + struct.pack("<Iii", 0, 0, 1) + struct.pack("<Iii", 0, 1, 1))
    workbook += rec(0x0084)
    cell = lambda column, style=0: struct.pack("<II", column, style)
    sheet = rec(0x0081) + rec(0x0000, struct.pack("<I", 0) + b"\0" * 12)
    sheet += rec(0x0007, cell(0) + struct.pack("<I", 0))
    sheet += rec(0x0005, cell(1) + struct.pack("<d", 1234.5))
    sheet += rec(0x0002, cell(2) + struct.pack("<I", (250 << 2) | 3))
    sheet += rec(0x0000, struct.pack("<I", 2) + b"\0" * 12)
    sheet += rec(0x0004, cell(0) + b"\1")
    sheet += rec(0x0003, cell(1) + b"\x07")
    sheet += rec(0x0006, cell(2) + wide("内联"))
    sheet += rec(0x0005, cell(3, 1) + struct.pack("<d", 45000.0))
    sheet += rec(0x0082)
    hidden = rec(0x0081) + rec(0x0000, struct.pack("<I", 0) + b"\0" * 12) + rec(0x0005, cell(0) + struct.pack("<d", 1)) + rec(0x0082)
    formulas, expected = xlsb_formula_sheet(rec, cell, t, broken)
    strings = rec(0x009F, struct.pack("<II", 1, 1)) + rec(0x0013, b"\0" + wide("共享串")) + rec(0x00A0)
    styles = rec(0x002C, struct.pack("<H", 164) + wide("yyyy/m/d"))
    styles += rec(0x0269, struct.pack("<I", 2)) + rec(0x002F, struct.pack("<HH", 0, 0) + b"\0" * 12)
    styles += rec(0x002F, struct.pack("<HH", 0, 164) + b"\0" * 12) + rec(0x026A)
    rels = ('<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="%sworksheet" Target="worksheets/sheet1.bin"/>'
            '<Relationship Id="rId2" Type="%sworksheet" Target="worksheets/sheet2.bin"/>'
            '<Relationship Id="rId3" Type="%ssharedStrings" Target="sharedStrings.bin"/>'
            '<Relationship Id="rId4" Type="%sstyles" Target="styles.bin"/>'
            '<Relationship Id="rId5" Type="%sworksheet" Target="worksheets/sheet3.bin"/></Relationships>') % (REL, REL, REL, REL, REL)
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", CONTENT_TYPES)
        z.writestr("_rels/.rels", ROOT_RELS.replace("xl/workbook.xml", "xl/workbook.bin"))
        z.writestr("xl/workbook.bin", workbook)
        z.writestr("xl/_rels/workbook.bin.rels", rels)
        z.writestr("xl/worksheets/sheet1.bin", sheet)
        z.writestr("xl/worksheets/sheet2.bin", hidden)
        z.writestr("xl/worksheets/sheet3.bin", formulas)
        z.writestr("xl/sharedStrings.bin", strings)
        z.writestr("xl/styles.bin", styles)
    return {"公式": expected}


def xlsb_formula_sheet(rec, cell, t, broken=None):
    """A worksheet part of formula records and the expected entries [row, column, text, cached]."""
    sheet = rec(0x0081)
    expected = []
    rows = {}

    def formula(row, col, tokens, extra=b"", kind=0x0009, value=struct.pack("<d", 0.0)):
        rows.setdefault(row, []).append(rec(kind, cell(col) + value + struct.pack("<HI", 0, len(tokens)) + tokens
                                            + struct.pack("<I", len(extra)) + extra))

    for row, value in enumerate((1.5, 2.0, 3.0)):
        rows.setdefault(row, []).append(rec(0x0005, cell(0) + struct.pack("<d", value)))
    for row, (tokens, extra, text) in enumerate(common_formulas(t)):
        formula(row, 1, tokens, extra)
        expected.append([row + 1, 2, text, True])
    own = [
        (t.ref3d(0, 0, 0, 0, ixti=0) + t.ref3d(0, 0, 1, 1, ixti=1) + ADD, "'二进制:深藏'!A1+深藏!B2"),
        (t.area3d(0, 0, 0, 0, 1, 1, ixti=1) + t.funcvar(1, 4), "SUM(深藏!A1:B2)"),
        (t.ref(0, 0) + t.attr_space(1) + t.int_(65535) + ADD, "A1+65535"),
        (t.ref(1048575, 16383, 0, 0) + t.ref(0, 0) + SUB, "$XFD$1048576-A1"),
    ]
    for row, (tokens, text) in enumerate(own):
        formula(row, 3, tokens)
        expected.append([row + 1, 4, text, True])
    # Functions that only xlsb numbers as built-ins, and array constants.
    a1_a3 = t.area(0, 0, 2, 0)
    newer = [
        (t.ref(0, 0) + t.ref(1, 0) + DIV + t.int_(0) + t.func(480), b"", "IFERROR(A1/A2,0)"),
        (a1_a3 + a1_a3 + t.str_(">1") + t.funcvar(3, 482), b"", 'SUMIFS(A1:A3,A1:A3,">1")'),
        (a1_a3 + t.str_(">1") + a1_a3 + t.str_("<3") + t.funcvar(4, 481), b"", 'COUNTIFS(A1:A3,">1",A1:A3,"<3")'),
        (a1_a3 + t.str_(">=2") + t.funcvar(2, 483), b"", 'AVERAGEIF(A1:A3,">=2")'),
        (a1_a3 + a1_a3 + t.str_(">1") + a1_a3 + t.str_("<3") + t.funcvar(5, 484), b"",
         'AVERAGEIFS(A1:A3,A1:A3,">1",A1:A3,"<3")'),
        (t.ref(0, 0) + t.int_(1) + t.func(450), b"", "EOMONTH(A1,1)"),
        (t.ref(0, 0) + t.ref(1, 0) + t.funcvar(2, 472), b"", "NETWORKDAYS(A1,A2)"),
        (t.array() + t.funcvar(1, 4), t.array_values([[1, 2.5, "#N/A"], [True, "税", -3]]),
         'SUM({1,2.5,#N/A;TRUE,"税",-3})'),
        (t.array() + t.funcvar(1, 4) + t.array() + t.funcvar(1, 4) + ADD,
         t.array_values([[1, 2]]) + t.array_values([[3], [False]]), "SUM({1,2})+SUM({3;FALSE})"),
        # xlsb takes up to 255 arguments, so the count uses the whole byte.
        (t.int_(1) * 130 + t.funcvar(130, 4), b"", "SUM(%s)" % ",".join(["1"] * 130)),
    ]
    for row, (tokens, extra, text) in enumerate(newer):
        formula(row, 4, tokens, extra)
        expected.append([row + 1, 5, text, True])
    if broken is not None:
        formula(len(newer), 4, broken)
        expected.append([len(newer) + 1, 5, UNREAD_FORMULA, True])
    n = len(own)
    formula(n, 3, t.str_("a") + t.str_("b") + CONCAT, kind=0x0008,
            value=struct.pack("<I", 2) + "ab".encode("utf-16-le"))
    expected.append([n + 1, 4, '"a"&"b"', True])
    formula(n + 1, 3, t.bool_(True), kind=0x000A, value=b"\1")
    expected.append([n + 2, 4, "TRUE", True])
    formula(n + 2, 3, t.err(0x2A), kind=0x000B, value=b"\x2a")
    expected.append([n + 3, 4, "#N/A", True])
    formula(n + 3, 3, t.str_(""), kind=0x0008, value=struct.pack("<I", 0))
    expected.append([n + 4, 4, '""', False])
    # A shared formula in C1:C3: the tokens follow the first cell's record.
    for row in range(3):
        formula(row, 2, t.exp(0, 2), struct.pack("<I", 2))
        if row == 0:
            tokens = t.ref_n(0, -2) + t.int_(2) + MUL + t.ref(0, 0, 0, 0) + ADD
            rows[row].append(rec(0x01AB, struct.pack("<IIII", 0, 2, 2, 2) + struct.pack("<I", len(tokens)) + tokens
                                 + struct.pack("<I", 0)))
        expected.append([row + 1, 3, "A%d*2+$A$1" % (row + 1), True])
    for row in sorted(rows):
        sheet += rec(0x0000, struct.pack("<I", row) + b"\0" * 12) + b"".join(rows[row])
    sheet += rec(0x0082)
    return sheet, expected


def big_text(path, size):
    # openpyxl cuts texts at Excel's 32767 characters, so the part is written here.
    body = '<row r="1"><c r="A1" t="inlineStr"><is><t>%s</t></is></c><c r="B1"><v>1</v></c></row>' % ("a" * size)
    handmade_package(path, [("长文本", None, "worksheet", worksheet(body))])


def many_cells(path, count, sheets=2):
    wb = xlsxwriter.Workbook(path, {"constant_memory": True})
    per = count // sheets
    for s in range(sheets):
        ws = wb.add_worksheet("S%d" % s)
        n = per + (count - per * sheets if s == sheets - 1 else 0)
        for i in range(n):
            ws.write_number(i // 10, i % 10, i)
    wb.close()


def sheets_count(path, count):
    wb = openpyxl.Workbook()
    wb.active.title = "S0"
    for i in range(1, count):
        wb.create_sheet("S%d" % i)
    wb.save(path)


def extent(path, cell):
    wb = openpyxl.Workbook()
    wb.active["A1"] = 1
    wb.active[cell] = 2
    wb.save(path)


def packages(out):
    def simple(path, sheet_xml, name="xl/worksheets/sheet1.xml", shared=None, extra=None, method=zipfile.ZIP_DEFLATED):
        with zipfile.ZipFile(path, "w", method) as z:
            z.writestr("[Content_Types].xml", CONTENT_TYPES)
            z.writestr(name, sheet_xml)
            if shared is not None:
                z.writestr("xl/sharedStrings.xml", shared)
            for n, data in (extra or []):
                z.writestr(n, data)

    ok_sheet = worksheet('<row r="1"><c r="A1"><v>1</v></c></row>')
    simple(os.path.join(out, "pkg_backslash.xlsx"), worksheet("", "A1:XFD1048576"), name="xl\\worksheets\\sheet1.xml")
    simple(os.path.join(out, "pkg_capital.xlsx"), worksheet("", "A1:XFD1048576"), name="xl/Worksheets/sheet1.xml")
    simple(os.path.join(out, "pkg_sst_limit.xlsx"), ok_sheet, shared='<sst %s count="500001"/>' % NS)
    simple(os.path.join(out, "pkg_sst_ok.xlsx"), ok_sheet, shared='<sst %s count="500000"><si><t>x</t></si><<broken' % NS)
    simple(os.path.join(out, "pkg_bad_xml.xlsx"), "<worksheet><sheetData></worksheet>")
    simple(os.path.join(out, "pkg_bad_ref.xlsx"), worksheet('<row><c r="A0"/></row>'))
    # The first of a bad reference and broken markup in the part decides.
    rows = "".join('<row r="%d"><c r="A%d"><v>%d</v></c></row>' % (r, r, r) for r in range(1, 2000))
    simple(os.path.join(out, "pkg_bad_ref_then_bad_xml.xlsx"),
           worksheet(rows + '<row><c r="A0"/></row>' + rows + "<c></row>"))
    simple(os.path.join(out, "pkg_bad_xml_then_bad_ref.xlsx"),
           worksheet(rows + "<c></row>" + rows + '<row><c r="A0"/></row>'))
    # Broken markup that only the full parser sees, and what fails after it.
    simple(os.path.join(out, "pkg_late_bad_xml.xlsx"), worksheet(rows + "<c></row>"))
    simple(os.path.join(out, "pkg_late_bad_xml_then_sst.xlsx"), worksheet(rows + "<c></row>"),
           shared='<sst %s count="500001"/>' % NS)
    simple(os.path.join(out, "pkg_sheet_then_sst.xlsx"), worksheet(rows), shared='<sst %s count="500001"/>' % NS)
    simple(os.path.join(out, "pkg_dimension_over_then_bad_xml.xlsx"), worksheet(rows + "<c></row>", "A1:A200001"))
    simple(os.path.join(out, "pkg_row_over_then_bad_xml.xlsx"),
           worksheet(rows + '<row r="200001"><c r="A200001"><v>1</v></c></row>' + "<c></row>"))
    simple(os.path.join(out, "pkg_bzip2.xlsx"), ok_sheet, method=zipfile.ZIP_BZIP2)
    with zipfile.ZipFile(os.path.join(out, "pkg_65_sheets.xlsx"), "w", zipfile.ZIP_DEFLATED) as z:
        for i in range(65):
            z.writestr("xl/worksheets/sheet%d.xml" % i, ok_sheet)
    with zipfile.ZipFile(os.path.join(out, "pkg_4097.xlsx"), "w", zipfile.ZIP_STORED) as z:
        for i in range(4097):
            z.writestr("f%d" % i, "")
    with zipfile.ZipFile(os.path.join(out, "pkg_4096.xlsx"), "w", zipfile.ZIP_STORED) as z:
        for i in range(4096):
            z.writestr("f%d" % i, "")
    # Images that declare more than 256 MiB in total, never scanned.
    with zipfile.ZipFile(os.path.join(out, "pkg_bomb.xlsx"), "w", zipfile.ZIP_DEFLATED) as z:
        zeros = b"\0" * (1 << 20)
        for i in range(3):
            with z.open("xl/media/image%d.png" % i, "w", force_zip64=True) as f:
                for _ in range(90):
                    f.write(zeros)
    # An image whose declared size makes the running total overflow 64 bits.
    overflow = os.path.join(out, "pkg_size_overflow.xlsx")
    simple(overflow, ok_sheet, extra=[("xl/media/a.png", "png" * 20)])
    zip64_offsets(overflow, {"xl/media/a.png": True})
    declare_zip64_size(overflow, "xl/media/a.png", 2 ** 64 - 1)
    # A worksheet that declares one byte over 64 MiB, and one of exactly 64 MiB.
    for name, size in (("pkg_sheet_over.xlsx", 67108865), ("pkg_sheet_exact.xlsx", 67108864)):
        head = b'<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
        tail = b"</sheetData></worksheet>"
        with zipfile.ZipFile(os.path.join(out, name), "w", zipfile.ZIP_DEFLATED) as z:
            z.writestr("[Content_Types].xml", CONTENT_TYPES)
            with z.open("xl/worksheets/sheet1.xml", "w", force_zip64=True) as f:
                f.write(head)
                left = size - len(head) - len(tail)
                chunk = b" " * (1 << 20)
                while left > 0:
                    f.write(chunk[:min(left, len(chunk))])
                    left -= min(left, len(chunk))
                f.write(tail)
    # A damaged CRC-32, an encrypted flag, a broken local header.
    simple(os.path.join(out, "pkg_crc.xlsx"), ok_sheet, method=zipfile.ZIP_STORED)
    patch_first_entry(os.path.join(out, "pkg_crc.xlsx"), "xl/worksheets/sheet1.xml", "crc")
    # The same for a shared-string table of some MB, inflated while it is parsed.
    notes = "".join("<si><t>%d：%s</t></si>" % (i, "本期结转应交税费，" * 200) for i in range(1000))
    simple(os.path.join(out, "pkg_crc_strings.xlsx"), ok_sheet, shared="<sst %s>%s</sst>" % (NS, notes))
    patch_first_entry(os.path.join(out, "pkg_crc_strings.xlsx"), "xl/sharedStrings.xml", "crc")
    simple(os.path.join(out, "pkg_encrypted.xlsx"), ok_sheet, extra=[("xl/media/a.png", "png")])
    patch_first_entry(os.path.join(out, "pkg_encrypted.xlsx"), "xl/media/a.png", "encrypt")
    simple(os.path.join(out, "pkg_local_header.xlsx"), ok_sheet, extra=[("xl/media/a.png", "png")])
    patch_first_entry(os.path.join(out, "pkg_local_header.xlsx"), "xl/media/a.png", "local")
    # A worksheet that inflates past its declared size: the declared bytes
    # alone are a whole worksheet, with the CRC-32 of just those bytes.
    past = ok_sheet.encode() + b"<!--" + b"x" * 4096 + b"-->"
    simple(os.path.join(out, "pkg_past_size.xlsx"), past)
    declare_size(os.path.join(out, "pkg_past_size.xlsx"), "xl/worksheets/sheet1.xml", len(ok_sheet.encode()),
                 zlib.crc32(ok_sheet.encode()))
    # Local header offsets held in zip64 extra fields of the central directory,
    # for entries after the first; the last also has its sizes there.
    zip64_book = os.path.join(out, "pkg_zip64_offset.xlsx")
    handmade_package(zip64_book, [("Sheet1", None, "worksheet", worksheet('<row r="1"><c r="A1" t="s"><v>0</v></c></row>'))],
                     shared='<sst %s count="1"><si><t>zip64</t></si></sst>' % NS)
    with zipfile.ZipFile(zip64_book) as z:
        later = [info.filename for info in z.infolist()[1:]]
    zip64_offsets(zip64_book, {name: name == later[-1] for name in later})
    extra = [("xl/media/a.png", "png"), ("xl/media/b.png", "png" * 50)]
    simple(os.path.join(out, "pkg_zip64_local_header.xlsx"), ok_sheet, extra=extra)
    patch_first_entry(os.path.join(out, "pkg_zip64_local_header.xlsx"), "xl/media/b.png", "local")
    zip64_offsets(os.path.join(out, "pkg_zip64_local_header.xlsx"), {"xl/media/b.png": True})
    with open(os.path.join(out, "pkg_short.xlsx"), "wb") as f:
        f.write(b"PK\x03\x04\x14")
    with open(os.path.join(out, "pkg_not_zip.xlsx"), "wb") as f:
        f.write(b"this is not a zip package at all" * 4)
    with open(os.path.join(out, "garbage.xls"), "wb") as f:
        f.write(bytes(range(256)) * 64)
    # Tables that programs "export to Excel" as text under an .xls name.
    with open(os.path.join(out, "web_page.xls"), "wb") as f:
        f.write("<html><body><table><tr><td>项目</td><td>期末余额</td></tr>"
                "<tr><td>货币资金</td><td>1,234.00</td></tr></table></body></html>".encode("utf-8"))
    with open(os.path.join(out, "spreadsheet_2003.xls"), "wb") as f:
        f.write('<?xml version="1.0"?>\r\n<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet">'
                '<Worksheet ss:Name="资产负债表"><Table><Row><Cell><Data ss:Type="String">货币资金</Data></Cell>'
                '</Row></Table></Worksheet></Workbook>'.encode("utf-8"))
    with open(os.path.join(out, "tabbed_utf16.xls"), "wb") as f:
        f.write("项目\t期末余额\r\n货币资金\t1234\r\n".encode("utf-16"))
    with open(os.path.join(out, "tabbed_gbk.xls"), "wb") as f:
        f.write("项目\t期末余额\r\n货币资金\t1234\r\n".encode("gbk"))


def patch_first_entry(path, entry, damage):
    data = bytearray(open(path, "rb").read())
    with zipfile.ZipFile(path) as z:
        info = z.getinfo(entry)
    local = info.header_offset
    central = data.rfind(b"PK\x01\x02" + data[local + 4:local + 6])
    # Find the central record of this entry by its name.
    pos = data.find(b"PK\x01\x02")
    while pos >= 0:
        name_len = struct.unpack_from("<H", data, pos + 28)[0]
        if data[pos + 46:pos + 46 + name_len] == entry.encode():
            central = pos
            break
        pos = data.find(b"PK\x01\x02", pos + 4)
    if damage == "crc":
        data[local + 14] ^= 0xFF
        data[central + 16] ^= 0xFF
    elif damage == "encrypt":
        data[local + 6] |= 1
        data[central + 8] |= 1
    elif damage == "local":
        data[local:local + 4] = b"XX\x03\x04"
    open(path, "wb").write(data)


def central_records(data):
    """(offset, name) of every central-directory record, and the end record's offset."""
    eocd = data.rfind(b"PK\x05\x06")
    count, size, start = struct.unpack_from("<HII", data, eocd + 10)
    records, pos = [], start
    for _ in range(count):
        name_len, extra_len, comment_len = struct.unpack_from("<HHH", data, pos + 28)
        records.append((pos, data[pos + 46:pos + 46 + name_len].decode()))
        pos += 46 + name_len + extra_len + comment_len
    return records, eocd


def declare_size(path, entry, size, crc):
    """Declares a smaller uncompressed size and its CRC-32 for an entry, in both headers."""
    data = bytearray(open(path, "rb").read())
    records, _ = central_records(data)
    central = next(pos for pos, name in records if name == entry)
    local = struct.unpack_from("<I", data, central + 42)[0]
    struct.pack_into("<I", data, local + 14, crc)
    struct.pack_into("<I", data, local + 22, size)
    struct.pack_into("<I", data, central + 16, crc)
    struct.pack_into("<I", data, central + 24, size)
    open(path, "wb").write(data)


def zip64_offsets(path, entries):
    """Moves the local header offset of the named entries (and, where True,
    their sizes) from the central records into zip64 extra fields."""
    data = bytes(open(path, "rb").read())
    records, eocd = central_records(data)
    start = struct.unpack_from("<I", data, eocd + 16)[0]
    directory = b""
    for pos, name in records:
        name_len, extra_len, comment_len = struct.unpack_from("<HHH", data, pos + 28)
        record = bytearray(data[pos:pos + 46 + name_len + extra_len + comment_len])
        if name in entries:
            compressed, uncompressed = struct.unpack_from("<II", record, 20)
            offset = struct.unpack_from("<I", record, 42)[0]
            fields = b""
            if entries[name]:
                fields += struct.pack("<QQ", uncompressed, compressed)
                struct.pack_into("<II", record, 20, 0xFFFFFFFF, 0xFFFFFFFF)
            fields += struct.pack("<Q", offset)
            struct.pack_into("<I", record, 42, 0xFFFFFFFF)
            block = struct.pack("<HH", 1, len(fields)) + fields
            head = record[:46 + name_len]
            tail = record[46 + name_len:]
            struct.pack_into("<H", head, 30, extra_len + len(block))
            record = head + block + tail
        directory += bytes(record)
    end = bytearray(data[eocd:])
    struct.pack_into("<I", end, 12, len(directory))
    open(path, "wb").write(data[:start] + directory + bytes(end))


def declare_zip64_size(path, entry, size):
    """Sets the uncompressed size in the zip64 extra field of an entry's central record."""
    data = bytearray(open(path, "rb").read())
    records, _ = central_records(data)
    pos = next(pos for pos, name in records if name == entry)
    name_len, extra_len = struct.unpack_from("<HH", data, pos + 28)
    extra = pos + 46 + name_len
    while extra < pos + 46 + name_len + extra_len:
        kind, length = struct.unpack_from("<HH", data, extra)
        if kind == 1:
            struct.pack_into("<Q", data, extra + 4, size)
            break
        extra += 4 + length
    open(path, "wb").write(data)


def expected_openpyxl(path):
    wb = openpyxl.load_workbook(path, data_only=True)
    out = {}
    for ws in wb.worksheets:
        cells = []
        for row in ws.iter_rows():
            for cell in row:
                v = cell.value
                if v is None or v == "":
                    continue
                if cell.data_type == "e":
                    cells.append([cell.row, cell.column, "error", v])
                elif isinstance(v, bool):
                    cells.append([cell.row, cell.column, "boolean", v])
                elif isinstance(v, (int, float)):
                    cells.append([cell.row, cell.column, "number", float(v)])
                elif isinstance(v, (datetime.datetime, datetime.date, datetime.time, datetime.timedelta)):
                    cells.append([cell.row, cell.column, "date", str(v)])
                else:
                    cells.append([cell.row, cell.column, "text", str(v)])
        out[ws.title] = cells
    return out


def expected_xlrd(path):
    book = xlrd.open_workbook(path)
    errors = xlrd.error_text_from_code
    out = {}
    for sheet in book.sheets():
        cells = []
        for r in range(sheet.nrows):
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK) or cell.value == "":
                    continue
                kind = {xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number", xlrd.XL_CELL_DATE: "date",
                        xlrd.XL_CELL_BOOLEAN: "boolean", xlrd.XL_CELL_ERROR: "error"}[cell.ctype]
                value = cell.value
                if kind == "boolean":
                    value = bool(value)
                elif kind == "error":
                    value = errors[value]
                cells.append([r + 1, c + 1, kind, value])
        out[sheet.name] = cells
    return out


def seeds(out):
    """A few small inputs per fuzz target, one folder each (tests/workers/sheetlynx/fuzz/seeds)."""
    for folder in ("xlsx", "xls", "any", "scan"):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
    handmade_cells(os.path.join(out, "xlsx", "handmade.xlsx"))
    formulas_openpyxl(os.path.join(out, "xlsx", "formulas.xlsx"))
    biff5_workbook(os.path.join(out, "xls", "biff5.xls"))
    old_single_sheet(os.path.join(out, "xls", "biff2.xls"), 2)
    old_single_sheet(os.path.join(out, "xls", "biff4.xls"), 4)
    xlsb_workbook(os.path.join(out, "any", "binary.XLSX"))
    shutil.copy(os.path.join(out, "xls", "biff5.xls"), os.path.join(out, "any", "biff5.XLSX"))
    shutil.copy(os.path.join(out, "xlsx", "handmade.xlsx"), os.path.join(out, "any", "handmade.XLSX"))
    with zipfile.ZipFile(os.path.join(out, "xlsx", "handmade.xlsx")) as package:
        for name in package.namelist():
            if name.startswith("xl/worksheets/") or name == "xl/sharedStrings.xml":
                with open(os.path.join(out, "scan", name.replace("/", "_")), "wb") as f:
                    f.write(package.read(name))
    # A LibreOffice BIFF8 workbook: shared strings, formats, booleans and errors.
    typed = os.path.join(out, "typed.xlsx")
    typed_openpyxl(typed)
    jobs_file = os.path.join(out, "jobs.json")
    with open(jobs_file, "w", encoding="utf-8") as f:
        json.dump([[typed, os.path.join(out, "xls", "typed.xls"), "MS Excel 97", None]], f)
    subprocess.run([sys.executable, os.path.join(HERE, "lo_convert.py"), os.path.join(out, "office-profile"),
                    jobs_file], check=True)
    shutil.rmtree(os.path.join(out, "office-profile"), ignore_errors=True)
    os.remove(jobs_file)
    os.remove(typed)
    return 0


# The built-in date formats a Chinese-language Excel saves by id alone (no
# numFmt element; readers know no code for 27-36 and 50-58), each over
# 2024-12-01 (45627), then m"月个税" of the workbook's own and General.
CHINESE_EXCEL_DATE_IDS = (14, 22, 27, 31, 36, 50, 57, 58)


def chinese_excel_dates(path):
    from openpyxl.styles import numbers
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "日期"
    for row, number in enumerate(CHINESE_EXCEL_DATE_IDS, 1):
        code = "id%d" % number
        numbers.BUILTIN_FORMATS_REVERSE[code] = number   # written as the id alone
        ws.cell(row, 1, 45627).number_format = code
        numbers.BUILTIN_FORMATS_REVERSE.pop(code)
    row = len(CHINESE_EXCEL_DATE_IDS) + 1
    ws.cell(row, 1, 45292).number_format = 'm"月个税"'
    ws.cell(row + 1, 1, 45292)
    wb.save(path)


def main():
    if sys.argv[1] == "--seeds":
        return seeds(sys.argv[2])
    out = sys.argv[1]
    office = "--no-office" not in sys.argv
    os.makedirs(out, exist_ok=True)
    typed_openpyxl(os.path.join(out, "typed.xlsx"))
    dated_xlsxwriter(os.path.join(out, "dated.xlsx"))
    long_notes_xlsxwriter(os.path.join(out, "long_notes.xlsx"))
    formulas_openpyxl(os.path.join(out, "formulas.xlsx"))
    text_results_openpyxl(os.path.join(out, "text_results.xlsx"))
    dated_xlsxwriter(os.path.join(out, "dated1904.xlsx"), date1904=True)
    chinese_excel_dates(os.path.join(out, "chinese_excel_dates.xlsx"))
    make_result_workbooks.write_all(out, os.path.join(out, "dated1904.xlsx"))
    payslip_openpyxl(os.path.join(out, "payslip.xlsx"))
    payslip_openpyxl(os.path.join(out, "payslip_two_sheets.xlsx"), extra_sheet=True)
    payslip_openpyxl(os.path.join(out, "payslip_error.xlsx"), error=True)
    payslip_openpyxl(os.path.join(out, "payslip_offset.xlsx"), offset=True)
    handmade_cells(os.path.join(out, "handmade.xlsx"))
    big_text(os.path.join(out, "text_limit.xlsx"), 262144)
    big_text(os.path.join(out, "text_over.xlsx"), 262145)
    many_cells(os.path.join(out, "cells_limit.xlsx"), 500000)
    many_cells(os.path.join(out, "cells_over.xlsx"), 500001)
    sheets_count(os.path.join(out, "sheets_64.xlsx"), 64)
    sheets_count(os.path.join(out, "sheets_65.xlsx"), 65)
    extent(os.path.join(out, "extent_ok.xlsx"), "J200000")
    extent(os.path.join(out, "extent_rows.xlsx"), "A200001")
    extent(os.path.join(out, "extent_area.xlsx"), "SG4000")
    packages(out)
    legacy_formulas = {"biff5.xls": biff5_workbook(os.path.join(out, "biff5.xls")),
                       "biff2.xls": old_single_sheet(os.path.join(out, "biff2.xls"), 2),
                       "biff3.xls": old_single_sheet(os.path.join(out, "biff3.xls"), 3),
                       "biff4.xls": old_single_sheet(os.path.join(out, "biff4.xls"), 4)}
    legacy_formulas["biff4_external.xls"] = old_single_sheet(os.path.join(out, "biff4_external.xls"), 4, external=True)
    for version in (2, 3, 5, 8):
        string_lengths(os.path.join(out, "string_lengths_biff%d.xls" % version), version)
    # 240 FAT sectors: 109 listed in the header, the rest in two DIFAT sectors.
    biff5_workbook(os.path.join(out, "difat.xls"), lambda p, n, s: difat_compound_file(p, n, s, 240))
    handmade_package(os.path.join(out, "no_sheets.xlsx"), [])
    for name, rows, columns in (("payslip_1001_rows.xlsx", 1001, 2), ("payslip_1002_rows.xlsx", 1002, 2),
                                ("payslip_200_columns.xlsx", 2, 200), ("payslip_201_columns.xlsx", 2, 201)):
        wb = xlsxwriter.Workbook(os.path.join(out, name))
        ws = wb.add_worksheet("工资")
        ws.write_number(rows - 1, columns - 1, 1)
        ws.write_string(0, 0, "姓名")
        wb.close()
    # The worker takes only xls and xlsx names; other letter cases try every format.
    legacy_formulas["binary.XLSX"] = xlsb_workbook(os.path.join(out, "binary.XLSX"))
    t = Tokens(12)
    # A function number past the known ones, and a macro command.
    legacy_formulas["binary_unknown_function.XLSX"] = xlsb_workbook(
        os.path.join(out, "binary_unknown_function.XLSX"), t.ref(0, 0) + t.func(485))
    legacy_formulas["binary_command.XLSX"] = xlsb_workbook(
        os.path.join(out, "binary_command.XLSX"), t.ref(0, 0) + struct.pack("<BBH", 0x22, 1, 0x8000 | 4))

    expected = {}
    for name in ("typed.xlsx", "dated.xlsx", "long_notes.xlsx", "long_notes_inline.xlsx"):
        expected[name] = expected_openpyxl(os.path.join(out, name))
    for name in ("biff5.xls", "biff2.xls", "biff3.xls", "biff4.xls", "difat.xls"):
        expected[name] = expected_xlrd(os.path.join(out, name))
    # A BIFF2 file has no sheet names; xlrd and the worker name it differently.
    for name in ("biff2.xls", "biff3.xls", "biff4.xls"):
        expected[name] = {"Sheet1": expected[name]["Sheet 1"]}
    expected["legacy_formulas"] = legacy_formulas

    if office:
        jobs = [
            [os.path.join(out, "typed.xlsx"), os.path.join(out, "typed.xls"), "MS Excel 97", None],
            [os.path.join(out, "dated.xlsx"), os.path.join(out, "dated.xls"), "MS Excel 97", None],
            # LibreOffice keeps the 1904 date system, in the xls file's DATEMODE record.
            [os.path.join(out, "dated1904.xlsx"), os.path.join(out, "dated1904.xls"), "MS Excel 97", None],
            [os.path.join(out, "typed.xlsx"), os.path.join(out, "typed.ods"), "calc8", None],
            [os.path.join(out, "payslip.xlsx"), os.path.join(out, "payslip.xls"), "MS Excel 97", None],
            [os.path.join(out, "formulas.xlsx"), os.path.join(out, "formulas.xls"), "MS Excel 97", None],
            [os.path.join(out, "text_results.xlsx"), os.path.join(out, "text_results.xls"), "MS Excel 97", None],
            [os.path.join(out, "typed.xlsx"), os.path.join(out, "encrypted.xls"), "MS Excel 97", "secret"],
        ]
        jobs_file = os.path.join(out, "jobs.json")
        with open(jobs_file, "w", encoding="utf-8") as f:
            json.dump(jobs, f)
        subprocess.run([sys.executable, os.path.join(HERE, "lo_convert.py"), os.path.join(out, "office-profile"),
                        jobs_file], check=True)
        shutil.rmtree(os.path.join(out, "office-profile"), ignore_errors=True)
        # A workbook saved with an opening password, under an xlsx name.
        shutil.copy(os.path.join(out, "encrypted.xls"), os.path.join(out, "encrypted.xlsx"))
        # Letter cases other than xls/xlsx make the worker try every format.
        shutil.copy(os.path.join(out, "typed.ods"), os.path.join(out, "typed_ods.XLSX"))
        shutil.copy(os.path.join(out, "typed.xls"), os.path.join(out, "typed_xls.Xls"))
        for name in ("typed.xls", "dated.xls", "text_results.xls"):
            expected[name] = expected_xlrd(os.path.join(out, name))
        # Damaged legacy files: cut short, and with every sector chain looping.
        data = open(os.path.join(out, "typed.xls"), "rb").read()
        open(os.path.join(out, "cut.xls"), "wb").write(data[:len(data) // 2])
        looped = bytearray(data)
        fat_start = 512 * (struct.unpack_from("<I", looped, 76)[0] + 1)
        for i in range(128):
            struct.pack_into("<I", looped, fat_start + 4 * i, i)
        open(os.path.join(out, "looped.xls"), "wb").write(bytes(looped))
        expected["typed.ods"] = expected["typed.xlsx"]

    expected["formulas"] = FORMULAS
    with open(os.path.join(out, "expected.json"), "w", encoding="utf-8") as f:
        json.dump(expected, f, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
