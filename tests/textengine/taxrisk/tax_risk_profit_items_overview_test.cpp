#include "tax_risk_fixture.h"
#include "textengine/taxrisk/profit_gain_lines.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

const QString kSeparator = QStringLiteral("；</p>\n                <p class=\"text-gray-600 text-lg\">");
const QStringList kClosings{QStringLiteral("当前，企业以上相关指标处于可控区间内，整体税务风险较低，但仍需警惕潜在风险点的积聚与释放。从税务合规角度而言，企业应持续强化对收益确认、计量及申报全流程的把控，严格遵循税法规定与会计准则的要求，建立健全风险预警机制，通过定期自查收益相关业务的税务处理合规性，及时识别并化解潜在的税务争议或调整风险，始终坚持以合规为前提的经营导向，从而实现对税务风险的前瞻性防控，确保企业税务管理的稳健性与可持续性"), QStringLiteral("鉴于企业收益类相关指标已显现上述分析所提及的风险，建议企业即刻启动专项自查工作，全面核查是否存在上述不合规行为。对于经核查确认的问题，需迅速制定调整方案予以纠正，确保相关业务处理符合税法规定与会计准则要求。同时，企业应以此为契机，强化后续风险管控机制，完善收益类业务全流程的合规审查节点，将合规要求嵌入业务操作各环节，通过常态化监督与定期复核，防范同类风险再次发生，切实保障企业税务处理与财务核算的合规性、准确性"),
                            QStringLiteral("鉴于企业收益类相关指标偏离度显著，已显现出较为紧急的税务风险，企业应立即启动全面自查，重点核查是否存在上述提及的不合规行为。对于经核实的问题，需第一时间制定针对性调整方案予以纠正，确保业务处理完全契合税法规定与会计准则要求。同时，企业必须强化后续风险的刚性管控，重构收益类业务全流程的合规审查机制，将合规标准强制嵌入各操作节点，通过高频次监督与动态复核，坚决杜绝同类风险再次发生，确保所有业务均严格遵循合规流程规范操作")};

QString Sentences(const QStringList &sentences, int level)
{
    QString text;
    for (const QString &sentence : sentences)
        text += sentence + kSeparator;
    return text + kClosings.at(level);
}

StatementBuilder Bases(const QString &unit, double profit, double revenue)
{
    return StatementBuilder()
        .Unit(unit)
        .Line(IncomeLine::TotalProfit, profit)
        .Line(IncomeLine::Revenue, revenue);
}

} // namespace

class ProfitItemsOverviewTest : public QObject
{
    Q_OBJECT

private slots:
    void Overview_data();
    void Overview();
    void ParametersChangeNothing();
    void TheFormsSayTheSame_data();
    void TheFormsSayTheSame();
    void AmountRemarks_data();
    void AmountRemarks();
};

void ProfitItemsOverviewTest::Overview_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");
    QTest::addColumn<Bounds>("bounds");

    const QString wan = QStringLiteral("万元");
    const QString yuan = QStringLiteral("元");

    QTest::newRow("all seven lines 0: the low-risk closing alone")
        << Bases(wan, 100, 1000).Set() << kClosings.at(0) << 0 << Bounds{5};
    QTest::newRow("only an unremarkable disposal: the revenue-and-profit opening")
        << Bases(wan, 100, 1000).Line(IncomeLine::AssetDisposalGain, 10).Set() << QStringLiteral("利润表中的以上指标，其金额规模及在营业收入与利润中的占比均处于合理区间；从税务风险角度分析，由于这些指标的金额未出现异常放大，且占营收和利润的比例未偏离行业常规水平，意味着其形成的计税基础与实际经营逻辑相符，不存在因金额畸高或占比失衡而触发税务机关对收入真实性、合规性的重点核查，也不会因数据异常导致税企间对纳税义务认定产生争议，因此引发税务风险的概率较低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，企业仍需警惕上述指标可能存在的潜在风险，日常运营中应建立健全风险监测机制，提前制定应对策略以防范未然") << 0
        << Bounds{5};
    QTest::newRow("revenue 0: the profit opening")
        << Bases(wan, 100, 0).Line(IncomeLine::AssetDisposalGain, 10).Set() << QStringLiteral("利润表中的以上指标，其金额规模及在利润中的占比均处于合理区间；从税务风险角度分析，由于这些指标的金额未出现异常放大，且占利润的比例未偏离行业常规水平，意味着其形成的计税基础与实际经营逻辑相符，不存在因金额畸高或占比失衡而触发税务机关对收入真实性、合规性的重点核查，也不会因数据异常导致税企间对纳税义务认定产生争议，因此引发税务风险的概率较低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，企业仍需警惕上述指标可能存在的潜在风险，日常运营中应建立健全风险监测机制，提前制定应对策略以防范未然") << 0
        << Bounds{5};
    QTest::newRow("profit 0: the revenue opening")
        << Bases(wan, 0, 1000).Line(IncomeLine::AssetDisposalGain, 10).Set() << QStringLiteral("利润表中的以上指标，其金额规模及在营业收入中的占比均处于合理区间；从税务风险角度分析，由于这些指标的金额未出现异常放大，且占营收的比例未偏离行业常规水平，意味着其形成的计税基础与实际经营逻辑相符，不存在因金额畸高或占比失衡而触发税务机关对收入真实性、合规性的重点核查，也不会因数据异常导致税企间对纳税义务认定产生争议，因此引发税务风险的概率较低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，企业仍需警惕上述指标可能存在的潜在风险，日常运营中应建立健全风险监测机制，提前制定应对策略以防范未然") << 0
        << Bounds{5};
    QTest::newRow("both bases 0: the small-amounts opening")
        << Bases(wan, 0, 0).Line(IncomeLine::AssetDisposalGain, 10).Set() << QStringLiteral("利润表中的相关收益指标，其金额规模均处于较低水平，从税务风险角度分析，由于这些指标金额不大，未达到可能引发税务机关重点关注的异常阈值，且其对应的经济业务通常涉及的交易规模较小、业务逻辑相对简单，计税依据的确认与计量不易出现重大偏差，也难以形成足以影响整体纳税情况的异常数据，因此，不会因金额异常波动触发税务机关对其真实性、合规性的重点核查，由此引发税务风险的概率较低。</p>\n                <p class=\"text-gray-600 text-lg\">不过，企业仍需警惕上述指标可能存在的潜在风险，日常运营中应建立常态化的风险跟踪机制，提前制定应对策略以防范风险累积") << 0
        << Bounds{5};
    QTest::newRow("an unremarkable line, no disposal: the low-risk closing")
        << Bases(wan, 100, 1000).Line(IncomeLine::OtherIncome, 10).Set() << kClosings.at(0) << 0 << Bounds{5};
    QTest::newRow("large disposal, five times profit: urgent")
        << Bases(yuan, 1000000, 100000000).Line(IncomeLine::AssetDisposalGain, 5000000).Set()
        << Sentences({QStringLiteral("资产处置收益为 500.00 万，金额较大且占利润总额的比例达 500%、占比偏高，这种情况下最大的税务风险在于：资产处置收益需依据税法规定确认应税收入，税务处理中通常要求区分资产处置的性质（如正常交易或非经常性损益）并准确计算应税所得，其金额大、占比高的特点会导致会计利润与应纳税所得额产生显著差异，若企业未按税法规定对这部分收益准确核算纳税，或存在通过操纵资产处置时点、价格等方式人为调节收益以影响应税所得的行为，易引发对其收益真实性和税务合规性的核查")}, 2) << 2
        << Bounds{4, 5};
    QTest::newRow("300000 元 without a base share is small: no sentence")
        << Bases(yuan, 0, 0).Line(IncomeLine::OtherIncome, 300000).Set() << kClosings.at(0) << 0 << Bounds{5};
    QTest::newRow("300000.01 元 without bases: large, no share, level 1")
        << Bases(yuan, 0, 0).Line(IncomeLine::OtherIncome, 300000.01).Set()
        << Sentences({QStringLiteral("其他收益 30.00 万金额偏大，其最大税务风险在于该笔收益的真实性、性质界定及计税合规性易引发关注 —— 税务机关可能深入核查收益来源是否符合税法规定的应税范围，是否存在将应税收入违规归类为其他收益以适用不当税收政策的情况，或是否未按规定足额缴纳相关税款等问题")}, 1) << 1 << Bounds{5, 5};
    QTest::newRow("a share of exactly 30 % of profit is not high")
        << Bases(wan, 100, 0).Line(IncomeLine::InvestmentIncome, 30).Set() << kClosings.at(0) << 0 << Bounds{5};
    QTest::newRow("30 万元 at 15 % of revenue: small gain, revenue share")
        << Bases(wan, 100, 200).Line(IncomeLine::OtherIncome, 30).Set()
        << Sentences({QStringLiteral("其他收益金额 30.00 万虽绝对值不高，但占营业收入比例达 15%，这一显著占比可能引发税务机关的重点关注，其最大税务风险在于该部分收益的性质界定与计税逻辑存疑 —— 税务机关可能会核查该收益是否属于应计入营业收入的应税项目却被错误归类为其他收益，是否存在通过调整收益类别以规避流转税或虚减营业收入的情况，进而可能导致税务机关认定其存在计税依据不准确、税种适用错误等问题，面临补征税款、加收滞纳金及罚款等风险")}, 1) << 1 << Bounds{5, 5};
    QTest::newRow("a tenth of revenue exactly is not high")
        << Bases(wan, 0, 100).Line(IncomeLine::NetExposureHedgingGain, 10).Set() << kClosings.at(0) << 0 << Bounds{5};
    QTest::newRow("both shares high: the profit share")
        << Bases(wan, 10, 10).Line(IncomeLine::NetExposureHedgingGain, 5).Set()
        << Sentences({QStringLiteral("净敞口套期收益 5.00 万元虽金额不大，但占利润总额比例达 50%，占比显著偏高，其最大税务风险在于该收益与企业主营业务及整体利润结构的匹配性存疑，易引发对其真实性、套期业务实质及计税合规性的核查 —— 税务机关可能深入检查套期业务是否符合会计准则及税法规定的套期条件（如套期关系是否清晰、套期有效性是否合理计量），是否存在通过虚构套期业务、不当确认套期收益调节利润的情况，是否准确区分应税与免税范围并按规定足额缴纳税款，若发现业务实质与形式不符或计税错误，可能导致纳税调整、补征税款及相应处罚等风险")}, 1) << 1 << Bounds{5, 5};
    QTest::newRow("revenue share of a hedging gain takes the profit row's tail")
        << Bases(wan, 0, 10).Line(IncomeLine::NetExposureHedgingGain, 5).Set()
        << Sentences({QStringLiteral("净敞口套期收益 5.00 万元虽金额不大，但占营业收入比例达 50%，占比显著偏高，其最大税务风险在于该收益与企业主营业务及整体利润结构的匹配性存疑，易引发对其真实性、套期业务实质及计税合规性的核查 —— 税务机关可能深入检查套期业务是否符合会计准则及税法规定的套期条件（如套期关系是否清晰、套期有效性是否合理计量），是否存在通过虚构套期业务、不当确认套期收益调节利润的情况，是否准确区分应税与免税范围并按规定足额缴纳税款，若发现业务实质与形式不符或计税错误，可能导致纳税调整、补征税款及相应处罚等风险")}, 1) << 1 << Bounds{5, 5};
    QTest::newRow("-40 万元 other income at 40 % of profit: level 2")
        << Bases(wan, 100, 0).Line(IncomeLine::OtherIncome, -40).Set()
        << Sentences({QStringLiteral("其他收益为 -40.00 万且绝对值占利润总额比例达 40%，负数金额与占比均显著偏大，最大税务风险在于该负数收益的真实性、损失性质及税前扣除合规性易引发核查 —— 税务机关可能深入检查该负数是否属于税法认可的合理损失范围，是否存在通过虚列支出、违规计提减值或错误冲减收益等方式人为扩大损失以减少应纳税所得额的情况，或是否未按规定留存损失扣除的相关凭证与证据，一旦发现问题，可能导致应纳税所得额调增、补征税款、加收滞纳金及罚款等风险")}, 2) << 2 << Bounds{5, 5};
    QTest::newRow("other income before investment income; level 2 is kept")
        << Bases(wan, 100, 0)
               .Line(IncomeLine::InvestmentIncome, 31)
               .Line(IncomeLine::OtherIncome, -40)
               .Line(IncomeLine::AssetDisposalGain, 35)
               .Set()
        << Sentences({QStringLiteral("其他收益为 -40.00 万且绝对值占利润总额比例达 40%，负数金额与占比均显著偏大，最大税务风险在于该负数收益的真实性、损失性质及税前扣除合规性易引发核查 —— 税务机关可能深入检查该负数是否属于税法认可的合理损失范围，是否存在通过虚列支出、违规计提减值或错误冲减收益等方式人为扩大损失以减少应纳税所得额的情况，或是否未按规定留存损失扣除的相关凭证与证据，一旦发现问题，可能导致应纳税所得额调增、补征税款、加收滞纳金及罚款等风险"),
                      QStringLiteral("投资收益 31.00 万元且占利润总额比例达 31%，金额与占比均偏高，其最大税务风险在于该部分收益的真实性、来源合规性及计税准确性易引发核查 —— 税务机关可能深入检查投资收益对应的交易实质（如是否存在虚假投资、关联交易定价不公允等情况），是否准确区分免税与应税投资收益，是否按规定足额缴纳相关税款等问题"),
                      QStringLiteral("资产处置收益为 35.00 万，金额较大且占利润总额的比例达 35%、占比偏高，这种情况下最大的税务风险在于：资产处置收益需依据税法规定确认应税收入，税务处理中通常要求区分资产处置的性质（如正常交易或非经常性损益）并准确计算应税所得，其金额大、占比高的特点会导致会计利润与应纳税所得额产生显著差异，若企业未按税法规定对这部分收益准确核算纳税，或存在通过操纵资产处置时点、价格等方式人为调节收益以影响应税所得的行为，易引发对其收益真实性和税务合规性的核查")},
                     2)
        << 2 << Bounds{5, 5, 4, 5};
    QTest::newRow("impairment -500000 元 at half the profit")
        << Bases(yuan, 1000000, 0).Line(IncomeLine::AssetImpairmentLoss, -500000).Set()
        << Sentences({QStringLiteral("资产减值损失为 -50.00 万（即损失），负数金额较大且绝对值占利润总额的比例达 50%、占比偏高，这种情况下最大的税务风险在于：该损失属于会计上基于谨慎性原则计提的预期损失，税务处理中通常仅允许实际发生且符合扣除条件的减值损失在税前扣除，而其金额大、占比高的特点会导致会计利润与应纳税所得额产生显著差异，若企业未准确对这部分计提损失进行纳税调整，或存在通过多提资产减值损失人为虚增大额损失以减少应税所得的行为，易引发对其利润真实性和税务合规性的核查，进而面临纳税调整、补缴税款及滞纳金的风险")}, 2) << 2 << Bounds{4, 5};
    QTest::newRow("fair value 12.3456 万元 at 61.73 % of profit")
        << Bases(wan, 20, 0).Line(IncomeLine::FairValueChangeGain, 12.3456).Set()
        << Sentences({QStringLiteral("公允价值变动收益为 12.35 万元，从绝对金额来看不算高，但该收益占利润总额的比例已达到 61.73%，处于相对较高的水平，这种现状下潜藏的最大税务风险是：公允价值变动收益多为会计核算层面的未实现损益，在税务处理中通常不纳入应纳税所得额，而由于其占比偏高，会使得企业会计利润与应纳税所得额之间产生显著差异，若企业未能准确对这部分差异进行纳税调整，或存在通过操纵公允价值变动来人为调节利润、影响应税所得的情况，都容易引起税务机关对其利润真实性和税务合规性的核查")}, 1) << 1 << Bounds{4, 5};
    QTest::newRow("fair value at a revenue share: the profit pool with 营业收入")
        << Bases(wan, 0, 20).Line(IncomeLine::FairValueChangeGain, 12.3456).Set()
        << Sentences({QStringLiteral("公允价值变动收益为 12.35 万元，从绝对金额来看不算高，但该收益占营业收入的比例已达到 61.73%，处于相对较高的水平，这种现状下潜藏的最大税务风险是：公允价值变动收益多为会计核算层面的未实现损益，在税务处理中通常不纳入应纳税所得额，而由于其占比偏高，会使得企业会计利润与应纳税所得额之间产生显著差异，若企业未能准确对这部分差异进行纳税调整，或存在通过操纵公允价值变动来人为调节利润、影响应税所得的情况，都容易引起税务机关对其利润真实性和税务合规性的核查")}, 1) << 1 << Bounds{4, 5};
    QTest::newRow("credit impairment -400000 元 without bases")
        << Bases(yuan, -100000, 0).Line(IncomeLine::CreditImpairmentLoss, -400000).Set()
        << Sentences({QStringLiteral("利润表中信用减值损失为 -40.00 万（即产生损失），负数金额较大，这种情况下最大的税务风险在于：该损失属于会计上基于谨慎性原则计提的预期损失，税务处理中通常仅允许实际发生且符合扣除条件的减值损失在税前扣除，而其金额较大易导致会计利润与应纳税所得额产生明显差异，若企业未对这部分计提损失准确进行纳税调整，或存在通过多提信用减值损失人为虚增大额损失以减少应税所得的行为，易引发税务机关关注，面临纳税调整、补缴税款及滞纳金的风险")}, 1) << 1 << Bounds{4, 5};
    QTest::newRow("credit impairment 250000 元 without bases: no sentence")
        << Bases(yuan, -100000, 0).Line(IncomeLine::CreditImpairmentLoss, 250000).Set() << kClosings.at(0) << 0
        << Bounds{5};
    QTest::newRow("small credit reversal at a revenue share has its own pool")
        << Bases(wan, 0, 10).Line(IncomeLine::CreditImpairmentLoss, 2).Set()
        << Sentences({QStringLiteral("信用减值损失转回（收益） 2.00 万，随金额不高但占营业收入比例高达 20%，占比显著且对利润影响关键，易引发税务机关关注与核查，税务机关可能会深入审查转回依据的真实性与充分性，如是否有确凿证据证明此前导致信用减值的因素（如客户还款能力恶化）已完全消除、坏账收回或预期信用损失显著下降，且相关支撑材料（如客户还款凭证、信用评级回升报告等）是否完整合规；若无法提供充分有效的证据，税务机关会认定该转回不符合税法要求，不允许其对应调减应纳税所得额，企业需补缴对应的税款；同时，因该转回对营收影响较大，还可能被税务机关怀疑存在通过违规转回调节利润、虚减应纳税所得额的情况，进而面临更深层次的税务稽查")}, 1) << 1 << Bounds{4, 5};
    QTest::newRow("disposal 12345678.9 元 at 24.69 % of revenue")
        << Bases(yuan, 0, 50000000).Line(IncomeLine::AssetDisposalGain, 12345678.9).Set()
        << Sentences({QStringLiteral("资产处置收益为 1,234.57 万，金额较大且占营业收入的比例达 24.69%、占比偏高，这种情况下最大的税务风险在于：资产处置收益需依据税法规定确认应税收入，税务处理中通常要求区分资产处置的性质（如正常交易或非经常性损益）并准确计算应税所得，其金额大、占比高的特点会导致会计利润与应纳税所得额产生显著差异，若企业未按税法规定对这部分收益准确核算纳税，或存在通过操纵资产处置时点、价格等方式人为调节收益以影响应税所得的行为，易引发对其收益真实性和税务合规性的核查")}, 2) << 2
        << Bounds{4, 5};
    QTest::newRow("second column holds the period")
        << Bases(wan, 0, 0)
               .SecondColumn()
               .Line(IncomeLine::TotalProfit, 0, 100)
               .Line(IncomeLine::OtherIncome, 0, -40)
               .Set()
        << Sentences({QStringLiteral("其他收益为 -40.00 万且绝对值占利润总额比例达 40%，负数金额与占比均显著偏大，最大税务风险在于该负数收益的真实性、损失性质及税前扣除合规性易引发核查 —— 税务机关可能深入检查该负数是否属于税法认可的合理损失范围，是否存在通过虚列支出、违规计提减值或错误冲减收益等方式人为扩大损失以减少应纳税所得额的情况，或是否未按规定留存损失扣除的相关凭证与证据，一旦发现问题，可能导致应纳税所得额调增、补征税款、加收滞纳金及罚款等风险")}, 2) << 2 << Bounds{5, 5};
}

void ProfitItemsOverviewTest::Overview()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(QString, text);
    QFETCH(int, level);
    QFETCH(Bounds, bounds);

    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    int gotLevel = 9;
    QCOMPARE(TaxRiskTexts::ProfitItemsTaxRiskOverview(statements, &gotLevel, 0, 0, 0), text);
    QCOMPARE(gotLevel, level);
    QCOMPARE(picker.Bounds(), bounds);
}

void ProfitItemsOverviewTest::ParametersChangeNothing()
{
    const FinancialStatementSet statements =
        Bases(QStringLiteral("万元"), 100, 0).Line(IncomeLine::OtherIncome, -40).Set();
    QString first;
    for (unsigned industry : {0u, 4u, 12u}) {
        FixedIndexPicker picker(3);
        const ScopedRandomPicker installed(picker);
        int level = 0;
        const QString text = TaxRiskTexts::ProfitItemsTaxRiskOverview(statements, &level, industry, 1, 2);
        if (first.isEmpty())
            first = text;
        QCOMPARE(text, first);
        QCOMPARE(level, 2);
    }
    QVERIFY(first.contains(QStringLiteral("-40.00")) && first.contains(QStringLiteral("40%")));
}

using Replacements = QList<QPair<QString, QString>>;

// An impairment line on the 2018 form (a loss printed positive, a reversal
// negative) gets the 2019 form's sentence of the same loss or reversal, with
// its figure as printed and no word of a negative figure for a loss.
void ProfitItemsOverviewTest::TheFormsSayTheSame_data()
{
    QTest::addColumn<FinancialStatementSet>("form2019");
    QTest::addColumn<FinancialStatementSet>("form2018");
    QTest::addColumn<Replacements>("replacements");
    const QString wan = QStringLiteral("万元");
    const QString yuan = QStringLiteral("元");
    const auto both = [](StatementBuilder bases, IncomeLine line, double amount) {
        StatementBuilder printed2018 = bases;
        return qMakePair(bases.Line(line, amount).Set(), printed2018.ImpairmentSign(-1).Line(line, -amount).Set());
    };
    auto add = [&](const char *name, const QPair<FinancialStatementSet, FinancialStatementSet> &sets,
                   const Replacements &replacements) {
        QTest::newRow(name) << sets.first << sets.second << replacements;
    };
    add("asset impairment loss at half the profit",
        both(Bases(yuan, 1000000, 0), IncomeLine::AssetImpairmentLoss, -500000),
        {{QStringLiteral("-50.00"), QStringLiteral("50.00")},
         {QStringLiteral("负数金额"), QStringLiteral("金额")},
         {QStringLiteral("绝对值"), QString()}});
    add("credit impairment loss without bases",
        both(Bases(yuan, -100000, 0), IncomeLine::CreditImpairmentLoss, -400000),
        {{QStringLiteral("-40.00"), QStringLiteral("40.00")}, {QStringLiteral("负数金额"), QStringLiteral("金额")}});
    add("small credit reversal at a revenue share", both(Bases(wan, 0, 10), IncomeLine::CreditImpairmentLoss, 2), {});
    add("large asset reversal at half the profit",
        both(Bases(yuan, 1000000, 0), IncomeLine::AssetImpairmentLoss, 500000),
        {{QStringLiteral("为 50.00 万"), QStringLiteral("为 -50.00 万")}});
}

void ProfitItemsOverviewTest::TheFormsSayTheSame()
{
    QFETCH(FinancialStatementSet, form2019);
    QFETCH(FinancialStatementSet, form2018);
    QFETCH(Replacements, replacements);

    int level2019 = 9;
    int level2018 = 9;
    QString expected;
    QString got;
    {
        ScriptedPicker picker;
        const ScopedRandomPicker installed(picker);
        expected = TaxRiskTexts::ProfitItemsTaxRiskOverview(form2019, &level2019, 0, 0, 0);
    }
    {
        ScriptedPicker picker;
        const ScopedRandomPicker installed(picker);
        got = TaxRiskTexts::ProfitItemsTaxRiskOverview(form2018, &level2018, 0, 0, 0);
    }
    QVERIFY(expected.contains(kSeparator));
    for (const auto &[from, to] : replacements)
        expected.replace(from, to);
    QCOMPARE(got, expected);
    QCOMPARE(level2018, level2019);
}

// The remark after a gain line's amount in the reports' tables: a loss, or
// for an impairment line a reversal; by the form's sign.
void ProfitItemsOverviewTest::AmountRemarks_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("remark");
    const int credit = static_cast<int>(IncomeLine::CreditImpairmentLoss);
    const int asset = static_cast<int>(IncomeLine::AssetImpairmentLoss);
    const int other = static_cast<int>(IncomeLine::OtherIncome);
    const QString loss = QStringLiteral("（损失）");
    const QString reversal = QStringLiteral("（转回/收益）");
    QTest::newRow("2019 impairment loss") << credit << 1 << "-12.80万" << loss;
    QTest::newRow("2019 impairment reversal") << asset << 1 << "12.80万" << reversal;
    QTest::newRow("2018 impairment loss") << credit << -1 << "12.80万" << loss;
    QTest::newRow("2018 impairment reversal") << asset << -1 << "-12.80万" << reversal;
    QTest::newRow("2018 impairment of 0") << asset << -1 << "0.00万" << QString();
    QTest::newRow("a loss of another line") << other << -1 << "-3.00元" << loss;
    QTest::newRow("a gain of another line") << other << 1 << "3.00元" << QString();
}

void ProfitItemsOverviewTest::AmountRemarks()
{
    QFETCH(int, line);
    QFETCH(int, sign);
    QFETCH(QString, shown);
    QFETCH(QString, remark);
    StatementFigures figures;
    figures.impairmentSign = sign;
    QCOMPARE(GainAmountRemark(figures, static_cast<IncomeLine>(line), shown), remark);
}

QTEST_GUILESS_MAIN(ProfitItemsOverviewTest)
#include "tax_risk_profit_items_overview_test.moc"
