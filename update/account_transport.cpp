/*
 * Runs one HTTP request on its own thread: run() loops over attempts, AttemptRequest() builds what
 * an attempt sends, PerformAttempt() sends it and reads the body, and RecordFailure() puts a fault
 * into m_result. Content GETs share one time budget and may be repeated; other requests are sent
 * at most once. The worker writes m_result without a lock, so another thread may read it only
 * after wait(). The cancel flag is the state meant to be changed from outside during a request.
 */
#include "update/account_transport.h"

#include "platform/connection/server_connection_cache.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <chrono>

namespace {

constexpr qint64 kOverallBudgetMs = 15000;
constexpr qint64 kPlainStepMs = 10000;
constexpr qint64 kBodyLimitMs = 20000;
constexpr qint64 kRetryableReceiveMs = 5000;
constexpr qint64 kRetryableStepMs = 3500;   // resolving, connecting and sending one attempt
constexpr std::size_t kChunk = 8192;
constexpr int kMaxRetryAfter = 3600;

// The Windows error numbers the setup of a failure stands for.
constexpr unsigned int kTimeoutError = 12002;
constexpr unsigned int kNameNotResolved = 12007;
constexpr unsigned int kCannotConnect = 12029;
constexpr unsigned int kConnectionError = 12030;
constexpr unsigned int kSecureFailure = 12175;

const QString kUnavailable = QStringLiteral("network_unavailable");
const QString kTimeout = QStringLiteral("network_timeout");

QString NewRequestId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void Wipe(QByteArray &bytes)
{
    std::fill(bytes.begin(), bytes.end(), '\0');
}

// Gives the wait in seconds, or 0 for none: "120" gives 120, "7200" is capped to 3600, and a date,
// a negative number or a text of 64 or more characters gives 0. Any other value than 0 also ends
// the retries in run().
int RetryAfter(const std::optional<std::string> &value)
{
    if (!value || value->empty() || value->size() >= 64)
        return 0;
    bool ok = false;
    const qlonglong seconds = QByteArray::fromStdString(*value).trimmed().toLongLong(&ok);
    return ok && seconds > 0 ? static_cast<int>(std::min<qlonglong>(seconds, kMaxRetryAfter)) : 0;
}

}   // namespace

AccountTransport::AccountTransport(const QString &serverUrl, const QString &path, const QByteArray &body,
                                   const QByteArray &token, bool get, QObject *parent, int maxResponseBytes)
        : QThread(parent), m_serverUrl(serverUrl), m_path(path), m_body(body), m_token(token), m_get(get),
          m_maxResponseBytes(std::clamp(maxResponseBytes, 1, kMaxResponseBytes))
{
    m_result.requestId = NewRequestId();
}

AccountTransport::~AccountTransport()
{
    // A QThread must not be destroyed while it runs, so this blocks until run() returns. The
    // interruption stops further attempts; abandoning an exchange on the wire takes Cancel().
    requestInterruption();
    wait();
}

void AccountTransport::Cancel()
{
    // run() looks at the interruption after an attempt, while m_cancel stops the next attempt and
    // is also held by the request being sent.
    requestInterruption();
    m_cancel->store(true);
}

void AccountTransport::RecordFailure(const char *stage, unsigned int systemError, const QString &kind)
{
    // An empty kind leaves errorKind as run() preset it, network_unavailable. A systemError of 0
    // means that no system error number applies.
    m_result.stage = QString::fromLatin1(stage);
    m_result.systemError = systemError;
    if (!kind.isEmpty())
        m_result.errorKind = kind;
}

void AccountTransport::run()
{
    // Stands as the result when Cancel() came before the first attempt, since the loop body then
    // never runs.
    m_result.errorKind = kUnavailable;
    const bool retryable = Retryable();
    QElapsedTimer overall;
    overall.start();
    for (int attempt = 0; attempt < 3 && !m_cancel->load(); ++attempt) {
        // The first attempt keeps the id made in the constructor and a retry gets a new one, so
        // the result carries the id of the last attempt.
        const QString requestId = attempt == 0 ? m_result.requestId : NewRequestId();
        m_result = TransportResult();
        m_result.requestId = requestId;
        m_result.errorKind = kUnavailable;
        QElapsedTimer clock;
        clock.start();
        PerformAttempt(retryable, overall.elapsed());
        m_result.elapsedMs = clock.elapsed();

        // Faults that a repeat may cure. Name resolution and TLS failures are not among them, nor
        // is a failure to get a connection, which is recorded with system error 0 and the preset
        // kind.
        const bool transient = m_result.status == 502 || m_result.status == 503 || m_result.status == 504
            || m_result.errorKind == QLatin1String("incomplete_response") || m_result.errorKind == kTimeout
            || m_result.systemError == kCannotConnect || m_result.systemError == kConnectionError;
        // A 4xx is final even if its body broke off, and a Retry-After is reported instead of
        // being waited out here.
        if (!retryable || !transient || (m_result.status >= 400 && m_result.status <= 499)
            || m_result.retryAfterSeconds != 0 || attempt == 2 || isInterruptionRequested())
            break;
        const qint64 pause = attempt == 0 ? 200 : 600;
        // Stops when the pause would use up the budget: at 14799 ms a pause of 200 still fits, at
        // 14800 ms it does not.
        if (overall.elapsed() + pause > kOverallBudgetMs - 1)
            break;
        m_result.body.clear();
        msleep(static_cast<unsigned long>(pause));
    }
    Wipe(m_body);
    Wipe(m_token);
}

bool AccountTransport::Retryable() const
{
    return m_get && m_path.startsWith(QLatin1String("/api/v2/content/"));
}

platform::http::Request AccountTransport::AttemptRequest(qint64 overallElapsedMs) const
{
    namespace http = platform::http;
    const bool retryable = Retryable();
    const qint64 remaining = kOverallBudgetMs - overallElapsedMs;
    QUrl address(m_serverUrl);
    address.setPath(m_path);
    http::Request request;
    request.method = m_get ? "GET" : "POST";
    request.url = address.toString(QUrl::FullyEncoded).toStdString();
    request.headers = {{"Accept", "application/json"}, {"Content-Type", "application/json"}};
    if (m_path.startsWith(QLatin1String("/api/v2/content/")))
        request.headers.push_back({"X-Zembrak-Social-Schema", "2"});
    request.headers.push_back({"X-Request-ID", m_result.requestId.toStdString()});
    if (!m_token.isEmpty())
        request.headers.push_back({"Authorization", "Bearer " + QString::fromLatin1(m_token).toStdString()});
    request.body = m_body.toStdString();
    request.cancel = m_cancel;
    // A content read that stalls while connecting or answering is given up
    // soon enough to be tried three times within its budget.
    request.connectTimeout = std::chrono::milliseconds(retryable ? kRetryableStepMs : kPlainStepMs);
    // One limit stands in for the separate WinHTTP steps: the rest of the
    // budget of a content read, else the steps' and the body's limits.
    const qint64 limitMs = retryable ? std::max<qint64>(1, remaining) : kPlainStepMs * 2 + kBodyLimitMs;
    // A first attempt starting at 0 ms gets 15000 ms in total and 5000 ms per read; one begun at
    // 12000 ms gets 3000 ms for both. Requests that are not retried get 10000 * 2 + 20000 = 40000
    // ms. The lower bound of 1 keeps a spent budget from giving a zero or negative limit.
    request.totalTimeout = std::chrono::milliseconds(limitMs);
    request.readTimeout =
        std::chrono::milliseconds(retryable ? std::clamp<qint64>(remaining, 1, kRetryableReceiveMs) : kPlainStepMs);
    return request;
}

void AccountTransport::PerformAttempt(bool retryable, qint64 overallElapsedMs)
{
    namespace http = platform::http;
    const qint64 remaining = kOverallBudgetMs - overallElapsedMs;
    const QUrl server(m_serverUrl);
    const std::shared_ptr<WinHttpConnection> connection =
        AcquireWinHttpConnection(server, QStringLiteral("ZembrakAccounts/1"), false);
    if (!connection) {
        RecordFailure("connect", 0);
        return;
    }
    if (retryable && remaining <= 0) {
        RecordFailure("headers", 0, kTimeout);
        return;
    }

    http::Error error;
    const std::unique_ptr<http::Response> response =
        connection->session->Send(AttemptRequest(overallElapsedMs), &error);
    if (!response) {
        switch (error.kind) {
        case http::TransportError::InvalidRequest:
        case http::TransportError::SchemeRefused:
            RecordFailure("request", 0);
            break;
        case http::TransportError::Connect: {
            // Both cases arrive as Connect, so the message text tells them apart. If its wording
            // lost "resolve", a name failure would be recorded as a connection failure and
            // retried.
            const bool unresolved = error.message.find("resolve") != std::string::npos;
            RecordFailure("send", unresolved ? kNameNotResolved : kCannotConnect,
                          unresolved ? QStringLiteral("name_resolution") : QString());
            break;
        }
        case http::TransportError::Tls:
            RecordFailure("send", kSecureFailure, QStringLiteral("tls_error"));
            break;
        case http::TransportError::Timeout:
            RecordFailure("headers", kTimeoutError, kTimeout);
            break;
        default:
            RecordFailure("headers", kConnectionError);
            break;
        }
        return;
    }
    m_result.status = static_cast<int>(response->Status());
    m_result.retryAfterSeconds = RetryAfter(response->HeaderValue("Retry-After"));
    const std::int64_t contentLength = response->ContentLength();

    QElapsedTimer bodyClock;
    bodyClock.start();
    char chunk[kChunk];
    while (true) {
        // Checked between reads: an attempt begun at 9000 ms gives up once the body has taken 6000
        // ms.
        if (retryable && overallElapsedMs + bodyClock.elapsed() >= kOverallBudgetMs) {
            RecordFailure("body", 0, kTimeout);
            return;
        }
        std::size_t got = 0;
        const http::Error readError = response->Read(chunk, sizeof chunk, &got);
        if (readError) {
            // A negative contentLength means the length is unknown; a broken transfer then cannot
            // be recognised as a short body and counts as a connection error.
            const bool shortBody = contentLength >= 0 && m_result.body.size() < contentLength;
            if (readError.kind == http::TransportError::Timeout)
                RecordFailure("body", kTimeoutError, kTimeout);
            else if (shortBody && readError.kind == http::TransportError::Transfer)
                RecordFailure("body", 0, QStringLiteral("incomplete_response"));
            else
                RecordFailure("body", kConnectionError);
            return;
        }
        if (got == 0) {
            // The end of the stream is a success only if the length agrees or was not given: 480
            // bytes of an announced 500 are incomplete. An HTTP error with a whole body clears
            // errorKind too, so the status has to be looked at as well.
            if (contentLength < 0 || contentLength == m_result.body.size()) {
                m_result.stage = QStringLiteral("complete");
                m_result.errorKind.clear();
            } else {
                RecordFailure("body", 0, QStringLiteral("incomplete_response"));
            }
            return;
        }
        // Tested before appending, so the stored body never grows past the limit. If both limits
        // are passed, the time-out is what gets reported.
        if (m_result.body.size() + static_cast<qint64>(got) > m_maxResponseBytes
            || bodyClock.elapsed() > kBodyLimitMs) {
            const bool tooLong = bodyClock.elapsed() > kBodyLimitMs;
            m_result.body.clear();
            RecordFailure("body", 0, tooLong ? kTimeout : QStringLiteral("invalid_response"));
            return;
        }
        m_result.body.append(chunk, static_cast<int>(got));
    }
}

AccountTransport *CreateContentTransport(const AccountSession &session, const QString &path, QObject *parent)
{
    // Version numbers start at 1 and have no leading zero: versions/12 passes, versions/0 and
    // versions/012 do not.
    static const QRegularExpression version(QStringLiteral("^/api/v2/content/versions/[1-9][0-9]*$"));
    const bool isPublic = path == QLatin1String("/api/v2/content/public");
    if (!isPublic && path != QLatin1String("/api/v2/content/manifest") && !version.match(path).hasMatch())
        return nullptr;
    if (session.publicOnly && !isPublic)
        return nullptr;
    // The public path is requested without a token, even for a signed-in session.
    const QByteArray token = isPublic ? QByteArray() : session.bearerToken.toLatin1();
    return new AccountTransport(session.serverBaseUrl, path, QByteArray(), token, true, parent,
                                AccountTransport::kMaxResponseBytes);
}
