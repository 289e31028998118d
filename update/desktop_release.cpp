/*
 * Checks what a desktop update feed says and turns it into a DesktopRelease. ParseDesktopFeed()
 * relies on IsPlainHttpsUrl() for both addresses and on ParseVersion() for the version, and
 * CompareVersions() uses the same parser to order two versions. Nothing here touches the network
 * or carries results from one call to the next.
 */
#include "update/desktop_release.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

bool IsPlainHttpsUrl(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host(QUrl::FullyDecoded).isEmpty()
        && url.userInfo().isEmpty() && !url.hasFragment() && !url.hasQuery() && (url.port() == -1 || url.port() == 443);
}

bool ParseVersion(const QString &text, QList<int> *components)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)$"));
    if (!pattern.match(text).hasMatch())
        return false;
    QList<int> parsed;
    for (const QString &part : text.split(QLatin1Char('.'))) {
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        // Also catches numbers too large for an int, which clear ok; 1.2.3.65536 is no version.
        if (!ok || value > 65535)
            return false;
        parsed << value;
    }
    // Appends instead of replacing, so the caller passes an empty list; a rejected text adds
    // nothing.
    if (components)
        *components += parsed;
    return true;
}

int CompareVersions(const QString &a, const QString &b)
{
    QList<int> left;
    QList<int> right;
    // A result of 0 means equal or unreadable; a caller who must tell these apart runs
    // ParseVersion() first.
    if (!ParseVersion(a, &left) || !ParseVersion(b, &right))
        return 0;
    // The first difference decides, by number and not by text: 2.0.0.1218 is above 2.0.0.999.
    for (int i = 0; i < 4; ++i)
        if (left.at(i) != right.at(i))
            return left.at(i) > right.at(i) ? 1 : -1;
    return 0;
}

bool ParseDesktopFeed(const QByteArray &body, const QUrl &feedUrl, const QString &channel, DesktopRelease *release)
{
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    static const QRegularExpression commit(QStringLiteral("^[0-9a-f]{40}$"));
    if (body.size() > kMaxFeedBytes || !IsPlainHttpsUrl(feedUrl))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return false;
    const QJsonObject feed = document.object();
    if (feed.value(QStringLiteral("schemaVersion")).toDouble(-1) != 1
        || feed.value(QStringLiteral("product")).toString() != QLatin1String("zembrak-expert"))
        return false;
    if (feed.value(QStringLiteral("channel")).toString() != channel)
        return false;
    const QString version = feed.value(QStringLiteral("version")).toString();
    const QString notes = feed.value(QStringLiteral("notes")).toString();
    if (!ParseVersion(version) || notes.size() > 4000)
        return false;
    const QUrl download(feed.value(QStringLiteral("downloadUrl")).toString());
    // The download must come from the host that served the feed.
    if (!IsPlainHttpsUrl(download) || download.host(QUrl::FullyDecoded) != feedUrl.host(QUrl::FullyDecoded))
        return false;
    const QString sha256 = feed.value(QStringLiteral("sha256")).toString();
    const QString sourceCommit = feed.value(QStringLiteral("sourceCommit")).toString();
    if (!digest.match(sha256).hasMatch() || !commit.match(sourceCommit).hasMatch())
        return false;
    // A missing size becomes -1 and fails; the upper bound is 8 GiB, inclusive.
    const double bytes = feed.value(QStringLiteral("bytes")).toDouble(-1);
    if (!std::isfinite(bytes) || bytes <= 0 || bytes > 8589934592.0 || bytes != std::floor(bytes))
        return false;
    // Nothing is written before the last check has passed, so a false result leaves the caller's
    // release as it was.
    release->version = version;
    release->notes = notes;
    release->sha256 = sha256;
    release->sourceCommit = sourceCommit;
    release->downloadUrl = download;
    release->bytes = static_cast<qint64>(bytes);
    return true;
}
