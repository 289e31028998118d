#pragma once

#include <QString>

namespace smarttax {

// Rate tables and pure tax functions of the individual income tax. Amounts are
// yuan as doubles; nothing here rounds to cents (display rounding is the
// caller's). Free functions without state, safe on any thread.

// Each walks its table from the lowest bound and takes the first row whose
// upper bound is >= amount, else the top row; rate in whole percent.
void ComprehensiveIncomeBracket(double amount, int &rate, int &quickDeduction);
void BonusBracket(double amount, int &rate, int &quickDeduction);
void BusinessIncomeBracket(double amount, int &rate, int &quickDeduction);
void LaborWithholdingBracket(double amount, int &rate, int &quickDeduction);

double AnnualComprehensiveIncomeTax(double taxable);   // 0 below 0
double AnnualBonusSeparateTax(double bonus);           // whole bonus x rate - monthly deduction
double BusinessIncomeTax(double taxable);              // with the halving up to 2,000,000

// One labour payment invoiced through the tax office. Always writes all five
// outputs; returns the applied withholding rate (0, 20, 30 or 40).
int LaborRemunerationTax(double amount, int regionType, double surchargeFactor,
                         double &taxable, double &expense, double &vat, double &surcharge,
                         double &tax);
int LaborRemunerationTaxHalfSurcharge(double amount, int regionType,
                                      double &taxable, double &expense, double &vat,
                                      double &surcharge, double &tax);

// Surcharge rate of a region type (0 urban, 1 county town, 2 other) for a VAT
// base whose VAT-exclusive amount is within 100000 (low) or above it (high);
// 0 for any other region type.
double SurchargeRate(int regionType, bool aboveHundredThousand);

// Separate against combined taxation of an annual bonus. Returns true when
// taxing the bonus together with the salary costs no more. With forceSeparate
// the combined and the lower tax are both the separate sum and it returns false.
bool CompareBonusTaxation(double taxableSalary, double bonus, double &salaryTax,
                          double &bonusTax, double &combinedTax, double &lowerTax,
                          bool forceSeparate = false);

// VAT rate of a general taxpayer by industry name (13, 9, 6, or 0 when unknown;
// the explanation is then left unchanged).
int GeneralTaxpayerVatRate(const QString &industry, QString &explanation);

} // namespace smarttax
