/*
 * Finds a usable Chromium executable by starting it and reading its version line.
 * LocateEdgeBrowser gathers the candidates, ChooseEdgeCandidate tries them in order, and
 * VerifyEdgeIdentity decides on each one. The last good version answer is shared by the whole
 * process under a mutex and keyed by the file's stat data, so an unchanged browser is not started
 * again for it. A refusal leaves a text for the user in error.
 */
#include "workers/docweave/edge_browser.h"

#include "platform/process/job_process.h"
#include "platform/process/worker_time_limit.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMinimumMajor = 120;
constexpr int kVersionWaitMs = 10000;
constexpr qint64 kVersionOutputLimit = 65536;

const QString &NotFoundText()
{
    static const QString text = QStringLiteral("Word导出需要本机Microsoft Edge，当前未找到可用组件；可以继续生成HTML报告。");
    return text;
}

// What identifies one state of the executable: a replaced or rewritten file
// differs in at least one of these.
struct FileStamp
{
    QString path;
    dev_t device = 0;
    ino_t inode = 0;
    // No real file has size -1, so a stamp that was never filled matches nothing and the first
    // lookup goes to the program.
    off_t size = -1;
    qint64 modifiedNs = 0;
    // The change time also moves when a file is rewritten and its modification time is then set
    // back.
    qint64 changedNs = 0;

    bool operator==(const FileStamp &other) const
    {
        return path == other.path && device == other.device && inode == other.inode && size == other.size
            && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
};

// stat follows symbolic links, so the stamp describes the target file. On failure the stamp is
// left as it was.
bool StampOf(const QString &path, FileStamp *stamp)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    stamp->path = path;
    stamp->device = info.st_dev;
    stamp->inode = info.st_ino;
    stamp->size = info.st_size;
    // Widening before the multiplication keeps the product in 64 bits; 2 s and 5 ns give
    // 2000000005.
    stamp->modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp->changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return true;
}

// The version answer of the last executable that gave one. A session checks
// the browser before every job; asking an unchanged file again would start
// the whole browser once more just to print its version.
struct RememberedVersion
{
    // Guards stamp and line together, so that a line is never read with the stamp of another file.
    std::mutex mutex;
    FileStamp stamp;
    QString line;
};

RememberedVersion &Remembered()
{
    static RememberedVersion remembered;
    return remembered;
}

// The first line of "--version", or empty when the program did not answer.
QString AskVersionLine(const QString &path, bool *answered)
{
    *answered = false;
    platform::JobProcess process;
    process.setProcessEnvironment(BrowserEnvironment());
    // With the null device as input the program cannot wait for any, and its error messages are
    // dropped so that they do not mix with the version.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.Start(path, {QStringLiteral("--version")}, QIODevice::ReadOnly);
    if (!process.waitForStarted(platform::WorkerWaitMs(kVersionWaitMs)))
        return QString();
    if (!process.waitForFinished(platform::WorkerWaitMs(kVersionWaitMs))) {
        process.TerminateJob();
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    const QByteArray output = process.read(kVersionOutputLimit);
    *answered = !output.trimmed().isEmpty();
    // "Chromium 120.0.1" followed by further lines gives just "Chromium 120.0.1".
    return QString::fromUtf8(output).trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
}

// The lock is not held while the program runs. Two threads may therefore both ask it, and the
// later answer simply replaces the earlier one. A file that cannot be stamped is still asked, but
// its answer is not kept.
QString VersionLine(const QString &path, bool *answered)
{
    FileStamp before;
    const bool stamped = StampOf(path, &before);
    RememberedVersion &remembered = Remembered();
    if (stamped) {
        std::lock_guard<std::mutex> lock(remembered.mutex);
        if (remembered.stamp == before) {
            *answered = true;
            return remembered.line;
        }
    }
    const QString line = AskVersionLine(path, answered);
    FileStamp after;
    // Kept only when the file stayed the same while it answered.
    if (*answered && stamped && StampOf(path, &after) && after == before) {
        std::lock_guard<std::mutex> lock(remembered.mutex);
        remembered.stamp = before;
        remembered.line = line;
    }
    return line;
}

} // namespace

QProcessEnvironment BrowserEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only this one value is removed, whatever its case or surrounding spaces; any other layer is
    // passed on to the browser.
    if (environment.value(QStringLiteral("__COMPAT_LAYER")).trimmed().compare(QLatin1String("DetectorsAppHealth"),
                                                                              Qt::CaseInsensitive)
        == 0)
        environment.remove(QStringLiteral("__COMPAT_LAYER"));
    return environment;
}

QStringList BrowserPlatformArguments()
{
    // Chromium's headless browser prepares the address bar's web popup for
    // every new window, a second renderer busy for about a second per job.
    QStringList arguments{QStringLiteral("--disable-gpu"),
                          QStringLiteral("--disable-features=WebUIOmniboxPopup,WebUIOmniboxFullPopup,"
                                         "WebUIOmniboxAimPopup")};
    if (::geteuid() == 0)
        arguments.append(QStringLiteral("--no-sandbox"));
    return arguments;
}

bool VerifyEdgeIdentity(const QString &path, QString *error)
{
    bool answered = false;
    const QString line = VersionLine(path, &answered);
    if (!answered) {
        *error = QStringLiteral("无法核验Word渲染组件身份。");
        return false;
    }
    // Tested first so that an answer without any version number gets a different message from a
    // version that is readable but unsupported.
    static const QRegularExpression anyVersion(QStringLiteral("\\b\\d+\\.\\d+"));
    if (!anyVersion.match(line).hasMatch()) {
        *error = QStringLiteral("Word渲染组件版本不可识别。");
        return false;
    }
    // Anchored at the start, so the name must come first: "Chromium 119.0.1" is refused for 119 <
    // 120, "Chromium 120.0.1" passes, and another name with 130.0 is refused here.
    static const QRegularExpression chromium(QStringLiteral("^Chromium (\\d+)\\."));
    const QRegularExpressionMatch match = chromium.match(line);
    if (!match.hasMatch() || match.captured(1).toInt() < kMinimumMajor) {
        *error = QStringLiteral("Word渲染组件不是受支持的Microsoft Edge版本；可以生成HTML报告。");
        return false;
    }
    // Hashing serves to read the file to its end, and the digest is not kept. This runs on every
    // call, even when the version line was remembered.
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file) || !file.atEnd()) {
        *error = QStringLiteral("无法读取Word渲染组件身份。");
        return false;
    }
    return true;
}

// error starts with the text for a missing browser and keeps it when no candidate is a file.
// Otherwise it ends with the reason of the last refusal.
bool ChooseEdgeCandidate(const QStringList &candidates, QString *browserPath, QString *error)
{
    browserPath->clear();
    *error = NotFoundText();
    QSet<QString> tried;
    for (const QString &candidate : candidates) {
        // findExecutable returns an empty string when PATH has no match.
        if (candidate.isEmpty())
            continue;
        const QFileInfo info(candidate);
        if (!info.isFile())
            continue;
        // Two paths that lead to the same file are checked once, and the caller receives the
        // resolved path.
        const QString canonical = info.canonicalFilePath();
        if (canonical.isEmpty() || tried.contains(canonical))
            continue;
        tried.insert(canonical);
        QString why;
        if (VerifyEdgeIdentity(canonical, &why)) {
            *browserPath = canonical;
            error->clear();
            return true;
        }
        *error = why;
    }
    return false;
}

bool LocateEdgeBrowser(QString *browserPath, QString *error)
{
    const QString configured = qEnvironmentVariable("QRX_WORD_BROWSER_PATH");
    QStringList candidates;
    if (!configured.isEmpty())
        candidates.append(configured);
    else
        candidates.append(QStandardPaths::findExecutable(QStringLiteral("chromium")));
    return ChooseEdgeCandidate(candidates, browserPath, error);
}
