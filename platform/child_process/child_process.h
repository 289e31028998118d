#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// Child processes for programs that link no Qt (the launcher), standing in
// for CreateProcess with job objects: the child leads its own process group,
// so ending it ends everything it started, and it may be bound to die with
// its parent (PR_SET_PDEATHSIG). Exit codes read the Windows way: a normal
// exit gives its code, a death by signal gives minus the signal number.

namespace platform {

enum class ChildStream { Inherit, Null, Pipe };

struct ChildOptions {
    std::string workingFolder;                                      // empty: the caller's
    std::vector<std::pair<std::string, std::string>> environment;   // set (or replaced) in the child only
    ChildStream input = ChildStream::Inherit;
    ChildStream output = ChildStream::Inherit;                      // Pipe: read end through TakeOutput
    ChildStream error = ChildStream::Inherit;
    bool ownProcessGroup = true;
    bool dieWithParent = false;
};

class ChildProcess
{
public:
    enum class State { Running, Exited, Failed };

    ChildProcess() = default;
    // Closes the pipe it still owns; neither waits for nor ends the child.
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // Starts program (an absolute path) with the arguments (argv[1]...).
    // Returns 0, or the errno of the failed start (exec failures included).
    int Start(const std::string &program, const std::vector<std::string> &arguments, const ChildOptions &options);

    pid_t Pid() const { return m_pid; }
    bool Started() const { return m_pid > 0; }
    // The read end of the output pipe; the caller owns it from now on.
    int TakeOutput();

    // Waits up to timeout (negative: without limit). Exited: *exitCode is
    // set and the child is reaped. Running: the time ran out. Failed: the
    // wait itself failed (*error holds errno).
    State Wait(std::chrono::milliseconds timeout, int *exitCode, int *error = nullptr);
    // Wait without waiting.
    State Poll(int *exitCode, int *error = nullptr);
    // SIGKILL to the child's process group (and to the child). 0 or errno.
    int Kill();
    // SIGKILL to what is left of the child's process group after the child
    // itself has ended (helpers it started).
    void KillGroup();

private:
    pid_t m_pid = -1;
    bool m_ownGroup = false;
    bool m_reaped = false;
    int m_exitCode = 0;
    int m_output = -1;
};

// Starts a program that runs on by itself: every standard stream on
// /dev/null, a session of its own, nobody waits for it. 0 or errno.
int StartDetached(const std::string &program, const std::vector<std::string> &arguments,
                  const std::string &workingFolder = std::string());

// The absolute path of the running program's own executable; empty when it
// cannot be read.
std::string OwnExecutablePath();

} // namespace platform
