#include "textengine/phrases/financial_texts.h"

#include "textengine/phrases/industry_benchmarks.h"
#include "textengine/phrases/ratio_interpretation_scheme.h"
#include "textengine/phrases/solvency_endings.h"
#include "vavorari/statement/financial_statement_set.h"

#include <cmath>

namespace {

constexpr double kQuickRatioExcess = 2.0;
constexpr double kCurrentRatioTooLow = 1.0;
constexpr double kCurrentRatioTooHigh = 3.0;
constexpr double kCurrentRatioTolerance = 0.5;

// Phrasings that all start with the prefix and the still-word.
std::vector<RatioPhrasing> Prefixed(const char *prefix, const std::vector<const char *> &endings)
{
    std::vector<RatioPhrasing> phrasings;
    for (const char *ending : endings)
        phrasings.push_back({prefix, true, ending});
    return phrasings;
}

} // namespace

QString FinancialTexts::InterpretDebtRatio(const FinancialStatementSet &, double value, bool hasComparison,
                                           double comparisonValue, IndustryIndex industry) const
{
    const char *P = "资产负债率";
    static const RatioCase below = {ButWhen::Rose, true, Prefixed(P, SolvencyEndings::DebtBelow())};
    static const RatioCase within = {ButWhen::Fell, true, Prefixed(P, SolvencyEndings::DebtWithin())};
    static const RatioCase above = {ButWhen::Fell, true, Prefixed(P, SolvencyEndings::DebtAbove())};
    const double lower = BenchmarkValue(IndustryBenchmarks::kDebtRatioLow, industry);
    const double upper = BenchmarkValue(IndustryBenchmarks::kDebtRatioHigh, industry);
    const RatioCase &band = value > upper ? above : value < lower ? below : within;
    return InterpretRatio(QString::fromUtf8(P), value, hasComparison, comparisonValue, band);
}

QString FinancialTexts::InterpretQuickRatio(const FinancialStatementSet &, double value, bool hasComparison,
                                            double comparisonValue, IndustryIndex industry) const
{
    const char *P = "速动比率";
    static const RatioCase below = {ButWhen::Rose, true, Prefixed(P, SolvencyEndings::QuickBelow())};
    static const RatioCase within = {ButWhen::Fell, true, Prefixed(P, SolvencyEndings::QuickWithin())};
    static const RatioCase high = {ButWhen::Fell, true, Prefixed(P, SolvencyEndings::QuickHigh())};
    static const RatioCase tooHigh = {ButWhen::Fell, true, Prefixed(P, SolvencyEndings::QuickTooHigh())};
    const double lower = BenchmarkValue(IndustryBenchmarks::kQuickRatioLow, industry);
    const double upper = BenchmarkValue(IndustryBenchmarks::kQuickRatioHigh, industry);
    // The fixed excess limit is tested before the band's upper bound.
    const RatioCase &band = value < lower                ? below
                            : value > kQuickRatioExcess ? tooHigh
                            : value <= upper             ? within
                                                         : high;
    return InterpretRatio(QStringLiteral("快速偿债能力"), value, hasComparison, comparisonValue, band);
}

QString FinancialTexts::InterpretCurrentRatio(const FinancialStatementSet &statements, double value,
                                              bool hasComparison, double comparisonValue,
                                              IndustryIndex industry) const
{
    const char *P = "本期流动比率";
    static const RatioCase tooLow = {ButWhen::Rose, true, {
        {"本期流动比率值", true, "过低，意味着企业无法及时变现资产偿还债务，存在违约风险"},
        {P, true, "过低，存在违约风险"},
        {P, true, "偏低，偿债风险犹存"},
        {P, true, "未达安全线，违约风险持续"},
        {P, true, "处低位，违约风险未消"},
        {P, true, "较低，需警惕偿债风险"},
        {P, true, "未达安全值，实质性违约风险存在"},
    }};
    static const RatioCase tooHighWithInventory = {ButWhen::Fell, true,
                                                   Prefixed(P, SolvencyEndings::CurrentTooHighWithInventory())};
    static const RatioCase tooHighCashOnly = {ButWhen::Fell, true,
                                              Prefixed(P, SolvencyEndings::CurrentTooHighCashOnly())};
    static const RatioCase reasonable = {ButWhen::Fell, true, Prefixed(P, SolvencyEndings::CurrentReasonable())};
    static const RatioCase slightlyBelow = {ButWhen::Rose, true, Prefixed(P, SolvencyEndings::CurrentSlightlyBelow())};
    static const RatioCase slightlyAbove = [P] {
        RatioCase ratioCase{ButWhen::Fell, true, Prefixed(P, SolvencyEndings::CurrentSlightlyAbove())};
        ratioCase.phrasings.front() = {"本期流动比率比行业合理值", true,
                                       "稍大，表明企业偿债能力稳健，资产流动性管理处于合理偏保守状态"};
        return ratioCase;
    }();
    const double norm = BenchmarkValue(IndustryBenchmarks::kCurrentRatioNorm, industry);
    const RatioCase *band = &slightlyAbove;
    if (value < kCurrentRatioTooLow) {
        band = &tooLow;
    } else if (value > kCurrentRatioTooHigh) {
        // Only here is the inventory looked up.
        const bool holdsInventory = statements.Amount(QStringLiteral("存货"), false) > 0.0;
        band = holdsInventory ? &tooHighWithInventory : &tooHighCashOnly;
    } else if (std::fabs(value - norm) <= kCurrentRatioTolerance) {
        band = &reasonable;
    } else if (value <= norm) {
        band = &slightlyBelow;
    }
    return InterpretRatio(QStringLiteral("短期偿债能力"), value, hasComparison, comparisonValue, *band);
}
