/*
 * Words four profitability ratios as Chinese report sentences by comparing each with an industry
 * range. A public method keeps its phrasings in a table, works out a lower and an upper bound from
 * the industry's benchmarks and hands both to InterpretProfitability, which sorts the value into
 * one of four bands. InterpretRatio then adds the change clause and draws one phrasing of that
 * band. Margins are fractions, so 0.06 stands for 6 %. The tables are built at a method's first
 * call and only read afterwards.
 */
#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/phrases/industry_benchmarks.h"
#include "textengine/phrases/ratio_range.h"
#include "textengine/phrases/ratio_interpretation_scheme.h"

namespace {

// The tables fill these fields by position, from the worst band to the best. All four have the
// same type, so a changed order would still compile and would swap the wording of the bands.
struct ProfitabilityPools
{
    // Drawn with the still-word switched off for the whole case, so the still flag of its entries
    // has no effect.
    std::vector<RatioPhrasing> farBelow;
    std::vector<RatioPhrasing> below;
    std::vector<RatioPhrasing> within;
    std::vector<RatioPhrasing> above;
};

// A value of 0 or below is far below whatever the bounds; far-below phrasings
// carry no still-word.
QString InterpretProfitability(const char *name, double value, bool hasComparison, double comparisonValue,
                               double lower, double upper, ButWhen aboveButWhen, const ProfitabilityPools &pools)
{
    const QString changeName = QString::fromUtf8(name);
    // Tested first because such a value can also lie under the lower bound, where the milder
    // wording would take it: with bounds of 0.03 and 0.21, -0.05 is far below and 0.02 is below. A
    // rise from -0.10 to -0.05 gives "但" and then a phrasing without "依旧".
    if (value <= 0.0)
        return InterpretRatio(changeName, value, hasComparison, comparisonValue, {ButWhen::Rose, false, pools.farBelow});
    // The connector rule is the caller's choice in this band alone. An unchanged high value reads
    // "同时" under Fell and "但" under DidNotRise.
    if (value > upper)
        return InterpretRatio(changeName, value, hasComparison, comparisonValue, {aboveButWhen, true, pools.above});
    // A rise contrasts with a level that is still low: a net margin of 0.02 after 0.01, under a
    // lower bound of 0.03, can read "但净利率依旧较低…". After a fall or without a change it reads "同时"
    // and has no still-word.
    if (value < lower)
        return InterpretRatio(changeName, value, hasComparison, comparisonValue, {ButWhen::Rose, true, pools.below});
    // Takes the two bounds themselves, and also a NaN, for which the three tests above are false.
    return InterpretRatio(changeName, value, hasComparison, comparisonValue, {ButWhen::Fell, true, pools.within});
}

// The seven far-below endings the three margins share, after their own name.
std::vector<RatioPhrasing> MarginFarBelow(const char *name)
{
    // The phrasings keep the pointer and not a copy of the text, so name must outlive each table
    // made from this list. The callers pass string literals, which last as long as the program.
    return {
        {name, false, "远低于行业，盈利模式存疑"},
        {name, false, "显著低于行业均值，盈利模式可持续性存疑"},
        {name, false, "大幅落后于行业水平，盈利模式有效性面临挑战"},
        {name, false, "与行业基准存在较大偏离，盈利模式合理性需重新审视"},
        {name, false, "显著低于行业平均水准，盈利模式商业可行性值得商榷"},
        {name, false, "远低于行业标杆企业，盈利模式竞争力亟待验证"},
        {name, false, "与行业常规水平差距悬殊，盈利模式底层逻辑存在缺陷"},
    };
}

} // namespace

QString FinancialTexts::InterpretReturnOnEquity(const FinancialStatementSet &, double value, bool hasComparison,
                                                double comparisonValue, IndustryIndex industry) const
{
    const char *N = "净资产收益率";
    // Carries its own space because start, still-word and ending are joined without a separator:
    // the result is "ROE 偏低…" or "ROE 依旧偏低…".
    const char *n = "ROE ";
    // The far-below entries start empty because their endings already contain the name of the
    // ratio; a name as start would print it twice.
    static const ProfitabilityPools pools = {
        {
            {"", false, "净资产收益率显著低于行业水平，表明企业利用股东权益获取收益能力极弱，可能处于亏损状态，未能为股东创造价值"},
            {"", false, "净资产收益率远低于行业，企业股东权益获利能力差，或现亏损"},
            {"", false, "净资产收益率显著低于行业均值，股东权益创利能力弱，或处亏损"},
            {"", false, "净资产收益率大幅低于行业，股东权益收益能力不足，或现亏损"},
            {"", false, "净资产收益率低于行业水平，股东权益获利能力弱，或未创造价值"},
            {"", false, "净资产收益率显著低于行业，股东权益收益差，或处于亏损状态"},
            {"", false, "净资产收益率远逊行业，股东权益创利弱，或存在亏损情况"},
        },
        {
            {N, true, "过低反映企业在盈利能力薄弱、资产运营低效或财务杠杆利用不足等方面存在问题，导致股东投入的回报水平低下"},
            {n, true, "偏低反映企业盈利能力、资产运营效率或杠杆运用存在短板，股东回报不足"},
            {n, true, "较低表明企业利用股东权益创造收益的能力偏弱"},
            {n, true, "偏低显示企业盈利、效率或杠杆方面存在不足，股东投入回报有限"},
            {n, true, "较低体现企业股东权益获利水平落后于行业"},
            {n, true, "偏低揭示企业资本回报能力不足，需提升盈利与运营效率"},
            {n, true, "较低说明股东投入产出效率不高，盈利能力有待加强"},
        },
        {
            {N, true, "处合理区间表明企业在盈利能力、资产运营效率及财务杠杆运用间实现平衡，保障股东投入回报的稳定性"},
            {n, true, "处于合理水平，反映企业盈利、运营效率与杠杆运用较为均衡"},
            {n, true, "适中表明企业股东权益回报稳定，经营与财务策略协调"},
            {n, true, "合理显示企业能为股东创造稳定且可持续的回报"},
            {n, true, "处于合理范围，体现企业盈利能力与资本结构相匹配"},
            {n, true, "适中揭示企业在盈利、效率与杠杆之间保持平衡"},
            {n, true, "合理说明股东投入获得了与行业相当的回报水平"},
        },
        {
            {N, true, "较高表明企业在盈利能力、资产运营效率或财务杠杆运用等方面具备显著优势，能以较少股东投入创造超额回报"},
            {n, true, "较高彰显企业在盈利、效率或杠杆上的显著优势"},
            {N, true, "较高反映企业盈利强、效率高或杠杆运用得当"},
            {n, true, "较高表明企业在盈利、运营效率及杠杆上优势突出"},
            {N, true, "较高体现企业盈利、效率或杠杆的显著优势"},
            {n, true, "较高凸显企业盈利能力或杠杆运用的竞争优势"},
            {N, true, "较高显示企业盈利、效率及杠杆的综合优势"},
        },
    };
    // The change clause gets the full name, also when the phrasing drawn after it starts with the
    // short one.
    return InterpretProfitability(N, value, hasComparison, comparisonValue,
                                  BenchmarkValue(IndustryBenchmarks::kReturnOnEquityLow, industry),
                                  BenchmarkValue(IndustryBenchmarks::kReturnOnEquityHigh, industry), ButWhen::Fell,
                                  pools);
}

QString FinancialTexts::InterpretNetMargin(const FinancialStatementSet &, double value, bool hasComparison,
                                           double comparisonValue, IndustryIndex industry) const
{
    const char *N = "净利率";
    static const ProfitabilityPools pools = {
        MarginFarBelow(N),
        {
            {N, true, "较低反映企业在成本失控、运营低效、定价能力薄弱等方面存在问题，导致利润转化能力不足"},
            {N, true, "偏低表明企业营收转化为净利润的能力不足，成本费用侵蚀利润较多"},
            {N, true, "较低说明企业在成本控制或定价方面存在短板，盈利空间受限"},
            {N, true, "偏低显示企业经营效率不高，利润转化能力落后于行业"},
            {N, true, "较低体现企业盈利质量一般，成本与费用负担偏重"},
            {N, true, "偏低揭示企业定价能力或成本管控有待加强"},
            {N, true, "较低表明企业每单位收入创造的净利润有限"},
        },
        {
            {N, true, "处合理范围表明企业在成本控制、运营效率及定价能力等方面保持平衡，具备稳定且可持续的利润转化能力"},
            {N, true, "处于合理水平，反映企业营收转化为利润的能力稳定"},
            {N, true, "适中说明企业成本费用管控与定价策略较为协调"},
            {N, true, "合理显示企业盈利能力与行业水平相当，经营较为稳健"},
            {N, true, "处于合理区间，体现企业利润转化能力具备可持续性"},
            {N, true, "适中揭示企业在成本、效率与定价之间保持平衡"},
            {N, true, "合理表明企业盈利质量稳定，利润空间适度"},
        },
        {
            {N, true, "较高体现企业在成本控制、运营效率、定价能力等方面具备显著优势，能将更多营收转化为实际利润"},
            {N, true, "较高表明企业营收转化为净利润的能力突出"},
            {N, true, "偏高说明企业成本费用管控出色，盈利空间充裕"},
            {N, true, "较高显示企业定价能力强，利润转化效率领先行业"},
            {N, true, "偏高揭示企业经营效率高，盈利质量较好"},
            {N, true, "较高体现企业具备较强的成本优势与盈利能力"},
            {N, true, "偏高表明企业每单位收入创造的净利润较多"},
        },
    };
    // One norm gives an uneven range, 3 points down and 15 points up. A norm of 0.06 makes 0.03 to
    // 0.21 reasonable, so 0.02 is below while 0.20 is still within.
    const double norm = BenchmarkValue(IndustryBenchmarks::kNetMarginNorm, industry);
    return InterpretProfitability(N, value, hasComparison, comparisonValue, norm - 0.03, norm + 0.15, ButWhen::Fell,
                                  pools);
}

// Differs from the other margins in its connector above the range. With a norm of 0.08, an
// unchanged 0.20 can read "但利润率依旧较高…", where the net margin rule would give "同时" without a
// still-word.
QString FinancialTexts::InterpretProfitMargin(const FinancialStatementSet &, double value, bool hasComparison,
                                              double comparisonValue, IndustryIndex industry) const
{
    const char *N = "利润率";
    static const ProfitabilityPools pools = {
        MarginFarBelow(N),
        {
            {N, true, "较低反映企业在成本管控失效、定价能力薄弱、运营效率低下或市场竞争中处于劣势，导致利润空间被挤压"},
            {N, true, "偏低表明企业营业利润空间受到成本与费用的明显挤压"},
            {N, true, "较低说明企业定价能力或成本管控存在不足，盈利水平偏弱"},
            {N, true, "偏低显示企业运营效率不高，在市场竞争中处于不利地位"},
            {N, true, "较低体现企业主营业务盈利能力落后于行业"},
            {N, true, "偏低揭示企业利润空间有限，需优化成本结构与定价策略"},
            {N, true, "较低表明企业经营获利能力有待提升"},
        },
        {
            {N, true, "较合理表明企业在成本控制、定价策略及运营效率间实现平衡，具备稳定且可持续的盈利水平"},
            {N, true, "处于合理水平，反映企业主营业务盈利能力稳定"},
            {N, true, "适中说明企业成本控制与定价策略协调有效"},
            {N, true, "合理显示企业营业利润空间与行业水平相当"},
            {N, true, "处于合理区间，体现企业盈利水平具备可持续性"},
            {N, true, "适中揭示企业在成本、定价与效率之间保持平衡"},
            {N, true, "合理表明企业经营获利能力稳健"},
        },
        {
            {N, true, "较高体现企业在成本控制、定价策略、运营效率或产品竞争力等方面具备显著优势，能以较低投入获取较高利润"},
            {N, true, "较高表明企业主营业务盈利能力突出"},
            {N, true, "偏高说明企业成本控制与定价能力出色，利润空间充裕"},
            {N, true, "较高显示企业产品竞争力强，营业利润水平领先行业"},
            {N, true, "偏高揭示企业运营效率高，能以较低投入获取较高利润"},
            {N, true, "较高体现企业在市场竞争中具备明显优势"},
            {N, true, "偏高表明企业经营获利能力强劲"},
        },
    };
    // The lower bound scales with the norm, while the upper one lies a fixed 10 points over it:
    // 0.08 gives 0.06 to 0.18, and 0.40 gives 0.30 to 0.50.
    const double norm = BenchmarkValue(IndustryBenchmarks::kOperatingProfitMarginNorm, industry);
    // Reversed above the range: equal values read "但" with the still-word here.
    return InterpretProfitability(N, value, hasComparison, comparisonValue, 0.75 * norm, norm + 0.1,
                                  ButWhen::DidNotRise, pools);
}

// Has a fifth outcome beside the four bands: a margin over 1.0 gets a fixed sentence with its
// figure, without a draw, a change clause or a look at the comparison value.
QString FinancialTexts::InterpretGrossMargin(const FinancialStatementSet &, double value, bool hasComparison,
                                             double comparisonValue, IndustryIndex industry) const
{
    const char *N = "毛利率";
    static const ProfitabilityPools pools = {
        MarginFarBelow(N),
        {
            {N, true, "较低，反映企业在产品定价权缺失、成本控制乏力或市场竞争中处于劣势，导致盈利空间被大幅压缩"},
            {N, true, "偏低，表明企业产品附加值不高，成本对盈利空间挤压明显"},
            {N, true, "较低，说明企业定价能力偏弱或生产成本偏高"},
            {N, true, "偏低，显示企业在市场竞争中缺乏价格优势"},
            {N, true, "较低，体现企业产品盈利空间有限，成本管控有待加强"},
            {N, true, "偏低，揭示企业议价能力不足，毛利空间受到压缩"},
            {N, true, "较低，表明企业主营产品的盈利基础较为薄弱"},
        },
        {
            {N, true, "处于合理范围表明企业在产品定价、成本控制及市场竞争中保持平衡，具备稳定的盈利模式和可持续的经营能力"},
            {N, true, "处于合理水平，反映企业产品定价与成本控制较为协调"},
            {N, true, "适中说明企业产品盈利空间稳定，经营模式可持续"},
            {N, true, "合理显示企业在市场竞争中保持了正常的毛利水平"},
            {N, true, "处于合理区间，体现企业定价能力与成本结构相匹配"},
            {N, true, "适中揭示企业主营产品盈利基础稳健"},
            {N, true, "合理表明企业在定价、成本与竞争之间保持平衡"},
        },
        {
            {N, true, "过高，体现企业在定价、成本控制或市场垄断等方面具强竞争优势"},
            {N, true, "较高，表明企业产品附加值高，定价能力突出"},
            {N, true, "偏高，说明企业成本控制出色，产品盈利空间充裕"},
            {N, true, "较高，显示企业在市场中具备较强的议价能力"},
            {N, true, "过高，揭示企业产品具有明显的差异化或垄断优势"},
            {N, true, "偏高，体现企业主营产品盈利基础雄厚"},
            {N, true, "较高，表明企业在定价与成本上具备显著竞争优势"},
        },
    };
    // The range is the norm plus and minus 10 points, so 0.35 gives 0.25 to 0.45. The check below
    // has to precede InterpretProfitability: with a norm of 0.70, a value of 1.2 exceeds the upper
    // bound of 0.80 and would draw praise. Exactly 1.0 passes the check and is judged by the
    // range, and so is a NaN.
    const double norm = BenchmarkValue(IndustryBenchmarks::kGrossMarginNorm, industry);
    // Above 100 % the margin is a negative cost's: never worded as a strength.
    if (!GrossMarginPossible(value))
        return QString::fromUtf8(N) + QStringLiteral("为 ") + FormatRatioPercent(value, 1.0)
               + QStringLiteral("，超过 100%，营业成本为负数，不反映企业的盈利能力");
    return InterpretProfitability(N, value, hasComparison, comparisonValue, norm - 0.1, norm + 0.1, ButWhen::Fell,
                                  pools);
}
