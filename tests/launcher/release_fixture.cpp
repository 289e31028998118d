/*
 * Makes the signed documents, zstd frames and binary patches that release tests feed to the
 * launcher. Payload builders return JSON objects that a test can still alter; signing works on the
 * final bytes, so changes must come first. SigningKey holds one Ed25519 key and supplies both the
 * signatures and the public half that goes into the config. Frames and patches come from the zstd
 * and python3 programs, run as child processes that must be installed where QProcess can find
 * them.
 */
#include "tests/launcher/release_fixture.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFile>

#include <openssl/evp.h>

SigningKey::SigningKey()
{
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    // Must be null going in: EVP_PKEY_keygen then allocates the key itself, and m_key takes over
    // ownership until the destructor.
    EVP_PKEY *key = nullptr;
    EVP_PKEY_keygen_init(ctx);
    EVP_PKEY_keygen(ctx, &key);
    EVP_PKEY_CTX_free(ctx);
    m_key = key;
}

// The seed is the raw 32-byte Ed25519 private key. A fixed seed gives the same public key and, as
// Ed25519 signing is deterministic, the same signatures on each run.
SigningKey::SigningKey(const QByteArray &seed)
{
    m_key = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                         reinterpret_cast<const unsigned char *>(seed.constData()),
                                         static_cast<std::size_t>(seed.size()));
}

SigningKey::~SigningKey()
{
    EVP_PKEY_free(static_cast<EVP_PKEY *>(m_key));
}

QByteArray SigningKey::PublicKey() const
{
    QByteArray key(32, '\0');
    std::size_t length = 32;
    EVP_PKEY_get_raw_public_key(static_cast<EVP_PKEY *>(m_key), reinterpret_cast<unsigned char *>(key.data()),
                                &length);
    return key;
}

QByteArray SigningKey::PublicKeyBase64() const
{
    return PublicKey().toBase64();
}

QByteArray SigningKey::Sign(const QByteArray &message) const
{
    QByteArray signature(64, '\0');
    std::size_t length = 64;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    // The digest argument is null because Ed25519 does its own hashing. It also has no update
    // step, so the whole message goes to EVP_DigestSign in one call.
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, static_cast<EVP_PKEY *>(m_key));
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(signature.data()), &length,
                   reinterpret_cast<const unsigned char *>(message.constData()),
                   static_cast<std::size_t>(message.size()));
    EVP_MD_CTX_free(ctx);
    return signature;
}

namespace fixture {

QByteArray Sha256Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// QJsonObject keeps its keys sorted, so the output does not depend on insertion order. Equal
// objects give equal bytes, which keeps digests and signatures stable.
QByteArray Compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// For example, 2 levels of "[" and "]" around "1" give "[[1]]".
QByteArray Nested(int levels, const QByteArray &open, const QByteArray &inner, const QByteArray &close)
{
    return open.repeated(levels) + inner + close.repeated(levels);
}

// Replaces markers in an expected message with positions found in text. {key:x} is the opening
// quote of member x, {value:x} the first character of its value, {end} the last closing brace and
// {end:2} the second one.
QString PlacedIn(QString expected, const QByteArray &text)
{
    const auto place = [&text](int offset) {
        if (offset < 0)
            return QStringLiteral(" at an unknown place");
        const int lineStart = offset == 0 ? 0 : text.lastIndexOf('\n', offset - 1) + 1;
        return QStringLiteral(" at line %1 column %2").arg(text.left(offset).count('\n') + 1).arg(offset - lineStart + 1);
    };
    const QRegularExpression marker(QStringLiteral("\\{(key|value|end)(?::([^}]*))?\\}"));
    // Each replacement shifts the rest of the string, so the search starts again from the front.
    // It ends because the inserted text contains no marker.
    for (QRegularExpressionMatch match = marker.match(expected); match.hasMatch(); match = marker.match(expected)) {
        const QString kind = match.captured(1);
        const QByteArray name = match.captured(2).toUtf8();
        int offset = -1;
        if (kind == QLatin1String("end")) {
            const int nth = name.isEmpty() ? 0 : name.toInt();
            if (nth == 0) {
                offset = text.lastIndexOf('}');
            } else {
                // Stops at the first miss. Going on from -1 would restart at the beginning and
                // count the same braces again.
                for (int i = 0; i < nth && (i == 0 || offset >= 0); ++i)
                    offset = text.indexOf('}', offset + 1);
            }
        } else {
            // Takes the first member of that name at any depth. The name is escaped, so a dot in
            // it matches only a dot.
            const QRegularExpression member(QStringLiteral("\"%1\"\\s*:\\s*").arg(QRegularExpression::escape(QString::fromUtf8(name))));
            const QRegularExpressionMatch found = member.match(QString::fromUtf8(text));
            if (found.hasMatch()) {
                const int at = kind == QLatin1String("key") ? found.capturedStart() : found.capturedEnd();
                // The match counts UTF-16 units, so the part before it is encoded again to get
                // bytes: an "é" there is one unit but two bytes.
                offset = QString::fromUtf8(text).left(at).toUtf8().size();   // columns count bytes
            }
        }
        expected.replace(match.capturedStart(), match.capturedLength(), place(offset));
    }
    return expected;
}

QByteArray Envelope(const QString &keyId, const QByteArray &payload, const QByteArray &signature)
{
    QJsonObject envelope;
    envelope.insert(QStringLiteral("key_id"), keyId);
    envelope.insert(QStringLiteral("payload"), QString::fromLatin1(payload.toBase64()));
    envelope.insert(QStringLiteral("signature"), QString::fromLatin1(signature.toBase64()));
    return Compact(envelope);
}

// The signature covers the raw payload, not its base64 text. For a wrong or foreign signature,
// call Envelope directly, which stores what it is given.
QByteArray SignedEnvelope(const SigningKey &key, const QString &keyId, const QByteArray &payload)
{
    return Envelope(keyId, payload, key.Sign(payload));
}

QByteArray ConfigJson(const QString &feed, const QString &keyId, const QByteArray &publicKeyBase64,
                      const QString &channel)
{
    QJsonObject keys;
    keys.insert(keyId, QString::fromLatin1(publicKeyBase64));
    QJsonObject config;
    config.insert(QStringLiteral("product"), QStringLiteral("zembrak-expert"));
    config.insert(QStringLiteral("channel"), channel);
    config.insert(QStringLiteral("feed"), feed);
    config.insert(QStringLiteral("public_keys"), keys);
    return Compact(config);
}

std::string ConfigBytes(const SigningKey &key, const QString &feed)
{
    return ConfigJson(feed, QStringLiteral("release-2026"), key.PublicKeyBase64()).toStdString();
}

QJsonObject ManifestPayload(const QString &releaseId, quint64 sequence, const QString &version,
                            const QList<File> &files, qint64 expiresAt)
{
    QJsonArray list;
    for (const File &file : files) {
        QJsonObject asset;
        asset.insert(QStringLiteral("path"), file.path);
        // Size and digest both come from the content, so an entry agrees with its file unless a
        // test edits it afterwards.
        asset.insert(QStringLiteral("size"), file.content.size());
        asset.insert(QStringLiteral("sha256"), QString::fromLatin1(Sha256Hex(file.content)));
        list.append(asset);
    }
    QJsonObject m;
    m.insert(QStringLiteral("schema"), 2);
    m.insert(QStringLiteral("product"), QStringLiteral("zembrak-expert"));
    m.insert(QStringLiteral("channel"), QStringLiteral("stable"));
    m.insert(QStringLiteral("platform"), QStringLiteral("windows-x64"));
    m.insert(QStringLiteral("sequence"), static_cast<qint64>(sequence));
    m.insert(QStringLiteral("release_id"), releaseId);
    m.insert(QStringLiteral("version"), version);
    m.insert(QStringLiteral("min_updater"), 2);
    m.insert(QStringLiteral("source_commit"), QString::fromLatin1(kCommit));
    m.insert(QStringLiteral("expires_at"), expiresAt);
    m.insert(QStringLiteral("files"), list);
    return m;
}

QJsonObject ReceiptPayload(const QString &releaseId, quint64 sequence, const QString &version,
                           const QByteArray &manifestDocument, const QByteArray &bootstrapSha256)
{
    QJsonObject r;
    r.insert(QStringLiteral("schema"), 1);
    r.insert(QStringLiteral("type"), QStringLiteral("release-receipt"));
    r.insert(QStringLiteral("product"), QStringLiteral("zembrak-expert"));
    r.insert(QStringLiteral("channel"), QStringLiteral("stable"));
    r.insert(QStringLiteral("platform"), QStringLiteral("windows-x64"));
    r.insert(QStringLiteral("version"), version);
    r.insert(QStringLiteral("release_id"), releaseId);
    r.insert(QStringLiteral("sequence"), static_cast<qint64>(sequence));
    r.insert(QStringLiteral("source_commit"), QString::fromLatin1(kCommit));
    // The digest covers the manifest document exactly as passed in, so even a whitespace change
    // there breaks the link. bootstrapSha256, by contrast, must already be hex.
    r.insert(QStringLiteral("manifest_sha256"), QString::fromLatin1(Sha256Hex(manifestDocument)));
    r.insert(QStringLiteral("installer_sha256"), QString(64, QLatin1Char('a')));
    r.insert(QStringLiteral("installer_bytes"), 1000);
    r.insert(QStringLiteral("bootstrap_sha256"), QString::fromLatin1(bootstrapSha256));
    return r;
}

QByteArray ZstdFrame(const QByteArray &data, const QStringList &arguments)
{
    QProcess zstd;
    zstd.start(QStringLiteral("zstd"), QStringList{QStringLiteral("-q"), QStringLiteral("-c")} + arguments);
    zstd.waitForStarted();
    zstd.write(data);
    // Signals end of input. Without it zstd would keep waiting for more data and the wait below
    // would run its full minute.
    zstd.closeWriteChannel();
    // Feeds the remaining input and collects output while it waits, so data larger than a pipe
    // buffer gets through.
    zstd.waitForFinished(60000);
    return zstd.readAllStandardOutput();
}

QByteArray ZstdFrameWithDictionary(const QByteArray &data, const QByteArray &dictionary)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("dictionary")));
    file.open(QIODevice::WriteOnly);
    file.write(dictionary);
    // Flushes the dictionary to disk before zstd opens it by name. The directory outlives the
    // call, since ZstdFrame waits for the process.
    file.close();
    return ZstdFrame(data, {QStringLiteral("-D"), file.fileName()});
}

QByteArray BinaryPatch(const QByteArray &oldBytes, const QByteArray &newBytes)
{
    QTemporaryDir dir;
    // The local QFile closes when the lambda returns, so both inputs are complete on disk before
    // the script starts.
    const auto write = [&dir](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    };
    const QString oldPath = write(QStringLiteral("old"), oldBytes);
    const QString newPath = write(QStringLiteral("new"), newBytes);
    const QString patchPath = dir.filePath(QStringLiteral("patch"));
    // Blocks until the script ends, so the patch can be read at once. The bytes are in memory
    // before dir deletes the files.
    QProcess::execute(QStringLiteral("python3"),
                      {QStringLiteral(QRX_SOURCE_ROOT "/tests/launcher/make_binary_patch.py"), oldPath, newPath,
                       patchPath});
    QFile patch(patchPath);
    patch.open(QIODevice::ReadOnly);
    return patch.readAll();
}

} // namespace fixture
