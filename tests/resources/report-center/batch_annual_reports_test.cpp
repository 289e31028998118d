// One company's statements as a listed company's annual report prints them
// (make_annual_reports.py), taken in by the report centre: the batch script
// run as the report centre runs it (the embedded runtime, the real
// workers) names the issuer alone as the company, whatever else the report
// names (公司, a shareholder, a subsidiary, the auditor, its sentences), and
// takes both statement roles; the readiness check of the copies it prepared
// reads them for the analysis and the company-closure page, or, of the
// group's and the parent's balance sheets, says which the page can fill.
// A data site's export with its report dates in columns is refused saying
// what it is.
#include "reportcenter/integrated/report_readiness_task.h"
#include "reportcenter/integrated/report_request_sources.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/fixture_script.h"
#include "tests/support/statement_layouts.h"
#include "vavorari/business_vavorari_worker.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

namespace {

QStringList Strings(const QJsonValue &value)
{
    QStringList out;
    for (const QJsonValue &item : value.toArray())
        out << item.toString();
    return out;
}

} // namespace

class BatchAnnualReportsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void TheIssuerAndItsStatements_data();
    void TheIssuerAndItsStatements();
    void ReportDatesInColumnsRefused();
    void SeveralPeriodsUnderTheItemsLabelSaid_data();
    void SeveralPeriodsUnderTheItemsLabelSaid();

private:
    BatchScriptRun Import(const QStringList &paths);
    ReportReadinessTask *Readiness(const BatchScriptRun &run);

    QTemporaryDir m_dir;
    QString m_runtime;
    QString m_script;
    QJsonObject m_truth;
};

void BatchAnnualReportsTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    QVERIFY(m_dir.isValid());
    m_runtime = m_dir.filePath(QStringLiteral("runtime-root"));
    const QString laid = LayOutReportRuntime(m_runtime);
    QVERIFY2(laid.isEmpty(), qPrintable(laid));
    qputenv("QRX_SHEETLYNX_PATH", (m_runtime + QStringLiteral("/sheetlynx")).toUtf8());
    qputenv("QRX_PAGEGLEAM_PATH", (m_runtime + QStringLiteral("/pagegleam")).toUtf8());
    m_script = ExtractBatchScript(m_dir.path(), QStringLiteral("batch-")
                                                    + QUuid::createUuid().toString(QUuid::WithoutBraces)
                                                    + QStringLiteral(".py"));
    QVERIFY(!m_script.isEmpty());
    for (const char *script : {"make_annual_reports.py", "make_period_exports.py"}) {
        const QString made = RunFixtureScript(
            QStringLiteral(QRX_SOURCE_ROOT "/tests/vavorari/statement_import/scripts/") + QLatin1String(script),
            {m_dir.filePath(QStringLiteral("reports"))});
        QVERIFY2(made.isEmpty(), qPrintable(made));
    }
    QFile manifest(m_dir.filePath(QStringLiteral("reports/manifest.json")));
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    m_truth = QJsonDocument::fromJson(manifest.readAll()).object();
    QVERIFY(!m_truth.isEmpty());
}

BatchScriptRun BatchAnnualReportsTest::Import(const QStringList &paths)
{
    return ImportBatchSources(m_runtime, m_script, m_dir.path(), QJsonArray::fromStringList(paths));
}

void BatchAnnualReportsTest::TheIssuerAndItsStatements_data()
{
    QTest::addColumn<QString>("file");
    for (const char *file :
         {"shared-pages.pdf", "wrapped-first.pdf", "wrapped-first.xlsx", "wrapped-last.xlsx", "long-report.pdf",
          "group-and-parent.pdf", "terms-report.pdf"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

// The report's company is its statements' issuer, the same as the
// analysis reads; the readiness check reads both statements, and the
// closure page's balances or its true refusal.
void BatchAnnualReportsTest::TheIssuerAndItsStatements()
{
    QFETCH(QString, file);
    const QJsonObject truth = m_truth.value(file).toObject();
    const BatchScriptRun run = Import({m_dir.filePath(QStringLiteral("reports/") + file)});
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, run.out.constData());
    const QJsonArray files = run.answer.value(QStringLiteral("files")).toArray();
    QCOMPARE(files.size(), 1);
    const QJsonObject inspection = files.at(0).toObject().value(QStringLiteral("inspection")).toObject();
    const QStringList companies = Strings(inspection.value(QStringLiteral("companies")));
    QVERIFY2(companies == QStringList{truth.value(QStringLiteral("company")).toString()},
             qPrintable(companies.join(QLatin1Char(','))));
    const QStringList roles = Strings(inspection.value(QStringLiteral("roles")));
    QVERIFY2(roles.contains(QStringLiteral("balance")) && roles.contains(QStringLiteral("profit")),
             qPrintable(roles.join(QLatin1Char(','))));
    const QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    QStringList reasons;
    for (const QJsonValue &problem : selection.value(QStringLiteral("problems")).toArray())
        reasons << problem.toObject().value(QStringLiteral("reason")).toString();
    QVERIFY2(selection.value(QStringLiteral("ready")).toBool(), qPrintable(reasons.join(QStringLiteral("; "))));

    ReportReadinessTask task;
    task.request.financialFiles = SelectedSourcePaths(run.answer, selection, QStringLiteral("financial"));
    task.request.parameters = StatementLayoutParameters();
    task.reviewStatements = true;
    QVERIFY(!task.request.financialFiles.isEmpty());
    task.start();
    QVERIFY(task.wait());
    QVERIFY2(task.moduleReady.at(0), qPrintable(task.moduleMessages.at(0)));
    if (truth.contains(QStringLiteral("parentBalance"))) {
        QVERIFY(!task.moduleReady.at(3));
        QVERIFY2(task.moduleMessages.at(3).contains(QStringLiteral("可回填的是母公司资产负债表")),
                 qPrintable(task.moduleMessages.at(3)));
    } else {
        QVERIFY2(task.moduleReady.at(3), qPrintable(task.moduleMessages.at(3)));
    }
}

// A data site's export: the readiness check refuses it for what it is,
// naming its report dates, on the analysis and the closure page alike.
void BatchAnnualReportsTest::ReportDatesInColumnsRefused()
{
    ReportReadinessTask task;
    task.request.financialFiles = QStringList{m_dir.filePath(QStringLiteral("reports/both-years.xlsx"))};
    task.request.parameters = StatementLayoutParameters();
    task.reviewStatements = true;
    task.start();
    QVERIFY(task.wait());
    for (const int module : {0, 3}) {
        QVERIFY(!task.moduleReady.at(module));
        const QString message = task.moduleMessages.at(module);
        QVERIFY2(message.contains(QStringLiteral("按报告期分列的多期数据")) && message.contains(QStringLiteral("2019-12-31")),
                 qPrintable(message));
    }
}

void BatchAnnualReportsTest::SeveralPeriodsUnderTheItemsLabelSaid_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("read");
    QTest::newRow("five years, the earliest first")
        << "item-rising.xlsx" << "已读取2024年度、2023年度两期，其余2020年度、2021年度、2022年度三期未读取";
    QTest::newRow("drawn by a program, two years a page") << "drawn-item-years.pdf"
                                                          << "已读取2024、2023两期，其余2022、2021两期未读取";
}

// Several periods under the items' own label: the readiness check reads
// the latest two and says which it read and which it left, for the
// analysis (both statements) and the closure page (the balance sheet).
void BatchAnnualReportsTest::SeveralPeriodsUnderTheItemsLabelSaid()
{
    QFETCH(QString, file);
    QFETCH(QString, read);
    ReportReadinessTask task;
    task.request.financialFiles = QStringList{m_dir.filePath(QStringLiteral("reports/") + file)};
    task.request.parameters = StatementLayoutParameters();
    task.reviewStatements = true;
    task.start();
    QVERIFY(task.wait());
    for (const int module : {0, 3}) {
        const QString message = task.moduleMessages.at(module);
        QVERIFY2(task.moduleReady.at(module), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("资产负债表")) && message.contains(read), qPrintable(message));
        QCOMPARE(message.count(read), module == 0 ? 2 : 1);
    }
}

QTEST_MAIN(BatchAnnualReportsTest)
#include "batch_annual_reports_test.moc"
