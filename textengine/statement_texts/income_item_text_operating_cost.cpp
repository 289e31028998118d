/*
 * Writes the commentary sentence on operating cost, mostly by way of the gross margin. Each
 * situation has a pool of templates with named slots; the main method chooses a pool, Filled
 * replaces the slots from a CostSlots record, and Pick takes one sentence. A margin far from the
 * industry norm may be told as such, while the default path looks at missing revenue, the position
 * against the norm, or the change between periods. ChangePool both chooses a pool and writes the
 * slots it needs, so it must run before Filled.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"

#include <cmath>
#include <vector>

using namespace ItemTextSupport;

namespace {

// Has no slots, since the caller picks from it directly without going through Filled.
QStringList ZeroCost()
{
    return Phrases({
        "在报告期内未发生与主营业务及其他业务相关的成本支出，可能处于业务停摆、尚未开展经营活动或成本暂未确认的状态",
        "报告期无主 / 其他业务成本支出，企业或处业务停摆、未经营或成本暂未确认状态",
        "报告期未发生业务成本支出，企业可能处于业务停摆、未经营或成本暂未确认状态",
        "报告期业务成本支出为 0，企业或处业务停摆、未经营或成本暂未确认阶段",
        "报告期无业务成本支出，企业可能处于业务停摆、未经营或暂未确认成本状态",
        "报告期未产生业务成本，企业或处业务停摆、未经营或成本待确认状态",
        "报告期业务成本为 0，企业可能处于业务停摆、未经营或成本未确认状态",
    });
}

}   // namespace

// Defined in ItemTextSupport, outside the unnamed namespace, so other source files can use the
// same wordings; that is why the unnamed namespace closes before it and opens again after it. Keep
// these phrases free of slots, because the caller here does not fill any.
QStringList ItemTextSupport::NegativeOperatingCost()
{
    return Phrases({
        "本期营业成本小于 0，通常表明企业可能存在销售退回冲减当期成本、前期成本多计本期冲回、或非经常性因素导致成本抵减超过实际发生额等情况，使成本呈现负值",
        "本期营业成本为负，或因销售退回冲减、前期多计成本冲回等致成本抵减超发生额",
        "当期营业成本负数，可能是销售退回 / 前期成本冲回等使抵减额超实际成本",
        "营业成本为负常因销售退回冲减当期成本，或前期多计成本本期转回",
        "若营业成本为负，大概率是销售退回 / 前期成本调整致抵减额超过实际成本",
        "成本负数通常表明销售退回冲减成本、前期多计成本冲回等致抵减超发生",
        "当期成本为负多因销售退回冲减或前期成本调整，使抵减额高于实际成本",
    });
}

namespace {

// For a margin more than 15 points under the norm, such as 20% against 40%. A smaller gap never
// leads here.
QStringList BelowNorm()
{
    return Phrases({
        "毛利率仅 {grossMargin}，低于行业平均水平（约 {grossMarginNorm} 左右），成本控制不足或定价能力弱",
        "毛利率 {grossMargin}，低于行业平均的约 {grossMarginNorm}，反映成本控制不力或定价能力薄弱",
        "毛利率 {grossMargin}，较行业平均 {grossMarginNorm} 偏低，可能存在成本控制不足或定价能力较弱问题",
        "毛利率 {grossMargin}，低于行业平均水平（{grossMarginNorm} 左右），暗示成本控制欠佳或定价能力不足",
        "毛利率 {grossMargin}，显著低于行业平均的 {grossMarginNorm}，或因成本控制不善及定价能力较弱所致",
        "毛利率 {grossMargin}，低于行业平均值约 {grossMarginNorm}，表明成本控制存在短板或定价能力不足",
        "毛利率 {grossMargin}，较行业平均 {grossMarginNorm} 为低，可能成本控制不到位或定价能力较弱",
    });
}

// The mirror of BelowNorm, for a margin more than 15 points over the norm.
QStringList AboveNorm()
{
    return Phrases({
        "毛利率 {grossMargin}，高于行业平均水平的 {grossMarginNorm}，说明企业在成本控制、产品定价、市场竞争地位或行业特性等方面具备优势，能以相对较低的成本获取较高的销售收入",
        "毛利率 {grossMargin} 超行业均值 {grossMarginNorm}，彰显企业成本控制、定价或竞争优势突出",
        "{grossMargin} 毛利率高于行业均值 {grossMarginNorm}，说明企业在成本、定价或市场地位上具竞争优势",
        "毛利率 {grossMargin} 超行业平均 {grossMarginNorm}，体现企业成本管控或定价能力优于同行",
        "{grossMargin} 毛利率高于行业均值 {grossMarginNorm}，反映企业在成本、定价或竞争地位上有优势",
        "毛利率 {grossMargin} 较行业均值 {grossMarginNorm} 更高，表明企业成本控制或定价能力占优",
        "{grossMargin} 毛利率超行业 {grossMarginNorm}，凸显企业在成本、定价或市场地位方面的优势",
    });
}

QStringList CostWithoutRevenue()
{
    return Phrases({
        "企业在无收入情况下仍产生成本支出，可能存在闲置产能损耗、固定成本刚性支出或非经营性成本发生等情况",
        "企业零收入却有成本支出，或因闲置产能损耗、固定成本刚性支出或非经营性成本发生",
        "无收入状态下仍产生成本，可能源于闲置产能损耗、固定成本刚性支出或非经营性成本",
        "零收入时成本大于零，或因闲置产能损耗、固定成本持续支出及非经营性成本发生",
        "企业无收入却存在成本开支，可能是闲置产能损耗、固定成本刚性支出或非经营性成本所致",
        "收入为零但成本大于零，可能因闲置产能损耗、固定成本必须支出或非经营性成本发生",
        "无收入仍有成本支出，或由闲置产能损耗、固定成本刚性开支及非经营性成本导致",
    });
}

// Used when the margin is above the norm and yet the operating profit is negative, so the
// shortfall is put down to expenses outgrowing the revenue.
QStringList UncoveredExpenses()
{
    return Phrases({
        "本期成本 {costAmount} 万元，毛利率 {grossMargin}，理论盈利能力强，但营收规模不足以覆盖费用",
        "本期成本 {costAmount} 万元，毛利率达 {grossMargin}，理论盈利潜力大，但营收规模难抵费用支出",
        "本期成本 {costAmount} 万元且毛利率 {grossMargin}，显示理论盈利强劲，然营收规模不足覆盖费用成本",
        "本期 {costAmount} 万元成本对应 {grossMargin} 毛利率，理论盈利能力突出，却因营收规模小致费用难覆盖",
        "成本 {costAmount} 万元、毛利率 {grossMargin} 的本期表现，虽理论盈利优势显著，但营收规模不足以承担费用",
        "本期成本 {costAmount} 万元伴 {grossMargin} 毛利率，理论盈利空间大，奈何营收规模难以覆盖各项费用开支",
        "尽管本期成本 {costAmount} 万元且毛利率 {grossMargin}，理论盈利性较强，然营收规模不足令费用覆盖困难",
    });
}

// Same margin condition as UncoveredExpenses, but with an operating profit that is not negative.
QStringList Profitable()
{
    return Phrases({
        "本期成本 {costAmount} 万元，毛利率 {grossMargin}，理论盈利能力强，企业盈利空间较大，覆盖费用后仍有盈余，经营成果呈现盈利状态",
        "本期成本 {costAmount} 万、毛利率 {grossMargin}，理论盈利强，覆盖费用后盈余，经营盈利",
        "{costAmount} 万成本对应 {grossMargin} 毛利率，理论盈利强劲，费用覆盖后仍有结余，经营呈盈利",
        "本期成本 {costAmount} 万且毛利率 {grossMargin}，盈利潜力大，费用覆盖后盈余，经营成果为正",
        "成本 {costAmount} 万、毛利率 {grossMargin}，理论盈利优势显著，费用覆盖后有盈余，经营盈利",
        "本期 {costAmount} 万成本伴 {grossMargin} 毛利率，盈利空间大，覆盖费用后结余，经营呈盈利状态",
        "成本 {costAmount} 万，{grossMargin} 毛利率下理论盈利强，费用覆盖后盈余，经营成果为正",
    });
}

// For periods without prior revenue to compare. Unlike BelowNorm it does not need a gap of 15
// points, and it states the cost amount too.
QStringList BelowNormPosition()
{
    return Phrases({
        "本期成本 {costAmount} 万元，毛利率 {grossMargin}，低于行业平均值 {grossMarginNorm}，表明企业成本控制能力或产品溢价能力弱于行业平均水平，盈利空间相对有限",
        "本期 {costAmount} 万成本对应 {grossMargin} 毛利率，低于行业均值 {grossMarginNorm}，显示企业成本管控或产品溢价能力弱于行业，盈利空间受限",
        "成本 {costAmount} 万，但 {grossMargin} 毛利率低于行业 {grossMarginNorm}，说明企业成本控制或定价能力不及行业平均，盈利空间较窄",
        "成本 {costAmount} 万且毛利率 {grossMargin}（低于行业 {grossMarginNorm}），反映企业成本管理或产品溢价能力弱于同行，盈利空间有限",
        "本期成本 {costAmount} 万、毛利率 {grossMargin} 低于行业均值，表明企业成本控制或定价能力不足，盈利空间小于行业平均水平",
        "{costAmount} 万成本下毛利率 {grossMargin}（行业平均值 {grossMarginNorm}），凸显企业成本管控或产品溢价能力弱于行业，盈利空间受限",
        "成本 {costAmount} 万，{grossMargin} 毛利率低于行业 {grossMarginNorm}，意味着企业成本控制或定价能力不及同行，盈利空间相对有限",
    });
}

// Cost 80 to 90 with revenue 100 to 125 moves the margin from 20% to 28%. For positive amounts, a
// margin that rises along with cost means revenue grew faster, 25% against 12.5% here, so the
// stated cause needs no separate test.
QStringList CostUpMarginUpSharply()
{
    return Phrases({
        "同比增长 {costRise}，毛利率从 {comparisonGrossMargin} 上升至 {grossMargin}，主要因收入增长幅度超过成本增长，带动盈利空间扩大",
        "同比增长 {costRise}，毛利率从 {comparisonGrossMargin} 升至 {grossMargin}，主因收入增幅超成本增长，推动盈利空间扩大",
        "同比增长 {costRise}，毛利率由 {comparisonGrossMargin} 提升至 {grossMargin}，核心因收入增长快于成本，带动盈利空间扩张",
        "同比增长 {costRise} 的情况下，毛利率从 {comparisonGrossMargin} 升至 {grossMargin}，主因收入增幅超过成本增速，促使盈利空间扩大",
        "同比增长 {costRise}，毛利率从 {comparisonGrossMargin} 提升至 {grossMargin}，关键在于收入增长幅度超过成本，拉动盈利空间扩大",
        "同比增长 {costRise}，毛利率由 {comparisonGrossMargin} 升至 {grossMargin}，主因收入增速超过成本增长，进而扩大盈利空间",
        "同比增长 {costRise}，毛利率却从 {comparisonGrossMargin} 提升至 {grossMargin}，主因收入增长超过成本增幅，带动盈利空间拓宽",
    });
}

// Cost 80 to 90 with revenue 100 to 115 lifts the margin from 20% to about 21.74%. Some wordings
// quote the move as 1.74 points, so this pool depends on grossMarginRisePoints being set.
QStringList CostUpMarginUpSlightly()
{
    return Phrases({
        "同比增长 {costRise}，毛利率从 {comparisonGrossMargin} 微增至 {grossMargin}，表明企业成本增长对盈利的挤压效应显著，或产品溢价能力提升有限",
        "同比增 {costRise}，毛利率从 {comparisonGrossMargin} 微升至 {grossMargin}，显示成本激增显著挤压盈利，或产品溢价提升乏力",
        "成本同比涨 {costRise}，毛利率仅从 {comparisonGrossMargin} 微增 {grossMarginRisePoints} 个百分点，表明成本对盈利的挤压明显，或定价能力提升有限",
        "营业成本增加 {costRise}，毛利率从 {comparisonGrossMargin} 微涨至 {grossMargin}，反映成本增长严重挤压利润，或产品溢价能力提升不足",
        "尽管成本同比增 {costRise}，毛利率从 {comparisonGrossMargin} 小幅升至 {grossMargin}，说明成本激增显著压制盈利，或定价提升空间有限",
        "成本同比增长 {costRise}，毛利率微增 {grossMarginRisePoints} 个百分点至 {grossMargin}，凸显成本对盈利的强挤压效应，或产品溢价能力提升微弱",
        "营业成本同比增 {costRise}，毛利率仅从 {comparisonGrossMargin} 微增至 {grossMargin}，意味着成本增长大幅挤压利润，或定价能力提升效果有限",
    });
}

// Cost 80 to 100 with revenue 100 to 110 takes the margin from 20% to about 9.09%. Revenue is not
// tested for a fall this large.
QStringList CostUpMarginDownSharply()
{
    return Phrases({
        "同比增长 {costRise}，毛利率从 {comparisonGrossMargin} 下降至 {grossMargin}，表明企业成本管控能力减弱或产品 / 服务盈利能力降低",
        "同比增 {costRise} 毛利率从 {comparisonGrossMargin} 降至 {grossMargin}，显示企业成本控制弱化或盈利力下滑",
        "同比增长 {costRise}，毛利率从 {comparisonGrossMargin} 跌至 {grossMargin}，说明成本管控趋弱或盈利性降低",
        "同比增幅 {costRise} 的同时，毛利率从 {comparisonGrossMargin} 降至 {grossMargin}，反映成本控制乏力或盈利能力减弱",
        "尽管同比增长 {costRise}，毛利率却从 {comparisonGrossMargin} 下滑至 {grossMargin}，表明成本管理弱化或盈利空间收窄",
        "同比增 {costRise} 伴随毛利率从 {comparisonGrossMargin} 降至 {grossMargin}，凸显成本管控不足或产品盈利能力下降",
        "同比增长 {costRise} 的情况下，毛利率由 {comparisonGrossMargin} 跌至 {grossMargin}，意味着成本控制失效或盈利水平降低",
    });
}

// Cost 80 to 90 with revenue 100 to 110 lowers the margin by about 1.82 points, and the higher
// revenue supports the claim of a cushion. The slot grossMarginDrop carries its own percent sign,
// while grossMarginDropPoints is a bare number followed by the unit in the template.
QStringList CostUpMarginDownSlightlyRevenueUp()
{
    return Phrases({
        "同比增长 {costRise}，同时毛利率从 {comparisonGrossMargin} 微降至 {grossMargin}，表明企业成本上升对盈利的影响被收入增长或定价调整部分抵消，成本管控或溢价能力仍具一定缓冲空间",
        "营业成本同比增 {costRise}，毛利率从 {comparisonGrossMargin} 微降至 {grossMargin}，说明成本上升影响被收入增长或定价调整部分抵消，成本管控仍有缓冲",
        "成本同比涨 {costRise}，毛利率仅降 {grossMarginDropPoints} 个百分点，显示收入增长或定价调整缓解了成本对盈利的冲击，溢价能力具缓冲",
        "营业成本增 {costRise}，毛利率微降 {grossMarginDrop} 至 {grossMargin}，反映收入或定价调整部分抵消成本压力，成本管控仍有弹性",
        "成本同比增 {costRise}，毛利率从 {comparisonGrossMargin} 小幅下降至 {grossMargin}，表明收入增长或定价调整缓冲了成本冲击",
        "成本同比上升 {costRise}，毛利率微降 {grossMarginDropPoints} 个百分点，凸显收入或定价调整部分抵消成本压力，保留盈利缓冲空间",
        "营业成本增 {costRise} 同时毛利率微降 {grossMarginDrop}，意味着收入增长或定价调整有效缓解成本冲击，维持盈利缓冲能力",
    });
}

// The same slight fall in margin, but with revenue level or lower, so growth cannot be named as a
// cushion. Cost 80 to 81 with revenue 100 to 98 is such a case.
QStringList CostUpMarginDownSlightlyRevenueNotUp()
{
    return Phrases({
        "同比增加了 {costRise}，同时毛利率从 {comparisonGrossMargin} 微降至 {grossMargin}，说明企业出现成本管控失效迹象，或低毛利产品占比提升挤压盈利空间",
        "同比增 {costRise} 且毛利率从 {comparisonGrossMargin} 微降至 {grossMargin}，显示企业成本管控现失效迹象，或低毛利产品占比提升挤压盈利空间",
        "虽成本同比增 {costRise}，但毛利率仅降 {grossMarginDropPoints} 个百分点，说明企业或现成本管控漏洞，或低毛利品类占比上升压缩盈利",
        "成本同比增幅 {costRise} 的同时，毛利率从 {comparisonGrossMargin} 微跌至 {grossMargin}，反映企业成本管控显失效端倪，或低毛利产品占比提升致盈利收窄",
        "成本同比增 {costRise}，毛利率从 {comparisonGrossMargin} 小幅降至 {grossMargin}，表明企业成本管控或现问题，或低毛利产品销售占比上升挤压利润",
        "成本同比增 {costRise} 伴随毛利率微降，凸显企业成本管控初现失效迹象，或低毛利产品结构占比提升压缩盈利空间",
        "成本同比攀升 {costRise}，毛利率从 {comparisonGrossMargin} 微降至 {grossMargin}，意味着企业成本管控或存疏漏，或低毛利产品占比增加导致盈利被挤压",
    });
}

// Doubling both cost and revenue, from 80 and 100 to 160 and 200, keeps the margin at 20% and
// leads here.
QStringList CostUpMarginUnchanged()
{
    return Phrases({
        "同比增长 {costRise}，毛利率维持 {grossMargin} 不变，表明企业收入与成本同比例增长，或通过定价调整等方式完全抵消了成本上升的影响",
        "营业成本同比增 {costRise} 而毛利率 {grossMargin} 不变，说明收入与成本同幅增长或定价调整完全抵消成本压力",
        "成本涨 {costRise} 但毛利率维持 {grossMargin}，显示收入同步增长或定价策略完全覆盖成本上升影响",
        "营业成本增 {costRise} 时毛利率未变，反映收入与成本同比例增长或定价调整有效对冲成本冲击",
        "成本同比增 {costRise}，毛利率 {grossMargin} 保持稳定，表明收入增长与成本上升同步或定价完全抵消成本压力",
        "成本上升 {costRise} 而毛利率不变，凸显收入同幅增长或定价策略成功覆盖成本上涨的影响",
        "营业成本增 {costRise} 但毛利率维持 {grossMargin}，意味着收入与成本同步增长或定价调整完全抵消了成本上升",
    });
}

// Cost 80 to 60 with revenue 100 to 90 raises the margin from 20% to about 33.33%.
QStringList CostDownMarginUpSharply()
{
    return Phrases({
        "同比下降 {costDrop}，其毛利率从 {comparisonGrossMargin} 上升至 {grossMargin}，表明企业成本管控成效显著或产品溢价能力提升",
        "同比降 {costDrop}，但毛利率从 {comparisonGrossMargin} 升至 {grossMargin}，显示成本管控显著或产品溢价能力增强",
        "同比下滑 {costDrop}，毛利率却从 {comparisonGrossMargin} 升至 {grossMargin}，说明成本控制有效或定价能力提升",
        "同比降幅 {costDrop} 的同时，毛利率从 {comparisonGrossMargin} 升至 {grossMargin}，反映成本管控突出或溢价空间扩大",
        "同比下降 {costDrop}，毛利率从 {comparisonGrossMargin} 攀升至 {grossMargin}，表明成本管理优化或定价策略见效",
        "同比降 {costDrop} 伴随毛利率从 {comparisonGrossMargin} 升至 {grossMargin}，凸显成本控制成效或产品溢价能力提升",
        "同比下滑 {costDrop} 情况下，毛利率由 {comparisonGrossMargin} 升至 {grossMargin}，意味着成本管控强化或定价能力提高",
    });
}

// Lower revenue is given as the reason why the saving barely shows: cost 80 to 70 with revenue 100
// to 90 adds only about 2.22 points.
QStringList CostDownMarginUpSlightlyRevenueDown()
{
    return Phrases({
        "同比下降 {costDrop}，毛利率从 {comparisonGrossMargin} 微增至 {grossMargin}，表明成本下降的效益被收入同步下滑或产品定价降低所部分抵消，盈利提升效果受限",
        "同比降 {costDrop}，毛利率从 {comparisonGrossMargin} 微升至 {grossMargin}，显示成本下降效益被收入下滑或降价部分抵消，盈利提升有限",
        "成本同比降 {costDrop}，但毛利率仅增 {grossMarginRisePoints} 个百分点，说明成本节省被收入缩水或定价下调削弱，盈利改善不足",
        "成本同比降幅 {costDrop}，而毛利率从 {comparisonGrossMargin} 微涨至 {grossMargin}，反映成本下降红利被收入下滑或低价策略抵消，盈利提升受限",
        "成本同比降 {costDrop}，毛利率仅从 {comparisonGrossMargin} 小幅升至 {grossMargin}，表明成本节约效益被收入减少或定价降低削弱",
        "成本同比降 {costDrop} 伴随毛利率微增 {grossMarginRisePoints} 个百分点，凸显成本下降红利被收入下滑或定价调整部分抵消，盈利提升微弱",
        "成本同比下滑 {costDrop}，毛利率仅从 {comparisonGrossMargin} 升至 {grossMargin}，意味着成本节省的效益被收入下降或降价策略削弱，盈利改善有限",
    });
}

// With revenue level or higher, a decline in sales cannot explain the small gain, so these
// wordings turn to prices and product mix. Cost 80 to 78 at a steady revenue of 100 gives 22%
// after 20%.
QStringList CostDownMarginUpSlightlyRevenueNotDown()
{
    return Phrases({
        "同比下降 {costDrop}，毛利率从 {comparisonGrossMargin} 微增至 {grossMargin}，表明企业成本下降的效益被产品降价或高毛利产品销售占比降低所抵消，盈利提升效果受限",
        "同比降 {costDrop}，毛利率从 {comparisonGrossMargin} 微升至 {grossMargin}，显示成本下降效益被产品降价或高毛利品占比下滑抵消，盈利提升有限",
        "成本同比降 {costDrop}，毛利率仅增 {grossMarginRisePoints} 个百分点，说明成本节省被产品降价或低毛利品放量削弱，盈利改善不足",
        "成本同比降幅 {costDrop}，而毛利率微涨至 {grossMargin}，反映成本下降红利被定价下调或高毛利产品销售占比降低抵消，盈利提升受限",
        "成本同比降 {costDrop}，毛利率仅小幅上升 {grossMarginRisePoints} 个百分点，表明成本节约效益被产品降价或低毛利品类占比提升削弱",
        "成本同比降 {costDrop} 伴随毛利率微增，凸显成本下降红利被产品降价或高毛利品销售占比下滑部分抵消，盈利提升微弱",
        "成本同比下滑 {costDrop}，但毛利率仅微增至 {grossMargin}，意味着成本节省的效益被产品降价或低毛利产品结构占比上升抵消，盈利改善有限",
    });
}

// Cost 80 to 70 with revenue 100 to 80 cuts the margin from 20% to 12.5%. When positive cost falls
// and the margin falls too, revenue must have dropped by a larger proportion, which is what the
// text says.
QStringList CostDownMarginDownSharply()
{
    return Phrases({
        "同比下降 {costDrop}，毛利率从 {comparisonGrossMargin} 下降至 {grossMargin}，表明企业收入降幅超过成本下降幅度，或低毛利产品销售占比显著提升导致盈利空间收窄",
        "同比降 {costDrop} 且毛利率从 {comparisonGrossMargin} 跌至 {grossMargin}，显示收入降幅超成本下降，或低毛利产品占比攀升挤压盈利空间",
        "成本同比降 {costDrop}，毛利率从 {comparisonGrossMargin} 降至 {grossMargin}，说明收入下滑幅度大于成本节约，或低毛利品销售占比激增",
        "成本同比降幅 {costDrop} 的同时，毛利率从 {comparisonGrossMargin} 降至 {grossMargin}，反映收入下降超成本缩减，或低毛利产品结构占比显著提升",
        "成本同比降 {costDrop}，毛利率从 {comparisonGrossMargin} 下跌至 {grossMargin}，表明收入降幅超过成本下降，或低毛利品类销售占比大幅提高",
        "成本同比降 {costDrop} 伴随毛利率从 {comparisonGrossMargin} 降至 {grossMargin}，凸显收入下滑幅度大于成本节约，或低毛利产品销售占比显著上升",
        "成本同比下滑 {costDrop}，毛利率从 {comparisonGrossMargin} 降至 {grossMargin}，意味着收入降幅超成本下降，或低毛利产品销售占比提升导致盈利收窄",
    });
}

// The same reasoning for a fall of up to five points: cost 80 to 70 with revenue 100 to 85 leaves
// about 17.65% after 20%.
QStringList CostDownMarginDownSlightly()
{
    return Phrases({
        "同比下降 {costDrop}，毛利率从 {comparisonGrossMargin} 微降至 {grossMargin}，表明企业收入降幅略超成本下降幅度，或低毛利产品销售占比小幅提升导致盈利空间轻微收窄",
        "同比下滑 {costDrop}，毛利率由 {comparisonGrossMargin} 微跌至 {grossMargin}，反映收入降幅略高于成本降幅，或因低毛利产品销售占比微升致盈利空间小幅收窄",
        "同比降幅 {costDrop}，毛利率从 {comparisonGrossMargin} 微降 {grossMarginDropPoints} 个百分点至 {grossMargin}，显示收入下降幅度略超成本缩减，或低毛利产品销售占比小幅增加使盈利空间轻微收窄",
        "同比下降 {costDrop}，毛利率 {comparisonGrossMargin} 微降至 {grossMargin}，表明收入降幅略超成本降幅，或低毛利产品销售占比小幅提升令盈利空间略微收窄",
        "同比降幅达 {costDrop}，毛利率由 {comparisonGrossMargin} 微跌至 {grossMargin}，体现收入下降幅度略高于成本下降，或低毛利产品销售占比微增导致盈利空间小幅收窄",
        "同比下滑 {costDrop}，毛利率从 {comparisonGrossMargin} 微降 {grossMarginDrop} 至 {grossMargin}，说明收入降幅略超成本降幅，或低毛利产品销售占比小幅上升使盈利空间轻微收窄",
        "同比下降 {costDrop}，毛利率 {comparisonGrossMargin} 微降至 {grossMargin}，反映收入降幅略超成本缩减幅度，或低毛利产品销售占比微升致盈利空间小幅收窄",
    });
}

// Quotes the margin through the comparison slot, which equals the reported one in this case.
QStringList CostDownMarginUnchanged()
{
    return Phrases({
        "同比下降 {costDrop}，毛利率维持 {comparisonGrossMargin} 不变，表明企业收入与成本同比例下降，或通过调整产品结构等方式完全抵消了成本下降对盈利的影响",
        "同比降 {costDrop} 且毛利率 {comparisonGrossMargin} 不变，显示收入与成本同幅下降，或产品结构调整完全抵消成本下降对盈利的影响",
        "虽成本同比降 {costDrop}，但毛利率维持 {comparisonGrossMargin}，说明收入与成本同步下降，或通过产品结构优化等完全对冲成本下降的盈利影响",
        "成本同比降幅 {costDrop} 时毛利率未变，反映收入与成本同比例下滑，或产品结构调整等手段完全抵消成本下降的盈利波动",
        "尽管成本同比降 {costDrop}，毛利率 {comparisonGrossMargin} 保持稳定，表明收入与成本同幅下降，或产品结构调整等操作完全覆盖成本下降的盈利效应",
        "成本同比降 {costDrop} 伴随毛利率不变，凸显收入与成本同步下降，或通过产品结构调整等方式完全抵消成本下降对盈利空间的影响",
        "成本同比下滑 {costDrop} 但毛利率维持 {comparisonGrossMargin}，意味着收入与成本同比例下降，或产品结构调整等策略完全对冲了成本下降的盈利变动",
    });
}

// Speaks of the cost alone and has no slots; the margin may still have moved with revenue.
QStringList CostUnchanged()
{
    return Phrases({
        "本期新增的主营业务及其他业务成本支出与上期规模相当，可能源于业务量维持稳定、成本控制策略未调整或当期成本结构未发生明显变化",
        "本期新增业务成本与上期持平，或因业务量稳定、成本策略未变",
        "本期业务成本新增规模与上期一致，可能业务量稳定或成本结构未变",
        "本期新增业务成本与上期相当，或因业务稳定、成本策略未调整",
        "本期业务成本新增量与上期持平，可能源于业务量稳定或成本未变",
        "本期新增业务成本与上期相当，或因业务量稳定、成本控制未变",
        "本期业务成本新增规模与上期一致，或因业务稳定、成本策略延续",
    });
}

// Values for the named slots, already formatted as text. Fields that do not suit the situation
// stay empty, and an empty field makes its slot vanish from the sentence without notice, so a
// template may only use slots its own branch sets.
struct CostSlots {
    QString grossMargin, grossMarginNorm, costAmount;
    QString comparisonGrossMargin, costRise, costDrop, grossMarginDrop, grossMarginRisePoints, grossMarginDropPoints;
};

// Takes the pool by value and edits that copy. All templates are filled, although the caller then
// picks only one.
QStringList Filled(QStringList pool, const CostSlots &s)
{
    // The names include both braces, so {grossMargin} cannot match inside {grossMarginNorm}. A new
    // slot has to be added here as well as in CostSlots, or its name would appear in the finished
    // text.
    const std::pair<const char *, const QString *> slots[] = {
        {"{grossMarginNorm}", &s.grossMarginNorm},
        {"{comparisonGrossMargin}", &s.comparisonGrossMargin},
        {"{grossMarginDropPoints}", &s.grossMarginDropPoints},
        {"{grossMarginRisePoints}", &s.grossMarginRisePoints},
        {"{grossMarginDrop}", &s.grossMarginDrop},
        {"{grossMargin}", &s.grossMargin},
        {"{costAmount}", &s.costAmount},
        {"{costRise}", &s.costRise},
        {"{costDrop}", &s.costDrop},
    };
    for (QString &templ : pool) {
        for (const auto &slot : slots)
            templ.replace(QString::fromUtf8(slot.first), *slot.second);
    }
    return pool;
}

// The gross margin of the reported period, or of the comparison column.
double GrossMargin(const StatementFigures &figures, bool comparison)
{
    // Revenue and cost are always taken from the same period; mixing the two would give a margin
    // that belongs to neither.
    const double r = comparison ? figures.Line(IncomeLine::Revenue).comparison : figures.Reported(IncomeLine::Revenue);
    const double c =
        comparison ? figures.Line(IncomeLine::CostOfRevenue).comparison : figures.Reported(IncomeLine::CostOfRevenue);
    // Revenue 100 and cost 80 give 0.2. Without revenue the result is 0.0, which looks like a real
    // margin, so callers test revenue themselves.
    return r != 0.0 ? (r - c) / r : 0.0;
}

// The year-on-year commentary: the cost's direction, then how the gross
// margin moved and by how much, with revenue where the move is slight.
QStringList ChangePool(const StatementFigures &figures, double current, double comparison, double margin, CostSlots &s,
                       bool yuan)
{
    const IncomeLineAmounts &revenue = figures.Line(IncomeLine::Revenue);
    // The caller comes here only when the comparison revenue is not zero, so this is a real margin
    // and not the fallback value.
    const double before = GrossMargin(figures, true);
    s.comparisonGrossMargin = FormatRatioPercent(before, 1.0);
    // Equal cost ends here before any rate is worked out.
    if (current == comparison)
        return CostUnchanged();
    // Without a comparison cost there is no rate; the rise is told in 万元.
    s.costRise = comparison == 0.0 ? WanAmount(current, yuan) + QStringLiteral("万元")
                                   : FormatRatioPercent(current - comparison, std::fabs(comparison));
    // Computed for rises too, but only the falling-cost pools use it. There the base cannot be
    // zero, since current is positive and comparison is larger still.
    s.costDrop = FormatRatioPercent(comparison - current, std::fabs(comparison));
    // Margins are fractions, so a move from 0.20 to 0.2174 is multiplied by 100 to read as 1.74
    // points. Only the slots for the actual direction are set, and none when the margins are
    // equal.
    if (margin > before) {
        s.grossMarginRisePoints = FormatTwoDecimals((margin - before) * 100.0);
    } else if (before > margin) {
        s.grossMarginDrop = FormatRatioPercent(before - margin, 1.0);
        s.grossMarginDropPoints = FormatTwoDecimals((before - margin) * 100.0);
    }
    // The mark is five percentage points of margin, not 5% of the old margin, and a move must
    // exceed it to be sharp. Going from 20% to 28% is sharp, from 20% to 22% is slight.
    const bool sharpRise = margin - before > 0.05;
    const bool sharpFall = before - margin > 0.05;
    if (current > comparison) {
        if (margin > before)
            return sharpRise ? CostUpMarginUpSharply() : CostUpMarginUpSlightly();
        if (before > margin) {
            if (sharpFall)
                return CostUpMarginDownSharply();
            // Revenue is consulted only for the slight fall; level revenue counts as not up.
            return revenue.current > revenue.comparison ? CostUpMarginDownSlightlyRevenueUp()
                                                        : CostUpMarginDownSlightlyRevenueNotUp();
        }
        // Needs the two margins to be exactly equal as doubles; even a minute difference goes to
        // one of the slight pools.
        return CostUpMarginUnchanged();
    }
    if (margin > before) {
        if (sharpRise)
            return CostDownMarginUpSharply();
        // Here level revenue counts as not down, so it joins the wordings about price and product
        // mix.
        return revenue.current < revenue.comparison ? CostDownMarginUpSlightlyRevenueDown()
                                                    : CostDownMarginUpSlightlyRevenueNotDown();
    }
    // No split by revenue is needed, because a lower margin at a lower cost already implies that
    // revenue fell.
    if (before > margin)
        return sharpFall ? CostDownMarginDownSharply() : CostDownMarginDownSlightly();
    return CostDownMarginUnchanged();
}

}   // namespace

// Handles zero and negative cost first, then prepares the slots common to the pools, collects the
// codes that apply and turns the drawn one into a pool. The name and share base play no part.
QString FinancialTexts::IncomeItemTextOperatingCost(const FinancialStatementSet &statements, const QString & /*name*/,
                                                    double current, double comparison, double /*shareBase*/,
                                                    IndustryIndex industry) const
{
    // Both early returns use pools without slots, so Filled is skipped. They also leave a positive
    // cost for the comparisons in ChangePool.
    if (current == 0.0)
        return Pick(ZeroCost());
    if (current < 0.0)
        return Pick(NegativeOperatingCost());

    const StatementFigures &figures = statements.figures;
    const bool yuan = IsYuan(figures.unit);
    const double revenue = figures.Reported(IncomeLine::Revenue);
    const double norm = BenchmarkValue(IndustryBenchmarks::kGrossMarginNorm, industry);
    const double margin = GrossMargin(figures, false);
    CostSlots s;
    s.grossMargin = FormatRatioPercent(margin, 1.0);
    s.grossMarginNorm = FormatRatioPercent(norm, 1.0);
    // The amount comes from the same reported cost line that GrossMargin reads, so the cost and
    // margin quoted in one sentence belong together.
    s.costAmount = WanAmount(figures.Reported(IncomeLine::CostOfRevenue), yuan);

    // Code 0 stands for the default path and is always present. The list is therefore never empty,
    // and even an extreme margin can still be told through the default path.
    std::vector<int> codes {0};
    // Margins are left out without revenue, as the 0.0 fallback would look far below the norm.
    // With a norm of 0.40, a margin of 0.20 adds code 1 and 0.30 adds nothing. Codes 1 and 2
    // exclude each other.
    if (revenue != 0.0 && norm > margin && norm - margin > 0.15)
        codes.push_back(1);
    if (revenue != 0.0 && margin > norm && margin - norm > 0.15)
        codes.push_back(2);
    QStringList pool;
    switch (codes[static_cast<size_t>(PickPosition(static_cast<int>(codes.size())))]) {
    case 1:
        pool = BelowNorm();
        break;
    case 2:
        pool = AboveNorm();
        break;
    default:
        // Tested first, for the same reason: the fallback margin must not be measured against the
        // norm.
        if (revenue == 0.0) {
            pool = CostWithoutRevenue();
        } else if (!figures.HasComparisonPeriod() || figures.Line(IncomeLine::Revenue).comparison == 0.0) {
            // Without a comparison period or earlier revenue, only the position against the norm
            // can be told. A margin above it is then split by the sign of the operating profit.
            if (margin > norm)
                pool = figures.Reported(IncomeLine::OperatingProfit) < 0.0 ? UncoveredExpenses() : Profitable();
            else
                pool = BelowNormPosition();
        } else {
            // Receives the slots by reference and adds the comparison values to them.
            pool = ChangePool(figures, current, comparison, margin, s, yuan);
        }
        break;
    }
    // Filling waits until here because the pool and, on the change path, part of the slots are
    // known only now.
    return Pick(Filled(pool, s));
}
