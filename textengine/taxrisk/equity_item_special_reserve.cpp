#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/equity_line_support.h"

using namespace EquityLineSupport;

namespace {

QStringList CaseATitlePool()
{
    return {
        QStringLiteral("专项储备增加的相关风险"),     QStringLiteral("专项储备新增相关风险"),
        QStringLiteral("专项储备从无到有的潜在风险"), QStringLiteral("专项储备从 0 突破的相关风险"),
        QStringLiteral("专项储备上涨的相关风险"),     QStringLiteral("专项储备有新增的风险"),
    };
}

QStringList CaseADescriptionPool()
{
    return {
        QStringLiteral("专项储备首次增加至 {close} 万，需注意"),
        QStringLiteral("专项储备初次增至 {close} 万，需留意"),
        QStringLiteral("专项储备首次增至 {close} 万，需要注意"),
        QStringLiteral("专项储备首次增加至 {close} 万，需要留意"),
        QStringLiteral("专项储备首次增至 {close} 万，需要注意以下几点"),
        QStringLiteral("专项储备首次增加至 {close} 万，需要留意以下几点"),
    };
}

QStringList CaseAFirstAdvicePool()
{
    return {
        QStringLiteral("无合理依据计提专项储备，可能被视作人为调节利润避税，引发稽查"),
        QStringLiteral("无合理依据计提专项储备，可能被视作人为调节利润以避税，引发稽查"),
        QStringLiteral("缺乏合理依据计提专项储备，可能被认定为通过调节利润避税，引发税务稽查"),
        QStringLiteral("无合理依据计提专项储备，可能因被视作人为调节利润避税，遭遇稽查"),
        QStringLiteral("没有合理依据计提专项储备，可能被视作通过人为调节利润避税，引发税务稽查"),
        QStringLiteral("无合理依据计提专项储备，可能被认定为人为调节利润以达到避税目的，引发稽查"),
    };
}

QStringList CaseASecondAdvicePool()
{
    return {
        QStringLiteral("期末余额未按税法规定调整，违规保留可扣除额度，存在补税风险"),
        QStringLiteral("期末余额未依照税法规定调整，违规保留可扣除额度，存在补税风险"),
        QStringLiteral("期末余额未按税法规定进行调整，违规保留可扣除额度，可能面临补税风险"),
        QStringLiteral("未按税法规定调整期末余额，违规保留可扣除额度，存在补税方面的风险"),
        QStringLiteral("期末余额未依规（税法规定）调整，违规保留可扣除额度，存在补税风险"),
        QStringLiteral("未按税法规定对期末余额进行调整，违规保留可扣除额度，可能存在补税风险"),
    };
}

QStringList CaseAThirdAdvicePool()
{
    return {
        QStringLiteral("专项储备计提时违规在税前扣除，可能导致少缴税款，面临补税及处罚"),
        QStringLiteral("计提专项储备时违规在税前扣除，可能导致税款少缴，面临补税及处罚"),
        QStringLiteral("专项储备计提环节违规进行税前扣除，可能造成少缴税款，面临补税及处罚"),
        QStringLiteral("计提专项储备时违规扣除于税前，可能导致少缴税款，面临补税和处罚"),
        QStringLiteral("专项储备计提时违规在税前予以扣除，可能因少缴税款面临补税及处罚"),
        QStringLiteral("计提专项储备时违规在税前扣除，可能造成税款少缴，面临补税及相关处罚"),
    };
}

QStringList CaseBTitlePool()
{
    return {
        QStringLiteral("专项储备期末清零风险"),     QStringLiteral("专项储备期末归零风险"),
        QStringLiteral("专项储备期末清空风险"),     QStringLiteral("专项储备期末余额为零风险"),
        QStringLiteral("专项储备期末变为零的风险"), QStringLiteral("专项储备期末变为 0 的风险"),
    };
}

QStringList CaseBDescriptionPool()
{
    return {
        QStringLiteral("专项储备从期初的 {open} 万降为 0，需注意"),
        QStringLiteral("专项储备自期初 {open} 万减至 0，需留意"),
        QStringLiteral("专项储备从期初 {open} 万降至 0，需要注意"),
        QStringLiteral("专项储备由期初 {open} 万变为 0，需要留意"),
        QStringLiteral("专项储备期初 {open} 万、期末为 0，需留意以下几点"),
        QStringLiteral("专项储备从期初 {open} 万清零，需注意以下几点"),
    };
}

QStringList CaseBFirstAdvicePool()
{
    return {
        QStringLiteral("清零前超标准扣除部分未冲回，可能被认定为多扣税款，面临补税及滞纳金"),
        QStringLiteral("清零前超标准扣除的部分未冲回，可能被认定为多扣税款，面临补税及滞纳金"),
        QStringLiteral("清零前超标准扣除部分未予冲回，可能因被认定为多扣税款，面临补税及滞纳金"),
        QStringLiteral("清零前超标准扣除的部分未冲回，可能被视作多扣税款，面临补税及滞纳金"),
        QStringLiteral("清零前超标准扣除部分未冲回，可能因多扣税款被认定，面临补税及滞纳金"),
        QStringLiteral("清零前超标准扣除的部分未冲回，可能导致被认定为多扣税款，面临补税及滞纳金"),
    };
}

QStringList CaseBSecondAdvicePool()
{
    return {
        QStringLiteral("清零涉及的支出凭证不全，无法证明合规性，可能被认定为违规扣除，面临处罚"),
        QStringLiteral("清零涉及的支出凭证不完整，无法证明合规性，可能被认定为违规扣除，面临处罚"),
        QStringLiteral("清零所涉支出凭证不全，难以证明合规性，可能被视作违规扣除，面临处罚"),
        QStringLiteral("清零涉及的支出凭证欠缺，无法证实合规性，可能因被认定为违规扣除而面临处罚"),
        QStringLiteral("清零相关的支出凭证不全，无法证明其合规性，可能被认定为违规扣除，遭遇处罚"),
        QStringLiteral("清零涉及的支出凭证不足，无法证明合规，可能因违规扣除被认定，面临处罚"),
    };
}

QStringList CaseBThirdAdvicePool()
{
    return {
        QStringLiteral("跨年清零未对跨期支出进行税务调整，可能导致应税所得计算错误，引发税务调整"),
        QStringLiteral("跨年清零时未对跨期支出做税务调整，可能导致应税所得计算错误，引发税务调整"),
        QStringLiteral("跨年清零未就跨期支出进行税务调整，可能造成应税所得计算有误，引发税务调整"),
        QStringLiteral("跨年清零时跨期支出未作税务调整，可能导致应税所得计算错误，从而引发税务调整"),
        QStringLiteral("跨年清零未对跨期支出开展税务调整，可能造成应税所得计算错误，面临税务调整"),
        QStringLiteral("跨年清零时未对跨期支出进行税务调整，可能因应税所得计算错误，引发税务调整"),
    };
}

QStringList CaseCTitlePool()
{
    return {
        QStringLiteral("专项储备增加的风险"),     QStringLiteral("专项储备增长的风险"),
        QStringLiteral("专项储备上升的风险"),     QStringLiteral("专项储备上涨的风险"),
        QStringLiteral("专项储备增加的相关风险"),
    };
}

QStringList CaseCDescriptionPool()
{
    return {
        QStringLiteral("专项储备从 {open} 万增加至 {close} 万，增幅 {rate}，需注意"),
        QStringLiteral("专项储备由 {open} 万增至 {close} 万，增加幅度 {rate}，需留意"),
        QStringLiteral("专项储备从 {open} 万涨到 {close} 万，增长幅度 {rate}，需要注意"),
        QStringLiteral("专项储备自 {open} 万增至 {close} 万，增幅为 {rate}，需要留意"),
        QStringLiteral("专项储备从 {open} 万提升至 {close} 万，增幅达 {rate}，需留意以下几点"),
        QStringLiteral("专项储备由 {open} 万加至 {close} 万，增长 {rate}，需注意以下几点"),
    };
}

QStringList CaseDTitlePool()
{
    return {
        QStringLiteral("专项储备减少的风险"), QStringLiteral("专项储备缩减的风险"),
        QStringLiteral("专项储备降低的风险"), QStringLiteral("专项储备减少的潜在风险"),
        QStringLiteral("专项储备缩水的风险"), QStringLiteral("专项储备下降的风险"),
        QStringLiteral("专项储备下跌的风险"),
    };
}

QStringList CaseDDescriptionPool()
{
    return {
        QStringLiteral("专项储备从 {open} 万减少至 {close} 万，降幅 {rate}，需注意"),
        QStringLiteral("专项储备由 {open} 万减至 {close} 万，降幅为 {rate}，需留意"),
        QStringLiteral("专项储备从 {open} 万降至 {close} 万，降幅达 {rate}，需要注意"),
        QStringLiteral("专项储备自 {open} 万减为 {close} 万，降幅 {rate}，需要留意"),
        QStringLiteral("专项储备从 {open} 万缩至 {close} 万，降幅为 {rate}，需注意以下几点"),
        QStringLiteral("专项储备由 {open} 万降为 {close} 万，降幅 {rate}，需留意以下几点"),
    };
}

QStringList CaseDFirstAdvicePool()
{
    return {
        QStringLiteral("下降部分对应支出超出税法允许扣除范围，可能被认定为违规抵扣，面临补税"),
        QStringLiteral("下降部分对应的支出超出税法允许扣除的范围，可能被认定为违规抵扣，面临补税"),
        QStringLiteral("与下降部分相对应的支出超出血法允许扣除范围，可能被视作违规抵扣，面临补税"),
        QStringLiteral("下降部分所对应的支出超出税法允许扣除范围，可能因违规抵扣而面临补税"),
        QStringLiteral("下降部分对应的支出超出血法允许的扣除范围，可能被认定为违规抵扣，需补税"),
        QStringLiteral("与下降部分对应的支出超出税法允许扣除范围，可能因被认定为违规抵扣而面临补税"),
    };
}

QStringList CaseDSecondAdvicePool()
{
    return {
        QStringLiteral("将非专项储备用途的支出混入减少额，可能被视作虚减应税所得，引发稽查"),
        QStringLiteral("把非专项储备用途的支出混入减少额，可能被视作虚减应税所得，引发稽查"),
        QStringLiteral("将非专项储备用途的支出混入减少额中，可能被认定为虚减应税所得，引发稽查"),
        QStringLiteral("非专项储备用途的支出被混入减少额，可能被视作虚减应税所得，遭遇稽查"),
        QStringLiteral("把不属于专项储备用途的支出混入减少额，可能被视作虚减应税所得，引发稽查"),
        QStringLiteral("将非专项储备用途的支出混入减少额，可能因被视作虚减应税所得而引发稽查"),
    };
}

QStringList CaseDThirdAdvicePool()
{
    return {
        QStringLiteral("余额下降无合规凭证支撑，无法证明支出真实性，可能被认定为违规扣除"),
        QStringLiteral("余额下降缺乏合规凭证支撑，无法证明支出真实性，可能被认定为违规扣除"),
        QStringLiteral("余额下降无合规凭证作为支撑，难以证明支出真实性，可能被视作违规扣除"),
        QStringLiteral("余额下降没有合规凭证支撑，无法证实支出真实性，可能被认定为违规扣除"),
        QStringLiteral("余额下降因无合规凭证支撑，无法证明支出真实性，可能被认定为违规扣除"),
        QStringLiteral("余额下降缺乏合规凭证，无法证明支出的真实性，可能被认定为违规扣除"),
    };
}

}   // namespace

QStringList TaxRiskTexts::EquityItemTaxRiskSpecialReserve(const FinancialStatementSet &statements, double openingAmount,
                                                          double closingAmount, QString &title, QString &description,
                                                          int, int)
{
    const QString open = Shown(statements, openingAmount);
    const QString close = Shown(statements, closingAmount);
    const QList<QStringList> provisionAdvice {CaseAFirstAdvicePool(), CaseASecondAdvicePool(), CaseAThirdAdvicePool()};
    if (openingAmount == 0.0)
        return WriteCase(CaseATitlePool(), Filled(CaseADescriptionPool(), open, close), provisionAdvice, title,
                         description);
    if (closingAmount == 0.0) {
        return WriteCase(CaseBTitlePool(), Filled(CaseBDescriptionPool(), open, close),
                         {CaseBFirstAdvicePool(), CaseBSecondAdvicePool(), CaseBThirdAdvicePool()}, title, description);
    }
    if (closingAmount > openingAmount) {
        const QString rate = RateWithout(closingAmount, openingAmount, QLatin1Char('+'));
        return WriteCase(CaseCTitlePool(), Filled(CaseCDescriptionPool(), open, close, rate), provisionAdvice, title,
                         description);
    }
    if (openingAmount > closingAmount) {
        const QString rate = RateWithout(closingAmount, openingAmount, QLatin1Char('-'));
        return WriteCase(CaseDTitlePool(), Filled(CaseDDescriptionPool(), open, close, rate),
                         {CaseDFirstAdvicePool(), CaseDSecondAdvicePool(), CaseDThirdAdvicePool()}, title, description);
    }
    return {};
}
