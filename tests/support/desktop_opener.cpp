#include "tests/support/desktop_opener.h"

#include <QDir>
#include <QFile>

bool DesktopOpener::Install(const QString &folder)
{
    m_folder = folder;
    QDir(folder).mkpath(QStringLiteral("bin"));
    QFile script(QDir(folder).filePath(QStringLiteral("bin/xdg-open")));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(Record()) + "'\n[ ! -e '"
                 + QFile::encodeName(QDir(folder).filePath(QStringLiteral("fail"))) + "' ] || exit 3\n");
    script.close();
    if (!script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    qputenv("PATH", QFile::encodeName(QDir(folder).filePath(QStringLiteral("bin"))) + ':' + qgetenv("PATH"));
    return true;
}

void DesktopOpener::Clear()
{
    QFile::remove(Record());
    Fail(false);
}

void DesktopOpener::Fail(bool fail)
{
    QFile flag(QDir(m_folder).filePath(QStringLiteral("fail")));
    if (fail)
        flag.open(QIODevice::WriteOnly);
    else
        flag.remove();
}

QList<QUrl> DesktopOpener::Opened() const
{
    QList<QUrl> urls;
    QFile record(Record());
    if (record.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : record.readAll().split('\n')) {
            if (!line.isEmpty())
                urls << QUrl::fromEncoded(line);
        }
    }
    return urls;
}

QStringList DesktopOpener::OpenedFiles() const
{
    QStringList files;
    for (const QUrl &url : Opened())
        files << url.toLocalFile();
    return files;
}

QString DesktopOpener::Record() const
{
    return QDir(m_folder).filePath(QStringLiteral("opened.txt"));
}
