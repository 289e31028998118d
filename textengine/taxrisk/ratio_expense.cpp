/*
 * Grades the ratio of period expenses to revenue for tax risk and returns a Chinese sentence about
 * it, with a level from 0 to 2 written through a reference. The ratio is tested first against
 * fixed points (negative, zero, 100 %, above 100 %) and after that against the industry's normal
 * range. Where company size matters, revenue chooses between a large and a small wording and
 * between level 2 and level 1. The matching branch settles pool and level together, and
 * TaxRiskSupport::Draw then turns the pool into the returned text.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/ratio_support.h"
#include "textengine/taxrisk/tax_health_benchmarks.h"
#include "textengine/taxrisk/tax_risk_support.h"

namespace {

// The entries of a pool are rewordings of one message, so any of them must fit the level its
// branch sets. This one asks for the figures to be checked and names no tax risk, which goes with
// level 0.
QStringList ErNegativePool()
{
    return {
        QStringLiteral("期间费用率一般不为负数，因为期间费用（管理费用、销售费用、财务费用总和）通常为正数，请检查核实是否存在数据异常"),
        QStringLiteral("期间费用率一般不为负数，由于期间费用（管理费用、销售费用、财务费用总和）一般为正数，请检查核实是否存在数据异常"),
        QStringLiteral("期间费用率一般不为负数，因为期间费用（管理费用、销售费用、财务费用总和）一般为正数，请核查确认是否存在数据异常"),
        QStringLiteral("期间费用率一般不为负数，因为期间费用（管理费用、销售费用、财务费用总和）一般为正数，请检查核实是否存在数据错误"),
        QStringLiteral("期间费用率一般不为负数，因为期间费用（管理费用、销售费用、财务费用总和）一般为正值，请检查核实是否存在数据异常"),
    };
}

// Names under-reporting and fabricated accounts as possible consequences, so it belongs with level
// 2 and needs large revenue.
QStringList ErZeroLargePool()
{
    return {
        QStringLiteral("期间费用率为 0 说明期间费用总额为 0，可能是企业未开展经营而无费用产生，但也可能存在费用未如实核算、隐匿费用或虚增收入等问题(如为吸引投资或获取贷款而粉饰报表、虚开卖发票等)，税务上可能引发对企业存续合理性的关注，或涉及少缴税款、财务造假等风险"),
        QStringLiteral("期间费用率为 0 说明期间费用总额为 0，有可能是公司未开展经营而无费用产生，但也有可能存在费用未如实核算、隐匿费用或虚增收入等问题(如为吸引投资或获取贷款而粉饰报表、虚开卖发票等)，税务上有可能引发对公司存续合理性的关注，或涉及少缴税款、财务造假等风险"),
        QStringLiteral("期间费用率为 0 表明期间费用总额为 0，有可能是企业未开展经营而无费用产生，但也有可能存在费用未如实核算、隐匿费用或虚增收入等问题(如为吸引投资或获取贷款而粉饰报表、虚开卖发票等)，税务上有可能引发对企业存续合理性的关注，或涉及少缴税款、财务造假等风险"),
        QStringLiteral("期间费用率为 0 说明期间费用总额为 0，有可能是企业未开展经营而无费用产生，但也有可能存在费用未如实核算、隐匿费用或虚增收入等问题(如为吸引投资或获取贷款而粉饰报表、虚开卖发票等)，税务上有可能引起对企业存续合理性的关注，或涉及少缴税款、财务造假等风险"),
        QStringLiteral("期间费用率为 0 说明期间费用总额为 0，有可能是企业未开展经营而无费用产生，但也有可能存在费用未如实核算、隐匿费用或虚增收入等情况(如为吸引投资或获取贷款而粉饰报表、虚开卖发票等)，税务上有可能引发对企业存续合理性的关注，或涉及少缴税款、财务造假等风险"),
    };
}

// Lists the same causes as the large-revenue pool but ends by rating the risk as ordinary because
// revenue is small, in line with level 1.
QStringList ErZeroSmallPool()
{
    return {
        QStringLiteral("期间费用率为 0 说明期间费用总额为 0，可能是企业未开展经营而无费用产生，但也可能存在费用未如实核算、隐匿费用或虚增收入等问题(如为吸引投资或获取贷款而粉饰报表、虚开卖发票等)，但由于整体收入规模较小，税务风险等级一般"),
        QStringLiteral("期间费用率为 0 说明期间费用总额为 0，有可能是公司未开展经营而无费用产生，但也有可能存在费用未如实核算、隐匿费用或虚增收入等问题(如为吸引投资或获取贷款而粉饰报表、虚开卖发票等)，但由于整体收入规模较小，税务风险等级一般"),
        QStringLiteral("期间费用率为 0 表明期间费用总额为 0，有可能是企业未开展经营而无费用产生，但也有可能存在费用未如实核算、隐匿费用或虚增收入等问题(如为吸引投资或获取贷款而粉饰报表、虚开卖发票等)，但由于整体收入规模较小，税务风险等级一般"),
        QStringLiteral("期间费用率为 0 说明期间费用总额为 0，有可能是企业未开展经营而无费用产生，但也有可能存在费用未如实核算、隐匿费用或虚增收入等问题(如为吸引投资或获取贷款而粉饰报表、虚开卖发票等)，但因为整体收入规模较小，税务风险等级一般"),
        QStringLiteral("期间费用率为 0 说明期间费用总额为 0，有可能是企业未开展经营而无费用产生，但也有可能存在费用未如实核算、隐匿费用或虚增收入等情况(如为吸引投资或获取贷款而粉饰报表、虚开卖发票等)，但由于整体收入规模较小，税务风险等级一般"),
    };
}

// Explains the zero by a company that is not operating and names no risk, hence level 0.
QStringList ErZeroNoRevenuePool()
{
    return {
        QStringLiteral("期间费用和收入都为 0，可能是企业未开展经营而无收入费用产生导致"),
        QStringLiteral("期间费用和收入都为 0，有可能是公司未开展经营而无收入费用产生导致"),
        QStringLiteral("期间费用和收入都为 0，有可能是企业未开展经营而无收入费用产生造成"),
        QStringLiteral("期间费用和收入都为 0，可能是公司未开展经营而无收入费用产生造成"),
        QStringLiteral("期间费用和收入都为 0，有可能是企业未开展经营而无收入费用产生导致"),
    };
}

// Says that expenses equal revenue, which holds for a ratio of exactly 1.0 and for nothing near
// it.
QStringList ErFullLargePool()
{
    return {
        QStringLiteral("期间费用率 100% 说明期间费用等于营业收入，可能是企业经营困难导致，也可能存在费用列支不实、虚增费用等问题，长期如此易引发税务对多列费用、少缴税款的核查风险"),
        QStringLiteral("期间费用率 100% 说明期间费用等于营业收入，有可能是公司经营困难导致，也有可能存在费用列支不实、虚增费用等问题，长期如此易引发税务对多列费用、少缴税款的核查风险"),
        QStringLiteral("期间费用率 100% 说明期间费用等于营业收入，有可能是企业经营困难造成，也有可能存在费用列支不实、虚增费用等问题，长期如此易引发税务对多列费用、少缴税款的核查风险"),
        QStringLiteral("期间费用率 100% 表明期间费用等于营业收入，有可能是企业经营困难导致，也有可能存在费用列支不实、虚增费用等问题，长期如此易引发税务对多列费用、少缴税款的核查风险"),
        QStringLiteral("期间费用率 100% 说明期间费用等于营业收入，有可能是企业经营困难导致，也有可能存在费用列支不实、虚增费用等问题，长期如此易引起税务对多列费用、少缴税款的核查风险"),
        QStringLiteral("期间费用率 100% 说明期间费用等于营业收入，有可能是企业经营困难导致，也有可能存在费用列支不实、虚增费用等情况，长期如此易引发税务对多列费用、少缴税款的核查风险"),
    };
}

QStringList ErFullSmallPool()
{
    return {
        QStringLiteral("期间费用率 100% 说明期间费用等于营业收入，可能是企业经营困难导致，也可能存在费用列支不实、虚增费用等问题，但由于整体收入规模有限，税务风险等级一般"),
        QStringLiteral("期间费用率 100% 说明期间费用等于营业收入，有可能是公司经营困难导致，也有可能存在费用列支不实、虚增费用等问题，但由于整体收入规模有限，税务风险等级一般"),
        QStringLiteral("期间费用率 100% 说明期间费用等于营业收入，有可能是企业经营困难造成，也有可能存在费用列支不实、虚增费用等问题，但由于整体收入规模有限，税务风险等级一般"),
        QStringLiteral("期间费用率 100% 表明期间费用等于营业收入，有可能是企业经营困难导致，也有可能存在费用列支不实、虚增费用等问题，但由于整体收入规模有限，税务风险等级一般"),
        QStringLiteral("期间费用率 100% 说明期间费用等于营业收入，有可能是企业经营困难导致，也有可能存在费用列支不实、虚增费用等问题，但因为整体收入规模有限，税务风险等级一般"),
        QStringLiteral("期间费用率 100% 说明期间费用等于营业收入，有可能是企业经营困难导致，也有可能存在费用列支不实、虚增费用等情况，但由于整体收入规模有限，税务风险等级一般"),
    };
}

// Worded more strongly than the 100 % pool (重点核查 in place of 核查), yet it shares level 2, since the
// scale here ends there.
QStringList ErOverLargePool()
{
    return {
        QStringLiteral("期间费用率大于 100% 说明期间费用超过营业收入，可能是企业经营困难导致，也可能存在费用列支不实或虚增费用等问题，长期如此易引发税务对多列费用、少缴税款的重点核查风险"),
        QStringLiteral("期间费用率大于 100% 说明期间费用超过营业收入，有可能是公司经营困难导致，也有可能存在费用列支不实或虚增费用等问题，长期如此易引发税务对多列费用、少缴税款的重点核查风险"),
        QStringLiteral("期间费用率大于 100% 说明期间费用超过营业收入，有可能是企业经营困难造成，也有可能存在费用列支不实或虚增费用等问题，长期如此易引发税务对多列费用、少缴税款的重点核查风险"),
        QStringLiteral("期间费用率大于 100% 表明期间费用超过营业收入，有可能是企业经营困难导致，也有可能存在费用列支不实或虚增费用等问题，长期如此易引发税务对多列费用、少缴税款的重点核查风险"),
        QStringLiteral("期间费用率大于 100% 说明期间费用超过营业收入，有可能是企业经营困难导致，也有可能存在费用列支不实或虚增费用等问题，长期如此易引起税务对多列费用、少缴税款的重点核查风险"),
        QStringLiteral("期间费用率大于 100% 说明期间费用超过营业收入，有可能是企业经营困难导致，也有可能存在费用列支不实或虚增费用等情况，长期如此易引发税务对多列费用、少缴税款的重点核查风险"),
    };
}

QStringList ErOverSmallPool()
{
    return {
        QStringLiteral("期间费用率大于 100% 说明期间费用超过营业收入，可能是企业经营困难导致，也可能存在费用列支不实或虚增费用等问题，但由于整体收入规模有限，税务风险等级一般"),
        QStringLiteral("期间费用率大于 100% 说明期间费用超过营业收入，有可能是公司经营困难导致，也有可能存在费用列支不实或虚增费用等问题，但由于整体收入规模有限，税务风险等级一般"),
        QStringLiteral("期间费用率大于 100% 说明期间费用超过营业收入，有可能是企业经营困难造成，也有可能存在费用列支不实或虚增费用等问题，但由于整体收入规模有限，税务风险等级一般"),
        QStringLiteral("期间费用率大于 100% 表明期间费用超过营业收入，有可能是企业经营困难导致，也有可能存在费用列支不实或虚增费用等问题，但由于整体收入规模有限，税务风险等级一般"),
        QStringLiteral("期间费用率大于 100% 说明期间费用超过营业收入，有可能是企业经营困难导致，也有可能存在费用列支不实或虚增费用等问题，但因为整体收入规模有限，税务风险等级一般"),
        QStringLiteral("期间费用率大于 100% 说明期间费用超过营业收入，有可能是企业经营困难导致，也有可能存在费用列支不实或虚增费用等情况，但由于整体收入规模有限，税务风险等级一般"),
    };
}

// One pool serves both revenue sizes, because the message is that there is usually no tax risk.
QStringList ErWithinPool()
{
    return {
        QStringLiteral("期间费用率处于行业正常水平，说明企业费用控制能力与行业平均水平相当，经营状况相对稳健，通常无税务风险"),
        QStringLiteral("期间费用率处于行业正常水平，表明公司费用控制能力与行业平均水平相当，经营状况相对稳健，通常无税务风险"),
        QStringLiteral("期间费用率处于行业正常水平，说明公司费用控制能力与行业平均水平相当，经营状况相对稳健，一般无税务风险"),
        QStringLiteral("期间费用率处于行业正常水平，说明公司费用控制能力与行业平均水平相近，经营状况相对稳健，通常无税务风险"),
        QStringLiteral("期间费用率处于行业正常水平，说明公司费用控制能力与行业平均水平相当，经营状况较为稳健，通常无税务风险"),
    };
}

// Reached for ratios above 0 and under the low bound; a ratio of 0 has its own pools and would be
// wrongly described here.
QStringList ErBelowLargePool()
{
    return {
        QStringLiteral("期间费用率低于行业正常水平，可能表明企业费用控制高效，也可能存在费用核算不完整或虚开对外卖发票等情况，若属于后两种情形则存在较高税务风险"),
        QStringLiteral("期间费用率低于行业正常水平，有可能表明公司费用控制高效，也有可能存在费用核算不完整或虚开对外卖发票等情况，若属于后两种情形则存在较高税务风险"),
        QStringLiteral("期间费用率低于行业正常水平，有可能表明企业费用控制高效，也有可能存在费用核算不完整或虚开对外卖发票等情况，若属于后两种情形则存在偏高税务风险"),
        QStringLiteral("期间费用率低于行业正常水平，有可能说明企业费用控制高效，也有可能存在费用核算不完整或虚开对外卖发票等情况，若属于后两种情形则存在较高税务风险"),
        QStringLiteral("期间费用率低于行业正常水平，可能表明公司费用控制高效，也可能存在费用核算不完整或虚开对外卖发票等情况，若属于后两种情形则存在偏高税务风险"),
    };
}

QStringList ErBelowSmallPool()
{
    return {
        QStringLiteral("期间费用率低于行业正常水平，可能表明企业费用控制高效，也可能存在费用核算不完整或虚开对外卖发票等情况，但由于收入规模有限，税务风险一般"),
        QStringLiteral("期间费用率低于行业正常水平，有可能表明公司费用控制高效，也有可能存在费用核算不完整或虚开对外卖发票等情况，但由于收入规模有限，税务风险一般"),
        QStringLiteral("期间费用率低于行业正常水平，有可能表明企业费用控制高效，也有可能存在费用核算不完整或虚开对外卖发票等情况，但因为收入规模有限，税务风险一般"),
        QStringLiteral("期间费用率低于行业正常水平，有可能表明企业费用控制高效，也有可能存在费用核算不完整或虚开对外卖发票等情况，但由于收入规模不大，税务风险一般"),
        QStringLiteral("期间费用率低于行业正常水平，有可能说明企业费用控制高效，也有可能存在费用核算不完整或虚开对外卖发票等情况，但由于收入规模有限，税务风险一般"),
    };
}

// Reached for ratios over the high bound but under 1.0, because 1.0 and more are caught earlier.
QStringList ErAboveLargePool()
{
    return {
        QStringLiteral("期间费用率高于行业正常水平，可能表明企业费用控制较弱或存在虚增费用等情况，若为后者则存在较大税务风险"),
        QStringLiteral("期间费用率高于行业正常水平，有可能表明公司费用控制较弱或存在虚增费用等情况，若为后者则存在较大税务风险"),
        QStringLiteral("期间费用率高于行业正常水平，有可能说明企业费用控制较弱或存在虚增费用等情况，若为后者则存在较大税务风险"),
        QStringLiteral("期间费用率高于行业正常水平，可能说明公司费用控制较弱或存在虚增费用等情况，若为后者则存在较大税务风险"),
        QStringLiteral("期间费用率高于行业正常水平，有可能表明企业费用控制较弱或存在虚增费用等情况，若为后者则存在较大税务风险"),
    };
}

QStringList ErAboveSmallPool()
{
    return {
        QStringLiteral("期间费用率高于行业正常水平，可能表明企业费用控制较弱或存在虚增费用等情况，但由于收入规模有限，税务风险一般"),
        QStringLiteral("期间费用率高于行业正常水平，有可能表明公司费用控制较弱或存在虚增费用等情况，但由于收入规模有限，税务风险一般"),
        QStringLiteral("期间费用率高于行业正常水平，有可能表明企业费用控制较弱或存在虚增费用等情况，但因为收入规模有限，税务风险一般"),
        QStringLiteral("期间费用率高于行业正常水平，有可能表明企业费用控制较弱或存在虚增费用等情况，但由于收入规模不大，税务风险一般"),
        QStringLiteral("期间费用率高于行业正常水平，有可能说明企业费用控制较弱或存在虚增费用等情况，但由于收入规模有限，税务风险一般"),
    };
}

// The expense-ratio bounds are held in single precision: 0.35 reads as
// 0.3499999940395355, so a ratio of exactly 35 % lies above it.
double Single(double value)
{
    // Narrowing rounds to the nearest float and widening keeps that rounded value, so later
    // comparisons still run in double. The rounding can go either way: 0.1 becomes about
    // 0.1000000015, so as a low bound it puts a ratio of exactly 0.1 below the range, while 0.25
    // is unchanged.
    return static_cast<double>(static_cast<float>(value));
}

} // namespace

QString TaxRiskTexts::RatioTaxRiskExpenseRatio(const FinancialStatementSet &statements, double ratio,
                                               int &riskLevel, IndustryIndex industry)
{
    // Only the bounds are narrowed; the ratio stays a double. Narrowing both, or neither, would
    // change the result for ratios that sit exactly on a bound.
    const double low = Single(BenchmarkValue(TaxHealthBenchmarks::kExpenseRatioLow, industry));
    const double high = Single(BenchmarkValue(TaxHealthBenchmarks::kExpenseRatioHigh, industry));
    const bool large = RatioSupport::LargeRevenue(statements);
    const int heavy = large ? 2 : 1;
    QStringList pool;
    // Starts at the size-dependent level, so only the branches that carry no risk have to lower it
    // to 0.
    int level = heavy;
    // The fixed points must come before the range test: a ratio of 0 or 1 could otherwise be taken
    // as an ordinary low or high value and get the wrong text.
    if (ratio < 0.0) {
        pool = ErNegativePool();
        level = 0;
    } else if (ratio == 0.0) {
        // Not being large covers both small and absent revenue, so the figure itself is needed to
        // tell a trading company without expenses from an idle one.
        const double revenue = TaxRiskSupport::ReportingValue(statements.figures, IncomeLine::Revenue);
        if (large) {
            pool = ErZeroLargePool();
        } else if (revenue > 0.0) {
            pool = ErZeroSmallPool();
        } else {
            pool = ErZeroNoRevenuePool();
            level = 0;
        }
    } else if (ratio == 1.0) {
        // The comparison is exact. A ratio of 0.9999 falls through to the range test and is
        // normally described as above the range, not as 100 %.
        pool = large ? ErFullLargePool() : ErFullSmallPool();
    } else if (ratio > 1.0) {
        pool = large ? ErOverLargePool() : ErOverSmallPool();
    } else if (low <= ratio && ratio <= high) {
        // Both bounds are inclusive, measured against their single-precision values.
        pool = ErWithinPool();
        level = 0;
    } else if (ratio < low) {
        pool = large ? ErBelowLargePool() : ErBelowSmallPool();
    } else if (ratio > high) {
        pool = large ? ErAboveLargePool() : ErAboveSmallPool();
    } else {
        // NaN fails each comparison above. The result is an empty string and riskLevel keeps what
        // the caller put there, so the caller should initialise it.
        return {};  // not a number
    }
    // The output is written only once a pool has been chosen, so level and text always belong to
    // the same branch.
    riskLevel = level;
    return TaxRiskSupport::Draw(pool);
}
