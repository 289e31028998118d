#pragma once

#include "vavorari/import/text_box.h"

#include <QList>
#include <QString>

// What a print sets in its pages' margins: a browser's the date and time of
// the print and the page's title atop each page, the page's address and its
// number under it; a spreadsheet's the file's name (a header or footer of
// &F, as xlwt writes every sheet's). Texts with their white space removed.

// Whether a row begins with the print's date and time (1/3/27,9:16PM财务报表,
// 2027/1/321:15…, 2027/1/3下午9:15…): no line of a statement does.
bool IsPrintStamp(const QString &line);

// Whether a text begins with a page's address (file://, http://, https://),
// a ligature (ﬁ) read as the letters it joins.
bool IsPageAddress(const QString &text);

// Whether a text is a document's file name (资产负债表-2024-600519.xls), a
// page's number before or after it: no line of a
// statement ends with an office file's suffix.
bool IsPrintedFileName(const QString &line);
// A page's boxes without the rows that are a file's name (IsPrintedFileName's
// of the row's words): a spreadsheet's header or footer, on every page,
// which read as a line would be an amount (600519-2024.xls) or a title
// (资产负债表-2024.xls). Pure; safe from any thread.
QList<TextBox> WithoutPrintedFileNames(const QList<TextBox> &boxes);
// A page's text without its lines that are a file's name.
QString WithoutPrintedFileNames(const QString &pageText);
