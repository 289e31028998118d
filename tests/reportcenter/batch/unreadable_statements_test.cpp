#include "reportcenter/batch/unreadable_statements.h"

#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/test_install_tree.h"
#include "vavorari/statement/statement_problem_message.h"

#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

// The review's own reading of the chosen balance sheets, over workbooks the
// fixture script writes with openpyxl, read by the real spreadsheet worker.
class UnreadableStatementsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void JudgesAsTheReportReads_data();
    void JudgesAsTheReportReads();

private:
    QTemporaryDir m_dir;
    QString m_versions;
    ScopedEnvironment m_environment;
};

void UnreadableStatementsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString failed = MakeBatchFixtures(m_dir.path(), false);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_versions = QDir(m_dir.path()).filePath(QStringLiteral("statement-versions"));
    m_environment.Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
}

void UnreadableStatementsTest::JudgesAsTheReportReads_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("sheet");       // the chosen sheet; -1: none chosen
    QTest::addColumn<QString>("reason");  // empty: readable
    const QString noItems = StatementProblemMessage(kProblemNoBalanceItems);
    const QString noLiabilities = StatementProblemMessage(kProblemNoCurrentLiabilities);
    QTest::newRow("complete") << "full.xlsx" << -1 << QString();
    QTest::newRow("groups and columns but no line") << "numbered.xlsx" << -1 << noItems;
    // Without a chosen sheet the first of the kind is the report's.
    QTest::newRow("two, the first unreadable") << "first-unreadable.xlsx" << -1 << noLiabilities;
    QTest::newRow("two, the first readable") << "first-readable.xlsx" << -1 << QString();
    QTest::newRow("two, the readable one chosen") << "first-unreadable.xlsx" << 1 << QString();
    QTest::newRow("two, the unreadable one chosen") << "first-readable.xlsx" << 1 << noLiabilities;
}

void UnreadableStatementsTest::JudgesAsTheReportReads()
{
    QFETCH(QString, file);
    QFETCH(int, sheet);
    QFETCH(QString, reason);
    // The file chosen as the balance sheet stands second in the list.
    const QJsonArray files {
        QJsonObject {{QStringLiteral("path"), QDir(m_versions).filePath(QStringLiteral("full.xlsx"))},
                     {QStringLiteral("extension"), QStringLiteral(".xlsx")}},
        QJsonObject {{QStringLiteral("path"), QDir(m_versions).filePath(file)},
                     {QStringLiteral("extension"), QStringLiteral(".xlsx")}}};
    QJsonObject selection {
        {QStringLiteral("selected"),
         QJsonObject {{QStringLiteral("balance"), QJsonArray {1}}, {QStringLiteral("profit"), QJsonArray {}}}}};
    if (sheet >= 0) {
        selection.insert(QStringLiteral("selectedSheets"),
                         QJsonObject {{QStringLiteral("balance"), QJsonObject {{QStringLiteral("1"), sheet}}}});
    }
    QJsonArray expected;
    if (!reason.isEmpty()) {
        QJsonObject entry {{QStringLiteral("role"), QStringLiteral("balance")},
                           {QStringLiteral("file"), 1},
                           {QStringLiteral("reason"), reason}};
        if (sheet >= 0)
            entry.insert(QStringLiteral("sheet"), sheet);
        expected.append(entry);
    }
    const QJsonArray found = UnreadableChosenStatements(files, selection, [] { return true; });
    QVERIFY2(found == expected, QJsonDocument(found).toJson().constData());
}

QTEST_GUILESS_MAIN(UnreadableStatementsTest)
#include "unreadable_statements_test.moc"
