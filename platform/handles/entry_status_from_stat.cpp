#include "platform/handles/entry_status_from_stat.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

EntryStatus FromStatx(const struct statx &info)
{
    EntryStatus status;
    const mode_t type = info.stx_mode & S_IFMT;
    status.kind = type == S_IFREG ? EntryKind::File
        : type == S_IFDIR         ? EntryKind::Directory
        : type == S_IFLNK         ? EntryKind::Link
                                  : EntryKind::Other;
    status.device = (static_cast<quint64>(info.stx_dev_major) << 32) | info.stx_dev_minor;
    status.inode = info.stx_ino;
    if (info.stx_mask & STATX_BTIME)
        status.birthNs = static_cast<qint64>(info.stx_btime.tv_sec) * 1000000000 + info.stx_btime.tv_nsec;
    status.links = info.stx_nlink;
    status.ownedByUser = info.stx_uid == ::geteuid();
    status.permissions = info.stx_mode & 07777;
    return status;
}

EntryStatus Failed(int error)
{
    EntryStatus status;
    status.kind = error == ENOENT || error == ENOTDIR ? EntryKind::Missing : EntryKind::Unreadable;
    status.error = error;
    return status;
}

} // namespace

EntryStatus StatusAt(int directory, const QByteArray &name)
{
    struct statx info;
    const int flags = AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT | (name.isEmpty() ? AT_EMPTY_PATH : 0);
    if (directory == -1)
        return Failed(EBADF);
    if (::statx(directory, name.constData(), flags, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return Failed(errno);
    return FromStatx(info);
}

EntryStatus StatusOfDescriptor(int fd)
{
    return StatusAt(fd, QByteArray());
}

} // namespace platform
