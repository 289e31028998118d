#pragma once

#include <QString>

// Writes the smart-tax input templates (the 12-column payroll workbook, the
// batch planning workbook, the capital-reduction and people-planning CSV
// templates) into folder and fills them as accountants do
// (make_payroll_workbooks.py, LibreOffice for the xls copies). Empty on
// success, else what went wrong.
QString MakePayrollFixtures(const QString &folder);
