#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>

// Answers the next message box once it is shown, keeping its title and text.
// Arm it before the action that shows the box; nothing is kept when none
// comes.
struct MessageBoxAnswer {
    QString title;
    QString text;

    void Arm(QObject *context)
    {
        title.clear();
        text.clear();
        QTimer::singleShot(0, context, [this] {
            if (auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            }
        });
    }
};
