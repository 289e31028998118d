#include "textengine/rules/conclusion_tags.h"

#include "textengine/phrases/ratio_range.h"
#include "textengine/rules/rule_figures.h"
#include "textengine/rules/rule_groups.h"

#include <algorithm>
#include <cmath>

using RuleFigures::Single;

namespace {

bool IsConcern(int id)
{
    static const std::set<int> concerns = {1,  4,  5,  6,  7,  9,  14, 15, 16, 17, 19, 21, 23, 27, 28, 30, 31, 34, 37,
                                           38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 53, 55, 56, 57, 58, 59};
    return concerns.count(id) > 0;
}

int GroupOf(int id)
{
    if (id <= 8)
        return 0;
    if (id <= 17)
        return 1;
    if (id <= 24)
        return 2;
    if (id <= 30)
        return 3;
    if (id <= 48)
        return 4;
    if (id <= 57)
        return 5;
    return -1;  // the turnover markers belong to no group
}

} // namespace

ConclusionTags FindConclusionTags(const ConclusionFigures &f)
{
    ConclusionTags tags;
    const auto add = [&tags](int id) {
        const int group = GroupOf(id);
        if (group >= 0)
            tags.groups[static_cast<size_t>(group)].push_back(id);
        (IsConcern(id) ? tags.concerns : tags.strengths).insert(id);
    };
    const double revenue = f.revenue.current;
    const double comparisonRevenue = f.revenue.comparison;
    const double netProfit = f.netProfit.current;
    const double comparisonNetProfit = f.netProfit.comparison;
    const double minRevenue = f.Amount(1.0);
    const double averageReceivables = f.receivables.average;
    const double averageInventory = f.inventory.average;
    const double averageFixedAssets = f.fixedAssets.average;
    const double averageTotalAssets = f.totalAssets.average;
    const double liquidFunds = f.tradingFinancialAssets + f.cash.closing;
    const double cl = f.currentLiabilities.closing;
    const bool cumulativeClear = !f.cumulative;

    // Assets.
    if (f.debtRatio > 0.0 && f.debtRatio < f.debtRatioHigh && f.currentRatio >= f.currentRatioReference - 0.5
        && f.quickRatio > f.quickRatioFloor
        && (f.receivables.closing == 0.0
            || (averageReceivables != 0.0
                && revenue / averageReceivables > (f.receivableTurnoverHigh + f.receivableTurnoverLow) / 2.0))
        && (f.inventory.closing == 0.0
            || (averageInventory != 0.0
                && f.cost.current / averageInventory > (f.inventoryTurnoverHigh + f.inventoryTurnoverLow) / 2.0))
        && (f.fixedAssets.closing == 0.0
            || (averageFixedAssets != 0.0
                && revenue / averageFixedAssets > (f.fixedAssetTurnoverHigh + f.fixedAssetTurnoverLow) / 2.0)))
        add(0);
    if (f.fixedAssets.closing == 0.0 && f.constructionInProgress == 0.0 && f.intangibleAssets == 0.0
        && f.totalAssets.closing != 0.0 && f.currentAssets.closing / f.totalAssets.closing >= 0.9)
        add(1);
    if (f.totalAssets.closing != 0.0 && f.fixedAssets.closing / f.totalAssets.closing < Single(0.3f)
        && f.currentAssets.closing / f.totalAssets.closing > Single(0.6f))
        add(2);
    if (averageTotalAssets != 0.0 && revenue / averageTotalAssets > f.assetTurnoverHigh)
        add(3);
    if (averageTotalAssets != 0.0 && revenue / averageTotalAssets < f.assetTurnoverLow)
        add(4);
    // Not guarded: a positive numerator over zero total assets counts as above.
    if ((f.debtInvestments + f.tradingFinancialAssets + f.otherDebtInvestments + f.otherEquityInstruments
         + f.otherNonCurrentFinancialAssets)
            / f.totalAssets.closing
        > Single(0.3f))
        add(5);
    if (f.totalAssets.opening > f.totalAssets.closing && f.totalAssets.opening != 0.0
        && (f.totalAssets.opening - f.totalAssets.closing) / std::fabs(f.totalAssets.opening) >= Single(0.15f))
        add(6);
    if (f.currentRatio < 1.0 && f.quickRatio < 0.5 && cl * 0.2 >= liquidFunds)
        add(7);
    if (f.quickRatio > f.quickRatioFloor && f.currentRatio >= f.currentRatioReference - 0.5 && liquidFunds > cl * 0.5)
        add(8);

    // Revenue.
    if (minRevenue <= revenue && revenue < 0.6 * f.revenueScale)
        add(9);
    if (revenue > 1.2 * f.revenueScale && (f.cumulative || revenue > comparisonRevenue))
        add(10);
    if (cumulativeClear && revenue > comparisonRevenue && comparisonRevenue != 0.0) {
        const double growth = (revenue - comparisonRevenue) / std::fabs(comparisonRevenue);
        if (growth <= Single(0.08f))
            add(11);
        if (growth >= Single(0.2f))
            add(12);
        if (Single(0.08f) < growth && growth < Single(0.2f))
            add(13);
    }
    if (cumulativeClear && comparisonRevenue > revenue && revenue > minRevenue) {
        const double decline = (comparisonRevenue - revenue) / std::fabs(comparisonRevenue);
        if (decline < Single(0.2f))
            add(14);
        if (Single(0.2f) <= decline && decline <= 0.5)
            add(15);
        if (decline > 0.5)
            add(16);
    }
    if (revenue < minRevenue)
        add(17);

    // Liabilities.
    const bool liabilitiesKnown = f.totalLiabilities.closing != 0.0 && f.currentLiabilities.closing != 0.0
        && f.totalLiabilities.opening != 0.0 && f.currentLiabilities.opening != 0.0;
    const double share = liabilitiesKnown ? cl / f.totalLiabilities.closing : 0.0;
    const double openingShare = liabilitiesKnown ? f.currentLiabilities.opening / f.totalLiabilities.opening : 0.0;
    if (liabilitiesKnown && share <= 0.75 && f.totalLiabilities.closing < f.totalLiabilities.opening
        && share < openingShare && f.currentRatio > f.openingCurrentRatio && f.quickRatio > f.openingQuickRatio)
        add(18);
    if ((liabilitiesKnown && share >= Single(0.8f) && f.currentRatio < 1.0 && f.quickRatio < 0.5
         && f.openingCurrentRatio > f.currentRatio && f.openingQuickRatio > f.quickRatio)
        || (f.openingBalances && f.shortTermLoans.opening == 0.0 && f.shortTermLoans.closing >= f.Amount(10.0)))
        add(19);
    if (f.shortTermLoans.closing == 0.0 && f.shortTermLoans.opening >= f.Amount(10.0))
        add(20);
    if (cl != 0.0 && f.currentRatio < 1.0 && f.quickRatio < 0.5 && cl * 0.2 > liquidFunds)
        add(21);
    if (f.quickRatio > f.quickRatioFloor && f.currentRatio > f.currentRatioReference - 0.5 && cl != 0.0
        && liquidFunds > cl * 0.3)
        add(22);
    if (f.debtRatio > f.debtRatioHigh)
        add(23);
    if (f.totalAssets.closing != 0.0 && f.debtRatio < f.debtRatioLow)
        add(24);

    // Costs and margins. The expense tests put the period expenses on the
    // band's scale as a share of current revenue.
    const double periodExpenses =
        f.sellingExpenses.current + f.administrativeExpenses.current + f.financeExpenses.current;
    const double expenseBandMean = (f.expenseBandLow + f.expenseBandHigh) / 2.0;
    if (cumulativeClear && netProfit > 0.0 && f.comparisonGrossMargin != 0.0 && f.grossMargin != 0.0
        && std::fabs(f.grossMargin - f.comparisonGrossMargin) <= Single(0.05f)
        && f.grossMarginReference - Single(0.1f) <= f.grossMargin
        && f.grossMargin <= f.grossMarginReference + Single(0.1f))
        add(25);
    if (cumulativeClear && netProfit > 0.0 && revenue > 0.0 && comparisonRevenue > 0.0
        && revenue * 0.01 > f.financeExpenses.current && comparisonRevenue * 0.01 > f.financeExpenses.comparison
        && expenseBandMean >= periodExpenses / revenue)
        add(26);
    if (f.grossMargin != 0.0 && f.grossMargin < f.grossMarginReference - Single(0.1f))
        add(27);
    if (revenue != 0.0 && periodExpenses / revenue > expenseBandMean + Single(0.1f))
        add(28);
    if (f.grossMargin > f.grossMarginReference + 0.1 && GrossMarginPossible(f.grossMargin))
        add(29);
    if (0.0 < f.grossMargin && f.grossMargin < f.grossMarginReference - 0.1)
        add(30);

    // Profit.
    if (0.0 < f.netMargin && f.netMargin < f.netMarginReference - 0.03)
        add(31);
    if (f.netMargin > 0.0 && cumulativeClear && 0.0 < f.comparisonNetMargin && f.comparisonNetMargin < f.netMargin)
        add(32);
    if (netProfit > f.profitScale)
        add(33);
    if (0.0 < netProfit && netProfit < f.profitScale / 10.0)
        add(34);
    if (cumulativeClear && comparisonNetProfit < 0.0 && 0.0 < netProfit)
        add(35);
    if (cumulativeClear && comparisonNetProfit > 0.0 && netProfit > 0.0)
        add(36);
    if (cumulativeClear && comparisonNetProfit > 0.0 && 0.0 < netProfit && netProfit < 0.9 * comparisonNetProfit)
        add(37);
    if (netProfit < 0.0)
        add(38);
    for (int i = 0; i < ConclusionFigures::kNonRecurringCount; ++i) {
        if (netProfit > 0.0 && f.nonRecurring[static_cast<size_t>(i)].current / netProfit > Single(0.2f))
            add(39 + i);
    }
    if (netProfit < 0.0 && std::fabs(netProfit) > f.totalAssets.closing * 0.3)
        add(46);
    if (cumulativeClear && comparisonNetProfit < 0.0 && netProfit < comparisonNetProfit
        && (comparisonNetProfit - netProfit) / std::fabs(comparisonNetProfit) > 0.1)
        add(47);
    if (cumulativeClear && netProfit < 0.0 && comparisonNetProfit < 0.0)
        add(48);

    // Equity.
    const double capital = f.paidInCapital.closing + f.capitalReserve.closing;
    const double openingCapital = f.paidInCapital.opening + f.capitalReserve.opening;
    if (f.totalEquity.opening > 0.0 && f.totalEquity.closing <= 0.0)
        add(49);
    if (f.totalEquity.opening != 0.0 && f.totalEquity.opening > f.totalEquity.closing
        && (f.totalEquity.opening - f.totalEquity.closing) / std::fabs(f.totalEquity.opening) > Single(0.3f))
        add(50);
    if (capital < openingCapital)
        add(51);
    if (f.openingBalances && capital > openingCapital)
        add(52);
    if (f.totalEquity.closing < 0.0)
        add(53);
    if (f.retainedEarnings.closing < 0.0 && f.retainedEarnings.opening < 0.0)
        add(55);
    if (f.retainedEarnings.closing < 0.0)
        add(56);
    if (f.capitalReserve.closing > f.paidInCapital.closing * 0.5 && f.capitalReserve.closing > 0.0
        && f.paidInCapital.closing > 0.0)
        add(57);

    // Turnover markers for the improvement focus.
    if (averageInventory != 0.0 && f.cost.current / averageInventory < f.inventoryTurnoverLow)
        add(58);
    if (averageReceivables != 0.0 && revenue / averageReceivables < f.receivableTurnoverLow)
        add(59);
    return tags;
}

std::vector<int> ChooseConclusionTags(const ConclusionTags &tags)
{
    std::vector<int> chosen = ChooseOnePerGroup(tags.groups);
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}
