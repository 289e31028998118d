#include "tests/support/generic_desktop.h"

#include <QDir>
#include <QFile>

bool GenericDesktop::Install(const QString &folder)
{
    m_folder = folder;
    const QDir dir(folder);
    for (const char *sub : {"bin", "data/applications", "config", "runtime"}) {
        if (!dir.mkpath(QLatin1String(sub)))
            return false;
    }
    QFile browser(dir.filePath(QStringLiteral("bin/x-www-browser")));
    if (!browser.open(QIODevice::WriteOnly))
        return false;
    browser.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + QFile::encodeName(dir.filePath(QStringLiteral("browser.txt")))
                  + "'\nsleep 3\n");
    browser.close();
    if (!browser.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    m_environment.Set("PATH", QFile::encodeName(dir.filePath(QStringLiteral("bin"))) + ":/usr/bin:/bin");
    m_environment.Set("XDG_CURRENT_DESKTOP", "X-Generic");
    m_environment.Set("DISPLAY", ":0");
    m_environment.Unset("BROWSER");
    m_environment.Set("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    m_environment.Set("XDG_DATA_DIRS", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    m_environment.Set("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    m_environment.Set("XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    m_environment.Set("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("runtime"))));
    return QFile::exists(QStringLiteral("/usr/bin/xdg-open"));
}

QStringList GenericDesktop::BrowserGot() const
{
    QFile record(QDir(m_folder).filePath(QStringLiteral("browser.txt")));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
