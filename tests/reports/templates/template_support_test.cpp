// The template reports' amounts in 万元 as they print: a 元 amount on the
// half of a 万元 cent rounds away from zero, as an accountant rounds it;
// every other amount prints as its quotient does.
#include "common/number_format.h"
#include "reports/templates/template_support.h"

#include <QtTest>

#include <cmath>

class TemplateSupportTest : public QObject
{
    Q_OBJECT
private slots:
    void AmountsInWanYuan_data();
    void AmountsInWanYuan();
};

void TemplateSupportTest::AmountsInWanYuan_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("yuan");
    QTest::addColumn<QString>("shown");
    QTest::newRow("group net profit on a half") << 1596650.00 << true << "159.67";
    QTest::newRow("a loss on a half") << -1596650.00 << true << "-159.67";
    QTest::newRow("interest income on a half") << 21350.00 << true << "2.14";
    QTest::newRow("other current liabilities on a half") << 50050.00 << true << "5.01";
    QTest::newRow("a cent below the half") << 1596649.99 << true << "159.66";
    QTest::newRow("a cent above the half") << 1596650.01 << true << "159.67";
    // Half a cent below: no whole cents, no half of a 万元 cent.
    QTest::newRow("half a cent below the half") << 1596649.995 << true << "159.66";
    QTest::newRow("revenue") << 18652400.00 << true << "1,865.24";
    QTest::newRow("cash with cents") << 3562480.25 << true << "356.25";
    QTest::newRow("a 万元 sheet's own figure") << 356.2480 << false << "356.25";
    QTest::newRow("zero") << 0.0 << true << "0.00";
}

void TemplateSupportTest::AmountsInWanYuan()
{
    QFETCH(double, value);
    QFETCH(bool, yuan);
    QFETCH(QString, shown);
    const double amount = ShownAmount(value, yuan);
    QCOMPARE(FormatAmount(amount), shown);
    // Within a hundredth of a cent of the true quotient, for what is
    // computed from it.
    QVERIFY(std::fabs(amount - (yuan ? value / 10000 : value)) <= 1.0000001e-6);
}

QTEST_GUILESS_MAIN(TemplateSupportTest)
#include "template_support_test.moc"
