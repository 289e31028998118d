#include "platform/handles/exclusive_file.h"

#include "platform/handles/entry_status_from_stat.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

ExclusiveFile::~ExclusiveFile()
{
    Close();
}

ExclusiveFile::ExclusiveFile(ExclusiveFile &&other) noexcept
    : m_fd(other.m_fd), m_parent(std::move(other.m_parent)), m_name(std::move(other.m_name)),
      m_deleteOnClose(other.m_deleteOnClose)
{
    other.m_fd = -1;
    other.m_deleteOnClose = false;
}

ExclusiveFile &ExclusiveFile::operator=(ExclusiveFile &&other) noexcept
{
    if (this != &other) {
        Close();
        m_fd = other.m_fd;
        m_parent = std::move(other.m_parent);
        m_name = std::move(other.m_name);
        m_deleteOnClose = other.m_deleteOnClose;
        other.m_fd = -1;
        other.m_deleteOnClose = false;
    }
    return *this;
}

int ExclusiveFile::Open(const QString &path, Mode mode)
{
    Close();
    const QFileInfo info(path);
    DirectoryHandle parent = DirectoryHandle::Open(info.absolutePath());
    if (!parent.IsValid())
        return parent.Error() != 0 ? parent.Error() : ENOENT;
    const QByteArray name = QFile::encodeName(info.fileName());
    int flags = O_NOFOLLOW | O_CLOEXEC;
    if (mode == Mode::ReadShared)
        flags |= O_RDONLY;
    else
        flags |= O_RDWR;
    if (mode == Mode::CreateNew)
        flags |= O_CREAT | O_EXCL;
    int fd;
    do {
        fd = ::openat(parent.Descriptor(), name.constData(), flags, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    auto refuse = [&](int error) {
        if (mode == Mode::CreateNew)
            ::unlinkat(parent.Descriptor(), name.constData(), 0);
        ::close(fd);
        return error;
    };
    if (mode != Mode::ReadShared) {
        const EntryStatus status = StatusOfDescriptor(fd);
        if (status.kind != EntryKind::File || status.links != 1 || !status.ownedByUser)
            return refuse(EINVAL);
    }
    const int lock = (mode == Mode::ReadShared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    int locked;
    do {
        locked = ::flock(fd, lock);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0)
        return refuse(errno);
    m_fd = fd;
    m_parent = std::move(parent);
    m_name = info.fileName();
    return 0;
}

bool ExclusiveFile::WriteAll(const QByteArray &bytes)
{
    qint64 done = 0;
    while (m_fd >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return m_fd >= 0;
}

bool ExclusiveFile::Read(qint64 max, QByteArray *bytes)
{
    bytes->clear();
    if (m_fd < 0 || max < 0)
        return false;
    bytes->resize(static_cast<int>(max));
    qint64 done = 0;
    while (done < max) {
        const ssize_t n = ::read(m_fd, bytes->data() + done, static_cast<size_t>(max - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            bytes->clear();
            return false;
        }
        if (n == 0)
            break;
        done += n;
    }
    bytes->resize(static_cast<int>(done));
    return true;
}

bool ExclusiveFile::Sync()
{
    return m_fd >= 0 && ::fsync(m_fd) == 0;
}

bool ExclusiveFile::TouchNow()
{
    return m_fd >= 0 && ::futimens(m_fd, nullptr) == 0;
}

EntryStatus ExclusiveFile::Status() const
{
    return StatusOfDescriptor(m_fd);
}

bool ExclusiveFile::MarkDeleteOnClose()
{
    if (m_fd < 0)
        return false;
    m_deleteOnClose = true;
    return true;
}

bool ExclusiveFile::Close()
{
    if (m_fd < 0)
        return true;
    bool ok = true;
    if (m_deleteOnClose) {
        // Remove the name only while it still refers to the file we hold.
        const EntryStatus held = StatusOfDescriptor(m_fd);
        const EntryStatus named = m_parent.ChildStatus(m_name);
        if (named.kind == EntryKind::Missing)
            ok = true;
        else if (named.kind == EntryKind::File && named.SameObject(held))
            ok = m_parent.RemoveChild(m_name, false) == 0;
        else
            ok = false;
    }
    ::close(m_fd);   // releases the lock
    m_fd = -1;
    m_deleteOnClose = false;
    m_parent.Close();
    m_name.clear();
    return ok;
}

} // namespace platform
