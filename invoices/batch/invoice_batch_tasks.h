#pragma once

#include "platform/process/worker_time_limit.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QProcess;
class QTemporaryDir;

namespace platform {
class JobProcess;
}

// "runtime/native64" inside the application directory when that folder
// exists, else the application directory itself.
QString NativeWorkerDirectory(const QString &applicationDirectory);

// Runs the invoice batch jobs: the worker scripts staged in a private folder
// inside the destination, one run of the embedded Python runtime in a job
// (the whole process tree ends with it), 300 s at most, and on success one
// rename that publishes the output folder as "票据处理_<time>_<8 hex>".
// One job at a time; Start cancels the one before. GUI thread only.
class InvoiceBatchTasks : public QObject
{
public:
    using Success = std::function<void(const QJsonObject &answer, const QString &openPath)>;
    using Failure = std::function<void(const QString &message)>;

    explicit InvoiceBatchTasks(QObject *parent = nullptr);
    ~InvoiceBatchTasks() override;

    // Exactly one callback follows unless the job is cancelled. Failures
    // while preparing come before Start returns.
    void Start(QJsonObject request, std::function<bool()> stillCurrent, Success onSuccess, Failure onFailure);
    // Ends the running job, if any, without a callback.
    void Cancel();

    // Set while a job runs.
    QProcess *Process() const;

    // Empty: the running program's folder.
    void SetApplicationDirectory(const QString &directory) { m_applicationDirectory = directory; }
    // 300 s, or the worker's time the machine's setting gives
    // (platform::WorkerWaitMs), unless a test shortens it.
    void SetJobTimeLimit(int milliseconds) { m_timeLimit = milliseconds; }

private:
    struct Job;

    QString ApplicationDirectory() const;
    bool EndJobTree(platform::JobProcess *process);
    void HandleFinished(const std::shared_ptr<Job> &job, platform::JobProcess *process, int exitCode,
                        bool normalExit);
    QString Publish(const Job &job, const QJsonObject &answer, QString *openPath);
    void RemoveStaging();
    QString RetainStaging();

    QString m_applicationDirectory;
    QPointer<platform::JobProcess> m_process;   // owned by this, deleted later when a job ends
    quint64 m_generation = 0;
    int m_timeLimit = platform::WorkerWaitMs(300000);
    std::unique_ptr<QTemporaryDir> m_staging;
};
