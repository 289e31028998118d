"""The variants of one source statement written by a convention the whole
statement keeps: an ERP's export printing every expense of its income
statement negative, each total the plain sum of its lines as printed (营业
成本 −9,056,000.00 under 营业收入 12,580,000.00, 营业利润 their sum). The
expenses are the lines a total of the generators' forms takes off
(variant_slips.total_terms, the form whose terms the statement prints that
total closest); their figures are the truth's still, the convention said
once in the read notes. Makers as variant_kinds.py's; of the forms' own
layouts alone (every expense under its form's name)."""
import functools

import form_table
from variant_kinds import PRINT, WORKBOOK, amount_value, pair, truth_of, view
from variant_sheets import bare
from variant_slips import own_terms, shown_like, places_of

CONVENTION_NOTE = "费用按负数列示"
# The words that end a gain's name among an expense's parts (财务费用's 利息收入).
GAIN_WORDS = ("收入", "收益", "利得")


@functools.lru_cache(maxsize=None)
def either_names():
    """The bare names of the income lines the generators' table lets a
    print show with either sign."""
    return {bare(name) for form in form_table.table() if form["statement"] == form_table.STATEMENTS["income"]
            for entry in form["lines"] if entry.get("either") == "sign" for name in form_table.names_of(entry)}


@functools.lru_cache(maxsize=None)
def part_names():
    """The bare names the generators' table gives a part of a line."""
    return {bare(name) for form in form_table.table() if form["statement"] == form_table.STATEMENTS["income"]
            for entry in form["lines"] if entry.get("role") == "part" for name in form_table.names_of(entry)}


def expense_lines(statement):
    """The income statement's expenses printed positive: the lines some
    total of the forms takes off, the lines of such a total (营业总成本's),
    and the expenses among the parts of them (其中：利息费用)."""
    terms = {}
    for line in statement.lines:
        found = own_terms(statement, "income", line, 0)
        if found:
            terms[bare(line.name)] = found[0]
    names = {name for kept in terms.values() for sign, group in kept if sign < 0 for name in group}
    grown = True
    while grown:
        more = {name for total in names if total in terms for sign, group in terms[total] if sign > 0
                for name in group}
        grown = not more <= names
        names |= more
    out = []
    parent = False
    for line in statement.lines:
        name = bare(line.name)
        if name in names:
            out.append(line)
            parent = True
        elif parent and name in part_names():
            if not name.endswith(GAIN_WORDS):
                out.append(line)
        else:
            parent = False
    return [line for line in out if any((amount_value(statement.sheet.cells[cell]) or 0) > 0 for cell in line.amounts)]


def negated(statement, line):
    """The line's figures printed negative, as its cells show figures."""
    sheet = statement.sheet
    for cell in line.amounts:
        value = amount_value(sheet.cells[cell])
        if not value:
            continue
        if isinstance(sheet.cells[cell], str):
            sheet.cells[cell] = shown_like(sheet.cells[cell], -value, places_of(sheet, cell))
        else:
            sheet.cells[cell] = float(-value)


def conventions_makers(source):
    if source.grade != "full":
        return []   # the forms' own layouts: every expense a line of its form, by the form's name
    _, _, income = view(source)
    if not any(amount_value(income.sheet.cells[cell]) for line in expense_lines(income) for cell in line.amounts):
        return []

    def build():
        sheets, _, statement = pair(source)
        truth = truth_of(source)
        either = either_names()
        for line in expense_lines(statement):
            negated(statement, line)
            if bare(line.name) in either:
                truth.setdefault("readNoted", []).append(line.name)   # a sign the form leaves open, read and said
        truth.setdefault("readNotedWords", []).append(CONVENTION_NOTE)
        return sheets, truth
    return [("expenses-negative", WORKBOOK, build), ("expenses-negative.print", PRINT, build)]
