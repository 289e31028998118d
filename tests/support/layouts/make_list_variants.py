#!/usr/bin/env python3
"""Writes invoice lists and payroll books as their near variants, each with
its truth, and a manifest.
Usage: make_list_variants.py <folder> [--corpus <made corpus folder>] [--sample n]
(--corpus: the folder the corpus's make scripts wrote invoice_lists/ and
payroll/ into; --sample 20: only the variants whose name's hash a twentieth
holds.)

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


def main():
    folder, corpus, sample = None, None, 1
    items = iter(sys.argv[1:])
    for argument in items:
        if argument == "--corpus":
            corpus = os.path.abspath(next(items))
        elif argument == "--sample":
            sample = int(next(items))
        else:
            folder = os.path.abspath(argument)
    if not folder:
        sys.exit(__doc__.split("\n")[2])
    os.makedirs(folder, exist_ok=True)
    manifest = []

    def add(kind, label, path, truth, write, source):
        name = "lists-%s/%s" % (kind, label)
        if not sampled(name, sample):
            return
        file = "%s-%s.xlsx" % (kind, hashlib.sha1(name.encode("utf-8")).hexdigest()[:12])
        write(os.path.join(folder, file))
        manifest.append({"name": name, "kind": kind, "source": source, "path": path, "files": [file],
                         "truth": truth})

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
    with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as out:
        json.dump(manifest, out, ensure_ascii=False, indent=1)
    print("%d list variants" % len(manifest))


if __name__ == "__main__":
    main()
