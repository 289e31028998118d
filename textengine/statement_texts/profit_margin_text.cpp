/*
 * Builds one sentence about the operating margin from revenue, operating profit, costs and
 * industry norms. The entry point at the end computes the ratios, then asks one of two selectors
 * for a pool of phrasings: the single-period one tests ranges in a fixed order, the two-period one
 * gathers the statements that hold and draws one of them. Pools hold named placeholders, which are
 * filled only after a phrasing has been picked. The causes a phrasing names must agree with the
 * tests that lead to its pool, so a pool and its selector have to be edited together.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"

#include <vector>

using namespace ItemTextSupport;

namespace {

// Used when none of the five expense lines LowMarginPool compares is positive, so the phrasings
// blame the business itself and name no expense as high.
QStringList S1()
{
    return Phrases({
        "本期利润率 {operatingMargin} 过于低下，可能因主营业务萎缩或盈利模式低效（如薄利多销）导致",
        "利润率 {operatingMargin} 偏低，或因主业萎缩或盈利模式低效（如薄利多销）所致",
        "利润率仅 {operatingMargin}，反映主业衰退或盈利模式缺陷（如薄利多销拉低效益）",
        "{operatingMargin} 的利润率过低，可能由主业萎缩或盈利模式低效（如薄利多销）导致",
        "利润率 {operatingMargin} 显著偏低，表明主业收缩或盈利模式不佳（如薄利多销）",
        "{operatingMargin} 的利润率低下，或因主业衰退或盈利模式低效（如依赖薄利多销）",
        "利润率低至 {operatingMargin}，可能由主业萎缩或盈利模式问题（如薄利多销）造成",
    });
}

// Chosen when taxes and surcharges are the largest of the compared lines. "High" therefore means
// high against the other four lines, not against revenue or a norm; the same goes for S3 to S6.
QStringList S2()
{
    return Phrases({
        "本期利润率 {operatingMargin} 过低且税金及附加支出较高，可能表明企业未有效开展税务规划，导致税费成本挤占利润空间",
        "利润率 {operatingMargin} 低且税金高，或因税务规划失效，致税费挤占利润空间",
        "利润率仅 {operatingMargin} 且税金高，反映税务规划不足，税费成本压缩盈利",
        "{operatingMargin} 利润率伴高税金，可能因税务规划缺位，致税费吞噬利润空间",
        "利润率 {operatingMargin} 显著偏低且税金高，表明税务规划低效，税费挤占利润",
        "{operatingMargin} 利润率与高税金并存，或因税务规划不力，税费成本侵蚀盈利",
        "利润率低至 {operatingMargin} 且税金高，可能因税务规划缺失，致税费挤压利润空间",
    });
}

QStringList S3()
{
    return Phrases({
        "本期利润率 {operatingMargin} 过低且销售费用支出较高，或因过度投放无效广告、渠道拓展成本较高导致",
        "利润率 {operatingMargin} 低且销售费用高，或因无效广告投放过度、渠道拓展成本高所致",
        "利润率仅 {operatingMargin} 且销售费用高，反映无效广告泛滥、渠道成本高企挤压利润",
        "{operatingMargin} 利润率伴高销售费用，可能因广告投放低效、渠道拓展成本高导致",
        "利润率 {operatingMargin} 显著偏低且销售费用高，表明无效广告过度、渠道成本高拉低盈利",
        "{operatingMargin} 利润率与高销售费用并存，或因广告投放无效、渠道拓展成本高所致",
        "利润率低至 {operatingMargin} 且销售费用高，可能因无效广告投放、渠道成本高侵蚀利润",
    });
}

QStringList S4()
{
    return Phrases({
        "本期利润率 {operatingMargin} 过低且管理费用支出较高，可能由管理层级冗余、行政人员过多等问题造成",
        "利润率 {operatingMargin} 低且管理费用高，或因管理层级冗余、行政人员过多所致",
        "利润率仅 {operatingMargin} 且管理费高，反映管理层级臃肿、行政成本冗余挤压利润",
        "{operatingMargin} 利润率伴高管理费，可能由管理层级重叠、行政人员超编导致",
        "利润率 {operatingMargin} 显著偏低且管理费高，表明管理层级冗余、行政架构低效推高成本",
        "{operatingMargin} 利润率与高管理费并存，或因管理层级繁杂、行政人员过多造成",
        "利润率低至 {operatingMargin} 且管理费高，可能由管理层级膨胀、行政编制过剩侵蚀利润",
    });
}

// Interest and exchange losses are offered as possible causes; the selector has seen only that
// finance expenses are the largest line.
QStringList S5()
{
    return Phrases({
        "本期利润率 {operatingMargin} 过低且财务费用支出较高，可能由高息负债利息支出、汇率波动导致汇兑损失",
        "利润率 {operatingMargin} 低且财务费用高，或因高息负债利息、汇率波动汇兑损失所致",
        "利润率仅 {operatingMargin} 且财务费用高，反映高息负债成本、汇率损失挤压利润空间",
        "{operatingMargin} 利润率伴高财务费用，可能由高息负债付息、汇率波动汇兑损失导致",
        "利润率 {operatingMargin} 显著偏低且财务费用高，表明高息负债利息、汇率损失侵蚀盈利",
        "{operatingMargin} 利润率与高财务费用并存，或因高息负债成本、汇率波动汇兑损失造成",
        "利润率低至 {operatingMargin} 且财务费用高，可能由高息负债付息、汇率波动致汇兑损失",
    });
}

QStringList S6()
{
    return Phrases({
        "本期利润率 {operatingMargin} 过低且研发费用支出较高，可能存在研发投入与产出不匹配的问题",
        "利润率 {operatingMargin} 低且研发费用高，或因研发投入与产出不匹配所致",
        "利润率仅 {operatingMargin} 且研发费用高，反映研发投入未转化为盈利效益",
        "{operatingMargin} 利润率伴高研发费用，可能存在研发投入产出失衡问题",
        "利润率 {operatingMargin} 显著偏低且研发费用高，表明研发投入未有效转化为利润",
        "{operatingMargin} 利润率与高研发费用并存，或因研发投入产出效率低下",
        "利润率低至 {operatingMargin} 且研发费用高，可能存在研发投入回报不足问题",
    });
}

// Reached when operating profit matches revenue by FuzzyEqual; the zero cost total is inferred
// from that match, since the cost lines are not added up on this path.
QStringList S7()
{
    return Phrases({
        "本期利润率 {operatingMargin}，主因企业营业成本、销售费用、管理费用、财务费用等营业相关成本费用合计为零造成",
        "本期利润率达 {operatingMargin}，主因营业成本、销售费用等营业相关成本费用合计为零所致",
        "本期 {operatingMargin} 的利润率，主因在于营业成本、管理费用等营业相关成本费用总和为零",
        "本期利润率 {operatingMargin}，关键原因是营业成本、财务费用等营业相关成本费用合计为零",
        "本期 {operatingMargin} 的利润率，主因是营业成本、销售费用等营业相关成本费用总计为零",
        "本期利润率达 {operatingMargin}，主要源于营业成本、管理费用等营业相关成本费用合计为零",
        "本期 {operatingMargin} 的利润率，主因在于营业成本、财务费用等营业相关成本费用总和为零",
    });
}

// The negative cost total claimed here is tested before this pool is returned: cost of revenue,
// taxes and surcharges and period expenses must sum below zero.
QStringList S8()
{
    return Phrases({
        "本期利润率 {operatingMargin}，主因营业成本及期间费用为负（如存在大额冲减）造成",
        "本期利润率达 {operatingMargin}，主要因营业成本及期间费用呈现负值（如存在大额冲减）所致",
        "本期 {operatingMargin} 的利润率，主因在于营业成本及期间费用为负（例如大额冲减情况）",
        "本期利润率 {operatingMargin}，关键原因是营业成本及期间费用出现负值（如存在大额冲减）",
        "本期 {operatingMargin} 的利润率，主因是营业成本及期间费用为负（例如大额冲减情形）",
        "本期利润率达 {operatingMargin}，主要源于营业成本及期间费用呈负值（例如存在大额冲减）",
        "本期 {operatingMargin} 的利润率，主因在于营业成本及期间费用为负（如大额冲减因素影响）",
    });
}

// What is left when the margin is at least 1.0 without a match to revenue or a negative cost
// total. This is taken as a sign that other operating items added to profit, and the phrasings
// only suggest which.
QStringList S9()
{
    return Phrases({
        "本期利润率 {operatingMargin}，可能因其他营业利润项目（如投资收益、政府补助等）大幅增加所致",
        "本期利润率达 {operatingMargin}，可能是其他营业利润项目（如投资收益、政府补助等）大幅增长导致的",
        "本期 {operatingMargin} 的利润率，或许由其他营业利润项目（像投资收益、政府补助等）大幅增加所致",
        "本期利润率 {operatingMargin}，可能因其他营业利润项目（例如投资收益、政府补助等）大幅攀升造成",
        "本期 {operatingMargin} 的利润率，可能源于其他营业利润项目（如投资收益、政府补助等）的大幅增加",
        "本期利润率达 {operatingMargin}，也许是其他营业利润项目（像投资收益、政府补助等）的显著增长引发的",
        "本期 {operatingMargin} 的利润率，可能由其他营业利润项目（例如投资收益、政府补助等）大幅上扬所致",
    });
}

// Needs a margin more than 0.1 above the norm, which is ten percentage points and not ten percent:
// against a norm of 0.08 it starts above 0.18.
QStringList S10()
{
    return Phrases({
        "利润率 {operatingMargin} 较行业平均水平 {operatingMarginNorm} 要更高，说明企业在产品定价权、成本控制能力、高毛利业务占比或运营效率等方面优于行业平均水平，具备更强的主业盈利优势",
        "利润率 {operatingMargin} 超行业 {operatingMarginNorm}，表明企业在定价权、成本控制或高毛利业务上优于同行",
        "利润率 {operatingMargin} 高于行业均值 {operatingMarginNorm}，反映企业定价、成本管控或运营效率具竞争优势",
        "{operatingMargin} 利润率领先行业 {operatingMarginNorm}，可能因定价权强、成本控制佳或高毛利业务占比高",
        "利润率 {operatingMargin}（行业 {operatingMarginNorm}）更高，说明企业在定价、成本或运营效率上具盈利优势",
        "{operatingMargin} 利润率超行业平均 {operatingMarginNorm}，彰显企业定价、成本控制或业务结构优于同行",
        "利润率 {operatingMargin} 高于行业 {operatingMarginNorm}，体现企业在定价、成本或高毛利业务上的竞争优势",
    });
}

// Covers a wide band: with a norm of 0.20, margins between 0.15 and 0.30 land here. Only the
// single-period selector returns it.
QStringList S11()
{
    return Phrases({
        "本期利润率 {operatingMargin}，趋近于行业平均水平 {operatingMarginNorm}，说明企业主营业务的盈利效率正逐步向行业平均水平靠拢，可能在产品定价、成本控制或业务结构等方面与行业整体表现趋于一致",
        "本期利润率 {operatingMargin} 趋近行业 {operatingMarginNorm}，表明盈利效率向行业均值靠拢，或因定价、成本或业务结构趋同",
        "{operatingMargin} 利润率贴近行业 {operatingMarginNorm}，反映企业在定价、成本控制或业务结构上与行业表现趋于一致",
        "利润率 {operatingMargin} 向行业 {operatingMarginNorm} 靠拢，可能因定价、成本或业务结构调整至行业平均水平",
        "本期利润率 {operatingMargin} 趋近行业均值 {operatingMarginNorm}，显示盈利效率趋同，或因定价、成本与行业同步",
        "{operatingMargin} 利润率接近行业 {operatingMarginNorm}，彰显企业在定价、成本或业务结构上向行业平均看齐",
        "利润率 {operatingMargin} 向行业 {operatingMarginNorm} 收敛，说明定价、成本控制或业务结构逐步与行业整体一致",
    });
}

// The zero is written into the phrasings, so they hold no placeholder and fit only a margin of
// exactly 0.
QStringList S12()
{
    return Phrases({
        "本期利润率为 0%，说明企业主营业务的收入恰好覆盖成本及期间费用，处于不盈不亏的盈亏平衡点，可能面临产品定价过低、成本过高或业务结构失衡等问题",
        "本期利润率 0%，表明主业务收入刚覆盖成本及费用，处于盈亏平衡点",
        "利润率 0% 反映主业务收入与成本费用持平，或存定价低、成本高或结构失衡",
        "0% 利润率意味着主业务收支平衡，可能面临定价、成本或业务结构问题",
        "本期利润率为 0，说明主业务收入刚抵成本费用，或存定价低、成本高隐患",
        "0% 利润率显示主业务收入覆盖成本费用，或因定价、成本或结构致盈亏平衡",
        "利润率 0% 表明主业务收支相抵，可能存在定价不足、成本高或业务结构问题",
    });
}

// Adds low prices and low-margin business to the causes of a loss, so it needs a gross margin
// clearly below the norm; S14 blames costs and expenses alone.
QStringList S13()
{
    return Phrases({
        "本期利润率为 {operatingMargin}，说明企业主营业务收入不足以覆盖成本及期间费用，存在亏损，可能因产品定价过低、成本费用高企或低毛利业务占比较大导致盈利能力不足",
        "本期利润率 {operatingMargin}，表明主业务收入难抵成本费用，或因定价低、成本高或低毛利业务",
        "{operatingMargin} 利润率反映主业务收入不足覆盖成本费用，可能存在定价、成本或结构问题",
        "利润率 {operatingMargin} 意味着主业务亏损，或因定价过低、成本费用高或低毛利业务占比大",
        "本期利润率 {operatingMargin}，说明主业务收入难抵成本，或因定价、费用高或低毛利业务拖累",
        "{operatingMargin} 利润率显示主业务入不敷出，可能由定价不足、成本高或低毛利业务导致",
        "利润率 {operatingMargin} 表明主业务亏损，或因产品定价低、成本费用高企或业务结构失衡",
    });
}

QStringList S14()
{
    return Phrases({
        "本期利润率为 {operatingMargin}，说明企业主营业务收入不足以覆盖成本及期间费用，存在亏损，原因为成本费用高企导致盈利能力不足",
        "本期利润率 {operatingMargin}，表明企业主营业务收入无法覆盖成本及期间费用而亏损，主因是成本费用高企削弱盈利能力",
        "利润率 {operatingMargin} 反映企业主营业务收入低于成本及期间费用，处于亏损状态，根源在于成本费用过高导致盈利不足",
        "本期利润率 {operatingMargin}，说明企业主营业务收入难抵成本及期间费用，因成本费用高企而陷入亏损，盈利水平不足",
        "利润率 {operatingMargin} 显示企业主营业务收入不及成本及期间费用，亏损因成本费用高企所致，盈利能力明显不足",
        "本期利润率 {operatingMargin}，意味着企业主营业务收入无法覆盖成本及期间费用，成本费用高企是造成亏损、盈利不足的主因",
        "利润率 {operatingMargin} 体现企业主营业务收入低于成本及期间费用而亏损，成本费用高企直接导致其盈利能力不足",
    });
}

// No ratio can be formed here, so the phrasings hold no placeholder and are returned without the
// replacement step.
QStringList Z()
{
    return Phrases({
        "由于本期营业收入为0，所以无法计算和分析利润率指标",
        "因本期营业收入为零，致使利润率指标无法进行计算与分析",
        "鉴于本期营业收入为 0，利润率指标丧失计算与分析的基础",
        "由于本期营业收入为零值，利润率指标无法开展测算与解析",
        "因本期营业收入归零，导致利润率指标缺乏计算分析的前提条件",
        "鉴于本期营业收入为 0，利润率指标不具备计算与分析的可能性",
        "由于本期营业收入呈现零值状态，利润率指标无法实施计算与分析",
    });
}

// Each phrasing states that revenue grew, which the selector has tested; price cuts and a shift to
// low-margin sales are offered as possibilities, not measured.
QStringList T1()
{
    return Phrases({
        "收入增长的前提下，利润率却从 {comparisonOperatingMargin} 降至 {operatingMargin}，说明可能存在 “以价换量”（如促销降价）或 “低毛利收入占比提升”的情况",
        "收入增长但利润率从 {comparisonOperatingMargin} 降至 {operatingMargin}，或因 “以价换量” 或低毛利收入占比提升",
        "收入增而利润率降（{comparisonOperatingMargin}→{operatingMargin}），反映促销降价或低毛利业务占比上升",
        "收入增长伴利润率从 {comparisonOperatingMargin} 跌至 {operatingMargin}，可能因 “以价换量” 或低毛利收入占比提高",
        "收入上升但利润率降 {pointChange} 个点（{comparisonOperatingMargin}→{operatingMargin}），表明促销降价或低毛利业务占比增加",
        "收入增长与利润率降（{comparisonOperatingMargin}→{operatingMargin}）并存，或因 “以价换量” 致低毛利收入占比提升",
        "收入增而利润率从 {comparisonOperatingMargin} 降至 {operatingMargin}，可能由促销降价或低毛利业务占比上升所致",
    });
}

// T2 to T5 differ in the causes they may name: T2 both cost control and lower period expenses, T3
// only cost control, T4 only lower expenses, T5 neither. A phrasing copied between them could
// claim a saving the figures contradict.
QStringList T2()
{
    return Phrases({
        "利润率从 {comparisonOperatingMargin} 上涨到 {operatingMargin}，说明企业可能通过提升产品定价、优化成本控制、增加高毛利业务占比或降低期间费用等方式，增强了主营业务的盈利效率",
        "利润率从 {comparisonOperatingMargin} 升至 {operatingMargin}，或因提价、优化成本、增高毛利业务或降期间费用",
        "利润率涨 {pointChange} 个点（{comparisonOperatingMargin}→{operatingMargin}），反映企业通过提价、控成本或调结构增强盈利",
        "利润率 {comparisonOperatingMargin}→{operatingMargin} 上涨，可能因定价提升、成本优化、高毛利业务占比增加或降费用",
        "利润率提升至 {operatingMargin}（原 {comparisonOperatingMargin}），表明企业通过提价、控成本或降费用强化盈利效率",
        "利润率从 {comparisonOperatingMargin} 涨至 {operatingMargin}，彰显企业通过定价、成本或业务结构优化提升盈利",
        "利润率涨 {pointChange} 个百分点，可能因产品提价、成本优化、高毛利业务占比提升或降期间费用",
    });
}

QStringList T3()
{
    return Phrases({
        "利润率从 {comparisonOperatingMargin} 上涨到 {operatingMargin}，说明企业可能通过提升产品定价、优化成本控制、增加高毛利业务占比等方式，增强了主营业务的盈利效率",
        "利润率 {comparisonOperatingMargin} 升至 {operatingMargin}，或因提价、控成本或增高毛利业务占比",
        "利润率涨 {pointChange} 个点（{comparisonOperatingMargin}→{operatingMargin}），反映通过提价、优化成本或调结构增强盈利",
        "利润率从 {comparisonOperatingMargin} 涨至 {operatingMargin}，可能因定价提升、成本优化或高毛利业务占比增加",
        "利润率提升至 {operatingMargin}（原 {comparisonOperatingMargin}），表明借提价、控成本或增高端业务强化盈利",
        "利润率 {comparisonOperatingMargin}→{operatingMargin} 上涨，彰显通过定价、成本或业务结构优化提升盈利",
        "利润率涨 {pointChange} 个百分点，或因产品提价、成本优化或高毛利业务占比提升",
    });
}

QStringList T4()
{
    return Phrases({
        "利润率从 {comparisonOperatingMargin} 上涨到 {operatingMargin}，说明企业可能通过提升产品定价、增加高毛利业务占比或降低期间费用等方式，增强了主营业务的盈利效率",
        "利润率 {comparisonOperatingMargin} 升至 {operatingMargin}，或因提价、增高毛利业务占比或降期间费用",
        "利润率涨 {pointChange} 个点（{comparisonOperatingMargin}→{operatingMargin}），反映借提价、调结构或降费用增强盈利",
        "利润率从 {comparisonOperatingMargin} 涨至 {operatingMargin}，可能因定价提升、高毛利业务占比增加或降费用",
        "利润率提升至 {operatingMargin}（原 {comparisonOperatingMargin}），表明通过提价、增高端业务或降费用强化盈利",
        "利润率 {comparisonOperatingMargin}→{operatingMargin} 上涨，彰显借定价、业务结构优化或降费用提升盈利",
        "利润率涨 {pointChange} 个百分点，或因产品提价、高毛利业务占比提升或降期间费用",
    });
}

QStringList T5()
{
    return Phrases({
        "利润率从 {comparisonOperatingMargin} 上涨到 {operatingMargin}，说明企业可能通过提升产品定价、增加高毛利业务占比的方式，增强了主营业务的盈利效率",
        "利润率 {comparisonOperatingMargin} 升至 {operatingMargin}，或因提价与增高毛利业务占比",
        "利润率涨 {pointChange} 个点（{comparisonOperatingMargin}→{operatingMargin}），反映借提价或调结构增强盈利",
        "利润率从 {comparisonOperatingMargin} 涨至 {operatingMargin}，可能因定价提升与高毛利业务占比增加",
        "利润率提升至 {operatingMargin}（原 {comparisonOperatingMargin}），表明通过提价或增高端业务强化盈利",
        "利润率 {comparisonOperatingMargin}→{operatingMargin} 上涨，彰显借定价与业务结构优化提升盈利",
        "利润率涨 {pointChange} 个百分点，或因产品提价与高毛利业务占比提升",
    });
}

// T6 to T9 serve a fall with a gross margin well below the norm, and so may blame low-margin
// business; the four cover cost and expenses both up, cost only, expenses only and neither.
QStringList T6()
{
    return Phrases({
        "利润率从 {comparisonOperatingMargin} 降至 {operatingMargin}，可能表明企业因市场竞争加剧、成本上升、低毛利业务占比增加或期间费用高企等因素，导致主营业务盈利效率下滑",
        "利润率 {comparisonOperatingMargin} 降至 {operatingMargin}，或因市场竞争加剧、成本上升、低毛利业务占比增或费用高",
        "利润率降 {pointChange} 个点（{comparisonOperatingMargin}→{operatingMargin}），反映市场竞争加剧、成本涨或低毛利业务挤压盈利",
        "利润率从 {comparisonOperatingMargin} 跌至 {operatingMargin}，可能因定价下调、成本攀升或期间费用高企",
        "利润率降至 {operatingMargin}（原 {comparisonOperatingMargin}），表明市场竞争加剧、成本上升或低毛利业务拉低盈利",
        "利润率 {comparisonOperatingMargin}→{operatingMargin} 下滑，彰显成本上涨、低毛利业务或费用高侵蚀利润",
        "利润率降 {pointChange} 个百分点，或因市场竞争加剧、成本增加、低毛利业务占比升或费用高",
    });
}

QStringList T7()
{
    return Phrases({
        "利润率从 {comparisonOperatingMargin} 降至 {operatingMargin}，可能表明企业因市场竞争加剧、成本上升、低毛利业务占比高企等因素，导致主营业务盈利效率下滑",
        "利润率 {comparisonOperatingMargin} 降至 {operatingMargin}，或因市场竞争加剧、成本上升、低毛利业务占比高",
        "利润率降 {pointChange} 个点（{comparisonOperatingMargin}→{operatingMargin}），反映市场竞争加剧、成本涨或低毛利业务挤压利润",
        "利润率从 {comparisonOperatingMargin} 跌至 {operatingMargin}，可能因定价下调、成本攀升或低毛利业务占比高",
        "利润率降至 {operatingMargin}（原 {comparisonOperatingMargin}），表明市场竞争加剧、成本上升或低毛利业务拉低盈利",
        "利润率 {comparisonOperatingMargin}→{operatingMargin} 下滑，彰显成本上涨或低毛利业务侵蚀盈利空间",
        "利润率降 {pointChange} 个百分点，或因市场竞争加剧、成本增加、低毛利业务占比高企",
    });
}

QStringList T8()
{
    return Phrases({
        "利润率从 {comparisonOperatingMargin} 降至 {operatingMargin}，可能表明企业因市场竞争加剧、低毛利业务占比增加或期间费用高企等因素，导致主营业务盈利效率下滑",
        "利润率 {comparisonOperatingMargin} 降至 {operatingMargin}，或因市场竞争加剧、低毛利业务占比增或费用高企",
        "利润率降 {pointChange} 个点（{comparisonOperatingMargin}→{operatingMargin}），反映市场竞争加剧、低毛利业务或费用高挤压利润",
        "利润率从 {comparisonOperatingMargin} 跌至 {operatingMargin}，可能因定价下调、低毛利业务占比升或费用高",
        "利润率降至 {operatingMargin}（原 {comparisonOperatingMargin}），表明市场竞争加剧、低毛利业务或期间费用拉低盈利",
        "利润率 {comparisonOperatingMargin}→{operatingMargin} 下滑，彰显低毛利业务或费用高侵蚀盈利空间",
        "利润率降 {pointChange} 个百分点，或因市场竞争加剧、低毛利业务占比增或费用高企",
    });
}

QStringList T9()
{
    return Phrases({
        "利润率从 {comparisonOperatingMargin} 降至 {operatingMargin}，可能表明企业因市场竞争加剧、低毛利业务占比增加等因素，导致主营业务盈利效率下滑",
        "利润率 {comparisonOperatingMargin} 降至 {operatingMargin}，或因市场竞争加剧、低毛利业务占比增加所致",
        "利润率降 {pointChange} 个点（{comparisonOperatingMargin}→{operatingMargin}），反映市场竞争加剧或低毛利业务挤压盈利空间",
        "利润率从 {comparisonOperatingMargin} 跌至 {operatingMargin}，可能因定价下调或低毛利业务占比提升",
        "利润率降至 {operatingMargin}（原 {comparisonOperatingMargin}），表明市场竞争加剧或低毛利业务拉低盈利效率",
        "利润率 {comparisonOperatingMargin}→{operatingMargin} 下滑，彰显低毛利业务或市场竞争加剧侵蚀利润",
        "利润率降 {pointChange} 个百分点，或因市场竞争加剧、低毛利业务占比增加导致",
    });
}

// T10 to T12 mirror T6 to T8 for a gross margin that is not low, so low-margin business must stay
// out of their wording.
QStringList T10()
{
    return Phrases({
        "利润率从 {comparisonOperatingMargin} 降至 {operatingMargin}，可能表明企业因市场竞争加剧、成本上升或期间费用高企等因素，导致主营业务盈利效率下滑",
        "利润率 {comparisonOperatingMargin} 降至 {operatingMargin}，或因市场竞争加剧、成本上升或费用高",
        "利润率降 {pointChange} 个点（{comparisonOperatingMargin}→{operatingMargin}），反映市场竞争加剧、成本涨挤压盈利",
        "利润率从 {comparisonOperatingMargin} 跌至 {operatingMargin}，可能因定价下调、成本攀升或期间费用高企",
        "利润率降至 {operatingMargin}（原 {comparisonOperatingMargin}），表明市场竞争加剧、成本上升拉低盈利",
        "利润率 {comparisonOperatingMargin}→{operatingMargin} 下滑，彰显成本上涨或费用高侵蚀利润",
        "利润率降 {pointChange} 个百分点，或因市场竞争加剧、成本增加或费用高",
    });
}

QStringList T11()
{
    return Phrases({
        "利润率从 {comparisonOperatingMargin} 降至 {operatingMargin}，可能表明企业因市场竞争加剧、成本上升等因素，导致主营业务盈利效率下滑",
        "利润率 {comparisonOperatingMargin} 降至 {operatingMargin}，或因市场竞争加剧、成本上升",
        "利润率降 {pointChange} 个点（{comparisonOperatingMargin}→{operatingMargin}），反映市场竞争加剧、成本涨挤压利润",
        "利润率从 {comparisonOperatingMargin} 跌至 {operatingMargin}，可能因定价下调、成本攀升",
        "利润率降至 {operatingMargin}（原 {comparisonOperatingMargin}），表明市场竞争加剧、成本上升拉低盈利",
        "利润率 {comparisonOperatingMargin}→{operatingMargin} 下滑，彰显成本上涨侵蚀盈利空间",
        "利润率降 {pointChange} 个百分点，或因市场竞争加剧、成本增加",
    });
}

QStringList T12()
{
    return Phrases({
        "利润率从 {comparisonOperatingMargin} 降至 {operatingMargin}，可能表明企业因市场竞争加剧或期间费用高企等因素，导致主营业务盈利效率下滑",
        "利润率 {comparisonOperatingMargin} 降至 {operatingMargin}，或因市场竞争加剧或费用高企",
        "利润率降 {pointChange} 个点（{comparisonOperatingMargin}→{operatingMargin}），反映市场竞争加剧或费用高挤压利润",
        "利润率从 {comparisonOperatingMargin} 跌至 {operatingMargin}，可能因定价下调或费用高",
        "利润率降至 {operatingMargin}（原 {comparisonOperatingMargin}），表明市场竞争加剧或期间费用拉低盈利",
        "利润率 {comparisonOperatingMargin}→{operatingMargin} 下滑，彰显费用高侵蚀盈利空间",
        "利润率降 {pointChange} 个百分点，或因市场竞争加剧或费用高企",
    });
}

// Cost and expenses did not rise but revenue fell, so the phrasings turn to the market and the
// shrinking business.
QStringList T13()
{
    return Phrases({
        "利润率从 {comparisonOperatingMargin} 降至 {operatingMargin}，或由市场环境恶化、竞争加剧、产品竞争力下降、业务收缩等因素造成",
        "利润率从 {comparisonOperatingMargin} 降至 {operatingMargin}，可能因市场环境恶化、竞争加剧、产品竞争力下滑及业务收缩等因素所致",
        "利润率 {comparisonOperatingMargin} 至 {operatingMargin} 的下滑，或由市场环境恶化、竞争加剧、产品竞争力不足、业务规模收缩等因素引发",
        "利润率从 {comparisonOperatingMargin} 跌至 {operatingMargin}，也许是市场环境恶化、竞争加剧、产品竞争力弱化及业务收缩等因素造成的",
        "利润率 {comparisonOperatingMargin} 降至 {operatingMargin}，可能源于市场环境恶化、竞争加剧、产品竞争力下降、业务主动收缩等因素影响",
        "利润率从 {comparisonOperatingMargin} 下滑至 {operatingMargin}，或因市场环境恶化、竞争加剧、产品竞争力衰退及业务收缩等因素导致",
        "利润率 {comparisonOperatingMargin} 至 {operatingMargin} 的降幅，可能由市场环境恶化、竞争加剧、产品竞争力不足、业务规模缩减等因素引起",
    });
}

// The last resort for a fall: neither cost, expenses, a low gross margin nor a drop in revenue
// accounts for it, which leaves the other operating items.
QStringList T14()
{
    return Phrases({
        "利润率从 {comparisonOperatingMargin} 降至 {operatingMargin}，可能是其他营业利润项目（如其他业务收入、投资收益或资产减值损失等）变动导致",
        "利润率从 {comparisonOperatingMargin} 降至 {operatingMargin}，或许是其他营业利润项目（像其他业务收入、投资收益或资产减值损失等）变动造成",
        "利润率 {comparisonOperatingMargin} 至 {operatingMargin} 的下滑，可能由其他营业利润项目（如其他业务收入、投资收益或资产减值损失等）变化导致",
        "利润率从 {comparisonOperatingMargin} 跌到 {operatingMargin}，可能因其他营业利润项目（例如其他业务收入、投资收益或资产减值损失等）变动所致",
        "利润率 {comparisonOperatingMargin} 降至 {operatingMargin}，也许是其他营业利润项目（如其他业务收入、投资收益或资产减值损失等）的变动引起",
        "利润率从 {comparisonOperatingMargin} 下滑到 {operatingMargin}，可能是其他营业利润项目（像其他业务收入、投资收益或资产减值损失等）的变动造成",
        "利润率 {comparisonOperatingMargin} 至 {operatingMargin} 的下降，可能由于其他营业利润项目（如其他业务收入、投资收益或资产减值损失等）变动所致",
    });
}

QStringList T15()
{
    return Phrases({
        "利润率维持 {operatingMargin} 不变，说明企业在报告期内可能通过平衡产品定价、成本控制、业务结构及期间费用等因素，使主营业务盈利效率保持相对稳定",
        "利润率 {operatingMargin} 维持不变，或因平衡定价、成本、业务结构及费用",
        "利润率稳定在 {operatingMargin}，反映企业平衡定价、成本控制与业务结构",
        "{operatingMargin} 利润率未变，可能因定价、成本、业务及费用维持动态平衡",
        "利润率持续 {operatingMargin}，表明通过定价、成本、结构及费用平衡保盈利",
        "{operatingMargin} 利润率恒定，彰显企业在定价、成本、业务间维持平衡",
        "利润率保持 {operatingMargin} 不变，或因协调定价、成本、结构及费用稳盈利",
    });
}

// Same situation as T15 but with operating profit not above zero, so the wording speaks of
// operating efficiency and avoids 盈利, which would suggest a profit.
QStringList T16()
{
    return Phrases({
        "利润率维持 {operatingMargin} 不变，说明企业在报告期内可能通过平衡产品定价、成本控制、业务结构及期间费用等因素，使主营业务经营效率保持相对稳定",
        "利润率 {operatingMargin} 维持不变，或因平衡定价、成本、业务结构及费用",
        "利润率稳定在 {operatingMargin}，反映企业协调定价、成本与业务结构保效率",
        "{operatingMargin} 利润率未变，可能因定价、成本、业务及费用维持动态平衡",
        "利润率持续 {operatingMargin}，表明通过平衡定价、成本、结构及费用稳经营",
        "{operatingMargin} 利润率恒定，彰显企业在定价、成本、业务间维持效率平衡",
        "利润率保持 {operatingMargin} 不变，或因协调定价、成本、结构及费用稳效率",
    });
}

double Current(const StatementFigures &figures, IncomeLine line)
{
    return figures.Reported(line);
}

// True asks for the comparison period. Swapping the flag would reverse the test for rising or
// falling expenses, and with it the cause named in the text.
double PeriodExpenses(const StatementFigures &figures, bool comparison)
{
    return figures.PeriodExpenses(comparison);
}

// A low margin told by its largest positive expense line; ties keep the earlier.
QStringList LowMarginPool(const StatementFigures &figures)
{
    const IncomeLine lines[] = {IncomeLine::TaxesAndSurcharges, IncomeLine::SellingExpenses,
                                IncomeLine::AdministrativeExpenses, IncomeLine::FinanceExpenses,
                                IncomeLine::ResearchExpenses};
    // 0 means no positive line was found, and i + 1 ties the switch to the array's order, so
    // reordering the array without the cases would name the wrong expense. With taxes 5, selling
    // 30 and administrative 20, dominant ends at 2, giving S3.
    int dominant = 0;
    double largest = 0.0;
    for (int i = 0; i < 5; ++i) {
        if (Current(figures, lines[i]) > largest) {
            largest = Current(figures, lines[i]);
            dominant = i + 1;
        }
    }
    switch (dominant) {
    case 1:
        return S2();
    case 2:
        return S3();
    case 3:
        return S4();
    case 4:
        return S5();
    case 5:
        return S6();
    default:
        return S1();
    }
}

// Operating profit at least equal to revenue.
QStringList AtLeastRevenuePool(const StatementFigures &figures)
{
    // Tested first, because a margin of exactly 1 also arrives here and neither later pool would
    // fit it.
    if (FuzzyEqual(Current(figures, IncomeLine::OperatingProfit), Current(figures, IncomeLine::Revenue)))
        return S7();
    // With revenue 100 and operating profit 130, costs totalling -30 lead to S8, while costs of 10
    // lead to S9, since other items must then have added 40.
    const double costs = Current(figures, IncomeLine::CostOfRevenue) + Current(figures, IncomeLine::TaxesAndSurcharges)
        + PeriodExpenses(figures, false);
    return costs < 0.0 ? S8() : S9();
}

QStringList LossPool(double grossMargin, double grossNorm)
{
    // With a gross norm of 0.30, a gross margin of 0.20 lies below 0.25 and gives S13; 0.27 does
    // not and gives S14.
    return grossNorm - 0.05 > grossMargin ? S13() : S14();
}

// Ratios rather than percentages: 0.12 stands for 12%. The two margins come from the statement,
// the two norms from the industry benchmarks, and the thresholds in the selectors are in the same
// unit.
struct Margins {
    double margin;
    double norm;
    double grossMargin;
    double grossNorm;
};

// The first match wins, so order matters: S11 relies on the low and the high margins having been
// taken out above it. With a norm of 0.10, a margin of 0.05 is low, 0.15 goes to S11 and 0.25 to
// S10. Pools returned here must not use the comparison margin or the point change, which have no
// meaning for one period.
QStringList SinglePeriodPool(const StatementFigures &figures, const Margins &m)
{
    if (m.margin > 0.0 && m.margin < 0.75 * m.norm)
        return LowMarginPool(figures);
    if (m.margin >= 1.0)
        return AtLeastRevenuePool(figures);
    if (m.margin > m.norm + 0.1)
        return S10();
    if (m.margin > 0.0)
        return S11();
    if (m.margin == 0.0)
        return S12();
    if (m.margin < 0.0)
        return LossPool(m.grossMargin, m.grossNorm);
    return QStringList();   // not a finite margin
}

// Unlike the single-period chain, several conditions can hold at once here, and PickPosition
// chooses among their codes. With a norm of 0.20, a margin of 0.10 after 0.12 and growing revenue,
// codes 1, 2 and 5 apply, so the text may speak of the level or of the fall.
QStringList TwoPeriodPool(const StatementFigures &figures, const Margins &m, double before)
{
    const IncomeLineAmounts &revenue = figures.Line(IncomeLine::Revenue);
    std::vector<int> codes;
    if (m.margin > 0.0 && m.margin < 0.75 * m.norm)
        codes.push_back(1);
    if (revenue.current > revenue.comparison && m.margin < before)
        codes.push_back(2);
    // The upper bound leaves margins of 1.0 and more to code 9, whose pools explain why profit
    // reaches revenue instead of praising the business.
    if (m.margin > m.norm + 0.1 && m.margin < 1.0)
        codes.push_back(3);
    // Rise, fall and no change are decided on unrounded ratios, so code 6 needs exact equality.
    if (m.margin < 1.0) {
        if (m.margin > before)
            codes.push_back(4);
        else if (m.margin < before)
            codes.push_back(5);
        else if (m.margin == before)
            codes.push_back(6);
    }
    // Added besides the direction code: a margin going from 0.03 to -0.02 carries both 5 and 8.
    if (m.margin == 0.0)
        codes.push_back(7);
    else if (m.margin < 0.0)
        codes.push_back(8);
    if (m.margin >= 1.0)
        codes.push_back(9);
    // This must come before the pick, which has no valid position in an empty list.
    if (codes.empty())
        return QStringList();   // not a finite margin

    const IncomeLineAmounts &cost = figures.Line(IncomeLine::CostOfRevenue);
    const double expenses = PeriodExpenses(figures, false);
    const double expensesBefore = PeriodExpenses(figures, true);
    // The result of PickPosition indexes the vector directly, so it has to lie between 0 and the
    // count minus 1.
    switch (codes[static_cast<size_t>(PickPosition(static_cast<int>(codes.size())))]) {
    case 1:
        return LowMarginPool(figures);
    case 2:
        return T1();
    case 3:
        return S10();
    case 4: {
        // Amounts are compared, not shares of revenue: cost going from 80 to 90 counts as no fall
        // even if revenue grew faster.
        const bool costFell = cost.comparison > cost.current;
        const bool expensesFell = expensesBefore > expenses;
        return costFell ? (expensesFell ? T2() : T3()) : (expensesFell ? T4() : T5());
    }
    // As a double, 0.05f is slightly above 0.05, so a gap of almost exactly five points can count
    // as low in LossPool but not here; sharing one constant would change results at that edge.
    case 5: {
        // The single-precision 0.05 of this judgement.
        const bool grossLow = m.grossNorm - static_cast<double>(0.05f) > m.grossMargin;
        const bool costRose = cost.current > cost.comparison;
        const bool expensesRose = expenses > expensesBefore;
        // Gross margin is judged first, then cost and expenses; revenue is consulted only when
        // none of the three explains the fall.
        if (grossLow)
            return costRose ? (expensesRose ? T6() : T7()) : (expensesRose ? T8() : T9());
        if (costRose)
            return expensesRose ? T10() : T11();
        if (expensesRose)
            return T12();
        return revenue.comparison > revenue.current ? T13() : T14();
    }
    case 6:
        // An unchanged margin can also be the same loss twice, such as -0.05 in both periods,
        // which takes T16.
        return Current(figures, IncomeLine::OperatingProfit) > 0.0 ? T15() : T16();
    case 7:
        return S12();
    case 8:
        return LossPool(m.grossMargin, m.grossNorm);
    default:
        return AtLeastRevenuePool(figures);
    }
}

}   // namespace

// Returns an empty string when no pool fits, which happens if the margin is NaN; a zero revenue
// gets its own explanation instead.
QString FinancialTexts::ProfitMarginVavorari(const FinancialStatementSet &statements, IndustryIndex industry) const
{
    const StatementFigures &figures = statements.figures;
    const IncomeLineAmounts &revenue = figures.Line(IncomeLine::Revenue);
    const double sales = Current(figures, IncomeLine::Revenue);
    // Must precede the divisions by sales below.
    if (sales == 0.0)
        return Pick(Z());
    Margins m;
    m.norm = BenchmarkValue(IndustryBenchmarks::kOperatingProfitMarginNorm, industry);
    m.grossNorm = BenchmarkValue(IndustryBenchmarks::kGrossMarginNorm, industry);
    m.margin = Current(figures, IncomeLine::OperatingProfit) / sales;
    m.grossMargin = (sales - Current(figures, IncomeLine::CostOfRevenue)) / sales;

    QStringList pool;
    double before = 0.0;
    // A comparison revenue of 0 would leave the earlier margin undefined, so such a statement is
    // treated as having one period. before then stays 0.0 and must not reach the text; the
    // single-period pools have no placeholder for it.
    if (!figures.HasComparisonPeriod() || revenue.comparison == 0.0) {
        pool = SinglePeriodPool(figures, m);
    } else {
        before = figures.Line(IncomeLine::OperatingProfit).comparison / revenue.comparison;
        pool = TwoPeriodPool(figures, m, before);
    }
    if (pool.isEmpty())
        return QString();
    QString text = Pick(pool);
    text.replace(QStringLiteral("{operatingMarginNorm}"), FormatRatioPercent(m.norm, 1.0));
    // The closing brace keeps this pattern from matching inside {operatingMarginNorm}, so the
    // replacements do not depend on their order. The second argument is 1.0 because the value is
    // already a ratio.
    text.replace(QStringLiteral("{operatingMargin}"), FormatRatioPercent(m.margin, 1.0));
    text.replace(QStringLiteral("{comparisonOperatingMargin}"), FormatRatioPercent(before, 1.0));
    // The phrasing itself says whether the margin rose or fell, so only the size is printed: 0.12
    // falling to 0.095 gives 2.5 points.
    const double points = m.margin > before ? m.margin - before : before - m.margin;
    text.replace(QStringLiteral("{pointChange}"), FormatTwoDecimals(points * 100.0));
    return text;
}
