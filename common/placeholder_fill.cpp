#include "common/placeholder_fill.h"

QString FillPlaceholders(const QString &pattern, const QStringList &values)
{
    QString out;
    out.reserve(pattern.size());
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c != QLatin1Char('%') || i + 1 >= pattern.size() || !pattern.at(i + 1).isDigit()) {
            out += c;
            continue;
        }
        int number = pattern.at(i + 1).digitValue();
        int length = 2;
        if (i + 2 < pattern.size() && pattern.at(i + 2).isDigit()
            && number * 10 + pattern.at(i + 2).digitValue() <= values.size()) {
            number = number * 10 + pattern.at(i + 2).digitValue();
            length = 3;
        }
        if (number < 1 || number > values.size()) {
            out += c;
            continue;
        }
        out += values.at(number - 1);
        i += length - 1;
    }
    return out;
}
