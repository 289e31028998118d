#include "common/mask_company_name.h"

#include <QVector>

QString MaskCompanyName(const QString &name, bool mask)
{
    if (!mask || name.isEmpty())
        return name;
    const QVector<uint> points = name.toUcs4();
    const int n = points.size();
    const QString stars = QStringLiteral("******");
    if (n < 3)
        return QString(n, QLatin1Char('*'));
    if (n <= 6)
        return QString::fromUcs4(points.constData(), 1) + stars + QString::fromUcs4(points.constData() + n - 1, 1);
    return QString::fromUcs4(points.constData(), 2) + stars + QString::fromUcs4(points.constData() + n - 4, 4);
}
