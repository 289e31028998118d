/*
 * Tests the risk sentences and the advice that TaxRiskTexts::ProfitItemTaxRiskFairValueGains
 * writes for a fair value gain or loss. A row combines a statement set, scripted picks and two
 * expected lists, and Notes runs the function under those picks and compares both lists whole. The
 * sign of the amount, its size against 30 万, the unit and the presence of a profit decide which
 * sentences appear, and the rows sit on both sides of these limits. AdjustDown and AdjustUp build
 * the advice that depends on the amount.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

// Expected as the second piece of advice in every row, whatever the sign or size of the amount.
const QString kLedger = QStringLiteral("建立“公允价值变动台账”，记录金融资产初始成本、期末公允价值、变动金额，留存公允价值计量依据（如第三方估值报告、市场交易价格截图）");

// amount arrives already formatted, and yuanForm has to fit the scale it was written in: 99.99 for
// 99.99 元 goes with true, 0.01 for 100 元 with false.
QString AdjustDown(const QString &amount, bool yuanForm)
{
    return QStringLiteral("在企业所得税汇算清缴时，将“公允价值变动收益” ") + amount
           + (yuanForm ? QStringLiteral(" 元全额调减应纳税所得额，待金融资产实际处置时，再将“处置收益-原公允价值变动收益”计入应纳税所得额") : QStringLiteral(" 万元全额调减应纳税所得额，待金融资产实际处置时，再将“处置收益-原公允价值变动收益”计入应纳税所得额"));
}

// Takes the size of the loss without its minus, since the sentence itself speaks of a negative
// gain. The unit reads 万 here but 万元 in AdjustDown, so the wording has to be kept separately.
QString AdjustUp(const QString &amount, bool yuanForm)
{
    return QStringLiteral("在企业所得税汇算清缴时将该负收益金额 ") + amount
           + (yuanForm ? QStringLiteral(" 元全额调增应纳税所得额，待金融资产实际处置时，再结合处置损益与原负收益金额，将税务认可的实际处置损益计入当期应纳税所得额（补回前期调增的未实现损失扣除权）") : QStringLiteral(" 万全额调增应纳税所得额，待金融资产实际处置时，再结合处置损益与原负收益金额，将税务认可的实际处置损益计入当期应纳税所得额（补回前期调增的未实现损失扣除权）"));
}

} // namespace

class FairValueGainsTest : public QObject
{
    Q_OBJECT

private slots:
    void Notes_data();
    void Notes();
};

void FairValueGainsTest::Notes_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    // Bounds serves here as the list of picks for ScriptedPicker. Rows that give picks have one
    // for each risk sentence, the last choosing between alternatives; with an empty list the rows
    // expect alternative 0.
    QTest::addColumn<Bounds>("picks");
    QTest::addColumn<QStringList>("risks");
    QTest::addColumn<QStringList>("advice");

    // profit decides whether the sentence on the unrealised gain or loss is expected: it appears
    // for 1000 or 1 and is left out for 0 and -1.
    const auto fairValue = [](const QString &unit, double amount, double profit) {
        return StatementBuilder()
            .Unit(unit)
            .Line(IncomeLine::FairValueChangeGain, amount)
            .Line(IncomeLine::TotalProfit, profit)
            .Set();
    };
    const QString yuan = QStringLiteral("元");
    const QString wan = QStringLiteral("万元");

    QTest::newRow("gain 99.99 元 with profit: 元 forms")
        << fairValue(yuan, 99.99, 1000) << Bounds{}
        << QStringList{QStringLiteral("本期公允价值变动收益 99.99 元，会计上确认收益，税法上“未实现公允价值变动”不确认应纳税所得额，企业可能未调减应纳税所得额，导致多缴税款"), QStringLiteral("若未留存该变动的市场依据（如价格凭证、估值记录），税务检查时可能因无法证明变动合理性，被要求重新核定并调整应纳税所得额"),
                       QStringLiteral("虽金额较小，但未在纳税申报表中对应填列该笔差异，可能导致财务报表与税务申报数据勾稽不符，引发税务系统基础校验提示")}
        << QStringList{AdjustDown(QStringLiteral("99.99"), true), kLedger};
    // From 100 元 on the amount is shown in 万元: 100 / 10,000 = 0.01. The 99.99 of the row above
    // keeps its unit, and the same limit holds for losses.
    QTest::newRow("gain 100 元 in 万, c 1")
        << fairValue(yuan, 100, 1000) << Bounds{0, 0, 1}
        << QStringList{QStringLiteral("本期公允价值变动收益 0.01 万元，会计上确认收益，税法上“未实现公允价值变动”不确认应纳税所得额，企业可能未调减应纳税所得额，导致多缴税款"), QStringLiteral("若未留存该变动的市场依据（如价格凭证、估值记录），税务检查时可能因无法证明变动合理性，被要求重新核定并调整应纳税所得额"),
                       QStringLiteral("该 0.01 万元未实现收益在资产处置时需并入应税所得，若未记录差异，后续处置时可能因遗漏调增导致少缴税款")}
        << QStringList{AdjustDown(QStringLiteral("0.01"), false), kLedger};
    // 300000 元 is 30 万, and the limit itself still counts as small.
    QTest::newRow("gain 300000 元 is small; no profit, no unrealised-gain sentence")
        << fairValue(yuan, 300000, 0) << Bounds{}
        << QStringList{QStringLiteral("若未留存该变动的市场依据（如价格凭证、估值记录），税务检查时可能因无法证明变动合理性，被要求重新核定并调整应纳税所得额"), QStringLiteral("虽金额较小，但未在纳税申报表中对应填列该笔差异，可能导致财务报表与税务申报数据勾稽不符，引发税务系统基础校验提示")}
        << QStringList{AdjustDown(QStringLiteral("30.00"), false), kLedger};
    // 300000.01 / 10,000 = 30.000001, which is over the limit although it prints as 30.00. The
    // size therefore has to be judged before rounding.
    QTest::newRow("gain 300000.01 元 is large, c 0")
        << fairValue(yuan, 300000.01, 1) << Bounds{}
        << QStringList{QStringLiteral("本期公允价值变动收益 30.00 万元，会计上确认收益，税法上“未实现公允价值变动”不确认应纳税所得额，企业可能未调减应纳税所得额，导致多缴税款"), QStringLiteral("公允价值计量若未采用权威依据（如活跃市场报价、第三方估值），税务机关可能质疑计量合理性，要求重新调整应纳税所得额"),
                       QStringLiteral("该 30.00 万元未实现收益在资产实际处置时需并入应税所得，若企业未建立台账跟踪该笔差异，后续处置时可能遗漏调增或重复调减，引发少缴税款或多缴税款的后续风险")}
        << QStringList{AdjustDown(QStringLiteral("30.00"), false), kLedger};
    QTest::newRow("gain 30.01 万元 is large, c 1")
        << fairValue(wan, 30.01, -1) << Bounds{0, 1}
        << QStringList{QStringLiteral("公允价值计量若未采用权威依据（如活跃市场报价、第三方估值），税务机关可能质疑计量合理性，要求重新调整应纳税所得额"), QStringLiteral("30.01 万元公允价值变动收益需在企业所得税申报表 “纳税调整项目明细表” 中准确填列调减金额，若企业申报时填列错误（如漏填、错填金额），会导致申报数据与财务数据不匹配，触发税务机关风险预警或核查")}
        << QStringList{AdjustDown(QStringLiteral("30.01"), false), kLedger};
    // An amount given in 万元 has no form in 元: 0.5 is printed as 0.50 万元, even though the number is
    // below 100.
    QTest::newRow("gain 0.5 万元 is never divided")
        << fairValue(wan, 0.5, 0) << Bounds{}
        << QStringList{QStringLiteral("若未留存该变动的市场依据（如价格凭证、估值记录），税务检查时可能因无法证明变动合理性，被要求重新核定并调整应纳税所得额"), QStringLiteral("虽金额较小，但未在纳税申报表中对应填列该笔差异，可能导致财务报表与税务申报数据勾稽不符，引发税务系统基础校验提示")}
        << QStringList{AdjustDown(QStringLiteral("0.50"), false), kLedger};
    QTest::newRow("loss -99.99 元 with profit")
        << fairValue(yuan, -99.99, 5) << Bounds{}
        << QStringList{QStringLiteral("会计确认 99.99 元损失减少当期利润，但税法不认可未实现损失，若企业误将该损失在税前扣除或未调增应纳税所得额，会导致应纳税所得额虚低，引发少缴税款风险"), QStringLiteral("尽管金额较小，但负收益导致的税会差异若未在申报表中正确填列，可能使财务数据与税务申报数据出现不一致，引发税务系统基础核查")}
        << QStringList{AdjustUp(QStringLiteral("99.99"), true), kLedger};
    QTest::newRow("loss -100 元 in 万, r 1")
        << fairValue(yuan, -100, 5) << Bounds{0, 1}
        << QStringList{QStringLiteral("会计确认 0.01 万元损失减少当期利润，但税法不认可未实现损失，若企业误将该损失在税前扣除或未调增应纳税所得额，会导致应纳税所得额虚低，引发少缴税款风险"), QStringLiteral("若未留存该变动的计量依据（如市场价格记录、估值凭证），即使金额较小，税务检查时也可能因无法证明变动合理性而被要求调整应纳税所得额")}
        << QStringList{AdjustUp(QStringLiteral("0.01"), false), kLedger};
    // The limit applies to the absolute value: -30 is a small loss, -30.01 further down a large
    // one. Without a profit a single risk sentence remains, and pick 2 selects its third
    // alternative.
    QTest::newRow("small loss -30 万元 without profit, r 2")
        << fairValue(wan, -30, 0) << Bounds{2}
        << QStringList{QStringLiteral("该 30.00 万元未实现损失在资产处置时需纳入计税基础核算，若未记录差异，后续处置时可能因遗忘调整导致计税依据计算错误，产生税款误差")}
        << QStringList{AdjustUp(QStringLiteral("30.00"), false), kLedger};
    QTest::newRow("large loss -400000 元, r 1")
        << fairValue(yuan, -400000, 0) << Bounds{0, 1}
        << QStringList{QStringLiteral("40.00 万元大额损失可能被税务机关认定为资产减值而非公允价值变动，若无法提供独立估值证据（如市场行情报告、第三方评估），可能被要求剔除该损失并补缴税款"), QStringLiteral("该 40.00 万元未实现损失在资产处置时需从计税基础中扣除，若未建立差异台账，处置时可能因遗漏调整导致多缴税款（如重复扣除损失）")}
        << QStringList{AdjustUp(QStringLiteral("40.00"), false), kLedger};
    QTest::newRow("large loss -30.01 万元 with profit, r 0")
        << fairValue(wan, -30.01, 100) << Bounds{}
        << QStringList{QStringLiteral("会计确认 30.01 万元损失减少当期利润，但税法不认可未实现损失，若企业误将该损失在税前扣除或未调增应纳税所得额，会导致应纳税所得额虚低，引发少缴税款风险"), QStringLiteral("30.01 万元大额损失可能被税务机关认定为资产减值而非公允价值变动，若无法提供独立估值证据（如市场行情报告、第三方评估），可能被要求剔除该损失并补缴税款"),
                       QStringLiteral("若损失源于关联方交易，30.01 万元大额变动可能被认定为通过不合理定价转移利润，税务机关可依据独立交易原则重新核定交易价格，调整应纳税所得额")}
        << QStringList{AdjustUp(QStringLiteral("30.01"), false), kLedger};
    QTest::newRow("large loss, r 2")
        << fairValue(wan, -31, 0) << Bounds{0, 2}
        << QStringList{QStringLiteral("31.00 万元大额损失可能被税务机关认定为资产减值而非公允价值变动，若无法提供独立估值证据（如市场行情报告、第三方评估），可能被要求剔除该损失并补缴税款"), QStringLiteral("31.00 万元大额负收益会导致财务报表与纳税申报表数据差异显著，易触发税务机关风险扫描，若无法及时提供合理解释及凭证，可能面临专项核查或处罚")}
        << QStringList{AdjustUp(QStringLiteral("31.00"), false), kLedger};
    // 0 counts as neither gain nor loss for the risks, so that list stays empty, but the advice
    // still takes the adjust-up form. Being below 100 in a set in 元, the amount reads 0.00 元.
    QTest::newRow("exactly 0: no risk sentence, adjust-up advice in 元")
        << fairValue(yuan, 0, 100) << Bounds{} << QStringList{}
        << QStringList{AdjustUp(QStringLiteral("0.00"), true), kLedger};
    // The first column would give other texts: -5 is a loss, and a total profit of -5 would drop
    // the opening sentence. Getting 2.00 万元 together with that sentence shows that both figures
    // come from the second column.
    QTest::newRow("second column: amount, profit and label")
        << StatementBuilder()
               .SecondColumn()
               .Labels(QStringLiteral("本月金额"), QStringLiteral("本期金额"))
               .Line(IncomeLine::FairValueChangeGain, -5, 2)
               .Line(IncomeLine::TotalProfit, -5, 10)
               .Set()
        << Bounds{}
        << QStringList{QStringLiteral("本期公允价值变动收益 2.00 万元，会计上确认收益，税法上“未实现公允价值变动”不确认应纳税所得额，企业可能未调减应纳税所得额，导致多缴税款"), QStringLiteral("若未留存该变动的市场依据（如价格凭证、估值记录），税务检查时可能因无法证明变动合理性，被要求重新核定并调整应纳税所得额"),
                       QStringLiteral("虽金额较小，但未在纳税申报表中对应填列该笔差异，可能导致财务报表与税务申报数据勾稽不符，引发税务系统基础校验提示")}
        << QStringList{AdjustDown(QStringLiteral("2.00"), false), kLedger};
}

void FairValueGainsTest::Notes()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(Bounds, picks);
    QFETCH(QStringList, risks);
    QFETCH(QStringList, advice);

    ScriptedPicker picker(picks);
    const ScopedRandomPicker installed(picker);
    // Both lists start empty and are filled by the call. They are compared whole, so an extra,
    // missing or reordered sentence fails the row.
    QStringList gotRisks;
    QStringList gotAdvice;
    TaxRiskTexts::ProfitItemTaxRiskFairValueGains(statements, gotRisks, gotAdvice, 5, 1, 2);

    QCOMPARE(gotRisks, risks);
    QCOMPARE(gotAdvice, advice);
}

// The generated main runs Notes once for each row; a failed comparison ends that row and the
// following rows still run.
QTEST_GUILESS_MAIN(FairValueGainsTest)
#include "tax_risk_fair_value_gains_test.moc"
