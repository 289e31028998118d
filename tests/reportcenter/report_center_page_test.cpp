// The report centre page with its batch panel, offscreen: the runtime root
// comes from QRX_REPORT_RUNTIME_ROOT, as the desktop sets it.
#include "reportcenter/report_center_page.h"

#include "reportcenter/report_batch_panel.h"
#include "tests/resources/report-center/batch_fixtures.h"
#include "tests/support/scoped_environment.h"

#include <QJsonArray>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class ReportCenterPageTest : public QObject
{
    Q_OBJECT
private slots:
    void UploadsThroughThePanel();
};

void ReportCenterPageTest::UploadsThroughThePanel()
{
    QTemporaryDir dir;
    QString runtime;
    QString fixtures;
    const QString failed = PrepareBatchTestTree(dir.path(), false, &runtime, &fixtures);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    ScopedEnvironment environment;
    environment.Set("QRX_REPORT_RUNTIME_ROOT", runtime.toUtf8());
    ReportCenterPage page;
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("pageTitle"))->text(), QStringLiteral("报告中心"));
    ReportBatchPanel *panel = page.findChild<ReportBatchPanel *>(QStringLiteral("reportBatchPanel"));
    QVERIFY(panel);
    QCOMPARE(panel->RuntimeRoot(), runtime);
    QSignalSpy ended(panel, &ReportBatchPanel::RunEnded);
    panel->AddSources({fixtures + QStringLiteral("/combined.xlsx"), fixtures + QStringLiteral("/purchase-a.xlsx")}, false);
    QVERIFY(ended.wait(300000));
    QVERIFY2(panel->IsReady(), qPrintable(panel->Message()));
    QCOMPARE(panel->ImportRecord().value(QStringLiteral("files")).toArray().size(), 2);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("reportMaterial_purchase"))->text(), QStringLiteral("可选 · 已采用1份"));
}

QTEST_MAIN(ReportCenterPageTest)
#include "report_center_page_test.moc"
