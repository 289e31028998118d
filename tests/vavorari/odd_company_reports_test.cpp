/*
 * Runs the worker on workbooks made by a script and compares the texts and figures of its review,
 * HTML reports and deck with expected ones. initTestCase prepares the install tree and the
 * workbooks; after that the tests pull what they need through Reviewed, Export, Deck and
 * SummaryText. Reviewed checks and reviews a company once and keeps its worker, Export asks that
 * worker for a file, and Deck turns an exported deck into text. The results are kept per company
 * in the test object, so the tests share them and do not depend on which runs first. A step that
 * fails yields an empty path or text, which the tests turn into a failure.
 */
#include "common/random_picker.h"
#include "reports/scripted/install_scripted_presentations.h"
#include "reports/templates/install_template_reports.h"
#include "tests/reports/scripted/scripted_test_support.h"
#include "tests/support/fixture_script.h"
#include "tests/support/test_install_tree.h"
#include "tests/vavorari/workspace_over_worker.h"
#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/business_vavorari_worker.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <map>
#include <memory>

namespace {

// A file that cannot be opened reads as an empty text. That includes the empty path of a failed
// Export, so one check for an empty text in the tests covers both.
QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The page as a reader sees it: no scripts or styles, no markup, a line a
// block.
QString Shown(QString html)
{
    // These go first and with their contents: the tag removal below would take only the tags and
    // leave code and style rules standing as text. The dot has to match line ends, since such
    // blocks run over several lines.
    html.remove(QRegularExpression(QStringLiteral("<script.*?</script>|<style.*?</style>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    // Has to come before the tags are removed, or neighbouring cells would run together. With cell
    // ends as line ends, a table row reads as "营业收入\n120.00", the form the expected texts use.
    html.replace(QRegularExpression(QStringLiteral("<(br|/p|/tr|/td|/th|/div|/h\\d|/li|/span|/small)[^>]*>")),
                 QStringLiteral("\n"));
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    QStringList lines;
    // Indentation and blank lines go, so an expected text with \n in it matches however the markup
    // is laid out.
    for (const QString &line : html.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines.join(QLatin1Char('\n'));
}

// The margin cards of the HTML report, "value|name|note" each.
QStringList HtmlCards(const QString &html)
{
    // The captures are value, name and note in the order of the markup. They are lazy, so a match
    // ends at the first closing tag and does not run on into the next card.
    const QRegularExpression card(
        QStringLiteral("<div class=\"data-card\">\\s*<span[^>]*>(.*?)</span>\\s*<p><b>(.*?)</b></p>\\s*<small>(.*?)</small>"),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList cards;
    for (auto m = card.globalMatch(html); m.hasNext();) {
        const auto found = m.next();
        cards << found.captured(1) + QLatin1Char('|') + found.captured(2) + QLatin1Char('|') + found.captured(3);
    }
    return cards;
}

// A percentage right after a margin's name, within its clause (on the
// next line, where a card sets the value under the name).
const QRegularExpression &MarginWithFigure()
{
    // Up to 12 characters may stand between name and number, line ends included, but no 。, ； or ，.
    // So "毛利率\n0.00%" matches, while "毛利率\n本期营业收入为0，无此比率" does not: its 0 is followed by a comma
    // and not by a percent sign.
    static const QRegularExpression pattern(
        QStringLiteral("(毛利率|利润率|净利率)[^。；，]{0,12}?[-0-9.]+\\s*%"));
    return pattern;
}

}   // namespace

// Companies whose years are not the usual one, from their workbooks through
// the worker's check and review to the financial-condition report, its deck
// and the tax report: a start-up without sales, a loss with negative equity,
// a result of exactly 0 and the year of the first sales.
class OddCompanyReportsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the tests. A slot ending in _data fills the table for the
    // test of the same name, which then runs once per row.
    void initTestCase();
    void MarginCards_data();
    void MarginCards();
    void NoMarginWithoutRevenue_data();
    void NoMarginWithoutRevenue();
    void KeyIndicatorTrend_data();
    void KeyIndicatorTrend();
    void Verdicts_data();
    void Verdicts();
    void FiguresAsStated_data();
    void FiguresAsStated();

private:
    // What is kept of one company. The worker stays alive after the review because Export hands
    // the summary's vavorariId back to it.
    struct Run {
        std::unique_ptr<BusinessVavorariWorker> worker;
        VavorariSummary summary;
        std::map<QString, QString> exports;   // "type format" -> path
    };
    // The reference stays valid while other companies are added, as std::map does not move its
    // elements.
    Run &Reviewed(const QString &company);
    QString Export(const QString &company, const QString &type, const QString &format);
    QString Deck(const QString &company);
    QString SummaryText(const QString &company);

    // Members are destroyed in reverse order: the workers in m_runs go before the tree whose
    // folders they were given, and m_fixedTexts goes before the picker it was built from.
    TestInstallTree m_tree;
    FixedIndexPicker m_picker {0};
    std::unique_ptr<ScopedRandomPicker> m_fixedTexts;
    std::map<QString, Run> m_runs;
    std::map<QString, QString> m_decks;
};

void OddCompanyReportsTest::initTestCase()
{
    // Reviewed takes a VavorariSummary out of the arguments a QSignalSpy recorded, and the spy can
    // record only types known to Qt's meta-type system.
    RegisterVavorariMetaTypes();
    InstallTemplateReports();
    InstallScriptedPresentations();
    // The same texts for the same figures, whatever the run.
    m_fixedTexts = std::make_unique<ScopedRandomPicker>(m_picker);
    m_tree.UseOwnLocalAppData();
    m_tree.KeepOnFailure();
    // The environment is set before any worker exists, since Reviewed makes them only when a test
    // first asks for a company.
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    UseBuiltScriptedPresentations(m_tree);
    // The script writes the workbooks into the fixtures folder, where Reviewed looks for the
    // company's name with .xlsx. An empty result means success; otherwise it is the message shown,
    // and Qt Test skips the tests when this slot fails.
    const QString made = RunFixtureScript(
        QStringLiteral(QRX_SOURCE_ROOT "/tests/vavorari/scripts/make_odd_companies.py"),
        {m_tree.Path(QStringLiteral("fixtures"))});
    QVERIFY2(made.isEmpty(), qPrintable(made));
}

OddCompanyReportsTest::Run &OddCompanyReportsTest::Reviewed(const QString &company)
{
    // Adds an empty entry for a new company. A worker in it means the review has been tried, so a
    // failed one is not repeated: its summary stays as constructed, and later calls return it at
    // once.
    Run &run = m_runs[company];
    if (run.worker)
        return run;
    run.worker = std::make_unique<BusinessVavorariWorker>(
        new LegacyBusinessVavorariAdapter(m_tree.Path(QStringLiteral("out"))));
    VavorariParameters parameters;
    parameters.industry = QStringLiteral("manufacturing");
    parameters.taxpayerType = QStringLiteral("general");
    parameters.enterpriseSize = QStringLiteral("small-micro");
    parameters.region = QStringLiteral("urban");
    const QString module = QStringLiteral("financial-statements");
    const QStringList files {m_tree.Path(QStringLiteral("fixtures/") + company + QStringLiteral(".xlsx"))};
    // The spies have to be connected before the calls. Their counts are read straight after each
    // call without waiting, so this relies on the worker emitting its signals before Validate and
    // Review return.
    QSignalSpy checked(run.worker.get(), &BusinessVavorariWorker::ValidationFinished);
    QSignalSpy reviewed(run.worker.get(), &BusinessVavorariWorker::VavorariReady);
    QSignalSpy failed(run.worker.get(), &BusinessVavorariWorker::GenerationFailed);
    run.worker->Validate(module, 1, files, parameters);
    // Review runs only after a single ValidationFinished whose third argument is true. Otherwise
    // the reviewed spy stays empty and the warning below prints the fourth argument.
    if (checked.size() == 1 && checked[0][2].toBool())
        run.worker->Review(module, 2, files, parameters);
    if (reviewed.size() == 1) {
        run.summary = reviewed[0][2].value<VavorariSummary>();
    } else {
        // An empty spy has no first signal to read, so an empty QVariant stands in for it.
        qWarning().noquote() << company << "not reviewed:" << (checked.isEmpty() ? QVariant() : checked[0][3])
                             << (failed.isEmpty() ? QVariant() : failed[0][2]);
    }
    return run;
}

QString OddCompanyReportsTest::Export(const QString &company, const QString &type, const QString &format)
{
    Run &run = Reviewed(company);
    // A reference into the map, so the assignment at the end also stores the path. The key is type
    // and format, such as "financial pptx".
    QString &path = run.exports[type + QLatin1Char(' ') + format];
    // Returns a path already known, or the empty one when the review left no id to export by.
    if (!path.isEmpty() || run.summary.vavorariId.isEmpty())
        return path;
    VavorariExportRequest request;
    request.vavorariId = run.summary.vavorariId;
    request.reportType = type;
    request.format = format;
    request.financialHtmlTheme = QStringLiteral("official");
    request.taxHtmlTheme = QStringLiteral("official");
    if (format == QLatin1String("pptx"))
        request.pptTheme = QStringLiteral("commercial");
    QSignalSpy exported(run.worker.get(), &BusinessVavorariWorker::ExportReady);
    QSignalSpy failed(run.worker.get(), &BusinessVavorariWorker::GenerationFailed);
    run.worker->Export(QStringLiteral("financial-statements"), 3, request);
    // Nothing is stored on this way out, so the next call for the same file tries the export
    // again, unlike a failed review.
    if (exported.size() != 1) {
        qWarning().noquote() << company << type << format << "not exported:"
                             << (failed.isEmpty() ? QVariant() : failed[0][2]);
        return QString();
    }
    path = exported[0][2].toString();
    return path;
}

// The financial-condition deck's texts as python-pptx reads them: each
// text frame, and each table row as its cells apart by tabs, a line each.
QString OddCompanyReportsTest::Deck(const QString &company)
{
    // Empty means not read yet. The entry is filled only at the end, so a failed export or script
    // run is tried again on the next call.
    QString &texts = m_decks[company];
    if (!texts.isEmpty())
        return texts;
    const QString deck = Export(company, QStringLiteral("financial"), QStringLiteral("pptx"));
    if (deck.isEmpty())
        return QString();
    QByteArray output;
    QString error;
    // The texts come back as a JSON list, which keeps a frame with several lines apart from the
    // next frame. json.dumps escapes everything outside ASCII, so the Chinese texts do not depend
    // on the console's encoding.
    if (!ScriptedTest::RunRuntime(
            QStringLiteral("import sys, json\nfrom pptx import Presentation\n"
                           "texts = []\n"
                           "for slide in Presentation(sys.argv[1]).slides:\n"
                           "    for shape in slide.shapes:\n"
                           "        if shape.has_text_frame:\n"
                           "            texts.append(shape.text_frame.text)\n"
                           "        if shape.has_table:\n"
                           "            texts += ['\\t'.join(c.text for c in r.cells) for r in shape.table.rows]\n"
                           "sys.stdout.buffer.write(json.dumps(texts).encode())\n"),
            {deck}, &output, &error)) {
        qWarning().noquote() << error;
        return QString();
    }
    QStringList lines;
    // Blank frames are left out, so the name, value and note of a card follow one another
    // directly, as MarginCards looks for them.
    for (const QJsonValue &text : QJsonDocument::fromJson(output).array()) {
        if (!text.toString().trimmed().isEmpty())
            lines << text.toString();
    }
    texts = lines.join(QLatin1Char('\n'));
    return texts;
}

// What the result page shows of the review: its metrics, strengths,
// weaknesses, suggestions and conclusion.
QString OddCompanyReportsTest::SummaryText(const QString &company)
{
    // Numbers are written by QString::number with up to six significant digits and without a unit.
    // A summary with nothing in it joins to an empty text, which the tests reject.
    const VavorariSummary &s = Reviewed(company).summary;
    QStringList lines;
    for (const auto &metric : s.metrics)
        lines << metric.label + QStringLiteral(" = ") + QString::number(metric.value);
    lines << s.strengthTitles << s.strengthDescriptions << s.weaknessTitles << s.weaknessDescriptions
          << s.suggestionTitles << s.suggestionTexts << s.conclusion;
    return lines.join(QLatin1Char('\n'));
}

void OddCompanyReportsTest::MarginCards_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QStringList>("cards");   // gross, operating, net: "value|note"
    // The first text is a whole card, for a period without revenue. The second starts with the bar
    // because the period's own margin is put before it, as in "35%|上期营业收入为0，无可比比率".
    const QString none = QStringLiteral("--|本期营业收入为0，无此比率");
    const QString noBefore = QStringLiteral("|上期营业收入为0，无可比比率");
    QTest::newRow("营业收入 0 both years") << "zero-revenue" << QStringList {none, none, none};
    QTest::newRow("first sales beside 0")
        << "first-sales" << QStringList {"35%" + noBefore, "-8.33%" + noBefore, "-8.33%" + noBefore};
    // The moves are in percentage points, taken before rounding. Net margin: -30 / 260 = -11.54 %
    // and -80 / 180 = -44.44 %, a fall of 32.906 points shown as 32.91, though the rounded margins
    // differ by 32.90. Gross margin now: (180 - 200) / 180 = -11.11 %.
    QTest::newRow("a gross loss beside a gross profit")
        << "loss-negative-equity"
        << QStringList {"↓20.73%|从9.62%降至-11.11%", "↓33.2%|从-11.69%降至-44.89%", "↓32.91%|从-11.54%降至-44.44%"};
    QTest::newRow("a result of 0")
        << "break-even" << QStringList {"↓4.17%|从29.17%降至25%", "↓7.92%|从7.92%降至0%", "↓7.52%|从7.52%降至0%"};
}

// The three margin cards beside 净利润, in the report and on the deck's
// profitability slide: a margin of no revenue is no margin of 0 %, and a
// margin beside a year without revenue moves from nothing.
void OddCompanyReportsTest::MarginCards()
{
    QFETCH(QString, company);
    QFETCH(QStringList, cards);
    const QString html = ReadText(Export(company, QStringLiteral("financial"), QStringLiteral("html")));
    QVERIFY(!html.isEmpty());
    const QStringList shown = HtmlCards(html);
    // The first card is 净利润, so the margins are found at i + 1 below.
    QCOMPARE(shown.size(), 4);
    const QStringList names {QStringLiteral("毛利率"), QStringLiteral("利润率"), QStringLiteral("净利率")};
    for (int i = 0; i < 3; ++i) {
        // The table leaves out the name, which HtmlCards has in the middle: "35%" and its note are
        // compared as "35%|毛利率|" and the note.
        const QStringList expected = cards.at(i).split(QLatin1Char('|'));
        QCOMPARE(shown.at(i + 1), expected.at(0) + QLatin1Char('|') + names.at(i) + QLatin1Char('|') + expected.at(1));
    }
    const QString deck = Deck(company);
    QVERIFY(!deck.isEmpty());
    // The deck calls the second margin 营业利润率 where the report's card says 利润率.
    const QStringList deckNames {QStringLiteral("毛利率"), QStringLiteral("营业利润率"), QStringLiteral("净利率")};
    for (int i = 0; i < 3; ++i) {
        const QStringList expected = cards.at(i).split(QLatin1Char('|'));
        // The deck has the name first and then the value, the other way round from the HTML card.
        // Searching for the three lines together ties the value and note to their own margin.
        const QString slide = deckNames.at(i) + QLatin1Char('\n') + expected.at(0) + QLatin1Char('\n') + expected.at(1);
        QVERIFY2(deck.contains(slide), qPrintable(slide + QStringLiteral("\nnot in\n") + deck));
    }
}

void OddCompanyReportsTest::NoMarginWithoutRevenue_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("format");
    QTest::newRow("the financial-condition report") << "financial" << "html";
    QTest::newRow("its deck") << "financial" << "pptx";
    QTest::newRow("the tax report") << "tax" << "html";
    // Nothing is exported for this row: the test reads the review's summary and does not look at
    // the format.
    QTest::newRow("the result page") << "summary" << "";
}

// A start-up without sales: no margin is given a figure (0.00 %, or a move
// of one), and no weakness is drawn from a margin it does not have.
void OddCompanyReportsTest::NoMarginWithoutRevenue()
{
    QFETCH(QString, type);
    QFETCH(QString, format);
    const QString company = QStringLiteral("zero-revenue");
    QString text;
    if (type == QLatin1String("summary"))
        text = SummaryText(company);
    else if (format == QLatin1String("pptx"))
        text = Deck(company);
    else
        text = Shown(ReadText(Export(company, type, format)));
    QVERIFY(!text.isEmpty());
    const QRegularExpressionMatch figure = MarginWithFigure().match(text);
    QVERIFY2(!figure.hasMatch(), qPrintable(figure.captured(0) + QStringLiteral("\nin\n") + text));
    // The financial report and its deck also have to say why the ratio is missing. The tax report
    // and the result page only have to show no figure.
    if (type == QLatin1String("financial"))
        QVERIFY2(text.contains(QStringLiteral("本期营业收入为0，无此比率")), qPrintable(text));
    // Judgements that a margin taken as 0 % would bring about.
    for (const QString &wrong : {QStringLiteral("毛利率偏低"), QStringLiteral("毛利率较低"), QStringLiteral("净利率偏低")})
        QVERIFY2(!text.contains(wrong), qPrintable(wrong + QStringLiteral("\nin\n") + text));
}

void OddCompanyReportsTest::KeyIndicatorTrend_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<QString>("row");   // value, comparison, trend
    QTest::newRow("gross margin, no revenue before") << "first-sales" << "毛利率" << "35%|--|--";
    QTest::newRow("operating margin, no revenue before") << "first-sales" << "利润率" << "-8.33%|--|--";
    QTest::newRow("net margin, no revenue before") << "first-sales" << "净利率" << "-8.33%|--|--";
    QTest::newRow("expense ratio, no revenue before") << "first-sales" << "营业费用率" << "42.67%|--|--";
    // The trend is relative to the earlier value, unlike the points on the cards: from 25 / 260 to
    // -20 / 180 is a fall of 20.7265 points, and over 9.6154 that makes 215.56 %. The rounded
    // margins would give 215.49 %.
    QTest::newRow("a margin beside a margin") << "loss-negative-equity" << "毛利率" << "-11.11%|9.62%|↓215.56%";
    // An empty expectation means the table has no row for the indicator: the found text then stays
    // null, which compares equal to an empty one.
    QTest::newRow("a ratio over no revenue: not shown") << "zero-revenue" << "毛利率" << "";
}

// The key-indicator table of the report: a ratio over a comparison column
// without revenue has no comparison value and so no trend.
void OddCompanyReportsTest::KeyIndicatorTrend()
{
    QFETCH(QString, company);
    QFETCH(QString, indicator);
    QFETCH(QString, row);
    const QString html = ReadText(Export(company, QStringLiteral("financial"), QStringLiteral("html")));
    QVERIFY(!html.isEmpty());
    // The search is held to this one table, from its caption to the next closing tag, because the
    // cards and texts elsewhere in the report name the same margins.
    const int start = html.indexOf(QStringLiteral(">关键财务指标</caption>"));
    QVERIFY(start >= 0);
    const QString table = html.mid(start, html.indexOf(QStringLiteral("</table>"), start) - start);
    const QRegularExpression cell(QStringLiteral("<t[dh][^>]*>(.*?)</t[dh]>"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression tr(QStringLiteral("<tr[^>]*>(.*?)</tr>"), QRegularExpression::DotMatchesEverythingOption);
    QString found;
    for (auto r = tr.globalMatch(table); r.hasNext();) {
        QStringList cells;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
            cells << Shown(c.next().captured(1));
        // Only the first cell's text up to a space is compared, and as a whole, so 利润率 does not
        // pick up the row of 毛利率. The next three cells are value, comparison and trend; value(0)
        // gives an empty string for a row without cells.
        if (cells.value(0).section(QLatin1Char(' '), 0, 0) == indicator)
            found = QStringList(cells.mid(1, 3)).join(QLatin1Char('|'));
    }
    QCOMPARE(found, row);
}

void OddCompanyReportsTest::Verdicts_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("unsaid");
    // Wordings of a profit or of a return to profit, none of which may appear for the company with
    // a loss in both years.
    const QStringList profit {QStringLiteral("实现盈利"), QStringLiteral("盈利状态"), QStringLiteral("已扭亏"),
                              QStringLiteral("实现扭亏")};
    QTest::newRow("negative equity: result page")
        << "loss-negative-equity" << "summary" << QStringList {"持续亏损"} << profit;
    QTest::newRow("negative equity: report")
        << "loss-negative-equity" << "html" << QStringList {"1.3、所有者权益：面临资不抵债", "持续亏损"} << profit;
    // The tab is what Deck puts between the cells of a table row, so the label and both amounts
    // have to stand in the same row.
    QTest::newRow("negative equity: deck") << "loss-negative-equity" << "pptx"
                                            << QStringList {"持续亏损", "所有者权益(或股东权益)合计\t-400,000.00\t-1,200,000.00"}
                                            << profit;
    QTest::newRow("a result of 0: result page")
        << "break-even" << "summary" << QStringList {"以扭转当前无盈利的局面"} << QStringList {"亏损"};
    // This row and the next look for 亏损 only in the named section, so the word elsewhere in the
    // report does not fail them.
    QTest::newRow("a result of 0: report conclusion")
        << "break-even" << "conclusion" << QStringList {"以扭转当前无盈利的局面"} << QStringList {"亏损"};
    QTest::newRow("a result of 0: profit texts")
        << "break-even" << "profit" << QStringList {"净利润 0.00 万元"} << QStringList {"亏损"};
}

// A loss with negative equity is called so, never a profit; a result of 0
// is no loss.
void OddCompanyReportsTest::Verdicts()
{
    QFETCH(QString, company);
    QFETCH(QString, where);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);
    QString text;
    if (where == QLatin1String("summary")) {
        text = SummaryText(company);
    } else if (where == QLatin1String("pptx")) {
        text = Deck(company);
    } else {
        text = Shown(ReadText(Export(company, QStringLiteral("financial"), QStringLiteral("html"))));
        if (where == QLatin1String("conclusion")) {
            // From the first mention of the heading to the end of the page.
            text = text.mid(text.indexOf(QStringLiteral("综合分析")));
        } else if (where == QLatin1String("profit")) {
            // The income statement's analysis, its cards and the margin texts.
            const int start = text.indexOf(QStringLiteral("2、利润表分析"));
            // The end is searched for from the start of the section, so an earlier mention of the
            // next heading, as in a list of contents, is passed over.
            text = text.mid(start, text.indexOf(QStringLiteral("3、关键财务指标分析")) - start);
        }
    }
    QVERIFY(!text.isEmpty());
    for (const QString &words : said)
        QVERIFY2(text.contains(words), qPrintable(words + QStringLiteral(" not in\n") + text));
    for (const QString &words : unsaid)
        QVERIFY2(!text.contains(words), qPrintable(words + QStringLiteral(" in\n") + text));
}

void OddCompanyReportsTest::FiguresAsStated_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QStringList>("metrics");   // "label=万元" on the result page
    QTest::addColumn<QStringList>("report");    // what the report says of them
    // Amounts are in 万元, the earlier period first in a pair of cells. These are also the numbers
    // behind the margins in MarginCards: revenue 180 and cost 200 give the gross margin of -11.11
    // %.
    QTest::newRow("negative equity")
        << "loss-negative-equity" << QStringList {"收入金额=180", "成本金额=200", "利润金额（利润总额）=-80"}
        << QStringList {"本期营业收入为180.00万元，相比于上期的260.00万元", "营业成本为200.00万元",
                        "净利润为-80.00万元，相比于上期的-30.00万元", "未分配利润\n-140.00\n-220.00"};
    QTest::newRow("no revenue")
        << "zero-revenue" << QStringList {"收入金额=0", "成本金额=0", "利润金额（利润总额）=-74.7"}
        << QStringList {"为0.00万元", "营业利润为-74.70万元，相比于上期的-59.30万元", "研发费用\n38.00"};
    QTest::newRow("a result of 0")
        << "break-even" << QStringList {"收入金额=200", "利润金额（利润总额）=0"}
        << QStringList {"本期营业收入为200.00万元，相比于上期的240.00万元", "营业利润为0.00万元，相比于上期的19.00万元",
                        "从18.05万元降至0.00万元"};
    // 120 of revenue less 78 of cost leaves 42, the 35 % of the margin card, and -10 / 120 is its
    // -8.33 %.
    QTest::newRow("first sales")
        << "first-sales" << QStringList {"收入金额=120", "成本金额=78", "利润金额（利润总额）=-10"}
        << QStringList {"营业收入\n120.00", "从-17.20万元升至-10.00万元"};
}

// The figures shown are the statement's.
void OddCompanyReportsTest::FiguresAsStated()
{
    QFETCH(QString, company);
    QFETCH(QStringList, metrics);
    QFETCH(QStringList, report);
    const Run &run = Reviewed(company);
    // Looked up by label, so the order of the metrics in the summary does not matter.
    QMap<QString, double> shown;
    for (const VavorariSummaryMetric &metric : run.summary.metrics)
        shown.insert(metric.label, metric.value);
    for (const QString &metric : metrics) {
        // Cut at the first equals sign: "利润金额（利润总额）=-80" gives the label 利润金额（利润总额） and the number
        // -80.
        const QString label = metric.section(QLatin1Char('='), 0, 0);
        QVERIFY2(shown.contains(label), qPrintable(label));
        // QCOMPARE allows doubles a tiny relative difference, which is no room at all beside 0: a
        // result of 0 has to be exactly 0.
        QCOMPARE(shown.value(label), metric.section(QLatin1Char('='), 1).toDouble());
    }
    const QString html = Shown(ReadText(Export(company, QStringLiteral("financial"), QStringLiteral("html"))));
    QVERIFY(!html.isEmpty());
    for (const QString &words : report)
        QVERIFY2(html.contains(words), qPrintable(words + QStringLiteral(" not in\n") + html));
}

// The class with Q_OBJECT is defined in this .cpp, so the code moc generates for it is included
// below, where the definition is known.
QTEST_MAIN(OddCompanyReportsTest)
#include "odd_company_reports_test.moc"
