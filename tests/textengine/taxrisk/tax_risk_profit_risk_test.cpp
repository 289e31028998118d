/*
 * Tests the rules that turn a financial statement into profit risk codes, and the title and
 * narrative written for a code. EvaluateProfitRiskRules yields one code drawn from each of two
 * lists, so Lists replays it index by index to rebuild both, and Rules then checks which codes
 * must and must not be there. The narrative tests skip the rules: they pass a code straight in and
 * select the wording by a fixed index. Amounts in 元 and 万元 are both covered, since the unit
 * decides how a figure is printed.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

#include <algorithm>

namespace {

using Codes = std::vector<ProfitRiskCode>;

StatementBuilder Yuan()
{
    return StatementBuilder().Unit(QStringLiteral("元"));
}

// Every code each list collected, found by drawing each position in turn.
bool Lists(const FinancialStatementSet &set, IndustryIndex industry, Codes &first, Codes &second)
{
    // This first run has no script; it is there to learn how long the two lists are from the
    // bounds of its two draws.
    ScriptedPicker probe;
    Codes out;
    {
        // The block ends the probe's installation before the loop installs pickers of its own.
        const ScopedRandomPicker installed(probe);
        // Has to come before the bounds are read: a false result means nothing was drawn, and
        // at(0) on the empty record would throw.
        if (!TaxRiskTexts::EvaluateProfitRiskRules(set, out, industry))
            return false;
    }
    // A bound is the highest index, so a list of one code records 0 and the size is one more.
    const quint32 firstSize = probe.Bounds().at(0) + 1;
    const quint32 secondSize = probe.Bounds().at(1) + 1;
    // Runs to the end of the longer list. With sizes 2 and 5 the picks are {0,0}, {1,1}, {1,2},
    // {1,3}, {1,4}: the shorter list is held at its last index, because a larger one would be out
    // of range.
    for (quint32 i = 0; i < std::max(firstSize, secondSize); ++i) {
        ScriptedPicker picker({std::min(i, firstSize - 1), std::min(i, secondSize - 1)});
        const ScopedRandomPicker installed(picker);
        // A fresh vector for each pass, so that position 0 is the code from the first list and
        // position 1 the one from the second.
        Codes two;
        TaxRiskTexts::EvaluateProfitRiskRules(set, two, industry);
        // Leaves out the repeats that come from holding the shorter list at its last index.
        if (i < firstSize)
            first.push_back(two.at(0));
        if (i < secondSize)
            second.push_back(two.at(1));
    }
    return true;
}

bool Has(const Codes &codes, ProfitRiskCode code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

// Lets QTest columns and QFETCH carry the vector in a QVariant. The macro specialises a Qt
// template and so has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Codes)

class ProfitRiskTest : public QObject
{
    Q_OBJECT

private slots:
    void Rules_data();
    void Rules();
    void NoSecondListFindingReturnsFalse();
    void Titles();
    void Narrative_data();
    void Narrative();
    void OutsideCodesDrawNothing();
};

// Line takes the current period first and the earlier one second. The present and absent columns
// name only the codes a row is about; other codes may turn up without failing it.
void ProfitRiskTest::Rules_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<unsigned>("industry");
    QTest::addColumn<Codes>("present");
    QTest::addColumn<Codes>("absent");

    using namespace ProfitRisk;
    // Surcharges keep the second list from being empty.
    auto base = [] { return Yuan().Line(IncomeLine::TaxesAndSurcharges, 10, 10); };
    QTest::newRow("net profit down from 160000 to 100000 in 元")
        << base().Line(IncomeLine::NetProfit, 100000, 160000).Set() << 1u << Codes{NetProfitDecline} << Codes{};
    // The later Unit call replaces the 元 set in base; the fall from 160000 to 100000 must be found
    // in either unit.
    QTest::newRow("the same figures read in 万元")
        << base().Unit(QStringLiteral("万元")).Line(IncomeLine::NetProfit, 100000, 160000).Set() << 1u
        << Codes{NetProfitDecline} << Codes{};
    // Cost is 70 % of revenue in both periods (140,000 / 200,000 and 280,000 / 400,000), so the
    // cost ratio does not move and the fall in revenue stands alone. The next row keeps that ratio
    // as well; together they place the limit between a fall of 25 % and one of 50 %.
    QTest::newRow("revenue halved is a sharp drop")
        << base().Line(IncomeLine::Revenue, 200000, 400000).Line(IncomeLine::CostOfRevenue, 140000, 280000).Set() << 1u
        << Codes{RevenueSharpDrop} << Codes{};
    QTest::newRow("revenue down to 75 % is not")
        << base().Line(IncomeLine::Revenue, 300000, 400000).Line(IncomeLine::CostOfRevenue, 210000, 280000).Set() << 1u
        << Codes{} << Codes{RevenueSharpDrop};
    // Profit and revenue would both count as falling in the usual layout; with the reporting
    // period in the second column there is no earlier period to compare with.
    QTest::newRow("reporting period in the second column: no comparisons")
        << base().SecondColumn().Line(IncomeLine::NetProfit, 100000, 160000).Line(IncomeLine::Revenue, 1, 1000).Set()
        << 1u << Codes{} << Codes{NetProfitDecline, RevenueSharpDrop, CostRatioRising, CostRatioFalling};
    QTest::newRow("cost equal to revenue")
        << base().Line(IncomeLine::Revenue, 1000000).Line(IncomeLine::CostOfRevenue, 1000000).Set() << 1u
        << Codes{CostRatioAt100} << Codes{CostRatioOver100, CostRatioTooHigh};
    // Doubles near 1,000,000 are about 1.16e-10 apart, so this literal is stored as the next value
    // up and not as 1,000,000. Even that excess must give the code for over 100 %; rounding the
    // literal would turn the row into the one above.
    QTest::newRow("cost above revenue within the tolerance")
        << base().Line(IncomeLine::Revenue, 1000000).Line(IncomeLine::CostOfRevenue, 1000000.0000000001).Set() << 1u
        << Codes{CostRatioOver100} << Codes{CostRatioAt100};
    QTest::newRow("cost ratio 0.3 is below the software bound")
        << base().Line(IncomeLine::Revenue, 10).Line(IncomeLine::CostOfRevenue, 3).Set() << 4u << Codes{CostRatioTooLow}
        << Codes{CostRatioNormal};
    // The same ratio of 3 / 10 is too low for industry 4 above. Index 10 has no bounds of its own,
    // so the ratio ends up on the high side.
    QTest::newRow("no industry: any positive ratio is too high")
        << base().Line(IncomeLine::Revenue, 10).Line(IncomeLine::CostOfRevenue, 3).Set() << 10u
        << Codes{CostRatioTooHigh} << Codes{CostRatioTooLow};
    // The normal code is the fallback of the first list: it appears when no other rule of that
    // list applies, as with an unchanged 70 % here.
    QTest::newRow("nothing else in the first list: normal")
        << base().Line(IncomeLine::Revenue, 100, 100).Line(IncomeLine::CostOfRevenue, 70, 70).Set() << 1u
        << Codes{CostRatioNormal} << Codes{ZeroOperatingCost};
    // Each expense is 40 % of revenue and both together 80 %. With the cost the total is 500,000 +
    // 800,000 = 1,300,000, or 130 % of revenue. Surcharges are not needed, as the expense shares
    // already fill the second list.
    QTest::newRow("both shares high: 25, 26 and 27")
        << Yuan()
               .Line(IncomeLine::Revenue, 1000000)
               .Line(IncomeLine::CostOfRevenue, 500000)
               .Line(IncomeLine::SellingExpenses, 400000)
               .Line(IncomeLine::AdministrativeExpenses, 400000)
               .Set()
        << 1u << Codes{SellingShareTooHigh, AdminShareTooHigh, SellingAdminShareTooHigh, ExpenseRatioOver100}
        << Codes{SellingExceedsRevenue};
    // The joint code replaces the two single ones for growth against falling revenue, but the
    // plain growth codes for each expense stay.
    QTest::newRow("both expenses grew while revenue fell: only the joint code among 28 to 30")
        << base()
               .Line(IncomeLine::Revenue, 900000, 1000000)
               .Line(IncomeLine::CostOfRevenue, 600000, 700000)
               .Line(IncomeLine::SellingExpenses, 20000, 10000)
               .Line(IncomeLine::AdministrativeExpenses, 20000, 10000)
               .Set()
        << 1u << Codes{SellingAdminAbnormalGrowth, SellingGrowth, AdminGrowth}
        << Codes{SellingAbnormalGrowth, AdminAbnormalGrowth};
}

void ProfitRiskTest::Rules()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(unsigned, industry);
    QFETCH(Codes, present);
    QFETCH(Codes, absent);

    Codes first;
    Codes second;
    // A false result would leave both lists empty and let the loops over them pass without
    // checking anything, so the test stops here.
    QVERIFY(Lists(statements, industry, first, second));
    // A code has to come from the list it belongs to; drawn from the wrong one it would still
    // satisfy the present column.
    for (ProfitRiskCode code : first)
        QVERIFY(ProfitRisk::InFirstList(code));
    for (ProfitRiskCode code : second)
        QVERIFY(!ProfitRisk::InFirstList(code));
    for (ProfitRiskCode code : present)
        QVERIFY2(Has(first, code) || Has(second, code), qPrintable(QString::number(code)));
    for (ProfitRiskCode code : absent)
        QVERIFY2(!Has(first, code) && !Has(second, code), qPrintable(QString::number(code)));
}

void ProfitRiskTest::NoSecondListFindingReturnsFalse()
{
    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    // 7 is a marker: the call must neither clear the vector nor append to it.
    Codes out{7};
    // A cost ratio of 70 % gives the first list an entry, but without surcharges or expenses the
    // second has none. That alone makes the call return false, before a draw is made.
    const FinancialStatementSet set = Yuan().Line(IncomeLine::Revenue, 100).Line(IncomeLine::CostOfRevenue, 70).Set();
    QVERIFY(!TaxRiskTexts::EvaluateProfitRiskRules(set, out, 1));
    QCOMPARE(out, Codes{7});
    QVERIFY(picker.Bounds().empty());
}

void ProfitRiskTest::Titles()
{
    // The picks are positions from 0, so they select the second title of code 4 and the third of
    // code 13. The bounds 3 and 5 below mean four and six titles.
    ScriptedPicker picker({1, 2});
    const ScopedRandomPicker installed(picker);
    QCOMPARE(TaxRiskTexts::ProfitRiskTitle(4), QStringLiteral("营业成本为零值"));
    QCOMPARE(TaxRiskTexts::ProfitRiskTitle(13), QStringLiteral("费用收入比超 100%"));
    QCOMPARE(picker.Bounds(), (Bounds{3, 5}));
}

// Each row name starts with the code number. In a 元 statement an amount below 100 is printed in 元,
// and from 100 on it is divided by 10,000 and printed in 万; which amount decides depends on the
// code. Amounts in a 万元 statement are printed undivided.
void ProfitRiskTest::Narrative_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<int>("code");
    QTest::addColumn<unsigned>("industry");
    QTest::addColumn<quint32>("variant");
    QTest::addColumn<QString>("text");

    using namespace ProfitRisk;
    // (20,000 − 99.5) / 20,000 = 99.5025 %. The current profit picks the unit for both figures, so
    // 20,000 is shown in 元 as well.
    QTest::newRow("0: a small current profit takes the 元 wording")
        << Yuan().Line(IncomeLine::NetProfit, 99.5, 20000).Set() << int(NetProfitDecline) << 1u << 0u
        << QStringLiteral("净利润从 20,000.00 元下降到 99.50 元，下降幅度 99.50%");
    QTest::newRow("0: 100 takes the 万 wording")
        << Yuan().Line(IncomeLine::NetProfit, 100, 20000).Set() << int(NetProfitDecline) << 1u << 0u
        << QStringLiteral("净利润从 2.00 万下降到 0.01 万，下降幅度 99.50%");
    QTest::newRow("0: 万元 figures stay undivided")
        << StatementBuilder().Line(IncomeLine::NetProfit, 12.5, 30).Set() << int(NetProfitDecline) << 1u << 0u
        << QStringLiteral("净利润从 30.00 万下降到 12.50 万，下降幅度 58.33%");
    // The rise carries its sign, while the fall from 50 to 40 is given without one because the
    // wording already says it fell.
    QTest::newRow("3: a rise keeps its plus")
        << StatementBuilder().Line(IncomeLine::Revenue, 120, 100).Line(IncomeLine::OperatingProfit, 40, 50).Set()
        << int(RevenueUpProfitDown) << 1u << 0u << QStringLiteral("营收增加 +20.00%，而营业利润下滑 20.00%，呈现反向变动");
    // The second figure, 0, is the one reported on, and the text names that period 上期.
    QTest::newRow("4: the reporting period in the second column")
        << StatementBuilder().SecondColumn().Line(IncomeLine::CostOfRevenue, 5, 0).Set() << int(ZeroOperatingCost) << 1u
        << 0u << QStringLiteral("上期的营业成本为 0");
    QTest::newRow("4: no cost in either period")
        << Yuan().Set() << int(ZeroOperatingCost) << 1u << 3u << QStringLiteral("无论是上期还是本期，营业成本均为 0");
    QTest::newRow("5: no industry bound reads 0%")
        << StatementBuilder().Line(IncomeLine::Revenue, 10).Line(IncomeLine::CostOfRevenue, 3).Set()
        << int(CostRatioTooLow) << 12u << 0u << QStringLiteral("成本率为 30%，低于行业下限的 0%");
    // 62.5 − 50 = 12.50 is a difference in points, not a growth rate, which would be 25 %. Ratios
    // drop trailing zeros; the points keep two decimals.
    QTest::newRow("9: points between two ratios")
        << StatementBuilder()
               .Line(IncomeLine::Revenue, 100, 100)
               .Line(IncomeLine::CostOfRevenue, 62.5, 50)
               .Set()
        << int(CostRatioRising) << 1u << 0u << QStringLiteral("成本率从 50% 增长到 62.5%，上升了 12.50 个百分点");
    QTest::newRow("11: a small negative tax in 元")
        << Yuan().Line(IncomeLine::IncomeTaxExpense, -50).Set() << int(NegativeIncomeTax) << 1u << 0u
        << QStringLiteral("所得税费用为 -50.00 元，呈现负值");
    // The size without the sign is held against 100: −5,000 is below 100 and still takes 万元, while
    // −50 in the row above stays in 元.
    QTest::newRow("11: a larger one in 万元")
        << Yuan().Line(IncomeLine::IncomeTaxExpense, -5000).Set() << int(NegativeIncomeTax) << 1u << 0u
        << QStringLiteral("所得税费用为 -0.50 万元，呈现负值");
    QTest::newRow("12: no revenue leaves the ratio blank")
        << StatementBuilder().Line(IncomeLine::CostOfRevenue, 3).Set() << int(CostRatioNormal) << 1u << 0u
        << QStringLiteral("成本率 —，处于较正常水平");
    QTest::newRow("13: no cost, expenses of 80 万")
        << Yuan().Line(IncomeLine::AdministrativeExpenses, 800000).Set() << int(ExpenseRatioOver100) << 1u << 0u
        << QStringLiteral("营业成本为 0，期间费用销管财之和为 80.00 万元，超过了营业收入");
    // Selling 5 and finance −5 add up to 0, which leaves the cost of 60 as the total, below 100
    // and so in 元. The two blanks before 60.00 belong to the expected text, as the comparison is
    // exact.
    QTest::newRow("14: expenses cancel out, a small total keeps two blanks in 元")
        << Yuan()
               .Line(IncomeLine::CostOfRevenue, 60)
               .Line(IncomeLine::SellingExpenses, 5)
               .Line(IncomeLine::FinanceExpenses, -5)
               .Set()
        << int(ExpenseRatioAt100) << 1u << 1u << QStringLiteral("期间费用为 0，营业成本为  60.00 元，与营业收入恰好持平");
    // Revenue alone picks the unit: at 99.99 even 5,000,000 stays in 元, and one cent more in the
    // next row moves both amounts to 万.
    QTest::newRow("15: revenue below 100 in 元 shows every amount in 元")
        << Yuan().Line(IncomeLine::Revenue, 99.99).Line(IncomeLine::SellingExpenses, 5000000).Set()
        << int(SellingExceedsRevenue) << 1u << 0u
        << QStringLiteral("销售费用 5,000,000.00 元，超过了营业收入的 99.99 元，合理性存疑");
    QTest::newRow("15: revenue of exactly 100 takes 万")
        << Yuan().Line(IncomeLine::Revenue, 100).Line(IncomeLine::SellingExpenses, 5000000).Set()
        << int(SellingExceedsRevenue) << 1u << 0u << QStringLiteral("销售费用 500.00 万，超过了营业收入的 0.01 万，合理性存疑");
    QTest::newRow("16: 万元 statement, nothing divided")
        << StatementBuilder().Line(IncomeLine::Revenue, 50).Line(IncomeLine::AdministrativeExpenses, 120).Set()
        << int(AdminExceedsRevenue) << 1u << 0u << QStringLiteral("管理费用 120.00 万，超过了营业收入的 50.00 万，合理性存疑");
    QTest::newRow("20: entertainment share")
        << Yuan().Line(IncomeLine::Revenue, 1000000).Line(IncomeLine::EntertainmentExpenses, 30000).Set()
        << int(EntertainmentTooHigh) << 1u << 0u
        << QStringLiteral("业务招待费 3.00 万元，达到营业收入的 100.00 万的 3%，明显超出 2% 的常规水平，合理性存疑");
    // The zero cost is part of this wording and keeps 元 although the expense beside it is shown in
    // 万.
    QTest::newRow("22: the fixed 0 元 stays")
        << Yuan().Line(IncomeLine::AdministrativeExpenses, 500000).Set() << int(ZeroCostWithAdmin) << 1u << 3u
        << QStringLiteral("50.00 万的管理费用对应营业成本 0 元，该情形的合理性值得商榷");
    // Either amount below 100 is enough, so the 500,000 follows the 50 into 元.
    QTest::newRow("23: one small key amount puts both in 元")
        << Yuan().Line(IncomeLine::SellingExpenses, 50).Line(IncomeLine::AdministrativeExpenses, 500000).Set()
        << int(ZeroCostWithSellingAdmin) << 1u << 0u
        << QStringLiteral("销售费用 50.00 元，管理费用 500,000.00 元，而营业成本为 0，合理性存疑");
    QTest::newRow("24: surcharges of exactly 100 元")
        << Yuan().Line(IncomeLine::TaxesAndSurcharges, 100).Set() << int(SurchargesPresent) << 1u << 0u
        << QStringLiteral("税金及附加 0.01 万元，相关风险值得注意");
    QTest::newRow("25: selling share")
        << Yuan().Line(IncomeLine::Revenue, 1000000).Line(IncomeLine::SellingExpenses, 600000).Set()
        << int(SellingShareTooHigh) << 1u << 0u
        << QStringLiteral("销售费用 60.00 万，占营收的比例达到 60%，金额以及占比过高，合理性存疑");
    QTest::newRow("28: rates whatever the unit")
        << Yuan()
               .Line(IncomeLine::Revenue, 800000, 1000000)
               .Line(IncomeLine::SellingExpenses, 300000, 200000)
               .Set()
        << int(SellingAbnormalGrowth) << 1u << 0u << QStringLiteral("营收下降了 20.00%，而销售费用反而增长了 +50.00%，费用合理性存疑");
    QTest::newRow("31: just below 100 元")
        << Yuan().Line(IncomeLine::NonOperatingExpense, 99.99).Set() << int(NonOperatingExpensePresent) << 1u << 0u
        << QStringLiteral("营业外支出为 99.99 元，需关注支出的合理性");
    QTest::newRow("32: 万元 statement")
        << StatementBuilder().Line(IncomeLine::ResearchExpenses, 45).Set() << int(ResearchExpensePresent) << 1u << 0u
        << QStringLiteral("研发费用 45.00 万，需关注是否遵循相关政策要求");
    // IncomeUnit sets the unit for the income statement alone: 450,000 元 becomes 45.00 万, the same
    // text as for 45 in 万元 above.
    QTest::newRow("32: the income-statement unit decides, not the balance sheet's")
        << StatementBuilder().IncomeUnit(QStringLiteral("元")).Line(IncomeLine::ResearchExpenses, 450000).Set()
        << int(ResearchExpensePresent) << 1u << 0u << QStringLiteral("研发费用 45.00 万，需关注是否遵循相关政策要求");
    QTest::newRow("33: no interest income, supposed")
        << Yuan().Line(IncomeLine::FinanceExpenses, -3500000).Set() << int(NegativeFinanceExpense) << 1u << 0u
        << QStringLiteral("财务费用为 -350.00 万元，需关注如存在利息收入的缴税影响");
    // 12 元 of interest income is enough to drop the conditional 如存在 from the wording.
    QTest::newRow("33: with interest income")
        << Yuan().Line(IncomeLine::FinanceExpenses, -3500000).Line(IncomeLine::InterestIncome, 12).Set()
        << int(NegativeFinanceExpense) << 1u << 0u << QStringLiteral("财务费用为 -350.00 万元，需关注利息收入的缴税影响");
    QTest::newRow("34: growth with its rate")
        << Yuan().Line(IncomeLine::SellingExpenses, 150000, 100000).Set() << int(SellingGrowth) << 1u << 0u
        << QStringLiteral("销售费用增长了 5.00 万元，增长幅度 +50.00%，需关注费用的合理性");
    // A rate would need a division by the earlier 0, so that clause is left out and only the
    // amount remains.
    QTest::newRow("34: growth from 0 has no rate")
        << Yuan().Line(IncomeLine::SellingExpenses, 150000, 0).Set() << int(SellingGrowth) << 1u << 0u
        << QStringLiteral("销售费用增长了 15.00 万元，需关注费用的合理性");
    // The growth of 50 picks the unit, not the expense of 10,050; 50 / 10,000 gives +0.50 %.
    QTest::newRow("35: a small growth in 元")
        << Yuan().Line(IncomeLine::AdministrativeExpenses, 10050, 10000).Set() << int(AdminGrowth) << 1u << 0u
        << QStringLiteral("管理费用增长了 50.00 元，增长幅度 +0.50%，需关注费用的合理性");
}

void ProfitRiskTest::Narrative()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(int, code);
    QFETCH(unsigned, industry);
    QFETCH(quint32, variant);
    QFETCH(QString, text);

    FixedIndexPicker picker(variant);
    const ScopedRandomPicker installed(picker);
    QCOMPARE(TaxRiskTexts::ProfitRiskNarrative(statements, code, industry), text);
}

void ProfitRiskTest::OutsideCodesDrawNothing()
{
    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    QVERIFY(TaxRiskTexts::ProfitRiskNarrative(Yuan().Set(), 37, 1).isEmpty());
    QVERIFY(TaxRiskTexts::ProfitRiskNarrative(Yuan().Set(), -1, 1).isEmpty());
    QVERIFY(TaxRiskTexts::ProfitRiskTitle(37).isEmpty());
    QVERIFY(TaxRiskTexts::ProfitRiskTitle(-1).isEmpty());
    // Codes 13 and 14 with nothing to add up say nothing either.
    QVERIFY(TaxRiskTexts::ProfitRiskNarrative(Yuan().Set(), ProfitRisk::ExpenseRatioOver100, 1).isEmpty());
    // Covers all the calls above: an empty result has to be returned before the picker is asked,
    // or later draws would shift.
    QVERIFY(picker.Bounds().empty());
}

QTEST_GUILESS_MAIN(ProfitRiskTest)
#include "tax_risk_profit_risk_test.moc"
