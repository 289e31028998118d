#include "item_text_fixture.h"
#include "textengine/phrases/financial_texts.h"

#include <QtTest>

namespace {

const char kNormalFluctuation[] =
    "其他应收款的增加源于正常业务波动（如短期垫付、科目调整），也可能是关联方隐性资金占用或资产减值风险的早期信号";

ItemTextFixture WithTotalAssets(double totalAssets)
{
    ItemTextFixture fixture;
    fixture.Total(QStringLiteral("资产总计"), totalAssets, totalAssets);
    return fixture;
}

} // namespace

class OtherReceivablesTextTest : public QObject
{
    Q_OBJECT

private slots:
    void FindingAndText_data();
    void FindingAndText();
};

void OtherReceivablesTextTest::FindingAndText_data()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Picks>("bounds");

    QTest::newRow("both zero: cleared") << ItemTextFixture().Set() << 0.0 << 0.0 << Picks{}
                                        << "期末降为0，表明资金回收或核销完毕" << Picks{11};
    QTest::newRow("fuzzy-equal: unchanged")
        << ItemTextFixture().Set() << 100.0 << 100.0000000000001 << Picks{}
        << "报告期内未发生新的非经营性应收款项（如关联方借款、押金等），也未对期初余额进行清理（如回收、核销）"
        << Picks{7};
    QTest::newRow("no current assets, no total assets: every increase is large")
        << ItemTextFixture().Set() << 50.0 << 100.0 << Picks{}
        << "增长幅度过大，需关注是否存在关联方资金拆借或异常往来" << Picks{0, 10};
    QTest::newRow("increase of exactly 10% of total assets, d = 5: normal fluctuation")
        << WithTotalAssets(500).Income(IncomeLine::Revenue, 145, 100).Set() << 50.0 << 100.0 << Picks{}
        << QString::fromUtf8(kNormalFluctuation) << Picks{0, 8};
    QTest::newRow("moderate increase following revenue growth, d = 4")
        << WithTotalAssets(500).Income(IncomeLine::Revenue, 146, 100).Set() << 50.0 << 100.0 << Picks{}
        << "其他应收款的增长或与业务扩张相关（如新增客户保证金）" << Picks{0, 8};
    QTest::newRow("moderate increase far beyond revenue growth, d = 20")
        << WithTotalAssets(500).Income(IncomeLine::Revenue, 130, 100).Set() << 50.0 << 100.0 << Picks{}
        << "其他应收款增长率远高于营业收入增长率，或存在非经营性资金占用" << Picks{0, 10};
    QTest::newRow("moderate increase, d = 20 but revenue fell: normal fluctuation")
        << WithTotalAssets(500).Income(IncomeLine::Revenue, 70, 100).Set() << 50.0 << 100.0 << Picks{}
        << QString::fromUtf8(kNormalFluctuation) << Picks{0, 8};
    QTest::newRow("moderate increase with the second-column flag: normal fluctuation")
        << WithTotalAssets(500).Income(IncomeLine::Revenue, 146, 100).Cumulative(true).Set() << 50.0 << 100.0
        << Picks{} << QString::fromUtf8(kNormalFluctuation) << Picks{0, 8};
    QTest::newRow("share exactly 10% on a fall: notable, with 依旧")
        << ItemTextFixture().Total(QStringLiteral("流动资产合计"), 0, 1000).Set() << 150.0 << 100.0
        << Picks{0, 1} << "依旧占流动资产的10%，需关注资金回收风险" << Picks{1, 2, 12};
    QTest::newRow("share exactly 50% on a rise: high, no still word")
        << ItemTextFixture().Total(QStringLiteral("流动资产合计"), 0, 200).Set() << 80.0 << 100.0 << Picks{}
        << "占流动资产的50%，资金占用集中，需警惕关联方资金往来风险" << Picks{1, 16};
    QTest::newRow("share below 10%: small")
        << ItemTextFixture().Total(QStringLiteral("流动资产合计"), 0, 2000).Set() << 80.0 << 100.0 << Picks{}
        << "占流动资产的5%，占比较小，无重大资金占用问题" << Picks{1, 10};
    const ItemTextFixture cashUp = ItemTextFixture()
                                       .CurrentAsset(QStringLiteral("货币资金"), 100, 150)
                                       .Total(QStringLiteral("资产总计"), 2000, 2000)
                                       .Total(QStringLiteral("流动资产合计"), 1000, 1000);
    QTest::newRow("decrease, cash up, long-term assets down 6%: disposal")
        << ItemTextFixture(cashUp).Total(QStringLiteral("非流动资产合计"), 1000, 940).Set() << 150.0 << 100.0
        << Picks{1} << "其他应收款下降且伴随长期资产减少，或涉及资产处置收回资金" << Picks{1, 5};
    QTest::newRow("decrease, cash up, long-term assets down exactly 5%: funds back")
        << ItemTextFixture(cashUp).Total(QStringLiteral("非流动资产合计"), 1000, 950).Set() << 150.0 << 100.0
        << Picks{1} << "其他应收款减少且货币资金增加，大概率是前期非经营性资金（如借款、押金）正常收回" << Picks{1, 5};
    QTest::newRow("decrease, payables down: restructuring")
        << ItemTextFixture().CurrentLiability(QStringLiteral("应付账款"), 100, 40).Set() << 150.0 << 100.0
        << Picks{} << "其他应收款的减少，伴随应付账款的减少，或是由债务重组 / 关联方清偿导致" << Picks{0, 8};
    QTest::newRow("decrease, neither cash nor payables: other causes")
        << ItemTextFixture().CurrentLiability(QStringLiteral("应付账款"), 40, 100).Set() << 150.0 << 100.0
        << Picks{}
        << "其他应收款的下降或由非经营性资金收回（如借款、押金）、债务重组或抵消、坏账核销、资产处置回款、会计科目调整等原因造成"
        << Picks{0, 5};
}

void OtherReceivablesTextTest::FindingAndText()
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    QFETCH(Picks, bounds);
    const StatementItem item = ItemLine(QStringLiteral("其他应收款"), opening, closing);
    Picks drawn;
    QCOMPARE(Drawn(picks, [&] { return FinancialTexts().AssetItemTextOtherReceivables(set, item, 10); }, &drawn),
             text);
    QCOMPARE(drawn, bounds);
}

QTEST_GUILESS_MAIN(OtherReceivablesTextTest)
#include "other_receivables_text_test.moc"
