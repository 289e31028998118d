#pragma once

#include <QString>

// The canonical installation root of the running program, or empty for a
// portable run. The candidate is the folder above "versions" when the program
// lies in versions/<release>/program/ or versions/<release>/, else the
// program's own folder; it counts only when it holds "update-config.json" and
// the launcher program.
QString FindUpdateRoot();

// The same rule for a given program folder (FindUpdateRoot passes the
// application's folder).
QString FindUpdateRootFor(const QString &applicationFolder);

// The launcher program of an installation root: "Tarvic2.0" when it is a
// regular file there, else "Launcher" (which need not exist).
QString LauncherPath(const QString &root);

// The installation root of the versions layout that holds the program
// folder (<root>/versions/<release>/program or <root>/versions/<release>),
// or empty.
QString VersionedInstallRoot(const QString &programFolder);
