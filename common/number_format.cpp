#include "common/number_format.h"

#include <QLocale>

#include <cmath>

namespace {

QString Fixed2(double value)
{
    return QString::number(value, 'f', 2);
}

double ChangeRate(double current, double base)
{
    return (current - base) / std::fabs(base) * 100.0;
}

bool ChangeAtLeast(double current, double base, double threshold)
{
    const double rate = ChangeRate(current, base);
    if (!std::isfinite(rate))
        return false;
    return std::fabs(std::trunc(rate)) >= threshold;
}

} // namespace

QString FormatAmount(double value)
{
    if (!std::isfinite(value))
        return Fixed2(value);
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(value, 'f', 2);
}

QString FormatTwoDecimals(double value)
{
    return Fixed2(value);
}

QString FormatRatioPercent(double part, double whole)
{
    QString text = Fixed2(part / whole * 100.0);
    TrimTrailingZeros(text);
    return text + QLatin1Char('%');
}

QString FormatChangePercent(double current, double base)
{
    QString text = Fixed2(ChangeRate(current, base)) + QLatin1Char('%');
    if (current > base)
        text.prepend(QLatin1Char('+'));
    return text;
}

QString FormatNumberTrimmed(double value)
{
    QString text = Fixed2(value);
    StripTrailingZeros(text);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

bool IsMajorChange(double current, double base)
{
    return ChangeAtLeast(current, base, 50.0);
}

bool IsNotableChange(double current, double base)
{
    return ChangeAtLeast(current, base, 30.0);
}

void TrimTrailingZeros(QString &text)
{
    if (!text.contains(QLatin1Char('.')))
        return;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text.isEmpty())
        text = QStringLiteral("0");
}

void StripTrailingZeros(QString &text)
{
    TrimTrailingZeros(text);
}

QString FormatGeneralNumber(double value)
{
    return QString::number(value, 'g', 15);
}
