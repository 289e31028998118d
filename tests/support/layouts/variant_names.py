"""Every other name a statement's line is printed under: the generators'
table of the forms (form_table.py: a line's "names") and the names
companies, IFRS-style reports and bookkeeping programs give the totals and
the net profit. Each name is a line's bare name (variant_sheets.bare)."""
import form_table
from variant_sheets import bare

# The totals and the net profit as companies print them besides the forms'
# words; each group is one line's names, the form's first.
COMPANY_NAMES = [
    ["资产总计", "资产总额", "资产合计"],
    ["负债合计", "负债总额", "负债总计"],
    ["所有者权益(或股东权益)合计", "权益合计", "所有者权益合计", "股东权益合计", "所有者权益总计", "股东权益总计"],
    ["负债和所有者权益(或股东权益)总计", "负债和权益总计", "负债及所有者权益合计", "负债和所有者权益总计",
     "负债及所有者权益总计", "负债和股东权益总计", "负债及股东权益总计", "负债和所有者权益合计"],
    ["净利润", "净利"],
]
# The totals a statement is whole by: a variant of these is written for
# every source.
TOTALS = {names[0] for names in COMPANY_NAMES}


def forms_groups():
    """The forms' table's names of one line, each group the form's own name first."""
    groups = []
    for form in form_table.table():
        for line in form["lines"]:
            if line.get("names") and line.get("role") != "heading":
                groups.append([bare(line["name"])] + [bare(name) for name in line["names"]])
    return groups


def form_names(form):
    """bare name -> the bare names of its line, of one form of the table."""
    out = {}
    for line in form["lines"]:
        group = [bare(line["name"])] + [bare(name) for name in line.get("names") or []]
        for name in group:
            out.setdefault(name, set()).update(group)
    return out


def forms_printing(printed):
    """The table's forms (each {"balance"/"income": form_names}) that fit the
    bare names a pair of statements prints ({"balance": [...], "income":
    [...]}) best: the fewest of those names the form lacks (a line no form
    of the kind prints is a misfit of every one), then the fewest lines of
    the form left out (a company leaves out lines of nothing; a group's form
    holds a company's lines and more)."""
    fits = {}
    for form in form_table.table():
        kind = next((kind for kind, title in form_table.STATEMENTS.items() if title == form["statement"]), None)
        if kind not in printed:
            continue
        names = set(printed[kind])
        names_of = form_names(form)
        fit = fits.setdefault(form["name"], {"misfits": [0, 0], "kinds": {}})
        fit["misfits"][0] += sum(1 for name in names if name not in names_of)
        fit["misfits"][1] += sum(1 for line in form["lines"] if not names_of[bare(line["name"])] & names)
        fit["kinds"][kind] = names_of
    best = min(fit["misfits"] for fit in fits.values())
    return [fit["kinds"] for fit in fits.values() if fit["misfits"] == best]


def of_another_form(printed, kind, name, other):
    """Whether other, a name the forms' table gives the line name in some
    form, is one that a form the statements fit does not give it on their
    statement of kind (营业费用 in a group's form, 现金流量套期储备 in a form
    before the new standards): a company keeping another form's word prints
    it so, and the reader says the line is not of the form it read. printed:
    the statements' names as forms_printing takes them, before the renaming
    and after (either fit is a sound reading of them)."""
    if not any(other in group for group in forms_groups()):
        return False   # a company's own name of a total: no form's
    forms = [form for names in printed for form in forms_printing(names)]
    return any(other not in form[kind].get(name, {name}) for form in forms if kind in form)


def other_names():
    """bare name -> its other names, in the order the tables give them."""
    table = {}
    for group in forms_groups() + [[bare(name) for name in names] for names in COMPANY_NAMES]:
        for name in group:
            others = table.setdefault(name, [])
            others += [other for other in group if other != name and other not in others]
    return table


def renamed_label(label, name):
    """The label with its bare name replaced by name: its number, its 加/减/其中
    and the rest of its words kept where they stand before the name."""
    old = bare(label)
    text = "".join(str(label).split())
    flat = text.replace("（", "(").replace("）", ")")
    at = flat.find(old)
    if at < 0:
        return name
    head = text[:at]
    return head + name
