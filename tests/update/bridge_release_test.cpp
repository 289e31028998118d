/*
 * Publishes a small release on a local server and checks what CheckBridgeRelease makes of it.
 * Publish builds the manifest, the receipt that holds the manifest's digest, and the feed that
 * names both; Check then runs against the configuration in m_root. Edits are applied before
 * signing, so a refused row fails on the rule it is about and not on a broken signature. Server,
 * proxy and environment are set up once, and the configuration is written afresh before each test.
 * The envelope and origin tables call their functions directly.
 */
#include "tests/launcher/release_fixture.h"
#include "tests/platform/http/loopback_https_server.h"
#include "tests/support/outside_program.h"
#include "update/bridge_release.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// The bridge's own verification of a full-installer release: a trusted
// configuration, the launcher feed and the signed manifest and receipt,
// served by a loopback HTTPS server under the feed's name through a proxy.

using Edit = std::function<void(QJsonObject &)>;
// Lets a std::function be a column of a test table and be fetched from it.
Q_DECLARE_METATYPE(Edit)

namespace {

// A name under .test has no public address; the proxy leads connections for it to the loopback
// server.
const QString kOrigin = QStringLiteral("https://updates.zembrak.test");
// 64 characters, the length of a SHA-256 digest in hex. It differs from kCurrentBootstrap, so the
// release counts as one that changes the bootstrap.
const QString kBootstrap = QString(64, QLatin1Char('b'));
const QString kCurrentBootstrap = QString(64, QLatin1Char('c'));
// Crypto configuration files that take away or narrow what verifies a
// signature once they are read.
const QByteArray kNullProviderOnly = "openssl_conf = start\n[start]\nproviders = providers\n"
                                     "[providers]\nnull = null_provider\n[null_provider]\nactivate = 1\n";
// With this default property only algorithms marked as FIPS are fetched, which the ordinary
// default provider does not offer.
const QByteArray kFipsOnly = "openssl_conf = start\n[start]\nalg_section = algorithms\n"
                             "[algorithms]\ndefault_properties = fips=yes\n";

// Creates missing folders and replaces an existing file. A short write counts as a failure.
bool WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

}   // namespace

class BridgeReleaseTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void verified();
    void publication_data();
    void publication();
    void untrustedConfiguration();
    void cryptoConfigurationIsNotRead_data();
    void cryptoConfigurationIsNotRead();
    void envelopes_data();
    void envelopes();
    void sameOrigin_data();
    void sameOrigin();

private:
    // An edit changes one document before it is signed or served; an empty one leaves it as it is.
    void Publish(const Edit &feedEdit = {}, const Edit &receiptEdit = {}, const Edit &manifestEdit = {});
    int Check(BridgeRelease *release = nullptr);

    LoopbackHttpsServer m_server;
    QProcess m_proxy;
    QTemporaryDir m_proxyDir;
    // Stands for the installation root. The only file the tests put there is update-config.json.
    QTemporaryDir m_root;
    SigningKey m_key;
    // The exact bytes of the configuration, since the trusted digest is taken from them.
    QByteArray m_config;
};

void BridgeReleaseTest::initTestCase()
{
    QString error;
    // The server is started for the feed's host name, because the client checks the certificate
    // against the name it asked for.
    QVERIFY2(m_server.Start(&error, QStringLiteral("updates.zembrak.test")), qPrintable(error));
    m_proxy.setProgram(QStringLiteral("/usr/bin/python3"));
    m_proxy.setArguments({QStringLiteral(QRX_SOURCE_ROOT "/tests/launcher/connect_proxy.py"),
                          QStringLiteral("--target"), QString::number(m_server.Port()), QStringLiteral("--log"),
                          m_proxyDir.filePath(QStringLiteral("tunnels.log"))});
    // Errors go straight to the test's output, while standard output stays readable for the port
    // line.
    m_proxy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_proxy.start();
    // The proxy reports its port on its first line. Nothing may be fetched before it is known, as
    // the environment below depends on it.
    QVERIFY(m_proxy.waitForReadyRead(20000));
    const QByteArray line = m_proxy.readLine().trimmed();
    QVERIFY2(line.startsWith("PORT "), line.constData());
    // The five characters of the prefix are cut off: PORT 40001 gives 40001. The proxy itself is
    // spoken to over http, and the TLS connection runs through its tunnel.
    qputenv("HTTPS_PROXY", "http://127.0.0.1:" + line.mid(5));
    qputenv("SSL_CERT_FILE", QFile::encodeName(m_server.CaFile()));
    m_config = fixture::ConfigJson(kOrigin + QStringLiteral("/api/v3/bridge/stable/latest.json"),
                                   QStringLiteral("release-2026"), m_key.PublicKeyBase64());
}

void BridgeReleaseTest::cleanupTestCase()
{
    // The end of its input tells the proxy to stop; it is killed if it has not ended after three
    // seconds.
    m_proxy.closeWriteChannel();
    if (!m_proxy.waitForFinished(3000)) {
        m_proxy.kill();
        m_proxy.waitForFinished(3000);
    }
}

void BridgeReleaseTest::init()
{
    m_server.ClearRules();
    m_server.ClearRequests();
    // untrustedConfiguration changes this file, so it is restored before each test and each row.
    QVERIFY(WriteFile(m_root.filePath(QStringLiteral("update-config.json")), m_config));
}

// Puts a consistent release on the server. The order is fixed: the receipt needs the finished
// manifest document, so an edit of the manifest is covered by the receipt's digest as well.
void BridgeReleaseTest::Publish(const Edit &feedEdit, const Edit &receiptEdit, const Edit &manifestEdit)
{
    QJsonObject manifest = fixture::ManifestPayload(QStringLiteral("r-1300"), 1300, QStringLiteral("2.0.0.1300"),
                                                    {{QStringLiteral("program/deskora"), QByteArray("app")}});
    // An empty std::function has to be skipped, as calling it would throw.
    if (manifestEdit)
        manifestEdit(manifest);
    const QByteArray manifestDocument =
        fixture::SignedEnvelope(m_key, QStringLiteral("release-2026"), fixture::Compact(manifest));
    QJsonObject receipt = fixture::ReceiptPayload(QStringLiteral("r-1300"), 1300, QStringLiteral("2.0.0.1300"),
                                                  manifestDocument, kBootstrap.toLatin1());
    if (receiptEdit)
        receiptEdit(receipt);
    // The feed is served unsigned; what it says has to agree with the signed receipt and manifest.
    QJsonObject feed {{"schemaVersion", 3},
                      {"product", "zembrak-expert"},
                      {"channel", "stable"},
                      {"version", "2.0.0.1300"},
                      {"releaseId", "r-1300"},
                      {"manifestUrl", kOrigin + "/bridge/manifest.json"},
                      {"receiptUrl", kOrigin + "/bridge/receipt.json?v=1300"},
                      {"fullInstallerUrl", kOrigin + "/bridge/installer.exe"}};
    if (feedEdit)
        feedEdit(feed);
    m_server.AddFile(QStringLiteral("api/v3/bridge/stable/latest.json"), QJsonDocument(feed).toJson());
    m_server.AddFile(QStringLiteral("bridge/manifest.json"), manifestDocument);
    // Stored without the query, though the feed's URL has one.
    m_server.AddFile(QStringLiteral("bridge/receipt.json"),
                     fixture::SignedEnvelope(m_key, QStringLiteral("release-2026"), fixture::Compact(receipt)));
}

// Returns the check's result code. Callers that only want the code pass no release.
int BridgeReleaseTest::Check(BridgeRelease *release)
{
    BridgeRelease ignored;
    // The digest comes from m_config and not from the file on disk, so a file that was changed no
    // longer matches it.
    const BridgeTrust trust {Sha256Hex(m_config), kCurrentBootstrap};
    return CheckBridgeRelease(m_root.path(), release ? release : &ignored, trust);
}

void BridgeReleaseTest::verified()
{
    Publish();
    BridgeRelease release;
    QCOMPARE(Check(&release), kBridgeReady);
    QCOMPARE(release.version, QStringLiteral("2.0.0.1300"));
    // Publish sets neither the installer's digest nor its size; both come from the fixture's
    // receipt.
    QCOMPARE(release.sha256, QString(64, QLatin1Char('a')));
    QCOMPARE(release.bytes, 1000);
    QCOMPARE(release.bootstrapSha256, kBootstrap);
    QCOMPARE(release.downloadUrl.toString(), kOrigin + QStringLiteral("/bridge/installer.exe"));
    // The published feed carries no notes, and that is no error.
    QVERIFY(release.notes.isEmpty());
    // The receipt's query is sent, with the bridge's user agent.
    const QList<QJsonObject> receipts = m_server.RequestsFor(QStringLiteral("/bridge/receipt.json?v=1300"));
    QCOMPARE(receipts.size(), 1);
    QCOMPARE(receipts.first().value("headers").toObject().value("user-agent").toString(),
             QStringLiteral("ZembrakBridge/1209"));
}

// Each row changes the release that verified accepts in one respect. Its three edits are for the
// feed, the receipt and the manifest, in that order.
void BridgeReleaseTest::publication_data()
{
    QTest::addColumn<Edit>("feed");
    QTest::addColumn<Edit>("receipt");
    QTest::addColumn<Edit>("manifest");
    QTest::addColumn<int>("result");
    const Edit none;
    // The feed says 2.0.0.1218 while the signed documents still say 2.0.0.1300. The answer is
    // nothing to do and not invalid, so an old version in the feed settles the matter before that
    // mismatch counts.
    QTest::newRow("not newer") << Edit([](QJsonObject &f) { f["version"] = "2.0.0.1218"; }) << none << none
                               << kBridgeNothingToDo;
    // The version is newer, but the bootstrap it brings is the one already in place.
    QTest::newRow("current bootstrap") << none
                                       << Edit([](QJsonObject &r) { r["bootstrap_sha256"] = kCurrentBootstrap; })
                                       << none << kBridgeNothingToDo;
    QTest::newRow("feed schema 2") << Edit([](QJsonObject &f) { f["schemaVersion"] = 2; }) << none << none
                                   << kBridgeInvalid;
    QTest::newRow("receipt on another host")
        << Edit([](QJsonObject &f) { f["receiptUrl"] = "https://cdn.example/receipt.json"; }) << none << none
        << kBridgeInvalid;
    // The same host on another port is another origin: the feed's URL names no port and so means
    // 443.
    QTest::newRow("receipt on port 8443")
        << Edit([](QJsonObject &f) { f["receiptUrl"] = kOrigin + ":8443/bridge/receipt.json"; }) << none << none
        << kBridgeInvalid;
    // Receipt and manifest are changed together, so they still agree and only the lower bound is
    // tested: 1209 is refused and 1210 in the next row is accepted.
    QTest::newRow("sequence 1209") << none << Edit([](QJsonObject &r) { r["sequence"] = 1209; })
                                   << Edit([](QJsonObject &m) { m["sequence"] = 1209; }) << kBridgeInvalid;
    QTest::newRow("sequence 1210") << none << Edit([](QJsonObject &r) { r["sequence"] = 1210; })
                                   << Edit([](QJsonObject &m) { m["sequence"] = 1210; }) << kBridgeReady;
    // The digest is right but in capitals. It is expected in lower case, so even an equal value is
    // refused.
    QTest::newRow("manifest digest in capitals")
        << none << Edit([](QJsonObject &r) { r["manifest_sha256"] = r["manifest_sha256"].toString().toUpper(); })
        << none << kBridgeInvalid;
    // The time is taken when the table is built, so the check runs in that second or later. An
    // expiry equal to the current second already counts as expired.
    QTest::newRow("manifest expires now")
        << none << none << Edit([](QJsonObject &m) { m["expires_at"] = QDateTime::currentSecsSinceEpoch(); })
        << kBridgeInvalid;
    // 512 MiB is 536870912 bytes, so this is one byte more.
    QTest::newRow("installer too large") << none << Edit([](QJsonObject &r) { r["installer_bytes"] = 536870913.0; })
                                         << none << kBridgeInvalid;
    // JSON numbers are doubles. A fraction has to be refused and not cut down to 1.
    QTest::newRow("installer size 1.5") << none << Edit([](QJsonObject &r) { r["installer_bytes"] = 1.5; }) << none
                                        << kBridgeInvalid;
    // The feed names r-1301 while the signed documents are for r-1300, so a feed cannot pass one
    // release off as another.
    QTest::newRow("receipt of another release")
        << Edit([](QJsonObject &f) { f["releaseId"] = "r-1301"; }) << none << none << kBridgeInvalid;
    // The receipt keeps the fixture's commit, so the two signed documents disagree although both
    // signatures hold.
    QTest::newRow("manifest of another commit")
        << none << none << Edit([](QJsonObject &m) { m["source_commit"] = QString(40, 'd'); }) << kBridgeInvalid;
}

void BridgeReleaseTest::publication()
{
    QFETCH(Edit, feed);
    QFETCH(Edit, receipt);
    QFETCH(Edit, manifest);
    QFETCH(int, result);
    Publish(feed, receipt, manifest);
    QCOMPARE(Check(), result);
}

void BridgeReleaseTest::untrustedConfiguration()
{
    Publish();
    // A trailing space leaves the JSON's meaning as it was but changes its digest, which is enough
    // to refuse it.
    QVERIFY(WriteFile(m_root.filePath(QStringLiteral("update-config.json")), m_config + " "));
    QCOMPARE(Check(), kBridgeInvalid);
    // The refusal comes before the first request, so no address from an untrusted configuration is
    // contacted.
    QVERIFY(m_server.Requests().isEmpty());
    // An unreachable feed is a failed fetch, a 204 nothing to do.
    QVERIFY(WriteFile(m_root.filePath(QStringLiteral("update-config.json")), m_config));
    m_server.SetRules({{"/api/v3/bridge/stable/latest.json", QJsonArray {QJsonObject {{"status", 204}}}}});
    QCOMPARE(Check(), kBridgeNothingToDo);
    // The feed is answered from its file here, so the check gets as far as the manifest and fails
    // there.
    m_server.SetRules({{"/bridge/manifest.json", QJsonArray {QJsonObject {{"status", 500}}}}});
    QCOMPARE(Check(), kBridgeFetchFailed);
}

// The check in a process of its own, where nothing has started the crypto
// library before, with a configuration file named by OPENSSL_CONF that
// would take away or narrow what verifies a signature once it is read.
void BridgeReleaseTest::cryptoConfigurationIsNotRead_data()
{
    QTest::addColumn<QByteArray>("configuration");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("result");
    QTest::newRow("only the null provider") << kNullProviderOnly << QString() << kBridgeReady;
    QTest::newRow("only FIPS algorithms") << kFipsOnly << QString() << kBridgeReady;
    // What the files do once read: the library started with them before the
    // check leaves it nothing to verify with.
    QTest::newRow("only the null provider, read first") << kNullProviderOnly << "library-first" << kBridgeFetchFailed;
    QTest::newRow("only FIPS algorithms, read first") << kFipsOnly << "library-first" << kBridgeFetchFailed;
    // A signature verified before anything else starts the library itself
    // without the file: it holds (exit code 0).
    QTest::newRow("only the null provider, a signature first") << kNullProviderOnly << "signature" << 0;
    QTest::newRow("only FIPS algorithms, a signature first") << kFipsOnly << "signature" << 0;
}

void BridgeReleaseTest::cryptoConfigurationIsNotRead()
{
    QFETCH(QByteArray, configuration);
    QFETCH(QString, mode);
    QFETCH(int, result);
    Publish();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("openssl.cnf"));
    QVERIFY(WriteFile(file, configuration));
    // Taken over whole, because the probe needs the proxy and CA variables that initTestCase set
    // in this process.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the probe alone, so the crypto library in this process is not affected.
    environment.insert(QStringLiteral("OPENSSL_CONF"), file);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::ForwardedChannels);
    // The order the probe reads them in: root, configuration digest, current bootstrap. They are
    // the values Check uses in this process.
    QStringList arguments {m_root.path(), Sha256Hex(m_config), kCurrentBootstrap};
    if (mode == QLatin1String("signature")) {
        // This mode replaces the whole list. Key, message and signature go as hex, so that
        // arbitrary bytes survive the command line.
        const QByteArray message = "{\"schema\": 1}";
        arguments = QStringList {mode, QString::fromLatin1(m_key.PublicKey().toHex()),
                                 QString::fromLatin1(message.toHex()), QString::fromLatin1(m_key.Sign(message).toHex())};
    } else if (!mode.isEmpty()) {
        // Adds library-first as the last argument, which the probe acts on before it runs the
        // check.
        arguments << mode;
    }
    probe.start(QString::fromUtf8(QRX_BRIDGE_CHECK_PROBE), arguments);
    QVERIFY(WaitForOutsideProgram(probe));
    // Looked at first, as an exit code has no meaning after a crash.
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), result);
}

void BridgeReleaseTest::envelopes_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("opens");
    const QByteArray payload = "{\"schema\": 1}";   // 13 bytes: its base64 ends in padding
    // The signature covers the payload's raw bytes, not their base64 text.
    const QByteArray signature = m_key.Sign(payload);
    const auto envelope = [](const QString &keyId, const QByteArray &payloadText, const QByteArray &signatureText,
                             bool fourth) {
        QJsonObject e {{"key_id", keyId},
                       {"payload", QString::fromLatin1(payloadText)},
                       {"signature", QString::fromLatin1(signatureText)}};
        // The envelope must have exactly its three keys; one more is refused even though the
        // signature still holds.
        if (fourth)
            e.insert("extra", 1);
        return QJsonDocument(e).toJson(QJsonDocument::Compact);
    };
    // 13 bytes make 20 base64 characters, two of them padding, so 18 remain. Qt's decoder accepts
    // such text by default, so the refusal has to come from a stricter check.
    QByteArray unpadded = payload.toBase64();
    while (unpadded.endsWith('='))
        unpadded.chop(1);
    QTest::newRow("good") << envelope("release-2026", payload.toBase64(), signature.toBase64(), false) << true;
    QTest::newRow("fourth key") << envelope("release-2026", payload.toBase64(), signature.toBase64(), true) << false;
    QTest::newRow("payload without padding")
        << envelope("release-2026", unpadded, signature.toBase64(), false) << false;
    QTest::newRow("unknown key id") << envelope("other", payload.toBase64(), signature.toBase64(), false) << false;
    // A well-formed payload with a signature made for different bytes.
    QTest::newRow("other bytes signed") << envelope("release-2026", QByteArray("{\"schema\":2}").toBase64(),
                                                    signature.toBase64(), false)
                                        << false;
}

void BridgeReleaseTest::envelopes()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, opens);
    // Maps a key id to its public key in base64, so an id that is not listed has no key to verify
    // with.
    const QJsonObject keys {{"release-2026", QString::fromLatin1(m_key.PublicKeyBase64())}};
    // An empty object is the sign of refusal, so the good row needs a payload with at least one
    // member.
    QCOMPARE(!OpenSignedEnvelope(keys, document).isEmpty(), opens);
}

void BridgeReleaseTest::sameOrigin_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same host") << kOrigin + "/a.json" << true;
    QTest::newRow("with a query") << kOrigin + "/a.json?x=1" << true;
    // 443 is the default port of https, so writing it out does not make another origin.
    QTest::newRow("port 443") << "https://updates.zembrak.test:443/a.json" << true;
    // User info and fragments are refused even though host and scheme are the same.
    QTest::newRow("user info") << "https://me@updates.zembrak.test/a.json" << false;
    QTest::newRow("fragment") << kOrigin + "/a.json#x" << false;
    QTest::newRow("http") << "http://updates.zembrak.test/a.json" << false;
}

void BridgeReleaseTest::sameOrigin()
{
    QFETCH(QString, url);
    QFETCH(bool, accepted);
    // The first URL is the reference, the second the one being judged.
    QCOMPARE(IsSameOriginHttpsUrl(QUrl(kOrigin + QStringLiteral("/feed.json")), QUrl(url)), accepted);
}

QTEST_GUILESS_MAIN(BridgeReleaseTest)
#include "bridge_release_test.moc"
