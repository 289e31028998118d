#include "app/desktop_session.h"
#include "app/main_window.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/business_vavorari_controller.h"
#include "vavorari/business_vavorari_worker.h"
#include "vavorari/vavorari_types.h"
#include "vavorari/vavorari_workspace.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class DesktopSessionTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ClosingWithAModalDialogEndsTheSession();
    void OffScreenWindowIsCentredBeforeRaising();
    void NullWidgetIsNotRaised();
    void AnalysisRequestsReachTheWorker();

private:
    QTemporaryDir m_data;
};

void DesktopSessionTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
}

void DesktopSessionTest::ClosingWithAModalDialogEndsTheSession()
{
    QPointer<QDialog> dialog;
    bool rejected = false;
    bool rootMarked = false;
    QTimer::singleShot(300, this, [&] {
        MainWindow *window = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            window = window ? window : qobject_cast<MainWindow *>(widget);
        QVERIFY(window);
        rootMarked = window->property("desktopActivationRoot").toBool();
        dialog = new QDialog(window);
        connect(dialog, &QDialog::rejected, this, [&rejected] { rejected = true; });
        dialog->open();   // window-modal
        window->close();
    });
    const bool quitSetting = qApp->quitOnLastWindowClosed();
    QElapsedTimer timer;
    timer.start();
    const int result = DesktopSession(*qApp, QStringLiteral("https://server.zembrak.invalid"),
                                      m_data.path(), AccountSession());
    QCOMPARE(result, 0);
    QVERIFY(timer.elapsed() < 20000);
    QVERIFY(rootMarked);
    QVERIFY(rejected);   // the open dialog was rejected on the next turn
    QVERIFY(!dialog);    // and went with the window
    QCOMPARE(qApp->quitOnLastWindowClosed(), quitSetting);
}

void DesktopSessionTest::OffScreenWindowIsCentredBeforeRaising()
{
    QWidget window;
    window.resize(300, 200);
    window.move(20000, 20000);
    BringWindowToFront(&window);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(available.contains(window.geometry().center()));
    QVERIFY(window.isVisible());
    QVERIFY(window.property("desktopActivationAttention").isValid());
}

void DesktopSessionTest::NullWidgetIsNotRaised()
{
    QVERIFY(!BringWindowToFront(nullptr));
}

void DesktopSessionTest::AnalysisRequestsReachTheWorker()
{
    MainWindow window;
    BusinessVavorariController controller(CreateLegacyBusinessVavorariAdapter());
    ConnectAnalysisWorker(&window, &controller);
    BusinessVavorariWorker *worker = controller.Worker();
    for (int row = 0; row < window.ModuleList()->count(); ++row) {
        if (window.ModuleList()->item(row)->data(Qt::UserRole).toString() == QLatin1String("financial-statements"))
            window.ActivateModule(row);
    }
    auto *page = window.findChild<VavorariWorkspace *>();
    QVERIFY(page);
    const QString gone = QDir(m_data.path()).filePath(QStringLiteral("gone.xlsx"));

    // Page -> window -> worker -> window -> page.
    page->ApplyFinancialSelection({gone}, false);
    QTRY_COMPARE(page->findChild<QLabel *>(QStringLiteral("statusTitle"))->text(), QStringLiteral("文件校验未通过"));
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("statusDetail"))->text(), QStringLiteral("找不到文件：gone.xlsx"));

    // The other requests reach the worker and are answered.
    QSignalSpy failed(worker, &BusinessVavorariWorker::GenerationFailed);
    QSignalSpy imported(worker, &BusinessVavorariWorker::InvoiceImportFinished);
    VavorariParameters parameters;
    parameters.industry = QStringLiteral("other");
    parameters.taxpayerType = QStringLiteral("general");
    parameters.enterpriseSize = QStringLiteral("general");
    parameters.region = QStringLiteral("urban");
    emit window.ReviewRequested(QStringLiteral("financial-statements"), 7, {gone}, parameters);
    VavorariExportRequest request;
    request.vavorariId = QStringLiteral("{none}");
    emit window.ExportRequested(QStringLiteral("financial-statements"), 8, request);
    emit window.InvoiceImportRequested(9, {QString(), QString()});
    QTRY_COMPARE(failed.size(), 2);
    QCOMPARE(failed[0][1].toULongLong(), 7ull);
    QCOMPARE(failed[0][2].toString(), QStringLiteral("找不到文件：gone.xlsx"));
    QCOMPARE(failed[1][1].toULongLong(), 8ull);
    QCOMPARE(failed[1][2].toString(), QStringLiteral("分析结果已失效，请返回文件页重新分析"));
    QTRY_COMPARE(imported.size(), 1);
    QCOMPARE(imported[0][0].toULongLong(), 9ull);
}

QTEST_MAIN(DesktopSessionTest)
#include "desktop_session_test.moc"
