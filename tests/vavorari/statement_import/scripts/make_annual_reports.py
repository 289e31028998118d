#!/usr/bin/env python3
"""Writes one company's statements as a listed company's annual report
prints them (ReportLab), and as a PDF-to-Excel conversion of the print gives
them back (openpyxl), by the readings variants' own report printer
(tests/support/layouts/variant_reports.py), with their truth.
Usage: make_annual_reports.py <folder>

Of the 2019 general form's layout (one-sided and two-sided):
  shared-pages.pdf        the statements one below the other on shared pages,
                          each going on onto the next page without its title
                          or heading row, signatures under each, the running
                          header and N / M on every page
  wrapped-first.pdf/.xlsx a narrow name column, long names over two lines,
                          the amounts on the first
  wrapped-last.pdf/.xlsx  the same, the amounts on the last
  long-report.pdf         the statements inside a whole report: highlights,
                          revenue by product ("增加0.14个百分点"), the
                          shareholders and subsidiaries, the audit report
                          and its date, then the notes
  group-and-parent.pdf    the group's statements and the parent's own
                          (合并…, 母公司…, the parent's figures twice the group's)
  notes-after-income.pdf  the whole report without the cash-flow statement:
                          the notes' heading on the income statement's
                          second page, under its last lines
  terms-report.pdf        the whole report after its terms and profile
                          (公司、本公司：指 …, 公司的中文名称：…, 本公司的母公司
                          情况：…, a subsidiary's short name)
manifest.json: {file: truth} in the corpus's form (company, reportDate, unit,
balance {item: [closing, opening]}, income {line: [current, comparison]} in
元; parentBalance for the group-and-parent print).
"""
import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "support", "layouts"))

import make_statement_layouts as layouts  # noqa: E402
import variant_reports as reports  # noqa: E402
from variant_sheets import write_workbook  # noqa: E402
from variant_sources import layout_sources  # noqa: E402

SOURCE = "layouts/forms-2019"
FILES = [
    ("shared-pages.pdf", {}),
    ("wrapped-first.pdf", {"wrap": True}),
    ("wrapped-first.xlsx", {"wrap": True}),
    ("wrapped-last.pdf", {"wrap": True, "amounts_last": True}),
    ("wrapped-last.xlsx", {"wrap": True, "amounts_last": True}),
    ("long-report.pdf", {"around": True}),
    ("group-and-parent.pdf", {"scopes": (("合并", 1.0), ("母公司", 2.0))}),
    ("notes-after-income.pdf", {"around": True, "cash_flow": False}),
    ("terms-report.pdf", {"around": True, "terms": True}),
]


def parent_balance(truth):
    return {item: [None if value is None else round(value * 2, 2) for value in pair]
            for item, pair in truth["balance"].items()}


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    source = next(one for one in layout_sources() if one.name == SOURCE)
    manifest = {}
    for name, kind in FILES:
        pages = reports.report(source, **kind)
        path = os.path.join(folder, name)
        if name.endswith(".xlsx"):
            write_workbook(path, pages)
        else:
            layouts.write_reportlab(path, pages)
        truth = copy.deepcopy(source.truth)
        if kind.get("scopes"):
            truth["parentBalance"] = parent_balance(truth)
        manifest[name] = truth
    with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as out:
        json.dump(manifest, out, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
