#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// The process snapshot of the system, read from /proc: every process id,
// and on request the image a process runs and the arguments it was given
// (for an interpreter, the script is among them). Processes of other users
// usually refuse their image; callers skip those.

namespace platform {

// Calls visit for every process id in the snapshot; stops when it returns
// false. Returns 0, or the errno when /proc cannot be listed.
int ForEachProcess(const std::function<bool(pid_t pid)> &visit);

// The absolute path of the program file the process runs, without the
// " (deleted)" mark of a replaced file. Empty when it cannot be read.
std::string ProcessImagePath(pid_t pid);

// The argument list (argv[0] first); empty when it cannot be read.
std::vector<std::string> ProcessArguments(pid_t pid);

// The current folder of the process; empty when it cannot be read.
std::string ProcessWorkingFolder(pid_t pid);

struct ProcessStatus
{
    pid_t parent = 0;     // parent process id
    pid_t group = 0;      // process group id
    bool ended = false;   // a zombie (Z) or dead (X): exited, not yet reaped
};

// The parent, group and run state from /proc/<pid>/stat; false when it cannot be
// read (the process is gone).
bool ReadProcessStatus(pid_t pid, ProcessStatus *status);

} // namespace platform
