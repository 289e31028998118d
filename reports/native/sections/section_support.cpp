/*
 * Small helpers for page builders that number text lines, place a picture from its height alone
 * and list a run of page tags.
 */
#include "reports/native/sections/section_support.h"

#include "reports/native/charts/section_chart.h"

QString JoinNumberedLines(const QStringList &items)
{
    QStringList lines;
    for (int i = 0; i < items.size(); ++i)
        lines << QString::number(i + 1) + QStringLiteral("）") + items.at(i);
    return lines.join(QLatin1Char('\n'));
}

bool AppendPictureAtHeight(QVector<NativePicture> &pictures, int page, const QString &name, const QByteArray &png,
                           qint64 x, qint64 y, qint64 cy)
{
    const qint64 cx = PictureWidthAtHeight(png, cy);
    // Without a positive width nothing is appended and no error text is set, so the caller has to
    // supply its own message.
    if (cx <= 0)
        return false;
    NativePicture picture;
    picture.page = page;
    picture.name = name;
    picture.png = png;
    picture.x = x;
    picture.y = y;
    picture.cx = cx;
    picture.cy = cy;
    pictures << picture;
    return true;
}

void AppendPageRange(QVector<int> &pages, int from, int to)
{
    // Both ends are included; a range with from above to adds nothing.
    for (int page = from; page <= to; ++page)
        pages << page;
}
