#pragma once

#include "reports/scripted/script_text.h"

#include <QString>

struct FinancialStatementSet;

// The total-assets and total-liabilities slides of the financial deck
// (template slides 1 and 7) and their opening/closing comparison charts
// zzcbh.png and zfzbh.png. The chart writers fail only when the chart
// script cannot be written; the slide writers never fail.

bool WriteAssetTotalsChartScript(const FinancialStatementSet &statements, QString &error, int industryIndex,
                                 int theme);
bool WriteLiabilityTotalsChartScript(const FinancialStatementSet &statements, QString &error, int industryIndex,
                                     int theme);
bool WriteTotalAssetsSlide(const FinancialStatementSet &statements, ScriptLines &lines, SlidesToDelete &slides,
                           QString &error, int industryIndex, int theme);
bool WriteTotalLiabilitiesSlide(const FinancialStatementSet &statements, ScriptLines &lines, SlidesToDelete &slides,
                                QString &error, int industryIndex, int theme);

// The paragraph of the slide, as built for the script (exposed for tests).
QString TotalAssetsParagraph(const FinancialStatementSet &statements);
QString TotalLiabilitiesParagraph(const FinancialStatementSet &statements);
