#pragma once

#include <QCache>
#include <QPixmap>
#include <QString>

class LibraryCatalog;
struct LibraryEntry;

// Decoded preview pictures of one library page, by a key that changes with
// the file (path, size, modification time); costs in KiB, 8 MiB in all.
class LibraryThumbnailCache : public QCache<QString, QPixmap>
{
public:
    LibraryThumbnailCache() : QCache<QString, QPixmap>(8192) {}
};

// The entry's preview picture read within 264 × 426 (its group "资料其他"
// falls back to first-pages/<id>.png); null when it has none readable.
QPixmap LoadLibraryThumbnail(const LibraryCatalog &catalog, const LibraryEntry &entry, LibraryThumbnailCache *cache);
