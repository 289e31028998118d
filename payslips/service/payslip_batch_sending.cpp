// Driving one batch through the relay: start under its key, upload every
// attachment the relay does not hold yet, commit when staged, and the
// recorded control requests, so that a cut at any point can be taken up
// again without sending anything twice.

#include "payslips/service/payslip_account_service.h"

#include "payslips/relay/relay_identifiers.h"

namespace {

bool AwaitingOrStaged(const QJsonObject &state)
{
    const QString name = state.value(QStringLiteral("state")).toString();
    return name == QLatin1String("awaiting_upload") || name == QLatin1String("staged");
}

bool RetryWorthy(const PayslipAccountService::Response &response)
{
    return response.queryRequired || response.status == 429;
}

} // namespace

void PayslipAccountService::Start()
{
    PayslipWireRequest request;
    request.kind = RelayRequestKind::StartBatch;
    request.body = QJsonObject{{QStringLiteral("batchKey"), m_loadedDraft.batchKey},
                               {QStringLiteral("displayName"), m_loadedDraft.displayName},
                               {QStringLiteral("senderRevision"), m_loadedDraft.senderRevision},
                               {QStringLiteral("itemCount"), m_loadedDraft.items.size()},
                               {QStringLiteral("payloadSha256"), m_loadedDraft.payloadSha256}};
    Send(std::move(request), [this](const Response &response) {
        if (response.Failed()) {
            if (RetryWorthy(response))
                RetryLater(response, [this] { FindByKey(); });
            else
                Fail(response.code, false);
            return;
        }
        const QString batchId = response.answer.value(QStringLiteral("batchId")).toString();
        if (!IsCanonicalUuid(batchId)
            || response.answer.value(QStringLiteral("batchKey")).toString()
                != m_record.value(QStringLiteral("batchKey")).toString()) {
            Fail(QStringLiteral("invalid_response"), true);
            return;
        }
        m_record.insert(QStringLiteral("batchId"), response.answer.value(QStringLiteral("batchId")));
        if (!SaveRecovery()) {
            Fail(QStringLiteral("recovery_storage_error"), true);
            return;
        }
        Refresh([this](const QJsonObject &state) { Resume(state); });
    });
}

void PayslipAccountService::FindByKey()
{
    PayslipWireRequest request;
    request.kind = RelayRequestKind::FindByKey;
    request.batchKey = m_record.value(QStringLiteral("batchKey")).toString();
    Send(std::move(request), [this](const Response &response) {
        if (response.Failed() && response.status == 404) {
            Start();   // no batch has this key: the same content starts the same batch
            return;
        }
        if (response.Failed()) {
            Fail(response.code, true);
            return;
        }
        Refresh([this](const QJsonObject &state) { Resume(state); });
    });
}

void PayslipAccountService::Resume(const QJsonObject &state)
{
    const QJsonObject recorded = m_record.value(QStringLiteral("operation")).toObject();
    if (recorded.isEmpty()) {
        if (AwaitingOrStaged(state))
            Upload(0);
        else
            Finish(BatchView(state), QString());
        return;
    }
    if (recorded.value(QStringLiteral("action")).toString() != QLatin1String("commit")) {
        Fail(QStringLiteral("pending_operation"), true);
        return;
    }
    if (AwaitingOrStaged(state)) {
        Mutate(QStringLiteral("commit"), recorded.value(QStringLiteral("control")).toObject());
        return;
    }
    m_record.remove(QStringLiteral("operation"));   // the commit has taken effect
    if (!SaveRecovery()) {
        Fail(QStringLiteral("recovery_storage_error"), true);
        return;
    }
    Finish(BatchView(state), QString());
}

void PayslipAccountService::Upload(int index)
{
    QSet<int> uploaded;
    for (const QJsonValue &entry : m_lastBatchState.value(QStringLiteral("items")).toArray()) {
        const QJsonObject item = entry.toObject();
        if (item.value(QStringLiteral("state")).toString() == QLatin1String("uploaded"))
            uploaded.insert(item.value(QStringLiteral("sourceRow")).toInt());
    }
    for (int i = index; i < m_loadedDraft.items.size(); ++i) {
        const PreparedMailItem &item = m_loadedDraft.items.at(i);
        const int row = item.metadata.value(QStringLiteral("sourceRow")).toInt();
        if (uploaded.contains(row))
            continue;
        PayslipWireRequest request;
        request.kind = RelayRequestKind::UploadAttachment;
        request.batchId = m_record.value(QStringLiteral("batchId")).toString();
        request.sourceRow = row;
        request.metadata = item.metadata;
        request.maxAttachmentBytes = m_limits.maxAttachmentBytes;
        QString error;
        request.attachment = DecodeItemAttachment(item, &error);
        if (!error.isEmpty()) {
            Fail(error, false);
            return;
        }
        Send(std::move(request), [this, i, row](const Response &response) {
            if (response.Failed()) {
                if (RetryWorthy(response)) {
                    RetryLater(response, [this, i] {
                        Refresh([this, i](const QJsonObject &state) {
                            if (AwaitingOrStaged(state))
                                Upload(i);
                            else
                                Finish(BatchView(state), QString());
                        });
                    });
                } else {
                    Fail(response.code, false);
                }
                return;
            }
            const QJsonObject &answer = response.answer;
            const QJsonValue answeredRow = answer.value(QStringLiteral("sourceRow"));
            if (answer.value(QStringLiteral("batchId")).toString() != m_record.value(QStringLiteral("batchId")).toString()
                || !answeredRow.isDouble() || answeredRow.toDouble() != row
                || answer.value(QStringLiteral("itemState")).toString() != QLatin1String("uploaded")) {
                Fail(QStringLiteral("invalid_response"), true);
                return;
            }
            Upload(i + 1);
        });
        return;
    }
    Refresh([this](const QJsonObject &state) { CommitIfStaged(state); });
}

void PayslipAccountService::CommitIfStaged(const QJsonObject &state)
{
    const QString name = state.value(QStringLiteral("state")).toString();
    if (name == QLatin1String("staged")) {
        Mutate(QStringLiteral("commit"),
               QJsonObject{{QStringLiteral("operationId"), NewUuidText()},
                           {QStringLiteral("expectedRevision"), state.value(QStringLiteral("revision"))},
                           {QStringLiteral("payloadSha256"), m_record.value(QStringLiteral("payloadSha256"))}});
    } else if (name == QLatin1String("awaiting_upload")) {
        Fail(QStringLiteral("attachments_incomplete"), false);
    } else {
        Finish(BatchView(state), QString());
    }
}

void PayslipAccountService::Mutate(const QString &action, const QJsonObject &control)
{
    m_record.insert(QStringLiteral("operation"),
                    QJsonObject{{QStringLiteral("action"), action}, {QStringLiteral("control"), control}});
    if (!SaveRecovery()) {
        Fail(QStringLiteral("recovery_storage_error"), true);
        return;
    }
    PayslipWireRequest request;
    request.kind = action == QLatin1String("commit")   ? RelayRequestKind::Commit
                   : action == QLatin1String("cancel") ? RelayRequestKind::Cancel
                                                       : RelayRequestKind::Retry;
    request.batchId = m_record.value(QStringLiteral("batchId")).toString();
    request.body = control;
    Send(std::move(request), [this, action, control](const Response &response) {
        if (response.Failed()) {
            if (RetryWorthy(response)) {
                RetryLater(response, [this, action, control] {
                    Refresh([this, action, control](const QJsonObject &state) {
                        if (action == QLatin1String("commit") && !AwaitingOrStaged(state))
                            Finish(BatchView(state), QString());
                        else
                            Mutate(action, control);   // the same operation id: the relay acts once
                    });
                });
                return;
            }
            m_record.remove(QStringLiteral("operation"));   // refused outright
            if (!SaveRecovery())
                Fail(QStringLiteral("recovery_storage_error"), true);
            else
                Fail(response.code, false);
            return;
        }
        if (!CheckBatchState(response.answer)) {
            Fail(QStringLiteral("invalid_response"), true);
            return;
        }
        m_record.remove(QStringLiteral("operation"));
        if (!SaveRecovery()) {
            Fail(QStringLiteral("recovery_storage_error"), true);
            return;
        }
        Refresh([this](const QJsonObject &state) { Finish(BatchView(state), QString()); });
    });
}
