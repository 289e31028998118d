/*
 * Checks two functions that read JSON: one turns the file indexes chosen for a role into paths,
 * the other sizes the invoice appendix from an inspection. Both are called on JSON literals and
 * compared with exact results, so no workbook is needed.
 */
#include "reportcenter/integrated/report_request_sources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Text that does not parse gives an empty object instead of a failure, so a typo in a literal
// shows only in the comparison that uses it.
QJsonObject Json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

}   // namespace

class ReportRequestSourcesTest : public QObject
{
    Q_OBJECT
private slots:
    void PathsOfARole();
    void AppendixEstimate_data();
    void AppendixEstimate();
};

void ReportRequestSourcesTest::PathsOfARole()
{
    const QJsonObject record = Json(R"({"files":[{"path":"/s/0001.xlsx"},{"path":"/s/0002.xls"},{"path":"/s/0003.xlsx"}]})");
    // The paths follow the order of the indexes, not of the files: [1,0] gives 0002 before 0001.
    QCOMPARE(SelectedSourcePaths(record, Json(R"({"financial":[1,0],"selected":{"purchase":[2,7,-1,1.5]}})"),
                                 QStringLiteral("financial")),
             (QStringList{"/s/0002.xls", "/s/0001.xlsx"}));
    // Of [2,7,-1,1.5] only 2 names one of the three files; the others are dropped without an
    // error.
    QCOMPARE(SelectedSourcePaths(record, Json(R"({"selected":{"purchase":[2,7,-1,1.5]}})"), QStringLiteral("purchase")),
             QStringList{"/s/0003.xlsx"});
    // Analysis copies win, even an empty list.
    const QJsonObject copies = Json(R"({"financial":[0],"vavorariPaths":{"financial":[],"sales":["/s/v/sales-2-0.xlsx"]},
                                        "selected":{"sales":[2]}})");
    QCOMPARE(SelectedSourcePaths(record, copies, QStringLiteral("financial")), QStringList());
    QCOMPARE(SelectedSourcePaths(record, copies, QStringLiteral("sales")), QStringList{"/s/v/sales-2-0.xlsx"});
    QCOMPARE(SelectedSourcePaths(QJsonObject(), QJsonObject(), QStringLiteral("sales")), QStringList());
}

void ReportRequestSourcesTest::AppendixEstimate_data()
{
    QTest::addColumn<QByteArray>("inspection");
    QTest::addColumn<qint64>("cells");
    QTest::newRow("no invoice") << QByteArray(R"({"sheets":[{"rows":900000,"columns":900,"roles":["balance"]}]})") << qint64(0);
    QTest::newRow("streamed") << QByteArray(R"({"invoice":{},"largeInvoice":true})") << qint64(1000000);
    QTest::newRow("513 columns") << QByteArray(R"({"invoice":{},"sheets":[{"rows":3,"columns":513,"roles":[]}]})") << qint64(1000000);
    // (99 rows + 1 heading) × 11 columns = 1100.
    QTest::newRow("one table") << QByteArray(R"({"invoice":{"tables":[{"rowCount":99}]}})") << qint64(1100);
    // 165 equals (9 + 1) × 11 for the invoice sheet plus (10 + 1) × (4 + 1) for the other one.
    QTest::newRow("sheets larger") << QByteArray(R"({"invoice":{"tables":[{"rowCount":9}]},
        "sheets":[{"rows":9,"columns":20,"roles":["invoice"]},{"rows":10,"columns":4,"roles":[]}]})") << qint64(165);
}

void ReportRequestSourcesTest::AppendixEstimate()
{
    QFETCH(QByteArray, inspection);
    QFETCH(qint64, cells);
    QCOMPARE(EstimateAppendixCells(QJsonDocument::fromJson(inspection).object()), cells);
}

QTEST_GUILESS_MAIN(ReportRequestSourcesTest)
#include "report_request_sources_test.moc"
