#pragma once

#include "vavorari/import/workbook_sheet.h"
#include "vavorari/statement_import/statement_header_text.h"

// A statement whose names a print wrapped over two rows, the rest of a
// name on a row of its own without amounts (a PDF-to-Excel conversion's
// row a printed line: 负债和所有者权益 | 63,784,611.83 over （或股东权益）
// 总计, or the figures on the name's last row), with each such name in
// the one row holding its amounts, on each side of a two-sided sheet, by
// ReadWrappedNamePart. Rows above its first line are left as they are.
// Pure; safe from any thread.
WorkbookSheet WithWrappedNamesJoined(const WorkbookSheet &statement, StatementSheetKind kind);
