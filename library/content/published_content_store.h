#pragma once

#include "library/content/published_content_registry.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The local store of server-published content, one folder per scope: items
// named by their SHA-256, manifests as received ("manifest-<sha256>.json")
// and the scope's selection record ("selected-<sha256 of the scope>.json").
// Every file is replaced atomically; nothing is deleted. All operations run
// on the calling thread and report failure as false, without a message.

// Checks a manifest; on success *snapshot becomes a fresh registry value
// holding its entries by key (unchanged on failure).
bool ParseContentManifest(const QByteArray &manifest, PublishedContentRegistry *snapshot);
QString ContentSelectionPath(const QString &folder, const QString &scope);
// Stores the manifest and makes it the scope's selection.
bool SaveContentSelection(const QString &folder, const QString &scope, const QByteArray &manifest);
// The scope's selected manifest with every item in effect verified; the
// snapshot's content directory is the folder.
bool LoadContentSelection(const QString &folder, const QString &scope, PublishedContentRegistry *snapshot);
// Checks downloaded bytes against their entry and stores them.
bool StoreContentItem(const QString &folder, const QJsonObject &entry, const QByteArray &bytes);
bool IsStoredContentItem(const QString &folder, const QString &sha256, const QJsonObject &entry);
