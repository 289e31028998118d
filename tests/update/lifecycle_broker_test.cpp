#include "update/win_update_lifecycle_broker.h"
#include "tests/support/outside_program.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The restart vote between two desktop instances of one installation: this
// test process is the owner, a broker peer program the follower.

namespace {

const QString kDigest = QString(64, QLatin1Char('d'));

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

}   // namespace

class LifecycleBrokerTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aloneStartsTheLauncher();
    void followerAgreesAndCloses();
    void followerRefuses_data();
    void followerRefuses();
    void otherInstallationIsNoPeer();

private:
    QString Root() const { return m_dir->filePath(QStringLiteral("install")); }
    std::unique_ptr<QProcess> StartPeer(const QByteArray &answer, const QString &root);
    QByteArray Calls() const { return ReadFile(Root() + QStringLiteral("/calls.txt")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QMainWindow> m_window;
};

void LifecycleBrokerTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const QString launcher = Root() + QStringLiteral("/Tarvic2.0");
    QVERIFY(WriteFile(launcher, "#!/bin/sh\necho \"$*\" >> \"$(dirname \"$0\")/calls.txt\"\n"));
    QFile(launcher).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(WriteFile(Root() + QStringLiteral("/state/staged-ready.json"),
                      "{\"schemaVersion\":1,\"product\":\"zembrak-expert\",\"manifestSha256\":\"" + kDigest.toLatin1()
                          + "\",\"intent\":\"restart-now\"}"));
    m_window = std::make_unique<QMainWindow>();
    m_window->setProperty("desktopActivationRoot", true);
    m_window->show();
}

void LifecycleBrokerTest::cleanup()
{
    m_window.reset();
    m_dir.reset();
}

std::unique_ptr<QProcess> LifecycleBrokerTest::StartPeer(const QByteArray &answer, const QString &root)
{
    auto peer = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BROKER_PEER_ANSWER"), QString::fromLatin1(answer));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    peer->setProcessEnvironment(environment);
    peer->start(QStringLiteral(QRX_BROKER_PEER), {root});
    if (!peer->waitForReadyRead(20000) || !peer->readLine().startsWith("READY "))
        return nullptr;
    return peer;
}

void LifecycleBrokerTest::aloneStartsTheLauncher()
{
    WinUpdateLifecycle::Broker broker(Root());
    QVERIFY(broker.IsRegistered());
    QVERIFY(broker.RequestRestart(Root()));
    QVERIFY(!m_window->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(Calls(), QByteArray("restart-ready " + kDigest.toLatin1() + "\n"), 20000);
}

void LifecycleBrokerTest::followerAgreesAndCloses()
{
    auto peer = StartPeer("yes", Root());
    QVERIFY(peer);
    WinUpdateLifecycle::Broker broker(Root());
    QVERIFY(broker.RequestRestart(Root()));
    // The owner's waits run the event loop, so the peer's end may be seen already.
    QVERIFY(peer->state() == QProcess::NotRunning || WaitForOutsideProgram(*peer));
    QVERIFY(peer->readAll().contains("CLOSED"));
    QVERIFY(!m_window->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(Calls(), QByteArray("restart-ready " + kDigest.toLatin1() + "\n"), 20000);
}

void LifecycleBrokerTest::followerRefuses_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("answers no") << QByteArray("no");
    QTest::newRow("has a dialog open") << QByteArray("busy");
}

void LifecycleBrokerTest::followerRefuses()
{
    QFETCH(QByteArray, answer);
    auto peer = StartPeer(answer, Root());
    QVERIFY(peer);
    WinUpdateLifecycle::Broker broker(Root());
    QVERIFY(!broker.RequestRestart(Root()));
    QVERIFY(m_window->isVisible());
    QCOMPARE(peer->state(), QProcess::Running);
    QCOMPARE(Calls(), QByteArray());
    peer->kill();
    peer->waitForFinished(5000);
}

void LifecycleBrokerTest::otherInstallationIsNoPeer()
{
    // A refusing instance of another installation does not take part.
    const QString other = m_dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other + QStringLiteral("/state")));
    auto peer = StartPeer("no", other);
    QVERIFY(peer);
    WinUpdateLifecycle::Broker broker(Root());
    QVERIFY(broker.RequestRestart(Root()));
    QCOMPARE(peer->state(), QProcess::Running);
    peer->kill();
    peer->waitForFinished(5000);
}

QTEST_MAIN(LifecycleBrokerTest)
#include "lifecycle_broker_test.moc"
