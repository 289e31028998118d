#pragma once

#include "update/account_session.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class BusinessVavorariController;
class MainWindow;
class QApplication;
class QWidget;

// Composes the running desktop for one run: content refresh, payslip
// service, main window, update client and analysis controller; runs a local
// event loop until the main window closes or the application quits, then
// runs the update hand-off and tears everything down in reverse order.
// Returns 0.
int DesktopSession(QApplication &application, const QString &serverBaseAddress,
                   const QString &instanceDataFolder, const QString &serverDataFolder,
                   const AccountSession &session);
int DesktopSession(QApplication &application, const QString &serverBaseAddress,
                   const QString &dataFolder, const AccountSession &session);

// Queues the main window's analysis requests to the controller's worker and
// the worker's answers back to the window's forwarding slots.
void ConnectAnalysisWorker(MainWindow *window, BusinessVavorariController *controller);

// Rejects the window's open modal dialogs, nested ones first.
void CloseOpenDialogs(QWidget *window);

// Raises a window, re-centring it first when it lies on no screen; true when
// it became the active window. A refusal flashes it and sets
// "desktopActivationAttention".
bool BringWindowToFront(QWidget *widget);

// A frame counts as on screen when its overlap with some work area is at
// least 32 x 32 pixels.
bool IsOnAnyScreen(const QRect &frame, const QList<QRect> &workAreas);
// The top-left that centres a geometry of this size on the area.
QPoint CenteredTopLeft(const QRect &area, const QSize &size);
