#!/usr/bin/env python3
"""Writes invoice lists and payroll books as their near variants, each with
its truth, and a manifest.
Usage: make_list_variants.py <folder> [--corpus <made corpus folder>] [--sample n] [--names <file>]
       | --list [--corpus …]
(--corpus: the folder the corpus's make scripts wrote invoice_lists/ and
payroll/ into; --sample 20: only the variants whose name's hash a twentieth
holds; --names: only the variants the file names, one a line; --list: each
variant's name, kind, source, path and writer, one JSON object a line,
nothing written.) Each variant is written as a workbook (openpyxl) and as
an Excel 97 .xls (xlwt, of the same cells: its name ends ".xls").

The variants (list_variants.py, book_variants.py, corpus_lists.py): of the
generators' invoices and employees, each optional column left out, the rows
marked by kind (行类型 发票 | 明细: the sums on the lines, on the invoice's row,
on both, the invoice's row after its lines), a sheet a month, the months
stacked under their own headings, the red-letter amounts in every printed
form; books of the sales and the purchases, a sister company's, a hidden and
a copy sheet, summaries under a list, a register by rate, wrapped goods
names, party headings over sub-columns, spaces as thousands separators; the
departments stacked under their own headings, a pay sheet beside the bank's
transfer list, department subtotals in 姓名, a table under the pay table; of
the corpus's lists and books, a few optional columns left out each and a
list's red-letter amounts printed otherwise.

manifest.json: [{name, kind, source, path, files, truth}], path "invoices"
(truth: side, rows, invoices, amount, tax, gross, byCounterparty) or
"payroll" (truth: people, each name, dept, cell, sendTo and the figures
the book holds of net, thisTax and gross).
"""
import hashlib
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import openpyxl  # noqa: E402
import xlwt  # noqa: E402
from openpyxl.utils import column_index_from_string  # noqa: E402

import book_variants  # noqa: E402
import corpus_lists  # noqa: E402
import list_variants  # noqa: E402


def sampled(name, sample):
    return sample <= 1 or int(hashlib.sha1(name.encode("utf-8")).hexdigest()[:8], 16) % sample == 0


def write_rows(path, sheets):
    """sheets: [(name, rows)] or [(name, rows, {"hidden": True})]."""
    book = openpyxl.Workbook()
    book.remove(book.active)
    for name, rows, *options in sheets:
        ws = book.create_sheet(name)
        if options and options[0].get("hidden"):
            ws.sheet_state = "hidden"
        for number, row in enumerate(rows, start=1):
            for column, value in enumerate(row, start=1):
                number_format = None
                if isinstance(value, tuple):
                    value, number_format = value
                if value is None:
                    continue
                cell = ws.cell(row=number, column=column, value=value)
                if number_format:
                    cell.number_format = number_format
    book.save(path)


def xls_copy(source, target):
    """The workbook again as an Excel 97 .xls by xlwt: each cell's value and
    number format, its merges, widths, hidden rows and columns and hidden
    sheets."""
    book = openpyxl.load_workbook(source)
    out = xlwt.Workbook(encoding="utf-8")
    styles = {}
    for ws in book.worksheets:
        sheet = out.add_sheet(ws.title[:31], cell_overwrite_ok=True)
        sheet.visibility = {"visible": 0, "hidden": 1, "veryHidden": 2}[ws.sheet_state]
        for row in ws.iter_rows():
            for cell in row:
                if cell.value is None:
                    continue
                shown = cell.number_format or "General"
                if shown not in styles:
                    styles[shown] = xlwt.XFStyle()
                    styles[shown].num_format_str = shown
                sheet.write(cell.row - 1, cell.column - 1, cell.value, styles[shown])
        for merged in ws.merged_cells.ranges:
            sheet.merge(merged.min_row - 1, merged.max_row - 1, merged.min_col - 1, merged.max_col - 1)
        for letter, dimension in ws.column_dimensions.items():
            for index in range(dimension.min or column_index_from_string(letter),
                               (dimension.max or column_index_from_string(letter)) + 1):
                if dimension.width and dimension.customWidth:
                    sheet.col(index - 1).width = min(65535, int(dimension.width * 256))
                if dimension.hidden:
                    sheet.col(index - 1).hidden = True
        for number, dimension in ws.row_dimensions.items():
            if dimension.hidden:
                sheet.row(number - 1).hidden = True
    out.save(target)


def main():
    folder, corpus, sample, wanted, listing = None, None, 1, None, False
    items = iter(sys.argv[1:])
    for argument in items:
        if argument == "--corpus":
            corpus = os.path.abspath(next(items))
        elif argument == "--sample":
            sample = int(next(items))
        elif argument == "--names":
            with open(next(items), encoding="utf-8") as handle:
                wanted = {line.rstrip("\n") for line in handle if line.strip()}
        elif argument == "--list":
            listing = True
        else:
            folder = os.path.abspath(argument)
    if not folder and not listing:
        sys.exit(__doc__.split("\n")[2])
    if not listing:
        os.makedirs(folder, exist_ok=True)
    manifest = []

    def add(kind, label, path, truth, write, source):
        # Each as the workbook and as its .xls, the same truth.
        for name, writer in (("lists-%s/%s" % (kind, label), "openpyxl"), ("lists-%s/%s.xls" % (kind, label), "xlwt")):
            if not sampled(name, sample) or (wanted is not None and name not in wanted):
                continue
            stem = "%s-%s" % (kind, hashlib.sha1(name.encode("utf-8")).hexdigest()[:12])
            entry = {"name": name, "kind": kind, "source": source, "path": path, "writer": writer,
                     "files": [stem + (".xls" if writer == "xlwt" else ".xlsx")], "truth": truth}
            manifest.append(entry)
            if listing:
                continue
            if writer == "xlwt":
                write(os.path.join(folder, stem + ".xlsx"))
                xls_copy(os.path.join(folder, stem + ".xlsx"), os.path.join(folder, stem + ".xls"))
                os.remove(os.path.join(folder, stem + ".xlsx"))
            else:
                write(os.path.join(folder, entry["files"][0]))

    for kind, label, sheets, truth in list_variants.invoice_variants():
        add(kind, label, "invoices", truth, lambda target, sheets=sheets: write_rows(target, sheets),
            "make_invoice_layouts.py")
    for kind, label, sheets, truth in list_variants.payroll_variants():
        add(kind, label, "payroll", truth, lambda target, sheets=sheets: write_rows(target, sheets),
            "make_payroll_layouts.py")
    for kind, label, sheets, truth in book_variants.invoice_book_variants():
        add(kind, label, "invoices", truth, lambda target, sheets=sheets: write_rows(target, sheets),
            "make_invoice_layouts.py")
    for kind, label, sheets, truth in book_variants.payroll_book_variants():
        add(kind, label, "payroll", truth, lambda target, sheets=sheets: write_rows(target, sheets),
            "make_payroll_layouts.py")
    if corpus:
        for kind, label, truth, write in corpus_lists.invoice_list_variants(os.path.join(corpus, "invoice_lists")):
            add(kind, label, "invoices", truth, write, "corpus/invoice_lists")
        for kind, label, truth, write in corpus_lists.payroll_variants(os.path.join(corpus, "payroll")):
            add(kind, label, "payroll", truth, write, "corpus/payroll")
    if listing:
        sys.stdout.write("".join(json.dumps({key: entry[key] for key in ("name", "kind", "source", "path", "writer")},
                                            ensure_ascii=False) + "\n" for entry in manifest))
        return
    with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as out:
        json.dump(manifest, out, ensure_ascii=False, indent=1)
    print("%d list variants" % len(manifest))


if __name__ == "__main__":
    main()
