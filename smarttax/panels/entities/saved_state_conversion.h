#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QVariantMap>

namespace smarttax {

// A page state captured in ten-thousand yuan ("_unit" 1) as the same state
// in yuan, for pages that work in yuan only. Amount fields that do not read
// as numbers are kept as typed; any other state comes back unchanged.
QVariantMap ConvertStateToYuan(const QVariantMap &state, const QList<ScenarioField> &fields);

}   // namespace smarttax
