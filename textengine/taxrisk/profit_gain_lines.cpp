#include "textengine/taxrisk/profit_gain_lines.h"

#include "textengine/taxrisk/tax_risk_texts.h"

#include <algorithm>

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

QString GainAmountRemark(const StatementFigures &figures, IncomeLine line, const QString &shown)
{
    const bool negative = shown.startsWith(QLatin1Char('-'));
    const bool impairment = line == IncomeLine::CreditImpairmentLoss || line == IncomeLine::AssetImpairmentLoss;
    if (impairment && figures.ProfitSign(line) < 0) {
        if (negative)
            return QStringLiteral("（转回/收益）");
        // A zero is neither.
        return std::any_of(shown.cbegin(), shown.cend(),
                           [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); })
            ? QStringLiteral("（损失）")
            : QString();
    }
    if (negative)
        return QStringLiteral("（损失）");
    return impairment ? QStringLiteral("（转回/收益）") : QString();
}
