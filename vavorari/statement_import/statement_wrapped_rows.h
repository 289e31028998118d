#pragma once

#include "vavorari/import/workbook_sheet.h"

// A sheet whose statements' names a print wrapped over two rows, the rest of a
// name on a row of its own without amounts (a PDF-to-Excel conversion's
// row a printed line: 负债和所有者权益 | 63,784,611.83 over （或股东权益）
// 总计, or the figures on the name's last row), with each such name in
// the one row holding its amounts, on each side of a two-sided sheet, by
// ReadWrappedNamePart: before the sheet is cut into its statements, so
// that a name's first line alone (负债和所有者权益（或股) is never taken
// for a heading. Pure; safe from any thread.
WorkbookSheet WithWrappedNamesJoined(const WorkbookSheet &sheet);

// The sheets (each its wrapped names joined) with a name wrapped over two
// of them joined too: its first words the last name of one sheet's name
// column, alone on its row, its rest the first name of that column atop a
// sheet titled as going on (资产负债表（续）), on the row of its figures.
// Joined where ReadWrappedNamePart reads them one line. Pure.
QList<WorkbookSheet> WithNamesWrappedOverSheetsJoined(QList<WorkbookSheet> sheets);
