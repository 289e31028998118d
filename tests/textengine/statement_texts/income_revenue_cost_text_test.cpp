/*
 * Checks the exact Chinese sentences produced for the revenue and operating cost lines, and which
 * generator an income line name is routed to. Rows describe a small statement, which Make turns
 * into a full FinancialStatementSet, along with the amounts passed to the call. Check then runs
 * the generator under Drawn, with scripted picks in place of free choice, and compares both the
 * text and the bounds of the draws. The dispatch test needs no expected wording: it compares the
 * routed text with that of a direct call to the generator.
 */
#include "tests/textengine/asset_texts/item_text_fixture.h"
#include "textengine/phrases/financial_texts.h"

#include <QtTest>

// The revenue and operating cost lines by case and boundary, and the routing
// of every income line by its name.
class IncomeRevenueCostTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one of the same name plus _data and runs that one first, so
    // the names must stay in step.
    void Revenue_data();
    void Revenue();
    void OperatingCost_data();
    void OperatingCost();
    void Dispatch_data();
    void Dispatch();
};

namespace {

// The defaults describe a full year with two comparable columns, in 万元 and with zero figures, so a
// row sets only what its case depends on.
struct Statement {
    double revenue = 0, revenueBefore = 0, cost = 0, costBefore = 0, profit = 0;
    bool cumulative = false;
    bool fullYear = true;
    const char *unit = "万元";
    const char *comparisonLabel = "上期金额";
};

// The comparison column of operating profit is fixed at 0; the cases vary only its current value.
FinancialStatementSet Make(const Statement &s)
{
    ItemTextFixture set;
    set.Unit(QString::fromUtf8(s.unit))
        .Cumulative(s.cumulative)
        .Reported(IncomeLine::Revenue, s.revenue, s.revenueBefore)
        .Reported(IncomeLine::CostOfRevenue, s.cost, s.costBefore)
        .Reported(IncomeLine::OperatingProfit, s.profit, 0)
        .FullYear(s.fullYear);
    FinancialStatementSet made = set.Set();
    // The label is written to the finished set, after the fixture has built it.
    made.figures.comparisonLabel = QString::fromUtf8(s.comparisonLabel);
    return made;
}

// The order and types here must match the values streamed in Row, and the names must match the
// QFETCH calls in Check.
void AddColumns()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("comparison");
    QTest::addColumn<double>("shareBase");
    QTest::addColumn<uint>("industry");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Picks>("bounds");
}

// current and comparison are passed separately from the statement's own figures, so a row may let
// them differ. Picks and bounds are zero-based, and a bound is the highest index allowed: {1, 10}
// means a first draw between two candidates and a second among eleven phrasings. Cases settled
// early make a single draw, such as {6}.
void Row(const char *tag, const Statement &s, double current, double comparison, double shareBase, uint industry,
         const Picks &picks, const char *text, const Picks &bounds)
{
    QTest::newRow(tag) << Make(s) << current << comparison << shareBase << industry << picks << QString::fromUtf8(text)
                       << bounds;
}

// A failing QCOMPARE returns from this helper, not from the calling slot, so anything a slot did
// after Check would still run.
void Check(bool revenue)
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(double, current);
    QFETCH(double, comparison);
    QFETCH(double, shareBase);
    QFETCH(uint, industry);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    QFETCH(Picks, bounds);
    const FinancialTexts texts;
    const QString name = QString::fromUtf8(revenue ? "营业收入" : "营业成本");
    Picks drawn;
    QCOMPARE(Drawn(
                 picks, [&] { return texts.IncomeItemTextByName(set, name, current, comparison, shareBase, industry); },
                 &drawn),
             text);
    // Comparing the bounds catches an added or lost candidate or phrasing even when the picked
    // text stays the same.
    QCOMPARE(drawn, bounds);
}

}   // namespace

void IncomeRevenueCostTextTest::Revenue_data()
{
    AddColumns();
    Statement two;
    Statement single;
    single.cumulative = true;
    Row("zero", two, 0, 100, 100, 1, {},
        "本期营业收入为 0，表明企业在报告期内未发生主营业务及其他业务的收入，可能处于业务停滞、筹备期或战略转型等非经营性状态",
        {6});
    Row("negative", single, -5, 100, 100, 1, {6}, "当期营业收入为负，多因销售退回或折让金额高于同期销售进账", {6});
    Row("single period, whole income and small", single, 100, 0, 100, 1, {},
        "本期全部为主营业务收入，无其他业务或投资收益，收入结构单一", {1, 10});
    // Pick 10 is the last of the eleven phrasings, equal to its bound.
    Row("single period: the added eleventh phrasing", single, 100, 0, 100, 1, {0, 10},
        "本期收入单一来自主营业务，无其他收益补充，结构单一", {1, 10});
    Row("single period: minor other income, fifth phrasing replaced", single, 100, 0, 120, 10, {0, 4},
        "除主营业务外，其他收入占比不足", {1, 6});
    Row("single period, negative total: diversified", single, 100, 0, -50, 10, {},
        "收入结构呈现多元化，除主营业务收入外，其他类型收入亦形成有效补充", {1, 6});
    Statement quarter = single;
    quarter.fullYear = false;
    // This row and the next differ by 1 in revenue, which pins the limit as exclusive: 500000
    // still counts as large, 499999 as small.
    Row("quarter: exactly a quarter of the norm is not small", quarter, 500000, 0, 0, 1, {},
        "主营业务收入规模大于同行，体现出其在行业中具备显著的市场竞争力或规模优势", {0, 10});
    Row("quarter: below a quarter of the norm", quarter, 499999, 0, 0, 1, {}, "营收规模小，可能处于业务停滞或转型期",
        {0, 6});
    Row("first revenue", two, 100, 0, 100, 1, {}, "从0开始增长，首次实现业务收入", {6});
    Row("turnaround", two, 100, -5, 100, 1, {},
        "成功扭转了此前收入为负的异常状态，首次实现了业务收入的正向流入，经营活动开始产生实质性的经济收益", {6});
    // Two candidates apply here, the rise and the small scale. With no picks the text is the rise;
    // the next row picks index 1 on the same figures and gets the scale.
    Row("marked rise, small scale", two, 150, 100, 0, 1, {}, "同比增长50%，主业规模大幅提升，市场份额扩大", {1, 6});
    Row("small and growing", two, 150, 100, 0, 1, {1}, "主业保持增长，但营收规模小，可能处于业务停滞或转型期", {1, 6});
    Row("steady rise", two, 120, 100, 0, 1, {}, "同比增长 20%，主业保持稳定增长，市场份额持续扩大", {1, 6});
    // (25 - 100) / 100 is exactly -75%, which already takes the collapse wording; 26 against 100
    // gives -74% and stays a marked fall.
    Row("collapse at exactly 75%", two, 25e6, 100e6, 0, 0, {}, "同比锐减 75%，市场份额丧失或业务基本停滞", {0, 6});
    Row("marked fall at 74%", two, 26e6, 100e6, 0, 0, {}, "同比大幅减少（-74%），可能受行业环境或客户需求萎缩影响",
        {0, 6});
    Row("contraction", two, 80e6, 100e6, 0, 0, {}, "同比下降 20%，主业收缩", {0, 6});
    Row("slight fall", two, 95e6, 100e6, 0, 0, {}, "降幅 5%，小幅收缩", {0, 6});
    // The same 80 against 100 as in the contraction row, but index 6 makes the 20% fall a marked
    // one.
    Row("norm 0.1: a 20% fall is marked", two, 80e6, 100e6, 0, 6, {},
        "同比大幅减少（-20%），可能受行业环境或客户需求萎缩影响", {0, 6});
    Row("flat, index 10", two, 100, 100, 0, 10, {},
        "业务规模未实现增长或缩减，经营状况处于相对稳定但缺乏明显发展动能的状态", {0, 6});
    // The literal is the next double above 100, so an exact equality test would miss this case.
    Row("whole income within tolerance", two, 100, 100, 100.00000000000001, 10, {1},
        "全部为主营业务收入，无其他业务或投资收益，收入结构单一", {1, 6});
    Row("diversified", two, 100, 100, 200, 10, {1}, "收入结构呈现多元化，除主营业务收入外，其他类型收入亦形成有效补充",
        {1, 6});
    Row("total below revenue: minor other income", two, 100, 100, 90, 10, {1}, "除主营业务收入外，其他收入占比较小",
        {1, 6});
    // The sentence says 上期, taken from the label 上期金额.
    Row("small and flat: the period from its heading", two, 100, 100, 0, 1, {1},
        "主业收入与上期保持一致，但营收规模小，可能处于业务停滞或转型期", {1, 6});
}

void IncomeRevenueCostTextTest::Revenue()
{
    Check(true);
}

void IncomeRevenueCostTextTest::OperatingCost_data()
{
    AddColumns();
    Statement s;
    s.revenue = 100;
    s.revenueBefore = 100;
    s.cost = 81;
    Row("zero cost despite the statement", s, 0, 80, 0, 0, {},
        "在报告期内未发生与主营业务及其他业务相关的成本支出，可能处于业务停摆、尚未开展经营活动或成本暂未确认的状态",
        {6});
    Row("negative cost", s, -1, 80, 0, 0, {1},
        "本期营业成本为负，或因销售退回冲减、前期多计成本冲回等致成本抵减超发生额", {6});
    // Margin is (100 - 81) / 100 = 19%, 16 points under the norm of 35%. That gap adds a second
    // candidate, hence the pick of 1.
    Row("margin 19% against 35%: below the norm", s, 81, 80, 0, 0, {1},
        "毛利率仅 19%，低于行业平均水平（约 35% 左右），成本控制不足或定价能力弱", {1, 6});
    Statement noRevenue;
    noRevenue.cost = 50;
    // Revenue stays at its default 0, so there is no margin to compute and the text must not quote
    // one.
    Row("cost without revenue", noRevenue, 50, 40, 0, 10, {},
        "企业在无收入情况下仍产生成本支出，可能存在闲置产能损耗、固定成本刚性支出或非经营性成本发生等情况", {0, 6});
    Statement position;
    position.revenue = 100;
    position.cost = 80;
    position.cumulative = true;
    Row("index 10: margin 20% above a 0% norm", position, 80, 0, 0, 10, {1},
        "毛利率 20%，高于行业平均水平的 0%，说明企业在成本控制、产品定价、市场竞争地位或行业特性等方面具备优势，能以相对较低的成本获取较高的销售收入",
        {1, 6});
    // The gap is 15 points, so no second candidate appears and the first bound is 0.
    Row("margin 20% against 35% is within 0.15", position, 80, 0, 0, 0, {},
        "本期成本 80.00 万元，毛利率 20%，低于行业平均值 35%，表明企业成本控制能力或产品溢价能力弱于行业平均水平，盈利空间相对有限",
        {0, 6});
    Statement equal = position;
    equal.cost = 65;
    Row("margin equal to the norm: below-norm position", equal, 65, 0, 0, 0, {0, 2},
        "成本 65.00 万，但 35% 毛利率低于行业 35%，说明企业成本控制或定价能力不及行业平均，盈利空间较窄", {0, 6});
    Statement yuan;
    yuan.unit = "元";
    yuan.revenue = 20000000;
    yuan.cost = 12345678;
    yuan.cumulative = true;
    // The amount is scaled for the text: 12345678 元 becomes 1,234.57 万元. The margin is 1 -
    // 12345678 / 20000000 = 38.27%.
    Row("元: profitable, amount in 万元", yuan, 12345678, 0, 0, 0, {},
        "本期成本 1,234.57 万元，毛利率 38.27%，理论盈利能力强，企业盈利空间较大，覆盖费用后仍有盈余，经营成果呈现盈利状态",
        {0, 6});
    // Only the sign of operating profit changes from the row above, whose set was already built by
    // Make; it alone swaps the ending of the sentence.
    yuan.profit = -1;
    Row("元: uncovered expenses", yuan, 12345678, 0, 0, 0, {},
        "本期成本 1,234.57 万元，毛利率 38.27%，理论盈利能力强，但营收规模不足以覆盖费用", {0, 6});
    Statement change;
    change.revenue = 100;
    change.revenueBefore = 100;
    change.cost = 70;
    change.costBefore = 80;
    // Cost falls by 10 / 80 = 12.5% while margin goes from 20% to 30%.
    Row("cost down, margin up sharply", change, 70, 80, 0, 0, {},
        "同比下降 12.5%，其毛利率从 20% 上升至 30%，表明企业成本管控成效显著或产品溢价能力提升", {0, 6});
    // Same figures as the row above with cumulative set: the comparison is dropped and the text
    // falls back to the margin against the norm.
    Row("cumulative columns never compare",
        [&] {
            Statement c = change;
            c.cumulative = true;
            return c;
        }(),
        70, 80, 0, 0, {},
        "本期成本 70.00 万元，毛利率 30%，低于行业平均值 35%，表明企业成本控制能力或产品溢价能力弱于行业平均水平，盈利空间相对有限",
        {0, 6});
    Statement slight = change;
    slight.cost = 70;
    slight.costBefore = 68;
    // Cost rises 2 / 68 = 2.94% and margin slips from 32% to 30%, told in percentage points.
    Row("cost up, margin down two points, revenue flat", slight, 70, 68, 0, 0, {0, 2},
        "虽成本同比增 2.94%，但毛利率仅降 2.00 个百分点，说明企业或现成本管控漏洞，或低毛利品类占比上升压缩盈利",
        {0, 6});
    Statement five = change;
    five.costBefore = 75;
    // Margin moves from 25% to 30%; exactly five points still takes the slight-rise wording,
    // unlike the ten points of the earlier row.
    Row("cost down, margin up five points, revenue flat", five, 70, 75, 0, 0, {},
        "同比下降 6.67%，毛利率从 25% 微增至 30%，表明企业成本下降的效益被产品降价或高毛利产品销售占比降低所抵消，盈利提升效果受限",
        {0, 6});
    Row("cost unchanged", change, 70, 70, 0, 0, {},
        "本期新增的主营业务及其他业务成本支出与上期规模相当，可能源于业务量维持稳定、成本控制策略未调整或当期成本结构未发生明显变化",
        {0, 6});
    Statement negative = change;
    negative.cost = 50;
    negative.costBefore = -50;
    // The change is divided by the size of the comparison: (50 + 50) / 50 = 200%. The negative
    // cost also puts the earlier margin at 150%.
    Row("rise over a negative comparison cost", negative, 50, -50, 0, 1, {},
        "同比增长 200%，毛利率从 150% 下降至 50%，表明企业成本管控能力减弱或产品 / 服务盈利能力降低", {1, 6});
    Statement fromZero = change;
    fromZero.cost = 50;
    fromZero.costBefore = 0;
    // A percentage over 0 is undefined, so the rise is given as an amount.
    Row("rise from a zero comparison cost: told in 万元", fromZero, 50, 0, 0, 1, {},
        "同比增长 50.00万元，毛利率从 100% 下降至 50%，表明企业成本管控能力减弱或产品 / 服务盈利能力降低", {1, 6});
}

void IncomeRevenueCostTextTest::OperatingCost()
{
    Check(false);
}

void IncomeRevenueCostTextTest::Dispatch_data()
{
    QTest::addColumn<QString>("name");
    // An index into the generators array in Dispatch; the two must be changed together.
    QTest::addColumn<int>("generator");   // -1: none
    const char *const names[] = {"营业收入",     "其他收益",     "投资收益",     "净敞口套期收益", "公允价值变动收益",
                                 "信用减值损失", "资产减值损失", "资产处置收益", "营业成本",       "税金及附加",
                                 "销售费用",     "管理费用",     "财务费用",     "研发费用"};
    // Parallel to names, entry by entry. The seven gain and impairment lines share generator 1.
    const int generators[] = {0, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7};
    for (size_t i = 0; i < sizeof(generators) / sizeof(generators[0]); ++i)
        QTest::newRow(names[i]) << QString::fromUtf8(names[i]) << generators[i];
    // Near misses and other statement lines. The trailing space and the longer names containing
    // 营业收入 show that matching is exact, without trimming or substring search.
    for (const char *name :
         {"营业收入 ", "主营业务收入", "营业收入合计", "营业利润", "净利润", "城市维护建设税", "业务招待费", "利息费用",
          "利息收入", "营业外收入", "营业外支出", "利润总额", "所得税费用"})
        QTest::newRow(name) << QString::fromUtf8(name) << -1;
}

void IncomeRevenueCostTextTest::Dispatch()
{
    QFETCH(QString, name);
    QFETCH(int, generator);
    using Generator = QString (FinancialTexts::*)(const FinancialStatementSet &, const QString &, double, double,
                                                  double, IndustryIndex) const;
    const Generator generators[] = {
        &FinancialTexts::IncomeItemTextRevenue,        &FinancialTexts::IncomeItemTextOtherGains,
        &FinancialTexts::IncomeItemTextOperatingCost,  &FinancialTexts::IncomeItemTextTaxesAndSurcharges,
        &FinancialTexts::IncomeItemTextSellingExpense, &FinancialTexts::IncomeItemTextAdminExpense,
        &FinancialTexts::IncomeItemTextFinanceExpense, &FinancialTexts::IncomeItemTextRnDExpense,
    };
    Statement s;
    s.revenue = 1000;
    s.revenueBefore = 800;
    s.profit = 50;
    const FinancialStatementSet set = Make(s);
    const FinancialTexts texts;
    // A negative amount reaches each generator's own first case.
    Picks bounds;
    const QString routed = Drawn(
        {}, [&] { return texts.IncomeItemTextByName(set, name, -3, 5, 1000, 2); }, &bounds);
    if (generator < 0) {
        QCOMPARE(routed, QString());
        // No draw at all may happen for an unrouted name, not just an empty result.
        QVERIFY(bounds.empty());
        return;
    }
    const QString direct = Drawn({}, [&] { return (texts.*generators[generator])(set, name, -3, 5, 1000, 2); });
    // Without this, two empty strings would pass the comparison below.
    QVERIFY(!routed.isEmpty());
    QCOMPARE(routed, direct);
}

// Runs the tests without a GUI application. The moc include after it is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(IncomeRevenueCostTextTest)
#include "income_revenue_cost_text_test.moc"
