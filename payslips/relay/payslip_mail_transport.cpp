#include "payslips/relay/payslip_mail_transport.h"

#include "platform/connection/server_connection_cache.h"
#include "platform/connection/server_url.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <mutex>

// Shared by the transport, its wire thread and the transfer's callbacks;
// ends when the last of them lets go.
struct PayslipWireState {
    PayslipWireState() = default;
    PayslipWireState(const PayslipWireState &) = delete;
    PayslipWireState &operator=(const PayslipWireState &) = delete;
    ~PayslipWireState();

    QUrl serverUrl;
    PayslipWireRequest request;
    QByteArray token;          // a private copy, wiped after the exchange
    QElapsedTimer clock;       // started at creation: queueing counts against the budget
    qint64 budgetMs = 0;       // 0 to 60000
    const std::shared_ptr<std::atomic_bool> cancel = std::make_shared<std::atomic_bool>(false);
    TransportResult result;    // written by the wire thread, read after it has ended
    bool holdsBudget = false;
    qint64 heldBytes = 0;      // the share of the budget this state holds
};

namespace {

constexpr int kMaxTransports = 4;
constexpr qint64 kMaxBudgetMs = 60000;
constexpr std::size_t kReadChunk = 8192;
const char kUserAgent[] = "ZembrakPayroll/1";

struct WireMemoryBudget {
    std::mutex mutex;
    int count = 0;     // guarded by mutex
    qint64 bytes = 0;  // guarded by mutex
};

WireMemoryBudget &Budget()
{
    static WireMemoryBudget budget;
    return budget;
}

// Overwrites bytes nobody else shares; a shared buffer is only let go.
void Wipe(QByteArray &bytes)
{
    if (bytes.isDetached())
        std::fill(bytes.begin(), bytes.end(), '\0');
    bytes.clear();
}

bool DeadlinePassed(const PayslipWireState &state)
{
    return state.clock.elapsed() >= state.budgetMs;
}

class PayslipWireThread final : public QThread
{
public:
    explicit PayslipWireThread(std::shared_ptr<PayslipWireState> state) : m_state(std::move(state)) {}

protected:
    void run() override
    {
        Exchange(m_state);
        Wipe(m_state->token);
    }

private:
    const std::shared_ptr<PayslipWireState> m_state;
};

} // namespace

PayslipWireState::~PayslipWireState()
{
    Wipe(token);
    Wipe(request.attachment);
    if (holdsBudget) {
        WireMemoryBudget &budget = Budget();
        std::lock_guard<std::mutex> lock(budget.mutex);
        budget.count -= 1;
        budget.bytes -= heldBytes;
    }
}

int WireBudgetCount()
{
    WireMemoryBudget &budget = Budget();
    std::lock_guard<std::mutex> lock(budget.mutex);
    return budget.count;
}

qint64 WireBudgetBytes()
{
    WireMemoryBudget &budget = Budget();
    std::lock_guard<std::mutex> lock(budget.mutex);
    return budget.bytes;
}

PayslipMailTransport::PayslipMailTransport(const QUrl &serverUrl, PayslipWireRequest request,
                                           QByteArray bearerToken, qint64 remainingSessionMs,
                                           quint64 sessionGeneration, QObject *parent)
    : QObject(parent), m_state(std::make_shared<PayslipWireState>()), m_sessionGeneration(sessionGeneration)
{
    PayslipWireState &state = *m_state;
    state.budgetMs = std::clamp<qint64>(remainingSessionMs, 0, kMaxBudgetMs);
    state.clock.start();
    state.serverUrl = serverUrl;
    state.request = std::move(request);
    state.token = std::move(bearerToken);
    state.token.detach();   // wiping it later leaves the session's copy intact

    const qint64 size = state.request.attachment.size();
    WireMemoryBudget &budget = Budget();
    std::lock_guard<std::mutex> lock(budget.mutex);
    if (budget.count >= kMaxTransports || budget.bytes + size > kMaxRelayAttachmentBytes) {
        state.request.attachment.clear();
        return;
    }
    budget.count += 1;
    budget.bytes += size;
    state.holdsBudget = true;
    state.heldBytes = size;
    state.request.attachment.detach();
}

PayslipMailTransport::~PayslipMailTransport()
{
    Abort();
    if (m_thread && m_thread->isRunning())
        m_thread->wait(50);
    // The state lives on while the wire thread still holds it.
}

void PayslipMailTransport::Start()
{
    if (m_started)
        return;
    m_started = true;
    auto thread = new PayslipWireThread(m_state);
    m_thread = thread;
    connect(thread, &QThread::finished, this, &PayslipMailTransport::HandleThreadFinished);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

void PayslipMailTransport::Abort()
{
    m_state->cancel->store(true);
}

void PayslipMailTransport::HandleThreadFinished()
{
    if (m_finished)
        return;
    m_finished = true;
    emit Finished();
}

TransportResult PayslipMailTransport::Result() const
{
    if (!m_finished)
        return TransportResult();
    if (m_sessionCheck && m_sessionCheck())
        return m_state->result;
    TransportResult changed;
    changed.errorKind = QStringLiteral("session_context_changed");
    return changed;
}

void Exchange(const std::shared_ptr<PayslipWireState> &shared)
{
    namespace http = platform::http;
    PayslipWireState &state = *shared;
    TransportResult &result = state.result;
    result.errorKind = QStringLiteral("network_unknown");
    if (!state.holdsBudget) {
        result.errorKind = QStringLiteral("client_memory_budget");
        return;
    }
    const QString invalid = ValidateWireRequest(state.request);
    if (!invalid.isEmpty()) {
        result.errorKind = invalid;
        return;
    }
    if (state.cancel->load() || DeadlinePassed(state)) {
        result.errorKind = QStringLiteral("session_context_expired");
        return;
    }
    const bool loopback = state.serverUrl.scheme() == QLatin1String("http")
        && state.serverUrl.host(QUrl::FullyDecoded) == QLatin1String("127.0.0.1");
    if (!ValidateServerUrl(state.serverUrl, loopback)) {
        result.errorKind = QStringLiteral("invalid_origin");
        return;
    }
    const std::shared_ptr<WinHttpConnection> connection =
        AcquireWinHttpConnection(state.serverUrl, QString::fromLatin1(kUserAgent), true);
    if (!connection)
        return;

    const WireBody wire = BuildWireBody(state.request, WireBoundary());
    http::Request request;
    request.method = RelayMethod(state.request.kind).toStdString();
    request.url = (state.serverUrl.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
                       .toString(QUrl::FullyEncoded)
                   + RelayPath(state.request))
                      .toStdString();
    request.headers = {{"Accept", "application/json"},
                       {"Content-Type", wire.contentType.toStdString()},
                       {"Authorization", "Bearer " + state.token.toStdString()}};
    // WinHTTP's gzip decompression asks for gzip alone.
    request.acceptEncoding = "gzip";
    request.wipeOnRelease = true;
    // The body is built once, in the order the pieces go on the wire.
    request.body.reserve(static_cast<std::size_t>(wire.Length()));
    request.body.append(wire.head.constData(), static_cast<std::size_t>(wire.head.size()));
    request.body.append(wire.attachment.constData(), static_cast<std::size_t>(wire.attachment.size()));
    request.body.append(wire.tail.constData(), static_cast<std::size_t>(wire.tail.size()));
    request.cancel = state.cancel;
    const qint64 remaining = state.budgetMs - state.clock.elapsed();
    if (remaining <= 0 || state.cancel->load()) {
        http::WipeRequest(&request);
        result.errorKind = QStringLiteral("session_context_expired");
        return;
    }
    request.totalTimeout = std::chrono::milliseconds(remaining);

    http::Error error;
    std::unique_ptr<http::Response> response = connection->session->Send(std::move(request), &error);
    if (response && !state.cancel->load() && !DeadlinePassed(state)) {
        result.status = static_cast<int>(response->Status());
        result.retryAfterSeconds = RelayRetryAfterSeconds(response->HeaderValue("Retry-After"));
        if (result.status >= 300 && result.status <= 399) {
            result.errorKind = QStringLiteral("redirect_rejected");
        } else {
            char buffer[kReadChunk];
            while (true) {
                std::size_t got = 0;
                if (response->Read(buffer, sizeof buffer, &got))
                    break;   // network_unknown; the body so far stays
                if (got == 0) {
                    result.errorKind.clear();
                    break;
                }
                if (result.body.size() + static_cast<qint64>(got) > kMaxRelayAnswerBytes) {
                    result.body.clear();
                    result.errorKind = QStringLiteral("response_too_large");
                    break;
                }
                result.body.append(buffer, static_cast<int>(got));
            }
        }
    }
    // Teardown: nothing of this exchange runs on once it is over.
    state.cancel->store(true);
    response.reset();
}
