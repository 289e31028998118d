#pragma once

#include <QString>

// An exclusive lock on one of the installation's lock files under state/,
// never waited for. Destroying the holder releases it.
class GuardedLockFile
{
public:
    static constexpr int kLocked = 0;
    static constexpr int kHeldElsewhere = 2;
    static constexpr int kFailed = 3;

    GuardedLockFile() = default;
    ~GuardedLockFile();
    GuardedLockFile(const GuardedLockFile &) = delete;
    GuardedLockFile &operator=(const GuardedLockFile &) = delete;

    // 0 locked, 2 held by someone else, 3 a link on the way or another failure.
    int TryLock(const QString &path);

private:
    int m_fd = -1;
};

// No part of path (the path itself or a folder above it) is a symbolic link.
bool PathHasNoReparsePoint(const QString &path);

// Flushes the folder that holds path, so a file just renamed into it stays
// there after a crash (the installation's state files are written this way).
void SyncFolderOf(const QString &path);
