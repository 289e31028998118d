/*
 * Writes small pictures into a temporary library folder and loads them through
 * LoadLibraryThumbnail, checking the size of the result and what the cache holds afterwards. Each
 * test has its own folder, catalog and cache, so the cache counts do not depend on the order of
 * the tests.
 */
#include "library/library_thumbnails.h"

#include "library/catalog/library_catalog.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class LibraryThumbnailsTest : public QObject
{
    Q_OBJECT
private slots:
    void BoundedDecoding_data();
    void BoundedDecoding();
    void FirstPagesOnlyForOtherMaterial();
    void ReplacedPictureGivesANewKey();
    void UnreadablePictures();
};

namespace {

LibraryEntry Entry(const QString &id, const QString &group, const QString &preview)
{
    LibraryEntry entry;
    entry.id = id;
    entry.group = group;
    entry.preview = preview;
    return entry;
}

// QImage::save does not create folders, so the parent is made first. PNG is lossless, which lets a
// test compare pixel colours exactly.
bool SavePicture(const QString &path, const QSize &size, const QColor &colour = Qt::blue)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

}   // namespace

void LibraryThumbnailsTest::BoundedDecoding_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("decoded");
    // Scaled by 264 / 2000 = 0.132, which gives 264 by 396. The next row shows that a smaller
    // picture is not enlarged.
    QTest::newRow("2000 x 3000") << QSize(2000, 3000) << QSize(264, 396);
    QTest::newRow("100 x 100") << QSize(100, 100) << QSize(100, 100);
    // The height would be 200 * 0.264 = 52.8 and is cut to 52, not rounded.
    QTest::newRow("wide") << QSize(1000, 200) << QSize(264, 52);
}

void LibraryThumbnailsTest::BoundedDecoding()
{
    QFETCH(QSize, size);
    QFETCH(QSize, decoded);
    QTemporaryDir dir;
    QVERIFY(SavePicture(dir.filePath(QStringLiteral("previews/p.png")), size));
    LibraryCatalog catalog(dir.path());
    LibraryThumbnailCache cache;
    const QPixmap pixmap = LoadLibraryThumbnail(catalog, Entry(QStringLiteral("x"), QString(), QStringLiteral("previews/p.png")), &cache);
    QCOMPARE(pixmap.size(), decoded);
    QCOMPARE(cache.count(), 1);
    // An entry that cost nothing would never count towards the cache's limit.
    QVERIFY(cache.totalCost() >= 1);
}

void LibraryThumbnailsTest::FirstPagesOnlyForOtherMaterial()
{
    QTemporaryDir dir;
    QVERIFY(SavePicture(dir.filePath(QStringLiteral("first-pages/guide.png")), QSize(120, 160)));
    LibraryCatalog catalog(dir.path());
    LibraryThumbnailCache cache;
    // Without a preview the picture is found by the entry's id, first-pages/guide.png, but only in
    // this group; the same id in another group gives nothing.
    QCOMPARE(LoadLibraryThumbnail(catalog, Entry(QStringLiteral("guide"), QStringLiteral("资料其他"), QString()), &cache).size(),
             QSize(120, 160));
    QVERIFY(LoadLibraryThumbnail(catalog, Entry(QStringLiteral("guide"), QStringLiteral("财务制度"), QString()), &cache).isNull());
    // A preview outside the library resolves to nothing.
    QVERIFY(LoadLibraryThumbnail(catalog, Entry(QStringLiteral("y"), QString(), QStringLiteral("../first-pages/guide.png")), &cache)
                .isNull());
}

void LibraryThumbnailsTest::ReplacedPictureGivesANewKey()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("previews/p.png"));
    QVERIFY(SavePicture(path, QSize(50, 60), Qt::red));
    LibraryCatalog catalog(dir.path());
    LibraryThumbnailCache cache;
    const LibraryEntry entry = Entry(QStringLiteral("x"), QString(), QStringLiteral("previews/p.png"));
    QCOMPARE(LoadLibraryThumbnail(catalog, entry, &cache).toImage().pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(LoadLibraryThumbnail(catalog, entry, &cache).size(), QSize(50, 60));
    // The second load added no entry, so it used the same key.
    QCOMPARE(cache.count(), 1);
    QVERIFY(SavePicture(path, QSize(70, 80), Qt::green));
    // The new size shows that the file was read again and the cached picture was not returned.
    QCOMPARE(LoadLibraryThumbnail(catalog, entry, &cache).size(), QSize(70, 80));
    QCOMPARE(cache.count(), 2);   // the old one stays until evicted
}

void LibraryThumbnailsTest::UnreadablePictures()
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("previews")));
    QFile broken(dir.filePath(QStringLiteral("previews/broken.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The bytes begin with the PNG signature, so the file is recognised as a PNG and fails only
    // while decoding.
    broken.write("\x89PNG\r\n\x1a\n not really");
    broken.close();
    LibraryCatalog catalog(dir.path());
    LibraryThumbnailCache cache;
    QVERIFY(LoadLibraryThumbnail(catalog, Entry(QStringLiteral("b"), QString(), QStringLiteral("previews/broken.png")), &cache)
                .isNull());
    QVERIFY(LoadLibraryThumbnail(catalog, Entry(QStringLiteral("m"), QString(), QStringLiteral("previews/missing.png")), &cache)
                .isNull());
    // Failures are not cached, so they take up no room.
    QCOMPARE(cache.count(), 0);
}

// QPixmap needs a GUI application, unlike QImage alone.
QTEST_MAIN(LibraryThumbnailsTest)
#include "library_thumbnails_test.moc"
