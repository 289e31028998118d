#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The headless browser that renders the report: Debian's Chromium stands in
// for Microsoft Edge. It is taken from QRX_WORD_BROWSER_PATH when that is
// set (the only candidate then), else from PATH, and accepted only when
// "<browser> --version" names Chromium 120 or later and the whole file
// reads. Error texts are the user's, as the product words them.
bool LocateEdgeBrowser(QString *browserPath, QString *error);
bool ChooseEdgeCandidate(const QStringList &candidates, QString *browserPath, QString *error);
bool VerifyEdgeIdentity(const QString &path, QString *error);

// The worker's environment without a compatibility layer forced on it.
QProcessEnvironment BrowserEnvironment();

// Switches this platform needs on every browser start: no GPU in a
// headless worker, and no sandbox only when running as root (Chromium
// refuses to start otherwise).
QStringList BrowserPlatformArguments();
