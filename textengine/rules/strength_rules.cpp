/*
 * Finds a company's strengths by testing its figures against industry thresholds.
 * EvaluateStrengthRules loads the thresholds, then the balance-sheet and income figures, and then
 * runs a series of tests that put rule ids into numbered groups. ChooseOnePerGroup reduces these
 * to at most three ids, which are appended to the caller's list. Tests that compare periods first
 * ask HasComparisonPeriod or HasOpeningBalances, and ratios are formed only after their divisor is
 * known not to be zero.
 */
#include "textengine/phrases/financial_texts.h"

#include "textengine/phrases/industry_benchmarks.h"
#include "textengine/phrases/ratio_range.h"
#include "textengine/rules/rule_figures.h"
#include "textengine/rules/rule_groups.h"

using namespace RuleFigures;

namespace {

// Thresholds of the strength rules beside the shared benchmark tables; the
// strength descriptions quote the operating margin floor and the asset
// turnover band with these values.
constexpr IndustryBenchmarkTable kOperatingMarginFloor = {0.08, 0.15, 0.2, 0.1, 0.35, 0.3, 0.5, 0.08, 0.14, 0.1};
// The two turnover tables are read as a pair for the same industry. High must stay above low,
// since the turnover test takes its bar from the width of the band.
constexpr IndustryBenchmarkTable kAssetTurnoverHigh = {2.5, 1.2, 1, 1, 5, 3, 3, 1.5, 0.5, 1.5};
constexpr IndustryBenchmarkTable kAssetTurnoverLow = {1.5, 0.8, 0.5, 0.6, 2, 1.5, 1, 0.5, 0.05, 1};
// In 万元; the yuan thresholds are 10000 times these.
constexpr IndustryBenchmarkTable kProfitScale = {10, 30, 20, 30, 20, 15, 15, 20, 50, 25};

// Must be at least the highest group number passed to add below, as the vector is sized once from
// it.
constexpr int kGroupCount = 9;

} // namespace

void FinancialTexts::EvaluateStrengthRules(const FinancialStatementSet &statements, std::vector<FinancialRuleId> &ids,
                                           IndustryIndex industry) const
{
    namespace B = IndustryBenchmarks;
    const FinancialStatementSet &s = statements;

    // Thresholds.
    const bool yuan = IsYuan(s);
    // Each floor gives the yuan figure first and the 万元 figure second, both with the same real
    // value: 10000 yuan equals 1 万元.
    const double smallFloor = yuan ? 10000.0 : 1.0;  // the small-amount floor
    const double cashFloor = yuan ? 50000.0 : 5.0;
    const double retainedFloor = yuan ? 500000.0 : 50.0;
    const double marginFloor = BenchmarkValue(kOperatingMarginFloor, industry);
    const double quickHigh = BenchmarkValue(B::kQuickRatioHigh, industry);
    const double quickLow = BenchmarkValue(B::kQuickRatioLow, industry);
    const double currentNorm = BenchmarkValue(B::kCurrentRatioNorm, industry);
    const double debtHigh = BenchmarkValue(B::kDebtRatioHigh, industry);
    const double debtLow = BenchmarkValue(B::kDebtRatioLow, industry);
    const double turnoverHigh = BenchmarkValue(kAssetTurnoverHigh, industry);
    const double turnoverLow = BenchmarkValue(kAssetTurnoverLow, industry);
    const double receivableHigh = BenchmarkValue(B::kReceivableTurnoverHigh, industry);
    const double receivableLow = BenchmarkValue(B::kReceivableTurnoverLow, industry);
    const double grossNorm = BenchmarkValue(B::kGrossMarginNorm, industry);
    const double profitScale = BenchmarkValue(kProfitScale, industry) * (yuan ? 10000.0 : 1.0);

    // Balance-sheet figures.
    const double currentLiabilities = s.Amount(QStringLiteral("流动负债合计"), false);
    double totalLiabilities = PrintedTotalLiabilities(s, false);
    // Without a printed total, current and non-current liabilities are added up, the latter under
    // either of two names.
    if (totalLiabilities == 0.0)
        totalLiabilities = currentLiabilities + FirstNonZero(s, {"非流动负债合计", "长期负债合计"}, false);
    const double currentAssets = s.Amount(QStringLiteral("流动资产合计"), false);
    const double inventory = s.Amount(QStringLiteral("存货"), false);
    const double prepayments = FirstNonZero(s, {"预付账款", "预付款项"}, false);
    const double totalAssets = s.Amount(QStringLiteral("资产合计"), false);
    const double openingTotalAssets = s.Amount(QStringLiteral("资产合计"), true);
    const double receivables = s.Amount(QStringLiteral("应收账款"), false);
    const double openingReceivables = s.Amount(QStringLiteral("应收账款"), true);
    const double shortTermLoans = s.Amount(QStringLiteral("短期借款"), false);
    const double openingShortTermLoans = s.Amount(QStringLiteral("短期借款"), true);
    const double cash = s.Amount(QStringLiteral("货币资金"), false);
    const double fixedAssets = FirstNonZero(s, {"固定资产", "固定资产账面价值", "固定资产合计", "固定资产净额"}, false);
    const QList<StatementItem> equityItems = CleanedEquityItems(s);
    const double equity = OwnersEquity(s, equityItems, false);
    const double openingEquity = OwnersEquity(s, equityItems, true);
    const double retainedProfit = s.Amount(QStringLiteral("未分配利润"), false);
    const double surplusReserve = s.Amount(QStringLiteral("盈余公积"), false);

    // Income-statement figures.
    const double revenue = Line(s, IncomeLine::Revenue);
    const double comparisonRevenue = Line(s, IncomeLine::Revenue, true);
    const double cost = Line(s, IncomeLine::CostOfRevenue);
    const double comparisonCost = Line(s, IncomeLine::CostOfRevenue, true);
    const double operatingProfit = Line(s, IncomeLine::OperatingProfit);
    const double netProfit = Line(s, IncomeLine::NetProfit);
    const double comparisonNetProfit = Line(s, IncomeLine::NetProfit, true);
    const double totalCost = TotalCost(s, false);
    const double comparisonTotalCost = TotalCost(s, true);
    const double otherGains = OtherGains(s);

    // With no revenue to divide by, a margin becomes 0, so the tests below check revenue
    // separately to tell a missing margin from a real one.
    const double grossMargin = revenue != 0.0 ? (revenue - cost) / revenue : 0.0;
    const double netMargin = revenue != 0.0 ? netProfit / revenue : 0.0;
    const double comparisonGrossMargin =
        comparisonRevenue != 0.0 ? (comparisonRevenue - comparisonCost) / comparisonRevenue : 0.0;
    const double comparisonNetMargin = comparisonRevenue != 0.0 ? comparisonNetProfit / comparisonRevenue : 0.0;

    const bool cumulativeClear = s.figures.HasComparisonPeriod();
    const bool fullYear = s.figures.fullYear;

    std::vector<std::vector<int>> groups(kGroupCount);
    const auto add = [&groups](int group, int id) { groups[static_cast<size_t>(group - 1)].push_back(id); };

    // A full year must beat the whole scale, any other period a quarter of it. With a scale of 10
    // 万元 in a yuan statement the bars are 100000 and 25000.
    if (fullYear ? netProfit > profitScale : netProfit > 0.25 * profitScale)
        add(1, 0);
    if (netProfit > smallFloor && revenue != 0.0 && marginFloor < operatingProfit / revenue && operatingProfit / revenue < 1.0)
        add(1, 2);
    // Return to profit and continued profit exclude each other; a comparison profit of exactly 0
    // gives neither.
    if (cumulativeClear && netProfit > 0.0 && comparisonNetProfit < 0.0)
        add(1, 13);
    if (cumulativeClear && netProfit > 0.0 && comparisonNetProfit > 0.0)
        add(1, 14);
    // A gross margin above 100 % is a negative cost's, no strength.
    const bool marginsPossible = GrossMarginPossible(grossMargin) && GrossMarginPossible(comparisonGrossMargin);
    // Both margins count: with a norm of 0.30, a gross margin above 0.35 is needed, and the net
    // margin must have risen by more than two points, say from 0.05 to 0.08.
    if (cumulativeClear && revenue != 0.0 && grossMargin > grossNorm + 0.05 && comparisonRevenue != 0.0
        && netMargin - comparisonNetMargin > 0.02 && marginsPossible)
        add(1, 1);
    if (cumulativeClear && revenue != 0.0 && revenue > comparisonRevenue && comparisonNetProfit > 0.0 && revenue > smallFloor)
        add(2, 12);
    if (cumulativeClear && revenue != 0.0 && comparisonRevenue == 0.0 && revenue > smallFloor)
        add(2, 17);
    if (revenue != 0.0 && otherGains >= 0.3 * revenue)
        add(3, 16);
    // The bar is the middle of the band plus a fifth of its width. For a band of 1.5 to 2.5 that
    // is 2.0 + 0.2 = 2.2, so average assets of 100 need revenue of about 220.
    if (s.AverageBalance(totalAssets, openingTotalAssets) != 0.0
        && revenue / s.AverageBalance(totalAssets, openingTotalAssets)
               >= (turnoverLow + turnoverHigh) * 0.5 + (turnoverHigh - turnoverLow) / 5.0)
        add(4, 3);
    if (totalAssets != 0.0 && fixedAssets / totalAssets < 0.3)
        add(4, 4);
    if (totalAssets != 0.0 && currentAssets / totalAssets > 0.7)
        add(4, 5);
    // Single(0.7f) lies slightly below 0.7, so current liabilities of 70 out of 100 still pass.
    if (totalAssets != 0.0 && totalLiabilities != 0.0 && totalLiabilities / totalAssets < (debtLow + debtHigh) * 0.5
        && currentLiabilities / totalLiabilities >= Single(0.7f))
        add(5, 6);
    // All of these must hold at once: debt below the middle of its band, a current ratio above
    // three quarters of the norm, a quick ratio without inventory and prepayments above the middle
    // of its band, and enough cash. With a norm of 2, the current ratio must exceed 1.5.
    if (totalAssets != 0.0 && currentLiabilities != 0.0
        && totalLiabilities / totalAssets < (debtLow + debtHigh) * 0.5
        && currentAssets / currentLiabilities > 0.75 * currentNorm
        && (currentAssets - inventory - prepayments) / currentLiabilities > quickLow + (quickHigh - quickLow) * 0.5
        && cash > cashFloor)
        add(5, 7);
    if (s.HasOpeningBalances() && equity > openingEquity && equity > smallFloor)
        add(6, 8);
    if (retainedProfit + surplusReserve > retainedFloor)
        add(6, 9);
    // A lower cost alone may just reflect lower sales, so the gross margin has to improve as well.
    if (cumulativeClear && revenue != 0.0 && comparisonRevenue != 0.0 && comparisonCost > cost
        && grossMargin > comparisonGrossMargin && comparisonCost > smallFloor && marginsPossible)
        add(7, 10);
    if (cumulativeClear && revenue != 0.0 && comparisonRevenue != 0.0 && comparisonTotalCost > totalCost
        && netMargin > comparisonNetMargin && comparisonTotalCost > smallFloor)
        add(7, 11);
    // Same bar formula as for asset turnover, but here the value must lie strictly above it.
    if (s.AverageBalance(receivables, openingReceivables) != 0.0
        && revenue / s.AverageBalance(receivables, openingReceivables)
               > (receivableLow + receivableHigh) * 0.5 + (receivableHigh - receivableLow) / 5.0)
        add(8, 15);
    // Closing loans must be exactly 0 and opening ones above the small floor, so that paying back
    // a trivial loan does not count.
    if (s.HasOpeningBalances() && shortTermLoans == 0.0 && openingShortTermLoans > smallFloor)
        add(9, 18);

    const std::vector<int> chosen = ChooseOnePerGroup(std::move(groups));
    ids.insert(ids.end(), chosen.begin(), chosen.end());
}
