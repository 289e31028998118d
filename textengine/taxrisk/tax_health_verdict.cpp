#include "textengine/taxrisk/tax_health_verdict.h"

#include "textengine/taxrisk/tax_risk_support.h"

#include <QStringList>

using namespace TaxRiskSupport;

namespace {

QStringList SummaryGoodPool()
{
    return {
        QStringLiteral("企业整体税务风险较低，各维度综合表现良好，务必持续保持现有合规管理体系，巩固税务健康基础"),
        QStringLiteral("企业整体税务风险可控性强，各维度综合表现达优良水平，需坚决维持现有合规管理机制，筑牢税务健康根基"),
        QStringLiteral("公司税务风险整体处于较低区间，多维度综合表现优异，务必持续坚守现有合规管理体系，巩固税务健康基本盘"),
        QStringLiteral("企业税务风险整体偏低，各方面综合表现良好，需持之以恒保持现有合规管理模式，夯实税务健康基础"),
        QStringLiteral("公司整体税务风险程度不高，各维度统筹表现出色，须持续维系现有合规管理体系，稳固税务健康基石"),
        QStringLiteral("企业税务风险整体处于较低水平，各维度综合表现达标且优良，需坚决延续现有合规管理架构，巩固税务健康的坚实基础"),
    };
}

// {first} and {second} name the two weakest dimensions.
QStringList SummaryFairPool()
{
    return {
        QStringLiteral("公司税务健康整体表现一般，在{first}及{second}的税务风险防范两个方面需加以重视并针对性优化"),
        QStringLiteral("公司税务健康整体表现一般，针对{first}及{second}的税务风险防范工作，均需重点关注并开展针对性优化"),
        QStringLiteral("企业税务健康状况整体处于中等水平，在{first}及{second}所涉的税务风险点，亟需予以重视并进行靶向优化"),
        QStringLiteral("公司整体税务健康表现一般，需对{first}与{second}的所涉税务风险防范两方面，予以高度重视"),
        QStringLiteral("企业税务健康整体情况欠佳，在{first}及{second}税务风险的防范方面，必须予以重视并采取针对性优化措施"),
        QStringLiteral("公司税务健康整体表现处于常规水平，针对{first}及{second}的税务风险防范能力，均需重点关注并进行针对性完善"),
    };
}

QStringList SummaryPoorPool()
{
    return {
        QStringLiteral("公司税务健康整体表现较差，在{first}及{second}的税务风险防范两个方面需加以重视并针对性优化"),
        QStringLiteral("公司税务健康整体表现较差，针对{first}及{second}的税务风险防范工作，均需重点关注并开展针对性优化"),
        QStringLiteral("企业税务健康状况整体处于高风险水平，在{first}及{second}所涉的税务风险点，亟需予以重视并进行靶向优化"),
        QStringLiteral("公司整体税务健康表现较差，需对{first}与{second}的所涉税务风险防范两方面，予以高度重视"),
        QStringLiteral("企业税务健康整体情况欠佳，在{first}及{second}税务风险的防范方面，必须予以重视并采取针对性优化措施"),
        QStringLiteral("公司税务健康整体表现处于高风险水平，针对{first}及{second}的税务风险防范能力，均需重点关注并进行针对性完善"),
    };
}

QStringList NormalTaxBurdenPool()
{
    return {
        QStringLiteral("税负率相关指标处于较合理区间，表明其在税务核算、税款缴纳及合规管理等相关工作中执行规范、成效良好"),
        QStringLiteral("税负率相关指标处于合理区间，说明企业在税务核算、税款缴纳及合规管理等相关工作中操作规范，整体成效良好"),
        QStringLiteral("税负率相关指标维持在较合理范围，表明企业在税务核算、税款缴纳及合规管理等工作中执行到位，合规成效显著"),
        QStringLiteral("税负率相关指标处于合理水平，反映出企业在税务核算、税款缴纳及合规管理等相关工作中流程规范，管理成效较好"),
        QStringLiteral("税负率相关指标保持在较合理区间，说明企业在税务核算、税款缴纳及合规管理等工作中执行标准规范，合规管理成效良好"),
        QStringLiteral("税负率相关指标处于合理范畴，表明企业在税务核算、税款缴纳及合规管理等相关工作中操作合规，整体管理成效显著"),
    };
}

QStringList NormalCurrentAccountsPool()
{
    return {
        QStringLiteral("往来款项相关指标处于合理区间，税务风险整体较低，表明其在往来款项核算、业务收支匹配及税务合规管理等相关工作中执行规范、成效良好"),
        QStringLiteral("往来款项相关指标处于合理范围，税务风险整体较低，说明企业在往来款项核算、业务收支匹配及税务合规管理等相关工作中操作规范，整体成效良好"),
        QStringLiteral("往来款项相关指标维持在合理水平，税务风险相对较低，表明企业在往来款项核算、业务收支匹配及税务合规管理等工作中执行到位，合规成效显著"),
        QStringLiteral("往来款项相关指标保持在合理区间，税务风险整体可控且较低，反映出企业在往来款项核算、业务收支匹配及税务合规管理等相关工作中流程规范，管理成效较好"),
        QStringLiteral("往来款项相关指标处于合理范畴，税务风险整体较低，说明企业在往来款项核算、业务收支匹配及税务合规管理等工作中执行标准规范，合规管理成效良好"),
        QStringLiteral("往来款项相关指标处于合理区间，税务风险整体较低，表明企业在往来款项核算、业务收支匹配及税务合规管理等相关工作中操作合规，整体管理成效显著"),
    };
}

QStringList NormalCostsAndExpensesPool()
{
    return {
        QStringLiteral("成本费用列支相关指标处于合理区间，风险较低，表明企业成本费用核算与实际经营业务匹配度高、税前扣除项目符合税法规定及政策要求，虚增成本、违规列支等问题发生概率较低"),
        QStringLiteral("成本费用列支相关指标处于合理区间，风险较低，这表明企业成本费用核算与实际经营业务匹配度高，且税前扣除项目符合税法规定及政策要求，虚增成本、违规列支等问题的发生概率较低"),
        QStringLiteral("成本费用列支相关指标处于合理区间，风险较低，说明企业成本费用核算与实际经营业务契合度高，税前扣除项目遵循税法规定及政策要求，虚增成本、违规列支等问题发生概率较小"),
        QStringLiteral("成本费用列支相关指标处于合理区间，风险较低，反映出企业成本费用核算与实际经营业务匹配度良好，税前扣除项目符合税法规定及政策要求，虚增成本、违规列支等问题出现概率较低"),
        QStringLiteral("成本费用列支相关指标处于合理区间，风险较低，体现企业成本费用核算与实际经营业务匹配度高，税前扣除项目合规于税法规定及政策要求，虚增成本、违规列支等问题发生概率较低"),
        QStringLiteral("成本费用列支相关指标处于合理区间，风险较低，表明企业成本费用核算与实际经营业务匹配度较高，税前扣除项目符合税法规定及政策要求，虚增成本、违规列支等问题的发生可能性较低"),
    };
}

QStringList NormalOwnersEquityPool()
{
    return {
        QStringLiteral("所有者权益相关科目变动指标处于较合理区间，表明影响所有者权益变动的业务大概率均按实际经营实质开展，且已按税法规定完成个税、印花税等相关税费申报，税务风险相对较低"),
        QStringLiteral("所有者权益相关科目变动指标处于较合理区间，表明影响所有者权益变动的业务大概率按实际经营实质开展，且已依税法规定完成个税、印花税等相关税费申报，税务风险相对较低"),
        QStringLiteral("所有者权益相关科目变动指标处于较合理区间，说明影响所有者权益变动的业务大概率契合实际经营实质，且个税、印花税等相关税费已按税法规定完成申报，税务风险相对较低"),
        QStringLiteral("所有者权益相关科目变动指标处于较合理区间，反映出影响所有者权益变动的业务大概率遵循实际经营实质推进，且个税、印花税等相关税费已依税法规定完成申报，税务风险相对较低"),
        QStringLiteral("所有者权益相关科目变动指标处于较合理区间，体现影响所有者权益变动的业务大概率按实际经营实质开展，且个税、印花税等相关税费已按税法规定完成申报工作，税务风险相对较低"),
        QStringLiteral("所有者权益相关科目变动指标处于较合理区间，表明影响所有者权益变动的业务大概率符合实际经营实质，且已按税法规定完成个税、印花税等相关税费申报，税务风险相对较低"),
    };
}

QStringList NormalAssetAccountsPool()
{
    return {
        QStringLiteral("资产类相关科目状态较为合理，意味着企业资产核算与实际持有情况匹配度高，计税基础确认符合税法规定，存在计税依据偏差、违规扣除或处置未足额缴税等问题概率较低"),
        QStringLiteral("资产类相关科目状态较为合理，表明企业资产核算与实际持有情况匹配度高，计税基础确认符合税法规定，出现计税依据偏差、违规扣除或资产处置未足额缴税等问题的概率较低"),
        QStringLiteral("资产类相关科目状态较为合理，说明企业资产核算与实际持有情况契合度良好，计税基础确认遵循税法规定，发生计税依据偏差、违规扣除或资产处置未足额缴税等问题的概率较低"),
        QStringLiteral("资产类相关科目状态较为合理，反映出企业资产核算与实际持有情况匹配度较高，计税基础确认符合税法要求，存在计税依据偏差、违规扣除或资产处置未足额缴税等问题的可能性较低"),
        QStringLiteral("资产类相关科目状态较为合理，体现企业资产核算与实际持有情况匹配度高，计税基础确认合规于税法规定，出现计税依据偏差、违规扣除或资产处置未足额缴税等问题的概率较小"),
        QStringLiteral("资产类相关科目状态较为合理，意味着企业资产核算与实际持有情况匹配度良好，计税基础确认符合税法规定，发生计税依据偏差、违规扣除或资产处置未足额缴税等问题的可能性较低"),
    };
}

QStringList NormalTaxesPayablePool()
{
    return {
        QStringLiteral("应交税费相关科目状态较为合理，表明企业各税种的计税依据核算准确，税款计提与实际业务匹配度高，且已按申报期限完成纳税申报、足额缴纳税款，存在计税偏差、申报滞后或税款缴纳不足等问题概率较低"),
        QStringLiteral("应交税费相关科目状态较为合理，表明企业各税种计税依据核算准确，税款计提与实际业务匹配度高，且已按申报期限完成纳税申报并足额缴纳税款，出现计税偏差、申报滞后或税款缴纳不足等问题的概率较低"),
        QStringLiteral("应交税费相关科目状态较为合理，说明企业各税种计税依据核算精准，税款计提与实际业务契合度良好，且已依申报期限完成纳税申报、足额缴付税款，发生计税偏差、申报滞后或税款缴纳不足等问题的概率较低"),
        QStringLiteral("应交税费相关科目状态较为合理，反映出企业各税种计税依据核算准确，税款计提与实际业务匹配度较高，且已按申报期限完成纳税申报、足额缴纳税款，存在计税偏差、申报滞后或税款缴纳不足等问题的可能性较低"),
        QStringLiteral("应交税费相关科目状态较为合理，体现企业各税种计税依据核算准确，税款计提与实际业务匹配度高，且已按申报期限完成纳税申报并足额缴纳税款，出现计税偏差、申报滞后或税款缴纳不足等问题的概率较小"),
        QStringLiteral("应交税费相关科目状态较为合理，表明企业各税种计税依据核算精准，税款计提与实际业务匹配度高，且已依申报期限完成纳税申报、足额缴纳税款，发生计税偏差、申报滞后或税款缴纳不足等问题的可能性较低"),
    };
}

QStringList NormalProfitGainsPool()
{
    return {
        QStringLiteral("利润表相关收益类科目状态较为合理，表明企业收入确认严格遵循业务实质与会计准则，免税收益界定符合税法规定，各类收益对应的税款已按要求准确计缴，存在收入延迟确认、免税收益界定不合规或税款计缴不足等问题概率较低"),
        QStringLiteral("利润表相关收益类科目状态较为合理，表明企业收入确认严格契合业务实质与会计准则，免税收益界定符合税法规定，各类收益对应的税款已按要求准确计缴，出现收入延迟确认、免税收益界定不合规或税款计缴不足等问题的概率较低"),
        QStringLiteral("利润表相关收益类科目状态较为合理，说明企业收入确认严格遵循业务实质与会计准则要求，免税收益界定合规于税法规定，各类收益对应的税款已按标准准确计缴，发生收入延迟确认、免税收益界定不合规或税款计缴不足等问题的概率较低"),
        QStringLiteral("利润表相关收益类科目状态较为合理，反映出企业收入确认严格依据业务实质与会计准则，免税收益界定符合税法规定，各类收益对应的税款已按要求准确缴纳，存在收入延迟确认、免税收益界定不合规或税款计缴不足等问题的可能性较低"),
        QStringLiteral("利润表相关收益类科目状态较为合理，体现企业收入确认严格遵循业务实质与会计准则，免税收益界定符合税法规定，各类收益对应的税款已按要求精准计缴，出现收入延迟确认、免税收益界定不合规或税款计缴不足等问题的概率较小"),
        QStringLiteral("利润表相关收益类科目状态较为合理，表明企业收入确认严格匹配业务实质与会计准则，免税收益界定符合税法规定，各类收益对应的税款已按要求准确计缴，发生收入延迟确认、免税收益界定不合规或税款计缴不足等问题的可能性较低"),
    };
}

QStringList AdviceTaxBurdenPool()
{
    return {
        QStringLiteral("税负率相关指标异常，建议结合业务核查偏离原因，排查收入、成本、申报等环节合规性"),
        QStringLiteral("税负率相关指标出现异常，建议结合企业实际业务核查偏离合理区间的原因，重点排查收入确认、成本核算、税款申报等环节的合规性"),
        QStringLiteral("针对税负率相关指标的异常情况，建议企业结合经营业务追溯偏离成因，细致排查收入计量、成本扣除、纳税申报等环节是否完全合规"),
        QStringLiteral("税负率相关指标存在异常，建议企业结合业务实质分析偏离原因，对收入确认合规性、成本费用核算准确性、税款申报及时性等环节开展排查，防范税务核查及补税、处罚风险"),
        QStringLiteral("鉴于税负率相关指标呈现异常，建议结合企业业务场景核查偏离根源，重点排查收入合规确认、成本合理扣除、纳税正确申报等环节，避免因指标异常引发税务核查及补税、处罚等问题"),
        QStringLiteral("税负率相关指标出现异常提示，建议企业结合实际业务梳理偏离原因，细致核查收入核算、成本列支、税款申报等环节的合规性"),
    };
}

QStringList AdviceCurrentAccountsPool()
{
    return {
        QStringLiteral("需关注往来款项指标异常风险，结合业务实质核查款项金额异常等问题成因，重点排查是否存在通过往来隐藏收入、转移利润或关联方资金占用等不合规情形"),
        QStringLiteral("需警惕往来款项指标异常隐含的风险，建议结合业务实质追溯款项金额异常等问题的核心成因，重点排查有无通过往来科目隐藏收入、转移利润或发生关联方资金占用等不合规情形"),
        QStringLiteral("需关注往来款项指标异常释放的风险信号，建议对照业务实际核查款项金额异常等问题的具体原因，重点核查是否存在借助往来款隐匿收入、转移利润或关联方占用资金等不合规行为"),
        QStringLiteral("需重视往来款项指标异常反映的潜在风险，建议结合业务场景分析款项金额异常等问题的关键成因，重点排查是否存在利用往来科目隐藏收入、转移利润或关联方资金占用等不合规情况"),
        QStringLiteral("需关注往来款项指标异常提示的风险，建议依据业务实质拆解款项金额异常等问题的深层原因，重点核查有无通过往来款隐匿收入、转移利润或发生关联方资金占用等不合规情形"),
        QStringLiteral("需警惕往来款项指标异常暴露的风险，建议结合经营实际核查款项金额异常等问题的具体成因，重点排查是否存在以往来科目为载体隐藏收入、转移利润或关联方占用资金等不合规行为"),
    };
}

QStringList AdviceCostsAndExpensesPool()
{
    return {
        QStringLiteral("需关注成本费用列支合理性指标风险，建议结合业务实际进行核查，重点排查票据合规性、费用与经营关联度、金额匹配性等问题，避免因列支不合规引发核查"),
        QStringLiteral("需警惕成本费用列支合理性指标隐含的税务风险，建议结合经营实际拆解列支异常的核心原因，重点核验票据真实性、费用与业务的直接关联性及金额核算准确性，防止因列支不合规引致税务核查"),
        QStringLiteral("需关注成本费用列支合理性指标的风险信号，建议对照业务实质追溯列支异常的具体成因，重点排查票据合规性、费用归属匹配度及金额合理性，避免因列支不合规触发税务核查程序"),
        QStringLiteral("需重视成本费用列支合理性指标反映的潜在风险，建议结合业务场景分析列支异常的关键因素，重点核查票据有效性、费用与经营的相关性及金额核算合规性，防范因列支不合规引发税务核查"),
        QStringLiteral("需关注成本费用列支合理性指标的风险提示，建议依据业务实质排查列支异常的深层原因，重点核验票据合规性、费用与业务的匹配度及金额计量准确性，避免因列支不合规招致税务核查"),
        QStringLiteral("需警惕成本费用列支合理性指标暴露的税务风险，建议结合经营实际分析列支异常的具体成因，重点排查票据真实性、费用归属合规性及金额匹配性，防止因列支不合规启动税务核查"),
    };
}

// Paid-in capital and retained earnings both moved.
QStringList AdviceEquityBothPool()
{
    return {
        QStringLiteral("需关注所有者权益相关指标异常风险，建议结合股权变动、利润分配、增资减资等业务实质进行核查，重点排查是否存在未按规定申报个税、股息红利未缴足税款等不合规情形"),
        QStringLiteral("需关注所有者权益相关指标异常风险，建议结合股权变动、利润分配、增资减资等业务实质追溯核查，重点排查是否存在未按规定申报个税、股息红利税款未缴足等不合规情形"),
        QStringLiteral("需重视所有者权益相关指标异常风险，建议对照股权变动、利润分配、增资减资等业务实际开展核查，重点核查有无未依规申报个税、股息红利未足额缴税款等不合规情况"),
        QStringLiteral("需警惕所有者权益相关指标异常风险，建议依据股权变动、利润分配、增资减资等业务场景实施核查，重点排查是否存在个税未按规定申报、股息红利税款缴纳不足等不合规情形"),
        QStringLiteral("需关注所有者权益相关指标异常风险，建议结合股权变动、利润分配、增资减资等经营实质推进核查，重点核查有无个税未合规申报、股息红利未缴足税款等不合规行为"),
        QStringLiteral("需重视所有者权益相关指标异常风险，建议结合股权变动、利润分配、增资减资等业务实质开展核查，重点排查是否存在未按规定申报个税、股息红利税款未足额缴纳等不合规情形"),
    };
}

// Only paid-in capital moved.
QStringList AdviceEquityCapitalPool()
{
    return {
        QStringLiteral("需关注所有者权益相关指标异常风险，建议结合股权变动、增资减资等业务实质进行核查，重点排查是否存在未按规定申报个税、印花税等不合规情形"),
        QStringLiteral("需关注所有者权益相关指标异常风险，建议结合股权变动、增资减资等业务实质追溯核查，重点排查是否存在未按规定申报个税、印花税缴纳不合规等情形"),
        QStringLiteral("需重视所有者权益相关指标异常风险，建议对照股权变动、增资减资等业务实际开展核查，重点核查有无个税未依规申报、印花税未按规定缴纳等不合规情况"),
        QStringLiteral("需警惕所有者权益相关指标异常风险，建议依据股权变动、增资减资等业务场景实施核查，重点排查是否存在个税申报不合规、印花税缴纳不规范等情形"),
        QStringLiteral("需关注所有者权益相关指标异常风险，建议结合股权变动、增资减资等经营实质推进核查，重点核查有无未按规定申报个税、印花税未足额缴纳等不合规行为"),
        QStringLiteral("需重视所有者权益相关指标异常风险，建议结合股权变动、增资减资等业务实质开展核查，重点排查是否存在个税未按规定申报、印花税缴纳不合规等情形"),
    };
}

// Only retained earnings moved.
QStringList AdviceEquityRetainedPool()
{
    return {
        QStringLiteral("需关注所有者权益相关指标异常风险，建议结合利润分配资等业务实质进行核查，重点排查是否存在股息红利未缴足税款等不合规情形"),
        QStringLiteral("需关注所有者权益相关指标异常风险，建议结合利润分配等业务实质追溯核查，重点排查是否存在股息红利税款未缴足等不合规情形"),
        QStringLiteral("需重视所有者权益相关指标异常风险，建议对照利润分配等业务实际开展核查，重点核查有无股息红利未足额缴纳税款等不合规情况"),
        QStringLiteral("需警惕所有者权益相关指标异常风险，建议依据利润分配等业务场景实施核查，重点排查是否存在股息红利税款缴纳不足等不合规情形"),
        QStringLiteral("需关注所有者权益相关指标异常风险，建议结合利润分配等经营实质推进核查，重点核查有无股息红利未按规定缴足税款等不合规行为"),
        QStringLiteral("需重视所有者权益相关指标异常风险，建议结合利润分配等业务实质开展核查，重点排查是否存在股息红利税款未足额缴纳等不合规情形"),
    };
}

// Neither moved.
QStringList AdviceEquityNeitherPool()
{
    return {
        QStringLiteral("需关注所有者权益相关指标异常风险，建议结合业务实质进行核查，重点排查是否存在相关不合规操作，避免引发税务核查"),
        QStringLiteral("需关注所有者权益相关指标异常风险，建议结合业务实质追溯核查异常成因，重点排查是否存在相关不合规操作，避免触发税务核查"),
        QStringLiteral("需重视所有者权益相关指标异常风险，建议对照业务实际深入核查异常根源，重点核查有无相关不合规操作，避免引发税务核查程序"),
        QStringLiteral("需警惕所有者权益相关指标异常风险，建议依据业务场景拆解核查异常原因，重点排查是否存在相关不合规行为，防止启动税务核查"),
        QStringLiteral("需关注所有者权益相关指标异常风险，建议结合经营实质系统核查异常症结，重点核查有无相关不合规操作，避免招致税务核查"),
        QStringLiteral("需重视所有者权益相关指标异常风险，建议结合业务实质逐项核查异常情况，重点确认是否存在相关不合规行为，避免引发税务核查"),
    };
}

QStringList AdviceAssetAccountsPool()
{
    return {
        QStringLiteral("需关注资产类科目隐含的风险，建议结合业务实质进行核查，重点排查是否存在计税基础不准确、税前扣除不合规、资产处置未足额缴税等问题"),
        QStringLiteral("需关注资产类科目隐含的风险，建议结合业务实质追溯核查异常成因，重点排查是否存在计税基础核算不准确、税前扣除不合规、资产处置税款未足额缴纳等问题"),
        QStringLiteral("需重视资产类科目隐含的风险，建议对照业务实际深入核查异常根源，重点核查有无计税基础确认不当、税前扣除不规范、资产处置未足额缴清税款等问题"),
        QStringLiteral("需警惕资产类科目隐含的风险，建议依据业务场景拆解核查异常症结，重点排查是否存在计税基础偏差、税前扣除不合规、资产处置税款缴纳不足等情况"),
        QStringLiteral("需关注资产类科目隐含的风险，建议结合经营实质系统核查异常原因，重点核查有无计税基础核算失误、税前扣除不合规、资产处置未按规定足额缴税等问题"),
        QStringLiteral("需重视资产类科目隐含的风险，建议结合业务实质逐项核查异常情况，重点排查是否存在计税基础不准确、税前扣除不合规、资产处置税款未足额缴付等情形"),
    };
}

QStringList AdviceTaxesPayablePool()
{
    return {
        QStringLiteral("需关注应交税费相关科目的隐含风险，建议结合税种申报、税款计提与缴纳等实际业务进行核查，重点排查是否存在计税依据不准确、申报不及时、税款缴纳不足等问题"),
        QStringLiteral("需关注应交税费相关科目的隐含风险，建议结合税种申报、税款计提与缴纳等实际业务追溯核查异常成因，重点排查是否存在计税依据核算不准确、申报滞后、税款缴纳不足等问题"),
        QStringLiteral("需重视应交税费相关科目的隐含风险，建议对照税种申报、税款计提与缴纳等业务实际深入核查异常根源，重点核查有无计税依据确认不当、申报不及时、税款未足额缴纳等问题"),
        QStringLiteral("需警惕应交税费相关科目的隐含风险，建议依据税种申报、税款计提与缴纳等业务场景拆解核查异常症结，重点排查是否存在计税依据偏差、申报延迟、税款缴纳不足等情况"),
        QStringLiteral("需关注应交税费相关科目的隐含风险，建议结合税种申报、税款计提与缴纳等经营实质系统核查异常原因，重点核查有无计税依据核算失误、申报不及时、税款未按规定缴足等问题"),
        QStringLiteral("需重视应交税费相关科目的隐含风险，建议结合税种申报、税款计提与缴纳等业务实质逐项核查异常情况，重点排查是否存在计税依据不准确、申报滞后、税款未足额缴付等情形"),
    };
}

QStringList AdviceProfitGainsPool()
{
    return {
        QStringLiteral("需关注利润表收益类科目的隐含风险，建议结合收入确认、收益核算等业务实质进行核查，重点排查是否存在收入延迟确认、免税收益界定不合规、未按规定计缴税款等问题"),
        QStringLiteral("需关注利润表收益类科目的隐含风险，建议结合收入确认、收益核算等业务实质追溯核查，重点排查是否存在收入延迟确认、免税收益界定不合规、未按规定计缴税款等问题"),
        QStringLiteral("需重视利润表收益类科目的隐含风险，建议对照收入确认、收益核算等业务实际开展核查，重点核查有无收入延迟确认、免税收益界定不规范、未依规计缴税款等问题"),
        QStringLiteral("需警惕利润表收益类科目的隐含风险，建议依据收入确认、收益核算等业务场景推进核查，重点排查是否存在收入延迟确认、免税收益界定不合规、税款未按规定计缴等情况"),
        QStringLiteral("需关注利润表收益类科目的隐含风险，建议结合收入确认、收益核算等经营实质实施核查，重点核查有无收入延迟确认、免税收益界定不合规、未按规定足额计缴税款等问题"),
        QStringLiteral("需重视利润表收益类科目的隐含风险，建议结合收入确认、收益核算等业务实质开展核查，重点排查是否存在收入延迟确认、免税收益界定不规范、税款未依规计缴等情形"),
    };
}
struct DimensionTexts {
    const char *label;
    QStringList firstNames;
    QStringList secondNames;
    QStringList (*normal)();
    QStringList (*advice)();
};

const DimensionTexts &TextsOf(int id)
{
    static const QStringList burdenNames {QStringLiteral("税负率管控"), QStringLiteral("税负率管理"),
                                          QStringLiteral("税负率的管控力度"), QStringLiteral("税负率的有效管控")};
    static const QStringList accountNames {QStringLiteral("往来款项"), QStringLiteral("往来账款"),
                                           QStringLiteral("相关往来款项")};
    static const QStringList costNames {QStringLiteral("成本费用核算环节"), QStringLiteral("成本费用的税务合规性管理"),
                                        QStringLiteral("成本费用的列支规范性"), QStringLiteral("成本费用核算的合理性"),
                                        QStringLiteral("成本费用的税务处理合规性")};
    // The owners'-equity advice depends on the movements; see AdvicePool.
    static const DimensionTexts texts[kTaxDimensionCount] = {
        {"税负率指标", burdenNames, burdenNames, &NormalTaxBurdenPool, &AdviceTaxBurdenPool},
        {"往来款项", accountNames, accountNames, &NormalCurrentAccountsPool, &AdviceCurrentAccountsPool},
        {"成本费用列支", costNames, costNames, &NormalCostsAndExpensesPool, &AdviceCostsAndExpensesPool},
        {"所有者权益",
         {QStringLiteral("所有者权益变动")},
         {QStringLiteral("所有者权益变动")},
         &NormalOwnersEquityPool,
         &AdviceEquityNeitherPool},
        {"资产类",
         {QStringLiteral("资产类")},
         {QStringLiteral("资产类科目合理性")},
         &NormalAssetAccountsPool,
         &AdviceAssetAccountsPool},
        {"应交税费相关",
         {QStringLiteral("应交税费相关")},
         {QStringLiteral("应交税费")},
         &NormalTaxesPayablePool,
         &AdviceTaxesPayablePool},
        {"利润收益指标",
         {QStringLiteral("利润收益指标")},
         {QStringLiteral("利润收益类指标")},
         &NormalProfitGainsPool,
         &AdviceProfitGainsPool},
    };
    return texts[id];
}

QStringList AdvicePool(int id, const TaxHealthVerdict::EquityMovement &equity)
{
    if (id != static_cast<int>(TaxDimension::OwnersEquity))
        return TextsOf(id).advice();
    // Exact comparison here: any movement at all picks the wording.
    const bool capitalMoved = equity.paidInCapitalOpening != equity.paidInCapitalClosing;
    const bool retainedMoved = equity.retainedEarningsOpening != equity.retainedEarningsClosing;
    if (capitalMoved && retainedMoved)
        return AdviceEquityBothPool();
    if (capitalMoved)
        return AdviceEquityCapitalPool();
    if (retainedMoved)
        return AdviceEquityRetainedPool();
    return AdviceEquityNeitherPool();
}

// Ascending by score; among equal scores the later dimension stands first.
QList<TaxDimensionScore> Ranked(const TaxRiskScore &score)
{
    QList<TaxDimensionScore> ranked {score.dimensions[0]};
    const int last = score.Dimension(TaxDimension::ProfitGains).evaluated ? kTaxDimensionCount : kTaxDimensionCount - 1;
    for (int i = 1; i < last; ++i) {
        const TaxDimensionScore &entry = score.dimensions[static_cast<size_t>(i)];
        int at = 0;
        while (at < ranked.size() && ranked.at(at).score < entry.score)
            ++at;
        ranked.insert(at, entry);
    }
    return ranked;
}

// At most four entries a list, and both lists used when there are two or more.
void Balance(QList<TaxDimensionScore> &normal, QList<TaxDimensionScore> &advice)
{
    if (advice.size() > 4) {
        const bool moveToNormal = normal.isEmpty();
        while (advice.size() > 4) {
            if (moveToNormal)
                normal.prepend(advice.last());
            advice.removeLast();
        }
    }
    if (normal.size() > 4) {
        const bool moveToAdvice = advice.isEmpty();
        while (normal.size() > 4) {
            if (moveToAdvice)
                advice.append(normal.first());
            normal.removeFirst();
        }
    }
    if (advice.isEmpty() && normal.size() >= 2)
        advice.append(normal.takeFirst());
    if (normal.isEmpty() && advice.size() >= 2)
        normal.append(advice.takeLast());
}

TaxDimensionNote Note(int id, const QString &text)
{
    TaxDimensionNote note;
    note.id = id;
    note.label = QString::fromUtf8(TextsOf(id).label);
    note.text = text;
    return note;
}

}   // namespace

namespace TaxHealthVerdict {

void Write(TaxRiskScore &score, const EquityMovement &equity)
{
    const QList<TaxDimensionScore> ranked = Ranked(score);
    const QString first = Draw(TextsOf(ranked.at(0).id).firstNames);
    const QString second = Draw(TextsOf(ranked.at(1).id).secondNames);

    if (score.overallScore >= 80) {
        score.verdict = QStringLiteral("税务健康状况良好");
        score.summary = Draw(SummaryGoodPool());
    } else {
        const bool fair = score.overallScore >= 60;
        score.verdict = fair ? QStringLiteral("税务健康状况一般") : QStringLiteral("税务健康状况较差");
        score.summary = Draw(fair ? SummaryFairPool() : SummaryPoorPool())
                            .replace(QStringLiteral("{first}"), first)
                            .replace(QStringLiteral("{second}"), second);
    }

    const double adviceBound = static_cast<double>(0.6f);
    QList<TaxDimensionScore> normal;
    QList<TaxDimensionScore> advice;
    for (const TaxDimensionScore &entry : ranked) {
        if (entry.score < adviceBound)
            advice.append(entry);
        else if (entry.evaluated)
            normal.append(entry);
    }
    Balance(normal, advice);

    for (const TaxDimensionScore &entry : normal)
        score.normalNotes.append(Note(entry.id, Draw(TextsOf(entry.id).normal())));
    for (const TaxDimensionScore &entry : advice)
        score.abnormalNotes.append(Note(entry.id, Draw(AdvicePool(entry.id, equity))));
}

}   // namespace TaxHealthVerdict
