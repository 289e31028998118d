/*
 * Checks the builders of report styles, tables and chart scripts, mostly by looking for exact
 * fragments in the text they return. That text is template text, in which a literal brace is
 * written twice, so expected fragments hold "{{" and BracesDoubled looks for lone braces. The last
 * test joins such blocks into one page per style, lets ComposeChartReport turn it into a document
 * and opens that in a headless browser. Scripts in the page leave their findings as attributes on
 * the root element, where the test reads them from the dumped DOM.
 */
#include "tests/support/report_browser.h"

#include "common/chart_report_composer.h"
#include "common/chartjs_snippets.h"
#include "common/html_table_snippets.h"
#include "common/report_palette.h"
#include "common/report_styles.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// True when no brace stands alone: every "{" and "}" comes in a doubled pair.
bool BracesDoubled(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('{') && c != QLatin1Char('}'))
            continue;
        // The neighbour must be the same brace, so "{}" fails, and so does a brace that ends the
        // text.
        if (i + 1 >= text.size() || text.at(i + 1) != c)
            return false;
        // Steps over the second brace of the pair. Without it, that brace would be compared with
        // whatever follows, and "{{ x" would fail at the space. "{{{" still fails: one pair, then
        // a lone brace.
        ++i;
    }
    return true;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot
// with the same name, which then runs once per row.
class ReportSnippetsTest : public QObject
{
    Q_OBJECT
private slots:
    void RandomRange();
    void Pickers();
    void ThemeNames_data();
    void ThemeNames();
    void ColourTexts_data();
    void ColourTexts();
    void StyleLooks_data();
    void StyleLooks();
    void RandomLookIsLight();
    void FixedBlocks();
    void ChartScripts();
    void Tables_data();
    void Tables();
    void CaptionTips();
    void AmountRows();
    void PagesRenderInBrowser_data();
    void PagesRenderInBrowser();
};

// The bound of RandomUpTo is inclusive: 0 can give only 0, and 2 gives 0, 1 or 2.
void ReportSnippetsTest::RandomRange()
{
    for (int i = 0; i < 100; ++i)
        QCOMPARE(RandomUpTo(0), 0);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        const int value = RandomUpTo(2);
        // Has to come before the count: QVERIFY leaves the test on failure, so a value of 3 never
        // indexes past the array.
        QVERIFY(value >= 0 && value <= 2);
        ++counts[value];
    }
    // An even spread gives about 1000 per value with a standard deviation near 26, so the band of
    // 200 to either side practically never fails by chance, while a value that is left out or
    // strongly favoured does.
    for (const int count : counts)
        QVERIFY2(count > 800 && count < 1200, qPrintable(QString::number(count)));
}

// The pickers return colours through their arguments. The checks run for 50 rounds because a
// picker that sometimes repeats a colour could pass a single one.
void ReportSnippetsTest::Pickers()
{
    for (int round = 0; round < 50; ++round) {
        QString c[11];
        PickElevenColors(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10]);
        QSet<QString> eleven;
        for (const QString &colour : c) {
            QVERIFY(ReportColorPalette().contains(colour));
            eleven.insert(colour);
        }
        // A set drops duplicates, so a size of 11 means no colour was handed out twice.
        QCOMPARE(eleven.size(), 11);
        QString b[5];
        // With true as the last argument the five colours must come from the bright palette. The
        // four-colour call below passes false and is checked only for distinct colours.
        PickFiveColors(b[0], b[1], b[2], b[3], b[4], true);
        QSet<QString> five;
        for (const QString &colour : b) {
            QVERIFY2(BrightColorPalette().contains(colour), qPrintable(colour));
            five.insert(colour);
        }
        QCOMPARE(five.size(), 5);
        QString f[4];
        PickFourColors(f[0], f[1], f[2], f[3], false);
        QCOMPARE(QSet<QString>({f[0], f[1], f[2], f[3]}).size(), 4);
    }
    // Pins the palette sizes, so adding or removing a colour means changing these numbers too.
    QCOMPARE(ReportColorPalette().size(), 31);
    QCOMPARE(BrightColorPalette().size(), 16);
}

void ReportSnippetsTest::ThemeNames_data()
{
    QTest::addColumn<uint>("style");
    QTest::addColumn<QString>("theme");
    QTest::newRow("lively") << 0u << "light";
    QTest::newRow("dark") << 1u << "chalk";
    QTest::newRow("official") << 2u << "infographic";
    QTest::newRow("retro") << 3u << "romantic";
    QTest::newRow("simple") << 4u << "macarons";
    // A style number without a theme of its own falls back to "default". Style 5 has no row here
    // because its name is not fixed.
    QTest::newRow("beyond") << 9u << "default";
}

void ReportSnippetsTest::ThemeNames()
{
    QFETCH(uint, style);
    QFETCH(QString, theme);
    QCOMPARE(EchartsThemeName(style), theme);
    const QStringList any = {"default", "light", "dark", "chalk", "essos", "infographic", "macarons", "purple-passion",
                             "roma", "romantic", "shine", "vintage", "walden", "westeros", "wonderland"};
    // Style 5 may answer with any name in the list, so it is asked 30 times to make a stray name
    // likely to show up.
    for (int i = 0; i < 30; ++i)
        QVERIFY(any.contains(EchartsThemeName(5)));
}

// The functions under test run here, while the rows are built; ColourTexts only compares two
// finished texts.
void ReportSnippetsTest::ColourTexts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    // The hex pairs become decimal channels: 31 is 49, 6B is 107 and F3 is 243.
    QTest::newRow("hex") << RgbaText("#316BF3", 0.3) << "rgba(49, 107, 243, 0.3)";
    QTest::newRow("opaque") << RgbaText("#316BF3", 1) << "rgba(49, 107, 243, 1)";
    QTest::newRow("keyword") << RgbaText("red", 0.5) << "rgba(255, 0, 0, 0.5)";
    // Text that is no colour comes back unchanged and the alpha is dropped; the tuple form does
    // the same with "nope" below.
    QTest::newRow("not a colour") << RgbaText("notacolour", 0.5) << "notacolour";
    QTest::newRow("six digits of alpha") << RgbaText("#000000", 0.123456789) << "rgba(0, 0, 0, 0.123457)";
    // Qt reads eight hex digits as alpha, red, green, blue. The 80 in front is discarded and the
    // 0.2 passed in is used instead.
    QTest::newRow("alpha of the name ignored") << RgbaText("#80FF0000", 0.2) << "rgba(255, 0, 0, 0.2)";
    QTest::newRow("dark accent") << ThemeAccentRgba(0, 1, 0.3) << "rgba(131, 168, 254, 0.3)";
    QTest::newRow("light accent") << ThemeAccentRgba(0, 0, 0.3) << "rgba(49, 107, 243, 0.3)";
    // The second argument selects the colour set: 1 gives the lighter blue of the dark look, while
    // 2 gives the same colour as 0.
    QTest::newRow("kind 2 is light") << ThemeAccentRgba(0, 2, 0.3) << "rgba(49, 107, 243, 0.3)";
    QTest::newRow("retro accent") << ThemeAccentRgba(11, 3, 1) << RgbaText("#0e1a79", 1);
    // Channels are scaled to 0..1 and rounded to three decimals without trailing zeros: 49/255 is
    // 0.192, 107/255 is 0.4196 and so 0.42, 243/255 is 0.953.
    QTest::newRow("tuple") << ColorTupleText("#316BF3", 0.5) << "(0.192, 0.42, 0.953, 0.5)";
    QTest::newRow("white tuple") << ColorTupleText("#FFFFFF", 1) << "(1, 1, 1, 1)";
    QTest::newRow("invalid tuple") << ColorTupleText("nope", 1) << "nope";
}

void ReportSnippetsTest::ColourTexts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// Lists, for each fixed style, the background shared by card and page styles and some fragments
// that only the page styles are searched for.
void ReportSnippetsTest::StyleLooks_data()
{
    QTest::addColumn<uint>("style");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QStringList>("pageTraits");
    QTest::newRow("lively") << 0u << "#f5f7fa" << QStringList{"stat-12::after {{ background-color: #036d64", "'primary': '#3B82F6'"};
    // The ring around the card is the dark accent at alpha 0.3, and #83a8fe is the same colour in
    // hex (83 is 131, a8 is 168, fe is 254). The official row expects the same rule with the light
    // accent, 49, 107, 243.
    QTest::newRow("dark") << 1u << "#121212"
                          << QStringList{".card-bor1 {{ box-shadow: 0 4px 12px rgba(0, 0, 0, 0.00), 0 0 0 1px rgba(131, 168, 254, 0.3)",
                                         "stat-1::after {{ background-color: #83a8fe", "custom-hover", "'dark': '#e1e1e1'"};
    QTest::newRow("official") << 2u << "#f5f7fa" << QStringList{"#007bff", ".card-bor1 {{ box-shadow: 0 4px 12px rgba(0, 0, 0, 0.00), 0 0 0 1px rgba(49, 107, 243, 0.3)"};
    QTest::newRow("retro") << 3u << "#e9e4d4" << QStringList{"stat-12::after {{ background-color: #0e1a79", "custom-total-row", "'light': '#f1f5f9'"};
    QTest::newRow("simple") << 4u << "#f5f5f5" << QStringList{"'微软雅黑'", ".warning"};
}

// Checks one style's card and page text against its row, then the parts that do not depend on the
// style.
void ReportSnippetsTest::StyleLooks()
{
    QFETCH(uint, style);
    QFETCH(QString, background);
    QFETCH(QStringList, pageTraits);
    const QString card = ReportCardStyles(style);
    const QString page = ReportPageStyles(style);
    QVERIFY(card.contains(QStringLiteral("background-color: ") + background));
    QVERIFY(page.contains(QStringLiteral("background-color: ") + background));
    // A lone brace in a block would not survive as intended once the block is part of a template,
    // where braces come in pairs.
    QVERIFY(BracesDoubled(card));
    QVERIFY(BracesDoubled(page));
    for (const QString &trait : pageTraits)
        QVERIFY2(page.contains(trait), qPrintable(trait));
    // The two heads load different Font Awesome versions, 6.4.0 for cards and 4.7.0 for pages, so
    // an icon name that works in one may be unknown in the other.
    QVERIFY(card.contains(QLatin1String("cdnjs.cloudflare.com/ajax/libs/font-awesome/6.4.0/css/all.min.css")));
    QVERIFY(page.contains(QLatin1String("font-awesome@4.7.0")));
    // PagesRenderInBrowser depends on this: its page gets Chart.js from the page styles.
    QVERIFY(page.contains(QLatin1String("chart.js@4.4.8")));
    QVERIFY(card.contains(QLatin1String("tailwind.config")) && page.contains(QLatin1String("text/tailwindcss")));
    QVERIFY(page.contains(QLatin1String("'tt15': '#2196f3'")));
    // An unknown style gives an empty text here, unlike EchartsThemeName, which falls back to a
    // default name.
    QVERIFY(ReportCardStyles(7).isEmpty());
    QVERIFY(ReportPageStyles(6).isEmpty());
}

// Style 5 must give one of the looks 0, 2 and 4. Whole texts are compared, so ReportPageStyles has
// to return the same text each time it is called with one of these numbers.
void ReportSnippetsTest::RandomLookIsLight()
{
    const QSet<QString> allowed = {ReportPageStyles(0), ReportPageStyles(2), ReportPageStyles(4)};
    for (int i = 0; i < 20; ++i) {
        const QString page = ReportPageStyles(5);
        QVERIFY(allowed.contains(page));
        // Not implied by the line above: if one of the three allowed looks itself took on the dark
        // or retro background, membership in the set would still hold.
        QVERIFY(!page.contains(QLatin1String("#121212")) && !page.contains(QLatin1String("#e9e4d4")));
    }
}

// Covers the two style blocks that take no style number, by names that must be present and names
// that must not.
void ReportSnippetsTest::FixedBlocks()
{
    const QString deregistration = DeregistrationReportStyles();
    const QString base = ReportBaseStyle();
    QVERIFY(BracesDoubled(deregistration));
    QVERIFY(BracesDoubled(base));
    for (const char *name : {"account-entry", "chapter-title", "step-number", "badge", "'debt': '#F87272'", "'lyellow': '#fefef2'"})
        QVERIFY2(deregistration.contains(QLatin1String(name)), name);
    // The numbered card and stat rules belong to the styled pages and have to stay out of this
    // block.
    QVERIFY(!deregistration.contains(QLatin1String("card-header-1")));
    QVERIFY(!deregistration.contains(QLatin1String("stat-1::after")));
    // The lively page rules, so the header's sub-title line is styled too.
    for (const char *rule : {".sub-title {{", ".data-card {{", ".highlight-green {{", ".cy-h-container {{",
                             ".highlight {{ color: #1E5FBB", "th {{ background-color: #f8f9fa; color: #333",
                             "th, td {{ padding: 12px"})
        QVERIFY2(deregistration.contains(QLatin1String(rule)), rule);
    QVERIFY(!deregistration.contains(QLatin1String("table-container")));
    QVERIFY(!deregistration.contains(QLatin1String("position: sticky")));
    for (const char *name : {"report-container", "shareholder-pros-cons", "gp-badge", "synergy-title", "bootstrap@5.3.0"})
        QVERIFY2(base.contains(QLatin1String(name)), name);
    // The base style builds on Bootstrap, so neither the Tailwind script nor a Tailwind utilities
    // block may appear in it.
    QVERIFY(!base.contains(QLatin1String("cdn.tailwindcss.com")));
    QVERIFY(!base.contains(QLatin1String("@layer utilities")));
}

// Checks the Chart.js builders as text: colours by score and style, names made from the canvas id,
// and the form shared by the returned lists.
void ReportSnippetsTest::ChartScripts()
{
    // Two entries come back: the doughnut for the total score first, then the radar chart with its
    // dimension label.
    QStringList score = ScoreDoughnutHtml("overallScoreChart", "radarChart", "'a', 'b'", "5, 6", 80, 0);
    QCOMPARE(score.size(), 2);
    QVERIFY(score.at(0).contains(QLatin1String("'#165DFF'")) && score.at(0).contains(QLatin1String("'#36CFC9'")));
    // The doughnut's data is the score plus 0.03 and the rest up to 100: 80 gives 80.03 and 19.97.
    // A score of 0 therefore still has a first slice, 0.03 against 99.97.
    QVERIFY(score.at(0).contains(QLatin1String("[80.03, 19.97]")));
    // The colour follows the score band: 79 is already below the band of 80, and 59 falls into a
    // lower one again.
    QVERIFY(ScoreDoughnutHtml("d", "r", "", "", 79, 0).at(0).contains(QLatin1String("'#e55c09'")));
    QVERIFY(ScoreDoughnutHtml("d", "r", "", "", 59, 0).at(0).contains(QLatin1String("'#7e2d8f'")));
    QVERIFY(ScoreDoughnutHtml("d", "r", "", "", 0, 0).at(0).contains(QLatin1String("[0.03, 99.97]")));
    QVERIFY(score.at(1).contains(QString::fromUtf8("'维度得分'")));
    const QStringList doughnut = DoughnutChartScript("c", "T", {"a", "b", "c", "d", "e", "f", "g"}, "1,2,3,4,5,6,7",
                                                     "1,2,3,4,5,6,7", 1);
    const QString text = doughnut.join(QLatin1Char('\n'));
    // Captures the first backgroundColor list; the second expression then picks the quoted rgba
    // entries out of it, because splitting at commas would cut the colours apart.
    const QRegularExpression backgrounds(QStringLiteral("backgroundColor: \\[([^\\]]*)\\]"));
    QStringList colours;
    auto entries = QRegularExpression(QStringLiteral("'rgba\\([^)]*\\)'")).globalMatch(backgrounds.match(text).captured(1));
    while (entries.hasNext())
        colours.append(entries.next().captured(0));
    QCOMPARE(colours.size(), 7);
    // With seven labels, the seventh slice has the same colour as the fifth.
    QCOMPARE(colours.at(4), colours.at(6));
    // Text is light grey in style 1; the next check expects dark grey for style 0.
    QVERIFY(text.contains(QLatin1String("color: '#cecece'")));
    QVERIFY(DoughnutChartScript("c", "T", {"a"}, "1", "1", 0).join(QString()).contains(QLatin1String("color: '#333'")));
    // The canvas id also becomes part of a const name, as in SYZ_qcqm_temp, so it has to be usable
    // inside a JavaScript identifier. The unit is appended to the series name given by the caller.
    const QString line = LineChartScript("SYZ_qcqm", true, "'a', 'b'", QString::fromUtf8("上期"), "1, 2",
                                         QString::fromUtf8("本期"), "3, 4", 0).join(QLatin1Char('\n'));
    QVERIFY(line.contains(QString::fromUtf8("label: '上期（万元）', data: syz_sq_linedata")));
    QVERIFY(line.contains(QLatin1String("const SYZ_qcqm_temp = document.getElementById('SYZ_qcqm')")));
    // The flag decides which way round the label positions go: true gives top, else bottom, and
    // false swaps the two.
    QVERIFY(line.contains(QLatin1String("? 'top' : 'bottom'")));
    QVERIFY(LineChartScript("x", false, "", "a", "", "b", "", 0).join(QString()).contains(QLatin1String("? 'bottom' : 'top'")));
    // The shape the builders share: the script element opens in the first entry and closes in the
    // last, so a caller has to keep all entries in order. Braces are checked entry by entry, so no
    // pair may be split between two entries.
    for (const QStringList &lines : {score, doughnut, LineChartScript("x", false, "'a'", "a", "1", "b", "2", 1),
                                     BarChartScript("x", "'a'", "a", "1", "b", "2", 0),
                                     MultiBarChartScript("x", {"a"}, {"s1", "s2", "s3", "s4", "s5", "s6"}, {"1", "2", "3", "4", "5", "6"}, 0)}) {
        QVERIFY(lines.first().startsWith(QLatin1String("<script>")));
        QVERIFY(lines.last().endsWith(QLatin1String("</script>")));
        for (const QString &piece : lines)
            QVERIFY2(BracesDoubled(piece), qPrintable(piece));
    }
    const QString multi = MultiBarChartScript("x", {"a"}, {"s1", "s2", "s3", "s4", "s5", "s6"}, {"1", "2", "3", "4", "5", "6"}, 0).join(QString());
    // One hit per data series, so each of the six has to carry the setting.
    QCOMPARE(multi.count(QLatin1String("barPercentage: 0.5")), 6);
}

// The tables are built here, row by row; Tables only searches the finished text. The first entry
// of the rows is the header, the others are body rows.
void ReportSnippetsTest::Tables_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");
    const TableRows rows = {{"项目", "本期", "变动"}, {"收入", "12.30", "+5.00%"}, {"成本", "--", "-3.10%"}};
    // The last body row gets the total look and the ones before it get the bordered look, whatever
    // their labels say.
    QTest::newRow("indicator total row") << IndicatorTableHtml(rows, 0)
                                         << QStringList{"<tr class=\"bg-gray-50 font-medium\">", "<tr class=\"border-b border-gray-100 hover:bg-gray-50\">",
                                                        "<th class=\"py-3 text-right text-sm font-medium text-neutral\">本期</th>",
                                                        "<td class=\"py-3 text-sm text-right text-gray-800 number-format\">12.30</td>"}
                                         << QStringList{};
    // A single body row is also the last, so it takes the total look, here the retro one, and no
    // bordered row is left.
    QTest::newRow("indicator one body row") << IndicatorTableHtml({{"a", "b"}, {"c", "d"}}, 3)
                                            << QStringList{"<tr class=\"custom-total-row font-medium\">"}
                                            << QStringList{"border-gray-100"};
    QTest::newRow("indicator dark") << IndicatorTableHtml(rows, 1)
                                    << QStringList{"<tr class=\"border-b border-gray-500\">", "text-gray-400"} << QStringList{};
    // This overload takes a caption but does not write it into the table; what it changes is the
    // layout class.
    QTest::newRow("indicator caption form") << IndicatorTableHtml(QStringLiteral("隐藏"), rows, 0) << QStringList{"h-auto"}
                                            << QStringList{"隐藏"};
    // Highlighted columns count from 1: {1, 3} colours the label and the change red and leaves
    // column 2 in its normal weight. Header cells are not highlighted.
    QTest::newRow("comparison highlights")
        << ComparisonTableHtml(rows, {1, 3}, 0)
        << QStringList{"<td class=\"py-2 px-3 border border-gray-200 text-left text-red-500\">收入</td>",
                       "<td class=\"py-2 px-3 border border-gray-200 text-right font-medium\">12.30</td>",
                       "<td class=\"py-2 px-3 border border-gray-200 text-right text-red-500\">+5.00%</td>",
                       "<th class=\"py-2 px-3 border border-gray-200 text-left\">项目</th>"}
        << QStringList{};
    QTest::newRow("comparison retro shade") << ComparisonTableHtml(rows, {}, 3) << QStringList{"border-gray-400"} << QStringList{};
    // The leading sign selects the colour: "+" is success and "-" is danger. The placeholder "--"
    // also starts with a minus but stays uncoloured, as does a number without a sign.
    QTest::newRow("item signs")
        << ItemTableHtml({{"项目", "a", "b", "c", "d"}, {"收入", "+5.00%", "-3.10%", "--", "12.30"}}, 0)
        << QStringList{"<td class=\"px-6 py-4 whitespace-nowrap text-right text-success\">+5.00%</td>",
                       "<td class=\"px-6 py-4 whitespace-nowrap text-right text-danger\">-3.10%</td>",
                       "<td class=\"px-6 py-4 whitespace-nowrap text-right\">--</td>",
                       "<td class=\"px-6 py-4 whitespace-nowrap text-right\">12.30</td>",
                       "<div class=\"overflow-x-auto rounded-lg border border-gray-200\">",
                       "<tbody class=\"bg-white divide-y divide-gray-200\">"}
        << QStringList{};
    QTest::newRow("item simple") << ItemTableHtml(rows, 4) << QStringList{"<div class=\"overflow-x-auto\">"} << QStringList{"rounded-lg"};
    QTest::newRow("item dark") << ItemTableHtml(rows, 1) << QStringList{"bg-gray-800 divide-y", "divide-gray-500"} << QStringList{};
    // A header without body rows still gives a table with an empty body, while the next two cases
    // give no markup at all.
    QTest::newRow("header only") << IndicatorTableHtml({{"a"}}, 0) << QStringList{"<tbody>", "</tbody>"} << QStringList{"<td"};
    QTest::newRow("no rows") << ComparisonTableHtml({}, {}, 0) << QStringList{} << QStringList{"<"};
    QTest::newRow("empty header") << ItemTableHtml({{}}, 0) << QStringList{} << QStringList{"<"};
}

void ReportSnippetsTest::Tables()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    // The newline between entries means that an expected piece is found only if it lies within one
    // entry.
    const QString text = lines.join(QLatin1Char('\n'));
    for (const QString &piece : expected)
        QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral("\n--- in ---\n") + text));
    for (const QString &piece : absent)
        QVERIFY2(!text.contains(piece), qPrintable(piece));
}

// Covers the formula tips and the highlight of the captioned table.
void ReportSnippetsTest::CaptionTips()
{
    // The last row puts an indicator name in the value column and an unknown label in the first.
    // Neither may get a tip, which leaves two tips for the two known labels.
    const TableRows rows = {{"指标", "值"}, {"流动比率", "1.2"}, {"资产负债率", "40%"}, {"其他", "流动比率"}};
    const QString tips = CaptionedTableHtml(QString::fromUtf8("关键财务指标"), rows, {2}, 1).join(QLatin1Char('\n'));
    QVERIFY(tips.contains(QString::fromUtf8("<td>流动比率 <span title=\"流动比率：流动资产÷流动负债\" style=\"color:#276386\">ⓘ</span></td>")));
    QVERIFY(tips.contains(QString::fromUtf8("资产负债率：总负债÷总资产×100%")));
    QCOMPARE(tips.count(QString::fromUtf8("ⓘ")), 2);
    QVERIFY(tips.contains(QLatin1String("<caption style=\"font-size: 15px; color: white; font-weight: bold;\">")));
    QVERIFY(tips.contains(QLatin1String("<td class=\"highlight\">1.2</td>")));
    QVERIFY(!tips.contains(QLatin1String("thead")));
    // The tips depend on the caption: the same rows under another caption get none, even when that
    // caption is itself an indicator name.
    const QString plain = CaptionedTableHtml(QString::fromUtf8("流动比率"), rows, {}, 0).join(QLatin1Char('\n'));
    QVERIFY(!plain.contains(QString::fromUtf8("ⓘ")));
    QVERIFY(plain.contains(QLatin1String("<caption style=\"font-size: 15px; font-weight: bold;\">")));
}

// Names and amounts are matched by position. A zero amount drops its row, so three pairs give two
// rows; the others are written with two decimals and keep their sign.
void ReportSnippetsTest::AmountRows()
{
    const QStringList lines = AmountRowsHtml({"零", "甲", "乙"}, {0, 12.5, -3});
    const QString text = lines.join(QLatin1Char('\n'));
    // The space after "tr" limits the count to rows that have attributes.
    QCOMPARE(text.count(QLatin1String("<tr ")), 2);
    QVERIFY(text.contains(QString::fromUtf8(">甲</td>")) && text.contains(QLatin1String(">12.50</td>")));
    QVERIFY(text.contains(QLatin1String(">-3.00</td>")));
    QVERIFY(!text.contains(QString::fromUtf8("零")));
    // Without any amounts the four entries around the rows still come back.
    QCOMPARE(AmountRowsHtml({}, {}).size(), 4);
}

// The accent is the computed colour of an element with the class text-tt1, in the rgb() form
// browsers report for opaque colours. Only the dark style differs.
void ReportSnippetsTest::PagesRenderInBrowser_data()
{
    QTest::addColumn<uint>("style");
    QTest::addColumn<QString>("accent");
    QTest::newRow("lively") << 0u << "rgb(49, 107, 243)";
    QTest::newRow("dark") << 1u << "rgb(131, 168, 254)";
    QTest::newRow("official") << 2u << "rgb(49, 107, 243)";
    QTest::newRow("retro") << 3u << "rgb(49, 107, 243)";
    QTest::newRow("simple") << 4u << "rgb(49, 107, 243)";
}

// Puts the snippets together as a report does and proves that they run side by side, which the
// text checks above cannot show.
void ReportSnippetsTest::PagesRenderInBrowser()
{
    // A tax-risk style page: head block, tables and every Chart.js snippet,
    // composed like a report and opened in the browser.
    QFETCH(uint, style);
    QFETCH(QString, accent);
    QStringList body;
    // The C++ escapes leave a backslash before each quote in the template. Composing has to remove
    // it, or the id would contain the backslash and quotes and the check script would not find
    // "tt".
    body << QStringLiteral("<p id=\\\"tt\\\" class=\\\"text-tt1 font-bold\\\">accent</p>");
    body << QStringLiteral("<div style=\\\"width:300px;height:300px\\\"><canvas id=\\\"overallScoreChart\\\"></canvas></div>")
         << QStringLiteral("<div style=\\\"width:300px;height:300px\\\"><canvas id=\\\"radarChart\\\"></canvas></div>");
    body << ScoreDoughnutHtml("overallScoreChart", "radarChart", "'税负率相关指标', '往来款风险', '利润收益指标'", "6, 8, 4", 72, style);
    // The canvases go in ahead of their scripts, so a script that looks up its canvas while the
    // page is being parsed finds it.
    for (const char *id : {"dn", "ln", "br", "mb"})
        body << QStringLiteral("<div style=\\\"width:500px;height:260px\\\"><canvas id=\\\"%1\\\"></canvas></div>").arg(QLatin1String(id));
    body << DoughnutChartScript("dn", QString::fromUtf8("构成"), {"甲", "乙", "丙"}, "30, 50, 20", "3.5, 5.25, 2", style);
    body << LineChartScript("ln", true, "'一月', '二月'", QString::fromUtf8("上期"), "1.5, 2", QString::fromUtf8("本期"), "2, 3.25", style);
    body << BarChartScript("br", "'一月', '二月'", QString::fromUtf8("上期"), "1.5, 2", QString::fromUtf8("本期"), "2, 3.25", style);
    body << MultiBarChartScript("mb", {"一月", "二月"}, {"甲", "乙", "丙"}, {"1, 2", "2, 3", "3, 1"}, style);
    const TableRows rows = {{"项目", "本期", "变动"}, {"收入", "12.30", "+5.00%"}, {"合计", "--", "-3.10%"}};
    body << IndicatorTableHtml(rows, style) << ComparisonTableHtml(rows, {2}, style) << ItemTableHtml(rows, style)
         << CaptionedTableHtml(QString::fromUtf8("关键财务指标"), {{"指标", "值"}, {"流动比率", "1.2"}}, {2}, style);
    // Runs after load, counts the ids for which Chart.js knows a chart and stores the count and
    // the accent colour on the root element, because the dumped DOM is all the test gets back. The
    // braces are doubled like those of the other blocks.
    QString check = QStringLiteral(
        "<script>window.addEventListener('load', function () {{ var ids = ['overallScoreChart', 'radarChart', 'dn', 'ln', 'br', 'mb']; "
        "var drawn = ids.filter(function (id) {{ return !!Chart.getChart(id); }}).length; "
        "document.documentElement.setAttribute('data-chartjs', String(drawn)); "
        "document.documentElement.setAttribute('data-accent', getComputedStyle(document.getElementById('tt')).color); "
        "}});</script>");
    // The marker comes with single braces, so they are doubled here to pass through the composer.
    // In the page it stands before the styles and their scripts, so that it is already listening
    // when those fail.
    QString errorMarker = ScriptErrorMarker();
    errorMarker.replace(QLatin1String("{"), QLatin1String("{{")).replace(QLatin1String("}"), QLatin1String("}}"));
    // The blocks hold no backslashes, so the page can be a template as it is.
    const QString reportTemplate = QStringLiteral("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n")
                                   + errorMarker + QLatin1Char('\n') + ReportPageStyles(style) + QStringLiteral("</head>\n<body>\n")
                                   + body.join(QLatin1Char('\n')) + QLatin1Char('\n') + check + QStringLiteral("\n</body>\n</html>\n");
    QVERIFY(!reportTemplate.contains(QLatin1Char('\\')) || reportTemplate.contains(QLatin1String("\\\"")));
    QString document;
    QString error;
    QVERIFY2(ComposeChartReport(QString(), reportTemplate, int(style), &document, &error), qPrintable(error));
    // A pair left over would reach the browser as broken CSS or script.
    QVERIFY(!document.contains(QLatin1String("{{")));
    QTemporaryDir folder;
    // A failed check leaves the function at once, so the folder stays on disk and the path in the
    // messages can be opened. Removal is switched on again only at the very end, when everything
    // has passed.
    folder.setAutoRemove(false);
    QVERIFY(CopyReportAssets(folder.path(), &error));
    const QString path = folder.filePath(QStringLiteral("page.html"));
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(document.toUtf8());
    // QSaveFile puts the page at its final path only on commit, which also reports earlier write
    // errors, so this must succeed before the browser is started.
    QVERIFY(file.commit());
    const QString dom = DumpRenderedDom(path, {QStringLiteral("data-chartjs"), QStringLiteral("data-accent")}, &error);
    QVERIFY2(!dom.isEmpty(), qPrintable(error));
    const QRegularExpression scriptError(QStringLiteral("data-script-error=\"([^\"]*)\""));
    // Checked before the chart count, since a script error is often the reason for a missing chart
    // and its text says more than a wrong number.
    QVERIFY2(!scriptError.match(dom).hasMatch(), qPrintable(scriptError.match(dom).captured(1) + QStringLiteral(" in ") + path));
    // Six is the number of ids in the check script; a chart added to the page needs a change in
    // both places.
    QVERIFY2(dom.contains(QLatin1String("data-chartjs=\"6\"")), qPrintable(path));
    // Holds only if the browser really applied the style's own colour to the class, which finding
    // the class name in the text would not prove.
    QVERIFY2(dom.contains(QStringLiteral("data-accent=\"%1\"").arg(accent)), qPrintable(path));
    folder.setAutoRemove(true);
}

// Runs without a GUI application; the pages are drawn by the separate headless browser.
QTEST_GUILESS_MAIN(ReportSnippetsTest)
#include "report_snippets_test.moc"
