// Cancel, retry and close: each decided on a batch state the user has seen,
// so the batch is read again and its revision compared before anything is
// recorded and sent.

#include "payslips/service/payslip_account_service.h"

#include "payslips/relay/relay_identifiers.h"

void PayslipAccountService::Action(const QString &action, const QJsonObject &arguments)
{
    const bool retry = action == QLatin1String("retry");
    if (m_record.isEmpty()) {
        Fail(QStringLiteral("no_recovery_record"), false);
        return;
    }
    if (retry && !OriginalDraftLoaded()) {
        Fail(QStringLiteral("original_draft_required"), false);
        return;
    }
    const bool confirmed = arguments.value(QStringLiteral("confirmed")).toBool(false);
    const QString expected = arguments.value(QStringLiteral("expectedRevision")).toString();
    const QJsonObject recorded = m_record.value(QStringLiteral("operation")).toObject();
    const QString recordedAction = recorded.value(QStringLiteral("action")).toString();

    if (recorded.isEmpty()) {
        if (!confirmed) {
            Fail(QStringLiteral("confirmation_required"), false);
            return;
        }
        Refresh([this, retry, expected, arguments](const QJsonObject &state) {
            if (state.value(QStringLiteral("revision")).toString() != expected) {
                Fail(QStringLiteral("revision_conflict"), false);
                return;
            }
            QJsonObject control{{QStringLiteral("operationId"), NewUuidText()},
                                {QStringLiteral("expectedRevision"), state.value(QStringLiteral("revision"))}};
            if (!retry) {
                if (state.value(QStringLiteral("cancel_allowed")).toBool(false))
                    Mutate(QStringLiteral("cancel"), control);
                else
                    Fail(QStringLiteral("not_cancellable"), false);
                return;
            }
            if (!OriginalDraftLoaded()) {
                Fail(QStringLiteral("original_draft_required"), false);
                return;
            }
            const QJsonArray rows = arguments.value(QStringLiteral("sourceRows")).toArray();
            if (rows.isEmpty()) {
                Fail(QStringLiteral("invalid_request"), false);
                return;
            }
            const QJsonArray items = state.value(QStringLiteral("items")).toArray();
            qint64 previous = 1;
            for (const QJsonValue &entry : rows) {
                qint64 row = 0;
                if (!ReadWholeNumber(entry, &row) || row <= previous) {
                    Fail(QStringLiteral("not_retryable"), false);
                    return;
                }
                QJsonObject match;
                bool found = false;
                for (const QJsonValue &candidate : items) {
                    const QJsonObject item = candidate.toObject();
                    if (item.value(QStringLiteral("sourceRow")).toInt() == row) {
                        match = item;   // the last one decides
                        found = true;
                    }
                }
                if (!found || match.value(QStringLiteral("state")).toString() != QLatin1String("failed")
                    || !match.value(QStringLiteral("retryAllowed")).toBool(false)) {
                    Fail(QStringLiteral("not_retryable"), false);
                    return;
                }
                previous = row;
            }
            control.insert(QStringLiteral("sourceRows"), rows);
            Mutate(QStringLiteral("retry"), control);
        });
        return;
    }

    if (!retry && recordedAction == QLatin1String("commit") && confirmed) {
        // A cancel may replace a commit whose outcome is still unknown.
        Refresh([this, expected](const QJsonObject &state) {
            if (state.value(QStringLiteral("revision")).toString() != expected) {
                Fail(QStringLiteral("revision_conflict"), false);
                return;
            }
            if (!state.value(QStringLiteral("cancel_allowed")).toBool(false)) {
                Fail(QStringLiteral("not_cancellable"), false);
                return;
            }
            Mutate(QStringLiteral("cancel"),
                   QJsonObject{{QStringLiteral("operationId"), NewUuidText()},
                               {QStringLiteral("expectedRevision"), state.value(QStringLiteral("revision"))}});
        });
        return;
    }
    if (recordedAction == action) {
        const QJsonObject control = recorded.value(QStringLiteral("control")).toObject();
        if (retry && control.value(QStringLiteral("sourceRows")) != arguments.value(QStringLiteral("sourceRows"))) {
            Fail(QStringLiteral("pending_operation"), true);
            return;
        }
        if (!confirmed) {
            Fail(QStringLiteral("confirmation_required"), false);
            return;
        }
        Mutate(action, control);   // the recorded request again, unchanged
        return;
    }
    Fail(QStringLiteral("pending_operation"), true);
}

void PayslipAccountService::CloseBatch(const QJsonObject &state)
{
    qint64 unknown = -1;
    ReadWholeNumber(state.value(QStringLiteral("counts")).toObject().value(QStringLiteral("unknown")), &unknown);
    if (!state.value(QStringLiteral("complete")).toBool(false) || unknown != 0) {
        Fail(QStringLiteral("pending_operation"), true);
        return;
    }
    m_record = QJsonObject();
    m_lastBatchState = QJsonObject();
    m_loadedDraft = PreparedMailBatch();
    if (SaveRecovery())
        Finish(QJsonObject{{QStringLiteral("closed"), true}}, QString());
    else
        Fail(QStringLiteral("recovery_storage_error"), false);
}
