#pragma once

#include "update/desktop_release.h"

#include <QString>

// An installer file as the release announced it: its size, SHA-256 and the
// version it carries.
bool VerifyInstallerFile(const QString &path, const DesktopRelease &release);
