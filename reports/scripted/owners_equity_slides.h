#pragma once

#include "reports/scripted/script_text.h"

#include <QString>

struct FinancialStatementSet;

// The owners'-equity section of the financial deck (template slides 14 to
// 17): the chart syzbh.png of the equity lines and the slide of the key
// equity lines, or the note page when no line can be analysed.

bool WriteOwnersEquityChart(const FinancialStatementSet &statements, QString &error, int industryIndex, int theme);
bool WriteOwnersEquityItemSlides(const FinancialStatementSet &statements, ScriptLines &lines, SlidesToDelete &slides,
                                 QString &error, int industryIndex, int theme);
// Slide 14 becomes a note that the equity analysis is not shown (with the
// recognised equity total when there is one); slides 15 to 17 go.
void WriteEquityFallbackNote(const FinancialStatementSet &statements, ScriptLines &lines, SlidesToDelete &slides,
                             int theme);
