/*
 * Cuts amounts down to their leading digits by working on their decimal text. WholeYuan comes
 * first wherever a double is involved, so later steps handle only values that fit an int.
 */
#include "reports/special/illustrative_rounding.h"

#include <QString>

#include <cmath>
#include <limits>

namespace {

int DigitCount(qint64 value)
{
    return QString::number(value < 0 ? -value : value).size();
}

}   // namespace

// NaN and infinities give 0; values outside the int range stop at its ends, because converting
// them directly would be undefined.
int WholeYuan(double amount)
{
    if (!std::isfinite(amount))
        return 0;
    const double truncated = std::trunc(amount);
    if (truncated >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (truncated <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(truncated);
}

int RoundQuarterToLeadingDigit(double amount)
{
    // Written as a negation so that NaN is rejected too.
    if (!(amount > 0))
        return 0;
    const int quarter = WholeYuan(amount * 0.25);
    if (quarter == 0)
        return 0;
    return TruncateToLeadingDigits(quarter, 1);
}

int ScaleToTwoLeadingDigits(int count, double factor)
{
    if (count < 1)
        return 0;
    const int product = WholeYuan(count * factor);
    const QString text = QString::number(product);
    if (text.size() == 1)
        return product;
    // 123 × 1.5 is cut to 184 and becomes 180. A minus sign counts as one of the two characters.
    return (text.left(2) + QString(text.size() - 2, QLatin1Char('0'))).toInt();
}

qint64 LeadingPowerOfTen(qint64 value)
{
    if (value == 0)
        return 0;
    qint64 power = 1;
    for (int i = 1; i < DigitCount(value); ++i)
        power *= 10;
    return power;
}

int TruncateToLeadingDigits(int value, int digits)
{
    if (value == 0)
        return 0;
    const int count = DigitCount(value);
    const int kept = std::min(digits, count);
    if (kept <= 0)
        return 0;
    // Widened before abs, since the smallest int has no positive counterpart in 32 bits.
    qint64 result = QString::number(std::abs(qint64(value))).left(kept).toLongLong();
    for (int i = kept; i < count; ++i)
        result *= 10;
    return int(value < 0 ? -result : result);
}
