#include "reports/native/charts/current_accounts_chart.h"

#include "common/number_format.h"
#include "common/report_palette.h"

#include <QImage>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const char *const kLightPalette[] = {"#316BF3", "#2EA3BF", "#95b20b", "#EF4444", "#800080",
                                     "#ea50f0", "#0c4c8a", "#F59E0B", "#0bc325"};
const char *const kDarkPalette[] = {"#4BBBFB", "#00B050", "#95B20B", "#EF4444", "#C05697",
                                    "#E22DED", "#078F5A", "#F59E0B", "#0BC325"};

// Bars and line take turns from one deck to the next, from a random start.
bool NextFormIsLine(bool nineAccounts)
{
    static QMutex mutex;
    static int counter = -1;
    QMutexLocker locker(&mutex);
    if (counter < 0)
        counter = RandomUpTo(1);
    if (nineAccounts) {
        counter = 0;
        return false;
    }
    counter = (counter + 1) % 2;
    return counter == 1;
}

// The plot and its two ranges; the category runs along x, or upwards along y
// in the horizontal form.
struct CurrentAccountsPlot {
    QRectF plot;
    double xMin = 0;
    double xMax = 1;
    double lo = 0;
    double hi = 1;
    bool horizontal = false;
};

QPointF MapCurrentAccountsPoint(const CurrentAccountsPlot &axes, double index, double value)
{
    const QRectF &plot = axes.plot;
    if (!axes.horizontal)
        return MapToPlotPoint(plot, axes.xMin, axes.xMax, axes.lo, axes.hi, index, value);
    return QPointF(plot.x() + plot.width() * (value - axes.lo) / (axes.hi - axes.lo),
                   plot.y() + plot.height() - plot.height() * (index - axes.xMin) / (axes.xMax - axes.xMin));
}

// One dashed line per tick across the plot: horizontal, or vertical in the
// horizontal form.
void DrawCurrentAccountsGrid(QPainter &painter, const CurrentAccountsPlot &axes, const QVector<double> &ticks)
{
    painter.setPen(NativeGridPen());
    for (const double tick : ticks) {
        const QPointF p = MapCurrentAccountsPoint(axes, 0, tick);
        if (axes.horizontal)
            painter.drawLine(QPointF(p.x(), axes.plot.top()), QPointF(p.x(), axes.plot.bottom()));
        else
            painter.drawLine(QPointF(axes.plot.left(), p.y()), QPointF(axes.plot.right(), p.y()));
    }
}

QSize ChartSize(int n)
{
    if (n <= 2)
        return {1000, 500};
    if (n == 3 || n == 5 || n == 6)
        return {1200, 500};
    if (n == 9)
        return {500, 520};
    return {1200, 410};
}

}   // namespace

bool BuildCurrentAccountsChartModel(const CurrentAccountsChartData &data, bool yuan, int style, int selector,
                                    const QColor &baseColour, CurrentAccountsChartModel &model, QString &error)
{
    error.clear();
    const int n = data.accountNames.size();
    if (n != data.amounts.size() || n >= 10 || selector < 0 || selector > 2) {
        error = QStringLiteral("往来款项图表输入无效");
        return false;
    }
    if (n == 0) {
        model = CurrentAccountsChartModel();
        return true;
    }
    const double scale = yuan ? 10000.0 : 1.0;
    double maximum = data.amounts.first();
    double minimum = maximum;
    for (const double amount : data.amounts) {
        if (!std::isfinite(amount) || std::fabs(amount / scale) > 1e12) {
            error = QStringLiteral("往来款项图表金额无效");
            return false;
        }
        maximum = qMax(maximum, amount);
        minimum = qMin(minimum, amount);
    }
    CurrentAccountsChartModel out;
    out.valid = true;
    out.nineAccounts = n == 9;
    out.spec.darkTheme = style == 7;
    const QSize size = ChartSize(n);
    out.spec.width = size.width();
    out.spec.height = size.height();
    out.spec.title = QStringLiteral("相关往来科目汇总");
    out.spec.axisTitle = QStringLiteral("金额（万元）");
    out.labelGap = FormatTwoDecimals((maximum - minimum) / scale / 50).toDouble();
    if (selector == 1)
        out.spec.lineChart = false;
    else if (selector == 2)
        out.spec.lineChart = !out.nineAccounts;
    else
        out.spec.lineChart = NextFormIsLine(out.nineAccounts);
    out.baseColour = baseColour.isValid() ? baseColour : QColor(ChartColoursOrDrawn({}, out.spec.darkTheme, 1).first());
    const char *const *palette = out.spec.darkTheme ? kDarkPalette : kLightPalette;
    NativeChartSeries series;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int i = 0; i < n; ++i) {
        const int r = out.nineAccounts ? n - 1 - i : i;
        out.spec.categories << data.accountNames.at(r);
        const double value = WanYuanFigure(data.amounts.at(r), yuan);
        series.values << value;
        series.colors << QColor(QString::fromLatin1(palette[r]));
        series.labels << (out.spec.lineChart ? FormatChartNumber(value, false) : english.toString(value, 'f', 2))
                + QStringLiteral("万元");
    }
    out.spec.series << series;
    model = out;
    return true;
}

bool PaintCurrentAccountsChart(const CurrentAccountsChartModel &model, QByteArray &png, QString &error,
                               NativeChartLayout *layout)
{
    error.clear();
    const NativeChartSpec &spec = model.spec;
    const int n = spec.categories.size();
    const bool horizontal = model.nineAccounts;
    const bool line = spec.lineChart;
    if (!model.valid || spec.series.size() != 1 || n < 1 || n > 9 || !model.baseColour.isValid()
        || !std::isfinite(model.labelGap) || spec.width < 100 || spec.width > 2000 || spec.height < 100
        || spec.height > 2000 || (horizontal && line) || spec.series.first().values.size() != n
        || spec.series.first().colors.size() != n || spec.series.first().labels.size() != n) {
        error = QStringLiteral("往来款项图表结构无效");
        return false;
    }
    const NativeChartSeries &series = spec.series.first();
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(series.values.at(i)) || std::fabs(series.values.at(i)) > 1e12
            || !series.colors.at(i).isValid()) {
            error = QStringLiteral("往来款项图表数值或配色无效");
            return false;
        }
    }
    double minValue = 0;
    double maxValue = 0;
    SeriesValueSpan(spec.series, minValue, maxValue);
    double lo = 0;
    double hi = 0;
    SectionValueRange(minValue, maxValue, !line, lo, hi);
    QVector<double> ticks;
    QStringList tickLabels;
    if (!NiceTicks(lo, hi, horizontal ? 8 : 9, ticks, tickLabels)) {
        error = QStringLiteral("往来款项图表结构无效");
        return false;
    }
    const QFont font10 = NativeChartFont(10);
    const QFontMetricsF fm10(font10);
    const QFont valueFont = NativeChartFont(horizontal ? 10 : 12);
    const QFontMetricsF fmValue(valueFont);
    const QFont titleFont = NativeChartFont(horizontal ? 11 : line ? 15 : 16);

    double xMin = line ? 0.0 : -0.15;
    double xMax = line ? n - 1.0 : n - 1 + 0.15;
    if (xMin == xMax) {
        xMin -= 0.05;
        xMax += 0.05;
    }
    const double pad = (xMax - xMin) * 0.05;
    xMin -= pad;
    xMax += pad;

    double widestName = 0;
    for (const QString &name : spec.categories)
        widestName = qMax(widestName, fm10.horizontalAdvance(name));
    double widestTick = 0;
    for (const QString &label : tickLabels)
        widestTick = qMax(widestTick, fm10.horizontalAdvance(label));
    const double left = horizontal ? widestName + 24.7222 : widestTick + (line ? 56.6111 : 48.2778);
    const double top = horizontal ? 54.7778 : 59.7778;
    const double plotH = spec.height - top - (horizontal ? 62.2778 : 40.7222);
    double overflow = 0;
    if (horizontal) {
        double assumed = spec.width * 0.775;
        for (int pass = 0; pass < 2; ++pass) {
            overflow = 0;
            for (int i = 0; i < n; ++i)
                overflow = qMax(overflow, fmValue.horizontalAdvance(series.labels.at(i))
                                              + ((series.values.at(i) - lo) / (hi - lo) - 1) * assumed);
            assumed = spec.width - left - 15 - overflow;
        }
    } else {
        for (int i = 0; i < n; ++i)
            overflow = qMax(overflow, ((i - xMin) / (xMax - xMin) - 1) * spec.width * 0.775
                                          + qMax(fmValue.horizontalAdvance(series.labels.at(i)),
                                                 fm10.horizontalAdvance(spec.categories.at(i)))
                                              / 2);
    }
    const double plotW = spec.width - left - 15 - overflow;
    if (plotW < 100 || plotH < 100) {
        error = QStringLiteral("往来款项图表标注没有足够空间");
        return false;
    }
    const QRectF plot(left, top, plotW, plotH);
    const CurrentAccountsPlot axes {plot, xMin, xMax, lo, hi, horizontal};
    const auto map = [&axes](double index, double value) { return MapCurrentAccountsPoint(axes, index, value); };
    const QColor ink = spec.darkTheme ? QColor(Qt::white) : QColor(Qt::black);

    QImage image = NewChartCanvas(spec.width + 512, spec.height + 256);
    {
        QPainter painter(&image);
        painter.translate(256, 128);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const auto grid = [&] { DrawCurrentAccountsGrid(painter, axes, ticks); };
        painter.save();
        painter.setClipRect(plot, Qt::ReplaceClip);
        if (line) {
            grid();
            const QPainterPath path = SeriesPath(series.values, map);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(NativeLinePen(model.baseColour, PointsToPixels(3.5)));
            painter.drawPath(path);
            painter.setPen(NativeLinePen(model.baseColour, PointsToPixels(1)));
            painter.setBrush(model.baseColour);
            for (int i = 0; i < n; ++i)
                painter.drawEllipse(map(i, series.values.at(i)), 4.16666, 4.16666);
        } else {
            for (int i = 0; i < n; ++i)
                painter.fillRect(QRectF(map(i - 0.15, 0), map(i + 0.15, series.values.at(i))).normalized(),
                                 series.colors.at(i));
            grid();
        }
        painter.restore();

        painter.setPen(NativeAxisPen(ink));
        painter.setFont(font10);
        painter.drawLine(plot.topLeft(), plot.bottomLeft());
        painter.drawLine(plot.bottomLeft(), plot.bottomRight());
        for (int i = 0; i < n; ++i) {
            const QString &name = spec.categories.at(i);
            if (horizontal) {
                const double y = map(i, lo).y();
                painter.drawLine(QPointF(plot.x() - 5, y), QPointF(plot.x(), y));
                painter.drawText(QPointF(plot.x() - 10 - fm10.horizontalAdvance(name),
                                         y + (fm10.ascent() - fm10.descent()) / 2),
                                 name);
            } else {
                const double x = map(i, lo).x();
                painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 5));
                painter.drawText(QPointF(x - fm10.horizontalAdvance(name) / 2, plot.bottom() + 10 + fm10.ascent()),
                                 name);
            }
        }
        for (int t = 0; t < ticks.size(); ++t) {
            const QPointF p = map(0, ticks.at(t));
            const QString &label = tickLabels.at(t);
            if (horizontal) {
                painter.drawLine(QPointF(p.x(), plot.bottom()), QPointF(p.x(), plot.bottom() + 5));
                painter.drawText(QPointF(p.x() - fm10.horizontalAdvance(label) / 2, plot.bottom() + 10 + fm10.ascent()),
                                 label);
            } else {
                painter.drawLine(QPointF(plot.x() - 5, p.y()), QPointF(plot.x(), p.y()));
                painter.drawText(QPointF(plot.x() - 10 - fm10.horizontalAdvance(label),
                                         p.y() + (fm10.ascent() - fm10.descent()) / 2),
                                 label);
            }
        }
        painter.setFont(valueFont);
        if (horizontal) {
            painter.drawText(QPointF(plot.x() + plotW / 2 - fmValue.horizontalAdvance(spec.axisTitle) / 2,
                                     spec.height - 15),
                             spec.axisTitle);
        } else {
            painter.save();
            painter.translate(15 - fmValue.tightBoundingRect(spec.axisTitle).top(), plot.center().y());
            painter.rotate(-90);
            painter.drawText(QPointF(-fmValue.horizontalAdvance(spec.axisTitle) / 2, 0), spec.axisTitle);
            painter.restore();
        }
        painter.setFont(titleFont);
        painter.drawText(QRectF(plot.x(), top - 52, plotW, 28), Qt::AlignCenter, spec.title);

        painter.setFont(valueFont);
        painter.setPen(QColor(spec.darkTheme ? QStringLiteral("#d9d9d9") : QStringLiteral("#1B2940")));
        double lpAscent = 0;
        double lpDescent = 0;
        LpMetrics(fmValue, lpAscent, lpDescent);
        for (int i = 0; i < n; ++i) {
            const QString &label = series.labels.at(i);
            const double v = series.values.at(i);
            const double w = fmValue.horizontalAdvance(label);
            if (line) {
                const QPointF p = map(i, v + model.labelGap);
                painter.drawText(QPointF(p.x() - w / 2, p.y()), label);
            } else if (horizontal) {
                const QPointF p = map(i, v);
                painter.drawText(QPointF(p.x(), p.y() + (fmValue.ascent() - fmValue.descent()) / 2), label);
            } else {
                const QPointF p = map(i, qMax(v, 0.0));
                painter.drawText(QPointF(p.x() - w / 2, p.y() - lpDescent), label);
            }
        }
    }
    if (CropToContent(image, true) != ChartCrop::Cropped) {
        error = QStringLiteral("往来款项图表标注超出画布");
        return false;
    }
    QByteArray bytes;
    if (!EncodePng(image, bytes)) {
        error = QStringLiteral("往来款项图表编码失败");
        return false;
    }
    png = bytes;
    if (layout) {
        layout->plotRect = plot;
        layout->valueMin = lo;
        layout->valueMax = hi;
        layout->ticks = ticks;
        layout->tickLabels = tickLabels;
    }
    return true;
}
