/*
 * Builds the HTML paragraphs in which the income calculators show an amount or a rate, with labels
 * and colours given as UTF-8 strings and figures fixed to two decimals.
 */
#include "smarttax/calculators/comparison_lines.h"

namespace smarttax {

QString Utf(const char *text)
{
    return QString::fromUtf8(text);
}

QString Two(double amount)
{
    return QString::number(amount, 'f', 2);
}

QString AmountLine(const char *label, double amount, const char *colour)
{
    return Utf("<p>") + Utf(label) + Utf("<strong style=\"color:") + Utf(colour) + Utf(";\">") + Two(amount)
           + Utf("</strong> 元</p>");
}

// rate is already a percentage and is not scaled, so 12.5 shows as 12.50%.
QString RateLine(const char *label, double rate, const char *colour)
{
    return Utf("<p>") + Utf(label) + Utf("<strong style=\"color:") + Utf(colour) + Utf(";\">") + Two(rate)
           + Utf("%</strong></p>");
}

QString NoteSpan(const QString &text)
{
    return Utf("<span style=\"font-size:14px;font-family:'微软雅黑';color:#01c5e0;\">") + text + Utf("</span>");
}

QString Highlight(double amount)
{
    return Utf("<strong style=\"color:#e8e810;\">") + Two(amount) + Utf("</strong>");
}

} // namespace smarttax
