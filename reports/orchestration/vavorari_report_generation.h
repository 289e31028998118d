#pragma once

#include "textengine/rules/financial_rule_results.h"
#include "textengine/taxrisk/tax_risk_score.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QString>

// Which reports one generation writes: at least one kind and one format.
struct ReportSelection {
    bool financial = false;
    bool tax = false;
    bool html = false;
    bool pptx = false;
};

// Writes the requested reports of one company into a new time-named run
// folder under "<outputRoot>/财税分析报告" (outputRoot empty: the documents
// folder, else home), each kind and format through its route and fallback.
// On success reportFolder is the run folder's absolute path; on failure the
// run folder is removed and error holds the failing step's message. Runs on
// the caller's thread.
bool GenerateVavorariReports(const FinancialStatementSet &statements, const FinancialRuleResults &rules,
                             const TaxRiskScore &taxScore, const QString &parameterSummary, QString &reportFolder,
                             QString &error, const QString &outputRoot, int industryIndex, int financialHtmlTheme,
                             int taxHtmlTheme, int taxpayerTypeIndex, int enterpriseSizeIndex, int regionIndex,
                             const QString &financialPptTheme, const QString &taxPptTheme,
                             const ReportSelection &selection);
