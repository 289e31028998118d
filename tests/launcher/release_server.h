#pragma once

#include "launcher/release/feed_client.h"
#include "launcher/release/update_config.h"
#include "tests/launcher/release_fixture.h"
#include "tests/platform/http/loopback_https_server.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// A loopback update server that publishes signed releases the way the real
// one does: discovery at /api/v3/updates/stable/latest.json, signed
// documents under /releases/<id>/, blobs under /blobs/, zstd copies under
// /zst/ and binary patches under /patches/.
class ReleaseServer
{
public:
    struct Release {
        QString id;
        quint64 sequence = 0;
        QString version;
        QList<fixture::File> files;
    };
    struct Options {
        bool zstdCopies = false;
        bool patchIndex = false;             // binary deltas and a manifest delta from `from`
        const Release *from = nullptr;       // the installed release the deltas start from
        QByteArray fromManifest;             // its signed manifest document
        QByteArray bootstrapSha256;          // the launcher the release needs
        QString policy;                      // launchUpdatePolicy, empty: none
        bool discoveryManifestSha = true;
    };

    ReleaseServer() = default;
    // Signs with the key of that seed and writes addresses on publicBase
    // ("https://updates.zembrak.test"), the origin a program reaches the
    // server by through a proxy; the certificate names its host.
    ReleaseServer(const QByteArray &seed, const QString &publicBase);

    bool Start(QString *error);
    LoopbackHttpsServer &Http() { return m_server; }
    const SigningKey &Key() const { return m_key; }
    lib::Config Config() const;
    desktopdelta_http::FeedClient Feed() const;
    QString Base() const { return m_publicBase.isEmpty() ? m_server.BaseUrl() : m_publicBase; }

    // Signed manifest document of a release (also usable as an installed one).
    QByteArray ManifestDocument(const Release &release) const;
    // Publishes the release; returns its manifest document.
    QByteArray Publish(const Release &release, const Options &options);
    void PublishNothing();   // discovery answers 204

    static QString DiscoveryPath() { return QStringLiteral("/api/v3/updates/stable/latest.json"); }

private:
    LoopbackHttpsServer m_server;
    SigningKey m_key;
    QString m_publicBase;
};
