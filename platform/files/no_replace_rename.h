#pragma once

#include <string>

namespace platform {

// Moves from to to without ever replacing what is already named to: a
// file, a link or a folder, also an empty one (renameat2 with
// RENAME_NOREPLACE). Where the kernel or the file system refuses that
// call, a file or link is moved by link + unlink (a link never replaces
// either) and a folder is refused with ENOTSUP: there is no safe second
// way to move it. Returns 0, or the errno (EEXIST when to exists).
int RenameNoReplace(const std::string &from, const std::string &to);

// The same with each name relative to an open folder (AT_FDCWD for the
// current one).
int RenameNoReplaceAt(int fromFolder, const std::string &from, int toFolder, const std::string &to);

} // namespace platform
