#pragma once

#include "textengine/phrases/industry_index.h"

#include <array>

// Reference values of the ratios by industry: one entry per IndustryIndex.
// Shares are fractions (0.08 for 8 %), turnovers and coverages multiples.
using IndustryBenchmarkTable = std::array<double, kIndustryCount>;

// The table's value for the industry; 0 for an index above 9, after which
// the callers compare unchanged against that 0.
constexpr double BenchmarkValue(const IndustryBenchmarkTable &table, IndustryIndex industry)
{
    return industry < kIndustryCount ? table[industry] : 0.0;
}

namespace IndustryBenchmarks {

inline constexpr IndustryBenchmarkTable kInterestCoverageLow = {1.8, 2, 2, 1.5, 1.5, 2, 2.5, 1.5, 2, 1.5};
inline constexpr IndustryBenchmarkTable kInterestCoverageHigh = {3.5, 3.5, 3, 2.5, 3, 3, 3, 3.5, 3, 3};
inline constexpr IndustryBenchmarkTable kInvestmentIncomeShareLow = {0, 0.01, 0.02, 0.005, 0.03, 0, 0.02, 0, 0.05, 0};
inline constexpr IndustryBenchmarkTable kInvestmentIncomeShareHigh = {0.08, 0.15, 0.15, 0.05, 0.2, 0.03, 0.15, 0.1, 0.4, 0.15};
inline constexpr IndustryBenchmarkTable kExpenseRevenueRatioLow = {0.7, 0.8, 0.8, 0.8, 0.55, 0.75, 0.6, 0.7, 0.6, 0.6};
inline constexpr IndustryBenchmarkTable kExpenseRevenueRatioHigh = {0.85, 0.9, 0.95, 0.95, 0.75, 0.85, 0.8, 0.95, 0.8, 0.85};
inline constexpr IndustryBenchmarkTable kOperatingExpenseRatioLow = {0.15, 0.08, 0.05, 0.005, 0.4, 0.08, 0.15, 0.15, 0.1, 0.15};
inline constexpr IndustryBenchmarkTable kOperatingExpenseRatioHigh = {0.3, 0.2, 0.2, 0.05, 0.6, 0.2, 0.4, 0.3, 0.25, 0.3};
inline constexpr IndustryBenchmarkTable kInventoryTurnoverLow = {15, 4, 0.5, 3, 15, 8, 6, 5, 1, 2};
inline constexpr IndustryBenchmarkTable kInventoryTurnoverHigh = {30, 10, 1.5, 6, 30, 20, 15, 10, 2, 10};
// The weakness rules' upper limit: 50, not the band's 30, for software-internet.
inline constexpr IndustryBenchmarkTable kInventoryTurnoverWeaknessLimit = {30, 10, 1.5, 6, 50, 20, 15, 10, 2, 10};
inline constexpr IndustryBenchmarkTable kReceivableTurnoverLow = {6, 5, 0.5, 1, 5, 5, 2, 2, 0.5, 3};
inline constexpr IndustryBenchmarkTable kReceivableTurnoverHigh = {20, 12, 2, 5, 15, 50, 10, 6, 5, 8};
inline constexpr IndustryBenchmarkTable kReturnOnEquityLow = {0.15, 0.1, 0.08, 0.05, 0.1, 0.08, 0.15, 0.05, 0.08, 0.08};
inline constexpr IndustryBenchmarkTable kReturnOnEquityHigh = {0.25, 0.2, 0.15, 0.15, 0.25, 0.2, 0.4, 0.2, 0.15, 0.25};
inline constexpr IndustryBenchmarkTable kNetMarginNorm = {0.06, 0.08, 0.08, 0.06, 0.35, 0.05, 0.25, 0.07, 0.15, 0.1};
inline constexpr IndustryBenchmarkTable kOperatingProfitMarginNorm = {0.08, 0.1, 0.1, 0.08, 0.4, 0.08, 0.3, 0.1, 0.2, 0.15};
inline constexpr IndustryBenchmarkTable kGrossMarginNorm = {0.35, 0.25, 0.3, 0.25, 0.7, 0.5, 0.65, 0.3, 0.5, 0.3};
inline constexpr IndustryBenchmarkTable kDebtRatioLow = {0.4, 0.4, 0.5, 0.6, 0.3, 0.2, 0.2, 0.2, 0.8, 0.3};
inline constexpr IndustryBenchmarkTable kDebtRatioHigh = {0.6, 0.75, 0.8, 0.85, 0.5, 0.6, 0.5, 0.5, 0.95, 0.6};
inline constexpr IndustryBenchmarkTable kQuickRatioLow = {0.5, 0.8, 1, 1, 1, 1.2, 1.5, 0.8, 0.2, 1};
inline constexpr IndustryBenchmarkTable kQuickRatioHigh = {1, 1, 2, 1.5, 1.5, 2, 2.5, 1.2, 0.5, 1.5};
inline constexpr IndustryBenchmarkTable kCurrentRatioNorm = {2, 2.5, 2, 2, 3, 2, 2.5, 2, 1.5, 2};
inline constexpr IndustryBenchmarkTable kAdvanceReceiptsShareNorm = {0.15, 0.2, 1, 0.4, 0.4, 0.3, 0.6, 0.4, 0.8, 0.4};
inline constexpr IndustryBenchmarkTable kTradingFinancialAssetShareNorm = {0.1, 0.2, 0.15, 0.15, 0.3, 0.1, 0.2, 0.15, 0.7, 0.15};
inline constexpr IndustryBenchmarkTable kOtherReceivablesShareNorm = {0.15, 0.2, 0.25, 0.25, 0.18, 0.15, 0.2, 0.2, 0.2, 0.2};
inline constexpr IndustryBenchmarkTable kAdministrativeExpenseRatioNorm = {0.08, 0.05, 0.05, 0.06, 0.15, 0.08, 0.12, 0.15, 0.1, 0.1};
inline constexpr IndustryBenchmarkTable kSellingExpenseRatioNorm = {0.2, 0.08, 0.08, 0.05, 0.3, 0.15, 0.25, 0.4, 0.08, 0.2};

} // namespace IndustryBenchmarks
