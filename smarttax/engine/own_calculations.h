#pragma once

#include "smarttax/engine/scenario_records.h"

namespace smarttax {

// The engine's own scenario calculations, one per scenario (or per family of
// scenarios that differ only in a variant, told apart by the id). Each reads
// the validated values (yuan; a missing key reads as 0), appends rows and may
// set the summary and the notes; it returns false after turning the result
// into a failure with FailResult. The loan calculation also rewrites
// "chargeInterest" in the values for the explanation that follows it.
bool SalaryRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool BonusRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool AllocationRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool LaborPaymentRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool LaborSettlementRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool LoanRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool BusinessIncomeRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool IndividualBusinessRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool CorporateIncomeRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool DividendRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool VehicleRentalRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool PropertyRentalRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool VehiclePurchaseRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool VehicleSaleRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool BackwardInvoiceRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool InvoiceRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);
bool AffiliationRows(const QString &id, QMap<QString, double> &values, SmartTaxResult &result);

// The business income tax without the halving.
double OrdinaryBusinessIncomeTax(double taxable);

// Bracket-jump zones of the separate bonus table: (threshold, zone end).
struct BonusJumpZone {
    double threshold;
    double end;
};
extern const BonusJumpZone kBonusJumpZones[6];

} // namespace smarttax
