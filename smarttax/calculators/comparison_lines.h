#pragma once

#include <QString>

namespace smarttax {

// The value paragraphs of the comparison calculators.
QString AmountLine(const char *label, double amount, const char *colour);   // label, value, " 元"
QString RateLine(const char *label, double rate, const char *colour);       // label, value, "%"
QString NoteSpan(const QString &text);
QString Highlight(double amount);                                           // a figure inside a note
QString Two(double amount);                                                 // "%.2f"
QString Utf(const char *text);

} // namespace smarttax
