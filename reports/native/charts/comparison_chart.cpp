#include "reports/native/charts/comparison_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

bool FontSize(double points)
{
    return std::isfinite(points) && points >= 1 && points <= 36;
}

QString CheckSpec(const NativeChartSpec &spec)
{
    const int n = spec.categories.size();
    if (n < 1 || n > 32 || spec.series.size() != 2 || spec.width < 400 || spec.width > 4096 || spec.height < 300
        || spec.height > 4096 || spec.seriesLabelOffsets.size() != 2)
        return QStringLiteral("图表结构或尺寸无效");
    if (!FontSize(spec.titleFontPt) || !FontSize(spec.categoryFontPt) || !FontSize(spec.valueFontPt))
        return QStringLiteral("图表字号无效");
    if (!std::isfinite(spec.axisTitleFontPt) || !(spec.axisTitleFontPt == 0 || FontSize(spec.axisTitleFontPt))
        || !std::isfinite(spec.plotTop) || spec.plotTop < 0 || spec.plotTop > spec.height / 2)
        return QStringLiteral("图表标题布局无效");
    for (const NativeChartSeries &series : spec.series) {
        if (series.values.size() != n || series.colors.size() != n || series.labels.size() != n)
            return QStringLiteral("图表分类、数值和颜色数量不一致");
        for (int i = 0; i < n; ++i) {
            if (!std::isfinite(series.values.at(i)) || !series.colors.at(i).isValid())
                return QStringLiteral("无效图表数值或颜色");
        }
    }
    if (!std::isfinite(spec.barLabelShiftPt) || std::fabs(spec.barLabelShiftPt) > 1000
        || !std::isfinite(spec.seriesLabelOffsets.at(0)) || !std::isfinite(spec.seriesLabelOffsets.at(1)))
        return QStringLiteral("图表标注偏移无效");
    return QString();
}

}   // namespace

bool PaintComparisonChart(const NativeChartSpec &spec, QByteArray &png, QString &error, NativeChartLayout *layout)
{
    error = CheckSpec(spec);
    if (!error.isEmpty())
        return false;
    const bool lines = spec.lineChart;
    const int n = spec.categories.size();

    double minValue = spec.series.at(0).values.at(0);
    double maxValue = minValue;
    for (const NativeChartSeries &series : spec.series) {
        for (const double value : series.values) {
            minValue = qMin(minValue, value);
            maxValue = qMax(maxValue, value);
        }
    }
    if (!lines) {
        minValue = qMin(minValue, 0.0);
        maxValue = qMax(maxValue, 0.0);
    }
    if (minValue == maxValue) {
        const double pad = minValue == 0.0 ? 0.05 : std::fabs(minValue) * 0.05;
        minValue -= pad;
        maxValue += pad;
    }
    const double range = maxValue - minValue;
    if (!std::isfinite(range) || !(range > 0) || range > 1e100) {
        error = QStringLiteral("图表数值范围无法绘制");
        return false;
    }
    double lo = minValue;
    double hi = maxValue;
    if (lines || lo < 0)
        lo -= range * 0.05;
    if (lines || hi > 0)
        hi += range * 0.05;

    QImage image = NewChartCanvas(spec.width + 512, spec.height + 256);
    if (image.isNull()) {
        error = QStringLiteral("无法分配图表画布");
        return false;
    }
    const QFont font10 = NativeChartFont(10);
    const QFontMetricsF fm10(font10);
    const QFont valueFont = NativeChartFont(spec.valueFontPt);
    const QFontMetricsF fmValue(valueFont);
    for (const NativeChartSeries &series : spec.series) {
        for (const QString &label : series.labels) {
            if (WidestLine(fmValue, label) > 480) {
                error = QStringLiteral("图表标注过长，无法完整绘制");
                return false;
            }
        }
    }

    int intervals = static_cast<int>((spec.height - 90) / PointsToPixels(20));
    if (intervals >= 10)
        intervals = 9;
    else if (intervals < 4)
        intervals = 3;
    QVector<double> ticks;
    QStringList tickLabels;
    if (!NiceTicks(lo, hi, intervals, ticks, tickLabels)) {
        error = QStringLiteral("图表数值范围过小，无法生成刻度");
        return false;
    }
    double widestTick = 0;
    for (const QString &label : tickLabels)
        widestTick = qMax(widestTick, fm10.horizontalAdvance(label));

    const double top = spec.plotTop > 0 ? spec.plotTop : (lines ? 52 : 37);
    const double rightMargin = lines ? 64 : 15;
    const double left = (lines ? 48 : 45) + widestTick
        + (spec.axisTitleFontPt > 0 ? PointsToPixels(spec.axisTitleFontPt - 10) : 0);
    const QRectF plot(left, top, spec.width - rightMargin - left,
                      (spec.height - 41) - top - (spec.categoryFontPt > 10 ? (spec.categoryFontPt - 10) * 1.4 : 0));
    double xMin = 0;
    double xSpan = 0;
    if (lines) {
        xMin = -(n - 1) * 0.05;
        xSpan = qMax(n - 1, 1) * 1.1;
    } else {
        const double a = (n - 1) + 0.7;
        xMin = -0.35 - a * 0.05;
        xSpan = a * 1.1;
    }
    const double xMax = xMin + xSpan;
    auto map = [&](double x, double value) { return MapToPlotPoint(plot, xMin, xMax, lo, hi, x, value); };

    const QColor axisColour = spec.darkTheme ? QColor(Qt::white) : QColor(Qt::black);
    QPainter painter(&image);
    painter.translate(256, 128);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QPen gridPen = NativeGridPen();

    painter.save();
    painter.setClipRect(plot, Qt::ReplaceClip);
    if (lines) {
        DrawTickGrid(painter, gridPen, ticks, plot, lo, hi);
        for (const NativeChartSeries &series : spec.series) {
            const QPainterPath path = SeriesPath(series.values, map);
            painter.setPen(NativeLinePen(series.colors.at(0), PointsToPixels(3.5)));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
            painter.setPen(Qt::NoPen);
            painter.setBrush(series.colors.at(0));
            const double radius = PointsToPixels(8) / 2;
            for (int i = 0; i < n; ++i)
                painter.drawEllipse(map(i, series.values.at(i)), radius, radius);
        }
    } else {
        for (int s = 0; s < 2; ++s) {
            const double offset = s == 0 ? -0.175 : 0.175;
            const NativeChartSeries &series = spec.series.at(s);
            for (int i = 0; i < n; ++i) {
                const QRectF bar(map(i + offset - 0.175, 0), map(i + offset + 0.175, series.values.at(i)));
                painter.fillRect(bar.normalized(), series.colors.at(i));
            }
        }
        DrawTickGrid(painter, gridPen, ticks, plot, lo, hi);
    }
    painter.restore();

    const double bottom = plot.y() + plot.height();
    painter.setPen(NativeAxisPen(axisColour));
    painter.drawLine(QPointF(plot.x(), plot.y()), QPointF(plot.x(), bottom));
    painter.drawLine(QPointF(plot.x(), bottom), QPointF(plot.x() + plot.width(), bottom));

    painter.setFont(font10);
    for (int t = 0; t < ticks.size(); ++t) {
        const double y = map(0, ticks.at(t)).y();
        painter.drawLine(QPointF(plot.x() - 5, y), QPointF(plot.x(), y));
        painter.drawText(QRectF(25, y - fm10.height() / 2, plot.x() - 34, fm10.height()),
                         Qt::AlignRight | Qt::AlignVCenter, tickLabels.at(t));
    }
    const QFont categoryFont = NativeChartFont(spec.categoryFontPt);
    painter.setFont(categoryFont);
    const double categoryLine = QFontMetricsF(categoryFont).height() * 1.4;
    for (int i = 0; i < n; ++i) {
        const double x = map(i, 0).x();
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + 5));
        painter.drawText(QRectF(x - 120, bottom + 8, 240, categoryLine), Qt::AlignHCenter | Qt::AlignTop,
                         spec.categories.at(i));
    }

    const QFont axisFont = NativeChartFont(spec.axisTitleFontPt > 0 ? spec.axisTitleFontPt : (lines ? 12 : 10));
    const QFontMetricsF fmAxis(axisFont);
    const QString axisTitle = spec.axisTitle.isEmpty() ? QStringLiteral("金额（万元）") : spec.axisTitle;
    painter.save();
    painter.setFont(axisFont);
    painter.translate(15 - fmAxis.tightBoundingRect(axisTitle).top(), plot.y() + plot.height() / 2);
    painter.rotate(-90);
    painter.drawText(QPointF(-fmAxis.horizontalAdvance(axisTitle) / 2, 0), axisTitle);
    painter.restore();

    if (!spec.title.isEmpty()) {
        painter.setFont(NativeChartFont(spec.titleFontPt));
        painter.drawText(QRectF(plot.x(), 8, plot.width(), 25), Qt::AlignCenter, spec.title);
    }

    painter.setFont(valueFont);
    double lpAscent = 0;
    double lpDescent = 0;
    LpMetrics(fmValue, lpAscent, lpDescent);
    const QColor barLabel = spec.darkTheme ? QColor(QStringLiteral("#d9d9d9")) : QColor(QStringLiteral("#1B2940"));
    for (int s = 0; s < 2; ++s) {
        const NativeChartSeries &series = spec.series.at(s);
        const double sign = s == 0 ? -1 : 1;
        for (int i = 0; i < n; ++i) {
            StackedLabel label;
            if (lines) {
                const QPointF anchor = map(i + sign * 0.2, series.values.at(i) + spec.seriesLabelOffsets.at(s));
                label = StackLabel(fmValue, series.labels.at(i), anchor.x(), anchor.y());
                painter.setPen(series.colors.at(i));
            } else {
                const QPointF anchor = map(i + sign * 0.175, series.values.at(i));
                label = StackLabel(fmValue, series.labels.at(i),
                                   anchor.x() + sign * PointsToPixels(spec.barLabelShiftPt), anchor.y() - lpDescent);
                painter.setPen(barLabel);
            }
            label.Draw(painter);
        }
    }

    if (lines) {
        painter.setFont(font10);
        double nameWidth = 0;
        double lineHeight = fm10.tightBoundingRect(QStringLiteral("lp")).height();
        for (const NativeChartSeries &series : spec.series) {
            nameWidth = qMax(nameWidth, fm10.horizontalAdvance(series.name));
            lineHeight = qMax(lineHeight, fm10.tightBoundingRect(series.name).height());
        }
        const double boxWidth = nameWidth + 50;
        const QRectF box(spec.width * 0.97 - boxWidth - PointsToPixels(5), spec.height * 0.05 + PointsToPixels(5),
                         boxWidth, lineHeight * 2 + PointsToPixels(13));
        painter.setPen(QColor(QStringLiteral("#cccccc")));
        painter.setBrush(QColor(255, 255, 255, 204));
        painter.drawRoundedRect(box, 3, 3, Qt::AbsoluteSize);
        for (int s = 0; s < 2; ++s) {
            const NativeChartSeries &series = spec.series.at(s);
            const double y = box.top() + PointsToPixels(4) + lineHeight / 2 + s * (lineHeight + PointsToPixels(5));
            const QPen pen = NativeLinePen(series.colors.at(0), PointsToPixels(3.5));
            painter.setPen(pen);
            painter.drawLine(QPointF(box.x() + PointsToPixels(4), y), QPointF(box.x() + PointsToPixels(24), y));
            painter.setBrush(series.colors.at(0));
            const double radius = PointsToPixels(8) / 2;
            painter.drawEllipse(QPointF(box.x() + PointsToPixels(14), y), radius, radius);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(box.x() + PointsToPixels(32), y - fm10.height() / 2, boxWidth - 50, fm10.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, series.name);
        }
    }
    painter.end();

    if (CropToContent(image, false) == ChartCrop::Empty) {
        error = QStringLiteral("原生图表没有可见内容");
        return false;
    }
    QByteArray bytes;
    if (!EncodePng(image, bytes)) {
        error = QStringLiteral("无法编码原生图表 PNG");
        return false;
    }
    png = bytes;
    if (layout)
        *layout = NativeChartLayout {plot, lo, hi, ticks, tickLabels};
    return true;
}
