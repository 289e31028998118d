/*
 * Runs FillPlaceholders on a table of patterns and value lists and compares each result with the
 * exact expected text.
 */
#include "common/placeholder_fill.h"

#include <QtTest>

class PlaceholderFillTest : public QObject
{
    Q_OBJECT

private slots:
    void Fill_data();
    void Fill();
};

void PlaceholderFillTest::Fill_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("expected");

    const QStringList eleven{"a", "b", "c", "d", "e", "f", "g", "h", "i", "J", "K"};
    QTest::newRow("in order") << "%1-%2" << QStringList{"x", "y"} << "x-y";
    QTest::newRow("repeated and out of order") << "%2%1%2" << QStringList{"x", "y"} << "yxy";
    // Text put in for a marker is not filled again: chained QString::arg calls would turn this row
    // into "z|z".
    QTest::newRow("a filled text keeps its own markers") << "%1|%2" << QStringList{"%2", "z"} << "%2|z";
    QTest::newRow("two digits when ten or more values") << "%10,%11,%1" << eleven << "J,K,a";
    // With two values only one digit is read, so "%12" is marker 1 and a literal "2"; with eleven
    // values "%10" is the tenth.
    QTest::newRow("one digit then a literal digit") << "%12" << QStringList{"x", "y"} << "x2";
    QTest::newRow("number naming no value") << "%3 %0 %" << QStringList{"x"} << "%3 %0 %";
    QTest::newRow("percent sign before text") << "50%off %1" << QStringList{"x"} << "50%off x";
}

void PlaceholderFillTest::Fill()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    QCOMPARE(FillPlaceholders(pattern, values), expected);
}

QTEST_GUILESS_MAIN(PlaceholderFillTest)
#include "placeholder_fill_test.moc"
