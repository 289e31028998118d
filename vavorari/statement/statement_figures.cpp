#include "vavorari/statement/statement_figures.h"

bool StatementFiguresAreZero(const StatementFigures &figures)
{
    for (const IncomeLineAmounts &amounts : figures.lines) {
        // A NaN compares unequal to 0, so it counts as an amount.
        if (!(amounts.current == 0.0) || !(amounts.comparison == 0.0))
            return false;
    }
    return true;
}

StatementFigures ReportedColumnOnly(const StatementFigures &figures)
{
    if (figures.comparisonCumulative || !figures.comparisonEmpty)
        return figures;
    StatementFigures shown = figures;
    for (IncomeLineAmounts &amounts : shown.lines)
        amounts.comparison = amounts.current;
    shown.comparisonLabel = shown.currentLabel;
    shown.comparisonCumulative = true;
    return shown;
}

double StatementFigures::PeriodExpenses(bool comparison) const
{
    double sum = 0.0;
    for (const IncomeLine line : {IncomeLine::SellingExpenses, IncomeLine::AdministrativeExpenses,
                                  IncomeLine::ResearchExpenses, IncomeLine::FinanceExpenses}) {
        if (!PartOfAnotherLine(line))
            sum += comparison ? Line(line).comparison : Reported(line);
    }
    return sum;
}

int StatementFigures::ProfitSign(IncomeLine line) const
{
    switch (line) {
    case IncomeLine::CostOfRevenue:
    case IncomeLine::TaxesAndSurcharges:
    case IncomeLine::CityConstructionTax:
    case IncomeLine::SellingExpenses:
    case IncomeLine::AdministrativeExpenses:
    case IncomeLine::EntertainmentExpenses:
    case IncomeLine::ResearchExpenses:
    case IncomeLine::FinanceExpenses:
    case IncomeLine::InterestExpense:
    case IncomeLine::NonOperatingExpense:
    case IncomeLine::IncomeTaxExpense:
        return -1;
    case IncomeLine::CreditImpairmentLoss:
    case IncomeLine::AssetImpairmentLoss:
        return impairmentSign < 0 ? -1 : 1;
    default:
        return 1;
    }
}
