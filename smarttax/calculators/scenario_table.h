#pragma once

#include "smarttax/engine/scenario_records.h"

namespace smarttax {

// The whole smart-tax catalogue, built in code on every call: the engine's own
// scenarios, then the calculator scenarios, then the monthly payroll scenario.
QList<SmartTaxScenario> BuildScenarioCatalogue();

// The single entry of every smart-tax calculation: validates the request
// against its scenario, converts amounts to yuan and runs the scenario's row
// of the scenario table. Never throws; every rejection is a result with ok
// false, a message and, where one field is at fault, its key. Pure apart from
// the reference files and the published-content registry it reads (once per
// call); may run on several threads at once.
SmartTaxResult RunScenarioCalculation(const SmartTaxRequest &request);

} // namespace smarttax
