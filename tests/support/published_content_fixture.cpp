/*
 * Produces published-content data for tests in two ways. AddPublishedItem puts the bytes on disk
 * and lists them in a registry object, while ContentEntry and ContentManifest only build JSON in
 * memory, the first's entries making up the second's array. Both kinds of entry take their size
 * and SHA-256 from the given bytes.
 */
#include "tests/support/published_content_fixture.h"

#include "library/content/published_content_registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

QJsonObject AddPublishedItem(PublishedContentRegistry &registry, const QString &key, const QByteArray &bytes,
                             const QString &folder, const QJsonObject &extra)
{
    const QString sha256 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + sha256);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    file.close();
    // The registry has one content directory, so items of one registry belong in one folder: a
    // call with another folder repoints it for the earlier items too.
    registry.contentDirectory = folder;
    QJsonObject entry {{QStringLiteral("key"), key},
                       {QStringLiteral("version"), 1},
                       {QStringLiteral("bytes"), bytes.size()},
                       {QStringLiteral("sha256"), sha256},
                       {QStringLiteral("url"), QStringLiteral("/api/v2/content/versions/1")},
                       {QStringLiteral("state"), QStringLiteral("published")}};
    // Members are replaced one by one: an extra of version 2 changes the version, but url still
    // ends in versions/1 unless extra gives that too.
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        entry.insert(it.key(), it.value());
    registry.entries.insert(key, entry);
    return entry;
}

QJsonObject ContentEntry(const QString &key, const QByteArray &bytes, int version)
{
    return {{QStringLiteral("key"), key},
            {QStringLiteral("version"), version},
            {QStringLiteral("bytes"), bytes.size()},
            {QStringLiteral("sha256"),
             QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())},
            {QStringLiteral("url"), QStringLiteral("/api/v2/content/versions/%1").arg(version)},
            {QStringLiteral("state"), QStringLiteral("published")},
            {QStringLiteral("title"), key}};
}

QByteArray ContentManifest(const QJsonArray &entries)
{
    return QJsonDocument(QJsonObject {{QStringLiteral("schemaVersion"), 1}, {QStringLiteral("entries"), entries}})
        .toJson(QJsonDocument::Compact);
}
