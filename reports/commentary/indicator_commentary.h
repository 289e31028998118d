#pragma once

#include "vavorari/records/financial_vavorari_result.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QList>
#include <QString>
#include <QStringList>

// The figures and fixed verdict texts of one statement set, amounts in 万元,
// with the caller's rule results and tax score carried along. Cannot fail;
// the same statements always give the same texts.
FinancialVavorariResult BuildIndicatorCommentary(const FinancialStatementSet &statements,
                                                 const FinancialRuleResults &ruleResults, const TaxRiskScore &taxScore,
                                                 const QString &parameterSummary);

struct FoundStatementItem {
    bool found = false;
    double opening = 0;
    double closing = 0;
};

// Depth-first, each item before its children: the first item whose trimmed
// name equals name; failing that, the first whose name equals it once the
// parenthesised qualifiers of both, in either width, are left out (the
// import writes "实收资本(或股本)" where the alias says "实收资本").
FoundStatementItem FindStatementItem(const QList<StatementItem> &items, const QString &name);
// The aliases in order, each over the whole tree; the first that matches wins.
FoundStatementItem FindStatementItemByAliases(const FinancialStatementSet &statements, const QStringList &aliases);

// A row from amounts in the statement's own unit, divided by factor.
StatementTrendRow MakeTrendRow(const QString &name, double opening, double closing, double factor);
StatementTrendRow MakeStatementRow(const FinancialStatementSet &statements, const QString &name,
                                   const QStringList &aliases, double factor);
RatioIndicator EvaluateRatioIndicator(const QString &name, const QString &formula, double numerator, double denominator,
                                      const QString &belowText, const QString &normalText, const QString &aboveText,
                                      double low, double high);

// A row's amount, already in 万元, as the reports show it (WanYuanFigure):
// two decimals with comma grouping, 1,234,567.89, -5.00, 21.465 as 21.47.
QString FormatReportNumber(double value);
