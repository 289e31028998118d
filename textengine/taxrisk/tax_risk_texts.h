#pragma once

#include "textengine/phrases/industry_index.h"
#include "textengine/taxrisk/owners_equity_figures.h"
#include "textengine/taxrisk/profit_risk_code.h"
#include "textengine/taxrisk/tax_risk_score.h"

#include <QString>
#include <QStringList>

#include <vector>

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

    // Asset item texts
    // The sentences of one asset account, without numbering or closing "。",
    // at most three (four for fixed assets shown with cost and depreciation);
    // amounts are the account's opening and closing amounts in the
    // balance sheet's unit. An account without a generator gets none.
    static QStringList AssetItemTaxRiskByName(const FinancialStatementSet &statements, const QString &accountName,
                                              double openingAmount, double closingAmount, IndustryIndex industry,
                                              int taxpayerType, int enterpriseSize);
    static QStringList AssetItemTaxRiskInventory(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                                 IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QStringList AssetItemTaxRiskFixedAssets(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                                   IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QStringList AssetItemTaxRiskIntangibles(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                                   IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QStringList AssetItemTaxRiskDeferredTaxAssets(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                                         IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QStringList AssetItemTaxRiskEquityInvestments(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                                         IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QStringList AssetItemTaxRiskTradingAssets(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                                     IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QStringList AssetItemTaxRiskFairValueAssets(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                                       IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QStringList AssetItemTaxRiskDebtInvestments(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                                       IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QStringList AssetItemTaxRiskOtherDebtInvestments(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                                            IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QStringList AssetItemTaxRiskOtherEquityInstruments(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                                              IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QStringList AssetItemTaxRiskDerivatives(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                                   IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QStringList AssetItemTaxRiskDividendsReceivable(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                                           IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QStringList AssetItemTaxRiskInterestReceivable(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                                          IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QStringList AssetItemTaxRiskOtherNonCurrentFinancial(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                                                IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QStringList AssetItemTaxRiskAvailableForSale(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                                        IndustryIndex industry, int taxpayerType, int enterpriseSize);
    // Fixed assets shown with cost and accumulated depreciation, and shown as
    // one balance only.
    static QStringList FixedAssetCostAndDepreciationTaxRisk(const FinancialStatementSet &statements,
                                                            double openingAmount, double closingAmount,
                                                            double grossOpeningAmount, double grossClosingAmount,
                                                            double deprOpeningAmount, double deprClosingAmount,
                                                            IndustryIndex industry, int taxpayerType,
                                                            int enterpriseSize);
    static QStringList FixedAssetBalanceTaxRisk(const FinancialStatementSet &statements, double openingAmount,
                                                double closingAmount, IndustryIndex industry, int taxpayerType,
                                                int enterpriseSize);
    // Paid-in capital (three names, each column on its own) and 其他综合收益.
    static OwnersEquityFigures ReadOwnersEquityFigures(const FinancialStatementSet &statements);

    // Tax-risk overview
    // HTML paragraph content without the first opening tag and the final
    // "。</p>"; *riskLevel is set to 0, then raised to the highest severity
    // written (0 nothing stands out, 1 something does, 2 something urgent).
    static QString ProfitItemsTaxRiskOverview(const FinancialStatementSet &statements, int *riskLevel,
                                              IndustryIndex industry, int taxpayerType, int enterpriseSize);
    static QString TaxesPayableTaxRiskOverview(const FinancialStatementSet &statements, int *riskLevel,
                                               IndustryIndex industry, int taxpayerType, int enterpriseSize);

    // Owners'-equity line texts
    // Each writes the line's risk title and description (with its figures in
    // 万) and returns at most three advice lines; when no case applies the
    // out-texts keep what they held and nothing is returned. The surplus
    // reserve, retained earnings and other comprehensive income read their
    // own figures from the statements and ignore the two amounts; the two
    // trailing integers are the caller's own and are not read.
    static QStringList EquityItemTaxRiskPaidInCapital(const FinancialStatementSet &statements, double openingAmount,
                                                      double closingAmount, QString &title, QString &description,
                                                      int, int);
    static QStringList EquityItemTaxRiskCapitalReserve(const FinancialStatementSet &statements, double openingAmount,
                                                       double closingAmount, QString &title, QString &description,
                                                       int, int);
    static QStringList EquityItemTaxRiskSpecialReserve(const FinancialStatementSet &statements, double openingAmount,
                                                       double closingAmount, QString &title, QString &description,
                                                       int, int);
    static QStringList EquityItemTaxRiskSurplusReserve(const FinancialStatementSet &statements, double openingAmount,
                                                       double closingAmount, QString &title, QString &description,
                                                       int, int);
    static QStringList EquityItemTaxRiskRetainedEarnings(const FinancialStatementSet &statements,
                                                         double openingAmount, double closingAmount, QString &title,
                                                         QString &description, int, int);
    static QStringList EquityItemTaxRiskOtherComprehensiveIncome(const FinancialStatementSet &statements,
                                                                 double openingAmount, double closingAmount,
                                                                 QString &title, QString &description, int, int);

    // The owners'-equity summary: HTML paragraph content without the first
    // opening tag and the last closing tag, its last sentence without "。".
    // *riskLevel (may be null) is set to 0 healthy, 1 low risk or 2 high
    // risk; the three trailing integers are the caller's own.
    static QString EquityTaxRiskSummary(const FinancialStatementSet &statements, int *riskLevel, int, int, int);

    // Income-statement findings
    // Tests the profit risk rules and appends two codes to out, one of the
    // first list and then one of the second, each drawn among the rules that
    // hold; false, with out untouched and nothing drawn, when no rule of the
    // second list holds.
    static bool EvaluateProfitRiskRules(const FinancialStatementSet &statements, std::vector<ProfitRiskCode> &out,
                                        IndustryIndex industry);
    // The heading of a code, and its one sentence with the company's figures
    // (plain text, no "。"); empty for a code outside 0 to 36.
    static QString ProfitRiskTitle(ProfitRiskCode code);
    static QString ProfitRiskNarrative(const FinancialStatementSet &statements, ProfitRiskCode code,
                                       IndustryIndex industry);
    // At most three items to check for a code, unnumbered and without "。";
    // empty for a code outside 0 to 36.
    static QStringList ProfitRiskItemTexts(const FinancialStatementSet &statements, ProfitRiskCode code,
                                           int taxpayerType);

    // Up to three findings on taxes payable against revenue, profit,
    // surcharges and income tax, one of each group, each a title, a
    // description and its points appended to the three lists in step; false,
    // with the lists untouched, when no rule holds. The enterprise attribute
    // is 0 small-micro, 1 high-tech, 2 general.
    static bool TaxesPayableVsProfitRisk(const FinancialStatementSet &statements, QStringList &titles,
                                         QStringList &descriptions, QList<QStringList> &points,
                                         IndustryIndex industry, int taxpayerType, int enterpriseAttribute);

    // Tax-burden reference ranges
    // The industry's displayed range of an indicator (empty with no
    // industry), and its band in percent: low, high and middle are written
    // (left as they were with no industry) and the low bound (selector 0),
    // the high bound (2) or the middle (any other) is returned.
    static QString BurdenReferenceTextGrossMargin(IndustryIndex industry);
    static QString BurdenReferenceTextVatBurden(IndustryIndex industry);
    static QString BurdenReferenceTextIncomeTaxBurden(IndustryIndex industry);
    static QString BurdenReferenceTextExpenseRatio(IndustryIndex industry);
    static double BurdenReferenceBandGrossMargin(double &low, double &high, double &middle, int selector,
                                        IndustryIndex industry);
    static double BurdenReferenceBandVatBurden(double &low, double &high, double &middle, int selector,
                                        IndustryIndex industry);
    static double BurdenReferenceBandIncomeTaxBurden(double &low, double &high, double &middle, int selector,
                                        IndustryIndex industry);
    static double BurdenReferenceBandExpenseRatio(double &low, double &high, double &middle, int selector,
                                        IndustryIndex industry);

    // Tax-burden ratio texts
    // One sentence on a ratio (a fraction of revenue) against its industry
    // band, without "。", and the ratio's risk level written to riskLevel
    // (0 within, 1 moderate, 2 high); a ratio that is not a number gives no
    // VAT, income-tax or expense sentence and leaves the level alone.
    static QString RatioTaxRiskGrossMargin(const FinancialStatementSet &statements, double ratio, int &riskLevel,
                                           IndustryIndex industry);
    static QString RatioTaxRiskVatBurden(const FinancialStatementSet &statements, double ratio, int &riskLevel,
                                         IndustryIndex industry);
    static QString RatioTaxRiskIncomeTaxBurden(const FinancialStatementSet &statements, double burden,
                                               int &riskLevel, IndustryIndex industry);
    static QString RatioTaxRiskExpenseRatio(const FinancialStatementSet &statements, double ratio, int &riskLevel,
                                            IndustryIndex industry);
    // The conclusion over the four ratios as HTML paragraph content (no
    // first opening tag, no last closing tag, no final "。"); riskLevel is
    // always written. The VAT burden counts only when the low byte of
    // vatFlag is set; the two trailing integers are the caller's own.
    static QString RatioTaxRiskConclusion(const FinancialStatementSet &statements, double grossMargin,
                                          double vatBurden, double incomeTaxBurden, double expenseRatio, int vatFlag,
                                          int &riskLevel, IndustryIndex industry, int, int);

    // The asset side: fifteen key asset accounts against their warning
    // lines, as HTML paragraph content (no first opening tag, no last closing
    // tag, no final "。"); riskLevel is set to 0, 1 or 2.
    static QString AssetTaxRiskSummary(const FinancialStatementSet &statements, int &riskLevel,
                                       IndustryIndex industry);

    // Current accounts
    // The summary of the receivables and payables: HTML paragraph content
    // without the first opening tag and the last closing tag, no final "。";
    // *riskLevel (may be null) is set to 0, 1 or 2. The three trailing
    // integers are the caller's own and are not read.
    static QString CurrentAccountsTaxRiskSummary(const FinancialStatementSet &statements, int *riskLevel, int, int,
                                                 int);
    // Its closing paragraph over the four balances in the statement's unit
    // and the revenue; *riskLevel is set to 1 or 2.
    static QString CurrentAccountsClosingParagraph(double otherReceivables, double otherPayables, double advances,
                                                   double contractLiabilities, double revenue, bool yuan,
                                                   int *riskLevel);

    // The risk points and measures of one of the nine current accounts by its
    // exact name, appended to the two lists; balance in the statement's unit.
    // Any other name appends nothing, and its glossary line is empty.
    static void CurrentAccountTaxRiskByName(const FinancialStatementSet &statements, const QString &accountName,
                                            double balance, QStringList &risks, QStringList &measures,
                                            IndustryIndex industry, int taxpayerType);
    static QString CurrentAccountGlossary(const QString &accountName);
    static void CurrentAccountTaxRiskAccountsReceivable(const FinancialStatementSet &statements, double balance, QStringList &risks,
                                         QStringList &measures, IndustryIndex industry, int taxpayerType);
    static void CurrentAccountTaxRiskNotesReceivable(const FinancialStatementSet &statements, double balance, QStringList &risks,
                                         QStringList &measures, IndustryIndex industry, int taxpayerType);
    static void CurrentAccountTaxRiskPrepayments(const FinancialStatementSet &statements, double balance, QStringList &risks,
                                         QStringList &measures, IndustryIndex industry, int taxpayerType);
    static void CurrentAccountTaxRiskOtherReceivables(const FinancialStatementSet &statements, double balance, QStringList &risks,
                                         QStringList &measures, IndustryIndex industry, int taxpayerType);
    static void CurrentAccountTaxRiskAccountsPayable(const FinancialStatementSet &statements, double balance, QStringList &risks,
                                         QStringList &measures, IndustryIndex industry, int taxpayerType);
    static void CurrentAccountTaxRiskNotesPayable(const FinancialStatementSet &statements, double balance, QStringList &risks,
                                         QStringList &measures, IndustryIndex industry, int taxpayerType);
    static void CurrentAccountTaxRiskAdvanceReceipts(const FinancialStatementSet &statements, double balance, QStringList &risks,
                                         QStringList &measures, IndustryIndex industry, int taxpayerType);
    static void CurrentAccountTaxRiskOtherPayables(const FinancialStatementSet &statements, double balance, QStringList &risks,
                                         QStringList &measures, IndustryIndex industry, int taxpayerType);
    static void CurrentAccountTaxRiskContractLiabilities(const FinancialStatementSet &statements, double balance, QStringList &risks,
                                         QStringList &measures, IndustryIndex industry, int taxpayerType);

    // The cost and expense verdict in two paragraphs (finding, then advice),
    // without the first opening and the last closing tag; *riskLevel (may be
    // null) is set to 0, 1 or 2. Without revenue the amounts are judged by
    // size, otherwise the cost rate and expense shares by the industry.
    static QString ZeroRevenueCostRisk(const FinancialStatementSet &statements, int *riskLevel,
                                       IndustryIndex industry, int taxpayerType);
    static QString CostRateAndExpenseRisk(const FinancialStatementSet &statements, int *riskLevel,
                                          IndustryIndex industry);

    // Tax health
    // Scores the statements on the seven tax dimensions into score, a fresh
    // record from the caller, then writes its verdict, summary and notes.
    // Works on a copy converted to 元; false, with score untouched, when the
    // balance-sheet or the income-statement unit has no "元". The region is
    // 0 urban, 1 town, 2 other. The analysis review and the reports call it;
    // a false result is reported to the user as a failed rule engine.
    static bool EvaluateTaxHealth(const FinancialStatementSet &statements, TaxRiskScore &score,
                                  IndustryIndex industry, int taxpayerType, int enterpriseSize, int region);
};
