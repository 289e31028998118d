/*
 * Compares the HTML made from tagged report lines and from table cells with literal strings, so
 * spacing, attribute order and quoting are part of what is fixed here. RenderCalculatorMarkup is
 * strict: it returns a whole page, or an empty string and an error text.
 * RenderBusinessEntityExplanation is lenient and returns a fragment for the same kind of lines.
 * The picture checks write their own files to a temporary folder and point an environment variable
 * at it before rendering.
 */
#include "smarttax/calculators/calculator_markup.h"

#include "tests/smarttax/calculators/png_fixture.h"
#include "tests/support/scoped_environment.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace smarttax;

class CalculatorMarkupTest : public QObject
{
    Q_OBJECT

private slots:
    void ReportLines_data();
    void ReportLines();
    void ReportPictures();
    void BusinessEntityLines();
    void Tables();
};

namespace {

// Ends inside an open paragraph, which the expected tail closes with </p>. That is why the bodies
// in the rows below start with </p> when a block begins, and why no lines at all still give an
// empty paragraph.
const char kHead[] =
    "<!doctype html><html lang='zh-CN'><head><meta charset='utf-8'><title>居间费结果报告</title><style>"
    "body{font-family:'Microsoft YaHei';font-size:14px;color:#163A5F;background:white;}p{line-height:150%;}"
    "h1{font-size:22px;}h2{font-size:18px;}img{max-width:100%;}</style></head><body><p>";

// Has to return the same complete PNG at each call: one call supplies the file and another the
// expected base64 text, and the damaged copies are cut or changed at offsets counted from its
// layout.
QByteArray TinyPng()
{
    return testing::SmallPng();
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    // The file object closes when the function returns, so the bytes are written out before a
    // renderer opens the path.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

void CalculatorMarkupTest::ReportLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("error");
    const auto t = [](const char *utf8) { return QString::fromUtf8(utf8); };
    QTest::newRow("empty") << QStringList() << QString() << QString();
    QTest::newRow("strong") << QStringList{t("<strong#ff0000>税负最低")}
                            << t("<strong style='color:#ff0000'>税负最低</strong>") << QString();
    // Only the leading tag is markup; the rest of the line is escaped. <pbegin> closes the open
    // paragraph and starts another, while <p> just continues the current one.
    QTest::newRow("escaped paragraph") << QStringList{t("<pbegin>a<b"), t("<p> & c")}
                                       << t("</p><p>a&lt;b &amp; c") << QString();
    // A title without a colour becomes h1 and one with a colour h2, the colour itself being
    // dropped. Each closes the paragraph before it and opens one after it, hence the empty pair
    // between two titles.
    QTest::newRow("titles") << QStringList{t("<title>报告"), t("<title#0552df>方案")}
                            << t("</p><h1>报告</h1><p></p><h2>方案</h2><p>") << QString();
    // One unrecognised line discards the page, including the valid line before it.
    QTest::newRow("unknown tag") << QStringList{t("<pbegin>ok"), t("plain")} << QString()
                                 << t("详细报告存在无法识别的内容标记。");
}

void CalculatorMarkupTest::ReportLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, body);
    QFETCH(QString, error);
    QString problem;
    const QString html = RenderCalculatorMarkup(lines, &problem);
    QCOMPARE(problem, error);
    if (error.isEmpty())
        QCOMPARE(html, QString::fromUtf8(kHead) + body + QStringLiteral("</p></body></html>"));
    else
        QVERIFY(html.isEmpty());
}

// The cut file loses 12 bytes, exactly the closing IEND chunk of a PNG: 4 for the length, 4 for
// the type and 4 for the checksum.
void CalculatorMarkupTest::ReportPictures()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    WriteFile(folder.filePath(QStringLiteral("gz7jsl.png")), TinyPng());
    WriteFile(folder.filePath(QStringLiteral("broken.png")), "not a picture");
    // A picture cut short keeps its header but loses its end; a damaged one has a byte changed in its data.
    WriteFile(folder.filePath(QStringLiteral("cut.png")), TinyPng().left(TinyPng().size() - 12));
    QByteArray damaged = TinyPng();
    // The chunk type takes 4 bytes and the zlib header 2, so offset 6 is the first byte of
    // compressed data. XOR with a nonzero value changes the byte whatever it was.
    damaged[damaged.indexOf("IDAT") + 6] = char(damaged.at(damaged.indexOf("IDAT") + 6) ^ 0x5a);
    WriteFile(folder.filePath(QStringLiteral("damaged.png")), damaged);
    // Whole data under a wrong checksum: the IHDR chunk's CRC (after its 13 data bytes) changed.
    QByteArray checksum = TinyPng();
    // Index 29: 8 bytes of signature, 8 of chunk length and type, then 13 of data.
    checksum[8 + 8 + 13] = char(checksum.at(8 + 8 + 13) ^ 0x01);
    WriteFile(folder.filePath(QStringLiteral("checksum.png")), checksum);

    ScopedEnvironment environment;
    environment.Set("QRX_INTERMEDIARY_ASSET_PATH", folder.path().toLocal8Bit());
    QString error;
    // The file lies directly in the folder, so only the last part of the reference is used to find
    // it; the error texts below likewise give the bare name.
    QString html = RenderCalculatorMarkup({QStringLiteral("<img>:/report/rep/gz7jsl.png")}, &error);
    QVERIFY(error.isEmpty());
    QVERIFY(html.contains(QStringLiteral("<img src='data:image/png;base64,") + QString::fromLatin1(TinyPng().toBase64())));

    html = RenderCalculatorMarkup({QStringLiteral("<img>:report/rep/missing.png")}, &error);
    QVERIFY(html.isEmpty());
    QCOMPARE(error, QString::fromUtf8("详细报告插图缺失：missing.png"));
    html = RenderCalculatorMarkup({QStringLiteral("<img>broken.png")}, &error);
    QVERIFY(html.isEmpty());
    QCOMPARE(error, QString::fromUtf8("详细报告插图无法读取：broken.png"));
    // All three must give the same error as a file that is no picture, so an intact header is not
    // enough.
    for (const char *name : {"cut.png", "damaged.png", "checksum.png"}) {
        html = RenderCalculatorMarkup({QStringLiteral("<img>:report/rep/") + QLatin1String(name)}, &error);
        QVERIFY(html.isEmpty());
        QCOMPARE(error, QString::fromUtf8("详细报告插图无法读取：") + QLatin1String(name));
    }

    // An empty setting means the folder beside the program.
    environment.Set("QRX_INTERMEDIARY_ASSET_PATH", QByteArray());
    // The name found earlier is now reported missing, which shows that the temporary folder is no
    // longer searched.
    html = RenderCalculatorMarkup({QStringLiteral("<img>gz7jsl.png")}, &error);
    QVERIFY(html.isEmpty());
    QCOMPARE(error, QString::fromUtf8("详细报告插图缺失：gz7jsl.png"));
}

void CalculatorMarkupTest::BusinessEntityLines()
{
    // Here a line without a known tag is kept as escaped text, <title> included, and the <img>
    // line vanishes without an error.
    const QString html = RenderBusinessEntityExplanation(
        {QStringLiteral("<pbegin>a<b"), QStringLiteral("<p>c"), QStringLiteral("<strong#121a87>d"),
         QStringLiteral("plain<x>"), QStringLiteral("<img>nothing-here"), QStringLiteral("<title>t")});
    QCOMPARE(html, QStringLiteral("<div style='background-color:white;color:#17212B;line-height:1.8'><p></p><p>a&lt;bc"
                                  "<strong style='color:#121a87'>d</strong>plain&lt;x&gt;&lt;title&gt;t</p></div>"));
}

void CalculatorMarkupTest::Tables()
{
    QCOMPARE(RenderCalculatorTable({QStringLiteral("a<")}, {{QStringLiteral("x\ny"), QStringLiteral("<")}}),
             QStringLiteral("<table width='1000' border='1' cellspacing='0' cellpadding='6'><tr><th>a&lt;</th></tr>"
                            "<tr><td>x<br>y</td><td>&lt;</td></tr></table>"));
    const QStringList columns{QStringLiteral("c2"), QStringLiteral("c3"), QStringLiteral("c4"), QStringLiteral("c5"),
                              QStringLiteral("c6"), QStringLiteral("c7"), QStringLiteral("c8")};
    // Each cell from index 2 on contains its own index, so highlighting 3 has to colour the cell
    // reading 3. The first two cells are empty and have no heading among the seven columns. An
    // index of 0 highlights nothing.
    const QStringList row{QString(), QString(), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                          QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
    const QString none = RenderProcurementTable(columns, {QStringLiteral("r")}, {row}, 0);
    QVERIFY(!none.contains(QStringLiteral("#DDF2E6")));
    const QString best = RenderProcurementTable(columns, {QStringLiteral("r")}, {row}, 3);
    QVERIFY(best.contains(QStringLiteral("<td align='right' style='background-color:#DDF2E6'>3</td>")));
    QCOMPARE(best.count(QStringLiteral("#DDF2E6")), 1);
    QVERIFY(best.startsWith(QString::fromUtf8("<h3>采购方案对照（元）</h3>")));
}

// Creates a QCoreApplication, which Qt needs to tell the program's folder, but no GUI application.
QTEST_GUILESS_MAIN(CalculatorMarkupTest)
#include "calculator_markup_test.moc"
