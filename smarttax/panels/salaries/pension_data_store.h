#pragma once

#include "smarttax/panels/salaries/pension_data.h"

#include <QUrl>

namespace smarttax {

// Where the retirement page's pension data lives and which copy it starts
// with: the shipped initial file, the cache of the last accepted update, and
// the address of the server that publishes updates.

constexpr qint64 kPensionFileReadLimit = 8 * 1024 * 1024 + 1;

// QRX_PENSION_INITIAL_DATA, else beside the program.
QString PensionInitialDataPath();
// QRX_PENSION_CACHE_FILE, else the local application data folder; empty
// when there is no such folder.
QString PensionCachePath();

// https with a host and no path, user, query or fragment; http only to 127.0.0.1.
bool IsValidPensionOrigin(const QUrl &origin);

// The setting "pensionData/origin"; when it is not a valid origin, the one
// in source.json beside the program (taken as it is), else the setting.
QUrl ReadPensionOrigin();
void StorePensionOrigin(const QUrl &origin);

// Picks the initial file or the cache. message receives the status text to
// show, empty when there is nothing to say.
PensionDataset LoadStartupPensionData(QString *message);

}   // namespace smarttax
