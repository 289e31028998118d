#pragma once

#include <QString>
#include <QStringList>

// Runs a fixture script of tests/ with Debian's python3 and the given
// arguments until it ends, however long a busy machine makes it (one that
// never ends is stopped by the test's own limits); empty when it succeeded,
// else what it printed (or why it did not run).
QString RunFixtureScript(const QString &script, const QStringList &arguments);
