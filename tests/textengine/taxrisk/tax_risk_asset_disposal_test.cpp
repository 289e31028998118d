/*
 * Checks the risk notes and advice that TaxRiskTexts::ProfitItemTaxRiskAssetDisposal writes for a
 * gain or a loss on asset disposal. A data row pairs a set of statements with a script of random
 * picks, so that wording drawn at random becomes predictable. The test installs the scripted
 * picker, runs the generator once and compares both lists of sentences in full. It then compares
 * the bounds the generator asked for, which pins the number and order of its draws as well as its
 * text. Reordering the draws in the generator therefore changes what the scripts mean.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

class AssetDisposalTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with Notes by its _data suffix and runs it first; Notes then runs
    // once per row.
    void Notes_data();
    void Notes();
};

void AssetDisposalTest::Notes_data()
{
    // The names and types must match the QFETCH calls in Notes, and a row streams its values in
    // this order. Bounds serves twice: for the picks fed in and for the upper limits asked for. A
    // limit is inclusive, so 5 means six phrasings, 2 a choice of three and 1 a coin.
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<int>("taxpayerType");
    QTest::addColumn<int>("enterpriseSize");
    QTest::addColumn<Bounds>("picks");
    QTest::addColumn<QStringList>("risks");
    QTest::addColumn<QStringList>("advice");
    QTest::addColumn<Bounds>("bounds");

    // Returns the builder rather than the finished set, so that a row can chain further items
    // before it calls Set().
    const auto disposal = [](const QString &unit, double amount) {
        return StatementBuilder().Unit(unit).Line(IncomeLine::AssetDisposalGain, amount);
    };
    const QString lossOpening = QStringLiteral("资产处置收益为 ");

    // Coin 1 selects the tax-basis risk and 0 its first phrasing; coin 0 selects income tax, again
    // in phrasing 0; coin 1 leaves out the documents risk. Two more zeros phrase the two fixed
    // pieces of advice, and the last coin 1 leaves out a third. Fixed assets have just an opening
    // balance and intangibles just a closing one, yet the advice names both: a non-zero figure in
    // either column is enough.
    QTest::newRow("gain 99.99 元: tax basis, small-micro income tax, both held")
        << disposal(QStringLiteral("元"), 99.99)
               .Item(QStringLiteral("固定资产"), 10, 0)
               .Item(QStringLiteral("无形资产"), 0, 5)
               .Set()
        << 0 << 0 << Bounds{1, 0, 0, 0, 1, 0, 0, 1}
        << QStringList{QStringLiteral("处置收益 99.99 元的计算依赖于资产的计税基础（原值-已税前扣除的折旧/摊销）；错误计算此基础（如多提折旧）会虚增收益，导致多缴税；或少计收益，导致偷税风险"),
                       QStringLiteral("该收益 99.99 元应并入应纳税所得额缴纳企业所得税，误用优惠税率（如误以为享受小微优惠而忽略此部分收入）或错误适用政策（如本应正常纳税的资产误按免税处理）会导致计算错误")}
        << QStringList{QStringLiteral("复核被处置资产的原始入账价值、已计提的折旧或摊销（需符合税法规定），确保成本的税前扣除凭证齐全，准确计算税法认可的资产成本"), QStringLiteral("判断该收益是销售固定资产、无形资产还是其他资产，并根据资产类别和纳税人身份（如当前的小规模纳税人），准确计算并申报缴纳增值税（如可能适用的销售使用过的固定资产的增值税）和企业所得税")}
        << Bounds{1, 5, 1, 5, 1, 5, 5, 1};
    // The opposite coins: 0 gives accrual, 1 gives VAT, and 0 adds first the documents risk and
    // later the evidence advice. Both additions cost a phrasing draw, hence ten bounds instead of
    // eight. Taxpayer type 1 turns 小规模纳税人 into 一般纳税人.
    QTest::newRow("gain 100 元: accrual, VAT, documents; fixed assets as 固定资产净额, general taxpayer")
        << disposal(QStringLiteral("元"), 100).Item(QStringLiteral("固定资产净额"), 0, 8).Set() << 1 << 2
        << Bounds{0, 0, 1, 0, 0, 0, 0, 0, 0, 0}
        << QStringList{QStringLiteral("会计上可能按权责发生制分期确认收益，但税法通常规定在资产所有权转移时一次性确认收入，可能导致纳税义务提前，未及时申报则产生滞纳金和罚款"), QStringLiteral("处置资产可能涉及增值税（如销售使用过的固定资产）、印花税等；未按规定开具发票或未准确计算、申报缴纳相关税款，会引发增值税和附加税的税务风险"), QStringLiteral("缺乏完整的资产购置发票、折旧计算表、评估报告、交易合同等证明文件，无法向税务机关证明处置成本和收益的准确性，在稽查时可能被纳税调增并处罚")}
        << QStringList{QStringLiteral("复核被处置资产的原始入账价值、已计提的折旧或摊销（需符合税法规定），确保成本的税前扣除凭证齐全，准确计算税法认可的资产成本"), QStringLiteral("判断该收益是销售固定资产还是其他资产，并根据资产类别和纳税人身份（如当前的一般纳税人），准确计算并申报缴纳增值税（如可能适用的销售使用过的固定资产的增值税）和企业所得税"),
                       QStringLiteral("系统整理并永久保留资产购置发票、折旧计算表、评估报告、交易合同、款项收付凭证等全套证据链，以向税务机关证明交易的真实性、价格的公允性及成本计算的准确性")}
        << Bounds{1, 5, 1, 5, 1, 5, 5, 5, 1, 5};
    // An amount reported in 万元 keeps that unit even below 1, so 0.5 prints as 0.50 万. Enterprise
    // size 1 drops the 小微 clause that size 0 puts into the income-tax risk.
    QTest::newRow("gain 0.5 万元: plain income tax, intangibles only")
        << disposal(QStringLiteral("万元"), 0.5).Item(QStringLiteral("无形资产"), 3, 0).Set() << 0 << 1
        << Bounds{1, 0, 0, 0, 1, 0, 0, 1}
        << QStringList{QStringLiteral("处置收益 0.50 万的计算依赖于资产的计税基础（原值-已税前扣除的折旧/摊销）；错误计算此基础（如多提折旧）会虚增收益，导致多缴税；或少计收益，导致偷税风险"), QStringLiteral("该收益 0.50 万应并入应纳税所得额缴纳企业所得税，误用优惠税率或错误适用政策（如本应正常纳税的资产误按免税处理）会导致计算错误")}
        << QStringList{QStringLiteral("复核被处置资产的原始入账价值、已计提的折旧或摊销（需符合税法规定），确保成本的税前扣除凭证齐全，准确计算税法认可的资产成本"), QStringLiteral("判断该收益是销售无形资产还是其他资产，并根据资产类别和纳税人身份（如当前的小规模纳税人），准确计算并申报缴纳增值税（如可能适用的销售使用过的固定资产的增值税）和企业所得税")} << Bounds{1, 5, 1, 5, 1, 5, 5, 1};
    // With no asset to name, the advice falls back to the neutral 对应的资产类型 wording.
    QTest::newRow("gain with neither asset held")
        << disposal(QStringLiteral("万元"), 2).Set() << 0 << 2 << Bounds{0, 0, 1, 0, 1, 0, 0, 1}
        << QStringList{QStringLiteral("会计上可能按权责发生制分期确认收益，但税法通常规定在资产所有权转移时一次性确认收入，可能导致纳税义务提前，未及时申报则产生滞纳金和罚款"), QStringLiteral("处置资产可能涉及增值税（如销售使用过的固定资产）、印花税等；未按规定开具发票或未准确计算、申报缴纳相关税款，会引发增值税和附加税的税务风险")}
        << QStringList{QStringLiteral("复核被处置资产的原始入账价值、已计提的折旧或摊销（需符合税法规定），确保成本的税前扣除凭证齐全，准确计算税法认可的资产成本"), QStringLiteral("判断该收益对应的资产类型，并根据资产类别和纳税人身份（如当前的小规模纳税人），准确计算并申报缴纳增值税（如可能适用的销售使用过的固定资产的增值税）和企业所得税")} << Bounds{1, 5, 1, 5, 1, 5, 5, 1};
    // Zero takes the loss branch. Its draws are the opening's phrasing, one of three risks and its
    // phrasing, a coin for the last risk and its phrasing, the valuation advice's phrasing, then
    // one of three further pieces of advice and its phrasing. That is eight draws for seven picks:
    // the picker answers 0 once its script runs out.
    QTest::newRow("exactly 0 元 is a small loss in 元")
        << disposal(QStringLiteral("元"), 0).Set() << 0 << 0 << Bounds{0, 0, 0, 0, 0, 0, 0}
        << QStringList{lossOpening + QStringLiteral("0.00 元（损失），主要核算相关资产处置产生的利得或损失，金额较小，占绝对金额风险可控"), QStringLiteral("税务机关会重点关注资产处置价格是否明显偏低且无正当理由，若被视为不合理低价转让（尤其是关联交易），有权进行纳税调整，不认可该亏损的税前扣除"),
                       QStringLiteral("缺乏充分证据（如评估报告、交易合同、资金流水等）来证明处置行为的真实性和价格的公允性，税务机关可能直接否定该笔亏损，不允许税前扣除")}
        << QStringList{QStringLiteral("主动准备第三方资产评估报告、市场同类资产价格信息等证据，证明处置价格并非人为操纵的低价，尤其是关联交易，以避免被税务机关纳税调整"), QStringLiteral("重新复核资产的税务原始成本（购置发票或凭证）及历年已税前扣除的折旧额，确保计算的计税基础准确无误，这是确定税务上认可的实际亏损额的基础")} << Bounds{5, 2, 5, 1, 5, 5, 2, 5};
    // Pick 2 already draws the loss evidence, and coin 1 would bring it again. The repeat is
    // dropped together with its phrasing draw, which leaves two risks and seven bounds.
    QTest::newRow("-99.99 元: loss evidence drawn once only")
        << disposal(QStringLiteral("元"), -99.99).Set() << 0 << 0 << Bounds{0, 2, 0, 1, 0, 1, 0}
        << QStringList{lossOpening + QStringLiteral("-99.99 元（损失），主要核算相关资产处置产生的利得或损失，金额较小，占绝对金额风险可控"), QStringLiteral("缺乏充分证据（如评估报告、交易合同、资金流水等）来证明处置行为的真实性和价格的公允性，税务机关可能直接否定该笔亏损，不允许税前扣除")}
        << QStringList{QStringLiteral("主动准备第三方资产评估报告、市场同类资产价格信息等证据，证明处置价格并非人为操纵的低价，尤其是关联交易，以避免被税务机关纳税调整"), QStringLiteral("系统整理并保留资产处置协议、付款凭证、资产评估报告、资产状态证明（如技术鉴定、报废说明）及内部审批文件等全套资料，以备税务机关核查")} << Bounds{5, 2, 5, 1, 5, 2, 5};
    // From 100 元 upwards the amount is converted: -100 / 10000 = -0.01 万元. Pick 1 gives the
    // tax-basis risk, coin 1 the evidence risk, and advice pick 2 the taxes still due on a loss.
    QTest::newRow("-100 元 in 万, both held")
        << disposal(QStringLiteral("元"), -100)
               .Item(QStringLiteral("固定资产账面价值"), 1, 1)
               .Item(QStringLiteral("无形资产"), 1, 1)
               .Set()
        << 0 << 0 << Bounds{0, 1, 0, 1, 0, 0, 2, 0}
        << QStringList{lossOpening
                           + QStringLiteral("-0.01 万元（损失），主要核算固定资产、无形资产等资产处置产生的利得或损失，金额较小，占绝对金额风险可控"),
                       QStringLiteral("会计亏损是基于资产的账面价值计算的，但税法则要求使用计税基础（原值-税法允许扣除的折旧额）来计算转让所得；错误计算计税基础会导致亏损金额不准确，从而产生风险"), QStringLiteral("缺乏充分证据（如评估报告、交易合同、资金流水等）来证明处置行为的真实性和价格的公允性，税务机关可能直接否定该笔亏损，不允许税前扣除")}
        << QStringList{QStringLiteral("主动准备第三方资产评估报告、市场同类资产价格信息等证据，证明处置价格并非人为操纵的低价，尤其是关联交易，以避免被税务机关纳税调整"), QStringLiteral("即使处置产生亏损，也可能涉及增值税、印花税等纳税义务；需按资产类型和规定计算、申报并缴纳相关税款，避免产生新的风险")} << Bounds{5, 2, 5, 1, 5, 5, 2, 5};
    // The limit itself still counts as small. Coin 0 stands for the special filing, which needs a
    // large loss, so the evidence risk takes its place.
    QTest::newRow("-300000 元 is still small, e 0 gives no special filing")
        << disposal(QStringLiteral("元"), -300000).Item(QStringLiteral("固定资产合计"), 0, 4).Set() << 0 << 0
        << Bounds{0, 0, 0, 0, 0, 0, 0}
        << QStringList{lossOpening + QStringLiteral("-30.00 万元（损失），主要核算固定资产等资产处置产生的利得或损失，金额较小，占绝对金额风险可控"),
                       QStringLiteral("税务机关会重点关注资产处置价格是否明显偏低且无正当理由，若被视为不合理低价转让（尤其是关联交易），有权进行纳税调整，不认可该亏损的税前扣除"), QStringLiteral("缺乏充分证据（如评估报告、交易合同、资金流水等）来证明处置行为的真实性和价格的公允性，税务机关可能直接否定该笔亏损，不允许税前扣除")}
        << QStringList{QStringLiteral("主动准备第三方资产评估报告、市场同类资产价格信息等证据，证明处置价格并非人为操纵的低价，尤其是关联交易，以避免被税务机关纳税调整"), QStringLiteral("重新复核资产的税务原始成本（购置发票或凭证）及历年已税前扣除的折旧额，确保计算的计税基础准确无误，这是确定税务上认可的实际亏损额的基础")} << Bounds{5, 2, 5, 1, 5, 5, 2, 5};
    // One cent more makes the loss large although both amounts print as -30.00 万元, so the
    // comparison has to use the unrounded figure.
    QTest::newRow("-300000.01 元 is large: special filing on e 0")
        << disposal(QStringLiteral("元"), -300000.01).Set() << 0 << 0 << Bounds{0, 0, 0, 0, 0, 0, 0}
        << QStringList{lossOpening + QStringLiteral("-30.00 万元（损失），主要核算相关资产处置产生的利得或损失，金额较大，需关注该金额规模对应的风险"), QStringLiteral("税务机关会重点关注资产处置价格是否明显偏低且无正当理由，若被视为不合理低价转让（尤其是关联交易），有权进行纳税调整，不认可该亏损的税前扣除"),
                       QStringLiteral("对于较大的资产损失，税法可能要求进行专项申报备案而非清单申报；若企业未履行必要的备案程序，即使损失真实，也可能无法税前扣除")}
        << QStringList{QStringLiteral("主动准备第三方资产评估报告、市场同类资产价格信息等证据，证明处置价格并非人为操纵的低价，尤其是关联交易，以避免被税务机关纳税调整"), QStringLiteral("重新复核资产的税务原始成本（购置发票或凭证）及历年已税前扣除的折旧额，确保计算的计税基础准确无误，这是确定税务上认可的实际亏损额的基础")} << Bounds{5, 2, 5, 1, 5, 5, 2, 5};
    // The same limit in the other unit. Coin 1 asks for the evidence risk even on a large loss,
    // and pick 2 has already used it, so no third risk follows.
    QTest::newRow("-30.01 万元 large, e 1 after loss evidence")
        << disposal(QStringLiteral("万元"), -30.01).Set() << 0 << 0 << Bounds{0, 2, 0, 1, 0, 0, 0}
        << QStringList{lossOpening + QStringLiteral("-30.01 万元（损失），主要核算相关资产处置产生的利得或损失，金额较大，需关注该金额规模对应的风险"), QStringLiteral("缺乏充分证据（如评估报告、交易合同、资金流水等）来证明处置行为的真实性和价格的公允性，税务机关可能直接否定该笔亏损，不允许税前扣除")}
        << QStringList{QStringLiteral("主动准备第三方资产评估报告、市场同类资产价格信息等证据，证明处置价格并非人为操纵的低价，尤其是关联交易，以避免被税务机关纳税调整"), QStringLiteral("重新复核资产的税务原始成本（购置发票或凭证）及历年已税前扣除的折旧额，确保计算的计税基础准确无误，这是确定税务上认可的实际亏损额的基础")} << Bounds{5, 2, 5, 1, 5, 2, 5};
    // Coin 0 on a small loss falls back to the evidence risk, which pick 2 has already drawn, so
    // it appears once here too.
    QTest::newRow("-30 万元 is small")
        << disposal(QStringLiteral("万元"), -30).Set() << 0 << 0 << Bounds{0, 2, 0, 0, 0, 0, 0}
        << QStringList{lossOpening + QStringLiteral("-30.00 万元（损失），主要核算相关资产处置产生的利得或损失，金额较小，占绝对金额风险可控"),
                       QStringLiteral("缺乏充分证据（如评估报告、交易合同、资金流水等）来证明处置行为的真实性和价格的公允性，税务机关可能直接否定该笔亏损，不允许税前扣除")}
        << QStringList{QStringLiteral("主动准备第三方资产评估报告、市场同类资产价格信息等证据，证明处置价格并非人为操纵的低价，尤其是关联交易，以避免被税务机关纳税调整"), QStringLiteral("重新复核资产的税务原始成本（购置发票或凭证）及历年已税前扣除的折旧额，确保计算的计税基础准确无误，这是确定税务上认可的实际亏损额的基础")} << Bounds{5, 2, 5, 1, 5, 2, 5};
    // The first column holds a gain of 7 and the second a loss of 0.5. The loss wording shows that
    // SecondColumn() moves the reading to the second figure.
    QTest::newRow("second column holds the period")
        << disposal(QStringLiteral("万元"), 7).Line(IncomeLine::AssetDisposalGain, 7, -0.5).SecondColumn().Set() << 0
        << 0 << Bounds{0, 0, 0, 0, 0, 0, 0}
        << QStringList{lossOpening + QStringLiteral("-0.50 万元（损失），主要核算相关资产处置产生的利得或损失，金额较小，占绝对金额风险可控"),
                       QStringLiteral("税务机关会重点关注资产处置价格是否明显偏低且无正当理由，若被视为不合理低价转让（尤其是关联交易），有权进行纳税调整，不认可该亏损的税前扣除"), QStringLiteral("缺乏充分证据（如评估报告、交易合同、资金流水等）来证明处置行为的真实性和价格的公允性，税务机关可能直接否定该笔亏损，不允许税前扣除")}
        << QStringList{QStringLiteral("主动准备第三方资产评估报告、市场同类资产价格信息等证据，证明处置价格并非人为操纵的低价，尤其是关联交易，以避免被税务机关纳税调整"), QStringLiteral("重新复核资产的税务原始成本（购置发票或凭证）及历年已税前扣除的折旧额，确保计算的计税基础准确无误，这是确定税务上认可的实际亏损额的基础")} << Bounds{5, 2, 5, 1, 5, 5, 2, 5};
}

void AssetDisposalTest::Notes()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(int, taxpayerType);
    QFETCH(int, enterpriseSize);
    QFETCH(Bounds, picks);
    QFETCH(QStringList, risks);
    QFETCH(QStringList, advice);
    QFETCH(Bounds, bounds);

    // The picker is declared before the object that installs it. Locals are destroyed in reverse
    // order, so the picker outlives its installation.
    ScriptedPicker picker(picks);
    const ScopedRandomPicker installed(picker);
    QStringList gotRisks;
    QStringList gotAdvice;
    TaxRiskTexts::ProfitItemTaxRiskAssetDisposal(statements, gotRisks, gotAdvice, 12, taxpayerType, enterpriseSize);

    QCOMPARE(gotRisks, risks);
    QCOMPARE(gotAdvice, advice);
    // Catches an extra, missing or reordered draw that happens to leave the sentences unchanged.
    QCOMPARE(picker.Bounds(), bounds);
}

// Runs on QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(AssetDisposalTest)
#include "tax_risk_asset_disposal_test.moc"
