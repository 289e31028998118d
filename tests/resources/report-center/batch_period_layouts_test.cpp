// One company's interim statements in every layout of make_period_layouts.py
// taken in by the report centre: the batch script run as the report centre
// runs it (the embedded runtime, the real workers), the readiness check's
// review of the copies it prepared, and the statement chapters' period and
// the financial report's title the review gives. Every folder is ready and
// titled by the span its figures cover.
#include "reportcenter/integrated/report_readiness_task.h"
#include "reportcenter/integrated/report_request_sources.h"
#include "reports/templates/install_template_reports.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/period_layouts.h"
#include "tests/support/statement_layouts.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement/strip_measure_suffix.h"
#include "vavorari/statement_import/statement_import.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

class BatchPeriodLayoutsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ReadyAndTitled_data();
    void ReadyAndTitled();

private:
    BatchScriptRun Import(const QStringList &paths);

    QTemporaryDir m_dir;
    QString m_runtime;
    QString m_script;
    QList<PeriodLayout> m_layouts;
};

void BatchPeriodLayoutsTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    InstallTemplateReports();   // the report centre's reports, as the program installs them
    QVERIFY(m_dir.isValid());
    m_runtime = m_dir.filePath(QStringLiteral("runtime-root"));
    const QString laid = LayOutReportRuntime(m_runtime);
    QVERIFY2(laid.isEmpty(), qPrintable(laid));
    // The readiness check reads the copies through the same workers.
    qputenv("QRX_SHEETLYNX_PATH", (m_runtime + QStringLiteral("/sheetlynx")).toUtf8());
    qputenv("QRX_PAGEGLEAM_PATH", (m_runtime + QStringLiteral("/pagegleam")).toUtf8());
    m_script = ExtractBatchScript(m_dir.path(),
                                  QStringLiteral("batch-") + QUuid::createUuid().toString(QUuid::WithoutBraces)
                                      + QStringLiteral(".py"));
    QVERIFY(!m_script.isEmpty());
    const QString folder = m_dir.filePath(QStringLiteral("layouts"));
    const QString made = MakePeriodLayouts(folder);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    QString error;
    m_layouts = ReadPeriodLayouts(folder, &error);
    QVERIFY2(!m_layouts.isEmpty(), qPrintable(error));
}

BatchScriptRun BatchPeriodLayoutsTest::Import(const QStringList &paths)
{
    return ImportBatchSources(m_runtime, m_script, m_dir.path(), QJsonArray::fromStringList(paths));
}

void BatchPeriodLayoutsTest::ReadyAndTitled_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_layouts.size(); ++i)
        QTest::newRow(qPrintable(m_layouts.at(i).name)) << i;
}

void BatchPeriodLayoutsTest::ReadyAndTitled()
{
    QFETCH(int, index);
    const PeriodLayout &layout = m_layouts.at(index);
    const BatchScriptRun run = Import(layout.files);
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, run.out.constData());
    QStringList faults;
    for (const QJsonValue &value : run.answer.value(QStringLiteral("files")).toArray()) {
        const QJsonObject file = value.toObject();
        if (file.value(QStringLiteral("status")).toString() != QLatin1String("recognized"))
            faults << file.value(QStringLiteral("message")).toString();
    }
    const QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    if (!selection.value(QStringLiteral("ready")).toBool())
        faults << QStringLiteral("the selection is not ready");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // The readiness check reviews the analysis copies the page would send:
    // the folder is ready, not "资料需补充".
    ReportReadinessTask task;
    task.request.financialFiles = SelectedSourcePaths(run.answer, selection, QStringLiteral("financial"));
    task.request.parameters = StatementLayoutParameters();
    task.reviewStatements = true;
    QVERIFY(!task.request.financialFiles.isEmpty());
    task.start();
    QVERIFY(task.wait());
    QVERIFY2(task.moduleReady.at(0), qPrintable(task.moduleMessages.at(0)));

    // The statement chapters' period is the review's, and the financial
    // chapter's report is titled by it.
    LegacyBusinessVavorariAdapter adapter(m_dir.filePath(QStringLiteral("out-%1").arg(index)));
    const ReviewOutcome review = adapter.Review(QStringLiteral("financial-statements"), task.request.financialFiles,
                                                StatementLayoutParameters());
    QVERIFY2(review.ok, qPrintable(review.message));
    QCOMPARE(review.summary.periodLabel, layout.label);
    VavorariExportRequest exportRequest;
    exportRequest.vavorariId = review.summary.vavorariId;
    exportRequest.reportType = QStringLiteral("financial");
    exportRequest.format = QStringLiteral("html");
    exportRequest.financialHtmlTheme = QStringLiteral("official");
    const ReportOutcome report = adapter.Export(QStringLiteral("financial-statements"), exportRequest);
    QVERIFY2(report.ok, qPrintable(report.message));
    QFile html(report.path);
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    QVERIFY2(page.contains(QStringLiteral("<div class=\"report-title\">") + layout.label
                           + QStringLiteral("财务状况分析报告</div>")),
             qPrintable(report.path));

    // The income statement's texts compare the current column with its own
    // counterpart: 营业收入为935.18万元，相比于上年年初至报告期末金额（1-9月）的778.16万元.
    if (!layout.cumulative) {
        static const QLocale grouped(QLocale::English, QLocale::UnitedStates);
        const auto wan = [](double yuan) { return grouped.toString(yuan / 10000.0, 'f', 2); };
        QString text = page;
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).remove(QRegularExpression(QStringLiteral("\\s")));
        const QString compared =
            QStringLiteral("营业收入为%1万元，相比于%2的%3万元，")
                .arg(wan(layout.current.value(QStringLiteral("Revenue"))), StripMeasureSuffix(layout.comparisonLabel),
                     wan(layout.comparison.value(QStringLiteral("Revenue"))));
        if (!text.contains(compared))
            faults << QStringLiteral("the report does not say \"%1\"").arg(compared);
    }

    // The copies give the figures the analysis reads from the files.
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements(task.request.financialFiles, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    faults << PeriodLayoutMismatches(layout, sets.first());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(BatchPeriodLayoutsTest)
#include "batch_period_layouts_test.moc"
