#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

// The catalogue of teaching animations, read once per process from
// assets/original-help/catalog.json beside the program.

// The file for a logical name ":/original-help/<file>": the program's folder
// + "assets/" + the name without ":/"; empty for any other name, or one with
// ".." or a backslash.
QString HelpAssetPath(const QString &logicalName);

// Entries by id, ordered by id; empty when the file is missing or not a JSON
// array. Loaded on first use and never reloaded.
const QMap<QString, QJsonObject> &OriginalHelpCatalog();

// The file that shows an entry: the verified published copy, or the local
// asset while local files are accepted; empty for an omitted entry.
QString OriginalHelpResource(const QJsonObject &entry);

// Whether the entry of that id resolves to a file that exists.
bool HasOriginalHelp(const QString &id);

// The catalogue file of a folder, for tests that lay out their own assets.
QMap<QString, QJsonObject> ReadOriginalHelpCatalog(const QString &catalogPath);
