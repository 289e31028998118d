#pragma once

#include "textengine/phrases/industry_benchmarks.h"

// The tax-burden benchmarks of the tax-risk texts, one value per industry,
// as fractions of revenue (0.005 is 0.5 %).
namespace TaxRiskBenchmarks {

// Closing taxes payable over revenue, lower bound.
inline constexpr IndustryBenchmarkTable kTaxesPayableRatioFloor = {0.005, 0.01, 0.008, 0.008, 0.005,
                                                                   0.005, 0.005, 0.005, 0.005, 0.005};
// Income tax over revenue, lower and upper bound.
inline constexpr IndustryBenchmarkTable kIncomeTaxBurdenFloor = {0.01, 0.015, 0.035, 0.015, 0.02,
                                                                 0.01, 0.02,  0.02,  0.115, 0.02};
inline constexpr IndustryBenchmarkTable kIncomeTaxBurdenCeiling = {0.02, 0.025, 0.045, 0.025, 0.03,
                                                                   0.02, 0.03,  0.03,  0.125, 0.03};

} // namespace TaxRiskBenchmarks
