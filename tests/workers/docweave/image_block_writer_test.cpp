#include "docx_test_support.h"

#include "workers/docweave/image_block_writer.h"
#include "workers/docweave/png_check.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace DocxTest;

namespace {

QByteArray Idat(int bytes = 10)
{
    return QByteArray(bytes, 'z');
}

} // namespace

class ImageBlockWriterTest : public QObject
{
    Q_OBJECT
private slots:
    void ChecksPngStructure_data();
    void ChecksPngStructure();
    void Extents_data();
    void Extents();
    void RefusesBadBase64_data();
    void RefusesBadBase64();
    void ThirdPictureAnywhere();
    void CaptionOnlyWithAlt();
    void TwoHundredPictures();
};

void ImageBlockWriterTest::ChecksPngStructure_data()
{
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<bool>("valid");
    const QByteArray ihdr = Ihdr(4, 3);
    QTest::newRow("Qt's own PNG") << QtPng(40, 30) << true;
    QTest::newRow("minimal") << Png({{"IHDR", ihdr}, {"IDAT", Idat()}, {"IEND", {}}}) << true;
    QTest::newRow("second chunk with a wrong CRC")
        << Png({{"IHDR", ihdr}, {"IDAT", Idat(), true}, {"IEND", {}}}) << false;
    QTest::newRow("bytes after IEND") << Png({{"IHDR", ihdr}, {"IDAT", Idat()}, {"IEND", {}}}) + "x" << false;
    QTest::newRow("palette image without PLTE")
        << Png({{"IHDR", Ihdr(4, 3, 8, 3)}, {"IDAT", Idat()}, {"IEND", {}}}) << false;
    QTest::newRow("palette image with PLTE")
        << Png({{"IHDR", Ihdr(4, 3, 8, 3)}, {"PLTE", QByteArray(6, 'c')}, {"IDAT", Idat()}, {"IEND", {}}}) << true;
    QTest::newRow("interlace method 2") << Png({{"IHDR", Ihdr(4, 3, 8, 6, 2)}, {"IDAT", Idat()}, {"IEND", {}}}) << false;
    QTest::newRow("5000 x 5000") << Png({{"IHDR", Ihdr(5000, 5000)}, {"IDAT", Idat()}, {"IEND", {}}}) << false;
    QTest::newRow("tEXt between IDAT chunks")
        << Png({{"IHDR", ihdr}, {"IDAT", Idat()}, {"tEXt", "a\0b"}, {"IDAT", Idat()}, {"IEND", {}}}) << false;
    QTest::newRow("tEXt before IDAT") << Png({{"IHDR", ihdr}, {"tEXt", "a\0b"}, {"IDAT", Idat()}, {"IEND", {}}}) << true;
    QTest::newRow("unknown critical chunk") << Png({{"IHDR", ihdr}, {"ABCD", "x"}, {"IDAT", Idat()}, {"IEND", {}}}) << false;
    QTest::newRow("depth 16 for a palette") << Png({{"IHDR", Ihdr(4, 3, 16, 3)}, {"PLTE", "ccc"}, {"IDAT", Idat()}, {"IEND", {}}})
                                            << false;
    QTest::newRow("only an empty IDAT") << Png({{"IHDR", ihdr}, {"IDAT", {}}, {"IEND", {}}}) << false;
    QTest::newRow("AAAA decoded") << QByteArray::fromBase64("AAAA") << false;
}

void ImageBlockWriterTest::ChecksPngStructure()
{
    QFETCH(QByteArray, png);
    QFETCH(bool, valid);
    quint32 width = 0;
    quint32 height = 0;
    QCOMPARE(CheckPng(png, &width, &height), valid);
}

void ImageBlockWriterTest::Extents_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("financialOrTax");
    QTest::addColumn<qint64>("cx");
    QTest::addColumn<qint64>("cy");
    QTest::newRow("800 x 600 in the tax chapter") << 800 << 600 << true << qint64(3386667) << qint64(2540000);
    QTest::newRow("800 x 600 elsewhere") << 800 << 600 << false << qint64(2438400) << qint64(1828800);
    QTest::newRow("3000 x 1000 limited by width") << 3000 << 1000 << false << qint64(6120000) << qint64(2040000);
    QTest::newRow("1000 x 3000 limited by height") << 1000 << 3000 << false << qint64(2580000) << qint64(7740000);
}

void ImageBlockWriterTest::Extents()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, financialOrTax);
    QFETCH(qint64, cx);
    QFETCH(qint64, cy);
    qint64 gotX = 0;
    qint64 gotY = 0;
    PictureExtents(width, height, financialOrTax, &gotX, &gotY);
    QCOMPARE(gotX, cx);
    QCOMPARE(gotY, cy);
}

void ImageBlockWriterTest::RefusesBadBase64_data()
{
    QTest::addColumn<QString>("png");
    QTest::addColumn<QString>("message");
    const QString encoding = QStringLiteral("Word图形编码无效或超限。");
    QTest::newRow("= in the middle") << QStringLiteral("AA=A") << encoding;
    QTest::newRow("length 6") << QStringLiteral("AAAAAA") << encoding;
    QTest::newRow("empty") << QString() << encoding;
    QTest::newRow("data prefix") << QStringLiteral("data:image/png;base64,AAAA") << encoding;
    QTest::newRow("AAAA is no PNG") << QStringLiteral("AAAA") << QStringLiteral("Word图形损坏或像素超过上限。");
}

void ImageBlockWriterTest::RefusesBadBase64()
{
    QFETCH(QString, png);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QJsonObject block{{"kind", "image"}, {"png", png}};
    QString error;
    QVERIFY(Write(Snapshot(QJsonArray{Section("tax", "税务", QJsonArray{block})}), dir.path(), &error).isEmpty());
    QCOMPARE(error, message);
}

void ImageBlockWriterTest::ThirdPictureAnywhere()
{
    QTemporaryDir dir;
    QString error;
    const QString path = Write(Snapshot(QJsonArray{Section("financial", "财务", QJsonArray{Image(QtPng(8, 8)), Image(QtPng(9, 9))}),
                                                   Section("closure", "科目", QJsonArray{Image(QtPng(800, 600), "第三幅")})}),
                               dir.path(), &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    const QString xml = DocumentXml(path);
    QVERIFY(xml.contains(QStringLiteral("<wp:extent cx=\"2438400\" cy=\"1828800\"/><wp:docPr id=\"3\" name=\"图形3\""
                                       " descr=\"第三幅\"/>")));
    QVERIFY(xml.contains(QLatin1String("<pic:cNvPr id=\"0\" name=\"media/image3.png\"/>")));
    QVERIFY(xml.contains(QLatin1String("<a:blip r:embed=\"rIdImage3\"/>")));
    QVERIFY(EntryNames(path).contains(QStringLiteral("word/media/image3.png")));
    // Pictures of the financial chapter have the chart spacing, the others none.
    QCOMPARE(Count(xml, QStringLiteral("<w:spacing w:before=\"0\" w:after=\"100\" w:line=\"240\" w:lineRule=\"auto\"/><w:jc w:val=\"center\"/>")), 2);
}

void ImageBlockWriterTest::CaptionOnlyWithAlt()
{
    QTemporaryDir dir;
    QString error;
    const QString path = Write(Snapshot(QJsonArray{Section("tax", "税务", QJsonArray{Image(QtPng(8, 8), "有标题"), Image(QtPng(8, 8))})}),
                               dir.path(), &error);
    const QString xml = DocumentXml(path);
    QCOMPARE(Count(xml, QStringLiteral("<w:pStyle w:val=\"Caption\"/>")), 1);
    QVERIFY(xml.contains(QStringLiteral("<w:pStyle w:val=\"Caption\"/></w:pPr><w:r><w:t xml:space=\"preserve\">有标题</w:t>")));
}

void ImageBlockWriterTest::TwoHundredPictures()
{
    QTemporaryDir dir;
    const QJsonObject image = Image(QtPng(2, 2));
    QJsonArray blocks;
    for (int i = 0; i < 200; ++i)
        blocks.append(image);
    QString error;
    QVERIFY2(!Write(Snapshot(QJsonArray{Section("tax", "税务", blocks)}), dir.path(), &error).isEmpty(), qPrintable(error));
    blocks.append(image);
    QVERIFY(Write(Snapshot(QJsonArray{Section("tax", "税务", blocks)}), dir.path(), &error).isEmpty());
    QCOMPARE(error, QStringLiteral("Word图形超过200幅，未生成不完整报告。"));
}

QTEST_MAIN(ImageBlockWriterTest)
#include "image_block_writer_test.moc"
