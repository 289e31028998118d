#include "update/guarded_lock_file.h"

#include "platform/lock/file_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

GuardedLockFile::~GuardedLockFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int GuardedLockFile::TryLock(const QString &path)
{
    if (!PathHasNoReparsePoint(path))
        return kFailed;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = ::open(QFile::encodeName(QDir::toNativeSeparators(path)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0)
        return kFailed;
    const int error = platform::LockDescriptor(m_fd, platform::LockMode::Exclusive, false);
    if (error == 0)
        return kLocked;
    return error == EWOULDBLOCK ? kHeldElsewhere : kFailed;
}

bool PathHasNoReparsePoint(const QString &path)
{
    QString current = QDir::cleanPath(QDir(path).absolutePath());
    while (true) {
        struct stat info {
        };
        if (::lstat(QFile::encodeName(current).constData(), &info) == 0 && S_ISLNK(info.st_mode))
            return false;
        const int slash = current.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return true;
        current.truncate(slash);
    }
}

void SyncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
