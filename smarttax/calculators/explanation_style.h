#pragma once

#include <QString>

namespace smarttax {

// The pieces of the calculators' explanation paragraphs, on the dark panel.
QString Figure(const QString &text);       // figures
QString Figure(double amount);             // two decimals
QString TakeHome(const QString &text);     // take-home results and roles
QString KeyWord(const QString &text);      // key words, totals, warnings
QString Marked(const QString &text);       // marked terms (receipt, invoice)
QString Note(const QString &text);         // notes and formulas
QString LeadIn(const QString &text);       // lead-in remarks
QString NoteHighlight(const QString &text);
QString Paragraph(const QString &html);    // "<p>" + html + "</p>"
QString Utf8(const char *text);
QString TwoDecimals(double amount);        // 1234.50
QString TrimmedNumber(double amount);      // two decimals, trailing zeros removed

} // namespace smarttax
