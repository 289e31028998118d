/*
 * Feeds small invented statements to EvaluateWeaknessRules and compares the rule ids it returns
 * and the bounds of the draws it asks for. Statements start from a company on which no rule holds,
 * or from an empty fixture where cash or fixed assets must differ, so that an expected id can be
 * traced to the lines a row adds. The table test fixes the rules' limits; the later tests script
 * the draws to fix how ids of one group share a draw, how groups are drawn and how ids already in
 * the list are kept. One test reads WeaknessFigures directly, without running the rules.
 */
#include "tests/textengine/rules/rule_evaluation.h"
#include "textengine/rules/weakness_figures.h"

#include <QtTest>

namespace {

// Picks are the scripted answers to the draws, in the order the rules ask for them, and ids is the
// list the rules find already filled. A bound in the result is the highest answer allowed, not the
// number of candidates: two candidates give a bound of 1, and pick 1 takes the second.
RuleEvaluation Weaknesses(const FinancialStatementSet &statements, IndustryIndex industry = 0,
                          std::vector<quint32> picks = {}, std::vector<FinancialRuleId> ids = {})
{
    return Evaluate(&FinancialTexts::EvaluateWeaknessRules, statements, industry, std::move(picks), std::move(ids));
}

// A quiet company in 万元: cash and fixed assets level at 100, revenue 100
// against 100 with a gross margin of 0.5. No weakness rule holds.
StatementFixture Quiet(double scale = 1)
{
    // Equal columns give no growth or decline, and the margin of 0.5 lies well above 0.25, below
    // which industry 0 misses its norm. Many rows below build on these amounts, so a change here
    // can add ids to rows that have nothing to do with it.
    StatementFixture statements;
    statements.Asset(QStringLiteral("货币资金"), 100 * scale, 100 * scale)
        .Asset(QStringLiteral("固定资产"), 100 * scale, 100 * scale)
        .Income(IncomeLine::Revenue, 100 * scale, 100 * scale)
        .Income(IncomeLine::CostOfRevenue, 50 * scale, 50 * scale);
    // Amounts count as 万元 unless a unit is set. With scale 10000 the cash is 1000000 元, again 100
    // 万元, so the company keeps its size and has to stay quiet; another scale would change its size
    // too.
    if (scale != 1)
        statements.Unit(QStringLiteral("元"));
    return statements;
}

// The quiet company with other lines in place of its own (later items of
// the same name would not be found).
StatementFixture QuietWith(std::initializer_list<std::pair<IncomeLine, std::pair<double, double>>> lines)
{
    StatementFixture statements = Quiet();
    // Income puts new amounts in place of Quiet's line. Cash and fixed assets are not exchanged
    // this way: a second item of the same name would not be found, so rows that need other amounts
    // there start from an empty fixture.
    for (const auto &[line, amounts] : lines)
        statements.Income(line, amounts.first, amounts.second);
    return statements;
}

}   // namespace

class WeaknessRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void SingleRules_data();
    void SingleRules();
    void TotalLiabilitiesOfThePrintedTotal();
    void IdsThatHoldTogetherShareADraw();
    void AtMostThreeGroupsInTheOrderDrawn();
    void IdsAlreadyInTheListStayFirst();
};

// A row holds the statements, an industry index and the ids in the order the rules add them. That
// order follows the groups, not the numbers: 69 comes before 55, and 65 before 45. Many limits are
// fixed by a pair of rows, one on each side, so a changed limit means changing both.
void WeaknessRulesTest::SingleRules_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<IndustryIndex>("industry");
    QTest::addColumn<QList<int>>("expected");
    using Amounts = std::pair<double, double>;

    QTest::newRow("quiet company") << Quiet() << 0u << QList<int> {};
    QTest::newRow("quiet company in 元") << Quiet(10000) << 0u << QList<int> {};

    // Group 1: revenue.
    const auto revenue = [](double current, double comparison) {
        // Revenue is a few 万元 at most in these rows. Cost has to go to 0 with it, since the quiet
        // company's 50 万元 of cost would exceed the revenue and bring in 23 and 50.
        StatementFixture statements = Quiet(10000);
        statements.Income(IncomeLine::Revenue, current, comparison).Income(IncomeLine::CostOfRevenue, 0, 0);
        return statements;
    };
    // 20000 元 is 2 万元, and the limit of 21 includes it. Revenue has also fallen by 0.6 here, yet
    // 19 stays out and no draw is made, so the small amount takes precedence over the decline. At
    // 20000.01 元 the decline decides and 19 holds.
    QTest::newRow("21 revenue exactly 20000 元") << revenue(20000, 50000) << 0u << QList<int> {21};
    QTest::newRow("19 revenue 20000.01 元") << revenue(20000.01, 50000) << 0u << QList<int> {19};
    // 30000 after 50000 is a decline of 0.4. Id 20 reaches up to and including 0.5; the decline of
    // about 0.6 in the row before already belongs to 19.
    QTest::newRow("20 decline 0.4") << revenue(30000, 50000) << 0u << QList<int> {20};
    QTest::newRow("20 decline exactly 0.5") << revenue(25000, 50000) << 0u << QList<int> {20};
    // Same amounts as the decline of 0.4, but the second column is now the year to date and not an
    // earlier period, so no decline may be formed from the two.
    QTest::newRow("20 cumulative comparison") << revenue(30000, 50000).Cumulative(true) << 0u << QList<int> {};
    // Beside a month the second column is the year to date, the revenue read.
    QTest::newRow("21 cumulative comparison") << revenue(2000, 20000).Cumulative(true) << 0u << QList<int> {21};
    // No revenue, no margin to fall short: no 50 beside 22.
    QTest::newRow("22 without a margin")
        << QuietWith({{IncomeLine::Revenue, Amounts {0, 100}}, {IncomeLine::CostOfRevenue, Amounts {0, 50}}}) << 0u
        << QList<int> {22};
    // Cost 101 against revenue 100 gives a margin of -0.01, which also misses the norm. Id 50
    // belongs to another group than 23, so both are kept without a draw.
    QTest::newRow("23 revenue below cost")
        << QuietWith({{IncomeLine::CostOfRevenue, Amounts {101, 50}}}) << 0u << QList<int> {23, 50};
    QTest::newRow("42 other gains above 0.6 of revenue")
        << QuietWith({{IncomeLine::OtherIncome, Amounts {60.01, 0}}}) << 0u << QList<int> {42};
    QTest::newRow("42 other gains 0.6 of revenue")
        << QuietWith({{IncomeLine::OtherIncome, Amounts {60, 0}}}) << 0u << QList<int> {};
    // An impairment line by its form: a reversal is a gain, a loss none.
    QTest::newRow("42 a 2019 credit impairment reversal")
        << QuietWith({{IncomeLine::CreditImpairmentLoss, Amounts {70, 0}}}) << 0u << QList<int> {42};
    QTest::newRow("42 a 2018 credit impairment reversal")
        << QuietWith({{IncomeLine::CreditImpairmentLoss, Amounts {-70, 0}}}).ImpairmentSign(-1) << 0u
        << QList<int> {42};
    QTest::newRow("42 a 2018 credit impairment loss")
        << QuietWith({{IncomeLine::CreditImpairmentLoss, Amounts {70, 0}}}).ImpairmentSign(-1) << 0u << QList<int> {};

    // Group 3: expenses.
    QTest::newRow("24 R&D above revenue, 31 its share")
        << QuietWith({{IncomeLine::ResearchExpenses, Amounts {100.5, 100.5}}}) << 0u << QList<int> {24, 31};
    // An expense as large as revenue is not yet above it. The equal comparison column shows no
    // growth, which keeps the growth rules out as well.
    QTest::newRow("24 expense equal to revenue")
        << QuietWith({{IncomeLine::FinanceExpenses, Amounts {100, 100}}}) << 0u << QList<int> {};
    // Selling expenses of 12 after 10 grow by 0.2, less than the revenue's 0.25, and 26 still
    // holds; growth of 0.14 in the next row is too little. At 0.12 of revenue they stay under
    // industry 0's limit of 0.28, so 28 does not join.
    QTest::newRow("26 growth 0.2 against revenue growth 0.25")
        << QuietWith({{IncomeLine::Revenue, Amounts {100, 80}}, {IncomeLine::SellingExpenses, Amounts {12, 10}}}) << 0u
        << QList<int> {26};
    QTest::newRow("26 growth 0.14 against revenue growth 0.25")
        << QuietWith({{IncomeLine::Revenue, Amounts {100, 80}}, {IncomeLine::SellingExpenses, Amounts {11.4, 10}}})
        << 0u << QList<int> {};
    // Selling expenses double here, but a comparison revenue of 0 gives no growth rate to hold
    // them against, so the rule has to stay silent.
    QTest::newRow("26 comparison revenue 0")
        << QuietWith({{IncomeLine::Revenue, Amounts {100, 0}}, {IncomeLine::SellingExpenses, Amounts {20, 10}}}) << 0u
        << QList<int> {};
    // With level revenue the growth has to lie above 0.15: 11.6 after 10 is 0.16 and holds, 11.5
    // after 10 is exactly 0.15 and does not.
    QTest::newRow("27 growth above 0.15 with level revenue")
        << QuietWith({{IncomeLine::AdministrativeExpenses, Amounts {11.6, 10}}}) << 0u << QList<int> {27};
    QTest::newRow("27 growth 0.15 with level revenue")
        << QuietWith({{IncomeLine::AdministrativeExpenses, Amounts {11.5, 10}}}) << 0u << QList<int> {};
    // Index 10 stands for a company without an industry, whose limit is 0.08. The same 9 of 100 is
    // measured against 0.28 under industry 0 and passes there.
    QTest::newRow("28 no industry: ratio above 0.08")
        << QuietWith({{IncomeLine::SellingExpenses, Amounts {9, 9}}}) << 10u << QList<int> {28};
    QTest::newRow("28 industry 0: ratio 0.09 below 0.28")
        << QuietWith({{IncomeLine::SellingExpenses, Amounts {9, 9}}}) << 0u << QList<int> {};
    // The three expenses add up to 20 + 20 + 60.01 = 100.01 against revenue of 100. The empty list
    // in this row is never compared, because SingleRules recognises the row by its tag and returns
    // early.
    QTest::newRow("37 period expenses above revenue")
        << QuietWith({{IncomeLine::SellingExpenses, Amounts {20, 20}},
                      {IncomeLine::AdministrativeExpenses, Amounts {20, 20}},
                      {IncomeLine::FinanceExpenses, Amounts {60.01, 60.01}}})
        << 10u << QList<int> {};   // checked below with its draw

    // Group 4: research and development.
    QTest::newRow("30 cut exactly 0.3 is below 0.3*")
        << QuietWith({{IncomeLine::ResearchExpenses, Amounts {7, 10}}}) << 0u << QList<int> {};
    // 6.99 after 10 is a cut of 0.301. At about 0.07 of revenue the expense stays far from the 0.2
    // of id 31.
    QTest::newRow("30 cut 0.301") << QuietWith({{IncomeLine::ResearchExpenses, Amounts {6.99, 10}}}) << 0u
                                  << QList<int> {30};
    QTest::newRow("31 R&D above 0.2 of revenue")
        << QuietWith({{IncomeLine::ResearchExpenses, Amounts {20.01, 20.01}}}) << 0u << QList<int> {31};

    // Groups 5 to 8.
    QTest::newRow("34 negative other receivables")
        << Quiet().Asset(QStringLiteral("其他应收款"), 0, -0.11) << 0u << QList<int> {34};
    // A negative balance counts from below -0.1 万元, so -0.1 itself does not hold while -0.11 does.
    // The limit is not shared by the other negative balances: taxes under 76 hold at -0.02
    // already.
    QTest::newRow("34 other receivables -0.1")
        << Quiet().Asset(QStringLiteral("其他应收款"), 0, -0.1) << 0u << QList<int> {};
    QTest::newRow("36 negative other payables")
        << Quiet().Liability(QStringLiteral("其他应付款"), 0, -0.2) << 0u << QList<int> {36};
    QTest::newRow("38 loss in both periods")
        << QuietWith({{IncomeLine::NetProfit, Amounts {-1, -1}}}) << 0u << QList<int> {38};
    // With a cumulative second column both amounts belong to the same year, so -1 twice is not a
    // loss in two periods.
    QTest::newRow("38 cumulative comparison")
        << QuietWith({{IncomeLine::NetProfit, Amounts {-1, -1}}}).Cumulative(true) << 0u << QList<int> {};
    // Cash of 9.99 is below 10 万元, and its fall from 100, about 0.9, also passes the 0.15 of id
    // 55. The ids come from two groups, so both are expected.
    QTest::newRow("69 cash below 10 万元") << StatementFixture()
                                                  .Asset(QStringLiteral("货币资金"), 100, 9.99)
                                                  .Asset(QStringLiteral("固定资产"), 1, 1)
                                                  .Income(IncomeLine::Revenue, 100, 100)
                                           << 0u << QList<int> {69, 55};
    // Rows work on copies because the fixture's calls change the object they are made on. The
    // capital of 100 also keeps equity positive: a retained profit of -2.5 leaves 97.5, far from
    // the -1 万元 of id 62.
    const StatementFixture capital = Quiet().Equity(QStringLiteral("实收资本"), 100, 100);
    QTest::newRow("39 retained profit -2.5 from 0")
        << StatementFixture(capital).Equity(QStringLiteral("未分配利润"), 0, -2.5) << 0u << QList<int> {39};
    QTest::newRow("39 retained profit -2.4 from 0")
        << StatementFixture(capital).Equity(QStringLiteral("未分配利润"), 0, -2.4) << 0u << QList<int> {};
    // A first year's empty opening column is no opening of 0 to fall from.
    QTest::newRow("39 retained profit -2.5 in a first year")
        << StatementFixture(capital).Equity(QStringLiteral("未分配利润"), 0, -2.5).OpeningEmpty() << 0u
        << QList<int> {};
    // When the whole capital goes, 41 stays out and the result is 40: equity falls from 100 to 0
    // with it, far beyond the limit of 0.25.
    QTest::newRow("41 capital cut to 0") << Quiet().Equity(QStringLiteral("实收资本"), 100, 0) << 0u << QList<int> {40};

    // Groups 9 to 22.
    QTest::newRow("43 no fixed or intangible assets")
        << StatementFixture().Asset(QStringLiteral("货币资金"), 100, 100).Income(IncomeLine::Revenue, 100, 100) << 0u
        << QList<int> {43};
    QTest::newRow("43 intangible assets only") << StatementFixture()
                                                      .Asset(QStringLiteral("货币资金"), 100, 100)
                                                      .Asset(QStringLiteral("无形资产"), 5, 5)
                                                      .Income(IncomeLine::Revenue, 100, 100)
                                               << 0u << QList<int> {};
    QTest::newRow("68 gross margin at the norm - 0.1")
        << QuietWith({{IncomeLine::CostOfRevenue, Amounts {75, 50}}}) << 0u << QList<int> {};
    // Industry 0 has a gross margin norm of 0.35, so the limit is 0.25. Cost 75 lies exactly on it
    // and passes; cost 76 gives 0.24 and holds. Without net profit the answer is 50; with a net
    // margin of 10 / 100, which reaches its own norm, it is 68 instead.
    QTest::newRow("50 gross margin below, no profit")
        << QuietWith({{IncomeLine::CostOfRevenue, Amounts {76, 50}}}) << 0u << QList<int> {50};
    QTest::newRow("68 gross margin below, net margin at the norm")
        << QuietWith({{IncomeLine::CostOfRevenue, Amounts {76, 50}}, {IncomeLine::NetProfit, Amounts {10, 10}}}) << 0u
        << QList<int> {68};
    // Halving from 10 counts as long as 5 万元 remain. At 4.99 the fall is even larger, but the
    // amount is under the floor and the rule is silent.
    QTest::newRow("57 current assets exactly 5 after a fall")
        << Quiet().Asset(QStringLiteral("流动资产合计"), 10, 5) << 0u << QList<int> {57};
    QTest::newRow("57 current assets 4.99")
        << Quiet().Asset(QStringLiteral("流动资产合计"), 10, 4.99) << 0u << QList<int> {};
    // An opening of 0 gives no growth rate, yet the rise to 5 still has to be reported.
    QTest::newRow("59 payables from an opening of 0")
        << Quiet().Liability(QStringLiteral("应付账款"), 0, 5) << 0u << QList<int> {59};
    // No total of current liabilities is given, so the rule has to hold without that base. A rise
    // of 6 is enough; 4.99 in the next row is not.
    QTest::newRow("72 new loans without current liabilities")
        << Quiet().Liability(QStringLiteral("短期借款"), 0, 6) << 0u << QList<int> {72};
    QTest::newRow("72 new loans below 5 万元")
        << Quiet().Liability(QStringLiteral("短期借款"), 0, 4.99) << 0u << QList<int> {};
    // An empty opening column says nothing about earlier loans, so the same 6 may not be taken for
    // new borrowing.
    QTest::newRow("72 loans in a first year")
        << Quiet().Liability(QStringLiteral("短期借款"), 0, 6).OpeningEmpty() << 0u << QList<int> {};
    QTest::newRow("75 taxes payable 0.1 is below 0.1*")
        << Quiet().Liability(QStringLiteral("应交税费"), 0, 0.1) << 0u << QList<int> {};
    QTest::newRow("75 taxes payable 0.11")
        << Quiet().Liability(QStringLiteral("应交税费"), 0, 0.11) << 0u << QList<int> {75};
    QTest::newRow("76 negative taxes under 应交税金")
        << Quiet().Liability(QStringLiteral("应交税金"), 0, -0.02) << 0u << QList<int> {76};
    // Income tax rises from 2 to 3, by half, while revenue does not move.
    QTest::newRow("77 income tax up, revenue level")
        << QuietWith({{IncomeLine::IncomeTaxExpense, Amounts {3, 2}}}) << 0u << QList<int> {77};
    const auto idle = [](double opening) {
        // The closing amount is fixed at 100 and the opening varies. An opening of 100.0000001
        // already counts as movement, so a comparison with a tolerance of 1e-7 or more would break
        // the second row.
        StatementFixture statements = Quiet();
        statements.Asset(QStringLiteral("长期股权投资"), opening, 100)
            .Asset(QStringLiteral("流动资产合计"), 300, 300)
            .Asset(QStringLiteral("资产合计"), 800, 800);
        return statements;
    };
    QTest::newRow("78 unchanged investment") << idle(100) << 0u << QList<int> {78};
    QTest::newRow("78 moved by 1e-7") << idle(100.0000001) << 0u << QList<int> {};
    const auto cashJump = [](double decrease) {
        // Cash rises from 10 to 40, by 30, while inventory falls by the given amount to 0. The
        // rise is 3.33 times a decrease of 9 and exactly 3 times one of 10; the first holds and
        // the second does not, which puts the limit between them. The fixture starts empty because
        // Quiet already has a cash line.
        StatementFixture statements;
        statements.Asset(QStringLiteral("货币资金"), 10, 40)
            .Asset(QStringLiteral("存货"), decrease, 0)
            .Asset(QStringLiteral("固定资产"), 100, 100)
            .Income(IncomeLine::Revenue, 100, 100)
            .Income(IncomeLine::CostOfRevenue, 50, 50)
            .Income(IncomeLine::NetProfit, -1);
        return statements;
    };
    QTest::newRow("56 cash jump above the largest decrease 9") << cashJump(9) << 0u << QList<int> {56};
    QTest::newRow("56 cash jump against a decrease of 10") << cashJump(10) << 0u << QList<int> {};
    QTest::newRow("64 prepayments share")
        << Quiet().Asset(QStringLiteral("预付款项"), 0, 31).Asset(QStringLiteral("流动资产合计"), 100, 100) << 0u
        << QList<int> {64};
    // Balances against a liquid base: current assets 200 and current and
    // non-current liabilities of 100 at both dates.
    const auto liquid = []() {
        StatementFixture statements = Quiet();
        statements.Asset(QStringLiteral("流动资产合计"), 200, 200)
            .Liability(QStringLiteral("流动负债合计"), 100, 100)
            .Liability(QStringLiteral("非流动负债合计"), 100, 100);
        return statements;
    };
    // Shows that the base alone brings in no id. If this row fails, look here before the rows that
    // add a line to liquid().
    QTest::newRow("liquid base") << liquid() << 0u << QList<int> {};
    // Inventory grows by 0.4 to 140, against a cost of just 50. Growth of 0.3 in the next row does
    // not hold.
    QTest::newRow("25 inventory up 0.4, slow turnover")
        << Quiet().Asset(QStringLiteral("存货"), 100, 140) << 0u << QList<int> {25};
    QTest::newRow("25 inventory up 0.3") << Quiet().Asset(QStringLiteral("存货"), 100, 130) << 0u << QList<int> {};
    QTest::newRow("29 administrative ratio above 0.16")
        << QuietWith({{IncomeLine::AdministrativeExpenses, Amounts {16.01, 16.01}}}) << 0u << QList<int> {29};
    QTest::newRow("29 administrative ratio 0.1599")
        << QuietWith({{IncomeLine::AdministrativeExpenses, Amounts {15.99, 15.99}}}) << 0u << QList<int> {};
    QTest::newRow("32 other receivables 0.4 of current assets")
        << Quiet().Asset(QStringLiteral("其他应收款"), 0, 40).Asset(QStringLiteral("流动资产合计"), 100, 100) << 0u
        << QList<int> {32};
    QTest::newRow("32 other receivables 0.24 of current assets")
        << Quiet().Asset(QStringLiteral("其他应收款"), 0, 24).Asset(QStringLiteral("流动资产合计"), 100, 100) << 0u
        << QList<int> {};
    QTest::newRow("33 other receivables up 0.6")
        << Quiet().Asset(QStringLiteral("其他应收款"), 10, 16) << 0u << QList<int> {33};
    QTest::newRow("33 other receivables up 0.5")
        << Quiet().Asset(QStringLiteral("其他应收款"), 10, 15) << 0u << QList<int> {};
    // This limit includes its own value: 0.45 holds and 0.4499 does not. Others exclude theirs,
    // such as the growth of 0.5 for id 33 and the share of 0.3 for id 46, so the comparisons
    // cannot be made alike.
    QTest::newRow("35 other payables exactly 0.45")
        << StatementFixture(liquid()).Liability(QStringLiteral("其他应付款"), 0, 45) << 0u << QList<int> {35};
    QTest::newRow("35 other payables 0.4499")
        << StatementFixture(liquid()).Liability(QStringLiteral("其他应付款"), 0, 44.99) << 0u << QList<int> {};
    // Printing the total directly lets equity move without a capital line, which could bring in 41
    // beside the id under test.
    const QString equityTotal = QStringLiteral("所有者权益(或股东权益)合计");
    QTest::newRow("40 equity down 0.26") << Quiet().Equity(equityTotal, 100, 74) << 0u << QList<int> {40};
    QTest::newRow("40 equity down 0.25") << Quiet().Equity(equityTotal, 100, 75) << 0u << QList<int> {};
    // Capital is the one equity line here, so equity falls by the same 0.21. That is under the
    // 0.25 of id 40, and 41 stands alone.
    QTest::newRow("41 capital down 0.21")
        << Quiet().Equity(QStringLiteral("实收资本"), 100, 79) << 0u << QList<int> {41};
    QTest::newRow("41 capital down 0.2") << Quiet().Equity(QStringLiteral("实收资本"), 100, 80) << 0u << QList<int> {};
    // Receivables are as large as the revenue in both of these rows. Inventory decides between
    // them: 2 万元 is enough, 1 万元 is not.
    QTest::newRow("44 slow collection with inventory")
        << Quiet().Asset(QStringLiteral("应收账款"), 100, 100).Asset(QStringLiteral("存货"), 2, 2) << 0u
        << QList<int> {44};
    QTest::newRow("44 inventory only 1 万元")
        << Quiet().Asset(QStringLiteral("应收账款"), 100, 100).Asset(QStringLiteral("存货"), 1, 1) << 0u
        << QList<int> {};
    // Revenue falls by 0.5, which is 20. Receivables rise by 0.5 against that fall, which is 65,
    // and the two movements together slow the turnover, which is 45. Three groups still fit in the
    // result, so none is drawn.
    QTest::newRow("45 receivables up while turnover halves")
        << QuietWith({{IncomeLine::Revenue, Amounts {100, 200}}}).Asset(QStringLiteral("应收账款"), 100, 150) << 0u
        << QList<int> {20, 65, 45};
    QTest::newRow("46 trading assets 0.31")
        << Quiet().Asset(QStringLiteral("交易性金融资产"), 0, 31).Asset(QStringLiteral("流动资产合计"), 100, 100) << 0u
        << QList<int> {46};
    QTest::newRow("46 trading assets 0.3")
        << Quiet().Asset(QStringLiteral("交易性金融资产"), 0, 30).Asset(QStringLiteral("流动资产合计"), 100, 100) << 0u
        << QList<int> {};
    const auto fixedAssets = [](double opening, double closing, double currentRevenue) {
        // Starts empty because a second line of fixed assets behind Quiet's would not be found;
        // cash, cost and the comparison revenue repeat Quiet's amounts.
        StatementFixture statements;
        statements.Asset(QStringLiteral("货币资金"), 100, 100)
            .Asset(QStringLiteral("固定资产"), opening, closing)
            .Income(IncomeLine::Revenue, currentRevenue, 100)
            .Income(IncomeLine::CostOfRevenue, 50, 50);
        return statements;
    };
    QTest::newRow("47 fixed assets down 0.11, revenue up") << fixedAssets(100, 89, 110) << 0u << QList<int> {47};
    QTest::newRow("47 fixed assets down, revenue level") << fixedAssets(100, 89, 100) << 0u << QList<int> {};
    // The growth is the rise over the opening, not the closing over the opening: 7 after 2 is (7 -
    // 2) / 2 = 2.5 and holds, while 6 after 2 is tripled but gives 2 and does not.
    QTest::newRow("48 fixed assets up 2.5 times") << fixedAssets(2, 7, 100) << 0u << QList<int> {48};
    QTest::newRow("48 fixed assets tripled") << fixedAssets(2, 6, 100) << 0u << QList<int> {};
    QTest::newRow("49 prepaid expenses down 0.4")
        << Quiet().Asset(QStringLiteral("长期待摊费用"), 10, 6) << 0u << QList<int> {49};
    QTest::newRow("49 prepaid expenses down 0.3")
        << Quiet().Asset(QStringLiteral("长期待摊费用"), 10, 7) << 0u << QList<int> {};
    QTest::newRow("51 current ratio 0.8") << Quiet()
                                                 .Asset(QStringLiteral("流动资产合计"), 80, 80)
                                                 .Liability(QStringLiteral("流动负债合计"), 100, 100)
                                                 .Liability(QStringLiteral("非流动负债合计"), 100, 100)
                                          << 0u << QList<int> {51};
    // Liabilities grow from 200 to 220, by 0.1. Current assets grow by 0.05 and no other asset
    // moves, so assets as a whole grow by less. The current ratio of 210 / 120 = 1.75 keeps 51
    // out.
    QTest::newRow("52 liabilities outgrow assets") << Quiet()
                                                          .Asset(QStringLiteral("流动资产合计"), 200, 210)
                                                          .Liability(QStringLiteral("流动负债合计"), 100, 120)
                                                          .Liability(QStringLiteral("非流动负债合计"), 100, 100)
                                                   << 0u << QList<int> {52};
    // 100 of 110 is 0.909. The current ratio stays at 2, so the makeup of the liabilities alone
    // brings in the id.
    QTest::newRow("53 current liabilities 0.91 of all") << Quiet()
                                                               .Asset(QStringLiteral("流动资产合计"), 200, 200)
                                                               .Liability(QStringLiteral("流动负债合计"), 100, 100)
                                                               .Liability(QStringLiteral("非流动负债合计"), 10, 10)
                                                        << 0u << QList<int> {53};
    // Loans of 120 exceed the cash of 100. They are level at both dates, so they are not new loans
    // and 72 stays out.
    QTest::newRow("54 loans not covered by cash")
        << StatementFixture(liquid()).Liability(QStringLiteral("短期借款"), 120, 120) << 0u << QList<int> {54};
    QTest::newRow("55 cash down 0.16") << StatementFixture()
                                              .Asset(QStringLiteral("货币资金"), 100, 84)
                                              .Asset(QStringLiteral("固定资产"), 100, 100)
                                              .Income(IncomeLine::Revenue, 100, 100)
                                       << 0u << QList<int> {55};
    QTest::newRow("55 cash down 0.15") << StatementFixture()
                                              .Asset(QStringLiteral("货币资金"), 100, 85)
                                              .Asset(QStringLiteral("固定资产"), 100, 100)
                                              .Income(IncomeLine::Revenue, 100, 100)
                                       << 0u << QList<int> {};
    // Payables go from 100 to 125 while the current ratio falls from 2 to 1.5, still well above
    // the 0.8 that brings in 51.
    QTest::newRow("58 payables up 0.25 while the current ratio falls")
        << Quiet()
               .Asset(QStringLiteral("流动资产合计"), 200, 150)
               .Liability(QStringLiteral("流动负债合计"), 100, 100)
               .Liability(QStringLiteral("非流动负债合计"), 100, 100)
               .Liability(QStringLiteral("应付账款"), 100, 125)
        << 0u << QList<int> {58};
    QTest::newRow("60 payables down 0.6")
        << Quiet().Liability(QStringLiteral("应付账款"), 100, 40) << 0u << QList<int> {60};
    QTest::newRow("60 payables down 0.5")
        << Quiet().Liability(QStringLiteral("应付账款"), 100, 50) << 0u << QList<int> {};
    QTest::newRow("61 negative payables")
        << Quiet().Liability(QStringLiteral("应付账款"), 0, -0.2) << 0u << QList<int> {61};
    QTest::newRow("62 equity below -1 万元") << Quiet().Equity(equityTotal, 0, -1.5) << 0u << QList<int> {62};
    QTest::newRow("62 equity -1 万元") << Quiet().Equity(equityTotal, 0, -1) << 0u << QList<int> {};
    QTest::newRow("63 advance receipts 0.26 of revenue")
        << Quiet().Liability(QStringLiteral("预收款项"), 0, 26) << 0u << QList<int> {63};
    QTest::newRow("63 advance receipts 0.24 of revenue")
        << Quiet().Liability(QStringLiteral("预收账款"), 0, 24) << 0u << QList<int> {};
    QTest::newRow("65 receivables outgrow revenue growth")
        << QuietWith({{IncomeLine::Revenue, Amounts {110, 100}}}).Asset(QStringLiteral("应收账款"), 100, 131) << 0u
        << QList<int> {65};
    // Growth of 0.14 is ahead of the revenue's 0.1 and still does not hold: outgrowing revenue by
    // a few points is not enough for 65, while the 0.31 of the row before is.
    QTest::newRow("65 receivables up 0.14 against growth 0.1")
        << QuietWith({{IncomeLine::Revenue, Amounts {110, 100}}}).Asset(QStringLiteral("应收账款"), 100, 114) << 0u
        << QList<int> {};
    // Equal columns keep out 39, which needs a fall. Equity is still 100 - 50.01 = 49.99, so the
    // rules on negative equity stay out too.
    QTest::newRow("70 accumulated deficit")
        << StatementFixture(capital).Equity(QStringLiteral("未分配利润"), -50.01, -50.01) << 0u << QList<int> {70};
    QTest::newRow("70 deficit of 50 万元")
        << StatementFixture(capital).Equity(QStringLiteral("未分配利润"), -50, -50) << 0u << QList<int> {};
    const auto loans = [](double netProfit) {
        // Loans double from 10 to 20 in both rows and the interest is 1. A loss of 5 brings in 71
        // and a net profit of 0 does not, so the doubling alone is not enough. The comparison
        // profit of 0 keeps out 38, a loss in both periods.
        StatementFixture statements =
            QuietWith({{IncomeLine::InterestExpense, Amounts {1, 1}}, {IncomeLine::NetProfit, Amounts {netProfit, 0}}});
        statements.Liability(QStringLiteral("短期借款"), 10, 20);
        return statements;
    };
    QTest::newRow("71 loans doubled, interest not covered") << loans(-5) << 0u << QList<int> {71};
    QTest::newRow("71 loans doubled, interest covered") << loans(0) << 0u << QList<int> {};
    // Equity of -0.5 is negative but above the -1 万元 of id 62, so 74 stands alone. The liabilities
    // of 300 are three times the cash.
    QTest::newRow("74 negative equity without cash cover") << Quiet()
                                                                  .Asset(QStringLiteral("流动资产合计"), 200, 200)
                                                                  .Liability(QStringLiteral("流动负债合计"), 150, 150)
                                                                  .Liability(QStringLiteral("非流动负债合计"), 150, 150)
                                                                  .Equity(equityTotal, 0, -0.5)
                                                           << 0u << QList<int> {74};
    const auto idleItem = [](const QString &name) {
        // The item is 50 at both dates and the totals stay the same, so the name alone decides
        // which of the ids 79 to 82 is returned.
        StatementFixture statements = Quiet();
        statements.Asset(name, 50, 50)
            .Asset(QStringLiteral("流动资产合计"), 300, 300)
            .Asset(QStringLiteral("资产合计"), 800, 800);
        return statements;
    };
    QTest::newRow("79 idle debt investments") << idleItem(QStringLiteral("债权投资")) << 0u << QList<int> {79};
    QTest::newRow("80 idle other debt investments")
        << idleItem(QStringLiteral("其他债权投资")) << 0u << QList<int> {80};
    QTest::newRow("81 idle other equity instruments")
        << idleItem(QStringLiteral("其他权益工具投资")) << 0u << QList<int> {81};
    QTest::newRow("82 idle other non-current financial assets")
        << idleItem(QStringLiteral("其他非流动金融资产")) << 0u << QList<int> {82};
    QTest::newRow("73 negative short-term loans")
        << Quiet().Liability(QStringLiteral("短期借款"), 0, -1.5) << 0u << QList<int> {73};
}

// Runs once for each row of the table. Except for the row tagged 37, a row has to give its exact
// ids in order without asking for any draw.
void WeaknessRulesTest::SingleRules()
{
    QFETCH(StatementFixture, statements);
    QFETCH(IndustryIndex, industry);
    QFETCH(QList<int>, expected);
    const RuleEvaluation evaluation = Weaknesses(statements, industry);
    // The tag prefix selects the branch, so renaming the row, or adding another whose tag starts
    // with 37, changes what is checked.
    if (QByteArray(QTest::currentDataTag()).startsWith("37")) {
        // Expenses 100.01 above revenue: ids 24, 28 (no industry) and 37
        // share group 3.
        QCOMPARE(evaluation.bounds, std::vector<quint32> {2});
        QCOMPARE(Weaknesses(statements, industry, {2}).ids, QList<int> {37});
        return;
    }
    QCOMPARE(evaluation.ids, expected);
    // No bounds means that no group held more than one id and that no more than three groups held.
    QVERIFY(evaluation.bounds.empty());
}

// Claims below their heading, 负债合计 printed 40 against its parts' 28 + 13:
// both columns' total liabilities are the printed total.
void WeaknessRulesTest::TotalLiabilitiesOfThePrintedTotal()
{
    // The parts add up to 28 + 13 = 41, so a result of 40 can come from the printed total but not
    // from a sum.
    const WeaknessFigures figures(ClaimsBelowTheirHeading(28, 13, 40));
    QCOMPARE(figures.totalLiabilities, 40.0);
    QCOMPARE(figures.openingTotalLiabilities, 40.0);
}

void WeaknessRulesTest::IdsThatHoldTogetherShareADraw()
{
    // Receivables 19 after 100: ids 66 and 67 both hold in group 13.
    const StatementFixture statements = Quiet().Asset(QStringLiteral("应收账款"), 100, 19);
    // One group with two ids asks for one draw with bound 1: pick 0 gives 66 and pick 1 gives 67.
    // The group never returns both.
    RuleEvaluation evaluation = Weaknesses(statements, 0, {0});
    QCOMPARE(evaluation.ids, QList<int> {66});
    QCOMPARE(evaluation.bounds, std::vector<quint32> {1});
    QCOMPARE(Weaknesses(statements, 0, {1}).ids, QList<int> {67});
}

void WeaknessRulesTest::AtMostThreeGroupsInTheOrderDrawn()
{
    // Groups 4 (31), 5 (34), 15 (75), 16 (77) and 22 (73).
    const StatementFixture statements =
        QuietWith({{IncomeLine::ResearchExpenses, {30, 30}}, {IncomeLine::IncomeTaxExpense, {3, 2}}})
            .Asset(QStringLiteral("其他应收款"), 0, -1)
            .Liability(QStringLiteral("应交税费"), 0, 1)
            .Liability(QStringLiteral("短期借款"), 0, -2);
    // Five groups hold one id each, so the draws choose among groups. A drawn group leaves the
    // list, which lowers the bound from 4 to 3 to 2, and drawing ends after three.
    QCOMPARE(Weaknesses(statements).bounds, (std::vector<quint32> {4, 3, 2}));
    // Pick 4 of {4, 5, 15, 16, 22} is group 22 with id 73. Pick 0 of the remaining four is group 4
    // with 31, and pick 2 of {5, 15, 16} is group 16 with 77. The ids keep this order and are not
    // sorted afterwards.
    const RuleEvaluation evaluation = Weaknesses(statements, 0, {4, 0, 2});
    QCOMPARE(evaluation.ids, (QList<int> {73, 31, 77}));
}

void WeaknessRulesTest::IdsAlreadyInTheListStayFirst()
{
    // The list comes in holding 5, which no line of these statements brings in. The rules have to
    // append 73 behind it, not replace or reorder the list.
    const RuleEvaluation evaluation = Weaknesses(Quiet().Liability(QStringLiteral("短期借款"), 0, -2), 0, {}, {5});
    QCOMPARE(evaluation.ids, (QList<int> {5, 73}));
}

// Runs with a QCoreApplication, so no display is needed. The moc include below it is required
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(WeaknessRulesTest)
#include "weakness_rules_test.moc"
