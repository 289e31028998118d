/*
 * Checks the sentence AssetItemTextFinancialAssets writes for financial asset lines such as
 * 交易性金融资产 and 长期股权投资. Each table row builds a small statement set, gives the item's two balances
 * and an industry index, and scripts the random draws; one test body then compares both the text
 * and the bounds of those draws. The bounds reveal how many findings competed and how large the
 * sentence pool was, so a row can fail although its text is right. Opening balances come before
 * closing ones throughout.
 */
#include "item_text_fixture.h"
#include "textengine/phrases/financial_texts.h"

#include <QtTest>

namespace {

// The section an item is entered in decides wording and divisor: this one is measured against
// 流动资产合计, kEquity against 非流动资产合计.
const QString kTrading = QStringLiteral("交易性金融资产");
const QString kEquity = QStringLiteral("长期股权投资");

// 长期股权投资 among the non-current assets with the given section total.
ItemTextFixture NonCurrentHolding(double opening, double closing, double sectionTotal)
{
    // The opening section total stays 0, because the quoted share comes from closing figures: 100
    // of 200 gives 50%.
    ItemTextFixture fixture;
    fixture.NonCurrentAsset(kEquity, opening, closing).Total(QStringLiteral("非流动资产合计"), 0, sectionTotal);
    return fixture;
}

} // namespace

class FinancialAssetsTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by the _data suffix and runs the second once per row, so rename
    // them together.
    void FindingAndText_data();
    void FindingAndText();
};

void FinancialAssetsTextTest::FindingAndText_data()
{
    // Row values must follow these columns in order and exact type, for example 0u for uint and
    // 30.0 for double. Qt checks this at run time, not at compile time.
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<uint>("industry");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");
    // Inclusive upper bound expected for each draw, in order: 0 means a single candidate, and {1,
    // 9} means two findings competed before one of ten sentences was chosen.
    QTest::addColumn<Picks>("bounds");

    QTest::newRow("current item: share of current assets")
        << ItemTextFixture().CurrentAsset(kTrading, 30, 40).Total(QStringLiteral("流动资产合计"), 0, 100).Set()
        << kTrading << 30.0 << 40.0 << 0u << Picks{}
        << "交易性金融资产占流动资产 40%，资产结构中金融类投资占比过高" << Picks{0, 10};
    // The balance falls from 120 to 100, which adds 仍 to the sentence; a rising balance gets plain
    // 占.
    QTest::newRow("non-current item falling: 仍占非流动资产")
        << NonCurrentHolding(120, 100, 200).Set() << kEquity << 120.0 << 100.0 << 0u << Picks{}
        << "长期股权投资仍占非流动资产 50%，资产结构中金融类投资占比过高" << Picks{0, 10};
    // The divisor is derived as 500 - 300 = 200, so the text matches the row above.
    QTest::newRow("non-current total missing: assets less current assets")
        << ItemTextFixture().NonCurrentAsset(kEquity, 120, 100).Total(QStringLiteral("资产总计"), 0, 500)
               .Total(QStringLiteral("流动资产合计"), 0, 300).Set()
        << kEquity << 120.0 << 100.0 << 0u << Picks{}
        << "长期股权投资仍占非流动资产 50%，资产结构中金融类投资占比过高" << Picks{0, 10};
    QTest::newRow("current item without current assets: unchanged")
        << ItemTextFixture().CurrentAsset(kTrading, 40, 40).Set() << kTrading << 40.0 << 40.0 << 0u << Picks{}
        << "交易性金融资产投资维持不变，长期投资策略稳定" << Picks{0, 5};
    // 25 / 100 equals the limit for index 0, and the limit itself is not high, so the sentence
    // describes the movement instead.
    QTest::newRow("share exactly at the threshold: slight rise")
        << NonCurrentHolding(20, 25, 100).Set() << kEquity << 20.0 << 25.0 << 0u << Picks{}
        << "长期股权投资期末微涨，长期投资策略基本稳定" << Picks{0, 4};
    QTest::newRow("share just above the threshold")
        << NonCurrentHolding(20, 25.01, 100).Set() << kEquity << 20.0 << 25.01 << 0u << Picks{}
        << "长期股权投资占非流动资产 25.01%，资产结构中金融类投资占比过高" << Picks{0, 10};
    // The upper limit is exclusive too: 90% keeps the ordinary wording and 90.01% in the next row
    // switches to 资产结构单一.
    QTest::newRow("share exactly 90: high, not dominant")
        << NonCurrentHolding(80, 90, 100).Set() << kEquity << 80.0 << 90.0 << 0u << Picks{}
        << "长期股权投资占非流动资产 90%，资产结构中金融类投资占比过高" << Picks{0, 10};
    QTest::newRow("share above 90: dominant")
        << NonCurrentHolding(80, 90.01, 100).Set() << kEquity << 80.0 << 90.01 << 0u << Picks{}
        << "长期股权投资占非流动资产 90.01%，资产结构单一，抗风险能力弱" << Picks{0, 10};
    // An unchanged balance with a high share yields two findings, hence the first bound of 1. This
    // row and the next draw one each from identical data.
    QTest::newRow("high and steady: steady-high drawn")
        << NonCurrentHolding(100, 100, 200).Set() << kEquity << 100.0 << 100.0 << 0u << Picks{1}
        << "长期股权投资在非流动资产中占比维持 50% 不变，金融类投资占比仍过高" << Picks{1, 9};
    QTest::newRow("high and steady: high drawn from the not-rising pool")
        << NonCurrentHolding(100, 100, 200).Set() << kEquity << 100.0 << 100.0 << 0u << Picks{0}
        << "长期股权投资仍占非流动资产 50%，资产结构中金融类投资占比过高" << Picks{1, 10};
    QTest::newRow("index above 9: every positive share is high")
        << NonCurrentHolding(1, 2, 200).Set() << kEquity << 1.0 << 2.0 << 10u << Picks{}
        << "长期股权投资占非流动资产 1%，资产结构中金融类投资占比过高" << Picks{0, 10};
    QTest::newRow("both zero: unchanged")
        << NonCurrentHolding(0, 0, 200).Set() << kEquity << 0.0 << 0.0 << 0u << Picks{}
        << "长期股权投资投资维持不变，长期投资策略稳定" << Picks{0, 5};
    // The holding goes from 100 to 0, which is 20% of closing total assets. 固定资产 stays at 500
    // while its share climbs from 500 / 600 to 500 / 500.
    const ItemTextFixture cleared = ItemTextFixture()
                                        .NonCurrentAsset(kEquity, 100, 0)
                                        .NonCurrentAsset(QStringLiteral("固定资产"), 500, 500)
                                        .Total(QStringLiteral("非流动资产合计"), 600, 500)
                                        .Total(QStringLiteral("资产总计"), 600, 500);
    QTest::newRow("cleared: change drawn")
        << cleared.Set() << kEquity << 100.0 << 0.0 << 0u << Picks{0}
        << "长期股权投资期末降为0，说明企业已完全退出相关投资项目" << Picks{1, 6};
    QTest::newRow("cleared with physical share up: large change drawn")
        << cleared.Set() << kEquity << 100.0 << 0.0 << 0u << Picks{1}
        << "长期股权投资（金融资产）期末降为0且实体资产占比上升，表明企业在收缩金融投资规模并将资源转向实体资产布局"
        << Picks{1, 5};
    // Works on a copy of cleared whose closing total is 1000: 100 / 1000 is exactly 10%, which
    // leaves the plain change as the sole finding.
    QTest::newRow("move of exactly 10% of total assets: not large")
        << ItemTextFixture(cleared).Total(QStringLiteral("资产总计"), 600, 1000).Set() << kEquity << 100.0
        << 0.0 << 0u << Picks{} << "长期股权投资期末降为0，说明企业已完全退出相关投资项目" << Picks{0, 6};
    // 存货 serves as the physical asset: its share drops from 300 / 400 = 75% to 300 / 600 = 50%,
    // while the holding grows by 200, a third of closing total assets.
    const ItemTextFixture grown = ItemTextFixture()
                                      .CurrentAsset(kTrading, 100, 300)
                                      .CurrentAsset(QStringLiteral("存货"), 300, 300)
                                      .Total(QStringLiteral("流动资产合计"), 400, 600)
                                      .Total(QStringLiteral("资产总计"), 400, 600);
    QTest::newRow("large rise, physical share fell: share drawn")
        << grown.Set() << kTrading << 100.0 << 300.0 << 0u << Picks{0}
        << "交易性金融资产（金融资产）占流动资产的50%，资产结构偏向金融投资，实体资产占比下降" << Picks{1, 12};
    QTest::newRow("large rise, physical share fell: large change drawn")
        << grown.Set() << kTrading << 100.0 << 300.0 << 0u << Picks{1, 4}
        << "从期末数据看，交易性金融资产大幅增长，资产结构向金融投资倾斜，实体资产占比下滑" << Picks{1, 10};
    QTest::newRow("large rise without total assets at the opening: no physical comparison")
        << ItemTextFixture(grown).Total(QStringLiteral("资产总计"), 0, 600).Set() << kTrading << 100.0 << 300.0
        << 0u << Picks{1}
        << "交易性金融资产（金融资产）期末大幅增长与实体资产在资产总计中占比提高并存，表明企业在扩大金融投资规模的同时同步推进实体资产扩张，二者呈双向增长态势"
        << Picks{1, 5};
}

void FinancialAssetsTextTest::FindingAndText()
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
    // Drawn fills drawn while this comparison is evaluated, so the bounds can be checked only
    // afterwards. A text mismatch returns here and the bounds go unreported.
    QCOMPARE(Drawn(picks, [&] { return FinancialTexts().AssetItemTextFinancialAssets(set, item, industry); },
                   &drawn),
             text);
    QCOMPARE(drawn, bounds);
}

QTEST_GUILESS_MAIN(FinancialAssetsTextTest)
#include "financial_assets_text_test.moc"
