#pragma once

#include <QMap>
#include <QString>

namespace smarttax {

// Reading a calculation's value map (field key to number, amounts in yuan):
// a missing key reads as 0.
inline double ValueOf(const QMap<QString, double> &values, const char *key)
{
    return values.value(QLatin1String(key), 0);
}

// The value cut toward zero, as choices and whole numbers are read.
inline int WholeValueOf(const QMap<QString, double> &values, const char *key)
{
    return static_cast<int>(ValueOf(values, key));
}

// A text written in the source as UTF-8.
inline QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace smarttax
