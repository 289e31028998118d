#include "platform/files/file_version.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The version a program carries in place of a Windows version resource.
class FileVersionTest : public QObject
{
    Q_OBJECT
private slots:
    void versions_data();
    void versions();
    void markerAcrossBlocks();
};

void FileVersionTest::versions_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("version");
    QTest::newRow("plain") << QByteArray("\x7f"
                                         "ELF..QRX-FILE-VERSION:2.0.0.1219\0tail",
                                         38)
                           << "2.0.0.1219";
    QTest::newRow("largest parts") << QByteArray("QRX-FILE-VERSION:65535.65535.65535.65535\0", 41)
                                   << "65535.65535.65535.65535";
    QTest::newRow("part too large") << QByteArray("QRX-FILE-VERSION:2.0.0.65536\0", 29) << "";
    QTest::newRow("three parts") << QByteArray("QRX-FILE-VERSION:2.0.0\0", 23) << "";
    QTest::newRow("five parts") << QByteArray("QRX-FILE-VERSION:2.0.0.1.1\0", 27) << "";
    QTest::newRow("no terminator") << QByteArray("QRX-FILE-VERSION:2.0.0.1") << "";
    QTest::newRow("letter") << QByteArray("QRX-FILE-VERSION:2.0.a.1\0", 25) << "";
    QTest::newRow("leading zeros read as numbers") << QByteArray("QRX-FILE-VERSION:02.0.0.7\0", 26) << "2.0.0.7";
    QTest::newRow("no marker") << QByteArray("just a file") << "";
    QTest::newRow("empty file") << QByteArray() << "";
}

void FileVersionTest::versions()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, version);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("installer"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QCOMPARE(QString::fromStdString(platform::EmbeddedFileVersion(path.toStdString())), version);
    QCOMPARE(QString::fromStdString(platform::EmbeddedFileVersion(dir.filePath("missing").toStdString())), QString());
}

void FileVersionTest::markerAcrossBlocks()
{
    // The reader goes through the file a megabyte at a time.
    for (int offset : {(1 << 20) - 5, (1 << 20) - 20, (1 << 20) + 3}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("installer"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(offset, 'x'));
        file.write(QByteArray("QRX-FILE-VERSION:2.1.0.3\0", 25));
        file.write(QByteArray(1000, 'y'));
        file.close();
        QCOMPARE(QString::fromStdString(platform::EmbeddedFileVersion(path.toStdString())), QStringLiteral("2.1.0.3"));
    }
}

QTEST_GUILESS_MAIN(FileVersionTest)
#include "file_version_test.moc"
