#include "platform/http/http_session.h"
#include "tests/platform/http/loopback_https_server.h"
#include "tests/support/scoped_environment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace platform::http;

namespace {

QByteArray Pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
    return bytes;
}

// A loopback port nothing listens on (bound, read, released).
quint16 UnusedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

QJsonObject Step(std::initializer_list<QPair<QString, QJsonValue>> members)
{
    QJsonObject step;
    for (const auto &member : members)
        step.insert(member.first, member.second);
    return step;
}

// The file whose existence lets a held answer go (the server's "hold_until").
const char kGate[] = "answer-may-go";

} // namespace

class HttpSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void WholeFile();
    void DecodesGzipAndSendsAcceptEncoding_data();
    void DecodesGzipAndSendsAcceptEncoding();
    void RangeFromOffset();
    void RedirectIsReturnedNotFollowed();
    void RefusedBeforeSending_data();
    void RefusedBeforeSending();
    void UnknownAuthorityFailsTls();
    void TimeOuts_data();
    void TimeOuts();
    void CutConnectionIsAnError();
    void ReusesConnection();
    void ParallelRequestsShareSession();
    void SlowReaderGetsEveryByte();
    void StatusStages();
    void BodyLimit();
    void CancelFlagStopsWaiting();
    void RequestConnectTimeOutStopsStalledHandshake();
    void PostSendsBody();
    void SlowUploadAgainstReadTimeOut_data();
    void SlowUploadAgainstReadTimeOut();
    void ProxyFromEnvironment();

private:
    ClientSettings Settings() const;
    std::string Url(const QString &path) const { return (m_server.BaseUrl() + path).toStdString(); }
    QString GatePath() const { return QDir(m_server.StateDir()).filePath(QLatin1String(kGate)); }
    void OpenGate() const { QFile(GatePath()).open(QIODevice::WriteOnly); }

    LoopbackHttpsServer m_server;
    QByteArray m_file;
};

ClientSettings HttpSessionTest::Settings() const
{
    ClientSettings settings;
    settings.caFile = m_server.CaFile().toStdString();
    settings.connectTimeout = std::chrono::milliseconds(5000);
    settings.readTimeout = std::chrono::milliseconds(10000);
    settings.userAgent = "LoopbackTest/1";
    return settings;
}

void HttpSessionTest::initTestCase()
{
    QString error;
    QVERIFY2(m_server.Start(&error), qPrintable(error));
    m_file = Pattern(200000);
    m_server.AddFile(QStringLiteral("data/file.bin"), m_file);
    m_server.AddFile(QStringLiteral("big.bin"), Pattern(5 * 1024 * 1024));
}

void HttpSessionTest::init()
{
    QFile::remove(GatePath());
    m_server.ClearRules();
    m_server.ClearRequests();
}

void HttpSessionTest::WholeFile()
{
    Session session(Settings());
    Request request;
    request.url = Url(QStringLiteral("/data/file.bin"));
    const Result result = session.Fetch(request, 1 << 20);
    QVERIFY2(!result.error, result.error.message.c_str());
    QCOMPARE(result.status, 200L);
    QCOMPARE(QByteArray::fromStdString(result.body), m_file);
    const auto requests = m_server.Requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0]["headers"].toObject()["user-agent"].toString(), QStringLiteral("LoopbackTest/1"));

    Error error;
    auto response = session.Send(request, &error);
    QVERIFY(response);
    QCOMPARE(response->ContentLength(), std::int64_t(m_file.size()));
    QVERIFY(response->HeaderValue("etag").has_value());
}

void HttpSessionTest::DecodesGzipAndSendsAcceptEncoding_data()
{
    QTest::addColumn<QString>("acceptEncoding");
    QTest::addColumn<bool>("serverCompresses");
    QTest::newRow("gzip asked and sent") << "gzip" << true;
    QTest::newRow("identity asked") << "identity" << false;
}

void HttpSessionTest::DecodesGzipAndSendsAcceptEncoding()
{
    QFETCH(QString, acceptEncoding);
    QFETCH(bool, serverCompresses);
    m_server.SetRules({{"/data/file.bin", QJsonArray{Step({{"gzip", true}})}}});
    Session session(Settings());
    Request request;
    request.url = Url(QStringLiteral("/data/file.bin"));
    request.acceptEncoding = acceptEncoding.toStdString();
    Error error;
    auto response = session.Send(request, &error);
    QVERIFY2(response, error.message.c_str());
    QCOMPARE(response->HeaderValue("Content-Encoding").has_value(), serverCompresses);
    QCOMPARE(response->ContentLength() == -1, serverCompresses);
    std::string body;
    bool overLimit = false;
    QVERIFY(!response->ReadAll(1 << 20, &body, &overLimit));
    QCOMPARE(QByteArray::fromStdString(body), m_file);
    QCOMPARE(m_server.Requests().at(0)["headers"].toObject()["accept-encoding"].toString(), acceptEncoding);
}

void HttpSessionTest::RangeFromOffset()
{
    Session session(Settings());
    Request request;
    request.url = Url(QStringLiteral("/data/file.bin"));
    request.headers = {{"Range", "bytes=1000-"}};
    const Result result = session.Fetch(request, 1 << 20);
    QCOMPARE(result.status, 206L);
    QCOMPARE(QByteArray::fromStdString(result.body), m_file.mid(1000));
}

void HttpSessionTest::RedirectIsReturnedNotFollowed()
{
    m_server.SetRules({{"/moved", QJsonArray{Step({{"status", 302},
        {"headers", QJsonObject{{"Location", "/data/file.bin"}}}, {"repeat", true}})}}});
    Session session(Settings());
    Request request;
    request.url = Url(QStringLiteral("/moved"));
    const Result result = session.Fetch(request, 1 << 20);
    QVERIFY(!result.error);
    QCOMPARE(result.status, 302L);
    QCOMPARE(m_server.Requests().size(), 1);
}

void HttpSessionTest::RefusedBeforeSending_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("headerValue");
    QTest::addColumn<int>("kind");
    QTest::newRow("plain http") << "http://127.0.0.1:%1/data/file.bin" << "x" << int(TransportError::SchemeRefused);
    QTest::newRow("file scheme") << "file:///etc/passwd" << "x" << int(TransportError::SchemeRefused);
    QTest::newRow("not a URL") << "https://[bad" << "x" << int(TransportError::InvalidRequest);
    QTest::newRow("line break in header") << "https://127.0.0.1:%1/data/file.bin" << "a\r\nInjected: 1"
                                          << int(TransportError::InvalidRequest);
}

void HttpSessionTest::RefusedBeforeSending()
{
    QFETCH(QString, url);
    QFETCH(QString, headerValue);
    QFETCH(int, kind);
    Session session(Settings());
    Request request;
    request.url = url.arg(m_server.Port()).toStdString();
    request.headers = {{"If-Range", headerValue.toStdString()}};
    Error error;
    QVERIFY(!session.Send(request, &error));
    QCOMPARE(int(error.kind), kind);
    QVERIFY(m_server.Requests().isEmpty());
}

void HttpSessionTest::UnknownAuthorityFailsTls()
{
    ScopedEnvironment environment;
    environment.Unset("SSL_CERT_FILE");
    ClientSettings settings = Settings();
    settings.caFile.clear();
    Session session(settings);
    Request request;
    request.url = Url(QStringLiteral("/data/file.bin"));
    Error error;
    QVERIFY(!session.Send(request, &error));
    QCOMPARE(int(error.kind), int(TransportError::Tls));

    environment.Set("SSL_CERT_FILE", m_server.CaFile().toUtf8());
    Session fromEnvironment(settings);
    QVERIFY(fromEnvironment.Send(request, &error));
}

void HttpSessionTest::TimeOuts_data()
{
    QTest::addColumn<int>("readTimeoutMs");
    QTest::addColumn<int>("totalTimeoutMs");
    QTest::newRow("read time-out") << 500 << 0;
    QTest::newRow("total time-out") << 0 << 500;
}

void HttpSessionTest::TimeOuts()
{
    QFETCH(int, readTimeoutMs);
    QFETCH(int, totalTimeoutMs);
    // The answer is held until the request has ended: only a time-out ends it.
    m_server.SetRules({{"/data/file.bin", QJsonArray{Step({{"hold_until", kGate}})}}});
    ClientSettings settings = Settings();
    settings.readTimeout = std::chrono::milliseconds(readTimeoutMs);
    Session session(settings);
    Request request;
    request.url = Url(QStringLiteral("/data/file.bin"));
    request.totalTimeout = std::chrono::milliseconds(totalTimeoutMs);
    Error error;
    const bool sent = session.Send(request, &error) != nullptr;
    OpenGate();
    QVERIFY(!sent);
    QCOMPARE(int(error.kind), int(TransportError::Timeout));
}

void HttpSessionTest::CutConnectionIsAnError()
{
    m_server.SetRules({{"/data/file.bin", QJsonArray{Step({{"cut_after", 1000}})}}});
    Session session(Settings());
    Request request;
    request.url = Url(QStringLiteral("/data/file.bin"));
    Error error;
    auto response = session.Send(request, &error);
    QVERIFY(response);
    std::string body;
    bool overLimit = false;
    error = response->ReadAll(1 << 20, &body, &overLimit);
    QCOMPARE(int(error.kind), int(TransportError::Transfer));
    QCOMPARE(body.size(), std::size_t(1000));
    QCOMPARE(QByteArray::fromStdString(body), m_file.left(1000));
}

void HttpSessionTest::ReusesConnection()
{
    Session session(Settings());
    Request request;
    request.url = Url(QStringLiteral("/data/file.bin"));
    for (int i = 0; i < 3; ++i) {
        Error error;
        auto response = session.Send(request, &error);
        QVERIFY(response);
        QCOMPARE(response->ReusedConnection(), i > 0);
        std::string body;
        bool overLimit = false;
        QVERIFY(!response->ReadAll(1 << 20, &body, &overLimit));
    }
    const auto requests = m_server.Requests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests[1]["client_port"], requests[0]["client_port"]);
    QCOMPARE(requests[2]["client_port"], requests[0]["client_port"]);
}

void HttpSessionTest::ParallelRequestsShareSession()
{
    Session session(Settings());
    std::vector<std::thread> threads;
    std::atomic_int good{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 3; ++i) {
                Request request;
                request.url = Url(QStringLiteral("/data/file.bin"));
                const Result result = session.Fetch(request, 1 << 20);
                if (!result.error && result.status == 200 && QByteArray::fromStdString(result.body) == m_file)
                    ++good;
            }
        });
    }
    for (auto &thread : threads)
        thread.join();
    QCOMPARE(good.load(), 12);
}

void HttpSessionTest::SlowReaderGetsEveryByte()
{
    Session session(Settings());
    Request request;
    request.url = Url(QStringLiteral("/big.bin"));
    std::uint64_t lastProgress = 0;
    request.progress = [&](std::uint64_t received, std::int64_t total) {
        lastProgress = received;
        return total == 5 * 1024 * 1024;
    };
    Error error;
    auto response = session.Send(request, &error);
    QVERIFY(response);
    QByteArray received;
    char chunk[4096];
    for (;;) {
        std::size_t got = 0;
        QVERIFY(!response->Read(chunk, sizeof chunk, &got));
        if (got == 0)
            break;
        received.append(chunk, int(got));
    }
    QCOMPARE(received, Pattern(5 * 1024 * 1024));
    QCOMPARE(lastProgress, std::uint64_t(received.size()));
}

void HttpSessionTest::StatusStages()
{
    Session session(Settings());
    QList<RequestStage> stages;
    Request request;
    request.url = Url(QStringLiteral("/data/file.bin"));
    request.status = [&stages](RequestStage stage) { stages << stage; };
    QVERIFY(!session.Fetch(request, 1 << 20).error);
    QCOMPARE(stages, (QList<RequestStage>{RequestStage::Sending, RequestStage::HeadersReceived,
                                          RequestStage::BodyComplete}));
    stages.clear();
    m_server.SetRules({{"/data/file.bin", QJsonArray{Step({{"cut_after", 10}})}}});
    session.Fetch(request, 1 << 20);
    QCOMPARE(stages, (QList<RequestStage>{RequestStage::Sending, RequestStage::HeadersReceived, RequestStage::Failed}));
    stages.clear();
    request.url = "http://127.0.0.1:1/";
    session.Fetch(request, 1 << 20);
    QCOMPARE(stages, (QList<RequestStage>{RequestStage::Sending, RequestStage::Failed}));
}

void HttpSessionTest::BodyLimit()
{
    Session session(Settings());
    Request request;
    request.url = Url(QStringLiteral("/data/file.bin"));
    Result exact = session.Fetch(request, m_file.size());
    QVERIFY(!exact.error);
    QVERIFY(!exact.overLimit);
    Result over = session.Fetch(request, m_file.size() - 1);
    QVERIFY(!over.error);
    QVERIFY(over.overLimit);
    QCOMPARE(over.body.size(), std::size_t(m_file.size() - 1));
}

void HttpSessionTest::CancelFlagStopsWaiting()
{
    // Held until the request has ended: only the cancel flag ends it.
    m_server.SetRules({{"/data/file.bin", QJsonArray{Step({{"hold_until", kGate}})}}});
    Session session(Settings());
    Request request;
    request.url = Url(QStringLiteral("/data/file.bin"));
    request.cancel = std::make_shared<std::atomic_bool>(false);
    std::thread canceller([flag = request.cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        flag->store(true);
    });
    Error error;
    const bool sent = session.Send(request, &error) != nullptr;
    canceller.join();
    OpenGate();
    QVERIFY(!sent);
    QCOMPARE(int(error.kind), int(TransportError::Cancelled));
}

// A listener that takes connections and never speaks TLS: only the
// request's own connect time-out ends the handshake, since the session's
// would outlast the test (its watchdog then cancels, which fails the check).
void HttpSessionTest::RequestConnectTimeOutStopsStalledHandshake()
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(listener >= 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    QCOMPARE(bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    QCOMPARE(listen(listener, 8), 0);
    QCOMPARE(getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length), 0);
    const auto closeListener = qScopeGuard([listener] { close(listener); });

    ClientSettings settings = Settings();
    settings.connectTimeout = std::chrono::minutes(10);
    settings.readTimeout = std::chrono::milliseconds(0);
    Session session(settings);
    Request request;
    request.url = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/data/file.bin";
    request.connectTimeout = std::chrono::milliseconds(300);
    request.cancel = std::make_shared<std::atomic_bool>(false);
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!done.wait_for(lock, std::chrono::minutes(2), [&] { return finished; }))
            request.cancel->store(true);
    });
    Error error;
    const bool sent = session.Send(request, &error) != nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex);
        finished = true;
    }
    done.notify_all();
    watchdog.join();
    QVERIFY(!sent);
    QCOMPARE(int(error.kind), int(TransportError::Timeout));
}

void HttpSessionTest::PostSendsBody()
{
    m_server.SetRules({{"/api", QJsonArray{Step({{"status", 201}, {"body", "made"}})}}});
    Session session(Settings());
    Request request;
    request.method = "POST";
    request.url = Url(QStringLiteral("/api"));
    request.body = "{\"a\":1}";
    request.headers = {{"Content-Type", "application/json"}};
    const Result result = session.Fetch(request, 100);
    QCOMPARE(result.status, 201L);
    QCOMPARE(result.body, std::string("made"));
    const auto requests = m_server.Requests();
    QCOMPARE(requests[0]["method"].toString(), QStringLiteral("POST"));
    QCOMPARE(requests[0]["headers"].toObject()["content-length"].toString(), QStringLiteral("7"));
}

void HttpSessionTest::SlowUploadAgainstReadTimeOut_data()
{
    QTest::addColumn<int>("readBytesPerSecond");
    QTest::addColumn<bool>("answered");
    // Four seconds in all, twice the read time-out, but never a pause as
    // long as it (the last bytes the socket buffers take are read soon after).
    QTest::newRow("upload keeps moving") << 6 * 1024 * 1024 << true;
    QTest::newRow("upload stalls") << 1 << false;
}

// The wait for the answer's headers counts from the last body bytes sent,
// as WinHTTP's send and receive time-outs count per step.
void HttpSessionTest::SlowUploadAgainstReadTimeOut()
{
    QFETCH(int, readBytesPerSecond);
    QFETCH(bool, answered);
    m_server.SetRules({{"/upload", QJsonArray{Step({{"read_drip", readBytesPerSecond}, {"status", 201},
                                                    {"body", "taken"}})}}});
    ClientSettings settings = Settings();
    settings.readTimeout = std::chrono::milliseconds(2000);
    Session session(settings);
    Request request;
    request.method = "POST";
    request.url = Url(QStringLiteral("/upload"));
    request.body = Pattern(24 * 1024 * 1024).toStdString();
    request.totalTimeout = std::chrono::milliseconds(60000);
    const Result result = session.Fetch(request, 100);
    if (answered) {
        QVERIFY2(!result.error, result.error.message.c_str());
        QCOMPARE(result.status, 201L);
        QCOMPARE(result.body, std::string("taken"));
    } else {
        QCOMPARE(int(result.error.kind), int(TransportError::Timeout));
    }
}

void HttpSessionTest::ProxyFromEnvironment()
{
    const quint16 deadPort = UnusedPort();
    ScopedEnvironment environment;
    for (const char *name : {"NO_PROXY", "no_proxy", "ALL_PROXY", "all_proxy", "HTTPS_PROXY"})
        environment.Unset(name);
    environment.Set("https_proxy", QByteArray("http://127.0.0.1:") + QByteArray::number(deadPort));
    Session session(Settings());
    Request request;
    request.url = Url(QStringLiteral("/data/file.bin"));
    Error error;
    QVERIFY(!session.Send(request, &error));
    QCOMPARE(int(error.kind), int(TransportError::Connect));
    QVERIFY(m_server.Requests().isEmpty());

    environment.Set("NO_PROXY", "127.0.0.1");
    QVERIFY2(session.Send(request, &error), error.message.c_str());

    // A session told to ignore proxies reaches the server whatever the environment says.
    environment.Unset("NO_PROXY");
    ClientSettings direct = Settings();
    direct.noProxy = true;
    Session directSession(direct);
    QVERIFY2(directSession.Send(request, &error), error.message.c_str());
}

QTEST_GUILESS_MAIN(HttpSessionTest)
#include "http_session_test.moc"
