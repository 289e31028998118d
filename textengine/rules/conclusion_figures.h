#pragma once

#include "textengine/phrases/industry_index.h"
#include "vavorari/statement/financial_statement_set.h"

#include <array>

// The figures, ratios and industry constants the overall conclusion reads,
// read once per call. closing/opening are balance-sheet columns; current is
// the income statement's reported period (RuleFigures::Line), comparison its
// comparison column; a ratio over a zero denominator is 0.
struct ConclusionFigures
{
    ConclusionFigures(const FinancialStatementSet &statements, IndustryIndex industry);

    // The seven non-recurring lines in their fixed order, with the names the
    // text gives them (the two impairment lines as reversals).
    static constexpr int kNonRecurringCount = 7;
    static const std::array<IncomeLine, kNonRecurringCount> &NonRecurringLines();
    static const std::array<const char *, kNonRecurringCount> &NonRecurringNames();

    bool yuan = false;
    bool fullYear = true;
    bool cumulative = false;        // no comparison period: the year to date beside a month, or none
    bool openingBalances = true;    // the balance sheet has opening balances to compare with

    struct Both
    {
        double closing = 0.0;
        double opening = 0.0;
        double average = 0.0;   // FinancialStatementSet::AverageBalance of the two
    };
    Both totalLiabilities, currentLiabilities, nonCurrentLiabilities, currentAssets, inventory, prepayments;
    Both totalAssets, receivables, shortTermLoans, cash, fixedAssets, totalEquity, paidInCapital, capitalReserve;
    Both retainedEarnings;
    double tradingFinancialAssets = 0.0;
    double debtInvestments = 0.0, otherDebtInvestments = 0.0, otherEquityInstruments = 0.0;
    double otherNonCurrentFinancialAssets = 0.0;
    double intangibleAssets = 0.0, constructionInProgress = 0.0;

    struct Line
    {
        double current = 0.0;
        double comparison = 0.0;
    };
    Line revenue, cost, sellingExpenses, administrativeExpenses, researchExpenses, financeExpenses, netProfit;
    std::array<Line, kNonRecurringCount> nonRecurring;
    double nonRecurringSum = 0.0;  // the seven current values, negatives included

    double currentRatio = 0.0, openingCurrentRatio = 0.0;
    double quickRatio = 0.0, openingQuickRatio = 0.0;
    double debtRatio = 0.0;
    double grossMargin = 0.0, comparisonGrossMargin = 0.0;
    double netMargin = 0.0, comparisonNetMargin = 0.0;

    // Industry constants, 0 above index 9; the two scales in the statement's
    // unit and already annualised (x 0.25 without full-year statements).
    double fixedAssetTurnoverHigh = 0.0, fixedAssetTurnoverLow = 0.0;
    double inventoryTurnoverHigh = 0.0, inventoryTurnoverLow = 0.0;
    double quickRatioFloor = 0.0, currentRatioReference = 0.0;
    double debtRatioHigh = 0.0, debtRatioLow = 0.0;
    double assetTurnoverHigh = 0.0, assetTurnoverLow = 0.0;
    double receivableTurnoverHigh = 0.0, receivableTurnoverLow = 0.0;
    double netMarginReference = 0.0;
    double expenseBandHigh = 0.0, expenseBandLow = 0.0;
    double grossMarginReference = 0.0;
    double revenueScale = 0.0, profitScale = 0.0;

    // An amount given in 万元, in the statement's unit.
    double Amount(double tenThousandYuan) const { return yuan ? tenThousandYuan * 10000.0 : tenThousandYuan; }
    // Closing retained earnings below -30 万元.
    bool DeepAccumulatedLoss() const { return retainedEarnings.closing < Amount(-30.0); }
};
