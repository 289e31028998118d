/*
 * Checks how report HTML is cut into slides: headings set titles, text is divided by laid-out
 * lines, tables by rows, and each chart image takes a slide of its own. Page and TableHtml build
 * the input, Parse runs the conversion, and Runs pulls the visible texts out of the resulting XML
 * for comparison. LaidOutLines repeats the text measurement independently, so the expected slide
 * count follows the fonts of the machine running the test. The tests share no state.
 */
#include "reports/pptx/report_slides.h"

#include <QFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QtTest>

namespace {

// The document title matters: it becomes the title of slides that come before any heading.
QString Page(const QString &body, const QString &title = QStringLiteral("财务状况分析报告"))
{
    return QStringLiteral("<!doctype html><html><head><title>%1</title></head><body class=\"x\">%2</body></html>")
        .arg(title, body);
}

// Lets tests that only look at slides ignore the result and the message. Both outputs are written
// on success and failure alike when a pointer is given.
QList<ReportSlide> Parse(const QString &html, const ReportChartMap &charts = {}, bool *ok = nullptr,
                         QString *error = nullptr)
{
    QList<ReportSlide> slides;
    QString message;
    const bool result = ParseReportHtmlToSlides(html, charts, slides, message);
    if (ok)
        *ok = result;
    if (error)
        *error = message;
    return slides;
}

// The lines the report font lays the text out in, measured the way a slide
// box is filled.
int LaidOutLines(const QString &text)
{
    // The font, pixel size, wrap mode and line width have to agree with the measurement used for
    // slides; a change there must be repeated here or the expected counts drift apart.
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(26);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    // createLine returns an invalid line once the text is used up. Each line needs its width set
    // before the next is created, since that decides where the next one starts.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(1090);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// The run texts of a body, one entry per paragraph.
QStringList Runs(const QString &xml)
{
    QStringList runs;
    // Captures may be empty, so blank paragraphs show up as empty strings. The text stays
    // XML-escaped because nothing decodes it.
    static const QRegularExpression run(QStringLiteral("<a:t xml:space=\"preserve\">([^<]*)</a:t>"));
    auto it = run.globalMatch(xml);
    while (it.hasNext())
        runs << it.next().captured(1);
    return runs;
}

// The header row comes on top of dataRows, and an empty caption leaves out the caption element.
QString TableHtml(int dataRows, const QString &caption)
{
    QString html = QStringLiteral("<table class=\"grid\">");
    if (!caption.isEmpty())
        html += QStringLiteral("<caption>%1</caption>").arg(caption);
    html += QStringLiteral("<thead><tr><th>项目</th><th>期初</th><th>期末</th></tr></thead><tbody>");
    for (int r = 0; r < dataRows; ++r)
        html += QStringLiteral("<tr><td>行%1</td><td>1.00</td><td>2.00</td></tr>").arg(r);
    return html + QStringLiteral("</tbody></table>");
}

}   // namespace

class ReportSlidesTest : public QObject
{
    Q_OBJECT
private slots:
    // The flag starts as true, so the check fails unless the parser really reports failure.
    void NoBodyFails()
    {
        bool ok = true;
        QString error;
        Parse(QStringLiteral("<html><p>x</p></html>"), {}, &ok, &error);
        QVERIFY(!ok);
        QCOMPARE(error, QStringLiteral("报告正文缺失，无法生成 PPTX"));
    }

    // A body with nothing usable returns false but leaves the message alone, which lets a caller
    // tell an empty report from a broken one.
    void EmptyBodyGivesNothingAndLeavesTheError()
    {
        QList<ReportSlide> slides;
        QString error = QStringLiteral("unchanged");
        QVERIFY(!ParseReportHtmlToSlides(Page(QStringLiteral("<span>x</span>")), {}, slides, error));
        QCOMPARE(error, QStringLiteral("unchanged"));
    }

    void LongTextCutIntoSlidesOfTenLines()
    {
        const QString text = QString(2000, QChar(0x6587));
        const int lines = LaidOutLines(text);
        // More than 20 lines guarantees at least three slides, so a middle slide is covered too.
        QVERIFY(lines > 20);
        const QList<ReportSlide> slides = Parse(Page(QStringLiteral("<p>%1</p>").arg(text)));
        // Adding 9 rounds the division up: 21 lines give 30 / 10 = 3 slides.
        QCOMPARE(slides.size(), (lines + 9) / 10);
        QString joined;
        for (const ReportSlide &slide : slides) {
            QCOMPARE(slide.title, QStringLiteral("财务状况分析报告"));
            QVERIFY(slide.chartKey.isEmpty());
            joined += Runs(slide.bodyXml).join(QString());
        }
        // Joining the pieces must restore the text, so no character is lost or repeated at a cut.
        QCOMPARE(joined, text);
        QCOMPARE(LaidOutLines(Runs(slides.first().bodyXml).join(QString())), 10);
    }

    void HeadingsAndParagraphs()
    {
        const QList<ReportSlide> slides = Parse(Page(
            QStringLiteral("<p>开头</p><h1>1、资产负债表分析</h1><h2>1.1、资产端</h2><h3>小节</h3><p>正文</p>"
                           "<h2>税务风险等级：低风险</h2><div class=\"note\">忽略</div><div><span>忽略</span></div>"
                           "<div class=\"score\">80 <strong>分</strong> 良</div><h1>2、利润表分析</h1>")));
        // The opening paragraph goes under the document title, and each h1 after it gets a slide
        // with an empty body. The first h2 starts a slide, while the h3 and the second h2 become
        // text within it.
        QCOMPARE(slides.size(), 4);
        QCOMPARE(slides[0].title, QStringLiteral("财务状况分析报告"));
        QCOMPARE(Runs(slides[0].bodyXml), QStringList {QStringLiteral("开头")});
        QCOMPARE(slides[1].title, QStringLiteral("1、资产负债表分析"));
        QVERIFY(slides[1].bodyXml.isEmpty());
        QCOMPARE(slides[2].title, QStringLiteral("1.1、资产端"));
        // A heading in the text is followed by two blank paragraphs and other blocks are separated
        // by one. The note and the plain div add nothing, and the score div is flattened to one
        // line.
        QCOMPARE(Runs(slides[2].bodyXml),
                 QStringList({QStringLiteral("小节"), QString(), QString(), QStringLiteral("正文"), QString(),
                              QStringLiteral("税务风险等级：低风险"), QString(), QStringLiteral("80 分 良")}));
        QCOMPARE(slides[3].title, QStringLiteral("2、利润表分析"));
    }

    // With no content before it, the h1 only sets the title for what follows; it does not add the
    // empty section slide seen in HeadingsAndParagraphs.
    void FirstHeadingGivesNoSectionSlide()
    {
        const QList<ReportSlide> slides = Parse(Page(QStringLiteral("<h1>一</h1><p>x</p>")));
        QCOMPARE(slides.size(), 1);
        QCOMPARE(slides[0].title, QStringLiteral("一"));
    }

    void TableSlides_data()
    {
        QTest::addColumn<int>("dataRows");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<int>>("rowsPerSlide");
        // A slide takes up to seven data rows and repeats the header, so 15 rows split into 7, 7
        // and 1, which is 8, 8 and 2 with the header. A table with only a header gives no slide.
        QTest::newRow("fifteen rows") << 15 << QStringLiteral("资产类") << QList<int> {8, 8, 2};
        QTest::newRow("seven rows") << 7 << QString() << QList<int> {8};
        QTest::newRow("header only") << 0 << QString() << QList<int> {};
    }
    void TableSlides()
    {
        QFETCH(int, dataRows);
        QFETCH(QString, caption);
        QFETCH(QList<int>, rowsPerSlide);
        const QList<ReportSlide> slides =
            Parse(Page(QStringLiteral("<h2>节</h2><p>前文</p>") + TableHtml(dataRows, caption)));
        QCOMPARE(slides.size(), 1 + rowsPerSlide.size());
        QCOMPARE(Runs(slides[0].bodyXml), QStringList {QStringLiteral("前文")});
        for (int i = 0; i < rowsPerSlide.size(); ++i) {
            const ReportSlide &slide = slides[i + 1];
            QCOMPARE(slide.title, caption.isEmpty() ? QStringLiteral("节") : QStringLiteral("节\n") + caption);
            QCOMPARE(slide.bodyXml.count(QLatin1String("<a:tr ")), rowsPerSlide[i]);
            // The rows share a fixed total height: 8 rows get 523875 each and 2 rows get 2095500.
            QVERIFY(slide.bodyXml.contains(QStringLiteral("<a:tr h=\"%1\">").arg(4191000 / rowsPerSlide[i])));
            QCOMPARE(slide.bodyXml.count(QLatin1String("<a:gridCol w=\"3657941\"/>")), 3);
            QCOMPARE(Runs(slide.bodyXml).mid(0, 3),
                     QStringList({QStringLiteral("项目"), QStringLiteral("期初"), QStringLiteral("期末")}));
            QVERIFY(slide.bodyXml.contains(QLatin1String("name=\"Editable table\"")));
        }
    }

    // The header sets two columns. The one-cell row gains an empty cell, the third cell of the
    // long row is dropped, and the row without cells adds nothing, which leaves six runs.
    void ShortRowsPaddedLongRowsCut()
    {
        const QList<ReportSlide> slides = Parse(Page(QStringLiteral(
            "<table><tr><th>a</th><th>b</th></tr><tr><td>1</td></tr><tr><td>2</td><td>3</td><td>4</td></tr>"
            "<tr></tr></table>")));
        QCOMPARE(slides.size(), 1);
        QCOMPARE(Runs(slides[0].bodyXml),
                 QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("1"), QString(),
                              QStringLiteral("2"), QStringLiteral("3")}));
    }

    // The slide title comes from the chart's own data, not from the alt text, and the src serves
    // as the lookup key. A src missing from the map fails the whole conversion and is named in the
    // message.
    void ChartPictures()
    {
        ReportChartMap charts;
        charts.insert(QStringLiteral("financial-assets.png"), ReportChartSpec {QStringLiteral("资产图"), {}, {}, {}});
        const QList<ReportSlide> slides =
            Parse(Page(QStringLiteral("<img class=\"report-chart\" src=\"financial-assets.png\" alt=\"x\">")), charts);
        QCOMPARE(slides.size(), 1);
        QCOMPARE(slides[0].title, QStringLiteral("资产图"));
        QCOMPARE(slides[0].chartKey, QStringLiteral("financial-assets.png"));
        QVERIFY(slides[0].bodyXml.isEmpty());

        bool ok = true;
        QString error;
        Parse(Page(QStringLiteral("<img src=\"tax-assets.png\">")), charts, &ok, &error);
        QVERIFY(!ok);
        QCOMPARE(error, QStringLiteral("PPTX 图表缺少数据：tax-assets.png"));
    }

    // Entities are decoded, tags dropped, the line break becomes a newline and the outer spaces
    // are trimmed.
    void PlainText()
    {
        QCOMPARE(HtmlToPlainText(QStringLiteral("  A&amp;B&nbsp;<b>c</b><br>d ")), QStringLiteral("A&B c\nd"));
    }
};

// Laying out text needs the font system, so this main has to create a GUI application.
QTEST_MAIN(ReportSlidesTest)
#include "report_slides_test.moc"
