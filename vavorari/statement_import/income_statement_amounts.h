#pragma once

#include "vavorari/import/workbook_sheet.h"
#include "vavorari/statement/statement_figures.h"
#include "vavorari/statement_import/statement_unit.h"

#include <QList>
#include <QString>
#include <QVector>

#include <array>

// The row of each of the 24 fixed lines on an income statement's sheet,
// -1 for a line it does not print.
using IncomeLineRows = std::array<int, kIncomeLineCount>;

// Reads the two columns' amounts into the 24 lines and every line of the
// sheet from its first line on, then checks the statement's identities over
// them. A number cell is read as stored; a dash or an empty cell is 0; a
// word (见附注) is 0 with a note; an amount no reader takes refuses.
// current and comparison are the amount columns (comparison -1: a
// statement of its current amounts alone). False with the user's message.
bool ReadIncomeAmounts(const WorkbookSheet &sheet, const IncomeLineRows &rows, int current, int comparison,
                       StatementFigures *figures, QList<StatementCellUnit> *cellUnits, QString *errorText);

// The amount columns no line is read from (a third year's beside the two
// read) hold amounts the file still prints: one no reader takes refuses as
// in a read column, naming its line and the column's heading.
bool CheckUnreadColumns(const WorkbookSheet &sheet, const IncomeLineRows &rows, const QList<int> &columns,
                        const QVector<QString> &headings, int firstAmountColumn, QString *errorText);
