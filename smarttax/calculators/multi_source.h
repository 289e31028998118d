#pragma once

#include <QList>

#include <limits>

namespace smarttax {

// The labour side of the multi-source income search: labour remuneration from
// another payer, paid at once (1 payment) or monthly (12).
struct IncomeSourceComparison {
    int payments = 1;
    int region = 0;
    double income = 0;       // G
    double deductions = 0;   // D
    // The lowest total tax found so far; none yet, so nothing can be ruled out.
    double best = std::numeric_limits<double>::infinity();

    // T(x): the taxable labour income the labour total adds.
    double LaborIncomeSourceTax(double labour) const;
    // V(x): VAT and surcharges of the labour total.
    double LaborPaymentsVat(double labour) const;
    // Drops (false) or narrows a labour interval that cannot beat the best tax.
    bool EvaluateIncomeSourceSplit(double &lo, double &hi) const;
    // The lowest cost any split with this labour total can reach.
    double LowerBound(double labour) const;
};

// The seven offsets of the marginal rates 3 % to 45 %; built once per process.
const QList<double> &TaxBoundOffsets();

} // namespace smarttax
