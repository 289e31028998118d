/*
 * Builds a release out of plain file contents, signs its documents and puts them on the loopback
 * HTTPS server. Publish makes the manifest first, because the receipt, the discovery and the patch
 * index carry the digest of its exact bytes, and writes the discovery last. The signing key made
 * from the seed is shared: Config hands out its public half under the same key id the envelopes
 * name, so a client set up from Config can check them. Start comes first, since the client
 * settings and, without a public base, the published addresses are built on the server's base URL.
 */
#include "tests/launcher/release_server.h"

#include "launcher/release/web_url.h"

#include <QJsonArray>
#include <QUrl>

using namespace fixture;

ReleaseServer::ReleaseServer(const QByteArray &seed, const QString &publicBase)
    : m_key(seed), m_publicBase(publicBase)
{
}

bool ReleaseServer::Start(QString *error)
{
    return m_server.Start(error, m_publicBase.isEmpty() ? QString() : QUrl(m_publicBase).host());
}

lib::Config ReleaseServer::Config() const
{
    lib::Config config;
    config.product = "zembrak-expert";
    config.channel = "stable";
    // The feed keeps the loopback address even when a public base is set, while the addresses
    // inside the published documents use Base().
    config.feed = (m_server.BaseUrl() + DiscoveryPath()).toStdString();
    // The id must equal the one given to SignedEnvelope, or a client finds no key for the
    // signature.
    config.public_keys["release-2026"] = m_key.PublicKeyBase64().toStdString();
    return config;
}

desktopdelta_http::FeedClient ReleaseServer::Feed() const
{
    // The product's feed is on port 443; the loopback server is not, so the
    // client is made as for a feed directory and pointed at the discovery URL.
    desktopdelta_http::FeedClient feed =
        desktopdelta_http::client_for_feed_directory((m_server.BaseUrl() + "/").toStdString()).value();
    feed.url = web_url::parse((m_server.BaseUrl() + DiscoveryPath()).toStdString()).value();
    return feed;
}

QByteArray ReleaseServer::ManifestDocument(const Release &release) const
{
    return SignedEnvelope(m_key, "release-2026",
                          Compact(ManifestPayload(release.id, release.sequence, release.version, release.files)));
}

QByteArray ReleaseServer::Publish(const Release &release, const Options &options)
{
    const QString base = Base();
    const QString folder = "releases/" + release.id + "/";
    // Made once and reused below, so the digests in the receipt, discovery and index refer to the
    // same bytes that are served.
    const QByteArray manifestDocument = ManifestDocument(release);
    const QByteArray receipt = SignedEnvelope(
        m_key, "release-2026",
        Compact(ReceiptPayload(release.id, release.sequence, release.version, manifestDocument,
                               options.bootstrapSha256)));
    m_server.AddFile(folder + "manifest.json", manifestDocument);
    m_server.AddFile(folder + "receipt.json", receipt);
    // Blobs are addressed by the digest of their content, so two files with equal content share
    // one address.
    for (const File &file : release.files) {
        const QString digest = QString::fromLatin1(Sha256Hex(file.content));
        m_server.AddFile("blobs/" + digest, file.content);
        if (options.zstdCopies)
            m_server.AddFile("zst/" + digest, ZstdFrame(file.content));
    }
    QJsonObject discovery{{"schemaVersion", 3},
                          {"product", "zembrak-expert"},
                          {"channel", "stable"},
                          {"releaseId", release.id},
                          {"version", release.version},
                          {"manifestUrl", base + "/" + folder + "manifest.json"},
                          {"receiptUrl", base + "/" + folder + "receipt.json"},
                          {"blobUrlTemplate", base + "/blobs/{sha256}"},
                          {"fullInstallerUrl", base + "/installer.exe"},
                          {"notes", QString::fromUtf8("修复若干问题")},
                          {"sequence", static_cast<qint64>(release.sequence)},
                          {"bootstrapSha256", QString::fromLatin1(options.bootstrapSha256)},
                          {"someFutureMember", true}};
    // Left out on request, to have clients learn the digest without the discovery's help.
    if (options.discoveryManifestSha)
        discovery.insert("manifestSha256", QString::fromLatin1(Sha256Hex(manifestDocument)));
    if (!options.policy.isEmpty())
        discovery.insert("launchUpdatePolicy", options.policy);
    if (options.zstdCopies)
        discovery.insert("zstdBlobUrlTemplate", base + "/zst/{sha256}");
    // Files are paired by path. An unchanged file gets no delta, and neither does one without an
    // old counterpart; both are still available as blobs.
    if (options.patchIndex && options.from) {
        QJsonArray patches;
        for (const File &file : release.files) {
            for (const File &old : options.from->files) {
                if (old.path != file.path || old.content == file.content)
                    continue;
                const QByteArray patchFile = BinaryPatch(old.content, file.content);
                const QString patchDigest = QString::fromLatin1(Sha256Hex(patchFile));
                m_server.AddFile("patches/" + patchDigest, patchFile);
                patches.append(QJsonObject{{"algo", "bsdiff-zstd-v1"},
                                           {"path", file.path},
                                           {"from_sha256", QString::fromLatin1(Sha256Hex(old.content))},
                                           {"from_size", old.content.size()},
                                           {"to_sha256", QString::fromLatin1(Sha256Hex(file.content))},
                                           {"to_size", file.content.size()},
                                           {"patch_sha256", patchDigest},
                                           {"patch_size", patchFile.size()}});
            }
        }
        QJsonArray manifestPatches;
        // The old signed document is the dictionary for the new one, so the reader needs exactly
        // those old bytes to rebuild the manifest. Without them the index is still published, with
        // an empty list.
        if (!options.fromManifest.isEmpty()) {
            manifestPatches.append(QJsonObject{
                {"algo", "zstd-prefix-v1"},
                {"from_manifest_sha256", QString::fromLatin1(Sha256Hex(options.fromManifest))},
                {"to_manifest_sha256", QString::fromLatin1(Sha256Hex(manifestDocument))},
                {"to_size", manifestDocument.size()},
                {"patch_base64",
                 QString::fromLatin1(ZstdFrameWithDictionary(manifestDocument, options.fromManifest).toBase64())}});
        }
        const QJsonObject index{{"schema", 1},
                                {"kind", "release-patches"},
                                {"product", "zembrak-expert"},
                                {"channel", "stable"},
                                {"release_id", release.id},
                                {"sequence", static_cast<qint64>(release.sequence)},
                                {"manifest_sha256", QString::fromLatin1(Sha256Hex(manifestDocument))},
                                {"manifest_patches", manifestPatches},
                                {"patches", patches}};
        m_server.AddFile(folder + "patches.json", SignedEnvelope(m_key, "release-2026", Compact(index)));
        discovery.insert("patchesUrl", base + "/" + folder + "patches.json");
        discovery.insert("patchUrlTemplate", base + "/patches/{patch_sha256}");
    }
    // Served paths are added without the leading slash, hence mid(1): "/api/v3/..." becomes
    // "api/v3/...".
    m_server.AddFile(DiscoveryPath().mid(1), Compact(discovery));
    return manifestDocument;
}

void ReleaseServer::PublishNothing()
{
    // The rule repeats, so a second discovery request is answered with 204 as well.
    QJsonObject rules{{DiscoveryPath(), QJsonArray{QJsonObject{{"status", 204}, {"repeat", true}}}}};
    m_server.SetRules(rules);
}
