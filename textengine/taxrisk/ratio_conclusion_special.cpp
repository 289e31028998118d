/*
 * Builds the conclusion text and risk level for ratios that hit a special value: below zero,
 * exactly zero, exactly 100%, or an expense ratio above 100%. SpecialPath sorts the ratios into
 * lists, has Heading name them, and adds drawn explanations. It then tests combinations of ratios
 * against their bands in a fixed order, and the first match decides the second paragraph. Heading
 * and explanations end in a comma or semicolon so that further parts can follow, which is why
 * FullStop has to run before the paragraph break.
 */
#include "textengine/taxrisk/ratio_conclusion.h"

#include "textengine/taxrisk/tax_risk_support.h"

using namespace RatioConclusion;

namespace {

// For the case where the margin is the one special value. The heading has just said that it is 0
// or below 0, so the text starts without a subject and one pool serves both. The list is built
// anew at each call, but the conditional operator at the call builds just the pool it picks.
QStringList ExplainMarginSinglePool()
{
    return {
        QStringLiteral("可能是正常经营所致，也可能是成本核算不实、人为调节或隐瞒收入；"),
        QStringLiteral("有可能是正常经营导致，也有可能是成本核算不实、人为调节或隐瞒收入；"),
        QStringLiteral("有可能是正常经营所致，也有可能是成本核算不准确、人为调节或隐瞒收入；"),
        QStringLiteral("有可能是正常经营所致，也有可能是成本核算不实、人为干预或隐瞒收入；"),
        QStringLiteral("有可能是正常经营所致，也有可能是成本核算不实、人为调节或隐匿收入；"),
        QStringLiteral("可能是正常经营导致，也可能是成本核算不准确、人为调节或隐瞒收入；"),
    };
}

// Names the margin and its value again, because with several special values the heading lists them
// together and a bare explanation would not show which ratio it belongs to.
QStringList ExplainMarginZeroPool()
{
    return {
        QStringLiteral("毛利率为 0 可能是正常经营所致，也可能是成本核算不实、人为调节或隐瞒收入；"),
        QStringLiteral("毛利率为 0 有可能是正常经营导致，也有可能是成本核算不实、人为调节或隐瞒收入；"),
        QStringLiteral("毛利率为 0 有可能是正常经营所致，也有可能是成本核算不准确、人为调节或隐瞒收入；"),
        QStringLiteral("毛利率为 0 有可能是正常经营所致，也有可能是成本核算不实、人为干预或隐瞒收入；"),
        QStringLiteral("毛利率为 0 有可能是正常经营所致，也有可能是成本核算不实、人为调节或隐匿收入；"),
        QStringLiteral("毛利率为 0 可能是正常经营导致，也可能是成本核算不准确、人为调节或隐瞒收入；"),
    };
}

// Reached when the margin is below 0 and another special value stands beside it. The closing ；
// matters here as in the other explanations: the next one can follow directly, and FullStop can
// turn the last one into 。.
QStringList ExplainMarginNegativePool()
{
    return {
        QStringLiteral("毛利率为负数可能是正常经营所致，也可能是成本核算不实、人为调节或隐瞒收入；"),
        QStringLiteral("毛利率为负数有可能是正常经营导致，也有可能是成本核算不实、人为调节或隐瞒收入；"),
        QStringLiteral("毛利率为负数有可能是正常经营所致，也有可能是成本核算不准确、人为调节或隐瞒收入；"),
        QStringLiteral("毛利率为负数有可能是正常经营所致，也有可能是成本核算不实、人为干预或隐瞒收入；"),
        QStringLiteral("毛利率为负数有可能是正常经营所致，也有可能是成本核算不实、人为调节或隐匿收入；"),
        QStringLiteral("毛利率为负数可能是正常经营导致，也可能是成本核算不准确、人为调节或隐瞒收入；"),
    };
}

// A margin of 1 means that cost took no part of revenue, hence the wording that cost is zero. The
// second and fifth entries are the same text, so six entries give five phrasings.
QStringList ExplainMarginFullSinglePool()
{
    return {
        QStringLiteral("说明成本为零，可能存在未如实记录成本或虚增收入的问题；"),
        QStringLiteral("表明成本为零，有可能存在未如实记录成本或虚增收入的问题；"),
        QStringLiteral("说明成本为零，有可能存在未如实记录成本或虚增收入的情况；"),
        QStringLiteral("说明成本为零，有可能存在未如实核算成本或虚增收入的问题；"),
        QStringLiteral("表明成本为零，有可能存在未如实记录成本或虚增收入的问题；"),
        QStringLiteral("表明成本为零，可能存在未如实核算成本或虚增收入的问题；"),
    };
}

QStringList ExplainMarginFullPool()
{
    return {
        QStringLiteral("毛利率 100% 说明成本为零，可能存在未如实记录成本或虚增收入的问题；"),
        QStringLiteral("毛利率 100% 表明成本为零，有可能存在未如实记录成本或虚增收入的问题；"),
        QStringLiteral("毛利率 100% 说明成本为零，有可能存在未如实记录成本或虚增收入的情况；"),
        QStringLiteral("毛利率 100% 说明成本为零，有可能存在未如实核算成本或虚增收入的问题；"),
        QStringLiteral("毛利率 100% 表明成本为零，可能存在未如实记录成本或虚增收入的情况；"),
        QStringLiteral("毛利率 100% 表明成本为零，可能存在未如实核算成本或虚增收入的问题；"),
    };
}

// Serves a zero and a negative burden alike, as the wording gives no value. The first and fifth
// entries are the same text.
QStringList ExplainVatSinglePool()
{
    return {
        QStringLiteral("可能存在虚增进项税额、隐瞒销售收入的情况；"),
        QStringLiteral("有可能存在虚增进项税额、隐匿销售收入的情况；"),
        QStringLiteral("有可能存在虚抵进项税额、隐瞒销售收入的情况；"),
        QStringLiteral("可能存在虚抵进项税额、隐匿销售收入的情况；"),
        QStringLiteral("可能存在虚增进项税额、隐瞒销售收入的情况；"),
        QStringLiteral("可能存在虚增进项税额、隐匿销售收入的情况；"),
    };
}

QStringList ExplainVatPool()
{
    return {
        QStringLiteral("增值税税负率异常，可能存在虚增进项税额、隐瞒销售收入的情况；"),
        QStringLiteral("增值税税负率异常，有可能存在虚增进项税额、隐匿销售收入的情况；"),
        QStringLiteral("增值税税负率异常，有可能存在虚抵进项税额、隐瞒销售收入的情况；"),
        QStringLiteral("增值税税负率异常，可能存在虚抵进项税额、隐匿销售收入的情况；"),
        QStringLiteral("增值税税负率异常，有可能存在虚增进项税额、隐瞒销售收入的情况；"),
        QStringLiteral("增值税税负率异常，可能存在虚增进项税额、隐匿销售收入的情况；"),
    };
}

QStringList ExplainIncomeTaxSinglePool()
{
    return {
        QStringLiteral("可能存在如上所描述的相关情形，但也有可能是人为调节少缴税款导致；"),
        QStringLiteral("有可能存在如上所描述的相关情形，但也有可能是人为调节少缴税款造成；"),
        QStringLiteral("有可能存在如上所描述的相关情形，但也有可能是人为干预少缴税款导致；"),
        QStringLiteral("有可能存在上述的相关情形，但也有可能是人为调节少缴税款导致；"),
        QStringLiteral("有可能存在如上所描述的相关情形，然而也有可能是人为调节少缴税款导致；"),
        QStringLiteral("可能存在如上所描述的相关情形，但也有可能是人为干预少缴税款造成；"),
    };
}

// These phrasings point back to circumstances described above, so this explanation has to stay
// after those for margin and VAT.
QStringList ExplainIncomeTaxPool()
{
    return {
        QStringLiteral("所得税税负率异常，可能存在如上所描述的相关情形，但也有可能是人为调节少缴税款导致；"),
        QStringLiteral("所得税税负率异常，有可能存在如上所描述的相关情形，但也有可能是人为调节少缴税款造成；"),
        QStringLiteral("所得税税负率异常，有可能存在如上所描述的相关情形，但也有可能是人为干预少缴税款导致；"),
        QStringLiteral("所得税税负率异常，有可能存在上述的相关情形，但也有可能是人为调节少缴税款导致；"),
        QStringLiteral("所得税税负率异常，有可能存在如上所描述的相关情形，然而也有可能是人为调节少缴税款导致；"),
        QStringLiteral("所得税税负率异常，可能存在如上所描述的相关情形，但也有可能是人为干预少缴税款造成；"),
    };
}

// Zero expenses are read two ways, as no activity or as expenses left unrecorded. The text leaves
// both open, since the ratio alone cannot tell them apart.
QStringList ExplainNoExpensesSinglePool()
{
    return {
        QStringLiteral("可能是未经营无费用产生，也可能是有费用但未如实核算；"),
        QStringLiteral("有可能是未开展经营无费用产生，也有可能是有费用但未如实核算；"),
        QStringLiteral("有可能是未经营无费用产生，也有可能是有费用但未如实入账；"),
        QStringLiteral("有可能是未经营无费用产生，也有可能是有费用然而未如实核算；"),
        QStringLiteral("可能是未开展经营无费用产生，也可能是有费用但未如实入账；"),
        QStringLiteral("可能是未开展经营无费用产生，也可能是有费用然而未如实核算；"),
    };
}

QStringList ExplainNoExpensesPool()
{
    return {
        QStringLiteral("费用率为 0 可能是未经营无费用产生，也可能是有费用但未如实核算；"),
        QStringLiteral("费用率为 0 有可能是未开展经营无费用产生，也有可能是有费用但未如实核算；"),
        QStringLiteral("费用率为 0 有可能是未经营无费用产生，也有可能是有费用但未如实入账；"),
        QStringLiteral("费用率为 0 有可能是未经营无费用产生，也有可能是有费用然而未如实核算；"),
        QStringLiteral("费用率为 0 可能是未开展经营无费用产生，也可能是有费用但未如实入账；"),
        QStringLiteral("费用率为 0 可能是未开展经营无费用产生，也可能是有费用然而未如实核算；"),
    };
}

// Covers an expense ratio of exactly 1 as well as one above 1. It can leave out the figure because
// the heading has said which of the two it is.
QStringList ExplainHighExpensesSinglePool()
{
    return {
        QStringLiteral("可能是公司经营困难、入不敷出，也可能是虚增费用所致；"),
        QStringLiteral("有可能是公司经营困难、入不敷出，也有可能是虚增费用导致；"),
        QStringLiteral("有可能是公司经营困难、收不抵支，也有可能是虚增费用所致；"),
        QStringLiteral("可能是公司经营困难、收不抵支，也可能是虚增费用导致；"),
        QStringLiteral("有可能是公司经营困难、入不敷出，也有可能是虚增费用所致；"),
        QStringLiteral("可能是公司经营困难、入不敷出，也可能是虚增费用导致；"),
    };
}

QStringList ExplainHighExpensesPool()
{
    return {
        QStringLiteral("费用率居高不下可能是公司经营困难、入不敷出，也可能是虚增费用所致；"),
        QStringLiteral("费用率居高不下有可能是公司经营困难、入不敷出，也有可能是虚增费用导致；"),
        QStringLiteral("费用率持续偏高有可能是公司经营困难、入不敷出，也有可能是虚增费用所致；"),
        QStringLiteral("费用率居高不下有可能是公司经营困难、收不抵支，也有可能是虚增费用所致；"),
        QStringLiteral("费用率持续偏高可能是公司经营困难、入不敷出，也可能是虚增费用导致；"),
        QStringLiteral("费用率居高不下可能是公司经营困难、收不抵支，也可能是虚增费用导致；"),
    };
}

// Used for low margin and taxes with high expenses when in.large is set. The {p} is a placeholder
// that Drawn fills, so these entries have to go through Drawn and not through a plain pick from
// the list.
QStringList InflatedCostLargePool()
{
    return {
        QStringLiteral("这些指标反馈企业可能存在虚增成本费用（如接受虚开发票、多列支出）、隐瞒销售收入（如未开票收入未申报、私户收款不入账）等问题；从税务角度看，这类情况易引发税务机关的风险预警，可能被认定为通过人为调节成本费用和收入以少缴税款，存在补缴税款、滞纳金及罚款的风险，若涉及虚开发票等严重违规行为，还可能面临刑事责任。{p}企业应立即自查，核实成本费用的真实性与合规性，确认所有收入均已如实申报，通过调整核算方式使各项指标回归合理区间，并留存凭证以备税务核查"),
        QStringLiteral("这些指标反馈公司有可能存在虚增成本费用（如接受虚开发票、多列支出）、隐瞒销售收入（如未开票收入未申报、私户收款不入账）等问题；从税务角度看，这类情况易引发税务机关的风险预警，有可能被认定为通过人为调节成本费用和收入以少缴税款，存在补缴税款、滞纳金及罚款的风险，若涉及虚开发票等严重违规行为，还有可能面临刑事责任。{p}公司应立即自查，核实成本费用的真实性与合规性，确认所有收入均已如实申报，通过调整核算方式使各项指标回归合理区间，并留存凭证以备税务检查"),
        QStringLiteral("这些指标反馈企业有可能存在虚增成本费用（如接受虚开发票、多列支出）、隐瞒销售收入（如未开票收入未申报、私户收款不入账）等问题；从税务角度看，这类情况易引发税务部门的风险预警，有可能被认定为通过人为调节成本费用和收入以少缴税款，存在补缴税款、滞纳金及罚款的风险，若涉及虚开发票等严重违规行为，还有可能面临刑事责任。{p}公司应尽快自查，核实成本费用的真实性与合规性，确认所有收入均已如实申报，通过调整核算方式使各项指标回归合理区间，并留存凭证以备税务核查"),
        QStringLiteral("这些指标反馈企业有可能存在虚增成本费用（如接受虚开发票、多列支出）、隐瞒销售收入（如未开票收入未申报、私户收款不入账）等问题；从税务角度看，这类情况易引起税务机关的风险预警，有可能被认定为通过人为调节成本费用和收入以少缴税款，存在补缴税款、滞纳金及罚款的风险，若涉及虚开发票等严重违规行为，还有可能面临刑事责任。{p}公司应立即自查，核实成本费用的真实性与合规性，确认所有收入均已如实申报，通过调整核算方式使各项指标回到合理区间，并留存凭证以备税务核查"),
        QStringLiteral("这些指标反馈企业有可能存在虚增成本费用（如接受虚开发票、多列支出）、隐瞒销售收入（如未开票收入未申报、私户收款不入账）等情况；从税务角度看，这类情况易引发税务机关的风险预警，有可能被认定为通过人为调节成本费用和收入以少缴税款，存在补缴税款、滞纳金及罚款的风险，若涉及虚开发票等严重违规行为，还有可能面临刑事责任。{p}公司应立即自查，核实成本费用的真实性与合规性，确认所有收入均已如实申报，通过调整核算方式使各项指标回归合理区间，并保留凭证以备税务核查"),
        QStringLiteral("这些指标反馈企业有可能存在虚增成本费用（如接受虚开发票、多列支出）、隐瞒销售收入（如未开票收入未申报、私户收款不入账）等问题；从税务角度看，这类情况易引发税务机关的风险预警，有可能被认定为通过人为调节成本费用和收入以少缴税款，存在补缴税款、滞纳金及罚款的风险，若涉及虚开发票等严重违规行为，还有可能面临刑事责任。{p}公司应立即自查，核实成本费用的真实性与合规性，确认所有收入都已如实申报，通过调整核算方式使各项指标回归合理区间，并留存凭证以备税务核查"),
    };
}

// Same finding as in the large pool, but the text calls the risk ordinary because revenue is
// small. That wording has to agree with level 1, which SpecialPath sets along with it.
QStringList InflatedCostSmallPool()
{
    return {
        QStringLiteral("当前指标反馈企业可能存在虚增成本费用（如接受虚开发票、多列支出）、隐瞒销售收入（如未开票收入未申报、私户收款不入账）等问题；但由于整体收入规模有限，税务风险一般。{p}企业平时还是应核实成本费用的真实性与合规性，确认所有收入均已如实申报，通过调整核算方式使各项指标回归合理区间，并留存凭证以备税务核查"),
        QStringLiteral("当前指标反馈公司有可能存在虚增成本费用（如接受虚开发票、多列支出）、隐瞒销售收入（如未开票收入未申报、私户收款不入账）等问题；但由于整体收入规模有限，税务风险一般。{p}公司平时还是应核实成本费用的真实性与合规性，确认所有收入均已如实申报，通过调整核算方式使各项指标回归合理区间，并留存凭证以备税务检查"),
        QStringLiteral("当前指标反馈企业有可能存在虚增成本费用（如接受虚开发票、多列支出）、隐瞒销售收入（如未开票收入未申报、私户收款不入账）等问题；但因为整体收入规模有限，税务风险一般。{p}公司平时还是应核实成本费用的真实性与合规性，确认所有收入均已如实申报，通过调整核算方式使各项指标回到合理区间，并留存凭证以备税务核查"),
        QStringLiteral("当前指标反馈企业有可能存在虚增成本费用（如接受虚开发票、多列支出）、隐瞒销售收入（如未开票收入未申报、私户收款不入账）等情况；但由于整体收入规模有限，税务风险一般。{p}公司平时还是应核实成本费用的真实性与合规性，确认所有收入均已如实申报，通过调整核算方式使各项指标回归合理区间，并保留凭证以备税务核查"),
        QStringLiteral("当前指标反馈企业有可能存在虚增成本费用（如接受虚开发票、多列支出）、隐瞒销售收入（如未开票收入未申报、私户收款不入账）等问题；但由于整体收入规模不大，税务风险一般。{p}公司平时还是应核实成本费用的真实性与合规性，确认所有收入都已如实申报，通过调整核算方式使各项指标回归合理区间，并留存凭证以备税务核查"),
        QStringLiteral("当前指标反馈企业有可能存在虚增成本费用（例如接受虚开发票、多列支出）、隐瞒销售收入（例如未开票收入未申报、私户收款不入账）等问题；但由于整体收入规模有限，税务风险一般。{p}企业平时还是应核实成本费用的真实性与合规性，确认所有收入均已如实申报，通过调整核算方式使各项指标回到合理区间，并留存凭证以备税务检查"),
    };
}

// The mirror case: high margin and taxes with few expenses suggest costs left out to show more
// profit, or sales invoices without real business behind them. Goes with level 2.
QStringList UnderstatedCostLargePool()
{
    return {
        QStringLiteral("这些指标反映企业可能存在少计成本、隐瞒部分费用以虚增利润（如为吸引投资、获取贷款而粉饰报表等），还有可能被怀疑是在从事虚开销售发票的违法行为；从税务角度看，可能因成本费用列支不正常引发关注，被怀疑编造虚假计税依据甚至是虚开，面临罚款以及税务刑事风险。{p}企业如涉及以上违规行为应立即停止，并调整为根据真实经营情况开票报税，平时各项用于公司经营的成本费用，也应取得有效凭证，正常记账申报，以使各指标回归正常区间"),
        QStringLiteral("这些指标反映公司有可能存在少计成本、隐瞒部分费用以虚增利润（如为吸引投资、获取贷款而粉饰报表等），还有可能被怀疑是在从事虚开销售发票的违法行为；从税务角度看，有可能因成本费用列支不正常引发关注，被怀疑编造虚假计税依据甚至是虚开，面临罚款以及税务刑事风险。{p}公司如涉及以上违规行为应尽快停止，并调整为根据真实经营情况开票报税，平时各项用于公司经营的成本费用，也应取得有效凭证，正常记账申报，以使各指标回归正常区间"),
        QStringLiteral("这些指标反映企业有可能存在少计成本、隐瞒部分费用以虚增利润（如为吸引投资、获取贷款而粉饰报表等），还有可能被怀疑是在从事虚开销售发票的违法行为；从税务角度看，有可能因成本费用列支不正常引起关注，被怀疑编造虚假计税依据甚至是虚开，面临罚款以及税务刑事风险。{p}公司如涉及以上违规行为应立即停止，并调整为根据真实经营情况开票报税，平时各项用于公司经营的成本费用，也应取得有效凭证，正常记账申报，以使各指标回到正常区间"),
        QStringLiteral("这些指标反映企业有可能存在少计成本、隐瞒部分费用以虚增利润（如为吸引投资、获取贷款而粉饰报表等），还有可能被怀疑是在从事虚开销售发票的违法行为；从税务角度看，有可能因成本费用列支不正常引发重视，被怀疑编造虚假计税依据甚至是虚开，面临罚款以及税务刑事风险。{p}企业如涉及以上违规行为应尽快停止，并调整为根据真实经营情况开票报税，平时各项用于公司经营的成本费用，也应取得有效凭证，正常记账申报，以使各指标回到正常区间"),
        QStringLiteral("这些指标反映企业有可能存在少计成本、隐瞒部分费用以虚增利润（如为吸引投资、获取贷款而粉饰报表等），还有可能被怀疑是在从事虚开销售发票的违法行为；从税务角度看，有可能因成本费用列支不正常引发关注，被怀疑编造虚假计税依据甚至是虚开，面临罚款以及税务刑事风险。{p}公司如涉及以上违规行为应立即停止，并调整为根据真实经营情况开票报税，平时各项用于公司经营的成本费用，也应取得有效凭证，正常记账申报，以使各指标回归正常区间"),
        QStringLiteral("这些指标反映企业有可能存在少计成本、隐瞒部分费用以虚增利润（如为吸引投资、获取贷款而粉饰报表等），还有可能被怀疑是在从事虚开销售发票的违法行为；从税务角度看，有可能因成本费用列支不正常引发关注，被怀疑编造虚假计税依据甚至是虚开，面临罚款及税务刑事风险。{p}企业如涉及以上违规行为应尽快停止，并调整为根据真实经营情况开票报税，平时各项用于公司经营的成本费用，也应取得有效凭证，正常记账申报，以使各指标回归正常区间"),
    };
}

QStringList UnderstatedCostSmallPool()
{
    return {
        QStringLiteral("这些指标反映企业可能存在少计成本、隐瞒部分费用以虚增利润（如为吸引投资、获取贷款而粉饰报表等），还有可能被怀疑是在从事虚开销售发票的违法行为；但由于整体收入规模有限，税务风险等级一般。{p}企业应坚持根据真实经营情况开票报税，平时各项用于公司经营的成本费用，应取得有效凭证，正常记账申报，以使各指标回归正常区间"),
        QStringLiteral("这些指标反映公司有可能存在少计成本、隐瞒部分费用以虚增利润（如为吸引投资、获取贷款而粉饰报表等），还有可能被怀疑是在从事虚开销售发票的违法行为；但由于整体收入规模有限，税务风险等级一般。{p}公司应坚持根据真实经营情况开票报税，平时各项用于公司经营的成本费用，应取得有效凭证，正常记账申报，以使各指标回到正常区间"),
        QStringLiteral("这些指标反映企业有可能存在少计成本、隐瞒部分费用以虚增利润（如为吸引投资、获取贷款而粉饰报表等），还有可能被怀疑是在从事虚开销售发票的违法行为；但因为整体收入规模有限，税务风险等级一般。{p}公司应坚持根据真实经营情况开票报税，平时各项用于公司经营的成本费用，应取得有效凭证，正常记账申报，以使各指标回归正常区间"),
        QStringLiteral("这些指标反映企业有可能存在少计成本、隐瞒部分费用以虚增利润（如为吸引投资、获取贷款而粉饰报表等），还有可能被怀疑是在从事虚开销售发票的违法行为；但由于整体收入规模不大，税务风险等级一般。{p}企业需坚持根据真实经营情况开票报税，平时各项用于公司经营的成本费用，应取得有效凭证，正常记账申报，以使各指标回到正常区间"),
        QStringLiteral("这些指标反映企业有可能存在少计成本、隐瞒部分费用以虚增利润（例如为吸引投资、获取贷款而粉饰报表等），还有可能被怀疑是在从事虚开销售发票的违法行为；但由于整体收入规模有限，税务风险等级一般。{p}企业应坚持根据真实经营情况开票报税，平时各项用于公司经营的成本费用，应取得有效凭证，正常记账申报，以使各指标回到正常区间"),
        QStringLiteral("这些指标反映企业有可能存在少计成本、隐匿部分费用以虚增利润（如为吸引投资、获取贷款而粉饰报表等），还有可能被怀疑是在从事虚开销售发票的违法行为；但由于整体收入规模有限，税务风险等级一般。{p}企业需坚持根据真实经营情况开票报税，平时各项用于公司经营的成本费用，应取得有效凭证，正常记账申报，以使各指标回归正常区间"),
    };
}

// Each entry opens with the company and its other indicators, so that SpecialPath can put 除此以外 in
// front. An entry that began differently would break that sentence.
QStringList OtherIndicatorsPool()
{
    return {
        QStringLiteral("企业其他指标整体处于相对合理的范围，税务风险较低；企业应始终保持对各项指标的动态监测，定期与行业基准对比分析，及时发现微小波动并排查原因；同时要坚持以真实业务为基础，严格遵循会计准则和税收法规，确保收入确认、成本核算、费用列支等环节均有合法依据和完整凭证，不触碰虚开发票、隐瞒收入等红线。此外还需加强内部财税管理，定期开展自查自纠，对员工进行税务合规培训，让合规意识贯穿业务全流程，从而在稳健经营中筑牢税务风险防线，为企业长远发展提供坚实保障"),
        QStringLiteral("公司其他指标整体处于较为合理的范围，税务风险较低；公司应始终保持对各项指标的动态监测，定期与行业基准对比分析，及时发现微小波动并排查原因；同时要坚持以真实业务为基础，严格遵循会计准则和税收法规，确保收入确认、成本核算、费用列支等环节均有合法依据和完整凭证，不触碰虚开发票、隐瞒收入等红线。此外还需加强内部财税管理，定期开展自查自纠，对员工进行税务合规培训，让合规意识贯穿业务全流程，从而在稳健经营中筑牢税务风险防线，为公司长远发展提供坚实保障"),
        QStringLiteral("公司其他指标整体处于相对合理的范围，税务风险较低；公司应始终保持对各项指标的动态监测，定期与行业基准对比分析，及时发现微小波动并排查原因；同时要坚持以真实业务为基础，严格遵循会计准则和税收法规，确保收入确认、成本核算、费用列支等环节均有合法依据和完整凭证，不触碰虚开发票、隐匿收入等红线。此外还需加强内部财税管理，定期开展自查自纠，对员工进行税务合规培训，让合规意识贯穿业务全流程，从而在稳健经营中筑牢税务风险防线，为公司长远发展提供坚实保障"),
        QStringLiteral("公司其他指标整体处于相对合理的范围，税务风险较低；公司应始终保持对各项指标的动态监测，定期与行业基准对比分析，及时发现微小波动并排查原因；同时要坚持以真实业务为基础，严格遵循会计准则和税收法规，保证收入确认、成本核算、费用列支等环节均有合法依据和完整凭证，不触碰虚开发票、隐瞒收入等红线。此外还需加强内部财税管理，定期开展自查自纠，对员工进行税务合规培训，让合规意识贯穿业务全流程，从而在稳健经营中筑牢税务风险防线，为公司长远发展提供坚实保障"),
        QStringLiteral("公司其他指标整体处于相对合理的范围，税务风险较低；公司应始终保持对各项指标的动态监测，定期与行业基准对比分析，及时发现微小波动并排查原因；同时要坚持以真实业务为基础，严格遵循会计准则和税收法规，确保收入确认、成本核算、费用列支等环节均有合法依据和完整凭证，不触碰虚开发票、隐瞒收入等红线。此外还需加强内部财税管理，定期开展自查自纠，对员工进行税务合规培训，让合规意识贯穿业务全流程，从而在稳健经营中筑牢税务风险防线，为公司长远发展提供坚实保障"),
        QStringLiteral("企业其他指标整体处于较为合理的范围，税务风险较低；企业应始终保持对各项指标的动态监测，定期与行业基准对比分析，及时发现微小波动并排查原因；同时要坚持以真实业务为基础，严格遵循会计准则和税收法规，确保收入确认、成本核算、费用列支等环节均有合法依据和完整凭证，不触碰虚开发票、隐匿收入等红线。此外还需加强内部财税管理，定期开展自查自纠，对员工进行税务合规培训，让合规意识贯穿业务全流程，从而在稳健经营中筑牢税务风险防线，为企业长远发展提供坚实保障"),
    };
}

// Speaks of the overall state and not of other indicators, since it is used when no judged ratio
// lies within its band.
QStringList OverallLowPool()
{
    return {
        QStringLiteral("企业当前状态整体税务风险较低，企业应始终保持对各项指标的动态监测，定期与行业基准对比分析，及时发现微小波动并排查原因；同时要坚持以真实业务为基础，严格遵循会计准则和税收法规，确保收入确认、成本核算、费用列支等环节均有合法依据和完整凭证，不触碰虚开发票、隐瞒收入等红线。此外还需加强内部财税管理，定期开展自查自纠，对员工进行税务合规培训，让合规意识贯穿业务全流程，从而在稳健经营中筑牢税务风险防线，为企业长远发展提供坚实保障"),
        QStringLiteral("公司当前状态整体税务风险较低，公司应始终保持对各项指标的动态监测，定期与行业基准对比分析，及时发现微小波动并排查原因；同时要坚持以真实业务为基础，严格遵循会计准则和税收法规，确保收入确认、成本核算、费用列支等环节均有合法依据和完整凭证，不触碰虚开发票、隐匿收入等红线。此外还需加强内部财税管理，定期开展自查自纠，对员工进行税务合规培训，让合规意识贯穿业务全流程，从而在稳健经营中筑牢税务风险防线，为公司长远发展提供坚实保障"),
        QStringLiteral("公司当前状态整体税务风险较低，公司应始终保持对各项指标的动态监测，定期与行业基准对比分析，及时发现微小波动并排查原因；同时要坚持以真实业务为基础，严格遵循会计准则和税收法规，保证收入确认、成本核算、费用列支等环节均有合法依据和完整凭证，不触碰虚开发票、隐瞒收入等红线。此外还需加强内部财税管理，定期开展自查自纠，对员工进行税务合规培训，让合规意识贯穿业务全流程，从而在稳健经营中筑牢税务风险防线，为公司长远发展提供坚实保障"),
        QStringLiteral("公司当前状态整体税务风险较低，公司应始终保持对各项指标的动态监测，定期与行业基准对比分析，及时发现微小波动并排查原因；同时要坚持以真实业务为基础，严格遵循会计准则和税收法规，确保收入确认、成本核算、费用列支等环节均有合法依据和完整凭证，不触碰虚开发票、隐瞒收入等红线。此外还需加强内部财税管理，定期开展自查自纠，对员工进行税务合规培训，让合规意识贯穿业务全流程，从而在稳健经营中筑牢税务风险防线，为公司长远发展提供坚实保障"),
        QStringLiteral("企业当前状态整体税务风险较低，企业应始终保持对各项指标的动态监测，定期与行业基准对比分析，及时发现微小波动并排查原因；同时要坚持以真实业务为基础，严格遵循会计准则和税收法规，保证收入确认、成本核算、费用列支等环节均有合法依据和完整凭证，不触碰虚开发票、隐匿收入等红线。此外还需加强内部财税管理，定期开展自查自纠，对员工进行税务合规培训，让合规意识贯穿业务全流程，从而在稳健经营中筑牢税务风险防线，为企业长远发展提供坚实保障"),
        QStringLiteral("企业当前状态整体税务风险较低，企业需始终保持对各项指标的动态监测，定期与行业基准对比分析，及时发现微小波动并排查原因；同时要坚持以真实业务为基础，严格遵循会计准则和税收法规，确保收入确认、成本核算、费用列支等环节均有合法依据和完整凭证，不触碰虚开发票、隐匿收入等红线。此外还需加强内部财税管理，定期开展自查自纠，对员工进行税务合规培训，让合规意识贯穿业务全流程，从而在稳健经营中筑牢税务风险防线，为企业长远发展提供坚实保障"),
    };
}
// The values index the names array in NameOf, so both orders have to match. The lists in
// SpecialPath hold these values as int.
enum RatioName { Margin, Vat, IncomeTax, Expense };

QString NameOf(int ratio)
{
    // ratio has to lie within 0 to 3, as nothing checks it here. fromUtf8 needs the bytes of these
    // plain literals to be UTF-8, so the compiler's execution character set matters, which it does
    // not for QStringLiteral.
    static const char *const names[] = {"毛利率", "增值税税负率", "所得税税负率", "期间费用率"};
    return QString::fromUtf8(names[ratio]);
}

// "甲和乙" or "甲、乙和丙" with the set's own ending.
QString Joined(const QList<int> &set, const QString &ending)
{
    QString text;
    for (int i = 0; i < set.size(); ++i) {
        // 和 goes before the last name and 、 before those in between. Margin, Vat and Expense
        // together give 毛利率、增值税税负率和期间费用率 plus the ending.
        if (i > 0)
            text += i == set.size() - 1 ? QStringLiteral("和") : QStringLiteral("、");
        text += NameOf(set.at(i));
    }
    return text + ending;
}

// Names the groups in the order below 0, 0, 100%, above 100%. Each group ends in ， so that it runs
// on into the next one and then into the explanations; an empty group adds nothing. A margin of
// -0.1 with an income-tax burden of 0 gives 毛利率小于 0，所得税税负率为 0，.
QString Heading(const QList<int> &negative, const QList<int> &zero, const QList<int> &full, bool overFull)
{
    QString text;
    // Three is the most this list can hold, because the expense ratio is not put in it. The set is
    // then known, and the fixed wording lets the two taxes share one 税负率, which Joined cannot do.
    if (negative.size() == 3)
        text += QStringLiteral("毛利率、增值税和所得税税负率均小于 0，");
    else if (negative.size() == 2)
        text += Joined(negative, QStringLiteral("均小于 0，"));
    else if (negative.size() == 1)
        text += NameOf(negative.first()) + QStringLiteral("小于 0，");
    // Four zeros are the full set of ratios, so fixed text fits. Three zeros may be different
    // sets, for instance with or without VAT, and go through Joined.
    if (zero.size() == 4)
        text += QStringLiteral("毛利率、增值税和所得税税负率以及期间费用率均为 0，");
    else if (zero.size() >= 2)
        text += Joined(zero, QStringLiteral("均为 0，"));
    else if (zero.size() == 1)
        text += NameOf(zero.first()) + QStringLiteral("为 0，");
    // Margin and expense ratio are the two values that can enter this list, so a size of two means
    // that pair.
    if (full.size() == 2)
        text += QStringLiteral("毛利率和期间费用率均为 100%，");
    else if (full.size() == 1)
        text += NameOf(full.first()) + QStringLiteral("为 100%，");
    if (overFull)
        text += QStringLiteral("期间费用率大于100%，");
    return text;
}

} // namespace

namespace RatioConclusion {

// Returns the text and reports the risk through level, which is either set here or handed to the
// helper that writes the closing paragraph. The early returns form a priority list, so moving one
// changes which conclusion wins.
QString SpecialPath(const Inputs &in, int &level)
{
    const double a = in.a, b = in.b, c = in.c, d = in.d;
    QList<int> negative, zero, full;
    // The tests for 0 and 1 are exact: a margin of 0.0001 is not special and is judged against the
    // band further down. VAT enters the lists only with in.vat set, as b is 0 by default and would
    // otherwise be announced as a zero burden.
    if (a < 0)
        negative << Margin;
    if (in.vat && b < 0)
        negative << Vat;
    if (c < 0)
        negative << IncomeTax;
    if (a == 0)
        zero << Margin;
    if (in.vat && b == 0)
        zero << Vat;
    if (c == 0)
        zero << IncomeTax;
    if (d == 0)
        zero << Expense;
    if (a == 1)
        full << Margin;
    if (d == 1)
        full << Expense;
    const bool overFull = d > 1;
    // overFull has no list, so it is counted separately. With a = 0 and d = 1.2 the sum is 2 and
    // the explanations carry the name of their ratio; with a = 0 as the one special value they
    // leave it out.
    const bool single = negative.size() + zero.size() + full.size() + (overFull ? 1 : 0) == 1;

    QString text = Heading(negative, zero, full, overFull);
    // The explanations leave the name out when the heading has just given it.
    if (a <= 0)
        text += Drawn(single ? ExplainMarginSinglePool() : a == 0 ? ExplainMarginZeroPool() : ExplainMarginNegativePool(), in);
    if (a == 1)
        text += Drawn(single ? ExplainMarginFullSinglePool() : ExplainMarginFullPool(), in);
    if (in.vat && b <= 0)
        text += Drawn(single ? ExplainVatSinglePool() : ExplainVatPool(), in);
    if (c <= 0)
        text += Drawn(single ? ExplainIncomeTaxSinglePool() : ExplainIncomeTaxPool(), in);
    if (d == 0)
        text += Drawn(single ? ExplainNoExpensesSinglePool() : ExplainNoExpensesPool(), in);
    if (d >= 1)
        text += Drawn(single ? ExplainHighExpensesSinglePool() : ExplainHighExpensesPool(), in);

    const QString another = QStringLiteral("另外");
    // Low margin together with low tax burdens. Zero and negative values can pass these tests too,
    // so the checks inside keep a ratio that the heading has named from being mentioned a second
    // time.
    if (c < in.IL && a < in.GL && (!in.vat || b < in.VL)) {
        QString fragment = another;
        if (a > 0)
            fragment += QStringLiteral("毛利率低于行业水平下限，");
        // Two low but positive burdens share one phrase. With b = 0.01, VL = 0.02 and c = 0 the
        // VAT phrase stands alone, as the heading has dealt with the zero.
        if (in.vat && 0 < b && b < in.VL)
            fragment += c > 0 ? QStringLiteral("增值税和所得税税负率明显偏低，") : QStringLiteral("增值税税负率明显偏低，");
        else if (c > 0)
            fragment += QStringLiteral("所得税税负率明显偏低，");
        if (d <= in.EH) {
            if (0 < d && d < in.EL)
                fragment += QStringLiteral("费用率过小，");
        } else if (d < 1) {
            fragment += QStringLiteral("费用率明显偏高，");
        }
        // The fragment is still the bare 另外 when nothing new was found, and adding it would leave
        // a sentence that says nothing. With positive lower limits, a = -0.1, c = 0 and d = 0
        // without VAT is such a case.
        if (fragment != another)
            text += fragment;
        FullStop(text);
        text += TaxRiskSupport::ParagraphBreak();
        // Expenses up to EH do not explain the low taxes, so the paragraph comes from CostScale.
        // Above EH the text turns to inflated costs and expenses, where in.large picks both level
        // and pool; the two choices have to stay in step.
        if (d <= in.EH)
            return text + CostScale(in, level);
        level = in.large ? 2 : 1;
        return text + Drawn(in.large ? InflatedCostLargePool() : InflatedCostSmallPool(), in);
    }
    // The opposite pattern: margin and taxes above their bands, expenses below. A tax phrase is
    // added in either case of in.vat, so the fragment cannot stay a bare 另外 and needs no check
    // like the one above.
    if (a > in.GH && c > in.IH && d < in.EL && (!in.vat || b > in.VH)) {
        QString fragment = another;
        if (a < 1)
            fragment += QStringLiteral("毛利率高于行业水平上限，");
        fragment += in.vat ? QStringLiteral("增值税和所得税税负率明显偏高，") : QStringLiteral("所得税税负率明显偏高，");
        if (d > 0)
            fragment += QStringLiteral("费用率明显偏低，");
        text += fragment;
        FullStop(text);
        text += TaxRiskSupport::ParagraphBreak();
        level = in.large ? 2 : 1;
        return text + Drawn(in.large ? UnderstatedCostLargePool() : UnderstatedCostSmallPool(), in);
    }

    // The eight tests fill CommentTests by position, and as they are all bool, two swapped ones
    // would still compile. The margin gets some slack: with GL = 0.2 and GH = 0.4 the limits are
    // 0.14 and 0.48, so 0.15 draws no comment while 0.1 and 0.5 do. The bounds at 0 and 1 leave
    // out values that the heading has named.
    const QStringList comments =
        Comments({0 < a && a <= 0.7 * in.GL, 1.2 * in.GH <= a && a < 1, in.vat && 0 < b && b < in.VL,
                  in.vat && b > in.VH, 0 < c && c < in.IL, c > in.IH, 0 < d && d < in.EL, in.EH < d && d < 1});
    // The comments bring their own ；, so they are joined with nothing between them, and FullStop
    // then closes the last one. Without comments, the text ends in what the heading and
    // explanations left.
    if (!comments.isEmpty())
        text += QStringLiteral("另外，") + comments.join(QString());
    FullStop(text);
    text += TaxRiskSupport::ParagraphBreak();
    // Stands before Research, so a case that passes this test does not reach the research texts
    // even if one of them would apply.
    if (d > in.EH && c < in.IL && a >= 1.2 * in.GH)
        return text + HighExpense(in, level);
    // Research hands its text over through the parameter, and the text is used just when the call
    // returns true. Otherwise the tests below go on.
    QString research;
    if (Research(in, research, level))
        return text + research;
    // An income-tax burden within its band, with margin and expenses both high, points to costs
    // booked as expenses: moving them back would lower both ratios and leave the profit as it is.
    // The next test is the mirror image, with both ratios low.
    if (a > 1.2 * in.GH && in.IL <= c && c <= in.IH && d > in.EH)
        return text + CostsAsExpenses(level, in);
    if (in.IL <= c && c <= in.IH && d < in.EL && a < 0.7 * in.GL)
        return text + ExpensesAsCosts(level, in);
    level = 1;
    // The margin is held to the widened limits used for the comments, the other ratios to their
    // plain bands with the limits included. VAT counts only with its flag set. One ratio in its
    // range is enough to speak of other indicators.
    const bool someWithin = (0.7 * in.GL < a && a < 1.2 * in.GH) || (in.IL <= c && c <= in.IH) ||
                            (in.EL <= d && d <= in.EH) || (in.vat && in.VL <= b && b <= in.VH);
    if (someWithin)
        return text + QStringLiteral("除此以外") + Drawn(OtherIndicatorsPool(), in);
    return text + Drawn(OverallLowPool(), in);
}

} // namespace RatioConclusion
