#pragma once

#include "smarttax/engine/scenario_records.h"

namespace smarttax {

// The amount of the first row with the key, 0 when there is none.
double ResultRowAmount(const SmartTaxResult &result, const QString &key);

// The three-paragraph summary of one individual business result; method 0
// fixed quota, 1 assessed profit rate, 2 assessed levy rate, 3 books.
QString BuildIndividualTaxSummary(const SmartTaxResult &result, int method);

}   // namespace smarttax
