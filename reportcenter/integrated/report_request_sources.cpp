#include "reportcenter/integrated/report_request_sources.h"

#include <QJsonArray>

#include <algorithm>

QStringList SelectedSourcePaths(const QJsonObject &importRecord, const QJsonObject &selection, const QString &role)
{
    QStringList paths;
    const QJsonObject copies = selection.value(QStringLiteral("vavorariPaths")).toObject();
    if (selection.value(QStringLiteral("vavorariPaths")).isObject() && copies.contains(role)) {
        for (const QJsonValue &path : copies.value(role).toArray())
            paths << path.toString();
        return paths;
    }
    const QJsonArray indices = role == QLatin1String("financial")
                                   ? selection.value(QStringLiteral("financial")).toArray()
                                   : selection.value(QStringLiteral("selected")).toObject().value(role).toArray();
    const QJsonArray files = importRecord.value(QStringLiteral("files")).toArray();
    for (const QJsonValue &value : indices) {
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number != double(qint64(number)) || number < 0 || number >= files.size())
            continue;
        paths << files.at(int(number)).toObject().value(QStringLiteral("path")).toString();
    }
    return paths;
}

QString InvoiceSideOf(const QJsonObject &selection, int fileIndex)
{
    const QJsonObject selected = selection.value(QStringLiteral("selected")).toObject();
    const auto chosen = [&](const char *role) {
        for (const QJsonValue &value : selected.value(QLatin1String(role)).toArray())
            if (value.isDouble() && value.toDouble() == fileIndex)
                return true;
        return false;
    };
    const bool purchase = chosen("purchase");
    const bool sales = chosen("sales");
    return purchase == sales ? QString() : purchase ? QStringLiteral("purchase") : QStringLiteral("sales");
}

qint64 EstimateAppendixCells(const QJsonObject &inspection)
{
    constexpr qint64 kTooLarge = 1000000;
    if (!inspection.contains(QStringLiteral("invoice")))
        return 0;
    if (inspection.value(QStringLiteral("largeInvoice")).toBool())
        return kTooLarge;
    qint64 tables = 0;
    for (const QJsonValue &table :
         inspection.value(QStringLiteral("invoice")).toObject().value(QStringLiteral("tables")).toArray())
        tables += (qint64(table.toObject().value(QStringLiteral("rowCount")).toDouble()) + 1) * 11;
    qint64 sheets = 0;
    for (const QJsonValue &value : inspection.value(QStringLiteral("sheets")).toArray()) {
        const QJsonObject sheet = value.toObject();
        const qint64 rows = std::max<qint64>(qint64(sheet.value(QStringLiteral("rows")).toDouble()), 0);
        const qint64 columns = std::max<qint64>(qint64(sheet.value(QStringLiteral("columns")).toDouble()), 0);
        if (rows > 200000 || columns > 512 || rows * columns > 450000)
            return kTooLarge;
        sheets += sheet.value(QStringLiteral("roles")).toArray().contains(QStringLiteral("invoice"))
                      ? (rows + 1) * 11
                      : (rows + 1) * (columns + 1);
    }
    return std::max(tables, sheets);
}
