// Record imports from the pages' own presses, read on the record import
// thread through the real spreadsheet worker: the batch and people templates
// filled as accountants fill them (merged titles, a 编制单位 line, 合计 rows
// of formulas, signature lines) fill the tables with the people only.

#include "smarttax/workspace/people_record_table.h"
#include "smarttax/workspace/smart_tax_workspace.h"
#include "tests/smarttax/payroll/payroll_fixtures.h"
#include "tests/support/test_install_tree.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace smarttax;

namespace {

QString Cell(QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

QString Label(QObject &parent, const char *name)
{
    auto label = parent.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// Picks the entry of the table's context menu, as the user does.
void PickFromMenu(QTableWidget *table, const QString &text)
{
    bool picked = false;
    QTimer::singleShot(0, table, [&] {
        auto menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                picked = true;
                return;
            }
        }
        menu->close();
    });
    emit table->customContextMenuRequested(QPoint(table->columnWidth(0) / 2, table->rowViewportPosition(0) + 10));
    QVERIFY(picked);
}

}   // namespace

class RecordImportThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void BatchPageTakesTheFilledTemplate_data();
    void BatchPageTakesTheFilledTemplate();
    void PeoplePageTakesTheFilledTemplate_data();
    void PeoplePageTakesTheFilledTemplate();

private:
    TestInstallTree m_tree;
};

void RecordImportThreadTest::initTestCase()
{
    QVERIFY(m_tree.IsValid());
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    const QString failure = MakePayrollFixtures(m_tree.Root());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void RecordImportThreadTest::BatchPageTakesTheFilledTemplate_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xlsx") << "batch_filled.xlsx";
    QTest::newRow("xls") << "batch_filled.xls";
}

void RecordImportThreadTest::BatchPageTakesTheFilledTemplate()
{
    QFETCH(QString, file);
    SmartTaxWorkspace workspace;
    workspace.resize(1500, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
    QVERIFY(workspace.OpenScenario(QStringLiteral("batch-planning")));
    const QString path = m_tree.Path(file);
    workspace.SetOpenPathChooser([path](const QString &, const QString &) { return path; });
    workspace.findChild<QPushButton *>(QStringLiteral("smartTaxImport"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsImporting(), 60000);
    QVERIFY2(workspace.LastInputError().isEmpty(), qPrintable(workspace.LastInputError()));

    auto table = workspace.findChild<QTableWidget *>(QStringLiteral("smartTaxRecords"));
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(Cell(table, 0, 4), QStringLiteral("陈一"));
    QCOMPARE(Cell(table, 1, 0), QStringLiteral("110000.04"));   // =12*9166.67
    QCOMPARE(Cell(table, 1, 1), QStringLiteral("1000.80"));     // 1000.7 + 0.1
    QCOMPARE(Cell(table, 1, 3), QStringLiteral("0.00"));        // the empty column
    QCOMPARE(Cell(table, 5, 4), QStringLiteral("韩六"));
    QCOMPARE(Label(workspace, "smartTaxStatus"), QStringLiteral("共 6 人，请核对前 5 列后点击“批量测算”。"));
    QCOMPARE(Label(workspace, "smartTaxBatchCount"), QStringLiteral("共 6 人 / 最多 200 人"));
}

void RecordImportThreadTest::PeoplePageTakesTheFilledTemplate_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xlsx") << "people_filled.xlsx";
    QTest::newRow("xls") << "people_filled.xls";
}

void RecordImportThreadTest::PeoplePageTakesTheFilledTemplate()
{
    QFETCH(QString, file);
    SmartTaxWorkspace workspace;
    workspace.resize(1400, 1000);
    workspace.show();
    QVERIFY(QTest::qWaitForWindowExposed(&workspace));
    QVERIFY(workspace.OpenScenario(QStringLiteral("people-planning")));
    auto table = qobject_cast<PeopleRecordTable *>(workspace.findChild<QTableWidget *>(QStringLiteral("smartTaxRecords")));
    QVERIFY(table);
    QVERIFY(QTest::qWaitFor([table] { return table->isVisible(); }));
    const QString path = m_tree.Path(file);
    workspace.SetOpenPathChooser([path](const QString &, const QString &) { return path; });
    PickFromMenu(table, QStringLiteral("导入 Excel / CSV"));
    QTRY_VERIFY_WITH_TIMEOUT(!workspace.IsImporting(), 60000);
    QVERIFY2(workspace.LastInputError().isEmpty(), qPrintable(workspace.LastInputError()));

    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(Cell(table, 1, 0), QStringLiteral("875.50"));
    QCOMPARE(Cell(table, 1, PeopleRecordTable::kNameColumn), QStringLiteral("吴二"));
    QCOMPARE(Cell(table, 2, 0), QStringLiteral("1000.80"));
    QCOMPARE(Cell(table, 4, PeopleRecordTable::kNameColumn), QStringLiteral("冯五"));
    QCOMPARE(Label(workspace, "smartTaxPeopleCount"), QStringLiteral("当前人数：5 人"));
}

QTEST_MAIN(RecordImportThreadTest)
#include "record_import_thread_test.moc"
