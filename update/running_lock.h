#pragma once

#include "platform/lock/file_lock.h"

#include <QString>

// The shared lock every desktop instance holds on "state/running.lock" of its
// installation for its whole run; the launcher takes it exclusively while it
// switches versions. Destroying the object releases the lock.
class RunningLock
{
public:
    // Empty root: true without a lock. Otherwise opens (creating the file)
    // and takes the shared lock without waiting; false when the file cannot
    // be opened or the lock is refused.
    bool Acquire(const QString &installationRoot);
    void Close() { m_lock.Release(); }
    bool IsHeld() const { return m_lock.IsHeld(); }

private:
    platform::FileLock m_lock;
};
