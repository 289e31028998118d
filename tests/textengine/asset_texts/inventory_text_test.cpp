/*
 * Checks the sentence AssetItemTextInventory writes for 存货. Zero, first-time and some unchanged
 * balances lead straight to one sentence; otherwise a first draw chooses among findings on
 * turnover, share of current assets and size of change. A turnover sentence is then assembled from
 * further draws for wording, formula style and closing, which is why its rows list four or five
 * bounds. The remaining findings need one more draw, and large changes are explained through
 * revenue, cost and margin.
 */
#include "item_text_fixture.h"
#include "textengine/phrases/financial_texts.h"

#include <QtTest>

namespace {

// Revenue is left unset, so these rows exercise turnover without a margin to explain a change.
ItemTextFixture WithCost(double cost)
{
    ItemTextFixture fixture;
    fixture.Income(IncomeLine::CostOfRevenue, cost);
    return fixture;
}

// Arguments go current revenue and cost, then comparison revenue and cost, while Income wants
// current and comparison side by side. Margin is (revenue - cost) / revenue.
ItemTextFixture WithMargins(double r1, double k1, double r0, double k0)
{
    ItemTextFixture fixture;
    fixture.Income(IncomeLine::Revenue, r1, r0).Income(IncomeLine::CostOfRevenue, k1, k0);
    return fixture;
}

const char kLargeRiseRevenueDown[] =
    "存货规模显著攀升与营收下行同步出现，直观反映出企业正面临销售动能减弱、库存周转滞缓的压力";
const char kGeneralRise[] = "同比增加幅度大：库存积压严重";
const char kGeneralFall[] =
    "存货同比大幅减少一般是企业经营效率提升、主动战略调整（如业务转型或轻资产化）、供应链优化或面临业务萎缩、库存异常流失等情况的体现";

} // namespace

class InventoryTextTest : public QObject
{
    Q_OBJECT

private slots:
    void FindingAndText_data();
    void FindingAndText();
};

void InventoryTextTest::FindingAndText_data()
{
    // The item name is no column here, as the test body uses 存货 throughout.
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<uint>("industry");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Picks>("bounds");

    QTest::newRow("both zero")
        << WithCost(1000).Set() << 0.0 << 0.0 << 0u << Picks{}
        << "期初和期末的存货都为0，显示企业可能为轻资产模式（如服务型业务），或尚未开展存货相关业务" << Picks{9};
    QTest::newRow("first appearance")
        << WithCost(1000).Set() << 0.0 << 50.0 << 0u << Picks{}
        << "存货科目首次出现，通常意味着企业产生了物资采购需求或开始建立库存管理体系" << Picks{8};
    // Equality gets its own sentence only when neither turnover nor a share can be worked out;
    // other unchanged rows below report those instead.
    QTest::newRow("unchanged without cost or current assets: equal")
        << ItemTextFixture().Set() << 80.0 << 80.0 << 0u << Picks{}
        << "存货期初与期末值相等，通常是企业当期采购 / 生产量与销售 / 领用量平衡，或存货内部科目调整、跌价准备变动等因素相互抵消的结果"
        << Picks{5};
    // Average stock is (100 + 300) / 2 = 200 and 1000 / 200 = 5. The tripled balance adds a large
    // change and a plain change, making three findings. The bounds after the first belong to
    // wording, formula style and closing.
    QTest::newRow("turnover 5 below low, 300 万元 above the backlog line")
        << WithCost(1000).Set() << 100.0 << 300.0 << 0u << Picks{0, 0, 0, 6}
        << "存货周转效率仍低下（存货周转率 = 营业成本 ÷ 平均存货 ≈ 5次，低于行业正常水平15次，存在库存积压风险）"
        << Picks{2, 11, 1, 26};
    // The ratio is the same, but 300 元 is too little for a backlog warning, so the closing pool
    // shrinks from 27 to 17.
    QTest::newRow("the same in 元: below the backlog line")
        << WithCost(1000).Unit(QStringLiteral("元")).Set() << 100.0 << 300.0 << 0u << Picks{0, 0, 0, 6}
        << "存货周转效率仍低下（存货周转率 = 营业成本 ÷ 平均存货 ≈ 5次，低于行业普遍水平15次）" << Picks{2, 11, 1, 16};
    // 2250 / 100 = 22.5 is the middle of 15 and 30. The middle itself is still average; 25 in a
    // later row is above it.
    QTest::newRow("turnover exactly mid: average, five closings")
        << WithCost(2250).Set() << 100.0 << 100.0 << 0u << Picks{0, 0, 0, 3}
        << "存货周转效率表现普通（存货周转率 = 营业成本 ÷ 平均存货 ≈ 22.5次，行业参考范围：15~30次）" << Picks{0, 6, 1, 4};
    // 15 equals the low limit and is not low. The third pick selects the formula that shows the
    // amounts, with unit and thousands separators.
    QTest::newRow("turnover exactly low, formula with figures")
        << WithCost(1500).Set() << 100.0 << 100.0 << 0u << Picks{0, 0, 1, 0}
        << "存货周转效率表现普通（存货周转率 = 营业成本1,500.00万元 ÷ 平均存货100.00万元 ≈ 15次）" << Picks{0, 6, 1, 4};
    QTest::newRow("turnover above mid: above-mean closing with mid")
        << WithCost(2500).Set() << 100.0 << 100.0 << 0u << Picks{0, 0, 0, 6}
        << "存货周转效率尚可（存货周转率 = 营业成本 ÷ 平均存货 ≈ 25次，高于行业均值22.5次）" << Picks{0, 7, 1, 20};
    // Index 10 has the range 0 to 0, so even 100 / 100 = 1 lies above it.
    QTest::newRow("index above 9: range 0~0, every turnover high")
        << WithCost(100).Set() << 100.0 << 100.0 << 10u << Picks{0, 0, 0, 1}
        << "存货周转效率维持较高水平（存货周转率 = 营业成本 ÷ 平均存货 ≈ 1次，行业参考值：0~0次）" << Picks{0, 9, 1, 20};
    // Pick 1 takes the finding that joins share and turnover. It needs an extra draw for the share
    // opening, hence five bounds.
    QTest::newRow("turnover with an inventory-heavy share")
        << WithCost(2250).Total(QStringLiteral("流动资产合计"), 0, 200).Set() << 100.0 << 100.0 << 0u
        << Picks{1, 0, 0, 0, 0}
        << "占流动资产50%，存货周转效率表现普通（存货周转率 = 营业成本 ÷ 平均存货 ≈ 22.5次）" << Picks{1, 4, 6, 1, 4};
    // 100 / 2000 = 5% is included in the very low range. Without a cost there is no turnover
    // finding, so this one stands alone.
    QTest::newRow("share exactly 5%: very low")
        << ItemTextFixture().Total(QStringLiteral("流动资产合计"), 0, 2000).Set() << 100.0 << 100.0 << 0u
        << Picks{} << "存货维持极低水平，符合轻资产运营特征" << Picks{0, 10};
    // A rise of 50 on 100 is exactly 50% and counts as large. Pick 1 passes over turnover; revenue
    // fell from 200 to 100, which decides the text although both margins are 50%.
    QTest::newRow("change of exactly 50%: large, revenue fell")
        << WithMargins(100, 50, 200, 100).Set() << 100.0 << 150.0 << 0u << Picks{1}
        << QString::fromUtf8(kLargeRiseRevenueDown) << Picks{2, 10};
    QTest::newRow("large rise, revenue and margin up")
        << WithMargins(200, 100, 100, 60).Set() << 100.0 << 150.0 << 0u << Picks{1}
        << "存货大幅增加伴随营收增长及毛利率上涨，或是企业主动扩产备货、产品结构优化或市场需求旺盛下规模效应与议价能力提升的综合体现"
        << Picks{2, 8};
    // Margin falls from 40% to 25%; the row above has it rise from 40% to 50% on the same revenue.
    QTest::newRow("large rise, revenue up, margin down")
        << WithMargins(200, 150, 100, 60).Set() << 100.0 << 150.0 << 0u << Picks{1}
        << "存货大幅增加伴随营收增长及毛利率下降，或是企业为扩大销售规模采取降价促销或低效扩张，导致成本增速超过收入增速的结果"
        << Picks{2, 8};
    QTest::newRow("large rise, equal margins: general")
        << WithMargins(200, 100, 100, 50).Set() << 100.0 << 150.0 << 0u << Picks{1}
        << QString::fromUtf8(kGeneralRise) << Picks{2, 11};
    // Both margins are 40%. A large fall looks at cost as well as revenue, and here both double.
    QTest::newRow("large fall, revenue and cost up, margin steady")
        << WithMargins(200, 120, 100, 60).Set() << 100.0 << 40.0 << 0u << Picks{1}
        << "存货大幅减少伴随营收与营业成本同增、毛利率稳定，一般是企业销售规模扩大且存货周转效率提升，成本随收入正常匹配增长的良性经营表现"
        << Picks{2, 8};
    QTest::newRow("large fall, revenue and cost up, margin down beyond tolerance")
        << WithMargins(200, 150, 100, 60).Set() << 100.0 << 40.0 << 0u << Picks{1}
        << "存货大幅减少伴随营收与营业成本同增、毛利率下降，或是企业为扩大销售采取降价促销或成本控制不足，导致收入增长未能覆盖成本上升的经营表现"
        << Picks{2, 8};
    // Revenue and cost both shrink while margin goes from 80 / 200 = 40% to 60 / 100 = 60%.
    QTest::newRow("large fall, revenue and cost down, margin up beyond tolerance")
        << WithMargins(100, 40, 200, 120).Set() << 100.0 << 40.0 << 0u << Picks{1}
        << "存货大幅减少伴随营收与营业成本同降、毛利率上升，或是企业主动缩减低效产能或优化产品结构，通过降低低毛利业务占比提升盈利质量的表现"
        << Picks{2, 8};
    // Margin moves from 40% to 82 / 200 = 41%. With no tolerance that single point is not steady,
    // and a higher margin with growing revenue and cost has no sentence of its own.
    QTest::newRow("large fall, margin up, tolerance 0 of index 10: general")
        << WithMargins(200, 118, 100, 60).Set() << 100.0 << 40.0 << 10u << Picks{1}
        << "存货同比大幅减少一般是企业经营效率提升、主动战略调整（如业务转型或轻资产化）、供应链优化或面临业务萎缩、库存异常流失等情况的体现"
        << Picks{2, 8};
    // Repeats the figures of the revenue-fell row to show that the flag switches off the
    // explanation by revenue.
    QTest::newRow("large rise with the second-column flag: general")
        << WithMargins(100, 50, 200, 100).Cumulative(true).Set() << 100.0 << 150.0 << 0u << Picks{1}
        << QString::fromUtf8(kGeneralRise) << Picks{2, 11};
    QTest::newRow("large fall without comparison revenue: general")
        << WithMargins(100, 50, 0, 0).Set() << 100.0 << 40.0 << 0u << Picks{1}
        << QString::fromUtf8(kGeneralFall) << Picks{2, 8};
    // No turnover finding is expected although a cost is present: the first bound of 1 leaves just
    // the large change and the plain change.
    QTest::newRow("closing 0 after a positive opening: large change and change")
        << WithCost(1000).Set() << 100.0 << 0.0 << 0u << Picks{1}
        << "存货同比减少，说明库存管理优化，生产或销售效率提升" << Picks{1, 8};
    QTest::newRow("high share, rising")
        << ItemTextFixture().Total(QStringLiteral("流动资产合计"), 0, 500).Set() << 280.0 << 300.0 << 0u
        << Picks{1} << "存货在流动资产中占比达60%，库存积压问题未缓解" << Picks{1, 7};
    QTest::newRow("high share, falling")
        << ItemTextFixture().Total(QStringLiteral("流动资产合计"), 0, 500).Set() << 320.0 << 300.0 << 0u
        << Picks{1} << "仍占流动资产的60%，库存积压问题未缓解" << Picks{1, 8};
    // 300 / 600 is exactly 50%, so high starts above that and the plain decrease is left alone.
    QTest::newRow("share exactly 50%: not high")
        << ItemTextFixture().Total(QStringLiteral("流动资产合计"), 0, 600).Set() << 320.0 << 300.0 << 0u
        << Picks{} << "存货同比减少，说明库存管理优化，生产或销售效率提升" << Picks{0, 8};
    // The share is 60% as in the high rows, yet index 10 suppresses the finding and the first
    // bound falls from 1 to 0.
    QTest::newRow("index above 9: no share findings")
        << ItemTextFixture().Total(QStringLiteral("流动资产合计"), 0, 500).Set() << 320.0 << 300.0 << 10u
        << Picks{} << "存货同比减少，说明库存管理优化，生产或销售效率提升" << Picks{0, 8};
}

void InventoryTextTest::FindingAndText()
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(uint, industry);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    QFETCH(Picks, bounds);
    const StatementItem item = ItemLine(QStringLiteral("存货"), opening, closing);
    Picks drawn;
    QCOMPARE(Drawn(picks, [&] { return FinancialTexts().AssetItemTextInventory(set, item, industry); }, &drawn),
             text);
    // Catches a finding that wrongly joins or leaves the competition while the scripted pick still
    // happens to give the expected text.
    QCOMPARE(drawn, bounds);
}

QTEST_GUILESS_MAIN(InventoryTextTest)
#include "inventory_text_test.moc"
