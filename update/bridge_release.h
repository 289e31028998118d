#pragma once

#include "common/sha256_hex.h"

#include "update/desktop_release.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

// The release the update bridge may install with its full installer,
// verified without the launcher: the installation's configuration trusted
// by its built-in digest, the launcher feed, and the signed manifest and
// receipt it names, cross-checked field by field.

struct BridgeRelease : DesktopRelease {
    QString bootstrapSha256;
};

// What the program trusts: the digest of update-config.json and the digest
// of the launcher an installation needs no bridge for.
struct BridgeTrust {
    QString updateConfigSha256;
    QString currentBootstrapSha256;
    static BridgeTrust BuiltIn();
};

constexpr int kBridgeReady = 0;
constexpr int kBridgeNothingToDo = 1;
constexpr int kBridgeFetchFailed = 3;
constexpr int kBridgeInvalid = 4;

constexpr const char *kBridgeBaseVersion = "2.0.0.1218";
constexpr int kBridgeNumber = 1209;

int CheckBridgeRelease(const QString &root, BridgeRelease *release, const BridgeTrust &trust = BridgeTrust::BuiltIn());

QJsonObject LoadTrustedUpdateConfig(const QString &root, const QString &trustedSha256);
bool FetchBridgeDocument(const QUrl &url, QByteArray *body, int bodyLimit, int *status = nullptr);
// The payload of a signed envelope, or an empty object.
QJsonObject OpenSignedEnvelope(const QJsonObject &publicKeys, const QByteArray &document);
bool VerifyEd25519Signature(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature);
// Starts the crypto library once per process without its configuration file
// (OPENSSL_CONF or the system's), so what such a file loads or turns off
// has no say in a signature. It must come before anything else starts the
// library, the HTTP layer's TLS included; false when it could not, and then
// no signature verifies.
bool StartCryptoWithoutConfiguration();
bool IsSameOriginHttpsUrl(const QUrl &feedUrl, const QUrl &url);
// The whole file when it is 1 to limit bytes and did not change while read.
QByteArray ReadBoundedFile(const QString &path, qint64 limit);
