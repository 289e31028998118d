#pragma once

#include "smarttax/payroll/monthly_withholding.h"

#include <QByteArray>
#include <QString>

class QXmlStreamWriter;

namespace smarttax {

// The monthly payroll workbook: a six-part xlsx package with the sheet
// "逐月工资" (title row, the twelve column headers, one row per employee;
// amounts as numbers shown with two decimals). Without employees and result
// it is the empty input template. result, when given, must be ok and match
// the list; its gross, take-home and tax fill columns G, H and L. Empty bytes
// on failure, with a Chinese message in *error when given.
QByteArray BuildPayrollWorkbook(const QList<PayrollEmployee> &employees, const MonthlyWithholdingResult *result,
                                int deductionMode, QString *error = nullptr);

QByteArray WritePayrollSheetXml(const QList<PayrollEmployee> &employees, const MonthlyWithholdingResult *result,
                                int deductionMode);

// One cell: an inline string, or an amount in number style 1.
void WritePayrollCell(QXmlStreamWriter &writer, int row, int column, const QString &text, bool amount);

// The result as a small self-contained HTML document; empty unless ok.
QString BuildPayrollResultHtml(const MonthlyWithholdingResult &result, int deductionMode);

}   // namespace smarttax
