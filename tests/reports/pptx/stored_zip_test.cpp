#include "reports/pptx/stored_zip.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

quint32 Read32(const QByteArray &bytes, int at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return value;
}

quint32 Read16(const QByteArray &bytes, int at)
{
    return static_cast<quint8>(bytes[at]) | (static_cast<quint32>(static_cast<quint8>(bytes[at + 1])) << 8);
}

// What Python's zipfile reads back: "name:size:crc" per entry in order.
QStringList PythonEntries(const QByteArray &archive)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size())
        return {QStringLiteral("cannot write")};
    file.close();
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys,zipfile\nz=zipfile.ZipFile(sys.argv[1])\nassert z.testzip() is None\n"
                                 "for i in z.infolist():\n"
                                 "  assert i.compress_type==0 and i.flag_bits&0x800\n"
                                 "  print('%s:%d:%08x'%(i.filename,i.file_size,i.CRC))\n"),
                  path});
    python.waitForFinished(30000);
    if (python.exitCode() != 0)
        return {QString::fromUtf8(python.readAllStandardError())};
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}   // namespace

class StoredZipTest : public QObject
{
    Q_OBJECT
private slots:
    void EmptyPackageIsOnlyTheEndRecord()
    {
        const QByteArray archive = BuildStoredZip(PackageParts());
        QCOMPARE(archive.size(), 22);
        QCOMPARE(Read32(archive, 0), 0x06054b50u);
        QCOMPARE(Read16(archive, 8), 0u);
        QCOMPARE(Read32(archive, 12), 0u);
        QCOMPARE(Read32(archive, 16), 0u);
    }

    void Crc32_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<quint32>("crc");
        QTest::newRow("empty") << QByteArray() << 0u;
        QTest::newRow("check value") << QByteArray("123456789") << 0xCBF43926u;
        QTest::newRow("one byte") << QByteArray("a") << 0xE8B7BE43u;
    }
    void Crc32()
    {
        QFETCH(QByteArray, data);
        QFETCH(quint32, crc);
        QCOMPARE(ZipCrc32(data), crc);
    }

    void ReadersSeeEveryEntryInNameOrder()
    {
        PackageParts parts;
        parts.insert(QStringLiteral("ppt/slides/slide1.xml"), QByteArray("<p:sld/>"));
        parts.insert(QStringLiteral("_rels/.rels"), QByteArray("rels"));
        parts.insert(QStringLiteral("[Content_Types].xml"), QByteArray("types"));
        parts.insert(QStringLiteral("empty.bin"), QByteArray());
        parts.insert(QStringLiteral("Upper.xml"), QByteArray("U"));
        parts.insert(QStringLiteral("报告/图表.xml"), QByteArray("中文"));
        const QStringList entries = PythonEntries(BuildStoredZip(parts));
        QCOMPARE(
            entries,
            QStringList(
                {QStringLiteral("Upper.xml:1:%1").arg(ZipCrc32("U"), 8, 16, QLatin1Char('0')),
                 QStringLiteral("[Content_Types].xml:5:%1").arg(ZipCrc32("types"), 8, 16, QLatin1Char('0')),
                 QStringLiteral("_rels/.rels:4:%1").arg(ZipCrc32("rels"), 8, 16, QLatin1Char('0')),
                 QStringLiteral("empty.bin:0:00000000"),
                 QStringLiteral("ppt/slides/slide1.xml:8:%1").arg(ZipCrc32("<p:sld/>"), 8, 16, QLatin1Char('0')),
                 QStringLiteral("报告/图表.xml:6:%1").arg(ZipCrc32(QByteArray("中文")), 8, 16, QLatin1Char('0'))}));
    }

    void ChineseNameLengthCountsBytes()
    {
        PackageParts parts;
        parts.insert(QStringLiteral("图表"), QByteArray("x"));
        const QByteArray archive = BuildStoredZip(parts);
        QCOMPARE(Read16(archive, 6), 0x0800u);
        QCOMPARE(Read16(archive, 26), 6u);
        QCOMPARE(archive.mid(30, 6), QStringLiteral("图表").toUtf8());
    }

    void SamePartsGiveSameBytes()
    {
        PackageParts parts;
        parts.insert(QStringLiteral("a.xml"), QByteArray("<a/>"));
        parts.insert(QStringLiteral("b.xml"), QByteArray("<b/>"));
        QCOMPARE(BuildStoredZip(parts), BuildStoredZip(PackageParts(parts)));
    }
};

QTEST_GUILESS_MAIN(StoredZipTest)
#include "stored_zip_test.moc"
