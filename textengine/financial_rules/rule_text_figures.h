#pragma once

#include "textengine/phrases/industry_index.h"

#include <QString>

struct FinancialStatementSet;

// The figures every rule text reads, in the statement's own unit: closing
// and opening balances (an item that comes out exactly 0 is looked up again
// under its alias or the next name of its chain), the totals derived from
// them, the margins of both columns and the benchmarks of the industry (all
// 0 for an index above 9). Income lines are read from the statement set, the
// reported period's as RuleFigures::Line gives them.
struct RuleTextFigures {
    bool yuanUnit = false;
    double unitScale = 1.0;   // 10000 for 元: amounts shown and thresholds in 万元
    bool newCompany = false;   // no cash, capital or retained result at the opening

    double currentLiabilitiesOpening = 0.0;
    double currentLiabilitiesClosing = 0.0;
    double currentAssetsOpening = 0.0;
    double currentAssetsClosing = 0.0;
    double inventoryOpening = 0.0;
    double inventoryClosing = 0.0;
    double prepaymentsClosing = 0.0;
    double totalAssetsOpening = 0.0;
    double totalAssetsClosing = 0.0;
    double receivablesOpening = 0.0;
    double receivablesClosing = 0.0;
    double shortTermBorrowingsClosing = 0.0;
    double otherReceivablesOpening = 0.0;
    double otherReceivablesClosing = 0.0;
    double otherPayablesClosing = 0.0;
    double tradingAssetsOpening = 0.0;
    double tradingAssetsClosing = 0.0;
    double payablesOpening = 0.0;
    double payablesClosing = 0.0;
    double advancesClosing = 0.0;
    double cashOpening = 0.0;
    double cashClosing = 0.0;
    double taxesPayableClosing = 0.0;
    double longTermPrepaidOpening = 0.0;
    double longTermPrepaidClosing = 0.0;
    double equityInvestmentsClosing = 0.0;
    double debtInvestmentsClosing = 0.0;
    double otherDebtInvestmentsClosing = 0.0;
    double otherEquityInstrumentsClosing = 0.0;
    double otherNonCurrentFinancialClosing = 0.0;
    double investmentPropertyOpening = 0.0;
    double investmentPropertyClosing = 0.0;
    double fixedAssetsOpening = 0.0;
    double fixedAssetsClosing = 0.0;
    double paidInCapitalOpening = 0.0;
    double paidInCapitalClosing = 0.0;
    double undistributedProfitOpening = 0.0;
    double undistributedProfitClosing = 0.0;
    double surplusReserveClosing = 0.0;

    double totalLiabilitiesClosing = 0.0;
    double nonCurrentAssetsClosing = 0.0;
    double ownersEquityOpening = 0.0;
    double ownersEquityClosing = 0.0;

    // Fractions; 0 when the column's 营业收入 is exactly 0.
    double grossMarginCurrent = 0.0;
    double grossMarginComparison = 0.0;
    double netMarginCurrent = 0.0;
    double netMarginComparison = 0.0;

    double receivableTurnoverLow = 0.0;
    double receivableTurnoverHigh = 0.0;
    double inventoryTurnoverLow = 0.0;
    double inventoryTurnoverHigh = 0.0;
    double grossMarginBenchmark = 0.0;
    double operatingMarginBenchmark = 0.0;
    double assetTurnoverLow = 0.0;
    double assetTurnoverHigh = 0.0;
    double debtRatioLow = 0.0;
    double debtRatioHigh = 0.0;
};

RuleTextFigures DeriveRuleTextFigures(const FinancialStatementSet &statements, IndustryIndex industry);

// (low + high) * 0.5, the industry level of a band.
constexpr double BandMidpoint(double low, double high)
{
    return (low + high) * 0.5;
}
