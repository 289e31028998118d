/*
 * Feeds ReadStatementAmount one text per row and compares both the kind it returns and the number
 * it leaves behind. Rows that are no number expect 99.0, the value Amounts puts in beforehand, so
 * the two places must change together.
 */
#include "vavorari/import/statement_amount_text.h"

#include <QtTest>

#include <cmath>

// QTest columns and QFETCH need the enum known to Qt's meta-type system.
Q_DECLARE_METATYPE(StatementAmount)

// Amounts as workbooks write them in text cells, negatives in every form
// accountants print them.
class StatementAmountTextTest : public QObject
{
    Q_OBJECT
private slots:
    void Amounts_data();
    void Amounts();
};

void StatementAmountTextTest::Amounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<StatementAmount>("kind");
    QTest::addColumn<double>("amount");
    const StatementAmount number = StatementAmount::Number;
    const StatementAmount none = StatementAmount::NotAmount;
    QTest::newRow("plain") << "1,234.00" << number << 1234.0;
    QTest::newRow("minus") << "-1,234.00" << number << -1234.0;
    QTest::newRow("brackets") << "(1,234.00)" << number << -1234.0;
    QTest::newRow("full-width brackets") << "（1,234.00）" << number << -1234.0;
    QTest::newRow("triangle") << "△1,234.00" << number << -1234.0;
    QTest::newRow("triangle, a space after it") << "△ 1,234.00" << number << -1234.0;
    QTest::newRow("black triangle") << "▲1,234.00" << number << -1234.0;
    QTest::newRow("triangle before the yen") << "△￥1,234.00" << number << -1234.0;
    QTest::newRow("trailing minus") << "42,031.80-" << number << -42031.8;
    QTest::newRow("trailing full-width minus") << "42,031.80－" << number << -42031.8;
    // A trailing minus counts only right behind the digits; a unit may follow it, as in the next
    // row, but not come between.
    QTest::newRow("trailing minus, its unit before") << "42,031.80元-" << none << 99.0;
    QTest::newRow("trailing minus with a unit after") << "42,031.80-元" << number << -42031.8;
    QTest::newRow("triangle alone") << "△" << none << 99.0;
    // One mark of a negative is the most a text may carry; two are refused, not cancelled out.
    QTest::newRow("triangle before a minus") << "△-5" << none << 99.0;
    QTest::newRow("triangle before brackets") << "△(5)" << none << 99.0;
    QTest::newRow("two minuses") << "-42.00-" << none << 99.0;
    QTest::newRow("a minus on either side of a dash") << "12-34" << none << 99.0;
    // Nil is a kind of its own, and the output stays untouched.
    QTest::newRow("dash") << "-" << StatementAmount::Nil << 99.0;
    QTest::newRow("triangle zero") << "△0.00" << number << 0.0;
}

void StatementAmountTextTest::Amounts()
{
    QFETCH(QString, text);
    QFETCH(StatementAmount, kind);
    QFETCH(double, amount);
    double read = 99.0;
    QCOMPARE(ReadStatementAmount(text, &read), kind);
    QCOMPARE(read, amount);
    // -0.0 equals 0.0 in a comparison, so only the sign bit shows that △0.00 gave a plain zero.
    QVERIFY(!std::signbit(read) || read != 0.0);
}

QTEST_GUILESS_MAIN(StatementAmountTextTest)
#include "statement_amount_text_test.moc"
