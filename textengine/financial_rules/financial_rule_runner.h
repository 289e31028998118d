#pragma once

#include "textengine/phrases/industry_index.h"
#include "textengine/rules/financial_rule_results.h"

#include <QString>

struct FinancialStatementSet;

// One rule run of an analysis: on a private copy of the statements whose unit
// texts are normalised (any text with 万 reads 万元, one with 元 or an empty
// one 元), the strength ids (only for a current net profit above 0), then the
// weakness ids, the texts of every id in list order and the overall
// conclusion, all drawn from the one engine of FinancialTexts in that order.
// results is filled from empty. On unequal list lengths every member is
// emptied, error is set and the run fails; error is untouched otherwise.
// Runs on the caller's thread.
bool RunHistoricalRules(const FinancialStatementSet &statements, IndustryIndex industry, FinancialRuleResults &results,
                       QString &error);

// The unit text the rule texts compare with "元".
QString NormaliseAmountUnit(const QString &unit);
