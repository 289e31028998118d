/*
 * The tests lay out a manifest and item bytes on a loopback server, run SyncAccountContent()
 * against them and check three results: the returned flag with its error text, the process-wide
 * PublishedContentRegistry, and the requests the server recorded. Publish() and Client() prepare a
 * run, Sync() performs it, and Step() scripts answers that come before the server's normal ones.
 * init() gives every test a new data folder and an empty registry, so a test that needs a cache
 * builds it itself, by a first successful run or by storing a selection and items directly. The
 * lock and waiting tests run in real time and take many seconds.
 */
#include "library/content/published_content_store.h"
#include "library/sync/sync_account_content.h"
#include "platform/lock/file_lock.h"
#include "tests/platform/http/loopback_https_server.h"
#include "tests/support/published_content_fixture.h"
#include "update/account/account_client.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

// The account synchronisation against a loopback HTTPS publisher whose
// manifest and items the tests lay out and whose answers they script.

namespace {

// Rules and recorded requests use the path with its leading slash, while AddFile() takes it
// without, hence the mid(1) at the calls.
const QString kManifestPath = QStringLiteral("/api/v2/content/manifest");
// The common tail of the expected failure messages. It begins with a space, and the tests compare
// the whole text, so a changed space or stop fails them.
const QString kSuffix = QStringLiteral(" 暂无可用资料，仅限制依赖这些资料的操作。请下次联网登录时重试。");
// cleanup() searches the written files for exactly these bytes.
const QByteArray kToken = "sync-secret-token";

// Lower-case hex of the SHA-256. The same string names an item's lock file, so the lock tests can
// work out that path before the synchronisation runs.
QString Sha(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A null title keeps whatever ContentEntry() put there. An empty but non-null string would be
// inserted, because the test is isNull() and not isEmpty().
QJsonObject Entry(const QString &key, const QByteArray &bytes, int version, const QString &title = QString())
{
    QJsonObject entry = ContentEntry(key, bytes, version);
    if (!title.isNull())
        entry.insert(QStringLiteral("title"), title);
    return entry;
}

QByteArray Manifest(const QJsonArray &entries)
{
    return ContentManifest(entries);
}

// One scripted answer. A path's steps are used up one per request, and after the last one the
// server gives its normal answer again: one 429 step makes the first request fail and the second
// succeed. The tests rely on this to prove how often a request is repeated.
QJsonObject Step(int status, const QJsonObject &headers = {})
{
    return {{QStringLiteral("status"), status}, {QStringLiteral("headers"), headers}};
}

}   // namespace

// QtTest runs initTestCase() once, and init() and cleanup() around each test function and each
// data row. The server therefore lives through the whole run, while the folders and the registry
// last for one test.
class SyncAccountContentTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void withoutTokenNothingIsSent();
    void downloadsUnderTheProgressDialog();
    void storedItemsNeedNoRequest();
    void itemsComeFromTheWindowSlot();
    void manifestRefused_data();
    void manifestRefused();
    void serverRefusalSkipsTheCache_data();
    void serverRefusalSkipsTheCache();
    void unreachableServerUsesTheWindowSlotCache();
    void busyServerIsWaitedForAtMostTenSeconds();
    void thirdBusyAnswerRunsTheCachePath();
    void heldItemLock();
    void signOutDuringTheLockWait();
    void incompatibleContentIsRefused();
    void totalSizeLimit();
    void failedSelectionStaysForTheNextCache();

private:
    // Publishes the entries' items and the manifest over them.
    QByteArray Publish(const QList<QPair<QJsonObject, QByteArray>> &items);
    // An empty server address means the loopback server. An empty token gives a client that has
    // not signed in.
    std::unique_ptr<AccountClient> Client(const QString &server = QString(), const QByteArray &token = kToken);
    bool Sync(const AccountClient &client, QString *error);
    int ItemRequests() const;

    // Shared by all tests, so init() has to clear its rules and its request log; otherwise the
    // request counts would include earlier tests.
    LoopbackHttpsServer m_server;
    // Deletes its folder when init() replaces it, and with it everything the previous test stored.
    std::unique_ptr<QTemporaryDir> m_data;
    // The account's content folder, where the synchronisation stores items. init() only sets the
    // path; a test that puts a lock file there first must create the folder.
    QString m_account;
    // The window slot's content folder, the second place where items and a cached selection are
    // looked for.
    QString m_slot;
};

void SyncAccountContentTest::initTestCase()
{
    QString error;
    QVERIFY2(m_server.Start(&error), qPrintable(error));
    // OpenSSL reads the CA certificates it trusts from the file named here. It is set before any
    // test opens a connection, since the loopback server's certificate comes from its own CA.
    qputenv("SSL_CERT_FILE", QFile::encodeName(m_server.CaFile()));
}

void SyncAccountContentTest::init()
{
    m_server.ClearRules();
    m_server.ClearRequests();
    m_data = std::make_unique<QTemporaryDir>();
    m_account = m_data->filePath(QStringLiteral("content"));
    m_slot = m_data->filePath(QStringLiteral("windows/1/content"));
    // The registry is a process-wide object, so entries or a notice left by the previous test
    // would otherwise be taken for results of this one.
    PublishedContentRegistry::Instance() = PublishedContentRegistry();
}

// Runs after each test, while m_data still exists. The walk starts at the data folder and so
// covers both m_account and m_slot. The first file holding the token ends it and is named in the
// failure.
void SyncAccountContentTest::cleanup()
{
    // No token in anything the synchronisation wrote.
    QDirIterator files(m_data->path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains(kToken), qPrintable(file.fileName()));
    }
}

// Each pair holds the manifest entry and the bytes really served for it. They are passed
// separately so that a test can serve bytes which do not match the entry. A second call puts a new
// manifest in place of the earlier one.
QByteArray SyncAccountContentTest::Publish(const QList<QPair<QJsonObject, QByteArray>> &items)
{
    QJsonArray entries;
    for (const auto &item : items) {
        entries.append(item.first);
        // The entry's own url decides where its bytes are served: "/api/v2/content/versions/3" is
        // added as "api/v2/content/versions/3".
        m_server.AddFile(item.first.value(QStringLiteral("url")).toString().mid(1), item.second);
    }
    const QByteArray manifest = Manifest(entries);
    m_server.AddFile(kManifestPath.mid(1), manifest);
    return manifest;
}

// The account id becomes the second half of the content scope, after the server address. A client
// for another server thus has another scope and does not share its cached selection.
std::unique_ptr<AccountClient> SyncAccountContentTest::Client(const QString &server, const QByteArray &token)
{
    return std::make_unique<AccountClient>(QUrl(server.isEmpty() ? m_server.BaseUrl() : server), token,
                                           QJsonObject {{QStringLiteral("account_id"), QStringLiteral("acct-7")}},
                                           3600 * 1000);
}

// Passes the window slot every time. Tests that must run without a slot call SyncAccountContent()
// directly with an empty path.
bool SyncAccountContentTest::Sync(const AccountClient &client, QString *error)
{
    return SyncAccountContent(client, m_account, error, m_slot);
}

// Counts by path prefix, each match adding true as 1. Manifest requests do not match: one manifest
// and two item requests give 2.
int SyncAccountContentTest::ItemRequests() const
{
    int count = 0;
    for (const QJsonObject &request : m_server.Requests())
        count += request.value(QStringLiteral("path")).toString().startsWith(QStringLiteral("/api/v2/content/versions/"));
    return count;
}

void SyncAccountContentTest::withoutTokenNothingIsSent()
{
    const auto client = Client(QString(), QByteArray());
    // The text is preset to show that a run replaces it: with the reason on failure, with an empty
    // string on success.
    QString error = QStringLiteral("old");
    QVERIFY(!Sync(*client, &error));
    QCOMPARE(error, QStringLiteral("尚未完成联网登录验证。") + kSuffix);
    // A failed run also installs a result: no entries, no folder, built-in content not allowed,
    // and the error text as the notice.
    const PublishedContentRegistry &installed = PublishedContentRegistry::Instance();
    QCOMPARE(installed.notice, error);
    QVERIFY(!installed.allowsBuiltIn);
    QVERIFY(installed.entries.isEmpty());
    QVERIFY(installed.contentDirectory.isEmpty());
    QVERIFY(m_server.Requests().isEmpty());
}

void SyncAccountContentTest::downloadsUnderTheProgressDialog()
{
    const QByteArray config = "{\"hotline\":\"400-000\"}";
    const QByteArray rates = "{\"rates\":[1,2]}";
    Publish({{Entry(QStringLiteral("help-config"), config, 3), config},
             {Entry(QStringLiteral("rate-table"), rates, 12), rates}});
    // The first item is answered late, so that the progress dialog stays up long enough for the
    // probe to see it.
    m_server.SetRules({{"/api/v2/content/versions/3",
                        QJsonArray {QJsonObject {{"sleep", 0.4}, {"serve", true}}}}});
    // Holds what the last tick saw of a visible dialog. If none was ever seen it stays empty, and
    // the checks of label, title and width below fail.
    QJsonObject seen;
    QTimer probe;
    // The synchronisation runs on this thread and blocks the test function. The probe can fire
    // only because events are still processed during the wait.
    connect(&probe, &QTimer::timeout, this, [&seen] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QProgressDialog *>(widget);
            if (!dialog || dialog->objectName() != QLatin1String("contentUpgradeProgress") || !dialog->isVisible())
                continue;
            const Qt::WindowFlags flags = dialog->windowFlags();
            // Copies the values instead of keeping the widget, which is gone by the time they are
            // checked. A range of 0 to 0 is how QProgressDialog shows a busy bar without a
            // percentage.
            seen = {{"label", dialog->labelText()},
                    {"title", dialog->windowTitle()},
                    {"busy", dialog->minimum() == 0 && dialog->maximum() == 0},
                    {"modal", dialog->windowModality() == Qt::ApplicationModal},
                    {"width", dialog->minimumWidth()},
                    {"parent", dialog->parentWidget() != nullptr},
                    {"cancel", !dialog->findChildren<QPushButton *>().isEmpty()},
                    {"flags", flags.testFlag(Qt::WindowTitleHint) && flags.testFlag(Qt::CustomizeWindowHint)
                                  && !flags.testFlag(Qt::WindowCloseButtonHint)}};
        }
    });
    probe.start(20);
    const auto client = Client();
    QString error = QStringLiteral("old");
    QVERIFY(Sync(*client, &error));
    probe.stop();
    QVERIFY(error.isEmpty());
    QCOMPARE(seen.value("label").toString(), QStringLiteral("正在升级，请稍候…"));
    QCOMPARE(seen.value("title").toString(), QStringLiteral("正在升级"));
    QVERIFY(seen.value("busy").toBool());
    QVERIFY(seen.value("modal").toBool());
    QCOMPARE(seen.value("width").toInt(), 360);
    QVERIFY(!seen.value("parent").toBool());
    QVERIFY(!seen.value("cancel").toBool());
    QVERIFY(seen.value("flags").toBool());
    // Hidden dialogs count here as well: the dialog must be destroyed, not just closed.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(widget->objectName() != QLatin1String("contentUpgradeProgress"));

    const PublishedContentRegistry &installed = PublishedContentRegistry::Instance();
    QCOMPARE(installed.contentDirectory, m_account);
    QVERIFY(installed.allowsBuiltIn);
    QVERIFY(installed.notice.isEmpty());
    QCOMPARE(installed.entries.keys(), (QStringList {"help-config", "rate-table"}));
    QCOMPARE(PublishedContentRegistry::ReadObject(QStringLiteral("help-config")).value("hotline").toString(),
             QStringLiteral("400-000"));
    QCOMPARE(PublishedContentRegistry::Current()->entries.size(), 2);
    // The item locks are files beside the items, and none may remain after a finished run.
    QVERIFY(!QDir(m_account).entryList({QStringLiteral("*.lock")}).size());

    // The manifest went with the token, the scope is server and account.
    const QJsonObject sent = m_server.RequestsFor(kManifestPath).first().value("headers").toObject();
    QCOMPARE(sent.value("authorization").toString(), QStringLiteral("Bearer ") + QString::fromLatin1(kToken));
    QCOMPARE(AccountContentScope(*client), QUrl(m_server.BaseUrl()).toString() + QStringLiteral("|acct-7"));
    QVERIFY(QFileInfo::exists(ContentSelectionPath(m_account, AccountContentScope(*client))));
}

void SyncAccountContentTest::storedItemsNeedNoRequest()
{
    const QByteArray config = "{\"a\":1}";
    const QJsonObject entry = Entry(QStringLiteral("help-config"), config, 5);
    Publish({{entry, config}});
    // The item is in place before the run, so only the manifest has to be fetched. With nothing to
    // download, the progress dialog must not appear either.
    QVERIFY(StoreContentItem(m_account, entry, config));
    bool dialog = false;
    QTimer probe;
    connect(&probe, &QTimer::timeout, this, [&dialog] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            dialog = dialog || widget->objectName() == QLatin1String("contentUpgradeProgress");
    });
    probe.start(5);
    const auto client = Client();
    QString error;
    QVERIFY(Sync(*client, &error));
    QCOMPARE(ItemRequests(), 0);
    QVERIFY(!dialog);
}

void SyncAccountContentTest::itemsComeFromTheWindowSlot()
{
    const QByteArray config = "{\"slot\":true}";
    const QJsonObject entry = Entry(QStringLiteral("help-config"), config, 6);
    Publish({{entry, config}});
    // Stored only in the slot. The run must take it from there without a request and leave a copy
    // in the account folder, which the last check looks for.
    QVERIFY(StoreContentItem(m_slot, entry, config));
    const auto client = Client();
    QString error;
    QVERIFY(Sync(*client, &error));
    QCOMPARE(ItemRequests(), 0);
    QVERIFY(IsStoredContentItem(m_account, Sha(config), entry));
}

// Each row names a way to spoil the publication and the message expected for it. Where one item is
// at fault the message carries its title, so the untitled row expects nothing between the colon
// and the full stop.
void SyncAccountContentTest::manifestRefused_data()
{
    QTest::addColumn<QString>("case_");
    QTest::addColumn<QString>("message");
    QTest::newRow("invalid manifest") << "invalid" << "后台资料清单无效。";
    QTest::newRow("item of the wrong digest") << "digest" << "资料下载或校验失败：帮助配置。";
    QTest::newRow("item without title") << "untitled" << "资料下载或校验失败：。";
    QTest::newRow("item missing") << "missing" << "资料下载或校验失败：帮助配置。";
    QTest::newRow("folder not writable") << "folder" << "无法保存资料版本，请检查本机磁盘空间。";
}

void SyncAccountContentTest::manifestRefused()
{
    QFETCH(QString, case_);
    QFETCH(QString, message);
    const QByteArray config = "{\"a\":2}";
    QJsonObject entry = Entry(QStringLiteral("help-config"), config, 8, QStringLiteral("帮助配置"));
    if (case_ == QLatin1String("invalid")) {
        // This is well-formed JSON, so the refusal comes from checking the manifest's content and
        // not from parsing it.
        m_server.AddFile(kManifestPath.mid(1), "{\"schemaVersion\":2,\"entries\":[]}");
    } else if (case_ == QLatin1String("digest")) {
        // The served bytes are as long as those the entry was made from, 7 each, so the length
        // alone cannot reveal the difference; the digest must.
        Publish({{entry, "{\"a\":3}"}});
    } else if (case_ == QLatin1String("untitled")) {
        // Inserted directly, because Entry() ignores a null title.
        entry.insert(QStringLiteral("title"), QString());
        Publish({{entry, "{\"a\":3}"}});
    } else if (case_ == QLatin1String("missing")) {
        Publish({{entry, config}});
        m_server.SetRules({{"/api/v2/content/versions/8", QJsonArray {Step(404)}}});
    } else if (case_ == QLatin1String("folder")) {
        Publish({{entry, config}});
        QDir().mkpath(m_data->path());
        QFile blocker(m_account);
        QVERIFY(blocker.open(QIODevice::WriteOnly));   // a file where the folder should be
    }
    const auto client = Client();
    QString error;
    QVERIFY(!Sync(*client, &error));
    QCOMPARE(error, message + kSuffix);
    QCOMPARE(PublishedContentRegistry::Instance().notice, error);
    QVERIFY(!PublishedContentRegistry::Instance().allowsBuiltIn);
}

void SyncAccountContentTest::serverRefusalSkipsTheCache_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("401") << 401;
    QTest::newRow("403") << 403;
}

void SyncAccountContentTest::serverRefusalSkipsTheCache()
{
    QFETCH(int, status);
    const QByteArray config = "{\"a\":4}";
    Publish({{Entry(QStringLiteral("help-config"), config, 9), config}});
    const auto client = Client();
    QString error;
    // The first run leaves a complete selection with its item, so the failure below cannot come
    // from a missing cache.
    QVERIFY(Sync(*client, &error));   // an intact cache
    // One step is enough. If the client asked again after a 401 or 403 it would be served the
    // manifest and the run would succeed. Unlike a busy or failing server, a refusal must not lead
    // to the cache, and the entries installed by the first run are dropped.
    m_server.SetRules({{kManifestPath, QJsonArray {Step(status)}}});
    QVERIFY(!Sync(*client, &error));
    QCOMPARE(error, QStringLiteral("资料同步失败。") + kSuffix);
    QVERIFY(PublishedContentRegistry::Instance().entries.isEmpty());
}

void SyncAccountContentTest::unreachableServerUsesTheWindowSlotCache()
{
    // The window slot holds a verified selection of the same scope.
    const QByteArray config = "{\"cached\":1}";
    const QJsonObject entry = Entry(QStringLiteral("help-config"), config, 10);
    // The scope contains the server address, so the selection below is saved under this client's
    // scope and not under the loopback server's.
    const auto gone = Client(QStringLiteral("https://127.0.0.1:1"));
    // A usable cache needs both parts, the selected manifest and every item it names.
    QVERIFY(SaveContentSelection(m_slot, AccountContentScope(*gone), Manifest({entry})));
    QVERIFY(StoreContentItem(m_slot, entry, config));
    QString error = QStringLiteral("old");
    QVERIFY(SyncAccountContent(*gone, m_account, &error, m_slot));
    QVERIFY(error.isEmpty());
    const PublishedContentRegistry &installed = PublishedContentRegistry::Instance();
    // The content is used where it lies: the installed folder is the slot, not the account folder.
    // That is why the later run without a slot finds nothing to fall back on.
    QCOMPARE(installed.contentDirectory, m_slot);
    QVERIFY(installed.allowsBuiltIn);
    QCOMPARE(installed.notice, QStringLiteral("资料同步暂不可用，正在使用已校验缓存，版本 %1；本次登录内保持不变。")
                                   .arg(PublishedContentStamp(installed).left(12)));
    QCOMPARE(PublishedContentRegistry::ReadObject(QStringLiteral("help-config")).value("cached").toInt(), 1);

    // Without any cache the synchronisation fails.
    QVERIFY(!SyncAccountContent(*gone, m_account, &error, QString()));
    QCOMPARE(error, QStringLiteral("资料同步失败。") + kSuffix);
}

void SyncAccountContentTest::busyServerIsWaitedForAtMostTenSeconds()
{
    const QByteArray config = "{\"a\":5}";
    Publish({{Entry(QStringLiteral("help-config"), config, 11), config}});
    // The server asks for 30 seconds once. The client must wait, but for no more than its own
    // limit of ten.
    m_server.SetRules({{kManifestPath, QJsonArray {Step(429, {{"Retry-After", "30"}})}}});
    const auto client = Client();
    QString error;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(Sync(*client, &error));
    const qint64 waited = clock.elapsed();
    // The lower bound shows that it waited at all, the upper one that it did not take the 30
    // seconds literally. The two manifest requests are the refused one and the one that succeeded.
    QVERIFY2(waited >= 10000 && waited < 29000, qPrintable(QString::number(waited)));
    QCOMPARE(m_server.RequestsFor(kManifestPath).size(), 2);
}

void SyncAccountContentTest::thirdBusyAnswerRunsTheCachePath()
{
    const QByteArray config = "{\"a\":6}";
    Publish({{Entry(QStringLiteral("help-config"), config, 13), config}});
    const auto client = Client();
    QString error;
    QVERIFY(Sync(*client, &error));
    const QJsonObject busy = Step(429, {{"Retry-After", "1"}});
    // Three busy answers use up the attempts. A fourth request would have been served the manifest
    // and left no notice, so the count of 3 and the notice together prove the switch to the cache.
    m_server.SetRules({{kManifestPath, QJsonArray {busy, busy, busy}}});
    // Drops the requests of the first run, so that only those of the second are counted.
    m_server.ClearRequests();
    QVERIFY(Sync(*client, &error));
    QCOMPARE(m_server.RequestsFor(kManifestPath).size(), 3);
    QCOMPARE(PublishedContentRegistry::Instance().contentDirectory, m_account);
    QVERIFY(PublishedContentRegistry::Instance().notice.startsWith(QStringLiteral("资料同步暂不可用，正在使用已校验缓存")));
}

void SyncAccountContentTest::heldItemLock()
{
    const QByteArray config = "{\"a\":7}";
    const QJsonObject entry = Entry(QStringLiteral("help-config"), config, 14);
    Publish({{entry, config}});
    // The lock file is created before the synchronisation has had a chance to make the folder.
    QVERIFY(QDir().mkpath(m_account));
    platform::FileLock other;
    // The name is the digest of the item's bytes plus ".lock", in the account folder. It has to
    // match the synchronisation's own lock path, or the two would never meet.
    const QString lockPath = m_account + QLatin1Char('/') + Sha(config) + QStringLiteral(".lock");
    QVERIFY(other.Acquire(QFile::encodeName(lockPath).toStdString(), platform::LockMode::Exclusive));

    // Another program fetched the item meanwhile and lets go after a second.
    QTimer::singleShot(1000, this, [&] {
        QVERIFY(StoreContentItem(m_account, entry, config));
        other.Release();
    });
    const auto client = Client();
    QString error;
    QVERIFY(Sync(*client, &error));
    QCOMPARE(ItemRequests(), 0);

    // Held for more than thirty seconds.
    const QByteArray rates = "{\"b\":1}";
    const QJsonObject second = Entry(QStringLiteral("rate-table"), rates, 15);
    // The first item is already stored, so the run waits for the second one's lock alone.
    Publish({{entry, config}, {second, rates}});
    const QString secondLock = m_account + QLatin1Char('/') + Sha(rates) + QStringLiteral(".lock");
    QVERIFY(other.Acquire(QFile::encodeName(secondLock).toStdString(), platform::LockMode::Exclusive));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!Sync(*client, &error));
    // Nobody releases the lock this time. The run gives up by itself after thirty seconds, and its
    // message names no item.
    QVERIFY(clock.elapsed() >= 30000);
    QCOMPARE(error, QStringLiteral("资料同步暂不可用。") + kSuffix);
    QVERIFY(QFileInfo::exists(secondLock));   // not ours to remove
}

void SyncAccountContentTest::signOutDuringTheLockWait()
{
    const QByteArray config = "{\"a\":8}";
    const QJsonObject entry = Entry(QStringLiteral("help-config"), config, 16);
    Publish({{entry, config}});
    QVERIFY(QDir().mkpath(m_account));
    platform::FileLock other;
    QVERIFY(other.Acquire(QFile::encodeName(m_account + QLatin1Char('/') + Sha(config) + QStringLiteral(".lock"))
                              .toStdString(),
                          platform::LockMode::Exclusive));
    const auto client = Client();
    bool signedOut = false;
    // Signs out in the middle of the lock wait, from the event processing inside Sync().
    QTimer::singleShot(500, client.get(), [&] {
        client->SignOut();
        signedOut = true;
    });
    // The other program stores the item and lets go before the thirty seconds
    // can be up: a wait that outlived the sign-out would end with the item.
    bool letGo = false;
    // Context object of the timer below. Declared after the variables which that callback uses, it
    // is destroyed before them, and a destroyed context cancels the call. The callback therefore
    // cannot touch them after the test has returned.
    QObject holder;
    QTimer::singleShot(25000, &holder, [&] {
        letGo = StoreContentItem(m_account, entry, config);
        other.Release();
    });
    QString error;
    QVERIFY(!Sync(*client, &error));
    QVERIFY(signedOut);
    // Shows that the wait ended before the 25 seconds were up, so the sign-out stopped it and not
    // the release of the lock.
    QVERIFY(!letGo);
    QCOMPARE(error, QStringLiteral("资料同步暂不可用。") + kSuffix);
    QCOMPARE(ItemRequests(), 0);
}

void SyncAccountContentTest::incompatibleContentIsRefused()
{
    // The digest and the length are right, so the download itself succeeds. The item is refused
    // because its JSON is an array and not an object, with a message of its own.
    const QByteArray array = "[1,2,3]";
    Publish({{Entry(QStringLiteral("help-config"), array, 17), array}});
    const auto client = Client();
    QString error;
    QVERIFY(!Sync(*client, &error));
    QCOMPARE(error, QStringLiteral("发布资料与此客户端格式不兼容。") + kSuffix);
}

void SyncAccountContentTest::totalSizeLimit()
{
    // Eight stored items of 16 MiB make exactly the limit.
    QJsonArray entries;
    for (int i = 0; i < 8; ++i) {
        // The number makes each item's digest different. For i = 0 the head has 10 bytes; 16777205
        // spaces and the closing brace bring it to 16777216. Spaces are allowed before the brace,
        // so the item stays valid JSON.
        const QByteArray head = "{\"pad\":\"" + QByteArray::number(i) + "\"";
        QByteArray item = head + QByteArray(16777216 - head.size() - 1, ' ') + "}";
        const QJsonObject entry = Entry(QStringLiteral("big-%1").arg(i), item, 30 + i);
        QVERIFY(StoreContentItem(m_account, entry, item));
        entries.append(entry);
    }
    // Only the manifest is served. The items are already stored, so any attempt to fetch them
    // would show up in the request count.
    m_server.AddFile(kManifestPath.mid(1), Manifest(entries));
    const auto client = Client();
    QString error;
    QVERIFY2(Sync(*client, &error), qPrintable(error));
    QCOMPARE(ItemRequests(), 0);
    // The cache path holds the selection to the same limit.
    m_server.SetRules({{kManifestPath, QJsonArray {Step(503), Step(503), Step(503)}}});
    QVERIFY2(Sync(*client, &error), qPrintable(error));
    QCOMPARE(PublishedContentRegistry::Instance().entries.size(), 8);

    // One byte more fails before the item that passes it is fetched.
    const QByteArray extra = "{}";
    QJsonObject over = Entry(QStringLiteral("big-9"), extra, 40);
    // The declared size brings the total to 134217729, one byte over 8 x 16777216. As the item is
    // never fetched, the refusal must rest on the sizes in the manifest.
    over.insert(QStringLiteral("bytes"), 1);
    entries.append(over);
    m_server.AddFile(QStringLiteral("api/v2/content/versions/40"), "{");
    m_server.AddFile(kManifestPath.mid(1), Manifest(entries));
    // Lets the manifest through again. The served files are not affected by it.
    m_server.ClearRules();
    QVERIFY(!Sync(*client, &error));
    QCOMPARE(error, QStringLiteral("资料总量超过限制。") + kSuffix);
    QCOMPARE(ItemRequests(), 0);
    // Its selection stays, and the cache path refuses it as well.
    m_server.SetRules({{kManifestPath, QJsonArray {Step(503), Step(503), Step(503)}}});
    QVERIFY(!Sync(*client, &error));
    // The cache path reports its general failure, not the message about the size that the online
    // run gave.
    QCOMPARE(error, QStringLiteral("资料同步失败。") + kSuffix);
}

void SyncAccountContentTest::failedSelectionStaysForTheNextCache()
{
    // The manifest is selected before its items arrive: the cache path
    // refuses it until every item in effect is there.
    const QByteArray config = "{\"a\":9}";
    const QJsonObject entry = Entry(QStringLiteral("help-config"), config, 18);
    Publish({{entry, config}});
    // The manifest arrives but its item does not, so the run fails after the selection has been
    // saved.
    m_server.SetRules({{"/api/v2/content/versions/18", QJsonArray {Step(404)}}});
    const auto client = Client();
    QString error;
    QVERIFY(!Sync(*client, &error));
    m_server.SetRules({{kManifestPath, QJsonArray {Step(503), Step(503), Step(503)}}});
    QVERIFY(!Sync(*client, &error));
    QCOMPARE(error, QStringLiteral("资料同步失败。") + kSuffix);
    // Nothing but the missing item is added. The next run succeeds with the manifest still
    // unavailable, which proves that the selection was kept from the failed run.
    QVERIFY(StoreContentItem(m_account, entry, config));
    // Set again because the run before used up its three steps.
    m_server.SetRules({{kManifestPath, QJsonArray {Step(503), Step(503), Step(503)}}});
    QVERIFY(Sync(*client, &error));
    QCOMPARE(PublishedContentRegistry::Instance().contentDirectory, m_account);
}

// Creates the QApplication that the progress dialog needs. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(SyncAccountContentTest)
#include "sync_account_content_test.moc"
