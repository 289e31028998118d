#pragma once

#include <QUrl>

// Opens the URL with the desktop's default application and says whether it
// opened. A local file goes to xdg-open, whose exit status is the answer
// (QDesktopServices starts it detached and reports success even when no
// application takes the file); anything else, or a system without xdg-open,
// goes to QDesktopServices::openUrl. GUI thread; waits at most a few seconds.
bool OpenWithDefaultApplication(const QUrl &url);
