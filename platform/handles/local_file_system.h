#pragma once

#include <QString>

namespace platform {

// True when the path lies on a local file system, not on a network share
// (the stand-in for a Windows fixed drive). The path must exist.
bool IsLocalFileSystem(const QString &path);

// mkdir with mode 0700 (owner only; the umask can only take away). 0, or
// the errno (EEXIST when something already has that name).
int CreateOwnerOnlyDirectory(const QString &path);

// Moves the entry name of a directory to target, never replacing an
// existing target (RenameNoReplaceAt of the files layer). 0 or the errno
// (EEXIST when the target exists).
int RenameNoReplace(int directory, const QString &name, const QString &target);

} // namespace platform
