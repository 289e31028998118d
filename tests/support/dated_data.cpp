#include "dated_data.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

QString WriteDataForYear(const QString &sourcePath, const QString &folder, int year)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    QJsonObject data = QJsonDocument::fromJson(source.readAll()).object();
    if (data.isEmpty())
        return QString();
    data.insert(QStringLiteral("year"), year);
    QFile copy(QDir(folder).filePath(QFileInfo(sourcePath).fileName()));
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    if (copy.write(QJsonDocument(data).toJson()) < 0)
        return QString();
    return copy.fileName();
}
