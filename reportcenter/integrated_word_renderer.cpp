#include "reportcenter/integrated_word_renderer.h"

#include "reportcenter/job/word_render_job.h"
#include "reportcenter/wordexport/export_stage_clock.h"
#include "reportcenter/wordexport/word_job_input.h"
#include "reportcenter/wordexport/word_package_publish.h"
#include "reportcenter/wordexport/word_spool_root.h"
#include "reportcenter/wordexport/worker_reply_reader.h"
#include "workers/docweave/browser_temp_folder.h"
#include "workers/docweave/job_spool.h"
#include "workers/docweave/owned_job_directory.h"

#include "platform/process/job_process.h"
#include "platform/process/worker_time_limit.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QRunnable>
#include <QThreadPool>

#include <new>

namespace IntegratedWordRenderer {
namespace {

using namespace WordExportDiagnostics;

constexpr int kStartWaitMs = 5000;
constexpr int kPollMs = 100;
constexpr qint64 kWorkerLimitMs = 300000;   // both the worker's own unless the machine's setting says
                                            // (platform::WorkerTimeLimitMs)

class RecoverExports : public QRunnable
{
public:
    void run() override { RecoverExportsNow(); }
};

// The reply once the worker has ended: the proof of a success line, or
// the error to log.
int InterpretReply(int exitCode, const QByteArray &reply, ExportStageClock *clock, WordPackageProof *proof)
{
    static const QRegularExpression failure(QStringLiteral("\\A(?:RP|R)?E([1-9][0-9]?)\\r?\\n\\z"));
    static const QRegularExpression success(QStringLiteral("\\ARP!([1-9][0-9]{0,18}):([0-9a-f]{64})\\r?\\n\\z"));
    const int nul = reply.indexOf('\0');
    const QString text = QString::fromLatin1(nul >= 0 ? reply.left(nul) : reply);
    if (exitCode != 0) {
        const QRegularExpressionMatch match = failure.match(text);
        const int code = match.hasMatch() ? match.captured(1).toInt() : 0;
        if (code != exitCode || code >= Win32Sharing32)
            return WorkerExit;
        if (code == Browser && clock->Stage() != Prepare)
            return WorkerExit;
        return code;
    }
    if (clock->Stage() == Prepare || clock->Stage() == Render || clock->Stage() == Package)
        clock->MoveTo(Publish);
    const QRegularExpressionMatch match = success.match(text);
    if (!match.hasMatch())
        return InvalidPackage;
    proof->size = match.captured(1).toLongLong();   // 0 beyond the range: refused when publishing
    proof->sha256 = QByteArray::fromHex(match.captured(2).toLatin1());
    return Ok;
}

bool Attempt(const QString &html, const QJsonArray *appendix, const QString &destination,
             const std::function<bool()> &continueCheck, const std::function<bool()> &publishCheck, bool *retry,
             ExportStageClock *clock)
{
    const WordSpoolRoot root(QDir::tempPath(), true);
    if (root.Path().isEmpty())
        return clock->Fail(Storage);
    for (const QString &other : root.SweepList())
        JobSpool::CleanFinishedJobs(other);
    const OwnedJobDirectory job(root.Path());
    if (!job.IsOk())
        return clock->Fail(Storage);
    if (!WriteJobInput(job.Path(), html, appendix, continueCheck))
        return clock->Fail(continueCheck() ? Storage : Cancelled);

    platform::JobProcess process;
    WordRenderJob renderJob(&process);   // declared after the process: stops it first
    process.setWorkingDirectory(QCoreApplication::applicationDirPath());
    if (root.IsPrivate()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // TMPDIR is what the worker's temporary folder follows here.
        for (const char *name : {"TEMP", "TMP", "TMPDIR"})
            environment.insert(QLatin1String(name), root.Path());
        process.setProcessEnvironment(environment);
    }
    process.setStandardErrorFile(QProcess::nullDevice());
    QString ignored;
    if (!renderJob.Prepare(&ignored))
        return clock->Fail(WorkerStart);
    process.Start(QCoreApplication::applicationFilePath(), {QStringLiteral("--docweave")}, QIODevice::ReadWrite);
    // A worker killed with its job leaves its browser's folder; once every
    // process of the job has ended, nothing writes there any more.
    const qint64 worker = process.processId();
    const QString workerTemp = root.IsPrivate() ? root.Path() : QDir::tempPath();
    renderJob.AfterStop([worker, workerTemp](bool ended) {
        if (ended)
            BrowserTempFolder::RemoveLeftBy(worker, workerTemp);
    });
    if (!process.waitForStarted(platform::WorkerWaitMs(kStartWaitMs)) || !renderJob.Attach(&ignored))
        return clock->Fail(WorkerStart);
    const QByteArray line = QDir(job.Path()).dirName().toLatin1() + '\n';
    if (process.write(line) != line.size())
        return clock->Fail(WorkerStart);
    process.closeWriteChannel();

    WorkerReplyReader reader(&process, clock);
    QElapsedTimer waited;
    waited.start();
    do {
        process.waitForFinished(kPollMs);
        if (!reader.Poll())
            return clock->Fail(InvalidPackage);
        if (!continueCheck())
            return clock->Fail(Cancelled);
        if (waited.elapsed() > platform::WorkerTimeLimitMs(kWorkerLimitMs))
            return clock->Fail(Timeout);
    } while (process.state() != QProcess::NotRunning);
    if (!reader.Poll())
        return clock->Fail(InvalidPackage);
    if (!renderJob.Stop() || process.exitStatus() != QProcess::NormalExit)
        return clock->Fail(WorkerExit);

    WordPackageProof proof;
    const int outcome = InterpretReply(process.exitCode(), reader.Reply(), clock, &proof);
    if (outcome != Ok)
        return clock->Fail(outcome);
    return WordPackagePublish::Publish(job.Path(), destination, proof, continueCheck, publishCheck, retry, clock);
}

} // namespace

bool RenderDocumentOnce(const QString &html, const QJsonArray *appendix, const QString &destination,
                        const std::function<bool()> &continueCheck, const std::function<bool()> &publishCheck,
                        bool *retry)
{
    ExportStageClock clock;
    try {
        return Attempt(html, appendix, destination, continueCheck, publishCheck, retry, &clock);
    } catch (const std::bad_alloc &) {
        return clock.Fail(Memory);
    } catch (...) {
        return clock.Fail(Conversion);
    }
}

bool RenderDocument(const QString &html, const QJsonArray *appendix, const QString &destination,
                    const std::function<bool()> &continueCheck, const std::function<bool()> &publishCheck)
{
    bool retry = false;
    if (RenderDocumentOnce(html, appendix, destination, continueCheck, publishCheck, &retry))
        return true;
    if (!retry)
        return false;
    return RenderDocumentOnce(html, appendix, destination, continueCheck, publishCheck, nullptr);
}

void QueueRecovery()
{
    QThreadPool::globalInstance()->start(new RecoverExports, 0);
}

void RecoverExportsNow()
{
    try {
        const WordSpoolRoot root(QDir::tempPath(), false);
        QStringList roots = root.SweepList();
        if (!root.Path().isEmpty())
            roots.prepend(root.Path());
        for (const QString &each : roots)
            JobSpool::CleanFinishedJobs(each);
    } catch (...) {
    }
}

} // namespace IntegratedWordRenderer
