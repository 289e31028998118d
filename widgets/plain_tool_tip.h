#pragma once

#include <QString>

// A tooltip for text read from a file or a server. Qt guesses rich text
// in tooltips, so markup-like text is escaped to show as written; other
// text is left as it is.
QString PlainToolTip(const QString &text);
