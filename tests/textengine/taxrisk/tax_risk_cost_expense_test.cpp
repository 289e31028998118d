/*
 * Checks the level and wording that TaxRiskTexts::ZeroRevenueCostRisk gives for a company's cost
 * and expenses, both without revenue and with it. A table row pairs the figures built by Figures()
 * with the expected opening of the text, the level and the number of random draws. Verdict()
 * installs a scripted picker before the call, so that the draws go through it, and reads the
 * picker afterwards to count them.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

const QString kBreak = QStringLiteral("</p>\n                <p class=\"text-gray-600 text-lg\">");

// Consumer-retail figures in 万元, expenses 0 unless given.
FinancialStatementSet Figures(double revenue, double cost, double selling = 0, double admin = 0, double research = 0,
                              double finance = 0)
{
    return StatementBuilder()
        .Line(IncomeLine::Revenue, revenue)
        .Line(IncomeLine::CostOfRevenue, cost)
        .Line(IncomeLine::SellingExpenses, selling)
        .Line(IncomeLine::AdministrativeExpenses, admin)
        .Line(IncomeLine::ResearchExpenses, research)
        .Line(IncomeLine::FinanceExpenses, finance)
        .Set();
}

} // namespace

class CostExpenseTest : public QObject
{
    Q_OBJECT

private slots:
    void Verdict_data();
    void Verdict();
};

void CostExpenseTest::Verdict_data()
{
    // Rows stream their values in this column order and with these exact types, hence 0u for the
    // unsigned industry.
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<unsigned>("industry");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("draws");

    // No revenue: amounts by size.
    QTest::newRow("no revenue, large cost only") << Figures(0, 40) << 0u
                                                 << QStringLiteral("营收为 0 却产生金额较大的营业成本，税务风") << 2 << 1;
    QTest::newRow("no revenue, small cost above the expenses") << Figures(0, 20, 5) << 0u
                                                               << QStringLiteral("营收为 0 却产生一定金额的营业成本，存在一") << 1 << 1;
    QTest::newRow("no revenue, selling above the cost") << Figures(0, 0, 5) << 0u
                                                        << QStringLiteral("营收为 0 却产生一定量销售费用，易引发税务") << 1 << 1;
    QTest::newRow("no revenue, nothing at all") << Figures(0, 0) << 0u
                                                << QStringLiteral("营收为 0 且营业成本、期间费用均为 0，易引") << 1 << 1;
    QTest::newRow("no revenue, only a finance expense: in range")
        << Figures(0, 0, 0, 0, 0, 3) << 0u << QStringLiteral("当前企业的成本费用相关指标均处于行业较合") << 0 << 1;
    // 5 against 5: neither side is greater, so neither the cost nor the selling wording comes and
    // the level is 0.
    QTest::newRow("no revenue, cost tied with an expense: in range")
        << Figures(0, 5, 5) << 0u << QStringLiteral("当前企业的成本费用相关指标均处于行业较合") << 0 << 1;
    // With revenue: rates against the industry.
    QTest::newRow("cost rate high and large") << Figures(100, 90) << 0u
                                              << QStringLiteral("营业成本率过高且金额较大，税务风险大幅增") << 2 << 2;
    // 18 / 20 is the same 90 % as 90 / 100 above, so the smaller amounts alone bring the level
    // from 2 to 1.
    QTest::newRow("cost rate high, small cost") << Figures(20, 18) << 0u
                                                << QStringLiteral("营业成本率过高但营业成本金额不大，税务风") << 1 << 2;
    QTest::newRow("cost rate low on a large revenue") << Figures(100, 50) << 0u
                                                      << QStringLiteral("成本率虽低但营业收入金额较大，税务风险仍") << 2 << 2;
    QTest::newRow("cost rate low on a small revenue") << Figures(20, 10) << 0u
                                                      << QStringLiteral("成本率过低但营业收入金额较小，税务风险相") << 1 << 2;
    // 70 / 100 is neither high nor low for industry 0. The two expense rows below keep the cost at
    // 70 % (14 / 20 in the smaller one), so that the expenses decide.
    QTest::newRow("nothing stands out") << Figures(100, 70) << 0u
                                        << QStringLiteral("当前企业的成本费用相关指标均处于行业较合") << 0 << 1;
    QTest::newRow("selling large, administration only high")
        << Figures(100, 70, 40, 20) << 0u << QStringLiteral("销售费用金额较大且占营收比例偏高时，税务") << 2 << 2;
    QTest::newRow("selling and research high, nothing large")
        << Figures(20, 14, 8, 0, 2) << 0u << QStringLiteral("销售费用、研发费用占营收比例偏高但金额均") << 1 << 2;
    // 5 / -10 gives -50 %, which counts as a low rate and not as missing revenue.
    QTest::newRow("a negative revenue: low rate, small revenue")
        << Figures(-10, 5) << 0u << QStringLiteral("成本率过低但营业收入金额较小，税务风险相") << 1 << 2;
}

void CostExpenseTest::Verdict()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(unsigned, industry);
    QFETCH(QString, start);
    QFETCH(int, level);
    QFETCH(int, draws);

    ScriptedPicker picker;
    // Declared after the picker, so it is destroyed before it.
    const ScopedRandomPicker installed(picker);
    // -1 is no expected level: a call that leaves it unset fails below.
    int got = -1;
    const QString text = TaxRiskTexts::ZeroRevenueCostRisk(statements, &got, industry, 1);
    QVERIFY2(text.startsWith(start), qPrintable(text));
    // One paragraph break is expected in the in-range texts too.
    QCOMPARE(text.count(kBreak), 1);
    QCOMPARE(got, level);
    QCOMPARE(static_cast<int>(picker.Bounds().size()), draws);
}

QTEST_GUILESS_MAIN(CostExpenseTest)
#include "tax_risk_cost_expense_test.moc"
