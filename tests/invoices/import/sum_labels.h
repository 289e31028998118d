#pragma once

// The cells of sum_labels.json that name a line of sums, or do not: the
// invoice import's tests and the report centre's batch script tests read the
// same rows, so that the two readers drop the same lines.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QtTest>

inline QString SumLabelsPath()
{
    return QStringLiteral(QRX_SOURCE_ROOT "/tests/invoices/import/sum_labels.json");
}

// The rows as a test's data: "text" (the cell), "column" (the field it
// stands in), "numbered" (the row names an invoice) and "sum".
inline void SumLabelRows()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<bool>("sum");
    QFile file(SumLabelsPath());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(SumLabelsPath()));
    const QJsonArray labels = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("labels")).toArray();
    QVERIFY(!labels.isEmpty());
    for (const QJsonValue &value : labels) {
        const QJsonObject row = value.toObject();
        const QString text = row.value(QStringLiteral("text")).toString();
        const QString column = row.value(QStringLiteral("column")).toString();
        const bool numbered = row.value(QStringLiteral("numbered")).toBool();
        QTest::newRow(qPrintable(QStringLiteral("\"%1\" as %2%3").arg(text, column,
                                                                      numbered ? QStringLiteral(", numbered") : QString())))
            << text << column << numbered << row.value(QStringLiteral("sum")).toBool();
    }
}
