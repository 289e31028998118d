#include "reportcenter/wordexport/word_spool_root.h"

#include "platform/files/local_app_data.h"
#include "platform/handles/local_file_system.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>

namespace {

constexpr int kLongestPath = 152;

QString EnvironmentFolder(const char *name)
{
    return QDir::fromNativeSeparators(qEnvironmentVariable(name));
}

} // namespace

namespace WordSpool {

bool IsLocalFixedDrivePath(const QString &path)
{
    return path.startsWith(QLatin1Char('/')) && platform::IsLocalFileSystem(path);
}

bool IsPlainDirectoryChain(const QString &path)
{
    QString level = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth < 4096; ++depth) {
        if (platform::StatPath(level).kind != platform::EntryKind::Directory)
            return false;
        const QString parent = QFileInfo(level).absolutePath();
        if (parent == level)
            return true;
        level = parent;
    }
    return false;
}

bool CheckDirectoryOwner(const platform::DirectoryHandle &directory, bool strict)
{
    if (!directory.IsValid())
        return false;
    const platform::EntryStatus status = directory.Status();
    if (status.kind != platform::EntryKind::Directory || !status.ownedByUser)
        return false;
    if (!strict)
        return true;
    return (status.permissions & 077) == 0 && (status.permissions & 0700) == 0700;
}

bool CreateProtectedDirectory(const QString &path)
{
    const int error = platform::CreateOwnerOnlyDirectory(path);
    return error == 0 || error == EEXIST;
}

QString OpenProtectedDirectory(const QString &base, const QString &name, bool create,
                               platform::DirectoryHandle *handle)
{
    if (base.size() <= 3 || !IsLocalFixedDrivePath(base) || !IsPlainDirectoryChain(base))
        return QString();
    const QString path = QDir(base).filePath(name);
    if (path.size() > kLongestPath)
        return QString();
    if (!create && platform::StatPath(path).kind != platform::EntryKind::Directory)
        return QString();
    const platform::DirectoryHandle baseHandle = platform::DirectoryHandle::Open(base);
    if (!CheckDirectoryOwner(baseHandle, false) || (create && !CreateProtectedDirectory(path)))
        return QString();
    platform::DirectoryHandle opened = baseHandle.OpenChild(name);
    if (!CheckDirectoryOwner(opened, true))
        return QString();
    *handle = std::move(opened);
    return path;
}

bool IsUserFolder(const QString &path)
{
    const platform::EntryStatus status = platform::StatPath(path);
    return status.kind == platform::EntryKind::Directory && status.ownedByUser && (status.permissions & 022) == 0;
}

bool ProbeWritable(const QString &directory)
{
    QTemporaryDir probe(QDir(directory).filePath(QStringLiteral("zembrak-probe-XXXXXX")));
    if (!probe.isValid())
        return false;
    QTemporaryFile file(QDir(probe.path()).filePath(QStringLiteral("write-XXXXXX")));
    return file.open() && file.write("x", 1) == 1 && file.flush();
}

} // namespace WordSpool

WordSpoolRoot::WordSpoolRoot(const QString &temporaryFolder, bool probe)
{
    using namespace WordSpool;
    const QString temp = QDir::cleanPath(QDir::fromNativeSeparators(temporaryFolder));
    const bool tempUsable = IsLocalFixedDrivePath(temp) && temp.size() <= kLongestPath && IsUserFolder(temp)
        && (!probe || ProbeWritable(temp));
    if (tempUsable)
        m_path = temp;

    // The user is known on Linux from the process itself, so the private
    // candidates are always there to try.
    const QString local = QString::fromStdString(platform::LocalAppDataFolder());
    const QString profile = EnvironmentFolder("HOME");
    const QString a = OpenProtectedDirectory(local, QStringLiteral("Tarvic2.0-WordTemp"), probe && !tempUsable,
                                             &m_local);
    const bool useA = !tempUsable && !a.isEmpty() && (!probe || ProbeWritable(a));
    const QString b = OpenProtectedDirectory(profile, QStringLiteral(".Tarvic2.0-WordTemp"),
                                             probe && !tempUsable && !useA, &m_profile);
    if (!tempUsable) {
        if (useA)
            m_path = a;
        else if (!b.isEmpty() && (!probe || ProbeWritable(b)))
            m_path = b;
        m_private = !m_path.isEmpty();
        if (!m_path.isEmpty() && IsLocalFixedDrivePath(temp) && IsPlainDirectoryChain(temp))
            m_sweep.append(temp);
    }
    if (!a.isEmpty() && a != m_path)
        m_sweep.append(a);
    if (!b.isEmpty() && b != m_path)
        m_sweep.append(b);
}
