#pragma once

#include "platform/handles/directory_handle.h"
#include "platform/handles/entry_status.h"

#include <QByteArray>
#include <QString>

namespace platform {

// A plain file held the way Windows holds a file opened without sharing:
// opened without following a link, refused unless it is a regular file of
// this user with exactly one link, and locked with an exclusive flock for as
// long as it is open, so a second holder (this process included) is refused
// with EWOULDBLOCK. "Delete on close" removes the name at Close, and only
// while the name still refers to this very file. Move-only; one thread.
class ExclusiveFile
{
public:
    enum class Mode {
        CreateNew,      // O_CREAT | O_EXCL, mode 0600
        OpenExisting,
        ReadShared,     // read only, a shared lock: refused while another holds it exclusively
    };

    ExclusiveFile() = default;
    ~ExclusiveFile();
    ExclusiveFile(ExclusiveFile &&other) noexcept;
    ExclusiveFile &operator=(ExclusiveFile &&other) noexcept;
    ExclusiveFile(const ExclusiveFile &) = delete;
    ExclusiveFile &operator=(const ExclusiveFile &) = delete;

    // 0 on success, else the errno (EWOULDBLOCK: held by another holder;
    // ELOOP: a link; EINVAL: not a plain single-link file of this user).
    // A file created here is removed again when the checks after it fail.
    int Open(const QString &path, Mode mode);
    bool IsOpen() const { return m_fd >= 0; }
    int Descriptor() const { return m_fd; }

    bool WriteAll(const QByteArray &bytes);
    // Reads up to max bytes from the current position; false on a read error.
    bool Read(qint64 max, QByteArray *bytes);
    bool Sync();
    bool TouchNow();
    EntryStatus Status() const;

    // Remembers to remove the file's name when it is closed.
    bool MarkDeleteOnClose();
    // Closes; with the mark set, removes the name first when it still names
    // this file. True when no removal was due or it succeeded.
    bool Close();

private:
    int m_fd = -1;
    DirectoryHandle m_parent;
    QString m_name;
    bool m_deleteOnClose = false;
};

} // namespace platform
