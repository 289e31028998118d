/*
 * Checks the suggestion phrasings that one rule-text operation yields for rule ids 19 to 82, with
 * expected wording and counts held in data tables. Each test builds financial statements with
 * StatementFixture, then asks PoolTexts for all the candidates of an id, or DrawRuleText for one
 * draw. Ids with one fixed pool share a single table, while ids whose advice depends on the
 * statements have their own tests around the deciding amounts. Two closing sweeps run over the
 * whole id range to check properties common to every pool. The tests share only constant data, so
 * none relies on another having run.
 */
#include "tests/textengine/financial_rules/rule_text_draw.h"

#include <QtTest>

namespace {

// Every test goes through this one pointer, so a change of the operation's name or signature shows
// up here first.
const RuleTextOperation kSuggestion = &FinancialTexts::WeaknessSuggestionText;

// Decodes narrow literals at run time, which the tables need because they store const char
// pointers. Adjacent literals are joined by the compiler before decoding, so a text split over
// several source lines gains no characters at the splits.
QString Utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Serves the tests whose result should not depend on the amounts. The first amounts are non-zero,
// which keeps these statements out of the new-company case that NewCompanyPools exercises. The
// object is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const StatementFixture &Established()
{
    static const StatementFixture statements =
        StatementFixture().Asset(QStringLiteral("货币资金"), 30, 50).Equity(QStringLiteral("实收资本"), 100, 100);
    return statements;
}

// Expense lines against a revenue of 100.
StatementFixture Expenses(double selling, double administrative, double finance, double research)
{
    StatementFixture statements;
    statements.Income(IncomeLine::Revenue, 100)
        .Income(IncomeLine::SellingExpenses, selling)
        .Income(IncomeLine::AdministrativeExpenses, administrative)
        .Income(IncomeLine::FinanceExpenses, finance)
        .Income(IncomeLine::ResearchExpenses, research);
    return statements;
}

// Sets only the second amount of each asset and leaves the first at 0. Amounts are in the given
// unit, which matters because several rules compare with 1 万元: 10000 with 元 and 1 with 万元 both sit
// exactly on that limit.
StatementFixture Assets(const QString &unit, double receivables, double fixedAssets, double inventory,
                        double otherReceivables = 0)
{
    StatementFixture statements;
    statements.Unit(unit)
        .Asset(QStringLiteral("应收账款"), 0, receivables)
        .Asset(QStringLiteral("固定资产"), 0, fixedAssets)
        .Asset(QStringLiteral("存货"), 0, inventory)
        .Asset(QStringLiteral("其他应收款"), 0, otherReceivables);
    return statements;
}

}   // namespace

// QTest runs the private slots as tests, in declaration order. A slot ending in _data is not a
// test itself: it runs before its namesake and supplies the rows, and the namesake is then called
// once per row. A plain helper placed among these slots would be run as a test too.
class SuggestionTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void FixedPools_data();
    void FixedPools();
    void SecondSentenceOfTwoSentencePools_data();
    void SecondSentenceOfTwoSentencePools();
    void IdsOutsideTheRangeGiveNothingWithoutADraw();
    void NewCompanyPools_data();
    void NewCompanyPools();
    void ExpenseLinesAboveRevenue_data();
    void ExpenseLinesAboveRevenue();
    void CurrentAssetCasesOfIds51And58_data();
    void CurrentAssetCasesOfIds51And58();
    void CurrentAssetsDecline_data();
    void CurrentAssetsDecline();
    void ReceivablesSign_data();
    void ReceivablesSign();
    void ShortTermBorrowingAdvice();
    void ExhaustedLiquidity_data();
    void ExhaustedLiquidity();
    void IndustryPlaysNoPart();
    void NoPhrasingCarriesAFigure();
};

// Covers the ids whose pool is the same list whatever the statements. Ids 21, 22, 24, 51, 57, 58,
// 66, 72 and 74 are left out because their candidates depend on the statements, and they are
// tested further down.
void SuggestionTextsTest::FixedPools_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("first");
    // Both id and size are int, so swapping them in an entry would still compile and only fail
    // when the test runs.
    const struct {
        int id;
        int size;
        const char *first;
    } pools[] = {
        {19, 7,
         "分析营收下滑原因，优化客户结构或拓展新市场，扭转收入下滑趋势；若长期亏损，需重新评估业务可行性，考虑转型或股"
         "东增资"},
        {20, 7, "聚焦主营业务，通过产品创新或市场拓展稳定营收"},
        {23, 7, "企业需通过降本增效、调整定价、优化产品结构或拓展高毛利业务等方式改善盈利状况"},
        {25, 7, "建立存货预警机制，优化采购与生产计划，降低滞销风险"},
        {26, 14, "应立即核查费用增长合理性、削减低效营销支出并优化销售资源配置，以控制成本并提升投入产出效率"},
        {27, 7, "梳理管理费用增长动因，严控非必要行政开支并优化管理流程，以降低成本并提升管理效率"},
        {28, 7, "企业应优化营销策略、缩减低效推广投入并提升营销转化效率，以降低费用占比并改善盈利水平"},
        {29, 7, "企业应精简管理架构、严控非核心行政开支并优化管理流程，以降低费用占比并提升运营效益"},
        {30, 7, "根据业务需求合理规划研发支出，维持技术优势，支撑长期增长"},
        {31, 6, "企业应平衡研发投入与产出效率，优化研发项目结构并聚焦核心业务以降低过高的研发费用占比"},
        {32, 13, "梳理其他应收款性质，加强回款管理或合规性审查，降低资金占用风险"},
        {34, 3, "企业应核查其他应收款负数成因，厘清关联方占用或款项倒挂问题，规范资金管理以降低回收风险"},
        {35, 7,
         "合理规划资金，减少其他应付款依赖；或与债权人协商延长其他应付款还款期限，或引入股权融资缓解短期偿债压力"},
        {36, 6, "需核查账务核算准确性、厘清款项性质并及时调整账务以消除异常"},
        {37, 7, "企业应紧急压缩无效营业开支、优化成本结构并全力提升营收规模，以快速降低费用率并改善经营收支状况"},
        {38, 7, "彻底评估现有业务可行性，关闭亏损板块，暂停非核心业务，聚焦高毛利产品线，快速回笼资金"},
        {39, 7,
         "企业应深入分析未分配利润负增长的成因，通过提升营收、严控成本以增强盈利能力，同时优化利润分配政策，逐步改善利"
         "润积累状况以扭转负增长态势"},
        {40, 7,
         "企业应通过提升盈利水平、引入外部投资或处置非核心资产补充权益，同时优化资产结构以遏制缩水并增强财务稳定性"},
        {41, 7, "改善经营、提升透明度重塑股东信心，推动增资或引入新投资者"},
        {42, 7, "应强化主营业务盈利能力、拓展核心业务收入来源以降低对非经常性收益的依赖，实现收入结构优化"},
        {43, 7, "企业可通过购置或研发固定资产、无形资产优化资产结构，同时拓展业务多样性以增强可持续性"},
        {44, 7, "加快应收账款回收、优化存货管理（如促销去库存），提升资产周转效率以改善运营状况"},
        {45, 7, "紧急收紧信用政策、强化应收账款催收，同时分析激增原因并调整销售策略以遏制风险、提升周转效率"},
        {46, 7,
         "适度减持交易性金融资产，降低其在流动资产中的占比，将资金更多投向主营业务或流动性管理，以平衡收益与风险"},
        {47, 7,
         "应分析当前运营效率，同时评估固定资产下降的合理性，若为闲置资产剥离则巩固成果，若为必要资产减少则适时补充以保"
         "障长期营收能力"},
        {48, 6, "企业应合理规划固定资产投入节奏，提升资产利用效率以降低闲置与减值风险"},
        {49, 4, "企业应结合业务需求，合理规划长期资产投入与费用摊销，在保障长期发展能力的同时稳定费用结构"},
        {50, 7,
         "应通过优化供应链降低采购成本、提升生产效率压缩运营开支，同时结合产品升级或定价策略提高毛利，以改善盈利水平并"
         "缩小与行业差距"},
        {52, 7, "企业应严格控制各项费用支出以缩减资金占用，增强流动资产积累，缓解流动负债增长超流动资产增加的压力"},
        {53, 4, "企业应加快流动资产变现，确保能及时偿还一年内到期的流动负债以缓解短期偿债压力"},
        {54, 6, "可通过短期融资、加速回款、削减开支、协商展期或处置资产等方式缓解偿债压力"},
        {55, 6, "企业应加强资金管控、拓宽融资渠道并优化支出结构以应对货币资金大幅减少"},
        {56, 4, "应查明货币资金激增的来源并确保其可持续性，优先用于弥补亏损、恢复核心业务造血能力以扭转亏损状态"},
        {59, 5, "企业应合理规划资金，确保按时支付增长的应付账款以维持与供应商的良好合作关系"},
        {60, 5, "企业应合理规划资金，确保按时支付供应商款项以维持合作"},
        {61, 4, "企业应核查应付账款负数成因，厘清多付账款或账务错误并及时调整，收回多付款项以释放占用资金"},
        {62, 7,
         "企业应立即全面清查资产负债，通过优化资产结构、削减成本、拓展融资、重组债务等方式改善现金流与盈利能力，逐步实"
         "现净资产转正"},
        {63, 7,
         "企业应加强合同履约管理以加快预收账款转化为收入，同时优化定价与收款政策、合理控制预收款规模，平衡现金流与经营"
         "风险"},
        {64, 6, "企业应优化预付政策、加快款项结算并减少不必要预付以降低资金占用"},
        {65, 7,
         "企业应立即分析应收账款激增原因，加强客户信用评估与回款跟踪，优化赊销政策，通过催收、保理等方式加速资金回笼，"
         "同时控制新增应收账款规模以降低坏账风险"},
        {67, 6,
         "企业需全面核查应收账款大幅下降的具体原因，确认是否为真实回款，同时评估对经营的影响并针对性优化赊销政策与客户"
         "管理，以平衡资金安全与业务发展"},
        {68, 7, "企业应通过优化成本结构（如降低原材料、生产及运营成本）、提升产品附加值或调整定价策略，以提高毛利水平"},
        {69, 7, "引入战略投资者，补充资本金并优化股权结构，或寻求并购重组机会"},
        {70, 7, "若转型无望，及时启动清算程序，避免债务和亏损进一步扩大"},
        {71, 7,
         "企业需紧急评估短期借款激增原因与偿债能力，通过压缩非必要支出、处置资产回笼资金、洽谈债务展期或重组、拓展低息"
         "融资渠道等方式缓解偿债压力，同时全力提升盈利以改善利息保障能力"},
        {73, 5, "企业应核查短期借款负值成因，纠正账务错误或厘清异常往来，确保债务核算准确"},
        {75, 7,
         "企业应核实应交税费转正的具体构成与合规性，及时足额缴纳税款以避免逾期处罚，同时结合经营情况优化税务筹划，确保"
         "税务管理与业务发展相匹配"},
        {76, 4,
         "企业应核查应交税费负数的具体构成及成因，确保税务申报与政策适用合规，必要时与税务部门沟通以消除潜在风险"},
        {77, 7,
         "企业应通过核查税项计算准确性、优化成本费用扣除、利用税收优惠政策等方式合理控税，同时采取措施提振营收以改善整"
         "体经营效益"},
        {78, 4, "应评估长期股权投资的变现价值与潜力，通过转让、置换或推动被投资单位分红等方式盘活沉淀资金"},
        {79, 4, "应评估债权投资违约风险与流动性，通过转让、提前赎回或协商调整条款等方式盘活资金"},
        {80, 3, "需评估其他债权投资的市场价值与流动性，通过转让、重分类或协商调整付息条款等方式盘活沉淀资金"},
        {81, 3,
         "需评估其他权益工具投资的公允价值与变现可能性，通过转让、置换或推动被投资单位股权运作等方式盘活沉淀资金"},
        {82, 3,
         "需评估其他非流动金融资产的市场交易活跃度与公允价值，通过适时出售、置换或调整投资组合等方式盘活沉淀资金"},
    };
    // The tag is the id, so a failure names its rule. newRow copies the tag, which is why a
    // temporary QByteArray is enough. Values must be streamed in the order and types of the
    // addColumn calls above.
    for (const auto &pool : pools)
        QTest::newRow(QByteArray::number(pool.id).constData()) << pool.id << pool.size << Utf8(pool.first);
    // Id 33 shares the pool of id 32.
    QTest::newRow("33") << 33 << 13 << Utf8("梳理其他应收款性质，加强回款管理或合规性审查，降低资金占用风险");
}

void SuggestionTextsTest::FixedPools()
{
    QFETCH(int, id);
    QFETCH(int, size);
    QFETCH(QString, first);
    const QStringList pool = PoolTexts(kSuggestion, Established(), id);
    // The size comes first because a failed QCOMPARE leaves the function, so first() is never
    // reached on an empty list.
    QCOMPARE(pool.size(), size);
    QCOMPARE(pool.first(), first);
    // A set drops duplicates: if one of 7 phrasings occurred twice, the set would hold 6 and the
    // comparison with 7 would fail.
    QCOMPARE(QSet<QString>(pool.begin(), pool.end()).size(), size);   // rewordings, not copies
}

// Index 7 is the first phrasing of the second sentence, since the first sentence takes indexes 0
// to 6. The pool of id 26 holds 14 phrasings, leaving 7 for the second sentence; ids 32 and 33
// hold 13, leaving 6.
void SuggestionTextsTest::SecondSentenceOfTwoSentencePools_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("26") << 26 << 7 << Utf8("建立费用预算体系，分析销售费用增长的合理性（如是否为战略性投入）");
    QTest::newRow("32") << 32 << 7 << Utf8("厘清往来款项性质，强化关联方资金管控，降低非经营性资金占用风险");
    QTest::newRow("33") << 33 << 7 << Utf8("厘清往来款项性质，强化关联方资金管控，降低非经营性资金占用风险");
}

void SuggestionTextsTest::SecondSentenceOfTwoSentencePools()
{
    QFETCH(int, id);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(DrawRuleText(kSuggestion, Established(), id, 0, static_cast<quint32>(index)).text, expected);
}

void SuggestionTextsTest::IdsOutsideTheRangeGiveNothingWithoutADraw()
{
    // 18 and 83 are the direct neighbours of the valid range 19 to 82; the others cover negative,
    // zero and far-off ids.
    for (int id : {-1, 0, 18, 83, 1000}) {
        const RuleTextDraw draw = DrawRuleText(kSuggestion, Established(), id, 0, 0);
        QVERIFY(draw.text.isEmpty());
        // Empty bounds show that no random number was requested, which a blank text alone would
        // not prove.
        QVERIFY(draw.bounds.empty());
    }
}

// Neither fixture sets any revenue, so the cash amount is the only difference between the two
// cases of each id. Statements without any item count as a new company, and a first amount of just
// 0.01 is enough to end that.
void SuggestionTextsTest::NewCompanyPools_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("first");
    const StatementFixture newCompany;
    const StatementFixture cash = StatementFixture().Asset(QStringLiteral("货币资金"), 0.01, 0);
    QTest::newRow("21 new company") << newCompany << 21 << 6
                                    << Utf8("新办企业已有少量营收，仍需加紧验证商业模式以确认其可持续性与盈利潜力");
    QTest::newRow("21 cash 0.01") << cash << 21 << 7
                                  << Utf8("营收近乎归 "
                                          "0，企业面临资金链断裂、持续经营能力丧失的致命风险，应考虑战略转型，砍掉亏损"
                                          "业务，压缩非必要开支，提升营收规模");
    QTest::newRow("22 new company")
        << newCompany << 22 << 4
        << Utf8("新办企业若长期无营收进账，需立即排查原因、调整策略，同时压缩成本并积极开拓业务以打破僵局");
    QTest::newRow("22 cash 0.01")
        << cash << 22 << 7
        << Utf8("企业应立即排查营收为 0 的原因，紧急开拓业务、削减成本、寻求资金支持以恢复收入并维持运营");
}

void SuggestionTextsTest::NewCompanyPools()
{
    QFETCH(StatementFixture, statements);
    QFETCH(int, id);
    QFETCH(int, size);
    QFETCH(QString, first);
    const QStringList pool = PoolTexts(kSuggestion, statements, id);
    QCOMPARE(pool.size(), size);
    QCOMPARE(pool.first(), first);
}

void SuggestionTextsTest::ExpenseLinesAboveRevenue_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<QStringList>("firsts");   // the first phrasing of every pool, in list order
    const QString selling = Utf8("企业应立即缩减低效营销开支、优化销售策略并提升营收转化效率，以改善收支失衡状况");
    const QString administrative = Utf8("企业应精简组织架构、严控非必要行政开支并提升管理效能，以改善收支倒挂状况");
    const QString finance = Utf8("企业应优化融资结构、缩减有息负债规模并降低资金成本，以改善收支失衡状况");
    const QString research =
        Utf8("企业应聚焦研发成果转化、缩减低效研发投入并平衡短期成本与长期价值，以改善收支失衡状况");
    QTest::newRow("none above") << Expenses(10, 20, 30, 40) << QStringList();
    QTest::newRow("all equal to revenue") << Expenses(100, 100, 100, 100) << QStringList();
    QTest::newRow("NaN does not count") << Expenses(qQNaN(), 0, 0, 0) << QStringList();
    // 120 and 130 exceed 100 while 50 and 99 do not, so two pools of 7 are expected, 14 candidates
    // in all, with the selling pool first.
    QTest::newRow("selling and administrative") << Expenses(120, 130, 50, 99) << QStringList {selling, administrative};
    QTest::newRow("finance only") << Expenses(0, 0, 100.01, 0) << QStringList {finance};
    QTest::newRow("all four") << Expenses(101, 102, 103, 104)
                              << QStringList {selling, administrative, finance, research};
}

void SuggestionTextsTest::ExpenseLinesAboveRevenue()
{
    QFETCH(StatementFixture, statements);
    QFETCH(QStringList, firsts);
    const QStringList candidates = PoolTexts(kSuggestion, statements, 24);
    QCOMPARE(candidates.size(), 7 * firsts.size());
    // Pools are appended one after another, 7 phrasings each, so pool i starts at index 7 * i:
    // with all four lines above revenue, the starts are 0, 7, 14 and 21. The size check before
    // this keeps at() in range.
    for (int i = 0; i < firsts.size(); ++i)
        QCOMPARE(candidates.at(7 * i), firsts.at(i));
    // With no line above revenue, a draw must also cope with the empty candidate list and return
    // an empty text.
    if (firsts.isEmpty())
        QVERIFY(DrawRuleText(kSuggestion, statements, 24, 0, 0).text.isEmpty());
}

// The a texts go with receivables and fixed assets both above 1 万元, the b texts with inventory
// above it when that pair is not, and the c texts with neither. Being exactly on the limit does
// not count as above.
void SuggestionTextsTest::CurrentAssetCasesOfIds51And58_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<QString>("first51");
    QTest::addColumn<QString>("first58");
    const QString a51 = Utf8("企业应通过加快流动资产回笼（如催收账款、变现闲置资产）或合理增加短期融资，同时控制短期负"
                             "债规模，以提高流动比率、增强短期偿债能力");
    const QString b51 = Utf8(
        "企业应通过加速存货周转、增加短期经营资金注入（如股东增资、短期借款），同时严控短期负债增长，以提升流动比率");
    const QString c51 =
        Utf8("企业应通过增加短期资金（如股东投入、短期融资）并减少短期负债，直接提升流动资产规模以改善流动比率");
    const QString a58 = Utf8("企业应优先加快流动资产变现（如催收款项、盘活资产），同时与供应商协商延长付款期限并控制新"
                             "增应付款，以稳定流动比率、缓解偿债压力");
    const QString b58 = Utf8(
        "企业应加速存货周转以增加流动资产，同时与供应商协商延期付款并严控新增应付款，以稳定流动比率、缓解偿债压力");
    const QString c58 = Utf8("企业应通过增加短期资金注入（如股东增资、短期融资）补充流动资产，同时与供应商协商延期付款"
                             "并严控新增应付款，以稳定流动比率、缓解偿债压力");
    const QString yuan = QStringLiteral("元");
    const QString tenThousand = QStringLiteral("万元");
    QTest::newRow("元, both exactly 1 万元, no inventory") << Assets(yuan, 10000, 10000, 0) << c51 << c58;
    QTest::newRow("元, both exactly 1 万元, inventory above") << Assets(yuan, 10000, 10000, 10000.5) << b51 << b58;
    // 10000.01 元 is 1.000001 万元, so this row would fall back to the c texts if amounts were
    // rounded to two decimals of 万元 before the comparison.
    QTest::newRow("元, both just above") << Assets(yuan, 10000.01, 10000.01, 0) << a51 << a58;
    QTest::newRow("万元, both 1.5") << Assets(tenThousand, 1.5, 1.5, 0) << a51 << a58;
    // Receivables of 1.5 are not enough alone: fixed assets sit exactly on the limit, so the
    // choice moves on to inventory, which at 2 is above it.
    QTest::newRow("万元, fixed assets 1") << Assets(tenThousand, 1.5, 1, 2) << b51 << b58;
    QTest::newRow("万元, inventory exactly 1") << Assets(tenThousand, 0, 0, 1) << c51 << c58;
}

// Both ids are asked about the same statements because they must pick the same case, each with its
// own wording.
void SuggestionTextsTest::CurrentAssetCasesOfIds51And58()
{
    QFETCH(StatementFixture, statements);
    QFETCH(QString, first51);
    QFETCH(QString, first58);
    const QStringList pool51 = PoolTexts(kSuggestion, statements, 51);
    QCOMPARE(pool51.size(), 7);
    QCOMPARE(pool51.first(), first51);
    const QStringList pool58 = PoolTexts(kSuggestion, statements, 58);
    QCOMPARE(pool58.size(), 7);
    QCOMPARE(pool58.first(), first58);
}

// Candidates are built up here, not chosen between: other receivables above 1 万元 add one pool,
// receivables and inventory above 0 add another, and the disposal pool comes last in every row.
void SuggestionTextsTest::CurrentAssetsDecline_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<QStringList>("firsts");
    const QString otherReceivables =
        Utf8("企业应优先回笼其他应收款等占用资金，优化资产结构以补充流动资产，增强短期偿债与运营能力");
    const QString receivables =
        Utf8("企业应加速应收账款回收、盘活存货以补充流动资产，同时优化资产结构，增强短期偿债与运营能力");
    const QString disposal =
        Utf8("企业应通过处置闲置非流动资产回笼资金，同时拓宽短期融资渠道补充流动资产，以增强短期偿债与运营能力");
    const QString yuan = QStringLiteral("元");
    QTest::newRow("nothing") << Assets(yuan, 0, 0, 0, 10000) << QStringList {disposal};
    QTest::newRow("other receivables above 1 万元")
        << Assets(yuan, 0, 0, 0, 10001) << QStringList {otherReceivables, disposal};
    // 0.5 元 is far below 1 万元, so this row pins the limit for receivables and inventory at 0,
    // unlike the one for other receivables.
    QTest::newRow("inventory and receivables above 0")
        << Assets(yuan, 0.5, 0, 0.5) << QStringList {receivables, disposal};
    QTest::newRow("all three") << Assets(QStringLiteral("万元"), 3, 0, 2, 1.01)
                               << QStringList {otherReceivables, receivables, disposal};
}

void SuggestionTextsTest::CurrentAssetsDecline()
{
    QFETCH(StatementFixture, statements);
    QFETCH(QStringList, firsts);
    const QStringList candidates = PoolTexts(kSuggestion, statements, 57);
    // Each pool has 4 phrasings here, so the row with all three expects 12 candidates, with pools
    // starting at 0, 4 and 8.
    QCOMPARE(candidates.size(), 4 * firsts.size());
    for (int i = 0; i < firsts.size(); ++i)
        QCOMPARE(candidates.at(4 * i), firsts.at(i));
}

void SuggestionTextsTest::ReceivablesSign_data()
{
    QTest::addColumn<double>("receivables");
    QTest::addColumn<QString>("first");
    const QString surge = Utf8("需立即核查应收账款成因、强化催收力度并优化信用政策以防范坏账风险");
    const QString accounting = Utf8("需紧急核查应收账款核算准确性、厘清往来款项性质并规范账务处理以消除风险隐患");
    QTest::newRow("0.01") << 0.01 << surge;
    // Zero belongs with the negative amounts. It is written 0.0 because QTest requires the
    // streamed type to match the column, and a plain 0 would be an int in a double column.
    QTest::newRow("0") << 0.0 << accounting;
    QTest::newRow("-5") << -5.0 << accounting;
}

void SuggestionTextsTest::ReceivablesSign()
{
    QFETCH(double, receivables);
    QFETCH(QString, first);
    // The first amount stays at 100, so even a fall from 100 to 0.01 gives the text for positive
    // receivables: the sign of the second amount decides.
    const QStringList pool =
        PoolTexts(kSuggestion, StatementFixture().Asset(QStringLiteral("应收账款"), 100, receivables), 66);
    QCOMPARE(pool.size(), 7);
    QCOMPARE(pool.first(), first);
}

// The structure advice appears in both cases, and the advice on collection and stock turnover
// joins it only when receivables and inventory are both present. Receivables of 5 万元 without
// inventory give 4 candidates, while 0.1 万元 of each gives 8, so the amounts need not reach 1 万元.
void SuggestionTextsTest::ShortTermBorrowingAdvice()
{
    const QString structure = Utf8("企业应优化资金结构，减少对短期外部融资的依赖，增强自身资金造血能力以缓解压力");
    const QStringList alone = PoolTexts(kSuggestion, Assets(QStringLiteral("万元"), 5, 0, 0), 72);
    QCOMPARE(alone.size(), 4);
    QCOMPARE(alone.first(), structure);
    const QStringList both = PoolTexts(kSuggestion, Assets(QStringLiteral("万元"), 0.1, 0, 0.1), 72);
    QCOMPARE(both.size(), 8);
    QCOMPARE(both.first(), structure);
    // Index 4 opens the second pool of 4. Only the beginning and end of this long phrasing are
    // compared.
    QVERIFY(both.at(4).startsWith(
        Utf8("企业应从提升经营现金流入手，通过强化应收账款回收、优化存货周转等方式增强内部资金生成能力")));
    QVERIFY(both.at(4).endsWith(Utf8("避免因融资渠道波动引发资金链风险")));
}

// Sizes add up from two constant pools of 7, plus an asset pool when receivables or inventory
// exceed 1 万元. That third pool has 7 phrasings for both or for inventory only, but 6 for
// receivables only, hence 20 instead of 21.
void SuggestionTextsTest::ExhaustedLiquidity_data()
{
    QTest::addColumn<StatementFixture>("statements");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("assetFirst");
    const QString yuan = QStringLiteral("元");
    QTest::newRow("neither above 1 万元") << Assets(yuan, 10000, 0, 10000) << 14 << QString();
    QTest::newRow("both") << Assets(yuan, 20000, 0, 20000) << 21 << Utf8("拍卖或质押应收账款、存货等资产，快速变现");
    QTest::newRow("receivables only") << Assets(yuan, 20000, 0, 100) << 20
                                      << Utf8("拍卖或质押应收款项等资产，实现快速变现");
    // Receivables of exactly 1 万元 do not count, so only inventory at 1.5 is named in the expected
    // text.
    QTest::newRow("inventory only") << Assets(QStringLiteral("万元"), 1, 0, 1.5) << 21
                                    << Utf8("拍卖或质押存货等资产，快速变现");
}

void SuggestionTextsTest::ExhaustedLiquidity()
{
    QFETCH(StatementFixture, statements);
    QFETCH(int, size);
    QFETCH(QString, assetFirst);
    const QStringList candidates = PoolTexts(kSuggestion, statements, 74);
    QCOMPARE(candidates.size(), size);
    // The first 7 candidates must equal the pool of id 70, so rewording that pool has to carry
    // over to id 74.
    QCOMPARE(candidates.mid(0, 7), PoolTexts(kSuggestion, statements, 70));
    QCOMPARE(candidates.at(7), Utf8("通过股东增资、小额贷款或供应链融资补充现金流，优先保障基本运营"));
    // Rows without an asset text expect 14 candidates, whose last index is 13, so at(14) would be
    // out of range there.
    if (!assetFirst.isEmpty())
        QCOMPARE(candidates.at(14), assetFirst);
}

void SuggestionTextsTest::IndustryPlaysNoPart()
{
    // 20000 元 puts each of the four assets above 1 万元, so the asset-dependent pools take part in
    // the comparison too.
    const StatementFixture statements = Assets(QStringLiteral("元"), 20000, 20000, 20000, 20000);
    for (int id = 19; id <= 82; ++id) {
        // The last argument is the industry, and the result for 0 serves as the reference. Whole
        // lists are compared, so order and count must match as well as wording.
        const QStringList expected = PoolTexts(kSuggestion, statements, id, 0);
        QCOMPARE(PoolTexts(kSuggestion, statements, id, 9), expected);
        QCOMPARE(PoolTexts(kSuggestion, statements, id, 12), expected);
    }
}

// Guards against amounts or ratios being inserted into the advice: 123456 元 would show up as
// something like 12.35 万元 and trip the checks. Digits as such are not banned, because the wording
// for id 22 can itself contain a 0.
void SuggestionTextsTest::NoPhrasingCarriesAFigure()
{
    const StatementFixture statements = Assets(QStringLiteral("元"), 123456, 654321, 777777, 999999);
    for (int id = 19; id <= 82; ++id) {
        for (const QString &text : PoolTexts(kSuggestion, statements, id)) {
            // The message prints the offending phrasing, since the loop position would otherwise
            // not appear in the failure.
            QVERIFY2(!text.contains(QLatin1Char('%')), qPrintable(text));
            QVERIFY2(!text.contains(QLatin1Char('.')), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("万元")), qPrintable(text));
        }
    }
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc output
// is included below because a Q_OBJECT class defined in a .cpp file needs its generated code
// compiled after the class definition.
QTEST_GUILESS_MAIN(SuggestionTextsTest)
#include "suggestion_texts_test.moc"
