#pragma once

#include <QString>

// Where a file dialog opens when no folder is named: the user's documents
// folder when it exists, else the home folder (never the program's folder,
// which is the working folder a dialog would fall back to).
QString DialogStartFolder();

// A proposed file name placed in that folder; a name that already carries
// an absolute folder stays as it is, an empty one gives the folder itself.
QString InDialogStartFolder(const QString &proposed);
