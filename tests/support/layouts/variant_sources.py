"""The statements the variants are written from, each with its truth in the
corpus's form (company, reportDate, unit, balance {item: [closing,
opening]} and income {line: [current, comparison]} in 元, aliases {name
printed: name of the source}, closure {key: 元}): the statement layouts of
make_statement_layouts.py, by their generator's own sheets and figures,
and the corpus's workbooks, read into the same sheets."""
import json
import os

import make_statement_layouts as layouts
from variant_sheets import all_statements, bare, workbook_sheets

# The forms' own layouts: every variant of every kind is written of these;
# of the other sources each kind's variants are dealt out among them.
FULL_LAYOUTS = ("forms-2019", "forms-2019-old", "forms-2018", "forms-2006", "forms-small", "forms-2001",
                "forms-group-2019", "forms-group-2018", "forms-group-2006")
# A layout's truth with any of these is not one set read whole and right.
NOT_PLAIN = ("refusal", "refusalAccepted", "noted", "closureNoted", "closureRefusal", "notice", "choose",
             "batchRefusal", "closureSaid", "pending", "incomeStart", "month_lines")


# The forms whose layouts print no negative figure, each with its loss year
# written for the negatives alone.
LOSS_YEARS = ("small", "2001")


class Source:
    """name: where it comes from (layouts/forms-2019, corpus/statements/S01…);
    grade: "full" (every variant), "corpus" or "layout" (dealt); kinds: the
    kinds written of it (None: all)."""

    def __init__(self, name, sheets, truth, grade, kinds=None):
        self.name, self.sheets, self.truth, self.grade, self.kinds = name, sheets, truth, grade, kinds
        self.scale = printed_scale(sheets, truth)

    @property
    def text_amounts(self):
        return any(isinstance(self.sheets[0].cells.get(cell), str) for statement in all_statements(self.sheets)
                   for line in statement.lines for cell in line.amounts)


def printed_scale(sheets, truth):
    """The 元 one printed unit stands for (1, 1000 or 10000), from a line the
    truth knows."""
    for statement in all_statements(sheets):
        for line in statement.lines:
            pair = next((value for key, value in truth["balance"].items() if bare(key) == bare(line.name)), None)
            cells = [statement.sheet.cells[cell] for cell in line.amounts]
            if pair and pair[0] and cells and isinstance(cells[0], float) and cells[0]:
                ratio = abs(pair[0] / cells[0])
                for scale in (1, 1000, 10000):
                    if abs(ratio - scale) < scale * 1e-3:
                        return scale
    return 10000 if truth.get("unit") == "万元" else 1


def both_found(sheets):
    """Both statements found, and one balance sheet (a group's beside its
    parent's is two sets)."""
    kinds = [statement.kind for statement in all_statements(sheets)]
    return kinds.count("balance") == 1 and "income" in kinds


def layout_truth(entry):
    """The corpus's form of a layout's manifest entry (an annual set)."""
    prior = entry.get("prior_lines") or {}
    return {"company": entry["company"], "reportDate": entry["balanceEnd"], "unit": entry["unit"],
            "balance": {key: [pair[1], pair[0]] for key, pair in entry["balance"].items()},
            "income": {key: [value, prior.get(key)] for key, value in entry["year_lines"].items()},
            "aliases": dict(entry.get("aliases") or {}), "closure": entry.get("closure"),
            "readNoted": read_noted(entry)}


def read_noted(entry):
    """The lines whose reading the notes must tell (a sign or a role read
    otherwise than the form's, a line no form knows): a read note may name
    these alone."""
    return sorted({line["name"] for statement in entry.get("formStatements") or [] for line in statement["lines"]
                   if line.get("noted")})


def layout_sources():
    """Every statement layout of one file whose truth is one set read whole."""
    out = []
    for spec in layouts.LAYOUTS:
        if spec["kind"] != "annual" or spec["files"] != "one" or spec["sets"] or spec["scopeColumns"] \
                or spec["pack"] or spec["monthly"] or spec["quarter"] or spec["currentEmpty"]:
            continue
        with layouts.figures_in(spec):
            entry = layouts.expectation(spec, "openpyxl")
            groups = layouts.sheet_groups(spec)
        if any(key in entry for key in NOT_PLAIN) or len(groups) != 1:
            continue
        grade = "full" if spec["name"] in FULL_LAYOUTS else "layout"
        if not both_found(groups[0][1]):
            continue
        out.append(Source("layouts/" + spec["name"], groups[0][1], layout_truth(entry), grade))
    for form in LOSS_YEARS:
        spec = layouts.form_layout("forms-%s-loss" % form, ["openpyxl"], form, "loss")
        with layouts.figures_in(spec):
            entry = layouts.expectation(spec, "openpyxl")
            groups = layouts.sheet_groups(spec)
        out.append(Source("layouts/" + spec["name"], groups[0][1], layout_truth(entry), "full", ("negatives",)))
    return out


def corpus_sources(folder):
    """Every single workbook of the corpus's statements whose truth is one
    set read whole, with both its statements found."""
    with open(os.path.join(folder, "truth.json"), encoding="utf-8") as handle:
        truth = json.load(handle)
    out = []
    for key, one in sorted(truth.items()):
        if key.startswith("_") or "+" in key or not key.endswith(".xlsx"):
            continue
        if one.get("refuse") or one.get("months") or one.get("parentBalance") or one.get("refusalWords"):
            continue
        sheets = workbook_sheets(os.path.join(folder, key))
        if not both_found(sheets):
            continue
        plain = {"company": one.get("company"), "reportDate": one.get("reportDate"), "unit": one.get("unit"),
                 "balance": one.get("balance") or {}, "income": one.get("income") or {}, "aliases": {}}
        out.append(Source("corpus/statements/" + key, sheets, plain, "corpus"))
    return out
