#include "tests/platform/http/loopback_https_server.h"
#include "update/update_client.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The desktop's own release check and the installer hand-off outside a
// managed installation: the channel file beside the program, the feed and
// the installer on a loopback HTTPS server reached under the feed's name
// through a CONNECT proxy, and the installer service program beside the test
// (for two cases a stand-in that becomes ready late or leaves an empty marker).

namespace {

const QString kOrigin = QStringLiteral("https://updates.zembrak.test");

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray Installer()
{
    return QByteArray("#!/bin/sh\nexit 0\n") + QByteArray("QRX-FILE-VERSION:2.0.0.1219\0", 28);
}

QString Sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

}   // namespace

class ProgramCheckTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void channelFile_data();
    void channelFile();
    void feedOutcomes_data();
    void feedOutcomes();
    void newerReleaseIsHandedToTheService();
    void tamperedInstallerIsRefused();
    void slowInstallerServerIsWaitedFor();
    void recentFailureWaits();
    void lateServiceIsCancelled();
    void emptyReadyMarkerCounts();

private:
    QString Service() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/Rollvane"); }
    bool UseService(const QString &program);
    QString OnlyJob() const;
    QString ChannelFile() const
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/desktop-update.json");
    }
    QString Updates() const { return m_data.path() + QStringLiteral("/ZembrakVavorari/AutomaticUpdates"); }
    QByteArray Feed(const QString &version, const QString &sha256) const;
    QLabel *Label() const { return m_window->findChild<QLabel *>(QStringLiteral("programUpdateStatus")); }
    QPushButton *Check() const { return m_window->findChild<QPushButton *>(QStringLiteral("checkForUpdates")); }
    void RunCheck(UpdateClient &client);

    LoopbackHttpsServer m_server;
    QProcess m_proxy;
    QTemporaryDir m_proxyDir;
    QTemporaryDir m_data;
    std::unique_ptr<QMainWindow> m_window;
};

void ProgramCheckTest::initTestCase()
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
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.0.1218"));
    m_server.AddFile(QStringLiteral("installer.exe"), Installer());
    QVERIFY(UseService(QStringLiteral(QRX_ROLLVANE)));
}

bool ProgramCheckTest::UseService(const QString &program)
{
    QFile::remove(Service());
    return QFile::copy(program, Service())
        && QFile::setPermissions(Service(), QFile::permissions(Service()) | QFileDevice::ExeOwner);
}

QString ProgramCheckTest::OnlyJob() const
{
    const QStringList jobs = QDir(Updates()).entryList({QStringLiteral("*.json")}, QDir::Files);
    return jobs.size() == 1 ? Updates() + QLatin1Char('/') + jobs.first() : QString();
}

void ProgramCheckTest::cleanupTestCase()
{
    m_proxy.closeWriteChannel();
    if (!m_proxy.waitForFinished(3000)) {
        m_proxy.kill();
        m_proxy.waitForFinished(3000);
    }
}

void ProgramCheckTest::init()
{
    m_server.ClearRules();
    m_server.ClearRequests();
    QDir(Updates()).removeRecursively();
    m_window = std::make_unique<QMainWindow>();
    QVERIFY(WriteFile(ChannelFile(),
                      "{\"schemaVersion\":1,\"product\":\"zembrak-expert\",\"channel\":\"stable\","
                      "\"feedUrl\":\"https://updates.zembrak.test/feed.json\"}"));
}

void ProgramCheckTest::cleanup()
{
    m_window.reset();
    QFile::remove(ChannelFile());
    qunsetenv("QRX_TEST_SERVICE_MODE");
    QVERIFY(UseService(QStringLiteral(QRX_ROLLVANE)));
}

QByteArray ProgramCheckTest::Feed(const QString &version, const QString &sha256) const
{
    return QJsonDocument(QJsonObject {{"schemaVersion", 1},
                                      {"product", "zembrak-expert"},
                                      {"channel", "stable"},
                                      {"version", version},
                                      {"notes", "修复若干问题"},
                                      {"sha256", sha256},
                                      {"sourceCommit", QString(40, 'c')},
                                      {"downloadUrl", kOrigin + QStringLiteral("/installer.exe")},
                                      {"bytes", Installer().size()}})
        .toJson();
}

void ProgramCheckTest::RunCheck(UpdateClient &client)
{
    client.StartProgramCheck(false);
    QCOMPARE(Label()->text(), QStringLiteral("正在检查程序更新，可继续使用…"));
    QVERIFY(!Check()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(Check()->isEnabled(), 30000);
}

void ProgramCheckTest::channelFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("label");
    QTest::newRow("missing, manual") << QByteArray() << false
                                     << "当前版本 2.0 · 更新渠道尚未配置，请联系发布方获取新版。";
    QTest::newRow("missing, automatic") << QByteArray() << true << "当前版本 2.0";
    QTest::newRow("feed with a query") << QByteArray(
        "{\"schemaVersion\":1,\"product\":\"zembrak-expert\",\"channel\":\"stable\","
        "\"feedUrl\":\"https://updates.zembrak.test/feed.json?x=1\"}")
                                       << false << "当前版本 2.0 · 更新渠道尚未配置或配置无效，请联系发布方。";
    QTest::newRow("other channel, automatic")
        << QByteArray("{\"schemaVersion\":1,\"product\":\"zembrak-expert\",\"channel\":\"beta\","
                      "\"feedUrl\":\"https://updates.zembrak.test/feed.json\"}")
        << true << "当前版本 2.0";
}

void ProgramCheckTest::channelFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, automatic);
    QFETCH(QString, label);
    QFile::remove(ChannelFile());
    if (!content.isEmpty())
        QVERIFY(WriteFile(ChannelFile(), content));
    UpdateClient client(m_window.get(), true, QString());
    client.StartProgramCheck(automatic);
    QCOMPARE(Label()->text(), label);
    QVERIFY(m_server.Requests().isEmpty());
}

void ProgramCheckTest::feedOutcomes_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QString>("label");
    QTest::newRow("204 without body") << QJsonObject {{"status", 204}}
                                      << "此渠道暂无已发布版本，可继续使用当前版本 2.0。";
    QTest::newRow("same version") << QJsonObject {{"status", 200},
                                                  {"body", QString::fromUtf8(Feed("2.0.0.1218", QString(64, 'a')))}}
                                  << "当前版本 2.0；此渠道暂无更高版本。";
    QTest::newRow("older version") << QJsonObject {{"status", 200},
                                                   {"body", QString::fromUtf8(Feed("2.0.0.1217", QString(64, 'a')))}}
                                   << "当前版本 2.0；此渠道暂无更高版本。";
    QTest::newRow("redirect not followed")
        << QJsonObject {{"status", 302}, {"headers", QJsonObject {{"Location", kOrigin + "/other.json"}}}}
        << "暂时无法获取有效的更新信息，可继续使用；稍后重试。";
    QTest::newRow("not a feed") << QJsonObject {{"status", 200}, {"body", "[1,2]"}}
                                << "暂时无法获取有效的更新信息，可继续使用；稍后重试。";
}

void ProgramCheckTest::feedOutcomes()
{
    QFETCH(QJsonObject, answer);
    QFETCH(QString, label);
    m_server.SetRules({{"/feed.json", QJsonArray {answer}}});
    UpdateClient client(m_window.get(), true, QString());
    RunCheck(client);
    QCOMPARE(Label()->text(), label);
    const QList<QJsonObject> requests = m_server.RequestsFor(QStringLiteral("/feed.json"));
    QCOMPARE(requests.size(), 1);
    const QJsonObject headers = requests.first().value("headers").toObject();
    QCOMPARE(headers.value("user-agent").toString(), QStringLiteral("ZembrakReleaseCheck/1"));
    QCOMPARE(headers.value("cache-control").toString(), QStringLiteral("no-cache"));
}

void ProgramCheckTest::newerReleaseIsHandedToTheService()
{
    m_server.SetRules({{"/feed.json",
                        QJsonArray {QJsonObject {
                            {"status", 200}, {"body", QString::fromUtf8(Feed("2.0.0.1219", Sha256(Installer())))}}}}});
    auto client = std::make_unique<UpdateClient>(m_window.get(), true, QString());
    client->StartProgramCheck(false);
    QTRY_COMPARE_WITH_TIMEOUT(Label()->text(), QStringLiteral("新版已准备好，将在正常退出后自动安装并重新打开。"),
                              30000);
    QVERIFY(Check()->isEnabled());
    QCOMPARE(QFile(Updates() + QLatin1Char('/') + Sha256(Installer()) + QStringLiteral(".exe")).size(),
             Installer().size());
    const QStringList jobs = QDir(Updates()).entryList({QStringLiteral("*.json")}, QDir::Files);
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs.first().size(), 36 + 5);
    const QString job = Updates() + QLatin1Char('/') + jobs.first();
    QFile jobFile(job);
    QVERIFY(jobFile.open(QIODevice::ReadOnly));
    const QByteArray text = jobFile.readAll();
    QVERIFY2(text.contains("\"bytes\": " + QByteArray::number(Installer().size())), text.constData());
    const QJsonObject described = QJsonDocument::fromJson(text).object();
    QCOMPARE(described.value("feed").toString(), kOrigin + QStringLiteral("/feed.json"));
    QCOMPARE(described.value("release").toObject().value("version").toString(), QStringLiteral("2.0.0.1219"));

    // A normal end of the session hands the job over.
    client->FinishAtExit();
    QTRY_VERIFY(QFileInfo::exists(job + QStringLiteral(".exit")));
    client.reset();
    QVERIFY(!QFileInfo::exists(job + QStringLiteral(".cancel")));
    // The test process stays alive, so the service would wait for it: withdraw the job.
    QVERIFY(WriteFile(job + QStringLiteral(".cancel"), "cancel"));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(job), 20000);
}

void ProgramCheckTest::tamperedInstallerIsRefused()
{
    m_server.SetRules({{"/feed.json",
                        QJsonArray {QJsonObject {{"status", 200},
                                                 {"body", QString::fromUtf8(Feed("2.0.0.1219", QString(64, 'f')))}}}}});
    UpdateClient client(m_window.get(), true, QString());
    client.StartProgramCheck(false);
    QTRY_COMPARE_WITH_TIMEOUT(Label()->text(), QStringLiteral("新版下载或校验未完成，可继续使用，稍后自动重试。"),
                              30000);
    QVERIFY(QDir(Updates()).entryList({QStringLiteral("*.json"), QStringLiteral("*.exe")}, QDir::Files).isEmpty());
}

// An installer download waits up to a minute for the server's answer; a
// feed would have been given up after 10 s.
void ProgramCheckTest::slowInstallerServerIsWaitedFor()
{
    m_server.SetRules({{"/feed.json",
                        QJsonArray {QJsonObject {
                            {"status", 200}, {"body", QString::fromUtf8(Feed("2.0.0.1219", Sha256(Installer())))}}}},
                       {"/installer.exe", QJsonArray {QJsonObject {{"sleep", 12}, {"serve", true}}}}});
    UpdateClient client(m_window.get(), true, QString());
    client.StartProgramCheck(false);
    QTRY_COMPARE_WITH_TIMEOUT(Label()->text(), QStringLiteral("正在后台下载新版，可继续使用；正常退出后自动更新。"),
                              30000);
    QTRY_VERIFY_WITH_TIMEOUT(Label()->text() != QStringLiteral("正在后台下载新版，可继续使用；正常退出后自动更新。"),
                             60000);
    QCOMPARE(Label()->text(), QStringLiteral("新版已准备好，将在正常退出后自动安装并重新打开。"));
    const QString job = OnlyJob();
    QVERIFY(!job.isEmpty());
    // The test process stays alive, so the service would wait for it: withdraw the job.
    QVERIFY(WriteFile(job + QStringLiteral(".cancel"), "cancel"));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(job), 20000);
}

void ProgramCheckTest::recentFailureWaits()
{
    const QString sha = Sha256(Installer());
    QVERIFY(QDir().mkpath(Updates()));
    {
        QSettings status(Updates() + QStringLiteral("/status.ini"), QSettings::IniFormat);
        status.setValue(QStringLiteral("failedHash"), sha);
        status.setValue(QStringLiteral("failedAt"), QDateTime::currentSecsSinceEpoch() - 3600);
    }
    m_server.SetRules(
        {{"/feed.json",
          QJsonArray {QJsonObject {{"status", 200}, {"body", QString::fromUtf8(Feed("2.0.0.1219", sha))}}}}});
    UpdateClient client(m_window.get(), true, QString());
    RunCheck(client);
    QCOMPARE(Label()->text(), QStringLiteral("上次更新未完成，旧版仍可使用，稍后自动重试。"));
    QVERIFY(m_server.RequestsFor(QStringLiteral("/installer.exe")).isEmpty());
}

// The service must answer within 10 s; one that answers later finds its job
// withdrawn, and its late marker changes nothing.
void ProgramCheckTest::lateServiceIsCancelled()
{
    QVERIFY(UseService(QStringLiteral(QRX_TEST_SOURCE_DIR "/late_installer_service.sh")));
    qputenv("QRX_TEST_SERVICE_MODE", "late");
    m_server.SetRules({{"/feed.json",
                        QJsonArray {QJsonObject {
                            {"status", 200}, {"body", QString::fromUtf8(Feed("2.0.0.1219", Sha256(Installer())))}}}}});
    auto client = std::make_unique<UpdateClient>(m_window.get(), true, QString());
    QElapsedTimer clock;
    clock.start();
    client->StartProgramCheck(false);
    QTRY_COMPARE_WITH_TIMEOUT(Label()->text(), QStringLiteral("自动安装服务未准备好，旧版仍可正常使用。"), 40000);
    QVERIFY2(clock.elapsed() >= 10000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(Check()->isEnabled());
    const QString job = OnlyJob();
    QVERIFY(!job.isEmpty());
    QCOMPARE(ReadFile(job + QStringLiteral(".cancel")), QByteArray("cancel"));

    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(job + QStringLiteral(".ready")), 20000);
    QCoreApplication::processEvents();
    QCOMPARE(Label()->text(), QStringLiteral("自动安装服务未准备好，旧版仍可正常使用。"));
    client->FinishAtExit();
    QVERIFY(!QFileInfo::exists(job + QStringLiteral(".exit")));
}

void ProgramCheckTest::emptyReadyMarkerCounts()
{
    QVERIFY(UseService(QStringLiteral(QRX_TEST_SOURCE_DIR "/late_installer_service.sh")));
    qputenv("QRX_TEST_SERVICE_MODE", "empty-ready");
    m_server.SetRules({{"/feed.json",
                        QJsonArray {QJsonObject {
                            {"status", 200}, {"body", QString::fromUtf8(Feed("2.0.0.1219", Sha256(Installer())))}}}}});
    auto client = std::make_unique<UpdateClient>(m_window.get(), true, QString());
    client->StartProgramCheck(false);
    QTRY_COMPARE_WITH_TIMEOUT(Label()->text(), QStringLiteral("新版已准备好，将在正常退出后自动安装并重新打开。"),
                              30000);
    const QString job = OnlyJob();
    QVERIFY(!job.isEmpty());
    QCOMPARE(QFileInfo(job + QStringLiteral(".ready")).size(), 0);
    QVERIFY(!QFileInfo::exists(job + QStringLiteral(".cancel")));
    client->FinishAtExit();
    QCOMPARE(ReadFile(job + QStringLiteral(".exit")), QByteArray("normal-exit"));
    client.reset();
    QVERIFY(!QFileInfo::exists(job + QStringLiteral(".cancel")));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(job), 20000);
}

QTEST_MAIN(ProgramCheckTest)
#include "program_check_test.moc"
