#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

// What stands in for the Windows window properties and posted window
// messages between the running instances of one installation: each
// instance listens on a local socket in a folder of the installation's
// state that only instances of the same installation and user share, and
// publishes its properties in a file beside it. Messages are posted: a peer
// that cannot be reached simply never answers.
class InstanceBus : public QObject
{
    Q_OBJECT
public:
    // folder: <root>/state/instances/<instance property>.
    explicit InstanceBus(const QString &folder, QObject *parent = nullptr);
    ~InstanceBus() override;

    bool IsRegistered() const { return m_registered; }
    QString Id() const { return m_id; }

    // The other live instances.
    QStringList Peers() const;
    // The peer is still running and registered.
    bool IsPeer(const QString &id) const;
    void Post(const QString &peer, int command) const;

    void SetProperty(const QString &name, const QString &value);
    void RemoveProperty(const QString &name);
    QString PeerProperty(const QString &peer, const QString &name) const;

signals:
    void MessageReceived(int command, const QString &sender);

private:
    void Publish();
    QString SocketPath(const QString &id) const;

    QString m_folder;
    QString m_id;
    QLocalServer *m_server = nullptr;   // owned by us
    QMap<QString, QString> m_properties;
    bool m_registered = false;
};
