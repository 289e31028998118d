/*
 * Reduces a tax score to a small chart model, paints from it a half-circle gauge with a needle and
 * a radar with six or seven axes, and adds the pictures to the template edits. The painters check
 * the model again before drawing, and they hand out a PNG only once encoding has succeeded. The
 * placing functions decode that PNG and test its size, so the canvas sizes and crop used in
 * painting must stay within the limits tested there.
 */
#include "reports/native/charts/tax_health_charts.h"

#include "common/report_palette.h"
#include "reports/native/charts/native_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

constexpr double kScale = 7625.0 / 11.0;   // gauge pixels per unit
constexpr double kRadarCentreY = 250;

QFont YaHei(int pixels, int weight)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

double Radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

// Draws text with its tight box centred on the point; returns the box.
QRectF DrawCentred(QPainter &painter, const QPointF &centre, const QString &text)
{
    // The tight box is measured from the text's baseline origin, so its own offset has to be taken
    // off as well. A box at (1, -12) of 20 x 12 centred on (100, 100) puts the origin at (89,
    // 106), and the glyphs then cover 90 to 110 across and 94 to 106 down.
    const QRectF tight = QFontMetricsF(painter.font()).tightBoundingRect(text);
    painter.drawText(QPointF(centre.x() - (tight.width() / 2 + tight.x()),
                             centre.y() - (tight.height() / 2 + tight.y())),
                     text);
    return QRectF(centre.x() - tight.width() / 2, centre.y() - tight.height() / 2, tight.width(), tight.height());
}

QString RadarValueText(double value)
{
    // At most one trailing zero goes, so a decimal is always left: 7.25 stays, 7.50 becomes 7.5
    // and 10.00 becomes 10.0.
    QString text = QString::number(value, 'f', 2);
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

bool Encode(const QImage &image, QByteArray &png, QString &error, const QString &message)
{
    if (EncodePng(image, png))
        return true;
    error = message;
    return false;
}

NativePicture Picture(int page, const QString &name, const QByteArray &png, const QSize &size, qint64 x, qint64 y,
                      qint64 cy)
{
    NativePicture picture;
    picture.page = page;
    picture.name = name;
    picture.png = png;
    picture.x = x;
    picture.y = y;
    picture.cy = cy;
    // The width is derived from the wanted height, so the size must not have a zero height; both
    // callers test the image size first. 640 x 480 px at a height of 2329200 gives 3105600.
    picture.cx = qRound64(double(size.width()) * double(cy) / size.height());
    return picture;
}

}   // namespace

bool BuildTaxHealthChartModels(const TaxRiskScore &score, int style, const QString &radarColour,
                               TaxHealthChartModel &model, QString &error)
{
    error.clear();
    // The cast turns a negative score into a huge number, so one comparison rejects both ends of
    // the range.
    if (static_cast<unsigned>(score.overallScore) > 100) {
        error = QStringLiteral("税务总分超出仪表范围");
        return false;
    }
    TaxHealthChartModel out;
    out.score = score.overallScore;
    // The score's share of the half circle, rounded to two decimals, is taken back from 180
    // because 0 points lie on the left. A score of 73 covers 131.4 degrees and gives 48.6; 100
    // gives 0, pointing right.
    out.needleAngle = 180 - QString::number(score.overallScore / 100.0 * 180, 'f', 2).toDouble();
    // The limits 80 and 60 agree with the gauge's bands, so the needle has the colour of the band
    // it points into. A score of 80 stands at 36 degrees, where the first band ends.
    out.needleColour = QColor(score.overallScore >= 80 ? QStringLiteral("#60a713")
                              : score.overallScore >= 60 ? QStringLiteral("#dac90c")
                                                         : QStringLiteral("#d64f1a"));
    // The names must keep the order of score.dimensions, because the loop below pairs them by
    // index. The seventh is appended last, and only when evaluated, so index 6 is not read
    // otherwise.
    out.axisNames = QStringList {QStringLiteral("税负率"), QStringLiteral("往来款"), QStringLiteral("成本费用"),
                                 QStringLiteral("所有者权益"), QStringLiteral("资产"), QStringLiteral("应交税费")};
    if (score.Dimension(TaxDimension::ProfitGains).evaluated)
        out.axisNames << QStringLiteral("利润收益指标");
    for (int k = 0; k < out.axisNames.size(); ++k) {
        const double fraction = score.dimensions[static_cast<size_t>(k)].score;
        if (!std::isfinite(fraction) || fraction < 0 || fraction > 1) {
            error = QStringLiteral("税务雷达分项得分无效");
            return false;
        }
        // Scores from 0 to 1 become axis values from 0 to 10 with two decimals: 0.756 gives 7.56.
        out.axisValues << QString::number(fraction * 10, 'f', 2).toDouble();
    }
    QString colour = radarColour;
    if (colour.isEmpty()) {
        // Four colours are drawn, but only the first is kept; the other three just serve as output
        // arguments.
        QString c2, c3, c4;
        PickFourColors(colour, c2, c3, c4, style == 7);
    }
    out.radarColour = QColor(colour);
    if (!out.radarColour.isValid()) {
        error = QStringLiteral("雷达图颜色无效");
        return false;
    }
    out.labelColour = QColor(style == 7 ? QStringLiteral("#d9d9d9") : QStringLiteral("#333333"));
    model = out;
    return true;
}

bool PaintTaxGauge(const TaxHealthChartModel &model, QByteArray &png, QString &error)
{
    error.clear();
    // A default-built model fails here as well, since its needle colour is invalid.
    if (static_cast<unsigned>(model.score) > 100 || !std::isfinite(model.needleAngle) || model.needleAngle < 0
        || model.needleAngle > 180 || !model.needleColour.isValid()) {
        error = QStringLiteral("税务仪表图模型无效");
        return false;
    }
    const double c = std::cos(Radians(model.needleAngle));
    const double s = std::sin(Radians(model.needleAngle));
    // The arrow's outline in units with y pointing up. (c, s) is the needle's direction and (-s,
    // c) its perpendicular: the tip lies at 0.295, the head starts at 0.225 with half width 0.035,
    // and the shaft of half width 0.01 runs back to the pivot.
    const QPointF needle[] = {{0.295 * c, 0.295 * s},
                              {0.225 * c - 0.035 * s, 0.225 * s + 0.035 * c},
                              {0.225 * c - 0.01 * s, 0.225 * s + 0.01 * c},
                              {-0.01 * s, 0.01 * c},
                              {0.01 * s, -0.01 * c},
                              {0.225 * c + 0.01 * s, 0.225 * s - 0.01 * c},
                              {0.225 * c + 0.035 * s, 0.225 * s - 0.035 * c}};
    // Finds the lowest painted point so that the figure can be centred vertically. The hub reaches
    // down to -0.02, but a needle lying flat at 0 degrees reaches -0.035 with its head; the shift
    // is then (-0.035 + 0.4) / 2 = 0.1825.
    double lowest = -0.02;
    for (const QPointF &point : needle)
        lowest = qMin(lowest, point.y());
    const double shift = (lowest + 0.4) / 2;
    // Converts units to pixels and flips y, as the canvas counts downwards.
    auto map = [shift](double x, double y) { return QPointF(320 + x * kScale, 240 - (y - shift) * kScale); };
    const QPointF centre = map(0, 0);

    QImage image = NewChartCanvas(640, 480);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Bands run counter-clockwise from the right, so the highest score range comes first, matching
    // the needle's angle.
    static const char *const bandColours[] = {"#60a713", "#dac90c", "#d64f1a", "#d64f1a", "#d64f1a"};
    static const char *const bandLabels[] = {"80-100", "60-80", "40-60", "20-40", "0-20"};
    const double outer = 0.4 * kScale;
    const double inner = 0.3 * kScale;
    const QRectF outerBox(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    const QRectF innerBox(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    painter.setFont(YaHei(19, QFont::Bold));
    for (int k = 0; k < 5; ++k) {
        const double from = 36.0 * k;
        const double to = from + 36;
        QPainterPath band;
        // Traces the ring segment along the outer arc, in to the inner radius and back along the
        // inner arc with a negative sweep. Qt counts positive angles counter-clockwise, which
        // agrees with the flipped y of map.
        band.moveTo(map(0.4 * std::cos(Radians(from)), 0.4 * std::sin(Radians(from))));
        band.arcTo(outerBox, from, 36);
        band.lineTo(map(0.3 * std::cos(Radians(to)), 0.3 * std::sin(Radians(to))));
        band.arcTo(innerBox, to, -36);
        band.closeSubpath();
        painter.fillPath(band, QColor(QString::fromLatin1(bandColours[k])));

        const double middle = from + 18;
        // Each label is drawn in a system moved to the middle of its band and turned so that the
        // text's top faces outwards; at 90 degrees it is not turned. The restore keeps the turns
        // from adding up.
        painter.save();
        painter.translate(map(0.35 * std::cos(Radians(middle)), 0.35 * std::sin(Radians(middle))));
        painter.rotate(90 - middle);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(-80, -20, 160, 40), Qt::AlignCenter, QString::fromLatin1(bandLabels[k]));
        painter.restore();
    }

    // The needle and then the hub are painted after the bands, so they lie on top.
    QPainterPath outline;
    outline.moveTo(map(needle[0].x(), needle[0].y()));
    for (int i = 1; i < 7; ++i)
        outline.lineTo(map(needle[i].x(), needle[i].y()));
    outline.closeSubpath();
    painter.setPen(NativeLinePen(model.needleColour, 25.0 / 18.0));
    painter.setBrush(model.needleColour);
    painter.drawPath(outline);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, 0.02 * kScale, 0.02 * kScale);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 0.01 * kScale, 0.01 * kScale);

    painter.setFont(YaHei(31, QFont::Bold));
    painter.setPen(Qt::black);
    DrawCentred(painter, QPointF(320, centre.y() + 0.05 * kScale), QString::number(model.score) + QStringLiteral("分"));
    // Ends painting before the image is encoded.
    painter.end();
    QByteArray bytes;
    if (!Encode(image, bytes, error, QStringLiteral("无法编码税务仪表图")))
        return false;
    png = bytes;
    return true;
}

bool PlaceTaxGaugeImage(const QByteArray &png, NativeTemplateEdits &deck, QString &error)
{
    error.clear();
    const QImage image = QImage::fromData(png, "PNG");
    // Bytes that do not decode give a 0 x 0 image, so this test rejects them too.
    if (image.width() != 640 || image.height() != 480) {
        error = QStringLiteral("税务仪表图尺寸与报告模板不符");
        return false;
    }
    deck.pictures << Picture(101, QStringLiteral("fs.png"), png, image.size(), 853200, -144000, 2329200);
    return true;
}

bool PaintTaxRadar(const TaxHealthChartModel &model, QByteArray &png, QString &error)
{
    error.clear();
    const int n = model.axisValues.size();
    // The axis count selects the geometry below, so only 6 and 7 pass, with one name for each
    // value.
    if ((n != 6 && n != 7) || model.axisNames.size() != n || !model.radarColour.isValid()
        || !model.labelColour.isValid()) {
        error = QStringLiteral("税务雷达图模型无效");
        return false;
    }
    for (const double value : model.axisValues) {
        if (!std::isfinite(value) || value < 0 || value > 10) {
            error = QStringLiteral("税务雷达分项得分无效");
            return false;
        }
    }
    const double radius = n == 6 ? 235 : 212.8694452792413;
    const double centreX = n == 6 ? 306.9375 : 299.87152777777777;
    // Axis 0 points to 3 o'clock and the others follow counter-clockwise, since the sine is
    // subtracted. With six axes, k = 1 stands at 60 degrees, to the upper right.
    auto along = [&](int k, double distance) {
        const double angle = k * 2 * M_PI / n;
        return QPointF(centreX + distance * std::cos(angle), kRadarCentreY - distance * std::sin(angle));
    };
    const QPointF centre(centreX, kRadarCentreY);
    QPolygonF polygon;
    // The rim stands for 10.5, not 10, so a full score ends slightly inside it: 235 * 10 / 10.5 is
    // about 223.8 px.
    for (int k = 0; k < n; ++k)
        polygon << along(k, radius * model.axisValues.at(k) / 10.5);

    QImage image = NewChartCanvas(600, 500);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QColor fill = model.radarColour;
    fill.setAlphaF(0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The translucent area comes first, the grid over it and the outline last. The outline pass
    // needs the brush cleared in between, or it would fill the area again.
    painter.drawPolygon(polygon, Qt::OddEvenFill);

    QColor grid(QStringLiteral("#f0f0f0"));
    grid.setAlphaF(0.5);
    painter.setPen(NativeLinePen(grid, 10.0 / 9.0));
    painter.setBrush(Qt::NoBrush);
    for (int j = 2; j <= 10; j += 2)
        painter.drawEllipse(centre, radius * j / 10.5, radius * j / 10.5);
    for (int k = 0; k < n; ++k)
        painter.drawLine(centre, along(k, radius));

    painter.setPen(NativeLinePen(model.radarColour, 25.0 / 12.0));
    painter.drawPolygon(polygon);
    QColor ring(QStringLiteral("#c7c7c7"));
    ring.setAlphaF(0.5);
    painter.setPen(NativeLinePen(ring, 25.0 / 18.0));
    painter.drawEllipse(centre, radius, radius);
    // Starts as the rim's box and grows with every label drawn, which makes it the area to keep.
    QRectF content(centreX - radius, kRadarCentreY - radius, 2 * radius, 2 * radius);

    painter.setPen(model.labelColour);
    for (int k = 0; k < n; ++k) {
        painter.setFont(YaHei(14, QFont::Normal));
        content |= DrawCentred(painter, along(k, radius + PointsToPixels(14)), model.axisNames.at(k));
        const double value = model.axisValues.at(k);
        painter.setFont(YaHei(17, QFont::Normal));
        // The value stands a little beyond its corner, but not closer to the centre than 2, where
        // small scores would crowd together: 8 is written at 8.3 and 0 at 2.
        content |= DrawCentred(painter, along(k, radius * qMax(value + 0.3, 2.0) / 10.5), RadarValueText(value));
    }
    painter.end();

    // Rounded outwards to whole pixels. The test matters because QImage::copy would fill any part
    // beyond the canvas with blank pixels instead of failing.
    const QRect kept = content.adjusted(-10, -10, 10, 10).toAlignedRect();
    if (!image.rect().contains(kept)) {
        error = QStringLiteral("税务雷达图文字超出画布");
        return false;
    }
    QImage cropped = image.copy(kept);
    // 3937 dots per metre is about 100 dots per inch.
    cropped.setDotsPerMeterX(3937);
    cropped.setDotsPerMeterY(3937);
    QByteArray bytes;
    if (!Encode(cropped, bytes, error, QStringLiteral("无法编码税务雷达图")))
        return false;
    png = bytes;
    return true;
}

bool PlaceTaxRadarImage(const QByteArray &png, bool seventhDimension, NativeTemplateEdits &deck, QString &error)
{
    error.clear();
    const QImage image = QImage::fromData(png, "PNG");
    // The painter's crop fits these limits: it is at least 2 * 212.87 + 20, about 445 px, each way
    // and at most the 600 x 500 canvas.
    if (image.isNull() || image.width() > 650 || image.height() > 550 || image.width() < 400
        || image.height() < 400) {
        error = QStringLiteral("税务雷达图尺寸无效");
        return false;
    }
    // The flag must come from the same score as the picture, as it alone selects the page,
    // position and height.
    if (seventhDimension)
        deck.pictures << Picture(103, QStringLiteral("radar.png"), png, image.size(), 403200, 1882800, 4302000);
    else
        deck.pictures << Picture(102, QStringLiteral("radar.png"), png, image.size(), 403200, 1972800, 3855600);
    return true;
}
