#pragma once

#include <QObject>

// Application-wide event filter: a spin box, date box or combo box inside a
// scrolling page takes the mouse wheel only once it has focus, so scrolling
// the page over it moves the page and leaves its figure alone. The editors
// no longer take focus from the wheel itself.
class WheelGuard : public QObject
{
    Q_OBJECT
public:
    explicit WheelGuard(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Installs one guard on the application, before its first widget is shown.
WheelGuard *InstallWheelGuard(QObject *application);
