#pragma once

#include "smarttax/engine/scenario_records.h"

namespace smarttax {

// The "monthly-payroll" scenario: its catalogue record and its calculation
// over the cumulative withholding engine.

SmartTaxScenario MonthlyPayrollScenario();

// values and records are validated and in yuan; result.recordNames already
// holds the request's record names.
void MonthlyPayrollCalculation(const QMap<QString, double> &values,
                               const QList<QMap<QString, double>> &records, SmartTaxResult &result);

ScenarioField MakePayrollNumberField(const char *key, const char *label, double defaultValue,
                                     bool amount, double minimum, double maximum);
ScenarioField MakePayrollChoiceField(const char *key, const char *label, const QStringList &options);

} // namespace smarttax
