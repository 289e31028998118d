#pragma once

#include "tests/launcher/release_fixture.h"
#include "tests/launcher/release_server.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// An installation the launcher tests lay out: a test launcher (the real
// launcher built to trust the tests' update configuration) copied in as
// <root>/Tarvic2.0, that configuration, releases whose GUI program is the
// desktop stand-in, and the launcher run as a process with its own key
// store, runtime folder and desktop log.

namespace install {

// The seed of the fixed test signing key; its public half is in the
// configurations under tests/launcher/data.
QByteArray TestSeed();
// The host the managed feed names; the proxy sends it to the loopback server.
QString FeedOrigin();   // "https://updates.zembrak.test"

enum class FeedKind { Managed, Directory };

// What the desktop stand-in of a release does (behaviour.txt).
struct Behaviour {
    QString version = QStringLiteral("2.0.0.1218");
    int health = 0;
    int healthSleepMs = 0;
    int run = 0;
    int runSleepMs = 0;
    bool holdLock = false;
    bool helper = false;
    QByteArray Text() const;
};

// The files of a release whose program is the stand-in: "program/deskora"
// and "program/behaviour.txt" (schema 2) or at the top (schema 1), plus the
// extra files, sorted by path.
QList<fixture::File> DesktopFiles(const Behaviour &behaviour, const QList<fixture::File> &extra = {},
                                  int schema = 2);

// A signed manifest document of the release (schema 2: the managed
// product; schema 1: the directory feed's product "zembrak-lite").
QByteArray SignedManifest(const SigningKey &key, const QString &id, quint64 sequence, const QString &version,
                          const QList<fixture::File> &files, int schema = 2, qint64 expiresAt = 4102444800);

// An HTTP CONNECT proxy that sends every tunnel to one loopback port.
class ConnectProxy
{
public:
    ~ConnectProxy();
    bool Start(quint16 target, QString *error);
    quint16 Port() const { return m_port; }
    QStringList Tunnels() const;   // the CONNECT targets seen

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

struct Run {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class LauncherInstall
{
public:
    explicit LauncherInstall(FeedKind kind = FeedKind::Managed);

    // Copies the launcher and the trusted configuration in.
    bool Prepare(QString *error);
    QString Root() const { return m_root; }
    QString Path(const QString &relative) const { return m_root + QLatin1Char('/') + relative; }
    QString Scratch() const { return m_dir.path(); }
    const SigningKey &Key() const { return m_key; }

    // versions/<id>/… and manifests/<id>.json, as an installer leaves them.
    QByteArray LayOut(const QString &id, quint64 sequence, const QString &version,
                      const QList<fixture::File> &files, int schema = 2);
    void WriteFile(const QString &relative, const QByteArray &content);
    QByteArray ReadFile(const QString &relative) const;

    // Where the launcher finds its feed and trusts the server's authority.
    void UseServer(const ConnectProxy &proxy, const QString &caFile);
    void SetDisplay(const QString &display) { m_display = display; }
    void SetEnvironment(const QString &name, const QString &value) { m_extra.insert(name, value); }
    QProcessEnvironment Environment() const;

    // Runs <root>/Tarvic2.0 with the arguments and waits for it.
    Run Launch(const QStringList &arguments, int timeoutMs = 60000);
    // Starts it and leaves it running (the caller waits or kills it).
    std::unique_ptr<QProcess> Start(const QStringList &arguments);

    QJsonObject State() const;
    bool WriteState(const QJsonObject &state);
    // One object per start of a desktop stand-in.
    QList<QJsonObject> DesktopLog() const;
    QString KeyStoreFolder() const { return m_dir.filePath(QStringLiteral("config")); }

    // Called when a test failed: the tree stays under /tmp for a look when
    // QRX_KEEP_TEST_TREES is set, and is removed otherwise.
    void KeepOnFailure() { m_dir.setAutoRemove(!qEnvironmentVariableIsSet("QRX_KEEP_TEST_TREES")); }

private:
    FeedKind m_kind;
    QTemporaryDir m_dir;
    QString m_root;
    SigningKey m_key;
    QString m_proxy;
    QString m_caFile;
    QString m_display;
    QProcessEnvironment m_extra;
};

} // namespace install
