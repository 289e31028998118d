/*
 * Supplies the shared steps that turn series values into a cropped PNG. A painter's data goes from
 * SeriesValueSpan through SectionValueRange and NiceTicks to an axis, and MapToPlotPoint then
 * places every value against that axis. The painting itself happens on an image from
 * NewChartCanvas, which CropToContent trims and EncodePng turns into bytes. The crop relies on the
 * canvas starting fully transparent, so the image must pass through these steps in that order.
 */
#include "reports/native/charts/native_chart.h"

#include "common/report_palette.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>

#include <cmath>

QFont NativeChartFont(double points)
{
    // The size is set in pixels, so the text does not scale with the paint device's resolution: 10
    // pt is 13.89 and becomes 14 px.
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(qRound(PointsToPixels(points)));
    return font;
}

QPointF MapToPlotPoint(const QRectF &plot, double xMin, double xMax, double valueMin, double valueMax, double x,
                       double value)
{
    // Pixel y grows downwards, so larger values get smaller y: with the plot at y 50, height 400
    // and an axis of 0 to 100, the value 25 lands at 50 + 400 - 100 = 350. Neither range may be
    // empty, since both widths are divisors.
    return QPointF(plot.x() + plot.width() * (x - xMin) / (xMax - xMin),
                   plot.y() + plot.height() - plot.height() * (value - valueMin) / (valueMax - valueMin));
}

QPen NativeGridPen(int alpha)
{
    QPen pen(QBrush(QColor(176, 176, 176, alpha)), PointsToPixels(0.8), Qt::SolidLine, Qt::SquareCap,
             Qt::BevelJoin);
    // Dash lengths count in pen widths, not pixels; at 1.11 px this is a dash of about 4.1 px and
    // a gap of 1.8 px, before the square caps lengthen the dash.
    pen.setDashPattern({3.7, 1.6});
    return pen;
}

QPen NativeAxisPen(const QColor &colour)
{
    return NativeLinePen(colour, PointsToPixels(0.8));
}

QPen NativeLinePen(const QColor &colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void DrawTickGrid(QPainter &painter, const QPen &pen, const QVector<double> &ticks, const QRectF &plot,
                  double valueMin, double valueMax)
{
    painter.setPen(pen);
    for (const double tick : ticks) {
        // Only y is used, so the x range 0 to 1 is a dummy that merely has to be non-empty.
        const double y = MapToPlotPoint(plot, 0, 1, valueMin, valueMax, 0, tick).y();
        painter.drawLine(QPointF(plot.x(), y), QPointF(plot.x() + plot.width(), y));
    }
}

void DrawLayoutGrid(bool opaque, QPainter &painter, const NativeChartLayout &layout, const QRectF &plot)
{
    DrawTickGrid(painter, NativeGridPen(opaque ? 255 : 178), layout.ticks, plot, layout.valueMin, layout.valueMax);
}

QStringList ChartColoursOrDrawn(const QStringList &colours, bool bright, int count)
{
    // count limits only the drawn colours; a caller's own list comes back at whatever length it
    // has, so callers check the size themselves.
    if (!colours.isEmpty())
        return colours;
    QString c1, c2, c3, c4;
    PickFourColors(c1, c2, c3, c4, bright);
    return QStringList {c1, c2, c3, c4}.mid(0, count);
}

bool ValidColourNames(const QStringList &names)
{
    for (const QString &name : names) {
        if (!QColor::isValidColor(name))
            return false;
    }
    return true;
}

double RoundToTwoDecimals(double value)
{
    return QString::number(value, 'f', 2).toDouble();
}

QString FormatChartNumber(double value, bool grouping)
{
    if (grouping)
        return QLocale(QLocale::English, QLocale::UnitedStates).toString(value, 'f', 2);
    // Qt drops the sign of a negative zero; a value that rounded to -0 reads "-0.0".
    QString text = value == 0 && std::signbit(value) ? QStringLiteral("-0") : QString::number(value, 'g', 15);
    // 1200 becomes "1200.0", but "1e+20" stays as it is, because ".0" after an exponent would no
    // longer be a number.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

void SeriesValueSpan(const QVector<NativeChartSeries> &series, double &minValue, double &maxValue)
{
    // Lets the first value replace the initial 0; without it the values 5 and 8 would report a
    // minimum of 0.
    bool any = false;
    minValue = maxValue = 0;
    for (const NativeChartSeries &one : series) {
        for (const double v : one.values) {
            minValue = any ? qMin(minValue, v) : v;
            maxValue = any ? qMax(maxValue, v) : v;
            any = true;
        }
    }
}

void SectionValueRange(double minValue, double maxValue, bool bars, double &lo, double &hi)
{
    if (bars) {
        minValue = qMin(minValue, 0.0);
        maxValue = qMax(maxValue, 0.0);
    }
    // Equal values would give an empty axis, which MapToPlotPoint would divide by. A line at 200
    // throughout is widened to 190 and 210 here, and to 189 and 211 by the padding below.
    if (minValue == maxValue) {
        const double pad = minValue == 0.0 ? 0.05 : std::fabs(minValue) * 0.05;
        minValue -= pad;
        maxValue += pad;
    }
    const double span = maxValue - minValue;
    lo = minValue - 0.05 * span;
    hi = maxValue + 0.05 * span;
    if (bars) {
        // Relative to the data's size, so a stray negative far smaller than the bars still counts
        // as zero. Bars from 20 to 100 span 0 to 100, get -5 to 105 from the padding, and lo
        // returns to 0.
        const double tolerance = 1e-5 * qMax(qMax(std::fabs(maxValue), std::fabs(minValue)), span);
        if (minValue + tolerance > 0.0)
            lo = qMax(lo, 0.0);
        if (maxValue - tolerance <= 0.0)
            hi = qMin(hi, 0.0);
    }
}

bool NiceTicks(double lo, double hi, int intervals, QVector<double> &ticks, QStringList &labels)
{
    // For 0 to 105 in 5 intervals raw is 21 and magnitude 10; the first factor that reaches 21 is
    // 2.5, so the step is 25 and the ticks run 0, 25, 50, 75, 100.
    const double raw = (hi - lo) / intervals;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // An empty or reversed range, or zero intervals, ends here, with ticks and labels still
    // untouched.
    if (!std::isfinite(magnitude) || !(magnitude > 0.0))
        return false;
    double step = 10.0 * magnitude;
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * magnitude >= raw) {
            step = factor * magnitude;
            break;
        }
    }
    // Finds the fewest decimals that write the step exactly: 0.25 needs 2, 25 needs none.
    int decimals = 0;
    while (decimals < 12) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) <= 1e-8)
            break;
        ++decimals;
    }
    ticks.clear();
    labels.clear();
    // Starts at the first multiple of step not below lo. The small allowance on hi keeps a last
    // tick that summing pushed just past it, and the cap of 64 bounds the loop.
    for (double tick = std::ceil(lo / step) * step; tick <= hi + step * 1e-9 && ticks.size() < 64; tick += step) {
        // Repeated addition can leave a tiny remainder where zero belongs; it is snapped to exact
        // zero.
        const double stored = std::fabs(tick) < step * 1e-9 ? 0.0 : tick;
        ticks << stored;
        labels << QString::number(stored, 'f', decimals);
    }
    return true;
}

QImage NewChartCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // A new QImage holds undefined pixels, and CropToContent takes any alpha above 0 for content.
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    return image;
}

ChartCrop CropToContent(QImage &image, bool requireMargin)
{
    const int width = image.width();
    const int height = image.height();
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        // Reading pixels as QRgb needs a 32-bit format such as the one NewChartCanvas creates.
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    if (right < 0)
        return ChartCrop::Empty;
    if (requireMargin
        && !(left > 10 && top > 10 && right < width - 11 && bottom < height - 11))
        return ChartCrop::TooCloseToEdge;
    // Without requireMargin the rectangle may reach beyond the image; QImage::copy fills that part
    // with transparent pixels. On the two earlier returns the image is unchanged.
    image = image.copy(QRect(QPoint(left - 10, top - 10), QPoint(right + 10, bottom + 10)));
    return ChartCrop::Cropped;
}

namespace {

constexpr int kPngQuality = 80;

}   // namespace

bool EncodePng(const QImage &image, QByteArray &png)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A light compression: the deck's pictures are painted per report, and
    // encoding at the default level took most of the deck's time.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG", kPngQuality))
        return false;
    png = bytes;
    return true;
}

void StackedLabel::Move(double dx, double dy)
{
    // Text positions and box shift together, so the box still describes where the text will be
    // drawn.
    for (QPointF &origin : origins)
        origin += QPointF(dx, dy);
    box.translate(dx, dy);
}

void StackedLabel::Draw(QPainter &painter) const
{
    // The painter must already carry the font that StackLabel measured, or the lines lose their
    // centring.
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(origins.at(i), lines.at(i));
}

void LpMetrics(const QFontMetricsF &metrics, double &ascent, double &descent)
{
    const QRectF lp = metrics.tightBoundingRect(QStringLiteral("lp"));
    // Tight rectangles are relative to the baseline with y downwards, so the top is negative and
    // its sign is turned.
    ascent = -lp.top();
    descent = qMax(0.0, lp.bottom());
}

StackedLabel StackLabel(const QFontMetricsF &metrics, const QString &text, double centreX, double bottomBaseline)
{
    double lpAscent = 0;
    double lpDescent = 0;
    LpMetrics(metrics, lpAscent, lpDescent);
    StackedLabel label;
    label.lines = text.split(QLatin1Char('\n'));
    label.origins.resize(label.lines.size());
    double baseline = bottomBaseline;
    // Goes from the last line up, because only the bottom baseline is given.
    for (int i = label.lines.size() - 1; i >= 0; --i) {
        const QString &line = label.lines.at(i);
        const QPointF origin(centreX - metrics.horizontalAdvance(line) / 2.0, baseline);
        label.origins[i] = origin;
        const QRectF tight = metrics.tightBoundingRect(line).translated(origin);
        label.box = label.box.isNull() ? tight : label.box.united(tight);
        const QRectF own = metrics.tightBoundingRect(line);
        // The step clears this line's own height: with an "lp" ascent of 10 and descent of 3 it is
        // 12 + 3 = 15, and more when the line has taller or deeper glyphs.
        baseline -= qMax(lpAscent, -own.top()) * 1.2 + qMax(own.bottom(), lpDescent);
    }
    return label;
}

double WidestLine(const QFontMetricsF &metrics, const QString &text)
{
    double widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}
