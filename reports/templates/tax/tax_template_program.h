#pragma once

#include "textengine/taxrisk/tax_risk_score.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QString>

// Writes the tax-risk report of one company as a chart script and a page
// template for the chart composer: the six risk sections in a new random
// order, then the profit items and the score. True when the whole report was
// written; false with a section's reason in error (the outputs are then
// untouched). Keeps process-wide state (the score copy, the section order
// and the sections' layout counters): one build at a time, the template
// route holds its lock around the call. The theme index is 0 to 5.
bool BuildTaxRiskTemplateProgram(const FinancialStatementSet &statements, const TaxRiskScore &score,
                                 bool hideCompany, QString &program, QString &page, QString &error,
                                 int industryIndex, int themeIndex, int taxpayerTypeIndex, int enterpriseSizeIndex,
                                 int regionIndex);
