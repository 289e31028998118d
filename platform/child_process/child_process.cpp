#include "platform/child_process/child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace platform {
namespace {

// Everything the child needs, made before fork: after it only
// async-signal-safe calls run.
struct ExecImage {
    std::vector<std::string> storage;
    std::vector<char *> argv;
    std::vector<std::string> envStorage;
    std::vector<char *> envp;
};

void BuildImage(const std::string &program, const std::vector<std::string> &arguments,
                const std::vector<std::pair<std::string, std::string>> &overrides, ExecImage *image)
{
    image->storage.push_back(program);
    for (const std::string &argument : arguments)
        image->storage.push_back(argument);
    for (std::string &text : image->storage)
        image->argv.push_back(text.data());
    image->argv.push_back(nullptr);

    for (char **entry = environ; entry && *entry; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        for (const auto &[name, value] : overrides)
            if (text.compare(0, name.size() + 1, name + "=") == 0)
                replaced = true;
        if (!replaced)
            image->envStorage.push_back(text);
    }
    for (const auto &[name, value] : overrides)
        image->envStorage.push_back(name + "=" + value);
    for (std::string &text : image->envStorage)
        image->envp.push_back(text.data());
    image->envp.push_back(nullptr);
}

void CloseQuietly(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

int ReadExecError(int fd)
{
    int childError = 0;
    ssize_t got;
    do {
        got = ::read(fd, &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(sizeof childError) ? childError : 0;
}

[[noreturn]] void FailChild(int reportFd)
{
    const int error = errno;
    ssize_t ignored = ::write(reportFd, &error, sizeof error);
    (void)ignored;
    ::_exit(127);
}

int ToExitCode(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return -1;
}

} // namespace

ChildProcess::~ChildProcess()
{
    CloseQuietly(m_output);
}

int ChildProcess::Start(const std::string &program, const std::vector<std::string> &arguments,
                        const ChildOptions &options)
{
    ExecImage image;
    BuildImage(program, arguments, options.environment, &image);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return errno;
    int output[2] = {-1, -1};
    if (options.output == ChildStream::Pipe && ::pipe2(output, O_CLOEXEC) != 0) {
        const int error = errno;
        CloseQuietly(report[0]);
        CloseQuietly(report[1]);
        return error;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int error = errno;
        for (int fd : {report[0], report[1], output[0], output[1]})
            CloseQuietly(fd);
        return error;
    }
    if (pid == 0) {
        if (options.ownProcessGroup && ::setpgid(0, 0) != 0)
            FailChild(report[1]);
        if (options.dieWithParent) {
            if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
                FailChild(report[1]);
            if (::getppid() != parent)   // the parent died before the request took hold
                ::_exit(127);
        }
        const ChildStream streams[3] = {options.input, options.output, options.error};
        for (int target = 0; target < 3; ++target) {
            int source = -1;
            if (streams[target] == ChildStream::Null)
                source = ::open("/dev/null", target == 0 ? O_RDONLY : O_WRONLY);
            else if (streams[target] == ChildStream::Pipe && target == 1)
                source = output[1];
            else
                continue;
            if (source < 0 || ::dup2(source, target) < 0)
                FailChild(report[1]);
        }
        if (!options.workingFolder.empty() && ::chdir(options.workingFolder.c_str()) != 0)
            FailChild(report[1]);
        ::signal(SIGPIPE, SIG_DFL);
        ::execve(image.argv[0], image.argv.data(), image.envp.data());
        FailChild(report[1]);
    }
    CloseQuietly(report[1]);
    CloseQuietly(output[1]);
    if (options.ownProcessGroup)
        ::setpgid(pid, pid);   // also from here, so a kill right after Start reaches the group
    const int childError = ReadExecError(report[0]);
    CloseQuietly(report[0]);
    if (childError != 0) {
        int status;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        CloseQuietly(output[0]);
        return childError;
    }
    m_pid = pid;
    m_ownGroup = options.ownProcessGroup;
    m_reaped = false;
    m_output = output[0];
    return 0;
}

int ChildProcess::TakeOutput()
{
    const int fd = m_output;
    m_output = -1;
    return fd;
}

ChildProcess::State ChildProcess::Poll(int *exitCode, int *error)
{
    if (m_reaped) {
        *exitCode = m_exitCode;
        return State::Exited;
    }
    if (m_pid <= 0) {
        if (error)
            *error = ECHILD;
        return State::Failed;
    }
    int status = 0;
    pid_t done;
    do {
        done = ::waitpid(m_pid, &status, WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done < 0) {
        if (error)
            *error = errno;
        return State::Failed;
    }
    if (done == 0)
        return State::Running;
    m_reaped = true;
    m_exitCode = ToExitCode(status);
    *exitCode = m_exitCode;
    return State::Exited;
}

ChildProcess::State ChildProcess::Wait(std::chrono::milliseconds timeout, int *exitCode, int *error)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const State state = Poll(exitCode, error);
        if (state != State::Running)
            return state;
        if (timeout.count() >= 0 && std::chrono::steady_clock::now() >= deadline)
            return State::Running;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int ChildProcess::Kill()
{
    if (m_pid <= 0 || m_reaped)
        return 0;
    if (m_ownGroup)
        ::kill(-m_pid, SIGKILL);
    if (::kill(m_pid, SIGKILL) != 0 && errno != ESRCH)
        return errno;
    return 0;
}

void ChildProcess::KillGroup()
{
    if (m_pid > 0 && m_ownGroup)
        ::kill(-m_pid, SIGKILL);
}

int StartDetached(const std::string &program, const std::vector<std::string> &arguments,
                  const std::string &workingFolder)
{
    ExecImage image;
    BuildImage(program, arguments, {}, &image);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return errno;
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int error = errno;
        CloseQuietly(report[0]);
        CloseQuietly(report[1]);
        return error;
    }
    if (pid == 0) {
        // The middle process ends at once, so the program is nobody's child
        // to wait for.
        if (::setsid() < 0)
            FailChild(report[1]);
        const pid_t grandchild = ::fork();
        if (grandchild < 0)
            FailChild(report[1]);
        if (grandchild > 0)
            ::_exit(0);
        for (int target = 0; target < 3; ++target) {
            const int source = ::open("/dev/null", target == 0 ? O_RDONLY : O_WRONLY);
            if (source < 0 || ::dup2(source, target) < 0)
                FailChild(report[1]);
        }
        if (!workingFolder.empty() && ::chdir(workingFolder.c_str()) != 0)
            FailChild(report[1]);
        ::signal(SIGPIPE, SIG_DFL);
        ::execve(image.argv[0], image.argv.data(), image.envp.data());
        FailChild(report[1]);
    }
    CloseQuietly(report[1]);
    int status;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const int childError = ReadExecError(report[0]);
    CloseQuietly(report[0]);
    return childError;
}

std::string OwnExecutablePath()
{
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    return std::string(buffer, static_cast<std::size_t>(length));
}

} // namespace platform
