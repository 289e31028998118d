#include "tests/support/desktop_opener.h"

#include <QDir>
#include <QFile>

RecordingDesktopOpener::RecordingDesktopOpener() : m_oldPath(qgetenv("PATH"))
{
    if (!m_folder.isValid())
        return;
    QDir(m_folder.path()).mkpath(QStringLiteral("bin"));
    QFile script(m_folder.filePath(QStringLiteral("bin/xdg-open")));
    if (!script.open(QIODevice::WriteOnly))
        return;
    script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + Record().toUtf8() + "'\n[ ! -e '"
                 + m_folder.filePath(QStringLiteral("fail")).toUtf8() + "' ] || exit 3\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", m_folder.filePath(QStringLiteral("bin")).toUtf8() + ':' + m_oldPath);
}

RecordingDesktopOpener::~RecordingDesktopOpener()
{
    qputenv("PATH", m_oldPath);
}

void RecordingDesktopOpener::Fail(bool fail)
{
    QFile flag(m_folder.filePath(QStringLiteral("fail")));
    if (fail)
        flag.open(QIODevice::WriteOnly);
    else
        flag.remove();
}

void RecordingDesktopOpener::Clear()
{
    QFile::remove(Record());
    Fail(false);
}

QList<QUrl> RecordingDesktopOpener::Opened() const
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

QString RecordingDesktopOpener::Record() const
{
    return m_folder.filePath(QStringLiteral("opened.txt"));
}
