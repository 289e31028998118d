#include "tests/platform/http/loopback_https_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

LoopbackHttpsServer::LoopbackHttpsServer() = default;

LoopbackHttpsServer::~LoopbackHttpsServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

bool LoopbackHttpsServer::Start(QString *error, const QString &hostName)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString script = QStringLiteral(QRX_SOURCE_ROOT "/tests/platform/http/loopback_https_server.py");
    m_process.setProgram(QStringLiteral("python3"));
    QStringList arguments{script, QStringLiteral("--dir"), m_dir.path()};
    if (!hostName.isEmpty())
        arguments << QStringLiteral("--name") << hostName;
    m_process.setArguments(arguments);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(10000)) {
        *error = QStringLiteral("python3 did not start: ") + m_process.errorString();
        return false;
    }
    QByteArray line;
    while (!line.contains('\n')) {
        if (!m_process.waitForReadyRead(20000)) {
            *error = QStringLiteral("the loopback server printed no port");
            return false;
        }
        line += m_process.readAll();
    }
    line = line.left(line.indexOf('\n')).trimmed();
    if (!line.startsWith("PORT ")) {
        *error = QStringLiteral("unexpected server line: ") + QString::fromUtf8(line);
        return false;
    }
    m_port = static_cast<quint16>(line.mid(5).toUInt());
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
    QJsonObject rules;
    rules.insert(QStringLiteral("generation"), ++m_generation);
    rules.insert(QStringLiteral("paths"), paths);
    QSaveFile file(m_dir.filePath(QStringLiteral("rules.json")));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(rules).toJson(QJsonDocument::Compact));
        file.commit();
    }
}

QList<QJsonObject> LoopbackHttpsServer::Requests() const
{
    QList<QJsonObject> requests;
    QFile file(m_dir.filePath(QStringLiteral("requests.log")));
    if (!file.open(QIODevice::ReadOnly))
        return requests;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines)
        if (!line.trimmed().isEmpty())
            requests.append(QJsonDocument::fromJson(line).object());
    return requests;
}

QList<QJsonObject> LoopbackHttpsServer::RequestsFor(const QString &path) const
{
    QList<QJsonObject> matching;
    for (const QJsonObject &request : Requests())
        if (request.value(QStringLiteral("path")).toString() == path)
            matching.append(request);
    return matching;
}

void LoopbackHttpsServer::ClearRequests()
{
    QFile::remove(m_dir.filePath(QStringLiteral("requests.log")));
}
