"""Workbooks as programs other than the usual spreadsheet libraries write them.

Each writer takes sheets with .name, .cells {(row, column): value} (a float
is a number cell, a str a text cell, 0-based), and optionally .merges
[(top, left, bottom, right)], .hidden_columns, .hidden_rows and .formulas
{(row, column): formula} (the cell's value is then the formula's saved
result; a formula "=" + text, or (text, group) where one group of cells on
a row shares one formula as Excel writes a formula filled to the right) and
.unsaved, the formula cells written without a saved result.

- write_plain_xlsx: an .xlsx put together as a small exporter does: inline
  strings, no styles, no shared strings, no document properties; without
  cell references where refs is False (rows and cells in their order).
- write_spreadsheet_2003: the XML Spreadsheet of Excel 2003, saved as .xls.
- write_biff5: an Excel 5.0/95 workbook (BIFF5 in a compound file's Book
  stream), its texts in a code page (936, GBK).
- write_html_table: the HTML table a web system saves as .xls.
"""
import html
import struct
import zipfile
from xml.sax.saxutils import escape

import xlwt.CompoundDoc

MAIN_NS = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL_NS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG_REL_NS = "http://schemas.openxmlformats.org/package/2006/relationships"


def column_letters(column):
    letters = ""
    column += 1
    while column:
        column, rest = divmod(column - 1, 26)
        letters = chr(65 + rest) + letters
    return letters


def number_text(value):
    return repr(float(value)) if value != int(value) else str(int(value))


def _formula(sheet, position):
    formula = getattr(sheet, "formulas", {}).get(position)
    if formula is None:
        return None, None
    if isinstance(formula, tuple):
        return formula
    return formula, None


def _plain_sheet_xml(sheet, refs):
    out = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>', '<worksheet xmlns="%s">' % MAIN_NS]
    hidden = sorted(getattr(sheet, "hidden_columns", ()))
    if hidden:
        out.append("<cols>")
        for column in hidden:
            out.append('<col min="%d" max="%d" width="0" hidden="1"/>' % (column + 1, column + 1))
        out.append("</cols>")
    out.append("<sheetData>")
    rows = {}
    for (row, column), value in sheet.cells.items():
        rows.setdefault(row, {})[column] = value
    hidden_rows = getattr(sheet, "hidden_rows", set())
    unsaved = getattr(sheet, "unsaved", set())
    # Shared formulas: the first cell of a group holds the text and the
    # group's range, the others refer to it by its index.
    groups = {}
    for position in sorted(getattr(sheet, "formulas", {})):
        text, group = _formula(sheet, position)
        if group is not None:
            groups.setdefault(group, []).append(position)
    group_index = {group: index for index, group in enumerate(sorted(groups))}
    written = 0
    for row in sorted(rows):
        if not refs and row != written:
            # Without references a reader counts rows: empty rows are written.
            for _ in range(written, row):
                out.append("<row/>")
        attributes = ' r="%d"' % (row + 1) if refs else ""
        if row in hidden_rows:
            attributes += ' hidden="1"'
        out.append("<row%s>" % attributes)
        cells = rows[row]
        for column in range(max(cells) + 1) if not refs else sorted(cells):
            value = cells.get(column)
            reference = ' r="%s%d"' % (column_letters(column), row + 1) if refs else ""
            if value is None:
                out.append("<c%s/>" % reference)
                continue
            text, group = _formula(sheet, (row, column))
            if isinstance(value, str):
                out.append('<c%s t="inlineStr"><is><t xml:space="preserve">%s</t></is></c>' % (reference, escape(value)))
                continue
            formula = ""
            if group is not None:
                members = groups[group]
                if (row, column) == members[0]:
                    last = members[-1]
                    formula = '<f t="shared" ref="%s%d:%s%d" si="%d">%s</f>' % (
                        column_letters(column), row + 1, column_letters(last[1]), last[0] + 1, group_index[group],
                        escape(text))
                else:
                    formula = '<f t="shared" si="%d"/>' % group_index[group]
            elif text is not None:
                formula = "<f>%s</f>" % escape(text.lstrip("="))
            if (row, column) in unsaved:
                out.append("<c%s>%s</c>" % (reference, formula))
                continue
            out.append("<c%s>%s<v>%s</v></c>" % (reference, formula, number_text(value)))
        out.append("</row>")
        written = row + 1
    out.append("</sheetData>")
    merges = getattr(sheet, "merges", [])
    if merges:
        out.append('<mergeCells count="%d">' % len(merges))
        for top, left, bottom, right in merges:
            out.append('<mergeCell ref="%s%d:%s%d"/>' % (column_letters(left), top + 1, column_letters(right),
                                                       bottom + 1))
        out.append("</mergeCells>")
    out.append("</worksheet>")
    return "".join(out)


def write_plain_xlsx(path, sheets, refs=True):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        overrides = "".join(
            '<Override PartName="/xl/worksheets/sheet%d.xml" ContentType="application/'
            'vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>' % (index + 1)
            for index in range(len(sheets)))
        package.writestr("[Content_Types].xml", (
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>'
            '<Override PartName="/xl/workbook.xml" ContentType="application/'
            'vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>%s</Types>') % overrides)
        package.writestr("_rels/.rels", (
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="%s">'
            '<Relationship Id="rId1" Type="%s/officeDocument" Target="xl/workbook.xml"/></Relationships>')
            % (PKG_REL_NS, REL_NS))
        package.writestr("xl/workbook.xml", (
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><workbook xmlns="%s" xmlns:r="%s"><sheets>%s'
            '</sheets></workbook>') % (MAIN_NS, REL_NS, "".join(
                '<sheet name="%s" sheetId="%d" r:id="rId%d"/>' % (escape(sheet.name), index + 1, index + 1)
                for index, sheet in enumerate(sheets))))
        package.writestr("xl/_rels/workbook.xml.rels", (
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="%s">%s</Relationships>')
            % (PKG_REL_NS, "".join(
                '<Relationship Id="rId%d" Type="%s/worksheet" Target="worksheets/sheet%d.xml"/>'
                % (index + 1, REL_NS, index + 1) for index in range(len(sheets)))))
        for index, sheet in enumerate(sheets):
            package.writestr("xl/worksheets/sheet%d.xml" % (index + 1), _plain_sheet_xml(sheet, refs))


def write_spreadsheet_2003(path, sheets):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<?mso-application progid="Excel.Sheet"?>',
           '<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" '
           'xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:x="urn:schemas-microsoft-com:office:excel" '
           'xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet" xmlns:html="http://www.w3.org/TR/REC-html40">',
           '<Styles><Style ss:ID="Default" ss:Name="Normal"><Alignment ss:Vertical="Center"/></Style>'
           '<Style ss:ID="money"><NumberFormat ss:Format="#,##0.00"/></Style></Styles>']
    for sheet in sheets:
        out.append('<Worksheet ss:Name="%s"><Table>' % escape(sheet.name, {'"': "&quot;"}))
        last_column = max(column for _, column in sheet.cells)
        hidden = getattr(sheet, "hidden_columns", set())
        for column in range(last_column + 1):
            out.append('<Column ss:Index="%d"%s ss:Width="80"/>' % (column + 1,
                                                                   ' ss:Hidden="1"' if column in hidden else ""))
        merges = {(top, left): (bottom, right) for top, left, bottom, right in getattr(sheet, "merges", [])}
        rows = {}
        for (row, column), value in sheet.cells.items():
            rows.setdefault(row, {})[column] = value
        for row in sorted(rows):
            hidden_row = ' ss:Hidden="1"' if row in getattr(sheet, "hidden_rows", set()) else ""
            out.append('<Row ss:Index="%d"%s>' % (row + 1, hidden_row))
            for column in sorted(rows[row]):
                value = rows[row][column]
                span = ""
                if (row, column) in merges:
                    bottom, right = merges[(row, column)]
                    if right > column:
                        span += ' ss:MergeAcross="%d"' % (right - column)
                    if bottom > row:
                        span += ' ss:MergeDown="%d"' % (bottom - row)
                text, _ = _formula(sheet, (row, column))
                formula = ' ss:Formula="%s"' % escape(text, {'"': "&quot;"}) if text else ""
                if isinstance(value, str):
                    out.append('<Cell ss:Index="%d"%s><Data ss:Type="String">%s</Data></Cell>'
                               % (column + 1, span, escape(value)))
                else:
                    out.append('<Cell ss:Index="%d" ss:StyleID="money"%s%s><Data ss:Type="Number">%s</Data></Cell>'
                               % (column + 1, span, formula, number_text(value)))
            out.append("</Row>")
        out.append("</Table></Worksheet>")
    out.append("</Workbook>")
    with open(path, "w", encoding="utf-8") as stream:
        stream.write("\n".join(out))


def _record(kind, data):
    return struct.pack("<HH", kind, len(data)) + data


def _biff5_text(text, codepage_name):
    data = text.encode(codepage_name)
    return data


def write_biff5(path, sheets, codepage=936):
    """Excel 5.0/95: a workbook globals substream and one substream a sheet."""
    encoding = {936: "gbk", 1252: "cp1252"}[codepage]

    def bof(kind):
        return _record(0x0809, struct.pack("<HHHH", 0x0500, kind, 0x0DBB, 0x07CC))

    font = _record(0x0031, struct.pack("<HHHHHBBBB", 200, 0, 0x7FFF, 400, 0, 0, 0, 0x86, 0)
                   + bytes([len("Arial")]) + b"Arial")
    # Fifteen style formats and one cell format, all General.
    style_xf = _record(0x00E0, struct.pack("<HHHBBII", 0, 0, 0xFFF5, 0x20, 0, 0, 0))
    cell_xf = _record(0x00E0, struct.pack("<HHHBBII", 0, 0, 0x0001, 0x20, 0, 0, 0))
    globals_head = bof(0x0005) + _record(0x0042, struct.pack("<H", codepage)) + font * 5 + style_xf * 15 + cell_xf
    sheet_streams = []
    for sheet in sheets:
        rows = [row for row, _ in sheet.cells]
        columns = [column for _, column in sheet.cells]
        body = bof(0x0010)
        body += _record(0x0200, struct.pack("<HHHHH", 0, max(rows) + 1, 0, max(columns) + 1, 0))
        for column in sorted(getattr(sheet, "hidden_columns", ())):
            body += _record(0x007D, struct.pack("<HHHHHH", column, column, 0, 15, 0x0001, 0))
        for (row, column), value in sorted(sheet.cells.items()):
            if isinstance(value, str):
                data = _biff5_text(value, encoding)
                body += _record(0x0204, struct.pack("<HHHH", row, column, 15, len(data)) + data)
            else:
                body += _record(0x0203, struct.pack("<HHHd", row, column, 15, float(value)))
        body += _record(0x000A, b"")
        sheet_streams.append(body)
    bound_sheets = []
    for sheet in sheets:
        name = _biff5_text(sheet.name, encoding)
        bound_sheets.append((name, len(_record(0x0085, struct.pack("<IBB", 0, 0, 0) + bytes([len(name)]) + name))))
    offset = len(globals_head) + sum(size for _, size in bound_sheets) + 4   # the globals' EOF
    stream = globals_head
    for (name, _), body in zip(bound_sheets, sheet_streams):
        stream += _record(0x0085, struct.pack("<IBB", offset, 0, 0) + bytes([len(name)]) + name)
        offset += len(body)
    stream += _record(0x000A, b"")
    for body in sheet_streams:
        stream += body
    xlwt.CompoundDoc.XlsDoc().save(path, stream)
    # The compound file's stream of a BIFF5 workbook is named Book, not Workbook.
    with open(path, "r+b") as document:
        data = bytearray(document.read())
        old = "Workbook\0".encode("utf-16-le")
        at = data.index(old)
        data[at:at + 64] = "Book\0".encode("utf-16-le").ljust(64, b"\0")
        data[at + 64:at + 66] = struct.pack("<H", len("Book\0".encode("utf-16-le")))
        document.seek(0)
        document.write(data)


def write_html_table(path, sheets, encoding="utf-8"):
    out = ['<html xmlns:x="urn:schemas-microsoft-com:office:excel"><head>'
           '<meta http-equiv="Content-Type" content="text/html; charset=%s"></head><body>' % encoding]
    for sheet in sheets:
        merges = {(top, left): (bottom, right) for top, left, bottom, right in getattr(sheet, "merges", [])}
        covered = {(r, c) for top, left, bottom, right in getattr(sheet, "merges", [])
                   for r in range(top, bottom + 1) for c in range(left, right + 1)} - set(merges)
        last_row = max(row for row, _ in sheet.cells)
        last_column = max(column for _, column in sheet.cells)
        out.append('<table border="1">')
        for row in range(last_row + 1):
            out.append("<tr>")
            for column in range(last_column + 1):
                if (row, column) in covered:
                    continue
                value = sheet.cells.get((row, column))
                span = ""
                if (row, column) in merges:
                    bottom, right = merges[(row, column)]
                    span = ' colspan="%d" rowspan="%d"' % (right - column + 1, bottom - row + 1)
                if value is None:
                    out.append("<td%s></td>" % span)
                elif isinstance(value, str):
                    out.append('<td%s style="mso-number-format:\'\\@\'">%s</td>' % (span, html.escape(value)))
                else:
                    out.append('<td%s align="right">%s</td>' % (span, "{:,.2f}".format(value)))
            out.append("</tr>")
        out.append("</table>")
    out.append("</body></html>")
    with open(path, "w", encoding=encoding) as stream:
        stream.write("\n".join(out))


def write_xlwt(path, sheets, formulas=False):
    """An .xls by xlwt, as Python exporters write one: amounts under
    #,##0.00; with formulas, the cells of .formulas hold their formula
    only, without a saved result (xlwt saves none)."""
    import xlwt
    book = xlwt.Workbook(encoding="utf-8")
    money = xlwt.easyxf(num_format_str="#,##0.00")
    for sheet in sheets:
        ws = book.add_sheet(sheet.name)
        merged = {(top, left): (bottom, right) for top, left, bottom, right in getattr(sheet, "merges", [])}
        for (row, column), value in sorted(sheet.cells.items()):
            text, _ = _formula(sheet, (row, column)) if formulas else (None, None)
            if (row, column) in merged:
                bottom, right = merged[(row, column)]
                ws.write_merge(row, bottom, column, right, value)
            elif text is not None:
                ws.write(row, column, xlwt.Formula(text.lstrip("=")), money)
            elif isinstance(value, str):
                ws.write(row, column, value)
            else:
                ws.write(row, column, value, money)
        for column in getattr(sheet, "hidden_columns", ()):
            ws.col(column).hidden = True
        for row in getattr(sheet, "hidden_rows", ()):
            ws.row(row).hidden = True
    book.save(path)
