#pragma once

#include <QString>

// `Rollvane --apply <pid> <job file> <installation folder>`: takes the job
// the desktop wrote (ready marker within its first moments), waits while the
// desktop runs, and after its normal-exit marker installs the downloaded
// installer and reopens the program; a cancel marker, or a desktop that
// ended without the exit marker, drops the job. A failed installation is
// noted in status.ini (failedHash, failedAt) so the desktop does not retry
// it for a day. Returns the exit code.
int RunInstallerService(const QStringList &arguments);
