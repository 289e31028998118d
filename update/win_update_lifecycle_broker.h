#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace WinUpdateLifecycle {

// Coordinates update restarts between the running instances of one
// installation: the window whose user chose "立即重启" closes the
// installation's windows and starts the launcher with "restart-ready". One
// per process (Instance).
class Broker : public QObject
{
    Q_OBJECT
public:
    explicit Broker(const QString &installationRoot, QObject *parent = nullptr);
    ~Broker() override;

    // The process's broker, or null.
    static Broker *Instance();

    QString InstallationRoot() const { return m_root; }

    // The owner side: true when this window closed and the launcher was
    // started with "restart-ready" and the staged manifest's digest.
    bool RequestRestart(const QString &root);

    // The one visible top-level window bearing "desktopActivationRoot" while
    // no other visible top-level window (tool tips aside) is open, or null.
    static QWidget *ActivationRootWindow();

private:
    bool Stopping() const;

    const QString m_root;
    bool m_sessionEnding = false;
};

}   // namespace WinUpdateLifecycle
