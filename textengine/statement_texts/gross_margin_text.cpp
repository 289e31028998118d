/*
 * Turns one period's revenue, cost and net profit into a single Chinese sentence about gross
 * margin, chosen from fixed phrase pools. GrossMarginVavorari computes the ratios into Figures and
 * passes them to SinglePeriodPool or TwoPeriodPool. These rank the margin against the industry
 * norm through LevelCode, may add codes for a wide gross-to-net gap or for a change since the
 * comparison period, and draw one code, which decides the pool. One phrase of that pool is then
 * picked and its {slot} marks are filled with formatted numbers. A pool may therefore use only
 * slots that have a meaning on the path leading to it.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"
#include "textengine/phrases/ratio_range.h"

#include <vector>

using namespace ItemTextSupport;

namespace {

// Single-precision bounds of these judgements, widened as they compare.
const double kLowMargin = static_cast<double>(0.1f);
// Widened from float, this is about 0.349999994, a shade under 0.35, so a gap that computes to the
// double 0.35 already counts as wide. The 0.1f limit shifts the other way, to about 0.1000000015.
const double kWideGap = static_cast<double>(0.35f);

// Single-period text for level 1, a margin more than 0.1 above the norm. Phrases here may use
// {grossMargin} and {grossMarginNorm}, but not the comparison, rise or drop slots, which would
// print figures built on a comparison margin of zero.
QStringList AboveNorm()
{
    return Phrases({
        "本期毛利率 {grossMargin}，高于行业平均的 {grossMarginNorm}，说明企业产品或服务的溢价能力强、成本控制有效，或所处行业竞争格局良好，能以较低成本获取较高的销售收入净额",
        "本期 {grossMargin} 的毛利率高于行业均值 {grossMarginNorm}，反映企业产品溢价或成本控制具显著优势",
        "本期毛利率 {grossMargin} 超行业平均 {grossMarginNorm}，体现企业服务溢价能力或成本管控优于同行",
        "{grossMargin} 的毛利率高于行业 {grossMarginNorm} 均值，表明企业具备产品溢价或低成本运营优势",
        "毛利率 {grossMargin} 较行业平均 {grossMarginNorm} 高，显示企业在溢价能力或成本控制上具竞争优势",
        "本期毛利率 {grossMargin} 高于行业 {grossMarginNorm}，印证企业产品溢价或成本管控能力强于行业水平",
        "毛利率 {grossMargin} 超行业均值 {grossMarginNorm}，说明企业在溢价或成本端具备超越行业的竞争优势",
    });
}

QStringList BelowNorm()
{
    return Phrases({
        "本期毛利率 {grossMargin} 低于行业 {grossMarginNorm}，反映产品定价能力弱、成本控制不足或行业竞争激烈，导致企业盈利空间小于行业平均水平",
        "毛利率 {grossMargin}（行业 {grossMarginNorm}），显示定价弱势、成本失控或行业价格战，致使企业毛利水平低于市场平均",
        "毛利率 {grossMargin}，低于行业 {grossMarginNorm}，或因定价能力弱、成本控制失效或行业竞争激烈，导致盈利效率不足",
        "毛利率 {grossMargin}（正毛利）低于行业 {grossMarginNorm}，说明定价、成本或竞争因素致使企业毛利空间小于行业平均水平",
        "毛利率 {grossMargin} 低于行业 {grossMarginNorm}，可能因定价乏力、成本失控或行业竞争，导致毛利水平不足",
        "{grossMargin} 毛利率低于行业 {grossMarginNorm}，反映定价、成本或竞争问题，致使企业盈利空间受限",
        "毛利率 {grossMargin} 低于行业均值 {grossMarginNorm}，说明企业在定价权或成本管理上存在落后于行业的竞争劣势",
    });
}

// Single-period text for level 3, a positive margin under the low limit. The phrases leave the
// norm out, because this level is decided by the fixed limit and not by the distance from the
// industry.
QStringList ExtremelyLow()
{
    return Phrases({
        "本期毛利率 {grossMargin}，毛利率过于低下，需排查企业是否存在原材料价格暴涨、生产效率低下，因行业竞争被迫降价等问题",
        "本期 {grossMargin} 的毛利率显著偏低，需核查企业是否面临原材料涨价、生产低效或行业降价竞争等情况",
        "毛利率 {grossMargin} 处于极低水平，需排查企业是否存在原料成本激增、生产效率不足或行业价格战压力",
        "{grossMargin} 的毛利率已属严重偏低，需检视企业是否遭遇原材料飙升、生产效能低下或行业被迫降价",
        "本期毛利率 {grossMargin} 明显过低，需排查企业是否存在原料成本高企、生产效率下滑或行业竞争导致降价",
        "毛利率 {grossMargin} 已达风险临界值，需核查企业是否面临原料成本骤升、生产效率滞后或行业价格竞争冲击",
        "{grossMargin} 的毛利率显著低于合理区间，需检视企业是否存在原料成本失控、生产效率不足或行业降价压力",
    });
}

// Single-period text for level 4, the positive margins left over: at or above the low limit and no
// more than 0.1 from the norm on either side.
QStringList NearNorm()
{
    return Phrases({
        "本期毛利率 {grossMargin}，与行业均值（{grossMarginNorm}）接近说明其产品或服务的定价策略、成本控制水平与行业普遍情况趋同，或所处行业竞争格局均衡且企业市场地位居中",
        "本期 {grossMargin} 的毛利率与行业均值 {grossMarginNorm} 接近，表明企业定价策略和成本管控与行业趋同",
        "毛利率 {grossMargin} 与行业 {grossMarginNorm} 均值相近，体现企业服务定价及成本控制处于行业平均水平",
        "{grossMargin} 的毛利率与行业 {grossMarginNorm} 接近，反映企业定价和成本端与行业普遍情况一致",
        "毛利率 {grossMargin} 与行业平均 {grossMarginNorm} 接近，显示企业在定价及成本控制上与行业同步",
        "本期毛利率 {grossMargin} 与行业 {grossMarginNorm} 相近，印证企业定价策略及成本管控符合行业常态",
        "毛利率 {grossMargin} 与行业均值 {grossMarginNorm} 接近，说明企业在定价或成本端与行业平均水平相当",
    });
}

// Writes 0% literally and needs no slot, since it is reached only when the margin is exactly zero.
// TwoPeriodPool shares it for a zero margin without a net loss, so the wording must not mention an
// earlier period.
QStringList ZeroMargin()
{
    return Phrases({
        "本期毛利率 0%，说明企业营业收入仅能覆盖营业成本，长此以往将导致现金流断裂、经营难以为继甚至面临破产风险",
        "本期毛利率 0% 表明收入仅够覆盖营业成本，持续下去会因无力承担期间费用致现金流断裂",
        "毛利率 0% 意味着收入仅覆盖营业成本，长期将因缺乏毛利空间而陷入经营难以为继的困境",
        "0% 的毛利率显示收入刚够抵消营业成本，持续状态下将因费用无以为继而引发经营危机",
        "本期毛利率为 0%，说明收入仅覆盖直接成本，长期会因无法覆盖费用而面临生存危机",
        "毛利率 0% 印证收入仅能覆盖成本，持续如此将因费用缺口导致现金流枯竭并危及企业存续",
        "0% 的毛利率反映收入刚抵成本，长期将因无力覆盖期间费用而走向经营崩溃甚至破产",
    });
}

// Single-period text for level 6. A negative margin cannot pass WideGap, so in SinglePeriodPool
// this level is the only code in the draw.
QStringList NegativeMargin()
{
    return Phrases({
        "本期毛利率 {grossMargin}，说明企业营业收入不仅无法覆盖营业成本，还存在成本超收的亏损状态，反映出成本控制失效或定价策略严重偏离市场",
        "本期毛利率 {grossMargin} 表明收入不足以覆盖营业成本，成本超支反映出成本失控或定价策略失误",
        "毛利率 {grossMargin} 意味着营业收入小于营业成本，亏损状态暴露成本管控不善或定价严重背离市场",
        "{grossMargin} 的毛利率显示收入无法覆盖成本支出，成本倒挂反映企业成本失控或定价策略存在重大缺陷",
        "本期毛利率 {grossMargin}，说明收入低于成本形成亏损，折射出成本控制失效或定价严重偏离市场规律",
        "毛利率 {grossMargin} 印证收入不及成本的亏损状态，暴露企业成本管理混乱或定价策略违背市场逻辑",
        "{grossMargin} 的毛利率反映收入低于成本的倒挂局面，凸显成本控制失效或定价严重脱离市场实际",
    });
}

// Chosen by GapPool when non-operating expense exceeds the period expenses and is at least as
// large as income tax.
QStringList GapNonOperating()
{
    return Phrases({
        "本期毛利率 {grossMargin}，而净利率只有 {netMargin}，主因企业非经营性损失（如资产减值、罚款等）显著侵蚀利润，暴露偶发风险应对不足或资产运营管理缺陷",
        "本期毛利率 {grossMargin} 但净利率仅 {netMargin}，主因非经营性损失（如资产减值、罚款）显著侵蚀利润，暴露偶发风险管控薄弱",
        "毛利率 {grossMargin} 与净利率 {netMargin} 的差距，源于非经营性损失（如资产减值、罚款）大幅吞噬利润，反映偶发风险应对能力不足",
        "{grossMargin} 的毛利率对应 {netMargin} 净利率，主因非经营性损失（如资产减值、罚款）严重拉低利润，暴露资产运营管理漏洞",
        "本期毛利率 {grossMargin} 但净利率仅 {netMargin}，因非经营性损失（如资产减值、罚款）激增侵蚀利润，折射偶发风险防控机制缺失",
        "毛利率 {grossMargin} 与净利率 {netMargin} 的差值，主由非经营性损失（如资产减值、罚款）大幅削减利润，反映资产运营管理存在缺陷",
        "{grossMargin} 的毛利率下净利率仅 {netMargin}，因非经营性损失（如资产减值、罚款）严重损耗利润，暴露偶发风险应对体系不完善",
    });
}

// Chosen by GapPool when income tax is strictly the largest of the three amounts compared. Like
// the other gap pools it serves both the one-period and the two-period path, so it may not use
// comparison slots.
QStringList GapTax()
{
    return Phrases({
        "本期毛利率 {grossMargin}，而净利率只有 {netMargin}，主因税费过高导致，说明企业可能面临税务规划不足、适用税率较高或税收优惠政策享受不充分等问题",
        "本期毛利率 {grossMargin} 但净利率仅 {netMargin}，主因税费过高所致，反映企业或存在税务规划欠缺、适用税率偏高或税收优惠未充分享受",
        "毛利率 {grossMargin} 与净利率 {netMargin} 的差距，源于税费负担过重，显示企业可能面临税务规划薄弱、税率适用不当或税收优惠享受不足",
        "{grossMargin} 的毛利率对应 {netMargin} 净利率，主因税费成本高企，暴露企业税务规划不足、税率适用偏高或税收优惠未有效利用",
        "本期毛利率 {grossMargin} 但净利率仅 {netMargin}，因税费支出过高，折射企业或存在税务规划缺失、税率适用有误或税收优惠政策未充分落地",
        "毛利率 {grossMargin} 与净利率 {netMargin} 的差值，主由税费负担显著，表明企业可能面临税务规划不足、税率档次偏高或税收优惠享受不全面",
        "{grossMargin} 的毛利率下净利率仅 {netMargin}，因税费成本过高，反映企业税务规划不到位、税率适用偏高或税收优惠政策利用不充分",
    });
}

// Chosen by GapPool when period expenses are positive and neither non-operating expense nor tax
// exceeds them. A tie with either one also ends here.
QStringList GapPeriodExpenses()
{
    return Phrases({
        "本期毛利率 {grossMargin}，而净利率只有 {netMargin}，说明企业存在期间费用失控，暴露 “高毛利、低净利” 的成本结构失衡问题",
        "本期毛利率 {grossMargin} 但净利率仅 {netMargin}，反映企业期间费用可能超支，暴露 “高毛利、低净利” 的成本结构隐患",
        "毛利率 {grossMargin} 与净利率 {netMargin} 的显著差值，表明企业或存在期间费用失控，凸显成本结构失衡问题",
        "{grossMargin} 的毛利率与 {netMargin} 的净利率形成落差，暗示企业期间费用占比过高，暴露成本控制体系缺陷",
        "本期毛利率 {grossMargin} 但净利率仅 {netMargin}，折射出企业期间费用可能高企，反映成本结构失衡的经营风险",
        "毛利率 {grossMargin} 与净利率 {netMargin} 的差距，显示企业或面临期间费用失控，揭示成本结构失衡的管理漏洞",
        "{grossMargin} 的毛利率对应 {netMargin} 的净利率，表明企业期间费用可能突破合理区间，存在成本结构失衡隐患",
    });
}

// Fallback for a wide gap that none of the three amounts explains, for instance when all of them
// are zero. It is the one pool that uses {marginGap}. GapPool edits the first phrase by position,
// so that phrase must stay first and keep its opening words.
QStringList GapGeneric()
{
    return Phrases({
        "本期毛利率{grossMargin}，而净利率只有 {netMargin}，说明企业在扣除销售费用、管理费用、财务费用及税费等期间费用后，利润被大幅侵蚀，或存在非经营性损益等支出挤压了最终盈利空间",
        "毛利率 {grossMargin} 但净利率 {netMargin}，表明期间费用（销管财费 / 税费）或非经营性支出大幅侵蚀利润",
        "{grossMargin} 毛利率仅转化为 {netMargin} 净利率，反映期间费用高企或非经营性损失挤压最终盈利",
        "毛利率与净利率差 {marginGap}，显示销售 / 管理 / 财务费用及税费等过度消耗毛利空间",
        "净利率 {netMargin} 远低于毛利率 {grossMargin}，说明期间费用或非经营性支出严重削减企业盈利",
        "{grossMargin} 毛利仅剩 {netMargin} 净利，凸显销管财费、税费或非经营性损益对利润的侵蚀",
        "毛利率净利率差距达 {marginGap}，揭示期间费用失控或非经营性支出挤压最终利润",
    });
}

// Returned before any ratio exists and without slot filling, so a {slot} written here would reach
// the reader as it stands.
QStringList ZeroRevenue()
{
    return Phrases({
        "由于本期营业收入为0，所以无法计算和分析毛利率指标",
        "因本期营业收入为零，致使毛利率指标无法进行计算与分析",
        "鉴于本期营业收入为 0，毛利率指标丧失计算与分析的基础",
        "由于本期营业收入为零值，毛利率指标无法开展测算与解析",
        "因本期营业收入归零，导致毛利率指标缺乏计算分析的前提条件",
        "鉴于本期营业收入为 0，毛利率指标不具备计算与分析的可能性",
        "由于本期营业收入呈现零值状态，毛利率指标无法实施计算与分析",
    });
}

QStringList HighRise()
{
    return Phrases({
        "本期毛利率 {grossMargin}，较上期的 {comparisonGrossMargin} 上升了 {grossMarginRise}，处于较高水平，说明企业产品或服务的溢价能力强、成本控制有效，或所处行业竞争格局良好，能以较低成本获取较高的销售收入净额",
        "本期毛利率 {grossMargin} 较上期 {comparisonGrossMargin} 提升 {grossMarginRisePoints} 个百分点，维持较高水平，反映企业产品溢价或成本控制优势强化",
        "毛利率从上期 {comparisonGrossMargin} 升至本期 {grossMargin}，保持高位运行，体现企业服务溢价能力或成本管控效果进一步增强",
        "{grossMargin} 的毛利率较上期 {comparisonGrossMargin} 提高 {grossMarginRisePoints} 个百分点，处于行业高位，表明企业产品溢价或低成本运营优势扩大",
        "毛利率同比上期提升 {grossMarginRise} 至 {grossMargin}，维持较高水平，显示企业在溢价能力或成本控制上的竞争优势持续巩固",
        "本期毛利率 {grossMargin} 较上期 {comparisonGrossMargin} 上升 {grossMarginRisePoints} 个百分点，居行业高位，印证企业产品溢价或成本管控能力进一步凸显",
        "毛利率从 {comparisonGrossMargin} 提升至 {grossMargin}（+{grossMarginRise}），保持较高水平，说明企业在溢价或成本端的竞争优势较上期有所增强",
    });
}

// Two-period level 1 after a fall, such as 0.50 to 0.42 with a norm of 0.30. The drop slots hold
// the earlier margin minus the current one, so they are positive here and the phrases add their
// own minus sign or verb.
QStringList HighDrop()
{
    return Phrases({
        "本期毛利率 {grossMargin}，较上期的 {comparisonGrossMargin} 下降了 {grossMarginDrop}，但仍处于较高水平，说明企业产品或服务的溢价能力强、成本控制有效，或所处行业竞争格局良好，能以较低成本获取较高的销售收入净额",
        "本期毛利率 {grossMargin} 较上期 {comparisonGrossMargin} 回落 {grossMarginDropPoints} 个百分点，虽下滑但仍处高位，反映企业溢价能力或成本控制仍具优势",
        "毛利率从上期 {comparisonGrossMargin} 降至本期 {grossMargin}（-{grossMarginDrop}），虽同比走低但维持较高水平，体现企业服务溢价或成本管控的核心优势未改",
        "{grossMargin} 的毛利率较上期 {comparisonGrossMargin} 下降 {grossMarginDropPoints} 个百分点，虽同比承压但仍处行业高位，表明企业在溢价或成本端的竞争根基扎实",
        "毛利率同比上期下降 {grossMarginDrop} 至 {grossMargin}，虽呈下滑趋势但维持高位，显示企业溢价能力或成本控制优势仍显著",
        "本期毛利率 {grossMargin} 较上期 {comparisonGrossMargin} 减少 {grossMarginDropPoints} 个百分点，虽短期承压但居行业高位，印证企业溢价或成本管控的竞争优势未动摇",
        "毛利率从 {comparisonGrossMargin} 降至 {grossMargin}（同比 - {grossMarginDrop}），虽有回落但保持较高水平，说明企业在溢价或成本端的核心竞争力依然存在",
    });
}

// Two-period level 1 with both margins exactly equal. Only {grossMargin} is needed, since it
// stands for both periods.
QStringList HighLevel()
{
    return Phrases({
        "本期毛利率 {grossMargin}，与上期持平，处于较高水平，说明企业产品或服务的溢价能力强、成本控制有效，或所处行业竞争格局良好，能以较低成本获取较高的销售收入净额",
        "本期毛利率 {grossMargin} 与上期持平，持续保持较高水平，反映企业产品溢价或成本控制优势稳固",
        "毛利率连续两期维持 {grossMargin}，居较高水平，体现企业服务溢价或成本管控效果稳定",
        "{grossMargin} 的毛利率与上期持平，持续处于高位，表明企业在溢价能力或成本端的竞争优势持续巩固",
        "毛利率同比持平于 {grossMargin}，维持较高水平，显示企业溢价或成本控制优势保持稳定",
        "本期毛利率 {grossMargin} 与上期一致，持续高位运行，印证企业产品溢价或成本管控能力稳定且突出",
        "毛利率连续两期保持 {grossMargin}，处于高位，说明企业在溢价或成本端的竞争优势具有持续性",
    });
}

// Two-period level 2 after a rise. The margin can have improved and still lie more than 0.1 under
// the norm, as with 0.12 to 0.15 against 0.30, hence the "but still below" wording.
QStringList BelowRise()
{
    return Phrases({
        "本期毛利率 {grossMargin}，较上期的 {comparisonGrossMargin} 上涨了 {grossMarginRise}，但仍低于行业平均的 {grossMarginNorm}，反映产品定价能力弱、成本控制不足或行业竞争激烈，导致企业盈利空间小于行业平均水平",
        "本期毛利率 {grossMargin}（上期 {comparisonGrossMargin}），仍低于行业 {grossMarginNorm}，反映定价弱、成本高或竞争激烈，致盈利空间小于行业均值",
        "毛利率从 {comparisonGrossMargin} 升至 {grossMargin}，但低于行业 {grossMarginNorm}，显示定价 / 成本控制不足或行业竞争，挤压盈利空间",
        "{grossMargin} 毛利率较上期涨 {grossMarginRise}，仍低于行业 {grossMarginNorm}，或因定价乏力、成本失控或竞争激烈，致盈利空间有限",
        "毛利率提升 {grossMarginRise} 至 {grossMargin}，但低于行业 {grossMarginNorm}，反映定价、成本或竞争因素制约，盈利空间小于行业平均",
        "本期毛利率 {grossMargin}（上期 {comparisonGrossMargin}，行业 {grossMarginNorm}），凸显定价 / 成本劣势或竞争压力，致盈利空间不足",
        "毛利率虽从 {comparisonGrossMargin} 升至 {grossMargin}，但低于行业 {grossMarginNorm}，表明定价、成本或竞争问题限制盈利空间",
    });
}

// Two-period level 2 after a fall. The earlier margin may have been on either side of the norm,
// because only the current one is ranked.
QStringList BelowDrop()
{
    return Phrases({
        "本期毛利率 {grossMargin}，较上期的 {comparisonGrossMargin} 下降了 {grossMarginDrop}，低于行业平均的 {grossMarginNorm}，反映产品定价能力弱、成本控制不足或行业竞争激烈，导致企业盈利空间小于行业平均水平",
        "本期毛利率 {grossMargin}（上期 {comparisonGrossMargin}），低于行业 {grossMarginNorm}，反映定价弱、成本高或竞争激烈，致盈利空间小于行业均值",
        "毛利率从 {comparisonGrossMargin} 降至 {grossMargin}，低于行业 {grossMarginNorm}，显示定价 / 成本控制不足或行业竞争，挤压盈利空间",
        "{grossMargin} 毛利率较上期降 {grossMarginDrop}，仍低于行业 {grossMarginNorm}，或因定价乏力、成本失控或竞争激烈，致盈利空间有限",
        "毛利率下降 {grossMarginDrop} 至 {grossMargin}，低于行业 {grossMarginNorm}，反映定价、成本或竞争因素制约，盈利空间小于行业平均",
        "本期毛利率 {grossMargin}（上期 {comparisonGrossMargin}，行业 {grossMarginNorm}），凸显定价 / 成本劣势或竞争压力，致盈利空间不足",
        "毛利率从 {comparisonGrossMargin} 降至 {grossMargin}，且低于行业 {grossMarginNorm}，表明定价、成本或竞争问题限制盈利空间",
    });
}

// Two-period level 2 without change. One phrase prints {grossMargin} for the earlier period as
// well, which is correct only because this pool requires the two margins to be equal.
QStringList BelowLevel()
{
    return Phrases({
        "本期毛利率 {grossMargin} 与上期持平，低于行业平均的 {grossMarginNorm}，反映产品定价能力弱、成本控制不足或行业竞争激烈，导致企业盈利空间小于行业平均水平",
        "本期毛利率 {grossMargin} 与上期持平，仍低于行业 {grossMarginNorm}，反映定价弱、成本高或竞争激烈，致盈利空间小于行业均值",
        "毛利率维持 {grossMargin} 不变，低于行业 {grossMarginNorm}，显示定价 / 成本控制不足或行业竞争，挤压盈利空间",
        "{grossMargin} 毛利率与上期持平，仍低于行业 {grossMarginNorm}，或因定价乏力、成本失控或竞争激烈，致盈利空间有限",
        "毛利率持平于 {grossMargin}，低于行业 {grossMarginNorm}，反映定价、成本或竞争因素制约，盈利空间小于行业平均",
        "本期毛利率 {grossMargin}（上期 {grossMargin}，行业 {grossMarginNorm}），凸显定价 / 成本劣势或竞争压力，致盈利空间不足",
        "毛利率连续两期 {grossMargin}，低于行业 {grossMarginNorm}，表明定价、成本或竞争问题限制盈利空间",
    });
}

// Two-period level 3 after a rise, which covers an earlier margin that was zero or negative as
// well as one that was lower but positive.
QStringList LowRise()
{
    return Phrases({
        "本期毛利率 {grossMargin}，较上期的 {comparisonGrossMargin} 上涨了 {grossMarginRise}，但仍处于过于低下的水平，需排查企业是否存在原材料价格暴涨、生产效率低下，因行业竞争被迫降价等问题",
        "毛利率 {grossMargin}（上期 {comparisonGrossMargin}）仍极低，需排查原料涨价、生产低效或行业降价竞争等问题",
        "毛利率从 {comparisonGrossMargin} 升至 {grossMargin} 仍处低位，应排查原料成本暴涨、生产效率不足或行业价格战",
        "{grossMargin} 毛利率较上期涨 {grossMarginRise}，但仍过低，需核查原料价涨、生产低效或竞争压价等情况",
        "毛利率提升 {grossMarginRise} 至 {grossMargin} 仍低迷，需排查原料成本高企、生产效率低下或行业降价压力",
        "本期毛利率 {grossMargin}（上期 {comparisonGrossMargin}）过低，需排查原料暴涨、生产低效或竞争致降价问题",
        "毛利率虽从 {comparisonGrossMargin} 升至 {grossMargin}，但仍极低，需核查原料成本、生产效率或行业竞争因素",
    });
}

// Two-period level 3 after a fall. The size of the fall does not matter here; large and small
// falls get separate pools through codes 10 and 11.
QStringList LowDrop()
{
    return Phrases({
        "本期毛利率 {grossMargin}，较上期的 {comparisonGrossMargin} 下降了 {grossMarginDrop}，来到极低水平，需排查企业是否存在原材料价格暴涨、生产效率低下，因行业竞争被迫降价等问题",
        "毛利率 {grossMargin}（上期 {comparisonGrossMargin}）下降 {grossMarginDrop} 至极低水平，需排查原料暴涨、生产低效或竞争降价",
        "毛利率从 {comparisonGrossMargin} 下跌至 {grossMargin}，处于极低值，应核查原料成本高企、生产效率不足或行业价格战",
        "{grossMargin} 毛利率较上期降 {grossMarginDrop}，已处极低区间，需排查原料价涨、生产低效或竞争压价问题",
        "毛利率下滑 {grossMarginDrop} 至 {grossMargin}，极低水平下需核查原料成本、生产效率或行业降价压力",
        "本期毛利率 {grossMargin}（上期 {comparisonGrossMargin}），处于极低状态，需排查原料暴涨、生产低效或竞争致降价",
        "毛利率从 {comparisonGrossMargin} 下降至 {grossMargin}，极低水平凸显需核查原料成本、生产效率或行业竞争因素",
    });
}

// Two-period level 3 without change, so {grossMargin} may again stand for the earlier period.
QStringList LowLevel()
{
    return Phrases({
        "本期毛利率 {grossMargin} 与上期持平，处于极低水平，需排查企业是否存在原材料价格暴涨、生产效率低下，因行业竞争被迫降价等问题",
        "毛利率 {grossMargin} 与上期持平且极低，需排查原料暴涨、生产低效或竞争降价",
        "毛利率连续两期 {grossMargin} 处于极低值，应核查原料成本高企、生产效率不足或行业价格战",
        "{grossMargin} 毛利率持续持平，已处极低区间，需排查原料价涨、生产低效或竞争压价问题",
        "毛利率维持 {grossMargin} 极低水平，需核查原料成本、生产效率或行业降价压力是否持续存在",
        "本期毛利率 {grossMargin}（上期 {grossMargin}）极低，需排查原料暴涨、生产低效或竞争致降价未改善",
        "毛利率连续两期持平于 {grossMargin} 极低值，凸显需核查原料、生产效率或行业竞争持续影响",
    });
}

// Two-period level 4 after a rise. Nearness is judged on the current margin alone, so the earlier
// one may have been far from the norm.
QStringList NearRise()
{
    return Phrases({
        "本期毛利率 {grossMargin} 较上期 {comparisonGrossMargin} 上涨了 {grossMarginRise}，与行业均值（{grossMarginNorm}）接近，说明其产品或服务的定价策略、成本控制水平与行业普遍情况趋同，或所处行业竞争格局均衡且企业市场地位居中",
        "毛利率 {grossMargin}（上期 {comparisonGrossMargin}）接近行业 {grossMarginNorm}，表明定价策略、成本控制与行业趋同，或竞争格局均衡且企业地位居中",
        "毛利率从 {comparisonGrossMargin} 升至 {grossMargin}，与行业均值 {grossMarginNorm} 趋同，反映定价 / 成本控制达行业水平，或行业竞争格局均衡",
        "{grossMargin} 毛利率较上期涨 {grossMarginRise}，贴近行业 {grossMarginNorm}，说明定价策略、成本管控与行业一致，或企业处竞争均衡格局中",
        "毛利率提升 {grossMarginRise} 至 {grossMargin}，与行业 {grossMarginNorm} 接近，显示定价 / 成本控制趋同行业，或行业竞争格局均衡且企业地位中等",
        "本期毛利率 {grossMargin}（上期 {comparisonGrossMargin}，行业 {grossMarginNorm}）与行业趋同，表明定价策略、成本控制达行业水平，或竞争格局均衡",
        "毛利率从 {comparisonGrossMargin} 升至 {grossMargin} 并贴近行业 {grossMarginNorm}，反映定价 / 成本管控与行业一致，或企业处竞争均衡的市场地位",
    });
}

// Two-period level 4 after a fall; with a norm of 0.30, going from 0.45 to 0.35 ends here.
QStringList NearDrop()
{
    return Phrases({
        "本期毛利率 {grossMargin} 较上期 {comparisonGrossMargin} 下降了 {grossMarginDrop}，与行业均值（{grossMarginNorm}）接近，说明其产品或服务的定价策略、成本控制水平与行业普遍情况趋同，或所处行业竞争格局均衡且企业市场地位居中",
        "毛利率 {grossMargin}（上期 {comparisonGrossMargin}）接近行业 {grossMarginNorm}，表明定价 / 成本控制趋同行业，或竞争格局均衡致企业地位居中",
        "毛利率从 {comparisonGrossMargin} 降至 {grossMargin}，与行业均值 {grossMarginNorm} 趋同，反映定价策略、成本管控与行业普遍水平一致",
        "{grossMargin} 毛利率较上期降 {grossMarginDrop}，贴近行业 {grossMarginNorm}，说明定价 / 成本控制达行业水平，或行业竞争格局均衡",
        "毛利率下降 {grossMarginDrop} 至 {grossMargin}，与行业 {grossMarginNorm} 接近，显示定价策略、成本控制趋同行业，或企业处竞争均衡地位",
        "本期毛利率 {grossMargin}（上期 {comparisonGrossMargin}，行业 {grossMarginNorm}）与行业趋同，表明定价 / 成本管控与行业一致，或竞争格局均衡",
        "毛利率从 {comparisonGrossMargin} 降至 {grossMargin} 并贴近行业 {grossMarginNorm}，反映定价 / 成本控制与行业趋同，或竞争格局致企业地位中等",
    });
}

// Two-period level 4 without change. The phrases may speak of two equal periods because even a
// tiny difference leads to NearRise or NearDrop instead.
QStringList NearLevel()
{
    return Phrases({
        "本期毛利率 {grossMargin} 与上期保持一致，接近行业均值（{grossMarginNorm}），说明其产品或服务的定价策略、成本控制水平与行业普遍情况趋同，或所处行业竞争格局均衡且企业市场地位居中",
        "毛利率 {grossMargin} 与上期持平且接近行业 {grossMarginNorm}，表明定价 / 成本控制趋同行业，或竞争格局均衡致企业地位居中",
        "毛利率连续两期 {grossMargin}，与行业均值 {grossMarginNorm} 趋同，反映定价策略、成本管控与行业普遍水平一致",
        "{grossMargin} 毛利率持续持平，贴近行业 {grossMarginNorm}，说明定价 / 成本控制达行业水平，或行业竞争格局均衡",
        "毛利率维持 {grossMargin} 不变，与行业 {grossMarginNorm} 接近，显示定价策略、成本控制趋同行业，或企业处竞争均衡地位",
        "本期毛利率 {grossMargin}（上期 {grossMargin}，行业 {grossMarginNorm}）与行业趋同，表明定价 / 成本管控与行业一致，或竞争格局均衡",
        "毛利率连续两期持平于 {grossMargin} 并贴近行业 {grossMarginNorm}，反映定价 / 成本控制与行业趋同，或竞争格局致企业地位中等",
    });
}

// Zero margin now, negative margin before, and a net loss in the current period. All three must
// hold, since the phrases state each of them as fact and carry no slots.
QStringList ZeroFromNegative()
{
    return Phrases({
        "毛利率负→0 仅覆盖营业成本，叠加期间费用后企业仍亏损，或因定价 / 成本改善及竞争缓和缓解毛利压力",
        "毛利率从负回升至 0，仅表明收入覆盖营业成本，叠加期间费用，企业仍处亏损状态，或因定价 / 成本改善及竞争缓和缓解了毛利端压力",
        "毛利率回升至 0 仍亏（因期间费用未覆盖），反映定价 / 控本优化或竞争缓和改善了毛利端表现",
        "毛利率 0（上期负）仅抵营业成本，期间费用挤压下企业亏损，或因定价 / 成本调整缓解毛利亏损",
        "毛利从负转正至 0 仍亏损（期间费用未覆盖），凸显定价 / 成本改善或竞争缓和对毛利端的修复作用",
        "毛利率负→0 仅覆盖营业成本，企业因期间费用仍亏，或因定价调整、成本优化及竞争缓和缓解毛利压力",
        "毛利率 0 仍处亏损（期间费用未抵消），因定价 / 控本改善或竞争缓和，使毛利端止亏但未覆盖全成本",
    });
}

// Zero margin now, positive before, with a current net loss. The loss is tested before the earlier
// margin is looked at, so the wording can rely on it.
QStringList ZeroFromPositive()
{
    return Phrases({
        "毛利率从正数降为 0 且企业亏损，说明企业销售收入从覆盖营业成本并产生毛利，变为仅能覆盖营业成本，导致整体亏损，可能是定价策略失效、成本失控或行业竞争加剧挤压毛利空间所致",
        "毛利率从正降至 0 且亏损，表明收入从有毛利变为仅覆盖营业成本，因定价失效、成本失控或竞争加剧致亏",
        "毛利从正转 0 并亏损，反映收入仅抵营业成本，或因定价策略失败、成本高企及竞争加剧挤压利润",
        "毛利率降至 0 且企业亏损，说明收入从覆盖成本并盈利，变为仅覆盖营业成本，由定价 / 成本 / 竞争问题所致",
        "毛利从正数归零且亏损，显示收入刚够覆盖营业成本，因定价失效、成本失控或竞争加剧导致亏损",
        "毛利率降为 0 并处于亏损，表明收入从产生毛利到仅抵营业成本，由定价策略、成本控制或竞争加剧引发",
        "毛利从正转 0 且亏损，反映收入仅覆盖营业成本，因定价 / 成本失控或竞争加剧，导致整体盈利消失",
    });
}

// Zero margin in both periods with a current net loss. Only the current net profit is tested,
// while the zero margin is known for both periods.
QStringList ZeroBoth()
{
    return Phrases({
        "毛利率持续为 0 且净利润亏损，说明企业长期处于销售收入仅覆盖营业成本的状态，反映出定价策略长期失效、成本控制能力薄弱或行业竞争格局持续恶化等结构性问题",
        "毛利率持续 0 且净利润亏损，表明企业长期仅覆盖营业成本，反映定价长期失效、控本薄弱或行业竞争持续恶化",
        "毛利连续为 0 且净利亏损，显示企业长期收入仅抵营业成本，由定价 / 控本长期问题或行业竞争持续恶化所致",
        "毛利率持续 0 并亏损，说明企业长期处于营业成本覆盖状态，凸显定价策略、成本控制或行业竞争的结构性缺陷",
        "毛利连续为 0 且净利为负，反映企业长期收入仅覆盖营业成本，因定价长期失效、控本不足或行业竞争持续加剧",
        "毛利率持续 0 伴亏损，表明企业长期仅覆盖营业成本，揭示定价 / 成本控制长期失效或行业竞争格局持续恶化",
        "毛利连续为 0 且净利亏损，显示企业长期收入刚抵营业成本，由定价 / 控本长期短板或行业竞争持续挤压所致",
    });
}

QStringList NegativeRise()
{
    return Phrases({
        "本期毛利率上涨了 {grossMarginRise} 来到 {grossMargin}，仍处于负值水平，说明企业营业收入不仅无法覆盖营业成本，还存在成本超收的亏损状态，反映出成本控制失效或定价策略严重偏离市场",
        "毛利率涨 {grossMarginRise} 至 {grossMargin} 仍为负，表明收入未抵营业成本且亏损扩大，反映成本失控或定价严重偏离市场",
        "毛利率升至 {grossMargin}（涨 {grossMarginRise}）仍亏，显示收入难抵成本且成本超收，由成本控制失效或定价策略失误所致",
        "毛利率 {grossMargin}（涨 {grossMarginRise}）仍为负，说明收入无法覆盖成本且亏损延续，凸显成本失控或定价严重背离市场",
        "毛利率提升 {grossMarginRise} 至 {grossMargin} 仍处负值，反映收入未抵营业成本，因成本控制失效或定价策略严重偏离市场",
        "本期毛利率 {grossMargin}（涨 {grossMarginRise}）仍亏，表明收入难抵成本且成本超收，揭示成本失控或定价策略与市场脱节",
        "毛利率涨 {grossMarginRise} 至 {grossMargin} 仍为负，显示收入未覆盖成本且亏损持续，由成本控制失效或定价严重偏离市场导致",
    });
}

// Two-period level 6 after a fall. The earlier margin may have been positive, zero or already
// negative.
QStringList NegativeDrop()
{
    return Phrases({
        "本期毛利率下降了 {grossMarginDrop} 来到 {grossMargin}，处于负值水平，说明企业营业收入不仅无法覆盖营业成本，还存在成本超收的亏损状态，反映出成本控制失效或定价策略严重偏离市场",
        "毛利率降 {grossMarginDrop} 至 {grossMargin} 为负，说明收入未覆盖成本，反映成本失控或定价严重偏离市场",
        "毛利率跌至 {grossMargin}（降 {grossMarginDrop}），收入难抵成本且亏损，由成本控制失效或定价策略失误导致",
        "毛利率 {grossMargin}（降 {grossMarginDrop}）仍亏，显示成本超收，凸显成本失控或定价与市场脱节",
        "毛利率下降 {grossMarginDrop} 至 {grossMargin}，收入未抵成本，因成本控制失效或定价严重偏离市场",
        "本期毛利率 {grossMargin}（降 {grossMarginDrop}），成本超收致亏，揭示成本失控或定价策略问题",
        "毛利率降 {grossMarginDrop} 至 {grossMargin} 仍负，收入无法覆盖成本，由成本失控或定价偏离市场所致",
    });
}

// Two-period level 6 without change, so the phrases can describe the loss at gross level as
// continuing.
QStringList NegativeLevel()
{
    return Phrases({
        "本期毛利率维持 {grossMargin}，处于负值水平，说明企业营业收入不仅无法覆盖营业成本，还存在成本超收的亏损状态，反映出成本控制失效或定价策略严重偏离市场",
        "毛利率维持 {grossMargin} 仍为负，表明收入未覆盖成本，反映成本失控或定价严重偏离市场",
        "毛利率连续为 {grossMargin}，收入难抵成本且亏损持续，由成本控制失效或定价策略失误所致",
        "毛利率 {grossMargin} 持续未改善，显示成本超收，凸显成本失控或定价与市场脱节",
        "本期毛利率维持 {grossMargin}，收入未抵成本，因成本控制失效或定价严重偏离市场",
        "毛利率连续为 {grossMargin}，成本超收致亏，揭示成本失控或定价策略长期问题",
        "毛利率持续 {grossMargin} 仍负，收入无法覆盖成本，由成本失控或定价偏离市场导致",
    });
}

QStringList SharpRiseCost()
{
    return Phrases({
        "期末毛利率较期初大幅上涨 {grossMarginRise}，说明企业通过优化定价策略、显著降低营业成本或改善产品服务结构，使营业收入覆盖营业成本的能力显著提升素",
        "毛利率大涨 {grossMarginRise}，因定价优化、降本显著、产品结构改善，致收入覆盖成本能力提升",
        "毛利率较期初升 {grossMarginRise}，反映定价策略优化、营业成本降低或产品结构改善，显著增强成本覆盖能力",
        "毛利率大涨 {grossMarginRise}，因定价调整、成本压降、产品结构优化，使收入覆盖成本能力大增",
        "毛利率飙升 {grossMarginRise}，表明定价策略优化、营业成本锐减或产品结构升级，显著提升成本覆盖能力",
        "期末毛利率涨 {grossMarginRise}，因定价优化、降本增效、产品结构改善，致收入覆盖成本能力提升",
        "毛利率大幅上涨 {grossMarginRise}，反映定价调整、成本显著降低或产品服务结构优化，增强成本覆盖能力",
    });
}

// A rise of more than 0.1 while the cost amount did not fall. With revenue going from 100 to 200
// and cost from 70 to 100, the margin goes from 0.3 to 0.5 although cost grew, so outside causes
// are named.
QStringList SharpRiseMarket()
{
    return Phrases({
        "期末毛利率较期初大幅上涨 {grossMarginRise}，可能受益于行业竞争格局改善或市场需求回暖等外部因素",
        "毛利率大涨 {grossMarginRise}，或受益于行业竞争缓和、市场需求回暖等外部利好",
        "毛利率升 {grossMarginRise}，可能因行业竞争格局改善、市场需求回升等外部因素推动",
        "毛利率飙升 {grossMarginRise}，或受行业竞争缓解、市场需求回暖等外部环境变化驱动",
        "期末毛利率涨 {grossMarginRise}，可能得益于行业竞争格局优化、市场需求升温等外部因素",
        "毛利率大涨 {grossMarginRise}，或因行业竞争压力减轻、市场需求回暖等外部条件改善",
        "毛利率升 {grossMarginRise}，可能受行业竞争格局缓和、市场需求回升等外部因素影响",
    });
}

// A rise up to the sharp limit together with a lower cost amount than in the comparison period.
// The phrases assert the cost decrease, so the cost test in TwoPeriodPool must keep guarding this
// pool.
QStringList SlightRiseCost()
{
    return Phrases({
        "期末毛利率轻微上涨 {grossMarginRisePoints} 个点且营业成本降低，说明企业可能通过优化采购流程、提高生产效率或精简供应链等方式有效控制了成本，同时定价策略或产品结构略有改善，使营业收入覆盖营业成本的能力获得小幅提升",
        "毛利率微涨 {grossMarginRise} 且成本降，或因采购优化、提效或供应链精简控本，叠加定价 / 产品结构微调提升成本覆盖能力",
        "毛利率升 {grossMarginRise} 且营业成本降，反映成本控制（采购 / 效率 / 供应链）见效，兼定价 / 产品结构改善致成本覆盖小幅提升",
        "毛利微涨 {grossMarginRise} 伴成本下降，可能通过采购流程优化、生产提效或供应链精简控本，同时定价 / 产品结构略优化",
        "期末毛利率涨 {grossMarginRise} 且成本降，或因采购 / 效率 / 供应链控本有效，辅以定价微调或产品结构改善，小幅提升成本覆盖",
        "毛利率微升 {grossMarginRise} 且营业成本降，表明采购流程、生产效率或供应链精简控本，兼定价 / 产品结构改善促成本覆盖提升",
        "毛利涨 {grossMarginRise} 伴成本下降，可能通过采购优化、提效或供应链精简降本，同时定价 / 产品结构微调增强成本覆盖能力",
    });
}

// A rise up to the sharp limit while cost stayed equal or grew. The phrases point to price,
// product mix and sales strategy and make no claim about cost.
QStringList SlightRisePrice()
{
    return Phrases({
        "期末毛利率轻微上涨 {grossMarginRisePoints} 个点，说明企业可能通过小幅提高产品售价、优化高毛利产品销售结构或改善销售策略等方式，使营业收入覆盖营业成本的能力获得小幅提升",
        "毛利率微涨 {grossMarginRise}，或因提价、高毛利产品结构优化或销售策略改善，小幅提升成本覆盖能力",
        "毛利率升 {grossMarginRise}，反映定价微调、高毛利产品占比提升或销售策略优化，致成本覆盖能力微增",
        "毛利微涨 {grossMarginRise}，可能通过提价、高毛利产品结构优化或销售策略调整，小幅增强成本覆盖",
        "期末毛利率涨 {grossMarginRise}，或因定价小幅上调、高毛利产品占比提高或销售策略改善，提升成本覆盖",
        "毛利率微升 {grossMarginRise}，表明提价、高毛利产品结构优化或销售策略微调，促成本覆盖能力微增",
        "毛利涨 {grossMarginRise}，可能通过定价调整、高毛利产品占比提升或销售策略优化，小幅增强成本覆盖",
    });
}

// A fall of more than 0.1 with a higher cost amount than in the comparison period.
QStringList SharpDropCost()
{
    return Phrases({
        "期末毛利率较期初大幅下跌 {grossMarginDrop}，说明企业可能因定价策略失误、营业成本显著上升或低毛利产品销售占比激增，导致营业收入覆盖营业成本的能力大幅减弱",
        "毛利率大跌 {grossMarginDrop}，或因定价失误、成本激增或低毛利产品占比飙升，致成本覆盖能力锐减",
        "毛利率降 {grossMarginDrop}，反映定价策略失当、营业成本大涨或低毛利产品放量，大幅削弱成本覆盖能力",
        "毛利暴跌 {grossMarginDrop}，可能因定价错误、成本显著上升或低毛利产品占比激增，致成本覆盖能力骤降",
        "期末毛利率跌 {grossMarginDrop}，或因定价失误、成本飙升或低毛利产品占比大增，大幅减弱成本覆盖能力",
        "毛利率大降 {grossMarginDrop}，表明定价策略失误、营业成本高企或低毛利产品放量，致成本覆盖能力骤减",
        "毛利跌 {grossMarginDrop}，可能因定价失当、成本显著上涨或低毛利产品占比激增，大幅削弱成本覆盖能力",
    });
}

// A fall of more than 0.1 without a higher cost amount. With revenue going from 100 to 80 and cost
// staying at 60, the margin drops from 0.40 to 0.25, which can only come from the sales side.
QStringList SharpDropPrice()
{
    return Phrases({
        "毛利率大幅下降 {grossMarginDrop}，可能因产品售价大幅下调、低毛利产品销售占比激增或销售策略失效",
        "毛利率大跌 {grossMarginDrop}，或因售价暴跌、低毛利产品占比飙升或销售策略失效",
        "毛利率降 {grossMarginDrop}，反映售价大降、低毛利产品放量或销售策略失当",
        "毛利暴跌 {grossMarginDrop}，可能因售价大幅下调、低毛利产品占比激增或销售策略失效",
        "毛利率大降 {grossMarginDrop}，表明售价骤降、低毛利产品占比飙升或销售策略失误",
        "毛利跌 {grossMarginDrop}，或因售价猛降、低毛利产品占比大增或销售策略失效",
        "毛利率降 {grossMarginDrop}，可能因售价大幅下调、低毛利产品放量或销售策略失灵",
    });
}

// A fall up to the sharp limit with a higher cost amount, such as cost going from 60 to 65 on
// unchanged revenue of 100, a margin of 0.40 turning into 0.35.
QStringList SlightDropCost()
{
    return Phrases({
        "期末毛利率较期初小幅下跌 {grossMarginDrop}，说明企业可能因定价策略失误、营业成本上升或低毛利产品销售占比增加，导致营业收入覆盖营业成本的能力小幅减弱",
        "毛利率微跌 {grossMarginDrop}，或因定价失误、成本上升或低毛利产品占比增加，致成本覆盖能力微降",
        "毛利率降 {grossMarginDrop}，反映定价失当、营业成本上涨或低毛利产品放量，小幅削弱成本覆盖能力",
        "毛利微降 {grossMarginDrop}，可能因定价策略失误、成本攀升或低毛利产品占比提升，致成本覆盖能力小幅减弱",
        "期末毛利率跌 {grossMarginDrop}，或因定价失误、成本上升或低毛利产品占比增加，小幅减弱成本覆盖能力",
        "毛利率小幅降 {grossMarginDrop}，表明定价策略失当、营业成本高企或低毛利产品占比提高，致成本覆盖能力微减",
        "毛利跌 {grossMarginDrop}，可能因定价失误、成本上涨或低毛利产品占比增加，小幅削弱成本覆盖能力",
    });
}

// A fall up to the sharp limit while cost stayed equal or fell, which leaves price, product mix
// and sales strategy as the causes offered.
QStringList SlightDropPrice()
{
    return Phrases({
        "毛利率小幅下降 {grossMarginDrop}，可能因产品售价下调、低毛利产品销售占比增加或销售策略不当导致",
        "毛利率微降 {grossMarginDrop}，或因售价下调、低毛利产品占比增加或销售策略不当",
        "毛利率跌 {grossMarginDrop}，反映售价下调、低毛利产品放量或销售策略失当",
        "毛利小幅降 {grossMarginDrop}，可能因售价下调、低毛利产品占比提升或销售策略失效",
        "毛利率降 {grossMarginDrop}（小幅），表明售价下调、低毛利产品占比增加或销售策略失误",
        "毛利微跌 {grossMarginDrop}，或因售价下调、低毛利产品占比上升或销售策略不当所致",
        "毛利率降 {grossMarginDrop} 且幅度较小，可能由售价下调、低毛利产品占比增加或销售策略问题导致",
    });
}

// Holds ratios, not percentages: 0.3 means 30 %. gross, net and before are each divided by the
// revenue of their own period, so they can be compared and subtracted directly.
struct Figures {
    double gross = 0.0;
    double net = 0.0;
    double norm = 0.0;
    double before = 0.0;   // comparison gross margin, two periods only
};

// Amounts that enter the current ratios are read through here. The cause tests in TwoPeriodPool
// take cost.current and cost.comparison from Line() instead, so a change here does not reach them.
double Current(const StatementFigures &figures, IncomeLine line)
{
    return figures.Reported(line);
}

// What lies between gross and net profit.
QStringList GapPool(const StatementFigures &figures, bool twoPeriods)
{
    const double expenses = figures.PeriodExpenses();
    // Negative period expenses count as zero in the comparisons below. Without this, expenses of
    // -5 would let a non-operating amount of -2 pass as the larger burden.
    const double e = expenses > 0.0 ? expenses : 0.0;
    const double n = Current(figures, IncomeLine::NonOperatingExpense);
    const double t = Current(figures, IncomeLine::IncomeTaxExpense);
    // The largest amount gives the reason. With expenses 100, non-operating 150 and tax 200 the
    // answer is tax; with 100, 150 and 120 it is non-operating. On a tie between those two,
    // non-operating wins.
    if (n > e)
        return t > n ? GapTax() : GapNonOperating();
    if (t > e)
        return GapTax();
    // Tests the unclamped value, so zero or negative expenses are never blamed and fall through to
    // the generic wording.
    if (expenses > 0.0)
        return GapPeriodExpenses();
    QStringList pool = GapGeneric();
    // Puts a space before the number in the first phrase for two-period texts. If that phrase's
    // opening is reworded, the replace finds nothing and silently leaves it unchanged.
    if (twoPeriods)
        pool[0].replace(QStringLiteral("本期毛利率{grossMargin}"), QStringLiteral("本期毛利率 {grossMargin}"));
    return pool;
}

// 1 above the norm, 2 below it, 3 extremely low, 4 near it, 5 zero, 6 negative.
int LevelCode(const Figures &f)
{
    // The order of the tests matters, since each one relies on the earlier ones having failed.
    // With a norm of 0.30, a margin of 0.45 stops here, 0.15 gives 2, 0.05 gives 3 and 0.25 gives
    // 4.
    if (f.gross > f.norm + 0.1)
        return 1;
    if (f.gross >= kLowMargin && f.gross < f.norm - 0.1)
        return 2;
    // The fixed limit outranks nearness to the norm: 0.05 against a norm of 0.12 is within 0.1 of
    // it but still counts as extremely low.
    if (f.gross > 0.0 && f.gross < kLowMargin)
        return 3;
    if (f.gross > 0.0)
        return 4;
    // Exact comparison works because the numerator is revenue minus cost, which is zero precisely
    // when the two amounts are equal. A tiny remainder counts as positive or negative.
    if (f.gross == 0.0)
        return 5;
    return 6;
}

// Demands a positive net margin as well, so a company with a net loss never gets a gap text,
// however far apart the ratios are. Gross 0.60 and net 0.10 give 0.50 and pass; 0.50 and 0.20 give
// 0.30 and do not.
bool WideGap(const Figures &f)
{
    return f.gross > 0.0 && f.gross > f.net && f.net > 0.0 && f.gross - f.net > kWideGap;
}

// Decides which aspect the sentence speaks about; the phrase itself is picked later by the caller.
// The index is not checked here, so codes must not be empty. Both callers ensure that by seeding
// it with the level.
int Drawn(const std::vector<int> &codes)
{
    return codes[static_cast<size_t>(PickPosition(static_cast<int>(codes.size())))];
}

QStringList SinglePeriodPool(const StatementFigures &figures, const Figures &f)
{
    std::vector<int> codes {LevelCode(f)};
    // The gap competes with the level and does not replace it: with codes {1, 7} the reader gets
    // either the norm comparison or the gap explanation, not both.
    if (codes.front() <= 4 && WideGap(f))
        codes.push_back(7);
    switch (Drawn(codes)) {
    case 1:
        return AboveNorm();
    case 2:
        return BelowNorm();
    case 3:
        return ExtremelyLow();
    case 4:
        return NearNorm();
    case 5:
        return ZeroMargin();
    case 6:
        return NegativeMargin();
    // Only code 7 can arrive here, because levels 1 to 6 have their own cases. A new code would
    // need its own case, or it would be reported as a gap.
    default:
        return GapPool(figures, false);
    }
}

QStringList TwoPeriodPool(const StatementFigures &figures, const Figures &f)
{
    const int level = LevelCode(f);
    // Holds one to three codes: the level, the gap if wide, and one change code if the margins
    // differ. Going from 0.62 to 0.50 with a norm of 0.30 and a net margin of 0.10 yields {1, 7,
    // 10}.
    std::vector<int> codes {level};
    if (level <= 4 && WideGap(f))
        codes.push_back(7);
    // The low-margin limit doubles as the border between sharp and slight changes, so altering it
    // moves both. A fall from 0.42 to 0.30 is sharp (10), one from 0.35 to 0.30 slight (11). Equal
    // margins add no code.
    if (f.before > f.gross)
        codes.push_back(f.before - f.gross > kLowMargin ? 10 : 11);
    else if (f.gross > f.before)
        codes.push_back(f.gross - f.before > kLowMargin ? 8 : 9);

    const bool rise = f.gross > f.before;
    const bool drop = f.before > f.gross;
    // Takes pool functions instead of finished lists, so only the chosen list gets built. The
    // arguments must be given in the order rise, drop, unchanged; they share one type, so the
    // compiler would not notice a swap.
    auto directed = [rise, drop](QStringList (*up)(), QStringList (*down)(), QStringList (*same)()) {
        return rise ? up() : drop ? down() : same();
    };
    const IncomeLineAmounts &cost = figures.Line(IncomeLine::CostOfRevenue);
    switch (Drawn(codes)) {
    case 1:
        return directed(HighRise, HighDrop, HighLevel);
    case 2:
        return directed(BelowRise, BelowDrop, BelowLevel);
    case 3:
        return directed(LowRise, LowDrop, LowLevel);
    case 4:
        return directed(NearRise, NearDrop, NearLevel);
    case 5:
        // The pools that name the earlier margin also claim a net loss, so they are used only when
        // net profit is below zero. Otherwise the neutral zero-margin text serves, whatever the
        // earlier margin was.
        if (Current(figures, IncomeLine::NetProfit) < 0.0)
            return f.before < 0.0 ? ZeroFromNegative() : f.before > 0.0 ? ZeroFromPositive() : ZeroBoth();
        return ZeroMargin();
    case 6:
        return directed(NegativeRise, NegativeDrop, NegativeLevel);
    case 7:
        return GapPool(figures, true);
    case 8:
        // Compares cost amounts, not cost ratios. The cost pool needs a real decrease, so
        // unchanged cost goes to the market explanation.
        return cost.comparison > cost.current ? SharpRiseCost() : SharpRiseMarket();
    case 9:
        return cost.comparison > cost.current ? SlightRiseCost() : SlightRisePrice();
    case 10:
        // Mirrors the rise cases with the comparison turned round: here cost must have grown to be
        // blamed, and unchanged cost goes to the price explanation.
        return cost.current > cost.comparison ? SharpDropCost() : SharpDropPrice();
    // Code 11 ends here, as codes 1 to 10 are handled above.
    default:
        return cost.current > cost.comparison ? SlightDropCost() : SlightDropPrice();
    }
}

}   // namespace

QString FinancialTexts::GrossMarginVavorari(const FinancialStatementSet &statements, IndustryIndex industry) const
{
    const StatementFigures &figures = statements.figures;
    const IncomeLineAmounts &revenue = figures.Line(IncomeLine::Revenue);
    const double sales = Current(figures, IncomeLine::Revenue);
    // Must come before the ratios, since both of them divide by sales.
    if (sales == 0.0)
        return Pick(ZeroRevenue());
    Figures f;
    f.norm = BenchmarkValue(IndustryBenchmarks::kGrossMarginNorm, industry);
    f.gross = (sales - Current(figures, IncomeLine::CostOfRevenue)) / sales;
    f.net = Current(figures, IncomeLine::NetProfit) / sales;
    // A margin above 100 % is a negative cost's, no strength: said so.
    if (!GrossMarginPossible(f.gross))
        return Pick(NegativeOperatingCost());

    // Zero comparison revenue is handled like a missing comparison period, because the earlier
    // margin would need a division by it. The text then makes no mention of an earlier period.
    const bool single = !figures.HasComparisonPeriod() || revenue.comparison == 0.0;
    QStringList pool;
    if (single) {
        pool = SinglePeriodPool(figures, f);
    } else {
        // Set only on this path and before TwoPeriodPool reads it for the direction of change. In
        // the single-period case it keeps its default of 0.0.
        f.before = (revenue.comparison - figures.Line(IncomeLine::CostOfRevenue).comparison) / revenue.comparison;
        pool = TwoPeriodPool(figures, f);
    }
    QString text = Pick(pool);
    // Every slot is computed whether or not the phrase uses it. In a fall the rise values are
    // negative, and they stay out of the text only because drop pools contain no rise slots. The
    // closing brace is part of each key, so {grossMargin} does not match inside {grossMarginNorm},
    // and the order of the entries is free.
    const std::pair<const char *, QString> slots[] = {
        {"{grossMarginNorm}", FormatRatioPercent(f.norm, 1.0)},
        {"{comparisonGrossMargin}", FormatRatioPercent(f.before, 1.0)},
        {"{grossMarginRisePoints}", FormatTwoDecimals((f.gross - f.before) * 100.0)},
        {"{grossMarginDropPoints}", FormatTwoDecimals((f.before - f.gross) * 100.0)},
        {"{grossMarginRise}", FormatRatioPercent(f.gross - f.before, 1.0)},
        {"{grossMarginDrop}", FormatRatioPercent(f.before - f.gross, 1.0)},
        {"{grossMargin}", FormatRatioPercent(f.gross, 1.0)},
        {"{netMargin}", FormatRatioPercent(f.net, 1.0)},
        {"{marginGap}", FormatRatioPercent(f.gross - f.net, 1.0)},
    };
    // Replaces every occurrence, which phrases that print {grossMargin} twice depend on. A slot
    // name that is missing from the table stays in the text unchanged.
    for (const auto &slot : slots)
        text.replace(QString::fromUtf8(slot.first), slot.second);
    return text;
}
