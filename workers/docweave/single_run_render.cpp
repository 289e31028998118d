/*
 * Starts a headless browser on source.html, collects the page result that it prints as base64 and
 * parses it as JSON. The job object is prepared before the process starts and attached right after
 * it, and it is stopped on the ways out that follow a start. Output is fed to the reader while the
 * browser runs, so a bad or late run ends early. Only after the processes are stopped and the exit
 * was normal is the collected text decoded.
 */
#include "workers/docweave/single_run_render.h"

#include "workers/docweave/browser_temp_folder.h"
#include "workers/docweave/dump_dom_reader.h"
#include "workers/docweave/edge_browser.h"
#include "workers/docweave/export_protocol.h"

#include "platform/process/job_process.h"
#include "platform/process/worker_time_limit.h"
#include "reportcenter/job/word_render_job.h"

#include <QDir>
#include <QJsonDocument>
#include <QUrl>

namespace {

// QByteArray::fromBase64 skips foreign characters by default, so damaged text would still decode
// to something. This check refuses it first: "QUI=" passes, "QUI" has the wrong length, and "QU=I"
// has its padding in the middle.
bool IsStrictBase64(const QByteArray &text)
{
    if (text.isEmpty() || text.size() % 4 != 0)
        return false;
    int end = text.size();
    if (text.endsWith("=="))
        end -= 2;
    else if (text.endsWith('='))
        end -= 1;
    for (int i = 0; i < end; ++i) {
        const char c = text.at(i);
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'))
            return false;
    }
    return true;
}

} // namespace

bool RenderSingleRun(const QString &browserPath, const QString &sourcePath, const QString &scratchDirectory,
                     const QElapsedTimer &jobTimer, int *code, QString *error, QJsonObject *pageResult,
                     bool *keepScratch, qint64 timeLimitMs)
{
    const QString profile = QDir(scratchDirectory).filePath(QStringLiteral("profile"));
    BrowserTempFolder temp;   // before the process, so it is removed after the browser ended
    platform::JobProcess process;
    // Declared after process, whose address it holds, so it is destroyed first.
    WordRenderJob job(&process);
    if (!job.Prepare(error))
        return false;
    if (!temp.IsValid()) {
        *error = QStringLiteral("无法启动Word渲染组件。");
        return false;
    }
    QProcessEnvironment environment = BrowserEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temp.Path());
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    QStringList arguments{QStringLiteral("--headless")};
    arguments += BrowserPlatformArguments();
    // The resolver rule makes host names fail to resolve, so the page has to live on what
    // source.html contains. The virtual time budget lets page timers run ahead of real time before
    // the DOM is dumped.
    arguments += {QStringLiteral("--no-first-run"),
                  QStringLiteral("--no-default-browser-check"),
                  QStringLiteral("--disable-background-networking"),
                  QStringLiteral("--disable-component-update"),
                  QStringLiteral("--disable-sync"),
                  QStringLiteral("--metrics-recording-only"),
                  QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND"),
                  QStringLiteral("--force-prefers-reduced-motion"),
                  QStringLiteral("--window-size=1280,900"),
                  QStringLiteral("--virtual-time-budget=20000"),
                  QStringLiteral("--user-data-dir=") + profile,
                  QStringLiteral("--dump-dom"),
                  QUrl::fromLocalFile(sourcePath).toString(QUrl::FullyEncoded)};
    process.Start(browserPath, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(platform::WorkerWaitMs(5000))) {
        job.Stop();
        *error = QStringLiteral("无法启动Word渲染组件。");
        return false;
    }
    // The browser is already running here, so a failed attach must stop it before returning.
    if (!job.Attach(error)) {
        if (!job.Stop())
            *keepScratch = true;
        return false;
    }
    DumpDomReader reader;
    bool accepted = true;
    while (process.state() != QProcess::NotRunning) {
        process.waitForFinished(100);
        accepted = reader.Feed(process.readAllStandardOutput());
        // Standard error is read only to be dropped, so that it does not pile up in the process
        // buffer.
        process.readAllStandardError();
        // The limit counts from the job timer's start: with 120000 ms and 3000 already spent, the
        // browser has 117 seconds left.
        const bool late = jobTimer.elapsed() > timeLimitMs;
        if (late || !accepted) {
            if (!job.Stop())
                *keepScratch = true;
            // Output that was refused in time leaves code as the caller set it.
            if (late)
                *code = ExportProtocol::kTimeout;
            *error = QStringLiteral("Word渲染已取消、超时或超过支持范围。");
            return false;
        }
    }
    // Takes the output that arrived between the last read and the exit, or all of it if the
    // browser ended before the loop began.
    accepted = reader.Feed(process.readAllStandardOutput());
    // Needed after a normal exit too, because helper processes may outlive the main one.
    if (!job.Stop()) {
        *keepScratch = true;
        *error = QStringLiteral("Word渲染任务尚未完成回收，未保存报告。");
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !accepted) {
        *error = QStringLiteral("Word渲染组件运行失败。");
        return false;
    }
    const QByteArray text = reader.Content();
    const QByteArray decoded = IsStrictBase64(text) ? QByteArray::fromBase64(text) : QByteArray();
    // An empty decoded covers both text that failed the strict check and text that held nothing.
    if (!reader.Done() || decoded.isEmpty()) {
        *error = QStringLiteral("Word渲染未返回完整内容或响应无效。");
        return false;
    }
    QJsonParseError parseError;
    // Valid JSON that is not an object comes out as an empty object; RenderWordDocument then
    // refuses it for its missing status.
    const QJsonDocument document = QJsonDocument::fromJson(decoded, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error->clear();
        return false;
    }
    *pageResult = document.object();
    return true;
}
