#pragma once

#include "textengine/financial_rules/rule_text_figures.h"

#include <QStringList>

struct FinancialStatementSet;

// The candidate lists of the weakness suggestion texts: ids 19 to 50 and
// ids 51 to 82. Empty for an id outside the half.
namespace WeaknessSuggestionPools {

QStringList OperatingAdvice(const FinancialStatementSet &statements, int id, const RuleTextFigures &f);
QStringList BalanceAdvice(int id, const RuleTextFigures &f);

// The liquidation advice of id 70, which id 74 also offers.
QStringList LiquidationAdvice();

}   // namespace WeaknessSuggestionPools
