#include "library/catalog/capital_numerals.h"
#include "tests/support/outside_program.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Exact cents of each amount, floor(x * 100 + 1/2) on the stored double,
// worked out by Python's rational numbers.
QList<qint64> OracleCents(const QList<double> &amounts, bool *ok)
{
    QStringList texts;
    for (double amount : amounts)
        texts << QString::number(amount, 'g', 17);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList {QStringLiteral("-c"),
                  QStringLiteral("import sys\nfrom fractions import Fraction\nimport math\n"
                                 "for t in sys.argv[1:]:\n"
                                 "    print(math.floor(Fraction(float(t)) * 100 + Fraction(1, 2)))\n")}
                     + texts);
    *ok = WaitForOutsideProgram(python) && python.exitCode() == 0;
    QList<qint64> cents;
    for (const QByteArray &line : python.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            cents << line.toLongLong();
    *ok = *ok && cents.size() == amounts.size();
    return cents;
}

// An amount whose rounding is beyond doubt: a quarter cent above c cents.
double SafeAmount(qint64 cents)
{
    return (double(cents) + 0.25) / 100.0;
}

}   // namespace

class CapitalNumeralsTest : public QObject
{
    Q_OBJECT
private slots:
    void Rows_data();
    void Rows();
    void HalfCentsFollowTheStoredValue();
    void OutsideTheRange_data();
    void OutsideTheRange();
};

void CapitalNumeralsTest::Rows_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0 << "零圆整";
    QTest::newRow("0.004") << 0.004 << "零圆整";
    QTest::newRow("0.005") << 0.005 << "零圆壹分";
    QTest::newRow("0.015") << 0.015 << "零圆壹分";
    QTest::newRow("0.05") << 0.05 << "零圆伍分";
    QTest::newRow("0.5") << 0.5 << "零圆伍角";
    QTest::newRow("0.56") << 0.56 << "零圆伍角陆分";
    QTest::newRow("1") << 1.0 << "壹圆整";
    QTest::newRow("1.05") << 1.05 << "壹圆零伍分";
    QTest::newRow("1.5") << 1.5 << "壹圆伍角";
    QTest::newRow("2.675") << 2.675 << "贰圆陆角柒分";
    QTest::newRow("10") << 10.0 << "壹拾圆整";
    QTest::newRow("100.1") << 100.1 << "壹佰圆壹角";
    QTest::newRow("1001") << 1001.0 << "壹仟零壹圆整";
    QTest::newRow("1010") << 1010.0 << "壹仟零壹拾圆整";
    QTest::newRow("10500") << 10500.0 << "壹万零伍佰圆整";
    QTest::newRow("15000") << 15000.0 << "壹万伍仟圆整";
    QTest::newRow("100000") << 100000.0 << "壹拾万圆整";
    QTest::newRow("12345678.9") << 12345678.9 << "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌圆玖角";
    QTest::newRow("100000001") << 100000001.0 << "壹亿零壹圆整";
    QTest::newRow("120000000.07") << 120000000.07 << "壹亿贰仟万圆零柒分";
    QTest::newRow("10^12") << 1e12 << "壹兆圆整";
    QTest::newRow("999999999999999") << 999999999999999.0
                                     << "玖佰玖拾玖兆玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖圆整";
    QTest::newRow("1.115") << 1.115 << "壹圆壹角壹分";
    QTest::newRow("1.005") << 1.005 << "壹圆整";
    QTest::newRow("99.995") << 99.995 << "壹佰圆整";   // stored just above the half cent
    QTest::newRow("15") << 15.0 << "壹拾伍圆整";
    QTest::newRow("zero groups") << 100000000000001.0 << "壹佰兆零壹圆整";
}

void CapitalNumeralsTest::Rows()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(AmountInCapitalNumerals(amount), text);
}

// Amounts on and near half cents, over the whole range, against exact
// rational arithmetic.
void CapitalNumeralsTest::HalfCentsFollowTheStoredValue()
{
    QList<double> amounts {1.115, 1.005, 2.675, 99.995, 0.015, 0.005, 0.125, 1e14 + 0.005, 123456789.125};
    QRandomGenerator random(20260101);
    for (int i = 0; i < 400; ++i) {
        const qint64 whole = qint64(random.bounded(1 << 30)) * (i % 3 == 0 ? 1 : (i % 3 == 1 ? 1000 : 1));
        amounts << (double(whole) * 100 + 0.5 + random.bounded(10) * 10) / 100.0 / (i % 7 == 0 ? 1000 : 1);
        amounts << std::nextafter(amounts.last(), 0.0) << std::nextafter(amounts.last(), 1e300);
    }
    bool ok = false;
    const QList<qint64> cents = OracleCents(amounts, &ok);
    QVERIFY(ok);
    for (int i = 0; i < amounts.size(); ++i)
        QVERIFY2(AmountInCapitalNumerals(amounts.at(i)) == AmountInCapitalNumerals(SafeAmount(cents.at(i))),
                 qPrintable(QString::number(amounts.at(i), 'g', 17)));
}

void CapitalNumeralsTest::OutsideTheRange_data()
{
    QTest::addColumn<double>("amount");
    QTest::newRow("10^15") << 1e15;
    QTest::newRow("-1") << -1.0;
    QTest::newRow("-0.001") << -0.001;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
}

void CapitalNumeralsTest::OutsideTheRange()
{
    QFETCH(double, amount);
    QVERIFY(AmountInCapitalNumerals(amount).isEmpty());
}

QTEST_GUILESS_MAIN(CapitalNumeralsTest)
#include "capital_numerals_test.moc"
