#!/usr/bin/env python3
"""Writes the presentation template decks an installation carries:
cw_<theme>.pptx (financial condition) and sw_<theme>.pptx (tax risk) for
the five colour themes, each a real deck with its theme's colour set on the
master, a title slide and a content slide.

  make_ppt_templates.py FOLDER

Only the standard library is used, so any Python can run it. The decks are
byte-for-byte the same on every run (fixed ZIP times).
"""

import os
import sys
import zipfile

# Colour sets (dk1, lt1, dk2, lt2, accent1..6, hlink, folHlink) and the
# background / title colours of each theme's slides.
THEMES = {
    "commercial": {
        "scheme": ["000000", "FFFFFF", "1F3864", "E7ECF5", "2F5597", "ED7D31", "A5A5A5", "FFC000", "5B9BD5",
                   "70AD47", "0563C1", "954F72"],
        "background": "FFFFFF", "title": "1F3864", "band": "2F5597",
    },
    "dark": {
        "scheme": ["000000", "FFFFFF", "0D1B2A", "D9E2EC", "4FC3F7", "FFB74D", "81C784", "E57373", "BA68C8",
                   "FFF176", "4FC3F7", "CE93D8"],
        "background": "1B263B", "title": "FFFFFF", "band": "4FC3F7",
    },
    "red": {
        "scheme": ["000000", "FFFFFF", "7B1113", "FBE9E7", "C0392B", "E67E22", "7F8C8D", "F1C40F", "8E44AD",
                   "16A085", "C0392B", "7B1113"],
        "background": "FFFFFF", "title": "7B1113", "band": "C0392B",
    },
    "green": {
        "scheme": ["000000", "FFFFFF", "1B5E20", "E8F5E9", "2E7D32", "F9A825", "6D4C41", "00838F", "8BC34A",
                   "546E7A", "2E7D32", "1B5E20"],
        "background": "FFFFFF", "title": "1B5E20", "band": "2E7D32",
    },
    "white": {
        "scheme": ["000000", "FFFFFF", "404040", "F2F2F2", "595959", "A6A6A6", "7F7F7F", "BFBFBF", "262626",
                   "D9D9D9", "404040", "7F7F7F"],
        "background": "FFFFFF", "title": "262626", "band": "BFBFBF",
    },
}

KINDS = {
    "cw": ("财务状况分析报告", "资产、负债、权益与经营成果分析"),
    "sw": ("税务风险分析报告", "税负、利润与往来款项风险提示"),
}

SLIDE_WIDTH = 12192000   # 13.333 in, 16:9
SLIDE_HEIGHT = 6858000

NS = ('xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
      'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"')
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def relationships(entries):
    body = "".join('<Relationship Id="%s" Type="%s/%s" Target="%s"/>' % entry for entry in entries)
    return HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' \
        + body + "</Relationships>"


def content_types(slide_count):
    overrides = [
        ("/ppt/presentation.xml", "presentationml.presentation.main+xml"),
        ("/ppt/slideMasters/slideMaster1.xml", "presentationml.slideMaster+xml"),
        ("/ppt/slideLayouts/slideLayout1.xml", "presentationml.slideLayout+xml"),
        ("/ppt/theme/theme1.xml", "theme+xml"),
        ("/ppt/presProps.xml", "presentationml.presProps+xml"),
        ("/ppt/viewProps.xml", "presentationml.viewProps+xml"),
        ("/ppt/tableStyles.xml", "presentationml.tableStyles+xml"),
    ] + [("/ppt/slides/slide%d.xml" % n, "presentationml.slide+xml") for n in range(1, slide_count + 1)]
    body = "".join('<Override PartName="%s" ContentType="application/vnd.openxmlformats-officedocument.%s"/>'
                   % item for item in overrides)
    body += ('<Override PartName="/docProps/core.xml" '
             'ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>'
             '<Override PartName="/docProps/app.xml" '
             'ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>')
    return HEAD + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">' \
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>' \
        '<Default Extension="xml" ContentType="application/xml"/>' + body + "</Types>"


def theme(name, colours):
    slots = ["dk1", "lt1", "dk2", "lt2", "accent1", "accent2", "accent3", "accent4", "accent5", "accent6",
             "hlink", "folHlink"]
    scheme = "".join('<a:%s><a:srgbClr val="%s"/></a:%s>' % (slot, colour, slot)
                     for slot, colour in zip(slots, colours))
    solid = '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>'
    line = '<a:ln w="%d"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln>'
    return (HEAD + '<a:theme %s name="%s">' % (NS, name) + '<a:themeElements>'
            + '<a:clrScheme name="%s">%s</a:clrScheme>' % (name, scheme)
            + '<a:fontScheme name="%s"><a:majorFont><a:latin typeface="Arial"/><a:ea typeface="Microsoft YaHei"/>'
              '<a:cs typeface=""/></a:majorFont><a:minorFont><a:latin typeface="Arial"/>'
              '<a:ea typeface="Microsoft YaHei"/><a:cs typeface=""/></a:minorFont></a:fontScheme>' % name
            + '<a:fmtScheme name="%s"><a:fillStyleLst>%s%s%s</a:fillStyleLst>' % (name, solid, solid, solid)
            + '<a:lnStyleLst>%s%s%s</a:lnStyleLst>' % (line % 6350, line % 12700, line % 19050)
            + '<a:effectStyleLst>' + '<a:effectStyle><a:effectLst/></a:effectStyle>' * 3 + '</a:effectStyleLst>'
            + '<a:bgFillStyleLst>%s%s%s</a:bgFillStyleLst></a:fmtScheme>' % (solid, solid, solid)
            + '</a:themeElements><a:objectDefaults/><a:extraClrSchemeLst/></a:theme>')


def shape_tree(shapes, background=""):
    return ('<p:cSld>%s<p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>'
            '<p:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/><a:chOff x="0" y="0"/>'
            '<a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr>%s</p:spTree></p:cSld>') % (background, shapes)


def text_box(shape_id, name, box, text, size, colour, bold=False):
    x, y, cx, cy = box
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="%s"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
            '<p:spPr><a:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:noFill/></p:spPr>'
            '<p:txBody><a:bodyPr wrap="square"/><a:lstStyle/><a:p><a:r>'
            '<a:rPr lang="zh-CN" sz="%d" b="%d"><a:solidFill><a:srgbClr val="%s"/></a:solidFill>'
            '<a:latin typeface="Microsoft YaHei"/><a:ea typeface="Microsoft YaHei"/></a:rPr>'
            '<a:t>%s</a:t></a:r></a:p></p:txBody></p:sp>') % (
                shape_id, name, x, y, cx, cy, size, 1 if bold else 0, colour, escape(text))


def band(shape_id, y, cy):
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="色带"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr>'
            '<p:spPr><a:xfrm><a:off x="0" y="%d"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:solidFill><a:schemeClr val="accent1"/></a:solidFill>'
            '<a:ln><a:noFill/></a:ln></p:spPr></p:sp>') % (shape_id, y, SLIDE_WIDTH, cy)


def slide_master(settings):
    background = ('<p:bg><p:bgPr><a:solidFill><a:srgbClr val="%s"/></a:solidFill><a:effectLst/></p:bgPr></p:bg>'
                  % settings["background"])
    return (HEAD + '<p:sldMaster %s>' % NS + shape_tree("", background)
            + '<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" '
              'accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" '
              'folHlink="folHlink"/>'
            + '<p:sldLayoutIdLst><p:sldLayoutId id="2147483649" r:id="rId1"/></p:sldLayoutIdLst>'
            + '<p:txStyles><p:titleStyle/><p:bodyStyle/><p:otherStyle/></p:txStyles></p:sldMaster>')


def slide_layout():
    return (HEAD + '<p:sldLayout %s preserve="1">' % NS + shape_tree("").replace("<p:cSld>", '<p:cSld name="空白">')
            + '<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>')


def slide(shapes):
    return (HEAD + '<p:sld %s>' % NS + shape_tree(shapes)
            + '<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>')


def slides(kind, settings):
    title, subtitle = KINDS[kind]
    cover = (band(2, 2286000, 91440)
             + text_box(3, "标题", (914400, 1143000, 10363200, 1066800), title, 4400, settings["title"], True)
             + text_box(4, "副标题", (914400, 2590800, 10363200, 609600), subtitle, 2000, settings["title"])
             + text_box(5, "公司名称", (914400, 4572000, 10363200, 533400), "{公司名称}", 1800, settings["title"]))
    content = (band(2, 0, 685800)
               + text_box(3, "页标题", (457200, 838200, 11277600, 685800), "目录", 3200, settings["title"], True)
               + text_box(4, "正文", (457200, 1752600, 11277600, 3962400), "{正文}", 1800, settings["title"]))
    return [slide(cover), slide(content)]


def presentation(slide_count):
    ids = "".join('<p:sldId id="%d" r:id="rId%d"/>' % (256 + n, 2 + n) for n in range(slide_count))
    return (HEAD + '<p:presentation %s saveSubsetFonts="1">' % NS
            + '<p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/></p:sldMasterIdLst>'
            + '<p:sldIdLst>%s</p:sldIdLst>' % ids
            + '<p:sldSz cx="%d" cy="%d"/><p:notesSz cx="6858000" cy="9144000"/>' % (SLIDE_WIDTH, SLIDE_HEIGHT)
            + '<p:defaultTextStyle/></p:presentation>')


def deck(kind, name):
    settings = THEMES[name]
    deck_slides = slides(kind, settings)
    count = len(deck_slides)
    presentation_rels = [("rId1", REL, "slideMaster", "slideMasters/slideMaster1.xml")]
    presentation_rels += [("rId%d" % (2 + n), REL, "slide", "slides/slide%d.xml" % (n + 1)) for n in range(count)]
    presentation_rels += [("rId%d" % (2 + count), REL, "theme", "theme/theme1.xml"),
                          ("rId%d" % (3 + count), REL, "presProps", "presProps.xml"),
                          ("rId%d" % (4 + count), REL, "viewProps", "viewProps.xml"),
                          ("rId%d" % (5 + count), REL, "tableStyles", "tableStyles.xml")]
    parts = [
        ("[Content_Types].xml", content_types(count)),
        ("_rels/.rels", relationships([
            ("rId1", REL, "officeDocument", "ppt/presentation.xml"),
            ("rId2", "http://schemas.openxmlformats.org/package/2006/relationships/metadata", "core-properties",
             "docProps/core.xml"),
            ("rId3", REL, "extended-properties", "docProps/app.xml")])),
        ("docProps/core.xml", HEAD + '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/'
         'metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>%s</dc:title>'
         '</cp:coreProperties>' % escape(KINDS[kind][0])),
        ("docProps/app.xml", HEAD + '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/'
         'extended-properties"><Slides>%d</Slides></Properties>' % count),
        ("ppt/presentation.xml", presentation(count)),
        ("ppt/_rels/presentation.xml.rels", relationships(presentation_rels)),
        ("ppt/slideMasters/slideMaster1.xml", slide_master(settings)),
        ("ppt/slideMasters/_rels/slideMaster1.xml.rels", relationships([
            ("rId1", REL, "slideLayout", "../slideLayouts/slideLayout1.xml"),
            ("rId2", REL, "theme", "../theme/theme1.xml")])),
        ("ppt/slideLayouts/slideLayout1.xml", slide_layout()),
        ("ppt/slideLayouts/_rels/slideLayout1.xml.rels", relationships([
            ("rId1", REL, "slideMaster", "../slideMasters/slideMaster1.xml")])),
        ("ppt/theme/theme1.xml", theme(name, settings["scheme"])),
        ("ppt/presProps.xml", HEAD + '<p:presentationPr %s/>' % NS),
        ("ppt/viewProps.xml", HEAD + '<p:viewPr %s/>' % NS),
        ("ppt/tableStyles.xml", HEAD + '<a:tblStyleLst xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/'
         'main" def="{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"/>'),
    ]
    for n, body in enumerate(deck_slides, start=1):
        parts.append(("ppt/slides/slide%d.xml" % n, body))
        parts.append(("ppt/slides/_rels/slide%d.xml.rels" % n, relationships([
            ("rId1", REL, "slideLayout", "../slideLayouts/slideLayout1.xml")])))
    return parts


def write_deck(path, parts):
    temporary = path + ".tmp"
    with zipfile.ZipFile(temporary, "w", zipfile.ZIP_DEFLATED) as package:
        for name, text in parts:
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            package.writestr(info, text.encode("utf-8"))
    os.replace(temporary, path)


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: make_ppt_templates.py FOLDER\n")
        return 2
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for kind in KINDS:
        for name in THEMES:
            write_deck(os.path.join(folder, "%s_%s.pptx" % (kind, name)), deck(kind, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
