// Submitting a confirmed draft (recorded before anything is started, or the
// recorded batch taken up again under its key) and binding a re-imported
// draft to the batch the record still names.

#include "payslips/service/payslip_account_service.h"

#include "payslips/relay/relay_identifiers.h"

#include <QDateTime>

#include <cmath>

namespace {

bool AttachmentsIntact(const PreparedMailBatch &batch)
{
    for (const PreparedMailItem &item : batch.items) {
        QString error;
        if (DecodeItemAttachment(item, &error).isEmpty())
            return false;
    }
    return true;
}

bool SenderUnchanged(const QJsonObject &status, const QJsonObject &draft)
{
    return status.value(QStringLiteral("senderRevision")) == draft.value(QStringLiteral("senderRevision"))
        && status.value(QStringLiteral("sender")).toString() == draft.value(QStringLiteral("sender")).toString();
}

} // namespace

void PayslipAccountService::Submit(const QJsonObject &draft)
{
    Status([this, draft](bool ready) { SubmitAfterStatus(draft, ready); });
}

void PayslipAccountService::SubmitAfterStatus(const QJsonObject &draft, bool ready)
{
    if (!ready) {
        Fail(QStringLiteral("mail_unavailable"), false);
        return;
    }
    if (!SenderUnchanged(m_lastStatus, draft)) {
        Fail(QStringLiteral("sender_revision_changed"), false);
        return;
    }
    PreparedMailBatch prepared;
    QString error;
    if (!prepared.Build(draft, m_limits, &error)) {
        Fail(error, false);
        return;
    }
    if (!AttachmentsIntact(prepared)) {
        Fail(QStringLiteral("local_attachment_changed"), false);
        return;
    }
    if (!m_record.isEmpty() && m_record.value(QStringLiteral("batchKey")).toString() != prepared.batchKey) {
        Fail(QStringLiteral("recovery_pending_batch"), true);
        return;
    }
    m_loadedDraft = prepared;
    if (!m_record.isEmpty()) {
        Start();   // the recorded batch again, under the same key
        return;
    }

    const double retention = m_lastStatus.value(QStringLiteral("limits")).toObject()
                                 .value(QStringLiteral("idempotencyRetentionSeconds")).toDouble(0);
    if (!std::isfinite(retention) || retention <= 0 || retention > 2147483647.0
        || retention != std::floor(retention)) {
        Fail(QStringLiteral("invalid_response"), false);
        return;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime createdAt = now.addMSecs(-now.time().msec());
    m_record = QJsonObject{
        {QStringLiteral("version"), 1},
        {QStringLiteral("owner"), m_ownerHash},
        {QStringLiteral("origin"), Sha256Hex(m_serverUrl.toEncoded(QUrl::FullyEncoded))},
        {QStringLiteral("batchKey"), prepared.batchKey},
        {QStringLiteral("payloadSha256"), prepared.payloadSha256},
        {QStringLiteral("itemCount"), prepared.items.size()},
        {QStringLiteral("createdAt"), createdAt.toString(Qt::ISODate)},
        {QStringLiteral("expiresAt"), createdAt.addSecs(static_cast<qint64>(retention)).toString(Qt::ISODate)}};
    if (!SaveRecovery()) {
        Fail(QStringLiteral("recovery_storage_error"), false);
        return;
    }
    Start();
}

void PayslipAccountService::BindDraft(const QJsonObject &draft)
{
    if (m_record.isEmpty()) {
        Fail(QStringLiteral("no_recovery_record"), false);
        return;
    }
    Status([this, draft](bool) { BindDraftAfterStatus(draft); });
}

void PayslipAccountService::BindDraftAfterStatus(const QJsonObject &draft)
{
    RelayLimits limits;
    if (!limits.Parse(m_lastStatus.value(QStringLiteral("limits")).toObject())) {
        Fail(QStringLiteral("invalid_response"), true);
        return;
    }
    if (!SenderUnchanged(m_lastStatus, draft)) {
        Fail(QStringLiteral("sender_revision_changed"), true);
        return;
    }
    PreparedMailBatch prepared;
    QString error;
    if (!prepared.Build(draft, limits, &error)) {
        Fail(error, true);
        return;
    }
    if (!AttachmentsIntact(prepared)) {
        Fail(QStringLiteral("local_attachment_changed"), true);
        return;
    }
    qint64 itemCount = -1;
    ReadWholeNumber(m_record.value(QStringLiteral("itemCount")), &itemCount);
    if (m_record.value(QStringLiteral("batchKey")).toString() != prepared.batchKey
        || m_record.value(QStringLiteral("payloadSha256")).toString() != prepared.payloadSha256
        || itemCount != prepared.items.size()) {
        Fail(QStringLiteral("original_draft_mismatch"), true);
        return;
    }
    Refresh([this, prepared](const QJsonObject &state) { BindDraftAfterQuery(state, prepared); });
}

void PayslipAccountService::BindDraftAfterQuery(const QJsonObject &state, const PreparedMailBatch &prepared)
{
    if (state.value(QStringLiteral("senderRevision")).toString() != prepared.senderRevision
        || state.value(QStringLiteral("displayName")).toString() != prepared.displayName) {
        Fail(QStringLiteral("original_draft_mismatch"), true);
        return;
    }
    m_loadedDraft = prepared;
    Finish(BatchView(state), QString());
}
