#!/usr/bin/env python3
"""Statements kept in a Word table and printed to PDF by LibreOffice, in the
looks people give their tables, with a manifest in the form of
make_statement_layouts.py's.
Usage: make_word_prints.py <folder> [name-pattern]

Each of the small company's form, the 2019 general form and the annual
export is written as a Word document (other_prints.write_word_table) in
every look of looks(), its balance sheet's sides side by side and one
under the other: the template's table styles, the cells aligned to
their top, middle or foot, the name column narrowed until long names wrap
over two or three lines or widened, rows of an exact height that clip what
does not fit, a serif or sans font scaled to 95%. The pattern (fnmatch)
keeps only the prints whose name matches.
"""
import concurrent.futures
import fnmatch
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_statement_layouts as layouts  # noqa: E402
import other_prints  # noqa: E402
from other_prints import WordLook  # noqa: E402

STYLES = {"grid": "Table Grid", "lightlist": "Light List", "lightgrid": "Light Grid",
          "shading": "Medium Shading 1"}
WIDTHS = {"n2.0": 2.0, "n2.6": 2.6, "wide": 6.0}


def looks():
    """{name: WordLook} of every look printed."""
    out = {}
    for valign in ("top", "center", "bottom"):
        for style, style_name in STYLES.items():
            for width, cm in WIDTHS.items():
                out["%s-%s-%s" % (valign, style, width)] = WordLook(style_name, valign, cm)
        for height in (0.9, 0.8):
            out["%s-exact%g" % (valign, height)] = WordLook("Table Grid", valign, None, height)
        for font in ("sans", "serif"):
            out["%s-n2.0-%s95" % (valign, font)] = WordLook("Table Grid", valign, 2.0, font=font, scale=95)
    return out


def forms():
    """The statements printed: the small company's form, the 2019 form and the annual export,
    each with the balance sheet's two sides side by side and one under the other."""
    out = []
    for sides, suffix in (("two", ""), ("one", "-one-sided")):
        out += [layouts.form_layout("word-small" + suffix, [], "small", sides=sides),
                layouts.form_layout("word-2019" + suffix, [], "2019", sides=sides),
                layouts.layout("word-annual" + suffix, [], sides=sides)]
    return out


def main():
    folder = os.path.abspath(sys.argv[1])
    pattern = sys.argv[2] if len(sys.argv) > 2 else "*"
    os.makedirs(folder, exist_ok=True)
    manifest, sources = [], []
    for spec in forms():
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        for label, look in looks().items():
            writer = "word-pdf-" + label
            if not fnmatch.fnmatch("%s.%s" % (spec["name"], writer), pattern):
                continue
            files = []
            for suffix, sheets in groups:
                stem = "%s%s.%s" % (spec["name"], suffix, writer)
                source = os.path.join(folder, stem + ".docx")
                other_prints.write_word_table(source, sheets, look)
                sources.append(source)
                files.append(stem + ".pdf")
            with layouts.figures_in(spec):
                entry = layouts.expectation(spec, "word-pdf")
            entry["name"] = spec["name"] + "." + writer
            entry["files"] = files
            manifest.append(entry)
    # Two LibreOffice runs side by side, each over half the documents.
    halves = [sources[0::2], sources[1::2]]
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        for done in [pool.submit(layouts.soffice, "pdf", half, folder) for half in halves if half]:
            done.result()
    for source in sources:
        os.remove(source)
    with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as out:
        json.dump(manifest, out, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
