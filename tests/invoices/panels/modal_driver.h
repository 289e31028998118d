#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Runs action on the next modal dialog once it is shown (the dialogs under
// test run their own exec loop), then leaves it to the action to close it.
// With an owner the watch ends with it; except is a dialog to look past.
inline void WhenModalShown(std::function<void(QDialog *)> action, QObject *owner = nullptr, QWidget *except = nullptr)
{
    auto *timer = new QTimer(owner);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action, except] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == except)
            return;
        timer->stop();
        timer->deleteLater();
        action(dialog);
    });
    timer->start();
}
