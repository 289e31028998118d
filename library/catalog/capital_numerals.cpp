#include "library/catalog/capital_numerals.h"

#include <QList>

#include <cmath>
#include <cstdint>

namespace {

const QString kDigits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
const QString kInGroup[4] = {QString(), QStringLiteral("拾"), QStringLiteral("佰"), QStringLiteral("仟")};
const QString kGroups[4] = {QString(), QStringLiteral("万"), QStringLiteral("亿"), QStringLiteral("兆")};

// floor(yuan * 100 + 1/2) on the exact value: yuan = mantissa * 2^exponent
// with an integer mantissa of at most 53 bits, so the product and the half
// are added in integers, never rounded to a double in between.
int64_t ExactCents(double yuan)
{
    int exponent = 0;
    const double fraction = std::frexp(yuan, &exponent);
    const int64_t mantissa = int64_t(std::ldexp(fraction, 53));
    exponent -= 53;
    if (mantissa == 0)
        return 0;
    if (exponent >= 0)
        return int64_t(std::ldexp(double(mantissa), exponent)) * 100;   // an integer amount below 10^15
    const int shift = -exponent;
    // mantissa * 100 < 2^60: below one half a cent for any shift from 62 on.
    if (shift > 62)
        return 0;
    const __int128 doubled = __int128(mantissa) * 200 + (__int128(1) << shift);
    return int64_t(doubled >> (shift + 1));
}

QString GroupText(int group)
{
    QString text;
    bool innerZero = false;
    const int digits[4] = {group / 1000, group / 100 % 10, group / 10 % 10, group % 10};
    for (int i = 0; i < 4; ++i) {
        if (digits[i] != 0) {
            if (innerZero)
                text += kDigits.at(0);
            text += kDigits.at(digits[i]);
            text += kInGroup[3 - i];
            innerZero = false;
        } else if (!text.isEmpty()) {
            innerZero = true;
        }
    }
    return text;
}

}   // namespace

QString AmountInCapitalNumerals(double yuan)
{
    if (!std::isfinite(yuan) || yuan < 0 || yuan >= 1e15)
        return QString();
    const int64_t cents = ExactCents(yuan);
    const int64_t whole = cents / 100;
    const int jiao = int(cents / 10 % 10);
    const int fen = int(cents % 10);

    QList<int> groups;   // most significant first
    for (int64_t rest = whole; rest > 0; rest /= 10000)
        groups.prepend(int(rest % 10000));
    QString result;
    bool zeroPending = false;
    for (int i = 0; i < groups.size(); ++i) {
        const int group = groups.at(i);
        if (group == 0) {
            zeroPending = true;
            continue;
        }
        if (!result.isEmpty() && (group < 1000 || zeroPending))
            result += kDigits.at(0);
        result += GroupText(group);
        result += kGroups[groups.size() - 1 - i];
        zeroPending = false;
    }
    if (result.isEmpty())
        result = kDigits.at(0);
    result += QStringLiteral("圆");
    if (jiao == 0 && fen == 0)
        return result + QStringLiteral("整");
    if (jiao != 0) {
        result += kDigits.at(jiao);
        result += QStringLiteral("角");
    } else if (whole >= 1 && fen != 0) {
        result += kDigits.at(0);
    }
    if (fen != 0) {
        result += kDigits.at(fen);
        result += QStringLiteral("分");
    }
    return result;
}
