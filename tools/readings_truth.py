"""What reads right: one dumper record (tools/readings_dump) held to its
input's truth, path by path. judge(record, truth) gives {path: [fault]};
a path whose list is empty reads right. The truth is the corpus's own
(../shared/corpus/*/truth.json), a layout's manifest entry turned into that
form (layout_truth), or a variant's (make_statement_variants.py,
make_list_variants.py).

Statements (a truth with "balance" or "income"):
- "analysis": the analysis import and its check. A truth with refuse:
  the import or the check refuses, naming every word of refusalWords;
  anything read is wrong. Otherwise a refusal is right only where the truth
  allows one (refusalWords, each named); a reading is right when the
  import gives one set (of several, the one dated the truth's
  reportDate), each balance item of the truth (found by its name, white
  space, brackets' width, a closing colon and a leading 加/减/其中 aside,
  or by its alias; "name#2" the second so named) has the truth's closing
  and opening amount and each income line its current and comparison
  amount, in 元 by the set's unit, to the cent; the company is the truth's
  (where it names one); neither the check's message nor the set's, the
  overview's or the result page's notes say anything (they tell what does
  not add up), unless the truth's noted names a line, which the notes must
  then name; the read notes (a sign or role read otherwise, a line no form
  knows, a formula without its result) name only the lines of readNoted or
  hold a word of readNotedWords; the preview's and the review's figures and
  margins (收入金额 … 净利率) and the reports' ratios (资产负债率 … 期间费用率)
  are the truth's own (its ratios, else computed from its figures over the
  period the analysis reports; a month pack's margins may all be the
  month's, monthRatios), a sentence of the result page's texts naming one
  ratio quotes it; the period label is the truth's periodLabel, else one of
  its report date's year; the notice of the set read is empty unless the
  truth's choiceNoted (or a parent's figures beside the group's) says it,
  which it then names; where the truth allows a refusal naming words beside
  its reading (two companies side by side), a notice or read note naming
  them all says which set was read. A refusal truth that names no words is a fault
  whatever the refusal says. Of a truth's formulas saved without their
  results (pending: their lines and cells) a refusal naming 公式 and one
  of them is right, and a reading must say of one at least that its total
  was computed from its terms.
- "closure page": the company-closure page over each file: a refusal as
  above (closureRefusal allowed too, closureRefusalWords in place of the
  analysis's words; several months' balance sheets refused
  "多个资产负债表的期末余额不一致"; a truth's closurePage "read": the page
  reads the file's balance sheet though the file is refused, or "refuse");
  a reading right when each of its eighteen keys holds the truth's closing
  amount (closure, else the balance item CLOSURE_ITEMS names) to the cent,
  its notes say nothing (or name closureNoted) and its read notes only what
  is due as above and which columns it filled (closureSaid, said; 回填母公司
  of a group's statements beside its parent's), and of a truth in 万元 the
  unit it converted from (按万元读取; of any unit's print, due), and that
  balances were filled 0 for lines the statement does not list only where
  its truth's balance sheet lists none of them. Of several files the page
  reads one alone, and refuses the others naming 资产负债表. A truth with
  closureOnly (make_closure_layouts.py's) holds this page alone.
- "report centre": the report centre's check of the files: the analysis
  ready or refused as the analysis path above (what its message says
  beside the figures held as the check's message and read notes are), the
  closing balances as the company-closure page.
Invoice lists (a truth with "side"):
- "invoice import": the invoice page's import of the list on its side: the
  preview, the check and the analysis's rows refuse naming every word of
  refusalWords where the truth gives them and the import refuses, or give
  the truth's rows (the preview: rows and voided lines), distinct invoices,
  金额, 税额 and 价税合计 (to the cent) and each counterparty's 金额, no other
  counterparty where byCounterparty lists them all.
- "report centre merge": the same figures from the report centre's merge
  of the list alone on its side.
Invoice PDFs and OFDs (a truth with "invoices", each its number, date,
seller, amount, tax and total, read through the batch):
- "invoice batch": the batch's recognition of the file (an OFD converted
  first): of one invoice, however often printed, each field the truth
  gives as the truth prints it (a tax the ticket does not print left
  empty, or its deductibleTax), as many goods lines as its items, not
  asked to be split and no warning that puts it in doubt (不等于, 不一致,
  格式异常, 格式不明确); of several invoices, asked to be split; a refusal
  as above.
Payroll books (a truth with "people"):
- "payslip page": refuse: no row, the status naming refusalWords.
  Otherwise each person one row (by name and department), no row of
  anyone else (a 合计 or 小计 line listed is wrong), its 应发, 个税 and 实发
  the truth's (gross, thisTax, net), every pay column of its figures (by
  the column's title, on the page and on the payslip) and every column of
  its columns as the sheet shows it ([title, text] in the sheet's order, a
  title printed twice the column of its own place), ticked with the truth's
  address, or (where sendTo ends "or flagged") not ticked and not
  "可发送"; the page's send request makes one payslip per ticked person,
  to that address, with the person's name, department and figures (none,
  its refusal too, where nobody is ticked). The page asks for the name and
  address columns only of a sheet that gives nobody an address.
Report-centre folders (a truth with "note" and no other kind):
- "report centre": refuse: the batch, the selection, the import or the
  analysis' readiness refuses, naming refusalWords; otherwise the closing
  balances are ready, every chosen set's company is the truth's (company,
  else its statements', else the corpus's first company), its balance and
  income those of the statements it holds (statements: their truth), its
  营业收入 the truth's revenueYuan, the sales lists' 金额 its salesAmount and
  each customer's 金额 its byCustomer, and each side's lists (purchase,
  sales) the figures the truth gives.
"""
import json
import os
import re
import unicodedata

BREAK = "报表自身的数字不一致"
FIRST_COMPANY = "浙江瑞丰新材料股份有限公司"
INCOME_KEYS = ("Revenue", "CostOfRevenue", "TaxesAndSurcharges", "CityConstructionTax", "SellingExpenses",
               "AdministrativeExpenses", "EntertainmentExpenses", "ResearchExpenses", "FinanceExpenses",
               "InterestExpense", "InterestIncome", "InvestmentIncome", "OtherIncome", "NetExposureHedgingGain",
               "FairValueChangeGain", "CreditImpairmentLoss", "AssetImpairmentLoss", "AssetDisposalGain",
               "OperatingProfit", "NonOperatingIncome", "NonOperatingExpense", "TotalProfit", "IncomeTaxExpense",
               "NetProfit")
# The closure page's keys and the balance items they are filled from.
CLOSURE_ITEMS = [("capital", ("实收资本(或股本)",)), ("capitalReserve", ("资本公积",)), ("cash", ("货币资金",)),
                 ("fixedAssets", ("固定资产", "固定资产账面价值")), ("intangibles", ("无形资产",)),
                 ("inventory", ("存货",)), ("longLoans", ("长期借款",)), ("otherPayables", ("其他应付款",)),
                 ("otherReceivables", ("其他应收款",)), ("payables", ("应付账款",)), ("payroll", ("应付职工薪酬",)),
                 ("receivables", ("应收账款",)), ("retainedProfit", ("未分配利润",)), ("shortLoans", ("短期借款",)),
                 ("surplusReserve", ("盈余公积",)), ("taxPayable", ("应交税费",)), ("totalAssets", ("资产总计",)),
                 ("totalLiabilities", ("负债合计",))]
PATHS = ("analysis", "closure page", "invoice import", "report centre merge", "invoice batch", "payslip page",
         "report centre")


def plain_name(name):
    name = unicodedata.normalize("NFKC", str(name))
    name = re.sub(r"\s", "", name)
    name = re.sub(r"^(?:加|减|其中)[:：]", "", name)
    return name.rstrip(":：")


def number(text):
    if text == "(blank)":
        return 0.0   # a blank cell is nothing: 0 where a figure is asked
    try:
        return float(text)
    except (TypeError, ValueError):
        return None


def same(got, want):
    return got is not None and abs(got - want) <= 0.01 + abs(want) * 1e-12


def money(value):
    return "(none)" if value is None else "%.2f" % value


def per_unit(unit):
    return {"万元": 10000.0, "元": 1.0}.get((unit or "").strip(), 0.0)


def names_all(message, words):
    return all(word.lower() in (message or "").lower() for word in words)


def refusal_faults(message, truth, also=()):
    """A refusal held to the truth: [] when it may refuse so."""
    if truth.get("refuse"):
        if not truth.get("refusalWords"):
            return ["refused, where the truth names no reason a refusal must say: " + message]
        missing = [word for word in truth["refusalWords"] if word.lower() not in message.lower()]
        return ["refused without naming %s: %s" % ("、".join(missing), message)] if missing else []
    for words in [truth.get("refusalWords")] + list(also):
        if words and names_all(message, words):
            return []
    return ["refused: " + message]


# ---------------------------------------------------------------- statements

def find_item(items, key, cut=True):
    mark = key.rfind("#")
    skip = int(key[mark + 1:]) - 1 if mark > 0 and key[mark + 1:].isdigit() else 0
    wanted = plain_name(key[:mark] if mark > 0 and key[mark + 1:].isdigit() else key)
    found = []

    def walk(level):
        for item in level:
            if plain_name(item.get("name", "")) == wanted:
                found.append(item)
            walk(item.get("children") or [])
    walk(items)
    if not found and cut and len(wanted) >= 6:
        # A print may cut a long name at its cell's edge: its start, where
        # no other item starts so.
        walk_starts = []

        def starts(level):
            for item in level:
                name = plain_name(item.get("name", ""))
                if len(name) >= 4 and wanted.startswith(name):
                    walk_starts.append(item)
                starts(item.get("children") or [])
        starts(items)
        found = walk_starts if len(walk_starts) == 1 else []
    return found[skip] if len(found) > skip else None


# The totals a balance sheet is whole by: lines of their own, never a part
# of a line above (their other names from the generators' table of the forms).
WHOLE_TOTALS = ("资产总计", "负债合计", "所有者权益(或股东权益)合计", "负债和所有者权益(或股东权益)总计")
PRINTED_LINES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "support",
                             "layouts", "printed_lines.json")
_whole_names = None


def whole_total_names():
    """The plain names the forms print the whole totals under."""
    global _whole_names
    if _whole_names is None:
        with open(PRINTED_LINES, encoding="utf-8") as handle:
            forms = json.load(handle)["forms"]
        wanted = {plain_name(name) for name in WHOLE_TOTALS}
        _whole_names = set(wanted)
        for form in forms:
            for line in form["lines"]:
                names = [plain_name(name) for name in [line["name"]] + (line.get("names") or [])]
                if names[0] in wanted:
                    _whole_names.update(names)
    return _whole_names


def balance_faults(truth, items, unit):
    out = []
    aliases = truth.get("aliases") or {}
    for key, pair in (truth.get("balance") or {}).items():
        # The name or its alias in full before a start a print cut it to:
        # 流动资产合讦 read as 流动资产合计 is no cut 流动资产.
        item = find_item(items, key, cut=False)
        if item is None and key in aliases:
            item = find_item(items, aliases[key], cut=False)
        if item is None:
            item = find_item(items, key)
        if item is None and key in aliases:
            item = find_item(items, aliases[key])
        if item is None:
            out.append("balance: no item %s" % key)
            continue
        if item.get("reading") == "part" and {plain_name(key), plain_name(aliases.get(key, key))} & whole_total_names():
            out.append("balance: %s read as a part of the line above" % key)
        for place, side in ((0, "closing"), (1, "opening")):
            want = pair[place] if len(pair) > place else None
            got = number(item.get(side))
            if want is not None and not same(None if got is None else got * unit, want):
                out.append("balance: %s %s %s for %s" % (key, side, money(None if got is None else got * unit),
                                                          money(want)))
    return out


def income_faults(truth, income, unit, cumulative):
    """The truth's lines against the set's; a truth of the year alone holds
    also where the year is read as the year to date beside its month."""
    lines = truth.get("income") or {}

    def column_faults(year_as_comparison):
        out = []
        for key, pair in lines.items():
            if key not in INCOME_KEYS:
                continue   # a form's line the analysis keeps none of (每股收益 …)
            got = income.get(key)
            if got is None:
                out.append("income: the truth's line %s is none of the analysis" % key)
                continue
            current, comparison = (number(value) for value in got)
            read = comparison if year_as_comparison else current
            if pair[0] is not None and not same(None if read is None else read * unit, pair[0]):
                out.append("income: %s current %s for %s" % (key, money(None if read is None else read * unit),
                                                             money(pair[0])))
            if not year_as_comparison and len(pair) > 1 and pair[1] is not None and not same(
                    None if comparison is None else comparison * unit, pair[1]):
                out.append("income: %s comparison %s for %s" % (
                    key, money(None if comparison is None else comparison * unit), money(pair[1])))
        return out
    out = column_faults(False)
    year_alone = bool(lines) and all(len(pair) < 2 or pair[1] is None for pair in lines.values())
    if out and year_alone and cumulative and not column_faults(True):
        out = []
    if "comparisonCumulative" in truth and bool(cumulative) != bool(truth["comparisonCumulative"]):
        out.append("income: the comparison %s as the year to date" % ("not read" if truth["comparisonCumulative"]
                                                                       else "read"))
    return out


def names_pending(message, truth):
    """Whether a message speaks of one of the truth's formulas saved without
    their results: 公式 and one of their cells or lines."""
    pending = truth.get("pending") or {}
    plain = plain_name(message or "")
    if "公式" not in plain:
        return False
    cells = any(re.search(r"(?<![A-Z])%s(?![0-9])" % re.escape(cell), plain) for cell in pending.get("cells") or [])
    return cells or any(plain_name(line) in plain for line in pending.get("lines") or [])


def rounded_print(truth):
    """Whether the print rounds its figures (in 万元 or 千元, or in 元 without
    cents): a total a cent of its unit off its items' sum may be its own
    rounding, and a note saying so is due."""
    return bool(truth.get("rounded")) or (truth.get("unit") or "").strip() in ("万元", "千元")


_form_lines = None


def bare_name(name):
    """A line's plain name without its number (一、 (一) 1.) and its note in
    brackets (损失以“－”号填列)."""
    name = plain_name(name)
    name = re.sub(r"^(?:[一二三四五六七八九十]+、|\([一二三四五六七八九十]+\)|[0-9]+[.、．])", "", name)
    name = re.sub(r"^(?:加|减|其中)[:：]", "", name)
    return re.sub(r"\((?:[^()]*(?:填列|以“|以\"|损失|亏损|收益以)[^()]*)\)$", "", name)


def form_lines():
    """form name -> the bare names of its lines, by the generators' table."""
    global _form_lines
    if _form_lines is None:
        with open(PRINTED_LINES, encoding="utf-8") as handle:
            forms = json.load(handle)["forms"]
        _form_lines = {}
        for form in forms:
            names = _form_lines.setdefault(plain_name(form["name"]), set())
            for line in form["lines"]:
                names.update(bare_name(name) for name in [line["name"]] + (line.get("names") or []))
    return _form_lines


def says_no_line_of_its_form(note):
    """A note that the lines it names first are no lines of the form it
    names ("“其他业务利润”不在所识别的报表格式（…）中，…"): true of a file
    where none of them is a line of that form in the generators' table."""
    said = re.match(r"^(?:资产负债表|利润表)((?:“[^”]*”、?)+)不在所识别的报表格式（(.*?)）中，", note)
    if not said:
        return False
    lines = form_lines().get(plain_name(said.group(2)))
    names = [bare_name(span) for span in re.findall(r"“([^”]*)”", said.group(1))]
    return lines is not None and bool(names) and not any(name in lines for name in names)


def says_latest_two_periods(note):
    """A statement three periods wide or more read as its latest against the
    one before, saying so ("资产负债表（…）按报告期分列3期（2024、2023、2022），
    已读取2024、2023两期，其余2022一期未读取"): due where the periods it
    lists are three or more, the two it read their latest and the rest the
    others (the figures, held to the truth, are the latest two's)."""
    said = re.match(r"^(?:资产负债表|利润表)（[^）]*）按报告期分列([0-9]+)期（(.*?)），已读取(.*?)两期，其余(.*)期未读取$", note)
    if not said:
        return False
    periods = said.group(2).split("、")
    taken = said.group(3).split("、")
    count = len(periods) - 2
    spoken = "一两三四五六七八九"[count - 1] if 0 < count < 10 else str(count)
    if not said.group(4).endswith(spoken):
        return False
    left = said.group(4)[:-len(spoken)].split("、")

    def day(period):
        # A broker's forecast (2025E) is no period read: the earliest.
        if re.match(r"^(?:19|20)[0-9]{2}E", period):
            return (0, 0, 0)
        found = re.match(r"^(?:FY)?((?:19|20)[0-9]{2})(?:[-/.年]([0-9]{1,2}))?(?:[-/.月]([0-9]{1,2}))?", period)
        if not found:
            return None
        return (int(found.group(1)), int(found.group(2) or 12), int(found.group(3) or 31))
    days = [day(period) for period in periods]
    if len(periods) != int(said.group(1)) or len(periods) < 3 or None in days or len(taken) != 2:
        return False
    latest = sorted(periods, key=day, reverse=True)
    return taken == latest[:2] and sorted(left) == sorted(latest[2:])


# The closure page's note of the balances the statement lists no line of,
# filled 0, by the names it gives them.
UNLISTED = re.compile(r"^资产负债表中未列出((?:“[^”]*”)+)，已按0回填，请核对$")
UNLISTED_KEYS = {"货币资金": "cash", "应收账款": "receivables", "其他应收款": "otherReceivables", "存货": "inventory",
                 "固定资产": "fixedAssets", "无形资产": "intangibles", "资产总计": "totalAssets",
                 "短期借款": "shortLoans", "应付账款": "payables", "应付职工薪酬": "payroll", "应交税费": "taxPayable",
                 "其他应付款": "otherPayables", "长期借款": "longLoans", "负债合计": "totalLiabilities",
                 "实收资本": "capital", "资本公积": "capitalReserve", "盈余公积": "surplusReserve",
                 "未分配利润": "retainedProfit"}


def closure_wants(truth):
    """key -> the closing balance the truth gives it, None where its balance
    sheet lists no line of the key."""
    balance = truth.get("parentBalance") or truth.get("balance") or {}
    aliases = {plain_name(key): plain_name(value) for key, value in (truth.get("aliases") or {}).items()}
    closing = {}
    for key, pair in balance.items():
        closing.setdefault(plain_name(key), pair[0])
        closing.setdefault(aliases.get(plain_name(key), plain_name(key)), pair[0])
    wants = {}
    for key, names in CLOSURE_ITEMS:
        if truth.get("closure"):
            wants[key] = truth["closure"].get(key)
        else:
            wants[key] = next((closing[plain_name(name)] for name in names if plain_name(name) in closing), None)
    return wants


def unlisted_due(note, truth):
    """Whether a note that balances were filled 0 for lines the statement
    does not list is true of the file: none of them is a line of its
    truth's balance sheet (of a truth of the page's balances, each is 0)."""
    said = UNLISTED.match(note)
    if not said:
        return False
    wants = closure_wants(truth)
    for name in re.findall(r"“([^”]*)”", said.group(1)):
        key = UNLISTED_KEYS.get(name)
        if key is None:
            return False
        want = wants.get(key)
        if want is not None and not (truth.get("closure") and same(want, 0.0)):
            return False
    return True


def read_notes_faults(truth, notes, where):
    """What the reader says of its reading (a sign or a role read otherwise,
    a line no form knows, a cell read as 0, a total computed for a formula
    without its result): due only of the lines the truth names, each named
    in quotes, of lines the form it names has not, and of its formulas
    without results."""
    due = [plain_name(name) for name in truth.get("readNoted") or []]
    words = (truth.get("readNotedWords") or []) + (["四舍五入"] if rounded_print(truth) else [])

    def is_due(note):
        named = [plain_name(span) for span in re.findall(r"“([^”]*)”", note)]
        return any(word in note for word in words) or any(name and name in named for name in due) \
            or says_no_line_of_its_form(note) or names_pending(note, truth) or names_every_refusal_word(note, truth) \
            or says_latest_two_periods(note) or unlisted_due(note, truth)
    return ["%s: %s" % (where, note) for note in notes if not is_due(note)]


def pending_faults(truth, notes, where):
    """Totals computed from their terms for formulas without results are
    said so: one note at least names such a total."""
    if not truth.get("pending") or any(names_pending(note, truth) for note in notes):
        return []
    return ["%s: totals computed from their terms without a word: %s" % (where, "；".join(notes))]


def notes_faults(truth, notes, where, noted_key="noted"):
    noted = truth.get(noted_key)
    if noted:
        return [] if any(noted in note for note in notes) else ["%s: no note of %s among %s" % (
            where, noted, "；".join(notes))]
    return ["%s: %s" % (where, note) for note in notes]


# The result page's figures (in 万元) and margins, each of the truth's income
# lines: (label, numerator lines with their signs, the denominator line or
# None for an amount).
METRICS = (("收入金额", (("Revenue", 1),), None), ("成本金额", (("CostOfRevenue", 1),), None),
           ("税金金额", (("TaxesAndSurcharges", 1),), None), ("利润金额（利润总额）", (("TotalProfit", 1),), None),
           ("毛利率", (("Revenue", 1), ("CostOfRevenue", -1)), "Revenue"),
           ("营业利润率", (("OperatingProfit", 1),), "Revenue"), ("净利率", (("NetProfit", 1),), "Revenue"))
PERIOD_EXPENSES = ("SellingExpenses", "AdministrativeExpenses", "FinanceExpenses")
RATIO_PLACES = 1e-6   # the dumper's ratios keep twelve digits; a shown margin four places of its percent


def reported_lines(truth, cumulative):
    """The truth's income lines over the period the analysis reports (the
    year to date beside its month, else the current column): {key: yuan}."""
    lines = truth.get("income") or {}
    cumulative_truth = truth.get("comparisonCumulative", cumulative)
    place = 1 if cumulative_truth else 0
    out = {}
    for key, pair in lines.items():
        value = pair[place] if len(pair) > place else None
        if value is None and place == 1:
            value = pair[0]   # a year alone, read beside its month
        if value is not None:
            out[key] = value
    return out


def expense_sums(lines):
    """The period expenses the truth allows: with 研发费用, and without it
    where the form lists it within 管理费用 (the truth does not say which)."""
    if any(key not in lines for key in PERIOD_EXPENSES):
        return []
    base = sum(lines[key] for key in PERIOD_EXPENSES)
    return [base + lines.get("ResearchExpenses", 0.0), base]


def truth_metrics(lines):
    """{label: [value …]} of the result page's metrics by the truth's lines:
    amounts in 万元, margins in percent; a margin without a revenue is none."""
    out = {}
    for label, terms, over in METRICS:
        if any(key not in lines for key, _ in terms) or (over and over not in lines):
            continue
        value = sum(sign * lines[key] for key, sign in terms)
        if over is None:
            out[label] = [value / 10000.0]
        elif lines[over]:
            out[label] = [value / lines[over] * 100.0]
    out["费用金额（期间费用）"] = [value / 10000.0 for value in expense_sums(lines)]
    return {label: values for label, values in out.items() if values}


def metrics_faults(metrics, lines, where):
    out = []
    for label, values in truth_metrics(lines).items():
        text = metrics.get(label)
        got = number((text or "").rstrip("%"))
        if got is None or not any(abs(got - value) <= 1e-4 + abs(value) * 1e-9 for value in values):
            out.append("%s %s %s for %s" % (where, label, text or "(none)", " or ".join("%.4f" % v for v in values)))
    margins = {label for label, _, over in METRICS if over}
    if "Revenue" in lines and not lines["Revenue"]:
        out += ["%s %s %s where there is no revenue" % (where, label, metrics[label])
                for label in sorted(margins & set(metrics))]
    return out


def truth_closing(truth, names):
    """The truth's closing figure of the balance line printed under one of
    names (its own name or its alias), else None."""
    aliases = truth.get("aliases") or {}
    wanted = {plain_name(name) for name in names}
    for key, pair in (truth.get("balance") or {}).items():
        if plain_name(key) in wanted or plain_name(aliases.get(key, "")) in wanted:
            return pair[0]
    return None


def truth_ratios(truth, lines):
    """{name: [value …]} of the reports' ratios by the truth's own figures."""
    if truth.get("ratios"):
        return {name: [value] for name, value in truth["ratios"].items()}
    out = {}
    debts = truth_closing(truth, ("负债合计", "负债总计"))
    assets = truth_closing(truth, ("资产合计", "资产总计"))
    current = truth_closing(truth, ("流动资产合计",))
    current_debts = truth_closing(truth, ("流动负债合计",))
    inventory = truth_closing(truth, ("存货",))
    if debts is not None and assets:
        out["资产负债率"] = [debts / assets]
    if current is not None and current_debts:
        out["流动比率"] = [current / current_debts]
        if inventory is not None:
            out["速动比率"] = [(current - inventory) / current_debts]
    revenue = lines.get("Revenue")
    if revenue:
        for label, terms, over in METRICS:
            if over and all(key in lines for key, _ in terms):
                out[label] = [sum(sign * lines[key] for key, sign in terms) / revenue]
        expenses = expense_sums(lines)
        if expenses:
            out["期间费用率"] = [value / revenue for value in expenses]
    return out


def ratios_faults(ratios, wanted):
    out = []
    for name, values in wanted.items():
        if name not in ratios:
            continue   # a ratio the reports of this build do not give
        got = number(ratios[name])
        if got is None or not any(abs(got - value) <= max(1e-9, abs(value) * RATIO_PLACES) for value in values):
            out.append("ratio %s %s for %s" % (name, ratios[name], " or ".join("%.6f" % v for v in values)))
    return out


MARGINS = ("毛利率", "营业利润率", "净利率", "期间费用率")


def commentary_faults(commentary, truth, lines):
    """The reports' ratios of the set; a month pack's margins may all be the
    month's (its truth's monthRatios) instead of the year's."""
    ratios = commentary.get("ratios") or {}
    wanted = truth_ratios(truth, lines)
    out = ratios_faults(ratios, wanted)
    months = truth.get("monthRatios")
    if out and months:
        margins = [fault for fault in out if fault.split(" ")[1] in MARGINS]
        month_margins = ratios_faults(ratios, {name: [value] for name, value in months.items() if name in MARGINS})
        if not month_margins:
            out = [fault for fault in out if fault not in margins]
    return out


def period_faults(label, truth, where):
    """The period the analysis names: the truth's label, else one of its
    report date's year."""
    if truth.get("periodLabel"):
        return [] if label == truth["periodLabel"] else ["%s period \"%s\" for \"%s\"" % (
            where, label, truth["periodLabel"])]
    day = truth.get("reportDate") or ""
    if len(day) >= 4 and day[:4].isdigit() and not (label or "").startswith(day[:4] + "年"):
        return ["%s period \"%s\" for one of %s年" % (where, label, day[:4])]
    return []


def names_every_refusal_word(note, truth):
    """Whether a note names every word a refusal of the file must name,
    where the truth allows a reading too (two companies side by side: the
    one read, said naming both)."""
    words = truth.get("refusalWords") or []
    return bool(note) and len(words) > 1 and not truth.get("refuse") and all(word in note for word in words)


def choice_noted(truth):
    """The words the notice of the set read must hold, None for none."""
    noted = truth.get("choiceNoted")
    if not noted and (truth.get("parentBalance") or truth.get("parentIncome")):
        noted = "合并报表"   # a group's statements beside its parent's
    return noted


def choice_faults(note, truth, where):
    """The notice of which of a file's sets the figures are of: only where
    the truth says the file holds several (choiceNoted, which it names)."""
    noted = choice_noted(truth)
    if not noted and names_every_refusal_word(note, truth):
        return []   # the set read of those a refusal would name, and said
    if noted:
        return [] if noted in note else ["%s notice \"%s\" without %s" % (where, note, noted)]
    return ["%s notice \"%s\"" % (where, note)] if note else []


PERCENT = re.compile(r"(-?\d+(?:\.\d+)?)\s*%")
QUOTED_RATIOS = ("毛利率", "营业利润率", "净利率", "期间费用率", "资产负债率")


def findings_faults(review, truth, lines):
    """The result page's texts quote the margins: a sentence that names one
    ratio alone and quotes percentages quotes the truth's among them (as the
    texts round it, to two places)."""
    wanted = truth_ratios(truth, lines)
    out = []
    for text in review.get("texts") or []:
        for sentence in re.split(r"[。；;\n]", text):
            named = [name for name in QUOTED_RATIOS if name in sentence]
            if len(named) != 1 or named[0] not in wanted:
                continue
            quoted = [float(figure) for figure in PERCENT.findall(sentence)]
            values = [value * 100.0 for value in wanted[named[0]]]
            if quoted and not any(abs(figure - value) <= 0.0051 + abs(value) * 1e-9 for figure in quoted
                                  for value in values):
                out.append("text quotes %s as %s for %s: %s" % (named[0], "、".join("%g%%" % f for f in quoted),
                                                               " or ".join("%.2f%%" % v for v in values), sentence))
    return out


def meant_set(sets, truth):
    if len(sets) == 1:
        return sets[0], []
    day = truth.get("reportDate")
    dated = [one for one in sets if day and day in ((one.get("labels") or {}).get("reportDate", ""),
                                                    (one.get("labels") or {}).get("period", "")[-10:])]
    if len(dated) == 1:
        return dated[0], []
    return None, ["%d sets read" % len(sets)]


def analysis_faults(record, truth):
    imported = record.get("import") or {}
    check = record.get("check") or {}
    refused = check.get("refused") or imported.get("refused") or check.get("reviewRefused")
    if refused:
        return [] if names_pending(refused, truth) else refusal_faults(refused, truth)
    if truth.get("refuse"):
        return ["read, where the truth is a refusal naming %s" % "、".join(truth.get("refusalWords") or ["anything"])]
    one, out = meant_set(imported.get("sets") or [], truth)
    if one is None:
        return out
    labels = one.get("labels") or {}
    unit = per_unit(labels.get("unit"))
    income_unit = per_unit(labels.get("incomeUnit", labels.get("unit")))
    if not unit or not income_unit:
        return ["unit \"%s\" / income \"%s\"" % (labels.get("unit"), labels.get("incomeUnit"))]
    out += balance_faults(truth, one.get("balance") or [], unit)
    readings = [truth] + [dict(truth, **other) for other in truth.get("otherReadings") or []]
    cumulative = labels.get("comparisonCumulative")
    incomes = [income_faults(reading, one.get("income") or {}, income_unit, cumulative) for reading in readings]
    out += min(incomes, key=len) if all(incomes) else []
    # The figures shown are of the reading the set holds (the first where it holds none).
    reading = readings[min(range(len(readings)), key=lambda n: len(incomes[n]))]
    lines = reported_lines(reading, cumulative)
    company = truth.get("company")
    if company and labels.get("company") != company:
        out.append("company \"%s\"" % labels.get("company"))
    message = check.get("message") or ""
    if BREAK in message and not truth.get("noted"):
        out.append("check: " + message)
    out += notes_faults(truth, one.get("notes") or [], "import notes")
    out += read_notes_faults(truth, one.get("readNotes") or [], "import read notes")
    out += pending_faults(truth, one.get("readNotes") or [], "import read notes")
    commentary = one.get("commentary")
    if commentary is not None:
        out += commentary_faults(commentary, reading, lines)
        out += period_faults(commentary.get("periodLabel"), truth, "reports'")
    for where in ("preview", "review"):
        shown = check.get(where) or {}
        out += notes_faults(truth, shown.get("notes") or [], where + " notes")
        out += read_notes_faults(truth, shown.get("readNotes") or [], where + " read notes")
        if shown:
            out += metrics_faults(shown.get("metrics") or {}, lines, where)
            out += period_faults(shown.get("periodLabel"), truth, where)
            if company and shown.get("company") != company:
                out.append("%s company \"%s\"" % (where, shown.get("company")))
            out += choice_faults(shown.get("choiceNote") or "", truth, where)
    out += findings_faults(check.get("review") or {}, reading, lines)
    return out


def closure_page(truth):
    """What the company-closure page must do: "refuse" as the file, "read"
    its balance sheet though the file is refused (another company's income
    statement beside the file's), or "either" (a layout refused for what
    the balance sheet alone does not show: a refusal naming the same is
    right too)."""
    return truth.get("closurePage", "refuse" if truth.get("refuse") else "read")


def refused_page(truth):
    return closure_page(truth) == "refuse"


def closure_faults(closure, truth):
    refused = closure.get("refused")
    if refused is not None and names_pending(refused, truth):
        return []
    if refused is not None:
        if closure_page(truth) == "read" and truth.get("refuse"):
            return ["closure refused: " + refused]
        if truth.get("closureRefusalWords"):
            return refusal_faults(refused, dict(truth, refuse=True, refusalWords=truth["closureRefusalWords"]))
        allowed = [[truth["closureRefusal"]]] if truth.get("closureRefusal") else []
        if truth.get("months"):
            allowed.append(["多个资产负债表的期末余额不一致"])
        return refusal_faults(refused, truth, allowed)
    if refused_page(truth):
        return ["read, where the truth is a refusal"]
    values = closure.get("values") or {}
    wants = closure_wants(truth)
    out = []
    for key, names in CLOSURE_ITEMS:
        want = wants[key]
        got = number(values.get(key))
        if key not in values:
            out.append("closure: no %s" % key)
        elif want is not None and not same(got, want):
            out.append("closure: %s %s for %s" % (key, money(got), money(want)))
    out += notes_faults(truth, closure.get("notes") or [], "closure notes", "closureNoted")
    out += closure_read_faults(truth, closure.get("readNotes") or [], converted=closure_converted(truth))
    return out


def closure_converted(truth):
    """What the company-closure page, filling yuan, must say of a balance
    sheet in another unit: the unit it read ("按万元读取"); None for 元. A
    truth keeps a 千元 print in 元: there the note is due, not required (the
    figures read right in yuan show its unit true)."""
    unit = (truth.get("unit") or "").strip()
    return "按%s读取" % unit if unit and unit != "元" else None


CONVERTED = re.compile(r"^资产负债表按(?:百元|千元|万元|百万元|千万元|亿元)读取，已换算为元回填$")


def closure_said(truth):
    """What the company-closure page must say of its reading: which columns
    it filled where the file holds a group's beside its parent's."""
    return truth.get("closureSaid") or ("回填母公司" if truth.get("parentBalance") else None)


def closure_read_faults(truth, notes, where="closure read notes", converted=None):
    """The closure page's read notes: due as the analysis's are, and what it
    must say of its reading said (the unit it converted from, where given)."""
    said = [word for word in (closure_said(truth), converted) if word]
    out = read_notes_faults(dict(truth, readNotedWords=(truth.get("readNotedWords") or []) + said),
                            [note for note in notes if not CONVERTED.match(note)], where)
    for word in said:
        if not any(word in note for note in notes):
            out.append("%s without %s: %s" % (where, word, "；".join(notes)))
    return out


def statement_judgement(record, truth):
    paths = {} if truth.get("closureOnly") else {"analysis": analysis_faults(record, truth)}
    closures = record.get("closure") or []
    if len(closures) == 1:
        paths["closure page"] = closure_faults(closures[0], truth)
    elif closures:
        paths["closure page"] = closures_faults(closures, truth)
    if record.get("readiness"):
        paths["report centre"] = readiness_faults(record["readiness"], truth)
    return paths


def said_faults(message, truth, noted_key, said=None):
    """What a message shown beside figures that read right says: a break
    only where the truth notes one (naming it), and after 请留意： only the
    read notes that are due (said besides)."""
    message = message or ""
    if said:
        truth = dict(truth, readNotedWords=(truth.get("readNotedWords") or []) + [said])
    out = []
    noted = truth.get(noted_key)
    if BREAK in message and not noted:
        out.append("a break: " + message)
    elif noted and noted not in message:
        out.append("no note of %s: %s" % (noted, message))
    if "请留意：" in message:
        said = message.split("请留意：", 1)[1]
        out += read_notes_faults(truth, [one for one in re.split(r"[；。]\s*", said) if one], "read note")
    return out


def readiness_faults(readiness, truth):
    """The report centre's check of the statements chosen for it: the
    analysis ready as the analysis reads them (refused as its truth allows),
    the closing balances as the company-closure page reads them, and what
    each says beside its figures."""
    out = []
    analysis = readiness.get("analysis") or {}
    if truth.get("closureOnly"):
        pass
    elif "refused" in analysis:
        if not names_pending(analysis["refused"], truth):
            out += ["analysis " + fault for fault in refusal_faults(analysis["refused"], truth)]
    elif truth.get("refuse"):
        out.append("analysis ready, where the truth is a refusal naming %s" % "、".join(truth.get("refusalWords") or []))
    else:
        # Which of the file's sets it read is said as the analysis's notice is.
        out += ["analysis: " + fault for fault in said_faults(analysis.get("message"), truth, "noted",
                                                               choice_noted(truth))]
    closing = readiness.get("closure") or {}
    if "refused" in closing:
        out += ["closing balances " + fault for fault in closure_faults({"refused": closing["refused"]}, truth)]
    elif refused_page(truth):
        out.append("closing balances ready, where the truth is a refusal")
    else:
        out += ["closing balances: " + fault for fault in said_faults(closing.get("message"), truth, "closureNoted",
                                                                       closure_said(truth))]
    return out


def closures_faults(closures, truth):
    """The company-closure page over each of several files chosen together:
    the one file whose balance sheet it reads holds the truth's balances;
    the others it refuses, each naming that it holds no balance sheet (or,
    where the truth is the page's refusal, each refused as the truth says)."""
    read = [closure for closure in closures if closure.get("refused") is None]
    if refused_page(truth) or not read:
        out = []
        for closure in closures:
            out += ["%s: %s" % (closure.get("file"), fault) for fault in closure_faults(closure, truth)]
        return out
    if len(read) > 1:
        return ["%d files read: %s" % (len(read), "、".join(closure.get("file", "") for closure in read))]
    out = ["%s: %s" % (read[0].get("file"), fault) for fault in closure_faults(read[0], truth)]
    for closure in closures:
        if closure is not read[0] and "资产负债表" not in closure["refused"]:
            out.append("%s refused without naming 资产负债表: %s" % (closure.get("file"), closure["refused"]))
    return out


# ---------------------------------------------------------------- invoice lists

def stats_faults(stats, truth):
    out = []
    for key in ("rows", "invoices"):
        if key in truth and stats.get(key) != truth[key]:
            out.append("%s %s (true %s)" % (key, stats.get(key), truth[key]))
    for key, name in (("amount", "金额"), ("tax", "税额"), ("gross", "价税合计")):
        if key in truth and not same(number(stats.get(key)), truth[key]):
            out.append("%s %s (true %s)" % (name, stats.get(key), money(truth[key])))
    every = "byCounterparty" in truth
    parties = truth.get("byCounterparty") or truth.get("top5") or {}
    read = stats.get("byCounterparty") or {}
    for name, want in parties.items():
        if not same(number(read.get(name, "0")), want):
            out.append("%s 金额 %s (true %s)" % (name, read.get(name, "0.00"), money(want)))
    if every:
        out += ["counterparty %s %s (none such)" % (name, value) for name, value in read.items() if name not in parties]
    return out


def invoice_judgement(record, truth):
    lists = record.get("invoices") or {}
    out = {}
    preview, validation, prepared = (lists.get(key) or {} for key in ("preview", "validation", "prepare"))
    refused = (None if preview.get("passed") else preview.get("message") or "(no preview)") or \
        (None if validation.get("passed") else validation.get("message") or "(no check)") or \
        (None if prepared.get("ok") else prepared.get("error") or "(no rows)")
    if refused:
        out["invoice import"] = refusal_faults(refused, truth)
    else:
        faults = stats_faults(prepared.get("stats") or {}, truth)
        shown = preview.get("count")
        if shown != truth.get("rows", 0) + truth.get("voidedLines", 0):
            faults.append("preview %s lines (true %s)" % (shown, truth.get("rows", 0) + truth.get("voidedLines", 0)))
        if preview.get("voided", 0) != truth.get("voidedLines", 0):
            faults.append("preview %s voided (true %s)" % (preview.get("voided"), truth.get("voidedLines", 0)))
        out["invoice import"] = faults
    merged = lists.get("merge")
    if merged is not None:
        out["report centre merge"] = stats_faults(merged.get("stats") or {}, truth) if merged.get("ok") \
            else refusal_faults(merged.get("error") or "(no rows)", truth)
    return out


# ---------------------------------------------------------------- invoice PDFs

BATCH_FIELDS = ("number", "date", "seller", "amount", "tax", "total")
# What puts a reading in doubt (金额加税额不等于价税合计, 商品金额合计与票头金额
# 不一致, 格式异常, 格式不明确, 购方信息不一致): never said of one read right.
DOUBT = re.compile(r"不等于|不一致|格式异常|格式不明确")


def invoice_batch_judgement(record, truth):
    """One file's invoices through the batch's recognition: of one invoice
    (however often printed) its fields and goods lines, no word of doubt;
    of several, the batch asks for the file to be split."""
    batch = record.get("invoiceBatch") or {}
    if batch.get("refused") is not None:
        return {"invoice batch": refusal_faults(batch["refused"], truth)}
    invoices = truth.get("invoices") or []
    numbers = {invoice.get("number") for invoice in invoices}
    if len(numbers) > 1:
        return {"invoice batch": [] if batch.get("requiresSplit") else ["%d invoices read as one" % len(numbers)]}
    out = ["asks to split one invoice"] if batch.get("requiresSplit") else []
    fields = batch.get("fields") or {}
    invoice = invoices[0] if invoices else {}
    for key in BATCH_FIELDS:
        want = invoice.get(key)
        if key == "tax" and want is None:
            if not fields.get(key):
                continue   # a tax the ticket does not print is left for the holder
            want = invoice.get("deductibleTax")
        if want is not None and (fields.get(key) or "") != want:
            out.append("%s \"%s\" (true \"%s\")" % (key, fields.get(key) or "", want))
    if "items" in invoice and len(batch.get("items") or []) != invoice["items"]:
        out.append("items %d (true %d)" % (len(batch.get("items") or []), invoice["items"]))
    out += ["put in doubt: " + warning for warning in batch.get("warnings") or [] if DOUBT.search(warning)]
    return {"invoice batch": out}


# ---------------------------------------------------------------- payroll books

def amount_text(text):
    text = (text or "").replace(",", "").replace("¥", "").replace("￥", "").strip()
    return number(text)


FIGURES = (("gross", ("应发工资", "应发合计")), ("thisTax", ("本期应预扣预缴税额", "个税", "代扣个税", "个人所得税")),
           ("net", ("实发工资", "实发合计")))


def columns_faults(person, headers, row):
    """Each column of the person's row as the sheet shows it ([title, text]
    pairs in the sheet's order: a title printed twice, 合计 under two groups,
    is the column of its own place)."""
    out = []
    seen = {}
    for header, text in person.get("columns") or []:
        seen[header] = seen.get(header, 0) + 1
        places = [at for at, title in enumerate(headers) if title == header]
        if len(places) < seen[header]:
            out.append("no column %s" % header)
            continue
        got = (row["cells"][places[seen[header] - 1]] or "").strip()
        if got != text.strip():
            out.append("%s %s: %s (true %s)" % (person["name"], header, got, text))
    return out


def payroll_judgement(record, truth):
    book = record.get("payroll") or {}
    rows = book.get("rows") or []
    status = book.get("status") or ""
    if truth.get("refuse"):
        if rows:
            return {"payslip page": ["%d rows, where the truth is a refusal" % len(rows)]}
        return {"payslip page": refusal_faults(status, dict(truth, refuse=True))}
    if not rows:
        return {"payslip page": ["no rows: " + status]}
    out = []
    # A sheet that gives nobody an address has no column for the page to
    # find: asking for one is the page's way, and the rows then flagged.
    addressed = any(not (person.get("sendTo") or "").startswith("none") for person in truth.get("people") or [])
    if book.get("asked") and addressed:
        out.append("asked for the name and address columns")
    headers = [" ".join((header or "").split()) for header in book.get("headers") or []]

    def column(names):
        return next((headers.index(name) for name in names if name in headers), -1)
    department = column(("部门",))
    departed = any("dept" in person for person in truth.get("people") or [])
    if department < 0 and departed:
        out.append("no department column among %s" % "、".join(headers))
    people = truth.get("people") or []
    listed = {(person["name"], person.get("dept")) for person in people}
    names = {person["name"] for person in people}
    for row in rows:
        if (row.get("name") or "").strip() not in names:
            out.append("a row of %s, whom the truth lacks" % (row.get("name") or "(no name)"))
    if len(rows) != len(people) and len(listed) == len(people):
        out.append("%d rows for %d people" % (len(rows), len(people)))
    if truth.get("headers") is not None and headers != truth["headers"]:
        out.append("columns %s for %s" % (" | ".join(headers), " | ".join(truth["headers"])))
    sent = {}
    for person in people:
        matches = [row for row in rows if (row.get("name") or "").strip() == person["name"]
                   and (department < 0 or "dept" not in person
                        or (row["cells"][department] or "").strip() == person.get("dept"))]
        if len(matches) != 1:
            out.append("%s (%s): %d rows" % (person["name"], person.get("dept"), len(matches)))
            continue
        row = matches[0]
        out += columns_faults(person, headers, row)
        for header, value in (person.get("figures") or {}).items():
            at = headers.index(header) if header in headers else -1
            if at < 0:
                out.append("no column %s" % header)
            elif not same(amount_text(row["cells"][at]), value):
                out.append("%s %s: %s (true %.2f)" % (person["name"], header, row["cells"][at], value))
        for key, names in FIGURES:
            if key not in person:
                continue   # a book without the column
            at = column(names)
            if at < 0:
                out.append("no column of %s" % key)
            elif not same(amount_text(row["cells"][at]), person[key]):
                out.append("%s %s: %s (true %.2f)" % (person["name"], headers[at], row["cells"][at], person[key]))
        send_to = person.get("sendTo") or ""
        marked = send_to.endswith(" or flagged")
        address = send_to[:-len(" or flagged")] if marked else send_to
        address = address.split(" ")[0]
        if row.get("ticked") and (row.get("address") or "").strip().lower() == address.lower():
            sent[address.lower()] = person
        elif not (marked and not row.get("ticked") and row.get("status") != "可发送"):
            out.append("%s: address %s, %s, %s (true %s)" % (person["name"], row.get("address"),
                                                            "ticked" if row.get("ticked") else "not ticked",
                                                            row.get("status"), send_to))
    prepared = book.get("prepare") or {}
    if not prepared.get("ok"):
        if sent:   # nobody to send to: no payslip, whatever the send says
            out.append("prepare refused: %s" % prepared.get("error"))
    else:
        messages = prepared.get("messages") or []
        if len(messages) != len(sent):
            out.append("%d payslips (true %d)" % (len(messages), len(sent)))
        for message in messages:
            person = sent.get((message.get("recipient") or "").lower())
            if person is None:
                out.append("a payslip of %s to %s" % (message.get("name"), message.get("recipient")))
                continue
            fields = message.get("fields") or {}
            if message.get("name") != person["name"] or ("dept" in person and fields.get("部门") != person["dept"]):
                out.append("payslip to %s names %s of %s" % (message.get("recipient"), message.get("name"),
                                                            fields.get("部门")))
            for header, value in (person.get("figures") or {}).items():
                if header in fields and not same(amount_text(fields[header]), value):
                    out.append("payslip to %s: %s %s (true %.2f)" % (message.get("recipient"), header,
                                                                    fields[header], value))
            for key, names in FIGURES:
                if key not in person:
                    continue
                text = next((fields[name] for name in names if name in fields), None)
                if not same(amount_text(text), person[key]):
                    out.append("payslip to %s: %s %s (true %.2f)" % (message.get("recipient"), key, text,
                                                                    person[key]))
    return {"payslip page": out}


# ---------------------------------------------------------------- report-centre folders

def chosen_set_faults(one, truth):
    """A set the report centre chose, held to its statements' truth: every
    balance item and income line, the company."""
    labels = one.get("labels") or {}
    unit = per_unit(labels.get("unit"))
    income_unit = per_unit(labels.get("incomeUnit", labels.get("unit")))
    if not unit or not income_unit:
        return ["unit \"%s\" / income \"%s\"" % (labels.get("unit"), labels.get("incomeUnit"))]
    out = balance_faults(truth, one.get("balance") or [], unit)
    out += income_faults(truth, one.get("income") or {}, income_unit, labels.get("comparisonCumulative"))
    return out


def folder_judgement(record, truth):
    batch = record.get("batch") or {}
    readiness = (record.get("readiness") or {}).get("analysis") or {}
    closing = (record.get("readiness") or {}).get("closure") or {}
    imported = record.get("chosen") or {}
    refused = batch.get("refused") or batch.get("problems") or readiness.get("refused") or imported.get("refused")
    if refused:
        return {"report centre": refusal_faults(refused, truth)}
    if truth.get("refuse"):
        return {"report centre": ["read, where the truth is a refusal naming %s" % "、".join(
            truth.get("refusalWords") or [])]}
    out = []
    sets = imported.get("sets") or []
    company = truth.get("company") or (truth.get("statements") or {}).get("company") or FIRST_COMPANY
    if not sets:
        out.append("no statements chosen")
    if sets and closing.get("refused"):
        out.append("closing balances not ready: " + closing["refused"])
    for place, one in enumerate(sets, start=1):
        labels = one.get("labels") or {}
        if labels.get("company") != company:
            out.append("set %d company \"%s\"" % (place, labels.get("company")))
        if truth.get("statements"):
            out += ["set %d %s" % (place, fault) for fault in chosen_set_faults(one, truth["statements"])]
        if "revenueYuan" in truth:
            revenue = number(((one.get("income") or {}).get("Revenue") or [None])[0])
            got = None if revenue is None else revenue * per_unit(labels.get("incomeUnit", labels.get("unit")))
            if not same(got, truth["revenueYuan"]):
                out.append("营业收入 %s (true %s)" % (money(got), money(truth["revenueYuan"])))
    lists = record.get("lists") or {}
    sales = ((lists.get("sales") or {}).get("stats")) or {}
    if "salesAmount" in truth:
        if not (lists.get("sales") or {}).get("ok"):
            out.append("sales lists not read: %s" % (lists.get("sales") or {}).get("error"))
        elif not same(number(sales.get("amount")), truth["salesAmount"]):
            out.append("sales 金额 %s (true %s)" % (sales.get("amount"), money(truth["salesAmount"])))
    for name, want in (truth.get("byCustomer") or {}).items():
        got = number((sales.get("byCounterparty") or {}).get(name, "0"))
        if not same(got, want):
            out.append("%s 金额 %s (true %s)" % (name, money(got), money(want)))
    for side in ("purchase", "sales"):
        if side in truth:
            one = lists.get(side) or {}
            out += ["%s lists: %s" % (side, fault) for fault in (
                stats_faults(one.get("stats") or {}, truth[side]) if one.get("ok")
                else ["not read: %s" % one.get("error")])]
    return {"report centre": out}


def judge(record, truth):
    """{path: [fault]} of one input's record; {} where the truth says nothing
    the paths read, or the dumper gave no record."""
    if not truth or record.get("failure"):
        return {path: ["no reading: " + record.get("failure")] for path in ("analysis",)} \
            if truth and record.get("failure") else {}
    if "people" in truth or "payroll" in record:
        return payroll_judgement(record, truth)
    if "invoiceBatch" in record:
        return invoice_batch_judgement(record, truth)
    if "side" in truth:
        return invoice_judgement(record, truth)
    if "batch" in record:
        return folder_judgement(record, truth)
    return statement_judgement(record, truth)


# ---------------------------------------------------------------- truths of the layouts

def layout_truth(entry):
    """A statement layout's manifest entry (make_statement_layouts.py) in the
    corpus's form; of formulas saved without their results, the figures
    their terms give (pending names them)."""
    truth = {"company": entry.get("company") or None, "reportDate": entry.get("balanceEnd"),
             "balance": {key: [pair[1], pair[0]] for key, pair in (entry.get("balance") or {}).items()},
             "aliases": dict(entry.get("aliases") or {}),
             "rounded": (entry.get("scale") or 1) > 1 or entry.get("places", 2) < 2}
    if entry.get("unit"):
        truth["unit"] = entry["unit"]
    year, prior, month = (entry.get(key) or {} for key in ("year_lines", "prior_lines", "month_lines"))
    if month:
        # December beside the year to date, or (with the year before) the
        # year beside the year before: either reading is the pack's.
        truth["income"] = {key: [month.get(key, 0.0), year.get(key, 0.0)] for key in INCOME_KEYS}
        truth["comparisonCumulative"] = True
        if prior:
            truth["otherReadings"] = [{"income": {key: [year.get(key, 0.0), prior.get(key, 0.0)] for key in INCOME_KEYS},
                                       "comparisonCumulative": False}]
    else:
        truth["income"] = {key: [year.get(key, 0.0), prior.get(key, 0.0)] for key in INCOME_KEYS}
    if entry.get("refusal"):
        truth.update(refuse=True, refusalWords=[entry["refusal"]])
        # The company-closure page reads the balance sheet alone: it may read
        # it, or refuse naming the same; it pairs no periods, so a file
        # refused for them it reads.
        truth["closurePage"] = "read" if entry["refusal"] == "报告期间" else "either"
    elif entry.get("refusalAccepted"):
        truth["refusalWords"] = [entry["refusalAccepted"]]
    for key in ("noted", "closureNoted", "closureRefusal", "closure", "pending", "closureSaid"):
        if entry.get(key):
            truth[key] = entry[key]
    # What the layout's notice must say: which of its sets was read, or
    # (a read note) that its formulas kept no results.
    if (entry.get("notice") or "").startswith("已采用"):
        truth["choiceNoted"] = entry["notice"]
    elif entry.get("notice"):
        truth["readNotedWords"] = [entry["notice"]]
    if entry.get("unitUnprinted"):
        # A print that states no unit: read as 元, and said so.
        truth["readNotedWords"] = truth.get("readNotedWords", []) + ["未注明金额单位"]
    # The lines whose reading the notes must tell (as variant_sources.read_noted).
    truth["readNoted"] = sorted({line["name"] for statement in entry.get("formStatements") or []
                                 for line in statement["lines"] if line.get("noted")})
    # The generator's own ratios of the figures it printed, and the period:
    # a year's pack is the year's, a month's or a quarter's of that year.
    truth["ratios"] = dict(entry.get("ratios") or {})
    if entry.get("month_ratios"):
        truth["monthRatios"] = dict(entry["month_ratios"])
    if entry.get("kind") == "annual" and entry.get("year"):
        truth["periodLabel"] = "%d年" % entry["year"]
    return truth


def period_layout_truth(entry):
    """An interim layout's manifest entry (make_period_layouts.py: balance
    {line: [opening, closing]}, the income columns by their meaning, the
    period's label) in the corpus's form."""
    current, comparison = entry.get("current") or {}, entry.get("comparison") or {}
    return {"company": entry.get("company") or None, "reportDate": entry.get("balanceDay") or entry.get("end"),
            "balance": {key: [pair[1], pair[0]] for key, pair in (entry.get("balance") or {}).items()},
            "income": {key: [value, comparison.get(key)] for key, value in current.items()},
            "comparisonCumulative": bool(entry.get("cumulative")), "periodLabel": entry.get("label") or None}


def closure_layout_truth(entry):
    """A closure layout's manifest entry (make_closure_layouts.py): the
    balances the company-closure page fills (and the read note it must give
    of one it built of other lines), or the kind of file its refusal names.
    Only that page is held to it."""
    if entry.get("kind"):
        return {"closureOnly": True, "refuse": True, "refusalWords": [entry["kind"]]}
    truth = {"closureOnly": True, "closure": dict(entry.get("balances") or {})}
    if entry.get("closureSaid"):
        truth["closureSaid"] = entry["closureSaid"]
    return truth


def invoice_layout_truths(manifest):
    """make_invoice_layouts.py's manifest as truths of the corpus's form:
    [(name, file, truth)], each file on its side (a file of both sides on
    each, named by it): its invoices, lines, sums and every counterparty's
    金额 (the file's own truth where it holds other invoices than its side's),
    the voided lines its sheet shows besides; or the refusal it must meet."""
    out = []
    for entry in manifest["files"]:
        sides = ("sales", "purchase") if entry["side"] == "both" else (entry["side"],)
        for side in sides:
            name = entry["file"] + ("/" + side if len(sides) > 1 else "")
            if entry.get("refusal"):
                out.append((name, entry["file"], {"side": side, "refuse": True, "refusalWords": entry["refusal"]}))
                continue
            figures = (entry.get("truth") or {}).get(side) or manifest["sides"][side]
            truth = {"side": side, "invoices": figures["invoices"], "rows": figures["lines"],
                     "amount": float(figures["amount"]), "tax": float(figures["tax"]), "gross": float(figures["total"]),
                     "byCounterparty": {party["name"]: float(party["amount"]) for party in figures["counterparties"]}}
            shown = (entry.get("sheet") or {}).get(side)
            if shown:
                truth["voidedLines"] = shown["lines"] - figures["lines"]
            out.append((name, entry["file"], truth))
    return out


def payroll_layout_truth(entry):
    """One file of make_payroll_layouts.py's manifest as a truth of the
    corpus's form: each employee (the department the sheet shows), the
    address a payslip goes to and every column's text as the sheet shows
    it; or the refusal it must meet."""
    if entry.get("refusal"):
        return {"people": [], "refuse": True, "refusalWords": entry["refusal"]}
    people = []
    for employee in entry["employees"]:
        columns = [[" ".join(header.split()), text] for header, text in employee["values"]]
        person = {"name": employee["name"], "sendTo": employee["email"], "columns": columns}
        department = [text for header, text in columns if header == "部门"]
        if department:
            person["dept"] = department[0]
        people.append(person)
    return {"people": people}


def dumps(value):
    return json.dumps(value, ensure_ascii=False, sort_keys=True)
