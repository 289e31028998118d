#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class PublishedContentRegistry;

// Lists bytes as a published item of the registry under key, as a content
// store holds it: the file is written into folder under its SHA-256, the
// folder becomes the registry's content directory, and the entry (returned)
// is published and in effect, with extra's members added or replaced.
QJsonObject AddPublishedItem(PublishedContentRegistry &registry, const QString &key, const QByteArray &bytes,
                             const QString &folder, const QJsonObject &extra = QJsonObject());

// A manifest entry as the server publishes it: published, its bytes' size and
// SHA-256, downloaded from the version's path, titled by its key.
QJsonObject ContentEntry(const QString &key, const QByteArray &bytes, int version = 1);
// A compact manifest of schema 1 over the entries.
QByteArray ContentManifest(const QJsonArray &entries);
