#include "payslips/service/payslip_account_service.h"

#include "payslips/relay/payslip_mail_transport.h"
#include "payslips/relay/relay_identifiers.h"
#include "payslips/service/payslip_error_message.h"
#include "payslips/service/server_accounts_directory.h"
#include "update/account/account_client.h"

#include <QLockFile>

namespace {

QString DataDirectoryFor(const QUrl &serverUrl, const QString &given)
{
    if (!given.isEmpty())
        return given;
    return ServerAccountsDirectory(serverUrl.toString(QUrl::FullyEncoded)) + QStringLiteral("/payroll-mail");
}

} // namespace

PayslipAccountService::PayslipAccountService(AccountClient *client, const QUrl &serverUrl,
                                             const QString &dataDirectory, QObject *parent)
    : QObject(parent), m_client(client), m_serverUrl(serverUrl),
      m_dataDirectory(DataDirectoryFor(serverUrl, dataDirectory))
{
    setObjectName(QStringLiteral("payslipAccountService"));
    if (client) {
        connect(client, &AccountClient::Changed, this, &PayslipAccountService::HandleClientChanged);
        connect(client, &QObject::destroyed, this, &PayslipAccountService::ResetSession);
    }
}

PayslipAccountService::~PayslipAccountService()
{
    if (m_transport) {
        disconnect(m_transport, nullptr, this, nullptr);
        delete m_transport.data();   // aborts its exchange
    }
    m_pending = nullptr;   // discarded without a call
}

void PayslipAccountService::Request(const QString &operation, const QJsonObject &arguments, Completion done)
{
    if (m_busy) {
        if (done)
            done(QJsonObject{{QStringLiteral("definitiveFailure"), true}},
                 QStringLiteral("正在处理工资条任务，请稍候。"));
        return;
    }
    m_pending = std::move(done);
    ++m_operationGeneration;
    m_busy = true;
    m_retryCount = 0;
    m_queryRestartCount = 0;

    if (!m_client) {
        Fail(QStringLiteral("client_unavailable"), false);
        return;
    }
    m_sessionGeneration = m_client->SessionGeneration();
    if (!m_client->IsPayrollSessionCurrent(m_sessionGeneration)) {
        Fail(QStringLiteral("session_context_changed"), false);
        return;
    }
    QString error;
    if (!LoadRecovery(&error)) {
        Fail(error, false);
        return;
    }

    if (operation == QLatin1String("status")) {
        Status([this](bool) { Finish(m_lastStatus, QString()); });
    } else if (operation == QLatin1String("submit")) {
        Submit(arguments);
    } else if (operation == QLatin1String("bind-draft")) {
        BindDraft(arguments);
    } else if (operation == QLatin1String("query") || operation == QLatin1String("recover")) {
        if (m_record.isEmpty()) {
            Fail(QStringLiteral("no_recovery_record"), false);
            return;
        }
        const QString id = arguments.value(QStringLiteral("id")).toString();
        if (!id.isEmpty() && id != m_record.value(QStringLiteral("batchId")).toString()) {
            Fail(QStringLiteral("invalid_request"), false);
            return;
        }
        Refresh([this](const QJsonObject &state) { Finish(BatchView(state), QString()); });
    } else if (operation == QLatin1String("cancel") || operation == QLatin1String("retry")) {
        Action(operation, arguments);
    } else if (operation == QLatin1String("close")) {
        if (m_record.isEmpty()) {
            Finish(QJsonObject(), QString());
            return;
        }
        const QJsonObject recorded = m_record.value(QStringLiteral("operation")).toObject();
        if (arguments.value(QStringLiteral("confirmed")).toBool(false) && recorded.isEmpty())
            Refresh([this](const QJsonObject &state) { CloseBatch(state); });
        else
            Fail(QStringLiteral("pending_operation"), true);
    } else {
        Fail(QStringLiteral("invalid_request"), false);
    }
}

void PayslipAccountService::Finish(const QJsonObject &result, const QString &message)
{
    Completion done = std::move(m_pending);
    m_pending = nullptr;
    // Idle before the call, so the callback may start the next operation and
    // a late answer of this one is known as stale.
    ++m_operationGeneration;
    m_busy = false;
    if (done)
        done(result, message);
}

void PayslipAccountService::Fail(const QString &code, bool queryRequired)
{
    const QJsonObject failure{{QStringLiteral("queryRequired"), queryRequired},
                              {QStringLiteral("recoveryRequired"), !m_record.isEmpty()},
                              {QStringLiteral("definitiveFailure"), !queryRequired}};
    Finish(failure, PayslipErrorMessage(code));
}

bool PayslipAccountService::OriginalDraftLoaded() const
{
    return m_loadedDraft.batchKey == m_record.value(QStringLiteral("batchKey")).toString();
}

QJsonObject PayslipAccountService::BatchView(const QJsonObject &state) const
{
    QJsonObject view = state;
    view.insert(QStringLiteral("id"), state.value(QStringLiteral("batchId")));
    view.insert(QStringLiteral("key"), state.value(QStringLiteral("batchKey")));
    const QJsonObject recorded = m_record.value(QStringLiteral("operation")).toObject();
    const bool recoveryRequired = !recorded.isEmpty()
        || state.value(QStringLiteral("counts")).toObject().value(QStringLiteral("unknown")).toInt(0) > 0;
    view.insert(QStringLiteral("recoveryRequired"), recoveryRequired);
    view.insert(QStringLiteral("originalDraftLoaded"), OriginalDraftLoaded());
    return view;
}

bool PayslipAccountService::SessionValid() const
{
    return m_client && m_client->IsPayrollSessionCurrent(m_sessionGeneration)
        && Sha256Hex(m_client->AccountId().toUtf8()) == m_ownerHash;
}

void PayslipAccountService::HandleClientChanged()
{
    if (m_sessionGeneration == 0)
        return;   // no operation has run yet
    if (m_client && m_client->SessionGeneration() == m_sessionGeneration && SessionValid())
        return;
    ResetSession();
}

void PayslipAccountService::ResetSession()
{
    m_loadedDraft = PreparedMailBatch();
    m_lastStatus = QJsonObject();
    if (m_transport) {
        disconnect(m_transport, nullptr, this, nullptr);
        delete m_transport.data();
        m_transport = nullptr;
    }
    if (m_busy)
        Fail(QStringLiteral("session_context_changed"), true);
}

qint64 PayslipRetryDelayMs(int retryCount, int retryAfterSeconds, int jitterMs)
{
    const int exponent = std::max(0, std::min(retryCount - 1, 12));
    const qint64 seconds = std::max<qint64>(qint64(1) << exponent, retryAfterSeconds);
    const qint64 base = seconds < 3600 ? seconds * 1000 : 3600000;
    return base + std::clamp(jitterMs, 0, 250);
}
