#pragma once

#include <QDate>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <memory>

// One published content item as listed by the server.
struct PublishedContentItem {
    QString localPath;
    QString sha256;       // 64 lower-case hex characters
    qint64 size = 0;
    QDate effectiveFrom;  // invalid: in effect from the start
    QDate effectiveUntil; // invalid: open-ended
};

// The process-wide index of server-published content. Instance() is the GUI
// thread's working copy; the refresh thread fills a state of its own that the
// session then assigns there. Calculations on other threads never read it:
// they take the published snapshot, an immutable copy that Publish() replaces
// as a whole, so a swap never changes a registry a calculation already holds.
class PublishedContentRegistry
{
public:
    // Fresh state: empty content folder, today's date, local files accepted.
    PublishedContentRegistry();

    static PublishedContentRegistry &Instance();

    // Publishes a copy of the given state (GUI thread, after the session
    // assigned Instance()); any thread may then take it with Current().
    static void Publish(const PublishedContentRegistry &state);
    // The last published snapshot. Until the first Publish() it is Instance()
    // itself, as single-threaded callers and older tests expect.
    static std::shared_ptr<const PublishedContentRegistry> Current();

    // The verified local copy of a listed key (in effect today, size and
    // SHA-256 matching), else empty; for a key not listed, the fallback
    // while local files are accepted, else empty.
    static QString VerifiedFilePath(const QString &key, const QString &fallbackPath);
    // The same against this registry.
    QString VerifiedPath(const QString &key, const QString &fallbackPath) const;
    // The JSON object of the key's verified copy; an empty object without
    // one, or when its file does not open or holds no JSON object.
    static QJsonObject ReadObject(const QString &key);
    QJsonObject ReadVerifiedObject(const QString &key) const;
    // Whether the caller must take the key's data from this registry rather
    // than its built-in copy: always while local files are refused.
    static bool Governs(const QString &key);
    bool GovernsKey(const QString &key) const { return !localFallback || entries.contains(key); }

    QString contentFolder;
    QDate date;
    bool localFallback = true;
    QString noticeText;
    QMap<QString, PublishedContentItem> entries;
};
