/*
 * Checks TemplateUnitsToEmu against fixed pairs. Every expected value is a whole number of
 * hundredths of a centimetre: at 360000 EMU per centimetre, 1.49 cm is 536400.
 */
#include "reports/native/template_units.h"

#include <QtTest>

class TemplateUnitsTest : public QObject
{
    Q_OBJECT
private slots:
    void converts_data()
    {
        QTest::addColumn<double>("units");
        QTest::addColumn<qint64>("emu");
        QTest::newRow("60 units are 1.49 cm") << 60.0 << qint64(536400);
        QTest::newRow("128 units are 3.19 cm") << 128.0 << qint64(1148400);
        QTest::newRow("400 units are 9.96 cm") << 400.0 << qint64(3585600);
        QTest::newRow("500 units are 12.45 cm") << 500.0 << qint64(4482000);
        QTest::newRow("47 units are 1.17 cm") << 47.0 << qint64(421200);
        QTest::newRow("zero") << 0.0 << qint64(0);
        // Same magnitude as the 60 row, so the sign of the input must not change how it is
        // rounded.
        QTest::newRow("negative rounds away from zero") << -60.0 << qint64(-536400);
    }
    void converts()
    {
        QFETCH(double, units);
        QFETCH(qint64, emu);
        QCOMPARE(TemplateUnitsToEmu(units), emu);
    }
};

QTEST_APPLESS_MAIN(TemplateUnitsTest)
#include "template_units_test.moc"
