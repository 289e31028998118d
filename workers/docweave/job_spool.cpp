#include "workers/docweave/job_spool.h"

#include "platform/handles/exclusive_file.h"
#include "platform/handles/local_file_system.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>

namespace JobSpool {
namespace {

const char kFinishedArea[] = ".vlk-word-finished-v1";
const char kOwnerMarker[] = ".vlk-word-owner";
const char kPublishRecord[] = ".publish-recovery";
constexpr int kTokenLimit = 192;
constexpr int kCleanLimit = 8;

QString Hex(quint64 value)
{
    return QString::number(value, 16);
}

bool MarkerMatches(const QByteArray &bytes, qint64 size, const QString &name)
{
    const QByteArray expected = name.toLatin1();
    return size == expected.size() && bytes == expected;
}

// The owner marker read through the held directory, not through its name.
bool MarkerMatchesAt(const platform::DirectoryHandle &directory, const QString &name)
{
    QByteArray bytes;
    qint64 size = 0;
    return directory.ReadChildFile(QLatin1String(kOwnerMarker), 100, &bytes, &size) && MarkerMatches(bytes, size, name);
}

} // namespace

bool IsOwnedJobName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^zembrak-export-[0-9a-f]{32}-[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

bool IsLinkOrUnreadable(const QString &path)
{
    const platform::EntryStatus status = platform::StatPath(path);
    return status.kind == platform::EntryKind::Link || status.kind == platform::EntryKind::Unreadable;
}

QString FinishedArea(const QString &root, bool create)
{
    const QString path = QDir(root).filePath(QLatin1String(kFinishedArea));
    platform::EntryStatus status = platform::StatPath(path);
    if (status.kind == platform::EntryKind::Unreadable || status.kind == platform::EntryKind::Link)
        return QString();
    if (create && status.kind == platform::EntryKind::Missing) {
        platform::CreateOwnerOnlyDirectory(path);
        status = platform::StatPath(path);
    }
    // A registration area someone else could write in would let them name
    // our live jobs as abandoned.
    if (status.kind != platform::EntryKind::Directory || !status.ownedByUser || (status.permissions & 022) != 0)
        return QString();
    return path;
}

bool OwnerMarkerMatches(const QString &markerPath, const QString &name)
{
    const platform::EntryStatus status = platform::StatPath(markerPath);
    if (status.kind != platform::EntryKind::File)
        return false;
    QFile marker(markerPath);
    if (!marker.open(QIODevice::ReadOnly))
        return false;
    return MarkerMatches(marker.read(100), marker.size(), name);
}

bool IsOwnedJobDirectory(const QString &dir)
{
    const QFileInfo info(dir);
    const QString name = info.fileName();
    return IsOwnedJobName(name) && !IsLinkOrUnreadable(info.absoluteFilePath())
        && OwnerMarkerMatches(QDir(info.absoluteFilePath()).filePath(QLatin1String(kOwnerMarker)), name);
}

QString PublishDirectoryPrefix(const QString &jobDir)
{
    return QStringLiteral(".word-publish-") + QFileInfo(jobDir).fileName().mid(15, 32) + QLatin1Char('-');
}

QByteArray JobToken(const platform::EntryStatus &directory, const QString &name)
{
    if (directory.kind != platform::EntryKind::Directory || directory.inode == 0)
        return QByteArray();
    return (QStringLiteral("word-job-v1/") + name + QLatin1Char('/') + Hex(directory.device) + QLatin1Char('-')
            + Hex(directory.inode >> 32) + QLatin1Char('-') + Hex(directory.inode & 0xFFFFFFFFu))
        .toLatin1();
}

QString FileIdentityString(const platform::EntryStatus &status, bool wantDirectory, bool *unsupported)
{
    Q_UNUSED(unsupported);
    const platform::EntryKind wanted = wantDirectory ? platform::EntryKind::Directory : platform::EntryKind::File;
    if (status.kind != wanted || status.inode == 0 || (!wantDirectory && status.links != 1))
        return QString();
    const quint64 birth = static_cast<quint64>(status.birthNs);
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(Hex(status.device), Hex(status.inode >> 32), Hex(status.inode & 0xFFFFFFFFu), Hex(birth >> 32),
             Hex(birth & 0xFFFFFFFFu));
}

bool RestoreOwnerMarker(const QString &jobDir, const QString &name, const platform::EntryStatus &identity)
{
    const platform::DirectoryHandle again = platform::DirectoryHandle::Open(QFileInfo(jobDir).absoluteFilePath());
    if (identity.kind != platform::EntryKind::Directory || !again.IsValid() || !again.Status().SameObject(identity))
        return false;
    if (OwnerMarkerMatches(QDir(jobDir).filePath(QLatin1String(kOwnerMarker)), name))
        return true;
    QTemporaryFile marker(QDir(jobDir).filePath(QStringLiteral(".vlk-owner-XXXXXX")));
    if (!marker.open())
        return false;
    const QByteArray bytes = name.toLatin1();
    if (marker.write(bytes) != bytes.size() || !marker.flush())
        return false;
    marker.close();
    if (!marker.rename(QDir(jobDir).filePath(QLatin1String(kOwnerMarker))))
        return false;
    marker.setAutoRemove(false);
    return true;
}

bool RemoveTreeNoFollow(const platform::DirectoryHandle &parent, const QString &name, int depth)
{
    if (depth > 128)
        return false;
    const platform::EntryStatus status = parent.ChildStatus(name);
    switch (status.kind) {
    case platform::EntryKind::Missing:
        return true;
    case platform::EntryKind::Unreadable:
        return false;
    case platform::EntryKind::Link:
        // The link itself, never its target.
        return parent.RemoveChild(name, false) == 0 || parent.ChildStatus(name).kind == platform::EntryKind::Missing;
    case platform::EntryKind::Directory: {
        platform::DirectoryHandle child = parent.OpenChild(name);
        if (!child.IsValid())
            return false;
        QStringList entries;
        if (!child.Entries(&entries)) {
            // A folder that does not let its owner in is opened up, as a
            // read-only attribute is cleared before a removal.
            if (!child.AddOwnerAccess() || !child.Entries(&entries))
                return false;
        }
        bool ok = true;
        for (const QString &entry : qAsConst(entries)) {
            if (!RemoveTreeNoFollow(child, entry, depth + 1))
                ok = false;
        }
        if (!ok)
            return false;
        child.Close();
        return parent.RemoveChild(name, true) == 0;
    }
    case platform::EntryKind::File:
    case platform::EntryKind::Other: {
        const int error = parent.RemoveChild(name, false);
        if (error == EACCES || error == EPERM) {
            if (parent.AddOwnerAccess())
                parent.RemoveChild(name, false);
        }
        return parent.ChildStatus(name).kind == platform::EntryKind::Missing;
    }
    }
    return false;
}

bool ResolvePublishRecovery(const QString &jobDir)
{
    const QString recordPath = QDir(jobDir).filePath(QLatin1String(kPublishRecord));
    const platform::EntryStatus recordStatus = platform::StatPath(recordPath);
    if (recordStatus.kind == platform::EntryKind::Missing)
        return true;
    if (recordStatus.kind == platform::EntryKind::Unreadable)
        return false;
    if (recordStatus.kind != platform::EntryKind::File)
        return true;
    QFile record(recordPath);
    if (!record.open(QIODevice::ReadOnly))
        return false;
    if (record.size() > 262144)
        return true;
    const QJsonObject object = QJsonDocument::fromJson(record.readAll()).object();
    const QString directory = object.value(QLatin1String("directory")).toString();
    const QString directoryId = object.value(QLatin1String("directory_id")).toString();
    const QString partId = object.value(QLatin1String("part_id")).toString();
    if (directory.isEmpty() || QDir::isRelativePath(directory) || QDir::cleanPath(directory) != directory)
        return true;
    const QFileInfo stagingInfo(directory);
    const QRegularExpression namePattern(QLatin1Char('^') + QRegularExpression::escape(PublishDirectoryPrefix(jobDir))
                                         + QStringLiteral("[A-Za-z0-9]{6}$"));
    if (!namePattern.match(stagingInfo.fileName()).hasMatch() || directoryId.isEmpty() || partId.isEmpty())
        return true;

    platform::DirectoryHandle staging = platform::DirectoryHandle::Open(directory);
    if (!staging.IsValid()) {
        if (staging.Error() == ENOENT) {
            const platform::DirectoryHandle parent = platform::DirectoryHandle::Open(stagingInfo.absolutePath());
            const QString parentId = parent.IsValid() ? FileIdentityString(parent.Status(), true) : QString();
            return !parentId.isEmpty() && parentId.section(QLatin1Char('/'), 0, 0) == directoryId.section(QLatin1Char('/'), 0, 0);
        }
        // A link or a file under that name is not the recorded directory.
        return staging.Error() == ELOOP || staging.Error() == ENOTDIR;
    }
    const platform::EntryStatus stagingStatus = staging.Status();
    const QString id = FileIdentityString(stagingStatus, true);
    if (id.isEmpty() || id != directoryId)
        return true;

    bool partDeleted = false;
    const QString part = QStringLiteral("report.part");
    const platform::EntryStatus partStatus = staging.ChildStatus(part);
    if (partStatus.kind == platform::EntryKind::File || partStatus.kind == platform::EntryKind::Link) {
        if (FileIdentityString(partStatus, false) != partId)
            return true;   // another file: nothing more is deleted
        if (staging.RemoveChild(part, false) != 0)
            return false;
        partDeleted = true;
    } else if (partStatus.kind != platform::EntryKind::Missing) {
        return false;   // a folder or an unreadable entry: the publish cannot be shown settled
    }

    const platform::DirectoryHandle parent = platform::DirectoryHandle::Open(stagingInfo.absolutePath());
    if (!parent.IsValid() || !parent.ChildStatus(stagingInfo.fileName()).SameObject(stagingStatus))
        return false;
    const int error = parent.RemoveChild(stagingInfo.fileName(), true);
    if (error == 0)
        return true;
    if (error == ENOTEMPTY || error == EEXIST) {
        if (partDeleted)
            return staging.ChildStatus(part).kind == platform::EntryKind::Missing;
        return true;
    }
    return false;
}

bool RemoveOwnedJob(const QString &root, const QString &name, const QByteArray &token)
{
    if (!IsOwnedJobName(name) || !token.startsWith((QStringLiteral("word-job-v1/") + name + QLatin1Char('/')).toLatin1()))
        return false;
    const QString path = QDir(root).filePath(name);
    const platform::EntryStatus status = platform::StatPath(path);
    if (status.kind == platform::EntryKind::Link || status.kind == platform::EntryKind::Unreadable)
        return false;
    if (status.kind == platform::EntryKind::Missing)
        return true;
    platform::DirectoryHandle a = platform::DirectoryHandle::Open(path);
    if (!a.IsValid())
        return false;
    const platform::EntryStatus identity = a.Status();
    if (!identity.ownedByUser || JobToken(identity, name) != token)
        return false;
    {
        const platform::DirectoryHandle b = platform::DirectoryHandle::Open(path);
        if (!b.IsValid() || !b.Status().SameObject(identity) || !MarkerMatchesAt(a, name))
            return false;
    }
    const bool settled = ResolvePublishRecovery(path);
    QStringList entries;
    if (!a.Entries(&entries))
        return false;
    bool complete = true;
    for (const QString &entry : qAsConst(entries)) {
        if ((!settled && entry == QLatin1String(kPublishRecord)) || entry == QLatin1String(kOwnerMarker))
            continue;
        if (!RemoveTreeNoFollow(a, entry, 0))
            complete = false;
    }
    if (!settled || !complete)
        return false;
    if (a.RemoveChild(QLatin1String(kOwnerMarker), false) != 0)
        return false;
    const platform::DirectoryHandle rootHandle = platform::DirectoryHandle::Open(QFileInfo(path).absolutePath());
    if (rootHandle.IsValid() && rootHandle.ChildStatus(name).SameObject(identity)
        && rootHandle.RemoveChild(name, true) == 0)
        return true;
    RestoreOwnerMarker(path, name, identity);
    return false;
}

void CleanFinishedJobs(const QString &root)
{
    const QString area = FinishedArea(root, false);
    if (area.isEmpty())
        return;
    const QFileInfoList files =
        QDir(area).entryInfoList({QStringLiteral("*.job")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                                 QDir::Time | QDir::Reversed);
    int opened = 0;
    for (const QFileInfo &file : files) {
        if (opened >= kCleanLimit)
            break;
        const QString name = file.fileName().chopped(4);
        if (!IsOwnedJobName(name))
            continue;
        platform::ExclusiveFile registration;
        if (registration.Open(file.absoluteFilePath(), platform::ExclusiveFile::Mode::OpenExisting) != 0)
            continue;   // its owner is alive, or it is no plain file of ours
        ++opened;
        QByteArray token;
        if (!registration.Read(kTokenLimit + 1, &token) || token.size() > kTokenLimit)
            token.clear();
        if (RemoveOwnedJob(root, name, token))
            registration.MarkDeleteOnClose();
        else
            registration.TouchNow();   // older jobs are tried first next time
        registration.Close();
    }
}

} // namespace JobSpool
