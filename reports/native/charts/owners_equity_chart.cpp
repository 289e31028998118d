/*
 * Turns the opening and closing amounts of the six equity items into a two-series chart and paints
 * it through the shared section painter. The build step checks the input, leaves out items that
 * are zero on both dates, and settles form, colours and labels before it fills the caller's chart
 * in one assignment. Data that is not ready still builds successfully, but into an empty chart
 * that the paint step refuses, so callers test ready in between. For chartType 0 the form also
 * depends on earlier builds, through a turn kept for the whole process.
 */
#include "reports/native/charts/owners_equity_chart.h"

#include "common/number_format.h"
#include "common/report_palette.h"
#include "reports/native/charts/section_chart.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace {

// Bars and lines take turns from one deck to the next, from a random start;
// a one-item chart always has bars and restarts the turn.
bool NextChartIsLine(int categories)
{
    // One turn for all threads; the mutex covers both the random start and the flip.
    static QMutex mutex;
    static int state = -1;
    QMutexLocker locker(&mutex);
    if (state < 0)
        state = RandomUpTo(1);
    if (categories < 2) {
        // From 0 the next chart with two or more items flips to 1 and is a line.
        state = 0;
        return false;
    }
    state = (state + 1) % 2;
    return state == 1;
}

}   // namespace

bool BuildOwnersEquityChart(const OwnersEquityChartData &data, bool yuan, int style, int chartType,
                            const QStringList &colours, OwnersEquityChart &chart, QString &error)
{
    error.clear();
    if (chartType < 0 || chartType > 2) {
        error = QStringLiteral("所有者权益图表类型无效");
        return false;
    }
    if (!data.ready) {
        chart = OwnersEquityChart();
        return true;
    }
    // The first table row must have three cells, since cells 1 and 2 name the two series.
    if (data.itemNames.size() != 6 || data.openingAmounts.size() != 6 || data.closingAmounts.size() != 6
        || data.tableRows.isEmpty() || data.tableRows.first().size() != 3) {
        error = QStringLiteral("所有者权益图表输入无效");
        return false;
    }
    // Amounts in yuan are divided down to 万元; otherwise they are taken as 万元 already.
    const double divisor = yuan ? 10000.0 : 1.0;
    QStringList categories;
    QVector<double> opening;
    QVector<double> closing;
    for (int i = 0; i < 6; ++i) {
        const double o = data.openingAmounts.at(i);
        const double c = data.closingAmounts.at(i);
        if (!std::isfinite(o) || !std::isfinite(c) || std::fabs(o / divisor) > 1e12 || std::fabs(c / divisor) > 1e12) {
            error = QStringLiteral("所有者权益图表金额无效");
            return false;
        }
        // One non-zero side is enough to keep an item: 0 and 5 stays, with the zero shown. The
        // three lists grow together, so their indexes keep matching.
        if (o != 0 || c != 0) {
            categories << data.itemNames.at(i);
            opening << o;
            closing << c;
        }
    }
    if (categories.isEmpty()) {
        error = QStringLiteral("所有者权益图表没有科目");
        return false;
    }
    // Type 1 keeps this false. Type 2 falls back to bars for a single item, and neither type moves
    // the turn.
    bool line = false;
    if (chartType == 2)
        line = categories.size() >= 2;
    else if (chartType == 0)
        line = NextChartIsLine(categories.size());
    const QStringList palette = ChartColoursOrDrawn(colours, style == 7, 2);
    // A caller's list passes through unchanged, so one with other than two names is caught here.
    if (palette.size() != 2 || !ValidColourNames(palette)) {
        error = QStringLiteral("所有者权益图表需要两种有效配色");
        return false;
    }
    // Starting from a real amount instead of 0 keeps the range to the spread of the data itself.
    double largest = opening.first();
    double smallest = largest;
    for (int i = 0; i < categories.size(); ++i) {
        for (const double a : {opening.at(i), closing.at(i)}) {
            largest = qMax(largest, a);
            smallest = qMin(smallest, a);
        }
    }
    const double range = (largest - smallest) / divisor;
    OwnersEquityChart out;
    out.ready = true;
    NativeChartSpec &spec = out.spec;
    spec.lineChart = line;
    spec.darkTheme = style == 7;
    spec.width = 700;
    spec.height = 600;
    spec.axisTitle = QStringLiteral("金额（万元）");
    // With a range of 300 万元 the shift is 15 pt and the offsets below are 10 and -20, opposite in
    // sign for the two series.
    spec.barLabelShiftPt = range >= 100 ? 15 : 1.5;
    spec.seriesLabelOffsets = {RoundToTwoDecimals(range / 30), RoundToTwoDecimals(-(range / 15))};
    spec.categories = categories;
    out.lineLabelShift = categories.size() < 4 ? 0.05 : 0.2;
    for (int s = 0; s < 2; ++s) {
        NativeChartSeries series;
        series.name = StripMeasureSuffix(data.tableRows.first().at(s + 1));
        for (const double amount : (s == 0 ? opening : closing)) {
            const double value = WanYuanFigure(amount, yuan);
            series.values << value;
            series.colors << QColor(palette.at(s));
            series.labels << SectionValueLabel(series.name, value, line);
        }
        spec.series << series;
    }
    // Assigned only now, so a failed build leaves the caller's chart as it was.
    chart = out;
    return true;
}

bool PaintOwnersEquityChart(const OwnersEquityChart &chart, QByteArray &png, QString &error,
                            NativeChartLayout *layout, QVector<QRectF> *labelBoxes)
{
    if (!chart.ready) {
        error = QStringLiteral("所有者权益图表结构无效");
        return false;
    }
    SectionChartOptions o;
    o.prefix = QStringLiteral("所有者权益");
    // Width and height repeat what the build step wrote into the spec, and maxCategories is the
    // most items it can keep; change them together.
    o.widths = {700};
    o.height = 600;
    o.maxCategories = 6;
    o.minSeries = 2;
    o.referenceWidth = 542.5;
    o.referenceHeight = 462;
    o.labelPt = 10;
    o.zeroPairs = true;
    return PaintSectionChart(o, chart.spec, chart.lineLabelShift, png, error, layout, labelBoxes);
}
