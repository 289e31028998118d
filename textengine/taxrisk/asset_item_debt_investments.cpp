#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

#include <cmath>

using namespace TaxRiskSupport;

QStringList TaxRiskTexts::AssetItemTaxRiskDebtInvestments(const FinancialStatementSet &statements, double openingAmount, double closingAmount,
                                IndustryIndex, int, int)
{
    const bool yuan = IsYuan(statements.unit);
    const QString change = WanText(yuan, std::fabs(closingAmount - openingAmount));
    const QString balance = WanText(yuan, openingAmount);

    QStringList result;
    if (closingAmount > openingAmount) {
        AppendDrawn(result, {
            QStringLiteral("债权投资增值 ") + change + QStringLiteral(" 万，若未按税法规定确认收益并申报纳税，存在少缴税款风险"),
            QStringLiteral("债权投资增值 ") + change + QStringLiteral(" 万，若未依规确认收益并申报纳税，存在少缴税款风险"),
            QStringLiteral("债权投资增值 ") + change + QStringLiteral(" 万，如未按税法规定确认收益及申报纳税，有少缴税款的可能"),
            QStringLiteral("债权投资增值 ") + change + QStringLiteral(" 万，若未依税法确认收益并申报纳税，存在少缴税款的风险"),
            QStringLiteral("债权投资增值 ") + change + QStringLiteral(" 万，如未按规定确认收益并申报纳税，可能存在少缴税款的情况"),
            QStringLiteral("债权投资增值 ") + change + QStringLiteral(" 万，若未按税法规定确认收益、申报纳税，存在少缴税款风险"),
        });
        AppendDrawn(result, {
            QStringLiteral("若增值 ") + change + QStringLiteral(" 万部分包含免税利息与应税收益却未区分，全额处理易引发税务核算争议"),
            QStringLiteral("若增值 ") + change + QStringLiteral(" 万部分含免税利息与应税收益却未划分，全额处理易引发税务核算争议"),
            QStringLiteral("若增值 ") + change + QStringLiteral(" 万中免税利息与应税收益未区分，全额处理易导致税务核算争议"),
            QStringLiteral("若增值 ") + change + QStringLiteral(" 万部分包含免税利息和应税收益却未分开，全额处理易引发税务核算争议"),
            QStringLiteral("若增值 ") + change + QStringLiteral(" 万中免税利息与应税收益未加以区分，全额处理易引发税务核算争议"),
            QStringLiteral("若增值 ") + change + QStringLiteral(" 万部分的免税利息与应税收益未区分，全额处理易引发税务核算上的争议"),
        });
        AppendDrawn(result, {
            QStringLiteral("增值金额 ") + change + QStringLiteral(" 万与实际利息收入、处置收益等不符，数据矛盾易引发税务真实性核查"),
            QStringLiteral("增值金额 ") + change + QStringLiteral(" 万与实际利息收入、处置收益等不一致，数据矛盾易引发税务真实性核查"),
            QStringLiteral("增值金额 ") + change + QStringLiteral(" 万与实际利息收入、处置收益等不匹配，数据矛盾易遭税务真实性核查"),
            QStringLiteral("增值金额 ") + change + QStringLiteral(" 万与实际利息收入、处置收益等不符，数据存在矛盾，易引发税务真实性核查"),
            QStringLiteral("增值金额 ") + change + QStringLiteral(" 万与实际利息收入、处置收益等不相符，数据矛盾易引发税务对真实性的核查"),
            QStringLiteral("增值金额 ") + change + QStringLiteral(" 万与实际利息收入、处置收益等不一致，数据有矛盾，易引发税务真实性核查"),
        });
        AppendDrawn(result, {
            QStringLiteral("若未按税法规定采用摊余成本核算收益，计税基础错误可能导致应纳税所得额不准确"),
            QStringLiteral("若未依规用摊余成本核算收益，计税基础错误可能导致应纳税所得额不准确"),
            QStringLiteral("若未按税法规定以摊余成本核算收益，计税基础错误或致应纳税所得额不准确"),
            QStringLiteral("若未遵循税法规定采用摊余成本核算收益，计税基础错误可能使应纳税所得额不准确"),
            QStringLiteral("若未按税法规定用摊余成本核算收益，因计税基础错误，可能导致应纳税所得额不准确"),
            QStringLiteral("若未依规采用摊余成本核算收益，计税基础错误或造成应纳税所得额不准确"),
        });
    } else if (openingAmount > closingAmount) {
        AppendDrawn(result, {
            QStringLiteral("债权投资减值 ") + change + QStringLiteral(" 万，若未按税法规定确认损失或擅自税前扣除，存在违规风险"),
            QStringLiteral("债权投资减值 ") + change + QStringLiteral(" 万，若未依规确认损失或擅自税前扣除，存在违规风险"),
            QStringLiteral("债权投资减值 ") + change + QStringLiteral(" 万，如未按税法规定确认损失或擅自税前扣除，有违规风险"),
            QStringLiteral("债权投资减值 ") + change + QStringLiteral(" 万，若未依税法确认损失或擅自税前扣除，存在违规风险"),
            QStringLiteral("债权投资减值 ") + change + QStringLiteral(" 万，若未按规定确认损失或擅自税前扣除，可能存在违规风险"),
            QStringLiteral("债权投资减值 ") + change + QStringLiteral(" 万，如未按税法规定确认损失或擅自税前扣除，存在违规隐患"),
        });
        AppendDrawn(result, {
            QStringLiteral("减值金额 ") + change + QStringLiteral(" 万与实际利息损失、处置损失不符，数据矛盾易引发税务真实性核查"),
            QStringLiteral("减值金额 ") + change + QStringLiteral(" 万与实际利息损失、处置损失不一致，数据矛盾易引发税务真实性核查"),
            QStringLiteral("减值金额 ") + change + QStringLiteral(" 万与实际利息损失、处置损失不匹配，数据矛盾易遭税务真实性核查"),
            QStringLiteral("减值金额 ") + change + QStringLiteral(" 万与实际利息损失、处置损失不符，数据存在矛盾，易引发税务真实性核查"),
            QStringLiteral("减值金额 ") + change + QStringLiteral(" 万与实际利息损失、处置损失不相符，数据矛盾易引发税务对真实性的核查"),
            QStringLiteral("减值金额 ") + change + QStringLiteral(" 万与实际利息损失、处置损失不一致，数据有矛盾，易引发税务真实性核查"),
        });
        AppendDrawn(result, {
            QStringLiteral("减值核算未区分税法允许扣除与不允许扣除部分，易导致应纳税所得额计算错误"),
            QStringLiteral("减值核算未划分税法允许扣除与不允许扣除部分，易导致应纳税所得额计算错误"),
            QStringLiteral("减值核算未区分税法准予扣除与不准扣除部分，易造成应纳税所得额计算错误"),
            QStringLiteral("减值核算未分开税法允许扣除与不允许扣除部分，易致使应纳税所得额计算错误"),
            QStringLiteral("减值核算未区分税法可扣除与不可扣除部分，易导致应纳税所得额计算出错"),
            QStringLiteral("减值核算未划分税法允许扣除与禁止扣除部分，易造成应纳税所得额计算错误"),
        });
        AppendDrawn(result, {
            QStringLiteral("未按税法规定采用摊余成本核算减值，计税基础失真可能引发申报异常"),
            QStringLiteral("未依规用摊余成本核算减值，计税基础失真可能引发申报异常"),
            QStringLiteral("未按税法规定以摊余成本核算减值，计税基础失真或致申报异常"),
            QStringLiteral("未遵循税法规定采用摊余成本核算减值，计税基础失真可能引发申报异常"),
            QStringLiteral("未按税法规定用摊余成本核算减值，因计税基础失真，可能引发申报异常"),
            QStringLiteral("未依规采用摊余成本核算减值，计税基础失真或造成申报异常"),
        });
    } else {
        AppendDrawn(result, {
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在持有期间利息收入未足额申报，如隐瞒应计利息或利息收入不入账，导致少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在持有期间利息收入未足额申报，如隐瞒应计利息或利息收入未入账，导致少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，或许存在持有期间利息收入未足额申报，如隐瞒应计利息或利息收入不入账，造成少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在持有期间利息收入未足额申报，比如隐瞒应计利息或利息收入不入账，导致少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，存在持有期间利息收入未足额申报的可能，如隐瞒应计利息或利息收入不入账，致使少缴企业所得税"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，或许存在持有期间利息收入未足额申报的情况，如隐瞒应计利息或利息收入不入账，导致少缴企业所得税"),
        });
        AppendDrawn(result, {
            QStringLiteral("若债权已转让或提前收回却未作账务处理，隐瞒转让收益或利息差额，会少缴增值税、企业所得税等税款"),
            QStringLiteral("若债权已转让或提前收回却未进行账务处理，隐瞒转让收益或利息差额，会少缴增值税、企业所得税等税款"),
            QStringLiteral("若债权已转让或提前收回但未作账务处理，隐瞒转让收益或利息差额，将少缴增值税、企业所得税等税款"),
            QStringLiteral("若债权已转让或提前收回却未作账务处理，隐瞒了转让收益或利息差额，会少缴增值税、企业所得税等税款"),
            QStringLiteral("若债权已转让或提前收回但未进行账务处理，隐瞒转让收益或利息差额，将少缴增值税、企业所得税等税款"),
            QStringLiteral("若债权已转让或提前收回却未作账务处理，隐瞒转让收益或利息差额，会导致少缴增值税、企业所得税等税款"),
        });
        AppendDrawn(result, {
            QStringLiteral("长期余额不变可能掩盖债务重组等特殊交易，如债务豁免收益未确认，导致应纳税所得额核算不准确，存在少缴税款风险"),
            QStringLiteral("长期余额不变可能掩盖债务重组等特殊交易，如债务豁免收益未确认，造成应纳税所得额核算不准确，存在少缴税款风险"),
            QStringLiteral("长期余额不变或许掩盖债务重组等特殊交易，如债务豁免收益未确认，导致应纳税所得额核算不准确，有少缴税款的风险"),
            QStringLiteral("长期余额不变可能掩盖债务重组等特殊交易，例如债务豁免收益未确认，致使应纳税所得额核算不准确，存在少缴税款风险"),
            QStringLiteral("长期余额不变或许掩盖债务重组等特殊交易，如债务豁免收益未确认，导致应纳税所得额核算不准确，存在少缴税款的风险"),
            QStringLiteral("长期余额不变可能掩盖债务重组等特殊交易，如债务豁免收益未确认，造成应纳税所得额核算不准确，存在少缴税款的风险"),
        });
    }
    TrimTo(result, 3);
    return result;
}
