/*
 * Turns the opening and closing paid-in capital into a title, a description and a list of tax-risk
 * advice, all in Chinese. The function at the end compares the two amounts and settles on one of
 * four movements: from zero, to zero, up or down. The zero cases have to be taken out before the
 * plain comparisons. The movement decides which wording pools are built; Filled receives the
 * description templates with the figures, and WriteCase receives the pools together with the
 * caller's title and description. The pools keep no state between calls.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/equity_line_support.h"

using namespace EquityLineSupport;

namespace {

QStringList FirstContributionTitlesPool()
{
    return {
        QStringLiteral("股东出资的相关风险"),
        QStringLiteral("股东注资相关风险"),
        QStringLiteral("股东出资潜在风险"),
        QStringLiteral("股东资本金相关风险"),
    };
}

// These templates carry {close} but no {open}, because the case is entered with an opening amount
// of zero. The sentence itself supplies the unit 万, ten thousand, so an amount of 500,000 has to
// arrive here as 50.
QStringList FirstContributionDescriptionsPool()
{
    return {
        QStringLiteral("实收资本首次增加至 {close} 万，需注意"),
        QStringLiteral("实收资本初次增至 {close} 万，需留意"),
        QStringLiteral("实收资本首次增至 {close} 万，需要注意"),
        QStringLiteral("实收资本首次增加至 {close} 万，需要留意"),
        QStringLiteral("实收资本首次增长至 {close} 万，需注意以下几点"),
        QStringLiteral("实收资本首次增长至 {close} 万，需留意以下几点"),
    };
}

QStringList ClearedTitlesPool()
{
    return {
        QStringLiteral("实收资本期末清零风险"),      QStringLiteral("实收资本期末归零风险"),
        QStringLiteral("实收资本期末清空风险"),      QStringLiteral("实收资本期末余额为零风险"),
        QStringLiteral("实收资本期末降为零的风险"),  QStringLiteral("实收资本期末下降为零的风险"),
        QStringLiteral("实收资本期末变为 0 的风险"),
    };
}

// The closing side is written out as a literal 0, which leaves {open} as the one figure to fill
// in. This is the reverse of the first-contribution templates.
QStringList ClearedDescriptionsPool()
{
    return {
        QStringLiteral("实收资本从期初的 {open} 万降为 0，需注意"),
        QStringLiteral("实收资本自期初 {open} 万减至 0，需留意"),
        QStringLiteral("实收资本从期初 {open} 万降至 0，需要注意"),
        QStringLiteral("实收资本由期初 {open} 万变为 0，需要留意"),
        QStringLiteral("实收资本期初 {open} 万、期末为 0，需留意以下几点"),
        QStringLiteral("实收资本从期初 {open} 万清零，需注意以下几点"),
    };
}

QStringList IncreaseTitlesPool()
{
    return {
        QStringLiteral("实收资本增加的风险"), QStringLiteral("实收资本增长的风险"),
        QStringLiteral("实收资本扩容的风险"), QStringLiteral("实收资本增资的风险"),
        QStringLiteral("实收资本追加的风险"), QStringLiteral("实收资本上升的风险"),
        QStringLiteral("实收资本上涨的风险"),
    };
}

// {rate} is a third placeholder that the two zero cases do not have, so these templates depend on
// the caller passing a rate to Filled as well.
QStringList IncreaseDescriptionsPool()
{
    return {
        QStringLiteral("实收资本从 {open} 万增加至 {close} 万，增幅 {rate}，需注意"),
        QStringLiteral("实收资本由 {open} 万增至 {close} 万，增加幅度 {rate}，需留意"),
        QStringLiteral("实收资本从 {open} 万涨到 {close} 万，增长幅度 {rate}，需要注意"),
        QStringLiteral("实收资本自 {open} 万增至 {close} 万，增幅为 {rate}，需要留意"),
        QStringLiteral("实收资本从 {open} 万提升至 {close} 万，增幅达 {rate}，需留意以下几点"),
        QStringLiteral("实收资本由 {open} 万加至 {close} 万，增长 {rate}，需注意以下几点"),
    };
}

QStringList DecreaseTitlesPool()
{
    return {
        QStringLiteral("实收资本减少的风险"), QStringLiteral("实收资本缩减的风险"),
        QStringLiteral("实收资本降低的风险"), QStringLiteral("实收资本减少的潜在风险"),
        QStringLiteral("实收资本缩水的风险"), QStringLiteral("实收资本下降的风险"),
        QStringLiteral("实收资本减资的风险"),
    };
}

QStringList DecreaseDescriptionsPool()
{
    return {
        QStringLiteral("实收资本从 {open} 万减少至 {close} 万，降幅 {rate}，需注意"),
        QStringLiteral("实收资本由 {open} 万减至 {close} 万，降幅为 {rate}，需留意"),
        QStringLiteral("实收资本从 {open} 万降至 {close} 万，降幅达 {rate}，需要注意"),
        QStringLiteral("实收资本自 {open} 万减为 {close} 万，降幅 {rate}，需要留意"),
        QStringLiteral("实收资本从 {open} 万缩至 {close} 万，降幅为 {rate}，需注意以下几点"),
        QStringLiteral("实收资本由 {open} 万降为 {close} 万，降幅 {rate}，需留意以下几点"),
    };
}

// Shared by the first contribution and by a later increase, so the wording speaks of the newly
// added amount and not of the total. When capital goes from 100 to 150, the duty it mentions
// concerns the 50.
QStringList AdviceStampDutyOnNewCapitalPool()
{
    return {
        QStringLiteral("需按新增额及时缴纳印花税，避免逾期处罚"),
        QStringLiteral("按新增金额及时缴印花税，防逾期受罚"),
        QStringLiteral("需就新增部分及时缴纳印花税，避免逾期被罚"),
        QStringLiteral("应按新增额及时缴印花税，防止逾期处罚"),
        QStringLiteral("需及时就新增金额缴纳印花税，避免逾期受罚"),
        QStringLiteral("按新增部分及时缴纳印花税，防逾期处罚"),
    };
}

// Phrased as a condition because the two amounts cannot tell whether capital was paid in money or
// in kind.
QStringList AdviceNonMonetaryContributionPool()
{
    return {
        QStringLiteral("如采取非货币出资，可能还涉及除印花税以外的其他税款，需根据纳税主体不同及时申报缴纳"),
        QStringLiteral("若为非货币出资，除印花税外或涉其他税款，需按纳税主体及时申报缴纳"),
        QStringLiteral("采取非货币出资，可能涉及印花税外的其他税款，应依纳税主体及时申报缴纳"),
        QStringLiteral("如以非货币形式出资，除印花税外或许有其他税款，需按不同纳税主体及时申报缴纳"),
        QStringLiteral("若采取非货币出资，除印花税外可能涉及其他税款，要根据纳税主体及时申报缴纳"),
        QStringLiteral("非货币出资情况下，除印花税外或有其他税款，需依纳税主体不同及时申报缴纳"),
    };
}

QStringList AdviceCapitalNotFullyPaidInPool()
{
    return {
        QStringLiteral("实收资本如未完全出资到位，可能影响后续企业借款利息无法税前扣除"),
        QStringLiteral("实收资本若未足额出资，可能导致企业后续借款利息不能税前扣除"),
        QStringLiteral("如实收资本未完全到位，企业后续借款利息或无法税前扣除"),
        QStringLiteral("实收资本若未足额缴纳，可能影响企业后续借款利息的税前扣除"),
        QStringLiteral("若实收资本出资未完全到位，企业后续借款利息可能无法税前扣除"),
        QStringLiteral("实收资本如未足额出资，或对企业后续借款利息税前扣除产生影响"),
    };
}

// The tax concerns what a shareholder gets back beyond the original investment: after putting in
// 100 and receiving 130, the excess is 30. Individuals and corporate shareholders fall under
// different taxes, so an entry has to name both.
QStringList AdviceReturnOfCapitalToShareholdersPool()
{
    return {
        QStringLiteral("若股东因减资、撤资或清算分得财产超过原始投资成本，个人股东需按 “财产转让所得” 缴个税，企业股东则需将超额部分计入应税所得缴企业所得税"),
        QStringLiteral("股东减资、撤资或清算时获财产超原始投资，个人股东按 “财产转让所得” 缴个税，企业股东超额部分计入应税所得缴企业所得税"),
        QStringLiteral("若股东因减资、撤资或清算分得财产多于原始投资，个人股东需就 “财产转让所得” 缴个税，企业股东则将超额部分计入应税所得缴企业所得税"),
        QStringLiteral("股东减资、撤资或清算分得财产超原始投入，个人股东按 “财产转让所得” 缴个税，企业股东超额部分需计入应税所得缴企业所得税"),
        QStringLiteral("股东因减资、撤资或清算取得财产超过原始投资成本，个人股东需缴 “财产转让所得” 个税，企业股东则将超额部分计入应税所得缴企业所得税"),
        QStringLiteral("股东减资、撤资或清算时所得财产超原始投资，个人股东按 “财产转让所得” 缴纳个税，企业股东超额部分需计入应税所得缴纳企业所得税"),
    };
}

// Goes with a balance that ends at zero, which the text links to deregistration. It covers duty
// missed when the capital was formed as well as on later changes.
QStringList AdviceStampDutyBeforeDeregistrationPool()
{
    return {
        QStringLiteral("实收资本形成及变动过程中若存在未按规定缴纳印花税的情况，注销时可能需要补缴印花税及相应滞纳金"),
        QStringLiteral("实收资本形成变动印花税未缴，注销可能补缴及滞纳金"),
        QStringLiteral("实收资本形成变动欠缴印花税，注销或需补缴及滞纳金"),
        QStringLiteral("实收资本形成变动印花税违规，注销可能补缴并缴滞纳金"),
        QStringLiteral("实收资本形成变动未依规缴印花税，注销或补缴及滞纳金"),
        QStringLiteral("实收资本形成变动印花税未足额缴纳，注销可能补缴及滞纳金"),
    };
}

// Looks back at loans already taken while contributions were short, whereas
// AdviceCapitalNotFullyPaidInPool warns about later borrowing. The interest at stake is the part
// that matches the unpaid capital.
QStringList AdviceInterestAfterAFalseContributionPool()
{
    return {
        QStringLiteral("若此前存在出资不实，企业借款利息扣除可能不合规，对应未足额出资部分的借款利息，在企业所得税前不得扣除，否则面临补税、滞纳金和罚款风险"),
        QStringLiteral("若此前出资不实致借款利息扣除违规，未足出资部分利息不得税前扣，否则补税罚滞"),
        QStringLiteral("此前出资不实，对应借款利息扣除可能违规，未足部分不得税前扣，恐补税罚滞"),
        QStringLiteral("若曾出资不实，企业借款利息扣除或不合规，未足出资利息不得扣，否则补税罚滞"),
        QStringLiteral("出资不实情况下，对应借款利息扣除违规，未足部分不得税前扣，面临补税罚滞"),
        QStringLiteral("此前出资不实，相关借款利息扣除或违规，未足出资利息不得扣，恐补税罚滞"),
    };
}

QStringList AdviceDividendTaxOnWithdrawalPool()
{
    return {
        QStringLiteral("股东撤资未按规定申报股息红利所得税收的风险"),
        QStringLiteral("股东撤资未依规申报股息红利税收的风险"),
        QStringLiteral("股东撤资未按规定申报股息红利个税的风险"),
        QStringLiteral("股东撤资未合规申报股息红利所得税收的风险"),
        QStringLiteral("股东撤资未按规定申报股息红利相关税收的风险"),
        QStringLiteral("股东撤资未依规申报股息红利所得税费的风险"),
    };
}

QStringList AdviceIrregularCapitalReductionPool()
{
    return {
        QStringLiteral("减资程序不合规可能会被认为企业在通过违规减资逃避纳税义务或转移资产"),
        QStringLiteral("减资程序不合规，可能会被认为企业在借违规减资逃避纳税义务或转移资产"),
        QStringLiteral("减资程序若不合规，可能会被视作企业在通过违规减资逃避纳税义务或转移资产"),
        QStringLiteral("减资程序不合规，可能会被认定为企业在借助违规减资逃避纳税义务或转移资产"),
        QStringLiteral("减资程序不合规，可能会被认为企业在以违规减资方式逃避纳税义务或转移资产"),
        QStringLiteral("减资程序不合规，可能会被视作企业在通过违规减资来逃避纳税义务或转移资产"),
    };
}

// Worded for capital changes in general, so it suits a decrease, where the new-capital wording
// would not fit.
QStringList AdviceStampDutyOnCapitalChangesPool()
{
    return {
        QStringLiteral("未按规定缴纳资本变动相关印花税"),   QStringLiteral("未依规缴纳资本变动相关印花税"),
        QStringLiteral("未按规定缴纳资本变动涉及的印花税"), QStringLiteral("资本变动相关印花税未按规定缴纳"),
        QStringLiteral("未合规缴纳资本变动相关印花税"),     QStringLiteral("资本变动涉及的印花税未按规定缴纳"),
    };
}

}   // namespace

QStringList TaxRiskTexts::EquityItemTaxRiskPaidInCapital(const FinancialStatementSet &statements, double openingAmount,
                                                         double closingAmount, QString &title, QString &description,
                                                         int, int)
{
    const QString open = Shown(statements, openingAmount);
    const QString close = Shown(statements, closingAmount);
    // Tested before anything else, so the branches that request a rate are reached only with a
    // non-zero opening amount to measure against.
    if (openingAmount == 0.0) {
        return WriteCase(
            FirstContributionTitlesPool(), Filled(FirstContributionDescriptionsPool(), open, close),
            {AdviceStampDutyOnNewCapitalPool(), AdviceNonMonetaryContributionPool(), AdviceCapitalNotFullyPaidInPool()},
            title, description);
    }
    // Must stay ahead of the comparisons below: a move from 100 to 0 would otherwise be reported
    // as an ordinary decrease, with different advice.
    if (closingAmount == 0.0) {
        return WriteCase(ClearedTitlesPool(), Filled(ClearedDescriptionsPool(), open, close),
                         {AdviceReturnOfCapitalToShareholdersPool(), AdviceStampDutyBeforeDeregistrationPool(),
                          AdviceInterestAfterAFalseContributionPool()},
                         title, description);
    }
    if (closingAmount > openingAmount) {
        // Both rate calls take the closing amount first and the opening amount second; the sign
        // character is what differs, '+' for a rise and '-' for a fall. It has to match the pool
        // used, since the templates already state the direction in words.
        const QString rate = RateWithout(closingAmount, openingAmount, QLatin1Char('+'));
        return WriteCase(
            IncreaseTitlesPool(), Filled(IncreaseDescriptionsPool(), open, close, rate),
            {AdviceStampDutyOnNewCapitalPool(), AdviceNonMonetaryContributionPool(), AdviceCapitalNotFullyPaidInPool()},
            title, description);
    }
    if (openingAmount > closingAmount) {
        const QString rate = RateWithout(closingAmount, openingAmount, QLatin1Char('-'));
        return WriteCase(DecreaseTitlesPool(), Filled(DecreaseDescriptionsPool(), open, close, rate),
                         {AdviceDividendTaxOnWithdrawalPool(), AdviceIrregularCapitalReductionPool(),
                          AdviceStampDutyOnCapitalChangesPool()},
                         title, description);
    }
    // Equal non-zero amounts, such as 100 and 100, pass all four tests and get no advice. This
    // path does not touch title or description, so they keep whatever the caller put in them.
    return {};
}
