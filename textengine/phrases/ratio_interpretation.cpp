/*
 * Words six ratios of interest cover, investment income, expense and turnover against an industry
 * band whose two bounds come from the benchmark tables. A public method holds the phrasings,
 * fetches the bounds and calls InterpretAgainstBand, which picks below, within or above;
 * InterpretRatio then builds the sentence. Whether a high ratio is good news is settled by the
 * wording of the table alone, since the shared code knows just the position in the band and the
 * direction of change. The phrasings are built at a method's first call and only read afterwards.
 */
#include "textengine/phrases/financial_texts.h"

#include "textengine/phrases/industry_benchmarks.h"
#include "textengine/phrases/ratio_interpretation_scheme.h"

namespace {

// Decides the pool as well as the direction of change that brings "但". There is no far-below case
// as for the profitability ratios: a negative value is held against the lower bound like any
// other.
enum class BandCase { Below, Within, Above };

// Filled by position in the order within, above, below, which is not the order of BandCase. The
// fields share one type, so lists given in another order would compile and put the text of a low
// ratio on a high one.
struct BandPools
{
    std::vector<RatioPhrasing> within;
    std::vector<RatioPhrasing> above;
    std::vector<RatioPhrasing> below;
};

// Above and within read "但"/"依旧" when the ratio fell, below when it rose.
QString InterpretAgainstBand(const char *name, double value, bool hasComparison, double comparisonValue,
                             double lower, double upper, const BandPools &pools)
{
    BandCase band = BandCase::Within;  // both bounds included; a NaN lands here too
    // With a band of 1.8 to 3.5, 3.6 is above, 1.7 is below, and 1.8 and 3.5 are within. The lower
    // bound must not exceed the upper one: as the upper is tested first, values between a swapped
    // pair would count as above.
    if (value > upper)
        band = BandCase::Above;
    else if (value < lower)
        band = BandCase::Below;
    switch (band) {
    case BandCase::Above:
        // A high ratio that fell is still high, hence the contrast. Over an upper bound of 3.5,
        // 4.0 after 5.0 reads "但" with "依旧" where the phrasing has a place for it; 5.0 after 4.0,
        // or an unchanged 4.0, reads "同时".
        return InterpretRatio(QString::fromUtf8(name), value, hasComparison, comparisonValue,
                              {ButWhen::Fell, true, pools.above});
    case BandCase::Below:
        // The mirror image: under a lower bound of 1.8, 1.5 after 1.2 reads "但" with "依旧" because
        // the rise did not reach the band, while 1.5 after 1.7 reads "同时".
        return InterpretRatio(QString::fromUtf8(name), value, hasComparison, comparisonValue,
                              {ButWhen::Rose, true, pools.below});
    // Leaves the switch for the return below it, so that the function ends in a return on each
    // path.
    case BandCase::Within:
        break;
    }
    // The comparison value is not placed in the band; what counts is whether the ratio fell. In a
    // band of 1.8 to 3.5, 3.0 after 3.3 reads "但" with "依旧", and 3.0 after 2.5 reads "同时".
    return InterpretRatio(QString::fromUtf8(name), value, hasComparison, comparisonValue,
                          {ButWhen::Fell, true, pools.within});
}

} // namespace

// A negative cover needs no path of its own: under a lower bound above zero it is below and gets
// the same phrasings as a small positive one.
QString FinancialTexts::InterpretInterestCoverage(const FinancialStatementSet &, double value, bool hasComparison,
                                                  double comparisonValue, IndustryIndex industry) const
{
    const char *N = "利息保障倍数";
    const char *n = "倍数";
    // For endings that bring their own subject. The still-word then opens the phrasing: 1.5 after
    // 1.2 under a lower bound of 1.8 can give "但依旧低倍数暴露…", where the full name as start gives
    // "但利息保障倍数依旧较低…".
    const char *S = "";
    // The starts are stored as pointers when the table is built. They point to literals, which
    // last as long as the program; a text made at run time and freed later could not stand here.
    static const BandPools pools = {
        {
            {N, true, "合理表明企业息税前利润对债务利息的覆盖能力处于安全区间，偿债风险可控且财务结构稳健"},
            {S, true, "合理利息保障倍数体现利润对利息的安全覆盖及风险可控"},
            {n, true, "合理彰显利息覆盖能力充足且财务结构稳健"},
            {S, true, "合理倍数反映利润对利息保障适度且偿债风险可控"},
            {N, true, "合理表明债务利息覆盖安全且财务稳健"},
            {S, true, "合理倍数显示利润对利息的有效覆盖及低偿债风险"},
            {N, true, "适中揭示偿债能力稳健及财务结构合理"},
        },
        {
            {N, true, "较高表明企业息税前利润对债务利息的覆盖能力强，偿债风险低且财务稳健性突出"},
            {N, true, "较高体现利润对利息的强覆盖及低偿债风险"},
            {S, true, "高倍数彰显利息覆盖能力强且财务稳健性突出"},
            {S, true, "高倍数显示利润对利息保障充足且偿债能力优异"},
            {N, true, "较高表明债务利息覆盖力强且风险低"},
            {S, true, "高倍数反映利润对利息的安全覆盖及财务低风险"},
            {N, true, "较大揭示偿债能力强及财务稳健特征"},
        },
        {
            {N, true, "较低表明企业息税前利润对债务利息的覆盖能力弱，存在较高的偿债风险及财务脆弱性"},
            {N, true, "较低反映利润对利息覆盖不足及高偿债风险"},
            {S, true, "低倍数暴露利息覆盖能力弱及财务脆弱性问题"},
            {S, true, "低倍数显示利润对利息保障不足且偿债能力堪忧"},
            {N, true, "较低表明债务利息覆盖力弱且风险高"},
            {S, true, "低倍数凸显利润对利息的脆弱覆盖及偿债压力大"},
            {N, true, "较小揭示偿债能力差及财务高风险特征"},
        },
    };
    // The name passed here serves the change clause. Which start the rest of the sentence has
    // depends on the phrasing drawn.
    return InterpretAgainstBand(N, value, hasComparison, comparisonValue,
                                BenchmarkValue(IndustryBenchmarks::kInterestCoverageLow, industry),
                                BenchmarkValue(IndustryBenchmarks::kInterestCoverageHigh, industry), pools);
}

// The lower bound can be 0, as in the reference text "0%~8%". A share of exactly 0 is then within,
// and just a negative one is below, a case that the below phrasing about investment losses fits.
QString FinancialTexts::InterpretInvestmentIncomeShare(const FinancialStatementSet &, double value, bool hasComparison,
                                                       double comparisonValue, IndustryIndex industry) const
{
    const char *N = "投资收益占比";
    const char *n = "占比";
    // Its endings already contain the full name after an adjective, so the still-word comes before
    // that adjective: "但依旧较高的投资收益占比显示…".
    const char *S = "";
    static const BandPools pools = {
        {
            {N, true, "处合理区间表明企业对外投资活动与主营业务形成协同效应，盈利结构兼具经营性与资本性收益的平衡稳定性"},
            {n, true, "处于合理水平，反映投资收益对利润形成有益补充，盈利结构较为均衡"},
            {S, true, "处于合理区间的投资收益占比体现投资活动与主业协同发展，收益结构稳健"},
            {N, true, "适中表明企业在专注主业的同时，通过对外投资获取了适度收益"},
            {S, true, "保持合理的投资收益占比反映企业资本运作适度，盈利来源多元且平衡"},
            {N, true, "处于合理范围，说明投资收益贡献适度，未过度依赖非经营性收益"},
            {n, true, "适中显示企业经营性收益与投资性收益搭配合理，盈利稳定性较好"},
        },
        {
            {N, true, "较高表明企业对外投资活动创造的收益在整体盈利中贡献突出，或存在非经营性收益占比过高的结构性特征"},
            {n, true, "偏高反映利润对投资收益依赖较大，主营业务盈利贡献相对不足"},
            {S, true, "较高的投资收益占比显示盈利结构偏向资本性收益，需关注投资收益的可持续性"},
            {N, true, "较高说明非经营性收益对利润影响显著，盈利稳定性易受资本市场波动影响"},
            {S, true, "偏高的投资收益占比体现企业盈利较多来自对外投资，主业造血能力有待加强"},
            {N, true, "偏高揭示利润结构中投资收益比重过大，存在盈利质量下降的风险"},
            {n, true, "较高表明企业盈利对投资活动依赖明显，需警惕投资收益波动对业绩的冲击"},
        },
        {
            {N, true, "较小表明企业对外投资活动对整体盈利的贡献有限，盈利结构以主营业务经营性收益为主"},
            {n, true, "偏低反映投资收益对利润贡献较小，企业盈利主要依靠主营业务"},
            {S, true, "较低的投资收益占比显示企业对外投资规模有限或投资回报不佳"},
            {N, true, "较低说明利润主要来源于经营活动，资本性收益补充作用较弱"},
            {S, true, "偏低的投资收益占比体现企业专注主业经营，投资收益贡献不明显"},
            {N, true, "偏低揭示对外投资创收能力较弱，或存在投资亏损拖累利润的情况"},
            {n, true, "较小表明企业盈利来源较为单一，投资活动对利润的支撑作用有限"},
        },
    };
    return InterpretAgainstBand(N, value, hasComparison, comparisonValue,
                                BenchmarkValue(IndustryBenchmarks::kInvestmentIncomeShareLow, industry),
                                BenchmarkValue(IndustryBenchmarks::kInvestmentIncomeShareHigh, industry), pools);
}

QString FinancialTexts::InterpretExpenseRevenueRatio(const FinancialStatementSet &, double value, bool hasComparison,
                                                     double comparisonValue, IndustryIndex industry) const
{
    const char *N = "费用收入比";
    const char *n = "比率";
    // The lists may differ in length, since the draw goes by the size of the list it gets. An
    // empty list would end the sentence after the connector, or give no text at all without a
    // comparison.
    static const BandPools pools = {
        {
            {N, true, "处合理范围表明企业获取收入的成本费用与业务规模实现动态适配，投入产出效率处于稳定且可持续的平衡状态"},
            {n, true, "处于合理区间，反映成本费用与收入规模匹配，投入产出效率稳定"},
            {N, true, "适中说明企业成本费用管控与收入增长基本同步，盈利空间较为稳定"},
            {n, true, "合理表明企业获取收入所耗费的成本费用适度，经营效率处于正常水平"},
            {N, true, "处于合理水平，显示成本费用投入与业务产出协调，经营较为稳健"},
            {n, true, "适中揭示企业成本费用结构与收入规模相适应，投入产出关系均衡"},
            {N, true, "合理体现企业在控制成本费用与扩大收入之间保持了平衡"},
        },
        {
            {N, true, "较大表明企业获取收入所付出的成本费用过高，盈利空间被成本费用过度消耗"},
            {n, true, "偏高反映成本费用占收入比重过大，利润空间受到明显挤压"},
            {N, true, "较高说明企业投入产出效率偏低，成本费用管控存在不足"},
            {n, true, "过高表明企业每单位收入耗费的成本费用较多，盈利能力受到削弱"},
            {N, true, "偏大显示成本费用增长快于收入，经营效率有待提升"},
            {n, true, "较大揭示企业成本费用负担沉重，盈利空间被持续侵蚀"},
            {N, true, "过高体现企业在成本控制方面压力较大，需优化费用结构"},
        },
        {
            {N, true, "较小反映企业获取收入的成本费用较低，盈利空间受成本消耗影响小且投入产出效率高"},
            {n, true, "偏低表明成本费用占收入比重较小，利润空间较为充裕"},
            {N, true, "较低说明企业成本费用管控有效，投入产出效率较高"},
            {n, true, "较小显示企业每单位收入耗费的成本费用较少，盈利能力较强"},
            {N, true, "偏低揭示企业经营效率较高，成本费用对利润的侵蚀有限"},
            {n, true, "较低体现企业成本优势明显，盈利空间受成本影响较小"},
            {N, true, "较小表明企业在控制成本费用方面表现出色，投入产出关系良好"},
        },
    };
    return InterpretAgainstBand(N, value, hasComparison, comparisonValue,
                                BenchmarkValue(IndustryBenchmarks::kExpenseRevenueRatioLow, industry),
                                BenchmarkValue(IndustryBenchmarks::kExpenseRevenueRatioHigh, industry), pools);
}

// Low is favourable, as in InterpretExpenseRevenueRatio, so praise can follow a "但": under a lower
// bound of 0.15, a rate of 0.12 after 0.10 has risen and can read "但营业费用率依旧较小…".
QString FinancialTexts::InterpretOperatingExpenseRatio(const FinancialStatementSet &, double value, bool hasComparison,
                                                       double comparisonValue, IndustryIndex industry) const
{
    const char *N = "营业费用率";
    const char *n = "费用率";
    static const BandPools pools = {
        {
            {N, true, "处合理区间表明企业在销售、管理等运营环节的成本管控与业务发展实现动态平衡，利润空间受费用影响处于稳定状态"},
            {n, true, "处于合理水平，反映运营费用投入与业务规模相匹配，利润空间稳定"},
            {N, true, "适中说明企业销售、管理费用管控得当，费用对利润的影响可控"},
            {n, true, "合理表明企业运营环节的费用支出与业务发展相适应"},
            {N, true, "处于合理范围，显示企业费用投入适度，经营效率保持稳定"},
            {n, true, "适中揭示企业在费用控制与业务拓展之间取得平衡"},
            {N, true, "合理体现企业运营费用结构健康，利润受费用侵蚀程度可控"},
        },
        {
            {N, true, "较大表明企业在销售、管理等运营环节的成本控制失效，利润空间被费用增长过度侵蚀"},
            {n, true, "偏高反映运营费用占收入比重过大，利润空间受到挤压"},
            {N, true, "较高说明企业销售、管理费用支出偏多，费用管控有待加强"},
            {n, true, "过高表明企业运营效率偏低，费用增长对利润形成明显拖累"},
            {N, true, "偏大显示企业费用投入产出效率不足，需优化费用结构"},
            {n, true, "较大揭示企业运营成本负担较重，盈利能力被费用削弱"},
            {N, true, "过高体现企业在运营环节的费用控制存在明显不足"},
        },
        {
            {N, true, "较小表明企业在销售、管理等运营环节的成本控制有效，利润空间受费用侵蚀程度低"},
            {n, true, "偏低反映运营费用占收入比重较小，费用管控成效明显"},
            {N, true, "较低说明企业销售、管理费用支出节约，利润空间较为充裕"},
            {n, true, "较小表明企业运营效率较高，费用对利润的影响有限"},
            {N, true, "偏低显示企业费用投入精简，经营管理较为高效"},
            {n, true, "较低揭示企业在运营环节具备成本优势"},
            {N, true, "较小体现企业费用结构精干，利润受费用侵蚀程度低"},
        },
    };
    return InterpretAgainstBand(N, value, hasComparison, comparisonValue,
                                BenchmarkValue(IndustryBenchmarks::kOperatingExpenseRatioLow, industry),
                                BenchmarkValue(IndustryBenchmarks::kOperatingExpenseRatioHigh, industry), pools);
}

// High is favourable. In a band of 4 to 10, 12 after 15 can read "但存货周转率依旧较大…", praise in spite of
// the slowdown, and 3 after 2 can read "但存货周转率依旧过小…", criticism in spite of the gain.
QString FinancialTexts::InterpretInventoryTurnover(const FinancialStatementSet &, double value, bool hasComparison,
                                                   double comparisonValue, IndustryIndex industry) const
{
    const char *N = "存货周转率";
    // InterpretReceivableTurnover uses the same short form. With a comparison, the change clause
    // is given the full name; without one, the result may hold the short form alone, so the
    // surrounding text has to tell which turnover is meant.
    const char *n = "周转率";
    static const BandPools pools = {
        {
            {N, true, "处合理区间表明企业存货周转效率、库存管理及销售能力处于均衡状态，资金利用效率维持稳定水平"},
            {n, true, "处于合理水平，反映库存管理与销售节奏基本匹配"},
            {N, true, "适中说明企业存货周转正常，库存占用资金处于合理范围"},
            {n, true, "合理表明企业存货管理有序，销售与采购衔接良好"},
            {N, true, "处于合理范围，显示企业库存规模与经营需求相适应"},
            {n, true, "适中揭示企业存货流转顺畅，资金利用效率稳定"},
            {N, true, "合理体现企业在库存控制与保障供应之间保持平衡"},
        },
        {
            {N, true, "较大表明企业存货周转速度快、库存积压少、销售能力强且资金利用效率高"},
            {n, true, "较高反映存货变现速度快，库存管理效率突出"},
            {N, true, "偏高说明企业销售顺畅，存货占用资金较少"},
            {n, true, "较快表明企业库存周转灵活，资金回笼及时"},
            {N, true, "较高显示企业存货管理精细，销售能力较强"},
            {n, true, "偏高揭示企业库存积压风险较低，运营效率较高"},
            {N, true, "较大体现企业供销衔接紧密，资金使用效率高"},
        },
        {
            {N, true, "过小表明企业存货周转速度慢、库存积压严重、销售能力弱且资金利用效率低"},
            {n, true, "偏低反映存货变现速度慢，库存占用资金较多"},
            {N, true, "较低说明企业销售不畅，存在库存积压风险"},
            {n, true, "过低表明企业库存管理效率不足，资金周转受阻"},
            {N, true, "偏小显示企业存货流转缓慢，跌价风险上升"},
            {n, true, "较低揭示企业供销衔接不畅，资金利用效率偏低"},
            {N, true, "过小体现企业库存规模偏大，需加强存货管理"},
        },
    };
    // The band's upper bound, not the weakness rules' limit (30, not 50, for software-internet).
    return InterpretAgainstBand(N, value, hasComparison, comparisonValue,
                                BenchmarkValue(IndustryBenchmarks::kInventoryTurnoverLow, industry),
                                BenchmarkValue(IndustryBenchmarks::kInventoryTurnoverHigh, industry), pools);
}

// Reads like the inventory turnover, with high as favourable. In a band of 5 to 12, 4 after 6 is
// below and fell, so the connector is "同时" and the still-word stays empty: "同时应收账款周转率较小…".
QString FinancialTexts::InterpretReceivableTurnover(const FinancialStatementSet &, double value, bool hasComparison,
                                                    double comparisonValue, IndustryIndex industry) const
{
    const char *N = "应收账款周转率";
    const char *n = "周转率";
    static const BandPools pools = {
        {
            {N, true, "处合理区间表明企业应收账款回收效率、资金占用合理性及坏账风险管控处于均衡状态，资产流动性维持稳定水平"},
            {n, true, "处于合理水平，反映回款节奏与信用政策基本匹配"},
            {N, true, "适中说明企业应收账款回收正常，资金占用处于合理范围"},
            {n, true, "合理表明企业信用管理有序，坏账风险可控"},
            {N, true, "处于合理范围，显示企业赊销规模与经营需求相适应"},
            {n, true, "适中揭示企业应收账款流转顺畅，资产流动性稳定"},
            {N, true, "合理体现企业在扩大销售与控制回款风险之间保持平衡"},
        },
        {
            {N, true, "较大表明企业应收账款回收速度快、资产流动性强且坏账风险低，资金利用效率高"},
            {n, true, "较高反映回款速度快，信用管理成效突出"},
            {N, true, "偏高说明企业资金回笼及时，应收账款占用资金较少"},
            {n, true, "较快表明企业收款能力强，坏账损失风险较低"},
            {N, true, "较高显示企业信用政策稳健，资产流动性良好"},
            {n, true, "偏高揭示企业赊销风险较低，资金使用效率较高"},
            {N, true, "较大体现企业客户质量较好，回款保障充分"},
        },
        {
            {N, true, "较小表明企业应收账款回收慢、资金占用久、坏账风险高且资产流动性弱"},
            {n, true, "偏低反映回款速度慢，应收账款占用资金较多"},
            {N, true, "较低说明企业信用政策偏宽松，回款压力较大"},
            {n, true, "过低表明企业收款能力不足，坏账损失风险上升"},
            {N, true, "偏小显示企业资金回笼迟缓，资产流动性受到影响"},
            {n, true, "较低揭示企业客户付款能力或意愿偏弱，需加强催收"},
            {N, true, "较小体现企业赊销规模偏大，需关注坏账风险"},
        },
    };
    // Both bounds must be those of the same ratio and industry as the value. A turnover of 0 is
    // simply below wherever the lower bound is above 0.
    return InterpretAgainstBand(N, value, hasComparison, comparisonValue,
                                BenchmarkValue(IndustryBenchmarks::kReceivableTurnoverLow, industry),
                                BenchmarkValue(IndustryBenchmarks::kReceivableTurnoverHigh, industry), pools);
}
