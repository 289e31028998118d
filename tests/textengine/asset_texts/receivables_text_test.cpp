#include "item_text_fixture.h"
#include "textengine/phrases/financial_texts.h"
#include "textengine/phrases/narrative_phrases.h"

#include <QtTest>

namespace {

const QString kReceivables = QStringLiteral("应收账款");

ItemTextFixture WithRevenue(double current, double comparison = 0.0)
{
    ItemTextFixture fixture;
    fixture.Income(IncomeLine::Revenue, current, comparison);
    return fixture;
}

} // namespace

class ReceivablesTextTest : public QObject
{
    Q_OBJECT

private slots:
    void FindingAndText_data();
    void FindingAndText();
    void WithoutComparisonTheGenericCommentSpeaks();
};

void ReceivablesTextTest::FindingAndText_data()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<uint>("industry");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Picks>("bounds");

    QTest::newRow("both zero, no comparison revenue: balanced")
        << ItemTextFixture().Set() << 0.0 << 0.0 << 0u << Picks{}
        << "当期应收账款新增与收回规模相当，处于动态平衡状态，或业务规模及信用政策未发生显著变化" << Picks{6};
    QTest::newRow("both zero, revenue up 10%: credit policy adjusted")
        << WithRevenue(110, 100).Set() << 0.0 << 0.0 << 0u << Picks{}
        << "当期应收账款新增与收回规模相当，在营业收入出现明显变化的前提下，说明企业信用政策进行了调整（如缩短账期加速回款、收紧赊销比例等），抵消了业务规模变动对账款余额的影响"
        << Picks{5};
    QTest::newRow("both zero, revenue up exactly 5%: stable policy")
        << WithRevenue(105, 100).Set() << 0.0 << 0.0 << 0u << Picks{}
        << "当期应收账款新增与收回规模相当，且利润表中营业收入同比未显著变化，说明信用政策（如账期、赊销比例）维持稳定，应收账款余额动态平衡"
        << Picks{5};
    QTest::newRow("unchanged balance without revenue: nothing collected")
        << ItemTextFixture().Set() << 50.0 << 50.0 << 0u << Picks{}
        << "当期应收账款新增与收回规模相当，处于动态平衡状态，或业务规模及信用政策未发生显著变化" << Picks{6};
    QTest::newRow("turnover 10 between low and mid: average, figures in 万元")
        << WithRevenue(10000000).Unit(QStringLiteral("元")).Set() << 800000.0 << 1200000.0 << 0u
        << Picks{0, 0, 2, 1}
        << "回款效率表现普通（应收账款周转率 = 营收1,000.00万元 ÷ 平均应收账款100.00万元 ≈ 10次，行业参考值：6~20次）"
        << Picks{2, 6, 3, 4};
    QTest::newRow("turnover 4 below low: collection period 91 days")
        << WithRevenue(400).Set() << 100.0 << 100.0 << 0u << Picks{0, 0, 0, 5, 0, 0}
        << "回款效率仍低下（应收账款周转率 = 营收 ÷ 平均应收账款 ≈ 4次，低于行业正常水平，回款周期极长），回款周期长达91天，资金占用问题极为突出"
        << Picks{1, 9, 3, 26, 1, 7};
    QTest::newRow("turnover 2: 182.5 days round up to 183")
        << WithRevenue(200).Set() << 100.0 << 100.0 << 0u << Picks{0, 0, 1, 6, 0, 0}
        << "回款效率仍低下（应收账款周转率 = 营业收入 ÷ 平均应收账款 ≈ 2次，低于行业正常水平6次，回款周期极长），回款周期长达183天，资金占用问题极为突出"
        << Picks{1, 9, 3, 26, 1, 7};
    QTest::newRow("turnover below low, coin 1: no collection period")
        << WithRevenue(400).Set() << 100.0 << 100.0 << 0u << Picks{0, 0, 0, 0, 1}
        << "回款效率仍低下（应收账款周转率 = 营收 ÷ 平均应收账款 ≈ 4次）" << Picks{1, 9, 3, 26, 1};
    QTest::newRow("turnover exactly the high bound: fair, above-mean closings")
        << WithRevenue(2000).Set() << 100.0 << 100.0 << 0u << Picks{0, 0, 0, 6}
        << "回款效率尚可（应收账款周转率 = 营收 ÷ 平均应收账款 ≈ 20次，高于行业均值13次）" << Picks{0, 7, 3, 20};
    QTest::newRow("turnover just above the high bound: high")
        << WithRevenue(2001).Set() << 100.0 << 100.0 << 0u << Picks{0, 0, 0, 0}
        << "回款效率维持较高水平（应收账款周转率 = 营收 ÷ 平均应收账款 ≈ 20.01次）" << Picks{0, 9, 3, 20};
    QTest::newRow("turnover exactly the low bound: average, five closings")
        << WithRevenue(600).Set() << 100.0 << 100.0 << 0u << Picks{0, 0, 0, 4}
        << "回款效率表现普通（应收账款周转率 = 营收 ÷ 平均应收账款 ≈ 6次，行业参考范围6~20次）" << Picks{1, 6, 3, 4};
    QTest::newRow("share of current assets above 20%: lead-in with two decimals")
        << WithRevenue(2000).Total(QStringLiteral("流动资产合计"), 0, 400).Set() << 100.0 << 100.0 << 0u
        << Picks{1, 1, 0, 0, 0}
        << "占流动资产的25.00%，回款效率尚可（应收账款周转率 = 营收 ÷ 平均应收账款 ≈ 20次）" << Picks{1, 4, 7, 3, 20};
    QTest::newRow("share exactly 20%: no lead-in finding")
        << WithRevenue(2000).Total(QStringLiteral("流动资产合计"), 0, 500).Set() << 100.0 << 100.0 << 0u
        << Picks{0, 0, 0, 0} << "回款效率尚可（应收账款周转率 = 营收 ÷ 平均应收账款 ≈ 20次）" << Picks{0, 7, 3, 20};
    QTest::newRow("revenue scale drawn")
        << WithRevenue(400).Set() << 100.0 << 100.0 << 0u << Picks{1, 0, 0, 0}
        << "规模维持在高位，占营收的比例为25%，行业阈值为15%" << Picks{1, 2, 7, 3};
    QTest::newRow("share of revenue exactly at the threshold: not collected")
        << WithRevenue(1000).Set() << 150.0 << 150.0 << 3u << Picks{}
        << "回款效率维持较高水平（应收账款周转率 = 营收 ÷ 平均应收账款 ≈ 6.67次）" << Picks{0, 9, 3, 20};
    QTest::newRow("index above 9: range 0~0, above-mean closing with 0")
        << WithRevenue(400).Set() << 100.0 << 100.0 << 10u << Picks{0, 0, 0, 1}
        << "回款效率维持较高水平（应收账款周转率 = 营收 ÷ 平均应收账款 ≈ 4次，行业参考值：0~0次）" << Picks{1, 9, 3, 20};
    QTest::newRow("index above 9: threshold shown as 0%")
        << WithRevenue(400).Set() << 100.0 << 100.0 << 10u << Picks{1, 2, 3, 3}
        << "规模较大，占营收的百分比为：25%，行业通用阈值为：0%" << Picks{1, 2, 7, 3};
    QTest::newRow("opening 0: no turnover; change against marked revenue growth")
        << WithRevenue(1000, 800).Set() << 0.0 << 10.0 << 0u << Picks{0}
        << "营收大幅增长伴随应收账款增加，说明企业可能存在放宽信用政策刺激销售的行为" << Picks{1, 13};
    QTest::newRow("opening 0: trend drawn")
        << WithRevenue(1000, 800).Set() << 0.0 << 10.0 << 0u << Picks{1} << "应收账款规模持续扩大" << Picks{1, 6};
    QTest::newRow("rise with revenue steady")
        << WithRevenue(1000, 990).Set() << 0.0 << 10.0 << 0u << Picks{0}
        << "应收账款增加但营收并未大幅变化，说明为维持市场份额或应对竞争，企业延长客户赊销账期，或降低赊销门槛，导致同一时期内应收账款余额增加，但营收总量未显著增长"
        << Picks{1, 10};
    QTest::newRow("rise with revenue falling markedly")
        << WithRevenue(800, 1000).Set() << 0.0 << 10.0 << 0u << Picks{0}
        << "营收下降伴随应收账款增加，可能源于市场需求萎缩，但前期已确认的收入因客户付款能力不足，导致应收账款无法及时收回，呈现 “营收减少但旧账未清” 的局面"
        << Picks{1, 13};
    QTest::newRow("fall with revenue steady")
        << WithRevenue(1000, 990).Set() << 10.0 << 0.0 << 0u << Picks{0}
        << "应收账款减少但营收并未大幅变动，可能企业通过优化账期、强化回款来加速货款回收，导致应收账款余额下降，但营收规模保持稳定"
        << Picks{1, 11};
    QTest::newRow("fall with revenue up markedly")
        << WithRevenue(1000, 800).Set() << 10.0 << 0.0 << 0u << Picks{0}
        << "营收增长而应收账款减少，可能企业加强回款管理（如缩短账期、强化催收），或调整销售策略转向 “先款后货”（如预收款模式），导致营收增长的同时应收账款减少"
        << Picks{1, 11};
    QTest::newRow("fall with revenue down markedly")
        << WithRevenue(800, 1000).Set() << 10.0 << 0.0 << 0u << Picks{0}
        << "营收下滑的同时应收账款减少，说明企业主动缩减高风险赊销业务（如淘汰信用差的客户），或因市场竞争失去大客户，导致营收与应收账款同步减少"
        << Picks{1, 10};
    QTest::newRow("fall: trend drawn") << WithRevenue(800, 1000).Set() << 10.0 << 0.0 << 0u << Picks{1}
                                        << "应收账款规模呈持续缩减态势" << Picks{1, 7};
    QTest::newRow("index above 9: any change of revenue is marked")
        << WithRevenue(1000, 999).Set() << 0.0 << 10.0 << 10u << Picks{1, 1}
        << "营收大幅增长的同时应收账款增加，或为企业放宽信用政策以扩大销售" << Picks{2, 13};
    QTest::newRow("balances that cancel out: no turnover")
        << WithRevenue(10000).Set() << -100.0 << 100.0 << 0u << Picks{1} << "应收账款规模持续扩大" << Picks{1, 6};
}

void ReceivablesTextTest::FindingAndText()
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(uint, industry);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    QFETCH(Picks, bounds);
    const StatementItem item = ItemLine(kReceivables, opening, closing);
    Picks drawn;
    QCOMPARE(Drawn(picks, [&] { return FinancialTexts().AssetItemTextAccountsReceivable(set, item, industry); },
                   &drawn),
             text);
    QCOMPARE(drawn, bounds);
}

void ReceivablesTextTest::WithoutComparisonTheGenericCommentSpeaks()
{
    // The reporting period in the second column: no comparison revenue.
    const FinancialStatementSet set = WithRevenue(1000, 2000).Cumulative(true);
    FixedIndexPicker first(0);
    const ScopedRandomPicker installed(first);
    const FinancialTexts texts;
    const NarrativePhrases phrases;
    QCOMPARE(texts.AssetItemTextAccountsReceivable(set, ItemLine(kReceivables, 0, 10), 0),
             phrases.ItemIncreaseComment(kReceivables, 10, 0));
    QCOMPARE(texts.AssetItemTextAccountsReceivable(set, ItemLine(kReceivables, 10, 0), 0),
             phrases.ItemDecreaseComment(kReceivables, 0, 10));
}

QTEST_GUILESS_MAIN(ReceivablesTextTest)
#include "receivables_text_test.moc"
