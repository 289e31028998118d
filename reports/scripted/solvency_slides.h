#pragma once

#include "reports/scripted/script_text.h"

#include <QString>

struct FinancialStatementSet;

// The solvency radar fzradar.png and the debt-indicator slide (template
// slide 8) of the financial deck.

struct SolvencyRatios {
    bool valid = true;        // false when total assets or current liabilities are 0
    double currentRatio = 0;
    double quickRatio = 0;
    double debtRatio = 0;     // a fraction
};

// Computes the ratios of the closing column and writes the radar's chart
// script; true also when the ratios are missing (no chart then).
bool WriteSolvencyRadarChart(const FinancialStatementSet &statements, SolvencyRatios &ratios, QString &error,
                             int industryIndex, int theme);
// Deletes slide 8 when the ratios are missing.
bool WriteDebtIndicatorSlide(const FinancialStatementSet &statements, const SolvencyRatios &ratios,
                             ScriptLines &lines, SlidesToDelete &slides, QString &error, int industryIndex, int theme);
