#pragma once

#include "textengine/phrases/industry_index.h"

#include <QString>
#include <QStringList>

struct FinancialStatementSet;

// The texts of the tax-risk report. A unit without data members: callers may
// use a local instance or call the operations directly. Every sentence is
// drawn from a pool of synonymous phrasings; the wording varies from run to
// run while the figures, the cases and the risk levels do not. Any thread may
// call; the only shared state is the unit's random engine, whose draws are
// serialised. No operation fails or keeps state between calls.
//
// The analysis parameters come in this order everywhere: the industry, the
// taxpayer type (0 small-scale, 1 general taxpayer) and the enterprise size
// (0 small-and-micro, 1 high-tech, 2 general).
class TaxRiskTexts
{
public:
    // Random picking
    // A uniform index from 0 to n inclusive from this unit's engine (one
    // MT19937 for the process, clock-seeded at the first draw, its own lock).
    // A negative n is read as 0.
    static int PickIndex(int n);

    // Gain and loss item notes
    // Each appends risk-analysis sentences to risks and advice sentences to
    // advice, one sentence an entry, without numbering or closing "。"; the
    // lists are only appended to. The amount is the line's reporting-column
    // value of the income statement.
    static void ProfitItemTaxRiskOtherIncome(const FinancialStatementSet &statements, QStringList &risks,
                                             QStringList &advice, IndustryIndex industry, int taxpayerType,
                                             int enterpriseSize);
    static void ProfitItemTaxRiskInvestmentIncome(const FinancialStatementSet &statements, QStringList &risks,
                                                  QStringList &advice, IndustryIndex industry, int taxpayerType,
                                                  int enterpriseSize);
    static void ProfitItemTaxRiskHedgingGains(const FinancialStatementSet &statements, QStringList &risks,
                                              QStringList &advice, IndustryIndex industry, int taxpayerType,
                                              int enterpriseSize);
    static void ProfitItemTaxRiskFairValueGains(const FinancialStatementSet &statements, QStringList &risks,
                                                QStringList &advice, IndustryIndex industry, int taxpayerType,
                                                int enterpriseSize);
    static void ProfitItemTaxRiskCreditImpairment(const FinancialStatementSet &statements, QStringList &risks,
                                                  QStringList &advice, IndustryIndex industry, int taxpayerType,
                                                  int enterpriseSize);
    static void ProfitItemTaxRiskAssetImpairment(const FinancialStatementSet &statements, QStringList &risks,
                                                 QStringList &advice, IndustryIndex industry, int taxpayerType,
                                                 int enterpriseSize);
    static void ProfitItemTaxRiskAssetDisposal(const FinancialStatementSet &statements, QStringList &risks,
                                               QStringList &advice, IndustryIndex industry, int taxpayerType,
                                               int enterpriseSize);
    // One sentence on a gain line's size and its share of total profit or
    // revenue; a negative amount is judged as a loss by its size alone.
    static QString ProfitItemShareRisk(const FinancialStatementSet &statements, const QString &gainName,
                                       const QString &lossName, double amount);
    // Adds "“name”期末余额 amount unit" to text ("、" between phrases) and
    // counts it; balance > 0.
    static void ClosingBalancePhrase(bool yuan, const QString &name, double balance, QString &text, int &count);

    // Tax-risk overview
    // HTML paragraph content without the first opening tag and the final
    // "。</p>"; *riskLevel is set to 0, then raised to the highest severity
    // written (0 nothing stands out, 1 something does, 2 something urgent).
    static QString ProfitItemsTaxRiskOverview(const FinancialStatementSet &statements, int *riskLevel,
                                              IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QString TaxesPayableTaxRiskOverview(const FinancialStatementSet &statements, int *riskLevel,
                                               IndustryIndex industry, int taxpayerType, int enterpriseSize);
};
