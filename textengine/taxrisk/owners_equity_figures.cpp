#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/equity_line_support.h"
#include "vavorari/statement/financial_statement_set.h"

using EquityLineSupport::PaidInCapital;

OwnersEquityFigures TaxRiskTexts::ReadOwnersEquityFigures(const FinancialStatementSet &statements)
{
    OwnersEquityFigures figures;
    figures.paidInCapitalOpening = PaidInCapital(statements, true);
    figures.paidInCapitalClosing = PaidInCapital(statements, false);
    figures.otherComprehensiveIncomeOpening = statements.Amount(QStringLiteral("其他综合收益"), true);
    figures.otherComprehensiveIncomeClosing = statements.Amount(QStringLiteral("其他综合收益"), false);
    return figures;
}
