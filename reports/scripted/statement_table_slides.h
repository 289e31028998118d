#pragma once

#include "reports/scripted/script_text.h"

#include <QString>

struct FinancialStatementSet;

// The last two slides of both decks: the income statement and the balance
// sheet as tables, in the statement's own unit. position is the template
// slide ("37"/"38" in the financial deck, "104"/"105" in the tax deck).
bool WriteIncomeStatementTableSlide(const FinancialStatementSet &statements, const QString &position,
                                    ScriptLines &lines, QString &error, int theme);
bool WriteBalanceSheetTableSlide(const FinancialStatementSet &statements, const QString &position, ScriptLines &lines,
                                 QString &error, int theme);
