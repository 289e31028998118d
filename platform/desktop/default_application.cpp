#include "platform/desktop/default_application.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

// xdg-open returns once the application is started, or at once when none
// takes the file. Outside a known desktop it runs the application itself
// and returns only when that ends: still running after this long counts as
// opened, so the page is not held for longer.
constexpr int kOpenerWaitMs = 2000;

// The file as a percent-encoded URL. Debian's xdg-open, outside a known
// desktop, decodes it and then passes the path through dash's echo, which
// takes "\c", "\n", "\\" and the like as escapes: "same\c-other.html" would
// open "same". Each backslash is therefore given twice, which echo turns
// back into one. An opener that decodes only once looks for a name with two
// backslashes, does not find it and fails: the caller then shows the path.
// The same shell drops newlines at the end of the path, so such a path is
// not handed over at all (it would open the file without them).
QString OpenerArgument(const QUrl &url)
{
    QString argument = QUrl::fromLocalFile(url.toLocalFile()).toString(QUrl::FullyEncoded);
    if (url.toLocalFile().contains(QLatin1Char('\\')))
        argument.replace(QLatin1String("%5C"), QLatin1String("%5C%5C"), Qt::CaseInsensitive);
    return argument;
}

// What a web browser shows itself. Outside a known desktop xdg-open hands a
// file no application takes to any web browser it finds; a browser only
// downloads a Word file or a workbook, yet while it runs that would count
// as opened and the caller would never say where the file is.
bool BrowserShows(const QString &path)
{
    // By name, as the browser itself goes: the desktop's type database is
    // not always there.
    static const QStringList kShown = {QStringLiteral("html"), QStringLiteral("htm"),  QStringLiteral("xhtml"),
                                       QStringLiteral("pdf"),  QStringLiteral("txt"),  QStringLiteral("png"),
                                       QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("gif"),
                                       QStringLiteral("svg"),  QStringLiteral("webp")};
    const QFileInfo file(path);
    return file.isDir() || kShown.contains(file.suffix(), Qt::CaseInsensitive);
}

} // namespace

bool OpenWithDefaultApplication(const QUrl &url)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    QString argument;
    if (url.isLocalFile()) {
        if (url.toLocalFile().endsWith(QLatin1Char('\n')))
            return false;
        argument = OpenerArgument(url);
    } else {
        // An address with its scheme: never empty, never read as an option.
        if (!url.isValid() || url.scheme().isEmpty())
            return false;
        argument = url.toString(QUrl::FullyEncoded);
    }
    auto *process = new QProcess;   // deletes itself once the opener ends
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    if (url.isLocalFile() && !BrowserShows(url.toLocalFile())) {
        // No browser for it: xdg-open tries the browsers of BROWSER only,
        // and "false" is none.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("BROWSER"), QStringLiteral("false"));
        process->setProcessEnvironment(environment);
    }
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     &QObject::deleteLater);
    process->start(opener, {argument});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(kOpenerWaitMs))
        return true;
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

QString OpenFailureText(const QString &message, const QUrl &url)
{
    return message + QLatin1Char('\n')
        + (url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString());
}
