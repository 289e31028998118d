#include "reportcenter/integrated/source_appendix.h"

#include "platform/files/file_names.h"
#include "platform/process/job_process.h"
#include "reportcenter/job/word_render_job.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUuid>

#include <cmath>
#include <memory>

namespace {

constexpr int kStartMs = 5000;
constexpr int kPollMs = 100;
constexpr qint64 kRunMs = 90000;
constexpr qint64 kDetailSilenceMs = 300000;
constexpr qint64 kOutputLimit = 134217728;
constexpr int kProgressLineLimit = 255;

// Takes the progress lines of a large invoice off the front of the output;
// each one restarts the silence clock.
void TakeProgressLines(QByteArray *output, const QString &requestId, QElapsedTimer *clock)
{
    for (;;) {
        const int end = output->indexOf('\n');
        if (end < 0 || end > kProgressLineLimit)
            return;
        const QJsonObject line = QJsonDocument::fromJson(output->left(end)).object();
        if (line.value(QStringLiteral("requestId")).toString() != requestId
            || line.value(QStringLiteral("progress")).toDouble() < 1)
            return;
        output->remove(0, end + 1);
        clock->restart();
    }
}

bool InvoiceProjection(const IntegratedReportRequest &request, const QString &path)
{
    bool invoice = request.invoiceFiles.contains(path);
    for (const ReportAttachment &attachment : request.attachments)
        if (attachment.path == path)
            invoice = attachment.invoice;
    return invoice;
}

// Whose columns an invoice list shows: a purchase list names its sellers.
QString InvoiceSide(const IntegratedReportRequest &request, const QString &path)
{
    const bool purchase = request.purchaseFiles.contains(path) || request.invoiceFiles.value(0) == path;
    const bool sales = request.salesFiles.contains(path) || request.invoiceFiles.value(1) == path;
    QString side = purchase == sales ? QString() : purchase ? QStringLiteral("purchase") : QStringLiteral("sales");
    for (const ReportAttachment &attachment : request.attachments)
        if (attachment.path == path)
            side = attachment.invoiceSide;
    return side;
}

}   // namespace

bool RunSourceAppendix(const IntegratedReportRequest &request, const std::atomic_bool &cancel, const QString &path,
                       const QString &company, const QProcessEnvironment &environment, QString *html,
                       QJsonArray *nativeBlocks, QString *error, bool *blockingFailure, InvoiceDetailFile *detail,
                       int previewRows, QStringList *companyIds)
{
    const bool docx = request.format == QLatin1String("docx");
    *blockingFailure = docx;
    html->clear();
    *nativeBlocks = QJsonArray();
    const auto fail = [error](const QString &text) {
        *error = text;
        return false;
    };

    std::unique_ptr<QTemporaryDir> temporary;
    QString folder;
    if (docx) {
        folder = environment.value(QStringLiteral("TEMP"));
    } else {
        temporary.reset(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/appendix-XXXXXX")));
        if (temporary->isValid())
            folder = temporary->path();
    }
    const QString missing = QStringLiteral("综合报告附件组件缺失。");
    if (folder.isEmpty())
        return fail(missing);
    const QString script = QDir(folder).filePath(QStringLiteral("appendix.py"));
    {
        QFile resource(QStringLiteral(":/report-center/appendix.py"));
        if (!resource.open(QIODevice::ReadOnly))
            return fail(missing);
        const QByteArray code = resource.readAll();
        QFile copy(script);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) || copy.write(code) != code.size()
            || code.size() != resource.size() || !copy.flush())
            return fail(missing);
    }

    const QString python =
        request.runtime + QLatin1Char('/') + QString::fromStdString(platform::ProgramFileName("runtime/python/python.exe"));
    QString parser = QString::fromLocal8Bit(qgetenv("QRX_SHEETLYNX_PATH"));
    if (parser.isEmpty())
        parser = request.runtime + QLatin1Char('/') + QString::fromStdString(platform::ProgramFileName("sheetlynx.exe"));
    if (request.runtime.isEmpty() || !QFileInfo(python).isFile() || !QFileInfo(parser).isFile())
        return fail(QStringLiteral("附件运行组件不完整，请使用配套业务包。"));

    const QString requestId = QUuid::createUuid().toString();
    const QJsonObject line{
        {QStringLiteral("requestId"), requestId},
        {QStringLiteral("parser"), parser},
        {QStringLiteral("path"), path},
        {QStringLiteral("invoiceProjection"), InvoiceProjection(request, path)},
        {QStringLiteral("invoiceSide"), InvoiceSide(request, path)},
        {QStringLiteral("largeInvoice"), detail != nullptr},
        {QStringLiteral("detailPath"), detail ? detail->stagedPath : QString()},
        {QStringLiteral("previewRows"), previewRows},
        {QStringLiteral("progress"), detail != nullptr},
        {QStringLiteral("company"), company},
        {QStringLiteral("hideCompany"), request.hideCompany},
        {QStringLiteral("includeNative"), docx},
        {QStringLiteral("companyIds"), QJsonArray::fromStringList(companyIds ? *companyIds : QStringList())},
    };

    platform::JobProcess process;
    WordRenderJob job(&process);
    if (docx) {
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
    } else if (detail) {
        QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"TEMP", "TMP", "TMPDIR"})
            system.insert(QString::fromLatin1(name), folder);
        process.setProcessEnvironment(system);
    }
    // The job's stop for Word output; the process group's kill otherwise.
    const auto stop = [&]() {
        if (docx)
            job.Stop();
        else
            process.TerminateJob();
    };
    QString jobError;
    if (docx && !job.Prepare(&jobError))
        return fail(jobError);
    process.Start(python, {QStringLiteral("-I"), QStringLiteral("-B"), QStringLiteral("-S"), script});
    if (!process.waitForStarted(kStartMs)) {
        stop();
        return fail(QStringLiteral("无法启动附件组件。"));
    }
    if (docx && !job.Attach(&jobError)) {
        stop();
        return fail(jobError);
    }
    process.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    process.closeWriteChannel();

    const qint64 limit = detail ? kDetailSilenceMs : kRunMs;
    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    const auto drain = [&]() {
        output += process.readAllStandardOutput();
        process.readAllStandardError();
        if (detail)
            TakeProgressLines(&output, requestId, &clock);
    };
    while (process.state() != QProcess::NotRunning) {
        process.waitForFinished(kPollMs);
        drain();
        if (cancel.load() || clock.elapsed() > limit || output.size() > kOutputLimit) {
            stop();
            return fail(QStringLiteral("附件已取消、超时或输出超过上限。"));
        }
    }
    drain();
    const bool normal = process.exitStatus() == QProcess::NormalExit;
    const int exitCode = process.exitCode();
    stop();
    if (output.size() > kOutputLimit)
        return fail(QStringLiteral("附件内容过多，请拆分后重试。"));
    const QJsonObject answer = QJsonDocument::fromJson(output).object();
    const bool echoed = answer.value(QStringLiteral("requestId")).toString() == requestId;
    if (normal && exitCode == 0 && echoed && answer.value(QStringLiteral("status")).toString() == QLatin1String("ok")) {
        if (detail) {
            const double rows = answer.value(QStringLiteral("detailRows")).toDouble();
            detail->rows = std::isfinite(rows) ? qint64(std::llround(rows)) : 0;
            detail->sha256 = answer.value(QStringLiteral("detailSha256")).toString();
            if (detail->rows < 1 || detail->sha256.size() != 64 || !QFileInfo(detail->stagedPath).isFile())
                return fail(QStringLiteral("未生成完整发票明细，请重新尝试。"));
        }
        *html = answer.value(QStringLiteral("html")).toString();
        if (docx) {
            const QJsonArray blocks = answer.value(QStringLiteral("nativeBlocks")).toArray();
            if (blocks.isEmpty())
                return fail(QStringLiteral("附件原表模型缺失，未使用HTML转写替代。"));
            *nativeBlocks = blocks;
        }
        if (html->isEmpty())
            return false;
        if (companyIds)
            for (const QJsonValue &value : answer.value(QStringLiteral("companyIds")).toArray())
                if (value.isString() && !value.toString().isEmpty() && !companyIds->contains(value.toString()))
                    *companyIds << value.toString();
        *blockingFailure = false;
        return true;
    }
    if (normal && exitCode == 1 && echoed
        && answer.value(QStringLiteral("failureKind")).toString() == QLatin1String("source"))
        *blockingFailure = false;
    const QString message = answer.value(QStringLiteral("message")).toString();
    return fail(message.isEmpty() ? QStringLiteral("附件生成失败。") : message);
}
