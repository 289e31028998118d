#pragma once

#include <QProcess>
#include <QVector>

#include <sys/types.h>

namespace platform {

// A child process in a job: the child leads its own process group and dies
// with its parent (PR_SET_PDEATHSIG); terminating the job, or destroying this
// object while the child runs, kills the whole group, so helpers the child
// started go too. A helper that leads a group of its own (a worker's own
// job, such as the browser a Word export runs) still belongs to this job,
// as a nested job object does: its group is killed and waited for too. The Windows steps "start suspended" and "resume" are kept
// so callers read the same: Start() launches, Resume() is the point from
// which the child counts as running (nothing to do on Linux).
// Lives on the thread that created it, like any QProcess; the death signal
// follows that thread, so a job must not outlive the thread that started it.
class JobProcess : public QProcess
{
    Q_OBJECT
public:
    explicit JobProcess(QObject *parent = nullptr);
    ~JobProcess() override;

    // Before Start: the child gets these descriptors as 3, 4, … in this
    // order; the caller keeps and closes its own copies.
    bool InheritDescriptors(const QVector<int> &descriptors);

    void Start(const QString &program, const QStringList &arguments,
               QIODevice::OpenMode mode = QIODevice::ReadWrite);
    void Resume() {}

    // The child's process group, known from Start on (also after the child
    // ended); 0 before.
    pid_t GroupId() const { return m_group; }
    // Sends SIGKILL to every member of the group and of the groups its
    // descendants lead.
    void KillGroup();
    // True when no live process of the group, nor of a descendant's group
    // that KillGroup found, is left. A zombie (state Z in
    // /proc) has ended and counts as gone: an orphan of a killed group stays
    // one for good where PID 1 does not reap, and our own child stays one
    // until it is reaped (waitForFinished).
    bool GroupIsEmpty() const;

    // Kills the process group with SIGKILL and waits up to waitMs for the
    // child to be reaped. Safe to call when nothing runs.
    void TerminateJob(int waitMs = 5000);

protected:
    void setupChildProcess() override;

private:
    void CloseInherited();
    // Adds the groups of the processes descending from the job's members
    // (found while their parent links hold) to m_nested.
    void NoteNestedGroups();

    pid_t m_group = 0;
    QVector<pid_t> m_nested;   // groups of descendants outside m_group
    QVector<int> m_inherited;   // owned duplicates, above the target numbers
};

} // namespace platform
