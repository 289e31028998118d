#include "update/manual_update_fetch.h"

#include "platform/connection/server_connection_cache.h"
#include "update/desktop_release.h"
#include "update/installer_file.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QSaveFile>

#include <chrono>

namespace {

constexpr std::size_t kChunk = 65536;
constexpr qint64 kMemoryLimitMs = 30000;
constexpr qint64 kDownloadLimitMs = 1800000;
constexpr qint64 kMaxInstallerBytes = 536870912;
constexpr qint64 kDownloadReceiveMs = 60000;
constexpr qint64 kMemoryReceiveMs = 10000;

}   // namespace

ManualUpdateFetch::ManualUpdateFetch(QObject *parent) : QThread(parent) { }

ManualUpdateFetch::~ManualUpdateFetch()
{
    Abort();
    wait();
}

void ManualUpdateFetch::Abort()
{
    requestInterruption();
    QMutexLocker lock(&m_requestLock);
    if (m_request)
        m_request->store(true);
}

void ManualUpdateFetch::run()
{
    namespace http = platform::http;
    const bool download = !savePath.isEmpty();
    const std::shared_ptr<WinHttpConnection> connection = AcquireWinHttpConnection(
        url, bridgeMode ? QStringLiteral("ZembrakBridge/1209") : QStringLiteral("ZembrakReleaseCheck/1"), false);
    if (!connection || isInterruptionRequested())
        return;
    QUrl address = url;
    if (!bridgeMode)
        address.setQuery(QString());
    address.setFragment(QString());
    http::Request request;
    request.url = address.toString(QUrl::FullyEncoded).toStdString();
    request.headers = {{"Cache-Control", "no-cache"}};
    // Feeds may come compressed; an installer is taken byte for byte.
    request.acceptEncoding = download ? "identity" : "";
    request.totalTimeout = std::chrono::milliseconds(download ? kDownloadLimitMs + 30000 : kMemoryLimitMs + 30000);
    // An installer server may pause longer between pieces than a feed.
    request.readTimeout = std::chrono::milliseconds(download ? kDownloadReceiveMs : kMemoryReceiveMs);
    {
        QMutexLocker lock(&m_requestLock);
        if (isInterruptionRequested())
            return;
        m_request = std::make_shared<std::atomic_bool>(false);
        request.cancel = m_request;
    }
    struct Clear {
        ManualUpdateFetch *fetch;
        ~Clear()
        {
            QMutexLocker lock(&fetch->m_requestLock);
            fetch->m_request.reset();
        }
    } clear {this};

    http::Error error;
    const std::unique_ptr<http::Response> response = connection->session->Send(request, &error);
    if (!response)
        return;
    httpStatus = static_cast<int>(response->Status());
    if (httpStatus != 200 && httpStatus != 204)
        return;

    QSaveFile file(savePath);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (download) {
        if (httpStatus != 200 || expectedBytes < 1 || expectedBytes > kMaxInstallerBytes)
            return;
        if (!file.open(QIODevice::WriteOnly))
            return;
    }
    QElapsedTimer clock;
    clock.start();
    qint64 total = 0;
    char chunk[kChunk];
    while (true) {
        if (isInterruptionRequested())
            return;   // an uncommitted save file is dropped
        std::size_t got = 0;
        if (response->Read(chunk, sizeof chunk, &got))
            return;
        if (got == 0)
            break;
        if (!download) {
            if (body.size() + static_cast<qint64>(got) > bodyLimit || clock.elapsed() > kMemoryLimitMs) {
                body.clear();
                return;
            }
            body.append(chunk, static_cast<int>(got));
            continue;
        }
        total += static_cast<qint64>(got);
        if (total > expectedBytes || clock.elapsed() > kDownloadLimitMs
            || file.write(chunk, static_cast<qint64>(got)) != static_cast<qint64>(got))
            return;
        digest.addData(chunk, static_cast<int>(got));
    }
    if (!download) {
        succeeded = true;
        return;
    }
    if (total != expectedBytes || QString::fromLatin1(digest.result().toHex()) != expectedSha256 || !file.commit())
        return;
    DesktopRelease expected;
    expected.version = expectedVersion;
    expected.sha256 = expectedSha256;
    expected.bytes = expectedBytes;
    succeeded = VerifyInstallerFile(savePath, expected);
}
