/*
 * Checks the follow-up texts that ProfitRiskItemTexts returns for a profit risk code. One table
 * compares how many texts come back and which random draws were requested; the other fixes the
 * draws at index 0 and compares the first text word for word, computed amounts included. The
 * picker has to be installed before the call. Recorded bounds are the highest index allowed, so 5
 * means a choice among six.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

// Amounts are in 元 here; a StatementBuilder without Unit is read in 万元, which the small-scale case
// in OutsideCodes relies on.
StatementBuilder Yuan()
{
    return StatementBuilder().Unit(QStringLiteral("元"));
}

} // namespace

class ProfitItemsTest : public QObject
{
    Q_OBJECT

private slots:
    void Counts_data();
    void Counts();
    void Computed_data();
    void Computed();
    void OutsideCodes();
};

void ProfitItemsTest::Counts_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<int>("code");
    QTest::addColumn<Bounds>("picks");
    QTest::addColumn<int>("count");
    QTest::addColumn<Bounds>("bounds");

    using namespace ProfitRisk;
    const FinancialStatementSet none = Yuan().Set();
    QTest::newRow("net profit: two") << none << int(NetProfitDecline) << Bounds{} << 2 << Bounds{5, 5};
    QTest::newRow("revenue down, profit up: three of five each") << none << int(RevenueDownProfitUp) << Bounds{} << 3
                                                                 << Bounds{4, 4, 4};
    // The third draw is a coin with bound 1: 0 adds one more text and so a fourth draw, while 1 in
    // the next row stops after two texts and three draws.
    QTest::newRow("cost ratio low, the coin takes the third") << none << int(CostRatioTooLow) << Bounds{0, 0, 0} << 3
                                                              << Bounds{5, 5, 1, 5};
    QTest::newRow("cost ratio low, the coin leaves it") << none << int(CostRatioTooLow) << Bounds{0, 0, 1} << 2
                                                        << Bounds{5, 5, 1};
    // The coin is 0 and brings the list to four, so a last draw with bound 3 settles which of the
    // four is dropped.
    QTest::newRow("cost over revenue: four cut to three") << none << int(CostRatioOver100) << Bounds{0, 0, 0, 0, 0, 2}
                                                          << 3 << Bounds{5, 5, 5, 1, 5, 3};
    // The coin is 1 and yet another draw follows: the last text does not depend on it, which gives
    // 2 + 1 = 3.
    QTest::newRow("selling growth while revenue fell: optional before the last")
        << none << int(SellingAbnormalGrowth) << Bounds{0, 0, 1, 0} << 3 << Bounds{5, 5, 1, 5};
    QTest::newRow("surcharges without taxes payable: two") << none << int(SurchargesPresent) << Bounds{} << 2
                                                           << Bounds{5, 5};
    // Item takes the opening balance first, so the payable goes from 0 to 3000.
    QTest::newRow("surcharges with taxes payable under the old name: three")
        << Yuan().Item(QStringLiteral("应交税金"), 0, 3000).Set() << int(SurchargesPresent) << Bounds{} << 3
        << Bounds{5, 5, 5};
    QTest::newRow("same texts for 13 and 14") << none << int(ExpenseRatioAt100) << Bounds{} << 3 << Bounds{5, 4, 5};
}

void ProfitItemsTest::Counts()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(int, code);
    QFETCH(Bounds, picks);
    QFETCH(int, count);
    QFETCH(Bounds, bounds);

    ScriptedPicker picker(picks);
    const ScopedRandomPicker installed(picker);
    QCOMPARE(TaxRiskTexts::ProfitRiskItemTexts(statements, code, 0).size(), count);
    // Comparing the bounds also fails on an extra, missing or reordered draw, which the count
    // alone would not show.
    QCOMPARE(picker.Bounds(), bounds);
}

void ProfitItemsTest::Computed_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("taxpayerType");
    QTest::addColumn<QString>("first");

    using namespace ProfitRisk;
    // 60 % of 50,000 is 30,000 and 5‰ of 2,000,000 is 10,000; the lower one is deductible, so
    // 50,000 − 10,000 = 40,000 is added back, shown as 4.00 万.
    QTest::newRow("entertainment limit in 万")
        << Yuan().Line(IncomeLine::EntertainmentExpenses, 50000).Line(IncomeLine::Revenue, 2000000).Set()
        << int(AdminExceedsRevenueWithEntertainment) << 0
        << QStringLiteral("按税法规定，业务招待费可扣除限额为 “实际发生额的 60%（3.00 万）与当年销售（营业）收入的 5‰（1.00 万）孰低”，需纳税调增 4.00 万");
    QTest::newRow("a small limit keeps 元")
        << Yuan().Line(IncomeLine::EntertainmentExpenses, 100).Line(IncomeLine::Revenue, 10000).Set()
        << int(SellingAdminExceedRevenueWithEntertainment) << 0
        << QStringLiteral("按税法规定，业务招待费可扣除限额为 “实际发生额的 60%（60.00 元）与当年销售（营业）收入的 5‰（50.00 元）孰低”，需纳税调增 50.00 元");
    // The amount includes the tax: 53,000 / 1.06 × 6 % = 3,000, where a plain 6 % would give
    // 3,180.
    QTest::newRow("interest income of a general taxpayer in 元")
        << Yuan().Line(IncomeLine::InterestIncome, 53000).Set() << int(InterestIncomePresent) << 1
        << QStringLiteral("财务费用中利息收入 5.30 万元如未申报增值税（按 6% 税率需缴 3,000.00 元），存在漏报风险");
}

void ProfitItemsTest::Computed()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(int, code);
    QFETCH(int, taxpayerType);
    QFETCH(QString, first);

    FixedIndexPicker picker(0);
    const ScopedRandomPicker installed(picker);
    const QStringList items = TaxRiskTexts::ProfitRiskItemTexts(statements, code, taxpayerType);
    QVERIFY(!items.isEmpty());
    QCOMPARE(items.first(), first);
}

void ProfitItemsTest::OutsideCodes()
{
    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    QVERIFY(TaxRiskTexts::ProfitRiskItemTexts(Yuan().Set(), 37, 0).isEmpty());
    QVERIFY(TaxRiskTexts::ProfitRiskItemTexts(Yuan().Set(), -1, 0).isEmpty());
    QVERIFY(picker.Bounds().empty());

    // A small-scale taxpayer in 万元: 1 % of the stated amount.
    FixedIndexPicker first(0);
    // Installed while the first picker is still in place; locals are destroyed in reverse order,
    // so this one goes first.
    const ScopedRandomPicker again(first);
    const QString interest = TaxRiskTexts::ProfitRiskItemTexts(
        StatementBuilder().Line(IncomeLine::InterestIncome, 5.05).Set(), ProfitRisk::InterestIncomePresent, 2).first();
    QVERIFY2(interest.contains(QStringLiteral("5.05")) && interest.contains(QStringLiteral("0.05 万元")),
             qPrintable(interest));
    const QString share = TaxRiskTexts::ProfitRiskItemTexts(
        Yuan().Line(IncomeLine::EntertainmentExpenses, 25000).Line(IncomeLine::Revenue, 1000000).Set(),
        ProfitRisk::EntertainmentTooHigh, 0).first();
    QVERIFY2(share.contains(QStringLiteral("2.5%")), qPrintable(share));
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after the definition.
QTEST_GUILESS_MAIN(ProfitItemsTest)
#include "tax_risk_profit_items_test.moc"
