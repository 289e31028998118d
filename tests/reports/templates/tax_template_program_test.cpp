#include "common/chart_report_composer.h"
#include "common/company_city.h"
#include "reports/orchestration/chart_template_report.h"
#include "reports/templates/install_template_reports.h"
#include "reports/templates/tax/tax_template_program.h"
#include "tests/reports/templates/report_workbooks.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

Q_DECLARE_METATYPE(FinancialStatementSet)

// The tax-risk chart report of workbooks written by openpyxl, read through
// the real import and scored by the real text engine, composed and opened in
// headless Chromium.
class TaxTemplateProgramTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void Head_data();
    void Head();
    void FooterByTheme_data();
    void FooterByTheme();
    void SectionsShuffledOncePerReport();
    void ScoreMarkersOnlyWhenAsked();
    void ScoreBands_data();
    void ScoreBands();
    void ScoreCardsAndBars_data();
    void ScoreCardsAndBars();
    void ZeroFigures_data();
    void ZeroFigures();
    void SectionFigures_data();
    void SectionFigures();
    void ChartScriptsCompose_data();
    void ChartScriptsCompose();
    void ScriptEndInARevenueWord();
    void RendersInBrowser_data();
    void RendersInBrowser();

private:
    TaxRiskScore Score(const FinancialStatementSet &set) const;

    TestInstallTree m_tree;
    QMap<QString, FinancialStatementSet> m_sets;
};

namespace {

// The six shuffled sections by the heading each one writes.
const char *const kSectionTitles[] = {"税负率相关指标分析",       "往来款项税务风险分析",
                                      "收入、成本、费用相关税务风险分析", "所有者权益相关税务风险分析",
                                      "资产类科目税务风险分析",   "应交税费税务风险分析"};

QString Build(const FinancialStatementSet &set, const TaxRiskScore &score, int theme, QString *program = nullptr,
              bool hide = false, int enterpriseSize = 0, int region = 0)
{
    QString script;
    QString page;
    QString error;
    if (!BuildTaxRiskTemplateProgram(set, score, hide, script, page, error, 1, theme, 1, enterpriseSize, region))
        qWarning("build failed: %s", qPrintable(error));
    if (program)
        *program = script;
    return page;
}

QString Between(const QString &text, const QString &open, const QString &close)
{
    const int begin = text.indexOf(open);
    if (begin < 0)
        return QString();
    const int end = text.indexOf(close, begin + open.size());
    return end < 0 ? QString() : text.mid(begin + open.size(), end - begin - open.size());
}

// The section ids in the order their headings stand in the page.
QList<int> SectionOrder(const QString &page)
{
    QMap<int, int> byPosition;
    for (int id = 0; id < 6; ++id)
        byPosition.insert(page.indexOf(QString::fromUtf8(kSectionTitles[id])), id);
    return byPosition.values();
}

TaxRiskScore HandScore(int overall, int attention, int strong, bool profitSet)
{
    TaxRiskScore score;
    score.overallScore = overall;
    for (int i = 0; i < kTaxDimensionCount; ++i) {
        score.dimensions[static_cast<size_t>(i)].evaluated = true;
        score.dimensions[static_cast<size_t>(i)].score = 0.857;
        score.dimensions[static_cast<size_t>(i)].weight = 2;
    }
    score.dimensions[6].evaluated = profitSet;
    score.verdict = QStringLiteral("总体{良好}<b>");
    score.summary = QStringLiteral("税务状况稳定");
    for (int i = 0; i < attention; ++i)
        score.abnormalNotes << TaxDimensionNote {i, QStringLiteral("关注%1").arg(i), QStringLiteral("需要关注")};
    for (int i = 0; i < strong; ++i)
        score.normalNotes << TaxDimensionNote {i, QStringLiteral("优秀%1").arg(i), QStringLiteral("表现优秀")};
    return score;
}

} // namespace

TaxRiskScore TaxTemplateProgramTest::Score(const FinancialStatementSet &set) const
{
    TaxRiskScore score;
    if (!TaxRiskTexts::EvaluateTaxHealth(set, score, 1, 1, 0, 0))
        qWarning("tax health failed");
    return score;
}

void TaxTemplateProgramTest::initTestCase()
{
    InstallTemplateReports();
    QString error;
    QVERIFY2(ImportReportWorkbooks(m_tree, &m_sets, &error), qPrintable(error));
}

void TaxTemplateProgramTest::Head_data()
{
    QTest::addColumn<QString>("workbook");
    QTest::addColumn<bool>("hide");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("reportTitle");
    QTest::newRow("monthly") << "monthly" << false << "2024-05-31税务风险评估报告" << "2024年5月份税务风险评估报告";
    QTest::newRow("annual") << "annual" << false << "2023-12-31税务风险评估报告" << "2023年税务风险评估报告";
    QTest::newRow("odd name") << "names" << false << "2024-05-31税务风险评估报告" << "2024年5月份税务风险评估报告";
    QTest::newRow("masked") << "monthly" << true << "2024-05-31税务风险评估报告" << "2024年5月份税务风险评估报告";
}

void TaxTemplateProgramTest::Head()
{
    QFETCH(QString, workbook);
    QFETCH(bool, hide);
    QFETCH(QString, title);
    QFETCH(QString, reportTitle);
    const FinancialStatementSet set = m_sets.value(workbook);
    QString program;
    const QString page = Build(set, Score(set), 0, &program, hide);
    QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n\n<head>\n")));
    QVERIFY(page.endsWith(QStringLiteral("</body>\n</html>\n")));
    QVERIFY(program.endsWith(QLatin1Char('\n')));
    QCOMPARE(Between(page, QStringLiteral("<title>"), QStringLiteral("</title>")), title);
    QCOMPARE(Between(page, QStringLiteral("<div class=\"report-title\">"), QStringLiteral("</div>")), reportTitle);
    const QString logo = Between(page, QStringLiteral("<div class=\"logo\">"), QStringLiteral("</div>"));
    if (hide)
        QCOMPARE(logo, MaskCompanyNameMiddle(set.companyName));
    else if (workbook == QLatin1String("names"))
        QVERIFY2(!logo.contains(QLatin1Char('<')) && logo.contains(QStringLiteral("{{")), qPrintable(logo));
    else
        QCOMPARE(logo, QStringLiteral("甲乙科技有限公司"));
    // 应收账款 36000 元, or 3.6 万元 as stored: shown in 万元 either way.
    QVERIFY(page.contains(QStringLiteral(">3.60万元</p>")));
    QVERIFY(page.contains(QStringLiteral("税务风险评估报告 &copy; ") + reportTitle.left(4)
                          + QStringLiteral(" | 本测评结果基于企业提供的财务数据及既定AI模型生成")));
}

void TaxTemplateProgramTest::FooterByTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("outside");
    for (int theme = 0; theme <= 5; ++theme)
        QTest::addRow("theme %d", theme) << theme << (theme == 2 || theme == 5);
}

void TaxTemplateProgramTest::FooterByTheme()
{
    QFETCH(int, theme);
    QFETCH(bool, outside);
    const FinancialStatementSet set = m_sets.value(QStringLiteral("monthly"));
    const QString page = Build(set, Score(set), theme);
    QCOMPARE(page.contains(QStringLiteral("    </div>\n    <div class=\"mt-12 text-center\">\n")), outside);
    QCOMPARE(page.contains(QStringLiteral("\n        <div class=\"mt-12 text-center\">\n")), !outside);
    // The script lines stand after the footer, right before the end of the body.
    const int footer = page.indexOf(QStringLiteral("mt-12 text-center"));
    QVERIFY(page.indexOf(QStringLiteral("overallScoreChart"), footer) > footer);
}

void TaxTemplateProgramTest::SectionsShuffledOncePerReport()
{
    const FinancialStatementSet set = m_sets.value(QStringLiteral("monthly"));
    const TaxRiskScore score = Score(set);
    QSet<QString> orders;
    QSet<QPair<int, int>> places;  // (position, section id)
    for (int run = 0; run < 120; ++run) {
        const QString page = Build(set, score, run % 6);
        for (const char *title : kSectionTitles)
            QCOMPARE(page.count(QString::fromUtf8(title)), 1);
        const QList<int> order = SectionOrder(page);
        QStringList text;
        for (int i = 0; i < order.size(); ++i) {
            text << QString::number(order.at(i));
            places.insert({i, order.at(i)});
        }
        orders.insert(text.join(QLatin1Char(',')));
        // Profit items seventh, the score last.
        const int profit = page.indexOf(QStringLiteral("利润表相关收益指标税务风险分析"));
        const int last = page.indexOf(QString::fromUtf8(kSectionTitles[order.last()]));
        QVERIFY(profit > last);
        QVERIFY(page.indexOf(QStringLiteral("税务健康度得分")) > profit);
    }
    QVERIFY2(orders.size() > 60, qPrintable(QString::number(orders.size())));
    QCOMPARE(places.size(), 36);
}

void TaxTemplateProgramTest::ScoreMarkersOnlyWhenAsked()
{
    const FinancialStatementSet set = m_sets.value(QStringLiteral("monthly"));
    const TaxRiskScore score = Score(set);
    QVERIFY(!Build(set, score, 0).contains(QStringLiteral("report-block")));
    const bool previous = ReportBlockMarkers();
    ReportBlockMarkers() = true;
    const QString page = Build(set, score, 2);
    ReportBlockMarkers() = previous;
    for (const char *marker : {"<!--report-block:tax-score:begin-->", "<!--report-block:tax-score:end-->",
                               "<!--report-block:tax-score-script:begin-->", "<!--report-block:tax-score-script:end-->"})
        QCOMPARE(page.count(QLatin1String(marker)), 1);
    const QString block = Between(page, QStringLiteral("<!--report-block:tax-score:begin-->"),
                                  QStringLiteral("<!--report-block:tax-score:end-->"));
    QVERIFY(block.contains(QStringLiteral("税务健康度得分")));
    QVERIFY(!block.contains(QStringLiteral("利润表相关收益指标")));
    const int footer = page.indexOf(QStringLiteral("mt-12 text-center"));
    const int scripts = page.indexOf(QStringLiteral("<!--report-block:tax-score-script:begin-->"));
    QVERIFY(scripts > footer);
    QVERIFY(page.indexOf(QStringLiteral("overallScoreChart"), scripts) > scripts);
}

void TaxTemplateProgramTest::ScoreBands_data()
{
    QTest::addColumn<int>("overall");
    QTest::addColumn<QString>("scoreClass");
    QTest::addColumn<QString>("color");
    QTest::newRow("80") << 80 << "score-green" << "green";
    QTest::newRow("79") << 79 << "score-yellow" << "yellow";
    QTest::newRow("59") << 59 << "score-red" << "red";
}

void TaxTemplateProgramTest::ScoreBands()
{
    QFETCH(int, overall);
    QFETCH(QString, scoreClass);
    QFETCH(QString, color);
    const QString page = Build(m_sets.value(QStringLiteral("monthly")), HandScore(overall, 1, 1, true), 0);
    QVERIFY(page.contains(QStringLiteral("relative inline-block ") + scoreClass));
    QVERIFY(page.contains(QStringLiteral("<h4 class=\"font-semibold text-%1-800 text-lg\">总体{{良好}}&lt;b&gt;</h4>").arg(color)));
    QVERIFY(page.contains(QStringLiteral(">%1</span>").arg(overall)));
}

void TaxTemplateProgramTest::ScoreCardsAndBars_data()
{
    QTest::addColumn<int>("attention");
    QTest::addColumn<int>("strong");
    QTest::addColumn<bool>("profitSet");
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<int>("spanning");
    QTest::newRow("3 and 1") << 3 << 1 << true << "mt-12" << 2;
    QTest::newRow("1 and 1, no profit bar") << 1 << 1 << false << "mt-2" << 2;
    QTest::newRow("3 and 3") << 3 << 3 << true << "mt-16" << 2;
    QTest::newRow("4 and 2") << 4 << 2 << true << "mt-12" << 0;
    QTest::newRow("none") << 0 << 0 << false << "mt-2" << 0;
}

void TaxTemplateProgramTest::ScoreCardsAndBars()
{
    QFETCH(int, attention);
    QFETCH(int, strong);
    QFETCH(bool, profitSet);
    QFETCH(QString, spacing);
    QFETCH(int, spanning);
    const QString page = Build(m_sets.value(QStringLiteral("monthly")), HandScore(70, attention, strong, profitSet), 1);
    const QString score = page.mid(page.indexOf(QStringLiteral("税务健康度得分")));
    QVERIFY(score.contains(QStringLiteral("<div class=\"%1 w-full\">").arg(spacing)));
    QCOMPARE(score.count(QStringLiteral("md:col-span-2\"")), spanning);
    QCOMPARE(score.contains(QStringLiteral("mb-2 mt-8\">")), attention <= 2 && strong <= 2);
    const int bars = profitSet ? 7 : 6;
    QCOMPARE(score.count(QStringLiteral("progress-value bg-tt")), bars);
    QVERIFY(score.contains(profitSet ? QStringLiteral("space-y-6") : QStringLiteral("space-y-8")));
    QCOMPARE(score.count(QStringLiteral("得分：8.57/10")), bars);
    QCOMPARE(score.count(QStringLiteral("权重：20%")), bars);
    QCOMPARE(score.count(QStringLiteral("width: 85.7%")), bars);
    // Distinct colours, rows numbered in the shown order.
    QSet<QString> colours;
    const QRegularExpression bar(QStringLiteral("progress-value bg-(tt\\d+)"));
    for (auto it = bar.globalMatch(score); it.hasNext();)
        colours.insert(it.next().captured(1));
    QCOMPARE(colours.size(), bars);
    for (int n = 1; n <= bars; ++n)
        QVERIFY(score.contains(QStringLiteral(">%1. ").arg(n)));
    QCOMPARE(score.contains(QStringLiteral("'利润收益指标'")), profitSet);
}

void TaxTemplateProgramTest::ZeroFigures_data()
{
    QTest::addColumn<bool>("headings");
    QTest::newRow("column headings read") << true;
    // A column whose heading was not read is named by its place.
    QTest::newRow("no column headings") << false;
}

void TaxTemplateProgramTest::ZeroFigures()
{
    QFETCH(bool, headings);
    // A set without any amounts: every section takes its short form and the
    // report still composes.
    FinancialStatementSet set;
    set.unit = QStringLiteral("元");
    set.figures.unit = QStringLiteral("元");
    if (headings) {
        set.openingLabel = QStringLiteral("年初余额");
        set.closingLabel = QStringLiteral("期末余额");
        set.figures.currentLabel = QStringLiteral("本期金额");
        set.figures.comparisonLabel = QStringLiteral("上期金额");
    }
    QString program;
    const QString page = Build(set, TaxRiskScore(), 0, &program);
    QVERIFY(page.contains(QStringLiteral("本期的营业收入为0，暂无法进行税务风险关键指标分析")));
    QVERIFY(page.contains(QStringLiteral("期末的往来款项科目期末余额均为 0，暂无需分析")));
    QVERIFY(page.contains(QStringLiteral("应交税费期初期末均为 0，暂无需分析")));
    QVERIFY(page.contains(QStringLiteral("资产类相关科目未发生变动，暂无需分析")));
    QVERIFY(page.contains(QStringLiteral("期初期末数据未发生变动，暂无需分析")));
    QVERIFY(!page.contains(QStringLiteral("利润表相关收益指标税务风险分析")));
    QVERIFY(!program.contains(QStringLiteral("grid_sflzbfx")));
    QString html;
    QString error;
    QVERIFY2(ComposeChartReport(program, page, 0, &html, &error), qPrintable(error));
}

namespace {

StatementItem Line(const char *name, double opening, double closing)
{
    StatementItem item;
    item.name = QString::fromUtf8(name);
    item.opening = opening;
    item.closing = closing;
    return item;
}

FinancialStatementSet BareSet()
{
    FinancialStatementSet set;
    set.unit = QStringLiteral("元");
    set.figures.unit = QStringLiteral("元");
    set.openingLabel = QStringLiteral("年初余额");
    set.closingLabel = QStringLiteral("期末余额");
    set.figures.currentLabel = QStringLiteral("本期金额");
    set.figures.comparisonLabel = QStringLiteral("上期金额");
    return set;
}

} // namespace

void TaxTemplateProgramTest::SectionFigures_data()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<int>("region");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");

    FinancialStatementSet vat = BareSet();
    vat.figures.hasCityTaxLine = true;
    vat.figures.Line(IncomeLine::Revenue).current = 100;
    vat.figures.Line(IncomeLine::CostOfRevenue).current = 75;
    vat.figures.Line(IncomeLine::CityConstructionTax).current = 0.25;
    // Town, small and micro: the rate is 5% halved, so the VAT burden is 10%.
    QTest::newRow("VAT burden of a town's small company")
        << vat << 1
        << QStringList {"lg:grid-cols-4 gap-6 mb-10", ">增值税税负率</h3>", "10.00<span class=\"text-xl\">%</span>",
                        "25.00<span class=\"text-xl\">%</span>", "城市维护建设税÷5%÷0.5"}
        << QStringList();
    FinancialStatementSet noCityTax = vat;
    noCityTax.figures.hasCityTaxLine = false;
    QTest::newRow("no city-tax line") << noCityTax << 1 << QStringList {"lg:grid-cols-3 gap-6 mb-10"}
                                      << QStringList {">增值税税负率</h3>"};

    FinancialStatementSet fixed = BareSet();
    fixed.items = {Line("固定资产净额", 200, 150)};
    QTest::newRow("fixed assets from their net line")
        << fixed << 0 << QStringList {"\"固定资产\", ", ">固定资产</h3>", "-25.00%"} << QStringList {"固定资产净额"};

    // From an opening of 0 an asset's change reads +100% or -100%; a first
    // year's empty opening column is nothing to compare with.
    FinancialStatementSet newAsset = BareSet();
    newAsset.items = {Line("无形资产", 0, 5000)};
    QTest::newRow("asset from an opening of 0")
        << newAsset << 0 << QStringList {">+100%</span>"} << QStringList {"新增"};
    FinancialStatementSet negativeAsset = BareSet();
    negativeAsset.items = {Line("无形资产", 0, -5000)};
    QTest::newRow("asset below 0 from an opening of 0")
        << negativeAsset << 0 << QStringList {">-100%</span>"} << QStringList();
    FinancialStatementSet firstYear = newAsset;
    firstYear.openingEmpty = true;
    QTest::newRow("asset in a first year")
        << firstYear << 0 << QStringList {">--</span>"} << QStringList {">+100%</span>", "新增"};

    FinancialStatementSet payable = BareSet();
    payable.items = {Line("应交税金", 2000, 1500)};
    QTest::newRow("taxes payable under their older name")
        << payable << 0 << QStringList {"¥0.15万", "25%</span>", "较年初下降"} << QStringList {"应交税费期初期末均为 0"};

    // An impairment loss by its form: the 2018 form prints it positive, the
    // 2019 form negative; either way a loss, its rise bad news, and the
    // lines' total what they add to the profit.
    FinancialStatementSet loss2019 = BareSet();
    loss2019.figures.Line(IncomeLine::OtherIncome).current = 200000;
    loss2019.figures.Line(IncomeLine::CreditImpairmentLoss).current = -128000;
    QTest::newRow("2019 impairment loss")
        << loss2019 << 0 << QStringList {"-12.80万（损失）", "font-bold text-danger\">-12.80万", ">7.20<"}
        << QStringList();
    FinancialStatementSet loss2018 = BareSet();
    loss2018.figures.impairmentSign = -1;
    loss2018.figures.Line(IncomeLine::OtherIncome).current = 200000;
    loss2018.figures.Line(IncomeLine::CreditImpairmentLoss).current = 128000;
    QTest::newRow("2018 impairment loss")
        << loss2018 << 0 << QStringList {"12.80万（损失）", "font-bold text-danger\">+12.80万", ">7.20<"}
        << QStringList {"（转回/收益）"};
    FinancialStatementSet firstYear2018 = loss2018;
    firstYear2018.figures.comparisonEmpty = true;
    firstYear2018.figures.Line(IncomeLine::TotalProfit).current = 1000000;
    QTest::newRow("2018 impairment loss, its share of the profit")
        << firstYear2018 << 0 << QStringList {"在利润总额中占比", "font-bold text-danger\">-12.8%"} << QStringList();
    FinancialStatementSet reversal2018 = loss2018;
    reversal2018.figures.Line(IncomeLine::CreditImpairmentLoss).current = -128000;
    QTest::newRow("2018 impairment reversal")
        << reversal2018 << 0 << QStringList {"-12.80万（转回/收益）", "font-bold text-success\">-12.80万", ">32.80<"}
        << QStringList {"（损失）"};

    FinancialStatementSet accounts = BareSet();
    accounts.items = {Line("应收账款", 0, -900), Line("应收票据", 0, 100), Line("预付款项", 0, 500),
                      Line("其他应收款", 0, 100), Line("应付账款", 0, 900), Line("应付票据", 0, 100),
                      Line("其他应付款", 0, 100)};
    // The largest absolute balances tie (-900 and 900): the earlier account is the key.
    QTest::newRow("seven accounts with a key card")
        << accounts << 0
        << QStringList {"lg:grid-cols-4 gap-6 mb-10", "应收账款占比突出", ">预付账款</h3>", "0.05万元</p>"}
        << QStringList {"应付账款占比突出"};
}

void TaxTemplateProgramTest::SectionFigures()
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(int, region);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    QString program;
    const QString page = Build(set, TaxRiskScore(), 0, &program, false, 0, region);
    for (const QString &text : expected)
        QVERIFY2(page.contains(text) || program.contains(text), qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(!page.contains(text), qPrintable(text));
    QString html;
    QString error;
    QVERIFY2(ComposeChartReport(program, page, 0, &html, &error), qPrintable(error));
}

void TaxTemplateProgramTest::ChartScriptsCompose_data()
{
    QTest::addColumn<int>("index");
    const auto sets = ChartBranchSets();
    for (int i = 0; i < sets.size(); ++i)
        QTest::newRow(qPrintable(sets.at(i).first)) << i;
}

// Every section's chart script compiles, whichever branch the figures take,
// in every theme, layout and taxpayer choice.
void TaxTemplateProgramTest::ChartScriptsCompose()
{
    QFETCH(int, index);
    const FinancialStatementSet set = ChartBranchSets().at(index).second;
    const TaxRiskScore score = Score(set);
    for (int round = 0; round < 36; ++round) {
        const int theme = round % 6;
        QString html;
        QString error;
        QVERIFY2(BuildTaxTemplateReport(set, score, round % 4, static_cast<unsigned>(theme), round % 2, round % 3,
                                        (round / 3) % 3, html, error),
                 qPrintable(QStringLiteral("theme %1: %2").arg(theme).arg(error)));
        QVERIFY(html.contains(QStringLiteral("</html>")));
    }
}

// The income statement's column headings reach the revenue and cost chart's
// label formatters, which the chart library writes into the page's script as
// they stand: the end tag of a script block in one stays inside that script.
void TaxTemplateProgramTest::ScriptEndInARevenueWord()
{
    FinancialStatementSet set = ChartBranchSets().at(1).second;   // a negative expense: the chart library's bars
    set.figures.comparisonLabel = QStringLiteral("上期</script><b>金额");
    const TaxRiskScore score = Score(set);
    QString program;
    Build(set, score, 0, &program);
    QVERIFY2(program.contains(QStringLiteral("    srcbfx_bar = (")), "not the chart library's revenue bars");
    QString html;
    QString error;
    QVERIFY2(BuildTaxTemplateReport(set, score, 0, 0, 0, 0, 0, html, error), qPrintable(error));
    // The bars' formatter and the expense line's.
    QCOMPARE(html.count(QStringLiteral("formatter\":function(params) {return '上期\\x3c/script>\\x3cb>\\n' + params.value")), 2);
    QCOMPARE(html.count(QStringLiteral("</script>")), html.count(QStringLiteral("<script")));
}

void TaxTemplateProgramTest::RendersInBrowser_data()
{
    QTest::addColumn<QString>("workbook");
    QTest::addColumn<int>("theme");
    for (int theme = 0; theme <= 5; ++theme)
        QTest::addRow("monthly, theme %d", theme) << "monthly" << theme;
    // Further reports of the same statements step the layouts on.
    for (int theme : {0, 3, 4})
        QTest::addRow("monthly again, theme %d", theme) << "monthly" << theme;
    QTest::newRow("annual 万元, theme 2") << "annual" << 2;
    QTest::newRow("cumulative, theme 4") << "cumulative" << 4;
    QTest::newRow("cumulative, theme 1") << "cumulative" << 1;
    QTest::newRow("odd names, theme 1") << "names" << 1;
    QTest::newRow("odd names, theme 3") << "names" << 3;
}

void TaxTemplateProgramTest::RendersInBrowser()
{
    QFETCH(QString, workbook);
    QFETCH(int, theme);
    const FinancialStatementSet set = m_sets.value(workbook);
    QString html;
    QString error;
    QVERIFY2(BuildTaxTemplateReport(set, Score(set), 1, static_cast<unsigned>(theme), 1, 0, 0, html, error),
             qPrintable(error));
    const QString logoProbe = QStringLiteral(
        "<script>window.addEventListener('load',function(){document.documentElement.setAttribute('data-logo',"
        "document.querySelector('.logo').textContent);});</script>");
    QString dom;
    QString why;
    QVERIFY2(CheckReportInBrowser(html, logoProbe, &dom, &why), qPrintable(why));
    const QRegularExpression logo(QStringLiteral("data-logo=\"([^\"]*)\""));
    QString shown = logo.match(dom).captured(1);
    shown.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">")).replace(QLatin1String("&amp;"), QLatin1String("&"));
    QCOMPARE(shown, set.companyName);
}

QTEST_GUILESS_MAIN(TaxTemplateProgramTest)
#include "tax_template_program_test.moc"
