/*
 * Builds one Chinese sentence about other receivables. A closing balance that is zero or unchanged
 * is answered at once; otherwise up to two findings are collected, one for the share of current
 * assets and one for the change, and PickPosition chooses which is told. ModerateIncreaseText
 * weighs the growth against revenue, and DecreaseText looks for a matching move in cash or
 * payables. Without opening balances the change findings are left out, and only the share can be
 * told.
 */
#include "textengine/phrases/financial_texts.h"

#include "textengine/asset_texts/item_text_support.h"

#include <QVector>

#include <cmath>

using namespace ItemTextSupport;

namespace {

// The first three grade the share and the last three the change; at most one of each group enters
// the list. The inventory text has an enum of the same name, and the unnamed namespaces keep the
// two apart as long as the files are compiled separately.
enum class Finding { SmallShare, NotableShare, HighShare, LargeIncrease, ModerateIncrease, Decrease };

// Goes in front of a share sentence to make it read "still accounts for". After anything but a
// fall the empty string leaves that sentence as it is.
QString StillWord(bool fell)
{
    return fell ? Pick(Phrases({"仍", "依旧", "仍然"})) : QString();
}

// Compares the growth of the balance with that of revenue. It expects a rise that ends at a
// balance other than zero, since the growth is divided by the closing balance.
QString ModerateIncreaseText(const StatementFigures &income, double o, double c)
{
    const double r1 = income.Line(IncomeLine::Revenue).current;
    const double r0 = income.Line(IncomeLine::Revenue).comparison;
    // Revenue growth divides by the comparison figure; where there is none, the general wordings
    // at the end apply.
    if (income.HasComparisonPeriod() && r0 != 0.0) {
        const double revenueGrowth = (r1 - r0) / r0 * 100.0;
        // Going from 80 to 100 gives 20 here, where the opening balance as base would give 25.
        const double growth = (c - o) / c * 100.0;  // measured against the closing balance
        const double d = growth - revenueGrowth;
        // With growth of 20, revenue rising from 100 to 118 leaves a gap of 2 points and reads as
        // business expansion; a rise to 105 leaves 15 and reads as funds tied up outside
        // operations. A gap from 5 to 10 points, growth that lags revenue by 5 or more, and
        // revenue that did not grow get the general text.
        if (std::fabs(d) < 5.0 && r1 > r0) {
            return Pick(Phrases({
                "其他应收款的增长或与业务扩张相关（如新增客户保证金）",
                "其他应收款随营收同步增长，或源于业务扩张带来的押金、保证金增加",
                "其他应收款增幅与营收增幅相当，或为业务规模扩大所致",
                "其他应收款的增加与营业收入增长匹配，可能与新增业务保证金有关",
                "其他应收款增长与业务扩张同步，属于正常经营需要",
                "其他应收款增加或因业务扩张产生的投标保证金、押金等",
                "其他应收款与营收同步增长，增长具有业务基础",
                "其他应收款的增长或与销售规模扩大相关，如新增客户保证金",
                "其他应收款增速与营收增速接近，或为业务扩张的正常结果",
            }));
        }
        if (d > 10.0 && r1 > r0) {
            return Pick(Phrases({
                "其他应收款增长率远高于营业收入增长率，或存在非经营性资金占用",
                "其他应收款增速明显快于营收增速，需警惕非经营性资金占用",
                "其他应收款增长远超营业收入增长，或存在资金被占用的情况",
                "其他应收款增幅显著高于营收增幅，需关注关联方占款",
                "其他应收款的增长与营收增长不匹配，可能存在非经营性资金往来",
                "其他应收款增速远高于营收，需核查款项性质",
                "其他应收款增长明显超过业务增长，或存在资金拆借",
                "其他应收款增长率大幅高于营收增长率，资金占用风险上升",
                "其他应收款的增速超出营收增速较多，需警惕非经营性资金流出",
                "其他应收款增长远快于营业收入，或反映关联方资金占用",
                "其他应收款增幅远超营收增幅，需关注资金回收风险",
            }));
        }
    }
    return Pick(Phrases({
        "其他应收款的增加源于正常业务波动（如短期垫付、科目调整），也可能是关联方隐性资金占用或资产减值风险的早期信号",
        "其他应收款的增加或为正常业务波动，如短期垫付，也需警惕关联方资金占用",
        "其他应收款有所增加，可能源于科目调整或短期垫款，也可能是隐性资金占用的信号",
        "其他应收款增加，或属正常波动，但需关注关联方往来及减值风险",
        "其他应收款的增长可能来自短期垫付等正常业务，也需排查非经营性占款",
        "其他应收款小幅增加，或为正常业务波动，需持续关注其回收情况",
        "其他应收款的增加或源于押金、垫付款等正常往来，也可能隐含资金占用风险",
        "其他应收款增加可能是正常业务调整，也可能是资产减值风险的早期信号",
        "其他应收款有所上升，需区分正常业务波动与关联方隐性资金占用",
    }));
}

// Looks for the counterpart of the fall, first a rise in cash, then a fall in payables, so
// payables matter only where cash gives no match. The caller comes here only for a fall, which
// keeps the drop positive.
QString DecreaseText(const FinancialStatementSet &statements, double o, double c)
{
    const double cash1 = statements.Amount(QStringLiteral("货币资金"), false);
    const double cash0 = statements.Amount(QStringLiteral("货币资金"), true);
    const double drop = o - c;
    if (cash1 > cash0 && std::fabs((cash1 - cash0) - drop) < 10000000000.0) {
        const double nca1 = NonCurrentAssets(statements, false);
        const double nca0 = NonCurrentAssets(statements, true);
        // Shrinking non-current assets turn the explanation from repaid loans and deposits to
        // disposal proceeds. The fall must exceed 5 percent: 100 to 94 counts, 100 to 96 does not.
        if (std::fabs((nca1 - nca0) / nca0) * 100.0 > 5.0 && nca1 < nca0) {
            return Pick(Phrases({
                "其他应收款下降且伴随长期资产减少，或涉及资产处置收回资金",
                "其他应收款减少，同时长期资产下降，可能与资产处置回款有关",
                "其他应收款下降伴随长期资产减少，或为处置资产收回款项所致",
                "其他应收款的减少与长期资产下降同时出现，可能涉及资产处置",
                "其他应收款减少且长期资产规模收缩，或系资产处置款项收回",
                "其他应收款下降，长期资产同步减少，资金或来自资产处置回款",
            }));
        }
        return Pick(Phrases({
            "其他应收款减少且货币资金增加，大概率是前期非经营性资金（如借款、押金）正常收回",
            "其他应收款下降而货币资金增加，说明前期借款、押金等款项已收回",
            "其他应收款减少的同时货币资金增长，或为非经营性资金正常回笼",
            "其他应收款下降伴随货币资金增加，前期往来款项大概率已收回",
            "其他应收款减少，货币资金相应增加，表明非经营性资金回收顺利",
            "其他应收款的减少与货币资金增加基本匹配，或为前期借款、押金收回",
        }));
    }
    const double ap1 = statements.Amount(QStringLiteral("应付账款"), false);
    const double ap0 = statements.Amount(QStringLiteral("应付账款"), true);
    if (ap0 > ap1 && std::fabs((ap0 - ap1) - drop) < 10000000000.0) {
        return Pick(Phrases({
            "其他应收款的减少，伴随应付账款的减少，或是由债务重组 / 关联方清偿导致",
            "其他应收款的减少与应付账款的减少同时出现，可能为往来款项相互抵消",
            "其他应收款的下降伴随应付账款减少，或系债务重组所致",
            "其他应收款的减少，同时应付账款下降，可能是关联方之间清偿抵账",
            "其他应收款的减少与应付账款减少金额相当，或为债权债务对冲",
            "其他应收款的下降伴随应付账款同步减少，或由债务重组 / 关联方清偿导致",
            "其他应收款的减少，伴随应付账款的减少，可能是往来款项互相抵销",
            "其他应收款的下降与应付账款减少并存，或涉及与关联方的债务清偿",
            "其他应收款的减少，同时应付账款减少，或为债务重组、抵账等安排所致",
        }));
    }
    // No counterpart was found, so these wordings name several possible causes without settling on
    // one.
    return Pick(Phrases({
        "其他应收款的下降或由非经营性资金收回（如借款、押金）、债务重组或抵消、坏账核销、资产处置回款、会计科目调整等原因造成",
        "其他应收款的减少可能源于借款、押金收回，或坏账核销、科目调整等",
        "其他应收款的下降或因非经营性资金回收、债务抵消或坏账核销",
        "其他应收款的减少可能由资金收回、资产处置回款或会计科目调整引起",
        "其他应收款的下降或系款项收回、债务重组、坏账核销等原因所致",
        "其他应收款的减少或来自往来款清理，如资金收回、抵账或核销",
    }));
}

} // namespace

// The industry plays no part: the limits of 10 and 50 percent of current assets and a tenth of
// total assets hold for all. The order of the early returns matters, as the steps after them rely
// on a closing balance that is neither zero nor unchanged.
QString FinancialTexts::AssetItemTextOtherReceivables(const FinancialStatementSet &statements,
                                                      const StatementItem &item,
                                                      IndustryIndex /*industry*/) const
{
    const double o = item.opening;
    const double c = item.closing;
    // Without opening balances there is no change to tell.
    const bool opening = statements.HasOpeningBalances();
    // Without an opening column a zero cannot be called a fall, so it gets a neutral sentence
    // ahead of the wordings that speak of a drop to 0.
    if (c == 0.0 && !opening)
        return QStringLiteral("期末无其他应收款余额");
    if (c == 0.0) {
        return Pick(Phrases({
            "期末降为0，表明资金回收或核销完毕",
            "期末余额清零，说明相关款项已全部收回或核销",
            "期末降至0，非经营性应收款项已清理完毕",
            "余额归零，表明前期往来款项已全部结清",
            "期末为0，说明资金已全部收回或作核销处理",
            "期末清零，企业已完成其他应收款的清收工作",
            "降为0，表明关联方借款、押金等款项已收回或核销",
            "期末余额为0，资金占用问题已消除",
            "期末降为0，往来款项清理完毕",
            "余额降至0，说明款项回收或核销已经完成",
            "期末清零，表明非经营性资金占用已全部解除",
            "期末降为0，相关款项已通过回收或核销结清",
        }));
    }
    // Balances that FuzzyEqual accepts as equal leave here, so the strict comparisons further down
    // do not report them as a change.
    if (FuzzyEqual(o, c) && opening) {
        return Pick(Phrases({
            "报告期内未发生新的非经营性应收款项（如关联方借款、押金等），也未对期初余额进行清理（如回收、核销）",
            "报告期内其他应收款余额未变，既无新增非经营性款项，也未回收或核销期初余额",
            "期初期末持平，说明本期未新增关联方借款、押金等款项，原有余额也未清理",
            "余额保持不变，表明非经营性应收款项未发生新增或回收",
            "期内无增减变动，原有往来款项既未收回也未核销",
            "其他应收款维持原有水平，本期未发生新的资金往来或清理",
            "期初与期末一致，说明非经营性应收款项处于停滞状态，需关注其可收回性",
            "余额未发生变化，前期款项尚未清理，也无新增往来",
        }));
    }

    const double ca = statements.Amount(QStringLiteral("流动资产合计"), false);
    // The size of an increase is judged against total assets. With a total of 1000, a rise from 50
    // to 180 is 0.13 of it and large, while one from 50 to 120 is 0.07 and moderate.
    const double ta = statements.Amount(QStringLiteral("资产合计"), false);
    const double share = ca != 0.0 ? c / ca * 100.0 : 0.0;
    QVector<Finding> findings;
    // The limits belong to the higher grade: 9.9 is small, 10 is notable and 50 is already high.
    // Without a current asset total no grade is added, as the share of 0 would otherwise read as
    // small.
    if (ca != 0.0) {
        if (share < 10.0)
            findings.append(Finding::SmallShare);
        else if (share < 50.0)
            findings.append(Finding::NotableShare);
        else
            findings.append(Finding::HighShare);
    }
    if (!opening) {
        // Neither a share nor a change can be told in this case, so a fixed sentence is returned.
        if (findings.isEmpty())
            return QStringLiteral("其他应收款为本期形成，需关注款项性质与回收");
    } else if (c > o) {
        // A zero total makes the quotient infinite: every increase is large then.
        findings.append((c - o) / ta > 0.1 ? Finding::LargeIncrease : Finding::ModerateIncrease);
    } else if (c < o) {
        findings.append(Finding::Decrease);
    }
    if (findings.isEmpty())
        return QString();  // only for values that are not numbers

    const QString shareText = TrimmedNumber(share) + QStringLiteral("%");
    switch (findings.at(PickPosition(findings.size()))) {
    case Finding::SmallShare:
        return Pick(FilledPool({
            "占流动资产的{1}，占比较小，无重大资金占用问题",
            "占流动资产{1}，占比较低，资金占用有限",
            "在流动资产中占比{1}，比重较小，不存在重大资金占用",
            "占流动资产比例为{1}，规模较小，资金占用问题不突出",
            "仅占流动资产的{1}，对营运资金影响较小",
            "占流动资产的比重为{1}，占比不高，无明显资金占用",
            "在流动资产中仅占{1}，资金占用规模有限",
            "占流动资产{1}，占比偏低，风险可控",
            "占流动资产的{1}，比重较小，暂无重大资金占用风险",
            "在流动资产中的占比为{1}，规模不大，资金占用问题较轻",
            "占流动资产比例仅{1}，非经营性资金占用较少",
        }, shareText));
    // The braces give the local string its own scope. Without them the jump to a later case label
    // would cross its initialisation, which C++ rejects.
    case Finding::NotableShare: {
        const QString still = StillWord(c < o);
        return still + Pick(FilledPool({
            "占流动资产的{1}，需关注资金回收风险",
            "占流动资产{1}，占比较为明显，需关注款项回收",
            "在流动资产中占比{1}，需留意资金回收情况",
            "占流动资产比例为{1}，存在一定资金占用，需关注回收风险",
            "占流动资产的比重为{1}，需警惕款项回收不及时的风险",
            "在流动资产中占{1}，资金占用值得关注",
            "占流动资产{1}，需关注是否存在非经营性资金占用",
            "占流动资产的{1}，比重不低，需跟踪款项回收进度",
            "在流动资产中的占比为{1}，需关注资金回收及坏账风险",
            "占流动资产比例达{1}，需重视款项的可收回性",
            "占流动资产的{1}，存在一定的资金占用问题",
            "在流动资产中占比达{1}，需关注关联方往来及回收风险",
            "占流动资产{1}，资金回收风险需引起重视",
        }, shareText));
    }
    case Finding::HighShare: {
        const QString still = StillWord(c < o);
        return still + Pick(FilledPool({
            "占流动资产的{1}，资金占用集中，需警惕关联方资金往来风险",
            "占流动资产{1}，资金占用严重，需警惕关联方占款",
            "在流动资产中占比高达{1}，资金被大量占用，需关注关联方往来",
            "占流动资产比例为{1}，资金占用高度集中，存在关联方资金往来风险",
            "占流动资产的比重达{1}，非经营性资金占用突出",
            "在流动资产中占{1}，资金占用问题严重，需核查关联方往来",
            "占流动资产{1}，大量资金沉淀于其他应收款，需警惕资金被占用",
            "占流动资产的{1}，占比过高，存在较大的资金回收风险",
            "在流动资产中的占比为{1}，资金占用集中，需防范关联方资金风险",
            "占流动资产比例高达{1}，需警惕关联方资金往来及回收风险",
            "占流动资产的{1}，非经营性资金占用过高，影响资金使用效率",
            "在流动资产中占比达{1}，资金占用集中，需重点核查款项性质",
            "占流动资产{1}，资金大量被占用，需警惕关联方利益输送",
            "占流动资产的比重为{1}，资金占用集中，回收风险较高",
            "在流动资产中占据{1}，资金占用严重，需关注关联方往来合规性",
            "占流动资产比例为{1}，资金占用过度集中，需警惕坏账风险",
            "占流动资产的{1}，半数以上流动资产被占用，需警惕关联方资金往来风险",
        }, shareText));
    }
    case Finding::LargeIncrease:
        return Pick(Phrases({
            "增长幅度过大，需关注是否存在关联方资金拆借或异常往来",
            "增幅过大，需关注是否存在关联方占款或异常资金往来",
            "大幅增长，需警惕关联方资金拆借",
            "增长幅度较大，需核查是否存在异常往来款项",
            "增加明显，需关注关联方资金占用风险",
            "大幅增加，可能存在关联方借款或异常资金往来",
            "增幅显著，需警惕非经营性资金占用",
            "增长过快，需关注资金拆借及回收风险",
            "大幅上升，需核实款项性质，防范关联方占款",
            "增长幅度过大，存在资金被占用的风险",
            "大幅增长，需关注是否存在资金异常流出",
        }));
    case Finding::ModerateIncrease:
        return ModerateIncreaseText(statements.figures, o, c);
    // Worded after the switch. DecreaseText gets the whole statement set, because it reads cash,
    // payables and non-current assets as well.
    case Finding::Decrease:
        break;
    }
    return DecreaseText(statements, o, c);
}
