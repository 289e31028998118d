#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace SeveranceUi {

struct RegionAverageWage {
    QString name;
    double monthlyWage = 0;   // yuan per month
};

// One HTML fragment per departure type, ids 0 to 6. Published "severance-notes"
// replaces the built-in notes when it governs the key; an unreadable
// published object then gives an empty list.
QStringList DepartureNotes();

// The regional average monthly wages, published "average-wage" or the
// built-in 32 rows, under the same rule.
QList<RegionAverageWage> AverageWages();

}   // namespace SeveranceUi
