#include "textengine/phrases/financial_texts.h"

#include "textengine/phrases/industry_benchmarks.h"
#include "textengine/phrases/phrase_pool.h"
#include "textengine/phrases/solvency_endings.h"

#include <cmath>

// The judgements word the same cases as the indicator interpretations, after
// the bare ratio name and without a change clause.

namespace {

QString PickWithName(const char *name, const std::vector<const char *> &endings)
{
    QStringList pool;
    for (const char *ending : endings)
        pool.append(QString::fromUtf8(name) + QString::fromUtf8(ending));
    return PickPhrasing<FinancialTexts>(pool);
}

} // namespace

QString FinancialTexts::DefineCurrentRatio() const
{
    return PickPhrasing<FinancialTexts>(PhrasePool({
        "评估企业流动资产对流动负债的覆盖能力，反映企业短期内（通常为 1 年）偿还债务的能力",
        "衡量企业流动资产对流动负债的保障程度，体现企业 1 年内偿还短期债务的能力",
        "反映企业以流动资产偿还流动负债的能力，是衡量短期偿债能力的核心指标",
        "流动资产与流动负债的比值，用于评估企业短期内（通常为 1 年）的偿债能力",
        "衡量企业在 1 年内以可变现资产偿付到期债务的能力",
        "体现每一元流动负债有多少流动资产作为偿还保障",
        "评估企业短期资金周转与偿债能力的基础指标，反映流动资产对流动负债的覆盖程度",
        "反映企业流动性水平，衡量其短期内（通常为 1 年）偿还流动负债的能力",
        "流动资产除以流动负债所得的比率，揭示企业短期偿债的安全程度",
        "用于判断企业流动资产能否足额覆盖 1 年内到期的债务",
        "衡量企业短期财务弹性与偿债能力，反映流动资产对流动负债的保障倍数",
    }));
}

QString FinancialTexts::DefineQuickRatio() const
{
    return PickPhrasing<FinancialTexts>(PhrasePool({
        "反映企业在短期内（通常指1 年内）用变现能力最强的资产偿还流动负债的能力",
        "衡量企业以速动资产（流动资产扣除存货、预付款项等）偿还流动负债的能力",
        "评估企业不依赖存货变现即可偿还短期债务的能力",
        "速动资产与流动负债的比值，体现企业即时偿债能力",
        "反映企业在 1 年内以高流动性资产偿付流动负债的保障程度",
        "衡量剔除存货等变现较慢资产后，企业偿还短期债务的能力",
        "评估企业应对短期债务的即时支付能力，比流动比率更为严格",
        "体现每一元流动负债有多少可迅速变现的资产作为保障",
        "反映企业速动资产对流动负债的覆盖程度，衡量短期偿债的安全边际",
        "用于判断企业在不出售存货的情况下能否偿还 1 年内到期的债务",
        "衡量企业最具流动性资产对短期负债的保障能力",
    }));
}

QString FinancialTexts::DefineDebtRatio() const
{
    return PickPhrasing<FinancialTexts>(PhrasePool({
        "企业负债总额与资产总额的比率，反映企业负债水平、资本结构及偿债能力",
        "衡量企业总资产中通过负债筹集的比例，体现财务杠杆水平",
        "负债总额除以资产总额的比值，反映企业长期偿债能力与财务风险",
        "评估企业资本结构的核心指标，体现债权人权益的保障程度",
        "反映企业资产中有多大比例由债权人提供资金",
        "衡量企业负债经营程度及整体财务风险水平",
        "体现企业资产对负债的保障程度，是判断偿债能力的重要指标",
        "负债总额占资产总额的比例，揭示企业资本结构与财务稳健性",
        "用于评估企业利用财务杠杆的程度及其偿债风险",
        "反映企业总资产对总负债的覆盖能力，衡量长期偿债水平",
        "衡量企业财务结构是否稳健，体现负债规模与资产规模的关系",
    }));
}

QString FinancialTexts::JudgeDebtRatio(double ratio, IndustryIndex industry) const
{
    const char *name = "资产负债率";
    if (ratio < BenchmarkValue(IndustryBenchmarks::kDebtRatioLow, industry))
        return PickWithName(name, SolvencyEndings::DebtBelow());
    if (ratio > BenchmarkValue(IndustryBenchmarks::kDebtRatioHigh, industry))
        return PickWithName(name, SolvencyEndings::DebtAbove());
    return PickWithName(name, SolvencyEndings::DebtWithin());  // a NaN lands here too
}

QString FinancialTexts::JudgeQuickRatio(double ratio, IndustryIndex industry) const
{
    const char *name = "速动比率";
    if (ratio < BenchmarkValue(IndustryBenchmarks::kQuickRatioLow, industry))
        return PickWithName(name, SolvencyEndings::QuickBelow());
    if (ratio > 2.0)  // the excess limit before the band's upper bound
        return PickWithName(name, SolvencyEndings::QuickTooHigh());
    if (ratio <= BenchmarkValue(IndustryBenchmarks::kQuickRatioHigh, industry))
        return PickWithName(name, SolvencyEndings::QuickWithin());
    return PickWithName(name, SolvencyEndings::QuickHigh());
}

QString FinancialTexts::JudgeCurrentRatio(double ratio, double inventory, IndustryIndex industry) const
{
    const char *name = "流动比率";
    if (ratio < 1.0) {
        return PickPhrasing<FinancialTexts>(PhrasePool({
            "流动比率过低，意味着企业无法及时变现资产偿还债务，存在债务违约风险",
            "流动比率过低，表明企业短期偿债能力严重不足，存在违约风险",
            "流动比率偏低，说明流动资产难以覆盖流动负债，偿债风险较高",
            "流动比率未达安全线，反映企业短期债务违约风险突出",
            "流动比率处于低位，显示企业流动性紧张，偿债压力较大",
            "流动比率过低，意味着企业可能无法按期偿还短期债务",
            "流动比率偏低，表明企业资金周转困难，存在债务违约隐患",
            "流动比率未达安全值，说明企业短期偿债保障明显不足",
            "流动比率过低，反映企业流动资产变现难以满足偿债需要",
            "流动比率偏低，显示企业面临较大的短期债务违约风险",
            "流动比率较低，意味着企业需警惕资金链断裂风险",
            "流动比率过低，表明企业短期偿债能力堪忧，违约风险较高",
        }));
    }
    if (ratio > 3.0) {
        return PickWithName(name, inventory > 0.0 ? SolvencyEndings::CurrentTooHighWithInventory()
                                                  : SolvencyEndings::CurrentTooHighCashOnly());
    }
    const double norm = BenchmarkValue(IndustryBenchmarks::kCurrentRatioNorm, industry);
    if (std::fabs(ratio - norm) <= 0.5)
        return PickWithName(name, SolvencyEndings::CurrentReasonable());
    if (ratio > norm)
        return PickWithName(name, SolvencyEndings::CurrentSlightlyAbove());
    return PickWithName(name, SolvencyEndings::CurrentSlightlyBelow());  // a NaN lands here too
}
