#pragma once

#include <QString>
#include <QStringList>

// Replaces %1..%N of pattern by values in a single scan, the longest number
// that names a value first (%10 before %1 when there are ten or more), so a
// "%2" inside a filled-in text is never substituted again. Other % runs
// stay as they are.
QString FillPlaceholders(const QString &pattern, const QStringList &values);
