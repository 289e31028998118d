#!/usr/bin/env python3
"""Statements kept in web-based accounting software and printed from its
page, with a manifest in the form of make_statement_layouts.py's.
Usage: make_web_prints.py <folder> [name-pattern]

The small company's form and the 2019 general form, each balance sheet's
sides side by side and one under the other, the small form with its 行次
column and the 2019 form also with one, are written as a web page
(other_prints.web_page) in the looks of looks(): the cells boxed, ruled
under the rows or bare, the name column narrowed until long names wrap over
two or three lines, serif or sans at 9 to 11 pt, the headings and title
centred or at their left, zebra rows. Each page is printed by Chromium
(with its header and footer: the date, the page's title, its address, the
page's number, or without, by turns) and by LibreOffice Writer's web import. The
pattern (fnmatch) keeps only the prints whose name matches.
"""
import concurrent.futures
import fnmatch
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_statement_layouts as layouts  # noqa: E402
import other_prints  # noqa: E402
from other_prints import WebLook  # noqa: E402

BORDERS = ("boxed", "rows", "none")
WIDTHS = {"w": None, "n2.0": 2.0, "n3.0": 3.0}
FONTS = ("sans", "serif")
SIZES = (9, 10, 11)


def looks():
    """{name: WebLook}: every border with every name width, the font,
    size, heading and zebra varied along (not all of their products)."""
    out = {}
    n = 0
    for borders in BORDERS:
        for width, cm in WIDTHS.items():
            for turn in range(2):
                font = FONTS[(n // 2 + turn) % 2]
                size = SIZES[n % 3]
                heading = "left" if (n // 2) % 2 else "center"
                zebra = n % 4 == 1
                name = "%s-%s-%s%d-%s%s" % (borders, width, font, size, heading, "-zebra" if zebra else "")
                out[name] = WebLook(borders, cm, font, size, heading, zebra, "left" if n % 5 == 3 else "center")
                n += 1
    return out


def forms():
    out = []
    for sides, suffix in (("two", ""), ("one", "-one-sided")):
        out += [layouts.form_layout("web-small" + suffix, [], "small", sides=sides),
                layouts.form_layout("web-2019" + suffix, [], "2019", sides=sides),
                layouts.form_layout("web-2019-lines" + suffix, [], "2019", sides=sides, lineColumn=True)]
    return out


# How each page is printed: Chromium bare or with its header and footer, or Writer.
PRINTERS = ("chromium", "chromium-margins", "writer")


def main():
    folder = os.path.abspath(sys.argv[1])
    pattern = sys.argv[2] if len(sys.argv) > 2 else "*"
    os.makedirs(folder, exist_ok=True)
    manifest, pages, printed = [], [], []
    all_looks = list(looks().items())
    for index, spec in enumerate(forms()):
        with layouts.figures_in(spec):
            groups = layouts.sheet_groups(spec)
        for turn, (label, look) in enumerate(all_looks):
            # Chromium with its header and footer or without, by turns; Writer each.
            chromium = "chromium-margins" if (turn + index) % 2 else "chromium"
            for printer in (chromium, "writer"):
                writer = "web-%s-%s" % (printer, label)
                if not fnmatch.fnmatch("%s.%s" % (spec["name"], writer), pattern):
                    continue
                files = []
                for suffix, sheets in groups:
                    stem = "%s%s.%s" % (spec["name"], suffix, writer)
                    if printer == "writer":
                        source = os.path.join(folder, stem + ".html")
                        other_prints.write_web_page(source, sheets, look)
                        pages.append(source)
                    else:
                        printed.append((os.path.join(folder, stem + ".pdf"), sheets, printer == "chromium-margins",
                                        look))
                    files.append(stem + ".pdf")
                with layouts.figures_in(spec):
                    entry = layouts.expectation(spec, "chromium")
                entry["name"] = spec["name"] + "." + writer
                entry["files"] = files
                manifest.append(entry)
    with concurrent.futures.ThreadPoolExecutor(3) as pool:
        jobs = [pool.submit(other_prints.print_web_page, path, sheets, margins, look)
                for path, sheets, margins, look in printed]
        halves = [pages[0::2], pages[1::2]]
        # LibreOffice Writer's web import prints each page.
        jobs += [pool.submit(layouts.soffice, "pdf", half, folder, "writer_web_pdf_Export") for half in halves if half]
        for done in jobs:
            done.result()
    for source in pages:
        os.remove(source)
    with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as out:
        json.dump(manifest, out, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
