/*
 * Opens lock files under the install root and takes, shares or drops locks on their descriptors.
 * Opening and locking are separate steps so that a caller can hold one open file and change its
 * lock; acquire_exclusive_lock joins the two.
 */
#include "launcher/state_lock.h"

#include "platform/lock/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace lib {

Result<UniqueFd> open_lock_file(const std::string &installRoot, const std::string &name)
{
    LIB_TRY(const manifest::JoinedPath path, manifest::join_release_path(installRoot, "state/" + name + ".lock"));
    LIB_TRY(UniqueFd folder, open_parent_folder(path, true));
    // O_NOFOLLOW makes a symbolic link at the last name fail with ELOOP, which gets its own
    // message below. O_CLOEXEC keeps a started program from inheriting the descriptor, which would
    // hold the lock after the launcher has closed its own.
    const int fd = ::openat(folder.get(), path.leaf().c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == ELOOP ? Error("symbolic link rejected") : Error::Io(errno, path.full());
    return UniqueFd(fd);
}

Status lock_exclusive_now(const UniqueFd &file)
{
    const int error = platform::LockDescriptor(file.get(), platform::LockMode::Exclusive, false);
    // Every failure gets the same message here; the real error number travels as the cause.
    if (error != 0)
        return Error("application or another update is running", Error::Io(error, std::string()));
    return ok_status();
}

Status lock_shared(const UniqueFd &file, bool wait)
{
    const int error = platform::LockDescriptor(file.get(), platform::LockMode::Shared, wait);
    if (error == 0)
        return ok_status();
    // Without wait, a conflicting lock shows up as EWOULDBLOCK; other errors are reported as plain
    // I/O failures.
    if (error == EWOULDBLOCK)
        return Error("application or another update is running", Error::Io(error, std::string()));
    return Error::Io(error, "flock");
}

Status unlock(const UniqueFd &file)
{
    const int error = platform::UnlockDescriptor(file.get());
    if (error != 0)
        return Error::Io(error, "flock");
    return ok_status();
}

Result<UniqueFd> acquire_exclusive_lock(const std::string &installRoot, const std::string &name)
{
    LIB_TRY(UniqueFd file, open_lock_file(installRoot, name));
    // On failure file goes out of scope and closes, so no open handle is left behind.
    LIB_TRY_STATUS(lock_exclusive_now(file));
    return file;
}

} // namespace lib
