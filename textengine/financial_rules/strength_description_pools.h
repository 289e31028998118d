#pragma once

#include "textengine/financial_rules/rule_text_figures.h"

#include <QStringList>

struct FinancialStatementSet;

namespace StrengthDescriptionPools {

// Id 16: the pool of the gain line that stands out; empty when no gain line
// of the current period is positive.
QStringList DiversifiedIncome(const FinancialStatementSet &statements, const RuleTextFigures &f);

}   // namespace StrengthDescriptionPools
