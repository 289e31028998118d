/*
 * Runs PublicContentRefresh against a local HTTPS server and checks the snapshot it ends with, the
 * files it leaves and the requests it makes. Publish() puts items and a manifest on the server,
 * and Run() carries out one whole refresh and returns its snapshot. The server and the version
 * counter are shared by all tests, while init() gives each test new, empty folders. Files stay on
 * the server from test to test, so a test has to publish or set a rule before it runs against it.
 * Further tests cover refused content, the cached copies, the lock between two refreshes and
 * destruction during a download.
 */
#include "library/content/published_content_store.h"
#include "library/sync/public_content_refresh.h"
#include "platform/lock/file_lock.h"
#include "tests/platform/http/loopback_https_server.h"
#include "tests/library/sync/test_png.h"
#include "tests/support/published_content_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <thread>

// The public refresh thread against a loopback HTTPS publisher.

namespace {

// Requests and rules use the path with its leading slash; AddFile() takes it without, hence the
// mid(1) where the manifest is added.
const QString kPublicPath = QStringLiteral("/api/v2/content/public");


}   // namespace

class PublicContentRefreshTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void supportItemsBecomeTheSnapshot();
    void refusedManifestWithdrawsTheSelection_data();
    void refusedManifestWithdrawsTheSelection();
    void refusedItemsKeepTheResetSnapshot_data();
    void refusedItemsKeepTheResetSnapshot();
    void unreachableServerOffersTheWindowSlotCache();
    void otherRefreshIsWaitedFor();
    void destroyingInterruptsTheDownload();

private:
    // Publishes the items under versions 1, 2, ... and the manifest over them.
    QByteArray Publish(const QList<QPair<QString, QByteArray>> &items);
    PublishedContentRegistry Run(const QString &server = QString());
    QString SelectionRecord() const;

    LoopbackHttpsServer m_server;
    std::unique_ptr<QTemporaryDir> m_data;
    QString m_public;
    QString m_slot;
    // Never reset, so each published item gets a path of its own and cannot be confused with one
    // from an earlier test.
    int m_version = 0;
};

void PublicContentRefreshTest::initTestCase()
{
    QString error;
    QVERIFY2(m_server.Start(&error), qPrintable(error));
    // Lets the TLS client accept the server's certificate. It has to be set before the first
    // connection, and the file is taken from the server once it has started.
    qputenv("SSL_CERT_FILE", QFile::encodeName(m_server.CaFile()));
}

void PublicContentRefreshTest::init()
{
    m_server.ClearRules();
    m_server.ClearRequests();
    // Replacing the old folder deletes it, so no stored item or selection reaches the next test.
    m_data = std::make_unique<QTemporaryDir>();
    m_public = m_data->filePath(QStringLiteral("public-content"));
    m_slot = m_data->filePath(QStringLiteral("windows/1/public-content"));
}

// Three items in the first call take versions 1 to 3, and the next call starts at 4. The manifest
// always goes to the same path and replaces the one before, while the item files of earlier calls
// stay.
QByteArray PublicContentRefreshTest::Publish(const QList<QPair<QString, QByteArray>> &items)
{
    QJsonArray entries;
    for (const auto &item : items) {
        const int version = ++m_version;
        entries.append(ContentEntry(item.first, item.second, version));
        m_server.AddFile(QStringLiteral("api/v2/content/versions/%1").arg(version), item.second);
    }
    const QByteArray manifest = ContentManifest(entries);
    m_server.AddFile(kPublicPath.mid(1), manifest);
    return manifest;
}

// Without an argument it uses the loopback server. The snapshot is read only after wait() has
// returned, when the thread can no longer change it.
PublishedContentRegistry PublicContentRefreshTest::Run(const QString &server)
{
    PublicContentRefresh refresh(QUrl(server.isEmpty() ? m_server.BaseUrl() : server), m_public, m_slot);
    refresh.start();
    refresh.wait();
    return refresh.Snapshot();
}

// An empty string means that there is no record at all, which differs from "{}", the record of a
// withdrawn selection.
QString PublicContentRefreshTest::SelectionRecord() const
{
    QFile file(ContentSelectionPath(m_public, QStringLiteral("public")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void PublicContentRefreshTest::supportItemsBecomeTheSnapshot()
{
    // The logo has the greatest width allowed, 8192; the refused row further down is one pixel
    // wider.
    Publish({{"support-config", "{\"phone\":\"400-1\"}"}, {"support-qr", TestPng(40, 40)}, {"support-logo", TestPng(8192, 3)}});
    const PublishedContentRegistry snapshot = Run();
    QCOMPARE(snapshot.entries.keys(), (QStringList {"support-config", "support-logo", "support-qr"}));
    QCOMPARE(snapshot.contentDirectory, m_public);
    QVERIFY(snapshot.allowsBuiltIn);
    QCOMPARE(snapshot.ReadVerifiedObject(QStringLiteral("support-config")).value("phone").toString(),
             QStringLiteral("400-1"));
    // Public content is fetched without signing in, so the request must carry no authorization
    // header.
    QVERIFY(!m_server.RequestsFor(kPublicPath).first().value("headers").toObject().contains("authorization"));
    QVERIFY(!QFile::exists(m_public + QStringLiteral("/refresh.lock")));

    // Stored items are not fetched again.
    m_server.ClearRequests();
    QCOMPARE(Run().entries.size(), 3);
    // The single request is the one for the manifest. All three items come from the folder the
    // first run filled.
    QCOMPARE(m_server.Requests().size(), 1);
}

void PublicContentRefreshTest::refusedManifestWithdrawsTheSelection_data()
{
    QTest::addColumn<QString>("case_");
    QTest::newRow("a key besides the support keys") << "extra";
    QTest::newRow("unparsable manifest") << "broken";
    QTest::newRow("401") << "401";
    QTest::newRow("403") << "403";
}

void PublicContentRefreshTest::refusedManifestWithdrawsTheSelection()
{
    QFETCH(QString, case_);
    Publish({{"support-config", "{}"}});
    QCOMPARE(Run().entries.size(), 1);
    // Proves that a selection was in force first, so that "{}" below is the effect of the refusal.
    QVERIFY(SelectionRecord().startsWith(QStringLiteral("{\"manifest\":")));

    if (case_ == QLatin1String("extra"))
        Publish({{"support-config", "{}"}, {"deduction-items", "{}"}});
    else if (case_ == QLatin1String("broken"))
        m_server.AddFile(kPublicPath.mid(1), "{\"schemaVersion\":1,\"entries\":");
    else
        m_server.SetRules({{kPublicPath, QJsonArray {QJsonObject {{"status", case_.toInt()}}}}});
    // The refusal outweighs the cache: the item from the first run was valid, yet it is no longer
    // offered.
    const PublishedContentRegistry snapshot = Run();
    QVERIFY(snapshot.entries.isEmpty());
    QVERIFY(!snapshot.allowsBuiltIn);
    QCOMPARE(SelectionRecord(), QStringLiteral("{}"));
    // Nothing stale is offered afterwards, not even without the server.
    QVERIFY(Run(QStringLiteral("https://127.0.0.1:1")).entries.isEmpty());
}

void PublicContentRefreshTest::refusedItemsKeepTheResetSnapshot_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("support-config holding an array") << "support-config" << QByteArray("[1,2]");
    QTest::newRow("logo 8193 pixels wide") << "support-logo" << TestPng(8193, 2);
    QTest::newRow("qr that is no image") << "support-qr" << QByteArray("{}");
}

void PublicContentRefreshTest::refusedItemsKeepTheResetSnapshot()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, bytes);
    // The manifest is in order here; it is the content of its only item that is refused.
    Publish({{key, bytes}});
    const PublishedContentRegistry snapshot = Run();
    QVERIFY(snapshot.entries.isEmpty());
    QVERIFY(!snapshot.allowsBuiltIn);
    // An empty folder, together with no entries and no built-in content, is the reset state, not a
    // partly filled snapshot.
    QVERIFY(snapshot.contentDirectory.isEmpty());
}

void PublicContentRefreshTest::unreachableServerOffersTheWindowSlotCache()
{
    const QByteArray config = "{\"slot\":1}";
    const QJsonObject entry = ContentEntry(QStringLiteral("support-config"), config, 4);
    const QByteArray manifest = ContentManifest({entry});
    // Builds the cache of the window slot by hand: the selection says what is in force, and the
    // item store holds the bytes it refers to.
    QVERIFY(SaveContentSelection(m_slot, QStringLiteral("public"), manifest));
    QVERIFY(StoreContentItem(m_slot, entry, config));
    // Nothing is expected to listen on this port, so the connection fails without any answer.
    const PublishedContentRegistry snapshot = Run(QStringLiteral("https://127.0.0.1:1"));
    QCOMPARE(snapshot.contentDirectory, m_slot);
    QCOMPARE(snapshot.ReadVerifiedObject(QStringLiteral("support-config")).value("slot").toInt(), 1);

    // A server error offers the cache as well; the public folder's own one
    // goes first once it has a selection.
    m_server.SetRules({{kPublicPath, QJsonArray {QJsonObject {{"status", 500}, {"repeat", true}}}}});
    // The public folder has no selection of its own yet, so the refresh falls back to the slot.
    QCOMPARE(Run().contentDirectory, m_slot);
    Publish({{"support-config", "{\"own\":1}"}});
    m_server.ClearRules();
    // This run succeeds and leaves a selection in the public folder. That is why the next server
    // error is answered with "own" and not with the slot's content.
    QCOMPARE(Run().contentDirectory, m_public);
    m_server.SetRules({{kPublicPath, QJsonArray {QJsonObject {{"status", 500}, {"repeat", true}}}}});
    QCOMPARE(Run().ReadVerifiedObject(QStringLiteral("support-config")).value("own").toInt(), 1);
}

void PublicContentRefreshTest::otherRefreshIsWaitedFor()
{
    Publish({{"support-config", "{\"cached\":2}"}});
    // Fills the cache that the waiting refresh is expected to take over.
    QCOMPARE(Run().entries.size(), 1);
    m_server.ClearRequests();

    // Released after three seconds: the cache the other one wrote is taken.
    platform::FileLock other;
    const std::string lockPath = QFile::encodeName(m_public + QStringLiteral("/refresh.lock")).toStdString();
    // Takes the lock file of the refresh itself, as another running instance would.
    QVERIFY(other.Acquire(lockPath, platform::LockMode::Exclusive));
    // Released from a second thread, because this one is blocked in Run() until the refresh has
    // ended.
    std::thread release([&other] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        other.Release();
    });
    const PublishedContentRegistry waited = Run();
    // Joined before the lock is taken again below, so the two threads never use it at once.
    release.join();
    QCOMPARE(waited.ReadVerifiedObject(QStringLiteral("support-config")).value("cached").toInt(), 2);
    // After waiting, the refresh relies on the cache and does not even ask for the manifest.
    QVERIFY(m_server.Requests().isEmpty());

    // Held for longer than about fifteen seconds: no snapshot.
    QVERIFY(other.Acquire(lockPath, platform::LockMode::Exclusive));
    QElapsedTimer clock;
    clock.start();
    const PublishedContentRegistry given = Run();
    // The bound lies a little under fifteen seconds to allow for timing, and shows that the
    // refresh did not give up early.
    QVERIFY(clock.elapsed() >= 14000);
    // Empty even though the folder holds a usable cache: without the lock it is not offered.
    QVERIFY(given.entries.isEmpty());
    QVERIFY(!given.allowsBuiltIn);
}

void PublicContentRefreshTest::destroyingInterruptsTheDownload()
{
    Publish({{"support-config", "{}"}});
    // Publish() has just used this version for its only item, so the path is that of the item and
    // not of the manifest.
    const QString item = "/api/v2/content/versions/" + QString::number(m_version);
    // Answered well inside the download's own time limit: a refresh that let
    // the download run on would store the item.
    m_server.SetRules({{item, QJsonArray {QJsonObject {{"sleep", 10}, {"serve", true}}}}});
    {
        auto refresh = std::make_unique<PublicContentRefresh>(QUrl(m_server.BaseUrl()), m_public, m_slot);
        refresh->start();
        // Waits until the item has been requested, so that the object is destroyed in the middle
        // of the download and not before it.
        QTRY_VERIFY_WITH_TIMEOUT(m_server.RequestsFor(item).size() == 1, 60000);
        // A QThread must not be destroyed while it runs, so the destructor has to stop the
        // download and wait for the thread to end.
        refresh.reset();
    }
    // The server saw the client leave while it still held the answer.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.AbandonedPaths(), QStringList {item}, 30000);
    // The same key, bytes and version give the entry that was published, so the check looks for
    // the very item whose download was cut off.
    const QJsonObject entry = ContentEntry(QStringLiteral("support-config"), "{}", m_version);
    QVERIFY(!IsStoredContentItem(m_public, entry.value(QStringLiteral("sha256")).toString(), entry));
}

QTEST_MAIN(PublicContentRefreshTest)
#include "public_content_refresh_test.moc"
