#include "platform/process/job_process.h"
#include "platform/process_list/process_list.h"
#include "tests/support/outside_program.h"

#include <QtTest>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

char ProcessState(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close > 0 && close + 2 < line.size() ? line.at(close + 2) : 0;
}

// Starts a shell in a job that prints the pid of a background sleep it leaves
// in the group, then either waits for it or exits at once.
pid_t StartWithOrphan(platform::JobProcess *process, bool leaderWaits)
{
    const QString script = leaderWaits ? QStringLiteral("sleep 600 & echo $!; wait")
                                       : QStringLiteral("sleep 600 & echo $!");
    process->Start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    process->Resume();
    if (!process->waitForStarted(10000) || !process->waitForReadyRead(10000))
        return 0;
    return static_cast<pid_t>(process->readLine().trimmed().toLong());
}

// A child of the test that starts in the process group it is given.
class GroupMember : public QProcess
{
public:
    explicit GroupMember(pid_t group)
        : m_group(group)
    {
    }

protected:
    void setupChildProcess() override { ::setpgid(0, m_group); }

private:
    pid_t m_group;
};

} // namespace

class JobProcessTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ZombieOrphanCountsAsEnded();
    void LiveOrphanKeepsGroup();
    void NestedGroupIsPartOfTheJob();
    void LiveNestedGroupKeepsTheJob();
    void StatusOfSelf();
};

void JobProcessTest::initTestCase()
{
    // Orphans of the job's group come to us, and we leave them unreaped: the
    // state of a container whose PID 1 never reaps.
    QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
}

void JobProcessTest::ZombieOrphanCountsAsEnded()
{
    platform::JobProcess process;
    const pid_t orphan = StartWithOrphan(&process, true);
    QVERIFY(orphan > 0);
    QVERIFY(!process.GroupIsEmpty());

    process.KillGroup();
    QVERIFY(WaitForOutsideProgram(process));
    QTRY_COMPARE(ProcessState(orphan), 'Z');
    // The group still answers a signal through its zombie ...
    QCOMPARE(::kill(-process.GroupId(), 0), 0);
    // ... yet nothing of it runs any more.
    QVERIFY(process.GroupIsEmpty());

    QCOMPARE(::waitpid(orphan, nullptr, 0), orphan);
    QVERIFY(process.GroupIsEmpty());
}

void JobProcessTest::NestedGroupIsPartOfTheJob()
{
    // A shell starts a sleep in a session and group of its own (setsid),
    // as a worker does with the browser it starts: still the job's.
    platform::JobProcess process;
    process.Start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("setsid sleep 600 & echo $!; wait")});
    QVERIFY(process.waitForStarted(10000) && process.waitForReadyRead(10000));
    const pid_t nested = static_cast<pid_t>(process.readLine().trimmed().toLong());
    QVERIFY(nested > 0);
    platform::ProcessStatus status;
    QTRY_VERIFY(platform::ReadProcessStatus(nested, &status) && status.group != process.GroupId());

    process.KillGroup();
    QVERIFY(WaitForOutsideProgram(process));
    QTRY_VERIFY(ProcessState(nested) == 'Z' || ProcessState(nested) == 0);
    QVERIFY(process.GroupIsEmpty());
    ::waitpid(nested, nullptr, WNOHANG);
}

// A helper that makes a process group of its own (setpgid) stays the job's
// after the kill: while a live process is in that group, the job is not
// empty. Here the live one joins the group after the kill, as a shell with
// job control puts the next process of a pipeline in its group.
void JobProcessTest::LiveNestedGroupKeepsTheJob()
{
    platform::JobProcess process;
    process.Start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("/usr/bin/python3 -c 'import os, time; os.setpgid(0, 0); "
                                                        "print(os.getpid(), flush=True); time.sleep(600)' & wait")});
    QVERIFY(process.waitForStarted(10000) && process.waitForReadyRead(20000));
    const pid_t helper = static_cast<pid_t>(process.readLine().trimmed().toLong());
    QVERIFY(helper > 0);
    platform::ProcessStatus status;
    QVERIFY(platform::ReadProcessStatus(helper, &status));
    QCOMPARE(status.group, helper);

    process.KillGroup();
    QVERIFY(WaitForOutsideProgram(process));
    // The helper's zombie, ours to reap, keeps its group in being.
    QTRY_COMPARE(ProcessState(helper), 'Z');
    QVERIFY(process.GroupIsEmpty());

    GroupMember member(helper);
    member.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    QVERIFY(member.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(platform::ReadProcessStatus(static_cast<pid_t>(member.processId()), &status)
                                 && status.group == helper && !status.ended,
                             10000);
    QVERIFY(!process.GroupIsEmpty());

    member.kill();
    QVERIFY(WaitForOutsideProgram(member));
    QVERIFY(process.GroupIsEmpty());
    QCOMPARE(::waitpid(helper, nullptr, 0), helper);
}

void JobProcessTest::LiveOrphanKeepsGroup()
{
    platform::JobProcess process;
    const pid_t orphan = StartWithOrphan(&process, false);
    QVERIFY(orphan > 0);
    QVERIFY(WaitForOutsideProgram(process));
    QVERIFY(!process.GroupIsEmpty());   // the leader ended, its sleep did not

    process.KillGroup();
    QTRY_COMPARE(ProcessState(orphan), 'Z');
    QVERIFY(process.GroupIsEmpty());
    QCOMPARE(::waitpid(orphan, nullptr, 0), orphan);
}

void JobProcessTest::StatusOfSelf()
{
    platform::ProcessStatus status;
    QVERIFY(platform::ReadProcessStatus(::getpid(), &status));
    QCOMPARE(status.group, ::getpgrp());
    QVERIFY(!status.ended);
    QVERIFY(!platform::ReadProcessStatus(0, &status));
}

QTEST_GUILESS_MAIN(JobProcessTest)
#include "job_process_test.moc"
