/*
 * Runs one export from report HTML to DOCX, each step feeding the next: the scripts and the HTML
 * become source.html in a scratch folder, a browser turns that into a JSON page result, and the
 * snapshot in it is written as the package. The two render paths differ only in how the page
 * result comes back and whether a parts file goes with it. The code is set before the step it
 * describes, so an early return already carries the right one.
 */
#include "workers/docweave/render_word_document.h"

#include "platform/process/worker_time_limit.h"

#include "workers/docweave/devtools_session.h"
#include "workers/docweave/docx_package.h"
#include "workers/docweave/edge_browser.h"
#include "workers/docweave/export_protocol.h"
#include "workers/docweave/job_input.h"
#include "workers/docweave/job_spool.h"
#include "workers/docweave/render_path.h"
#include "workers/docweave/single_run_render.h"
#include "workers/docweave/source_html.h"
#include "workers/docweave/word_parts_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Leaves text untouched when the resource cannot be opened; the resources must be registered
// before the first call.
bool ReadScript(const QString &resource, QString *text)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *text = QString::fromUtf8(file.readAll());
    return true;
}

// Puts the native appendix tables into the one section whose id is
// "appendix" and counts them into the audit.
bool MergeAppendix(QJsonObject *snapshot, const QJsonArray &tables, QString *error)
{
    QJsonArray sections = snapshot->value(QLatin1String("sections")).toArray();
    int found = -1;
    for (int i = 0; i < sections.size(); ++i) {
        if (sections.at(i).toObject().value(QLatin1String("id")).toString() != QLatin1String("appendix"))
            continue;
        // The whole array is searched even after a match, because a second appendix section would
        // leave it unclear where the tables belong.
        if (found >= 0) {
            *error = QStringLiteral("Word附件章节重复，未保存。");
            return false;
        }
        found = i;
    }
    if (found < 0) {
        *error = QStringLiteral("Word附件章节未能接收原表，未保存。");
        return false;
    }
    QJsonObject section = sections.at(found).toObject();
    // Whatever the page captured in this section is replaced, not extended.
    section.insert(QStringLiteral("blocks"), tables);
    section.insert(QStringLiteral("nativeSource"), true);
    // section is a copy of the array element, so the change is lost unless it is put back, here
    // and again in the snapshot below.
    sections.replace(found, section);
    qint64 tableCount = 0;
    qint64 cellCount = 0;
    for (const QJsonValue &value : tables) {
        const QJsonObject table = value.toObject();
        // Blocks of another kind stay in the section but are not counted.
        if (table.value(QLatin1String("kind")).toString() != QLatin1String("table"))
            continue;
        ++tableCount;
        const QJsonArray rows = table.value(QLatin1String("rows")).toArray();
        int widest = 0;
        for (const QJsonValue &row : rows)
            widest = qMax(widest, static_cast<int>(row.toArray().size()));
        // Cells are counted as a full grid, short rows included: rows of 3, 5 and 4 cells give 3 *
        // 5 = 15.
        cellCount += static_cast<qint64>(rows.size()) * widest;
    }
    snapshot->insert(QStringLiteral("sections"), sections);
    QJsonObject audit = snapshot->value(QLatin1String("audit")).toObject();
    audit.insert(QStringLiteral("nativeAppendixDirect"), true);
    audit.insert(QStringLiteral("nativeAppendixTables"), static_cast<double>(tableCount));
    audit.insert(QStringLiteral("nativeAppendixCells"), static_cast<double>(cellCount));
    // The native tables are added to what the page counted: 4 tables from the page and 2 native
    // ones give 6. A missing count starts at 0.
    audit.insert(QStringLiteral("tables"), audit.value(QLatin1String("tables")).toInt(0) + static_cast<double>(tableCount));
    audit.insert(QStringLiteral("cells"), audit.value(QLatin1String("cells")).toInt(0) + static_cast<double>(cellCount));
    snapshot->insert(QStringLiteral("audit"), audit);
    return true;
}

} // namespace

bool RenderWordDocument(const QString &html, const QJsonArray *appendix, const QString &outputPath, QString *error,
                        const std::function<void(int)> &progress, int *code, const QString &jobDirectory,
                        WordPackageProof *proof)
{
    QString browser;
    if (!LocateEdgeBrowser(&browser, error)) {
        *code = ExportProtocol::kBrowser;
        return false;
    }
    // Qt needs this call when resources are linked in from a static library, and it must come
    // before ReadScript opens the paths below.
    Q_INIT_RESOURCE(report_center);
    QString visuals;
    QString word;
    if (!ReadScript(QStringLiteral(":/report-center/word-visuals.js"), &visuals)
        || !ReadScript(QStringLiteral(":/report-center/word.js"), &word)) {
        *error = QStringLiteral("Word内容采集组件缺失。");
        return false;
    }
    QTemporaryDir scratch(QDir(jobDirectory).filePath(QStringLiteral("zembrak-word-XXXXXX")));
    // An owned job's removal takes its scratch folder with the rest.
    if (!outputPath.isEmpty() && JobSpool::IsOwnedJobDirectory(jobDirectory))
        scratch.setAutoRemove(false);
    // A failure here, or in assembling the source, leaves code as the caller set it; only a
    // missing browser has its own code before the render stage.
    if (!scratch.isValid() || html.isEmpty() || !FitsUtf8Limit(html)) {
        *error = QStringLiteral("无法准备Word报告内容。");
        return false;
    }
    const bool pipeSession = PipeSessionRendering();
    // The page delivers its result as word-parts.dat only to the pipe
    // session, which reads the download; a --dump-dom run reads the text.
    if (pipeSession)
        word.prepend(QStringLiteral("window.vlkWordBinary=true;\n"));
    if (!AssembleSourceHtml(html, {visuals, word}, appendix != nullptr, scratch.path(), error))
        return false;

    progress(ExportProtocol::kStageRender);
    *code = ExportProtocol::kConversion;
    // Only the single run uses this timer; its limit counts from here, not from the browser's
    // start.
    QElapsedTimer timer;
    timer.start();
    const QString source = QDir(scratch.path()).filePath(QStringLiteral("source.html"));
    QJsonObject page;
    WordPartsFile parts;
    if (pipeSession) {
        bool timedOut = false;
        // The parts file is read only after Render succeeded, since the page's download puts it
        // into the scratch folder.
        const bool rendered = DevToolsSession::Shared().Render(browser, source, scratch.path(), &timedOut)
            && ReadWordParts(&parts, QDir(scratch.path()).filePath(QStringLiteral("word-parts.dat")), &page);
        if (!rendered) {
            // Any other failure keeps the conversion code set above.
            if (timedOut)
                *code = ExportProtocol::kTimeout;
            error->clear();
            return false;
        }
    } else {
        bool keepScratch = false;
        const bool rendered = RenderSingleRun(browser, source, scratch.path(), timer, code, error, &page, &keepScratch,
                                              platform::WorkerTimeLimitMs(120000));
        // Browser processes that could not be stopped may still use the folder, so it is left in
        // place.
        if (keepScratch)
            scratch.setAutoRemove(false);
        if (!rendered)
            return false;
    }
    const QJsonValue status = page.value(QLatin1String("status"));
    // A successful render only means that the page answered; the page reports its own failure
    // through status, with a message if it has one.
    if (!status.isString() || status.toString() != QLatin1String("ok")) {
        const QJsonValue message = page.value(QLatin1String("message"));
        *error = message.isString() ? message.toString() : QStringLiteral("Word内容采集失败。");
        return false;
    }
    QJsonObject snapshot = page.value(QLatin1String("snapshot")).toObject();
    // A failed merge still counts as a conversion failure, because the package code is set only
    // afterwards.
    if (appendix != nullptr && !MergeAppendix(&snapshot, *appendix, error))
        return false;

    progress(ExportProtocol::kStagePackage);
    *code = ExportProtocol::kInvalidPackage;
    return WriteDocxFile(snapshot, outputPath, error, proof, pipeSession ? &parts : nullptr);
}
