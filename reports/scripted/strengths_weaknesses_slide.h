#pragma once

#include "reports/scripted/script_text.h"

#include <QString>
#include <QStringList>

struct FinancialStatementSet;
struct FinancialRuleResults;

// The rule texts of the build in progress: the financial deck script
// replaces them at its start; the strengths-and-weaknesses slide reads
// them. Used only under the job mutex.
void SetFinancialRuleTextStore(const FinancialRuleResults &rules);
const FinancialRuleResults &FinancialRuleTextStore();

// Slide 35 when there are strengths, else 36; both go when there are no
// strengths, weaknesses or suggestions. Never fails.
bool WriteStrengthsWeaknessesSlide(const FinancialStatementSet &statements, ScriptLines &lines, SlidesToDelete &slides,
                                   QString &error, int industryIndex, int theme);
