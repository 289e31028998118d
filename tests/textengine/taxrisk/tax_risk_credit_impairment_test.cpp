/*
 * Checks the risk and advice sentences that TaxRiskTexts::ProfitItemTaxRiskCreditImpairment writes
 * for the credit impairment line, as a reversal or as a provision. The helpers and constants at
 * the top hold the expected sentences; the rows combine them with an already formatted amount and
 * a flag for the 元 or 万 wording. Notes() feeds the row's picks to a scripted picker, makes the
 * call and compares both lists in full, except for a last risk sentence that may be one of several
 * candidates.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

// Expected first risk sentence of a reversal. The amount comes in as text, so the rounding and the
// unit switch are spelled out in the rows and not recomputed here.
QString ReversalAmount(const QString &amount, bool yuanForm)
{
    return QStringLiteral("信用减值损失转回 ") + amount
           + (yuanForm ? QStringLiteral(" 元在会计上确认为收益（增加当期利润），但税法不认可未经实际收回的减值转回，需在汇算清缴时对该部分收益做纳税调减（减少应纳税所得额），若未按规定调减，可能因申报不准确引发税务风险") : QStringLiteral(" 万在会计上确认为收益（增加当期利润），但税法不认可未经实际收回的减值转回，需在汇算清缴时对该部分收益做纳税调减（减少应纳税所得额），若未按规定调减，可能因申报不准确引发税务风险"));
}

// Expected first advice sentence of a reversal; kReversalAdviceTail follows it in the same order.
QString ReversalLedger(const QString &amount, bool yuanForm)
{
    return QStringLiteral("针对信用减值损失转回的收益 ") + amount
           + (yuanForm ? QStringLiteral(" 元，建立税会差异台账，在汇算清缴时按税法要求对未实际收回的部分做纳税调减，确保申报数据与税法规定一致，避免因调整遗漏引发风险") : QStringLiteral(" 万，建立税会差异台账，在汇算清缴时按税法要求对未实际收回的部分做纳税调减，确保申报数据与税法规定一致，避免因调整遗漏引发风险"));
}

// The provision worded by its effect (减少了会计利润): one figure, no sign, in both places.
QString ProvisionAmount(const QString &amount, bool yuanForm)
{
    // The two forms differ in more than one word: the 元 form repeats 元, while the other writes 万
    // at the first figure and 万元 at the second.
    if (yuanForm)
        return QStringLiteral("该笔计提 ") + amount + QStringLiteral(" 元减少了会计利润，但根据税法规定，未经核定的准备金支出不得税前扣除；因此，在年度汇算清缴时，企业必须将这 ") + amount
               + QStringLiteral(" 元进行纳税调增，否则将导致少缴企业所得税");
    return QStringLiteral("该笔计提 ") + amount + QStringLiteral(" 万减少了会计利润，但根据税法规定，未经核定的准备金支出不得税前扣除；因此，在年度汇算清缴时，企业必须将这 ") + amount
           + QStringLiteral(" 万元进行纳税调增，否则将导致少缴企业所得税");
}

QString ProvisionAdjustment(const QString &unsignedAmount, bool yuanForm)
{
    return QStringLiteral("在年度企业所得税汇算清缴时，必须将这 ") + unsignedAmount
           + (yuanForm ? QStringLiteral(" 元的计提损失作为纳税调增处理，增加当期应纳税所得额，严格遵守税法关于未经核定的准备金支出不得税前扣除的规定") : QStringLiteral(" 万元的计提损失作为纳税调增处理，增加当期应纳税所得额，严格遵守税法关于未经核定的准备金支出不得税前扣除的规定"));
}

// Candidates for the last risk sentence of a reversal. Notes() accepts any one of them, so their
// order here has no effect.
const QStringList kReversalFollowUps{QStringLiteral("此笔转回明确反映了企业以往年度计提过坏账准备，税务机关可能会追溯检查以往年度计提的合理性与合规性，核实当时是否已正确进行了纳税调增；若发现历史问题，企业面临补税、滞纳金及罚款的风险"), QStringLiteral("税务认可转回需要强有力的外部证据（如债务人经营状况实质性好转、已部分收款等）；如果仅依据内部模型估算或预期，缺乏客观证据，税务机关可能质疑其真实性，不予认可税务处理，从而导致纳税调增"),
                                     QStringLiteral("如果该笔收益对应的应收账款尚未实际收回现金，税务机关可能认为这属于未实现收益，出于税收稳健性原则，要求企业在款项实际收回时再确认收入，当期仍需进行纳税调整")};
// Second risk sentence in the provision rows, with a follow-up or without.
const QString kFutureDeduction = QStringLiteral("现在计提的准备金为未来实际发生坏账损失申请税前扣除提供了依据；若未来实际发生损失时，无法提供符合税法要求的证据（如对方破产、注销、债务重组协议等），税务机关将不予认可，该损失将永远无法税前扣除");
// Starts without its period: the rows put 本期 or 本年累计 in front, depending on the column read.
const QString kRetroactive = QStringLiteral("新的计提行为可能引发税务机关对企业以往年度同类事项处理合规性的追溯检查，若发现以往年度计提后未做纳税调增，将面临补税、滞纳金和罚款的风险");
const QString kProvisionRatio = QStringLiteral("税务机关可能质疑该计提比例的合理性与一贯性，若认为企业出于调节利润目的而随意计提，可能不予认可其财务处理，并要求企业提供充分的计提依据和测算过程");
const QStringList kReversalAdviceTail{QStringLiteral("立即整理并归档证明坏账准备转回合理性的外部证据，如债务人经营状况改善的财报、签署的还款协议、实际付款凭证等，以应对税务机关对转回依据充分性的质疑"), QStringLiteral("追溯核查该笔应收账款在以往年度计提坏账准备时，是否已在当期进行了纳税调增；若发现历史年度未做调增，应主动与税务机关沟通，评估是否需要更正申报及补缴税款，以降低追溯稽查风险")};
const QStringList kProvisionAdviceTail{QStringLiteral("确保计提政策合理、依据充分（如按账龄分析法计提的比例），并将内部决策记录、计提计算过程等资料整理归档，以备税务机关对计提合理性与一贯性的质疑和检查"), QStringLiteral("为未来可能发生的实际坏账损失扣除做准备；现在就开始收集并持续更新对应债务人的经营异常、催收记录等证据，确保未来满足“逾期三年以上”等扣除条件时能提供完备证明")};

} // namespace

class CreditImpairmentTest : public QObject
{
    Q_OBJECT

private slots:
    void Notes_data();
    void Notes();
};

// The follow-up after the amount sentences is chosen by the report kit's own
// engine: a row lists the candidates for the last risk sentence, or none
// when the call appends no such sentence.
void CreditImpairmentTest::Notes_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    // Script for the picker. In the provision rows the third pick decides on the follow-up: 0 goes
    // with one, 1 with none. The reversal rows need no script.
    QTest::addColumn<Bounds>("picks");
    QTest::addColumn<QStringList>("risks");
    QTest::addColumn<QStringList>("followUps");
    QTest::addColumn<QStringList>("advice");

    const auto credit = [](const QString &unit, double amount) {
        return StatementBuilder().Unit(unit).Line(IncomeLine::CreditImpairmentLoss, amount).Set();
    };
    const QString yuan = QStringLiteral("元");
    const QStringList provisionFollowUps{QStringLiteral("本期") + kRetroactive, kProvisionRatio};

    QTest::newRow("exactly 0 is a provision in 元")
        << credit(yuan, 0) << Bounds{0, 0, 1}
        << QStringList{ProvisionAmount(QStringLiteral("0.00"), true), kFutureDeduction}
        << QStringList{} << QStringList{ProvisionAdjustment(QStringLiteral("0.00"), true)} + kProvisionAdviceTail;
    // This row and the next hold the switch of unit: 99.99 元 is still printed in 元, while 100 元
    // becomes 100 / 10000 = 0.01 万.
    QTest::newRow("reversal 99.99 元 in 元")
        << credit(yuan, 99.99) << Bounds{} << QStringList{ReversalAmount(QStringLiteral("99.99"), true)}
        << kReversalFollowUps << QStringList{ReversalLedger(QStringLiteral("99.99"), true)} + kReversalAdviceTail;
    QTest::newRow("reversal 100 元 in 万")
        << credit(yuan, 100) << Bounds{} << QStringList{ReversalAmount(QStringLiteral("0.01"), false)}
        << kReversalFollowUps << QStringList{ReversalLedger(QStringLiteral("0.01"), false)} + kReversalAdviceTail;
    QTest::newRow("provision -100 元 in 万, third sentence")
        << credit(yuan, -100) << Bounds{0, 0, 0}
        << QStringList{ProvisionAmount(QStringLiteral("0.01"), false), kFutureDeduction}
        << provisionFollowUps << QStringList{ProvisionAdjustment(QStringLiteral("0.01"), false)} + kProvisionAdviceTail;
    // The switch goes by size without the sign: 99.5 is below 100, so -99.5 stays in 元, where -100
    // above turned into 0.01 万.
    QTest::newRow("provision -99.5 元 in 元")
        << credit(yuan, -99.5) << Bounds{0, 0, 1}
        << QStringList{ProvisionAmount(QStringLiteral("99.50"), true), kFutureDeduction}
        << QStringList{} << QStringList{ProvisionAdjustment(QStringLiteral("99.50"), true)} + kProvisionAdviceTail;
    QTest::newRow("reversal 0.5 万元 is never divided")
        << credit(QStringLiteral("万元"), 0.5) << Bounds{} << QStringList{ReversalAmount(QStringLiteral("0.50"), false)}
        << kReversalFollowUps << QStringList{ReversalLedger(QStringLiteral("0.50"), false)} + kReversalAdviceTail;
    // 1234567.891 / 10000 = 123.4567891, printed with two decimals as 123.46.
    QTest::newRow("reversal 1234567.891 元")
        << credit(yuan, 1234567.891) << Bounds{} << QStringList{ReversalAmount(QStringLiteral("123.46"), false)}
        << kReversalFollowUps << QStringList{ReversalLedger(QStringLiteral("123.46"), false)} + kReversalAdviceTail;
    // The 2018 form prints the provision positive and the reversal negative:
    // the same notes, the provision's figure as printed.
    const auto credit2018 = [](double amount) {
        // With the sign set to -1 a positive amount reads as a provision, the opposite of the
        // credit() rows: 12.5 here is worded like -12.5 there.
        return StatementBuilder()
            .Unit(QStringLiteral("万元"))
            .ImpairmentSign(-1)
            .Line(IncomeLine::CreditImpairmentLoss, amount)
            .Set();
    };
    QTest::newRow("2018 form: provision 12.5 万元")
        << credit2018(12.5) << Bounds {0, 0, 1}
        << QStringList {ProvisionAmount(QStringLiteral("12.50"), false), kFutureDeduction}
        << QStringList {} << QStringList {ProvisionAdjustment(QStringLiteral("12.50"), false)} + kProvisionAdviceTail;
    QTest::newRow("2018 form: reversal -12.8 万元")
        << credit2018(-12.8) << Bounds {} << QStringList {ReversalAmount(QStringLiteral("12.80"), false)}
        << kReversalFollowUps << QStringList {ReversalLedger(QStringLiteral("12.80"), false)} + kReversalAdviceTail;
    // The two columns have opposite signs to show which one is read: 9 would give a reversal, -3
    // gives a provision of 3.00. The label 本年累计金额 also has to reach the follow-up, as 本年累计.
    QTest::newRow("second column 本年累计金额")
        << StatementBuilder()
               .SecondColumn()
               .Labels(QStringLiteral("本月金额"), QStringLiteral("本年累计金额"))
               .Line(IncomeLine::CreditImpairmentLoss, 9, -3)
               .Set()
        << Bounds{0, 0, 0}
        << QStringList{ProvisionAmount(QStringLiteral("3.00"), false), kFutureDeduction}
        << QStringList{QStringLiteral("本年累计") + kRetroactive, kProvisionRatio}
        << QStringList{ProvisionAdjustment(QStringLiteral("3.00"), false)} + kProvisionAdviceTail;
}

void CreditImpairmentTest::Notes()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(Bounds, picks);
    QFETCH(QStringList, risks);
    QFETCH(QStringList, followUps);
    QFETCH(QStringList, advice);

    ScriptedPicker picker(picks);
    const ScopedRandomPicker installed(picker);
    QStringList gotRisks;
    QStringList gotAdvice;
    TaxRiskTexts::ProfitItemTaxRiskCreditImpairment(statements, gotRisks, gotAdvice, 0, 0, 0);

    // A row with candidates expects one sentence more than it lists in risks. A mismatch ends the
    // test here, so takeLast() below has a sentence to take.
    QCOMPARE(gotRisks.size(), risks.size() + (followUps.isEmpty() ? 0 : 1));
    if (!followUps.isEmpty())
        QVERIFY2(followUps.contains(gotRisks.takeLast()), qPrintable(Describe(gotRisks)));
    // takeLast() has removed the follow-up by now, so what is left must equal the fixed sentences,
    // order included.
    QCOMPARE(gotRisks, risks);
    QCOMPARE(gotAdvice, advice);
}

// The texts need no GUI, so a core application is enough. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(CreditImpairmentTest)
#include "tax_risk_credit_impairment_test.moc"
