/*
 * Pins the shared chart helpers to exact values: font sizes, axis ticks, value ranges, number text
 * and cropping. The slots call the helpers directly with small inputs, so a changed constant fails
 * here under its own name and not just as a shifted picture. QtTest runs the private slots itself,
 * and sectionRanges once for each row that sectionRanges_data adds.
 */
#include "reports/native/charts/native_chart.h"

#include <QGuiApplication>
#include <QtTest>

class NativeChartTest : public QObject
{
    Q_OBJECT
private slots:
    void fontPixelSizes()
    {
        // The sizes fit points scaled by 100/72 and rounded: 10 gives 13.89, so 14, and 12 gives
        // 16.67, so 17.
        QCOMPARE(NativeChartFont(10).pixelSize(), 14);
        QCOMPARE(NativeChartFont(12).pixelSize(), 17);
        QCOMPARE(NativeChartFont(8).pixelSize(), 11);
        QCOMPARE(NativeChartFont(10).family(), QStringLiteral("Microsoft YaHei"));
        // The family name stays; fontconfig's fallback draws the CJK glyphs.
        const QFontMetricsF metrics(NativeChartFont(10));
        for (const QChar c : QStringLiteral("营业收入金额（万元）"))
            QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
    }

    void ticks()
    {
        QVector<double> ticks;
        QStringList labels;
        QVERIFY(NiceTicks(0, 0.3, 9, ticks, labels));
        QCOMPARE(labels.first(), QStringLiteral("0.00"));
        QCOMPARE(labels.at(1), QStringLiteral("0.05"));
        QCOMPARE(labels.last(), QStringLiteral("0.30"));
        // A tick that computes as a tiny negative number is stored as 0.
        QVERIFY(NiceTicks(-0.3, 0.3, 9, ticks, labels));
        QVERIFY(labels.contains(QStringLiteral("0.0")));
        QVERIFY(!labels.contains(QStringLiteral("-0.0")));
        QVERIFY(!NiceTicks(1, 1, 9, ticks, labels));
    }

    void sectionRanges_data()
    {
        QTest::addColumn<double>("minValue");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<bool>("bars");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        // Bars pull 0 into the range, and 5% of the span is added at the end away from 0: 10 to 20
        // becomes 0 to 20, then 0 to 21.
        QTest::newRow("positive bars start at 0") << 10.0 << 20.0 << true << 0.0 << 21.0;
        QTest::newRow("negative bars end at 0") << -20.0 << -10.0 << true << -21.0 << 0.0;
        // A range without span is opened first and then widened by 5% a side: 0 goes to ±0.05 and
        // ±0.055, the single point 10 to 9.5..10.5 and 9.45..10.55.
        QTest::newRow("zero bars") << 0.0 << 0.0 << true << -0.055 << 0.055;
        QTest::newRow("one line point") << 10.0 << 10.0 << false << 9.45 << 10.55;
    }
    void sectionRanges()
    {
        QFETCH(double, minValue);
        QFETCH(double, maxValue);
        QFETCH(bool, bars);
        QFETCH(double, lo);
        QFETCH(double, hi);
        double gotLo = 0;
        double gotHi = 0;
        SectionValueRange(minValue, maxValue, bars, gotLo, gotHi);
        QVERIFY2(qAbs(gotLo - lo) < 1e-9 && qAbs(gotHi - hi) < 1e-9, qPrintable(QStringLiteral("%1 %2").arg(gotLo).arg(gotHi)));
    }

    void numbers()
    {
        QCOMPARE(FormatChartNumber(12, false), QStringLiteral("12.0"));
        QCOMPARE(FormatChartNumber(1234.56, false), QStringLiteral("1234.56"));
        QCOMPARE(FormatChartNumber(1234.56, true), QStringLiteral("1,234.56"));
        QCOMPARE(FormatChartNumber(-0.0, false), QStringLiteral("-0.0"));
        QCOMPARE(RoundToTwoDecimals(0.2553 * 100), 25.53);
    }

    void cropKeepsMargin()
    {
        QImage image = NewChartCanvas(200, 100);
        image.setPixelColor(50, 40, Qt::red);
        QCOMPARE(CropToContent(image, true), ChartCrop::Cropped);
        // Ten pixels stay on each side of the painted one: 10 + 1 + 10 = 21. In the next image x =
        // 5 leaves less than that margin.
        QCOMPARE(image.size(), QSize(21, 21));
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::red));
        QImage edge = NewChartCanvas(200, 100);
        edge.setPixelColor(5, 40, Qt::red);
        QCOMPARE(CropToContent(edge, true), ChartCrop::TooCloseToEdge);
        QImage empty = NewChartCanvas(20, 20);
        QCOMPARE(CropToContent(empty, false), ChartCrop::Empty);
    }
};

QTEST_MAIN(NativeChartTest)
#include "native_chart_test.moc"
