"""Fills a table the way the report scripts do: a table placed from markup,
its template row copied for rows beyond it, texts set in the first runs,
row heights and a colour changed; then reads the saved deck back."""

import copy, sys
from pptx import Presentation
from pptx.oxml import parse_xml
from pptx.oxml.ns import nsdecls
from pptx.util import Inches, Pt
from pptx.dml.color import RGBColor
from pptx.enum.text import PP_ALIGN

def cell(text):
    return ('<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:pPr algn="ctr"/><a:r><a:rPr lang="zh-CN" sz="1200" b="1">'
            '<a:solidFill><a:srgbClr val="1F3864"/></a:solidFill></a:rPr><a:t>%s</a:t></a:r></a:p></a:txBody><a:tcPr/></a:tc>' % text)

prs = Presentation(sys.argv[1])
slide = prs.slides[1]
frame = parse_xml(
    '<p:graphicFrame %s><p:nvGraphicFramePr><p:cNvPr id="20" name="表格"/><p:cNvGraphicFramePr/><p:nvPr/></p:nvGraphicFramePr>'
    '<p:xfrm><a:off x="457200" y="1752600"/><a:ext cx="6096000" cy="741680"/></p:xfrm><a:graphic><a:graphicData '
    'uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl><a:tblPr firstRow="1"/><a:tblGrid>'
    '<a:gridCol w="3048000"/><a:gridCol w="3048000"/></a:tblGrid><a:tr h="370840">%s%s</a:tr><a:tr h="370840">%s%s</a:tr>'
    '</a:tbl></a:graphicData></a:graphic></p:graphicFrame>' % (nsdecls("a", "p", "r"), cell("项目"), cell("金额"), cell("{1}"), cell("{2}")))
slide.shapes._spTree.append(frame)
tables = [shape for shape in slide.shapes if shape.has_table]
table = tables[0].table
rows = [["货币资金", "1,200.00"], ["应收账款", "800.50"], ["存货", "300.00"]]
template = table.rows[1]._tr
for index, values in enumerate(rows):
    if index + 1 >= len(table.rows):
        table._tbl.append(copy.deepcopy(template))
    target = table.rows[index + 1]
    for column, text in enumerate(values):
        run = target.cells[column].text_frame.paragraphs[0].runs[0]
        run.text = text
for row in table.rows:
    row.height = Inches(0.5)
table.cell(0, 1).text_frame.paragraphs[0].runs[0].font.color.rgb = RGBColor(255, 0, 0)
prs.save(sys.argv[2])
again = Presentation(sys.argv[2])
table = [s for s in again.slides[1].shapes if s.has_table][0].table
print(len(table.rows), len(table.columns), "|".join(table.cell(r, c).text for r in range(len(table.rows)) for c in range(2)),
      round(table.rows[3].height.inches, 2), table.cell(3, 0).text_frame.paragraphs[0].alignment == PP_ALIGN.CENTER,
      str(table.cell(0, 1).text_frame.paragraphs[0].runs[0].font.color.rgb))
