#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QString>

// The help block of one input field or record column; its anchor is
// prefix + key.
QString FieldHelpHtml(const smarttax::ScenarioField &field, const QString &anchorPrefix);
// The whole help page of a scenario: workflow, basis, fields, record
// columns and the notes carried over from the earlier dialogs.
QString ScenarioHelpHtml(const smarttax::SmartTaxScenario &scenario);
// The key of the earlier dialog whose notes a scenario carries, from its
// source text; empty when it names none.
QString LegacyHelpKey(const smarttax::SmartTaxScenario &scenario);
