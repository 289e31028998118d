// A workbook of one balance sheet beside a month's and a year to date's
// income statement on sheets of their own (make_statement_sets.py), taken in
// by the report centre: the batch script run as the report centre runs it
// (the embedded runtime, the real workers) takes both income statements into
// the analysis copy without asking which, the readiness check's review of
// that copy passes and its import gives the one set; two statements of one
// period are still asked about.
#include "reportcenter/integrated/report_readiness_task.h"
#include "reportcenter/integrated/report_request_sources.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/fixture_script.h"
#include "vavorari/business_vavorari_worker.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/statement_import.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

namespace {

// Gives the texts in the order the script lists the problems, and an empty list when the key is
// absent, since a missing JSON value reads as an empty array. The result serves both as a failure
// message and as the value compared.
QStringList Reasons(const QJsonObject &selection)
{
    QStringList reasons;
    for (const QJsonValue &problem : selection.value(QStringLiteral("problems")).toArray())
        reasons << problem.toObject().value(QStringLiteral("reason")).toString();
    return reasons;
}

// The index of the sheet of that name among a file's described sheets.
int SheetIndex(const QJsonObject &file, const QString &name)
{
    // A record without an inspection reads as having no sheets, so the loop does not run. The
    // index counts from 0 in the order the inspection lists the sheets, the numbering in which the
    // selection's choices are compared.
    const QJsonArray sheets =
        file.value(QStringLiteral("inspection")).toObject().value(QStringLiteral("sheets")).toArray();
    for (int sheet = 0; sheet < sheets.size(); ++sheet)
        if (sheets.at(sheet).toObject().value(QStringLiteral("name")).toString() == name)
            return sheet;
    return -1;
}

} // namespace

// The runtime, script and workbooks are made once in initTestCase and shared by the data rows;
// each row then runs the script on a single workbook.
class BatchStatementSetsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void OneSetOfTheMonthAndTheYear_data();
    void OneSetOfTheMonthAndTheYear();
    void TwoStatementsOfOnePeriodAsked_data();
    void TwoStatementsOfOnePeriodAsked();

private:
    BatchScriptRun Import(const QString &file);

    // Holds the runtime, the extracted script and the generated workbooks, and removes them when
    // the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_runtime;
    QString m_script;
};

// The steps build on each other: the runtime must be laid out before the worker path into it is
// set. A failed check here keeps the test functions from running, so they rely on these members
// without checking them again.
void BatchStatementSetsTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    QVERIFY(m_dir.isValid());
    m_runtime = m_dir.filePath(QStringLiteral("runtime-root"));
    // An empty text means success; otherwise the text is the error, which the check prints.
    const QString laid = LayOutReportRuntime(m_runtime);
    QVERIFY2(laid.isEmpty(), qPrintable(laid));
    // The readiness check reads the copies through the same worker.
    qputenv("QRX_SHEETLYNX_PATH", (m_runtime + QStringLiteral("/sheetlynx")).toUtf8());
    m_script = ExtractBatchScript(m_dir.path(), QStringLiteral("batch-")
                                                    + QUuid::createUuid().toString(QUuid::WithoutBraces)
                                                    + QStringLiteral(".py"));
    QVERIFY(!m_script.isEmpty());
    // The workbooks go into the "sets" folder, the same name Import() puts before its file names,
    // so the two must change together.
    const QString made = RunFixtureScript(
        QStringLiteral(QRX_SOURCE_ROOT "/tests/vavorari/statement_import/scripts/make_statement_sets.py"),
        {m_dir.filePath(QStringLiteral("sets"))});
    QVERIFY2(made.isEmpty(), qPrintable(made));
}

// Takes a file name within "sets" and passes it as the only source. Nothing is checked here: the
// caller must look at finished and exitCode before it reads the answer.
BatchScriptRun BatchStatementSetsTest::Import(const QString &file)
{
    return ImportBatchSources(m_runtime, m_script, m_dir.path(), QJsonArray{m_dir.filePath(QStringLiteral("sets/") + file)});
}

void BatchStatementSetsTest::OneSetOfTheMonthAndTheYear_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reported");   // the sheet whose figures the analysis reports
    QTest::addColumn<QString>("beside");     // the sheet taken beside it
    QTest::addColumn<double>("month");       // the month's revenue
    QTest::addColumn<double>("year");        // the year to date's
    for (const QString &suffix : {QStringLiteral(".xlsx"), QStringLiteral(".xls")}) {
        // Starts a row and fills its first column, so each call below streams only the remaining
        // four values. The reference return type is needed for that streaming to reach the row
        // QTest keeps, as a lambda would otherwise return by value.
        const auto row = [&suffix](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(QString::fromUtf8(name) + suffix)) << QString::fromUtf8(name) + suffix;
        };
        row("month-year-titled") << "利润表（本年累计）" << "利润表（本月）" << 180000.0 << 1850000.0;
        row("month-year-sheets") << "本年累计" << "本月" << 180000.0 << 1850000.0;
        // These sheet names say nothing of a period, so the right choice cannot come from the
        // names.
        row("month-year-pages") << "Sheet3" << "Sheet2" << 180000.0 << 1850000.0;
        row("month-year-ranges") << "利润表1" << "利润表2" << 180000.0 << 1850000.0;
        row("month-year-months") << "利润表1" << "利润表2" << 180000.0 << 1850000.0;
        row("month-year-headings") << "利润表B" << "利润表A" << 180000.0 << 1850000.0;
        row("month-year-cumulative") << "利润表累计" << "利润表" << 180000.0 << 1850000.0;
        row("month-year-both") << "利润表" << "利润表 (2)" << 180000.0 << 1850000.0;
        // The only workbook whose month differs from 180000 while its year stays at 1850000.
        row("month-year-december") << "利润表（年度）" << "利润表（本月）" << 210000.0 << 1850000.0;
        row("month-year-本年金额") << "利润表B" << "利润表A" << 180000.0 << 1850000.0;
        // The reverse of the first row: the sheet named for the year to date is the one taken
        // beside, and the plainly named one is reported.
        row("month-year-one-column") << "利润表" << "利润表（本年累计）" << 180000.0 << 1850000.0;
        // January's month is its year to date.
        row("month-year-january") << "利润表（本年累计）" << "利润表（本月）" << 150000.0 << 150000.0;
    }
}

// Follows one workbook through three stages, each using the result of the one before: the script's
// selection, the readiness check of the copy it names, and the import of that same copy.
void BatchStatementSetsTest::OneSetOfTheMonthAndTheYear()
{
    QFETCH(QString, file);
    QFETCH(QString, reported);
    QFETCH(QString, beside);
    QFETCH(double, month);
    QFETCH(double, year);
    const BatchScriptRun run = Import(file);
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, run.out.constData());
    const QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    QVERIFY2(selection.value(QStringLiteral("ready")).toBool(), qPrintable(Reasons(selection).join(QLatin1Char('\n'))));
    const QJsonObject record = run.answer.value(QStringLiteral("files")).toArray().first().toObject();
    // A key missing at any level ends as -1. With the usual default of 0, an absent balance choice
    // would pass as sheet 0 in the first comparison below.
    const auto chosen = [&selection](const char *key, const char *role) {
        return selection.value(QString::fromUtf8(key)).toObject().value(QString::fromUtf8(role)).toObject()
            .value(QStringLiteral("0")).toInt(-1);
    };
    QCOMPARE(chosen("selectedSheets", "balance"), 0);
    QCOMPARE(chosen("selectedSheets", "profit"), SheetIndex(record, reported));
    QCOMPARE(chosen("besideSheets", "profit"), SheetIndex(record, beside));
    const QJsonObject source = selection.value(QStringLiteral("vavorariSources")).toArray().first().toObject();
    QStringList copied;
    for (const QJsonValue &name : source.value(QStringLiteral("sheetNames")).toArray())
        copied << name.toString();
    // Both lists are sorted, so the order of the copied sheets does not matter, but a missing,
    // extra or repeated sheet still fails. The expected three are the workbook's first sheet,
    // which is the balance sheet, and the two income statements.
    copied.sort();
    QStringList all{record.value(QStringLiteral("inspection")).toObject().value(QStringLiteral("sheets")).toArray()
                        .first().toObject().value(QStringLiteral("name")).toString(), reported, beside};
    all.sort();
    QCOMPARE(copied, all);

    // The readiness check reviews the copy the page would send.
    ReportReadinessTask task;
    task.request.financialFiles = SelectedSourcePaths(run.answer, selection, QStringLiteral("financial"));
    task.request.parameters.industry = QStringLiteral("manufacturing");
    task.request.parameters.taxpayerType = QStringLiteral("general");
    task.request.parameters.enterpriseSize = QStringLiteral("small-micro");
    task.request.parameters.region = QStringLiteral("urban");
    task.reviewStatements = true;
    QCOMPARE(task.request.financialFiles.size(), 1);
    // The results are read only once wait() has returned, when the task no longer writes them.
    task.start();
    QVERIFY(task.wait());
    QVERIFY2(task.moduleReady.at(0), qPrintable(task.moduleMessages.at(0)));
    // Being ready is not enough: a module that is ready but carries a message fails here.
    QCOMPARE(task.moduleMessages.at(0), QString());

    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements(task.request.financialFiles, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    const StatementFigures &figures = sets.first().figures;
    // For month-year-titled the current figure must be 180000 and the reported one 1850000. In
    // January both are 150000, so there the two amounts cannot show a swap and the sheet choices
    // above have to.
    QVERIFY(figures.comparisonCumulative);
    QCOMPARE(figures.Line(IncomeLine::Revenue).current, month);
    QCOMPARE(figures.Reported(IncomeLine::Revenue), year);
    QCOMPARE(sets.first().Amount(QStringLiteral("货币资金"), false), 420000.0);
}

// The reasons are compared as whole texts, so a change to the script's wording must be made here
// too.
void BatchStatementSetsTest::TwoStatementsOfOnePeriodAsked_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    for (const QString &suffix : {QStringLiteral(".xlsx"), QStringLiteral(".xls")}) {
        QTest::newRow(qPrintable(QStringLiteral("two-months") + suffix))
            << QStringLiteral("two-months") + suffix
            << QStringLiteral("同一工作簿包含多张同类财报工作表，请选择具体工作表作为分析版本。请在资料详情中核对采用范围。");
        // A quarter beside a year is not taken as a month and its year to date: it is asked about
        // like two months.
        QTest::newRow(qPrintable(QStringLiteral("quarter-year") + suffix))
            << QStringLiteral("quarter-year") + suffix
            << QStringLiteral("同一工作簿包含多张同类财报工作表，请选择具体工作表作为分析版本。请在资料详情中核对采用范围。");
        QTest::newRow(qPrintable(QStringLiteral("two-companies") + suffix))
            << QStringLiteral("two-companies") + suffix
            << QStringLiteral("保留资料中识别到不同企业名称，请移除或纠正不属于同一企业的资料；取消正文勾选不能跳过此核验。");
    }
}

// Having to ask is a normal answer, so the script must still exit with 0 and only the selection is
// not ready.
void BatchStatementSetsTest::TwoStatementsOfOnePeriodAsked()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    const BatchScriptRun run = Import(file);
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, run.out.constData());
    const QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    QVERIFY(!selection.value(QStringLiteral("ready")).toBool());
    // Exactly one reason is allowed: a second problem, even with the same text, makes the lists
    // differ.
    QCOMPARE(Reasons(selection), QStringList{reason});
}

QTEST_GUILESS_MAIN(BatchStatementSetsTest)
#include "batch_statement_sets_test.moc"
