#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <string>

// Makes what an update server publishes, for tests: Ed25519 keys and signed
// envelopes (OpenSSL), manifests, receipts and discovery documents, zstd
// frames (the zstd tool) and binary patches (make_binary_patch.py).
class SigningKey
{
public:
    SigningKey();                       // a fresh key pair
    explicit SigningKey(const QByteArray &seed);   // 32-byte RFC 8032 secret
    ~SigningKey();
    SigningKey(const SigningKey &) = delete;
    SigningKey &operator=(const SigningKey &) = delete;

    QByteArray PublicKey() const;       // 32 bytes
    QByteArray PublicKeyBase64() const;
    QByteArray Sign(const QByteArray &message) const;   // 64 bytes

private:
    void *m_key = nullptr;              // EVP_PKEY *
};

namespace fixture {

QByteArray Sha256Hex(const QByteArray &bytes);
QByteArray Envelope(const QString &keyId, const QByteArray &payload, const QByteArray &signature);
QByteArray SignedEnvelope(const SigningKey &key, const QString &keyId, const QByteArray &payload);
QByteArray Compact(const QJsonObject &object);
// A value nested `levels` deep: open repeated, the innermost text, close repeated.
QByteArray Nested(int levels, const QByteArray &open, const QByteArray &inner, const QByteArray &close);
// The expected reader message with its places filled in from the text the
// reader was given: "{key:name}" is " at line L column C" of the first member
// name "name", "{value:name}" of that member's value, "{end}" of the last
// closing brace and "{end:N}" of the N-th closing brace (from 1).
QString PlacedIn(QString expected, const QByteArray &text);

QByteArray ConfigJson(const QString &feed, const QString &keyId, const QByteArray &publicKeyBase64,
                      const QString &channel = QStringLiteral("stable"));
std::string ConfigBytes(const SigningKey &key, const QString &feed = QStringLiteral(
                            "https://updates.example.invalid/api/v3/updates/stable/latest.json"));

struct File {
    QString path;
    QByteArray content;
};

// A schema-2 manifest payload for the files (sorted by path by the caller).
QJsonObject ManifestPayload(const QString &releaseId, quint64 sequence, const QString &version,
                            const QList<File> &files, qint64 expiresAt = 4102444800);
QJsonObject ReceiptPayload(const QString &releaseId, quint64 sequence, const QString &version,
                           const QByteArray &manifestDocument, const QByteArray &bootstrapSha256);

QByteArray ZstdFrame(const QByteArray &data, const QStringList &arguments = {});
QByteArray ZstdFrameWithDictionary(const QByteArray &data, const QByteArray &dictionary);
QByteArray BinaryPatch(const QByteArray &oldBytes, const QByteArray &newBytes);

constexpr const char *kCommit = "0123456789abcdef0123456789abcdef01234567";

} // namespace fixture
