#include "textengine/financial_rules/strength_description_pools.h"

#include "textengine/financial_rules/rule_text_pool.h"
#include "textengine/rules/rule_figures.h"

namespace {

using RuleTextPool::Fixed;

enum class GainLine {
    None,
    OtherIncome,
    InvestmentIncome,
    Hedging,
    FairValue,
    CreditImpairment,
    AssetImpairment,
    AssetDisposal,
    NonOperatingIncome,
};

// The gain line that stands out in the current period: the largest of the
// six gain lines (the earlier one on a tie), unless a disposal gain or a
// non-operating income is larger still.
GainLine StandOutLine(const FinancialStatementSet &statements)
{
    // By the effect on the profit: an impairment line stands out as a reversal.
    const auto line = [&](IncomeLine income) { return RuleFigures::Effect(statements, income); };
    double best = 0.0;
    GainLine chosen = GainLine::None;
    const std::pair<IncomeLine, GainLine> lines[] = {
        {IncomeLine::OtherIncome, GainLine::OtherIncome},
        {IncomeLine::InvestmentIncome, GainLine::InvestmentIncome},
        {IncomeLine::NetExposureHedgingGain, GainLine::Hedging},
        {IncomeLine::FairValueChangeGain, GainLine::FairValue},
        {IncomeLine::CreditImpairmentLoss, GainLine::CreditImpairment},
        {IncomeLine::AssetImpairmentLoss, GainLine::AssetImpairment},
    };
    for (const auto &[income, gain] : lines) {
        const double value = line(income);
        if (value > best) {
            best = value;
            chosen = gain;
        }
    }
    const double disposal = line(IncomeLine::AssetDisposalGain);
    const double nonOperating = line(IncomeLine::NonOperatingIncome);
    if (disposal > best)
        return nonOperating > disposal ? GainLine::NonOperatingIncome : GainLine::AssetDisposal;
    if (nonOperating > best)
        return GainLine::NonOperatingIncome;
    return chosen;
}

QStringList FairValuePool(bool trading, bool property)
{
    if (trading && property)
        return Fixed({"公允价值变动收益较高，说明企业持有的交易性金融资产、投资性房地产等公允价值计量的资产，在当期市场"
                      "价格波动中实现了显著增值，或相关衍生金融工具交易获利明显，对当期利润贡献较大",
                      "公允价值变动收益表现突出，表明企业以公允价值计量的交易性金融资产、投资性房地产等资产在本期价格波"
                      "动中明显增值，或衍生金融工具交易收益可观，为当期利润作出较大贡献",
                      "公允价值变动收益可观，反映企业持有的交易性金融资产、投资性房地产等以公允价值计量的资产随市场行情"
                      "显著升值，或相关衍生工具交易获利明显，对利润贡献较大",
                      "公允价值变动收益较为亮眼，说明交易性金融资产、投资性房地产等公允价值计量的资产在当期实现明显增值"
                      "，或衍生金融工具交易盈利显著，有力增厚了当期利润",
                      "公允价值变动收益处于较高水平，意味着企业所持交易性金融资产、投资性房地产等公允价值计量资产在市场"
                      "波动中增值显著，或衍生金融工具交易获利明显，对当期利润贡献突出",
                      "公允价值变动收益较高，体现出企业持有的交易性金融资产、投资性房地产等资产在本期市场价格变动中实现"
                      "显著增值，或相关衍生金融工具交易带来明显收益，对利润贡献较大",
                      "公允价值变动收益较大，表明企业持有的交易性金融资产和投资性房地产等公允价值计量的资产当期增值明显"
                      "，或相关衍生金融工具交易获利较多，对当期利润形成较大贡献"});
    if (trading)
        return Fixed({"公允价值变动收益较高，说明企业持有的交易性金融资产等公允价值计量的资产，在当期市场价格波动中实现"
                      "了显著增值，或相关衍生金融工具交易获利明显，对当期利润贡献较大",
                      "公允价值变动收益表现突出，表明企业以公允价值计量的交易性金融资产等资产在本期价格波动中明显增值，"
                      "或衍生金融工具交易收益可观，为当期利润作出较大贡献",
                      "公允价值变动收益可观，反映企业持有的交易性金融资产等以公允价值计量的资产随市场行情显著升值，或相"
                      "关衍生工具交易获利明显，对利润贡献较大",
                      "公允价值变动收益较为亮眼，说明交易性金融资产等公允价值计量的资产在当期实现明显增值，或衍生金融工"
                      "具交易盈利显著，有力增厚了当期利润",
                      "公允价值变动收益处于较高水平，意味着企业所持交易性金融资产等公允价值计量资产在市场波动中增值显著"
                      "，或衍生金融工具交易获利明显，对当期利润贡献突出",
                      "公允价值变动收益较高，体现出企业持有的交易性金融资产等资产在本期市场价格变动中实现显著增值，或相"
                      "关衍生金融工具交易带来明显收益，对利润贡献较大",
                      "公允价值变动收益较大，表明企业持有的交易性金融资产等公允价值计量的资产当期增值明显，或相关衍生金"
                      "融工具交易获利较多，对当期利润形成较大贡献"});
    if (property)
        return Fixed({"公允价值变动收益较高，说明企业持有的投资性房地产等公允价值计量的资产，在当期市场价格波动中实现了"
                      "显著增值，或相关衍生金融工具交易获利明显，对当期利润贡献较大",
                      "公允价值变动收益表现突出，表明企业以公允价值计量的投资性房地产等资产在本期价格波动中明显增值，或"
                      "衍生金融工具交易收益可观，为当期利润作出较大贡献",
                      "公允价值变动收益可观，反映企业持有的投资性房地产等以公允价值计量的资产随市场行情显著升值，或相关"
                      "衍生工具交易获利明显，对利润贡献较大",
                      "公允价值变动收益较为亮眼，说明投资性房地产等公允价值计量的资产在当期实现明显增值，或衍生金融工具"
                      "交易盈利显著，有力增厚了当期利润",
                      "公允价值变动收益处于较高水平，意味着企业所持投资性房地产等公允价值计量资产在市场波动中增值显著，"
                      "或衍生金融工具交易获利明显，对当期利润贡献突出",
                      "公允价值变动收益较高，体现出企业持有的投资性房地产等资产在本期市场价格变动中实现显著增值，或相关"
                      "衍生金融工具交易带来明显收益，对利润贡献较大",
                      "公允价值变动收益较大，表明企业持有的投资性房地产等公允价值计量的资产当期增值明显，或相关衍生金融"
                      "工具交易获利较多，对当期利润形成较大贡献"});
    return Fixed({"公允价值变动收益较高，说明企业持有的相关衍生金融工具交易获利明显，对当期利润贡献较大",
                  "公允价值变动收益表现突出，表明企业相关衍生金融工具交易收益可观，为当期利润作出较大贡献",
                  "公允价值变动收益可观，反映企业持有的衍生金融工具交易获利明显，对利润贡献较大",
                  "公允价值变动收益较为亮眼，说明相关衍生金融工具交易盈利显著，有力增厚了当期利润",
                  "公允价值变动收益处于较高水平，意味着企业衍生金融工具交易获利明显，对当期利润贡献突出",
                  "公允价值变动收益较高，体现出企业相关衍生金融工具交易带来明显收益，对利润贡献较大",
                  "公允价值变动收益较大，表明企业持有的相关衍生金融工具交易获利较多，对当期利润形成较大贡献"});
}

// An impairment reversal on a form that prints it negative (减：信用减值损失
// on the 2018 form and those before it): the pool's opening clauses, which
// speak of a high or positive line, name the reversal instead.
QStringList PrintedNegative(QStringList pool, const char *line, const char *const (&heads)[7])
{
    for (int i = 0; i < pool.size() && i < 7; ++i)
        pool[i] = QString::fromUtf8(line) + QString::fromUtf8(heads[i]) + pool[i].mid(pool[i].indexOf(QChar(0xFF0C)));
    return pool;
}

}   // namespace

namespace StrengthDescriptionPools {

QStringList DiversifiedIncome(const FinancialStatementSet &statements, const RuleTextFigures &f)
{
    switch (StandOutLine(statements)) {
    case GainLine::None:
        return {};
    case GainLine::OtherIncome:
        return Fixed({"其他收益表现亮眼，说明企业在主营业务之外的非经常性收益（如政府补助、资产处置收益等）获取能力较强"
                      "，对利润形成了积极补充，可能体现其在政策响应、资源整合等方面具备优势",
                      "其他收益表现突出，表明企业获取主营业务以外的非经常性收益（如政府补助、资产处置收益等）的能力较强"
                      "，为利润提供了有力补充，或体现其在政策响应和资源整合上的优势",
                      "其他收益较为可观，反映企业在主业之外获取政府补助、资产处置收益等非经常性收益的能力较强，对利润形"
                      "成积极补充，可能说明其善于响应政策、整合资源",
                      "其他收益贡献明显，说明企业获得政府补助、资产处置收益等主营业务外非经常性收益的能力较强，有效补充"
                      "了利润，或反映其在政策响应与资源整合方面的优势",
                      "其他收益亮眼，意味着企业在主营业务以外争取非经常性收益（如政府补助、资产处置收益等）的能力较强，"
                      "对利润起到积极补充作用，体现出一定的政策与资源优势",
                      "其他收益规模较大，表明企业主营业务之外的非经常性收益（如政府补助、资产处置收益等）来源较好，对利"
                      "润形成积极补充，可能得益于其政策响应和资源整合能力",
                      "其他收益表现良好，说明企业在主业之外获取非经常性收益（如政府补助、资产处置收益等）的能力较强，为"
                      "利润带来积极补充，可能体现其政策响应与资源整合优势"});
    case GainLine::InvestmentIncome:
        return Fixed({"投资收益表现亮眼，多元化收益来源增强抗风险能力",
                      "投资收益表现突出，多元化的收益来源提升了抗风险能力",
                      "投资收益贡献可观，收益来源多元化，增强了企业抗风险能力",
                      "投资收益较为亮眼，多渠道收益来源有助于增强抗风险能力",
                      "投资收益成绩突出，丰富的收益来源增强了企业的抗风险能力",
                      "投资收益表现良好，多元化收益结构提升了企业抵御风险的能力",
                      "投资收益亮眼，收益来源趋于多元，企业抗风险能力随之增强"});
    case GainLine::Hedging:
        return Fixed({"净敞口套期收益较大，说明企业在运用套期工具管理汇率、利率等市场风险方面效果显著，通过对冲操作有效"
                      "降低了风险敞口带来的损失，甚至获得了额外收益，风险对冲能力较强",
                      "净敞口套期收益可观，表明企业运用套期工具管理汇率、利率等市场风险成效明显，对冲操作有效减少了风险"
                      "敞口损失，还带来了额外收益，风险对冲能力较强",
                      "净敞口套期收益表现突出，反映企业借助套期工具应对汇率、利率等市场风险效果显著，通过对冲有效控制了"
                      "敞口损失，甚至实现额外收益，对冲能力较强",
                      "净敞口套期收益较高，说明企业使用套期工具管理汇率、利率风险成效显著，对冲操作降低了风险敞口带来的"
                      "损失并获得额外收益，风险管理能力较强",
                      "净敞口套期收益较为亮眼，意味着企业在以套期工具管理汇率、利率等市场风险上效果明显，有效对冲了敞口"
                      "损失，甚至取得额外收益，风险对冲能力较强",
                      "净敞口套期收益规模较大，表明企业套期保值操作有效，成功管理了汇率、利率等市场风险，降低了敞口损失"
                      "并获得额外收益，显示出较强的风险对冲能力",
                      "净敞口套期收益较大，体现出企业运用套期工具管理汇率、利率等市场风险效果显著，对冲操作有效减少了风"
                      "险敞口带来的损失，甚至获得额外收益，风险对冲能力较强"});
    case GainLine::FairValue:
        return FairValuePool(f.tradingAssetsClosing > 0.0 || f.tradingAssetsOpening > 0.0,
                             f.investmentPropertyOpening > 0.0 || f.investmentPropertyClosing > 0.0);
    case GainLine::CreditImpairment: {
        static const char *const heads[7] = {"冲回较多", "为负且金额较大",   "冲回较多", "冲回金额较大",
                                             "冲回较多", "表现为较大的负数", "冲回较多"};
        const QStringList pool =
            Fixed({"信用减值损失较高，说明企业收回了部分原以为无法收回的款项，或信用风险降低，导致前期计提的减值损失"
                   "被冲回，从而增加了当期利润",
                   "信用减值损失为正且金额较大，表明企业收回了部分原本认为难以收回的款项，或信用风险下降，前期计提的"
                   "减值损失得以转回，增加了当期利润",
                   "信用减值损失较高，反映企业追回了部分原以为无法收回的款项，或客户信用状况改善，使前期计提的减值被"
                   "冲回，增厚了当期利润",
                   "信用减值损失金额较大，说明部分原被认为无法收回的款项已经收回，或信用风险有所降低，前期计提的减值"
                   "损失被冲回，提升了当期利润",
                   "信用减值损失较高，意味着企业收回了部分原先判断无法收回的款项，或信用风险减小，导致前期减值计提转"
                   "回，从而提高了当期利润",
                   "信用减值损失表现为较大的正数，表明企业收回了部分原以为无法收回的款项，或信用风险降低，前期计提的"
                   "减值损失转回，增加了当期利润",
                   "信用减值损失较高，体现企业收回了部分原以为难以收回的款项，或信用风险下降，前期计提的减值损失被冲"
                   "回，从而增加了当期利润"});
        return statements.figures.ProfitSign(IncomeLine::CreditImpairmentLoss) < 0
            ? PrintedNegative(pool, "信用减值损失", heads)
            : pool;
    }
    case GainLine::AssetImpairment: {
        static const char *const heads[7] = {"转回较多", "为负且金额较大",   "转回较多", "转回金额较大",
                                             "转回较多", "表现为较大的负数", "转回较多"};
        const QStringList pool =
            Fixed({"资产减值损失较大，说明企业转回或冲销了之前计提的减值准备，可能因资产价值回升、经营改善或前期过度"
                   "谨慎导致当期利润增加",
                   "资产减值损失为正且金额较大，表明企业转回或冲销了前期计提的减值准备，可能源于资产价值回升、经营改"
                   "善或前期计提过于谨慎，使当期利润增加",
                   "资产减值损失较大，反映企业转回了以前计提的减值准备，可能是资产价值回升、经营好转或前期过度谨慎所"
                   "致，增厚了当期利润",
                   "资产减值损失金额较大，说明企业冲销或转回了之前计提的减值准备，或因资产价值回升、经营改善、前期过"
                   "度谨慎，带来当期利润增加",
                   "资产减值损失较大，意味着企业转回或冲销了前期减值准备，可能得益于资产价值回升、经营改善或此前计提"
                   "偏于谨慎，当期利润因此增加",
                   "资产减值损失表现为较大的正数，表明企业转回或冲销了之前计提的减值准备，可能因资产价值回升、经营改"
                   "善或前期过度谨慎而增加当期利润",
                   "资产减值损失较大，体现企业转回或冲销了之前计提的减值准备，可能因资产价值回升、经营改善或前期过度"
                   "谨慎，使当期利润增加"});
        return statements.figures.ProfitSign(IncomeLine::AssetImpairmentLoss) < 0
            ? PrintedNegative(pool, "资产减值损失", heads)
            : pool;
    }
    case GainLine::AssetDisposal:
        return Fixed(
            {"资产处置收益较大，说明企业当期通过出售或处置长期资产获得显著收益，可能是在优化资产结构或主动调整经营战略",
             "资产处置收益可观，表明企业本期通过出售或处置长期资产取得显著收益，可能正在优化资产结构或主动调整经营战略",
             "资产处置收益表现突出，反映企业当期出售或处置长期资产获益明显，或是在优化资产配置、主动调整经营战略",
             "资产处置收益较高，说明企业通过处置长期资产在当期获得了显著收益，可能意在优化资产结构或调整经营战略",
             "资产处置收益较为亮眼，意味着企业当期出售或处置长期资产收益显著，可能是主动优化资产结构、调整经营战略的结"
             "果",
             "资产处置收益规模较大，表明企业本期通过出售、处置长期资产获得显著收益，或反映其优化资产结构、调整战略的主"
             "动作为",
             "资产处置收益较大，体现企业当期通过出售或处置长期资产取得显著收益，可能是在优化资产结构或主动调整经营战"
             "略"});
    case GainLine::NonOperatingIncome:
        break;
    }
    return Fixed({"营业外收入较高，说明企业当期利润主要依赖非经营性收益（如政府补助、资产出售利得等），可持续性较弱，需"
                  "警惕核心盈利能力不足的风险",
                  "营业外收入较大，表明企业当期利润较多来自非经营性收益（如政府补助、资产出售利得等），可持续性偏弱，应"
                  "警惕核心盈利能力不足",
                  "营业外收入表现突出，反映企业当期利润主要依靠政府补助、资产出售利得等非经营性收益，可持续性较弱，需防"
                  "范核心盈利能力不足的风险",
                  "营业外收入较高，说明当期利润在较大程度上依赖非经营性收益（如政府补助、资产出售利得等），持续性不强，"
                  "需关注核心盈利能力是否不足",
                  "营业外收入可观，意味着企业当期利润主要由非经营性收益（如政府补助、资产出售利得等）支撑，可持续性较弱"
                  "，需警惕主业盈利能力不足",
                  "营业外收入规模较大，表明企业当期利润主要依赖政府补助、资产出售利得等非经营性收益，可持续性较弱，需警"
                  "惕核心盈利能力不足的风险",
                  "营业外收入较高，体现企业当期利润主要依赖非经营性收益（如政府补助、资产出售利得等），可持续性较弱，应"
                  "警惕核心盈利能力不足的风险"});
}

}   // namespace StrengthDescriptionPools
