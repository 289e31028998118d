#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QMap>
#include <QStringList>

namespace smarttax {

// The explanation paragraphs of a vehicle purchase: credit, income tax saved,
// running costs and the first year's saving as a discount. Every tax figure
// comes from the result's rows; values are the request's inputs.
QStringList DescribeVehiclePurchase(const QMap<QString, double> &values, const SmartTaxResult &result);
// The same for a vehicle sale: VAT with surcharges, then the income tax on the gain.
QStringList DescribeVehicleSale(const QMap<QString, double> &values, const SmartTaxResult &result);
// A share of a price as the numerals of a discount: 0.85 gives 八五.
QString DiscountNumeral(double fraction);

}   // namespace smarttax
