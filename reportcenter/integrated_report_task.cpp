#include "reportcenter/integrated_report_task.h"

#include "platform/files/no_replace_rename.h"
#include "platform/files/usual_file_mode.h"
#include "reportcenter/integrated/integrated_report_generator.h"
#include "reportcenter/integrated/report_blocks.h"
#include "reportcenter/integrated/report_build_helpers.h"
#include "reportcenter/integrated/staged_detail_files.h"
#include "reportcenter/integrated_word_renderer.h"
#include "reportcenter/wordexport/word_export_diagnostics.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryFile>

#include <new>

namespace {

constexpr qint64 kChunk = 262144;
const QString kStale = QStringLiteral("报告结果或所选资料已失效，未保存报告，请重新生成。");
const QString kChanged = QStringLiteral("资料在保存前发生变化，未发布报告，请重新生成。");

bool SourcesChangedSince(const IntegratedReportDraft &draft)
{
    return !draft.sourceFingerprint.isEmpty()
        && ComputeSourceFingerprint(draft.readablePaths) != draft.sourceFingerprint;
}

}   // namespace

bool PublishIntegratedReport(const IntegratedReportRequest &request, const IntegratedReportDraft &draft,
                             const QString &target, const std::shared_ptr<std::atomic_bool> &cancel,
                             QString *error, bool confirmed)
{
    QElapsedTimer clock;
    clock.start();
    const bool word = request.format == QLatin1String("docx");
    const auto refuse = [&](const QString &message, int code) {
        *error = message;
        if (word)
            WordExportDiagnostics::LogStage(WordExportDiagnostics::Prepare, clock.elapsed(), code);
        return false;
    };
    const auto keepGoing = [cancel] { return !cancel->load(); };
    const auto sourcesUnchanged = [&draft] {
        return ComputeSourceFingerprint(draft.readablePaths) == draft.sourceFingerprint;
    };
    if (!draft.warnings.isEmpty() && !confirmed)
        return refuse(QStringLiteral("尚未确认企业及资料期间，未保存报告。"), WordExportDiagnostics::Input);
    if (!draft.error.isEmpty() || draft.document.isEmpty() || RequestSnapshotHash(request) != draft.snapshot
        || !keepGoing() || !sourcesUnchanged())
        return refuse(kStale, WordExportDiagnostics::Input);
    const QFileInfo info(target);
    if (info.exists() || info.isSymLink() || !QDir().mkpath(info.absolutePath()))
        return refuse(QStringLiteral("报告目标已存在或目录不可写。"), WordExportDiagnostics::Storage);

    // Destroyed on return: after a failure it removes every detail workbook
    // it copied, also those already under their final names.
    StagedDetailFiles staged;
    const auto publishDetails = [&] {
        return PublishInvoiceDetails(&staged, draft.invoiceDetailFiles, target, keepGoing, sourcesUnchanged);
    };
    if (word) {
        const QJsonArray *appendix = nullptr;
        for (const auto &chapter : draft.chapters)
            if (chapter->key == QLatin1String("appendix"))
                appendix = &chapter->nativeBlocks;
        bool sources = !request.attachments.isEmpty();
        for (const QString &path : request.financialFiles + request.invoiceFiles + request.purchaseFiles
                                       + request.salesFiles)
            sources = sources || !path.isEmpty();
        if (!appendix && sources)
            return refuse(QStringLiteral("Word附件章节缺失，未保存不完整报告。"), WordExportDiagnostics::Input);
        if (!IntegratedWordRenderer::RenderDocument(draft.document, appendix, target, keepGoing, publishDetails)) {
            *error = sourcesUnchanged() ? QStringLiteral("请重新尝试") : kChanged;
            return false;
        }
        staged.Release();
        return true;
    }
    if (request.format != QLatin1String("html")) {
        *error = QStringLiteral("不支持的报告格式。");
        return false;
    }
    const QByteArray bytes = draft.document.toUtf8();
    if (!keepGoing() || !sourcesUnchanged()) {
        *error = kChanged;
        return false;
    }
    QTemporaryFile file(target + QStringLiteral(".XXXXXX"));
    if (!file.open()) {
        *error = QStringLiteral("无法创建报告文件。");
        return false;
    }
    // The temporary name starts owner-only; the report is read like any other output.
    platform::GiveUsualFileMode(file.handle());
    for (qint64 offset = 0; offset < bytes.size(); offset += kChunk) {
        const qint64 length = qMin(kChunk, bytes.size() - offset);
        if (!keepGoing() || file.write(bytes.constData() + offset, length) != length) {
            *error = QStringLiteral("已取消或报告写入失败，未发布报告。");
            return false;
        }
    }
    if (!file.flush() || !keepGoing() || !sourcesUnchanged()) {
        *error = kChanged;
        return false;
    }
    file.close();
    if (!publishDetails()
        || platform::RenameNoReplace(file.fileName().toStdString(), target.toStdString()) != 0) {
        *error = QStringLiteral("无法保存完整报告及附件，请检查目标目录、文件占用和剩余空间。");
        return false;
    }
    file.setAutoRemove(false);   // the temporary name is gone: it is the report now
    staged.Release();
    return true;
}

IntegratedReportTask::IntegratedReportTask(QObject *parent)
    : QThread(parent), cancelRequested(std::make_shared<std::atomic_bool>(false))
{
}

void IntegratedReportTask::RunTask()
{
    if (publishPhase) {
        published = PublishIntegratedReport(request, draft, targetPath, cancelRequested, &publishText, confirmed);
        sourcesChanged = !published && SourcesChangedSince(draft);
        return;
    }
    if (!outputFolder.isEmpty()) {
        bool writable = QDir().mkpath(outputFolder);
        if (writable) {
            QTemporaryFile check(QDir(outputFolder).filePath(QStringLiteral(".report-write-check-XXXXXX")));
            writable = check.open() && check.write("check", 5) == 5 && check.flush();
        }
        if (!writable) {
            writeCheckFailed = true;
            draft.error = QStringLiteral("报告保存位置不可写，请更换保存位置后重试。");
            return;
        }
    }
    draft = IntegratedReportGenerator::Build(request, cancelRequested,
                                             [this](int step) { progressStep.store(step); }, &exportError);
    sourcesChanged = !draft.error.isEmpty() && SourcesChangedSince(draft);
}

QString IntegratedReportTask::FailureText() const
{
    const QString cause = publishPhase ? publishText : draft.error;
    return request.format == QLatin1String("docx") && !sourcesChanged ? QStringLiteral("请重新尝试") : cause;
}

void IntegratedReportTask::run()
{
    if (request.format != QLatin1String("docx")) {
        RunTask();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    try {
        RunTask();
    } catch (const std::bad_alloc &) {
        WordExportDiagnostics::LogStageNoThrow(WordExportDiagnostics::Prepare, clock.elapsed(),
                                               WordExportDiagnostics::Memory);
        publishText = draft.error = QStringLiteral("请重新尝试");
        return;
    } catch (...) {
        WordExportDiagnostics::LogStageNoThrow(WordExportDiagnostics::Prepare, clock.elapsed(),
                                               WordExportDiagnostics::Conversion);
        publishText = draft.error = QStringLiteral("请重新尝试");
        return;
    }
    if (!publishPhase && !draft.error.isEmpty())
        WordExportDiagnostics::LogStageNoThrow(WordExportDiagnostics::Prepare, clock.elapsed(),
                                               writeCheckFailed ? WordExportDiagnostics::Storage
                                                                : exportError);
}
