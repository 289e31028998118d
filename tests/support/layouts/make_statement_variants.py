#!/usr/bin/env python3
"""Writes the statements of the layouts and of the corpus again as their
near variants, each with its truth, and a manifest.
Usage: make_statement_variants.py <folder> [--corpus <made statements folder>] [--part k/n] [--sample n]
           [--names <file>] | --list [--corpus …]
(--part 2/3: the second of three parts, the variants at places 1, 4, 7 …
of the whole list; --sample 20: only the variants whose name's hash a
twentieth holds; --names: only the variants the file names, one a line;
--list: every variant's name, kind, source, its grade and writer, one JSON
object a line, nothing written.)

The sources (variant_sources.py): every statement layout of
make_statement_layouts.py whose truth is one set read whole, by its
generator's own sheets and figures, and every such workbook of the corpus
(its statements folder as the corpus's make script writes it). The kinds:
  control    the source written again as it is (a workbook and a print);
  names      its lines under every other name the forms' table and
             companies give them, the totals and the net profit of every
             source, every line of the forms' own layouts;
  notes      followed by notes under each heading (none, 附注, 财务报表附注,
             一、资产负债表项目注释 / 二、利润表项目注释, 五、主要项目注释,
             七、合并财务报表项目注释) holding a line's breakdown, a movement
             table, 营业收入和营业成本 and the tax reconciliation from 利润总额
             to 所得税费用, on a sheet after, under it, on pages after; the
             balance sheet's items' notes alone;
  cash-flow  followed by its cash-flow statement, titled and untitled, on
             its sheet (page) and on the next;
  supplement followed by its cash-flow statement untitled, and its 补充资料
             (净利润, 财务费用: lines the income statement prints too) on a
             sheet (page) of its own;
  breaks     broken over sheets and pages at every group's start and end,
             with and without the heading row again, with and without （续）;
  beside     its balance sheet and income statement side by side, and each
             beside another company's (two sets: the truth is a refusal);
  units      its unit only in its titles, its sheets' names or a page's
             title, and (of a 元 workbook) the same in 万元;
  negatives  its negatives by number format, in parentheses of either
             width, after △, with a trailing minus, printed so; its nils
             as －, —, --, a typed 0 or a 0.00 by label;
  ocr        as an OCR engine reads it back: a glyph of a total's or an
             item's name read as its look-alike (read right, under the name
             printed), a digit of an amount read as a letter (refused
             naming the line and the letter) (variant_ocr.py);
  arrangements  as other programs arrange it: group rows, the report form,
             the heading row again, two companies' columns, a grand total
             one glyph off, a watermark, two column blocks, thousands
             spaced apart, no unit (variant_arrangements.py);
  headings   the heading row again against a line: right above one, the
             names either side wrapped onto rows of their own, the claims'
             side headed again (variant_arrangements.py);
  untranslated  a two-sided bilingual balance sheet's name printed without
             its translation beside the other side's Chinese over its
             English carrying the figures, an assets' and a claims' line
             (variant_arrangements.py);
  print-writers  as other PDF writers print it: a two-glyph stamp, a
             watermark tiled over the page (variant_print_writers.py);
  slips      one total printed 1,000 of its unit off its lines, every
             total of the forms under every name the generators' table
             gives it: a workbook read with the break noted, a print
             refused naming the total and the difference (variant_slips.py).
Each variant's sheets are written by its kind's writer (openpyxl's .xlsx or
a ReportLab print) and each label also as an .xls by xlwt and, where a print
shows what its truth rests on, printed by LibreOffice from its workbook set
to one page wide (the writers xlwt and soffice; one soffice run prints a
part's workbooks in batches).
The forms' own layouts (variant_sources.FULL_LAYOUTS) get every variant of
every kind (the small-enterprise and the 2001 form, whose layouts print no
negative figure, their negatives of a loss year of their own); every other source each kind's variants dealt out in turn, the
corpus's about three a kind, the layouts' one of two kinds each and one of
each kind added since (arrangements, slips, supplement, headings,
untranslated).

manifest.json: [{name, kind, source, writer, files, truth}], the truth in
the corpus's form (statements/truth.json): company, reportDate, unit,
balance {item: [closing, opening]}, income {line: [current, comparison]}
in 元, aliases {printed name: the source's}, closure, and refuse with
refusalWords where the variant's truth is a refusal.
"""
import datetime
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_statement_layouts as layouts  # noqa: E402
import variant_kinds as kinds  # noqa: E402
import variant_ocr as ocr  # noqa: E402
import variant_pages as pages  # noqa: E402
from variant_sheets import write_workbook, write_xls  # noqa: E402
from variant_slips import as_printed  # noqa: E402
from variant_sources import corpus_sources, layout_sources  # noqa: E402

KINDS = [("control", kinds.control_makers), ("names", kinds.names_makers), ("notes", kinds.notes_makers),
         ("cash-flow", kinds.cash_flow_makers), ("breaks", pages.breaks_makers), ("beside", pages.beside_makers),
         ("units", kinds.units_makers), ("negatives", kinds.negatives_makers), ("ocr", ocr.ocr_makers)]
KINDS.append(("reports", __import__("variant_reports").reports_makers))
# A layout's kinds are dealt out among these; a kind added after them is
# dealt on its own, so that it leaves every other's variants as they were.
DEALT_KINDS = len(KINDS)
# The reports kind joined the deal after these kinds' variants were read:
# their layouts dealt among the kinds before it are written still, so that
# the faults those inputs hold stay read.
KEPT_DEAL = DEALT_KINDS - 1
KEPT_DEAL_KINDS = ("ocr",)
arrangements = __import__("variant_arrangements")
KINDS.append(("arrangements", arrangements.arrangement_makers))
slips = __import__("variant_slips")
KINDS.append(("slips", slips.slips_makers))
KINDS.append(("supplement", kinds.supplement_makers))
KINDS.append(("headings", arrangements.heading_makers))
KINDS.append(("conventions", __import__("variant_conventions").conventions_makers))
KINDS.append(("untranslated", arrangements.untranslated_makers))
print_writers = __import__("variant_print_writers")
KINDS.append(("print-writers", print_writers.print_writer_makers))
KINDS.append(("going-on", __import__("variant_going_on").going_on_makers))
# Of a corpus source, about this many variants of each kind.
CORPUS_SHARE = 3
# Of a layout, the variants of this many kinds.
LAYOUT_KINDS = 2


def sampled(name, sample):
    """Whether a sample of one in sample holds the variant: by its name's
    hash, so that the variants added later leave the others' choice."""
    return sample <= 1 or int(hashlib.sha1(name.encode("utf-8")).hexdigest()[:8], 16) % sample == 0


def short(source):
    return source.name.split("/")[-1]


def dealt(source, kind_number, makers):
    """The makers of one kind this source writes, dealt by the source's
    name, so that a source added leaves every other's as they were."""
    number = int(hashlib.sha1(source.name.encode("utf-8")).hexdigest()[:8], 16)
    if source.grade == "full":
        return makers
    if source.grade == "corpus":
        stride = max(1, len(makers) // CORPUS_SHARE)
        return [maker for place, maker in enumerate(makers) if place % stride == number % stride]
    if not makers:
        return []
    if kind_number >= DEALT_KINDS:
        return [makers[number % len(makers)]]
    deals = [DEALT_KINDS] + ([KEPT_DEAL] if KINDS[kind_number][0] in KEPT_DEAL_KINDS else [])
    out = []
    for deal in deals:
        maker = dealt_in(number, kind_number, makers, deal)
        if maker is not None and maker not in out:
            out.append(maker)
    return out


def dealt_in(number, kind_number, makers, deal):
    """The maker a layout writes of one kind when its kinds are dealt
    among the first deal, or None."""
    chosen = {1 + (number + step * 3) % (deal - 1) for step in range(LAYOUT_KINDS)}
    if kind_number not in chosen:
        return None
    return makers[(number // deal) % len(makers)]


def other_writers(makers):
    """The makers with each label also written as an .xls and printed by an
    office suite, once a label whichever writers it has."""
    out = list(makers)
    labels = []
    for label, _, make in makers:
        if label not in [known for known, _ in labels]:
            labels.append((label, make))
    for label, make in labels:
        if label not in kinds.PRINT_ONLY:
            out.append((label, kinds.XLS, make))
        if label not in kinds.UNPRINTED:
            out.append((label, kinds.OFFICE, make))
    return out


def variants(sources):
    """Every variant in order: (name, kind, source, writer, make)."""
    out = []
    for source in sources:
        for kind_number, (kind, makers_of) in enumerate(KINDS):
            if kind == "control" and source.grade == "layout":
                continue   # the layout itself is read beside them
            if source.kinds and kind not in source.kinds:
                continue
            makers = dealt(source, kind_number, makers_of(source))
            # Group rows beside an English column, dealt or not.
            if kind == "arrangements":
                makers += [maker for maker in arrangements.english_column_makers(source)
                           if maker[:2] not in [known[:2] for known in makers]]
            # The forms' figures in a unit kept exact, beside the deal.
            if kind == "slips" and source.grade == "full":
                makers += slips.exact_unit_makers(source)
            for label, writer, make in other_writers(makers):
                out.append(("%s/%s/%s.%s" % (kind, short(source), label, writer), kind, source, writer, make))
    return out


def printable(sheet):
    """The sheet as a print shows it: a date cell as its date's text."""
    for cell, value in sheet.cells.items():
        if isinstance(value, datetime.date):
            sheet.cells[cell] = "%d年%d月%d日" % (value.year, value.month, value.day)
    return sheet


def arguments(argv):
    folder, corpus, part, sample, names, listing = None, None, (1, 1), 1, None, False
    items = iter(argv)
    for argument in items:
        if argument == "--corpus":
            corpus = next(items)
        elif argument == "--part":
            which, _, parts = next(items).partition("/")
            part = (int(which), int(parts))
        elif argument == "--sample":
            sample = int(next(items))
        elif argument == "--names":
            names = next(items)
        elif argument == "--list":
            listing = True
        else:
            folder = argument
    if not folder and not listing:
        sys.exit(__doc__.split("\n")[2])
    return folder and os.path.abspath(folder), corpus, part, sample, names, listing


def listed(every):
    """The variants as --list prints them: one JSON object a line."""
    return "".join(json.dumps({"name": name, "kind": kind, "source": source.name, "grade": source.grade,
                               "writer": writer}, ensure_ascii=False) + "\n"
                   for name, kind, source, writer, _ in every)


def write_variant(folder, stem, writer, sheets, office):
    """The variant's file in folder (an office print's workbook into office,
    to be printed with the others); its name."""
    if writer == kinds.WORKBOOK:
        write_workbook(os.path.join(folder, stem + ".xlsx"), sheets)
        return stem + ".xlsx"
    if writer == kinds.XLS:
        write_xls(os.path.join(folder, stem + ".xls"), sheets)
        return stem + ".xls"
    if writer == kinds.OFFICE:
        write_workbook(os.path.join(office, stem + ".xlsx"), sheets, fitted=True)
        return stem + ".pdf"
    layouts.write_reportlab(os.path.join(folder, stem + ".pdf"), [printable(sheet) for sheet in sheets])
    return stem + ".pdf"


def hides_a_value(pdf):
    """Whether a print shows a cell's value as ### (too wide for its cell)."""
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          universal_newlines=True, check=True).stdout
    return "###" in text


def named_as_printed(pdf, words, companies):
    """A refusal's words as an office print holds them: a company's name its
    cell cut after the label (编制单位：湖南湘 of 湖南湘江精工机械有限公司) is
    named by the start the print shows, the file holding no more of it."""
    text = subprocess.run(["pdftotext", pdf, "-"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          universal_newlines=True, check=True).stdout
    text = "".join(text.split())
    named = []
    for word in words:
        if word in companies and word not in text:
            word = next((word[:end] for end in range(len(word) - 1, 1, -1) if "：" + word[:end] in text), word)
        named.append(word)
    return named


def cut_in_print(pdf, shown):
    """The first line of shown ([kind, name, text] in the print's order)
    whose amount the office print holds not whole (cut at its cell's edge):
    (kind, the name's Chinese words), or None."""
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          universal_newlines=True, check=True).stdout
    text = "".join(text.split())
    for kind, name, amount in shown:
        if "".join(amount.split()) not in text:
            words = re.findall(r"[\u4e00-\u9fff（）()、：]+", name)
            return kind, max(words, key=len) if words else "".join(name.split())
    return None


def main():
    folder, corpus, (which, parts), sample, names, listing = arguments(sys.argv[1:])
    sources = layout_sources() + (corpus_sources(os.path.abspath(corpus)) if corpus else [])
    every = variants(sources)
    if listing:
        sys.stdout.write(listed(every))
        return
    os.makedirs(folder, exist_ok=True)
    wanted = None
    if names:
        with open(names, encoding="utf-8") as handle:
            wanted = {line.rstrip("\n") for line in handle if line.strip()}
    manifest = []
    chosen = [variant for variant in every if sampled(variant[0], sample)
              and (wanted is None or variant[0] in wanted)]
    office = os.path.join(folder, "office")
    os.makedirs(office, exist_ok=True)
    printed = []
    for place, (name, kind, source, writer, make) in enumerate(chosen):
        if place % parts != which - 1:
            continue
        sheets, truth = make()
        truth = as_printed(truth, writer)
        stem = "%s-%s" % (kind, hashlib.sha1(name.encode("utf-8")).hexdigest()[:12])
        file = write_variant(folder, stem, writer, sheets, office)
        if writer == kinds.OFFICE:
            printed.append(os.path.join(office, stem + ".xlsx"))
        manifest.append({"name": name, "kind": kind, "source": source.name, "writer": writer, "files": [file],
                         "truth": truth})
    # The office suite's prints in one go, its start paid once for them all.
    layouts.soffice("pdf", printed, office)
    for path in printed:
        stem = os.path.splitext(os.path.basename(path))[0]
        os.replace(os.path.join(office, stem + ".pdf"), os.path.join(folder, stem + ".pdf"))
    shutil.rmtree(office)
    # The office suite prints a value too wide for its cell as ###: the
    # reader may say what it read in its place.
    for entry in manifest:
        if entry["writer"] == kinds.OFFICE and hides_a_value(os.path.join(folder, entry["files"][0])):
            entry["truth"].setdefault("readNotedWords", []).append("###")
        shown = entry["truth"].pop("printCut", None)
        cut = shown and entry["writer"] == kinds.OFFICE and cut_in_print(os.path.join(folder, entry["files"][0]), shown)
        if cut:
            # Refused naming the line whose amount the print cut off.
            entry["truth"].update(refuse=True, refusalWords=[cut[1], "截断"])
            if cut[0] != "balance":
                entry["truth"]["closurePage"] = "either"
        if entry["writer"] == kinds.OFFICE and entry["truth"].get("refusalWords"):
            entry["truth"]["refusalWords"] = named_as_printed(os.path.join(folder, entry["files"][0]),
                                                              entry["truth"]["refusalWords"],
                                                              (entry["truth"].get("company"), pages.OTHER_COMPANY))
    with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as out:
        json.dump(manifest, out, ensure_ascii=False, indent=1)
    print("%d variants of %d sources" % (len(manifest), len(sources)))


if __name__ == "__main__":
    main()
