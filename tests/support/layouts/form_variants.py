"""The statement forms printed as companies and their programs print them,
otherwise than the form's letter, and what each print's own arithmetic then
says of its lines.

A variant changes a form's statements in one or more of these ways:
- the lines it holds: a line no form knows put among them (其他流动资产—待摊
  费用, 5.其他, a group's 其他业务收入), a form's part printed as an item of
  its own (应收利息 beside 其他应收款) or an item printed as a 其中 line
  (其中：合同资产 under 存货, in its section's total or only in its line's);
- its figures: lines of nothing (the company's weight 0), then left out of
  the print with every total's terms that named them;
- its words: 加：/减： and the sign remarks left out, old spellings (应收帐款,
  股本, 应交税金, 补贴收入 …), a note mark before a line's number;
- its signs: a line the forms' table lets a print show either way
  (form_table.py: the gains and losses, 库存股, the other comprehensive
  income …) printed with the other sign than its form's, the totals adding
  it as printed (库存股 -50.00 that 所有者权益合计 adds);
- its slips: a line whose sign the form fixes printed with the other sign,
  a line the form takes off its total added by it, a line left out of its
  total (a row added outside the SUM) — each a break of that total whose
  difference is the line's figure twice, or once;
- a figure printed otherwise than its lines make it: a total typed 0, one
  1,000.00 off; or left to a formula whose result the file does not hold.

The figures stay the form's (form_figures.statement_figures adds them up by
the form's arithmetic, or by the slip's); a line's printed figure is its
figure times its printed sign, and what a reader stores of it is the figure
again where the totals prove its sign (the printed figure times that sign),
else the figure printed. Every line read otherwise than its form's own (a
sign the totals prove, a part read as an item, a line no form knows in a
total or outside it) is noted: the statement's notes must name it, and
name no line read as its form has it.
"""
import re

import form_table
import statement_forms as forms

SIGN_REMARK = re.compile(r"（[^（）]*填列）$")


def bare(label):
    """A label without its 加：/减： and its sign remark, its number kept."""
    label = SIGN_REMARK.sub("", label)
    return re.sub(r"^((?:[一二三四五六七八九十]+、|（[一二三四五六七八九十]+）|[0-9]+\.)?)(?:加|减)：", r"\1", label)


def wordless(label):
    """A label without its 加：/减： (the sign remarks kept)."""
    return re.sub(r"^((?:[一二三四五六七八九十]+、)?)(?:加|减)：", r"\1", label)


class Variant:
    """One print of a form otherwise than its letter (see the module's
    docstring). Keys are the form's line keys (statement_forms.Line.key)."""

    def __init__(self, name, weights=None, derive=None, drop_zero=False, shape=None, labels=None,
                 flips=(), open_signs=(), words=False, open_roles=None, unknown=(), overrides=None,
                 breaks=None, noted=None, closure_noted=None, pending=False, twins=(), against_words=False,
                 slips=(), bare=(), slipped=None, rounding=None, size=None, taken_off=(), kind_read=()):
        self.name = name
        self.kind_read = set(kind_read)   # flipped parts in no sum, read by the convention their kind proves
        self.taken_off = set(taken_off)   # lines no form knows that their total takes off
        self.size = size                  # the company's assets in yuan, its revenue alike (None: its own)
        self.rounding = rounding          # (yuan per unit, places): the print rounds its figures so
        self.weights = weights or {}      # key -> the company's weight (0: a line of nothing)
        self.derive = derive or {}        # key -> another derive (("share", "NetProfit", 1.0))
        self.drop_zero = drop_zero        # lines of nothing in both years left out
        self.shape = shape                # (statement, lines) -> the lines the variant holds
        self.labels = labels or {}        # key or form label -> the label printed
        self.flips = set(flips)           # lines printed either way, here with the other sign (and bare)
        self.open_signs = set(open_signs) | self.flips   # keys whose sign the print's words leave open
        self.slips = set(slips)           # lines of fixed sign printed with the other sign (and bare): a break
        self.bare = set(bare) | self.slips   # keys printed without 加/减 and sign remark
        self.slipped = slipped or {}      # total key -> its slip (statement_forms.Line.slip)
        self.words = words                # every 加：/减： left out
        self.open_roles = open_roles or {}   # key -> "item" | "part": printed so its role is open
        self.unknown = set(unknown)       # keys of lines no form knows
        self.overrides = overrides or {}  # key -> (column, "zero" | amount added): a figure printed otherwise
        # statement -> [{"twice"|"once": [keys], or "lines": [keys named], "differences": [sizes], "unknown":
        # [keys], "columns": (0,) …}]: the breaks its print gives (form_figures.expected_breaks)
        self.breaks = breaks or {}
        self.noted = noted                # the line the notes of a file that does not add up name
        self.closure_noted = closure_noted
        self.pending = pending            # the totals left to formulas without their results
        self.twins = set(twins)
        self.against_words = against_words   # its figures add up, its words (减：) say otherwise

    @property
    def salt(self):
        return "/" + self.name

    def shaped(self, statement, lines):
        lines = [copy_line(line) for line in lines]
        for line in lines:
            if line.key in self.derive:
                line.derive = self.derive[line.key]
            if line.key in self.slipped:
                line.slip = self.slipped[line.key]
        return self.shape(statement, lines) if self.shape else lines

    def label(self, line):
        label = self.labels.get(line.key, self.labels.get(line.label, line.label))
        if line.key in self.bare or line.key in self.open_signs and label == line.label:
            label = bare(label)
        if self.words:
            label = wordless(label)
        return label

    def sign(self, line):
        """The sign a line is printed with, times its figure."""
        return -1 if line.key in self.flips or line.key in self.slips else 1

    def arithmetic_sign(self, line):
        """How the print's own arithmetic takes the printed figure, times
        the form's: the other way for a line its totals prove printed with
        the other sign."""
        return -1 if line.key in self.flips else 1

    def stored_sign(self, line):
        """What a reader stores of the line, times its printed figure: the
        form's figure where the totals prove its sign (its printed sign
        undone); a line no form knows as its figures enter its total (减：…
        taken off, negative); a line of fixed sign as printed."""
        if line.key in self.unknown and (self.label(line).startswith("减：") or line.key in self.taken_off):
            return -1
        return self.arithmetic_sign(line)

    def noted_as(self, line, form_role):
        """How the statement's notes must say the line is read, where its
        reading is not its form's own (form_role: the role the forms' table
        gives it, None for a line no form knows); None where it is."""
        if line.key in self.flips:
            if line.key in self.kind_read:
                return "kind"
            return "absolute" if line.kind == "part" else "sign"
        if line.key in self.open_roles:
            role = self.open_roles[line.key]
            if role == "item" and form_role == "part":
                return "item"
            if role == "part" and form_role == "item":
                return "part"
            return None
        if line.key in self.unknown:
            if line.outside_of:
                return "out"
            return "off" if self.label(line).startswith("减：") or line.key in self.taken_off else "in"
        return None

    def printed(self, line, amounts):
        """A line's two figures as the print shows them."""
        shown = [round(self.sign(line) * value + 0.0, 2) for value in amounts]
        if line.key in self.overrides:
            column, how = self.overrides[line.key]
            shown[column] = 0.0 if how == "zero" else round(shown[column] + how, 2)
        return shown


def copy_line(line):
    out = forms.Line(line.label, line.kind, line.key, line.weight, line.of, None, (), line.derive)
    out.sums = list(line.sums) if line.sums else line.sums
    out.also = [list(identity) for identity in line.also]
    out.slip = line.slip
    out.outside_of = line.outside_of
    return out


def with_term(lines, total, sign, key):
    """The lines with key among the terms of total."""
    for line in lines:
        if line.key == total:
            line.sums = line.sums + [(sign, key)]
    return lines


def put(lines, new, after_key=None, before_key=None):
    keys = [line.key for line in lines]
    at = keys.index(after_key) + 1 if after_key else keys.index(before_key)
    return lines[:at] + new + lines[at:]


# ---------------------------------------------------------------- the shapes


def prepaid_unknown(statement, lines):
    """其他流动资产—待摊费用 after 其他流动资产, in the current assets' total."""
    if statement != "assets":
        return lines
    return put(lines, [forms.I("其他流动资产—待摊费用", 0.003)], after_key="其他流动资产")


def oci_other(statement, lines):
    """An 其他 line at the end of the first group of the other comprehensive
    income that has lines, numbered on, in its total."""
    if statement != "income":
        return lines
    for group in ("OCI-A", "OCI-B"):
        members = [line for line in lines if re.fullmatch(group + r"\d+", line.key)]
        if not members:
            continue
        last = members[-1]
        number = re.match(r"^(（?)(\d+)(）|\.)", last.label)
        label = "%s%d%s其他" % (number.group(1), int(number.group(2)) + 1, number.group(3))
        key = group + "-other"
        lines = put(lines, [forms.I(label, 0.0003, key)], after_key=last.key)
        return with_term(lines, group, 1, key)
    return lines


def group_other_revenue(statement, lines):
    """A group's 其他业务收入 among 营业总收入's lines, in its total."""
    if statement != "income":
        return lines
    lines = put(lines, [forms.I("其他业务收入", 0.004, "OtherBusinessRevenue")], after_key="FeeIncome")
    return with_term(lines, "TotalRevenue", 1, "OtherBusinessRevenue")


def unrecognised_loss(adds):
    """减：未确认的投资损失 at the end of the parent's owners' equity, which
    takes it off (adds=False), or adds it although its words say 减."""
    def shape(statement, lines):
        if statement != "claims":
            return lines
        label = "未确认的投资损失" if adds else "减：未确认的投资损失"
        return put(lines, [forms.I(label, 0.002, "未确认的投资损失")], before_key="归属于母公司所有者权益合计")
    return shape


def interest_and_dividends(statement, lines):
    """应收利息, 应收股利, 应付利息 and 应付股利 as items of their own after
    其他应收款 and 其他应付款, in their sections' totals (a group's 其中 lines
    of them become those items)."""
    names = {"assets": ("其他应收款", [("应收利息", 0.002), ("应收股利", 0.003)]),
             "claims": ("其他应付款", [("应付利息", 0.002), ("应付股利", 0.004)])}
    if statement not in names:
        return lines
    after, items = names[statement]
    kept = [line for line in lines if line.key not in {name for name, _ in items}]
    return put(kept, [forms.I(name, weight) for name, weight in items], after_key=after)


def contract_assets_as_part(included):
    """合同资产 printed as 其中：合同资产 under 存货: an item of the current
    assets' total still (included), or a part of 存货 only."""
    def shape(statement, lines):
        if statement != "assets":
            return lines
        kept = [line for line in lines if line.key != "合同资产"]
        line = forms.I("其中：合同资产", 0.016, "合同资产") if included else \
            outside(forms.P("其中：合同资产", "存货", 0.11, "合同资产"), "流动资产合计")
        return put(kept, [line], after_key="存货")
    return shape


def company_lines(*lines):
    """The company's own lines (statement_forms.Line, outside_of set for one
    its total leaves out) at the end of the current assets."""
    def shape(statement, lines_):
        if statement != "assets":
            return lines_
        return put(lines_, [copy_line(line) for line in lines], before_key="流动资产合计")
    return shape


def outside(line, total):
    line.outside_of = total
    return line


def prepaid_outside():
    """预缴款项 500.00 (420.00 the year before) printed among the current
    assets, which their total leaves out."""
    return outside(forms.I("预缴款项", derive=("fixed", [500.0, 420.0])), "流动资产合计")


def company_run():
    """Three of the company's own lines after 其他流动资产, the middle one
    left out of the current assets' total."""
    return [forms.I("预缴款项", 0.0021), outside(forms.I("待抵扣进项税额", 0.0013), "流动资产合计"),
            forms.I("应收出口退税", 0.0017)]


def employee_loans(statement, lines):
    """员工借款 20万元 (15万元 the year before) under 其他应收款 (after its 其中
    lines, where the form prints them), a breakdown printed without 其中
    that the current assets' total does not count."""
    if statement != "assets":
        return lines
    keys = [line.key for line in lines]
    at = keys.index("其他应收款")
    while at + 1 < len(lines) and lines[at + 1].kind == "part" and lines[at + 1].of == "其他应收款":
        at += 1
    loan = outside(forms.I("员工借款", derive=("fixed", [200000.0, 150000.0])), "流动资产合计")
    return lines[:at + 1] + [loan] + lines[at + 1:]


def after_parts(statement, lines):
    """The 2018 form's 应收票据及应收账款 and 应付票据及应付账款 printed with their
    其中 lines, each followed by a line of the company's own that the
    section's total counts (应收出口退税, 应付暂估款)."""
    names = {"assets": ("应收票据及应收账款", "应收票据", "应收账款", 0.13, "应收出口退税", 0.0019),
             "claims": ("应付票据及应付账款", "应付票据", "应付账款", 0.16, "应付暂估款", 0.0027)}
    if statement not in names:
        return lines
    whole, first, second, weight, own, own_weight = names[statement]
    keys = [line.key for line in lines]
    at = keys.index(whole)
    made = [forms.T(lines[at].label, "+%s +%s" % (first, second), whole),
            forms.I("其中：" + first, weight * 0.3, first), forms.I(second, weight * 0.7, second),
            forms.I(own, own_weight)]
    return lines[:at] + made + lines[at + 1:]


# The line a company's own expense is printed after, among the expenses its
# operating profit takes off (a group's: inside 营业总成本).
EXPENSE_AFTER = {"2019": "ResearchExpenses", "2019-old": "ResearchExpenses", "2018": "ResearchExpenses",
                 "2006": "AdministrativeExpenses", "small": "ResearchExpenses", "2001": "AdministrativeExpenses",
                 "group-2019": "ResearchExpenses", "group-2018": "ResearchExpenses",
                 "group-2006": "AdministrativeExpenses"}


def company_expense(after, without_total_cost=False):
    """勘探费用, the company's own expense, after the line after (研发费用,
    管理费用 or the last of its 其中 lines): taken off the operating profit
    with the expenses around it, or a group's added to 营业总成本; without
    it, the group's costs each taken off the operating profit."""
    def shape(statement, lines):
        if statement != "income":
            return lines
        lines = put(lines, [forms.I("勘探费用", 0.0042, "勘探费用")], after_key=after)
        costs = next((line for line in lines if line.key == "TotalCost"), None)
        if costs and not without_total_cost:
            return with_term(lines, "TotalCost", 1, "勘探费用")
        if costs:
            lines = [line for line in lines if line.key != "TotalCost"]
            for line in lines:
                if line.key == "CostOfRevenue":
                    line.label = line.label.replace("其中：", "")
                if line.key == "OperatingProfit":
                    at = line.sums.index((-1, "TotalCost"))
                    line.sums = line.sums[:at] + [(-1, key) for _, key in costs.sums] + line.sums[at + 1:]
        by_key = {line.key: line for line in lines}
        whole = by_key[after].of if by_key[after].kind == "part" else after
        total = next(line.key for line in lines if line.kind == "total" and (-1, whole) in line.sums)
        return with_term(lines, total, -1, "勘探费用")
    return shape


def shapes(*parts):
    def shape(statement, lines):
        for part in parts:
            lines = part(statement, lines)
        return lines
    return shape


# ---------------------------------------------------------------- per form

# Lines a company has nothing of: the financial business's, instruments and
# gains a manufacturer does without, the continuing operations' whole net
# profit, a group without minority owners.
ZERO_2019 = {"衍生金融资产": 0, "应收款项融资": 0, "持有待售资产": 0, "债权投资": 0, "其他债权投资": 0,
             "其他非流动金融资产": 0, "生产性生物资产": 0, "油气资产": 0, "衍生金融负债": 0, "持有待售负债": 0,
             "其他权益工具": 0, "OtherIncome": 0, "InvestmentIncome": 0, "NetExposureHedgingGain": 0,
             "FairValueChangeGain": 0, "OCI-A1": 0, "OCI-A4": 0, "OCI-B2": 0, "OCI-B3": 0, "OCI-B4": 0,
             "OCI-B5": 0}
ZERO_2019_OLD = {"以公允价值计量且其变动计入当期损益的金融资产": 0, "衍生金融资产": 0, "持有待售资产": 0,
                 "持有至到期投资": 0, "生产性生物资产": 0, "油气资产": 0, "衍生金融负债": 0, "持有待售负债": 0,
                 "其他权益工具": 0, "OtherIncome": 0, "InvestmentIncome": 0, "FairValueChangeGain": 0, "OCI-A1": 0,
                 "OCI-B2": 0, "OCI-B3": 0, "OCI-B4": 0}
ZERO_2018 = {"衍生金融资产": 0, "持有待售资产": 0, "债权投资": 0, "其他债权投资": 0, "生产性生物资产": 0,
             "油气资产": 0, "衍生金融负债": 0, "持有待售负债": 0, "应付债券": 0, "OtherIncome": 0,
             "InvestmentIncome": 0, "NetExposureHedgingGain": 0, "FairValueChangeGain": 0, "AssetDisposalGain": 0,
             "OCI-A1": 0, "OCI-A2": 0, "OCI-A4": 0, "OCI-B3": 0, "OCI-B4": 0, "OCI-B5": 0}
ZERO_2006 = {"交易性金融资产": 0, "应收利息": 0, "持有至到期投资": 0, "工程物资": 0, "固定资产清理": 0,
             "生产性生物资产": 0, "油气资产": 0, "交易性金融负债": 0, "应付利息": 0, "专项应付款": 0,
             "FairValueChangeGain": 0, "InvestmentIncome": 0, "OCI-A": 0}
ZERO_SMALL = {"短期投资": 0, "应收股利": 0, "应收利息": 0, "长期债券投资": 0, "工程物资": 0, "固定资产清理": 0,
              "生产性生物资产": 0, "开发支出": 0, "应付利息": 0, "应付利润": 0, "递延收益": 0, "Tax0": 0, "Tax1": 0,
              "Tax3": 0, "Tax4": 0, "StartUp": 0, "Repairs": 0, "BondLosses": 0, "EquityLosses": 0,
              "DisasterLosses": 0, "InvestmentIncome": 0}
ZERO_2001 = {"短期投资": 0, "应收股利": 0, "应收利息": 0, "应收补贴款": 0, "一年内到期的长期债权投资": 0,
             "长期债权投资": 0, "工程物资": 0, "固定资产清理": 0, "其他长期资产": 0, "其他应交款": 0,
             "预计负债": 0, "应付债券": 0, "专项应付款": 0, "其他长期负债": 0, "已归还投资": 0,
             "OtherBusinessProfit": 0, "OtherIncome": 0, "InvestmentIncome": 0}
GROUP_FINANCIAL = {"结算备付金": 0, "拆出资金": 0, "应收保费": 0, "应收分保账款": 0, "应收分保合同准备金": 0,
                   "买入返售金融资产": 0, "发放贷款和垫款": 0, "向中央银行借款": 0, "拆入资金": 0,
                   "卖出回购金融资产款": 0, "吸收存款及同业存放": 0, "代理买卖证券款": 0, "代理承销证券款": 0,
                   "应付手续费及佣金": 0, "应付分保账款": 0, "保险合同准备金": 0, "一般风险准备": 0,
                   "少数股东权益": 0, "RevenueInterest": 0, "EarnedPremiums": 0, "FeeIncome": 0, "InterestPaid": 0,
                   "FeesPaid": 0, "Surrenders": 0, "Claims": 0, "Reserves": 0, "PolicyDividends": 0,
                   "Reinsurance": 0, "ExchangeGain": 0, "MinorityOCI": 0}
ZERO = {"2019": ZERO_2019, "2019-old": ZERO_2019_OLD, "2018": ZERO_2018, "2006": ZERO_2006, "small": ZERO_SMALL,
        "2001": ZERO_2001, "group-2019": dict(GROUP_FINANCIAL, NetExposureHedgingGain=0, **{"OCI-A1": 0}),
        "group-2018": dict(GROUP_FINANCIAL, NetExposureHedgingGain=0, AssetDisposalGain=0),
        "group-2006": dict(GROUP_FINANCIAL, FairValueChangeGain=0)}
# The lines of nothing the form's breakdowns leave out: 终止经营净利润, 少数股东损益.
ZERO_DERIVE = {"ContinuingNet": ("share", "NetProfit", 1.0), "MinorityProfit": ("share", "NetProfit", 0.0)}

def flippable(form, statements):
    """The lines of a form's statements ({"balance": lines, "income":
    lines}) its print may show with either sign, by the forms' table, whose
    sign the print can prove: an item its totals take, a part in no sum
    whose figure is never negative (利息收入 under 财务费用, read as its
    absolute value), or a part in no sum of a kind whose items the totals
    prove (以摊余成本… under 投资收益: a print shows a kind one way)."""
    return {key for key, _ in flippable_ways(form, statements)}


def kind_parts(form, statements):
    """Of the flippable lines, the parts in no sum read by their kind's convention."""
    return {key for key, how in flippable_ways(form, statements) if how == "kind"}


def flippable_ways(form, statements):
    out = set()
    for statement, lines in statements.items():
        by_key = {line.key: line for line in lines}
        summed = {key for line in lines if line.kind == "total" for _, key in line.sums}
        summed |= {key for line in lines for identity in line.also for _, key in identity}
        for key, how in form_table.either(form, statement, lines).items():
            line = by_key[key]
            if how == "sign" and line.kind == "item" or how == "magnitude" and line.kind in ("item", "part"):
                out.add((key, how))
            elif how == "sign" and line.kind == "part" and key not in summed:
                out.add((key, "kind"))
    return out


def totals_taking(lines, key, sign=None):
    """The totals whose form takes key (with that sign, if given): the
    totals naming it, the section whose items it is among."""
    sections = {}
    since = []
    explicit = {k for line in lines if line.kind == "total" for _, k in line.sums}
    for line in lines:
        if line.kind == "heading":
            since = []
        elif line.kind == "section":
            sections[line.key] = since
            since = []
        elif line.kind in ("item", "total") and line.key not in explicit and not line.outside_of:
            since.append(line)
    out = []
    for line in lines:
        if line.kind == "total" and any(k == key and (sign is None or s == sign) for s, k in line.sums):
            out.append(line.key)
        elif line.kind == "section" and any(item.key == key for item in sections[line.key]):
            item = next(item for item in sections[line.key] if item.key == key)
            if sign is None or sign == (-1 if item.label.startswith("减：") else 1):
                out.append(line.key)
    return out


# The lines of fixed sign each form's slips print with the other sign: an
# asset, the fixed assets' deductions and 已归还投资, 营业外支出 and 所得税费用.
FIXED_SIGNS = {"2019": ("长期待摊费用", "IncomeTaxExpense"), "2019-old": ("长期待摊费用", "IncomeTaxExpense"),
               "2018": ("长期待摊费用", "IncomeTaxExpense"), "2006": ("长期待摊费用", "IncomeTaxExpense"),
               "small": ("累计折旧", "IncomeTaxExpense"),
               "2001": ("累计折旧", "固定资产减值准备", "已归还投资", "IncomeTaxExpense"),
               "group-2019": ("长期待摊费用", "IncomeTaxExpense"),
               "group-2018": ("长期待摊费用", "NonOperatingExpense", "IncomeTaxExpense"),
               "group-2006": ("长期待摊费用", "NonOperatingExpense", "IncomeTaxExpense")}
# The lines a form takes off its total that a slip prints bare and adds:
# the cost of sales (a group's 营业总成本), 所得税费用, 累计折旧.
ADDED = {"2019": ("CostOfRevenue", "IncomeTaxExpense"), "2019-old": ("CostOfRevenue", "IncomeTaxExpense"),
         "2018": ("CostOfRevenue", "IncomeTaxExpense"), "2006": ("CostOfRevenue", "IncomeTaxExpense"),
         "small": ("累计折旧", "CostOfRevenue", "IncomeTaxExpense"),
         "2001": ("累计折旧", "CostOfRevenue", "IncomeTaxExpense"),
         "group-2019": ("TotalCost", "IncomeTaxExpense"), "group-2018": ("TotalCost", "IncomeTaxExpense"),
         "group-2006": ("TotalCost", "IncomeTaxExpense")}
# The lines a slip leaves out of their totals, in the closing (current) column.
LEFT_OUT = ("其他流动资产", "NonOperatingIncome")


def slips_of(statements, keys, how):
    """The slipped totals of keys ({total: (how, key, columns)}) and the
    breaks they give ({statement: [break]}): a line printed with the other
    sign (how None), added where its total takes it off ("adds"), or left
    out ("without") of the first total that takes it."""
    slipped, breaks = {}, {}
    for statement, lines in statements.items():
        present = {line.key for line in lines}
        for key in keys:
            if key not in present:
                continue
            totals = totals_taking(lines, key, -1 if how == "adds" else None)
            if not totals:
                continue
            columns = (0,) if how == "without" else (0, 1)
            if how:
                slipped[totals[0]] = (how, key, columns)
            times = "once" if how == "without" else "twice"
            breaks.setdefault(statement, []).append({times: [key], "total": totals[0], "columns": columns})
    return slipped, breaks


def noted_line(statements, breaks, statement):
    """The name the notes of a print's first break of a statement say."""
    for entry in breaks.get(statement, []):
        line = next(line for line in statements[statement] if line.key == entry["total"])
        return forms.canonical(line.label)
    return None


def slip_variant(kind, statements, keys, how):
    slipped, breaks = slips_of(statements, keys, how)
    printed = {key for entries in breaks.values() for entry in entries for key in entry.get("twice", [])}
    noted = noted_line(statements, breaks, "balance") or noted_line(statements, breaks, "income")
    return Variant(kind, slips=printed if how is None else (), bare=printed if how == "adds" else (),
                   slipped=slipped, breaks=breaks, noted=noted, closure_noted=noted_line(statements, breaks, "balance"))


# Old spellings companies print, by form.
SPELLINGS = {
    "2019": {"应收账款": "应收帐款", "预付款项": "预付帐款", "其他应收款": "其它应收款", "应付账款": "应付帐款",
             "其他应付款": "其它应付款", "实收资本（或股本）": "股本", "应交税费": "应交税金", "应付职工薪酬": "应付工资",
             "加：其他收益": "加：补贴收入", "一、营业收入": "（注1）一、营业收入"},
    "2019-old": {"应收账款": "应收帐款", "其他应收款": "其他应收款项", "应付账款": "应付帐款", "预收款项": "预收帐款",
                 "实收资本（或股本）": "实收资本", "应交税费": "应交税金", "应付职工薪酬": "应付工资",
                 "加：其他收益": "加：补贴收入", "一、营业收入": "（注1）一、营业收入"},
    "2018": {"应收票据及应收账款": "应收票据及应收帐款", "其他应收款": "其它应收款", "应付票据及应付账款": "应付票据及应付帐款",
             "其他应付款": "其它应付款", "实收资本（或股本）": "实收资本", "应交税费": "应交税金",
             "应付职工薪酬": "应付工资", "加：其他收益": "加：补贴收入", "一、营业收入": "（注1）一、营业收入"},
    "2006": {"应收账款": "应收帐款", "预付款项": "预付帐款", "其他应收款": "其它应收款", "应付账款": "应付帐款",
             "其他应付款": "其它应付款", "实收资本（或股本）": "实收资本", "应交税费": "应交税金",
             "应付职工薪酬": "应付工资", "一、营业收入": "（注1）一、营业收入"},
    "small": {"应收账款": "应收帐款", "预付账款": "预付帐款", "其他应收款": "其它应收款", "应付账款": "应付帐款",
              "预收账款": "预收帐款", "其他应付款": "其它应付款", "实收资本（或股本）": "实收资本", "应交税费": "应交税金",
              "应付职工薪酬": "应付工资", "一、营业收入": "（注1）一、营业收入"},
    "2001": {"应收账款": "应收帐款", "其他应收款": "其它应收款", "预付账款": "预付帐款", "应付账款": "应付帐款",
             "预收账款": "预收帐款", "其他应付款": "其它应付款", "应交税金": "应交税费", "实收资本（或股本）": "实收资本",
             "一、主营业务收入": "（注1）一、主营业务收入"},
    "group-2019": {"应收账款": "应收帐款", "其他应收款": "其它应收款", "应付账款": "应付帐款", "其他应付款": "其它应付款",
                   "实收资本（或股本）": "股本", "应交税费": "应交税金", "加：其他收益": "加：补贴收入",
                   "一、营业总收入": "（注1）一、营业总收入"},
    "group-2018": {"应收票据及应收账款": "应收票据及应收帐款", "其他应收款": "其他应收款项", "其他应付款": "其它应付款",
                   "实收资本（或股本）": "股本", "应交税费": "应交税金", "应付职工薪酬": "应付工资",
                   "加：其他收益": "加：补贴收入", "一、营业总收入": "（注1）一、营业总收入"},
    "group-2006": {"应收账款": "应收帐款", "预付款项": "预付帐款", "其他应收款": "其它应收款", "应付账款": "应付帐款",
                   "其他应付款": "其它应付款", "实收资本（或股本）": "股本", "应交税费": "应交税金",
                   "发放贷款和垫款": "发放贷款及垫款", "一、营业总收入": "（注1）一、营业总收入"},
}


def unknown_shape(form):
    parts = [prepaid_unknown]
    if form.startswith("group"):
        parts.append(group_other_revenue)
    if form not in ("2006", "small", "2001"):
        parts.append(oci_other)
    return shapes(*parts)


def unknown_keys(form):
    keys = {"其他流动资产—待摊费用"}
    if form.startswith("group"):
        keys.add("OtherBusinessRevenue")
    if form not in ("2006", "small", "2001"):
        keys |= {"OCI-A-other", "OCI-B-other"}
    return keys


# The prints that round their figures: (yuan per unit, places), by kind.
ROUNDINGS = {"yuan": (1, 0), "thousands": (1000, 2), "wanyuan": (10000, 2), "wanyuan-whole": (10000, 0)}


def variant(form, kind, statements):
    """The variant kind of form (VARIANT_KINDS, or one of a few forms' own);
    statements: the form's lines, {"balance": …, "income": …}."""
    if kind == "signs":
        # Every line the table lets a print show either way, printed with the other sign.
        return Variant(kind, flips=flippable(form, statements), kind_read=kind_parts(form, statements))
    if kind == "signs-asset-impairment":
        # 资产减值损失 alone printed with the other sign, 信用减值损失 as the
        # form prints it: one kind shown two ways is no reading, a break of
        # twice the line the form's own reading leaves.
        return slip_variant(kind, statements, ("AssetImpairmentLoss",), None)
    if kind == "words":
        # Exported without a 加：/减：; each line enters as its form enters
        # it, the lines printed either way as their form prints them.
        return Variant(kind, words=True, open_signs=flippable(form, statements))
    if kind == "zero":
        # Its lines of nothing left out; the impairment losses after them bare.
        return Variant(kind, weights=ZERO[form], derive=ZERO_DERIVE, drop_zero=True,
                       open_signs=("CreditImpairmentLoss", "AssetImpairmentLoss") if form in ("2019", "2019-old")
                       else ())
    if kind == "spellings":
        return Variant(kind, labels=SPELLINGS[form])
    if kind == "unknown":
        return Variant(kind, shape=unknown_shape(form), unknown=unknown_keys(form))
    if kind == "unknown-error":
        breaks = {"balance": [{"lines": ["流动资产合计"], "differences": [1000.0], "unknown": ["其他流动资产—待摊费用"]}]}
        overrides = {"流动资产合计": (0, 1000.0)}
        if form.startswith("group"):
            breaks["income"] = [{"lines": ["TotalRevenue"], "differences": [1000.0], "unknown": ["OtherBusinessRevenue"]}]
            overrides["TotalRevenue"] = (0, 1000.0)
        return Variant(kind, shape=unknown_shape(form), unknown=unknown_keys(form), overrides=overrides,
                       breaks=breaks, noted="流动资产合计", closure_noted="流动资产合计")
    if kind == "typed-zero":
        return Variant(kind, overrides={"资产总计": (0, "zero")},
                       breaks={"balance": [{"lines": ["资产总计"], "differences": ["资产总计"]}]}, noted="资产总计",
                       closure_noted="资产总计")
    if kind == "fixed-sign":
        # Each line of fixed sign printed bare with the other sign, its totals as the form makes them.
        return slip_variant(kind, statements, FIXED_SIGNS[form], None)
    if kind == "added":
        # A line its total takes off printed bare, and added by the total.
        return slip_variant(kind, statements, ADDED[form], "adds")
    if kind == "left-out":
        # A line left out of its total's SUM in the closing column.
        return slip_variant(kind, statements, LEFT_OUT, "without")
    if kind == "company-outside":
        return Variant(kind, shape=company_lines(prepaid_outside()), unknown=("预缴款项",))
    if kind == "company-run":
        return Variant(kind, shape=company_lines(*company_run()), unknown=("预缴款项", "待抵扣进项税额", "应收出口退税"))
    if kind == "employee-loans":
        # In 万元 without places (20 and 15), by a company of 6亿元 of assets,
        # whose smallest lines still differ from the year before's.
        return Variant(kind, shape=employee_loans, unknown=("员工借款",), rounding=ROUNDINGS["wanyuan-whole"],
                       size=6e8)
    if kind == "company-subtracted":
        # A line of the company's own among the current assets, which their total takes off.
        return Variant(kind, shape=company_lines(forms.I("预缴款项", 0.0021)), unknown=("预缴款项",),
                       slipped={"流动资产合计": ("subtracts", "预缴款项", (0, 1))},
                       breaks={"balance": [{"twice": ["预缴款项"], "unknown": ["预缴款项"], "total": "流动资产合计",
                                            "columns": (0, 1)}]},
                       noted="流动资产合计", closure_noted="流动资产合计")
    if kind == "formulas-unbalanced":
        # Its totals formulas without results, 资产总计 and 负债和所有者权益总计
        # made of their lines 1,000.00 apart.
        return Variant(kind, pending=True, overrides={"未分配利润": (0, 1000.0), "所有者权益合计": (0, 1000.0),
                                                      "负债和所有者权益总计": (0, 1000.0)},
                       breaks={"balance": [{"lines": ["资产总计", "负债和所有者权益总计"], "differences": [1000.0]}]},
                       noted="资产总计", closure_noted="资产总计")
    if kind == "company-expense":
        taken = () if form.startswith("group") else ("勘探费用",)
        return Variant(kind, shape=company_expense(EXPENSE_AFTER[form]), unknown=("勘探费用",), taken_off=taken)
    if kind == "without-total-cost":
        return Variant(kind, shape=company_expense(EXPENSE_AFTER[form], True), unknown=("勘探费用",),
                       taken_off=("勘探费用",))
    if kind == "after-parts":
        return Variant(kind, shape=after_parts, unknown=("应收出口退税", "应付暂估款"))
    if kind in ROUNDINGS:
        return Variant(kind, rounding=ROUNDINGS[kind])
    if kind in ("formulas", "prints", "first-year"):
        return Variant(kind, pending=kind == "formulas")
    if kind == "interest-items":
        return Variant(kind, shape=interest_and_dividends,
                       open_roles={key: "item" for key in ("应收利息", "应收股利", "应付利息", "应付股利")})
    if kind in ("contract-item", "contract-part"):
        included = kind == "contract-item"
        return Variant(kind, shape=contract_assets_as_part(included),
                       open_roles={"合同资产": "item" if included else "part"})
    if kind == "grand-total":
        return Variant(kind, labels={"负债和所有者权益总计": "负债及所有者权益总计"})
    if kind == "grand-total-unbalanced":
        return Variant(kind, labels={"负债和所有者权益总计": "负债及所有者权益总计"},
                       overrides={"未分配利润": (0, 1000.0), "所有者权益合计": (0, 1000.0),
                                  "负债和所有者权益总计": (0, 1000.0)},
                       breaks={"balance": [{"lines": ["资产总计", "负债和所有者权益总计"], "differences": [1000.0]}]},
                       noted="资产总计", closure_noted="资产总计")
    if kind in ("income-tax-renamed", "income-tax-renamed-error"):
        # The 2001 form's 减：所得税 printed as later forms name it; and the
        # same with 净利润 1,000.00 off, a break beside a line so renamed.
        labels = {"IncomeTaxExpense": "减：所得税费用"}
        if kind == "income-tax-renamed":
            return Variant(kind, labels=labels)
        return Variant(kind, labels=labels, overrides={"NetProfit": (0, 1000.0)},
                       breaks={"income": [{"lines": ["NetProfit"], "differences": [1000.0]}]}, noted="净利润")
    if kind == "unrecognised-loss":
        return Variant(kind, shape=unrecognised_loss(False), unknown=("未确认的投资损失",))
    if kind == "unrecognised-loss-added":
        # Its words take it off, its total adds it: a break twice its figure in both columns.
        return Variant(kind, shape=unrecognised_loss(True), unknown=("未确认的投资损失",),
                       labels={"未确认的投资损失": "减：未确认的投资损失"},
                       breaks={"balance": [{"lines": ["归属于母公司所有者权益合计", "未确认的投资损失"],
                                            "differences": ["2×未确认的投资损失"], "twice": ["未确认的投资损失"],
                                            "unknown": ["未确认的投资损失"], "columns": (0, 1)}]},
                       noted="归属于母公司所有者权益", closure_noted="归属于母公司所有者权益", against_words=True)
    raise ValueError(kind)


# The kinds every form is printed in.
VARIANT_KINDS = ("signs", "zero", "spellings", "unknown", "unknown-error", "typed-zero", "prints")
