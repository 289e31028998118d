/*
 * Builds the tax risk sentences for the trading financial assets line from its opening and closing
 * balance and the investment income of the income statement. The direction of the balance picks
 * one of three branches; on a rise or a fall the sign of the income then picks one of three cases,
 * while an unchanged balance ignores the income. Each path fills one local list through four
 * AppendDrawn calls, and TrimTo gets that list with a limit of three. Amounts become text once at
 * the top and are pasted into the variants, so there are no placeholders to fill afterwards.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

using namespace TaxRiskSupport;

namespace {

// Variants 7 to 12 of the disposal pool; two other pools reuse them.
QStringList FixedDisposalSentences()
{
    // These six carry no amount and do not mention profit or loss as a fact, which lets the gain,
    // zero and loss cases of a falling balance share them. Adding a figure or a direction here
    // would change all three pools at once. They differ from each other only in wording.
    return {
        QStringLiteral("处置交易性金融资产时，需准确核算计税成本（历史成本）与会计账面价值的差异，若处置损益计算时未调整税会差异（如未扣除税法不认可的公允价值变动收益），可能导致纳税申报不准确，引发税务风险"),
        QStringLiteral("处置交易性金融资产时，需准确核算计税成本（历史成本）与会计账面价值的差异，若处置损益计算未调整税会差异（如未扣除税法不认可的公允价值变动收益），可能导致纳税申报不准确，引发税务风险"),
        QStringLiteral("处置交易性金融资产，需准确核算计税成本（历史成本）与会计账面价值的差异，若处置损益计算未调整税会差异（如未扣除税法不认可的公允价值变动收益），可能造成纳税申报不准确，引发税务风险"),
        QStringLiteral("处置交易性金融资产时，需准确核算计税成本（历史成本）与会计账面价值的差异，若处置损益计算未调整税会差异（如未扣除税法不认可的公允价值变动收益），可能致使纳税申报不准确，产生税务风险"),
        QStringLiteral("处置交易性金融资产，需准确核算计税成本（历史成本）与会计账面价值的差异，若处置损益计算未调整税会差异（如未扣除税法不认可的公允价值变动收益），可能导致纳税申报不准确，产生税务风险"),
        QStringLiteral("处置交易性金融资产时，需准确核算计税成本（历史成本）与会计账面价值的差异，若处置损益计算未调整税会差异（如未扣除税法不认可的公允价值变动收益），可能导致纳税申报不准确，存在税务风险"),
    };
}

} // namespace

// The three unnamed parameters have no influence on the result; only the unit, the investment
// income and the two balances do. Balances of 0 and 0 are not filtered out: they count as
// unchanged and still yield sentences, so a caller that wants nothing for an empty account must
// test that before the call.
QStringList TaxRiskTexts::AssetItemTaxRiskTradingAssets(const FinancialStatementSet &statements, double openingAmount,
                                                       double closingAmount, IndustryIndex, int, int)
{
    // One flag for all five amounts below, so that the figures quoted in a sentence share the same
    // unit. The wording prints 万 after each of them, so a difference of 300000 yuan has to appear
    // as 30.
    const bool yuan = IsYuan(statements.unit);
    // Keeps its sign, because the sign selects the case: above zero is a gain, exactly zero means
    // no income shown, and what is left is treated as a loss.
    const double incomeAmount = ReportingValue(statements.figures, IncomeLine::InvestmentIncome);
    const QString income = WanText(yuan, incomeAmount);
    // Derived from the text in income and not from the number again, so both go through the same
    // rounding. It serves sentences whose wording already says loss and which therefore quote the
    // bare figure.
    const QString loss = Unsigned(income);
    // Both differences are formatted before the direction is known, and just one of them suits the
    // branch taken. With 50 opening and 80 closing, increase stands for 30 and decrease for -30,
    // and the rise branch reads increase only.
    const QString increase = WanText(yuan, closingAmount - openingAmount);
    const QString decrease = WanText(yuan, openingAmount - closingAmount);
    // Taken from the opening amount, but read only where opening and closing are equal, so it
    // stands for both.
    const QString balance = WanText(yuan, openingAmount);

    // The order of the calls below is the order in which topics enter this list: topics that
    // depend on the income first, general ones after them.
    QStringList result;
    // The comparison is exact, with no tolerance and no minimum size. A balance going from 100.00
    // to 100.01 already counts as a rise and gets the texts about growth, not those about an
    // unchanged balance.
    if (closingAmount > openingAmount) {
        // The income case settles the first call of this branch; the three calls after it run
        // whatever the income is.
        if (incomeAmount > 0.0) {
            // Two topics of six variants each share this pool: income that does not match the
            // price difference on disposal, and income with incomplete vouchers. Because they sit
            // in one list, a single draw shows one topic or the other. Splitting them would add a
            // fifth call to this path.
            AppendDrawn(result, {
                QStringLiteral("利润表 ") + income + QStringLiteral(" 万投资收益与交易性金融资产处置时的实际价差如不匹配，易被认定为虚增收益，引发税务核查"),
                QStringLiteral("利润表 ") + income + QStringLiteral(" 万投资收益若与交易性金融资产处置的实际价差不匹配，易被认定为虚增收益，面临税务核查"),
                QStringLiteral("交易性金融资产处置时的实际价差与利润表中 ") + income + QStringLiteral(" 万投资收益不匹配，可能被视作虚增收益，引发税务核查"),
                QStringLiteral("若交易性金融资产处置的实际价差与利润表 ") + income + QStringLiteral(" 万投资收益不匹配，易被认定为虚增收益，触发税务核查"),
                QStringLiteral("利润表中 ") + income + QStringLiteral(" 万投资收益与交易性金融资产处置时的实际价差若不匹配，或被认定为虚增收益，面临税务核查"),
                QStringLiteral("交易性金融资产处置的实际价差与利润表 ") + income + QStringLiteral(" 万投资收益不匹配，易被视作虚增收益，触发税务核查"),
                QStringLiteral("利润表中投资收益 ") + income + QStringLiteral(" 万对应的凭证不全或不符合税法要求，税前扣除可能不被认可需补税"),
                QStringLiteral("利润表中 ") + income + QStringLiteral(" 万投资收益对应的凭证不全或不符合税法规定，税前扣除可能不被认可，需补税"),
                QStringLiteral("投资收益 ") + income + QStringLiteral(" 万在利润表中对应的凭证不完整或不符合税法要求，税前扣除或不被认可，需补税"),
                QStringLiteral("利润表中 ") + income + QStringLiteral(" 万投资收益的相关凭证不全或不符合税法规定，税前扣除可能不被认可，需补缴税款"),
                QStringLiteral("与利润表 ") + income + QStringLiteral(" 万投资收益对应的凭证不全或不符合税法要求，税前扣除或不被认可，需补缴税款"),
                QStringLiteral("利润表中 ") + income + QStringLiteral(" 万投资收益所对应的凭证不完整或不合税法要求，税前扣除可能不被认可，需补税"),
            });
        } else if (incomeAmount == 0.0) {
            // With no income to quote, the variants turn to what may be left out: six on interest
            // or dividends not recorded, six on transaction costs, which the books expense while
            // tax law adds them to the asset's tax base. None of them contains a figure.
            AppendDrawn(result, {
                QStringLiteral("交易性金融资产持有期间可能取得利息或股利收入，应计入投资收益，若企业未确认此类收入，存在隐瞒应税收入、少缴税款的风险"),
                QStringLiteral("交易性金融资产持有期间的利息或股利应计入投资收益，未确认则可能隐瞒应税收入、少缴税款"),
                QStringLiteral("持有交易性金融资产取得的利息或股利需计入投资收益，未确认存在隐瞒收入、少缴税风险"),
                QStringLiteral("交易性金融资产的利息或股利收入应入投资收益，未确认可能因隐瞒应税收入少缴税款"),
                QStringLiteral("持有期间交易性金融资产的利息或股利需确认投资收益，未确认有隐瞒收入、少缴税风险"),
                QStringLiteral("交易性金融资产的利息或股利收入应计入投资收益，未确认可能隐瞒应税收入、少缴税款"),
                QStringLiteral("取得交易性金融资产时的相关交易费用，会计上计入当期损益，税法上应计入资产计税基础，企业若未对交易费用进行正确的纳税调增，会导致应纳税所得额计算错误"),
                QStringLiteral("交易性金融资产的交易费用，会计计入当期损益而税法计入计税基础，未正确调增会致应纳税所得额算错"),
                QStringLiteral("取得交易性金融资产的交易费用，会计入当期损益、税法入计税基础，未正确调增会错误计算应纳税所得额"),
                QStringLiteral("交易性金融资产交易费用，会计当期损益与税法计税基础处理不同，未正确调增会致应纳税所得额有误"),
                QStringLiteral("取得交易性金融资产的交易费用，会计与税法处理分属当期损益和计税基础，未正确调增会算错应纳税所得额"),
                QStringLiteral("交易性金融资产交易费用，会计入当期损益而税法计入计税基础，未正确调增会导致应纳税所得额计算错误"),
            });
        } else {
            // Four topics of six variants each: a loss reported although the asset grew, an
            // inflated loss, a loss deducted without recognition, and a loss made up through
            // related parties. The first six also quote increase, which is positive here because
            // of the outer test. Keeping the groups equal in size keeps the topics equally likely
            // under an even draw.
            AppendDrawn(result, {
                QStringLiteral("处置损失与资产变动不匹配风险，期末资产增值 ") + increase + QStringLiteral(" 万 却报损失 ") + loss + QStringLiteral(" 万（见利润表），易引发税务真实性核查"),
                QStringLiteral("处置损失与资产变动不匹配的风险，期末资产增值 ") + increase + QStringLiteral(" 万但利润表报 ") + loss + QStringLiteral(" 万损失，易引发税务真实性核查"),
                QStringLiteral("存在处置损失与资产变动不匹配风险，期末资产增值 ") + increase + QStringLiteral(" 万却在利润表中列报 ") + loss + QStringLiteral(" 万损失，易触发税务真实性核查"),
                QStringLiteral("处置损失与资产变动不匹配的风险，期末资产增值 ") + increase + QStringLiteral(" 万而利润表显示 ") + loss + QStringLiteral(" 万损失，易引发税务对真实性的核查"),
                QStringLiteral("因处置损失与资产变动不匹配，期末资产增值 ") + increase + QStringLiteral(" 万但利润表报 ") + loss + QStringLiteral(" 万损失，存在引发税务真实性核查的风险"),
                QStringLiteral("处置损失与资产变动不匹配的风险，期末资产增值 ") + increase + QStringLiteral(" 万、利润表却报 ") + loss + QStringLiteral(" 万损失，易被税务机关核查真实性"),
                QStringLiteral("如虚增投资损失 ") + loss + QStringLiteral(" 万（见利润表）少缴税款风险，因税法对未实现损失不认可，可能通过虚构损失调减利润"),
                QStringLiteral("如虚增 ") + loss + QStringLiteral(" 万投资损失（利润表所示）存在少缴税款风险，因税法不认可未实现损失，可能通过虚构损失调减利润"),
                QStringLiteral("利润表中虚增 ") + loss + QStringLiteral(" 万投资损失，存在少缴税款风险，因税法不认可未实现损失，或通过虚构损失调减利润"),
                QStringLiteral("如虚增 ") + loss + QStringLiteral(" 万投资损失（见利润表），可能因税法不认可未实现损失、通过虚构损失调减利润而存在少缴税款风险"),
                QStringLiteral("虚增 ") + loss + QStringLiteral(" 万投资损失（利润表显示）有少缴税款风险，因税法对未实现损失不认可，可能借虚构损失调减利润"),
                QStringLiteral("利润表中虚增 ") + loss + QStringLiteral(" 万投资损失，因税法不认可未实现损失、可能通过虚构损失调减利润，存在少缴税款风险"),
                QStringLiteral("投资损失 ") + income + QStringLiteral(" 万（见利润表）税前扣除不合规风险，未经税务认可的损失直接扣除，可能被要求补税"),
                QStringLiteral("利润表中 ") + income + QStringLiteral(" 万投资损失存在税前扣除不合规风险，未经税务认可直接扣除，可能被要求补税"),
                QStringLiteral("投资损失 ") + income + QStringLiteral(" 万（利润表可见）有税前扣除不合规风险，未经税务认可即扣除，或被要求补税"),
                QStringLiteral("利润表所列 ") + income + QStringLiteral(" 万投资损失，因税前扣除未经税务认可，存在不合规风险，可能需补税"),
                income + QStringLiteral(" 万投资损失（见利润表）存在税前扣除不合规风险，未经税务认可直接扣除，可能被要求补缴税款"),
                QStringLiteral("投资损失 ") + income + QStringLiteral(" 万（利润表显示）税前扣除未经税务认可，存在不合规风险，或被要求补税"),
                QStringLiteral("关联交易转移利润风险，通过关联方交易虚构投资损失 ") + income + QStringLiteral(" 万（见利润表），可能被认定为避税并作纳税调整"),
                QStringLiteral("关联交易转移利润风险，通过关联方虚构 ") + income + QStringLiteral(" 万投资损失（利润表），可能被认定为避税并调整纳税"),
                QStringLiteral("关联交易转移利润风险，关联方交易虚构 ") + income + QStringLiteral(" 万投资损失（见利润表），或被认定为避税并作纳税调整"),
                QStringLiteral("关联交易转移利润风险，借关联方虚构 ") + income + QStringLiteral(" 万投资损失（利润表），可能被认定避税并调整纳税"),
                QStringLiteral("关联交易转移利润风险，关联方虚构 ") + income + QStringLiteral(" 万投资损失（利润表所示），或被认定避税并作纳税调整"),
                QStringLiteral("关联交易转移利润风险，通过关联方交易虚构 ") + income + QStringLiteral(" 万投资损失（利润表），可能被认定避税并调整纳税"),
            });
        }
        // From here on the rise branch no longer depends on the income. This pool covers
        // unrealised fair value changes, which enter book profit but not taxable income.
        AppendDrawn(result, {
            QStringLiteral("交易性金融资产的公允价值变动在会计上计入当期损益，而税法不认可未实现的公允价值变动，不计入当期应纳税所得额。若期末未按税法调整该差异，可能导致当期应税所得计算不准确，产生少缴或多缴企业所得税风险"),
            QStringLiteral("交易性金融资产公允价值变动会计计入当期损益，税法不认可未实现变动，不计入应纳税所得额，期末未调整差异可能致应税所得不准，有少缴或多缴企业所得税风险"),
            QStringLiteral("交易性金融资产公允价值变动会计计入当期损益，税法不认未实现变动，不计入应纳税所得额，期末未调整可能致应税所得不准，有少缴或多缴企业所得税风险"),
            QStringLiteral("交易性金融资产公允价值变动会计入当期损益，税法不认可未实现变动，不计入应纳税所得额，期末未调差异可能致应税所得不准，有少缴或多缴企业所得税风险"),
            QStringLiteral("交易性金融资产公允价值变动会计计入当期损益，税法不认未实现变动，不计入应纳税所得额，期末未调整可能致应税所得不准，有少缴或多缴企业所得税风险"),
            QStringLiteral("交易性金融资产公允价值变动会计入当期损益，税法不认可未实现变动，不计入应纳税所得额，期末未调差异可能致应税所得不准，有少缴或多缴企业所得税风险"),
        });
        // Worded as a condition ("if there is interest or dividend income"), so it holds whether
        // or not the income statement shows any.
        AppendDrawn(result, {
            QStringLiteral("若涉及利息或股息收入，需确认是否符合免税条件（如国债利息、居民企业分红收入免税），若不符合却未按规定缴税，可能产生补税风险"),
            QStringLiteral("若涉及利息或股息收入，需确认是否符合免税条件（如国债利息、居民企业分红收入免税），若不符合且未按规定缴税，可能产生补税风险"),
            QStringLiteral("若有利息或股息收入，需核实是否符合免税条件（如国债利息、居民企业分红收入免税），若不符合却未依规缴税，可能存在补税风险"),
            QStringLiteral("涉及利息或股息收入时，需确认是否符合免税条件（如国债利息、居民企业分红收入免税），若不符合且未按规定缴纳税款，可能产生补税风险"),
            QStringLiteral("若存在利息或股息收入，需核查是否符合免税条件（如国债利息、居民企业分红收入免税），若不符合却未按规定缴税，可能面临补税风险"),
            QStringLiteral("涉及利息或股息收入，需确认是否符合免税条件（如国债利息、居民企业分红收入免税），若不符合且未依规缴税，可能产生补税风险"),
        });
        // Close to FixedDisposalSentences but shorter: these variants name neither the account nor
        // the example of a fair value gain. Swapping in the helper would therefore change the text
        // of the rise branch.
        AppendDrawn(result, {
            QStringLiteral("处置时需准确核算计税成本（历史成本）与会计账面价值的差异，若处置损益计算时未调整税会差异，可能导致纳税申报不准确，引发税务风险"),
            QStringLiteral("处置时需准确核算计税成本（历史成本）与会计账面价值的差异，若处置损益计算未调整税会差异，可能导致纳税申报不准确，引发税务风险"),
            QStringLiteral("处置时要准确核算计税成本（历史成本）与会计账面价值的差异，若处置损益计算未调整税会差异，可能造成纳税申报不准确，引发税务风险"),
            QStringLiteral("处置时需准确核算计税成本（历史成本）与会计账面价值的差异，若处置损益计算未调整税会差异，可能致使纳税申报不准确，产生税务风险"),
            QStringLiteral("处置时需准确核算计税成本（历史成本）与会计账面价值的差异，若处置损益计算未调整税会差异，可能导致纳税申报不准确，产生税务风险"),
            QStringLiteral("处置时要准确核算计税成本（历史成本）与会计账面价值的差异，若处置损益计算未调整税会差异，可能导致纳税申报不准确，引发税务风险"),
        });
    } else if (openingAmount > closingAmount) {
        // Same three income cases as for a rise, but here each case makes three calls of its own
        // and one shared call follows, which again comes to four.
        if (incomeAmount > 0.0) {
            // The list type is spelled out because a bare braced list cannot be the left operand
            // of +. The result is one pool of twelve, six variants quoting the gain and six fixed
            // ones, so it still counts as one call.
            AppendDrawn(result, QStringList{
                QStringLiteral("会计上按售价与账面价值差额确认投资收益 ") + income + QStringLiteral(" 万（见利润表），税法按售价与计税基础差额计算，未按税法规定调整可能导致应纳税所得额计算错误"),
                QStringLiteral("会计按售价与账面价值差确认投资收益 ") + income + QStringLiteral(" 万（利润表可见），税法按售价与计税基础差计算，未依规调整可能算错应纳税所得额"),
                QStringLiteral("投资收益 ") + income + QStringLiteral(" 万（利润表所示）会计按售价与账面价值差确认，税法按售价与计税基础差计算，未按税法调整或致应纳税所得额错误"),
                QStringLiteral("会计以售价与账面价值差确认投资收益 ") + income + QStringLiteral(" 万（见利润表），税法以售价与计税基础差计算，未合规调整可能错算应纳税所得额"),
                QStringLiteral("利润表中投资收益 ") + income + QStringLiteral(" 万，会计按售价与账面价值差确认，税法按售价与计税基础差计算，未按税法调整或导致应纳税所得额错误"),
                QStringLiteral("会计按售价与账面价值差确认投资收益 ") + income + QStringLiteral(" 万（利润表），税法按售价与计税基础差计算，未依规调整可能致应纳税所得额算错"),
            } + FixedDisposalSentences());
            // Of the three falling cases, only the one with a gain has this pool on value added
            // tax, which is due on selling price less purchase price. It quotes the fall in the
            // balance, not the income, as the sign that a disposal may have taken place.
            AppendDrawn(result, {
                QStringLiteral("交易性金融资产减少 ") + decrease + QStringLiteral(" 万可能涉及处置，若未按金融商品转让以卖出价与买入价的差额申报增值税，存在少缴增值税风险"),
                QStringLiteral("交易性金融资产减少 ") + decrease + QStringLiteral(" 万可能涉及处置，若未按金融商品转让的卖出价与买入价差额申报增值税，存在少缴增值税风险"),
                QStringLiteral("交易性金融资产减少 ") + decrease + QStringLiteral(" 万或因处置所致，若未按金融商品转让以卖出价与买入价的差额申报增值税，有少缴增值税风险"),
                QStringLiteral("交易性金融资产减少 ") + decrease + QStringLiteral(" 万可能涉及处置，未按金融商品转让的卖出价与买入价差额申报增值税，存在少缴增值税的风险"),
                QStringLiteral("交易性金融资产减少 ") + decrease + QStringLiteral(" 万或涉及处置，若未按金融商品转让以卖出价与买入价差额申报增值税，可能少缴增值税"),
                QStringLiteral("交易性金融资产减少 ") + decrease + QStringLiteral(" 万可能因处置，若未按金融商品转让的卖出价与买入价差额申报增值税，存在少缴增值税风险"),
            });
            // With a gain on the books, the price may have been moved either way, so these
            // variants speak of prices pushed down or up, or of prices used to steer profit. The
            // pools for zero income and for a loss speak of lowered prices only.
            AppendDrawn(result, {
                QStringLiteral("若通过关联方交易处置交易性金融资产，存在故意压低或抬高价格以调节利润，可能被税务机关进行公允价值认定并追征税款"),
                QStringLiteral("关联方交易处置交易性金融资产，若故意压价或抬价调节利润，可能被税务机关按公允价值认定并追税"),
                QStringLiteral("通过关联方处置交易性金融资产，故意压价或抬价调节利润，或被税务机关按公允价值认定并追征税款"),
                QStringLiteral("关联方处置交易性金融资产时，若故意压价、抬价调节利润，可能被税务机关按公允价值认定并追税"),
                QStringLiteral("借关联方交易处置交易性金融资产，故意压价或抬价调节利润，可能被税务机关按公允价值追征税款"),
                QStringLiteral("关联方交易处置交易性金融资产，若故意通过价格调节利润，可能被税务机关按公允价值认定并追税"),
            });
        } else if (incomeAmount == 0.0) {
            // The contradiction is the point here: the balance fell, yet no investment income is
            // shown, so a transfer gain may be unrecorded. The figure quoted is decrease, since an
            // income of zero says nothing.
            AppendDrawn(result, {
                QStringLiteral("企业处置了部分交易性金融资产，使得期末余额减少 ") + decrease + QStringLiteral(" 万但利润表中未体现投资收益，可能存在未确认资产转让所得，少缴企业所得税的风险"),
                QStringLiteral("企业处置部分交易性金融资产致期末余额减 ") + decrease + QStringLiteral(" 万，但利润表中未体现投资收益，可能未确认转让所得，存在少缴企业所得税风险"),
                QStringLiteral("处置部分交易性金融资产使期末余额少 ") + decrease + QStringLiteral(" 万，但利润表中未体现投资收益，可能未确认资产转让所得，有少缴企业所得税风险"),
                QStringLiteral("企业处置部分交易性金融资产，期末余额减 ") + decrease + QStringLiteral(" 万但利润表中未体现投资收益，可能因未确认转让所得少缴企业所得税"),
                QStringLiteral("处置部分交易性金融资产致期末余额减少 ") + decrease + QStringLiteral(" 万，但利润表中未体现投资收益，可能存在未确认转让所得、少缴企业所得税的风险"),
                QStringLiteral("企业处置部分交易性金融资产，期末余额少 ") + decrease + QStringLiteral(" 万而利润表中未体现投资收益，可能未确认资产转让所得，存在少缴企业所得税风险"),
            });
            // Here the fixed sentences form the whole pool instead of its second half, so the
            // subject of cost against book value always gets a call of its own in this case.
            AppendDrawn(result, FixedDisposalSentences());
            // Related party disposals again, but only with the price pushed down to shift profit
            // away, which fits a disposal that left no income behind.
            AppendDrawn(result, {
                QStringLiteral("若通过关联方交易处置交易性金融资产，可能存在故意压低转让价格以转移利润，少缴税款的风险，税务机关有权进行公允价值认定并追征税款"),
                QStringLiteral("关联方交易处置交易性金融资产，若故意压价转移利润，可能少缴税款，税务机关有权按公允价值追征"),
                QStringLiteral("通过关联方处置交易性金融资产，故意压价转移利润或致少缴税，税务机关可按公允价值追征税款"),
                QStringLiteral("关联方处置交易性金融资产，若故意压价转移利润，存在少缴税风险，税务机关有权按公允价值追征"),
                QStringLiteral("借关联方交易处置交易性金融资产，故意压价转移利润可能少缴税，税务机关可按公允价值追征税款"),
                QStringLiteral("关联方交易处置交易性金融资产，故意压价转移利润有少缴税风险，税务机关有权按公允价值追征"),
            });
        } else {
            // Reached when the income is neither above nor equal to zero. The subject is a loss
            // that tax law does not accept being deducted, which would lower taxable income.
            AppendDrawn(result, {
                QStringLiteral("企业可能将不符合税法规定的投资损失 ") + income + QStringLiteral(" 万（见利润表）在税前扣除，减少应纳税所得额，存在少缴企业所得税风险"),
                QStringLiteral("企业若将不符合税法规定的投资损失 ") + income + QStringLiteral(" 万（利润表可见）在税前扣除，减少应纳税所得额，存在少缴企业所得税风险"),
                QStringLiteral("利润表中不符合税法规定的投资损失 ") + income + QStringLiteral(" 万若被企业在税前扣除，减少应纳税所得额，可能少缴企业所得税"),
                QStringLiteral("企业将不合规的投资损失 ") + income + QStringLiteral(" 万（见利润表）在税前扣除以减少应纳税所得额，存在少缴企业所得税的风险"),
                QStringLiteral("利润表所列不符合税法规定的投资损失 ") + income + QStringLiteral(" 万，若被企业税前扣除并减少应纳税所得额，有少缴企业所得税风险"),
                QStringLiteral("企业可能把不符合税法规定的投资损失 ") + income + QStringLiteral(" 万（利润表显示）在税前扣除，以此减少应纳税所得额，存在少缴企业所得税风险"),
            });
            // Again six variants for this case plus the six fixed ones in a single pool of twelve.
            // The first half explains how tax law measures a loss: proceeds less the original tax
            // base.
            AppendDrawn(result, QStringList{
                QStringLiteral("处置交易性金融资产时，税法按收入扣除原有计税基础确定损失，若会计与税法处理差异未正确调整，可能造成损失计算错误，影响应纳税所得额"),
                QStringLiteral("处置交易性金融资产时，税法按收入减计税基础定损失，会计与税法差异未调，可能算错损失影响应纳税所得额"),
                QStringLiteral("处置交易性金融资产，税法以收入扣计税基础算损失，若未正确调整会计与税法差异，或致损失计算错误，影响应纳税所得额"),
                QStringLiteral("处置交易性金融资产，税法按收入减原计税基础确定损失，会计与税法处理差异未调，可能错算损失并影响应纳税所得额"),
                QStringLiteral("处置交易性金融资产时，税法以收入扣计税基础定损失，未正确调整会计与税法差异，可能造成损失计算错误，影响应纳税所得额"),
                QStringLiteral("处置交易性金融资产，税法按收入减计税基础算损失，会计与税法差异未正确调整，或致损失计算错误，影响应纳税所得额"),
            } + FixedDisposalSentences());
            // Shares its subject with the pool for zero income but has its own wording, so an edit
            // to one does not reach the other.
            AppendDrawn(result, {
                QStringLiteral("若通过关联方交易处置交易性金融资产，可能故意压低价格以转移利润，少缴税款，税务机关有权进行公允价值认定并追征税款"),
                QStringLiteral("关联方处置交易性金融资产，若故意压价转移利润少缴税，税务机关有权按公允价值追征"),
                QStringLiteral("通过关联方处置交易性金融资产，故意压价转移利润可能少缴税，税务机关可按公允价值追征"),
                QStringLiteral("关联方交易处置交易性金融资产，故意压价转移利润少缴税，税务机关有权按公允价值追征税款"),
                QStringLiteral("借关联方处置交易性金融资产，故意压价转移利润少缴税，税务机关可按公允价值追征"),
                QStringLiteral("关联方处置交易性金融资产，若故意压价转移利润少缴税，税务机关有权按公允价值追征税款"),
            });
        }
        // Closes the falling branch for all three income cases. Unlike its counterpart for a rise,
        // it looks at the time before the disposal and names the holding period of 12 months for
        // dividends between resident enterprises.
        AppendDrawn(result, {
            QStringLiteral("若处置前持有期间产生利息或股息收入，需确认是否符合免税条件（如国债利息免税、居民企业间分红持股满 12 个月免税），若不符合却未按规定缴税，可能产生补税风险"),
            QStringLiteral("若处置前持有期间有利息或股息收入，需确认是否符合免税条件（如国债利息免税、居民企业间分红持股满 12 个月免税），若不符合且未按规定缴税，可能产生补税风险"),
            QStringLiteral("若处置前持有期间产生利息或股息收入，需核实是否符合免税条件（如国债利息免税、居民企业间分红持股满 12 个月免税），若不符合却未依规缴税，可能存在补税风险"),
            QStringLiteral("处置前持有期间若有利息或股息收入，需确认是否符合免税条件（如国债利息免税、居民企业间分红持股满 12 个月免税），若不符合且未按规定缴纳税款，可能产生补税风险"),
            QStringLiteral("若处置前持有期间存在利息或股息收入，需核查是否符合免税条件（如国债利息免税、居民企业间分红持股满 12 个月免税），若不符合却未按规定缴税，可能面临补税风险"),
            QStringLiteral("处置前持有期间涉及利息或股息收入的，需确认是否符合免税条件（如国债利息免税、居民企业间分红持股满 12 个月免税），若不符合且未依规缴税，可能产生补税风险"),
        });
    } else {
        // The balances are exactly equal here, so one figure can be quoted as both opening and
        // closing. The income is not consulted in this branch, which is why the wording says only
        // that income may be undeclared.
        AppendDrawn(result, {
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在持有期间的投资收益未申报，如利息、股息收入未计入应纳税所得额，导致少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在持有期间的投资收益未申报，如利息、股息收入未纳入应纳税所得额，导致少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，或许存在持有期间的投资收益未申报，如利息、股息收入未计入应纳税所得额，造成少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能出现持有期间的投资收益未申报，如利息、股息收入未计入应纳税所得额，致使少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，存在持有期间的投资收益未申报的可能性，如利息、股息收入未计入应纳税所得额，导致少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，或许存在持有期间的投资收益未申报，如利息、股息收入未纳入应纳税所得额，造成少缴企业所得税"),
        });
        // This pool and the two after it quote no figure; each offers a reason why an unchanged
        // balance may still hide something. The first is a sale that was never booked.
        AppendDrawn(result, {
            QStringLiteral("若已出售或处置交易性金融资产却未作账务处理，隐瞒转让利得，会少缴增值税、企业所得税等税款"),
            QStringLiteral("若已出售或处置交易性金融资产却未进行账务处理，隐瞒转让利得，会少缴增值税、企业所得税等税款"),
            QStringLiteral("若已出售或处置交易性金融资产但未作账务处理，隐瞒转让利得，将少缴增值税、企业所得税等税款"),
            QStringLiteral("若已出售或处置交易性金融资产却未作账务处理，隐瞒了转让利得，会少缴增值税、企业所得税等税款"),
            QStringLiteral("若已出售或处置交易性金融资产但未进行账务处理，隐瞒转让利得，将少缴增值税、企业所得税等税款"),
            QStringLiteral("若已出售或处置交易性金融资产却未作账务处理，隐瞒转让利得，会导致少缴增值税、企业所得税等税款"),
        });
        // Second reason: frequent trades whose gains and losses cancel out, leaving the balance as
        // it was.
        AppendDrawn(result, {
            QStringLiteral("长期余额不变可能掩盖高频交易下的损益抵消，通过人为平衡收支隐瞒实际收益，存在少缴税款风险"),
            QStringLiteral("长期余额不变或许会掩盖高频交易中的损益抵消，通过人为平衡收支隐瞒实际收益，存在少缴税款风险"),
            QStringLiteral("长期余额不变可能掩盖高频交易下的损益相抵情况，借助人为平衡收支隐瞒实际收益，存在少缴税款风险"),
            QStringLiteral("长期余额不变可能掩盖高频交易中的损益抵消，通过人为平衡收支来隐瞒实际收益，存在少缴税款风险"),
            QStringLiteral("长期余额不变或许掩盖高频交易下的损益抵消，利用人为平衡收支隐瞒实际收益，存在少缴税款风险"),
            QStringLiteral("长期余额不变可能掩盖高频交易中的损益相抵，通过人为平衡收支隐瞒实际收益，存在少缴税款的风险"),
        });
        // Third reason: a move into another asset class that keeps trading gains out of tax.
        AppendDrawn(result, {
            QStringLiteral("可能隐瞒交易性金融资产的类别转换，如违规转为其他金融资产以规避交易损益的纳税义务，涉嫌逃税"),
            QStringLiteral("可能隐瞒交易性金融资产的类别转换，如违规转为其他金融资产以逃避交易损益的纳税义务，涉嫌逃税"),
            QStringLiteral("或许存在隐瞒交易性金融资产类别转换的情况，如违规转为其他金融资产以规避交易损益的纳税义务，涉嫌逃税"),
            QStringLiteral("可能隐瞒交易性金融资产的类别转换，例如违规转为其他金融资产以规避交易损益的纳税义务，涉嫌逃税"),
            QStringLiteral("存在隐瞒交易性金融资产类别转换的可能性，如违规转为其他金融资产以规避交易损益的纳税义务，涉嫌逃税"),
            QStringLiteral("或许隐瞒交易性金融资产的类别转换，如违规转为其他金融资产以逃避交易损益的纳税义务，涉嫌逃税"),
        });
    }
    // Has to stay behind the last call. Each path has made four calls by now, so with one sentence
    // per call the list is one over the limit; trimming earlier would let later calls push it past
    // three again.
    TrimTo(result, 3);
    return result;
}
