"""The generators' own table of the statement forms (printed_lines.json):
each form's lines in order, the other names companies print them under,
their role (a heading, a part of a line above, a memo) and which of them
companies print either way ("either": "sign" or "magnitude", a figure
either side of 0; "role", a part or an item of its own). The variants, the
layouts' signs and roles and what their notes must say are taken from it,
never from the reader's table (vavorari/statement/statement_forms.json):
a line the reader's table lost then reads wrong against a truth that still
prints it. tests/support/layouts/printed_lines_test.cpp holds the two
tables to the same forms.
"""
import json
import os

import statement_forms as forms

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "printed_lines.json")

# The table's name of each form the generator lays out.
FORM_NAMES = {
    "2019": "一般企业财务报表（2019年修订，已执行新金融准则、新收入准则和新租赁准则）",
    "2019-old": "一般企业财务报表（2019年修订，未执行新金融准则、新收入准则和新租赁准则）",
    "2018": "一般企业财务报表（2018年修订）",
    "2006": "一般企业财务报表（2018年以前）",
    "small": "小企业会计准则财务报表（会小企01表、会小企02表）",
    "2001": "企业会计制度财务报表（2001年）",
    "group-2019": "合并财务报表（2019年修订）",
    "group-2018": "合并财务报表（2018年修订）",
    "group-2006": "合并财务报表（2018年以前）",
}
STATEMENTS = {"balance": "资产负债表", "income": "利润表"}

_table = None


def table():
    global _table
    if _table is None:
        with open(TABLE, encoding="utf-8") as source:
            _table = json.load(source)["forms"]
    return _table


def table_form(form, statement):
    """The table's form of one statement ("balance" or "income")."""
    for entry in table():
        if entry["name"] == FORM_NAMES[form] and entry["statement"] == STATEMENTS[statement]:
            return entry
    raise KeyError((form, statement))


def names_of(entry):
    return [forms.canonical(entry["name"])] + [forms.canonical(name) for name in entry.get("names", [])]


def matched(form, statement, lines):
    """{line key: the table's line} of the generator's lines, each matched in
    order to the first line of its name at or after the one matched before
    (the table prints 利息收入 under 营业总收入 and under 财务费用)."""
    entries = table_form(form, statement)["lines"]
    names = [names_of(entry) for entry in entries]
    out = {}
    cursor = 0
    for line in lines:
        if line.kind == "heading":
            continue
        name = forms.canonical(line.label)
        found = [n for n, known in enumerate(names) if name in known]
        if not found:
            continue
        at = next((n for n in found if n >= cursor), found[0])
        cursor = at + 1
        out[line.key] = entries[at]
    return out


def either(form, statement, lines):
    """{line key: "sign" | "magnitude" | "role"} of the lines the table lets
    a print show either way."""
    return {key: entry["either"] for key, entry in matched(form, statement, lines).items() if "either" in entry}
