/*
 * Turns a mutex name into a file path under the runtime folder, makes the folders on the way,
 * opens the file and tries an exclusive lock without waiting. The descriptor kept on success is
 * the whole state: closing it gives the name up. The file stays on disk, so the lock, not the
 * file's presence, shows a live holder.
 */
#include "platform/lock/named_mutex.h"

#include "platform/lock/file_lock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool MakeFolders(const std::string &path)
{
    // The search starts at 1 to skip the root slash: /run/user/7 makes /run, /run/user and, at
    // npos, the whole path. Folders already there pass as EEXIST.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

} // namespace

NamedMutex::~NamedMutex()
{
    Close();
}

void NamedMutex::Close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

std::string NamedMutex::RuntimeFolder()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
        return runtime;
    return "/tmp/qrx-runtime-" + std::to_string(::getuid());
}

NamedMutex::Outcome NamedMutex::Create(const std::string &name, std::string *error)
{
    // flock locks belong to the open file, so a lock still held here would make this object's own
    // second open look like another holder. A failed Create therefore also leaves the earlier name
    // released.
    Close();
    std::string relative = name;
    for (char &c : relative)
        if (c == '\\')
            c = '/';
    if (relative.empty() || relative.front() == '/' || relative.find("..") != std::string::npos) {
        if (error)
            *error = "invalid mutex name";
        return Outcome::Failed;
    }
    const std::string path = RuntimeFolder() + "/" + relative;
    const std::string folder = path.substr(0, path.find_last_of('/'));
    if (!MakeFolders(folder)) {
        if (error)
            *error = std::strerror(errno);
        return Outcome::Failed;
    }
    int fd;
    do {
        // O_NOFOLLOW fails the open when the last part of the path is a symbolic link.
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (error)
            *error = std::strerror(errno);
        return Outcome::Failed;
    }
    const int cause = LockDescriptor(fd, LockMode::Exclusive, false);
    if (cause == EWOULDBLOCK) {
        ::close(fd);
        return Outcome::AlreadyExists;
    }
    if (cause != 0) {
        ::close(fd);
        if (error)
            *error = std::strerror(cause);
        return Outcome::Failed;
    }
    m_fd = fd;
    return Outcome::Created;
}

} // namespace platform
