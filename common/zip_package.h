#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// A ZIP container (xlsx, docx) built in memory with every entry deflated, the
// entries in the map's key order (ordinal order of the names).
// False on any writer error, *package then empty.
bool BuildZipPackage(const QMap<QString, QByteArray> &parts, QByteArray *package);

enum class ZipReadResult {
    Ok,
    Structure,   // an entry that is no regular file, above a limit, or named twice
    Corrupt,     // an entry whose data is not as long as its recorded size
    Unreadable,  // not a ZIP archive, or the reader failed otherwise
};

// Every file entry of the archive in memory, by name (folder entries are
// skipped). entryLimit bounds one entry's recorded uncompressed size,
// totalLimit the sum over all entries. *parts is empty unless Ok.
ZipReadResult ReadZipPackage(const QByteArray &archive, qint64 entryLimit, qint64 totalLimit,
                             QMap<QString, QByteArray> *parts);
