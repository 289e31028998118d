#include "update/update_bridge.h"

#include "platform/keystore/key_store.h"
#include "platform/lock/file_lock.h"
#include "update/bridge_pins.h"
#include "update/find_update_root.h"
#include "update/guarded_lock_file.h"
#include "update/installer_file.h"
#include "update/manual_update_fetch.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

constexpr int kDone = 0;
constexpr int kNothing = 1;
constexpr int kBusy = 2;
constexpr int kTransient = 3;
constexpr int kInvalid = 4;

constexpr qint64 kWaitForDesktopMs = 120000;
constexpr int kRunningLockTries = 20;
constexpr int kInstallerStartMs = 15000;
constexpr qint64 kLauncherLimit = 33554432;
const char kReadyFile[] = "state/bridge1209.ready";

bool ProcessEnded(qint64 pid)
{
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close >= 0 && line.size() >= close + 3 && line.at(close + 2) == 'Z';
}

QString EditionValue(const char *name)
{
    platform::keystore::Key key;
    if (platform::keystore::Key::Open(std::string("Software\\ZembrakVavorari\\Desktop\\") + bridge_pins::kEditionKey,
                                      &key)
        != platform::keystore::kSuccess)
        return QString();
    platform::keystore::Value value;
    if (key.Get(name, &value) != platform::keystore::kSuccess || value.type != platform::keystore::ValueType::String)
        return QString();
    return QString::fromStdString(value.data);
}

QByteArray ReadLimited(const QString &path, qint64 limit)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(limit) : QByteArray();
}

// Installers of automatic jobs the installer service completed are removed.
void TidyCompletedJobs(const QString &folder)
{
    QLockFile apply(QDir(folder).filePath(QStringLiteral("apply.lock")));
    apply.setStaleLockTime(0);
    if (!apply.tryLock(0))
        return;
    if (QFileInfo(folder).absoluteFilePath() != QFileInfo(folder).canonicalFilePath())
        return;
    const QString installed = QSettings(QDir(folder).filePath(QStringLiteral("status.ini")), QSettings::IniFormat)
                                  .value(QStringLiteral("installedVersion"))
                                  .toString();
    if (!ParseVersion(installed) || CompareVersions(installed, QString::fromLatin1(kBridgeBaseVersion)) > 0)
        return;
    static const QRegularExpression jobName(QStringLiteral("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\.json$"));
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks)) {
        if (!jobName.match(entry.fileName()).hasMatch())
            continue;
        const QString job = entry.absoluteFilePath();
        if (ReadLimited(job + QStringLiteral(".exit"), 11) != "normal-exit"
            || ReadLimited(job + QStringLiteral(".ready"), 5) != "ready")
            continue;
        const QJsonObject release =
            QJsonDocument::fromJson(ReadLimited(job, 131072)).object().value(QStringLiteral("release")).toObject();
        const QString version = release.value(QStringLiteral("version")).toString();
        const QString sha256 = release.value(QStringLiteral("sha256")).toString();
        if (release.value(QStringLiteral("product")).toString() != QLatin1String("zembrak-expert")
            || release.value(QStringLiteral("channel")).toString() != QLatin1String("stable") || !ParseVersion(version)
            || CompareVersions(version, installed) > 0 || !IsSha256Hex(sha256))
            continue;
        const QString installer = QDir(folder).filePath(sha256 + QStringLiteral(".exe"));
        const QFileInfo info(installer);
        const double bytes = release.value(QStringLiteral("bytes")).toDouble(-1);
        // Compared as the number the job holds: a fractional size matches no file.
        if (info.isSymLink() || !info.isFile() || static_cast<double>(info.size()) != bytes || info.size() > 536870912)
            continue;
        QFile file(installer);
        QCryptographicHash digest(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly) && digest.addData(&file)
            && QString::fromLatin1(digest.result().toHex()) == sha256) {
            file.close();
            QFile::remove(installer);
        }
    }
}

int Check(const QString &root, const BridgeRelease &release, const QString &installer)
{
    if (!VerifyInstallerFile(installer, release)) {
        ManualUpdateFetch fetch;
        fetch.bridgeMode = true;
        fetch.url = release.downloadUrl;
        fetch.savePath = installer;
        fetch.expectedSha256 = release.sha256;
        fetch.expectedVersion = release.version;
        fetch.expectedBytes = release.bytes;
        fetch.start();
        fetch.wait();
        if (!fetch.succeeded)
            return kTransient;
    }
    QSaveFile ready(QDir(root).filePath(QLatin1String(kReadyFile)));
    const QByteArray id = release.sha256.toLatin1();
    if (!ready.open(QIODevice::WriteOnly) || ready.write(id) != id.size() || !ready.commit())
        return kTransient;
    SyncFolderOf(QDir(root).filePath(QLatin1String(kReadyFile)));
    std::printf("%s\n", id.constData());
    std::fflush(stdout);
    return kDone;
}

int Apply(const QString &root, const BridgeRelease &first, const QString &installer, const QStringList &arguments,
          const BridgeTrust &trust)
{
    bool ok = false;
    const qulonglong pid = arguments.at(3).toULongLong(&ok, 10);
    if (!ok || pid == 0 || arguments.at(2) != first.sha256)
        return kInvalid;
    QElapsedTimer waited;
    waited.start();
    while (!ProcessEnded(static_cast<qint64>(pid))) {
        if (waited.elapsed() > kWaitForDesktopMs)
            return kBusy;
        QThread::msleep(100);
    }
    BridgeRelease release;
    if (CheckBridgeRelease(root, &release, trust) != kBridgeReady || release.sha256 != first.sha256
        || release.bootstrapSha256 != first.bootstrapSha256)
        return kTransient;

    const QByteArray lockPath = QFile::encodeName(QDir(root).filePath(QStringLiteral("state/running.lock")));
    const int running = ::open(lockPath.constData(), O_RDWR | O_CLOEXEC);
    if (running < 0)
        return kBusy;
    struct Close {
        int fd;
        ~Close() { ::close(fd); }
    } closeRunning {running};
    int tries = 0;
    while (platform::LockDescriptor(running, platform::LockMode::Exclusive, false) != 0) {
        if (++tries > kRunningLockTries)
            return kBusy;
        QThread::msleep(100);
    }

    QFile held(installer);   // kept open so the verified file is the one run
    if (!held.open(QIODevice::ReadOnly) || !VerifyInstallerFile(installer, release))
        return kInvalid;
    if (CompareVersions(EditionValue("DisplayVersion"), release.version) >= 0)
        return kNothing;
    QFile::setPermissions(installer, QFile::permissions(installer) | QFileDevice::ExeOwner);
    QProcess install;
    install.start(installer, {QStringLiteral("/S"), QStringLiteral("/AUTOUPDATE")});
    if (!install.waitForStarted(kInstallerStartMs))
        return kTransient;
    install.waitForFinished(-1);
    if (install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0)
        return kTransient;
    const QString location = EditionValue("InstallLocation");
    if (!QDir::isAbsolutePath(location) || EditionValue("DisplayVersion") != release.version)
        return kInvalid;
    const QString launcher = LauncherPath(location);
    if (Sha256Hex(ReadBoundedFile(launcher, kLauncherLimit)) != release.bootstrapSha256)
        return kInvalid;
    platform::UnlockDescriptor(running);
    return QProcess::startDetached(launcher, {}, location) ? kDone : kTransient;
}

}   // namespace

QString BridgeAutomaticUpdatesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/ZembrakVavorari/AutomaticUpdates");
}

QString ReadBridgeReadyId(const QString &root)
{
    QFile file(QDir(root).filePath(QLatin1String(kReadyFile)));
    if (!file.open(QIODevice::ReadOnly) || file.size() != 64)
        return QString();
    QByteArray bytes = file.read(64);
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    const QString id = QString::fromLatin1(bytes);
    return IsSha256Hex(id) ? id : QString();
}

int RunUpdateBridgeIn(const QString &programFolder, const QStringList &arguments, const BridgeTrust &trust)
{
    const bool apply = arguments.size() == 4 && arguments.at(1) == QLatin1String("--bridge-apply");
    const bool check = arguments.size() == 2 && arguments.at(1) == QLatin1String("--bridge-check");
    if (!apply && !check)
        return kInvalid;
    const QString root = VersionedInstallRoot(programFolder);
    if (root.isEmpty() || LoadTrustedUpdateConfig(root, trust.updateConfigSha256).isEmpty())
        return kInvalid;
    const QString folder = BridgeAutomaticUpdatesFolder();
    if (!QDir().mkpath(folder))
        return kTransient;
    if (check)
        TidyCompletedJobs(folder);

    BridgeRelease release;
    const int verified = CheckBridgeRelease(root, &release, trust);
    if (verified == kBridgeNothingToDo) {
        QFile::remove(QDir(root).filePath(QLatin1String(kReadyFile)));
        return kNothing;
    }
    if (verified != kBridgeReady)
        return verified;
    const QString bridgeFolder = QDir(folder).filePath(QStringLiteral("bridge1209"));
    if (!QDir().mkpath(bridgeFolder))
        return kTransient;
    GuardedLockFile transaction;
    const int locked = transaction.TryLock(QDir(bridgeFolder).filePath(QStringLiteral("transaction.lock")));
    if (locked == GuardedLockFile::kHeldElsewhere)
        return kBusy;
    if (locked != GuardedLockFile::kLocked)
        return kTransient;
    const QString installer = QDir(bridgeFolder).filePath(release.sha256 + QStringLiteral(".exe"));
    if (check)
        return Check(root, release, installer);
    const int result = Apply(root, release, installer, arguments, trust);
    if (result == kDone || result == kNothing)
        QFile::remove(QDir(root).filePath(QLatin1String(kReadyFile)));
    return result;
}

int RunUpdateBridge(const QStringList &arguments)
{
    return RunUpdateBridgeIn(QCoreApplication::applicationDirPath(), arguments, BridgeTrust::BuiltIn());
}
