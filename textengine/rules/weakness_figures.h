/*
 * Holds the balance sheet and income statement amounts of one statement set as plain doubles, with
 * a few derived margins and averages beside them. The constructor takes the whole set, and the
 * rule evaluation then reads the members directly. Members start at 0, so a zero can mean a nil
 * amount as well as one with nothing to report; rules that divide by a figure have to allow for
 * that.
 */
#pragma once

#include "vavorari/statement/financial_statement_set.h"

// The figures the weakness rules test, read once per evaluation. Plain names
// are current values (closing, or the income statement's reported period);
// opening* the balance sheet's opening column, comparison* the income
// statement's comparison column.
struct WeaknessFigures
{
    explicit WeaknessFigures(const FinancialStatementSet &statements);

    double totalLiabilities = 0.0, openingTotalLiabilities = 0.0;
    double currentLiabilities = 0.0, openingCurrentLiabilities = 0.0;
    double currentAssets = 0.0, openingCurrentAssets = 0.0;
    double inventory = 0.0, openingInventory = 0.0;
    double prepayments = 0.0;
    double receivables = 0.0, openingReceivables = 0.0;
    double shortTermLoans = 0.0, openingShortTermLoans = 0.0;
    double otherReceivables = 0.0, openingOtherReceivables = 0.0;
    double otherPayables = 0.0;
    double tradingFinancialAssets = 0.0;
    double accountsPayable = 0.0, openingAccountsPayable = 0.0;
    double advanceReceipts = 0.0;
    double cash = 0.0, openingCash = 0.0;
    double taxesPayable = 0.0, openingTaxesPayable = 0.0;
    double intangibleAssets = 0.0;
    double longTermPrepaid = 0.0, openingLongTermPrepaid = 0.0;
    double equityInvestments = 0.0, openingEquityInvestments = 0.0;
    double debtInvestments = 0.0, openingDebtInvestments = 0.0;
    double otherDebtInvestments = 0.0, openingOtherDebtInvestments = 0.0;
    double otherEquityInstruments = 0.0, openingOtherEquityInstruments = 0.0;
    double otherNonCurrentFinancialAssets = 0.0, openingOtherNonCurrentFinancialAssets = 0.0;
    double nonCurrentAssets = 0.0;
    double fixedAssets = 0.0, openingFixedAssets = 0.0;
    double equity = 0.0, openingEquity = 0.0;
    double paidInCapital = 0.0, openingPaidInCapital = 0.0;
    double capitalReserve = 0.0, openingCapitalReserve = 0.0;
    double retainedProfit = 0.0, openingRetainedProfit = 0.0;

    double revenue = 0.0, comparisonRevenue = 0.0;
    double operatingCost = 0.0;
    double sellingExpenses = 0.0, comparisonSellingExpenses = 0.0;
    double administrativeExpenses = 0.0, comparisonAdministrativeExpenses = 0.0;
    double researchExpenses = 0.0, comparisonResearchExpenses = 0.0;
    double financeExpenses = 0.0;
    double interestExpense = 0.0;
    double incomeTax = 0.0, comparisonIncomeTax = 0.0;
    double netProfit = 0.0, comparisonNetProfit = 0.0;
    double otherGains = 0.0;

    // A margin of 0 would look like a shortfall against a positive norm, so the margin rules check
    // that revenue is not 0 before they read either margin.
    double grossMargin = 0.0;  // 0 without revenue
    double netMargin = 0.0;
    // Tested against 0 before averageReceivables is used as a divisor in the turnover rules.
    double receivablesSum = 0.0;
    double averageReceivables = 0.0;
    // Divides the operating cost in the inventory turnover rule, which first requires both the
    // opening and the closing inventory to be positive.
    double averageInventory = 0.0;
};
