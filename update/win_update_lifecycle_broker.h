#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class InstanceBus;
class QMessageBox;
class QWidget;

namespace WinUpdateLifecycle {

// Coordinates update restarts between the running instances of one
// installation and user. The instance whose user chose "立即重启" becomes the
// owner: it announces the restart, every other instance (a follower) asks
// its user, and when all agreed and closed, the owner closes its own window
// and starts the launcher with "restart-ready" and the staged manifest's
// digest. One per process (Instance).
class Broker : public QObject
{
    Q_OBJECT
public:
    explicit Broker(const QString &installationRoot, QObject *parent = nullptr);
    ~Broker() override;

    // The process's broker, or null.
    static Broker *Instance();

    QString InstallationRoot() const { return m_root; }
    // "ZembrakUpdateWindow_" and the SHA-256 of the user's data folder, "|"
    // and the case-folded root.
    QString InstanceProperty() const { return m_instanceProperty; }
    bool IsRegistered() const;
    // Who this instance is on the instance bus.
    QString Id() const;

    // The owner side: true when this window closed and the launcher was
    // started with "restart-ready" and the staged manifest's digest.
    bool RequestRestart(const QString &root);

    // The one visible top-level window bearing "desktopActivationRoot" while
    // no other visible top-level window (tool tips aside) is open, or null.
    static QWidget *ActivationRootWindow();

private:
    void HandleMessage(int command, const QString &sender);
    void HandleAnnounce(const QString &sender);
    void HandleRelease();
    void ClearFollowing();
    bool IsPeer(const QString &id) const;
    QStringList PeerWindows() const;
    bool WaitForVotes(const QStringList &peers, int wanted, const QString &digest);
    void PostAll(const QStringList &peers, int command);
    void SetVote(int vote);
    bool Stopping() const;

    const QString m_root;
    QString m_instanceProperty;
    InstanceBus *m_bus = nullptr;   // owned by us
    QString m_pendingManifest;
    QString m_owner;
    int m_vote = 0;   // the vote this instance published; 0 none
    bool m_sessionEnding = false;
    QPointer<QMessageBox> m_confirmBox;
};

}   // namespace WinUpdateLifecycle
