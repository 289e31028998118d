#include "platform/handles/local_file_system.h"

#include "platform/files/no_replace_rename.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform {
namespace {

// File systems whose files live on another machine.
constexpr long kNetworkFileSystems[] = {
    NFS_SUPER_MAGIC, SMB_SUPER_MAGIC, CODA_SUPER_MAGIC, AFS_SUPER_MAGIC,
    static_cast<long>(0xFF534D42),   // CIFS
    static_cast<long>(0xFE534D42),   // SMB2
    static_cast<long>(0x6B414653),   // kAFS
    static_cast<long>(0x01021997),   // v9fs
    static_cast<long>(0x65735546),   // FUSE (sshfs and the like)
    static_cast<long>(0x00C36400),   // CEPH
    static_cast<long>(0x47504653),   // GPFS
};

} // namespace

bool IsLocalFileSystem(const QString &path)
{
    struct statfs info;
    if (::statfs(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    for (const long type : kNetworkFileSystems) {
        if (static_cast<long>(info.f_type) == type)
            return false;
    }
    return true;
}

int CreateOwnerOnlyDirectory(const QString &path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0)
        return 0;
    return errno;
}

int RenameNoReplace(int directory, const QString &name, const QString &target)
{
    return RenameNoReplaceAt(directory, QFile::encodeName(name).toStdString(), AT_FDCWD,
                             QFile::encodeName(target).toStdString());
}

} // namespace platform
