/*
 * Pins the texts that judge financial ratios: reference ranges, the phrase for a change, the
 * explanation of a value's band, verdicts and improvement directions. In five of the tables a row
 * holds a callable, the indices for its random draws and the expected text; CheckRow installs the
 * indices, runs the callable on a new FinancialTexts and compares both text and draw count.
 * Helpers build the callables with or without a comparison value. With one, the change phrase is
 * drawn first and the explanation second, so such a row lists two indices.
 */
#include "common/random_picker.h"
#include "tests/textengine/phrases/statement_fixture.h"
#include "textengine/phrases/financial_texts.h"

#include <QtTest>

#include <cmath>
#include <functional>

using TextOperation = std::function<QString(const FinancialTexts &)>;
// Test columns pass their values through Qt's metatype system, so this function type has to be
// declared before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(TextOperation)

namespace {

using Interpretation = QString (FinancialTexts::*)(const FinancialStatementSet &, double, bool, double,
                                                   IndustryIndex) const;

// The callables refer to these statements and run after the data slot has returned. A
// function-local static is still alive then; a local fixture would not be.
const StatementFixture &NoInventory()
{
    static const StatementFixture statements;
    return statements;
}

// Differs from NoInventory by the 存货 line alone, which changes the wording for a current ratio
// above 3.
const StatementFixture &WithInventory()
{
    static const StatementFixture statements =
        StatementFixture().Asset(QStringLiteral("存货"), 0, 10);
    return statements;
}

// Builds a call without a change clause: false and 0.0 stand in for the comparison, so one index
// is enough. The statements are captured by reference and must outlive the row, so a temporary
// must not be passed.
TextOperation Interpret(Interpretation operation, double value, IndustryIndex industry,
                        const StatementFixture &statements = NoInventory())
{
    return [=, &statements](const FinancialTexts &texts) {
        return (texts.*operation)(statements, value, false, 0.0, industry);
    };
}

// Passes true and a comparison value, which puts a change clause in front of the explanation.
// These rows need two indices, the clause's first.
TextOperation InterpretChange(Interpretation operation, double value, double comparison, IndustryIndex industry)
{
    return [=](const FinancialTexts &texts) { return (texts.*operation)(NoInventory(), value, true, comparison, industry); };
}

// Rows: the operation, the indices the picker hands out, the text expected.
void Row(const char *name, TextOperation operation, std::vector<quint32> picks, const char *expected)
{
    QTest::newRow(name) << operation << picks << QString::fromUtf8(expected);
}

} // namespace

// Qt Test finds a table by the slot's name plus _data, so the five topics that share CheckRow
// still need a slot each. Columns and CheckRow stay outside the slots section, otherwise Qt Test
// would run them as tests.
class RatioTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void ReferenceTexts_data();
    void ReferenceTexts();
    void ChangeDegreePhrase_data();
    void ChangeDegreePhrase();
    void BandInterpretation_data();
    void ProfitabilityInterpretation_data();
    void SolvencyInterpretation_data();
    void SolvencyJudgement_data();
    void ImprovementDirection_data();
    void BandInterpretation() { CheckRow(); }
    void ProfitabilityInterpretation() { CheckRow(); }
    void SolvencyInterpretation() { CheckRow(); }
    void SolvencyJudgement() { CheckRow(); }
    void ImprovementDirection() { CheckRow(); }
    void DefinitionsDrawOnce();

private:
    static void Columns();
    static void CheckRow();
};

// Has to run before the first Row of a table, and the column order must match the order in which
// Row streams its values.
void RatioTextsTest::Columns()
{
    QTest::addColumn<TextOperation>("operation");
    QTest::addColumn<std::vector<quint32>>("picks");
    QTest::addColumn<QString>("expected");
}

// QFETCH reads the row of the test that is running, so it also works from this static helper.
void RatioTextsTest::CheckRow()
{
    QFETCH(TextOperation, operation);
    QFETCH(std::vector<quint32>, picks);
    QFETCH(QString, expected);
    ScriptedPicker picker(picks);
    const ScopedRandomPicker installed(picker);
    QCOMPARE(operation(FinancialTexts()), expected);
    // The length of the index list is the number of draws demanded. A used-up script silently
    // answers 0, so an extra draw might not show in the text but does show here. An empty expected
    // text demands no draw at all.
    QCOMPARE(picker.Bounds().size(), expected.isEmpty() ? size_t(0) : picks.size());
}

void RatioTextsTest::ReferenceTexts_data()
{
    QTest::addColumn<TextOperation>("operation");
    QTest::addColumn<QString>("expected");
    // Binds a member pointer and an industry by value, so the callable stays usable after this
    // slot has returned.
    const auto row = [](const char *name, QString (FinancialTexts::*op)(IndustryIndex) const, IndustryIndex industry,
                        const char *expected) {
        QTest::newRow(name) << TextOperation([=](const FinancialTexts &t) { return (t.*op)(industry); })
                            << QString::fromUtf8(expected);
    };
    row("interest coverage, other", &FinancialTexts::ReferenceTextInterestCoverage, 9, "1.5~3");
    // Index 9 still has a range. 10, 11 and 0xFFFFFFFF count as no industry and yield no text.
    row("interest coverage, no industry", &FinancialTexts::ReferenceTextInterestCoverage, 10, "");
    row("investment share, construction", &FinancialTexts::ReferenceTextInvestmentIncomeShare, 3, "0.5%~5%");
    row("expense ratio, no industry", &FinancialTexts::ReferenceTextExpenseRevenueRatio, 10, "");
    row("operating expense, construction", &FinancialTexts::ReferenceTextOperatingExpenseRatio, 3, "0.5%~5%");
    row("return on equity, modern services", &FinancialTexts::ReferenceTextReturnOnEquity, 6, "15%~40%");
    row("net margin, software", &FinancialTexts::ReferenceTextNetMargin, 4, "35%");
    row("profit margin, no industry", &FinancialTexts::ReferenceTextProfitMargin, 0xFFFFFFFFu, "");
    row("gross margin, life services", &FinancialTexts::ReferenceTextGrossMargin, 5, "50%");
    row("debt ratio, finance", &FinancialTexts::ReferenceTextDebtRatio, 8, "80%~95%");
    row("quick ratio keeps its trailing zero", &FinancialTexts::ReferenceTextQuickRatio, 5, "1.2~2.0");
    row("current ratio, finance", &FinancialTexts::ReferenceTextCurrentRatio, 8, "1.5");
    row("inventory turnover, software reads 50", &FinancialTexts::ReferenceTextInventoryTurnover, 4, "15~50");
    row("receivable turnover, life services", &FinancialTexts::ReferenceTextReceivableTurnover, 5, "5~50");
    row("receivable turnover, no industry", &FinancialTexts::ReferenceTextReceivableTurnover, 11, "");
}

void RatioTextsTest::ReferenceTexts()
{
    QFETCH(TextOperation, operation);
    QFETCH(QString, expected);
    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    const QString text = operation(FinancialTexts());
    QCOMPARE(text, expected);
    // QString compares null and empty as equal, so the check above cannot tell them apart. This
    // one demands a null string where there is no range.
    QCOMPARE(text.isNull(), expected.isEmpty());
    QVERIFY(picker.Bounds().empty());
}

// The rate is the change over the absolute base. Exactly 50 % already reads as large here (3
// against 2), whereas the item change sentences keep it at the middle degree. 35 % and 40 % are in
// the middle, 20 % is slight, and the index picks one of seven phrasings.
void RatioTextsTest::ChangeDegreePhrase_data()
{
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("comparison");
    QTest::addColumn<quint32>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("rise of exactly 50 %") << 3.0 << 2.0 << 0u << "利息保障倍数大幅提升";
    QTest::newRow("rise of 35 %") << 2.7 << 2.0 << 2u << "企业利息保障倍数获得显著改善";
    QTest::newRow("rise of 20 %") << 2.4 << 2.0 << 6u << "企业利息保障倍数实现小幅进阶";
    QTest::newRow("fall of 40 %") << 1.2 << 2.0 << 1u << "利息保障倍数呈现明显下滑";
    QTest::newRow("fall of exactly 50 %") << 1.0 << 2.0 << 0u << "利息保障倍数大幅降低";
    QTest::newRow("fall of 20 %") << 1.6 << 2.0 << 3u << "利息保障倍数实现边际性弱化";
    QTest::newRow("both zero") << 0.0 << 0.0 << 4u << "企业利息保障倍数保持固有状态";
    QTest::newRow("equal") << 2.0 << 2.0 << 5u << "利息保障倍数维持原有格局";
    // A comparison with NaN is false, so neither rise nor fall applies and the unchanged phrasings
    // remain.
    QTest::newRow("not a number") << std::nan("") << 2.0 << 0u << "利息保障倍数未发生变化";
    // A zero base gives no rate. The direction still comes from comparing the two values, and the
    // degree settles on slight.
    QTest::newRow("rise from zero is slight") << 5.0 << 0.0 << 0u << "利息保障倍数轻微上涨";
    QTest::newRow("fall from zero is slight") << -5.0 << 0.0 << 0u << "利息保障倍数轻微下降";
    // -1 against -2 is a change of 1 on a base of 2, thus 50 %, and a rise because -1 is the
    // greater value.
    QTest::newRow("negative base") << -1.0 << -2.0 << 0u << "利息保障倍数大幅提升";
}

void RatioTextsTest::ChangeDegreePhrase()
{
    QFETCH(double, current);
    QFETCH(double, comparison);
    QFETCH(quint32, index);
    QFETCH(QString, expected);
    ScriptedPicker picker({index});
    const ScopedRandomPicker installed(picker);
    QCOMPARE(FinancialTexts().ChangeDegreePhrase(QStringLiteral("利息保障倍数"), current, comparison), expected);
    QCOMPARE(picker.Bounds(), std::vector<quint32>({6}));
}

// For industry 0 the coverage band runs from 1.8 to 3.5 with both ends inside. In the coverage
// rows a change clause is joined by 同时 when the direction agrees with the standing or nothing
// changed, and by 但 with 依旧 when it runs against it, such as a fall that leaves the value high.
void RatioTextsTest::BandInterpretation_data()
{
    Columns();
    const auto coverage = &FinancialTexts::InterpretInterestCoverage;
    const char *coverageWithin = "利息保障倍数合理表明企业息税前利润对债务利息的覆盖能力处于安全区间，偿债风险可控且财务结构稳健";
    Row("upper bound included", Interpret(coverage, 3.5, 0), {0}, coverageWithin);
    Row("lower bound included", Interpret(coverage, 1.8, 0), {0}, coverageWithin);
    Row("just above", Interpret(coverage, 3.51, 0), {0},
        "利息保障倍数较高表明企业息税前利润对债务利息的覆盖能力强，偿债风险低且财务稳健性突出");
    Row("just below", Interpret(coverage, 1.79, 0), {0},
        "利息保障倍数较低表明企业息税前利润对债务利息的覆盖能力弱，存在较高的偿债风险及财务脆弱性");
    Row("short form", Interpret(coverage, 2.0, 0), {2}, "倍数合理彰显利息覆盖能力充足且财务结构稳健");
    // NaN is neither below nor above the band, so it ends up within.
    Row("not a number is within", Interpret(coverage, std::nan(""), 0), {6}, "利息保障倍数适中揭示偿债能力稳健及财务结构合理");
    Row("unchanged within", InterpretChange(coverage, 3.0, 3.0, 0), {0, 0},
        "利息保障倍数未发生变化，同时利息保障倍数合理表明企业息税前利润对债务利息的覆盖能力处于安全区间，偿债风险可控且财务结构稳健");
    // 3.0 to 2.0 is a fall of a third, which is the middle degree. Index 0 picks that phrase,
    // index 4 the explanation, and 依旧 is inserted before 合理.
    Row("within and fell", InterpretChange(coverage, 2.0, 3.0, 0), {0, 4},
        "利息保障倍数显著下降，但利息保障倍数依旧合理表明债务利息覆盖安全且财务稳健");
    Row("above and fell by 40 %", InterpretChange(coverage, 3.6, 6.0, 0), {0, 0},
        "利息保障倍数显著下降，但利息保障倍数依旧较高表明企业息税前利润对债务利息的覆盖能力强，偿债风险低且财务稳健性突出");
    // This phrasing does not begin with the ratio's name, so 依旧 goes in front of it. In the row
    // above it stands between the name and 较高.
    Row("above and fell, still-word before a bare explanation", InterpretChange(coverage, 4.0, 5.0, 0), {0, 2},
        "利息保障倍数轻微下降，但依旧高倍数彰显利息覆盖能力强且财务稳健性突出");
    Row("above and rose", InterpretChange(coverage, 5.0, 4.0, 0), {1, 4},
        "利息保障倍数呈现微弱提升，同时利息保障倍数较高表明债务利息覆盖力强且风险低");
    Row("below and fell", InterpretChange(coverage, 1.0, 1.5, 0), {0, 0},
        "利息保障倍数显著下降，同时利息保障倍数较低表明企业息税前利润对债务利息的覆盖能力弱，存在较高的偿债风险及财务脆弱性");
    Row("below and rose", InterpretChange(coverage, 1.5, 1.0, 0), {0, 4},
        "利息保障倍数大幅提升，但利息保障倍数依旧较低表明债务利息覆盖力弱且风险高");
    // Without an industry the band shrinks to the single value 0, as this row and the next two
    // show.
    Row("no industry: positive is above", Interpret(coverage, 1.2, 10), {1}, "利息保障倍数较高体现利润对利息的强覆盖及低偿债风险");
    Row("no industry: zero is within", Interpret(coverage, 0.0, 10), {4}, "利息保障倍数合理表明债务利息覆盖安全且财务稳健");
    Row("no industry: negative is below", Interpret(coverage, -0.1, 10), {1}, "利息保障倍数较低反映利润对利息覆盖不足及高偿债风险");
    Row("investment share of zero is within", Interpret(&FinancialTexts::InterpretInvestmentIncomeShare, 0.0, 0), {0},
        "投资收益占比处合理区间表明企业对外投资活动与主营业务形成协同效应，盈利结构兼具经营性与资本性收益的平衡稳定性");
    Row("investment loss is below", Interpret(&FinancialTexts::InterpretInvestmentIncomeShare, -0.01, 0), {0},
        "投资收益占比较小表明企业对外投资活动对整体盈利的贡献有限，盈利结构以主营业务经营性收益为主");
    Row("expense ratio above", Interpret(&FinancialTexts::InterpretExpenseRevenueRatio, 0.9, 0), {0},
        "费用收入比较大表明企业获取收入所付出的成本费用过高，盈利空间被成本费用过度消耗");
    // Ratios are passed as fractions: 0.001 is 0.1 %, below the 0.5%~5% that ReferenceTexts
    // expects for this ratio and industry.
    Row("operating expense ratio below", Interpret(&FinancialTexts::InterpretOperatingExpenseRatio, 0.001, 3), {0},
        "营业费用率较小表明企业在销售、管理等运营环节的成本控制有效，利润空间受费用侵蚀程度低");
    Row("inventory turnover 40 is above the software band", Interpret(&FinancialTexts::InterpretInventoryTurnover, 40, 4),
        {0}, "存货周转率较大表明企业存货周转速度快、库存积压少、销售能力强且资金利用效率高");
    Row("receivable turnover within", Interpret(&FinancialTexts::InterpretReceivableTurnover, 6, 0), {0},
        "应收账款周转率处合理区间表明企业应收账款回收效率、资金占用合理性及坏账风险管控处于均衡状态，资产流动性维持稳定水平");
}

// These ratios have a fourth standing, far below the industry, for returns that are zero or
// negative. The rows also pin how each ratio joins its change clause, which is not the same for
// all of them.
void RatioTextsTest::ProfitabilityInterpretation_data()
{
    Columns();
    const auto roe = &FinancialTexts::InterpretReturnOnEquity;
    const auto net = &FinancialTexts::InterpretNetMargin;
    const auto profit = &FinancialTexts::InterpretProfitMargin;
    const auto gross = &FinancialTexts::InterpretGrossMargin;
    const char *roeFarBelow =
        "净资产收益率显著低于行业水平，表明企业利用股东权益获取收益能力极弱，可能处于亏损状态，未能为股东创造价值";
    const char *roeWithin =
        "净资产收益率处合理区间表明企业在盈利能力、资产运营效率及财务杠杆运用间实现平衡，保障股东投入回报的稳定性";
    const char *roeBelow =
        "净资产收益率过低反映企业在盈利能力薄弱、资产运营低效或财务杠杆利用不足等方面存在问题，导致股东投入的回报水平低下";
    const char *roeAbove =
        "净资产收益率较高表明企业在盈利能力、资产运营效率或财务杠杆运用等方面具备显著优势，能以较少股东投入创造超额回报";
    Row("zero is far below", Interpret(roe, 0.0, 0), {0}, roeFarBelow);
    Row("negative is far below", Interpret(roe, -0.2, 0), {0}, roeFarBelow);
    // Zero has to be caught before the band is looked at. Otherwise it would count as within when
    // there is no industry, as it does for interest coverage.
    Row("zero is far below without an industry", Interpret(roe, 0.0, 10), {0}, roeFarBelow);
    // Both ends, 0.15 and 0.25, belong to the band; 0.1499 and 0.2501 below step just outside it.
    Row("lower bound within", Interpret(roe, 0.15, 0), {0}, roeWithin);
    Row("upper bound within", Interpret(roe, 0.25, 0), {0}, roeWithin);
    Row("just below", Interpret(roe, 0.1499, 0), {0}, roeBelow);
    Row("just above", Interpret(roe, 0.2501, 0), {0}, roeAbove);
    Row("short form keeps its blank", Interpret(roe, 0.3, 0), {1}, "ROE 较高彰显企业在盈利、效率或杠杆上的显著优势");
    // Return on equity has no middle ground without an industry: 0 is far below and 0.01 is
    // already above.
    Row("any positive is above without an industry", Interpret(roe, 0.01, 10), {0}, roeAbove);
    Row("profit margin 0.07 within", Interpret(profit, 0.07, 0), {0},
        "利润率较合理表明企业在成本控制、定价策略及运营效率间实现平衡，具备稳定且可持续的盈利水平");
    Row("profit margin 0.05 below", Interpret(profit, 0.05, 0), {0},
        "利润率较低反映企业在成本管控失效、定价能力薄弱、运营效率低下或市场竞争中处于劣势，导致利润空间被挤压");
    Row("profit margin 0.19 above", Interpret(profit, 0.19, 0), {0},
        "利润率较高体现企业在成本控制、定价策略、运营效率或产品竞争力等方面具备显著优势，能以较低投入获取较高利润");
    // The margins do keep a band without an industry. 0.1 is within for net, profit and gross
    // margin, while 0.11 is above for profit and gross margin and 0.16 for net margin.
    Row("net margin 0.1 within without an industry", Interpret(net, 0.1, 10), {0},
        "净利率处合理范围表明企业在成本控制、运营效率及定价能力等方面保持平衡，具备稳定且可持续的利润转化能力");
    Row("net margin 0.16 above without an industry", Interpret(net, 0.16, 10), {0},
        "净利率较高体现企业在成本控制、运营效率、定价能力等方面具备显著优势，能将更多营收转化为实际利润");
    Row("net margin below its range", Interpret(net, 0.02, 0), {0},
        "净利率较低反映企业在成本失控、运营低效、定价能力薄弱等方面存在问题，导致利润转化能力不足");
    Row("profit margin 0.1 within without an industry", Interpret(profit, 0.1, 10), {0},
        "利润率较合理表明企业在成本控制、定价策略及运营效率间实现平衡，具备稳定且可持续的盈利水平");
    Row("profit margin 0.11 above without an industry", Interpret(profit, 0.11, 10), {0},
        "利润率较高体现企业在成本控制、定价策略、运营效率或产品竞争力等方面具备显著优势，能以较低投入获取较高利润");
    Row("gross margin 0.1 within without an industry", Interpret(gross, 0.1, 10), {0},
        "毛利率处于合理范围表明企业在产品定价、成本控制及市场竞争中保持平衡，具备稳定的盈利模式和可持续的经营能力");
    Row("gross margin 0.11 above without an industry", Interpret(gross, 0.11, 10), {0},
        "毛利率过高，体现企业在定价、成本控制或市场垄断等方面具强竞争优势");
    Row("gross margin far below, last ending", Interpret(gross, -0.3, 0), {6}, "毛利率与行业常规水平差距悬殊，盈利模式底层逻辑存在缺陷");
    // Above 100 % (a negative cost): said so, never a strength, drawing nothing.
    Row("gross margin above 100%", Interpret(gross, 1.7027, 0), {},
        "毛利率为 170.27%，超过 100%，营业成本为负数，不反映企业的盈利能力");
    Row("equal above: return on equity says 同时", InterpretChange(roe, 0.3, 0.3, 0), {0, 0},
        "净资产收益率未发生变化，同时净资产收益率较高表明企业在盈利能力、资产运营效率或财务杠杆运用等方面具备显著优势，能以较少股东投入创造超额回报");
    // Equal values split the ratios: return on equity counts them as agreeing with a high
    // standing, profit margin wants a real rise before it says 同时. Sharing one condition would
    // change one of the two texts.
    Row("equal above: profit margin says 但 and 依旧", InterpretChange(profit, 0.3, 0.3, 0), {0, 0},
        "利润率未发生变化，但利润率依旧较高体现企业在成本控制、定价策略、运营效率或产品竞争力等方面具备显著优势，能以较低投入获取较高利润");
    Row("profit margin above and rising says 同时", InterpretChange(profit, 0.4, 0.2, 0), {0, 1},
        "利润率大幅提升，同时利润率较高表明企业主营业务盈利能力突出");
    // -0.01 against -0.05 is a rise of 0.04 on a base of 0.05, thus 80 %. The far-below text takes
    // 但 but leaves 依旧 out, unlike the plain low standing two rows down.
    Row("far below and rising: 但 without 依旧", InterpretChange(net, -0.01, -0.05, 0), {0, 0},
        "净利率大幅提升，但净利率远低于行业，盈利模式存疑");
    // The same amounts exchanged give a fall of 400 %, which agrees with the poor standing.
    Row("far below and falling: 同时", InterpretChange(net, -0.05, -0.01, 0), {0, 0},
        "净利率大幅降低，同时净利率远低于行业，盈利模式存疑");
    Row("below and rising: 但 and 依旧", InterpretChange(net, 0.02, 0.01, 0), {0, 0},
        "净利率大幅提升，但净利率依旧较低反映企业在成本失控、运营低效、定价能力薄弱等方面存在问题，导致利润转化能力不足");
}

// The debt ratio is judged by its band alone, 0.4 to 0.6 for industry 0. The other two add limits
// of their own: 2 for the quick ratio, 1 and 3 for the current ratio.
void RatioTextsTest::SolvencyInterpretation_data()
{
    Columns();
    const auto debt = &FinancialTexts::InterpretDebtRatio;
    const auto quick = &FinancialTexts::InterpretQuickRatio;
    const auto current = &FinancialTexts::InterpretCurrentRatio;
    const char *debtWithin = "资产负债率处于合理范围，说明企业负债与资产结构匹配良好，既能适度利用财务杠杆提升收益，也能有效控制财务风险，保障稳健经营";
    const char *debtBelow = "资产负债率过小意味着企业未能充分利用财务杠杆扩大经营规模，资金使用效率偏低，过度保守影响盈利能力";
    const char *debtAbove = "资产负债率过大意味着企业负债占比过高，财务风险显著增加，面临偿债压力、融资受限及经营灵活性下降等问题";
    Row("debt 0.4 within", Interpret(debt, 0.4, 0), {0}, debtWithin);
    Row("debt 0.6 within", Interpret(debt, 0.6, 0), {0}, debtWithin);
    Row("debt 0.39 below", Interpret(debt, 0.39, 0), {0}, debtBelow);
    Row("debt 0.61 above", Interpret(debt, 0.61, 0), {0}, debtAbove);
    Row("negative debt ratio below", Interpret(debt, -0.1, 0), {0}, debtBelow);
    // With no industry 0 is the whole band, so a company without debt reads as within, although
    // 0.39 is too low for industry 0.
    Row("debt 0 within without an industry", Interpret(debt, 0.0, 10), {0}, debtWithin);
    Row("positive debt above without an industry", Interpret(debt, 0.01, 10), {0}, debtAbove);
    Row("negative debt below without an industry", Interpret(debt, -0.01, 10), {0}, debtBelow);
    const char *quickBelow = "速动比率过低，企业面临短期偿债压力";
    const char *quickWithin = "速动比率处于合理范围，说明企业短期偿债能力与资金利用效率相对平衡，财务结构稳健且符合行业特性";
    const char *quickHigh = "速动比率较高，意味着企业具备即时偿还短期债务的能力，财务风险较低";
    const char *quickTooHigh = "速动比率过高，意味着资金利用效率不足，存在过多闲置流动资产";
    Row("quick 0.49 below", Interpret(quick, 0.49, 0), {0}, quickBelow);
    Row("quick 0.5 within", Interpret(quick, 0.5, 0), {0}, quickWithin);
    Row("quick 1 within", Interpret(quick, 1.0, 0), {0}, quickWithin);
    // Between the end of the band at 1 and the limit of 2 lies a separate, favourable standing; 2
    // itself still belongs to it.
    Row("quick 1.5 high", Interpret(quick, 1.5, 0), {0}, quickHigh);
    Row("quick 2 high", Interpret(quick, 2.0, 0), {0}, quickHigh);
    Row("quick 2.01 too high", Interpret(quick, 2.01, 0), {0}, quickTooHigh);
    // The band of industry 6 reaches past 2.2, yet the limit of 2 wins. That test has to come
    // before the band, or this value would read as within.
    Row("quick 2.2 too high inside a wider band", Interpret(quick, 2.2, 6), {0}, quickTooHigh);
    Row("quick negative below without an industry", Interpret(quick, -0.1, 10), {0}, quickBelow);
    Row("quick 0 within without an industry", Interpret(quick, 0.0, 10), {0}, quickWithin);
    Row("quick 1.5 high without an industry", Interpret(quick, 1.5, 10), {0}, quickHigh);
    // The change clause speaks of 快速偿债能力 and the explanation of 速动比率, so the two halves use
    // different names. 1.5 against 1.0 is exactly 50 % and therefore large.
    Row("quick change clause names solvency speed", InterpretChange(quick, 1.5, 1.0, 0), {0, 0},
        "快速偿债能力大幅提升，同时速动比率较高，意味着企业具备即时偿还短期债务的能力，财务风险较低");
    const char *tooLow = "本期流动比率值过低，意味着企业无法及时变现资产偿还债务，存在违约风险";
    const char *slightlyBelow = "本期流动比率比行业合理值稍小，表明企业偿债能力存在一定风险，但尚未完全丧失流动性";
    const char *reasonable = "本期流动比率处于合理状态，表明企业债务违约风险低";
    const char *slightlyAbove = "本期流动比率比行业合理值稍大，表明企业偿债能力稳健，资产流动性管理处于合理偏保守状态";
    // For industry 0 the steps are: 0.99 too low, 1 and 1.4 slightly below, 1.5 to 2.5 reasonable,
    // 2.6 and 3 slightly above, 3.01 too high. The limits 1 and 3 do not themselves count as
    // extremes.
    Row("current 0.99 too low", Interpret(current, 0.99, 0), {0}, tooLow);
    Row("current 1 slightly below", Interpret(current, 1.0, 0), {0}, slightlyBelow);
    Row("current 1.4 slightly below", Interpret(current, 1.4, 0), {0}, slightlyBelow);
    Row("current 1.5 reasonable", Interpret(current, 1.5, 0), {0}, reasonable);
    Row("current 2.5 reasonable", Interpret(current, 2.5, 0), {0}, reasonable);
    Row("current 2.6 slightly above", Interpret(current, 2.6, 0), {0}, slightlyAbove);
    Row("current 3 slightly above", Interpret(current, 3.0, 0), {0}, slightlyAbove);
    // The value that was slightly above for industry 0 is reasonable here, so the middle steps
    // move with the industry.
    Row("current 3 reasonable for software", Interpret(current, 3.0, 4), {0}, reasonable);
    Row("current 2 slightly above without an industry", Interpret(current, 2.0, 10), {0}, slightlyAbove);
    // Beyond 3 the wording depends on the statements: without 存货 the text blames idle cash alone,
    // with it the next row names cash and stock.
    Row("current 3.01 without inventory", Interpret(current, 3.01, 0), {0}, "本期流动比率过大，表明资产利用效率低下（如现金闲置）");
    Row("current 3.01 with inventory", Interpret(current, 3.01, 0, WithInventory()), {1},
        "本期流动比率过高，说明资产利用效率低（如现金 / 存货闲置）");
    // 0.8 against 0.6 is a rise of a third, but the ratio is still under 1, so the clause is
    // joined by 但 and 依旧 lands between 值 and 过低.
    Row("too low and rising: 但 and 依旧", InterpretChange(current, 0.8, 0.6, 0), {0, 0},
        "短期偿债能力显著提升，但本期流动比率值依旧过低，意味着企业无法及时变现资产偿还债务，存在违约风险");
    Row("too low and falling: 同时", InterpretChange(current, 0.8, 0.9, 0), {0, 1},
        "短期偿债能力轻微下降，同时本期流动比率过低，存在违约风险");
    // In this sentence other words stand between the name and the verdict, so 依旧 has to go
    // directly before 稍大 and not behind the ratio's name.
    Row("slightly above and falling puts the still-word inside", InterpretChange(current, 2.6, 2.8, 0), {0, 0},
        "短期偿债能力轻微下降，但本期流动比率比行业合理值依旧稍大，表明企业偿债能力稳健，资产流动性管理处于合理偏保守状态");
    Row("equal values: 同时", InterpretChange(current, 2.6, 2.6, 0), {0, 0},
        "短期偿债能力未发生变化，同时本期流动比率比行业合理值稍大，表明企业偿债能力稳健，资产流动性管理处于合理偏保守状态");
}

// Verdicts take no comparison, so a row holds a single index. JudgeCurrentRatio receives the
// inventory as a number instead of a statement set, and its texts do without the 本期 of the
// interpretations.
void RatioTextsTest::SolvencyJudgement_data()
{
    Columns();
    const auto debt = [](double ratio, IndustryIndex industry) {
        return TextOperation([=](const FinancialTexts &t) { return t.JudgeDebtRatio(ratio, industry); });
    };
    const auto quick = [](double ratio, IndustryIndex industry) {
        return TextOperation([=](const FinancialTexts &t) { return t.JudgeQuickRatio(ratio, industry); });
    };
    const auto current = [](double ratio, double inventory, IndustryIndex industry) {
        return TextOperation([=](const FinancialTexts &t) { return t.JudgeCurrentRatio(ratio, inventory, industry); });
    };
    const char *debtWithin = "资产负债率处于合理范围，说明企业负债与资产结构匹配良好，既能适度利用财务杠杆提升收益，也能有效控制财务风险，保障稳健经营";
    Row("debt 0.4 within", debt(0.4, 0), {0}, debtWithin);
    Row("debt 0.6 within", debt(0.6, 0), {0}, debtWithin);
    Row("debt 0.61 above", debt(0.61, 0), {0},
        "资产负债率过大意味着企业负债占比过高，财务风险显著增加，面临偿债压力、融资受限及经营灵活性下降等问题");
    Row("debt 0.39 below", debt(0.39, 0), {0},
        "资产负债率过小意味着企业未能充分利用财务杠杆扩大经营规模，资金使用效率偏低，过度保守影响盈利能力");
    Row("debt 0 within without an industry", debt(0.0, 10), {0}, debtWithin);
    // NaN fails both the low and the high test and is left as within, just as interest coverage
    // treats it.
    Row("debt not a number within", debt(std::nan(""), 0), {0}, debtWithin);
    Row("quick 2.2 too high for modern services", quick(2.2, 6), {0}, "速动比率过高，意味着资金利用效率不足，存在过多闲置流动资产");
    Row("quick 1.2 high for consumer retail", quick(1.2, 0), {0}, "速动比率较高，意味着企业具备即时偿还短期债务的能力，财务风险较低");
    Row("quick below", quick(0.3, 0), {0}, "速动比率过低，企业面临短期偿债压力");
    Row("current 0.99 too low", current(0.99, 0, 4), {0}, "流动比率过低，意味着企业无法及时变现资产偿还债务，存在债务违约风险");
    Row("current 3.01 cash only", current(3.01, 0, 0), {0}, "流动比率过大，表明资产利用效率低下（如现金闲置）");
    // Index 10 asks for the eleventh phrasing. The inventory of 10 selects the list that mentions
    // 存货, where 0 in the row above selects the one about cash alone.
    Row("current 3.01 with inventory", current(3.01, 10, 0), {10},
        "流动比率过高，意味着资产未充分周转（现金 / 存货闲置问题突出）");
    Row("current 3 reasonable for software", current(3.0, 0, 4), {0}, "流动比率处于合理状态，表明企业债务违约风险低");
    Row("current 2.5 reasonable at the tolerance", current(2.5, 0, 0), {0}, "流动比率处于合理状态，表明企业债务违约风险低");
    Row("current 2.6 slightly above", current(2.6, 0, 0), {0},
        "流动比率比行业合理值稍大，表明企业偿债能力稳健，资产流动性管理处于合理偏保守状态");
    Row("current 1.4 slightly below", current(1.4, 0, 0), {0},
        "流动比率比行业合理值稍小，表明企业偿债能力存在一定风险，但尚未完全丧失流动性");
    Row("current 2 slightly above without an industry", current(2.0, 0, 10), {0},
        "流动比率比行业合理值稍大，表明企业偿债能力稳健，资产流动性管理处于合理偏保守状态");
    // For the current ratio the standing left over when the comparisons fail is slightly below,
    // not reasonable. Reordering the tests for the steps could change this row.
    Row("current not a number slightly below", current(std::nan(""), 0, 0), {0},
        "流动比率比行业合理值稍小，表明企业偿债能力存在一定风险，但尚未完全丧失流动性");
}

void RatioTextsTest::ImprovementDirection_data()
{
    Columns();
    // The callable takes its statements from NoInventory, whose static lifetime lets it run after
    // this slot has ended.
    const auto direction = [](CharacteristicTagId tag) {
        return TextOperation([=](const FinancialTexts &t) {
            return t.ImprovementDirectionPhrase(NoInventory(), tag, 0);
        });
    };
    Row("allocation", direction(5), {1}, "资产布局优化");
    Row("liquidity shares the allocation phrasings", direction(7), {3}, "资产布局优化");
    Row("inventory turnover marker", direction(58), {0}, "存货周转效率");
    Row("receivable turnover marker", direction(59), {4}, "赊销款周转水平");
    Row("gross margin", direction(30), {3}, "加价控费提毛利");
    // An empty text with an empty index list means the lookup must return before it draws. 60 and
    // -1 below take the same path, so ids outside the table on either side have to be tolerated.
    Row("tag without a direction", direction(0), {}, "");
    Row("another tag without one", direction(6), {}, "");
    Row("beyond the markers", direction(60), {}, "");
    Row("negative", direction(-1), {}, "");
}

// Bounds include their upper end, so 10 stands for eleven phrasings. A definition that drew twice
// would add a fourth entry to the list.
void RatioTextsTest::DefinitionsDrawOnce()
{
    ScriptedPicker picker({0, 0, 0});
    const ScopedRandomPicker installed(picker);
    const FinancialTexts texts;
    QCOMPARE(texts.DefineCurrentRatio(),
             QStringLiteral("评估企业流动资产对流动负债的覆盖能力，反映企业短期内（通常为 1 年）偿还债务的能力"));
    QCOMPARE(texts.DefineQuickRatio(),
             QStringLiteral("反映企业在短期内（通常指1 年内）用变现能力最强的资产偿还流动负债的能力"));
    QCOMPARE(texts.DefineDebtRatio(), QStringLiteral("企业负债总额与资产总额的比率，反映企业负债水平、资本结构及偿债能力"));
    QCOMPARE(picker.Bounds(), std::vector<quint32>({10, 10, 10}));
}

QTEST_GUILESS_MAIN(RatioTextsTest)
#include "ratio_texts_test.moc"
