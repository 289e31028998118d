/*
 * Grades two ratios for tax risk, gross margin and VAT burden, each giving a Chinese sentence and
 * a level from 0 to 2. Both test special values first and then the industry's range, and the first
 * match returns, so the order of the tests is part of the logic. Gross margin also splits the area
 * outside its range into near and far bands, at 1.2 times the high bound and 0.7 times the low
 * one. Revenue size selects the wording and the heavier level in most branches. The revenue test
 * defined here also serves the expense-ratio text.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/phrases/ratio_range.h"
#include "textengine/taxrisk/ratio_support.h"
#include "textengine/taxrisk/tax_health_benchmarks.h"
#include "textengine/taxrisk/tax_risk_support.h"

namespace {

// Entries of a pool say the same thing in different words, and pool sizes differ (four here, five
// or six elsewhere). An added entry must keep the severity of its neighbours, since the level is
// set per branch and not per sentence.
QStringList GmNegativeLargePool()
{
    return {
        QStringLiteral("毛利率为负数，可能引发税务机关对企业隐藏收入、虚增成本、会计核算失误等问题的关注，存在偷逃税款、纳税申报不准确及被纳税调整的较高风险"),
        QStringLiteral("毛利率为负数，有可能引发税务机关对公司隐藏收入、虚增成本、会计核算失误等问题的关注，存在偷逃税款、纳税申报不准确及被纳税调整的较高风险"),
        QStringLiteral("毛利率为负数，有可能引发税务部门对企业隐藏收入、虚增成本、会计核算失误等问题的关注，存在偷逃税款、纳税申报不准确及被纳税调整的较高风险"),
        QStringLiteral("毛利率为负数，有可能引起税务机关对企业隐藏收入、虚增成本、会计核算失误等问题的关注，存在偷逃税款、纳税申报不准确及被纳税调整的较高风险"),
    };
}

// Drops the accounting-error cause and the warning of tax adjustment found in the large-revenue
// pool, and rates the risk as ordinary to match level 1.
QStringList GmNegativeSmallPool()
{
    return {
        QStringLiteral("毛利率为负数，可能引发税务机关对企业隐藏收入、虚增成本等问题的关注，但由于整体收入水平规模有限，税务风险等级一般"),
        QStringLiteral("毛利率为负数，有可能引发税务机关对公司隐藏收入、虚增成本等问题的关注，但由于整体收入水平规模有限，税务风险等级一般"),
        QStringLiteral("毛利率为负数，有可能引发税务部门对企业隐藏收入、虚增成本等问题的关注，但由于整体收入水平规模有限，税务风险等级一般"),
        QStringLiteral("毛利率为负数，有可能引起税务机关对企业隐藏收入、虚增成本等问题的关注，但由于整体收入水平规模有限，税务风险等级一般"),
        QStringLiteral("毛利率为负数，有可能引发税务机关对企业隐藏收入、虚增成本等问题的关注，但因为整体收入水平规模有限，税务风险等级一般"),
    };
}

// Same message as for a negative margin, but the text states a margin of 0, so the two pools
// cannot be exchanged.
QStringList GmZeroLargePool()
{
    return {
        QStringLiteral("毛利率为 0，可能引发税务机关对企业隐藏收入、虚增成本、会计核算失误等问题的关注，存在偷逃税款、纳税申报不准确及被纳税调整的较高风险"),
        QStringLiteral("毛利率为 0，有可能引发税务机关对公司隐藏收入、虚增成本、会计核算失误等问题的关注，存在偷逃税款、纳税申报不准确及被纳税调整的较高风险"),
        QStringLiteral("毛利率为 0，有可能引发税务部门对企业隐藏收入、虚增成本、会计核算失误等问题的关注，存在偷逃税款、纳税申报不准确及被纳税调整的较高风险"),
        QStringLiteral("毛利率为 0，有可能引起税务机关对企业隐藏收入、虚增成本、会计核算失误等问题的关注，存在偷逃税款、纳税申报不准确及被纳税调整的较高风险"),
    };
}

QStringList GmZeroSmallPool()
{
    return {
        QStringLiteral("毛利率为 0，可能引发税务机关对企业隐藏收入、虚增成本等问题的关注，但由于整体收入水平规模有限，税务风险等级一般"),
        QStringLiteral("毛利率为 0，有可能引发税务机关对公司隐藏收入、虚增成本等问题的关注，但由于整体收入水平规模有限，税务风险等级一般"),
        QStringLiteral("毛利率为 0，有可能引发税务部门对企业隐藏收入、虚增成本等问题的关注，但由于整体收入水平规模有限，税务风险等级一般"),
        QStringLiteral("毛利率为 0，有可能引起税务机关对企业隐藏收入、虚增成本等问题的关注，但由于整体收入水平规模有限，税务风险等级一般"),
        QStringLiteral("毛利率为 0，有可能引发税务机关对企业隐藏收入、虚增成本等问题的关注，但因为整体收入水平规模有限，税务风险等级一般"),
    };
}

// Claims that cost is zero, which is true only for a margin of exactly 100 %.
QStringList GmFullLargePool()
{
    return {
        QStringLiteral("毛利率 100% 说明收入等于毛利（成本为零），可能存在未如实核算成本、隐瞒关联交易或虚增收入（如为吸引投资、获取贷款而粉饰报表）等问题，易引发税务对虚增利润、少缴税款的核查风险"),
        QStringLiteral("毛利率 100% 表明收入等于毛利（成本为零），有可能存在未如实核算成本、隐瞒关联交易或虚增收入（如为吸引投资、获取贷款而粉饰报表）等问题，易引发税务对虚增利润、少缴税款的核查风险"),
        QStringLiteral("毛利率 100% 说明收入等于毛利（成本为零），有可能存在未如实核算成本、隐瞒关联交易或虚增收入（如为吸引投资、获取贷款而粉饰报表）等问题，易引起税务对虚增利润、少缴税款的核查风险"),
        QStringLiteral("毛利率 100% 说明收入等于毛利（成本为零），有可能存在未如实核算成本、隐瞒关联交易或虚增收入（如为吸引投资、获取贷款而粉饰报表）等情况，易引发税务对虚增利润、少缴税款的核查风险"),
        QStringLiteral("毛利率 100% 说明收入等于毛利（成本为零），有可能存在未如实核算成本、隐瞒关联交易或虚增收入（如为吸引投资、获取贷款而粉饰报表）等问题，易引发税务对虚增利润、少缴税款的检查风险"),
        QStringLiteral("毛利率 100% 表明收入等于毛利（成本为零），可能存在未如实核算成本、隐瞒关联交易或虚增收入（如为吸引投资、获取贷款而粉饰报表）等问题，易引起税务对虚增利润、少缴税款的核查风险"),
    };
}

// Unlike the large-revenue version it offers a harmless cause, services without material cost, and
// calls the risk relatively low. Its branch still returns level 1, not 0.
QStringList GmFullSmallPool()
{
    return {
        QStringLiteral("毛利率 100% 说明收入等于毛利（成本为零），并且由于收入规模有限，说明企业可能是提供无实体成本的服务（如纯咨询或技术服务）、偶发性交易或成本核算不规范所致，总体税务风险相对较低"),
        QStringLiteral("毛利率 100% 说明收入等于毛利（成本为零），并且由于收入规模有限，说明公司有可能是提供无实体成本的服务（如纯咨询或技术服务）、偶发性交易或成本核算不规范所致，总体税务风险相对较低"),
        QStringLiteral("毛利率 100% 表明收入等于毛利（成本为零），并且由于收入规模有限，表明企业有可能是提供无实体成本的服务（如纯咨询或技术服务）、偶发性交易或成本核算不规范所致，总体税务风险相对较低"),
        QStringLiteral("毛利率 100% 说明收入等于毛利（成本为零），并且因为收入规模有限，说明企业有可能是提供无实体成本的服务（如纯咨询或技术服务）、偶发性交易或成本核算不规范所致，总体税务风险相对较低"),
        QStringLiteral("毛利率 100% 说明收入等于毛利（成本为零），并且由于收入规模不大，说明企业有可能是提供无实体成本的服务（如纯咨询或技术服务）、偶发性交易或成本核算不规范所致，总体税务风险相对较低"),
        QStringLiteral("毛利率 100% 表明收入等于毛利（成本为零），并且由于收入规模有限，表明公司可能是提供无实体成本的服务（如纯咨询或技术服务）、偶发性交易或成本核算不规范所致，总体税务风险相对较低"),
    };
}

// Independent of revenue size, as the sentence reports a low risk and goes with level 0.
QStringList GmWithinPool()
{
    return {
        QStringLiteral("毛利率在行业正常范围内，说明产品或服务盈利能力与行业水平匹配，通常情况下税务风险偏低"),
        QStringLiteral("毛利率在行业正常范围内，表明产品或服务盈利能力与行业水平匹配，一般情况下税务风险偏低"),
        QStringLiteral("毛利率在行业正常范围内，表明产品或服务盈利能力与行业水平匹配，通常情况下税务风险较低"),
        QStringLiteral("毛利率在行业正常范围内，说明产品或服务盈利能力与行业水平匹配，一般情况下税务风险较低"),
        QStringLiteral("毛利率在行业正常范围内，表明产品或服务盈利能力与行业水平匹配，通常情况下税务风险偏低"),
    };
}

// Speaks of a certain tax risk only, because this band returns level 1 even when revenue is large.
QStringList GmSlightlyAboveLargePool()
{
    return {
        QStringLiteral("毛利率略高于行业正常水平上限，可能表明企业产品附加值高、成本控制能力强或存在定价优势；但也可能隐含收入虚增、成本少计等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），有一定的税务风险"),
        QStringLiteral("毛利率略高于行业正常水平上限，有可能表明公司产品附加值高、成本控制能力强或存在定价优势；但也有可能隐含收入虚增、成本少计等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），有一定的税务风险"),
        QStringLiteral("毛利率略高于行业正常水平上限，有可能表明企业产品附加值高、成本控制能力强或存在定价优势；但也有可能隐含收入虚增、成本少计等情况（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），有一定的税务风险"),
        QStringLiteral("毛利率略高于行业正常水平上限，有可能说明企业产品附加值高、成本控制能力强或存在定价优势；但也有可能隐含收入虚增、成本少计等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），有一定的税务风险"),
        QStringLiteral("毛利率略高于行业正常水平上限，有可能表明企业产品附加值高、成本控制能力强或存在定价优势；然而也有可能隐含收入虚增、成本少计等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），有一定的税务风险"),
    };
}

QStringList GmSlightlyAboveSmallPool()
{
    return {
        QStringLiteral("毛利率略高于行业正常水平上限，可能表明企业产品附加值高、成本控制能力强或存在定价优势；但也可能隐含收入虚增、成本少计等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），但由于整体收入较低，税务风险较小"),
        QStringLiteral("毛利率略高于行业正常水平上限，有可能表明公司产品附加值高、成本控制能力强或存在定价优势；但也有可能隐含收入虚增、成本少计等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），但由于整体收入较低，税务风险较小"),
        QStringLiteral("毛利率略高于行业正常水平上限，有可能表明企业产品附加值高、成本控制能力强或存在定价优势；但也有可能隐含收入虚增、成本少计等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），但因为整体收入较低，税务风险较小"),
        QStringLiteral("毛利率略高于行业正常水平上限，有可能表明企业产品附加值高、成本控制能力强或存在定价优势；但也有可能隐含收入虚增、成本少计等情况（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），但由于整体收入较低，税务风险较小"),
        QStringLiteral("毛利率略高于行业正常水平上限，有可能表明企业产品附加值高、成本控制能力强或存在定价优势；但也有可能隐含收入虚增、成本少计等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），但由于整体收入较低，税务风险不大"),
    };
}

// For margins at or beyond 1.2 times the high bound. Here large revenue does raise the level to 2,
// and the text says the risk is high.
QStringList GmClearlyHighLargePool()
{
    return {
        QStringLiteral("毛利率明显偏高，可能说明企业产品具有强竞争力、成本控制极佳或存在独特定价优势，但也可能隐含收入虚增、成本隐瞒等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），税务风险较高"),
        QStringLiteral("毛利率明显偏高，有可能说明公司产品具有强竞争力、成本控制极佳或存在独特定价优势，但也有可能隐含收入虚增、成本隐瞒等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），税务风险较高"),
        QStringLiteral("毛利率明显偏高，有可能表明企业产品具有强竞争力、成本控制极佳或存在独特定价优势，但也有可能隐含收入虚增、成本隐瞒等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），税务风险较高"),
        QStringLiteral("毛利率明显偏高，有可能说明企业产品具有强竞争力、成本控制极佳或存在独特定价优势，但也有可能隐含收入虚增、成本隐瞒等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），税务风险偏高"),
        QStringLiteral("毛利率明显偏高，有可能说明企业产品具有强竞争力、成本控制极佳或存在独特定价优势，但也有可能隐含收入虚增、成本隐瞒等情况（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），税务风险较高"),
    };
}

QStringList GmClearlyHighSmallPool()
{
    return {
        QStringLiteral("毛利率明显偏高，可能说明企业产品具有强竞争力、成本控制极佳或存在独特定价优势，但也可能隐含收入虚增、成本隐瞒等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），但由于整体收入较低，税务风险较小"),
        QStringLiteral("毛利率明显偏高，有可能说明公司产品具有强竞争力、成本控制极佳或存在独特定价优势，但也有可能隐含收入虚增、成本隐瞒等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），但由于整体收入较低，税务风险较小"),
        QStringLiteral("毛利率明显偏高，有可能表明企业产品具有强竞争力、成本控制极佳或存在独特定价优势，但也有可能隐含收入虚增、成本隐瞒等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），但由于整体收入较低，税务风险较小"),
        QStringLiteral("毛利率明显偏高，有可能说明企业产品具有强竞争力、成本控制极佳或存在独特定价优势，但也有可能隐含收入虚增、成本隐瞒等问题（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），但因为整体收入较低，税务风险较小"),
        QStringLiteral("毛利率明显偏高，有可能说明企业产品具有强竞争力、成本控制极佳或存在独特定价优势，但也有可能隐含收入虚增、成本隐瞒等情况（如为吸引投资、获取贷款等粉饰报表；或存在卖发票等虚开行为），但由于整体收入较低，税务风险较小"),
    };
}

// One pool for both sizes: a margin just under the range is mostly put down to weak cost control
// or pricing, with level 1 in either case.
QStringList GmSlightlyBelowPool()
{
    return {
        QStringLiteral("毛利率比行业正常水平下限稍低，可能表明企业成本控制能力较弱、定价竞争力不足或面临阶段性经营压力，通常税务风险较低，但需关注是否存在虚增成本等异常情况"),
        QStringLiteral("毛利率比行业正常水平下限稍低，有可能表明公司成本控制能力较弱、定价竞争力不足或面临阶段性经营压力，通常税务风险较低，但需关注是否存在虚增成本等异常情况"),
        QStringLiteral("毛利率比行业正常水平下限稍低，有可能表明企业成本控制能力较弱、定价竞争力不足或面临阶段性经营压力，一般税务风险较低，但需关注是否存在虚增成本等异常情况"),
        QStringLiteral("毛利率比行业正常水平下限稍低，有可能表明企业成本控制能力较弱、定价竞争力不足或面临阶段性经营压力，通常税务风险较低，但需重视是否存在虚增成本等异常情况"),
        QStringLiteral("毛利率比行业正常水平下限稍低，有可能表明企业成本控制能力较弱、定价竞争力不足或面临阶段性经营压力，通常税务风险较低，但需关注是否存在虚增成本等异常情况"),
    };
}

// Rates the risk as high, in contrast to the slightly-below pool, which treats the shortfall as
// mainly a business matter.
QStringList GmFarBelowLargePool()
{
    return {
        QStringLiteral("毛利率远低于行业正常水平下限，可能表明企业成本控制能力差、定价策略失当或经营效率低下，也可能存在虚增成本、隐瞒收入等问题，税务风险较高"),
        QStringLiteral("毛利率远低于行业正常水平下限，有可能表明公司成本控制能力差、定价策略失当或经营效率低下，也有可能存在虚增成本、隐瞒收入等问题，税务风险较高"),
        QStringLiteral("毛利率远低于行业正常水平下限，有可能表明企业成本控制能力差、定价策略失当或经营效率低下，也有可能存在虚增成本、隐瞒收入等问题，税务风险偏高"),
        QStringLiteral("毛利率远低于行业正常水平下限，有可能表明企业成本控制能力差、定价策略失当或经营效率低下，也有可能存在虚增成本、隐瞒收入等情况，税务风险较高"),
        QStringLiteral("毛利率远低于行业正常水平下限，有可能说明企业成本控制能力差、定价策略失当或经营效率低下，也有可能存在虚增成本、隐瞒收入等问题，税务风险较高"),
    };
}

QStringList GmFarBelowSmallPool()
{
    return {
        QStringLiteral("毛利率远低于行业正常水平下限，可能表明企业成本控制能力差、定价策略失当或经营效率低下，也可能存在虚增成本、隐瞒收入等问题，但由于整体收入较低，税务风险较小"),
        QStringLiteral("毛利率远低于行业正常水平下限，有可能表明公司成本控制能力差、定价策略失当或经营效率低下，也有可能存在虚增成本、隐瞒收入等问题，但由于整体收入较低，税务风险较小"),
        QStringLiteral("毛利率远低于行业正常水平下限，有可能表明企业成本控制能力差、定价策略失当或经营效率低下，也有可能存在虚增成本、隐瞒收入等问题，但因为整体收入较低，税务风险较小"),
        QStringLiteral("毛利率远低于行业正常水平下限，有可能表明企业成本控制能力差、定价策略失当或经营效率低下，也有可能存在虚增成本、隐瞒收入等情况，但由于整体收入较低，税务风险较小"),
        QStringLiteral("毛利率远低于行业正常水平下限，有可能表明企业成本控制能力差、定价策略失当或经营效率低下，也有可能存在虚增成本、隐瞒收入等问题，但由于整体收入较低，税务风险不大"),
    };
}

// Speaks of a burden that stays negative over a long time; the function sees a single ratio, so
// the condition is left to the reader of the text.
QStringList VatNegativeLargePool()
{
    return {
        QStringLiteral("增值税税负率如长期为负数，可能引发税务机关对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，税务风险较高"),
        QStringLiteral("增值税税负率如长期为负数，有可能引发税务机关对公司虚增进项税额、隐瞒销售收入等问题的关注，进而使公司面临补缴税款、加收滞纳金、罚款等问题，税务风险较高"),
        QStringLiteral("增值税税负率如长期为负数，有可能引发税务部门对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，税务风险较高"),
        QStringLiteral("增值税税负率如长期为负数，有可能引起税务机关对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，税务风险较高"),
        QStringLiteral("增值税税负率如长期为负数，有可能引发税务机关对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，税务风险偏高"),
    };
}

QStringList VatNegativeSmallPool()
{
    return {
        QStringLiteral("增值税税负率如长期为负数，可能引发税务机关对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，但由于整体收入规模有限，税务风险一般"),
        QStringLiteral("增值税税负率如长期为负数，有可能引发税务机关对公司虚增进项税额、隐瞒销售收入等问题的关注，进而使公司面临补缴税款、加收滞纳金、罚款等问题，但由于整体收入规模有限，税务风险一般"),
        QStringLiteral("增值税税负率如长期为负数，有可能引发税务部门对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，但由于整体收入规模有限，税务风险一般"),
        QStringLiteral("增值税税负率如长期为负数，有可能引起税务机关对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，但由于整体收入规模有限，税务风险一般"),
        QStringLiteral("增值税税负率如长期为负数，有可能引发税务机关对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，但因为整体收入规模有限，税务风险一般"),
    };
}

// Zero is reported as a risk of its own, even for an industry whose range would include 0.
QStringList VatZeroLargePool()
{
    return {
        QStringLiteral("增值税税负率如长期为 0，可能引发税务机关对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，税务风险较高"),
        QStringLiteral("增值税税负率如长期为 0，有可能引发税务机关对公司虚增进项税额、隐瞒销售收入等问题的关注，进而使公司面临补缴税款、加收滞纳金、罚款等问题，税务风险较高"),
        QStringLiteral("增值税税负率如长期为 0，有可能引发税务部门对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，税务风险较高"),
        QStringLiteral("增值税税负率如长期为 0，有可能引起税务机关对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，税务风险较高"),
        QStringLiteral("增值税税负率如长期为 0，有可能引发税务机关对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，税务风险偏高"),
    };
}

QStringList VatZeroSmallPool()
{
    return {
        QStringLiteral("增值税税负率如长期为 0，可能引发税务机关对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，但由于整体收入规模有限，税务风险一般"),
        QStringLiteral("增值税税负率如长期为 0，有可能引发税务机关对公司虚增进项税额、隐瞒销售收入等问题的关注，进而使公司面临补缴税款、加收滞纳金、罚款等问题，但由于整体收入规模有限，税务风险一般"),
        QStringLiteral("增值税税负率如长期为 0，有可能引发税务部门对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，但由于整体收入规模有限，税务风险一般"),
        QStringLiteral("增值税税负率如长期为 0，有可能引起税务机关对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，但由于整体收入规模有限，税务风险一般"),
        QStringLiteral("增值税税负率如长期为 0，有可能引发税务机关对企业虚增进项税额、隐瞒销售收入等问题的关注，进而使企业面临补缴税款、加收滞纳金、罚款等问题，但因为整体收入规模有限，税务风险一般"),
    };
}

// Goes with level 0 for both revenue sizes.
QStringList VatWithinPool()
{
    return {
        QStringLiteral("增值税税负率处于合理区间，说明企业增值税纳税情况与行业平均水平或自身经营状况基本匹配，税务上通常不存在明显风险"),
        QStringLiteral("增值税税负率处于合理区间，表明公司增值税纳税情况与行业平均水平或自身经营状况基本匹配，税务上通常不存在明显风险"),
        QStringLiteral("增值税税负率处于合理区间，说明公司增值税纳税情况与行业平均水平或自身经营状况基本匹配，税务上一般不存在明显风险"),
        QStringLiteral("增值税税负率处于合理区间，说明公司增值税纳税情况与行业平均水平或自身经营状况基本匹配，税务上通常不存在显著风险"),
        QStringLiteral("增值税税负率处于合理区间，表明企业增值税纳税情况与行业平均水平或自身经营状况基本匹配，税务上一般不存在明显风险"),
    };
}

// Used for burdens above 0 and under the low bound; negative and zero burdens have their own
// pools.
QStringList VatBelowLargePool()
{
    return {
        QStringLiteral("增值税税负率比行业水平明显偏低，可能说明企业存在虚增进项、隐瞒收入等问题，如长期偏低易引起被税务机关核查并面临补税、罚款风险，应引起关注"),
        QStringLiteral("增值税税负率比行业水平明显偏低，有可能说明公司存在虚增进项、隐瞒收入等问题，如长期偏低易引起被税务机关核查并面临补税、罚款风险，应引起关注"),
        QStringLiteral("增值税税负率比行业水平明显偏低，有可能说明企业存在虚增进项、隐瞒收入等问题，如长期偏低易引起被税务部门核查并面临补税、罚款风险，应引起关注"),
        QStringLiteral("增值税税负率比行业水平明显偏低，有可能表明企业存在虚增进项、隐瞒收入等问题，如长期偏低易引起被税务机关核查并面临补税、罚款风险，应引起关注"),
        QStringLiteral("增值税税负率比行业水平明显偏低，有可能说明企业存在虚增进项、隐瞒收入等情况，如长期偏低易引起被税务机关核查并面临补税、罚款风险，应引起关注"),
    };
}

QStringList VatBelowSmallPool()
{
    return {
        QStringLiteral("增值税税负率比行业水平明显偏低，可能说明企业存在虚增进项、隐瞒收入等问题，但由于整体收入规模有限，风险等级一般"),
        QStringLiteral("增值税税负率比行业水平明显偏低，有可能说明公司存在虚增进项、隐瞒收入等问题，但由于整体收入规模有限，风险等级一般"),
        QStringLiteral("增值税税负率比行业水平明显偏低，有可能表明企业存在虚增进项、隐瞒收入等问题，但由于整体收入规模有限，风险等级一般"),
        QStringLiteral("增值税税负率比行业水平明显偏低，有可能说明企业存在虚增进项、隐瞒收入等问题，但因为整体收入规模有限，风险等级一般"),
        QStringLiteral("增值税税负率比行业水平明显偏低，有可能说明企业存在虚增进项、隐瞒收入等情况，但由于整体收入规模有限，风险等级一般"),
    };
}

// Points to falsely issued sales invoices as a possible cause, which is why a burden that is too
// high can reach level 2 as well.
QStringList VatAboveLargePool()
{
    return {
        QStringLiteral("企业增值税税负率较高，可能是存在高毛利业务、进项发票获取困难等合理情况，也可能是虚开销售发票导致，税务上可能面临被认定为虚开发票而受处罚的风险"),
        QStringLiteral("公司增值税税负率较高，有可能是存在高毛利业务、进项发票获取困难等合理情况，也有可能是虚开销售发票导致，税务上有可能面临被认定为虚开发票而受处罚的风险"),
        QStringLiteral("企业增值税税负率较高，有可能是存在高毛利业务、进项发票获取困难等合理情况，也有可能是虚开销售发票造成，税务上有可能面临被认定为虚开发票而受处罚的风险"),
        QStringLiteral("企业增值税税负率偏高，有可能是存在高毛利业务、进项发票获取困难等合理情况，也有可能是虚开销售发票导致，税务上有可能面临被认定为虚开发票而受处罚的风险"),
    };
}

// Gives other causes than the large-revenue pool, namely incomplete input deduction or an
// unsuitable tax method, and no false invoicing.
QStringList VatAboveSmallPool()
{
    return {
        QStringLiteral("增值税税负率比行业水平明显偏高，可能说明企业存在进项抵扣不充分、计税方法选择不当等问题，虽通常税务风险较低，但长期如此也可能因核算错误引发税务关注"),
        QStringLiteral("增值税税负率比行业水平明显偏高，有可能说明公司存在进项抵扣不充分、计税方法选择不当等问题，虽通常税务风险较低，但长期如此也有可能因核算错误引发税务关注"),
        QStringLiteral("增值税税负率比行业水平明显偏高，有可能表明企业存在进项抵扣不充分、计税方法选择不当等问题，虽通常税务风险较低，但长期如此也有可能因核算错误引发税务关注"),
        QStringLiteral("增值税税负率比行业水平明显偏高，有可能说明企业存在进项抵扣不充分、计税方法选择不当等问题，虽一般税务风险较低，但长期如此也有可能因核算错误引发税务关注"),
        QStringLiteral("增值税税负率比行业水平明显偏高，有可能说明企业存在进项抵扣不充分、计税方法选择不当等问题，虽通常税务风险较低，但长期如此也有可能因核算错误引起税务关注"),
    };
}

// Sets the level and draws the sentence in one step, so that no return path can deliver a text
// with another branch's level. The pool is bound for the duration of the call, which lets callers
// pass temporaries.
QString Written(const QStringList &pool, int level, int &riskLevel)
{
    riskLevel = level;
    return TaxRiskSupport::Draw(pool);
}

} // namespace

namespace RatioSupport {

// Decides between the large and small pools and between level 2 and level 1 for all three ratios,
// so moving the threshold shifts expense ratio, gross margin and VAT burden together.
bool LargeRevenue(const FinancialStatementSet &statements)
{
    const double revenue = TaxRiskSupport::ReportingValue(statements.figures, IncomeLine::Revenue);
    // The limit is scaled to the unit instead of converting the revenue; any unit other than yuan
    // is read as 万元. The comparison is strict: 300000 yuan is not large, 300001 is, and 45 in 万元
    // is large because it exceeds 30. Negative or NaN revenue counts as not large.
    return revenue > (TaxRiskSupport::IsYuan(statements.unit) ? 300000.0 : 30.0);
}

} // namespace RatioSupport

// Walks from the special margins to the bands around the industry range. With bounds of 0.25 and
// 0.5 the cut-offs are 0.175 and 0.6: 0.55 is slightly above, 0.65 clearly high, 0.2 slightly
// below and 0.15 far below. The two near bands always give level 1, while the far ones give 2 or 1
// by revenue.
QString TaxRiskTexts::RatioTaxRiskGrossMargin(const FinancialStatementSet &statements, double ratio, int &riskLevel,
                                              IndustryIndex industry)
{
    // The bounds are used as BenchmarkValue returns them, without the single-precision step of the
    // expense ratio, so a margin equal to a bound counts as normal.
    const double low = BenchmarkValue(TaxHealthBenchmarks::kGrossMarginLow, industry);
    const double high = BenchmarkValue(TaxHealthBenchmarks::kGrossMarginHigh, industry);
    const bool large = RatioSupport::LargeRevenue(statements);
    const int heavy = large ? 2 : 1;
    // A loss at gross level takes the size-dependent level, whereas a negative expense ratio is
    // treated as a data question with level 0.
    if (ratio < 0.0)
        return Written(large ? GmNegativeLargePool() : GmNegativeSmallPool(), heavy, riskLevel);
    // Zero and 100 % must be tested before the range and its bands, which would otherwise describe
    // them as merely low or high.
    if (ratio == 0.0)
        return Written(large ? GmZeroLargePool() : GmZeroSmallPool(), heavy, riskLevel);
    // Exact comparison; a margin of 0.999 is left to the bands below.
    if (ratio == 1.0)
        return Written(large ? GmFullLargePool() : GmFullSmallPool(), heavy, riskLevel);
    // Above 100 % the cost was printed or booked negative: a figure to
    // check, never the strengths of a high margin.
    if (!GrossMarginPossible(ratio))
        return Written({QStringLiteral("毛利率一般不超过 100%，因为营业成本通常为正数，请检查核实营业成本是否存在数据异常")}, 0,
                       riskLevel);
    // Inclusive at both ends, so the neighbouring bands start strictly outside the bounds.
    if (low <= ratio && ratio <= high)
        return Written(GmWithinPool(), 0, riskLevel);
    // The 1.2 is a factor on the bound, not 20 percentage points. For a high bound of 0.9 the
    // cut-off is 1.08, so margins between 0.9 and 1 all stay in this band and the clearly-high one
    // is never reached.
    if (high < ratio && ratio < 1.2 * high)
        return Written(large ? GmSlightlyAboveLargePool() : GmSlightlyAboveSmallPool(), 1, riskLevel);
    // Takes the cut-off itself, which the previous test excludes, so no gap is left between the
    // two bands.
    if (ratio >= 1.2 * high)
        return Written(large ? GmClearlyHighLargePool() : GmClearlyHighSmallPool(), heavy, riskLevel);
    // The lower cut-off is exclusive: a margin equal to 0.7 times the low bound already falls
    // through to the far-below result.
    if (0.7 * low < ratio && ratio < low)
        return Written(GmSlightlyBelowPool(), 1, riskLevel);
    // Far below, and a ratio that is not a number.
    return Written(large ? GmFarBelowLargePool() : GmFarBelowSmallPool(), heavy, riskLevel);
}

QString TaxRiskTexts::RatioTaxRiskVatBurden(const FinancialStatementSet &statements, double ratio, int &riskLevel,
                                            IndustryIndex industry)
{
    const double low = BenchmarkValue(TaxHealthBenchmarks::kVatBurdenLow, industry);
    const double high = BenchmarkValue(TaxHealthBenchmarks::kVatBurdenHigh, industry);
    const bool large = RatioSupport::LargeRevenue(statements);
    const int heavy = large ? 2 : 1;
    // Negative and zero burdens leave here, so the remaining tests deal with positive ratios or
    // NaN.
    if (ratio < 0.0)
        return Written(large ? VatNegativeLargePool() : VatNegativeSmallPool(), heavy, riskLevel);
    if (ratio == 0.0)
        return Written(large ? VatZeroLargePool() : VatZeroSmallPool(), heavy, riskLevel);
    // Must follow the zero test; with a low bound of 0 it would otherwise accept a zero burden as
    // normal.
    if (low <= ratio && ratio <= high)
        return Written(VatWithinPool(), 0, riskLevel);
    if (ratio < low)
        return Written(large ? VatBelowLargePool() : VatBelowSmallPool(), heavy, riskLevel);
    // Not written as a plain fallthrough, because NaN also gets this far and must not be reported
    // as a high burden.
    if (ratio > high)
        return Written(large ? VatAboveLargePool() : VatAboveSmallPool(), heavy, riskLevel);
    return {};  // not a number: nothing to say, the level stays
}
