#pragma once

#include <QString>
#include <QUrl>

// Opens the URL, a local file or a web link, with the desktop's default
// application and says whether it opened. It goes to xdg-open, whose exit
// status is the answer (QDesktopServices starts it detached and reports
// success even when no application takes the file or no browser is there);
// only a system without xdg-open goes to QDesktopServices::openUrl. A local
// file a web browser cannot show (a Word file, a workbook) is offered to no
// browser when no application takes it. GUI thread; waits at most a few
// seconds.
bool OpenWithDefaultApplication(const QUrl &url);

// A caller's failure text with what could not be opened on a line of its
// own: the file's native path, or the web address as written.
QString OpenFailureText(const QString &message, const QUrl &url);
