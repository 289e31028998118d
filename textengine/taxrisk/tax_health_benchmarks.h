#pragma once

#include "textengine/phrases/industry_benchmarks.h"
#include "textengine/taxrisk/tax_risk_benchmarks.h"

// The reference values of the tax-health evaluation, one per industry, as
// fractions of their base (0.15 is 15 %). The income-tax burden bounds and
// the taxes-payable floor are those of TaxRiskBenchmarks.
namespace TaxHealthBenchmarks {

inline constexpr IndustryBenchmarkTable kGrossMarginLow = {0.15, 0.2, 0.2, 0.1, 0.4, 0.4, 0.4, 0.3, 0.2, 0.2};
inline constexpr IndustryBenchmarkTable kGrossMarginHigh = {0.4, 0.4, 0.35, 0.25, 0.7, 0.65, 0.75, 0.65, 0.55, 0.4};
inline constexpr IndustryBenchmarkTable kVatBurdenLow = {0.02, 0.03, 0.035, 0.035, 0.04, 0.03, 0.04, 0.035, 0.045, 0.03};
inline constexpr IndustryBenchmarkTable kVatBurdenHigh = {0.03, 0.04, 0.045, 0.045, 0.05, 0.04, 0.05, 0.045, 0.055, 0.04};
inline constexpr IndustryBenchmarkTable kExpenseRatioLow = {0.15, 0.1, 0.1, 0.05, 0.3, 0.25, 0.3, 0.2, 0.2, 0.2};
inline constexpr IndustryBenchmarkTable kExpenseRatioHigh = {0.35, 0.3, 0.25, 0.15, 0.6, 0.45, 0.5, 0.4, 0.4, 0.4};
inline constexpr IndustryBenchmarkTable kCostRatioLow = {0.6, 0.6, 0.65, 0.75, 0.3, 0.35, 0.25, 0.35, 0.45, 0.6};
inline constexpr IndustryBenchmarkTable kCostRatioHigh = {0.85, 0.8, 0.8, 0.9, 0.6, 0.6, 0.6, 0.7, 0.8, 0.8};
inline constexpr IndustryBenchmarkTable kSellingExpenseLimit = {0.3, 0.15, 0.15, 0.1, 0.25, 0.25, 0.35, 0.35, 0.2, 0.15};
inline constexpr IndustryBenchmarkTable kAdministrativeExpenseLimit = {0.12, 0.1, 0.1, 0.08, 0.15, 0.15, 0.15, 0.12, 0.15, 0.1};
inline constexpr IndustryBenchmarkTable kResearchExpenseLimit = {0.05, 0.08, 0.03, 0.05, 0.2, 0.06, 0.08, 0.15, 0.05, 0.08};
// Share limits of single accounts in their base.
inline constexpr IndustryBenchmarkTable kInventoryShare = {0.5, 0.5, 0.5, 0.5, 0.2, 0.2, 0.2, 0.5, 0.2, 0.5};
inline constexpr IndustryBenchmarkTable kFixedAssetShare = {0.5, 0.8, 0.2, 0.4, 0.3, 0.3, 0.2, 0.6, 0.05, 0.5};
inline constexpr IndustryBenchmarkTable kIntangibleShare = {0.3, 0.2, 0.3, 0.35, 0.65, 0.35, 0.6, 0.5, 0.2, 0.4};
inline constexpr IndustryBenchmarkTable kTradingAssetShare = {0.2, 0.3, 0.2, 0.15, 0.3, 0.25, 0.3, 0.3, 0.6, 0.2};
inline constexpr IndustryBenchmarkTable kOtherFinancialInvestmentShare = {0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.5, 0.3};
inline constexpr IndustryBenchmarkTable kOtherEquityInstrumentShare = {0.3, 0.3, 0.2, 0.15, 0.3, 0.2, 0.25, 0.2, 0.5, 0.2};
inline constexpr IndustryBenchmarkTable kDerivativeShare = {0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.5, 0.3, 0.3};
inline constexpr IndustryBenchmarkTable kInterestReceivableShare = {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.5, 0.2};

// Urban-maintenance tax rate by region: 0 urban, 1 town, 2 other; 0 beyond.
constexpr double RegionalCityTaxRate(int region)
{
    return region == 0 ? 0.07 : region == 1 ? 0.05 : region == 2 ? 0.01 : 0.0;
}

} // namespace TaxHealthBenchmarks
