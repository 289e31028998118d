#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

using namespace TaxRiskSupport;

QStringList TaxRiskTexts::AssetItemTaxRiskDividendsReceivable(const FinancialStatementSet &statements,
                                                             double openingAmount, double closingAmount, IndustryIndex,
                                                             int, int)
{
    const bool yuan = IsYuan(statements.unit);
    const QString opening = WanText(yuan, openingAmount);
    const QString closing = WanText(yuan, closingAmount);
    const QString decrease = WanText(yuan, openingAmount - closingAmount);
    const QString amount = opening;

    QStringList result;
    if (closingAmount > openingAmount) {
        AppendDrawn(result, {
            QStringLiteral("应收股利从 ") + opening + QStringLiteral(" 万增加到 ") + closing + QStringLiteral(" 万，需关注是否存在未及时确认应税股息所得的风险"),
            QStringLiteral("应收股利从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万，应关注是否存在应税股息所得未及时确认的风险"),
            QStringLiteral("应收股利由 ") + opening + QStringLiteral(" 万增长到 ") + closing + QStringLiteral(" 万，需留意是否有应税股息所得未及时确认的情况"),
            QStringLiteral("应收股利从 ") + opening + QStringLiteral(" 万升至 ") + closing + QStringLiteral(" 万，要关注是否存在未及时确认应税股息所得的潜在风险"),
            QStringLiteral("应收股利自 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万，需关注是否存在应税股息所得未得到及时确认的风险"),
            QStringLiteral("应收股利从 ") + opening + QStringLiteral(" 万增长至 ") + closing + QStringLiteral(" 万，应留意是否存在未及时确认应税股息所得的可能性"),
        });
        AppendDrawn(result, {
            QStringLiteral("对超过规定期限未收回的应收股利，存在未按规定调整应纳税所得额的风险"),
            QStringLiteral("超过规定期限仍未收回的应收股利，可能存在未按规定对纳税所得额进行调整的风险"),
            QStringLiteral("对应收股利中超过规定期限未收回的部分，存在未依规调整应纳税所得额的风险"),
            QStringLiteral("若应收股利超过规定期限未收回，易产生未按规定调整应纳税所得额的风险"),
            QStringLiteral("超过规定期限未收回的应收股利，可能存在应纳税所得额未按规定调整的风险"),
            QStringLiteral("对超过规定期限尚未收回的应收股利，存在未按规定调整应纳税所得额的潜在风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("应收股利与实际收到股利的时间差异，易引发所得税申报时点错误的风险"),
            QStringLiteral("应收股利确认与实际收款的时间差，易导致所得税申报时点出现错误的风险"),
            QStringLiteral("应收股利与实际收到股利存在时间差异，可能引发所得税申报时点错误的风险"),
            QStringLiteral("应收股利和实际收款的时间不一致，易产生所得税申报时点错误的风险"),
            QStringLiteral("应收股利的确认与实际收到股利在时间上存在差异，可能导致所得税申报时点错误"),
            QStringLiteral("应收股利与实际收到股利的时间不同步，易引发所得税申报时点出现偏差的风险"),
        });
    } else if (openingAmount > closingAmount) {
        AppendDrawn(result, {
            QStringLiteral("应收股利期末较期初减少 ") + decrease + QStringLiteral(" 万，需关注是否存在已实现收益未及时申报纳税的风险"),
            QStringLiteral("应收股利期末比期初减少 ") + decrease + QStringLiteral(" 万，应关注是否存在已实现收益未及时申报纳税的风险"),
            QStringLiteral("应收股利期末较期初减少 ") + decrease + QStringLiteral(" 万，需留意是否有已实现收益未及时申报纳税的情况"),
            QStringLiteral("应收股利期末较期初减少 ") + decrease + QStringLiteral(" 万，要关注已实现收益可能未及时申报纳税的风险"),
            QStringLiteral("应收股利期末较期初减少 ") + decrease + QStringLiteral(" 万，需关注已实现收益是否存在未及时申报纳税的风险"),
            QStringLiteral("应收股利期末较期初减少 ") + decrease + QStringLiteral(" 万，应警惕已实现收益未及时申报纳税的潜在风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("应收股利减少若因坏账核销，可能存在未经税务认可擅自扣除损失的风险"),
            QStringLiteral("若应收股利减少源于坏账核销，可能存在损失未经税务认可便擅自扣除的风险"),
            QStringLiteral("应收股利减少若系坏账核销所致，易产生损失未经税务认可擅自扣除的风险"),
            QStringLiteral("因坏账核销导致应收股利减少时，可能存在未经税务认可擅自扣除损失的风险"),
            QStringLiteral("若应收股利减少是坏账核销引起的，可能存在损失未获税务认可即擅自扣除的风险"),
            QStringLiteral("应收股利减少若因坏账核销，可能存在未经税务认可便擅自扣除相关损失的风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("应收股利变动对应的款项收付时间与纳税义务时点衔接不当，易引发申报偏差风险"),
            QStringLiteral("应收股利变动涉及的款项收付时间与纳税义务时点衔接不畅，易引发申报偏差风险"),
            QStringLiteral("应收股利变动对应的款项收付时间与纳税义务时点匹配不当，可能导致申报偏差风险"),
            QStringLiteral("应收股利变动相关的款项收付时间与纳税义务时点衔接不顺畅，易产生申报偏差风险"),
            QStringLiteral("应收股利变动对应的款项收付时间与纳税义务时点未能合理衔接，可能引发申报偏差风险"),
            QStringLiteral("应收股利变动涉及的款项收付时间与纳税义务时点衔接失当，易造成申报偏差风险"),
        });
    } else {
        AppendDrawn(result, {
            QStringLiteral("期初和期末均为 ") + amount + QStringLiteral(" 万，可能存在已实际收到股利却未冲减应收股利，隐瞒股息收入的情况，导致应纳税所得额核算不完整，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + amount + QStringLiteral(" 万，可能存在已实际收到股利却未冲减应收股利，隐瞒股息收入的情况，造成应纳税所得额核算不完整，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + amount + QStringLiteral(" 万，或许存在已实际收到股利却未冲减应收股利，隐瞒股息收入的情况，导致应纳税所得额核算不完整，存在少缴企业所得税嫌疑"),
            QStringLiteral("期初和期末均为 ") + amount + QStringLiteral(" 万，可能存在已实际收到股利却未冲减应收股利，隐瞒了股息收入的情况，导致应纳税所得额核算不完整，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + amount + QStringLiteral(" 万，可能存在已实际收到股利却未冲减应收股利，隐瞒股息收入的情况，导致应纳税所得额核算不完整，涉嫌少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + amount + QStringLiteral(" 万，或许存在已实际收到股利却未冲减应收股利，隐瞒股息收入的情况，造成应纳税所得额核算不完整，存在少缴企业所得税嫌疑"),
        });
        AppendDrawn(result, {
            QStringLiteral("若应收股利对应的投资收益未按税法规定及时确认，长期挂账不结转，会延迟纳税义务履行，存在税务合规风险"),
            QStringLiteral("若应收股利对应的投资收益未按税法规定及时确认，长期挂账不结转，会延迟纳税义务的履行，存在税务合规风险"),
            QStringLiteral("若应收股利对应的投资收益未依照税法规定及时确认，长期挂账不结转，会延迟纳税义务履行，存在税务合规方面的风险"),
            QStringLiteral("若应收股利对应的投资收益未按税法规定及时确认，长期挂账不结转，将延迟纳税义务履行，存在税务合规风险"),
            QStringLiteral("若应收股利对应的投资收益未按税法规定及时确认，长期挂账不结转，会延迟纳税义务的履行，有税务合规风险"),
            QStringLiteral("若应收股利对应的投资收益未依照税法规定及时确认，长期挂账不结转，将延迟纳税义务履行，存在税务合规风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("易被质疑与关联方的股利分配真实性，如通过虚构应收股利科目调节利润，掩盖实际收益转移，面临税务稽查"),
            QStringLiteral("易被质疑与关联方的股利分配真实性，如通过虚构应收股利科目调节利润，掩盖实际收益转移，面临税务检查"),
            QStringLiteral("容易被质疑与关联方的股利分配真实性，例如通过虚构应收股利科目调节利润，掩盖实际收益转移，面临税务稽查"),
            QStringLiteral("易被质疑与关联方的股利分配真实性，如借助虚构应收股利科目调节利润，掩盖实际收益转移，面临税务稽查"),
            QStringLiteral("容易被质疑与关联方的股利分配真实性，如通过虚构应收股利科目调节利润，掩盖实际收益转移，存在被税务稽查的可能"),
            QStringLiteral("易被质疑与关联方的股利分配真实性，如通过虚构应收股利科目调节利润，掩盖实际收益转移，面临税务部门稽查"),
        });
        AppendDrawn(result, {
            QStringLiteral("长期余额不变可能掩盖股利性质的混淆，如将应税股利伪装成免税股利，错误适用税收优惠，导致税款计算错误"),
            QStringLiteral("长期余额不变可能掩盖股利性质的混淆，如将应税股利伪装成免税股利，错误适用税收优惠，造成税款计算错误"),
            QStringLiteral("长期余额不变或许掩盖股利性质的混淆，比如将应税股利伪装成免税股利，错误适用税收优惠，导致税款计算错误"),
            QStringLiteral("长期余额不变可能掩盖股利性质的混淆，如把应税股利伪装成免税股利，错误适用税收优惠，导致税款计算错误"),
            QStringLiteral("长期余额不变可能掩盖股利性质的混淆，如将应税股利伪装成免税股利，错误运用税收优惠，导致税款计算错误"),
            QStringLiteral("长期余额不变或许存在掩盖股利性质混淆的情况，如将应税股利伪装成免税股利，错误适用税收优惠，导致税款计算错误"),
        });
    }
    TrimTo(result, 3);
    return result;
}
