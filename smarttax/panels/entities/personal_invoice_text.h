#pragma once

#include "smarttax/engine/scenario_records.h"

namespace smarttax {

// The HTML a personal invoice section shows for one finished calculation:
// a calculator explanation restyled for the light view, or a summary of the
// labour rows; the per-payment labour pages add one payment without VAT.
QString PersonalInvoiceResultHtml(const SmartTaxResult &result, const SmartTaxRequest &request);

}   // namespace smarttax
