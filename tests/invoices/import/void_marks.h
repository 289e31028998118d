#pragma once

// The 作废标志 cells of void_marks.json: the invoice import's tests and the
// report centre's batch script tests read the same rows, so that the two
// readers void the same invoices.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QtTest>

inline QString VoidMarksPath()
{
    return QStringLiteral(QRX_SOURCE_ROOT "/tests/invoices/import/void_marks.json");
}

// The rows as a test's data: "text" (the cell) and "voided".
inline void VoidMarkRows()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("voided");
    QFile file(VoidMarksPath());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(VoidMarksPath()));
    const QJsonArray marks = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("marks")).toArray();
    QVERIFY(!marks.isEmpty());
    for (const QJsonValue &value : marks) {
        const QJsonObject row = value.toObject();
        const QString text = row.value(QStringLiteral("text")).toString();
        QTest::newRow(qPrintable(QLatin1Char('"') + text + QLatin1Char('"'))) << text
                                                                              << row.value(QStringLiteral("voided")).toBool();
    }
}
