// The page's container word-parts.dat: what is accepted, what is refused.
#include "workers/docweave/word_parts_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

QByteArray U32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(value, bytes.data());
    return bytes;
}

// A container with the given JSON and images; count overrides the image
// count written in the head when not negative.
QByteArray Container(const QByteArray &json, const QList<QByteArray> &images, qint64 count = -1,
                     const QByteArray &magic = QByteArray("VLKWP14\0", 8))
{
    QByteArray bytes = magic + U32(static_cast<quint32>(json.size()))
        + U32(static_cast<quint32>(count >= 0 ? count : images.size())) + json;
    for (const QByteArray &image : images)
        bytes += U32(static_cast<quint32>(image.size())) + image;
    return bytes;
}

} // namespace

class WordPartsFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void containers_data();
    void containers();
    void imagesAreReadFromTheFile();

private:
    QString Write(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("parts%1.dat").arg(++m_count));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    QTemporaryDir m_dir;
    int m_count = 0;
};

void WordPartsFileTest::containers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    const QByteArray json = "{\"status\":\"ok\"}";
    QTest::newRow("no images") << Container(json, {}) << true;
    QTest::newRow("two images") << Container(json, {"PNG-1", "PNG-22"}) << true;
    QTest::newRow("wrong magic") << Container(json, {}, -1, QByteArray("VLKWP13\0", 8)) << false;
    QTest::newRow("empty JSON") << Container(QByteArray(), {}) << false;
    QTest::newRow("JSON not an object") << Container("[1,2]", {}) << false;
    QTest::newRow("invalid JSON") << Container("{\"status\":", {}) << false;
    QTest::newRow("one byte after the last image") << Container(json, {"PNG"}) + "x" << false;
    QTest::newRow("fewer images than counted") << Container(json, {"PNG"}, 2) << false;
    QTest::newRow("201 images counted") << Container(json, {}, 201) << false;
    QTest::newRow("empty image") << Container(json, {QByteArray()}) << false;
    QTest::newRow("JSON length past the end") << QByteArray("VLKWP14\0", 8) + U32(100) + U32(0) + json << false;
    QTest::newRow("shorter than a head") << QByteArray("VLKWP14\0", 8) << false;
}

void WordPartsFileTest::containers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    WordPartsFile parts;
    QJsonObject result;
    QCOMPARE(ReadWordParts(&parts, Write(bytes), &result), accepted);
    if (accepted)
        QCOMPARE(result.value(QLatin1String("status")).toString(), QStringLiteral("ok"));
    else
        QCOMPARE(parts.ImageCount(), 0);
}

void WordPartsFileTest::imagesAreReadFromTheFile()
{
    WordPartsFile parts;
    QJsonObject result;
    QVERIFY(ReadWordParts(&parts, Write(Container("{}", {"first", "second picture"})), &result));
    QCOMPARE(parts.ImageCount(), 2);
    QCOMPARE(parts.ImageBytes(1), QByteArray("second picture"));
    QCOMPARE(parts.ImageBytes(0), QByteArray("first"));
    QCOMPARE(parts.ImageBytes(2), QByteArray());
    parts.Close();
    QCOMPARE(parts.ImageBytes(0), QByteArray());
}

QTEST_GUILESS_MAIN(WordPartsFileTest)
#include "word_parts_file_test.moc"
