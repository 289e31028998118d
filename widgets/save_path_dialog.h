#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The suffix a save filter names: the first "*.<suffix>" pattern inside its
// parentheses, lower case; empty when the filter names none.
QString SuffixOfNameFilter(const QString &filter);

// Whether a chosen name ends in none of the suffixes its filter names (any
// other suffix, or none, counts as lacking it), so the file on disk always
// carries the format written into it. False for a filter naming no suffix.
bool SavePathNeedsSuffix(const QString &path, const QString &filter);

// When a chosen name gets the suffix of the selected filter: whenever it ends
// in none of the filter's suffixes, or only when it has no suffix at all (a
// typed "结果.csv" under an HTML filter then stays as typed).
enum class SaveSuffixRule { UnlessFilters, WhenMissing };

// Asks for a file to save. The dialog itself adds the suffix of the filter
// chosen at the moment of acceptance to a name without one, so its question
// about an existing file covers the name that will be written; a name that
// still comes back lacking it by the rule (a native dialog, or another
// suffix under UnlessFilters) gets it here, with the same question. Empty
// when the user cancels or declines to replace.
QString ChooseSavePath(QWidget *parent, const QString &caption, const QString &proposed, const QStringList &filters,
                       SaveSuffixRule rule = SaveSuffixRule::UnlessFilters);
