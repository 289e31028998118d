#include "reportcenter/job/word_render_job.h"
#include "tests/support/outside_program.h"

#include <QtTest>

#include <cerrno>
#include <csignal>

namespace {

bool ProcessExists(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

} // namespace

class WordRenderJobTest : public QObject
{
    Q_OBJECT
private slots:
    void PrepareAfterStartIsRefused();
    void ChildThatEndsBeforeAttachStopsTheJob();
    void StopEndsTheWholeTree();
    void StopAnswersOnce();
};

void WordRenderJobTest::PrepareAfterStartIsRefused()
{
    platform::JobProcess process;
    process.Start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(process.waitForStarted(5000));
    WordRenderJob job(&process);
    QString error;
    QVERIFY(!job.Prepare(&error));
    QCOMPARE(error, QStringLiteral("Word渲染任务必须在启动前建立进程组。"));
    process.TerminateJob();
}

void WordRenderJobTest::ChildThatEndsBeforeAttachStopsTheJob()
{
    platform::JobProcess process;
    WordRenderJob job(&process);
    QString error;
    QVERIFY(job.Prepare(&error));
    process.Start(QStringLiteral("true"), {});
    QVERIFY(process.waitForStarted(5000));
    QVERIFY(WaitForOutsideProgram(process));
    QVERIFY(!job.Attach(&error));
    QCOMPARE(error, QStringLiteral("Word渲染进程未能加入本轮任务，已停止转换。"));
    QVERIFY(job.IsStopped());
}

// The worker starts a helper of its own (as the export worker starts the
// browser); stopping the job must take the helper down too.
void WordRenderJobTest::StopEndsTheWholeTree()
{
    platform::JobProcess process;
    WordRenderJob job(&process);
    QString error;
    QVERIFY(job.Prepare(&error));
    process.Start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 60 & echo $!; wait")});
    QVERIFY(process.waitForStarted(5000));
    QVERIFY2(job.Attach(&error), qPrintable(error));
    // Attach may already have pulled the line into the buffer.
    QTRY_VERIFY(process.canReadLine() || process.waitForReadyRead(50));
    const pid_t helper = static_cast<pid_t>(process.readLine().trimmed().toLongLong());
    QVERIFY(helper > 0);
    QVERIFY(ProcessExists(helper));
    QVERIFY(job.Stop());
    QCOMPARE(process.state(), QProcess::NotRunning);
    QTRY_VERIFY(!ProcessExists(helper));
}

void WordRenderJobTest::StopAnswersOnce()
{
    platform::JobProcess process;
    WordRenderJob job(&process);
    QString error;
    QVERIFY(job.Prepare(&error));
    process.Start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(process.waitForStarted(5000));
    QVERIFY(job.Attach(&error));
    const bool first = job.Stop();
    QVERIFY(first);
    // A second process under the same object is not touched by a later Stop.
    QCOMPARE(job.Stop(), first);
}

QTEST_GUILESS_MAIN(WordRenderJobTest)
#include "word_render_job_test.moc"
