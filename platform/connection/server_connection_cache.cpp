#include "platform/connection/server_connection_cache.h"

#include <QMap>

#include <mutex>

namespace {

const int kMaxEntries = 12;
const std::chrono::milliseconds kTimeout{10000};

std::mutex &CacheMutex()
{
    static std::mutex mutex;
    return mutex;
}

// guarded by CacheMutex()
QMap<QString, std::shared_ptr<WinHttpConnection>> &Cache()
{
    static QMap<QString, std::shared_ptr<WinHttpConnection>> cache;
    return cache;
}

int PortOf(const QUrl &address)
{
    const int port = address.port();
    if (port > 0)
        return port;
    return address.scheme() == QLatin1String("https") ? 443 : 80;
}

} // namespace

QString WinHttpConnectionKey(const QUrl &address, const QString &userAgent, bool asynchronous)
{
    return address.scheme() + QLatin1Char('|') + address.host(QUrl::FullyDecoded)
        + QLatin1Char('|') + QString::number(PortOf(address)) + QLatin1Char('|') + userAgent
        + (asynchronous ? QStringLiteral("|async") : QStringLiteral("|sync"));
}

std::shared_ptr<WinHttpConnection> AcquireWinHttpConnection(const QUrl &address,
                                                            const QString &userAgent,
                                                            bool asynchronous)
{
    const QString host = address.host(QUrl::FullyDecoded);
    if (!address.isValid() || host.isEmpty())
        return nullptr;
    const QString key = WinHttpConnectionKey(address, userAgent, asynchronous);
    std::lock_guard<std::mutex> lock(CacheMutex());
    auto &cache = Cache();
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();

    auto connection = std::make_shared<WinHttpConnection>();
    connection->scheme = address.scheme();
    connection->host = host;
    connection->port = PortOf(address);
    connection->userAgent = userAgent;
    connection->asynchronous = asynchronous;
    connection->noProxy = host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost");
    platform::http::ClientSettings settings;
    settings.connectTimeout = kTimeout;
    settings.readTimeout = kTimeout;
    settings.userAgent = userAgent.toStdString();
    // Plain http only to this machine (a local trial server); anywhere else a
    // request over http is refused before anything is sent.
    settings.httpsOnly = !(address.scheme() == QLatin1String("http") && connection->noProxy);
    settings.noProxy = connection->noProxy;
    connection->session = std::make_shared<platform::http::Session>(settings);

    if (cache.size() >= kMaxEntries)
        cache.erase(cache.begin());
    cache.insert(key, connection);
    return connection;
}

int CachedWinHttpConnectionCount()
{
    std::lock_guard<std::mutex> lock(CacheMutex());
    return Cache().size();
}
