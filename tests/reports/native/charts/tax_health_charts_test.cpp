/*
 * Checks the tax gauge, the radar and the tax burden comparison along one path: figures become a
 * model or spec, that is painted to PNG bytes, and the bytes are placed on a deck page as a
 * picture edit. The build, paint and place steps return false on bad input and fill an error
 * string, which the refusal checks compare word for word. Score supplies the input for the gauge
 * and radar tests, and the data functions feed the tests of the same name row by row.
 */
#include "reports/native/charts/comparison_chart.h"
#include "reports/native/charts/tax_burden_chart.h"
#include "reports/native/charts/tax_health_charts.h"

#include <QGuiApplication>
#include <QImage>
#include <QtTest>

#include <limits>

namespace {

// Every dimension gets 0.8333, which the needle test expects on the axis as 8.33: ten times the
// score, kept to two decimals. The ProfitGains flag decides whether a seventh axis appears.
TaxRiskScore Score(int overall, bool seventh)
{
    TaxRiskScore score;
    score.overallScore = overall;
    for (auto &slot : score.dimensions)
        slot.score = 0.8333;
    score.Dimension(TaxDimension::ProfitGains).evaluated = seventh;
    return score;
}

}   // namespace

class TaxHealthChartsTest : public QObject
{
    Q_OBJECT
private slots:
    void needle_data()
    {
        QTest::addColumn<int>("overall");
        QTest::addColumn<double>("angle");
        QTest::addColumn<QString>("colour");
        // The angle is (100 - overall) * 1.8 degrees: 33 gives 67 * 1.8 = 120.6, and a full score
        // lies at 0. The rows 80, 79 and 60 pin the colour bands: 80 already has the top colour,
        // 60 still has the middle one.
        QTest::newRow("33") << 33 << 120.6 << "#d64f1a";
        QTest::newRow("100") << 100 << 0.0 << "#60a713";
        QTest::newRow("80") << 80 << 36.0 << "#60a713";
        QTest::newRow("79") << 79 << 37.8 << "#dac90c";
        QTest::newRow("60") << 60 << 72.0 << "#dac90c";
        QTest::newRow("0") << 0 << 180.0 << "#d64f1a";
    }
    void needle()
    {
        QFETCH(int, overall);
        QFETCH(double, angle);
        QFETCH(QString, colour);
        TaxHealthChartModel model;
        QString error;
        QVERIFY(BuildTaxHealthChartModels(Score(overall, false), 6, QString(), model, error));
        // 1.8 has no exact binary form, so the angle is compared within a tolerance.
        QVERIFY(qAbs(model.needleAngle - angle) < 1e-9);
        QCOMPARE(model.needleColour, QColor(colour));
        QCOMPARE(model.axisNames.size(), 6);
        QCOMPARE(model.axisValues.first(), 8.33);
    }

    void paintsAndPlaces_data()
    {
        QTest::addColumn<bool>("seventh");
        QTest::addColumn<int>("page");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<qint64>("height");
        // QTest wants a row value to have exactly the type of its column, hence the qint64 casts;
        // a bare literal would be an int.
        QTest::newRow("six") << false << 102 << qint64(1972800) << qint64(3855600);
        QTest::newRow("seven") << true << 103 << qint64(1882800) << qint64(4302000);
    }
    void paintsAndPlaces()
    {
        QFETCH(bool, seventh);
        QFETCH(int, page);
        QFETCH(qint64, top);
        QFETCH(qint64, height);
        TaxHealthChartModel model;
        QString error;
        QVERIFY(BuildTaxHealthChartModels(Score(72, seventh), 7, QString(), model, error));
        // The axis count follows the evaluated flag, not the 7 handed to the builder: the row
        // "six" passes 7 as well.
        QCOMPARE(model.axisNames.size(), seventh ? 7 : 6);
        QCOMPARE(model.labelColour, QColor(QStringLiteral("#d9d9d9")));
        QByteArray gauge;
        QVERIFY2(PaintTaxGauge(model, gauge, error), qPrintable(error));
        QCOMPARE(QImage::fromData(gauge, "PNG").size(), QSize(640, 480));
        QByteArray radar;
        QVERIFY2(PaintTaxRadar(model, radar, error), qPrintable(error));
        const QImage radarImage = QImage::fromData(radar, "PNG");
        QVERIFY(radarImage.width() >= 400 && radarImage.width() <= 650 && radarImage.height() >= 400);
        NativeTemplateEdits deck;
        QVERIFY(PlaceTaxGaugeImage(gauge, deck, error));
        QVERIFY(PlaceTaxRadarImage(radar, seventh, deck, error));
        QCOMPARE(deck.pictures.size(), 2);
        QCOMPARE(deck.pictures.at(0).page, 101);
        QCOMPARE(deck.pictures.at(0).name, QStringLiteral("fs.png"));
        QCOMPARE(deck.pictures.at(0).y, qint64(-144000));
        // The width keeps the image's shape at a height of 2329200: 640 / 480 of it is 3105600.
        QCOMPARE(deck.pictures.at(0).cx, qint64(qRound64(640 * 2329200.0 / 480)));
        QCOMPARE(deck.pictures.at(1).page, page);
        QCOMPARE(deck.pictures.at(1).y, top);
        QCOMPARE(deck.pictures.at(1).cy, height);
    }

    void refuses()
    {
        TaxHealthChartModel model;
        QString error;
        QVERIFY(!BuildTaxHealthChartModels(Score(101, false), 6, QString(), model, error));
        QCOMPARE(error, QStringLiteral("税务总分超出仪表范围"));
        TaxRiskScore score = Score(50, false);
        // NaN compares false with every number, so a plain "below or above the range" test would
        // let it through; it must be caught on its own.
        score.dimensions[2].score = std::numeric_limits<double>::quiet_NaN();
        QVERIFY(!BuildTaxHealthChartModels(score, 6, QString(), model, error));
        QCOMPARE(error, QStringLiteral("税务雷达分项得分无效"));
        QVERIFY(!BuildTaxHealthChartModels(Score(50, false), 6, QStringLiteral("不是颜色"), model, error));
        QCOMPARE(error, QStringLiteral("雷达图颜色无效"));
        NativeTemplateEdits deck;
        // The width is one pixel under the 400 that the painted radar must reach, while the height
        // of 450 is enough, so the width alone is at fault. The gauge refuses the same image.
        QImage small(399, 450, QImage::Format_ARGB32);
        small.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
        QVERIFY(!PlaceTaxRadarImage(png, false, deck, error));
        QCOMPARE(error, QStringLiteral("税务雷达图尺寸无效"));
        QVERIFY(!PlaceTaxGaugeImage(png, deck, error));
        QCOMPARE(error, QStringLiteral("税务仪表图尺寸与报告模板不符"));
    }

    void taxBurdenComparison()
    {
        TaxBurdenIndicators indicators;
        indicators.computed = true;
        indicators.grossMargin = 0.2553;
        indicators.incomeTaxBurden = 0.01;
        indicators.expenseRatio = 0.14;
        NativeChartSpec spec;
        QString error;
        QVERIFY(BuildTaxBurdenChartSpec(indicators, 1, 6, {}, spec, error));
        QCOMPARE(spec.categories.size(), 3);
        // The ratio 0.2553 is charted as a percentage, 25.53, and its label shows the same two
        // decimals.
        QCOMPARE(spec.series.at(0).values.first(), 25.53);
        QCOMPARE(spec.series.at(0).labels.first(), QStringLiteral("25.53%"));
        QVERIFY(spec.series.at(1).labels.first().startsWith(QStringLiteral("平均值\n")));
        QByteArray png;
        QVERIFY2(PaintComparisonChart(spec, png, error), qPrintable(error));
        NativeTemplateEdits edits;
        QVERIFY(PlaceTaxBurdenChartImage(indicators, png, edits, error));
        QCOMPARE(edits.pictures.first().page, 1);
        QCOMPARE(edits.pictures.first().name, QStringLiteral("sfl.png"));
        QVERIFY(!BuildTaxBurdenChartSpec(indicators, 10, 6, {}, spec, error));
        QCOMPARE(error, QStringLiteral("税负率行业无效"));
        QVERIFY(!BuildTaxBurdenChartSpec(indicators, 1, 6, {QStringLiteral("red")}, spec, error));
        QCOMPARE(error, QStringLiteral("税负率图表需要四个颜色"));
        // Despite its name this copy is narrow. Structure and size share one message, so the text
        // does not tell which of the two was refused.
        NativeChartSpec wide = spec;
        wide.width = 399;
        QVERIFY(!PaintComparisonChart(wide, png, error));
        QCOMPARE(error, QStringLiteral("图表结构或尺寸无效"));
    }
};

// Painting text needs the fonts of a QGuiApplication, which this macro sets up before the tests
// run. The moc include has to follow because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TaxHealthChartsTest)
#include "tax_health_charts_test.moc"
