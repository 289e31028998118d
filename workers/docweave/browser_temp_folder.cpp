#include "workers/docweave/browser_temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace {

// Room within a socket path's 108 bytes for the folder's own name (with a
// process id of up to 7 digits) and the browser's
// "org.chromium.Chromium.XXXXXX/SingletonSocket" below it.
constexpr int kLongestBase = 32;

QString BaseFolder(const QString &temp)
{
    return temp.toLocal8Bit().size() <= kLongestBase ? temp : QStringLiteral("/tmp");
}

QString Prefix(qint64 worker)
{
    return QStringLiteral("zembrak-word-%1-").arg(worker);
}

} // namespace

BrowserTempFolder::BrowserTempFolder()
    : m_folder(QDir(BaseFolder(QDir::tempPath())).filePath(Prefix(QCoreApplication::applicationPid())
                                                            + QStringLiteral("XXXXXX")))
{
}

void BrowserTempFolder::RemoveLeftBy(qint64 worker, const QString &workerTemp)
{
    if (worker <= 0)
        return;
    const QRegularExpression name(QLatin1Char('^') + QRegularExpression::escape(Prefix(worker))
                                  + QStringLiteral("[A-Za-z0-9]{6}$"));
    QDir base(BaseFolder(workerTemp));
    for (const QFileInfo &entry : base.entryInfoList({Prefix(worker) + QLatin1Char('*')},
                                                     QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // Our own folders only: never a link, never another user's.
        if (!entry.isSymLink() && entry.ownerId() == ::geteuid() && name.match(entry.fileName()).hasMatch())
            QDir(entry.filePath()).removeRecursively();
    }
}
