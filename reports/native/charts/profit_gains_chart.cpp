/*
 * Builds and paints the chart of up to seven profit items, with one or two series depending on
 * whether the second column is cumulative. The build step validates everything into a local model
 * and hands it over at the end, so a failure leaves the caller's model alone. No items is a
 * success that yields an invisible model, which the paint step rejects, so callers check visible
 * first. Kind 0 takes turns between bars and lines through a counter shared by all calls.
 */
#include "reports/native/charts/profit_gains_chart.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/native/charts/section_chart.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace {

bool NextProfitChartIsLine(int categories)
{
    static QMutex mutex;
    static int counter = -1;
    QMutexLocker locker(&mutex);
    if (counter < 0)
        counter = RandomUpTo(1);
    // One or two items get bars and reset the counter, so the next chart with three or more
    // becomes a line.
    if (categories < 3) {
        counter = 0;
        return false;
    }
    counter = (counter + 1) % 2;
    return counter == 1;
}

}   // namespace

bool BuildProfitGainsChartModel(const ProfitGainsChartData &data, bool yuan, int style, int kind,
                                const QStringList &colours, ProfitGainsChartModel &model, QString &error)
{
    error.clear();
    ProfitGainsChartModel out;
    if (kind < 0 || kind > 2) {
        error = QStringLiteral("利润收益图形类型无效");
        return false;
    }
    if (!data.hasItems) {
        model = out;
        return true;
    }
    const int n = data.itemNames.size();
    if (n < 1 || n > 7 || data.secondAmounts.size() != n || data.firstAmounts.size() != n
        || data.columnLabels.size() != 2) {
        error = QStringLiteral("利润收益图表输入无效");
        return false;
    }
    NativeChartSpec &spec = out.spec;
    spec.width = 700;
    spec.height = 600;
    spec.axisTitle = QStringLiteral("金额（万元）");
    spec.darkTheme = style == 7;
    spec.categories = data.itemNames;
    // A cumulative second column is charted alone; otherwise the first column follows it as the
    // second series.
    const int seriesCount = data.secondColumnCumulative ? 1 : 2;
    const double d = yuan ? 10000.0 : 1.0;
    double largest = 0;
    double smallest = 0;
    bool any = false;
    for (int i = 0; i < n; ++i) {
        const double s = data.secondAmounts.at(i);
        const double f = data.firstAmounts.at(i);
        if (!std::isfinite(s) || !std::isfinite(f) || std::fabs(s / d) > 1e12 || std::fabs(f / d) > 1e12) {
            error = QStringLiteral("利润收益图表金额无效");
            return false;
        }
        // Items must be chosen before they get here: a zero in the deciding column is an error,
        // not skipped. Without a cumulative column that is the first amount, and the second may be
        // zero.
        if ((data.secondColumnCumulative ? s : f) == 0) {
            error = QStringLiteral("利润收益图表含未选中科目");
            return false;
        }
        // Only amounts that will be drawn count towards the range, so a hidden first column cannot
        // stretch the label offsets.
        QVector<double> shown {s};
        if (seriesCount == 2)
            shown << f;
        for (const double a : shown) {
            largest = any ? qMax(largest, a) : a;
            smallest = any ? qMin(smallest, a) : a;
            any = true;
        }
    }
    const QStringList palette = ChartColoursOrDrawn(colours, spec.darkTheme);
    // Four names are required even for one series, because bars and lines use different halves of
    // the palette.
    if (palette.size() != 4) {
        error = QStringLiteral("利润收益图表需要四种配色");
        return false;
    }
    if (!ValidColourNames(palette)) {
        error = QStringLiteral("利润收益图表配色无效");
        return false;
    }
    // Only kind 0 advances the counter. Kind 2 still gives bars for one or two items.
    spec.lineChart = kind == 0 ? NextProfitChartIsLine(n) : (n > 2 && kind == 2);
    // Amounts of 1,800,000 and -600,000 yuan give 240 万元, hence a shift of 15 pt and offsets of 8
    // and -16.
    const double range = (largest - smallest) / d;
    spec.barLabelShiftPt = range >= 100 ? 15 : 1.5;
    out.labelSpread = n <= 2 ? 0.05 : 0.2;
    spec.seriesLabelOffsets = {RoundToTwoDecimals(range / 30), -RoundToTwoDecimals(range / 15)};
    for (int s = 0; s < seriesCount; ++s) {
        NativeChartSeries series;
        // Label 0 goes with the second column's amounts and label 1 with the first's, so
        // columnLabels must come in that order.
        series.name = StripMeasureSuffix(data.columnLabels.at(s));
        const QVector<double> &amounts = s == 0 ? data.secondAmounts : data.firstAmounts;
        const QColor colour(palette.at(spec.lineChart ? s + 2 : s));
        for (const double amount : amounts) {
            const double v = WanYuanFigure(amount, yuan);
            series.values << v;
            series.colors << colour;
            series.labels << SectionValueLabel(series.name, v, spec.lineChart);
        }
        spec.series << series;
    }
    out.visible = true;
    model = out;
    return true;
}

bool PaintProfitGainsChart(const ProfitGainsChartModel &model, QByteArray &png, QString &error,
                           NativeChartLayout *layout, QVector<QRectF> *labelRects, QVector<QRectF> *categoryRects)
{
    if (!model.visible) {
        error = QStringLiteral("利润收益图表结构无效");
        return false;
    }
    SectionChartOptions o;
    o.prefix = QStringLiteral("利润收益");
    o.widths = {700};
    o.height = 600;
    // Equals the item limit of the build step; raising one without the other makes the two steps
    // disagree.
    o.maxCategories = 7;
    o.referenceWidth = 542.5;
    o.referenceHeight = 462;
    o.labelPt = 10;
    o.categoryPieces = 5;
    o.countsPerSeries = true;
    // 1.5 pt is about 2.08 px on the 100 dpi canvas.
    o.lineWidth = PointsToPixels(1.5);
    o.fit = SectionChartOptions::Fit::Plot;
    o.fitWideMessage = QStringLiteral("利润收益标签超出绘图区宽度");
    o.fitRoomMessage = QStringLiteral("利润收益金额标签没有足够间距");
    return PaintSectionChart(o, model.spec, model.labelSpread, png, error, layout, labelRects, categoryRects);
}
