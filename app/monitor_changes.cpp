#include "app/monitor_changes.h"

#include "app/desktop_display_policy.h"
#include "widgets/adaptive_window.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <stdexcept>

namespace DesktopDisplayPolicy {

QString MapMismatchMessage()
{
    return QStringLiteral("当前显示配置未能匹配，请复制版本信息联系支持。");
}

QString RestartMessage()
{
    return QStringLiteral("显示设置已改变，请重新打开软件使缩放完整生效。");
}

MonitorChanges::MonitorChanges(QObject *parent) : QObject(parent)
{
}

MonitorChanges::~MonitorChanges()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void MonitorChanges::WatchScreen(QScreen *screen)
{
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &MonitorChanges::ScheduleRecheck);
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, &MonitorChanges::ScheduleRecheck);
}

void MonitorChanges::ScheduleRecheck()
{
    if (m_pending || DisplayStartupState::Instance().restartRequired)
        return;
    m_pending = true;
    QTimer::singleShot(100, this, &MonitorChanges::RecheckMonitors);
}

void MonitorChanges::RecheckMonitors()
{
    m_pending = false;
    DisplayStartupState &state = DisplayStartupState::Instance();
    const NativeDpiProbeResult probe = ProbeNativeDpi();
    if (probe.ok && ScreenFactorText(probe) == ScreenFactorText(state.startupProbe))
        return;
    state.restartRequired = true;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto main = qobject_cast<QMainWindow *>(window))
            main->statusBar()->showMessage(RestartMessage());
    }
}

bool MonitorChanges::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto main = qobject_cast<QMainWindow *>(watched)) {
            const DisplayStartupState &state = DisplayStartupState::Instance();
            if (state.namedMap && !state.effectiveMapVerified)
                main->statusBar()->showMessage(MapMismatchMessage());
        }
    }
    return false;
}

// Linux has no WM_DPICHANGED; the screen signals carry every DPI change.
bool MonitorChanges::nativeEventFilter(const QByteArray &, void *, long *)
{
    return false;
}

void RefitWindowsToWorkArea(const AdaptiveWindow::Policy &policy)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible() || IsWindowStateFixed(window))
            continue;
        if (!qobject_cast<QDialog *>(window) && !qobject_cast<QMainWindow *>(window))
            continue;
        const AdaptiveWindow::Policy::AreaFunction area = policy.AvailableArea();
        if (!area)
            throw std::logic_error("adaptive window policy without an area function");
        const QRect rect = area(window);
        if (rect.contains(window->geometry()))
            continue;
        AdaptiveWindow::FitToArea(window, window->size(), rect);
    }
}

} // namespace DesktopDisplayPolicy
