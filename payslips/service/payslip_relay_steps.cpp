// Sending one relay request under the signed-in session, reading its answer
// and repeating after a delay; the request side of a batch query.

#include "payslips/service/payslip_account_service.h"

#include "payslips/relay/payslip_mail_transport.h"
#include "payslips/relay/relay_identifiers.h"
#include "payslips/service/payslip_error_message.h"
#include "update/account/account_client.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimer>

namespace {

bool IsRelayCode(const QString &code)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[a-z_]{1,48}")));
    return pattern.match(code).hasMatch();
}

int Jitter()
{
    return static_cast<int>(qHash(NewUuidText()) % 251u);
}

} // namespace

void PayslipAccountService::Send(PayslipWireRequest request, ResponseStep next)
{
    if (!SessionValid()) {
        Fail(QStringLiteral("session_context_changed"), !m_record.isEmpty());
        return;
    }
    PayslipMailTransport *transport = m_client->PayrollRequest(std::move(request), this);
    if (!transport) {
        Fail(QStringLiteral("client_unavailable"), !m_record.isEmpty());
        return;
    }
    m_transport = transport;
    const quint64 generation = m_operationGeneration;
    connect(transport, &PayslipMailTransport::Finished, this,
            [this, transport, generation, next] { HandleAnswer(transport, generation, next); });
    transport->Start();
}

void PayslipAccountService::HandleAnswer(PayslipMailTransport *transport, quint64 generation,
                                         const ResponseStep &next)
{
    if (!m_busy || m_operationGeneration != generation) {
        transport->deleteLater();   // the answer of an operation that has ended
        return;
    }
    const TransportResult result = transport->Result();
    if (m_transport == transport)
        m_transport = nullptr;
    transport->deleteLater();
    if (!SessionValid()) {
        Fail(QStringLiteral("session_context_changed"), !m_record.isEmpty());
        return;
    }

    Response response;
    response.code = result.errorKind;
    response.status = result.status;
    response.retryAfter = result.retryAfterSeconds;
    if (response.code.isEmpty()) {
        QJsonParseError parse;
        const QJsonDocument document = QJsonDocument::fromJson(result.body, &parse);
        if (parse.error != QJsonParseError::NoError || !document.isObject())
            response.code = QStringLiteral("invalid_response");
        else
            response.answer = document.object();
    }
    if (response.code.isEmpty() && (response.status < 200 || response.status > 299)) {
        const QJsonObject error = response.answer.value(QStringLiteral("error")).toObject();
        const QString code = error.value(QStringLiteral("code")).toString();
        response.code = IsRelayCode(code) ? code : QStringLiteral("invalid_response");
        response.queryRequired = error.value(QStringLiteral("queryRequired")).toBool(false);
        response.retryable = error.value(QStringLiteral("retryable")).toBool(false);
    }
    if (response.status >= 500
        || (!result.errorKind.isEmpty() && result.errorKind != QLatin1String("session_context_changed"))
        || response.code == QLatin1String("invalid_response"))
        response.queryRequired = true;
    next(response);
}

void PayslipAccountService::RetryLater(const Response &response, std::function<void()> step)
{
    if (!SessionValid()) {
        Fail(QStringLiteral("session_context_changed"), true);
        return;
    }
    if (++m_retryCount > 3) {
        Fail(QStringLiteral("recovery_budget_exhausted"), true);
        return;
    }
    const qint64 delay = PayslipRetryDelayMs(m_retryCount, response.retryAfter, Jitter());
    const quint64 generation = m_operationGeneration;
    QTimer::singleShot(static_cast<int>(delay), this, [this, generation, step] {
        if (!m_busy || m_operationGeneration != generation)
            return;
        if (SessionValid())
            step();
        else
            Fail(QStringLiteral("session_context_changed"), true);
    });
}

void PayslipAccountService::Refresh(StateStep done)
{
    QueryState query;
    query.done = std::move(done);
    Page(std::move(query));
}

void PayslipAccountService::Page(QueryState query)
{
    PayslipWireRequest request;
    request.kind = RelayRequestKind::Page;
    request.batchId = m_record.value(QStringLiteral("batchId")).toString();
    request.cursor = query.cursor;
    if (request.batchId.isEmpty()) {
        // The start answer never came: the batch is found by its key.
        request.kind = RelayRequestKind::FindByKey;
        request.batchKey = m_record.value(QStringLiteral("batchKey")).toString();
    }
    Send(std::move(request), [this, query](const Response &answer) { MergePage(answer, query); });
}

void PayslipAccountService::Status(std::function<void(bool ready)> next)
{
    Send(PayslipWireRequest(), [this, next](const Response &response) {
        if (response.Failed()) {
            Fail(response.code, response.queryRequired);
            return;
        }
        const QJsonObject &answer = response.answer;
        const bool limitsValid = m_limits.Parse(answer.value(QStringLiteral("limits")).toObject());
        const bool ready = answer.value(QStringLiteral("apiVersion")).toInt(0) == 1
            && answer.value(QStringLiteral("available")).toBool(false)
            && answer.value(QStringLiteral("canSend")).toBool(false)
            && answer.value(QStringLiteral("senderState")).toString() == QLatin1String("ready") && limitsValid
            && IsValidMailAddress(answer.value(QStringLiteral("senderAddress")).toString())
            && IsValidSenderRevision(answer.value(QStringLiteral("senderRevision")).toString());
        QJsonObject status{{QStringLiteral("available"), ready},
                           {QStringLiteral("canSend"), ready},
                           {QStringLiteral("message"), ready ? QStringLiteral("连接可用")
                                                             : PayslipErrorMessage(QStringLiteral("mail_unavailable"))}};
        const auto copy = [&](const char *from, const char *to) {
            const QJsonValue value = answer.value(QLatin1String(from));
            if (!value.isUndefined())
                status.insert(QLatin1String(to), value);
        };
        copy("senderAddress", "sender");
        copy("senderRevision", "senderRevision");
        copy("senderState", "senderState");
        copy("limits", "limits");
        m_lastStatus = status;
        next(ready);
    });
}
