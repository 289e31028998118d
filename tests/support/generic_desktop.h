#pragma once

#include "tests/support/scoped_environment.h"

#include <QString>
#include <QStringList>

// Debian's own xdg-open outside a known desktop, with no application set for
// any type and a web browser first on PATH that, as a real one does, takes
// whatever it is given and keeps running a while; it records its arguments.
// The environment holds for the life of the object.
class GenericDesktop
{
public:
    bool Install(const QString &folder);
    // What the browser was asked to show, one argument a line.
    QStringList BrowserGot() const;

private:
    QString m_folder;
    ScopedEnvironment m_environment;
};
