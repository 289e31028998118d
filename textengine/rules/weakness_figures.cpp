/*
 * Loads one statement set into the members of WeaknessFigures in a single pass. The constructor
 * reads balance-sheet amounts, many of them in closing and opening pairs, then income lines for
 * the reported and comparison periods, and derives margins and averages last because they are
 * built from members set earlier. The local helpers cover items that may be printed under several
 * names or have to be added up.
 */
#include "textengine/rules/weakness_figures.h"

#include "textengine/rules/rule_figures.h"

using namespace RuleFigures;

namespace {

// Each column falls back on its own: the closing figure may be the printed total while the opening
// one is the sum of current and non-current liabilities. The result is 0 when neither the total
// nor the parts have an amount.
double TotalLiabilities(const FinancialStatementSet &s, bool opening)
{
    const double total = PrintedTotalLiabilities(s, opening);
    if (total != 0.0)
        return total;
    return s.Amount(QStringLiteral("流动负债合计"), opening) + FirstNonZero(s, {"非流动负债合计", "长期负债合计"}, opening);
}

double FixedAssets(const FinancialStatementSet &s, bool opening)
{
    return FirstNonZero(s, {"固定资产", "固定资产账面价值", "固定资产合计", "固定资产净额"}, opening);
}

// The net amount is preferred, so a form that prints it beside the gross one yields the net figure
// unless that is 0.
double PaidInCapital(const FinancialStatementSet &s, bool opening)
{
    return FirstNonZero(s, {"实收资本(或股本)净额", "实收资本(或股本)", "实收资本"}, opening);
}

} // namespace

WeaknessFigures::WeaknessFigures(const FinancialStatementSet &s)
{
    const auto amount = [&s](const char *name, bool opening) { return s.Amount(QString::fromUtf8(name), opening); };

    // Plain names hold closing or reported-period amounts; the prefixes opening and comparison
    // mark the other column.
    totalLiabilities = TotalLiabilities(s, false);
    openingTotalLiabilities = TotalLiabilities(s, true);
    currentLiabilities = amount("流动负债合计", false);
    openingCurrentLiabilities = amount("流动负债合计", true);
    currentAssets = amount("流动资产合计", false);
    openingCurrentAssets = amount("流动资产合计", true);
    inventory = amount("存货", false);
    openingInventory = amount("存货", true);
    prepayments = FirstNonZero(s, {"预付账款", "预付款项"}, false);
    receivables = amount("应收账款", false);
    openingReceivables = amount("应收账款", true);
    shortTermLoans = amount("短期借款", false);
    openingShortTermLoans = amount("短期借款", true);
    otherReceivables = amount("其他应收款", false);
    openingOtherReceivables = amount("其他应收款", true);
    otherPayables = amount("其他应付款", false);
    tradingFinancialAssets = FirstNonZero(s, {"交易性金融资产", "以公允价值计量且其变动计入当期损益的金融资产"}, false);
    accountsPayable = amount("应付账款", false);
    openingAccountsPayable = amount("应付账款", true);
    advanceReceipts = FirstNonZero(s, {"预收账款", "预收款项"}, false);
    cash = amount("货币资金", false);
    openingCash = amount("货币资金", true);
    taxesPayable = FirstNonZero(s, {"应交税费", "应交税金"}, false);
    openingTaxesPayable = FirstNonZero(s, {"应交税费", "应交税金"}, true);
    intangibleAssets = amount("无形资产", false);
    longTermPrepaid = amount("长期待摊费用", false);
    openingLongTermPrepaid = amount("长期待摊费用", true);
    equityInvestments = amount("长期股权投资", false);
    openingEquityInvestments = amount("长期股权投资", true);
    debtInvestments = amount("债权投资", false);
    openingDebtInvestments = amount("债权投资", true);
    otherDebtInvestments = amount("其他债权投资", false);
    openingOtherDebtInvestments = amount("其他债权投资", true);
    otherEquityInstruments = amount("其他权益工具投资", false);
    openingOtherEquityInstruments = amount("其他权益工具投资", true);
    otherNonCurrentFinancialAssets = amount("其他非流动金融资产", false);
    openingOtherNonCurrentFinancialAssets = amount("其他非流动金融资产", true);
    nonCurrentAssets = amount("非流动资产合计", false);
    // Derived as total less current assets when the subtotal is 0: 500 in total and 180 current
    // give 320. currentAssets must already be set at this point, so this block cannot move above
    // its assignment.
    if (nonCurrentAssets == 0.0)
        nonCurrentAssets = amount("资产合计", false) - currentAssets;
    fixedAssets = FixedAssets(s, false);
    openingFixedAssets = FixedAssets(s, true);
    // Cleaned once and shared by both columns, so that a fallback sum draws on the same items at
    // opening and closing.
    const QList<StatementItem> equityItems = CleanedEquityItems(s);
    equity = OwnersEquity(s, equityItems, false);
    openingEquity = OwnersEquity(s, equityItems, true);
    paidInCapital = PaidInCapital(s, false);
    openingPaidInCapital = PaidInCapital(s, true);
    capitalReserve = amount("资本公积", false);
    openingCapitalReserve = amount("资本公积", true);
    retainedProfit = amount("未分配利润", false);
    openingRetainedProfit = amount("未分配利润", true);

    revenue = Line(s, IncomeLine::Revenue);
    comparisonRevenue = Line(s, IncomeLine::Revenue, true);
    operatingCost = Line(s, IncomeLine::CostOfRevenue);
    sellingExpenses = Line(s, IncomeLine::SellingExpenses);
    comparisonSellingExpenses = Line(s, IncomeLine::SellingExpenses, true);
    administrativeExpenses = Line(s, IncomeLine::AdministrativeExpenses);
    comparisonAdministrativeExpenses = Line(s, IncomeLine::AdministrativeExpenses, true);
    researchExpenses = Line(s, IncomeLine::ResearchExpenses);
    comparisonResearchExpenses = Line(s, IncomeLine::ResearchExpenses, true);
    financeExpenses = Line(s, IncomeLine::FinanceExpenses);
    interestExpense = Line(s, IncomeLine::InterestExpense);
    incomeTax = Line(s, IncomeLine::IncomeTaxExpense);
    comparisonIncomeTax = Line(s, IncomeLine::IncomeTaxExpense, true);
    netProfit = Line(s, IncomeLine::NetProfit);
    comparisonNetProfit = Line(s, IncomeLine::NetProfit, true);
    otherGains = OtherGains(s);

    // Zero revenue cannot serve as a divisor, so both margins are then left untouched. With
    // revenue 200, cost 150 and net profit 10 they become 0.25 and 0.05.
    if (revenue != 0.0) {
        grossMargin = (revenue - operatingCost) / revenue;
        netMargin = netProfit / revenue;
    }
    receivablesSum = receivables + openingReceivables;
    // The averages take members filled above, so these lines belong after the balance-sheet block.
    averageReceivables = s.AverageBalance(receivables, openingReceivables);
    averageInventory = s.AverageBalance(inventory, openingInventory);
}
