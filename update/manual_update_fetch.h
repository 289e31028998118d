#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <memory>

// One HTTPS GET of the installer-based update paths on a thread of its own:
// into memory (a feed, at most bodyLimit bytes), or into a file that must
// come out with the expected size, SHA-256 and embedded version. The
// creator sets the fields before start and reads them after the end; Abort
// may be called from its thread at any time.
class ManualUpdateFetch : public QThread
{
    Q_OBJECT
public:
    explicit ManualUpdateFetch(QObject *parent = nullptr);
    ~ManualUpdateFetch() override;

    // Ends a running fetch: interruption, and the open request given up.
    void Abort();

    QByteArray body;
    bool succeeded = false;
    int httpStatus = 0;
    bool bridgeMode = false;
    int bodyLimit = 131072;
    QUrl url;
    QString savePath;   // empty: memory mode
    QString expectedSha256;
    QString expectedVersion;
    qint64 expectedBytes = 0;

protected:
    void run() override;

private:
    QMutex m_requestLock;
    std::shared_ptr<std::atomic_bool> m_request;   // the open request's cancel flag; guarded by m_requestLock
};
