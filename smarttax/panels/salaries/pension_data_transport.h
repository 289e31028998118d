#pragma once

#include "platform/http/http_request.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <memory>

namespace RetirementUi {

// One GET of the latest published pension data on a thread of its own.
// origin is set at creation; body and message are read after finished on
// the creator's thread. An empty message means the whole body arrived.
class DataTransport : public QThread
{
    Q_OBJECT
public:
    DataTransport(const QUrl &origin, QObject *parent = nullptr);
    ~DataTransport() override;

    // Interruption, and the request in flight given up. Any thread.
    void Abort();

    // The GET that run sends, with its time-outs; no cancel flag yet.
    platform::http::Request BuildRequest() const;

    const QUrl origin;
    QByteArray body;
    QString message;

protected:
    void run() override;

private:
    QMutex m_requestLock;
    std::shared_ptr<std::atomic_bool> m_cancel;   // guarded by m_requestLock
};

}   // namespace RetirementUi
