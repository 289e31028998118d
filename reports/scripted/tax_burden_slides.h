#pragma once

#include "reports/scripted/script_text.h"

#include <QString>

struct FinancialStatementSet;

// The tax-burden section of the tax deck (template slides 1 to 13): gross
// margin, VAT burden, income-tax burden and expense ratio of the reporting
// column against the industry.

// Computes the four ratios (fractions) and writes the chart script of
// sfl.png. The VAT burden is shown (vatShown) only for a general taxpayer
// whose income statement has a 城市维护建设税 line. A revenue of 0 leaves
// every output alone and writes nothing. False only when the chart script
// cannot be written.
bool WriteTaxBurdenChart(const FinancialStatementSet &statements, bool &vatShown, double &grossMargin,
                         double &vatBurden, double &incomeTaxBurden, double &expenseRatio, QString &error,
                         int industryIndex, int theme, int taxpayerType, int enterpriseAttribute, int region);

// Keeps the overview and description slide of the variant, fills them and
// lays out the section's risk pages from slide 5; a revenue of 0 removes
// slides 1 to 13. Never fails.
bool WriteTaxBurdenSlides(const FinancialStatementSet &statements, bool vatShown, double grossMargin,
                          double vatBurden, double incomeTaxBurden, double expenseRatio, ScriptLines &lines,
                          SlidesToDelete &deletions, QString &error, int industryIndex, int theme, int taxpayerType,
                          int enterpriseAttribute, int region);
