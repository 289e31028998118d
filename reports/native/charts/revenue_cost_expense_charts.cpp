/*
 * Turns the amounts of the revenue, cost and expense tables into two chart specs, and paints
 * either of them as a PNG. The builder checks the input, derives label offsets from the spread of
 * the shown amounts and returns the bar chart first and the line chart second. The painter passes
 * a spec to the shared section chart painter with this section's fixed options, except that an
 * expense chart without categories becomes a notice picture. The builder has to run first, because
 * the painter accepts only charts marked ready.
 */
#include "reports/native/charts/revenue_cost_expense_charts.h"

#include "common/number_format.h"
#include "reports/native/charts/section_chart.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// barMinTop and lineMinTop are lower bounds for the space above the plot, to which the painter
// adds 15 px. The title's baseline stands 27.78 px above the plot, so it lies at least 29 px from
// the top edge for bars and 31 px for lines. IntoPlot moves line labels sideways only and leaves
// bar labels where they are.
SectionChartOptions Options()
{
    SectionChartOptions o;
    o.prefix = QStringLiteral("收入成本费用");
    // The builder writes 600 and 370 into each spec, so a size changed on one side only makes the
    // painter reject the chart.
    o.widths = {600};
    o.height = 370;
    o.maxCategories = 8;
    o.referenceWidth = 465;
    o.referenceHeight = 284.9;
    o.labelPt = 8;
    o.drawTitle = true;
    o.barMinTop = 41.7777777778;
    o.lineMinTop = 43.7777777778;
    o.lineWidth = PointsToPixels(1.5);
    o.opaqueLineGrid = true;
    o.fit = SectionChartOptions::Fit::IntoPlot;
    o.fitWideMessage = QStringLiteral("费用标注超出绘图区宽度");
    return o;
}

bool PaintEmptyExpenseChart(const NativeChartSpec &spec, QByteArray &png, QString &error)
{
    // One or two series are expected even without expenses, because the builder still adds a named
    // series for each shown column. Only their values, colours and labels are empty.
    if (spec.width != 600 || spec.height != 370 || spec.series.isEmpty() || spec.series.size() > 2) {
        error = QStringLiteral("空费用图表结构无效");
        return false;
    }
    for (const NativeChartSeries &series : spec.series) {
        if (!series.values.isEmpty() || !series.colors.isEmpty() || !series.labels.isEmpty()) {
            error = QStringLiteral("空费用图表不能含金额序列");
            return false;
        }
    }
    QImage image(523, 359, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setPen(spec.darkTheme ? QColor(Qt::white) : QColor(Qt::black));
        painter.setFont(NativeChartFont(14));
        painter.drawText(QRectF(0, 0, 523, 40), Qt::AlignCenter, spec.title);
        painter.setFont(NativeChartFont(10));
        painter.setPen(QColor(spec.darkTheme ? QStringLiteral("#d9d9d9") : QStringLiteral("#1B2940")));
        painter.drawText(QRectF(0, 182, 523, 40), Qt::AlignCenter, QStringLiteral("当前展示条件下无费用明细"));
    }
    QByteArray bytes;
    if (!EncodePng(image, bytes)) {
        error = QStringLiteral("空费用图表编码失败");
        return false;
    }
    png = bytes;
    return true;
}

}   // namespace

bool BuildRevenueCostExpenseCharts(const RevenueCostExpenseChartData &data, bool yuan, const QStringList &periodLabels,
                                   int style, const QStringList &colours, QVector<RevenueCostExpenseChart> &charts,
                                   QString &error)
{
    // The list is filled only once both specs are finished, so a false return leaves it empty,
    // never half built.
    error.clear();
    charts.clear();
    if (!data.ready)
        return true;
    if (periodLabels.size() != 2) {
        error = QStringLiteral("收入成本费用期间无效");
        return false;
    }
    const QStringList palette = ChartColoursOrDrawn(colours, style == 7);
    if (palette.size() != 4) {
        error = QStringLiteral("收入成本费用需要四种配色");
        return false;
    }
    if (!ValidColourNames(palette)) {
        error = QStringLiteral("收入成本费用配色无效");
        return false;
    }
    // Serves the limit check and the label offsets only; the plotted values are converted by
    // WanYuanFigure.
    const double divisor = yuan ? 10000.0 : 1.0;
    QVector<RevenueCostExpenseChart> out;
    for (int c = 0; c < 2; ++c) {
        const QStringList &names = c == 0 ? data.revenueCostNames : data.expenseNames;
        const QVector<double> &second = c == 0 ? data.revenueCostSecond : data.expenseSecond;
        const QVector<double> &first = c == 0 ? data.revenueCostFirst : data.expenseFirst;
        // An empty expense list passes and ends as the notice picture, while the bars need at
        // least two names.
        if (names.size() != second.size() || names.size() != first.size() || (c == 0 && names.size() < 2)) {
            error = QStringLiteral("收入成本费用图表序列无效");
            return false;
        }
        double largest = 0;
        double smallest = 0;
        bool any = false;
        for (int i = 0; i < names.size(); ++i) {
            // Both columns are checked even if only the second is shown. The limit applies after
            // the division, so amounts in yuan may reach 1e16.
            for (const double a : {second.at(i), first.at(i)}) {
                if (!std::isfinite(a) || std::fabs(a / divisor) > 1e12) {
                    error = QStringLiteral("收入成本费用金额无效");
                    return false;
                }
            }
            QVector<double> shown {second.at(i)};
            if (!data.secondColumnCumulative)
                shown << first.at(i);
            for (const double a : shown) {
                // The first amount seeds both ends, so zero counts only if it occurs: 100 and 130
                // give a spread of 30, not 130.
                largest = any ? qMax(largest, a) : a;
                smallest = any ? qMin(smallest, a) : a;
                any = true;
            }
        }
        RevenueCostExpenseChart chart;
        chart.ready = true;
        const double range = names.isEmpty() ? 0.0 : (largest - smallest) / divisor;
        // Measured in category steps: the painter moves the first series' labels left by this much
        // and the second's right.
        chart.lineLabelShift = names.size() < 4 ? 0.05 : 0.2;
        NativeChartSpec &spec = chart.spec;
        spec.lineChart = c == 1;
        spec.darkTheme = style == 7;
        spec.width = 600;
        spec.height = 370;
        spec.title = c == 0 ? QStringLiteral("收入成本相关数据") : QStringLiteral("相关费用支出汇总");
        spec.axisTitle = QStringLiteral("金额（万元）");
        spec.titleFontPt = c == 0 ? 12 : 14;
        spec.categoryFontPt = 10;
        spec.valueFontPt = 8;
        spec.categories = names;
        // Offsets in units of the value axis, up for the first series and down for the second: a
        // range of 90 gives 3 and -6. The painter applies them to lines only, but demands two
        // finite entries for bars as well.
        spec.seriesLabelOffsets = {RoundToTwoDecimals(range / 30), RoundToTwoDecimals(-(range / 15))};
        // Which column each series shows: the bars put the second column
        // first, the line the first column.
        QVector<bool> secondColumn;
        if (data.secondColumnCumulative)
            secondColumn = {true};
        else
            secondColumn = c == 0 ? QVector<bool> {true, false} : QVector<bool> {false, true};
        for (int j = 0; j < secondColumn.size(); ++j) {
            NativeChartSeries series;
            series.name = StripMeasureSuffix(periodLabels.at(secondColumn.at(j) ? 0 : 1));
            const QVector<double> &amounts = secondColumn.at(j) ? second : first;
            for (const double amount : amounts) {
                const double value = WanYuanFigure(amount, yuan);
                series.values << value;
                series.colors << QColor(palette.at(j + 2 * c));
                series.labels << SectionValueLabel(series.name, value, c == 1);
            }
            spec.series << series;
        }
        out << chart;
    }
    charts = out;
    return true;
}

bool PaintRevenueCostExpenseChart(const RevenueCostExpenseChart &chart, QByteArray &png, QString &error,
                                  NativeChartLayout *layout, QVector<QRectF> *labelBoxes)
{
    error.clear();
    // Has to come before the section painter, which rejects a chart without categories. The notice
    // has no plot, so layout and label boxes are reset instead of keeping an earlier chart's
    // figures.
    if (chart.ready && chart.spec.lineChart && chart.spec.categories.isEmpty()) {
        if (!PaintEmptyExpenseChart(chart.spec, png, error))
            return false;
        if (layout)
            *layout = NativeChartLayout();
        if (labelBoxes)
            labelBoxes->clear();
        return true;
    }
    if (!chart.ready) {
        error = QStringLiteral("收入成本费用图表结构无效");
        return false;
    }
    return PaintSectionChart(Options(), chart.spec, chart.lineLabelShift, png, error, layout, labelBoxes);
}
