#include "common/random_picker.h"
#include "reports/orchestration/report_routes.h"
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

// The ratios of the year 2023 of make_period_packs.py's company (software and
// internet industry), as the key-indicator section and the indicator slides
// show them; December's own, where they differ, after them.
const QList<QPair<QString, QString>> &YearIndicators()
{
    static const QList<QPair<QString, QString>> indicators {
        {QStringLiteral("流动比率"), QStringLiteral("2.26")},
        {QStringLiteral("速动比率"), QStringLiteral("2.03")},
        {QStringLiteral("资产负债率"), QStringLiteral("39.96%")},
        {QStringLiteral("毛利率"), QStringLiteral("39.59%")},          // December 34.62%
        {QStringLiteral("利润率"), QStringLiteral("13.37%")},          // -3.08%
        {QStringLiteral("净利率"), QStringLiteral("9.94%")},           // -3.46%
        {QStringLiteral("净资产收益率"), QStringLiteral("14.25%")},    // -0.51%
        {QStringLiteral("应收账款周转率"), QStringLiteral("5.85")},    // 0.60
        {QStringLiteral("存货周转率"), QStringLiteral("17.27")},       // 1.93
        {QStringLiteral("营业费用率"), QStringLiteral("20.87%")},      // 32.15%
        {QStringLiteral("费用收入比"), QStringLiteral("81.29%")},      // 97.54%
        {QStringLiteral("投资收益占比"), QStringLiteral("0.28%")},     // 0.23%
        {QStringLiteral("利息保障倍数"), QStringLiteral("16.11")},     // -4.00
    };
    return indicators;
}

// The commentary's ratios of the year, as fractions.
const QList<QPair<QString, double>> &YearCommentaryRatios()
{
    static const QList<QPair<QString, double>> ratios {
        {QStringLiteral("资产负债率"), 3700000.0 / 9260000.0},
        {QStringLiteral("流动比率"), 6560000.0 / 2900000.0},
        {QStringLiteral("速动比率"), 6060000.0 / 2900000.0},
        {QStringLiteral("毛利率"), 4980000.0 / 12580000.0},
        {QStringLiteral("营业利润率"), 1682500.0 / 12580000.0},
        {QStringLiteral("净利率"), 1250000.0 / 12580000.0},
        {QStringLiteral("期间费用率"), 3246000.0 / 12580000.0},
    };
    return ratios;
}

// Figures only December gives, without their sign: its ratios above (but
// the coverage, whose 4.00 other amounts share; the receivables turnover
// also as the item text writes it, 0.6), its commentary 期间费用率
// (37.23%), its shares (营业成本 of the costs 63.29%, 营业收入 of the income
// lines 99.77%, 销售, 管理 and 研发费用 of revenue 12.31%, 19.23% and 5.08%,
// 投资收益 of operating profit -7.5%) and its amounts in 万元 (revenue 130.00,
// cost 85.00, net loss 4.50).
const QStringList &DecemberFigures()
{
    static const QStringList figures {"34.62%", "3.08%", "3.46%",  "0.51%",  "0.60",   "1.93",   "32.15%",
                                      "97.54%", "0.23%", "37.23%", "63.29%", "99.77%", "12.31%", "19.23%",
                                      "5.08%",  "7.5%",  "130.00", "85.00",  "4.50",   "0.6"};
    return figures;
}

// The year's figures the reports name: the ratios, net profit and cost in
// 万元, the cost's and 投资收益's shares and the expenses of revenue.
const QStringList &YearFigures()
{
    static const QStringList figures {"39.59%", "13.37%", "9.94%",  "14.25%", "5.85",   "17.27",
                                      "20.87%", "81.29%", "0.28%",  "16.11",  "125.00", "760.00",
                                      "69.52%", "9.14%",  "10.97%", "4.93%",  "2.08%"};
    return figures;
}

// The figures of the list that the text holds as numbers of their own (not
// inside a longer number).
QStringList FiguresIn(const QString &text, const QStringList &figures)
{
    QStringList found;
    for (const QString &figure : figures) {
        const QRegularExpression alone(QStringLiteral("(?<![0-9.])") + QRegularExpression::escape(figure)
                                       + QStringLiteral("(?![0-9])"));
        if (alone.match(text).hasMatch())
            found << figure;
    }
    return found;
}

QStringList FiguresMissing(const QString &text, const QStringList &figures)
{
    const QStringList found = FiguresIn(text, figures);
    QStringList missing;
    for (const QString &figure : figures) {
        if (!found.contains(figure))
            missing << figure;
    }
    return missing;
}

QString Plain(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return html.trimmed();
}

// The rows of the HTML table with this caption, each a list of cell texts
// without their markup; the heading row first.
QList<QStringList> CaptionedTable(const QString &html, const QString &caption)
{
    const QRegularExpression start(QStringLiteral("<caption[^>]*>") + QRegularExpression::escape(caption)
                                   + QStringLiteral("</caption>"));
    const QRegularExpressionMatch found = start.match(html);
    if (!found.hasMatch())
        return {};
    const int end = html.indexOf(QStringLiteral("</table>"), found.capturedEnd());
    const QString table = html.mid(found.capturedEnd(), end - found.capturedEnd());
    QList<QStringList> rows;
    const QRegularExpression row(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                 QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression cell(QStringLiteral("<t[dh][^>]*>(.*?)</t[dh]>"),
                                  QRegularExpression::DotMatchesEverythingOption);
    for (auto r = row.globalMatch(table); r.hasNext();) {
        QStringList cells;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
            cells << Plain(c.next().captured(1));
        rows << cells;
    }
    return rows;
}

// The value the margin gauge of this name shows.
QString GaugeValue(const QString &html, const QString &name)
{
    const QRegularExpression gauge(QStringLiteral("\"data\":\\[\\{\"value\":([-0-9.]+)\\}\\](?:(?!\"data\").)*?\"name\":\"")
                                       + name + QLatin1Char('"'),
                                   QRegularExpression::DotMatchesEverythingOption);
    return gauge.match(html).captured(1);
}

// The page as a reader sees it, without the income statement's own lines:
// they set December beside the year, each under its heading.
QString ShownBesideStatement(const QString &html)
{
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("<script.*?</script>|<style.*?</style>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    text = Plain(text);
    const int start = text.indexOf(QStringLiteral("2、利润表分析"));
    const int end = text.indexOf(QStringLiteral("收入项目变动情况说明"));
    if (start >= 0 && end > start)
        text.remove(start, end - start);
    return text;
}

QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}   // namespace

// A December pack (本月数 beside 本年累计数) through the analysis as the
// page's buttons run it: the worker's check, review and exports. Every figure
// that takes the period's revenue, cost, profit or expenses takes the year to
// date, as the year's own statement gives it.
class MonthPackFiguresTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void KeyIndicatorSection_data();
    void KeyIndicatorSection();
    void Commentary_data();
    void Commentary();
    void RuleTexts_data();
    void RuleTexts();
    void IndicatorSlides_data();
    void IndicatorSlides();
    void NoDecemberFigure_data();
    void NoDecemberFigure();
    void TaxBurden_data();
    void TaxBurden();

private:
    struct Run {
        std::unique_ptr<BusinessVavorariWorker> worker;
        VavorariSummary summary;
        std::map<QString, QString> exports;   // "type format route" -> path
    };
    static void AddFileRows();
    Run &Reviewed(const QString &file);
    QString Export(const QString &file, const QString &type, const QString &format);
    QList<QStringList> SlideTexts(const QString &file);

    TestInstallTree m_tree;
    FixedIndexPicker m_picker {0};
    std::unique_ptr<ScopedRandomPicker> m_fixedTexts;
    std::map<QString, Run> m_runs;
};

void MonthPackFiguresTest::initTestCase()
{
    RegisterVavorariMetaTypes();
    InstallTemplateReports();
    InstallScriptedPresentations();
    // The same texts for the same figures, whatever the file.
    m_fixedTexts = std::make_unique<ScopedRandomPicker>(m_picker);
    m_tree.UseOwnLocalAppData();
    m_tree.Environment().Set("QRX_SHEETLYNX_PATH", BuiltProgramPath(QStringLiteral("sheetlynx")).toUtf8());
    UseBuiltScriptedPresentations(m_tree);
    const QString made = RunFixtureScript(
        QStringLiteral(QRX_SOURCE_ROOT "/tests/vavorari/scripts/make_period_packs.py"),
        {m_tree.Path(QStringLiteral("fixtures"))});
    QVERIFY2(made.isEmpty(), qPrintable(made));
}

void MonthPackFiguresTest::AddFileRows()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("month");   // December beside the year to date
    QTest::newRow("本月数, 本年累计数") << "december-month-first.xlsx" << true;
    QTest::newRow("本年累计金额, 本月金额") << "december-year-first.xlsx" << true;
    QTest::newRow("the year, 本期金额 beside 上期金额") << "year.xlsx" << false;
}

MonthPackFiguresTest::Run &MonthPackFiguresTest::Reviewed(const QString &file)
{
    Run &run = m_runs[file];
    if (run.worker)
        return run;
    run.worker = std::make_unique<BusinessVavorariWorker>(
        new LegacyBusinessVavorariAdapter(m_tree.Path(QStringLiteral("out"))));
    VavorariParameters parameters;
    parameters.industry = QStringLiteral("software-internet");
    parameters.taxpayerType = QStringLiteral("general");
    parameters.enterpriseSize = QStringLiteral("small-micro");
    parameters.region = QStringLiteral("urban");
    const QString module = QStringLiteral("financial-statements");
    const QStringList files {m_tree.Path(QStringLiteral("fixtures/") + file)};
    QSignalSpy checked(run.worker.get(), &BusinessVavorariWorker::ValidationFinished);
    QSignalSpy reviewed(run.worker.get(), &BusinessVavorariWorker::VavorariReady);
    QSignalSpy failed(run.worker.get(), &BusinessVavorariWorker::GenerationFailed);
    run.worker->Validate(module, 1, files, parameters);
    if (checked.size() == 1 && checked[0][2].toBool())
        run.worker->Review(module, 2, files, parameters);
    if (reviewed.size() == 1) {
        run.summary = reviewed[0][2].value<VavorariSummary>();
    } else {
        qWarning().noquote() << file << "not reviewed:" << (checked.isEmpty() ? QVariant() : checked[0][3])
                             << (failed.isEmpty() ? QVariant() : failed[0][2]);
    }
    return run;
}

QString MonthPackFiguresTest::Export(const QString &file, const QString &type, const QString &format)
{
    Run &run = Reviewed(file);
    // The generic tax page where its template is not installed.
    const bool generic = !ReportRouteTable().BuildTaxRiskTemplateProgram;
    QString &path = run.exports[type + QLatin1Char(' ') + format + (generic ? QStringLiteral(" generic") : QString())];
    if (!path.isEmpty())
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
    if (exported.size() != 1) {
        qWarning().noquote() << file << type << format << "not exported:"
                             << (failed.isEmpty() ? QVariant() : failed[0][2]);
        return QString();
    }
    path = exported[0][2].toString();
    return path;
}

// The financial-condition deck's texts, slide by slide: its text frames,
// and each table row as one text of cells apart by tabs.
QList<QStringList> MonthPackFiguresTest::SlideTexts(const QString &file)
{
    const QString deck = Export(file, QStringLiteral("financial"), QStringLiteral("pptx"));
    if (deck.isEmpty())
        return {};
    QByteArray output;
    QString error;
    if (!ScriptedTest::RunRuntime(
            QStringLiteral("import sys, json\nfrom pptx import Presentation\n"
                           "slides = []\n"
                           "for slide in Presentation(sys.argv[1]).slides:\n"
                           "    texts = []\n"
                           "    for shape in slide.shapes:\n"
                           "        if shape.has_text_frame:\n"
                           "            texts.append(shape.text_frame.text)\n"
                           "        if shape.has_table:\n"
                           "            texts += ['\\t'.join(c.text for c in r.cells) for r in shape.table.rows]\n"
                           "    slides.append(texts)\n"
                           "sys.stdout.buffer.write(json.dumps(slides).encode())\n"),
            {deck}, &output, &error)) {
        qWarning().noquote() << error;
        return {};
    }
    QList<QStringList> slides;
    for (const QJsonValue &slide : QJsonDocument::fromJson(output).array()) {
        QStringList texts;
        for (const QJsonValue &text : slide.toArray())
            texts << text.toString();
        slides << texts;
    }
    return slides;
}

void MonthPackFiguresTest::KeyIndicatorSection_data()
{
    AddFileRows();
}

// The financial-condition report's 关键财务指标: every value the year's, the
// value column named after the year to date on a December pack.
void MonthPackFiguresTest::KeyIndicatorSection()
{
    QFETCH(QString, file);
    QFETCH(bool, month);
    const QString report = Export(file, QStringLiteral("financial"), QStringLiteral("html"));
    QVERIFY(!report.isEmpty());
    const QList<QStringList> rows = CaptionedTable(ReadText(report), QStringLiteral("关键财务指标"));
    QCOMPARE(rows.size(), YearIndicators().size() + 1);
    const QStringList heading = rows.first();
    QCOMPARE(heading.value(1), month ? QStringLiteral("本年累计值") : QStringLiteral("本期值"));
    // The revenue and cost structure beside it names the same column.
    for (const QString &caption : {QStringLiteral("收入项目变动情况说明（<b>单位：万元</b>）"),
                                   QStringLiteral("成本项目变动情况说明（<b>单位：万元</b>）")}) {
        const QList<QStringList> structure = CaptionedTable(ReadText(report), caption);
        QVERIFY2(!structure.isEmpty(), qPrintable(caption));
        const QString column = structure.first().value(1);
        QVERIFY2(column.startsWith(month ? QStringLiteral("本年累计") : QStringLiteral("本期")), qPrintable(column));
    }
    QCOMPARE(heading.size(), month ? 4 : 6);   // no comparison column beside the year to date
    for (int i = 0; i < YearIndicators().size(); ++i) {
        const QStringList &row = rows.at(i + 1);
        QCOMPARE(row.value(0).section(QLatin1Char(' '), 0, 0), YearIndicators().at(i).first);
        QCOMPARE(row.value(1), YearIndicators().at(i).second);
    }
    // The year's turnovers lie within the industry's ranges (5~15, 15~50).
    for (int row : {8, 9})
        QVERIFY2(rows.at(row).last().contains(QStringLiteral("处合理区间")), qPrintable(rows.at(row).last()));
}

void MonthPackFiguresTest::Commentary_data()
{
    AddFileRows();
}

// The commentary's ratios: the result page's margins, and the key-indicator
// table of the generic tax page (an install without the tax template).
void MonthPackFiguresTest::Commentary()
{
    QFETCH(QString, file);
    const Run &run = Reviewed(file);
    QMap<QString, double> metrics;
    for (const VavorariSummaryMetric &metric : run.summary.metrics)
        metrics.insert(metric.label, metric.value);
    QCOMPARE(metrics.value(QStringLiteral("收入金额")), 1258.0);
    for (const QString &margin : {QStringLiteral("营业利润率"), QStringLiteral("毛利率"), QStringLiteral("净利率")})
        QVERIFY2(metrics.contains(margin), qPrintable(margin));
    for (const auto &ratio : YearCommentaryRatios()) {
        if (metrics.contains(ratio.first))
            QCOMPARE(metrics.value(ratio.first), ratio.second);
    }

    ReportRoutes &routes = ReportRouteTable();
    const auto taxTemplate = routes.BuildTaxRiskTemplateProgram;
    routes.BuildTaxRiskTemplateProgram = nullptr;
    const QString report = Export(file, QStringLiteral("tax"), QStringLiteral("html"));
    routes.BuildTaxRiskTemplateProgram = taxTemplate;
    QVERIFY(!report.isEmpty());
    const QList<QStringList> rows = CaptionedTable(ReadText(report), QStringLiteral("关键财务指标"));
    QCOMPARE(rows.size(), YearCommentaryRatios().size() + 1);
    for (int i = 0; i < YearCommentaryRatios().size(); ++i) {
        const QStringList &row = rows.at(i + 1);
        const auto &ratio = YearCommentaryRatios().at(i);
        QCOMPARE(row.value(0).section(QLatin1Char(' '), 0, 0), ratio.first);
        const QString shown = ratio.first.contains(QStringLiteral("率"))
                                  ? QString::number(ratio.second * 100, 'f', 2) + QLatin1Char('%')
                                  : QString::number(ratio.second, 'f', 2);
        QCOMPARE(row.value(2), shown);
    }
}

void MonthPackFiguresTest::RuleTexts_data()
{
    AddFileRows();
}

// The result page's strengths, weaknesses and suggestions name the year's
// figures: its turnovers against the industry and its net profit.
void MonthPackFiguresTest::RuleTexts()
{
    QFETCH(QString, file);
    const Run &run = Reviewed(file);
    const VavorariSummary &s = run.summary;
    const QString texts = (s.weaknessTitles + s.weaknessDescriptions + s.strengthTitles + s.strengthDescriptions
                           + s.suggestionTitles + s.suggestionTexts + QStringList {s.conclusion})
                              .join(QLatin1Char('\n'));
    for (const QString &figure : {QStringLiteral("应收账款周转率 5.85 低于行业平均的 10.00"),
                                  QStringLiteral("且周转率 17.27 低于行业水平（32.50）"),
                                  QStringLiteral("本期净利润 125.00 万元")})
        QVERIFY2(texts.contains(figure), qPrintable(figure + QStringLiteral(" not in\n") + texts));
    const QStringList december = FiguresIn(texts, DecemberFigures());
    QVERIFY2(december.isEmpty(), qPrintable(december.join(QLatin1Char(' ')) + QLatin1Char('\n') + texts));
}

void MonthPackFiguresTest::IndicatorSlides_data()
{
    AddFileRows();
}

// The financial-condition deck's indicator table, as the deck script wrote
// it: each value the year's.
void MonthPackFiguresTest::IndicatorSlides()
{
    QFETCH(QString, file);
    QFETCH(bool, month);
    const QList<QStringList> slides = SlideTexts(file);
    QVERIFY(!slides.isEmpty());
    // Two indicators a table row: name, (comparison,) value, reference, comment.
    QMap<QString, QString> shown;
    QString heading;
    for (const QStringList &slide : slides) {
        for (const QString &text : slide) {
            const QStringList cells = text.split(QLatin1Char('\t'));
            for (int k = 0; k + 1 < cells.size(); ++k) {
                for (const auto &indicator : YearIndicators()) {
                    if (cells.at(k) == indicator.first && !shown.contains(indicator.first))
                        shown.insert(indicator.first, cells.value(k + (month ? 1 : 2)));
                }
                if (cells.at(k) == QStringLiteral("指标") && heading.isEmpty())
                    heading = cells.value(k + (month ? 1 : 2));
            }
        }
    }
    for (const auto &indicator : YearIndicators())
        QCOMPARE(shown.value(indicator.first), indicator.second);
    QCOMPARE(heading, month ? QStringLiteral("本年累计") : QStringLiteral("本期"));
}

void MonthPackFiguresTest::NoDecemberFigure_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::newRow("本月数, 本年累计数: the report") << "december-month-first.xlsx" << "html";
    QTest::newRow("本月数, 本年累计数: the deck") << "december-month-first.xlsx" << "pptx";
    QTest::newRow("本年累计金额, 本月金额: the report") << "december-year-first.xlsx" << "html";
    QTest::newRow("本年累计金额, 本月金额: the deck") << "december-year-first.xlsx" << "pptx";
}

// Beyond the income statement's own lines, which set the month beside the
// year, and the notes headed 本月 beside a margin, the financial-condition
// report and deck of a December pack name the year's figures and none of
// December's: margins and their gauges, shares, item texts, indicators,
// strengths and weaknesses.
void MonthPackFiguresTest::NoDecemberFigure()
{
    QFETCH(QString, file);
    QFETCH(QString, format);
    QString shown;
    if (format == QLatin1String("html")) {
        const QString html = ReadText(Export(file, QStringLiteral("financial"), format));
        QVERIFY(!html.isEmpty());
        shown = ShownBesideStatement(html);
        QCOMPARE(GaugeValue(html, QStringLiteral("毛利率")), QStringLiteral("39.59"));
        QCOMPARE(GaugeValue(html, QStringLiteral("利润率")), QStringLiteral("13.37"));
        QCOMPARE(GaugeValue(html, QStringLiteral("净利率")), QStringLiteral("9.94"));
    } else {
        const QList<QStringList> slides = SlideTexts(file);
        QVERIFY(!slides.isEmpty());
        for (const QStringList &slide : slides) {
            if (slide.contains(QStringLiteral("利润表总体分析")) || slide.contains(QStringLiteral("利润表")))
                continue;
            shown += slide.join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
        // The profitability slide sets December's result and margins under the year's.
        for (const QString &note : {QStringLiteral("本月净利润：-4.50万元"), QStringLiteral("本月毛利率：34.62%"),
                                    QStringLiteral("本月利润率：-3.08%"), QStringLiteral("本月净利率：-3.46%")})
            QVERIFY2(shown.contains(note), qPrintable(note + QLatin1Char('\n') + shown));
        shown.remove(QRegularExpression(QStringLiteral("本月[^：\\n]{1,6}：[-0-9.,]+%?(万元)?")));
    }
    const QStringList december = FiguresIn(shown, DecemberFigures());
    QVERIFY2(december.isEmpty(), qPrintable(december.join(QLatin1Char(' ')) + QLatin1Char('\n') + shown));
    const QStringList missing = FiguresMissing(shown, YearFigures());
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' ')) + QLatin1Char('\n') + shown));
}

void MonthPackFiguresTest::TaxBurden_data()
{
    AddFileRows();
}

// The tax report's burden indicators take the year's revenue, cost, income
// tax and expenses too.
void MonthPackFiguresTest::TaxBurden()
{
    QFETCH(QString, file);
    const QString report = Export(file, QStringLiteral("tax"), QStringLiteral("html"));
    QVERIFY(!report.isEmpty());
    const QString shown = ShownBesideStatement(ReadText(report));
    // Each under its name, as a card "毛利率 (39.59%)" or a table row, as the
    // section lays them out.
    for (const auto &indicator : {qMakePair(QStringLiteral("毛利率"), QStringLiteral("39.59")),
                                  qMakePair(QStringLiteral("所得税税负率"), QStringLiteral("3.28")),
                                  qMakePair(QStringLiteral("费用率"), QStringLiteral("20.87"))}) {
        const QRegularExpression named(indicator.first + QStringLiteral("\\s*\\(?\\s*")
                                       + QRegularExpression::escape(indicator.second) + QStringLiteral("\\s*%"));
        QVERIFY2(named.match(shown).hasMatch(), qPrintable(indicator.first + QLatin1Char(' ') + indicator.second));
    }
}

QTEST_MAIN(MonthPackFiguresTest)
#include "month_pack_figures_test.moc"
