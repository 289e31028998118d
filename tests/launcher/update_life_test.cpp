// The whole life of an installation driven through the launcher program:
// install, check and stage from the managed feed (whole files, zstd copies,
// binary patches), the start-up session, restart-ready activation, rollback
// after an early failure, retirement of old releases and uninstall, with
// releases published and signed by the test on a loopback HTTPS server the
// launcher reaches through a proxy under the feed's own name.
#include "tests/launcher/install_fixture.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <sys/stat.h>

using install::Behaviour;
using install::LauncherInstall;

namespace {

QList<QJsonObject> Lines(const QByteArray &out)
{
    QList<QJsonObject> lines;
    for (const QByteArray &line : out.split('\n'))
        if (!line.isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    return lines;
}

QString LastStatus(const install::Run &run)
{
    const QList<QJsonObject> lines = Lines(run.out);
    return lines.isEmpty() ? QString() : lines.last().value("status").toString();
}

QString ErrorMessage(const install::Run &run)
{
    return QJsonDocument::fromJson(run.err.trimmed().split('\n').last()).object().value("message").toString();
}

QByteArray Noise(int size, char seed)
{
    QByteArray bytes(size, '\0');
    quint32 x = 2463534242u + static_cast<quint32>(seed);
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = static_cast<char>(x & 0xff);
    }
    return bytes;
}

} // namespace

class UpdateLifeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void StagesTheNewestRelease_data();
    void StagesTheNewestRelease();
    void StageOutcomes_data();
    void StageOutcomes();
    void StartUpSessionSwitchesIn();
    void SessionSkipsWhatItShould_data();
    void SessionSkipsWhatItShould();
    void RestartReadyActivatesTheHandOff();
    void EarlyFailureRollsBack();
    void ApplySwitchesTheHandedOffRelease();
    void PublicationDecidesTheSwitch_data();
    void PublicationDecidesTheSwitch();
    void OldReleasesRetireAndUninstallCleansUp();
    void DirectoryFeedStages_data();
    void DirectoryFeedStages();

private:
    void InstallDirectoryFirst();
    ReleaseServer::Release Release(const QString &id, quint64 sequence, const QString &version,
                                   const Behaviour &behaviour, const QList<fixture::File> &extra = {}) const;
    ReleaseServer::Options Published(const QString &policy = QStringLiteral("auto")) const;
    void InstallFirst(const QList<fixture::File> &extra = {});
    QStringList RequestPaths();

    ReleaseServer m_server{install::TestSeed(), install::FeedOrigin()};
    install::ConnectProxy m_proxy;
    std::unique_ptr<LauncherInstall> m_install;
    ReleaseServer::Release m_first;
    QByteArray m_firstManifest;
    QByteArray m_launcherSha;
};

void UpdateLifeTest::initTestCase()
{
    QString error;
    QVERIFY2(m_server.Start(&error), qPrintable(error));
    QVERIFY2(m_proxy.Start(m_server.Http().Port(), &error), qPrintable(error));
    QFile launcher(QStringLiteral(QRX_TEST_MANAGED_LAUNCHER));
    QVERIFY(launcher.open(QIODevice::ReadOnly));
    m_launcherSha = fixture::Sha256Hex(launcher.readAll());
}

void UpdateLifeTest::init()
{
    m_install = std::make_unique<LauncherInstall>();
    QString error;
    QVERIFY2(m_install->Prepare(&error), qPrintable(error));
    m_install->UseServer(m_proxy, m_server.Http().CaFile());
    m_server.Http().ClearRules();
    m_server.Http().ClearRequests();
}

void UpdateLifeTest::cleanup()
{
    if (QTest::currentTestFailed())
        m_install->KeepOnFailure();
    m_install.reset();
}

ReleaseServer::Release UpdateLifeTest::Release(const QString &id, quint64 sequence, const QString &version,
                                               const Behaviour &behaviour, const QList<fixture::File> &extra) const
{
    Behaviour b = behaviour;
    b.version = version;
    return ReleaseServer::Release{id, sequence, version, install::DesktopFiles(b, extra)};
}

ReleaseServer::Options UpdateLifeTest::Published(const QString &policy) const
{
    ReleaseServer::Options options;
    options.bootstrapSha256 = m_launcherSha;
    options.policy = policy;
    return options;
}

void UpdateLifeTest::InstallFirst(const QList<fixture::File> &extra)
{
    m_first = Release(QStringLiteral("r1"), 5, QStringLiteral("2.0.0.1218"), Behaviour(), extra);
    m_firstManifest = m_install->LayOut(m_first.id, m_first.sequence, m_first.version, m_first.files);
    const install::Run run = m_install->Launch({QStringLiteral("init-install"), QStringLiteral("r1")});
    QVERIFY2(run.exitCode == 0, run.err.constData());
}

QStringList UpdateLifeTest::RequestPaths()
{
    QStringList paths;
    for (const QJsonObject &request : m_server.Http().Requests())
        paths << request.value("path").toString();
    return paths;
}

void UpdateLifeTest::StagesTheNewestRelease_data()
{
    QTest::addColumn<QString>("transfer");
    QTest::addColumn<QString>("requested");
    QTest::newRow("whole files") << QStringLiteral("whole") << QStringLiteral("/blobs/");
    QTest::newRow("zstd copies") << QStringLiteral("zstd") << QStringLiteral("/zst/");
    QTest::newRow("binary patches") << QStringLiteral("patch") << QStringLiteral("/patches/");
}

void UpdateLifeTest::StagesTheNewestRelease()
{
    QFETCH(QString, transfer);
    QFETCH(QString, requested);
    const QByteArray library = Noise(300000, 1);
    InstallFirst({{QStringLiteral("program/library/data.bin"), library}, {QStringLiteral("program/templates/a.txt"), "a"}});
    QByteArray changed = library;
    changed.replace(1000, 8, "CHANGED!");
    const ReleaseServer::Release next = Release(QStringLiteral("r2"), 6, QStringLiteral("2.0.0.1219"), Behaviour(),
                                                {{QStringLiteral("program/library/data.bin"), changed},
                                                 {QStringLiteral("program/templates/a.txt"), "a"}});
    ReleaseServer::Options options = Published();
    options.zstdCopies = transfer == "zstd";
    options.patchIndex = transfer == "patch";
    options.from = &m_first;
    options.fromManifest = m_firstManifest;
    const QByteArray manifest = m_server.Publish(next, options);

    const install::Run run = m_install->Launch({QStringLiteral("stage")});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QList<QJsonObject> lines = Lines(run.out);
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines.last(), (QJsonObject{{"status", "staged"}}));
    const QJsonObject ready = lines[lines.size() - 2];
    QCOMPARE(ready.value("status").toString(), QStringLiteral("ready"));
    QCOMPARE(ready.value("manifestSha256").toString(), QString::fromLatin1(fixture::Sha256Hex(manifest)));
    QVERIFY(run.out.contains("{\"bytesPerSecond\":"));
    bool fetched = false;
    for (const QString &path : RequestPaths())
        fetched = fetched || path.startsWith(requested);
    QVERIFY2(fetched, qPrintable(RequestPaths().join(' ')));
    // The unchanged template was not fetched again.
    QVERIFY(!RequestPaths().contains("/blobs/" + QString::fromLatin1(fixture::Sha256Hex("a"))));
    const QJsonObject handoff = QJsonDocument::fromJson(m_install->ReadFile(QStringLiteral("state/staged-ready.json"))).object();
    QCOMPARE(handoff.value("intent").toString(), QStringLiteral("deferred"));
    QCOMPARE(handoff.value("releaseId").toString(), QStringLiteral("r2"));
    QCOMPARE(m_install->ReadFile(QStringLiteral("state/staging/r2/manifest.json")), manifest);
    // "check" is the same operation; the candidate is complete already.
    const install::Run again = m_install->Launch({QStringLiteral("check")});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(LastStatus(again), QStringLiteral("staged"));
    // The state stays as it was: staging never switches.
    QCOMPARE(m_install->State().value("active").toObject().value("id").toString(), QStringLiteral("r1"));
}

void UpdateLifeTest::StageOutcomes_data()
{
    QTest::addColumn<QString>("publication");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("status");   // the result word, or the error line's reason
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing published") << QStringLiteral("204") << 0 << QStringLiteral("no-release") << QString();
    QTest::newRow("frozen") << QStringLiteral("skip") << 0 << QStringLiteral("no-release") << QString();
    QTest::newRow("the active release") << QStringLiteral("current") << 0 << QStringLiteral("current") << QString();
    QTest::newRow("rolled back to an older sequence") << QStringLiteral("older") << 1 << QStringLiteral("verification")
                                                      << QStringLiteral("older release rejected");
    QTest::newRow("another launcher needed") << QStringLiteral("bootstrap") << 0 << QStringLiteral("full-required")
                                             << QString();
    QTest::newRow("tampered blob") << QStringLiteral("tampered") << 1 << QStringLiteral("verification")
                                   << QStringLiteral("download hash mismatch");
    QTest::newRow("wrong signature") << QStringLiteral("signature") << 1 << QStringLiteral("verification") << QString();
    QTest::newRow("busy server") << QStringLiteral("429") << 1 << QStringLiteral("busy")
                                 << QStringLiteral("server busy; retry later");
    QTest::newRow("held discovery") << QStringLiteral("held") << 1 << QStringLiteral("verification")
                                    << QStringLiteral("release discovery unavailable");
    // Discovery is bounded to its 3 s: a 429 is not waited out but refused.
    QTest::newRow("discovery busy once") << QStringLiteral("discovery 429") << 1 << QStringLiteral("verification")
                                         << QStringLiteral("invalid metadata response");
    QTest::newRow("discovery of 65,000 nested lists") << QStringLiteral("deep") << 1 << QStringLiteral("verification")
                                                      << QStringLiteral("nesting deeper than 128 levels at line 1 column 129");
}

void UpdateLifeTest::StageOutcomes()
{
    QFETCH(QString, publication);
    QFETCH(int, exitCode);
    QFETCH(QString, status);
    QFETCH(QString, message);
    InstallFirst();
    ReleaseServer::Release next = Release(QStringLiteral("r2"), 6, QStringLiteral("2.0.0.1219"), Behaviour(),
                                          {{QStringLiteral("program/x.bin"), Noise(5000, 3)}});
    if (publication == "older")
        next = Release(QStringLiteral("r0"), 4, QStringLiteral("2.0.0.1217"), Behaviour());
    if (publication == "current")
        next = m_first;
    ReleaseServer::Options options = Published(publication == "skip" ? QStringLiteral("skip") : QStringLiteral("auto"));
    if (publication == "bootstrap")
        options.bootstrapSha256 = QByteArray(64, 'b');
    m_server.Publish(next, options);
    const QString blob = "/blobs/" + QString::fromLatin1(fixture::Sha256Hex(Noise(5000, 3)));
    if (publication == "204")
        m_server.PublishNothing();
    if (publication == "tampered")
        m_server.Http().SetRules({{blob, QJsonArray{QJsonObject{{"status", 200}, {"body", QString(5000, 'x')},
                                                                {"repeat", true}}}}});
    if (publication == "signature") {
        QByteArray manifest = m_server.ManifestDocument(next);
        manifest.replace("\"signature\":\"", "\"signature\":\"A");
        m_server.Http().AddFile(QStringLiteral("releases/r2/manifest.json"), manifest);
    }
    if (publication == "429")
        m_server.Http().SetRules({{blob, QJsonArray{QJsonObject{{"status", 429}, {"headers", QJsonObject{{"Retry-After", "0"}}},
                                                                {"repeat", true}}}}});
    if (publication == "discovery 429")
        m_server.Http().SetRules({{ReleaseServer::DiscoveryPath(),
                                   QJsonArray{QJsonObject{{"status", 429}, {"headers", QJsonObject{{"Retry-After", "1"}}}}}}});
    if (publication == "held")
        m_server.Http().SetRules({{ReleaseServer::DiscoveryPath(), QJsonArray{QJsonObject{{"sleep", 4}, {"serve", true}}}}});
    if (publication == "deep")
        m_server.Http().AddFile(ReleaseServer::DiscoveryPath().mid(1), fixture::Nested(65000, "[", "", "]"));

    const install::Run run = m_install->Launch({QStringLiteral("stage")});
    QCOMPARE(run.exitCode, exitCode);
    const QList<QJsonObject> lines = Lines(run.out);
    QVERIFY(!lines.isEmpty());
    if (exitCode == 0) {
        QCOMPARE(lines.last(), (QJsonObject{{"status", status}}));
    } else {
        QCOMPARE(lines.last().value("status").toString(), QStringLiteral("error"));
        QCOMPARE(lines.last().value("reason").toString(), status);
        if (!message.isEmpty())
            QCOMPARE(ErrorMessage(run), message);
    }
    if (publication == "429")
        QVERIFY(run.out.contains("{\"retryAfter\":0,\"status\":\"retrying\"}"));
    if (publication == "discovery 429")
        QVERIFY(!run.out.contains("retrying"));
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("versions/r2"))));
    QCOMPARE(m_install->State().value("active").toObject().value("id").toString(), QStringLiteral("r1"));
}

void UpdateLifeTest::StartUpSessionSwitchesIn()
{
    InstallFirst();
    m_server.Publish(Release(QStringLiteral("r2"), 6, QStringLiteral("2.0.0.1219"), Behaviour(),
                             {{QStringLiteral("program/x.bin"), Noise(200000, 4)}}),
                     Published());
    const install::Run run = m_install->Launch({});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject state = m_install->State();
    QCOMPARE(state.value("active").toObject().value("id").toString(), QStringLiteral("r2"));
    QCOMPARE(state.value("previous").toObject().value("id").toString(), QStringLiteral("r1"));
    QCOMPARE(state.value("highest_sequence").toInt(), 6);
    QCOMPARE(state.value("notice").toString(), QStringLiteral("updated"));
    QVERIFY(state.value("pending").isNull());
    // The new release was self-tested the new way, then started.
    const QList<QJsonObject> starts = m_install->DesktopLog();
    QCOMPARE(starts.last().value("mode").toString(), QStringLiteral("run"));
    QVERIFY(starts.last().value("folder").toString().endsWith("versions/r2/program"));
    QCOMPARE(starts[starts.size() - 2].value("args").toArray(),
             QJsonArray({QStringLiteral("--fast-health-check"), QStringLiteral("2.0.0.1219")}));
    // Without a display the window's progress went to standard error.
    QVERIFY2(run.err.contains("升级完成，准备启动"), run.err.constData());
    QVERIFY(m_install->ReadFile(QStringLiteral("state/v2-index.json")).contains("\"id\":\"r2\""));
    // The next start finds nothing newer and starts r2 again.
    const install::Run again = m_install->Launch({});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(m_install->DesktopLog().last().value("mode").toString(), QStringLiteral("run"));
}

void UpdateLifeTest::SessionSkipsWhatItShould_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("no policy") << QStringLiteral("manual");
    QTest::newRow("rejected before") << QStringLiteral("rejected");
    QTest::newRow("cooling down") << QStringLiteral("cooldown");
    QTest::newRow("discovery slower than 3 s") << QStringLiteral("slow");
    QTest::newRow("discovery of 65,000 nested lists") << QStringLiteral("deep");
}

void UpdateLifeTest::SessionSkipsWhatItShould()
{
    QFETCH(QString, situation);
    InstallFirst();
    m_server.Publish(Release(QStringLiteral("r2"), 6, QStringLiteral("2.0.0.1219"), Behaviour()),
                     Published(situation == "manual" ? QString() : QStringLiteral("auto")));
    if (situation == "rejected") {
        QJsonObject state = m_install->State();
        state.insert("rejected", QJsonArray{QStringLiteral("r2")});
        QVERIFY(m_install->WriteState(state));
    }
    if (situation == "cooldown")
        m_install->WriteFile(QStringLiteral("state/cooldown.json"), "{\"id\":\"r2\",\"failures\":3,\"until\":4102444800}");
    if (situation == "deep")
        m_server.Http().AddFile(ReleaseServer::DiscoveryPath().mid(1), fixture::Nested(65000, "[", "", "]"));
    // The slow discovery is held until the launch has ended: a session that
    // waited for it could never end.
    const QString gate = QStringLiteral("discovery-may-answer");
    QFile::remove(QDir(m_server.Http().StateDir()).filePath(gate));
    if (situation == "slow")
        m_server.Http().SetRules(
            {{ReleaseServer::DiscoveryPath(), QJsonArray{QJsonObject{{"hold_until", gate}, {"serve", true}}}}});
    const install::Run run = m_install->Launch({});
    if (situation == "slow") {
        QFile opened(QDir(m_server.Http().StateDir()).filePath(gate));
        QVERIFY(opened.open(QIODevice::WriteOnly));
    }
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(m_install->State().value("active").toObject().value("id").toString(), QStringLiteral("r1"));
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("state/staged-ready.json"))));
    QCOMPARE(m_install->DesktopLog().last().value("mode").toString(), QStringLiteral("run"));
}

void UpdateLifeTest::RestartReadyActivatesTheHandOff()
{
    InstallFirst();
    const QByteArray manifest =
        m_server.Publish(Release(QStringLiteral("r2"), 6, QStringLiteral("2.0.0.1209"), Behaviour()), Published());
    QCOMPARE(LastStatus(m_install->Launch({QStringLiteral("stage")})), QStringLiteral("staged"));
    const QString digest = QString::fromLatin1(fixture::Sha256Hex(manifest));
    // The hand-off still says "deferred": restart-ready ends quietly.
    install::Run run = m_install->Launch({QStringLiteral("restart-ready"), digest});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(m_install->State().value("active").toObject().value("id").toString(), QStringLiteral("r1"));
    // The desktop asked to restart now.
    QByteArray handoff = m_install->ReadFile(QStringLiteral("state/staged-ready.json"));
    handoff.replace("\"intent\":\"deferred\"", "\"intent\":\"restart-now\"");
    m_install->WriteFile(QStringLiteral("state/staged-ready.json"), handoff);
    run = m_install->Launch({QStringLiteral("restart-ready"), digest});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(m_install->State().value("active").toObject().value("id").toString(), QStringLiteral("r2"));
    // Version 2.0.0.1209 is self-tested the older way; the GUI gets no arguments.
    const QList<QJsonObject> starts = m_install->DesktopLog();
    QCOMPARE(starts[starts.size() - 2].value("args").toArray().first().toString(), QStringLiteral("--update-health-check"));
    QCOMPARE(starts.last().value("args").toArray(), QJsonArray());
}

void UpdateLifeTest::EarlyFailureRollsBack()
{
    InstallFirst();
    Behaviour failing;
    failing.run = 1;
    m_server.Publish(Release(QStringLiteral("r2"), 6, QStringLiteral("2.0.0.1219"), failing), Published());
    const install::Run run = m_install->Launch({});
    QCOMPARE(run.exitCode, 0);   // the previous release started after the rollback
    const QJsonObject state = m_install->State();
    QCOMPARE(state.value("active").toObject().value("id").toString(), QStringLiteral("r1"));
    QVERIFY(state.value("previous").isNull());
    QCOMPARE(state.value("rejected").toArray(), QJsonArray{QStringLiteral("r2")});
    QCOMPARE(state.value("notice").toString(), QStringLiteral("rolled back"));
    const QList<QJsonObject> starts = m_install->DesktopLog();
    QVERIFY(starts.last().value("folder").toString().endsWith("versions/r1/program"));
    QCOMPARE(starts.last().value("mode").toString(), QStringLiteral("run"));
    // The rolled-back release keeps its folder until uninstall.
    QVERIFY(QFile::exists(m_install->Path(QStringLiteral("versions/r2/program/deskora"))));
    // The next start does not take r2 again.
    m_install->Launch({});
    QCOMPARE(m_install->State().value("active").toObject().value("id").toString(), QStringLiteral("r1"));
}

// Managed staging leaves a hand-off, not `staged`: apply switches that
// release in, and says so only when it did.
void UpdateLifeTest::ApplySwitchesTheHandedOffRelease()
{
    InstallFirst();
    m_server.Publish(Release(QStringLiteral("r2"), 6, QStringLiteral("2.0.0.1219"), Behaviour()), Published());
    QCOMPARE(LastStatus(m_install->Launch({QStringLiteral("stage")})), QStringLiteral("staged"));
    // The same values as an array are no hand-off: nothing is switched.
    const QByteArray handoff = m_install->ReadFile(QStringLiteral("state/staged-ready.json"));
    const QJsonObject ready = QJsonDocument::fromJson(handoff).object();
    QJsonArray values;
    for (const char *key : {"schemaVersion", "product", "channel", "releaseId", "version", "sequence", "manifestSha256",
                            "intent"})
        values.append(ready.value(QLatin1String(key)));
    m_install->WriteFile(QStringLiteral("state/staged-ready.json"), QJsonDocument(values).toJson(QJsonDocument::Compact));
    const install::Run refused = m_install->Launch({QStringLiteral("apply")});
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(ErrorMessage(refused), QStringLiteral("no staged release"));
    QCOMPARE(m_install->State().value("active").toObject().value("id").toString(), QStringLiteral("r1"));
    m_install->WriteFile(QStringLiteral("state/staged-ready.json"), handoff);
    const install::Run run = m_install->Launch({QStringLiteral("apply")});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out.trimmed(), QByteArray("{\"status\":\"applied\"}"));
    const QJsonObject state = m_install->State();
    QCOMPARE(state.value("active").toObject().value("id").toString(), QStringLiteral("r2"));
    QCOMPARE(state.value("previous").toObject().value("id").toString(), QStringLiteral("r1"));
    // Nothing waits any more.
    const install::Run again = m_install->Launch({QStringLiteral("apply")});
    QCOMPARE(again.exitCode, 1);
    QCOMPARE(ErrorMessage(again), QStringLiteral("no staged release"));
}

void UpdateLifeTest::PublicationDecidesTheSwitch_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("rejected");
    QTest::newRow("withdrawn before the switch") << QStringLiteral("withdrawn")
                                                 << QStringLiteral("release withdrawn; previous version retained") << true;
    QTest::newRow("feed unreachable") << QStringLiteral("unreachable")
                                      << QStringLiteral("cannot confirm release; previous version retained") << false;
    QTest::newRow("self-test fails") << QStringLiteral("unhealthy")
                                     << QStringLiteral("startup verification failed; previous version retained") << false;
}

void UpdateLifeTest::PublicationDecidesTheSwitch()
{
    QFETCH(QString, change);
    QFETCH(QString, notice);
    QFETCH(bool, rejected);
    InstallFirst();
    Behaviour behaviour;
    if (change == "unhealthy")
        behaviour.health = 26;
    const QByteArray manifest =
        m_server.Publish(Release(QStringLiteral("r2"), 6, QStringLiteral("2.0.0.1219"), behaviour), Published());
    QCOMPARE(LastStatus(m_install->Launch({QStringLiteral("stage")})), QStringLiteral("staged"));
    if (change == "withdrawn")
        m_server.PublishNothing();
    if (change == "unreachable")
        m_server.Http().SetRules({{ReleaseServer::DiscoveryPath(), QJsonArray{QJsonObject{{"status", 500}, {"repeat", true}}}}});
    QByteArray handoff = m_install->ReadFile(QStringLiteral("state/staged-ready.json"));
    handoff.replace("\"intent\":\"deferred\"", "\"intent\":\"restart-now\"");
    m_install->WriteFile(QStringLiteral("state/staged-ready.json"), handoff);
    const install::Run run =
        m_install->Launch({QStringLiteral("restart-ready"), QString::fromLatin1(fixture::Sha256Hex(manifest))});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains("Update deferred: "), run.err.constData());
    const QJsonObject state = m_install->State();
    QCOMPARE(state.value("active").toObject().value("id").toString(), QStringLiteral("r1"));
    QCOMPARE(state.value("notice").toString(), notice);
    QCOMPARE(state.value("rejected").toArray().contains(QStringLiteral("r2")), rejected);
    QVERIFY(state.value("pending").isNull());
    QVERIFY(m_install->DesktopLog().last().value("folder").toString().endsWith("versions/r1/program"));
}

void UpdateLifeTest::OldReleasesRetireAndUninstallCleansUp()
{
    InstallFirst({{QStringLiteral("program/runtime/python/lib.py"), "print(1)\n"}});
    m_server.Publish(Release(QStringLiteral("r2"), 6, QStringLiteral("2.0.0.1219"), Behaviour(),
                             {{QStringLiteral("program/runtime/python/lib.py"), "print(1)\n"}}),
                     Published());
    QCOMPARE(m_install->Launch({}).exitCode, 0);
    // The unchanged protected file is shared by a hard link.
    QCOMPARE(QFileInfo(m_install->Path(QStringLiteral("versions/r2/program/runtime/python/lib.py"))).fileName(),
             QStringLiteral("lib.py"));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(m_install->Path(QStringLiteral("versions/r2/program/runtime/python/lib.py"))), &info), 0);
    QCOMPARE(info.st_nlink, nlink_t(2));

    m_server.Publish(Release(QStringLiteral("r3"), 7, QStringLiteral("2.0.0.1220"), Behaviour(),
                             {{QStringLiteral("program/runtime/python/lib.py"), "print(1)\n"}}),
                     Published());
    QCOMPARE(m_install->Launch({}).exitCode, 0);
    QCOMPARE(m_install->State().value("active").toObject().value("id").toString(), QStringLiteral("r3"));
    // r1 dropped out of `previous`: queued, then removed after the GUI ended.
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("state/retire-versions.json"))));
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("versions/r1"))));
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("manifests/r1.json"))));
    QCOMPARE(::stat(QFile::encodeName(m_install->Path(QStringLiteral("versions/r3/program/runtime/python/lib.py"))), &info), 0);
    QCOMPARE(info.st_nlink, nlink_t(2));   // r2 and r3 share it still
    QVERIFY(!(info.st_mode & S_IWUSR));

    m_install->WriteFile(QStringLiteral("versions/r2/program/notes.txt"), "the user's");
    const install::Run run = m_install->Launch({QStringLiteral("uninstall")});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out, QByteArray());
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("versions/r3"))));
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("manifests"))));
    QVERIFY(QFile::exists(m_install->Path(QStringLiteral("versions/r2/program/notes.txt"))));
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("versions/r2/program/deskora"))));
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("state/v2-index.json"))));
    QVERIFY(QFile::exists(m_install->Path(QStringLiteral("state/current.json"))));
    QDirIterator downloads(m_install->Path(QStringLiteral("state/downloads")), QDir::Files);
    QVERIFY(!downloads.hasNext());
}


// A schema 1 installation on the directory feed: r1 laid out and recorded
// as the active release by hand (the first install is a managed one).
void UpdateLifeTest::InstallDirectoryFirst()
{
    m_install = std::make_unique<LauncherInstall>(install::FeedKind::Directory);
    QString error;
    QVERIFY2(m_install->Prepare(&error), qPrintable(error));
    m_install->UseServer(m_proxy, m_server.Http().CaFile());
    Behaviour first;
    m_first = ReleaseServer::Release{QStringLiteral("r1"), 5, first.version, install::DesktopFiles(first, {}, 1)};
    m_firstManifest = m_install->LayOut(m_first.id, m_first.sequence, m_first.version, m_first.files, 1);
    QVERIFY(m_install->WriteState(QJsonObject{{"active", QJsonObject{{"id", "r1"}, {"version", first.version}, {"sequence", 5}}},
                                              {"previous", QJsonValue()}, {"staged", QJsonValue()},
                                              {"pending", QJsonValue()}, {"highest_sequence", 5},
                                              {"rejected", QJsonArray()}, {"notice", "installed"}}));
}

void UpdateLifeTest::DirectoryFeedStages_data()
{
    QTest::addColumn<QString>("offer");
    QTest::addColumn<QString>("status");    // the result word, empty on failure
    QTest::addColumn<QString>("message");   // the error, or the notice written
    QTest::newRow("newer release") << QStringLiteral("newer") << QStringLiteral("staged")
                                   << QStringLiteral("staged; copied 1, downloaded 2");
    QTest::newRow("blob refused twice") << QStringLiteral("flaky blob") << QStringLiteral("staged")
                                        << QStringLiteral("staged; copied 1, downloaded 2");
    QTest::newRow("250 files, one in place") << QStringLiteral("many") << QStringLiteral("staged")
                                             << QStringLiteral("staged; copied 1, downloaded 248");
    QTest::newRow("the active release") << QStringLiteral("active") << QStringLiteral("current") << QString();
    QTest::newRow("older release") << QStringLiteral("older") << QString() << QStringLiteral("stale or rejected release");
    QTest::newRow("rejected id") << QStringLiteral("rejected") << QString()
                                 << QStringLiteral("release id cannot be reused");
    QTest::newRow("activation left pending") << QStringLiteral("pending") << QString()
                                             << QStringLiteral("interrupted activation must recover before staging");
    QTest::newRow("folder without manifest") << QStringLiteral("untracked") << QString()
                                             << QStringLiteral("untracked version directory");
    QTest::newRow("other manifest under the id") << QStringLiteral("other manifest") << QString()
                                                 << QStringLiteral("release id already used by another manifest");
    QTest::newRow("manifest over 8 MiB under the id") << QStringLiteral("big manifest") << QString()
                                                      << QStringLiteral("release id already used by another manifest");
    QTest::newRow("feed document over 8 MiB") << QStringLiteral("big") << QString()
                                              << QStringLiteral("manifest exceeds size limit");
}

void UpdateLifeTest::DirectoryFeedStages()
{
    QFETCH(QString, offer);
    QFETCH(QString, status);
    QFETCH(QString, message);
    InstallDirectoryFirst();
    if (QTest::currentTestFailed())
        return;
    Behaviour behaviour;
    behaviour.version = QStringLiteral("2.0.0.1219");
    QList<fixture::File> files = install::DesktopFiles(behaviour, {{QStringLiteral("x.bin"), Noise(5000, 5)}}, 1);
    QString id = QStringLiteral("r2");
    quint64 sequence = 6;
    if (offer == "many") {   // behaviour.txt, deskora, then z/000.bin … z/247.bin
        QList<fixture::File> extra;
        for (int n = 0; n < 248; ++n)
            extra.append({QStringLiteral("z/%1.bin").arg(n, 3, 10, QLatin1Char('0')), "file " + QByteArray::number(n)});
        files = install::DesktopFiles(behaviour, extra, 1);
    }
    if (offer == "active") {
        id = m_first.id;
        sequence = m_first.sequence;
        behaviour.version = m_first.version;
        files = m_first.files;
    }
    if (offer == "older") {
        id = QStringLiteral("r0");
        sequence = 4;
    }
    const QByteArray feed = install::SignedManifest(m_install->Key(), id, sequence, behaviour.version, files, 1);
    m_server.Http().AddFile(QStringLiteral("feeds/lite/feed.json"), offer == "big" ? QByteArray(8388609, ' ') : feed);
    for (const fixture::File &file : files)
        m_server.Http().AddFile(QStringLiteral("feeds/lite/blobs/") + QString::fromLatin1(fixture::Sha256Hex(file.content)),
                                file.content);
    const QString xBlob = "/feeds/lite/blobs/" + QString::fromLatin1(fixture::Sha256Hex(Noise(5000, 5)));
    if (offer == "flaky blob")
        m_server.Http().SetRules({{xBlob, QJsonArray{QJsonObject{{"status", 503}}, QJsonObject{{"status", 503}}}}});
    QJsonObject state = m_install->State();
    if (offer == "rejected")
        state.insert("rejected", QJsonArray{QStringLiteral("r2")});
    if (offer == "pending")
        state.insert("pending", state.value("active"));
    QVERIFY(m_install->WriteState(state));
    if (offer == "untracked")
        m_install->WriteFile(QStringLiteral("versions/r2/left.txt"), "left");
    if (offer == "other manifest")
        m_install->WriteFile(QStringLiteral("manifests/r2.json"), m_firstManifest);
    if (offer == "big manifest")
        m_install->WriteFile(QStringLiteral("manifests/r2.json"), feed + QByteArray(8388608, ' '));
    if (offer == "many") {   // an earlier run placed file 101 (position 100) already
        m_install->WriteFile(QStringLiteral("manifests/r2.json"), feed);
        m_install->WriteFile(QStringLiteral("versions/r2/") + files.at(100).path, files.at(100).content);
    }
    const QByteArray before = m_install->ReadFile(QStringLiteral("state/current.json"));

    const install::Run run = m_install->Launch({QStringLiteral("stage")});
    // The directory feed prints no error line of its own.
    QVERIFY(!run.out.contains("\"status\":\"error\""));
    if (status.isEmpty()) {
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(ErrorMessage(run), message);
        QCOMPARE(m_install->ReadFile(QStringLiteral("state/current.json")), before);
        return;
    }
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(LastStatus(run), status);
    if (status == "current") {
        QCOMPARE(m_install->ReadFile(QStringLiteral("state/current.json")), before);
        return;
    }
    // deskora comes from r1, the rest from the feed; a line after file 1, 101, 201…
    const QByteArray progress = offer == "many"
        ? QByteArray("{\"done\":1,\"status\":\"downloading\",\"total\":250}\n"
                     "{\"done\":201,\"status\":\"downloading\",\"total\":250}\n")
        : QByteArray("{\"done\":1,\"status\":\"downloading\",\"total\":3}\n");
    QCOMPARE(run.out, progress + "{\"status\":\"staged\"}\n");
    if (offer == "flaky blob")
        QCOMPARE(m_server.Http().RequestsFor(xBlob).size(), 3);
    for (const fixture::File &file : files)
        QCOMPARE(m_install->ReadFile("versions/r2/" + file.path), file.content);
    QCOMPARE(m_install->ReadFile(QStringLiteral("manifests/r2.json")), feed);
    const QJsonObject staged = m_install->State();
    QCOMPARE(staged.value("notice").toString(), message);
    QCOMPARE(staged.value("staged").toObject(),
             (QJsonObject{{"id", "r2"}, {"version", behaviour.version}, {"sequence", 6}}));
    QCOMPARE(staged.value("highest_sequence").toInt(), 6);
    QCOMPARE(staged.value("active").toObject().value("id").toString(), QStringLiteral("r1"));
    // The same offer again: already staged, nothing fetched, no state write.
    const QByteArray after = m_install->ReadFile(QStringLiteral("state/current.json"));
    m_server.Http().ClearRequests();
    const install::Run again = m_install->Launch({QStringLiteral("check")});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.out, QByteArray("{\"status\":\"staged\"}\n"));
    QCOMPARE(RequestPaths(), QStringList{QStringLiteral("/feeds/lite/feed.json")});
    QCOMPARE(m_install->ReadFile(QStringLiteral("state/current.json")), after);
}

QTEST_GUILESS_MAIN(UpdateLifeTest)
#include "update_life_test.moc"
