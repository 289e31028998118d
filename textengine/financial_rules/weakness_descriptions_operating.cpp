#include "textengine/financial_rules/rule_text_pool.h"
#include "textengine/financial_rules/weakness_description_pools.h"
#include "textengine/rules/rule_figures.h"

#include <cmath>

namespace {

using namespace RuleTextPool;

double Line(const FinancialStatementSet &statements, IncomeLine line, bool comparison = false)
{
    return RuleFigures::Line(statements, line, comparison);
}

// The growth wording of an expense surge pool: "同比增长" for "同比激增".
QStringList AsGrowth(QStringList pool)
{
    for (QString &text : pool)
        text.replace(QStringLiteral("同比激增"), QStringLiteral("同比增长"));
    return pool;
}

// Ids 26 and 27: the surge wording above a growth of 0.1 (the single
// precision constant), else the growth wording.
bool Surged(double current, double comparison)
{
    return (current - comparison) / std::fabs(comparison) > RuleFigures::Single(0.1f);
}

QStringList RevenueRisks(const FinancialStatementSet &statements, int id, const RuleTextFigures &f)
{
    const double revenue = Line(statements, IncomeLine::Revenue);
    const double comparisonRevenue = Line(statements, IncomeLine::Revenue, true);
    const QString decline = Share(comparisonRevenue - revenue, std::fabs(comparisonRevenue));
    switch (id) {
    case 19:
        return FillAll({"营收同比下降 %1，需关注市场需求是否触底，警惕收入持续下滑对现金流的冲击",
                        "营收同比减少 %1，应关注市场需求是否见底，防范收入持续下滑冲击现金流",
                        "营业收入同比下滑 %1，需留意市场需求是否触底，警惕收入继续下降对现金流造成冲击",
                        "营收较上期下降 %1，需判断市场需求是否已触底，警惕收入持续走低对现金流的影响",
                        "营收同比大幅下降 %1，需关注需求端是否触底，谨防收入持续下滑拖累现金流",
                        "营业收入同比降幅达 %1，应关注市场需求是否触底，警惕收入下滑持续冲击现金流",
                        "营收同比下降 %1，需关注市场需求变化是否触底，警惕收入持续萎缩对现金流的冲击"},
                       {decline});
    case 20:
        return FillAll({"营收同比下滑 %1，需关注市场竞争力或客户结构变化",
                        "营收同比下滑 %1，需警惕市场份额流失或行业环境变化",
                        "营收同比下降 %1，需关注产品市场竞争力或客户结构的变化",
                        "营收同比下降 %1，需警惕市场份额被挤占或行业环境发生变化",
                        "营业收入同比减少 %1，应关注市场竞争力是否减弱或客户结构是否变化",
                        "营业收入同比减少 %1，应警惕市场份额流失或行业景气变化",
                        "营收较上期下滑 %1，需留意市场竞争力或客户结构的变动",
                        "营收较上期下滑 %1，需防范市场份额流失或行业环境转变",
                        "营收同比回落 %1，需关注企业市场竞争力及客户结构变化",
                        "营收同比回落 %1，需警惕市场份额下降或行业环境变化带来的影响",
                        "营收同比下滑 %1，需审视市场竞争力或客户结构是否发生变化",
                        "营收同比下滑 %1，需关注市场份额是否流失或行业环境是否生变",
                        "营收同比降低 %1，需关注市场竞争力下降或客户结构调整",
                        "营收同比降低 %1，需警惕市场份额流失及行业环境变化"},
                       {decline});
    case 21:
        if (!f.newCompany)
            return Fixed(
                {"营收近乎归0，累计亏损持续扩大，无明确盈利模式", "营收几近于零，累计亏损不断扩大，尚无明确的盈利模式",
                 "营业收入接近于0，累计亏损持续加大，缺乏清晰的盈利模式",
                 "营收近乎停滞，亏损持续累积，盈利模式仍不明确", "营收趋近于0，累计亏损不断扩大，盈利模式尚未建立",
                 "收入几乎断流，累计亏损持续扩大，没有明确的盈利路径",
                 "营收濒临归零，累计亏损持续扩大，盈利模式不清晰"});
        if (f.undistributedProfitClosing <= 0.0)
            return Fixed({"新办企业仅有少量营收，易面临入不敷出、现金流紧张及盈利模式难持续的风险",
                          "新办企业营收规模很小，容易出现入不敷出、现金流紧张和盈利模式难以持续的风险",
                          "新办企业目前只有少量收入，面临收不抵支、现金流吃紧及盈利模式难以为继的风险",
                          "新办企业营收尚少，存在入不敷出、现金流紧张以及盈利模式难以持续的隐患",
                          "新办企业仅实现少量营收，易陷入入不敷出、现金流紧张和盈利模式不可持续的困境"});
        return Fixed({"新办企业少量营收带来未分配利润为正，仍存盈利根基薄弱、持续获利能力不足的风险",
                      "新办企业凭少量营收实现未分配利润为正，但盈利根基仍较薄弱，存在持续获利能力不足的风险",
                      "新办企业的少量营收使未分配利润转正，但盈利基础薄弱，持续盈利能力仍显不足",
                      "新办企业虽因少量营收实现未分配利润为正，仍面临盈利根基不牢、持续获利能力不足的风险",
                      "新办企业少量营收带来正的未分配利润，但盈利根基尚浅，持续获利能力有待增强"});
    case 22:
        if (f.newCompany)
            return Fixed({"新办企业若长期无营收进账，将面临资金耗尽、成本难覆盖、经营难以为继的风险",
                          "新办企业如长期没有营收进账，将面临资金耗尽、成本无法覆盖、经营难以持续的风险",
                          "新办企业若迟迟无营收，可能出现资金耗尽、成本难以覆盖、经营难以为继的局面",
                          "新办企业长期无收入进账，将面临资金枯竭、成本无从覆盖、经营难以维持的风险",
                          "新办企业若长期未实现营收，资金可能耗尽，成本难以覆盖，经营难以为继",
                          "新办企业如长期无营收，存在资金耗尽、成本覆盖不足、经营难以为继的风险",
                          "新办企业若长期没有营收进账，将面临资金用尽、成本难覆盖、经营难以为继的风险"});
        return Fixed({"企业营收为 0 将面临资金链断裂、无法覆盖成本、持续亏损直至经营难以为继的风险",
                      "企业营业收入为 0，将面临资金链断裂、成本无法覆盖、持续亏损乃至经营难以为继的风险",
                      "营收为 0 使企业面临资金链断裂、成本无从覆盖、亏损持续直至无法经营的风险",
                      "企业没有营收，将面临资金链断裂、无法覆盖成本、持续亏损直至经营难以维持的风险",
                      "企业营收归零，存在资金链断裂、成本无法覆盖、持续亏损直至经营难以为继的风险",
                      "企业营收为 0，可能导致资金链断裂、成本无法覆盖并持续亏损，最终经营难以为继",
                      "企业营收为 0，将面临资金链断裂、无力覆盖成本、持续亏损直至经营难以为继的风险"});
    case 23:
        return Fixed({"营收无法覆盖成本，说明企业面临持续亏损、现金流承压，长期可能陷入资不抵债的经营危机",
                      "营业收入不足以覆盖成本，表明企业面临持续亏损和现金流压力，长期或陷入资不抵债的经营危机",
                      "营收难以覆盖成本，企业面临持续亏损、现金流吃紧，长此以往可能陷入资不抵债的危机",
                      "收入无法覆盖成本，说明企业亏损持续、现金流承压，长期可能走向资不抵债的经营困境",
                      "营收覆盖不了成本，意味着企业持续亏损、现金流紧张，长期存在资不抵债的经营风险",
                      "营收低于成本，企业面临持续亏损与现金流压力，长期可能陷入资不抵债的经营危机",
                      "营收无法覆盖成本，表明企业面临持续亏损、现金流承压，长期或将陷入资不抵债的经营危机"});
    default:
        return {};
    }
}

// Id 24: every expense line strictly above revenue adds its pool.
QStringList ExpenseAboveRevenueRisks(const FinancialStatementSet &statements)
{
    const double revenue = Line(statements, IncomeLine::Revenue);
    QStringList pool;
    if (Line(statements, IncomeLine::SellingExpenses) > revenue)
        pool += Fixed({"销售费用高于营业收入，说明企业营销投入产出严重失衡，面临当期亏损加剧、资金链承压的经营危机",
                       "销售费用超过营业收入，表明营销投入与产出严重失衡，企业面临当期亏损加剧、资金链承压的危机",
                       "销售费用高出营业收入，反映企业营销投入产出严重倒挂，当期亏损加剧，资金链承受压力",
                       "销售费用大于营业收入，说明营销投入产出比严重失衡，企业面临亏损扩大、资金链紧张的经营危机",
                       "销售费用已超营业收入，企业营销投入产出严重失衡，面临当期亏损加剧和资金链承压的风险",
                       "销售费用高于营业收入，意味着营销投入严重入不敷出，当期亏损加剧，资金链面临压力",
                       "销售费用超出营业收入，说明企业营销投入产出严重失衡，正面临当期亏损加剧、资金链承压的经营危机"});
    if (Line(statements, IncomeLine::AdministrativeExpenses) > revenue)
        pool += Fixed(
            {"管理费用超过营业收入，说明企业内部运营成本过高，投入产出严重失衡，面临当期亏损加剧、运营效率低下的经营危"
             "机",
             "管理费用高于营业收入，表明企业内部运营成本过高、投入产出严重失衡，面临当期亏损加剧和运营效率低下的危机",
             "管理费用高出营业收入，反映企业内部管理成本过高，投入产出严重失衡，当期亏损加剧、运营效率低下",
             "管理费用大于营业收入，说明内部运营成本居高不下，投入产出严重失衡，企业面临亏损扩大、效率低下的经营危机",
             "管理费用已超营业收入，企业内部运营成本过高、投入产出失衡严重，面临当期亏损加剧与运营低效的风险",
             "管理费用超过营业收入，意味着内部运营开支过大，投入产出严重失衡，当期亏损加剧，运营效率低下",
             "管理费用超出营业收入，说明企业内部运营成本过高，投入产出严重失衡，正面临当期亏损加剧、运营效率低下的经营"
             "危机"});
    if (Line(statements, IncomeLine::FinanceExpenses) > revenue)
        pool += Fixed(
            {"财务费用超过营业收入，说明企业利息等融资成本过高，资金使用效率低下，面临当期亏损加剧、偿债压力陡增的经营"
             "危机",
             "财务费用高于营业收入，表明利息等融资成本过高、资金使用效率低，企业面临当期亏损加剧、偿债压力陡增的危机",
             "财务费用高出营业收入，反映企业融资成本过重、资金使用效率低下，当期亏损加剧，偿债压力骤增",
             "财务费用大于营业收入，说明利息负担过重、资金使用低效，企业面临亏损扩大、偿债压力陡增的经营危机",
             "财务费用已超营业收入，企业融资成本过高、资金效率低下，面临当期亏损加剧与偿债压力上升的风险",
             "财务费用超过营业收入，意味着利息等融资支出过大，资金使用效率低，当期亏损加剧，偿债压力陡增",
             "财务费用超出营业收入，说明企业利息等融资成本过高，资金使用效率低下，正面临当期亏损加剧、偿债压力陡增的经"
             "营危机"});
    if (Line(statements, IncomeLine::ResearchExpenses) > revenue)
        pool += Fixed({"研发费用超营业收入，说明企业研发投入与营收失衡，面临当期亏损、资金链承压的危机",
                       "研发费用高于营业收入，表明研发投入与营收严重失衡，企业面临当期亏损和资金链承压的危机",
                       "研发费用高出营业收入，反映研发投入与收入失衡，当期出现亏损，资金链承受压力",
                       "研发费用大于营业收入，说明研发投入超出营收承受能力，企业面临亏损与资金链紧张的危机",
                       "研发费用已超营业收入，研发投入与营收失衡，企业面临当期亏损、资金链承压的风险",
                       "研发费用超过营业收入，意味着研发投入与营收不匹配，当期亏损，资金链面临压力",
                       "研发费用超出营业收入，说明企业研发投入与营收失衡，正面临当期亏损、资金链承压的危机"});
    return pool;
}

QStringList ExpenseRisks(const FinancialStatementSet &statements, int id, const RuleTextFigures &f)
{
    const double revenue = Line(statements, IncomeLine::Revenue);
    switch (id) {
    case 25: {
        const double cost = Line(statements, IncomeLine::CostOfRevenue);
        const double turnover = cost / statements.AverageBalance(f.inventoryClosing, f.inventoryOpening);
        return FillAll({"存货同比激增 %1，且周转率 %2 低于行业水平（%3），可能导致减值损失",
                        "存货同比大幅增加 %1，周转率 %2 低于行业水平（%3），存在减值损失风险",
                        "存货较上期激增 %1，且存货周转率仅 %2，低于行业水平（%3），可能引发减值损失",
                        "存货同比增长 %1，周转率 %2 落后于行业水平（%3），积压可能带来减值损失",
                        "存货同比激增 %1，存货周转率 %2 低于行业水平（%3），可能造成存货跌价损失",
                        "存货规模同比激增 %1，且周转率 %2 低于行业水平（%3），存在计提减值的风险",
                        "存货同比激增 %1，同时周转率 %2 低于行业水平（%3），可能导致减值损失"},
                       {Share(f.inventoryClosing - f.inventoryOpening, f.inventoryOpening), Ratio(turnover),
                        Ratio(BandMidpoint(f.inventoryTurnoverLow, f.inventoryTurnoverHigh))});
    }
    case 26:
    case 27: {
        const bool selling = id == 26;
        const IncomeLine expense = selling ? IncomeLine::SellingExpenses : IncomeLine::AdministrativeExpenses;
        const double current = Line(statements, expense);
        const double comparison = Line(statements, expense, true);
        const QStringList figures = {selling ? QStringLiteral("销售费用") : QStringLiteral("管理费用"),
                                     Share(current - comparison, comparison)};
        const QStringList surge = FillAll({"%1同比激增 %2，需排查成本增长合理性，避免侵蚀利润",
                                           "%1同比激增 %2，应核查费用增长是否合理，防止侵蚀利润",
                                           "%1同比激增 %2，需评估成本增长的合理性，避免利润被侵蚀",
                                           "%1同比激增 %2，需审视费用增长是否必要，以免侵蚀利润",
                                           "%1同比激增 %2，应排查费用上涨的合理性，防范利润被蚕食",
                                           "%1同比激增 %2，需核实成本增长的合理性，避免吞噬利润",
                                           "%1同比激增 %2，需排查费用增长合理性，防止侵蚀企业利润"},
                                          figures);
        return Surged(current, comparison) ? surge : AsGrowth(surge);
    }
    case 28:
        return FillAll(
            {"销售费用 %1 万元，占营业收入的 "
             "%2，说明企业销售环节投入成本偏大，可能存在资源配置不合理或销售效率偏低的问题",
             "销售费用达 %1 万元，占营业收入的 "
             "%2，表明销售环节投入成本偏高，可能存在资源配置不合理或销售效率不高的问题",
             "销售费用为 %1 万元，占营收比重 %2，反映企业销售投入偏大，可能存在资源错配或销售效率偏低的情况",
             "销售费用 %1 万元，占营业收入 %2，说明销售环节成本偏高，或存在资源配置不当、销售效率偏低的问题",
             "本期销售费用 %1 万元，占营业收入的 %2，销售投入成本偏大，可能存在资源配置不合理或销售效率低的问题",
             "销售费用 %1 万元，占营业收入的比例为 "
             "%2，说明销售环节投入偏多，可能存在资源配置欠合理或销售效率偏低的问题",
             "销售费用为 %1 万元，占营业收入的 "
             "%2，表明企业销售环节投入成本偏大，或存在资源配置不合理、销售效率偏低的问题"},
            {Amount(f, Line(statements, IncomeLine::SellingExpenses)),
             Share(Line(statements, IncomeLine::SellingExpenses), revenue)});
    case 29:
        return FillAll(
            {"管理费用 %1 万元，占营业收入的 "
             "%2，说明企业内部运营管理成本偏髙，可能存在资源浪费、管理效率低下或费用控制不力的问题",
             "管理费用达 %1 万元，占营业收入的 "
             "%2，表明内部运营管理成本偏高，可能存在资源浪费、管理效率不高或费用管控不力的问题",
             "管理费用为 %1 万元，占营收比重 %2，反映企业管理成本偏高，或存在资源浪费、效率低下、费用控制不严的情况",
             "管理费用 %1 万元，占营业收入 %2，说明内部管理成本偏高，可能存在资源浪费、管理低效或费用控制不力的问题",
             "本期管理费用 %1 万元，占营业收入的 "
             "%2，内部运营管理成本偏高，可能存在资源浪费、管理效率低或费用失控的问题",
             "管理费用为 %1 万元，占营业收入的 "
             "%2，表明企业内部运营管理成本偏高，或存在资源浪费、管理效率低下、费用控制不力的问题"},
            {Amount(f, Line(statements, IncomeLine::AdministrativeExpenses)),
             Share(Line(statements, IncomeLine::AdministrativeExpenses), revenue)});
    case 30: {
        const double current = Line(statements, IncomeLine::ResearchExpenses);
        const double comparison = Line(statements, IncomeLine::ResearchExpenses, true);
        return FillAll({"研发费用同比下降 %1，或影响长期技术竞争力，需关注后续创新能力",
                        "研发费用同比减少 %1，可能削弱长期技术竞争力，需关注后续创新能力",
                        "研发投入同比下降 %1，或将影响企业长期技术竞争力，后续创新能力值得关注",
                        "研发费用较上期下降 %1，可能影响长期技术竞争力，需留意后续创新动力",
                        "研发费用同比缩减 %1，或对长期技术竞争力产生影响，需关注后续创新能力",
                        "研发支出同比下降 %1，长期技术竞争力或受影响，需关注企业后续创新能力",
                        "研发费用同比下降 %1，可能影响长期技术竞争力，需持续关注后续创新能力"},
                       {Share(comparison - current, comparison)});
    }
    case 31:
        return FillAll({"本期研发费用 %1 万元，占营业收入的约 %2，比例过高，需平衡研发投入与成本回报效率",
                        "本期研发费用达 %1 万元，约占营业收入的 %2，占比过高，需兼顾研发投入与成本回报效率",
                        "本期研发费用为 %1 万元，占营收比重约 %2，比例偏高，需平衡研发投入和回报效率",
                        "本期研发费用 %1 万元，约占营业收入 %2，占比过高，应权衡研发投入与成本回报",
                        "本期研发投入 %1 万元，占营业收入的约 %2，比例过高，需平衡投入与成本回报效率",
                        "本期研发费用 %1 万元，占营业收入约 %2，占比偏高，需在研发投入与成本回报效率之间取得平衡"},
                       {Amount(f, Line(statements, IncomeLine::ResearchExpenses)),
                        Share(Line(statements, IncomeLine::ResearchExpenses), revenue)});
    default:
        return {};
    }
}

QStringList BalanceItemRisks(const FinancialStatementSet &statements, int id, const RuleTextFigures &f)
{
    switch (id) {
    case 32:
        return FillAll({"其他应收款占流动资产 %1，资金过度集中于非经营性往来，存在潜在回收风险或关联方资金占用问题",
                        "其他应收款占流动资产的 %1，资金过多沉淀于非经营性往来，存在回收风险或关联方占用问题",
                        "其他应收款占流动资产比重达 %1，非经营性往来占用资金过多，可能存在回收风险或关联方资金占用",
                        "其他应收款占流动资产 %1，大量资金集中在非经营性往来上，存在潜在回收风险或关联方占款问题",
                        "其他应收款占到流动资产的 %1，资金过度流向非经营性往来，潜藏回收风险或关联方资金占用问题",
                        "其他应收款在流动资产中占比 %1，资金过度集中于非经营性往来款，存在回收风险或被关联方占用的问题",
                        "其他应收款占流动资产 %1，资金过度集中于非经营性往来，或存在回收风险及关联方资金占用问题"},
                       {Share(f.otherReceivablesClosing, f.currentAssetsClosing)});
    case 33:
        return FillAll({"其他应收款大幅增长 %1，可能存在资金被占用或回收风险，加剧现金流压力",
                        "其他应收款大幅增加 %1，或存在资金被占用、难以回收的风险，加重现金流压力",
                        "其他应收款同比大增 %1，可能存在资金占用或回收风险，加大现金流压力",
                        "其他应收款增幅达 %1，资金可能被占用或难以收回，现金流压力加剧",
                        "其他应收款大幅增长 %1，存在资金被占用及回收风险，可能加剧现金流紧张",
                        "其他应收款激增 %1，可能出现资金被占用或回收困难，加剧现金流压力",
                        "其他应收款大幅增长 %1，或有资金被占用、回收受阻的风险，加剧现金流压力"},
                       {Share(f.otherReceivablesClosing - f.otherReceivablesOpening, f.otherReceivablesOpening)});
    case 34:
        return FillAll(
            {"期末其他应收款 %1 万元，可能系关联方资金占用或非经营性款项倒挂，反映资金管理不规范，存在款项回收风险",
             "期末其他应收款为 %1 万元，可能源于关联方资金占用或非经营性款项倒挂，反映资金管理不够规范，存在回收风险",
             "期末其他应收款 %1 万元，或因关联方占用资金、非经营性款项倒挂所致，说明资金管理不规范，款项存在回收风险",
             "其他应收款期末为 %1 万元，可能存在关联方资金占用或非经营性往来倒挂，资金管理欠规范，存在款项回收风险",
             "期末其他应收款 %1 "
             "万元，或系关联方资金占用、非经营性款项倒挂，表明资金管理不规范，存在款项难以收回的风险"},
            {Amount(f, f.otherReceivablesClosing)});
    case 35:
        return FillAll({"其他应付款占流动负债的 %1，若债权人要求立即偿还，可能引发法律诉讼",
                        "其他应付款占流动负债比重达 %1，一旦债权人要求立即偿还，可能引发法律诉讼",
                        "其他应付款占流动负债 %1，如债权人集中要求偿还，可能导致法律纠纷",
                        "其他应付款在流动负债中占比 %1，若债权人要求即时清偿，企业可能面临诉讼",
                        "其他应付款占流动负债的 %1，债权人若要求立即还款，可能引发法律诉讼风险",
                        "其他应付款占到流动负债的 %1，若债权人要求马上偿付，可能引发诉讼纠纷",
                        "其他应付款占流动负债的 %1，若遭债权人要求立即偿还，或将引发法律诉讼"},
                       {Share(f.otherPayablesClosing, f.currentLiabilitiesClosing)});
    case 36:
        return FillAll({"其他应付款 %1 万元，可能存在账务核算错误、款项性质混淆或潜在债权纠纷等风险",
                        "其他应付款为 %1 万元，可能存在账务处理错误、款项性质混淆或潜在债权纠纷的风险",
                        "其他应付款 %1 万元，或存在核算差错、款项性质不清或潜在债权纠纷等问题",
                        "期末其他应付款 %1 万元，可能反映账务核算错误、款项性质混淆或潜在的债权纠纷",
                        "其他应付款余额 %1 万元，存在账务核算错误、款项性质混淆或债权纠纷等潜在风险",
                        "其他应付款为 %1 万元，或因账务核算错误、款项性质混淆所致，也可能隐含债权纠纷风险",
                        "其他应付款 %1 万元，可能存在核算错误、款项性质混淆或潜在债权纠纷等风险"},
                       {Amount(f, f.otherPayablesClosing)});
    case 37: {
        const double expenses = Line(statements, IncomeLine::SellingExpenses)
            + Line(statements, IncomeLine::AdministrativeExpenses) + Line(statements, IncomeLine::FinanceExpenses);
        return FillAll({"营业费用率达 %1，可能存在资源浪费或低效投入，如盲目营销、人力成本过高",
                        "营业费用率高达 %1，或存在资源浪费、低效投入，如盲目营销、人力成本偏高",
                        "营业费用率为 %1，可能存在资源浪费或投入低效的情况，例如盲目营销、人力成本过高",
                        "营业费用占营收比例达 %1，存在资源浪费或低效投入的可能，如营销盲目、人力成本过高",
                        "营业费用率达到 %1，或有资源浪费、投入低效等问题，如盲目营销、人工成本过高",
                        "营业费用率达 %1，可能存在资源浪费与低效投入，比如盲目营销、人力成本过高",
                        "营业费用率已达 %1，可能存在资源浪费或低效投入，如盲目营销、人力成本过高等"},
                       {Share(expenses, Line(statements, IncomeLine::Revenue))});
    }
    default:
        return {};
    }
}

QStringList ProfitAndEquityRisks(const FinancialStatementSet &statements, int id, const RuleTextFigures &f)
{
    switch (id) {
    case 38:
        return Fixed({"持续亏损、现金流紧绷，已进入 “越经营越亏损” 的恶性循环",
                      "亏损持续、现金流紧张，企业已陷入 “越经营越亏损” 的恶性循环",
                      "持续亏损叠加现金流紧绷，经营已进入越做越亏的恶性循环",
                      "连续亏损、现金流吃紧，企业陷入经营越多亏损越大的恶性循环",
                      "持续亏损使现金流日益紧绷，企业已步入 “越经营越亏损” 的恶性循环",
                      "亏损不断、现金流紧绷，经营陷入亏损扩大的恶性循环",
                      "持续亏损、现金流承压，企业经营已形成 “越经营越亏损” 的恶性循环",
                      "持续亏损可能导致资金链断裂、偿债能力丧失，甚至面临破产清算的风险",
                      "亏损持续或将导致资金链断裂、丧失偿债能力，甚至面临破产清算",
                      "长期亏损可能引发资金链断裂和偿债能力丧失，企业甚至面临破产清算风险",
                      "持续亏损或使资金链断裂、偿债能力丧失，最终可能走向破产清算",
                      "连续亏损可能造成资金链断裂、偿债能力丧失，甚至触发破产清算的风险"});
    case 39:
        return Fixed({"未分配利润负增长，削弱企业抗风险能力，影响持续经营，易造成股东信心流失",
                      "未分配利润出现负增长，削弱了企业抗风险能力，影响持续经营，容易导致股东信心流失",
                      "未分配利润减少，企业抗风险能力下降，持续经营受影响，股东信心易受挫",
                      "未分配利润负增长，企业抗风险能力被削弱，持续经营受到影响，股东信心可能流失",
                      "未分配利润呈负增长，削弱抗风险能力、影响持续经营，易引发股东信心流失",
                      "未分配利润下降，降低企业抗风险能力并影响持续经营，容易造成股东信心流失",
                      "未分配利润负增长削弱了企业的抗风险能力，影响持续经营，易致股东信心流失"});
    case 40:
        if (f.ownersEquityClosing == 0.0)
            return Fixed(
                {"所有者权益合计期末为 "
                 "0，意味着净资产为零，面临资不抵债风险，偿债能力几近丧失，经营信用受损，可能引发债务危机甚至破产清算",
                 "所有者权益合计期末为 "
                 "0，净资产归零，企业面临资不抵债风险，偿债能力几乎丧失，经营信用受损，或引发债务危机乃至破产清算",
                 "期末所有者权益合计为 "
                 "0，表明净资产为零，存在资不抵债风险，偿债能力接近丧失，信用受损，可能导致债务危机甚至破产清算",
                 "所有者权益合计期末降至 "
                 "0，净资产为零，企业面临资不抵债风险，偿债能力几近丧失，经营信用受损，可能诱发债务危机甚至破产清算"});
        return FillAll({"所有者权益缩水 %1，企业资产增值能力下降、财务实力削弱，可能存在经营或财务风险",
                        "所有者权益减少 %1，企业资产增值能力下降、财务实力减弱，或存在经营或财务风险",
                        "所有者权益同比缩水 %1，资产增值能力下降、财务实力削弱，可能隐含经营或财务风险",
                        "所有者权益下降 %1，说明企业资产增值能力减弱、财务实力下降，可能存在经营或财务风险",
                        "所有者权益缩减 %1，企业资产增值能力下滑、财务实力削弱，存在经营或财务风险隐患",
                        "所有者权益较期初缩水 %1，资产增值能力下降，财务实力削弱，可能面临经营或财务风险",
                        "所有者权益缩水 %1，表明企业资产增值能力下降、财务实力削弱，可能存在经营或财务风险"},
                       {Share(f.ownersEquityOpening - f.ownersEquityClosing, f.ownersEquityOpening)});
    case 41:
        return FillAll({"资本实力大幅减少 %1，代表股东信心不足，侧面反映企业盈利能力下滑，经营稳定性受冲击",
                        "资本实力大幅下降 %1，显示股东信心不足，也侧面反映企业盈利能力下滑，经营稳定性受到冲击",
                        "实收资本大幅减少 %1，说明股东信心不足，侧面反映盈利能力下滑，经营稳定性受冲击",
                        "资本实力减少 %1，代表股东信心不足，从侧面反映企业盈利能力走弱，经营稳定性受到影响",
                        "资本实力大幅缩水 %1，表明股东信心不足，侧面反映企业盈利能力下降，经营稳定性受冲击",
                        "资本实力大幅减少 %1，意味着股东信心不足，侧面反映盈利能力下滑，企业经营稳定性受到冲击",
                        "资本规模大幅减少 %1，代表股东信心不足，侧面反映企业盈利能力下滑，经营稳定性受冲击"},
                       {Share(f.paidInCapitalOpening - f.paidInCapitalClosing, f.paidInCapitalOpening)});
    case 42: {
        // The gain line with the largest positive value; the earlier on a tie.
        const std::pair<IncomeLine, const char *> lines[] = {
            {IncomeLine::OtherIncome, "其他收益"},
            {IncomeLine::InvestmentIncome, "投资收益"},
            {IncomeLine::NetExposureHedgingGain, "净敞口套期收益"},
            {IncomeLine::FairValueChangeGain, "公允价值变动收益"},
            {IncomeLine::CreditImpairmentLoss, "信用减值损失"},
            {IncomeLine::AssetImpairmentLoss, "资产减值损失"},
            {IncomeLine::AssetDisposalGain, "资产处置收益"},
            {IncomeLine::NonOperatingIncome, "营业外收入"},
        };
        double best = 0.0;
        QString name;
        for (const auto &[line, lineName] : lines) {
            const double value = RuleFigures::Effect(statements, line);
            if (value > best) {
                best = value;
                name = QString::fromUtf8(lineName);
            }
        }
        return FillAll({"过度依赖%1导致主业抗风险能力弱，%1归零后或陷入更大亏损",
                        "过度依赖%1使主业抗风险能力偏弱，一旦%1归零可能陷入更大亏损",
                        "利润过度依赖%1，主业抗风险能力较弱，%1消失后企业或陷入更大亏损",
                        "对%1依赖过重导致主业抗风险能力不足，若%1归零可能亏损加剧",
                        "过度倚重%1削弱了主业抗风险能力，%1一旦归零或将面临更大亏损",
                        "盈利过度依赖%1，主营业务抗风险能力弱，%1归零后可能陷入更深亏损",
                        "过度依赖%1导致主业抗风险能力较弱，%1不再产生时或陷入更大亏损"},
                       {name});
    }
    case 43:
        return Fixed({"缺乏固定资产或无形资产，资产结构单一，业务可持续性存疑",
                      "没有固定资产或无形资产，资产结构较为单一，业务可持续性存疑",
                      "固定资产或无形资产缺失，资产结构单一，业务的可持续性令人担忧",
                      "缺少固定资产或无形资产支撑，资产结构单一，业务持续性存在疑问",
                      "缺乏固定资产或无形资产，资产构成单一，业务能否持续存在疑问",
                      "固定资产或无形资产空白，资产结构单一，业务可持续性值得怀疑",
                      "缺乏固定资产或无形资产，资产结构过于单一，业务可持续性存疑"});
    default:
        return {};
    }
}

QStringList AssetRisks(const FinancialStatementSet &statements, int id, const RuleTextFigures &f)
{
    switch (id) {
    case 44: {
        const double turnover =
            Line(statements, IncomeLine::Revenue) / statements.AverageBalance(f.receivablesClosing, f.receivablesOpening);
        return FillAll(
            {"应收账款周转率 %1 低于行业平均的 %2，存货积压未彻底解决，资产效率低下，流动性和盈利性双低",
             "应收账款周转率为 %1，低于行业平均的 %2，存货积压问题尚未彻底解决，资产效率低，流动性与盈利性双低",
             "应收账款周转率 %1，落后于行业平均的 %2，存货积压仍未根除，资产运营效率低下，流动性和盈利性均偏低",
             "应收账款周转率仅 %1，低于行业平均水平 %2，存货积压未彻底化解，资产效率低下，流动性、盈利性双双偏低",
             "应收账款周转率 %1 低于行业平均的 %2，叠加存货积压未解决，资产效率低，流动性和盈利能力均不足",
             "应收账款周转率 %1 不及行业平均的 %2，存货积压尚未彻底消化，资产效率低下，流动性和盈利性双低",
             "应收账款周转率为 %1，低于行业平均的 %2，存货积压未能彻底解决，资产效率低下，流动性和盈利性双低"},
            {Ratio(turnover), Ratio(BandMidpoint(f.receivableTurnoverLow, f.receivableTurnoverHigh))});
    }
    case 45:
        return FillAll({"应收账款激增 %1 且周转率暴跌，可能存在大额坏账风险",
                        "应收账款大幅增加 %1，同时周转率骤降，可能存在大额坏账风险",
                        "应收账款激增 %1，周转率大幅下滑，或存在大额坏账隐患",
                        "应收账款猛增 %1 且周转率暴跌，存在发生大额坏账的风险",
                        "应收账款增长 %1 的同时周转率暴跌，可能面临大额坏账风险",
                        "应收账款激增 %1，周转率急剧下降，大额坏账风险上升",
                        "应收账款激增 %1 而周转率暴跌，可能存在较大的坏账风险"},
                       {Share(f.receivablesClosing - f.receivablesOpening, std::fabs(f.receivablesOpening))});
    case 46:
        return FillAll({"交易性金融资产占流动资产 %1，市场波动可能影响利润稳定性",
                        "交易性金融资产占流动资产的 %1，市场波动或影响利润稳定",
                        "交易性金融资产在流动资产中占比 %1，市场价格波动可能冲击利润稳定性",
                        "交易性金融资产占流动资产比重达 %1，市场波动可能导致利润不稳定",
                        "交易性金融资产占流动资产 %1，利润稳定性易受市场波动影响",
                        "交易性金融资产占到流动资产的 %1，市场行情波动可能影响利润稳定性",
                        "交易性金融资产占流动资产 %1，市场波动或将影响利润的稳定性"},
                       {Share(f.tradingAssetsClosing, f.currentAssetsClosing)});
    case 47:
        return FillAll(
            {"固定资产规模同比下降 "
             "%1，需评估产能是否匹配业务增长，企业可能面临生产能力后劲不足、长期扩张受限或过度依赖外部资源导致的经营稳"
             "定性风险",
             "固定资产规模同比减少 "
             "%1，需评估产能能否匹配业务增长，企业或面临生产能力后劲不足、长期扩张受限及过度依赖外部资源带来的经营稳定"
             "性风险",
             "固定资产同比下降 "
             "%1，应评估产能与业务增长是否匹配，企业可能出现生产后劲不足、长期扩张受限或过度依赖外部资源的经营稳定性风"
             "险",
             "固定资产规模较上期下降 "
             "%1，需评估产能是否跟得上业务增长，可能面临生产能力不足、扩张受限或依赖外部资源导致的经营不稳定",
             "固定资产规模同比缩减 "
             "%1，需判断产能与业务增长是否匹配，企业可能面临生产后劲不足、长期扩张受限或过度依赖外部资源的经营风险",
             "固定资产规模同比下降 "
             "%1，需评估产能是否匹配业务发展，企业或面临生产能力后劲不足、长期扩张受限、过度依赖外部资源等经营稳定性风"
             "险",
             "固定资产规模同比下降 "
             "%1，需评估产能与业务增长的匹配度，企业可能面临生产能力后劲不足、长期扩张受限或过度依赖外部资源导致的经营"
             "稳定性风险"},
            {Share(f.fixedAssetsOpening - f.fixedAssetsClosing, std::fabs(f.fixedAssetsOpening))});
    case 48:
        return FillAll(
            {"固定资产期末 %1 万元，较上期的 %2 万元增长约 "
             "%3，需关注大额投资是否能转化为生产效率或营收增长，避免资产闲置浪费",
             "固定资产期末为 %1 万元，较上期 %2 万元增长约 "
             "%3，需关注大额投入能否转化为生产效率或营收增长，防止资产闲置浪费",
             "期末固定资产 %1 万元，比上期的 %2 万元增长约 %3，应关注大额投资能否提升生产效率或带动营收，避免资产闲置",
             "固定资产期末达 %1 万元，较上期 %2 万元增加约 %3，需关注投资是否能转化为效率或收入增长，避免闲置浪费",
             "固定资产期末增至 %1 万元，较上期的 %2 万元增长约 "
             "%3，需关注大额投资是否转化为生产效率或营收增长，避免资产闲置浪费",
             "固定资产期末 %1 万元，相比上期的 %2 万元增长约 %3，需关注大额投资的效率转化与营收贡献，避免资产闲置浪费"},
            {Amount(f, f.fixedAssetsClosing), Amount(f, f.fixedAssetsOpening),
             Share(f.fixedAssetsClosing - f.fixedAssetsOpening, f.fixedAssetsOpening)});
    case 49:
        return FillAll(
            {"长期待摊费用期末余额为 %1 万元，相比于上期减少 %2 "
             "万元，减少幅度较大，长期待摊费用的减少可能意味着企业在长期资产的投入和维护方面有所缩减，从长远来看可能影"
             "响企业的竞争力",
             "长期待摊费用期末余额 %1 万元，较上期减少 %2 "
             "万元，降幅较大，可能意味着企业对长期资产的投入和维护有所收缩，长远看或影响竞争力",
             "长期待摊费用期末为 %1 万元，比上期减少 %2 "
             "万元，减少幅度较大，反映企业在长期资产投入与维护上有所缩减，长期可能削弱竞争力",
             "期末长期待摊费用余额为 %1 万元，相比上期减少 %2 "
             "万元，减幅较大，或表明企业缩减了长期资产的投入和维护，从长远看可能影响竞争力",
             "长期待摊费用期末余额为 %1 万元，较上期减少了 %2 "
             "万元，幅度较大，说明企业对长期资产的投入和维护可能有所减少，长远来看或将影响企业竞争力",
             "长期待摊费用期末余额 %1 万元，相比于上期减少 %2 "
             "万元，减少较多，可能意味着长期资产的投入和维护有所缩减，从长远看可能影响企业的竞争力"},
            {Amount(f, f.longTermPrepaidClosing), Amount(f, f.longTermPrepaidOpening - f.longTermPrepaidClosing)});
    case 50:
        return Fixed({"毛利率、净利率远低于行业，成本率过高，需通过规模化采购或服务提价改善",
                      "毛利率、净利率远低于行业，成本率高企，缺乏核心竞争力",
                      "毛利率和净利率远低于行业水平，成本率偏高，需借助规模化采购或服务提价加以改善",
                      "毛利率与净利率显著低于行业，成本居高不下，核心竞争力不足",
                      "毛利率、净利率大幅低于同行，成本率过高，可通过规模化采购或提高服务价格改善",
                      "毛利率、净利率远逊于行业，成本率过高，反映企业缺乏核心竞争力",
                      "毛利率、净利率远低于行业均值，成本率过高，应通过集中采购扩大规模或服务提价改善盈利",
                      "毛利率和净利率远低于同行，成本负担沉重，核心竞争优势缺失",
                      "毛利率、净利率明显低于行业，成本率偏高，需以规模化采购或服务提价改善盈利",
                      "毛利率、净利率远低于行业水平，成本率高企，企业缺少核心竞争力",
                      "毛利率、净利率远低于行业，成本率过高，宜通过规模化采购降低成本或适度提价改善",
                      "毛利率、净利率与行业差距悬殊，成本率高，核心竞争力薄弱",
                      "毛利率、净利率远低于行业，成本率过高，需通过扩大采购规模或服务提价来改善"});
    default:
        return {};
    }
}

}   // namespace

namespace WeaknessDescriptionPools {

QStringList OperatingRisks(const FinancialStatementSet &statements, int id, const RuleTextFigures &f)
{
    if (id <= 23)
        return RevenueRisks(statements, id, f);
    if (id == 24)
        return ExpenseAboveRevenueRisks(statements);
    if (id <= 31)
        return ExpenseRisks(statements, id, f);
    if (id <= 37)
        return BalanceItemRisks(statements, id, f);
    if (id <= 43)
        return ProfitAndEquityRisks(statements, id, f);
    return AssetRisks(statements, id, f);
}

}   // namespace WeaknessDescriptionPools
