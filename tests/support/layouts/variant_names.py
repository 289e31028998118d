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
