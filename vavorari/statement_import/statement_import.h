#pragma once

#include "vavorari/import/financial_workbook_reader.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QList>
#include <QString>
#include <QStringList>

// Turns the chosen statement files (one file with both statements, or one
// file per statement) into complete sets: each holds one balance sheet and
// one income statement of the same company and period, paired across files
// where needed. Reads every file through the reader. The first problem ends
// the import: false, *sets empty, *errorText the user's message. Blocks the
// calling thread while the reader runs; never call it on the GUI thread.
bool ImportFinancialStatements(const QStringList &paths, QList<FinancialStatementSet> *sets,
                               QString *errorText, FinancialWorkbookReader *reader);

// The refusal of a file holding another entity's statements (a 民间非营利组织's,
// a 事业单位's), or empty: such bodies make no income statement, and a
// company's analysis is no question for them, whatever else the file holds.
QString OtherEntityStatementsRefusal(const SpreadsheetWorkbook &workbook);

// The workbook's statements in order, each as one sheet from its title to
// its last line (FindStatementExtents), the group's and the parent's
// columns side by side as two, of several companies' columns side by side
// the file's own company's (OwnCompanyColumns).
QList<WorkbookSheet> StatementSheets(const SpreadsheetWorkbook &workbook);

// One sheet's statements as the import reads them: those one below the other
// apart, the group's columns beside the parent company's as two statements,
// the group's first, of several companies' the file's own company's.
QList<WorkbookSheet> SheetStatements(const WorkbookSheet &sheet);

// The company a sheet names in its first rows, lower case, or empty; used
// only to tell two statements of different companies apart.
QString DetectStatementCompany(const WorkbookSheet &sheet);

// A PDF page comparing the four quarters with the year's total.
bool IsQuarterComparisonPage(const WorkbookSheet &sheet);
