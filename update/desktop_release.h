#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

// The release that the desktop's own release feed announces, and the rules
// the feed and its versions are held to.
struct DesktopRelease {
    QString version;
    QString notes;
    QString sha256;
    QString sourceCommit;
    QUrl downloadUrl;
    qint64 bytes = 0;
};

constexpr int kMaxFeedBytes = 131072;

// https, a host, no user, query or fragment, port 443 or none.
bool IsPlainHttpsUrl(const QUrl &url);
// Four dot-separated decimal components without leading zeros, each at most
// 65535; appends them to components when given.
bool ParseVersion(const QString &text, QList<int> *components = nullptr);
// 1 when a is newer, -1 when older, 0 when equal or either is no release version.
int CompareVersions(const QString &a, const QString &b);
// Fills release only when the feed document passes every rule.
bool ParseDesktopFeed(const QByteArray &body, const QUrl &feedUrl, const QString &channel, DesktopRelease *release);
