/*
 * Applies Qt's own rich-text guess and escapes just what it matches.
 */
#include "widgets/plain_tool_tip.h"

#include <QTextDocument>

QString PlainToolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}
