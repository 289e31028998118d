#pragma once

#include "smarttax/engine/scenario_records.h"

namespace smarttax {

// The explained tax lines of an invoicing result, one paragraph per tax, then
// the total, the burden and what is left; small for a small-scale taxpayer.
QString BuildInvoiceTaxSummaryHtml(const SmartTaxResult &result, bool small);

}   // namespace smarttax
