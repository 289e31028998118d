/*
 * Runs the update client's network code against a real loopback HTTPS server: discovery, signed
 * metadata, the plain, compressed and patch downloads, and the handling of a busy server. A test
 * publishes a release or adds files, sets rules that bend the server's next answers, calls the
 * client, and then compares the returned message, the files on disk and the requests the server
 * recorded. One server, feed client and sample blob serve the whole run; init() clears rules and
 * requests in between, but added files stay. In the tables an empty error text stands for success.
 */
#include "launcher/handoff.h"
#include "launcher/release/blob_source.h"
#include "launcher/release/discovery.h"
#include "launcher/release/file_transfer.h"
#include "launcher/release/http_get.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/patch_index.h"
#include "tests/launcher/release_server.h"
#include "tests/launcher/stdout_capture.h"
#include "tests/support/test_install_tree.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace fixture;

namespace {

// Wraps the answers to one path in the form a rule takes. They are used in order, one for each
// request; when they run out the server serves the file itself, which is how a single 429 can be
// followed by a success.
QJsonArray Steps(std::initializer_list<QJsonObject> steps)
{
    QJsonArray array;
    for (const QJsonObject &step : steps)
        array.append(step);
    return array;
}

// Success becomes an empty string, so one QCOMPARE against the error column checks both the
// outcome and the wording.
QString Message(const lib::Status &status)
{
    return status.ok() ? QString() : QString::fromStdString(status.error().message());
}

template<typename T>
QString Message(const lib::Result<T> &result)
{
    return result.ok() ? QString() : QString::fromStdString(result.error().message());
}

// A file that cannot be opened reads as empty, which then fails the comparison with the expected
// content.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

// Holds the server and the sample data that the tests share. Since added files outlive a test, one
// that replaces a shared file has to put it back.
class ReleaseTransferTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void TooManyRequests_data();
    void TooManyRequests();
    void MetadataBodies_data();
    void MetadataBodies();
    void Discovery_data();
    void Discovery();
    void DeepDiscovery_data();
    void DeepDiscovery();
    void PlainDownload_data();
    void PlainDownload();
    void CompressedRoute();
    void PatchRoute();
    void FetchBlob_data();
    void FetchBlob();
    void DownloadWorkerHints();
    void DiscoveryTimesOut();
    void ReleaseHints_data();
    void ReleaseHints();
    void ConfirmPublished_data();
    void ConfirmPublished();
    void PatchIndexFaultsAreDropped_data();
    void PatchIndexFaultsAreDropped();
    void MetadataWithoutIndex();
    void CandidateChecks_data();
    void CandidateChecks();
    void BusyServerOnEveryRequest_data();
    void BusyServerOnEveryRequest();
    void BusyAnswerIsNotWaitedOut_data();
    void BusyAnswerIsNotWaitedOut();

private:
    // The server here is made without a public base, so Base() is the loopback address with its
    // port.
    web_url::Url Url(const QString &path) const
    {
        return web_url::parse((m_server.Base() + path).toStdString()).value();
    }

    ReleaseServer m_server;
    desktopdelta_http::FeedClient m_feed;
    QByteArray m_blob;
    QString m_digest;
};

void ReleaseTransferTest::initTestCase()
{
    QString error;
    // Has to come before the feed client is made, whose addresses contain the server's base URL.
    QVERIFY2(m_server.Start(&error), qPrintable(error));
    // Lets TLS verification accept the server's certificate through its own authority instead of
    // the system's list.
    qputenv("SSL_CERT_FILE", m_server.Http().CaFile().toUtf8());
    // Keeps loopback traffic away from a proxy set in the environment. Both spellings are set
    // because programs differ in which one they read.
    qputenv("NO_PROXY", "127.0.0.1");
    qputenv("no_proxy", "127.0.0.1");
    m_feed = m_server.Feed();
    m_blob = QByteArray(5000, 'b');
    // Byte i is i * 7 modulo 256: 0, 7, 14, and 3 at index 37. The pattern repeats only after 256
    // bytes, so a resume that joins at a wrong offset, such as 999 instead of 1000, changes the
    // digest.
    for (int i = 0; i < m_blob.size(); ++i)
        m_blob[i] = static_cast<char>(i * 7);
    m_digest = QString::fromLatin1(Sha256Hex(m_blob));
    m_server.Http().AddFile("blobs/" + m_digest, m_blob);
    m_server.Http().AddFile("meta/doc.json", QByteArray(1000, 'm'));
}

// QtTest runs this before each data row too, so request counts and rules start afresh for a row.
void ReleaseTransferTest::init()
{
    m_server.Http().ClearRules();
    m_server.Http().ClearRequests();
}

void ReleaseTransferTest::TooManyRequests_data()
{
    QTest::addColumn<QJsonArray>("steps");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("lines");
    // A lower bound that counts 25 ms on top of each announced wait: 1025 for one wait of 1 s, and
    // 7075 for 1 + 2 + 4 s with three times 25 ms.
    QTest::addColumn<int>("minimumMs");
    const QJsonObject busy3{{"status", 429}, {"headers", QJsonObject{{"Retry-After", "1"}}}};
    QTest::newRow("one wait of 1 s") << Steps({busy3}) << QString()
                                     << QStringList{"{\"retryAfter\":1,\"status\":\"retrying\"}"} << 1025;
    // A wait that is too long is not begun: the call fails on the first answer and announces
    // nothing.
    QTest::newRow("11 s is too long") << Steps({{{"status", 429}, {"headers", QJsonObject{{"Retry-After", "11"}}}}})
                                      << "server busy; retry later" << QStringList() << 0;
    // Without the header the client chooses the waits itself, doubling from 1 s to 2 s and 4 s.
    // The fourth 429 ends the attempt without a further wait.
    QTest::newRow("four answers without Retry-After")
        << Steps({{{"status", 429}}, {{"status", 429}}, {{"status", 429}}, {{"status", 429}}})
        << "server busy; retry later"
        << QStringList{"{\"retryAfter\":1,\"status\":\"retrying\"}", "{\"retryAfter\":2,\"status\":\"retrying\"}",
                       "{\"retryAfter\":4,\"status\":\"retrying\"}"}
        << 7075;
    // Only 429 is waited out. The text "status 503" is no client message but a mark for the test,
    // which then expects a response carrying that status.
    QTest::newRow("503 at once") << Steps({{{"status", 503}}}) << "status 503" << QStringList() << 0;
}

void ReleaseTransferTest::TooManyRequests()
{
    QFETCH(QJsonArray, steps);
    QFETCH(QString, error);
    QFETCH(QStringList, lines);
    QFETCH(int, minimumMs);
    m_server.Http().SetRules({{"/meta/doc.json", steps}});
    QElapsedTimer timer;
    timer.start();
    // Held in an optional so that the capture can end before the first check; a failing check then
    // reports to the real output.
    std::optional<StdoutCapture> capture(std::in_place);
    auto response = desktopdelta_http::http_get(m_feed, Url("/meta/doc.json"), std::nullopt, true);
    const QList<QByteArray> printed = capture->Lines();
    capture.reset();
    const qint64 elapsed = timer.elapsed();
    // At this level another HTTP status is still a response and not an error; judging it is left
    // to the code that reads the body.
    if (error.startsWith("status")) {
        QVERIFY(response.ok());
        QCOMPARE(QString("status %1").arg(response.value()->Status()), error);
    } else {
        QCOMPARE(Message(response), error);
    }
    QStringList texts;
    for (const QByteArray &line : printed)
        texts << QString::fromUtf8(line);
    QCOMPARE(texts, lines);
    // At least the announced waits; that no wait was skipped or added is
    // shown by the announcements and the number of requests below.
    QVERIFY2(elapsed >= minimumMs, qPrintable(QString::number(elapsed)));
    const auto requests = m_server.Http().RequestsFor("/meta/doc.json");
    // A success took the refused request and its repeat, so 2. A plain status took 1. Otherwise
    // there is one request more than there were waits: 0 + 1 for the 11 s row, 3 + 1 for the four
    // answers.
    QCOMPARE(requests.size(), error.isEmpty() ? 2 : (error.startsWith("status") ? 1 : lines.size() + 1));
    QCOMPARE(requests[0]["headers"].toObject()["cache-control"].toString(), QStringLiteral("no-cache"));
    QCOMPARE(requests[0]["headers"].toObject()["accept-encoding"].toString(), QStringLiteral("gzip"));
}

// The served document has 1000 bytes, so limits of 1000 and 999 sit on the two sides of the
// boundary.
void ReleaseTransferTest::MetadataBodies_data()
{
    QTest::addColumn<QJsonArray>("steps");
    QTest::addColumn<quint64>("limit");
    QTest::addColumn<QString>("error");
    QTest::newRow("exactly the limit") << QJsonArray() << quint64(1000) << QString();
    QTest::newRow("one byte over, length announced") << QJsonArray() << quint64(999) << "invalid metadata response";
    // The limit counts decoded bytes: a thousand equal letters are far smaller than 999 bytes
    // under gzip, yet are refused. The message differs from the row above because no usable length
    // was announced.
    QTest::newRow("one byte over, length unknown (gzip)") << Steps({{{"gzip", true}}}) << quint64(999)
                                                         << "metadata exceeds size limit";
    QTest::newRow("gzip within the limit") << Steps({{{"gzip", true}}}) << quint64(1000) << QString();
    // 404 and 410 get a message of their own, marked as expired, so that a caller can tell an
    // outdated address from a bad answer.
    QTest::newRow("404") << Steps({{{"status", 404}}}) << quint64(1000) << "download address expired";
    QTest::newRow("410") << Steps({{{"status", 410}}}) << quint64(1000) << "download address expired";
    QTest::newRow("204") << Steps({{{"status", 204}}}) << quint64(1000) << "invalid metadata response";
    QTest::newRow("302") << Steps({{{"status", 302}, {"headers", QJsonObject{{"Location", "/x"}}}}}) << quint64(1000)
                         << "invalid metadata response";
}

void ReleaseTransferTest::MetadataBodies()
{
    QFETCH(QJsonArray, steps);
    QFETCH(quint64, limit);
    QFETCH(QString, error);
    m_server.Http().SetRules({{"/meta/doc.json", steps}});
    auto response = desktopdelta_http::http_get(m_feed, Url("/meta/doc.json"), std::nullopt, true);
    // The request succeeds in each row, also for 404 or 302; the verdict comes from
    // read_metadata_body.
    QVERIFY(response.ok());
    const auto body = desktopdelta_http::read_metadata_body(std::move(response.value()), limit);
    QCOMPARE(Message(body), error);
    if (error == "download address expired")
        QVERIFY(body.error().is_expired());
    if (error.isEmpty())
        QCOMPARE(QByteArray::fromStdString(body.value()), QByteArray(1000, 'm'));
    QCOMPARE(m_server.Http().RequestsFor("/meta/doc.json").size(), 1);   // redirects are not followed
}

using DiscoveryEdit = std::function<void(QJsonObject &)>;
// QtTest stores column values in QVariant, which needs the function type declared as a metatype.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(DiscoveryEdit)

void ReleaseTransferTest::Discovery_data()
{
    QTest::addColumn<DiscoveryEdit>("edit");
    QTest::addColumn<QString>("error");
    const QString base = QStringLiteral("https://127.0.0.1:%1").arg(0);
    QTest::newRow("unknown member accepted") << DiscoveryEdit([](QJsonObject &d) { d["future"] = 1; }) << QString();
    // The sequence may be null, whereas null notes are refused further down: one member is
    // optional, the other required.
    QTest::newRow("sequence null") << DiscoveryEdit([](QJsonObject &d) { d["sequence"] = QJsonValue(); }) << QString();
    QTest::newRow("schema 4") << DiscoveryEdit([](QJsonObject &d) { d["schemaVersion"] = 4; }) << "invalid release discovery";
    // Together with the next row this fixes the limit: 16,000 is the last accepted length and
    // 16,001 the first refused.
    QTest::newRow("notes of 16,001 bytes") << DiscoveryEdit([](QJsonObject &d) { d["notes"] = QString(16001, 'n'); })
                                           << "invalid release discovery";
    QTest::newRow("notes of 16,000 bytes") << DiscoveryEdit([](QJsonObject &d) { d["notes"] = QString(16000, 'n'); })
                                           << QString();
    // The result holds the placeholder twice. It has to occur once, or the address of an object
    // would be ambiguous.
    QTest::newRow("template twice") << DiscoveryEdit([](QJsonObject &d) {
        d["blobUrlTemplate"] = d["blobUrlTemplate"].toString() + "/{sha256}";
    }) << "invalid release discovery";
    QTest::newRow("another brace") << DiscoveryEdit([](QJsonObject &d) {
        d["blobUrlTemplate"] = d["blobUrlTemplate"].toString() + "?v={x}";
    }) << "invalid object address template";
    // The host is the same and only the port differs, so this shows that the port counts when an
    // address is compared with the feed's.
    QTest::newRow("manifest on another port") << DiscoveryEdit([](QJsonObject &d) {
        d["manifestUrl"] = "https://127.0.0.1:1/m.json";
    }) << "untrusted download address";
    QTest::newRow("relative receipt") << DiscoveryEdit([](QJsonObject &d) { d["receiptUrl"] = "r.json"; })
                                      << "relative URL without a base";
    // The part in braces is filled in by PlacedIn from the edited text. The table cannot hold the
    // final wording, because that text contains the server's address and is known only after
    // publishing.
    QTest::newRow("required member null") << DiscoveryEdit([](QJsonObject &d) { d["notes"] = QJsonValue(); })
                                          << "invalid type: null, expected a string{value:notes}";
    QTest::newRow("release id missing") << DiscoveryEdit([](QJsonObject &d) { d.remove("releaseId"); })
                                        << "missing field `releaseId`{end}";
    QTest::newRow("sequence as text") << DiscoveryEdit([](QJsonObject &d) { d["sequence"] = "5"; })
                                      << "invalid type: string \"5\", expected u64{value:sequence}";
    // With several required members missing, the message names schemaVersion.
    QTest::newRow("only an unknown member") << DiscoveryEdit([](QJsonObject &d) { d = QJsonObject(); d["x"] = 1; })
                                   << "missing field `schemaVersion`{end}";
    // An empty function tells the test to publish nothing at all, instead of editing a discovery.
    QTest::newRow("no release") << DiscoveryEdit(nullptr) << "no release";
}

void ReleaseTransferTest::Discovery()
{
    QFETCH(DiscoveryEdit, edit);
    QFETCH(QString, error);
    const QString path = ReleaseServer::DiscoveryPath();
    if (!edit) {
        m_server.PublishNothing();
    } else {
        ReleaseServer::Options options;
        // Any 64 lower-case hex digits have the form of a digest. The launcher itself is not
        // fetched in this test, so no file has to match it.
        options.bootstrapSha256 = QByteArray(64, 'a');
        m_server.Publish({"r-5", 5, "2.0.0.5", {{"program/deskora", "x"}}}, options);
        // Starts from the document as published, so an edit touches one member and leaves the
        // other ones valid.
        QJsonObject discovery = QJsonDocument::fromJson(ReadAll(m_server.Http().Root() + path)).object();
        edit(discovery);
        m_server.Http().AddFile(path.mid(1), Compact(discovery));
        // Has to use the edited document, the same bytes the server now sends, for the filled-in
        // part to match.
        error = PlacedIn(error, Compact(discovery));
    }
    const auto outcome = desktopdelta_http::discover_release(m_feed, m_server.Config());
    if (error == "no release") {
        QVERIFY(outcome.ok());
        // A 204 is a successful outcome without a release, and not an error.
        QVERIFY(!outcome.value().published);
    } else if (error == "reader") {
        QVERIFY(!outcome.ok());
    } else {
        QCOMPARE(Message(outcome), error);
        if (error.isEmpty())
            QCOMPARE(outcome.value().discovery.releaseId, std::string("r-5"));
    }
}

using DiscoveryText = std::function<QByteArray(const QByteArray &published)>;
Q_DECLARE_METATYPE(DiscoveryText)

// The discovery is unsigned and read at every start: nesting past 128 levels
// is refused where it goes too deep, also in a member the reader skips.
void ReleaseTransferTest::DeepDiscovery_data()
{
    QTest::addColumn<DiscoveryText>("text");
    QTest::addColumn<QString>("error");
    // Puts a nested member in front of the published ones. mid(1) drops the published opening
    // brace, since the new text brings its own. That outer object is itself a level, so
    // member(127) reaches depth 128.
    const auto member = [](int levels) {
        return DiscoveryText([levels](const QByteArray &published) {
            return R"({"future":)" + Nested(levels, "[", "", "]") + "," + published.mid(1);
        });
    };
    // A bracket takes one column, so the 129th level opens at column 129. The text is 130,000
    // bytes, just below the body's limit of 131,072.
    QTest::newRow("65,000 nested lists") << DiscoveryText([](const QByteArray &) { return Nested(65000, "[", "", "]"); })
                                         << "nesting deeper than 128 levels at line 1 column 129";
    // A level takes the four characters of an opening brace, an empty key and a colon. After 128
    // levels, 512 characters are used and the next brace stands at column 513.
    QTest::newRow("26,000 nested objects")
        << DiscoveryText([](const QByteArray &) { return Nested(26000, R"({"":)", "0", "}"); })
        << "nesting deeper than 128 levels at line 1 column 513";
    // The key and the outer brace take ten characters. The outer object is level 1, so the 128th
    // bracket is level 129 and stands at column 10 + 128 = 138.
    QTest::newRow("an unknown member 64,000 levels deep") << member(64000)
                                                           << "nesting deeper than 128 levels at line 1 column 138";
    // The boundary pair: 127 lists inside the object make 128 levels and are read, while one list
    // more is refused although the member itself is unknown.
    QTest::newRow("an unknown member 128 levels deep") << member(127) << QString();
    QTest::newRow("an unknown member 129 levels deep") << member(128)
                                                        << "nesting deeper than 128 levels at line 1 column 138";
}

void ReleaseTransferTest::DeepDiscovery()
{
    QFETCH(DiscoveryText, text);
    QFETCH(QString, error);
    const QString path = ReleaseServer::DiscoveryPath();
    ReleaseServer::Options options;
    options.bootstrapSha256 = QByteArray(64, 'a');
    m_server.Publish({"r-5", 5, "2.0.0.5", {{"program/deskora", "x"}}}, options);
    const QByteArray body = text(ReadAll(m_server.Http().Root() + path));
    QVERIFY(body.size() <= 131072);   // within the body's limit: the depth is what is refused
    m_server.Http().AddFile(path.mid(1), body);
    const auto outcome = desktopdelta_http::discover_release(m_feed, m_server.Config());
    QCOMPARE(Message(outcome), error);
    // On success the real members after the deep one must still have been read.
    if (error.isEmpty())
        QCOMPARE(outcome.value().discovery.releaseId, std::string("r-5"));
}

// The blob has 5000 bytes. A row sets what an earlier attempt left on disk and how the server
// answers, and then names the Range headers sent and the length of the part file that remains.
void ReleaseTransferTest::PlainDownload_data()
{
    QTest::addColumn<int>("partBytes");       // -1: no part file
    QTest::addColumn<QByteArray>("storedTag"); // empty: none
    QTest::addColumn<QJsonArray>("steps");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("ranges");  // Range header of each request ("-" none)
    QTest::addColumn<int>("partAfter");       // length of the part file afterwards
    const QString tag = QStringLiteral("\"server-tag\"");
    QTest::newRow("whole file") << -1 << QByteArray() << QJsonArray() << QString() << QStringList{"-"} << 5000;
    QTest::newRow("resume with the stored tag") << 1000 << QByteArray("\"server-tag\"")
                                                << Steps({{{"etag", tag}}}) << QString()
                                                << QStringList{"bytes=1000-"} << 5000;
    // A part of full length with the right content succeeds without asking the server.
    QTest::newRow("complete part needs no request") << 5000 << QByteArray() << QJsonArray() << QString()
                                                    << QStringList() << 5000;
    // More bytes than the blob has cannot be a prefix of it, so the request goes out without a
    // range.
    QTest::newRow("longer part starts over") << 6000 << QByteArray() << QJsonArray() << QString() << QStringList{"-"}
                                             << 5000;
    // The server sends the whole blob with status 200. Appending it would give 6000 bytes; 5000
    // shows that the part was begun again.
    QTest::newRow("200 to a resume restarts") << 1000 << QByteArray() << Steps({{{"ignore_range", true}}}) << QString()
                                              << QStringList{"bytes=1000-"} << 5000;
    // The tag in the answer is not the stored one, so the 4000 bytes belong to other content. They
    // are not appended, and the 1000 bytes already there stay.
    QTest::newRow("range entity changed") << 1000 << QByteArray("\"server-tag\"")
                                          << Steps({{{"status", 206},
                                                     {"headers", QJsonObject{{"Content-Range", "bytes 1000-4999/5000"},
                                                                             {"ETag", "\"other\""}}},
                                                     {"body", QString(4000, 'x')}}})
                                          << "range entity changed" << QStringList{"bytes=1000-"} << 1000;
    // The 3000 bytes received are kept, so that a later attempt can ask for the rest.
    QTest::newRow("cut connection keeps the part") << -1 << QByteArray() << Steps({{{"cut_after", 3000}}})
                                                   << "download interrupted" << QStringList{"-"} << 3000;
    QTest::newRow("expired") << -1 << QByteArray() << Steps({{{"status", 410}}}) << "download address expired"
                             << QStringList{"-"} << 0;
    QTest::newRow("unexpected status") << -1 << QByteArray() << Steps({{{"status", 500}}})
                                       << "unexpected download response" << QStringList{"-"} << 0;
    // The length is right and only the digest tells the difference. The part is not kept, as
    // resuming from it could never succeed.
    QTest::newRow("wrong content") << -1 << QByteArray() << Steps({{{"status", 200}, {"body", QString(5000, 'x')}}})
                                   << "download hash mismatch" << QStringList{"-"} << 0;
    QTest::newRow("wrong length") << -1 << QByteArray() << Steps({{{"status", 200}, {"body", QString(4000, 'x')}}})
                                  << "blob length mismatch" << QStringList{"-"} << 0;
    // If-Range takes strong tags only, so the stored weak one is not sent. The resume still
    // happens, with the digest as the tag.
    QTest::newRow("weak stored tag is not sent") << 1000 << QByteArray("W/\"weak\"") << QJsonArray() << QString()
                                                 << QStringList{"bytes=1000-"} << 5000;
    // A 416 means that the range cannot be served. The download begins again without one, in the
    // same call, and ends complete.
    QTest::newRow("416 then one request without range") << 1000 << QByteArray()
                                                        << Steps({{{"status", 416}}}) << QString()
                                                        << QStringList{"bytes=1000-", "-"} << 5000;
}

void ReleaseTransferTest::PlainDownload()
{
    QFETCH(int, partBytes);
    QFETCH(QByteArray, storedTag);
    QFETCH(QJsonArray, steps);
    QFETCH(QString, error);
    QFETCH(QStringList, ranges);
    QFETCH(int, partAfter);
    TestInstallTree tree;
    const QString blobPath = "/blobs/" + m_digest;
    m_server.Http().SetRules({{blobPath, steps}});
    const QString base = "state/downloads/" + m_digest;
    // Up to 5000 bytes the part is a true prefix of the blob; the 6000-byte one is filler. With -1
    // no file is made.
    if (partBytes >= 0)
        tree.AddFile(base + ".part", partBytes <= m_blob.size() ? m_blob.left(partBytes) : QByteArray(partBytes, 'x'));
    if (!storedTag.isEmpty())
        tree.AddFile(base + ".etag", storedTag);
    const std::string root = tree.Root().toStdString();
    const auto part = manifest::join_release_path(root, (base + ".part").toStdString()).value();
    const auto etag = manifest::join_release_path(root, (base + ".etag").toStdString()).value();
    desktopdelta::TransferProgress progress(5000);
    // Holds only a pointer to the progress object, which therefore has to live as long as the
    // download.
    const desktopdelta::FileProgress file{m_digest.toStdString(), &progress, 5000};
    const manifest::Asset asset{"data/x.bin", 5000, m_digest.toStdString()};
    std::optional<StdoutCapture> capture(std::in_place);
    const lib::Status status = desktopdelta_http::download_blob(m_feed, asset, part, etag, file,
                                                                (m_server.Base() + "/blobs/{sha256}").toStdString());
    capture.reset();
    QCOMPARE(Message(status), error);
    QStringList sent;
    for (const QJsonObject &request : m_server.Http().RequestsFor(blobPath)) {
        const QJsonObject headers = request["headers"].toObject();
        sent << (headers.contains("range") ? headers["range"].toString() : "-");
        // If-Range names the content the part belongs to: the stored tag when it is strong,
        // otherwise the blob's digest in quotes. Without it a server could append bytes of another
        // version.
        if (headers.contains("range"))
            QCOMPARE(headers["if-range"].toString(), storedTag.isEmpty() || storedTag.startsWith("W/")
                                                         ? "\"" + m_digest + "\""
                                                         : QString::fromLatin1(storedTag));
        // Offsets and lengths are counted in the blob's own bytes, so no content coding may be
        // applied on the way.
        QCOMPARE(headers["accept-encoding"].toString(), QStringLiteral("identity"));
    }
    QCOMPARE(sent, ranges);
    // QFileInfo reports 0 for a file that does not exist, so a row with 0 covers both a removed
    // part and an empty one.
    QCOMPARE(QFileInfo(tree.Path(base + ".part")).size(), partAfter);
    if (error.isEmpty())
        QCOMPARE(ReadAll(tree.Path(base + ".part")), m_blob);
}

void ReleaseTransferTest::CompressedRoute()
{
    TestInstallTree tree;
    const QByteArray frame = ZstdFrame(m_blob);
    m_server.Http().AddFile("zst/" + m_digest, frame);
    const QString zstPath = "/zst/" + m_digest;
    desktopdelta_http::Candidate candidate;
    // Only the zstd template is set and there is no patch index, so the compressed route is the
    // one to be tried.
    candidate.discovery.zstdBlobUrlTemplate = (m_server.Base() + "/zst/{sha256}").toStdString();
    const std::string root = tree.Root().toStdString();
    const auto part = manifest::join_release_path(root, ("state/downloads/" + m_digest + ".part").toStdString()).value();
    desktopdelta::TransferProgress progress(5000);
    const desktopdelta::FileProgress file{m_digest.toStdString(), &progress, 5000};
    const manifest::Asset asset{"data/x.bin", 5000, m_digest.toStdString()};
    // An empty manifest: nothing is installed that a patch could start from.
    const manifest::Manifest installed;

    // Cut once: the meta file keeps the resume point, the next try asks for the rest.
    m_server.Http().SetRules({{zstPath, Steps({{{"cut_after", 20}}})}});
    std::optional<StdoutCapture> capture(std::in_place);
    // False without an error means that this route did not deliver the file. value() relies on
    // that: an interrupted transfer is not reported as a failure.
    QCOMPARE(desktopdelta_http::transfer_file(root, m_feed, candidate, installed, asset, part, file).value(), false);
    QVERIFY(QFile::exists(tree.Path("state/downloads/" + m_digest + ".zst.meta")));
    QCOMPARE(desktopdelta_http::transfer_file(root, m_feed, candidate, installed, asset, part, file).value(), true);
    capture.reset();
    QCOMPARE(ReadAll(tree.Path("state/downloads/" + m_digest + ".part")), m_blob);
    const auto requests = m_server.Http().RequestsFor(zstPath);
    QCOMPARE(requests.size(), 2);
    // The 20 bytes received before the cut are kept, so the second request continues at offset 20
    // of the compressed frame, not of the blob.
    QCOMPARE(requests[1]["headers"].toObject()["range"].toString(), QStringLiteral("bytes=20-"));
    // Once the part file is complete, the compressed bytes and their resume point have no further
    // use and are removed.
    QVERIFY(!QFile::exists(tree.Path("state/downloads/" + m_digest + ".zst.part")));
    QVERIFY(!QFile::exists(tree.Path("state/downloads/" + m_digest + ".zst.meta")));

    // Content that decodes to other bytes is dropped and the route fails quietly.
    m_server.Http().AddFile("zst/" + m_digest, ZstdFrame(QByteArray(5000, 'w')));
    // The finished part from above would otherwise still be there, and its absence at the end
    // would prove nothing.
    QFile::remove(tree.Path("state/downloads/" + m_digest + ".part"));
    capture.emplace();
    QCOMPARE(desktopdelta_http::transfer_file(root, m_feed, candidate, installed, asset, part, file).value(), false);
    capture.reset();
    QVERIFY(!QFile::exists(tree.Path("state/downloads/" + m_digest + ".zst.part")));
    QVERIFY(!QFile::exists(tree.Path("state/downloads/" + m_digest + ".part")));
    // Puts the right frame back, as files on the server outlive the test.
    m_server.Http().AddFile("zst/" + m_digest, frame);
}

void ReleaseTransferTest::PatchRoute()
{
    TestInstallTree tree;
    QByteArray oldBytes = m_blob;
    // Replaces 20 bytes by 20 others, so both versions are 5000 bytes long and differ in a small
    // stretch.
    oldBytes.replace(10, 20, QByteArray(20, '!'));
    // The base of a patch is looked up under versions/, in the folder of the installed release id,
    // so this path must agree with installed.release_id and the path in its file list.
    tree.AddFile("versions/r-1/data/x.bin", oldBytes);
    const QByteArray patchFile = BinaryPatch(oldBytes, m_blob);
    const QString patchDigest = QString::fromLatin1(Sha256Hex(patchFile));
    m_server.Http().AddFile("patches/" + patchDigest, patchFile);

    manifest::Manifest installed;
    installed.release_id = "r-1";
    installed.files = {{"data/x.bin", static_cast<std::uint64_t>(oldBytes.size()), Sha256Hex(oldBytes).toStdString()}};
    desktopdelta_http::Candidate candidate;
    candidate.discovery.patchUrlTemplate = (m_server.Base() + "/patches/{patch_sha256}").toStdString();
    desktopdelta_http::Index index;
    // Names the right file and the right target, but starts from a digest the installed manifest
    // does not have. It comes first so that the test fails if the client stops at the first entry
    // for a path.
    desktopdelta_http::BinaryDelta unusable{"bsdiff-zstd-v1", "data/x.bin", std::string(64, 'e'), 5000,
                                            m_digest.toStdString(), 5000, std::string(64, 'f'), 100};
    desktopdelta_http::BinaryDelta usable{"bsdiff-zstd-v1", "data/x.bin", Sha256Hex(oldBytes).toStdString(), 5000,
                                          m_digest.toStdString(), 5000, patchDigest.toStdString(),
                                          static_cast<std::uint64_t>(patchFile.size())};
    index.patches = {unusable, usable};   // the first one's base is not installed
    candidate.index = index;

    const std::string root = tree.Root().toStdString();
    const auto part = manifest::join_release_path(root, ("state/downloads/" + m_digest + ".part").toStdString()).value();
    desktopdelta::TransferProgress progress(5000);
    const desktopdelta::FileProgress file{m_digest.toStdString(), &progress, 5000};
    const manifest::Asset asset{"data/x.bin", 5000, m_digest.toStdString()};
    std::optional<StdoutCapture> capture(std::in_place);
    QCOMPARE(desktopdelta_http::transfer_file(root, m_feed, candidate, installed, asset, part, file).value(), true);
    capture.reset();
    QCOMPARE(ReadAll(tree.Path("state/downloads/" + m_digest + ".part")), m_blob);
    QCOMPARE(m_server.Http().RequestsFor("/patches/" + patchDigest).size(), 1);

    // A complete patch part is used again without a request; a changed base is refused.
    capture.emplace();
    // The request count checked below stays at 1, so this second success used the patch file left
    // by the first.
    QCOMPARE(desktopdelta_http::transfer_file(root, m_feed, candidate, installed, asset, part, file).value(), true);
    // The length is still 5000 and the manifest still names the old digest, so only reading the
    // file itself can show that the base has changed.
    tree.AddFile("versions/r-1/data/x.bin", QByteArray(5000, '?'));
    QCOMPARE(desktopdelta_http::transfer_file(root, m_feed, candidate, installed, asset, part, file).value(), false);
    capture.reset();
    // Still the one request from the first call, after three transfers.
    QCOMPARE(m_server.Http().RequestsFor("/patches/" + patchDigest).size(), 1);
    // A size above 128 MiB takes no delta route at all.
    const manifest::Asset huge{"data/x.bin", 200000000, m_digest.toStdString()};
    QCOMPARE(desktopdelta_http::transfer_file(root, m_feed, candidate, installed, huge, part, file).value(), false);
}

// The feed-directory download has messages of its own and, unlike the plain one, sends exactly one
// request in each of these rows.
void ReleaseTransferTest::FetchBlob_data()
{
    QTest::addColumn<int>("partBytes");
    QTest::addColumn<QJsonArray>("steps");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("partAfter");
    QTest::newRow("resume") << 1000 << QJsonArray() << QString() << "bytes=1000-" << 5000;
    // The range itself is the one asked for, but the total is given as unknown. It cannot be
    // checked against the 5000 bytes expected, so the answer is refused and the part stays.
    QTest::newRow("wrong range") << 1000
                                 << Steps({{{"status", 206}, {"headers", QJsonObject{{"Content-Range", "bytes 1000-4999/*"}}}}})
                                 << "invalid range response" << "bytes=1000-" << 1000;
    QTest::newRow("cut") << -1 << Steps({{{"cut_after", 4000}}}) << "incomplete download; retained for resume" << "-"
                         << 4000;
    QTest::newRow("304") << -1 << Steps({{{"status", 304}}}) << "invalid blob response" << "-" << 0;
    // A part of full length is not taken on trust: its content is wrong, so the blob is fetched
    // whole, without a range.
    QTest::newRow("same length, other content") << 5000 << QJsonArray() << QString() << "-" << 5000;
}

void ReleaseTransferTest::FetchBlob()
{
    QFETCH(int, partBytes);
    QFETCH(QJsonArray, steps);
    QFETCH(QString, error);
    QFETCH(QString, range);
    QFETCH(int, partAfter);
    TestInstallTree tree;
    const QString folder = tree.Path("downloads");
    // Below 5000 bytes the part is a real prefix. The full-length one is filler that has the right
    // size and a wrong digest.
    if (partBytes >= 0)
        tree.AddFile("downloads/" + m_digest + ".part", partBytes < 5000 ? m_blob.left(partBytes) : QByteArray(5000, 'o'));
    m_server.Http().SetRules({{"/feed/blobs/" + m_digest, steps}});
    m_server.Http().AddFile("feed/blobs/" + m_digest, m_blob);
    // Given a directory address, the client asks for blobs/ and the digest below it, which is why
    // the rule and the file sit under /feed/blobs/.
    const auto feed = desktopdelta_http::client_for_feed_directory((m_server.Base() + "/feed/").toStdString()).value();
    const manifest::Asset asset{"data/x.bin", 5000, m_digest.toStdString()};
    const auto fetched = source::fetch_blob(feed, folder.toStdString(), asset);
    QCOMPARE(Message(fetched), error);
    const auto requests = m_server.Http().RequestsFor("/feed/blobs/" + m_digest);
    QCOMPARE(requests.size(), 1);
    const QJsonObject headers = requests[0]["headers"].toObject();
    QCOMPARE(headers.contains("range") ? headers["range"].toString() : QStringLiteral("-"), range);
    QCOMPARE(headers["user-agent"].toString(), QStringLiteral("ZembrakUpdater/1"));
    QCOMPARE(QFileInfo(folder + "/" + m_digest + ".part").size(), partAfter);
}

void ReleaseTransferTest::DownloadWorkerHints()
{
    // The worker builds its client from the configuration, whose feed must be
    // on port 443; on the loopback port it reports that error as its message.
    auto channel = std::make_shared<desktopdelta_http::MessageChannel>();
    // Called directly and not on a thread of its own, so the message should already be waiting;
    // the 100 ms only bound the wait if it is not.
    desktopdelta_http::download_worker({channel, m_server.Config()});
    const auto message = channel->Receive(std::chrono::milliseconds(100));
    QVERIFY(message);
    QVERIFY(std::holds_alternative<lib::Error>(*message));
    QCOMPARE(QString::fromStdString(std::get<lib::Error>(*message).message()),
             QStringLiteral("invalid update configuration"));
    // With the receiver closed the worker's message has nowhere to go. The second call has to
    // return normally all the same.
    channel->CloseReceiver();
    desktopdelta_http::download_worker({channel, m_server.Config()});   // nobody listens: dropped
}

void ReleaseTransferTest::DiscoveryTimesOut()
{
    ReleaseServer::Options options;
    options.bootstrapSha256 = QByteArray(64, 'a');
    m_server.Publish({"r-5", 5, "2.0.0.5", {{"program/deskora", "x"}}}, options);
    // The answer is held until the discovery has ended: only a time-out ends it.
    const QString gate = QStringLiteral("discovery-may-answer");
    // A gate file left by an earlier run would let the answer through at once.
    QFile::remove(QDir(m_server.Http().StateDir()).filePath(gate));
    m_server.Http().SetRules({{ReleaseServer::DiscoveryPath(), Steps({{{"hold_until", gate}}})}});
    const auto outcome = desktopdelta_http::discover_release(m_feed, m_server.Config());
    // Creating the file releases the held answer. It is done before the outcome is compared, so a
    // failing comparison does not leave the server waiting.
    QFile opened(QDir(m_server.Http().StateDir()).filePath(gate));
    QVERIFY(opened.open(QIODevice::WriteOnly));
    QCOMPARE(Message(outcome), QStringLiteral("release discovery unavailable"));
}

namespace {

// Both files keep their paths and change their content, so the patch index from kOld to kNew holds
// two deltas. The sequence rises with the release, from 6 to 7.
const ReleaseServer::Release kOld{"r-6", 6, "2.0.0.6", {{"program/deskora", "old program"}, {"readme.txt", "a"}}};
const ReleaseServer::Release kNew{"r-7", 7, "2.0.0.7", {{"program/deskora", "new program!"}, {"readme.txt", "b"}}};

// An envelope carries its payload as base64 of JSON text. The signature is not looked at, so a
// payload changed afterwards has to be signed again to pass.
QJsonObject PayloadOf(const QByteArray &envelope)
{
    const QJsonObject outer = QJsonDocument::fromJson(envelope).object();
    return QJsonDocument::fromJson(QByteArray::fromBase64(outer["payload"].toString().toLatin1())).object();
}

} // namespace

void ReleaseTransferTest::ReleaseHints_data()
{
    QTest::addColumn<QString>("policy");
    QTest::addColumn<QString>("releaseId");
    QTest::addColumn<QString>("digest");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("message");   // "hints", "none" or the error
    const QString digest(64, 'a');
    QTest::newRow("auto") << "auto" << "r-2024_01" << digest << "2.0.1.7" << "hints";
    // An empty version is accepted, while a letter in the version, three rows further down, is
    // refused.
    QTest::newRow("empty version") << "auto" << "r-1" << digest << "" << "hints";
    QTest::newRow("upper-case digest") << "auto" << "r-1" << QString(64, 'A') << "1" << "invalid release hints";
    QTest::newRow("id of 49") << "auto" << QString(49, 'r') << digest << "1" << "invalid release hints";
    QTest::newRow("letter in version") << "auto" << "r-1" << digest << "2.0a" << "invalid release hints";
    // Without the policy "auto" there are no hints. That is a normal answer and differs from an
    // error about malformed ones.
    QTest::newRow("skip") << "skip" << "r-1" << digest << "1" << "none";
    QTest::newRow("no policy") << "" << "r-1" << digest << "1" << "none";
}

void ReleaseTransferTest::ReleaseHints()
{
    QFETCH(QString, policy);
    QFETCH(QString, releaseId);
    QFETCH(QString, digest);
    QFETCH(QString, version);
    QFETCH(QString, message);
    // Filled in by hand, so the rules for hints are tested without the server and with values a
    // published release would not have.
    desktopdelta_http::DiscoveryOutcome outcome;
    outcome.published = true;
    outcome.discovery.releaseId = releaseId.toStdString();
    outcome.discovery.manifestSha256 = digest.toStdString();
    outcome.discovery.version = version.toStdString();
    outcome.discovery.sequence = 9;
    // An empty column leaves the member unset, which stands for a discovery without a policy.
    if (!policy.isEmpty())
        outcome.discovery.launchUpdatePolicy = policy.toStdString();
    const auto hints = desktopdelta_http::hints_from_discovery(outcome);
    if (message == "hints") {
        QVERIFY(std::holds_alternative<desktopdelta_http::ReleaseHints>(hints));
        QCOMPARE(std::get<desktopdelta_http::ReleaseHints>(hints).sequence, quint64(9));
    } else if (message == "none") {
        QVERIFY(std::holds_alternative<desktopdelta_http::NoHints>(hints));
    } else {
        QVERIFY(std::holds_alternative<lib::Error>(hints));
        QCOMPARE(QString::fromStdString(std::get<lib::Error>(hints).message()), message);
    }
}

// An automatic activation needs the policy "auto". A manual one goes through without a policy and
// is held back by "skip".
void ReleaseTransferTest::ConfirmPublished_data()
{
    QTest::addColumn<QString>("policy");
    QTest::addColumn<bool>("withDigest");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("answer");
    QTest::newRow("digest named, manual") << "" << true << false << "published";
    QTest::newRow("no digest: full fetch") << "" << false << false << "published";
    QTest::newRow("automatic without auto") << "" << true << true << "automatic activation paused";
    QTest::newRow("automatic with auto") << "auto" << true << true << "published";
    QTest::newRow("skip, manual") << "skip" << true << false << "automatic activation paused";
}

void ReleaseTransferTest::ConfirmPublished()
{
    QFETCH(QString, policy);
    QFETCH(bool, withDigest);
    QFETCH(bool, automatic);
    QFETCH(QString, answer);
    ReleaseServer::Options options;
    options.bootstrapSha256 = QByteArray(64, 'a');
    options.policy = policy;
    options.discoveryManifestSha = withDigest;
    const QByteArray document = m_server.Publish(kNew, options);
    const auto published = handoff::confirm_release_published(m_feed, m_server.Config(), "r-7",
                                                              Sha256Hex(document).toStdString(), automatic);
    if (answer == "published") {
        QVERIFY2(published.ok(), qPrintable(Message(published)));
        QVERIFY(published.value());
        // The same release id with another digest is a valid question whose answer is no: the call
        // succeeds and returns false.
        const auto other = handoff::confirm_release_published(m_feed, m_server.Config(), "r-7",
                                                              std::string(64, 'f'), automatic);
        QVERIFY(other.ok());
        QVERIFY(!other.value());
        // If the discovery names the digest, it is compared there and the manifest is not fetched.
        // Otherwise each of the two calls fetches it, which makes 2.
        QCOMPARE(m_server.Http().RequestsFor("/releases/r-7/manifest.json").size(), withDigest ? 0 : 2);
    } else {
        QCOMPARE(Message(published), answer);
    }
}

using IndexEdit = std::function<void(QJsonObject &, QString &patchesUrl)>;
// An edit can change the index, which is signed, and the address in the discovery that points to
// it, which is not.
Q_DECLARE_METATYPE(IndexEdit)


void ReleaseTransferTest::PatchIndexFaultsAreDropped_data()
{
    QTest::addColumn<IndexEdit>("edit");
    QTest::addColumn<bool>("kept");
    // Qt's JSON arrays and objects hand out copies, so the changed entry is written back level by
    // level. Only the first of the two deltas is changed: one bad entry is enough to have the
    // whole index dropped.
    const auto delta = [](QJsonObject &index, const char *key, const QJsonValue &value) {
        QJsonArray patches = index["patches"].toArray();
        QJsonObject first = patches[0].toObject();
        first[key] = value;
        patches[0] = first;
        index["patches"] = patches;
    };
    QTest::newRow("valid") << IndexEdit([](QJsonObject &, QString &) {}) << true;
    QTest::newRow("no manifest deltas") << IndexEdit([](QJsonObject &i, QString &) { i["manifest_patches"] = QJsonArray(); })
                                        << true;
    // Repeats the one valid delta up to 33 entries. The next such row stops at 32 and is kept, so
    // it is the count that is refused and not the repetition.
    QTest::newRow("33 manifest deltas") << IndexEdit([](QJsonObject &i, QString &) {
        QJsonArray list = i["manifest_patches"].toArray();
        while (list.size() < 33)
            list.append(list[0]);
        i["manifest_patches"] = list;
    }) << false;
    QTest::newRow("32 manifest deltas") << IndexEdit([](QJsonObject &i, QString &) {
        QJsonArray list = i["manifest_patches"].toArray();
        while (list.size() < 32)
            list.append(list[0]);
        i["manifest_patches"] = list;
    }) << true;
    QTest::newRow("manifest delta to_size 0") << IndexEdit([](QJsonObject &i, QString &) {
        QJsonArray list = i["manifest_patches"].toArray();
        QJsonObject first = list[0].toObject();
        first["to_size"] = 0;
        list[0] = first;
        i["manifest_patches"] = list;
    }) << false;
    // The digest and the other sizes stay as they were; the value alone is too small to be
    // accepted.
    QTest::newRow("patch_size 32") << IndexEdit([=](QJsonObject &i, QString &) { delta(i, "patch_size", 32); }) << false;
    QTest::newRow("upper-case digest") << IndexEdit([=](QJsonObject &i, QString &) {
        delta(i, "to_sha256", QString(64, 'A'));
    }) << false;
    QTest::newRow("path that escapes") << IndexEdit([=](QJsonObject &i, QString &) { delta(i, "path", "../x"); }) << false;
    // The signed index is read strictly: an unknown key spoils it, whereas the discovery accepts
    // unknown members.
    QTest::newRow("extra key") << IndexEdit([=](QJsonObject &i, QString &) { delta(i, "note", "x"); }) << false;
    QTest::newRow("other kind") << IndexEdit([](QJsonObject &i, QString &) { i["kind"] = "release-patchez"; }) << false;
    QTest::newRow("schema 2") << IndexEdit([](QJsonObject &i, QString &) { i["schema"] = 2; }) << false;
    // The index is well formed and signed, but speaks of sequence 8 while the release has 7, so it
    // does not belong to this release.
    QTest::newRow("other sequence") << IndexEdit([](QJsonObject &i, QString &) { i["sequence"] = 8; }) << false;
    QTest::newRow("index on another port") << IndexEdit([](QJsonObject &, QString &url) {
        url = "https://127.0.0.1:1/releases/r-7/patches.json";
    }) << false;
}

void ReleaseTransferTest::PatchIndexFaultsAreDropped()
{
    QFETCH(IndexEdit, edit);
    QFETCH(bool, kept);
    ReleaseServer::Options options;
    options.bootstrapSha256 = QByteArray(64, 'a');
    options.patchIndex = true;
    options.from = &kOld;
    // The delta is made against these bytes, and the same bytes are passed to the client below as
    // the installed manifest. With any others the manifest could not be rebuilt.
    options.fromManifest = m_server.ManifestDocument(kOld);
    const QByteArray manifestDocument = m_server.Publish(kNew, options);
    QJsonObject index = PayloadOf(ReadAll(m_server.Http().Root() + "/releases/r-7/patches.json"));
    const QString discoveryPath = m_server.Http().Root() + ReleaseServer::DiscoveryPath();
    QJsonObject discoveryJson = QJsonDocument::fromJson(ReadAll(discoveryPath)).object();
    QString patchesUrl = discoveryJson["patchesUrl"].toString();
    edit(index, patchesUrl);
    // Signed again after the edit, so an index is refused for its content and not for a broken
    // signature.
    m_server.Http().AddFile("releases/r-7/patches.json", SignedEnvelope(m_server.Key(), "release-2026", Compact(index)));
    discoveryJson["patchesUrl"] = patchesUrl;
    m_server.Http().AddFile(ReleaseServer::DiscoveryPath().mid(1), Compact(discoveryJson));

    const auto discovery = desktopdelta_http::discover_release(m_feed, m_server.Config()).value().discovery;
    std::optional<desktopdelta_http::Index> slot;
    const auto documents = desktopdelta_http::fetch_release_metadata(
        m_feed, discovery, m_server.Config(), options.fromManifest.toStdString(), &slot);
    // A bad index must never fail the update: the metadata arrives in each row, and only the slot
    // shows whether the index was used.
    QVERIFY2(documents.ok(), qPrintable(Message(documents)));
    QCOMPARE(QByteArray::fromStdString(documents.value().manifest), manifestDocument);
    QCOMPARE(slot.has_value(), kept);
    // The manifest comes from the delta only when a valid index carries one.
    const bool rebuilt = kept && !index["manifest_patches"].toArray().isEmpty();
    // "valid" rebuilds the manifest and sends 0 requests for it. "no manifest deltas" keeps the
    // index but has nothing to rebuild from, and "33 manifest deltas" loses the index, so both
    // fetch it once.
    QCOMPARE(m_server.Http().RequestsFor("/releases/r-7/manifest.json").size(), rebuilt ? 0 : 1);
}

void ReleaseTransferTest::MetadataWithoutIndex()
{
    ReleaseServer::Options options;
    options.bootstrapSha256 = QByteArray(64, 'a');
    options.patchIndex = true;
    options.from = &kOld;
    m_server.Publish(kNew, options);
    const auto discovery = desktopdelta_http::discover_release(m_feed, m_server.Config()).value().discovery;
    // Removes the discovery request from the record, so that the count below covers the metadata
    // alone.
    m_server.Http().ClearRequests();
    std::optional<desktopdelta_http::Index> slot = desktopdelta_http::Index{};
    // A mark no real index has. If the slot were cleared or filled, the comparison below would
    // show it.
    slot->schema = 99;
    // Without an installed manifest the patch index is not asked for, although the discovery names
    // one. The two requests are the manifest and the receipt.
    QVERIFY(desktopdelta_http::fetch_release_metadata(m_feed, discovery, m_server.Config(), std::nullopt, &slot).ok());
    QCOMPARE(m_server.Http().Requests().size(), 2);
    QCOMPARE(slot->schema, 99u);

    desktopdelta_http::Discovery inconsistent = discovery;
    // The receipt is signed and says 64 times "a", while the discovery is not signed and now says
    // "b". The two must agree before the release is accepted.
    inconsistent.bootstrapSha256 = std::string(64, 'b');
    QCOMPARE(Message(desktopdelta_http::fetch_release_metadata(m_feed, inconsistent, m_server.Config(), std::nullopt, &slot)),
             QStringLiteral("inconsistent release metadata"));
}

void ReleaseTransferTest::CandidateChecks_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("published") << "none" << "published";
    QTest::newRow("policy skip") << "skip" << "no release";
    QTest::newRow("receipt expired once") << "404 once" << "published";
    QTest::newRow("receipt expired twice") << "404 twice" << "download address expired";
    // The receipt has to name the digest of the whole signed document, not of the payload inside
    // it.
    QTest::newRow("receipt names the payload digest") << "payload digest" << "signed release identity mismatch";
    QTest::newRow("tampered manifest") << "tampered" << "release verification failed";
}

void ReleaseTransferTest::CandidateChecks()
{
    QFETCH(QString, setup);
    QFETCH(QString, outcome);
    ReleaseServer::Options options;
    options.bootstrapSha256 = QByteArray(64, 'a');
    // The discovery then names no digest, so the prepared manifests and receipts are judged by the
    // signed documents alone.
    options.discoveryManifestSha = false;
    if (setup == "skip")
        options.policy = "skip";
    const QByteArray manifestDocument = m_server.Publish(kNew, options);
    if (setup == "404 once")
        m_server.Http().SetRules({{"/releases/r-7/receipt.json", Steps({{{"status", 404}}})}});
    // With repeat the rule does not run out, so the second attempt meets the 404 as well.
    if (setup == "404 twice")
        m_server.Http().SetRules({{"/releases/r-7/receipt.json", Steps({{{"status", 404}, {"repeat", true}}})}});
    if (setup == "payload digest") {
        QJsonObject receipt = ReceiptPayload("r-7", 7, "2.0.0.7", "x", QByteArray(64, 'a'));
        // The "x" passed above only fills the argument; its digest is replaced here by that of the
        // decoded payload. The receipt is properly signed, so nothing but the digest is wrong.
        receipt["manifest_sha256"] = QString::fromLatin1(Sha256Hex(QByteArray::fromBase64(
            QJsonDocument::fromJson(manifestDocument).object()["payload"].toString().toLatin1())));
        m_server.Http().AddFile("releases/r-7/receipt.json", SignedEnvelope(m_server.Key(), "release-2026", Compact(receipt)));
    }
    // Changes one number in the payload and keeps the old signature. The new receipt names the
    // digest of the tampered document, so the digests agree and only the signature check can find
    // the change.
    if (setup == "tampered") {
        QJsonObject envelope = QJsonDocument::fromJson(manifestDocument).object();
        QJsonObject payload = PayloadOf(manifestDocument);
        payload["expires_at"] = 4102444801.0;
        envelope["payload"] = QString::fromLatin1(Compact(payload).toBase64());
        const QByteArray tampered = Compact(envelope);
        m_server.Http().AddFile("releases/r-7/manifest.json", tampered);
        QJsonObject receipt = ReceiptPayload("r-7", 7, "2.0.0.7", tampered, QByteArray(64, 'a'));
        m_server.Http().AddFile("releases/r-7/receipt.json", SignedEnvelope(m_server.Key(), "release-2026", Compact(receipt)));
    }
    const auto candidate = desktopdelta_http::fetch_published_candidate(m_feed, m_server.Config(), std::nullopt);
    if (outcome == "published") {
        QVERIFY2(candidate.ok(), qPrintable(Message(candidate)));
        QVERIFY(candidate.value().published);
        QCOMPARE(QByteArray::fromStdString(candidate.value().candidate.manifest_sha256), Sha256Hex(manifestDocument));
    } else if (outcome == "no release") {
        QVERIFY(candidate.ok());
        QVERIFY(!candidate.value().published);
        // The policy is read from the discovery, and the attempt ends there without fetching the
        // manifest.
        QVERIFY(m_server.Http().RequestsFor("/releases/r-7/manifest.json").isEmpty());
    } else {
        QCOMPARE(Message(candidate), outcome);
    }
    // An expired address makes the client start again from the discovery, once. Both rows
    // therefore show 2 requests, and the second failure is final.
    if (setup.startsWith("404"))
        QCOMPARE(m_server.Http().RequestsFor(ReleaseServer::DiscoveryPath()).size(), 2);
    // The outer message is general; the actual reason travels along as its cause.
    if (setup == "tampered")
        QCOMPARE(QString::fromStdString(candidate.error().cause()->message()), QStringLiteral("release signature rejected"));
}

void ReleaseTransferTest::BusyServerOnEveryRequest_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QJsonArray>("steps");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("minimumMs");
    // The header value is text, as HTTP carries it.
    const auto busy = [](const char *seconds) {
        return QJsonObject{{"status", 429}, {"headers", QJsonObject{{"Retry-After", seconds}}}};
    };
    const QString waiting1 = QStringLiteral("{\"retryAfter\":1,\"status\":\"retrying\"}");
    const QString waiting0 = QStringLiteral("{\"retryAfter\":0,\"status\":\"retrying\"}");
    // The signed metadata, the patch index and the release blobs all take
    // the same path through the busy rule.
    for (const char *request : {"manifest", "patch index", "blob"}) {
        QTest::addRow("%s, 429 once", request) << request << Steps({busy("1")}) << QString() << QStringList{waiting1}
                                               << 1025;
        // A Retry-After of 0 is still announced and still counts as one of the three waits. The 75
        // ms are the 25 ms added to each of them.
        QTest::addRow("%s, 429 four times", request)
            << request << Steps({busy("0"), busy("0"), busy("0"), busy("0")}) << "server busy; retry later"
            << QStringList{waiting0, waiting0, waiting0} << 75;
        QTest::addRow("%s, Retry-After 30 s", request) << request << Steps({busy("30")}) << "server busy; retry later"
                                                       << QStringList() << 0;
    }
}

void ReleaseTransferTest::BusyServerOnEveryRequest()
{
    QFETCH(QString, request);
    QFETCH(QJsonArray, steps);
    QFETCH(QString, error);
    QFETCH(QStringList, lines);
    QFETCH(int, minimumMs);
    ReleaseServer::Options options;
    options.bootstrapSha256 = QByteArray(64, 'a');
    options.patchIndex = true;
    options.from = &kOld;
    options.fromManifest = m_server.ManifestDocument(kOld);
    const QByteArray manifestDocument = m_server.Publish(kNew, options);
    // Read before the rule is set. The rule covers only the path under test, so the other requests
    // are answered normally.
    const auto discovery = desktopdelta_http::discover_release(m_feed, m_server.Config()).value().discovery;
    const QMap<QString, QString> paths{{"manifest", "/releases/r-7/manifest.json"},
                                       {"patch index", "/releases/r-7/patches.json"},
                                       {"blob", "/blobs/" + m_digest}};
    const QString path = paths.value(request);
    m_server.Http().SetRules({{path, steps}});
    // The count further down is the difference from here, so that only requests made by the call
    // under test are counted.
    const int earlier = m_server.Http().RequestsFor(path).size();
    TestInstallTree tree;
    const std::string root = tree.Root().toStdString();

    QElapsedTimer timer;
    timer.start();
    std::optional<StdoutCapture> capture(std::in_place);
    QString message;
    std::optional<desktopdelta_http::Index> index;
    if (request == "manifest") {
        // No installed manifest is passed, so there is no delta to try and the manifest has to
        // come from its own address, the one with the rule.
        message = Message(desktopdelta_http::fetch_release_metadata(m_feed, discovery, m_server.Config(),
                                                                    std::nullopt, &index));
    } else if (request == "patch index") {
        const auto documents = desktopdelta_http::fetch_release_metadata(
            m_feed, discovery, m_server.Config(), options.fromManifest.toStdString(), &index);
        message = Message(documents);
        // Whether or not the index came through, the manifest must be the published one: rebuilt
        // from the delta or fetched whole.
        if (documents.ok())
            QCOMPARE(QByteArray::fromStdString(documents.value().manifest), manifestDocument);
    } else {
        const auto part = manifest::join_release_path(root, "state/downloads/" + m_digest.toStdString() + ".part");
        const auto etag = manifest::join_release_path(root, "state/downloads/" + m_digest.toStdString() + ".etag");
        desktopdelta::TransferProgress progress(5000);
        const desktopdelta::FileProgress file{m_digest.toStdString(), &progress, 5000};
        const manifest::Asset asset{"data/x.bin", 5000, m_digest.toStdString()};
        message = Message(desktopdelta_http::download_blob(m_feed, asset, part.value(), etag.value(), file,
                                                           (m_server.Base() + "/blobs/{sha256}").toStdString()));
    }
    const QList<QByteArray> printed = capture->Lines();
    capture.reset();
    const qint64 elapsed = timer.elapsed();

    // A patch index the server keeps refusing is dropped like any faulty one.
    if (request == "patch index") {
        // The call succeeds even after four refusals. What the refusals cost is the index, which
        // is present only in the row that expects no error.
        QCOMPARE(message, QString());
        QCOMPARE(index.has_value(), error.isEmpty());
    } else {
        QCOMPARE(message, error);
    }
    // Progress lines of a download may come between the waits.
    QStringList texts;
    for (const QByteArray &line : printed)
        if (line.contains("\"retrying\""))
            texts << QString::fromUtf8(line);
    QCOMPARE(texts, lines);
    QVERIFY2(elapsed >= minimumMs, qPrintable(QString::number(elapsed)));
    // One request for each wait and one more: 2 after a single 429, 4 after four of them, and 1
    // when a Retry-After of 30 s ends it at once.
    QCOMPARE(m_server.Http().RequestsFor(path).size() - earlier, lines.size() + 1);
}

void ReleaseTransferTest::BusyAnswerIsNotWaitedOut_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("discovery") << "discovery";
    QTest::newRow("feed directory blob") << "feed directory blob";
}

void ReleaseTransferTest::BusyAnswerIsNotWaitedOut()
{
    // Discovery is bounded to 3 s on the start-up path and the feed-directory
    // fetch sends a plain request: both take a 429 as the answer it is.
    QFETCH(QString, request);
    ReleaseServer::Options options;
    options.bootstrapSha256 = QByteArray(64, 'a');
    m_server.Publish({"r-5", 5, "2.0.0.5", {{"program/deskora", "x"}}}, options);
    m_server.Http().AddFile("feed/blobs/" + m_digest, m_blob);
    const QString path = request == "discovery" ? ReleaseServer::DiscoveryPath() : "/feed/blobs/" + m_digest;
    // Only the first request is refused. A client that tried again would succeed, so the expected
    // error itself shows that it did not.
    m_server.Http().SetRules(
        {{path, Steps({{{"status", 429}, {"headers", QJsonObject{{"Retry-After", "1"}}}}})}});
    TestInstallTree tree;
    std::optional<StdoutCapture> capture(std::in_place);
    QString message;
    QString expected;
    if (request == "discovery") {
        message = Message(desktopdelta_http::discover_release(m_feed, m_server.Config()));
        // For the discovery a 429 is one more unusable status, with the same message as a 204 or
        // 302 in MetadataBodies.
        expected = QStringLiteral("invalid metadata response");
    } else {
        const auto feed = desktopdelta_http::client_for_feed_directory((m_server.Base() + "/feed/").toStdString());
        const manifest::Asset asset{"data/x.bin", 5000, m_digest.toStdString()};
        message = Message(source::fetch_blob(feed.value(), tree.Path("downloads").toStdString(), asset));
        // The message contains the full address, with a port known only at run time, so it is put
        // together here.
        expected = "HTTP status client error (429) for url (" + m_server.Base() + path + ")";
    }
    const QList<QByteArray> printed = capture->Lines();
    capture.reset();
    QCOMPARE(message, expected);
    // No wait may be announced either, since whoever reads the output would expect another attempt
    // to follow.
    QCOMPARE(printed, QList<QByteArray>());
    const auto requests = m_server.Http().RequestsFor(path);
    QCOMPARE(requests.size(), 1);
    const QJsonObject headers = requests[0]["headers"].toObject();
    if (request == "discovery") {
        QCOMPARE(headers["cache-control"].toString(), QStringLiteral("no-cache"));
        QCOMPARE(headers["accept-encoding"].toString(), QStringLiteral("gzip"));
    } else {
        QVERIFY(!headers.contains("cache-control"));   // the client's own headers only
    }
}

// The tests need an event loop but no display, so the main function creates a QCoreApplication.
// The moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(ReleaseTransferTest)
#include "release_transfer_test.moc"
