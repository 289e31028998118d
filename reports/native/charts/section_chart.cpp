/*
 * Paints a bar or line chart with up to two series, stacked value labels and wrapped category
 * names, and returns it as a cropped PNG. Control runs in one direction: check the spec, fix the
 * value and category ranges, estimate the margins on a reference plot, draw, place the labels,
 * crop and encode. Label positions come in two passes, first the natural spot of each label and
 * then a fitting step chosen by the options. The caller's outputs are written only after the last
 * step that can fail.
 */
#include "reports/native/charts/section_chart.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr double kMaxValue = 1e12;
constexpr double kMaxLabelLine = 480;
constexpr double kTickSpace = 46.7777777778;
constexpr double kCategoryBand = 40.7222222222;
// Line height of a wrapped category name, used both to reserve the bottom margin and to draw, so
// the two have to agree.
constexpr double kPieceStep = 18.4;
// Pixels above the zero line for the labels of a category whose values are all zero; the second
// label stands over the first. Like seriesLabelOffsets this is indexed by series, so maxSeries
// must not exceed two.
constexpr double kZeroLift[2] = {11.1111111111, 50};

// The side to which a series steps from its category's centre: left for the first, right for the
// second.
double Sign(int series)
{
    return series == 0 ? -1.0 : 1.0;
}

// pieces is the length of a line, not the number of lines: 12 characters with pieces 5 give lines
// of 5, 5 and 2. It must be above zero or the loop would not advance. An empty name gives an empty
// list.
QStringList SplitIntoPieces(const QString &name, int pieces)
{
    QStringList lines;
    for (int i = 0; i < name.size(); i += pieces)
        lines << name.mid(i, pieces);
    return lines;
}

// Zero or less means no wrapping. An empty name still gives one empty line, so there is at least
// one line per category.
QStringList CategoryLines(const QString &name, int pieces)
{
    if (pieces <= 0 || name.isEmpty())
        return {name};
    return SplitIntoPieces(name, pieces);
}

struct Placed {
    StackedLabel label;
    QColor colour;
};

// Where a label may stand in its category's column: the free height nearest
// its own, away from the other series' label and, for lines, the markers and
// segments.
bool FitIntoColumn(const SectionChartOptions &o, StackedLabel &label, double columnLeft, double columnRight,
                   bool single, double categoryX, double plotBottom, const QVector<QRectF> &obstacles,
                   QString &error)
{
    const double w = label.box.width();
    const double h = label.box.height();
    // The 6 px are the 3 px kept free on each side, which the clamp of x below relies on.
    if (w > columnRight - columnLeft - 6) {
        error = o.fitWideMessage;
        return false;
    }
    // A lone category gets its label centred on it; otherwise the label keeps its sideways
    // position as far as the column allows.
    double x = single ? categoryX - w / 2 : label.box.left();
    x = qMax(qMin(x, columnRight - 3 - w), columnLeft + 3);
    // The label's own height, clamped to between 10 px from the chart's top and 3 px above the
    // plot's bottom. Labels may therefore rise above the plot into the top margin.
    double preferred = qMax(qMin(label.box.top(), plotBottom - 3 - h), 10.0);
    QVector<double> candidates {preferred};
    // Besides its own height, a label can only go directly above or below an obstacle. The 4 px
    // gap exceeds the 2 px border tested below, so a candidate always clears the obstacle it came
    // from, though perhaps not the others.
    for (const QRectF &obstacle : obstacles)
        candidates << obstacle.top() - 4 - h << obstacle.bottom() + 4;
    bool found = false;
    double best = 0;
    for (const double c : candidates) {
        // The tolerance keeps a candidate lying exactly on a limit from being dropped by rounding.
        if (c < 10 - 1e-7 || c + h > plotBottom - 3 + 1e-7)
            continue;
        const QRectF around(x - 2, c - 2, w + 4, h + 4);
        bool clear = true;
        for (const QRectF &obstacle : obstacles)
            clear = clear && !around.intersects(obstacle);
        if (!clear)
            continue;
        const double distance = std::fabs(c - preferred);
        // The nearest height wins, and of two equally near the upper one. A label 24 px high that
        // prefers 100, with an obstacle from 95 to 110, can go to 67 or 114; 114 is 14 px away
        // against 33 and is taken.
        if (!found || distance < std::fabs(best - preferred) || (distance == std::fabs(best - preferred) && c < best)) {
            best = c;
            found = true;
        }
    }
    if (!found) {
        error = o.fitRoomMessage;
        return false;
    }
    label.Move(x - label.box.left(), best - label.box.top());
    return true;
}

}   // namespace

QStringList SplitIntoEightCharLines(const QString &name)
{
    return SplitIntoPieces(name, 8);
}

QStringList SplitIntoFiveCharacterLines(const QString &name)
{
    return SplitIntoPieces(name, 5);
}

// The line break makes a label of two lines, the series name over the figure, and the painter
// measures the wider of them.
QString SectionValueLabel(const QString &seriesName, double value, bool lineChart)
{
    return seriesName + QLatin1Char('\n') + FormatChartNumber(value, !lineChart) + QStringLiteral("万");
}

// Keeps the picture's proportions: 523 x 359 px at a height of 1000 gives 1457. Zero means the
// bytes could not be read as a PNG. The product is formed in floating point, so the ratio isn't
// cut to a whole number.
qint64 PictureWidthAtHeight(const QByteArray &png, qint64 height)
{
    const QImage image = QImage::fromData(png, "PNG");
    if (image.isNull() || image.height() <= 0)
        return 0;
    return qRound64(static_cast<double>(height) * image.width() / image.height());
}

bool PaintSectionChart(const SectionChartOptions &o, const NativeChartSpec &spec, double lineLabelShift,
                       QByteArray &png, QString &error, NativeChartLayout *layout, QVector<QRectF> *labelBoxes,
                       QVector<QRectF> *categoryRects)
{
    error.clear();
    // Puts the section's prefix before the message. The fitting messages in the options bypass
    // this and are used as they stand.
    const auto fail = [&error, &o](const char *tail) {
        error = o.prefix + QString::fromUtf8(tail);
        return false;
    };
    const int n = spec.categories.size();
    const int seriesCount = spec.series.size();
    const bool line = spec.lineChart;
    // Both offsets are required even for a single series or for bars, which don't use them.
    if (n < 1 || n > o.maxCategories || seriesCount < o.minSeries || seriesCount > o.maxSeries
        || !o.widths.contains(spec.width) || spec.height != o.height || spec.seriesLabelOffsets.size() != 2
        || !std::isfinite(lineLabelShift) || !std::isfinite(spec.barLabelShiftPt))
        return fail("图表结构无效");
    const QFont font10 = NativeChartFont(10);
    const QFontMetricsF fm10(font10);
    const QFont labelFont = NativeChartFont(o.labelPt);
    const QFontMetricsF fmLabel(labelFont);
    const auto counted = [n](const NativeChartSeries &series) {
        return series.values.size() == n && series.colors.size() == n && series.labels.size() == n;
    };
    // countsPerSeries decides only which error comes first. When it is off, the sizes of all
    // series are checked before any value; when it is on, a bad value in the first series is
    // reported before a wrong size in the second. The loop below checks sizes either way, so
    // indexing by category is valid from there on.
    for (const NativeChartSeries &series : spec.series) {
        if (!o.countsPerSeries && !counted(series))
            return fail("图表序列无效");
    }
    for (const NativeChartSeries &series : spec.series) {
        if (!counted(series))
            return fail("图表序列无效");
        for (int i = 0; i < n; ++i) {
            const double v = series.values.at(i);
            if (!std::isfinite(v) || std::fabs(v) > kMaxValue || !series.colors.at(i).isValid())
                return fail("图表金额或配色无效");
            // labelsPointByPoint likewise affects only the order of errors: each label is checked
            // right after its value, or all labels after the series' values.
            if (o.labelsPointByPoint && WidestLine(fm10, series.labels.at(i)) > kMaxLabelLine)
                return fail("图表标注过长");
        }
        for (const QString &label : series.labels) {
            if (!o.labelsPointByPoint && WidestLine(fm10, label) > kMaxLabelLine)
                return fail("图表标注过长");
        }
    }
    for (const double offset : spec.seriesLabelOffsets) {
        if (!std::isfinite(offset))
            return fail("图表偏移无效");
    }

    double minValue = 0;
    double maxValue = 0;
    SeriesValueSpan(spec.series, minValue, maxValue);
    double lo = 0;
    double hi = 0;
    SectionValueRange(minValue, maxValue, !line, lo, hi);
    QVector<double> ticks;
    QStringList tickLabels;
    if (!NiceTicks(lo, hi, 9, ticks, tickLabels))
        return fail("图表刻度无效");

    const bool pairs = seriesCount == 2;
    // Half the width that the bars of one category take up. A bar is 0.25 category steps wide,
    // whether alone or in a pair.
    const double half = pairs ? 0.25 : 0.125;
    double xlo = line ? 0.0 : -half;
    double xhi = line ? n - 1.0 : n - 1 + half;
    // A line with a single category spans no width, and mapping it would divide by zero.
    if (xlo == xhi) {
        xlo -= 0.05;
        xhi += 0.05;
    }
    // Five percent of air on each side: three categories of paired bars span -0.25 to 2.25 and end
    // up as -0.375 to 2.375.
    const double xPad = (xhi - xlo) * 0.05;
    xlo -= xPad;
    xhi += xPad;

    // True if every series is zero in category i and the option is on. Margins and drawing both
    // ask this, so that room is reserved where the labels will really stand.
    const auto zeroPair = [&](int i) {
        if (!o.zeroPairs)
            return false;
        for (const NativeChartSeries &series : spec.series) {
            if (series.values.at(i) != 0.0)
                return false;
        }
        return true;
    };
    const auto barOffset = [pairs](int s) { return pairs ? Sign(s) * 0.125 : 0.0; };
    const double shiftPx = PointsToPixels(spec.barLabelShiftPt);

    // Margins from where the labels would fall on a reference plot.
    const double refW = o.referenceWidthFactor > 0 ? spec.width * o.referenceWidthFactor : o.referenceWidth;
    const double refH = o.referenceHeight;
    const bool smallLabels = o.labelPt < 9;
    // How far labels, names and ticks reach beyond the reference plot on each side. The real plot
    // isn't known yet because its size depends on these margins, so this is an estimate.
    double leftOver = 0, rightOver = 0, topOver = 0, bottomOver = 0;
    for (int s = 0; s < seriesCount; ++s) {
        const NativeChartSeries &series = spec.series.at(s);
        for (int i = 0; i < n; ++i) {
            const double v = series.values.at(i);
            const bool zero = zeroPair(i);
            double rx = 0;
            double ry = 0;
            if (line) {
                // rx and ry are pixels from the reference plot's left and bottom edges, with ry
                // growing upwards, unlike the painter's coordinates.
                rx = (i + Sign(s) * lineLabelShift - xlo) / (xhi - xlo) * refW;
                ry = (v + spec.seriesLabelOffsets.at(s) - lo) / (hi - lo) * refH;
            } else {
                rx = (i + barOffset(s) - xlo) / (xhi - xlo) * refW + Sign(s) * shiftPx;
                ry = (v - lo) / (hi - lo) * refH;
            }
            if (zero)
                ry = (0 - lo) / (hi - lo) * refH + kZeroLift[s];
            const double w = WidestLine(fmLabel, series.labels.at(i));
            leftOver = qMax(leftOver, w / 2 - rx);
            rightOver = qMax(rightOver, rx + w / 2 - refW);
            const bool linePoint = line && !zero;
            // Room a label needs above its anchor, smaller for small fonts and for points on a
            // line.
            const double k = smallLabels ? (linePoint ? 24.2 : 27.2) : (linePoint ? 30.4 : 34.4);
            topOver = qMax(topOver, ry + k - refH);
            bottomOver = qMax(bottomOver, (linePoint ? 4.0 : 0.0) - ry);
        }
    }
    // The category name with the most lines sets the bottom margin, while the widest single line
    // counts towards the sides.
    int mostPieces = 1;
    for (int i = 0; i < n; ++i) {
        const QStringList lines = CategoryLines(spec.categories.at(i), o.categoryPieces);
        mostPieces = qMax(mostPieces, lines.size());
        double w = 0;
        for (const QString &piece : lines)
            w = qMax(w, fm10.horizontalAdvance(piece));
        const double rx = (i - xlo) / (xhi - xlo) * refW;
        leftOver = qMax(leftOver, w / 2 - rx);
        rightOver = qMax(rightOver, rx + w / 2 - refW);
    }
    double widestTick = 0;
    for (int t = 0; t < ticks.size(); ++t) {
        const double ry = (ticks.at(t) - lo) / (hi - lo) * refH;
        topOver = qMax(topOver, ry + 6 - refH);
        bottomOver = qMax(bottomOver, 10 - ry);
        widestTick = qMax(widestTick, fm10.horizontalAdvance(tickLabels.at(t)));
    }
    const double tickSpace = widestTick + kTickSpace + (line ? 2 : 0);
    // The left margin serves both overhanging labels and the tick figures with the axis title, so
    // the larger need wins.
    const double left = qMax(leftOver + 15, tickSpace);
    const double top = qMax(line ? o.lineMinTop : o.barMinTop, topOver) + 15;
    // A name of three lines needs 40.72 + 2 x 18.4 = 77.52 px, unless labels reaching below the
    // plot need more.
    const double bottom = qMax(bottomOver + 15, kCategoryBand + kPieceStep * (mostPieces - 1));
    const double plotH = spec.height - top - bottom;
    const double plotW = spec.width - left - (rightOver + 15);
    if (plotW < 100 || plotH < 100)
        return fail("图表没有足够标注空间");
    const QRectF plot(left, top, plotW, plotH);
    const auto map = [&](double x, double value) { return MapToPlotPoint(plot, xlo, xhi, lo, hi, x, value); };

    // The canvas is larger than the chart: the origin is moved by 256 and 128 px, so text that
    // overshoots the chart's edges is still drawn and the crop trims the rest. Returned rectangles
    // stay in chart coordinates, without this shift or the crop.
    QImage image = NewChartCanvas(qMax(spec.width, 700) + 512, 856);
    const QColor ink = spec.darkTheme ? QColor(Qt::white) : QColor(Qt::black);
    const QColor neutral(spec.darkTheme ? QStringLiteral("#d9d9d9") : QStringLiteral("#1B2940"));
    NativeChartLayout drawn;
    drawn.plotRect = plot;
    drawn.valueMin = lo;
    drawn.valueMax = hi;
    drawn.ticks = ticks;
    drawn.tickLabels = tickLabels;
    QVector<Placed> placed;
    QVector<QRectF> names;
    {
        QPainter painter(&image);
        painter.translate(256, 128);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

        painter.save();
        // Keeps lines, markers, bars and grid within the plot. The matching restore has to come
        // before the axes and texts, which lie partly outside it.
        painter.setClipRect(plot, Qt::ReplaceClip);
        if (line) {
            // Lines are drawn over the grid, whereas bars are drawn first and the grid over them.
            DrawLayoutGrid(o.opaqueLineGrid, painter, drawn, plot);
            for (const NativeChartSeries &series : spec.series) {
                // The whole line takes the colour of its first point, while each label below uses
                // the colour of its own point.
                const QColor colour = series.colors.first();
                const QPainterPath path = SeriesPath(series.values, map);
                painter.setBrush(Qt::NoBrush);
                painter.setPen(NativeLinePen(colour, o.lineWidth));
                painter.drawPath(path);
                painter.setPen(NativeLinePen(colour, PointsToPixels(1)));
                painter.setBrush(colour);
                for (int i = 0; i < n; ++i)
                    painter.drawEllipse(map(i, series.values.at(i)), PointsToPixels(4), PointsToPixels(4));
            }
        } else {
            for (int s = 0; s < seriesCount; ++s) {
                const NativeChartSeries &series = spec.series.at(s);
                // a is the right edge and b the left, so paired bars meet at the category's
                // centre. The rectangle runs from the right edge at the value to the left edge at
                // zero and starts with a negative width; normalized() corrects this, and also the
                // height of negative values.
                const double a = pairs ? (s == 0 ? 0.0 : 0.25) : 0.125;
                const double b = pairs ? (s == 0 ? -0.25 : 0.0) : -0.125;
                for (int i = 0; i < n; ++i)
                    painter.fillRect(QRectF(map(i + a, series.values.at(i)), map(i + b, 0)).normalized(),
                                     series.colors.at(i));
            }
            DrawLayoutGrid(false, painter, drawn, plot);
        }
        painter.restore();

        painter.setPen(NativeAxisPen(ink));
        painter.setFont(font10);
        const double plotBottom = plot.bottom();
        painter.drawLine(QPointF(left, plotBottom), QPointF(left, top));
        painter.drawLine(QPointF(left, plotBottom), QPointF(left + plotW, plotBottom));
        for (int i = 0; i < n; ++i) {
            const double x = map(i, 0).x();
            painter.drawLine(QPointF(x, plotBottom), QPointF(x, plotBottom + 5));
            const QStringList lines = CategoryLines(spec.categories.at(i), o.categoryPieces);
            QRectF name;
            for (int k = 0; k < lines.size(); ++k) {
                const QPointF origin(x - fm10.horizontalAdvance(lines.at(k)) / 2,
                                     plotBottom + 10 + fm10.ascent() + kPieceStep * k);
                painter.drawText(origin, lines.at(k));
                const QRectF tight = fm10.tightBoundingRect(lines.at(k)).translated(origin);
                // Collects the wrapped lines into one rectangle, so names holds exactly one entry
                // per category, in order.
                name = name.isNull() ? tight : name.united(tight);
            }
            names << name;
        }
        for (int t = 0; t < ticks.size(); ++t) {
            const double y = map(0, ticks.at(t)).y();
            painter.drawLine(QPointF(left - 5, y), QPointF(left, y));
            // Right-aligned 10 px left of the axis; half of ascent minus descent lowers the
            // baseline so that the figure is centred on its tick.
            painter.drawText(QPointF(left - 10 - fm10.horizontalAdvance(tickLabels.at(t)),
                                     y + (fm10.ascent() - fm10.descent()) / 2),
                             tickLabels.at(t));
        }
        const QFont axisFont = NativeChartFont(line ? 12 : 10);
        const QFontMetricsF fmAxis(axisFont);
        painter.setFont(axisFont);
        painter.save();
        // After the quarter turn the text's top faces left. Its tight top is negative, so
        // subtracting it puts the glyphs' outer edge 15 px from the chart's left edge.
        painter.translate(15 - fmAxis.tightBoundingRect(spec.axisTitle).top(), top + plotH / 2);
        painter.rotate(-90);
        painter.drawText(QPointF(-fmAxis.horizontalAdvance(spec.axisTitle) / 2, 0), spec.axisTitle);
        painter.restore();
        if (o.drawTitle && !spec.title.isEmpty()) {
            const QFont titleFont = NativeChartFont(spec.titleFontPt);
            const QFontMetricsF fmTitle(titleFont);
            painter.setFont(titleFont);
            const double width = fmTitle.horizontalAdvance(spec.title);
            painter.drawText(QPointF(line ? left + plotW / 2 - width / 2 : left, top - 27.7777777778), spec.title);
        }

        double lpAscent = 0;
        double lpDescent = 0;
        LpMetrics(fmLabel, lpAscent, lpDescent);
        const double zeroY = map(0, 0).y();
        // Holds indices into placed, not pointers, since placed is still growing. The first series
        // comes first in each category and so gets first choice of place later.
        QVector<QVector<int>> byCategory(n);
        for (int s = 0; s < seriesCount; ++s) {
            const NativeChartSeries &series = spec.series.at(s);
            for (int i = 0; i < n; ++i) {
                const bool zero = zeroPair(i);
                double x = 0;
                double baseline = 0;
                if (line) {
                    const QPointF p = map(i + Sign(s) * lineLabelShift, series.values.at(i) + spec.seriesLabelOffsets.at(s));
                    x = p.x();
                    baseline = p.y();
                } else {
                    // Bar labels stand above the bar's end, raised by the font's descent. Line
                    // labels are instead moved by the series offset in value units and the
                    // sideways shift.
                    const QPointF p = map(i + barOffset(s), series.values.at(i));
                    x = p.x() + Sign(s) * shiftPx;
                    baseline = p.y() - lpDescent;
                }
                // Replaces the height only; the sideways position of the label remains.
                if (zero)
                    baseline = zeroY - kZeroLift[s] - lpDescent;
                Placed label {StackLabel(fmLabel, series.labels.at(i), x, baseline),
                              line ? series.colors.at(i) : neutral};
                byCategory[i] << placed.size();
                placed << label;
            }
        }
        if (o.fit == SectionChartOptions::Fit::IntoPlot && line) {
            for (int i = 0; i < n; ++i) {
                QRectF all;
                for (const int k : byCategory.at(i))
                    all = all.isNull() ? placed.at(k).label.box : all.united(placed.at(k).label.box);
                const auto shiftOf = [&](const QRectF &box) {
                    // Zero if the box already lies within the 3 px borders. With the plot's right
                    // edge at 560, a box ending at 565 moves by -8.
                    return qMax(qMin(0.0, left + plotW - 3 - box.right()), left + 3 - box.left());
                };
                // Labels of one category that fit side by side move as a group and keep their
                // distance from each other; otherwise each is moved on its own.
                if (all.width() <= plotW - 6) {
                    const double shift = shiftOf(all);
                    for (const int k : byCategory.at(i))
                        placed[k].label.Move(shift, 0);
                    continue;
                }
                for (const int k : byCategory.at(i)) {
                    if (placed.at(k).label.box.width() > plotW - 6) {
                        painter.end();
                        error = o.fitWideMessage;
                        return false;
                    }
                    placed[k].label.Move(shiftOf(placed.at(k).label.box), 0);
                }
            }
        }
        const bool columns = o.fit == SectionChartOptions::Fit::Columns;
        if (columns || o.fit == SectionChartOptions::Fit::Plot) {
            QVector<QRectF> fixed;
            for (int i = 0; i < n; ++i) {
                const double x = map(i, 0).x();
                // A column reaches halfway to the neighbouring categories, and the outer ones to
                // the plot's edge. Without columns each label may use the full width of the plot.
                const double columnLeft = i == 0 || !columns ? left : (map(i - 1, 0).x() + x) / 2;
                const double columnRight = i == n - 1 || !columns ? left + plotW : (x + map(i + 1, 0).x()) / 2;
                // Columns don't overlap, so earlier labels matter only within one category. In
                // plot mode the list keeps growing, and each label avoids all those placed before
                // it.
                if (columns)
                    fixed.clear();
                for (int k = 0; k < byCategory.at(i).size(); ++k) {
                    StackedLabel &label = placed[byCategory.at(i).at(k)].label;
                    QVector<QRectF> obstacles = fixed;
                    const double w = label.box.width();
                    // The segments that matter lie under the label where it will
                    // stand, kept inside its column or the plot.
                    const double bx = qMax(qMin(columns && n == 1 ? x - w / 2 : label.box.left(), columnRight - 3 - w),
                                           columnLeft + 3);
                    // Only lines add markers and segments as obstacles; a bar label avoids other
                    // labels but may lie over a bar.
                    if (line) {
                        for (const NativeChartSeries &series : spec.series) {
                            for (int j = columns ? i : 0; j < (columns ? i + 1 : n); ++j)
                                obstacles << QRectF(map(j, series.values.at(j)) - QPointF(7, 7), QSizeF(14, 14));
                            for (int j = 0; j + 1 < n; ++j) {
                                const QPointF p1 = map(j, series.values.at(j));
                                const QPointF p2 = map(j + 1, series.values.at(j + 1));
                                // Cuts the segment to the part under the label with 2 px to spare,
                                // so that a steep line blocks no more height than needed. From
                                // (100, 200) to (200, 100), a label spanning 120 to 160 gets the
                                // part from 118 to 162, blocking heights 135 to 185.
                                const double from = qMax(p1.x(), bx - 2);
                                const double to = qMin(p2.x(), bx + w + 2);
                                if (from > to)
                                    continue;
                                const auto yAt = [&](double px) {
                                    return p1.y() + (p2.y() - p1.y()) * (px - p1.x()) / (p2.x() - p1.x());
                                };
                                const double y1 = yAt(from);
                                const double y2 = yAt(to);
                                obstacles << QRectF(from, qMin(y1, y2) - 3, to - from, std::fabs(y2 - y1) + 6);
                            }
                        }
                    }
                    if (!FitIntoColumn(o, label, columnLeft, columnRight, columns && n == 1, x, plot.bottom(), obstacles,
                                       error)) {
                        painter.end();
                        return false;
                    }
                    // Recorded after the move, so later labels avoid the final position.
                    fixed << label.box;
                }
            }
        }
        painter.setFont(labelFont);
        for (const Placed &label : placed) {
            painter.setPen(label.colour);
            label.label.Draw(painter);
        }
    }

    // The painter's block has ended by now, so drawing on the image is finished before it is
    // cropped and encoded.
    switch (CropToContent(image, true)) {
    case ChartCrop::Cropped:
        break;
    case ChartCrop::Empty:
    case ChartCrop::TooCloseToEdge:
        return fail("图表标注超出画布");
    }
    QByteArray bytes;
    if (!EncodePng(image, bytes))
        return fail("图表编码失败");
    png = bytes;
    if (layout)
        *layout = drawn;
    if (labelBoxes) {
        labelBoxes->clear();
        // Boxes run series by series: with three categories, the second series' first label is at
        // index 3.
        for (const Placed &label : placed)
            *labelBoxes << label.label.box;
    }
    if (categoryRects)
        *categoryRects = names;
    return true;
}
