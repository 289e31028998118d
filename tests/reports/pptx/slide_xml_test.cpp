/*
 * Checks the string builders that produce slide XML: transforms, paragraphs, text boxes,
 * relationships and content types. Each test calls a builder with plain values and compares the
 * returned text, either whole or by a telling fragment, so attribute order and spacing are part of
 * what is fixed. The builders keep no state that a test has to set up first.
 */
#include "reports/pptx/slide_xml.h"

#include <QtTest>

class SlideXmlTest : public QObject
{
    Q_OBJECT
private slots:
    void TransformInEmu()
    {
        // Input is in pixels and output in EMU, at 9525 EMU per pixel: 64 becomes 609600 and 168
        // becomes 1600200.
        QCOMPARE(TransformXml(64, 168, 1152, 445, false),
                 QStringLiteral("<a:xfrm><a:off x=\"609600\" y=\"1600200\"/><a:ext cx=\"10972800\" cy=\"%1\"/>"
                                "</a:xfrm>")
                     .arg(445 * 9525));
        // The last argument only switches the wrapper's prefix from a: to p:.
        QVERIFY(TransformXml(0, 0, 1, 1, true).startsWith(QLatin1String("<p:xfrm>")));
    }

    // The blank line between the two characters must keep its own paragraph with an empty run, or
    // the lines below would move up. The size goes into sz unchanged.
    void OneParagraphPerLine()
    {
        const QString xml = ParagraphsXml(QStringLiteral("甲\n\n乙"), 1900, QStringLiteral("333333"), false);
        QCOMPARE(xml.count(QLatin1String("<a:p>")), 3);
        QVERIFY(xml.contains(QLatin1String("<a:t xml:space=\"preserve\"></a:t>")));
        QVERIFY(xml.contains(QLatin1String("sz=\"1900\" b=\"0\"")));
        QCOMPARE(ParagraphsXml(QStringLiteral("x"), 1100, QStringLiteral("666666"), true).count(QLatin1String("<a:p>")),
                 1);
    }

    void Escaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("less than") << QStringLiteral("a<b") << QStringLiteral("a&lt;b");
        QTest::newRow("ampersand") << QStringLiteral("A&B") << QStringLiteral("A&amp;B");
        QTest::newRow("quote") << QStringLiteral("\"x\"") << QStringLiteral("&quot;x&quot;");
        // An apostrophe needs no escaping because attributes are written in double quotes, whereas
        // ">" is escaped even though text would allow it.
        QTest::newRow("apostrophe kept") << QStringLiteral("it's >") << QStringLiteral("it's &gt;");
    }
    void Escaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        // The expected text is enclosed by ">" and the closing tag, so the whole run has to match
        // and not just a part of it.
        QVERIFY(
            ParagraphsXml(text, 1, QStringLiteral("000000"), false).contains(QStringLiteral(">%1</a:t>").arg(escaped)));
    }

    void RelationshipTargetEscaped()
    {
        // The short type name is appended to the standard relationship address, and "&" in the
        // target has to become "&amp;" to keep the attribute well-formed.
        QCOMPARE(RelationshipXml(QStringLiteral("rId1"), QStringLiteral("chart"), QStringLiteral("a&b.xml")),
                 QStringLiteral("<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
                                "officeDocument/2006/relationships/chart\" Target=\"a&amp;b.xml\"/>"));
    }

    void TextBoxFill()
    {
        // An empty fill colour gives an explicit noFill, and the outline is switched off in both
        // cases. The id also goes into the shape name, so 3 gives "Text 3".
        const QString noFill = TextBoxXml(3, QStringLiteral("1 / 1"), 1120, 655, 110, 30, 1100,
                                          QStringLiteral("666666"), false, QString());
        QVERIFY(noFill.contains(QLatin1String("name=\"Text 3\"")));
        QVERIFY(noFill.contains(QLatin1String("</a:prstGeom><a:noFill/><a:ln><a:noFill/></a:ln>")));
        const QString filled = TextBoxXml(2, QStringLiteral("t"), 48, 36, 1184, 100, 2700, QStringLiteral("FFFFFF"),
                                          true, QStringLiteral("007BFF"));
        QVERIFY(filled.contains(
            QLatin1String("</a:prstGeom><a:solidFill><a:srgbClr val=\"007BFF\"/></a:solidFill><a:ln><a:noFill/>")));
    }

    void ContentTypes()
    {
        // The part name is passed without a slash and gains one in the override, while the short
        // content type gains the vendor prefix.
        const QString types = WrapContentTypes(ContentTypeOverrideXml(QStringLiteral("ppt/slides/slide1.xml"),
                                                                      QStringLiteral("presentationml.slide+xml")));
        QVERIFY(types.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"")));
        QVERIFY(types.indexOf(QLatin1String("Extension=\"rels\"")) < types.indexOf(QLatin1String("Extension=\"xml\"")));
        QVERIFY(types.indexOf(QLatin1String("Extension=\"xml\"")) < types.indexOf(QLatin1String("Extension=\"xlsx\"")));
        QVERIFY(types.contains(QLatin1String(
            "<Override PartName=\"/ppt/slides/slide1.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.slide+xml\"/></Types>")));
    }
};

// These tests only compare strings, so a core application without GUI support is enough.
QTEST_GUILESS_MAIN(SlideXmlTest)
#include "slide_xml_test.moc"
