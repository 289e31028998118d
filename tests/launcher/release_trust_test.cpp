/*
 * Checks how release documents are accepted or refused: strict Ed25519 verification, the signed
 * envelope, the update configuration, release identity, receipt and manifest. A _data function
 * fills a table with inputs, or with functions that edit a good document, and the expected
 * outcome; the test function of the same name builds and signs the text, hands it to the reader
 * and compares. Tests share no state and make their own keys, so they can run alone. The expected
 * texts pin the wording, the order in which checks are made and the reported positions.
 */
#include "launcher/release/ed25519_strict.h"
#include "launcher/release/patch_index.h"
#include "launcher/release/release_identity.h"
#include "launcher/release/release_manifest.h"
#include "launcher/release/release_receipt.h"
#include "launcher/release/signed_envelope.h"
#include "launcher/release/update_config.h"
#include "launcher/update_config_loader.h"
#include "tests/launcher/release_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <functional>
#include <optional>

using namespace fixture;

namespace {

// The vectors are kept as hex, while the verifier takes raw bytes in a std::string. toStdString
// copies by size, so embedded zero bytes survive, and an empty text gives an empty message.
std::string Bytes(const QByteArray &hex)
{
    return QByteArray::fromHex(hex).toStdString();
}

// S + L as little-endian 32 bytes (no overflow for a reduced S).
QByteArray AddOrder(QByteArray s)
{
    // L, the order of the base point, lowest byte first. The S half of a signature has the same
    // layout, so the two can be added byte by byte from index 0.
    static const QByteArray order = QByteArray::fromHex(
        "edd3f55c1a631258d69cf7a2def9de1400000000000000000000000000000010");
    // A reduced S is below L, and L is a little over 2^252, so the sum stays below 2^254 and the
    // last carry is 0. In the first RFC vector S starts with 5f b8: 5f + ed = 14c stores 4c and
    // carries 1, then b8 + d3 + 1 = 18c stores 8c and carries 1.
    int carry = 0;
    for (int i = 0; i < 32; ++i) {
        // char may be signed. Without the casts a byte such as 0xed would enter the sum as -19 and
        // spoil the carry into the next byte.
        const int sum = static_cast<unsigned char>(s[i]) + static_cast<unsigned char>(order[i]) + carry;
        s[i] = static_cast<char>(sum & 0xff);
        carry = sum >> 8;
    }
    // S + L equals S modulo L, so the altered signature satisfies the same curve equation, and
    // only a range check on S tells the two apart.
    return s;
}

// Trusts exactly one key, under keyId, with the product and channel that the fixture's good
// documents carry. A test for another product changes the returned copy, as LegacyManifest does.
lib::Config ConfigWith(const SigningKey &key, const QString &keyId = QStringLiteral("release-2026"))
{
    lib::Config config;
    config.product = "zembrak-expert";
    config.channel = "stable";
    config.feed = "https://updates.example.invalid/api/v3/updates/stable/latest.json";
    config.public_keys[keyId.toStdString()] = key.PublicKeyBase64().toStdString();
    return config;
}

// message() is the outer text without the causes that describe() adds, so rows compared this way
// do not depend on what lies beneath.
QString ErrorOf(const lib::Error &error)
{
    return QString::fromStdString(error.message());
}

// program/deskora is the application without which a manifest is refused, and the second file
// gives the ordering check a pair to compare. The paths stand in ascending order, as the current
// schema demands.
QList<File> AppFiles()
{
    return {{QStringLiteral("program/deskora"), QByteArray("app")}, {QStringLiteral("program/lib/libx.so"), "x"}};
}

} // namespace

// QtTest runs the private slots in the order of declaration and repeats a test for each row of its
// _data partner. A slot without a partner, such as SmallOrderPoints, runs once. A new test has to
// be declared here or it will not run.
class ReleaseTrustTest : public QObject
{
    Q_OBJECT

private slots:
    void Rfc8032Vectors_data();
    void Rfc8032Vectors();
    void StrictVerification_data();
    void StrictVerification();
    void SmallOrderPoints();
    void Envelope_data();
    void Envelope();
    void UpdateConfig_data();
    void UpdateConfig();
    void ConfiguredFeed_data();
    void ConfiguredFeed();
    void Identity_data();
    void Identity();
    void Receipt_data();
    void Receipt();
    void Manifest_data();
    void Manifest();
    void ManifestExpiry_data();
    void ManifestExpiry();
    void LegacyManifest_data();
    void LegacyManifest();
    void DeepTextsAreRefused_data();
    void DeepTextsAreRefused();
};

// The columns hold lower-case hex, because the test compares them with the output of toHex(),
// which is lower-case.
void ReleaseTrustTest::Rfc8032Vectors_data()
{
    QTest::addColumn<QByteArray>("secret");
    QTest::addColumn<QByteArray>("publicKey");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("signature");
    QTest::newRow("test 1") << QByteArray("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60")
                            << QByteArray("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a")
                            << QByteArray("")
                            << QByteArray("e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");
    QTest::newRow("test 2") << QByteArray("4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb")
                            << QByteArray("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c")
                            << QByteArray("72")
                            << QByteArray("92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
    QTest::newRow("test 3") << QByteArray("c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7")
                            << QByteArray("fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025")
                            << QByteArray("af82")
                            << QByteArray("6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984dc6594a7c15e9716ed28dc027beceea1ec40a");
}

void ReleaseTrustTest::Rfc8032Vectors()
{
    QFETCH(QByteArray, secret);
    QFETCH(QByteArray, publicKey);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, signature);
    const SigningKey key(QByteArray::fromHex(secret));
    // The fixture's signer is itself checked here, since other tests rely on its signatures as
    // good input. Ed25519 is deterministic, so the seed must give exactly the listed public key
    // and signature.
    QCOMPARE(key.PublicKey().toHex(), publicKey);
    QCOMPARE(key.Sign(QByteArray::fromHex(message)).toHex(), signature);
    QCOMPARE(manifest::ed25519_verify_strict(Bytes(publicKey), Bytes(message), Bytes(signature)),
             manifest::Ed25519Verdict::Good);
    // Appending a byte changes the empty message of the first vector too, where there would be no
    // bit to flip.
    QByteArray flipped = QByteArray::fromHex(message) + "x";
    QCOMPARE(manifest::ed25519_verify_strict(Bytes(publicKey), flipped.toStdString(), Bytes(signature)),
             manifest::Ed25519Verdict::Rejected);
}

void ReleaseTrustTest::StrictVerification_data()
{
    const QByteArray key1 = "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a";
    const QByteArray sig1 = QByteArray::fromHex("e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");
    const QByteArray identity = "0100000000000000000000000000000000000000000000000000000000000000";
    // 64 characters '0' are the hex form of 32 zero bytes, which makes S = 0.
    const QByteArray zero32(64, '0');
    // A point is encoded as y in little-endian order with the sign of x in the top bit. The field
    // prime is p = 2^255 - 19, so ed ff .. 7f spells p itself, which reduces to 0, and ee ff .. 7f
    // spells p + 1, which reduces to 1, the y of the identity.
    const QByteArray nonCanonicalIdentity = "eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f";
    const QByteArray yEqualsP = "edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f";
    // y = 1 forces x = 0, and zero has no negative, so the sign bit in the last byte makes this a
    // second spelling of the identity.
    const QByteArray negativeZeroX = "0100000000000000000000000000000000000000000000000000000000000080";
    const QByteArray order8 = "c7176a703d4dd84fba3c0b760d10670f2a2053fa2c39ccc64ec7fd7792ac037a";

    QTest::addColumn<QByteArray>("publicKey");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("signature");
    // Stored as int so that the enum needs no registration as a column type. BadKey is expected
    // where the key's encoding or the signature's length is unusable, Rejected where both are well
    // formed but the signature must not count.
    QTest::addColumn<int>("verdict");
    // sig1 is a good signature of the empty message under key1, so the shifted S is the sole
    // reason for the refusal.
    QTest::newRow("S increased by L") << key1 << QByteArray()
                                      << (sig1.left(32) + AddOrder(sig1.mid(32))).toHex()
                                      << int(manifest::Ed25519Verdict::Rejected);
    // With S = 0 and both points the identity, the equation S*B = R + k*A holds for every hash k,
    // whatever the message. The order of A has to be tested separately, because the equation alone
    // cannot refuse this pair.
    QTest::newRow("A = R = identity, S = 0 (verifies every message when unchecked)")
        << identity << QByteArray("616e79") << identity + zero32 << int(manifest::Ed25519Verdict::Rejected);
    QTest::newRow("A of order 8") << order8 << QByteArray("616e79") << identity + zero32
                                  << int(manifest::Ed25519Verdict::Rejected);
    // The key is an ordinary one here, so the refusal has to come from looking at R.
    QTest::newRow("R of small order") << key1 << QByteArray() << identity + zero32
                                      << int(manifest::Ed25519Verdict::Rejected);
    // The same bytes are judged by their role: as R they give Rejected, as the key in the next row
    // they give BadKey.
    QTest::newRow("R not canonical") << identity << QByteArray("616e79") << nonCanonicalIdentity + zero32
                                     << int(manifest::Ed25519Verdict::Rejected);
    QTest::newRow("A not canonical (y = p + 1)") << nonCanonicalIdentity << QByteArray("616e79")
                                                  << identity + zero32 << int(manifest::Ed25519Verdict::BadKey);
    QTest::newRow("A with y = p") << yEqualsP << QByteArray() << sig1.toHex()
                                  << int(manifest::Ed25519Verdict::BadKey);
    QTest::newRow("A with x = 0 and the sign bit") << negativeZeroX << QByteArray() << sig1.toHex()
                                                   << int(manifest::Ed25519Verdict::BadKey);
    QTest::newRow("signature of 63 bytes") << key1 << QByteArray() << sig1.left(63).toHex()
                                           << int(manifest::Ed25519Verdict::BadKey);
}

void ReleaseTrustTest::StrictVerification()
{
    QFETCH(QByteArray, publicKey);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, signature);
    QFETCH(int, verdict);
    QCOMPARE(int(manifest::ed25519_verify_strict(Bytes(publicKey), Bytes(message), Bytes(signature))), verdict);
}

void ReleaseTrustTest::SmallOrderPoints()
{
    // The eight points whose order divides 8, canonically encoded.
    const QList<QByteArray> torsion = {
        "0100000000000000000000000000000000000000000000000000000000000000",
        "ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
        "0000000000000000000000000000000000000000000000000000000000000000",
        "0000000000000000000000000000000000000000000000000000000000000080",
        "c7176a703d4dd84fba3c0b760d10670f2a2053fa2c39ccc64ec7fd7792ac037a",
        "c7176a703d4dd84fba3c0b760d10670f2a2053fa2c39ccc64ec7fd7792ac03fa",
        "26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc05",
        "26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc85",
    };
    // By order these are the identity, one point of order 2 (y = -1), two of order 4 (y = 0 with
    // either sign) and four of order 8. They must decode as valid points and still be recognised
    // as small; if decoding refused them, the small-order check would stay unproved. The point's
    // hex serves as the failure text.
    for (const QByteArray &point : torsion) {
        QVERIFY2(manifest::ed25519_point_valid(Bytes(point)), point.constData());
        QVERIFY2(manifest::ed25519_small_order(Bytes(point)), point.constData());
    }
    const QByteArray key1 = "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a";
    // An ordinary key must not be caught, otherwise a check that answers true for everything would
    // pass the loop above.
    QVERIFY(!manifest::ed25519_small_order(Bytes(key1)));
}

using EnvelopeMaker = std::function<QByteArray(const SigningKey &key, const SigningKey &other)>;
// QtTest stores column values through Qt's meta-type system, so the std::function type has to be
// registered before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(EnvelopeMaker)

void ReleaseTrustTest::Envelope_data()
{
    // A row stores a maker instead of a finished text, since the keys are created later, in the
    // test function. The makers capture id and payload by value because these locals are gone when
    // they run.
    QTest::addColumn<EnvelopeMaker>("make");
    QTest::addColumn<QString>("error");
    const QByteArray payload = "{\"x\":1}";
    const QString id = QStringLiteral("release-2026");
    QTest::newRow("good") << EnvelopeMaker([=](const SigningKey &k, const SigningKey &) {
        return SignedEnvelope(k, id, payload);
    }) << QString();
    QTest::newRow("white space around") << EnvelopeMaker([=](const SigningKey &k, const SigningKey &) {
        return " \n" + SignedEnvelope(k, id, payload) + "\r\n\t";
    }) << QString();
    QTest::newRow("byte-order mark") << EnvelopeMaker([=](const SigningKey &k, const SigningKey &) {
        return "\xEF\xBB\xBF" + SignedEnvelope(k, id, payload);
    }) << "invalid signed envelope";
    // White space after the envelope is accepted but a further JSON value is not, so reading has
    // to go on to the end of the text once the envelope has closed.
    QTest::newRow("second value") << EnvelopeMaker([=](const SigningKey &k, const SigningKey &) {
        return SignedEnvelope(k, id, payload) + " {}";
    }) << "invalid signed envelope";
    // Cutting the last character, the closing brace, lets a member be appended. The result is
    // still well-formed JSON and is refused for its contents.
    QTest::newRow("extra member") << EnvelopeMaker([=](const SigningKey &k, const SigningKey &) {
        QByteArray e = SignedEnvelope(k, id, payload);
        return e.left(e.size() - 1) + ",\"note\":\"x\"}";
    }) << "invalid signed envelope";
    QTest::newRow("key_id twice") << EnvelopeMaker([=](const SigningKey &k, const SigningKey &) {
        QByteArray e = SignedEnvelope(k, id, payload);
        return e.left(e.size() - 1) + ",\"key_id\":\"release-2026\"}";
    }) << "invalid signed envelope";
    // The text has 38 characters: a missing field is reported at the closing brace, where the
    // object turns out to be incomplete.
    QTest::newRow("signature missing") << EnvelopeMaker([=](const SigningKey &, const SigningKey &) {
        return QByteArray("{\"key_id\":\"release-2026\",\"payload\":\"\"}");
    }) << "invalid signed envelope: missing field `signature` at line 1 column 38";
    QTest::newRow("payload a number on line 3") << EnvelopeMaker([=](const SigningKey &, const SigningKey &) {
        return QByteArray("{\n  \"key_id\": \"release-2026\",\n  \"payload\": 5,\n  \"signature\": \"\"\n}");
    }) << "invalid signed envelope: invalid type: integer `5`, expected a string at line 3 column 14";
    // The members may also come as a list, by position: key id, payload, signature.
    QTest::newRow("array form") << EnvelopeMaker([=](const SigningKey &k, const SigningKey &) {
        return "[\"release-2026\",\"" + payload.toBase64() + "\",\"" + k.Sign(payload).toBase64() + "\"]";
    }) << QString();
    QTest::newRow("key id in other case") << EnvelopeMaker([=](const SigningKey &k, const SigningKey &) {
        return SignedEnvelope(k, QStringLiteral("Release-2026"), payload);
    }) << "untrusted signing key";
    // The payload of seven bytes makes 12 base64 characters. The backslash and n form a JSON
    // escape, so the decoded string holds a real line break and 13 characters, which is no
    // multiple of 4.
    QTest::newRow("payload with a line break") << EnvelopeMaker([=](const SigningKey &k, const SigningKey &) {
        const QByteArray b64 = payload.toBase64();
        return "{\"key_id\":\"release-2026\",\"payload\":\"" + b64.left(4) + "\\n" + b64.mid(4)
            + "\",\"signature\":\"" + k.Sign(payload).toBase64() + "\"}";
    }) << "invalid base64 length";
    // A signature of the wrong size is told apart from one of 64 bytes that does not verify, which
    // the next rows show as a rejected release signature.
    QTest::newRow("signature of 65 bytes") << EnvelopeMaker([=](const SigningKey &k, const SigningKey &) {
        return fixture::Envelope(id, payload, k.Sign(payload) + "x");
    }) << "signature error";
    QTest::newRow("S increased by L") << EnvelopeMaker([=](const SigningKey &k, const SigningKey &) {
        const QByteArray s = k.Sign(payload);
        return fixture::Envelope(id, payload, s.left(32) + AddOrder(s.mid(32)));
    }) << "release signature rejected";
    QTest::newRow("payload changed after signing") << EnvelopeMaker([=](const SigningKey &k, const SigningKey &) {
        return fixture::Envelope(id, "{\"x\":2}", k.Sign(payload));
    }) << "release signature rejected";
    // Both keys are trusted, yet the signature has to match the key that key_id names. Trying the
    // trusted keys in turn would accept this envelope.
    QTest::newRow("signed by the other trusted key, named as this one")
        << EnvelopeMaker([=](const SigningKey &, const SigningKey &other) { return SignedEnvelope(other, id, payload); })
        << "release signature rejected";
    // The limit is 8388608 bytes, or 8 MiB, for the whole envelope text. Spaces at the end do not
    // disturb the JSON, so this row and the next differ in nothing but one byte of size.
    QTest::newRow("too large") << EnvelopeMaker([=](const SigningKey &k, const SigningKey &) {
        QByteArray e = SignedEnvelope(k, id, payload);
        return e + QByteArray(8388608 - e.size() + 1, ' ');
    }) << "manifest too large";
    QTest::newRow("exactly the limit") << EnvelopeMaker([=](const SigningKey &k, const SigningKey &) {
        QByteArray e = SignedEnvelope(k, id, payload);
        return e + QByteArray(8388608 - e.size(), ' ');
    }) << QString();
}

void ReleaseTrustTest::Envelope()
{
    QFETCH(EnvelopeMaker, make);
    QFETCH(QString, error);
    const SigningKey key, other;
    std::map<std::string, std::string> keys{{"release-2026", key.PublicKeyBase64().toStdString()},
                                            {"release-2027", other.PublicKeyBase64().toStdString()}};
    const QByteArray envelope = make(key, other);
    const auto opened = manifest::open_signed_envelope(envelope.toStdString(), keys);
    // An empty expected text stands for success, and the payload must then come back byte for
    // byte. The conditional keeps error() from being called on a result that has none.
    if (error.isEmpty()) {
        QVERIFY2(opened.ok(), opened.ok() ? "" : opened.error().describe().c_str());
        QCOMPARE(QByteArray::fromStdString(opened.value()), QByteArray("{\"x\":1}"));
    } else {
        QVERIFY(!opened.ok());
        // A row naming the reader's cause compares it with its position.
        QCOMPARE(error.contains(QLatin1String(": ")) ? QString::fromStdString(opened.error().describe())
                                                     : ErrorOf(opened.error()),
                 error);
    }
}

void ReleaseTrustTest::UpdateConfig_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("outcome");   // the value of key "a" when readable, else the refusal
    // The members stand in another order than product, channel, feed, public_keys, which is the
    // order that the array form has to follow.
    const QByteArray good = "{\"feed\":\"f\",\"public_keys\":{\"a\":\"k1\"},\"product\":\"p\",\"channel\":\"c\"}";
    const QString members = QStringLiteral("`product`, `channel`, `feed`, `public_keys`");
    QTest::newRow("members in any order") << good << true << "k1";
    QTest::newRow("trailing white space") << good + " \n" << true << "k1";
    // The text up to the comma before the fifth member has 57 characters, so column 58 is the
    // opening quote of its name. A repeated member is likewise reported at the start of its second
    // name, column 44 in a row below.
    QTest::newRow("fifth member") << QByteArray("{\"feed\":\"f\",\"public_keys\":{},\"product\":\"p\",\"channel\":\"c\",\"x\":1}")
                                  << false
                                  << QStringLiteral("unknown field `x`, expected one of %1 at line 1 column 58").arg(members);
    QTest::newRow("feed missing") << QByteArray("{\"public_keys\":{},\"product\":\"p\",\"channel\":\"c\"}") << false
                                  << "missing field `feed` at line 1 column 46";
    // Repeats are treated differently by level: inside public_keys the later value wins, while a
    // repeated member of the configuration itself is refused in the next row.
    QTest::newRow("key id twice keeps the last")
        << QByteArray("{\"feed\":\"f\",\"public_keys\":{\"a\":\"k1\",\"a\":\"k2\"},\"product\":\"p\",\"channel\":\"c\"}") << true << "k2";
    QTest::newRow("product twice") << QByteArray("{\"feed\":\"f\",\"public_keys\":{},\"product\":\"p\",\"product\":\"p\",\"channel\":\"c\"}")
                                   << false << "duplicate field `product` at line 1 column 44";
    QTest::newRow("key value a number") << QByteArray("{\"feed\":\"f\",\"public_keys\":{\"a\":1},\"product\":\"p\",\"channel\":\"c\"}")
                                        << false << "invalid type: integer `1`, expected a string at line 1 column 32";
    QTest::newRow("feed a number on line 2")
        << QByteArray("{\n  \"feed\": 7,\n  \"public_keys\": {},\n  \"product\": \"p\",\n  \"channel\": \"c\"\n}") << false
        << "invalid type: integer `7`, expected a string at line 2 column 11";
    // An empty outcome on an unreadable row leaves the message unchecked; the refusal alone
    // counts.
    QTest::newRow("second value") << good + "{}" << false << "";
    QTest::newRow("array form") << QByteArray("[\"p\",\"c\",\"f\",{\"a\":\"k1\"}]") << true << "k1";
    QTest::newRow("array form, feed a number") << QByteArray("[\"p\",\"c\",3,{\"a\":\"k1\"}]") << false
                                               << "invalid type: integer `3`, expected a string at line 1 column 10";
    // A list that is too short and one that is too long get different wording, but both are
    // reported at column 1, where the list opens.
    QTest::newRow("array form, a member short") << QByteArray("[\"p\",\"c\",\"f\"]") << false
                                                << "invalid length 3, expected struct Config with 4 elements at line 1 column 1";
    QTest::newRow("array form, a member over") << QByteArray("[\"p\",\"c\",\"f\",{\"a\":\"k1\"},5]") << false
                                               << "invalid length 5, expected fewer elements in array at line 1 column 1";
}

void ReleaseTrustTest::UpdateConfig()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, readable);
    QFETCH(QString, outcome);
    const auto config = lib::parse_update_config(json.toStdString());
    // QCOMPARE leaves the function on a mismatch, so below this line value() and error() are asked
    // of a result that has them.
    QCOMPARE(config.ok(), readable);
    if (readable)
        QCOMPARE(QString::fromStdString(config.value().public_keys.at("a")), outcome);
    else if (!outcome.isEmpty())
        QCOMPARE(QString::fromStdString(config.error().message()), outcome);
}

void ReleaseTrustTest::ConfiguredFeed_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("feed");
    QTest::addColumn<QString>("message");   // empty: the configuration loads
    const QString expert = QStringLiteral("zembrak-expert");
    const QString stable = QStringLiteral("stable");
    // The rows tell two kinds of feed apart. An address ending in latest.json is held to the
    // managed form, with product, channel, port and path checked; a folder is accepted for other
    // products and channels as long as it uses HTTPS.
    const QString endpoint = QStringLiteral("https://updates.zembrak.test/api/v3/updates/stable/latest.json");
    const QString managed = QStringLiteral("invalid managed update endpoint");
    QTest::newRow("managed endpoint") << expert << stable << endpoint << QString();
    QTest::newRow("test channel") << expert << QStringLiteral("test")
                                  << QStringLiteral("https://updates.zembrak.test/api/v3/updates/test/latest.json")
                                  << QString();
    // 443 is the default port of HTTPS, so naming it means the same endpoint, whereas 8443 in the
    // next row does not.
    QTest::newRow("port 443 named") << expert << stable
                                    << QStringLiteral("https://updates.zembrak.test:443/api/v3/updates/stable/latest.json")
                                    << QString();
    QTest::newRow("port 8443") << expert << stable
                               << QStringLiteral("https://updates.zembrak.test:8443/api/v3/updates/stable/latest.json")
                               << managed;
    QTest::newRow("path of the other channel") << expert << stable
                                               << QStringLiteral("https://updates.zembrak.test/api/v3/updates/test/latest.json")
                                               << managed;
    // The query ends in /latest.json as well, so looking at the end of the text is not enough to
    // recognise the managed endpoint.
    QTest::newRow("query") << expert << stable << endpoint + QStringLiteral("?x=1/latest.json") << managed;
    QTest::newRow("user name") << expert << stable
                               << QStringLiteral("https://u@updates.zembrak.test/api/v3/updates/stable/latest.json")
                               << managed;
    QTest::newRow("plain http") << expert << stable
                                << QStringLiteral("http://updates.zembrak.test/api/v3/updates/stable/latest.json")
                                << managed;
    QTest::newRow("another product") << QStringLiteral("zembrak-lite") << stable << endpoint << managed;
    // Channel and path agree here, so the refusal is for the channel beta itself.
    QTest::newRow("another channel") << expert << QStringLiteral("beta")
                                     << QStringLiteral("https://updates.zembrak.test/api/v3/updates/beta/latest.json")
                                     << managed;
    QTest::newRow("feed folder, any product") << QStringLiteral("zembrak-lite") << QStringLiteral("beta")
                                              << QStringLiteral("https://updates.zembrak.test/feeds/lite/") << QString();
    QTest::newRow("feed folder over http") << expert << stable << QStringLiteral("http://updates.zembrak.test/feeds/lite/")
                                           << QStringLiteral("invalid HTTPS feed URL");
}

void ReleaseTrustTest::ConfiguredFeed()
{
    QFETCH(QString, product);
    QFETCH(QString, channel);
    QFETCH(QString, feed);
    QFETCH(QString, message);
    // The directory is deleted with everything in it when dir goes out of scope, so a row leaves
    // nothing behind for the next one.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QJsonObject object{{"product", product}, {"channel", channel}, {"feed", feed}, {"public_keys", QJsonObject()}};
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    QFile file(dir.filePath(QStringLiteral("update-config.json")));
    // The digest passed to the loader is taken from these bytes, so the write has to be complete.
    // close() then flushes QFile's buffer before the loader opens the file.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const auto context = lib::load_update_config(dir.path().toStdString(), Sha256Hex(bytes).toStdString());
    QCOMPARE(context.ok() ? QString() : ErrorOf(context.error()), message);
    if (context.ok())
        QCOMPARE(QString::fromStdString(context.value().config.feed), feed);
}

void ReleaseTrustTest::Identity_data()
{
    QTest::addColumn<QString>("configChannel");
    QTest::addColumn<QStringList>("fields");   // product, channel, platform, version, release id, commit
    QTest::addColumn<quint64>("sequence");
    QTest::addColumn<QString>("error");
    const QString commit = QString::fromLatin1(kCommit);
    // fields is taken by value, so the shared list f can be changed for the next row without
    // touching rows already added.
    const auto row = [&](const char *name, const QString &channel, QStringList fields, quint64 seq, const char *error) {
        QTest::newRow(name) << channel << fields << seq << QString::fromLatin1(error);
    };
    const QStringList good{"zembrak-expert", "stable", "windows-x64", "1.0.0.0", "r-1", commit};
    row("good", "stable", good, 1, "");
    // The sequence may use the whole unsigned 64-bit range above 0, hence the quint64 column; a
    // signed one could not hold this value.
    row("largest sequence", "stable", good, UINT64_MAX, "");
    QStringList f = good;
    f[1] = "test";
    row("document for test, config for stable", "stable", f, 1, "wrong release target");
    // Agreeing with the configuration is not enough: beta in both places is still a wrong target.
    f = good;
    f[1] = "beta";
    row("equal but unknown channel", "beta", f, 1, "wrong release target");
    f = good;
    f[0] = "Zembrak-expert";
    row("product in other case", "stable", f, 1, "wrong release target");
    // Two fields are wrong at once, and the expected message shows which is checked first.
    // Together with the next row this fixes the order: target, then release id, then version.
    f = good;
    f[2] = "windows-x86";
    f[3] = "1.2";
    row("platform checked before version", "stable", f, 1, "wrong release target");
    f = good;
    f[4] = "bad.id";
    f[3] = "1.2";
    row("release id checked before version", "stable", f, 1, "invalid release identity");
    f = good;
    f[4] = QString(48, 'a');
    row("release id of 48", "stable", f, 1, "");
    // 48 characters are accepted and 49 are not. f still holds the good values in its other
    // fields, so the length alone decides.
    f[4] = QString(49, 'a');
    row("release id of 49", "stable", f, 1, "invalid release identity");
    row("sequence 0", "stable", good, 0, "invalid release identity");
    f = good;
    f[5] = commit.toUpper();
    row("upper-case commit", "stable", f, 1, "invalid release identity");
    // A version has four parts from 0 to 65535. Leading zeros are accepted, as in
    // 01.002.0003.00004.
    for (const char *version : {"0.0.0.0", "65535.65535.65535.65535", "01.002.0003.00004"}) {
        f = good;
        f[3] = version;
        row(version, "stable", f, 1, "");
    }
    // The refused forms are a part too few, a part too many, an empty part, 65536, a plus sign and
    // a trailing space. A lenient number conversion could let the last two through.
    for (const char *version : {"1.2.3", "1.2.3.4.5", "1..3.4", "1.2.3.65536", "+1.2.3.4", "1.2.3.4 "}) {
        f = good;
        f[3] = version;
        row(version, "stable", f, 1, "invalid four-part version");
    }
}

void ReleaseTrustTest::Identity()
{
    QFETCH(QString, configChannel);
    QFETCH(QStringList, fields);
    QFETCH(quint64, sequence);
    QFETCH(QString, error);
    lib::Config config;
    config.product = "zembrak-expert";
    config.channel = configChannel.toStdString();
    // The index follows the order named at the fields column. The sequence is passed between
    // release id and commit, so it is not part of the list.
    const auto s = [&](int i) { return fields[i].toStdString(); };
    const lib::Status status = manifest::check_release_identity(config, s(0), s(1), s(2), s(3), s(4), sequence, s(5));
    QCOMPARE(status.ok() ? QString() : ErrorOf(status.error()), error);
}

using Edit = std::function<void(QJsonObject &)>;
// An edit changes a good document before it is signed. The signature is therefore valid, and a
// refusal comes from the contents.
Q_DECLARE_METATYPE(Edit)

void ReleaseTrustTest::Receipt_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("error");   // empty: accepted; "reader": the JSON reader's own
    QTest::newRow("good") << Edit([](QJsonObject &) {}) << QString();
    QTest::newRow("schema 2") << Edit([](QJsonObject &r) { r["schema"] = 2; }) << "invalid release receipt";
    // A number outside the field's type fails in the reader, before the release checks: -1 and
    // 2^32 do not fit u32, whereas 2 fits and is refused by value in the row above.
    QTest::newRow("schema -1") << Edit([](QJsonObject &r) { r["schema"] = -1; }) << "reader";
    QTest::newRow("schema 2^32") << Edit([](QJsonObject &r) { r["schema"] = 4294967296.0; }) << "reader";
    QTest::newRow("type in other case") << Edit([](QJsonObject &r) { r["type"] = "Release-Receipt"; })
                                        << "invalid release receipt";
    QTest::newRow("installer bytes 0") << Edit([](QJsonObject &r) { r["installer_bytes"] = 0; })
                                       << "invalid release receipt";
    // Digests must be 64 lower-case hex digits, so this one fails on case and the next one on
    // length.
    QTest::newRow("upper-case digest") << Edit([](QJsonObject &r) { r["bootstrap_sha256"] = QString(64, 'A'); })
                                       << "invalid release receipt";
    QTest::newRow("digest of 63") << Edit([](QJsonObject &r) { r["installer_sha256"] = QString(63, 'a'); })
                                  << "invalid release receipt";
    QTest::newRow("sequence 0") << Edit([](QJsonObject &r) { r["sequence"] = 0; }) << "invalid release identity";
    // The schema is wrong as well, so the message shows that the target is checked before the
    // schema.
    QTest::newRow("test channel") << Edit([](QJsonObject &r) {
        r["channel"] = "test";
        r["schema"] = 2;
    }) << "wrong release target";
    QTest::newRow("bootstrap missing") << Edit([](QJsonObject &r) { r.remove("bootstrap_sha256"); }) << "reader";
    QTest::newRow("extra member") << Edit([](QJsonObject &r) { r["note"] = "x"; }) << "reader";
    // The reader's messages name the place in the payload.
    QTest::newRow("extra member, at its name") << Edit([](QJsonObject &r) { r["note"] = "x"; })
        << "unknown field `note`, expected one of `schema`, `type`, `product`, `channel`, `platform`, `version`, "
           "`release_id`, `sequence`, `source_commit`, `manifest_sha256`, `installer_sha256`, `installer_bytes`, "
           "`bootstrap_sha256`{key:note}";
    // Qt writes the members of an object in key order, not in the order they were added. Positions
    // are therefore given as markers, such as {end} or {value:sequence}, and settled by PlacedIn
    // on the finished text.
    QTest::newRow("bootstrap missing, at the closing brace")
        << Edit([](QJsonObject &r) { r.remove("bootstrap_sha256"); }) << "missing field `bootstrap_sha256`{end}";
    QTest::newRow("sequence as text, at the value") << Edit([](QJsonObject &r) { r["sequence"] = "2"; })
                                                    << "invalid type: string \"2\", expected u64{value:sequence}";
    QTest::newRow("schema -1, at the value") << Edit([](QJsonObject &r) { r["schema"] = -1; })
                                             << "invalid value: integer `-1`, expected u32{value:schema}";
}

void ReleaseTrustTest::Receipt()
{
    QFETCH(Edit, edit);
    QFETCH(QString, error);
    const SigningKey key;
    QJsonObject receipt = ReceiptPayload("r-2", 2, "2.0.0.2", "manifest", QByteArray(64, 'b'));
    edit(receipt);
    const auto read = manifest::parse_release_receipt(
        SignedEnvelope(key, "release-2026", Compact(receipt)).toStdString(), ConfigWith(key));
    // Works on the same compact text that was signed, so the expected position and the reader's
    // refer to the same bytes. It has to run before the comparisons below, which use the finished
    // message.
    error = PlacedIn(error, Compact(receipt));
    if (error.isEmpty()) {
        QVERIFY2(read.ok(), read.ok() ? "" : read.error().describe().c_str());
        QCOMPARE(read.value().release_id, std::string("r-2"));
    } else if (error == "reader") {
        QVERIFY(!read.ok());
        // The receipt's own checks on these fields answer with texts that start with "invalid
        // release", so another start shows that the JSON reader refused the document first.
        QVERIFY2(!ErrorOf(read.error()).startsWith("invalid release"), qPrintable(ErrorOf(read.error())));
    } else {
        QVERIFY(!read.ok());
        QCOMPARE(ErrorOf(read.error()), error);
    }
    // The key id "other" is not in the configuration, so the answer has to be the same for good
    // and malformed receipts alike. That holds only if trust is settled before the payload is
    // read.
    const SigningKey stranger;
    QCOMPARE(ErrorOf(manifest::parse_release_receipt(
                         SignedEnvelope(stranger, "other", Compact(receipt)).toStdString(), ConfigWith(key))
                         .error()),
             QStringLiteral("untrusted signing key"));
}

void ReleaseTrustTest::Manifest_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("checkExpiry");
    QTest::addColumn<QString>("error");
    // Builds files of one byte with a well-formed digest, so that the paths are what a row varies.
    // The edits capture this helper by value because they run after this function has returned.
    const auto files = [](QStringList paths) {
        QJsonArray list;
        for (const QString &path : paths)
            list.append(QJsonObject{{"path", path}, {"size", 1}, {"sha256", QString(64, 'a')}});
        return list;
    };
    // Against the system clock, with a margin no clock's lag reaches; the
    // boundary itself is ManifestExpiry's.
    const qint64 minuteAgo = QDateTime::currentSecsSinceEpoch() - 60;
    QTest::newRow("good") << Edit([](QJsonObject &) {}) << true << QString();
    QTest::newRow("expired a minute ago") << Edit([minuteAgo](QJsonObject &m) { m["expires_at"] = minuteAgo; })
                                          << true << "release manifest expired";
    // The same expired document is read once the caller turns the expiry check off.
    QTest::newRow("expired, not checked") << Edit([minuteAgo](QJsonObject &m) { m["expires_at"] = minuteAgo; })
                                          << false << QString();
    QTest::newRow("no files") << Edit([](QJsonObject &m) { m["files"] = QJsonArray(); }) << true << "invalid file count";
    // 5 GiB is 5 * 1073741824 = 5368709120 bytes and still passes, as the next row shows; one byte
    // more does not. The literals are doubles, which hold these numbers exactly.
    QTest::newRow("too large") << Edit([](QJsonObject &m) {
        m["files"] = QJsonArray{QJsonObject{{"path", "program/deskora"}, {"size", 5368709121.0}, {"sha256", QString(64, 'a')}}};
    }) << true << "release too large";
    QTest::newRow("exactly 5 GiB") << Edit([](QJsonObject &m) {
        m["files"] = QJsonArray{QJsonObject{{"path", "program/deskora"}, {"size", 5368709120.0}, {"sha256", QString(64, 'a')}}};
    }) << true << QString();
    // 'A' sorts before 'a' by byte value, so the list is in order and gets as far as the duplicate
    // check, which ignores case.
    QTest::newRow("A.txt and a.txt") << Edit([=](QJsonObject &m) { m["files"] = files({"A.txt", "a.txt", "program/deskora"}); })
                                     << true << "duplicate file path";
    // The order has to be strictly ascending, so an exact repeat is reported as unsorted and not
    // as a duplicate.
    QTest::newRow("same path twice") << Edit([=](QJsonObject &m) { m["files"] = files({"a", "a", "program/deskora"}); })
                                     << true << "unsorted paths";
    QTest::newRow("swapped") << Edit([=](QJsonObject &m) { m["files"] = files({"program/deskora", "a"}); }) << true
                             << "unsorted paths";
    // The file names differ, but Lib and lib would be one folder on a file system that ignores
    // case.
    QTest::newRow("directory spelling") << Edit([=](QJsonObject &m) { m["files"] = files({"Lib/x.dll", "lib/y.dll", "program/deskora"}); })
                                        << true << "directory spelling collision";
    // lib is a file in the first entry and a folder in the second, and one path cannot be both.
    QTest::newRow("file and folder") << Edit([=](QJsonObject &m) { m["files"] = files({"lib", "lib/x.dll", "program/deskora"}); })
                                     << true << "file/directory path collision";
    // Reserved names are tied to the first component: Versions at the top is refused, while state
    // below program/ is accepted further down.
    QTest::newRow("reserved first component") << Edit([=](QJsonObject &m) { m["files"] = files({"Versions/readme.txt", "program/deskora"}); })
                                              << true << "reserved release path";
    QTest::newRow("reserved launcher name") << Edit([=](QJsonObject &m) { m["files"] = files({"Tarvic2.0", "program/deskora"}); })
                                            << true << "reserved release path";
    QTest::newRow("reserved name deeper is fine") << Edit([=](QJsonObject &m) { m["files"] = files({"program/deskora", "program/state/x.ini"}); })
                                                  << true << QString();
    QTest::newRow("upper-case digest") << Edit([](QJsonObject &m) {
        m["files"] = QJsonArray{QJsonObject{{"path", "program/deskora"}, {"size", 1}, {"sha256", QString(64, 'A')}}};
    }) << true << "invalid file hash";
    // The application's path is matched with its case, so Program/deskora does not count as
    // program/deskora.
    QTest::newRow("application missing") << Edit([=](QJsonObject &m) { m["files"] = files({"Program/deskora"}); })
                                         << true << "missing application";
    QTest::newRow("min_updater 3") << Edit([](QJsonObject &m) { m["min_updater"] = 3; }) << true
                                   << "updater protocol unsupported";
    QTest::newRow("schema 3") << Edit([](QJsonObject &m) { m["schema"] = 3; }) << true << "unsupported release schema";
    // Schema 1 is readable as such, but not for this configuration's product; LegacyManifest reads
    // it for another one.
    QTest::newRow("schema 1 for this product") << Edit([](QJsonObject &m) { m["schema"] = 1; }) << true
                                               << "unsupported release schema";
    // The reader lets source_commit be absent, since schema 1 has none. For the current schema the
    // identity check catches it, which is why the message is not about a missing field.
    QTest::newRow("no source commit") << Edit([](QJsonObject &m) { m.remove("source_commit"); }) << true
                                      << "invalid release identity";
    QTest::newRow("traversal") << Edit([=](QJsonObject &m) { m["files"] = files({"../x", "program/deskora"}); }) << true
                               << "path traversal rejected";
    // The reader's messages name the place in the payload.
    QTest::newRow("extra member, at its name") << Edit([](QJsonObject &m) { m["note"] = "x"; }) << true
        << "unknown field `note`, expected one of `schema`, `product`, `channel`, `platform`, `sequence`, "
           "`release_id`, `version`, `min_updater`, `source_commit`, `expires_at`, `files`{key:note}";
    QTest::newRow("expiry missing, at the closing brace") << Edit([](QJsonObject &m) { m.remove("expires_at"); })
                                                          << true << "missing field `expires_at`{end}";
    QTest::newRow("min_updater -1, at the value") << Edit([](QJsonObject &m) { m["min_updater"] = -1; }) << true
                                                  << "invalid value: integer `-1`, expected u32{value:min_updater}";
    // The marker names the field alone, which is enough because the single file makes "size" occur
    // once in the payload.
    QTest::newRow("asset size as text, at the value") << Edit([](QJsonObject &m) {
        m["files"] = QJsonArray{QJsonObject{{"path", "program/deskora"}, {"size", "1"}, {"sha256", QString(64, 'a')}}};
    }) << true << "invalid type: string \"1\", expected u64{value:size}";
    // The file's object closes before the manifest's own, so the place is a different brace from
    // the plain {end} above.
    QTest::newRow("asset digest missing, at the asset's closing brace") << Edit([](QJsonObject &m) {
        m["files"] = QJsonArray{QJsonObject{{"path", "program/deskora"}, {"size", 1}}};
    }) << true << "missing field `sha256`{end:1}";
}

void ReleaseTrustTest::Manifest()
{
    QFETCH(Edit, edit);
    QFETCH(bool, checkExpiry);
    QFETCH(QString, error);
    const SigningKey key;
    // The unedited manifest has to pass with the expiry check on, so the fixture's default expiry
    // must lie ahead of the system clock.
    QJsonObject m = ManifestPayload("r-2", 2, "2.0.0.2", AppFiles());
    edit(m);
    const auto read = manifest::parse_release_manifest(
        SignedEnvelope(key, "release-2026", Compact(m)).toStdString(), ConfigWith(key), checkExpiry);
    error = PlacedIn(error, Compact(m));
    if (error.isEmpty()) {
        QVERIFY2(read.ok(), read.ok() ? "" : read.error().describe().c_str());
    } else {
        QVERIFY(!read.ok());
        QCOMPARE(ErrorOf(read.error()), error);
    }
}

// Expiry at its boundary is checked against a named time: this second read
// by the test and another clock read by the parser later need not agree.
void ReleaseTrustTest::ManifestExpiry_data()
{
    QTest::addColumn<qint64>("expiresAt");
    QTest::addColumn<qint64>("at");
    QTest::addColumn<bool>("expired");
    // The boundary belongs to the expired side: a manifest is current while expires_at is greater
    // than the given time. 2000000000 against itself is refused, 2000000001 passes.
    const qint64 at = 2000000000;
    QTest::newRow("expires now") << at << at << true;
    QTest::newRow("a second left") << at + 1 << at << false;
    QTest::newRow("a second ago") << at - 1 << at << true;
}

void ReleaseTrustTest::ManifestExpiry()
{
    QFETCH(qint64, expiresAt);
    QFETCH(qint64, at);
    QFETCH(bool, expired);
    const SigningKey key;
    const QByteArray envelope =
        SignedEnvelope(key, "release-2026", Compact(ManifestPayload("r-2", 2, "2.0.0.2", AppFiles(), expiresAt)));
    // This form takes the time as an argument, which makes the boundary exact and repeatable.
    const auto read = manifest::parse_release_manifest_at(envelope.toStdString(), ConfigWith(key), quint64(at));
    QCOMPARE(read.ok() ? QString() : ErrorOf(read.error()), expired ? QStringLiteral("release manifest expired") : QString());
}

// Schema 1 (files at the top, no source commit) is refused for this product
// but still read for another product's directory feed.
void ReleaseTrustTest::LegacyManifest_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("error");
    // The rows below use paths without program/, because schema 1 expects the application at the
    // top, as deskora.
    const auto files = [](QStringList paths) {
        QJsonArray list;
        for (const QString &path : paths)
            list.append(QJsonObject{{"path", path}, {"size", 1}, {"sha256", QString(64, 'a')}});
        return list;
    };
    QTest::newRow("good") << Edit([](QJsonObject &) {}) << QString();
    // The base document has min_updater 1, so 0 and 1 are both accepted for schema 1, while 2 is
    // refused below.
    QTest::newRow("min_updater 0") << Edit([](QJsonObject &m) { m["min_updater"] = 0; }) << QString();
    // Neither ascending order nor reserved names are enforced for schema 1, so lists that Manifest
    // refuses are read here.
    QTest::newRow("unsorted paths are read") << Edit([=](QJsonObject &m) { m["files"] = files({"deskora", "a.txt"}); })
                                             << QString();
    QTest::newRow("reserved first component is not checked")
        << Edit([=](QJsonObject &m) { m["files"] = files({"deskora", "versions/readme.txt"}); }) << QString();
    QTest::newRow("min_updater 2") << Edit([](QJsonObject &m) { m["min_updater"] = 2; }) << "invalid legacy release";
    // The test has removed source_commit before the edit runs, so this puts back a field that
    // schema 1 must not carry.
    QTest::newRow("with source commit") << Edit([](QJsonObject &m) { m["source_commit"] = QString(40, 'a'); })
                                        << "invalid legacy release";
    // The configuration names zembrak-lite, so this product is a mismatch. The legacy checks share
    // one message, and the row name tells which field was at fault.
    QTest::newRow("other product") << Edit([](QJsonObject &m) { m["product"] = "zembrak-expert"; })
                                   << "invalid legacy release";
    QTest::newRow("other channel") << Edit([](QJsonObject &m) { m["channel"] = "beta"; }) << "invalid legacy release";
    QTest::newRow("sequence 0") << Edit([](QJsonObject &m) { m["sequence"] = 0; }) << "invalid legacy release";
    // The four-part form is not required here: 1.9.3 in the base document passes. What these two
    // rows test is the length.
    QTest::newRow("version of 51 characters") << Edit([](QJsonObject &m) { m["version"] = QString(51, '1'); })
                                              << "invalid legacy release";
    QTest::newRow("version empty") << Edit([](QJsonObject &m) { m["version"] = QString(); })
                                   << "invalid legacy release";
    QTest::newRow("bad release id") << Edit([](QJsonObject &m) { m["release_id"] = "r.1"; })
                                    << "invalid legacy release";
    QTest::newRow("application under program/")
        << Edit([=](QJsonObject &m) { m["files"] = files({"program/deskora"}); }) << "missing application";
    // Path traversal stays refused for schema 1, with the same message as for the current schema.
    QTest::newRow("traversal") << Edit([=](QJsonObject &m) { m["files"] = files({"../x", "deskora"}); })
                               << "path traversal rejected";
}

void ReleaseTrustTest::LegacyManifest()
{
    QFETCH(Edit, edit);
    QFETCH(QString, error);
    const SigningKey key;
    lib::Config config = ConfigWith(key);
    config.product = "zembrak-lite";
    QJsonObject m = ManifestPayload("r-1", 1, "1.9.3", {{QStringLiteral("deskora"), QByteArray("app")}});
    // These lines turn the fixture's current manifest into one of schema 1. edit comes last so
    // that a row can overrule them, for instance min_updater or product.
    m["schema"] = 1;
    m["product"] = "zembrak-lite";
    m["min_updater"] = 1;
    m.remove("source_commit");
    edit(m);
    const auto read = manifest::parse_release_manifest(SignedEnvelope(key, "release-2026", Compact(m)).toStdString(),
                                                       config, true);
    if (error.isEmpty()) {
        QVERIFY2(read.ok(), read.ok() ? "" : read.error().describe().c_str());
        // The result has to keep the document's own schema and product; a legacy manifest is not
        // raised to the current schema on reading.
        QCOMPARE(read.value().schema, 1u);
        QCOMPARE(read.value().product, std::string("zembrak-lite"));
    } else {
        QVERIFY(!read.ok());
        QCOMPARE(ErrorOf(read.error()), error);
    }
}

// Every reader of signed and trusted documents refuses nesting past 128
// levels where it goes too deep: the envelope before its signature is
// checked, the payloads once it is.
void ReleaseTrustTest::DeepTextsAreRefused_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("text");   // the envelope, or the payload signed into one
    QTest::addColumn<QString>("error");     // with its causes
    const QByteArray lists = Nested(65000, "[", "", "]");
    const QByteArray objects = Nested(30000, R"({"a":)", "0", "}");
    // The refusal names the place where level 129 opens. A list opens with one character, hence
    // column 129. An object opens with the five characters {"a": and so the 129th starts in column
    // 128 * 5 + 1 = 641.
    const QString tooDeep = QStringLiteral("nesting deeper than 128 levels at line 1 column %1");
    QTest::newRow("envelope of 65,000 nested lists") << "envelope" << lists
                                                     << "invalid signed envelope: " + tooDeep.arg(129);
    QTest::newRow("envelope of 30,000 nested objects") << "envelope" << objects
                                                       << "invalid signed envelope: " + tooDeep.arg(641);
    // The envelope's own brace is level 1 and 35 characters precede the payload, so level 129 is
    // the 128th nested object: 35 + 127 * 5 + 1 = 671.
    QTest::newRow("envelope payload of 30,000 nested objects")
        << "envelope" << R"({"key_id":"release-2026","payload":)" + objects + R"(,"signature":""})"
        << "invalid signed envelope: " + tooDeep.arg(671);
    QTest::newRow("manifest of 65,000 nested lists") << "manifest" << lists << tooDeep.arg(129);
    QTest::newRow("manifest of 30,000 nested objects") << "manifest" << objects << tooDeep.arg(641);
    QTest::newRow("receipt of 65,000 nested lists") << "receipt" << lists << tooDeep.arg(129);
    QTest::newRow("patch index of 30,000 nested objects") << "patch index" << objects << tooDeep.arg(641);
    QTest::newRow("configuration of 65,000 nested lists") << "config" << lists << tooDeep.arg(129);
}

void ReleaseTrustTest::DeepTextsAreRefused()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    const SigningKey key;
    const lib::Config config = ConfigWith(key);
    // The envelope and config rows pass text on as it is. The others need it inside a properly
    // signed envelope, so that the refusal comes from the payload's reader and not from the
    // signature.
    const std::string signedText = SignedEnvelope(key, "release-2026", text).toStdString();
    std::optional<lib::Error> refusal;
    // The readers return results of different types, so the lambda is generic and carries over
    // just the error. If a reader accepts the text, refusal stays empty and the QVERIFY below
    // fails.
    const auto keep = [&refusal](const auto &read) {
        if (!read.ok())
            refusal = read.error();
    };
    if (reader == "envelope")
        keep(manifest::open_signed_envelope(text.toStdString(), config.public_keys));
    else if (reader == "manifest")
        keep(manifest::parse_release_manifest(signedText, config, false));
    else if (reader == "receipt")
        keep(manifest::parse_release_receipt(signedText, config));
    else if (reader == "patch index")
        keep(desktopdelta_http::read_patch_index(signedText, config, "r-2", 2, std::string(64, 'a')));
    else
        keep(lib::parse_update_config(text.toStdString()));
    QVERIFY(refusal);
    // The whole chain of causes is compared, because for an envelope the depth and the position
    // stand in the cause and not in the outer message.
    QCOMPARE(QString::fromStdString(refusal->describe()), error);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ReleaseTrustTest)
#include "release_trust_test.moc"
