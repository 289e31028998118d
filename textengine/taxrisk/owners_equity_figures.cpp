#include "textengine/taxrisk/tax_risk_texts.h"

#include "vavorari/statement/financial_statement_set.h"

namespace {

// Paid-in capital goes by three names; each column falls back on its own.
double PaidInCapital(const FinancialStatementSet &statements, bool opening)
{
    for (const char *name : {"实收资本(或股本)净额", "实收资本(或股本)"}) {
        const double value = statements.Amount(QString::fromUtf8(name), opening);
        if (value != 0.0)
            return value;
    }
    return statements.Amount(QStringLiteral("实收资本"), opening);
}

} // namespace

OwnersEquityFigures TaxRiskTexts::ReadOwnersEquityFigures(const FinancialStatementSet &statements)
{
    OwnersEquityFigures figures;
    figures.paidInCapitalOpening = PaidInCapital(statements, true);
    figures.paidInCapitalClosing = PaidInCapital(statements, false);
    figures.otherComprehensiveIncomeOpening = statements.Amount(QStringLiteral("其他综合收益"), true);
    figures.otherComprehensiveIncomeClosing = statements.Amount(QStringLiteral("其他综合收益"), false);
    return figures;
}
