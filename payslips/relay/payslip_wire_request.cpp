#include "payslips/relay/payslip_wire_request.h"

#include "payslips/relay/relay_identifiers.h"

#include <QJsonDocument>
#include <QSet>
#include <QUrl>
#include <QUuid>

namespace {

const QString kPrefix = QStringLiteral("/api/v2/payroll-mail");
const QByteArray kJsonType = QByteArrayLiteral("application/json; charset=utf-8");

QByteArray Compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

const QSet<QString> &MetadataKeys()
{
    static const QSet<QString> keys{QStringLiteral("sourceRow"), QStringLiteral("recipient"),
                                    QStringLiteral("subject"),   QStringLiteral("body"),
                                    QStringLiteral("filename"),  QStringLiteral("bytes"),
                                    QStringLiteral("sha256")};
    return keys;
}

bool HasBody(RelayRequestKind kind)
{
    return kind == RelayRequestKind::StartBatch || kind == RelayRequestKind::Commit
        || kind == RelayRequestKind::Cancel || kind == RelayRequestKind::Retry;
}

} // namespace

QString RelayMethod(RelayRequestKind kind)
{
    switch (kind) {
    case RelayRequestKind::Status:
    case RelayRequestKind::Page:
    case RelayRequestKind::FindByKey:
        return QStringLiteral("GET");
    case RelayRequestKind::StartBatch:
    case RelayRequestKind::Commit:
    case RelayRequestKind::Cancel:
    case RelayRequestKind::Retry:
        return QStringLiteral("POST");
    case RelayRequestKind::UploadAttachment:
        return QStringLiteral("PUT");
    }
    return QString();
}

QString RelayPath(const PayslipWireRequest &request)
{
    switch (request.kind) {
    case RelayRequestKind::Status:
        return kPrefix + QStringLiteral("/status");
    case RelayRequestKind::StartBatch:
        return kPrefix + QStringLiteral("/batches/start");
    case RelayRequestKind::FindByKey:
        return IsCanonicalUuid(request.batchKey) ? kPrefix + QStringLiteral("/batches/by-key/") + request.batchKey
                                                 : QString();
    case RelayRequestKind::UploadAttachment:
    case RelayRequestKind::Commit:
    case RelayRequestKind::Page:
    case RelayRequestKind::Cancel:
    case RelayRequestKind::Retry:
        break;
    default:
        return QString();
    }
    if (!IsCanonicalUuid(request.batchId))
        return QString();
    const QString batch = kPrefix + QStringLiteral("/batches/") + request.batchId;
    switch (request.kind) {
    case RelayRequestKind::UploadAttachment:
        if (request.sourceRow <= 1)
            return QString();
        return batch + QStringLiteral("/items/") + QString::number(request.sourceRow) + QStringLiteral("/attachment");
    case RelayRequestKind::Commit:
        return batch + QStringLiteral("/commit");
    case RelayRequestKind::Cancel:
        return batch + QStringLiteral("/cancel");
    case RelayRequestKind::Retry:
        return batch + QStringLiteral("/retry");
    default:
        break;
    }
    // Page: the limit first, then the cursor with everything but the
    // unreserved characters percent-encoded.
    QString path = batch + QStringLiteral("?limit=50");
    if (!request.cursor.isEmpty())
        path += QStringLiteral("&cursor=") + QString::fromLatin1(QUrl::toPercentEncoding(request.cursor));
    return path;
}

QString ValidateWireRequest(const PayslipWireRequest &request)
{
    if (RelayPath(request).isEmpty() || request.cursor.toUtf8().size() > kMaxRelayCursorBytes)
        return QStringLiteral("invalid_request");
    if (Compact(request.body).size() > kMaxRelayJsonBytes)
        return QStringLiteral("request_too_large");
    if (request.kind == RelayRequestKind::UploadAttachment) {
        const QStringList keys = request.metadata.keys();
        if (QSet<QString>(keys.begin(), keys.end()) != MetadataKeys()
            || Compact(request.metadata).size() > kMaxRelayJsonBytes)
            return QStringLiteral("invalid_metadata");
        const qint64 limit = std::min(request.maxAttachmentBytes, kMaxRelayAttachmentBytes);
        const QJsonValue row = request.metadata.value(QStringLiteral("sourceRow"));
        if (row.toInt(0) != request.sourceRow || row.toDouble() != request.sourceRow
            || request.metadata.value(QStringLiteral("bytes")).toDouble(-1) != double(request.attachment.size())
            || request.attachment.isEmpty() || request.maxAttachmentBytes <= 0
            || request.attachment.size() > limit)
            return QStringLiteral("attachment_too_large_or_changed");
        if (Sha256Hex(request.attachment) != request.metadata.value(QStringLiteral("sha256")).toString())
            return QStringLiteral("hash_mismatch");
        return QString();
    }
    if (!request.attachment.isEmpty())
        return QStringLiteral("unexpected_attachment");
    return QString();
}

const QStringList &BatchCountKeys()
{
    static const QStringList keys{QStringLiteral("awaitingUpload"), QStringLiteral("uploaded"),
                                  QStringLiteral("queued"),         QStringLiteral("sending"),
                                  QStringLiteral("accepted"),       QStringLiteral("failed"),
                                  QStringLiteral("cancelled"),      QStringLiteral("unknown")};
    return keys;
}

const QStringList &ItemStates()
{
    static const QStringList states{QStringLiteral("uploaded"), QStringLiteral("queued"),
                                    QStringLiteral("sending"),  QStringLiteral("accepted"),
                                    QStringLiteral("failed"),   QStringLiteral("cancelled"),
                                    QStringLiteral("unknown")};
    return states;
}

WireBody BuildWireBody(const PayslipWireRequest &request, const QByteArray &boundary)
{
    WireBody wire;
    if (request.kind != RelayRequestKind::UploadAttachment) {
        wire.contentType = kJsonType;
        if (HasBody(request.kind))
            wire.head = Compact(request.body);
        return wire;
    }
    wire.contentType = QByteArrayLiteral("multipart/form-data; boundary=") + boundary;
    wire.head = QByteArrayLiteral("--") + boundary + QByteArrayLiteral("\r\n")
        + QByteArrayLiteral("Content-Disposition: form-data; name=\"metadata\"\r\n")
        + QByteArrayLiteral("Content-Type: application/json; charset=utf-8\r\n\r\n") + Compact(request.metadata)
        + QByteArrayLiteral("\r\n--") + boundary + QByteArrayLiteral("\r\n")
        + QByteArrayLiteral("Content-Disposition: form-data; name=\"attachment\"; filename=\"payslip.xlsx\"\r\n")
        + QByteArrayLiteral("Content-Type: application/vnd.openxmlformats-officedocument.spreadsheetml.sheet\r\n\r\n");
    wire.attachment = request.attachment;
    wire.tail = QByteArrayLiteral("\r\n--") + boundary + QByteArrayLiteral("--\r\n");
    return wire;
}

QByteArray WireBoundary()
{
    return QByteArrayLiteral("ZembrakPayroll") + QUuid::createUuid().toRfc4122().toHex();
}

int RelayRetryAfterSeconds(const std::optional<std::string> &value)
{
    if (!value)
        return 0;
    const QByteArray text = QByteArray::fromStdString(*value).trimmed();
    bool digits = !text.isEmpty();
    for (const char c : text)
        digits = digits && c >= '0' && c <= '9';
    if (!digits)
        return 1;   // an HTTP date, a sign or anything else
    if (text.size() > 9)
        return 3600;
    const int seconds = text.toInt();
    return seconds > 3600 ? 3600 : (seconds < 2 ? 1 : seconds);
}
