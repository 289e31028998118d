/*
 * Wraps text in the coloured HTML that the calculators' explanations are made of, and formats
 * their numbers. Strong and Span hold the shared markup, the named helpers choose the colour, and
 * the resulting strings can be joined and then enclosed by Paragraph.
 */
#include "smarttax/calculators/explanation_style.h"

#include "common/number_format.h"

namespace smarttax {

namespace {

// arg runs before text is appended, so a %1 inside text is not replaced.
QString Strong(const char *colour, const QString &text)
{
    return QStringLiteral("<strong style='color:%1'>").arg(QLatin1String(colour)) + text + QStringLiteral("</strong>");
}

QString Span(const char *colour, const QString &text)
{
    return QStringLiteral("<span style=\"font-size:14px;font-family:'微软雅黑';color:%1;\">").arg(QLatin1String(colour))
           + text + QStringLiteral("</span>");
}

} // namespace

QString Figure(const QString &text)
{
    return Strong("#e8e810", text);
}

QString Figure(double amount)
{
    return Figure(TwoDecimals(amount));
}

QString TakeHome(const QString &text)
{
    return Strong("#e3dfdc", text);
}

QString KeyWord(const QString &text)
{
    return Strong("#f4550c", text);
}

QString Marked(const QString &text)
{
    return Strong("#ef63fc", text);
}

QString Note(const QString &text)
{
    return Span("#01c5e0", text);
}

QString LeadIn(const QString &text)
{
    return Span("#d87819", text);
}

// Does not go through Span, whose size is fixed at 14px and which sets no bold weight.
QString NoteHighlight(const QString &text)
{
    return QStringLiteral("<span style=\"font-size:15px;font-family:'微软雅黑';color:#e8e810;font-weight:bold;\">")
           + text + QStringLiteral("</span>");
}

QString Paragraph(const QString &html)
{
    return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

QString Utf8(const char *text)
{
    return QString::fromUtf8(text);
}

QString TwoDecimals(double amount)
{
    return FormatTwoDecimals(amount);
}

// 1234.50 becomes 1234.5.
QString TrimmedNumber(double amount)
{
    QString text = FormatTwoDecimals(amount);
    StripTrailingZeros(text);
    return text;
}

} // namespace smarttax
