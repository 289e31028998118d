#include "update/rollvane/installer_service.h"

#include "platform/files/file_names.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QThread>

#include <cerrno>

#include <signal.h>

namespace {

constexpr int kPollMs = 200;
constexpr int kInstallMs = 30 * 60 * 1000;

// A process that ended but was not yet reaped by its parent counts as ended.
bool Alive(qint64 pid)
{
    if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM))
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close < 0 || line.size() < close + 3 || line.at(close + 2) != 'Z';
}

bool WriteText(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

void DropJob(const QString &job)
{
    for (const QString &suffix :
         {QString(), QStringLiteral(".ready"), QStringLiteral(".cancel"), QStringLiteral(".exit")})
        QFile::remove(job + suffix);
}

void NoteFailure(const QString &folder, const QString &sha256)
{
    QSettings status(QDir(folder).filePath(QStringLiteral("status.ini")), QSettings::IniFormat);
    status.setValue(QStringLiteral("failedHash"), sha256);
    status.setValue(QStringLiteral("failedAt"), QDateTime::currentSecsSinceEpoch());
}

}   // namespace

int RunInstallerService(const QStringList &arguments)
{
    if (arguments.size() != 5 || arguments.at(1) != QLatin1String("--apply"))
        return 2;
    bool ok = false;
    const qint64 desktop = arguments.at(2).toLongLong(&ok);
    const QString job = arguments.at(3);
    const QString installation = arguments.at(4);
    QFile file(job);
    if (!ok || !file.open(QIODevice::ReadOnly))
        return 2;
    const QJsonObject release =
        QJsonDocument::fromJson(file.read(1 << 20)).object().value(QStringLiteral("release")).toObject();
    file.close();
    const QString sha256 = release.value(QStringLiteral("sha256")).toString();
    const QString version = release.value(QStringLiteral("version")).toString();
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    if (!digest.match(sha256).hasMatch() || version.isEmpty())
        return 2;
    const QString folder = QFileInfo(job).absolutePath();
    const QString installer = QDir(folder).filePath(sha256 + QStringLiteral(".exe"));
    if (!WriteText(job + QStringLiteral(".ready"), "ready"))
        return 1;

    // The desktop decides: a normal exit hands the job over, anything else drops it.
    while (true) {
        if (QFileInfo::exists(job + QStringLiteral(".cancel"))) {
            DropJob(job);
            return 0;
        }
        const bool exited = QFileInfo::exists(job + QStringLiteral(".exit"));
        if (!Alive(desktop)) {
            if (!exited) {
                DropJob(job);
                return 0;
            }
            break;
        }
        QThread::msleep(kPollMs);
    }

    // The bridge tidies completed jobs' installers only while nobody installs.
    QLockFile apply(QDir(folder).filePath(QStringLiteral("apply.lock")));
    apply.setStaleLockTime(0);
    if (!apply.lock())
        return 1;
    QFile::setPermissions(installer, QFile::permissions(installer) | QFileDevice::ExeOwner);
    QProcess install;
    install.start(installer, {QStringLiteral("--install"), installation});
    const bool installed =
        install.waitForFinished(kInstallMs) && install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
    if (!installed) {
        install.kill();
        install.waitForFinished(5000);
        NoteFailure(folder, sha256);
        DropJob(job);
        return 1;
    }
    QSettings(QDir(folder).filePath(QStringLiteral("status.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("installedVersion"), version);
    DropJob(job);
    QFile::remove(installer);
    // Reopen the program from the folder the desktop ran in.
    const QString program = QDir::current().filePath(QString::fromStdString(platform::ProgramFileName("deskora.exe")));
    QProcess::startDetached(program, {}, QDir::currentPath());
    return 0;
}
