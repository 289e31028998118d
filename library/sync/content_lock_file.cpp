#include "library/sync/content_lock_file.h"

#include "platform/lock/file_lock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

ContentLockFile::Outcome ContentLockFile::TryTake()
{
    Release();
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return Outcome::Failed;
    const int result = platform::LockDescriptor(fd, platform::LockMode::Exclusive, false);
    if (result != 0) {
        ::close(fd);
        return result == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Failed;
    }
    m_fd = fd;
    return Outcome::Taken;
}

void ContentLockFile::Release()
{
    if (m_fd < 0)
        return;
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}
