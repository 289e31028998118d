#include "platform/desktop/default_application.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace {

// xdg-open returns once the application is started; one that waits for the
// application counts as opened after this long.
constexpr int kOpenerWaitMs = 5000;

} // namespace

bool OpenWithDefaultApplication(const QUrl &url)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!url.isLocalFile() || opener.isEmpty())
        return QDesktopServices::openUrl(url);
    auto *process = new QProcess;   // deletes itself once the opener ends
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     &QObject::deleteLater);
    process->start(opener, {url.toString(QUrl::FullyEncoded)});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(kOpenerWaitMs))
        return true;
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}
