#pragma once

#include "textengine/rules/financial_rule_results.h"
#include "textengine/taxrisk/tax_risk_score.h"

#include <QList>
#include <QString>

// One line of a trend table: amounts in 万元, the change rate a fraction
// that is meaningful only with hasBase.
struct StatementTrendRow {
    QString name;
    double opening = 0;
    double closing = 0;
    bool hasBase = false;
    double changeRate = 0;
    QString changeText;
};

// One key indicator; value is a fraction (or a plain ratio) when available.
struct RatioIndicator {
    QString name;
    QString formula;
    bool available = false;
    double value = 0;
    QString verdict;
};

// The indicator result of one statement set, as the commentary builds it and
// the report pages, charts and slides read it. A plain value.
struct FinancialVavorariResult {
    QString companyName;
    QString periodLabel;
    QString parameterSummary;
    QString amountUnit;
    QString openingLabel;
    QString closingLabel;
    QString comparisonLabel;
    QString currentLabel;
    QString assetTrend;
    QString debtTrend;
    QString equityTrend;
    QList<StatementTrendRow> assetItems;
    QList<StatementTrendRow> liabilityItems;
    QList<StatementTrendRow> equityItems;
    QList<StatementTrendRow> incomeItems;
    QList<StatementTrendRow> expenseItems;
    QList<RatioIndicator> ratios;
    FinancialRuleResults ruleResults;
    TaxRiskScore taxRiskScore;
};
