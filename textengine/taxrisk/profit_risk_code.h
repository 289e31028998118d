#pragma once

#include "textengine/phrases/industry_benchmarks.h"

// One profit risk rule of the income-statement chapter. Codes 0 to 12 form
// the first list (profit, revenue, cost ratio, income tax), 13 to 36 the
// second (the expense lines and other lines).
using ProfitRiskCode = int;

namespace ProfitRisk {

enum Code : ProfitRiskCode {
    NetProfitDecline = 0,
    RevenueSharpDrop,
    RevenueDownProfitUp,
    RevenueUpProfitDown,
    ZeroOperatingCost,
    CostRatioTooLow,
    CostRatioTooHigh,
    CostRatioOver100,
    CostRatioAt100,
    CostRatioRising,
    CostRatioFalling,
    NegativeIncomeTax,
    CostRatioNormal,
    ExpenseRatioOver100,
    ExpenseRatioAt100,
    SellingExceedsRevenue,
    AdminExceedsRevenue,
    AdminExceedsRevenueWithEntertainment,
    SellingAdminExceedRevenue,
    SellingAdminExceedRevenueWithEntertainment,
    EntertainmentTooHigh,
    ZeroCostWithSelling,
    ZeroCostWithAdmin,
    ZeroCostWithSellingAdmin,
    SurchargesPresent,
    SellingShareTooHigh,
    AdminShareTooHigh,
    SellingAdminShareTooHigh,
    SellingAbnormalGrowth,
    AdminAbnormalGrowth,
    SellingAdminAbnormalGrowth,
    NonOperatingExpensePresent,
    ResearchExpensePresent,
    NegativeFinanceExpense,
    SellingGrowth,
    AdminGrowth,
    InterestIncomePresent,
};

constexpr int kCodeCount = 37;
constexpr bool InFirstList(ProfitRiskCode code)
{
    return code >= 0 && code <= CostRatioNormal;
}

// The industry bounds of the rules, stored exactly as written; 4 and 8 sit
// one step above 0.3 and one below 0.45.
inline constexpr IndustryBenchmarkTable kCostRatioLowerBound = {0.6,  0.6, 0.65, 0.75, 0.30000000000000004,
                                                                0.35, 0.25, 0.35, 0.44999999999999996, 0.6};
inline constexpr IndustryBenchmarkTable kCostRatioUpperBound = {0.85, 0.8, 0.8, 0.9, 0.6, 0.6, 0.6, 0.7, 0.8, 0.8};
inline constexpr IndustryBenchmarkTable kSellingExpenseShareLimit = {0.3,  0.15, 0.15, 0.1,  0.25,
                                                                     0.25, 0.35, 0.35, 0.2, 0.15};
inline constexpr IndustryBenchmarkTable kAdminExpenseShareLimit = {0.12, 0.1,  0.1,  0.08, 0.15,
                                                                   0.15, 0.15, 0.12, 0.15, 0.1};

} // namespace ProfitRisk
