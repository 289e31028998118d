// The launcher killed with SIGKILL in the middle of a switch: while it
// builds the candidate release folder, while the new release's self-test
// runs, and while the switched-in release runs. After each kill the lock
// files are free, the next start finds a sound release and the state shows
// the recovery.
#include "platform/lock/file_lock.h"
#include "tests/launcher/install_fixture.h"
#include "tests/support/outside_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <QtTest>

#include <signal.h>

using install::Behaviour;
using install::LauncherInstall;

namespace {

// Repeatable pseudo-random bytes: a test can build the expected content again from size and seed
// instead of keeping it. The start value stays above 0 for the seeds used here, as a state of 0
// would produce only zeros.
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

// Reads the status from the last line of the output. The text is trimmed first, because a final
// newline would otherwise make the last entry empty. Output that is not a JSON object gives an
// empty string, which matches no status.
QString LastStatus(const install::Run &run)
{
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    return QJsonDocument::fromJson(lines.last()).object().value("status").toString();
}

}   // namespace

class CrashRecoveryTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void KilledWhileMaterialising();
    void KilledDuringTheSelfTest();
    void KilledAfterTheSwitch();

private:
    // Builds a release whose program reports the same version as the release itself, whatever
    // version the given behaviour holds.
    ReleaseServer::Release Release(const QString &id, quint64 sequence, const QString &version,
                                   const Behaviour &behaviour, const QList<fixture::File> &extra = {}) const;
    void InstallFirst();
    // Stages r2 and asks for it to be switched in now; returns the digest.
    QString StageForRestart(const Behaviour &behaviour, const QList<fixture::File> &extra = {});
    void VerifyLocksFree();
    // Tells from the log of the desktop program whether it was started in this mode, "health" for
    // the self-test or "run" for normal use, out of the folder of this release.
    bool DesktopStarted(const QString &mode, const QString &release) const;

    ReleaseServer m_server {install::TestSeed(), install::FeedOrigin()};
    install::ConnectProxy m_proxy;
    // A new installation for each test, so a rejected release or a killed switch does not carry
    // over.
    std::unique_ptr<LauncherInstall> m_install;
    // Digest of the launcher under test, sent with each published release as the launcher it
    // requires.
    QByteArray m_launcherSha;
};

void CrashRecoveryTest::initTestCase()
{
    QString error;
    QVERIFY2(m_server.Start(&error), qPrintable(error));
    // The proxy forwards to the server's port, so the server has to be running first.
    QVERIFY2(m_proxy.Start(m_server.Http().Port(), &error), qPrintable(error));
    QFile launcher(QStringLiteral(QRX_TEST_MANAGED_LAUNCHER));
    QVERIFY(launcher.open(QIODevice::ReadOnly));
    m_launcherSha = fixture::Sha256Hex(launcher.readAll());
}

void CrashRecoveryTest::init()
{
    m_install = std::make_unique<LauncherInstall>();
    QString error;
    QVERIFY2(m_install->Prepare(&error), qPrintable(error));
    m_install->UseServer(m_proxy, m_server.Http().CaFile());
    m_server.Http().ClearRules();
    m_server.Http().ClearRequests();
}

void CrashRecoveryTest::cleanup()
{
    // A GUI program the killed launcher started outlives it, as it would on
    // Windows; the test ends the ones of its installation.
    const QString root = m_install->Root() + QLatin1Char('/');
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        // The exe link of a process names the program file it runs, which tells the programs of
        // this installation from all others.
        const QString exe = QFileInfo(QStringLiteral("/proc/") + pid + QStringLiteral("/exe")).symLinkTarget();
        // Entries such as "self" are not numbers and convert to 0. They must be passed over, as
        // kill with 0 would signal the whole process group of the test.
        if (pid.toInt() > 0 && exe.startsWith(root))
            ::kill(pid.toInt(), SIGKILL);
    }
    // Comes last, because the search above needs the root path and the programs should be gone
    // before their folder is released.
    m_install.reset();
}

ReleaseServer::Release CrashRecoveryTest::Release(const QString &id, quint64 sequence, const QString &version,
                                                  const Behaviour &behaviour, const QList<fixture::File> &extra) const
{
    Behaviour b = behaviour;
    b.version = version;
    return ReleaseServer::Release {id, sequence, version, install::DesktopFiles(b, extra)};
}

// Lays out r1 with sequence 5 and lets the launcher itself register it, so the state file is the
// launcher's own. The later release needs a higher sequence to be accepted.
void CrashRecoveryTest::InstallFirst()
{
    const ReleaseServer::Release first = Release(QStringLiteral("r1"), 5, QStringLiteral("2.0.0.1218"), Behaviour());
    m_install->LayOut(first.id, first.sequence, first.version, first.files);
    const install::Run run = m_install->Launch({QStringLiteral("init-install"), QStringLiteral("r1")});
    QVERIFY2(run.exitCode == 0, run.err.constData());
}

// Publishes r2 with sequence 6, lets the launcher stage it and then edits the hand-off. An empty
// result means staging failed, so callers check the digest before they go on.
QString CrashRecoveryTest::StageForRestart(const Behaviour &behaviour, const QList<fixture::File> &extra)
{
    ReleaseServer::Options options;
    options.bootstrapSha256 = m_launcherSha;
    options.policy = QStringLiteral("auto");
    const QByteArray manifest =
        m_server.Publish(Release(QStringLiteral("r2"), 6, QStringLiteral("2.0.0.1219"), behaviour, extra), options);
    const install::Run staged = m_install->Launch({QStringLiteral("stage")}, 120000);
    if (LastStatus(staged) != QLatin1String("staged"))
        return QString();
    QByteArray handoff = m_install->ReadFile(QStringLiteral("state/staged-ready.json"));
    // Staging writes the intent "deferred". The replacement works on the raw text and needs
    // exactly this spelling, without spaces; the rest of the record, including the manifest
    // digest, stays as written.
    handoff.replace("\"intent\":\"deferred\"", "\"intent\":\"restart-now\"");
    m_install->WriteFile(QStringLiteral("state/staged-ready.json"), handoff);
    // The restart-ready command takes this digest to name the staged manifest it is to switch to.
    return QString::fromLatin1(fixture::Sha256Hex(manifest));
}

// Checks the locks, not the files: a lock file may stay on disk after the kill, but nobody may
// hold it. An exclusive lock cannot be had while another process holds the file in any mode.
void CrashRecoveryTest::VerifyLocksFree()
{
    for (const char *name : {"running", "operation", "startup-update"}) {
        platform::FileLock lock;
        std::string error;
        const std::string path =
            m_install->Path(QStringLiteral("state/%1.lock").arg(QLatin1String(name))).toStdString();
        QVERIFY2(lock.Acquire(path, platform::LockMode::Exclusive, false, &error), error.c_str());
    }
}

bool CrashRecoveryTest::DesktopStarted(const QString &mode, const QString &release) const
{
    for (const QJsonObject &start : m_install->DesktopLog())
        if (start.value("mode").toString() == mode
            && start.value("folder").toString().contains(QStringLiteral("/") + release + QStringLiteral("/")))
            return true;
    return false;
}

// Kills the launcher while it fills the temporary folder, then checks that r1 is still active and
// that the same hand-off can be used again.
void CrashRecoveryTest::KilledWhileMaterialising()
{
    InstallFirst();
    QList<fixture::File> bulk;
    // 48 files of 1 MiB each make the build last long enough to be caught by polling. Each file
    // has its own seed, hence its own content and digest.
    for (int i = 0; i < 48; ++i)
        bulk.append(
            {QStringLiteral("program/data/part%1.bin").arg(i, 2, 10, QLatin1Char('0')), Noise(1 << 20, char(i))});
    const QString digest = StageForRestart(Behaviour(), bulk);
    QVERIFY(!digest.isEmpty());

    std::unique_ptr<QProcess> launcher = m_install->Start({QStringLiteral("restart-ready"), digest});
    const QString building = m_install->Path(QStringLiteral("state/materialize.tmp"));
    bool seen = false;
    while (launcher->state() != QProcess::NotRunning && !seen) {
        seen = QFile::exists(building);
        // Sleeps just 0.2 ms between looks, and not at all once the folder is there, so the kill
        // lands while the build is still going on.
        if (!seen)
            QThread::usleep(200);
    }
    QVERIFY2(seen, "the candidate folder was never seen being built");
    launcher->kill();
    QVERIFY(WaitForOutsideProgram(*launcher));

    VerifyLocksFree();
    QCOMPARE(m_install->State().value("active").toObject().value("id").toString(), QStringLiteral("r1"));
    // The candidate is built under state and appears in versions only when complete, so the kill
    // must leave no program there.
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("versions/r2/program/deskora"))));
    // The hand-off still stands: the next switch builds the folder anew.
    const install::Run again = m_install->Launch({QStringLiteral("restart-ready"), digest}, 120000);
    QVERIFY2(again.exitCode == 0, again.err.constData());
    const QJsonObject state = m_install->State();
    QCOMPARE(state.value("active").toObject().value("id").toString(), QStringLiteral("r2"));
    QVERIFY(!QFile::exists(building));
    // Compares one file of the second build with freshly made bytes: nothing half-written from the
    // first build may have been taken over.
    QCOMPARE(m_install->ReadFile(QStringLiteral("versions/r2/program/data/part07.bin")), Noise(1 << 20, 7));
}

void CrashRecoveryTest::KilledDuringTheSelfTest()
{
    InstallFirst();
    Behaviour slowHealth;
    // Keeps the self-test of r2 busy for 60 seconds, so the launcher is still waiting for it when
    // the kill comes. r1 was installed with the default behaviour.
    slowHealth.healthSleepMs = 60000;
    const QString digest = StageForRestart(slowHealth);
    QVERIFY(!digest.isEmpty());

    std::unique_ptr<QProcess> launcher = m_install->Start({QStringLiteral("restart-ready"), digest});
    QTRY_VERIFY_WITH_TIMEOUT(DesktopStarted(QStringLiteral("health"), QStringLiteral("r2")), 60000);
    // The release under test is recorded as pending before its self-test.
    QCOMPARE(m_install->State().value("pending").toObject().value("id").toString(), QStringLiteral("r2"));
    launcher->kill();
    QVERIFY(WaitForOutsideProgram(*launcher));

    VerifyLocksFree();
    // The next start finds r2 pending with no finished self-test. It goes back to r1, clears the
    // pending entry, records r2 as rejected and still starts the desktop program.
    const install::Run next = m_install->Launch({QStringLiteral("--skip-update")});
    QVERIFY2(next.exitCode == 0, next.err.constData());
    const QJsonObject state = m_install->State();
    QCOMPARE(state.value("active").toObject().value("id").toString(), QStringLiteral("r1"));
    QVERIFY(state.value("pending").isNull());
    QCOMPARE(state.value("rejected").toArray(), QJsonArray {QStringLiteral("r2")});
    QVERIFY(state.value("notice").toString().endsWith(QLatin1String("previous version retained")));
    QVERIFY(DesktopStarted(QStringLiteral("run"), QStringLiteral("r1")));
    // An interrupted activation rejects that release for good.
    const install::Run retry = m_install->Launch({QStringLiteral("restart-ready"), digest});
    QCOMPARE(m_install->State().value("active").toObject().value("id").toString(), QStringLiteral("r1"));
    // The exit code of the retry is left open; what counts is that r1 stays active.
    Q_UNUSED(retry);
}

void CrashRecoveryTest::KilledAfterTheSwitch()
{
    InstallFirst();
    Behaviour longRun;
    // The desktop program of r2 keeps running for 60 seconds, so the launcher is killed during
    // normal use and not after a finished run.
    longRun.runSleepMs = 60000;
    const QString digest = StageForRestart(longRun);
    QVERIFY(!digest.isEmpty());

    std::unique_ptr<QProcess> launcher = m_install->Start({QStringLiteral("restart-ready"), digest});
    // The entry in the log shows that r2 has passed its self-test and has been started for use.
    QTRY_VERIFY_WITH_TIMEOUT(DesktopStarted(QStringLiteral("run"), QStringLiteral("r2")), 60000);
    launcher->kill();
    QVERIFY(WaitForOutsideProgram(*launcher));

    VerifyLocksFree();
    // Read before any further launch, so it shows what the killed launcher had written: the switch
    // was already recorded in full, with r1 as the previous release and nothing pending.
    const QJsonObject state = m_install->State();
    QCOMPARE(state.value("active").toObject().value("id").toString(), QStringLiteral("r2"));
    QCOMPARE(state.value("previous").toObject().value("id").toString(), QStringLiteral("r1"));
    QVERIFY(state.value("pending").isNull());
    // The switched-in release is whole and passes its self-test.
    const install::Run identity = m_install->Launch({QStringLiteral("installed-identity")});
    QVERIFY2(identity.exitCode == 0, identity.err.constData());
    // Version and id are printed in one line with a bar between them; both must be those of r2.
    QCOMPARE(identity.out.trimmed(), QByteArray("2.0.0.1219|r2"));
}

QTEST_GUILESS_MAIN(CrashRecoveryTest)
#include "crash_recovery_test.moc"
