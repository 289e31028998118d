#include "platform/keystore/key_store.h"
#include "platform/lock/file_lock.h"
#include "tests/launcher/release_fixture.h"
#include "tests/platform/http/loopback_https_server.h"
#include "update/update_bridge.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The update bridge's check and apply in an installation laid out by the
// test: the release published and signed on a loopback HTTPS server reached
// under the feed's name, a full installer script that updates the edition
// key and puts a new launcher in place.

namespace {

const QString kOrigin = QStringLiteral("https://updates.zembrak.test");
const std::string kEditionKey = "Software\\ZembrakVavorari\\Desktop\\zembrak-expert";

bool WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString EditionValue(const char *name)
{
    platform::keystore::Key key;
    platform::keystore::Value value;
    if (platform::keystore::Key::Open(kEditionKey, &key) != platform::keystore::kSuccess
        || key.Get(name, &value) != platform::keystore::kSuccess)
        return QString();
    return QString::fromStdString(value.data);
}

}   // namespace

class UpdateBridgeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void checkPreparesTheInstaller();
    void applyInstallsAndStartsTheLauncher();
    void applyRefusesAWrongId();
    void applySkipsAnInstalledRelease();
    void applyWaitsForTheRunningLock();
    void nothingNewerRemovesTheReadyFile();
    void checkTidiesCompletedJobs_data();
    void checkTidiesCompletedJobs();
    void wrongArguments_data();
    void wrongArguments();

private:
    QString Root() const { return m_dir->filePath(QStringLiteral("install")); }
    QString ProgramFolder() const { return Root() + QStringLiteral("/versions/r1/program"); }
    void Publish(const QString &version = QStringLiteral("2.0.0.1300"));
    int Bridge(const QStringList &arguments);
    qint64 EndedPid();

    LoopbackHttpsServer m_server;
    QProcess m_proxy;
    QTemporaryDir m_proxyDir;
    std::unique_ptr<QTemporaryDir> m_dir;
    SigningKey m_key;
    QByteArray m_config;
    QByteArray m_installer;
    QByteArray m_newLauncher;
};

void UpdateBridgeTest::initTestCase()
{
    QString error;
    QVERIFY2(m_server.Start(&error, QStringLiteral("updates.zembrak.test")), qPrintable(error));
    m_proxy.setProgram(QStringLiteral("/usr/bin/python3"));
    m_proxy.setArguments({QStringLiteral(QRX_SOURCE_ROOT "/tests/launcher/connect_proxy.py"),
                          QStringLiteral("--target"), QString::number(m_server.Port()), QStringLiteral("--log"),
                          m_proxyDir.filePath(QStringLiteral("tunnels.log"))});
    m_proxy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_proxy.start();
    QVERIFY(m_proxy.waitForReadyRead(20000));
    const QByteArray line = m_proxy.readLine().trimmed();
    QVERIFY2(line.startsWith("PORT "), line.constData());
    qputenv("HTTPS_PROXY", "http://127.0.0.1:" + line.mid(5));
    qputenv("SSL_CERT_FILE", QFile::encodeName(m_server.CaFile()));
    m_config = fixture::ConfigJson(kOrigin + QStringLiteral("/api/v3/bridge/stable/latest.json"),
                                   QStringLiteral("release-2026"), m_key.PublicKeyBase64());
}

void UpdateBridgeTest::cleanupTestCase()
{
    m_proxy.closeWriteChannel();
    if (!m_proxy.waitForFinished(3000)) {
        m_proxy.kill();
        m_proxy.waitForFinished(3000);
    }
}

void UpdateBridgeTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
    QVERIFY(WriteFile(Root() + QStringLiteral("/update-config.json"), m_config));
    QVERIFY(WriteFile(ProgramFolder() + QStringLiteral("/deskora"), "desktop"));
    QVERIFY(WriteFile(Root() + QStringLiteral("/state/running.lock"), QByteArray()));
    platform::keystore::Key edition;
    QCOMPARE(platform::keystore::Key::Create(kEditionKey, &edition), platform::keystore::kSuccess);
    edition.SetString("DisplayVersion", "2.0.0.1218");
    edition.SetString("InstallLocation", QFileInfo(Root()).canonicalFilePath().toStdString());

    // The new launcher, and the installer that puts it in place and records the edition's new version.
    m_newLauncher = "#!/bin/sh\necho started > \"$(pwd)/launcher-started.txt\"\n";
    QVERIFY(WriteFile(m_dir->filePath(QStringLiteral("new-launcher")), m_newLauncher));
    const QByteArray values = m_dir
                                  ->filePath(QStringLiteral("config/registry/HKEY_CURRENT_USER/Software/"
                                                            "ZembrakVavorari/Desktop/zembrak-expert/values.json"))
                                  .toUtf8();
    const QByteArray root = QFileInfo(Root()).canonicalFilePath().toUtf8();
    m_installer = "#!/bin/sh\n[ \"$1 $2\" = \"/S /AUTOUPDATE\" ] || exit 9\n"
                  "cp '"
        + m_dir->filePath(QStringLiteral("new-launcher")).toUtf8() + "' '" + root
        + "/Tarvic2.0'\n"
          "chmod +x '"
        + root
        + "/Tarvic2.0'\n"
          "printf '%s' '{\"DisplayVersion\":{\"type\":\"REG_SZ\",\"data\":\"2.0.0.1300\"},"
          "\"InstallLocation\":{\"type\":\"REG_SZ\",\"data\":\""
        + root + "\"}}' > '" + values
        + "'\n"
          "exit 0\n"
        + QByteArray("QRX-FILE-VERSION:2.0.0.1300\0", 28);
    Publish();
    m_server.ClearRequests();
}

void UpdateBridgeTest::Publish(const QString &version)
{
    QJsonObject manifest = fixture::ManifestPayload(QStringLiteral("r-1300"), 1300, version,
                                                    {{QStringLiteral("program/deskora"), QByteArray("app")}});
    const QByteArray manifestDocument =
        fixture::SignedEnvelope(m_key, QStringLiteral("release-2026"), fixture::Compact(manifest));
    QJsonObject receipt = fixture::ReceiptPayload(QStringLiteral("r-1300"), 1300, version, manifestDocument,
                                                  fixture::Sha256Hex(m_newLauncher));
    receipt["installer_sha256"] = QString::fromLatin1(fixture::Sha256Hex(m_installer));
    receipt["installer_bytes"] = m_installer.size();
    const QJsonObject feed {{"schemaVersion", 3},
                            {"product", "zembrak-expert"},
                            {"channel", "stable"},
                            {"version", version},
                            {"releaseId", "r-1300"},
                            {"manifestUrl", kOrigin + "/bridge/manifest.json"},
                            {"receiptUrl", kOrigin + "/bridge/receipt.json"},
                            {"fullInstallerUrl", kOrigin + "/bridge/installer.exe"}};
    m_server.AddFile(QStringLiteral("api/v3/bridge/stable/latest.json"), QJsonDocument(feed).toJson());
    m_server.AddFile(QStringLiteral("bridge/manifest.json"), manifestDocument);
    m_server.AddFile(QStringLiteral("bridge/receipt.json"),
                     fixture::SignedEnvelope(m_key, QStringLiteral("release-2026"), fixture::Compact(receipt)));
    m_server.AddFile(QStringLiteral("bridge/installer.exe"), m_installer);
}

int UpdateBridgeTest::Bridge(const QStringList &arguments)
{
    const BridgeTrust trust {Sha256Hex(m_config), QString(64, QLatin1Char('c'))};
    return RunUpdateBridgeIn(ProgramFolder(), QStringList {ProgramFolder() + QStringLiteral("/deskora")} + arguments,
                             trust);
}

qint64 UpdateBridgeTest::EndedPid()
{
    QProcess done;
    done.start(QStringLiteral("true"), QStringList());
    done.waitForFinished();
    return done.processId() ? done.processId() : 999999;
}

void UpdateBridgeTest::checkPreparesTheInstaller()
{
    QCOMPARE(Bridge({QStringLiteral("--bridge-check")}), 0);
    const QString id = QString::fromLatin1(fixture::Sha256Hex(m_installer));
    QCOMPARE(ReadFile(Root() + QStringLiteral("/state/bridge1209.ready")), id.toLatin1());
    QCOMPARE(ReadBridgeReadyId(Root()), id);
    QCOMPARE(ReadFile(BridgeAutomaticUpdatesFolder() + QStringLiteral("/bridge1209/") + id + QStringLiteral(".exe")),
             m_installer);
    // A second check keeps the verified installer and does not fetch it again.
    m_server.ClearRequests();
    QCOMPARE(Bridge({QStringLiteral("--bridge-check")}), 0);
    QVERIFY(m_server.RequestsFor(QStringLiteral("/bridge/installer.exe")).isEmpty());
}

void UpdateBridgeTest::applyInstallsAndStartsTheLauncher()
{
    QCOMPARE(Bridge({QStringLiteral("--bridge-check")}), 0);
    const QString id = ReadBridgeReadyId(Root());
    QCOMPARE(Bridge({QStringLiteral("--bridge-apply"), id, QString::number(EndedPid())}), 0);
    QCOMPARE(EditionValue("DisplayVersion"), QStringLiteral("2.0.0.1300"));
    QCOMPARE(ReadFile(Root() + QStringLiteral("/Tarvic2.0")), m_newLauncher);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(Root() + QStringLiteral("/launcher-started.txt")), 20000);
    QVERIFY(!QFileInfo::exists(Root() + QStringLiteral("/state/bridge1209.ready")));
}

void UpdateBridgeTest::applyRefusesAWrongId()
{
    QCOMPARE(Bridge({QStringLiteral("--bridge-check")}), 0);
    QCOMPARE(Bridge({QStringLiteral("--bridge-apply"), QString(64, QLatin1Char('0')), QString::number(EndedPid())}), 4);
    QCOMPARE(Bridge({QStringLiteral("--bridge-apply"), ReadBridgeReadyId(Root()), QStringLiteral("0")}), 4);
    QCOMPARE(EditionValue("DisplayVersion"), QStringLiteral("2.0.0.1218"));
    // The ready file stays for the next exit.
    QVERIFY(!ReadBridgeReadyId(Root()).isEmpty());
}

void UpdateBridgeTest::applySkipsAnInstalledRelease()
{
    QCOMPARE(Bridge({QStringLiteral("--bridge-check")}), 0);
    platform::keystore::Key edition;
    platform::keystore::Key::Open(kEditionKey, &edition);
    edition.SetString("DisplayVersion", "2.0.0.1300");
    QCOMPARE(Bridge({QStringLiteral("--bridge-apply"), ReadBridgeReadyId(Root()), QString::number(EndedPid())}), 1);
    QVERIFY(!QFileInfo::exists(Root() + QStringLiteral("/Tarvic2.0")));
    QVERIFY(!QFileInfo::exists(Root() + QStringLiteral("/state/bridge1209.ready")));
}

void UpdateBridgeTest::applyWaitsForTheRunningLock()
{
    QCOMPARE(Bridge({QStringLiteral("--bridge-check")}), 0);
    platform::FileLock desktop;
    QVERIFY(
        desktop.Acquire((Root() + QStringLiteral("/state/running.lock")).toStdString(), platform::LockMode::Shared));
    QCOMPARE(Bridge({QStringLiteral("--bridge-apply"), ReadBridgeReadyId(Root()), QString::number(EndedPid())}), 2);
    QCOMPARE(EditionValue("DisplayVersion"), QStringLiteral("2.0.0.1218"));
    QVERIFY(!ReadBridgeReadyId(Root()).isEmpty());
}

void UpdateBridgeTest::nothingNewerRemovesTheReadyFile()
{
    QCOMPARE(Bridge({QStringLiteral("--bridge-check")}), 0);
    Publish(QStringLiteral("2.0.0.1218"));
    QCOMPARE(Bridge({QStringLiteral("--bridge-check")}), 1);
    QVERIFY(!QFileInfo::exists(Root() + QStringLiteral("/state/bridge1209.ready")));
}

void UpdateBridgeTest::checkTidiesCompletedJobs_data()
{
    QTest::addColumn<QString>("installedVersion");
    QTest::addColumn<QByteArray>("exitMarker");   // empty: no marker
    QTest::addColumn<QByteArray>("readyMarker");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("releaseVersion");
    QTest::addColumn<double>("bytesDelta");   // added to the installer's real size in the job
    QTest::addColumn<bool>("contentChanged");
    QTest::addColumn<bool>("removed");
    const QString base = QStringLiteral("2.0.0.1218");
    const QString product = QStringLiteral("zembrak-expert");
    QTest::newRow("completed job") << base << QByteArray("normal-exit") << QByteArray("ready") << product << base
                                   << 0.0 << false << true;
    QTest::newRow("older release installed over")
        << base << QByteArray("normal-exit") << QByteArray("ready") << product << QStringLiteral("2.0.0.1100") << 0.0
        << false << true;
    QTest::newRow("no normal exit") << base << QByteArray("cancel") << QByteArray("ready") << product << base << 0.0
                                    << false << false;
    QTest::newRow("exit marker missing")
        << base << QByteArray() << QByteArray("ready") << product << base << 0.0 << false << false;
    QTest::newRow("not taken by the service")
        << base << QByteArray("normal-exit") << QByteArray() << product << base << 0.0 << false << false;
    QTest::newRow("other product") << base << QByteArray("normal-exit") << QByteArray("ready")
                                   << QStringLiteral("zembrak-basic") << base << 0.0 << false << false;
    QTest::newRow("release newer than installed")
        << QStringLiteral("2.0.0.1100") << QByteArray("normal-exit") << QByteArray("ready") << product << base << 0.0
        << false << false;
    QTest::newRow("installed past the bridge base")
        << QStringLiteral("2.0.0.1219") << QByteArray("normal-exit") << QByteArray("ready") << product
        << QStringLiteral("2.0.0.1219") << 0.0 << false << false;
    QTest::newRow("size differs") << base << QByteArray("normal-exit") << QByteArray("ready") << product << base
                                  << 1.0 << false << false;
    QTest::newRow("fractional size") << base << QByteArray("normal-exit") << QByteArray("ready") << product << base
                                     << 0.5 << false << false;
    QTest::newRow("content changed") << base << QByteArray("normal-exit") << QByteArray("ready") << product << base
                                     << 0.0 << true << false;
}

void UpdateBridgeTest::checkTidiesCompletedJobs()
{
    QFETCH(QString, installedVersion);
    QFETCH(QByteArray, exitMarker);
    QFETCH(QByteArray, readyMarker);
    QFETCH(QString, product);
    QFETCH(QString, releaseVersion);
    QFETCH(double, bytesDelta);
    QFETCH(bool, contentChanged);
    QFETCH(bool, removed);

    const QString folder = BridgeAutomaticUpdatesFolder();
    const QByteArray installer = "old full installer";
    const QString sha256 = QString::fromLatin1(fixture::Sha256Hex(installer));
    const QString job = folder + QStringLiteral("/0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0.json");
    const QJsonObject release {{"product", product},
                               {"channel", "stable"},
                               {"version", releaseVersion},
                               {"sha256", sha256},
                               {"bytes", installer.size() + bytesDelta}};
    QVERIFY(WriteFile(job, QJsonDocument(QJsonObject {{"release", release}}).toJson()));
    if (!exitMarker.isEmpty())
        QVERIFY(WriteFile(job + QStringLiteral(".exit"), exitMarker));
    if (!readyMarker.isEmpty())
        QVERIFY(WriteFile(job + QStringLiteral(".ready"), readyMarker));
    QVERIFY(WriteFile(folder + QStringLiteral("/status.ini"),
                      "[General]\ninstalledVersion=" + installedVersion.toLatin1() + "\n"));
    const QString path = folder + QLatin1Char('/') + sha256 + QStringLiteral(".exe");
    QVERIFY(WriteFile(path, contentChanged ? QByteArray("old full installeR") : installer));

    Bridge({QStringLiteral("--bridge-check")});
    QCOMPARE(!QFileInfo::exists(path), removed);
    // Job files and markers stay for the service.
    QVERIFY(QFileInfo::exists(job));
}

void UpdateBridgeTest::wrongArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::newRow("check with an argument") << QStringList {QStringLiteral("--bridge-check"), QStringLiteral("x")} << 4;
    QTest::newRow("apply without pid") << QStringList {QStringLiteral("--bridge-apply"), QStringLiteral("x")} << 4;
    QTest::newRow("unknown") << QStringList {QStringLiteral("--bridge")} << 4;
}

void UpdateBridgeTest::wrongArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QCOMPARE(Bridge(arguments), code);
    // Outside a versions layout, or with an untrusted configuration, nothing is done.
    QCOMPARE(RunUpdateBridgeIn(Root(), {Root() + QStringLiteral("/deskora"), QStringLiteral("--bridge-check")},
                               BridgeTrust {Sha256Hex(m_config), QString()}),
             4);
    QCOMPARE(RunUpdateBridgeIn(ProgramFolder(), {QStringLiteral("deskora"), QStringLiteral("--bridge-check")},
                               BridgeTrust {QString(64, QLatin1Char('f')), QString()}),
             4);
}

QTEST_GUILESS_MAIN(UpdateBridgeTest)
#include "update_bridge_test.moc"
