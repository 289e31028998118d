/*
 * Declares the functions that write the body of the deregistration page, all sharing one calling
 * pattern: read the balances from a const context, append to the line lists, report through a bool
 * and an error string. The report builder calls the entry function of each item in page order and
 * stops at the first false. Since they append to one shared list, a section must close what it
 * opens, or the markup of the next one ends up nested inside it.
 */
#pragma once

#include "reports/special/deregistration_report_context.h"

#include <QString>

// Section builders of the deregistration report, one per balance-sheet item.
// Each appends its markup to lines.document and returns true; none fails, so
// the error text is never written. Choosers pick a variant by the sign of the
// balance and forward their arguments unchanged.
namespace deregistration {

using Context = DeregistrationReportContext;

// Called first and without any test on the balances, so it must cope with a context in which all
// amounts are zero.
bool AppendKeyAccountOverview(const Context &c, ReportLines &lines, QString &error);

// The builder calls this one even for a zero balance, which is why the item has a nil variant
// beside the one for a balance.
bool AppendCashSection(const Context &c, ReportLines &lines, QString &error);
bool AppendCashNilSection(const Context &c, ReportLines &lines, QString &error);
bool AppendCashBalanceSection(const Context &c, ReportLines &lines, QString &error);

// Reached for any receivables other than exactly zero, so negative amounts and NaN arrive here as
// well and the choice between the two variants has to cover them.
bool AppendReceivablesSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);
bool AppendReceivablesDebitSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);
bool AppendReceivablesCreditSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);

// The builder passes only amounts above zero, so there is no variant for a negative balance.
bool AppendInventorySection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);
// Called only when the amount is above 10 yuan, a higher threshold than the other items have.
bool AppendFixedAssetsSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);
bool AppendIntangiblesSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);

bool AppendOtherReceivablesSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);
bool AppendOtherReceivablesDebitSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise,
                                        QString &error);
bool AppendOtherReceivablesCreditSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise,
                                         QString &error);

bool AppendShortTermLoanSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);
bool AppendLongTermLoanSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);

bool AppendPayablesSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);
bool AppendPayablesCreditSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);
bool AppendPayablesDebitSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);

bool AppendPayrollPayableSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);

// Among these builders, only the tax functions take the region; the chooser has to hand it on to
// the owed and overpaid variants.
bool AppendTaxesPayableSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, int region,
                               QString &error);
bool AppendTaxesOwedSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, int region,
                            QString &error);
bool AppendTaxesOverpaidSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, int region,
                                QString &error);

bool AppendOtherPayablesSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);
bool AppendOtherPayablesCreditSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise,
                                      QString &error);
bool AppendOtherPayablesDebitSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise,
                                     QString &error);

bool AppendPaidInCapitalSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);
bool AppendCapitalReserveSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);

// The builder calls this when surplus reserve plus retained profit is not zero. With a reserve of
// 50 and a loss of 80 the sum is -30, so the section can be reached with a negative total.
bool AppendProfitEquitySection(const Context &c, ReportLines &lines, int taxpayer, int enterprise, QString &error);
bool AppendProfitEquityPositiveSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise,
                                       QString &error);
bool AppendProfitEquityDeficitSection(const Context &c, ReportLines &lines, int taxpayer, int enterprise,
                                      QString &error);

}   // namespace deregistration
