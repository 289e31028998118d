#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace smarttax {

// The calculations of the calculator scenarios. Each reads the checked values
// (amounts in yuan; a missing key reads as 0), appends its explanation, one
// HTML paragraph per entry, and fails by setting the error text. None throws
// and none keeps state.
using CalculatorValues = QMap<QString, double>;

void CalculateEquityIncome(const CalculatorValues &values, QStringList &lines, QString &error);
void CalculateInvoiceUplift(const CalculatorValues &values, QStringList &lines, QString &error,
                            double *figure);
void CalculatePersonalLoan(const CalculatorValues &values, QStringList &lines, QString &error);
void CalculateCorporateLoan(const CalculatorValues &values, QStringList &lines, QString &error);
void CalculateVehicleRental(const CalculatorValues &values, QStringList &lines, QString &error);

// Labour and business income invoiced through the tax office. The net
// back-solvers answer an amount whose forward calculation gives the net.
void CalculateLaborNet(const CalculatorValues &values, QStringList &lines, QString &error);
void CalculatePersonalBusiness(const CalculatorValues &values, QStringList &lines);
void CalculatePersonalBusinessNet(const CalculatorValues &values, QStringList &lines);
void CalculatePersonalBusinessNetAssessed(const CalculatorValues &values, QStringList &lines);
// VAT of an amount with VAT at 1 % and the halved surcharge by region; a
// region outside 0 to 2 leaves the surcharge as it was.
void SplitPersonalBusinessVat(int region, double amount, double &vat, double &surcharge);

} // namespace smarttax
