/*
 * Checks which strength ids FinancialTexts appends for a set of statement figures, and in which
 * order. Small fixtures supply figures that leave the other rules quiet, a test changes the few
 * that matter, and Strengths runs the evaluator under a scripted picker. The table-driven cases
 * pin the thresholds of single rules and require that no draw happens. The remaining tests cover
 * the choice among rules that hold together: one id per group, at most three groups, and new ids
 * placed behind those already in the list.
 */
#include "tests/textengine/rules/rule_evaluation.h"

#include <QtTest>

namespace {

// Fixes the evaluator for the whole suite. The default industry 0 is the one whose thresholds the
// row comments quote, picks are the indices the picker answers in turn, and ids is the list as it
// stands before the evaluation.
RuleEvaluation Strengths(const FinancialStatementSet &statements, IndustryIndex industry = 0,
                         std::vector<quint32> picks = {}, std::vector<FinancialRuleId> ids = {})
{
    return Evaluate(&FinancialTexts::EvaluateStrengthRules, statements, industry, std::move(picks), std::move(ids));
}

// Revenue and operating cost level in both periods (gross margin 0.3), so
// that no revenue or margin rule holds by itself.
StatementFixture Trading()
{
    // Tests add to this base or set one of its lines again; the later amounts count, so a cost of
    // 50 set on top turns the gross margin from 0.3 into 0.5.
    StatementFixture statements;
    statements.Income(IncomeLine::Revenue, 100, 100).Income(IncomeLine::CostOfRevenue, 70, 70);
    return statements;
}

// Total assets 100 with fixed assets 30 and current assets 50: neither the
// fixed-asset nor the current-asset share rule holds.
StatementFixture Balanced()
{
    // The fixed-asset line is needed as well as the total: with total assets but no fixed assets
    // the share counts as 0 and rule 4 would join the expected ids.
    StatementFixture statements;
    statements.Asset(QStringLiteral("固定资产"), 30, 30)
        .Asset(QStringLiteral("流动资产合计"), 50, 50)
        .Asset(QStringLiteral("资产合计"), 100, 100);
    return statements;
}

}   // namespace

// Qt Test runs the private slots as tests and calls SingleRules once for each row that
// SingleRules_data adds.
class StrengthRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void SingleRules_data();
    void SingleRules();
    void DebtOfThePrintedTotal();
    void OneIdPerGroup();
    void AtMostThreeGroupsInTheOrderDrawn();
    void ThreeGroupsInGroupOrderWithoutADraw();
    void IdsAlreadyInTheListStayFirst();
};

void StrengthRulesTest::SingleRules_data()
{
    // The values streamed into a row must match these column types exactly and in this order,
    // which is why the industry is written as 0u and the ids as QList<int>.
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<IndustryIndex>("industry");
    QTest::addColumn<QList<int>>("expected");
    const QString yuan = QStringLiteral("元");
    // The comparison profit of 0 keeps rules 13 and 14 out, since one needs an earlier loss and
    // the other an earlier profit. Without revenue the margin rules stay quiet too.
    const auto profit = [](double net, double comparison = 0) {
        StatementFixture statements;
        statements.Income(IncomeLine::NetProfit, net, comparison);
        return statements;
    };

    QTest::newRow("nothing") << StatementFixture() << 0u << QList<int> {};
    // 0: profit scale.
    QTest::newRow("0 above 10 万元") << profit(10.01) << 0u << QList<int> {0};
    // The floor itself does not count: the profit has to exceed it.
    QTest::newRow("0 exactly 10 万元") << profit(10) << 0u << QList<int> {};
    // The same floor in the other unit: 10 万元 is 100000 元, so the unit of the statements decides
    // which number the profit is compared with.
    QTest::newRow("0 exactly 100000 元") << profit(100000).Unit(yuan) << 0u << QList<int> {};
    QTest::newRow("0 above 100000 元") << profit(100000.01).Unit(yuan) << 0u << QList<int> {0};
    // A period short of a full year is held to a quarter of the annual floor: 100000 / 4 = 25000
    // 元, or 10 / 4 = 2.5 万元 in the rows below.
    QTest::newRow("0 interim 元 above 25000") << profit(25000.01).Unit(yuan).FullYear(false) << 0u << QList<int> {0};
    QTest::newRow("0 interim 元 at 25000") << profit(25000).Unit(yuan).FullYear(false) << 0u << QList<int> {};
    QTest::newRow("0 interim 万元 above 2.5") << profit(2.51).FullYear(false) << 0u << QList<int> {0};
    QTest::newRow("0 interim 万元 at 2.5") << profit(2.5).FullYear(false) << 0u << QList<int> {};
    // Index 10 stands for no industry here. The floor of 10 万元 then does not apply, and a profit
    // of 0.01 is enough.
    QTest::newRow("0 no industry") << profit(0.01) << 10u << QList<int> {0};
    // Comparisons with NaN are false, so a missing number must not pass as a large profit.
    QTest::newRow("0 NaN profit") << profit(qQNaN()) << 0u << QList<int> {};
    // 2: operating margin above the floor (0.08 for industry 0), below 1.
    QTest::newRow("2 margin 0.09") << Trading().Income(IncomeLine::NetProfit, 5).Income(IncomeLine::OperatingProfit, 9)
                                   << 0u << QList<int> {2};
    // Operating profit 8 on revenue 100 gives exactly 0.08, and the floor is exclusive. The net
    // profit of 5 stays below 10, so that rule 0 does not add its own id.
    QTest::newRow("2 margin 0.08") << Trading().Income(IncomeLine::NetProfit, 5).Income(IncomeLine::OperatingProfit, 8)
                                   << 0u << QList<int> {};
    // The upper limit is exclusive as well: an operating profit equal to the revenue, 100 / 100 =
    // 1, is not taken as a strength.
    QTest::newRow("2 margin 1") << Trading().Income(IncomeLine::NetProfit, 5).Income(IncomeLine::OperatingProfit, 100)
                                << 0u << QList<int> {};
    // The margin of 0.09 would do, but rule 2 also asks for a net profit above 1 万元.
    QTest::newRow("2 profit not above 1 万元")
        << Trading().Income(IncomeLine::NetProfit, 1).Income(IncomeLine::OperatingProfit, 9) << 0u << QList<int> {};
    // 13 and 14: return to profit and continued profit.
    QTest::newRow("13 after a loss") << profit(5, -1) << 0u << QList<int> {13};
    // The figures are those of the row above; marking the comparison as cumulative is enough to
    // silence the rule. The cumulative rows for 14, 17 and 10 check the same condition.
    QTest::newRow("13 cumulative comparison") << profit(5, -1).Cumulative(true) << 0u << QList<int> {};
    QTest::newRow("14 after a profit") << profit(5, 1) << 0u << QList<int> {14};
    QTest::newRow("14 cumulative comparison") << profit(5, 1).Cumulative(true) << 0u << QList<int> {};
    // 1: gross margin above the norm + 0.05 and net margin up by more than 0.02.
    QTest::newRow("1 margin premium")
        << Trading().Income(IncomeLine::CostOfRevenue, 50, 50).Income(IncomeLine::NetProfit, 5) << 0u << QList<int> {1};
    // Net margin rises from 0 to 0.05, which is enough, so the gross margin of (100 - 61) / 100 =
    // 0.39 alone keeps rule 1 out.
    QTest::newRow("1 gross margin 0.39")
        << Trading().Income(IncomeLine::CostOfRevenue, 61, 61).Income(IncomeLine::NetProfit, 5) << 0u << QList<int> {};
    // A negative cost makes the gross margin above 100 %: no strength of
    // it (of the net margin's rise beside the costs' fall, 11, yes).
    QTest::newRow("1 a negative cost's margin")
        << Trading().Income(IncomeLine::CostOfRevenue, -70, 50).Income(IncomeLine::NetProfit, 5) << 0u << QList<int> {11};
    // Gross margin is 0.5, but net margin goes from 0.5 / 100 = 0.005 to 2 / 100 = 0.02, a rise of
    // 0.015 that is not above 0.02. Rule 14 holds because the comparison profit is positive.
    QTest::newRow("1 net margin up 0.02")
        << Trading().Income(IncomeLine::CostOfRevenue, 50, 50).Income(IncomeLine::NetProfit, 2, 0.5) << 0u
        << QList<int> {14};
    // 12 and 17: revenue growth.
    QTest::newRow("12 with 14") << Trading().Income(IncomeLine::Revenue, 110, 100).Income(IncomeLine::NetProfit, 5, 1)
                                << 0u << QList<int> {14, 12};
    // Revenue grows by the same 10 % as in the row above. With a comparison profit of 0 neither 14
    // nor 12 holds, so growth in revenue is not enough for 12.
    QTest::newRow("12 comparison without profit")
        << Trading().Income(IncomeLine::Revenue, 110, 100).Income(IncomeLine::NetProfit, 5, 0) << 0u << QList<int> {};
    QTest::newRow("17 first revenue") << StatementFixture().Income(IncomeLine::Revenue, 5, 0) << 0u << QList<int> {17};
    QTest::newRow("17 revenue not above 1 万元")
        << StatementFixture().Income(IncomeLine::Revenue, 1, 0) << 0u << QList<int> {};
    QTest::newRow("17 cumulative comparison")
        << StatementFixture().Income(IncomeLine::Revenue, 5, 0).Cumulative(true) << 0u << QList<int> {};
    // 16: other gains at least 0.3 of revenue.
    QTest::newRow("16 gains 30 of 100") << Trading().Income(IncomeLine::InvestmentIncome, 30) << 0u << QList<int> {16};
    QTest::newRow("16 gains 29.99 of 100")
        << Trading().Income(IncomeLine::InvestmentIncome, 29.99) << 0u << QList<int> {};
    // The gains are netted before the comparison: 40 - 11 = 29 of revenue 100, below 0.3.
    QTest::newRow("16 losses reduce the gains")
        << Trading().Income(IncomeLine::InvestmentIncome, 40).Income(IncomeLine::CreditImpairmentLoss, -11) << 0u
        << QList<int> {};
    // The 2018 form prints the same loss positive, a reversal negative.
    QTest::newRow("16 a 2018 loss reduces the gains") << Trading()
                                                             .Income(IncomeLine::InvestmentIncome, 40)
                                                             .Income(IncomeLine::CreditImpairmentLoss, 11)
                                                             .ImpairmentSign(-1)
                                                      << 0u << QList<int> {};
    // With the default sign a positive impairment line adds to the gains: 20 + 10 = 30 of 100,
    // which just reaches the inclusive limit.
    QTest::newRow("16 a 2019 reversal is a gain")
        << Trading().Income(IncomeLine::InvestmentIncome, 20).Income(IncomeLine::AssetImpairmentLoss, 10) << 0u
        << QList<int> {16};
    // The sign of -1 turns the printed -10 into a gain of 10, so the sum is 30 again.
    QTest::newRow("16 a 2018 reversal is a gain") << Trading()
                                                         .Income(IncomeLine::InvestmentIncome, 20)
                                                         .Income(IncomeLine::AssetImpairmentLoss, -10)
                                                         .ImpairmentSign(-1)
                                                  << 0u << QList<int> {16};
    // 3: asset turnover at least midpoint + width / 5 (2.2 for industry 0).
    QTest::newRow("3 turnover exactly 2.2")
        << Balanced().Income(IncomeLine::Revenue, 220, 220).Income(IncomeLine::CostOfRevenue, 160, 160) << 0u
        << QList<int> {3};
    // 218 / 100 = 2.18 falls just short. Revenue and cost are level in both periods, which keeps
    // the growth and cost rules quiet.
    QTest::newRow("3 turnover 2.18")
        << Balanced().Income(IncomeLine::Revenue, 218, 218).Income(IncomeLine::CostOfRevenue, 160, 160) << 0u
        << QList<int> {};
    // 4 and 5: asset shares.
    QTest::newRow("4 fixed assets 29 of 100")
        << StatementFixture().Asset(QStringLiteral("固定资产"), 29, 29).Asset(QStringLiteral("资产合计"), 100, 100)
        << 0u << QList<int> {4};
    // An absent line counts as a share of 0, not as unknown, so total assets alone are enough for
    // rule 4.
    QTest::newRow("4 no fixed assets") << StatementFixture().Asset(QStringLiteral("资产合计"), 100, 100) << 0u
                                       << QList<int> {4};
    QTest::newRow("4 fixed assets under 固定资产净额")
        << StatementFixture().Asset(QStringLiteral("固定资产净额"), 29, 29).Asset(QStringLiteral("资产合计"), 100, 100)
        << 0u << QList<int> {4};
    // This shows that the name is recognised: were the line ignored, fixed assets would count as 0
    // and rule 4 would hold. At 30 of 100 the share is no longer low enough.
    QTest::newRow("4 fixed assets 30 under 固定资产合计")
        << StatementFixture().Asset(QStringLiteral("固定资产合计"), 30, 30).Asset(QStringLiteral("资产合计"), 100, 100)
        << 0u << QList<int> {};
    // Fixed assets stay at 30 of 100, so that rule 4 is out and only the current-asset share
    // varies.
    const auto currentAssets = [](double amount) {
        StatementFixture statements;
        statements.Asset(QStringLiteral("固定资产"), 30, 30)
            .Asset(QStringLiteral("流动资产合计"), amount, amount)
            .Asset(QStringLiteral("资产合计"), 100, 100);
        return statements;
    };
    QTest::newRow("5 current assets 71 of 100") << currentAssets(71) << 0u << QList<int> {5};
    QTest::newRow("5 current assets 70 of 100") << currentAssets(70) << 0u << QList<int> {};
    // 6 and 7: low debt (debt ratio below 0.5 for industry 0).
    const auto debt = [](double currentLiabilities, double totalLiabilities, double cash) {
        // Total assets of 100 make the total liabilities read directly as a percentage, and the
        // balanced shares keep rules 4 and 5 out. The amounts added here are closing ones, with 0
        // at the opening date.
        StatementFixture statements = Balanced();
        statements.Liability(QStringLiteral("流动负债合计"), 0, currentLiabilities)
            .Liability(QStringLiteral("负债总计"), 0, totalLiabilities)
            .Asset(QStringLiteral("货币资金"), 0, cash);
        return statements;
    };
    QTest::newRow("6 current share exactly 0.7") << debt(28, 40, 0) << 0u << QList<int> {6};
    // 27.9 / 40 = 0.6975, just under the share of 0.7 that the row above meets exactly with 28 /
    // 40.
    QTest::newRow("6 current share 0.6975") << debt(27.9, 40, 0) << 0u << QList<int> {};
    // The current share 35 / 50 = 0.7 is sufficient, but the debt ratio 50 / 100 must be below
    // 0.5, not equal to it.
    QTest::newRow("6 debt ratio 0.5") << debt(35, 50, 0) << 0u << QList<int> {};
    // The current share is only 10 / 40 = 0.25, which excludes rule 6 and leaves the cash of 6
    // against current liabilities of 10 to bring in rule 7.
    QTest::newRow("7 strong solvency") << debt(10, 40, 6) << 0u << QList<int> {7};
    QTest::newRow("7 cash at the floor") << debt(10, 40, 5) << 0u << QList<int> {};
    // The printed total is 0, so it is made up from current 10 and long-term 30. That gives 40,
    // the same debt as in the strong solvency row.
    QTest::newRow("7 total from its parts")
        << debt(10, 0, 6).Liability(QStringLiteral("长期负债合计"), 0, 30) << 0u << QList<int> {7};
    // Without an industry the debt test needs a negative ratio, and a zero
    // turnover meets the zero turnover threshold.
    QTest::newRow("7 no industry") << debt(10, 40, 6) << 10u << QList<int> {3};
    // 8 and 9: owners' equity.
    QTest::newRow("8 equity grew") << StatementFixture().Equity(QStringLiteral("所有者权益(或股东权益)合计"), 10, 20)
                                   << 0u << QList<int> {8};
    QTest::newRow("8 equity 1 万元") << StatementFixture().Equity(QStringLiteral("所有者权益(或股东权益)合计"), 0, 1)
                                     << 0u << QList<int> {};
    // The two names denote one line. Keeping the shorter one would let equity grow from 0 to 100,
    // and adding both from 5 to 105; either would trigger rule 8. With the longer one alone equity
    // stays at 5.
    QTest::newRow("8 later longer name replaces the shorter") << StatementFixture()
                                                                     .Equity(QStringLiteral("实收资本"), 0, 100)
                                                                     .Equity(QStringLiteral("实收资本(或股本)"), 5, 5)
                                                              << 0u << QList<int> {};
    // Both lines are summed, 40 + 10.01 = 50.01. Equal opening and closing amounts keep rule 8,
    // which needs growth, out of the result.
    QTest::newRow("9 retained earnings above 50 万元") << StatementFixture()
                                                              .Equity(QStringLiteral("未分配利润"), 40, 40)
                                                              .Equity(QStringLiteral("盈余公积"), 10.01, 10.01)
                                                       << 0u << QList<int> {9};
    QTest::newRow("9 retained earnings 50 万元")
        << StatementFixture().Equity(QStringLiteral("未分配利润"), 40, 40).Equity(QStringLiteral("盈余公积"), 10, 10)
        << 0u << QList<int> {};
    // 10 and 11: cost control.
    QTest::newRow("10 cost down, gross margin up")
        << Trading().Income(IncomeLine::CostOfRevenue, 60, 70) << 0u << QList<int> {10};
    QTest::newRow("10 cumulative comparison")
        << Trading().Income(IncomeLine::CostOfRevenue, 60, 70).Cumulative(true) << 0u << QList<int> {};
    // Selling expenses halve while net margin rises from 0 to 0.05. The operating cost is level,
    // so rule 10 does not hold beside it.
    QTest::newRow("11 costs down, net margin up")
        << Trading().Income(IncomeLine::SellingExpenses, 10, 20).Income(IncomeLine::NetProfit, 5, 0) << 0u
        << QList<int> {11};
    QTest::newRow("11 net margin level") << Trading().Income(IncomeLine::SellingExpenses, 10, 20) << 0u
                                         << QList<int> {};
    // 15: receivable turnover above midpoint + width / 5 (15.8 for industry 0).
    QTest::newRow("15 turnover 20") << Trading().Asset(QStringLiteral("应收账款"), 5, 5) << 0u << QList<int> {15};
    // 100 / 10 = 10 is below 15.8. Opening and closing receivables are equal, so the average is
    // plain to see. No total assets are given, hence no asset-share rule joins in.
    QTest::newRow("15 turnover 10") << Trading().Asset(QStringLiteral("应收账款"), 10, 10) << 0u << QList<int> {};
    // 18: short-term loans repaid.
    QTest::newRow("18 repaid") << StatementFixture().Liability(QStringLiteral("短期借款"), 1.01, 0) << 0u
                               << QList<int> {18};
    QTest::newRow("18 opening only 1 万元")
        << StatementFixture().Liability(QStringLiteral("短期借款"), 1, 0) << 0u << QList<int> {};
    // Any remaining closing balance, even 0.01, defeats the rule, however much was paid back.
    QTest::newRow("18 not repaid in full")
        << StatementFixture().Liability(QStringLiteral("短期借款"), 9, 0.01) << 0u << QList<int> {};
}

void StrengthRulesTest::SingleRules()
{
    QFETCH(StatementFixture, statements);
    QFETCH(IndustryIndex, industry);
    QFETCH(QList<int>, expected);
    const RuleEvaluation evaluation = Strengths(statements, industry);
    QCOMPARE(evaluation.ids, expected);
    // No row may need a draw: the ids it expects come from different groups and number at most
    // three. A new row with two rules of one group would record a bound and fail here.
    QVERIFY(evaluation.bounds.empty());
}

// Claims below their heading, 负债合计 printed 40 against its parts' 28 + 13:
// the current share is the printed total's, 0.7, and the low debt holds.
void StrengthRulesTest::DebtOfThePrintedTotal()
{
    QCOMPARE(Strengths(ClaimsBelowTheirHeading(28, 13, 40)).ids, QList<int> {6});
    // The parts are unchanged; only the printed total moves, to 41. The share becomes 28 / 41,
    // about 0.683, and drops below 0.7.
    QCOMPARE(Strengths(ClaimsBelowTheirHeading(28, 13, 41)).ids, QList<int> {});
}

void StrengthRulesTest::OneIdPerGroup()
{
    // Rules 0, 2 and 14 all hold: one of them, drawn over three.
    const StatementFixture statements =
        Trading().Income(IncomeLine::NetProfit, 50, 1).Income(IncomeLine::OperatingProfit, 60);
    // The index picks from the candidates in the order 0, 2, 14, so answer 0 gives id 0 and answer
    // 2 gives id 14.
    QCOMPARE(Strengths(statements, 0, {0}).ids, QList<int> {0});
    QCOMPARE(Strengths(statements, 0, {2}).ids, QList<int> {14});
    const RuleEvaluation evaluation = Strengths(statements, 0, {1});
    QCOMPARE(evaluation.ids, QList<int> {2});
    // A recorded bound is the highest index allowed, not the number of candidates: 2 for three of
    // them. There is one entry because a single group needs no draw among groups.
    QCOMPARE(evaluation.bounds, std::vector<quint32> {2});
}

void StrengthRulesTest::AtMostThreeGroupsInTheOrderDrawn()
{
    // Groups 1 (id 0), 3 (16), 4 (4), 6 (8) and 9 (18).
    const StatementFixture statements = StatementFixture()
                                            .Income(IncomeLine::NetProfit, 20)
                                            .Income(IncomeLine::Revenue, 0.5, 0.5)
                                            .Income(IncomeLine::CostOfRevenue, 0.4, 0.4)
                                            .Income(IncomeLine::OtherIncome, 1)
                                            .Asset(QStringLiteral("资产合计"), 100, 100)
                                            .Liability(QStringLiteral("短期借款"), 5, 0)
                                            .Equity(QStringLiteral("所有者权益(或股东权益)合计"), 10, 20);
    // Each draw removes its group and keeps the others in order. Index 4 of 1, 3, 4, 6, 9 is group
    // 9, index 0 of 1, 3, 4, 6 is group 1, and index 1 of 3, 4, 6 is group 4.
    const RuleEvaluation evaluation = Strengths(statements, 0, {4, 0, 1});
    QCOMPARE(evaluation.ids, (QList<int> {18, 0, 4}));
    // The bounds shrink by one per draw as the groups run out, and drawing ends after the third.
    QCOMPARE(evaluation.bounds, (std::vector<quint32> {4, 3, 2}));
}

void StrengthRulesTest::ThreeGroupsInGroupOrderWithoutADraw()
{
    // The loan is added before the assets on purpose of the check: the ids must still come out by
    // group, 4 before 18, and not in the order of the lines.
    const StatementFixture statements = StatementFixture()
                                            .Income(IncomeLine::NetProfit, 20)
                                            .Liability(QStringLiteral("短期借款"), 5, 0)
                                            .Asset(QStringLiteral("资产合计"), 100, 100);
    const RuleEvaluation evaluation = Strengths(statements);
    QCOMPARE(evaluation.ids, (QList<int> {0, 4, 18}));
    QVERIFY(evaluation.bounds.empty());
}

void StrengthRulesTest::IdsAlreadyInTheListStayFirst()
{
    // The list starts with two ids that these figures do not produce. They must survive unsorted,
    // with the new id 0 behind them although it is the smallest.
    const RuleEvaluation evaluation = Strengths(StatementFixture().Income(IncomeLine::NetProfit, 20), 0, {}, {77, 3});
    QCOMPARE(evaluation.ids, (QList<int> {77, 3, 0}));
}

// Runs the tests with a core application, without a GUI. The moc output has to be included below
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(StrengthRulesTest)
#include "strength_rules_test.moc"
