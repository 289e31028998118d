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
    QTest::addColumn<QString>("role");
    const QString balance = QStringLiteral("balance");
    const QString noItems = StatementProblemMessage(kProblemNoBalanceItems);
    const QString noLiabilities = StatementProblemMessage(kProblemNoCurrentLiabilities);
    QTest::newRow("complete") << "full.xlsx" << -1 << QString() << balance;
    QTest::newRow("groups and columns but no line") << "numbered.xlsx" << -1 << noItems << balance;
    // Without a chosen sheet the first of the kind is the report's.
    QTest::newRow("two, the first unreadable") << "first-unreadable.xlsx" << -1 << noLiabilities << balance;
    QTest::newRow("two, the first readable") << "first-readable.xlsx" << -1 << QString() << balance;
    QTest::newRow("two, the readable one chosen") << "first-unreadable.xlsx" << 1 << QString() << balance;
    QTest::newRow("two, the unreadable one chosen") << "first-readable.xlsx" << 1 << noLiabilities << balance;
    // The income statement under the balance sheet: the part of the role.
    const QString profit = QStringLiteral("profit");
    const QString noAmounts = StatementProblemMessage(kProblemNoIncomeAmounts);
    QTest::newRow("both on one sheet, its balance sheet chosen") << "stacked.xlsx" << 0 << QString() << balance;
    QTest::newRow("both on one sheet, its income statement chosen") << "stacked.xlsx" << 0 << QString() << profit;
    QTest::newRow("both on one sheet, no income amounts") << "stacked-no-income.xlsx" << -1 << noAmounts << profit;
    QTest::newRow("both on one sheet, no income amounts, chosen")
        << "stacked-no-income.xlsx" << 0 << noAmounts << profit;
    // A statement read in half is named with what was read, never judged
    // whole: the report's figures would rest on it.
    const QString halfClaims = QStringLiteral(
        "资产负债表只读到“负债合计”，未读到其后的负债和所有者权益项目，报表不完整，未导入。"
        "请选择包含完整资产负债表的文件（PDF 须含报表的全部页）。");
    QTest::newRow("the claims side stopping at 负债合计") << "claims-in-half.xlsx" << -1 << halfClaims << balance;
    QTest::newRow("the claims side stopping at 负债合计, chosen") << "claims-in-half.xlsx" << 0 << halfClaims << balance;
    const QString withoutNetProfit = QStringLiteral(
        "利润表只读到“营业成本”，未读到其后的“净利润”，报表不完整，未导入。"
        "请选择包含完整利润表的文件（PDF 须含报表的全部页）。");
    QTest::newRow("the income statement without 净利润")
        << "income-without-net-profit.xlsx" << -1 << withoutNetProfit << profit;
    QTest::newRow("the income statement without 净利润, chosen")
        << "income-without-net-profit.xlsx" << 0 << withoutNetProfit << profit;
    QTest::newRow("its balance sheet whole beside it") << "income-without-net-profit.xlsx" << 0 << QString() << balance;
    // The review reads the file as the analysis does: a statement over the
    // sheets it runs on, another entity's statements refused in its words.
    QTest::newRow("going on onto an untitled sheet") << "continued.xlsx" << -1 << QString() << balance;
    QTest::newRow("going on onto an untitled sheet, chosen") << "continued.xlsx" << 0 << QString() << balance;
    QTest::newRow("going on onto a sheet 资产负债表（续）, chosen") << "continued-bare.xlsx" << 0 << QString() << balance;
    // Tables side by side: each its own statement, the one of the role.
    QTest::newRow("beside the income statement, its balance sheet chosen") << "beside.xlsx" << 0 << QString() << balance;
    QTest::newRow("beside the balance sheet, its income statement chosen") << "beside.xlsx" << 0 << QString() << profit;
    // Two companies' columns side by side: the file's own company's are the
    // statement, wherever they stand, as the import takes them.
    const QStringList companies = {"companies-own-left.xlsx", "companies-own-right.xlsx"};
    for (const QString &companyFile : companies) {
        for (const int chosen : {-1, 0})
            QTest::newRow(qPrintable(QStringLiteral("%1, sheet %2").arg(companyFile).arg(chosen)))
                << companyFile << chosen << QString() << balance;
    }
    const QString misread = QStringLiteral("资产负债表“短期借款”一行的期末余额“5,OOO.00”不是可读的金额");
    for (const int chosen : {-1, 0}) {
        QTest::newRow(qPrintable(QStringLiteral("the own company's misread beside a whole one, sheet %1").arg(chosen)))
            << "companies-own-right-misread.xlsx" << chosen << misread << balance;
        QTest::newRow(qPrintable(QStringLiteral("one company's name over its columns, misread, sheet %1").arg(chosen)))
            << "companies-one-misread.xlsx" << chosen << misread << balance;
    }
    const QString npo = QStringLiteral("民间非营利组织");
    QTest::newRow("a 民间非营利组织's statements") << "npo.xlsx" << -1 << npo << balance;
    QTest::newRow("a 民间非营利组织's statements, chosen") << "npo.xlsx" << 0 << npo << balance;
}

void UnreadableStatementsTest::JudgesAsTheReportReads()
{
    QFETCH(QString, file);
    QFETCH(int, sheet);
    QFETCH(QString, reason);
    QFETCH(QString, role);
    // The file chosen as the statement of the role stands second in the list.
    const QJsonArray files {
        QJsonObject {{QStringLiteral("path"), QDir(m_versions).filePath(QStringLiteral("full.xlsx"))},
                     {QStringLiteral("extension"), QStringLiteral(".xlsx")}},
        QJsonObject {{QStringLiteral("path"), QDir(m_versions).filePath(file)},
                     {QStringLiteral("extension"), QStringLiteral(".xlsx")}}};
    QJsonObject selected {{QStringLiteral("balance"), QJsonArray {}}, {QStringLiteral("profit"), QJsonArray {}}};
    selected.insert(role, QJsonArray {1});
    QJsonObject selection {{QStringLiteral("selected"), selected}};
    if (sheet >= 0) {
        selection.insert(QStringLiteral("selectedSheets"),
                         QJsonObject {{role, QJsonObject {{QStringLiteral("1"), sheet}}}});
    }
    QJsonArray expected;
    if (!reason.isEmpty()) {
        QJsonObject entry {{QStringLiteral("role"), role},
                           {QStringLiteral("file"), 1},
                           {QStringLiteral("reason"), reason}};
        if (sheet >= 0)
            entry.insert(QStringLiteral("sheet"), sheet);
        expected.append(entry);
    }
    QJsonArray found = UnreadableChosenStatements(files, selection, [] { return true; });
    // A reason given by the words it must hold (another entity's refusal
    // names the sheet and the form) is held to them.
    if (found.size() == 1 && expected.size() == 1) {
        QJsonObject entry = found.first().toObject();
        if (entry.value(QStringLiteral("reason")).toString().contains(reason))
            entry.insert(QStringLiteral("reason"), reason);
        found.replace(0, entry);
    }
    QVERIFY2(found == expected, QJsonDocument(found).toJson().constData());
}

QTEST_GUILESS_MAIN(UnreadableStatementsTest)
#include "unreadable_statements_test.moc"
