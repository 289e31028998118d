#pragma once

#include "update/bridge_release.h"

#include <QString>
#include <QStringList>

// "deskora --bridge-check" and "deskora --bridge-apply <id> <pid>": bring an
// installation the launcher cannot stage to a new release with its full
// installer. The check verifies the release and downloads the installer
// (printing its id), the apply waits for the desktop to end, runs the
// installer, checks the result and starts the new launcher. Exit codes: 0
// done, 1 nothing to do, 2 busy, 3 a transient failure, 4 invalid.
int RunUpdateBridge(const QStringList &arguments);

// The same for a program in programFolder, with the given trust.
int RunUpdateBridgeIn(const QString &programFolder, const QStringList &arguments, const BridgeTrust &trust);

// The id in state/bridge1209.ready of the root, or empty.
QString ReadBridgeReadyId(const QString &root);
// The per-user folder of automatic updates.
QString BridgeAutomaticUpdatesFolder();
