// One company's statements in every layout of make_statement_layouts.py,
// taken in by the report centre: the batch script run as the report centre
// runs it (the embedded runtime, the real workers), its record of each file,
// then the review's reading of the chosen statements, the readiness check's
// review of the analysis copies it prepared and the import those copies
// give. Every layout must name the company, take both statement roles and
// give the same figures as the statement analysis, or be refused for its
// true reason.
#include "reportcenter/batch/unreadable_statements.h"
#include "reportcenter/integrated/integrated_report_records.h"
#include "reportcenter/integrated/report_readiness_task.h"
#include "reportcenter/integrated/report_request_sources.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/statement_layouts.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/business_vavorari_worker.h"
#include "vavorari/import/business_workbook_reader.h"
#include "vavorari/statement_import/statement_import.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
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

// The days a period the review shows lists, as ISO dates.
QStringList ListedDays(const QString &period)
{
    static const QRegularExpression day(
        QStringLiteral("((?:19|20)[0-9]{2})\\s*[年/.-]\\s*([0-9]{1,2})\\s*[月/.-]\\s*([0-9]{1,2})"));
    QStringList days;
    for (auto it = day.globalMatch(period.normalized(QString::NormalizationForm_KC)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        days << QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
                    .toString(Qt::ISODate);
    }
    return days;
}

}   // namespace

class BatchStatementLayoutsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void SameFiguresFromEveryLayout_data();
    void SameFiguresFromEveryLayout();

private:
    BatchScriptRun Import(const QStringList &paths);
    // The selection once the user picked the named sheets of each role.
    QJsonObject Choose(const QJsonObject &imported, const QMap<QString, QString> &sheets, QStringList *faults);

    QTemporaryDir m_dir;
    QString m_runtime;
    QString m_script;
    QList<StatementLayout> m_layouts;
};

void BatchStatementLayoutsTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    QVERIFY(m_dir.isValid());
    m_runtime = m_dir.filePath(QStringLiteral("runtime-root"));
    const QString laid = LayOutReportRuntime(m_runtime);
    QVERIFY2(laid.isEmpty(), qPrintable(laid));
    // The readiness check reads the copies through the same workers.
    qputenv("QRX_SHEETLYNX_PATH", (m_runtime + QStringLiteral("/sheetlynx")).toUtf8());
    qputenv("QRX_PAGEGLEAM_PATH", (m_runtime + QStringLiteral("/pagegleam")).toUtf8());
    m_script = ExtractBatchScript(m_dir.path(), QStringLiteral("batch-")
                                                    + QUuid::createUuid().toString(QUuid::WithoutBraces)
                                                    + QStringLiteral(".py"));
    QVERIFY(!m_script.isEmpty());
    const QString folder = m_dir.filePath(QStringLiteral("layouts"));
    const QString made = MakeStatementLayoutsOfTestPart(folder);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    QString error;
    m_layouts = ReadStatementLayouts(folder, &error);
    QVERIFY2(!m_layouts.isEmpty(), qPrintable(error));
}

BatchScriptRun BatchStatementLayoutsTest::Import(const QStringList &paths)
{
    return ImportBatchSources(m_runtime, m_script, m_dir.path(), QJsonArray::fromStringList(paths));
}

QJsonObject BatchStatementLayoutsTest::Choose(const QJsonObject &imported, const QMap<QString, QString> &sheets,
                                              QStringList *faults)
{
    QJsonObject picked;
    const QJsonArray files = imported.value(QStringLiteral("files")).toArray();
    for (auto it = sheets.begin(); it != sheets.end(); ++it) {
        QJsonObject byFile;
        for (int file = 0; file < files.size(); ++file) {
            const QJsonArray listed =
                files.at(file).toObject().value(QStringLiteral("inspection")).toObject().value(QStringLiteral("sheets")).toArray();
            for (int sheet = 0; sheet < listed.size(); ++sheet)
                if (listed.at(sheet).toObject().value(QStringLiteral("name")).toString() == it.value())
                    byFile.insert(QString::number(file), sheet);
        }
        if (byFile.isEmpty())
            *faults << QStringLiteral("no sheet %1 to pick").arg(it.value());
        picked.insert(it.key(), byFile);
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString directory = imported.value(QStringLiteral("directory")).toString();
    const QJsonObject request{
        {QStringLiteral("action"), QStringLiteral("select")},
        {QStringLiteral("files"), files},
        {QStringLiteral("choices"), QJsonObject{{QStringLiteral("sheets"), picked}}},
        {QStringLiteral("vavorariRoles"), QJsonArray::fromStringList({"balance", "profit", "purchase", "sales"})},
        {QStringLiteral("sourceFingerprints"), imported.value(QStringLiteral("sourceFingerprints"))},
        {QStringLiteral("requestId"), id},
        {QStringLiteral("stagingParent"), directory},
        {QStringLiteral("runtimeRoot"), m_runtime},
        {QStringLiteral("progressPath"), directory + QStringLiteral("/progress-") + id + QStringLiteral(".json")},
    };
    const BatchScriptRun run = RunBatchScript(m_runtime, m_script, BatchRequestLine(request));
    if (!run.finished || run.exitCode != 0)
        *faults << QStringLiteral("the pick was refused: ") + QString::fromUtf8(run.out);
    return run.answer.value(QStringLiteral("selection")).toObject();
}

void BatchStatementLayoutsTest::SameFiguresFromEveryLayout_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_layouts.size(); ++i)
        QTest::newRow(qPrintable(m_layouts.at(i).name + QStringLiteral(" (") + m_layouts.at(i).layout
                                 + QLatin1Char(')')))
            << i;
}

void BatchStatementLayoutsTest::SameFiguresFromEveryLayout()
{
    QFETCH(int, index);
    StatementLayout layout = m_layouts.at(index);
    if (!layout.batchRefusal.isEmpty())
        layout.refusal = layout.batchRefusal;
    const BatchScriptRun run = Import(layout.files);
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, run.out.constData());
    QStringList faults;
    QStringList roles;
    QStringList companies;
    bool refused = false;
    for (const QJsonValue &value : run.answer.value(QStringLiteral("files")).toArray()) {
        const QJsonObject file = value.toObject();
        const QString source = Strings(file.value(QStringLiteral("sources"))).join(QLatin1Char(','));
        const QString message = file.value(QStringLiteral("message")).toString();
        if (file.value(QStringLiteral("status")).toString() != QLatin1String("recognized")) {
            // A file the layout must be refused for, refused with its reason.
            if (!layout.refusal.isEmpty() && RefusalMismatch(layout, message).isEmpty()) {
                refused = true;
                continue;
            }
            faults << QStringLiteral("%1: %2 %3").arg(source, file.value(QStringLiteral("status")).toString(),
                                                    message);
        }
        const QJsonObject inspection = file.value(QStringLiteral("inspection")).toObject();
        roles << Strings(inspection.value(QStringLiteral("roles")));
        for (const QString &company : Strings(inspection.value(QStringLiteral("companies"))))
            if (!companies.contains(company))
                companies << company;
        // The file's period is its statements' own, not every date on the
        // page (an opening column's, the year before's).
        const QString period = inspection.value(QStringLiteral("period")).toString();
        if (!period.isEmpty() && !period.contains(QStringLiteral("2023")))
            faults << QStringLiteral("%1: period \"%2\"").arg(source, period);
        for (const QString &day : ListedDays(period))
            if (!layout.periodDays.contains(day))
                faults << QStringLiteral("%1: period \"%2\" lists %3").arg(source, period, day);
    }
    if (refused) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        return;
    }
    for (const QString &role : {QStringLiteral("balance"), QStringLiteral("profit")})
        if (!roles.contains(role))
            faults << QStringLiteral("no %1 sheet among %2").arg(role, roles.join(QLatin1Char(',')));
    const QStringList company = layout.company.isEmpty() ? QStringList() : QStringList {layout.company};
    if (companies != company)
        faults << QStringLiteral("companies \"%1\"").arg(companies.join(QStringLiteral("\", \"")));
    QJsonObject selection = run.answer.value(QStringLiteral("selection")).toObject();
    if (!layout.choose.isEmpty()) {
        // A workbook of several sets: the review asks which sheets, and the
        // user picks them.
        if (selection.value(QStringLiteral("ready")).toBool())
            faults << QStringLiteral("ready without asking which of the sets");
        selection = Choose(run.answer, layout.choose, &faults);
    }
    if (!selection.value(QStringLiteral("ready")).toBool()) {
        QStringList reasons;
        for (const QJsonValue &problem : selection.value(QStringLiteral("problems")).toArray())
            reasons << problem.toObject().value(QStringLiteral("reason")).toString();
        faults << QStringLiteral("not ready: ") + reasons.join(QStringLiteral("; "));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // The readiness check reviews the analysis copies the page would send.
    ReportReadinessTask task;
    task.request.financialFiles = SelectedSourcePaths(run.answer, selection, QStringLiteral("financial"));
    task.request.parameters = StatementLayoutParameters();
    task.reviewStatements = true;
    QVERIFY(!task.request.financialFiles.isEmpty());
    task.start();
    QVERIFY(task.wait());
    if (!layout.refusal.isEmpty() || !task.moduleReady.at(0)) {
        QVERIFY2(!task.moduleReady.at(0), "ready for a layout that must be refused");
        const QString fault = RefusalMismatch(layout, task.moduleMessages.at(0));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        return;
    }

    // The review reads the chosen statements as the analysis reads them:
    // none the analysis takes is called unreadable there.
    for (const QJsonValue &value : UnreadableChosenStatements(run.answer.value(QStringLiteral("files")).toArray(),
                                                              selection, [] { return true; }))
        faults << QStringLiteral("the review calls the %1 unreadable: %2")
                      .arg(value.toObject().value(QStringLiteral("role")).toString(),
                           value.toObject().value(QStringLiteral("reason")).toString());

    // A statement that does not add up is ready, and says so.
    if (!layout.noted.isEmpty() && !task.moduleMessages.at(0).contains(layout.noted))
        faults << QStringLiteral("readiness without a note of %1: %2").arg(layout.noted, task.moduleMessages.at(0));
    // Figures that add up: each line read otherwise than its form's own is
    // said so, and nothing else but totals computed from the terms of
    // formulas without results.
    if (layout.noted.isEmpty())
        faults << ReadinessNotesMismatches(layout, task.moduleMessages.at(0));

    // The figures of the analysis those copies give.
    BusinessVavorariWorker worker(new LegacyBusinessVavorariAdapter(m_dir.filePath(QStringLiteral("out"))));
    QSignalSpy previews(&worker, &BusinessVavorariWorker::FinancialPreviewReady);
    worker.Validate(QStringLiteral("financial-statements"), 1, task.request.financialFiles,
                    StatementLayoutParameters());
    QCOMPARE(previews.size(), 1);
    faults << PreviewMismatches(layout, previews.first().at(2).value<FinancialPreviewData>());
    BusinessWorkbookReader reader;
    QList<FinancialStatementSet> sets;
    QString error;
    QVERIFY2(ImportFinancialStatements(task.request.financialFiles, &sets, &error, &reader), qPrintable(error));
    QCOMPARE(sets.size(), 1);
    faults << StatementLayoutMismatches(layout, sets.first());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(BatchStatementLayoutsTest)
#include "batch_statement_layouts_test.moc"
