#include "tests/platform/http/loopback_https_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

LoopbackHttpsServer::LoopbackHttpsServer() = default;

quint16 StartPortServer(QProcess *process, const QStringList &arguments, QString *error)
{
    process->setProgram(QStringLiteral("python3"));
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start();
    if (!process->waitForStarted(10000)) {
        *error = QStringLiteral("python3 did not start: ") + process->errorString();
        return 0;
    }
    QByteArray line;
    while (!line.contains('\n')) {
        if (!process->waitForReadyRead(20000)) {
            *error = QStringLiteral("the server printed no port");
            return 0;
        }
        line += process->readAll();
    }
    line = line.left(line.indexOf('\n')).trimmed();
    if (!line.startsWith("PORT ")) {
        *error = QStringLiteral("unexpected server line: ") + QString::fromUtf8(line);
        return 0;
    }
    return static_cast<quint16>(line.mid(5).toUInt());
}

void StopPortServer(QProcess *process)
{
    if (process->state() == QProcess::NotRunning)
        return;
    process->closeWriteChannel();
    if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished(3000);
    }
}

QList<QJsonObject> ReadJsonLines(const QString &path)
{
    QList<QJsonObject> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    return lines;
}

void WriteJsonFile(const QString &path, const QJsonObject &object)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
        file.commit();
    }
}

LoopbackHttpsServer::~LoopbackHttpsServer()
{
    StopPortServer(&m_process);
}

bool LoopbackHttpsServer::Start(QString *error, const QString &hostName)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    QStringList arguments{QStringLiteral(QRX_SOURCE_ROOT "/tests/platform/http/loopback_https_server.py"),
                          QStringLiteral("--dir"), m_dir.path()};
    if (!hostName.isEmpty())
        arguments << QStringLiteral("--name") << hostName;
    m_port = StartPortServer(&m_process, arguments, error);
    return m_port != 0;
}

QString LoopbackHttpsServer::BaseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_port);
}

QString LoopbackHttpsServer::CaFile() const
{
    return m_dir.filePath(QStringLiteral("ca.pem"));
}

QString LoopbackHttpsServer::Root() const
{
    return m_dir.filePath(QStringLiteral("www"));
}

QString LoopbackHttpsServer::AddFile(const QString &relative, const QByteArray &content)
{
    const QString path = Root() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(content);
        file.commit();
    }
    return path;
}

void LoopbackHttpsServer::SetRules(const QJsonObject &paths)
{
    WriteJsonFile(m_dir.filePath(QStringLiteral("rules.json")),
                  QJsonObject{{QStringLiteral("generation"), ++m_generation}, {QStringLiteral("paths"), paths}});
}

QList<QJsonObject> LoopbackHttpsServer::Requests() const
{
    return ReadJsonLines(m_dir.filePath(QStringLiteral("requests.log")));
}

QList<QJsonObject> LoopbackHttpsServer::RequestsFor(const QString &path) const
{
    QList<QJsonObject> matching;
    for (const QJsonObject &request : Requests())
        if (request.value(QStringLiteral("path")).toString() == path)
            matching.append(request);
    return matching;
}

QStringList LoopbackHttpsServer::AbandonedPaths() const
{
    QStringList paths;
    for (const QJsonObject &line : ReadJsonLines(m_dir.filePath(QStringLiteral("abandoned.log"))))
        paths.append(line.value(QStringLiteral("path")).toString());
    return paths;
}

void LoopbackHttpsServer::ClearRequests()
{
    QFile::remove(m_dir.filePath(QStringLiteral("requests.log")));
    QFile::remove(m_dir.filePath(QStringLiteral("abandoned.log")));
}
