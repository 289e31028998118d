/*
 * Pairs each equity item with its risk text function and reads its amount by table position.
 */
#include "textengine/taxrisk/tax_equity_items.h"

#include "textengine/taxrisk/equity_line_support.h"
#include "textengine/taxrisk/tax_risk_texts.h"

namespace {

// Order matters: index 0 gets the special paid-in capital lookup, and kTaxEquityRetainedEarnings
// relies on 未分配利润 being at 2.
const TaxEquityItem kItems[kTaxEquityItemCount] = {
    {"实收资本", &TaxRiskTexts::EquityItemTaxRiskPaidInCapital},
    {"资本公积", &TaxRiskTexts::EquityItemTaxRiskCapitalReserve},
    {"未分配利润", &TaxRiskTexts::EquityItemTaxRiskRetainedEarnings},
    {"盈余公积", &TaxRiskTexts::EquityItemTaxRiskSurplusReserve},
    {"其他综合收益", &TaxRiskTexts::EquityItemTaxRiskOtherComprehensiveIncome},
    {"专项储备", &TaxRiskTexts::EquityItemTaxRiskSpecialReserve},
};

} // namespace

const TaxEquityItem &TaxEquityItemAt(int index)
{
    // The index is used unchecked, so callers must keep it within 0 to 5.
    return kItems[index];
}

double TaxEquityItemAmount(const FinancialStatementSet &statements, int index, bool opening)
{
    if (index == 0)
        return EquityLineSupport::PaidInCapital(statements, opening);
    return statements.Amount(QString::fromUtf8(kItems[index].name), opening);
}
