#pragma once

#include "reports/templates/tax/tax_template_sections.h"

// The four tax-burden indicators as fractions of revenue.
struct TaxBurdenFractions
{
    double grossMargin = 0;
    double vatBurden = 0;
    double incomeTaxBurden = 0;
    double expenseRatio = 0;
};

// The chart program of grid_sflzbfx: the indicators against their industry
// bands beside the key amounts. Revenue of the selected column is not 0.
void AppendTaxBurdenCharts(const FinancialStatementSet &statements, const TaxBurdenFractions &fractions,
                           bool vatShown, int industry, int theme, QStringList &chart);
