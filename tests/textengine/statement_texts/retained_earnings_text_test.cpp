/*
 * Drives the undistributed profit line through a table in which each row is a small equity
 * situation with the exact sentence and draw bounds it must give. The case follows from opening
 * and closing balance, paid-in capital and net profit taken together, so rows often differ in just
 * one of these. Bounds are inclusive: a coin is recorded as 1 and can answer 0 or 1, and a draw
 * with a single option is recorded as 0. Tags such as A4 or X5 name the case a row is meant to
 * reach.
 */
#include "equity_fixture.h"
#include "textengine/phrases/financial_texts.h"

#include <QtTest>

// The retained earnings line: its cases, the sign changes and the rise or fall
// commentary, each reached through the equity dispatcher.
class RetainedEarningsTextTest : public QObject
{
    Q_OBJECT

private slots:
    void CaseAndText_data();
    void CaseAndText();
};

namespace {

// Capital is set only when one of its figures is not zero, so that rows about missing capital have
// no such line at all.
EquityFixture Retained(double capitalOpening, double capitalClosing, double opening, double closing, double netProfit)
{
    EquityFixture set;
    if (capitalOpening != 0.0 || capitalClosing != 0.0)
        set.Capital(capitalOpening, capitalClosing);
    set.Undistributed(opening, closing).NetProfit(netProfit);
    return set;
}

// Total equity unchanged: no main driver of its change.
EquityFixture Steady(double capitalOpening, double capitalClosing, double opening, double closing, double netProfit)
{
    // A level total keeps the sentence about what drives equity out of the text, leaving the
    // comment on the line itself.
    EquityFixture set = Retained(capitalOpening, capitalClosing, opening, closing, netProfit);
    set.EquityTotal(1000, 1000);
    return set;
}

}   // namespace

void RetainedEarningsTextTest::CaseAndText_data()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Picks>("bounds");
    // The fixture becomes a statement set inside the call, so rows can pass a temporary with
    // further figures chained on.
    auto row = [](const char *tag, const EquityFixture &set, const Picks &picks, const char *text,
                  const Picks &bounds) {
        QTest::newRow(tag) << set.Set() << picks << QString::fromUtf8(text) << bounds;
    };
    const char *const kZero = "期间内经营活动既无盈利也无亏损（或收支相抵），留存收益未发生变动";

    // First period.
    row("first period, nothing retained", Retained(0, 100, 0, 0, 30), {}, kZero, {6});
    // The loss equals the closing balance of -50, so it explains it fully; 50 over a capital of
    // 100 gives the 50%.
    row("first period loss explains it, capital: A4", Retained(0, 100, 0, -50, -50), {},
        "累计亏损占实收资本 50%，显示开业以来持续亏损，依赖股东投入维持运营", {6});
    // The reserve joins the base: 50 / (100 + 20) is 41.67%.
    row("first period loss with capital reserve: A5", Retained(0, 100, 0, -50, -50).Reserve(0, 20), {},
        "累计亏损占股东投入的 41.67%，显示开业以来持续亏损，依赖股东投入维持运营", {6});
    // A loss of 60 against a balance of -50 is too far off to be the sole explanation, so the text
    // also offers distributions and transfers to capital.
    row("first period, loss beyond 8 percent: A6", Retained(0, 100, 0, -50, -60), {},
        "开业以来因亏损、利润分配或转增资本，至期末留存收益为负", {6});
    row("first period, profit yet negative: A7", Retained(0, 100, 0, -50, 10), {},
        "开业以来或因利润分配、转增资本导致期末留存收益为负，依赖股东投入维持运营", {6});
    row("first period without capital, loss: A1", Retained(0, 0, 0, -50, -50), {},
        "在无股东投入资本的情况下，因经营亏损导致留存收益累计为负", {6});
    row("first period without capital, profit: A3", Retained(0, 0, 0, -50, 10), {},
        "在无股东投入资本的情况下，可能因利润分配导致留存收益累计为负", {6});
    EquityFixture cumulative = Retained(0, 0, 0, -50, 0);
    // Retained passes a single net profit figure, while this case needs two of opposite sign.
    cumulative.NetProfit(-80, 300).Cumulative(true);
    row("cumulative column: period profit, current loss: A2", cumulative, {},
        "在无股东投入资本的情况下，因经营亏损或利润分配导致留存收益累计为负", {6});
    row("first period profit without capital: G2a", Retained(0, 0, 0, 100, 150), {},
        "企业在无股东投入资本的情况下，通过经营盈利实现留存收益累计为正", {6});
    row("first period profit with capital: G2b", Retained(0, 100, 0, 100, 150), {},
        "股东在本期投入资本后，企业通过经营实现盈利并形成留存收益", {6});

    // Retained earnings now zero.
    row("losses made good by profit: R2", Retained(100, 100, -100, 0, 150), {},
        "企业当期利润弥补亏损，将期末留存收益恢复为0", {6});
    row("used up by the loss: E1", Retained(100, 100, 300, 0, -300), {},
        "企业在该期间内因经营亏损导致期末留存收益被消耗殆尽", {6});
    row("used up without a loss: E3", Retained(100, 100, 300, 0, 0), {},
        "企业在该期间内或向股东分配利润，导致留存收益被消耗殆尽", {6});
    // Capital falling from 100 to 50 brings in the reduction as a possible reason, and this pool
    // is larger than those of its neighbours.
    row("used up with capital reduced: E6", Retained(100, 50, 300, 0, 5), {},
        "期末留存收益清零，可能系因股东减资额超出原始出资部分从留存收益中扣除，亦或向股东分配利润所致", {11});

    // Unchanged and falling despite a profit.
    row("unchanged: U1", Retained(100, 100, 500, 500, 0), {},
        "该期间内可能既未进行利润分配，也未产生新的盈利或亏损，留存收益未发生变动", {6});
    row("unchanged, capital reduced, loss: U2", Retained(100, 50, 500, 500, -20), {},
        "可能存在前期差错更正等调整期初余额的情况，致使期末留存收益余额一致", {6});
    row("unchanged, capital reduced, profit: U3", Retained(100, 50, 500, 500, 20), {},
        "当期股东撤资/减资时超原出资的减资额或伴随分红的额度，与当期盈利相抵消，以致期末留存收益未变动", {6});
    row("fall despite a profit: Q1", Retained(100, 100, 500, 400, 50), {},
        "净利润为正但期末留存收益减少，大概率是分红导致", {6});
    // Pick 11 against bound 11 takes the last phrasing of the pool.
    row("fall despite a profit, capital reduced: Q2", Retained(100, 50, 500, 400, 50), {11},
        "股东撤资减资，留存收益下降", {11});

    // Turnaround and downturn.
    EquityFixture turnaround = Retained(1000000, 1000000, -200000, 300000, 500000);
    turnaround.InYuan();
    row("turnaround in 元: cases 1, 2 and 6", turnaround, {}, "从 -20.00万元 扭转为 30.00万元，净利润积累显著",
        {6, 2, 11});
    // This phrasing puts the minus into words, so the opening amount must print without its sign.
    // Pick 2 then takes the third of the three cases.
    row("turnaround: |a| and the own-capital case", turnaround, {1, 2, 13},
        "从负 20.00万元 转为正 30.00万元，累计盈利首次为正，自有资本积累启动", {6, 2, 13});
    EquityFixture noProfit = Retained(1000000, 1000000, -200000, 300000, 0);
    noProfit.InYuan();
    row("turnaround without profit: the source pool", noProfit, {},
        "从 -20.00万元 扭转为 30.00万元，留存收益转正，可能由股东无偿投入、债务豁免、前期损益追溯调整或同一控制企业合并留存收益转回等因素所致",
        {6, 2, 6});
    // From -10 to 3 is a change of 13, or 1.3 times the opening amount, right on the boundary.
    row("turnaround by exactly 1.3 times: case 1 and case 4", Retained(100, 100, -10, 3, 13), {0, 1},
        "从 -10.00万元 扭转为 3.00万元，净利润积累初步形成，但规模较小", {6, 2, 6});
    EquityFixture bound = Retained(1000000, 1000000, -1000, 100000, 200000);
    bound.InYuan();
    row("turnaround to exactly 100000 元: case 3", bound, {0, 1}, "从 -0.10万元 扭转为 10.00万元，净利润积累初见成效",
        {6, 2, 6});
    // Coin 0 tells the change before the reason and costs an extra draw; coin 1 in the next row
    // skips that draw. The loss of 70 matches the move from 50 to -20 exactly.
    row("downturn, coin 0: |b| in phrasing 5", Retained(100, 100, 50, -20, -70), {0, 4},
        "从盈利 50.00万元 转为亏损 20.00万元，首次出现亏损，利润留存能力丧失", {1, 6, 20});
    row("downturn, coin 1: reason alone", Retained(100, 100, 50, -20, -70), {1}, "首次出现亏损，利润留存能力丧失",
        {1, 20});
    // A loss of 100 does not match the move of 70, so distributions are named beside it.
    row("downturn, loss beyond 8 percent: X4", Retained(100, 100, 50, -20, -100), {1},
        "可能系经营亏损，或向股东分配利润的方式，导致留存收益余额降为负数", {1, 6});
    row("downturn, capital grew: X5", Retained(100, 150, 50, -20, -100), {1},
        "可能系经营亏损，或通过分红及转增资本方式，导致留存收益余额降为负数", {1, 6});
    row("downturn with profit, capital reduced: X3", Retained(100, 50, 50, -20, 10), {1},
        "可能系因股东减资额超出原始出资部分从留存收益中扣除、向股东分配利润导致期末降为负数", {1, 6});
    row("downturn with profit: X6", Retained(100, 100, 50, -20, 10), {1}, "可能是分红金额超过留存收益余额导致降为负数",
        {1, 10});

    // Rise and fall keeping the sign.
    row("large rise alone: H0", Steady(100, 100, 100, 150, 0), {},
        "留存收益大幅增长，可能由股东无偿投入、债务豁免、前期损益追溯调整或同一控制企业合并留存收益转回等因素所致",
        {0, 6});
    row("small rise alone: I0", Steady(100, 100, 100, 120, 0), {},
        "留存收益增长，可能由股东无偿投入、债务豁免、前期损益追溯调整或同一控制企业合并留存收益转回等因素所致", {0, 6});
    EquityFixture driven = Retained(100, 100, 100, 150, 0);
    // Total equity rises by the same 50 as retained earnings, which makes this line the driver of
    // the change.
    driven.EquityTotal(1000, 1050);
    row("rise driving equity: cases 1 and 5", driven, {1}, "留存收益增长，显示盈利积累支撑权益扩张", {1, 6});
    row("losses halved by profit: H2d", Steady(100, 100, -200, -100, 150), {},
        "企业盈利促使期末留存收益大幅提升，累计亏损减少但尚未实现整体盈利", {0, 6});
    // An opening balance of zero allows no percentage, and the leading draw with its single option
    // is gone as well.
    row("rise from zero: the standard rise", Steady(100, 100, 0, 80, 0), {},
        "留存收益增长，可能由股东无偿投入、债务豁免、前期损益追溯调整或同一控制企业合并留存收益转回等因素所致", {6});
    row("fall from zero by the loss: M4", Steady(100, 100, 0, -40, -40), {}, "该期间因为经营亏损导致留存收益下降", {6});
    row("large fall by the loss: M", Steady(100, 100, 500, 300, -200), {}, "该期间因为经营亏损导致留存收益大幅下降",
        {0, 6});
    // (500 - 400) / 500 gives the 20%. Only the capital tells this row from the next one, and with
    // it whether a reduction is mentioned.
    row("fall, capital reduced: CR", Steady(100, 50, 500, 400, 0), {},
        "同比下降 20%，可能系股东减资超原出资扣留存或分红所致", {0, 6});
    row("fall, capital kept: DV", Steady(100, 100, 500, 400, 0), {}, "同比下降 20%，可能系分红所致", {0, 6});
    // The change is measured against the absolute opening balance: from -100 to -200 is a fall of
    // 100%.
    row("losses doubled: DG", Steady(100, 100, -100, -200, -300), {}, "同比大幅下降 100%，累计亏损继续扩大", {0, 6});
}

void RetainedEarningsTextTest::CaseAndText()
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    QFETCH(Picks, bounds);
    // Only the name matters here, as it leads the dispatcher to the retained earnings text.
    const StatementItem item = ItemLine(QStringLiteral("未分配利润"), 0, 0);   // its own values are not read
    Picks drawn;
    QCOMPARE(Drawn(
                 picks, [&] { return FinancialTexts().EquityItemTextByName(set, item, 0); }, &drawn),
             text);
    QCOMPARE(drawn, bounds);
}

QTEST_GUILESS_MAIN(RetainedEarningsTextTest)
#include "retained_earnings_text_test.moc"
