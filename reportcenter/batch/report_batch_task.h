#pragma once

#include "platform/process/worker_time_limit.h"

#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>

// The bounds of one batch run; tests may shorten them. The run's time is
// the program's three minutes, or the limit QRX_WORKER_TIME_LIMIT_MS sets
// for the reads of a run a busy machine must not cut.
struct ReportBatchLimits {
    int runMs = static_cast<int>(std::min<std::int64_t>(platform::WorkerTimeLimitMs(180000), INT_MAX));
    qint64 outputBytes = 4194304;
};

// Runs the batch script once: completes the request, starts the embedded
// interpreter in a process group, feeds the request line, follows the
// progress file and accepts the answer only once the group is gone and the
// answer is this request's. Clears answer and message first; false with one
// message on failure. When a stop cannot prove the group gone, the temporary
// directory is kept (its auto-removal switched off).
bool RunReportBatchScript(const QJsonObject &request, const QString &runtimeRoot,
                          const std::shared_ptr<QTemporaryDir> &directory, const std::function<bool()> &stillWanted,
                          QJsonObject *answer, QString *message,
                          const std::function<void(const QJsonObject &)> &progress,
                          const ReportBatchLimits &limits = ReportBatchLimits());

// The status text of one progress record.
QString ReportBatchProgressText(const QJsonObject &record);

// One batch run on its own thread, for the batch panel. The temporary
// directory is shared with the panel and goes with its last owner.
class ReportBatchTask : public QThread
{
    Q_OBJECT
public:
    ReportBatchTask(const QJsonObject &request, const QString &runtimeRoot,
                    std::shared_ptr<QTemporaryDir> directory, QObject *parent = nullptr);
    ~ReportBatchTask() override;

    // Set from the GUI thread; the run ends at its next check.
    void Cancel() { m_cancel->exchange(true); }
    bool CancelRequested() const { return m_cancel->load(); }

    // Read after finished().
    const QJsonObject &Answer() const { return m_answer; }
    const QString &Message() const { return m_message; }
    bool Result() const { return m_result; }
    const QJsonObject &Request() const { return m_request; }
    std::shared_ptr<QTemporaryDir> Directory() const { return m_directory; }

    QString StatusText() const;

    void SetLimits(const ReportBatchLimits &limits) { m_limits = limits; }

protected:
    void run() override;

private:
    const QJsonObject m_request;
    const QString m_runtimeRoot;
    std::shared_ptr<QTemporaryDir> m_directory;
    std::shared_ptr<std::atomic_bool> m_cancel;
    ReportBatchLimits m_limits;
    QJsonObject m_answer;
    QString m_message;
    bool m_result = false;
    mutable QMutex m_statusMutex;
    QString m_statusText;
};
