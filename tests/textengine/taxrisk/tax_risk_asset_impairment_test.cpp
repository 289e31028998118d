/*
 * Checks the tax notes for asset impairment, where the sign of the reported figure, read by the
 * form's own convention, decides between a reversal and a provision. Helpers rebuild the expected
 * sentences that carry an amount, and constants hold the fixed ones, so that a row shows mainly
 * what differs. Notes compares text and draws under a scripted picker but handles the third risk
 * apart, since its choice lies outside the script. A second data-driven test steps through the
 * phrasings of the loss-check advice and checks how they open.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

// Expected first risk of a reversal, in phrasing 0. The amount arrives already formatted, and
// yuanForm picks the sentence for an amount left in 元 over the one converted to 万.
QString Reversal(const QString &amount, bool yuanForm)
{
    return QStringLiteral("会计上，资产减值损失转回 ") + amount
           + (yuanForm ? QStringLiteral(" 元会增加当期利润，但税法明确 “未经核定的准备金支出不得税前扣除”，若此前计提减值时已做纳税调增，此次转回需对应调减应纳税所得额，若漏做调减，会导致多缴企业所得税") : QStringLiteral(" 万会增加当期利润，但税法明确 “未经核定的准备金支出不得税前扣除”，若此前计提减值时已做纳税调增，此次转回需对应调减应纳税所得额，若漏做调减，会导致多缴企业所得税"));
}

// Expected second risk of a reversal. It shows the same amount as the first, so a row passes equal
// arguments to both helpers.
QString ReversalEvidence(const QString &amount, bool yuanForm)
{
    return QStringLiteral("税法要求减值转回需有 “资产价值恢复” 的实据，如市价回升、资产经济绩效提升，且需配套第三方报价、收益报告等材料；若未提供这类依据就转回 ") + amount
           + (yuanForm ? QStringLiteral(" 元减值，税务机关会不认可，企业需补缴对应税款，还可能因虚构计税依据被罚款") : QStringLiteral(" 万减值，税务机关会不认可，企业需补缴对应税款，还可能因虚构计税依据被罚款"));
}

// Expected first risk of a provision. The converted form reads 万元 here but 万 in the other helpers,
// which is why the unit belongs to the sentence and not to the amount argument.
QString Provision(const QString &amount, bool yuanForm)
{
    return QStringLiteral("该笔计提减少了会计利润，但根据税法规定，未经核定的准备金支出不得税前扣除，因此，在汇算清缴时，必须将这 ") + amount
           + (yuanForm ? QStringLiteral(" 元进行纳税调增，否则将导致少缴企业所得税") : QStringLiteral(" 万元进行纳税调增，否则将导致少缴企业所得税"));
}

// Expected first advice for a provision in phrasing 0; LossCheckOpenings covers the start of the
// other phrasings.
QString LossCheck(const QString &amount, bool yuanForm)
{
    return QStringLiteral("核查资产减值损失（") + amount
           + (yuanForm ? QStringLiteral(" 元）对应的资产状况，收集实际发生损失的证据，如资产毁损证明、市场价格下跌数据等，确保损失符合税法规定的扣除条件，避免虚构损失") : QStringLiteral(" 万）对应的资产状况，收集实际发生损失的证据，如资产毁损证明、市场价格下跌数据等，确保损失符合税法规定的扣除条件，避免虚构损失"));
}

// This sentence and the next are the two candidates for the third risk of a reversal; a run may
// show either.
const QString kPriorProvision = QStringLiteral("此转回行为明确表明企业以往年度计提过资产减值准备，税务机关可能会追溯检查以往年度计提时是否已正确进行了纳税调增，若发现历史问题，企业将面临补税、滞纳金及罚款的风险");
const QString kUnrealised = QStringLiteral("如果该资产并未实际处置或实现价值回升带来的经济利益，税务机关可能认为该收益属于 “未实现”，出于税收确定性原则，要求企业在资产实际处置或收益真正实现时再计入应税收入，当期仍需进行纳税调整");
// This sentence and the next open the advice of every reversal row, in this order.
const QString kReversalEvidenceAdvice = QStringLiteral("梳理资产减值转回的触发条件与客观证据，留存完整的交易凭证、评估报告等支持性资料，形成全链条证据链，确保转回基于实际情况，为税务核查提供合规证明");
const QString kReversalLedgerAdvice = QStringLiteral("明确会计转回与税法规定的差异，建立专门台账记录转回金额、资产类型及差异调整依据，在汇算清缴时准确调增应纳税所得额，避免因未合规调整导致少缴税款");
// Third advice for a reversal, present when the coin after the two fixed pieces falls on 0.
const QString kSpecialReportAdvice = QStringLiteral("若税法要求进行专项申报，需提前撰写详细的专项说明报告，清晰阐述资产减值的计算过程、原因和证据链，以备税务机关核查");
// Second risk in every provision row, whatever the size of the amount.
const QString kFutureDeduction = QStringLiteral("现在计提的减值为未来资产实际处置或清算时申报损失提供了基础，若未来处置时，无法提供证明资产已发生永久性、实质性损害的鉴定报告或法定证据，税务机关将不予认可该损失，导致其永远无法税前扣除");
// One of the two candidates for a provision's third risk; the other is the period text below.
const QString kProvisionBasis = QStringLiteral("税务机关可能质疑该减值计提金额的合理性，若认为企业计提依据不足或出于调节利润目的，可能要求企业提供详细的资产可收回金额测算过程、技术鉴定证明等支持性文件，否则不予认可");
// Lacks its first word on purpose: the rows put the period in front, 本期 by default or 本年累计 when
// the column label says so.
const QString kPeriodText = QStringLiteral("新的减值计提可能引发税务机关对企业以往年度同类资产计税基础（历史成本）确认准确性的关注，若发现以往年度资产初始计量或后续计量存在错误，将面临追溯调整和补税风险");
// Second advice for a provision on coin 1; coin 0 gives the filing advice that follows.
const QString kProvisionLedgerAdvice = QStringLiteral("明确会计计提减值损失与税法允许扣除的差异，建立差异台账，在汇算清缴时对不符合扣除条件的部分进行纳税调增，避免因未调整导致少缴税款");
const QString kLossFilingAdvice = QStringLiteral("按税法要求完成资产损失税前扣除的申报或备案流程，提交完整的损失确认资料，对需税务机关审批的项目及时申请，确保扣除程序合规");
// Needs both a provision beyond 30 万元 and a second coin on 0.
const QString kLargeProvisionAdvice = QStringLiteral("对金额较大的资产减值损失，主动与税务机关沟通损失成因及处理方式，必要时借助专业机构鉴证，降低因认定差异引发的税务风险");

} // namespace

class AssetImpairmentTest : public QObject
{
    Q_OBJECT

private slots:
    void Notes_data();
    void Notes();
    void LossCheckOpenings_data();
    void LossCheckOpenings();
};

// The third risk sentence is chosen by the report kit's own engine, so a row
// names both candidates; every other draw is scripted.
void AssetImpairmentTest::Notes_data()
{
    // The risks column holds just the first two sentences, and thirdRiskChoices lists what the
    // third may be. A row has to stream both lists in this order, as they share a type.
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<Bounds>("picks");
    QTest::addColumn<QStringList>("risks");
    QTest::addColumn<QStringList>("thirdRiskChoices");
    QTest::addColumn<QStringList>("advice");
    QTest::addColumn<Bounds>("bounds");

    // Uses the default sign convention, in which a positive figure is a reversal and zero or a
    // negative one a provision.
    const auto impairment = [](const QString &unit, double amount) {
        return StatementBuilder().Unit(unit).Line(IncomeLine::AssetImpairmentLoss, amount).Set();
    };
    const QStringList reversalFollowUps{kPriorProvision, kUnrealised};
    const QStringList provisionFollowUps{QStringLiteral("本期") + kPeriodText, kProvisionBasis};

    // The empty script makes every draw 0. Three draws phrase the risks and two the fixed advice;
    // the coin then gives 0, so the special-report advice is added and takes a seventh draw for
    // its phrasing.
    QTest::newRow("reversal 0.01 万元, special-report coin 0")
        << impairment(QStringLiteral("万元"), 0.01) << Bounds{}
        << QStringList{Reversal(QStringLiteral("0.01"), false), ReversalEvidence(QStringLiteral("0.01"), false)}
        << reversalFollowUps << QStringList{kReversalEvidenceAdvice, kReversalLedgerAdvice, kSpecialReportAdvice}
        << Bounds{5, 5, 5, 5, 5, 1, 5};
    // Just under 100 元 the amount stays in 元. Coin 1 drops the third advice and its phrasing draw,
    // which leaves six bounds.
    QTest::newRow("reversal 99.99 元 in the 元 forms, coin 1")
        << impairment(QStringLiteral("元"), 99.99) << Bounds{0, 0, 0, 0, 0, 1}
        << QStringList{Reversal(QStringLiteral("99.99"), true), ReversalEvidence(QStringLiteral("99.99"), true)}
        << reversalFollowUps << QStringList{kReversalEvidenceAdvice, kReversalLedgerAdvice}
        << Bounds{5, 5, 5, 5, 5, 1};
    // The first amount to be converted: 100 / 10000 = 0.01, so the text equals that of a reported
    // 0.01 万元.
    QTest::newRow("reversal 100 元 in the 万 forms")
        << impairment(QStringLiteral("元"), 100) << Bounds{0, 0, 0, 0, 0, 1}
        << QStringList{Reversal(QStringLiteral("0.01"), false), ReversalEvidence(QStringLiteral("0.01"), false)}
        << reversalFollowUps << QStringList{kReversalEvidenceAdvice, kReversalLedgerAdvice}
        << Bounds{5, 5, 5, 5, 5, 1};
    // Zero has no reversal to report and goes down the provision path. Four draws phrase the three
    // risks and the loss check; the fifth is the coin between ledger advice (1) and filing advice
    // (0), and the sixth phrases the result.
    QTest::newRow("exactly 0 is a provision, 元 form")
        << impairment(QStringLiteral("元"), 0) << Bounds{0, 0, 0, 0, 1, 0}
        << QStringList{Provision(QStringLiteral("0.00"), true), kFutureDeduction} << provisionFollowUps
        << QStringList{LossCheck(QStringLiteral("0.00"), true), kProvisionLedgerAdvice} << Bounds{5, 5, 5, 5, 1, 5};
    // The sign is dropped and the figure rounded and grouped: 12345678 / 10000 = 1234.5678,
    // printed as 1,234.57. A large provision draws one more coin, and 0 adds the large-amount
    // advice with its own phrasing.
    QTest::newRow("provision -12,345,678 元, large, coin 0")
        << impairment(QStringLiteral("元"), -12345678) << Bounds{0, 0, 0, 0, 0, 0, 0}
        << QStringList{Provision(QStringLiteral("1,234.57"), false), kFutureDeduction} << provisionFollowUps
        << QStringList{LossCheck(QStringLiteral("1,234.57"), false), kLossFilingAdvice, kLargeProvisionAdvice}
        << Bounds{5, 5, 5, 5, 1, 5, 1, 5};
    // At the limit the extra coin is not drawn at all, so the bounds stop after six entries.
    QTest::newRow("provision -30 万元 is not large")
        << impairment(QStringLiteral("万元"), -30) << Bounds{0, 0, 0, 0, 0, 0}
        << QStringList{Provision(QStringLiteral("30.00"), false), kFutureDeduction} << provisionFollowUps
        << QStringList{LossCheck(QStringLiteral("30.00"), false), kLossFilingAdvice} << Bounds{5, 5, 5, 5, 1, 5};
    QTest::newRow("provision -30.01 万元 is large")
        << impairment(QStringLiteral("万元"), -30.01) << Bounds{0, 0, 0, 0, 0, 0, 0}
        << QStringList{Provision(QStringLiteral("30.01"), false), kFutureDeduction} << provisionFollowUps
        << QStringList{LossCheck(QStringLiteral("30.01"), false), kLossFilingAdvice, kLargeProvisionAdvice}
        << Bounds{5, 5, 5, 5, 1, 5, 1, 5};
    // The same limit expressed in 元: 300000 / 10000 = 30, which is not beyond it.
    QTest::newRow("provision -300000 元 is not large")
        << impairment(QStringLiteral("元"), -300000) << Bounds{0, 0, 0, 0, 0, 0}
        << QStringList{Provision(QStringLiteral("30.00"), false), kFutureDeduction} << provisionFollowUps
        << QStringList{LossCheck(QStringLiteral("30.00"), false), kLossFilingAdvice} << Bounds{5, 5, 5, 5, 1, 5};
    // Prints 30.00 like the row above, yet the seventh bound shows that it counts as large: the
    // test is made before rounding. Coin 1 then withholds the extra advice.
    QTest::newRow("provision -300000.01 元, large coin 1")
        << impairment(QStringLiteral("元"), -300000.01) << Bounds{0, 0, 0, 0, 1, 0, 1}
        << QStringList{Provision(QStringLiteral("30.00"), false), kFutureDeduction} << provisionFollowUps
        << QStringList{LossCheck(QStringLiteral("30.00"), false), kProvisionLedgerAdvice}
        << Bounds{5, 5, 5, 5, 1, 5, 1};
    // The 2018 form prints the provision positive and the reversal negative:
    // the same notes, the provision's figure as printed.
    const auto impairment2018 = [](double amount) {
        // The sign of -1 turns the reading of the line around, so rows built here give the figure
        // as this form prints it.
        return StatementBuilder()
            .Unit(QStringLiteral("万元"))
            .ImpairmentSign(-1)
            .Line(IncomeLine::AssetImpairmentLoss, amount)
            .Set();
    };
    // Negative on this form, so a reversal; the sentence shows 12.80 without the minus.
    QTest::newRow("2018 form: reversal -12.8 万元")
        << impairment2018(-12.8) << Bounds {0, 0, 0, 0, 0, 1}
        << QStringList {Reversal(QStringLiteral("12.80"), false), ReversalEvidence(QStringLiteral("12.80"), false)}
        << reversalFollowUps << QStringList {kReversalEvidenceAdvice, kReversalLedgerAdvice}
        << Bounds {5, 5, 5, 5, 5, 1};
    QTest::newRow("2018 form: provision 12.8 万元")
        << impairment2018(12.8) << Bounds {0, 0, 0, 0, 0, 0}
        << QStringList {Provision(QStringLiteral("12.80"), false), kFutureDeduction} << provisionFollowUps
        << QStringList {LossCheck(QStringLiteral("12.80"), false), kLossFilingAdvice} << Bounds {5, 5, 5, 5, 1, 5};
    // Confirms that the 30 万元 limit is applied after the form's sign is taken into account: a
    // positive 30.01 still draws the coin for large provisions.
    QTest::newRow("2018 form: provision 30.01 万元 is large")
        << impairment2018(30.01) << Bounds {0, 0, 0, 0, 0, 0, 0}
        << QStringList {Provision(QStringLiteral("30.01"), false), kFutureDeduction} << provisionFollowUps
        << QStringList {LossCheck(QStringLiteral("30.01"), false), kLossFilingAdvice, kLargeProvisionAdvice}
        << Bounds {5, 5, 5, 5, 1, 5, 1, 5};
    // The first column's 8 would read as a reversal, so the provision wording proves that the
    // second column's -2 is used. The period word comes from that column's label, with 金额 left
    // off.
    QTest::newRow("second column 本年累计金额 names the period")
        << StatementBuilder()
               .SecondColumn()
               .Labels(QStringLiteral("本月金额"), QStringLiteral("本年累计金额"))
               .Line(IncomeLine::AssetImpairmentLoss, 8, -2)
               .Set()
        << Bounds{0, 0, 0, 0, 0, 0}
        << QStringList{Provision(QStringLiteral("2.00"), false), kFutureDeduction}
        << QStringList{QStringLiteral("本年累计") + kPeriodText, kProvisionBasis}
        << QStringList{LossCheck(QStringLiteral("2.00"), false), kLossFilingAdvice} << Bounds{5, 5, 5, 5, 1, 5};
}

void AssetImpairmentTest::Notes()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(Bounds, picks);
    QFETCH(QStringList, risks);
    QFETCH(QStringList, thirdRiskChoices);
    QFETCH(QStringList, advice);
    QFETCH(Bounds, bounds);

    // Covers the draws made through the installed picker; the choice of the third risk does not
    // show up in its bounds.
    ScriptedPicker picker(picks);
    const ScopedRandomPicker installed(picker);
    QStringList gotRisks;
    QStringList gotAdvice;
    TaxRiskTexts::ProfitItemTaxRiskAssetImpairment(statements, gotRisks, gotAdvice, 0, 1, 0);

    // Guards the takeLast() below, which must not run on an empty list.
    QCOMPARE(gotRisks.size(), 3);
    // takeLast() also removes the third sentence, leaving exactly the two that the next comparison
    // expects.
    QVERIFY2(thirdRiskChoices.contains(gotRisks.takeLast()), qPrintable(Describe(gotRisks)));
    QCOMPARE(gotRisks, risks);
    QCOMPARE(gotAdvice, advice);
    // Here the length of the list tells whether the coin for large provisions was drawn, even when
    // it added no sentence.
    QCOMPARE(picker.Bounds(), bounds);
}

// The loss-check advice opens with 核查 in its first, second, fourth and
// sixth phrasings and with 核实 in the third and fifth, each followed by the
// signed amount.
void AssetImpairmentTest::LossCheckOpenings_data()
{
    // The phrasing is the zero-based pick, while the row names count from 1.
    QTest::addColumn<quint32>("phrasing");
    QTest::addColumn<QString>("opening");

    const QString check = QStringLiteral("核查资产减值损失（2.00 万）");
    const QString verify = QStringLiteral("核实资产减值损失（2.00 万）");
    QTest::newRow("1") << 0u << check;
    QTest::newRow("2") << 1u << check;
    QTest::newRow("3") << 2u << verify;
    QTest::newRow("4") << 3u << check;
    QTest::newRow("5") << 4u << verify;
    QTest::newRow("6") << 5u << check;
}

void AssetImpairmentTest::LossCheckOpenings()
{
    QFETCH(quint32, phrasing);
    QFETCH(QString, opening);

    // Provision, future deduction and follow-up come first; then the advice.
    ScriptedPicker picker({0, 0, 0, phrasing});
    // Later draws find the script used up and get 0, which does not affect the first piece of
    // advice.
    const ScopedRandomPicker installed(picker);
    QStringList risks;
    QStringList advice;
    // The builder is passed without Set() and converts to a statement set by itself. Its default
    // unit is 万元, so -2 appears as 2.00 万.
    TaxRiskTexts::ProfitItemTaxRiskAssetImpairment(StatementBuilder().Line(IncomeLine::AssetImpairmentLoss, -2), risks,
                                                  advice, 0, 0, 0);
    QVERIFY2(advice.first().startsWith(opening), qPrintable(advice.first()));
}

QTEST_GUILESS_MAIN(AssetImpairmentTest)
#include "tax_risk_asset_impairment_test.moc"
