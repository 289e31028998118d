// The per-account recovery record: where it lives, how it is protected and
// validated on every load, and the lock that keeps a second running copy of
// the program off it.

#include "payslips/service/payslip_account_service.h"

#include "payslips/relay/relay_identifiers.h"
#include "platform/protect/data_protection.h"
#include "update/account/account_client.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>

namespace {

constexpr qint64 kMaxRecordBytes = 32768;
const char kDescription[] = "Zembrak account";

QString RecordFile(const QString &folder)
{
    return folder + QStringLiteral("/session.dpapi");
}

// false: the file exists but cannot be used (or is not ours to read).
bool ReadProtectedObject(const QString &path, QJsonObject *object)
{
    QFile file(path);
    if (!file.exists()) {
        *object = QJsonObject();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxRecordBytes)
        return false;
    const QByteArray blob = file.read(kMaxRecordBytes + 1);
    if (blob.size() > kMaxRecordBytes)
        return false;
    std::string plain, description, error;
    if (!platform::protect::UnprotectData(blob.toStdString(), &plain, &description, &error))
        return false;
    QByteArray text = QByteArray::fromStdString(plain);
    platform::protect::Wipe(&plain);
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parse);
    std::fill(text.begin(), text.end(), '\0');
    if (parse.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *object = document.object();
    return true;
}

bool WriteProtectedObject(const QString &path, const QJsonObject &object)
{
    QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    std::string plain = text.toStdString();
    std::fill(text.begin(), text.end(), '\0');
    std::string blob, error;
    const bool protectedOk = platform::protect::ProtectData(plain, kDescription, &blob, &error);
    platform::protect::Wipe(&plain);
    if (!protectedOk)
        return false;
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    return file.open(QIODevice::WriteOnly)
        && file.write(blob.data(), static_cast<qint64>(blob.size())) == static_cast<qint64>(blob.size())
        && file.commit();
}

QDateTime ParseIsoTime(const QJsonValue &value)
{
    return value.isString() ? QDateTime::fromString(value.toString(), Qt::ISODate) : QDateTime();
}

bool ValidOperation(const QJsonObject &operation, const QString &payloadSha256)
{
    const QStringList keys = operation.keys();
    if (QSet<QString>(keys.begin(), keys.end()) != QSet<QString>{QStringLiteral("action"), QStringLiteral("control")})
        return false;
    const QString action = operation.value(QStringLiteral("action")).toString();
    if (action != QLatin1String("commit") && action != QLatin1String("cancel") && action != QLatin1String("retry"))
        return false;
    if (!operation.value(QStringLiteral("control")).isObject())
        return false;
    const QJsonObject control = operation.value(QStringLiteral("control")).toObject();
    QSet<QString> expected{QStringLiteral("operationId"), QStringLiteral("expectedRevision")};
    if (action == QLatin1String("commit"))
        expected.insert(QStringLiteral("payloadSha256"));
    if (action == QLatin1String("retry"))
        expected.insert(QStringLiteral("sourceRows"));
    const QStringList controlKeys = control.keys();
    if (QSet<QString>(controlKeys.begin(), controlKeys.end()) != expected)
        return false;
    const QJsonValue operationId = control.value(QStringLiteral("operationId"));
    const QJsonValue revision = control.value(QStringLiteral("expectedRevision"));
    if (!operationId.isString() || !IsCanonicalUuid(operationId.toString()) || !revision.isString()
        || !IsValidSenderRevision(revision.toString()))
        return false;
    if (action == QLatin1String("commit")) {
        const QJsonValue digest = control.value(QStringLiteral("payloadSha256"));
        return digest.isString() && digest.toString() == payloadSha256;
    }
    if (action == QLatin1String("retry")) {
        const QJsonValue rows = control.value(QStringLiteral("sourceRows"));
        if (!rows.isArray() || rows.toArray().isEmpty() || rows.toArray().size() > 1000)
            return false;
        qint64 previous = 1;
        for (const QJsonValue &entry : rows.toArray()) {
            qint64 row = 0;
            if (!ReadWholeNumber(entry, &row) || row <= previous)
                return false;
            previous = row;
        }
    }
    return true;
}

// The checks of a loaded, non-empty record; empty when it is usable.
QString CheckRecord(const QJsonObject &record, const QString &owner, const QString &origin)
{
    static const QSet<QString> kKeys{QStringLiteral("version"),   QStringLiteral("owner"),
                                     QStringLiteral("origin"),    QStringLiteral("batchKey"),
                                     QStringLiteral("payloadSha256"), QStringLiteral("itemCount"),
                                     QStringLiteral("createdAt"), QStringLiteral("expiresAt"),
                                     QStringLiteral("batchId"),   QStringLiteral("revision"),
                                     QStringLiteral("operation")};
    const QString invalid = QStringLiteral("recovery_record_invalid");
    for (const QString &key : record.keys())
        if (!kKeys.contains(key))
            return invalid;
    const QDateTime expiresAt = ParseIsoTime(record.value(QStringLiteral("expiresAt")));
    const QDateTime createdAt = ParseIsoTime(record.value(QStringLiteral("createdAt")));
    const QJsonValue version = record.value(QStringLiteral("version"));
    const QJsonValue batchId = record.value(QStringLiteral("batchId"));
    qint64 itemCount = 0;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!version.isDouble() || version.toDouble() != 1 || record.value(QStringLiteral("owner")) != owner
        || record.value(QStringLiteral("origin")) != origin
        || !IsCanonicalUuid(record.value(QStringLiteral("batchKey")).toString())
        || (batchId.isString() && !batchId.toString().isEmpty() && !IsCanonicalUuid(batchId.toString()))
        || !IsSha256Hex(record.value(QStringLiteral("payloadSha256")).toString())
        || !ReadWholeNumber(record.value(QStringLiteral("itemCount")), &itemCount) || itemCount < 1 || itemCount > 1000
        || !createdAt.isValid() || !expiresAt.isValid() || createdAt > now.addSecs(60) || createdAt >= expiresAt)
        return invalid;
    if (now >= expiresAt)
        return QStringLiteral("recovery_record_expired");
    const QJsonValue operation = record.value(QStringLiteral("operation"));
    const QJsonValue revision = record.value(QStringLiteral("revision"));
    if ((!operation.isUndefined() && !operation.isObject())
        || (!revision.isUndefined() && !IsValidSenderRevision(revision.toString()))
        || (!batchId.isUndefined() && !batchId.isString()))
        return invalid;
    if (operation.isUndefined() || operation.toObject().isEmpty())
        return QString();
    return ValidOperation(operation.toObject(), record.value(QStringLiteral("payloadSha256")).toString())
        ? QString()
        : invalid;
}

} // namespace

bool PayslipAccountService::LoadRecovery(QString *error)
{
    const QString owner = Sha256Hex(m_client->AccountId().toUtf8());
    const QString origin = Sha256Hex(m_serverUrl.toEncoded(QUrl::FullyEncoded));
    const QString folder = m_dataDirectory + QLatin1Char('/') + origin + QLatin1Char('/') + owner;
    if (folder != m_recordFolder) {
        m_loadedDraft = PreparedMailBatch();
        m_record = QJsonObject();
        m_lastStatus = QJsonObject();
        m_lastBatchState = QJsonObject();
        m_lock.reset();
        m_ownerHash = owner;
        m_recordFolder = folder;
        if (!QDir::isAbsolutePath(m_dataDirectory) || !QDir().mkpath(folder)) {
            *error = QStringLiteral("recovery_storage_error");
            return false;
        }
        // No stale time of our own: Qt's default rule, and its native lock
        // keeps a live holder's lock however old the file is.
        m_lock = std::make_unique<QLockFile>(folder + QStringLiteral("/payroll.lock"));
        if (!m_lock->tryLock(0)) {
            *error = m_lock->error() == QLockFile::LockFailedError ? QStringLiteral("recovery_in_use")
                                                                    : QStringLiteral("recovery_storage_error");
            return false;
        }
    }
    if (!m_lock || !m_lock->isLocked()) {
        *error = QStringLiteral("recovery_storage_error");
        return false;
    }
    QJsonObject record;
    if (!ReadProtectedObject(RecordFile(folder), &record)) {
        *error = QStringLiteral("recovery_storage_error");
        return false;
    }
    m_record = record;
    if (m_record.isEmpty())
        return true;
    const QString problem = CheckRecord(m_record, owner, origin);
    if (!problem.isEmpty()) {
        *error = problem;
        return false;
    }
    return true;
}

bool PayslipAccountService::SaveRecovery()
{
    if (m_recordFolder.isEmpty())
        return false;
    return WriteProtectedObject(RecordFile(m_recordFolder), m_record);
}
