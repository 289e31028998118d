#include "textengine/rules/conclusion_figures.h"

#include "textengine/phrases/industry_benchmarks.h"
#include "textengine/rules/rule_figures.h"

using namespace RuleFigures;

namespace {

// The conclusion's own constants; in 万元 for the two scales (full year).
constexpr IndustryBenchmarkTable kFixedAssetTurnoverHigh = {6.53, 2, 0.5, 2, 8, 3, 15, 3, 20, 10};
constexpr IndustryBenchmarkTable kFixedAssetTurnoverLow = {2, 1, 0.3, 0.8, 3, 2, 5, 1.5, 8, 3};
constexpr IndustryBenchmarkTable kAssetTurnoverHigh = {2.5, 1.2, 1, 1, 5, 3, 3, 1.5, 0.5, 1.5};
constexpr IndustryBenchmarkTable kAssetTurnoverLow = {1.5, 0.8, 0.5, 0.6, 2, 1.5, 1, 0.5, 0.05, 1};
constexpr IndustryBenchmarkTable kExpenseBandHigh = {0.5, 0.25, 0.2, 0.15, 0.5, 0.6, 0.5, 0.4, 0.4, 0.4};
constexpr IndustryBenchmarkTable kExpenseBandLow = {0.3, 0.15, 0.1, 0.05, 0.3, 0.4, 0.15, 0.2, 0.2, 0.15};
constexpr IndustryBenchmarkTable kRevenueScale = {100, 200, 3000, 5000, 50, 200, 500, 300, 500, 200};
constexpr IndustryBenchmarkTable kProfitScale = {10, 30, 20, 30, 20, 15, 15, 20, 50, 25};

double Ratio(double numerator, double denominator)
{
    return denominator != 0.0 ? numerator / denominator : 0.0;
}

} // namespace

const std::array<IncomeLine, ConclusionFigures::kNonRecurringCount> &ConclusionFigures::NonRecurringLines()
{
    static const std::array<IncomeLine, kNonRecurringCount> lines = {
        IncomeLine::InvestmentIncome,    IncomeLine::OtherIncome,          IncomeLine::NetExposureHedgingGain,
        IncomeLine::FairValueChangeGain, IncomeLine::CreditImpairmentLoss, IncomeLine::AssetImpairmentLoss,
        IncomeLine::AssetDisposalGain};
    return lines;
}

const std::array<const char *, ConclusionFigures::kNonRecurringCount> &ConclusionFigures::NonRecurringNames()
{
    static const std::array<const char *, kNonRecurringCount> names = {
        "投资收益", "其他收益", "净敞口套期收益", "公允价值变动收益", "信用减值损失转回", "资产减值损失转回", "资产处置收益"};
    return names;
}

ConclusionFigures::ConclusionFigures(const FinancialStatementSet &s, IndustryIndex industry)
{
    namespace B = IndustryBenchmarks;
    yuan = IsYuan(s);
    fullYear = s.figures.fullYear;
    cumulative = !s.figures.HasComparisonPeriod();
    openingBalances = s.HasOpeningBalances();

    const QList<StatementItem> equityItems = CleanedEquityItems(s);
    for (bool opening : {false, true}) {
        const auto amount = [&s, opening](const char *name) { return s.Amount(QString::fromUtf8(name), opening); };
        const auto set = [opening](Both &figure, double value) { (opening ? figure.opening : figure.closing) = value; };
        const double current = amount("流动负债合计");
        const double total = PrintedTotalLiabilities(s, opening);
        double nonCurrent = FirstNonZero(s, {"非流动负债合计", "长期负债合计"}, opening);
        if (nonCurrent == 0.0 && total != 0.0)
            nonCurrent = total - current;
        double liabilities = total;
        if (liabilities == 0.0 && (current != 0.0 || nonCurrent != 0.0))
            liabilities = current + nonCurrent;
        set(totalLiabilities, liabilities);
        set(currentLiabilities, current);
        set(nonCurrentLiabilities, nonCurrent);
        set(currentAssets, amount("流动资产合计"));
        set(inventory, amount("存货"));
        set(prepayments, FirstNonZero(s, {"预付账款", "预付款项"}, opening));
        set(totalAssets, amount("资产合计"));
        set(receivables, amount("应收账款"));
        set(shortTermLoans, amount("短期借款"));
        set(cash, amount("货币资金"));
        set(fixedAssets, FirstNonZero(s, {"固定资产", "固定资产账面价值", "固定资产合计", "固定资产净额"}, opening));
        set(totalEquity, OwnersEquity(s, equityItems, opening));
        set(paidInCapital, FirstNonZero(s, {"实收资本(或股本)净额", "实收资本(或股本)", "实收资本"}, opening));
        set(capitalReserve, amount("资本公积"));
        set(retainedEarnings, amount("未分配利润"));
    }
    for (Both *both : {&receivables, &inventory, &fixedAssets, &totalAssets})
        both->average = s.AverageBalance(both->closing, both->opening);
    tradingFinancialAssets = FirstNonZero(s, {"交易性金融资产", "以公允价值计量且其变动计入当期损益的金融资产"}, false);
    debtInvestments = s.Amount(QStringLiteral("债权投资"), false);
    otherDebtInvestments = s.Amount(QStringLiteral("其他债权投资"), false);
    otherEquityInstruments = s.Amount(QStringLiteral("其他权益工具投资"), false);
    otherNonCurrentFinancialAssets = s.Amount(QStringLiteral("其他非流动金融资产"), false);
    intangibleAssets = s.Amount(QStringLiteral("无形资产"), false);
    constructionInProgress = s.Amount(QStringLiteral("在建工程"), false);

    const auto line = [&s](IncomeLine which) { return Line{RuleFigures::Line(s, which), RuleFigures::Line(s, which, true)}; };
    revenue = line(IncomeLine::Revenue);
    cost = line(IncomeLine::CostOfRevenue);
    sellingExpenses = line(IncomeLine::SellingExpenses);
    administrativeExpenses = line(IncomeLine::AdministrativeExpenses);
    researchExpenses = line(IncomeLine::ResearchExpenses);
    financeExpenses = line(IncomeLine::FinanceExpenses);
    netProfit = line(IncomeLine::NetProfit);
    for (int i = 0; i < kNonRecurringCount; ++i) {
        // Each by its effect on the profit: an impairment reversal positive.
        const IncomeLine which = NonRecurringLines()[static_cast<size_t>(i)];
        nonRecurring[static_cast<size_t>(i)] = Line {Effect(s, which), Effect(s, which, true)};
        nonRecurringSum += nonRecurring[static_cast<size_t>(i)].current;
    }

    currentRatio = Ratio(currentAssets.closing, currentLiabilities.closing);
    openingCurrentRatio = Ratio(currentAssets.opening, currentLiabilities.opening);
    quickRatio = Ratio(currentAssets.closing - inventory.closing - prepayments.closing, currentLiabilities.closing);
    openingQuickRatio =
        Ratio(currentAssets.opening - inventory.opening - prepayments.opening, currentLiabilities.opening);
    debtRatio = Ratio(totalLiabilities.closing, totalAssets.closing);
    grossMargin = Ratio(revenue.current - cost.current, revenue.current);
    comparisonGrossMargin = Ratio(revenue.comparison - cost.comparison, revenue.comparison);
    netMargin = Ratio(netProfit.current, revenue.current);
    comparisonNetMargin = Ratio(netProfit.comparison, revenue.comparison);

    fixedAssetTurnoverHigh = BenchmarkValue(kFixedAssetTurnoverHigh, industry);
    fixedAssetTurnoverLow = BenchmarkValue(kFixedAssetTurnoverLow, industry);
    inventoryTurnoverHigh = BenchmarkValue(B::kInventoryTurnoverWeaknessLimit, industry);
    inventoryTurnoverLow = BenchmarkValue(B::kInventoryTurnoverLow, industry);
    quickRatioFloor = BenchmarkValue(B::kQuickRatioLow, industry);
    currentRatioReference = BenchmarkValue(B::kCurrentRatioNorm, industry);
    debtRatioHigh = BenchmarkValue(B::kDebtRatioHigh, industry);
    debtRatioLow = BenchmarkValue(B::kDebtRatioLow, industry);
    assetTurnoverHigh = BenchmarkValue(kAssetTurnoverHigh, industry);
    assetTurnoverLow = BenchmarkValue(kAssetTurnoverLow, industry);
    receivableTurnoverHigh = BenchmarkValue(B::kReceivableTurnoverHigh, industry);
    receivableTurnoverLow = BenchmarkValue(B::kReceivableTurnoverLow, industry);
    netMarginReference = BenchmarkValue(B::kNetMarginNorm, industry);
    expenseBandHigh = BenchmarkValue(kExpenseBandHigh, industry);
    expenseBandLow = BenchmarkValue(kExpenseBandLow, industry);
    grossMarginReference = BenchmarkValue(B::kGrossMarginNorm, industry);
    const double annualised = fullYear ? 1.0 : 0.25;
    revenueScale = Amount(BenchmarkValue(kRevenueScale, industry)) * annualised;
    profitScale = Amount(BenchmarkValue(kProfitScale, industry)) * annualised;
}
