#include "platform/desktop/default_application.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace {

// xdg-open returns once the application is started, or at once when none
// takes the file. Outside a known desktop it runs the application itself
// and returns only when that ends: still running after this long counts as
// opened, so the page is not held for longer.
constexpr int kOpenerWaitMs = 2000;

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
