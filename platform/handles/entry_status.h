#pragma once

#include <QtGlobal>

namespace platform {

enum class EntryKind { Missing, File, Directory, Link, Other, Unreadable };

// What lstat/fstat says of one entry. The pair device + inode stands for a
// Windows volume serial number + file index; the birth time, where the
// file system keeps one, for the creation time.
struct EntryStatus
{
    EntryKind kind = EntryKind::Missing;
    int error = 0;             // errno when the kind is Unreadable
    quint64 device = 0;
    quint64 inode = 0;
    qint64 birthNs = 0;        // 0 when the file system records none
    quint64 links = 0;
    bool ownedByUser = false;  // the owner is this process's effective user
    unsigned permissions = 0;  // the mode's permission bits (07777)

    bool SameObject(const EntryStatus &other) const
    {
        return inode != 0 && device == other.device && inode == other.inode;
    }
};

} // namespace platform
