/*
 * Appends one line per event to a log file named by the day and keeps the folder within an age and
 * a size limit. AppendVavorariLog takes the mutex, then the lock file, and only then lets Prune
 * delete files and writes its line, so pruning and writing happen under both locks. Every failure
 * on the way ends in a silent return.
 */
#include "vavorari/statement_import/vavorari_log.h"

#include "platform/files/local_app_data.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

namespace {

constexpr qint64 kMaxLogBytes = 20971520;  // all log files together, new line included
constexpr int kKeepDays = 13;              // today and the thirteen days before

// Indexed by the values of VavorariLogEvent, so the order must follow the enum; a new event needs
// its entry at the same place in both.
const char *const kCodes[] = {
    "balance_missing_issuer",  "balance_missing_assets", "balance_missing_liabilities",
    "balance_missing_closing", "balance_missing_opening", "income_missing_amounts",
    "income_missing_heading",  "annual_income",           "interim_income",
    "income_missing_current",  "income_missing_previous",
};

QMutex &LogMutex()
{
    static QMutex mutex;  // function-local static: thread-safe first use
    return mutex;
}

QString LogFolder()
{
    QString base = QString::fromStdString(platform::LocalAppDataFolder());
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // A relative base would put the log under the current directory. The empty result makes the
    // caller give up.
    if (base.isEmpty() || QDir::isRelativePath(base))
        return QString();
    return base + QStringLiteral("/Tarvic2.0/日志/分析引擎");
}

// Drops files past the age limit, then the oldest until the line fits.
// Returns the size the kept files still hold.
qint64 Prune(const QDir &folder, const QDate &today, qint64 lineBytes)
{
    // Files dated on the cutoff stay: on the 20th the cutoff is the 7th, so the 6th is deleted and
    // the 7th kept.
    const QDate cutoff = today.addDays(-kKeepDays);
    // Sorting by name is sorting by date, since the names start with yyyyMMdd. The size loop below
    // needs the oldest first.
    const QFileInfoList entries =
        folder.entryInfoList({QStringLiteral("????????_vavorari.log")},
                             QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    QFileInfoList kept;
    qint64 total = 0;
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile())
            continue;
        const QDate date = QDate::fromString(entry.fileName().left(8), QStringLiteral("yyyyMMdd"));
        if (!date.isValid())
            continue;  // not ours: neither deleted nor counted
        // A file that can't be deleted falls through and is counted, so the total stays true to
        // the disk.
        if (date < cutoff && QFile::remove(entry.absoluteFilePath()))
            continue;
        kept.append(entry);
        total += entry.size();
    }
    for (const QFileInfo &entry : kept) {
        if (total + lineBytes <= kMaxLogBytes)
            break;
        if (QFile::remove(entry.absoluteFilePath()))
            total -= entry.size();
    }
    return total;
}

} // namespace

void AppendVavorariLog(unsigned event)
{
    if (event >= sizeof(kCodes) / sizeof(kCodes[0]))
        return;
    QMutexLocker locker(&LogMutex());
    const QString folderPath = LogFolder();
    if (folderPath.isEmpty() || !QDir().mkpath(folderPath))
        return;
    const QDir folder(folderPath);
    QLockFile lock(folder.filePath(QStringLiteral("vavorari.lock")));
    if (!lock.tryLock(0))
        return;  // another writer: the event is dropped rather than waited for

    // Read once, so that the file name, the line's time and the pruning date agree even around
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QString filePath = folder.filePath(now.toString(QStringLiteral("yyyyMMdd'_vavorari.log'")));
    // The first 19 characters are the date and time to the second, as in 2024-05-01T12:34:56.
    const QByteArray line = now.toString(Qt::ISODate).left(19).toUtf8() + " import " + kCodes[event] + '\n';
    const qint64 total = Prune(folder, now.date(), line.size());
    // Deletions may have failed, so the limit is tested again before writing.
    if (total + line.size() > kMaxLogBytes || QFileInfo(filePath).isSymLink())
        return;
    // Declared after the lock and so destroyed before it: the line is flushed and the file closed
    // while the lock is still held.
    QFile file(filePath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line);
}
