#pragma once

#include "textengine/phrases/industry_index.h"
#include "textengine/rules/financial_rule_results.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QString>
#include <QStringList>

// The section builders of the financial-condition template. Each appends to
// the chart-script lines and the page lines of one build and returns true;
// none of them fails today. Run under the template route's lock only.

bool EmitAssetsSection(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                       QString &error, int industry, int theme);
bool EmitAssetItemDetails(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                          QString &error, int industry, int theme);
bool EmitLiabilitiesSection(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                            QString &error, int industry, int theme);
// solvencyShown: whether block 1.2.2 was written.
bool EmitSolvencySection(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                         QString &error, bool &solvencyShown, int industry, int theme);
bool EmitLiabilityItemDetails(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                              bool solvencyShown, QString &error, int industry, int theme);
bool EmitOwnersEquitySection(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                             QString &error, int industry, int theme);
bool EmitEquityItemDetails(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                           QString &error, int industry, int theme);
bool EmitIncomeStatementSection(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                                QString &error, int industry, int theme);
bool EmitCostRevenueStructure(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                              QString &error, int industry, int theme);
bool EmitMarginGauges(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                      QString &error, int industry, int theme);
bool EmitProfitSummary(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                       QString &error, int industry, int theme);
bool EmitKeyIndicatorsSection(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                              QString &error, int industry, int theme);
bool EmitSummarySection(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                        QString &error, int industry, int theme);
bool EmitOverallVavorari(const FinancialStatementSet &statements, QStringList &chart, QStringList &page,
                         QString &error, int industry, int theme);

// Opening ([0]) and closing ([1]) totals of a balance-sheet block.
struct StatementTotals
{
    double total[2] = {0, 0};
    double current[2] = {0, 0};
    double nonCurrent[2] = {0, 0};
};

// Script names of one block's 3D totals chart: the asset and liability
// blocks draw the same chart under their own variables.
struct TotalsBar3DNames
{
    QString prefix;      // of the categories, periods and data lists
    QString categories;  // Python list of the three bar names
    QString chartName;
    QString seriesName;
    QString subject;     // title word before the opening label
    QString htmlName;
};

void AppendTotalsBar3DChart(const StatementTotals &totals, const TotalsBar3DNames &names,
                            const QString &openingWord, const QString &closingWord, bool yuan, int theme,
                            QStringList &chart);

// Where the balance sheet has no opening balances: the block's closing
// totals with the note that there is nothing to compare them with, and a
// chart of the closing totals alone under the names of the 3D chart.
QString ClosingTotalsParagraph(const FinancialStatementSet &statements, const StatementTotals &totals,
                               const QString &subject, bool yuan);
void AppendClosingTotalsChart(const StatementTotals &totals, const TotalsBar3DNames &names,
                              const QString &closingWord, bool yuan, int theme, QStringList &chart);
// The heading row of a balance block's item table: 项目, the opening and
// closing labels, 变动幅度, 评价; the closing ones alone without opening
// balances.
QStringList BalanceItemTableHeading(const FinancialStatementSet &statements);

// The state of the current build: its layout number (0 to 5) and its copy
// of the rule texts.
int SectionLayoutVariant();
const FinancialRuleResults &RuleTexts();

// Text colour of the list items: light on the dark theme.
inline QString ListTextColor(int theme)
{
    return theme == 1 ? QStringLiteral("#cdcdcd") : QStringLiteral("#121212");
}

inline IndustryIndex Industry(int industry)
{
    return static_cast<IndustryIndex>(industry);
}
