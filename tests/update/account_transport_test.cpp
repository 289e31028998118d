/*
 * Checks what AccountTransport sends, when it tries again and how it reports the outcome. The
 * tests that go over the network set rules for a path, let Run take one transport to its end, then
 * compare the TransportResult with the requests the server recorded. The time-out, factory and URL
 * tables send nothing and only look at what is built or accepted. One server lives through all
 * tests: its files stay, while its rules and recorded requests are cleared before each test.
 */
#include "tests/platform/http/loopback_https_server.h"
#include "update/account_transport.h"

#include <QJsonArray>
#include <QtTest>

// The server JSON transport against a loopback HTTPS server whose answers
// the tests script.

class AccountTransportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void transientAnswersAreRetried();
    void stalledContentReadIsTriedAgain();
    void retryAfterEndsTheRequest_data();
    void retryAfterEndsTheRequest();
    void clientErrorIsNotRetried();
    void cutBodyIsIncomplete();
    void compressedBodyIsComplete();
    void oversizedBodyIsInvalid();
    void headersOfContentRequests();
    void postIsNotRetried();
    void attemptTimeOuts_data();
    void attemptTimeOuts();
    void contentTransports_data();
    void contentTransports();
    void serverUrls_data();
    void serverUrls();

private:
    // Takes a transport that has not been started and blocks until it is done.
    TransportResult Run(AccountTransport &transport);
    LoopbackHttpsServer m_server;
};

// Starts the server and gives it the files that answer a request when no rule applies. A path
// without a file, such as a content version, gets a 404.
void AccountTransportTest::initTestCase()
{
    QString error;
    QVERIFY2(m_server.Start(&error), qPrintable(error));
    // Names the server's own CA as the root to trust. It has to be set before the first
    // connection, or the certificate check would fail.
    qputenv("SSL_CERT_FILE", QFile::encodeName(m_server.CaFile()));
    m_server.AddFile(QStringLiteral("api/v2/content/manifest"), QByteArray("{\"items\":[]}"));
    // The size matters: oversizedBodyIsInvalid allows exactly one byte less.
    m_server.AddFile(QStringLiteral("api/v2/content/public"), QByteArray(20000, 'p'));
    m_server.AddFile(QStringLiteral("api/v2/account"), QByteArray(1000, 'a'));
}

// Runs before each test and each data row, so that a repeating rule or an earlier request cannot
// leak into the next count.
void AccountTransportTest::init()
{
    m_server.ClearRules();
    m_server.ClearRequests();
}

TransportResult AccountTransportTest::Run(AccountTransport &transport)
{
    // The result is read only after wait returns, when the transport's thread no longer writes it.
    transport.start();
    transport.wait();
    return transport.Result();
}

void AccountTransportTest::transientAnswersAreRetried()
{
    // Two rules, each used up by one request: the first and second attempt get 503, and the third
    // finds no rule left and gets the file.
    m_server.SetRules(
        {{"/api/v2/content/manifest", QJsonArray {QJsonObject {{"status", 503}}, QJsonObject {{"status", 503}}}}});
    // The fifth argument is true for a GET and false for a POST; the last is the largest body
    // accepted, in bytes.
    AccountTransport transport(m_server.BaseUrl(), QStringLiteral("/api/v2/content/manifest"), {}, "t", true, nullptr,
                               AccountTransport::kMaxResponseBytes);
    const TransportResult result = Run(transport);
    QCOMPARE(result.status, 200);
    QCOMPARE(result.errorKind, QString());
    QCOMPARE(result.stage, QStringLiteral("complete"));
    QCOMPARE(result.body, QByteArray("{\"items\":[]}"));
    const QList<QJsonObject> requests = m_server.RequestsFor(QStringLiteral("/api/v2/content/manifest"));
    QCOMPARE(requests.size(), 3);
    // Three distinct ids from three requests show that an attempt gets an id of its own and does
    // not reuse the one before.
    QSet<QString> ids;
    for (const QJsonObject &request : requests)
        ids.insert(request.value("headers").toObject().value("x-request-id").toString());
    QCOMPARE(ids.size(), 3);
    // The result keeps an id that was really sent, so it can be matched with the server's record.
    // 36 is the length of a UUID's text with its four hyphens and no braces.
    QVERIFY(ids.contains(result.requestId));
    QCOMPARE(result.requestId.size(), 36);
}

// A content read gets at most 5 s for its answer, so a server that stalls
// longer is asked again within the 15 s budget.
void AccountTransportTest::stalledContentReadIsTriedAgain()
{
    // The 7 s sleep outlasts the 5 s limit by two seconds. The rule is then used up, so the second
    // attempt is answered at once.
    m_server.SetRules({{"/api/v2/content/manifest", QJsonArray {QJsonObject {{"sleep", 7}, {"serve", true}}}}});
    AccountTransport transport(m_server.BaseUrl(), QStringLiteral("/api/v2/content/manifest"), {}, {}, true, nullptr,
                               AccountTransport::kMaxResponseBytes);
    const TransportResult result = Run(transport);
    QCOMPARE(result.status, 200);
    QCOMPARE(result.errorKind, QString());
    QCOMPARE(result.body, QByteArray("{\"items\":[]}"));
    // Polled, because the stalled request may be recorded only after the client already has its
    // result.
    QTRY_COMPARE(m_server.RequestsFor(QStringLiteral("/api/v2/content/manifest")).size(), 2);
}

void AccountTransportTest::retryAfterEndsTheRequest_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("seconds");
    // The second column is the wait reported in seconds: 120 is kept, 99999 is cut to 3600, and a
    // date gives 0 as if there were no header.
    QTest::newRow("120") << "120" << 120;
    QTest::newRow("capped") << "99999" << 3600;
    QTest::newRow("a date is ignored") << "Wed, 21 Oct 2026 07:28:00 GMT" << 0;
}

void AccountTransportTest::retryAfterEndsTheRequest()
{
    QFETCH(QString, header);
    QFETCH(int, seconds);
    // Only the first answer carries the header. The other two 503s are there for the row whose
    // header is ignored, so that its retries run out and the status stays 503.
    m_server.SetRules({{"/api/v2/content/manifest",
                        QJsonArray {QJsonObject {{"status", 503}, {"headers", QJsonObject {{"Retry-After", header}}}},
                                    QJsonObject {{"status", 503}}, QJsonObject {{"status", 503}}}}});
    AccountTransport transport(m_server.BaseUrl(), QStringLiteral("/api/v2/content/manifest"), {}, {}, true, nullptr,
                               AccountTransport::kMaxResponseBytes);
    const TransportResult result = Run(transport);
    QCOMPARE(result.status, 503);
    QCOMPARE(result.retryAfterSeconds, seconds);
    // A wait the transport understood ends the request after one attempt, leaving the waiting to
    // the caller; with 0 all three attempts are made.
    QCOMPARE(m_server.RequestsFor(QStringLiteral("/api/v2/content/manifest")).size(), seconds ? 1 : 3);
}

void AccountTransportTest::clientErrorIsNotRetried()
{
    AccountTransport transport(m_server.BaseUrl(), QStringLiteral("/api/v2/content/versions/12"), {}, {}, true, nullptr,
                               AccountTransport::kMaxResponseBytes);
    const TransportResult result = Run(transport);
    QCOMPARE(result.status, 404);
    // An error status is still a complete answer, so errorKind stays empty. Callers have to look
    // at status as well.
    QCOMPARE(result.errorKind, QString());
    QCOMPARE(m_server.RequestsFor(QStringLiteral("/api/v2/content/versions/12")).size(), 1);
}

void AccountTransportTest::cutBodyIsIncomplete()
{
    // Without repeat the rule would serve one attempt only and the second would succeed with the
    // whole file.
    m_server.SetRules({{"/api/v2/content/public", QJsonArray {QJsonObject {{"cut_after", 60}, {"repeat", true}}}}});
    AccountTransport transport(m_server.BaseUrl(), QStringLiteral("/api/v2/content/public"), {}, {}, true, nullptr,
                               AccountTransport::kMaxResponseBytes);
    const TransportResult result = Run(transport);
    QCOMPARE(result.errorKind, QStringLiteral("incomplete_response"));
    QCOMPARE(result.stage, QStringLiteral("body"));
    // A cut body is tried again like a 503, and the error is reported only after the third
    // attempt.
    QCOMPARE(m_server.RequestsFor(QStringLiteral("/api/v2/content/public")).size(), 3);
}

void AccountTransportTest::compressedBodyIsComplete()
{
    // 20000 equal bytes shrink to a small fraction, so the length sent and the length decoded
    // differ widely. That difference must not be taken for a cut body.
    m_server.SetRules({{"/api/v2/content/public", QJsonArray {QJsonObject {{"gzip", true}}}}});
    AccountTransport transport(m_server.BaseUrl(), QStringLiteral("/api/v2/content/public"), {}, {}, true, nullptr,
                               AccountTransport::kMaxResponseBytes);
    const TransportResult result = Run(transport);
    QCOMPARE(result.errorKind, QString());
    QCOMPARE(result.body, QByteArray(20000, 'p'));
    QVERIFY(m_server.RequestsFor(QStringLiteral("/api/v2/content/public"))
                .first()
                .value("headers")
                .toObject()
                .value("accept-encoding")
                .toString()
                .contains("gzip"));
}

void AccountTransportTest::oversizedBodyIsInvalid()
{
    // One byte below the file's 20000, the closest size that has to be refused.
    AccountTransport transport(m_server.BaseUrl(), QStringLiteral("/api/v2/content/public"), {}, {}, true, nullptr,
                               19999);
    const TransportResult result = Run(transport);
    // The status of the answer is kept although its body is dropped, so a 200 alone does not mean
    // there is a body to use.
    QCOMPARE(result.status, 200);
    QCOMPARE(result.errorKind, QStringLiteral("invalid_response"));
    QCOMPARE(result.stage, QStringLiteral("body"));
    QVERIFY(result.body.isEmpty());
}

// Compares the headers of two content reads made from one signed-in session, to show which of them
// carry the token.
void AccountTransportTest::headersOfContentRequests()
{
    AccountSession session;
    session.serverBaseUrl = m_server.BaseUrl();
    session.accountId = QStringLiteral("a-1");
    session.bearerToken = QStringLiteral("secret-token");
    // The factory returns null for a path it refuses, hence the check before use. The test owns
    // the transport, as no parent is passed.
    std::unique_ptr<AccountTransport> manifest(
        CreateContentTransport(session, QStringLiteral("/api/v2/content/manifest"), nullptr));
    QVERIFY(manifest);
    QCOMPARE(Run(*manifest).status, 200);
    const QJsonObject sent =
        m_server.RequestsFor(QStringLiteral("/api/v2/content/manifest")).last().value("headers").toObject();
    QCOMPARE(sent.value("accept").toString(), QStringLiteral("application/json"));
    QCOMPARE(sent.value("content-type").toString(), QStringLiteral("application/json"));
    QCOMPARE(sent.value("x-zembrak-social-schema").toString(), QStringLiteral("2"));
    QCOMPARE(sent.value("authorization").toString(), QStringLiteral("Bearer secret-token"));
    QCOMPARE(sent.value("user-agent").toString(), QStringLiteral("ZembrakAccounts/1"));

    std::unique_ptr<AccountTransport> publicContent(
        CreateContentTransport(session, QStringLiteral("/api/v2/content/public"), nullptr));
    QCOMPARE(Run(*publicContent).status, 200);
    const QJsonObject plain =
        m_server.RequestsFor(QStringLiteral("/api/v2/content/public")).last().value("headers").toObject();
    // The session has a token, but the public content is asked for without it.
    QVERIFY(!plain.contains("authorization"));
}

void AccountTransportTest::postIsNotRetried()
{
    // One 503 only: a second attempt would get the file and status 200, so a retry would show in
    // both the status and the count. A POST may already have taken effect, so sending it twice
    // could act twice.
    m_server.SetRules({{"/api/v2/account", QJsonArray {QJsonObject {{"status", 503}}}}});
    AccountTransport transport(m_server.BaseUrl(), QStringLiteral("/api/v2/account"), "{\"a\":1}", "t", false, nullptr,
                               AccountTransport::kMaxResponseBytes);
    const TransportResult result = Run(transport);
    QCOMPARE(result.status, 503);
    const QList<QJsonObject> requests = m_server.RequestsFor(QStringLiteral("/api/v2/account"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().value("method").toString(), QStringLiteral("POST"));
    // The schema header belongs to content requests; this path goes without it.
    QVERIFY(!requests.first().value("headers").toObject().contains("x-zembrak-social-schema"));
}

// The limits depend on path and method together and shrink with the time the request has already
// used.
void AccountTransportTest::attemptTimeOuts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("get");
    QTest::addColumn<int>("elapsedMs");   // of the whole request before the attempt
    QTest::addColumn<int>("connectMs");
    QTest::addColumn<int>("receiveMs");
    QTest::addColumn<int>("totalMs");
    // A content read: 3.5 s to resolve, connect and send, so that a stalled
    // connection is tried three times within the 15 s budget.
    QTest::newRow("content read, first attempt") << "/api/v2/content/manifest" << true << 0 << 3500 << 5000 << 15000;
    // 12000 of 15000 ms are used, which leaves 3000. That cuts the read limit from 5000 and the
    // total to 3000, while the connect limit stays at 3500 and the total ends the attempt first.
    QTest::newRow("content read, late attempt") << "/api/v2/content/public" << true << 12000 << 3500 << 3000 << 3000;
    QTest::newRow("account read") << "/api/v2/account" << true << 0 << 10000 << 10000 << 40000;
    // The same path as the first row, but a POST: it gets the longer limits of the account
    // requests.
    QTest::newRow("content post") << "/api/v2/content/manifest" << false << 0 << 10000 << 10000 << 40000;
}

void AccountTransportTest::attemptTimeOuts()
{
    QFETCH(QString, path);
    QFETCH(bool, get);
    QFETCH(int, elapsedMs);
    QFETCH(int, connectMs);
    QFETCH(int, receiveMs);
    QFETCH(int, totalMs);
    const AccountTransport transport(m_server.BaseUrl(), path, {}, "t", get, nullptr,
                                     AccountTransport::kMaxResponseBytes);
    // Only builds the request for an attempt, so the transport can be const and is never started.
    const platform::http::Request request = transport.AttemptRequest(elapsedMs);
    // QCOMPARE wants the same type on both sides, hence the casts from the durations' own count
    // type.
    QCOMPARE(int(request.connectTimeout.count()), connectMs);
    QCOMPARE(int(request.readTimeout.count()), receiveMs);
    QCOMPARE(int(request.totalTimeout.count()), totalMs);
    QCOMPARE(QString::fromStdString(request.url), m_server.BaseUrl() + path);
}

void AccountTransportTest::contentTransports_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("publicOnly");
    QTest::addColumn<bool>("made");
    QTest::newRow("public") << "/api/v2/content/public" << true << true;
    QTest::newRow("manifest") << "/api/v2/content/manifest" << false << true;
    // A session limited to public content gets no transport for the manifest, though the path
    // itself is a valid one.
    QTest::newRow("manifest, public only") << "/api/v2/content/manifest" << true << false;
    QTest::newRow("version 12") << "/api/v2/content/versions/12" << false << true;
    // A version is a number from 1 up without leading zeros, so 0 and 012 are refused while 12 is
    // taken.
    QTest::newRow("version 0") << "/api/v2/content/versions/0" << false << false;
    QTest::newRow("version 012") << "/api/v2/content/versions/012" << false << false;
    QTest::newRow("other path") << "/api/v2/account" << false << false;
}

void AccountTransportTest::contentTransports()
{
    QFETCH(QString, path);
    QFETCH(bool, publicOnly);
    QFETCH(bool, made);
    AccountSession session;
    // The transport is created but not started, so this host is not contacted.
    session.serverBaseUrl = QStringLiteral("https://server.example");
    session.publicOnly = publicOnly;
    std::unique_ptr<AccountTransport> transport(CreateContentTransport(session, path, nullptr));
    QCOMPARE(transport != nullptr, made);
}

void AccountTransportTest::serverUrls_data()
{
    QTest::addColumn<QString>("url");
    // Whether plain http to a loopback address is permitted, not whether the address is one.
    QTest::addColumn<bool>("loopback");
    QTest::addColumn<bool>("valid");
    QTest::newRow("https with /") << "https://server.example/" << false << true;
    QTest::newRow("https bare") << "https://server.example" << false << true;
    // Only an empty path or a single slash passes, since request paths are appended to the base
    // URL.
    QTest::newRow("with a path") << "https://server.example/api" << false << false;
    QTest::newRow("with a query") << "https://server.example/?a=1" << false << false;
    QTest::newRow("with a user") << "https://user@server.example/" << false << false;
    QTest::newRow("with a fragment") << "https://server.example/#x" << false << false;
    // The permission covers loopback addresses alone: http to a name is refused even with it.
    QTest::newRow("http to a name") << "http://server.example/" << true << false;
    QTest::newRow("http to loopback, allowed") << "http://127.0.0.1:8080" << true << true;
    QTest::newRow("http to loopback, not allowed") << "http://127.0.0.1:8080" << false << false;
    QTest::newRow("no host") << "https:///" << false << false;
}

void AccountTransportTest::serverUrls()
{
    QFETCH(QString, url);
    QFETCH(bool, loopback);
    QFETCH(bool, valid);
    QCOMPARE(ValidateServerUrl(QUrl(url), loopback), valid);
}

QTEST_GUILESS_MAIN(AccountTransportTest)
#include "account_transport_test.moc"
