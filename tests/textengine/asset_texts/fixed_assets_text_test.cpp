/*
 * Checks the sentence AssetItemTextFixedAssets writes for 固定资产 and 固定资产账面价值. Rows with a zero
 * closing balance, a zero opening balance or equal balances expect a single draw, straight from a
 * sentence pool. The other rows expect two: first among the findings that apply, such as size of
 * change, heavy share, depreciation or a shift to investments, then among that finding's
 * sentences. Rows therefore come in pairs around a limit, where a small change of input alters the
 * finding or the first bound.
 */
#include "item_text_fixture.h"
#include "textengine/phrases/financial_texts.h"

#include <QtTest>

namespace {

const QString kFixed = QStringLiteral("固定资产");
// Under this name 累计折旧 may explain a fall. Under kFixed the same figures are expected to give the
// plain significant fall.
const QString kBookValue = QStringLiteral("固定资产账面价值");
// These texts are shared by several rows, so rewording the sentence in the phrase pool means
// changing it here once.
const char kSlightFall[] =
    "固定资产期末轻微减少，一般是正常计提折旧、处置少量闲置资产或发生小额减值等因素导致";
const char kSignificantFall[] =
    "固定资产期末减少较多，一般是企业当期大量处置资产、资产报废或因折旧计提、减值准备大幅计提等因素所致";
const char kGeneralRise[] = "固定资产期末增加较多，一般是企业当期大规模购置或自建资产所致";

// Movement of 货币资金 selects the explanation once the closing balance of fixed assets is 0.
ItemTextFixture Cash(double opening, double closing)
{
    ItemTextFixture fixture;
    fixture.CurrentAsset(QStringLiteral("货币资金"), opening, closing);
    return fixture;
}

// The unit matters because the limit for a significant change depends on company size: 50,000,000
// 元 and 5,000 万元 must land in the same size class.
ItemTextFixture TotalAssets(const QString &unit, double closing)
{
    ItemTextFixture fixture;
    fixture.Unit(unit).Total(QStringLiteral("资产总计"), closing, closing);
    return fixture;
}

// 固定资产账面价值 1000 → 900 in total assets of 1000, with 累计折旧 rising.
ItemTextFixture Depreciated(double depreciationRise)
{
    // The fall is 100, so depreciationRise also reads as a percentage of it: 80 takes 累计折旧 from
    // 500 to 580 and covers 80% of the fall.
    ItemTextFixture fixture;
    fixture.Total(QStringLiteral("资产总计"), 1000, 1000)
        .NonCurrentAsset(QStringLiteral("累计折旧"), 500, 500 + depreciationRise);
    return fixture;
}

} // namespace

class FixedAssetsTextTest : public QObject
{
    Q_OBJECT

private slots:
    void FindingAndText_data();
    void FindingAndText();
};

void FixedAssetsTextTest::FindingAndText_data()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<uint>("industry");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Picks>("bounds");

    // A lone bound shows that no finding was drawn; the zero balance settles the case first.
    QTest::newRow("gone to zero with cash coming in")
        << Cash(100, 150).Set() << kFixed << 300.0 << 0.0 << 0u << Picks{}
        << "固定资产期末降为 0 且货币资金增加，通常是企业处置固定资产（如出售、报废）带来现金流入的结果" << Picks{11};
    QTest::newRow("gone to zero, cash unchanged and not zero")
        << Cash(100, 100).Set() << kFixed << 300.0 << 0.0 << 0u << Picks{}
        << "期末变为 0，一般是企业通过出售、报废、对外投资等方式处置全部固定资产，或因资产折旧 / 摊销完毕且无后续资产新增所致"
        << Picks{5};
    // Both balances are 0, yet the equal-values wording is not used: a zero closing balance is
    // handled ahead of equality.
    QTest::newRow("both zero, cash fell to zero: liquidation")
        << Cash(100, 0).Set() << kFixed << 0.0 << 0.0 << 0u << Picks{}
        << "固定资产和货币资金期末均为 0，一般是企业处置固定资产后将资金全部转出（如偿债、分配利润等），并处于极端清算、破产等特殊状态导致资产清零"
        << Picks{5};
    QTest::newRow("new fixed assets") << ItemTextFixture().Set() << kFixed << 0.0 << 10.0 << 0u << Picks{}
                                      << "说明企业在当期通过购置、自建、接受投资等方式新增了固定资产" << Picks{5};
    // The two doubles differ in the last bit, so an exact comparison would report a rise. The row
    // requires a tolerant one.
    QTest::newRow("fuzzy-equal values")
        << ItemTextFixture().Set() << kFixed << 100.0 << 100.00000000000001 << 0u << Picks{}
        << "固定资产期初值与期末值相等，一般是企业该期间未新增或处置固定资产且正常计提折旧，或新增与处置资产原值相等、折旧与减值变动相互抵消等原因导致"
        << Picks{5};
    // The fall is 99.9 / 1000 = 9.99%, just under the limit of 10 that applies up to and including
    // this company size.
    QTest::newRow("元, assets 50,000,000, 9.99%: slight")
        << TotalAssets(QStringLiteral("元"), 50000000).Set() << kFixed << 1000.0 << 900.1 << 0u << Picks{}
        << QString::fromUtf8(kSlightFall) << Picks{0, 5};
    // One 元 more in total assets moves the company to the next size class, where the same 9.99% is
    // already significant.
    QTest::newRow("元, assets 50,000,001, 9.99%: significant")
        << TotalAssets(QStringLiteral("元"), 50000001).Set() << kFixed << 1000.0 << 900.1 << 0u << Picks{}
        << QString::fromUtf8(kSignificantFall) << Picks{0, 10};
    // 100 / 1000 is exactly 10%, and reaching the limit counts as significant.
    QTest::newRow("change of exactly the limit: significant")
        << TotalAssets(QStringLiteral("元"), 50000000).Set() << kFixed << 1000.0 << 900.0 << 0u << Picks{}
        << QString::fromUtf8(kSignificantFall) << Picks{0, 10};
    QTest::newRow("万元, assets 5,000, 9.99%: slight")
        << TotalAssets(QStringLiteral("万元"), 5000).Set() << kFixed << 1000.0 << 900.1 << 0u << Picks{}
        << QString::fromUtf8(kSlightFall) << Picks{0, 5};
    QTest::newRow("万元, assets 5,001, 9.99%: significant")
        << TotalAssets(QStringLiteral("万元"), 5001).Set() << kFixed << 1000.0 << 900.1 << 0u << Picks{}
        << QString::fromUtf8(kSignificantFall) << Picks{0, 10};
    // The fall is 60 / 1000 = 6%, which would be slight for a small company but exceeds the limit
    // of 5 used here.
    QTest::newRow("万元, assets above 50,000: limit 5")
        << TotalAssets(QStringLiteral("万元"), 50001).Set() << kFixed << 1000.0 << 940.0 << 0u << Picks{}
        << QString::fromUtf8(kSignificantFall) << Picks{0, 10};
    // 1000 / 2000 is exactly 50%, which is not heavy. The fall of 100 / 1100, about 9.1%, stays
    // slight, so one finding remains.
    QTest::newRow("share exactly the threshold: not heavy")
        << TotalAssets(QStringLiteral("万元"), 2000).Set() << kFixed << 1100.0 << 1000.0 << 0u << Picks{}
        << QString::fromUtf8(kSlightFall) << Picks{0, 5};
    QTest::newRow("share above the threshold: heavy drawn")
        << TotalAssets(QStringLiteral("万元"), 2000).Set() << kFixed << 1100.0 << 1001.0 << 0u << Picks{1}
        << "占总资产的50.05%，资产结构偏向重资产" << Picks{1, 10};
    // Here 10 / 2000 = 0.5% already counts as heavy, whereas index 0 needs more than 50%.
    QTest::newRow("index above 9: any positive share is heavy")
        << TotalAssets(QStringLiteral("万元"), 2000).Set() << kFixed << 11.0 << 10.0 << 10u << Picks{1}
        << "占总资产的0.5%，资产结构偏向重资产" << Picks{1, 10};
    // Four findings compete: depreciation covers 80 of the 100 lost, and the share is 900 / 1000 =
    // 90%. Pick 2 takes depreciation alone, pick 3 in the next row combines it with the heavy
    // share.
    QTest::newRow("depreciation of 80% of the fall, heavy share")
        << Depreciated(80).Set() << kBookValue << 1000.0 << 900.0 << 0u << Picks{2}
        << "固定资产的减少，主要因设备折旧或处置引起" << Picks{3, 10};
    QTest::newRow("depreciation of 120% of the fall, heavy share drawn")
        << Depreciated(120).Set() << kBookValue << 1000.0 << 900.0 << 0u << Picks{3}
        << "因折旧计提所致，总资产中占比 90%，仍为重资产结构" << Picks{3, 10};
    // At 130% both depreciation findings disappear, so the first bound drops from 3 to 1. The rows
    // at 80% and 120% are still accepted.
    QTest::newRow("depreciation of 130% of the fall: not depreciation")
        << Depreciated(130).Set() << kBookValue << 1000.0 << 900.0 << 0u << Picks{}
        << QString::fromUtf8(kSignificantFall) << Picks{1, 10};
    QTest::newRow("plain 固定资产 never reads depreciation")
        << Depreciated(100).Set() << kFixed << 1000.0 << 900.0 << 0u << Picks{}
        << QString::fromUtf8(kSignificantFall) << Picks{1, 10};
    // Investments gain 100 and fixed assets lose 100. The gain must exceed the loss, so 200.01 in
    // the next row is what brings in the shift.
    QTest::newRow("investments up exactly the fall: no shift")
        << ItemTextFixture().NonCurrentAsset(QStringLiteral("长期股权投资"), 100, 200).Set() << kFixed << 1000.0
        << 900.0 << 0u << Picks{} << QString::fromUtf8(kSignificantFall) << Picks{0, 10};
    QTest::newRow("investments up beyond the fall: shift drawn")
        << ItemTextFixture().NonCurrentAsset(QStringLiteral("长期股权投资"), 100, 200.01).Set() << kFixed
        << 1000.0 << 900.0 << 0u << Picks{1} << "资产结构偏向金融投资，实体资产份额下降" << Picks{1, 21};
    // Income takes the current figure first and the comparison second. The margin rises from (100
    // - 60) / 100 = 40% to (200 - 100) / 200 = 50%.
    QTest::newRow("significant rise, revenue and margin up: capacity")
        << ItemTextFixture().Income(IncomeLine::Revenue, 200, 100).Income(IncomeLine::CostOfRevenue, 100, 60).Set()
        << kFixed << 100.0 << 200.0 << 0u << Picks{} << "固定资产期末大幅增加，产能扩张意图明显" << Picks{0, 11};
    // Revenue doubles as before, but the margin falls from 40% to (200 - 150) / 200 = 25%.
    QTest::newRow("significant rise, revenue up, margin down: idle capacity")
        << ItemTextFixture().Income(IncomeLine::Revenue, 200, 100).Income(IncomeLine::CostOfRevenue, 150, 60).Set()
        << kFixed << 100.0 << 200.0 << 0u << Picks{}
        << "固定资产期末大幅增加，但毛利率出现下降，意味着资产闲置（如在建工程未完工或市场需求不及预期），扩张效果尚未体现"
        << Picks{0, 10};
    // Both margins are 50%, so neither the capacity nor the idle wording applies.
    QTest::newRow("significant rise, equal margins: general")
        << ItemTextFixture().Income(IncomeLine::Revenue, 200, 100).Income(IncomeLine::CostOfRevenue, 100, 50).Set()
        << kFixed << 100.0 << 200.0 << 0u << Picks{} << QString::fromUtf8(kGeneralRise) << Picks{0, 10};
    // Same figures as the capacity row; with the flag set, the revenue and margin comparison must
    // not influence the text.
    QTest::newRow("significant rise with the second-column flag: general")
        << ItemTextFixture().Income(IncomeLine::Revenue, 200, 100).Income(IncomeLine::CostOfRevenue, 100, 60)
               .Cumulative(true).Set()
        << kFixed << 100.0 << 200.0 << 0u << Picks{} << QString::fromUtf8(kGeneralRise) << Picks{0, 10};
}

void FixedAssetsTextTest::FindingAndText()
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(QString, name);
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(uint, industry);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    QFETCH(Picks, bounds);
    const StatementItem item = ItemLine(name, opening, closing);
    Picks drawn;
    // The lambda delays the call until Drawn runs it, so that the scripted picks apply to the
    // draws made inside.
    QCOMPARE(Drawn(picks, [&] { return FinancialTexts().AssetItemTextFixedAssets(set, item, industry); }, &drawn),
             text);
    QCOMPARE(drawn, bounds);
}

QTEST_GUILESS_MAIN(FixedAssetsTextTest)
#include "fixed_assets_text_test.moc"
