// Publishing a built draft and the task's two phases, on an equity-only
// report (no source files needed).
#include "reportcenter/integrated_report_task.h"

#include "reportcenter/integrated/integrated_report_generator.h"
#include "tests/support/test_install_tree.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

IntegratedReportRequest EquityRequest()
{
    IntegratedReportRequest request;
    request.financial = request.tax = request.invoices = request.closure = false;
    request.equity = true;
    request.owners = {EquityOwnerRow{0, 60, false, -1}, EquityOwnerRow{1, 40, false, -1}};
    return request;
}

}   // namespace

class IntegratedReportTaskTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_tree.UseOwnLocalAppData(); }
    void PublishesOnceAndRefuses();
    void TaskPhases();

private:
    TestInstallTree m_tree;
};

void IntegratedReportTaskTest::PublishesOnceAndRefuses()
{
    const IntegratedReportRequest request = EquityRequest();
    auto cancel = std::make_shared<std::atomic_bool>(false);
    IntegratedReportDraft draft = IntegratedReportGenerator::Build(request, cancel, {});
    QVERIFY2(draft.error.isEmpty(), qPrintable(draft.error));
    const QString folder = m_tree.Path(QStringLiteral("out/报告"));
    const QString target = folder + QStringLiteral("/企业综合分析报告.html");
    QString error;
    QVERIFY2(PublishIntegratedReport(request, draft, target, cancel, &error, false), qPrintable(error));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), draft.document);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("企业综合分析报告.html")});

    // Never replaces, and leaves nothing behind when it refuses.
    QVERIFY(!PublishIntegratedReport(request, draft, target, cancel, &error, false));
    QCOMPARE(error, QStringLiteral("报告目标已存在或目录不可写。"));
    IntegratedReportDraft warned = draft;
    warned.warnings << QStringLiteral("部分资料未能识别企业名称，请确认这些资料属于同一家企业。");
    const QString second = folder + QStringLiteral("/second.html");
    QVERIFY(!PublishIntegratedReport(request, warned, second, cancel, &error, false));
    QCOMPARE(error, QStringLiteral("尚未确认企业及资料期间，未保存报告。"));
    QVERIFY(PublishIntegratedReport(request, warned, second, cancel, &error, true));
    IntegratedReportRequest changed = request;
    changed.parameters.taxHtmlTheme = QStringLiteral("dark");
    QVERIFY(!PublishIntegratedReport(changed, draft, folder + QStringLiteral("/third.html"), cancel, &error, false));
    QCOMPARE(error, QStringLiteral("报告结果或所选资料已失效，未保存报告，请重新生成。"));
    cancel->store(true);
    QVERIFY(!PublishIntegratedReport(request, draft, folder + QStringLiteral("/fourth.html"), cancel, &error, false));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void IntegratedReportTaskTest::TaskPhases()
{
    IntegratedReportTask build;
    build.request = EquityRequest();
    build.outputFolder = m_tree.Path(QStringLiteral("phases"));
    build.start();
    QVERIFY(build.wait(120000));
    QVERIFY2(build.draft.error.isEmpty(), qPrintable(build.draft.error));
    QCOMPARE(build.progressStep.load(), 6);
    QVERIFY(QDir(build.outputFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());   // the write check is gone

    IntegratedReportTask publish;
    publish.publishPhase = true;
    publish.request = build.request;
    publish.draft = build.draft;
    publish.targetPath = QDir(build.outputFolder).filePath(QStringLiteral("r.html"));
    publish.start();
    QVERIFY(publish.wait(120000));
    QVERIFY2(publish.published, qPrintable(publish.publishText));
    QVERIFY(QFile::exists(publish.targetPath));

    // An output folder that cannot be made ends the build phase at once.
    m_tree.AddFile(QStringLiteral("blocked"), "a file, not a folder");
    IntegratedReportTask blocked;
    blocked.request = EquityRequest();
    blocked.outputFolder = m_tree.Path(QStringLiteral("blocked/reports"));
    blocked.start();
    QVERIFY(blocked.wait(60000));
    QVERIFY(blocked.writeCheckFailed);
    QCOMPARE(blocked.draft.error, QStringLiteral("报告保存位置不可写，请更换保存位置后重试。"));
    QVERIFY(blocked.draft.chapters.isEmpty());
}

QTEST_GUILESS_MAIN(IntegratedReportTaskTest)
#include "integrated_report_task_test.moc"
