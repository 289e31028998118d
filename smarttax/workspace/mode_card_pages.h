#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

namespace smarttax::workspace {

// The part of a comparison result that belongs to one way: the HTML after
// the first <h3> heading whose trimmed text equals the title, up to the next
// heading; empty when no heading matches.
QString ModeCardSection(const QString &html, const QString &title);

// The section titles of the comparison result, in card order; empty for a
// page without mode cards.
QStringList ModeCardOptionTitles(const QString &scenarioId);

// The cell a row of shared inputs keeps in its host's grid whenever the grid
// is packed again: x the column, y the row, width the columns it spans; a
// null rect where the host packs its rows in order.
QRect FixedFieldPlace(const QString &host, const QString &key);

}   // namespace smarttax::workspace
