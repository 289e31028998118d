#include "common/chart_json_writer.h"

#include "common/chart_value.h"
#include "common/number_format.h"

#include <QtNumeric>

QString WriteChartJson(const QVariant &value)
{
    if (IsChartMap(value)) {
        const QVariantMap map = value.toMap();
        if (map.size() == 1 && map.constBegin().key() == QLatin1String("__javascript"))
            return map.constBegin().value().toString();
        QString text = QStringLiteral("{");
        bool first = true;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (IsChartNull(it.value()))
                continue;
            if (!first)
                text += QLatin1Char(',');
            first = false;
            text += QuoteChartString(it.key()) + QLatin1Char(':') + WriteChartJson(it.value());
        }
        return text + QLatin1Char('}');
    }
    if (IsChartString(value))
        return QuoteChartString(value.toString());
    if (value.userType() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (IsChartNull(value))
        return QStringLiteral("null");
    if (IsChartList(value)) {
        QString text = QStringLiteral("[");
        const QVariantList list = value.toList();
        for (int i = 0; i < list.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(',');
            text += WriteChartJson(list.at(i));
        }
        return text + QLatin1Char(']');
    }
    const double number = value.toDouble();
    if (!qIsFinite(number))
        return QStringLiteral("null");   // no JSON form; option objects never hold one
    // Fifteen digits: a label such as "{value}%" shows 9.47, not 9.470000000000001.
    return FormatGeneralNumber(number);
}
