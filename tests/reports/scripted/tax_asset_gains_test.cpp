#include "common/number_format.h"
#include "reports/scripted/legacy_ppt_job_state.h"
#include "reports/scripted/profit_gains_slides.h"
#include "reports/scripted/script_text.h"
#include "reports/scripted/tax_asset_slides.h"
#include "scripted_test_support.h"
#include "vavorari/statement/financial_statement_set.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Account {
    QString name;
    double opening;
    double closing;
};

FinancialStatementSet Statements(const QList<Account> &accounts, const QString &unit = QStringLiteral("万元"),
                                 const QString &openingLabel = QStringLiteral("期初余额"))
{
    FinancialStatementSet s;
    s.unit = unit;
    s.openingLabel = openingLabel;
    s.closingLabel = QStringLiteral("期末余额");
    for (const Account &account : accounts) {
        StatementItem item;
        item.name = account.name;
        item.opening = account.opening;
        item.closing = account.closing;
        s.items << item;
    }
    return s;
}

// The first n of the fifteen accounts, each with its own amounts.
QList<Account> FirstAccounts(int n, double base = 100)
{
    QList<Account> accounts;
    for (int k = 0; k < n; ++k)
        accounts << Account {TaxAssetAccountNames().at(k), base + k, base + 2 * k};
    return accounts;
}

QStringList ChartScripts(const QString &job)
{
    QStringList texts;
    for (const QString &name : QDir(job).entryList({QStringLiteral("chart-*.py")}, QDir::Files, QDir::Name)) {
        QFile file(QDir(job).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            texts << QString::fromUtf8(file.readAll());
    }
    return texts;
}

const QStringList kBright {"#FFDB5C", "#91CC75", "#EE6666", "#2EC7C9", "#D48265", "#D14A61", "#CA8622", "#FC8452",
                           "#40B27D", "#FF0000", "#FFC0CB", "#EA7CCC", "#B4D802", "#EA50F0", "#EF4444", "#0BC325"};

QList<int> Range(int first, int last)
{
    QList<int> indices;
    for (int i = first; i <= last; ++i)
        indices << i;
    return indices;
}

// An income statement with the seven gain and loss lines set from the list
// (其他收益 first), current and comparison amounts.
FinancialStatementSet Gains(const QList<QPair<double, double>> &lines, const QString &unit = QStringLiteral("万元"),
                            bool cumulative = false)
{
    static const IncomeLine kLines[] = {IncomeLine::OtherIncome,          IncomeLine::InvestmentIncome,
                                        IncomeLine::NetExposureHedgingGain, IncomeLine::FairValueChangeGain,
                                        IncomeLine::CreditImpairmentLoss, IncomeLine::AssetImpairmentLoss,
                                        IncomeLine::AssetDisposalGain};
    FinancialStatementSet s;
    s.figures.unit = unit;
    s.figures.comparisonCumulative = cumulative;
    s.figures.currentLabel = QStringLiteral("本期金额");
    s.figures.comparisonLabel = cumulative ? QStringLiteral("本年累计金额") : QStringLiteral("上期金额");
    for (int k = 0; k < lines.size(); ++k) {
        s.figures.Line(kLines[k]).current = lines.at(k).first;
        s.figures.Line(kLines[k]).comparison = lines.at(k).second;
    }
    return s;
}

QList<QPair<double, double>> SomeGains(int n)
{
    QList<QPair<double, double>> lines;
    for (int k = 0; k < n; ++k)
        lines << qMakePair(10.0 + k, 20.0 + k);
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(QList<Account>)

// The asset section of the tax deck: the overview rows, the group charts
// and the statements of slides 61 to 74.
class TaxAssetGainsTest : public QObject
{
    Q_OBJECT
private slots:
    void overviewRow_data();
    void overviewRow();
    void noAccounts();
    void groupCharts_data();
    void groupCharts();
    void chartFormsAlternate();
    void labelOffsets_data();
    void labelOffsets();
    void assetSlides_data();
    void assetSlides();
    void detailChangeRates_data();
    void detailChangeRates();
    void badHeader();
    void noGains();
    void gainsFormsAlternate();
    void gainsOneColumn();
    void gainDetailAmounts_data();
    void gainDetailAmounts();
    void gainAmountsByForm_data();
    void gainAmountsByForm();
    void gainsSlides_data();
    void gainsSlides();
    void gainsBadHeader();
    void gainsOnHalfCents();
    void chartLabelsRoundHalves_data();
    void chartLabelsRoundHalves();
    void chartsDraw_data();
    void chartsDraw();
};

void TaxAssetGainsTest::overviewRow_data()
{
    QTest::addColumn<QList<Account>>("accounts");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("from 0 in 元") << QList<Account> {{"存货", 0, 50000}} << "元"
                                 << QStringList {"存货", "0.00", "5.00", "+5.00", "--"};
    QTest::newRow("fall") << QList<Account> {{"无形资产", 200, 150}} << "万元"
                          << QStringList {"无形资产", "200.00", "150.00", "-50.00", "-25.00%"};
    QTest::newRow("no change") << QList<Account> {{"无形资产", 80, 80}} << "万元"
                               << QStringList {"无形资产", "80.00", "80.00", "0.00", "0.00%"};
    QTest::newRow("fixed assets by book value") << QList<Account> {{"固定资产账面价值", 40, 60}} << "万元"
                                                << QStringList {"固定资产", "40.00", "60.00", "+20.00", "+50.00%"};
    // The fallback runs per period: the net line fills the missing opening.
    QTest::newRow("fixed assets per period") << QList<Account> {{"固定资产", 0, 10}, {"固定资产净额", 5, 99}} << "万元"
                                             << QStringList {"固定资产", "5.00", "10.00", "+5.00", "+100.00%"};
    QTest::newRow("long amount") << QList<Account> {{"存货", 0, 123456700}} << "元"
                                 << QStringList {"存货", "0.00", "12,345.67", "+12,345.67", "--"};
}

void TaxAssetGainsTest::overviewRow()
{
    QFETCH(QList<Account>, accounts);
    QFETCH(QString, unit);
    QFETCH(QStringList, row);
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    AssetOverviewTable table;
    QString error;
    QVERIFY(BuildAssetOverviewData(Statements(accounts, unit), table, error, 1, 6, 1, 2, 0));
    QCOMPARE(table.size(), 2);
    QCOMPARE(table.first(), (QStringList {"资产项目", "期初余额(万元)", "期末余额(万元)", "变动金额(万元)", "变动幅度"}));
    QCOMPARE(table.at(1), row);
    const QStringList charts = ChartScripts(job.path());
    QCOMPARE(charts.size(), 1);
    QVERIFY(charts.first().contains(QStringLiteral("/report/pic/zc.png\"")));
    // Nine characters widen the chart.
    const bool wide = row.mid(1).join(QString()).contains(QStringLiteral("12,345.67"));
    QCOMPARE(charts.first().contains(QStringLiteral("figsize=(12, 6)")), wide);
    QCOMPARE(charts.first().contains(QStringLiteral("figsize=(7, 6)")), !wide);
}

void TaxAssetGainsTest::noAccounts()
{
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    const FinancialStatementSet s = Statements({{"货币资金", 100, 200}, {"存货", 0, 0}});
    AssetOverviewTable table;
    QString error;
    QVERIFY(BuildAssetOverviewData(s, table, error, 1, 6, 1, 2, 0));
    QVERIFY(table.isEmpty());
    QVERIFY(ChartScripts(job.path()).isEmpty());
    ScriptLines lines;
    SlidesToDelete slides;
    QVERIFY(WriteAssetSlides(s, table, lines, slides, error, 1, 6, 1, 2, 0));
    QVERIFY(lines.isEmpty());
    QCOMPARE(slides, Range(61, 74));
}

void TaxAssetGainsTest::groupCharts_data()
{
    QTest::addColumn<int>("accounts");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QStringList>("pictures");
    QTest::newRow("seven") << 7 << 6 << QStringList {"zc.png", "zc-2.png"};
    QTest::newRow("fifteen, dark") << 15 << 7 << QStringList {"zc.png", "zc-2.png", "zc-3.png"};
    QTest::newRow("five") << 5 << 9 << QStringList {"zc.png"};
}

void TaxAssetGainsTest::groupCharts()
{
    QFETCH(int, accounts);
    QFETCH(int, theme);
    QFETCH(QStringList, pictures);
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    AssetOverviewTable table;
    QString error;
    QVERIFY(BuildAssetOverviewData(Statements(FirstAccounts(accounts)), table, error, 1, theme, 1, 2, 0));
    QCOMPARE(table.size(), accounts + 1);
    const QStringList charts = ChartScripts(job.path());
    QCOMPARE(charts.size(), pictures.size());
    const bool dark = theme == 7;
    for (int g = 0; g < charts.size(); ++g) {
        const QString &chart = charts.at(g);
        QVERIFY2(chart.contains(QStringLiteral("/report/pic/%1\"").arg(pictures.at(g))), qPrintable(chart));
        // The group's own accounts, the trailing ", " kept.
        const int first = 5 * g;
        const int count = qMin(5, accounts - first);
        QVERIFY2(chart.contains(QStringLiteral("zcfx_categories = [\"%1\", ").arg(TaxAssetAccountNames().at(first))),
                 qPrintable(chart));
        QVERIFY(chart.contains(QStringLiteral("\"%1\", ]").arg(TaxAssetAccountNames().at(first + count - 1))));
        QVERIFY(chart.contains(QStringLiteral("zcfx_qcdata = [%1.00, ").arg(100 + first)));
        QVERIFY(chart.contains(QStringLiteral("zcfx_qmdata = [%1.00, ").arg(100 + 2 * first)));
        if (!chart.contains(QStringLiteral("ax.plot(")))
            QVERIFY(chart.contains(dark ? QStringLiteral("color=\"#d9d9d9\")") : QStringLiteral("color=\"#1B2940\")")));
        QCOMPARE(chart.contains(QStringLiteral("ax.spines['left'].set_color('white')")), dark);
        // The dark theme draws from the bright palette.
        const QString colour = QRegularExpression(QStringLiteral("zcfxqc_COLOR = \"(#[0-9A-F]{6})\""))
                                   .match(chart).captured(1);
        QVERIFY(!colour.isEmpty());
        if (dark)
            QVERIFY2(kBright.contains(colour), qPrintable(colour));
        // Names broken into lines of eight.
        QVERIFY(chart.contains(QStringLiteral("ax.set_xticklabels(['\\n'.join(name[i:i+8] for i in "
                                              "range(0,len(name),8)) for name in zcfx_categories])")));
        QVERIFY(!chart.contains(QStringLiteral("ax.set_xticklabels(zcfx_categories)")));
        QVERIFY(chart.contains(QStringLiteral("raise ValueError('asset amount labels have insufficient spacing')")));
        QVERIFY(chart.indexOf(QStringLiteral("plt.tight_layout()")) < chart.indexOf(QStringLiteral("fig.canvas.draw()")));
    }
    // Every group of one deck has the same form.
    const bool line = charts.first().contains(QStringLiteral("ax.plot("));
    for (const QString &chart : charts)
        QCOMPARE(chart.contains(QStringLiteral("ax.plot(")), line);
}

void TaxAssetGainsTest::chartFormsAlternate()
{
    QStringList forms;
    for (int deck = 0; deck < 4; ++deck) {
        QTemporaryDir job;
        BeginLegacyPptJob(job.path());
        AssetOverviewTable table;
        QString error;
        QVERIFY(BuildAssetOverviewData(Statements(FirstAccounts(deck % 2 == 0 ? 3 : 4)), table, error, 1, 6, 1, 2, 0));
        const QString chart = ChartScripts(job.path()).value(0);
        const bool line = chart.contains(QStringLiteral("ax.plot(x, zcfx_qcdata"));
        forms << (line ? QStringLiteral("line") : QStringLiteral("bar"));
        if (line) {
            // Three rows shift the labels less than four.
            const QString shift = deck % 2 == 0 ? QStringLiteral("0.05") : QStringLiteral("0.2");
            QVERIFY2(chart.contains(QStringLiteral("ax.text(i-%1, v + ").arg(shift)), qPrintable(chart));
            QVERIFY(chart.contains(QStringLiteral("ax.text(i+%1, v - ").arg(shift)));
            QVERIFY(chart.contains(QStringLiteral("text.set_va('bottom')")));
        } else {
            QVERIFY(chart.contains(QStringLiteral("rects2 = ax.bar(x + width/2, zcfx_qmdata, width, color=color_bq)")));
        }
    }
    QVERIFY(forms.at(0) != forms.at(1));
    QVERIFY(forms.at(1) != forms.at(2));
    QVERIFY(forms.at(2) != forms.at(3));
}

void TaxAssetGainsTest::labelOffsets_data()
{
    QTest::addColumn<double>("closing");
    QTest::addColumn<QString>("offsets");
    QTest::newRow("spread 99.99") << 99.99 << "autolabel(rects1, '期初', -1.5)\n    autolabel(rects2, '期末', 1.5)";
    QTest::newRow("spread 100") << 100.0 << "autolabel(rects1, '期初', -15)\n    autolabel(rects2, '期末', 15)";
}

void TaxAssetGainsTest::labelOffsets()
{
    QFETCH(double, closing);
    QFETCH(QString, offsets);
    // Two decks in a row: one of them is drawn as bars.
    bool seen = false;
    for (int deck = 0; deck < 2; ++deck) {
        QTemporaryDir job;
        BeginLegacyPptJob(job.path());
        AssetOverviewTable table;
        QString error;
        QVERIFY(BuildAssetOverviewData(Statements({{"存货", 0, closing}}), table, error, 1, 6, 1, 2, 0));
        const QString chart = ChartScripts(job.path()).value(0);
        if (chart.contains(QStringLiteral("ax.plot(")))
            continue;
        QVERIFY2(chart.contains(offsets), qPrintable(chart));
        seen = true;
    }
    QVERIFY(seen);
}

void TaxAssetGainsTest::assetSlides_data()
{
    QTest::addColumn<QList<Account>>("accounts");
    QTest::addColumn<QString>("openingLabel");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<int>>("detailDeleted");   // of 62 to 64
    QTest::newRow("one account") << QList<Account> {{"无形资产", 30, 40}} << "期初余额"
                                 << QStringList {"table_cell_zczb1 = \"期初余额\"", "table_cell_zczb2 = \"期末余额\"",
                                                 "zc_table_zb_data = [[\"无形资产\", \"30.00\", \"40.00\", "
                                                 "\"+10.00\", \"+33.33%\"]]",
                                                 "queue_tax_asset_detail_pages(prs, [[[\"无形资产\",\"30.00\","
                                                 "\"40.00\",\"+33.33%\","}
                                 << QList<int> {63, 64};
    QTest::newRow("年初数 heading") << QList<Account> {{"存货", 10, 10}} << "年初数"
                                   << QStringList {"table_cell_zczb1 = \"年初余额\""} << QList<int> {63, 64};
    // From an opening of 0 the overview shows "--", the detail -100% or +100%.
    QTest::newRow("opening 0, closing below 0")
        << QList<Account> {{"存货", 0, -3}} << "期初余额"
        << QStringList {"\"-3.00\", \"-3.00\", \"--\"]]", "[[[\"存货\",\"0.00\",\"-3.00\",\"-100%\","}
        << QList<int> {63, 64};
    QTest::newRow("opening 0, closing above 0")
        << QList<Account> {{"存货", 0, 3}} << "期初余额"
        << QStringList {"\"+3.00\", \"--\"]]", "[[[\"存货\",\"0.00\",\"3.00\",\"+100%\","} << QList<int> {63, 64};
    QTest::newRow("fifteen accounts") << FirstAccounts(15) << "期初余额"
                                      << QStringList {"\"可供出售金融资产\""} << QList<int> {};
}

void TaxAssetGainsTest::detailChangeRates_data()
{
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<bool>("firstYear");
    QTest::addColumn<QString>("rate");
    QTest::newRow("up by half") << 10.0 << 15.0 << false << "+50.00%";
    QTest::newRow("from 0 up") << 0.0 << 3.0 << false << "+100%";
    QTest::newRow("from 0 down") << 0.0 << -3.0 << false << "-100%";
    // An empty opening column is no opening of 0.
    QTest::newRow("first year") << 0.0 << 3.0 << true << "--";
}

void TaxAssetGainsTest::detailChangeRates()
{
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(bool, firstYear);
    QFETCH(QString, rate);
    FinancialStatementSet s = Statements({{"存货", opening, closing}});
    s.openingEmpty = firstYear;
    QStringList row;
    BuildAssetDetailRow(s, QStringLiteral("存货"), false, opening, closing, row, 6, 1, 1, 2);
    QCOMPARE(row.size(), 5);
    QCOMPARE(row.at(3), rate);
    QCOMPARE(row.at(1), firstYear ? QStringLiteral("--") : FormatAmount(opening));
}

void TaxAssetGainsTest::assetSlides()
{
    QFETCH(QList<Account>, accounts);
    QFETCH(QString, openingLabel);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, detailDeleted);
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    const FinancialStatementSet s = Statements(accounts, QStringLiteral("万元"), openingLabel);
    AssetOverviewTable table;
    QString error;
    QVERIFY(BuildAssetOverviewData(s, table, error, 1, 6, 1, 2, 0));
    ScriptLines lines;
    SlidesToDelete slides;
    QVERIFY2(WriteAssetSlides(s, table, lines, slides, error, 1, 6, 1, 2, 0), qPrintable(error));
    const QString text = lines.join(QLatin1Char('\n'));
    for (const QString &part : expected)
        QVERIFY2(text.contains(part), qPrintable(text));
    QVERIFY(text.startsWith(QStringLiteral("    slide61 = prs.slides[61]\n    zc_png_path = os.path.join(\"")));
    QVERIFY(text.contains(QStringLiteral("/report/pic/\", \"zc.png\")")));
    QVERIFY(text.contains(QStringLiteral("img_left = Cm(1.17)")) && text.contains(QStringLiteral("Cm(12.95)")));
    QVERIFY(text.contains(QStringLiteral("zc_chart_paths = [zc_png_path] + [os.path.join(os.path.dirname(zc_png_path), "
                                         "'zc-%d.png' % (i+1)) for i in range(1, (len(zc_table_zb_data)+4)//5)]")));
    QVERIFY(text.contains(QStringLiteral("queue_tax_asset_pages(prs, zc_table_zb_data, insert_table_data, "
                                         "zc_chart_paths if os.path.exists(zc_png_path) else None)")));
    // Every statement runs inside generate_webpage().
    for (const QString &line : text.split(QLatin1Char('\n')))
        QVERIFY2(line.startsWith(QLatin1String("    ")), qPrintable(line));
    // The detail slides no page needs, then the risk section 65 to 74 with one
    // slide kept.
    QList<int> detail;
    int section = 0;
    for (const int index : slides) {
        QVERIFY(index >= 62 && index <= 74);
        if (index <= 64)
            detail << index;
        else
            ++section;
    }
    QCOMPARE(detail, detailDeleted);
    QVERIFY(section == 9 || section == 0);   // nothing for an empty summary
    // The detail pages hold every account once, at most five to a page.
    const QRegularExpression pages(QStringLiteral("queue_tax_asset_detail_pages\\(prs, (\\[.*\\]), insert_table_data\\)"));
    const QRegularExpressionMatch match = pages.match(text);
    QVERIFY(match.hasMatch());
    const QJsonDocument json = QJsonDocument::fromJson(match.captured(1).toUtf8());
    QVERIFY(json.isArray());
    int rows = 0;
    for (const QJsonValue &page : json.array()) {
        QVERIFY(page.toArray().size() >= 1 && page.toArray().size() <= 5);
        rows += page.toArray().size();
    }
    QCOMPARE(rows, accounts.size());
    QCOMPARE(detail, Range(62 + json.array().size(), 64));
}

void TaxAssetGainsTest::badHeader()
{
    AssetOverviewTable table {{"资产项目", "期初", "期末", "变动"}, {"存货", "1", "2", "3", "4"}};
    ScriptLines lines;
    SlidesToDelete slides;
    QString error;
    QVERIFY(!WriteAssetSlides(Statements({{"存货", 1, 2}}), table, lines, slides, error, 1, 6, 1, 2, 0));
    QCOMPARE(error, QStringLiteral("资产分析数据错误1"));
    QVERIFY(lines.isEmpty());
    QVERIFY(slides.isEmpty());
}

void TaxAssetGainsTest::noGains()
{
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    const FinancialStatementSet s = Gains({{0, 0}, {0, 5}, {0, 0}});
    GainsTable table;
    GainLossAmounts amounts {};
    QString error;
    QVERIFY(WriteProfitAndGainsChart(s, table, amounts, error, 1, 6));
    QCOMPARE(table.size(), 1);
    QCOMPARE(table.first(), (QStringList {"科目名称", "上期金额", "本期金额"}));
    QVERIFY(ChartScripts(job.path()).isEmpty());
    for (const double amount : amounts)
        QCOMPARE(amount, 0.0);
    ScriptLines lines;
    SlidesToDelete slides;
    QVERIFY(WriteProfitAndGainsSlides(s, table, amounts, lines, slides, error, 1, 6, 1, 2));
    QVERIFY(lines.isEmpty());
    QCOMPARE(slides, Range(88, 100));
}

// Fewer than three lines are bars and restart the alternation, so the next
// deck of three lines is drawn as lines, the one after as bars.
void TaxAssetGainsTest::gainsFormsAlternate()
{
    const int counts[] = {2, 3, 3, 3, 1, 4};
    const bool line[] = {false, true, false, true, false, true};
    for (int deck = 0; deck < 6; ++deck) {
        QTemporaryDir job;
        BeginLegacyPptJob(job.path());
        GainsTable table;
        GainLossAmounts amounts {};
        QString error;
        QVERIFY(WriteProfitAndGainsChart(Gains(SomeGains(counts[deck])), table, amounts, error, 1, 6));
        const QString chart = ChartScripts(job.path()).value(0);
        QVERIFY2(chart.contains(QStringLiteral("/report/pic/lrcs.png\"")), qPrintable(chart));
        QCOMPARE(chart.contains(QStringLiteral("ax.plot(x, lrcs_data_sq")), line[deck]);
        QCOMPARE(chart.contains(QStringLiteral("rects1 = ax.bar(x - width/2, lrcs_data_sq, width, color=color_sq)")),
                 !line[deck]);
        QVERIFY(chart.contains(QStringLiteral("ax.set_xticklabels(['\\n'.join(name[i:i+5] for i in "
                                              "range(0,len(name),5)) for name in lrcs_categories])")));
        QVERIFY(chart.contains(QStringLiteral("raise ValueError('profit amount labels have insufficient spacing')")));
        QVERIFY(chart.contains(QStringLiteral("label_series = 2")));
        QCOMPARE(table.size(), counts[deck] + 2);
        QCOMPARE(amounts[0], 10.0);
    }
}

void TaxAssetGainsTest::gainsOneColumn()
{
    // Bars in one deck or the other: look at both.
    bool bars = false;
    for (int deck = 0; deck < 2; ++deck) {
        QTemporaryDir job;
        BeginLegacyPptJob(job.path());
        GainsTable table;
        GainLossAmounts amounts {};
        QString error;
        const FinancialStatementSet s = Gains({{0, 250000}, {-30000, 0}, {40000, 80000}}, QStringLiteral("元"), true);
        QVERIFY(WriteProfitAndGainsChart(s, table, amounts, error, 1, 7));
        // The reporting amount is the cumulative one; a line with none is left out.
        QCOMPARE(table.size(), 4);
        QCOMPARE(table.at(1), (QStringList {"其他收益", "25.00", "0.00"}));
        QCOMPARE(table.at(2), (QStringList {"净敞口套期收益", "8.00", "4.00"}));
        QCOMPARE(table.last(), (QStringList {"合计", "33.00", "4.00"}));
        QCOMPARE(amounts[0], 250000.0);
        QCOMPARE(amounts[1], 0.0);
        const QString chart = ChartScripts(job.path()).value(0);
        QVERIFY(chart.contains(QStringLiteral("lrcs_data_sq = [25.00, 8.00]")));
        QVERIFY(chart.contains(QStringLiteral("lrcs_data_bq = []")));
        QVERIFY(chart.contains(QStringLiteral("label_series = 1")));
        QVERIFY(!chart.contains(QStringLiteral("lrcs_data_bq,")) && !chart.contains(QStringLiteral("rects2")));
        QVERIFY(chart.contains(QStringLiteral("ax.spines['left'].set_color('white')")));
        if (chart.contains(QStringLiteral("rects1 = ax.bar(x, lrcs_data_sq, width, color=color_sq)"))) {
            bars = true;
            QVERIFY(chart.contains(QStringLiteral("color=\"#d9d9d9\"")));
            QVERIFY(chart.contains(QStringLiteral("autolabel(rects1, '本年累计', -1.5)")));
        }
        ScriptLines lines;
        SlidesToDelete slides;
        QVERIFY(WriteProfitAndGainsSlides(s, table, amounts, lines, slides, error, 1, 7, 1, 2));
        const QString text = lines.join(QLatin1Char('\n'));
        QVERIFY(text.contains(QStringLiteral("table_cell_lrcszb1 = \"本年累计金额\"")));
        QVERIFY(text.contains(QStringLiteral("table_cell_lrcszb2 = \"本期金额\"")));
        QVERIFY(text.contains(QStringLiteral("table1_cell_lrcsfx1 = \"本年累计金额\"")));
        QVERIFY(text.contains(QStringLiteral("table1_cell_lrcsfx2 = \"本期金额\"")));
        QVERIFY2(text.contains(QStringLiteral("[\"其他收益\", \"25.00万\", \"0.00万\", ")), qPrintable(text));
    }
    QVERIFY(bars);
}

void TaxAssetGainsTest::gainDetailAmounts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("comparison");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("small difference in 元") << "投资收益" << "元" << false << 1000050.0 << 1000000.0
                                         << "1,000,050.00元" << "1,000,000.00元";
    QTest::newRow("equal in 元") << "投资收益" << "元" << false << 500000.0 << 500000.0 << "50.00万" << "50.00万";
    QTest::newRow("small amount in 元") << "其他收益" << "元" << false << 60.0 << 2000000.0 << "60.00元"
                                     << "2,000,000.00元";
    // One column: no difference rule, the cumulative amount first.
    QTest::newRow("one column in 元") << "投资收益" << "元" << true << 1000090.0 << 1000000.0 << "100.00万"
                                   << "100.01万";
    QTest::newRow("impairment loss") << "信用减值损失" << "万元" << false << -5.0 << 0.0 << "-5.00万（损失）"
                                     << "0.00万（转回/收益）";
    QTest::newRow("loss of a gain line") << "资产处置收益" << "万元" << false << -2.5 << 3.0 << "-2.50万（损失）"
                                         << "3.00万";
    // On the half of a 万元 cent, away from zero.
    QTest::newRow("halves in 元") << "其他收益" << "元" << false << 214650.0 << 1596650.0 << "21.47万" << "159.67万";
    QTest::newRow("half of a loss in 元") << "资产处置收益" << "元" << false << -214650.0 << 0.0 << "-21.47万（损失）"
                                      << "0.00万";
    QTest::newRow("half in a 万元 sheet") << "其他收益" << "万元" << false << 21.4650 << 159.6650 << "21.47万"
                                      << "159.67万";
}

void TaxAssetGainsTest::gainDetailAmounts()
{
    QFETCH(QString, name);
    QFETCH(QString, unit);
    QFETCH(bool, cumulative);
    QFETCH(double, current);
    QFETCH(double, comparison);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const FinancialStatementSet s = Gains({}, unit, cumulative);
    QList<QStringList> rows;
    AppendGainLossDetailRow(s, name, unit == QStringLiteral("元"), current, comparison, rows, 1, 1, 2);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().size(), 5);
    QCOMPARE(rows.first().at(0), name);
    QCOMPARE(rows.first().at(1), first);
    QCOMPARE(rows.first().at(2), second);
    // Numbered with the two characters of a Python line break between them.
    for (const QString &list : rows.first().mid(3)) {
        QVERIFY(!list.contains(QLatin1Char('\n')));
        if (!list.isEmpty())
            QVERIFY2(list.startsWith(QStringLiteral("1）")), qPrintable(list));
        if (list.contains(QStringLiteral("2）")))
            QVERIFY(list.contains(QStringLiteral("\\n2）")));
    }
}

// An impairment line by its form: the 2018 form prints a loss positive and a
// reversal negative; the remark says which, and the total adds what the
// lines add to the profit.
void TaxAssetGainsTest::gainAmountsByForm_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("comparison");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("currentSum");
    QTest::newRow("2019 loss and reversal") << 1 << "信用减值损失" << -5.0 << 3.0 << "-5.00万（损失）"
                                            << "3.00万（转回/收益）" << -5.0;
    QTest::newRow("2018 loss and reversal") << -1 << "信用减值损失" << 5.0 << -3.0 << "5.00万（损失）"
                                            << "-3.00万（转回/收益）" << -5.0;
    QTest::newRow("2018 reversal and nothing") << -1 << "资产减值损失" << -2.5 << 0.0 << "-2.50万（转回/收益）"
                                               << "0.00万" << 2.5;
    QTest::newRow("2018 other lines as printed") << -1 << "资产处置收益" << -2.5 << 3.0 << "-2.50万（损失）"
                                                 << "3.00万" << -2.5;
}

void TaxAssetGainsTest::gainAmountsByForm()
{
    QFETCH(int, sign);
    QFETCH(QString, name);
    QFETCH(double, current);
    QFETCH(double, comparison);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, currentSum);
    FinancialStatementSet s = Gains({});
    s.figures.impairmentSign = sign;
    QList<QStringList> rows;
    AppendGainLossDetailRow(s, name, false, current, comparison, rows, 1, 1, 2);
    QCOMPARE(rows.first().at(1), first);
    QCOMPARE(rows.first().at(2), second);

    QList<double> values;
    QStringList categories;
    QString comparisonSeries;
    QString currentSeries;
    int count = 0;
    GainsTable table;
    double comparisonTotal = 0;
    double currentTotal = 0;
    double reporting = 0;
    AppendGainLossChartLine(s, name, false, comparison, current, values, categories, comparisonSeries, currentSeries,
                            count, table, comparisonTotal, currentTotal, reporting);
    QCOMPARE(currentTotal, currentSum);
    QCOMPARE(table.last().at(2), FormatAmount(current));   // the figure as printed
}

void TaxAssetGainsTest::gainsSlides_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("height");   // the row-height statement of slide 88, empty for none
    QTest::addColumn<QList<int>>("detailDeleted");
    QTest::addColumn<QList<int>>("detailRows");   // rows on 89, 90, 91
    QTest::newRow("seven lines") << 7 << "new_height_inches=0.5" << QList<int> {} << QList<int> {3, 3, 1};
    QTest::newRow("six lines") << 6 << "new_height_inches=0.6" << QList<int> {91} << QList<int> {3, 3};
    QTest::newRow("five lines") << 5 << "new_height_inches=0.7" << QList<int> {91} << QList<int> {3, 2};
    QTest::newRow("four lines") << 4 << "" << QList<int> {91} << QList<int> {3, 1};
    QTest::newRow("one line") << 1 << "" << QList<int> {90, 91} << QList<int> {1};
}

void TaxAssetGainsTest::gainsSlides()
{
    QFETCH(int, lines);
    QFETCH(QString, height);
    QFETCH(QList<int>, detailDeleted);
    QFETCH(QList<int>, detailRows);
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    const FinancialStatementSet s = Gains(SomeGains(lines));
    GainsTable table;
    GainLossAmounts amounts {};
    QString error;
    QVERIFY(WriteProfitAndGainsChart(s, table, amounts, error, 1, 6));
    ScriptLines body;
    SlidesToDelete slides;
    QVERIFY(WriteProfitAndGainsSlides(s, table, amounts, body, slides, error, 1, 6, 1, 2));
    const QString text = body.join(QLatin1Char('\n'));
    QVERIFY(text.startsWith(QStringLiteral("    slide88 = prs.slides[88]\n    lrcs_png_path = os.path.join(\"")));
    QVERIFY(text.contains(QStringLiteral("/report/pic/\", \"lrcs.png\")")));
    QVERIFY(text.contains(QStringLiteral("img_top = Cm(4.43)")));
    QVERIFY(text.contains(QStringLiteral("insert_table_data(prs, 88, lrcs_table_zb_data, contain_punctuation=True)")));
    QVERIFY(text.contains(QStringLiteral("table_cell_lrcszb1 = \"上期金额\"")));
    QVERIFY(text.contains(QStringLiteral("replace_table_cell_text(prs, 88, 0, 0, 2, table_cell_lrcszb2, "
                                         "defaultcolor_lrcszb)")));
    QVERIFY(text.contains(QStringLiteral("[\"合计\", ")));
    QCOMPARE(text.contains(QStringLiteral("adjust_table_row_heights(prs=prs, page_index=88")), !height.isEmpty());
    if (!height.isEmpty())
        QVERIFY(text.contains(height));
    for (int page = 0; page < 3; ++page) {
        const QString variable = QStringLiteral("lrcs_table%1_data = ").arg(page + 1);
        QCOMPARE(text.contains(variable), page < detailRows.size());
        if (page >= detailRows.size())
            continue;
        const QString line = text.mid(text.indexOf(variable)).section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(line.count(QStringLiteral("[\"")), detailRows.at(page));
        QVERIFY(text.contains(QStringLiteral("insert_table_data(prs, %1, lrcs_table%2_data, contain_punctuation=True)")
                                  .arg(89 + page).arg(page + 1)));
        // Two columns: the current label first.
        QVERIFY(text.contains(QStringLiteral("table%1_cell_lrcsfx1 = \"本期金额\"").arg(page + 1)));
        QVERIFY(text.contains(QStringLiteral("table%1_cell_lrcsfx2 = \"上期金额\"").arg(page + 1)));
    }
    QList<int> detail;
    for (const int index : slides) {
        QVERIFY(index >= 89 && index <= 100);
        if (index <= 91)
            detail << index;
    }
    QCOMPARE(detail, detailDeleted);
    for (const QString &line : text.split(QLatin1Char('\n')))
        QVERIFY2(line.startsWith(QLatin1String("    ")), qPrintable(line));
}

void TaxAssetGainsTest::gainsBadHeader()
{
    GainsTable table {{"科目名称", "上期"}, {"其他收益", "1"}};
    GainLossAmounts amounts {1};
    ScriptLines lines;
    SlidesToDelete slides;
    QString error;
    QVERIFY(!WriteProfitAndGainsSlides(Gains(SomeGains(1)), table, amounts, lines, slides, error, 1, 6, 1, 2));
    QCOMPARE(error, QStringLiteral("利润收益指标分析数据错误1"));
    QVERIFY(lines.isEmpty());
    QVERIFY(slides.isEmpty());
}

// The chart scripts run on the runtime in bin/: both forms of every case
// draw their picture, the labels placed without a ValueError.
// 214,650.00 元 and 1,596,650.00 元 lie on the half of a 万元 cent: the
// table, the chart's figures and the total round them away from zero.
void TaxAssetGainsTest::gainsOnHalfCents()
{
    QTemporaryDir job;
    BeginLegacyPptJob(job.path());
    const FinancialStatementSet s = Gains({{214650.0, 1596650.0}, {-214650.0, 0.0}}, QStringLiteral("元"));
    GainsTable table;
    GainLossAmounts amounts {};
    QString error;
    QVERIFY(WriteProfitAndGainsChart(s, table, amounts, error, 1, 6));
    QCOMPARE(table.at(1), (QStringList{QStringLiteral("其他收益"), QStringLiteral("159.67"), QStringLiteral("21.47")}));
    QCOMPARE(table.at(2), (QStringList{QStringLiteral("投资收益"), QStringLiteral("0.00"), QStringLiteral("-21.47")}));
    QCOMPARE(table.at(3), (QStringList{QStringLiteral("合计"), QStringLiteral("159.67"), QStringLiteral("0.00")}));
    const QString chart = ChartScripts(job.path()).value(0);
    QVERIFY2(chart.contains(QStringLiteral("lrcs_data_sq = [159.67, 0.00]")), qPrintable(chart));
    QVERIFY2(chart.contains(QStringLiteral("lrcs_data_bq = [21.47, -21.47]")), qPrintable(chart));
    QVERIFY(chart.contains(QStringLiteral("def shown_figure(")));
    QVERIFY(!chart.contains(QStringLiteral(".2f}万")));
}

// The chart scripts' labels of 万元 figures, run on the runtime: an exact half
// of the figure's decimal text goes away from zero, as the figures the C++
// side hands over are rounded.
void TaxAssetGainsTest::chartLabelsRoundHalves_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("grouped");
    QTest::addColumn<QString>("plain");
    QTest::newRow("half") << "21.465" << "21.47" << "21.47";
    QTest::newRow("half of a loss") << "-21.465" << "-21.47" << "-21.47";
    QTest::newRow("large half") << "1234567.125" << "1,234,567.13" << "1234567.13";
    // From 10^11 元 the figure's decimal text has more digits than a short form keeps.
    QTest::newRow("half of 10^11 元") << "10000000.005" << "10,000,000.01" << "10000000.01";
    QTest::newRow("half of a loss of 10^12 元") << "-123456789.125" << "-123,456,789.13" << "-123456789.13";
    QTest::newRow("below the half") << "21.4649" << "21.46" << "21.46";
    QTest::newRow("two decimals") << "159.67" << "159.67" << "159.67";
    QTest::newRow("whole") << "1200" << "1,200.00" << "1200.00";
    QTest::newRow("a numpy figure") << "np.float64(2.675)" << "2.68" << "2.68";
}

void TaxAssetGainsTest::chartLabelsRoundHalves()
{
    QFETCH(QString, value);
    QFETCH(QString, grouped);
    QFETCH(QString, plain);
    QByteArray output;
    QString error;
    const QString program = QStringLiteral("import numpy as np\n") + ChartFigureFunction()
        + QStringLiteral("print(shown_figure(%1) + '|' + shown_figure(%1, False))\n").arg(value);
    QVERIFY2(ScriptedTest::RunRuntime(program, {}, &output, &error), qPrintable(error + QString::fromUtf8(output)));
    QCOMPARE(QString::fromUtf8(output).trimmed(), grouped + QLatin1Char('|') + plain);
}

void TaxAssetGainsTest::chartsDraw_data()
{
    QTest::addColumn<QList<Account>>("accounts");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("gainLines");
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("oddLabels");   // column labels with quotes, braces, a backslash, a line break
    QTest::newRow("five accounts, seven gain lines")
        << QList<Account> {{"存货", 410000, 390000}, {"固定资产", 650000, 600000}, {"无形资产", 130000, 120000},
                           {"递延所得税资产", 0, 25000}, {"长期股权投资", 180000, 200000}}
        << "元" << 7 << false << 6 << false;
    QTest::newRow("one account, one gain line, dark") << QList<Account> {{"存货", 40, 50}} << "万元" << 1 << false
                                                       << 7 << false;
    // Values that round to 0.00万 sit on the axis and are lifted.
    QTest::newRow("amounts below 0.01万") << QList<Account> {{"存货", 10, 20}, {"无形资产", 50000, 0},
                                                               {"应收利息", 0, 30}}
                                         << "元" << 3 << true << 6 << false;
    QTest::newRow("wide amounts, a fall below 0")
        << QList<Account> {{"存货", 123456700, 98765400}, {"固定资产", 0, -30000}, {"无形资产", 55555500, 66666600},
                           {"交易性金融资产", 1000000, 120000000}, {"应收股利", 3000, 0}, {"应收利息", 0, 4500}}
        << "元" << 4 << false << 9 << false;
    QTest::newRow("odd column labels") << QList<Account> {{"存货", 4100, 3900}, {"无形资产", 0, 1200}} << "万元" << 3
                                       << false << 6 << true;
}

void TaxAssetGainsTest::chartsDraw()
{
    QFETCH(QList<Account>, accounts);
    QFETCH(QString, unit);
    QFETCH(int, gainLines);
    QFETCH(bool, cumulative);
    QFETCH(int, theme);
    QFETCH(bool, oddLabels);
    QList<QPair<double, double>> gains;
    for (int k = 0; k < gainLines; ++k)
        gains << qMakePair(k % 2 ? -1500.0 * (k + 1) : 23000.0 * (k + 1), 17000.0 * (k + 2));
    FinancialStatementSet s = Gains(gains, unit, cumulative);
    const FinancialStatementSet assets = Statements(accounts, unit);
    s.items = assets.items;
    s.unit = assets.unit;
    s.openingLabel = assets.openingLabel;
    s.closingLabel = assets.closingLabel;
    if (oddLabels) {
        s.openingLabel = QStringLiteral("期\"初{'\\\n}余额");
        s.closingLabel = QStringLiteral("期末{x}");
        s.figures.comparisonLabel = QStringLiteral("上\"期'{金额}");
        s.figures.currentLabel = QStringLiteral("本期\\{0}");
        // As the job builder hands every text of the statements on.
        EscapeStatementSetTexts(s);
    }
    // Two decks: the asset charts alternate, and so do gains of three lines.
    for (int deck = 0; deck < 2; ++deck) {
        QTemporaryDir job;
        BeginLegacyPptJob(job.path());
        QVERIFY(QDir(job.path()).mkpath(QStringLiteral("report/pic")));
        AssetOverviewTable table;
        GainsTable gainsTable;
        GainLossAmounts amounts {};
        QString error;
        QVERIFY(BuildAssetOverviewData(s, table, error, 1, theme, 1, 2, 0));
        QVERIFY(WriteProfitAndGainsChart(s, gainsTable, amounts, error, 1, theme));
        const QStringList scripts = QDir(job.path()).entryList({QStringLiteral("chart-*.py")}, QDir::Files, QDir::Name);
        QCOMPARE(scripts.size(), (accounts.size() + 4) / 5 + 1);
        for (const QString &script : scripts) {
            QByteArray output;
            QVERIFY2(ScriptedTest::RunRuntime(QStringLiteral("import runpy, sys\n"
                                                             "runpy.run_path(sys.argv[1], run_name='__main__')\n"),
                                              {QDir(job.path()).filePath(script)}, &output, &error),
                     qPrintable(error + QString::fromUtf8(output)));
        }
        // The slide statements are valid Python with these texts too.
        ScriptLines lines {QStringLiteral("def generate_webpage():")};
        SlidesToDelete slides;
        QVERIFY(WriteAssetSlides(s, table, lines, slides, error, 1, theme, 1, 2, 0));
        QVERIFY(WriteProfitAndGainsSlides(s, gainsTable, amounts, lines, slides, error, 1, theme, 1, 2));
        QFile body(job.filePath(QStringLiteral("body.py")));
        QVERIFY(body.open(QIODevice::WriteOnly));
        body.write(lines.join(QLatin1Char('\n')).toUtf8() + "\n");
        body.close();
        QByteArray output;
        QVERIFY2(ScriptedTest::RunRuntime(QStringLiteral("import sys\n"
                                                         "compile(open(sys.argv[1], encoding='utf-8').read(), "
                                                         "sys.argv[1], 'exec')\n"),
                                          {body.fileName()}, &output, &error),
                 qPrintable(error + QString::fromUtf8(output)));
        QStringList pictures = QDir(job.filePath(QStringLiteral("report/pic"))).entryList(QDir::Files, QDir::Name);
        QStringList expected {QStringLiteral("lrcs.png"), QStringLiteral("zc.png")};
        if (accounts.size() > 5)
            expected.insert(1, QStringLiteral("zc-2.png"));
        QCOMPARE(pictures, expected);
    }
}

QTEST_MAIN(TaxAssetGainsTest)
#include "tax_asset_gains_test.moc"
