#include "tests/textengine/financial_rules/rule_text_draw.h"

#include <QtTest>

namespace {

const StatementFixture &Empty()
{
    static const StatementFixture statements;
    return statements;
}

// Opening cash, capital and undistributed profit all 0: a new company.
const StatementFixture &NewCompany()
{
    static const StatementFixture statements = StatementFixture()
                                                   .Asset(QStringLiteral("货币资金"), 0, 50)
                                                   .Equity(QStringLiteral("实收资本"), 0, 100)
                                                   .Equity(QStringLiteral("未分配利润"), 0, -20);
    return statements;
}

const StatementFixture &Established()
{
    static const StatementFixture statements =
        StatementFixture().Asset(QStringLiteral("货币资金"), 30, 50).Equity(QStringLiteral("实收资本"), 100, 100);
    return statements;
}

}   // namespace

class RuleTitlesTest : public QObject
{
    Q_OBJECT

private slots:
    void PoolsByIdAndCase_data();
    void PoolsByIdAndCase();
    void IdsOutsideTheRangeGiveNothingWithoutADraw_data();
    void IdsOutsideTheRangeGiveNothingWithoutADraw();
    void NewCompanyTestReadsTheOpeningFigures_data();
    void NewCompanyTestReadsTheOpeningFigures();
    void SharedPoolsDrawFromTheSameTitles_data();
    void SharedPoolsDrawFromTheSameTitles();
    void RepeatedTitlesStandTwice_data();
    void RepeatedTitlesStandTwice();
    void IndustryAndUnitNeverChangeTheTitles();
    void EveryTitleOfAPoolComesUp();
};

void RuleTitlesTest::PoolsByIdAndCase_data()
{
    QTest::addColumn<RuleTextOperation>("operation");
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    const RuleTextOperation strength = &FinancialTexts::StrengthRuleTitle;
    const RuleTextOperation weakness = &FinancialTexts::WeaknessRuleTitle;
    const RuleTextOperation suggestion = &FinancialTexts::WeaknessSuggestionTitle;
    const auto row = [](const char *name, RuleTextOperation operation, const StatementFixture &statements, int id,
                        int size, const char *first, const char *last = nullptr) {
        QTest::newRow(name) << operation << statements << id << size << QString::fromUtf8(first)
                            << (last ? QString::fromUtf8(last) : QString());
    };

    const int strengthSizes[] = {8, 8, 9, 7, 7, 4, 5, 9, 9, 4, 5, 6, 4, 6, 6, 7, 7, 8, 4};
    const char *strengthFirst[] = {"盈利规模超行业",     "产品溢价能力强", "利润结构健康",     "资产运营效率高",
                                   "资产结构轻量化",     "资产流动性高",   "负债水平低于同行", "偿债能力优秀",
                                   "所有者权益稳健增长", "留存收益规模大", "成本管控有效",     "成本费用管控有效",
                                   "营收增长",           "扭亏为盈",       "持续盈利",         "回款能力强",
                                   "多元化收益",         "营收从0到1突破", "短期借款清零"};
    for (int id = 0; id <= 18; ++id) {
        const QByteArray name = "strength " + QByteArray::number(id);
        const char *last = id == 1 || id == 11 ? "盈利能力增强" : nullptr;
        row(name.constData(), strength, Empty(), id, strengthSizes[id], strengthFirst[id], last);
    }

    // Weakness titles by id (the case of ids 21 and 22 by the new-company test).
    const struct {
        int id;
        int size;
        const char *first;
    } weaknessTitles[] = {
        {19, 8, "营收大幅下滑"},
        {20, 9, "营收下滑"},
        {23, 7, "营收持续承压"},
        {24, 9, "营收持续承压"},
        {25, 7, "存货积压风险"},
        {26, 6, "销售费用激增"},
        {27, 6, "管理费用激增"},
        {28, 6, "销售费用高企"},
        {29, 6, "管理费用高企"},
        {30, 7, "研发投入缩减"},
        {31, 5, "研发费用处高位"},
        {32, 7, "其他应收款占比畸高"},
        {33, 8, "其他应收款激增"},
        {34, 5, "其他应收款为负"},
        {35, 8, "债务违约风险"},
        {36, 7, "其他应付款为负数"},
        {37, 5, "费用结构失衡"},
        {38, 8, "持续亏损"},
        {39, 12, "股东信心流失"},
        {40, 9, "所有者权益缩水"},
        {41, 9, "资本实力大幅降低"},
        {42, 5, "利润结构失衡"},
        {43, 8, "资产结构单一"},
        {44, 9, "资产效率低下"},
        {45, 9, "资产质量恶化"},
        {46, 7, "金融资产风险"},
        {47, 6, "固定资产规模下降"},
        {48, 6, "固定资产投入大幅增加"},
        {49, 6, "长期待摊费用减少"},
        {50, 8, "盈利效率低下"},
        {51, 8, "短期偿债压力"},
        {52, 3, "警惕短期偿债压力"},
        {53, 6, "流动负债占比高"},
        {54, 5, "短期偿债压力"},
        {55, 6, "货币资金大幅减少"},
        {56, 6, "货币资金异常激增"},
        {57, 4, "流动资产大幅减少"},
        {58, 6, "应付账款增长"},
        {59, 6, "应付账款增长"},
        {60, 5, "应付账款大幅减少"},
        {61, 5, "应付账款为负"},
        {62, 4, "资不抵债"},
        {63, 7, "系统性崩塌"},
        {64, 3, "预付账款过高"},
        {65, 5, "应收账款增速较快"},
        {66, 7, "应收账款异常波动"},
        {67, 5, "应收账款大幅减少"},
        {68, 6, "毛利率低下"},
        {69, 9, "生存危机"},
        {70, 6, "累计亏损严重"},
        {71, 2, "财务杠杆风险"},
        {72, 3, "短期借款出现"},
        {73, 6, "短期借款出现负值"},
        {74, 12, "流动性枯竭"},
        {75, 5, "税务合规风险"},
        {76, 5, "应交税费负数"},
        {77, 8, "所得税税负上升"},
        {78, 3, "长期股权投资僵化"},
        {79, 3, "债权投资僵化"},
        {80, 3, "其他债权投资僵化"},
        {81, 3, "其他权益工具投资僵化"},
        {82, 3, "其他非流动金融资产僵化"},
    };
    for (const auto &title : weaknessTitles) {
        const QByteArray name = "weakness " + QByteArray::number(title.id);
        row(name.constData(), weakness, Established(), title.id, title.size, title.first);
    }
    row("weakness 21 new company", weakness, NewCompany(), 21, 6, "尽快验证商业模式");
    row("weakness 21 established", weakness, Established(), 21, 9, "营收近乎归0");
    row("weakness 22 new company", weakness, NewCompany(), 22, 6, "暂无营收进账");
    row("weakness 22 established", weakness, Established(), 22, 6, "无经营收入");
    row("weakness 21 empty balance sheet is new", weakness, Empty(), 21, 6, "尽快验证商业模式");

    const struct {
        int id;
        int size;
        const char *first;
    } suggestionTitles[] = {
        {19, 14, "聚焦主业回暖"},
        {20, 14, "聚焦主业回暖"},
        {23, 7, "降本增效"},
        {24, 10, "削减冗余费用"},
        {25, 8, "加强库存管理"},
        {26, 5, "精细化费用管控"},
        {27, 5, "精细化费用管控"},
        {28, 5, "精细化费用管控"},
        {29, 5, "精细化费用管控"},
        {30, 5, "优化研发投入"},
        {31, 5, "优化研发项目"},
        {32, 6, "规范其他应收款管理"},
        {33, 6, "规范其他应收款管理"},
        {34, 4, "核查款项成因"},
        {36, 3, "核查核算其他应付款准确性"},
        {37, 5, "精细化费用管控"},
        {38, 8, "重塑业务结构"},
        {39, 5, "扭亏为盈补缺口"},
        {40, 3, "止损止亏保本金"},
        {41, 8, "剥离贬值资产"},
        {42, 6, "平衡资产配置"},
        {43, 6, "多元配置资产"},
        {44, 9, "加速回款清库存"},
        {45, 9, "加速回款清库存"},
        {46, 6, "减持金融资产"},
        {47, 3, "盘活非流动资产"},
        {48, 2, "控投入提效率防风险"},
        {49, 2, "稳投入，匀摊销"},
        {50, 6, "提价降本增毛利"},
        {51, 8, "优化负债结构"},
        {52, 5, "严控费用减占用"},
        {53, 4, "快变现，保偿债"},
        {54, 4, "削减非必要支出"},
        {55, 4, "强化资金管控"},
        {56, 3, "查资金源补亏造血"},
        {57, 3, "处置闲置补流动"},
        {58, 4, "加速回款清欠"},
        {59, 5, "备资清增长欠款"},
        {60, 4, "筹钱稳付保合作"},
        {61, 5, "查应付负数，纠错回款"},
        {62, 6, "战略重组或转型"},
        {63, 4, "加速履约消预收款"},
        {64, 5, "优化预付政策"},
        {65, 5, "加紧催收清应收"},
        {67, 3, "核查原因稳回款"},
        {68, 6, "提价增厚毛利"},
        {69, 3, "暂停非必要支出"},
        {70, 7, "紧急融资"},
        {71, 6, "调整融资策略"},
        {72, 3, "调整资金结构"},
        {73, 5, "核查短期借款负值"},
        {74, 4, "紧急融资"},
        {75, 6, "及时申报缴纳"},
        {76, 3, "核查税费成因"},
        {77, 5, "合理利用优惠政策"},
        {78, 4, "盘活沉淀资金"},
        {79, 4, "盘活沉淀资金"},
        {80, 4, "盘活沉淀资金"},
        {81, 4, "盘活沉淀资金"},
        {82, 4, "盘活沉淀资金"},
    };
    for (const auto &title : suggestionTitles) {
        const QByteArray name = "suggestion " + QByteArray::number(title.id);
        row(name.constData(), suggestion, Established(), title.id, title.size, title.first);
    }
    row("suggestion 21 new company", suggestion, NewCompany(), 21, 8, "扩大营收来源渠道");
    row("suggestion 21 established", suggestion, Established(), 21, 6, "聚焦主业转型");
    row("suggestion 22 new company", suggestion, NewCompany(), 22, 7, "排查业务停滞原因");
    row("suggestion 22 established", suggestion, Established(), 22, 3, "迅速排查业务问题");
    row("suggestion 66 receivables 0.01", suggestion, StatementFixture().Asset(QStringLiteral("应收账款"), 0, 0.01), 66,
        4, "核查激增原因");
    row("suggestion 66 receivables 0", suggestion, StatementFixture().Asset(QStringLiteral("应收账款"), 500, 0), 66, 4,
        "厘清款项性质");
    row("suggestion 66 receivables negative", suggestion, StatementFixture().Asset(QStringLiteral("应收账款"), 500, -3),
        66, 4, "厘清款项性质");
    row("suggestion 66 receivables NaN", suggestion, StatementFixture().Asset(QStringLiteral("应收账款"), 0, qQNaN()),
        66, 4, "厘清款项性质");
}

void RuleTitlesTest::PoolsByIdAndCase()
{
    QFETCH(RuleTextOperation, operation);
    QFETCH(StatementFixture, statements);
    QFETCH(int, id);
    QFETCH(int, size);
    QFETCH(QString, first);
    QFETCH(QString, last);

    const QStringList pool = PoolTexts(operation, statements, id);
    QCOMPARE(pool.size(), size);
    QCOMPARE(pool.first(), first);
    if (!last.isEmpty())
        QCOMPARE(pool.last(), last);
    for (const QString &title : pool) {
        QVERIFY(!title.isEmpty());
        QVERIFY2(!title.contains(QLatin1Char('%')), qPrintable(title));   // titles carry no figures
    }
}

void RuleTitlesTest::IdsOutsideTheRangeGiveNothingWithoutADraw_data()
{
    QTest::addColumn<RuleTextOperation>("operation");
    QTest::addColumn<int>("id");
    const RuleTextOperation strength = &FinancialTexts::StrengthRuleTitle;
    QTest::newRow("strength -1") << strength << -1;
    QTest::newRow("strength 19") << strength << 19;
    QTest::newRow("strength 1000") << strength << 1000;
    for (RuleTextOperation weakness : {RuleTextOperation(&FinancialTexts::WeaknessRuleTitle),
                                       RuleTextOperation(&FinancialTexts::WeaknessSuggestionTitle)}) {
        const char *label = weakness == RuleTextOperation(&FinancialTexts::WeaknessRuleTitle) ? "title" : "suggestion";
        for (int id : {-1, 0, 18, 83, INT_MIN})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(label)).arg(id))) << weakness << id;
    }
}

void RuleTitlesTest::IdsOutsideTheRangeGiveNothingWithoutADraw()
{
    QFETCH(RuleTextOperation, operation);
    QFETCH(int, id);
    const RuleTextDraw draw = DrawRuleText(operation, Established(), id, 0, 0);
    QVERIFY(draw.text.isEmpty());
    QVERIFY(draw.bounds.empty());
}

void RuleTitlesTest::NewCompanyTestReadsTheOpeningFigures_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<bool>("newCompany");
    QTest::newRow("all three 0") << NewCompany() << true;
    QTest::newRow("cash -1") << StatementFixture().Asset(QStringLiteral("货币资金"), -1, 0) << false;
    QTest::newRow("cash 0.01") << StatementFixture().Asset(QStringLiteral("货币资金"), 0.01, 0) << false;
    QTest::newRow("cash NaN") << StatementFixture().Asset(QStringLiteral("货币资金"), qQNaN(), 0) << false;
    QTest::newRow("undistributed profit -1") << StatementFixture().Equity(QStringLiteral("未分配利润"), -1, 0) << false;
    QTest::newRow("capital only under 实收资本") << StatementFixture()
                                                        .Equity(QStringLiteral("实收资本(或股本)净额"), 0, 0)
                                                        .Equity(QStringLiteral("实收资本(或股本)"), 0, 0)
                                                        .Equity(QStringLiteral("实收资本"), 5, 5)
                                                 << false;
    QTest::newRow("capital net 0, gross 0") << StatementFixture()
                                                   .Equity(QStringLiteral("实收资本(或股本)净额"), 0, 10)
                                                   .Equity(QStringLiteral("实收资本(或股本)"), 0, 10)
                                            << true;
    QTest::newRow("closing figures play no part")
        << StatementFixture().Asset(QStringLiteral("货币资金"), 0, 900).Equity(QStringLiteral("未分配利润"), 0, 9)
        << true;
}

void RuleTitlesTest::NewCompanyTestReadsTheOpeningFigures()
{
    QFETCH(StatementFixture, statements);
    QFETCH(bool, newCompany);
    const RuleTextDraw title = DrawRuleText(&FinancialTexts::WeaknessRuleTitle, statements, 21, 0, 0);
    QCOMPARE(title.text, QString::fromUtf8(newCompany ? "尽快验证商业模式" : "营收近乎归0"));
    const RuleTextDraw suggestion = DrawRuleText(&FinancialTexts::WeaknessSuggestionTitle, statements, 22, 0, 0);
    QCOMPARE(suggestion.text, QString::fromUtf8(newCompany ? "排查业务停滞原因" : "迅速排查业务问题"));
}

void RuleTitlesTest::SharedPoolsDrawFromTheSameTitles_data()
{
    QTest::addColumn<RuleTextOperation>("operation");
    QTest::addColumn<QList<int>>("ids");
    const RuleTextOperation weakness = &FinancialTexts::WeaknessRuleTitle;
    const RuleTextOperation suggestion = &FinancialTexts::WeaknessSuggestionTitle;
    QTest::newRow("titles 58 59") << weakness << QList<int> {58, 59};
    QTest::newRow("suggestions 19 20") << suggestion << QList<int> {19, 20};
    QTest::newRow("suggestions 26 27 28 29 37") << suggestion << QList<int> {26, 27, 28, 29, 37};
    QTest::newRow("suggestions 32 33") << suggestion << QList<int> {32, 33};
    QTest::newRow("suggestions 44 45") << suggestion << QList<int> {44, 45};
    QTest::newRow("suggestions 78 to 82") << suggestion << QList<int> {78, 79, 80, 81, 82};
}

void RuleTitlesTest::SharedPoolsDrawFromTheSameTitles()
{
    QFETCH(RuleTextOperation, operation);
    QFETCH(QList<int>, ids);
    const QStringList first = PoolTexts(operation, Established(), ids.first());
    for (int id : ids)
        QCOMPARE(PoolTexts(operation, Established(), id), first);
}

void RuleTitlesTest::RepeatedTitlesStandTwice_data()
{
    QTest::addColumn<RuleTextOperation>("operation");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    QTest::newRow("33") << RuleTextOperation(&FinancialTexts::WeaknessRuleTitle) << 33
                        << QString::fromUtf8("其他应收款激增");
    QTest::newRow("75") << RuleTextOperation(&FinancialTexts::WeaknessRuleTitle) << 75
                        << QString::fromUtf8("税务合规隐患");
    QTest::newRow("suggestion 26") << RuleTextOperation(&FinancialTexts::WeaknessSuggestionTitle) << 26
                                   << QString::fromUtf8("精细化费用管控");
}

void RuleTitlesTest::RepeatedTitlesStandTwice()
{
    QFETCH(RuleTextOperation, operation);
    QFETCH(int, id);
    QFETCH(QString, title);
    const QStringList pool = PoolTexts(operation, Established(), id);
    QCOMPARE(pool.count(title), 2);
    for (const QString &other : pool) {
        if (other != title)
            QCOMPARE(pool.count(other), 1);
    }
}

void RuleTitlesTest::IndustryAndUnitNeverChangeTheTitles()
{
    StatementFixture yuan = NewCompany();
    yuan.Unit(QStringLiteral("元"));
    for (RuleTextOperation operation :
         {RuleTextOperation(&FinancialTexts::StrengthRuleTitle), RuleTextOperation(&FinancialTexts::WeaknessRuleTitle),
          RuleTextOperation(&FinancialTexts::WeaknessSuggestionTitle)}) {
        for (int id = 0; id <= 82; ++id) {
            const QStringList expected = PoolTexts(operation, NewCompany(), id, 0);
            QCOMPARE(PoolTexts(operation, NewCompany(), id, 12), expected);
            QCOMPARE(PoolTexts(operation, yuan, id, 9), expected);
        }
    }
}

void RuleTitlesTest::EveryTitleOfAPoolComesUp()
{
    // The product engine: over many calls every title of id 18 occurs.
    QSet<QString> seen;
    const FinancialTexts texts;
    for (int i = 0; i < 400 && seen.size() < 4; ++i)
        seen.insert(texts.StrengthRuleTitle(Empty(), 18, 0));
    QCOMPARE(seen.size(), 4);
    QVERIFY(seen.contains(QString::fromUtf8("短期借款清零")));
}

QTEST_GUILESS_MAIN(RuleTitlesTest)
#include "rule_titles_test.moc"
