#pragma once

#include <QList>
#include <QString>

#include <array>

namespace smarttax {

// Regional monthly minimum wages: the data file a confirmed choice is made
// from and checked against, and the built-in table of the multi-source page.
// Every load reads and hashes the file again; nothing is cached.

struct MinimumWageRegion {
    QString id;
    QString name;
    QList<double> tiers;   // yuan, tier 1 first; 0 for a tier the region lacks
};

struct MinimumWageData {
    QList<MinimumWageRegion> regions;
    QString recordedOn;
    QString title;
    QString sha256;
    int version = 0;
};

struct MinimumWageChoice {
    QString regionId;   // empty: nothing chosen
    QString regionName;
    QString dataSha256;
    QString recordedOn;
    int version = 0;
    double amount = 0;   // yuan, the region's tier 1
};

struct MinimumWageReferenceRow {
    QString name;
    std::array<int, 4> tiers;   // whole yuan, 0 for an absent tier
};

// QRX_MINIMUM_WAGE_DATA, else beside the program; then through the
// published-content registry.
QString MinimumWageDataPath();

// Leaves data empty on failure.
bool LoadMinimumWageData(MinimumWageData &data, QString *message = nullptr);
// The stored choice still belongs to the data on disk.
bool ValidateMinimumWageChoice(const MinimumWageChoice &choice, QString *message = nullptr);

const QList<MinimumWageReferenceRow> &MinimumWageReferenceTable();

}   // namespace smarttax
