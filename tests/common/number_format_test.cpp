#include "common/number_format.h"

#include <QtTest>

#include <cmath>
#include <limits>

class NumberFormatTest : public QObject
{
    Q_OBJECT
private slots:
    void Amount_data();
    void Amount();
    void TwoDecimals_data();
    void TwoDecimals();
    void WanYuan_data();
    void WanYuan();
    void RatioPercent_data();
    void RatioPercent();
    void ChangePercent_data();
    void ChangePercent();
    void NumberTrimmed_data();
    void NumberTrimmed();
    void ChangeTests_data();
    void ChangeTests();
    void TrimZeros_data();
    void TrimZeros();
};

namespace {
const double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();
}

void NumberFormatTest::Amount_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("grouped") << 1234567.891 << "1,234,567.89";
    QTest::newRow("negative whole") << -5.0 << "-5.00";
    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("stored above half rounds up") << 999.995 << "1,000.00";
    QTest::newRow("exact half up") << 0.125 << "0.13";
    QTest::newRow("exact half away from zero") << -0.125 << "-0.13";
    QTest::newRow("minus zero kept") << -0.001 << "-0.00";
    QTest::newRow("1e15") << 1e15 << "1,000,000,000,000,000.00";
    QTest::newRow("beyond 1e15 exact digits") << 1e17 + 16 << "100,000,000,000,000,016.00";
    QTest::newRow("small") << 12.3 << "12.30";
    QTest::newRow("thousand") << 1000.0 << "1,000.00";
    QTest::newRow("negative grouped") << -1234.5 << "-1,234.50";
    QTest::newRow("inf") << kInf << "inf";
    QTest::newRow("minus inf") << -kInf << "-inf";
    QTest::newRow("nan") << kNan << "nan";
}

void NumberFormatTest::Amount()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatAmount(value), text);
}

void NumberFormatTest::TwoDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("trailing zero kept") << 1234.5 << "1234.50";
    QTest::newRow("minus zero") << -0.001 << "-0.00";
    QTest::newRow("stored below half") << 2.675 << "2.67";
    QTest::newRow("no grouping") << 1234567.891 << "1234567.89";
    QTest::newRow("inf") << kInf << "inf";
    QTest::newRow("nan") << kNan << "nan";
}

void NumberFormatTest::TwoDecimals()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatTwoDecimals(value), text);
}

void NumberFormatTest::WanYuan_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("yuan");
    QTest::addColumn<QString>("grouped");
    QTest::addColumn<QString>("plain");
    // Exact halves of a 万元 cent: 21.465 and 159.665 have no double of their
    // own and the nearest ones lie below the half.
    QTest::newRow("half, revenue") << 214650.00 << true << "21.47" << "21.47";
    QTest::newRow("half, net profit") << 1596650.00 << true << "159.67" << "159.67";
    QTest::newRow("half, a loss") << -214650.00 << true << "-21.47" << "-21.47";
    QTest::newRow("half, a larger loss") << -1596650.00 << true << "-159.67" << "-159.67";
    QTest::newRow("half, interest income") << 21350.00 << true << "2.14" << "2.14";
    QTest::newRow("half, large") << 123456789050.00 << true << "12,345,678.91" << "12345678.91";
    QTest::newRow("half, large loss") << -123456789050.00 << true << "-12,345,678.91" << "-12345678.91";
    QTest::newRow("half, a float's error below") << std::nextafter(214650.0, 0.0) << true << "21.47" << "21.47";
    QTest::newRow("half, a float's error above") << std::nextafter(214650.0, 1e9) << true << "21.47" << "21.47";
    QTest::newRow("half, sum of two lines") << 200000.10 + 14649.90 << true << "21.47" << "21.47";
    // From 10^11 元 a double's last bit is more than a millionth of a cent.
    QTest::newRow("half, large, a float's error below") << std::nextafter(123456789050.0, 0.0) << true
                                                        << "12,345,678.91" << "12345678.91";
    QTest::newRow("half, large loss, a float's error") << std::nextafter(-100000000050.0, 0.0) << true
                                                       << "-10,000,000.01" << "-10000000.01";
    // Not halves.
    QTest::newRow("a cent below the half") << 214649.99 << true << "21.46" << "21.46";
    QTest::newRow("a cent above the half") << 214650.01 << true << "21.47" << "21.47";
    QTest::newRow("a cent below the half, a loss") << -214649.99 << true << "-21.46" << "-21.46";
    QTest::newRow("half a cent below the half, no whole cent") << 1596649.995 << true << "159.66" << "159.66";
    QTest::newRow("revenue") << 18652400.00 << true << "1,865.24" << "1865.24";
    QTest::newRow("cash with cents") << 3562480.25 << true << "356.25" << "356.25";
    QTest::newRow("zero") << 0.0 << true << "0.00" << "0.00";
    QTest::newRow("a few cents below zero") << -0.40 << true << "0.00" << "0.00";
    QTest::newRow("past whole cents in a double") << 1e17 << true << "10,000,000,000,000.00"
                                                 << "10000000000000.00";
    // A sheet in 万元 to four or six decimals: its figure's own cents.
    QTest::newRow("万元 sheet, half") << 21.465 << false << "21.47" << "21.47";
    QTest::newRow("万元 sheet, half of a loss") << -21.465 << false << "-21.47" << "-21.47";
    QTest::newRow("万元 sheet, four decimals") << 356.2480 << false << "356.25" << "356.25";
    QTest::newRow("万元 sheet, below the half") << 21.4649 << false << "21.46" << "21.46";
    QTest::newRow("万元 sheet, large") << 1234567.125 << false << "1,234,567.13" << "1234567.13";
    QTest::newRow("万元 sheet, 10^11 元, a float's error") << std::nextafter(10000000.005, 0.0) << false
                                                        << "10,000,000.01" << "10000000.01";
    QTest::newRow("infinite") << kInf << true << "inf" << "inf";
    QTest::newRow("not a number") << kNan << true << "nan" << "nan";
}

void NumberFormatTest::WanYuan()
{
    QFETCH(double, amount);
    QFETCH(bool, yuan);
    QFETCH(QString, grouped);
    QFETCH(QString, plain);
    QCOMPARE(FormatWanAmount(amount, yuan), grouped);
    QCOMPARE(FormatWanTwoDecimals(amount, yuan), plain);
    // The figure itself prints the same through every two-decimal form.
    QCOMPARE(QString::asprintf("%.2f", WanYuanFigure(amount, yuan)), plain);
}

void NumberFormatTest::RatioPercent_data()
{
    QTest::addColumn<double>("part");
    QTest::addColumn<double>("whole");
    QTest::addColumn<QString>("text");
    QTest::newRow("one eighth") << 1.0 << 8.0 << "12.5%";
    QTest::newRow("one third") << 1.0 << 3.0 << "33.33%";
    QTest::newRow("whole") << 2.0 << 2.0 << "100%";
    QTest::newRow("zero part") << 0.0 << 5.0 << "0%";
    QTest::newRow("tiny negative") << -0.00001 << 1.0 << "-0%";
    QTest::newRow("zero base") << 1.0 << 0.0 << "inf%";
    QTest::newRow("zero by zero") << 0.0 << 0.0 << "nan%";
}

void NumberFormatTest::RatioPercent()
{
    QFETCH(double, part);
    QFETCH(double, whole);
    QFETCH(QString, text);
    QCOMPARE(FormatRatioPercent(part, whole), text);
}

void NumberFormatTest::ChangePercent_data()
{
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("base");
    QTest::addColumn<QString>("text");
    QTest::newRow("rise") << 110.0 << 100.0 << "+10.00%";
    QTest::newRow("fall") << 90.0 << 100.0 << "-10.00%";
    QTest::newRow("equal") << 100.0 << 100.0 << "0.00%";
    QTest::newRow("negative base rise") << 50.0 << -100.0 << "+150.00%";
    QTest::newRow("negative base fall") << -150.0 << -100.0 << "-50.00%";
    QTest::newRow("negative base smaller loss") << -50.0 << -100.0 << "+50.00%";
    QTest::newRow("tiny rise") << 100.000001 << 100.0 << "+0.00%";
    QTest::newRow("tiny fall keeps sign") << 99.999999 << 100.0 << "-0.00%";
    QTest::newRow("zero base rise") << 5.0 << 0.0 << "+inf%";
}

void NumberFormatTest::ChangePercent()
{
    QFETCH(double, current);
    QFETCH(double, base);
    QFETCH(QString, text);
    QCOMPARE(FormatChangePercent(current, base), text);
}

void NumberFormatTest::NumberTrimmed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("one decimal") << 1234.5 << "1234.5";
    QTest::newRow("whole") << 2.0 << "2";
    QTest::newRow("minus zero") << -0.001 << "0";
    QTest::newRow("half") << 33.50 << "33.5";
    QTest::newRow("sixty") << 60.0 << "60";
    QTest::newRow("negative") << -1.25 << "-1.25";
}

void NumberFormatTest::NumberTrimmed()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatNumberTrimmed(value), text);
}

void NumberFormatTest::ChangeTests_data()
{
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("base");
    QTest::addColumn<bool>("major");
    QTest::addColumn<bool>("notable");
    QTest::newRow("49.99 truncates") << 149.99 << 100.0 << false << true;
    QTest::newRow("50 exactly") << 150.0 << 100.0 << true << true;
    QTest::newRow("minus 30") << 70.0 << 100.0 << false << true;
    QTest::newRow("minus 29.99") << 70.01 << 100.0 << false << false;
    QTest::newRow("zero base") << 5.0 << 0.0 << false << false;
    QTest::newRow("halved") << 50.0 << 100.0 << true << true;
}

void NumberFormatTest::ChangeTests()
{
    QFETCH(double, current);
    QFETCH(double, base);
    QFETCH(bool, major);
    QFETCH(bool, notable);
    QCOMPARE(IsMajorChange(current, base), major);
    QCOMPARE(IsNotableChange(current, base), notable);
}

void NumberFormatTest::TrimZeros_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("12.50") << "12.50" << "12.5";
    QTest::newRow("3.00") << "3.00" << "3";
    QTest::newRow("no point") << "100" << "100";
    QTest::newRow("0.00") << "0.00" << "0";
    QTest::newRow("-0.00") << "-0.00" << "-0";
    QTest::newRow("10.10") << "10.10" << "10.1";
    QTest::newRow("1200") << "1200" << "1200";
    QTest::newRow(".00 becomes 0") << ".00" << "0";
}

void NumberFormatTest::TrimZeros()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QString a = text;
    TrimTrailingZeros(a);
    QCOMPARE(a, trimmed);
    QString b = text;
    StripTrailingZeros(b);
    QCOMPARE(b, trimmed);
}

QTEST_GUILESS_MAIN(NumberFormatTest)
#include "number_format_test.moc"
