#pragma once

#include "smarttax/engine/scenario_records.h"

class PublishedContentRegistry;

namespace smarttax {

// One calculation as the row of its scenario receives it, after the request
// has passed every field and record check.
struct ScenarioRun {
    const SmartTaxRequest &request;
    const SmartTaxScenario &scenario;
    const PublishedContentRegistry &content;   // the one registry this calculation reads
    QMap<QString, double> values;              // every field of the scenario, amounts in yuan
};

// The calculation of one scenario: fills the prepared result (ok false;
// title, basis, source, figures, record figures and names set) and leaves it
// ok or failed with a message. Never throws.
using ScenarioCalculation = void (*)(ScenarioRun &run, SmartTaxResult &result);

struct ScenarioRow {
    const char *id;
    ScenarioCalculation calculate;
};

// Validates the request against its entry of the catalogue, converts amounts
// to yuan and runs the row of its id; a scenario without a row answers that
// it is not connected. Every rejection is a result with ok false, a message
// and, where one field is at fault, its key. Reads the published-content
// registry once; may run on several threads at once.
SmartTaxResult DispatchScenario(const QList<SmartTaxScenario> &catalogue, const ScenarioRow *rows,
                                int rowCount, const SmartTaxRequest &request);

// The finishing of an own calculation's rows: fails the result when a row
// amount is not finite, else marks it ok. Returns the ok flag.
bool CompleteOwnRows(SmartTaxResult &result);
// "计算完成" as the summary when none was set.
void SetDefaultSummary(SmartTaxResult &result);

// The row of an own calculation (one of own_calculations.h).
template <bool (*Rows)(const QString &, QMap<QString, double> &, SmartTaxResult &)>
void OwnScenarioRow(ScenarioRun &run, SmartTaxResult &result)
{
    if (Rows(run.request.scenarioId, run.values, result) && CompleteOwnRows(result))
        SetDefaultSummary(result);
}

} // namespace smarttax
