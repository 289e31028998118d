/*
 * Checks the text and risk level that TaxesPayableTaxRiskOverview gives for a set of financial
 * statements. Each data row pairs statements, an industry and a taxpayer type with the full
 * expected wording, usually findings followed by the closing paragraph for the level. Many rows
 * start from neutral statements, which raise no finding, and change one figure so that a single
 * rule answers. The test function installs a scripted picker before the call, which fixes the
 * choice of wording, and afterwards looks at the bounds of the draws made.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

// The newline and the indentation are part of the expected text, since rows compare whole strings.
// kSeparator is initialised from this constant and has to stay below it.
const QString kBreak = QStringLiteral("</p>\n                <p class=\"text-gray-600 text-lg\">");
const QString kSeparator = QStringLiteral("；") + kBreak;
// Indexed by risk level: 0 without a finding, 1 for a limited risk, 2 for a serious one. The order
// is therefore fixed, and a row's level must agree with the closing its text ends in.
const QStringList kClosings{QStringLiteral("企业的应交税费相关参数在金额规模上与企业经营体量、业务状况呈现合理匹配，引起税务风险的概率相对较低；企业仍需以合规为核心前提，持续强化对各税费项目的全流程管理，动态关注税收政策调整对核算逻辑的影响，确保计税依据的准确性、申报流程的规范性及税费缴纳的及时性，从根源上规避因潜在疏漏引发的税务合规风险，筑牢合规运营的基础防线"), QStringLiteral("针对以上描述的潜在风险，应全面启动风险核查机制，聚焦于是否存在计税依据确认失准、税收优惠政策滥用、跨期费用违规列支等不合规行为，通过比对历史数据、校验核算逻辑、核查原始凭证等方式进行穿透式排查。一旦查实违规事项，需第一时间制定针对性整改方案，包括但不限于调整错误的账务处理、重新梳理计税基础、规范纳税申报流程、足额补缴税款及滞纳金等，确保在最短时间内纠正偏差，彻底消除风险隐患，推动企业税务管理全面回归合规轨道，为可持续经营筑牢税务合规根基"),
                            QStringLiteral("针对以上描述的相关税务风险，企业应迅速组建专项核查团队，全面梳理过往税务处理流程，重点排查是否存在计税依据虚增或虚减、税收优惠政策适用条件不符却违规享受、成本费用跨期结转不合规等不合规行为。在核查过程中，需结合原始凭证校验、历史数据比对、业务流程追溯等方式，确保风险点无遗漏。一旦确认存在违规行为，务必第一时间制定涵盖账务调整、税额补缴、流程优化、责任认定的全方位整改方案，通过修正错误的会计处理、重新计算应纳税额、规范纳税申报表单填报、足额缴纳税款及滞纳金等具体举措，在最短时间内完成整改闭环，彻底消除风险病灶，推动企业税务管理体系全面回归合规轨道，为长期稳定运营构建坚实的税务合规保障")};

// The separator follows the last finding too, so the closing starts a paragraph of its own. An
// empty list leaves just the closing. The level must be 0 to 2, as at() accepts no other index.
QString Findings(const QStringList &findings, int level)
{
    QString text;
    for (const QString &finding : findings)
        text += finding + kSeparator;
    return text + kClosings.at(level);
}

// 元, revenue 100 万, balance 40 万 (above the size limit, share 40 %),
// surcharges and income tax 2 万 each: no finding and no all-clear.
StatementBuilder Neutral()
{
    // Surcharges and income tax are both 2 % of revenue (20000 / 1000000). A row that changes
    // revenue has to move these two with it, or their own share rules may answer as well.
    return StatementBuilder()
        .Unit(QStringLiteral("元"))
        .Item(QStringLiteral("应交税费"), 0, 400000)
        .Line(IncomeLine::Revenue, 1000000)
        .Line(IncomeLine::TaxesAndSurcharges, 20000)
        .Line(IncomeLine::TotalProfit, 100000)
        .Line(IncomeLine::IncomeTaxExpense, 20000);
}

FinancialStatementSet WithBalance(double balance)
{
    StatementBuilder builder = Neutral();
    FinancialStatementSet set = builder.Set();
    // Neutral adds a single item, so first() is the taxes-payable one. Another item put in front
    // of it there would make the rows built here change the wrong figure.
    set.items.first().closing = balance;
    return set;
}

} // namespace

class TaxesPayableOverviewTest : public QObject
{
    Q_OBJECT

private slots:
    void Overview_data();
    void Overview();
};

void TaxesPayableOverviewTest::Overview_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<unsigned>("industry");
    QTest::addColumn<int>("taxpayerType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");

    // 100 元 on a revenue of 1000000 元: 100 / 10000 = 0.01 万 and 100 / 1000000 = 0.01 %, so amount
    // and share show the same digits.
    const QString lowSmall = QStringLiteral("应交税费 0.01 万元，金额虽不高，但占营业收入比例仅 0.01%，显著低于行业常规税负水平，其税务风险主要源于税负率异常可能反映的计税合规性问题，例如存在少量收入未足额计税、成本费用扣除边界把控不严谨或优惠政策适用存在细微偏差等情况；不过由于涉及的税款金额较小，通常不会构成重大偷逃税行为，整体风险处于有限范围");

    // The statements have no revenue line, which reads as 0. This case takes precedence over the
    // balance: -80 would otherwise bring the wording for a negative balance. No closing paragraph
    // follows the text.
    QTest::newRow("revenue 0, whatever the balance")
        << StatementBuilder().Item(QStringLiteral("应交税费"), 0, -80).Set() << 1u << 0
        << QStringLiteral("由于利润表中营业收入为 0，而应交税费的核算与营业收入存在密切关联 —— 无论是增值税等流转税基于营业收入计算，还是企业所得税与收入所形成的利润直接相关。") + kBreak + QStringLiteral("在缺乏营业收入这一核心基础数据的情况下，无法通过收入与税费的配比关系、税负率等关键指标分析税费计提的合理性，因此暂无法对应交税费的税务风险作出较为准确的评估") << 0;
    // Balance 20 %, surcharges 2 % and income tax 3 % of revenue. The all-clear statements below
    // differ in two lines, surcharges 2000 and income tax 20000. Nothing is reported here, but the
    // all-clear is withheld too, which leaves the bare closing for level 0.
    QTest::newRow("income tax above the ceiling: no all-clear, no finding")
        << StatementBuilder()
               .Unit(QStringLiteral("元"))
               .Item(QStringLiteral("应交税费"), 0, 200000)
               .Line(IncomeLine::Revenue, 1000000)
               .Line(IncomeLine::TaxesAndSurcharges, 20000)
               .Line(IncomeLine::IncomeTaxExpense, 30000)
               .Set()
        << 1u << 0 << kClosings.at(0) << 0;
    // Used by two rows that differ only in taxpayer type: type 1 gets advice on input tax
    // deduction, type 0 does not. The all-clear text takes the place of the closing paragraph.
    const auto clear = StatementBuilder()
                           .Unit(QStringLiteral("元"))
                           .Item(QStringLiteral("应交税费"), 0, 200000)
                           .Line(IncomeLine::Revenue, 1000000)
                           .Line(IncomeLine::TaxesAndSurcharges, 2000)
                           .Line(IncomeLine::IncomeTaxExpense, 20000)
                           .Set();
    QTest::newRow("all-clear, general taxpayer")
        << clear << 1u << 1 << QStringLiteral("当前应交税费规模与营业收入的配比处于行业合理区间，且与企业经营规模、业务结构相匹配，因此税务风险整体较低。") + kBreak + QStringLiteral("企业后续仍需关注税费计算的准确性（如进项抵扣合规性、优惠政策适用条件变化）、申报时限把控及税会差异的及时调整，建议通过定期自查、跟进税收政策更新、规范凭证管理等方式，持续保持合规状态，避免因操作疏漏引发税务违规风险") << 0;
    QTest::newRow("all-clear, small-scale")
        << clear << 1u << 0 << QStringLiteral("当前应交税费规模与营业收入的配比处于行业合理区间，且与企业经营规模、业务结构相匹配，因此税务风险整体较低。") + kBreak + QStringLiteral("企业后续仍需关注税费计算的准确性（如优惠政策适用条件变化）、申报时限把控及税会差异的及时调整，建议通过定期自查、跟进税收政策更新、规范凭证管理等方式，持续保持合规状态，避免因操作疏漏引发税务违规风险") << 0;
    // With neither a taxes-payable item nor a surcharges line both read as 0, and each gives a
    // finding, the balance first. 500000 / 10000 = 50.00 万 stands in both sentences.
    QTest::newRow("no taxes-payable item, revenue 50 万")
        << StatementBuilder().Unit(QStringLiteral("元")).Line(IncomeLine::Revenue, 500000).Set() << 0u << 0
        << Findings({QStringLiteral("营业收入 50.00 万但应交税费为 0，最大税务风险在于可能存在隐瞒收入、虚增成本费用或违规适用税收优惠等虚假申报行为，易被认定为通过不正当手段逃避纳税义务，面临追缴税款、加收滞纳金及罚款的风险，情节严重的可能涉及刑事责任"),
                     QStringLiteral("营收 50.00 万而税金及附加为 0，可能存在应税项目却未计提税金及附加（如隐瞒增值税应税收入导致附加税费为 0，或错误适用免税政策），属于计税违规，可能被认定为通过少计税费逃避纳税义务")},
                    2)
        << 2;
    // The older item name counts when the first item stands at 0: the text shows -2000 / 10000 =
    // -0.20 万.
    QTest::newRow("应交税费 0, 应交税金 -2000 元: small negative")
        << StatementBuilder()
               .Unit(QStringLiteral("元"))
               .Item(QStringLiteral("应交税费"), 0, 0)
               .Item(QStringLiteral("应交税金"), 0, -2000)
               .Line(IncomeLine::Revenue, 1000000)
               .Line(IncomeLine::TaxesAndSurcharges, 20000)
               .Line(IncomeLine::IncomeTaxExpense, 20000)
               .Set()
        << 1u << 0 << Findings({QStringLiteral("期末应交税费为 -0.20 万，最大税务风险在于计税操作合规性问题，可能是前期预缴税款略超实际应纳税额后，未按规定流程调整，或存在税收优惠适用边界把控不严等情况，虽短期内因金额较小引发预警的概率较低，但仍可能被税务机关要求说明差异原因，若无法提供合理解释，将面临税额追缴、滞纳金补缴风险，还可能影响纳税信用评分")}, 1) << 1;
    // Amounts under 100 in size are printed in 元 instead of 万. For type 1 the text also names
    // wrongly deducted input tax, which the -2000 row for type 0 leaves out.
    QTest::newRow("tiny negative balance, general taxpayer")
        << WithBalance(-99) << 1u << 1 << Findings({QStringLiteral("期末应交税费为 -99.00 元，最大税务风险在于计税操作合规性问题，可能是前期预缴税款略超实际应纳税额后，未按规定流程调整，或存在小额进项税额抵扣不合规（如个别不应抵扣项目误抵扣）、税收优惠适用边界把控不严等情况，虽短期内因金额较小引发预警的概率较低，但仍可能被税务机关要求说明差异原因，若无法提供合理解释，将面临税额追缴、滞纳金补缴风险，还可能影响纳税信用评分")}, 1) << 1;
    // One cent past 300000 is large and raises the level to 2, although it prints as -30.00 万 just
    // like the next row. That row, at exactly -300000, stays at level 1, so the limit belongs to
    // the small case.
    QTest::newRow("large negative balance, small-scale")
        << WithBalance(-300000.01) << 1u << 0 << Findings({QStringLiteral("小规模企业应交税费期末出现大额负数（-30.00 万），多源于 “预缴税款超额” 与 “违规优惠叠加” 的双重影响，前期可能因业务预判等原因缴纳了超出实际应纳税额的款项；后期又通过违规手段（如虚构符合免税条件的业务、拆分收入套取优惠等）虚假申报免税金额，导致计算的应纳税额大幅减少甚至为负，这种操作的核心风险在于，违规享受优惠政策的行为会被认定为虚假申报，不仅需追缴已退税款（或冲抵的预缴税款）、加收滞纳金，还将面临罚款；超额预缴若与虚假申报直接关联，可能被定性为通过 “先预缴再虚假退税” 套取国家税款，进一步影响纳税信用等级，情节严重的还可能被纳入税务重点监控名单")}, 2)
        << 2;
    QTest::newRow("300000 元 negative is not large")
        << WithBalance(-300000) << 1u << 1 << Findings({QStringLiteral("期末应交税费为 -30.00 万，最大税务风险在于计税操作合规性问题，可能是前期预缴税款略超实际应纳税额后，未按规定流程调整，或存在小额进项税额抵扣不合规（如个别不应抵扣项目误抵扣）、税收优惠适用边界把控不严等情况，虽短期内因金额较小引发预警的概率较低，但仍可能被税务机关要求说明差异原因，若无法提供合理解释，将面临税额追缴、滞纳金补缴风险，还可能影响纳税信用评分")}, 1) << 1;
    // Balance and surcharges are both 0 here, yet a revenue of 999 元 is too small for either rule.
    // The next row passes that limit with -1000 元, so the size counts and not the sign.
    QTest::newRow("zero balance, revenue 999 元: no finding")
        << StatementBuilder().Unit(QStringLiteral("元")).Line(IncomeLine::Revenue, 999).Set() << 1u << 0
        << kClosings.at(0) << 0;
    QTest::newRow("zero balance, revenue -1000 元")
        << StatementBuilder().Unit(QStringLiteral("元")).Line(IncomeLine::Revenue, -1000).Set() << 1u << 0
        << Findings({QStringLiteral("营收仅 -0.10 万且应交税费为 0，最大税务风险在于可能存在税收优惠政策适用不合规（如超范围套用免税政策）或计税依据填报错误（如未如实区分应税与免税收入）的情况，虽因金额小引发预警概率低，但仍可能被税务机关要求说明零税费合理性"),
                     QStringLiteral("营收 -0.10 万且金额较小，对应的税金及附加为 0，可能存在应税业务却未计提税金及附加（如未如实申报增值税导致附加税费为 0，或错误套用免税政策）的计税违规行为，不过由于营收规模小，引发预警概率较低，整体风险处于较低水平")},
                    1)
        << 1;
    // 50 元 is a lower share of revenue than 100 元 (0.005 % against 0.01 %), yet only the larger
    // amount is reported: a very small balance is ignored whatever its ratio.
    QTest::newRow("balance 50 元 below the floor: no finding")
        << WithBalance(50) << 1u << 0 << kClosings.at(0) << 0;
    QTest::newRow("balance 100 元 below the floor")
        << WithBalance(100) << 1u << 0 << Findings({lowSmall}, 1) << 1;
    // Research expenses count only above 10000 元. At the limit the text stays as without them; one
    // cent more, in the next row, adds them to the possible causes.
    QTest::newRow("research 10000 元 is not present")
        << [] {
               FinancialStatementSet set = WithBalance(100);
               set.figures.Line(IncomeLine::ResearchExpenses).current = 10000;
               return set;
           }()
        << 1u << 0 << Findings({lowSmall}, 1) << 1;
    QTest::newRow("research 10000.01 元 is present")
        << [] {
               FinancialStatementSet set = WithBalance(100);
               set.figures.Line(IncomeLine::ResearchExpenses).current = 10000.01;
               return set;
           }()
        << 1u << 0 << Findings({QStringLiteral("应交税费 0.01 万元，金额虽不高，但占营业收入比例仅 0.01%，显著低于行业常规税负水平，其税务风险主要源于税负率异常可能反映的计税合规性问题，例如存在少量收入未足额计税、成本费用扣除边界把控不严谨、研发费用的违规加计扣除或优惠政策适用存在细微偏差等情况；不过由于涉及的税款金额较小，通常不会构成重大偷逃税行为，整体风险处于有限范围")}, 1) << 1;
    // 300001 / 100000000 prints as 0.3 %, and the amount as 30.00 万. Surcharges and income tax are
    // raised to 0.2 % and 2 % of the new revenue so that they give no finding of their own.
    QTest::newRow("large balance under the floor")
        << [] {
               FinancialStatementSet set = WithBalance(300001);
               set.figures.Line(IncomeLine::Revenue).current = 100000000;
               set.figures.Line(IncomeLine::TaxesAndSurcharges).current = 200000;
               set.figures.Line(IncomeLine::IncomeTaxExpense).current = 2000000;
               return set;
           }()
        << 1u << 0 << Findings({QStringLiteral("应交税费金额 30.00 万但占营收比例仅 0.3%，显著低于同行业正常税负水平，最大税务风险在于可能存在隐瞒应税收入、虚增可抵扣成本费用、违规扩大税收优惠适用范围等避税或逃税行为；这种异常低的税负率易引发税务机关关注，被认定为通过人为调控减少纳税义务，进而面临税务稽查；情节严重的还可能因涉嫌逃税承担刑事责任，同时纳税信用等级也会受到严重影响")}, 2) << 2;
    // The same balance gives a finding for industry 1. With a floor of 0 a positive share of
    // revenue can never lie below it.
    QTest::newRow("industry above 9: every floor is 0")
        << WithBalance(100) << 10u << 0 << kClosings.at(0) << 0;
    // The unit is matched as a whole string: with a trailing space it is no longer 元, so the
    // figures count as 万 already. -0.5 is printed undivided and does not get the 元 wording for
    // tiny amounts.
    QTest::newRow("a 万元 unit other than 元 has no tiny case")
        << StatementBuilder()
               .Unit(QStringLiteral("元 "))
               .Item(QStringLiteral("应交税费"), 0, -0.5)
               .Line(IncomeLine::Revenue, 100)
               .Line(IncomeLine::TaxesAndSurcharges, 2)
               .Line(IncomeLine::IncomeTaxExpense, 2)
               .Set()
        << 1u << 0 << Findings({QStringLiteral("期末应交税费为 -0.50 万，最大税务风险在于计税操作合规性问题，可能是前期预缴税款略超实际应纳税额后，未按规定流程调整，或存在税收优惠适用边界把控不严等情况，虽短期内因金额较小引发预警的概率较低，但仍可能被税务机关要求说明差异原因，若无法提供合理解释，将面临税额追缴、滞纳金补缴风险，还可能影响纳税信用评分")}, 1) << 1;

    // Overwrites the surcharges alone. Balance, revenue and income tax keep their neutral values,
    // so a finding can only come from the surcharges rules.
    const auto surcharges = [](double t) {
        FinancialStatementSet set = Neutral().Set();
        set.figures.Line(IncomeLine::TaxesAndSurcharges).current = t;
        return set;
    };
    // Negative surcharges turn large beyond 100000, where the balance needs 300000. This row and
    // the next both print -10.00 万; wording and level tell them apart.
    QTest::newRow("surcharges -100000 元 is a small negative")
        << surcharges(-100000) << 1u << 0 << Findings({QStringLiteral("利润表中税金及附加出现 -10.00 万的小额负数，通常是前期计提税费时存在小幅高估，后期根据实际计税结果进行冲减调整所致，其税务风险主要在于这种调整可能反映出前期计税基础不够严谨，例如对适用税率、计税依据的判断存在细微偏差，或未及时跟进政策变动导致计提不准确；不过由于金额较小，一般不会涉及重大违规")}, 1) << 1;
    QTest::newRow("surcharges -100000.01 元 is large")
        << surcharges(-100000.01) << 1u << 0 << Findings({QStringLiteral("利润表中税金及附加出现 -10.00 万的较大负数，通常源于前期多计提税费后的大额冲减，其最大税务风险在于，大额冲减可能掩盖了前期计税错误或违规计提的问题 —— 例如，前期通过虚增税金及附加调节利润（如虚提税费以减少当期利润、规避所得税），后期再以 “调整” 名义冲销，本质上属于通过会计处理操纵税负和利润的行为；或前期计提依据不合规（如对不应计入税金及附加的税费错误计提），后期冲减时仍未纠正计税基础的违规性；此类行为易被认定为通过虚假申报或会计舞弊影响纳税准确性，容易引起税务稽查")}, 2)
        << 2;
    QTest::newRow("surcharges -99.99 元 is tiny")
        << surcharges(-99.99) << 1u << 0 << Findings({QStringLiteral("利润表中税金及附加出现 -99.99 元的小额负数，通常是前期计提税费时存在小幅高估，后期根据实际计税结果进行冲减调整所致，其税务风险主要在于这种调整可能反映出前期计税基础不够严谨，例如对适用税率、计税依据的判断存在细微偏差，或未及时跟进政策变动导致计提不准确；不过由于金额较小，一般不会涉及重大违规")}, 1) << 1;
    QTest::newRow("surcharges -100 元 in 万")
        << surcharges(-100) << 1u << 0 << Findings({QStringLiteral("利润表中税金及附加出现 -0.01 万的小额负数，通常是前期计提税费时存在小幅高估，后期根据实际计税结果进行冲减调整所致，其税务风险主要在于这种调整可能反映出前期计税基础不够严谨，例如对适用税率、计税依据的判断存在细微偏差，或未及时跟进政策变动导致计提不准确；不过由于金额较小，一般不会涉及重大违规")}, 1) << 1;
    QTest::newRow("surcharges 0 with revenue 40 万 weighs 1")
        << [] {
               FinancialStatementSet set = Neutral().Set();
               set.figures.Line(IncomeLine::TaxesAndSurcharges).current = 0;
               set.figures.Line(IncomeLine::Revenue).current = 400000;
               set.figures.Line(IncomeLine::IncomeTaxExpense).current = 8000;
               return set;
           }()
        << 1u << 0 << Findings({QStringLiteral("营收 40.00 万而税金及附加为 0，可能存在应税项目却未计提税金及附加（如隐瞒增值税应税收入导致附加税费为 0，或错误适用免税政策），属于计税违规，可能被认定为通过少计税费逃避纳税义务")}, 1) << 1;
    QTest::newRow("surcharges 1000 元 against 100 万")
        << surcharges(1000) << 1u << 0
        << Findings({QStringLiteral("税金及附加 0.10 万元，金额虽不高，但占营收比例仅 0.1% 处于偏低水平，存在一定税务风险，可能反映出计税环节的潜在问题，例如增值税等主税的计税依据存在少量隐瞒（如部分应税收入未足额申报），导致以主税为基数的附加税费相应减少；或存在对免税政策的过度适用，将部分应税业务错误归入免税范围，从而压低了税金及附加总额；不过涉及金额较小，引发重大预警概率较低")}, 1) << 1;
    QTest::newRow("surcharges 50 元 under the ratio: no finding") << surcharges(50) << 1u << 0 << kClosings.at(0) << 0;

    // Surcharges follow revenue at one fiftieth, 2 %, so a row can change revenue without setting
    // off their rules: 2000000 gives 40000. The balance stays at 400000.
    const auto incomeTax = [](double i, double profit, double revenue) {
        FinancialStatementSet set = Neutral().Set();
        set.figures.Line(IncomeLine::IncomeTaxExpense).current = i;
        set.figures.Line(IncomeLine::TotalProfit).current = profit;
        set.figures.Line(IncomeLine::Revenue).current = revenue;
        set.figures.Line(IncomeLine::TaxesAndSurcharges).current = revenue / 50;
        return set;
    };
    QTest::newRow("income tax -50 元: no finding") << incomeTax(-50, 1, 1000000) << 1u << 0 << kClosings.at(0) << 0;
    QTest::newRow("income tax -500 元")
        << incomeTax(-500, 1, 1000000) << 1u << 0
        << Findings({QStringLiteral("所得税费用为 -0.05 万，若源于前期预缴所得税时的小幅多缴（本期申请退税或抵减）、合规范围内的小额亏损结转，或对递延所得税资产的合理调整（如前期计提的递延资产因实际税负变化转回），且相关凭证和计税依据完整合规，则风险较低；但若是通过虚增小额成本费用、违规确认可抵扣项目等方式人为制造负数（如虚构少量费用以虚增亏损），则属于计税违规；不过由于金额较小，引发预警的概率较低，整体风险处于有限范围")}, 1) << 1;
    QTest::newRow("income tax -300000.01 元")
        << incomeTax(-300000.01, 1, 1000000) << 1u << 0
        << Findings({QStringLiteral("所得税费用为 -30.00 万，通常意味着企业当期存在大额可抵扣亏损结转、前期多缴所得税的退税或递延所得税资产的转回等情况，但若是通过虚增可抵扣亏损（如虚构成本费用、违规扩大亏损范围）、错误确认递延所得税资产（如对未来无法实现的应纳税所得额计提递延资产）等方式人为制造负所得税费用，以掩盖盈利实质、逃避纳税义务，则属于明显的计税违规，且 -30.00 万的大额负数易引发税务机关对亏损真实性、递延资产确认合理性的重点稽查")}, 2) << 2;
    QTest::newRow("income tax 0 with profit 0: no finding")
        << incomeTax(0, 0, 1000000) << 1u << 0 << kClosings.at(0) << 0;
    QTest::newRow("income tax 0 with profit 50 元")
        << incomeTax(0, 50, 1000000) << 1u << 0
        << Findings({QStringLiteral("利润总额 50.00 元而所得税费用为 0，若是通过违规手段（如错误扩大免税范围、对不可抵扣项目违规加计扣除等）人为调减应纳税所得额，导致账面利润总额 50.00 元与税务口径应纳税所得额为 0 的异常差异，即便未直接虚增成本费用压低利润总额，这种不合理的税会差异仍可能暴露计税漏洞，不过，由于利润总额规模较小，引发重大稽查或被定性为偷逃税的风险相对较低，整体处于可控范围")}, 1) << 1;
    // 500000 gets level 2 and a wording of its own. 200000 in the next row gets level 1 and shares
    // its wording with 50 元, so the border lies between the two amounts.
    QTest::newRow("income tax 0 with profit 50 万")
        << incomeTax(0, 500000, 1000000) << 1u << 0
        << Findings({QStringLiteral("利润总额 50.00 万而所得税费用为 0，若通过违规手段人为调减应纳税所得额（如错误扩大免税范围、对不可抵扣项目违规加计扣除等），导致账面上利润总额 50.00 万与税务口径应纳税所得额为 0 的异常差异，这种税会差异的不合理性可能暴露计税漏洞，不过由于利润总额未被掩盖，违规操作的隐蔽性较弱，引发重大稽查或被定性为偷逃税的风险相对可控")}, 2) << 2;
    QTest::newRow("income tax 0 with profit 20 万")
        << incomeTax(0, 200000, 1000000) << 1u << 0
        << Findings({QStringLiteral("利润总额 20.00 万而所得税费用为 0，若是通过违规手段（如错误扩大免税范围、对不可抵扣项目违规加计扣除等）人为调减应纳税所得额，导致账面利润总额 20.00 万与税务口径应纳税所得额为 0 的异常差异，即便未直接虚增成本费用压低利润总额，这种不合理的税会差异仍可能暴露计税漏洞，不过，由于利润总额规模较小，引发重大稽查或被定性为偷逃税的风险相对较低，整体处于可控范围")}, 1) << 1;
    // 30000 / 2000000 = 1.5 % lies on the floor for industry 0 and is not yet below it. The next
    // row has 10000 / 2000000 = 0.5 % and is reported.
    QTest::newRow("income tax at the floor: no finding")
        << incomeTax(30000, 1, 2000000) << 0u << 0 << kClosings.at(0) << 0;
    QTest::newRow("income tax under the floor")
        << incomeTax(10000, 1, 2000000) << 0u << 0
        << Findings({QStringLiteral("所得税费用 1.00 万且金额不大，但其占营业收入比例仅 0.5% 处于明显偏低水平，存在一定税务风险，可能反映出计税环节存在潜在问题 —— 例如，通过虚增小额成本费用、违规扩大税前扣除范围（如超标准列支部分费用）等方式小幅压低应纳税所得额，导致所得税费用与营收规模的匹配性偏离常态；尽管 1.00 万的绝对金额较小，引发预警概率较低，但这种比例异常仍可能引起税务机关对计税依据真实性的关注")}, 1) << 1;
    QTest::newRow("income tax above 9: floor 0")
        << incomeTax(10000, 1, 2000000) << 10u << 0 << kClosings.at(0) << 0;
}

void TaxesPayableOverviewTest::Overview()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(unsigned, industry);
    QFETCH(int, taxpayerType);
    QFETCH(QString, text);
    QFETCH(int, level);

    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    // 7 is not a valid level, so a call that leaves the level unwritten fails the comparison
    // below.
    int gotLevel = 7;
    QCOMPARE(TaxRiskTexts::TaxesPayableTaxRiskOverview(statements, &gotLevel, industry, taxpayerType, 2), text);
    QCOMPARE(gotLevel, level);
    // A draw made during the call must be among five choices. A row that draws nothing passes, as
    // the loop then has no bound to look at.
    for (const quint32 bound : picker.Bounds())
        QCOMPARE(bound, 5u);
}

QTEST_GUILESS_MAIN(TaxesPayableOverviewTest)
#include "tax_risk_taxes_payable_overview_test.moc"
