#include "platform/lock/file_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

int LockDescriptor(int fd, LockMode mode, bool wait)
{
    const int operation = (mode == LockMode::Shared ? LOCK_SH : LOCK_EX) | (wait ? 0 : LOCK_NB);
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

int UnlockDescriptor(int fd)
{
    return ::flock(fd, LOCK_UN) == 0 ? 0 : errno;
}

FileLock::~FileLock()
{
    Release();
}

FileLock::FileLock(FileLock &&other) noexcept : m_fd(other.m_fd)
{
    other.m_fd = -1;
}

FileLock &FileLock::operator=(FileLock &&other) noexcept
{
    if (this != &other) {
        Release();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

bool FileLock::Acquire(const std::string &path, LockMode mode, bool wait, std::string *error)
{
    Release();
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (error)
            *error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    const int cause = LockDescriptor(fd, mode, wait);
    if (cause != 0) {
        ::close(fd);
        if (error)
            *error = cause == EWOULDBLOCK ? "lock held by another process: " + path
                                          : "cannot lock " + path + ": " + std::strerror(cause);
        return false;
    }
    m_fd = fd;
    return true;
}

void FileLock::Release()
{
    if (m_fd >= 0) {
        ::close(m_fd);   // closing the last descriptor drops the flock
        m_fd = -1;
    }
}

} // namespace platform
