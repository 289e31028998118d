#pragma once

#include "vavorari/import/workbook_sheet.h"

#include <QString>

#include <functional>

// A balance sheet's grand total printed one glyph off (资产总讦, as a scan's
// text layer or a conversion gives it) where the statement reads no grand
// total of that side: the line is read as the total (its cell named so)
// where its figures are the other side's grand total's, as the two totals
// are equal. Returns the note saying so ("…第38行“资产总讦”按“资产总计”读取…",
// place giving where the printed words stand), empty where no line is read
// so. Pure; safe from any thread.
QString ReadGlyphOffGrandTotal(WorkbookSheet *statement, const std::function<QString(const QString &words)> &place);
