"""What the deck scripts rely on of our presentation module, on a generated
template: a missing property raises, row heights and column widths refit
the table frame, a line break in a text frame's text makes paragraphs, a
replaced run keeps its properties, a deleted slide stays as a part, an
index follows the slide list as the script left it, a damaged member is
refused.

  pptx_module_check.py TEMPLATE WORK_FOLDER
"""

import os
import sys
import unittest
import zipfile

TEMPLATE, WORK = sys.argv[1:3]
del sys.argv[1:3]

from lxml import etree  # noqa: E402
from pptx import Presentation  # noqa: E402
from pptx.dml.color import RGBColor  # noqa: E402
from pptx.oxml.ns import qn  # noqa: E402
from pptx.util import Inches, Pt  # noqa: E402


def first_table(slide):
    return [shape for shape in slide.shapes if shape.has_table][0]


class PptxModule(unittest.TestCase):
    def setUp(self):
        self.prs = Presentation(TEMPLATE)

    def test_missing_properties_raise(self):
        run = self.prs.slides[0].shapes[1].text_frame.paragraphs[0].runs[0]
        paragraph = self.prs.slides[0].shapes[1].text_frame.paragraphs[0]
        for owner, name in ((run, "txt"), (run.font, "colour"), (paragraph, "spacing_after"),
                            (self.prs.slides[0], "title"), (first_table(self.prs.slides[6]).table, "height")):
            with self.assertRaises(AttributeError, msg=name):
                setattr(owner, name, 1)

    def test_row_heights_and_column_widths_refit_the_frame(self):
        frame = first_table(self.prs.slides[6])
        table = frame.table
        for row in table.rows:
            row.height = Inches(0.605)
        table.columns[0].width = Inches(2)
        extent = frame._element.find(qn("p:xfrm") + "/" + qn("a:ext"))
        self.assertEqual(int(extent.get("cy")), len(table.rows) * int(Inches(0.605)))
        self.assertEqual(int(extent.get("cx")), sum(int(column.width) for column in table.columns))

    def test_text_with_line_breaks_makes_paragraphs_with_spacing(self):
        box = self.prs.slides[14].shapes.add_textbox(Inches(1), Inches(1), Inches(4), Inches(2))
        box.text_frame.text = "标题\n说明\n数字"
        paragraphs = box.text_frame.paragraphs
        self.assertEqual([p.text for p in paragraphs], ["标题", "说明", "数字"])
        for paragraph in paragraphs:
            paragraph.font.size = Pt(22)
            paragraph.space_after = Pt(18)
            paragraph.font.color.rgb = RGBColor(51, 51, 51)
        paragraphs[0].font.bold = True
        self.assertEqual(paragraphs[1].space_after, Pt(18))
        spacing = paragraphs[1]._p.find(qn("a:pPr") + "/" + qn("a:spcAft") + "/" + qn("a:spcPts"))
        self.assertEqual(spacing.get("val"), "1800")

    def test_a_replaced_run_keeps_its_properties(self):
        run = self.prs.slides[1].shapes[2].text_frame.paragraphs[0].runs[0]
        before = etree.tostring(run._r.find(qn("a:rPr")))
        run.text = "总资产从年初的 1.00 万元"
        self.assertEqual(etree.tostring(run._r.find(qn("a:rPr"))), before)

    def test_a_deleted_slide_stays_as_a_part(self):
        part = self.prs.slides[3].part.partname
        self.assertTrue(part.startswith("/ppt/slides/"))
        slide_ids = self.prs.slides._sldIdLst
        slide_id = self.prs.slides[3].slide_id
        for entry in slide_ids:
            if entry.id == slide_id:
                slide_ids.remove(entry)
                break
        output = os.path.join(WORK, "deleted.pptx")
        self.prs.save(output)
        self.assertEqual(len(Presentation(output).slides), 38)
        with zipfile.ZipFile(output) as archive:
            self.assertIn(part.lstrip("/"), archive.namelist())

    def test_an_index_names_the_slide_of_the_list_as_it_stands(self):
        slides = self.prs.slides
        slide_ids = slides._sldIdLst
        moved = list(slide_ids)[5]
        slide_ids.remove(moved)
        slide_ids._element.insert(0, moved._element)
        slide_ids.remove(list(slide_ids)[10])
        listed = [slide.partname for slide in slides]
        self.assertEqual(len(listed), 38)
        self.assertEqual([slides[position].partname for position in range(len(slides))], listed)
        self.assertEqual(slides[-1].partname, listed[-1])
        self.assertEqual([slide.partname for slide in slides[2:5]], listed[2:5])
        self.assertEqual(slides[0].slide_id, moved.id)
        self.assertEqual(slides.index(slides[7]), 7)
        with self.assertRaises(IndexError):
            slides[38]

    def test_a_damaged_member_is_refused(self):
        damaged = os.path.join(WORK, "damaged.pptx")
        with zipfile.ZipFile(TEMPLATE) as source, zipfile.ZipFile(damaged, "w", zipfile.ZIP_STORED) as target:
            for info in source.infolist():
                target.writestr(info.filename, source.read(info))
        with open(damaged, "r+b") as stream:
            data = stream.read()
            at = data.index(b"<p:sldIdLst")
            stream.seek(at)
            stream.write(b"<p:sldIDLst")
        with self.assertRaisesRegex(ValueError, "damaged presentation member: ppt/presentation.xml"):
            Presentation(damaged)


if __name__ == "__main__":
    unittest.main(verbosity=2)
