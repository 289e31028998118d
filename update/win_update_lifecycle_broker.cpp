#include "update/win_update_lifecycle_broker.h"

#include "platform/files/file_names.h"
#include "update/staged_intent.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <QWidget>

namespace WinUpdateLifecycle {
namespace {

QPointer<Broker> &ProcessBroker()
{
    static QPointer<Broker> broker;
    return broker;
}

QString Canonical(const QString &root)
{
    const QString canonical = QFileInfo(root).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(root).absolutePath()) : canonical;
}

}   // namespace

Broker::Broker(const QString &installationRoot, QObject *parent) : QObject(parent), m_root(Canonical(installationRoot))
{
    if (!ProcessBroker())
        ProcessBroker() = this;
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { m_sessionEnding = true; });
}

Broker::~Broker() = default;

Broker *Broker::Instance()
{
    return ProcessBroker().data();
}

bool Broker::Stopping() const
{
    return m_sessionEnding || (qGuiApp && qGuiApp->isSavingSession());
}

QWidget *Broker::ActivationRootWindow()
{
    QWidget *found = nullptr;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        if (!window->property("desktopActivationRoot").toBool()) {
            if (window->windowType() == Qt::ToolTip)
                continue;
            return nullptr;
        }
        if (found)
            return nullptr;
        found = window;
    }
    return found;
}

bool Broker::RequestRestart(const QString &root)
{
    if (Canonical(root).compare(m_root, Qt::CaseInsensitive) != 0 || Stopping())
        return false;
    const QString digest = PendingRestartManifest(m_root);
    if (digest.isEmpty() || !ActivationRootWindow())
        return false;
    const QString launcher = QDir(m_root).filePath(QString::fromStdString(platform::ProgramFileName("Tarvic2.0.exe")));
    if (!QFileInfo(launcher).isFile())
        return false;
    QLockFile request(QDir(m_root).filePath(QStringLiteral("state/restart-request.lock")));
    request.setStaleLockTime(0);
    if (!request.tryLock(0))
        return false;

    // No other instance of the installation takes part in this build's vote:
    // the launcher's own running lock keeps it from switching under one.
    QWidget *window = ActivationRootWindow();
    if (Stopping() || !window || PendingRestartManifest(m_root) != digest)
        return false;
    if (!window->close())
        return false;
    return QProcess::startDetached(launcher, {QStringLiteral("restart-ready"), digest}, m_root);
}

}   // namespace WinUpdateLifecycle
