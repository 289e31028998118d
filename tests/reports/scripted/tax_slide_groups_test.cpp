/*
 * Checks the parts of the tax deck that depend on themes, dates, risk levels and scores by
 * searching the Python statements they produce; no script is run here. The small tests call one
 * writer each and look at its lines and slide deletions, while the deck test builds a complete
 * script and reads it back from disk. Tests that write files first start a job in a temporary
 * directory of their own, since the writers take their folder from that shared state.
 */
#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/script_snippets.h"
#include "reports/scripted/tax_deck_script.h"
#include "reports/scripted/tax_score_slides.h"
#include "textengine/taxrisk/tax_risk_score.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds the single text that the risk pages are cut from, with the separator the program itself
// uses. An empty list gives an empty text, which the case of a high risk without text relies on.
QString Paragraphs(const QStringList &texts)
{
    return texts.join(HtmlParagraphSeparator());
}

// Both ends are included. Slide indices are not negative, so the default of -1 leaves nothing out.
QList<int> Range(int first, int last, int except = -1)
{
    QList<int> indices;
    for (int i = first; i <= last; ++i) {
        if (i != except)
            indices << i;
    }
    return indices;
}

} // namespace

// The tax deck's own choices: template, cover, the risk-assessment slide
// of a section, and the script of a whole deck.
class TaxSlideGroupsTest : public QObject
{
    Q_OBJECT
private slots:
    void templateFiles();
    void cover();
    void riskPages_data();
    void riskPages();
    void deckScript();
    void scoreBands();
    void gauge_data();
    void gauge();
    void scoreSlide();
    void dimensionSlide_data();
    void dimensionSlide();
};

// Theme 0 gets the same template as theme 6. Theme 8 is covered by the deck test, which looks for
// sw_red.pptx in the script.
void TaxSlideGroupsTest::templateFiles()
{
    QCOMPARE(TaxTemplateFileName(9), QStringLiteral("sw_green.pptx"));
    QCOMPARE(TaxTemplateFileName(0), QStringLiteral("sw_commercial.pptx"));
    QCOMPARE(TaxTemplateFileName(6), QStringLiteral("sw_commercial.pptx"));
    QCOMPARE(TaxTemplateFileName(11), QStringLiteral("sw_color.pptx"));
}

void TaxSlideGroupsTest::cover()
{
    FinancialStatementSet statements;
    // The end of September without the full-year flag is named as the third quarter. The company
    // name is left empty, and the cover then shows a masked one.
    statements.periodEnd = QDate(2024, 9, 30);
    statements.figures.fullYear = false;
    ScriptLines lines;
    QString error;
    QVERIFY(WriteTaxCoverSlide(statements, false, lines, error));
    const QString text = lines.join(QLatin1Char('\n'));
    QVERIFY2(text.contains(QStringLiteral("{\"1\": \"****公司\", \"2\": \"2024年三季度税务风险评估报告\"}")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("{\"汇报人：Pelumo\": \"汇报人：***\"}")));
    QVERIFY(text.contains(QStringLiteral("{\"Pelumo\": \"***\"}")));

    // A balance sheet of one date: the title names its month, as every
    // report's does (May is inside an unfinished quarter), also with the
    // full-year flag, which a May balance sheet does not make a year.
    FinancialStatementSet single;
    single.companyName = QStringLiteral("甲乙科技有限公司");
    single.reportDate = QDate(2024, 5, 31);
    single.figures.fullYear = false;
    // Cleared before each further call; otherwise the title of the previous cover could satisfy
    // the search and hide a wrong one.
    lines.clear();
    QVERIFY(WriteTaxCoverSlide(single, false, lines, error));
    QVERIFY2(lines.join(QLatin1Char('\n')).contains(QStringLiteral("\"2\": \"2024年5月份税务风险评估报告\"}")),
             qPrintable(lines.join(QLatin1Char('\n'))));
    // The date decides here and not the flag: the title must be the same as in the call before.
    single.figures.fullYear = true;
    lines.clear();
    QVERIFY(WriteTaxCoverSlide(single, false, lines, error));
    QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral("\"2\": \"2024年5月份税务风险评估报告\"}")));
    single.figures.fullYear = false;
    // Gives the set a period start besides its date. Both lie in May 2024, so the title below
    // keeps that month.
    single.periodStart = QDate(2024, 5, 1);

    // A period start alone names its month; with the full-year flag its year.
    FinancialStatementSet started;
    started.periodStart = QDate(2024, 5, 1);
    started.figures.fullYear = false;
    lines.clear();
    QVERIFY(WriteTaxCoverSlide(started, false, lines, error));
    QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral("\"2024年5月份税务风险评估报告\"")));
    // Same day and month as before but another year, so that the expected 2023 cannot come from
    // the previous setting.
    started.periodStart = QDate(2023, 5, 1);
    started.figures.fullYear = true;
    lines.clear();
    QVERIFY(WriteTaxCoverSlide(started, false, lines, error));
    QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral("\"2023年税务风险评估报告\"")));

    // A hidden company shows its region alone on the tax cover.
    single.companyName = QStringLiteral("北京市某某科技有限公司");
    lines.clear();
    // The second argument hides the company; of the full name just the leading region is left.
    QVERIFY(WriteTaxCoverSlide(single, true, lines, error));
    const QString hidden = lines.join(QLatin1Char('\n'));
    QVERIFY2(hidden.contains(QStringLiteral("{\"1\": \"北京市\", \"2\": \"2024年5月份税务风险评估报告\"}")),
             qPrintable(hidden));
}

// The expected slides fit one layout per section: the page for no risk at first, then pages for
// one to four low risks, then for one to four high ones. Two low risks from 5 give 5 + 2 = 7. With
// two text pages, everything after the first moves up by one: four high risks from 65 give 65 + 1
// + 4 + 4 = 74.
void TaxSlideGroupsTest::riskPages_data()
{
    QTest::addColumn<int>("first");
    // 0 is no risk, 1 low and 2 high. Level 3 stands for a value outside the range and must write
    // nothing.
    QTest::addColumn<int>("level");
    // The last paragraph is the advice and those before it are the risks. One paragraph alone is
    // advice, even at level 1. A full stop is added to advice that has none.
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<bool>("two");
    QTest::addColumn<QStringList>("expected");   // texts the statements hold
    QTest::addColumn<QList<int>>("deleted");

    QTest::newRow("two low risks") << 5 << 1 << QStringList{"风险一", "风险二", "建议"} << false
                                   << QStringList{"slide7 = prs.slides[7]",
                                                  "{\"1\": \"风险一\", \"2\": \"风险二\", \"suggest\": \"建议。\"}",
                                                  "set_tax_risk_level(slide7, 1)"}
                                   << Range(5, 13, 7);
    QTest::newRow("four high risks, two text pages")
        << 65 << 2 << QStringList{"a", "b", "c", "d", "e"} << true
        << QStringList{"slide74 = prs.slides[74]", "\"4\": \"d\"", "set_tax_risk_level(slide74, 2)"} << Range(65, 73);
    QTest::newRow("six high risks continue")
        << 23 << 2 << QStringList{"r1", "r2", "r3", "r4", "r5", "r\\u00226", "建议"} << false
        << QStringList{"    queue_tax_risk_pages(prs, input_ppt, 23, 2, False, "
                       "[\"r1\",\"r2\",\"r3\",\"r4\",\"r5\",\"r\\u00226\",\"建议\"])"}
        << Range(23, 30);
    // Five low risks are one more than a page holds; the page for four, 65 + 1 + 4 = 70, stays and
    // the rest is continued.
    QTest::newRow("five low risks continue with two")
        << 65 << 1 << QStringList{"1", "2", "3", "4", "5", "6"} << true
        << QStringList{"queue_tax_risk_pages(prs, input_ppt, 65, 1, True, "} << Range(65, 74, 70);
    // 150 characters of advice is the longest that keeps the plain form. One more, in the next
    // row, switches risks and advice to explicit font sizes of 12 and 11 on the same slide.
    QTest::newRow("advice of 150") << 36 << 1 << QStringList{"风险", QString(150, QChar(0x5efa))} << false
                                   << QStringList{"{\"1\": \"风险\", \"suggest\": ", "slide37"} << Range(36, 44, 37);
    QTest::newRow("advice of 151") << 36 << 1 << QStringList{"风险", QString(151, QChar(0x5efa))} << false
                                   << QStringList{"{\"1\": {\"text\": \"风险\", \"font_size\": 12},\n        "
                                                  "\"suggest\": {\"text\": \"" + QString(151, QChar(0x5efa))
                                                      + "。\", \"font_size\": 11}}",
                                                  "set_tax_risk_level(slide37, 1)"}
                                   << Range(36, 44, 37);
    // 125 + 125 = 250 characters still fit the first text page. At 251 the next row expects the
    // second page, where a line break parts the paragraphs.
    QTest::newRow("no risk, 250 with two") << 65 << 0 << QStringList{QString(125, 'x'), QString(125, 'y')} << true
                                           << QStringList{"slide65 = prs.slides[65]",
                                                          "\"suggest\": \"" + QString(125, 'x') + QString(125, 'y'),
                                                          "set_tax_risk_level(slide65, 0)"}
                                           << Range(66, 74);
    QTest::newRow("no risk, 251 with two") << 65 << 0 << QStringList{QString(125, 'x'), QString(126, 'y')} << true
                                           << QStringList{"slide66 = prs.slides[66]",
                                                          QString(125, 'x') + "\\n" + QString(126, 'y'),
                                                          "set_tax_risk_level(slide66, 0)"}
                                           << Range(65, 74, 66);
    QTest::newRow("one paragraph of low risk") << 92 << 1 << QStringList{"整体平稳"} << false
                                               << QStringList{"\"suggest\": \"整体平稳。\"",
                                                              "set_tax_risk_level(slide92, 1)"}
                                               << Range(93, 100);
    QTest::newRow("level 3") << 5 << 3 << QStringList{"a", "b"} << false << QStringList{} << QList<int>{};
    // Without any text there is no page to fill. Nothing is written and no slide is deleted.
    QTest::newRow("high risk, no text") << 5 << 2 << QStringList{} << false << QStringList{} << QList<int>{};
}

// Drives one section's risk page per row and compares lines and deletions with the expected ones.
void TaxSlideGroupsTest::riskPages()
{
    QFETCH(int, first);
    QFETCH(int, level);
    QFETCH(QStringList, paragraphs);
    QFETCH(bool, two);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, deleted);
    ScriptLines lines;
    SlidesToDelete deletions;
    WriteTaxRiskPages(QStringLiteral("replace_map_zc_zhfx"), Paragraphs(paragraphs), level, first, lines, deletions,
                      two);
    const QString text = lines.join(QLatin1Char('\n'));
    for (const QString &part : expected)
        QVERIFY2(text.contains(part), qPrintable(text));
    // Compared as it comes, so order and duplicates matter as well.
    QCOMPARE(deletions, deleted);
    // An empty expectation means that no statement may be written at all, which the search loop
    // above cannot show by itself.
    if (expected.isEmpty()) {
        QVERIFY(lines.isEmpty());
        return;
    }
    // The statements go into an indented Python block, so lines inside a longer statement need the
    // four blanks too.
    for (const QString &line : text.split(QLatin1Char('\n')))
        QVERIFY2(line.startsWith(QLatin1String("    ")), qPrintable(line));
}

// The set has a company name but no amounts, so no topical section has anything to show and their
// slides are expected to be deleted.
void TaxSlideGroupsTest::deckScript()
{
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    FinancialStatementSet statements;
    statements.companyName = QStringLiteral("甲乙科技有限公司");
    QString script;
    QString deck;
    QString error;
    QVERIFY2(BuildTaxPresentationScript(statements, TaxRiskScore(), false, script, deck, error, 1, 8, 1, 2, 0),
             qPrintable(error));
    QVERIFY(deck.startsWith(job.path() + QStringLiteral("/report/税务报告_")));
    QVERIFY2(QRegularExpression(QStringLiteral("/dc_sw_ppt\\d+\\.py$")).match(script).hasMatch(), qPrintable(script));
    QFile file(script);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains(QStringLiteral("sw_red.pptx")));
    QVERIFY(text.contains(QStringLiteral("税务风险评估报告")));
    QVERIFY(text.contains(QStringLiteral("slide104 = prs.slides[104]")));
    QVERIFY(text.contains(QStringLiteral("prs.slides[105]")));
    // Every topical slide goes, from the highest down.
    QVERIFY(text.contains(QStringLiteral("delete_slide100 = prs.slides[100]")));
    QVERIFY(text.contains(QStringLiteral("delete_slide1 = prs.slides[1]")));
    QVERIFY(!text.contains(QStringLiteral("delete_slide104")));
    QVERIFY(text.contains(QStringLiteral("slide101 = prs.slides[101]")));
    QVERIFY(text.contains(QStringLiteral("delete_slide103 = prs.slides[103]")));   // six dimensions
    QVERIFY(!text.contains(QStringLiteral("delete_slide102")));
    // The blank after the name keeps the pattern to this one variable; the cover must not be
    // deleted.
    QVERIFY(!text.contains(QStringLiteral("delete_slide0 ")));
    // Slides are addressed by position. Deleting slide 1 first would move every later one down by
    // one, and the next index would hit the wrong slide, hence the order from high to low.
    QVERIFY(text.indexOf(QStringLiteral("delete_slide100")) < text.indexOf(QStringLiteral("delete_slide1 ")));
    // The note on inconsistent figures appears only with a recorded break; the set has none so
    // far.
    QVERIFY(!text.contains(QStringLiteral("check_note")));

    // Statements that do not add up: the cover says so.
    StatementIdentityBreak found;
    found.statement = QStringLiteral("资产负债表");
    found.line = QStringLiteral("资产总计");
    found.column = QStringLiteral("期末余额");
    found.read = 100;
    found.expected = 90;
    found.from = QStringLiteral("“负债和所有者权益总计”");
    statements.identityBreaks << found;
    // Builds again in the same job. The script path is filled anew by the call, so the file is
    // opened through it and not through the earlier one.
    QVERIFY2(BuildTaxPresentationScript(statements, TaxRiskScore(), false, script, deck, error, 1, 8, 1, 2, 0),
             qPrintable(error));
    QFile broken(script);
    QVERIFY(broken.open(QIODevice::ReadOnly));
    const QString told = QString::fromUtf8(broken.readAll());
    const int cover = told.indexOf(QStringLiteral("slide0 = prs.slides[0]"));
    const int note = told.indexOf(QStringLiteral("check_note = slide0.shapes.add_textbox("));
    // The note has to be added after slide0 is assigned, since it uses that variable, and before
    // the script turns to slide 1.
    QVERIFY(cover >= 0 && note > cover && note < told.indexOf(QStringLiteral("prs.slides[1]")));
    QVERIFY(told.contains(QStringLiteral("报表自身的数字不一致，请核对原表\\n") + found.Text() + QStringLiteral("。")));
}

// Tests both sides of each limit: below 60 is one colour, 60 to 79 the second, 80 and above the
// third.
void TaxSlideGroupsTest::scoreBands()
{
    QCOMPARE(TaxScoreBandColour(59), QStringLiteral("#d64f1a"));
    QCOMPARE(TaxScoreBandColour(60), QStringLiteral("#dac90c"));
    QCOMPARE(TaxScoreBandColour(79), QStringLiteral("#dac90c"));
    QCOMPARE(TaxScoreBandColour(80), QStringLiteral("#60a713"));
}

void TaxSlideGroupsTest::gauge_data()
{
    QTest::addColumn<int>("score");
    // The scale from 0 to 100 covers a half circle, so a point is 1.8 degrees: 75 gives 135.00.
    // The script subtracts this from 180, which puts 0 at the left end and 100 at the right.
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("colour");
    QTest::newRow("75") << 75 << "arrow_angle=180-135.00" << "fc='#dac90c'";
    QTest::newRow("100 points right") << 100 << "arrow_angle=180-180.00" << "fc='#60a713'";
    QTest::newRow("0 points left") << 0 << "arrow_angle=180-0.00" << "fc='#d64f1a'";
}

void TaxSlideGroupsTest::gauge()
{
    QFETCH(int, score);
    QFETCH(QString, angle);
    QFETCH(QString, colour);
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    TaxRiskScore record;
    record.overallScore = score;
    QString error;
    QVERIFY(WriteTaxScoreGaugeChart(FinancialStatementSet(), record, error, 1, 6));
    // The first chart of a new job is chart-1.py, which is why the job is started inside the test.
    QFile file(job.filePath(QStringLiteral("chart-1.py")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains(angle), qPrintable(text));
    QVERIFY(text.contains(colour));
    QVERIFY(text.contains(QStringLiteral("title = '%1分'").arg(score)));
    QVERIFY(text.contains(QStringLiteral("/report/pic/fs.png\"")));
}

void TaxSlideGroupsTest::scoreSlide()
{
    TaxRiskScore record;
    record.overallScore = 82;
    record.verdict = QStringLiteral("税务健康状况良好");
    // Three notes for a list with more places: the third, built with i = 2, lands in A3, and A4
    // stays without one.
    for (int i = 0; i < 3; ++i)
        record.abnormalNotes.append({i, QStringLiteral("维度%1").arg(i), QStringLiteral("注意%1").arg(i)});
    ScriptLines lines;
    SlidesToDelete deletions;
    QString error;
    QVERIFY(WriteTaxScoreSlide(FinancialStatementSet(), record, lines, deletions, error, 1, 6));
    const QString text = lines.join(QLatin1Char('\n'));
    QVERIFY(text.contains(QStringLiteral("\"score\": \"82分\", \"status\": \"税务健康状况良好\"")));
    // Places without a note are given a single blank, so the placeholder text of the template does
    // not remain on the slide.
    QVERIFY2(text.contains(QStringLiteral("\"A3-1\": \"维度2\", \"A3-2\": \"注意2。\", \"A4-1\": \" \", "
                                          "\"A4-2\": \" \"}")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("\"B1-1\": \" \", \"B1-2\": \" \"")));
    QVERIFY(deletions.isEmpty());
}

void TaxSlideGroupsTest::dimensionSlide_data()
{
    // The seventh dimension counts only if it was evaluated. Slides 102 and 103 are the two
    // layouts; the one that is not used goes.
    QTest::addColumn<bool>("seventh");
    QTest::addColumn<QString>("slide");
    QTest::addColumn<int>("deleted");
    QTest::newRow("six dimensions") << false << "slide102" << 103;
    QTest::newRow("seven dimensions") << true << "slide103" << 102;
}

void TaxSlideGroupsTest::dimensionSlide()
{
    QFETCH(bool, seventh);
    QFETCH(QString, slide);
    QFETCH(int, deleted);
    TaxRiskScore record;
    record.Dimension(TaxDimension::ProfitGains).evaluated = seventh;
    // Scores are shown out of 10 and weights in percent: 0.05 becomes 0.5/10 and a weight of 2.5
    // becomes 25%. The third dimension is left at its default and is expected as 10/10.
    record.dimensions[0].score = 0.05;
    record.dimensions[0].weight = 2.5;
    record.dimensions[1].score = 0.85;
    ScriptLines lines;
    SlidesToDelete deletions;
    QString error;
    QVERIFY(WriteTaxDimensionScoreSlide(FinancialStatementSet(), record, lines, deletions, error, 1, 6));
    QCOMPARE(deletions, QList<int>{deleted});
    const QString text = lines.join(QLatin1Char('\n'));
    // Cuts off the five letters of "slide" and leaves the number, 102 or 103.
    const QString index = slide.mid(5);
    QVERIFY(text.contains(slide + QStringLiteral(" = prs.slides[") + index + QStringLiteral("]")));
    QVERIFY2(text.contains(QStringLiteral("{\"1-1\": \"得分：0.5/10\", \"1-2\": \"权重：25%\"}")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("\"2-1\": \"得分：8.5/10\"")));
    QVERIFY(text.contains(QStringLiteral("\"3-1\": \"得分：10/10\"")));
    // A full bar is 6.66 long and the score scales it: 0.05 * 6.66 = 0.333, written as 0.33. The
    // sixth bar has the default score and keeps the full length.
    QVERIFY(text.contains(QStringLiteral("modify_rounded_rectangle_length(prs, %1, 3, 0.33)").arg(index)));
    QVERIFY(text.contains(QStringLiteral("modify_rounded_rectangle_length(prs, %1, 18, 6.66)").arg(index)));
    QCOMPARE(text.contains(QStringLiteral("\"7-1\"")), seventh);
    // The seventh bar is shape 21, which may be addressed only on the layout that has it.
    QCOMPARE(text.contains(QStringLiteral(", 21, ")), seventh);

    QTemporaryDir job;
    // Starts a job for the radar chart alone, so its script is again the first one.
    BeginLegacyPptJob(job.path());
    QVERIFY(WriteTaxDimensionRadarChart(FinancialStatementSet(), record, error, 1, 7));
    QFile file(job.filePath(QStringLiteral("chart-1.py")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString chart = QString::fromUtf8(file.readAll());
    // The ring of maximum values needs as many entries as there are dimensions drawn, 6 or 7.
    QVERIFY(chart.contains(QStringLiteral("max_values = [10] * %1").arg(seventh ? 7 : 6)));
    QVERIFY(chart.contains(QStringLiteral("values = [0.50, 8.50, 10.00")));
    QCOMPARE(chart.contains(QStringLiteral("\"利润收益指标\"")), seventh);
    QVERIFY(chart.contains(QStringLiteral("color='#d9d9d9'")));
}

// No window is opened, so a main without a GUI is enough; the moc file is included because the
// test class is declared in this source.
QTEST_GUILESS_MAIN(TaxSlideGroupsTest)
#include "tax_slide_groups_test.moc"
