#include "textengine/financial_rules/rule_text_pool.h"
#include "textengine/phrases/financial_texts.h"

namespace {

QStringList TitlePool(FinancialRuleId id)
{
    using RuleTextPool::Fixed;
    switch (id) {
    case 0:
        return Fixed({"盈利规模超行业", "净利润高于同行", "盈利水平领先", "利润规模可观", "盈利能力突出",
                      "净利润表现亮眼", "盈利规模领先行业", "利润体量优于同行"});
    case 1:
        return Fixed({"产品溢价能力强", "定价能力突出", "毛利优势明显", "产品附加值高", "议价能力较强",
                      "毛利率领先行业", "溢价空间充足", "盈利能力增强"});
    case 2:
        return Fixed({"利润结构健康", "主业盈利扎实", "利润来源稳健", "主营利润突出", "盈利结构合理", "营业利润率领先",
                      "利润质量较高", "主业贡献突出", "核心盈利稳固"});
    case 3:
        return Fixed({"资产运营效率高", "资产周转较快", "资产利用充分", "运营效率领先", "资产周转率领先",
                      "资产使用高效", "营运能力突出"});
    case 4:
        return Fixed({"资产结构轻量化", "轻资产运营", "固定资产占用低", "资产配置灵活", "资本沉淀少", "运营灵活度高",
                      "重资产依赖低"});
    case 5:
        return Fixed({"资产流动性高", "资产变现能力强", "流动资产充裕", "资产流动性良好"});
    case 6:
        return Fixed({"负债水平低于同行", "负债率低于行业", "债务负担较轻", "负债结构稳健", "财务杠杆适度"});
    case 7:
        return Fixed({"偿债能力优秀", "偿债能力强", "短期偿债有保障", "流动性充足", "财务安全性高", "抗风险能力强",
                      "现金储备充足", "偿债指标优异", "财务结构稳健"});
    case 8:
        return Fixed({"所有者权益稳健增长", "净资产稳步增长", "自有资本增强", "权益规模扩大", "资本实力提升",
                      "股东权益增长", "净资产持续积累", "权益基础夯实", "所有者权益增加"});
    case 9:
        return Fixed({"留存收益规模大", "利润积累丰厚", "留存收益充足", "累计盈余可观"});
    case 10:
        return Fixed({"成本管控有效", "成本控制得力", "降本成效显著", "营业成本下降", "成本结构优化"});
    case 11:
        return Fixed(
            {"成本费用管控有效", "费用控制得当", "降本增效显著", "成本费用下降", "净利率提升", "盈利能力增强"});
    case 12:
        return Fixed({"营收增长", "营业收入增长", "业务规模扩大", "收入稳步提升"});
    case 13:
        return Fixed({"扭亏为盈", "实现盈利转正", "走出亏损", "盈利拐点出现", "经营扭亏", "由亏转盈"});
    case 14:
        return Fixed({"持续盈利", "连续两期盈利", "盈利能力稳定", "盈利持续性强", "稳定实现盈利", "盈利延续"});
    case 15:
        return Fixed({"回款能力强", "应收周转较快", "资金回笼迅速", "应收账款管理优", "回款效率高", "收款周期短",
                      "应收周转率领先"});
    case 16:
        return Fixed({"多元化收益", "收益来源多元", "非主营收益突出", "收益结构多样", "其他收益亮眼", "多渠道创收",
                      "收益补充有力"});
    case 17:
        return Fixed({"营收从0到1突破", "首次实现营收", "营收实现零突破", "收入实现突破", "业务开始创收",
                      "营收首次入账", "商业化起步", "实现首笔营收"});
    case 18:
        return Fixed({"短期借款清零", "短期债务清偿", "短期借款全部偿还", "短债压力解除"});
    default:
        return {};
    }
}

}   // namespace

QString FinancialTexts::StrengthRuleTitle(const FinancialStatementSet &, FinancialRuleId id, IndustryIndex) const
{
    return RuleTextPool::Pick(TitlePool(id));
}
