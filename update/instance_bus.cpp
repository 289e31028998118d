#include "update/instance_bus.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSaveFile>

#include <atomic>
#include <cerrno>

#include <signal.h>
#include <unistd.h>

namespace {

constexpr int kConnectMs = 500;
const QString kSocketSuffix = QStringLiteral(".sock");
const QString kPropertiesSuffix = QStringLiteral(".json");

bool ProcessAlive(const QString &id)
{
    bool ok = false;
    const qint64 pid = id.section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
    return ok && pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

}   // namespace

InstanceBus::InstanceBus(const QString &folder, QObject *parent) : QObject(parent), m_folder(folder)
{
    static std::atomic<int> counter {0};
    m_id = QStringLiteral("%1-%2").arg(::getpid()).arg(++counter);
    if (!QDir().mkpath(m_folder))
        return;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QFile::remove(SocketPath(m_id));
    if (!m_server->listen(SocketPath(m_id)))
        return;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine()) {
                    const QList<QByteArray> parts = socket->readLine().trimmed().split(' ');
                    if (parts.size() == 2)
                        emit MessageReceived(parts.at(0).toInt(), QString::fromUtf8(parts.at(1)));
                }
            });
        }
    });
    Publish();
    m_registered = true;
}

InstanceBus::~InstanceBus()
{
    if (m_server)
        m_server->close();
    QFile::remove(SocketPath(m_id));
    QFile::remove(QDir(m_folder).filePath(m_id + kPropertiesSuffix));
}

QString InstanceBus::SocketPath(const QString &id) const
{
    return QDir(m_folder).filePath(id + kSocketSuffix);
}

QStringList InstanceBus::Peers() const
{
    QStringList peers;
    const QStringList sockets =
        QDir(m_folder).entryList({QStringLiteral("*") + kSocketSuffix}, QDir::System | QDir::Files);
    for (const QString &socket : sockets) {
        const QString id = socket.left(socket.size() - kSocketSuffix.size());
        if (id == m_id)
            continue;
        if (ProcessAlive(id)) {
            peers << id;
        } else {
            // Left by an instance that did not end normally.
            QFile::remove(SocketPath(id));
            QFile::remove(QDir(m_folder).filePath(id + kPropertiesSuffix));
        }
    }
    return peers;
}

bool InstanceBus::IsPeer(const QString &id) const
{
    return !id.isEmpty() && id != m_id && QFileInfo::exists(SocketPath(id)) && ProcessAlive(id);
}

void InstanceBus::Post(const QString &peer, int command) const
{
    QLocalSocket socket;
    socket.connectToServer(SocketPath(peer));
    if (!socket.waitForConnected(kConnectMs))
        return;
    socket.write(QByteArray::number(command) + ' ' + m_id.toUtf8() + '\n');
    socket.waitForBytesWritten(kConnectMs);
    socket.disconnectFromServer();
}

void InstanceBus::SetProperty(const QString &name, const QString &value)
{
    m_properties.insert(name, value);
    Publish();
}

void InstanceBus::RemoveProperty(const QString &name)
{
    if (m_properties.remove(name))
        Publish();
}

QString InstanceBus::PeerProperty(const QString &peer, const QString &name) const
{
    QFile file(QDir(m_folder).filePath(peer + kPropertiesSuffix));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QJsonDocument::fromJson(file.read(65536)).object().value(name).toString();
}

void InstanceBus::Publish()
{
    QJsonObject object;
    for (auto it = m_properties.constBegin(); it != m_properties.constEnd(); ++it)
        object.insert(it.key(), it.value());
    QSaveFile file(QDir(m_folder).filePath(m_id + kPropertiesSuffix));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
        file.commit();
    }
}
