#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

class InventoryTest : public QObject
{
    Q_OBJECT

private slots:
    void Sentences_data();
    void Sentences();
};

// Pool draws take the first variant; a draw of 99 at a trimming removes the
// last entry, so a row names the first three sentences that were reached.
void InventoryTest::Sentences_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<unsigned>("industry");
    QTest::addColumn<int>("taxpayerType");
    QTest::addColumn<Bounds>("picks");
    QTest::addColumn<QStringList>("sentences");
    QTest::addColumn<Bounds>("bounds");

    const QString e2 = QStringLiteral("长期无变动可能暗示存货呆滞或损毁未处理，虚增资产与成本，存在税务调整风险");
    const QString e3 = QStringLiteral("易被质疑存货计价方法合理性，若存在操纵计价掩盖真实经营情况，面临税务核查");
    const QString c3 = QStringLiteral("若存货增长涉及自产产品用于在建工程、对外捐赠、抵债等视同销售行为，但未按规定计提增值税销项税额或申报企业所得税，可能导致少缴税款");
    const QString c4 = QStringLiteral("若存货采购涉及关联方交易，且交易价格明显偏离市场公允价格（如关联方高价供货导致存货成本虚高），税务机关可能调增应纳税所得额");
    const QString c5 = QStringLiteral("存货计价方法（如先进先出法、加权平均法）的税会差异可能导致当期成本结转不准确，若会计核算方法与税法规定不一致且未按税法调整，可能引发应税所得计算偏差");
    {
        const QString closing = QStringLiteral("0.00");
        QTest::newRow("both 0, no current assets: the unchanged sentences")
            << StatementBuilder().Set() << 0.0 << 0.0 << 1u << 0 << Bounds{}
            << QStringList{QStringLiteral("存货期初期末均保持为 ") + closing + QStringLiteral(" 万，可能存在货物已销售但未确认收入，导致存货虚挂，涉嫌隐瞒销售收入"), e2, e3} << Bounds{5, 5, 5};
    }
    {
        const QString closing = QStringLiteral("60.00");
        const QString share = QStringLiteral("60%");
        QTest::newRow("unchanged, share above the line: four reached, three kept")
            << StatementBuilder().Item(QStringLiteral("流动资产合计"), 0, 100).Set() << 60.0 << 60.0 << 1u << 0
            << Bounds{0, 0, 0, 0, 99} << QStringList{QStringLiteral("期末存货 ") + closing + QStringLiteral(" 万金额偏高，占流动资产的比例来到了 ") + share + QStringLiteral(" 也高于行业正常水平，极有可能存在账实不符（如账多实少），进而被认定为隐瞒销售收入、虚增成本等税务风险"), QStringLiteral("存货期初期末均保持为 ") + closing + QStringLiteral(" 万，可能存在货物已销售但未确认收入，导致存货虚挂，涉嫌隐瞒销售收入"), e2} << Bounds{5, 5, 5, 5, 3};
    }
    {
        const QString closing = QStringLiteral("30.00");
        const QString share = QStringLiteral("75%");
        QTest::newRow("closing of exactly 300000 元 is not above the threshold")
            << StatementBuilder().Unit(QStringLiteral("元")).Item(QStringLiteral("流动资产合计"), 0, 400000).Set()
            << 300000.0 << 300000.0 << 0u << 0 << Bounds{0, 0, 0, 0, 99} << QStringList{QStringLiteral("存货占流动资产比例达 ") + share + QStringLiteral(" 且占比偏高，可能存在账实不符（如账多实少），进而被认定为隐瞒销售收入、虚增成本等税务风险"), QStringLiteral("存货期初期末均保持为 ") + closing + QStringLiteral(" 万，可能存在货物已销售但未确认收入，导致存货虚挂，涉嫌隐瞒销售收入"), e2}
            << Bounds{5, 5, 5, 5, 3};
    }
    QTest::newRow("large increase from 0: no revenue comparison, every reminder")
        << StatementBuilder().Unit(QStringLiteral("元")).Line(IncomeLine::Revenue, 200, 100).Set() << 0.0 << 500000.0
        << 1u << 1 << Bounds{0, 0, 0, 0, 0, 99, 99} << QStringList{QStringLiteral("存货大幅增加可能涉及暂估入库等情况，若暂估金额与实际结算金额差异未及时调整，或未按税法规定在汇算清缴前取得合法凭证，可能导致税前扣除不规范，产生少缴税款风险"), QStringLiteral("存货对应的进项税额需与实际经营活动相关且符合抵扣条件，若用于集体福利或发生霉烂、变质、报废等非正常损失时，会导致进项税额不得抵扣"), c3}
        << Bounds{5, 5, 5, 5, 5, 4, 3};
    {
        const QString opening = QStringLiteral("200.00");
        const QString closing = QStringLiteral("240.00");
        QTest::newRow("increase of 400000 on 2000000 元: no provisional entries")
            << StatementBuilder().Unit(QStringLiteral("元")).Line(IncomeLine::Revenue, 100, 100).Set() << 2000000.0
            << 2400000.0 << 1u << 0 << Bounds{0, 0, 0, 0, 99} << QStringList{QStringLiteral("存货从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万，增长金额较大而营收却持平，存在虚增存货成本以少缴税款的风险"), c3, c4}
            << Bounds{5, 5, 5, 5, 3};
    }
    {
        const QString opening = QStringLiteral("100.00");
        const QString closing = QStringLiteral("120.00");
        const QString inventoryGrowth = QStringLiteral("20%");
        const QString revenueGrowth = QStringLiteral("10%");
        QTest::newRow("small increase faster than revenue")
            << StatementBuilder().Line(IncomeLine::Revenue, 110, 100).Set() << 100.0 << 120.0 << 1u << 0
            << Bounds{0, 0, 0, 0, 99} << QStringList{QStringLiteral("存货增幅 ") + inventoryGrowth + QStringLiteral("（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万）高于营收的增幅 ") + revenueGrowth + QStringLiteral("，存在虚增存货成本的风险"), c3, c4} << Bounds{5, 5, 5, 5, 3};
    }
    {
        const QString opening = QStringLiteral("100.00");
        const QString closing = QStringLiteral("120.00");
        QTest::newRow("small increase while revenue fell")
            << StatementBuilder().Line(IncomeLine::Revenue, 90, 100).Set() << 100.0 << 120.0 << 1u << 0
            << Bounds{0, 0, 0, 0, 99} << QStringList{QStringLiteral("存货从 ") + opening + QStringLiteral(" 万增长至 ") + closing + QStringLiteral(" 万，增长金额虽有限但营收却反而下降，存在虚增存货成本以少缴税款的风险"), c3, c4} << Bounds{5, 5, 5, 5, 3};
    }
    QTest::newRow("small-scale decrease, second column: no comparison, nothing trimmed")
        << StatementBuilder().SecondColumn().Set() << 100.0 << 20.0 << 1u << 0 << Bounds{}
        << QStringList{QStringLiteral("若存货下降是通过多结转销售成本（如人为提高单位成本、超额结转数量）导致，存在被认定虚增成本的风险"), QStringLiteral("若存货下降源于向关联方低价销售，且交易价格显著低于市场公允价，可能被税务机关认定为通过关联交易转移利润的风险"), c5} << Bounds{11, 11, 5};
    {
        const QString decrease = QStringLiteral("50.00");
        QTest::newRow("large decrease while revenue did not grow")
            << StatementBuilder().Unit(QStringLiteral("元")).Line(IncomeLine::Revenue, 100, 100).Set() << 900000.0
            << 400000.0 << 1u << 1 << Bounds{0, 0, 0, 0, 0, 0, 99, 99, 99}
            << QStringList{QStringLiteral("存货下降 ") + decrease + QStringLiteral(" 万，而营收却未出现增长，可能被认定为通过 “体外循环” 销售货物（即货物已发出但未开票、未记账），导致销售收入隐瞒，少缴增值税和企业所得税"), QStringLiteral("若存货下降是因管理不善导致的毁损、被盗、霉烂变质等非正常损失，其对应的进项税额需作转出处理，否则可能被认定为违规抵扣进项税，面临补税、滞纳金及罚款"), QStringLiteral("若存货下降是通过多结转销售成本（如人为提高单位成本、超额结转数量）导致，存在被认定虚增成本的风险")} << Bounds{5, 5, 11, 5, 11, 5, 5, 4, 3};
    }
    {
        const QString opening = QStringLiteral("100.00");
        const QString closing = QStringLiteral("40.00");
        const QString inventoryDecline = QStringLiteral("60%");
        const QString revenueGrowth = QStringLiteral("10%");
        QTest::newRow("large decrease faster than revenue growth")
            << StatementBuilder().Line(IncomeLine::Revenue, 110, 100).Set() << 100.0 << 40.0 << 1u << 0
            << Bounds{0, 0, 0, 0, 99} << QStringList{QStringLiteral("存货降幅 ") + inventoryDecline + QStringLiteral("（") + opening + QStringLiteral(" 万至 ") + closing + QStringLiteral(" 万）与营收 ") + revenueGrowth + QStringLiteral(" 增幅不匹配，可能因 “体外循环” 销售隐瞒收入、少缴税款"), QStringLiteral("若存货下降是通过多结转销售成本（如人为提高单位成本、超额结转数量）导致，存在被认定虚增成本的风险"), QStringLiteral("若存货下降源于向关联方低价销售，且交易价格显著低于市场公允价，可能被税务机关认定为通过关联交易转移利润的风险")} << Bounds{5, 11, 11, 5, 3};
    }
    QTest::newRow("share of exactly 0.2 is not above the line of industry 4")
        << StatementBuilder().Item(QStringLiteral("流动资产合计"), 0, 100).Set() << 20.0 << 20.0 << 4u << 0
        << Bounds{} << QStringList{} << Bounds{5, 5, 5};
    {
        const QString closing = QStringLiteral("1.00");
        const QString share = QStringLiteral("1%");
        QTest::newRow("industry 10: any positive share is above the line")
            << StatementBuilder().Item(QStringLiteral("流动资产合计"), 0, 100).Set() << 1.0 << 1.0 << 10u << 0
            << Bounds{0, 0, 0, 0, 99} << QStringList{QStringLiteral("存货占流动资产比例达 ") + share + QStringLiteral(" 且占比偏高，可能存在账实不符（如账多实少），进而被认定为隐瞒销售收入、虚增成本等税务风险"), QStringLiteral("存货期初期末均保持为 ") + closing + QStringLiteral(" 万，可能存在货物已销售但未确认收入，导致存货虚挂，涉嫌隐瞒销售收入"), e2} << Bounds{5, 5, 5, 5, 3};
    }
}

void InventoryTest::Sentences()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(unsigned, industry);
    QFETCH(int, taxpayerType);
    QFETCH(Bounds, picks);
    QFETCH(QStringList, sentences);
    QFETCH(Bounds, bounds);

    ScriptedPicker picker(picks);
    const ScopedRandomPicker installed(picker);
    const QStringList got = TaxRiskTexts::AssetItemTaxRiskByName(statements, QStringLiteral("存货"), opening, closing,
                                                                 industry, taxpayerType, 2);
    if (!sentences.isEmpty())
        QCOMPARE(got, sentences);
    else
        QCOMPARE(got.size(), 3);
    QCOMPARE(picker.Bounds(), bounds);
}

QTEST_GUILESS_MAIN(InventoryTest)
#include "tax_risk_inventory_test.moc"
