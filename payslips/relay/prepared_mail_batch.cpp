#include "payslips/relay/prepared_mail_batch.h"

#include "payslips/relay/payslip_wire_request.h"
#include "payslips/relay/relay_identifiers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double kMaxSafeInteger = 9007199254740991.0;
constexpr int kMaxBatchItems = 1000;

// A whole number above 0 for a limit: capped at the cap; invalid (a fraction,
// text, missing, above 2^53 - 1) gives 0.
qint64 LimitValue(const QJsonValue &value, qint64 cap)
{
    const double number = value.toDouble(-1);
    if (!std::isfinite(number) || number <= 0 || number > kMaxSafeInteger || number != std::floor(number))
        return 0;
    return std::min<qint64>(static_cast<qint64>(number), cap);
}

QString NormalizeBody(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString NormalizeRecipient(const QString &text)
{
    const QString trimmed = text.trimmed();
    const int at = trimmed.lastIndexOf(QLatin1Char('@'));
    if (at < 0)
        return trimmed;
    return trimmed.left(at + 1) + trimmed.mid(at + 1).toLower();
}

bool IsValidFileName(const QString &name)
{
    if (name.isEmpty() || CodePointCount(name) > 160 || name.toUtf8().size() > 240
        || !name.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return false;
    for (const uint c : name.toUcs4()) {
        if (c < 32 || c == 127 || QChar::category(c) == QChar::Other_Control)
            return false;
        if (QStringLiteral("<>:\"/\\|?*").contains(QChar(c)))
            return false;
    }
    return true;
}

bool Fails(QString *error, const char *code)
{
    *error = QString::fromLatin1(code);
    return false;
}

} // namespace

bool ReadWholeNumber(const QJsonValue &value, qint64 *number)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > kMaxSafeInteger)
        return false;
    *number = static_cast<qint64>(d);
    return true;
}

bool RelayLimits::Parse(const QJsonObject &limits)
{
    maxItems = static_cast<int>(LimitValue(limits.value(QStringLiteral("maxItems")), kMaxBatchItems));
    maxAttachmentBytes = LimitValue(limits.value(QStringLiteral("maxAttachmentBytes")), kMaxRelayAttachmentBytes);
    maxBatchBytes = LimitValue(limits.value(QStringLiteral("maxBatchBytes")), kMaxRelayAttachmentBytes);
    return limits.value(QStringLiteral("controlJsonBytes")).toDouble(0) == kMaxRelayJsonBytes
        && limits.value(QStringLiteral("maxItemMetadataBytes")).toDouble(0) == kMaxRelayJsonBytes
        && maxItems >= 1 && maxAttachmentBytes >= 1 && maxBatchBytes >= 1;
}

int CodePointCount(const QString &text)
{
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

bool FitsMailText(const QString &text, int maxCodePoints, bool singleLine, bool emptyAllowed)
{
    if (!emptyAllowed && text.trimmed().isEmpty())
        return false;
    if (CodePointCount(text) > maxCodePoints)
        return false;
    if (singleLine) {
        for (const uint c : text.toUcs4()) {
            const QChar::Category category = QChar::category(c);
            if (category == QChar::Separator_Line || category == QChar::Separator_Paragraph
                || category == QChar::Other_Control)
                return false;
        }
        return true;
    }
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u <= 8 || (u >= 11 && u <= 31) || u == 127)
            return false;
    }
    return true;
}

bool IsValidMailAddress(const QString &text)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
        "[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*"
        "@(?:[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?\\.)+[A-Za-z]{2,63}")));
    return text.size() <= 254 && pattern.match(text).hasMatch();
}

bool IsValidSenderRevision(const QString &text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("0|[1-9][0-9]{0,19}")));
    return pattern.match(text).hasMatch();
}

void AppendLengthPrefixed(QByteArray *payload, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    char length[4];
    qToBigEndian<quint32>(static_cast<quint32>(utf8.size()), length);
    payload->append(length, 4);
    payload->append(utf8);
}

bool SourceRowLess(const QJsonObject &a, const QJsonObject &b)
{
    return a.value(QStringLiteral("sourceRow")).toDouble() < b.value(QStringLiteral("sourceRow")).toDouble();
}

bool PreparedMailBatch::Build(const QJsonObject &draft, const RelayLimits &limits, QString *error)
{
    static const QRegularExpression base64(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9+/]*={0,2}")));
    static const QRegularExpression digest(QRegularExpression::anchoredPattern(QStringLiteral("[a-f0-9]{64}")));
    items.clear();
    payloadSha256.clear();
    batchKey.clear();
    const QString untrimmedName = draft.value(QStringLiteral("displayName")).toString();
    displayName = untrimmedName.trimmed();
    senderRevision = draft.value(QStringLiteral("senderRevision")).toString();
    if (!FitsMailText(untrimmedName, 40, true, true) || !FitsMailText(displayName, 40, true, true)
        || !IsValidSenderRevision(senderRevision))
        return Fails(error, "invalid_sender_draft");

    const QJsonValue messagesValue = draft.value(QStringLiteral("messages"));
    const QJsonArray messages = messagesValue.toArray();
    if (!messagesValue.isArray() || messages.isEmpty() || messages.size() > limits.maxItems)
        return Fails(error, "item_limit_exceeded");

    QSet<qint64> rows;
    QSet<QString> recipients;
    qint64 total = 0;
    for (const QJsonValue &entry : messages) {
        const QJsonObject message = entry.toObject();
        qint64 row = 0;
        if (!ReadWholeNumber(message.value(QStringLiteral("sourceRow")), &row) || row <= 1 || row > INT_MAX
            || rows.contains(row))
            return Fails(error, "invalid_source_row");
        rows.insert(row);

        const QString recipient = NormalizeRecipient(message.value(QStringLiteral("recipient")).toString());
        if (!IsValidMailAddress(recipient) || recipients.contains(recipient.toCaseFolded()))
            return Fails(error, "invalid_or_duplicate_recipient");
        recipients.insert(recipient.toCaseFolded());

        const QString subject = message.value(QStringLiteral("subject")).toString();
        const QString body = NormalizeBody(message.value(QStringLiteral("body")).toString());
        if (!FitsMailText(subject, 50, true, false) || !FitsMailText(body, 500, false, false))
            return Fails(error, "invalid_mail_content");

        const QString filename = message.value(QStringLiteral("filename")).toString();
        if (!IsValidFileName(filename))
            return Fails(error, "invalid_attachment_filename");

        const QString attachment = message.value(QStringLiteral("attachment")).toString();
        if (attachment.isEmpty() || attachment.size() % 4 != 0 || !base64.match(attachment).hasMatch())
            return Fails(error, "invalid_attachment_encoding");
        qint64 size = attachment.size() / 4 * 3;
        if (attachment.endsWith(QLatin1String("==")))
            size -= 2;
        else if (attachment.endsWith(QLatin1Char('=')))
            size -= 1;
        total += size;
        if (size <= 0 || size > limits.maxAttachmentBytes || total > limits.maxBatchBytes)
            return Fails(error, "attachment_limit_exceeded");

        const QString sha256 = message.value(QStringLiteral("sha256")).toString();
        if (!digest.match(sha256).hasMatch())
            return Fails(error, "invalid_attachment_digest");

        PreparedMailItem item;
        item.metadata = QJsonObject{{QStringLiteral("sourceRow"), double(row)},
                                    {QStringLiteral("recipient"), recipient},
                                    {QStringLiteral("subject"), subject},
                                    {QStringLiteral("body"), body},
                                    {QStringLiteral("filename"), filename},
                                    {QStringLiteral("bytes"), double(size)},
                                    {QStringLiteral("sha256"), sha256}};
        if (QJsonDocument(item.metadata).toJson(QJsonDocument::Compact).size() > kMaxRelayJsonBytes)
            return Fails(error, "metadata_too_large");
        item.message = message;
        items.append(item);
    }
    std::sort(items.begin(), items.end(), [](const PreparedMailItem &a, const PreparedMailItem &b) {
        return SourceRowLess(a.metadata, b.metadata);
    });

    QByteArray payload("payroll-mail/v1", 15);
    payload.append('\0');
    AppendLengthPrefixed(&payload, displayName);
    AppendLengthPrefixed(&payload, senderRevision);
    AppendLengthPrefixed(&payload, QString::number(items.size()));
    for (const PreparedMailItem &item : qAsConst(items)) {
        const QJsonObject &m = item.metadata;
        AppendLengthPrefixed(&payload, QString::number(qint64(m.value(QStringLiteral("sourceRow")).toDouble())));
        AppendLengthPrefixed(&payload, m.value(QStringLiteral("recipient")).toString());
        AppendLengthPrefixed(&payload, m.value(QStringLiteral("subject")).toString());
        AppendLengthPrefixed(&payload, m.value(QStringLiteral("body")).toString());
        AppendLengthPrefixed(&payload, m.value(QStringLiteral("filename")).toString());
        AppendLengthPrefixed(&payload, QString::number(qint64(m.value(QStringLiteral("bytes")).toDouble())));
        AppendLengthPrefixed(&payload, m.value(QStringLiteral("sha256")).toString());
    }
    payloadSha256 = Sha256Hex(payload);
    static const QUuid kNamespace(QStringLiteral("adf35624-3fd9-57e7-a6d4-819487eff31c"));
    batchKey = QUuid::createUuidV5(kNamespace, payloadSha256.toLatin1()).toString(QUuid::WithoutBraces);
    error->clear();
    return true;
}

QByteArray DecodeItemAttachment(const PreparedMailItem &item, QString *error)
{
    const QByteArray text = item.message.value(QStringLiteral("attachment")).toString().toLatin1();
    const QByteArray decoded = QByteArray::fromBase64(text);
    qint64 bytes = -1;
    ReadWholeNumber(item.metadata.value(QStringLiteral("bytes")), &bytes);
    if (text.isEmpty() || decoded.toBase64() != text || decoded.size() != bytes
        || Sha256Hex(decoded) != item.metadata.value(QStringLiteral("sha256")).toString()) {
        *error = QStringLiteral("local_attachment_changed");
        return QByteArray();
    }
    error->clear();
    return decoded;
}
