#pragma once

#include <QString>

// What became of handing a saved report to the default application.
struct SavedReportOpening {
    bool word = false;               // a Word file (".docx" in any case)
    bool opened = false;
    bool offerNewLocation = false;   // Word only: offer another save folder
    QString notice;                  // for the status line; empty when opened
};

// Opens the report; a Word file's opening is logged in the export
// diagnostics. When nothing opens it, the notice says where it was saved.
SavedReportOpening OpenSavedReport(const QString &resultPath);

// Linux has neither short names nor the 260-character limit: the path
// itself, never "still long".
QString ShortPathForOpening(const QString &path, bool *stillLong);
