#include "update/installer_file.h"

#include "platform/files/file_version.h"

#include <QCryptographicHash>
#include <QFile>

bool VerifyInstallerFile(const QString &path, const DesktopRelease &release)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != release.bytes)
        return false;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!digest.addData(&file) || QString::fromLatin1(digest.result().toHex()) != release.sha256)
        return false;
    file.close();
    const std::string version = platform::EmbeddedFileVersion(QFile::encodeName(path).toStdString());
    return !version.empty() && QString::fromStdString(version) == release.version;
}
