"""Edge cases of the continuation module, on the generated templates.

  riskcontinuations_check.py MODULE TEMPLATE_FOLDER WORK_FOLDER

The module is loaded the way the deck scripts carry it: its text first in
the script's namespace. Runs as unittest; exits non-zero on a failure.
"""

import copy
import os
import sys
import unittest
import zipfile

MODULE, TEMPLATES, WORK = sys.argv[1:4]
del sys.argv[1:4]
NAMES = {}
with open(MODULE, encoding="utf-8") as stream:
    exec(compile(stream.read(), "riskcontinuations.py", "exec"), NAMES)

from pptx import Presentation  # noqa: E402


def insert_table_data(prs, slide_index, table_data, template_row_index=1, table_idx=0, contain_punctuation=False):
    """The rows into the slide's first table, copying the template row."""
    tables = [shape for shape in prs.slides[slide_index].shapes if shape.has_table]
    if not tables:
        return False
    table = tables[table_idx].table
    template = table.rows[template_row_index]._tr
    while len(table.rows) < template_row_index + len(table_data):
        table._tbl.append(copy.deepcopy(template))
    for i, row in enumerate(table_data):
        for c, text in enumerate(row):
            table.rows[template_row_index + i].cells[c].text_frame.paragraphs[0].runs[0].text = text
    return True


def slide_texts(path):
    """The listed slides' texts in order, read back from the package."""
    prs = Presentation(path)
    return ["".join(shape.text_frame.text for shape in slide.shapes if shape.has_text_frame)
            + "|".join(cell.text_frame.text for shape in slide.shapes if shape.has_table
                       for row in shape.table.rows for cell in row.cells)
            for slide in prs.slides]


class FinancialDetailPages(unittest.TestCase):
    def deck(self):
        return Presentation(os.path.join(TEMPLATES, "cw_commercial.pptx"))

    def test_refuses_what_it_does_not_take(self):
        for index, rows, in (
                (5, [["a", "b"]] * 12),
                (6, [["a", "b"]] * 9),
                (6, [["a", "b"]] * 1001),
                (6, [["a", "b", "c"]] * 12)):
            with self.assertRaises(ValueError) as raised:
                NAMES["queue_financial_detail_pages"](self.deck(), index, rows, insert_table_data)
            self.assertEqual(str(raised.exception), "invalid financial detail continuation")

    def test_ten_rows_give_one_queued_page_after_slide_six(self):
        prs = self.deck()
        rows = [["项目%d" % n, "说明%d" % n] for n in range(1, 11)]
        NAMES["queue_financial_detail_pages"](prs, 6, rows, insert_table_data)
        output = os.path.join(WORK, "detail.pptx")
        NAMES["save_tax_presentation"](prs, output)
        texts = slide_texts(output)
        self.assertEqual(len(texts), 40)
        self.assertIn("项目9", texts[6])
        self.assertNotIn("项目10", texts[6])
        self.assertIn("项目10", texts[7])
        with zipfile.ZipFile(output) as archive:
            self.assertIn("ppt/slides/risk-continuation-1.xml", archive.namelist())
        self.assertEqual([n for n in os.listdir(WORK) if n.startswith(".tax-risk")], [])

    def test_a_deleted_anchor_fails_the_save_and_writes_nothing(self):
        for deleted in ("the anchor", "every slide"):
            with self.subTest(deleted=deleted):
                prs = self.deck()
                NAMES["queue_financial_detail_pages"](prs, 6, [["a", "b"]] * 12, insert_table_data)
                slide_ids = prs.slides._sldIdLst
                for entry in list(slide_ids)[6:7] if deleted == "the anchor" else list(slide_ids):
                    slide_ids.remove(entry)
                output = os.path.join(WORK, "deleted.pptx")
                with self.assertRaises(ValueError) as raised:
                    NAMES["save_tax_presentation"](prs, output)
                self.assertEqual(str(raised.exception), "risk continuation anchor was deleted")
                self.assertFalse(os.path.exists(output))
                self.assertEqual([n for n in os.listdir(WORK) if n.startswith(".tax-risk")], [])

    def test_empty_queue_saves_directly(self):
        output = os.path.join(WORK, "plain.pptx")
        NAMES["save_tax_presentation"](self.deck(), output)
        self.assertEqual(len(slide_texts(output)), 39)


class TaxRiskPages(unittest.TestCase):
    def test_grade_heading_changes_in_place(self):
        prs = Presentation(os.path.join(TEMPLATES, "sw_commercial.pptx"))
        slide = prs.slides[5]
        NAMES["set_tax_risk_level"](slide, 2)
        heading = [shape.text_frame.text for shape in slide.shapes if shape.has_text_frame
                   and shape.text_frame.text.startswith("税务风险等级")]
        self.assertEqual(heading, ["税务风险等级：高风险"])
        with self.assertRaises(ValueError):
            NAMES["set_tax_risk_level"](slide, 3)

    def test_nine_risks_make_pages_of_four_four_and_one(self):
        template = os.path.join(TEMPLATES, "sw_commercial.pptx")
        prs = Presentation(template)
        paragraphs = ["风险%d" % n for n in range(1, 10)] + ["建议"]
        NAMES["queue_tax_risk_pages"](prs, template, 5, 1, False, paragraphs)
        output = os.path.join(WORK, "risks.pptx")
        NAMES["save_tax_presentation"](prs, output)
        texts = slide_texts(output)
        self.assertEqual(len(texts), 108)
        self.assertIn("风险4", texts[9])
        self.assertIn("风险8", texts[10])
        self.assertIn("风险9", texts[11])
        self.assertIn("低风险", texts[11])

    def test_a_lone_risk_with_a_long_advice_gets_smaller_type(self):
        template = os.path.join(TEMPLATES, "sw_commercial.pptx")

        def sizes(advice):
            prs = Presentation(template)
            NAMES["queue_tax_risk_pages"](prs, template, 5, 1, False,
                                          ["风险%d" % n for n in range(1, 6)] + [advice])
            page = NAMES["_risk_xml"](prs._risk_queue[0][2])
            found = {}
            for run in page.iter("{%s}r" % NAMES["_RISK_A"]):
                text = run.find("{%s}t" % NAMES["_RISK_A"]).text or ""
                properties = run.find("{%s}rPr" % NAMES["_RISK_A"])
                size = None if properties is None else properties.get("sz")
                if text == "风险5":
                    found["risk"] = size
                elif text == advice + "。":
                    found["advice"] = size
            return found

        template_sizes = sizes("短")
        self.assertNotEqual(template_sizes["advice"], "1100")
        # The advice length counts UTF-16 units: a character outside the
        # basic plane counts twice.
        for advice, small in (("议" * 150, False), ("议" * 151, True), ("\U00020000" * 76, True),
                              ("\U00020000" * 75, False)):
            with self.subTest(length=len(advice), small=small):
                self.assertEqual(sizes(advice),
                                 {"risk": "1200", "advice": "1100"} if small else template_sizes)

    def test_short_requests_are_refused(self):
        template = os.path.join(TEMPLATES, "sw_commercial.pptx")
        for level, paragraphs in ((1, ["a"] * 5), (0, ["a"] * 8)):
            with self.assertRaises(ValueError) as raised:
                NAMES["queue_tax_risk_pages"](Presentation(template), template, 5, level, False, paragraphs)
            self.assertEqual(str(raised.exception), "invalid risk continuation request")


class TaxAssetPages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        from PIL import Image
        cls.charts = []
        for number in range(1, 4):
            path = os.path.join(WORK, "zc.png" if number == 1 else "zc-%d.png" % number)
            Image.new("RGB", (60 + 10 * number, 60), (70 * number, 0, 0)).save(path)
            cls.charts.append(path)

    def deck(self):
        from pptx.util import Cm
        prs = Presentation(os.path.join(TEMPLATES, "sw_commercial.pptx"))
        prs.slides[61].shapes.add_picture(self.charts[0], Cm(1.17), Cm(4.43), height=Cm(12.95))
        return prs

    def saved(self, prs, name):
        output = os.path.join(WORK, name)
        NAMES["save_tax_presentation"](prs, output)
        return Presentation(output), output

    def test_overview_pages(self):
        # (wide cells, with charts) -> per page from slide 61: pictures, first row shown
        for wide, charts, pages in (
                (False, True, [(1, "资产1"), (1, "资产6"), (1, "资产11")]),
                (True, True, [(1, None), (0, "资产1"), (1, None), (0, "资产6"), (1, None), (0, "资产11")]),
                (True, False, [(1, None), (0, "资产1"), (0, "资产6"), (0, "资产11")])):
            with self.subTest(wide=wide, charts=charts):
                prs = self.deck()
                amount = "1,234,567.00" if wide else "1.00"
                rows = [["资产%d" % n, amount, "2.00", "3.00", "4%"] for n in range(1, 16)]
                NAMES["queue_tax_asset_pages"](prs, rows, insert_table_data, self.charts if charts else None)
                saved, output = self.saved(prs, "overview.pptx")
                self.assertEqual(len(saved.slides), 106 + len(pages) - 1)
                shown = []
                for slide in list(saved.slides)[61:61 + len(pages)]:
                    tables = [shape.table for shape in slide.shapes if shape.has_table]
                    shown.append((sum(1 for shape in slide.shapes if shape.shape_type == 13),
                                  tables[0].rows[1].cells[0].text_frame.text if tables else None))
                self.assertEqual(shown, pages)
                if wide and charts:
                    # The chart-only pages centre group i's chart.
                    for number, slide in enumerate(list(saved.slides)[61:67:2]):
                        picture = [shape for shape in slide.shapes if shape.shape_type == 13][0]
                        self.assertEqual(picture.left, (saved.slide_width - picture.width) // 2)
                        self.assertEqual(picture.width, (60 + 10 * (number + 1)) * picture.height // 60)
                with zipfile.ZipFile(output) as archive:
                    # Pictures that the saved deck holds unchanged are shared.
                    self.assertEqual([n for n in archive.namelist() if n.startswith("ppt/media/risk-")], [])

    def test_refusals_leave_slide_61_as_it_was(self):
        rows = [["资产%d" % n, "1.00", "2.00", "3.00", "4%"] for n in range(1, 7)]
        for name, prepare, chart_paths, message in (
                ("too many rows", None, None, "invalid asset overview rows"),
                ("a chart missing", None, [self.charts[0], os.path.join(WORK, "absent.png")],
                 "missing asset group chart"),
                ("two pictures", "extra picture", self.charts[:2], "missing asset chart placement")):
            with self.subTest(name):
                prs = self.deck()
                if prepare:
                    prs.slides[61].shapes.add_picture(self.charts[1], 0, 0, height=100000)
                before = NAMES["_risk_bytes"](prs.slides[61]._element)
                with self.assertRaises(ValueError) as raised:
                    NAMES["queue_tax_asset_pages"](prs, rows * 3 if name == "too many rows" else rows,
                                                   insert_table_data, chart_paths)
                self.assertEqual(str(raised.exception), message)
                self.assertEqual(NAMES["_risk_bytes"](prs.slides[61]._element), before)

    def test_detail_pages_beyond_three_follow_slide_64(self):
        prs = self.deck()
        pages = [[["项目%d-%d" % (page, row), "1.00", "2.00", "+100%", "1）风险"] for row in range(1, 4)]
                 for page in range(1, 6)]
        NAMES["queue_tax_asset_detail_pages"](prs, pages, insert_table_data)
        saved, _ = self.saved(prs, "detail.pptx")
        self.assertEqual(len(saved.slides), 108)
        for page, slide in enumerate(list(saved.slides)[62:67], start=1):
            table = [shape.table for shape in slide.shapes if shape.has_table][0]
            self.assertEqual([row.cells[0].text_frame.text for row in list(table.rows)[1:]],
                             ["项目%d-%d" % (page, row) for row in range(1, 4)])
        with self.assertRaises(ValueError) as raised:
            NAMES["queue_tax_asset_detail_pages"](self.deck(), [pages[0][:1]] * 16, insert_table_data)
        self.assertEqual(str(raised.exception), "invalid asset detail pages")


if __name__ == "__main__":
    unittest.main(verbosity=2)
