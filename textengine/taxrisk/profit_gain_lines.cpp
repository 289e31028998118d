#include "textengine/taxrisk/profit_gain_lines.h"

#include "textengine/taxrisk/tax_risk_texts.h"

const std::array<ProfitGainLine, 7> &ProfitGainLines()
{
    static const std::array<ProfitGainLine, 7> lines {{
        {"其他收益", IncomeLine::OtherIncome, &TaxRiskTexts::ProfitItemTaxRiskOtherIncome},
        {"投资收益", IncomeLine::InvestmentIncome, &TaxRiskTexts::ProfitItemTaxRiskInvestmentIncome},
        {"净敞口套期收益", IncomeLine::NetExposureHedgingGain, &TaxRiskTexts::ProfitItemTaxRiskHedgingGains},
        {"公允价值变动收益", IncomeLine::FairValueChangeGain, &TaxRiskTexts::ProfitItemTaxRiskFairValueGains},
        {"信用减值损失", IncomeLine::CreditImpairmentLoss, &TaxRiskTexts::ProfitItemTaxRiskCreditImpairment},
        {"资产减值损失", IncomeLine::AssetImpairmentLoss, &TaxRiskTexts::ProfitItemTaxRiskAssetImpairment},
        {"资产处置收益", IncomeLine::AssetDisposalGain, &TaxRiskTexts::ProfitItemTaxRiskAssetDisposal},
    }};
    return lines;
}
