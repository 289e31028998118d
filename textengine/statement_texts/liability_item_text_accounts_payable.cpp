/*
 * Writes one sentence on how accounts payable moved between the opening and closing balance.
 * Balances that are negative, or newly formed from nil, are settled first by their signs alone.
 * For the rest, the relative change is sorted into numbered cases, and inventory, cost of revenue,
 * notes payable and prepayments help decide whether purchasing explains the move. If no case fits,
 * the direction alone selects the sentences. Otherwise one case is drawn from those that fit, and
 * then one sentence from that case's pool.
 */
#include "textengine/phrases/financial_texts.h"

#include "textengine/asset_texts/item_text_support.h"

#include <QVector>

#include <cmath>

using namespace ItemTextSupport;

namespace {

// Single-precision constants of the degree bands.
const double kNotable = static_cast<double>(0.3f);
// Widened to double, 0.05f lies slightly above 0.05, so a change of exactly 5 % still counts as
// slight: 100 to 105 gives 0.05, which is below it.
const double kSlight = static_cast<double>(0.05f);
// Widened to double, 0.9f lies slightly below 0.9, so a fall of exactly 90 %, such as 100 to 10,
// already passes the strict test for nearly cleared.
const double kNearlyCleared = static_cast<double>(0.9f);

// For a rise too large to be slight and too small to be notable, when purchaseRise holds. The
// sentences name growing purchases as the cause, so they need that evidence.
QStringList PoolD1()
{
    return Phrases({
        "应付账款的增加，与采购规模扩大匹配，信用期合理",
        "应付账款增加与采购规模扩大相匹配",
        "应付账款随存货采购增长而增加，信用期合理",
        "采购规模扩大带动应付账款增加",
        "应付账款增加源于采购增长，属于正常经营",
        "应付账款上升与存货增加同步，结算周期合理",
        "应付账款增加，与采购扩张相一致",
        "采购增长带动应付账款上升，信用期使用合理",
        "应付账款增长与业务采购需求相匹配",
        "应付账款增加，采购规模扩大，供应商信用期正常",
        "应付账款的上升与采购量增长相符",
    });
}

// The counterpart of PoolD1 for a rise in the same middle range that inventory and cost of revenue
// do not back up. It therefore speaks of payment pressure instead of growth.
QStringList PoolD2()
{
    return Phrases({
        "应付账款的增加，反映对供应商议价能力下降，短期债务到期压力一定程度增加",
        "应付账款增加而采购未明显扩大，或反映议价能力变化",
        "应付账款上升，短期债务到期压力有所增加",
        "应付账款增加，需关注对供应商付款能力",
        "应付账款增长，或因付款延迟导致",
        "应付账款增加，短期偿付压力一定程度上升",
        "应付账款上升，对供应商的负债有所增加",
        "应付账款增加，或因资金紧张延迟支付",
        "应付账款增长，需关注供应链关系稳定",
        "应付账款增加，短期债务压力上升",
        "应付账款上升，或反映对供应商议价能力下降",
    });
}

// Used for falls where purchaseFall holds, both in the middle range without a case and as the
// first half of the joined pool for falls in cases 2 and 3.
QStringList PoolD3()
{
    return Phrases({
        "应付账款的减少，或由于采购规模收缩或付款能力提升",
        "应付账款减少，或因采购收缩",
        "应付账款下降，付款能力有所提升",
        "应付账款减少与采购规模收缩相匹配",
        "应付账款下降，或为及时支付货款所致",
        "应付账款减少，采购规模缩小",
        "应付账款下降，企业付款能力增强",
        "应付账款减少，或由于存货采购减少",
        "应付账款下降，供应链结算加快",
        "应付账款减少，采购与付款均有变化",
        "应付账款下降，或因采购收缩及付款加快",
    });
}

// Says that the debt shrank and gives no purchasing cause, so it fits a middle-range fall without
// purchaseFall. It is also added to any fall in case 3.
QStringList PoolD4()
{
    return Phrases({
        "对供应商负债减轻，供应链压力缓和",
        "应付供应商款项减少，供应链压力下降",
        "对供应商的欠款减少，偿付压力缓解",
        "供应商负债下降，短期付款压力减轻",
        "应付账款减少，供应链关系更为稳健",
        "对上游负债减轻，供应链压力缓和",
        "供应商欠款下降，资金压力缓解",
        "应付账款下降，短期偿债压力减轻",
        "对供应商的负债规模收缩",
        "应付账款减少，供应链结算压力下降",
        "对供应商负债减轻，付款压力有所缓解",
    });
}

// Takes the place of PoolD3 in cases 2 and 3 when purchaseFall does not hold.
QStringList PoolC23c()
{
    return Phrases({
        "应付账款的减少，反映对供应商议价能力进一步提升",
        "应付账款明显减少，付款能力增强",
        "应付账款较快下降，或因及时支付货款",
        "应付账款减少，对供应商的负债下降",
        "应付账款明显下降，结算效率提升",
        "应付账款减少，短期偿付压力减轻",
        "应付账款下降，供应链关系趋于稳健",
        "应付账款明显减少，资金状况或有改善",
        "应付账款减少，或因提前支付获取折扣",
        "应付账款下降，对上游的资金占用减少",
        "应付账款明显减少，负债结构优化",
        "应付账款的减少，或反映企业付款能力增强",
    });
}

// Added for falls of more than half, where case 3 would add PoolD4. The stronger wording about
// settlement speed belongs to that larger band.
QStringList PoolC2d()
{
    return Phrases({
        "应付账款管理效率显著提升",
        "应付账款结算效率明显提高",
        "应付账款清偿速度加快",
        "供应商款项支付更加及时",
        "应付账款管理明显改善",
        "对供应商的付款效率显著提高",
        "应付账款周转明显加快",
        "应付款项结算更加高效",
        "供应商结算管理显著优化",
        "应付账款清理成效明显",
        "应付账款支付效率大幅提升",
    });
}

// The prepayments of a period: 预付账款, else 预付款项.
double Prepayments(const FinancialStatementSet &statements, bool opening)
{
    // A zero under the first name is treated as no entry and the second name is tried. The choice
    // is made separately for each date, so the opening and closing amounts may come from different
    // names.
    const double value = statements.Amount(QStringLiteral("预付账款"), opening);
    return value != 0.0 ? value : statements.Amount(QStringLiteral("预付款项"), opening);
}

// True when the amount moved by less than 10 % of its opening size: 100 to 109 is steady, 100 to
// 110 is not. A zero opening gives false, which also keeps the division from having a zero
// divisor.
bool Steady(double opening, double closing)
{
    return opening != 0.0 && std::fabs(closing - opening) / std::fabs(opening) < 0.1;
}

// Handles the pairs of signs for which a percentage change would mislead or cannot be computed.
// The branches exclude one another, so their order does not matter. The caller keeps a positive
// opening with a closing of zero or more for itself, because that pair has no branch here and
// would yield an empty string.
QString SignBranchText(const FinancialStatementSet &statements, double o, double c)
{
    if (o < 0.0 && c < 0.0) {
        return Pick(Phrases({
            "负值可能因多付货款或预收账款重分类，需关注往来款真实性",
            "期初期末均为负值，或为多付货款，需核实往来款项",
            "持续为负数，可能存在多付供应商款项，需关注往来真实性",
            "负数余额或因预付款项重分类，需核查往来账目",
            "应付账款持续为负，需关注是否多付货款",
            "余额为负，或系多付货款或科目重分类，需核实",
            "负值余额反映可能多付供应商款项，需关注资金去向",
            "持续负数余额，需核查是否存在预付款挂账",
            "负数可能因多付或重分类导致，需关注往来款的真实性",
            "应付账款为负值，需核实供应商往来款项",
            "余额持续为负，往来款项可能存在异常，需进一步核查",
        }));
    }
    if (o < 0.0 && c > 0.0) {
        return Pick(Phrases({
            "从负值转正，或为应付供应商款项正常化",
            "由负转正，应付供应商款项恢复正常",
            "从负数转为正数，往来款项回归正常挂账",
            "负值转正，或因本期采购形成正常赊欠",
            "余额由负转正，供应商往来恢复正常",
            "从负值恢复为正值，应付款项趋于正常",
            "由负转正，前期多付款项已消化",
            "负数余额转为正数，采购结算回归常态",
            "应付账款转正，或为采购赊欠正常形成",
            "从负值转为正值，供应商往来款项正常化",
            "余额由负变正，应付款项恢复正常状态",
        }));
    }
    if (o < 0.0 && c == 0.0) {
        return Pick(Phrases({
            "从负值变为0，表明企业期初多付的货款或预收账款重分类款项已结清，往来款项回归正常挂账状态",
            "由负数变为0，期初多付的货款已结清",
            "负值归零，往来款项回归正常",
            "从负数变为0，前期多付款项已冲抵完毕",
            "期初负数已结清，期末应付账款为0",
            "由负转为0，多付货款或重分类款项已处理完毕",
            "负数余额清零，供应商往来恢复正常",
            "从负值变为0，期初异常余额已消除",
            "期初多付款项已结清，期末余额归零",
            "负数余额已冲回，期末为0",
            "从负值变为0，往来款项结清",
        }));
    }
    if (o > 0.0 && c < 0.0) {
        return Pick(Phrases({
            "期末为负数，表明企业期末支付的款项超过应付金额，形成多付货款或款项性质重分类（如预收账款调整）",
            "期末转为负数，企业支付金额超过应付金额",
            "期末出现负值，或为多付货款",
            "由正转负，付款超过应付，形成多付款项",
            "期末为负数，需关注多付货款或科目重分类",
            "期末负值表明付款超额，款项性质或需重分类",
            "期末出现负数余额，企业可能多付了供应商货款",
            "由正转负，或因预收账款调整导致",
            "期末为负，实际付款超过应付账款金额",
            "期末负数余额，需核查是否多付货款",
            "期末转为负值，需按性质重分类至预付款项",
        }));
    }
    // Just this branch and the next, the two with a nil opening, pass their sentences through
    // FormedPool together with the statements. The branches above describe a balance that already
    // existed.
    if (o == 0.0 && c > 0.0) {
        return Pick(FormedPool(statements, Phrases({
            "期末产生了应付未付的款项，或因采购商品或接受服务形成正常赊欠",
            "期末新增应付账款，或为采购形成的正常赊欠",
            "由0变为正数，企业开始形成对供应商的赊欠",
            "期末产生应付账款，采购业务形成正常挂账",
            "新增应付未付款项，或因接受服务形成",
            "期末出现应付账款，企业利用供应商信用期",
            "首次形成应付账款，采购赊欠正常发生",
            "期末产生应付款项，或为购货未付款",
            "由无到有，企业开始占用供应商资金",
            "期末新增对供应商的欠款，属正常经营赊欠",
            "期末形成应付账款，或因采购商品尚未付款",
        })));
    }
    if (o == 0.0 && c < 0.0) {
        return Pick(FormedPool(statements, Phrases({
            "说明企业期末实际支付金额超过应付账款金额，可能形成多付货款或款项性质重分类（如预付账款）",
            "期末为负数，企业付款超过应付金额",
            "由0变为负数，或为多付货款",
            "期末出现负值，款项性质或需重分类至预付账款",
            "付款超过应付金额，形成负数余额",
            "期末负数余额，需核查是否多付供应商款项",
            "由0转负，或因预付款项挂账所致",
            "期末为负，实际付款超过应付账款",
            "期末出现负数，可能形成多付货款",
            "负数余额需按性质重分类至预付账款",
            "期末为负值，需关注多付款项的回收",
        })));
    }
    return QString();
}

} // namespace

QString FinancialTexts::LiabilityItemTextAccountsPayable(const FinancialStatementSet &statements,
                                                         const StatementItem &item,
                                                         IndustryIndex /*industry*/) const
{
    const double o = item.opening;
    const double c = item.closing;
    // Past this test o is above zero, so the divisions by o below have a nonzero divisor, and c is
    // not negative. A fall can therefore be at most 100 %. The test is written as a negation so
    // that an opening that is not a number also leaves here.
    if (!(o > 0.0 && !(c < 0.0)))
        return SignBranchText(statements, o, c);  // empty for no balance at either date

    // Signed change relative to the opening: 100 to 250 gives 1.5 and 100 to 40 gives -0.6. The
    // bands below use its size, and direction is tested again from o and c.
    const double n = (c - o) / o;
    const double size = std::fabs(n);
    QVector<int> cases;
    // At most one band is added. Sizes above 1 can only be rises, which is why cases 0 and 1 do
    // not check direction later. A rise from 100 to 350 gives 2.5 and case 0; a fall to nil gives
    // exactly 1 and lands in case 2. No change, or one between the slight and notable limits, adds
    // nothing.
    if (size > 2.0)
        cases.append(0);
    else if (size > 1.0)
        cases.append(1);
    else if (size > 0.5)
        cases.append(2);
    else if (size > kNotable)
        cases.append(3);
    else if (size > 0.0 && size < kSlight)
        cases.append(4);

    const StatementFigures &income = statements.figures;
    // Without a comparison period there are no earlier costs to compare, so the purchasing tests
    // must rest on the balance sheet alone.
    const bool cumulative = !income.HasComparisonPeriod();
    const double k1 = income.Line(IncomeLine::CostOfRevenue).current;
    const double k0 = income.Line(IncomeLine::CostOfRevenue).comparison;
    const double r1 = income.Line(IncomeLine::Revenue).current;
    const double r0 = income.Line(IncomeLine::Revenue).comparison;
    const double inventory1 = statements.Amount(QStringLiteral("存货"), false);
    const double inventory0 = statements.Amount(QStringLiteral("存货"), true);
    // Purchasing counts as the reason for a rise when inventory grew too and, if an earlier period
    // exists, cost of revenue also grew. Inventory growth alone is enough in the cumulative case.
    const bool purchaseRise = c > o && inventory1 > inventory0 && (cumulative || k1 > k0);
    // Both notes payable and prepayments must be steady. A marked move in either could mean that
    // supplier debts were settled or shifted another way, so a fall would not point to purchasing.
    // A nil opening in either one makes this false.
    const bool steady = Steady(statements.Amount(QStringLiteral("应付票据"), true),
                               statements.Amount(QStringLiteral("应付票据"), false))
                        && Steady(Prepayments(statements, true), Prepayments(statements, false));
    // In the cumulative case this line is the whole test: payables and inventory both fell while
    // notes payable and prepayments held steady.
    bool purchaseFall = c < o && steady && inventory0 > inventory1;
    if (purchaseFall && !cumulative) {
        const double averageInventory = (inventory0 + inventory1) / 2.0;
        purchaseFall = k0 > k1 && k1 / averageInventory > k0 / averageInventory && r0 > r1;
    }
    const double cleared = (o - c) / o;
    // A fall from 100 to 5 gives 0.95 and adds case 5. Complete clearance gives exactly 1 and is
    // left out, because these sentences say that a little remains. Such a fall also exceeds one
    // half, so case 2 is already in the list and the draw decides between them.
    if (c < o && cleared > kNearlyCleared && cleared < 1.0)
        cases.append(5);

    // Reached by changes from about 5 % to 30 %, such as 100 to 120, and by an unchanged balance.
    // Direction and the purchasing flags choose the pool here.
    if (cases.isEmpty()) {
        if (c > o)
            return Pick(purchaseRise ? PoolD1() : PoolD2());
        if (c < o)
            return Pick(purchaseFall ? PoolD3() : PoolD4());
        return Pick(Phrases({
            "报告期内企业应付供应商款项的规模未发生变动，采购与结算的动态平衡未打破",
            "应付账款期初期末持平，采购与付款基本平衡",
            "应付账款规模未变，采购结算保持平衡",
            "对供应商负债规模保持稳定",
            "应付账款余额未变化，采购与付款相互抵消",
            "应付账款维持原有水平，供应链结算平稳",
            "报告期内应付账款无净变动",
            "应付账款保持不变，采购与结算动态平衡",
            "对供应商的欠款规模未发生变化",
            "应付账款规模稳定，结算节奏平稳",
            "应付账款期初与期末一致，采购付款平衡",
        }));
    }

    // The list holds one entry, or two (2 and 5) when the balance was nearly cleared.
    const int kase = cases.at(PickPosition(cases.size()));
    switch (kase) {
    case 0:
        return Pick(Phrases({
            "应付账款激增反映对供应商负债增加，或面临供应链压力",
            "应付账款大幅激增，对供应商负债明显增加",
            "应付账款成倍增长，需警惕供应链压力",
            "应付账款激增，短期偿付压力显著上升",
            "应付账款急剧增加，或因付款能力不足",
            "应付账款大幅攀升，对供应商依赖加重",
            "应付账款激增，需关注资金链紧张风险",
            "应付账款暴增，供应链压力明显",
            "应付账款增幅超过两倍，对供应商负债大幅增加",
            "应付账款激增，或存在拖欠供应商货款的情况",
            "应付账款急剧上升，需关注到期偿付安排",
        }));
    case 1:
        // Both sets in this case describe a rise of more than 100 % and up to 200 %; purchaseRise
        // just decides which cause is named.
        if (purchaseRise) {
            return Pick(Phrases({
                "应付账款规模扩大或由于采购规模扩大或供应商信用期延长导致",
                "应付账款大幅增加，与采购规模扩大相关",
                "应付账款规模扩大，或因供应商延长信用期",
                "采购规模扩大带动应付账款大幅增长",
                "应付账款翻倍增长，与存货采购增加相匹配",
                "应付账款大幅上升，或源于采购扩张及信用期延长",
                "应付账款规模扩大，采购增长是主要原因",
                "应付账款大幅增加，供应商给予更长信用期",
                "采购扩大与信用期延长共同推动应付账款增长",
                "应付账款规模大幅扩大，与采购需求增加一致",
                "应付账款大幅增长，或由于采购规模扩大",
            }));
        }
        return Pick(Phrases({
            "应付账款规模扩大或由于对上游供应商的议价能力变化导致",
            "应付账款大幅增加，或因议价能力变化",
            "应付账款规模扩大，采购未同步增长，需关注付款能力",
            "应付账款大幅上升，或反映对供应商议价地位变化",
            "应付账款翻倍增长，或存在延迟付款",
            "应付账款规模扩大，需关注短期偿付压力",
            "应付账款大幅增加，或与供应商结算条件变化有关",
            "应付账款规模扩大，或因资金紧张推迟付款",
            "应付账款大幅增长，对上游议价能力或已改变",
            "应付账款规模显著扩大，需关注供应链关系",
            "应付账款大幅上升，或由于对供应商的议价能力变化",
        }));
    case 2:
    case 3:
        // These two bands cover both directions, so direction is settled first. For rises they
        // share the same sentences, and only falls tell the bands apart.
        if (c > o) {
            if (purchaseRise) {
                return Pick(Phrases({
                    "应付账款的增加，可能因采购规模扩大，或供应商延长信用期限有关",
                    "应付账款明显增加，与采购规模扩大相关",
                    "应付账款较快增长，或因供应商延长信用期",
                    "采购增长带动应付账款明显上升",
                    "应付账款增加，与存货采购增长相匹配",
                    "应付账款明显增加，源于采购扩张",
                    "应付账款增长，采购规模扩大是主因",
                    "应付账款上升，供应商信用期有所延长",
                    "采购扩大推动应付账款明显增长",
                    "应付账款增加，与采购需求上升一致",
                    "应付账款明显增加，或与采购规模扩大及信用期延长有关",
                }));
            }
            return Pick(Phrases({
                "应付账款的增加，反映对供应商议价能力下降，短期债务到期压力显著",
                "应付账款明显增加，短期债务到期压力显著",
                "应付账款较快增长，或反映议价能力下降",
                "应付账款增加而采购未同步扩大，需关注偿付压力",
                "应付账款明显上升，或因付款延迟",
                "应付账款增加，短期偿付压力加大",
                "应付账款增长，对供应商的负债压力上升",
                "应付账款明显增加，或因资金紧张延迟支付",
                "应付账款上升，需关注到期债务偿付",
                "应付账款增加，供应链压力有所显现",
                "应付账款明显增加，对供应商议价能力或已下降",
            }));
        }
        // Joins a pool chosen by cause with one chosen by size. A fall from 100 to 60 is case 3
        // and adds PoolD4; a fall from 100 to 40 is case 2 and adds PoolC2d.
        return Pick((purchaseFall ? PoolD3() : PoolC23c()) + (kase == 3 ? PoolD4() : PoolC2d()));
    case 4:
        return Pick(Phrases({
            "应付账款同比变动幅度较小，供应链负债稳定",
            "应付账款小幅变动，供应链负债保持稳定",
            "应付账款变化不大，采购结算平稳",
            "应付账款略有变动，对供应商负债稳定",
            "应付账款基本持平，供应链关系稳定",
            "应付账款小幅波动，结算节奏平稳",
            "应付账款变动轻微，负债结构稳定",
            "应付账款同比变化较小，采购付款平衡",
            "应付账款微幅变化，供应链负债稳定",
            "应付账款变动有限，对上游负债平稳",
            "应付账款小幅变化，供应链运行平稳",
        }));
    // Stands for case 5, the nearly cleared balance, which is the one value without a label of its
    // own.
    default: {
        QStringList pool = Phrases({
            "对供应商负债基本结清",
            "应付账款基本清偿",
            "供应商欠款几乎全部结清",
            "应付账款大幅下降，接近结清",
            "对供应商的负债基本偿还完毕",
            "应付账款所剩无几",
            "供应商款项基本付清",
            "应付账款接近清零",
            "对上游负债基本结清",
        });
        // Extends the pool instead of replacing it, so the plain sentences about clearance can
        // still be drawn.
        if (purchaseFall) {
            pool += Phrases({
                "采购规模收缩的同时供应链结算效率提升",
                "采购收缩与结算加快共同推动应付账款下降",
                "采购规模缩小，付款效率提高",
                "采购减少的同时供应商款项结算加快",
                "采购收缩，供应链结算更加高效",
                "采购规模下降，应付账款清偿加快",
            });
        }
        return Pick(pool);
    }
    }
}
