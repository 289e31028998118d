/*
 * Feeds small hand-written reports and tables to the helpers that split a report into blocks, hash
 * a request, rebuild table headers and normalise labels, and compares the results literally. The
 * split tests share one sample report, which they alter by replacing or removing markers and tags.
 * The header tests build rows of cell objects and turn the results back into text lists, with a
 * suffix that exposes cells not flagged as headers. No test needs files or a browser.
 */
#include "reportcenter/integrated/report_blocks.h"

#include "reportcenter/integrated/integrated_report_records.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {

// A report with a marked block, two charts inside and outside it and one
// whose element is nowhere.
QString Report(const QString &extraBlocks = QString())
{
    // The place of the extra text matters: it lands after the block's end marker and before the
    // chart script. The chart named gone has drawing code but no element with that id.
    return QStringLiteral(
               "<html><head><style>.x{}</style></head><body class='theme-a'><h1>报告</h1>"
               "<div id=\"outside\"></div>"
               "<!--report-block:financial-summary:begin--><h2>4、总结</h2><div id='inside'></div>"
               "<!--report-block:financial-summary:end-->")
           + extraBlocks
           + QStringLiteral("<script>window.historicalReportCharts=[];\n"
                            "/*report-chart:inside:begin*/drawInside();/*report-chart:inside:end*/"
                            "/*report-chart:outside:begin*/drawOutside();/*report-chart:outside:end*/"
                            "/*report-chart:gone:begin*/drawGone();/*report-chart:gone:end*/</script></body></html>");
}

// The cells carry no header flag, so a flag found in a result was set by the code under test.
QJsonArray Row(const QStringList &texts)
{
    QJsonArray row;
    for (const QString &text : texts)
        row.append(QJsonObject{{QStringLiteral("text"), text}});
    return row;
}

// A cell whose header flag is not true gets a suffix, so comparing with plain texts checks the
// flag along with the text.
QStringList Texts(const QJsonArray &row)
{
    QStringList out;
    for (const QJsonValue &cell : row) {
        out << cell.toObject().value(QStringLiteral("text")).toString();
        if (!cell.toObject().value(QStringLiteral("header")).toBool())
            out.last() += QStringLiteral("<not header>");
    }
    return out;
}

}   // namespace

class ReportBlocksTest : public QObject
{
    Q_OBJECT
private slots:
    void SplitsBlockAndCharts();
    void SplitRefusals();
    void SnapshotHash();
    void HeaderRows();
    void LabelNormalisation();
};

// Splitting gives two complete documents: the report without the block, and the block alone with
// the head and body tag copied. A chart's drawing code follows the element it draws into, so
// outside stays, inside moves with the block, and gone is dropped.
void ReportBlocksTest::SplitsBlockAndCharts()
{
    QString rest;
    QString block;
    QString error;
    QVERIFY(SplitReportBlock(Report(), QStringLiteral("financial-summary"), &rest, &block, &error));
    QVERIFY(!rest.contains(QStringLiteral("report-block")));
    QVERIFY(!rest.contains(QStringLiteral("id='inside'")));
    QVERIFY(rest.contains(QStringLiteral("drawOutside();")));
    QVERIFY(!rest.contains(QStringLiteral("drawInside();")));
    QVERIFY(!rest.contains(QStringLiteral("drawGone();")));
    // The script is rebuilt for the remaining report, so its opening line must occur once, not
    // once from the old script and again from the new.
    QCOMPARE(rest.count(QStringLiteral("window.historicalReportCharts=[];")), 1);
    QVERIFY(rest.contains(QStringLiteral("reportChartsReady='true';</script></body>")));
    // Compared whole, which fixes the order as well: the block in its container, then the chart
    // script, with the ready flag set after the last drawing call. The heading 4、总结 becomes
    // 经营优势与亮点, as a section number means nothing in a document of its own.
    QCOMPARE(block,
             QStringLiteral("<html><head><style>.x{}</style></head><body class='theme-a'>"
                            "<div class='container mx-auto px-4 py-8'><h2>经营优势与亮点</h2><div id='inside'></div></div>"
                            "<script>window.historicalReportCharts=[];\ndrawInside();"
                            "document.documentElement.dataset.reportChartsReady='true';</script></body></html>"));

    // The tax score takes its own script block along.
    QString tax = Report();
    // Changes the begin and the end marker alike, so the sample now holds a tax-score block in
    // place of the summary.
    tax.replace(QStringLiteral("financial-summary"), QStringLiteral("tax-score"));
    tax.replace(QStringLiteral("</body>"),
                QStringLiteral("<!--report-block:tax-score-script:begin--><script>score();</script>"
                               "<!--report-block:tax-score-script:end--></body>"));
    QVERIFY(SplitReportBlock(tax, QStringLiteral("tax-score"), &rest, &block, &error));
    QVERIFY(block.contains(QStringLiteral("<h2>4、总结</h2>")));   // only the financial summary is renamed
    QVERIFY(block.contains(QStringLiteral("</div><script>score();</script><script>window.historicalReportCharts")));
    QVERIFY(!rest.contains(QStringLiteral("score();")));
}

// Each sample breaks one requirement of the split, and the message tells which. The last one lacks
// its closing tags and is still accepted.
void ReportBlocksTest::SplitRefusals()
{
    QString rest;
    QString block;
    QString error;
    // A second begin marker makes the block's bounds ambiguous. It is refused with the same
    // message as a missing marker.
    const QString twice = Report(QStringLiteral("<!--report-block:financial-summary:begin-->"));
    QVERIFY(!SplitReportBlock(twice, QStringLiteral("financial-summary"), &rest, &block, &error));
    QCOMPARE(error, QStringLiteral("报告内容分块标记缺失，请检查配套版本。"));
    QString tax = Report();
    // The tax score needs a second pair of markers around its script. Here the block itself is
    // intact and that pair is absent, hence the separate message.
    tax.replace(QStringLiteral("financial-summary"), QStringLiteral("tax-score"));
    QVERIFY(!SplitReportBlock(tax, QStringLiteral("tax-score"), &rest, &block, &error));
    QCOMPARE(error, QStringLiteral("评分图表分块标记缺失。"));
    QString headless = Report();
    headless.remove(QStringLiteral("</head>"));
    QVERIFY(!SplitReportBlock(headless, QStringLiteral("financial-summary"), &rest, &block, &error));
    QCOMPARE(error, QStringLiteral("报告文档结构无效。"));
    // Without "</body>" the rest gets no chart script and keeps no old one.
    QString open = Report();
    open.remove(QStringLiteral("</body></html>"));
    QVERIFY(SplitReportBlock(open, QStringLiteral("financial-summary"), &rest, &block, &error));
    QVERIFY(!rest.contains(QStringLiteral("historicalReportCharts")));
    QVERIFY(block.contains(QStringLiteral("drawInside();")));
}

// The hash tells whether two requests would give the same report. Every variant starts again from
// the same request, so one difference is tested at a time.
void ReportBlocksTest::SnapshotHash()
{
    IntegratedReportRequest request;
    const QString empty = RequestSnapshotHash(request);
    QCOMPARE(empty.size(), 64);
    request.financialFiles = QStringList{QStringLiteral("/a.xlsx"), QStringLiteral("/b.xlsx")};
    const QString first = RequestSnapshotHash(request);
    QVERIFY(first != empty);
    IntegratedReportRequest other = request;
    // A different working directory does not change what is asked for, so it stays out of the
    // hash.
    other.stagingDirectory = std::make_shared<QTemporaryDir>();
    QCOMPARE(RequestSnapshotHash(other), first);
    // The same two files in another order count as a different request.
    other.financialFiles = QStringList{QStringLiteral("/b.xlsx"), QStringLiteral("/a.xlsx")};
    QVERIFY(RequestSnapshotHash(other) != first);
    other = request;
    other.parameters.taxHtmlTheme = QStringLiteral("dark");
    QVERIFY(RequestSnapshotHash(other) != first);
    other = request;
    other.parameters.pptTheme = QStringLiteral("not part of it");
    QCOMPARE(RequestSnapshotHash(other), first);
    other = request;
    // The paths are unchanged here; a fingerprint recorded for one of them is enough to change the
    // hash.
    other.sourceFingerprints.insert(QStringLiteral("/a.xlsx"), QString(64, QLatin1Char('0')));
    QVERIFY(RequestSnapshotHash(other) != first);
}

// Header rows are recognised by their labels, and the data rows below are not returned. Two header
// rows are merged into one when each direction label has a heading above it, and kept apart when
// it is unclear where one belongs.
void ReportBlocksTest::HeaderRows()
{
    // A table that begins with data gets a header row of the same width, with 序号 over the first
    // column and the other cells blank.
    QCOMPARE(Texts(AppendixHeaderRows(QJsonArray{QJsonValue(Row({"1", "现金", "100"}))}).at(0).toArray()),
             (QStringList{"序号", "", ""}));
    // Both 借方 and 贷方 have a heading straight above, so each pair is joined with a line break, as
    // in 期初余额 over 借方. The blank first column becomes 序号.
    const QJsonArray parented{Row({"", "科目名称", "期初余额", "期末余额"}), Row({"", "", "借方", "贷方"}),
                              Row({"1", "现金", "10", "20"})};
    const QJsonArray merged = AppendixHeaderRows(parented);
    QCOMPARE(merged.size(), 1);
    QCOMPARE(Texts(merged.at(0).toArray()), (QStringList{"序号", "科目名称", "期初余额\n借方", "期末余额\n贷方"}));
    // Nothing stands above 借方 in the third column, so merging could attach it to the wrong
    // heading. Both rows are kept, and the 行 label in the first column is blanked.
    const QJsonArray orphan{Row({"行", "科目名称", "", "期末余额"}), Row({"行", "", "借方", "贷方"}),
                            Row({"1", "现金", "10", "20"})};
    const QJsonArray rows = AppendixHeaderRows(orphan);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(Texts(rows.at(0).toArray()), (QStringList{"", "科目名称", "", "期末余额"}));
    QCOMPARE(Texts(rows.at(1).toArray()), (QStringList{"", "", "借方", "贷方"}));
    // A spaced direction label still makes the row a header row but is no
    // direction for the ambiguity test.
    const QJsonArray spaced{Row({"行", "科目名称", "", "期末余额"}), Row({"行", "", "借 方", "贷方"})};
    QVERIFY(IsBusinessHeaderLabel(QStringLiteral("借 方")));
    QCOMPARE(AppendixHeaderRows(spaced).size(), 1);
    // An empty table gives an empty row, without the 序号 cell a table with data would get.
    QCOMPARE(MergedAppendixHeaderRow(QJsonArray()), QJsonArray());
}

// Labels that differ in width of characters, brackets, colons or spacing must compare equal: the
// full-width Ａ１ becomes A1, and the brackets around 2024 vanish together with the colon and the
// space.
void ReportBlocksTest::LabelNormalisation()
{
    QCOMPARE(NormalizeLabelText(QStringLiteral("资产负债表（2024）: Ａ１")), QStringLiteral("资产负债表2024A1"));
    // Spaces inside the label go as well as those at its ends.
    QCOMPARE(NormalizeLabelText(QStringLiteral(" 利润 表 ")), QStringLiteral("利润表"));
}

QTEST_GUILESS_MAIN(ReportBlocksTest)
#include "report_blocks_test.moc"
