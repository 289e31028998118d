#include "invoices/panels/new_file_copy.h"

#include "platform/files/no_replace_rename.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A new file beside the target, created with the mode every other output
// gets (0666 less the umask; a temporary file would be the owner's only).
int CreateTemporaryBeside(const QString &target, QString *name)
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
        *name = target + QLatin1Char('.') + suffix;
        const int fd = ::open(QFile::encodeName(*name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool CopyToNewFile(const QString &source, const QString &target, const std::function<bool()> &stillValid)
{
    if (target.isEmpty() || QFileInfo::exists(target) || !stillValid())
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly) || in.size() <= 0)
        return false;
    QString temporary;
    const int fd = CreateTemporaryBeside(target, &temporary);
    if (fd < 0)
        return false;
    QFile out;
    bool copied = out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    while (copied && !in.atEnd()) {
        const QByteArray chunk = stillValid() ? in.read(1048576) : QByteArray();
        copied = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    copied = copied && out.flush();
    if (out.isOpen())
        out.close();
    else
        ::close(fd);
    copied = copied && stillValid()
        && platform::RenameNoReplace(QFile::encodeName(temporary).toStdString(), QFile::encodeName(target).toStdString())
               == 0;
    if (!copied)
        QFile::remove(temporary);
    return copied;
}
