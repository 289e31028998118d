#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QStringList>

namespace smarttax {

// The 24 calculator scenarios, built in code on every call; the only run-time
// input is today's date, the default of the "asOfDate" fields.
QList<SmartTaxScenario> BuildCalculatorCatalogue();

// The 47 industries of the calculators, in choice order (value = position).
QStringList IndustryListText();

// The field makers every calculator field is made from. Texts are UTF-8.
ScenarioField MakeAmountField(const char *key, const char *label, double defaultValue);
ScenarioField MakeOptionField(const char *key, const char *label, const char *optionText,
                              const QList<double> &optionValues, double defaultValue);
// A date default of 0 takes today's date.
ScenarioField MakeDateField(const char *key, const char *label, int defaultValue = 0);
ScenarioField MakeRegionField();
ScenarioField MakeIncomeRateField();
SmartTaxScenario MakeScenario(const char *id, const char *category, const char *title,
                              const char *source, const QList<ScenarioField> &fields);

// For "vehicle-rental", "loan-personal" and "loan-corporate": the explanation
// HTML, or a failure; any other id leaves the result unchanged.
void CalculateLoanOrRental(const QString &scenarioId, QMap<QString, double> values,
                           SmartTaxResult &result);

} // namespace smarttax
