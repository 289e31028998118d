/*
 * Pins how a PowerPoint template held in memory is edited: resolving part names, parsing parts,
 * replacing run texts, changing shape geometry and inserting pictures. Slide, Shape and Run build
 * XML strings, Package turns them into a PptxTemplatePackage, a test calls an edit on it, and
 * SlideText serialises the same slide so that the result can be searched as text. Slots ending in
 * _data feed rows to the slot that shares their name. Each test function builds its own package,
 * so no state passes between tests. Refusals are compared by message, built from kPrefix and a
 * detail.
 */
#include "reports/pptx/pptx_template_package.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

namespace {

// Slide puts these declarations on the root element, so the fragments from Shape and Run can use
// the a: and p: prefixes without declaring them again.
const QString kNs = QStringLiteral("xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                                   "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\" "
                                   "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"");

// Wraps shape fragments in a minimal slide. The tree's own group properties take id 1, so shapes
// passed in should start at 2, and a slide without shapes still has one id in use.
QByteArray Slide(const QString &shapes)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><p:sld ") + kNs
            + QStringLiteral("><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/></p:nvGrpSpPr>") + shapes
            + QStringLiteral("</p:spTree></p:cSld></p:sld>"))
        .toUtf8();
}

// A null runs string leaves out the text body, while an empty but non-null one would still produce
// a body with one paragraph. The position 10,20 and size 100 by 200 are fixed because the geometry
// tests search for them. The arg calls are chained, so runs must not contain place markers such as
// %1 or %3, which a later call would fill.
QString Shape(qint64 id, const QString &runs, const QString &extra = QString())
{
    return QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"%1\" name=\"s%1\"/></p:nvSpPr><p:spPr><a:xfrm>"
                          "<a:off x=\"10\" y=\"20\"/><a:ext cx=\"100\" cy=\"200\"/></a:xfrm><a:prstGeom prst=\"rect\"/>"
                          "</p:spPr>%2%3</p:sp>")
        .arg(id)
        .arg(runs.isNull() ? QString()
                           : QStringLiteral("<p:txBody><a:bodyPr/><a:p>") + runs + QStringLiteral("</a:p></p:txBody>"))
        .arg(extra);
}

// The properties come before the text element, as the schema orders them. Both values go into one
// arg call, so a percent sign followed by a digit in the text is left alone.
QString Run(const QString &text, const QString &properties = QString())
{
    return QStringLiteral("<a:r>%1<a:t>%2</a:t></a:r>").arg(properties, text);
}

QString ContentTypes(const QString &defaults)
{
    return QStringLiteral("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">%1</Types>")
        .arg(defaults);
}

// Builds a package whose content types declare only xml, so inserting a PNG has to add a default
// for it. originalParts is copied last and therefore equals parts on return; a test that inserts
// further parts afterwards makes the two differ.
PptxTemplatePackage Package(const QList<QByteArray> &slides)
{
    PptxTemplatePackage package;
    package.parts.insert(
        QStringLiteral("[Content_Types].xml"),
        ContentTypes(QStringLiteral("<Default Extension=\"xml\" ContentType=\"application/xml\"/>")).toUtf8());
    // Part names count from 1 while pages count from 0, so page 0 is slide1.xml and page 1 is
    // slide2.xml.
    for (int i = 0; i < slides.size(); ++i) {
        const QString name = QStringLiteral("ppt/slides/slide%1.xml").arg(i + 1);
        package.parts.insert(name, slides.at(i));
        package.slides << name;
    }
    package.originalParts = package.parts;
    return package;
}

// Reads the slide through the package rather than from the stored bytes, so edits made to the
// parsed tree are visible. If loading fails the error text is returned in place of the XML, which
// makes the failed check that follows explain itself.
QString SlideText(PptxTemplatePackage &package, int page)
{
    QDomDocument slide;
    QString error;
    if (!package.LoadSlideShapeTree(page, slide, error))
        return error;
    return QString::fromUtf8(SerializeTemplateXml(slide));
}

// Encodes a real image, because the picture tests need data that an image decoder accepts.
QByteArray Png(int width = 8, int height = 6)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled to give the same image on each run.
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A picture that InsertPicture accepts as it stands. Rejection tests copy it and spoil one
// property, so a refusal can be traced to that property alone.
NativePicture Picture(int page = 0)
{
    NativePicture picture;
    picture.page = page;
    picture.name = QStringLiteral("fs.png");
    picture.png = Png();
    picture.x = 100;
    picture.y = 200;
    picture.cx = 300;
    picture.cy = 400;
    return picture;
}

const QString kPrefix = QStringLiteral("PPT 模板编辑失败：");

}   // namespace

// Lets QtTest store a NativePicture in a data column and fetch it again. The macro specialises a
// Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(NativePicture)

class PptxTemplatePackageTest : public QObject
{
    Q_OBJECT
private slots:
    // Targets resolve against the folder of the source part, not against the part itself. For the
    // first row the folder is ppt/slides, ".." removes slides, and media/a.png is appended to ppt.
    void ResolvesTargets_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("part");
        QTest::newRow("relative") << "ppt/slides/slide1.xml"
                                  << "../media/a.png"
                                  << "ppt/media/a.png";
        QTest::newRow("same folder") << "ppt/presentation.xml"
                                     << "slides/slide2.xml"
                                     << "ppt/slides/slide2.xml";
        // A leading slash discards the source folder, and the resolved name carries no slash of
        // its own.
        QTest::newRow("from root") << "ppt/slides/slide1.xml"
                                   << "/ppt/x.xml"
                                   << "ppt/x.xml";
        // An empty source stands for the package itself, so its targets start at the root.
        QTest::newRow("package root") << ""
                                      << "ppt/presentation.xml"
                                      << "ppt/presentation.xml";
        // Single dots and empty segments vanish: ".//b/./c.xml" reduces to b/c.xml, which is then
        // placed under ppt.
        QTest::newRow("dots and doubled slashes") << "ppt/a.xml"
                                                  << ".//b/./c.xml"
                                                  << "ppt/b/c.xml";
    }
    void ResolvesTargets()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, part);
        QCOMPARE(ResolvePartTarget(source, target), part);
    }

    void NamesRelationshipParts()
    {
        QCOMPARE(RelationshipsPartName(QStringLiteral("ppt/presentation.xml")),
                 QStringLiteral("ppt/_rels/presentation.xml.rels"));
        // A part without a folder must give "_rels/..." with no slash in front, or the name would
        // not match a key in parts.
        QCOMPARE(RelationshipsPartName(QStringLiteral("a.xml")), QStringLiteral("_rels/a.xml.rels"));
        // createElement makes a node without namespace data, for which Qt's own localName() is
        // empty. LocalName therefore has to work from the prefixed tag name as well.
        QCOMPARE(LocalName(QDomDocument().createElement(QStringLiteral("p:sp"))), QStringLiteral("sp"));
    }

    // Each row is a part that must not parse. The rows cover missing bytes, document type and
    // entity declarations, broken nesting and a missing root.
    void RefusesParts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("doctype") << QByteArray("<!DOCTYPE x><x/>");
        // This is well-formed XML that a parser would accept, so the refusal has to come from
        // looking for the declaration in the bytes, even inside a comment.
        QTest::newRow("entity inside a comment") << QByteArray("<x><!-- <!ENTITY e 'v'> --></x>");
        QTest::newRow("entity inside text") << QByteArray("<x>&lt;!ENTITY <!ENTITY</x>");
        QTest::newRow("not well-formed") << QByteArray("<x><y></x>");
        QTest::newRow("no root") << QByteArray("<?xml version=\"1.0\"?>");
    }
    // One message serves every cause and names the part, so a caller learns which part is bad but
    // not why.
    void RefusesParts()
    {
        QFETCH(QByteArray, bytes);
        PptxTemplatePackage package;
        package.parts.insert(QStringLiteral("ppt/x.xml"), bytes);
        QDomDocument document;
        QString error;
        QVERIFY(!package.ParsePartXml(QStringLiteral("ppt/x.xml"), document, error));
        QCOMPARE(error, kPrefix + QStringLiteral("无效 XML 部件：ppt/x.xml"));
    }

    // A parse and serialise round trip must give back identical bytes. That covers the
    // declaration, the prefixes, the unprefixed element and above all the run holding a single
    // space, which XML readers may drop as layout whitespace and which would join two words on the
    // slide.
    void KeepsNamesAndBlankRunsAsWritten()
    {
        const QByteArray bytes("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                               "<p:sld xmlns:p=\"urn:p\"><a:t xmlns:a=\"urn:a\"> </a:t><b/></p:sld>");
        QDomDocument document;
        QVERIFY(ParseTemplateXml(bytes, document));
        QCOMPARE(SerializeTemplateXml(document), bytes);
    }

    // The second load must hand out the tree already parsed. QDomDocument copies share their
    // nodes, so the attribute set through the first handle shows up in the second; the editing
    // methods rely on this to build on each other's changes.
    void LoadsSlidesOnceAndChecksPages()
    {
        PptxTemplatePackage package = Package(
            {Slide(Shape(2, Run(QStringLiteral("a")))), QByteArray("<p:sld xmlns:p=\"urn:p\"><p:cSld/></p:sld>")});
        QDomDocument first;
        QDomDocument again;
        QString error;
        QVERIFY(package.LoadSlideShapeTree(0, first, error));
        first.documentElement().setAttribute(QStringLiteral("mark"), QStringLiteral("1"));
        QVERIFY(package.LoadSlideShapeTree(0, again, error));
        QCOMPARE(again.documentElement().attribute(QStringLiteral("mark")), QStringLiteral("1"));
        // Two slides make pages 0 and 1 valid, so 2 is the first page past the end. Page 1 exists
        // but its slide has no shape tree, which is a separate error.
        QVERIFY(!package.LoadSlideShapeTree(2, first, error));
        QCOMPARE(error, kPrefix + QStringLiteral("原模板页码越界"));
        QVERIFY(!package.LoadSlideShapeTree(-1, first, error));
        QVERIFY(!package.LoadSlideShapeTree(1, first, error));
        QCOMPARE(error, kPrefix + QStringLiteral("幻灯片缺少形状树"));
    }

    // A key is compared with the trimmed text of one whole run. The first slide covers padded and
    // repeated matches, the second a key split over two runs, and the third a key that is present
    // but on another page.
    void ReplacesWholeRunTexts()
    {
        PptxTemplatePackage package =
            Package({Slide(Shape(2, Run(QStringLiteral("  营业收入 ")) + Run(QStringLiteral("营业收入")))
                           + Shape(3, Run("{{a}}"))),
                     Slide(Shape(2, Run(QStringLiteral("{{lo")) + Run(QStringLiteral("st}}")))),
                     Slide(Shape(2, Run(QStringLiteral("{{lost}}"))))});
        NativeTextReplacement edit;
        // The second value is a font size; 0 leaves the run's formatting alone and 1800 is written
        // as sz.
        edit.replacements.insert(QStringLiteral("营业收入"), {QStringLiteral("1,000.00"), 0});
        edit.replacements.insert(QStringLiteral("{{a}}"), {QStringLiteral("甲"), 1800});
        edit.strict = true;
        QString error;
        QVERIFY2(package.ReplaceSlideTexts(edit, error), qPrintable(error));
        const QString slide = SlideText(package, 0);
        // Both runs match, and the spaces around the first are replaced together with its text, so
        // the same element appears twice.
        QCOMPARE(slide.count(QStringLiteral("<a:t>1,000.00</a:t>")), 2);
        QVERIFY(slide.contains(QStringLiteral("<a:r><a:rPr sz=\"1800\"/><a:t>甲</a:t></a:r>")));

        // The two runs read "{{lo" and "st}}"; they are not joined, so nothing on page 1 matches.
        // The whole key on page 2 must not count either, because an edit is confined to its own
        // page. The message shows the page counted from 1.
        NativeTextReplacement split;
        split.page = 1;
        split.replacements.insert(QStringLiteral("{{lost}}"), {QStringLiteral("x"), 0});
        QVERIFY(package.ReplaceSlideTexts(split, error));   // not strict: nothing to do
        // Only the strict flag differs from the call before, which shows that the flag alone turns
        // an unmatched key into a failure.
        split.strict = true;
        QVERIFY(!package.ReplaceSlideTexts(split, error));
        QCOMPARE(error, kPrefix + QStringLiteral("第 2 页缺少文字替换目标"));
    }

    // The accepted sizes end at 400000 inclusive, and 0 is a marker for keeping the present size
    // rather than a size.
    void ChecksFontSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("ok");
        QTest::newRow("0 keeps") << 0 << true;
        QTest::newRow("400000") << 400000 << true;
        QTest::newRow("400001") << 400001 << false;
        QTest::newRow("negative") << -1 << false;
    }
    // Run k already has a size and run m has no properties at all, so one call covers both
    // changing an attribute and leaving a bare run bare.
    void ChecksFontSizes()
    {
        QFETCH(int, size);
        QFETCH(bool, ok);
        PptxTemplatePackage package =
            Package({Slide(Shape(2, Run(QStringLiteral("k"), QStringLiteral("<a:rPr sz=\"1200\"/>")) + Run("m")))});
        NativeTextReplacement edit;
        edit.replacements.insert(QStringLiteral("k"), {QStringLiteral("v"), size});
        edit.replacements.insert(QStringLiteral("m"), {QStringLiteral("w"), 0});
        QString error;
        QCOMPARE(package.ReplaceSlideTexts(edit, error), ok);
        if (!ok) {
            QCOMPARE(error, kPrefix + QStringLiteral("无效文字字号"));
            return;
        }
        const QString slide = SlideText(package, 0);
        // With size 0 the original 1200 must survive; otherwise the new size replaces it in the
        // existing properties element.
        QVERIFY(slide.contains(QStringLiteral("<a:rPr sz=\"%1\"/><a:t>v</a:t>").arg(size ? size : 1200)));
        QVERIFY(slide.contains(QStringLiteral("<a:r><a:t>w</a:t></a:r>")));   // no rPr made for size 0
    }

    // The key matches nothing and strict is not set, so the call succeeds, yet shapes without a
    // text body still gain an empty one as a side effect of the pass.
    void GivesTextlessShapesAnEmptyBody()
    {
        PptxTemplatePackage package =
            Package({Slide(Shape(2, QString(), QStringLiteral("<p:extLst/>")) + Shape(3, QString()))});
        NativeTextReplacement edit;
        edit.replacements.insert(QStringLiteral("none"), {QStringLiteral("x"), 0});
        QString error;
        QVERIFY(package.ReplaceSlideTexts(edit, error));
        const QString slide = SlideText(package, 0);
        // Shape 2 already ends in an extension list, and the body has to go between the shape
        // properties and that list. Appending it at the end would break the element order.
        QVERIFY(slide.contains(QStringLiteral("</p:spPr><p:txBody><a:bodyPr/><a:p/></p:txBody><p:extLst/></p:sp>")));
        // Shape 3 has nothing after its properties, so the second match shows that the body is
        // also added when there is no later element to insert before.
        QCOMPARE(slide.count(QStringLiteral("<p:txBody><a:bodyPr/><a:p/></p:txBody>")), 2);
    }

    // For x and cx, -1 means leave the value unchanged. A result starting with "!" names a shape
    // that must be gone, one starting with "s" or holding "<" is text that must be present, and
    // anything else is an error detail.
    void EditsShapeGeometry_data()
    {
        QTest::addColumn<quint32>("id");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("required");
        QTest::addColumn<qint64>("x");
        QTest::addColumn<qint64>("cx");
        QTest::addColumn<QString>("result");   // error detail, or a text the slide must hold
        // Only cx changes from 100 to 2000000; the offset and the height keep the values Shape
        // wrote.
        QTest::newRow("width only") << 3u << false << true << qint64(-1) << qint64(2000000)
                                    << "<a:off x=\"10\" y=\"20\"/><a:ext cx=\"2000000\" cy=\"200\"/>";
        QTest::newRow("move") << 3u << false << true << qint64(5) << qint64(-1)
                              << "<a:off x=\"5\" y=\"20\"/><a:ext cx=\"100\" cy=\"200\"/>";
        QTest::newRow("remove") << 3u << true << true << qint64(-1) << qint64(-1) << "!s3";
        // Zero is refused although -1 is accepted, because -1 is the marker for no change and 0
        // would be a real width.
        QTest::newRow("cx 0") << 3u << false << true << qint64(-1) << qint64(0) << "无效形状编辑参数";
        QTest::newRow("id 0") << 0u << false << true << qint64(-1) << qint64(-1) << "无效形状编辑参数";
        QTest::newRow("x too far") << 3u << false << true << qint64(100000001) << qint64(-1) << "无效形状编辑参数";
        // Shape 7 exists, but inside a group, and lookup covers only the direct children of the
        // tree. When the shape is optional this counts as success and the slide still holds s7;
        // the next row makes it required and gets an error.
        QTest::newRow("inside a group, optional") << 7u << false << false << qint64(1) << qint64(-1) << "s7";
        QTest::newRow("inside a group, required") << 7u << false << true << qint64(1) << qint64(-1) << "找不到指定形状";
        QTest::newRow("no transform") << 9u << false << true << qint64(1) << qint64(-1) << "形状缺少位置或尺寸";
    }
    void EditsShapeGeometry()
    {
        QFETCH(quint32, id);
        QFETCH(bool, remove);
        QFETCH(bool, required);
        QFETCH(qint64, x);
        QFETCH(qint64, cx);
        QFETCH(QString, result);
        const QString group =
            QStringLiteral("<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"6\" name=\"g\"/></p:nvGrpSpPr>%1%2</p:grpSp>")
                .arg(Shape(7, Run("g7")), Shape(8, Run("g8")));
        // A shape with no properties element, so there is no transform to edit.
        const QString bare = QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"9\" name=\"s9\"/></p:nvSpPr></p:sp>");
        PptxTemplatePackage package = Package({Slide(Shape(2, Run("a")) + Shape(3, Run("b")) + group + bare)});
        NativeShapeEdit edit;
        edit.shapeId = id;
        edit.remove = remove;
        edit.required = required;
        edit.x = x;
        edit.cx = cx;
        QString error;
        const bool ok = package.SetShapeGeometry(edit, error);
        // Sorts the rows by the form of their result. The error details begin with Chinese
        // characters, so they cannot be taken for a shape name; a new success row must keep to one
        // of the three marked forms.
        if (!result.contains(QLatin1Char('<')) && !result.startsWith(QLatin1Char('!')) && !result.startsWith('s')) {
            QVERIFY(!ok);
            QCOMPARE(error, kPrefix + result);
            if (result == QStringLiteral("无效形状编辑参数"))
                QVERIFY(package.parsedSlides.isEmpty());   // refused before the slide is read
            return;
        }
        QVERIFY2(ok, qPrintable(error));
        const QString slide = SlideText(package, 0);
        if (result.startsWith(QLatin1Char('!')))
            QVERIFY(!slide.contains(QStringLiteral("name=\"%1\"").arg(result.mid(1))));
        else
            QVERIFY2(slide.contains(result), qPrintable(slide));
    }

    // An empty detail marks a row that must succeed. An empty preset skips the check on the
    // shape's geometry type.
    void SetsShapeWidths_data()
    {
        QTest::addColumn<quint32>("id");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("detail");
        // Width 0 is valid here, unlike a cx of 0 in SetShapeGeometry. It must still be written
        // out and not be taken for no change.
        QTest::newRow("width 0") << 2u << qint64(0) << "rect"
                                 << "";
        QTest::newRow("any preset") << 2u << qint64(5) << ""
                                    << "";
        QTest::newRow("negative") << 2u << qint64(-1) << ""
                                  << "无效形状宽度或编号";
        QTest::newRow("id 0") << 0u << qint64(1) << ""
                              << "无效形状宽度或编号";
        QTest::newRow("other preset") << 2u << qint64(1) << "roundRect"
                                      << "目标形状类型与原模板不符";
        // The slide carries id 3 twice. The edit is refused rather than applied to the first
        // match, since either shape could be the one meant.
        QTest::newRow("twice") << 3u << qint64(1) << ""
                               << "目标形状编号重复";
        QTest::newRow("missing") << 4u << qint64(1) << ""
                                 << "找不到指定形状";
        QTest::newRow("no size") << 9u << qint64(1) << ""
                                 << "目标形状没有尺寸";
    }
    void SetsShapeWidths()
    {
        QFETCH(quint32, id);
        QFETCH(qint64, width);
        QFETCH(QString, preset);
        QFETCH(QString, detail);
        const QString bare = QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"9\" name=\"s9\"/></p:nvSpPr></p:sp>");
        PptxTemplatePackage package =
            Package({Slide(Shape(2, Run("a")) + Shape(3, Run("b")) + Shape(3, Run("c")) + bare)});
        NativeShapeWidth edit;
        edit.shapeId = id;
        edit.width = width;
        edit.presetGeometry = preset;
        QString error;
        const bool ok = package.SetShapeWidth(edit, error);
        if (!detail.isEmpty()) {
            QVERIFY(!ok);
            QCOMPARE(error, kPrefix + detail);
            return;
        }
        QVERIFY2(ok, qPrintable(error));
        // The unchanged cy of 200 in the expected text shows that only the width was touched.
        QVERIFY(SlideText(package, 0).contains(QStringLiteral("<a:ext cx=\"%1\" cy=\"200\"/>").arg(width)));
    }

    // Checks how free numbers are chosen. Shape ids continue from the highest in use, so 1, 7 and
    // 3 give 8. Relationship ids take the first gap, so rId1, rId2 and rId4 give rId3. Media names
    // also take the next free number, so native-report-1.png leads to native-report-2.png.
    void InsertsPictures()
    {
        PptxTemplatePackage package = Package({Slide(Shape(7, Run("a")) + Shape(3, Run("b"))), Slide(QString())});
        package.parts.insert(QStringLiteral("ppt/slides/_rels/slide1.xml.rels"),
                             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                             "<Relationship Id=\"rId1\" Type=\"t\" Target=\"x\"/>"
                             "<Relationship Id=\"rId2\" Type=\"t\" Target=\"x\"/>"
                             "<Relationship Id=\"rId4\" Type=\"t\" Target=\"x\"/></Relationships>");
        package.parts.insert(QStringLiteral("ppt/media/native-report-1.png"), Png());
        QString error;
        QVERIFY2(package.InsertPicture(Picture(0), error), qPrintable(error));
        const QString slide = SlideText(package, 0);
        // The picture must be the last child of the tree, because later shapes are drawn over
        // earlier ones. Its r:embed has to equal the relationship id checked below, or the picture
        // would point at the wrong part.
        QVERIFY2(
            slide.endsWith(QStringLiteral("<p:pic><p:nvPicPr><p:cNvPr id=\"8\" name=\"fs.png\"/><p:cNvPicPr>"
                                          "<a:picLocks noChangeAspect=\"1\"/></p:cNvPicPr><p:nvPr/></p:nvPicPr>"
                                          "<p:blipFill><a:blip r:embed=\"rId3\"/><a:stretch><a:fillRect/></a:stretch>"
                                          "</p:blipFill><p:spPr><a:xfrm><a:off x=\"100\" y=\"200\"/>"
                                          "<a:ext cx=\"300\" cy=\"400\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/>"
                                          "</a:prstGeom></p:spPr></p:pic></p:spTree></p:cSld></p:sld>")),
            qPrintable(slide));
        QVERIFY(package.parts.contains(QStringLiteral("ppt/media/native-report-2.png")));
        // The target is relative to the slide's folder, hence "../media/". Attributes are expected
        // in alphabetical order in the rewritten parts.
        QVERIFY(package.parts.value(QStringLiteral("ppt/slides/_rels/slide1.xml.rels"))
                    .contains("<Relationship Id=\"rId3\" Target=\"../media/native-report-2.png\" "
                              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\"/>"));
        QVERIFY(package.parts.value(QStringLiteral("[Content_Types].xml"))
                    .contains("<Default ContentType=\"image/png\" Extension=\"png\"/>"));

        // A slide with only the group's id and no relationships part.
        QVERIFY2(package.InsertPicture(Picture(1), error), qPrintable(error));
        // The tree's group uses id 1, so the picture gets 2.
        QVERIFY(SlideText(package, 1).contains(QStringLiteral("<p:cNvPr id=\"2\" name=\"fs.png\"/>")));
        QDomDocument relationships;
        // Slide 2 started without a relationships part, so one has to be created, holding a single
        // entry that starts at rId1.
        QVERIFY(package.ParsePartXml(QStringLiteral("ppt/slides/_rels/slide2.xml.rels"), relationships, error));
        QCOMPARE(relationships.documentElement().childNodes().size(), 1);
        QCOMPARE(relationships.documentElement().firstChildElement().attribute(QStringLiteral("Id")),
                 QStringLiteral("rId1"));
    }

    // The tree's extension list must stay its last child; the picture is still
    // drawn over every shape.
    void PicturesStayBeforeTheTreeExtensions()
    {
        PptxTemplatePackage package =
            Package({Slide(Shape(3, Run("a")) + QStringLiteral("<p:extLst><p:ext uri=\"{x}\"/></p:extLst>"))});
        QString error;
        QVERIFY2(package.InsertPicture(Picture(0), error), qPrintable(error));
        const QString slide = SlideText(package, 0);
        // This check and the next fix both neighbours of the picture: directly after the last
        // shape and directly before the extension list.
        QVERIFY2(slide.contains(QStringLiteral("</p:sp><p:pic>")), qPrintable(slide));
        QVERIFY2(slide.endsWith(QStringLiteral("</p:pic><p:extLst><p:ext uri=\"{x}\"/></p:extLst></p:spTree></p:cSld></p:sld>")),
                 qPrintable(slide));
    }

    // Extensions are compared without regard to case, so "PNG" already covers the picture and
    // "Png" with another type is a conflict.
    void ChecksPngContentTypes_data()
    {
        QTest::addColumn<QString>("defaults");
        QTest::addColumn<bool>("ok");
        QTest::newRow("upper case png kept") << "<Default Extension=\"PNG\" ContentType=\"image/png\"/>" << true;
        QTest::newRow("other type") << "<Default Extension=\"Png\" ContentType=\"image/x-png\"/>" << false;
    }
    void ChecksPngContentTypes()
    {
        QFETCH(QString, defaults);
        QFETCH(bool, ok);
        PptxTemplatePackage package = Package({Slide(QString())});
        const QByteArray types = ContentTypes(defaults).toUtf8();
        package.parts.insert(QStringLiteral("[Content_Types].xml"), types);
        QString error;
        QCOMPARE(package.InsertPicture(Picture(), error), ok);
        // The part must stay byte for byte the same, which rules out a second default for png
        // beside the upper-case one.
        if (ok)
            QCOMPARE(package.parts.value(QStringLiteral("[Content_Types].xml")), types);
        else
            QCOMPARE(error, kPrefix + QStringLiteral("PNG 内容类型冲突"));
    }

    // Each refused row changes one thing in a valid picture, and all of them share one message.
    // The rows named "edges" and "32 MiB" are the accepted side of the limits.
    void RefusesPictureData_data()
    {
        QTest::addColumn<NativePicture>("picture");
        QTest::addColumn<bool>("ok");
        NativePicture jpeg = Picture();
        {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::red);
            // The JPEG is written from the start of the array and so replaces the PNG signature.
            // Data that decodes as an image of another format must still be refused, since the
            // media part is named and declared as PNG.
            QBuffer buffer(&jpeg.png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "JPEG");
        }
        QTest::newRow("jpeg") << jpeg << false;
        NativePicture broken = Picture();
        // Twenty bytes keep the eight-byte PNG signature but end inside the header chunk, so a
        // check of the signature alone would let this through.
        broken.png = broken.png.left(20);
        QTest::newRow("signature only") << broken << false;
        NativePicture flat = Picture();
        flat.cy = 0;
        QTest::newRow("cy 0") << flat << false;
        NativePicture far = Picture();
        far.x = -100000001;
        QTest::newRow("x too far") << far << false;
        // Both limits are inclusive: an offset of -100000000 and an extent of 100000000 are
        // accepted, while the row before is one unit further out.
        NativePicture edge = Picture();
        edge.x = -100000000;
        edge.cx = 100000000;
        QTest::newRow("edges") << edge << true;
        // Bytes after the image's end chunk still decode; the size limit is exact.
        NativePicture largest = Picture();
        largest.png.append(QByteArray(33554432 - largest.png.size(), '\0'));
        QTest::newRow("32 MiB") << largest << true;
        NativePicture larger = largest;
        larger.png.append('\0');
        QTest::newRow("32 MiB and one byte") << larger << false;
    }
    void RefusesPictureData()
    {
        QFETCH(NativePicture, picture);
        QFETCH(bool, ok);
        PptxTemplatePackage package = Package({Slide(QString())});
        QString error;
        QCOMPARE(package.InsertPicture(picture, error), ok);
        // A refusal must leave no trace: the slide has not been parsed and the parts still equal
        // the copy made by Package.
        if (!ok) {
            QCOMPARE(error, kPrefix + QStringLiteral("无效 PNG 图像或位置"));
            QVERIFY(package.parsedSlides.isEmpty());
            QCOMPARE(package.parts, package.originalParts);
        }
    }

    // 4294967295 is the largest 32-bit unsigned value. The next id is taken above the highest in
    // use, so there is none left even though small ids are free, and the call must fail rather
    // than wrap round to 0.
    void RunsOutOfShapeIds()
    {
        PptxTemplatePackage package = Package({Slide(Shape(4294967295u, Run("a")))});
        QString error;
        QVERIFY(!package.InsertPicture(Picture(), error));
        QCOMPARE(error, kPrefix + QStringLiteral("形状编号耗尽"));
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(PptxTemplatePackageTest)
#include "pptx_template_package_test.moc"
