/*
 * Exercises WritePptxFromHtmlReport by writing decks from small HTML reports and reading them back
 * with outside tools. Each test makes its own QTemporaryDir, so the tests share no state and can
 * run in any order. The usual path is HTML and a chart map into the writer, then the package
 * through PackageReader to Python or Impress, and the result compared with fixed text. The last
 * two tests cover failures, where the error message and the absence of output matter.
 */
#include "reports/pptx/pptx_report_writer.h"

#include "package_reader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sample data whose values are hard to carry unchanged: an ampersand that XML must escape, a
// fraction with no exact binary form (0.1), and whole numbers next to decimals. The embedded
// workbook test expects these rows back in this order, so a change here has to be made there too.
ReportChartSpec AssetChart()
{
    ReportChartSpec chart;
    chart.title = QStringLiteral("资产类关键项目变动图");
    chart.firstSeriesName = QStringLiteral("期初");
    chart.secondSeriesName = QStringLiteral("期末");
    const QList<QPair<QString, QPair<double, double>>> rows = {
        {QStringLiteral("货币资金"), {1234.5, 1500.25}},
        {QStringLiteral("应收账款&票据"), {0.1, 80}},
        {QStringLiteral("存货"), {300, 250}},
    };
    for (const auto &row : rows) {
        StatementTrendRow trend;
        trend.name = row.first;
        trend.opening = row.second.first;
        trend.closing = row.second.second;
        chart.rows << trend;
    }
    return chart;
}

// The image comes before the heading, which makes the chart the first slide and its part
// chart1.xml. The src has to equal the key used in the ReportChartMap, since that is how the image
// is tied to its chart data.
QString ChartFirstReport()
{
    return QStringLiteral("<!doctype html><html lang=\"zh-CN\"><head><title>财务状况分析报告</title></head><body>"
                          "<img class=\"report-chart\" src=\"financial-assets.png\" alt=\"资产类关键项目变动图\">"
                          "<h1>1、资产负债表分析</h1><p>本期资产规模稳中有升。</p>"
                          "<table class=\"grid\"><caption>资产类关键项目变动情况说明（单位：万元）</caption>"
                          "<tr><th>项目</th><th>期初</th><th>期末</th></tr>"
                          "<tr><td>货币资金</td><td>1,234.50</td><td>1,500.25</td></tr></table></body></html>");
}

// Converts the presentation with LibreOffice Impress and gives the PDF's
// page count and text, or -1 with the error.
int ImpressPages(const QString &pptx, const QString &workDir, QString *text, QString *error)
{
    // Joining the pages allows one search over the whole deck, while the count is taken from the
    // list. On failure *text is left as it was.
    QStringList pages;
    if (!PackageReader::ImpressPageTexts(pptx, workDir, &pages, error))
        return -1;
    *text = pages.join(QLatin1Char('\n'));
    return pages.size();
}

}   // namespace

class PptxReportWriterTest : public QObject
{
    Q_OBJECT
private slots:
    void OpensInImpressWithAnEditableChartFirst()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("财务状况分析报告.pptx"));
        ReportChartMap charts;
        charts.insert(QStringLiteral("financial-assets.png"), AssetChart());
        QString error;
        QVERIFY2(WritePptxFromHtmlReport(path, ChartFirstReport(), charts, error), qPrintable(error));

        const QStringList entries = PackageReader::EntryNames(path, &error);
        QVERIFY2(!entries.isEmpty(), qPrintable(error));
        QCOMPARE(entries.first(), QStringLiteral("[Content_Types].xml"));
        QVERIFY(entries.contains(QStringLiteral("ppt/charts/chart1.xml")));
        QVERIFY(entries.contains(QStringLiteral("ppt/embeddings/data1.xlsx")));
        // The anchored pattern counts slide parts alone; ppt/slides/_rels/slide1.xml.rels does not
        // match it.
        QCOMPARE(entries.filter(QRegularExpression(QStringLiteral("^ppt/slides/slide\\d+\\.xml$"))).size(), 4);

        QString text;
        const int pages = ImpressPages(path, dir.path(), &text, &error);
        // Checked before the exact count so that a failed conversion, reported as -1, shows the
        // tool's error and not just a mismatch with 4.
        QVERIFY2(pages > 0, qPrintable(error));
        QCOMPARE(pages, 4);
        QVERIFY(text.contains(QStringLiteral("1 / 4")));
        QVERIFY(text.contains(QStringLiteral("4 / 4")));
    }

    // Takes the workbook out of the deck in memory and opens it with openpyxl, which proves that
    // the chart's data part is a readable xlsx file in its own right.
    void EmbeddedWorkbookReadsInOpenpyxl()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.pptx"));
        ReportChartMap charts;
        charts.insert(QStringLiteral("financial-assets.png"), AssetChart());
        QString error;
        QVERIFY2(WritePptxFromHtmlReport(path, ChartFirstReport(), charts, error), qPrintable(error));
        QByteArray out;
        QVERIFY2(PackageReader::RunPython(
                     QStringLiteral("import sys,io,zipfile,json,openpyxl\n"
                                    "data=zipfile.ZipFile(sys.argv[1]).read('ppt/embeddings/data1.xlsx')\n"
                                    "wb=openpyxl.load_workbook(io.BytesIO(data))\n"
                                    "ws=wb['Data']\n"
                                    "rows=[[c for c in r] for r in ws.iter_rows(values_only=True)]\n"
                                    "sys.stdout.buffer.write(json.dumps([wb.sheetnames,rows],ensure_ascii=False)"
                                    ".encode('utf-8'))\n"),
                     {path}, &out, &error),
                 qPrintable(error));
        // openpyxl gives an int for a cell stored without a decimal point, so 80 appears here as
        // 80; a cell written as 80.0 would come back as 80.0 and fail. ensure_ascii=False keeps
        // the Chinese text literal for the comparison.
        QCOMPARE(QString::fromUtf8(out),
                 QStringLiteral("[[\"Data\"], [[\"项目\", \"期初\", \"期末\"], [\"货币资金\", 1234.5, 1500.25], "
                                "[\"应收账款&票据\", 0.1, 80], [\"存货\", 300, 250]]]"));
    }

    // Pins the package layout for a text slide followed by a chart slide. The chart part takes the
    // number of its slide, so the only chart here is chart2 with data2.xlsx.
    void SlideIdsAndEntryOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("two.pptx"));
        ReportChartMap charts;
        charts.insert(QStringLiteral("financial-assets.png"), AssetChart());
        const QString html = QStringLiteral("<html><head><title>财务状况分析报告</title></head><body><p>第一页</p>"
                                            "<img src=\"financial-assets.png\"></body></html>");
        QString error;
        QVERIFY2(WritePptxFromHtmlReport(path, html, charts, error), qPrintable(error));
        // The order is plain character order of the full paths: '[' sorts before '_', '_' before
        // lowercase letters, and the capitals in slideLayouts and slideMasters put both ahead of
        // slides.
        QCOMPARE(
            PackageReader::EntryNames(path, &error),
            QStringList({QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"),
                         QStringLiteral("ppt/_rels/presentation.xml.rels"),
                         QStringLiteral("ppt/charts/_rels/chart2.xml.rels"), QStringLiteral("ppt/charts/chart2.xml"),
                         QStringLiteral("ppt/embeddings/data2.xlsx"), QStringLiteral("ppt/presentation.xml"),
                         QStringLiteral("ppt/slideLayouts/_rels/slideLayout1.xml.rels"),
                         QStringLiteral("ppt/slideLayouts/slideLayout1.xml"),
                         QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"),
                         QStringLiteral("ppt/slideMasters/slideMaster1.xml"),
                         QStringLiteral("ppt/slides/_rels/slide1.xml.rels"),
                         QStringLiteral("ppt/slides/_rels/slide2.xml.rels"), QStringLiteral("ppt/slides/slide1.xml"),
                         QStringLiteral("ppt/slides/slide2.xml"), QStringLiteral("ppt/theme/theme1.xml")}));
        const QString presentation =
            QString::fromUtf8(PackageReader::Entry(path, QStringLiteral("ppt/presentation.xml"), &error));
        // Slide ids start at 256, the lowest value PresentationML allows, and relationship ids
        // start at rId2, so slide 2 has id 257 and rId3.
        QVERIFY(presentation.contains(QLatin1String(
            "<p:sldIdLst><p:sldId id=\"256\" r:id=\"rId2\"/><p:sldId id=\"257\" r:id=\"rId3\"/></p:sldIdLst>")));
        const QString types =
            QString::fromUtf8(PackageReader::Entry(path, QStringLiteral("[Content_Types].xml"), &error));
        // Content types follow slide order instead of archive order: slide1, then chart2, then
        // slide2, with a chart listed ahead of the slide that shows it.
        QVERIFY(types.indexOf(QLatin1String("/ppt/slides/slide1.xml"))
                < types.indexOf(QLatin1String("/ppt/charts/chart2.xml")));
        QVERIFY(types.indexOf(QLatin1String("/ppt/charts/chart2.xml"))
                < types.indexOf(QLatin1String("/ppt/slides/slide2.xml")));
        const QString slide2Rels =
            QString::fromUtf8(PackageReader::Entry(path, QStringLiteral("ppt/slides/_rels/slide2.xml.rels"), &error));
        QVERIFY(slide2Rels.contains(QLatin1String("Id=\"rId2\"")));

        // Writing the same input over the existing file has to give identical bytes, so nothing
        // that varies between runs may enter the package. The file is closed before the second
        // write and reopened by path to read the new content.
        QFile first(path);
        QVERIFY(first.open(QIODevice::ReadOnly));
        const QByteArray bytes = first.readAll();
        first.close();
        QVERIFY(WritePptxFromHtmlReport(path, html, charts, error));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), bytes);
    }

    // Supplies the rows for TitleStyle(), which Qt Test runs once per row. The column names must
    // match the QFETCH names. The two titles differ only by a trailing space, yet expect different
    // colours, so the style depends on an exact match of the title.
    void TitleStyle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("fill");
        QTest::newRow("tax report") << QStringLiteral("税务风险评估报告") << QStringLiteral("FFFFFF")
                                    << QStringLiteral("007BFF");
        QTest::newRow("spaced title") << QStringLiteral("税务风险评估报告 ") << QStringLiteral("1A73E8")
                                      << QStringLiteral("FFFFFF");
    }
    void TitleStyle()
    {
        QFETCH(QString, title);
        QFETCH(QString, colour);
        QFETCH(QString, fill);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.pptx"));
        QString error;
        QVERIFY(WritePptxFromHtmlReport(
            path, QStringLiteral("<html><head><title>%1</title></head><body><p>x</p></body></html>").arg(title), {},
            error));
        const QString slide =
            QString::fromUtf8(PackageReader::Entry(path, QStringLiteral("ppt/slides/slide1.xml"), &error));
        QVERIFY(slide.contains(QStringLiteral("name=\"Text 2\"")));
        // The text after each colour tells the two uses apart: a fill directly followed by <a:ln>
        // belongs to a shape, while the one after b="1" colours bold text.
        QVERIFY(slide.contains(QStringLiteral("<a:solidFill><a:srgbClr val=\"%1\"/></a:solidFill><a:ln>").arg(fill)));
        QVERIFY(slide.contains(QStringLiteral("b=\"1\"><a:solidFill><a:srgbClr val=\"%1\"/>").arg(colour)));
        QVERIFY(slide.contains(QStringLiteral(">1 / 1</a:t>")));
    }

    // The parent folder does not exist, and the writer must report that instead of creating it. An
    // empty listing shows that neither the folder nor a partial file was left behind.
    void MissingFolderFailsWithoutAFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/r.pptx"));
        QString error;
        QVERIFY(!WritePptxFromHtmlReport(path, QStringLiteral("<body><p>x</p></body>"), {}, error));
        QVERIFY2(error.startsWith(QStringLiteral("无法写入 PPTX：")), qPrintable(error));
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // The folder is writable here, so the failure comes from the chart map alone: it is empty and
    // has no entry for a.png. The message must name the image source, and no file may appear at
    // the path.
    void UnknownChartWritesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.pptx"));
        QString error;
        QVERIFY(!WritePptxFromHtmlReport(path, QStringLiteral("<body><img src=\"a.png\"></body>"), {}, error));
        QCOMPARE(error, QStringLiteral("PPTX 图表缺少数据：a.png"));
        QVERIFY(!QFile::exists(path));
    }
};

// Supplies main() with a Qt application. The moc output is included below because the Q_OBJECT
// class is defined in this .cpp, and it needs the complete class above it.
QTEST_MAIN(PptxReportWriterTest)
#include "pptx_report_writer_test.moc"
