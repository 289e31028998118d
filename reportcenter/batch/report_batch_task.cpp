#include "reportcenter/batch/report_batch_task.h"

#include "common/total_row_label.h"
#include "invoices/import/invoice_header_policy.h"
#include "platform/files/file_names.h"
#include "platform/process/job_process.h"
#include "reportcenter/batch/unreadable_statements.h"
#include "reportcenter/job/word_render_job.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QUuid>

namespace {

constexpr qint64 kRequestLimit = 1048576;
constexpr qint64 kProgressLimit = 8191;
constexpr int kPollMs = 80;
constexpr int kStartMs = 5000;
constexpr int kMaxFiles = 200;

const QString &StoppedText()
{
    static const QString text = QStringLiteral("资料导入已取消、超时或超过容量，请缩小导入范围。");
    return text;
}

// The job layer speaks of the Word export; here it is the import.
QString ImportText(QString text)
{
    return text.replace(QStringLiteral("Word渲染"), QStringLiteral("资料导入"));
}

bool Inside(const QString &canonical, const QString &folder)
{
    return !canonical.isEmpty() && !folder.isEmpty() && canonical.startsWith(folder + QLatin1Char('/'));
}

QString CheckImportAnswer(const QJsonObject &answer, const QString &runFolder)
{
    const QString directory = QFileInfo(answer.value(QStringLiteral("directory")).toString()).canonicalFilePath();
    if (!Inside(directory, QFileInfo(runFolder).canonicalFilePath()))
        return QStringLiteral("资料快照位置无效。");
    const QJsonValue filesValue = answer.value(QStringLiteral("files"));
    const QJsonArray files = filesValue.toArray();
    if (!filesValue.isArray() || files.isEmpty() || files.size() > kMaxFiles)
        return QStringLiteral("资料清单无效。");
    static const QRegularExpression digest(QStringLiteral("^[a-f0-9]{64}$"));
    for (const QJsonValue &value : files) {
        const QJsonObject file = value.toObject();
        const QFileInfo info(file.value(QStringLiteral("path")).toString());
        if (!value.isObject() || file.value(QStringLiteral("path")).toString().isEmpty() || !info.isFile()
            || !Inside(info.canonicalFilePath(), directory)
            || !digest.match(file.value(QStringLiteral("sha256")).toString()).hasMatch())
            return QStringLiteral("资料快照清单不完整。");
    }
    return QString();
}

void ReadProgress(const QString &path, const QString &requestId,
                  const std::function<void(const QJsonObject &)> &progress)
{
    QFile file(path);
    if (!progress || !file.open(QIODevice::ReadOnly) || file.size() > kProgressLimit)
        return;
    const QByteArray data = file.read(kProgressLimit + 1);
    if (data.size() > kProgressLimit)
        return;
    const QJsonObject record = QJsonDocument::fromJson(data).object();
    if (!record.isEmpty() && record.value(QStringLiteral("requestId")).toString() == requestId)
        progress(record);
}

}   // namespace

QString ReportBatchProgressText(const QJsonObject &record)
{
    const QString phase = record.value(QStringLiteral("phase")).toString();
    if (phase == QLatin1String("staging"))
        return QStringLiteral("正在读取并核验原文件…");
    if (phase == QLatin1String("recognize"))
        return QStringLiteral("正在识别 %1/%2")
            .arg(record.value(QStringLiteral("completed")).toInt() + 1)
            .arg(record.value(QStringLiteral("total")).toInt());
    if (phase == QLatin1String("identity"))
        return QStringLiteral("已读取全部文件，正在核对企业与资料期间…");
    if (phase == QLatin1String("prepare"))
        return QStringLiteral("正在准备分析资料和报告附件…");
    return QString();
}

bool RunReportBatchScript(const QJsonObject &request, const QString &runtimeRoot,
                          const std::shared_ptr<QTemporaryDir> &directory, const std::function<bool()> &stillWanted,
                          QJsonObject *answer, QString *message,
                          const std::function<void(const QJsonObject &)> &progress, const ReportBatchLimits &limits)
{
    *answer = QJsonObject();
    message->clear();
    const auto fail = [message](const QString &text) {
        *message = text;
        return false;
    };
    if (!directory || !directory->isValid() || !stillWanted())
        return fail(QStringLiteral("资料导入已取消或临时目录不可用。"));

    const QString interpreter =
        runtimeRoot + QLatin1Char('/') + QString::fromStdString(platform::ProgramFileName("runtime/python/python.exe"));
    const QString requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString scriptPath = directory->filePath(QStringLiteral("batch-") + requestId + QStringLiteral(".py"));
    QFile resource(QStringLiteral(":/report-center/batch.py"));
    QFile script(scriptPath);
    if (runtimeRoot.isEmpty() || !QFileInfo(interpreter).isFile() || !resource.open(QIODevice::ReadOnly)
        || !script.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(QStringLiteral("资料导入组件缺失，请使用配套完整测试包。"));
    const QByteArray code = resource.readAll();
    const bool written = script.write(code) == code.size() && script.flush();
    script.close();
    // The script reads the row labels' table beside itself.
    if (!written || QFileInfo(scriptPath).size() < code.size() || !WriteTotalRowLabels(directory->path()))
        return fail(QStringLiteral("无法准备资料导入组件。"));

    QJsonObject full = request;
    full.insert(QStringLiteral("invoicePolicy"), BuildInvoiceHeaderPolicy());
    full.insert(QStringLiteral("requestId"), requestId);
    full.insert(QStringLiteral("stagingParent"), directory->path());
    full.insert(QStringLiteral("runtimeRoot"), runtimeRoot);
    const QString progressPath = directory->filePath(QStringLiteral("progress-") + requestId + QStringLiteral(".json"));
    full.insert(QStringLiteral("progressPath"), progressPath);
    const QByteArray line = QJsonDocument(full).toJson(QJsonDocument::Compact) + '\n';
    if (line.size() > kRequestLimit)
        return fail(QStringLiteral("资料选择超过支持范围。"));

    // The job goes before the process it guards.
    platform::JobProcess process;
    WordRenderJob job(&process);
    const auto stopAll = [&job, &directory]() {
        const bool proved = job.Stop();
        if (!proved)
            directory->setAutoRemove(false);   // something may still write there
        return proved;
    };
    if (!stillWanted())
        return fail(StoppedText());
    QString jobError;
    if (!job.Prepare(&jobError))
        return fail(ImportText(jobError));
    process.Start(interpreter, {QStringLiteral("-I"), QStringLiteral("-B"), QStringLiteral("-S"), scriptPath});
    if (!process.waitForStarted(kStartMs)) {
        stopAll();
        return fail(QStringLiteral("无法启动资料导入组件。"));
    }
    if (!stillWanted()) {
        stopAll();
        return fail(StoppedText());
    }
    if (!job.Attach(&jobError)) {
        stopAll();
        return fail(ImportText(jobError));
    }

    process.write(line);
    process.closeWriteChannel();
    QElapsedTimer timer;
    timer.start();
    QByteArray output;
    while (process.state() != QProcess::NotRunning) {
        process.waitForFinished(kPollMs);
        output += process.readAllStandardOutput();
        process.readAllStandardError();
        ReadProgress(progressPath, requestId, progress);
        if (!stillWanted() || timer.elapsed() > limits.runMs || output.size() > limits.outputBytes) {
            stopAll();
            return fail(StoppedText());
        }
    }
    output += process.readAllStandardOutput();
    process.readAllStandardError();
    const bool crashed = process.exitStatus() != QProcess::NormalExit;
    const int exitCode = process.exitCode();
    if (!stopAll())
        return fail(QStringLiteral("资料导入任务尚未退出，未采用本次结果。"));
    if (!stillWanted())
        return fail(StoppedText());

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(output, &parseError);
    if (output.size() > limits.outputBytes || parseError.error != QJsonParseError::NoError || !document.isObject()
        || document.object().value(QStringLiteral("requestId")).toString() != requestId)
        return fail(QStringLiteral("资料导入未返回完整结果。"));
    const QJsonObject received = document.object();
    if (crashed || exitCode != 0 || received.value(QStringLiteral("status")).toString() != QLatin1String("ok")) {
        const QString text = received.value(QStringLiteral("message")).toString();
        return fail(text.isEmpty() ? QStringLiteral("资料导入失败，请重新选择。") : text);
    }
    if (request.value(QStringLiteral("action")).toString() != QLatin1String("select")) {
        const QString refused = CheckImportAnswer(received, directory->path());
        if (!refused.isEmpty())
            return fail(refused);
    }
    *answer = received;
    return true;
}

ReportBatchTask::ReportBatchTask(const QJsonObject &request, const QString &runtimeRoot,
                                 std::shared_ptr<QTemporaryDir> directory, QObject *parent)
    : QThread(parent), m_request(request), m_runtimeRoot(runtimeRoot), m_directory(std::move(directory)),
      m_cancel(std::make_shared<std::atomic_bool>(false))
{
}

ReportBatchTask::~ReportBatchTask() = default;

QString ReportBatchTask::StatusText() const
{
    QMutexLocker lock(&m_statusMutex);
    return m_statusText;
}

void ReportBatchTask::run()
{
    const std::shared_ptr<std::atomic_bool> cancel = m_cancel;
    m_result = RunReportBatchScript(
        m_request, m_runtimeRoot, m_directory, [cancel] { return !cancel->load(); }, &m_answer, &m_message,
        [this](const QJsonObject &record) {
            const QString text = ReportBatchProgressText(record);
            QMutexLocker lock(&m_statusMutex);
            m_statusText = text;
        },
        m_limits);
    if (!m_result || cancel->load())
        return;
    // The review must not call a statement confirmed that the report cannot
    // parse; a select answer may leave the files out, its request has them.
    const QJsonArray files = m_answer.contains(QStringLiteral("files"))
                                 ? m_answer.value(QStringLiteral("files")).toArray()
                                 : m_request.value(QStringLiteral("files")).toArray();
    QJsonObject selection = m_answer.value(QStringLiteral("selection")).toObject();
    selection.insert(QStringLiteral("statementProblems"),
                     UnreadableChosenStatements(files, selection, [cancel] { return !cancel->load(); }));
    m_answer.insert(QStringLiteral("selection"), selection);
}
