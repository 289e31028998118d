// What a start through the launcher does to the records the installer left:
// the uninstall entry's DisplayVersion follows the active release, and the
// user guide in the root follows the release's own text unless the user
// edited it; uninstall removes an unchanged guide only.
#include "platform/keystore/key_store.h"
#include "tests/launcher/install_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using install::Behaviour;
using install::LauncherInstall;

namespace {

namespace ks = platform::keystore;

const QString kUninstall = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
const QString kTwin = QStringLiteral("Software\\ZembrakVavorari\\Desktop\\");
const QString kGuide = QStringLiteral("使用说明.txt");
const QByteArray kInstallerGuide = "安装时的使用说明\n";
const QByteArray kReleaseGuide = "新版的使用说明\n";

QString Sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QByteArray Ini(const QString &installerVersion, const QString &copyIndex, bool ownsGuide = false)
{
    QByteArray text = "[managed]\nproduct=zembrak-expert\ninstallerVersion=" + installerVersion.toUtf8() + "\n";
    if (ownsGuide)
        text += "initialGuideSha256=" + Sha256(kInstallerGuide).toLatin1() + "\nguideName=" + kGuide.toUtf8() + "\n";
    text += "[copy]\nindex=" + copyIndex.toUtf8() + "\n";
    if (ownsGuide)
        text += "[installer]\nownsManagedGuide=1\n";
    return text;
}

void SetValues(const QString &key, const QString &location, const QString &version)
{
    ks::Key opened;
    QCOMPARE(ks::Key::Create(key.toStdString(), &opened), ks::kSuccess);
    QCOMPARE(opened.SetString("InstallLocation", location.toStdString()), ks::kSuccess);
    QCOMPARE(opened.SetString("DisplayVersion", version.toStdString()), ks::kSuccess);
}

QString DisplayVersion(const QString &key)
{
    ks::Key opened;
    if (ks::Key::Open(key.toStdString(), &opened) != ks::kSuccess)
        return QStringLiteral("<no key>");
    ks::Value value;
    return opened.Get("DisplayVersion", &value) == ks::kSuccess ? QString::fromStdString(value.data) : QString();
}

} // namespace

class InstallationRegistrationTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void DisplayVersionFollowsTheActiveRelease_data();
    void DisplayVersionFollowsTheActiveRelease();
    void GuideFollowsTheRelease_data();
    void GuideFollowsTheRelease();
    void UninstallRemovesOnlyAnUnchangedGuide_data();
    void UninstallRemovesOnlyAnUnchangedGuide();

private:
    bool Install();
    install::Run Start();

    std::unique_ptr<LauncherInstall> m_install;
};

void InstallationRegistrationTest::init()
{
    m_install = std::make_unique<LauncherInstall>();
    QString error;
    QVERIFY2(m_install->Prepare(&error), qPrintable(error));
    // The test writes the installer's registry entries where the launcher reads them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_install->KeyStoreFolder()));
}

void InstallationRegistrationTest::cleanup()
{
    if (QTest::currentTestFailed())
        m_install->KeepOnFailure();
    m_install.reset();
    qunsetenv("XDG_CONFIG_HOME");
}

bool InstallationRegistrationTest::Install()
{
    m_install->LayOut(QStringLiteral("r1"), 5, QStringLiteral("2.0.0.1218"),
                      install::DesktopFiles(Behaviour(), {{kGuide, kReleaseGuide}}));
    const install::Run run = m_install->Launch({QStringLiteral("init-install"), QStringLiteral("r1")});
    if (run.exitCode != 0)
        qWarning("init-install: %s", run.err.constData());
    return run.exitCode == 0;
}

install::Run InstallationRegistrationTest::Start()
{
    return m_install->Launch({QStringLiteral("--skip-update")});
}

void InstallationRegistrationTest::DisplayVersionFollowsTheActiveRelease_data()
{
    QTest::addColumn<QString>("installerVersion");
    QTest::addColumn<QString>("copyIndex");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("ours");
    QTest::addColumn<bool>("twinOurs");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("first copy") << "1.0.0.7" << "1" << "zembrak-expert-1.0.0.7" << true << true << QByteArray();
    QTest::newRow("second copy") << "1.0.0.7" << "2" << "zembrak-expert-1.0.0.7-copy-2" << true << true
                                 << QByteArray();
    QTest::newRow("index with a plus") << "1.0.0.7" << "+1" << "zembrak-expert-1.0.0.7" << true << true
                                       << QByteArray();
    QTest::newRow("leading zeros") << "01.2.3.65535" << "1" << "zembrak-expert-01.2.3.65535" << true << true
                                   << QByteArray();
    QTest::newRow("many leading zeros") << "1.2.3.000000000007" << "1" << "zembrak-expert-1.2.3.000000000007"
                                        << true << true << QByteArray();
    QTest::newRow("twin elsewhere") << "1.0.0.7" << "1" << "zembrak-expert-1.0.0.7" << true << false << QByteArray();
    QTest::newRow("entry of another folder") << "1.0.0.7" << "1" << "zembrak-expert-1.0.0.7" << false << true
                                             << QByteArray("copy registration belongs to another directory");
    QTest::newRow("three parts") << "1.2.3" << "1" << "zembrak-expert-1.2.3" << true << true
                                 << QByteArray("invalid installer version");
    QTest::newRow("part above 65535") << "1.2.3.65536" << "1" << "zembrak-expert-1.2.3.65536" << true << true
                                      << QByteArray("invalid installer version");
    QTest::newRow("signed part") << "1.2.3.+4" << "1" << "zembrak-expert-1.2.3.+4" << true << true
                                 << QByteArray("invalid installer version");
    QTest::newRow("copy index 0") << "1.0.0.7" << "0" << "zembrak-expert-1.0.0.7" << true << true
                                  << QByteArray("invalid install copy index");
}

void InstallationRegistrationTest::DisplayVersionFollowsTheActiveRelease()
{
    QFETCH(QString, installerVersion);
    QFETCH(QString, copyIndex);
    QFETCH(QString, entry);
    QFETCH(bool, ours);
    QFETCH(bool, twinOurs);
    QFETCH(QByteArray, message);
    QVERIFY(Install());
    m_install->WriteFile(QStringLiteral("installation.ini"), Ini(installerVersion, copyIndex));
    const QString elsewhere = m_install->Scratch();
    SetValues(kUninstall + entry, ours ? m_install->Root() : elsewhere, QStringLiteral("2.0.0.1"));
    SetValues(kTwin + entry, twinOurs ? m_install->Root() : elsewhere, QStringLiteral("2.0.0.1"));

    const install::Run run = Start();
    QCOMPARE(run.exitCode, 0);
    if (message.isEmpty()) {
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        QCOMPARE(DisplayVersion(kUninstall + entry), QStringLiteral("2.0.0.1218"));
        QCOMPARE(DisplayVersion(kTwin + entry), twinOurs ? QStringLiteral("2.0.0.1218") : QStringLiteral("2.0.0.1"));
    } else {
        QCOMPARE(run.err, "Cannot refresh installation registration: " + message + "\n");
        QCOMPARE(DisplayVersion(kUninstall + entry), QStringLiteral("2.0.0.1"));
    }
    // The refresh never keeps the program from starting.
    QCOMPARE(m_install->DesktopLog().last().value("mode").toString(), QStringLiteral("run"));
}

void InstallationRegistrationTest::GuideFollowsTheRelease_data()
{
    QTest::addColumn<QByteArray>("inRoot");   // empty: no guide in the root
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("installer's text") << kInstallerGuide << kReleaseGuide;
    QTest::newRow("no guide") << QByteArray() << kReleaseGuide;
    QTest::newRow("edited by the user") << QByteArray("我的笔记\n") << QByteArray("我的笔记\n");
}

void InstallationRegistrationTest::GuideFollowsTheRelease()
{
    QFETCH(QByteArray, inRoot);
    QFETCH(QByteArray, expected);
    QVERIFY(Install());
    const QString entry = QStringLiteral("zembrak-expert-1.0.0.7");
    m_install->WriteFile(QStringLiteral("installation.ini"), Ini(QStringLiteral("1.0.0.7"), QStringLiteral("1"), true));
    SetValues(kUninstall + entry, m_install->Root(), QStringLiteral("2.0.0.1218"));
    if (!inRoot.isEmpty())
        m_install->WriteFile(kGuide, inRoot);

    const install::Run run = Start();
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(m_install->ReadFile(kGuide), expected);
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("state/guide-prior.txt"))));
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("state/guide-next.txt"))));
    const QString journal = m_install->Path(QStringLiteral("state/guide-owner.json"));
    if (expected == kReleaseGuide)
        QCOMPARE(m_install->ReadFile(QStringLiteral("state/guide-owner.json")),
                 "[\"" + Sha256(kReleaseGuide).toLatin1() + "\"]");
    else
        QVERIFY(!QFile::exists(journal));

    // A second start finds the guide current and writes nothing.
    const QDateTime written = QFileInfo(m_install->Path(kGuide)).lastModified();
    QCOMPARE(Start().exitCode, 0);
    QCOMPARE(m_install->ReadFile(kGuide), expected);
    QCOMPARE(QFileInfo(m_install->Path(kGuide)).lastModified(), written);
}

void InstallationRegistrationTest::UninstallRemovesOnlyAnUnchangedGuide_data()
{
    QTest::addColumn<bool>("edited");
    QTest::newRow("unchanged") << false;
    QTest::newRow("edited") << true;
}

void InstallationRegistrationTest::UninstallRemovesOnlyAnUnchangedGuide()
{
    QFETCH(bool, edited);
    QVERIFY(Install());
    const QString entry = QStringLiteral("zembrak-expert-1.0.0.7");
    m_install->WriteFile(QStringLiteral("installation.ini"), Ini(QStringLiteral("1.0.0.7"), QStringLiteral("1"), true));
    SetValues(kUninstall + entry, m_install->Root(), QStringLiteral("2.0.0.1218"));
    m_install->WriteFile(kGuide, kInstallerGuide);
    QCOMPARE(Start().exitCode, 0);
    QCOMPARE(m_install->ReadFile(kGuide), kReleaseGuide);
    if (edited)
        m_install->WriteFile(kGuide, "我的笔记\n");

    const install::Run run = m_install->Launch({QStringLiteral("uninstall")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QFile::exists(m_install->Path(kGuide)), edited);
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("state/guide-owner.json"))));
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("state/guide-prior.txt"))));
    QVERIFY(!QFile::exists(m_install->Path(QStringLiteral("versions/r1"))));
    QVERIFY(QFile::exists(m_install->Path(QStringLiteral("installation.ini"))));
}

QTEST_MAIN(InstallationRegistrationTest)
#include "installation_registration_test.moc"
