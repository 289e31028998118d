#pragma once

namespace smarttax {

// Splits an annual pre-tax income between a monthly salary (on a 50-yuan grid
// anchored at the bracket bounds) and a one-off bonus at the lowest tax.
// deductions is the annual amount deducted from the salary part. Returns the
// flag of CompareBonusTaxation for the winning split (true: taxing the bonus
// together costs no more). Pure; safe on any thread. months must be >= 1.
bool OptimizeSalaryBonusSplit(double total, double deductions, int months, double &monthlySalary,
                              double &bonus, double &lowestTax, double &salaryTax);

// x rounded up to the next multiple of 50 when its whole part is not one;
// otherwise x unchanged, fraction included.
double RoundUpTo50(double x);

} // namespace smarttax
