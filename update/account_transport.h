#pragma once

#include "update/account_session.h"

#include <QByteArray>
#include <QString>
#include <QThread>
#include <QUrl>

// The outcome of one request to the product server.
struct TransportResult {
    int status = 0;   // 0: no answer
    int retryAfterSeconds = 0;   // Retry-After when a whole number > 0, at most 3600
    QByteArray body;
    QString errorKind;   // empty: the exchange completed (any status)
    QString requestId;   // the X-Request-ID of the attempt
    QString stage;   // the last stage reached
    unsigned int systemError = 0;   // the Windows error number the failure stands for
    qint64 elapsedMs = -1;
};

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
};

// The transport of the three content paths, or null for any other path (or
// a private path of a public-only session).
AccountTransport *CreateContentTransport(const AccountSession &session, const QString &path, QObject *parent);

// A server base address: https with a host and no path beyond "/", no user,
// query or fragment; plain http to 127.0.0.1 only when allowed.
bool ValidateServerUrl(const QUrl &url, bool allowLoopbackHttp);
