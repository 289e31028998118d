#include "platform/handles/directory_handle.h"

#include "platform/handles/entry_status_from_stat.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

DirectoryHandle::~DirectoryHandle()
{
    Close();
}

DirectoryHandle::DirectoryHandle(DirectoryHandle &&other) noexcept
    : m_fd(other.m_fd), m_error(other.m_error)
{
    other.m_fd = -1;
}

DirectoryHandle &DirectoryHandle::operator=(DirectoryHandle &&other) noexcept
{
    if (this != &other) {
        Close();
        m_fd = other.m_fd;
        m_error = other.m_error;
        other.m_fd = -1;
    }
    return *this;
}

DirectoryHandle DirectoryHandle::Open(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? DirectoryHandle(-1, errno) : DirectoryHandle(fd, 0);
}

DirectoryHandle DirectoryHandle::OpenChild(const QString &name) const
{
    if (m_fd < 0)
        return DirectoryHandle(-1, EBADF);
    const QByteArray native = QFile::encodeName(name);
    int fd;
    do {
        fd = ::openat(m_fd, native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? DirectoryHandle(-1, errno) : DirectoryHandle(fd, 0);
}

EntryStatus DirectoryHandle::Status() const
{
    return StatusOfDescriptor(m_fd);
}

EntryStatus DirectoryHandle::ChildStatus(const QString &name) const
{
    return StatusAt(m_fd, QFile::encodeName(name));
}

bool DirectoryHandle::Entries(QStringList *names) const
{
    names->clear();
    if (m_fd < 0)
        return false;
    // fdopendir takes the descriptor it is given; a duplicate keeps ours.
    const int copy = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return false;
    DIR *dir = ::fdopendir(copy);
    if (dir == nullptr) {
        ::close(copy);
        return false;
    }
    ::rewinddir(dir);
    bool ok = true;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (entry == nullptr) {
            ok = errno == 0;
            break;
        }
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        names->append(QFile::decodeName(name));
    }
    ::closedir(dir);
    return ok;
}

bool DirectoryHandle::ReadChildFile(const QString &name, qint64 max, QByteArray *bytes, qint64 *size) const
{
    bytes->clear();
    *size = 0;
    if (m_fd < 0 || max < 0)
        return false;
    const QByteArray native = QFile::encodeName(name);
    int fd;
    do {
        fd = ::openat(m_fd, native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    const EntryStatus status = StatusOfDescriptor(fd);
    struct stat info;
    bool ok = status.kind == EntryKind::File && ::fstat(fd, &info) == 0;
    if (ok) {
        *size = info.st_size;
        bytes->resize(static_cast<int>(qMin<qint64>(max, info.st_size)));
        qint64 done = 0;
        while (ok && done < bytes->size()) {
            const ssize_t n = ::read(fd, bytes->data() + done, static_cast<size_t>(bytes->size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                ok = false;
            else
                done += n;
        }
    }
    ::close(fd);
    if (!ok)
        bytes->clear();
    return ok;
}

int DirectoryHandle::RemoveChild(const QString &name, bool directory) const
{
    if (m_fd < 0)
        return EBADF;
    const QByteArray native = QFile::encodeName(name);
    if (::unlinkat(m_fd, native.constData(), directory ? AT_REMOVEDIR : 0) == 0)
        return 0;
    return errno;
}

bool DirectoryHandle::AddOwnerAccess() const
{
    struct stat info;
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0)
        return false;
    return ::fchmod(m_fd, (info.st_mode & 07777) | S_IRWXU) == 0;
}

void DirectoryHandle::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

EntryStatus StatPath(const QString &path)
{
    return StatusAt(AT_FDCWD, QFile::encodeName(path));
}

} // namespace platform
