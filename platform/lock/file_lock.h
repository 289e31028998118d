#pragma once

#include <string>

namespace platform {

enum class LockMode { Shared, Exclusive };

// The one flock() call of the product: locks the whole open file, retrying
// on EINTR. Without wait a lock held elsewhere is refused at once
// (EWOULDBLOCK). Returns 0, or the errno of the failure. Callers that open
// their lock files themselves (the launcher opens them folder by folder from
// the install root) lock them through this.
int LockDescriptor(int fd, LockMode mode, bool wait);
// Drops the lock but keeps the file open. Returns 0, or the errno.
int UnlockDescriptor(int fd);

// A whole-file advisory lock taken with flock(), so every program of the
// product sees every other's locks on the same file (fcntl locks would not
// see flock ones). The file is opened close-on-exec: no child process
// inherits the lock and outlives its holder. Releasing closes the file.
// Not thread-safe; one object per holder.
class FileLock
{
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;
    FileLock(FileLock &&other) noexcept;
    FileLock &operator=(FileLock &&other) noexcept;

    // Opens path for reading and writing (creating the file, not its folder)
    // and takes the lock; without wait a lock held by another holder is
    // refused at once. A lock already held by this object is released first.
    // On failure error (when given) says why and nothing is held.
    bool Acquire(const std::string &path, LockMode mode, bool wait = false,
                 std::string *error = nullptr);
    void Release();
    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace platform
