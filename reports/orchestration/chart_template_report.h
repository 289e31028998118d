#pragma once

#include "textengine/rules/financial_rule_results.h"
#include "textengine/taxrisk/tax_risk_score.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QString>

// The chart-page HTML of each report: the theme checked, the family's chart
// program built under that family's lock, then composed with live charts.
bool BuildFinancialTemplateReport(const FinancialStatementSet &statements, const FinancialRuleResults &rules,
                                  int industryIndex, unsigned themeIndex, QString &html, QString &error);
bool BuildTaxTemplateReport(const FinancialStatementSet &statements, const TaxRiskScore &score, int industryIndex,
                            unsigned themeIndex, int taxpayerTypeIndex, int enterpriseSizeIndex, int regionIndex,
                            QString &html, QString &error);
