#include "invoices/batch/invoice_batch_tasks.h"

#include "platform/files/file_names.h"
#include "platform/files/no_replace_rename.h"
#include "platform/process/job_process.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUuid>

namespace {

const QStringList kScripts {QStringLiteral("invoicebatch_worker.py"), QStringLiteral("invoicebatch_model.py"),
                            QStringLiteral("invoicebatch_export.py"), QStringLiteral("invoicebatch_reimbursement.py"),
                            QStringLiteral("invoicebatch_images.py"), QStringLiteral("invoicebatch_ofd.py")};
const int kPollMilliseconds = 100;
const int kTreeWaitMilliseconds = 1000;

const QString kRunningChanged = QStringLiteral("任务已变化，已取消处理。");
const QString kFinishedChanged = QStringLiteral("任务已变化，未发布输出。");

QString ProgramPath(const QString &folder, const char *windowsName)
{
    return QDir(folder).filePath(QString::fromStdString(platform::ProgramFileName(windowsName)));
}

QString Sha256Of(const QString &path, bool *ok)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    *ok = file.open(QIODevice::ReadOnly) && hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

// A plain file name of a non-empty regular file inside folder.
bool IsSafeOutput(const QString &folder, const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".."))
        return false;
    const QFileInfo info(QDir(folder).filePath(name));
    return !info.isSymLink() && info.isFile() && info.size() > 0;
}

}   // namespace

struct InvoiceBatchTasks::Job {
    quint64 generation = 0;
    QJsonObject request;
    QString outputPath;
    QString destination;
    std::function<bool()> stillCurrent;
    Success onSuccess;
    Failure onFailure;
};

QString NativeWorkerDirectory(const QString &applicationDirectory)
{
    const QString native = QDir(applicationDirectory).filePath(QStringLiteral("runtime/native64"));
    return QFileInfo(native).isDir() ? native : applicationDirectory;
}

InvoiceBatchTasks::InvoiceBatchTasks(QObject *parent) : QObject(parent) {}

InvoiceBatchTasks::~InvoiceBatchTasks()
{
    Cancel();
    m_staging.reset();
}

QProcess *InvoiceBatchTasks::Process() const
{
    return m_process.data();
}

QString InvoiceBatchTasks::ApplicationDirectory() const
{
    return m_applicationDirectory.isEmpty() ? QCoreApplication::applicationDirPath() : m_applicationDirectory;
}

void InvoiceBatchTasks::Start(QJsonObject request, std::function<bool()> stillCurrent, Success onSuccess,
                              Failure onFailure)
{
    Cancel();
    auto job = std::make_shared<Job>();
    job->generation = m_generation;
    job->stillCurrent = std::move(stillCurrent);
    job->onSuccess = std::move(onSuccess);
    job->onFailure = std::move(onFailure);
    if (!job->stillCurrent || !job->stillCurrent()) {
        job->onFailure(kRunningChanged);
        return;
    }
    const QString appDir = QDir(ApplicationDirectory()).absolutePath();
    const QString python = ProgramPath(appDir, "runtime/python/python.exe");
    if (!QFileInfo::exists(python)) {
        job->onFailure(QStringLiteral("票据运行组件缺失，请使用完整安装包。"));
        return;
    }
    job->destination = request.value(QStringLiteral("destinationDirectory")).toString();
    m_staging = job->destination.isEmpty()
                    ? std::make_unique<QTemporaryDir>()
                    : std::make_unique<QTemporaryDir>(QDir(job->destination).filePath(QStringLiteral(".invoicebatch-XXXXXX")));
    if (!m_staging->isValid()) {
        m_staging.reset();
        job->onFailure(QStringLiteral("无法创建临时目录，请选择可写文件夹。"));
        return;
    }
    const QDir staging(m_staging->path());
    for (const QString &script : kScripts) {
        if (!QFile::copy(QStringLiteral(":/invoicebatch/") + script, staging.filePath(script))) {
            Cancel();
            job->onFailure(QStringLiteral("票据处理脚本缺失。"));
            return;
        }
    }
    if (request.value(QStringLiteral("operation")).toString() == QLatin1String("ofd")
        && !QFile::copy(QStringLiteral(":/invoicebatch/VlkOfdBatch.class"), staging.filePath(QStringLiteral("VlkOfdBatch.class")))) {
        Cancel();
        job->onFailure(QStringLiteral("OFD批量组件缺失。"));
        return;
    }
    staging.mkdir(QStringLiteral("output"));
    job->outputPath = staging.filePath(QStringLiteral("output"));

    const QString native = NativeWorkerDirectory(appDir);
    const bool hasNative = native != appDir;
    request.insert(QStringLiteral("schemaVersion"), 1);
    request.insert(QStringLiteral("requestId"), QString::number(job->generation));
    request.insert(QStringLiteral("outputDirectory"), job->outputPath);
    request.insert(QStringLiteral("batchParser"), hasNative ? ProgramPath(native, "pagegleam.exe")
                                                             : QCoreApplication::applicationFilePath());
    request.insert(QStringLiteral("parser"), ProgramPath(native, "pagegleam.exe"));
    request.insert(QStringLiteral("runtimeDirectory"), appDir);
    request.insert(QStringLiteral("pdfWorker"), ProgramPath(native, "billsieve.exe"));
    job->request = request;

    auto *process = new platform::JobProcess(this);
    m_process = process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PYTHONPATH"));
    environment.remove(QStringLiteral("PYTHONHOME"));
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    process->setProcessEnvironment(environment);
    connect(process, &QProcess::started, this, [this, process, job] {
        process->Resume();
        if (process->GroupId() <= 0) {   // no job to hold the tree
            Cancel();
            job->onFailure(QStringLiteral("无法建立安全任务进程，请重试。"));
            return;
        }
        process->write(QJsonDocument(job->request).toJson(QJsonDocument::Compact));
        process->closeWriteChannel();
    });
    connect(process, &QProcess::readyReadStandardError, this, [process] { process->readAllStandardError(); });
    connect(process, &QProcess::errorOccurred, this, [this, job](QProcess::ProcessError error) {
        if (job->generation != m_generation || error != QProcess::FailedToStart)
            return;
        Cancel();
        job->onFailure(QStringLiteral("票据组件无法启动。"));
    });
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, job, process](int exitCode, QProcess::ExitStatus status) {
                HandleFinished(job, process, exitCode, status == QProcess::NormalExit);
            });
    auto *poll = new QTimer(process);
    poll->setInterval(kPollMilliseconds);
    connect(poll, &QTimer::timeout, this, [this, job] {
        if (job->generation == m_generation && m_process && !job->stillCurrent()) {
            Cancel();
            job->onFailure(kRunningChanged);
        }
    });
    poll->start();
    QTimer::singleShot(m_timeLimit, this, [this, job] {
        if (job->generation == m_generation && m_process) {
            Cancel();
            job->onFailure(QStringLiteral("处理超时，未发布输出。"));
        }
    });
    process->Start(python, {QStringLiteral("-B"), staging.filePath(QStringLiteral("invoicebatch_worker.py"))},
                   QIODevice::ReadWrite);
}

// Kills what is left of the job's tree and waits up to a second for it to
// be gone; false when that was not confirmed.
bool InvoiceBatchTasks::EndJobTree(platform::JobProcess *process)
{
    process->KillGroup();
    QElapsedTimer waited;
    waited.start();
    while (!process->GroupIsEmpty()) {
        if (waited.elapsed() >= kTreeWaitMilliseconds)
            return false;
        QThread::msleep(5);
    }
    return true;
}

void InvoiceBatchTasks::HandleFinished(const std::shared_ptr<Job> &job, platform::JobProcess *process, int exitCode,
                                       bool normalExit)
{
    if (job->generation != m_generation || !m_process || process != m_process.data())
        return;
    const QByteArray output = process->readAllStandardOutput();
    disconnect(process, nullptr, this, nullptr);
    m_process.clear();
    const bool ended = EndJobTree(process);
    process->deleteLater();
    if (!ended) {
        const QString kept = RetainStaging();
        job->onFailure(QStringLiteral("未能确认后台任务已停止，未发布输出。诊断目录：%1").arg(kept));
        return;
    }
    const QJsonObject answer = QJsonDocument::fromJson(output).object();
    const auto isCurrent = [this, job] { return job->generation == m_generation && job->stillCurrent(); };
    QString message;
    if (!isCurrent()) {
        message = kFinishedChanged;
    } else if (!(exitCode == 0 && normalExit && answer.value(QStringLiteral("ok")).toBool()
                 && answer.value(QStringLiteral("requestId")).toVariant().toString()
                        == job->request.value(QStringLiteral("requestId")).toString())) {
        const QJsonValue error = answer.value(QStringLiteral("error"));
        message = error.isString() ? error.toString() : QStringLiteral("票据处理失败或结果无效。");
    }
    QString openPath;
    if (message.isEmpty() && job->request.value(QStringLiteral("operation")).toString() != QLatin1String("recognize"))
        message = Publish(*job, answer, &openPath);
    RemoveStaging();
    if (message.isEmpty())
        job->onSuccess(answer, openPath);
    else
        job->onFailure(message);
}

// The checks before the one rename; every failing check replaces the message
// of an earlier one. Empty when the result folder was published.
QString InvoiceBatchTasks::Publish(const Job &job, const QJsonObject &answer, QString *openPath)
{
    QString message;
    for (const QJsonValue &value : job.request.value(QStringLiteral("inputs")).toArray()) {
        const QJsonObject input = value.toObject();
        bool ok = false;
        const QString digest = Sha256Of(input.value(QStringLiteral("path")).toString(), &ok);
        if (!ok || digest != input.value(QStringLiteral("sha256")).toString()) {
            message = QStringLiteral("来源文件已变化，未发布输出。");
            break;
        }
    }
    const QJsonArray outputs = answer.value(QStringLiteral("outputs")).toArray();
    if (outputs.isEmpty())
        message = QStringLiteral("没有生成有效输出。");
    QStringList names;
    for (const QJsonValue &value : outputs)
        names << value.toString();
    for (const QString &name : qAsConst(names)) {
        if (!IsSafeOutput(job.outputPath, name)) {
            message = QStringLiteral("输出文件检查失败。");
            break;
        }
    }
    const QString folderName = QStringLiteral("票据处理_%1_%2")
                                   .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")),
                                        QUuid::createUuid().toString().mid(1, 8));
    const QString target = QDir(job.destination).filePath(folderName);
    const QString open = answer.value(QStringLiteral("open")).toString();
    if (!open.isEmpty() && !names.contains(open))
        message = QStringLiteral("结果查看入口无效。");
    if (!message.isEmpty())
        return message;
    if (!(job.generation == m_generation && job.stillCurrent())
        || platform::RenameNoReplace(QFile::encodeName(job.outputPath).toStdString(),
                                     QFile::encodeName(target).toStdString())
               != 0)
        return QStringLiteral("保存失败或任务已变化，未发布输出。");
    *openPath = open.isEmpty() ? target : QDir(target).filePath(open);
    return QString();
}

void InvoiceBatchTasks::Cancel()
{
    ++m_generation;
    platform::JobProcess *process = m_process.data();
    m_process.clear();
    if (!process) {
        RemoveStaging();
        return;
    }
    disconnect(process, nullptr, this, nullptr);
    process->kill();
    process->waitForFinished(kTreeWaitMilliseconds);
    const bool ended = EndJobTree(process);
    process->deleteLater();
    if (ended)
        RemoveStaging();
    else
        RetainStaging();
}

void InvoiceBatchTasks::RemoveStaging()
{
    if (!m_staging)
        return;
    if (m_staging->isValid()) {
        const QString path = m_staging->path();
        bool gone = false;
        for (int attempt = 0; attempt < 50 && !gone; ++attempt) {
            gone = !QFileInfo::exists(path) || QDir(path).removeRecursively();
            if (!gone)
                QThread::msleep(20);
        }
        if (!gone) {
            RetainStaging();
            return;
        }
        m_staging->setAutoRemove(false);
    }
    m_staging.reset();
}

QString InvoiceBatchTasks::RetainStaging()
{
    if (!m_staging)
        return QString();
    const QString path = m_staging->path();
    m_staging->setAutoRemove(false);
    m_staging.reset();
    qWarning().noquote() << "Invoice batch staging retained; process termination or cleanup was not confirmed:"
                         << QStringLiteral("\"%1\"").arg(path);
    return path;
}
