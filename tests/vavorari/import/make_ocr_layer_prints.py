#!/usr/bin/env python3
"""Prints of one company's statements as an OCR engine's text layer gives
them, and a manifest in the form of make_statement_layouts.py's.
Usage: make_ocr_layer_prints.py <folder> [--tesseract]

The statements and their figures are make_statement_layouts.py's
(tests/support/layouts). Each print is ReportLab's text as an engine gives
it back: no image under it (a layer alone is what a reader takes from a
scan), each piece drawn invisible (render mode 3) or visible, stretched to
the ink it covers, a little off where the glyphs stand. The pieces are
per word (a run of digits and marks as one), per glyph (each glyph its own
text object at its own x), or an amount's first thousands group glyph by
glyph and the rest as one (1 | 2 | 3 |,456.78); the pieces stand where
the ink is or each cell's are shifted sideways by up to 1.5 glyphs, and the 行次
column stands close before the amounts, its numbers in a run of their
own down the page. Each is also rewritten by `pdftocairo -pdf`, which drops
invisible text: those are refused as holding no text.

With --tesseract, also ReportLab's print rendered at 300 dpi and read by
Tesseract (chi_sim+eng) into a PDF of the image and its text layer.
"""
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "layouts"))
import make_statement_layouts as layouts  # noqa: E402
from reportlab.lib.pagesizes import A4, landscape  # noqa: E402
from reportlab.pdfbase import pdfmetrics  # noqa: E402
from reportlab.pdfgen import canvas  # noqa: E402

layout = layouts.layout

# (layout, the 行次 column's gap before the longest amount, in glyphs, or None
# where it stays in its own column).
LAYOUTS = [
    (layout("ocr-annual", []), None),
    (layout("ocr-number-lines", [], numberLines=True), None),
    (layout("ocr-close-line-numbers", [], numberLines=True), 0.6),
    (layout("ocr-touching-line-numbers", [], numberLines=True), 0.25),
]
# How the engine cuts a line into pieces.
PIECES = ("word", "glyph", "first-group")
# How far the pieces stand off their ink, in glyphs.
SHIFTS = {"at-ink": 0.0, "shift-0.5": 0.5, "shift-1.5": 1.5}
AMOUNT = re.compile(r"^[-(]?\d{1,3}(,\d{3})*(\.\d+)?\)?$")
LINE_NUMBER = re.compile(r"^\d{1,2}$")


def words_of(text, pieces):
    """[(offset, piece)] of one printed text as the engine cuts it."""
    words = layouts.ocr_words(text)
    if pieces == "word":
        return words
    out = []
    for offset, word in words:
        if pieces == "glyph":
            out += [(offset + n, glyph) for n, glyph in enumerate(word)]
        elif AMOUNT.match(word) and "," in word:
            head = word.index(",")
            out += [(offset + n, glyph) for n, glyph in enumerate(word[:head])]
            out.append((offset + head, word[head:]))
        else:
            out.append((offset, word))
    return out


def closer_numbers(plan, font, gap):
    """The plan with its line numbers moved right, in one run down the
    page, centred gap glyphs before where the longest amount begins."""
    amounts = [(x - pdfmetrics.stringWidth(text, font, size), size) for text, x, y, size, align, _ in plan
               if align == "right" and AMOUNT.match(text)]
    if not amounts:
        return plan
    start, size = min(amounts)
    digit = pdfmetrics.stringWidth("0", font, size)
    numbers = [entry for entry in plan if entry[4] == "centre" and LINE_NUMBER.match(entry[0])
               and entry[1] < start]
    if not numbers:
        return plan
    # The column's numbers are centred: the widest (two digits) ends gap before it.
    centre = start - gap * digit - digit
    return [(text, centre, y, size, align, room) if (text, x, y, size, align, room) in numbers
            else (text, x, y, size, align, room) for text, x, y, size, align, room in plan]


def write_layer(path, sheets, right_headings, pieces, shift, visible, gap, seed):
    font = layouts.cjk_font()
    page_width, page_height = landscape(A4)
    jitter = random.Random(seed)
    c = canvas.Canvas(path, pagesize=landscape(A4))
    for sheet in sheets:
        plan = layouts.reportlab_plan(sheet, right_headings, page_width, page_height)
        if gap is not None:
            plan = closer_numbers(plan, font, gap)
        for text, x, y, size, align, _ in plan:
            width = pdfmetrics.stringWidth(text, font, size)
            start = {"left": x, "right": x - width, "centre": x - width / 2}[align]
            digit = pdfmetrics.stringWidth("0", font, size)
            # The engine's boxes of one cell stand off its ink together, each
            # piece a little off that again.
            moved = jitter.uniform(-shift, shift) * digit
            for offset, word in words_of(text, pieces):
                layouts.draw_ocr_word(c, text, offset, word, start, y, font, size, jitter, moved, visible)
        c.showPage()
    c.save()


def tesseract_scan(path, sheets, right_headings):
    with tempfile.TemporaryDirectory() as work:
        printed = os.path.join(work, "print.pdf")
        layouts.write_reportlab(printed, sheets, right_headings)
        subprocess.run(["pdftoppm", "-r", "300", "-gray", "-png", printed, os.path.join(work, "page")], check=True)
        images = sorted(os.path.join(work, name) for name in os.listdir(work) if name.endswith(".png"))
        listing = os.path.join(work, "pages.txt")
        with open(listing, "w") as out:
            out.write("\n".join(images) + "\n")
        base = os.path.join(work, "scan")
        subprocess.run(["tesseract", listing, base, "-l", "chi_sim+eng", "--dpi", "300", "pdf"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shutil.move(base + ".pdf", path)


def entry_of(spec, name, files, refusal=None):
    with layouts.figures_in(spec):
        entry = layouts.expectation(spec, "reportlab")
    entry["name"] = name
    entry["files"] = files
    if refusal:
        entry["refusal"] = refusal
    return entry


def main():
    folder = os.path.abspath(sys.argv[1])
    os.makedirs(folder, exist_ok=True)
    manifest = []
    seed = 20231231
    for spec, gap in LAYOUTS:
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        for pieces in PIECES:
            for shift_name, shift in SHIFTS.items():
                for visible in (False, True):
                    label = "%s.%s.%s.%s" % (spec["name"], pieces, shift_name, "visible" if visible else "invisible")
                    files = []
                    for suffix, sheets in groups:
                        name = "%s%s.pdf" % (label, suffix)
                        seed += 1
                        write_layer(os.path.join(folder, name), sheets, spec["rightHeadings"], pieces, shift,
                                    visible, gap, seed)
                        files.append(name)
                    manifest.append(entry_of(spec, label, files))
                    rewritten = []
                    for name in files:
                        again = name[:-4] + ".cairo.pdf"
                        subprocess.run(["pdftocairo", "-pdf", os.path.join(folder, name), os.path.join(folder, again)],
                                       check=True)
                        rewritten.append(again)
                    # Cairo writes no invisible text: a page of nothing to read.
                    manifest.append(entry_of(spec, label + ".cairo", rewritten,
                                             None if visible else "未包含可提取文字"))
        if "--tesseract" in sys.argv and shutil.which("tesseract"):
            files = []
            for suffix, sheets in groups:
                name = "%s%s.tesseract.pdf" % (spec["name"], suffix)
                tesseract_scan(os.path.join(folder, name), sheets, spec["rightHeadings"])
                files.append(name)
            manifest.append(entry_of(spec, spec["name"] + ".tesseract", files))
    with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as out:
        json.dump(manifest, out, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
