#include "smarttax/engine/salary_bonus_optimizer.h"
#include "smarttax/engine/tax_tables.h"

#include <QtTest>

#include <cmath>

using namespace smarttax;

// Expected figures are worked by hand from the published tables.
class TaxTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void ComprehensiveIncome_data();
    void ComprehensiveIncome();
    void Bonus_data();
    void Bonus();
    void BusinessIncome_data();
    void BusinessIncome();
    void Brackets_data();
    void Brackets();
    void Labor_data();
    void Labor();
    void CompareBonus_data();
    void CompareBonus();
    void VatRate();
    void Optimizer_data();
    void Optimizer();
    void RoundUp_data();
    void RoundUp();
};

namespace {
bool Near(double actual, double expected)
{
    return std::fabs(actual - expected) < 1e-6;
}
} // namespace

void TaxTablesTest::ComprehensiveIncome_data()
{
    QTest::addColumn<double>("taxable");
    QTest::addColumn<double>("tax");
    QTest::newRow("negative") << -1.0 << 0.0;
    QTest::newRow("not a number") << std::nan("") << 0.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("one cent") << 0.01 << 0.0003;
    QTest::newRow("36000") << 36000.0 << 1080.0;
    QTest::newRow("36000.01") << 36000.01 << 1080.001;
    QTest::newRow("144000") << 144000.0 << 11880.0;
    QTest::newRow("144000.01") << 144000.01 << 11880.002;
    QTest::newRow("300000") << 300000.0 << 43080.0;
    QTest::newRow("300000.01") << 300000.01 << 43080.0025;
    QTest::newRow("420000") << 420000.0 << 73080.0;
    QTest::newRow("420000.01") << 420000.01 << 73080.003;
    QTest::newRow("660000") << 660000.0 << 145080.0;
    QTest::newRow("660000.01") << 660000.01 << 145080.0035;
    QTest::newRow("960000") << 960000.0 << 250080.0;
    QTest::newRow("960000.01") << 960000.01 << 250080.0045;
    QTest::newRow("largest input") << 1e9 << 449818080.0;
}

void TaxTablesTest::ComprehensiveIncome()
{
    QFETCH(double, taxable);
    QFETCH(double, tax);
    QVERIFY2(Near(AnnualComprehensiveIncomeTax(taxable), tax),
             qPrintable(QString::number(AnnualComprehensiveIncomeTax(taxable), 'f', 6)));
}

void TaxTablesTest::Bonus_data()
{
    QTest::addColumn<double>("bonus");
    QTest::addColumn<double>("tax");
    QTest::newRow("negative") << -5.0 << 0.0;
    QTest::newRow("not a number") << std::nan("") << 0.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("36000") << 36000.0 << 1080.0;
    QTest::newRow("36001 steps up") << 36001.0 << 3390.1;
    QTest::newRow("144000") << 144000.0 << 14190.0;
    QTest::newRow("144000.01") << 144000.01 << 27390.002;
    QTest::newRow("300000") << 300000.0 << 58590.0;
    QTest::newRow("300000.01") << 300000.01 << 72340.0025;
    QTest::newRow("420000") << 420000.0 << 102340.0;
    QTest::newRow("420000.01") << 420000.01 << 121590.003;
    QTest::newRow("660000") << 660000.0 << 193590.0;
    QTest::newRow("660000.01") << 660000.01 << 223840.0035;
    QTest::newRow("960000") << 960000.0 << 328840.0;
    QTest::newRow("960000.01") << 960000.01 << 416840.0045;
    QTest::newRow("largest input") << 1e9 << 449984840.0;
}

void TaxTablesTest::Bonus()
{
    QFETCH(double, bonus);
    QFETCH(double, tax);
    QVERIFY2(Near(AnnualBonusSeparateTax(bonus), tax),
             qPrintable(QString::number(AnnualBonusSeparateTax(bonus), 'f', 6)));
}

void TaxTablesTest::BusinessIncome_data()
{
    QTest::addColumn<double>("taxable");
    QTest::addColumn<double>("tax");
    QTest::newRow("negative") << -100.0 << 0.0;
    QTest::newRow("not a number") << std::nan("") << 0.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("30000") << 30000.0 << 750.0;
    QTest::newRow("30000.01") << 30000.01 << 750.0005;
    QTest::newRow("90000") << 90000.0 << 3750.0;
    QTest::newRow("300000") << 300000.0 << 24750.0;
    QTest::newRow("500000") << 500000.0 << 54750.0;
    QTest::newRow("500000.01") << 500000.01 << 54750.00175;
    QTest::newRow("2000000") << 2000000.0 << 317250.0;
    QTest::newRow("3000000") << 3000000.0 << 667250.0;
}

void TaxTablesTest::BusinessIncome()
{
    QFETCH(double, taxable);
    QFETCH(double, tax);
    QVERIFY2(Near(BusinessIncomeTax(taxable), tax), qPrintable(QString::number(BusinessIncomeTax(taxable), 'f', 6)));
}

void TaxTablesTest::Brackets_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("quick");
    QTest::newRow("comprehensive negative") << 0 << -1.0 << 3 << 0;
    QTest::newRow("comprehensive 960000") << 0 << 960000.0 << 35 << 85920;
    QTest::newRow("comprehensive top") << 0 << 960000.01 << 45 << 181920;
    QTest::newRow("bonus 144000") << 1 << 144000.0 << 10 << 210;
    QTest::newRow("bonus 420000.01") << 1 << 420000.01 << 30 << 4410;
    QTest::newRow("business 30000") << 2 << 30000.0 << 5 << 0;
    QTest::newRow("business 90000.01") << 2 << 90000.01 << 20 << 10500;
    QTest::newRow("business 500000") << 2 << 500000.0 << 30 << 40500;
    QTest::newRow("business top") << 2 << 500000.01 << 35 << 65500;
    QTest::newRow("labor 20000") << 3 << 20000.0 << 20 << 0;
    QTest::newRow("labor 20000.01") << 3 << 20000.01 << 30 << 2000;
    QTest::newRow("labor 50000") << 3 << 50000.0 << 30 << 2000;
    QTest::newRow("labor top") << 3 << 50000.01 << 40 << 7000;
}

void TaxTablesTest::Brackets()
{
    QFETCH(int, table);
    QFETCH(double, amount);
    QFETCH(int, rate);
    QFETCH(int, quick);
    int r = -1;
    int q = -1;
    switch (table) {
    case 0: ComprehensiveIncomeBracket(amount, r, q); break;
    case 1: BonusBracket(amount, r, q); break;
    case 2: BusinessIncomeBracket(amount, r, q); break;
    default: LaborWithholdingBracket(amount, r, q); break;
    }
    QCOMPARE(r, rate);
    QCOMPARE(q, quick);
}

void TaxTablesTest::Labor_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("region");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("taxable");
    QTest::addColumn<double>("expense");
    QTest::addColumn<double>("vat");
    QTest::addColumn<double>("surcharge");
    QTest::addColumn<double>("tax");
    QTest::newRow("zero") << 0.0 << 0 << 1.0 << 0 << 0.0 << 800.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("800") << 800.0 << 0 << 1.0 << 0 << 0.0 << 800.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("800.01") << 800.01 << 0 << 1.0 << 20 << 0.01 << 800.0 << 0.0 << 0.0 << 0.002;
    QTest::newRow("1000 no vat") << 1000.0 << 0 << 1.0 << 20 << 200.0 << 800.0 << 0.0 << 0.0 << 40.0;
    QTest::newRow("1009.99 no vat") << 1009.99 << 0 << 1.0 << 20 << 209.99 << 800.0 << 0.0 << 0.0 << 41.998;
    QTest::newRow("1010 urban full") << 1010.0 << 0 << 1.0 << 20 << 199.3 << 800.0 << 10.0 << 0.7 << 39.86;
    QTest::newRow("1010 urban halved") << 1010.0 << 0 << 0.5 << 20 << 199.65 << 800.0 << 10.0 << 0.35 << 39.93;
    QTest::newRow("net 4000 keeps 800") << 4040.0 << 0 << 1.0 << 20 << 3197.2 << 800.0 << 40.0 << 2.8 << 639.44;
    QTest::newRow("10100 county halved") << 10100.0 << 1 << 0.5 << 20 << 7997.5 << 2000.0 << 100.0 << 2.5 << 1599.5;
    QTest::newRow("taxable 20000") << 25250.0 << 5 << 1.0 << 20 << 20000.0 << 5000.0 << 250.0 << 0.0 << 4000.0;
    QTest::newRow("taxable 50000") << 63125.0 << 5 << 1.0 << 30 << 50000.0 << 12500.0 << 625.0 << 0.0 << 13000.0;
    QTest::newRow("taxable 50080") << 63226.0 << 5 << 1.0 << 40 << 50080.0 << 12520.0 << 626.0 << 0.0 << 13032.0;
    QTest::newRow("net 100000 low surcharge") << 101000.0 << 0 << 1.0 << 40 << 79930.0 << 20000.0 << 1000.0 << 70.0 << 24972.0;
    QTest::newRow("above 100000 high surcharge") << 101010.0 << 0 << 1.0 << 40 << 79887.90891089108 << 20001.980198019803 << 1000.0990099009902 << 120.01188118811882 << 24955.163564356433;
    QTest::newRow("other region") << 1010.0 << 2 << 1.0 << 20 << 199.9 << 800.0 << 10.0 << 0.1 << 39.98;
    QTest::newRow("unknown region") << 1010.0 << 5 << 1.0 << 20 << 200.0 << 800.0 << 10.0 << 0.0 << 40.0;
}

void TaxTablesTest::Labor()
{
    QFETCH(double, amount);
    QFETCH(int, region);
    QFETCH(double, factor);
    QFETCH(int, rate);
    QFETCH(double, taxable);
    QFETCH(double, expense);
    QFETCH(double, vat);
    QFETCH(double, surcharge);
    QFETCH(double, tax);
    double t = -1;
    double e = -1;
    double v = -1;
    double s = -1;
    double x = -1;
    QCOMPARE(LaborRemunerationTax(amount, region, factor, t, e, v, s, x), rate);
    QVERIFY2(Near(t, taxable), qPrintable(QString::number(t, 'f', 6)));
    QVERIFY2(Near(e, expense), qPrintable(QString::number(e, 'f', 6)));
    QVERIFY2(Near(v, vat), qPrintable(QString::number(v, 'f', 6)));
    QVERIFY2(Near(s, surcharge), qPrintable(QString::number(s, 'f', 6)));
    QVERIFY2(Near(x, tax), qPrintable(QString::number(x, 'f', 6)));
    if (factor == 0.5) {
        double t2, e2, v2, s2, x2;
        QCOMPARE(LaborRemunerationTaxHalfSurcharge(amount, region, t2, e2, v2, s2, x2), rate);
        QVERIFY(Near(s2, surcharge) && Near(x2, tax));
    }
}

void TaxTablesTest::CompareBonus_data()
{
    QTest::addColumn<double>("salary");
    QTest::addColumn<double>("bonus");
    QTest::addColumn<bool>("forceSeparate");
    QTest::addColumn<bool>("together");
    QTest::addColumn<double>("salaryTax");
    QTest::addColumn<double>("bonusTax");
    QTest::addColumn<double>("combined");
    QTest::addColumn<double>("lower");
    QTest::newRow("equal taxes") << 0.0 << 36000.0 << false << true << 0.0 << 1080.0 << 1080.0 << 1080.0;
    QTest::newRow("separate cheaper") << 100000.0 << 36000.0 << false << false << 7480.0 << 1080.0 << 11080.0 << 8560.0;
    QTest::newRow("combined cheaper") << -10000.0 << 30000.0 << false << true << 0.0 << 900.0 << 600.0 << 600.0;
    QTest::newRow("within a cent counts equal") << 36000.0 << 0.001 << false << true << 1080.0 << 0.00003 << 1080.0001 << 1080.00003;
    QTest::newRow("forced separate") << -10000.0 << 30000.0 << true << false << 0.0 << 900.0 << 900.0 << 900.0;
}

void TaxTablesTest::CompareBonus()
{
    QFETCH(double, salary);
    QFETCH(double, bonus);
    QFETCH(bool, forceSeparate);
    QFETCH(bool, together);
    QFETCH(double, salaryTax);
    QFETCH(double, bonusTax);
    QFETCH(double, combined);
    QFETCH(double, lower);
    double s, b, c, l;
    QCOMPARE(CompareBonusTaxation(salary, bonus, s, b, c, l, forceSeparate), together);
    QVERIFY(Near(s, salaryTax));
    QVERIFY(Near(b, bonusTax));
    QVERIFY(Near(c, combined));
    QVERIFY(Near(l, lower));
}

void TaxTablesTest::VatRate()
{
    QString explanation = QStringLiteral("unchanged");
    QCOMPARE(GeneralTaxpayerVatRate(QStringLiteral("不存在的行业"), explanation), 0);
    QCOMPARE(explanation, QStringLiteral("unchanged"));
    QCOMPARE(GeneralTaxpayerVatRate(QStringLiteral("建筑安装"), explanation), 9);
    QCOMPARE(explanation, QStringLiteral("一般纳税人提供建筑安装服务的，增值税税率9%"));
    QCOMPARE(GeneralTaxpayerVatRate(QStringLiteral("零售业"), explanation), 13);
    QCOMPARE(explanation, QStringLiteral("一般纳税人从事批发零售的，增值税税率13%"));
    QCOMPARE(GeneralTaxpayerVatRate(QStringLiteral("木/竹/藤/棕/草制品业"), explanation), 13);
    QVERIFY(explanation.startsWith(QStringLiteral("木/竹/藤/棕/草制品业属于制造业")));
    QCOMPARE(GeneralTaxpayerVatRate(QStringLiteral("咨询服务"), explanation), 6);
    QCOMPARE(explanation, QStringLiteral("咨询服务属于现代服务，一般纳税人从事现代服务的，增值税税率6%"));
    QCOMPARE(GeneralTaxpayerVatRate(QStringLiteral("不动产租赁"), explanation), 9);
}

void TaxTablesTest::Optimizer_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("deductions");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("salary");
    QTest::addColumn<double>("bonus");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("salaryTax");
    QTest::addColumn<bool>("together");
    QTest::newRow("budget equals deductions") << 60000.0 << 60000.0 << 12 << 5000.0 << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("budget below deductions") << 50000.0 << 60000.0 << 12 << 4200.0 << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("separate cheaper") << 200000.0 << 60000.0 << 12 << 13700.0 << 35600.0 << 8988.0 << 7920.0 << false;
    QTest::newRow("tie keeps smaller salary") << 61000.0 << 60000.0 << 12 << 5000.0 << 1000.0 << 30.0 << 0.0 << true;
    QTest::newRow("floor does not fit") << 60300.0 << 60100.0 << 12 << 60100.0 / 12 << 200.0 << 6.0 << 0.0 << true;
}

void TaxTablesTest::Optimizer()
{
    QFETCH(double, total);
    QFETCH(double, deductions);
    QFETCH(int, months);
    QFETCH(double, salary);
    QFETCH(double, bonus);
    QFETCH(double, lowest);
    QFETCH(double, salaryTax);
    QFETCH(bool, together);
    double m, k, l, s;
    QCOMPARE(OptimizeSalaryBonusSplit(total, deductions, months, m, k, l, s), together);
    QVERIFY2(Near(m, salary), qPrintable(QString::number(m, 'f', 6)));
    QVERIFY2(Near(k, bonus), qPrintable(QString::number(k, 'f', 6)));
    QVERIFY2(Near(l, lowest), qPrintable(QString::number(l, 'f', 6)));
    QVERIFY2(Near(s, salaryTax), qPrintable(QString::number(s, 'f', 6)));
}

void TaxTablesTest::RoundUp_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("rounded");
    QTest::newRow("fraction on the grid stays") << 5000.4 << 5000.4;
    QTest::newRow("up to the grid") << 4166.67 << 4200.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("49") << 49.0 << 50.0;
}

void TaxTablesTest::RoundUp()
{
    QFETCH(double, x);
    QFETCH(double, rounded);
    QCOMPARE(RoundUpTo50(x), rounded);
}

QTEST_GUILESS_MAIN(TaxTablesTest)
#include "tax_tables_test.moc"
