#include "library/library_thumbnails.h"

#include "library/catalog/library_catalog.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

QPixmap LoadLibraryThumbnail(const LibraryCatalog &catalog, const LibraryEntry &entry, LibraryThumbnailCache *cache)
{
    QString path = LibraryCatalog::EntryFilePath(catalog.Root(), entry.preview);
    if (path.isEmpty() && entry.group == QStringLiteral("资料其他"))
        path = LibraryCatalog::EntryFilePath(catalog.Root(), QStringLiteral("first-pages/") + entry.id + QStringLiteral(".png"));
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    const QString key = QStringLiteral("vlk-contract|") + path + QLatin1Char('|') + QString::number(info.size())
                        + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch());
    if (const QPixmap *cached = cache->object(key))
        return *cached;

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.width() > 264 || size.height() > 426)
        reader.setScaledSize(size.scaled(264, 426, Qt::KeepAspectRatio));
    const QPixmap pixmap = QPixmap::fromImage(reader.read());
    if (!pixmap.isNull()) {
        const qint64 bytes = qint64(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth() / 8);
        cache->insert(key, new QPixmap(pixmap), int(std::max<qint64>(1, (bytes + 1023) / 1024)));
    }
    return pixmap;
}
