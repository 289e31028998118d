#pragma once

#include <QDate>
#include <QMap>
#include <QString>

// One published content item as listed by the server.
struct PublishedContentItem {
    QString localPath;
    QString sha256;       // 64 lower-case hex characters
    qint64 size = 0;
    QDate effectiveFrom;  // invalid: in effect from the start
    QDate effectiveUntil; // invalid: open-ended
};

// The process-wide index of server-published content. Used from the GUI
// thread; the refresh thread fills a state of its own that the session then
// assigns here.
class PublishedContentRegistry
{
public:
    // Fresh state: empty content folder, today's date, local files accepted.
    PublishedContentRegistry();

    static PublishedContentRegistry &Instance();

    // The verified local copy of a listed key (in effect today, size and
    // SHA-256 matching), else empty; for a key not listed, the fallback
    // while local files are accepted, else empty.
    static QString VerifiedFilePath(const QString &key, const QString &fallbackPath);
    // The same against this registry.
    QString VerifiedPath(const QString &key, const QString &fallbackPath) const;

    QString contentFolder;
    QDate date;
    bool localFallback = true;
    QString noticeText;
    QMap<QString, PublishedContentItem> entries;
};
