#pragma once

#include "launcher/lib_error.h"
#include "launcher/release/rooted_files.h"

#include <string>

// Lock files "state/<name>.lock" under the install root ("running",
// "operation", "startup-update", "update-choice", ...), locked with the
// product's one flock call (platform/lock) so the GUI's shared lock and the
// launcher's exclusive one see each other. The launcher opens them itself,
// folder by folder from the install root without following links, which is
// why the opening is not platform::FileLock's plain open().

namespace lib {

// Opens (creating it and the state folder) the lock file for reading and
// writing, close-on-exec; takes no lock.
Result<UniqueFd> open_lock_file(const std::string &installRoot, const std::string &name);
// The file locked exclusively without waiting; closing the handle releases it.
// A lock held elsewhere: "application or another update is running".
Result<UniqueFd> acquire_exclusive_lock(const std::string &installRoot, const std::string &name);
// Locks an opened lock file exclusively without waiting, as above.
Status lock_exclusive_now(const UniqueFd &file);
// Shared lock of an opened lock file; wait: until granted, else a held
// exclusive lock fails with "application or another update is running".
Status lock_shared(const UniqueFd &file, bool wait);
// Drops the lock but keeps the file open.
Status unlock(const UniqueFd &file);

} // namespace lib
