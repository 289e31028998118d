#include "tests/support/outside_program.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The installer service program (Rollvane) against job files laid out as
// the desktop writes them, with a stand-in desktop process whose end the
// test decides and an installer script that records its call.

namespace {

const QString kSha = QString(64, QLatin1Char('e'));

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

class InstallerServiceTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void normalExitInstallsAndReopens();
    void cancelDropsTheJob();
    void abnormalEndDropsTheJob();
    void failedInstallIsNoted();
    void wrongArguments();

private:
    QString Folder() const { return m_dir->filePath(QStringLiteral("AutomaticUpdates")); }
    QString Job() const { return Folder() + QStringLiteral("/job.json"); }
    void Installer(int exitCode);
    void StartService();

    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess m_desktop;
    QProcess m_service;
};

void InstallerServiceTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(WriteFile(
        Job(),
        QJsonDocument(
            QJsonObject {
                {"feed", "https://updates.example/feed.json"},
                {"channel", "stable"},
                {"release",
                 QJsonObject {{"schemaVersion", 1}, {"version", "2.0.0.1219"}, {"sha256", kSha}, {"bytes", 10}}}})
            .toJson()));
    // The program folder the desktop ran from, with a desktop that says it was reopened.
    const QString program = m_dir->filePath(QStringLiteral("install/program/deskora"));
    QVERIFY(WriteFile(program, "#!/bin/sh\necho reopened > \"$(dirname \"$0\")/../reopened.txt\"\n"));
    QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_desktop.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(m_desktop.waitForStarted());
}

void InstallerServiceTest::cleanup()
{
    m_desktop.kill();
    m_desktop.waitForFinished();
    if (m_service.state() != QProcess::NotRunning) {
        m_service.kill();
        m_service.waitForFinished();
    }
    m_dir.reset();
}

void InstallerServiceTest::Installer(int exitCode)
{
    const QString installer = Folder() + QLatin1Char('/') + kSha + QStringLiteral(".exe");
    QVERIFY(WriteFile(installer,
                      "#!/bin/sh\necho \"$*\" > \"$(dirname \"$0\")/installed.txt\"\nexit "
                          + QByteArray::number(exitCode) + "\n"));
}

void InstallerServiceTest::StartService()
{
    m_service.setWorkingDirectory(m_dir->filePath(QStringLiteral("install/program")));
    m_service.start(QStringLiteral(QRX_ROLLVANE),
                    {QStringLiteral("--apply"), QString::number(m_desktop.processId()), Job(),
                     m_dir->filePath(QStringLiteral("install"))});
    QVERIFY(m_service.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(Job() + QStringLiteral(".ready")), 20000);
    QCOMPARE(ReadFile(Job() + QStringLiteral(".ready")), QByteArray("ready"));
}

void InstallerServiceTest::normalExitInstallsAndReopens()
{
    Installer(0);
    StartService();
    QVERIFY(WriteFile(Job() + QStringLiteral(".exit"), "normal-exit"));
    // Nothing is installed while the desktop still runs.
    QVERIFY(!QFileInfo::exists(Folder() + QStringLiteral("/installed.txt")));
    m_desktop.kill();
    QVERIFY(WaitForOutsideProgram(m_service));
    QCOMPARE(m_service.exitCode(), 0);
    QCOMPARE(ReadFile(Folder() + QStringLiteral("/installed.txt")),
             "--install " + m_dir->filePath(QStringLiteral("install")).toUtf8() + "\n");
    QSettings status(Folder() + QStringLiteral("/status.ini"), QSettings::IniFormat);
    QCOMPARE(status.value(QStringLiteral("installedVersion")).toString(), QStringLiteral("2.0.0.1219"));
    QVERIFY(!QFileInfo::exists(Job()));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_dir->filePath(QStringLiteral("install/reopened.txt"))), 20000);
}

void InstallerServiceTest::cancelDropsTheJob()
{
    Installer(0);
    StartService();
    QVERIFY(WriteFile(Job() + QStringLiteral(".cancel"), "cancel"));
    QVERIFY(WaitForOutsideProgram(m_service));
    QVERIFY(!QFileInfo::exists(Job()));
    QVERIFY(!QFileInfo::exists(Folder() + QStringLiteral("/installed.txt")));
}

void InstallerServiceTest::abnormalEndDropsTheJob()
{
    Installer(0);
    StartService();
    m_desktop.kill();
    QVERIFY(WaitForOutsideProgram(m_service));
    QVERIFY(!QFileInfo::exists(Job()));
    QVERIFY(!QFileInfo::exists(Folder() + QStringLiteral("/installed.txt")));
}

void InstallerServiceTest::failedInstallIsNoted()
{
    Installer(3);
    StartService();
    QVERIFY(WriteFile(Job() + QStringLiteral(".exit"), "normal-exit"));
    m_desktop.kill();
    QVERIFY(WaitForOutsideProgram(m_service));
    QCOMPARE(m_service.exitCode(), 1);
    QSettings status(Folder() + QStringLiteral("/status.ini"), QSettings::IniFormat);
    QCOMPARE(status.value(QStringLiteral("failedHash")).toString(), kSha);
    QVERIFY(qAbs(status.value(QStringLiteral("failedAt")).toLongLong() - QDateTime::currentSecsSinceEpoch()) < 3600);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("install/reopened.txt"))));
}

void InstallerServiceTest::wrongArguments()
{
    QProcess service;
    service.start(QStringLiteral(QRX_ROLLVANE), {QStringLiteral("--apply"), QStringLiteral("1")});
    QVERIFY(WaitForOutsideProgram(service));
    QCOMPARE(service.exitCode(), 2);
}

QTEST_GUILESS_MAIN(InstallerServiceTest)
#include "installer_service_test.moc"
