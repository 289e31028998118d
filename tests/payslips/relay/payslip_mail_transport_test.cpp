/*
 * Runs payslip transports against a live relay process and checks both what each transport reports
 * and what the relay saw. Tests make requests through AccountClient::PayrollRequest(), which hands
 * out a transport or null, and pass most of them to Run(), which starts one, waits for it to
 * finish, takes its result and deletes it. A few tests build a transport directly to reach states
 * in which the client would hand out none. The main relay process and its request log last for the
 * whole run, while rules and held requests are reset before each test. The wire budget is shared
 * across clients, so a transport left alive in one test disturbs the next.
 */
#include "payslips/relay/payslip_mail_transport.h"
#include "payslips/relay/relay_identifiers.h"
#include "tests/payslips/payroll_relay_process.h"
#include "update/account/account_client.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The relay is started with this token and the clients send it, so both sides have to use the same
// value for the relay to report a request as authorized.
const QByteArray kToken = "relay-test-token-5c1f";

QJsonObject Profile()
{
    return QJsonObject{{QStringLiteral("account_id"), QStringLiteral("acct-1")}};
}

// A default-constructed request is already a status request: the relay logs it under "status"
// without any field being set.
PayslipWireRequest StatusRequest()
{
    return PayslipWireRequest();
}

// Returns its argument unchanged. Its use is to give a braced list the type QJsonObject, so that
// the elements of a QJsonArray in the rules below are built as objects and not as nested arrays or
// values.
QJsonObject Step(const QJsonObject &step)
{
    return step;
}

} // namespace

class PayslipMailTransportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void StatusWithItsHeaders();
    void BatchUploadedAndCommitted();
    void ErrorAnswerAndRetryAfter();
    void AnswerSizes_data();
    void AnswerSizes();
    void RedirectNotFollowed();
    void DroppedConnection();
    void Origins_data();
    void Origins();
    void PlainLoopbackHttp();
    void DeadlineZero();
    void FifthTransportRefused();
    void SignOutMidUpload();
    void AbortWhileHeld();
    void BridgeRefusals();

private:
    // Runs the transport to its end and returns its result.
    TransportResult Run(PayslipMailTransport *transport);
    // An empty url means the main relay's own address. validForMs is how long the session stays
    // usable; the default of 600000 is ten minutes, well beyond the longest wait in Run().
    std::unique_ptr<AccountClient> Client(const QString &url = QString(), qint64 validForMs = 600000);

    PayrollRelayProcess m_relay;
};

void PayslipMailTransportTest::initTestCase()
{
    QString error;
    QVERIFY2(m_relay.Start(kToken, &error), qPrintable(error));
    // OpenSSL takes its default CA file from this variable. It has to be set before the first TLS
    // connection, or the relay's certificate would not be accepted.
    qputenv("SSL_CERT_FILE", QFile::encodeName(m_relay.CaFile()));
}

void PayslipMailTransportTest::init()
{
    m_relay.SetRules(QJsonObject());
    m_relay.ClearHeld();
    // Polls instead of comparing once, because budget may be given back only after the event loop
    // has run. A transport leaked by an earlier test makes this check fail here, in the test that
    // follows it.
    QTRY_COMPARE(WireBudgetCount(), 0);
}

TransportResult PayslipMailTransportTest::Run(PayslipMailTransport *transport)
{
    // Null means the client refused the request. The caller then gets a default result, so its own
    // checks have to tell that apart from a real answer.
    if (!transport)
        return TransportResult();
    // The spy must exist before Start(), since a refused transport may finish inside that call.
    QSignalSpy finished(transport, &PayslipMailTransport::Finished);
    transport->Start();
    // The second call checks that starting twice is harmless: RedirectNotFollowed counts a single
    // request at the relay after both calls.
    transport->Start();
    // wait() only sees signals that arrive while it waits. Without this test, a transport that had
    // already finished would cost the full 90 seconds.
    if (!finished.count())
        finished.wait(90000);
    // Read before the delete, and while the session is still the one the request was made in; a
    // later session change would replace the result with an error.
    const TransportResult result = transport->Result();
    delete transport;
    return result;
}

std::unique_ptr<AccountClient> PayslipMailTransportTest::Client(const QString &url, qint64 validForMs)
{
    return std::make_unique<AccountClient>(QUrl(url.isEmpty() ? m_relay.BaseUrl() : url), kToken, Profile(),
                                           validForMs);
}

void PayslipMailTransportTest::StatusWithItsHeaders()
{
    auto client = Client();
    const TransportResult result = Run(client->PayrollRequest(StatusRequest(), this));
    QVERIFY2(result.errorKind.isEmpty(), qPrintable(result.errorKind));
    QCOMPARE(result.status, 200);
    QCOMPARE(result.retryAfterSeconds, 0);
    const QJsonObject answer = QJsonDocument::fromJson(result.body).object();
    QCOMPARE(answer.value("apiVersion").toInt(), 1);

    const QList<QJsonObject> requests = m_relay.RequestsFor(QStringLiteral("status"));
    QVERIFY(!requests.isEmpty());
    // The log also holds requests from earlier tests, so the newest entry is the one made here.
    const QJsonObject seen = requests.last();
    QVERIFY(seen.value("authorized").toBool());
    QCOMPARE(seen.value("userAgent").toString(), QStringLiteral("ZembrakPayroll/1"));
    QCOMPARE(seen.value("accept").toString(), QStringLiteral("application/json"));
    QCOMPARE(seen.value("acceptEncoding").toString(), QStringLiteral("gzip"));
    QCOMPARE(seen.value("contentType").toString(), QStringLiteral("application/json; charset=utf-8"));
    QCOMPARE(seen.value("bodyBytes").toInt(), 0);
    const QJsonArray names = seen.value("headerNames").toArray();
    for (const QJsonValue &name : names)
        QVERIFY2(name.toString().compare(QLatin1String("X-Request-ID"), Qt::CaseInsensitive) != 0, "request id sent");
    QVERIFY(client->LivePayrollTransportCount() == 0);
}

// Walks one batch through its whole life, and the order matters: the start answer gives the
// batchId that the other three requests need, the upload moves the item to "uploaded", the page
// then shows the batch as "staged" and gives the revision that the commit must quote. The payload
// hash is the same at start and commit.
void PayslipMailTransportTest::BatchUploadedAndCommitted()
{
    auto client = Client();
    PayslipWireRequest start;
    start.kind = RelayRequestKind::StartBatch;
    const QString key = NewUuidText();
    start.body = QJsonObject{{"batchKey", key}, {"displayName", "人事部"}, {"senderRevision", "7"},
                             {"itemCount", 1}, {"payloadSha256", Sha256Hex("payload")}};
    TransportResult result = Run(client->PayrollRequest(start, this));
    QCOMPARE(result.status, 200);
    const QString batchId = QJsonDocument::fromJson(result.body).object().value("batchId").toString();
    QVERIFY(IsCanonicalUuid(batchId));

    const QByteArray attachment(70000, 'x');   // more than one write chunk
    PayslipWireRequest upload;
    upload.kind = RelayRequestKind::UploadAttachment;
    upload.batchId = batchId;
    upload.sourceRow = 2;
    upload.attachment = attachment;
    upload.maxAttachmentBytes = 1 << 20;
    // The row, size and hash here repeat what the request itself carries. They are derived from
    // the same attachment, so changing its length above keeps them in agreement.
    upload.metadata = QJsonObject{{"sourceRow", 2}, {"recipient", "zhang@example.com"}, {"subject", "工资条"},
                                  {"body", "您好"}, {"filename", "张三.xlsx"}, {"bytes", attachment.size()},
                                  {"sha256", Sha256Hex(attachment)}};
    result = Run(client->PayrollRequest(upload, this));
    QVERIFY2(result.errorKind.isEmpty(), qPrintable(result.errorKind));
    QCOMPARE(result.status, 200);   // the relay checks the multipart layout byte for byte
    QCOMPARE(QJsonDocument::fromJson(result.body).object().value("itemState").toString(), QStringLiteral("uploaded"));

    PayslipWireRequest page;
    page.kind = RelayRequestKind::Page;
    page.batchId = batchId;
    result = Run(client->PayrollRequest(page, this));
    const QJsonObject state = QJsonDocument::fromJson(result.body).object();
    QCOMPARE(state.value("state").toString(), QStringLiteral("staged"));
    // The request sets no page size, so the limit of 50 is what the client sends by default.
    QCOMPARE(m_relay.RequestsFor("page").last().value("query").toString(), QStringLiteral("limit=50"));

    PayslipWireRequest commit;
    commit.kind = RelayRequestKind::Commit;
    commit.batchId = batchId;
    // The revision comes from the page read after the upload and is passed on as the JSON value
    // received, not from the senderRevision given at the start.
    commit.body = QJsonObject{{"operationId", NewUuidText()}, {"expectedRevision", state.value("revision")},
                              {"payloadSha256", Sha256Hex("payload")}};
    result = Run(client->PayrollRequest(commit, this));
    QCOMPARE(result.status, 200);
    QCOMPARE(QJsonDocument::fromJson(result.body).object().value("state").toString(), QStringLiteral("completed"));
    // One item gives one ledger entry. The relay is shared by the whole run, so a commit added to
    // an earlier test could change this count.
    QCOMPARE(m_relay.Ledger().size(), 1);
}

void PayslipMailTransportTest::ErrorAnswerAndRetryAfter()
{
    // The steps are used up in order, one per request: the first call gets 429, the second 503. An
    // HTTP error status is still an answer, so errorKind stays empty and the body is passed on for
    // the caller to read.
    m_relay.SetRules(QJsonObject{
        {"status", QJsonArray{Step({{"status", 429}, {"headers", QJsonObject{{"Retry-After", "2"}}},
                                    {"body", QJsonObject{{"error", QJsonObject{{"code", "rate_limited"}}}}}}),
                              Step({{"status", 503}, {"headers", QJsonObject{{"Retry-After", "86400"}}},
                                    {"body", "{}"}})}}});
    auto client = Client();
    TransportResult result = Run(client->PayrollRequest(StatusRequest(), this));
    QVERIFY(result.errorKind.isEmpty());
    QCOMPARE(result.status, 429);
    QCOMPARE(result.retryAfterSeconds, 2);
    QVERIFY(result.body.contains("rate_limited"));
    result = Run(client->PayrollRequest(StatusRequest(), this));
    QCOMPARE(result.status, 503);
    // The wait is capped at an hour: 86400 comes back as 3600, while the 2 above passes unchanged.
    QCOMPARE(result.retryAfterSeconds, 3600);
}

void PayslipMailTransportTest::AnswerSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("errorKind");
    // The two rows sit on either side of the limit: 16384 bytes (16 * 1024) are delivered whole,
    // one byte more is an error.
    QTest::newRow("16384") << 16384 << QString();
    QTest::newRow("16385") << 16385 << "response_too_large";
}

void PayslipMailTransportTest::AnswerSizes()
{
    QFETCH(int, size);
    QFETCH(QString, errorKind);
    m_relay.SetRules(QJsonObject{{"status", QJsonArray{Step({{"bodySize", size}})}}});
    auto client = Client();
    const TransportResult result = Run(client->PayrollRequest(StatusRequest(), this));
    QCOMPARE(result.errorKind, errorKind);
    // An answer that is too large leaves an empty body, not its first 16384 bytes.
    QCOMPARE(result.body.size(), errorKind.isEmpty() ? size : 0);
}

void PayslipMailTransportTest::RedirectNotFollowed()
{
    // The target is the relay's own status path, so a client that followed the redirect would
    // leave a second "status" entry in the log and the count below would be before + 2.
    m_relay.SetRules(QJsonObject{{"status", QJsonArray{Step(
        {{"status", 302}, {"headers", QJsonObject{{"Location", m_relay.BaseUrl() + "/api/v2/payroll-mail/status"}}},
         {"body", "{}"}})}}});
    auto client = Client();
    const int before = m_relay.RequestsFor("status").size();
    const TransportResult result = Run(client->PayrollRequest(StatusRequest(), this));
    QCOMPARE(result.errorKind, QStringLiteral("redirect_rejected"));
    QCOMPARE(result.status, 302);
    QCOMPARE(m_relay.RequestsFor("status").size(), before + 1);
}

void PayslipMailTransportTest::DroppedConnection()
{
    // With "repeat" the drop stays in force after the first request, so a new attempt by the
    // network layer would not get a normal answer either.
    m_relay.SetRules(QJsonObject{{"status", QJsonArray{Step({{"drop", true}, {"repeat", true}})}}});
    auto client = Client();
    const TransportResult result = Run(client->PayrollRequest(StatusRequest(), this));
    QCOMPARE(result.errorKind, QStringLiteral("network_unknown"));
    // No HTTP answer arrived, so there is no status to report.
    QCOMPARE(result.status, 0);
}

void PayslipMailTransportTest::Origins_data()
{
    QTest::addColumn<QString>("url");
    // Plain http is refused for the name localhost, although PlainLoopbackHttp shows it accepted
    // for the literal 127.0.0.1. The https rows fail because an origin may hold neither a path nor
    // a user.
    QTest::newRow("http localhost") << "http://localhost:1";
    QTest::newRow("http other host") << "http://10.0.0.1";
    QTest::newRow("with a path") << "https://127.0.0.1:1/api";
    QTest::newRow("with user") << "https://u@127.0.0.1:1";
    QTest::newRow("ftp") << "ftp://127.0.0.1";
}

void PayslipMailTransportTest::Origins()
{
    QFETCH(QString, url);
    auto client = Client(url);
    // The client still hands out a transport for a bad origin; the refusal shows up as its result,
    // not as null.
    QCOMPARE(Run(client->PayrollRequest(StatusRequest(), this)).errorKind, QStringLiteral("invalid_origin"));
}

void PayslipMailTransportTest::PlainLoopbackHttp()
{
    PayrollRelayProcess plain;
    QString error;
    // The third argument makes this second relay serve plain http, as the address check below
    // confirms. It lives only for this test and leaves m_relay alone.
    QVERIFY2(plain.Start(kToken, &error, true), qPrintable(error));
    QVERIFY(plain.BaseUrl().startsWith(QLatin1String("http://127.0.0.1:")));
    auto client = Client(plain.BaseUrl());
    const TransportResult result = Run(client->PayrollRequest(StatusRequest(), this));
    QVERIFY2(result.errorKind.isEmpty(), qPrintable(result.errorKind));
    QCOMPARE(result.status, 200);
}

void PayslipMailTransportTest::DeadlineZero()
{
    for (const qint64 remaining : {qint64(0), qint64(-5)}) {
        // Built directly because the client would return null with no time left. The session check
        // answers true, so the deadline is the only reason left for the error; zero and negative
        // values are treated alike.
        auto *transport = new PayslipMailTransport(QUrl(m_relay.BaseUrl()), StatusRequest(), kToken, remaining, 1);
        transport->SetSessionCheck([] { return true; });
        QCOMPARE(Run(transport).errorKind, QStringLiteral("session_context_expired"));
    }
    // A client whose time has run out makes no transport at all.
    auto client = Client(QString(), 0);
    QVERIFY(!client->PayrollRequest(StatusRequest(), this));
}

void PayslipMailTransportTest::FifthTransportRefused()
{
    // Holding every status request keeps the four transports unfinished, and with them their
    // places in the budget.
    m_relay.SetRules(QJsonObject{{"status", QJsonArray{Step({{"hold", "before"}, {"repeat", true}})}}});
    auto client = Client();
    QList<PayslipMailTransport *> held;
    // QSignalSpy cannot be copied, so the list holds shared pointers to the spies.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (int i = 0; i < 4; ++i) {
        PayslipMailTransport *transport = client->PayrollRequest(StatusRequest(), this);
        QVERIFY(transport);
        spies.append(std::make_shared<QSignalSpy>(transport, &PayslipMailTransport::Finished));
        transport->Start();
        held.append(transport);
    }
    QCOMPARE(WireBudgetCount(), 4);
    QVERIFY(!client->PayrollRequest(StatusRequest(), this));

    // The client gives null once four are alive, so the fifth is built by hand. It takes no place
    // in the budget: the count stays at 4 after it is created and after it has run and been
    // deleted.
    auto *fifth = new PayslipMailTransport(QUrl(m_relay.BaseUrl()), StatusRequest(), kToken, 60000, 1);
    fifth->SetSessionCheck([] { return true; });
    QCOMPARE(WireBudgetCount(), 4);
    QCOMPARE(Run(fifth).errorKind, QStringLiteral("client_memory_budget"));
    QCOMPARE(WireBudgetCount(), 4);

    // A session change ends the held ones; their results are withheld.
    client->AbortPayrollTransports();
    for (int i = 0; i < 4; ++i) {
        // The abort may already have finished a transport before this loop reaches it, so the
        // count is checked before waiting.
        if (!spies.at(i)->count())
            QVERIFY(spies.at(i)->wait(20000));
        QCOMPARE(held.at(i)->Result().errorKind, QStringLiteral("session_context_changed"));
        delete held.at(i);
    }
    QTRY_COMPARE(WireBudgetCount(), 0);
}

// Ends the session while the relay is holding an upload. The transport must still finish, but what
// it reports is the session change, with status 0, and no part of the exchange.
void PayslipMailTransportTest::SignOutMidUpload()
{
    auto client = Client();
    PayslipWireRequest start;
    start.kind = RelayRequestKind::StartBatch;
    start.body = QJsonObject{{"batchKey", NewUuidText()}, {"displayName", ""}, {"senderRevision", "7"},
                             {"itemCount", 1}, {"payloadSha256", Sha256Hex("p")}};
    const QString batchId = QJsonDocument::fromJson(Run(client->PayrollRequest(start, this)).body)
                                .object().value("batchId").toString();
    m_relay.SetRules(QJsonObject{{"upload", QJsonArray{Step({{"hold", "before"}})}}});
    PayslipWireRequest upload;
    upload.kind = RelayRequestKind::UploadAttachment;
    upload.batchId = batchId;
    upload.sourceRow = 2;
    upload.attachment = "abc";
    upload.maxAttachmentBytes = 100;
    upload.metadata = QJsonObject{{"sourceRow", 2}, {"recipient", "a@b.cn"}, {"subject", "s"}, {"body", "b"},
                                  {"filename", "a.xlsx"}, {"bytes", 3}, {"sha256", Sha256Hex("abc")}};
    PayslipMailTransport *transport = client->PayrollRequest(upload, this);
    QVERIFY(transport);
    // The attachment counts against the byte budget as soon as the transport exists, before
    // Start(): "abc" is 3 bytes.
    QCOMPARE(WireBudgetBytes(), qint64(3));
    QSignalSpy finished(transport, &PayslipMailTransport::Finished);
    transport->Start();
    // Signing out before the relay holds the request would test an upload that had not yet
    // arrived, so this wait is needed.
    QTRY_VERIFY_WITH_TIMEOUT(m_relay.Held("upload"), 20000);
    client->SignOut();
    QVERIFY(finished.count() || finished.wait(20000));
    QVERIFY(transport->IsFinished());
    QCOMPARE(transport->Result().errorKind, QStringLiteral("session_context_changed"));
    QCOMPARE(transport->Result().status, 0);
    delete transport;
    QCOMPARE(client->LivePayrollTransportCount(), 0);
    QTRY_COMPARE(WireBudgetBytes(), qint64(0));
}

void PayslipMailTransportTest::AbortWhileHeld()
{
    // Without "repeat" the hold applies to one request only, the first one below.
    m_relay.SetRules(QJsonObject{{"status", QJsonArray{Step({{"hold", "before"}})}}});
    auto client = Client();
    PayslipMailTransport *transport = client->PayrollRequest(StatusRequest(), this);
    QSignalSpy finished(transport, &PayslipMailTransport::Finished);
    QCOMPARE(transport->Result().errorKind, QString());   // nothing before the end
    transport->Start();
    QTRY_VERIFY_WITH_TIMEOUT(m_relay.Held("status"), 20000);
    transport->Abort();
    QVERIFY(finished.count() || finished.wait(20000));
    // The session is unchanged: the abort itself shows.
    QCOMPARE(transport->Result().errorKind, QStringLiteral("network_unknown"));
    delete transport;

    // Aborted before it starts: it never sends.
    transport = client->PayrollRequest(StatusRequest(), this);
    const int before = m_relay.RequestsFor("status").size();
    transport->Abort();
    // Run() starts the aborted transport, which then ends without sending. The error differs from
    // the one above: session_context_expired before the start, network_unknown once a request was
    // on its way.
    QCOMPARE(Run(transport).errorKind, QStringLiteral("session_context_expired"));
    QCOMPARE(m_relay.RequestsFor("status").size(), before);
}

// The cases in which the client returns null instead of a transport, so callers have to check the
// pointer before using it. The last part covers a result that goes stale after its transport has
// finished.
void PayslipMailTransportTest::BridgeRefusals()
{
    auto client = Client();
    PayslipWireRequest bad;
    bad.kind = RelayRequestKind::Commit;
    bad.batchId = QStringLiteral("NOT-A-UUID");
    QVERIFY(!client->PayrollRequest(bad, this));

    client->SetBusy(true);
    QVERIFY(!client->PayrollRequest(StatusRequest(), this));
    client->SetBusy(false);

    PayslipWireRequest huge;
    huge.kind = RelayRequestKind::UploadAttachment;
    huge.batchId = NewUuidText();
    huge.sourceRow = 2;
    // One byte over 100 MiB (104857600). The request's own maximum is set higher and the size and
    // hash in the metadata match, so neither of these can be the reason for the refusal.
    huge.attachment = QByteArray(104857601, 'a');
    huge.maxAttachmentBytes = 200000000;
    huge.metadata = QJsonObject{{"sourceRow", 2}, {"recipient", "a@b.cn"}, {"subject", "s"}, {"body", "b"},
                                {"filename", "a.xlsx"}, {"bytes", huge.attachment.size()},
                                {"sha256", Sha256Hex(huge.attachment)}};
    QVERIFY(!client->PayrollRequest(huge, this));

    // Each of these two clients lacks just one thing, the account or the token, so each refusal
    // has a single cause.
    AccountClient noAccount(QUrl(m_relay.BaseUrl()), kToken, QJsonObject(), 60000);
    QVERIFY(!noAccount.PayrollRequest(StatusRequest(), this));
    AccountClient noToken(QUrl(m_relay.BaseUrl()), QByteArray(), Profile(), 60000);
    QVERIFY(!noToken.PayrollRequest(StatusRequest(), this));
    client->SignOut();
    QVERIFY(!client->PayrollRequest(StatusRequest(), this));

    // Signing in again as the same user does not revive an older result.
    client->SignIn(kToken, Profile(), 60000);
    PayslipMailTransport *transport = client->PayrollRequest(StatusRequest(), this);
    QVERIFY(transport);
    QSignalSpy finished(transport, &PayslipMailTransport::Finished);
    transport->Start();
    // The request finishes under the first sign-in, but its result is deliberately not read yet.
    QVERIFY(finished.wait(30000));
    client->SignIn(kToken, Profile(), 60000);
    // Result() looks at the session when it is called, not when the transport finished. The token
    // and profile are equal in both sign-ins, so comparing those values would not be enough to
    // notice the change.
    QCOMPARE(transport->Result().errorKind, QStringLiteral("session_context_changed"));
    delete transport;
}

// The tests need an event loop for signals and networking but no GUI, hence the guiless main. The
// moc include after it is required because a class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(PayslipMailTransportTest)
#include "payslip_mail_transport_test.moc"
