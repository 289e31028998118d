/*
 * Checks the findings that TaxesPayableVsProfitRisk reports on taxes payable, surcharges and
 * income tax. Run installs a picker, makes the call and gathers its three output lists, which run
 * in parallel: one title, one description and one list of points per finding. A picker fixed at
 * index 0 gives the first wording, while a scripted one records the draws or steers which points
 * are kept.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

StatementBuilder Yuan()
{
    // Without this unit the figures count as 万 and are printed undivided, as the row built on a
    // bare StatementBuilder shows.
    return StatementBuilder().Unit(QStringLiteral("元"));
}

// Taxes payable moving from opening to closing; profit and surcharges are
// left so that nothing else holds.
StatementBuilder Payable(StatementBuilder builder, double opening, double closing)
{
    return builder.Item(QStringLiteral("应交税费"), opening, closing);
}

struct Result
{
    bool found = false;
    QStringList titles;
    QStringList descriptions;
    QList<QStringList> points;
};

// The optional parameters stand in another order here than in the call below, where industry comes
// first: Run(set, picker, 1) sets the taxpayer type. The picker is installed only while this
// function runs.
Result Run(const FinancialStatementSet &set, RandomPicker &picker, int taxpayerType = 0, int attribute = 2,
           IndustryIndex industry = 1)
{
    const ScopedRandomPicker installed(picker);
    Result result;
    result.found =
        TaxRiskTexts::TaxesPayableVsProfitRisk(set, result.titles, result.descriptions, result.points, industry,
                                               taxpayerType, attribute);
    return result;
}

} // namespace

class TaxesPayableProfitTest : public QObject
{
    Q_OBJECT

private slots:
    void Descriptions_data();
    void Descriptions();
    void NothingHolds();
    void AtMostThreeFindingsInGroupOrder();
    void PointsKeptPerCode();
    void PolicyList();
};

// One finding each (the first code of each group drawn), first variants.
void TaxesPayableProfitTest::Descriptions_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");

    // (90 - 50) / 90 = 44.44 %. Both amounts are under 100, so they are printed in 元; 30000 in the
    // next row becomes 3.00 万.
    QTest::newRow("a small fall in 元 takes the 元 wording")
        << Payable(Yuan(), 90, 50).Set() << QStringLiteral("应交税费大幅降低")
        << QStringLiteral("应交税费从 90.00 元下降到 50.00 元，降幅 44.44%");
    QTest::newRow("a fall in 元 above 100 takes 万")
        << Payable(Yuan(), 30000, 20000).Set() << QStringLiteral("应交税费大幅降低")
        << QStringLiteral("应交税费从 3.00 万下降到 2.00 万，降幅 33.33%");
    QTest::newRow("万元 figures stay undivided")
        << Payable(StatementBuilder(), 90, 50).Set() << QStringLiteral("应交税费大幅降低")
        << QStringLiteral("应交税费从 90.00 万下降到 50.00 万，降幅 44.44%");
    // The balance does not move, so only its low level can give this finding. The null description
    // tells the test to compare the title alone.
    QTest::newRow("the old name of taxes payable, nearly cleared")
        << StatementBuilder().Unit(QStringLiteral("元")).Item(QStringLiteral("应交税金"), 500, 500).Set()
        << QStringLiteral("应交税费几乎清零") << QString();
    QTest::newRow("surcharges 0 on revenue: both group-three codes, the first drawn")
        << Yuan().Line(IncomeLine::Revenue, 60000).Set() << QStringLiteral("税金及附加为 0")
        << QStringLiteral("营业收入 6.00 万，对应的税金及附加为 0");
}

void TaxesPayableProfitTest::Descriptions()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(QString, title);
    QFETCH(QString, description);

    FixedIndexPicker picker(0);
    const Result result = Run(statements, picker);
    // This check must come first: first() may not be called on an empty list.
    QVERIFY(result.found);
    QCOMPARE(result.titles.first(), title);
    if (!description.isNull())
        QCOMPARE(result.descriptions.first(), description);
    QCOMPARE(result.titles.size(), result.descriptions.size());
    QCOMPARE(result.titles.size(), result.points.size());
}

void TaxesPayableProfitTest::NothingHolds()
{
    ScriptedPicker picker;
    // A fall of exactly 30 %, revenue too small for the surcharge rules.
    const FinancialStatementSet set = Payable(Yuan(), 100000, 70000).Line(IncomeLine::Revenue, 4).Set();
    const Result result = Run(set, picker);
    QVERIFY(!result.found);
    QVERIFY(result.titles.isEmpty() && result.descriptions.isEmpty() && result.points.isEmpty());
    // Without a finding there must be no draw either, or later draws from the same picker would
    // shift.
    QVERIFY(picker.Bounds().empty());
}

void TaxesPayableProfitTest::AtMostThreeFindingsInGroupOrder()
{
    // Group 1 (sharp rise, from 0 is not possible: P negative), group 3
    // (no surcharges), group 4 (no income tax on a profit), group 5
    // (negative opening balance).
    const FinancialStatementSet set = Yuan()
                                          .Item(QStringLiteral("应交税费"), -200, 0)
                                          .Line(IncomeLine::Revenue, 1000000)
                                          .Line(IncomeLine::TotalProfit, 100000)
                                          .Set();
    ScriptedPicker probe;
    const Result all = Run(set, probe);
    QVERIFY(all.found);
    // Groups 3, 4 and 5 each drew once; no removal was needed.
    QCOMPARE(all.titles.size(), 3);
    // Findings come in group order, so the one from group 5 is last of the three.
    QCOMPARE(all.titles.at(2), QStringLiteral("期初应交税费为负"));
    QCOMPARE(all.points.at(2).size(), 3);
}

void TaxesPayableProfitTest::PointsKeptPerCode()
{
    FixedIndexPicker picker(0);
    // Code 21 for a general taxpayer: one point from its last pool.
    const Result vat = Run(Yuan().Line(IncomeLine::Revenue, 20000).Set(), picker, 1);
    QCOMPARE(vat.titles.size(), 1);
    QCOMPARE(vat.points.first().size(), 1);
    // Negative closing balance: three points kept of four for a general taxpayer.
    const Result negative = Run(Payable(Yuan(), 500, -300).Set(), picker, 1);
    // The fall from 500 to -300 can bring a finding of its own, so the negative balance is looked
    // up at the end of the list. Its amount is -300 / 10000 = -0.03 万.
    QCOMPARE(negative.titles.last(), QStringLiteral("应交税费呈现负数"));
    QCOMPARE(negative.points.last().size(), 3);
    QVERIFY2(negative.descriptions.last().contains(QStringLiteral("-0.03")), qPrintable(negative.descriptions.last()));
}

void TaxesPayableProfitTest::PolicyList()
{
    // Research expenses of 1 and fixed assets of 10 are tiny but not zero, so the policy list can
    // name both. The balance is the same at both ends and gives no movement to report.
    const FinancialStatementSet set = Yuan()
                                          .Item(QStringLiteral("应交税费"), 1000000, 1000000)
                                          .Item(QStringLiteral("固定资产"), 0, 10)
                                          .Line(IncomeLine::Revenue, 1000000)
                                          .Line(IncomeLine::TaxesAndSurcharges, 10000)
                                          .Line(IncomeLine::ResearchExpenses, 1)
                                          .Line(IncomeLine::TotalProfit, 200000)
                                          .Line(IncomeLine::IncomeTaxExpense, 50000)
                                          .Set();
    FixedIndexPicker picker(0);
    const Result result = Run(set, picker, 0, 0, 0);
    QCOMPARE(result.titles, QStringList{QStringLiteral("所得税税负率过高")});
    // Two of the four points survive; the first draw of 0 removes the policy one.
    const Result kept = [&] {
        // The leading zeros keep the first choices; 3 and 2 come last. Removing index 3 of four
        // points and then index 2 of the three left keeps the policy point in front.
        ScriptedPicker scripted({0, 0, 0, 0, 0, 0, 0, 3, 2});
        return Run(set, scripted, 0, 0, 0);
    }();
    QVERIFY2(kept.points.first().first().contains(QStringLiteral("小微企业低税率、研发费用加计扣除、固定资产加速折旧等")),
             qPrintable(Describe(kept.points.first())));
    QVERIFY(result.descriptions.first().contains(QStringLiteral("2%")));
}

QTEST_GUILESS_MAIN(TaxesPayableProfitTest)
#include "tax_risk_taxes_payable_profit_test.moc"
