#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>


namespace {

const QString kGainMatching = QStringLiteral("套期会计要求将套期工具和被套期项目损益在同一期间确认，但税法可能仍按金融工具的实际买卖时点确认损益，导致会计收益与应税所得不一致，产生递延税务问题或当期多缴/少缴税风险");
const QString kGainUncertainty = QStringLiteral("我国税法对套期损益的税务处理缺乏明确规定，其应在何时、按何口径纳税存在不确定性，易与税务机关产生分歧，可能导致后续调整");
const QString kGainEffectiveness = QStringLiteral("税法可能不认可企业自行评估的套期有效性，若税务机关认定该业务不具备高度有效的经济对冲关系，可能将其重新分类为投机交易，其损益将无法享受预期的税务处理");
const QString kGainDocumentation = QStringLiteral("套期业务要求有正式的书面指定文档和持续有效性评估记录，若企业文档缺失或不符合要求，在税务稽查时无法证明其业务实质，所有收益将面临被全额纳税调整的风险");
const QString kGainRecords = QStringLiteral("严格遵循套期会计准则，完善书面指定文档、风险目标、有效性评估及持续监控记录，为税务处理奠定坚实的业务基础；在汇算清缴时，若税务与会计处理存在差异（如税法不认可公允价值变动损益），需准确进行纳税调整或确认递延所得税负债，确保申报合规");
const QString kGainArchive = QStringLiteral("系统保存套期策略文件、交易合同、估值报告、对冲有效性证明及会计分录等全套资料，以应对税务稽查并证明业务的真实性与合理性");
const QString kGainVat = QStringLiteral("区分套期工具类型（如远期、期权），审慎判断其估值变化或平仓收益是否涉及金融商品转让的增值税，并按规定申报缴纳");
const QString kLossTiming = QStringLiteral("套期会计在报表日按公允价值确认损失，但税法可能坚持在合约实际结算或平仓时才确认损失，这种时间性差异会导致企业提前缴纳所得税，产生现金流压力");
const QString kLossDocumentation = QStringLiteral("套期会计要求有严格、正式的初始和持续文档支持，如果企业文档不全或不符合要求，税务机关有权直接否定整个套期关系，该笔损失将无法进行任何专项税务处理");
const QString kLossEffectiveness = QStringLiteral("若税务机关质疑企业套期业务的有效性文件（如书面指定、有效性测试记录），可能判定该交易属于投机而非套期，其损失将被视为一般交易亏损，扣除可能受到更严格的限制");
const QString kLossRecords = QStringLiteral("审查并完善套期业务的书面指定文档、正式的风险管理策略、持续的有效性测试记录，确保其严格遵循企业会计准则，这是税务处理的基石；在汇算清缴时，若该损失在税务上当期不得扣除，需准确识别为可抵扣暂时性差异，并满足条件时确认递延所得税资产，反映其未来可抵扣的税收利益");
const QString kLossArchive = QStringLiteral("完整保存套期策略文件、所有相关交易合同、估值报告、有效性证明、内部审批记录及资金流水，以证明交易的真实性、商业目的及损失的公允性");
const QString kLossRuling = QStringLiteral("就该项套期损失的税前扣除可能性、扣除时点和计算口径，与主管税务机关进行提前沟通或申请事先裁定，最大限度降低未来的争议和调整风险");

QString WanLoss(const QString &amount)
{
    return QStringLiteral("我国税法对套期损失的税前扣除缺乏明确规定，税务机关可能不认同套期会计的匹配原则，导致这 ") + amount + QStringLiteral(" 万损失不得在当期税前扣除，企业需为这笔“虚增”的利润纳税");
}

QString YuanLoss(const QString &amount)
{
    return QStringLiteral("我国税法对套期损失的税前扣除缺乏明确规定，税务机关可能不认同套期会计的匹配原则，导致这 ") + amount + QStringLiteral(" 元损失不得在当期税前扣除，企业需为这笔“虚增”的利润纳税");
}

} // namespace

class HedgingGainsTest : public QObject
{
    Q_OBJECT

private slots:
    void Notes_data();
    void Notes();
    void OtherPhrasingsKeepTheAmount();
};

void HedgingGainsTest::Notes_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<Bounds>("picks");
    QTest::addColumn<QStringList>("risks");
    QTest::addColumn<QStringList>("advice");
    QTest::addColumn<Bounds>("bounds");

    const auto hedging = [](const QString &unit, double amount) {
        return StatementBuilder().Unit(unit).Line(IncomeLine::NetExposureHedgingGain, amount).Set();
    };
    QTest::newRow("gain 0.01, every coin for the extra sentence")
        << hedging(QStringLiteral("万元"), 0.01) << Bounds{1, 0, 0, 0, 0, 0, 0, 0, 0}
        << QStringList{kGainMatching, kGainEffectiveness, kGainDocumentation}
        << QStringList{kGainRecords, kGainArchive, kGainVat} << Bounds{1, 5, 5, 1, 5, 5, 5, 1, 5};
    QTest::newRow("gain, coins against the extra sentences")
        << hedging(QStringLiteral("元"), 5000000) << Bounds{0, 0, 0, 1, 0, 0, 1}
        << QStringList{kGainUncertainty, kGainEffectiveness} << QStringList{kGainRecords, kGainArchive}
        << Bounds{1, 5, 5, 1, 5, 5, 1};
    QTest::newRow("exactly 0 is a loss, 元 form")
        << hedging(QStringLiteral("元"), 0) << Bounds{0, 0, 1, 0, 0, 0, 0, 0}
        << QStringList{YuanLoss(QStringLiteral("0.00")), kLossTiming, kLossDocumentation}
        << QStringList{kLossRecords, kLossArchive, kLossRuling} << Bounds{5, 5, 1, 5, 5, 5, 1, 5};
    QTest::newRow("-99.99 元 in the 元 form")
        << hedging(QStringLiteral("元"), -99.99) << Bounds{0, 0, 0, 0, 0, 0, 1}
        << QStringList{YuanLoss(QStringLiteral("99.99")), kLossTiming, kLossEffectiveness}
        << QStringList{kLossRecords, kLossArchive} << Bounds{5, 5, 1, 5, 5, 5, 1};
    QTest::newRow("-100 元 in the 万 form")
        << hedging(QStringLiteral("元"), -100) << Bounds{0, 0, 0, 0, 0, 0, 1}
        << QStringList{WanLoss(QStringLiteral("0.01")), kLossTiming, kLossEffectiveness}
        << QStringList{kLossRecords, kLossArchive} << Bounds{5, 5, 1, 5, 5, 5, 1};
    QTest::newRow("-12,345,678 元 in 万")
        << hedging(QStringLiteral("元"), -12345678) << Bounds{0, 0, 0, 0, 0, 0, 1}
        << QStringList{WanLoss(QStringLiteral("1,234.57")), kLossTiming, kLossEffectiveness}
        << QStringList{kLossRecords, kLossArchive} << Bounds{5, 5, 1, 5, 5, 5, 1};
    QTest::newRow("-0.5 万元 stays in 万")
        << hedging(QStringLiteral("万元"), -0.5) << Bounds{0, 0, 0, 0, 0, 0, 1}
        << QStringList{WanLoss(QStringLiteral("0.50")), kLossTiming, kLossEffectiveness}
        << QStringList{kLossRecords, kLossArchive} << Bounds{5, 5, 1, 5, 5, 5, 1};
    QTest::newRow("second column holds the period")
        << StatementBuilder()
               .SecondColumn()
               .Line(IncomeLine::NetExposureHedgingGain, 5, -50)
               .Set()
        << Bounds{0, 0, 0, 0, 0, 0, 1}
        << QStringList{WanLoss(QStringLiteral("50.00")), kLossTiming, kLossEffectiveness}
        << QStringList{kLossRecords, kLossArchive} << Bounds{5, 5, 1, 5, 5, 5, 1};
}

void HedgingGainsTest::Notes()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(Bounds, picks);
    QFETCH(QStringList, risks);
    QFETCH(QStringList, advice);
    QFETCH(Bounds, bounds);

    ScriptedPicker picker(picks);
    const ScopedRandomPicker installed(picker);
    QStringList gotRisks{QStringLiteral("kept")};
    QStringList gotAdvice;
    TaxRiskTexts::ProfitItemTaxRiskHedgingGains(statements, gotRisks, gotAdvice, 3, 1, 2);

    QCOMPARE(gotRisks.takeFirst(), QStringLiteral("kept"));  // only appended to
    QCOMPARE(gotRisks, risks);
    QCOMPARE(gotAdvice, advice);
    QCOMPARE(picker.Bounds(), bounds);
}

void HedgingGainsTest::OtherPhrasingsKeepTheAmount()
{
    const FinancialStatementSet statements =
        StatementBuilder().Unit(QStringLiteral("元")).Line(IncomeLine::NetExposureHedgingGain, -50).Set();
    for (quint32 phrasing = 0; phrasing < 6; ++phrasing) {
        FixedIndexPicker picker(phrasing);
        const ScopedRandomPicker installed(picker);
        QStringList risks;
        QStringList advice;
        TaxRiskTexts::ProfitItemTaxRiskHedgingGains(statements, risks, advice, 0, 0, 0);
        QVERIFY2(risks.first().contains(QStringLiteral(" 50.00 元")), qPrintable(risks.first()));
        QVERIFY(!risks.first().contains(QStringLiteral("万")));
    }
}

QTEST_GUILESS_MAIN(HedgingGainsTest)
#include "tax_risk_hedging_gains_test.moc"
