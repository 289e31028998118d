/*
 * Finds total liabilities by trying the printed total first and adding up subtotals when it is
 * zero.
 */
#include "textengine/statement_texts/liability_totals.h"

#include "textengine/rules/rule_figures.h"
#include "vavorari/statement/financial_statement_set.h"

double ClosingTotalLiabilities(const FinancialStatementSet &statements)
{
    const double total = RuleFigures::PrintedTotalLiabilities(statements, false);
    if (total != 0.0)
        return total;
    double nonCurrent = statements.Amount(QStringLiteral("非流动负债合计"), false);
    // Zero counts as absent here, so the second label is tried.
    if (nonCurrent == 0.0)
        nonCurrent = statements.Amount(QStringLiteral("长期负债合计"), false);
    return statements.Amount(QStringLiteral("流动负债合计"), false) + nonCurrent;
}
