#include "tests/support/test_part.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QtGlobal>

namespace {

// {which, parts}, or {1, 1} without a valid part.
QPair<int, int> Part()
{
    const QList<QByteArray> part = qgetenv("QRX_TEST_PART").split('/');
    bool ok = part.size() == 2;
    const int which = ok ? part.at(0).toInt(&ok) : 0;
    bool counted = false;
    const int parts = ok ? part.at(1).toInt(&counted) : 0;
    if (!ok || !counted || parts < 1 || which < 1 || which > parts)
        return {1, 1};
    return {which, parts};
}

} // namespace

bool InTestPart(int place)
{
    const QPair<int, int> part = Part();
    return place % part.second == part.first - 1;
}

bool InFirstTestPart()
{
    return Part().first == 1;
}

QString TestPartText()
{
    const QPair<int, int> part = Part();
    return QStringLiteral("%1/%2").arg(part.first).arg(part.second);
}
