#pragma once

#include "textengine/rules/financial_rule_results.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QString>

// Writes the financial-condition report of one company as a chart script and
// a page template for the chart composer. True when the whole report was
// written; false with the reason in error (the outputs are then untouched).
// Keeps file-level state (the rule texts and a layout number of the build):
// one build at a time, the template route holds its lock around the call.
// The theme index is 0 to 5.
bool BuildFinancialTemplateProgram(const FinancialStatementSet &statements, const FinancialRuleResults &rules,
                                   bool hideCompany, QString &program, QString &page, QString &error,
                                   int industryIndex, int themeIndex);
