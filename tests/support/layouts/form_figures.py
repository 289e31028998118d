"""Figures of the statement forms (statement_forms.py) for the companies
that file them, each adding up by its form's own arithmetic, and what the
manifest says of each line.

A company's figures come from its form's weights: every item a share of the
company's size (the balance sheet's of its assets, the income statement's
of its revenue), each of the year and the year before; a part a share of
its line; every total added up from its lines; 未分配利润 closes the balance
sheet; 所得税费用 is a share of the total profit. Every figure of the year
is its statement's own (no two lines show the same amount), and differs from
the year before, so a reader of the files finds each line by its figure.
"""
import random

import form_table
import form_variants
import statement_forms as forms


class Company:
    def __init__(self, name, seed, assets, revenue, weights=None, flipped=(), tax=(0.22, 0.24)):
        self.name = name
        self.seed = seed
        self.assets = assets        # the balance sheet's size, yuan
        self.revenue = revenue      # the income statement's size, yuan
        self.weights = weights or {}   # key -> weight, over the form's
        self.flipped = set(flipped)    # keys whose figure of the year before has the other sign
        self.tax = tax


def sections_of(lines):
    """{section key: [(sign, key)]}: the items and totals since its heading
    that no other total takes, a 减： line subtracted."""
    explicit = {key for line in lines if line.kind == "total" for _, key in line.sums}
    sections = {}
    since = []
    for line in lines:
        if line.kind in ("heading",):
            since = []
        elif line.kind == "section":
            sections[line.key] = [(-1 if item.label.startswith("减：") else 1, item.key) for item in since]
            since = []
        elif line.kind in ("item", "total") and line.key not in explicit and not line.outside_of:
            since.append(line)
    return sections


def slipped(line, terms, column):
    """The terms a total's figure is made of in one column: its form's, or
    its print's slip (a line it takes off added, one it adds taken off, a
    line left out)."""
    if not line.slip or column not in line.slip[2]:
        return terms
    how, key, _ = line.slip
    if how in ("adds", "subtracts"):
        return [((1 if how == "adds" else -1) if k == key else sign, k) for sign, k in terms]
    return [(sign, k) for sign, k in terms if k != key]


def statement_figures(lines, size, company, rng, plug=None):
    """{key: [year, prior]} of one statement's lines (a balance sheet: its
    asset and claim lines together)."""
    sections = sections_of(lines)
    draws = {}
    growth = rng.uniform(0.82, 0.93)   # the year before, against the year
    for line in lines:
        if line.kind == "item" and not line.derive:
            weight = company.weights.get(line.key, line.weight)
            year = round(weight * size * rng.uniform(0.94, 1.06), 2)
            prior = round(year * growth * rng.uniform(0.97, 1.03), 2)
            draws[line.key] = [year, -prior if line.key in company.flipped else prior]
        elif line.kind == "part":
            draws[line.key] = [line.weight * rng.uniform(0.85, 1.1), line.weight * rng.uniform(0.85, 1.1)]
    by_key = {line.key: line for line in lines}

    def evaluate(extra):
        values = {}

        def value(key):
            if key in values:
                return values[key]
            line = by_key[key]
            if line.kind == "item" and not line.derive:
                out = [round(v + extra.get(key, 0.0), 2) for v in draws[key]]
            elif line.kind == "part":
                out = [round(v * share, 2) for v, share in zip(value(line.of), draws[key])]
            elif line.kind in ("total", "section"):
                parts = line.sums if line.kind == "total" else sections[key]
                out = [round(sum(sign * value(k)[c] for sign, k in slipped(line, parts, c)), 2) for c in (0, 1)]
            else:
                kind = line.derive[0]
                if kind == "fixed":
                    out = list(line.derive[1])
                elif kind == "share":
                    out = [round(v * line.derive[2], 2) for v in value(line.derive[1])]
                elif kind == "rest":
                    out = [round(value(line.derive[1])[c] - sum(value(k)[c] for k in line.derive[2]), 2)
                           for c in (0, 1)]
                elif kind == "tax":
                    out = [round(t * (rate if t > 0 else 0.04), 2)
                           for t, rate in zip(value(line.derive[1]), company.tax)]
                else:   # eps: over shares of a fifth of the revenue
                    out = [round(net / (company.revenue * 0.2), 2) - line.derive[1] for net in value("NetProfit")]
                    out = [round(v, 2) for v in out]
            values[key] = out
            return out
        for line in lines:
            if line.kind != "heading":
                value(line.key)
        return values
    values = evaluate({})
    if plug:
        gap = [values["资产总计"][c] - values["负债和所有者权益总计"][c] for c in (0, 1)]
        draws[plug] = [draws[plug][c] + gap[c] for c in (0, 1)]
        values = evaluate({})
    for line in lines:
        for identity in line.also:
            for c in (0, 1):
                assert abs(values[line.key][c] - sum(s * values[k][c] for s, k in identity)) < 0.005, line.label
    return values, sections


def well_told(lines, values):
    """Whether every figure of the year is its own and differs from the year before."""
    # A total the form shows twice (资产总计 = 负债和所有者权益总计) is told by its name.
    twins = {key for line in lines for identity in line.also if len(identity) == 1
             for key in (line.key, identity[0][1])}
    seen = set()
    for line in lines:
        if line.kind == "heading":
            continue
        year, prior = values[line.key]
        if abs(year) < 0.005 or abs(abs(year) - abs(prior)) < 0.005:
            return False
        if line.key in twins:
            continue
        if round(abs(year), 2) in seen:
            return False
        seen.add(round(abs(year), 2))
    return True


def company_figures(lines, size, company, salt, plug=None, told=well_told):
    for attempt in range(200):
        rng = random.Random("%s/%s/%d" % (company.seed, salt, attempt))
        values, sections = statement_figures(lines, size, company, rng, plug)
        if told(lines, values):
            return values, sections
    raise ValueError("no figures of %s tell every line apart" % salt)


def shown_lines(lines, values, variant):
    """The lines a print shows: a variant that leaves out its lines of
    nothing drops every line that is 0 in both years."""
    if not variant or not variant.drop_zero:
        return list(lines)
    return [line for line in lines if line.kind == "heading" or any(abs(v) >= 0.005 for v in values[line.key])]


def told_apart(variant):
    """The well_told of a variant's print: the lines it shows, twins those
    its identities of one term make equal (净利润 and 持续经营净利润 without
    终止经营净利润)."""
    if not variant:
        return well_told

    rounding = variant.rounding

    def told(lines, values):
        if rounding:
            return told_rounded(shown_lines(lines, values, variant), values, rounding)
        shown = shown_lines(lines, values, variant)
        keys = {line.key for line in shown if line.kind != "heading"}
        twins = set(variant.twins)
        sections = sections_of(shown)
        for line in shown:
            identities = ([line.sums] if line.kind == "total" else []) + line.also
            if line.kind == "section":
                identities.append(sections.get(line.key, []))
            for identity in identities:
                kept = [key for _, key in identity if key in keys]
                if len(kept) == 1:
                    twins |= {line.key, kept[0]}
        seen = set()
        for line in shown:
            if line.kind == "heading":
                continue
            year, prior = values[line.key]
            if abs(year) < 0.005 or abs(abs(year) - abs(prior)) < 0.005:
                return False
            if line.key in twins:
                continue
            if round(abs(year), 2) in seen:
                return False
            seen.add(round(abs(year), 2))
        return True
    return told


def told_rounded(lines, values, rounding):
    """Whether a print that rounds its figures (rounding: yuan per unit,
    places) still tells each line's figures apart: not 0, the year's not
    the year before's, and no two lines printed under one name alike.
    Lines of other names may round alike: a reader finds them by name."""
    scale, places = rounding
    seen = {}
    for line in lines:
        if line.kind == "heading" or line.derive and line.derive[0] == "eps":
            continue
        year, prior = (round(v / scale, places) for v in values[line.key])
        if year == 0 or abs(year) == abs(prior):
            return False
        if abs(year) in seen.setdefault(line.label, set()):
            return False
        seen[line.label].add(abs(year))
    return True


def profit_signs(lines):
    """{key: +1 or -1}: how each item's figure enters 净利润 through the
    totals that take it (营业利润, 营业总成本 …)."""
    by_key = {line.key: line for line in lines if line.kind != "heading"}
    out = {}

    def walk(key, sign):
        line = by_key.get(key)
        if line is None:
            return
        if line.kind == "total":
            for term_sign, term in line.sums:
                walk(term, sign * term_sign)
        elif line.kind == "item":
            out[key] = sign
    walk("NetProfit", 1)
    return out


def manifest_lines(lines, values, sections, variant=None, income=False, roles=None):
    """Each line of a statement with its role in the form, its figures and
    the identities it enters, by index; a variant's print with the figures
    and labels it prints, each total's terms with the signs the print's
    arithmetic takes them with."""
    index = {}
    for n, line in enumerate(lines):
        if line.kind != "heading":
            index.setdefault(line.key, n)
    by_key = {line.key: line for line in lines if line.kind != "heading"}
    sign = (lambda key: variant.arithmetic_sign(by_key[key])) if variant else (lambda key: 1)
    shown = (lambda identity: [(s * sign(key), key) for s, key in identity if key in index])
    sums = {}
    for n, line in enumerate(lines):
        if line.kind == "total":
            sums[n] = [shown(identity) for identity in [line.sums] + line.also]
        elif line.kind == "section":
            sums[n] = [shown(sections[line.key])]
    enters = {}
    for total, identities in sums.items():
        for identity in identities:
            for _, key in identity:
                enters.setdefault(index[key], []).append(total)
    profit = profit_signs(lines) if income else {}
    out = []
    for n, line in enumerate(lines):
        label = variant.label(line) if variant else line.label
        entry = {"name": label}
        if line.kind == "heading":
            entry["role"] = "heading"
        else:
            entry["amounts"] = variant.printed(line, values[line.key]) if variant else values[line.key]
            if line.kind == "part":
                entry["role"] = "part"
                entry["of"] = index[line.of]
            elif n in sums:
                entry["role"] = "subtotal" if n in enters else "total"
                entry["sums"] = [[[s, index[key]] for s, key in identity] for identity in sums[n]]
            else:
                entry["role"] = "item" if n in enters else "none"
            if n in enters:
                entry["enters"] = sorted(set(enters[n]))
            entry["identity"] = n in sums or n in enters
            entry["key"] = line.key
            if line.key in profit:
                entry["profit"] = profit[line.key]
            if variant:
                variant_fields(entry, line, variant, n in sums, (roles or {}).get(line.key), index, income)
        out.append(entry)
    return out


def variant_fields(entry, line, variant, total, form_role, index, income):
    """What a variant's print leaves to its arithmetic, line by line, the
    form's own name of a line it prints otherwise (a reader may name it
    so), and how the notes must say a line read otherwise than its form's
    own."""
    if entry["name"] != line.label:
        entry["formName"] = line.label
    if line.key in variant.open_signs or line.key in variant.unknown or line.key in variant.slips:
        entry["sign"] = variant.stored_sign(line)   # what the figure stored is, times the figure printed
    if line.key in variant.open_roles:
        entry["openRole"] = variant.open_roles[line.key]
    if line.key in variant.unknown:
        entry["unknown"] = True
        if not income:
            entry["openRole"] = "item"   # in a total or outside it, an item of the balance sheet's lists
    noted = variant.noted_as(line, form_role)
    if noted:
        entry["noted"] = noted
        # The totals the note may name: those it enters, or the one whose lines it stands among.
        totals = [index[line.outside_of]] if line.outside_of else entry.get("enters", [])
        if noted != "absolute":
            entry["notedTotals"] = totals
    if variant.pending and total:
        entry["pending"] = True


def expected_breaks(variant, statement, lines, values):
    """The breaks a variant's print must give of one statement: [{lines: the
    indices a break may name, differences: its sizes, unknown: the indices of
    the lines no form knows it must name, twice/once: the lines whose figure
    it must say the difference is, columns: the columns it breaks in}]."""
    index = {line.key: n for n, line in enumerate(lines) if line.kind != "heading"}
    out = []
    for given in variant.breaks.get(statement, []):
        columns = tuple(given.get("columns", (0,)))
        exact = given.get("twice", []) + given.get("once", [])
        named = given.get("lines", []) + ([given["total"]] if "total" in given else []) + exact
        differences = given.get("differences") or ["2×" + key for key in given.get("twice", [])] + given.get("once", [])

        def sizes(text):
            """The break's sizes a line's figure gives (twice it: "2×key"),
            in each column it breaks in."""
            twice = text.startswith("2×")
            key = text[2:] if twice else text
            return [round(abs(values[key][c]) * (2 if twice else 1), 2) for c in columns]
        entry = {"lines": [index[key] for key in named if key in index],
                 "differences": [size for d in differences for size in (sizes(d) if isinstance(d, str) else [d])],
                 "unknown": [index[key] for key in given.get("unknown", []) if key in index],
                 "twice": [index[key] for key in given.get("twice", []) if key in index],
                 "once": [index[key] for key in given.get("once", []) if key in index],
                 "columns": list(columns)}
        out.append(entry)
    return out


def table_roles(form, statement, lines):
    """{key: "part" | "item" …}: the role the forms' table gives each line
    (a line it does not know: none)."""
    if not form:
        return {}
    return {key: entry.get("role", "item") for key, entry in form_table.matched(form, statement, lines).items()}


def printed_breaks(lines):
    """The identities of manifest lines their printed figures break: [(line
    index, column, difference)]."""
    out = []
    for n, line in enumerate(lines):
        for identity in line.get("sums", []):
            for column in (0, 1):
                made = sum(sign * lines[term]["amounts"][column] for sign, term in identity)
                if abs(line["amounts"][column] - made) > 0.005 * max(len(identity), 1):
                    out.append((n, column, round(line["amounts"][column] - made, 2)))
    return out


class FormFigures:
    """One company's statements on one form: the rows the layout generator
    lays out and what the manifest says of them; with a variant, as that
    print shows them (form_variants.py)."""

    def __init__(self, name, assets, claims, income, company, variant=None, form=None):
        self.name = name
        self.variant = variant
        if variant:
            assets, claims, income = (variant.shaped(statement, lines) for statement, lines in
                                      (("assets", assets), ("claims", claims), ("income", income)))
            times = variant.size / company.assets if variant.size else 1.0
            company = Company(company.name, company.seed, company.assets * times, company.revenue * times,
                              dict(company.weights, **variant.weights), company.flipped, company.tax)
        self.company = company
        salt = name + (variant.salt if variant else "")
        told = told_apart(variant)
        balance = assets + claims
        values, _ = company_figures(balance, company.assets, company, salt + "/balance", plug="未分配利润", told=told)
        self.balance_values = values
        shown = shown_lines(balance, values, variant)
        roles = table_roles(form, "balance", shown)
        self.balance_lines = manifest_lines(shown, values, sections_of(shown), variant, roles=roles)
        self.balance_breaks = expected_breaks(variant, "balance", shown, values) if variant else []
        numbered = [line for line in shown if line.kind != "heading"]
        numbers = {id(line): n for n, line in enumerate(numbered, 1)}
        label = variant.label if variant else (lambda line: line.label)
        printed = (lambda line, v: variant.printed(line, v[line.key])) if variant else (lambda line, v: v[line.key])
        sign = variant.stored_sign if variant else (lambda line: 1)
        kept = {id(line) for line in shown}

        def rows(lines):
            return [(label(line), None, None, None) if line.kind == "heading" else
                    (label(line), numbers[id(line)], *printed(line, values)) for line in lines if id(line) in kept]
        self.assets = rows(assets)
        self.claims = rows(claims)
        # What a reader stores of each line: its printed figure times the
        # sign the totals prove, the form's figure (a figure printed
        # otherwise, as printed).
        self.stored_balance = {line.key: [sign(line) * v + 0.0 for v in printed(line, values)] if id(line) in kept
                               else [0.0, 0.0] for line in balance if line.kind != "heading"}
        self.flipped_balance = [label(line) for line in shown if line.kind != "heading" and sign(line) < 0]
        values, _ = company_figures(income, company.revenue, company, salt + "/income", told=told)
        self.income_values = values
        shown = shown_lines(income, values, variant)
        kept = {id(line) for line in shown}
        self.income_lines = manifest_lines(shown, values, sections_of(shown), variant, income=True,
                                           roles=table_roles(form, "income", shown))
        self.income_breaks = expected_breaks(variant, "income", shown, values) if variant else []
        self.income = [(label(line), "" if line.kind == "heading" else line.key,
                        *(printed(line, values) if line.kind != "heading" else (0.0, 0.0))) for line in shown]
        self.year = {line.key: printed(line, values)[0] for line in shown if line.kind != "heading"}
        self.prior = {line.key: printed(line, values)[1] for line in shown if line.kind != "heading"}
        stored = {line.key: [sign(line) * v + 0.0 for v in printed(line, values)] if id(line) in kept
                  else [0.0, 0.0] for line in income if line.kind != "heading"}
        self.stored_year = {key: v[0] for key, v in stored.items()}
        self.stored_prior = {key: v[1] for key, v in stored.items()}
        self.renamed = {line.label: label(line) for line in balance + income if label(line) != line.label}
        # A print that adds up does so by its own arithmetic; one that must
        # not, breaks.
        for lines, breaks in ((self.balance_lines, self.balance_breaks), (self.income_lines, self.income_breaks)):
            words = variant and variant.against_words
            assert bool(printed_breaks(lines)) == bool(breaks and not words), (name, variant and variant.name,
                                                                             printed_breaks(lines))

    def generator_figures(self):
        """The figures_of arguments of make_statement_layouts.py."""
        income = [(label, key, year, prior, year) for label, key, year, prior in self.income]
        return dict(balances=(self.assets, self.claims), year=dict(self.year), prior=dict(self.prior),
                    month=dict(self.year), income=income)


# ---------------------------------------------------------------- the companies and their forms

LOSS_WEIGHTS = {"CostOfRevenue": 0.93, "SellingExpenses": 0.06, "AdministrativeExpenses": 0.085,
                "InvestmentIncome": -0.018, "FairValueChangeGain": -0.015, "CreditImpairmentLoss": -0.033,
                "AssetImpairmentLoss": -0.021, "AssetDisposalGain": -0.002, "NonOperatingExpense": 0.01,
                # Borrowed heavily, its equity eaten by the losses of years past.
                "短期借款": 0.26, "长期借款": 0.3, "应付账款": 0.2, "实收资本": 0.05, "资本公积": 0.01, "盈余公积": 0.005}
# The 2018 form prints its impairment losses positive: a loss of the year
# and, the year before, a reversal (negative).
LOSS_WEIGHTS_2018 = dict(LOSS_WEIGHTS, AssetImpairmentLoss=0.035, CreditImpairmentLoss=0.026)

FORMS = {
    "2019": ("一般企业财务报表（2019年，已执行新金融准则、新收入准则和新租赁准则）",
             forms.ASSETS_2019, forms.claims_2019(), forms.income_2019()),
    "2019-old": ("一般企业财务报表（2019年，未执行新金融准则、新收入准则和新租赁准则）",
                 forms.ASSETS_2019_OLD, forms.claims_2019(False, "以公允价值计量且其变动计入当期损益的金融负债"),
                 forms.income_2019(False)),
    "2018": ("一般企业财务报表（2018年）", forms.ASSETS_2018, forms.claims_2018(), forms.income_2018()),
    "2006": ("一般企业财务报表（2018年以前）", forms.ASSETS_2006, forms.CLAIMS_2006, forms.INCOME_2006),
    "small": ("小企业会计准则财务报表", forms.SMALL_ASSETS, forms.SMALL_CLAIMS, forms.SMALL_INCOME),
    "2001": ("企业会计制度财务报表", forms.ASSETS_2001, forms.CLAIMS_2001, forms.INCOME_2001),
    "group-2019": ("合并财务报表（2019年）", forms.group_assets(), forms.group_claims(), forms.group_income()),
    "group-2018": ("合并财务报表（2018年）", forms.group_assets_2018(), forms.group_claims_2018(),
                   forms.group_income_2018()),
    "group-2006": ("合并财务报表（2018年以前）", forms.group_assets_2006(), forms.group_claims_2006(),
                   forms.group_income_2006()),
}

COMPANIES = {
    ("2019", "company"): Company("浙江禾丰新材料股份有限公司", "hefeng", 186e6, 154e6),
    ("2019", "loss"): Company("辽宁辽北重型机械有限公司", "liaobei", 240e6, 126e6, LOSS_WEIGHTS),
    ("2019-old", "company"): Company("安徽江淮塑业有限公司", "jianghuai", 64e6, 58e6),
    ("2018", "company"): Company("湖南湘联机电设备有限公司", "xianglian", 92e6, 77e6, flipped={"CreditImpairmentLoss"}),
    ("2018", "loss"): Company("吉林长白山矿泉饮品有限公司", "changbai", 75e6, 40e6, LOSS_WEIGHTS_2018,
                              flipped={"AssetImpairmentLoss"}),
    ("2006", "company"): Company("河北冀中纺织有限公司", "jizhong", 48e6, 52e6),
    ("small", "company"): Company("成都锦程食品有限公司", "jincheng", 8.6e6, 11.2e6),
    ("2001", "company"): Company("山西晋源煤机配件有限公司", "jinyuan", 36e6, 29e6),
    # Loss years of the forms whose layouts print none: the variants' negatives
    # are written of these (make_statement_variants.py).
    ("small", "loss"): Company("贵州黔南食品有限公司", "qiannan", 9.4e6, 10.6e6, LOSS_WEIGHTS),
    ("2001", "loss"): Company("甘肃陇西机械配件有限公司", "longxi", 31e6, 27e6, LOSS_WEIGHTS),
    ("group-2019", "company"): Company("广东粤海智能科技股份有限公司", "yuehai", 680e6, 590e6),
    # A group's 2018 year, a reversal of its credit impairment the year before.
    ("group-2018", "company"): Company("福建闽江电子科技股份有限公司", "minjiang", 520e6, 430e6,
                                       flipped={"CreditImpairmentLoss"}),
    ("group-2006", "company"): Company("山东齐鲁重工集团股份有限公司", "qilu", 860e6, 640e6),
}
# The group's parent company files its own statements on the general form.
PARENT = Company("广东粤海智能科技股份有限公司", "yuehai-parent", 410e6, 300e6)

_made = {}


def form_figures(form, figures="company", variant=None):
    """The figures of the company that files form (its loss year: figures="loss"),
    printed as the variant kind (form_variants.variant) prints them."""
    if (form, figures, variant) not in _made:
        title, assets, claims, income = FORMS[form]
        printed = form_variants.variant(form, variant, {"balance": assets + claims, "income": income}) \
            if variant else None
        _made[(form, figures, variant)] = FormFigures(title, assets, claims, income, COMPANIES[(form, figures)],
                                                      printed, form)
    return _made[(form, figures, variant)]


def parent_figures():
    if "parent" not in _made:
        title, assets, claims, income = FORMS["2019"]
        _made["parent"] = FormFigures(title, assets, claims, income, PARENT)
    return _made["parent"]


# The closure page's keys: the lines of each form that hold them, the first
# found (the 2001 form's capital net of what was returned, as its fixed
# assets' 净额).
CLOSURE_LINES = {
    "cash": ["货币资金"], "receivables": ["应收账款", "应收票据及应收账款"], "inventory": ["存货"],
    "fixedAssets": ["固定资产净额", "固定资产账面价值", "固定资产"], "intangibles": ["无形资产"],
    "otherReceivables": ["其他应收款"], "shortLoans": ["短期借款"], "longLoans": ["长期借款"],
    "payables": ["应付账款", "应付票据及应付账款"], "payroll": ["应付职工薪酬", "应付工资"],
    "taxPayable": ["应交税费", "应交税金"], "otherPayables": ["其他应付款"], "capital": ["实收资本（或股本）净额", "实收资本"],
    "capitalReserve": ["资本公积"], "surplusReserve": ["盈余公积"], "retainedProfit": ["未分配利润"],
    "totalAssets": ["资产总计"], "totalLiabilities": ["负债合计"],
}


def closure_balances(figures):
    out = {}
    for key, names in CLOSURE_LINES.items():
        name = next((name for name in names if name in figures.stored_balance), None)
        out[key] = figures.stored_balance[name][0] if name else 0.0
    return out
