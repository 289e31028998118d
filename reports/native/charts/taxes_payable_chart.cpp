/*
 * Collects the taxes-payable balances and three income lines from the statements, turns them into
 * two bar-chart specs and paints both as panels of one cropped PNG. Painting has a fixed order:
 * each panel's axis is computed first, because the width of its tick labels decides the margins,
 * then the plot rectangles are set, then the panels are drawn. The kind argument ties the steps
 * together: 0 is the balance panel with one category, 1 the related panel with three, and it must
 * match the spec it is passed with.
 */
#include "reports/native/charts/taxes_payable_chart.h"

#include "common/number_format.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <QLocale>
#include <QPainter>

#include <cmath>

namespace {

// Measuring and drawing both take their fonts from here, so the computed widths agree with the
// painted text. Sizes are rounded to whole pixels.
QFont TaxesPayableChartFont(double points, bool bold)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(qRound(PointsToPixels(points)));
    font.setWeight(bold ? 75 : 50);
    return font;
}

// Two decimals either way; grouping adds thousands commas, 12345.6 becoming 12,345.60.
QString FormatTaxesPayableNumber(double value, bool grouped)
{
    return grouped ? QLocale(QLocale::English, QLocale::UnitedStates).toString(value, 'f', 2)
                   : QString::number(value, 'f', 2);
}

double TaxesPayable(const FinancialStatementSet &statements, bool opening)
{
    const double value = statements.Amount(QStringLiteral("应交税费"), opening);
    // A zero under the first name counts as no figure, and the second name is then tried.
    return value != 0 ? value : statements.Amount(QStringLiteral("应交税金"), opening);
}

double LabelPoints(int kind)
{
    return kind == 0 ? 10 : 9;
}

void PaintTaxesPayablePanel(QPainter &painter, const NativeChartSpec &spec, const NativeChartLayout &layout, int kind)
{
    // Bar width in category units. Series 0 fills j - b to j and series 1 fills j to j + b, so a
    // pair meets at the category's tick.
    const double b = kind == 0 ? 0.15 : 0.35;
    const int n = spec.categories.size();
    const int s = spec.series.size();
    const QRectF &plot = layout.plotRect;
    // The horizontal range is what the bars cover plus 5 % on each side. One category with two
    // bars of 0.15 covers 0.3, so the range starts at -0.165 and is 0.33 wide. With a single
    // series the last bar ends at its tick.
    const double extent = b + (n - 1) + (s == 2 ? b : 0);
    const double start = -b - 0.05 * extent;
    const double span = 1.1 * extent;
    const auto x = [&](double at) { return plot.left() + plot.width() * (at - start) / span; };
    const auto y = [&](double value) {
        return MapToPlotPoint(plot, 0, 1, layout.valueMin, layout.valueMax, 0, value).y();
    };
    const QColor ink = spec.darkTheme ? QColor(Qt::white) : QColor(Qt::black);
    painter.save();
    // Bars and grid are held inside the plot; the restore lifts the clip again, since axis texts,
    // value labels and legend reach beyond it.
    painter.setClipRect(plot, Qt::ReplaceClip);
    for (int si = 0; si < s; ++si) {
        const NativeChartSeries &series = spec.series.at(si);
        for (int j = 0; j < n; ++j) {
            const double from = si == 0 ? j - b : j;
            // A positive bar runs upwards from the zero line, which gives a negative height until
            // normalized.
            painter.fillRect(QRectF(QPointF(x(from), y(0)), QPointF(x(from + b), y(series.values.at(j)))).normalized(),
                             series.colors.at(j));
        }
    }
    // Drawn after the bars, so the grid lines run across them.
    DrawTickGrid(painter, NativeGridPen(), layout.ticks, plot, layout.valueMin, layout.valueMax);
    painter.restore();

    const QFont font10 = TaxesPayableChartFont(10, false);
    const QFontMetricsF fm10(font10);
    painter.setFont(font10);
    painter.setPen(NativeAxisPen(ink));
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    double widestTick = 0;
    for (int t = 0; t < layout.ticks.size(); ++t) {
        const double ty = y(layout.ticks.at(t));
        const QString &label = layout.tickLabels.at(t);
        widestTick = qMax(widestTick, fm10.horizontalAdvance(label));
        painter.drawLine(QPointF(plot.left() - 5, ty), QPointF(plot.left(), ty));
        // Right-aligned 10 px left of the axis, with the baseline lowered to centre the text on
        // the tick: ascent 12 and descent 4 put it 4 px below.
        painter.drawText(QPointF(plot.left() - 10 - fm10.horizontalAdvance(label), ty + (fm10.ascent() - fm10.descent()) / 2),
                         label);
    }
    for (int j = 0; j < n; ++j) {
        painter.drawLine(QPointF(x(j), plot.bottom()), QPointF(x(j), plot.bottom() + 5));
        painter.drawText(QRectF(x(j) - 120, plot.bottom() + 8, 240, 1.4 * fm10.height()),
                         Qt::AlignHCenter | Qt::AlignTop, spec.categories.at(j));
    }
    // After the turn the glyph tops face left. Subtracting their negative top offset puts the
    // title's outer edge 32.03 px beyond the widest tick label, whatever the height of the glyphs.
    painter.save();
    painter.translate(plot.left() - widestTick - 32.0277777778 - fm10.tightBoundingRect(spec.axisTitle).top(),
                      plot.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-fm10.horizontalAdvance(spec.axisTitle) / 2, 0), spec.axisTitle);
    painter.restore();
    painter.setFont(TaxesPayableChartFont(12, false));
    painter.drawText(QRectF(plot.left(), plot.top() - 34, plot.width(), 23), Qt::AlignCenter, spec.title);

    const QFont labelFont = TaxesPayableChartFont(LabelPoints(kind), true);
    const QFontMetricsF fmLabel(labelFont);
    // Labels are lifted by the depth of a descender, so letters reaching below the baseline do not
    // run into the bar's end.
    const double lpDescent = qMax(0.0, fmLabel.tightBoundingRect(QStringLiteral("lp")).bottom());
    painter.setFont(labelFont);
    painter.setPen(QColor(spec.darkTheme ? QStringLiteral("#d9d9d9") : QStringLiteral("#1B2940")));
    for (int si = 0; si < s; ++si) {
        const NativeChartSeries &series = spec.series.at(si);
        for (int j = 0; j < n; ++j) {
            // The middle of the bar, on the left or right of the tick.
            const double cx = x(si == 0 ? j - b / 2 : j + b / 2);
            const QString &label = series.labels.at(j);
            painter.drawText(QPointF(cx - fmLabel.horizontalAdvance(label) / 2, y(series.values.at(j)) - lpDescent),
                             label);
        }
    }

    painter.setFont(font10);
    // All legend rows share the height of the tallest name, with "lp" as the minimum.
    double rowHeight = fm10.tightBoundingRect(QStringLiteral("lp")).height();
    double widestName = 0;
    for (const NativeChartSeries &series : spec.series) {
        rowHeight = qMax(rowHeight, fm10.tightBoundingRect(series.name).height());
        widestName = qMax(widestName, fm10.horizontalAdvance(series.name));
    }
    // The legend hangs from the plot's right edge and starts above its top, by 15 % of the plot
    // height less 6.94 px. It is painted last and covers what lies below with mostly opaque white.
    const QRectF box(plot.right() - widestName - 50 - 6.9444, plot.top() - 0.15 * plot.height() + 6.9444,
                     widestName + 50, 6.9444 * (s - 1) + rowHeight * s + 11.1111);
    painter.setPen(QColor(QStringLiteral("#cccccc")));
    painter.setBrush(QColor(255, 255, 255, 204));
    painter.drawRoundedRect(box, 3, 3);
    for (int si = 0; si < s; ++si) {
        const double rowY = box.top() + 5.5556 + rowHeight / 2 + si * (rowHeight + 6.9444);
        // One swatch stands for the whole series, so its first colour is taken; the axis step has
        // checked that there is one.
        painter.fillRect(QRectF(box.left() + 5.5556, rowY - 5.5556, 27.7778, 11.1111), spec.series.at(si).colors.first());
        // Black in the dark theme too, as the legend box is light.
        painter.setPen(Qt::black);
        painter.drawText(QRectF(box.left() + 44.4444, rowY - fm10.height() / 2, widestName + 6, fm10.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, spec.series.at(si).name);
    }
    // Both panels share one painter, so the legend's brush must not carry over.
    painter.setBrush(Qt::NoBrush);
}

}   // namespace

// Converts the raw amounts and writes the axis title and series; darkTheme must be set beforehand,
// as the title depends on it. Each call picks the unit from its own values, so the two panels may
// differ.
bool BuildTaxesPayableChartSpec(NativeChartSpec &spec, const QVector<QVector<double>> &values, bool yuan,
                                const QStringList &seriesNames, const QStringList &colours, int kind, QString &error)
{
    bool small = false;
    for (const QVector<double> &list : values) {
        for (const double v : list) {
            if (!std::isfinite(v)) {
                error = QStringLiteral("应交税费图表金额无效");
                return false;
            }
            // One non-zero amount below 100 keeps a whole yuan chart in yuan, since 80 yuan would
            // be just 0.008 in ten thousands. Zeros do not count as small.
            small = small || (v != 0 && std::fabs(v) < 100);
        }
    }
    const bool tenThousands = !yuan || !small;
    const QString unitWord = tenThousands ? QStringLiteral("万") : QStringLiteral("元");
    if (kind == 0)
        spec.axisTitle = tenThousands ? QStringLiteral("金额（万元）") : QStringLiteral("金额（元）");
    else
        spec.axisTitle = spec.darkTheme ? QStringLiteral("金额（") + unitWord + QStringLiteral("）")
                                        : QStringLiteral("金额(") + unitWord + QStringLiteral(")");
    spec.series.clear();
    for (int s = 0; s < values.size(); ++s) {
        NativeChartSeries series;
        // A missing name gives an empty one. A missing colour gives an invalid one, which the axis
        // step rejects.
        series.name = seriesNames.value(s);
        for (const double v : values.at(s)) {
            // In yuan the bar gets the value rounded to two decimals, so its height agrees with
            // its label.
            const double value = tenThousands ? WanYuanFigure(v, yuan) : FormatTwoDecimals(v).toDouble();
            series.values << value;
            series.colors << QColor(colours.value(s));
            series.labels << FormatTaxesPayableNumber(value, kind == 1) + unitWord;
        }
        spec.series << series;
    }
    return true;
}

bool BuildTaxesPayableChartData(const FinancialStatementSet &statements, int style, const QStringList &colours,
                                TaxesPayableChartData &data, QString &error)
{
    error.clear();
    const double opening = TaxesPayable(statements, true);
    const double closing = TaxesPayable(statements, false);
    // Nothing to show is a success with default data; present is set only after a complete build.
    if (opening == 0 && closing == 0) {
        data = TaxesPayableChartData();
        return true;
    }
    const QStringList palette = ChartColoursOrDrawn(colours, style == 7);
    if (palette.size() != 4) {
        error = QStringLiteral("应交税费图表需要四个配色");
        return false;
    }
    if (!ValidColourNames(palette)) {
        error = QStringLiteral("应交税费图表配色无效");
        return false;
    }
    TaxesPayableChartData out;
    const bool yuan = statements.unit == QStringLiteral("元");
    out.balanceChart.darkTheme = out.relatedChart.darkTheme = style == 7;
    out.balanceChart.title = QStringLiteral("应交税费期初期末对比");
    out.relatedChart.title = QStringLiteral("其他相关数据");
    out.balanceChart.categories = QStringList {QStringLiteral("应交税费")};
    // This order must match the income lines read in column below.
    out.relatedChart.categories = QStringList {QStringLiteral("营业收入"), QStringLiteral("税金及附加"), QStringLiteral("所得税费用")};
    // One category with two series, so that opening and closing balance get a colour and a legend
    // row each.
    if (!BuildTaxesPayableChartSpec(out.balanceChart, {{opening}, {closing}}, yuan,
                                    {StripMeasureSuffix(statements.openingLabel), StripMeasureSuffix(statements.closingLabel)},
                                    {palette.at(0), palette.at(1)}, 0, error))
        return false;
    const StatementFigures &figures = statements.figures;
    const auto column = [&](bool second) {
        QVector<double> values;
        for (const IncomeLine line : {IncomeLine::Revenue, IncomeLine::TaxesAndSurcharges, IncomeLine::IncomeTaxExpense})
            values << (second ? figures.Line(line).comparison : figures.Line(line).current);
        return values;
    };
    // The comparison column comes first. When it is cumulative it stands alone, and the panel has
    // one series.
    QVector<QVector<double>> related {column(true)};
    QStringList names {StripMeasureSuffix(figures.comparisonLabel)};
    if (!figures.comparisonCumulative) {
        related << column(false);
        names << StripMeasureSuffix(figures.currentLabel);
    }
    if (!BuildTaxesPayableChartSpec(out.relatedChart, related, yuan, names, {palette.at(2), palette.at(3)}, 1, error))
        return false;
    out.present = true;
    data = out;
    return true;
}

// Checks the spec and fills in the value range and ticks; plotRect is left for the painter, which
// needs the tick labels to size it.
bool ComputeTaxesPayableAxis(const NativeChartSpec &spec, int kind, NativeChartLayout &layout, QString &error)
{
    const int n = spec.categories.size();
    const int s = spec.series.size();
    if ((kind == 0 && (n != 1 || s != 2)) || (kind == 1 && (n != 3 || s < 1 || s > 2)) || kind < 0 || kind > 1) {
        error = QStringLiteral("应交税费图表结构无效");
        return false;
    }
    const QFontMetricsF fmLabel(TaxesPayableChartFont(LabelPoints(kind), true));
    double largest = 0;
    double smallest = 0;
    // All list lengths are checked before the next loop indexes into them.
    for (const NativeChartSeries &series : spec.series) {
        if (series.values.size() != n || series.colors.size() != n || series.labels.size() != n) {
            error = QStringLiteral("应交税费图表序列无效");
            return false;
        }
    }
    for (const NativeChartSeries &series : spec.series) {
        for (int j = 0; j < n; ++j) {
            if (!std::isfinite(series.values.at(j)) || !series.colors.at(j).isValid()
                || fmLabel.horizontalAdvance(series.labels.at(j)) > 480) {
                error = QStringLiteral("应交税费图表数值或标注无效");
                return false;
            }
            largest = qMax(largest, series.values.at(j));
            smallest = qMin(smallest, series.values.at(j));
        }
    }
    // Used when every value is 0, so that the axis still has a height to map onto.
    double lo = -0.055;
    double hi = 0.055;
    if (largest != 0 || smallest != 0) {
        const double span = largest - smallest;
        if (!std::isfinite(span) || !(span > 0) || span > 1e100) {
            error = QStringLiteral("应交税费图表范围无效");
            return false;
        }
        // Both ends get 5 % of room, then a side without real values is pulled back to zero.
        // Values 10 and 20 give 0 to 21; -5 and 20 give -6.25 to 21.25. Amounts within the
        // tolerance t of zero count as none.
        lo = smallest - span * 0.05;
        hi = largest + span * 0.05;
        const double t = 1e-5 * qMax(span, qMax(std::fabs(largest), std::fabs(smallest)));
        if (!(smallest < -t))
            lo = 0;
        if (!(largest > t))
            hi = 0;
    }
    QVector<double> ticks;
    QStringList labels;
    if (!NiceTicks(lo, hi, 9, ticks, labels)) {
        error = QStringLiteral("应交税费图表刻度无效");
        return false;
    }
    if (kind == 1) {
        // The unit is read back from the last character of a value label, which works because both
        // unit words are one character long.
        const QString unit = spec.series.first().labels.first().right(1);
        for (int t = 0; t < ticks.size(); ++t)
            labels[t] = FormatTaxesPayableNumber(ticks.at(t), true) + unit;
    }
    layout.valueMin = lo;
    layout.valueMax = hi;
    layout.ticks = ticks;
    layout.tickLabels = labels;
    return true;
}

bool PaintTaxesPayableChart(const TaxesPayableChartData &data, QByteArray &png, QString &error,
                            QVector<NativeChartLayout> *layouts)
{
    error.clear();
    if (!data.present) {
        error = QStringLiteral("应交税费章节没有图表");
        return false;
    }
    NativeChartLayout left;
    NativeChartLayout right;
    if (!ComputeTaxesPayableAxis(data.balanceChart, 0, left, error)
        || !ComputeTaxesPayableAxis(data.relatedChart, 1, right, error))
        return false;
    const QFontMetricsF fm10(TaxesPayableChartFont(10, false));
    const auto widest = [&fm10](const QStringList &labels) {
        double w = 0;
        for (const QString &label : labels)
            w = qMax(w, fm10.horizontalAdvance(label));
        return w;
    };
    const double l = widest(left.tickLabels) + 47.0277777778;
    // The left margin of each panel grows with its widest tick label, so longer amounts narrow
    // both plots.
    const double g = widest(right.tickLabels) + 47.6527777778;
    double total = 1285;
    // With one series the last category's tick lies close to the right edge. A name whose half
    // width exceeds 24.98 px would stick out, so the plots give up that much.
    const double excess = fm10.horizontalAdvance(data.relatedChart.categories.last()) / 2 - 24.979338842954544;
    if (data.relatedChart.series.size() == 1 && excess > 0)
        total -= excess;
    // Splits the remaining width 1 to 1.5 between the plots. Margins of 100 and 135 leave 1050,
    // giving plots of 420 and 630 px.
    const double u = (total - l - g) / 2.5;
    left.plotRect = QRectF(l, 60.0305555556, u, 349.2472222224);
    right.plotRect = QRectF(l + u + g, 60.0305555556, 1.5 * u, 349.2472222224);
    QImage image = NewChartCanvas(1812, 706);
    {
        // The block ends the painter before the image is cropped. The shift leaves space around
        // the panels for texts outside the plots; the crop removes what stays empty.
        QPainter painter(&image);
        painter.translate(256, 128);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        PaintTaxesPayablePanel(painter, data.balanceChart, left, 0);
        PaintTaxesPayablePanel(painter, data.relatedChart, right, 1);
    }
    if (CropToContent(image, false) != ChartCrop::Cropped) {
        error = QStringLiteral("应交税费图表没有可见内容");
        return false;
    }
    QByteArray bytes;
    if (!EncodePng(image, bytes)) {
        error = QStringLiteral("应交税费图表编码失败");
        return false;
    }
    // Outputs are written only on success. The layouts are in panel coordinates, before the shift
    // by (256, 128) and the crop.
    png = bytes;
    if (layouts)
        *layouts = {left, right};
    return true;
}
