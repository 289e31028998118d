#pragma once

#include "platform/handles/entry_status.h"

#include <QString>
#include <QStringList>

namespace platform {

// An open directory that is known by its identity: opened without following
// a link in its last component, and every operation on its entries goes
// through the open descriptor, so a directory renamed or replaced under the
// same name meanwhile is never the one acted on. Move-only; closes on
// destruction. One thread at a time.
class DirectoryHandle
{
public:
    DirectoryHandle() = default;
    ~DirectoryHandle();
    DirectoryHandle(DirectoryHandle &&other) noexcept;
    DirectoryHandle &operator=(DirectoryHandle &&other) noexcept;
    DirectoryHandle(const DirectoryHandle &) = delete;
    DirectoryHandle &operator=(const DirectoryHandle &) = delete;

    // Valid only for a real directory (not a link). error() tells why not.
    static DirectoryHandle Open(const QString &path);
    DirectoryHandle OpenChild(const QString &name) const;

    bool IsValid() const { return m_fd >= 0; }
    int Error() const { return m_error; }
    int Descriptor() const { return m_fd; }

    EntryStatus Status() const;
    EntryStatus ChildStatus(const QString &name) const;
    // Every entry but "." and "..", hidden ones included; false when the
    // directory cannot be read.
    bool Entries(QStringList *names) const;
    // Reads up to max bytes of a plain file in this directory (not through a
    // link); size is the file's whole size.
    bool ReadChildFile(const QString &name, qint64 max, QByteArray *bytes, qint64 *size) const;
    // unlinkat of one entry (a link is removed itself, never its target);
    // 0 or the errno.
    int RemoveChild(const QString &name, bool directory) const;
    // Gives the owner read, write and search permission (the stand-in for
    // clearing a read-only attribute before removing what is inside).
    bool AddOwnerAccess() const;
    void Close();

private:
    explicit DirectoryHandle(int fd, int error) : m_fd(fd), m_error(error) {}

    int m_fd = -1;
    int m_error = 0;
};

// lstat of a path: never follows a link in its last component.
EntryStatus StatPath(const QString &path);

} // namespace platform
