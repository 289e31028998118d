#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;

// What the native deck's painters share. They think in points and draw on
// 100 dpi canvases (px = pt * 100 / 72), larger than the chart and cropped
// to what was painted; each returns PNG bytes, or false with one message and
// its outputs untouched. Reentrant: a painter keeps nothing between calls.

struct NativeChartSeries {
    QString name;
    QVector<double> values;
    QVector<QColor> colors;   // one per category
    QStringList labels;       // one per category; lines split at "\n"
};

struct NativeChartSpec {
    bool lineChart = false;
    bool darkTheme = false;
    int width = -1;
    int height = -1;
    QString title;
    QString axisTitle;
    double titleFontPt = 12;
    double categoryFontPt = 10;
    double valueFontPt = 10;
    double axisTitleFontPt = 0;   // 0: the painter's default
    double plotTop = 0;           // 0: the painter's default
    QStringList categories;
    QVector<NativeChartSeries> series;
    double barLabelShiftPt = 0;
    QVector<double> seriesLabelOffsets;   // per series, in value units
};

// Where a painted chart put its plot (chart coordinates, before the crop).
struct NativeChartLayout {
    QRectF plotRect;
    double valueMin = 0;
    double valueMax = 0;
    QVector<double> ticks;
    QStringList tickLabels;
};

constexpr double PointsToPixels(double points)
{
    return points * 100.0 / 72.0;
}

// "Microsoft YaHei" at qRound(points * 100 / 72) pixels.
QFont NativeChartFont(double points);
QPointF MapToPlotPoint(const QRectF &plot, double xMin, double xMax, double valueMin, double valueMax, double x,
                       double value);
// The dashed grey grid pen; alpha 178 unless a painter says otherwise.
QPen NativeGridPen(int alpha = 178);
// Axis and tick pen: 0.8 pt, solid, square cap, bevel join.
QPen NativeAxisPen(const QColor &colour);
// A series line of the given width, solid, square cap, bevel join.
QPen NativeLinePen(const QColor &colour, double width);
void DrawTickGrid(QPainter &painter, const QPen &pen, const QVector<double> &ticks, const QRectF &plot,
                  double valueMin, double valueMax);
void DrawLayoutGrid(bool opaque, QPainter &painter, const NativeChartLayout &layout, const QRectF &plot);

// The given colour names unchanged, or when there are none the first count
// of four drawn at random (bright ones for the dark style).
QStringList ChartColoursOrDrawn(const QStringList &colours, bool bright, int count = 4);
// Every name is one QColor accepts.
bool ValidColourNames(const QStringList &names);

// The value of a number's two-decimal text.
double RoundToTwoDecimals(double value);
// Grouped: "1,234.50"; plain: QString::number(value, 'g', 15), ".0" added
// when it holds neither a point nor an exponent ("-0.0" for negative zero).
QString FormatChartNumber(double value, bool grouping);

// The line through the mapped values of a series, point by point.
template <typename Map>
QPainterPath SeriesPath(const QVector<double> &values, Map map)
{
    QPainterPath path;
    for (int i = 0; i < values.size(); ++i) {
        if (i == 0)
            path.moveTo(map(i, values.at(i)));
        else
            path.lineTo(map(i, values.at(i)));
    }
    return path;
}

// The smallest and the largest value of the series; 0 and 0 without values.
void SeriesValueSpan(const QVector<NativeChartSeries> &series, double &minValue, double &maxValue);

// The value axis of the section painters: bars include 0, 5 % padding on
// both ends, and the zero side clamped to exactly 0 when every value lies
// on the other.
void SectionValueRange(double minValue, double maxValue, bool bars, double &lo, double &hi);
// Rounded tick steps (1, 2, 2.5, 5, 10 times a power of ten) over
// [lo, hi]; false when no step can be found.
bool NiceTicks(double lo, double hi, int intervals, QVector<double> &ticks, QStringList &labels);

// A transparent 100 dpi canvas of the given size.
QImage NewChartCanvas(int width, int height);
enum class ChartCrop { Cropped, Empty, TooCloseToEdge };
// Crops to the painted pixels plus a 10 px transparent margin. With
// requireMargin, content within 10 px of the canvas edge is refused.
ChartCrop CropToContent(QImage &image, bool requireMargin);
bool EncodePng(const QImage &image, QByteArray &png);

// A value label's lines stacked upwards from the last one, each centred on
// centreX; the bottom line stands on bottomBaseline.
struct StackedLabel {
    QStringList lines;
    QVector<QPointF> origins;   // drawText positions
    QRectF box;                 // union of the lines' tight rectangles
    void Move(double dx, double dy);
    void Draw(QPainter &painter) const;
};
// Ascent and descent of "lp" in the font, from its tight rectangle.
void LpMetrics(const QFontMetricsF &metrics, double &ascent, double &descent);
StackedLabel StackLabel(const QFontMetricsF &metrics, const QString &text, double centreX, double bottomBaseline);
// The widest line of a label.
double WidestLine(const QFontMetricsF &metrics, const QString &text);
