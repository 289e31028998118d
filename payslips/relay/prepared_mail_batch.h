#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The relay's limits, read from the "limits" object of its status answer.
struct RelayLimits {
    int maxItems = 0;                 // whole number above 0, at most 1000; else 0
    qint64 maxAttachmentBytes = 0;    // whole number above 0, at most 104857600; else 0
    qint64 maxBatchBytes = 0;         // likewise

    // Fills the record; true when the limits are valid: all three at least
    // 1 and "controlJsonBytes" and "maxItemMetadataBytes" both 16384.
    bool Parse(const QJsonObject &limits);
};

// One message of a batch: the exact metadata its upload carries and the
// message as the draft gave it (base64 attachment included).
struct PreparedMailItem {
    QJsonObject metadata;
    QJsonObject message;
};

// A mail draft checked against the relay's limits: normalised items in
// ascending row order, the payload digest over all of them and the batch
// key derived from it. The same draft always gives the same digest and key.
struct PreparedMailBatch {
    QString displayName;     // trimmed
    QString senderRevision;
    QString batchKey;        // canonical UUID (version 5)
    QString payloadSha256;   // 64 lower-case hex digits
    QList<PreparedMailItem> items;

    // True with the batch filled, or false with the first error code in
    // *error; after a failure the contents are not to be used.
    bool Build(const QJsonObject &draft, const RelayLimits &limits, QString *error);
};

// The attachment of an item decoded and checked against its metadata, or
// empty bytes with *error "local_attachment_changed".
QByteArray DecodeItemAttachment(const PreparedMailItem &item, QString *error);

// Text rules shared by the payroll-mail code. Lengths count code points
// (a character outside the basic plane counts once).
int CodePointCount(const QString &text);
bool FitsMailText(const QString &text, int maxCodePoints, bool singleLine, bool emptyAllowed);
bool IsValidMailAddress(const QString &text);
bool IsValidSenderRevision(const QString &text);
// The text's UTF-8 bytes after their count as an unsigned 32-bit big-endian number.
void AppendLengthPrefixed(QByteArray *payload, const QString &text);
bool SourceRowLess(const QJsonObject &a, const QJsonObject &b);
// A JSON number that is finite, whole and within ±2^53, as an integer; false
// for anything else (text, missing, a fraction).
bool ReadWholeNumber(const QJsonValue &value, qint64 *number);
