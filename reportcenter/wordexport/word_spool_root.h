#pragma once

#include "platform/handles/directory_handle.h"

#include <QString>
#include <QStringList>

// Where Word export jobs are made: the temporary folder when it is a local
// path of at most 152 characters that is this user's alone to write (a
// shared /tmp is not: others could take the names jobs need) and, with
// probe, writable; otherwise a
// private, owner-only folder: "Tarvic2.0-WordTemp" in the local
// application data, else ".Tarvic2.0-WordTemp" in the home folder. A
// private folder is used only when it belongs to this user and nobody else
// may enter it; its handle stays open for the root's life. The other
// places that may hold jobs of earlier runs make the sweep list. With
// probe off nothing is created or written. One thread per object.
class WordSpoolRoot
{
public:
    WordSpoolRoot(const QString &temporaryFolder, bool probe);

    QString Path() const { return m_path; }   // empty when none is usable
    QStringList SweepList() const { return m_sweep; }
    // A private root is handed to the worker as its temporary folder.
    bool IsPrivate() const { return m_private; }

private:
    QString m_path;
    QStringList m_sweep;
    bool m_private = false;
    platform::DirectoryHandle m_local;
    platform::DirectoryHandle m_profile;
};

namespace WordSpool {

// An absolute path on a local file system (the stand-in for a fixed drive).
bool IsLocalFixedDrivePath(const QString &path);
// Every level from the path up to "/" is a real directory, none a link.
bool IsPlainDirectoryChain(const QString &path);
// The owner is this user; strict also asks for no access of group or
// others and full access of the owner.
bool CheckDirectoryOwner(const platform::DirectoryHandle &directory, bool strict);
// mkdir with mode 0700; an existing one is left to the strict check.
bool CreateProtectedDirectory(const QString &path);
// base/name when it is (or, with create, becomes) a private folder of this
// user; its handle goes to handle. Empty otherwise.
QString OpenProtectedDirectory(const QString &base, const QString &name, bool create,
                               platform::DirectoryHandle *handle);
// A real directory of this user that neither group nor others may write.
bool IsUserFolder(const QString &path);
bool ProbeWritable(const QString &directory);

} // namespace WordSpool
