"""The tables the variants add after a statement, each figure agreeing with
the statement's truth: the notes' tables (a line's breakdown, a movement
table, the tax reconciliation from 利润总额 to 所得税费用) and the cash-flow
statement whose closing cash is the balance sheet's 货币资金."""
from variant_sheets import bare

# The notes' headings a report puts over its tables: (over the balance
# sheet's tables, over the income statement's), None for none.
NOTE_HEADINGS = {
    "none": (None, None),
    "fuzhu": ("附注", None),
    "statements-notes": ("财务报表附注", None),
    "items-by-statement": ("一、资产负债表项目注释", "二、利润表项目注释"),
    "main-items": ("五、主要项目注释", None),
    "group-items": ("七、合并财务报表项目注释", None),
}


def cents(value):
    return round(value + 0.0, 2)


def truth_item(truth, name):
    """(closing, opening) of the truth's balance item of this bare name."""
    for key, pair in (truth.get("balance") or {}).items():
        if bare(key) == bare(name) and pair[0] is not None:
            return pair[0], pair[1] if pair[1] is not None else 0.0
    return None


def truth_line(truth, key):
    pair = (truth.get("income") or {}).get(key)
    if not pair or pair[0] is None:
        return None
    return pair[0], pair[1] if pair[1] is not None else 0.0


def cash_table(truth):
    cash = truth_item(truth, "货币资金")
    if not cash:
        return None
    on_hand = [cents(value * 0.012) for value in cash]
    other = [cents(value * 0.05) for value in cash]
    bank = [cents(total - a - b) for total, a, b in zip(cash, on_hand, other)]
    return ("货币资金", [["项目", "期末余额", "期初余额"]],
            [("库存现金", on_hand), ("银行存款", bank), ("其他货币资金", other), ("合计", list(cash))])


def payroll_table(truth):
    """A movement table: 期初余额 + 本期增加 − 本期减少 = 期末余额."""
    pay = truth_item(truth, "应付职工薪酬")
    if not pay:
        return None
    closing, opening = pay
    rows = []
    for label, share in (("短期薪酬", 0.85), ("离职后福利-设定提存计划", 0.15)):
        begin, end = cents(opening * share), cents(closing * share)
        added = cents(max(abs(end), abs(begin)) * 6 + 120000.00)
        rows.append((label, [begin, added, cents(begin + added - end), end]))
    total = [cents(sum(row[1][i] for row in rows)) for i in range(4)]
    # The shares' cents go to the last row, so the totals are the balance's.
    last = rows[-1][1]
    last[0] = cents(last[0] + opening - total[0])
    last[3] = cents(last[3] + closing - total[3])
    last[2] = cents(last[0] + last[1] - last[3])
    total = [cents(sum(row[1][i] for row in rows)) for i in range(4)]
    return ("应付职工薪酬", [["项目", "期初余额", "本期增加", "本期减少", "期末余额"]],
            rows + [("合计", total)])


def revenue_table(truth):
    revenue, cost = truth_line(truth, "Revenue"), truth_line(truth, "CostOfRevenue")
    if not revenue or not cost:
        return None
    other_revenue = [cents(value * 0.03) for value in revenue]
    other_cost = [cents(value * 0.02) for value in cost]
    main = [cents(r - o) for r, o in zip(revenue, other_revenue)], [cents(c - o) for c, o in zip(cost, other_cost)]
    rows = [("主营业务", [main[0][0], main[1][0], main[0][1], main[1][1]]),
            ("其他业务", [other_revenue[0], other_cost[0], other_revenue[1], other_cost[1]]),
            ("合计", [revenue[0], cost[0], revenue[1], cost[1]])]
    return ("营业收入和营业成本", [["项目", "本期发生额", "", "上期发生额", ""], ["", "收入", "成本", "收入", "成本"]], rows)


def tax_table(truth):
    tax = truth_line(truth, "IncomeTaxExpense")
    if not tax:
        return None
    deferred = [cents(value * 0.08) for value in tax]
    return ("所得税费用", [["项目", "本期发生额", "上期发生额"]],
            [("当期所得税费用", [cents(t - d) for t, d in zip(tax, deferred)]), ("递延所得税费用", deferred),
             ("合计", list(tax))])


def reconciliation_table(truth):
    """会计利润与所得税费用调整过程: 利润总额 down to 所得税费用."""
    profit, tax = truth_line(truth, "TotalProfit"), truth_line(truth, "IncomeTaxExpense")
    if not profit or not tax:
        return None
    statutory = cents(profit[0] * 0.25)
    rate = cents(-abs(profit[0]) * 0.02)
    prior = cents(tax[0] * 0.01)
    rest = cents(tax[0] - statutory - rate - prior)
    return ("会计利润与所得税费用调整过程", [["项目", "本期发生额"]],
            [("利润总额", [profit[0]]), ("按法定/适用税率计算的所得税费用", [statutory]),
             ("子公司适用不同税率的影响", [rate]), ("调整以前期间所得税的影响", [prior]),
             ("不可抵扣的成本、费用和损失的影响", [rest]), ("所得税费用", [tax[0]])])


def note_tables(truth, balance_only=False):
    """[(statement, title, heading rows, rows)]: the balance sheet's notes,
    then (unless balance_only) the income statement's."""
    out = [("balance", table) for table in (cash_table(truth), payroll_table(truth)) if table]
    if not balance_only:
        out += [("income", table) for table in (revenue_table(truth), tax_table(truth), reconciliation_table(truth))
                if table]
    return out


def supplement_lines(truth):
    """The cash-flow statement's 补充资料: the net profit brought to the
    operating cash flow by lines the income statement prints too (净利润,
    财务费用), and the change of cash."""
    lines = dict(cash_flow_lines(truth) or [])
    if not lines:
        return None
    operating, change = lines["经营活动产生的现金流量净额"], lines["五、现金及现金等价物净增加额"]
    cash = lines["六、期末现金及现金等价物余额"]
    profit = truth_line(truth, "NetProfit") or (0.0, 0.0)
    # Its 财务费用 that of the financing and investing alone: a share of the income statement's.
    finance = [cents(value * 0.6) for value in truth_line(truth, "FinanceExpenses") or (0.0, 0.0)]
    rest = [cents(operating[n] - profit[n] - finance[n]) for n in (0, 1)]
    closing, opening = cash
    return [
        ("补充资料", None),
        ("1、将净利润调节为经营活动现金流量：", None),
        ("净利润", list(profit)),
        ("加：财务费用（收益以“－”号填列）", list(finance)),
        ("经营性应付项目的增加（减少以“－”号填列）", rest),
        ("经营活动产生的现金流量净额", list(operating)),
        ("2、现金及现金等价物净变动情况：", None),
        ("现金的期末余额", [closing, opening]),
        ("减：现金的期初余额", [opening, cents(opening - change[1])]),
        ("现金及现金等价物净增加额", list(change)),
    ]


def cash_flow_lines(truth):
    """The cash-flow statement's lines: (label, [current, comparison] or
    None); its net increase the year's change of 货币资金."""
    cash = truth_item(truth, "货币资金")
    profit = truth_line(truth, "NetProfit") or (0.0, 0.0)
    if not cash:
        return None
    closing, opening = cash
    change = cents(closing - opening)
    prior_change = cents(abs(opening) * 0.07 + 1000.00)
    investing = [cents(-abs(closing) * 0.2 - 20000.00), cents(-abs(opening) * 0.15 - 10000.00)]
    financing = [cents(-abs(profit[0]) * 0.3), cents(-abs(profit[1]) * 0.25)]
    operating = [cents(change - investing[0] - financing[0]), cents(prior_change - investing[1] - financing[1])]
    inflow = [cents(abs(operating[0]) * 3 + 500000.00), cents(abs(operating[1]) * 3 + 400000.00)]
    outflow = [cents(i - o) for i, o in zip(inflow, operating)]
    return [
        ("一、经营活动产生的现金流量：", None),
        ("销售商品、提供劳务收到的现金", inflow),
        ("经营活动现金流入小计", inflow),
        ("购买商品、接受劳务支付的现金", outflow),
        ("经营活动现金流出小计", outflow),
        ("经营活动产生的现金流量净额", operating),
        ("二、投资活动产生的现金流量：", None),
        ("购建固定资产、无形资产和其他长期资产支付的现金", [-value for value in investing]),
        ("投资活动产生的现金流量净额", investing),
        ("三、筹资活动产生的现金流量：", None),
        ("分配股利、利润或偿付利息支付的现金", [-value for value in financing]),
        ("筹资活动产生的现金流量净额", financing),
        ("四、汇率变动对现金及现金等价物的影响", [0.0, 0.0]),
        ("五、现金及现金等价物净增加额", [change, prior_change]),
        ("加：期初现金及现金等价物余额", [opening, cents(opening - prior_change)]),
        ("六、期末现金及现金等价物余额", [closing, opening]),
    ]
