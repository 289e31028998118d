"""Checks the template decks against what the deck scripts and the native
builders look for: per slide the placeholder keys (each the whole text of
one run of a shape that stands directly in the shape tree, none twice),
the tables (columns, header row and template row), unique shape ids, the
fixed ids of the native builders and the score bars among the rounded
rectangles. Prints "ok <decks>" or raises.

  ppt_templates_check.py TEMPLATE_FOLDER NATIVE_FOLDER
"""

import os
import sys
import zipfile

from lxml import etree

from pptx import Presentation

P = "{http://schemas.openxmlformats.org/presentationml/2006/main}"
A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
THEMES = ["commercial", "dark", "red", "green", "white"]
ASSET_DETAIL_COLUMNS = [121.55, 97.5, 96.65, 101.15, 494.95]


def keys(prefixes, fields):
    return {"%s-%s" % (p, f) for p in prefixes for f in fields}


def cw_expected():
    slides = {0: ({"1", "2", "汇报人：Lunvaro", "Lunvaro"}, [])}
    slides[1] = ({"1"}, [])
    slides[7] = ({"1"}, [])
    for n in range(1, 5):
        slides[1 + n] = (keys(range(1, n + 1), range(1, 9)), [])      # 2 to 5
        slides[8 + n] = (keys(range(1, n + 1), range(1, 9)), [])      # 9 to 12
        slides[13 + n] = (keys(range(1, n + 1), range(1, 9)), [])     # 14 to 17
        slides[18 + n] = (keys(range(1, n + 1), range(1, 7)), [])     # 19 to 22
        slides[24 + n] = (keys(range(1, n + 1), range(1, 7)), [])     # 25 to 28
    slides[6] = (set(), [2])
    slides[8] = (keys(range(1, 4), range(1, 5)), [])
    slides[13] = (set(), [4])
    slides[18] = ({"1", "2", "3", "4"}, [])
    slides[23] = slides[29] = (set(), [4])
    slides[24] = slides[30] = (set(), [5])
    slides[31] = (keys(range(1, 5), range(1, 3)) | {"1", "2", "3", "4"}, [])
    slides[32] = (set(), [])
    slides[33] = (set(), [8])
    slides[34] = (set(), [10])
    slides[35] = (keys(range(1, 4), range(1, 7)) | {"end"}, [])
    slides[36] = (keys(range(2, 4), range(1, 7)) | {"end"}, [])
    slides[37] = ({"元"}, [(3, 14)])
    slides[38] = ({"元"}, [(6, 18)])
    return slides, 39


def risk_section(slides, first, two, native):
    text_pages = 2 if two else 1
    for offset in range(text_pages):
        slides[first + offset] = ({"suggest", "健康"} if native else {"suggest"}, [])
    for level, grade in ((0, "中风险"), (1, "高风险")):
        for blocks in range(1, 5):
            page = first + text_pages + level * 4 + blocks - 1
            found = {str(n) for n in range(1, blocks + 1)} | {"suggest"}
            if native and grade == "中风险":
                found.add(grade)
            slides[page] = (found, [])


def sw_expected(presenter, native):
    cover = {"1", "2", "汇报人：" + presenter} | (set() if native else {presenter})
    slides = {0: (cover, [])}
    slides[1] = (keys([1, 3, 4], range(1, 5)), [])
    slides[2] = (keys(range(1, 5), [1, 2, 4]), [])
    slides[3] = (keys([1, 3, 4], [1, 2]), [])
    slides[4] = (keys(range(1, 5), [1, 2]), [])
    for first, two in ((5, False), (23, False), (36, False), (52, False), (65, True), (79, False), (92, False)):
        risk_section(slides, first, two, native)
    for page, count in zip(range(14, 21), (1, 2, 3, 4, 6, 8, 10)):
        slides[page] = (keys(range(1, count + 1), range(1, 4)), [])
    slides[21] = slides[22] = (set(), [4])
    for page, columns in zip(range(32, 36), (4, 2, 5, 3)):
        slides[page] = ({"1", "2", "3"}, [columns])
    slides[45] = (set(), [3])
    for page in range(46, 52):
        count = page - 45
        slides[page] = (keys(range(1, count + 1), [1, 3] if count == 5 and native else [1, 2, 3]), [])
    slides[61] = (set(), [5])
    slides[62] = slides[63] = slides[64] = (set(), [5])
    slides[75] = (keys(range(1, 5), range(1, 5)), [])
    for page in range(76, 79):
        slides[page] = (keys(range(1, page - 74), range(1, 4)), [])
    slides[88] = (set(), [3])
    slides[89] = slides[90] = slides[91] = (set(), [5])
    slides[101] = ({"score", "status", "comment"} | {"%s%d-%d" % (c, n, f) for c in "AB" for n in range(1, 5)
                                                     for f in (1, 2)}, [])
    slides[102] = (keys(range(1, 7), [1, 2]), [])
    slides[103] = (keys(range(1, 8), [1, 2]), [])
    slides[104] = ({"元"}, [(3, 14)])
    slides[105] = ({"元"}, [(6, 18)])
    return slides, 106


def check_slide(deck, index, xml, expected_keys, expected_tables, all_keys):
    where = "%s slide %d" % (deck, index)
    tree = xml.find(P + "cSld/" + P + "spTree")
    ids = [int(e.get("id")) for e in tree.iter(P + "cNvPr")]
    assert len(ids) == len(set(ids)), where + ": shape ids repeat %s" % ids
    seen = {}
    for shape in tree.findall(P + "sp"):
        for run in shape.iter(A + "r"):
            text = "".join(t.text or "" for t in run.iter(A + "t")).strip()
            if text in all_keys:
                seen[text] = seen.get(text, 0) + 1
    found = set(seen)
    assert expected_keys <= found, where + ": keys missing %s" % sorted(expected_keys - found)
    twice = [k for k, n in seen.items() if n > 1 and k in expected_keys]
    assert not twice, where + ": keys twice %s" % twice
    for nested in tree.findall(P + "grpSp"):
        for run in nested.iter(A + "t"):
            assert (run.text or "").strip() not in expected_keys, where + ": key inside a group"
    tables = [frame.find(".//" + A + "tbl") for frame in tree.findall(P + "graphicFrame")]
    tables = [t for t in tables if t is not None]
    assert len(tables) == len(expected_tables), where + ": %d tables" % len(tables)
    for table, wanted in zip(tables, expected_tables):
        columns, rows = wanted if isinstance(wanted, tuple) else (wanted, None)
        grid = table.findall(A + "tblGrid/" + A + "gridCol")
        found_rows = table.findall(A + "tr")
        assert len(grid) == columns, where + ": %d columns" % len(grid)
        assert len(found_rows) >= 2 and (rows is None or len(found_rows) == rows), where + ": %d rows" % len(found_rows)
        for row in found_rows:
            cells = row.findall(A + "tc")
            assert len(cells) == columns, where + ": a row of %d cells" % len(cells)
            for cell in cells:
                assert cell.find(A + "txBody/" + A + "p/" + A + "r") is not None, where + ": a cell without a run"


def round_rects(xml):
    tree = xml.find(P + "cSld/" + P + "spTree")
    found = []
    for shape in tree.findall(P + "sp"):
        geometry = shape.find(P + "spPr/" + A + "prstGeom")
        if geometry is not None and geometry.get("prst") == "roundRect":
            found.append(int(shape.find(P + "nvSpPr/" + P + "cNvPr").get("id")))
    return found


def check_deck(path, expected, count, native):
    deck = os.path.basename(path)
    slides, wanted = expected
    all_keys = set().union(*(k for k, _ in slides.values()))
    with zipfile.ZipFile(path) as archive:
        assert archive.testzip() is None
        prs = Presentation(path)
        assert len(prs.slides) == wanted, "%s: %d slides" % (deck, len(prs.slides))
        for index, slide in enumerate(prs.slides):
            xml = etree.fromstring(archive.read(slide.partname.lstrip("/")))
            expected_keys, tables = slides.get(index, (set(), []))
            check_slide(deck, index, xml, expected_keys, tables, all_keys)
            rels = archive.read("ppt/slides/_rels/%s.rels" % slide.partname.rsplit("/", 1)[1]).decode()
            assert "notesSlide" not in rels, deck + ": a slide with notes"
        if count == 39:
            # The treemap picture covers slide 32 from 0.12 cm down: no text
            # may lie under it.
            texts = [shape.text_frame.text for shape in prs.slides[32].shapes
                     if shape.has_text_frame and shape.text_frame.text.strip()]
            assert not texts, "%s slide 32: text under the treemap %s" % (deck, texts)
        if count == 106:
            ids61 = {int(e.get("id")) for e in etree.fromstring(archive.read(prs.slides[61].partname.lstrip("/"))
                                                               ).iter(P + "cNvPr")}
            assert {3, 4, 5, 6, 8, 9} <= ids61, deck + ": asset overview ids %s" % sorted(ids61)
            # The asset overview takes the first chart's place from its only
            # picture, which the deck adds: the template slide has none.
            for page in (61, 88):
                assert not any(shape.shape_type == 13 for shape in prs.slides[page].shapes), \
                    "%s slide %d: a picture of its own" % (deck, page)
            # The asset detail pages are split by a measure that assumes these
            # column widths (one point a pixel).
            for page in (62, 63, 64):
                table = etree.fromstring(archive.read(prs.slides[page].partname.lstrip("/"))).find(".//" + A + "tbl")
                widths = [int(g.get("w")) for g in table.findall(A + "tblGrid/" + A + "gridCol")]
                assert all(abs(w - m * 12700) <= 127 for w, m in zip(widths, ASSET_DETAIL_COLUMNS)), \
                    "%s slide %d: detail columns %s" % (deck, page, widths)
            for page, bars in ((102, [8, 21, 29, 37, 45, 53]), (103, [8, 21, 29, 37, 45, 53, 43])):
                found = round_rects(etree.fromstring(archive.read(prs.slides[page].partname.lstrip("/"))))
                assert [found[3 * k] for k in range(1, len(bars) + 1)] == bars, "%s slide %d bars %s" % (
                    deck, page, found)
    return deck


def main():
    templates, native = sys.argv[1], sys.argv[2]
    checked = []
    for theme in THEMES:
        checked.append(check_deck(os.path.join(templates, "cw_%s.pptx" % theme), cw_expected(), 39, False))
        checked.append(check_deck(os.path.join(templates, "sw_%s.pptx" % theme), sw_expected("Pelumo", False), 106,
                                  False))
        checked.append(check_deck(os.path.join(native, "sw_%s.pptx" % theme), sw_expected("Lunvaro", True), 106,
                                  True))
    print("ok %d" % len(checked))


if __name__ == "__main__":
    main()
