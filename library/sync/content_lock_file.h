#pragma once

#include <QString>

// A lock file of a content store folder, taken without waiting. Releasing
// removes the file while the lock is still held, so a program that opened
// it meanwhile finds the work done when it gets the lock.
class ContentLockFile
{
public:
    enum class Outcome { Taken, HeldElsewhere, Failed };

    explicit ContentLockFile(const QString &path) : m_path(path) {}
    ~ContentLockFile() { Release(); }
    ContentLockFile(const ContentLockFile &) = delete;
    ContentLockFile &operator=(const ContentLockFile &) = delete;

    Outcome TryTake();
    void Release();
    bool IsHeld() const { return m_fd >= 0; }

private:
    const QString m_path;
    int m_fd = -1;
};
