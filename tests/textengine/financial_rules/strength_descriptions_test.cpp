#include "tests/textengine/financial_rules/rule_text_draw.h"

#include <QtTest>

namespace {

const RuleTextOperation kDescription = &FinancialTexts::StrengthRuleDescription;

QString Utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// A profitable company in 万元 with every figure the descriptions read.
StatementFixture Company()
{
    StatementFixture statements;
    statements.Asset(QStringLiteral("流动资产合计"), 300, 400)
        .Asset(QStringLiteral("存货"), 50, 60)
        .Asset(QStringLiteral("预付账款"), 0, 40)
        .Asset(QStringLiteral("应收账款"), 80, 120)
        .Asset(QStringLiteral("固定资产"), 100, 100)
        .Asset(QStringLiteral("资产合计"), 800, 1000)
        .Liability(QStringLiteral("流动负债合计"), 150, 200)
        .Liability(QStringLiteral("负债总计"), 200, 250)
        .Equity(QStringLiteral("盈余公积"), 20, 30)
        .Equity(QStringLiteral("未分配利润"), 100, 170.5)
        .Income(IncomeLine::Revenue, 900, 600)
        .Income(IncomeLine::CostOfRevenue, 540, 420)
        .Income(IncomeLine::SellingExpenses, 40, 60)
        .Income(IncomeLine::AdministrativeExpenses, 30, 50)
        .Income(IncomeLine::FinanceExpenses, 10, 10)
        .Income(IncomeLine::ResearchExpenses, 20, 20)
        .Income(IncomeLine::OperatingProfit, 180)
        .Income(IncomeLine::NetProfit, 1234.5, 30);
    return statements;
}

StatementFixture Gains(std::initializer_list<std::pair<IncomeLine, double>> lines)
{
    StatementFixture statements;
    for (const auto &[line, value] : lines)
        statements.Income(line, value);
    return statements;
}

}   // namespace

class StrengthDescriptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void FirstPhrasingsWithFigures_data();
    void FirstPhrasingsWithFigures();
    void EveryPhrasingCarriesTheFigures_data();
    void EveryPhrasingCarriesTheFigures();
    void FiguresLeadWhereTheWordingSaysSo_data();
    void FiguresLeadWhereTheWordingSaysSo();
    void AmountsInTenThousandYuan_data();
    void AmountsInTenThousandYuan();
    void IndustryLevels_data();
    void IndustryLevels();
    void FixedAssetsZeroOrNot_data();
    void FixedAssetsZeroOrNot();
    void DiversifiedIncome_data();
    void DiversifiedIncome();
    void SolvencyPoolHalfWithoutFigures();
    void IdsOutsideTheRangeGiveNothingWithoutADraw();
};

void StrengthDescriptionsTest::FirstPhrasingsWithFigures_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");
    // Revenue 900 (600), cost 540 (420), net profit 1234.5 (30), operating
    // profit 180; total assets 800 → 1000, liabilities 250, industry 0.
    QTest::newRow("0") << 0 << Utf8("本期净利润 1,234.50 万元，超过行业平均水平");
    QTest::newRow("1") << 1 << Utf8("毛利率 40% 高于行业平均水平(35%)，净利率从 5% 增长到 137.17%，盈利能力强劲");
    QTest::newRow("2") << 2
                       << Utf8("营业利润率为 20%（营业利润 ÷ 营业收入 × 100%），高于行业平均的 "
                               "8%，说明企业利润以主营业务为核心，非经常性损益影响小，利润结构健康");
    QTest::newRow("3")
        << 3
        << Utf8("总资产周转率为 100%，高于行业均值 "
                "200%，说明企业总资产运营效率高，资产利用充分，能在一定时期内通过较少的资产投入创造更多的营业收入");
    QTest::newRow("4") << 4
                       << Utf8("固定资产占资产合计的比例为 "
                               "10%"
                               "，这表明企业固定资产投入少、资产结构轻量化，运营中对固定资产的依赖较低，更偏向于通过品"
                               "牌和技术等非固定资产驱动业务发展，具有较高的运营灵活性和较低的资本沉淀风险");
    QTest::newRow("5") << 5
                       << Utf8("流动资产占资产合计比例为 "
                               "40%"
                               "，说明企业资产流动性强、变现能力高，短期偿债能力和运营灵活性较好，更侧重于通过流动资产"
                               "支撑日常经营活动");
    QTest::newRow("6") << 6
                       << Utf8("资产负债率 25% "
                               "低于行业均值(50%)"
                               "且以流动负债为主，说明企业整体偿债压力较小，债务结构偏短期，短期偿债需求相对较高，但因"
                               "整体负债水平较低，财务风险处于可控范围，财务结构稳健");
    QTest::newRow("7") << 7 << Utf8("资产负债率低于行业均值，流动比率 / 速动比率优异，现金储备充足，抗风险能力强");
    QTest::newRow("8") << 8 << Utf8("所有者权益稳健增长，自有资本实力增强，抗风险能力提升");
    QTest::newRow("9") << 9 << Utf8("累计留存收益达 200.50 万元，自有资本实力强，具备较好的抗风险能力");
    QTest::newRow("10") << 10 << Utf8("营业成本同比下降，同时毛利率从 30% 上升到 40%，显示供应链管理或生产效率优化");
    // Costs 640 (560): a rise, shown as it is.
    QTest::newRow("11") << 11 << Utf8("成本费用整体同比下降 -14.29%，推动净利率从 5% 提升到 137.17%，盈利质量改善");
    QTest::newRow("12") << 12
                        << Utf8("营收持续增长，说明企业经营状况良好，业务规模实现增长，市场竞争力或业务拓展取得成效");
    QTest::newRow("13") << 13
                        << Utf8("首次实现净利润 1,234.50 "
                                "万元，验证了商业模式可行性，说明经营模式能够产生盈利，前期投入和运营策略逐步见效，为后"
                                "续持续盈利和规模扩张奠定基础");
    QTest::newRow("14") << 14 << Utf8("连续两期实现净利润，证明商业模式可持续性");
    QTest::newRow("15") << 15
                        << Utf8("应收账款周转率 9.00，高于行业均值的 "
                                "13."
                                "00，说明企业应收账款管理能力优于同行，资金回笼快，资金使用效率高，坏账风险和资金链压力"
                                "较低，经营更为稳健");
    QTest::newRow("17")
        << 17
        << Utf8("首次实现营收 900.00 "
                "万元，验证商业模式可行性，说明其业务模式初步得到市场认可，具备了一定的商业化能力和发展基础");
    QTest::newRow("18") << 18 << Utf8("清零短期借款，负债结构优化，财务安全性显著提升");
}

void StrengthDescriptionsTest::FirstPhrasingsWithFigures()
{
    QFETCH(int, id);
    QFETCH(QString, expected);
    const RuleTextDraw draw = DrawRuleText(kDescription, Company(), id, 0, 0);
    QCOMPARE(draw.text, expected);
    QCOMPARE(draw.bounds, std::vector<quint32> {id == 7 ? 13u : 6u});
}

void StrengthDescriptionsTest::EveryPhrasingCarriesTheFigures_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<int>("from");   // the first phrasing that carries them
    QTest::newRow("1") << 1 << QStringList {"40%", "35%", "5%", "137.17%"} << 0;
    QTest::newRow("2") << 2 << QStringList {"20%", "8%"} << 0;
    QTest::newRow("5") << 5 << QStringList {"40%"} << 0;
    QTest::newRow("6") << 6 << QStringList {"25%", "50%"} << 0;
    // Current ratio 400 / 200, quick ratio (400 - 60 - 40) / 200.
    QTest::newRow("7") << 7 << QStringList {"25%", "2.00", "1.50"} << 7;
    QTest::newRow("9") << 9 << QStringList {"200.50"} << 0;
    QTest::newRow("10") << 10 << QStringList {"30%", "40%"} << 0;
    QTest::newRow("11") << 11 << QStringList {"-14.29%", "5%", "137.17%"} << 0;
    QTest::newRow("13") << 13 << QStringList {"1,234.50 万元"} << 0;
    QTest::newRow("15") << 15 << QStringList {"9.00", "13.00"} << 0;
    QTest::newRow("17") << 17 << QStringList {"900.00 万元"} << 0;
}

void StrengthDescriptionsTest::EveryPhrasingCarriesTheFigures()
{
    QFETCH(int, id);
    QFETCH(QStringList, figures);
    QFETCH(int, from);
    const QStringList pool = PoolTexts(kDescription, Company(), id);
    QCOMPARE(pool.size(), id == 7 ? 14 : 7);
    QCOMPARE(QSet<QString>(pool.begin(), pool.end()).size(), pool.size());
    for (int i = from; i < pool.size(); ++i) {
        for (const QString &figure : figures)
            QVERIFY2(pool.at(i).contains(figure), qPrintable(pool.at(i)));
    }
}

void StrengthDescriptionsTest::FiguresLeadWhereTheWordingSaysSo_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("start");
    QTest::newRow("3 fifth: the level first") << 3 << 4 << Utf8("相较于行业 200% 的平均总资产周转率，该企业 100%");
    QTest::newRow("3 sixth: no level") << 3 << 5 << Utf8("总资产周转率 100% 高于行业均值，");
    QTest::newRow("4 sixth: the share first") << 4 << 5 << Utf8("10%");
    QTest::newRow("6 seventh: the level first") << 6 << 6 << Utf8("相较于行业 50% 的平均资产负债率，企业 25%");
    QTest::newRow("11 seventh: margins first")
        << 11 << 6
        << Utf8("净利率由 5% 提升到 137.17%，同时成本费用整体同比下降 -14.29%，表明企业盈利质量得到了有效改善");
    QTest::newRow("13 fifth: the amount first") << 13 << 4 << Utf8("1,234.50");
    QTest::newRow("15 seventh: the turnover first") << 15 << 6 << Utf8("9.00");
    QTest::newRow("7 eighth")
        << 7 << 7
        << Utf8("资产负债率(25%)低于行业均值，流动比率(2.00) / 速动比率(1.50)表现优异，现金储备充足，抗风险能力强");
}

void StrengthDescriptionsTest::FiguresLeadWhereTheWordingSaysSo()
{
    QFETCH(int, id);
    QFETCH(int, index);
    QFETCH(QString, start);
    const QString text = DrawRuleText(kDescription, Company(), id, 0, static_cast<quint32>(index)).text;
    QVERIFY2(text.startsWith(start), qPrintable(text));
    if (id == 3 && index == 5)
        QVERIFY(!text.contains(QStringLiteral("200%")));
}

void StrengthDescriptionsTest::AmountsInTenThousandYuan_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("netProfit");
    QTest::addColumn<QString>("amount");
    QTest::newRow("元") << QStringLiteral("元") << 12345678.0 << QStringLiteral("1,234.57");
    QTest::newRow("万元") << QStringLiteral("万元") << 1234.5 << QStringLiteral("1,234.50");
}

void StrengthDescriptionsTest::AmountsInTenThousandYuan()
{
    QFETCH(QString, unit);
    QFETCH(double, netProfit);
    QFETCH(QString, amount);
    StatementFixture statements;
    statements.Unit(unit).Income(IncomeLine::NetProfit, netProfit);
    for (int id : {0, 13}) {
        const QStringList pool = PoolTexts(kDescription, statements, id);
        for (const QString &text : pool)
            QVERIFY2(text.contains(amount + QStringLiteral(" 万")), qPrintable(text));
        if (id == 0) {
            // Three phrasings speak of 本期净利 and write 万 alone.
            int short_ = 0;
            for (const QString &text : pool) {
                if (text.startsWith(QStringLiteral("本期净利 "))) {
                    ++short_;
                    QVERIFY(!text.contains(QStringLiteral("万元")));
                }
            }
            QCOMPARE(short_, 3);
        }
    }
}

void StrengthDescriptionsTest::IndustryLevels_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<IndustryIndex>("industry");
    QTest::addColumn<QString>("expected");
    const StatementFixture statements;
    QTest::newRow("3, industry 0: (1.5 + 2.5) / 2") << 3 << 0u << Utf8("高于行业均值 200%");
    QTest::newRow("3, industry 10") << 3 << 10u << Utf8("高于行业均值 0%");
    QTest::newRow("15, industry 5: (5 + 50) / 2") << 15 << 5u << Utf8("高于行业均值的 27.50");
    QTest::newRow("15, industry 10") << 15 << 10u << Utf8("高于行业均值的 0.00");
    QTest::newRow("6, industry 3: (0.6 + 0.85) / 2") << 6 << 3u << Utf8("低于行业均值(72.5%)");
    QTest::newRow("6, industry 10") << 6 << 10u << Utf8("低于行业均值(0%)");
    QTest::newRow("1, industry 4") << 1 << 4u << Utf8("高于行业平均水平(70%)");
    QTest::newRow("2, industry 10") << 2 << 10u << Utf8("高于行业平均的 0%");
}

void StrengthDescriptionsTest::IndustryLevels()
{
    QFETCH(int, id);
    QFETCH(IndustryIndex, industry);
    QFETCH(QString, expected);
    const QString text = DrawRuleText(kDescription, Company(), id, industry, 0).text;
    QVERIFY2(text.contains(expected), qPrintable(text));
}

void StrengthDescriptionsTest::FixedAssetsZeroOrNot_data()
{
    QTest::addColumn<double>("fixedAssets");
    QTest::addColumn<bool>("zeroPool");
    QTest::newRow("exactly 0") << 0.0 << true;
    QTest::newRow("negative") << -5.0 << false;
    QTest::newRow("NaN") << qQNaN() << false;
}

void StrengthDescriptionsTest::FixedAssetsZeroOrNot()
{
    QFETCH(double, fixedAssets);
    QFETCH(bool, zeroPool);
    const StatementFixture statements =
        StatementFixture().Asset(QStringLiteral("固定资产"), 0, fixedAssets).Asset(QStringLiteral("资产合计"), 0, 100);
    const QStringList pool = PoolTexts(kDescription, statements, 4);
    QCOMPARE(pool.size(), 7);
    if (zeroPool)
        QCOMPARE(pool.first(),
                 Utf8("固定资产为 "
                      "0，表明企业完全不依赖固定资产开展运营，资产结构极度轻量化，业务发展完全依靠品牌、技术、服务、渠"
                      "道等非固定资产驱动，具有极高的运营灵活性和几乎为零的固定资产相关风险"));
    else
        QVERIFY(pool.first().startsWith(Utf8("固定资产占资产合计的比例为 ")));
    // A NaN share shows as "--".
    for (const QString &text : pool)
        QCOMPARE(text.contains(QLatin1Char('%')) || text.contains(QStringLiteral("--")), !zeroPool);
}

void StrengthDescriptionsTest::DiversifiedIncome_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<QString>("first");   // empty: no text and no draw
    const QString other = Utf8("其他收益表现亮眼，说明企业在主营业务之外的非经常性收益（如政府补助、资产处置收益等）获"
                               "取能力较强，对利润形成了积极补充，可能体现其在政策响应、资源整合等方面具备优势");
    const QString investment = Utf8("投资收益表现亮眼，多元化收益来源增强抗风险能力");
    const QString hedging = Utf8("净敞口套期收益较大，说明企业在运用套期工具管理汇率、利率等市场风险方面效果显著，通过"
                                 "对冲操作有效降低了风险敞口带来的损失，甚至获得了额外收益，风险对冲能力较强");
    const QString credit = Utf8("信用减值损失较高，说明企业收回了部分原以为无法收回的款项，或信用风险降低，导致前期计提"
                                "的减值损失被冲回，从而增加了当期利润");
    const QString impairment = Utf8("资产减值损失较大，说明企业转回或冲销了之前计提的减值准备，可能因资产价值回升、经营"
                                    "改善或前期过度谨慎导致当期利润增加");
    const QString disposal = Utf8(
        "资产处置收益较大，说明企业当期通过出售或处置长期资产获得显著收益，可能是在优化资产结构或主动调整经营战略");
    const QString nonOperating = Utf8("营业外收入较高，说明企业当期利润主要依赖非经营性收益（如政府补助、资产出售利得等"
                                      "），可持续性较弱，需警惕核心盈利能力不足的风险");
    QTest::newRow("other income and investment income tie")
        << Gains({{IncomeLine::OtherIncome, 50}, {IncomeLine::InvestmentIncome, 50}}) << other;
    QTest::newRow("investment income largest")
        << Gains({{IncomeLine::OtherIncome, 50}, {IncomeLine::InvestmentIncome, 51}}) << investment;
    QTest::newRow("hedging") << Gains({{IncomeLine::NetExposureHedgingGain, 3}}) << hedging;
    QTest::newRow("credit impairment written back") << Gains({{IncomeLine::CreditImpairmentLoss, 9}}) << credit;
    QTest::newRow("asset impairment written back") << Gains({{IncomeLine::AssetImpairmentLoss, 9}}) << impairment;
    // The 2018 form prints a reversal negative and a loss positive.
    QTest::newRow("2018 credit impairment written back")
        << Gains({{IncomeLine::CreditImpairmentLoss, -9}}).ImpairmentSign(-1)
        << Utf8("信用减值损失冲回较多，说明企业收回了部分原以为无法收回的款项，或信用风险降低，导致前期计提"
                "的减值损失被冲回，从而增加了当期利润");
    QTest::newRow("2018 asset impairment written back")
        << Gains({{IncomeLine::AssetImpairmentLoss, -9}}).ImpairmentSign(-1)
        << Utf8("资产减值损失转回较多，说明企业转回或冲销了之前计提的减值准备，可能因资产价值回升、经营"
                "改善或前期过度谨慎导致当期利润增加");
    QTest::newRow("2018 impairment losses stand out for nothing") << Gains({{IncomeLine::CreditImpairmentLoss, 9},
                                                                            {IncomeLine::AssetImpairmentLoss, 9},
                                                                            {IncomeLine::InvestmentIncome, 1}})
                                                                         .ImpairmentSign(-1)
                                                                  << investment;
    QTest::newRow("disposal and non-operating tie") << Gains(
        {{IncomeLine::OtherIncome, 10}, {IncomeLine::AssetDisposalGain, 80}, {IncomeLine::NonOperatingIncome, 80}})
                                                    << disposal;
    QTest::newRow("non-operating above disposal")
        << Gains({{IncomeLine::AssetDisposalGain, 80}, {IncomeLine::NonOperatingIncome, 81}}) << nonOperating;
    QTest::newRow("non-operating largest, disposal negative") << Gains(
        {{IncomeLine::OtherIncome, 10}, {IncomeLine::AssetDisposalGain, -5}, {IncomeLine::NonOperatingIncome, 11}})
                                                              << nonOperating;
    QTest::newRow("disposal not above the best gain")
        << Gains({{IncomeLine::InvestmentIncome, 80}, {IncomeLine::AssetDisposalGain, 80}}) << investment;
    QTest::newRow("NaN never wins") << Gains({{IncomeLine::OtherIncome, qQNaN()}, {IncomeLine::InvestmentIncome, 1}})
                                    << investment;
    QTest::newRow("all 0 or negative") << Gains(
        {{IncomeLine::OtherIncome, 0}, {IncomeLine::InvestmentIncome, -3}, {IncomeLine::NonOperatingIncome, 0}})
                                       << QString();

    const QString fairValue = Utf8("公允价值变动收益较高，说明企业持有的");
    const QString tail = Utf8(
        "等公允价值计量的资产，在当期市场价格波动中实现了显著增值，或相关衍生金融工具交易获利明显，对当期利润贡献较大");
    QTest::newRow("fair value, investment property at the opening only")
        << Gains({{IncomeLine::FairValueChangeGain, 5}}).Asset(QStringLiteral("投资性房地产"), 10, 0)
        << fairValue + Utf8("投资性房地产") + tail;
    QTest::newRow("fair value, trading assets under the old name")
        << Gains({{IncomeLine::FairValueChangeGain, 5}})
               .Asset(QStringLiteral("以公允价值计量且其变动计入当期损益的金融资产"), 0, 3)
        << fairValue + Utf8("交易性金融资产") + tail;
    QTest::newRow("fair value, both") << Gains({{IncomeLine::FairValueChangeGain, 5}})
                                             .Asset(QStringLiteral("交易性金融资产"), 1, 0)
                                             .Asset(QStringLiteral("投资性房地产"), 0, 1)
                                      << fairValue + Utf8("交易性金融资产、投资性房地产") + tail;
    QTest::newRow("fair value, neither")
        << Gains({{IncomeLine::FairValueChangeGain, 5}}).Asset(QStringLiteral("交易性金融资产"), -1, 0)
        << Utf8("公允价值变动收益较高，说明企业持有的相关衍生金融工具交易获利明显，对当期利润贡献较大");
}

void StrengthDescriptionsTest::DiversifiedIncome()
{
    QFETCH(StatementFixture, statements);
    QFETCH(QString, first);
    const RuleTextDraw draw = DrawRuleText(kDescription, statements, 16, 0, 0);
    QCOMPARE(draw.text, first);
    QCOMPARE(draw.bounds.size(), first.isEmpty() ? size_t(0) : size_t(1));
    if (!first.isEmpty()) {
        const QStringList pool = PoolTexts(kDescription, statements, 16);
        QCOMPARE(pool.size(), 7);
        QCOMPARE(QSet<QString>(pool.begin(), pool.end()).size(), 7);
    }
}

void StrengthDescriptionsTest::SolvencyPoolHalfWithoutFigures()
{
    const QStringList pool = PoolTexts(kDescription, Company(), 7);
    QCOMPARE(pool.size(), 14);
    for (int i = 0; i < 14; ++i)
        QCOMPARE(pool.at(i).contains(QStringLiteral("25%")), i >= 7);
}

void StrengthDescriptionsTest::IdsOutsideTheRangeGiveNothingWithoutADraw()
{
    for (int id : {-1, 19, 82, 1000}) {
        const RuleTextDraw draw = DrawRuleText(kDescription, Company(), id, 0, 0);
        QVERIFY(draw.text.isEmpty());
        QVERIFY(draw.bounds.empty());
    }
}

QTEST_GUILESS_MAIN(StrengthDescriptionsTest)
#include "strength_descriptions_test.moc"
