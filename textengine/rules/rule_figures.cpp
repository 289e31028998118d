/*
 * Reads amounts from a statement set in the ways the rules share, evening out differences between
 * forms. FirstNonZero tries alternative line names, OwnersEquity falls back from the printed total
 * to a sum of cleaned items, and the income helpers go through Line, which picks the reported or
 * the comparison column. The functions keep no state between calls, so their order does not
 * matter.
 */
#include "textengine/rules/rule_figures.h"

#include <set>

namespace RuleFigures {

bool IsYuan(const FinancialStatementSet &statements)
{
    return statements.unit == QStringLiteral("元");
}

double UnitAmount(const FinancialStatementSet &statements, double yuan, double tenThousandYuan)
{
    return IsYuan(statements) ? yuan : tenThousandYuan;
}

// An amount of 0 moves on to the next name, so the order of the names is the order of preference.
double FirstNonZero(const FinancialStatementSet &statements, std::initializer_list<const char *> names, bool opening)
{
    for (const char *name : names) {
        const double amount = statements.Amount(QString::fromUtf8(name), opening);
        if (amount != 0.0)
            return amount;
    }
    return 0.0;
}

double PrintedTotalLiabilities(const FinancialStatementSet &statements, bool opening)
{
    return FirstNonZero(statements, {"负债合计", "负债总计"}, opening);
}

QList<StatementItem> CleanedEquityItems(const FinancialStatementSet &statements)
{
    QList<StatementItem> items;
    statements.SectionItems(items, 2);
    std::set<QString> kept;  // ordered by text
    for (const StatementItem &item : items) {
        // At most one kept name gives way per item, the first in text order, and the break is also
        // needed because erase invalidates the iterator. When 实收资本净额 follows 实收资本, the shorter
        // name is dropped; in the reverse order both stay.
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            if (item.name.startsWith(*it)) {
                kept.erase(it);
                break;
            }
        }
        kept.insert(item.name);
    }
    QList<StatementItem> cleaned;
    for (const StatementItem &item : items) {
        // One non-zero column is enough to keep an item, because the same list serves for both the
        // opening and the closing sum.
        if (kept.count(item.name) && !(item.opening == 0.0 && item.closing == 0.0))
            cleaned.append(item);
    }
    return cleaned;
}

double OwnersEquity(const FinancialStatementSet &statements, const QList<StatementItem> &equityItems, bool opening)
{
    const double total = statements.Amount(QStringLiteral("所有者权益(或股东权益)合计"), opening);
    if (total != 0.0)
        return total;
    double sum = 0.0;
    for (const StatementItem &item : equityItems)
        sum += opening ? item.opening : item.closing;
    return sum;
}

double Line(const FinancialStatementSet &statements, IncomeLine line, bool comparison)
{
    return comparison ? statements.figures.Line(line).comparison : statements.figures.Reported(line);
}

double TotalCost(const FinancialStatementSet &statements, bool comparison)
{
    return Line(statements, IncomeLine::CostOfRevenue, comparison) + statements.figures.PeriodExpenses(comparison);
}

double OtherGains(const FinancialStatementSet &statements)
{
    double sum = 0.0;
    for (IncomeLine line : {IncomeLine::InvestmentIncome, IncomeLine::OtherIncome, IncomeLine::NetExposureHedgingGain,
                            IncomeLine::FairValueChangeGain, IncomeLine::CreditImpairmentLoss,
                            IncomeLine::AssetImpairmentLoss, IncomeLine::AssetDisposalGain,
                            IncomeLine::NonOperatingIncome})
        sum += Effect(statements, line);
    return sum;
}

// With a sign of -1, an amount of 20 counts as -20; OtherGains relies on this so that losses
// reduce its sum.
double Effect(const FinancialStatementSet &statements, IncomeLine line, bool comparison)
{
    return statements.figures.ProfitSign(line) * Line(statements, line, comparison);
}

} // namespace RuleFigures
