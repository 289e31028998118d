/*
 * Decides whether a newer release calls for its full installer, and fills in what is needed to
 * fetch it. CheckBridgeRelease() reads the configuration if its digest matches, follows the feed
 * named there, fetches receipt and manifest, and opens both with the configuration's public keys.
 * The feed itself is unsigned: its version and release id count only once the signed receipt
 * repeats them, while the download address is taken from it after a same-origin check. The fetches
 * block the calling thread.
 */
#include "update/bridge_release.h"

#include "update/bridge_pins.h"
#include "update/manual_update_fetch.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cmath>

namespace {

constexpr int kFeedLimit = 131072;
constexpr int kReceiptLimit = 131072;
constexpr int kManifestLimit = 8388608;
constexpr qint64 kConfigLimit = 65536;
constexpr double kMaxInstallerBytes = 536870912.0;

// Base64 that encodes back to exactly the text received.
bool CanonicalBase64(const QJsonValue &value, QByteArray *bytes)
{
    if (!value.isString())
        return false;
    const QByteArray text = value.toString().toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    *bytes = *decoded;
    // Leaves one accepted spelling per value: "QQ==" passes, while "QR==" and "QQ", which stand
    // for the same byte, do not.
    return bytes->toBase64() == text;
}

}   // namespace

BridgeTrust BridgeTrust::BuiltIn()
{
    return {QString::fromLatin1(bridge_pins::kTrustedUpdateConfigSha256),
            QString::fromLatin1(bridge_pins::kCurrentBootstrapSha256)};
}

QByteArray ReadBoundedFile(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    if (size <= 0 || size > limit)
        return {};
    // Asking for one byte more than the limit shows growth since size() was taken, even for a file
    // exactly at the limit: 100 bytes that have become 120 fail the comparison.
    const QByteArray bytes = file.read(limit + 1);
    return bytes.size() == size ? bytes : QByteArray();
}

QJsonObject LoadTrustedUpdateConfig(const QString &root, const QString &trustedSha256)
{
    const QByteArray bytes = ReadBoundedFile(QDir(root).filePath(QStringLiteral("update-config.json")), kConfigLimit);
    // The digest covers the raw bytes, so even one changed space makes the file unusable, and
    // nothing is parsed before it matches.
    if (bytes.isEmpty() || Sha256Hex(bytes) != trustedSha256)
        return {};
    return QJsonDocument::fromJson(bytes).object();
}

bool FetchBridgeDocument(const QUrl &url, QByteArray *body, int bodyLimit, int *status)
{
    ManualUpdateFetch fetch;
    fetch.bridgeMode = true;
    fetch.url = url;
    fetch.bodyLimit = bodyLimit;
    fetch.start();
    fetch.wait();
    // Filled in for failures too, whereas body is written only for a 200.
    if (status)
        *status = fetch.httpStatus;
    if (!fetch.succeeded || fetch.httpStatus != 200)
        return false;
    *body = fetch.body;
    return true;
}

bool StartCryptoWithoutConfiguration()
{
    // The static local runs the start once, even with several threads, and gives later callers the
    // first outcome again, a failure included.
    static const bool started = OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr) == 1;
    return started;
}

bool VerifyEd25519Signature(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature)
{
    // These are the raw Ed25519 sizes. They must be checked first, because the calls below read 32
    // and 64 bytes whatever the arrays hold.
    if (publicKey.size() != 32 || signature.size() != 64 || !StartCryptoWithoutConfiguration())
        return false;
    EVP_PKEY *key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                reinterpret_cast<const unsigned char *>(publicKey.constData()), 32);
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    bool verified = false;
    // Ed25519 does its own hashing, so no digest is named and the message goes in as one piece.
    // Only 1 means a match; 0 and negative values are failures.
    if (key && context && EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, key) == 1)
        verified = EVP_DigestVerify(context, reinterpret_cast<const unsigned char *>(signature.constData()), 64,
                                    reinterpret_cast<const unsigned char *>(message.constData()),
                                    static_cast<std::size_t>(message.size()))
            == 1;
    // Both functions accept null, so a failed creation above needs no exit of its own.
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    return verified;
}

QJsonObject OpenSignedEnvelope(const QJsonObject &publicKeys, const QByteArray &document)
{
    const QJsonObject envelope = QJsonDocument::fromJson(document).object();
    // Only key_id, payload and signature may be present; one member more makes the envelope
    // invalid.
    if (envelope.size() != 3)
        return {};
    QByteArray key;
    QByteArray payload;
    QByteArray signature;
    const QJsonValue keyText = publicKeys.value(envelope.value(QStringLiteral("key_id")).toString());
    if (!envelope.value(QStringLiteral("key_id")).isString() || !keyText.isString())
        return {};
    key = QByteArray::fromBase64(keyText.toString().toLatin1());
    if (!CanonicalBase64(envelope.value(QStringLiteral("payload")), &payload)
        || !CanonicalBase64(envelope.value(QStringLiteral("signature")), &signature))
        return {};
    // The signature covers the decoded payload bytes, not the Base64 text or key_id, and the
    // payload is parsed only after it has verified.
    if (!VerifyEd25519Signature(key, payload, signature))
        return {};
    return QJsonDocument::fromJson(payload).object();
}

bool IsSameOriginHttpsUrl(const QUrl &feedUrl, const QUrl &url)
{
    // Port -1 means that none was given, which for https equals 443. A query is allowed here,
    // unlike in IsPlainHttpsUrl().
    return url.isValid() && url.scheme() == QLatin1String("https")
        && url.host(QUrl::FullyDecoded) == feedUrl.host(QUrl::FullyDecoded) && (url.port() == -1 || url.port() == 443)
        && url.userInfo().isEmpty() && !url.hasFragment() && url.path(QUrl::FullyDecoded).startsWith(QLatin1Char('/'));
}

int CheckBridgeRelease(const QString &root, BridgeRelease *release, const BridgeTrust &trust)
{
    // Before the first request: its TLS would start the library with the
    // configuration file.
    StartCryptoWithoutConfiguration();
    const QJsonObject config = LoadTrustedUpdateConfig(root, trust.updateConfigSha256);
    if (config.isEmpty())
        return kBridgeInvalid;
    const QUrl feedUrl(config.value(QStringLiteral("feed")).toString(), QUrl::TolerantMode);
    QByteArray feedBody;
    int status = 0;
    {
        // FetchBridgeDocument() returns false for a 204 as it does for a broken exchange. Here a
        // 204 means nothing to do, another status but 200 is invalid, and only a broken exchange
        // is a failed fetch.
        ManualUpdateFetch fetch;
        fetch.bridgeMode = true;
        fetch.url = feedUrl;
        fetch.bodyLimit = kFeedLimit;
        fetch.start();
        fetch.wait();
        if (!fetch.succeeded)
            return kBridgeFetchFailed;
        status = fetch.httpStatus;
        feedBody = fetch.body;
    }
    if (status == 204)
        return kBridgeNothingToDo;
    if (status != 200)
        return kBridgeInvalid;
    const QJsonObject feed = QJsonDocument::fromJson(feedBody).object();
    const QString version = feed.value(QStringLiteral("version")).toString();
    if (feed.value(QStringLiteral("schemaVersion")).toDouble(-1) != 3
        || feed.value(QStringLiteral("product")) != config.value(QStringLiteral("product"))
        || feed.value(QStringLiteral("channel")) != config.value(QStringLiteral("channel")) || !ParseVersion(version))
        return kBridgeInvalid;
    // The version must have been parsed before this, as CompareVersions() gives 0 for unreadable
    // text and that would pass for nothing to do. 2.0.0.1218 ends here, 2.0.0.1219 goes on.
    if (CompareVersions(version, QString::fromLatin1(kBridgeBaseVersion)) < 1)
        return kBridgeNothingToDo;
    const QUrl manifestUrl(feed.value(QStringLiteral("manifestUrl")).toString(), QUrl::TolerantMode);
    const QUrl receiptUrl(feed.value(QStringLiteral("receiptUrl")).toString(), QUrl::TolerantMode);
    const QUrl installerUrl(feed.value(QStringLiteral("fullInstallerUrl")).toString(), QUrl::TolerantMode);
    if (!IsSameOriginHttpsUrl(feedUrl, manifestUrl) || !IsSameOriginHttpsUrl(feedUrl, receiptUrl)
        || !IsSameOriginHttpsUrl(feedUrl, installerUrl))
        return kBridgeInvalid;
    QByteArray receiptDocument;
    QByteArray manifestDocument;
    if (!FetchBridgeDocument(receiptUrl, &receiptDocument, kReceiptLimit)
        || !FetchBridgeDocument(manifestUrl, &manifestDocument, kManifestLimit))
        return kBridgeFetchFailed;
    const QJsonObject keys = config.value(QStringLiteral("public_keys")).toObject();
    const QJsonObject receipt = OpenSignedEnvelope(keys, receiptDocument);
    const QJsonObject manifest = OpenSignedEnvelope(keys, manifestDocument);
    // A document whose signature failed arrives as an empty object, so the default of -1 turns it
    // down here or in the manifest's check below.
    if (receipt.value(QStringLiteral("schema")).toDouble(-1) != 1
        || receipt.value(QStringLiteral("type")).toString() != QLatin1String("release-receipt"))
        return kBridgeInvalid;
    // expires_at is in Unix seconds; a missing one counts as 0 and so as expired.
    if (manifest.value(QStringLiteral("schema")).toDouble(-1) != 2
        || !(manifest.value(QStringLiteral("expires_at")).toDouble(0)
             > static_cast<double>(QDateTime::currentSecsSinceEpoch())))
        return kBridgeInvalid;
    // Hashes the whole envelope as received, not its payload, so the receipt vouches for one exact
    // manifest document.
    if (Sha256Hex(manifestDocument) != receipt.value(QStringLiteral("manifest_sha256")).toString())
        return kBridgeInvalid;
    // Compared as JSON values, so the number 5 and the text "5" differ.
    for (const char *name : {"product", "channel", "version", "release_id", "platform", "sequence", "source_commit"})
        if (manifest.value(QLatin1String(name)) != receipt.value(QLatin1String(name)))
            return kBridgeInvalid;
    // Must be a whole number above kBridgeNumber: 1210 passes, 1209 and 1210.5 do not.
    const QJsonValue sequence = receipt.value(QStringLiteral("sequence"));
    if (receipt.value(QStringLiteral("version")).toString() != version
        || receipt.value(QStringLiteral("product")) != config.value(QStringLiteral("product"))
        || receipt.value(QStringLiteral("channel")) != config.value(QStringLiteral("channel"))
        || receipt.value(QStringLiteral("platform")).toString() != QLatin1String("windows-x64")
        || receipt.value(QStringLiteral("release_id")) != feed.value(QStringLiteral("releaseId"))
        || !sequence.isDouble() || sequence.toDouble() != std::floor(sequence.toDouble())
        || sequence.toDouble() <= kBridgeNumber)
        return kBridgeInvalid;

    // Written before the size and digest checks below, so the contents may be partial when
    // kBridgeInvalid is returned.
    release->version = version;
    release->notes.clear();
    release->downloadUrl = installerUrl;
    release->sourceCommit = receipt.value(QStringLiteral("source_commit")).toString();
    release->sha256 = receipt.value(QStringLiteral("installer_sha256")).toString();
    // A missing size becomes -1 and fails. After the checks for a whole number of at most 512 MiB,
    // the cast to qint64 loses nothing.
    const double bytes = receipt.value(QStringLiteral("installer_bytes")).toDouble(-1);
    if (!std::isfinite(bytes) || bytes <= 0 || bytes > kMaxInstallerBytes || bytes != std::floor(bytes)
        || !IsSha256Hex(release->sha256))
        return kBridgeInvalid;
    release->bytes = static_cast<qint64>(bytes);
    release->bootstrapSha256 = receipt.value(QStringLiteral("bootstrap_sha256")).toString();
    if (!IsSha256Hex(release->bootstrapSha256))
        return kBridgeInvalid;
    // A newer release whose launcher is the one already known needs no bridge.
    return release->bootstrapSha256 == trust.currentBootstrapSha256 ? kBridgeNothingToDo : kBridgeReady;
}
