#include "app/desktop_session.h"
#include "app/desktop_startup.h"
#include "app/main_window.h"
#include "library/content/published_content_registry.h"
#include "tests/platform/http/loopback_https_server.h"
#include "tests/support/published_content_fixture.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/business_vavorari_controller.h"
#include "vavorari/business_vavorari_worker.h"
#include "vavorari/vavorari_types.h"
#include "vavorari/vavorari_workspace.h"

#include <QApplication>
#include <QJsonArray>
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
    void PublicContentIsInstalledWhileNoAccountIsSynchronised_data();
    void PublicContentIsInstalledWhileNoAccountIsSynchronised();
    void FailedSynchronisationIsShownInTheMainWindow();
    void OfflineWithoutSignInShowsTheNoticeUntilThePublicRefresh();

private:
    QTemporaryDir m_data;
};

void DesktopSessionTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    // No stored server address: the shipped one.
    qputenv("XDG_CONFIG_HOME", QDir(m_data.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qunsetenv("QRX_SERVER_BASE_URL");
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
    const int result = DesktopSession(*qApp, QStringLiteral("https://server.zembrak.invalid"),
                                      m_data.path(), AccountSession());
    QCOMPARE(result, 0);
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

namespace {

QJsonObject PublishItem(LoopbackHttpsServer &server, const QString &key, const QByteArray &bytes, int version)
{
    server.AddFile(QStringLiteral("api/v2/content/versions/%1").arg(version), bytes);
    return ContentEntry(key, bytes, version);
}

const char kNotSignedInNotice[] =
    "尚未完成联网登录验证。 暂无可用资料，仅限制依赖这些资料的操作。请下次联网登录时重试。";

// The notice the first visible main window shows, empty for none.
QString ShownNotice(bool *found)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!qobject_cast<MainWindow *>(widget) || !widget->isVisible())
            continue;
        *found = true;
        auto *label = widget->findChild<QLabel *>(QStringLiteral("contentSnapshotNotice"));
        return label ? label->text() : QString();
    }
    *found = false;
    return QString();
}

} // namespace

void DesktopSessionTest::PublicContentIsInstalledWhileNoAccountIsSynchronised_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("publicOnly");
    QTest::newRow("waiting for a sign-in") << false << false;
    QTest::newRow("account synchronised") << true << false;
    // A session that may only read public content synchronises no account.
    QTest::newRow("public-only sign-in") << true << true;
}

void DesktopSessionTest::PublicContentIsInstalledWhileNoAccountIsSynchronised()
{
    // The public refresh ends well after the account synchronisation.
    QFETCH(bool, signedIn);
    QFETCH(bool, publicOnly);
    LoopbackHttpsServer server;
    QString error;
    QVERIFY2(server.Start(&error), qPrintable(error));
    qputenv("SSL_CERT_FILE", QFile::encodeName(server.CaFile()));
    const QJsonObject support = PublishItem(server, QStringLiteral("support-config"), "{\"phone\":\"400\"}", 1);
    server.AddFile(QStringLiteral("api/v2/content/public"), ContentManifest({support}));
    server.SetRules({{"/api/v2/content/public", QJsonArray {QJsonObject {{"sleep", 1.5}, {"serve", true}}}}});
    server.AddFile(QStringLiteral("api/v2/content/manifest"),
                   ContentManifest({PublishItem(server, QStringLiteral("help-config"), "{\"a\":1}", 2)}));
    QTemporaryDir data;
    AccountSession session;
    if (signedIn) {
        session.accountId = QStringLiteral("acct-1");
        session.bearerToken = QStringLiteral("desk-token");
        session.publicOnly = publicOnly;
    }
    const bool synchronised = signedIn && !publicOnly;
    const QString publicItem =
        data.filePath(QStringLiteral("public-content/") + support.value(QStringLiteral("sha256")).toString());
    QStringList keys;
    QString folder;
    QString notice;
    QString shown;
    bool found = false;
    bool refreshed = false;
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!found)
            shown = ShownNotice(&found);
        // Waiting for a sign-in the result is installed once the refresh ends;
        // after the sync, give a late refresh time to (wrongly) install its own.
        if (!refreshed) {
            refreshed = QFile::exists(publicItem);
            if (!refreshed && clock.elapsed() < 15000)
                return;
            clock.restart();
        }
        const bool installed = PublishedContentRegistry::Instance().entries.contains(QStringLiteral("support-config"));
        if (synchronised ? clock.elapsed() < 1500 : !installed && clock.elapsed() < 15000)
            return;
        keys = PublishedContentRegistry::Instance().entries.keys();
        folder = PublishedContentRegistry::Instance().contentDirectory;
        notice = PublishedContentRegistry::Instance().notice;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<MainWindow *>(widget))
                widget->close();
        }
        poll.stop();
    });
    poll.start(50);
    QCOMPARE(DesktopSession(*qApp, server.BaseUrl(), data.path(), session), 0);
    QVERIFY(refreshed);
    QVERIFY(found);
    // Waiting for a sign-in the window shows why nothing is available until
    // the public content takes the registry's place.
    QCOMPARE(shown, synchronised ? QString() : QString::fromUtf8(kNotSignedInNotice));
    QCOMPARE(notice, QString());
    if (synchronised) {
        QCOMPARE(keys, QStringList {QStringLiteral("help-config")});
        QCOMPARE(folder, data.filePath(QStringLiteral("content")));
    } else {
        QCOMPARE(keys, QStringList {QStringLiteral("support-config")});
        QCOMPARE(folder, data.filePath(QStringLiteral("public-content")));
    }
    QCOMPARE(PublishedContentRegistry::Current()->entries.keys(), keys);
}

void DesktopSessionTest::FailedSynchronisationIsShownInTheMainWindow()
{
    LoopbackHttpsServer server;
    QString error;
    QVERIFY2(server.Start(&error), qPrintable(error));
    qputenv("SSL_CERT_FILE", QFile::encodeName(server.CaFile()));
    server.SetRules({{"/api/v2/content/manifest", QJsonArray {QJsonObject {{"status", 401}}}}});
    QTemporaryDir data;
    AccountSession session;
    session.accountId = QStringLiteral("acct-2");
    session.bearerToken = QStringLiteral("refused-token");
    QString notice;
    bool found = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!qobject_cast<MainWindow *>(widget) || !widget->isVisible())
                continue;
            if (auto *label = widget->findChild<QLabel *>(QStringLiteral("contentSnapshotNotice")))
                notice = label->text();
            found = true;
            widget->close();
            poll.stop();
        }
    });
    poll.start(50);
    QCOMPARE(DesktopSession(*qApp, server.BaseUrl(), data.path(), session), 0);
    QVERIFY(found);
    QCOMPARE(notice, QStringLiteral("资料同步失败。 暂无可用资料，仅限制依赖这些资料的操作。请下次联网登录时重试。"));
    QVERIFY(!PublishedContentRegistry::Instance().allowsBuiltIn);
}


// As shipped, with nobody signed in: the server address never resolves.
void DesktopSessionTest::OfflineWithoutSignInShowsTheNoticeUntilThePublicRefresh()
{
    QTemporaryDir data;
    QString shown;
    bool found = false;
    bool replaced = false;
    QTimer poll;
    QElapsedTimer clock;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!found) {
            shown = ShownNotice(&found);
            clock.start();
            return;
        }
        // The refresh ends once the name fails to resolve; its (empty)
        // snapshot then takes the notice's place.
        replaced = PublishedContentRegistry::Instance().notice.isEmpty();
        if (!replaced && clock.elapsed() < 60000)
            return;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<MainWindow *>(widget))
                widget->close();
        }
        poll.stop();
    });
    poll.start(20);
    QCOMPARE(ServerBaseAddress(), QStringLiteral("https://server.zembrak.invalid"));
    QCOMPARE(DesktopSession(*qApp, ServerBaseAddress(), data.path(), AccountSession()), 0);
    QVERIFY(found);
    QCOMPARE(shown, QString::fromUtf8(kNotSignedInNotice));
    QVERIFY(replaced);
    QVERIFY(PublishedContentRegistry::Instance().entries.isEmpty());
    QVERIFY(!PublishedContentRegistry::Instance().allowsBuiltIn);
}

QTEST_MAIN(DesktopSessionTest)
#include "desktop_session_test.moc"
