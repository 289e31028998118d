/*
 * Turns one request line into a rendered DOCX and reports on standard output: stage letters while
 * it runs, then either a success line or an error line. RunJob does the work and returns a code,
 * RunExportWorker turns exceptions into codes, and ServeExportRequest prints any code other than
 * 0.
 */
#include "workers/docweave/export_worker.h"

#include "workers/docweave/export_protocol.h"
#include "workers/docweave/job_input.h"
#include "workers/docweave/render_word_document.h"

#include "workers/frame/answer_output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <exception>
#include <new>

namespace {

void WriteStageLetter(int stage)
{
    std::fputc(stage == ExportProtocol::kStagePackage ? 'P' : 'R', stdout);
    // Flushed at once, so the client learns of the stage when it begins and not when the buffer
    // fills.
    std::fflush(stdout);
}

QString RequestName(const QByteArray &line)
{
    QByteArray name = line.trimmed();   // space, tab, LF, VT, FF, CR
    const int nul = name.indexOf('\0');
    if (nul >= 0)
        name.truncate(nul);
    return QString::fromLatin1(name);
}

int RunJob(const QByteArray &line)
{
    // "zembrak-export-Ab12Cd" passes. Neither a slash nor a dot can, so the name cannot lead out
    // of the temporary folder.
    static const QRegularExpression pattern(QStringLiteral("^zembrak-export-(?:[0-9a-f]{32}-)?[A-Za-z0-9]{6}$"));
    const QString name = RequestName(line);
    if (!pattern.match(name).hasMatch())
        return ExportProtocol::kInput;
    const QString temp = QFileInfo(QDir::tempPath()).canonicalFilePath();
    if (temp.isEmpty())
        return ExportProtocol::kInput;
    const QFileInfo job(QDir(temp).filePath(name));
    // The temporary path is already canonical, so a difference comes from the job itself: a
    // symbolic link resolves elsewhere, and a missing directory gives an empty canonical path.
    if (job.absoluteFilePath() != job.canonicalFilePath() || !job.isDir())
        return ExportProtocol::kInput;
    const QString jobPath = job.absoluteFilePath();

    QString html;
    QJsonArray tables;
    bool hasAppendix = false;
    if (!LoadJobInput(jobPath, &html, &tables, &hasAppendix))
        return ExportProtocol::kInput;
    // Removed once it is in memory and before rendering, so the removal does not depend on how the
    // rendering ends.
    QFile::remove(QDir(jobPath).filePath(QStringLiteral("input.u16")));
    if (hasAppendix)
        QFile::remove(QDir(jobPath).filePath(QStringLiteral("appendix.dat")));

    int code = ExportProtocol::kInput;
    QString error;
    WordPackageProof proof;
    if (!RenderWordDocument(html, hasAppendix ? &tables : nullptr, QDir(jobPath).filePath(QStringLiteral("ready.docx")),
                            &error, WriteStageLetter, &code, jobPath, &proof))
        return code;
    // A size of 20480 gives "!20480:", the digest in hex and a line feed.
    const QByteArray success = '!' + QByteArray::number(proof.size) + ':' + proof.sha256.toHex() + '\n';
    const size_t written = std::fwrite(success.constData(), 1, static_cast<size_t>(success.size()), stdout);
    // fwrite may only have filled the buffer; the flush shows whether the line really went out.
    if (written != static_cast<size_t>(success.size()) || std::fflush(stdout) != 0)
        return ExportProtocol::kWorkerExit;
    return 0;
}

} // namespace

int RunExportWorker(const QByteArray &line)
{
    // No system dialogs here: a reader that went away makes writes fail
    // instead of ending the worker by signal.
    workerframe::IgnoreBrokenPipe();
    try {
        return RunJob(line);
    } catch (const std::bad_alloc &) {
        return ExportProtocol::kMemory;
    } catch (...) {
        return ExportProtocol::kConversion;
    }
}

int ServeExportRequest(const QByteArray &line)
{
    const int result = RunExportWorker(line);
    if (result != 0) {
        std::fprintf(stdout, "E%d\n", result);
        std::fflush(stdout);
    }
    return result;
}
