#pragma once

#include "platform/connection/server_url.h"
#include "platform/connection/transport_result.h"
#include "platform/http/http_request.h"
#include "update/account_session.h"

#include <QByteArray>
#include <QString>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <memory>

// One HTTPS request with a JSON answer against the product server, on a
// thread of its own: the standard headers, time and size limits, bounded
// retries of content reads, and everything reported in the result.
// Callers start it, wait for it and then read Result().
class AccountTransport : public QThread
{
    Q_OBJECT
public:
    static constexpr int kMaxResponseBytes = 16777216;

    AccountTransport(const QString &serverUrl, const QString &path, const QByteArray &body, const QByteArray &token,
                     bool get, QObject *parent, int maxResponseBytes);
    ~AccountTransport() override;

    const TransportResult &Result() const { return m_result; }
    // A GET of a content path: tried up to three times within one budget.
    bool Retryable() const;
    // The request one attempt sends, its time-outs set for the time the
    // request has run so far.
    platform::http::Request AttemptRequest(qint64 overallElapsedMs) const;
    // Any thread: asks the thread to stop and abandons the request on the
    // wire (the result then tells a failed exchange).
    void Cancel();

protected:
    void run() override;

private:
    void PerformAttempt(bool retryable, qint64 overallElapsedMs);
    void RecordFailure(const char *stage, unsigned int systemError, const QString &kind = QString());

    TransportResult m_result;
    QString m_serverUrl;
    QString m_path;
    QByteArray m_body;
    QByteArray m_token;
    bool m_get;
    int m_maxResponseBytes;
    const std::shared_ptr<std::atomic_bool> m_cancel = std::make_shared<std::atomic_bool>(false);
};

// The transport of the three content paths, or null for any other path (or
// a private path of a public-only session).
AccountTransport *CreateContentTransport(const AccountSession &session, const QString &path, QObject *parent);
