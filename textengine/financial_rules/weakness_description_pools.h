#pragma once

#include "textengine/financial_rules/rule_text_figures.h"

#include <QStringList>

struct FinancialStatementSet;

// The description pools of the weakness rules: ids 19 to 50 and ids 51 to
// 82. Empty for an id outside the half (and for id 24 when no expense line
// exceeds revenue).
namespace WeaknessDescriptionPools {

QStringList OperatingRisks(const FinancialStatementSet &statements, int id, const RuleTextFigures &f);
QStringList BalanceRisks(const FinancialStatementSet &statements, int id, const RuleTextFigures &f);

}   // namespace WeaknessDescriptionPools
