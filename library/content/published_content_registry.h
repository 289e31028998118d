#pragma once

#include <QDate>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <memory>

// The content snapshot in use: the store folder its items are read from, the
// day it was taken, whether a consumer's built-in file may stand in for a key
// the snapshot does not publish, a notice for the user, and the manifest
// entries by key. A copyable value; assigning one to Instance() installs it
// (GUI thread only). Calculations on other threads never read Instance():
// they take the published snapshot, an immutable copy that Publish()
// replaces as a whole.
class PublishedContentRegistry
{
public:
    // Fresh: empty content folder, today's date, built-in files allowed.
    PublishedContentRegistry();

    static PublishedContentRegistry &Instance();

    // Publishes a copy of the given state (GUI thread, after it was
    // installed); any thread may then take it with Current().
    static void Publish(const PublishedContentRegistry &state);
    // The last published snapshot; until the first Publish() it is
    // Instance() itself, as single-threaded callers expect.
    static std::shared_ptr<const PublishedContentRegistry> Current();

    // "published", and the date within effectiveFrom … effectiveTo (both
    // optional ISO dates, inclusive; a date that does not parse fails).
    static bool IsInEffect(const QJsonObject &entry, const QDate &date);

    // The verified file of a published key (in effect on asOf, size and
    // SHA-256 matching; a contract as its ".docx" copy), the fallback for a
    // key not published while built-in files are allowed, else empty.
    static QString VerifiedFilePath(const QString &key, const QString &fallbackPath);
    QString VerifiedPath(const QString &key, const QString &fallbackPath) const;
    // The key's verified file as a JSON object; empty without one.
    static QJsonObject ReadObject(const QString &key);
    QJsonObject ReadVerifiedObject(const QString &key) const;
    // Whether the caller must take the key's data from the registry rather
    // than its built-in copy: always while built-in files are refused.
    static bool Governs(const QString &key);
    bool GovernsKey(const QString &key) const { return !allowsBuiltIn || entries.contains(key); }

    QString contentDirectory;
    QDate asOf;
    bool allowsBuiltIn = true;
    QString notice;
    QMap<QString, QJsonObject> entries;
};

// A 64-character fingerprint of the snapshot (its date and every entry),
// empty without entries; results quote it as their content version.
QString PublishedContentStamp(const PublishedContentRegistry &content);
