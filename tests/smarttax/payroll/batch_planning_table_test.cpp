#include "smarttax/payroll/batch_planning_table.h"
#include "tests/support/scoped_environment.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

using namespace smarttax;

namespace {

void AddRow(BatchPlanningTable &table, const QString &name = QString())
{
    const int row = table.rowCount();
    table.insertRow(row);
    for (int column = 0; column < 10; ++column) {
        auto item = new QTableWidgetItem(column >= 1 && column <= 3 ? QStringLiteral("0.00") : QString());
        if (column == 4)
            item->setText(name);
        if (column >= 5)
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table.setItem(row, column, item);
    }
}

const QList<double> kEntry {20000, 120000, 1234.5, 3.5, 250000};

}   // namespace

class BatchPlanningTableTest : public QObject
{
    Q_OBJECT
private slots:
    void SetUp();
    void RevealMotion_data();
    void RevealMotion();
    void MismatchedResults();
    void ClearsWithoutSignals();
    void ColumnWidths();
};

void BatchPlanningTableTest::SetUp()
{
    BatchPlanningTable table;
    QCOMPARE(table.objectName(), QStringLiteral("smartTaxRecords"));
    QCOMPARE(table.columnCount(), 10);
    QCOMPARE(table.horizontalHeader()->visualIndex(4), 0);
    QCOMPARE(table.horizontalHeaderItem(1)->text(), QStringLiteral("月个人\n社保"));
    QCOMPARE(table.property("batchRevealProgress").toDouble(), 1.0);
}

void BatchPlanningTableTest::RevealMotion_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("animates");
    QTest::newRow("1") << QByteArray("1") << false;
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("yes") << QByteArray("yes") << true;
    QTest::newRow("unset") << QByteArray() << true;
}

void BatchPlanningTableTest::RevealMotion()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, animates);
    ScopedEnvironment environment;
    if (value.isNull())
        environment.Unset("QRX_REDUCE_MOTION");
    else
        environment.Set("QRX_REDUCE_MOTION", value);
    BatchPlanningTable table;
    AddRow(table, QStringLiteral("甲"));
    table.StartReveal({kEntry});
    QCOMPARE(table.item(0, 5)->text(), QStringLiteral("20000.00"));
    QCOMPARE(table.item(0, 6)->text(), QStringLiteral("120000.00"));
    QCOMPARE(table.item(0, 8)->text(), QStringLiteral("3.50%"));
    QCOMPARE(table.RevealProgress() < 1.0, animates);
    QTRY_COMPARE(table.RevealProgress(), 1.0);
}

void BatchPlanningTableTest::MismatchedResults()
{
    BatchPlanningTable table;
    AddRow(table);
    AddRow(table);
    table.StartReveal({kEntry});
    QVERIFY(table.item(0, 5)->text().isEmpty());
    table.StartReveal({kEntry, kEntry});
    QVERIFY(!table.item(1, 9)->text().isEmpty());
    table.StartReveal({kEntry});
    QVERIFY(table.item(1, 9)->text().isEmpty());
}

void BatchPlanningTableTest::ClearsWithoutSignals()
{
    BatchPlanningTable table;
    AddRow(table);
    QSignalSpy changed(&table, &QTableWidget::itemChanged);
    table.StartReveal({kEntry});
    table.FinishReveal();
    QCOMPARE(changed.count(), 0);
    QVERIFY(table.item(0, 7)->text().isEmpty());
    QCOMPARE(table.property("batchRevealProgress").toDouble(), 1.0);
}

void BatchPlanningTableTest::ColumnWidths()
{
    BatchPlanningTable table;
    table.resize(200, 300);   // narrower than the minimum widths: no spare
    AddRow(table, QString(60, QChar(0x540D)));
    table.FitColumns();
    QCOMPARE(table.columnWidth(4), 112);
    QCOMPARE(table.columnWidth(0), 94);
    table.item(0, 0)->setText(QString(40, QLatin1Char('9')));
    table.FitColumns();
    QVERIFY(table.columnWidth(0) > 200);
    table.item(0, 0)->setText(QString());

    BatchPlanningTable wide;
    wide.resize(1200, 300);
    wide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wide));
    AddRow(wide);
    wide.FitColumns();
    int total = 0;
    for (int column = 0; column < 10; ++column)
        total += wide.columnWidth(column);
    QCOMPARE(total, wide.viewport()->width());
}

QTEST_MAIN(BatchPlanningTableTest)
#include "batch_planning_table_test.moc"
