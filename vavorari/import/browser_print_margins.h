#pragma once

#include <QString>

// What a browser prints in the margins of a web page's print: the date and
// time of the print and the page's title atop each page, the page's address
// and its number under it. Texts with their white space removed.

// Whether a row begins with the print's date and time (1/3/27,9:16PM财务报表,
// 2027/1/321:15…, 2027/1/3下午9:15…): no line of a statement does.
bool IsPrintStamp(const QString &line);

// Whether a text begins with a page's address (file://, http://, https://),
// a ligature (ﬁ) read as the letters it joins.
bool IsPageAddress(const QString &text);
