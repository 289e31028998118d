"""The statement forms companies file, as data, and figures that add up by
each form's own arithmetic.

A form is its balance sheet's asset and claim lines and its income
statement's lines, in the order the form prints them. Each line is
- a heading (流动资产：), with no amounts;
- an item (货币资金), a figure of its own;
- a part (其中：原材料 of 存货), which only says what its line holds and
  enters no sum;
- a total: a section's total (流动资产合计, the items since its heading that
  no other total takes), or a total of named lines with their signs
  (资产总计 = 流动资产合计 + 非流动资产合计; 固定资产账面价值 = 固定资产原价 −
  累计折旧), with further identities it keeps (资产总计 = 负债和所有者权益
  总计; 净利润 = 归属于母公司股东的净利润 + 少数股东损益).
A line is in a sum by its key: the label without its 加：减：其中：, numbering
and remarks, unless the line names another.

figures(form, profile) gives each line's two amounts (closing and opening,
or current and prior) in yuan: the items from the form's weights and the
company's own sizes, each total added up from its lines, 未分配利润 closing
the balance sheet, 所得税费用 a share of the total profit.
"""
import functools
import random
import re

# ---------------------------------------------------------------- lines


class Line:
    def __init__(self, label, kind, key=None, weight=0.01, of=None, sums=None, also=(), derive=None):
        self.label = label
        self.kind = kind            # heading | item | part | total | section
        self.key = key or canonical(label)
        self.weight = weight        # of the statement's size (an item), of its line (a part)
        self.of = of                # a part: the key of its line
        self.sums = sums            # a total: [(sign, key)]
        self.also = [terms(text) for text in also]
        self.derive = derive        # an item worked out: ("share", key, fraction) | ("rest", key, [keys]) | ("tax", key)
                                    # | ("fixed", [year, prior])
        # A print's slip: a total whose figures are made otherwise than its
        # form makes them, (how, key, columns): "adds" a line it takes off,
        # "without" a line it takes.
        self.slip = None
        self.outside_of = None      # a line no total takes, printed inside this total's lines


@functools.lru_cache(maxsize=None)
def canonical(label):
    """A line's key: its name without numbering, 加：减：其中： and remarks."""
    text = re.sub(r"（[^（）]*）$", "", label.strip())
    text = re.sub(r"^(?:[一二三四五六七八九十]+、|（[一二三四五六七八九十0-9]+）|[0-9]+\.)", "", text)
    text = re.sub(r"^(?:加|减|其中)：", "", text)
    return text.rstrip("：")


def terms(text):
    """'+流动资产合计 +非流动资产合计' as [(1, key), …]."""
    out = []
    for token in text.split():
        out.append((-1 if token[0] == "-" else 1, token[1:] if token[0] in "+-" else token))
    return out


def H(label):
    return Line(label, "heading")


def I(label, weight=0.01, key=None, derive=None):  # noqa: E743
    return Line(label, "item", key, weight, derive=derive)


def P(label, of, weight=None, key=None):
    return Line(label, "part", key, weight, of=of)


def S(label, key=None):
    return Line(label, "section", key)


def T(label, sums, key=None, also=()):
    return Line(label, "total", key, sums=terms(sums), also=also)


# ---------------------------------------------------------------- the 2019 general form

ASSETS_2019 = [
    H("流动资产："),
    I("货币资金", 0.08), I("交易性金融资产", 0.015), I("衍生金融资产", 0.002), I("应收票据", 0.02),
    I("应收账款", 0.11), I("应收款项融资", 0.012), I("预付款项", 0.018), I("其他应收款", 0.009),
    I("存货", 0.13), I("合同资产", 0.016), I("持有待售资产", 0.004), I("一年内到期的非流动资产", 0.006),
    I("其他流动资产", 0.011),
    S("流动资产合计"),
    H("非流动资产："),
    I("债权投资", 0.01), I("其他债权投资", 0.008), I("长期应收款", 0.007), I("长期股权投资", 0.05),
    I("其他权益工具投资", 0.012), I("其他非流动金融资产", 0.006), I("投资性房地产", 0.02), I("固定资产", 0.28),
    I("在建工程", 0.045), I("生产性生物资产", 0.003), I("油气资产", 0.002), I("使用权资产", 0.018),
    I("无形资产", 0.06), I("开发支出", 0.008), I("商誉", 0.015), I("长期待摊费用", 0.007),
    I("递延所得税资产", 0.009), I("其他非流动资产", 0.005),
    S("非流动资产合计"),
    T("资产总计", "+流动资产合计 +非流动资产合计", also=["+负债和所有者权益总计"]),
]


def bonds_and_equity_instruments():
    """应付债券 and 其他权益工具 with their 其中：优先股 / 永续债."""
    bonds = [I("应付债券", 0.05), P("其中：优先股", "应付债券", 0.2, "债券优先股"),
             P("永续债", "应付债券", 0.3, "债券永续债")]
    equity = [I("其他权益工具", 0.02), P("其中：优先股", "其他权益工具", 0.4, "权益优先股"),
              P("永续债", "其他权益工具", 0.45, "权益永续债")]
    return bonds, equity


def claims_2019(contracts=True, fair_value="交易性金融负债"):
    bonds, equity = bonds_and_equity_instruments()
    current = [I("短期借款", 0.09), I(fair_value, 0.003), I("衍生金融负债", 0.001), I("应付票据", 0.04),
               I("应付账款", 0.12), I("预收款项", 0.006)]
    current += [I("合同负债", 0.03)] if contracts else []
    current += [I("应付职工薪酬", 0.022), I("应交税费", 0.012), I("其他应付款", 0.018), I("持有待售负债", 0.002),
                I("一年内到期的非流动负债", 0.02), I("其他流动负债", 0.008)]
    non_current = [I("长期借款", 0.11)] + bonds + ([I("租赁负债", 0.014)] if contracts else [])
    non_current += [I("长期应付款", 0.009), I("预计负债", 0.004), I("递延收益", 0.007), I("递延所得税负债", 0.005),
                    I("其他非流动负债", 0.003)]
    return ([H("流动负债：")] + current + [S("流动负债合计"), H("非流动负债：")] + non_current
            + [S("非流动负债合计"), T("负债合计", "+流动负债合计 +非流动负债合计"), H("所有者权益（或股东权益）："),
               I("实收资本（或股本）", 0.12)] + equity
            + [I("资本公积", 0.06), I("减：库存股", 0.008), I("其他综合收益", 0.004), I("专项储备", 0.002),
               I("盈余公积", 0.03), I("未分配利润", key="未分配利润"),
               S("所有者权益（或股东权益）合计", "所有者权益合计"),
               T("负债和所有者权益（或股东权益）总计", "+负债合计 +所有者权益合计", "负债和所有者权益总计")])


# The other comprehensive income of the 2018 and 2019 forms.
OCI_NOT_RECYCLED = ["1.重新计量设定受益计划变动额", "2.权益法下不能转损益的其他综合收益", "3.其他权益工具投资公允价值变动",
                    "4.企业自身信用风险公允价值变动"]
OCI_RECYCLED = ["1.权益法下可转损益的其他综合收益", "2.其他债权投资公允价值变动", "3.金融资产重分类计入其他综合收益的金额",
                "4.其他债权投资信用减值准备", "5.现金流量套期储备", "6.外币财务报表折算差额"]
OCI_WEIGHTS = [-0.0006, 0.0004, 0.0011, -0.0002, 0.0007, -0.0005, 0.0003, -0.0001, 0.0002, 0.0009]


def oci_lines(not_recycled, recycled):
    """五、其他综合收益的税后净额 and its two groups, each the sum of its lines."""
    weights = iter(OCI_WEIGHTS)
    first = [I(label, next(weights), "OCI-A%d" % n) for n, label in enumerate(not_recycled, 1)]
    second = [I(label, next(weights), "OCI-B%d" % n) for n, label in enumerate(recycled, 1)]
    return first, second


def net_profit_parts(numbered="（%s）", continuing="持续经营净利润", discontinued="终止经营净利润"):
    return [I(numbered % "一" + continuing + "（净亏损以“－”号填列）", key="ContinuingNet",
              derive=("share", "NetProfit", 0.96)),
            I(numbered % "二" + discontinued + "（净亏损以“－”号填列）", key="DiscontinuedNet",
              derive=("rest", "NetProfit", ["ContinuingNet"]))]


def income_2019(new_standards=True):
    """The 2019 general form's income statement: with the new standards
    信用减值损失 and the lines of amortised cost and hedging; without them
    资产减值损失 alone. Both enter the impairment as printed, a loss negative."""
    lines = [I("一、营业收入", 1.0, "Revenue"), I("减：营业成本", 0.72, "CostOfRevenue"),
             I("税金及附加", 0.009, "TaxesAndSurcharges"), I("销售费用", 0.045, "SellingExpenses"),
             I("管理费用", 0.068, "AdministrativeExpenses"), I("研发费用", 0.034, "ResearchExpenses"),
             I("财务费用", 0.011, "FinanceExpenses"), P("其中：利息费用", "FinanceExpenses", 1.35, "InterestExpense"),
             P("利息收入", "FinanceExpenses", 0.38, "InterestIncome"),
             I("加：其他收益", 0.004, "OtherIncome"), I("投资收益（损失以“－”号填列）", 0.006, "InvestmentIncome"),
             P("其中：对联营企业和合营企业的投资收益", "InvestmentIncome", 0.45, "AssociatesIncome")]
    operating = "+Revenue -CostOfRevenue -TaxesAndSurcharges -SellingExpenses -AdministrativeExpenses " \
                "-ResearchExpenses -FinanceExpenses +OtherIncome +InvestmentIncome"
    if new_standards:
        lines += [P("以摊余成本计量的金融资产终止确认收益（损失以“－”号填列）", "InvestmentIncome", 0.12, "AmortisedCostGain"),
                  I("净敞口套期收益（损失以“－”号填列）", 0.0006, "NetExposureHedgingGain"),
                  I("公允价值变动收益（损失以“－”号填列）", 0.0023, "FairValueChangeGain"),
                  I("信用减值损失（损失以“－”号填列）", -0.0031, "CreditImpairmentLoss"),
                  I("资产减值损失（损失以“－”号填列）", -0.0018, "AssetImpairmentLoss")]
        operating += " +NetExposureHedgingGain +FairValueChangeGain +CreditImpairmentLoss +AssetImpairmentLoss"
        not_recycled, recycled = OCI_NOT_RECYCLED, OCI_RECYCLED
    else:
        lines += [I("公允价值变动收益（损失以“－”号填列）", 0.0023, "FairValueChangeGain"),
                  I("资产减值损失（损失以“－”号填列）", -0.0018, "AssetImpairmentLoss")]
        operating += " +FairValueChangeGain +AssetImpairmentLoss"
        not_recycled = OCI_NOT_RECYCLED[:2]
        recycled = ["1.权益法下可转损益的其他综合收益", "2.可供出售金融资产公允价值变动损益",
                    "3.持有至到期投资重分类为可供出售金融资产损益", "4.现金流量套期损益的有效部分", "5.外币财务报表折算差额"]
    lines.append(I("资产处置收益（损失以“－”号填列）", 0.0009, "AssetDisposalGain"))
    operating += " +AssetDisposalGain"
    return lines + profit_and_oci(operating, not_recycled, recycled)


def profit_and_oci(operating, not_recycled, recycled, numbers=("二", "三", "四", "五", "六", "七")):
    first, second = oci_lines(not_recycled, recycled)
    n = iter(numbers)
    return ([T(next(n) + "、营业利润（亏损以“－”号填列）", operating, "OperatingProfit"),
             I("加：营业外收入", 0.0017, "NonOperatingIncome"), I("减：营业外支出", 0.0011, "NonOperatingExpense"),
             T(next(n) + "、利润总额（亏损总额以“－”号填列）", "+OperatingProfit +NonOperatingIncome -NonOperatingExpense",
               "TotalProfit"),
             I("减：所得税费用", key="IncomeTaxExpense", derive=("tax", "TotalProfit")),
             T(next(n) + "、净利润（净亏损以“－”号填列）", "+TotalProfit -IncomeTaxExpense", "NetProfit",
               also=["+ContinuingNet +DiscontinuedNet"])]
            + net_profit_parts()
            + [T(next(n) + "、其他综合收益的税后净额", "+OCI-A +OCI-B", "OCI"),
               T("（一）不能重分类进损益的其他综合收益", " ".join("+" + line.key for line in first), "OCI-A")] + first
            + [T("（二）将重分类进损益的其他综合收益", " ".join("+" + line.key for line in second), "OCI-B")] + second
            + [T(next(n) + "、综合收益总额", "+NetProfit +OCI", "ComprehensiveIncome")]
            + earnings_per_share(next(n)))


def earnings_per_share(number):
    return [H(number + "、每股收益："), I("（一）基本每股收益", key="BasicEPS", derive=("eps", 0.0)),
            I("（二）稀释每股收益", key="DilutedEPS", derive=("eps", 0.02))]


# The balance sheet of the 2019 form for companies not yet on the new
# financial, revenue and lease standards.
ASSETS_2019_OLD = [
    H("流动资产："),
    I("货币资金", 0.08), I("以公允价值计量且其变动计入当期损益的金融资产", 0.015), I("衍生金融资产", 0.002),
    I("应收票据", 0.02), I("应收账款", 0.12), I("预付款项", 0.018), I("其他应收款", 0.009), I("存货", 0.14),
    I("持有待售资产", 0.004), I("一年内到期的非流动资产", 0.006), I("其他流动资产", 0.011),
    S("流动资产合计"),
    H("非流动资产："),
    I("可供出售金融资产", 0.02), I("持有至到期投资", 0.012), I("长期应收款", 0.007), I("长期股权投资", 0.05),
    I("投资性房地产", 0.02), I("固定资产", 0.29), I("在建工程", 0.045), I("生产性生物资产", 0.003), I("油气资产", 0.002),
    I("无形资产", 0.06), I("开发支出", 0.008), I("商誉", 0.015), I("长期待摊费用", 0.007), I("递延所得税资产", 0.009),
    I("其他非流动资产", 0.005),
    S("非流动资产合计"),
    T("资产总计", "+流动资产合计 +非流动资产合计", also=["+负债和所有者权益总计"]),
]

# ---------------------------------------------------------------- the 2018 general form (财会〔2018〕15号)

ASSETS_2018 = [
    H("流动资产："),
    I("货币资金", 0.08), I("交易性金融资产", 0.015), I("衍生金融资产", 0.002), I("应收票据及应收账款", 0.13),
    I("预付款项", 0.018), I("其他应收款", 0.009), I("存货", 0.13), I("合同资产", 0.016), I("持有待售资产", 0.004),
    I("一年内到期的非流动资产", 0.006), I("其他流动资产", 0.011),
    S("流动资产合计"),
    H("非流动资产："),
    I("债权投资", 0.01), I("其他债权投资", 0.008), I("长期应收款", 0.007), I("长期股权投资", 0.05),
    I("其他权益工具投资", 0.012), I("其他非流动金融资产", 0.006), I("投资性房地产", 0.02), I("固定资产", 0.29),
    I("在建工程", 0.045), I("生产性生物资产", 0.003), I("油气资产", 0.002), I("无形资产", 0.06), I("开发支出", 0.008),
    I("商誉", 0.015), I("长期待摊费用", 0.007), I("递延所得税资产", 0.009), I("其他非流动资产", 0.005),
    S("非流动资产合计"),
    T("资产总计", "+流动资产合计 +非流动资产合计", also=["+负债和所有者权益总计"]),
]


def claims_2018():
    bonds, equity = bonds_and_equity_instruments()
    return ([H("流动负债："), I("短期借款", 0.09), I("交易性金融负债", 0.003), I("衍生金融负债", 0.001),
             I("应付票据及应付账款", 0.16), I("预收款项", 0.006), I("合同负债", 0.03), I("应付职工薪酬", 0.022),
             I("应交税费", 0.012), I("其他应付款", 0.018), I("持有待售负债", 0.002), I("一年内到期的非流动负债", 0.02),
             I("其他流动负债", 0.008), S("流动负债合计"), H("非流动负债："), I("长期借款", 0.11)] + bonds
            + [I("长期应付款", 0.009), I("预计负债", 0.004), I("递延收益", 0.007), I("递延所得税负债", 0.005),
               I("其他非流动负债", 0.003), S("非流动负债合计"), T("负债合计", "+流动负债合计 +非流动负债合计"),
               H("所有者权益（或股东权益）："), I("实收资本（或股本）", 0.12)] + equity
            + [I("资本公积", 0.06), I("减：库存股", 0.008), I("其他综合收益", 0.004), I("盈余公积", 0.03),
               I("未分配利润"), S("所有者权益（或股东权益）合计", "所有者权益合计"),
               T("负债和所有者权益（或股东权益）总计", "+负债合计 +所有者权益合计", "负债和所有者权益总计")])


def income_2018():
    """The 2018 form: 资产减值损失 and 信用减值损失 among the lines 减 takes off,
    a loss positive (a reversal negative), after 财务费用's 其中 lines."""
    lines = [I("一、营业收入", 1.0, "Revenue"), I("减：营业成本", 0.72, "CostOfRevenue"),
             I("税金及附加", 0.009, "TaxesAndSurcharges"), I("销售费用", 0.045, "SellingExpenses"),
             I("管理费用", 0.068, "AdministrativeExpenses"), I("研发费用", 0.034, "ResearchExpenses"),
             I("财务费用", 0.011, "FinanceExpenses"), P("其中：利息费用", "FinanceExpenses", 1.35, "InterestExpense"),
             P("利息收入", "FinanceExpenses", 0.38, "InterestIncome"),
             I("资产减值损失", 0.0018, "AssetImpairmentLoss"), I("信用减值损失", 0.0031, "CreditImpairmentLoss"),
             I("加：其他收益", 0.004, "OtherIncome"), I("投资收益（损失以“－”号填列）", 0.006, "InvestmentIncome"),
             P("其中：对联营企业和合营企业的投资收益", "InvestmentIncome", 0.45, "AssociatesIncome"),
             I("净敞口套期收益（损失以“－”号填列）", 0.0006, "NetExposureHedgingGain"),
             I("公允价值变动收益（损失以“－”号填列）", 0.0023, "FairValueChangeGain"),
             I("资产处置收益（损失以“－”号填列）", 0.0009, "AssetDisposalGain")]
    operating = "+Revenue -CostOfRevenue -TaxesAndSurcharges -SellingExpenses -AdministrativeExpenses " \
                "-ResearchExpenses -FinanceExpenses -AssetImpairmentLoss -CreditImpairmentLoss +OtherIncome " \
                "+InvestmentIncome +NetExposureHedgingGain +FairValueChangeGain +AssetDisposalGain"
    return lines + profit_and_oci(operating, OCI_NOT_RECYCLED, OCI_RECYCLED)


# ---------------------------------------------------------------- the general form before 2018

ASSETS_2006 = [
    H("流动资产："),
    I("货币资金", 0.08), I("交易性金融资产", 0.015), I("应收票据", 0.02), I("应收账款", 0.12), I("预付款项", 0.018),
    I("应收利息", 0.002), I("应收股利", 0.003), I("其他应收款", 0.009), I("存货", 0.14),
    I("一年内到期的非流动资产", 0.006), I("其他流动资产", 0.011),
    S("流动资产合计"),
    H("非流动资产："),
    I("可供出售金融资产", 0.02), I("持有至到期投资", 0.012), I("长期应收款", 0.007), I("长期股权投资", 0.05),
    I("投资性房地产", 0.02), I("固定资产", 0.29), I("在建工程", 0.045), I("工程物资", 0.004), I("固定资产清理", 0.002),
    I("生产性生物资产", 0.003), I("油气资产", 0.002), I("无形资产", 0.06), I("开发支出", 0.008), I("商誉", 0.015),
    I("长期待摊费用", 0.007), I("递延所得税资产", 0.009), I("其他非流动资产", 0.005),
    S("非流动资产合计"),
    T("资产总计", "+流动资产合计 +非流动资产合计", also=["+负债和所有者权益总计"]),
]
CLAIMS_2006 = [
    H("流动负债："),
    I("短期借款", 0.09), I("交易性金融负债", 0.003), I("应付票据", 0.04), I("应付账款", 0.12), I("预收款项", 0.03),
    I("应付职工薪酬", 0.022), I("应交税费", 0.012), I("应付利息", 0.002), I("应付股利", 0.004), I("其他应付款", 0.018),
    I("一年内到期的非流动负债", 0.02), I("其他流动负债", 0.008),
    S("流动负债合计"),
    H("非流动负债："),
    I("长期借款", 0.11), I("应付债券", 0.05), I("长期应付款", 0.009), I("专项应付款", 0.003), I("预计负债", 0.004),
    I("递延所得税负债", 0.005), I("其他非流动负债", 0.003),
    S("非流动负债合计"),
    T("负债合计", "+流动负债合计 +非流动负债合计"),
    H("所有者权益（或股东权益）："),
    I("实收资本（或股本）", 0.12), I("资本公积", 0.06), I("减：库存股", 0.008), I("盈余公积", 0.03), I("未分配利润"),
    S("所有者权益（或股东权益）合计", "所有者权益合计"),
    T("负债和所有者权益（或股东权益）总计", "+负债合计 +所有者权益合计", "负债和所有者权益总计"),
]
INCOME_2006 = [
    I("一、营业收入", 1.0, "Revenue"), I("减：营业成本", 0.74, "CostOfRevenue"),
    I("营业税金及附加", 0.009, "TaxesAndSurcharges"), I("销售费用", 0.045, "SellingExpenses"),
    I("管理费用", 0.09, "AdministrativeExpenses"), I("财务费用", 0.011, "FinanceExpenses"),
    I("资产减值损失", 0.0024, "AssetImpairmentLoss"),
    I("加：公允价值变动收益（损失以“－”号填列）", 0.0023, "FairValueChangeGain"),
    I("投资收益（损失以“－”号填列）", 0.006, "InvestmentIncome"),
    P("其中：对联营企业和合营企业的投资收益", "InvestmentIncome", 0.45, "AssociatesIncome"),
    T("二、营业利润（亏损以“－”号填列）", "+Revenue -CostOfRevenue -TaxesAndSurcharges -SellingExpenses "
      "-AdministrativeExpenses -FinanceExpenses -AssetImpairmentLoss +FairValueChangeGain +InvestmentIncome",
      "OperatingProfit"),
    I("加：营业外收入", 0.0031, "NonOperatingIncome"),
    P("其中：非流动资产处置利得", "NonOperatingIncome", 0.3, "DisposalGains"),
    I("减：营业外支出", 0.0014, "NonOperatingExpense"),
    P("其中：非流动资产处置损失", "NonOperatingExpense", 0.4, "DisposalLosses"),
    T("三、利润总额（亏损总额以“－”号填列）", "+OperatingProfit +NonOperatingIncome -NonOperatingExpense", "TotalProfit"),
    I("减：所得税费用", key="IncomeTaxExpense", derive=("tax", "TotalProfit")),
    T("四、净利润（净亏损以“－”号填列）", "+TotalProfit -IncomeTaxExpense", "NetProfit"),
    T("五、其他综合收益的税后净额", "+OCI-A +OCI-B", "OCI"),
    I("（一）以后不能重分类进损益的其他综合收益", 0.0004, "OCI-A"),
    I("（二）以后将重分类进损益的其他综合收益", -0.0007, "OCI-B"),
    T("六、综合收益总额", "+NetProfit +OCI", "ComprehensiveIncome"),
] + earnings_per_share("七")

# ---------------------------------------------------------------- the small-enterprise form (会小企01表/02表)

SMALL_ASSETS = [
    H("流动资产："),
    I("货币资金", 0.1), I("短期投资", 0.02), I("应收票据", 0.015), I("应收账款", 0.14), I("预付账款", 0.02),
    I("应收股利", 0.002), I("应收利息", 0.001), I("其他应收款", 0.012), I("存货", 0.16),
    P("其中：原材料", "存货", 0.31), P("在产品", "存货", 0.12), P("库存商品", "存货", 0.38), P("周转材料", "存货", 0.06),
    I("其他流动资产", 0.008),
    S("流动资产合计"),
    H("非流动资产："),
    I("长期债券投资", 0.01), I("长期股权投资", 0.04), I("固定资产原价", 0.42), I("减：累计折旧", 0.13, "累计折旧"),
    T("固定资产账面价值", "+固定资产原价 -累计折旧"),
    I("在建工程", 0.03), I("工程物资", 0.004), I("固定资产清理", 0.002), I("生产性生物资产", 0.003), I("无形资产", 0.05),
    I("开发支出", 0.006), I("长期待摊费用", 0.01), I("其他非流动资产", 0.004),
    S("非流动资产合计"),
    T("资产总计", "+流动资产合计 +非流动资产合计", also=["+负债和所有者权益总计"]),
]
SMALL_CLAIMS = [
    H("流动负债："),
    I("短期借款", 0.08), I("应付票据", 0.03), I("应付账款", 0.13), I("预收账款", 0.025), I("应付职工薪酬", 0.02),
    I("应交税费", 0.011), I("应付利息", 0.002), I("应付利润", 0.006), I("其他应付款", 0.015), I("其他流动负债", 0.005),
    S("流动负债合计"),
    H("非流动负债："),
    I("长期借款", 0.09), I("长期应付款", 0.01), I("递延收益", 0.006), I("其他非流动负债", 0.003),
    S("非流动负债合计"),
    T("负债合计", "+流动负债合计 +非流动负债合计"),
    H("所有者权益（或股东权益）："),
    I("实收资本（或股本）", 0.15), I("资本公积", 0.05), I("盈余公积", 0.03), I("未分配利润"),
    S("所有者权益（或股东权益）合计", "所有者权益合计"),
    T("负债和所有者权益（或股东权益）总计", "+负债合计 +所有者权益合计", "负债和所有者权益总计"),
]
SMALL_TAXES = ["其中：消费税", "营业税", "城市维护建设税", "资源税", "土地增值税", "城镇土地使用税、房产税、车船税、印花税",
               "教育费附加、矿产资源补偿费、排污费"]
SMALL_TAX_SHARES = [0.08, 0.05, 0.31, 0.02, 0.06, 0.24, 0.22]
SMALL_INCOME = ([I("一、营业收入", 1.0, "Revenue"), I("减：营业成本", 0.76, "CostOfRevenue"),
                 I("营业税金及附加", 0.011, "TaxesAndSurcharges")]
                + [P(label, "TaxesAndSurcharges", share, "CityConstructionTax" if "城市维护建设税" in label else "Tax%d" % n)
                   for n, (label, share) in enumerate(zip(SMALL_TAXES, SMALL_TAX_SHARES))]
                + [I("销售费用", 0.05, "SellingExpenses"), P("其中：商品维修费", "SellingExpenses", 0.12, "Repairs"),
                   P("广告费和业务宣传费", "SellingExpenses", 0.35, "Advertising"),
                   I("管理费用", 0.08, "AdministrativeExpenses"), P("其中：开办费", "AdministrativeExpenses", 0.02, "StartUp"),
                   P("业务招待费", "AdministrativeExpenses", 0.09, "EntertainmentExpenses"),
                   P("研究费用", "AdministrativeExpenses", 0.21, "ResearchExpenses"),
                   I("财务费用", 0.012, "FinanceExpenses"),
                   P("其中：利息费用（收入以“-”号填列）", "FinanceExpenses", 0.9, "InterestExpense"),
                   I("加：投资收益（损失以“-”号填列）", 0.005, "InvestmentIncome"),
                   T("二、营业利润（亏损以“-”号填列）", "+Revenue -CostOfRevenue -TaxesAndSurcharges -SellingExpenses "
                     "-AdministrativeExpenses -FinanceExpenses +InvestmentIncome", "OperatingProfit"),
                   I("加：营业外收入", 0.004, "NonOperatingIncome"), P("其中：政府补助", "NonOperatingIncome", 0.7, "Grants"),
                   I("减：营业外支出", 0.0026, "NonOperatingExpense"),
                   P("其中：坏账损失", "NonOperatingExpense", 0.3, "BadDebts"),
                   P("无法收回的长期债券投资损失", "NonOperatingExpense", 0.1, "BondLosses"),
                   P("无法收回的长期股权投资损失", "NonOperatingExpense", 0.12, "EquityLosses"),
                   P("自然灾害等不可抗力因素造成的损失", "NonOperatingExpense", 0.08, "DisasterLosses"),
                   P("税收滞纳金", "NonOperatingExpense", 0.05, "LateTaxFees"),
                   T("三、利润总额（亏损总额以“-”号填列）", "+OperatingProfit +NonOperatingIncome -NonOperatingExpense",
                     "TotalProfit"),
                   I("减：所得税费用", key="IncomeTaxExpense", derive=("tax", "TotalProfit")),
                   T("四、净利润（净亏损以“-”号填列）", "+TotalProfit -IncomeTaxExpense", "NetProfit")])

# ---------------------------------------------------------------- the 企业会计制度 form (2001)

ASSETS_2001 = [
    H("流动资产："),
    I("货币资金", 0.09), I("短期投资", 0.02), I("应收票据", 0.015), I("应收股利", 0.002), I("应收利息", 0.001),
    I("应收账款", 0.13), I("其他应收款", 0.012), I("预付账款", 0.02), I("应收补贴款", 0.003), I("存货", 0.15),
    I("待摊费用", 0.004), I("一年内到期的长期债权投资", 0.005), I("其他流动资产", 0.006),
    S("流动资产合计"),
    H("长期投资："),
    I("长期股权投资", 0.05), I("长期债权投资", 0.015),
    S("长期投资合计"),
    H("固定资产："),
    I("固定资产原价", 0.45), I("减：累计折旧", 0.14, "累计折旧"), T("固定资产净值", "+固定资产原价 -累计折旧"),
    I("减：固定资产减值准备", 0.008, "固定资产减值准备"), T("固定资产净额", "+固定资产净值 -固定资产减值准备"),
    I("工程物资", 0.004), I("在建工程", 0.035), I("固定资产清理", 0.002),
    S("固定资产合计"),
    H("无形资产及其他资产："),
    I("无形资产", 0.05), I("长期待摊费用", 0.01), I("其他长期资产", 0.003),
    S("无形资产及其他资产合计"),
    H("递延税项："),
    I("递延税款借项", 0.004),
    T("资产总计", "+流动资产合计 +长期投资合计 +固定资产合计 +无形资产及其他资产合计 +递延税款借项",
      also=["+负债和所有者权益总计"]),
]
CLAIMS_2001 = [
    H("流动负债："),
    I("短期借款", 0.08), I("应付票据", 0.03), I("应付账款", 0.12), I("预收账款", 0.025), I("应付工资", 0.015),
    I("应付福利费", 0.004), I("应付股利", 0.005), I("应交税金", 0.011), I("其他应交款", 0.002), I("其他应付款", 0.016),
    I("预提费用", 0.003), I("预计负债", 0.002), I("一年内到期的长期负债", 0.01), I("其他流动负债", 0.003),
    S("流动负债合计"),
    H("长期负债："),
    I("长期借款", 0.09), I("应付债券", 0.02), I("长期应付款", 0.01), I("专项应付款", 0.004), I("其他长期负债", 0.002),
    S("长期负债合计"),
    H("递延税项："),
    I("递延税款贷项", 0.003),
    T("负债合计", "+流动负债合计 +长期负债合计 +递延税款贷项"),
    H("所有者权益（或股东权益）："),
    I("实收资本（或股本）", 0.16), I("减：已归还投资", 0.01, "已归还投资"),
    T("实收资本（或股本）净额", "+实收资本 -已归还投资"),
    I("资本公积", 0.05), I("盈余公积", 0.035), P("其中：法定公益金", "盈余公积", 0.33, "法定公益金"), I("未分配利润"),
    S("所有者权益（或股东权益）合计", "所有者权益合计"),
    T("负债和所有者权益（或股东权益）总计", "+负债合计 +所有者权益合计", "负债和所有者权益总计"),
]
INCOME_2001 = [
    I("一、主营业务收入", 1.0, "Revenue"), I("减：主营业务成本", 0.75, "CostOfRevenue"),
    I("主营业务税金及附加", 0.01, "TaxesAndSurcharges"),
    T("二、主营业务利润（亏损以“－”号填列）", "+Revenue -CostOfRevenue -TaxesAndSurcharges", "CoreProfit"),
    I("加：其他业务利润（亏损以“－”号填列）", 0.012, "OtherBusinessProfit"),
    I("减：营业费用", 0.05, "SellingExpenses"), I("管理费用", 0.08, "AdministrativeExpenses"),
    I("财务费用", 0.012, "FinanceExpenses"),
    T("三、营业利润（亏损以“－”号填列）", "+CoreProfit +OtherBusinessProfit -SellingExpenses -AdministrativeExpenses "
      "-FinanceExpenses", "OperatingProfit"),
    I("加：投资收益（损失以“－”号填列）", 0.006, "InvestmentIncome"), I("补贴收入", 0.003, "OtherIncome"),
    I("营业外收入", 0.002, "NonOperatingIncome"), I("减：营业外支出", 0.0015, "NonOperatingExpense"),
    T("四、利润总额（亏损总额以“－”号填列）", "+OperatingProfit +InvestmentIncome +OtherIncome +NonOperatingIncome "
      "-NonOperatingExpense", "TotalProfit"),
    I("减：所得税", key="IncomeTaxExpense", derive=("tax", "TotalProfit")),
    T("五、净利润（净亏损以“－”号填列）", "+TotalProfit -IncomeTaxExpense", "NetProfit"),
]

# ---------------------------------------------------------------- the consolidated 2019 forms


def group_assets():
    lines = list(ASSETS_2019)
    at = lines.index(next(line for line in lines if line.label == "交易性金融资产"))
    lines[at:at] = [I("结算备付金", 0.004), I("拆出资金", 0.003)]
    at = lines.index(next(line for line in lines if line.label == "其他应收款"))
    lines[at:at] = [I("应收保费", 0.002), I("应收分保账款", 0.001), I("应收分保合同准备金", 0.0015)]
    at = lines.index(next(line for line in lines if line.label == "其他应收款")) + 1
    lines[at:at] = [P("其中：应收利息", "其他应收款", 0.08), P("应收股利", "其他应收款", 0.12),
                    I("买入返售金融资产", 0.005)]
    at = lines.index(next(line for line in lines if line.label == "债权投资"))
    lines[at:at] = [I("发放贷款和垫款", 0.006)]
    return lines


def group_claims():
    lines = claims_2019()
    def insert(before, new):
        at = lines.index(next(line for line in lines if line.label == before))
        lines[at:at] = new
    insert("交易性金融负债", [I("向中央银行借款", 0.004), I("拆入资金", 0.003)])
    insert("应付职工薪酬", [I("卖出回购金融资产款", 0.002), I("吸收存款及同业存放", 0.005), I("代理买卖证券款", 0.001),
                       I("代理承销证券款", 0.0008)])
    at = lines.index(next(line for line in lines if line.label == "其他应付款")) + 1
    lines[at:at] = [P("其中：应付利息", "其他应付款", 0.07), P("应付股利", "其他应付款", 0.15),
                    I("应付手续费及佣金", 0.0007), I("应付分保账款", 0.0006)]
    insert("长期借款", [I("保险合同准备金", 0.002)])
    insert("预计负债", [I("长期应付职工薪酬", 0.003)])
    insert("未分配利润", [I("一般风险准备", 0.003)])
    at = lines.index(next(line for line in lines if line.label.startswith("所有者权益（或股东权益）合计")))
    lines[at:at + 1] = [S("归属于母公司所有者权益（或股东权益）合计", "归属于母公司所有者权益合计"),
                        I("少数股东权益", 0.045),
                        T("所有者权益（或股东权益）合计", "+归属于母公司所有者权益合计 +少数股东权益", "所有者权益合计")]
    return lines


def group_income():
    """合并利润表: 营业总收入 and 营业总成本 built by their 其中 lines, the net
    profit and the comprehensive income parted by continuity and owner."""
    revenue = [T("一、营业总收入", "+Revenue +RevenueInterest +EarnedPremiums +FeeIncome", "TotalRevenue"),
               I("其中：营业收入", 0.97, "Revenue"), I("利息收入", 0.012, "RevenueInterest"),
               I("已赚保费", 0.009, "EarnedPremiums"), I("手续费及佣金收入", 0.006, "FeeIncome")]
    costs = [("其中：营业成本", 0.70, "CostOfRevenue"), ("利息支出", 0.004, "InterestPaid"),
             ("手续费及佣金支出", 0.002, "FeesPaid"), ("退保金", 0.0008, "Surrenders"), ("赔付支出净额", 0.003, "Claims"),
             ("提取保险责任准备金净额", 0.0015, "Reserves"), ("保单红利支出", 0.0005, "PolicyDividends"),
             ("分保费用", 0.0004, "Reinsurance"), ("税金及附加", 0.009, "TaxesAndSurcharges"),
             ("销售费用", 0.043, "SellingExpenses"), ("管理费用", 0.066, "AdministrativeExpenses"),
             ("研发费用", 0.033, "ResearchExpenses"), ("财务费用", 0.011, "FinanceExpenses")]
    total_cost = [T("二、营业总成本", " ".join("+" + key for _, _, key in costs), "TotalCost")]
    total_cost += [I(label, weight, key) for label, weight, key in costs]
    total_cost += [P("其中：利息费用", "FinanceExpenses", 1.35, "InterestExpense"),
                   P("利息收入", "FinanceExpenses", 0.38, "InterestIncome")]
    gains = [I("加：其他收益", 0.004, "OtherIncome"), I("投资收益（损失以“－”号填列）", 0.006, "InvestmentIncome"),
             P("其中：对联营企业和合营企业的投资收益", "InvestmentIncome", 0.45, "AssociatesIncome"),
             P("以摊余成本计量的金融资产终止确认收益（损失以“－”号填列）", "InvestmentIncome", 0.12, "AmortisedCostGain"),
             I("汇兑收益（损失以“－”号填列）", 0.0004, "ExchangeGain"),
             I("净敞口套期收益（损失以“－”号填列）", 0.0006, "NetExposureHedgingGain"),
             I("公允价值变动收益（损失以“－”号填列）", 0.0023, "FairValueChangeGain"),
             I("信用减值损失（损失以“－”号填列）", -0.0031, "CreditImpairmentLoss"),
             I("资产减值损失（损失以“－”号填列）", -0.0018, "AssetImpairmentLoss"),
             I("资产处置收益（损失以“－”号填列）", 0.0009, "AssetDisposalGain")]
    operating = "+TotalRevenue -TotalCost " + " ".join("+" + line.key for line in gains if line.kind == "item")
    first, second = oci_lines(OCI_NOT_RECYCLED, OCI_RECYCLED)
    for line in first + second:
        line.label = "（%s）%s" % (line.label[0], line.label[2:])
    profit = [T("三、营业利润（亏损以“－”号填列）", operating, "OperatingProfit"),
              I("加：营业外收入", 0.0017, "NonOperatingIncome"), I("减：营业外支出", 0.0011, "NonOperatingExpense"),
              T("四、利润总额（亏损总额以“－”号填列）", "+OperatingProfit +NonOperatingIncome -NonOperatingExpense",
                "TotalProfit"),
              I("减：所得税费用", key="IncomeTaxExpense", derive=("tax", "TotalProfit")),
              T("五、净利润（净亏损以“－”号填列）", "+TotalProfit -IncomeTaxExpense", "NetProfit",
                also=["+ContinuingNet +DiscontinuedNet", "+ParentNetProfit +MinorityProfit"]),
              H("（一）按经营持续性分类")]
    profit += net_profit_parts("%s", "1.持续经营净利润", "2.终止经营净利润")
    for line in profit[-2:]:
        line.label = line.label[1:]
    profit += [H("（二）按所有权归属分类"),
               I("1.归属于母公司股东的净利润", key="ParentNetProfit", derive=("rest", "NetProfit", ["MinorityProfit"])),
               I("2.少数股东损益", key="MinorityProfit", derive=("share", "NetProfit", 0.07)),
               T("六、其他综合收益的税后净额", "+ParentOCI +MinorityOCI", "OCI"),
               T("（一）归属母公司所有者的其他综合收益的税后净额", "+OCI-A +OCI-B", "ParentOCI"),
               T("1.不能重分类进损益的其他综合收益", " ".join("+" + line.key for line in first), "OCI-A")] + first
    profit += [T("2.将重分类进损益的其他综合收益", " ".join("+" + line.key for line in second), "OCI-B")] + second
    profit += [I("（二）归属于少数股东的其他综合收益的税后净额", 0.0002, "MinorityOCI"),
               T("七、综合收益总额", "+NetProfit +OCI", "ComprehensiveIncome",
                 also=["+ParentComprehensive +MinorityComprehensive"]),
               T("（一）归属于母公司所有者的综合收益总额", "+ParentNetProfit +ParentOCI", "ParentComprehensive"),
               T("（二）归属于少数股东的综合收益总额", "+MinorityProfit +MinorityOCI", "MinorityComprehensive")]
    return revenue + total_cost + gains + profit + earnings_per_share("八")


# ---------------------------------------------------------------- the consolidated forms before 2019


def inserted(lines, at_label, new, after=False):
    """lines with new put before (or after) the line so labelled."""
    lines = list(lines)
    at = lines.index(next(line for line in lines if line.label == at_label)) + (1 if after else 0)
    lines[at:at] = new
    return lines


def group_equity(lines, reserve_before="未分配利润"):
    """The group's equity: 一般风险准备, the parent's owners' total, the minority's."""
    lines = inserted(lines, reserve_before, [I("一般风险准备", 0.003)])
    at = lines.index(next(line for line in lines if line.label.startswith("所有者权益（或股东权益）合计")))
    lines[at:at + 1] = [S("归属于母公司所有者权益（或股东权益）合计", "归属于母公司所有者权益合计"),
                        I("少数股东权益", 0.045),
                        T("所有者权益（或股东权益）合计", "+归属于母公司所有者权益合计 +少数股东权益", "所有者权益合计")]
    return lines


def group_assets_2018():
    """合并资产负债表 on the 2018 form: its lines and the financial business's."""
    lines = inserted(ASSETS_2018, "交易性金融资产", [I("结算备付金", 0.004), I("拆出资金", 0.003)])
    lines = inserted(lines, "其他应收款", [I("应收保费", 0.002), I("应收分保账款", 0.001), I("应收分保合同准备金", 0.0015)])
    lines = inserted(lines, "其他应收款", [I("买入返售金融资产", 0.005)], after=True)
    return inserted(lines, "债权投资", [I("发放贷款和垫款", 0.006)])


def group_claims_2018():
    lines = inserted(claims_2018(), "交易性金融负债", [I("向中央银行借款", 0.004), I("拆入资金", 0.003)])
    lines = inserted(lines, "应付职工薪酬", [I("卖出回购金融资产款", 0.002), I("吸收存款及同业存放", 0.005),
                                        I("代理买卖证券款", 0.001), I("代理承销证券款", 0.0008)])
    lines = inserted(lines, "其他应付款", [I("应付手续费及佣金", 0.0007), I("应付分保账款", 0.0006)], after=True)
    lines = inserted(lines, "长期借款", [I("保险合同准备金", 0.002)])
    lines = inserted(lines, "预计负债", [I("长期应付职工薪酬", 0.003)])
    return group_equity(lines)


GROUP_REVENUE_PARTS = [("其中：营业收入", 0.97, "Revenue"), ("利息收入", 0.012, "RevenueInterest"),
                       ("已赚保费", 0.009, "EarnedPremiums"), ("手续费及佣金收入", 0.006, "FeeIncome")]
GROUP_FINANCIAL_COSTS = [("利息支出", 0.004, "InterestPaid"), ("手续费及佣金支出", 0.002, "FeesPaid"),
                         ("退保金", 0.0008, "Surrenders"), ("赔付支出净额", 0.003, "Claims"),
                         ("提取保险合同准备金净额", 0.0015, "Reserves"), ("保单红利支出", 0.0005, "PolicyDividends"),
                         ("分保费用", 0.0004, "Reinsurance")]


def group_revenue():
    return ([T("一、营业总收入", " ".join("+" + key for _, _, key in GROUP_REVENUE_PARTS), "TotalRevenue")]
            + [I(label, weight, key) for label, weight, key in GROUP_REVENUE_PARTS])


def group_total_cost(costs, after_finance):
    """二、营业总成本 made of its 其中 lines, all printed positive: 财务费用's own
    其中 lines under it, and the impairment losses the older forms count
    among the costs."""
    lines = [T("二、营业总成本", " ".join("+" + key for _, _, key in costs + after_finance), "TotalCost")]
    lines += [I(label, weight, key) for label, weight, key in costs]
    lines += [P("其中：利息费用", "FinanceExpenses", 1.35, "InterestExpense"),
              P("利息收入", "FinanceExpenses", 0.38, "InterestIncome")]
    return lines + [I(label, weight, key) for label, weight, key in after_finance]


def group_owner_lines(number, parent_net, minority_net, oci, comprehensive):
    """The group's net profit parted by owner, its other comprehensive
    income by owner and kind, its comprehensive income by owner."""
    first, second = oci
    return ([I(parent_net, key="ParentNetProfit", derive=("rest", "NetProfit", ["MinorityProfit"])),
             I(minority_net, key="MinorityProfit", derive=("share", "NetProfit", 0.07)),
             T(number[0] + "、其他综合收益的税后净额", "+ParentOCI +MinorityOCI", "OCI"),
             T("归属母公司所有者的其他综合收益的税后净额", "+OCI-A +OCI-B", "ParentOCI"),
             T(OCI_HEADS[0], " ".join("+" + line.key for line in first), "OCI-A")] + first
            + [T(OCI_HEADS[1], " ".join("+" + line.key for line in second), "OCI-B")] + second
            + [I("归属于少数股东的其他综合收益的税后净额", 0.0002, "MinorityOCI"),
               T(number[1] + "、综合收益总额", "+NetProfit +OCI", "ComprehensiveIncome",
                 also=["+ParentComprehensive +MinorityComprehensive"]),
               T(comprehensive[0], "+ParentNetProfit +ParentOCI", "ParentComprehensive"),
               T(comprehensive[1], "+MinorityProfit +MinorityOCI", "MinorityComprehensive")]
            + earnings_per_share(number[2]))


OCI_HEADS = ("（一）不能重分类进损益的其他综合收益", "（二）将重分类进损益的其他综合收益")


def group_income_2018():
    """合并利润表 on the 2018 form: 税金及附加 and both impairment losses
    inside 营业总成本, positive; 汇兑收益 among the gains."""
    costs = [("其中：营业成本", 0.70, "CostOfRevenue")] + GROUP_FINANCIAL_COSTS + [
        ("税金及附加", 0.009, "TaxesAndSurcharges"), ("销售费用", 0.043, "SellingExpenses"),
        ("管理费用", 0.066, "AdministrativeExpenses"), ("研发费用", 0.033, "ResearchExpenses"),
        ("财务费用", 0.011, "FinanceExpenses")]
    losses = [("资产减值损失", 0.0018, "AssetImpairmentLoss"), ("信用减值损失", 0.0031, "CreditImpairmentLoss")]
    gains = [I("加：其他收益", 0.004, "OtherIncome"), I("投资收益（损失以“－”号填列）", 0.006, "InvestmentIncome"),
             P("其中：对联营企业和合营企业的投资收益", "InvestmentIncome", 0.45, "AssociatesIncome"),
             I("汇兑收益（损失以“－”号填列）", 0.0004, "ExchangeGain"),
             I("净敞口套期收益（损失以“－”号填列）", 0.0006, "NetExposureHedgingGain"),
             I("公允价值变动收益（损失以“－”号填列）", 0.0023, "FairValueChangeGain"),
             I("资产处置收益（损失以“－”号填列）", 0.0009, "AssetDisposalGain")]
    operating = "+TotalRevenue -TotalCost " + " ".join("+" + line.key for line in gains if line.kind == "item")
    profit = [T("三、营业利润（亏损以“－”号填列）", operating, "OperatingProfit"),
              I("加：营业外收入", 0.0017, "NonOperatingIncome"), I("减：营业外支出", 0.0011, "NonOperatingExpense"),
              T("四、利润总额（亏损总额以“－”号填列）", "+OperatingProfit +NonOperatingIncome -NonOperatingExpense",
                "TotalProfit"),
              I("减：所得税费用", key="IncomeTaxExpense", derive=("tax", "TotalProfit")),
              T("五、净利润（净亏损以“－”号填列）", "+TotalProfit -IncomeTaxExpense", "NetProfit",
                also=["+ContinuingNet +DiscontinuedNet", "+ParentNetProfit +MinorityProfit"]),
              H("（一）按经营持续性分类")]
    profit += net_profit_parts("%s", "1.持续经营净利润", "2.终止经营净利润")
    for line in profit[-2:]:
        line.label = line.label[1:]
    profit.append(H("（二）按所有权归属分类"))
    profit += group_owner_lines(("六", "七", "八"), "1.归属于母公司所有者的净利润", "2.少数股东损益",
                                oci_lines(OCI_NOT_RECYCLED, OCI_RECYCLED),
                                ("归属于母公司所有者的综合收益总额", "归属于少数股东的综合收益总额"))
    return group_revenue() + group_total_cost(costs, losses) + gains + profit


def group_assets_2006():
    """合并资产负债表 on the form before 2018."""
    lines = inserted(ASSETS_2006, "交易性金融资产", [I("结算备付金", 0.004), I("拆出资金", 0.003)])
    lines = inserted(lines, "应收利息", [I("应收保费", 0.002), I("应收分保账款", 0.001), I("应收分保合同准备金", 0.0015)])
    lines = inserted(lines, "其他应收款", [I("买入返售金融资产", 0.005)], after=True)
    return inserted(lines, "可供出售金融资产", [I("发放贷款和垫款", 0.006)])


def group_claims_2006():
    lines = inserted(CLAIMS_2006, "交易性金融负债", [I("向中央银行借款", 0.004), I("吸收存款及同业存放", 0.005),
                                                I("拆入资金", 0.003)])
    lines = inserted(lines, "应付职工薪酬", [I("卖出回购金融资产款", 0.002), I("应付手续费及佣金", 0.0007)])
    lines = inserted(lines, "其他应付款", [I("应付分保账款", 0.0006), I("保险合同准备金", 0.002),
                                      I("代理买卖证券款", 0.001), I("代理承销证券款", 0.0008)], after=True)
    lines = inserted(lines, "盈余公积", [I("其他综合收益", 0.004), I("专项储备", 0.002)])
    return group_equity(lines)


# The other comprehensive income as the 2014 form words it.
OCI_NOT_RECYCLED_2014 = ["1.重新计量设定受益计划净负债或净资产的变动",
                         "2.权益法下在被投资单位不能重分类进损益的其他综合收益中享有的份额"]
OCI_RECYCLED_2014 = ["1.权益法下在被投资单位以后将重分类进损益的其他综合收益中享有的份额", "2.可供出售金融资产公允价值变动损益",
                     "3.持有至到期投资重分类为可供出售金融资产损益", "4.现金流量套期损益的有效部分", "5.外币财务报表折算差额"]


def group_income_2006():
    """合并利润表 on the form before 2018: 营业税金及附加 and 资产减值损失
    inside 营业总成本, positive; 加：公允价值变动收益, 投资收益, 汇兑收益; the
    net profit parted by owner alone."""
    costs = [("其中：营业成本", 0.71, "CostOfRevenue")] + GROUP_FINANCIAL_COSTS + [
        ("营业税金及附加", 0.009, "TaxesAndSurcharges"), ("销售费用", 0.043, "SellingExpenses"),
        ("管理费用", 0.092, "AdministrativeExpenses"), ("财务费用", 0.011, "FinanceExpenses")]
    losses = [("资产减值损失", 0.0024, "AssetImpairmentLoss")]
    gains = [I("加：公允价值变动收益（损失以“－”号填列）", 0.0023, "FairValueChangeGain"),
             I("投资收益（损失以“－”号填列）", 0.006, "InvestmentIncome"),
             P("其中：对联营企业和合营企业的投资收益", "InvestmentIncome", 0.45, "AssociatesIncome"),
             I("汇兑收益（损失以“－”号填列）", 0.0004, "ExchangeGain")]
    operating = "+TotalRevenue -TotalCost " + " ".join("+" + line.key for line in gains if line.kind == "item")
    profit = [T("三、营业利润（亏损以“－”号填列）", operating, "OperatingProfit"),
              I("加：营业外收入", 0.0031, "NonOperatingIncome"),
              P("其中：非流动资产处置利得", "NonOperatingIncome", 0.3, "DisposalGains"),
              I("减：营业外支出", 0.0014, "NonOperatingExpense"),
              P("其中：非流动资产处置损失", "NonOperatingExpense", 0.4, "DisposalLosses"),
              T("四、利润总额（亏损总额以“－”号填列）", "+OperatingProfit +NonOperatingIncome -NonOperatingExpense",
                "TotalProfit"),
              I("减：所得税费用", key="IncomeTaxExpense", derive=("tax", "TotalProfit")),
              T("五、净利润（净亏损以“－”号填列）", "+TotalProfit -IncomeTaxExpense", "NetProfit",
                also=["+ParentNetProfit +MinorityProfit"])]
    first, second = oci_lines(OCI_NOT_RECYCLED_2014, OCI_RECYCLED_2014)
    profit += group_owner_lines(("六", "七", "八"), "归属于母公司所有者的净利润", "少数股东损益", (first, second),
                                ("归属于母公司所有者的综合收益总额", "归属于少数股东的综合收益总额"))
    for line in profit:
        if line.key in ("OCI-A", "OCI-B"):
            line.label = line.label.replace("（一）不能", "（一）以后不能").replace("（二）将", "（二）以后将")
    return group_revenue() + group_total_cost(costs, losses) + gains + profit
