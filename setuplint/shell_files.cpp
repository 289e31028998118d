#include "setuplint/shell_files.h"

#include "setuplint/shell_names.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell_entries {
namespace {

void syncFolder(const std::string &folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool writeAll(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}   // namespace

bool present(const std::string &path)
{
    struct stat info {
    };
    if (::lstat(path.c_str(), &info) == 0)
        return true;
    check(errno == ENOENT || errno == ENOTDIR, "cannot inspect path");
    return false;
}

bool regularFile(const std::string &path)
{
    struct stat info {
    };
    return ::lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) && !S_ISLNK(info.st_mode);
}

int makeFolder(const std::string &path)
{
    return ::mkdir(path.c_str(), 0755) == 0 ? 0 : errno;
}

bool plainFolder(const std::string &path)
{
    struct stat info {
    };
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool linkedFolder(const std::string &path)
{
    struct stat info {
    }, target {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode) && ::stat(path.c_str(), &target) == 0
        && S_ISDIR(target.st_mode);
}

bool directory(const std::string &path)
{
    const int error = makeFolder(path);
    check(error == 0 || error == EEXIST, "cannot create shell folder");
    check(plainFolder(path), "unexpected shell folder");
    return error == 0;
}

void removeEmptyFolder(const std::string &path)
{
    if (!path.empty())
        ::rmdir(path.c_str());
}

Temp::Temp(const std::string &folder)
{
    std::string pattern = path(folder, "VLKXXXXXX.tmp");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemps(name.data(), 4);
    check(fd >= 0, "cannot allocate shell temp");
    ::fchmod(fd, 0644);
    ::close(fd);
    m_file = name.data();
}

Temp::~Temp()
{
    ::unlink(m_file.c_str());
}

std::string read(const std::string &file)
{
    check(regularFile(file), "not a regular shortcut");
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    check(fd >= 0, "cannot read shortcut");
    struct stat info {
    };
    std::string bytes;
    bool whole =
        ::fstat(fd, &info) == 0 && info.st_size >= 1 && static_cast<std::uint64_t>(info.st_size) <= kMaxShortcutBytes;
    if (whole) {
        bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
        ssize_t n;
        do {
            n = ::read(fd, &bytes[0], bytes.size());
        } while (n < 0 && errno == EINTR);
        // One more byte was asked for: a file that grew meanwhile shows.
        whole = n == info.st_size;
        bytes.resize(whole ? static_cast<std::size_t>(n) : 0);
    }
    ::close(fd);
    check(whole, "invalid shortcut size");
    return bytes;
}

void write(const std::string &file, const std::string &bytes)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    check(fd >= 0, "cannot write link temp");
    const bool done = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ::close(fd);
    check(done, "cannot flush link temp");
}

bool replaceIf(const std::string &file, const std::string &expected, const std::string &replacement)
{
    if (present(file)) {
        if (expected.empty() || !regularFile(file) || read(file) != expected)
            return false;
    } else if (!expected.empty()) {
        return false;
    }
    if (replacement.empty()) {
        if (present(file) && ::unlink(file.c_str()) != 0)
            return false;
        syncFolder(parent(file));
        return !present(file);
    }
    const Temp temp(parent(file));
    write(temp.file(), replacement);
    // Without an expected file the new one must not replace one that
    // appeared meanwhile: a link fails where a rename would overwrite.
    const bool moved = expected.empty() ? ::link(temp.file().c_str(), file.c_str()) == 0
                                        : ::rename(temp.file().c_str(), file.c_str()) == 0;
    syncFolder(parent(file));
    return moved;
}

}   // namespace shell_entries
