#include "reportcenter/wordexport/word_export_diagnostics.h"

#include "platform/files/local_app_data.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace WordExportDiagnostics {
namespace {

const char *StageName(int stage)
{
    static const char *const names[] = {"prepare", "render", "package", "publish", "open"};
    return stage >= Prepare && stage <= Open ? names[stage - 1] : nullptr;
}

const char *ErrorName(int error)
{
    static const char *const names[] = {"ok",          "input",   "storage",         "browser",  "conversion",
                                        "worker_start", "worker_exit", "timeout",     "invalid_package",
                                        "cancelled",   "memory",  "open_failed",     "win32_sharing_32",
                                        "win32_lock_33"};
    return error >= Ok && error <= Win32Lock33 ? names[error] : nullptr;
}

} // namespace

QByteArray LogLine(int stage, qint64 elapsedMs, int error)
{
    const char *stageName = StageName(stage);
    const char *errorName = ErrorName(error);
    if (stageName == nullptr || errorName == nullptr)
        return QByteArray();
    return QByteArrayLiteral("{\"stage\":\"") + stageName + QByteArrayLiteral("\",\"elapsed_ms\":")
        + QByteArray::number(qMax<qint64>(elapsedMs, 0)) + QByteArrayLiteral(",\"error_code\":\"") + errorName
        + QByteArrayLiteral("\"}\n");
}

QString LogFolder()
{
    QString base = QString::fromStdString(platform::LocalAppDataFolder());
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return QString();
    return QDir(base).filePath(QStringLiteral("Tarvic2.0/日志/Word导出"));
}

void LogStage(int stage, qint64 elapsedMs, int error)
{
    const QByteArray line = LogLine(stage, elapsedMs, error);
    if (line.isEmpty())
        return;
    const QString folder = LogFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    const QString path = QDir(folder).filePath(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                                               + QStringLiteral(".log"));
    // Appending with one write per line keeps lines of concurrent writers whole.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    ssize_t written;
    do {
        written = ::write(fd, line.constData(), static_cast<size_t>(line.size()));
    } while (written < 0 && errno == EINTR);
    ::close(fd);
}

void LogStageNoThrow(int stage, qint64 elapsedMs, int error) noexcept
{
    try {
        LogStage(stage, elapsedMs, error);
    } catch (...) {
    }
}

} // namespace WordExportDiagnostics
