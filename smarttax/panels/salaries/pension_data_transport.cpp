#include "smarttax/panels/salaries/pension_data_transport.h"

#include "platform/connection/server_connection_cache.h"
#include "smarttax/panels/salaries/pension_data_store.h"

#include <QElapsedTimer>

namespace RetirementUi {
namespace {

constexpr int kChunk = 8192;
constexpr int kMaxBody = 8 * 1024 * 1024;
constexpr qint64 kBodyTimeMs = 20000;
// Resolving and connecting, and each wait for the answer, have 5 s each; the
// whole exchange is bounded by the four steps and the body's time.
constexpr std::chrono::milliseconds kStepLimit {5000};
constexpr std::chrono::milliseconds kRequestLimit {4 * kStepLimit.count() + kBodyTimeMs};

}   // namespace

DataTransport::DataTransport(const QUrl &originUrl, QObject *parent) : QThread(parent), origin(originUrl) { }

DataTransport::~DataTransport()
{
    Abort();
    wait();
}

void DataTransport::Abort()
{
    requestInterruption();
    QMutexLocker lock(&m_requestLock);
    if (m_cancel)
        m_cancel->store(true);
}

platform::http::Request DataTransport::BuildRequest() const
{
    QUrl address;
    address.setScheme(origin.scheme());
    address.setHost(origin.host(QUrl::FullyDecoded));
    address.setPort(origin.port());
    address.setPath(QStringLiteral("/api/v1/pension/latest/"));
    platform::http::Request request;
    request.url = address.toString(QUrl::FullyEncoded).toStdString();
    request.headers = {{"Accept", "application/json"}};
    request.acceptEncoding = "gzip";
    request.connectTimeout = kStepLimit;
    request.readTimeout = kStepLimit;
    request.totalTimeout = kRequestLimit;
    return request;
}

void DataTransport::run()
{
    namespace http = platform::http;
    message = QStringLiteral("更新连接失败，已保留原地区数据。");
    if (!smarttax::IsValidPensionOrigin(origin))
        return;
    const std::shared_ptr<WinHttpConnection> connection =
        AcquireWinHttpConnection(origin, QStringLiteral("ZembrakPensionData/1"), false);
    if (!connection)
        return;

    http::Request request = BuildRequest();
    {
        QMutexLocker lock(&m_requestLock);
        if (isInterruptionRequested())
            return;
        m_cancel = std::make_shared<std::atomic_bool>(false);
        request.cancel = m_cancel;
    }

    http::Error error;
    const std::unique_ptr<http::Response> response = connection->session->Send(request, &error);
    if (!response)
        return;
    const long status = response->Status();
    if (status == 404) {
        message = QStringLiteral("后台尚未发布数据，仍使用当前数据。");
        return;
    }
    if (status != 200) {
        message = QStringLiteral("后台返回错误（%1），仍使用当前数据。").arg(status);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    char chunk[kChunk];
    while (!isInterruptionRequested()) {
        std::size_t got = 0;
        if (response->Read(chunk, sizeof chunk, &got))
            return;
        if (got == 0) {
            message.clear();
            return;
        }
        if (body.size() + static_cast<qint64>(got) > kMaxBody || clock.elapsed() > kBodyTimeMs) {
            body.clear();
            message = QStringLiteral("更新数据过大或超时，仍使用当前数据。");
            return;
        }
        body.append(chunk, static_cast<int>(got));
    }
}

}   // namespace RetirementUi
