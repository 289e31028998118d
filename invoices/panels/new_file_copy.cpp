#include "invoices/panels/new_file_copy.h"

#include "platform/files/no_replace_rename.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

bool CopyToNewFile(const QString &source, const QString &target, const std::function<bool()> &stillValid)
{
    if (target.isEmpty() || QFileInfo::exists(target) || !stillValid())
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly) || in.size() <= 0)
        return false;
    QTemporaryFile out(target + QStringLiteral(".XXXXXX"));
    if (!out.open())
        return false;
    while (!in.atEnd()) {
        if (!stillValid())
            return false;
        const QByteArray chunk = in.read(1048576);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size())
            return false;
    }
    if (!out.flush())
        return false;
    out.close();
    if (!stillValid()
        || platform::RenameNoReplace(QFile::encodeName(out.fileName()).toStdString(), QFile::encodeName(target).toStdString())
               != 0)
        return false;
    out.setAutoRemove(false);
    return true;
}
