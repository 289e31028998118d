"""The variants of one source statement with one total printed 1,000 of its
unit off the sum of its lines: every total and subtotal of the generators'
forms (statement_forms.py, its section and named totals) the source prints,
under each name the generators' table gives its line (printed_lines.json),
never the reader's own table. The other lines and totals stay as they were,
so that every sum the slip breaks names the slipped total: its own lines',
and a total's that takes it as a term (资产总计 of 流动资产合计, 利润总额 of
营业利润), or the balance sheet's two sides. Makers as variant_kinds.py's.

Truth: read as printed with the break noted, naming the total (a workbook,
its cells exact), the company-closure page noting it too where the total
is the balance sheet's; a print, whose cells are a reader's placing of its
words, refused naming the total and the difference (as_printed: the
total's printed figure against the sum of its printed lines, the slip with
the total's own rounding in a rounded print), the
company-closure page refusing it alike or, an income statement's total,
reading the balance sheet.
"""
import functools
import re

import form_figures
import form_table
from variant_kinds import (PRINT, UNIT_TEXT, WORKBOOK, amount_value, formats_of, free_names, note_other_forms, pair,
                           rename, truth_of, unique_lines, view)
from variant_sheets import bare, texts

SLIP = 1000.0
TOTAL_KINDS = ("section", "total")
# The writers whose files are prints (variant_kinds' and the office suite's).
PRINTS = (PRINT, "soffice")


@functools.lru_cache(maxsize=None)
def totals():
    """{statement kind: {bare name: (the names of its line, the line's key)}}
    of every total of the generators' forms; an income line's key is the
    truth's (OperatingProfit …)."""
    out = {"balance": {}, "income": {}}
    for form, (_, assets, claims, income) in form_figures.FORMS.items():
        for kind, lines in (("balance", assets + claims), ("income", income)):
            entries = form_table.matched(form, kind, lines)
            for line in lines:
                if line.kind not in TOTAL_KINDS or line.key not in entries:
                    continue
                group = [bare(name) for name in form_table.names_of(entries[line.key])]
                for name in group:
                    names, _ = out[kind].setdefault(name, ([], line.key))
                    names += [other for other in group if other not in names]
    return out


@functools.lru_cache(maxsize=None)
def income_keys():
    """{bare name: the truth's key} of every income line of the forms."""
    out = {}
    for form, (_, _, _, income) in form_figures.FORMS.items():
        entries = form_table.matched(form, "income", income)
        for line in income:
            names = form_table.names_of(entries[line.key]) if line.key in entries else [line.label]
            for name in names:
                out.setdefault(bare(name), line.key)
    return out


@functools.lru_cache(maxsize=None)
def total_terms(labelled=False):
    """{statement kind: {bare name: [((sign, (the bare names of a term …)) …)
    of one form …]}}: each total's terms as the generators' forms add them
    up (a section's, its items since its heading), under every name the
    table gives a line (labelled: and the generators' own label)."""
    out = {"balance": {}, "income": {}}
    for form, (_, assets, claims, income) in form_figures.FORMS.items():
        for kind, lines in (("balance", assets + claims), ("income", income)):
            entries = form_table.matched(form, kind, lines)
            labels = {line.key: line.label for line in lines}
            sections = form_figures.sections_of(lines)

            def names(key):
                named = tuple(bare(name) for name in form_table.names_of(entries[key])) if key in entries \
                    else (bare(labels[key]),)
                return named + (bare(labels[key]),) if labelled and bare(labels[key]) not in named else named
            for line in lines:
                if line.kind not in TOTAL_KINDS or line.key not in entries:
                    continue
                parts = line.sums if line.kind == "total" else sections[line.key]
                terms = tuple((sign, names(key)) for sign, key in parts)
                for name in names(line.key):
                    if terms not in out[kind].setdefault(name, []):
                        out[kind][name].append(terms)
    return out


def own_terms(statement, kind, line, place, labelled=False):
    """(the terms, what the total's printed figure is off their printed sum)
    of a total in one column, by the form whose terms the statement prints
    that sum closest within their rounding; None where no form's do (lines
    the forms lack) or the line is no total."""
    sheet = statement.sheet
    if len(line.amounts) <= place:
        return None
    at = statement.lines.index(line)
    unit = 10.0 ** -places_of(sheet, line.amounts[place])

    def printed(other):
        value = amount_value(sheet.cells[other.amounts[place]]) if len(other.amounts) > place else None
        return value or 0.0

    def term(names):
        found = [n for n, other in enumerate(statement.lines) if bare(other.name) in names]
        return printed(statement.lines[min(found, key=lambda n: abs(n - at))]) if found else 0.0
    best = None
    for terms in total_terms(labelled)[kind].get(bare(line.name), []):
        rest = printed(line) - sum(sign * term(names) for sign, names in terms)
        if abs(rest) <= 0.5 * unit * len(terms) + 1e-6 and (best is None or abs(rest) < abs(best[1])):
            best = (terms, rest)
    return best


def own_rounding(statement, kind, line, place):
    """What the total's printed figure is off the sum of its printed lines
    in one column (its print's own rounding); 0 where no form's terms sum
    to it within their rounding (lines the forms lack)."""
    best = own_terms(statement, kind, line, place)
    return round(best[1], 6) if best else 0.0


def truth_pair(truth, kind, name):
    """The truth's [closing, opening] or [current, comparison] of the line
    printed under a bare name (an income line's by the name it had)."""
    if kind == "balance":
        balance = truth.get("balance") or {}
        names = totals()["balance"].get(name, ([name], None))[0]
        return next((pair for key, pair in balance.items() if bare(key) == name), None) or \
            next((pair for key, pair in balance.items() if bare(key) in names), None)
    return (truth.get("income") or {}).get(income_keys().get(name))


def current_place(source, statement, kind):
    """The place among a line's amounts of its closing or current figure:
    where a line the truth knows prints it."""
    for line in statement.lines:
        pair = truth_pair(source.truth, kind, bare(line.name))
        if not pair or not pair[0] or (len(pair) > 1 and pair[1] == pair[0]):
            continue
        for place, cell in enumerate(line.amounts):
            value = amount_value(statement.sheet.cells[cell])
            if value is not None and abs(value * source.scale - pair[0]) < 0.005 * source.scale:
                return place
    return None


def places_of(sheet, cell):
    """The decimals a cell's figure is shown with."""
    value = sheet.cells[cell]
    if isinstance(value, str):
        digits = "".join(value.split()).rstrip(")）-")
        return len(digits.rpartition(".")[2]) if "." in digits else 0
    number_format = formats_of(sheet).get(cell)
    if number_format:
        first = number_format.split(";")[0]
        return len(first.partition(".")[2].split('"')[0].rstrip("_)*# ")) if "." in first else 0
    return sheet.places


def shown_like(text, value, places):
    """A figure as the text it replaces shows its figures."""
    digits = "{:,.{places}f}".format(abs(value), places=places)
    if "," not in text:
        digits = digits.replace(",", "")
    if value >= 0:
        return digits
    flat = "".join(text.split())
    for opening, closing in (("(", ")"), ("（", "）")):
        if flat.startswith(opening):
            return opening + digits + closing
    if flat.endswith("-"):
        return digits + "-"
    return ("△" if flat.startswith("△") else "-") + digits


def slipped_lines(source):
    """[(statement kind, its index among the statement's lines, place)] of
    the totals the source prints whose figure can be slipped."""
    _, balance, income = view(source)
    out = []
    for number, (kind, statement) in enumerate((("balance", balance), ("income", income))):
        place = current_place(source, statement, kind)
        if place is None:
            continue
        for index, line in enumerate(unique_lines(statement, totals()[kind])):
            if kind == "balance" and truth_pair(source.truth, kind, bare(line.name)) is None:
                continue   # a figure the truth does not hold, that a reading would be held to
            if len(line.amounts) > place and amount_value(statement.sheet.cells[line.amounts[place]]) is not None:
                out.append((number, kind, index, place))
    return out


def closure_keys(source, line):
    """The company-closure page's keys filled from the line: each key's
    first line the source prints."""
    printed = {bare(key) for key in source.truth.get("balance") or {}}
    keys = []
    for key, names in form_figures.CLOSURE_LINES.items():
        first = next((bare(name) for name in names if bare(name) in printed), None)
        if first == bare(line.name):
            keys.append(key)
    return keys


def slip(source, truth, kind, statement, line, place, name, rounding=0.0, by=SLIP):
    """The line, printed under name, with its figure by (SLIP) more, and so
    its truth; the difference from its printed lines (its own rounding, the
    total's figure off their sum before, and the slip), as printed."""
    sheet = statement.sheet
    cell = line.amounts[place]
    value = amount_value(sheet.cells[cell])
    places = places_of(sheet, cell)
    if isinstance(sheet.cells[cell], str):
        sheet.cells[cell] = shown_like(sheet.cells[cell], value + by, places)
    else:
        sheet.cells[cell] = round(float(value + by), places)
    pair = truth_pair(truth, kind, name if kind == "balance" else bare(line.name))
    if pair is not None and pair[0] is not None:
        pair[0] = round(pair[0] + by * source.scale, 2)
    closure = truth.get("closure") or {}
    for key in [key for key in closure_keys(source, line) if key in closure] if kind == "balance" else ():
        closure[key] = round(closure[key] + by * source.scale, 2)
    return "{:,.{places}f}".format(abs(by + rounding), places=places)


# A print may cut a long name at its cell's edge: its start names it.
NAME_START = 16


def name_words(label):
    """A line's bare name as words a message naming it holds whatever the
    width of its brackets: the words between them, a long one's start."""
    return [word[:NAME_START] for word in re.split(r"[()]", bare(label)) if word]


def slips_makers(source):
    table = {kind: {name: [other for other in names if other != name] for name, (names, _) in kinds.items()}
             for kind, kinds in totals().items()}
    _, *statements = view(source)
    makers = []

    def one(number, kind, index, place, name):
        def make():
            sheets, *found = pair(source)
            truth = truth_of(source)
            statement = found[number]
            line = unique_lines(statement, totals()[kind])[index]
            label = line.name
            rounding = own_rounding(statement, kind, line, place)
            if name != bare(line.name):
                label = rename(sheets, truth, statement, line, name)
                note_other_forms(truth, found, [(statement, line, name, label)])
            difference = slip(source, truth, kind, statement, line, place, name, rounding)
            words = name_words(label)
            truth["noted"] = max(words, key=len)
            if kind == "balance":
                truth["closureNoted"] = truth["noted"]
            truth["breakWords"] = words + [difference]
            return sheets, truth
        return make

    given = set()
    shown = {bare(line.name) for statement in statements for line in statement.lines}

    def ambiguous(name):
        """A name one form gives a line another form prints as two
        (the small enterprise's 固定资产账面价值, 2001's 净值 and 净额)."""
        return len(shown.intersection(totals()[kind][name][0])) > 1

    for number, kind, index, place in slipped_lines(source):
        line = unique_lines(statements[number], totals()[kind])[index]
        printed = bare(line.name)
        names = [name for name in [printed] + free_names(statements, printed, table[kind])
                 if name not in given and (name == printed or not ambiguous(name))]
        given.update(names)
        for order, name in enumerate(names):
            makers.append((name, PRINT if order % 2 else WORKBOOK, one(number, kind, index, place, name)))
    return makers


# A program keeping its books in 万元 or 千元 to two places, or in whole 元,
# prints every total as its lines' exact sum: a yuan print's lines in that
# unit, each total the sum of its printed terms. (label, unit, 元 a unit,
# places)
EXACT_UNITS = (("wanyuan", "万元", 10000, 2), ("thousands", "千元", 1000, 2), ("yuan", "元", 1, 0))


def in_exact_unit(source, sheets, truth, statements, unit, factor, digits):
    """The statements' figures in unit, its lines rounded, its totals their
    printed terms' sum (by every way the source sums each), 未分配利润 closing
    the balance sheet as books do; the unit said where the source says 元
    (in the title where it says none); the truth as printed."""
    places = [current_place(source, statement, kind) for kind, statement in zip(("balance", "income"), statements)]
    ways = [tying_ways(statement, kind) for kind, statement in zip(("balance", "income"), statements)]
    for statement in statements:
        sheet = statement.sheet
        for line in statement.lines:
            for cell in line.amounts:
                if isinstance(sheet.cells.get(cell), float):
                    sheet.cells[cell] = round(sheet.cells[cell] / factor, digits)
                if digits == 0 and "." in formats_of(sheet).get(cell, ""):
                    formats_of(sheet)[cell] = "#,##0;-#,##0"
        sheet.places = digits
        for (row, column), value in list(sheet.cells.items()):
            if isinstance(value, str) and UNIT_TEXT.search(value):
                sheet.cells[(row, column)] = UNIT_TEXT.sub(lambda found: found.group(0).replace("元", unit), value)
    for _ in range(8):
        if not any([tie(statement, found) for statement, found in zip(statements, ways)]):
            break
    if not any(UNIT_TEXT.search(value) for statement in statements for value in statement.sheet.cells.values()
               if isinstance(value, str)):
        for statement in statements:
            if statement.title_row is not None:
                cells = texts(statement.sheet, statement.title_row)
                column = min(cells)
                statement.sheet.cells[(statement.title_row, column)] = cells[column] + "（单位：%s）" % unit
    truth["unit"] = unit
    as_read(source, truth, statements, places, factor, digits)


def tying_ways(statement, kind):
    """[(total line, place, [terms …])]: every way of the forms a total of
    the source ties its printed lines, the first its own (own_terms)."""
    out = []
    for line in unique_lines(statement, totals()[kind]):
        for place in range(len(line.amounts)):
            own = own_terms(statement, kind, line, place, labelled=True)
            if not own or abs(own[1]) > 1e-6:
                continue
            others = [terms for terms in total_terms(True)[kind].get(bare(line.name), []) if terms != own[0]
                      and abs(printed_at(statement, line, place) - sum_of(statement, line, place, terms)) < 1e-6]
            out.append((line, place, [own[0]] + others + breakdowns(statement, line, place)))
    return out


# The parts a total is broken down into follow it within this many lines.
BREAKDOWN_REACH = 8


def breakdowns(statement, line, place):
    """The runs of lines after a total that add up to it (净利润's 持续经营
    and 终止经营, its 归属于母公司 and 少数股东 parts), each run starting
    right after the total or after a heading of no figure."""
    at = statement.lines.index(line)
    following = statement.lines[at + 1:at + 1 + BREAKDOWN_REACH]
    out = []
    for start, first in enumerate(following):
        before = following[start - 1] if start else line
        if len(first.amounts) <= place or (start and before.amounts):
            continue
        run = []
        for other in following[start:]:
            if len(other.amounts) <= place:
                break
            run.append(other)
            if len(run) > 1 and abs(sum(printed_at(statement, part, place) for part in run)
                                    - printed_at(statement, line, place)) < 1e-6:
                out.append(tuple((1, (bare(part.name),)) for part in run))
                break
    return out


def printed_at(statement, line, place):
    value = amount_value(statement.sheet.cells[line.amounts[place]]) if len(line.amounts) > place else None
    return value or 0.0


def tie(statement, ways):
    """One pass making the statement's sums tie: each total its own terms'
    sum, a line of another way that does not tie moved by what it is off
    (its largest line no total), the two sides by 未分配利润; whether a
    figure moved."""
    moved = False
    sheet = statement.sheet
    for line, place, (own, *others) in ways:
        value = round(sum_of(statement, line, place, own), 2)
        if abs(value - printed_at(statement, line, place)) > 1e-6:
            sheet.cells[line.amounts[place]] = value
            moved = True
    totals_of = {id(line) for line, _, _ in ways}
    for line, place, (_, *others) in ways:
        for terms in others:
            off = round(printed_at(statement, line, place) - sum_of(statement, line, place, terms), 2)
            leaves = [other for sign, names in terms for other in statement.lines
                      if bare(other.name) in names and id(other) not in totals_of and len(other.amounts) > place]
            if abs(off) > 1e-6 and leaves:
                leaf = max(leaves, key=lambda other: abs(printed_at(statement, other, place)))
                sign = next(sign for sign, names in terms if bare(leaf.name) in names)
                sheet.cells[leaf.amounts[place]] = round(printed_at(statement, leaf, place) + sign * off, 2)
                moved = True
    assets, claims, plug = (statement.line(name) for name in ("资产总计", "负债和所有者权益总计", "未分配利润"))
    claims = claims or next((line for line in statement.lines if bare(line.name).endswith("总计")
                             and bare(line.name) != "资产总计"), None)
    if assets and claims and plug:
        for place in range(min(len(assets.amounts), len(claims.amounts), len(plug.amounts))):
            off = round(printed_at(statement, assets, place) - printed_at(statement, claims, place), 2)
            if abs(off) > 1e-6:
                sheet.cells[plug.amounts[place]] = round(printed_at(statement, plug, place) + off, 2)
                moved = True
    return moved


def sum_of(statement, line, place, terms):
    """The printed sum of a total's terms in one column, each term the line
    of its names nearest the total."""
    at = statement.lines.index(line)
    total = 0.0
    for sign, names in terms:
        found = [n for n, other in enumerate(statement.lines) if bare(other.name) in names]
        if found:
            other = statement.lines[min(found, key=lambda n: abs(n - at))]
            value = amount_value(statement.sheet.cells[other.amounts[place]]) if len(other.amounts) > place else None
            total += sign * (value or 0.0)
    return total


def as_read(source, truth, statements, places, factor, digits):
    """The truth of the printed figures in unit: every figure rounded as its
    line is, the lines of one name each as printed."""
    for table in ("balance", "income"):
        for key, pair in truth.get(table, {}).items():
            truth[table][key] = [None if value is None else round(round(value / factor, digits) * factor, 2)
                                 for value in pair]
    if truth.get("closure"):
        truth["closure"] = {key: round(round(value / factor, digits) * factor, 2)
                            for key, value in truth["closure"].items()}
    closure = truth.get("closure") or {}
    for kind, statement, current in zip(("balance", "income"), statements, places):
        if current is None:
            continue
        for line in unique_lines(statement, {bare(line.name): None for line in statement.lines}):
            pair = truth_pair(truth, kind, bare(line.name))
            for place, cell in enumerate(line.amounts):
                value = amount_value(statement.sheet.cells[cell])
                index = 0 if place == current else 1
                if pair is not None and value is not None and len(pair) > index and pair[index] is not None:
                    pair[index] = round(value * factor, 2)
            if kind == "balance" and len(line.amounts) > current:
                value = amount_value(statement.sheet.cells[line.amounts[current]])
                for key in closure_keys(source, line):
                    if key in closure and value is not None:
                        closure[key] = round(value * factor, 2)


def exact_unit_makers(source):
    """Of a yuan print with cents, the same figures in 万元 and 千元 to two
    places and in whole 元, each as it is and with one total of each
    statement one unit of its last place off (the middle one the source
    prints): a print whose ties no rounding makes by chance, so the unit is
    a slip, refused naming the total and the unit (0.01, 1); a workbook
    read with it noted."""
    _, *statements = view(source)
    if source.scale != 1 or source.text_amounts or any(statement.sheet.places != 2 for statement in statements):
        return []
    slipped = {}
    for number, kind, index, place in slipped_lines(source):
        slipped.setdefault(number, []).append((kind, index, place))
    chosen = [choices[len(choices) // 2] + (number,) for number, choices in sorted(slipped.items())]
    makers = []

    def one(unit, factor, digits, chosen_line):
        def make():
            sheets, *found = pair(source)
            truth = truth_of(source)
            in_exact_unit(source, sheets, truth, found, unit, factor, digits)
            if chosen_line is None:
                return sheets, truth
            kind, index, place, number = chosen_line
            statement = found[number]
            line = unique_lines(statement, totals()[kind])[index]
            difference = slip(InUnit(source, factor), truth, kind, statement, line, place, bare(line.name),
                              by=10.0 ** -digits)
            words = name_words(line.name)
            truth["noted"] = max(words, key=len)
            if kind == "balance":
                truth["closureNoted"] = truth["noted"]
            truth["breakWords"] = words + [difference]
            return sheets, truth
        return make

    for label, unit, factor, digits in EXACT_UNITS:
        makers.append(("exact-" + label, WORKBOOK, one(unit, factor, digits, None)))
        for order, chosen_line in enumerate(chosen):
            kind = chosen_line[0]
            makers.append(("exact-%s.%s" % (label, kind), PRINT if order % 2 else WORKBOOK,
                           one(unit, factor, digits, chosen_line)))
    return makers


class InUnit:
    """A source as slip sees it printed factor times its unit."""

    def __init__(self, source, factor):
        self.scale, self.truth = source.scale * factor, source.truth


def as_printed(truth, writer):
    """The truth of a variant as its writer gives it: a break a workbook is
    read with and says, a print refuses naming its words, the
    company-closure page refusing it alike where it is the balance sheet's
    and reading the balance sheet where it is not."""
    words = truth.pop("breakWords", None)
    if not words or writer not in PRINTS:
        return truth
    closure = truth.pop("closureNoted", None)
    truth.pop("noted", None)
    truth.update(refuse=True, refusalWords=words)
    if not closure:
        truth["closurePage"] = "read"
    return truth
