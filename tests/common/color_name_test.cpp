#include "common/color_name.h"

#include <QColor>
#include <QTest>

// The report styles once parsed colours with QColor; the headless parser must
// read every colour the same way.
class ColorNameTest : public QObject
{
    Q_OBJECT
private slots:
    void EveryKeywordAsQColor();
    void Forms_data();
    void Forms();
};

void ColorNameTest::EveryKeywordAsQColor()
{
    const QStringList names = QColor::colorNames();
    QVERIFY(names.size() > 140);
    for (const QString &name : names) {
        int red = -1, green = -1, blue = -1;
        QVERIFY2(ParseColorName(name, &red, &green, &blue), qPrintable(name));
        const QColor expected(name);
        QCOMPARE(red, expected.red());
        QCOMPARE(green, expected.green());
        QCOMPARE(blue, expected.blue());
    }
}

void ColorNameTest::Forms_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("three digits") << "#123";
    QTest::newRow("six digits") << "#abcdef";
    QTest::newRow("upper case") << "#316BF3";
    QTest::newRow("with alpha") << "#80ff0000";
    QTest::newRow("nine digits") << "#123456789";
    QTest::newRow("twelve digits") << "#123456789abc";
    QTest::newRow("two digits") << "#12";
    QTest::newRow("five digits") << "#12345";
    QTest::newRow("not hex") << "#ggg";
    QTest::newRow("only hash") << "#";
    QTest::newRow("spaces and case") << " Alice Blue ";
    QTest::newRow("unknown word") << "notacolour";
    QTest::newRow("empty") << "";
    QTest::newRow("non-latin") << QString::fromUtf8("红色");
}

void ColorNameTest::Forms()
{
    QFETCH(QString, name);
    const QColor expected(name);
    int red = -1, green = -1, blue = -1;
    QCOMPARE(ParseColorName(name, &red, &green, &blue), expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(red, expected.red());
        QCOMPARE(green, expected.green());
        QCOMPARE(blue, expected.blue());
    }
}

QTEST_GUILESS_MAIN(ColorNameTest)
#include "color_name_test.moc"
