#pragma once

#include "app/desktop_button_translator.h"

#include <QString>
#include <QTranslator>

#include <memory>

// The desktop role: application set-up, the update health check when asked,
// the run lock and the desktop session. Returns the exit code (27 when the
// run lock is refused).
int RunDesktop(int argc, char **argv);

// The translators the desktop installs at start-up: Qt's own Chinese
// catalogue (absent when missing), then the button translator above it, so
// its texts win where both know one.
struct DesktopTranslators {
    std::unique_ptr<QTranslator> qtCatalogue;
    std::unique_ptr<DesktopButtonTranslator> buttons;
};
DesktopTranslators InstallDesktopTranslators();

// The server base address: QRX_SERVER_BASE_URL, else the setting
// "server/baseUrl", else a built-in reserved name that never resolves.
QString ServerBaseAddress();
