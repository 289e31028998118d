#include "update/find_update_root.h"

#include "platform/files/file_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool NameIs(const QDir &dir, const char *name)
{
    return dir.dirName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

QString LauncherName(const char *windowsName)
{
    return QString::fromStdString(platform::ProgramFileName(windowsName));
}

}   // namespace

QString FindUpdateRootFor(const QString &applicationFolder)
{
    QDir folder(QDir::cleanPath(QDir(applicationFolder).absolutePath()));
    QDir candidate = folder;
    QDir parent = folder;
    if (NameIs(folder, "program") && parent.cdUp()) {
        QDir versions = parent;
        if (versions.cdUp() && NameIs(versions, "versions") && versions.cdUp())
            candidate = versions;
    } else {
        QDir versions = folder;
        if (versions.cdUp() && NameIs(versions, "versions") && versions.cdUp())
            candidate = versions;
    }
    if (!QFileInfo(candidate.filePath(QStringLiteral("update-config.json"))).isFile())
        return QString();
    if (!QFileInfo(LauncherPath(candidate.absolutePath())).isFile())
        return QString();
    return QFileInfo(candidate.absolutePath()).canonicalFilePath();
}

QString VersionedInstallRoot(const QString &programFolder)
{
    QDir folder(QDir::cleanPath(QDir(programFolder).absolutePath()));
    if (NameIs(folder, "program") && !folder.cdUp())
        return QString();
    if (!folder.cdUp() || !NameIs(folder, "versions") || !folder.cdUp())
        return QString();
    return QFileInfo(folder.absolutePath()).canonicalFilePath();
}

QString LauncherPath(const QString &root)
{
    const QDir folder(root);
    const QString launcher = folder.filePath(LauncherName("Tarvic2.0.exe"));
    return QFileInfo(launcher).isFile() ? launcher : folder.filePath(LauncherName("Launcher.exe"));
}

QString FindUpdateRoot()
{
    return FindUpdateRootFor(QCoreApplication::applicationDirPath());
}
