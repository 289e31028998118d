/*
 * Turns the movement of interest receivable between two balances into a short list of Chinese
 * tax-risk sentences. The balances are first rendered as texts in 万, then one of three branches
 * runs: grown, shrunk or unchanged. Each branch makes three or four AppendDrawn calls, and each
 * call passes six wordings of a single risk. The list built up this way goes through TrimTo before
 * it is returned, so a branch can offer more risks than the limit given there.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

using namespace TaxRiskSupport;

// The three unnamed parameters have no effect on the result. They keep the parameter list the same
// as that of AssetItemTaxRiskInventory, which does use the industry and the taxpayer type.
QStringList TaxRiskTexts::AssetItemTaxRiskInterestReceivable(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                IndustryIndex, int, int)
{
    // Both amounts must be in the unit of the statements, because this one flag tells WanText how
    // to scale them. The sentences add 万 themselves, so the texts should carry the bare number.
    const bool yuan = IsYuan(statements.unit);
    const QString opening = WanText(yuan, openingAmount);
    const QString closing = WanText(yuan, closingAmount);
    // Calculated for all branches but printed only in the decrease branch, where it is positive:
    // an opening of 50 and a closing of 20 give 30. The wording there already says 减少, so no sign
    // is needed.
    const QString decrease = WanText(yuan, openingAmount - closingAmount);
    // One text can stand for both balances because it is printed only in the last branch, where
    // neither amount is greater than the other.
    const QString balance = WanText(yuan, openingAmount);

    QStringList result;
    // The raw amounts are compared, not their texts, so even a very small rise selects this
    // branch. With 120000 and 150000 in yuan, the sentences speak of a move from 12 to 15 万.
    if (closingAmount > openingAmount) {
        // These wordings start straight at the opening balance without naming the account, unlike
        // the first group of the decrease branch, which begins with 应收利息. Keep that pattern when
        // adding a variant.
        AppendDrawn(result, {
            QStringLiteral("从期初的 ") + opening + QStringLiteral(" 万增加到期末的 ") + closing + QStringLiteral(" 万，需关注是否存在未及时确认应税利息收入的风险"),
            QStringLiteral("从期初 ") + opening + QStringLiteral(" 万增至期末 ") + closing + QStringLiteral(" 万，应关注是否存在应税利息收入未及时确认的风险"),
            QStringLiteral("由期初 ") + opening + QStringLiteral(" 万增长到期末 ") + closing + QStringLiteral(" 万，需留意是否有应税利息收入未及时确认的情况"),
            QStringLiteral("从期初 ") + opening + QStringLiteral(" 万升至期末 ") + closing + QStringLiteral(" 万，要关注未及时确认应税利息收入的潜在风险"),
            QStringLiteral("自期初 ") + opening + QStringLiteral(" 万增加到期末 ") + closing + QStringLiteral(" 万，需关注应税利息收入是否存在未及时确认的风险"),
            QStringLiteral("从期初 ") + opening + QStringLiteral(" 万增长至期末 ") + closing + QStringLiteral(" 万，应警惕应税利息收入未及时确认的风险"),
        });
        // Carries no figures, so it holds for a rise of any size. The risk is that a weak loan
        // contract leads to the interest income being classified wrongly for tax.
        AppendDrawn(result, {
            QStringLiteral("应收利息对应的借款合同合规性不足，可能导致利息收入税收定性错误的风险"),
            QStringLiteral("应收利息所对应的借款合同合规性欠缺，可能引发利息收入税收定性错误的风险"),
            QStringLiteral("若应收利息对应的借款合同合规性不足，易导致利息收入在税收定性上出现错误的风险"),
            QStringLiteral("应收利息相关借款合同合规性不够，可能造成利息收入税收定性错误的风险"),
            QStringLiteral("对应收利息的借款合同而言，若合规性不足，可能存在利息收入税收定性错误的风险"),
            QStringLiteral("借款合同合规性不足（对应应收利息），可能导致利息收入税收定性错误的风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("对超过约定期限未收回的应收利息，存在未按规定确认应税收入的风险"),
            QStringLiteral("超过约定期限仍未收回的应收利息，可能存在未按规定确认应税收入的风险"),
            QStringLiteral("对应收利息中超过约定期限未收回的部分，存在未依规确认应税收入的风险"),
            QStringLiteral("若应收利息超过约定期限未收回，易产生未按规定确认应税收入的风险"),
            QStringLiteral("超过约定期限未收回的应收利息，可能存在应税收入未按规定确认的风险"),
            QStringLiteral("对超过约定期限尚未收回的应收利息，存在未按规定确认应税收入的潜在风险"),
        });
        // The point here is timing: interest is recognised on one date and paid on another, which
        // can put the income tax filing in the wrong period.
        AppendDrawn(result, {
            QStringLiteral("应收利息确认与实际付息时间差异，易引发所得税申报时点错误的风险"),
            QStringLiteral("应收利息的确认与实际付息存在时间差，易导致所得税申报时点出现错误的风险"),
            QStringLiteral("应收利息确认和实际付息的时间不一致，可能引发所得税申报时点错误的风险"),
            QStringLiteral("应收利息确认与实际付息的时间差异，易产生所得税申报时点错误的风险"),
            QStringLiteral("应收利息的确认与实际收到利息在时间上存在差异，可能导致所得税申报时点错误"),
            QStringLiteral("应收利息确认和实际付息时间不同步，易引发所得税申报时点出现偏差的风险"),
        });
    } else if (openingAmount > closingAmount) {
        // Prints the difference rather than the two balances, since the concern is whether the
        // interest that left the account was declared in full and on time.
        AppendDrawn(result, {
            QStringLiteral("应收利息期末较期初减少 ") + decrease + QStringLiteral(" 万，需关注已实现利息收入是否未及时足额申报纳税的风险"),
            QStringLiteral("应收利息期末较期初减少 ") + decrease + QStringLiteral(" 万，应关注已实现利息收入是否存在未及时足额申报纳税的风险"),
            QStringLiteral("应收利息期末比期初减少 ") + decrease + QStringLiteral(" 万，需留意已实现利息收入是否未及时足额申报纳税的情况"),
            QStringLiteral("应收利息期末较期初减少 ") + decrease + QStringLiteral(" 万，要关注已实现利息收入未及时足额申报纳税的潜在风险"),
            QStringLiteral("应收利息期末较期初减少 ") + decrease + QStringLiteral(" 万，需关注已实现利息收入是否存在未及时且足额申报纳税的风险"),
            QStringLiteral("应收利息期末较期初减少 ") + decrease + QStringLiteral(" 万，应警惕已实现利息收入未及时足额申报纳税的风险"),
        });
        // Phrased as a condition, because the balances alone cannot tell a write-off of bad debts
        // from a collection.
        AppendDrawn(result, {
            QStringLiteral("若应收利息减少源于坏账核销，可能存在未经税务认可擅自扣除损失的风险"),
            QStringLiteral("若应收利息减少因坏账核销所致，可能存在损失未经税务认可便擅自扣除的风险"),
            QStringLiteral("应收利息减少若源于坏账核销，易产生损失未经税务认可擅自扣除的风险"),
            QStringLiteral("当应收利息减少是坏账核销引起时，可能存在未经税务认可擅自扣除损失的风险"),
            QStringLiteral("若应收利息减少由坏账核销导致，可能存在损失未获税务认可即擅自扣除的风险"),
            QStringLiteral("应收利息减少若因坏账核销，可能存在未经税务认可便擅自扣除相关损失的风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("应收利息减少对应的款项收回与纳税义务时点衔接不当，易引发申报偏差风险"),
            QStringLiteral("应收利息减少对应的款项收回与纳税义务时点衔接不畅，易引发申报偏差风险"),
            QStringLiteral("应收利息减少涉及的款项收回与纳税义务时点匹配不当，可能导致申报偏差风险"),
            QStringLiteral("应收利息减少对应的款项收回与纳税义务时点衔接不顺畅，易产生申报偏差风险"),
            QStringLiteral("应收利息减少相关的款项收回与纳税义务时点未能合理衔接，可能引发申报偏差风险"),
            QStringLiteral("应收利息减少对应的款项收回与纳税义务时点衔接失当，易造成申报偏差风险"),
        });
    } else {
        // An unchanged balance is read as interest possibly received but not set off against the
        // receivable. Two zero balances also reach this group and are printed as such.
        AppendDrawn(result, {
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在已实际收到利息却未冲减应收利息，隐瞒利息收入的情况，导致应纳税所得额核算不完整，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在已实际收到利息却未冲减应收利息，隐瞒利息收入的情况，造成应纳税所得额核算不完整，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，或许存在已实际收到利息却未冲减应收利息，隐瞒利息收入的情况，导致应纳税所得额核算不完整，存在少缴企业所得税嫌疑"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在已实际收到利息却未冲减应收利息，隐瞒了利息收入的情况，导致应纳税所得额核算不完整，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在已实际收到利息却未冲减应收利息，隐瞒利息收入的情况，致使应纳税所得额核算不完整，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，或许存在已实际收到利息却未冲减应收利息，隐瞒利息收入的情况，造成应纳税所得额核算不完整，存在少缴企业所得税嫌疑"),
        });
        AppendDrawn(result, {
            QStringLiteral("若应收利息对应的利息收入未按税法规定及时确认，长期挂账不结转，会延迟纳税义务履行，存在税务合规风险"),
            QStringLiteral("若应收利息对应的利息收入未按税法规定及时确认，长期挂账不结转，会延迟纳税义务的履行，存在税务合规风险"),
            QStringLiteral("若应收利息对应的利息收入未依照税法规定及时确认，长期挂账不结转，会延迟纳税义务履行，存在税务合规方面的风险"),
            QStringLiteral("若应收利息对应的利息收入未按税法规定及时确认，长期挂账不结转，将延迟纳税义务履行，存在税务合规风险"),
            QStringLiteral("若应收利息对应的利息收入未按税法规定及时确认，长期挂账不结转，会延迟纳税义务履行，有税务合规风险"),
            QStringLiteral("若应收利息对应的利息收入未依照税法规定及时确认，长期挂账不结转，将延迟纳税义务的履行，存在税务合规风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("易被质疑与关联方的利息约定真实性，如通过虚构应收利息调节利润，掩盖实际收益转移，面临税务稽查"),
            QStringLiteral("易被质疑与关联方的利息约定真实性，如通过虚构应收利息调节利润，掩盖实际收益转移，面临税务检查"),
            QStringLiteral("容易被质疑与关联方的利息约定真实性，例如通过虚构应收利息调节利润，掩盖实际收益转移，面临税务稽查"),
            QStringLiteral("易被质疑与关联方的利息约定真实性，如借助虚构应收利息调节利润，掩盖实际收益转移，面临税务稽查"),
            QStringLiteral("容易被质疑与关联方的利息约定真实性，如通过虚构应收利息调节利润，掩盖实际收益转移，存在被税务稽查的可能"),
            QStringLiteral("易被质疑与关联方的利息约定真实性，如通过虚构应收利息调节利润，掩盖实际收益转移，面临税务部门稽查"),
        });
        AppendDrawn(result, {
            QStringLiteral("长期余额不变可能掩盖利息性质的错误划分，如将应税利息归入免税范围，错误适用税收政策，导致税款计算偏差"),
            QStringLiteral("长期余额不变可能掩盖利息性质的错误划分，如将应税利息归入免税范围，错误适用税收政策，造成税款计算偏差"),
            QStringLiteral("长期余额不变或许掩盖利息性质的错误划分，比如将应税利息归入免税范围，错误适用税收政策，导致税款计算偏差"),
            QStringLiteral("长期余额不变可能掩盖利息性质的错误划分，如把应税利息归入免税范围，错误适用税收政策，导致税款计算偏差"),
            QStringLiteral("长期余额不变可能掩盖利息性质的错误划分，如将应税利息归入免税范围，错误运用税收政策，导致税款计算偏差"),
            QStringLiteral("长期余额不变或许存在掩盖利息性质错误划分的情况，如将应税利息归入免税范围，错误适用税收政策，导致税款计算偏差"),
        });
    }
    // The branches make four, three and four AppendDrawn calls, so the limit of 3 matters mainly
    // for the growth and unchanged cases.
    TrimTo(result, 3);
    return result;
}
