#include "platform/process_list/process_list.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

std::string ReadLink(const std::string &path)
{
    std::string buffer(4096, '\0');
    const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size())
        return std::string();
    buffer.resize(static_cast<std::size_t>(length));
    return buffer;
}

} // namespace

int ForEachProcess(const std::function<bool(pid_t pid)> &visit)
{
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return errno;
    while (dirent *entry = ::readdir(proc)) {
        char *end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || !end || *end != '\0')
            continue;
        if (!visit(static_cast<pid_t>(pid)))
            break;
    }
    ::closedir(proc);
    return 0;
}

std::string ProcessImagePath(pid_t pid)
{
    std::string path = ReadLink("/proc/" + std::to_string(pid) + "/exe");
    static const std::string kDeleted = " (deleted)";
    if (path.size() > kDeleted.size() && path.compare(path.size() - kDeleted.size(), kDeleted.size(), kDeleted) == 0)
        path.resize(path.size() - kDeleted.size());
    return path;
}

std::vector<std::string> ProcessArguments(pid_t pid)
{
    std::vector<std::string> arguments;
    const int fd = ::open(("/proc/" + std::to_string(pid) + "/cmdline").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return arguments;
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || bytes.size() > (1u << 20))
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\0', start);
        const std::size_t stop = end == std::string::npos ? bytes.size() : end;
        arguments.push_back(bytes.substr(start, stop - start));
        start = stop + 1;
    }
    return arguments;
}

std::string ProcessWorkingFolder(pid_t pid)
{
    return ReadLink("/proc/" + std::to_string(pid) + "/cwd");
}

bool ReadProcessStatus(pid_t pid, ProcessStatus *status)
{
    const int fd = ::open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[1024];
    ssize_t got;
    do {
        got = ::read(fd, buffer, sizeof buffer - 1);
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    if (got <= 0)
        return false;
    buffer[got] = '\0';
    // "pid (comm) state ppid pgrp ...": the name may hold spaces and
    // parentheses, so the fields are counted from its last ')'.
    const char *close = std::strrchr(buffer, ')');
    if (!close)
        return false;
    char state = 0;
    long parent = 0;
    long group = 0;
    if (std::sscanf(close + 1, " %c %ld %ld", &state, &parent, &group) != 3)
        return false;
    status->parent = static_cast<pid_t>(parent);
    status->group = static_cast<pid_t>(group);
    status->ended = state == 'Z' || state == 'X';
    return true;
}

} // namespace platform
