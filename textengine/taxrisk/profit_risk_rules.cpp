/*
 * Checks the income statement against fixed limits and industry benchmarks and reports two
 * findings chosen through PickIndex. Findings on revenue, cost, profit and income tax gather in
 * one list, those on expenses and other lines in a second. The first list always has an entry
 * because CostRatioNormal steps in, while an empty second list ends the evaluation with false and
 * leaves the output untouched. Otherwise one code from each list is appended, in that order.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/tax_risk_support.h"

#include <algorithm>

using namespace ProfitRisk;

namespace {

struct Column
{
    double cur = 0.0;
    double cmp = 0.0;
};

// The current value of a line, and its comparison value when there is one.
Column Values(const StatementFigures &figures, IncomeLine line)
{
    const IncomeLineAmounts &amounts = figures.Line(line);
    // With a cumulative comparison column, that column supplies the current value and nothing is
    // left to compare with, so cmp becomes 0.
    if (figures.comparisonCumulative)
        return {amounts.comparison, 0.0};
    return {amounts.current, amounts.comparison};
}

// Keeps a code single in its list, so it cannot take up two places when one entry is picked.
void Add(std::vector<ProfitRiskCode> &list, ProfitRiskCode code)
{
    if (std::find(list.begin(), list.end(), code) == list.end())
        list.push_back(code);
}

} // namespace

bool TaxRiskTexts::EvaluateProfitRiskRules(const FinancialStatementSet &statements, std::vector<ProfitRiskCode> &out,
                                           IndustryIndex industry)
{
    const bool yuan = TaxRiskSupport::IsYuan(statements.unit);
    // The limits are amounts in 万 scaled to the statement's unit: 15 万 is 150000 元. The figures
    // can then be compared without converting them.
    const double t15 = yuan ? 150000.0 : 15.0;
    const double t30 = yuan ? 300000.0 : 30.0;
    const double t1 = yuan ? 10000.0 : 1.0;
    const double costLow = BenchmarkValue(kCostRatioLowerBound, industry);
    const double costHigh = BenchmarkValue(kCostRatioUpperBound, industry);
    const double sellingLimit = BenchmarkValue(kSellingExpenseShareLimit, industry);
    const double adminLimit = BenchmarkValue(kAdminExpenseShareLimit, industry);

    const StatementFigures &figures = statements.figures;
    const bool hasComparison = figures.HasComparisonPeriod();
    const Column rev = Values(figures, IncomeLine::Revenue);
    const Column cost = Values(figures, IncomeLine::CostOfRevenue);
    const Column sell = Values(figures, IncomeLine::SellingExpenses);
    const Column adm = Values(figures, IncomeLine::AdministrativeExpenses);
    const Column np = Values(figures, IncomeLine::NetProfit);
    const Column op = Values(figures, IncomeLine::OperatingProfit);
    const double REV = rev.cur;
    const double COST = cost.cur;
    const double SELL = sell.cur;
    const double ADM = adm.cur;
    const double ENT = Values(figures, IncomeLine::EntertainmentExpenses).cur;
    const double RND = Values(figures, IncomeLine::ResearchExpenses).cur;
    const double FIN = Values(figures, IncomeLine::FinanceExpenses).cur;
    const double INT = Values(figures, IncomeLine::InterestIncome).cur;
    const double NONOP = Values(figures, IncomeLine::NonOperatingExpense).cur;
    const double SURCH = Values(figures, IncomeLine::TaxesAndSurcharges).cur;
    const double TAX = Values(figures, IncomeLine::IncomeTaxExpense).cur;

    std::vector<ProfitRiskCode> first;
    std::vector<ProfitRiskCode> second;

    if (hasComparison) {
        // Both profits must be positive, so a turn into a loss does not count here. In 万, 20 down
        // to 12 qualifies, while 14 down to 5 does not, as 14 is not above 15.
        if (np.cur > 0 && np.cmp > 0 && np.cmp > np.cur && np.cmp > t15)
            Add(first, NetProfitDecline);
        // Asks for a fall of at least 30 percent from a base above 30 万: 100 to 60 gives 0.6 and
        // counts, 100 to 80 does not.
        if (rev.cmp > t30 && rev.cur >= 0 && rev.cmp > rev.cur && rev.cur / rev.cmp <= 0.7)
            Add(first, RevenueSharpDrop);
        if (rev.cmp > rev.cur && op.cur > op.cmp && op.cmp != 0 && rev.cmp != 0)
            Add(first, RevenueDownProfitUp);
        if (rev.cur > rev.cmp && op.cmp > op.cur && op.cmp != 0 && rev.cmp != 0)
            Add(first, RevenueUpProfitDown);
    }
    if (COST == 0)
        Add(first, ZeroOperatingCost);
    if (COST > 0 && REV != 0 && COST / REV < costLow)
        Add(first, CostRatioTooLow);
    // A cost just above revenue within the tolerance still counts as over.
    if (COST > REV && REV != 0)
        Add(first, CostRatioOver100);
    else if (REV != 0 && TaxRiskSupport::FuzzyEqual(COST, REV))
        Add(first, CostRatioAt100);
    else if (REV != 0 && COST / REV > costHigh)
        Add(first, CostRatioTooHigh);
    // Both revenues are divisors below and must not be 0. Cost 60 of 100 against an earlier 50 of
    // 100 is 0.6 against 0.5 and counts as rising.
    if (hasComparison && rev.cur != 0 && rev.cmp != 0) {
        if (cost.cur / rev.cur > cost.cmp / rev.cmp)
            Add(first, CostRatioRising);
        if (cost.cmp / rev.cmp > cost.cur / rev.cur)
            Add(first, CostRatioFalling);
    }
    if (TAX < 0)
        Add(first, NegativeIncomeTax);
    if (first.empty())
        Add(first, CostRatioNormal);

    if (REV != 0) {
        const double sum = COST + SELL + ADM + FIN;
        if (sum > REV && sum > t30)
            Add(second, ExpenseRatioOver100);
        if (TaxRiskSupport::FuzzyEqual(sum, REV) && sum > t30)
            Add(second, ExpenseRatioAt100);
    }
    // The condition on the other expense limits this to a single expense above revenue. With
    // revenue 10, selling 12 and administrative 3, the code on the two together is added as well,
    // since 15 is above 10.
    if (REV > 0 && SELL > REV && ADM <= REV)
        Add(second, SellingExceedsRevenue);
    if (REV > 0 && ADM > REV && SELL <= REV) {
        Add(second, AdminExceedsRevenue);
        if (ENT > 0)
            Add(second, AdminExceedsRevenueWithEntertainment);
    }
    if (REV > 0 && SELL > 0 && ADM > 0 && SELL + ADM > REV) {
        Add(second, SellingAdminExceedRevenue);
        if (ENT > 0)
            Add(second, SellingAdminExceedRevenueWithEntertainment);
    }
    if (REV > t30 && ENT > 0 && ENT / REV > 0.02)
        Add(second, EntertainmentTooHigh);
    if (COST == 0 && SELL > 0 && ADM == 0)
        Add(second, ZeroCostWithSelling);
    if (COST == 0 && SELL == 0 && ADM > 0)
        Add(second, ZeroCostWithAdmin);
    if (COST == 0 && SELL > 0 && ADM > 0)
        Add(second, ZeroCostWithSellingAdmin);
    if (SURCH > 0)
        Add(second, SurchargesPresent);
    // Held in variables because the combined code needs both; it joins the two single codes rather
    // than replacing them.
    const bool sellingShare = REV > 0 && SELL > t30 && SELL / REV > sellingLimit;
    const bool adminShare = REV > 0 && ADM > t30 && ADM / REV > adminLimit;
    if (sellingShare)
        Add(second, SellingShareTooHigh);
    if (adminShare)
        Add(second, AdminShareTooHigh);
    if (sellingShare && adminShare)
        Add(second, SellingAdminShareTooHigh);
    // At most one code comes from this block, with the combined one tested first. The plain growth
    // codes further down do not look at revenue, so an expense that grew can be listed under both.
    if (hasComparison && rev.cmp > rev.cur) {
        const bool sellingGrew = sell.cur > sell.cmp && sell.cur > t1;
        const bool adminGrew = adm.cur > adm.cmp && adm.cur > t1;
        if (sellingGrew && adminGrew)
            Add(second, SellingAdminAbnormalGrowth);
        else if (sellingGrew)
            Add(second, SellingAbnormalGrowth);
        else if (adminGrew)
            Add(second, AdminAbnormalGrowth);
    }
    if (NONOP > 0)
        Add(second, NonOperatingExpensePresent);
    if (RND > t30)
        Add(second, ResearchExpensePresent);
    if (FIN < 0)
        Add(second, NegativeFinanceExpense);
    if (hasComparison && sell.cur > sell.cmp && sell.cur > t1)
        Add(second, SellingGrowth);
    if (hasComparison && adm.cur > adm.cmp && adm.cur > t1)
        Add(second, AdminGrowth);
    if (INT > 0)
        Add(second, InterestIncomePresent);

    if (second.empty())
        return false;
    // PickIndex receives the last valid index, which is 0 for a single candidate. Both lists hold
    // at least one entry by now; on an empty one the access would throw.
    out.push_back(first.at(static_cast<size_t>(PickIndex(static_cast<int>(first.size()) - 1))));
    out.push_back(second.at(static_cast<size_t>(PickIndex(static_cast<int>(second.size()) - 1))));
    return true;
}
