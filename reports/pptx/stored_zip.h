#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// One Office Open XML package in memory: part name → bytes, iterated in
// ascending UTF-16 order of the names.
using PackageParts = QMap<QString, QByteArray>;

// The parts as a ZIP archive with every entry stored uncompressed, UTF-8
// names and one fixed timestamp, so equal parts give equal bytes. Cannot
// fail; the caller keeps the package under 65,536 parts and 4 GiB.
QByteArray BuildStoredZip(const PackageParts &parts);

// The ZIP CRC-32 of the data (0 for no data).
quint32 ZipCrc32(const QByteArray &data);
