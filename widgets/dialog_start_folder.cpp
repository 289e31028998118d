#include "widgets/dialog_start_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DialogStartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString InDialogStartFolder(const QString &proposed)
{
    if (proposed.isEmpty())
        return DialogStartFolder();
    if (QDir::isAbsolutePath(proposed))
        return proposed;
    return QDir(DialogStartFolder()).filePath(proposed);
}
