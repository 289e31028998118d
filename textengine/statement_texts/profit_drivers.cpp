/*
 * Finds the income statement line that weighs most on the profit, by its amount or by its change
 * between two periods, and names that line. A driver is a position in one fixed table counted from
 * 1, with 0 meaning that none was found, so the table's order carries meaning for both searches
 * and for the name lookup. Both searches put impairment lines into loss wording first, then share
 * one scan that filters by direction.
 */
#include "textengine/phrases/financial_texts.h"

#include "vavorari/statement/financial_statement_set.h"

#include <cmath>

namespace {

struct Driver {
    const char *name;
    IncomeLine line;
};

// In scan order, which is not the statement's order.
const Driver kDrivers[] = {
    {"营业收入", IncomeLine::Revenue},
    {"其他收益", IncomeLine::OtherIncome},
    {"投资收益", IncomeLine::InvestmentIncome},
    {"净敞口套期收益", IncomeLine::NetExposureHedgingGain},
    {"公允价值变动收益", IncomeLine::FairValueChangeGain},
    {"信用减值损失", IncomeLine::CreditImpairmentLoss},
    {"资产减值损失", IncomeLine::AssetImpairmentLoss},
    {"资产处置收益", IncomeLine::AssetDisposalGain},
    {"营业外收入", IncomeLine::NonOperatingIncome},
    {"营业成本", IncomeLine::CostOfRevenue},
    {"税金及附加", IncomeLine::TaxesAndSurcharges},
    {"销售费用", IncomeLine::SellingExpenses},
    {"管理费用", IncomeLine::AdministrativeExpenses},
    {"财务费用", IncomeLine::FinanceExpenses},
    {"研发费用", IncomeLine::ResearchExpenses},
    {"营业外支出", IncomeLine::NonOperatingExpense},
};
constexpr int kDriverCount = 16;
// Drivers 1 to 9 form the income side and 10 to 16 the cost side, so a row moved across that
// border also changes which sign of movement counts as raising profit.
constexpr int kLastIncomeDriver = 9;

bool IsImpairment(IncomeLine line)
{
    return line == IncomeLine::CreditImpairmentLoss || line == IncomeLine::AssetImpairmentLoss;
}

// A line's figure as the causes word it: an impairment line's loss (the
// figure against its effect on the profit, a provision positive on every
// form), any other line's figure as stored.
double Worded(const StatementFigures &figures, IncomeLine line, double figure)
{
    // With a profit sign of -1 a stored provision of 50 stays 50; with +1 a stored -50 also
    // becomes 50.
    return IsImpairment(line) ? -figures.ProfitSign(line) * figure : figure;
}

// Whether a line rising raises the profit: the income side, but for the
// impairment lines, whose loss rising lowers it.
bool IncomeSide(const StatementFigures &, int driver)
{
    return driver <= kLastIncomeDriver && !IsImpairment(kDrivers[driver - 1].line);
}

// Whether a line moving by delta (its amount, or its change) suits the direction.
bool Accepted(int direction, bool income, double delta)
{
    switch (direction) {
    case FinancialTexts::Any:
        return delta != 0.0;
    case FinancialTexts::RaisesProfit:
        // Cost and impairment lines raise profit by falling: selling expenses changing by -20 pass
        // here, +20 does not.
        return income ? delta > 0.0 : delta < 0.0;
    case FinancialTexts::LowersProfit:
        return income ? delta < 0.0 : delta > 0.0;
    default:
        return false;
    }
}

template<class Delta> int Largest(const StatementFigures &figures, int direction, int excluded, Delta delta)
{
    int best = 0;
    double bestMagnitude = 0.0;
    for (int driver = 1; driver <= kDriverCount; ++driver) {
        // An excluded of 0 skips nothing, since numbering starts at 1.
        if (driver == excluded)
            continue;
        const double d = delta(kDrivers[driver - 1].line);
        if (!Accepted(direction, IncomeSide(figures, driver), d))
            continue;
        // The strict comparison keeps the earlier driver on equal magnitudes, and a NaN fails it
        // and so is never chosen.
        if (std::fabs(d) > bestMagnitude) {
            bestMagnitude = std::fabs(d);
            best = driver;
        }
    }
    return best;
}

}   // namespace

QString FinancialTexts::IncomeItemNameByIndex(int driver) const
{
    if (driver < 1 || driver > kDriverCount)
        return QString();
    return QString::fromUtf8(kDrivers[driver - 1].name);
}

bool FinancialTexts::DriverOnIncomeSide(const FinancialStatementSet &statements, int driver) const
{
    return driver >= 1 && driver <= kDriverCount && IncomeSide(statements.figures, driver);
}

int FinancialTexts::LargestDriverByValue(const FinancialStatementSet &statements, int direction, bool &isPositive,
                                         double &amount, int excluded) const
{
    const StatementFigures &figures = statements.figures;
    const auto worded = [&figures](IncomeLine line) { return Worded(figures, line, figures.Reported(line)); };
    const int best = Largest(figures, direction, excluded, worded);
    // When nothing qualifies, amount and isPositive keep the caller's values, so test the result
    // against 0 before reading them.
    if (best != 0) {
        amount = worded(kDrivers[best - 1].line);
        isPositive = amount > 0.0;
    }
    return best;
}

int FinancialTexts::LargestDriverByChange(const FinancialStatementSet &statements, int direction, int excluded,
                                          bool &rose) const
{
    const StatementFigures &figures = statements.figures;
    const auto change = [&figures](IncomeLine line) {
        const IncomeLineAmounts &amounts = figures.Line(line);
        // Both periods are worded before subtracting, so with a profit sign of +1 an impairment
        // going from -30 to -50 gives 50 - 30 = 20, a loss that rose.
        return Worded(figures, line, amounts.current) - Worded(figures, line, amounts.comparison);
    };
    const int best = Largest(figures, direction, excluded, change);
    if (best != 0)
        rose = change(kDrivers[best - 1].line) > 0.0;
    return best;
}
