/*
 * Chooses one sentence about the net profit margin and fills in its figures. NetMarginVavorari
 * computes the margin, hands it to SinglePeriodPool or TwoPeriodPool depending on whether a usable
 * comparison column exists, draws one template from the returned pool and replaces the named
 * placeholders. Both pool functions gather the codes that match, draw one with Drawn and map it to
 * a list of templates; a margin of 100% or more goes on to AtLeastRevenuePool for its cause. The
 * template functions hold no logic, but may use only placeholders that are filled in on the path
 * that reaches them.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"

#include <vector>

using namespace ItemTextSupport;

namespace {

// Used with and without a comparison period, so the templates keep to {netMargin} and
// {netMarginNorm}. Reached when the margin is more than 15 points above the norm and below 100%.
QStringList WellAboveNorm()
{
    return Phrases({
        "本期净利率 {netMargin}，高于行业平均的 {netMarginNorm}，可能源于低成本优势（如垄断原料）或高定价权（如品牌溢价）",
        "本期净利率 {netMargin} 高于行业 {netMarginNorm}，或源于低成本优势（如原料垄断）或高定价权（如品牌溢价）",
        "{netMargin} 净利率超行业均值 {netMarginNorm}，可能因原料成本控制（如垄断供应）或品牌溢价（如定价权强）",
        "净利率 {netMargin} 高于行业 {netMarginNorm}，或许是原料垄断带来的成本优势，或品牌溢价形成的定价权所致",
        "本期净利率 {netMargin}（行业 {netMarginNorm}），可能得益于原料端垄断优势或品牌端高定价权",
        "{netMargin} 净利率领先行业 {netMarginNorm}，可能由低成本壁垒（如原料独占）或高溢价能力（如品牌垄断）驱动",
        "净利率 {netMargin} 高于行业均值 {netMarginNorm}，或因原料供应垄断压缩成本，或品牌强势掌握定价权",
    });
}

// Single period only: a positive margin more than 3 points under the norm. A loss has its own
// wording in Loss.
QStringList BelowNorm()
{
    return Phrases({
        "本期净利率 {netMargin}，低于行业平均的 {netMarginNorm}，表明企业在成本控制、产品溢价能力、运营效率或应对外部环境等方面相对同业存在劣势，获利能力弱于行业整体水平",
        "本期净利率 {netMargin} 低于行业平均 {netMarginNorm}，说明企业在成本控制、产品溢价或运营效率等方面弱于同业，获利能力不足",
        "净利率 {netMargin} 低于行业均值 {netMarginNorm}，反映企业在成本管理、产品竞争力或运营效率上存在劣势，盈利水平落后同业",
        "本期净利率 {netMargin} 低于行业 {netMarginNorm}，表明企业成本控制、产品溢价或应对外部环境能力弱于同业，获利能力偏低",
        "净利率 {netMargin} 低于行业平均 {netMarginNorm}，显示企业在成本、产品溢价或运营效率上不及同业，盈利水平处于劣势",
        "本期净利率 {netMargin} 低于行业 {netMarginNorm}，意味着企业成本控制、产品竞争力或运营效率相对同业不足，获利能力较弱",
        "净利率 {netMargin} 低于行业均值 {netMarginNorm}，体现企业在成本管理、产品溢价或外部应对上落后同业，盈利能力欠佳",
    });
}

// Covers the whole band from 3 points below the norm to 15 points above it, so the margin need not
// equal the norm; at a norm of 0.08 that is 0.05 to 0.23.
QStringList InLine()
{
    return Phrases({
        "本期净利率 {netMargin} 与行业水平相当，表明企业在成本控制、产品竞争力及运营效率等方面与行业整体表现基本一致，获利能力处于行业平均水平",
        "本期净利率 {netMargin} 与行业水平相当，说明企业成本控制、产品竞争力及运营效率与行业整体表现一致，获利能力达行业平均",
        "净利率 {netMargin} 与行业均值持平，反映企业在成本管理、产品竞争及运营效率上与同业相当，盈利水平处于行业平均",
        "本期净利率 {netMargin} 与行业相当，表明企业成本控制、产品竞争力和运营效率与行业整体一致，获利能力属行业平均水平",
        "净利率 {netMargin} 与行业水平一致，显示企业在成本、产品竞争及运营效率方面与同业表现相当，盈利水平达行业均值",
        "本期净利率 {netMargin} 与行业持平，意味着企业成本控制、产品竞争力及运营效率与行业整体相当，获利能力处于平均水平",
        "净利率 {netMargin} 与行业平均一致，体现企业在成本管理、产品竞争及运营效率上与同业齐平，盈利水平属行业平均",
    });
}

// The 0% is written out because this pool is drawn only for a margin of exactly zero.
QStringList BreakEven()
{
    return Phrases({
        "本期净利率为 0%，表明企业在报告期内收入与成本费用基本持平，处于不盈不亏的状态，获利能力为零",
        "本期净利率 0%，说明企业报告期内收入与成本费用持平，处于盈亏平衡状态，无获利能力",
        "净利率为 0%，反映企业报告期内收入刚好覆盖成本费用，盈利为零，处于不赚不亏的状态",
        "本期净利率 0%，表明企业报告期内收入与成本费用基本相等，盈亏相抵，获利能力为零",
        "净利率 0% 显示企业报告期内收入与成本费用持平，无盈利或亏损，处于盈亏平衡点",
        "本期净利率 0%，意味着企业报告期内成本费用与收入相当，盈亏平衡，未产生获利能力",
        "净利率为 0% 体现企业报告期内收入刚好抵消成本费用，处于不盈不亏状态，获利能力为零",
    });
}

// Single-period wording for a negative margin; with a comparison period LossNow takes this place.
QStringList Loss()
{
    return Phrases({
        "本期净利率为 {netMargin}，表明企业在报告期内成本费用支出超过收入，处于亏损状态，获利能力为负",
        "本期净利率 {netMargin}，说明企业报告期内成本费用超收入，处于亏损状态，获利能力为负",
        "净利率 {netMargin} 反映企业报告期内收入不足以覆盖成本费用，处于亏损，盈利水平为负",
        "本期净利率 {netMargin}，表明企业报告期内成本费用高于收入，陷入亏损，获利能力为负值",
        "净利率 {netMargin} 显示企业报告期内成本费用超出收入，处于亏损状态，无获利能力",
        "本期净利率 {netMargin}，意味着企业报告期内收入低于成本费用，处于亏损，盈利水平为负",
        "净利率 {netMargin} 体现企业报告期内成本费用超过收入，处于亏损，获利能力为负值",
    });
}

// First answer of AtLeastRevenuePool: operating profit matches revenue, so the costs between the
// two cancel out.
QStringList CostsNetToZero()
{
    return Phrases({
        "本期净利率 {netMargin}，主因企业营业成本、销售费用、管理费用、财务费用等营业相关成本费用合计为零造成",
        "本期净利率达 {netMargin}，主因营业成本、销售费用等营业相关成本费用合计为零所致",
        "本期 {netMargin} 的净利率，主因在于营业成本、管理费用等营业相关成本费用总和为零",
        "本期净利率 {netMargin}，关键原因是营业成本、财务费用等营业相关成本费用合计为零",
        "本期 {netMargin} 的净利率，主因是营业成本、销售费用等营业相关成本费用总计为零",
        "本期净利率达 {netMargin}，主要源于营业成本、管理费用等营业相关成本费用合计为零",
        "本期 {netMargin} 的净利率，主因在于营业成本、财务费用等营业相关成本费用总和为零",
    });
}

// Operating costs that sum to less than zero add to profit instead of reducing it.
QStringList CostsNegative()
{
    return Phrases({
        "本期净利率 {netMargin}，主因营业成本及期间费用为负（如存在大额冲减）造成",
        "本期净利率达 {netMargin}，主要因营业成本及期间费用呈现负值（如存在大额冲减）所致",
        "本期 {netMargin} 的净利率，主因在于营业成本及期间费用为负（例如大额冲减情况）",
        "本期净利率 {netMargin}，关键原因是营业成本及期间费用出现负值（如存在大额冲减）",
        "本期 {netMargin} 的净利率，主因是营业成本及期间费用为负（例如大额冲减情形）",
        "本期净利率达 {netMargin}，主要源于营业成本及期间费用呈负值（例如存在大额冲减）",
        "本期 {netMargin} 的净利率，主因在于营业成本及期间费用为负（如大额冲减因素影响）",
    });
}

// Needs non-operating income above 30% of revenue, and is tried only after zero or negative
// operating costs have been ruled out.
QStringList NonOperatingIncomeHigh()
{
    return Phrases({
        "本期净利率 {netMargin}，主因营业外收入过高造成",
        "本期净利率达 {netMargin}，主因是营业外收入过高所致",
        "本期 {netMargin} 的净利率，主要由营业外收入过高造成",
        "本期净利率 {netMargin}，关键原因在于营业外收入过高",
        "本期 {netMargin} 的净利率，主因是营业外收入大幅增加",
        "本期净利率达 {netMargin}，主要源于营业外收入过高的影响",
        "本期 {netMargin} 的净利率，主因在于营业外收入的高额增长",
    });
}

// A negative expense adds to profit; used when its size exceeds 30% of revenue.
QStringList NonOperatingExpenseNegative()
{
    return Phrases({
        "本期净利率 {netMargin}，主因营业外支出出现大额负数造成，说明企业当期存在与经营活动无直接关系的净收益，如前期支出冲回、非流动资产处置净收益或收到违约赔偿等非经常性损益事项",
        "本期净利率 {netMargin}，主因营业外支出大额负数，反映企业当期有非经常性净收益（如前期支出冲回等）",
        "本期 {netMargin} 净利率由营业外支出大额负数所致，表明企业获非经营净收益（如处置净收益）",
        "营业外支出大额负数致本期净利率 {netMargin}，说明企业当期有非经常性收益（如赔偿款收入）",
        "本期净利率达 {netMargin}，因营业外支出大额负数，显示存在非经营净收益（如支出冲回）",
        "营业外支出大额负数是本期 {netMargin} 净利率主因，反映企业获非经常性损益（如资产处置利得）",
        "本期净利率 {netMargin} 源于营业外支出大额负数，表明有非经营净收益（如违约赔偿收入）",
    });
}

// Fallback when none of the tested lines accounts for a margin of 100% or more, hence the
// tentative wording.
QStringList UnusualGains()
{
    return Phrases({
        "本期净利率 {netMargin}，可能因主营业务收入含非经常性利得、政府补助计入收入或收入异常确认等所致",
        "本期净利率 {netMargin}，或因主营收入含非经常性利得、前期费用冲回等所致",
        "本期 {netMargin} 净利率，可能由主营收入含非经常利得、前期费用冲回等引起",
        "净利率达 {netMargin}，或因主营收入含非经常利得、前期费用冲回等因素造成",
        "本期 {netMargin} 净利率，可能源于主营收入含非经常利得、收入异常确认等",
        "净利率 {netMargin}，或因前期费用冲回、主营收入含非经常性利得等情况所致",
        "本期 {netMargin} 净利率，可能由政府补助计入收入、主营收入含异常利得引发",
    });
}

// Returned directly by NetMarginVavorari without any replacement, so a placeholder added here
// would show up in the output.
QStringList ZeroRevenue()
{
    return Phrases({
        "由于本期营业收入为0，所以无法计算和分析净利率指标",
        "因本期营业收入为零，致使净利率指标无法进行计算与分析",
        "鉴于本期营业收入为 0，净利率指标丧失计算与分析的基础",
        "由于本期营业收入为零值，净利率指标无法开展测算与解析",
        "因本期营业收入归零，导致净利率指标缺乏计算分析的前提条件",
        "鉴于本期营业收入为 0，净利率指标不具备计算与分析的可能性",
        "由于本期营业收入呈现零值状态，净利率指标无法实施计算与分析",
    });
}

// The Held pools are for a net margin that fell although the gross margin did not. Which one is
// used depends on the largest period expense, here selling. {netMarginDropPoints} is the fall in
// percentage points and is positive on this path, since the code behind it requires p > m.
QStringList HeldSelling()
{
    return Phrases({
        "毛利率未下降，而净利率从 {comparisonNetMargin} 下跌到 {netMargin}，或因过度投放无效广告、渠道拓展成本较高导致",
        "毛利率未降而净利率 {comparisonNetMargin} 跌至 {netMargin}，或因无效广告过度投放、渠道拓展成本高企",
        "毛利率未降但净利率降 {netMarginDropPoints} 个点（{comparisonNetMargin}→{netMargin}），可能因广告投放低效、渠道扩张成本攀升",
        "毛利率未降而净利率从 {comparisonNetMargin} 跌到 {netMargin}，或许是无效营销投入、渠道拓展费用高拖累",
        "毛利率未降但净利率 {comparisonNetMargin}→{netMargin} 下滑，可能由低效广告投放、渠道拓展成本激增所致",
        "毛利率未降时净利率降 {netMarginDropPoints} 个点，或因无效广告泛滥、渠道成本高企拉低盈利",
        "毛利率未降时净利率 {comparisonNetMargin}→{netMargin} 下跌，可能是广告投放无效、渠道扩张费用居高不下导致",
    });
}

QStringList HeldAdmin()
{
    return Phrases({
        "毛利率未下降，而净利率从 {comparisonNetMargin} 下跌到 {netMargin}，可能由管理层级冗余、行政人员过多等问题造成",
        "毛利率未降而净利率 {comparisonNetMargin} 跌至 {netMargin}，可能因管理层级冗余、行政人员过多",
        "毛利率未降但净利率降 {netMarginDropPoints} 个点（{comparisonNetMargin}→{netMargin}），或由管理架构臃肿、行政人力过剩所致",
        "毛利率未降而净利率从 {comparisonNetMargin} 跌到 {netMargin}，或许是管理层级繁杂、行政编制过多拖累",
        "毛利率未降但净利率 {comparisonNetMargin}→{netMargin} 下滑，可能由管理链条冗长、行政人员冗余导致",
        "毛利率未降但净利率降 {netMarginDropPoints} 个点，或因管理架构叠床架屋、行政人力规模失控",
        "毛利率未降时净利率 {comparisonNetMargin}→{netMargin} 下跌，可能是管理层级过多、行政人员编制超限造成",
    });
}

QStringList HeldFinance()
{
    return Phrases({
        "毛利率未下降，净利率从 {comparisonNetMargin} 下跌到 {netMargin}，可能由高息负债利息支出、汇率波动导致汇兑损失",
        "毛利率未下降而净利率 {comparisonNetMargin} 跌至 {netMargin}，可能因高息负债利息高、汇率波动致汇兑损失",
        "毛利率未降但净利率降 {netMarginDropPoints} 个点（{comparisonNetMargin}→{netMargin}），或由高息债务利息支出、汇率波动汇兑损失所致",
        "毛利率未下降而净利率从 {comparisonNetMargin} 跌到 {netMargin}，或许是高息负债付息、汇率波动兑损拖累盈利",
        "毛利率未降但净利率 {comparisonNetMargin}→{netMargin} 下滑，可能由高息债利息激增、汇率波动致汇兑损失导致",
        "毛利率未下降下净利率降 {netMarginDropPoints} 个点，或因高息负债利息侵蚀、汇率波动产生汇兑损失",
        "毛利率未降时净利率 {comparisonNetMargin}→{netMargin} 下跌，可能是高息债务付息压力、汇率波动兑损拉低盈利",
    });
}

QStringList HeldResearch()
{
    return Phrases({
        "毛利率未下降，净利率从 {comparisonNetMargin} 下跌到 {netMargin}，可能存在研发投入与产出不匹配的问题",
        "毛利率未下降而净利率 {comparisonNetMargin} 跌至 {netMargin}，可能因研发投入与产出不匹配",
        "毛利率未降但净利率降 {netMarginDropPoints} 个点（{comparisonNetMargin}→{netMargin}），或由研发投入效率低、成果转化不足所致",
        "毛利率未下降而净利率从 {comparisonNetMargin} 跌到 {netMargin}，或许是研发投入高但商业化成效不足拖累",
        "毛利率未降但净利率 {comparisonNetMargin}→{netMargin} 下滑，可能由研发投入与收益不成正比、成果落地滞后导致",
        "毛利率未下降下净利率降 {netMarginDropPoints} 个点，或因研发投入产出失衡、技术转化效益不足",
        "毛利率未降时净利率 {comparisonNetMargin}→{netMargin} 下跌，可能是研发投入高企但效益释放滞后拉低盈利",
    });
}

// Gross margin held, but no period expense is positive, so the templates blame costs in general
// rather than one line.
QStringList HeldNone()
{
    return Phrases({
        "毛利率未下降，而净利率从 {comparisonNetMargin} 下跌到 {netMargin}，说明企业成本费用攀升速度较快，导致盈利效率加速下滑",
        "毛利率未降而净利率 {comparisonNetMargin} 跌至 {netMargin}，表明成本费用攀升快，致盈利加速下滑",
        "毛利率未降但净利率降 {netMarginDropPoints} 个点（{comparisonNetMargin}→{netMargin}），反映费用激增吞噬毛利空间",
        "毛利率未降而净利率从 {comparisonNetMargin} 跌到 {netMargin}，说明费用增长超毛利支撑，盈利效率恶化",
        "毛利率未降但净利率降速快（{comparisonNetMargin}→{netMargin}），彰显费用攀升挤压利润空间",
        "毛利率未降而净利率 {comparisonNetMargin}→{netMargin} 下滑，意味着费用成本增速高，拉低盈利效率",
        "毛利率未降时净利率降 {netMarginDropPoints} 个点，体现费用增长过快，致盈利下滑超预期",
    });
}

// The Faster pools are the counterpart of the Held ones: gross margin fell too, but by fewer
// points than net margin. The comparison is in points, not in relative terms, so 12% to 6% against
// 30% to 28% is 6 points against 2.
QStringList FasterSelling()
{
    return Phrases({
        "净利率从 {comparisonNetMargin} 下跌到 {netMargin}，下降速度超毛利率，或因过度投放无效广告、渠道拓展成本较高导致",
        "净利率 {comparisonNetMargin} 跌至 {netMargin} 且降速超毛利，或因无效广告过度投放、渠道拓展成本高企",
        "{comparisonNetMargin}→{netMargin} 净利率降速超毛利，可能因广告投放低效、渠道扩张成本攀升所致",
        "净利率降 {netMarginDropPoints} 个点（{comparisonNetMargin}→{netMargin}）超毛利变动，或因无效营销投入、渠道拓展费用高",
        "{comparisonNetMargin}→{netMargin} 净利率下滑超毛利降幅，或许是无效广告泛滥、渠道成本高拖累盈利",
        "净利率从 {comparisonNetMargin} 跌至 {netMargin} 且降速超毛利，可能由低效广告投放、渠道拓展成本激增导致",
        "净利率降速超毛利（{comparisonNetMargin}→{netMargin}），或因广告投放无效、渠道扩张费用居高不下",
    });
}

QStringList FasterAdmin()
{
    return Phrases({
        "净利率从 {comparisonNetMargin} 下跌到 {netMargin}，下降速度超毛利率，可能由管理层级冗余、行政人员过多等问题造成",
        "净利率 {comparisonNetMargin} 跌至 {netMargin} 且降速超毛利，可能因管理层级冗余、行政人员过多",
        "{comparisonNetMargin}→{netMargin} 净利率降速超毛利，或由管理架构臃肿、行政人力过剩所致",
        "净利率降 {netMarginDropPoints} 个点（{comparisonNetMargin}→{netMargin}）超毛利变动，可能因管理层级繁杂、行政编制过多",
        "{comparisonNetMargin}→{netMargin} 净利率下滑超毛利降幅，或许是管理链条冗长、行政人员冗余拖累",
        "净利率从 {comparisonNetMargin} 跌至 {netMargin} 且降速超毛利，可能由管理架构叠床架屋、行政人力过剩导致",
        "净利率降速超毛利（{comparisonNetMargin}→{netMargin}），或因管理层级过多、行政人员规模失控",
    });
}

QStringList FasterFinance()
{
    return Phrases({
        "净利率从 {comparisonNetMargin} 下跌到 {netMargin}，下降速度超毛利率，可能由高息负债利息支出、汇率波动导致汇兑损失",
        "净利率 {comparisonNetMargin} 跌至 {netMargin} 且降速超毛利，可能因高息负债利息高、汇率波动致汇兑损失",
        "{comparisonNetMargin}→{netMargin} 净利率降速超毛利，或由高息债务利息支出、汇率波动汇兑损失所致",
        "净利率降 {netMarginDropPoints} 个点（{comparisonNetMargin}→{netMargin}）超毛利变动，可能因高息负债付息、汇率波动兑损拖累",
        "{comparisonNetMargin}→{netMargin} 净利率下滑超毛利降幅，或许是高息债利息激增、汇率波动致汇兑损失",
        "净利率从 {comparisonNetMargin} 跌至 {netMargin} 且降速超毛利，可能由高息负债利息侵蚀、汇率波动兑损导致",
        "净利率降速（{comparisonNetMargin}→{netMargin}）超毛利，或因高息债务付息压力、汇率波动产生汇兑损失",
    });
}

QStringList FasterResearch()
{
    return Phrases({
        "净利率从 {comparisonNetMargin} 下跌到 {netMargin}，下降速度超毛利率，可能存在研发投入与产出不匹配的问题",
        "净利率 {comparisonNetMargin} 跌至 {netMargin} 且降速超毛利，可能因研发投入与产出不匹配",
        "{comparisonNetMargin}→{netMargin} 净利率降速超毛利，或由研发投入效率低、产出不及预期所致",
        "净利率降 {netMarginDropPoints} 个点（{comparisonNetMargin}→{netMargin}）超毛利变动，可能因研发投入高但成果转化不足",
        "{comparisonNetMargin}→{netMargin} 净利率下滑超毛利降幅，或许是研发投入与收益不成正比拖累",
        "净利率从 {comparisonNetMargin} 跌至 {netMargin} 且降速超毛利，可能由研发投入产出失衡、成果商业化不足导致",
        "净利率降速（{comparisonNetMargin}→{netMargin}）超毛利，或因研发投入高企但效益转化滞后",
    });
}

QStringList FasterNone()
{
    return Phrases({
        "净利率从 {comparisonNetMargin} 下跌到 {netMargin}，下降速度超毛利率，说明企业成本费用攀升速度较快，导致盈利效率加速下滑",
        "净利率 {comparisonNetMargin} 跌至 {netMargin} 且降速超毛利，表明费用攀升快于毛利变动，致盈利加速下滑",
        "净利率降 {netMarginDropPoints} 个点（{comparisonNetMargin}→{netMargin}）超毛利降幅，反映费用激增吞噬更多毛利空间",
        "{comparisonNetMargin}→{netMargin} 净利率降幅大于毛利变动，说明费用增长超毛利支撑，盈利效率恶化",
        "净利率降速超毛利，彰显 {comparisonNetMargin}→{netMargin} 的下滑中费用攀升快于毛利承压，挤压盈利空间",
        "净利率从 {comparisonNetMargin} 跌至 {netMargin} 且降速超毛利，意味着费用增速更高，拉低盈利效率",
        "{comparisonNetMargin}→{netMargin} 净利率降速超毛利，体现费用增长过快，致盈利下滑幅度超毛利影响",
    });
}

// Needs a fall of more than 5 percentage points; the level it falls to does not matter as long as
// it is below 100%, so a loss can get this wording too.
QStringList SharpFall()
{
    return Phrases({
        "净利率从 {comparisonNetMargin} 骤降至 {netMargin}，可能预示如市场竞争加剧、原材料涨价、重大资产减值（如存货跌价）",
        "净利率 {comparisonNetMargin} 骤降至 {netMargin}，可能预示市场竞争加剧、原材料涨价或存货跌价等资产减值",
        "净利率从 {comparisonNetMargin} 暴跌至 {netMargin}，或警示竞争白热化、原料成本飙升及重大资产减值",
        "{comparisonNetMargin}→{netMargin} 净利率骤降，或许反映市场竞争挤压、原材料涨价及存货减值等风险",
        "净利率 {comparisonNetMargin} 急跌至 {netMargin}，可能意味着竞争加剧、原料成本高企或资产减值拖累",
        "{comparisonNetMargin}→{netMargin} 净利率暴跌，或预示竞争激化、原材料涨价及存货跌价等减值问题",
        "净利率从 {comparisonNetMargin} 骤降至 {netMargin}，可能警示竞争情况加剧、原料成本攀升及重大资产减值风险",
    });
}

// Can be drawn for a negative margin whether it rose or fell, which is why no comparison figure
// appears.
QStringList LossNow()
{
    return Phrases({
        "本期净利率 {netMargin}，表明企业亏损，需关注现金流能否支撑持续经营",
        "本期净利率 {netMargin}，说明企业处于亏损状态，需关注现金流能否维持经营",
        "净利率 {netMargin} 表明企业亏损，需警惕现金流是否足以支撑持续运营",
        "{netMargin} 净利率显示企业亏损，需重点关注现金流对经营的支撑能力",
        "本期净利率为 {netMargin}，意味着企业亏损，需评估现金流能否保障持续经营",
        "净利率 {netMargin} 反映企业亏损，需关注现金流是否具备经营支撑能力",
        "{netMargin} 的净利率表明企业亏损，需审视现金流能否维系持续经营",
    });
}

// For a rise that ends above zero. The earlier margin may have been negative, so the templates
// speak of improvement and not of a former profit.
QStringList RosePositive()
{
    return Phrases({
        "净利率从 {comparisonNetMargin} 上涨至 {netMargin}，意味着企业在成本控制、定价能力、运营效率等方面表现提升，使得净利润占收入的比重增加",
        "净利率 {comparisonNetMargin} 升至 {netMargin}，表明企业成本控制、定价能力或运营效率提升，致净利润占比增加",
        "{comparisonNetMargin}→{netMargin} 净利率上涨，意味着企业在成本管控、定价权或运营效率端改善，推高盈利比重",
        "净利率从 {comparisonNetMargin} 涨至 {netMargin}，反映企业成本优化、定价能力增强等，带动盈利占比上升",
        "{comparisonNetMargin}→{netMargin} 净利率提升，可能因企业成本控制加强、定价权增强或运营效率改善，致利润比重增加",
        "净利率 {comparisonNetMargin} 涨至 {netMargin}，彰显企业成本端、定价端或运营效率提升，推动净利润占收入比重上扬",
        "{comparisonNetMargin}→{netMargin} 净利率攀升，暗示企业成本管控、定价能力或运营效率改善，促使盈利比重提高",
    });
}

// The end value is written out as 0% since the margin is exactly zero here; a rise to zero implies
// a negative margin before.
QStringList RoseToZero()
{
    return Phrases({
        "净利率从 {comparisonNetMargin} 上涨至 0%，说明企业成功扭亏为盈，成本控制、定价能力、运营效率改善使其净利润由负转正，经营状况实现根本性好转",
        "净利率 {comparisonNetMargin} 升至 0%，表明企业扭亏为盈，成本 / 定价 / 效率改善促利润转正",
        "{comparisonNetMargin}→0% 净利率上涨，意味着企业成功止损，经营改善实现盈亏平衡",
        "净利率从 {comparisonNetMargin} 涨至 0%，反映成本控制、定价提升等推动利润由负转正",
        "{comparisonNetMargin}→0% 净利率提升，显示企业扭亏为盈，经营效率改善终结亏损",
        "净利率 {comparisonNetMargin} 升至 0%，彰显企业止亏回盈，成本 / 定价端改善促盈利转正",
        "{comparisonNetMargin}→0% 净利率回升，暗示企业扭亏为盈，经营改善实现利润质变",
    });
}

// A rise that still ends below zero, so the earlier margin was deeper in loss: -8% to -3%, for
// example.
QStringList RoseNegative()
{
    return Phrases({
        "净利率从 {comparisonNetMargin} 上涨至 {netMargin}，说明企业亏损幅度收窄，虽仍处于亏损状态，但成本控制、定价能力、运营效率等方面的改善已初步缓解盈利恶化趋势",
        "净利率 {comparisonNetMargin} 升至 {netMargin}，表明亏损收窄，成本控制或运营改善缓解盈利压力",
        "{comparisonNetMargin}→{netMargin} 净利率上涨，意味着亏损幅度缩小，经营改善初显",
        "净利率从 {comparisonNetMargin} 涨至 {netMargin}，反映亏损收窄，成本 / 收入端改善缓解恶化",
        "{comparisonNetMargin}→{netMargin} 净利率提升，显示亏损缩小，经营效率或收益端改善",
        "净利率 {comparisonNetMargin} 升至 {netMargin}，彰显亏损幅度收窄，盈利压力初步缓解",
        "{comparisonNetMargin}→{netMargin} 净利率回升，暗示亏损减轻，成本收入改善初显成效",
    });
}

// The four Fell pools are chosen by how revenue and cost of revenue moved between the columns.
// Here revenue did not fall and cost did not rise, so the templates name neither as a cause.
QStringList FellRevenueHeldCostHeld()
{
    return Phrases({
        "净利率从 {comparisonNetMargin} 下跌至 {netMargin}，意味着企业在产品竞争力不足或外部环境压力等因素影响下，获取利润的能力相对减弱",
        "净利率从 {comparisonNetMargin} 跌至 {netMargin}，表明企业因产品竞争力不足或外部压力，获利能力减弱",
        "净利率 {comparisonNetMargin} 降至 {netMargin}，反映企业受产品竞争劣势或外部环境影响，盈利空间收窄",
        "净利率从 {comparisonNetMargin} 跌到 {netMargin}，显示企业因产品竞争力弱或外部压力，获利能力下降",
        "净利率 {comparisonNetMargin} 至 {netMargin} 的下滑，体现企业受产品竞争或外部环境冲击，盈利能力弱化",
        "净利率从 {comparisonNetMargin} 降至 {netMargin}，意味着企业因产品竞争力不足或外部环境压力，盈利水平降低",
        "净利率 {comparisonNetMargin} 跌至 {netMargin}，揭示企业受产品竞争乏力或外部环境影响，获利能力显著削弱",
    });
}

// Cost of revenue rose while revenue held or grew, so rising costs join the listed causes.
QStringList FellRevenueHeldCostRose()
{
    return Phrases({
        "净利率从 {comparisonNetMargin} 下跌至 {netMargin}，意味着企业在成本费用上升、产品竞争力不足或外部环境压力等因素影响下，获取利润的能力相对减弱",
        "净利率从 {comparisonNetMargin} 跌至 {netMargin}，说明企业因成本上升、产品竞争力弱或外部压力，获利能力下降",
        "净利率 {comparisonNetMargin} 降至 {netMargin}，反映企业受成本费用、产品竞争力或外部环境影响，盈利空间收窄",
        "净利率从 {comparisonNetMargin} 跌到 {netMargin}，表明企业因成本高、产品竞争力不足或外部压力，获利能力减弱",
        "净利率 {comparisonNetMargin} 至 {netMargin} 的下滑，显示企业受成本费用、产品竞争或外部环境影响，盈利能力降低",
        "净利率从 {comparisonNetMargin} 降至 {netMargin}，意味着企业因成本上升、产品竞争力弱或外部压力，获利能力弱化",
        "净利率 {comparisonNetMargin} 跌至 {netMargin}，体现企业受成本费用、产品竞争或外部环境冲击，盈利空间缩小",
    });
}

// Both sides worsened, with lower revenue and higher cost of revenue, so the templates name both.
QStringList FellRevenueFellCostRose()
{
    return Phrases({
        "净利率从 {comparisonNetMargin} 下跌至 {netMargin}，意味着企业在成本费用上升、收入增长乏力、产品竞争力不足或外部环境压力等因素影响下，获取利润的能力相对减弱",
        "净利率从 {comparisonNetMargin} 降至 {netMargin}，表明企业受成本费用攀升、营收增长趋缓、产品竞争力下滑或外部环境冲击，获利能力减弱",
        "净利率由 {comparisonNetMargin} 跌至 {netMargin}，反映出企业因成本费用高企、收入增长乏力、产品竞争劣势或外部压力，盈利空间被压缩",
        "净利率从 {comparisonNetMargin} 降至 {netMargin}，意味着企业在成本费用上涨、营收扩张受阻、产品竞争力不足或外部环境恶化等因素下，获利能力下降",
        "净利率由 {comparisonNetMargin} 跌至 {netMargin}，凸显企业受成本费用增加、收入增长停滞、产品竞争乏力或外部环境承压，盈利水平弱化",
        "净利率从 {comparisonNetMargin} 滑落至 {netMargin}，揭示企业因成本费用攀升、营收增长放缓、产品竞争力衰退或外部环境冲击，获利能力削弱",
        "净利率由 {comparisonNetMargin} 降至 {netMargin}，表明企业在成本费用高企、收入扩张乏力、产品竞争劣势或外部环境压力下，盈利空间收窄",
    });
}

// Revenue fell and cost of revenue did not rise, so only weak revenue is added.
QStringList FellRevenueFellCostHeld()
{
    return Phrases({
        "净利率从 {comparisonNetMargin} 下跌至 {netMargin}，意味着企业在收入增长乏力、产品竞争力不足或外部环境压力等因素影响下，获取利润的能力相对减弱",
        "净利率从 {comparisonNetMargin} 跌至 {netMargin}，表明企业受营收增长滞缓、产品竞争力下滑或外部环境冲击，获利能力削弱",
        "净利率由 {comparisonNetMargin} 降至 {netMargin}，反映出企业因收入扩张乏力、产品竞争劣势或外部压力，盈利空间被压缩",
        "净利率从 {comparisonNetMargin} 滑落至 {netMargin}，意味着企业在营收增长趋缓、产品竞争力不足或外部环境恶化等因素下，获利能力下降",
        "净利率由 {comparisonNetMargin} 跌至 {netMargin}，凸显企业受收入增长停滞、产品竞争乏力或外部环境承压，盈利水平弱化",
        "净利率从 {comparisonNetMargin} 降至 {netMargin}，揭示企业因营收增长放缓、产品竞争力衰退或外部环境冲击，获利能力减弱",
        "净利率由 {comparisonNetMargin} 下探至 {netMargin}，表明企业在收入扩张乏力、产品竞争劣势或外部环境压力下，盈利空间收窄",
    });
}

// Requires the two margins to be equal as computed, so one figure serves for both dates.
QStringList Unchanged()
{
    return Phrases({
        "期初与期末净利率一致({netMargin})，表明企业在报告期内获利能力未因成本收入变化、产品竞争力或外部环境等因素发生显著变化，盈利水平保持相对稳定",
        "期初与期末净利率均为 {netMargin}，说明企业报告期内获利能力未受成本收入波动、产品竞争力或外部环境影响，盈利水平维持稳定",
        "净利率从期初到期末保持 {netMargin} 不变，反映企业报告期内盈利水平未因成本收入变化、产品竞争或外部环境冲击而显著波动，获利能力稳定",
        "期初与期末净利率同为 {netMargin}，表明企业报告期内获利能力在成本收入、产品竞争力及外部环境等因素影响下保持稳定，盈利水平未变",
        "净利率期初至期末维持 {netMargin}，显示企业报告期内盈利水平未受成本收入变动、产品竞争或外部环境干扰，获利能力保持稳定状态",
        "期初与期末净利率均为 {netMargin}，意味着企业报告期内获利能力在成本收入、产品竞争力及外部环境等因素作用下未发生明显变化，盈利水平稳定",
        "净利率从期初到期末持续 {netMargin}，体现企业报告期内盈利水平未因成本收入波动、产品竞争或外部环境压力而改变，获利能力保持稳定",
    });
}

// Does not check for zero itself; NetMarginVavorari tests the reported revenue and the comparison
// revenue before margins are taken from them.
double Margin(double part, double revenue)
{
    return part / revenue;
}

// A net margin of 100% or more: what let net profit reach revenue.
QStringList AtLeastRevenuePool(const StatementFigures &figures)
{
    // The tests run from operating items to non-operating ones and the first match wins, unlike
    // the pools drawn by code. If operating profit equals revenue, say 100 and 100, the costs
    // between them must net to zero.
    auto current = [&figures](IncomeLine line) { return figures.Reported(line); };
    const double revenue = current(IncomeLine::Revenue);
    if (FuzzyEqual(current(IncomeLine::OperatingProfit), revenue))
        return CostsNetToZero();
    // A large reversal in one line can push the whole sum below zero, for example 20 + 1 - 30 =
    // -9.
    const double costs =
        current(IncomeLine::CostOfRevenue) + current(IncomeLine::TaxesAndSurcharges) + figures.PeriodExpenses();
    if (costs < 0.0)
        return CostsNegative();
    const double income = current(IncomeLine::NonOperatingIncome);
    // With revenue of 100, income of 45 gives 0.45 and passes the 0.3 limit, while 20 does not.
    // The sign check keeps negative income from passing when revenue is negative too.
    if (income > 0.0 && income / revenue > 0.3)
        return NonOperatingIncomeHigh();
    const double expense = current(IncomeLine::NonOperatingExpense);
    // The sign is turned so that the size of the negative expense is compared: -40 on revenue of
    // 100 gives 0.4.
    if (expense < 0.0 && -expense / revenue > 0.3)
        return NonOperatingExpenseNegative();
    return UnusualGains();
}

// Needs a nonempty list, which both callers ensure by returning early. The index is unchecked, so
// PickPosition has to stay within 0 and size minus one.
int Drawn(const std::vector<int> &codes)
{
    return codes[static_cast<size_t>(PickPosition(static_cast<int>(codes.size())))];
}

QStringList SinglePeriodPool(const StatementFigures &figures, double m, double norm)
{
    std::vector<int> codes;
    // With a norm of 0.08, a margin of 0.25 exceeds 0.23 and gives code 1, 0.04 is under 0.05 and
    // gives code 2, and 0.06 gives code 3. The else branches matter, as code 3 would otherwise
    // also match the first two.
    if (m > norm + 0.15 && m < 1.0)
        codes.push_back(1);
    else if (m > 0.0 && m < norm - 0.03)
        codes.push_back(2);
    else if (m > 0.0 && m < 1.0)
        codes.push_back(3);
    if (m == 0.0)
        codes.push_back(4);
    if (m < 0.0)
        codes.push_back(5);
    if (m >= 1.0)
        codes.push_back(6);
    // A NaN margin fails every comparison above and would leave Drawn with nothing to pick.
    if (codes.empty())
        return QStringList();   // not a finite margin
    switch (Drawn(codes)) {
    case 1:
        return WellAboveNorm();
    case 2:
        return BelowNorm();
    case 3:
        return InLine();
    case 4:
        return BreakEven();
    case 5:
        return Loss();
    default:
        return AtLeastRevenuePool(figures);
    }
}

// The largest positive period expense of the current column: 1 selling,
// 2 administrative, 3 finance, 4 research, 0 none; ties keep the earlier.
int DominantExpense(const StatementFigures &figures)
{
    // The position plus one is the returned number and TwoPeriodPool switches on it, so the order
    // here must not change on its own.
    const IncomeLine lines[] = {IncomeLine::SellingExpenses, IncomeLine::AdministrativeExpenses,
                                IncomeLine::FinanceExpenses, IncomeLine::ResearchExpenses};
    int dominant = 0;
    // Starting from zero with a strict comparison ignores zero and negative expenses. Amounts of
    // 5, 8, 8 and 2 return 2.
    double largest = 0.0;
    for (int i = 0; i < 4; ++i) {
        const double amount = figures.Line(lines[i]).current;
        if (amount > largest) {
            largest = amount;
            dominant = i + 1;
        }
    }
    return dominant;
}

// Judges the current margin m against the norm, the comparison margin p and the movement of the
// gross margin from q to g. Several codes can apply at once: with a positive norm, a margin going
// from 0.12 to -0.02 while the gross margin holds collects 1, 3, 4 and 6, and one of them is
// drawn.
QStringList TwoPeriodPool(const StatementFigures &figures, double m, double norm)
{
    const IncomeLineAmounts &revenue = figures.Line(IncomeLine::Revenue);
    const IncomeLineAmounts &cost = figures.Line(IncomeLine::CostOfRevenue);
    const double p = Margin(figures.Line(IncomeLine::NetProfit).comparison, revenue.comparison);
    const double g = Margin(revenue.current - cost.current, revenue.current);
    const double q = Margin(revenue.comparison - cost.comparison, revenue.comparison);
    // Both parts are needed: if the gross margin rose, q - g is negative and p - m > q - g could
    // hold even though the gross margin never fell.
    const bool fasterThanGross = q > g && p - m > q - g;

    std::vector<int> codes;
    // A fall in net margin that gross margin does not account for: it either held, or lost fewer
    // points than net margin. fasterThanGross tells the two apart later.
    if (p > m && m < 1.0 && (g >= q || p - m > q - g))
        codes.push_back(1);
    if (m > norm + 0.15 && m < 1.0)
        codes.push_back(2);
    if (p - m > 0.05 && m < 1.0)
        codes.push_back(3);
    if (m < 0.0)
        codes.push_back(4);
    // Codes 5, 6 and 7 exclude one another and cover a rise, a fall and no change below 100%, so
    // ordinary figures yield at least one code.
    if (m < 1.0 && m > p)
        codes.push_back(5);
    if (m < 1.0 && m < p)
        codes.push_back(6);
    if (m < 1.0 && m == p)
        codes.push_back(7);
    // The other codes ask for less than 100% or for a loss, so code 8 stands alone and
    // AtLeastRevenuePool is certain to be used.
    if (m >= 1.0)
        codes.push_back(8);
    if (codes.empty())
        return QStringList();   // not a finite margin

    switch (Drawn(codes)) {
    case 1:
        // Inside code 1 a false fasterThanGross means that the gross margin held, because one of
        // the two was required.
        switch (DominantExpense(figures)) {
        case 1:
            return fasterThanGross ? FasterSelling() : HeldSelling();
        case 2:
            return fasterThanGross ? FasterAdmin() : HeldAdmin();
        case 3:
            return fasterThanGross ? FasterFinance() : HeldFinance();
        case 4:
            return fasterThanGross ? FasterResearch() : HeldResearch();
        default:
            return fasterThanGross ? FasterNone() : HeldNone();
        }
    case 2:
        return WellAboveNorm();
    case 3:
        return SharpFall();
    case 4:
        return LossNow();
    case 5:
        return m > 0.0 ? RosePositive() : m == 0.0 ? RoseToZero() : RoseNegative();
    case 6:
        // Unchanged revenue counts as held, and so does unchanged cost of revenue in both
        // branches.
        if (revenue.comparison <= revenue.current)
            return cost.current <= cost.comparison ? FellRevenueHeldCostHeld() : FellRevenueHeldCostRose();
        return cost.current > cost.comparison ? FellRevenueFellCostRose() : FellRevenueFellCostHeld();
    case 7:
        return Unchanged();
    default:
        return AtLeastRevenuePool(figures);
    }
}

}   // namespace

QString FinancialTexts::NetMarginVavorari(const FinancialStatementSet &statements, IndustryIndex industry) const
{
    const StatementFigures &figures = statements.figures;
    const IncomeLineAmounts &revenue = figures.Line(IncomeLine::Revenue);
    if (figures.Reported(IncomeLine::Revenue) == 0.0)
        return Pick(ZeroRevenue());
    const double norm = BenchmarkValue(IndustryBenchmarks::kNetMarginNorm, industry);
    const double m = Margin(figures.Reported(IncomeLine::NetProfit), figures.Reported(IncomeLine::Revenue));
    // A comparison column with zero revenue is treated like a missing one, because the earlier net
    // and gross margins would divide by it.
    const bool single = !figures.HasComparisonPeriod() || revenue.comparison == 0.0;
    QStringList pool = single ? SinglePeriodPool(figures, m, norm) : TwoPeriodPool(figures, m, norm);
    if (pool.isEmpty())
        return QString();
    // The braces belong to the search text, so {netMargin} does not match inside {netMarginNorm}
    // or {comparisonNetMargin}, and the replacements do not depend on their order.
    QString text = Pick(pool);
    text.replace(QStringLiteral("{netMarginNorm}"), FormatRatioPercent(norm, 1.0));
    text.replace(QStringLiteral("{netMargin}"), FormatRatioPercent(m, 1.0));
    // Single-period pools contain neither of these placeholders; one added there would stay in the
    // text unfilled.
    if (!single) {
        // Same formula as in TwoPeriodPool, so the figure shown is the one the pool was chosen by.
        const double p = Margin(figures.Line(IncomeLine::NetProfit).comparison, revenue.comparison);
        text.replace(QStringLiteral("{comparisonNetMargin}"), FormatRatioPercent(p, 1.0));
        // In points, not as a percentage of the earlier margin: 0.12 to 0.06 is a drop of 6.
        text.replace(QStringLiteral("{netMarginDropPoints}"), FormatTwoDecimals((p - m) * 100.0));
    }
    return text;
}
