#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QPair>

namespace smarttax {

// The engine's own scenarios, built in code on every call. The whole
// smart-tax catalogue (BuildScenarioCatalogue) puts the calculator scenarios
// and the monthly payroll scenario behind them.
QList<SmartTaxScenario> OwnScenarioCatalogue();

QList<ScenarioField> SalaryInputFields();
ScenarioField IncomeRateField();
ScenarioField OutputVatRateField();
ScenarioField InputVatRateField();
ScenarioField RegionField();

// (id, title) of the older calculator dialogs, in button order.
QList<QPair<QString, QString>> CalculatorDialogCatalogue();

// Most record rows the workspace lets a record-table scenario take.
int RecordRowLimit(const QString &scenarioId);

} // namespace smarttax
