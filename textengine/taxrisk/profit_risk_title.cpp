/*
 * Turns a profit-risk code into one heading for that risk, picked from a table of ready-made
 * Chinese phrasings. The table is an array of string lists, built on the first call and kept for
 * the life of the program. A call checks the code against the size of the table, takes the row at
 * that position and lets TaxRiskSupport::Draw choose from it. The numeric value of a code is thus
 * its row number, which ties the order of the rows to the order of the codes.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/tax_risk_support.h"

// Rows are matched to codes by position, counting from 0, so a row inserted in the middle shifts
// the meaning of the codes after it. Code 7, for instance, is the eighth row and says the cost
// ratio is above 100%, while code 8 right after it says the ratio equals 100%. Phrasings within a
// row stand in for one another, so they have to state the same finding. If kCodeCount grows
// without a new row, the extra rows are empty lists; more rows than kCodeCount do not compile.
QString TaxRiskTexts::ProfitRiskTitle(ProfitRiskCode code)
{
    // One pool per code; code 13 holds one heading twice.
    static const QStringList pools[ProfitRisk::kCodeCount] = {
        {QStringLiteral("净利润下降的人为调利风险"), QStringLiteral("净利润下滑的人为调节利润风险"), QStringLiteral("净利下降的人为操纵利润风险"), QStringLiteral("净利润减少的人为调节利润风险"), QStringLiteral("净利下滑的人为调整利润风险"), QStringLiteral("净利润走低的人为操控利润风险")},
        {QStringLiteral("营收大幅下降的隐藏收入风险"), QStringLiteral("营业收入骤降背后的收入隐匿风险"), QStringLiteral("营收大幅下滑所潜藏的收入隐瞒问题"), QStringLiteral("营业收入锐减背后可能存在的收入藏匿风险"), QStringLiteral("营收大幅下降隐含的收入未足额确认风险"), QStringLiteral("营业收入骤减背后隐藏的收入虚报少报风险")},
        {QStringLiteral("营收下降与利润增加的反向变动风险"), QStringLiteral("营收下滑与利润增长的反向波动风险"), QStringLiteral("收入下降与利润上升的逆向变动风险"), QStringLiteral("营收减少与利润增加的反向异动风险"), QStringLiteral("收入下滑与利润增长的逆向波动风险"), QStringLiteral("营收下降与利润提升的反向变化风险")},
        {QStringLiteral("营收增长与利润下滑的反向变动风险"), QStringLiteral("营收增长与利润下降的逆向变动风险"), QStringLiteral("收入增长与利润下滑的反向波动风险"), QStringLiteral("营收提升与利润下降的逆向异动风险"), QStringLiteral("收入增长与利润减少的反向变化风险"), QStringLiteral("营收上升与利润下滑的逆向变动风险")},
        {QStringLiteral("营业成本为0"), QStringLiteral("营业成本为零值"), QStringLiteral("营业成本数额为零"), QStringLiteral("营业成本处于零状态")},
        {QStringLiteral("成本率过于低下"), QStringLiteral("成本率过低"), QStringLiteral("成本率显著偏低"), QStringLiteral("成本率处于过低水平"), QStringLiteral("成本率异常低下"), QStringLiteral("成本率过度偏低")},
        {QStringLiteral("成本率过高"), QStringLiteral("成本率偏高"), QStringLiteral("成本率显著过高"), QStringLiteral("成本率处于过高水平"), QStringLiteral("成本率异常偏高"), QStringLiteral("成本率过度偏高")},
        {QStringLiteral("成本率超过 100%"), QStringLiteral("成本率突破 100%"), QStringLiteral("成本率超 100%"), QStringLiteral("成本率高于 100%"), QStringLiteral("成本率逾 100%"), QStringLiteral("成本率超出 100%")},
        {QStringLiteral("成本率达 100%"), QStringLiteral("成本率为 100%"), QStringLiteral("成本率达到 100%"), QStringLiteral("成本率触及 100%"), QStringLiteral("成本率至 100%"), QStringLiteral("成本率等于 100%")},
        {QStringLiteral("成本率处于增长态势"), QStringLiteral("成本率呈上升趋势"), QStringLiteral("成本率处于上升态势"), QStringLiteral("成本率呈增长趋向"), QStringLiteral("成本率处于增长趋势"), QStringLiteral("成本率呈上升走向")},
        {QStringLiteral("成本率呈下降态势"), QStringLiteral("成本率呈下降趋势"), QStringLiteral("成本率处于下降态势"), QStringLiteral("成本率呈降低趋向"), QStringLiteral("成本率处于下降趋势"), QStringLiteral("成本率呈降低走向")},
        {QStringLiteral("所得税费用呈现负数"), QStringLiteral("所得税费用为负数"), QStringLiteral("所得税费用呈负值"), QStringLiteral("所得税费用出现负数"), QStringLiteral("所得税费用显示为负"), QStringLiteral("所得税费用呈现负值状态")},
        {QStringLiteral("成本率处于正常区间"), QStringLiteral("成本率维持在正常范围"), QStringLiteral("成本率处于常规区间"), QStringLiteral("成本率处于合理区间"), QStringLiteral("成本率在正常范围内"), QStringLiteral("成本率处于正常水平")},
        {QStringLiteral("费用收入比超 100%"), QStringLiteral("费用收入比突破 100%"), QStringLiteral("费用收入比超 100%"), QStringLiteral("费用收入比高于 100%"), QStringLiteral("费用收入比逾 100%"), QStringLiteral("费用收入比超出 100%")},
        {QStringLiteral("费用收入比达 100%"), QStringLiteral("费用收入比为 100%"), QStringLiteral("费用收入比达到 100%"), QStringLiteral("费用收入比触及 100%"), QStringLiteral("费用收入比至 100%"), QStringLiteral("费用收入比等同于 100%")},
        {QStringLiteral("销售费用超营业收入"), QStringLiteral("销售费用高于营业收入"), QStringLiteral("销售费用逾营业收入"), QStringLiteral("销售费用超出营业收入"), QStringLiteral("销售费用突破营业收入"), QStringLiteral("销售费用超营业收入额")},
        {QStringLiteral("管理费用超营业收入"), QStringLiteral("管理费用高于营业收入"), QStringLiteral("管理费用逾营业收入"), QStringLiteral("管理费用超出营业收入"), QStringLiteral("管理费用突破营业收入"), QStringLiteral("管理费用超营业收入额")},
        {QStringLiteral("管理费用超营业收入且业务招待费不为 0"), QStringLiteral("管理费用高于营业收入且业务招待费非零"), QStringLiteral("管理费用逾营业收入且业务招待费存在"), QStringLiteral("管理费用超出营业收入且有发生业务招待费"), QStringLiteral("管理费用突破营业收入且业务招待费不为零"), QStringLiteral("管理费用超营业收入且业务招待费数额非零")},
        {QStringLiteral("销售费用、管理费用之和超营业收入"), QStringLiteral("销售费用与管理费用之和高于营业收入"), QStringLiteral("销售费用及管理费用之和超过营业收入"), QStringLiteral("销售费用和管理费用之和超出营业收入"), QStringLiteral("销售费用、管理费用之和突破营业收入"), QStringLiteral("销售费用与管理费用之和超营业收入")},
        {QStringLiteral("销售费用、管理费用之和超营业收入且有发生业务招待费"), QStringLiteral("销售费用与管理费用之和超营业收入且存在业务招待费"), QStringLiteral("销售费用及管理费用之和高于营业收入且发生业务招待费"), QStringLiteral("销售费用和管理费用之和超过营业收入且有业务招待费发生"), QStringLiteral("销售费用、管理费用之和超出营业收入且存在业务招待费支出"), QStringLiteral("销售费用与管理费用之和突破营业收入且业务招待费有发生")},
        {QStringLiteral("业务招待费发生金额过大"), QStringLiteral("业务招待费实际发生额偏高超出常规合理范畴"), QStringLiteral("业务招待费发生金额过高与经营规模不匹配"), QStringLiteral("业务招待费支出金额偏大在费用结构中占比突出"), QStringLiteral("实际发生的业务招待费数额过高超出正常经营需求"), QStringLiteral("业务招待费发生金额显著偏高不符合费用管控预期")},
        {QStringLiteral("营业成本为 0 但销售费用非 0"), QStringLiteral("营业成本为零且销售费用非零"), QStringLiteral("营业成本归零而销售费用不为零"), QStringLiteral("营业成本数额为 0 且销售费用有发生额"), QStringLiteral("营业成本处于零状态但销售费用非零"), QStringLiteral("营业成本为 0 而销售费用有发生额")},
        {QStringLiteral("营业成本为 0 但管理费用非 0"), QStringLiteral("营业成本为零且管理费用非零"), QStringLiteral("营业成本归零而管理费用不为零"), QStringLiteral("营业成本数额为 0 且管理费用有发生额"), QStringLiteral("营业成本处于零状态但管理费用非零"), QStringLiteral("营业成本为 0 而管理费用有发生额")},
        {QStringLiteral("营业成本为 0 但销售和管理费用非 0"), QStringLiteral("营业成本为零且销售和管理费用非零"), QStringLiteral("营业成本归零而销售和管理费用不为零"), QStringLiteral("营业成本数额为 0 且销售和管理费用有发生额"), QStringLiteral("营业成本处于零状态但销售和管理费用非零"), QStringLiteral("营业成本为 0 而销售和管理费用有发生额")},
        {QStringLiteral("税金及附加不为 0"), QStringLiteral("税金及附加非零"), QStringLiteral("税金及附加存在数额"), QStringLiteral("税金及附加有发生额"), QStringLiteral("税金及附加不为零"), QStringLiteral("税金及附加数额非零")},
        {QStringLiteral("销售费用占比过高"), QStringLiteral("销售费用占比偏高"), QStringLiteral("销售费用占比显著过高"), QStringLiteral("销售费用占比处于过高水平"), QStringLiteral("销售费用占比异常偏高"), QStringLiteral("销售费用占比过度偏高")},
        {QStringLiteral("管理费用占比过高"), QStringLiteral("管理费用占比偏高"), QStringLiteral("管理费用占比显著过高"), QStringLiteral("管理费用占比处于过高水平"), QStringLiteral("管理费用占比异常偏高"), QStringLiteral("管理费用占比过度偏高")},
        {QStringLiteral("销售和管理费用占比均过高"), QStringLiteral("销售费用与管理费用占比均偏高"), QStringLiteral("销售及管理费用占比均显著过高"), QStringLiteral("销售和管理费用的占比均处于过高水平"), QStringLiteral("销售费用与管理费用占比均异常偏高"), QStringLiteral("销售及管理费用的占比均过度偏高")},
        {QStringLiteral("销售费用异常增长"), QStringLiteral("销售费用出现异常增长"), QStringLiteral("销售费用呈异常增长态势"), QStringLiteral("销售费用增长异常"), QStringLiteral("销售费用存在异常增长情况"), QStringLiteral("销售费用出现不正常的增长")},
        {QStringLiteral("管理费用异常增长"), QStringLiteral("管理费用出现异常增长"), QStringLiteral("管理费用呈异常增长态势"), QStringLiteral("管理费用增长异常"), QStringLiteral("管理费用存在异常增长情况"), QStringLiteral("管理费用出现不正常的增长")},
        {QStringLiteral("销售和管理费用异常增长"), QStringLiteral("销售和管理费用出现异常增长"), QStringLiteral("销售和管理费用呈异常增长态势"), QStringLiteral("销售和管理费用增长异常"), QStringLiteral("销售和管理费用存在异常增长情况"), QStringLiteral("销售和管理费用出现不正常的增长")},
        {QStringLiteral("营业外支出不为 0"), QStringLiteral("营业外支出非零"), QStringLiteral("营业外支出存在发生额"), QStringLiteral("营业外支出有实际发生额"), QStringLiteral("营业外支出数额不为零"), QStringLiteral("营业外支出存在具体金额")},
        {QStringLiteral("研发费用不为 0"), QStringLiteral("研发费用非零"), QStringLiteral("研发费用存在发生额"), QStringLiteral("研发费用有实际发生额"), QStringLiteral("研发费用数额不为零"), QStringLiteral("研发费用存在具体金额")},
        {QStringLiteral("财务费用为负数"), QStringLiteral("财务费用呈负数"), QStringLiteral("财务费用显示为负"), QStringLiteral("财务费用为负值"), QStringLiteral("财务费用出现负数"), QStringLiteral("财务费用呈现负值状态")},
        {QStringLiteral("销售费用增长"), QStringLiteral("销售费用呈增长态势"), QStringLiteral("销售费用出现增长"), QStringLiteral("销售费用处于增长状态"), QStringLiteral("销售费用呈上升趋势"), QStringLiteral("销售费用有所增长")},
        {QStringLiteral("管理费用增长"), QStringLiteral("管理费用呈增长态势"), QStringLiteral("管理费用出现增长"), QStringLiteral("管理费用处于增长状态"), QStringLiteral("管理费用呈上升趋势"), QStringLiteral("管理费用有所增长")},
        {QStringLiteral("存在利息收入"), QStringLiteral("有利息收入发生"), QStringLiteral("存在利息收入情况"), QStringLiteral("发生了利息收入"), QStringLiteral("存在利息收入的情形"), QStringLiteral("有利息收入产生")},    };
    // The cast to unsigned lets one comparison reject both ends of the range: a negative value
    // such as -1 wraps to 4294967295 with a 32-bit unsigned and is caught here, just as kCodeCount
    // itself is, the last row being kCodeCount - 1. The check has to come before pools is indexed,
    // since a plain array does no bounds checking. A code outside the range yields a null QString,
    // for which isEmpty() is true. The table is initialised even when the first call carries such
    // a code, because its declaration is reached first.
    if (static_cast<unsigned>(code) >= static_cast<unsigned>(ProfitRisk::kCodeCount))
        return {};
    // The row is handed over whole, so its length may vary: code 4 has four phrasings, the other
    // rows have six. This function replaces no placeholders in the result, so the entries have to
    // be finished text, unlike the pools of the ratio conclusion with their {p}. Two calls with
    // the same code may give different wording, so a title is no key for recognising a risk; the
    // code serves for that.
    return TaxRiskSupport::Draw(pools[code]);
}
