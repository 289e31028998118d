#include "tests/textengine/rules/rule_evaluation.h"
#include "textengine/rules/conclusion_figures.h"
#include "textengine/rules/conclusion_tags.h"

#include <QtTest>

namespace {

QString Utf8(const char *text)
{
    return QString::fromUtf8(text);
}

struct Drawn {
    QString text;
    std::vector<quint32> bounds;
};

template<class Call> Drawn WithPicker(RandomPicker &picker, Call call)
{
    const ScopedRandomPicker installed(picker);
    Drawn drawn;
    drawn.text = call(FinancialTexts());
    if (auto *scripted = dynamic_cast<ScriptedPicker *>(&picker))
        drawn.bounds = scripted->Bounds();
    return drawn;
}

Drawn Conclusion(const FinancialStatementSet &statements, std::vector<quint32> picks = {})
{
    ScriptedPicker picker(std::move(picks));
    return WithPicker(picker, [&](const FinancialTexts &texts) { return texts.OverallConclusion(statements, 0); });
}

Drawn Tag(int id, quint32 index)
{
    ScriptedPicker picker({index});
    return WithPicker(picker,
                      [&](const FinancialTexts &texts) { return texts.CharacteristicTag(StatementFixture(), id, 0); });
}

Drawn FocusText(const std::set<CharacteristicTagId> &tags, double netProfit, std::vector<quint32> picks = {})
{
    StatementFixture statements;
    statements.Income(IncomeLine::NetProfit, netProfit);
    ScriptedPicker picker(std::move(picks));
    return WithPicker(picker, [&](const FinancialTexts &texts) { return texts.ImprovementFocus(statements, tags, 0); });
}

// An established company (opening cash, capital and retained earnings) with
// positive equity, for the paragraphs after the new-enterprise verdict.
StatementFixture Established(double retained = 10, double netProfit = 5)
{
    StatementFixture statements;
    statements.Asset(QStringLiteral("货币资金"), 5, 5)
        .Asset(QStringLiteral("资产合计"), 100, 100)
        .Equity(QStringLiteral("实收资本"), 50, 50)
        .Equity(QStringLiteral("未分配利润"), retained, retained)
        .Equity(QStringLiteral("所有者权益(或股东权益)合计"), 60, 60)
        .Income(IncomeLine::Revenue, 100, 100)
        .Income(IncomeLine::CostOfRevenue, 60, 60)
        .Income(IncomeLine::NetProfit, netProfit, netProfit);
    return statements;
}

ConclusionTags TagsOf(const FinancialStatementSet &statements)
{
    return FindConclusionTags(ConclusionFigures(statements, 0));
}

bool InGroups(const ConclusionTags &tags, int id)
{
    for (const std::vector<int> &group : tags.groups) {
        if (std::find(group.begin(), group.end(), id) != group.end())
            return true;
    }
    return false;
}

}   // namespace

class ConclusionTest : public QObject
{
    Q_OBJECT

private slots:
    void TagPools();
    void DebtRatioOfThePrintedTotal();
    void TagsWithoutWordingDrawNothing();
    void Focus_data();
    void Focus();
    void FocusKeepsTwoOfFourInFocusOrder();
    void FocusOfTheYearBesideAMonth();
    void RevenueGrowthTags_data();
    void RevenueGrowthTags();
    void ConcernAndStrengthSets();
    void NoHighMarginOfANegativeCost();
    void ChosenTagsSortedAscending();
    void NewEnterprise_data();
    void NewEnterprise();
    void CollapseAndSelfRescue();
    void GoingConcernNames_data();
    void GoingConcernNames();
    void ImpairmentReliance_data();
    void ImpairmentReliance();
    void PeriodLabel_data();
    void PeriodLabel();
    void VerdictClauses_data();
    void VerdictClauses();
    void NoIndustryStillGivesAParagraph();
};

void ConclusionTest::TagPools()
{
    const int sizes[] = {8, 2, 4, 6, 8, 6, 7, 3, 6, 5, 8, 8, 7, 5, 6, 7, 6, 4, 6, 5, 3, 8, 7, 6, 6, 6, 6, 6, 6,
                         6, 8, 6, 7, 7, 8, 5, 4, 8, 5, 8, 8, 7, 7, 7, 7, 7, 4, 7, 7, 7, 7, 6, 6, 7, 5, 6, 6, 4};
    const char *firsts[] = {"资产稳健",
                            "零资产运营",
                            "轻资产运营",
                            "资产运营效率高",
                            "资产运营效率低下",
                            "资产偏向金融化",
                            "资产缩水",
                            "资产流动性差",
                            "资产流动性强",
                            "营收低下",
                            "营收高",
                            "营收低增长",
                            "营收高增长",
                            "营收增长",
                            "营收下降",
                            "营收萎缩",
                            "营收坍塌",
                            "营收枯竭",
                            "负债结构优化",
                            "负债结构恶化",
                            "负债出清",
                            "短期偿债承压",
                            "短期偿债能力强",
                            "负债高企",
                            "低负债",
                            "成本可控",
                            "费用可控",
                            "成本高企",
                            "费用高企",
                            "高毛利",
                            "低毛利",
                            "盈利待提升",
                            "盈利质量提升",
                            "盈利规模高",
                            "盈利薄弱",
                            "扭亏为盈",
                            "持续盈利",
                            "盈利下降",
                            "盈利为负",
                            "利润依赖投资收益",
                            "利润依赖其他收益",
                            "利润依赖净敞口套期收益",
                            "利润依赖公允价值变动收益",
                            "利润依赖信用减值损失冲回",
                            "利润依赖资产减值损失转回",
                            "利润依赖资产处置收益",
                            "高亏损",
                            "亏损扩大",
                            "持续亏损",
                            "所有者权益耗尽",
                            "所有者权益骤减",
                            "资本减值",
                            "资本增长",
                            "净资产为负",
                            "未分配利润持续积累",
                            "未分配利润长期负数",
                            "未分配利润负数",
                            "资本公积占比过高"};
    int total = 0;
    for (int id = 0; id <= 57; ++id) {
        const Drawn first = Tag(id, 0);
        QCOMPARE(first.text, Utf8(firsts[id]));
        QCOMPARE(first.bounds, std::vector<quint32> {static_cast<quint32>(sizes[id] - 1)});
        QSet<QString> pool;
        for (int i = 0; i < sizes[id]; ++i)
            pool.insert(Tag(id, static_cast<quint32>(i)).text);
        QCOMPARE(pool.size(), sizes[id]);
        total += sizes[id];
    }
    QCOMPARE(total, 358);

    const auto poolOf = [](int id, int size) {
        QStringList pool;
        for (int i = 0; i < size; ++i)
            pool.append(Tag(id, static_cast<quint32>(i)).text);
        return pool;
    };
    QCOMPARE(poolOf(1, 2), (QStringList {Utf8("零资产运营"), Utf8("0资产运营")}));
    QCOMPARE(
        poolOf(35, 5),
        (QStringList {Utf8("扭亏为盈"), Utf8("转亏为盈"), Utf8("实现盈亏逆转"), Utf8("亏损转盈利"), Utf8("实现扭亏")}));
    QCOMPARE(poolOf(57, 4),
             (QStringList {Utf8("资本公积占比过高"), Utf8("资本公积占比偏高"), Utf8("资本公积占比过大"),
                           Utf8("资本公积占比畸高")}));
    // Parallel pools differ only in their subject.
    QStringList costs = poolOf(25, 6);
    for (QString &phrasing : costs)
        phrasing.replace(Utf8("成本"), Utf8("费用"));
    QCOMPARE(costs, poolOf(26, 6));
}

void ConclusionTest::TagsWithoutWordingDrawNothing()
{
    for (int id : {58, 59, 60, -1, 1000}) {
        const Drawn drawn = Tag(id, 0);
        QVERIFY(drawn.text.isEmpty());
        QVERIFY(drawn.bounds.empty());
    }
}

void ConclusionTest::Focus_data()
{
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<double>("netProfit");
    QTest::addColumn<QString>("expected");   // with every draw at 0
    QTest::addColumn<int>("draws");
    QTest::newRow("no tags, profit") << QList<int> {} << 120.0
                                     << Utf8("巩固主业基本盘，优化资产配置，提升核心业务盈利能力") << 1;
    QTest::newRow("no problem tags, loss") << QList<int> {10, 13, 36} << -5.0
                                           << Utf8("构建可持续的成本收入结构，实现营收止跌回升并控制成本，通过成本控制"
                                                   "与市场拓展双轮驱动，提升盈利水平至行业合理区间")
                                           << 1;
    QTest::newRow("no focus, profit 0") << QList<int> {} << 0.0
                                        << Utf8("构建可持续的成本收入结构，实现营收止跌回升并控制成本，通过成本控制与市"
                                                "场拓展双轮驱动，提升盈利水平至行业合理区间")
                                        << 1;
    QTest::newRow("costs and expenses together") << QList<int> {27, 31} << 1.0 << Utf8("成本费用合理性") << 1;
    QTest::newRow("costs alone") << QList<int> {30} << 1.0 << Utf8("成本合理性") << 1;
    QTest::newRow("expenses alone") << QList<int> {28} << 1.0 << Utf8("费用合理性") << 1;
    QTest::newRow("asset allocation once") << QList<int> {1, 5} << 1.0 << Utf8("优化资产配置") << 1;
    QTest::newRow("liquidity and receivables")
        << QList<int> {7, 59} << 1.0 << Utf8("流动性管理以及应收账款周转率") << 2;
    QTest::newRow("inventory marker") << QList<int> {58} << 1.0 << Utf8("存货周转效率") << 1;
    QTest::newRow("profit structure") << QList<int> {43} << 1.0 << Utf8("利润结构问题") << 1;
}

void ConclusionTest::Focus()
{
    QFETCH(QList<int>, tags);
    QFETCH(double, netProfit);
    QFETCH(QString, expected);
    QFETCH(int, draws);
    const Drawn drawn = FocusText(std::set<CharacteristicTagId>(tags.begin(), tags.end()), netProfit);
    QCOMPARE(drawn.text, expected);
    QCOMPARE(static_cast<int>(drawn.bounds.size()), draws);
}

// Beside a December loss the year to date's profit chooses the focus.
void ConclusionTest::FocusOfTheYearBesideAMonth()
{
    StatementFixture statements;
    statements.Cumulative(true).Income(IncomeLine::NetProfit, -5, 120);
    ScriptedPicker picker;
    const Drawn drawn =
        WithPicker(picker, [&](const FinancialTexts &texts) { return texts.ImprovementFocus(statements, {}, 0); });
    QCOMPARE(drawn.text, Utf8("巩固主业基本盘，优化资产配置，提升核心业务盈利能力"));
}

void ConclusionTest::FocusKeepsTwoOfFourInFocusOrder()
{
    // Foci 0, 1, 2 and 6: draw focus 6 (position 3), then focus 1 (position 1 of 0, 1, 2).
    const Drawn drawn = FocusText({1, 4, 7, 41}, 1.0, {3, 1, 0, 2});
    QCOMPARE(drawn.text, Utf8("提升资产运营效率以及利润构成合理性问题"));
    QCOMPARE(drawn.bounds, (std::vector<quint32> {3, 2, 6, 2}));
}

void ConclusionTest::RevenueGrowthTags_data()
{
    QTest::addColumn<double>("revenue");
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<int>("tag");   // -1: none of 11 to 16
    QTest::newRow("growth 0.05") << 105.0 << false << 11;
    QTest::newRow("growth exactly 0.08") << 108.0 << false << 13;
    QTest::newRow("growth exactly 0.2") << 120.0 << false << 13;
    QTest::newRow("growth 0.25") << 125.0 << false << 12;
    QTest::newRow("decline 0.1") << 90.0 << false << 14;
    QTest::newRow("decline 0.5") << 50.0 << false << 15;
    QTest::newRow("decline 0.6") << 40.0 << false << 16;
    QTest::newRow("cumulative") << 125.0 << true << -1;
}

void ConclusionTest::RevenueGrowthTags()
{
    QFETCH(double, revenue);
    QFETCH(bool, cumulative);
    QFETCH(int, tag);
    StatementFixture statements;
    statements.Income(IncomeLine::Revenue, revenue, 100).Cumulative(cumulative);
    const ConclusionTags tags = TagsOf(statements);
    for (int id = 11; id <= 16; ++id)
        QCOMPARE(InGroups(tags, id), id == tag);
}

void ConclusionTest::ConcernAndStrengthSets()
{
    StatementFixture statements;
    statements.Asset(QStringLiteral("应收账款"), 10, 10)
        .Asset(QStringLiteral("资产合计"), 100, 100)
        .Equity(QStringLiteral("实收资本"), 100, 100)
        .Equity(QStringLiteral("未分配利润"), -3, -5)
        .Income(IncomeLine::Revenue, 10, 10);
    const ConclusionTags tags = TagsOf(statements);
    // Retained earnings negative at both dates: 55 and 56 in the equity group.
    QVERIFY(tags.groups[5] == (std::vector<int> {55, 56}));
    QVERIFY(tags.concerns.count(55) && tags.concerns.count(56));
    // Receivable turnover 1 below 6: the marker reaches the concerns only.
    QVERIFY(tags.concerns.count(59));
    QVERIFY(!InGroups(tags, 59));
    // No liabilities: a debt ratio of 0 is low debt, not sound assets.
    QVERIFY(tags.strengths.count(24));
    QVERIFY(!InGroups(tags, 0));
}

// A gross margin above 100 % (a negative cost) is no high margin.
void ConclusionTest::NoHighMarginOfANegativeCost()
{
    StatementFixture statements;
    statements.Income(IncomeLine::Revenue, 100, 100).Income(IncomeLine::CostOfRevenue, -70, 70);
    QVERIFY(!InGroups(TagsOf(statements), 29));
    StatementFixture high;
    high.Income(IncomeLine::Revenue, 100, 100).Income(IncomeLine::CostOfRevenue, 20, 70);
    QVERIFY(InGroups(TagsOf(high), 29));
}

void ConclusionTest::ChosenTagsSortedAscending()
{
    ConclusionTags six;
    six.groups = {{2}, {10}, {18}, {25}, {33}, {52}};
    ScriptedPicker picker({5, 0, 2});
    {
        const ScopedRandomPicker installed(picker);
        QVERIFY(ChooseConclusionTags(six) == (std::vector<int> {2, 25, 52}));
    }
    QCOMPARE(picker.Bounds(), (std::vector<quint32> {5, 4, 3}));

    ConclusionTags two;
    two.groups = {{}, {13, 11}, {}, {}, {38}, {}};
    ScriptedPicker second({1});
    const ScopedRandomPicker installed(second);
    QVERIFY(ChooseConclusionTags(two) == (std::vector<int> {11, 38}));
    QCOMPARE(second.Bounds(), std::vector<quint32> {1});
}

void ConclusionTest::NewEnterprise_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<quint32>("size");
    QTest::addColumn<QString>("first");
    const auto retained = [](double amount) {
        StatementFixture statements;
        statements.Equity(QStringLiteral("未分配利润"), 0, amount).Income(IncomeLine::NetProfit, -50, -50);
        return statements;
    };
    QTest::newRow("profit above 1 万元") << retained(
        1.01) << 14u << Utf8("该企业开业不久便实现盈利，说明其商业模式具备可行性与潜力，后续应着力扩大这一优势");
    QTest::newRow("profit exactly 1 万元")
        << retained(1) << 4u << Utf8("新开业企业仅获少量盈利，说明其商业模式初步可行但盈利能力尚弱，处于经营起步阶段");
    QTest::newRow("no profit")
        << retained(0) << 4u
        << Utf8("该企业处于创业起步阶段，短期需解决收入从 “零” 到 “一” "
                "的突破，中长期需构建可持续的成本收入结构。若无法在未来一段时间内实现业务落地，可能因资金耗尽而终止运营"
                "。建议管理层聚焦核心业务场景，快速迭代商业模式，同时优化资金使用效率，确保生存优先");
    QTest::newRow("empty statements")
        << StatementFixture() << 4u
        << Utf8("该企业处于创业起步阶段，短期需解决收入从 “零” 到 “一” "
                "的突破，中长期需构建可持续的成本收入结构。若无法在未来一段时间内实现业务落地，可能因资金耗尽而终止运营"
                "。建议管理层聚焦核心业务场景，快速迭代商业模式，同时优化资金使用效率，确保生存优先");
}

void ConclusionTest::NewEnterprise()
{
    QFETCH(StatementFixture, statements);
    QFETCH(quint32, size);
    QFETCH(QString, first);
    const Drawn drawn = Conclusion(statements);
    QCOMPARE(drawn.text, first);
    QCOMPARE(drawn.bounds, std::vector<quint32> {size - 1});
}

void ConclusionTest::CollapseAndSelfRescue()
{
    const QString total = QStringLiteral("所有者权益(或股东权益)合计");
    StatementFixture zeroEquity;
    zeroEquity.Asset(QStringLiteral("货币资金"), 5, 5).Equity(total, 10, 0).Income(IncomeLine::NetProfit, -1);
    Drawn drawn = Conclusion(zeroEquity);
    QCOMPARE(drawn.text, Utf8("该企业当前财务状况已严重恶化，任何投资或合作需谨慎评估法律风险及重启可行性"));
    QCOMPARE(drawn.bounds, std::vector<quint32> {5});

    StatementFixture negativeEquity;
    negativeEquity.Asset(QStringLiteral("货币资金"), 5, 5).Equity(total, 10, -1).Income(IncomeLine::NetProfit, -1);
    drawn = Conclusion(negativeEquity, {6});
    QCOMPARE(drawn.text, Utf8("该企业已无投资价值，任何合作或借贷需规避法律风险，优先通过司法途径解决债务纠纷"));
    QCOMPARE(drawn.bounds, std::vector<quint32> {11});

    drawn = Conclusion(Established(-31, -1));
    QCOMPARE(drawn.text, Utf8("企业自救空间有限，需果断采取激进措施，否则财务风险将持续升级"));
    QCOMPARE(drawn.bounds, std::vector<quint32> {5});

    // A deep loss without a profit or a loss goes on to the paragraph of tags.
    FixedIndexPicker fixed(0);
    const Drawn paragraph =
        WithPicker(fixed, [](const FinancialTexts &texts) { return texts.OverallConclusion(Established(-31, 0), 0); });
    QVERIFY2(paragraph.text.startsWith(Utf8("企业当前财务状况呈现“")), qPrintable(paragraph.text));
    QVERIFY(paragraph.text.contains(Utf8("”的特点，")));
}

void ConclusionTest::GoingConcernNames_data()
{
    QTest::addColumn<double>("otherIncome");
    QTest::addColumn<double>("netProfit");
    QTest::addColumn<QString>("names");
    QTest::newRow("two lines needed") << 80.0 << 100.0 << Utf8("其他收益、投资收益");
    QTest::newRow("one line covers the profit") << 120.0 << 100.0 << Utf8("其他收益");
    QTest::newRow("equal lines each named once") << 50.0 << 90.0 << Utf8("投资收益、其他收益");
}

void ConclusionTest::GoingConcernNames()
{
    QFETCH(double, otherIncome);
    QFETCH(double, netProfit);
    QFETCH(QString, names);
    StatementFixture statements = Established(-31, netProfit);
    statements.Income(IncomeLine::OtherIncome, otherIncome).Income(IncomeLine::InvestmentIncome, 50);
    const Drawn drawn = Conclusion(statements);
    QCOMPARE(drawn.text,
             Utf8("若缺乏持续经营能力，需警惕") + names
                 + Utf8("耗尽后的再度亏损风险，建议优先通过业务重组或战略并购实现可持续发展"));
    QCOMPARE(drawn.bounds, std::vector<quint32> {5});
}

// Profit relies on an impairment reversal (tags 43 and 44) by the form's
// sign: the 2019 form prints the reversal positive, the 2018 form negative;
// a loss on either form is no reversal to rely on.
void ConclusionTest::ImpairmentReliance_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("sign");
    QTest::addColumn<bool>("relies");
    const int credit = static_cast<int>(IncomeLine::CreditImpairmentLoss);
    const int asset = static_cast<int>(IncomeLine::AssetImpairmentLoss);
    QTest::newRow("2019 credit reversal") << credit << 30.0 << 1 << true;
    QTest::newRow("2018 credit reversal") << credit << -30.0 << -1 << true;
    QTest::newRow("2019 credit loss") << credit << -30.0 << 1 << false;
    QTest::newRow("2018 credit loss") << credit << 30.0 << -1 << false;
    QTest::newRow("2019 asset reversal") << asset << 30.0 << 1 << true;
    QTest::newRow("2018 asset reversal") << asset << -30.0 << -1 << true;
    QTest::newRow("2018 asset loss") << asset << 30.0 << -1 << false;
}

void ConclusionTest::ImpairmentReliance()
{
    QFETCH(int, line);
    QFETCH(double, amount);
    QFETCH(int, sign);
    QFETCH(bool, relies);
    const IncomeLine impairment = static_cast<IncomeLine>(line);
    StatementFixture statements = Established(10, 100);
    statements.Income(impairment, amount).ImpairmentSign(sign);
    const int tag = impairment == IncomeLine::CreditImpairmentLoss ? 43 : 44;
    QCOMPARE(TagsOf(statements).concerns.count(tag) > 0, relies);
    // A loss is no non-recurring gain to name where the profit needs one.
    StatementFixture deficit = Established(-31, 20);
    deficit.Income(impairment, amount).ImpairmentSign(sign);
    const QString name = Utf8(tag == 43 ? "信用减值损失转回" : "资产减值损失转回");
    QCOMPARE(Conclusion(deficit).text.contains(name), relies);
}

void ConclusionTest::PeriodLabel_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<quint32>("index");
    QTest::addColumn<QString>("opening");
    QTest::newRow("full year, report date")
        << StatementFixture(Established()).Dates(QDate(2023, 12, 31), QDate(2023, 1, 1)) << 3u
        << Utf8("企业2023年的财务状况呈现“");
    QTest::newRow("full year, period start only") << StatementFixture(Established()).Dates(QDate(), QDate(2022, 1, 1))
                                                  << 4u << Utf8("2022年该企业的财务状况呈现“");
    QTest::newRow("quarter from the report date")
        << StatementFixture(Established()).FullYear(false).Dates(QDate(2024, 6, 30), QDate(2024, 4, 1)) << 3u
        << Utf8("企业2024年二季度的财务状况呈现“");
    // May is inside an unfinished quarter: the month.
    QTest::newRow("month from the report date")
        << StatementFixture(Established()).FullYear(false).Dates(QDate(2024, 5, 31), QDate(2024, 4, 1)) << 3u
        << Utf8("企业2024年5月份的财务状况呈现“");
    QTest::newRow("month from the period start")
        << StatementFixture(Established()).FullYear(false).Dates(QDate(), QDate(2024, 3, 1)) << 3u
        << Utf8("企业2024年3月份的财务状况呈现“");
    QTest::newRow("no dates, fourth") << StatementFixture(Established()).FullYear(false) << 3u
                                      << Utf8("企业的财务状况呈现“");
    QTest::newRow("no dates, fifth") << StatementFixture(Established()).FullYear(false) << 4u
                                     << Utf8("该企业的财务状况呈现“");
}

void ConclusionTest::PeriodLabel()
{
    QFETCH(StatementFixture, statements);
    QFETCH(quint32, index);
    QFETCH(QString, opening);
    FixedIndexPicker picker(index);
    const Drawn drawn =
        WithPicker(picker, [&](const FinancialTexts &texts) { return texts.OverallConclusion(statements, 0); });
    QVERIFY2(drawn.text.startsWith(opening), qPrintable(drawn.text));
}

void ConclusionTest::VerdictClauses_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<QString>("contains");
    QTest::addColumn<QString>("ending");
    StatementFixture noEquity;
    noEquity.Asset(QStringLiteral("货币资金"), 5, 5)
        .Equity(QStringLiteral("实收资本"), 50, 50)
        .Equity(QStringLiteral("未分配利润"), 10, -50)
        .Income(IncomeLine::Revenue, 100, 100)
        .Income(IncomeLine::NetProfit, 5, 5);
    QTest::newRow("equity 0") << noEquity << Utf8("”的特点，若无法在短期内实现业务突破")
                              << Utf8("”的特点，若无法在短期内实现业务突破或获得外部资本注入，极可能面临破产清算。建议"
                                      "管理层立即采取激进的止损和转型措施，否则生存空间将持续收窄");
    QTest::newRow("retained loss, net loss")
        << Established(-5, -1) << Utf8("”的特点，整体财务状况形势严峻，需紧迫解决主业竞争力不足的问题，同时需关注")
        << Utf8("。若无法短期内改善经营，可能面临持续亏损及流动性压力");
    QTest::newRow("growth with tag 12") << StatementFixture(Established()).Income(IncomeLine::Revenue, 125, 100)
                                        << Utf8("另需同时关注") << Utf8("，以实现可持续发展");
    QTest::newRow("growth with tag 13 only")
        << StatementFixture(Established()).Income(IncomeLine::Revenue, 110, 100) << Utf8("主业增长较为稳健，")
        << Utf8("中长期可依托财务健康度适度拓展业务规模，实现可持续增长");
    QTest::newRow("revenue down exactly 25%")
        << StatementFixture(Established()).Income(IncomeLine::Revenue, 75, 100)
        << Utf8("核心业务呈现下滑态势，需巩固主业基本盘，同时需关注") << Utf8("，以实现可持续发展");
    QTest::newRow("revenue down 26%") << StatementFixture(Established()).Income(IncomeLine::Revenue, 74, 100)
                                      << Utf8("主业衰退趋势明显，需果断推进主业改革或战略调整，同时需关注")
                                      << Utf8("，以实现可持续发展");
    // Beside a month the second column is the year to date, the revenue read.
    QTest::newRow("cumulative, small revenue")
        << StatementFixture(Established()).Income(IncomeLine::Revenue, 5, 50).Cumulative(true)
        << Utf8("需优先解决收入端疲软问题，同时需关注") << Utf8("，以实现良性健康发展");
}

void ConclusionTest::VerdictClauses()
{
    QFETCH(StatementFixture, statements);
    QFETCH(QString, contains);
    QFETCH(QString, ending);
    FixedIndexPicker picker(0);
    const Drawn drawn =
        WithPicker(picker, [&](const FinancialTexts &texts) { return texts.OverallConclusion(statements, 0); });
    QVERIFY2(drawn.text.contains(contains), qPrintable(drawn.text));
    QVERIFY2(drawn.text.endsWith(ending), qPrintable(drawn.text));
}

void ConclusionTest::NoIndustryStillGivesAParagraph()
{
    FixedIndexPicker picker(0);
    const Drawn drawn =
        WithPicker(picker, [](const FinancialTexts &texts) { return texts.OverallConclusion(Established(), 10); });
    QVERIFY2(drawn.text.startsWith(Utf8("企业当前财务状况呈现“")), qPrintable(drawn.text));
    QVERIFY(drawn.text.contains(Utf8("”的特点，")));
}

// A print heading its claims side 负债和所有者权益 above its lines, as the
// import's flat set holds it, 流动负债合计 printed 1,000 over its lines: the
// ratio is the printed 负债合计's.
void ConclusionTest::DebtRatioOfThePrintedTotal()
{
    FinancialStatementSet set;
    set.unit = QStringLiteral("元");
    const QList<QPair<QString, double>> lines = {
        {QStringLiteral("资产总计"), 10360160.40},
        {QStringLiteral("负债和所有者权益(或股东权益)"), 0.0},
        {QStringLiteral("流动负债"), 0.0},
        {QStringLiteral("短期借款"), 3663600.0},
        {QStringLiteral("流动负债合计"), 3664600.0},
        {QStringLiteral("非流动负债合计"), 1000000.0},
        {QStringLiteral("负债合计"), 4663600.0},
        {QStringLiteral("负债和所有者权益(或股东权益)总计"), 10360160.40},
    };
    for (const auto &line : lines) {
        StatementItem item;
        item.name = line.first;
        item.closing = line.second;
        set.items.append(item);
    }
    const ConclusionFigures figures(set, 0);
    QCOMPARE(figures.totalLiabilities.closing, 4663600.0);
    QCOMPARE(figures.debtRatio, 4663600.0 / 10360160.40);
}

QTEST_GUILESS_MAIN(ConclusionTest)
#include "overall_conclusion_test.moc"
