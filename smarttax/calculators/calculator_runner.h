#pragma once

#include "smarttax/engine/scenario_records.h"

#include <optional>

namespace smarttax {

// The single entry from the dispatcher into the calculators. For a calculator
// id it runs the id's pre-checks, its calculation and its finishing on the
// prepared result and answers true, whether the calculation succeeded or
// stopped at a check; for any other id it answers false and leaves the result
// untouched. No state; safe on several threads at once.
bool RunCalculator(const QString &scenarioId, const QMap<QString, double> &values,
                   const QList<QMap<QString, double>> &rows, SmartTaxResult &result,
                   const std::optional<SocialContributionChoice> &social,
                   const std::optional<DeductionAmounts> &deductions);

// An error fails the result (rows and HTML emptied); otherwise the lines go
// into the explanation panel and the result is ok.
void FinishCalculatorResult(SmartTaxResult &result, const QStringList &lines, const QString &error);

// Two decimals with "," thousands separators: 1,234,567.89, -5.00.
QString FormatCalculatorAmount(double amount);

} // namespace smarttax
