/*
 * Checks how a profit is traced back to single income lines. Short lists of lines become statement
 * sets, which are ranked by size or by change between periods, and the winning driver is compared
 * by its number. Numbers run from 1 to 16, and 0 is the answer when nothing qualifies. The net
 * profit cause is checked one level higher, as finished text together with the bounds of the
 * random draws behind its wording. An added or dropped draw therefore fails a row even when the
 * sentence still reads right.
 */
#include "tests/textengine/asset_texts/item_text_fixture.h"
#include "textengine/phrases/financial_texts.h"

#include <QtTest>

#include <utility>

// The profit drivers: their names, both rankings, and the net profit cause
// built on them.
class ProfitDriversTest : public QObject
{
    Q_OBJECT

private slots:
    void Names();
    // Qt Test runs a slot once for each row of the slot with the same name plus _data, so the two
    // must be renamed together.
    void ValueRanking_data();
    void ValueRanking();
    void ChangeRanking_data();
    void ChangeRanking();
    void NetProfitCause_data();
    void NetProfitCause();
    void ImpairmentByItsForm_data();
    void ImpairmentByItsForm();
};

namespace {

// Lines that a row leaves out count as zero, net profit included.
struct Line {
    IncomeLine line;
    double current;
    double comparison;
};
using Lines = std::vector<Line>;

// The unit matters to rows that judge whether an amount is large; cumulative is set by the rows
// for a single period, whose text compares nothing.
FinancialStatementSet Figures(const Lines &lines, bool cumulative = false, const QString &unit = QStringLiteral("万元"))
{
    ItemTextFixture set;
    set.Unit(unit).Cumulative(cumulative);
    for (const Line &l : lines)
        set.Reported(l.line, l.current, l.comparison);   // the first figure is the reported period's
    return set.Set();
}

// The same on a form that subtracts its impairment lines (the 2018 form).
FinancialStatementSet Figures2018(const Lines &lines, bool cumulative = false)
{
    // Amounts stay as passed and only the sign flag changes, so a loss goes in as a positive
    // number here and as a negative one through Figures.
    FinancialStatementSet set = Figures(lines, cumulative);
    set.figures.impairmentSign = -1;
    return set;
}

}   // namespace

// Test data columns carry Lines through Qt's meta-type system. The macro specialises a Qt template
// and has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Lines)

void ProfitDriversTest::Names()
{
    const FinancialTexts texts;
    // The rankings answer with these same numbers. Rows below also rely on 10 for cost of revenue,
    // 13 for administrative and 14 for finance expenses, so renumbering breaks them.
    QCOMPARE(texts.IncomeItemNameByIndex(6), QStringLiteral("信用减值损失"));
    QCOMPARE(texts.IncomeItemNameByIndex(1), QStringLiteral("营业收入"));
    QCOMPARE(texts.IncomeItemNameByIndex(16), QStringLiteral("营业外支出"));
    // Both neighbours of the valid range and a negative index give an empty name instead of
    // failing.
    for (int outside : {0, 17, -1})
        QCOMPARE(texts.IncomeItemNameByIndex(outside), QString());
}

void ProfitDriversTest::ValueRanking_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("driver");
    QTest::addColumn<bool>("positive");
    QTest::addColumn<double>("amount");
    // The direction column holds int, and Qt Test asserts that a streamed value has exactly the
    // column's type.
    const int any = FinancialTexts::Any;
    const int raises = FinancialTexts::RaisesProfit;
    const int lowers = FinancialTexts::LowersProfit;
    // Driver 0 goes with true and 7.0, the values the test puts in beforehand: a ranking that
    // finds nothing must leave both alone.
    QTest::newRow("all zero") << Lines {} << any << 0 << true << 7.0;
    // At 100 each the tie stays with revenue; at 120 against 100, in the next row, cost takes its
    // place.
    QTest::newRow("tie keeps revenue") << Lines {{IncomeLine::Revenue, 100, 0}, {IncomeLine::CostOfRevenue, 100, 0}}
                                       << any << 1 << true << 100.0;
    QTest::newRow("cost larger") << Lines {{IncomeLine::Revenue, 100, 0}, {IncomeLine::CostOfRevenue, 120, 0}} << any
                                 << 10 << true << 120.0;
    // A negative expense works like income, so it is found among the lines that raise profit. The
    // flag and the amount still report the line's own sign, false and -50.
    QTest::newRow("negative finance expense raises profit")
        << Lines {{IncomeLine::FinanceExpenses, -50, 0}} << raises << 14 << false << -50.0;
    QTest::newRow("negative finance expense does not lower it")
        << Lines {{IncomeLine::FinanceExpenses, -50, 0}} << lowers << 0 << true << 7.0;
    QTest::newRow("any direction") << Lines {{IncomeLine::FinanceExpenses, -50, 0}} << any << 14 << false << -50.0;
    // The 2019 form prints a loss negative: read by its loss, 30.
    QTest::newRow("an impairment line by its loss")
        << Lines {{IncomeLine::CreditImpairmentLoss, -30, 0}} << lowers << 6 << true << 30.0;
    QTest::newRow("direction 0 selects nothing") << Lines {{IncomeLine::Revenue, 100, 0}} << 0 << 0 << true << 7.0;
    QTest::newRow("direction 4 selects nothing") << Lines {{IncomeLine::Revenue, 100, 0}} << 4 << 0 << true << 7.0;
    // Income tax and operating profit hold the only amounts here, 500 each, yet neither is a
    // driver, so the answer is 0.
    QTest::newRow("lines outside the drivers are ignored")
        << Lines {{IncomeLine::IncomeTaxExpense, 500, 0}, {IncomeLine::OperatingProfit, 500, 0}} << any << 0 << true
        << 7.0;
}

void ProfitDriversTest::ValueRanking()
{
    QFETCH(Lines, lines);
    QFETCH(int, direction);
    QFETCH(int, driver);
    QFETCH(bool, positive);
    QFETCH(double, amount);
    bool isPositive = true;   // untouched when nothing is found
    double value = 7.0;
    QCOMPARE(FinancialTexts().LargestDriverByValue(Figures(lines), direction, isPositive, value, 0), driver);
    QCOMPARE(isPositive, positive);
    QCOMPARE(value, amount);
}

void ProfitDriversTest::ChangeRanking_data()
{
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("excluded");
    QTest::addColumn<int>("driver");
    QTest::addColumn<bool>("rose");
    // Administrative expenses fell from 80 to 30, which is 50 in profit's favour, and revenue rose
    // from 100 to 140, which is 40. Driver 13 wins with rose false, because rose tells the line's
    // own movement and not its effect on profit.
    const Lines moved {{IncomeLine::AdministrativeExpenses, 30, 80}, {IncomeLine::Revenue, 140, 100}};
    QTest::newRow("falling expense raises profit most")
        << moved << int(FinancialTexts::RaisesProfit) << 0 << 13 << false;
    QTest::newRow("nothing lowers it") << moved << int(FinancialTexts::LowersProfit) << 0 << 0 << true;
    // Excluding the winner by its number yields the next cause: without 13, revenue's 40 is the
    // largest move left.
    QTest::newRow("runner-up") << moved << int(FinancialTexts::RaisesProfit) << 13 << 1 << true;
    // Both rose by 10 and research is listed first, yet finance wins: ties follow the ranking's
    // own order, not the order of the input.
    QTest::newRow("finance before research")
        << Lines {{IncomeLine::ResearchExpenses, 20, 10}, {IncomeLine::FinanceExpenses, 20, 10}}
        << int(FinancialTexts::Any) << 0 << 14 << true;
    QTest::newRow("unchanged lines") << Lines {{IncomeLine::Revenue, 100, 100}} << int(FinancialTexts::Any) << 0 << 0
                                     << true;
}

void ProfitDriversTest::ChangeRanking()
{
    QFETCH(Lines, lines);
    QFETCH(int, direction);
    QFETCH(int, excluded);
    QFETCH(int, driver);
    QFETCH(bool, rose);
    // Rows that expect driver 0 also expect this true back, so a ranking that wrote false without
    // a find would show.
    bool up = true;
    QCOMPARE(FinancialTexts().LargestDriverByChange(Figures(lines), direction, excluded, up), driver);
    QCOMPARE(up, rose);
}

void ProfitDriversTest::NetProfitCause_data()
{
    QTest::addColumn<FinancialStatementSet>("set");
    // Picks script the draws, bounds record what was asked for. Empty picks do not mean that
    // nothing is drawn, as the first row shows; empty bounds do.
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Picks>("bounds");
    const IncomeLine net = IncomeLine::NetProfit;
    QTest::newRow("level, nothing changed")
        << Figures({{net, 500, 500}, {IncomeLine::Revenue, 100, 100}}) << Picks {}
        << QStringLiteral("主要因为成本和收入各项指标较上期均未发生变化") << Picks {6};
    // Net profit is not listed, so it is 0 in both periods and still counts as level. Revenue and
    // cost both moved by 100, and the tie names revenue first.
    QTest::newRow("level at zero: revenue and cost both up")
        << Figures({{IncomeLine::Revenue, 200, 100}, {IncomeLine::CostOfRevenue, 200, 100}}) << Picks {}
        << QStringLiteral("主要因营业收入的上涨以及同时营业成本也在上升共同造成") << Picks {6};
    // Revenue fell by 50 and cost by 40, which pull profit in opposite directions. The larger move
    // is named first, and pick 2 selects the third phrasing.
    QTest::newRow("level, two falls offsetting: the third phrasing")
        << Figures({{net, 10, 10}, {IncomeLine::Revenue, 50, 100}, {IncomeLine::CostOfRevenue, 60, 100}}) << Picks {2}
        << QStringLiteral("主因在于营业收入缩减与营业成本同时回落的逆向变动叠加引发") << Picks {6};
    // With no move in the other direction, a level profit falls back to the wording for a single
    // cause.
    QTest::newRow("level, only one line moved")
        << Figures({{net, 10, 10}, {IncomeLine::AdministrativeExpenses, 30, 80}}) << Picks {}
        << QStringLiteral("主要因管理费用下滑导致") << Picks {6};
    QTest::newRow("fall: revenue down, selling expenses up")
        << Figures({{net, 70, 100}, {IncomeLine::Revenue, 70, 100}, {IncomeLine::SellingExpenses, 40, 10}}) << Picks {}
        << QStringLiteral("主要因营业收入的下滑以及销售费用的上升共同叠加造成") << Picks {6};
    // Falls of 50 and 30 in two cost lines both raise profit, so the wording does not speak of
    // opposing moves as it does for a level profit.
    QTest::newRow("two falls not level: the plain third phrasing")
        << Figures({{net, 150, 100}, {IncomeLine::CostOfRevenue, 50, 100}, {IncomeLine::SellingExpenses, 10, 40}})
        << Picks {2} << QStringLiteral("主因在于营业成本缩减与销售费用同时回落叠加引发") << Picks {6};
    QTest::newRow("rise against zero is not level")
        << Figures({{net, 100, 0}, {IncomeLine::Revenue, 100, 0}}) << Picks {}
        << QStringLiteral("主要因营业收入上涨导致") << Picks {6};
    // Tax fell from 40 to -10 and explains the whole rise of 50, but it is no driver: the text is
    // empty and nothing is drawn.
    QTest::newRow("rise from tax alone: nothing to say")
        << Figures({{net, 150, 100}, {IncomeLine::IncomeTaxExpense, -10, 40}}) << Picks {} << QString() << Picks {};
    QTest::newRow("single period, all zero")
        << Figures({}, true) << Picks {}
        << QStringLiteral(
               "可能是企业未开展实质性经营活动，或处于业务停滞、筹建期、停业清算等无收入成本发生的特殊状态造成")
        << Picks {6};
    // 80 + 20 - 100 leaves zero. Cost, the largest at 100, is named first, then revenue as the
    // larger of the two lines on the other side.
    QTest::newRow("single period at zero: cost and revenue both positive") << Figures(
        {{IncomeLine::Revenue, 80, 0}, {IncomeLine::OtherIncome, 20, 0}, {IncomeLine::CostOfRevenue, 100, 0}},
        true) << Picks {} << QStringLiteral("主要由本期营业成本与营业收入均为正值的叠加效应所致")
                                                                           << Picks {6};
    QTest::newRow("single period at zero: one negative line")
        << Figures({{IncomeLine::InvestmentIncome, -5, 0}}, true) << Picks {}
        << QStringLiteral("核心原因在于本期投资收益呈现负值") << Picks {5};
    // Size is judged in 元: 5000 元 stays below the limit of 10000, while 5000 万元 in the next row is
    // 50 million 元 and adds the word for a high amount.
    QTest::newRow("元: 5000 is small") << Figures({{net, 5000, 0}, {IncomeLine::Revenue, 5000, 0}}, true,
                                                  QStringLiteral("元"))
                                       << Picks {2} << QStringLiteral("其中营业收入是本期净利润为正的最大贡献者")
                                       << Picks {7};
    QTest::newRow("万元: 5000 is large") << Figures({{net, 5000, 0}, {IncomeLine::Revenue, 5000, 0}}, true) << Picks {}
                                         << QStringLiteral("其中营业收入较高是本期净利润为正的最大贡献者") << Picks {7};
    // The limit itself is not large; 10000.01 in the next row is.
    QTest::newRow("元: exactly 10000 is small")
        << Figures({{net, -20, 0}, {IncomeLine::CostOfRevenue, 10000, 0}}, true, QStringLiteral("元")) << Picks {}
        << QStringLiteral("其中营业成本是本期净利润为负的最大贡献者") << Picks {6};
    QTest::newRow("元: 10000.01 is large")
        << Figures({{net, -20, 0}, {IncomeLine::CostOfRevenue, 10000.01, 0}}, true, QStringLiteral("元")) << Picks {}
        << QStringLiteral("其中营业成本较高是本期净利润为负的最大贡献者") << Picks {6};
    QTest::newRow("元: small negative finance expense")
        << Figures({{net, 3, 0}, {IncomeLine::FinanceExpenses, -5, 0}}, true, QStringLiteral("元")) << Picks {}
        << QStringLiteral("其中财务费用为负值，是本期净利润为正的最大贡献者") << Picks {6};
    // The absolute value is judged: 5 万元 is 50000 元 and adds the clause on size, which the 5 元 of
    // the row before does not get.
    QTest::newRow("万元: large negative finance expense")
        << Figures({{net, 3, 0}, {IncomeLine::FinanceExpenses, -5, 0}}, true) << Picks {}
        << QStringLiteral("其中财务费用为负值，且绝对值规模较大，是本期净利润为正的最大贡献者") << Picks {6};
    // The profit of 3 is a cost of 5 outweighed by a tax credit of 8. The only driver lowers
    // profit and cannot explain a positive result, so there is no text and no draw.
    QTest::newRow("single period profit from tax alone")
        << Figures({{net, 3, 0}, {IncomeLine::CostOfRevenue, 5, 0}, {IncomeLine::IncomeTaxExpense, -8, 0}}, true)
        << Picks {} << QString() << Picks {};
}

void ProfitDriversTest::NetProfitCause()
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    QFETCH(Picks, bounds);
    // The industry must influence neither the wording nor the draws.
    for (IndustryIndex industry : {0u, 9u, 12u}) {
        Picks drawn;
        QCOMPARE(Drawn(
                     picks, [&] { return FinancialTexts().NetProfitChangeCause(set, industry); }, &drawn),
                 text);
        QCOMPARE(drawn, bounds);
    }
}

// An impairment line drives the profit by its form: the 2019 form prints a
// loss negative on the income side, the 2018 form positive, subtracted like
// a cost. The same loss is told the same way on both.
void ProfitDriversTest::ImpairmentByItsForm_data()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<bool>("incomeSide");
    QTest::addColumn<int>("lowering");   // the driver that lowers profit most by value
    QTest::addColumn<QString>("cause");
    const IncomeLine credit = IncomeLine::CreditImpairmentLoss;
    const IncomeLine net = IncomeLine::NetProfit;
    // A loss grown is a rise on every form, whatever sign the form prints it with.
    QTest::newRow("2019 loss grew") << Figures({{net, 70, 100}, {credit, -40, -10}}) << false << 6
                                    << QStringLiteral("主要因信用减值损失上涨导致");
    QTest::newRow("2018 loss grew") << Figures2018({{net, 70, 100}, {credit, 40, 10}}) << false << 6
                                    << QStringLiteral("主要因信用减值损失上涨导致");
    // The loss shrank from 40 to 10, which explains the rise, but the remaining 10 still lowers
    // profit, so the ranking by value keeps answering 6.
    QTest::newRow("2019 loss fell") << Figures({{net, 130, 100}, {credit, -10, -40}}) << false << 6
                                    << QStringLiteral("主要因信用减值损失下滑导致");
    // A loss of -40 adds to profit, so no line lowers it and the ranking gives 0. Going from -10
    // to -40 is still told as a falling loss.
    QTest::newRow("2018 reversal: lowers nothing") << Figures2018({{net, 130, 100}, {credit, -40, -10}}) << false << 0
                                                   << QStringLiteral("主要因信用减值损失下滑导致");
    // Net profit level: the larger move and the move that offset it.
    QTest::newRow("2019 level: the loss grew, revenue offset it")
        << Figures({{net, 100, 100}, {credit, -60, -10}, {IncomeLine::Revenue, 140, 100}}) << false << 6
        << QStringLiteral("主要因信用减值损失的上涨以及同时营业收入也在上升共同造成");
    // The loss grew by 50 and revenue by 40, so the loss is named first and revenue as the move
    // against it.
    QTest::newRow("2018 level: the loss grew, revenue offset it")
        << Figures2018({{net, 100, 100}, {credit, 60, 10}, {IncomeLine::Revenue, 140, 100}}) << false << 6
        << QStringLiteral("主要因信用减值损失的上涨以及同时营业收入也在上升共同造成");
    QTest::newRow("2019 single period loss")
        << Figures({{net, -30, 0}, {credit, -30, 0}}, true) << false << 6
        << QStringLiteral("其中信用减值损失较高是本期净利润为负的最大贡献者");
    QTest::newRow("2018 single period loss") << Figures2018({{net, -30, 0}, {credit, 30, 0}}, true) << false << 6
                                             << QStringLiteral("其中信用减值损失较高是本期净利润为负的最大贡献者");
}

void ProfitDriversTest::ImpairmentByItsForm()
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(bool, incomeSide);
    QFETCH(int, lowering);
    QFETCH(QString, cause);
    const FinancialTexts texts;
    // Drivers 6 and 7 must get the same answer on both forms; revenue and cost mark the two sides
    // that do not depend on the form.
    QCOMPARE(texts.DriverOnIncomeSide(set, 6), incomeSide);
    QCOMPARE(texts.DriverOnIncomeSide(set, 7), incomeSide);
    QVERIFY(texts.DriverOnIncomeSide(set, 1) && !texts.DriverOnIncomeSide(set, 10));
    bool positive = false;
    double amount = 0.0;
    QCOMPARE(texts.LargestDriverByValue(set, FinancialTexts::LowersProfit, positive, amount, 0), lowering);
    // No bounds are collected here: the rows compare the wording alone.
    QCOMPARE(Drawn({}, [&] { return texts.NetProfitChangeCause(set, 0); }), cause);
}

// The class with Q_OBJECT lives in this source file, so its generated moc code has to be included
// after it.
QTEST_GUILESS_MAIN(ProfitDriversTest)
#include "profit_drivers_test.moc"
