#pragma once

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace smarttax {

// The regional pension calculation bases of the retirement page: one signed
// document format for the shipped file, the server's answer and the cache.

struct PensionBaseEntry {
    QString regionId;
    QString regionName;
    QString source;
    QString sourceUrl;
    QString sourceSha256;
    QString coverage;
    bool confirmCoverage = true;
    int baseYear = 0;
    qint64 amountCents = 0;
};

struct PensionDataset {
    int version = -1;   // -1: nothing loaded
    QString publishedAt;
    QString payloadSha256;
    QMap<QString, PensionBaseEntry> entries;   // by PensionEntryKey
    QByteArray raw;

    // A downloaded document: parsed, newer than this one (or the same
    // fingerprint again), saved unchanged and atomically at cachePath, and
    // only then adopted. This dataset is unchanged on failure.
    bool AcceptUpdate(const QByteArray &document, const QString &cachePath, QString *message = nullptr);
};

// "北京/2024"
QString PensionEntryKey(const QString &regionName, int year);

// Replaces dataset only on success; message gets the one failure text.
bool ParsePensionDataset(const QByteArray &document, PensionDataset &dataset, QString *message = nullptr);

// The region chooser's rows (title, names; an empty title continues the group
// above) and the ids of the names read row by row.
const QList<QPair<QString, QStringList>> &RetirementRegionGroups();
const QStringList &RetirementRegionIds();

}   // namespace smarttax
