#pragma once

#include "smarttax/payroll/monthly_withholding.h"

#include <QList>
#include <QString>
#include <QStringList>

class SpreadsheetWorkbook;
class WorkbookSheet;

namespace smarttax {

// Reading the monthly payroll table from a workbook: a withholding client's
// export or the 12-column template. Every failure leaves the caller's rows
// alone and carries a Chinese message with the sheet row where it applies.

// For each payroll column the accepted header texts (normalised).
const QList<QStringList> &PayrollHeaderAliases();

// Blocks while the spreadsheet worker runs: never on the GUI thread.
bool ReadPayrollWorkbook(const QString &path, QList<PayrollEmployee> *employees, QString *error);
bool ParsePayrollWorkbook(const SpreadsheetWorkbook &workbook, QList<PayrollEmployee> *employees, QString *error);
// *headerRecognised tells whether the sheet was taken for a payroll table,
// also when it then failed.
bool ParsePayrollSheet(const WorkbookSheet &sheet, QList<PayrollEmployee> *employees, QString *error,
                       bool *headerRecognised);

QString NormalizePayrollHeader(const QString &text);
// Column -1 reads as empty / fails.
QString ImportCellText(const WorkbookSheet &sheet, int row, int column);
bool ImportCellCents(const WorkbookSheet &sheet, int row, int column, qint64 *cents);

// Short advice for a row or unit error of the import; empty when there is
// none, so the caller falls back to its general classification.
QString DescribePayrollImportProblem(const QString &error);

}   // namespace smarttax
