// The relay's batch state is never taken on trust: every control answer and
// every page is checked against the recovery record, the pages of one query
// are merged, and the merged state must agree with its counts before it
// replaces the last known state.

#include "payslips/service/payslip_account_service.h"

#include "payslips/relay/payslip_wire_request.h"
#include "payslips/relay/relay_identifiers.h"

#include <QJsonArray>

#include <climits>
#include <cmath>

namespace {

constexpr int kPageItems = 50;
constexpr int kMaxCursors = 1000;

const QStringList &BatchStates()
{
    static const QStringList states{QStringLiteral("awaiting_upload"), QStringLiteral("staged"),
                                    QStringLiteral("queued"),          QStringLiteral("running"),
                                    QStringLiteral("completed"),       QStringLiteral("cancelled"),
                                    QStringLiteral("needs_review")};
    return states;
}

qint64 Count(const QJsonObject &state, const QString &name)
{
    qint64 value = 0;
    ReadWholeNumber(state.value(QStringLiteral("counts")).toObject().value(name), &value);
    return value;
}

qint64 RecordItemCount(const QJsonObject &record)
{
    qint64 count = 0;
    ReadWholeNumber(record.value(QStringLiteral("itemCount")), &count);
    return count;
}

// One item of a page; lastRow is the greatest row accepted so far.
bool ItemFits(const QJsonObject &item, qint64 lastRow, const QSet<int> &rows, qint64 *row)
{
    if (!ReadWholeNumber(item.value(QStringLiteral("sourceRow")), row) || *row <= lastRow || *row > INT_MAX
        || rows.contains(static_cast<int>(*row)))
        return false;
    const QString state = item.value(QStringLiteral("state")).toString();
    if (!ItemStates().contains(state))
        return false;
    const QJsonValue retryAllowed = item.value(QStringLiteral("retryAllowed"));
    if (!retryAllowed.isBool() || !item.value(QStringLiteral("cancel_allowed")).isBool())
        return false;
    return !retryAllowed.toBool() || state == QLatin1String("failed");
}

bool Consistent(const QJsonObject &merged, const QJsonArray &items, qint64 itemCount)
{
    const qint64 missing = itemCount - items.size();
    if (missing < 0)
        return false;
    QHash<QString, qint64> listed;
    for (const QJsonValue &entry : items)
        listed[entry.toObject().value(QStringLiteral("state")).toString()] += 1;
    qint64 expectedMissing = Count(merged, QStringLiteral("awaitingUpload"));
    if (merged.value(QStringLiteral("state")).toString() == QLatin1String("cancelled"))
        expectedMissing += Count(merged, QStringLiteral("cancelled")) - listed.value(QStringLiteral("cancelled"));
    if (missing != expectedMissing)
        return false;
    for (const QString &state : ItemStates()) {
        if (state != QLatin1String("cancelled") && listed.value(state) != Count(merged, state))
            return false;
    }
    const qint64 open = Count(merged, QStringLiteral("awaitingUpload")) + Count(merged, QStringLiteral("uploaded"))
        + Count(merged, QStringLiteral("queued")) + Count(merged, QStringLiteral("sending"));
    return merged.value(QStringLiteral("complete")).toBool() == (open == 0);
}

} // namespace

bool PayslipAccountService::CheckBatchState(const QJsonObject &state) const
{
    const QString batchId = state.value(QStringLiteral("batchId")).toString();
    if (!IsCanonicalUuid(batchId))
        return false;
    if (state.value(QStringLiteral("batchKey")).toString() != m_record.value(QStringLiteral("batchKey")).toString())
        return false;
    const QString recordedId = m_record.value(QStringLiteral("batchId")).toString();
    if (!recordedId.isEmpty() && batchId != recordedId)
        return false;
    if (!IsValidSenderRevision(state.value(QStringLiteral("revision")).toString())
        || !IsValidSenderRevision(state.value(QStringLiteral("senderRevision")).toString()))
        return false;
    const QJsonValue displayName = state.value(QStringLiteral("displayName"));
    if (!displayName.isString() || !FitsMailText(displayName.toString(), 40, true, true))
        return false;
    if (!state.value(QStringLiteral("complete")).isBool() || !state.value(QStringLiteral("cancel_allowed")).isBool())
        return false;
    if (!BatchStates().contains(state.value(QStringLiteral("state")).toString()))
        return false;
    if (!state.value(QStringLiteral("items")).isArray() || !state.value(QStringLiteral("counts")).isObject())
        return false;
    const QJsonObject counts = state.value(QStringLiteral("counts")).toObject();
    qint64 sum = 0;
    for (const QString &name : BatchCountKeys()) {
        const double count = counts.value(name).toDouble(-1);
        if (count < 0 || count > 1000 || count != std::floor(count))
            return false;
        sum += static_cast<qint64>(count);
    }
    return sum == RecordItemCount(m_record);
}

void PayslipAccountService::MergePage(const Response &answer, QueryState query)
{
    const StateStep done = query.done;
    const auto restart = [this, done](const Response &why) {
        RetryLater(why, [this, done] { Refresh(done); });
    };
    if (answer.Failed()) {
        if (answer.code == QLatin1String("revision_conflict") && ++m_queryRestartCount <= 3) {
            restart(answer);
            return;
        }
        if (!answer.queryRequired && answer.status != 429) {
            Fail(answer.code, false);
            return;
        }
        restart(answer);
        return;
    }
    const QJsonObject &page = answer.answer;
    const QJsonArray pageItems = page.value(QStringLiteral("items")).toArray();
    if (!CheckBatchState(page) || pageItems.size() > kPageItems) {
        Fail(QStringLiteral("invalid_response"), true);
        return;
    }
    if (query.accumulated.isEmpty()) {
        query.accumulated = page;
    } else {
        static const char *const kSame[] = {"revision", "counts", "complete", "state", "senderRevision", "displayName"};
        for (const char *key : kSame) {
            if (page.value(QLatin1String(key)) != query.accumulated.value(QLatin1String(key))) {
                // The batch changed while it was read: read it again from the start.
                if (++m_queryRestartCount <= 3)
                    restart(Response());
                else
                    Fail(QStringLiteral("revision_conflict"), true);
                return;
            }
        }
    }
    const qint64 itemCount = RecordItemCount(m_record);
    qint64 lastRow = 1;
    for (const int row : qAsConst(query.rows))
        lastRow = std::max<qint64>(lastRow, row);
    for (const QJsonValue &entry : pageItems) {
        qint64 row = 0;
        if (!ItemFits(entry.toObject(), lastRow, query.rows, &row)) {
            Fail(QStringLiteral("invalid_response"), true);
            return;
        }
        lastRow = row;
        query.rows.insert(static_cast<int>(row));
        query.items.append(entry);
        if (query.items.size() > itemCount) {
            Fail(QStringLiteral("invalid_response"), true);
            return;
        }
    }

    const QJsonValue next = page.value(QStringLiteral("nextCursor"));
    if (next.isString() && !next.toString().isEmpty()) {
        const QString cursor = next.toString();
        if (cursor.toUtf8().size() > kMaxRelayCursorBytes || query.cursors.contains(cursor) || pageItems.isEmpty()
            || query.cursors.size() > kMaxCursors) {
            Fail(QStringLiteral("invalid_response"), true);
            return;
        }
        query.cursors.insert(cursor);
        query.cursor = cursor;
        // The next page goes by id even when this one was found by key.
        m_record.insert(QStringLiteral("batchId"), page.value(QStringLiteral("batchId")));
        Page(std::move(query));
        return;
    }
    if (!next.isNull()) {
        Fail(QStringLiteral("invalid_response"), true);
        return;
    }

    if (!Consistent(query.accumulated, query.items, itemCount)) {
        Fail(QStringLiteral("invalid_response"), true);
        return;
    }
    QJsonObject merged = query.accumulated;
    merged.insert(QStringLiteral("items"), query.items);
    merged.insert(QStringLiteral("nextCursor"), QJsonValue::Null);
    m_lastBatchState = merged;
    m_record.insert(QStringLiteral("batchId"), merged.value(QStringLiteral("batchId")));
    m_record.insert(QStringLiteral("revision"), merged.value(QStringLiteral("revision")));
    const QJsonObject recorded = m_record.value(QStringLiteral("operation")).toObject();
    const QString state = merged.value(QStringLiteral("state")).toString();
    if (recorded.value(QStringLiteral("action")).toString() == QLatin1String("commit")
        && state != QLatin1String("awaiting_upload") && state != QLatin1String("staged"))
        m_record.remove(QStringLiteral("operation"));   // the commit has taken effect
    if (!SaveRecovery()) {
        Fail(QStringLiteral("recovery_storage_error"), true);
        return;
    }
    done(merged);
}
