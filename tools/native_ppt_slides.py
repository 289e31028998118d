#!/usr/bin/env python3
"""The slides of the native tax-risk decks resources/ppt/sw_<style>.pptx.

The program edits these decks in memory: it replaces whole run texts (the
keys below), fills tables from their template row, widens shapes found by
id and drops the pages a report does not need. Every key is therefore the
whole text of one run of a shape that stands directly in the slide's shape
tree, tables keep a header row and a template row, and the shape ids that
the program addresses are fixed. 106 slides; the index of a slide is the
page tag the program uses.

  native_ppt_slides.py FOLDER    writes the five decks into FOLDER

native_tax_slides(style) gives the slides' XML for the template generator.
Only the standard library is used; the output is the same on every run.
"""

import os
import sys
import zipfile

STYLES = {
    # background, title, text, accent, light fill
    "commercial": ("FFFFFF", "1F3864", "262626", "2F5597", "E7ECF5"),
    "dark": ("1B263B", "FFFFFF", "E0E6EE", "4FC3F7", "24344D"),
    "red": ("FFFFFF", "7B1113", "262626", "C0392B", "FBE9E7"),
    "green": ("FFFFFF", "1B5E20", "262626", "2E7D32", "E8F5E9"),
    "white": ("FFFFFF", "262626", "262626", "7F7F7F", "F2F2F2"),
}
PRESENTER = "Lunvaro"

W = 12192000
H = 6858000
NS = ('xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
      'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"')
HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Slide:
    """Shapes of one slide; ids from 2 up, skipping those reserved."""

    def __init__(self, style, reserved=()):
        self.style = STYLES[style]
        self.reserved = set(reserved)
        self.next_id = 2
        self.shapes = []

    def new_id(self):
        while self.next_id in self.reserved:
            self.next_id += 1
        self.next_id += 1
        return self.next_id - 1

    def box(self, x, y, cx, cy, runs, size=1400, colour=None, bold=False, fill=None, prst="rect", shape_id=None,
            align="l", name="文本"):
        """A shape whose one paragraph holds the runs (a text or a list)."""
        shape_id = shape_id or self.new_id()
        colour = colour or self.style[2]
        if isinstance(runs, str):
            runs = [runs]
        body = "".join(
            '<a:r><a:rPr lang="zh-CN" sz="%d" b="%d" dirty="0"><a:solidFill><a:srgbClr val="%s"/></a:solidFill>'
            '<a:latin typeface="Microsoft YaHei"/><a:ea typeface="Microsoft YaHei"/></a:rPr><a:t>%s</a:t></a:r>'
            % (size, 1 if bold else 0, colour, esc(run)) for run in runs)
        fill_xml = '<a:solidFill><a:srgbClr val="%s"/></a:solidFill>' % fill if fill else "<a:noFill/>"
        self.shapes.append(
            '<p:sp><p:nvSpPr><p:cNvPr id="%d" name="%s %d"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr>'
            '<p:spPr><a:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            '<a:prstGeom prst="%s"><a:avLst/></a:prstGeom>%s<a:ln><a:noFill/></a:ln></p:spPr>'
            '<p:txBody><a:bodyPr wrap="square" lIns="72000" tIns="36000" rIns="72000" bIns="36000">'
            '<a:normAutofit/></a:bodyPr><a:lstStyle/><a:p><a:pPr algn="%s"/>%s</a:p></p:txBody></p:sp>'
            % (shape_id, name, shape_id, x, y, cx, cy, prst, fill_xml, align, body))
        return shape_id

    def shape(self, x, y, cx, cy, fill, prst="rect", shape_id=None):
        """A shape without text (bars, bands, chart frames)."""
        shape_id = shape_id or self.new_id()
        self.shapes.append(
            '<p:sp><p:nvSpPr><p:cNvPr id="%d" name="形状 %d"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr>'
            '<p:spPr><a:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            '<a:prstGeom prst="%s"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val="%s"/></a:solidFill>'
            '<a:ln><a:noFill/></a:ln></p:spPr></p:sp>' % (shape_id, shape_id, x, y, cx, cy, prst, fill))
        return shape_id

    def table(self, x, y, widths, header, rows, row_height=370000, shape_id=None, size=1000, own_colour=True):
        """A table frame: the header row, then rows (the first is the one the
        program copies). Without own_colour data cells carry no colour, so the
        program's fallback colour shows; on dark slides they are light."""
        shape_id = shape_id or self.new_id()
        accent = self.style[3]
        grid = "".join('<a:gridCol w="%d"/>' % w for w in widths)

        def cell(text, colour, fill, bold):
            colour_xml = '<a:solidFill><a:srgbClr val="%s"/></a:solidFill>' % colour if colour else ""
            return ('<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:pPr algn="ctr"/><a:r>'
                    '<a:rPr lang="zh-CN" sz="%d" b="%d" dirty="0">%s<a:latin typeface="Microsoft YaHei"/>'
                    '<a:ea typeface="Microsoft YaHei"/></a:rPr><a:t>%s</a:t></a:r></a:p></a:txBody>'
                    '<a:tcPr anchor="ctr"><a:solidFill><a:srgbClr val="%s"/></a:solidFill></a:tcPr></a:tc>'
                    % (size, 1 if bold else 0, colour_xml, esc(text), fill))

        xml_rows = ['<a:tr h="%d">%s</a:tr>' % (row_height, "".join(cell(t, "FFFFFF", accent, True) for t in header))]
        for index, row in enumerate(rows):
            fill = self.style[4] if index % 2 else ("FFFFFF" if self.style[0] == "FFFFFF" else "2B3A55")
            light = self.style[2] if self.style[0] != "FFFFFF" else None
            cells = [cell(t, light if c == 0 or own_colour else None, fill, False) for c, t in enumerate(row)]
            xml_rows.append('<a:tr h="%d">%s</a:tr>' % (row_height, "".join(cells)))
        cx = sum(widths)
        cy = row_height * (len(rows) + 1)
        self.shapes.append(
            '<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="%d" name="表格 %d"/>'
            '<p:cNvGraphicFramePr><a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr><p:nvPr/>'
            '</p:nvGraphicFramePr><p:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></p:xfrm>'
            '<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table">'
            '<a:tbl><a:tblPr firstRow="1" bandRow="1"/><a:tblGrid>%s</a:tblGrid>%s</a:tbl></a:graphicData>'
            '</a:graphic></p:graphicFrame>' % (shape_id, shape_id, x, y, cx, cy, grid, "".join(xml_rows)))
        return shape_id

    def heading(self, text):
        self.shape(0, 0, W, 80000, self.style[3])
        self.box(457200, 200000, 9000000, 600000, text, 2600, self.style[1], True)

    def xml(self):
        return (HEAD + '<p:sld %s><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/>'
                '</p:nvGrpSpPr><p:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/><a:chOff x="0" y="0"/>'
                '<a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr>%s</p:spTree></p:cSld>'
                '<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>' % (NS, "".join(self.shapes)))


def key_grid(s, groups, parts, top=1000000, bottom=6500000, left=457200, right=W - 457200, columns=None, sizes=None):
    """Boxes for keys "<group>-<part>": one block per group, its parts stacked."""
    columns = columns or (1 if len(groups) <= 3 else 2 if len(groups) <= 8 else 3)
    rows = (len(groups) + columns - 1) // columns
    cell_w = (right - left) // columns
    cell_h = (bottom - top) // max(rows, 1)
    heights = sizes or [1] * len(parts)
    for index, group in enumerate(groups):
        x = left + (index % columns) * cell_w
        y = top + (index // columns) * cell_h
        unit = (cell_h - 60000) // sum(heights)
        for part, weight in zip(parts, heights):
            s.box(x, y, cell_w - 80000, unit * weight - 20000, "%s-%s" % (group, part),
                  1500 if part == parts[0] else 1100, bold=part == parts[0])
            y += unit * weight


def cover(style):
    s = Slide(style)
    c = STYLES[style]
    s.shape(0, 2286000, W, 91440, c[3])
    s.box(914400, 1000000, 10363200, 1000000, "1", 4400, c[1], True)
    s.box(914400, 2590800, 10363200, 700000, "2", 2400, c[1])
    s.box(914400, 4572000, 10363200, 533400, "汇报人：" + PRESENTER, 1600, c[1])
    return s


def conclusion(style, title, bodies, level, long_text=False):
    s = Slide(style)
    s.heading(title + ("（详）" if long_text else ""))
    c = STYLES[style]
    if bodies == 0:
        s.box(457200, 1000000, 2400000, 500000, ["风险等级：", "健康"], 1600, c[1], True)
        s.box(457200, 1600000, W - 914400, 4800000, "suggest", 1200 if long_text else 1400)
        return s
    s.box(457200, 1000000, 2400000, 500000, ["风险等级：", "中风险" if level == 1 else "高风险"], 1600, c[1], True)
    top = 1600000
    height = (3800000 // bodies)
    for n in range(1, bodies + 1):
        s.box(457200, top, W - 914400, height - 40000, str(n), 1300)
        top += height
    s.box(457200, top + 100000, W - 914400, 1300000, "suggest", 1300, fill=c[4])
    return s


def conclusion_run(style, title, asset=False):
    pages = [conclusion(style, title, 0, 0)]
    if asset:
        pages.append(conclusion(style, title, 0, 0, True))
    pages += [conclusion(style, title, n, 1) for n in range(1, 5)]
    pages += [conclusion(style, title, n, 2) for n in range(1, 5)]
    return pages


def table_page(style, title, header, template, widths=None, keys=(), chart=False, shape_ids=None):
    s = Slide(style)
    s.heading(title)
    widths = widths or [int((W - 914400) / len(header))] * len(header)
    left = 457200
    if chart:
        widths = [int(5600000 / len(header))] * len(header)
        left = 6300000
    s.table(left, 1100000, widths, header, [template])
    for index, key in enumerate(keys):
        s.box(left, 3600000 + index * 1000000, W - 457200 - left, 950000, key, 1100 if index else 1400,
              bold=index == 0)
    return s


def burden_pages(style):
    pages = []
    for vat in (False, True):
        s = Slide(style)
        s.heading("税负率指标说明" + ("（含增值税税负率）" if vat else ""))
        groups = ["1", "2", "3", "4"] if vat else ["1", "3", "4"]
        parts = ["1", "2", "4"] if vat else ["1", "2", "3", "4"]
        key_grid(s, groups, parts, top=1000000, bottom=2700000, columns=len(groups))
        pages.append(s)
    for vat in (False, True):
        s = Slide(style)
        s.heading("税负率风险提示" + ("（含增值税税负率）" if vat else ""))
        key_grid(s, ["1", "2", "3", "4"] if vat else ["1", "3", "4"], ["1", "2"], columns=2 if vat else 3,
                 sizes=[1, 3])
        pages.append(s)
    return pages


def accounts_summary(style, groups):
    s = Slide(style)
    s.heading("往来款项概况")
    key_grid(s, [str(g) for g in range(1, groups + 1)], ["1", "2", "3"], top=1000000,
             bottom=2700000 if groups < 9 else 6500000, right=W - 457200 if groups < 9 else 6200000,
             columns=groups if groups <= 4 else (groups + 1) // 2 if groups < 9 else 2)
    return s


def equity_texts(style, count):
    s = Slide(style)
    s.heading("所有者权益变动说明")
    parts = ["1", "3"] if count == 5 else ["1", "2", "3"]
    key_grid(s, [str(k) for k in range(1, count + 1)], parts, columns=1 if count == 1 else 2 if count <= 4 else 3,
             sizes=[1, 3] if count == 5 else [1, 1, 3])
    return s


def asset_page(style):
    s = Slide(style, reserved=(3, 4, 5, 6, 8, 9))
    c = STYLES[style]
    s.heading("资产类科目变动")
    s.shape(357187, 1450000, 5800000, 5100000, c[4], shape_id=8)
    s.box(500000, 1500000, 3000000, 400000, "资产变动图示", 1400, c[1], True, shape_id=6)
    s.shape(6400800, 1000000, 5334000, 60000, c[3], shape_id=4)
    s.shape(6450000, 1130000, 200000, 200000, c[3], prst="ellipse", shape_id=5)
    s.box(6700000, 1080000, 4000000, 400000, "资产余额明细", 1400, c[1], True, shape_id=3)
    widths = [1300000, 1000000, 1000000, 1100000, 934000]
    s.table(6400800, 1600000, widths, ["资产项目", "期初余额", "期末余额", "变动金额(万元)", "变动幅度"],
            [["存货", "0.00", "0.00", "0.00", "--"]], shape_id=9)
    return s


def dimension_page(style, count):
    bars = [8, 21, 29, 37, 45, 53, 43][:count]
    s = Slide(style, reserved=[8, 21, 29, 37, 45, 53, 43])
    c = STYLES[style]
    s.heading("分项得分（%d 个维度）" % count)
    names = ["税负率", "往来款", "成本费用", "所有者权益", "资产", "应交税费", "利润收益指标"]
    step = 5200000 // count
    for n in range(count):
        y = 1050000 + n * step
        s.box(5000000, y, 1700000, step // 2, names[n], 1200, c[1], True)
        s.box(6700000, y, 2300000, step // 2, "%d-1" % (n + 1), 1100)
        s.box(9000000, y, 2700000, step // 2, "%d-2" % (n + 1), 1100)
        s.shape(5000000, y + step // 2, 6090000, step // 4, c[4], prst="roundRect")
        s.shape(5000000, y + step // 2, 6090000, step // 4, c[3], prst="roundRect", shape_id=bars[n])
    return s


def score_page(style):
    s = Slide(style)
    c = STYLES[style]
    s.heading("税务健康评分")
    s.box(4300000, 900000, 2000000, 700000, "score", 3600, c[1], True)
    s.box(4300000, 1600000, 4000000, 500000, "status", 1800, c[1], True)
    s.box(4300000, 2100000, 7400000, 800000, "comment", 1200)
    for column, letter, title in ((0, "A", "风险项"), (1, "B", "优势项")):
        x = 457200 + column * 5700000
        s.box(x, 3000000, 5500000, 400000, title, 1400, c[1], True)
        for n in range(1, 5):
            y = 3400000 + (n - 1) * 800000
            s.box(x, y, 1500000, 760000, "%s%d-1" % (letter, n), 1100, bold=True)
            s.box(x + 1500000, y, 4000000, 760000, "%s%d-2" % (letter, n), 1000)
    return s


INCOME_LINES = ["营业收入", "营业成本", "销售费用", "管理费用", "财务费用", "研发费用", "税金及附加", "营业利润",
                "营业外收入", "营业外支出", "利润总额", "所得税费用", "净利润"]
ASSET_LINES = ["流动资产合计", "货币资金", "应收账款", "预付账款", "其他应收款", "存货", "其他流动资产",
               "非流动资产合计", "固定资产", "无形资产", "长期待摊费用", "其他非流动资产", "资产合计"]
CLAIM_LINES = ["流动负债合计", "短期借款", "应付账款", "应付职工薪酬", "应交税费", "其他应付款", "其他流动负债",
               "非流动负债合计", "长期借款", "长期应付款", "其他非流动负债", "负债总计",
               "所有者权益(或股东权益)合计", "实收资本(或股本)净额", "资本公积", "盈余公积", "未分配利润"]


def statement_table(style, title, rows, columns):
    s = Slide(style)
    s.heading(title)
    s.box(W - 3000000, 250000, 2500000, 450000, ["单位：", "元"], 1200, align="r")
    header = ["项目", "上期", "本期"] * (columns // 3)
    widths = [int((W - 914400) / columns)] * columns
    s.table(457200, 900000, widths, header, rows, row_height=300000 if len(rows) > 13 else 380000, size=900,
            own_colour=False)
    return s


def native_tax_slides(style):
    """The 106 slides of one style, as slide part XML texts."""
    pages = [cover(style)]
    pages += burden_pages(style)
    pages += conclusion_run(style, "税负率结论")
    pages += [accounts_summary(style, n) for n in (1, 2, 3, 4, 6, 8, 10)]
    for page in range(2):
        pages.append(table_page(style, "往来款项风险" + ("（续）" if page else ""),
                                ["科目", "金额(万元)", "风险点", "建议"], ["应收账款", "0.00", "--", "--"],
                                widths=[1500000, 1500000, 4400000, 3877600]))
    pages += conclusion_run(style, "往来款项结论")
    rc = ["项目", "本期金额(万元)", "上期金额(万元)", "变动率"]
    pages.append(table_page(style, "收入与成本", rc, ["营业收入", "0.00", "0.00", "--"], keys=["1", "2", "3"],
                            chart=True))
    pages.append(table_page(style, "收入与成本", rc[:2], ["营业收入", "0.00"], keys=["1", "2", "3"], chart=True))
    ex = ["项目", "本期金额", "上期金额", "变动率", "占收入比"]
    pages.append(table_page(style, "期间费用", ex, ["销售费用", "0.00", "0.00", "--", "--"], keys=["1", "2", "3"],
                            chart=True))
    pages.append(table_page(style, "期间费用", ["项目", "本期金额", "占收入比"], ["销售费用", "0.00", "--"],
                            keys=["1", "2", "3"], chart=True))
    pages += conclusion_run(style, "成本费用结论")
    pages.append(table_page(style, "所有者权益", ["科目名称", "年初余额", "期末余额"], ["实收资本", "0.00", "0.00"],
                            chart=True))
    pages += [equity_texts(style, count) for count in range(1, 7)]
    pages += conclusion_run(style, "所有者权益结论")
    pages.append(asset_page(style))
    for page in range(3):
        pages.append(table_page(style, "资产类科目风险" + ("（续）" if page else ""),
                                ["资产项目", "期初余额", "期末余额", "变动幅度", "风险提示"],
                                ["存货", "0.00", "0.00", "--", "--"],
                                widths=[1700000, 1350000, 1350000, 1300000, 5577600]))
    pages += conclusion_run(style, "资产类结论", asset=True)
    s = Slide(style)
    s.heading("应交税费")
    key_grid(s, ["1", "2", "3", "4"], ["1", "2", "3", "4"], top=1000000, bottom=2700000, columns=4)
    pages.append(s)
    for count in (1, 2, 3):
        s = Slide(style)
        s.heading("应交税费与利润")
        key_grid(s, [str(i) for i in range(1, count + 1)], ["1", "2", "3"], columns=count, sizes=[1, 2, 4])
        pages.append(s)
    pages += conclusion_run(style, "应交税费结论")
    pages.append(table_page(style, "利润与收益", ["科目名称", "本期", "上期"], ["其他收益", "0.00", "0.00"],
                            chart=True))
    for page in range(3):
        pages.append(table_page(style, "利润与收益明细" + ("（续）" if page else ""),
                                ["科目", "本期", "上期", "税务风险", "建议"], ["其他收益", "0.00", "0.00", "--", "--"],
                                widths=[1500000, 1300000, 1300000, 3600000, 3577600]))
    pages += conclusion_run(style, "利润与收益结论")
    pages.append(score_page(style))
    pages.append(dimension_page(style, 6))
    pages.append(dimension_page(style, 7))
    pages.append(statement_table(style, "利润表摘要", [[line, "0.00", "0.00"] for line in INCOME_LINES], 3))
    rows = []
    for index in range(17):
        left = ASSET_LINES[index] if index < len(ASSET_LINES) else ""
        rows.append([left, "", "", CLAIM_LINES[index], "", ""])
    pages.append(statement_table(style, "资产负债表摘要", rows, 6))
    assert len(pages) == 106, len(pages)
    return [page.xml() for page in pages]


# A deck around the slides, for running this file on its own.

def _theme(style):
    c = STYLES[style]
    slots = ["dk1", "lt1", "dk2", "lt2", "accent1", "accent2", "accent3", "accent4", "accent5", "accent6",
             "hlink", "folHlink"]
    colours = ["000000", "FFFFFF", c[1], c[4], c[3], "ED7D31", "A5A5A5", "FFC000", "5B9BD5", "70AD47", "0563C1",
               "954F72"]
    scheme = "".join('<a:%s><a:srgbClr val="%s"/></a:%s>' % (s, v, s) for s, v in zip(slots, colours))
    solid = '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>'
    line = '<a:ln w="6350"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln>'
    return (HEAD + '<a:theme %s name="%s"><a:themeElements><a:clrScheme name="%s">%s</a:clrScheme>' % (NS, style, style, scheme)
            + '<a:fontScheme name="f"><a:majorFont><a:latin typeface="Arial"/><a:ea typeface="Microsoft YaHei"/>'
              '<a:cs typeface=""/></a:majorFont><a:minorFont><a:latin typeface="Arial"/>'
              '<a:ea typeface="Microsoft YaHei"/><a:cs typeface=""/></a:minorFont></a:fontScheme>'
            + '<a:fmtScheme name="f"><a:fillStyleLst>%s%s%s</a:fillStyleLst><a:lnStyleLst>%s%s%s</a:lnStyleLst>'
              % (solid, solid, solid, line, line, line)
            + '<a:effectStyleLst>' + '<a:effectStyle><a:effectLst/></a:effectStyle>' * 3 + '</a:effectStyleLst>'
            + '<a:bgFillStyleLst>%s%s%s</a:bgFillStyleLst></a:fmtScheme></a:themeElements>' % (solid, solid, solid)
            + '<a:objectDefaults/><a:extraClrSchemeLst/></a:theme>')


def _rels(entries):
    return (HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            + "".join('<Relationship Id="%s" Type="%s" Target="%s"/>' % e for e in entries) + "</Relationships>")


def write_deck(path, style, slides):
    empty_tree = ('<p:cSld%s><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>'
                  '<p:grpSpPr/></p:spTree></p:cSld>')
    background = '<p:bg><p:bgPr><a:solidFill><a:srgbClr val="%s"/></a:solidFill><a:effectLst/></p:bgPr></p:bg>' \
        % STYLES[style][0]
    master = (HEAD + '<p:sldMaster %s>' % NS + (empty_tree % "").replace("<p:spTree>", background + "<p:spTree>")
              + '<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" '
                'accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" '
                'folHlink="folHlink"/><p:sldLayoutIdLst><p:sldLayoutId id="2147483649" r:id="rId1"/>'
                '</p:sldLayoutIdLst><p:txStyles><p:titleStyle/><p:bodyStyle/><p:otherStyle/></p:txStyles>'
                '</p:sldMaster>')
    layout = (HEAD + '<p:sldLayout %s preserve="1">' % NS + empty_tree % ' name="空白"'
              + '<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>')
    n = len(slides)
    ct = "application/vnd.openxmlformats-officedocument."
    overrides = [("/ppt/presentation.xml", "presentationml.presentation.main+xml"),
                 ("/ppt/slideMasters/slideMaster1.xml", "presentationml.slideMaster+xml"),
                 ("/ppt/slideLayouts/slideLayout1.xml", "presentationml.slideLayout+xml"),
                 ("/ppt/theme/theme1.xml", "theme+xml")]
    overrides += [("/ppt/slides/slide%d.xml" % (i + 1), "presentationml.slide+xml") for i in range(n)]
    types = (HEAD + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>'
             + "".join('<Override PartName="%s" ContentType="%s%s"/>' % (p, ct, t) for p, t in overrides)
             + '</Types>')
    presentation = (HEAD + '<p:presentation %s><p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/>'
                    '</p:sldMasterIdLst><p:sldIdLst>%s</p:sldIdLst><p:sldSz cx="%d" cy="%d"/>'
                    '<p:notesSz cx="6858000" cy="9144000"/></p:presentation>'
                    % (NS, "".join('<p:sldId id="%d" r:id="rId%d"/>' % (256 + i, 2 + i) for i in range(n)), W, H))
    parts = [("[Content_Types].xml", types),
             ("_rels/.rels", _rels([("rId1", REL + "/officeDocument", "ppt/presentation.xml")])),
             ("ppt/presentation.xml", presentation),
             ("ppt/_rels/presentation.xml.rels",
              _rels([("rId1", REL + "/slideMaster", "slideMasters/slideMaster1.xml")]
                    + [("rId%d" % (2 + i), REL + "/slide", "slides/slide%d.xml" % (i + 1)) for i in range(n)]
                    + [("rId%d" % (2 + n), REL + "/theme", "theme/theme1.xml")])),
             ("ppt/slideMasters/slideMaster1.xml", master),
             ("ppt/slideMasters/_rels/slideMaster1.xml.rels",
              _rels([("rId1", REL + "/slideLayout", "../slideLayouts/slideLayout1.xml"),
                     ("rId2", REL + "/theme", "../theme/theme1.xml")])),
             ("ppt/slideLayouts/slideLayout1.xml", layout),
             ("ppt/slideLayouts/_rels/slideLayout1.xml.rels",
              _rels([("rId1", REL + "/slideMaster", "../slideMasters/slideMaster1.xml")])),
             ("ppt/theme/theme1.xml", _theme(style))]
    for i, xml in enumerate(slides):
        parts.append(("ppt/slides/slide%d.xml" % (i + 1), xml))
        parts.append(("ppt/slides/_rels/slide%d.xml.rels" % (i + 1),
                      _rels([("rId1", REL + "/slideLayout", "../slideLayouts/slideLayout1.xml")])))
    temporary = path + ".part"
    with zipfile.ZipFile(temporary, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, text in parts:
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, text.encode("utf-8"))
    os.replace(temporary, path)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: native_ppt_slides.py FOLDER\n")
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for style in STYLES:
        write_deck(os.path.join(argv[1], "sw_%s.pptx" % style), style, native_tax_slides(style))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
