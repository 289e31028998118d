#include "tests/textengine/financial_rules/rule_text_draw.h"

#include <QtTest>

namespace {

const RuleTextOperation kDescription = &FinancialTexts::WeaknessRuleDescription;

QString Utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// A company in 万元 that has every figure the descriptions read.
StatementFixture Company()
{
    StatementFixture statements;
    statements.Asset(QStringLiteral("货币资金"), 200, 50)
        .Asset(QStringLiteral("应收账款"), 100, 300)
        .Asset(QStringLiteral("存货"), 100, 300)
        .Asset(QStringLiteral("预付账款"), 0, 40)
        .Asset(QStringLiteral("其他应收款"), 50, 100)
        .Asset(QStringLiteral("交易性金融资产"), 0, 20)
        .Asset(QStringLiteral("流动资产合计"), 500, 400)
        .Asset(QStringLiteral("长期股权投资"), 60, 60)
        .Asset(QStringLiteral("债权投资"), 30, 30)
        .Asset(QStringLiteral("其他债权投资"), 0, 10)
        .Asset(QStringLiteral("其他权益工具投资"), 0, 5)
        .Asset(QStringLiteral("其他非流动金融资产"), 0, 8)
        .Asset(QStringLiteral("固定资产"), 200, 150)
        .Asset(QStringLiteral("长期待摊费用"), 30, 12)
        .Asset(QStringLiteral("非流动资产合计"), 0, 600)
        .Asset(QStringLiteral("资产合计"), 1100, 1000)
        .Liability(QStringLiteral("短期借款"), 0, 80)
        .Liability(QStringLiteral("应付账款"), 120, 90)
        .Liability(QStringLiteral("预收账款"), 0, 45)
        .Liability(QStringLiteral("应交税费"), 0, -6)
        .Liability(QStringLiteral("其他应付款"), 0, 70)
        .Liability(QStringLiteral("流动负债合计"), 150, 350)
        .Liability(QStringLiteral("负债总计"), 0, 700)
        .Equity(QStringLiteral("实收资本"), 500, 400)
        .Equity(QStringLiteral("未分配利润"), -50, -250)
        .Equity(QStringLiteral("所有者权益(或股东权益)合计"), 400, 300)
        .Income(IncomeLine::Revenue, 1000, 2000)
        .Income(IncomeLine::CostOfRevenue, 900)
        .Income(IncomeLine::SellingExpenses, 120, 100)
        .Income(IncomeLine::AdministrativeExpenses, 150, 100)
        .Income(IncomeLine::ResearchExpenses, 40, 80)
        .Income(IncomeLine::FinanceExpenses, 30)
        .Income(IncomeLine::InvestmentIncome, 50)
        .Income(IncomeLine::NonOperatingIncome, 50);
    return statements;
}

QString Text(const StatementFixture &statements, int id, quint32 index = 0, IndustryIndex industry = 0)
{
    return DrawRuleText(kDescription, statements, id, industry, index).text;
}

}   // namespace

class WeaknessDescriptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void FirstSentences_data();
    void FirstSentences();
    void PoolSizes_data();
    void PoolSizes();
    void SecondKindOfTwoKindPools_data();
    void SecondKindOfTwoKindPools();
    void AmountsReadInTenThousandYuan_data();
    void AmountsReadInTenThousandYuan();
    void Shares_data();
    void Shares();
    void ExpenseLinesAboveRevenue_data();
    void ExpenseLinesAboveRevenue();
    void ExpenseGrowthAgainstTheSinglePrecisionThreshold_data();
    void ExpenseGrowthAgainstTheSinglePrecisionThreshold();
    void NearZeroRevenueCases_data();
    void NearZeroRevenueCases();
    void OwnersEquityZeroOrShrinking();
    void DominantGainLine_data();
    void DominantGainLine();
    void ReceivablesSignAndCash_data();
    void ReceivablesSignAndCash();
    void IndustryLevels_data();
    void IndustryLevels();
    void IndustryChangesOnlyIds25And44();
    void IdsOutsideTheRangeGiveNothingWithoutADraw();
};

void WeaknessDescriptionsTest::FirstSentences_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");
    const struct {
        int id;
        const char *expected;
    } sentences[] = {
        {19, "营收同比下降 50%，需关注市场需求是否触底，警惕收入持续下滑对现金流的冲击"},
        {20, "营收同比下滑 50%，需关注市场竞争力或客户结构变化"},
        {23, "营收无法覆盖成本，说明企业面临持续亏损、现金流承压，长期可能陷入资不抵债的经营危机"},
        {25, "存货同比激增 200%，且周转率 4.50 低于行业水平（22.50），可能导致减值损失"},
        {28,
         "销售费用 120.00 万元，占营业收入的 "
         "12%，说明企业销售环节投入成本偏大，可能存在资源配置不合理或销售效率偏低的问题"},
        {29,
         "管理费用 150.00 万元，占营业收入的 "
         "15%，说明企业内部运营管理成本偏髙，可能存在资源浪费、管理效率低下或费用控制不力的问题"},
        {30, "研发费用同比下降 50%，或影响长期技术竞争力，需关注后续创新能力"},
        {31, "本期研发费用 40.00 万元，占营业收入的约 4%，比例过高，需平衡研发投入与成本回报效率"},
        {32, "其他应收款占流动资产 25%，资金过度集中于非经营性往来，存在潜在回收风险或关联方资金占用问题"},
        {33, "其他应收款大幅增长 100%，可能存在资金被占用或回收风险，加剧现金流压力"},
        {34,
         "期末其他应收款 100.00 万元，可能系关联方资金占用或非经营性款项倒挂，反映资金管理不规范，存在款项回收风险"},
        {35, "其他应付款占流动负债的 20%，若债权人要求立即偿还，可能引发法律诉讼"},
        {36, "其他应付款 70.00 万元，可能存在账务核算错误、款项性质混淆或潜在债权纠纷等风险"},
        {37, "营业费用率达 30%，可能存在资源浪费或低效投入，如盲目营销、人力成本过高"},
        {38, "持续亏损、现金流紧绷，已进入 “越经营越亏损” 的恶性循环"},
        {39, "未分配利润负增长，削弱企业抗风险能力，影响持续经营，易造成股东信心流失"},
        {41, "资本实力大幅减少 20%，代表股东信心不足，侧面反映企业盈利能力下滑，经营稳定性受冲击"},
        {42, "过度依赖投资收益导致主业抗风险能力弱，投资收益归零后或陷入更大亏损"},
        {43, "缺乏固定资产或无形资产，资产结构单一，业务可持续性存疑"},
        {44, "应收账款周转率 5.00 低于行业平均的 13.00，存货积压未彻底解决，资产效率低下，流动性和盈利性双低"},
        {45, "应收账款激增 200% 且周转率暴跌，可能存在大额坏账风险"},
        {46, "交易性金融资产占流动资产 5%，市场波动可能影响利润稳定性"},
        {47,
         "固定资产规模同比下降 "
         "25%"
         "，需评估产能是否匹配业务增长，企业可能面临生产能力后劲不足、长期扩张受限或过度依赖外部资源导致的经营稳定性风"
         "险"},
        {48,
         "固定资产期末 150.00 万元，较上期的 200.00 万元增长约 "
         "-25%，需关注大额投资是否能转化为生产效率或营收增长，避免资产闲置浪费"},
        {49,
         "长期待摊费用期末余额为 12.00 万元，相比于上期减少 18.00 "
         "万元，减少幅度较大，长期待摊费用的减少可能意味着企业在长期资产的投入和维护方面有所缩减，从长远来看可能影响企"
         "业的竞争力"},
        {50, "毛利率、净利率远低于行业，成本率过高，需通过规模化采购或服务提价改善"},
        {51, "流动比率 1.14 < 1，流动资产无法覆盖流动负债，可能引发短期偿债危机，加剧资金链断裂风险，影响企业正常运营"},
        {52,
         "期末流动负债合计 350.00 万元，较上期增长约 200.00 万元，高于流动资产的增幅（-100.00 "
         "万元），需警惕短期偿债压力"},
        {53,
         "流动负债期末为 350.00 万元，占负债合计的 50%，而企业流动资产期末为 400.00 "
         "万元，虽然流动资产大于流动负债，但若流动资产变现不及时，企业可能面临短期偿债压力"},
        {54, "虽流动比率 1.14 看似合理，但货币资金仅 50.00 万元，低于短期借款 80.00 万元，短期偿债能力薄弱"},
        {55, "货币资金期末 50.00 万元，较上期 200.00 万元减少约 75%，需警惕企业资金链紧张风险"},
        {56,
         "货币资金从 200.00 万元增至 50.00 万元，增幅 "
         "-75%，货币资金激增与当前业务状态、投资资产处置不匹配，可能涉及非经营性资金临时注入，但缺乏可持续性"},
        {57,
         "流动资产从 500.00 万元降至 400.00 万元，减少 "
         "20%，流动资产规模收缩可能导致企业应对突发资金需求的能力下降，易引发短期资金链紧张"},
        {58, "流动比率下降，应付账款激增可能影响供应商关系及短期支付能力"},
        {59,
         "应付账款期末余额 90.00 万元，较期初的 120.00 "
         "万元增长明显，应付账款属于短期内需支付给供应商的款项，增长意味着企业短期资金支付需求增加，若资金安排不当，可"
         "能出现无法按时支付的情况，影响与供应商的合作关系"},
        {60,
         "应付账款期末余额为 90.00 万元，较期初的 120.00 万元减少了 30.00 "
         "万元，这可能意味着企业短期内需要支付大量款项给供应商，对企业的资金流动性形成压力，如果资金安排不当，可能出现"
         "无法按时支付账款的情况，影响企业与供应商的合作关系"},
        {61, "期末应付账款 90.00 万元，可能存在多付账款或账务处理错误，导致资金被提前占用，影响流动性"},
        {62, "企业净资产 300.00 万元，表明企业资不抵债，面临严重财务危机，可能丧失持续经营能力甚至触发破产风险"},
        {63, "预收账款占营收的比重为 4.5%，若预收账款对应的服务无法交付，可能引发集体索赔，导致资金链瞬间断裂"},
        {64, "预付账款占流动资产比例过高（达 10%），可能导致资金流动性不足、资金占用成本增加及面临供应商违约的风险"},
        {65, "应收账款同比增加 200%，需持续关注客户信用风险，避免坏账损失"},
        {67,
         "应收账款期末余额 300.00 万元，相比于期初的 100.00 万元大幅减少 "
         "-200.00万，虽可能是正常回款，但也可能因债务重组、核销坏账或缩减赊销导致，隐含资产损失风险或经营压力"},
        {68, "毛利率低、净利润为负，主业造血能力不足"},
        {70, "累计亏损达 250.00 万，可能导致股东退出，企业丧失资本支撑"},
        {71, "短期借款激增，利息保障倍数为负，面临偿债压力与资金链断裂风险"},
        {72,
         "短期借款为首次出现，金额达 80.00 万元，占流动负债的 "
         "22.86%，说明企业开始依赖外部融资缓解资金压力，短期偿债压力剧增"},
        {73, "期末短期借款 80.00 万元，可能存在账务处理错误（如多还款项未冲销）或资金往来异常，影响债务核算准确性"},
        {74,
         "资不抵债（净资产 300.00 万元），流动性枯竭（货币资金 50.00 万元 vs. 流动负债 350.00 "
         "万元），已触发破产清算条件"},
        {75, "应交税费转正，需及时缴纳税款，避免滞纳金和行政处罚"},
        {76,
         "应交税费 -6.00 "
         "万元，反映存在多缴税款或未抵扣税费的情况，若因税务申报错误或政策适用问题导致，可能面临税务稽查或补缴风险，影"
         "响现金流稳定性"},
        {77, "所得税税负上升，可梳理税会差异，合理利用税收优惠政策（如研发费用加计扣除，若存在相关业务）"},
        {78, "长期股权投资 60.00 万元，占非流动资产的 10%，且期初期末无变动，未产生投资收益，资金长期沉淀无法盘活"},
        {79, "债权投资达 30.00 万元，占非流动资产的 5%，期初期末均无变动且未带来投资收益，导致资金长期沉淀难以盘活"},
        {80,
         "其他债权投资达 10.00 万元，占非流动资产的 1.67%，期初期末均无变动且未带来投资收益，导致资金长期沉淀难以盘活"},
        {81,
         "其他权益工具投资达 5.00 万元，占非流动资产的 "
         "0.83%，期初期末均无变动且未带来投资收益，导致资金长期沉淀难以盘活"},
        {82,
         "其他非流动金融资产达 8.00 万元，占非流动资产的 "
         "1.33%，期初期末均无变动且未带来投资收益，导致资金长期沉淀难以盘活"},
        {21, "营收近乎归0，累计亏损持续扩大，无明确盈利模式"},
        {22, "企业营收为 0 将面临资金链断裂、无法覆盖成本、持续亏损直至经营难以为继的风险"},
        {26, "销售费用同比激增 20%，需排查成本增长合理性，避免侵蚀利润"},
        {27, "管理费用同比激增 50%，需排查成本增长合理性，避免侵蚀利润"},
        {40, "所有者权益缩水 25%，企业资产增值能力下降、财务实力削弱，可能存在经营或财务风险"},
        {66, "期末应收账款 300.00 万元，相比于上期（100.00万元）变动幅度过大，可能存在款项回收风险或核算问题"},
        {69, "货币资金仅 50.00 万元，难以覆盖日常经营支出，需警惕资金枯竭风险"},
    };
    for (const auto &sentence : sentences)
        QTest::newRow(QByteArray::number(sentence.id).constData()) << sentence.id << Utf8(sentence.expected);
}

void WeaknessDescriptionsTest::FirstSentences()
{
    QFETCH(int, id);
    QFETCH(QString, expected);
    QCOMPARE(Text(Company(), id), expected);
}

void WeaknessDescriptionsTest::PoolSizes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("figures");   // in every sentence of the pool
    const int sizes[] = {7, 14, 7, 7, 7, 0,  7, 7,  7, 7,  6, 7, 6, 7, 7, 5, 7, 7, 7, 12, 7, 7,
                         7, 7,  7, 7, 7, 7,  7, 6,  6, 13, 7, 6, 4, 6, 6, 4, 4, 7, 3, 6,  5, 7,
                         7, 6,  7, 7, 4, 13, 7, 14, 7, 4,  5, 7, 7, 4, 7, 4, 3, 3, 3, 3};
    QMap<int, QStringList> figures;
    figures[19] = figures[20] = QStringList {"50%"};
    figures[25] = QStringList {"200%", "4.50", "22.50"};
    figures[26] = QStringList {"销售费用同比激增 20%"};
    figures[27] = QStringList {"管理费用同比激增 50%"};
    figures[28] = QStringList {"120.00 万元", "12%"};
    figures[29] = QStringList {"150.00 万元", "15%"};
    figures[33] = QStringList {"100%"};
    figures[40] = QStringList {"25%"};
    figures[42] = QStringList {"投资收益"};
    figures[48] = QStringList {"150.00 万元", "200.00 万元", "-25%"};
    figures[49] = QStringList {"12.00 万元", "18.00 万元"};
    figures[52] = QStringList {"350.00 万元", "200.00 万元", "-100.00 万元"};
    figures[53] = QStringList {"350.00 万", "50%", "400.00 万"};
    figures[54] = QStringList {"1.14", "50.00 万元", "80.00 万元"};
    figures[57] = QStringList {"500.00 万元", "400.00 万元", "20%"};
    figures[60] = QStringList {"90.00 万", "120.00 万", "30.00 万"};
    figures[66] = QStringList {"300.00 万元", "100.00万元"};
    figures[70] = QStringList {"250.00 万"};
    figures[72] = QStringList {"80.00 万元", "22.86%"};
    figures[74] = QStringList {"300.00 万元", "50.00 万元", "350.00 万元"};
    figures[78] = QStringList {"60.00 万元", "10%"};
    figures[81] = QStringList {"5.00 万元", "0.83%"};
    for (int id = 19; id <= 82; ++id) {
        if (id != 24)
            QTest::newRow(QByteArray::number(id).constData()) << id << sizes[id - 19] << figures.value(id);
    }
}

void WeaknessDescriptionsTest::PoolSizes()
{
    QFETCH(int, id);
    QFETCH(int, size);
    QFETCH(QStringList, figures);
    const QStringList pool = PoolTexts(kDescription, Company(), id);
    QCOMPARE(pool.size(), size);
    QCOMPARE(QSet<QString>(pool.begin(), pool.end()).size(), size);
    for (const QString &sentence : pool) {
        for (const QString &figure : figures)
            QVERIFY2(sentence.contains(figure), qPrintable(sentence));
    }
}

void WeaknessDescriptionsTest::SecondKindOfTwoKindPools_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("20 second") << 20 << 1 << Utf8("营收同比下滑 50%，需警惕市场份额流失或行业环境变化");
    QTest::newRow("50 second") << 50 << 1 << Utf8("毛利率、净利率远低于行业，成本率高企，缺乏核心竞争力");
    QTest::newRow("38 eighth") << 38 << 7 << Utf8("持续亏损可能导致资金链断裂、偿债能力丧失，甚至面临破产清算的风险");
    QTest::newRow("68 eighth") << 68 << 7 << Utf8("低毛利率（10%）表明供应链或定价体系存在根本性问题");
    QTest::newRow("72 second") << 72 << 1
                               << Utf8("首次出现的 80.00 万元短期借款占流动负债 "
                                       "22.86%，表明企业开始借助外部融资缓解资金压力，短期偿债压力陡增");
    QTest::newRow("72 third") << 72 << 2
                              << Utf8("80.00 万元短期借款为首次出现，占流动负债 "
                                      "22.86%，说明企业已开始依赖外部融资缓解资金紧张，短期偿债压力明显加大");
    QTest::newRow("57 third") << 57 << 2
                              << Utf8("流动资产减少 20%，从 500.00 万元降至 400.00 "
                                      "万元，应对突发资金需求的能力可能下降，易引发短期资金链紧张");
    QTest::newRow("57 fourth") << 57 << 3
                               << Utf8("流动资产规模下降 20%，由 500.00 万元减至 400.00 "
                                       "万元，企业应对突发资金需求的能力减弱，容易导致短期资金链紧张");
    QTest::newRow("79 second")
        << 79 << 1
        << Utf8(
               "30.00 万元的债权投资占非流动资产的 5%，期初期末保持不变且未产生投资收益，资金长期处于沉淀状态无法盘活");
    QTest::newRow("82 third") << 82 << 2
                              << Utf8("其他非流动金融资产为 8.00 万元，在非流动资产中占比 "
                                      "1.33%，期初期末无变动且无投资收益，使得资金长期沉淀难以激活");
    QTest::newRow("78 second") << 78 << 1
                               << Utf8("长期股权投资达 60.00 万元，占非流动资产的 "
                                       "10%，期初期末均无变动且未带来投资收益，导致资金长期沉淀难以盘活");
}

void WeaknessDescriptionsTest::SecondKindOfTwoKindPools()
{
    QFETCH(int, id);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(Text(Company(), id, static_cast<quint32>(index)), expected);
}

void WeaknessDescriptionsTest::AmountsReadInTenThousandYuan_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("figures");
    const QString yuan = QStringLiteral("元");
    QTest::newRow("69 cash in 元") << StatementFixture().Unit(yuan).Asset(QStringLiteral("货币资金"), 0, 12345678) << 69
                                   << QStringList {"1,234.57 万元"};
    QTest::newRow("69 cash in 万元") << StatementFixture().Asset(QStringLiteral("货币资金"), 0, 1234.5678) << 69
                                     << QStringList {"1,234.57 万元"};
    QTest::newRow("69 negative cash") << StatementFixture().Unit(yuan).Asset(QStringLiteral("货币资金"), 0, -5000) << 69
                                      << QStringList {"-0.50 万元"};
    QTest::newRow("70 accumulated loss in 元")
        << StatementFixture().Unit(yuan).Equity(QStringLiteral("未分配利润"), 0, -2500000) << 70
        << QStringList {"250.00 万"};
    QTest::newRow("70 positive undistributed profit")
        << StatementFixture().Equity(QStringLiteral("未分配利润"), 0, 12) << 70 << QStringList {"12.00 万"};
    QTest::newRow("28 in 元") << StatementFixture()
                                     .Unit(yuan)
                                     .Income(IncomeLine::SellingExpenses, 1234567.89)
                                     .Income(IncomeLine::Revenue, 2000000)
                              << 28 << QStringList {"123.46 万元", "61.73%"};
    QTest::newRow("28 in 万元")
        << StatementFixture().Income(IncomeLine::SellingExpenses, 123.456789).Income(IncomeLine::Revenue, 200) << 28
        << QStringList {"123.46 万元", "61.73%"};
    QTest::newRow("49 in 元") << StatementFixture().Unit(yuan).Asset(QStringLiteral("长期待摊费用"), 300000, 120000)
                              << 49 << QStringList {"12.00 万元", "18.00 万元"};
}

void WeaknessDescriptionsTest::AmountsReadInTenThousandYuan()
{
    QFETCH(StatementFixture, statements);
    QFETCH(int, id);
    QFETCH(QStringList, figures);
    for (const QString &sentence : PoolTexts(kDescription, statements, id)) {
        for (const QString &figure : figures)
            QVERIFY2(sentence.contains(figure), qPrintable(sentence));
    }
}

void WeaknessDescriptionsTest::Shares_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("figure");
    QTest::newRow("19 negative revenues: absolute base")
        << StatementFixture().Income(IncomeLine::Revenue, -250, -200) << 19 << 0 << QStringLiteral("25%");
    QTest::newRow("19 150 against 200") << StatementFixture().Income(IncomeLine::Revenue, 150, 200) << 19 << 0
                                        << QStringLiteral("25%");
    QTest::newRow("65 negative opening receivables")
        << StatementFixture().Asset(QStringLiteral("应收账款"), -200, 100) << 65 << 0 << QStringLiteral("150%");
    QTest::newRow("68 no revenue") << StatementFixture().Income(IncomeLine::CostOfRevenue, 10) << 68 << 7
                                   << QStringLiteral("0%");
    QTest::newRow("68 margin 0.123456")
        << StatementFixture().Income(IncomeLine::Revenue, 1000000).Income(IncomeLine::CostOfRevenue, 876544) << 68 << 12
        << QStringLiteral("12.35%");
    QTest::newRow("51 80 over 100") << StatementFixture()
                                           .Asset(QStringLiteral("流动资产合计"), 0, 80)
                                           .Liability(QStringLiteral("流动负债合计"), 0, 100)
                                    << 51 << 0 << QStringLiteral("0.80");
    QTest::newRow("72 without current liabilities: no share")
        << StatementFixture().Liability(QStringLiteral("短期借款"), 0, 6) << 72 << 0
        << QStringLiteral("金额达 6.00 万元，占流动负债的 --，");
    QTest::newRow("51 without current liabilities: no ratio")
        << StatementFixture().Asset(QStringLiteral("流动资产合计"), 0, 80) << 51 << 0
        << QStringLiteral("流动比率 -- < 1");
    QTest::newRow("45 negative opening receivables")
        << StatementFixture().Asset(QStringLiteral("应收账款"), -100, 100) << 45 << 0 << QStringLiteral("200%");
    QTest::newRow("47 negative opening fixed assets")
        << StatementFixture().Asset(QStringLiteral("固定资产"), -100, -150) << 47 << 0 << QStringLiteral("下降 50%");
}

void WeaknessDescriptionsTest::Shares()
{
    QFETCH(StatementFixture, statements);
    QFETCH(int, id);
    QFETCH(int, index);
    QFETCH(QString, figure);
    const QString text = Text(statements, id, static_cast<quint32>(index));
    QVERIFY2(text.contains(figure), qPrintable(text));
}

void WeaknessDescriptionsTest::ExpenseLinesAboveRevenue_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<QStringList>("firsts");
    const auto expenses = [](double selling, double administrative, double finance, double research) {
        StatementFixture statements;
        statements.Income(IncomeLine::Revenue, 100)
            .Income(IncomeLine::SellingExpenses, selling)
            .Income(IncomeLine::AdministrativeExpenses, administrative)
            .Income(IncomeLine::FinanceExpenses, finance)
            .Income(IncomeLine::ResearchExpenses, research);
        return statements;
    };
    const QString selling =
        Utf8("销售费用高于营业收入，说明企业营销投入产出严重失衡，面临当期亏损加剧、资金链承压的经营危机");
    const QString administrative = Utf8(
        "管理费用超过营业收入，说明企业内部运营成本过高，投入产出严重失衡，面临当期亏损加剧、运营效率低下的经营危机");
    const QString finance = Utf8(
        "财务费用超过营业收入，说明企业利息等融资成本过高，资金使用效率低下，面临当期亏损加剧、偿债压力陡增的经营危机");
    const QString research = Utf8("研发费用超营业收入，说明企业研发投入与营收失衡，面临当期亏损、资金链承压的危机");
    QTest::newRow("selling and administrative") << expenses(120, 130, 50, 99) << QStringList {selling, administrative};
    QTest::newRow("equal does not count") << expenses(100, 100, 100, 100) << QStringList();
    QTest::newRow("NaN does not count") << expenses(0, qQNaN(), 0, 0) << QStringList();
    QTest::newRow("finance and research") << expenses(0, 0, 101, 101) << QStringList {finance, research};
    QTest::newRow("all four") << expenses(101, 101, 101, 101)
                              << QStringList {selling, administrative, finance, research};
}

void WeaknessDescriptionsTest::ExpenseLinesAboveRevenue()
{
    QFETCH(StatementFixture, statements);
    QFETCH(QStringList, firsts);
    const QStringList pool = PoolTexts(kDescription, statements, 24);
    QCOMPARE(pool.size(), 7 * firsts.size());
    for (int i = 0; i < firsts.size(); ++i)
        QCOMPARE(pool.at(7 * i), firsts.at(i));
    if (firsts.isEmpty()) {
        const RuleTextDraw draw = DrawRuleText(kDescription, statements, 24, 0, 0);
        QVERIFY(draw.text.isEmpty());
        QVERIFY(draw.bounds.empty());
    }
}

void WeaknessDescriptionsTest::ExpenseGrowthAgainstTheSinglePrecisionThreshold_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("comparison");
    QTest::addColumn<QString>("expected");
    QTest::newRow("26 ratio 0.1 is growth")
        << 26 << 110.0 << 100.0 << Utf8("销售费用同比增长 10%，需排查成本增长合理性，避免侵蚀利润");
    QTest::newRow("26 ratio 0.11 is a surge")
        << 26 << 111.0 << 100.0 << Utf8("销售费用同比激增 11%，需排查成本增长合理性，避免侵蚀利润");
    QTest::newRow("26 negative expenses")
        << 26 << -80.0 << -100.0 << Utf8("销售费用同比激增 -20%，需排查成本增长合理性，避免侵蚀利润");
    QTest::newRow("27 NaN ratio is growth")
        << 27 << 0.0 << 0.0 << Utf8("管理费用同比增长 --，需排查成本增长合理性，避免侵蚀利润");
    QTest::newRow("27 surge") << 27 << 150.0 << 100.0
                              << Utf8("管理费用同比激增 50%，需排查成本增长合理性，避免侵蚀利润");
}

void WeaknessDescriptionsTest::ExpenseGrowthAgainstTheSinglePrecisionThreshold()
{
    QFETCH(int, id);
    QFETCH(double, current);
    QFETCH(double, comparison);
    QFETCH(QString, expected);
    StatementFixture statements;
    statements.Income(id == 26 ? IncomeLine::SellingExpenses : IncomeLine::AdministrativeExpenses, current, comparison);
    QCOMPARE(Text(statements, id), expected);
    const QStringList pool = PoolTexts(kDescription, statements, id);
    QCOMPARE(pool.size(), 7);
    const bool surge = expected.contains(QStringLiteral("激增"));
    for (const QString &sentence : pool)
        QCOMPARE(sentence.contains(QStringLiteral("同比激增")), surge);
}

void WeaknessDescriptionsTest::NearZeroRevenueCases_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("first");
    QTest::newRow("21 new company, profit 0")
        << StatementFixture().Equity(QStringLiteral("未分配利润"), 0, 0) << 21 << 5
        << Utf8("新办企业仅有少量营收，易面临入不敷出、现金流紧张及盈利模式难持续的风险");
    QTest::newRow("21 new company, profit 0.01")
        << StatementFixture().Equity(QStringLiteral("未分配利润"), 0, 0.01) << 21 << 5
        << Utf8("新办企业少量营收带来未分配利润为正，仍存盈利根基薄弱、持续获利能力不足的风险");
    QTest::newRow("21 new company, profit NaN")
        << StatementFixture().Equity(QStringLiteral("未分配利润"), 0, qQNaN()) << 21 << 5
        << Utf8("新办企业少量营收带来未分配利润为正，仍存盈利根基薄弱、持续获利能力不足的风险");
    QTest::newRow("21 cash 0.01")
        << StatementFixture().Asset(QStringLiteral("货币资金"), 0.01, 0).Equity(QStringLiteral("未分配利润"), 0, 5)
        << 21 << 7 << Utf8("营收近乎归0，累计亏损持续扩大，无明确盈利模式");
    QTest::newRow("22 new company") << StatementFixture() << 22 << 7
                                    << Utf8("新办企业若长期无营收进账，将面临资金耗尽、成本难覆盖、经营难以为继的风险");
    QTest::newRow("22 capital at the opening")
        << StatementFixture().Equity(QStringLiteral("实收资本"), 10, 10) << 22 << 7
        << Utf8("企业营收为 0 将面临资金链断裂、无法覆盖成本、持续亏损直至经营难以为继的风险");
}

void WeaknessDescriptionsTest::NearZeroRevenueCases()
{
    QFETCH(StatementFixture, statements);
    QFETCH(int, id);
    QFETCH(int, size);
    QFETCH(QString, first);
    const QStringList pool = PoolTexts(kDescription, statements, id);
    QCOMPARE(pool.size(), size);
    QCOMPARE(pool.first(), first);
}

void WeaknessDescriptionsTest::OwnersEquityZeroOrShrinking()
{
    const QString total = QStringLiteral("所有者权益(或股东权益)合计");
    const QStringList zero = PoolTexts(kDescription, StatementFixture().Equity(total, 100, 0), 40);
    QCOMPARE(zero.size(), 4);
    QCOMPARE(
        zero.first(),
        Utf8("所有者权益合计期末为 "
             "0，意味着净资产为零，面临资不抵债风险，偿债能力几近丧失，经营信用受损，可能引发债务危机甚至破产清算"));
    for (const QString &sentence : zero)
        QVERIFY(!sentence.contains(QLatin1Char('%')));
    const QStringList shrink = PoolTexts(kDescription, StatementFixture().Equity(total, 100, -1), 40);
    QCOMPARE(shrink.size(), 7);
    for (const QString &sentence : shrink)
        QVERIFY2(sentence.contains(QStringLiteral("101%")), qPrintable(sentence));
}

void WeaknessDescriptionsTest::DominantGainLine_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<QString>("expected");
    QTest::newRow("investment income ties non-operating income")
        << StatementFixture().Income(IncomeLine::InvestmentIncome, 50).Income(IncomeLine::NonOperatingIncome, 50)
        << Utf8("过度依赖投资收益导致主业抗风险能力弱，投资收益归零后或陷入更大亏损");
    QTest::newRow("disposal largest")
        << StatementFixture().Income(IncomeLine::InvestmentIncome, 50).Income(IncomeLine::AssetDisposalGain, 80)
        << Utf8("过度依赖资产处置收益导致主业抗风险能力弱，资产处置收益归零后或陷入更大亏损");
    QTest::newRow("other income first on a tie")
        << StatementFixture().Income(IncomeLine::OtherIncome, 7).Income(IncomeLine::InvestmentIncome, 7)
        << Utf8("过度依赖其他收益导致主业抗风险能力弱，其他收益归零后或陷入更大亏损");
    QTest::newRow("2018 impairment loss is no gain")
        << StatementFixture()
               .Income(IncomeLine::InvestmentIncome, 5)
               .Income(IncomeLine::CreditImpairmentLoss, 9)
               .ImpairmentSign(-1)
        << Utf8("过度依赖投资收益导致主业抗风险能力弱，投资收益归零后或陷入更大亏损");
    QTest::newRow("2018 impairment reversal")
        << StatementFixture()
               .Income(IncomeLine::InvestmentIncome, 5)
               .Income(IncomeLine::AssetImpairmentLoss, -9)
               .ImpairmentSign(-1)
        << Utf8("过度依赖资产减值损失导致主业抗风险能力弱，资产减值损失归零后或陷入更大亏损");
    QTest::newRow("none positive") << StatementFixture().Income(IncomeLine::InvestmentIncome, -5)
                                   << Utf8("过度依赖导致主业抗风险能力弱，归零后或陷入更大亏损");
}

void WeaknessDescriptionsTest::DominantGainLine()
{
    QFETCH(StatementFixture, statements);
    QFETCH(QString, expected);
    QCOMPARE(Text(statements, 42), expected);
    // Every sentence names the line twice.
    const QString name = expected.section(QStringLiteral("导致"), 0, 0).mid(4);
    if (!name.isEmpty()) {
        for (const QString &sentence : PoolTexts(kDescription, statements, 42))
            QVERIFY2(sentence.count(name) == 2, qPrintable(sentence));
    }
}

void WeaknessDescriptionsTest::ReceivablesSignAndCash_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("marked");   // every sentence (true) or none (false) carries the mark
    QTest::addColumn<QString>("mark");
    QTest::newRow("66 receivables -1") << StatementFixture().Asset(QStringLiteral("应收账款"), 5, -1) << 66 << true
                                       << QStringLiteral("负");
    QTest::newRow("66 receivables 0") << StatementFixture().Asset(QStringLiteral("应收账款"), 5, 0) << 66 << false
                                      << QStringLiteral("负");
    QTest::newRow("69 cash 0") << StatementFixture().Asset(QStringLiteral("货币资金"), 5, 0) << 69 << false
                               << QStringLiteral("万元");
    QTest::newRow("69 cash NaN") << StatementFixture().Asset(QStringLiteral("货币资金"), 5, qQNaN()) << 69 << true
                                 << QStringLiteral("nan 万元");
}

void WeaknessDescriptionsTest::ReceivablesSignAndCash()
{
    QFETCH(StatementFixture, statements);
    QFETCH(int, id);
    QFETCH(bool, marked);
    QFETCH(QString, mark);
    const QStringList pool = PoolTexts(kDescription, statements, id);
    QCOMPARE(pool.size(), 7);
    for (const QString &sentence : pool)
        QVERIFY2(sentence.contains(mark) == marked, qPrintable(sentence));
}

void WeaknessDescriptionsTest::IndustryLevels_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<int>("id");
    QTest::addColumn<IndustryIndex>("industry");
    QTest::addColumn<QString>("expected");
    const StatementFixture inventory =
        StatementFixture().Asset(QStringLiteral("存货"), 100, 300).Income(IncomeLine::CostOfRevenue, 400);
    const StatementFixture receivables =
        StatementFixture().Asset(QStringLiteral("应收账款"), 100, 300).Income(IncomeLine::Revenue, 1000);
    QTest::newRow("25 industry 0") << inventory << 25 << 0u
                                   << Utf8("存货同比激增 200%，且周转率 2.00 低于行业水平（22.50），可能导致减值损失");
    QTest::newRow("25 industry 4: the weakness limit 50")
        << inventory << 25 << 4u << Utf8("存货同比激增 200%，且周转率 2.00 低于行业水平（32.50），可能导致减值损失");
    QTest::newRow("25 industry 10") << inventory << 25 << 10u
                                    << Utf8("存货同比激增 200%，且周转率 2.00 低于行业水平（0.00），可能导致减值损失");
    QTest::newRow("44 industry 1")
        << receivables << 44 << 1u
        << Utf8("应收账款周转率 5.00 低于行业平均的 8.50，存货积压未彻底解决，资产效率低下，流动性和盈利性双低");
    QTest::newRow("44 industry 10")
        << receivables << 44 << 10u
        << Utf8("应收账款周转率 5.00 低于行业平均的 0.00，存货积压未彻底解决，资产效率低下，流动性和盈利性双低");
}

void WeaknessDescriptionsTest::IndustryLevels()
{
    QFETCH(StatementFixture, statements);
    QFETCH(int, id);
    QFETCH(IndustryIndex, industry);
    QFETCH(QString, expected);
    QCOMPARE(Text(statements, id, 0, industry), expected);
}

void WeaknessDescriptionsTest::IndustryChangesOnlyIds25And44()
{
    for (int id = 19; id <= 82; ++id) {
        if (id == 25 || id == 44)
            continue;
        const QStringList expected = PoolTexts(kDescription, Company(), id, 0);
        QCOMPARE(PoolTexts(kDescription, Company(), id, 7), expected);
        QCOMPARE(PoolTexts(kDescription, Company(), id, 12), expected);
    }
}

void WeaknessDescriptionsTest::IdsOutsideTheRangeGiveNothingWithoutADraw()
{
    for (int id : {-1, 0, 18, 83}) {
        const RuleTextDraw draw = DrawRuleText(kDescription, Company(), id, 0, 0);
        QVERIFY(draw.text.isEmpty());
        QVERIFY(draw.bounds.empty());
    }
}

QTEST_GUILESS_MAIN(WeaknessDescriptionsTest)
#include "weakness_descriptions_test.moc"
