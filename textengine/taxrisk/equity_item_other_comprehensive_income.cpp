/*
 * Chooses the tax-risk texts for other comprehensive income, whose balance may be positive, zero
 * or negative at either end of the period. The entry point reads both balances, sorts them by sign
 * and movement, and collects advice pools in a list, adding the disposal-related ones when
 * RelatedAssetsShrank holds. WriteCase then gets that list with the title and filled description
 * pools. A zero opening is handled first and a zero closing last, so the rise and fall cases
 * between them form their ratio from two nonzero balances. Pool wordings must agree with the
 * direction and sign of the cases that use them.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/equity_line_support.h"

using namespace EquityLineSupport;

namespace {

QStringList FirstIncreaseTitlesPool()
{
    return {
        QStringLiteral("其他综合收益新增的风险"),     QStringLiteral("其他综合收益新增的潜在风险"),
        QStringLiteral("其他综合收益出现新增的风险"), QStringLiteral("其他综合收益有新增的风险"),
        QStringLiteral("其他综合收益有增长的风险"),   QStringLiteral("其他综合收益上涨的风险"),
    };
}

QStringList FirstIncreaseDescriptionsPool()
{
    return {
        QStringLiteral("其他综合收益首次增加至 {close} 万，需注意"),
        QStringLiteral("其他综合收益初次增至 {close} 万，需留意"),
        QStringLiteral("其他综合收益首次增至 {close} 万，需要注意"),
        QStringLiteral("其他综合收益首次增加至 {close} 万，需要留意"),
        QStringLiteral("其他综合收益首次增至 {close} 万，需要注意以下几点"),
        QStringLiteral("其他综合收益首次增加至 {close} 万，需要留意以下几点"),
    };
}

// The case is chosen by the zero opening, not by the first negative closing: 0 to -30 takes these
// titles, while 20 to -30 takes the decrease ones.
QStringList FirstNegativeTitlesPool()
{
    return {
        QStringLiteral("其他综合收益负数的风险"),     QStringLiteral("其他综合收益负数的潜在风险"),
        QStringLiteral("其他综合收益出现负数的风险"), QStringLiteral("其他综合收益首次负数的风险"),
        QStringLiteral("其他综合收益期末负数的风险"),
    };
}

QStringList FirstNegativeDescriptionsPool()
{
    return {
        QStringLiteral("其他综合收益首次降至 {close} 万，需注意"),
        QStringLiteral("其他综合收益初次降低至 {close} 万，需留意"),
        QStringLiteral("其他综合收益首次降低至 {close} 万，需要注意"),
        QStringLiteral("其他综合收益首次降至 {close} 万，需要留意"),
        QStringLiteral("其他综合收益首次降低至 {close} 万，需要注意以下几点"),
        QStringLiteral("其他综合收益首次降至 {close} 万，需要留意以下几点"),
    };
}

// This name and some others recur in the capital reserve file. The unnamed namespace keeps each
// set private to its own source file; putting both files into one translation unit would bring
// duplicate definitions.
QStringList IncreaseTitlesPool()
{
    return {
        QStringLiteral("其他综合收益增加的风险"), QStringLiteral("其他综合收益增长的风险"),
        QStringLiteral("其他综合收益上升的风险"), QStringLiteral("其他综合收益上涨的风险"),
        QStringLiteral("其他综合收益追加的风险"),
    };
}

// Also serves a balance that stays below zero, such as -100 to -40, and one that turns positive,
// such as -50 to 30. The wording therefore speaks of a higher figure and not of a profit.
QStringList IncreaseDescriptionsPool()
{
    return {
        QStringLiteral("其他综合收益从 {open} 万增加至 {close} 万，增幅 {ratio}，需注意"),
        QStringLiteral("其他综合收益由 {open} 万增至 {close} 万，增加幅度 {ratio}，需留意"),
        QStringLiteral("其他综合收益从 {open} 万涨到 {close} 万，增长幅度 {ratio}，需要注意"),
        QStringLiteral("其他综合收益自 {open} 万增至 {close} 万，增幅为 {ratio}，需要留意"),
        QStringLiteral("其他综合收益从 {open} 万提升至 {close} 万，增幅达 {ratio}，需留意以下几点"),
        QStringLiteral("其他综合收益由 {open} 万加至 {close} 万，增长 {ratio}，需注意以下几点"),
    };
}

QStringList DecreaseTitlesPool()
{
    return {
        QStringLiteral("其他综合收益减少的风险"), QStringLiteral("其他综合收益缩减的风险"),
        QStringLiteral("其他综合收益降低的风险"), QStringLiteral("其他综合收益减少的潜在风险"),
        QStringLiteral("其他综合收益缩水的风险"), QStringLiteral("其他综合收益下降的风险"),
    };
}

// Covers a lower nonzero closing balance of either sign: 90 to 60, 20 to -30 and -30 to -50 all
// draw from here. The advice, not these texts, tells the signs apart.
QStringList DecreaseDescriptionsPool()
{
    return {
        QStringLiteral("其他综合收益从 {open} 万减少至 {close} 万，降幅 {ratio}，需注意"),
        QStringLiteral("其他综合收益由 {open} 万减至 {close} 万，降幅为 {ratio}，需留意"),
        QStringLiteral("其他综合收益从 {open} 万降至 {close} 万，降幅达 {ratio}，需要注意"),
        QStringLiteral("其他综合收益自 {open} 万减为 {close} 万，降幅 {ratio}，需要留意"),
        QStringLiteral("其他综合收益从 {open} 万缩至 {close} 万，降幅为 {ratio}，需注意以下几点"),
        QStringLiteral("其他综合收益由 {open} 万降为 {close} 万，降幅 {ratio}，需留意以下几点"),
    };
}

// Shared by both ways of reaching zero, from above and from below, so a title here has to avoid
// words for falling or rising.
QStringList ClearedTitlesPool()
{
    return {
        QStringLiteral("其他综合收益期末清零风险"),     QStringLiteral("其他综合收益期末归零风险"),
        QStringLiteral("其他综合收益期末清空风险"),     QStringLiteral("其他综合收益期末余额为零风险"),
        QStringLiteral("其他综合收益期末变为零的风险"), QStringLiteral("其他综合收益期末变为 0 的风险"),
    };
}

QStringList ClearedDescriptionsPool()
{
    return {
        QStringLiteral("其他综合收益从期初的 {open} 万降为 0，需注意"),
        QStringLiteral("其他综合收益自期初 {open} 万减至 0，需留意"),
        QStringLiteral("其他综合收益从期初 {open} 万降至 0，需要注意"),
        QStringLiteral("其他综合收益由期初 {open} 万变为 0，需要留意"),
        QStringLiteral("其他综合收益期初 {open} 万、期末为 0，需留意以下几点"),
        QStringLiteral("其他综合收益从期初 {open} 万清零，需注意以下几点"),
    };
}

// For a balance coming up from below, such as -80 to 0, where 降为 or 减至 from
// ClearedDescriptionsPool would state the wrong direction. The first three wordings replace those
// verbs; the last three are neutral and the same in both pools.
QStringList NegativeClearedDescriptionsPool()
{
    return {
        QStringLiteral("其他综合收益从期初的 {open} 万变为 0，需注意"),
        QStringLiteral("其他综合收益自期初 {open} 万上升至 0，需留意"),
        QStringLiteral("其他综合收益从期初 {open} 万回归至 0，需要注意"),
        QStringLiteral("其他综合收益由期初 {open} 万变为 0，需要留意"),
        QStringLiteral("其他综合收益期初 {open} 万、期末为 0，需留意以下几点"),
        QStringLiteral("其他综合收益从期初 {open} 万清零，需注意以下几点"),
    };
}

// A gain kept in this balance bypasses profit: 50 booked here instead of in income lifts the
// closing balance from 0 to 50 and leaves taxable income 50 short.
// AdviceTaxableGainsMixedIntoTheBalancePool makes the same point when the opening balance was not
// zero.
QStringList AdviceTaxableIncomeBookedInTheBalancePool()
{
    return {
        QStringLiteral("将应计入应税所得的收益误计入其他综合收益，可能被认定为隐瞒应税收入，面临补税及滞纳金"),
        QStringLiteral("把应计入应税所得的收益错误归入其他综合收益，可能被认定为隐瞒应税收入，面临补税及滞纳金"),
        QStringLiteral("若将本该计入应税所得的收益误计入其他综合收益，可能因隐瞒应税收入，面临补税和滞纳金"),
        QStringLiteral("应计入应税所得的收益被错误计入其他综合收益，可能被视作隐瞒应税收入，面临补税及滞纳金"),
        QStringLiteral("误将属于应税所得的收益计入其他综合收益，可能被认定为隐瞒应税收入，面临补税及滞纳金"),
        QStringLiteral("把应纳入应税所得的收益错误计入其他综合收益，可能因隐瞒应税收入，面临补税和滞纳金"),
    };
}

QStringList AdviceFairValueAdjustedUpwardsPool()
{
    return {
        QStringLiteral("通过人为调节公允价值虚增其他综合收益，可能被认定为调节利润避税，引发税务稽查"),
        QStringLiteral("人为调节公允价值以虚增其他综合收益，可能被认定为通过调节利润避税，从而引发税务稽查"),
        QStringLiteral("借助人为调整公允价值虚增其他综合收益，可能因被认定为调节利润避税，面临税务稽查"),
        QStringLiteral("通过人为操控公允价值虚增其他综合收益，可能被视作调节利润避税，进而引发税务稽查"),
        QStringLiteral("人为调节公允价值导致其他综合收益虚增，可能被认定为以调节利润方式避税，引发税务稽查"),
        QStringLiteral("以人为调节公允价值的方式虚增其他综合收益，可能因调节利润避税被认定，面临税务稽查"),
    };
}

// Speaks of an asset disposal as a fact, so it has to go through ifShrunk; added without that
// check, it would warn about a disposal the statements give no sign of. The same holds for the
// other disposal pools below.
QStringList AdviceBalanceNotTransferredOnDisposalPool()
{
    return {
        QStringLiteral("相关资产处置时，未将原计入其他综合收益的部分按规定结转应税所得，可能导致少缴税款，面临处罚"),
        QStringLiteral("处置相关资产时，未按规定将原计入其他综合收益的部分结转至应税所得，可能造成少缴税款，面临处罚"),
        QStringLiteral("相关资产处置时，原计入其他综合收益的部分未依规结转应税所得，可能导致税款少缴，面临处罚"),
        QStringLiteral("处置相关资产时，未按规定将原属其他综合收益的部分结转应税所得，可能因少缴税款面临处罚"),
        QStringLiteral("相关资产被处置时，原计入其他综合收益的部分未依规结转应税所得，可能造成税款少缴，面临处罚"),
        QStringLiteral("处置相关资产时，未按规定结转原计入其他综合收益的部分至应税所得，可能因少缴税款而面临处罚"),
    };
}

QStringList AdviceDeductibleLossesBookedInTheBalancePool()
{
    return {
        QStringLiteral("将应税前扣除的损失误计入其他综合收益，可能被认定为多列不可扣除损失，面临补税及罚款"),
        QStringLiteral("把应在税前扣除的损失错误计入其他综合收益，可能被认定为多列不可扣除损失，面临补税及罚款"),
        QStringLiteral("若将本该税前扣除的损失误计入其他综合收益，可能因多列不可扣除损失，面临补税和罚款"),
        QStringLiteral("应税前扣除的损失被错误归入其他综合收益，可能被视作多列不可扣除损失，面临补税及罚款"),
        QStringLiteral("误将可税前扣除的损失计入其他综合收益，可能被认定为多列不可扣除损失，面临补税及罚款"),
        QStringLiteral("把应纳入税前扣除的损失错误计入其他综合收益，可能因多列不可扣除损失，面临补税和罚款"),
    };
}

QStringList AdviceFairValuePressedDownPool()
{
    return {
        QStringLiteral("人为压低公允价值致其他综合收益为负，可能被认定为虚增损失避税，面临税务稽查"),
        QStringLiteral("人为压低公允价值导致其他综合收益为负，可能被认定为通过虚增损失避税，面临税务稽查"),
        QStringLiteral("借助人为压低公允价值使其他综合收益为负，可能因被认定为虚增损失避税，引发税务稽查"),
        QStringLiteral("通过人为压低公允价值造成其他综合收益为负，可能被视作虚增损失避税，面临税务稽查"),
        QStringLiteral("人为压低公允价值致使其他综合收益为负，可能被认定为以虚增损失方式避税，引发税务稽查"),
        QStringLiteral("以人为压低公允价值的方式导致其他综合收益为负，可能因虚增损失避税被认定，面临税务稽查"),
    };
}

QStringList AdviceNegativeBalanceNotTransferredOnDisposalPool()
{
    return {
        QStringLiteral("资产处置时未将原计入其他综合收益的负数按规定结转应税所得，可能导致应纳税额计算错误，面临处罚"),
        QStringLiteral("处置资产时，未按规定将原计入其他综合收益的负数结转至应税所得，可能造成应纳税额计算错误，面临处罚"),
        QStringLiteral("资产处置时，原计入其他综合收益的负数未依规结转应税所得，可能导致应纳税额计算有误，面临处罚"),
        QStringLiteral("处置资产时，未按规定结转原计入其他综合收益的负数至应税所得，可能因应纳税额计算错误面临处罚"),
        QStringLiteral("资产被处置时，原计入其他综合收益的负数未依规结转应税所得，可能造成应纳税额计算错误，面临处罚"),
        QStringLiteral("处置资产时，原计入其他综合收益的负数未按规定结转应税所得，可能导致应纳税额计算出错，面临处罚"),
    };
}

// Looks ahead to a later reversal of the negative balance. It therefore needs no sign of a
// disposal and is added without a condition when a zero balance turns negative.
QStringList AdviceReversalDeductedBeforeTaxPool()
{
    return {
        QStringLiteral("其他综合收益负数转回时违规用于税前抵扣，可能导致少缴税款，引发税务调整"),
        QStringLiteral("其他综合收益负数转回时违规用于税前抵扣，可能造成少缴税款，引发税务调整"),
        QStringLiteral("其他综合收益的负数转回后，若违规用于税前抵扣，可能导致税款少缴，引发税务调整"),
        QStringLiteral("转回其他综合收益负数时违规进行税前抵扣，可能因少缴税款而引发税务调整"),
        QStringLiteral("其他综合收益负数转回后违规用于税前抵扣，可能造成税款少缴，面临税务调整"),
        QStringLiteral("转回的其他综合收益负数违规用于税前抵扣，可能导致少缴税款，引发税务调整"),
    };
}

// Concerns a partial reversal: -100 to -40 turns back 60, and those 60 are the gain the texts want
// in taxable income. A return all the way to zero uses
// AdviceGainOnReversingTheNegativeBalanceUntaxedPool instead.
QStringList AdviceGainOnTheReversedNegativePartUntaxedPool()
{
    return {
        QStringLiteral("负数部分转回形成的收益未计入应税所得，可能导致少缴税款，面临补税及滞纳金"),
        QStringLiteral("负数部分转回产生的收益未计入应税所得，可能导致少缴税款，面临补税及滞纳金"),
        QStringLiteral("负数部分转回形成的收益未纳入应税所得，可能造成税款少缴，面临补税及滞纳金"),
        QStringLiteral("转回负数部分形成的收益未计入应税所得，可能因少缴税款，面临补税及滞纳金"),
        QStringLiteral("负数部分转回形成的收益未计入应纳税所得额，可能导致税款少缴，面临补税及滞纳金"),
        QStringLiteral("由负数部分转回形成的收益未计入应税所得，可能因少缴税款而面临补税及滞纳金"),
    };
}

QStringList AdviceNegativePartNotTransferredOnDisposalPool()
{
    return {
        QStringLiteral("相关资产处置时，未将原综合收益负数对应部分结转应税所得，可能造成税款计算偏差"),
        QStringLiteral("处置相关资产时，未将原综合收益负数对应的部分结转至应税所得，可能造成税款计算偏差"),
        QStringLiteral("相关资产处置时，原综合收益负数的对应部分未结转应税所得，可能导致税款计算出现偏差"),
        QStringLiteral("处置相关资产时，未结转原综合收益负数的对应部分至应税所得，可能造成税款计算有偏差"),
        QStringLiteral("相关资产被处置时，原综合收益负数对应部分未结转应税所得，可能导致税款计算产生偏差"),
        QStringLiteral("处置相关资产时，原综合收益负数对应部分未按规定结转至应税所得，可能造成税款计算出现偏差"),
    };
}

// Five pools deal with differences between tax and book treatment, worded for different movements.
// This one names a negative movement and belongs to a balance that rises but stays below zero.
QStringList AdviceTaxAccountingDifferencesOfTheNegativeMovementPool()
{
    return {
        QStringLiteral("对综合收益负数变动涉及的税会差异未按规定调整，可能被认定为申报不实，面临处罚"),
        QStringLiteral("对综合收益负数变动涉及的税会差异未依规调整，可能被认定为申报不实，面临处罚"),
        QStringLiteral("综合收益负数变动涉及的税会差异未按规定调整，可能因申报不实面临处罚"),
        QStringLiteral("未按规定调整综合收益负数变动涉及的税会差异，可能被视作申报不实，面临处罚"),
        QStringLiteral("综合收益负数变动相关的税会差异未依规调整，可能被认定为申报不实，遭遇处罚"),
        QStringLiteral("未按规定对综合收益负数变动涉及的税会差异进行调整，可能因申报不实而面临处罚"),
    };
}

QStringList AdviceClosingFairValueRaisedPool()
{
    return {
        QStringLiteral("通过非合理方式抬高期末公允价值，可能被怀疑虚减应税所得，存在核查风险"),
        QStringLiteral("以非合理方式抬高期末公允价值，可能被怀疑虚减应税所得，存在核查风险"),
        QStringLiteral("通过不合理方式拉高期末公允价值，可能因被怀疑虚减应税所得，存在核查风险"),
        QStringLiteral("借助非合理手段抬高期末公允价值，可能被视作涉嫌虚减应税所得，存在核查风险"),
        QStringLiteral("以不合理方式推高期末公允价值，可能被怀疑存在虚减应税所得行为，面临核查风险"),
        QStringLiteral("通过非合理途径抬高期末公允价值，可能因涉嫌虚减应税所得，存在被核查的风险"),
    };
}

QStringList AdviceTaxableGainsMixedIntoTheBalancePool()
{
    return {
        QStringLiteral("将应税收益混入其他综合收益，可能被认定为隐瞒收入，面临补税及滞纳金"),
        QStringLiteral("把应税收益混入其他综合收益，可能被认定为隐瞒收入，面临补税及滞纳金"),
        QStringLiteral("若将应税收益混入其他综合收益，可能因隐瞒收入，面临补税和滞纳金"),
        QStringLiteral("应税收益被混入其他综合收益，可能被视作隐瞒收入，面临补税及滞纳金"),
        QStringLiteral("把应税收益混入其他综合收益中，可能被认定为隐瞒收入，面临补税及滞纳金"),
        QStringLiteral("应税收益混入其他综合收益，可能因被认定为隐瞒收入，面临补税及滞纳金"),
    };
}

QStringList AdviceFairValueInflatedPool()
{
    return {
        QStringLiteral("通过虚增公允价值推高其他综合收益，可能被视作调节利润避税，引发稽查"),
        QStringLiteral("借助虚增公允价值抬高其他综合收益，可能被视作调节利润避税，引发稽查"),
        QStringLiteral("通过虚增公允价值使其他综合收益升高，可能因被认定为调节利润避税，遭遇稽查"),
        QStringLiteral("以虚增公允价值的方式推高其他综合收益，可能被视作调节利润避税，引发税务稽查"),
        QStringLiteral("虚增公允价值以推高其他综合收益，可能被认定为调节利润避税，从而引发稽查"),
        QStringLiteral("通过虚增公允价值拉高其他综合收益，可能因调节利润避税被视作违规，引发稽查"),
    };
}

QStringList AdviceAccumulatedBalanceNotTransferredOnDisposalPool()
{
    return {
        QStringLiteral("相关资产处置时，未结转原综合收益至应税所得，可能造成税款计算错误"),
        QStringLiteral("处置相关资产时，未将原综合收益结转至应税所得，可能造成税款计算错误"),
        QStringLiteral("相关资产处置时，原综合收益未结转至应税所得，可能导致税款计算出错"),
        QStringLiteral("处置相关资产时，未结转原综合收益到应税所得，可能造成税款计算有误"),
        QStringLiteral("相关资产被处置时，原综合收益未按规定结转至应税所得，可能导致税款计算错误"),
        QStringLiteral("处置相关资产时，原综合收益未结转至应税所得，可能造成税款计算出现错误"),
    };
}

QStringList AdviceTaxAccountingDifferencesNotHandledPool()
{
    return {
        QStringLiteral("未按规定处理综合收益涉及的税会差异，可能被认定为申报违规，面临处罚"),
        QStringLiteral("未依规处理综合收益涉及的税会差异，可能被认定为申报违规，面临处罚"),
        QStringLiteral("综合收益涉及的税会差异未按规定处理，可能因申报违规面临处罚"),
        QStringLiteral("未按规定对综合收益涉及的税会差异进行处理，可能被视作申报违规，面临处罚"),
        QStringLiteral("综合收益相关的税会差异未依规处理，可能被认定为申报违规，遭遇处罚"),
        QStringLiteral("未按规定处理综合收益所涉及的税会差异，可能因申报违规而面临处罚"),
    };
}

// Serves the three falling cases: to a lower positive amount, to zero and to a negative amount.
// Its wording says 减少, which rules it out for rises, and it asks for a check of the transfer gain
// instead of stating an error.
QStringList AdviceDecreaseFromDisposalsPool()
{
    return {
        QStringLiteral("相关资产处置导致的减少需核查是否正确计算资产转让所得并申报纳税"),
        QStringLiteral("因相关资产处置导致的减少，需核查是否正确计算资产转让所得并申报纳税"),
        QStringLiteral("相关资产处置引发的减少，需核查资产转让所得是否计算正确且已申报纳税"),
        QStringLiteral("由相关资产处置导致的减少，要核实资产转让所得是否正确计算并完成纳税申报"),
        QStringLiteral("相关资产处置造成的减少，需核查资产转让所得是否准确计算及申报纳税"),
        QStringLiteral("因处置相关资产产生的减少，需确认资产转让所得是否正确计算并申报纳税"),
    };
}

QStringList AdviceTaxAccountingDifferencesOfTheDecreasePool()
{
    return {
        QStringLiteral("对综合收益减少涉及的税会差异未合规调整，可能被认定为申报不实，面临处罚"),
        QStringLiteral("对综合收益减少涉及的税会差异未合规调整，可能因申报不实面临处罚"),
        QStringLiteral("综合收益减少涉及的税会差异未合规调整，可能被认定为申报不实，遭遇处罚"),
        QStringLiteral("未合规调整综合收益减少涉及的税会差异，可能被视作申报不实，面临处罚"),
        QStringLiteral("综合收益减少相关的税会差异未合规调整，可能被认定为申报不实，面临处罚"),
        QStringLiteral("对综合收益减少涉及的税会差异未按规定调整，可能因申报不实而面临处罚"),
    };
}

// Speaks of 亏损 and so needs a negative closing balance: 20 to -30 and -30 to -50 qualify, 90 to 60
// does not.
QStringList AdviceLossesEnlargedPool()
{
    return {
        QStringLiteral("通过非合理手段扩大亏损，可能被认定为虚增损失避税，引发税务稽查"),
        QStringLiteral("借助非合理手段扩大亏损，可能被认定为虚增损失避税，引发税务稽查"),
        QStringLiteral("通过不合理方式扩大亏损，可能因被认定为虚增损失避税，遭遇税务稽查"),
        QStringLiteral("以非合理手段扩大亏损，可能被视作通过虚增损失避税，引发税务稽查"),
        QStringLiteral("凭借不合理手段扩大亏损，可能被认定为虚增损失以避税，引发税务稽查"),
        QStringLiteral("通过非合理途径扩大亏损，可能因虚增损失避税被认定，面临税务稽查"),
    };
}

// Amounts moved from this balance into profit or loss shrink it without a new loss: a fall from 90
// to 60 may be 30 reclassified, and the texts ask whether those 30 were taxed. Used when the fall
// ends at or above zero.
QStringList AdviceReclassificationToProfitOrLossPool()
{
    return {
        QStringLiteral("重分类进损益的部分需确认是否已计入应纳税所得额并申报企业所得税"),
        QStringLiteral("重分类至损益的部分，需确认是否已计入应纳税所得额并完成企业所得税申报"),
        QStringLiteral("对于重分类进入损益的部分，要确认其是否已纳入应纳税所得额并申报企业所得税"),
        QStringLiteral("重分类到损益的部分，需核实是否已计入应纳税所得额且企业所得税已申报"),
        QStringLiteral("对重分类进损益的部分，应确认是否已计入应纳税所得额并完成企业所得税的申报"),
        QStringLiteral("重分类至损益的部分，需确认是否已纳入应纳税所得额并申报缴纳企业所得税"),
    };
}

// Names neither direction nor sign, so that the reduced and the cleared balance can share it; a
// new wording should keep to that.
QStringList AdviceTaxAccountingDifferencesAdjustedPool()
{
    return {
        QStringLiteral("需确认税会差异是否已按规定进行纳税调整"),
        QStringLiteral("需确认税会差异是否已依规进行纳税调整"),
        QStringLiteral("要核实税会差异是否按规定完成纳税调整"),
        QStringLiteral("需确认税会差异是否已按规定做纳税调整"),
        QStringLiteral("要检查税会差异是否依规进行了纳税调整"),
        QStringLiteral("需核实税会差异是否按规定完成纳税调整"),
    };
}

QStringList AdviceGainOnReversingTheNegativeBalanceUntaxedPool()
{
    return {
        QStringLiteral("其他综合收益负数转回形成的收益未计入应税所得，可能导致少缴税款，面临补税及滞纳金"),
        QStringLiteral("其他综合收益负数转回产生的收益未计入应税所得，可能导致少缴税款，面临补税及滞纳金"),
        QStringLiteral("其他综合收益负数转回形成的收益未纳入应税所得，可能造成税款少缴，面临补税及滞纳金"),
        QStringLiteral("转回其他综合收益负数形成的收益未计入应税所得，可能因少缴税款，面临补税及滞纳金"),
        QStringLiteral("其他综合收益负数转回形成的收益未计入应纳税所得额，可能导致税款少缴，面临补税及滞纳金"),
        QStringLiteral("由其他综合收益负数转回形成的收益未计入应税所得，可能因少缴税款而面临补税及滞纳金"),
    };
}

QStringList AdviceReversedPartNotTransferredOnDisposalPool()
{
    return {
        QStringLiteral("资产处置时未将原负数转回部分按规定结转应税所得，可能造成应纳税额计算错误，引发税务调整"),
        QStringLiteral("处置资产时，未按规定将原负数转回部分结转至应税所得，可能造成应纳税额计算错误，引发税务调整"),
        QStringLiteral("资产处置时，原负数转回部分未依规结转应税所得，可能导致应纳税额计算有误，引发税务调整"),
        QStringLiteral("处置资产时，未按规定结转原负数转回部分至应税所得，可能因应纳税额计算错误，引发税务调整"),
        QStringLiteral("资产被处置时，原负数转回部分未依规结转应税所得，可能造成应纳税额计算错误，面临税务调整"),
        QStringLiteral("处置资产时，原负数转回部分未按规定结转至应税所得，可能导致应纳税额计算出错，引发税务调整"),
    };
}

QStringList AdviceTaxAccountingDifferencesAtTheReversalPool()
{
    return {
        QStringLiteral("转回时未按税会差异规定进行纳税调整，可能被认定为申报不实，面临税务处罚"),
        QStringLiteral("转回时未依规就税会差异进行纳税调整，可能被认定为申报不实，面临税务处罚"),
        QStringLiteral("转回过程中未按税会差异规定做纳税调整，可能因申报不实面临税务处罚"),
        QStringLiteral("转回时未依照税会差异规定进行纳税调整，可能被视作申报不实，面临税务处罚"),
        QStringLiteral("转回时对税会差异未按规定进行纳税调整，可能被认定为申报不实，遭遇税务处罚"),
        QStringLiteral("转回环节未按税会差异规定完成纳税调整，可能因申报不实面临税务方面的处罚"),
    };
}

}   // namespace

// The two amounts in the signature are left unnamed in favour of the balances read below by item
// name, so what a caller passes for them has no effect on the case chosen.
QStringList TaxRiskTexts::EquityItemTaxRiskOtherComprehensiveIncome(const FinancialStatementSet &statements, double,
                                                                    double, QString &title, QString &description, int,
                                                                    int)
{
    const double o = statements.Amount(QStringLiteral("其他综合收益"), true);
    const double c = statements.Amount(QStringLiteral("其他综合收益"), false);
    const bool shrunk = RelatedAssetsShrank(statements);
    const QString open = Shown(statements, o);
    const QString close = Shown(statements, c);
    // Pools that only apply when investments or long-term assets were given up.
    auto ifShrunk = [shrunk](QList<QStringList> &advice, const QStringList &pool) {
        // append adds the whole pool as one element, so it counts as one further point and not as
        // six. Where the call stands among the << lines fixes the place of that point in the list.
        if (shrunk)
            advice.append(pool);
    };

    QList<QStringList> advice;
    if (o == 0.0) {
        if (c > 0.0) {
            advice << AdviceTaxableIncomeBookedInTheBalancePool() << AdviceFairValueAdjustedUpwardsPool();
            ifShrunk(advice, AdviceBalanceNotTransferredOnDisposalPool());
            return WriteCase(FirstIncreaseTitlesPool(), Filled(FirstIncreaseDescriptionsPool(), open, close), advice,
                             title, description);
        }
        advice << AdviceDeductibleLossesBookedInTheBalancePool() << AdviceFairValuePressedDownPool();
        ifShrunk(advice, AdviceNegativeBalanceNotTransferredOnDisposalPool());
        advice << AdviceReversalDeductedBeforeTaxPool();
        return WriteCase(FirstNegativeTitlesPool(), Filled(FirstNegativeDescriptionsPool(), open, close), advice, title,
                         description);
    }
    // Zero closings are held back for the end of the function. Inside this block c is nonzero, so
    // the tests for c <= 0.0 below amount to a negative closing balance.
    if (c != 0.0) {
        if (c > o) {
            // The difference is taken so that it is positive in either direction: 100 to 130
            // passes 30 here, and 130 to 100 passes 30 in the decrease branch. The opening balance
            // is the second argument both times.
            const QString ratio = ChangeRatio(c - o, o);
            // The split goes by the sign of the closing balance, not the opening one. -100 to -40
            // is a negative balance partly turned back, while -50 to 30 gets the same advice as
            // growth from 20 to 30.
            if (c <= 0.0) {
                advice << AdviceGainOnTheReversedNegativePartUntaxedPool();
                ifShrunk(advice, AdviceNegativePartNotTransferredOnDisposalPool());
                advice << AdviceTaxAccountingDifferencesOfTheNegativeMovementPool()
                       << AdviceClosingFairValueRaisedPool();
            } else {
                advice << AdviceTaxableGainsMixedIntoTheBalancePool() << AdviceFairValueInflatedPool();
                ifShrunk(advice, AdviceAccumulatedBalanceNotTransferredOnDisposalPool());
                advice << AdviceTaxAccountingDifferencesNotHandledPool();
            }
            return WriteCase(IncreaseTitlesPool(), Filled(IncreaseDescriptionsPool(), open, close, ratio), advice,
                             title, description);
        }
        if (o > c) {
            const QString ratio = ChangeRatio(o - c, o);
            // A fall to a negative balance puts the disposal point first, while a fall that stays
            // positive puts it last.
            if (c <= 0.0) {
                ifShrunk(advice, AdviceDecreaseFromDisposalsPool());
                advice << AdviceTaxAccountingDifferencesOfTheDecreasePool() << AdviceLossesEnlargedPool();
            } else {
                advice << AdviceReclassificationToProfitOrLossPool() << AdviceTaxAccountingDifferencesAdjustedPool();
                ifShrunk(advice, AdviceDecreaseFromDisposalsPool());
            }
            return WriteCase(DecreaseTitlesPool(), Filled(DecreaseDescriptionsPool(), open, close, ratio), advice,
                             title, description);
        }
        // Equal nonzero balances end here: -40 to -40 yields no advice and leaves title and
        // description as the caller set them.
        return {};
    }
    // From here on c is zero and o is not. Falling to zero gets the same advice as a fall from 90
    // to 60; the titles and descriptions are what differ.
    if (o > 0.0) {
        advice << AdviceReclassificationToProfitOrLossPool() << AdviceTaxAccountingDifferencesAdjustedPool();
        ifShrunk(advice, AdviceDecreaseFromDisposalsPool());
        return WriteCase(ClearedTitlesPool(), Filled(ClearedDescriptionsPool(), open, close), advice, title,
                         description);
    }
    // Reaching zero from below is a rise, so this case shares the titles of the cleared balance
    // but needs its own descriptions and advice about a reversal.
    if (o < 0.0) {
        advice << AdviceGainOnReversingTheNegativeBalanceUntaxedPool();
        ifShrunk(advice, AdviceReversedPartNotTransferredOnDisposalPool());
        advice << AdviceTaxAccountingDifferencesAtTheReversalPool();
        return WriteCase(ClearedTitlesPool(), Filled(NegativeClearedDescriptionsPool(), open, close), advice, title,
                         description);
    }
    // Both signs of a nonzero o have returned above, so no ordinary number gets here; the line
    // closes the path for NaN.
    return {};
}
