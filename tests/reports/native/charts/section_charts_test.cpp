/*
 * Takes the charts of each report section from plain figures to a PNG and checks both halves: the
 * model a Build function fills in, with its kind, series order and label text, and the picture the
 * matching Paint function makes of it. Refusals come back as false with a message in error, which
 * the tests compare word for word. Geometry is checked from the layout and label boxes a painter
 * hands back, or by reading pixel rows of the decoded PNG. The owners' equity builder keeps state
 * between calls, so the order of calls in its test matters.
 */
#include "reports/native/charts/asset_charts.h"
#include "reports/native/charts/current_accounts_chart.h"
#include "reports/native/charts/owners_equity_chart.h"
#include "reports/native/charts/profit_gains_chart.h"
#include "reports/native/charts/revenue_cost_expense_charts.h"
#include "reports/native/charts/section_chart.h"
#include "reports/native/charts/taxes_payable_chart.h"

#include <QGuiApplication>
#include <QImage>
#include <QtTest>

#include <cmath>

namespace {

QImage Decode(const QByteArray &png)
{
    // fromData gives a null image when the bytes cannot be read as PNG, so a broken picture
    // surfaces in the caller's null or size check.
    return QImage::fromData(png, "PNG");
}

// A cropped picture keeps 10 transparent pixels around what was painted.
bool TransparentCorners(const QImage &image)
{
    // The null test comes first because a null image has no pixel to read. The two opposite
    // corners lie on all four edges between them.
    return !image.isNull() && qAlpha(image.pixel(0, 0)) == 0 && qAlpha(image.pixel(image.width() - 1, image.height() - 1)) == 0;
}

// Gives two fixed revenue and cost items and the first of four expense items, as many as asked
// for; more than 4 would read past the names list. Amounts grow with the index: expense 0 has
// 120000 in the second column and 123456 in the first, expense 1 twice that. The two columns
// differ, so a label shows which one it was taken from.
RevenueCostExpenseChartData RevenueData(int expenses)
{
    RevenueCostExpenseChartData data;
    data.ready = true;
    data.revenueCostNames = QStringList {QStringLiteral("营业收入"), QStringLiteral("营业成本")};
    data.revenueCostSecond = {4000000, 2800000};
    data.revenueCostFirst = {5000000, 3600000};
    const QStringList names {QStringLiteral("销售费用"), QStringLiteral("管理费用"), QStringLiteral("财务费用"),
                             QStringLiteral("研发费用")};
    for (int i = 0; i < expenses; ++i) {
        data.expenseNames << names.at(i);
        data.expenseSecond << 120000.0 * (i + 1);
        data.expenseFirst << 123456.0 * (i + 1);
    }
    return data;
}

// The first nonZero of the six items get amounts and the rest stay 0 in both columns. That decides
// how many categories survive in the chart: EquityData(3) yields three. With 0 the names are still
// there, but the builder finds no item to draw.
OwnersEquityChartData EquityData(int nonZero)
{
    OwnersEquityChartData data;
    data.ready = true;
    data.itemNames = QStringList {"实收资本", "资本公积", "未分配利润", "盈余公积", "其他综合收益", "专项储备"};
    for (int i = 0; i < 6; ++i) {
        data.openingAmounts << (i < nonZero ? 100000.0 * (i + 1) : 0.0);
        data.closingAmounts << (i < nonZero ? 150000.0 * (i + 1) : 0.0);
    }
    data.tableRows << QStringList {QStringLiteral("科目名称"), QStringLiteral("年初余额"), QStringLiteral("期末余额")};
    return data;
}

// How many times a value label comes within 2 px across or 3 px up and down
// of a line segment, the room the painters keep around the lines.
int LineTouches(const QVector<QRectF> &boxes, const NativeChartSpec &spec, const NativeChartLayout &layout)
{
    const int n = spec.categories.size();
    // Rebuilds the horizontal axis of a line chart. Points stand at 0 to n - 1 and 5% of the span
    // is added at each end, so four points run from -0.15 to 3.15. A single point has no span and
    // is first opened to ±0.05, giving ±0.055. This has to match the axis the painter uses, or the
    // labels would be held against lines that were drawn elsewhere.
    double xlo = 0;
    double xhi = n - 1.0;
    if (n == 1) {
        xlo -= 0.05;
        xhi += 0.05;
    }
    const double pad = (xhi - xlo) * 0.05;
    xlo -= pad;
    xhi += pad;
    const auto map = [&](int i, double value) {
        return MapToPlotPoint(layout.plotRect, xlo, xhi, layout.valueMin, layout.valueMax, i, value);
    };
    int touches = 0;
    for (const QRectF &box : boxes) {
        const QRectF around = box.adjusted(-2, -2, 2, 2);
        for (const NativeChartSeries &series : spec.series) {
            for (int j = 0; j + 1 < n; ++j) {
                const QPointF p1 = map(j, series.values.at(j));
                const QPointF p2 = map(j + 1, series.values.at(j + 1));
                // From a to b is the stretch of the segment under the widened box. Without overlap
                // a >= b and the segment is skipped. Past that test p2.x() is greater than p1.x(),
                // so yAt cannot divide by zero.
                const double a = qMax(p1.x(), around.left());
                const double b = qMin(p2.x(), around.right());
                if (a >= b)
                    continue;
                const auto yAt = [&](double px) {
                    return p1.y() + (p2.y() - p1.y()) * (px - p1.x()) / (p2.x() - p1.x());
                };
                // A straight segment has its highest and lowest points at the ends of the stretch,
                // so two samples are enough. The count is by box and segment: a label lying on two
                // segments adds 2.
                const double top = qMin(yAt(a), yAt(b)) - 3;
                const double bottom = qMax(yAt(a), yAt(b)) + 3;
                if (bottom > around.top() && top < around.bottom())
                    ++touches;
            }
        }
    }
    return touches;
}

// The runs of pixels painted exactly in the colour along one row.
QVector<QPair<int, int>> ColourRuns(const QImage &image, int row, const QColor &colour)
{
    // A pair holds the first and last column of a run, both inclusive: matches in columns 3, 4, 5
    // and 9 give (3, 5) and (9, 9). Edge pixels blended with the background do not equal the
    // colour, so a run can come out slightly narrower than the shape it belongs to.
    QVector<QPair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, row) != colour.rgba())
            continue;
        if (!runs.isEmpty() && runs.last().second == x - 1)
            runs.last().second = x;
        else
            runs << qMakePair(x, x);
    }
    return runs;
}

// The centres of the painted spans along one row, weighted by alpha, in
// pixel coordinates.
QVector<double> PaintedCentres(const QImage &image, int row)
{
    QVector<double> centres;
    double weight = 0;
    double sum = 0;
    // Goes one column past the image, with alpha 0 there, so that a span touching the right edge
    // is still closed and recorded.
    for (int x = 0; x <= image.width(); ++x) {
        const int alpha = x < image.width() ? qAlpha(image.pixel(x, row)) : 0;
        if (alpha > 0) {
            weight += alpha;
            // The half puts the weight at the middle of the pixel. Columns 20 and 21, equally
            // opaque, give (20.5 + 21.5) / 2 = 21.0, the border between them.
            sum += alpha * (x + 0.5);
        } else if (weight > 0) {
            centres << sum / weight;
            weight = sum = 0;
        }
    }
    return centres;
}

// One balance item and three income lines, enough to fill both panels of the taxes chart.
// singlePeriod goes into comparisonCumulative, which leaves the related chart with one series
// instead of two. The figures are all positive, so the bars of a panel share one base line;
// taxesPayablePanels relies on that when it looks for their feet.
FinancialStatementSet TaxesPayableSet(bool singlePeriod)
{
    FinancialStatementSet set;
    set.unit = QStringLiteral("万元");
    set.openingLabel = QStringLiteral("年初余额");
    set.closingLabel = QStringLiteral("期末余额");
    StatementItem item;
    item.name = QStringLiteral("应交税费");
    item.opening = 3.5;
    item.closing = 6.2;
    set.items << item;
    set.figures.currentLabel = QStringLiteral("本期金额");
    set.figures.comparisonLabel = QStringLiteral("上期金额");
    set.figures.comparisonCumulative = singlePeriod;
    set.figures.Line(IncomeLine::Revenue) = {500, 400};
    set.figures.Line(IncomeLine::TaxesAndSurcharges) = {350, 300};
    set.figures.Line(IncomeLine::IncomeTaxExpense) = {250, 200};
    return set;
}

}   // namespace

class SectionChartsTest : public QObject
{
    Q_OBJECT
private slots:
    void revenueCostExpense()
    {
        QVector<RevenueCostExpenseChart> charts;
        QString error;
        QVERIFY(BuildRevenueCostExpenseCharts(RevenueData(4), true, {QStringLiteral("上期金额"), QStringLiteral("本期金额")},
                                              6, {}, charts, error));
        QCOMPARE(charts.size(), 2);
        QVERIFY(!charts.at(0).spec.lineChart);
        QVERIFY(charts.at(1).spec.lineChart);
        QCOMPARE(charts.at(1).lineLabelShift, 0.2);
        // The two charts order their series differently. The bars open with the first label,
        // shortened from 上期金额 to 上期, and take revenueCostSecond for it: 4000000 reads 400.00万. The
        // line opens with the other column, where 123456 reads 12.35万; its second series shows
        // 120000 as 12.0万, without the second decimal that bars would keep.
        QCOMPARE(charts.at(0).spec.series.at(0).name, QStringLiteral("上期"));
        QCOMPARE(charts.at(0).spec.series.at(0).labels.at(0), QStringLiteral("上期\n400.00万"));
        // The line's first series is the first column; plain numbers.
        QCOMPARE(charts.at(1).spec.series.at(0).labels.at(0), QStringLiteral("本期\n12.35万"));
        QCOMPARE(charts.at(1).spec.series.at(1).labels.at(0), QStringLiteral("上期\n12.0万"));
        for (const RevenueCostExpenseChart &chart : charts) {
            QByteArray png;
            QVERIFY2(PaintRevenueCostExpenseChart(chart, png, error), qPrintable(error));
            QVERIFY(TransparentCorners(Decode(png)));
        }
    }

    void emptyExpenseChart()
    {
        QVector<RevenueCostExpenseChart> charts;
        QString error;
        QVERIFY(BuildRevenueCostExpenseCharts(RevenueData(0), false, {QStringLiteral("上期"), QStringLiteral("本期")}, 7,
                                              {}, charts, error));
        QByteArray png;
        QVERIFY2(PaintRevenueCostExpenseChart(charts.at(1), png, error), qPrintable(error));
        // Without an expense item the chart is still painted, so a report lacking expenses gets a
        // picture of this size and not an error.
        QCOMPARE(Decode(png).size(), QSize(523, 359));
    }

    void revenueCostExpenseRefuses()
    {
        QVector<RevenueCostExpenseChart> charts;
        QString error;
        // Two period labels are needed, one for each series. Colours may be left out or given as
        // four; a single one is refused.
        QVERIFY(!BuildRevenueCostExpenseCharts(RevenueData(1), true, {QStringLiteral("本期")}, 6, {}, charts, error));
        QCOMPARE(error, QStringLiteral("收入成本费用期间无效"));
        QVERIFY(!BuildRevenueCostExpenseCharts(RevenueData(1), true, {QStringLiteral("a"), QStringLiteral("b")}, 6,
                                               {QStringLiteral("#ff0000")}, charts, error));
        QCOMPARE(error, QStringLiteral("收入成本费用需要四种配色"));
        QVERIFY(BuildRevenueCostExpenseCharts(RevenueData(1), true, {QStringLiteral("a"), QStringLiteral("b")}, 6, {},
                                              charts, error));
        RevenueCostExpenseChart chart = charts.first();
        // Values, colours and labels grow in step with the categories, so the series still match
        // them. What is left to refuse is the number of categories, 2 + 8 = 10.
        for (int i = 0; i < 8; ++i) {
            chart.spec.categories << QStringLiteral("项目");
            for (NativeChartSeries &series : chart.spec.series) {
                series.values << 1;
                series.colors << Qt::red;
                series.labels << QStringLiteral("x");
            }
        }
        QByteArray png;
        QVERIFY(!PaintRevenueCostExpenseChart(chart, png, error));
        QCOMPARE(error, QStringLiteral("收入成本费用图表结构无效"));
        // Starts again from the intact chart, so that the sixty-character label is the one fault.
        // Both refusals must leave png empty.
        chart = charts.first();
        chart.spec.series[0].labels[0] = QString(60, QChar(0x957F));
        QVERIFY(!PaintRevenueCostExpenseChart(chart, png, error));
        QCOMPARE(error, QStringLiteral("收入成本费用图表标注过长"));
        QVERIFY(png.isEmpty());
    }

    void ownersEquityAlternates()
    {
        QString error;
        OwnersEquityChart first;
        OwnersEquityChart second;
        QVERIFY(BuildOwnersEquityChart(EquityData(3), true, 6, 0, {}, first, error));
        QVERIFY(BuildOwnersEquityChart(EquityData(3), true, 6, 0, {}, second, error));
        // Kind 0 alternates between bars and lines through state the builder keeps from call to
        // call. The check asks that two calls in a row differ and does not say which kind comes
        // first.
        QVERIFY(first.spec.lineChart != second.spec.lineChart);
        // One item: always bars, and the next alternating chart is a line.
        OwnersEquityChart single;
        QVERIFY(BuildOwnersEquityChart(EquityData(1), true, 6, 0, {}, single, error));
        QVERIFY(!single.spec.lineChart);
        // This result can be pinned to a line because the one-item chart was built directly
        // before. Another alternating call between the two would flip it.
        QVERIFY(BuildOwnersEquityChart(EquityData(3), true, 6, 0, {}, first, error));
        QVERIFY(first.spec.lineChart);
        QCOMPARE(first.spec.categories.size(), 3);
        // Two separate refusals: a set whose amounts are all 0 has no item to show, even with a
        // valid kind, and kind 3 lies outside the accepted 0 to 2, even with valid items.
        QVERIFY(!BuildOwnersEquityChart(EquityData(0), true, 6, 1, {}, single, error));
        QCOMPARE(error, QStringLiteral("所有者权益图表没有科目"));
        QVERIFY(!BuildOwnersEquityChart(EquityData(2), true, 6, 3, {}, single, error));
        QCOMPARE(error, QStringLiteral("所有者权益图表类型无效"));
        for (const int kind : {1, 2}) {
            OwnersEquityChart chart;
            QVERIFY(BuildOwnersEquityChart(EquityData(6), false, 7, kind, {}, chart, error));
            QByteArray png;
            QVERIFY2(PaintOwnersEquityChart(chart, png, error), qPrintable(error));
            QVERIFY(TransparentCorners(Decode(png)));
        }
    }

    void assetModels()
    {
        AssetRiskChartData data;
        data.hasAccounts = true;
        data.periodLabels = QStringList {QStringLiteral("期初"), QStringLiteral("期末")};
        for (int i = 0; i < 12; ++i) {
            data.accountNames << QStringLiteral("资产%1").arg(i);
            data.openingAmounts << 1000000;
            data.closingAmounts << 3000000;
        }
        data.accountNames[3] = QStringLiteral("以公允价值计量且其变动计入当期损益的金融资产");
        QVector<AssetChartModel> models;
        QString error;
        QVERIFY(BuildAssetChartModels(data, true, 6, 0, {}, models, error));
        // Twelve accounts are split into charts of at most five: 5, 5 and 2. The short last chart
        // gets a label gap of 0.05 where a full one has 0.2.
        QCOMPARE(models.size(), 3);
        QCOMPARE(models.at(0).spec.categories.size(), 5);
        QCOMPARE(models.at(2).spec.categories.size(), 2);
        QCOMPARE(models.at(0).valueLabelGap, 0.2);
        QCOMPARE(models.at(2).valueLabelGap, 0.05);
        QCOMPARE(models.at(0).spec.barLabelShiftPt, 15.0);
        QCOMPARE(models.at(0).spec.seriesLabelOffsets, (QVector<double> {6.67, -13.33}));
        // The 22-character name takes three lines under its category.
        QByteArray first;
        QVector<QRectF> names;
        QVERIFY2(PaintAssetChart(models.first(), first, error, nullptr, nullptr, &names), qPrintable(error));
        QCOMPARE(names.size(), 5);
        // The name splits into 8, 8 and 6 characters. 18.4 stands for the height of one line here:
        // more than 2 × 18.4 = 36.8 takes a third line, and less than 18.4 is a single one.
        QVERIFY(names.at(3).height() > 2 * 18.4 && names.at(0).height() < 18.4);
        QCOMPARE(SplitIntoEightCharLines(data.accountNames.at(3)).size(), 3);
        QCOMPARE(SplitIntoFiveCharacterLines(QStringLiteral("公允价值变动收益")),
                 (QStringList {QStringLiteral("公允价值变"), QStringLiteral("动收益")}));
        QVERIFY(SplitIntoFiveCharacterLines(QString()).isEmpty());
        for (const AssetChartModel &model : models) {
            // Charts split from one set of accounts have to look alike, so the kind and the second
            // series' colour are chosen once for the whole set and not for each chart.
            QCOMPARE(model.spec.lineChart, models.first().spec.lineChart);
            QCOMPARE(model.spec.series.at(1).colors.first(), models.first().spec.series.at(1).colors.first());
            QByteArray png;
            QVERIFY2(PaintAssetChart(model, png, error), qPrintable(error));
            QVERIFY(TransparentCorners(Decode(png)));
        }
        // Kind 0 leaves the choice to the builder, so the label is checked for whichever kind came
        // out. Bars write 1000000 as 100.00万, lines as 100.0万.
        QCOMPARE(models.at(0).spec.series.at(0).labels.at(0),
                 models.first().spec.lineChart ? QStringLiteral("期初\n100.0万") : QStringLiteral("期初\n100.00万"));
        QVERIFY(!BuildAssetChartModels(data, true, 6, 3, {}, models, error));
        QCOMPARE(error, QStringLiteral("资产图表类型无效"));
    }

    void currentAccounts()
    {
        CurrentAccountsChartData data;
        data.accountNames = QStringList {QStringLiteral("应收账款")};
        data.amounts = {12000};
        CurrentAccountsChartModel bars;
        CurrentAccountsChartModel line;
        QString error;
        QVERIFY(BuildCurrentAccountsChartModel(data, true, 6, 1, QColor(), bars, error));
        QVERIFY(BuildCurrentAccountsChartModel(data, true, 6, 2, QColor(), line, error));
        // 12000 is 1.2万. Bars keep two decimals, while the line's plain number drops the trailing
        // zero.
        QCOMPARE(bars.spec.series.first().labels.first(), QStringLiteral("1.20万元"));
        QCOMPARE(line.spec.series.first().labels.first(), QStringLiteral("1.2万元"));
        QCOMPARE(QSize(bars.spec.width, bars.spec.height), QSize(1000, 500));
        for (const CurrentAccountsChartModel &model : {bars, line}) {
            QByteArray png;
            QVERIFY2(PaintCurrentAccountsChart(model, png, error), qPrintable(error));
            QVERIFY(TransparentCorners(Decode(png)));
        }
        CurrentAccountsChartData nine;
        for (int i = 0; i < 9; ++i) {
            nine.accountNames << QStringLiteral("科目%1").arg(i);
            nine.amounts << -1000.0 * (i + 1);
        }
        CurrentAccountsChartModel horizontal;
        QVERIFY(BuildCurrentAccountsChartModel(nine, true, 7, 2, QColor(), horizontal, error));
        // Nine accounts override the requested kind: 2 asks for a line, yet the model comes back
        // as bars on a 500 by 520 canvas. The last account given becomes the first category.
        QVERIFY(horizontal.nineAccounts && !horizontal.spec.lineChart);
        QCOMPARE(QSize(horizontal.spec.width, horizontal.spec.height), QSize(500, 520));
        QCOMPARE(horizontal.spec.categories.first(), QStringLiteral("科目8"));
        QByteArray png;
        NativeChartLayout layout;
        QVERIFY2(PaintCurrentAccountsChart(horizontal, png, error, &layout), qPrintable(error));
        // The amounts run from -1000 to -9000, so the axis ends exactly at 0, with no margin added
        // on that side.
        QCOMPARE(layout.valueMax, 0.0);
        // A tenth account is refused although it brings a matching amount, so names and amounts
        // agreeing in number is not enough.
        nine.accountNames << QStringLiteral("多余");
        nine.amounts << 1;
        QVERIFY(!BuildCurrentAccountsChartModel(nine, true, 6, 0, QColor(), horizontal, error));
        QCOMPARE(error, QStringLiteral("往来款项图表输入无效"));
    }

    void profitGains()
    {
        ProfitGainsChartData data;
        data.hasItems = true;
        data.columnLabels = QStringList {QStringLiteral("上期金额"), QStringLiteral("本期金额")};
        data.itemNames = QStringList {QStringLiteral("其他收益"), QStringLiteral("投资收益"), QStringLiteral("公允价值变动收益"),
                          QStringLiteral("信用减值损失")};
        // Item 0 has 0 here and 50000 in firstAmounts and is accepted: a zero in the second column
        // does not rule an item out.
        data.secondAmounts = {0, 8000, 2000, -3000};
        data.firstAmounts = {50000, 12000, 1500, -8000};
        QString error;
        for (const int kind : {1, 2}) {
            ProfitGainsChartModel model;
            QVERIFY(BuildProfitGainsChartModel(data, true, 6, kind, {}, model, error));
            QCOMPARE(model.spec.lineChart, kind == 2);
            QCOMPARE(model.spec.series.size(), 2);
            QByteArray png;
            QVERIFY2(PaintProfitGainsChart(model, png, error), qPrintable(error));
            QVERIFY(TransparentCorners(Decode(png)));
        }
        // Item 1 still has 8000 in secondAmounts, yet a 0 in firstAmounts gets the whole model
        // refused. The builder does not drop such an item itself, so the caller has to pass a list
        // already reduced to items with a first amount.
        data.firstAmounts[1] = 0;
        ProfitGainsChartModel model;
        QVERIFY(!BuildProfitGainsChartModel(data, true, 6, 1, {}, model, error));
        QCOMPARE(error, QStringLiteral("利润收益图表含未选中科目"));
    }

    // A malformed model is refused for the first fault in the order each
    // painter reads it: the asset chart value and label point by point after
    // counting every series, the profit chart counting each series as it
    // comes to it.
    void malformedModelsRefused_data()
    {
        QTest::addColumn<bool>("assets");
        QTest::addColumn<int>("badValueAt");     // series 0, -1 none
        QTest::addColumn<int>("longLabelAt");    // series 0, -1 none
        QTest::addColumn<bool>("secondShort");   // series 1 loses a label
        QTest::addColumn<QString>("message");
        // Series 0 has a bad value at its very first point, but the label missing from series 1 is
        // what gets reported.
        QTest::newRow("assets, every series counted first") << true << 0 << -1 << true << QStringLiteral("资产图表序列无效");
        // The value at point 1 is bad and the label at point 0 is too long. Point 0 is finished
        // before point 1 is looked at, so the label is named. The next row swaps the two positions
        // and gets the value message.
        QTest::newRow("assets, a long label before a bad value")
            << true << 1 << 0 << false << QStringLiteral("资产图表标注过长");
        QTest::newRow("assets, a bad value before a long label")
            << true << 0 << 1 << false << QStringLiteral("资产图表金额或配色无效");
        // Series 1 is a label short, as in the first row, but series 0 fails on its value before
        // that count is reached.
        QTest::newRow("profit, a bad value before the next series' count")
            << false << 0 << -1 << true << QStringLiteral("利润收益图表金额或配色无效");
        // The same two faults as in the second asset row, with the other outcome: the profit
        // painter goes through the values at points 0, 1 and 2 before it looks at the label of
        // point 0.
        QTest::newRow("profit, labels after every value of the series")
            << false << 1 << 0 << false << QStringLiteral("利润收益图表金额或配色无效");
        // Series 1 is short here as well. The long label in series 0 is still reported, so a
        // series is finished, labels included, before the next one is counted.
        QTest::newRow("profit, a long label") << false << -1 << 1 << true << QStringLiteral("利润收益图表标注过长");
    }

    void malformedModelsRefused()
    {
        QFETCH(bool, assets);
        QFETCH(int, badValueAt);
        QFETCH(int, longLabelAt);
        QFETCH(bool, secondShort);
        QFETCH(QString, message);
        const QVector<double> first {1200000, 2500000, 800000};
        const QVector<double> second {1500000, 2100000, 900000};
        QString error;
        // Both models are declared outside the branches because spec is left pointing into one of
        // them. The faults put in through it below reach the model that is painted at the end.
        AssetChartModel asset;
        ProfitGainsChartModel profit;
        NativeChartSpec *spec = nullptr;
        if (assets) {
            AssetRiskChartData data;
            data.hasAccounts = true;
            data.periodLabels = QStringList {QStringLiteral("期初"), QStringLiteral("期末")};
            data.accountNames = QStringList {QStringLiteral("货币资金"), QStringLiteral("应收账款"), QStringLiteral("存货")};
            data.openingAmounts = first;
            data.closingAmounts = second;
            QVERIFY2(BuildAssetChartModel(data, true, 6, 1, {}, asset, error), qPrintable(error));
            spec = &asset.spec;
        } else {
            ProfitGainsChartData data;
            data.hasItems = true;
            data.columnLabels = QStringList {QStringLiteral("上期金额"), QStringLiteral("本期金额")};
            data.itemNames = QStringList {QStringLiteral("其他收益"), QStringLiteral("投资收益"), QStringLiteral("资产处置收益")};
            data.secondAmounts = first;
            data.firstAmounts = second;
            QVERIFY2(BuildProfitGainsChartModel(data, true, 6, 1, {}, profit, error), qPrintable(error));
            spec = &profit.spec;
        }
        NativeChartSeries &series = spec->series[0];
        // A value or label replaced in place leaves the counts as they were, so secondShort is the
        // one switch that upsets the counting.
        if (badValueAt >= 0)
            series.values[badValueAt] = std::nan("");
        if (longLabelAt >= 0)
            series.labels[longLabelAt] = QString(60, QChar(0x957F));
        if (secondShort)
            spec->series[1].labels.removeLast();
        QByteArray png;
        QVERIFY(!(assets ? PaintAssetChart(asset, png, error) : PaintProfitGainsChart(profit, png, error)));
        QCOMPARE(error, message);
        // png starts empty, so this shows that a refused model writes no partial picture.
        QVERIFY(png.isEmpty());
    }

    // The labels at the ends stand partly outside their column or the plot
    // and are moved in; where they then stand they keep clear of the lines.
    void lineLabelsKeepClearOfTheLines_data()
    {
        QTest::addColumn<bool>("assets");
        QTest::addColumn<QVector<double>>("first");
        QTest::addColumn<QVector<double>>("second");
        QTest::newRow("assets, two accounts")
            << true << QVector<double> {1780000, 4000000} << QVector<double> {3000000, 3720000};
        QTest::newRow("assets, four accounts") << true << QVector<double> {2870000, 3840000, 1260000, 640000}
                                               << QVector<double> {2660000, 920000, 1340000, 3080000};
        QTest::newRow("profit, three items")
            << false << QVector<double> {180000, 371000, 231000} << QVector<double> {235000, 490000, 186000};
        QTest::newRow("profit, four items") << false << QVector<double> {36000, 126000, 320000, 106000}
                                            << QVector<double> {318000, 214000, 226000, 235000};
    }

    void lineLabelsKeepClearOfTheLines()
    {
        QFETCH(bool, assets);
        QFETCH(QVector<double>, first);
        QFETCH(QVector<double>, second);
        QString error;
        NativeChartSpec spec;
        QByteArray png;
        NativeChartLayout layout;
        QVector<QRectF> boxes;
        if (assets) {
            AssetRiskChartData data;
            data.hasAccounts = true;
            data.periodLabels = QStringList {QStringLiteral("期初"), QStringLiteral("期末")};
            for (int i = 0; i < first.size(); ++i)
                data.accountNames << QStringLiteral("资产%1").arg(i);
            data.openingAmounts = first;
            data.closingAmounts = second;
            AssetChartModel model;
            QVERIFY2(BuildAssetChartModel(data, true, 6, 2, {}, model, error), qPrintable(error));
            QVERIFY2(PaintAssetChart(model, png, error, &layout, &boxes), qPrintable(error));
            // Copied out because model ends with this branch, while LineTouches needs the series
            // values afterwards.
            spec = model.spec;
        } else {
            ProfitGainsChartData data;
            data.hasItems = true;
            data.columnLabels = QStringList {QStringLiteral("上期金额"), QStringLiteral("本期金额")};
            for (int i = 0; i < first.size(); ++i)
                data.itemNames << QStringLiteral("收益%1").arg(i);
            data.secondAmounts = first;
            data.firstAmounts = second;
            ProfitGainsChartModel model;
            QVERIFY2(BuildProfitGainsChartModel(data, true, 6, 2, {}, model, error), qPrintable(error));
            QVERIFY2(PaintProfitGainsChart(model, png, error, &layout, &boxes), qPrintable(error));
            spec = model.spec;
        }
        QVERIFY(spec.lineChart);
        // One box for each point of the two series. Without this check a painter that returned no
        // boxes would pass the next line, since LineTouches would have nothing to count.
        QCOMPARE(boxes.size(), 2 * first.size());
        QCOMPARE(LineTouches(boxes, spec, layout), 0);
    }

    void taxesPayable()
    {
        FinancialStatementSet set;
        set.unit = QStringLiteral("元");
        set.openingLabel = QStringLiteral("年初余额");
        set.closingLabel = QStringLiteral("期末余额");
        StatementItem item;
        item.name = QStringLiteral("应交税金");
        item.opening = 35000;
        item.closing = 62000;
        set.items << item;
        set.figures.currentLabel = QStringLiteral("本期金额");
        set.figures.comparisonLabel = QStringLiteral("上期金额");
        set.figures.Line(IncomeLine::Revenue) = {5000000, 4000000};
        // The first figure of a pair is the one that shows up in series 1 of the related chart, so
        // the 50 is what its second category is labelled with.
        set.figures.Line(IncomeLine::TaxesAndSurcharges) = {50, 36000};
        TaxesPayableChartData data;
        QString error;
        QVERIFY(BuildTaxesPayableChartData(set, 6, {}, data, error));
        QVERIFY(data.present);
        QCOMPARE(data.balanceChart.axisTitle, QStringLiteral("金额（万元）"));
        // The panels pick their units separately. On the left 62000 becomes 6.20万; on the right 50
        // would be 0.005万, too small to survive two decimals.
        QCOMPARE(data.balanceChart.series.at(1).labels.first(), QStringLiteral("6.20万"));
        // A small related value keeps the right panel in 元.
        QCOMPARE(data.relatedChart.axisTitle, QStringLiteral("金额(元)"));
        QCOMPARE(data.relatedChart.series.at(1).labels.at(1), QStringLiteral("50.00元"));
        QByteArray png;
        QVERIFY2(PaintTaxesPayableChart(data, png, error), qPrintable(error));
        QVERIFY(TransparentCorners(Decode(png)));
        QVERIFY(!BuildTaxesPayableChartData(set, 6, {QStringLiteral("#111111")}, data, error));
        QCOMPARE(error, QStringLiteral("应交税费图表需要四个配色"));
        set.items.clear();
        // A set without the item is no failure: the build returns true and sets present to false.
        // Callers have to look at present before painting, because the painter refuses such data.
        QVERIFY(BuildTaxesPayableChartData(set, 6, {}, data, error));
        QVERIFY(!data.present);
        QVERIFY(!PaintTaxesPayableChart(data, png, error));
        QCOMPARE(error, QStringLiteral("应交税费章节没有图表"));
    }

    // Both panels share one row of plots 1285 px wide, narrowed for one
    // period when the last category name would reach past the edge; the
    // first series stands left of each category point, the second right.
    void taxesPayablePanels_data()
    {
        QTest::addColumn<bool>("singlePeriod");
        QTest::newRow("two periods") << false;
        QTest::newRow("one period") << true;
    }

    void taxesPayablePanels()
    {
        QFETCH(bool, singlePeriod);
        // The related panel's bars take colours 2 and 3. Four pure and distinct colours let
        // ColourRuns pick out the bars of one series by exact match.
        const QStringList colours {"#ff0000", "#00ff00", "#0000ff", "#ff00ff"};
        TaxesPayableChartData data;
        QString error;
        QVERIFY2(BuildTaxesPayableChartData(TaxesPayableSet(singlePeriod), 6, colours, data, error), qPrintable(error));
        QCOMPARE(data.relatedChart.series.size(), singlePeriod ? 1 : 2);
        QByteArray png;
        QVector<NativeChartLayout> layouts;
        QVERIFY2(PaintTaxesPayableChart(data, png, error, &layouts), qPrintable(error));
        QCOMPARE(layouts.size(), 2);

        // The tick labels are measured here at 14 px, the pixel size of the 10 point chart font,
        // to work out where the left plot must begin: the widest label plus a fixed margin.
        QFont font(QStringLiteral("Microsoft YaHei"));
        font.setPixelSize(14);
        const QFontMetricsF fm(font);
        double widest = 0;
        for (const QString &label : layouts.at(0).tickLabels)
            widest = qMax(widest, fm.horizontalAdvance(label));
        // Half of the last category name hangs to the right of its point. With one period no bar
        // stands there, and the point is just 0.05 × 2.35 = 0.1175 axis units from the plot's
        // edge. With two periods the second bar adds 0.35 units, which leaves room for the name.
        // The plots give up the excess if it is positive; otherwise the full 1285 px stay.
        const double excess = fm.horizontalAdvance(QStringLiteral("所得税费用")) / 2 - 24.979338842954544;
        const double total = singlePeriod && excess > 0 ? 1285 - excess : 1285;
        const QRectF left = layouts.at(0).plotRect;
        const QRectF right = layouts.at(1).plotRect;
        QVERIFY(qAbs(left.left() - (widest + 47.0277777778)) < 1e-6);
        QVERIFY(qAbs(right.right() - total) < 1e-6);
        QVERIFY(qAbs(right.width() - 1.5 * left.width()) < 1e-6);
        for (const QRectF &plot : {left, right}) {
            QVERIFY(qAbs(plot.top() - 60.0305555556) < 1e-6);
            QVERIFY(qAbs(plot.height() - 349.2472222224) < 1e-6);
        }

        // Rows of the cropped picture: one through the feet of the bars and
        // one through the category ticks under the plots.
        const QImage image = Decode(png).convertToFormat(QImage::Format_ARGB32);
        // The loop does not stop at the first match, so foot ends as the lowest row showing the
        // first series' colour. Cropping has moved the origin, so plotRect positions do not apply
        // to this image; what follows is measured from foot and from the ticks.
        int foot = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (!ColourRuns(image, y, QColor(colours.at(2))).isEmpty())
                foot = y;
        }
        QVERIFY(foot > 10);
        // Five rows above the feet lies well inside the bars, away from blended edges. Four rows
        // below them, used further down, crosses the category ticks.
        const int barRow = foot - 5;
        const QVector<QPair<int, int>> first = ColourRuns(image, barRow, QColor(colours.at(2)));
        const QVector<QPair<int, int>> second = ColourRuns(image, barRow, QColor(colours.at(3)));
        QCOMPARE(first.size(), 3);
        QCOMPARE(second.size(), singlePeriod ? 0 : 3);
        // Right of where the first bar begins only the category ticks are
        // painted on that row; the tick labels stand left of the plot.
        QVector<double> ticks;
        for (const double centre : PaintedCentres(image, foot + 4)) {
            if (centre > first.first().first)
                ticks << centre;
        }
        QCOMPARE(ticks.size(), 3);
        // The expected width of a bar in pixels. Categories stand at 0, 1 and 2 and a bar is 0.35
        // wide, so the axis spans 2, plus 0.35 on the left, plus 0.35 on the right with two
        // periods, times 1.1 for a 5% margin at both ends. Two periods give 0.35 / 2.97, about
        // 11.8% of the plot width; one gives 0.35 / 2.585, about 13.5%.
        const double b = 0.35 / (1.1 * (0.35 + 2 + (singlePeriod ? 0 : 0.35))) * right.width();
        for (int j = 0; j < 3; ++j) {
            const double tick = ticks.at(j);
            // The run's last column is inclusive, so + 1 gives the bar's right edge, which has to
            // meet the tick. The 2 px of tolerance take up rounding and the blended edge pixels
            // that a run leaves out.
            QVERIFY2(qAbs(first.at(j).second + 1 - tick) < 2, qPrintable(QString::number(j)));
            QVERIFY(qAbs(tick - first.at(j).first - b) < 2);
            if (!singlePeriod) {
                QVERIFY(qAbs(second.at(j).first - tick) < 2);
                QVERIFY(qAbs(second.at(j).second + 1 - tick - b) < 2);
            }
        }
    }

    // Every series is counted before any value is read.
    void taxesPayableAxisRefuses_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVector<double>>("first");
        QTest::addColumn<QVector<double>>("second");
        QTest::addColumn<int>("secondLabels");
        QTest::addColumn<QString>("message");
        const double nan = std::nan("");
        // An empty second list means that no second series is made, so the label count of 1 goes
        // unused in this row. Kind 1 is the right panel, which does not accept a single category.
        QTest::newRow("one category on the right") << 1 << QVector<double> {1} << QVector<double> {} << 1
                                                  << QStringLiteral("应交税费图表结构无效");
        QTest::newRow("a label missing after a bad value")
            << 1 << QVector<double> {nan, 2, 3} << QVector<double> {1, 2, 3} << 2 << QStringLiteral("应交税费图表序列无效");
        QTest::newRow("a bad value") << 1 << QVector<double> {nan, 2, 3} << QVector<double> {1, 2, 3} << 3
                                     << QStringLiteral("应交税费图表数值或标注无效");
        // Both values are finite; it is their distance of 2e300 that is refused. The row uses kind
        // 0, where one category gets past the structure check, so the range check is reached.
        QTest::newRow("a span beyond 1e100") << 0 << QVector<double> {-1e300} << QVector<double> {1e300} << 1
                                             << QStringLiteral("应交税费图表范围无效");
    }

    void taxesPayableAxisRefuses()
    {
        QFETCH(int, kind);
        QFETCH(QVector<double>, first);
        QFETCH(QVector<double>, second);
        QFETCH(int, secondLabels);
        QFETCH(QString, message);
        NativeChartSpec spec;
        for (int i = 0; i < first.size(); ++i)
            spec.categories << QStringLiteral("项目%1").arg(i);
        for (const QVector<double> &values : {first, second}) {
            if (values.isEmpty())
                continue;
            NativeChartSeries series;
            series.values = values;
            series.colors = QVector<QColor>(values.size(), Qt::red);
            for (int i = 0; i < values.size(); ++i)
                series.labels << QStringLiteral("1.00万");
            spec.series << series;
        }
        // Keeps the first secondLabels labels: 2 leaves three values with two labels, 3 changes
        // nothing.
        if (spec.series.size() == 2)
            spec.series[1].labels = spec.series.at(1).labels.mid(0, secondLabels);
        NativeChartLayout layout;
        // A marker. A refused call must leave the caller's layout alone, and the 7 still standing
        // at the end shows that valueMax was not written.
        layout.valueMax = 7;
        QString error;
        QVERIFY(!ComputeTaxesPayableAxis(spec, kind, layout, error));
        QCOMPARE(error, message);
        QCOMPARE(layout.valueMax, 7.0);
    }
};

// The painters draw text, and Qt's fonts need a GUI application object; the main function made
// here creates it before the slots run. The .moc include has to follow because a class with
// Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(SectionChartsTest)
#include "section_charts_test.moc"
