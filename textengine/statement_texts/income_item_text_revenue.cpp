#include "textengine/phrases/financial_texts.h"

#include "common/number_format.h"
#include "textengine/asset_texts/item_text_support.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>
#include <vector>

using namespace ItemTextSupport;

namespace {

constexpr IndustryBenchmarkTable kRevenueChangeNorm = {0.3, 0.3, 0.3, 0.15, 0.4, 0.2, 0.1, 0.1, 0.1, 0.3};
constexpr IndustryBenchmarkTable kRevenueScaleNorm = {1000000, 2000000, 30000000, 50000000, 500000,
                                                      2000000, 5000000, 3000000,  5000000,  2000000};

QStringList ZeroRevenue()
{
    return Phrases({
        "本期营业收入为 0，表明企业在报告期内未发生主营业务及其他业务的收入，可能处于业务停滞、筹备期或战略转型等非经营性状态",
        "本期营收为 0，企业报告期内无主 / 其他业务收入，或处业务停滞、筹备期",
        "本期营收 0，表明企业报告期内无业务收入，或处停滞、筹备等非经营状态",
        "本期营收为 0，企业报告期内未获业务收入，可能处于业务停滞或筹备期",
        "本期营收 0，反映企业报告期无业务收入，或处于业务停滞、筹备阶段",
        "本期营收 0，说明企业报告期未产生业务收入，或处业务停滞、筹备期",
        "本期营收为 0，显示企业报告期无收入，或处于业务停滞、筹备阶段",
    });
}

QStringList NegativeRevenue()
{
    return Phrases({
        "本期营业收入小于 0，通常说明企业在该期间可能存在销售退回、销售折让金额超过当期销售收入等导致收入为负的异常经营情况",
        "本期营业收入为负，或因销售退回 / 折让金额超当期销售收入致异常",
        "当期营收小于 0，可能是销售退回 / 折让规模超过同期销售收入所致",
        "营收为负常表明本期销售退回或折让金额超出了当期销售收入",
        "若本期营收为负，大概率是销售退回 / 折让金额超过当期销售所得",
        "营收小于 0 通常意味着销售退回或折让数额超过了当期销售收入",
        "当期营业收入为负，多因销售退回或折让金额高于同期销售进账",
    });
}

QStringList FirstRevenue()
{
    return Phrases({
        "从0开始增长，首次实现业务收入",
        "从零突破，首次达成业务收入",
        "从空白起步，首次产生业务收益",
        "自零开始增长，首次实现营收落地",
        "从零基础启程，首次斩获业务收入",
        "自零开启增长，首次实现收入变现",
        "从无到有突破，首次获得业务进账",
    });
}

QStringList Turnaround()
{
    return Phrases({
        "成功扭转了此前收入为负的异常状态，首次实现了业务收入的正向流入，经营活动开始产生实质性的经济收益",
        "扭负为正，首现业务收入正向流入",
        "收入由负转正，经营开启实质盈利",
        "结束收入负增长，实现业务创收",
        "收入转正，经营活动产生实质收益",
        "告别收入负值，首获业务现金流",
        "收入由负转盈，业务开启盈利模式",
    });
}

QStringList MarkedRise()
{
    return Phrases({
        "同比增长{rise}，主业规模大幅提升，市场份额扩大",
        "同比增 {rise}，主业规模显著扩张，市场份额攀升",
        "同比增幅 {rise}，主业规模跃升，市场占有率扩大",
        "同比增长 {rise}，主业规模大幅拓展，市场份额扩容",
        "{rise} 同比增长带动主业规模激增，市场份额显著扩大",
        "主业同比增 {rise}，规模实现跨越式提升，市场份额扩张",
        "同比 {rise} 增速推动主业规模高增，市场份额持续扩大",
    });
}

QStringList SteadyRise()
{
    return Phrases({
        "同比增长 {rise}，主业保持稳定增长，市场份额持续扩大",
        "同比增速达 {rise}，核心主业维持稳健增长态势，市场份额持续攀升",
        "同比增幅 {rise}，主业增长态势稳定，市场份额实现持续扩张",
        "同比增长率 {rise}，主业经营保持稳定增长，市场份额持续扩大占比",
        "同比增长 {rise}，核心业务保持平稳增长，市场份额持续稳步扩大",
        "同比增幅达 {rise}，主业增长势头稳定，市场份额持续提升占比",
        "同比增长 {rise}，主业经营规模稳定增长，市场份额持续扩大态势显著",
    });
}

QStringList Collapse()
{
    return Phrases({
        "同比锐减 {fall}，市场份额丧失或业务基本停滞",
        "同比骤降 {fall}，市场份额大幅流失或业务近乎停滞",
        "同比降幅达 {fall}，市场份额显著萎缩或业务陷入停滞状态",
        "同比暴跌 {fall}，市场份额严重丧失或业务几近停滞",
        "同比大幅下滑 {fall}，市场份额快速流失或业务基本陷入停滞",
        "同比降幅超 {fall}，市场份额急剧萎缩或业务濒临停滞",
        "同比锐减 {fall}（大幅跳水），市场份额严重缩水或业务实质停滞",
    });
}

QStringList MarkedFall()
{
    return Phrases({
        "同比大幅减少（-{fall}），可能受行业环境或客户需求萎缩影响",
        "同比降幅达 {fall}，或因行业环境变化及客户需求萎缩所致",
        "同比锐减 {fall}，潜在原因包括行业环境恶化或客户需求收缩",
        "同比下降 {fall}，大概率受行业景气度下行或客户需求萎缩影响",
        "同比大幅下滑 {fall}，或与行业环境波动及客户需求萎缩相关",
        "同比降幅超 {fall}，推测受行业环境恶化或客户需求骤减影响",
        "同比减少 {fall}（大幅下滑），或由行业周期性调整及客户需求萎缩引发",
    });
}

QStringList Contraction()
{
    return Phrases({
        "同比下降 {fall}，主业收缩",
        "同比降幅 {fall}，核心主业呈现收缩态势",
        "同比下滑 {fall}，主业经营规模现收缩迹象",
        "同比减少 {fall}，主业出现收缩迹象",
        "同比降幅 {fall}，核心业务呈收缩状态",
        "同比下降 {fall}，主业收缩趋势显现",
        "同比缩减 {fall}，主业经营收缩态势显现",
    });
}

QStringList SlightFall()
{
    return Phrases({
        "降幅 {fall}，小幅收缩",
        "降幅 {fall}，呈现小幅收缩态势",
        "下降 {fall}，出现小幅收缩迹象",
        "降幅 {fall}，小幅收缩趋势显现",
        "微降 {fall}，业务呈现小幅收缩",
        "降幅 {fall}，市场表现小幅收缩",
        "下降 {fall}，呈现轻微收缩态势",
    });
}

QStringList Flat()
{
    return Phrases({
        "业务规模未实现增长或缩减，经营状况处于相对稳定但缺乏明显发展动能的状态",
        "业务规模持平，经营稳而无进",
        "营收持平，经营处于稳定但无突破状态",
        "业务规模无增减，经营平稳但缺增长动力",
        "营收维持上期水平，经营稳定但未拓展",
        "业务规模持平，经营处于平稳停滞期",
        "营收无变动，经营稳中有滞缺乏动能",
    });
}

QStringList SingleSource()
{
    return Phrases({
        "全部为主营业务收入，无其他业务或投资收益，收入结构单一",
        "收入 100% 来自主营业务，无其他业务及投资收益，结构单一",
        "营收仅来源于主营业务，无旁支收入，结构显单一化",
        "收入构成唯主营业务，无杂项收益，结构缺乏多元性",
        "全量收入来自主营，无其他业务 / 投资进账，结构单一化",
        "营收结构单一，仅含主营业务收入，无其他收益来源",
        "收入完全依赖主营业务，无任何其他收益，结构单一显著",
    });
}

QStringList Diversified()
{
    return Phrases({
        "收入结构呈现多元化，除主营业务收入外，其他类型收入亦形成有效补充",
        "收入结构多元化特征显著，非主营业务收入实现有效协同补充",
        "收入结构呈现多元布局，主营业务外的其他收入类型构成重要支撑",
        "收入结构趋向多元化，非主营收入与主营业务形成互补格局",
        "收入结构多元化发展明显，主营业务之外的收入类型有效贡献增量",
        "收入结构呈现多元态势，非主营业务收入成为重要补充来源",
        "收入结构多元化格局成型，主营业务以外的收入实现协同增效",
    });
}

QStringList MinorOtherIncome()
{
    return Phrases({
        "除主营业务收入外，其他收入占比较小",
        "主营业务收入外，其他收入占比偏低",
        "除主营收入外，其他收入占比微乎其微",
        "主营收入为主，其他收入占比有限",
        "除主营业务外，其他收入占比较少",
        "主营业务收入占大头，其他收入占比甚微",
        "除主营外，其他收入占比寥寥",
    });
}

QStringList SmallButGrowing()
{
    return Phrases({
        "主业保持增长，但营收规模小，可能处于业务停滞或转型期",
        "主业持续增长，但营收规模仍处低位，或陷发展停滞",
        "主业增长未止，但营收体量偏小，或现转型信号",
        "主业保持增势，然营收规模有限，发展或遇瓶颈",
        "主业稳增，但营收规模不足，业务或处转型前夜",
        "主业增长延续，唯营收体量微薄，或显发展滞缓",
        "主业增势犹存，然营收规模狭小，或临转型关键期",
    });
}

QStringList SmallAndFalling()
{
    return Phrases({
        "主业收入下降，且营收规模小，可能处于业务停滞或转型期",
        "主业收入下滑 + 规模偏小，或陷业务停滞 / 转型阶段",
        "主业营收萎缩且体量小，业务或处停滞 / 转型关键期",
        "主业收入缩水 + 规模有限，经营或现停滞 / 转型信号",
        "主业营收下滑且规模不足，业务或临停滞 / 转型节点",
        "主业收入递减 + 体量微薄，发展或入停滞 / 转型通道",
        "主业营收下探且规模狭小，经营或遇停滞 / 转型拐点",
    });
}

QStringList SmallAndFlat()
{
    return Phrases({
        "主业收入与{comparisonPeriod}保持一致，但营收规模小，可能处于业务停滞或转型期",
        "主业收入持平 + 规模狭小，业务或陷停滞 / 转型阶段",
        "主业营收企稳但体量小，经营或处停滞 / 转型关键期",
        "主业收入无增 + 规模有限，发展或显停滞 / 转型信号",
        "主业营收持平且规模不足，业务或临停滞 / 转型节点",
        "主业收入无增 + 体量微薄，经营或入停滞 / 转型通道",
        "主业营收持平且规模狭小，发展或遇停滞 / 转型拐点",
    });
}

QStringList SinglePeriodSingleSource()
{
    return Phrases({
        "本期全部为主营业务收入，无其他业务或投资收益，收入结构单一",
        "本期收入全部来源于主营业务，无其他业务及投资收益贡献，收入结构呈现单一化特征",
        "本期收入构成中仅包含主营业务收入，其他业务及投资收益均为零，收入结构单一性显著",
        "本期收入完全依赖主营业务，其他业务及投资收益未产生任何贡献，收入结构单一化明显",
        "本期收入仅由主营业务构成，其他业务及投资收益均无体现，收入结构呈现单一态势",
        "本期收入百分百为主营业务贡献，其他业务及投资收益均无入账，收入结构单一性突出",
        "本期收入完全由主营业务构成，其他业务及投资收益均未产生收入，收入结构单一化特征显著",
        "本期收入全为主营业务，无其他收益，结构单一",
        "本期收入仅来自主业，无其他收益，结构单一化",
        "本期收入全为主营，其他收益为零，结构单一",
        "本期收入单一来自主营业务，无其他收益补充，结构单一",
    });
}

QStringList SinglePeriodSmallScale()
{
    return Phrases({
        "营收规模小，可能处于业务停滞或转型期",
        "营收体量较小，或处于业务停滞期或转型调整阶段",
        "营收规模有限，潜在业务状态为停滞或转型期",
        "营收规模较小，大概率处于业务停滞或战略转型阶段",
        "营收体量不大，或因业务停滞或转型期所致",
        "营收规模偏小，业务可能处于停滞或转型过渡期",
        "营收规模较小，业务状态或停滞或处于转型期",
    });
}

QStringList AbovePeers()
{
    return Phrases({
        "主营业务收入规模大于同行，体现出其在行业中具备显著的市场竞争力或规模优势",
        "主营业务收入规模超越同行，彰显行业内显著的市场竞争力或规模优势",
        "主营业务收入规模领先于同行，表明其在行业中具备突出的市场竞争力或规模优势",
        "主营业务收入规模超同行，凸显其在行业中的显著市场竞争力或规模优势",
        "主营业务收入规模较同行更大，反映出其在行业中拥有较强的市场竞争力或规模优势",
        "主营业务收入规模胜于同行，展现出行业内显著的市场竞争力或规模优势",
        "主营业务收入规模超过同行水平，印证其在行业中具备显著的市场竞争力或规模优势",
        "主营收入规模超同行，凸显行业竞争或规模优势",
        "主营收入规模领先同行，体现强竞争力或规模优势",
        "主营收入超同行，彰显市场竞争力或规模优势",
        "主营收入规模高于同行，市场竞争力或规模优势明显",
    });
}

QString Filled(QStringList pool, const char *slot, const QString &value)
{
    for (QString &templ : pool)
        templ.replace(QString::fromUtf8(slot), value);
    return Pick(pool);
}

int Drawn(const std::vector<int> &codes)
{
    return codes[static_cast<size_t>(PickPosition(static_cast<int>(codes.size())))];
}

}   // namespace

QString FinancialTexts::IncomeItemTextRevenue(const FinancialStatementSet &statements, const QString & /*name*/,
                                              double current, double comparison, double shareBase,
                                              IndustryIndex industry) const
{
    const StatementFigures &figures = statements.figures;
    const double changeNorm = BenchmarkValue(kRevenueChangeNorm, industry);
    const double scaleThreshold = BenchmarkValue(kRevenueScaleNorm, industry) * (figures.fullYear ? 1.0 : 0.25);
    if (current == 0.0)
        return Pick(ZeroRevenue());
    if (current < 0.0)
        return Pick(NegativeRevenue());

    const bool whole = FuzzyEqual(current, shareBase);
    const double share = shareBase != 0.0 ? current / shareBase : 0.0;
    std::vector<int> codes;
    if (!figures.HasComparisonPeriod()) {
        if (whole)
            codes.push_back(1);
        else if (shareBase != 0.0)
            codes.push_back(share < 0.75 ? 2 : 3);
        codes.push_back(current < scaleThreshold ? 4 : 5);
        switch (Drawn(codes)) {
        case 1:
            return Pick(SinglePeriodSingleSource());
        case 2:
            return Pick(Diversified());
        case 3: {
            QStringList pool = MinorOtherIncome();
            pool[4] = QStringLiteral("除主营业务外，其他收入占比不足");
            return Pick(pool);
        }
        case 4:
            return Pick(SinglePeriodSmallScale());
        default:
            return Pick(AbovePeers());
        }
    }
    if (comparison == 0.0)
        return Pick(FirstRevenue());
    if (comparison < 0.0)
        return Pick(Turnaround());

    const QString rise = FormatRatioPercent(current - comparison, comparison);
    const QString fall = FormatRatioPercent(comparison - current, comparison);
    if (current > comparison) {
        codes.push_back((current - comparison) / comparison > changeNorm ? 1 : 2);
    } else if (current < comparison) {
        const double fallRate = (comparison - current) / comparison;
        codes.push_back(fallRate >= 0.75 ? 3 : fallRate > changeNorm ? 4 : fallRate > 0.1 ? 5 : 6);
    } else {
        codes.push_back(7);
    }
    if (whole)
        codes.push_back(8);
    else if (shareBase != 0.0)
        codes.push_back(share < 0.75 ? 9 : 10);
    if (current < scaleThreshold)
        codes.push_back(11);

    switch (Drawn(codes)) {
    case 1:
        return Filled(MarkedRise(), "{rise}", rise);
    case 2:
        return Filled(SteadyRise(), "{rise}", rise);
    case 3:
        return Filled(Collapse(), "{fall}", fall);
    case 4:
        return Filled(MarkedFall(), "{fall}", fall);
    case 5:
        return Filled(Contraction(), "{fall}", fall);
    case 6:
        return Filled(SlightFall(), "{fall}", fall);
    case 7:
        return Pick(Flat());
    case 8:
        return Pick(SingleSource());
    case 9:
        return Pick(Diversified());
    case 10:
        return Pick(MinorOtherIncome());
    default:
        if (current > comparison)
            return Pick(SmallButGrowing());
        if (current < comparison)
            return Pick(SmallAndFalling());
        return Filled(SmallAndFlat(), "{comparisonPeriod}", StripMeasureSuffix(figures.comparisonLabel));
    }
}
