#include "tests/launcher/install_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace install {
namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

bool IsProgram(const QString &path)
{
    const QString leaf = path.section(QLatin1Char('/'), -1);
    return leaf == QLatin1String("deskora") || leaf == QLatin1String("python");
}

} // namespace

QByteArray TestSeed()
{
    return QByteArray::fromHex("3442a87a14f26b0c2462a53cca1c179aec68181c53b33b7f91102171634a68eb");
}

QString FeedOrigin()
{
    return QStringLiteral("https://updates.zembrak.test");
}

QByteArray Behaviour::Text() const
{
    QByteArray text = "version=" + version.toUtf8() + "\n";
    text += "health=" + QByteArray::number(health) + "\n";
    text += "health_sleep_ms=" + QByteArray::number(healthSleepMs) + "\n";
    text += "run=" + QByteArray::number(run) + "\n";
    text += "run_sleep_ms=" + QByteArray::number(runSleepMs) + "\n";
    text += "hold_lock=" + QByteArray(holdLock ? "1" : "0") + "\n";
    text += "helper=" + QByteArray(helper ? "1" : "0") + "\n";
    return text;
}

QList<fixture::File> DesktopFiles(const Behaviour &behaviour, const QList<fixture::File> &extra, int schema)
{
    const QString prefix = schema >= 2 ? QStringLiteral("program/") : QString();
    QList<fixture::File> files = extra;
    files.append({prefix + QStringLiteral("deskora"), ReadAll(QStringLiteral(QRX_TEST_DESKTOP_STAND_IN))});
    files.append({prefix + QStringLiteral("behaviour.txt"), behaviour.Text()});
    std::sort(files.begin(), files.end(),
              [](const fixture::File &a, const fixture::File &b) { return a.path.toUtf8() < b.path.toUtf8(); });
    return files;
}

QByteArray SignedManifest(const SigningKey &key, const QString &id, quint64 sequence, const QString &version,
                          const QList<fixture::File> &files, int schema, qint64 expiresAt)
{
    QJsonObject payload = fixture::ManifestPayload(id, sequence, version, files, expiresAt);
    if (schema == 1) {
        payload.insert(QStringLiteral("schema"), 1);
        payload.insert(QStringLiteral("product"), QStringLiteral("zembrak-lite"));
        payload.insert(QStringLiteral("min_updater"), 1);
        payload.remove(QStringLiteral("source_commit"));
    }
    return fixture::SignedEnvelope(key, QStringLiteral("release-2026"), fixture::Compact(payload));
}

ConnectProxy::~ConnectProxy()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

bool ConnectProxy::Start(quint16 target, QString *error)
{
    m_process.setProgram(QStringLiteral("/usr/bin/python3"));
    m_process.setArguments({QStringLiteral(QRX_SOURCE_ROOT "/tests/launcher/connect_proxy.py"),
                            QStringLiteral("--target"), QString::number(target), QStringLiteral("--log"),
                            m_dir.filePath(QStringLiteral("tunnels.log"))});
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    QByteArray line;
    while (!line.contains('\n')) {
        if (!m_process.waitForReadyRead(20000)) {
            *error = QStringLiteral("the proxy printed no port");
            return false;
        }
        line += m_process.readAll();
    }
    line = line.left(line.indexOf('\n')).trimmed();
    m_port = line.startsWith("PORT ") ? static_cast<quint16>(line.mid(5).toUInt()) : 0;
    if (!m_port)
        *error = QStringLiteral("unexpected proxy line: ") + QString::fromUtf8(line);
    return m_port != 0;
}

QStringList ConnectProxy::Tunnels() const
{
    return QString::fromUtf8(ReadAll(m_dir.filePath(QStringLiteral("tunnels.log")))).split('\n', Qt::SkipEmptyParts);
}

LauncherInstall::LauncherInstall(FeedKind kind) : m_kind(kind), m_key(TestSeed())
{
    m_root = m_dir.filePath(QStringLiteral("install"));
}

bool LauncherInstall::Prepare(QString *error)
{
    if (!m_dir.isValid() || !QDir().mkpath(m_root)) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const bool managed = m_kind == FeedKind::Managed;
    const QString launcher = managed ? QStringLiteral(QRX_TEST_MANAGED_LAUNCHER)
                                     : QStringLiteral(QRX_TEST_DIRECTORY_LAUNCHER);
    const QString config = QStringLiteral(QRX_TEST_SOURCE_DIR "/data/")
        + (managed ? QStringLiteral("managed-update-config.json") : QStringLiteral("directory-update-config.json"));
    if (!QFile::copy(launcher, Path(QStringLiteral("Tarvic2.0")))
        || !QFile::copy(config, Path(QStringLiteral("update-config.json")))) {
        *error = QStringLiteral("cannot copy the test launcher or its configuration");
        return false;
    }
    QFile(Path(QStringLiteral("Tarvic2.0"))).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                             | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                             | QFileDevice::ExeGroup);
    QDir().mkpath(m_dir.filePath(QStringLiteral("config")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("run")));
    return true;
}

QByteArray LauncherInstall::LayOut(const QString &id, quint64 sequence, const QString &version,
                                   const QList<fixture::File> &files, int schema)
{
    for (const fixture::File &file : files) {
        const QString path = Path(QStringLiteral("versions/") + id + QLatin1Char('/') + file.path);
        WriteAll(path, file.content);
        if (IsProgram(file.path))
            QFile(path).setPermissions(QFile(path).permissions() | QFileDevice::ExeOwner);
    }
    const QByteArray manifest = SignedManifest(m_key, id, sequence, version, files, schema);
    WriteAll(Path(QStringLiteral("manifests/") + id + QStringLiteral(".json")), manifest);
    return manifest;
}

void LauncherInstall::WriteFile(const QString &relative, const QByteArray &content)
{
    WriteAll(Path(relative), content);
}

QByteArray LauncherInstall::ReadFile(const QString &relative) const
{
    return ReadAll(Path(relative));
}

void LauncherInstall::UseServer(const ConnectProxy &proxy, const QString &caFile)
{
    m_proxy = QStringLiteral("http://127.0.0.1:%1").arg(proxy.Port());
    m_caFile = caFile;
}

QProcessEnvironment LauncherInstall::Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "HTTPS_PROXY", "https_proxy", "HTTP_PROXY", "http_proxy",
                             "ALL_PROXY", "all_proxy", "NO_PROXY", "no_proxy", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("QRX_TEST_DESKTOP_LOG"), m_dir.filePath(QStringLiteral("desktop.log")));
    if (!m_proxy.isEmpty()) {
        environment.insert(QStringLiteral("HTTPS_PROXY"), m_proxy);
        environment.insert(QStringLiteral("https_proxy"), m_proxy);
        environment.insert(QStringLiteral("SSL_CERT_FILE"), m_caFile);
    }
    if (!m_display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), m_display);
    for (const QString &name : m_extra.keys())
        environment.insert(name, m_extra.value(name));
    return environment;
}

Run LauncherInstall::Launch(const QStringList &arguments, int timeoutMs)
{
    std::unique_ptr<QProcess> process = Start(arguments);
    Run run;
    run.finished = process->waitForFinished(timeoutMs);
    if (!run.finished) {
        process->kill();
        process->waitForFinished(5000);
    }
    run.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    run.out = process->readAllStandardOutput();
    run.err = process->readAllStandardError();
    return run;
}

std::unique_ptr<QProcess> LauncherInstall::Start(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(Environment());
    process->setWorkingDirectory(m_dir.path());
    process->start(Path(QStringLiteral("Tarvic2.0")), arguments);
    process->waitForStarted(10000);
    return process;
}

QJsonObject LauncherInstall::State() const
{
    return QJsonDocument::fromJson(ReadAll(Path(QStringLiteral("state/current.json")))).object();
}

bool LauncherInstall::WriteState(const QJsonObject &state)
{
    return WriteAll(Path(QStringLiteral("state/current.json")), QJsonDocument(state).toJson());
}

QList<QJsonObject> LauncherInstall::DesktopLog() const
{
    QList<QJsonObject> entries;
    const QList<QByteArray> lines = ReadAll(m_dir.filePath(QStringLiteral("desktop.log"))).split('\n');
    for (const QByteArray &line : lines)
        if (!line.trimmed().isEmpty())
            entries.append(QJsonDocument::fromJson(line).object());
    return entries;
}

} // namespace install
