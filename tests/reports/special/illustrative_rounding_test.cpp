/*
 * Pins four small integer helpers that cut amounts down to their leading digits, with one data
 * table and one comparison for each. The tables show that digits are dropped and not rounded up,
 * and that zero, negative or NaN input gives 0 where it is tried.
 */
#include "reports/special/illustrative_rounding.h"

#include <QtTest>

class IllustrativeRoundingTest : public QObject
{
    Q_OBJECT
private slots:
    void Quarter_data();
    void Quarter();
    void TwoLeading_data();
    void TwoLeading();
    void PowerOfTen_data();
    void PowerOfTen();
    void Truncate_data();
    void Truncate();
};

void IllustrativeRoundingTest::Quarter_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("result");
    // A quarter is 30864.195, of which the leading digit is kept: 30000.
    QTest::newRow("quarter truncated") << 123456.78 << 30000;
    // A quarter is 250000; rounding to nearest would give 300000, so 200000 proves truncation.
    QTest::newRow("million") << 1000000.0 << 200000;
    QTest::newRow("below four") << 3.5 << 0;
    QTest::newRow("negative") << -100.0 << 0;
    // Converting NaN to int is undefined in C++, so it has to be caught before the conversion.
    QTest::newRow("not a number") << std::nan("") << 0;
}

void IllustrativeRoundingTest::Quarter()
{
    QFETCH(double, amount);
    QFETCH(int, result);
    QCOMPARE(RoundQuarterToLeadingDigit(amount), result);
}

void IllustrativeRoundingTest::TwoLeading_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("result");
    // 123456 * 1.1 is 135801.6, cut to 130000.
    QTest::newRow("six digits") << 123456 << 1.1 << 130000;
    QTest::newRow("seven digits") << 987654 << 1.25 << 1200000;
    // The product 12.5 has just two whole digits, so only the fraction is dropped.
    QTest::newRow("two digits unchanged") << 10 << 1.25 << 12;
    QTest::newRow("one digit unchanged") << 9 << 1.1 << 9;
    QTest::newRow("zero count") << 0 << 1.1 << 0;
    QTest::newRow("negative count") << -5 << 1.1 << 0;
}

void IllustrativeRoundingTest::TwoLeading()
{
    QFETCH(int, count);
    QFETCH(double, factor);
    QFETCH(int, result);
    QCOMPARE(ScaleToTwoLeadingDigits(count, factor), result);
}

void IllustrativeRoundingTest::PowerOfTen_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("result");
    // The casts are needed: a plain int would not match the qint64 column.
    QTest::newRow("six digits") << qint64(123456) << qint64(100000);
    QTest::newRow("one digit") << qint64(7) << qint64(1);
    // 9000000000 exceeds the 32-bit range, so the whole calculation must stay in 64 bits.
    QTest::newRow("beyond 32 bits") << qint64(9000000000) << qint64(1000000000);
    QTest::newRow("ten times the largest balance") << qint64(10000000000) << qint64(10000000000);
    // Zero has no leading digit and gives 0, not 1.
    QTest::newRow("zero") << qint64(0) << qint64(0);
}

void IllustrativeRoundingTest::PowerOfTen()
{
    QFETCH(qint64, value);
    QFETCH(qint64, result);
    QCOMPARE(LeadingPowerOfTen(value), result);
}

void IllustrativeRoundingTest::Truncate_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("result");
    QTest::newRow("one digit") << 23456 << 1 << 20000;
    QTest::newRow("two digits") << 23456 << 2 << 23000;
    // Asking for more digits than there are returns the value as it is.
    QTest::newRow("more digits than the value") << 23456 << 9 << 23456;
    // Keeping no digits leaves 0, and a negative count is treated the same way.
    QTest::newRow("no digits") << 23456 << 0 << 0;
    QTest::newRow("negative digit count") << 23456 << -1 << 0;
    QTest::newRow("single digit") << 5 << 1 << 5;
    QTest::newRow("zero") << 0 << 3 << 0;
}

void IllustrativeRoundingTest::Truncate()
{
    QFETCH(int, value);
    QFETCH(int, digits);
    QFETCH(int, result);
    QCOMPARE(TruncateToLeadingDigits(value, digits), result);
}

// No application object is created; these calculations need no event loop.
QTEST_APPLESS_MAIN(IllustrativeRoundingTest)
#include "illustrative_rounding_test.moc"
