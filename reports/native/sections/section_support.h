#pragma once

#include "reports/native/native_template_edits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// "1）first\n2）second"; empty for no items.
QString JoinNumberedLines(const QStringList &items);

// Appends a picture at (x, y) of the given height whose width follows the
// PNG's aspect, rounded half up; false when the bytes do not decode.
bool AppendPictureAtHeight(QVector<NativePicture> &pictures, int page, const QString &name, const QByteArray &png,
                           qint64 x, qint64 y, qint64 cy);

// Displayed amounts are in 万元 (FormatWanAmount): a statement's unit is 元
// or already 万元.
inline bool AmountsInYuan(const QString &unit)
{
    return unit == QStringLiteral("元");
}

// Page tags from..to, in increasing order.
void AppendPageRange(QVector<int> &pages, int from, int to);
