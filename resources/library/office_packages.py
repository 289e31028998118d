"""Reproducible DOCX and XLSX packages written from our own XML.

Entries are stored (not compressed), in the order given, dated 1980-01-01,
so the same content always gives the same bytes and the templates' digests
can be written into the built-in definitions.
"""
import io
import re
import zipfile
from xml.sax.saxutils import escape

W_NS = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
REL_NS = "http://schemas.openxmlformats.org/package/2006/relationships"
OFFICE_DOC = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"
DATE = (1980, 1, 1, 0, 0, 0)


def stored_zip(entries):
    """entries: list of (name, bytes) in archive order."""
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_STORED) as archive:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=DATE)
            info.compress_type = zipfile.ZIP_STORED
            info.create_system = 3
            info.external_attr = 0o100644 << 16
            archive.writestr(info, data)
    return out.getvalue()


def _xml(text):
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n' + text).encode("utf-8")


# ---------------------------------------------------------------- DOCX

def _run(text, bold=False, size=None):
    props = ""
    if bold or size:
        props = "<w:rPr>" + ("<w:b/>" if bold else "") + (
            '<w:sz w:val="%d"/><w:szCs w:val="%d"/>' % (size, size) if size else "") + "</w:rPr>"
    space = ' xml:space="preserve"' if text != text.strip() else ""
    return "<w:r>%s<w:t%s>%s</w:t></w:r>" % (props, space, escape(text))


_TOKEN = re.compile(r"\*\*(.+?)\*\*|\{(\d+)(~?)\}")


def paragraph_runs(text, bold=False, size=None):
    """Runs of one paragraph in the template notation (see template_texts)."""
    runs = []
    plain = []

    def flush():
        if plain:
            runs.append(_run("".join(plain), bold, size))
            plain.clear()

    position = 0
    for match in _TOKEN.finditer(text):
        plain.append(text[position:match.start()])
        position = match.end()
        if match.group(1) is not None:
            flush()
            runs.extend(_run(part, True, size) for part in _split_placeholders(match.group(1)))
        elif match.group(3):
            flush()
            runs.append(_run("$VAL", True, size))
            plain.append("UE" + match.group(2))
        else:
            plain.append("$VALUE" + match.group(2))
    plain.append(text[position:])
    flush()
    return "".join(runs)


def _split_placeholders(text):
    return [re.sub(r"\{(\d+)\}", r"$VALUE\1", text)]


def paragraph(text, align=None, bold=False, size=None, after=120):
    props = "<w:pPr>" + ('<w:jc w:val="%s"/>' % align if align else "") + \
        '<w:spacing w:after="%d"/></w:pPr>' % after
    return "<w:p>%s%s</w:p>" % (props, paragraph_runs(text, bold, size))


def table(rows, width=9000):
    columns = len(rows[0])
    cell_width = width // columns
    border = "".join('<w:%s w:val="single" w:sz="4" w:space="0" w:color="000000"/>' % side
                     for side in ("top", "left", "bottom", "right", "insideH", "insideV"))
    xml = ['<w:tbl><w:tblPr><w:tblW w:w="%d" w:type="dxa"/><w:tblBorders>%s</w:tblBorders></w:tblPr>'
           % (width, border), "<w:tblGrid>" + ('<w:gridCol w:w="%d"/>' % cell_width) * columns + "</w:tblGrid>"]
    for row in rows:
        xml.append("<w:tr>")
        for cell in row:
            xml.append('<w:tc><w:tcPr><w:tcW w:w="%d" w:type="dxa"/></w:tcPr>%s</w:tc>'
                       % (cell_width, paragraph(cell, align="center", after=0)))
        xml.append("</w:tr>")
    xml.append("</w:tbl>")
    return "".join(xml)


def document_body(blocks):
    """Body XML of a list of blocks in the template notation."""
    xml = []
    for block in blocks:
        if isinstance(block, tuple) and block[0] == "table":
            xml.append(table(block[1]))
        elif block.startswith("# "):
            xml.append(paragraph(block[2:], align="center", bold=True, size=36, after=240))
        elif block.startswith("## "):
            xml.append(paragraph(block[3:], bold=True, after=80))
        else:
            xml.append(paragraph(block))
    return "".join(xml)


STYLES = (
    '<w:styles xmlns:w="%s"><w:docDefaults><w:rPrDefault><w:rPr>'
    '<w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="宋体" w:cs="Times New Roman"/>'
    '<w:sz w:val="24"/><w:szCs w:val="24"/><w:lang w:val="en-US" w:eastAsia="zh-CN"/></w:rPr></w:rPrDefault>'
    '<w:pPrDefault><w:pPr><w:spacing w:line="360" w:lineRule="auto"/></w:pPr></w:pPrDefault></w:docDefaults>'
    '<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>'
    '</w:styles>' % W_NS)


def docx(blocks):
    body = document_body(blocks)
    document = ('<w:document xmlns:w="%s"><w:body>%s<w:sectPr><w:pgSz w:w="11906" w:h="16838"/>'
                '<w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="851" '
                'w:footer="992" w:gutter="0"/></w:sectPr></w:body></w:document>' % (W_NS, body))
    content_types = (
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/word/document.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
        '<Override PartName="/word/styles.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>'
        '</Types>')
    rels = ('<Relationships xmlns="%s"><Relationship Id="rId1" Type="%s" Target="word/document.xml"/>'
            '</Relationships>' % (REL_NS, OFFICE_DOC))
    document_rels = (
        '<Relationships xmlns="%s"><Relationship Id="rId1" '
        'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>'
        '</Relationships>' % REL_NS)
    return stored_zip([
        ("[Content_Types].xml", _xml(content_types)),
        ("_rels/.rels", _xml(rels)),
        ("word/document.xml", _xml(document)),
        ("word/_rels/document.xml.rels", _xml(document_rels)),
        ("word/styles.xml", _xml(STYLES)),
    ])


# ---------------------------------------------------------------- XLSX

def _column(index):
    name = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        name = chr(65 + rest) + name
    return name


def _cell(reference, value):
    if isinstance(value, (int, float)):
        return '<c r="%s"><v>%s</v></c>' % (reference, repr(value))
    return '<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (reference, escape(str(value)))


def xlsx(sheet_name, rows):
    cells = []
    for r, row in enumerate(rows, start=1):
        cells.append('<row r="%d">%s</row>' % (r, "".join(
            _cell("%s%d" % (_column(c), r), value) for c, value in enumerate(row) if value != "")))
    sheet = ('<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
             '<sheetData>%s</sheetData></worksheet>' % "".join(cells))
    workbook = ('<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
                'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
                '<sheets><sheet name="%s" sheetId="1" r:id="rId1"/></sheets></workbook>' % escape(sheet_name))
    workbook_rels = (
        '<Relationships xmlns="%s"><Relationship Id="rId1" '
        'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" '
        'Target="worksheets/sheet1.xml"/><Relationship Id="rId2" '
        'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>'
        '</Relationships>' % REL_NS)
    styles = ('<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
              '<fonts count="1"><font><sz val="11"/><name val="宋体"/></font></fonts>'
              '<fills count="2"><fill><patternFill patternType="none"/></fill>'
              '<fill><patternFill patternType="gray125"/></fill></fills>'
              '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>'
              '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
              '<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>'
              '</styleSheet>')
    content_types = (
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/sheet1.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '<Override PartName="/xl/styles.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
        '</Types>')
    rels = ('<Relationships xmlns="%s"><Relationship Id="rId1" Type="%s" Target="xl/workbook.xml"/>'
            '</Relationships>' % (REL_NS, OFFICE_DOC))
    return stored_zip([
        ("[Content_Types].xml", _xml(content_types)),
        ("_rels/.rels", _xml(rels)),
        ("xl/workbook.xml", _xml(workbook)),
        ("xl/_rels/workbook.xml.rels", _xml(workbook_rels)),
        ("xl/worksheets/sheet1.xml", _xml(sheet)),
        ("xl/styles.xml", _xml(styles)),
    ])
