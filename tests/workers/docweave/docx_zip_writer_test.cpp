/*
 * Checks DocxZipWriter by writing small archives, mostly into memory, and looking at the raw
 * bytes, the recorded entries and the answers of AddFile and VerifyDocxPackage. Each test makes
 * its own device and writer, adds entries, and calls Finish where the central directory is needed.
 * Expected values come from the ZIP and deflate formats or from a second reader, such as
 * QCryptographicHash or Python's zipfile, so the writer isn't measured against itself alone.
 */
#include "workers/docweave/docx_zip_writer.h"
#include "tests/support/outside_program.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// A source that claims one size and delivers another.
class LyingDevice : public QIODevice
{
public:
    // Opened at once, so the object can be passed to AddFile as it is. The two numbers are
    // independent: size() reports claimed, while reading ends after delivered bytes.
    LyingDevice(qint64 claimed, qint64 delivered) : m_claimed(claimed), m_left(delivered) { open(ReadOnly); }
    qint64 size() const override { return m_claimed; }
    bool isSequential() const override { return false; }
    // Moves the position but doesn't refill m_left, so bytes once handed out are not delivered
    // again.
    bool seek(qint64 pos) override { return QIODevice::seek(pos); }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        // Once m_left is 0 this returns 0 and the source has run dry, whatever size() said.
        const qint64 n = qMin(max, m_left);
        memset(data, 'x', static_cast<size_t>(n));
        m_left -= n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_claimed;
    qint64 m_left;
};

// The bytes are taken by value because QBuffer wants a pointer to an array it may change. The
// source lives just for this call, so AddFile has to be done with it on return.
bool Add(DocxZipWriter *writer, const QString &name, QByteArray bytes)
{
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    return writer->AddFile(name, &source);
}

// ZIP stores its numbers little-endian; reading through these helpers keeps the checks independent
// of the host's byte order.
quint16 Le16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 Le32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

class DocxZipWriterTest : public QObject
{
    Q_OBJECT
private slots:
    void StoresPngAndDeflatesTheRest();
    void EmptySourceIsTheEmptyDeflateStream();
    void SourceThatDeliversOtherThanItsSize_data();
    void SourceThatDeliversOtherThanItsSize();
    void LimitRefusesBeforeWriting();
    void EndRecordCountsAndOffset();
    void VerificationDigestIsTheFileDigest();
    void VerificationCatchesDamage_data();
    void VerificationCatchesDamage();
    void VerificationComparesByPosition();
    void PythonZipfileReadsTheArchive();
};

void DocxZipWriterTest::StoresPngAndDeflatesTheRest()
{
    QByteArray archive;
    // The buffer writes straight into archive, so the bytes can be inspected while the device is
    // still open.
    QBuffer device(&archive);
    device.open(QIODevice::ReadWrite);
    DocxZipWriter writer(&device);
    const QByteArray picture(3000, 'p');
    QVERIFY(Add(&writer, QStringLiteral("word/media/image1.png"), picture));
    QVERIFY(Add(&writer, QStringLiteral("word/media/image2.PNG"), picture));
    QVERIFY(Add(&writer, QStringLiteral("word/document.xml"), QByteArray(5000, 'a')));
    QVERIFY(writer.Finish());

    const auto &entries = writer.Entries();
    QCOMPARE(entries.size(), 3);
    // Method 0 is stored and 8 is deflated. A stored entry has equal sizes, and its bytes can be
    // found unchanged at dataOffset.
    QCOMPARE(entries[0].method, quint16(0));
    QCOMPARE(entries[0].compressedSize, entries[0].uncompressedSize);
    QCOMPARE(archive.mid(entries[0].dataOffset, 3000), picture);
    QCOMPARE(entries[1].method, quint16(8));   // the extension is compared case-sensitively
    // The 3000 equal bytes must shrink, which shows that method 8 is more than a label.
    QVERIFY(entries[1].compressedSize < 3000);
    for (const auto &entry : entries) {
        // The local header at the recorded offset was rewritten with the final values.
        QCOMPARE(archive.mid(entry.localHeaderOffset, 30 + entry.name.size()), DocxZipWriter::LocalHeader(entry));
        // Offsets count from the start of the local header, whose fixed part has 30 bytes before
        // the name. The date word holds years since 1980 from bit 9, the month from bit 5 and the
        // day below: 0 + 1 * 32 + 1 = 33 = 0x0021. A fixed time and date keep the clock out of the
        // archive.
        QCOMPARE(Le16(archive, entry.localHeaderOffset + 10), quint16(0));        // time
        QCOMPARE(Le16(archive, entry.localHeaderOffset + 12), quint16(0x0021));   // 1980-01-01
        QCOMPARE(Le16(archive, entry.localHeaderOffset + 6), quint16(0));         // no descriptor flag
        QCOMPARE(Le32(archive, entry.localHeaderOffset + 14), entry.crc32);
    }
}

void DocxZipWriterTest::EmptySourceIsTheEmptyDeflateStream()
{
    QByteArray archive;
    QBuffer device(&archive);
    device.open(QIODevice::ReadWrite);
    DocxZipWriter writer(&device);
    QVERIFY(Add(&writer, QStringLiteral("empty.xml"), QByteArray()));
    const auto &entry = writer.Entries().at(0);
    QCOMPARE(entry.uncompressedSize, 0u);
    QCOMPARE(entry.crc32, 0u);
    // An empty deflate stream is one final block with fixed codes: three header bits and a
    // seven-bit end code, ten bits in all, padded to the two bytes 03 00.
    QCOMPARE(entry.compressedSize, 2u);
    QCOMPARE(archive.mid(entry.dataOffset, 2), QByteArray("\x03\x00", 2));
}

// One row runs dry before the claimed 100 bytes, the other still has 20 left after them.
void DocxZipWriterTest::SourceThatDeliversOtherThanItsSize_data()
{
    QTest::addColumn<qint64>("delivered");
    QTest::newRow("60 of 100") << qint64(60);
    QTest::newRow("120 of 100") << qint64(120);
}

void DocxZipWriterTest::SourceThatDeliversOtherThanItsSize()
{
    QFETCH(qint64, delivered);
    QByteArray archive;
    QBuffer device(&archive);
    device.open(QIODevice::ReadWrite);
    DocxZipWriter writer(&device);
    LyingDevice source(100, delivered);
    // AddFile has to refuse both cases, because the size it was told would not match the data.
    QVERIFY(!writer.AddFile(QStringLiteral("word/document.xml"), &source));
}

// Adds 40 MiB, which is accepted, then offers 100 MiB more, which must be refused. The sources
// make their bytes on demand, so no buffer of that size is needed on the input side.
void DocxZipWriterTest::LimitRefusesBeforeWriting()
{
    QByteArray archive;
    QBuffer device(&archive);
    device.open(QIODevice::ReadWrite);
    DocxZipWriter writer(&device);
    LyingDevice first(40 * 1048576, 40 * 1048576);
    QVERIFY(writer.AddFile(QStringLiteral("first.png"), &first));
    // Position and array size are both compared, since a header written and then rewound over
    // would restore the first but leave the second larger.
    const qint64 before = device.pos();
    LyingDevice second(100 * 1048576, 100 * 1048576);
    QVERIFY(!writer.AddFile(QStringLiteral("second.png"), &second));
    QCOMPARE(device.pos(), before);
    QCOMPARE(archive.size(), before);
}

void DocxZipWriterTest::EndRecordCountsAndOffset()
{
    QByteArray archive;
    QBuffer device(&archive);
    device.open(QIODevice::ReadWrite);
    DocxZipWriter writer(&device);
    // The lengths run from 100 to 108, so no two entries have the same size.
    for (int i = 0; i < 9; ++i)
        QVERIFY(Add(&writer, QStringLiteral("part%1.xml").arg(i), QByteArray(100 + i, 'z')));
    // Has to be read before Finish, which appends the central directory at this position.
    const qint64 directoryStart = device.pos();
    QVERIFY(writer.Finish());
    // The end record has 22 bytes when it carries no comment. Within it, offsets 8 and 10 hold the
    // entry counts for this disk and in total, 12 the size of the directory and 16 its start.
    const int end = archive.size() - 22;
    QCOMPARE(archive.mid(end, 4), QByteArray("PK\x05\x06", 4));
    QCOMPARE(Le16(archive, end + 8), quint16(9));
    QCOMPARE(Le16(archive, end + 10), quint16(9));
    QCOMPARE(qint64(Le32(archive, end + 16)), directoryStart);
    QCOMPARE(qint64(Le32(archive, end + 12)), end - directoryStart);
}

void DocxZipWriterTest::VerificationDigestIsTheFileDigest()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("a.docx")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    DocxZipWriter writer(&file);
    QVERIFY(Add(&writer, QStringLiteral("word/media/image1.png"), QByteArray(70000, 'q')));
    QVERIFY(Add(&writer, QStringLiteral("word/document.xml"), QByteArray(200000, 'd')));
    QVERIFY(writer.Finish());
    // The next two QFile objects read from the disk, so data still in this one's buffer has to be
    // written out first.
    QVERIFY(file.flush());
    QFile reader(file.fileName());
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QByteArray digest;
    QVERIFY(writer.VerifyDocxPackage(&reader, &digest));
    // SHA-256 gives 32 bytes. The digest made during verification must equal one taken over the
    // whole file, so it has to cover headers and directory as well as entry data.
    QCOMPARE(digest.size(), 32);
    QFile whole(file.fileName());
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QCOMPARE(digest, QCryptographicHash::hash(whole.readAll(), QCryptographicHash::Sha256));
}

void DocxZipWriterTest::VerificationCatchesDamage_data()
{
    QTest::addColumn<int>("damage");
    QTest::newRow("byte inside a deflated entry") << 0;
    QTest::newRow("cut inside the central directory") << 1;
}

void DocxZipWriterTest::VerificationCatchesDamage()
{
    QFETCH(int, damage);
    QByteArray archive;
    QBuffer device(&archive);
    device.open(QIODevice::ReadWrite);
    DocxZipWriter writer(&device);
    QVERIFY(Add(&writer, QStringLiteral("word/document.xml"), QByteArray(20000, 'd') + QByteArray(500, 'e')));
    QVERIFY(Add(&writer, QStringLiteral("word/styles.xml"), QByteArray(3000, 's')));
    QVERIFY(writer.Finish());
    // The damage goes into a copy; the writer keeps the entries of the intact archive and checks
    // the copy against them.
    QByteArray copy = archive;
    if (damage == 0) {
        const auto &entry = writer.Entries().at(0);
        // Flips one bit halfway through the compressed data, leaving headers, sizes and directory
        // as they were.
        copy[entry.dataOffset + entry.compressedSize / 2] = static_cast<char>(copy[entry.dataOffset + entry.compressedSize / 2] ^ 0x40);
    } else {
        // Thirty bytes are the whole 22-byte end record and the last 8 bytes of the central
        // directory before it.
        copy.chop(30);
    }
    QBuffer reader(&copy);
    reader.open(QIODevice::ReadOnly);
    QVERIFY(!writer.VerifyDocxPackage(&reader));
}

void DocxZipWriterTest::VerificationComparesByPosition()
{
    QByteArray archive;
    QBuffer device(&archive);
    device.open(QIODevice::ReadWrite);
    DocxZipWriter writer(&device);
    QVERIFY(Add(&writer, QStringLiteral("a.xml"), QByteArray("aaaa")));
    QVERIFY(Add(&writer, QStringLiteral("b.xml"), QByteArray("bbbb")));
    QVERIFY(writer.Finish());

    // The second archive has the same names and contents in the opposite order, so a comparison by
    // name alone would accept it.
    QByteArray other;
    QBuffer otherDevice(&other);
    otherDevice.open(QIODevice::ReadWrite);
    DocxZipWriter reversed(&otherDevice);
    QVERIFY(Add(&reversed, QStringLiteral("b.xml"), QByteArray("bbbb")));
    QVERIFY(Add(&reversed, QStringLiteral("a.xml"), QByteArray("aaaa")));
    QVERIFY(reversed.Finish());

    QBuffer reader(&archive);
    reader.open(QIODevice::ReadOnly);
    QVERIFY(writer.VerifyDocxPackage(&reader));
    reader.open(QIODevice::ReadOnly);
    // The first archive is verified with the second writer's entries, where b.xml comes first, and
    // must be refused.
    QVERIFY(!reversed.VerifyDocxPackage(&reader));
}

void DocxZipWriterTest::PythonZipfileReadsTheArchive()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("a.zip")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    DocxZipWriter writer(&file);
    QVERIFY(Add(&writer, QStringLiteral("word/media/image1.png"), QByteArray(1000, 'q')));
    QVERIFY(Add(&writer, QStringLiteral("word/document.xml"), QByteArray(100000, 'd')));
    QVERIFY(writer.Finish());
    // Closing flushes the file, so the Python process finds the complete archive on disk.
    file.close();
    QProcess python;
    // testzip reads each entry and checks its CRC, returning None when all are good; a failed
    // assert ends Python with a non-zero exit code. The print gives name, method, size and flags
    // per entry, so "word/document.xml:8:100000:0" means deflated, 100000 bytes, no flag set.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys,zipfile\nz=zipfile.ZipFile(sys.argv[1])\nassert z.testzip() is None\n"
                                 "print(' '.join('%s:%d:%d:%d' % (i.filename, i.compress_type, i.file_size, i.flag_bits)"
                                 " for i in z.infolist()))"),
                  file.fileName()});
    QVERIFY(WaitForOutsideProgram(python));
    QCOMPARE(python.exitCode(), 0);
    // trimmed takes off the newline that print adds.
    QCOMPARE(python.readAllStandardOutput().trimmed(),
             QByteArray("word/media/image1.png:0:1000:0 word/document.xml:8:100000:0"));
}

// The main function made here sets up a QCoreApplication, so no display is needed. The moc output
// is included below because a class with Q_OBJECT is defined in this .cpp and its meta-object code
// needs that definition.
QTEST_GUILESS_MAIN(DocxZipWriterTest)
#include "docx_zip_writer_test.moc"
