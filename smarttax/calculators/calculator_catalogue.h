#pragma once

#include "smarttax/engine/scenario_records.h"

namespace smarttax {

// The calculator scenarios. Only the least form lives here until the
// calculators arrive: the catalogue lists the calculator ids without fields,
// and CalculateLoanOrRental adds the explanation of the three loan and rental
// scenarios.

QList<SmartTaxScenario> BuildCalculatorCatalogue();

// For "vehicle-rental", "loan-personal" and "loan-corporate": the explanation
// HTML, or a failure; any other id leaves the result unchanged.
void CalculateLoanOrRental(const QString &scenarioId, QMap<QString, double> values,
                           SmartTaxResult &result);

} // namespace smarttax
