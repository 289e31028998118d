#include "common/chart_report_composer.h"
#include "reports/orchestration/chart_template_report.h"
#include "reports/orchestration/vavorari_report_generation.h"
#include "reports/templates/financial/financial_template_program.h"
#include "reports/templates/install_template_reports.h"
#include "tests/reports/templates/report_workbooks.h"
#include "tests/support/test_install_tree.h"
#include "textengine/financial_rules/financial_rule_runner.h"
#include "textengine/phrases/narrative_phrases.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

Q_DECLARE_METATYPE(QList<StatementItem>)

// The financial-condition chart report of workbooks written by openpyxl and
// read through the real import and rule engine, composed and opened in
// headless Chromium.
class FinancialTemplateProgramTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ZeroAssetsEndTheReport();
    void HeadOfTheImportedStatements_data();
    void HeadOfTheImportedStatements();
    void HeadOfHandMadeSets_data();
    void HeadOfHandMadeSets();
    void SectionsFollowTheTotals_data();
    void SectionsFollowTheTotals();
    void HeadlinesMeanTheSameMoney_data();
    void HeadlinesMeanTheSameMoney();
    void UnnamedColumns_data();
    void UnnamedColumns();
    void MarginCardsOfTheYear();
    void FooterByTheme_data();
    void FooterByTheme();
    void SummaryMarkersOnlyWhenAsked();
    void SummaryBlocks();
    void ChartScriptsCompose_data();
    void ChartScriptsCompose();
    void ScriptEndInALabel();
    void ScriptEndInAColumnWord();
    void StructureChartForm_data();
    void StructureChartForm();
    void TotalsChartAxisCeiling_data();
    void TotalsChartAxisCeiling();
    void RendersInBrowser_data();
    void RendersInBrowser();
    void KeyAssetNamesHaveRoom_data();
    void KeyAssetNamesHaveRoom();

private:
    FinancialStatementSet Imported(const QString &name) const { return m_sets.value(name); }
    FinancialRuleResults Rules(const FinancialStatementSet &set) const;

    TestInstallTree m_tree;
    QMap<QString, FinancialStatementSet> m_sets;
};

namespace {

// As the fixture script writes it into names.xlsx.
const QString kOddEquity = QStringLiteral("其他{特殊}<权益>&\"项\"'\\");

QString Build(const FinancialStatementSet &set, const FinancialRuleResults &rules, int theme, QString *program = nullptr,
              bool *ok = nullptr, QString *error = nullptr, bool hide = false)
{
    QString script;
    QString page;
    QString why;
    const bool built = BuildFinancialTemplateProgram(set, rules, hide, script, page, why, 0, theme);
    if (ok)
        *ok = built;
    if (error)
        *error = why;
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

StatementItem Line(const QString &name, double opening, double closing)
{
    StatementItem item;
    item.name = name;
    item.opening = opening;
    item.closing = closing;
    return item;
}

FinancialStatementSet HandMade()
{
    FinancialStatementSet set;
    set.companyName = QStringLiteral("甲乙科技有限公司");
    set.unit = QStringLiteral("元");
    set.openingLabel = QStringLiteral("年初余额");
    set.closingLabel = QStringLiteral("期末余额");
    set.items = {Line(QStringLiteral("货币资金"), 100, 200), Line(QStringLiteral("资产合计"), 100, 200),
                 Line(QStringLiteral("所有者权益"), 0, 0), Line(QStringLiteral("实收资本"), 100, 200),
                 Line(QStringLiteral("所有者权益合计"), 100, 200)};
    set.figures.unit = QStringLiteral("元");
    return set;
}

using Phrase = QString (NarrativePhrases::*)() const;

// Every wording of one phrase pool, drawn often enough to meet each.
QSet<QString> Pool(Phrase phrase)
{
    const NarrativePhrases phrases;
    QSet<QString> pool;
    for (int draw = 0; draw < 400; ++draw)
        pool.insert((phrases.*phrase)());
    return pool;
}

Phrase PoolNamed(const QString &name)
{
    static const QMap<QString, Phrase> pools = {
        {QStringLiteral("assets near zero"), &NarrativePhrases::AssetsNearZeroPhrase},
        {QStringLiteral("assets slight growth"), &NarrativePhrases::AssetsSlightGrowthPhrase},
        {QStringLiteral("light debt"), &NarrativePhrases::LightDebtPhrase},
        {QStringLiteral("debt slight decrease"), &NarrativePhrases::DebtSlightDecreasePhrase}};
    return pools.value(name);
}

// The page with the composer's own script lines removed: what a reader sees.
int Count(const QString &text, const QString &what)
{
    return text.count(what);
}

} // namespace

FinancialRuleResults FinancialTemplateProgramTest::Rules(const FinancialStatementSet &set) const
{
    FinancialRuleResults rules;
    QString error;
    if (!RunHistoricalRules(set, 0, rules, error))
        qWarning("rule run failed: %s", qPrintable(error));
    return rules;
}

void FinancialTemplateProgramTest::initTestCase()
{
    InstallTemplateReports();
    QString error;
    QVERIFY2(ImportReportWorkbooks(m_tree, &m_sets, &error), qPrintable(error));
}

void FinancialTemplateProgramTest::ZeroAssetsEndTheReport()
{
    const FinancialStatementSet set = Imported(QStringLiteral("zero"));
    QString program = QStringLiteral("kept");
    QString page = QStringLiteral("kept");
    QString error;
    QVERIFY(!BuildFinancialTemplateProgram(set, Rules(set), false, program, page, error, 0, 0));
    const QString message = QStringLiteral("该报表中企业的资产合计期初、期末均为0\n属于 未开展经营 或 已注销 的企业\n无需生成财务报告");
    QCOMPARE(error, message);
    QCOMPARE(program, QStringLiteral("kept"));
    QCOMPARE(page, QStringLiteral("kept"));

    // The whole generation stops with the same text and leaves no run folder.
    QTemporaryDir output;
    QString folder;
    QString generationError;
    ReportSelection selection;
    selection.financial = true;
    selection.html = true;
    QVERIFY(!GenerateVavorariReports(set, Rules(set), TaxRiskScore(), QString(), folder, generationError,
                                     output.path(), 0, 0, 0, 0, 0, 0, QString(), QString(), selection));
    QCOMPARE(generationError, message);
    QVERIFY(folder.isEmpty());
    QCOMPARE(QDir(output.filePath(QStringLiteral("财税分析报告"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void FinancialTemplateProgramTest::HeadOfTheImportedStatements_data()
{
    QTest::addColumn<QString>("workbook");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("reportTitle");
    QTest::addColumn<QString>("footerYear");
    QTest::newRow("monthly, one date") << "monthly" << "2024-05-31财务状况分析报告" << "2024年5月份财务状况分析报告" << "2024";
    QTest::newRow("annual, 万元") << "annual" << "2023-12-31财务状况分析报告" << "2023年财务状况分析报告" << "2023";
    // A month beside its year to date: the report analyses the year to
    // date, the first quarter in March and the year in December.
    QTest::newRow("cumulative interim") << "cumulative" << "2024-03-31财务状况分析报告" << "2024年一季度财务状况分析报告"
                                        << "2024";
    QTest::newRow("december interim") << "december" << "2023-12-31财务状况分析报告" << "2023年财务状况分析报告"
                                      << "2023";
}

void FinancialTemplateProgramTest::HeadOfTheImportedStatements()
{
    QFETCH(QString, workbook);
    QFETCH(QString, title);
    QFETCH(QString, reportTitle);
    QFETCH(QString, footerYear);
    const FinancialStatementSet set = Imported(workbook);
    bool ok = false;
    QString error;
    QString program;
    const QString page = Build(set, Rules(set), 0, &program, &ok, &error);
    QVERIFY2(ok, qPrintable(error));
    QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n\n<head>\n    <meta charset=\"UTF-8\">\n")));
    QVERIFY(page.endsWith(QStringLiteral("</body>\n</html>\n")));
    QVERIFY(program.endsWith(QLatin1Char('\n')));
    QCOMPARE(Between(page, QStringLiteral("<title>"), QStringLiteral("</title>")), title);
    QCOMPARE(Between(page, QStringLiteral("<div class=\"report-title\">"), QStringLiteral("</div>")), reportTitle);
    QCOMPARE(Between(page, QStringLiteral("<div class=\"logo\">"), QStringLiteral("</div>")),
             QStringLiteral("甲乙科技有限公司"));
    QVERIFY(page.contains(QStringLiteral("财务状况分析报告 &copy; ") + footerYear + QStringLiteral("</p>")));
    // Amounts in 万元 whether the sheet is in 元 or in 万元: revenue 500000 元
    // reads 50.00, never 500,000.00.
    QVERIFY(program.contains(QStringLiteral("50.00")) || page.contains(QStringLiteral("50.00")));
    QVERIFY(!page.contains(QStringLiteral("500,000.00")) && !program.contains(QStringLiteral("500000.00")));
}

void FinancialTemplateProgramTest::HeadOfHandMadeSets_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QDate>("periodEnd");
    QTest::addColumn<QDate>("single");
    QTest::addColumn<bool>("annual");
    QTest::addColumn<QString>("logo");
    QTest::addColumn<QString>("reportTitle");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("hide");
    // A balance sheet's day that ends a quarter dates the quarter; May is
    // inside an unfinished one, its month.
    QTest::newRow("empty name") << QString() << QDate() << QDate(2024, 3, 31) << false << "****公司"
                                << "2024年一季度财务状况分析报告" << "2024-03-31财务状况分析报告" << false;
    QTest::newRow("interim period end in May") << "甲公司" << QDate(2024, 5, 31) << QDate() << false << "甲公司"
                                               << "2024年5月份财务状况分析报告" << "2024-05-31财务状况分析报告"
                                               << false;
    QTest::newRow("first quarter") << "甲公司" << QDate(2024, 3, 31) << QDate() << false << "甲公司"
                                   << "2024年一季度财务状况分析报告" << "2024-03-31财务状况分析报告" << false;
    QTest::newRow("second quarter") << "甲公司" << QDate(2024, 6, 30) << QDate() << false << "甲公司"
                                    << "2024年二季度财务状况分析报告" << "2024-06-30财务状况分析报告" << false;
    QTest::newRow("third quarter") << "甲公司" << QDate(2024, 9, 30) << QDate() << false << "甲公司"
                                   << "2024年三季度财务状况分析报告" << "2024-09-30财务状况分析报告" << false;
    QTest::newRow("annual") << "甲公司" << QDate(2023, 12, 31) << QDate() << true << "甲公司"
                            << "2023年财务状况分析报告" << "2023-12-31财务状况分析报告" << false;
    QTest::newRow("no date") << "甲公司" << QDate() << QDate() << false << "甲公司" << "财务状况分析报告"
                             << "财务状况分析报告" << false;
    QTest::newRow("name needing escapes") << "A{b}<c>&\"d\\" << QDate() << QDate() << false
                                          << "A{{b}}&lt;c&gt;&amp;&quot;d\\\\" << "财务状况分析报告" << "财务状况分析报告"
                                          << false;
    // The place and the legal form stay; only the middle is masked.
    QTest::newRow("region prefix, shown") << "北京甲乙有限公司" << QDate() << QDate() << false << "北京甲乙有限公司"
                                          << "财务状况分析报告" << "财务状况分析报告" << false;
    // The test programs' folder holds no city list: the region ends at 市.
    QTest::newRow("region prefix, masked") << "北京市甲乙有限公司" << QDate() << QDate() << false
                                           << "北京市**有限公司" << "财务状况分析报告" << "财务状况分析报告" << true;
}

void FinancialTemplateProgramTest::HeadOfHandMadeSets()
{
    QFETCH(QString, company);
    QFETCH(QDate, periodEnd);
    QFETCH(QDate, single);
    QFETCH(bool, annual);
    QFETCH(QString, logo);
    QFETCH(QString, reportTitle);
    QFETCH(QString, title);
    QFETCH(bool, hide);
    FinancialStatementSet set = HandMade();
    set.companyName = company;
    set.periodEnd = periodEnd;
    set.reportDate = single;
    set.figures.fullYear = annual;
    bool ok = false;
    QString error;
    const QString page = Build(set, FinancialRuleResults(), 0, nullptr, &ok, &error, hide);
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(Between(page, QStringLiteral("<div class=\"logo\">"), QStringLiteral("</div>")), logo);
    QCOMPARE(Between(page, QStringLiteral("<div class=\"report-title\">"), QStringLiteral("</div>")), reportTitle);
    QCOMPARE(Between(page, QStringLiteral("<title>"), QStringLiteral("</title>")), title);
    QVERIFY(page.contains(QStringLiteral("财务状况分析报告 &copy; ") + reportTitle.left(4).remove(QRegularExpression("\\D"))
                          + QStringLiteral("</p>")));
}

void FinancialTemplateProgramTest::SectionsFollowTheTotals_data()
{
    QTest::addColumn<QList<StatementItem>>("extra");
    QTest::addColumn<bool>("liabilityDetails");
    QTest::addColumn<bool>("equityDetails");
    QTest::newRow("no liabilities") << QList<StatementItem>() << false << true;
    QTest::newRow("current and long-term totals only")
        << QList<StatementItem>{Line(QStringLiteral("流动负债合计"), 100, 100), Line(QStringLiteral("长期负债合计"), 50, 50)}
        << true << true;
    QTest::newRow("liabilities equal to assets")
        << QList<StatementItem>{Line(QStringLiteral("短期借款"), 100, 200), Line(QStringLiteral("负债总计"), 100, 200)}
        << true << false;
}

// The liability and equity item blocks run only when their totals are non-zero.
void FinancialTemplateProgramTest::SectionsFollowTheTotals()
{
    QFETCH(QList<StatementItem>, extra);
    QFETCH(bool, liabilityDetails);
    QFETCH(bool, equityDetails);
    FinancialStatementSet set = HandMade();
    for (const StatementItem &item : extra)
        set.items.insert(2, item);
    bool ok = false;
    QString error;
    const QString page = Build(set, FinancialRuleResults(), 0, nullptr, &ok, &error);
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(page.contains(QStringLiteral("负债类关键项目")) || page.contains(QStringLiteral("负债明细")),
             liabilityDetails);
    QCOMPARE(page.contains(QStringLiteral("所有者权益关键项目")), equityDetails);
    // Every opened block is closed.
    QCOMPARE(Count(page, QStringLiteral("<div")), Count(page, QStringLiteral("</div>")));
}

void FinancialTemplateProgramTest::HeadlinesMeanTheSameMoney_data()
{
    QTest::addColumn<QString>("workbook");   // empty: a hand-made set
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("assetsOpening");
    QTest::addColumn<double>("assetsClosing");
    QTest::addColumn<double>("debtOpening");
    QTest::addColumn<double>("debtClosing");
    QTest::addColumn<QString>("assetPool");
    QTest::addColumn<QString>("debtPool");
    // 28.10万元 of assets, up 12%, and 12.19万元 of debt, down 4%.
    QTest::newRow("imported 万元 workbook") << "annual" << QString() << 0.0 << 0.0 << 0.0 << 0.0
                                            << "assets slight growth" << "debt slight decrease";
    QTest::newRow("imported 元 workbook") << "monthly" << QString() << 0.0 << 0.0 << 0.0 << 0.0
                                          << "assets slight growth" << "debt slight decrease";
    QTest::newRow("0.90万元 left") << QString() << "万元" << 10.0 << 0.9 << 10.0 << 0.5 << "assets near zero"
                                   << "light debt";
    QTest::newRow("9,000元 left") << QString() << "元" << 100000.0 << 9000.0 << 100000.0 << 5000.0
                                  << "assets near zero" << "light debt";
    QTest::newRow("1.20万元 is more than 10,000元") << QString() << "万元" << 1.15 << 1.2 << 1.05 << 1.02
                                                 << "assets slight growth" << "debt slight decrease";
}

// The small-total headlines of assets and debt start below 10,000元 whether
// the sheet counts in 元 or in 万元.
void FinancialTemplateProgramTest::HeadlinesMeanTheSameMoney()
{
    QFETCH(QString, workbook);
    QFETCH(QString, unit);
    QFETCH(double, assetsOpening);
    QFETCH(double, assetsClosing);
    QFETCH(double, debtOpening);
    QFETCH(double, debtClosing);
    QFETCH(QString, assetPool);
    QFETCH(QString, debtPool);
    FinancialStatementSet set;
    if (!workbook.isEmpty()) {
        set = Imported(workbook);
    } else {
        set = HandMade();
        set.unit = unit;
        set.figures.unit = unit;
        set.items = {Line(QStringLiteral("货币资金"), assetsOpening, assetsClosing),
                     Line(QStringLiteral("资产合计"), assetsOpening, assetsClosing),
                     Line(QStringLiteral("短期借款"), debtOpening, debtClosing),
                     Line(QStringLiteral("负债总计"), debtOpening, debtClosing),
                     Line(QStringLiteral("实收资本"), assetsOpening - debtOpening, assetsClosing - debtClosing)};
    }
    if (debtPool == QLatin1String("debt slight decrease") && !workbook.isEmpty())
        QVERIFY(set.Amount(QStringLiteral("负债合计"), false) < set.Amount(QStringLiteral("负债合计"), true));
    bool ok = false;
    QString error;
    const QString page = Build(set, FinancialRuleResults(), 0, nullptr, &ok, &error);
    QVERIFY2(ok, qPrintable(error));
    const QString assets = Between(page, QStringLiteral("1.1、资产端："), QStringLiteral("</h2>"));
    const QString debt = Between(page, QStringLiteral("1.2、负债端："), QStringLiteral("</h2>"));
    QVERIFY2(Pool(PoolNamed(assetPool)).contains(assets), qPrintable(assets));
    QVERIFY2(Pool(PoolNamed(debtPool)).contains(debt), qPrintable(debt));
}

void FinancialTemplateProgramTest::UnnamedColumns_data()
{
    QTest::addColumn<QString>("heading");   // every value column's heading
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<QStringList>("wanted");
    QTest::newRow("no headings") << QString() << false
                                 << QStringList{"总资产从期初的", "总负债相比于期初", "本期营业收入为", "相比于上期的"};
    QTest::newRow("measure words only") << QStringLiteral("金额") << false
                                        << QStringList{"总资产从期初的", "相比于上期的", "<th>期末余额</th>"};
    QTest::newRow("beside a cumulative column") << QString() << true
                                                << QStringList{"本期营业收入为", "；同时本年累计为"};
}

// A value column whose heading was not read is named by its place, so no
// sentence loses the period it compares with.
void FinancialTemplateProgramTest::UnnamedColumns()
{
    QFETCH(QString, heading);
    QFETCH(bool, cumulative);
    QFETCH(QStringList, wanted);
    FinancialStatementSet set = HandMade();
    set.openingLabel = heading;
    set.closingLabel = heading;
    set.figures.currentLabel = heading;
    set.figures.comparisonLabel = heading;
    set.figures.comparisonCumulative = cumulative;
    set.figures.Line(IncomeLine::Revenue) = {7000000, 5000000};
    set.figures.Line(IncomeLine::CostOfRevenue) = {4000000, 3000000};
    bool ok = false;
    QString error;
    const QString page = Build(set, FinancialRuleResults(), 0, nullptr, &ok, &error);
    QVERIFY2(ok, qPrintable(error));
    for (const QString &text : wanted)
        QVERIFY2(page.contains(text), qPrintable(text));
    for (const QString &broken : {QStringLiteral("相比于的"), QStringLiteral("从的"), QStringLiteral("同时为"),
                                  QStringLiteral("相比于未"), QStringLiteral("<th></th>")})
        QVERIFY2(!page.contains(broken), qPrintable(broken));
}

// Beside the month the margin cards (a loss for the year leaves the gauges
// out) show the year to date's profit and margins, each over the month's.
void FinancialTemplateProgramTest::MarginCardsOfTheYear()
{
    FinancialStatementSet set = HandMade();
    set.figures.currentLabel = QStringLiteral("本月数");
    set.figures.comparisonLabel = QStringLiteral("本年累计数");
    set.figures.comparisonCumulative = true;
    set.figures.Line(IncomeLine::Revenue) = {100000, 1000000};
    set.figures.Line(IncomeLine::CostOfRevenue) = {80000, 600000};
    set.figures.Line(IncomeLine::OperatingProfit) = {10000, 150000};
    set.figures.Line(IncomeLine::NetProfit) = {5000, -50000};
    bool ok = false;
    QString error;
    const QString page = Build(set, FinancialRuleResults(), 0, nullptr, &ok, &error);
    QVERIFY2(ok, qPrintable(error));
    const QString cards = Between(page, QStringLiteral("<div class=\"data-metric\">"), QStringLiteral("\n            </div>"));
    for (const char *card : {">-5.00万元</span>", "<b>净利润</b>", "<small>本月净利润：0.50万元</small>",
                             ">40%</span>", "<small>本月毛利率：20%</small>", ">15%</span>",
                             "<small>本月利润率：10%</small>", ">-5%</span>", "<small>本月净利率：5%</small>"})
        QVERIFY2(cards.contains(QString::fromUtf8(card)), qPrintable(QString::fromUtf8(card) + QLatin1Char('\n') + cards));
}

void FinancialTemplateProgramTest::FooterByTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("outside");
    for (int theme = 0; theme <= 5; ++theme)
        QTest::addRow("theme %d", theme) << theme << (theme == 2 || theme == 5);
}

void FinancialTemplateProgramTest::FooterByTheme()
{
    QFETCH(int, theme);
    QFETCH(bool, outside);
    const FinancialStatementSet set = Imported(QStringLiteral("monthly"));
    const QString page = Build(set, Rules(set), theme);
    const QString outsideForm = QStringLiteral("    </div>\n    <div class=\"mt-12 text-center\">\n");
    const QString insideForm = QStringLiteral("        <div class=\"mt-12 text-center\">\n");
    QCOMPARE(page.contains(outsideForm), outside);
    QCOMPARE(page.contains(insideForm), !outside);
}

void FinancialTemplateProgramTest::SummaryMarkersOnlyWhenAsked()
{
    const FinancialStatementSet set = Imported(QStringLiteral("monthly"));
    const FinancialRuleResults rules = Rules(set);
    QVERIFY(!rules.conclusion.isEmpty());
    const QString begin = QStringLiteral("<!--report-block:financial-summary:begin-->");
    const QString end = QStringLiteral("<!--report-block:financial-summary:end-->");
    const QString plain = Build(set, rules, 0);
    QVERIFY(!plain.contains(QStringLiteral("report-block")));

    const bool previous = ReportBlockMarkers();
    ReportBlockMarkers() = true;
    const QString marked = Build(set, rules, 0);
    ReportBlockMarkers() = previous;
    QCOMPARE(Count(marked, begin), 1);
    QCOMPARE(Count(marked, end), 1);
    const QString block = Between(marked, begin, end);
    QVERIFY(block.contains(QStringLiteral("综合分析")));
    QVERIFY(!marked.mid(marked.indexOf(end)).contains(QStringLiteral("section")));
    QVERIFY(!marked.left(marked.indexOf(begin)).contains(QStringLiteral("综合分析")));
}

void FinancialTemplateProgramTest::SummaryBlocks()
{
    FinancialRuleResults rules;
    rules.weaknessTitles = QStringList{QStringLiteral("短期偿债压力")};
    rules.weaknessDescriptions = QStringList{QStringLiteral("流动负债偏高")};
    rules.suggestionTitles = QStringList{QStringLiteral("优化负债结构")};
    rules.suggestionTexts = QStringList{QStringLiteral("适当增加长期融资")};
    rules.conclusion = QStringLiteral("总体尚可");
    QString program;
    const QString page = Build(HandMade(), rules, 1, &program);
    QVERIFY(!page.contains(QStringLiteral("优势与亮点")));
    QVERIFY(page.contains(QStringLiteral("风险与挑战")));
    QVERIFY(page.contains(QStringLiteral("建议方向")));
    QVERIFY(page.contains(QStringLiteral("<h3 class=\"font-semibold mb-")));
    QVERIFY(!page.contains(QRegularExpression(QStringLiteral("<h3 class=\"font-semibold mb-[0-9.]+\">"))));
    QVERIFY(page.contains(QStringLiteral("<p class=\"text-sm\" style=\"color: #cdcdcd;\">流动负债偏高。</p>")));
    QVERIFY(page.contains(QStringLiteral("                            总体尚可。\n")));
    // Six characters weigh 15 to 35, five 30 to 50; the last line closes the list.
    const QRegularExpression six(QStringLiteral("\t\t\\(\"短期偿债压力\", (\\d+)\\), \n"));
    const QRegularExpression five(QStringLiteral("\t\t\\(\"优化负债结构\", (\\d+)\\), \\]\n"));
    const QRegularExpressionMatch sixMatch = six.match(program);
    const QRegularExpressionMatch fiveMatch = five.match(program);
    QVERIFY2(sixMatch.hasMatch() && fiveMatch.hasMatch(), qPrintable(program.left(400)));
    QVERIFY(sixMatch.captured(1).toInt() >= 15 && sixMatch.captured(1).toInt() <= 35);
    QVERIFY(fiveMatch.captured(1).toInt() >= 15 && fiveMatch.captured(1).toInt() <= 35);
}

void FinancialTemplateProgramTest::ChartScriptsCompose_data()
{
    QTest::addColumn<int>("index");
    const auto sets = ChartBranchSets();
    for (int i = 0; i < sets.size(); ++i)
        QTest::newRow(qPrintable(sets.at(i).first)) << i;
}

// Every section's chart script compiles, whichever branch the figures take,
// in every theme and (drawn at random) layout.
void FinancialTemplateProgramTest::ChartScriptsCompose()
{
    QFETCH(int, index);
    const FinancialStatementSet set = ChartBranchSets().at(index).second;
    const FinancialRuleResults rules = Rules(set);
    for (int round = 0; round < 36; ++round) {
        const int theme = round % 6;
        QString html;
        QString error;
        QVERIFY2(BuildFinancialTemplateReport(set, rules, round % 4, static_cast<unsigned>(theme), html, error),
                 qPrintable(QStringLiteral("theme %1: %2").arg(theme).arg(error)));
        QVERIFY(html.contains(QStringLiteral("</html>")));
    }
}

// A label that holds the end tag of a script block stays inside the chart
// script.
void FinancialTemplateProgramTest::ScriptEndInALabel()
{
    FinancialStatementSet set = HandMade();
    const QString odd = QStringLiteral("其他</script><b>权益");
    set.items.insert(4, Line(odd, 50, 80));
    set.items[5] = Line(QStringLiteral("所有者权益合计"), 150, 280);  // the line enters its total
    QString program;
    Build(set, FinancialRuleResults(), 0, &program);
    QVERIFY2(program.contains(odd), "the label is not charted");
    QString html;
    QString error;
    QVERIFY2(BuildFinancialTemplateReport(set, FinancialRuleResults(), 0, 0, html, error), qPrintable(error));
    QCOMPARE(html.count(QStringLiteral("</script>")), html.count(QStringLiteral("<script")));
    QVERIFY(html.contains(QStringLiteral("其他<\\/script><b>权益")));
}

// A column's heading reaches the totals chart's label formatter, which the
// chart library writes into the page's script as it stands: the end tag of a
// script block in it stays inside that script.
void FinancialTemplateProgramTest::ScriptEndInAColumnWord()
{
    FinancialStatementSet set = HandMade();   // no current assets: the plain bars, never the 3-D form
    set.openingLabel = QStringLiteral("年初</script><b>余额");
    QString program;
    Build(set, FinancialRuleResults(), 0, &program);
    QVERIFY2(program.contains(QStringLiteral("    bar_zcfzb_zzcbh = (")), "not the plain totals chart");
    QString html;
    QString error;
    QVERIFY2(BuildFinancialTemplateReport(set, FinancialRuleResults(), 0, 0, html, error), qPrintable(error));
    QVERIFY(html.contains(QStringLiteral("formatter\":function(params) {return '年初\\x3c/script>\\x3cb>余额\\n' + ")));
    QCOMPARE(html.count(QStringLiteral("</script>")), html.count(QStringLiteral("<script")));
}

void FinancialTemplateProgramTest::StructureChartForm_data()
{
    QTest::addColumn<int>("revenue");   // current 营业收入
    QTest::addColumn<int>("cost");      // current 营业成本
    QTest::addColumn<int>("finance");   // current 财务费用
    QTest::addColumn<bool>("bars");
    QTest::newRow("all positive") << 800000 << 500000 << 2500 << false;
    QTest::newRow("a negative line") << 800000 << 500000 << -2500 << true;
    // The first line of a group stays in the chart at zero; a zero is no
    // negative amount for a pie.
    QTest::newRow("zero revenue line") << 0 << 500000 << 2500 << false;
    QTest::newRow("zero cost line") << 800000 << 0 << 2500 << false;
}

// The cost and revenue structure is drawn as pies, and as bars only when an
// amount shown is negative.
void FinancialTemplateProgramTest::StructureChartForm()
{
    QFETCH(int, revenue);
    QFETCH(int, cost);
    QFETCH(int, finance);
    QFETCH(bool, bars);
    FinancialStatementSet set = ChartBranchSets().first().second;
    set.figures.Line(IncomeLine::Revenue).current = revenue;
    set.figures.Line(IncomeLine::CostOfRevenue).current = cost;
    set.figures.Line(IncomeLine::FinanceExpenses).current = finance;
    QString program;
    Build(set, Rules(set), 0, &program);
    QVERIFY(program.contains(QStringLiteral("srcb_sr_labels = [")));
    QCOMPARE(program.contains(QStringLiteral("srcb_sr_bar = (")), bars);
    QCOMPARE(program.contains(QStringLiteral("lrb_srcb_sr_pie = (")), !bars);
}

void FinancialTemplateProgramTest::TotalsChartAxisCeiling_data()
{
    QTest::addColumn<double>("largest");   // 万元
    QTest::addColumn<QString>("maximum");
    QTest::newRow("1234") << 1234.0 << "1300";
    QTest::newRow("1234.5") << 1234.5 << "1300";
    QTest::newRow("1201") << 1201.0 << "1300";
    QTest::newRow("whole hundreds") << 1200.0 << "1200";
    QTest::newRow("below a hundred") << 0.5 << "100";
}

// The 3-D totals chart's scale ends at the next whole hundred above the
// largest amount, never below it.
void FinancialTemplateProgramTest::TotalsChartAxisCeiling()
{
    QFETCH(double, largest);
    QFETCH(QString, maximum);
    FinancialStatementSet set = HandMade();
    set.items[1] = Line(QStringLiteral("资产合计"), 100, largest * 10000);
    set.items.insert(1, Line(QStringLiteral("流动资产合计"), 60, largest * 6000));
    set.items.insert(2, Line(QStringLiteral("非流动资产合计"), 40, largest * 4000));
    // The 3-D form is drawn at random beside the plain bars.
    QString program;
    for (int round = 0; round < 64 && !program.contains(QStringLiteral("Bar3D(")); ++round)
        Build(set, FinancialRuleResults(), 0, &program);
    const QString line = QStringLiteral("visualmap_opts=opts.VisualMapOpts(max_=%1,").arg(maximum);
    QVERIFY2(program.contains(line), qPrintable(Between(program, QStringLiteral("VisualMapOpts("), QStringLiteral(","))));
}

void FinancialTemplateProgramTest::RendersInBrowser_data()
{
    QTest::addColumn<QString>("workbook");
    QTest::addColumn<int>("theme");
    for (int theme = 0; theme <= 5; ++theme)
        QTest::addRow("monthly, theme %d", theme) << "monthly" << theme;
    QTest::newRow("annual 万元, theme 5") << "annual" << 5;
    QTest::newRow("cumulative, theme 3") << "cumulative" << 3;
    QTest::newRow("odd names, theme 0") << "names" << 0;
    QTest::newRow("odd names, theme 1") << "names" << 1;
    // The bar form of the cost and revenue structure.
    QTest::newRow("negative finance expenses, theme 2") << "branch:negative finance expenses" << 2;
    QTest::newRow("negative impairment losses, theme 1") << "branch:negative impairment losses" << 1;
}

void FinancialTemplateProgramTest::RendersInBrowser()
{
    QFETCH(QString, workbook);
    QFETCH(int, theme);
    FinancialStatementSet set = Imported(workbook);
    for (const auto &branch : ChartBranchSets()) {
        if (workbook == QStringLiteral("branch:") + branch.first)
            set = branch.second;
    }
    QString html;
    QString error;
    QVERIFY2(BuildFinancialTemplateReport(set, Rules(set), 0, static_cast<unsigned>(theme), html, error),
             qPrintable(error));
    if (workbook.startsWith(QLatin1String("branch:")))
        QVERIFY(html.contains(QStringLiteral("srcb_sr_bar")) || html.contains(QStringLiteral("收入组成(万元)")));

    QVERIFY(html.count(QStringLiteral("class=\"chart-container\" style=\"width:")) > 5);
    const QString logoProbe = QStringLiteral(
        "<script>window.addEventListener('load',function(){document.documentElement.setAttribute('data-logo',"
        "document.querySelector('.logo').textContent);});</script>");
    // The equity chart names the odd equity item as it was imported.
    const QString oddProbe = QStringLiteral(
        "<script>window.addEventListener('load',function(){var found=false;"
        "document.querySelectorAll('[_echarts_instance_]').forEach(function(el){"
        "if(JSON.stringify(echarts.getInstanceByDom(el).getOption()).indexOf(JSON.stringify(%1).slice(1,-1))>=0)found=true;});"
        "document.documentElement.setAttribute('data-odd-item',found?'1':'0');});</script>")
                                 .arg(QString::fromUtf8(QJsonDocument(QJsonArray{kOddEquity}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
    QString dom;
    QString why;
    QVERIFY2(CheckReportInBrowser(html, logoProbe + oddProbe, &dom, &why), qPrintable(why));

    // The company name reads as it was imported, whatever it holds.
    const QRegularExpression logo(QStringLiteral("data-logo=\"([^\"]*)\""));
    QString shown = logo.match(dom).captured(1);
    shown.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">")).replace(QLatin1String("&amp;"), QLatin1String("&"));
    QCOMPARE(shown, set.companyName);
    if (workbook == QLatin1String("names")) {
        QVERIFY(set.companyName.contains(QLatin1Char('{')) && set.companyName.contains(QLatin1Char('<')));
        QVERIFY2(dom.contains(QStringLiteral("data-odd-item=\"1\"")), "the odd equity item is not charted literally");
    }
}

void FinancialTemplateProgramTest::KeyAssetNamesHaveRoom_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("lively") << 0;
    QTest::newRow("dark") << 1;
}

// The key-asset chart lays its bars across, the item names left of them:
// the longest names (其他非流动金融资产, nine characters) are painted whole
// inside the chart, as ECharts lays them out in headless Chromium.
void FinancialTemplateProgramTest::KeyAssetNamesHaveRoom()
{
    QFETCH(int, theme);
    FinancialStatementSet set = HandMade();
    const QStringList names {QStringLiteral("货币资金"), QStringLiteral("其他权益工具投资"),
                             QStringLiteral("其他非流动金融资产"), QStringLiteral("交易性金融资产")};
    set.items.removeFirst();
    for (int i = names.size() - 1; i >= 0; --i)
        set.items.insert(0, Line(names.at(i), 250000.0 * (i + 1), 310000.0 * (i + 1)));
    set.items[names.size()] = Line(QStringLiteral("资产合计"), 2500000, 3100000);
    QString html;
    QString error;
    QVERIFY2(BuildFinancialTemplateReport(set, Rules(set), 0, static_cast<unsigned>(theme), html, error),
             qPrintable(error));
    // The painted labels of the chart whose title starts 资产重点项目: each
    // name's text box in the chart's own pixels.
    const QString probe = QStringLiteral(
        "<script>window.addEventListener('load',function(){"
        "var out={charts:0,labels:{},width:0};"
        "document.querySelectorAll('[_echarts_instance_]').forEach(function(el){"
        "var chart=echarts.getInstanceByDom(el),option=chart.getOption();"
        "var title=(option.title||[]).map(function(t){return t.text||'';}).join('');"
        "if(title.indexOf('资产重点项目')!==0)return;"
        "out.charts++;out.width=chart.getWidth();"
        "var names=((option.yAxis||[])[0]||{}).data||[];"
        "chart.getZr().storage.getDisplayList(true).forEach(function(shape){"
        "var text=shape.style&&shape.style.text;if(text==null||names.indexOf(String(text))<0)return;"
        "var box=shape.getBoundingRect().clone();if(shape.transform)box.applyTransform(shape.transform);"
        "out.labels[String(text)]=[box.x,box.x+box.width];});});"
        "document.documentElement.setAttribute('data-key-labels',JSON.stringify(out));});</script>");
    QString dom;
    QString why;
    QVERIFY2(CheckReportInBrowser(html, probe, &dom, &why), qPrintable(why));
    const QRegularExpression attribute(QStringLiteral("data-key-labels=\"([^\"]*)\""));
    QString text = attribute.match(dom).captured(1);
    text.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
    const QJsonObject found = QJsonDocument::fromJson(text.toUtf8()).object();
    QCOMPARE(found.value("charts").toInt(), 1);
    const double width = found.value("width").toDouble();
    QVERIFY(width > 0);
    const QJsonObject labels = found.value("labels").toObject();
    QCOMPARE(labels.keys().size(), names.size());
    for (const QString &name : names) {
        const QJsonArray box = labels.value(name).toArray();
        QVERIFY2(box.size() == 2 && box.at(0).toDouble() >= 0 && box.at(1).toDouble() <= width,
                 qPrintable(name + QStringLiteral(": ") + QString::fromUtf8(QJsonDocument(box).toJson(QJsonDocument::Compact))));
    }
}

QTEST_GUILESS_MAIN(FinancialTemplateProgramTest)
#include "financial_template_program_test.moc"
