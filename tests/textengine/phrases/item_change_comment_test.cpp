/*
 * Pins the sentences that describe the rise or fall of a balance sheet item: a display name, an
 * optional degree word, a change word and a phrasing from the item's pool. One table varies the
 * amounts for cash alone; the other varies the names over a zero base, so that the degree word
 * drops out. The last test checks the order in which the random draws are used. Each test body
 * installs a picker, which makes the otherwise random wording repeatable.
 */
#include "common/random_picker.h"
#include "textengine/phrases/narrative_phrases.h"

#include <QtTest>

namespace {

const char kFallback[] = "可重点关注该指标";

} // namespace

class ItemChangeCommentTest : public QObject
{
    Q_OBJECT

private slots:
    void RateChoosesTheDegreeWord_data();
    void RateChoosesTheDegreeWord();
    void NameChoosesThePool_data();
    void NameChoosesThePool();
    void DrawsComeInSentenceOrder();
};

// The degree follows from the change divided by the size of the base: above 50 % large, above 30 %
// notable, otherwise slight. Both edges belong to the lower degree, so 150 against 100 is notable
// and 150.01 is large.
void ItemChangeCommentTest::RateChoosesTheDegreeWord_data()
{
    // With the first entry of every pool: 大幅 / 显著 / 轻微, 上升 or 减少.
    QTest::addColumn<bool>("increase");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("comparison");
    QTest::addColumn<QString>("opening");  // the sentence up to the comma
    QTest::newRow("rise of exactly 50 %") << true << 150.0 << 100.0 << "现金储备显著上升，";
    QTest::newRow("rise just above 50 %") << true << 150.01 << 100.0 << "现金储备大幅上升，";
    QTest::newRow("rise of 31 %") << true << 131.0 << 100.0 << "现金储备显著上升，";
    QTest::newRow("rise of exactly 30 %") << true << 130.0 << 100.0 << "现金储备轻微上升，";
    QTest::newRow("rise of 29 %") << true << 129.0 << 100.0 << "现金储备轻微上升，";
    QTest::newRow("rise of 0.5 %") << true << 100.5 << 100.0 << "现金储备轻微上升，";
    // A zero base allows no rate, so the degree word is left out.
    QTest::newRow("new item, no base") << true << 80.0 << 0.0 << "现金储备上升，";
    // The base counts by its absolute value: (-40 + 100) / 100 is a rise of 60 %. Dividing by -100
    // itself would turn the sign round.
    QTest::newRow("negative base") << true << -40.0 << -100.0 << "现金储备大幅上升，";
    QTest::newRow("fall of exactly 50 %") << false << 50.0 << 100.0 << "现金储备显著减少，";
    QTest::newRow("fall of 20 %") << false << 80.0 << 100.0 << "现金储备轻微减少，";
    QTest::newRow("cleared to zero") << false << 0.0 << 100.0 << "现金储备大幅减少，";
    QTest::newRow("negative base falling") << false << -160.0 << -100.0 << "现金储备大幅减少，";
    // The method called decides the direction, not the amounts: a change of 0 still reads as a
    // slight fall when the decrease text is asked for.
    QTest::newRow("equal values") << false << 100.0 << 100.0 << "现金储备轻微减少，";
    QTest::newRow("both zero") << false << 0.0 << 0.0 << "现金储备减少，";
}

void ItemChangeCommentTest::RateChoosesTheDegreeWord()
{
    QFETCH(bool, increase);
    QFETCH(double, current);
    QFETCH(double, comparison);
    QFETCH(QString, opening);
    // Answers 0 to every draw, however many the sentence takes, so rows with and without a degree
    // word can share this body.
    FixedIndexPicker first(0);
    const ScopedRandomPicker installed(first);
    const NarrativePhrases phrases;
    // The item is looked up as 货币资金, but its sentence opens with the display name 现金储备.
    const QString name = QStringLiteral("货币资金");
    const QString sentence = increase ? phrases.ItemIncreaseComment(name, current, comparison)
                                      : phrases.ItemDecreaseComment(name, current, comparison);
    const QString firstPhrasing = increase
        ? QStringLiteral("多因销售收入提升、融资成功、投资收回或资产处置等；其影响表现为增强企业偿债能力与资金流动性，"
                         "但过度积累可能导致资金使用效率下降，反映投资机会不足")
        : QStringLiteral("多因销售回款减少、投资支出增加、偿债或运营成本上升等；其影响可能包括企业流动性压力增大、"
                         "短期偿债能力减弱，甚至制约正常经营与投资活动");
    QCOMPARE(sentence, opening + firstPhrasing);
}

void ItemChangeCommentTest::NameChoosesThePool_data()
{
    QTest::addColumn<bool>("increase");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");  // no base, so no degree word; first phrasing
    QTest::newRow("notes tested before receivables")
        << true << "应收票据及应收账款"
        << "应收票据上升，可能是企业为扩大销售放宽信用政策，以票据结算吸引客户，或是下游客户资金周转紧张，"
           "更倾向于用票据支付货款。这在短期内能促进销售增长、提高市场份额，但会增加票据管理成本与坏账风险，"
           "若票据到期无法兑付，还会影响企业资金回笼，降低资金流动性，甚至给企业带来财务损失";
    // The name ends in 待摊费用, a key that counts only as the whole name. Matching it anywhere could
    // give this row the shorter item's text.
    QTest::newRow("long-term prepaid passes the exact prepaid key")
        << true << "长期待摊费用"
        << "长期待摊费用上升，可能因企业发生大额预付租金、装修费等需在未来期间分摊的费用，会导致资产总额上升，"
           "未来分摊时将减少各期利润";
    QTest::newRow("prepaid expenses exactly")
        << false << "待摊费用"
        << "待摊费用减少，可能因费用正常摊销完毕或提前处置待摊项目（如终止预付服务），其影响包括释放部分流动资产、"
           "提升资产流动性，若提前减少可能导致当期费用突增、利润短期承压，还可能反映企业业务规模收缩或预算管理优化";
    // The 债券 spelling reaches a pool that prints its own 债权 name instead of the name passed in.
    QTest::newRow("bond spelling keeps the fixed display name")
        << true << "一年内到期的长期债券投资"
        << "一年内到期的长期债权投资上升，可能因长期债权投资临近到期或企业重分类部分长期投资为短期。这会增加流动资产、"
           "提升流动性指标，但若收益低或利率变动，可能影响短期收益，需关注变现能力对现金流的支撑";
    // This pool opens with the name passed in, so this row and the next differ in the opening and
    // share the rest.
    QTest::newRow("other equity instruments open with the item name")
        << true << "其他权益工具投资"
        << "其他权益工具投资上升，可能因企业新增对非交易性权益工具的战略投资，会导致资产总额上升，"
           "其公允价值变动计入其他综合收益并影响所有者权益，处置时收益不转入当期损益";
    QTest::newRow("equity line with the same key")
        << true << "其他权益工具"
        << "其他权益工具上升，可能因企业新增对非交易性权益工具的战略投资，会导致资产总额上升，"
           "其公允价值变动计入其他综合收益并影响所有者权益，处置时收益不转入当期损益";
    QTest::newRow("contra line of depreciation")
        << true << "减：累计折旧"
        << "固定资产累计折旧上升，主要因固定资产正常使用损耗或加速折旧政策，会导致资产净值下降、当期利润减少但不影响现金流";
    QTest::newRow("fixed asset cost opens with the item name")
        << false << "固定资产原价"
        << "固定资产原价减少，可能因企业出售、报废或毁损设备、厂房等固定资产所致，会使企业资产总额下降，"
           "同时减少未来折旧费用并可能影响生产能力";
    QTest::newRow("productive biological assets")
        << true << "生产性生物资产"
        << "生物资产上升，可能因企业购入成熟或未成熟的生产性生物资产（如种畜、果树等）、自行培育幼畜至成熟阶段或通过投资取得等，"
           "这会使资产总额上升，且其后续折旧计提、增殖收益或处置时的利得损失将影响当期或未来利润";
    QTest::newRow("research spending under the development pool")
        << false << "研发支出"
        << "开发支出减少，可能因研发项目终止、部分支出不符合资本化条件转为费用或成功结转无形资产";
    QTest::newRow("equity investment impairment begins with the key")
        << false << "长期股权投资减值准备"
        << "长期股权投资减少，可能因企业处置股权、被投资单位减资等原因，会导致企业资产总额下降，"
           "且处置产生的投资收益或损失会影响当期损益";
    QTest::newRow("cleanup line")
        << false << "固定资产清理"
        << "固定资产清理减少，可能因处置完成结转损益或报废清理完毕等原因，会使企业资产总额相应减少并反映处置流程结束";
    // Here and in the next row the equity key stands inside the name but not at its start, so both
    // fall back.
    QTest::newRow("other long-term equity investment") << true << "其他长期股权投资" << kFallback;
    QTest::newRow("equity investment after a prefix") << false << "其中：长期股权投资" << kFallback;
    QTest::newRow("fixed assets total") << true << "固定资产合计" << kFallback;
    QTest::newRow("fixed assets with a trailing blank") << false << "固定资产 " << kFallback;
    QTest::newRow("construction in progress total") << true << "在建工程合计" << kFallback;
    QTest::newRow("a liability") << true << "短期借款" << kFallback;
    QTest::newRow("receivables in general") << false << "应收款项" << kFallback;
    QTest::newRow("empty name") << false << QString() << kFallback;
}

void ItemChangeCommentTest::NameChoosesThePool()
{
    QFETCH(bool, increase);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    const NarrativePhrases phrases;
    // The base of 0 removes the degree draw, which leaves two draws for a matched name and keeps
    // the expected texts free of degree words.
    const QString sentence =
        increase ? phrases.ItemIncreaseComment(name, 5, 0) : phrases.ItemDecreaseComment(name, -5, 0);
    QCOMPARE(sentence, expected);
    if (expected == QString::fromUtf8(kFallback))
        QVERIFY(picker.Bounds().empty());  // the fallback draws nothing
    else
        QCOMPARE(picker.Bounds().size(), size_t(2));  // change word and phrasing only
}

void ItemChangeCommentTest::DrawsComeInSentenceOrder()
{
    // Degree word (three large words), increase word (seven), phrasing (nine):
    // the second phrasing of the cash pool is the one with a full stop.
    ScriptedPicker picker({1, 2, 1});
    const ScopedRandomPicker installed(picker);
    // 160 against 100 is a rise of 60 %, so the first draw goes to the large words. The script 1,
    // 2, 1 then yields 急剧, 增加 and the second phrasing; a changed draw order would show in the text
    // and in the bounds.
    QCOMPARE(NarrativePhrases().ItemIncreaseComment(QStringLiteral("货币资金"), 160, 100),
             QStringLiteral("现金储备急剧增加，往往源于销售收入增加、融资活动（如借款、股权融资）、投资回收或资产处置等；"
                            "其带来的影响包括提升企业短期偿债能力与资金灵活性，但若资金过度闲置，可能意味着投资机会匮乏，"
                            "进而降低资金利用效率。"));
    QCOMPARE(picker.Bounds(), std::vector<quint32>({2, 6, 8}));
}

QTEST_GUILESS_MAIN(ItemChangeCommentTest)
#include "item_change_comment_test.moc"
