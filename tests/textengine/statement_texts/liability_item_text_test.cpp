/*
 * Runs liability items through LiabilityItemTextByName and checks both the sentence and the bounds
 * of the random draws that chose it. Routing calls the dispatcher and the expected generator side
 * by side, Fallback compares with the general rise and fall phrases, and CaseAndText holds fixed
 * sentences for chosen balances. Drawn runs a call under a list of picks and hands back the text
 * and the bounds. A bound is the highest index a draw may return, so 0 means a single candidate
 * and 2 means three.
 */
#include "tests/textengine/asset_texts/item_text_fixture.h"
#include "textengine/phrases/financial_texts.h"
#include "textengine/phrases/narrative_phrases.h"

#include <QtTest>

// The liability lines through their dispatcher: the routing by name and the
// cases of the borrowings, advance receipts, contract liabilities, accounts
// payable, other dues and deferred tax texts.
class LiabilityItemTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot ending in _data before the slot of the same name, so renaming one of a
    // pair cuts the test off from its rows.
    void Routing_data();
    void Routing();
    void Fallback_data();
    void Fallback();
    void CaseAndText_data();
    void CaseAndText();
};

namespace {

using Generator = QString (FinancialTexts::*)(const FinancialStatementSet &, const StatementItem &,
                                              IndustryIndex) const;

// The name serves twice, as the row's tag and, decoded from UTF-8, as the item name given to the
// dispatcher.
struct Route {
    const char *name;
    Generator generator;
};

// The last argument of Total is the closing figure, the one shares are taken of: a loan of 400,000
// in Liabilities(1000000) reads as 40%.
ItemTextFixture Liabilities(double total)
{
    ItemTextFixture set;
    set.Total(QStringLiteral("负债合计"), 0, total);
    return set;
}

// The set as the import holds a balance sheet heading its claims side
// 负债和所有者权益 above its lines: a heading sharing the stem of 负债总计.
FinancialStatementSet BelowTheClaimsHeading(const ItemTextFixture &fixture)
{
    // Works on a copy, so the fixture can still serve other rows. A set without a 流动负债合计 line
    // comes back unchanged, which is why the callers add that total first.
    FinancialStatementSet set = fixture.Set();
    StatementItem heading;
    heading.name = QStringLiteral("负债和所有者权益(或股东权益)");
    for (int at = 0; at < set.items.size(); ++at) {
        // The match is on the full name, so 非流动负债合计 does not count. The break is needed: the
        // insertion moves the matched line to at + 1, where the loop would find it again and
        // insert without end.
        if (set.items.at(at).name == QStringLiteral("流动负债合计")) {
            set.items.insert(at, heading);
            break;
        }
    }
    return set;
}

}   // namespace

// A test column stores its value as a QVariant, so the pointer type has to be registered before
// addColumn uses it. The macro belongs outside the unnamed namespace because it specialises a Qt
// template.
Q_DECLARE_METATYPE(Generator)

void LiabilityItemTextTest::Routing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Generator>("generator");
    // Several names share a generator, such as 应付账款 and 应付款项. 合同负债(流动) shows that a suffix does
    // not disturb the routing; names with words in front of 合同负债 are rows of Fallback_data.
    const Route routes[] = {
        {"应付账款", &FinancialTexts::LiabilityItemTextAccountsPayable},
        {"应付款项", &FinancialTexts::LiabilityItemTextAccountsPayable},
        {"应付职工薪酬", &FinancialTexts::LiabilityItemTextPayrollPayable},
        {"应付工资", &FinancialTexts::LiabilityItemTextPayrollPayable},
        {"合同负债", &FinancialTexts::LiabilityItemTextContractLiabilities},
        {"合同负债(流动)", &FinancialTexts::LiabilityItemTextContractLiabilities},
        {"递延所得税负债", &FinancialTexts::LiabilityItemTextDeferredTax},
        {"应交税金", &FinancialTexts::LiabilityItemTextTaxesPayable},
        {"应交税费", &FinancialTexts::LiabilityItemTextTaxesPayable},
        {"应交税款", &FinancialTexts::LiabilityItemTextTaxesPayable},
        {"应付税金", &FinancialTexts::LiabilityItemTextTaxesPayable},
        {"应付税费", &FinancialTexts::LiabilityItemTextTaxesPayable},
        {"应付税款", &FinancialTexts::LiabilityItemTextTaxesPayable},
        {"其他应付款", &FinancialTexts::LiabilityItemTextOtherPayables},
        {"其他应交款", &FinancialTexts::LiabilityItemTextOtherDues},
        {"预收账款", &FinancialTexts::LiabilityItemTextAdvanceReceipts},
        {"预收款项", &FinancialTexts::LiabilityItemTextAdvanceReceipts},
        {"短期借款", &FinancialTexts::LiabilityItemTextShortTermLoans},
    };
    for (const Route &route : routes)
        QTest::newRow(route.name) << QString::fromUtf8(route.name) << route.generator;
}

void LiabilityItemTextTest::Routing()
{
    QFETCH(QString, name);
    QFETCH(Generator, generator);
    const FinancialStatementSet set = Liabilities(1000).Set();
    const FinancialTexts texts;
    // A negative closing balance reaches a fixed first case in every generator.
    for (double closing : {-7.0, 120.0}) {
        // With an opening of 100, the two closings give a fall below zero and a rise of 20%, so
        // the routing is compared on two different paths through the generators.
        const StatementItem item = ItemLine(name, 100, closing);
        Picks routedBounds;
        Picks directBounds;
        const QString routed = Drawn(
            {}, [&] { return texts.LiabilityItemTextByName(set, item, 3); }, &routedBounds);
        // The parentheses around texts.*generator are required, since a call binds tighter than
        // the .* operator. The picks are the same as for the routed call, so a difference can come
        // only from the generator reached.
        const QString direct = Drawn(
            {}, [&] { return (texts.*generator)(set, item, 3); }, &directBounds);
        // Without this check two empty results would compare as equal and the row would pass with
        // nothing written.
        QVERIFY(!routed.isEmpty());
        QCOMPARE(routed, direct);
        QCOMPARE(routedBounds, directBounds);
    }
}

void LiabilityItemTextTest::Fallback_data()
{
    // These names get no generator of their own. 长期借款 has none, and the last two rows carry 合同负债
    // behind other words, which must not lead to the contract liabilities text.
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::newRow("long-term loans up") << QStringLiteral("长期借款") << 100.0 << 150.0;
    QTest::newRow("long-term loans down") << QStringLiteral("长期借款") << 150.0 << 100.0;
    QTest::newRow("long-term loans unchanged") << QStringLiteral("长期借款") << 120.0 << 120.0;
    QTest::newRow("contract liabilities later in the name") << QStringLiteral("其中：合同负债") << 10.0 << 20.0;
    QTest::newRow("current-portion contract liabilities") << QStringLiteral("一年内到期的合同负债") << 20.0 << 10.0;
}

void LiabilityItemTextTest::Fallback()
{
    QFETCH(QString, name);
    QFETCH(double, opening);
    QFETCH(double, closing);
    // The expected phrase and the tested one are both drawn inside this scope with index 0, so
    // they agree when they come from the same list. The picker is declared before its installer
    // and therefore outlives it.
    FixedIndexPicker first(0);
    const ScopedRandomPicker installed(first);
    const StatementItem item = ItemLine(name, opening, closing);
    const NarrativePhrases phrases;
    // The phrases take closing before opening, the reverse of ItemLine. Equal balances give no
    // phrase, so the dispatcher must return an empty text for 120 against 120.
    const QString expected = closing > opening ? phrases.ItemIncreaseComment(name, closing, opening)
        : closing < opening                    ? phrases.ItemDecreaseComment(name, closing, opening)
                                               : QString();
    QCOMPARE(FinancialTexts().LiabilityItemTextByName(Liabilities(1000), item, 0), expected);
}

void LiabilityItemTextTest::CaseAndText_data()
{
    QTest::addColumn<FinancialStatementSet>("set");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("closing");
    QTest::addColumn<uint>("industry");
    // Indexes for the draws in their order. An empty list takes the first candidate, and {1} takes
    // the second case, as the first two loan rows show with the same balances.
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");   // empty: only the draws are checked
    QTest::addColumn<Picks>("bounds");   // the first draws only
    // The values are streamed in the order of the columns above and must have their exact types,
    // which Qt Test checks. A new column therefore needs its place here and in the rows written
    // out by hand.
    auto row = [](const char *tag, const ItemTextFixture &set, const char *name, double opening, double closing,
                  uint industry, const Picks &picks, const char *text, const Picks &bounds) {
        QTest::newRow(tag) << set.Set() << QString::fromUtf8(name) << opening << closing << industry << picks
                           << QString::fromUtf8(text) << bounds;
    };
    // No totals, no income lines and the default unit, in which 30 prints as 30.00万元. Cases that
    // need a share or a revenue trend cannot arise from it.
    const ItemTextFixture plain;

    // Short-term borrowings.
    row("loans: share, change and rise", Liabilities(1000000), "短期借款", 200000, 400000, 2, {},
        "占总负债的40%，有息负债压力显现", {2, 5});
    // The rise is (400,000 - 200,000) / 200,000 = 100%. Bound 2 stands for the three cases share,
    // change and rise, and bound 5 for six wordings.
    row("loans: the change case", Liabilities(1000000), "短期借款", 200000, 400000, 2, {1},
        "同比增加100%，有息负债压力增加", {2, 5});
    row("loans: unchanged with a large share", Liabilities(1000), "短期借款", 500, 500, 2, {},
        "期末仍占占总负债的50%，有息负债压力依旧", {1, 5});
    // 负债合计 printed 1,000,000 below the claims heading, its parts 600,000 + 900,000.
    ItemTextFixture printed = Liabilities(1000000);
    // The share must be 400,000 / 1,000,000 = 40%. Adding the parts would give 1,500,000 and
    // 26.67%, and taking the heading for the total would give no usable amount.
    printed.Total(QStringLiteral("流动负债合计"), 0, 600000).Total(QStringLiteral("非流动负债合计"), 0, 900000);
    // Written out because the helper returns a finished set while row takes a fixture. The .0 and
    // u suffixes make the literals match the double and uint columns.
    QTest::newRow("loans: the share of the printed total below the claims heading")
        << BelowTheClaimsHeading(printed) << QStringLiteral("短期借款") << 200000.0 << 400000.0 << 2u << Picks {}
        << QStringLiteral("占总负债的40%，有息负债压力显现") << Picks {2, 5};
    ItemTextFixture subtotals;
    // No 负债合计 is present, so the total has to come from 600 + 400 = 1000, which makes the loan of
    // 400 a share of 40%. The non-current side goes by the name 长期负债合计 here.
    subtotals.Total(QStringLiteral("流动负债合计"), 0, 600).Total(QStringLiteral("长期负债合计"), 0, 400);
    row("loans: total from the subtotals", subtotals, "短期借款", 400, 400, 2, {},
        "期末仍占占总负债的40%，有息负债压力依旧", {1, 5});
    // An opening of 0 gives no rate, so the change case drops out. The share of 300 / 900 = 33.3%
    // and the rise remain, hence bound 1.
    row("loans: new borrowing, no change rate", Liabilities(900), "短期借款", 0, 300, 2, {}, "", {1, 5});
    // 300 / 1000 is 30%, which does not pass the strict threshold. The rise is the one case left
    // and the first bound falls to 0.
    row("loans: a share of exactly the threshold is not large", Liabilities(1000), "短期借款", 0, 300, 2, {},
        "短期借款期末增长，负债压力进一步增大", {0, 5});
    ItemTextFixture yuan = Liabilities(1000);
    yuan.Unit(QStringLiteral("元"));
    // -123,456 元 divided by 10,000 and rounded gives -12.35万元. The balance passing from positive
    // to negative settles the case, so the single draw is for the wording.
    row("loans: negative closing in 元", yuan, "短期借款", 10000, -123456, 0, {},
        "短期借款降至 -12.35万元（负数可能为会计重分类或多计提冲回），有息负债风险显著降低", {5});
    row("loans: negative at both dates", plain, "短期借款", -5, -3, 0, {},
        "出现负值，反映该科目余额存在异常，可能影响负债结构的准确性和财务报表的合规性", {5});
    row("loans: cleared", plain, "短期借款", 800, 0, 0, {}, "短期借款期末清零，负债得以消除", {5});
    // The closing is 0 as in the row before, but the negative opening decides: the text speaks of
    // a corrected balance and not of a repaid debt.
    row("loans: negative opening cleared", plain, "短期借款", -20, 0, 0, {},
        "期初负数通过账务调整或还款处理后恢复为正常余额", {5});

    // Advance receipts.
    row("advances: more than doubled", plain, "预收账款", 100, 250, 0, {},
        "增幅 150%，客户预收款大幅增加可能反映业务转向高预收款模式，但也可能隐含履约风险", {1, 11});
    // The upper limit is strict: 100 to 200 is a rise of exactly 100% and stays in the middle
    // case, while the 150% of the row before is above it.
    row("advances: exactly 100% is case 2", plain, "预收款项", 100, 200, 0, {},
        "同比大幅增加，客户预付款模式持续，需关注履约压力", {1, 10});
    row("advances: exactly 30% is case 3", plain, "预收账款", 100, 130, 0, {},
        "增幅 30%，客户预收款小幅增长，反映部分业务仍采用预收款模式，但规模有限", {1, 11});
    // A closing of 0 has no case of its own here and counts as a fall of 100%.
    row("advances: cleared is a large fall", plain, "预收账款", 100, 0, 0, {}, "大幅减少，债务压力显著缓解", {1, 11});
    row("advances: first balance", plain, "预收账款", 0, 80, 0, {}, "首次出现正数，客户预付款模式逐步建立", {10});
    row("advances: zero at both dates", plain, "预收账款", 0, 0, 0, {},
        "企业本期预收款的增减变动相互抵消，预收款规模未发生实质性变化，处于稳定的业务模式或市场需求状态", {0, 6});
    // A negative opening is enough for this text, even though the closing of 50 is positive.
    row("advances: negative", plain, "预收账款", -10, 50, 0, {},
        "报表中列示负数，需重分类至应收账款项目，以准确反映企业资产负债状况", {10});

    // Contract liabilities.
    ItemTextFixture yuanContract;
    yuanContract.Unit(QStringLiteral("元"));
    row("contract: unchanged in 元", yuanContract, "合同负债", 125000, 125000, 0, {},
        "保持12.50万元不变，表明报告期内企业新收预收款与履约转收入金额抵消，或无新合同负债产生、原有合同负债也未结转，业务相对静态",
        {10});
    ItemTextFixture growing;
    // Income takes the current figure first and the comparison second, the opposite of the opening
    // and closing order in Total and ItemLine. Revenue grows here from 800 to 900.
    growing.Income(IncomeLine::Revenue, 900, 800);
    // Revenue moving the same way widens the pool from 11 wordings to 22. Index 11 is the first
    // one beyond the 0 to 10 offered when revenue moves the other way.
    row("contract: rising with revenue", growing, "合同负债", 100, 120, 0, {11},
        "客户预付款回升，或是业务规模扩张带来的预收款增长", {21});
    ItemTextFixture shrinking;
    shrinking.Income(IncomeLine::Revenue, 800, 900);
    row("contract: rising against revenue", shrinking, "合同负债", 100, 120, 0, {},
        "客户预付款回升，市场需求可能边际改善", {10});
    row("contract: falling with revenue", shrinking, "合同负债", 120, 100, 0, {9}, "预收款减少反映业务规模收缩", {19});
    ItemTextFixture cumulative = shrinking;
    // Revenue still falls from 900 to 800, so this flag alone accounts for the smaller pool: the
    // bound drops from 19 to 8 because no earlier period is compared.
    cumulative.Cumulative(true);
    row("contract: falling, single period", cumulative, "合同负债", 120, 100, 0, {},
        "反映客户预付款减少，需关注市场需求变化", {8});
    row("contract: cleared", plain, "合同负债", 500, 0, 0, {},
        "已将前期预收款项全部结转确认收入，业务模式中预收款环节较少或已完成相关履约义务", {10});

    // Accounts payable: the case lists.
    row("payables: 2.5 times", plain, "应付账款", 100, 350, 0, {}, "", {0});
    row("payables: fall of 95%", plain, "应付账款", 100, 5, 0, {}, "", {1});
    // A cleared balance is kept apart from a large fall: the drop of 95% above leaves two cases,
    // this one of 100% a single case.
    row("payables: cleared", plain, "应付账款", 100, 0, 0, {}, "", {0});
    row("payables: fall of 60%", plain, "应付账款", 100, 40, 0, {}, "", {0, 22});
    row("payables: fall of 40%", plain, "应付账款", 100, 60, 0, {}, "", {0, 22});

    // Other payables.
    row("other payables: share, large change, rise", Liabilities(1000), "其他应付款", 80, 150, 8, {1},
        "同比增长 87.5%，可能涉及关联方借款或履约保证金，需关注偿债期限", {2, 9});
    ItemTextFixture bigYuan = Liabilities(1e9);
    bigYuan.Unit(QStringLiteral("元"));
    // The rise is 300%, but 8000 元 is 0.8 万元. The change case also looks at the size of the
    // amount, so two cases remain instead of three.
    row("other payables 元: 0.8 万元 is too small for the change case", bigYuan, "其他应付款", 2000, 8000, 0, {}, "",
        {1});
    row("other payables: fall of 95%", Liabilities(1e6), "其他应付款", 1000, 50, 0, {},
        "其他应付款同比大幅下降，表明企业减少了对关联方往来、押金暂收等非经营性负债的依赖，或清理了以往暂存应付款项",
        {2, 20});
    ItemTextFixture bigYuanFall = Liabilities(1e6);
    bigYuanFall.Unit(QStringLiteral("元"));
    // The same figures as the fall of 95% above, but 50 元 is 0.005 万元. The size test runs on
    // converted amounts, and the first bound goes from 2 to 1.
    row("other payables 元: fall of 95% on 50 元", bigYuanFall, "其他应付款", 1000, 50, 0, {}, "", {1});
    row("other payables: zero at both dates", plain, "其他应付款", 0, 0, 0, {}, "", {0});

    // Taxes payable.
    row("taxes: settled after a negative opening", plain, "应交税费", -5, 0, 0, {}, "期末变为0，表明税务事项了结",
        {10});
    row("taxes: turned positive above 2 万元", plain, "应交税费", -5, 3, 0, {}, "税务负债转正，需关注税款缴纳压力",
        {9});
    ItemTextFixture yuanTaxes;
    yuanTaxes.Unit(QStringLiteral("元"));
    // The tone depends on the amount in 万元: 3 万元 is above the limit of 2 and brings a warning of
    // pressure, 3 元 is far below it and brings a reminder to pay on time.
    row("taxes: turned positive, 3 元", yuanTaxes, "应交税费", -5, 3, 0, {}, "税务负债转正，注意按时缴纳以避免税务风险",
        {9});
    row("taxes: debit balance", plain, "应交税费", -5, -3, 0, {},
        "期末为负数，表明企业多缴税款、存在尚未抵扣的进项税额或预缴税款未结转，形成税务负债的借方余额", {10});
    // The difference of 0.00000000001 must count as no change. An exact comparison would see a
    // fall and choose another sentence.
    row("taxes: within the tolerance", plain, "应交税费", 100.00000000001, 100, 0, {},
        "企业本期应纳税所得额、适用税率及税收政策均未发生变动，税务负债维持原有计量水平", {10});
    row("taxes: a rate equal to the band is small", plain, "应交税费", 100, 125, 4, {1},
        "应交税费同比增长25%，需关注税款缴纳压力", {1, 6});
    // A rise of 10% already reads 大幅 for index 12, while 25% does not for index 4, so the band
    // depends on the industry index.
    row("taxes: index 12, any change is large", plain, "应交税金", 100, 110, 12, {1},
        "应交税金同比大幅增长10%，需关注税款缴纳压力", {1, 6});
    row("taxes: a closing of exactly 2 万元 is small", plain, "应交税费", 1, 2, 12, {1},
        "应交税费同比大幅增长100%，注意按时缴纳以避免税务风险", {1, 6});
    ItemTextFixture lowerProfit;
    // Total profit less net profit is the tax: 100 - 70 = 30 before and 50 - 40 = 10 now. Profit
    // and tax fall together, which opens the third case that pick 2 selects.
    lowerProfit.Income(IncomeLine::TotalProfit, 50, 100).Income(IncomeLine::NetProfit, 40, 70);
    row("taxes: fall with lower profit and tax", lowerProfit, "应交税费", 100, 80, 12, {2},
        "应交税费的减少，主要原因是利润下降带动所得税费用减少", {2, 5});
    ItemTextFixture lowerSingle = lowerProfit;
    // Without a comparison period the profit trend is unknown, so the first bound drops from 2 to
    // 1.
    lowerSingle.Cumulative(true);
    row("taxes: single period offers no profit kind", lowerSingle, "应交税费", 100, 80, 12, {}, "", {1});
    ItemTextFixture higherProfit;
    // The mirror of the lower profit set: the tax grows from 50 - 40 = 10 to 100 - 70 = 30,
    // alongside a balance that starts from 0.
    higherProfit.Income(IncomeLine::TotalProfit, 100, 50).Income(IncomeLine::NetProfit, 70, 40);
    row("taxes: new balance with higher profit", higherProfit, "应交税费", 0, 100, 0, {1},
        "主因利润增长带动所得税费用增加", {1, 8});

    // Payroll payable.
    row("payroll: negative under 应付工资", plain, "应付工资", 10, -1, 0, {},
        "期末应付工资为负数，说明企业实际支付的职工薪酬超过了已计提金额，或存在代垫款项、核算错误等导致科目余额异常",
        {10});
    ItemTextFixture yuanPayroll;
    yuanPayroll.Unit(QStringLiteral("元"));
    row("payroll: unchanged in 元", yuanPayroll, "应付职工薪酬", 15000, 15000, 0, {},
        "维持1.50万元不变，说明企业当期计提的职工薪酬金额与实际支付金额一致，且无前期余额调整等影响科目余额的变动因素",
        {10});
    // Equality is met before the balance is seen as empty, so zero at both dates gives the
    // unchanged sentence with 0.00万元.
    row("payroll: zero at both dates", plain, "应付职工薪酬", 0, 0, 0, {},
        "维持0.00万元不变，说明企业当期计提的职工薪酬金额与实际支付金额一致，且无前期余额调整等影响科目余额的变动因素",
        {10});
    row("payroll: new", plain, "应付职工薪酬", 0, 500, 12, {},
        "说明企业当期计提了职工薪酬但尚未全部支付，形成了新的应付薪酬负债", {10});
    ItemTextFixture current;
    // Against this total of 100, closing balances of 25 and 26 are shares of 25% and 26%, one on
    // each side of the limit.
    current.Total(QStringLiteral("流动负债合计"), 0, 100);
    row("payroll: 25 of 100 is a normal share", current, "应付职工薪酬", 20, 25, 1, {1}, "", {2});
    row("payroll: 26 of 100 is a high share", current, "应付职工薪酬", 20, 26, 1, {}, "", {2});
    row("payroll: moderate rise", plain, "应付职工薪酬", 100, 150, 5, {}, "", {1});
    // 100 to 151 is 51% and reads as a large rise, just past the 50% of the row before.
    row("payroll: 51% is a large rise", plain, "应付职工薪酬", 100, 151, 5, {},
        "应付职工薪酬同比大幅增加，通常可以说明企业人力成本上升", {1, 10});
    ItemTextFixture growingBusiness;
    // Assets grow by 10% and revenue by 20%. Payroll up 10% keeps pace and leaves three cases;
    // payroll up 30% outruns revenue and leaves two.
    growingBusiness.Total(QStringLiteral("资产总计"), 1000, 1100).Income(IncomeLine::Revenue, 120, 100);
    row("payroll: growth with the business", growingBusiness, "应付职工薪酬", 100, 110, 0, {}, "", {2});
    row("payroll: growth faster than revenue", growingBusiness, "应付职工薪酬", 100, 130, 0, {}, "", {1});

    // Other dues.
    row("dues: negative opening settled", plain, "其他应交款", -3, 0, 0, {},
        "企业本期将期初多交、预缴或挂账的负数款项调整或结清至平衡", {9});
    // These rows go by the signs of both dates: below zero to zero, zero to below zero, below zero
    // to above, zero to above, and a positive balance partly paid.
    row("dues: closing negative from zero", plain, "其他应交款", 0, -1, 0, {},
        "期末小于 0（负数），说明企业期末存在多交、预缴或尚未抵扣的应交款项", {10});
    row("dues: turned payable", plain, "其他应交款", -20, 50, 0, {},
        "企业从期初多交 / 预缴或未抵扣状态转为期末应缴未缴的正余额状态", {10});
    row("dues: new", plain, "其他应交款", 0, 50, 12, {}, "企业本期新增了应缴未缴的款项或未及时缴纳已有应交款项", {10});
    row("dues: partly paid", plain, "其他应交款", 80, 50, 0, {}, "企业本期缴纳了部分应交款项，导致期末余额较期初减少",
        {10});
    row("dues: within the tolerance", plain, "其他应交款", 100.00000000001, 100, 0, {},
        "本期未发生相关款项的增减变动，余额保持期初的应缴未缴状态", {10});

    // Deferred tax liabilities.
    row("deferred: negative", plain, "递延所得税负债", 5, -1, 0, {},
        "递延所得税负债出现负数，可能是税率大幅下调导致前期负债追溯调整、会计差错更正冲减原负债等", {10});
    row("deferred: negative opening settled", plain, "递延所得税负债", -5, 0, 0, {},
        "表明前期因税率调整、会计差错等导致的负余额已通过调整结清，本期无新增应纳税暂时性差异或差异调整后负债余额归零",
        {10});
    row("deferred: zero at both dates", plain, "递延所得税负债", 0, 0, 0, {},
        "递延所得税负债期末清零，税务暂时性差异处理完毕", {10});
    row("deferred: new, the full balance", plain, "递延所得税负债", 0, 30, 0, {},
        "新增30.00万元，可能因应纳税暂时性差异增加导致", {10});
    ItemTextFixture whole;
    // The non-current side is 800 - 300 = 500, exactly the item's balance. Nothing else is
    // long-term, so wordings about missing long-term debt join the pool and index 11 reaches the
    // first of them.
    whole.Total(QStringLiteral("负债合计"), 0, 800).Total(QStringLiteral("流动负债合计"), 0, 300);
    row("deferred: the whole non-current side", whole, "递延所得税负债", 500, 500, 0, {11},
        "保持500.00万元不变，无长期有息负债，偿债压力小", {21});
    // The same result is required with the heading in place: the 800 must still be read from 负债合计.
    QTest::newRow("deferred: the whole non-current side below the claims heading")
        << BelowTheClaimsHeading(whole) << QStringLiteral("递延所得税负债") << 500.0 << 500.0 << 0u << Picks {11}
        << QStringLiteral("保持500.00万元不变，无长期有息负债，偿债压力小") << Picks {21};
    ItemTextFixture part;
    // Here the non-current side is 800 - 200 = 600, more than the 500 of the item, so the pool
    // stays at 11 wordings.
    part.Total(QStringLiteral("负债合计"), 0, 800).Total(QStringLiteral("流动负债合计"), 0, 200);
    row("deferred: part of the non-current side", part, "递延所得税负债", 500, 500, 0, {},
        "维持500.00万元，表明本期应纳税暂时性差异的规模、税率等影响负债计量的因素均未发生变动，负债余额维持原有水平",
        {10});
    row("deferred: within the tolerance", plain, "递延所得税负债", 100.00000000001, 100, 0, {}, "", {10});
}

void LiabilityItemTextTest::CaseAndText()
{
    QFETCH(FinancialStatementSet, set);
    QFETCH(QString, name);
    QFETCH(double, opening);
    QFETCH(double, closing);
    QFETCH(uint, industry);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    QFETCH(Picks, bounds);
    const StatementItem item = ItemLine(name, opening, closing);
    Picks drawn;
    const QString result = Drawn(
        picks, [&] { return FinancialTexts().LiabilityItemTextByName(set, item, industry); }, &drawn);
    QVERIFY(!result.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(result, text);
    // Cuts the recorded draws to the expected length: {2, 9} against {2} compares as {2}. The
    // minimum keeps a list that is too short as it is, so a missing draw fails the comparison.
    drawn.resize(std::min(drawn.size(), bounds.size()));
    QCOMPARE(drawn, bounds);
}

// The texts need no window system, so a guiless main is enough. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(LiabilityItemTextTest)
#include "liability_item_text_test.moc"
