// Another desktop instance of an installation for the broker tests: a
// marked main window and the process's broker. BROKER_PEER_ANSWER says how
// its user answers the restart question: "yes", "no", or "busy" (a dialog
// of its own is open, so it is not idle).
#include "update/win_update_lifecycle_broker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const QByteArray answer = qgetenv("BROKER_PEER_ANSWER");
    QMainWindow window;
    window.setProperty("desktopActivationRoot", true);
    window.show();
    QDialog busy(&window);
    if (answer == "busy")
        busy.show();
    WinUpdateLifecycle::Broker broker(QString::fromLocal8Bit(argv[1]));
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        auto box = window.findChild<QMessageBox *>(QStringLiteral("updateLifecycleQuestion"));
        if (box && box->isVisible())
            box->button(answer == "yes" ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    answering.start(50);
    std::printf("READY %s\n", broker.Id().toUtf8().constData());
    std::fflush(stdout);
    // As the desktop session does: its loop ends with the last window.
    QObject::connect(&application, &QApplication::lastWindowClosed, &application, [&application] {
        std::printf("CLOSED\n");
        std::fflush(stdout);
        application.quit();
    });
    return application.exec();
}
