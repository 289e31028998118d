#pragma once

#include "reports/native/charts/native_chart.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QVector>

// The bar-or-line painter the deck's section charts share (revenue, cost
// and expense; owners' equity; asset items; profit and gains): one or two
// series over a few categories, a value axis of nine rounded intervals with
// the zero side clamped for bars, margins sized from where the labels will
// fall, stacked value labels, the picture cropped to what was painted with a
// 10 px margin. What differs between the sections is told by the options.
struct SectionChartOptions {
    QString prefix;                 // "收入成本费用": every message starts with it
    QVector<int> widths;            // accepted chart widths; the height is fixed
    int height = 600;
    int maxCategories = 8;
    int minSeries = 1;
    int maxSeries = 2;
    double referenceWidthFactor = 0;   // > 0: the label estimate's plot width is width × factor
    double referenceWidth = 465;       // otherwise this
    double referenceHeight = 284.9;
    double labelPt = 10;            // value labels (and their width check at 10 pt)
    bool drawTitle = false;         // bars: left-aligned; lines: centred over the plot
    double barMinTop = 0;           // minimum plot top before the 15 px, bars / lines
    double lineMinTop = 0;
    bool barsTakeSlots = false;     // two series side by side within ±0.25 (else ±0.125 pairs)
    double lineWidth = PointsToPixels(3.5);
    bool opaqueLineGrid = false;
    int categoryPieces = 0;         // > 0: names cut into lines of this many characters
    bool zeroPairs = false;         // labels of a category whose values are all 0 stand above the zero line
    // Which malformed series is reported first: by default every series is
    // counted, then each one's values and then its labels are read. The
    // asset chart reads value and label point by point, the profit chart
    // counts each series just before reading it.
    bool labelsPointByPoint = false;
    bool countsPerSeries = false;
    // IntoPlot shifts line labels sideways into the plot; Columns and Plot move
    // each label to the nearest free height within its category's column or
    // the whole plot, clear of the labels placed before and of the lines.
    enum class Fit { None, IntoPlot, Columns, Plot } fit = Fit::None;
    QString fitWideMessage;         // label wider than its room
    QString fitRoomMessage;         // Columns, Plot: no free height
};

// lineLabelShift: in category units, how far line labels stand left (series
// 0) and right (series 1) of their points.
// labelBoxes and categoryRects, when given, receive the final value-label
// boxes and the category names' rectangles (chart coordinates, before the
// crop).
bool PaintSectionChart(const SectionChartOptions &options, const NativeChartSpec &spec, double lineLabelShift,
                       QByteArray &png, QString &error, NativeChartLayout *layout = nullptr,
                       QVector<QRectF> *labelBoxes = nullptr, QVector<QRectF> *categoryRects = nullptr);

// A category name cut into lines of eight (asset charts) or five (profit
// charts) characters; an empty name gives no line.
QStringList SplitIntoEightCharLines(const QString &name);
QStringList SplitIntoFiveCharacterLines(const QString &name);

// name + "\n" + the value (grouped two decimals for bars, shortest text with
// ".0" for lines) + "万".
QString SectionValueLabel(const QString &seriesName, double value, bool lineChart);

// The width of a picture of the given PNG at a fixed slide height, rounded
// half up; 0 when the bytes do not decode.
qint64 PictureWidthAtHeight(const QByteArray &png, qint64 height);
