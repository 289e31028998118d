#!/usr/bin/env python3
"""Writes the presentation template decks an installation carries, for the
five colour themes (commercial, dark, red, green, white):

  templates/ppt/cw_<theme>.pptx   financial condition, scripted route (39 slides)
  templates/ppt/sw_<theme>.pptx   tax risk, scripted route (106 slides)
  resources/ppt/sw_<theme>.pptx   tax risk, native route (106 slides)

  make_ppt_templates.py TEMPLATE_FOLDER [NATIVE_FOLDER]

The decks are generated, never edited in an office program: every
placeholder the deck scripts and the native builders look for is the whole
text of one run, shape ids are fixed, tables carry a header row and a
template row. Only the standard library is used, so any Python runs it; the
decks are byte-for-byte the same on every run (fixed ZIP times).
"""

import os
import sys
import zipfile

# Colour sets (dk1, lt1, dk2, lt2, accent1..6, hlink, folHlink) and the
# colours of each theme's slides: background, title, body text, accent band,
# the light fill of boxes and the header fill of tables.
THEMES = {
    "commercial": {
        "scheme": ["000000", "FFFFFF", "1F3864", "E7ECF5", "2F5597", "ED7D31", "A5A5A5", "FFC000", "5B9BD5",
                   "70AD47", "0563C1", "954F72"],
        "background": "FFFFFF", "title": "1F3864", "text": "333333", "band": "2F5597", "box": "EEF2F8",
        "header": "2F5597",
    },
    "dark": {
        "scheme": ["000000", "FFFFFF", "0D1B2A", "D9E2EC", "4FC3F7", "FFB74D", "81C784", "E57373", "BA68C8",
                   "FFF176", "4FC3F7", "CE93D8"],
        "background": "1B263B", "title": "FFFFFF", "text": "E0E6ED", "band": "4FC3F7", "box": "24344D",
        "header": "0D1B2A",
    },
    "red": {
        "scheme": ["000000", "FFFFFF", "7B1113", "FBE9E7", "C0392B", "E67E22", "7F8C8D", "F1C40F", "8E44AD",
                   "16A085", "C0392B", "7B1113"],
        "background": "FFFFFF", "title": "7B1113", "text": "333333", "band": "C0392B", "box": "FBEDEB",
        "header": "C0392B",
    },
    "green": {
        "scheme": ["000000", "FFFFFF", "1B5E20", "E8F5E9", "2E7D32", "F9A825", "6D4C41", "00838F", "8BC34A",
                   "546E7A", "2E7D32", "1B5E20"],
        "background": "FFFFFF", "title": "1B5E20", "text": "333333", "band": "2E7D32", "box": "EDF6EE",
        "header": "2E7D32",
    },
    "white": {
        "scheme": ["000000", "FFFFFF", "404040", "F2F2F2", "595959", "A6A6A6", "7F7F7F", "BFBFBF", "262626",
                   "D9D9D9", "404040", "7F7F7F"],
        "background": "FFFFFF", "title": "262626", "text": "333333", "band": "7F7F7F", "box": "F2F2F2",
        "header": "595959",
    },
}

SLIDE_WIDTH = 12192000   # 13.333 in, 16:9
SLIDE_HEIGHT = 6858000
CM = 360000

NS = ('xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
      'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"')
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
# Master and layout ids far apart, so that masters added by the colour
# mixing (largest master id + 1, + 2, ...) never take a layout's id.
MASTER_ID = 2147483648
LAYOUT_ID = 2147483700


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def cm(value):
    return int(round(value * CM))


class Slide:
    """The shapes of one slide; ids are given or taken in order from 2,
    skipping the ones given explicitly anywhere on the slide."""

    def __init__(self, theme, reserved=()):
        self.theme = theme
        self.shapes = []
        self.reserved = set(reserved)
        self.next_id = 2

    def take_id(self, wanted=None):
        if wanted is not None:
            return wanted
        while self.next_id in self.reserved:
            self.next_id += 1
        taken = self.next_id
        self.reserved.add(taken)
        self.next_id += 1
        return taken

    def xml(self):
        return "".join(self.shapes)

    # One run per paragraph; runs is a list of (text, size, colour, bold).
    def text(self, box, paragraphs, name="文本", shape_id=None, fill=None, anchor="t", align="l",
             geometry="rect", text_box=True):
        x, y, w, h = box
        sid = self.take_id(shape_id)
        body = ""
        for runs in paragraphs:
            body += '<a:p><a:pPr algn="%s"/>' % align
            for text, size, colour, bold in runs:
                body += ('<a:r><a:rPr lang="zh-CN" sz="%d" b="%d" dirty="0"><a:solidFill><a:srgbClr val="%s"/>'
                         '</a:solidFill><a:latin typeface="Microsoft YaHei"/><a:ea typeface="Microsoft YaHei"/>'
                         '</a:rPr><a:t>%s</a:t></a:r>' % (size, 1 if bold else 0, colour, escape(text)))
            body += '</a:p>'
        fill_xml = '<a:noFill/>' if fill is None else '<a:solidFill><a:srgbClr val="%s"/></a:solidFill>' % fill
        self.shapes.append(
            '<p:sp><p:nvSpPr><p:cNvPr id="%d" name="%s %d"/><p:cNvSpPr%s/><p:nvPr/></p:nvSpPr>'
            '<p:spPr><a:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            '<a:prstGeom prst="%s"><a:avLst/></a:prstGeom>%s<a:ln><a:noFill/></a:ln></p:spPr>'
            '<p:txBody><a:bodyPr wrap="square" lIns="91440" tIns="45720" rIns="91440" bIns="45720" anchor="%s">'
            '<a:normAutofit/></a:bodyPr><a:lstStyle/>%s</p:txBody></p:sp>'
            % (sid, name, sid, ' txBox="1"' if text_box else "", x, y, w, h, geometry, fill_xml, anchor, body))
        return sid

    def key(self, box, key, size=1400, colour=None, bold=False, **options):
        """A box whose one run is the placeholder key."""
        return self.text(box, [[(key, size, colour or self.theme["text"], bold)]], name="占位", **options)

    def shape(self, box, geometry, fill, shape_id=None, name="形状"):
        x, y, w, h = box
        sid = self.take_id(shape_id)
        self.shapes.append(
            '<p:sp><p:nvSpPr><p:cNvPr id="%d" name="%s %d"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr>'
            '<p:spPr><a:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            '<a:prstGeom prst="%s"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val="%s"/></a:solidFill>'
            '<a:ln><a:noFill/></a:ln></p:spPr></p:sp>' % (sid, name, sid, x, y, w, h, geometry, fill))
        return sid

    def table(self, box, widths, header, rows, shape_id=None, row_height=None, size=1100):
        """A table of len(widths) columns: row 0 the header, then the given
        rows (the first of them is the template row the scripts copy)."""
        x, y, w, h = box
        sid = self.take_id(shape_id)
        scale = w / float(sum(widths))
        grid = [int(width * scale) for width in widths]
        grid[-1] = w - sum(grid[:-1])
        count = 1 + len(rows)
        height = row_height or min(h // count, cm(1.2))
        theme = self.theme

        def cell(text, colour, fill, bold):
            return ('<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:pPr algn="ctr"/><a:r>'
                    '<a:rPr lang="zh-CN" sz="%d" b="%d" dirty="0"><a:solidFill><a:srgbClr val="%s"/></a:solidFill>'
                    '<a:latin typeface="Microsoft YaHei"/><a:ea typeface="Microsoft YaHei"/></a:rPr>'
                    '<a:t>%s</a:t></a:r></a:p></a:txBody><a:tcPr anchor="ctr">'
                    '<a:lnL w="6350"><a:solidFill><a:srgbClr val="BFBFBF"/></a:solidFill></a:lnL>'
                    '<a:lnR w="6350"><a:solidFill><a:srgbClr val="BFBFBF"/></a:solidFill></a:lnR>'
                    '<a:lnT w="6350"><a:solidFill><a:srgbClr val="BFBFBF"/></a:solidFill></a:lnT>'
                    '<a:lnB w="6350"><a:solidFill><a:srgbClr val="BFBFBF"/></a:solidFill></a:lnB>'
                    '<a:solidFill><a:srgbClr val="%s"/></a:solidFill></a:tcPr></a:tc>'
                    % (size, 1 if bold else 0, colour, escape(text), fill))

        xml_rows = '<a:tr h="%d">%s</a:tr>' % (height, "".join(cell(t, "FFFFFF", theme["header"], True)
                                                                 for t in header))
        for index, row in enumerate(rows):
            fill = theme["background"] if index % 2 == 0 else theme["box"]
            xml_rows += '<a:tr h="%d">%s</a:tr>' % (height, "".join(cell(t, theme["text"], fill, False)
                                                                      for t in row))
        self.shapes.append(
            '<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="%d" name="表格 %d"/><p:cNvGraphicFramePr>'
            '<a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr>'
            '<p:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></p:xfrm><a:graphic>'
            '<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl>'
            '<a:tblPr firstRow="1" bandRow="1"/><a:tblGrid>%s</a:tblGrid>%s</a:tbl></a:graphicData></a:graphic>'
            '</p:graphicFrame>'
            % (sid, sid, x, y, w, height * count, "".join('<a:gridCol w="%d"/>' % g for g in grid), xml_rows))
        return sid

    def heading(self, title, subtitle=None):
        """The band and title every content slide opens with (above 0.9 in)."""
        theme = self.theme
        self.shape((0, 0, SLIDE_WIDTH, cm(0.35)), "rect", theme["band"], name="色带")
        self.text((cm(1.0), cm(0.55), cm(22), cm(1.4)), [[(title, 2400, theme["title"], True)]], name="标题",
                  anchor="ctr")
        if subtitle:
            self.text((cm(23.5), cm(0.75), cm(9.5), cm(1.0)), [[(subtitle, 1200, theme["text"], False)]],
                      name="副标题", anchor="ctr", align="r")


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


def slide_master(settings):
    background = ('<p:bg><p:bgPr><a:solidFill><a:srgbClr val="%s"/></a:solidFill><a:effectLst/></p:bgPr></p:bg>'
                  % settings["background"])
    return (HEAD + '<p:sldMaster %s>' % NS + shape_tree("", background)
            + '<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" '
              'accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" '
              'folHlink="folHlink"/>'
            + '<p:sldLayoutIdLst><p:sldLayoutId id="%d" r:id="rId1"/></p:sldLayoutIdLst>' % LAYOUT_ID
            + '<p:txStyles><p:titleStyle/><p:bodyStyle/><p:otherStyle/></p:txStyles></p:sldMaster>')


def slide_layout():
    return (HEAD + '<p:sldLayout %s preserve="1">' % NS + shape_tree("").replace("<p:cSld>", '<p:cSld name="空白">')
            + '<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>')




# ---- the financial-condition deck (cw_*), template slides 0 to 38 ----

def cover(theme, title, presenter, extra_presenter_run):
    s = Slide(theme)
    s.shape((0, cm(7.2), SLIDE_WIDTH, cm(0.25)), "rect", theme["band"], name="色带")
    s.key((cm(2.5), cm(3.2), cm(29), cm(2.6)), "1", 4400, theme["title"], True, anchor="ctr")
    s.key((cm(2.5), cm(8.2), cm(29), cm(1.6)), "2", 2800, theme["title"], anchor="ctr")
    s.text((cm(2.5), cm(10.2), cm(29), cm(1.2)), [[(title, 1600, theme["text"], False)]], name="说明")
    s.key((cm(2.5), cm(14.5), cm(12), cm(1.2)), "汇报人：" + presenter, 1600)
    if extra_presenter_run:
        s.key((cm(2.5), cm(16.0), cm(12), cm(1.0)), presenter, 1200)
    return s


def text_slide(theme, title, keys, box=(cm(21.0), cm(2.8), cm(12.0), cm(15.5))):
    """The keyed paragraphs in the box, one below the other, beside or below
    the picture the deck script places."""
    s = Slide(theme)
    s.heading(title)
    x, y, w, h = box
    count = len(keys)
    height = h / count
    for index, key in enumerate(keys):
        s.key((x, y + int(index * height), w, int(height) - cm(0.2)), key, 1400 if count == 1 else 1100,
              fill=theme["box"])
    return s


def item_blocks(theme, title, count, keys_per_item, labels=None, top=cm(2.7), left=cm(17.4), width=cm(15.6)):
    """Blocks of per-item keys k-1 … k-n beside a picture on the left."""
    s = Slide(theme)
    s.heading(title)
    height = cm(15.8) // count
    for k in range(1, count + 1):
        y = top + (k - 1) * height
        s.shape((left, y, width, height - cm(0.25)), "rect", theme["box"], name="底框")
        per_line = 4 if keys_per_item > 6 else 3
        numbers_above = list(range(1, keys_per_item))   # the last key gets the wide box below
        lines = [numbers_above[i:i + per_line] for i in range(0, len(numbers_above), per_line)]
        line_height = (height - cm(0.3)) // (len(lines) + 1 + (1 if count < 3 else 0))
        for row, numbers in enumerate(lines):
            cell = width // len(numbers)
            for column, n in enumerate(numbers):
                s.key((left + column * cell, y + row * line_height, cell, line_height), "%d-%d" % (k, n),
                      1200 if row == 0 and column == 0 else 1000, bold=(row == 0 and column == 0))
        s.key((left, y + len(lines) * line_height, width, height - cm(0.3) - len(lines) * line_height),
              "%d-%d" % (k, keys_per_item), 1000)
    return s


def table_slide(theme, title, header, template_row, box=None, extra_rows=0, keys=()):
    s = Slide(theme)
    s.heading(title)
    rows = [template_row] + [[""] * len(header) for _ in range(extra_rows)]
    s.table(box or (cm(1.2), cm(2.8), cm(31.4), cm(15.5)), [1] * len(header), header, rows)
    for box_, key in keys:
        s.key(box_, key, 1200)
    return s


def financial_slides(theme):
    slides = [cover(theme, "财务状况分析报告", "Lunvaro", True)]
    below_chart = (cm(1.2), cm(13.5), cm(31.4), cm(5.0))
    slides.append(text_slide(theme, "资产总额变动分析", ["1"], below_chart))             # 1
    for n in range(1, 5):                                                                  # 2 to 5
        slides.append(item_blocks(theme, "重点资产项目分析", n, 8))
    slides.append(table_slide(theme, "重点资产项目分析", ["资产项目", "变动分析"], ["", ""],  # 6
                              box=(cm(16.8), cm(2.8), cm(16.4), cm(15.5))))
    slides.append(text_slide(theme, "负债总额变动分析", ["1"], below_chart))             # 7
    s = Slide(theme)                                                                       # 8
    s.heading("偿债能力指标分析")
    for block, name in enumerate(["速动比率", "流动比率", "资产负债率"], start=1):
        y = cm(2.7) + (block - 1) * cm(5.4)
        s.shape((cm(1.2), y, cm(11.0), cm(5.1)), "rect", theme["box"], name="底框")
        s.text((cm(1.4), y + cm(0.1), cm(3.4), cm(1.0)), [[(name, 1300, theme["title"], True)]], name="指标")
        s.key((cm(4.8), y + cm(0.1), cm(2.6), cm(1.0)), "%d-1" % block, 1500, theme["title"], True)
        s.key((cm(7.4), y + cm(0.1), cm(4.7), cm(1.0)), "%d-2" % block, 900)
        s.key((cm(1.4), y + cm(1.2), cm(10.6), cm(1.9)), "%d-3" % block, 900)
        s.key((cm(1.4), y + cm(3.1), cm(10.6), cm(1.9)), "%d-4" % block, 800)
    slides.append(s)
    for n in range(1, 5):                                                                  # 9 to 12
        slides.append(liability_blocks(theme, n))
    slides.append(table_slide(theme, "重点负债项目分析", ["负债项目", "变动分析", "负债项目", "变动分析"],  # 13
                              ["", "", "", ""], box=(cm(1.2), cm(10.6), cm(31.4), cm(8.0))))
    for n in range(1, 5):                                                                  # 14 to 17
        slides.append(liability_blocks(theme, n, "所有者权益分析"))
    slides.append(text_slide(theme, "利润表总体分析", ["1", "2", "3", "4"]))              # 18
    for side, first in (("营业收入构成分析", 19), ("营业成本费用构成分析", 25)):
        for n in range(1, 5):                                                              # 19-22, 25-28
            slides.append(item_blocks(theme, side, n, 6))
        slides.append(table_slide(theme, side, ["项目", "本期金额", "占比", "分析"], ["", "", "", ""],
                                  box=(cm(15.6), cm(2.8), cm(17.6), cm(15.5))))           # 23, 29
        slides.append(table_slide(theme, side, ["项目", "上期金额", "本期金额", "占比", "分析"],
                                  ["", "", "", "", ""], box=(cm(15.6), cm(2.8), cm(17.6), cm(15.5))))  # 24, 30
    s = Slide(theme)                                                                       # 31
    s.heading("盈利能力分析")
    for box, name in enumerate(["净利润", "毛利率", "营业利润率", "净利率"], start=1):
        x = cm(1.2) + (box - 1) * cm(7.95)
        s.shape((x, cm(2.7), cm(7.6), cm(3.9)), "roundRect", theme["box"], name="指标框")
        s.text((x, cm(2.8), cm(7.6), cm(0.9)), [[(name, 1300, theme["title"], True)]], name="指标", align="ctr")
        s.key((x, cm(3.8), cm(7.6), cm(1.3)), "%d-1" % box, 2000, theme["title"], True, align="ctr")
        s.key((x, cm(5.2), cm(7.6), cm(1.2)), "%d-2" % box, 1000, align="ctr")
    for n in range(1, 5):
        s.key((cm(1.2), cm(7.0) + (n - 1) * cm(2.9), cm(31.4), cm(2.7)), str(n), 1100, fill=theme["box"])
    slides.append(s)
    # 32: the treemap picture fills the slide below the band and carries its
    # own title, so the slide has no title text for it to cover.
    s = Slide(theme)
    s.shape((0, 0, SLIDE_WIDTH, cm(0.35)), "rect", theme["band"], name="色带")
    slides.append(s)
    slides.append(table_slide(theme, "财务指标分析", ["指标", "本期", "参考值", "分析"] * 2, [""] * 8))   # 33
    slides.append(table_slide(theme, "财务指标分析", ["指标", "上期", "本期", "参考值", "分析"] * 2, [""] * 10))  # 34
    for with_strengths in (True, False):                                                   # 35, 36
        s = Slide(theme)
        s.heading("优势、劣势与改进建议")
        sections = (["1", "2", "3"] if with_strengths else ["2", "3"])
        names = {"1": "优势", "2": "劣势", "3": "改进建议"}
        width = cm(31.4) // len(sections)
        for column, prefix in enumerate(sections):
            x = cm(1.2) + column * width
            s.text((x, cm(2.6), width - cm(0.3), cm(0.9)), [[(names[prefix], 1400, theme["title"], True)]],
                   name="栏目")
            for item in range(3):
                y = cm(3.6) + item * cm(4.0)
                s.key((x, y, width - cm(0.3), cm(0.9)), "%s-%d" % (prefix, 2 * item + 1), 1100, bold=True,
                      fill=theme["box"])
                s.key((x, y + cm(0.9), width - cm(0.3), cm(2.9)), "%s-%d" % (prefix, 2 * item + 2), 900)
        s.key((cm(1.2), cm(15.9), cm(31.4), cm(2.6)), "end", 1100, fill=theme["box"])
        slides.append(s)
    slides.append(income_table_slide(theme))                                              # 37
    slides.append(balance_table_slide(theme))                                             # 38
    return slides


def liability_blocks(theme, count, title="重点负债项目分析"):
    """Per-item blocks below a wide picture in the upper half."""
    s = Slide(theme)
    s.heading(title)
    width = cm(31.4) // count
    for k in range(1, count + 1):
        x = cm(1.2) + (k - 1) * width
        y = cm(10.6)
        s.shape((x, y, width - cm(0.25), cm(8.0)), "rect", theme["box"], name="底框")
        s.key((x, y, width - cm(0.25), cm(0.9)), "%d-1" % k, 1200, bold=True)
        for n, (dx, dy) in zip(range(2, 8), [(0, 1), (1, 1), (0, 2), (1, 2), (0, 3), (1, 3)]):
            half = (width - cm(0.25)) // 2
            s.key((x + dx * half, y + dy * cm(0.85), half, cm(0.85)), "%d-%d" % (k, n), 900)
        s.key((x, y + cm(3.5), width - cm(0.25), cm(4.4)), "%d-8" % k, 900)
    return s


INCOME_ROWS = ["营业收入", "营业成本", "销售费用", "管理费用", "财务费用", "研发费用", "税金及附加", "营业利润",
               "营业外收入", "营业外支出", "利润总额", "所得税费用", "净利润"]
ASSET_ROWS = ["流动资产合计", "货币资金", "应收账款", "预付账款", "其他应收款", "存货", "其他流动资产",
              "非流动资产合计", "固定资产", "无形资产", "长期待摊费用", "其他非流动资产", "资产合计"]
LIABILITY_ROWS = ["流动负债合计", "短期借款", "应付账款", "应付职工薪酬", "应交税费", "其他应付款", "其他流动负债",
                  "非流动负债合计", "长期借款", "长期应付款", "其他非流动负债", "负债总计", "所有者权益(或股东权益)合计",
                  "实收资本(或股本)净额", "资本公积", "盈余公积", "未分配利润"]


def unit_line(s):
    s.text((cm(24.0), cm(2.0), cm(4.0), cm(0.7)), [[("单位：", 1000, s.theme["text"], False)]], name="单位",
           align="r")
    s.key((cm(28.0), cm(2.0), cm(4.6), cm(0.7)), "元", 1000)


def income_table_slide(theme):
    s = Slide(theme)
    s.heading("利润表")
    unit_line(s)
    s.table((cm(4.0), cm(2.8), cm(25.8), cm(15.6)), [2, 1, 1], ["项目", "上期", "本期"],
            [[name, "", ""] for name in INCOME_ROWS], size=1000)
    return s


def balance_table_slide(theme):
    s = Slide(theme)
    s.heading("资产负债表")
    unit_line(s)
    rows = []
    for index in range(17):
        asset = ASSET_ROWS[index] if index < len(ASSET_ROWS) else ""
        rows.append([asset, "", "", LIABILITY_ROWS[index], "", ""])
    s.table((cm(1.2), cm(2.8), cm(31.4), cm(15.8)), [2, 1, 1, 2.4, 1, 1], ["资产", "期初", "期末", "负债和所有者权益",
                                                                           "期初", "期末"], rows, size=800)
    return s


# ---- the tax-risk deck (sw_*), template slides 0 to 105; one design for the
# scripted and the native route, which differ only in the presenter name ----

def risk_heading(s, grade):
    """The grade heading: its runs read 税务风险等级：<grade> as a whole, the
    grade one run of its own."""
    theme = s.theme
    s.text((cm(22.0), cm(0.7), cm(11.0), cm(1.1)),
           [[("税务风险等级：", 1400, theme["text"], True), (grade, 1400, "C0392B" if grade == "高风险" else
                                                              ("E67E22" if grade == "中风险" else "2E7D32"), True)]],
           name="风险等级", anchor="ctr", align="r")


def risk_text_page(theme, title):
    s = Slide(theme)
    s.heading(title)
    risk_heading(s, "健康")
    s.key((cm(1.2), cm(2.8), cm(31.4), cm(15.6)), "suggest", 1400, fill=theme["box"])
    return s


def risk_layout_page(theme, title, blocks, grade):
    s = Slide(theme)
    s.heading(title)
    risk_heading(s, grade)
    height = cm(10.6) // blocks
    for n in range(1, blocks + 1):
        y = cm(2.7) + (n - 1) * height
        s.text((cm(1.2), y, cm(2.6), height - cm(0.2)), [[("风险%d" % n, 1200, "FFFFFF", True)]], name="编号",
               fill=theme["band"], anchor="ctr", align="ctr", text_box=False)
        s.key((cm(4.0), y, cm(28.6), height - cm(0.2)), str(n), 1200, fill=theme["box"])
    s.text((cm(1.2), cm(13.6), cm(2.6), cm(4.9)), [[("建议", 1200, "FFFFFF", True)]], name="建议", fill=theme["band"],
           anchor="ctr", align="ctr", text_box=False)
    s.key((cm(4.0), cm(13.6), cm(28.6), cm(4.9)), "suggest", 1200, fill=theme["box"])
    return s


def risk_section(theme, title, two):
    pages = [risk_text_page(theme, title)]
    if two:
        pages.append(risk_text_page(theme, title))
    for grade in ("中风险", "高风险"):
        for blocks in range(1, 5):
            pages.append(risk_layout_page(theme, title, blocks, grade))
    return pages


def keyed_rows(theme, title, count, keys, picture_left=True, full_width=False):
    """count boxes of the keys i-<key> beside a picture (or across the
    slide)."""
    s = Slide(theme)
    s.heading(title)
    columns = 2 if count > 5 else 1
    per_column = (count + columns - 1) // columns
    width = (cm(31.4) if full_width else cm(15.6)) // columns
    height = cm(15.8) // per_column
    for i in range(1, count + 1):
        column, row = divmod(i - 1, per_column)
        x = (cm(17.4) if picture_left and not full_width else cm(1.2)) + column * width
        y = cm(2.7) + row * height
        s.shape((x, y, width - cm(0.2), height - cm(0.2)), "rect", theme["box"], name="底框")
        first = keys[0]
        s.key((x, y, width - cm(0.2), min(cm(0.9), (height - cm(0.2)) // 2)), "%d-%s" % (i, first), 1100, bold=True)
        rest = keys[1:]
        top = min(cm(0.9), (height - cm(0.2)) // 2)
        room = height - cm(0.2) - top
        line = room // max(1, len(rest))
        heights = [line] * len(rest)
        if full_width and len(rest) > 1:
            # One line for each lead-in, the rest for the last key's points.
            lead = min(cm(0.8), line)
            heights = [lead] * (len(rest) - 1) + [room - lead * (len(rest) - 1)]
        offset = y + top
        for key, key_height in zip(rest, heights):
            s.key((x, offset, width - cm(0.2), key_height), "%d-%s" % (i, key), 900)
            offset += key_height
    return s


def band_boxes(s, count, per_row, top=cm(2.5), bottom=cm(7.5), left=cm(1.2), width=cm(31.4)):
    """count boxes in rows of per_row between top and bottom, the band above
    (or beside) the chart picture the deck script places; yields each box."""
    rows = (count + per_row - 1) // per_row
    box_width = width // per_row
    box_height = (bottom - top) // rows
    for i in range(count):
        row, column = divmod(i, per_row)
        box = (left + column * box_width, top + row * box_height, box_width - cm(0.2), box_height - cm(0.2))
        s.shape(box, "rect", s.theme["box"], name="底框")
        yield i + 1, box


def burden_slide(theme, indicators=(1, 3, 4), fields=("1", "2", "3", "4")):
    """The indicators side by side above the chart: reference range and
    value on the first line, then the method (and the note)."""
    s = Slide(theme)
    s.heading("税负分析")
    for n, (x, y, w, h) in band_boxes(s, len(indicators), len(indicators)):
        k = indicators[n - 1]
        s.key((x, y, w * 2 // 3, cm(0.9)), "%d-1" % k, 1000, bold=True)
        s.key((x + w * 2 // 3, y, w - w * 2 // 3, cm(0.9)), "%d-4" % k, 1600, theme["title"], True, align="r")
        rest = [f for f in fields if f in ("2", "3")]
        line = (h - cm(1.0)) // len(rest)
        for row, field in enumerate(rest):
            s.key((x, y + cm(1.0) + row * line, w, line), "%d-%s" % (k, field), 900)
    return s


def burden_text_slide(theme, with_second):
    s = Slide(theme)
    s.heading("税负分析")
    keys = [1, 2, 3, 4] if with_second else [1, 3, 4]
    height = cm(15.8) // len(keys)
    for row, k in enumerate(keys):
        y = cm(2.7) + row * height
        s.key((cm(1.2), y, cm(9.0), height - cm(0.2)), "%d-1" % k, 1400, theme["title"], True, fill=theme["box"],
              anchor="ctr")
        s.key((cm(10.4), y, cm(22.2), height - cm(0.2)), "%d-2" % k, 1100, fill=theme["box"])
    return s


def tax_slides(theme, presenter, extra_presenter_run, scripted):
    slides = [cover(theme, "税务风险评估报告", presenter, extra_presenter_run)]
    # 1 to 4: tax burden indicators, 5 to 13 its risk section
    slides += [burden_slide(theme), burden_slide(theme, (1, 2, 3, 4), ("1", "2", "4")), burden_text_slide(theme, False),
               burden_text_slide(theme, True)]
    slides += risk_section(theme, "税负分析", False)                                     # 5-13
    for count in (1, 2, 3, 4, 6, 8, 10):                                                 # 14-20
        slides.append(account_boxes(theme, count))
    for _ in range(2):                                                                   # 21, 22
        slides.append(account_table(theme))
    slides += risk_section(theme, "往来款项分析", False)                                 # 23-31
    for columns in ([("项目", "本期金额(万元)", "上期金额(万元)", "变动率")], [("项目", "金额(万元)")],
                    [("项目", "本期金额", "上期金额", "变动率", "占收入比")], [("项目", "本期金额", "占收入比")]):
        header = list(columns[0])
        # Below the table's six rows at their lowest height (0.6 in): the
        # finding's title, its narrative and its numbered checks.
        s = table_slide(theme, "收入、成本与费用分析", header, [""] * len(header),
                        box=(cm(17.4), cm(2.8), cm(15.6), cm(9.0)))
        s.key((cm(17.4), cm(12.3), cm(15.6), cm(0.9)), "1", 1300, theme["title"], True)
        s.key((cm(17.4), cm(13.3), cm(15.6), cm(1.9)), "2", 1100)
        s.key((cm(17.4), cm(15.3), cm(15.6), cm(3.5)), "3", 1000, fill=theme["box"])
        slides.append(s)                                                                 # 32-35
    slides += risk_section(theme, "收入、成本与费用分析", False)                         # 36-44
    s = Slide(theme)                                                                     # 45
    s.heading("所有者权益分析")
    s.table((cm(17.4), cm(2.8), cm(15.6), cm(15.0)), [2, 1, 1], ["科目名称", "年初", "期末"], [["", "", ""]])
    slides.append(s)
    for count in range(1, 7):                                                            # 46-51
        # The native page of five items has no lead-in runs; the script fills
        # all three texts of every item.
        keys = ["1", "3"] if count == 5 and not scripted else ["1", "2", "3"]
        slides.append(keyed_rows(theme, "所有者权益变动风险", count, keys, picture_left=False, full_width=True))
    slides += risk_section(theme, "所有者权益分析", False)                               # 52-60
    slides.append(asset_overview_slide(theme))                                           # 61
    for _ in range(3):                                                                   # 62-64
        slides.append(asset_detail_slide(theme))
    slides += risk_section(theme, "资产项目分析", True)                                  # 65-74
    slides.append(payable_boxes(theme))                                                  # 75
    for count in range(1, 4):                                                            # 76-78
        slides.append(payable_items(theme, count))
    slides += risk_section(theme, "应交税费分析", False)                                 # 79-87
    slides.append(table_slide(theme, "利润与损益项目", ["科目名称", "本期", "上期"], [""] * 3,
                              box=(cm(17.4), cm(2.8), cm(15.6), cm(15.0))))              # 88
    for _ in range(3):                                                                   # 89-91
        slides.append(gain_detail_slide(theme))
    slides += risk_section(theme, "利润与损益分析", False)                               # 92-100
    slides.append(score_slide(theme))                                                    # 101
    slides.append(dimension_slide(theme, 6, [8, 21, 29, 37, 45, 53]))                    # 102
    slides.append(dimension_slide(theme, 7, [8, 21, 29, 37, 45, 53, 43]))                # 103
    slides.append(income_table_slide(theme))                                             # 104
    slides.append(balance_table_slide(theme))                                            # 105
    return slides


def account_boxes(theme, count):
    """count account boxes (name, amount, meaning): above the chart in rows
    of up to four, or for ten boxes in two columns left of the tall chart."""
    s = Slide(theme)
    s.heading("往来款项分析")
    if count > 8:
        boxes = band_boxes(s, count, 2, top=cm(2.5), bottom=cm(18.4), width=cm(15.6))
    else:
        boxes = band_boxes(s, count, min(count, 4))
    for i, (x, y, w, h) in boxes:
        if i == count and count in (6, 8, 10):
            # The last box may be the key indicator: its "-2" names the
            # account with a phrase, written large (22 pt for a long name).
            s.key((x, y, w, cm(0.7)), "%d-1" % i, 1000, bold=True)
            s.key((x, y + cm(0.7), w, cm(1.0)), "%d-2" % i, 1400, theme["title"], True)
            s.key((x, y + cm(1.7), w, h - cm(1.7)), "%d-3" % i, 900)
            continue
        s.key((x, y, w // 2, cm(0.8)), "%d-1" % i, 1100, bold=True)
        s.key((x + w // 2, y, w - w // 2, cm(0.8)), "%d-2" % i, 1100, theme["title"], True, align="r")
        s.key((x, y + cm(0.8), w, h - cm(0.8)), "%d-3" % i, 900)
    return s


def account_table(theme):
    """Up to five accounts with their numbered risk points and suggestions:
    narrow name and amount columns, small type, so five rows fit."""
    s = Slide(theme)
    s.heading("往来款项明细")
    s.table((cm(1.2), cm(2.5), cm(31.4), cm(15.9)), [1.1, 0.9, 3, 3], ["科目", "金额(万元)", "风险点", "建议"],
            [[""] * 4], row_height=cm(0.8), size=800)
    return s


def payable_boxes(theme):
    """Taxes payable and the three income-statement lines above the chart:
    label, amount, change and the column compared with."""
    s = Slide(theme)
    s.heading("应交税费分析")
    for n, (x, y, w, h) in band_boxes(s, 4, 4):
        s.key((x, y, w, cm(0.9)), "%d-1" % n, 1100, bold=True)
        s.key((x, y + cm(0.9), w, cm(1.3)), "%d-2" % n, 1800, theme["title"], True)
        s.key((x, y + cm(2.3), w // 2, h - cm(2.3)), "%d-3" % n, 1100)
        s.key((x + w // 2, y + cm(2.3), w - w // 2, h - cm(2.3)), "%d-4" % n, 1000)
    return s


def payable_items(theme, count):
    """count findings one below the other over the whole width: heading,
    finding, then the numbered suggestions."""
    s = Slide(theme)
    s.heading("应交税费风险")
    for n, (x, y, w, h) in band_boxes(s, count, 1, top=cm(2.5), bottom=cm(18.4)):
        s.key((x, y, w, cm(0.9)), "%d-1" % n, 1200, theme["title"], True)
        s.key((x, y + cm(0.9), w, cm(1.2)), "%d-2" % n, 1000)
        s.key((x, y + cm(2.1), w, h - cm(2.1)), "%d-3" % n, 900)
    return s


def asset_overview_slide(theme):
    # The ids are the ones the asset pages rearrange in their wide layout.
    s = Slide(theme, reserved=(3, 4, 5, 6, 8, 9))
    s.heading("资产项目总览")
    s.shape((cm(0.8), cm(2.6), cm(15.8), cm(15.9)), "rect", theme["box"], shape_id=8, name="图表框")
    s.text((cm(1.2), cm(2.7), cm(10.0), cm(0.9)), [[("资产项目变动图", 1200, theme["title"], True)]],
           shape_id=6, name="图表标题")
    s.text((cm(17.4), cm(2.7), cm(10.0), cm(0.9)), [[("重点资产项目", 1200, theme["title"], True)]],
           shape_id=3, name="表格标题")
    s.shape((cm(17.2), cm(3.6), cm(15.8), cm(0.08)), "rect", theme["band"], shape_id=4, name="表格标题线")
    s.shape((cm(16.9), cm(2.85), cm(0.35), cm(0.6)), "ellipse", theme["band"], shape_id=5, name="表格标题图标")
    s.table((cm(17.2), cm(4.0), cm(15.8), cm(12.0)), [1.6, 1, 1, 1, 1], ["资产项目", "期初", "期末", "变动额",
                                                                         "变动幅度"], [[""] * 5], shape_id=9)
    return s


# The asset detail pages are split by the measured height of their texts:
# the columns are as wide as that measure assumes (one point a pixel, 12 pt
# text), so a page the measure fills fits its table box.
ASSET_DETAIL_COLUMNS = [121.55, 97.5, 96.65, 101.15, 494.95]


def asset_detail_slide(theme):
    s = Slide(theme)
    s.heading("资产项目明细")
    width = int(round(sum(ASSET_DETAIL_COLUMNS) * 12700))
    s.table(((SLIDE_WIDTH - width) // 2, cm(2.8), width, cm(15.5)), ASSET_DETAIL_COLUMNS,
            ["资产项目", "期初", "期末", "变动幅度", "风险提示"], [[""] * 5], size=1200)
    return s


def gain_detail_slide(theme):
    """Three gain lines a slide, each with its numbered risk titles and
    texts: the two text columns take most of the width."""
    s = Slide(theme)
    s.heading("损益项目风险")
    s.table((cm(1.2), cm(2.8), cm(31.4), cm(15.5)), [1.3, 1.1, 1.1, 3.5, 3.5],
            ["科目", "本期", "上期", "税务风险", "建议"], [[""] * 5], size=1000)
    return s


def score_slide(theme):
    s = Slide(theme)
    s.heading("税务健康评分")
    s.key((cm(1.2), cm(12.0), cm(7.0), cm(1.4)), "score", 2800, theme["title"], True, align="ctr")
    s.key((cm(8.4), cm(12.0), cm(7.0), cm(1.4)), "status", 1800, theme["title"], True, align="ctr")
    s.key((cm(1.2), cm(13.6), cm(14.4), cm(4.8)), "comment", 1100, fill=theme["box"])
    for column, prefix in enumerate("AB"):
        x = cm(16.4) + column * cm(8.4)
        s.text((x, cm(2.6), cm(8.0), cm(0.9)), [[("风险提示" if prefix == "A" else "健康表现", 1300,
                                                   theme["title"], True)]], name="栏目")
        for n in range(1, 5):
            y = cm(3.6) + (n - 1) * cm(3.7)
            s.key((x, y, cm(8.0), cm(0.9)), "%s%d-1" % (prefix, n), 1100, bold=True, fill=theme["box"])
            s.key((x, y + cm(0.9), cm(8.0), cm(2.6)), "%s%d-2" % (prefix, n), 900)
    return s


def dimension_slide(theme, count, bar_ids):
    """count dimension rows; the rounded rectangles at positions 3, 6, 9 …
    (in shape order, among rounded rectangles) are the score bars, each
    drawn over its track."""
    s = Slide(theme, reserved=bar_ids)
    s.heading("各维度评分")
    for n in range(2):   # rounded rectangles 0 and 1: the legend
        s.shape((cm(1.2) + n * cm(3.0), cm(2.5), cm(2.8), cm(0.6)), "roundRect", theme["box"], name="图例")
    height = cm(15.2) // count
    full = int(6.66 * 914400)
    for k in range(1, count + 1):
        y = cm(3.4) + (k - 1) * height
        s.key((cm(1.2), y, cm(7.0), height - cm(0.2)), "%d-1" % k, 1200, bold=True, anchor="ctr")
        s.shape((cm(8.4), y + cm(0.3), full, cm(0.7)), "roundRect", theme["box"], name="评分底")
        s.shape((cm(8.4), y + cm(0.3), full // 2, cm(0.7)), "roundRect", theme["band"], shape_id=bar_ids[k - 1],
                name="评分条")
        s.shape((cm(8.4) + full + cm(0.3), y + cm(0.2), cm(0.9), cm(0.9)), "roundRect", theme["band"], name="标记")
        s.key((cm(8.4) + full + cm(1.4), y, cm(6.0), height - cm(0.2)), "%d-2" % k, 1100, anchor="ctr")
    return s


def presentation(slide_count):
    ids = "".join('<p:sldId id="%d" r:id="rId%d"/>' % (256 + n, 2 + n) for n in range(slide_count))
    return (HEAD + '<p:presentation %s saveSubsetFonts="1">' % NS
            + '<p:sldMasterIdLst><p:sldMasterId id="%d" r:id="rId1"/></p:sldMasterIdLst>' % MASTER_ID
            + '<p:sldIdLst>%s</p:sldIdLst>' % ids
            + '<p:sldSz cx="%d" cy="%d"/><p:notesSz cx="6858000" cy="9144000"/>' % (SLIDE_WIDTH, SLIDE_HEIGHT)
            + '<p:defaultTextStyle/></p:presentation>')


# The decks: file prefix and folder role, document title, slide builder.
DECKS = {
    "cw": ("财务状况分析报告", lambda theme: financial_slides(theme)),
    "sw": ("税务风险评估报告", lambda theme: tax_slides(theme, "Pelumo", True, True)),
    "native-sw": ("税务风险评估报告", lambda theme: tax_slides(theme, "Lunvaro", False, False)),
}


def slide_xml(shapes):
    return (HEAD + '<p:sld %s>' % NS + shape_tree(shapes)
            + '<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>')


def deck(kind, name):
    settings = THEMES[name]
    title, build = DECKS[kind]
    deck_slides = [slide_xml(s.xml()) for s in build(settings)]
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
         '</cp:coreProperties>' % escape(title)),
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
    if len(sys.argv) not in (2, 3):
        sys.stderr.write("usage: make_ppt_templates.py TEMPLATE_FOLDER [NATIVE_FOLDER]\n")
        return 2
    targets = [(sys.argv[1], ("cw", "sw"))]
    if len(sys.argv) == 3:
        targets.append((sys.argv[2], ("native-sw",)))
    for folder, kinds in targets:
        os.makedirs(folder, exist_ok=True)
        for kind in kinds:
            for name in THEMES:
                prefix = kind.split("-")[-1]
                write_deck(os.path.join(folder, "%s_%s.pptx" % (prefix, name)), deck(kind, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
