#pragma once

#include "vavorari/import/workbook_sheet.h"
#include "vavorari/statement/statement_figures.h"

#include <QString>

// Reads a sheet classified as an income statement into the 24 fixed lines
// with their current and comparison amounts, the column labels, company,
// unit, period and flags. Rows come from the line names, columns from the
// heading row; a misread heading column is replaced by the nearest column
// that holds numbers. Expects freshly made figures. On failure *errorText
// holds the user's message. Keeps no state; safe from several threads.
bool ExtractIncomeStatement(const WorkbookSheet &sheet, StatementFigures *figures, QString *errorText);
