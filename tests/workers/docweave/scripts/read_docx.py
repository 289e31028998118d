#!/usr/bin/env python3
"""Reads a DOCX back for the Word export tests and prints what it holds as JSON.

read_docx.py FILE.docx [PICTURE_DIR]

Paragraphs and tables in body order (python-docx), the pictures with their
extents, the pixel size and SHA-256 of their PNGs, and the ZIP entries with
their compression, date and flags as the archive records them. With
PICTURE_DIR the pictures are also written there as 1.png, 2.png, ... in body
order.
"""
import hashlib
import json
import os
import struct
import sys
import zipfile

import docx
from docx.table import Table
from docx.text.paragraph import Paragraph
from docx.oxml.ns import qn


def png_size(data):
    if data[:8] != b'\x89PNG\r\n\x1a\n' or data[12:16] != b'IHDR':
        return None
    return list(struct.unpack('>II', data[16:24]))


def main():
    path = sys.argv[1]
    picture_dir = sys.argv[2] if len(sys.argv) > 2 else None
    written = 0
    document = docx.Document(path)
    body = []
    for child in document.element.body.iterchildren():
        if child.tag == qn('w:p'):
            paragraph = Paragraph(child, document)
            entry = {'kind': 'paragraph', 'style': paragraph.style.name, 'text': paragraph.text}
            pictures = []
            for inline in child.iter(qn('wp:inline')):
                extent = inline.find(qn('wp:extent'))
                blip = next(inline.iter(qn('a:blip')))
                part = document.part.related_parts[blip.get(qn('r:embed'))]
                pictures.append({'cx': int(extent.get('cx')), 'cy': int(extent.get('cy')),
                                 'pixels': png_size(part.blob), 'name': part.partname,
                                 'sha256': hashlib.sha256(part.blob).hexdigest()})
                if picture_dir:
                    written += 1
                    with open(os.path.join(picture_dir, '%d.png' % written), 'wb') as f:
                        f.write(part.blob)
            if pictures:
                entry['pictures'] = pictures
            body.append(entry)
        elif child.tag == qn('w:tbl'):
            table = Table(child, document)
            rows = [[cell.text for cell in row.cells] for row in table.rows]
            body.append({'kind': 'table', 'rows': rows})
    entries = []
    with zipfile.ZipFile(path) as archive:
        for info in archive.infolist():
            entries.append({'name': info.filename, 'method': info.compress_type,
                            'date': list(info.date_time), 'flags': info.flag_bits})
        bad = archive.testzip()
    print(json.dumps({'body': body, 'entries': entries, 'crcOk': bad is None}, ensure_ascii=False))


if __name__ == '__main__':
    main()
