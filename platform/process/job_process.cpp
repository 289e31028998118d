#include "platform/process/job_process.h"

#include "platform/process_list/process_list.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace platform {
namespace {

// Above every number the child's inherited descriptors are moved to.
constexpr int kFirstSpareDescriptor = 32;

} // namespace

JobProcess::JobProcess(QObject *parent)
    : QProcess(parent)
{
}

JobProcess::~JobProcess()
{
    TerminateJob(5000);
    CloseInherited();
}

bool JobProcess::InheritDescriptors(const QVector<int> &descriptors)
{
    CloseInherited();
    if (descriptors.size() > kFirstSpareDescriptor - 3)
        return false;
    // Duplicates far above 3 + n, so moving one into place in the child can
    // never overwrite another that is still to be moved.
    for (const int fd : descriptors) {
        const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, kFirstSpareDescriptor);
        if (copy < 0) {
            CloseInherited();
            return false;
        }
        m_inherited.append(copy);
    }
    return true;
}

void JobProcess::Start(const QString &program, const QStringList &arguments, QIODevice::OpenMode mode)
{
    m_group = 0;
    m_nested.clear();
    start(program, arguments, mode);
    // The fork has happened when start() returns; the pid names the group
    // the child made for itself.
    m_group = static_cast<pid_t>(processId());
    CloseInherited();
}

void JobProcess::NoteNestedGroups()
{
    QHash<pid_t, ProcessStatus> processes;
    ForEachProcess([&processes](pid_t pid) {
        ProcessStatus status;
        if (ReadProcessStatus(pid, &status))
            processes.insert(pid, status);
        return true;
    });
    QSet<pid_t> members;
    if (processId() > 0)
        members.insert(static_cast<pid_t>(processId()));
    for (auto it = processes.cbegin(); it != processes.cend(); ++it) {
        if (it->group == m_group || m_nested.contains(it->group))
            members.insert(it.key());
    }
    // Every descendant of a member is in the job, whatever group it leads.
    for (bool grown = true; grown;) {
        grown = false;
        for (auto it = processes.cbegin(); it != processes.cend(); ++it) {
            if (!members.contains(it.key()) && members.contains(it->parent)) {
                members.insert(it.key());
                if (it->group != m_group && !m_nested.contains(it->group))
                    m_nested.append(it->group);
                grown = true;
            }
        }
    }
}

void JobProcess::KillGroup()
{
    if (m_group <= 0)
        return;
    NoteNestedGroups();   // before the kill breaks the parent links
    ::kill(-m_group, SIGKILL);   // the group: the child and what it started
    if (processId() > 0)
        ::kill(static_cast<pid_t>(processId()), SIGKILL);   // in case it left its group
    for (const pid_t group : qAsConst(m_nested))
        ::kill(-group, SIGKILL);
}

bool JobProcess::GroupIsEmpty() const
{
    if (m_group <= 0)
        return true;
    QVector<pid_t> groups = m_nested;
    groups.append(m_group);
    groups.erase(std::remove_if(groups.begin(), groups.end(),
                                [](pid_t group) { return ::kill(-group, 0) != 0 && errno == ESRCH; }),
                 groups.end());
    if (groups.isEmpty())
        return true;
    // The signal reaches zombies too: only a member that has not ended
    // keeps a group alive.
    bool live = false;
    const int error = ForEachProcess([&groups, &live](pid_t pid) {
        ProcessStatus status;
        if (ReadProcessStatus(pid, &status) && groups.contains(status.group) && !status.ended)
            live = true;
        return !live;
    });
    return error == 0 && !live;
}

void JobProcess::TerminateJob(int waitMs)
{
    const qint64 pid = processId();
    if (pid > 0 && state() != QProcess::NotRunning) {
        KillGroup();
        waitForFinished(waitMs);
    }
}

void JobProcess::CloseInherited()
{
    for (const int fd : qAsConst(m_inherited))
        ::close(fd);
    m_inherited.clear();
}

void JobProcess::setupChildProcess()
{
    // Runs in the child between fork and exec: async-signal-safe calls only.
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int *inherited = m_inherited.constData();   // no detach, no allocation
    for (int i = 0; i < m_inherited.size(); ++i)
        ::dup2(inherited[i], 3 + i);   // dup2 clears close-on-exec on the target
}

} // namespace platform
