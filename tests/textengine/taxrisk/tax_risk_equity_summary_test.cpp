/*
 * Tests the summary text and the risk level that TaxRiskTexts::EquityTaxRiskSummary derives from
 * the equity items of a statement set. Expected texts are assembled from shared constants: one for
 * no change, one for limited changes, and for larger ones a section per item followed by a
 * paragraph that Closing puts together. Summary compares them row by row with the picker held at
 * 0, while SectionsInOrder checks structure and number of draws when all six items move. Text and
 * level come from the same call, the level through a pointer.
 */
#include "tax_risk_fixture.h"
#include "textengine/taxrisk/tax_risk_texts.h"

#include <QtTest>

namespace {

// Matched character for character, including the line break and the spaces before the second tag.
// It must stay above the constants that use it, since they are initialised in order of definition.
const QString kBreak = QStringLiteral("</p>\n                <p class=\"text-gray-600 text-lg\">");
const QString kSectionEnd = QStringLiteral("；") + kBreak;

const QString kUnchanged =
    QStringLiteral("当前所有者权益各相关科目均未发生变动，基于此，与所有者权益相关的税务风险在现阶段处于较低水平。") + kBreak +
    QStringLiteral("后续若所有者权益项下的具体科目出现变动，则需针对发生变动的科目，重点关注其在税务处理层面可能引发的潜在风险，并及时采取应对措施");
// Starts without a subject; the rows put the name or names of the changed items in front.
const QString kLimited =
    QStringLiteral("期初期末的金额产生了一定的变动，且变动幅度相对有限，从税务视角而言，其引发重大风险的概率较低。") + kBreak +
    QStringLiteral("但值得注意的是，即便变动金额处于较低水平，仍需对其涉及的税务合规性保持审慎态度 —— 需严格依据税收法律法规的要求，对变动事项中涉及的应税情形进行准确判定与核算，确保应纳税款足额、及时缴纳。") +
    kBreak +
    QStringLiteral("此举不仅是防范因税务处理不当导致的违规风险，更是维护企业税务信用、保障财务运营合规性的必要举措，避免因小失大，引发后续税务检查中的潜在问题");
// Unlike kLowAdvice it points to the large amount involved, and the rows that expect it have level
// 2. Both end in a comma because the safeguard phrase follows directly.
const QString kHighAdvice = QStringLiteral("企业应全面梳理变动的成因、路径及核算依据，确保严格遵循会计准则及相关法律法规，同时由于涉及金额较大，需特别关注税务方面的合规风险，避免因处理不当引发补税、罚款等问题，此外还应健全内控机制，通过分级审批、凭证审核等保障数据真实准确，并及时向相关方履行信息披露义务，以防范法律、声誉及经营风险，");
const QString kLowAdvice = QStringLiteral("企业应全面梳理变动的成因、路径及核算依据，确保严格遵循会计准则及相关法律法规，同时需关注税务方面的合规风险，避免因处理不当引发补税、罚款等问题，此外还应健全内控机制，通过分级审批、凭证审核等保障数据真实准确，并及时向相关方履行信息披露义务，以防范法律、声誉及经营风险，");

// The parts are joined with no separator added, so opening has to end in its own comma and kinds
// must not end in one.
QString Closing(const QString &opening, const QString &kinds, const QString &advice, const QString &safeguard)
{
    return opening + QStringLiteral("也可能隐含") + kinds + QStringLiteral("等深层行为；") + advice + safeguard;
}

StatementBuilder Wan()
{
    return StatementBuilder();
}

StatementBuilder Yuan()
{
    return StatementBuilder().Unit(QStringLiteral("元"));
}

} // namespace

class EquitySummaryTest : public QObject
{
    Q_OBJECT

private slots:
    void Summary_data();
    void Summary();
    void SectionsInOrder();
};

// Every draw takes the first variant.
void EquitySummaryTest::Summary_data()
{
    QTest::addColumn<FinancialStatementSet>("statements");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");

    QTest::newRow("nothing in the set") << Wan().Set() << kUnchanged << 0;
    // 100 and 100.0000000000001 are different doubles; an exact comparison would report 资本公积 as
    // changed and give the limited text.
    QTest::newRow("every line equal, or equal but for the last digits")
        << Wan()
               .Item(QStringLiteral("实收资本"), 1000, 1000)
               .Item(QStringLiteral("资本公积"), 100, 100.0000000000001)
               .Set()
        << kUnchanged << 0;
    // 1300000 - 1000000 = 300000 元, which is 30 万. The threshold itself still belongs to the
    // limited side, so the level stays 0.
    QTest::newRow("a movement of exactly the threshold is limited")
        << Yuan().Item(QStringLiteral("实收资本"), 1000000, 1300000).Set() << QStringLiteral("实收资本") + kLimited << 0;
    // Changes of 30 and 5 万 are both limited, so the names are joined with 和 and the text follows
    // once.
    QTest::newRow("two limited changes share one subject")
        << Wan().Item(QStringLiteral("资本公积"), 100, 130).Item(QStringLiteral("盈余公积"), 50, 55).Set()
        << QStringLiteral("资本公积和盈余公积") + kLimited << 0;
    QTest::newRow("paid-in capital from 0: high risk")
        << Wan().Item(QStringLiteral("实收资本"), 0, 500).Set()
        << QStringLiteral("实收资本从 0 增至 500.00 万，需关注印花税风险（按 “实收资本” 新增金额的万分之二点五申报缴纳），同时需核查资金来源合规性，避免因虚假出资、抽逃出资等情形引发税务机关对资金真实性及关联交易的关注，确保增资行为符合税收及工商监管要求") +
               kSectionEnd +
               Closing(QStringLiteral("以上科目的大额变动，既可能源于正常经营决策，"), QStringLiteral("股权调整和资本运作"), kHighAdvice,
                       QStringLiteral("确保资本运作合法有序"))
        << 2;
    // 2000000 元 is 200 万 and gives level 1. The row with exactly 300 万 is level 1 as well, while
    // 400 and 500 万 give 2, so the upper limit belongs to the lower level.
    QTest::newRow("paid-in capital to 0 in 元: low risk")
        << Yuan().Item(QStringLiteral("实收资本"), 2000000, 0).Set()
        << QStringLiteral("实收资本从 200.00 万降至 0，需关注减资程序的合规性，避免因未按规定履行减资公告、债务清偿或担保程序，引发税务机关对减资行为真实性的质疑；同时需核查减资资金流向，防止通过虚构减资转移利润、规避纳税义务，此外还需确认是否涉及股权转让相关的印花税及所得税风险") +
               kSectionEnd +
               Closing(QStringLiteral("以上科目的大额变动，既可能源于正常经营决策，"), QStringLiteral("股权调整和资本运作"), kLowAdvice,
                       QStringLiteral("确保资本运作合法有序"))
        << 1;
    // The capital reserve moved a little: its name opens the closing, and it
    // still counts as a capital operation.
    QTest::newRow("retained earnings from a loss to a smaller one, small capital move")
        << Wan()
               .Item(QStringLiteral("未分配利润"), -500, -100)
               .Item(QStringLiteral("资本公积"), 10, 12)
               .Line(IncomeLine::NetProfit, 400)
               .Set()
        << QStringLiteral("未分配利润期初为 -500.00 万、期末为 -100.00 万，需核查亏损减少的合规性，确认本期弥补的 400.00 万亏损是否属于税法规定的可弥补年限内的亏损（一般不超过 5 年），避免超期弥补导致应纳税所得额计算错误；同时需核实利润结转的真实性，防止通过虚增收入、虚减成本等方式人为减少亏损，确保相关处理符合税收法规，防范税务机关对亏损弥补真实性的质疑及纳税调整风险") +
               kSectionEnd +
               Closing(QStringLiteral("除此之外，还有资本公积的小幅变动，这些既可能源于正常经营决策，"), QStringLiteral("前期损益追溯更正"),
                       kHighAdvice, QStringLiteral("确保资本运作合法有序"))
        << 2;
    QTest::newRow("other comprehensive income from a loss to 0, exactly 300 万")
        << Wan().Item(QStringLiteral("其他综合收益"), -300, 0).Set()
        << QStringLiteral("其他综合收益从期初负数变为期末 0，需关注该变动是否涉及应税所得转回未合规处理、递延所得税调整不当，或存在通过该变动隐瞒应税收益以规避纳税的风险") +
               kSectionEnd
        << 1;
    QTest::newRow("retained earnings down into a loss with no profit, 150 万")
        << Wan().Item(QStringLiteral("未分配利润"), 50, -100).Set()
        << QStringLiteral("未分配利润期末下降且为 -100.00 万，需核查期末负数形成的合规性与真实性，确认是否因正常经营亏损或合法弥补以前年度亏损导致，防范税务机关对未分配利润负数的质疑及纳税调整、处罚风险") +
               kSectionEnd
        << 1;
}

void EquitySummaryTest::Summary()
{
    QFETCH(FinancialStatementSet, statements);
    QFETCH(QString, text);
    QFETCH(int, level);

    FixedIndexPicker picker(0);
    const ScopedRandomPicker installed(picker);
    // Starts at -1, which no row expects, so a level that was not written is caught.
    int gotLevel = -1;
    const QString got = TaxRiskTexts::EquityTaxRiskSummary(statements, &gotLevel, 0, 0, 0);
    // Rows that end at the section give only the start of the text.
    if (text.endsWith(kSectionEnd))
        QVERIFY2(got.startsWith(text), qPrintable(got));
    else
        QCOMPARE(got, text);
    QCOMPARE(gotLevel, level);
    QVERIFY(!got.endsWith(QStringLiteral("。")));
}

void EquitySummaryTest::SectionsInOrder()
{
    // Every line moves a lot: six sections in their fixed order, then one
    // closing paragraph naming every kind of business.
    const FinancialStatementSet set = Wan()
                                          .Item(QStringLiteral("专项储备"), 100, 200)
                                          .Item(QStringLiteral("其他综合收益"), 100, 200)
                                          .Item(QStringLiteral("盈余公积"), 100, 200)
                                          .Item(QStringLiteral("未分配利润"), 100, 200)
                                          .Item(QStringLiteral("资本公积"), 100, 200)
                                          .Item(QStringLiteral("实收资本"), 100, 200)
                                          .Set();
    ScriptedPicker picker;
    const ScopedRandomPicker installed(picker);
    int level = 0;
    const QString text = TaxRiskTexts::EquityTaxRiskSummary(set, &level, 0, 0, 0);
    const QStringList parts = text.split(kSectionEnd);
    // The six sections end in the separator, so splitting leaves the closing paragraph as the
    // seventh part. The check also keeps the at(i) calls below in range.
    QCOMPARE(parts.size(), 7);
    // The set was filled with 专项储备 first and 实收资本 last, so this order cannot come from the order
    // of insertion.
    const char *const starts[] = {"实收资本", "资本公积", "未分配利润", "盈余公积", "其他综合收益", "专项储备"};
    for (int i = 0; i < 6; ++i)
        QVERIFY2(parts.at(i).startsWith(QString::fromUtf8(starts[i])), qPrintable(parts.at(i)));
    QVERIFY(parts.last().startsWith(QStringLiteral("以上相关科目的大额变动")));
    // The kinds of business form a list, and no separator may be left hanging between the last one
    // and the fixed ending.
    QVERIFY(parts.last().contains(QStringLiteral("、等深层行为；")) == false);
    // Each item moves by 100 万. Together that is 600, more than the 300 above which level 2
    // starts, so level 1 shows that movements are judged singly and not by their sum.
    QCOMPARE(level, 1);
    // Six sections, CL-B2, CL-C, five kinds of business, advice, safeguard.
    QCOMPARE(picker.Bounds().size(), size_t(6 + 2 + 5 + 2));
}

// Defines main, so this file has to be linked into a test program of its own, apart from the other
// tests.
QTEST_GUILESS_MAIN(EquitySummaryTest)
#include "tax_risk_equity_summary_test.moc"
