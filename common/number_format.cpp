#include "common/number_format.h"

#include <QLocale>

#include <algorithm>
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

double WanYuanFigure(double amount, bool yuan)
{
    if (!std::isfinite(amount))
        return amount;
    const double cents = amount * (yuan ? 100.0 : 1000000.0);
    const double whole = std::round(cents);
    // The error a few sums and a division leave on an amount in cents.
    const double slack = std::max(1e-7, std::fabs(cents) * 1e-13);
    // Past 2^53 cents every double is whole: no half is left to decide.
    if (std::fabs(whole) >= 9007199254740992.0 || std::fabs(cents - whole) > slack)
        return std::round(cents / 10000.0) / 100.0;
    const qint64 exact = static_cast<qint64>(whole);
    qint64 hundredths = exact / 10000;
    const qint64 rest = exact % 10000;
    if (rest >= 5000)
        ++hundredths;
    else if (rest <= -5000)
        --hundredths;
    return static_cast<double>(hundredths) / 100.0;
}

QString FormatWanAmount(double amount, bool yuan)
{
    return FormatAmount(WanYuanFigure(amount, yuan));
}

QString FormatWanTwoDecimals(double amount, bool yuan)
{
    return FormatTwoDecimals(WanYuanFigure(amount, yuan));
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
