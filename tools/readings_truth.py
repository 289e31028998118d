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
  then name.
- "closure page": the company-closure page over a one-file input: a
  refusal as above (closureRefusal allowed too; several months' balance
  sheets refused "多个资产负债表的期末余额不一致"; a truth's closurePage "read":
  the page reads the file's balance sheet though the file is refused, or
  "refuse"); a reading right when each
  of its eighteen keys holds the truth's closing amount (closure, else the
  balance item CLOSURE_ITEMS names) to the cent and its notes say nothing
  (or name closureNoted).
Invoice lists (a truth with "side"):
- "invoice import": the invoice page's import of the list on its side: the
  preview, the check and the analysis's rows refuse naming every word of
  refusalWords where the truth gives them and the import refuses, or give
  the truth's rows (the preview: rows and voided lines), distinct invoices,
  金额, 税额 and 价税合计 (to the cent) and each counterparty's 金额, no other
  counterparty where byCounterparty lists them all.
- "report centre merge": the same figures from the report centre's merge
  of the list alone on its side.
Payroll books (a truth with "people"):
- "payslip page": refuse: no row, the status naming refusalWords.
  Otherwise each person one row (by name and department), its 应发, 个税
  and 实发 the truth's (gross, thisTax, net), ticked with the truth's
  address, or (where sendTo ends "or flagged") not ticked and not
  "可发送"; the page's send request makes one payslip per ticked person,
  to that address, with the person's name, department and figures (none,
  its refusal too, where nobody is ticked). The page asks for the name and
  address columns only of a sheet that gives nobody an address.
Report-centre folders (a truth with "note" and no other kind):
- "report centre": refuse: the batch, the selection, the import or the
  analysis' readiness refuses, naming refusalWords; otherwise the chosen
  statements' company is the truth's (company, else the corpus's first
  company), their 营业收入 the truth's revenueYuan, the sales lists' 金额
  its salesAmount and each customer's 金额 its byCustomer.
"""
import json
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
PATHS = ("analysis", "closure page", "invoice import", "report centre merge", "payslip page", "report centre")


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
        missing = [word for word in truth.get("refusalWords") or [] if word.lower() not in message.lower()]
        return ["refused without naming %s: %s" % ("、".join(missing), message)] if missing else []
    for words in [truth.get("refusalWords")] + list(also):
        if words and names_all(message, words):
            return []
    return ["refused: " + message]


# ---------------------------------------------------------------- statements

def find_item(items, key):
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
    if not found and len(wanted) >= 6:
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


def balance_faults(truth, items, unit):
    out = []
    aliases = truth.get("aliases") or {}
    for key, pair in (truth.get("balance") or {}).items():
        item = find_item(items, key)
        if item is None and key in aliases:
            item = find_item(items, aliases[key])
        if item is None:
            out.append("balance: no item %s" % key)
            continue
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


def notes_faults(truth, notes, where, noted_key="noted"):
    noted = truth.get(noted_key)
    if noted:
        return [] if any(noted in note for note in notes) else ["%s: no note of %s among %s" % (
            where, noted, "；".join(notes))]
    return ["%s: %s" % (where, note) for note in notes]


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
        return refusal_faults(refused, truth)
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
    incomes = [income_faults(reading, one.get("income") or {}, income_unit, labels.get("comparisonCumulative"))
               for reading in readings]
    out += min(incomes, key=len) if all(incomes) else []
    company = truth.get("company")
    if company and labels.get("company") != company:
        out.append("company \"%s\"" % labels.get("company"))
    message = check.get("message") or ""
    if BREAK in message and not truth.get("noted"):
        out.append("check: " + message)
    out += notes_faults(truth, one.get("notes") or [], "import notes")
    for where in ("preview", "review"):
        out += notes_faults(truth, (check.get(where) or {}).get("notes") or [], where + " notes")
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
    if refused is not None:
        if closure_page(truth) == "read" and truth.get("refuse"):
            return ["closure refused: " + refused]
        allowed = [[truth["closureRefusal"]]] if truth.get("closureRefusal") else []
        if truth.get("months"):
            allowed.append(["多个资产负债表的期末余额不一致"])
        return refusal_faults(refused, truth, allowed)
    if refused_page(truth):
        return ["read, where the truth is a refusal"]
    values = closure.get("values") or {}
    balance = truth.get("parentBalance") or truth.get("balance") or {}
    aliases = {plain_name(key): plain_name(value) for key, value in (truth.get("aliases") or {}).items()}
    closing = {}
    for key, pair in balance.items():
        closing.setdefault(plain_name(key), pair[0])
        closing.setdefault(aliases.get(plain_name(key), plain_name(key)), pair[0])
    out = []
    for key, names in CLOSURE_ITEMS:
        if truth.get("closure"):
            want = truth["closure"].get(key)
        else:
            want = next((closing[plain_name(name)] for name in names if plain_name(name) in closing), None)
        got = number(values.get(key))
        if key not in values:
            out.append("closure: no %s" % key)
        elif want is not None and not same(got, want):
            out.append("closure: %s %s for %s" % (key, money(got), money(want)))
    out += notes_faults(truth, closure.get("notes") or [], "closure notes", "closureNoted")
    return out


def statement_judgement(record, truth):
    paths = {"analysis": analysis_faults(record, truth)}
    closures = record.get("closure") or []
    if len(closures) == 1:
        paths["closure page"] = closure_faults(closures[0], truth)
    return paths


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


# ---------------------------------------------------------------- payroll books

def amount_text(text):
    text = (text or "").replace(",", "").replace("¥", "").replace("￥", "").strip()
    return number(text)


FIGURES = (("gross", ("应发工资", "应发合计")), ("thisTax", ("本期应预扣预缴税额", "个税", "代扣个税", "个人所得税")),
           ("net", ("实发工资", "实发合计")))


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
    sent = {}
    for person in truth.get("people") or []:
        matches = [row for row in rows if (row.get("name") or "").strip() == person["name"]
                   and (department < 0 or "dept" not in person
                        or (row["cells"][department] or "").strip() == person.get("dept"))]
        if len(matches) != 1:
            out.append("%s (%s): %d rows" % (person["name"], person.get("dept"), len(matches)))
            continue
        row = matches[0]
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
            for key, names in FIGURES:
                if key not in person:
                    continue
                text = next((fields[name] for name in names if name in fields), None)
                if not same(amount_text(text), person[key]):
                    out.append("payslip to %s: %s %s (true %.2f)" % (message.get("recipient"), key, text,
                                                                    person[key]))
    return {"payslip page": out}


# ---------------------------------------------------------------- report-centre folders

def folder_judgement(record, truth):
    batch = record.get("batch") or {}
    readiness = (record.get("readiness") or {}).get("analysis") or {}
    imported = record.get("chosen") or {}
    refused = batch.get("refused") or batch.get("problems") or readiness.get("refused") or imported.get("refused")
    if refused:
        return {"report centre": refusal_faults(refused, truth)}
    if truth.get("refuse"):
        return {"report centre": ["read, where the truth is a refusal naming %s" % "、".join(
            truth.get("refusalWords") or [])]}
    out = []
    sets = imported.get("sets") or []
    company = truth.get("company") or FIRST_COMPANY
    if not sets:
        out.append("no statements chosen")
    for one in sets[:1]:
        labels = one.get("labels") or {}
        if labels.get("company") != company:
            out.append("company \"%s\"" % labels.get("company"))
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
    return {"report centre": out}


def judge(record, truth):
    """{path: [fault]} of one input's record; {} where the truth says nothing
    the paths read, or the dumper gave no record."""
    if not truth or record.get("failure"):
        return {path: ["no reading: " + record.get("failure")] for path in ("analysis",)} \
            if truth and record.get("failure") else {}
    if "people" in truth or "payroll" in record:
        return payroll_judgement(record, truth)
    if "side" in truth:
        return invoice_judgement(record, truth)
    if "batch" in record:
        return folder_judgement(record, truth)
    return statement_judgement(record, truth)


# ---------------------------------------------------------------- truths of the layouts

def layout_truth(entry):
    """A statement layout's manifest entry (make_statement_layouts.py) in the
    corpus's form; None where its truth is not figures a path reads."""
    if entry.get("pending") or entry.get("pendingLines"):
        return None
    truth = {"company": entry.get("company") or None, "reportDate": entry.get("balanceEnd"),
             "balance": {key: [pair[1], pair[0]] for key, pair in (entry.get("balance") or {}).items()},
             "aliases": dict(entry.get("aliases") or {})}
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
    for key in ("noted", "closureNoted", "closureRefusal", "closure"):
        if entry.get(key):
            truth[key] = entry[key]
    return truth


def dumps(value):
    return json.dumps(value, ensure_ascii=False, sort_keys=True)
