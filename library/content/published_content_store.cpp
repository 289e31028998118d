#include "library/content/published_content_store.h"

#include "common/sha256_hex.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

namespace {

const qint64 kManifestLimit = 4194304;
const int kEntryLimit = 1000;
const qint64 kItemLimit = 16777216;
const qint64 kSnapshotLimit = 134217728;
const qint64 kSelectionLimit = 16384;

// An integer member: a missing member, a non-number or a fraction reads as
// the default.
qint64 Integer(const QJsonObject &object, const char *key, qint64 fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    return number == double(qint64(number)) ? qint64(number) : fallback;
}

// At most limit bytes of the file; false when it does not open or is longer.
bool ReadLimited(const QString &path, qint64 limit, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.read(limit + 1);
    return bytes->size() <= limit;
}

bool WriteAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}   // namespace

bool ParseContentManifest(const QByteArray &manifest, PublishedContentRegistry *snapshot)
{
    if (manifest.size() > kManifestLimit)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(manifest, &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    const QJsonObject root = document.object();
    if (Integer(root, "schemaVersion", 0) != 1)
        return false;
    const QJsonValue entries = root.value(QLatin1String("entries"));
    if (!entries.isArray() || entries.toArray().size() > kEntryLimit)
        return false;
    static const QRegularExpression keyPattern(QStringLiteral("^[a-z][a-z0-9-]{0,99}$"));
    PublishedContentRegistry parsed;
    for (const QJsonValue &value : entries.toArray()) {
        const QJsonObject entry = value.toObject();
        const QString key = entry.value(QLatin1String("key")).toString();
        if (!keyPattern.match(key).hasMatch() || parsed.entries.contains(key))
            return false;
        const qint64 version = Integer(entry, "version", 0);
        const qint64 bytes = Integer(entry, "bytes", -1);
        if (version < 1 || bytes < 0 || bytes > kItemLimit)
            return false;
        if (!IsSha256Hex(entry.value(QLatin1String("sha256")).toString()))
            return false;
        if (entry.value(QLatin1String("url")).toString() != QStringLiteral("/api/v2/content/versions/%1").arg(version))
            return false;
        const QString state = entry.value(QLatin1String("state")).toString();
        if (state != QLatin1String("published") && state != QLatin1String("unavailable"))
            return false;
        parsed.entries.insert(key, entry);
    }
    *snapshot = parsed;
    return true;
}

QString ContentSelectionPath(const QString &folder, const QString &scope)
{
    return folder + QStringLiteral("/selected-") + Sha256Hex(scope.toUtf8()) + QStringLiteral(".json");
}

bool SaveContentSelection(const QString &folder, const QString &scope, const QByteArray &manifest)
{
    PublishedContentRegistry parsed;
    if (scope.isEmpty() || !ParseContentManifest(manifest, &parsed) || !QDir().mkpath(folder))
        return false;
    const QString digest = Sha256Hex(manifest);
    if (!WriteAtomically(folder + QStringLiteral("/manifest-") + digest + QStringLiteral(".json"), manifest))
        return false;
    // Members in this order, no white space.
    const QByteArray record = "{\"manifest\":\"" + digest.toLatin1() + "\",\"permissions\":\"\",\"scope\":"
                              + QJsonDocument(QJsonArray {scope}).toJson(QJsonDocument::Compact).mid(1).chopped(1)
                              + "}";
    return WriteAtomically(ContentSelectionPath(folder, scope), record);
}

bool LoadContentSelection(const QString &folder, const QString &scope, PublishedContentRegistry *snapshot)
{
    if (scope.isEmpty())
        return false;
    QByteArray recordBytes;
    if (!ReadLimited(ContentSelectionPath(folder, scope), kSelectionLimit, &recordBytes))
        return false;
    QJsonParseError error;
    const QJsonObject record = QJsonDocument::fromJson(recordBytes, &error).object();
    if (error.error != QJsonParseError::NoError)
        return false;
    const QString digest = record.value(QLatin1String("manifest")).toString();
    if (record.value(QLatin1String("scope")).toString() != scope || !record.value(QLatin1String("permissions")).isString()
        || !record.value(QLatin1String("permissions")).toString().isEmpty() || !IsSha256Hex(digest))
        return false;
    QByteArray manifest;
    if (!ReadLimited(folder + QStringLiteral("/manifest-") + digest + QStringLiteral(".json"), kManifestLimit, &manifest)
        || Sha256Hex(manifest) != digest)
        return false;
    PublishedContentRegistry parsed;
    if (!ParseContentManifest(manifest, &parsed))
        return false;
    parsed.contentDirectory = folder;
    qint64 total = 0;
    for (auto it = parsed.entries.constBegin(); it != parsed.entries.constEnd(); ++it) {
        if (!PublishedContentRegistry::IsInEffect(it.value(), parsed.asOf))
            continue;
        total += Integer(it.value(), "bytes", 0);
        if (total > kSnapshotLimit)
            return false;
        if (!IsStoredContentItem(folder, it.value().value(QLatin1String("sha256")).toString(), it.value()))
            return false;
    }
    *snapshot = parsed;
    return true;
}

bool StoreContentItem(const QString &folder, const QJsonObject &entry, const QByteArray &bytes)
{
    const QString sha256 = entry.value(QLatin1String("sha256")).toString();
    if (!IsSha256Hex(sha256) || Integer(entry, "bytes", 0) != bytes.size() || bytes.size() > kItemLimit
        || Sha256Hex(bytes) != sha256)
        return false;
    return QDir().mkpath(folder) && WriteAtomically(folder + QLatin1Char('/') + sha256, bytes);
}

bool IsStoredContentItem(const QString &folder, const QString &sha256, const QJsonObject &entry)
{
    if (!IsSha256Hex(sha256))
        return false;
    QFile file(folder + QLatin1Char('/') + sha256);
    if (!file.open(QIODevice::ReadOnly) || file.size() != Integer(entry, "bytes", 0))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return hash.addData(&file) && QString::fromLatin1(hash.result().toHex()) == sha256;
}
