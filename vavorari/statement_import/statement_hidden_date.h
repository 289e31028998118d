#pragma once

#include "vavorari/import/workbook_sheet.h"

#include <QDate>

// An office suite prints a value too wide for its cell as a run of # (###,
// ####): a statement's date written in a narrow cell of its heading is not
// in the print. Of the cells above a statement's table the one so printed,
// where it is the only one, holds date (its file's other statement's day)
// in the sheet given back; *hidden says whether there was one.
WorkbookSheet WithHiddenHeadingDate(const WorkbookSheet &sheet, const QDate &date, bool *hidden);
