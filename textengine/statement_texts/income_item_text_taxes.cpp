/*
 * Picks one sentence about the taxes and surcharges line of the income statement. A negative
 * amount has its own set of sentences. Otherwise a general set is built, widened when the line
 * moved against revenue, and one draw is made from the whole.
 */
#include "textengine/phrases/financial_texts.h"

#include "textengine/asset_texts/item_text_support.h"

using namespace ItemTextSupport;

QString FinancialTexts::IncomeItemTextTaxesAndSurcharges(const FinancialStatementSet &statements,
                                                         const QString & /*name*/, double current, double comparison,
                                                         double /*shareBase*/, IndustryIndex /*industry*/) const
{
    // Returning here keeps a negative amount out of the revenue comparison below, whose sentences
    // speak of a tax charge that rose or fell. Zero goes on to the general set.
    if (current < 0.0) {
        return Pick(Phrases({
            "本期税金及附加为负数，通常表明企业可能存在前期多计提税费本期冲回、收到税费返还或减免、或因会计政策调整导致税费抵减超过当期应缴额等情况，使该科目呈现负值",
            "税金及附加为负值，或因前期多计提的税费在本期冲回、收到税费返还减免，或会计政策调整使抵减额超过当期应缴额",
            "本期该科目为负，可能源于以前期间多计提税费的冲回、税费返还或减免等事项",
            "税金及附加呈负数，通常是冲回前期多计提税费、获得税费返还或减免，或政策调整带来的抵减所致",
            "出现负值，表明本期税费冲回、返还或减免金额超过了当期应缴税费",
            "税金及附加为负，可能因多计提税费冲回、税费减免返还或会计政策变化导致抵减超过应缴额",
            "本期为负数，反映企业存在税费冲回、返还或减免等抵减当期税费的情况",
        }));
    }
    QStringList pool = Phrases({
        "在报告期内发生了需缴纳的相关税费且尚未完全结转或抵扣",
        "报告期内产生了应缴纳的相关税费，尚未全部结转或抵扣",
        "本期发生了需缴纳的税金及附加，部分尚待结转或抵扣",
        "反映报告期内企业经营活动产生的相关税费负担",
        "报告期内企业发生应缴税费，相关金额尚未完全结转或抵扣",
        "本期产生了与经营活动相关的应缴税费",
        "报告期内发生了相关税费支出，尚未完全结转抵扣",
    });
    // Without a comparison period there is no earlier revenue to judge direction by, so just the
    // general sentences remain.
    if (statements.figures.HasComparisonPeriod()) {
        const IncomeLineAmounts &revenue = statements.figures.Line(IncomeLine::Revenue);
        // Both comparisons are strict: revenue going from 100 to 120 while tax goes from 10 to 8
        // adds these sentences, but unchanged tax adds none. The general sentences stay in the
        // pool, so the draw may still pass over the mismatch.
        if (revenue.current > revenue.comparison && comparison > current) {
            pool += Phrases({
                "营业收入增加但税金及附加减少，表明企业应税收入结构变动（如高税率业务占比下降）、享受税费优惠政策或存在税费计算 / 缴纳异常情况",
                "营收增长而税金及附加下降，或因高税率业务占比下降、享受税费优惠，亦或税费计算 / 缴纳存在异常",
                "收入上升、税金及附加反降，可能是应税收入结构变化、税收优惠政策影响或税费计算 / 缴纳异常所致",
                "营业收入增长但税金及附加减少，需关注应税收入结构、税费优惠政策及税费计算 / 缴纳是否正常",
                "营收增加与税金及附加减少方向相反，或源于高税率业务收缩、税费减免或税费计算 / 缴纳异常",
                "收入增长而税金及附加下降，表明税负结构发生变化，或享受优惠政策，亦可能存在计算 / 缴纳异常",
                "营业收入上升、税金及附加下降，可能因高税率业务占比降低、税收优惠或税费计算 / 缴纳异常",
            });
        } else if (revenue.comparison > revenue.current && current > comparison) {
            pool += Phrases({
                "营收下降但税金及附加增加，可能因应税收入结构中高税率业务占比提升、税费政策调整（如税率上调）或税费计算 / 缴纳错误",
                "营业收入减少而税金及附加上升，或因高税率业务占比提高、税率上调等政策调整，亦或税费计算 / 缴纳有误",
                "收入下降、税金及附加反增，可能是高税率业务占比上升、税费政策调整或税费计算 / 缴纳错误所致",
                "营收减少但税金及附加增加，需关注应税收入结构、税率变化及税费计算 / 缴纳是否准确",
                "营收下降与税金及附加上升方向相反，或源于高税率业务扩大、税率上调或税费计算 / 缴纳错误",
                "收入减少而税金及附加增长，表明税负加重，或因政策调整，亦可能存在计算 / 缴纳错误",
                "营业收入下降、税金及附加上升，可能因高税率业务占比提升、税率上调或税费计算 / 缴纳错误",
            });
        }
    }
    return Pick(pool);
}
