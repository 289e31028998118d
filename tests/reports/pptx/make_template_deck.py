#!/usr/bin/env python3
"""Writes a small presentation template for the template editor's tests.

make_template_deck.py OUT [VARIANT [ARG]]

The deck has five slides: a cover with the runs "{{company}}" and
"{{period}}", a table slide (header row, template row and two more rows), a
picture slide, a conclusion slide and a last slide. The variants break it in
one way each, or pad it to a given size or entry count.
"""
import os
import struct
import sys
import zipfile
import zlib

A = "http://schemas.openxmlformats.org/drawingml/2006/main"
P = "http://schemas.openxmlformats.org/presentationml/2006/main"
R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PR = "http://schemas.openxmlformats.org/package/2006/relationships"
CT = "http://schemas.openxmlformats.org/package/2006/content-types"
DECL = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
NS = f'xmlns:a="{A}" xmlns:r="{R}" xmlns:p="{P}"'


def png(width=4, height=4, rgb=(200, 30, 30)):
    raw = b"".join(b"\x00" + bytes(rgb) * width for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def rels(entries):
    body = "".join(f'<Relationship Id="{i}" Type="{R}/{t}" Target="{target}"{extra}/>'
                   for i, t, target, extra in entries)
    return DECL + f'<Relationships xmlns="{PR}">{body}</Relationships>'


def text_shape(shape_id, name, text, y, extra=""):
    return (f'<p:sp><p:nvSpPr><p:cNvPr id="{shape_id}" name="{name}"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr>'
            f'<p:spPr><a:xfrm><a:off x="457200" y="{y}"/><a:ext cx="8229600" cy="914400"/></a:xfrm>'
            f'<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr>'
            f'<p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="zh-CN" sz="2400"/><a:t>{text}</a:t></a:r>'
            f'</a:p></p:txBody>{extra}</p:sp>')


def cell(text):
    return (f'<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="zh-CN" sz="1400"/>'
            f'<a:t>{text}</a:t></a:r></a:p></a:txBody><a:tcPr/></a:tc>')


def table_frame(shape_id, rows):
    grid = '<a:gridCol w="2743200"/>' * 3
    body = "".join('<a:tr h="370840">' + "".join(cell(t) for t in row) + "</a:tr>" for row in rows)
    return (f'<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="{shape_id}" name="Table {shape_id}"/>'
            f'<p:cNvGraphicFramePr><a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr><p:nvPr/>'
            f'</p:nvGraphicFramePr><p:xfrm><a:off x="457200" y="1371600"/>'
            f'<a:ext cx="8229600" cy="{370840 * len(rows)}"/></p:xfrm>'
            f'<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table">'
            f'<a:tbl><a:tblPr firstRow="1" bandRow="1"/><a:tblGrid>{grid}</a:tblGrid>{body}</a:tbl>'
            f'</a:graphicData></a:graphic></p:graphicFrame>')


def picture(shape_id, rid):
    return (f'<p:pic><p:nvPicPr><p:cNvPr id="{shape_id}" name="Logo"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr>'
            f'<p:blipFill><a:blip r:embed="{rid}"/><a:stretch><a:fillRect/></a:stretch></p:blipFill>'
            f'<p:spPr><a:xfrm><a:off x="7315200" y="4572000"/><a:ext cx="914400" cy="914400"/></a:xfrm>'
            f'<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr></p:pic>')


def slide(shapes):
    return (DECL + f'<p:sld {NS}><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/>'
            f'</p:nvGrpSpPr><p:grpSpPr/>{shapes}</p:spTree></p:cSld>'
            f'<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>')


THEME = (DECL + f'<a:theme xmlns:a="{A}" name="Test"><a:themeElements><a:clrScheme name="Test">'
         '<a:dk1><a:srgbClr val="000000"/></a:dk1><a:lt1><a:srgbClr val="FFFFFF"/></a:lt1>'
         '<a:dk2><a:srgbClr val="1F497D"/></a:dk2><a:lt2><a:srgbClr val="EEECE1"/></a:lt2>'
         + "".join(f'<a:accent{i}><a:srgbClr val="4F81BD"/></a:accent{i}>' for i in range(1, 7))
         + '<a:hlink><a:srgbClr val="0000FF"/></a:hlink><a:folHlink><a:srgbClr val="800080"/></a:folHlink>'
         '</a:clrScheme><a:fontScheme name="Test"><a:majorFont><a:latin typeface="Noto Sans CJK SC"/>'
         '<a:ea typeface="Noto Sans CJK SC"/><a:cs typeface=""/></a:majorFont><a:minorFont>'
         '<a:latin typeface="Noto Sans CJK SC"/><a:ea typeface="Noto Sans CJK SC"/><a:cs typeface=""/>'
         '</a:minorFont></a:fontScheme><a:fmtScheme name="Test"><a:fillStyleLst>'
         + '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>' * 3
         + '</a:fillStyleLst><a:lnStyleLst>'
         + '<a:ln w="9525"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln>' * 3
         + '</a:lnStyleLst><a:effectStyleLst>' + '<a:effectStyle><a:effectLst/></a:effectStyle>' * 3
         + '</a:effectStyleLst><a:bgFillStyleLst>' + '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>' * 3
         + '</a:bgFillStyleLst></a:fmtScheme></a:themeElements></a:theme>')

EMPTY_TREE = ('<p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>'
              '<p:grpSpPr/></p:spTree></p:cSld>')


def deck(variant):
    parts = {}
    slides = [
        slide(text_shape(2, "Company", "{{company}}", 1371600) + text_shape(3, "Period", "  {{period}} ", 2743200)),
        slide(text_shape(2, "Title", "{{table_title}}", 228600)
              + table_frame(3, [["项目", "期初", "期末"], ["{{name}}", "{{opening}}", "{{closing}}"],
                                ["旧行一", "1", "2"], ["旧行二", "3", "4"]])),
        slide(text_shape(2, "Note", "{{note}}", 228600) + picture(4, "rId2")),
        slide(text_shape(2, "Conclusion", "{{conclusion}}", 228600)),
        slide(text_shape(2, "Last", "末页", 228600)),
    ]
    count = len(slides)
    overrides = [
        ("/ppt/presentation.xml", "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml"),
        ("/ppt/slideMasters/slideMaster1.xml", "application/vnd.openxmlformats-officedocument.presentationml.slideMaster+xml"),
        ("/ppt/slideLayouts/slideLayout1.xml", "application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml"),
        ("/ppt/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml"),
        ("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"),
        ("/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml"),
    ] + [(f"/ppt/slides/slide{i}.xml", "application/vnd.openxmlformats-officedocument.presentationml.slide+xml")
         for i in range(1, count + 1)]
    parts["[Content_Types].xml"] = (
        DECL + f'<Types xmlns="{CT}"><Default Extension="rels" '
        'ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        + ('<Default Extension="PNG" ContentType="image/jpeg"/>' if variant == "png-conflict"
           else '<Default Extension="png" ContentType="image/png"/>')
        + "".join(f'<Override PartName="{n}" ContentType="{t}"/>' for n, t in overrides) + "</Types>")
    parts["_rels/.rels"] = rels([
        ("rId1", "officeDocument", "ppt/presentation.xml", ""),
        ("rId2", "../package/2006/relationships/metadata/core-properties", "docProps/core.xml", ""),
        ("rId3", "extended-properties", "docProps/app.xml", ""),
    ]).replace(f"{R}/../package/2006/relationships/metadata/core-properties",
               "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties")
    parts["docProps/core.xml"] = (DECL + '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/'
                                  'metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/">'
                                  '<dc:title>模板</dc:title></cp:coreProperties>')
    parts["docProps/app.xml"] = (DECL + '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/'
                                 'extended-properties"><Slides>5</Slides></Properties>')
    slide_ids = "".join(f'<p:sldId id="{255 + i}" r:id="rId{i + 1}"/>' for i in range(1, count + 1))
    if variant == "max-slide-id":  # slide 4 holds the last id but one that a slide may have
        slide_ids = slide_ids.replace('id="259"', 'id="2147483646"')
    if variant == "duplicate-slide":
        slide_ids += f'<p:sldId id="{256 + count}" r:id="rId2"/>'
    parts["ppt/presentation.xml"] = (
        DECL + f'<p:presentation {NS}><p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/>'
        f'</p:sldMasterIdLst><p:sldIdLst>{slide_ids}</p:sldIdLst><p:sldSz cx="9144000" cy="6858000"/>'
        '<p:notesSz cx="6858000" cy="9144000"/></p:presentation>')
    parts["ppt/_rels/presentation.xml.rels"] = rels(
        [("rId1", "slideMaster", "slideMasters/slideMaster1.xml", "")]
        + [(f"rId{i + 1}", "slide", f"slides/slide{i}.xml", "") for i in range(1, count + 1)]
        + [(f"rId{count + 2}", "theme", "theme/theme1.xml", "")])
    parts["ppt/slideMasters/slideMaster1.xml"] = (
        DECL + f'<p:sldMaster {NS}>{EMPTY_TREE}<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" '
        'accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" '
        'folHlink="folHlink"/><p:sldLayoutIdLst><p:sldLayoutId id="2147483649" r:id="rId1"/></p:sldLayoutIdLst>'
        '</p:sldMaster>')
    parts["ppt/slideMasters/_rels/slideMaster1.xml.rels"] = rels(
        [("rId1", "slideLayout", "../slideLayouts/slideLayout1.xml", ""), ("rId2", "theme", "../theme/theme1.xml", "")])
    parts["ppt/slideLayouts/slideLayout1.xml"] = (
        DECL + f'<p:sldLayout {NS} preserve="1">{EMPTY_TREE}<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>'
        '</p:sldLayout>')
    parts["ppt/slideLayouts/_rels/slideLayout1.xml.rels"] = rels(
        [("rId1", "slideMaster", "../slideMasters/slideMaster1.xml", "")])
    parts["ppt/theme/theme1.xml"] = THEME
    for i, body in enumerate(slides, start=1):
        parts[f"ppt/slides/slide{i}.xml"] = body
        entries = [("rId1", "slideLayout", "../slideLayouts/slideLayout1.xml", "")]
        if i == 3:
            entries.append(("rId2", "image", "../media/image1.png", ""))
        if i == 1 and variant == "external-link":
            entries.append(("rId9", "hyperlink", "https://example.invalid/a b", ' TargetMode="External"'))
        if i == 4 and variant == "notes":
            entries.append(("rId2", "notesSlide", "../notesSlides/notesSlide1.xml", ""))
        parts[f"ppt/slides/_rels/slide{i}.xml.rels"] = rels(entries)
    if variant == "notes":
        parts["ppt/notesSlides/notesSlide1.xml"] = DECL + f'<p:notes {NS}>{EMPTY_TREE}</p:notes>'
    if variant != "missing-media":
        parts["ppt/media/image1.png"] = png()
    return parts


def write(path, parts, extra=()):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, data in parts.items():
            archive.writestr(name, data.encode("utf-8") if isinstance(data, str) else data)
        for info, data in extra:
            archive.writestr(info, data)


def main():
    path = sys.argv[1]
    variant = sys.argv[2] if len(sys.argv) > 2 else "good"
    arg = sys.argv[3] if len(sys.argv) > 3 else ""
    parts = deck(variant)
    if variant == "entries":  # exactly ARG entries in all
        count = int(arg)
        write(path, parts, [(zipfile.ZipInfo(f"pad/{i}.bin"), b"") for i in range(count - len(parts))])
    elif variant == "bytes":  # a file of exactly ARG bytes
        target = int(arg)
        first = (zipfile.ZipInfo("pad/fill1.bin"), os.urandom(32 * 1024 * 1024))
        info = zipfile.ZipInfo("pad/fill2.bin")
        write(path, parts, [first, (info, b"")])
        missing = target - os.path.getsize(path)
        write(path, parts, [first, (info, os.urandom(missing))])
        assert os.path.getsize(path) == target
    elif variant == "name":  # one more entry with the given name
        write(path, parts, [(zipfile.ZipInfo(arg), b"x")])
    elif variant == "duplicate-name":
        write(path, parts, [(zipfile.ZipInfo("ppt/theme/theme1.xml"), b"<x/>")])
    elif variant == "symlink":
        info = zipfile.ZipInfo("ppt/link.xml")
        info.external_attr = (0o120777 << 16)
        info.create_system = 3
        write(path, parts, [(info, b"../../etc/passwd")])
    elif variant == "crc":  # one stored entry whose data no longer matches its CRC-32
        marker = b"CRC-MARKER-0123456789"
        info = zipfile.ZipInfo("ppt/crc.bin")
        info.compress_type = zipfile.ZIP_STORED
        write(path, parts, [(info, marker)])
        data = open(path, "rb").read()
        at = data.index(marker)
        data = data[:at] + b"X" + data[at + 1:]
        open(path, "wb").write(data)
    elif variant == "empty-zip":
        zipfile.ZipFile(path, "w").close()
    else:
        write(path, parts)


if __name__ == "__main__":
    main()
