/*
 * Tests the figures of one statement set against fixed thresholds and industry norms, and turns
 * the findings into rule ids. The evaluation first loads the figures, the amount scale, two flags
 * for the available comparison columns and the benchmarks. Each rule that holds then puts its id
 * into one of the numbered groups, and several ids may land in the same group. At the end the
 * groups go through ChooseOnePerGroup and the result is appended to the caller's list. Rules are
 * independent of one another unless their conditions exclude each other.
 */
#include "textengine/phrases/financial_texts.h"

#include "textengine/phrases/industry_benchmarks.h"
#include "textengine/rules/rule_figures.h"
#include "textengine/rules/rule_groups.h"
#include "textengine/rules/weakness_figures.h"

#include <cmath>

using namespace RuleFigures;

namespace {

// Must be at least the highest group number passed to add, since add indexes the vector without a
// range check. A new group 23 needs this raised first.
constexpr int kGroupCount = 22;

// Fuzzy equality with a relative tolerance of 1e-12: two zeros are equal, a
// zero equals no other amount.
bool Unchanged(double x, double y)
{
    // Multiplying instead of dividing avoids a division by zero. For amounts near 1,000,000 a
    // difference of 0.0000001 scales to 100,000 and passes, while a difference of 0.01 scales to
    // 10,000,000,000 and fails.
    return std::fabs(x - y) * 1e12 <= std::min(std::fabs(x), std::fabs(y));
}

// Over the asset items in order, the largest amount by which an opening value
// exceeds its current one; 0 when none fell.
double LargestAssetDecrease(const FinancialStatementSet &statements)
{
    QList<StatementItem> assets;
    statements.SectionItems(assets, 0);
    double largest = 0.0;
    for (const StatementItem &item : assets) {
        if (item.opening - item.closing > largest)
            largest = item.opening - item.closing;
    }
    return largest;
}

// Growth of an expense against revenue growth (rules 26 and 27).
bool ExpenseOutgrowsRevenue(double expense, double comparisonExpense, double revenue, double comparisonRevenue,
                            double smallFloor)
{
    // The comparison expense must be positive because it is the divisor below. Writing the test as
    // a negated conjunction also turns away NaN amounts.
    if (!(expense > smallFloor && comparisonExpense > 0.0 && expense > comparisonExpense))
        return false;
    const double growth = (expense - comparisonExpense) / comparisonExpense;
    // Revenue that stood still or fell gives no growth to measure against, so a fixed limit of
    // about 15 percent applies.
    if (revenue <= comparisonRevenue)
        return growth > Single(0.15f);
    // The limit is 0.6 of the revenue growth. With revenue going from 100 to 120 the growth is 0.2
    // and the limit 0.12, so an expense that rose from 50 to 57 (0.14) holds and one that rose to
    // 55 (0.10) does not.
    if (revenue > comparisonRevenue && comparisonRevenue != 0.0)
        return growth > Single(0.6f) * (revenue - comparisonRevenue) / std::fabs(comparisonRevenue);
    return false;  // growth from a comparison revenue of 0
}

} // namespace

// Appends to ids and leaves what is already there in place. The tests do not run in numeric order
// of the ids (34 comes after 61, for instance), so within a group the ids stand in the order of
// the code.
void FinancialTexts::EvaluateWeaknessRules(const FinancialStatementSet &statements, std::vector<FinancialRuleId> &ids,
                                           IndustryIndex industry) const
{
    namespace B = IndustryBenchmarks;
    const WeaknessFigures f(statements);
    const bool yuan = IsYuan(statements);
    // Every fixed amount is given twice, in yuan and in units of ten thousand yuan, and the
    // statement's unit picks one. 20,000 yuan pairs with 2.0; a changed threshold must be changed
    // in both arguments.
    const auto unit = [yuan](double yuanAmount, double tenThousandAmount) {
        return yuan ? yuanAmount : tenThousandAmount;
    };
    const double smallFloor = unit(10000.0, 1.0);  // the small-amount floor
    // Guards the rules that read comparison figures of the income statement. Without it a missing
    // column would be taken for amounts of 0.
    const bool cumulativeClear = statements.figures.HasComparisonPeriod();
    // The rules that compare the closing balances with the opening ones hold
    // only where the sheet has opening balances.
    const bool openingClear = statements.HasOpeningBalances();

    const double inventoryTurnoverLow = BenchmarkValue(B::kInventoryTurnoverLow, industry);
    const double inventoryTurnoverLimit = BenchmarkValue(B::kInventoryTurnoverWeaknessLimit, industry);
    const double receivableTurnoverLow = BenchmarkValue(B::kReceivableTurnoverLow, industry);
    const double receivableTurnoverHigh = BenchmarkValue(B::kReceivableTurnoverHigh, industry);
    const double grossMarginNorm = BenchmarkValue(B::kGrossMarginNorm, industry);
    const double netMarginNorm = BenchmarkValue(B::kNetMarginNorm, industry);
    const double advanceReceiptsNorm = BenchmarkValue(B::kAdvanceReceiptsShareNorm, industry);
    const double tradingAssetsNorm = BenchmarkValue(B::kTradingFinancialAssetShareNorm, industry);
    const double otherReceivablesNorm = BenchmarkValue(B::kOtherReceivablesShareNorm, industry);
    const double administrativeNorm = BenchmarkValue(B::kAdministrativeExpenseRatioNorm, industry);
    const double sellingNorm = BenchmarkValue(B::kSellingExpenseRatioNorm, industry);

    std::vector<std::vector<int>> groups(kGroupCount);
    // Group numbers start at 1 while the vector starts at 0.
    const auto add = [&groups](int group, int id) { groups[static_cast<size_t>(group - 1)].push_back(id); };

    // 1: revenue fell, by more than half or less.
    if (cumulativeClear && f.comparisonRevenue > 0.0 && f.revenue < f.comparisonRevenue
        && f.revenue > unit(20000.0, 2.0)) {
        // From 100 to 40 the decline is 0.6 and rule 19 holds; from 100 to 50 it is exactly 0.5
        // and rule 20 holds. The revenue floor above leaves a collapse to a tiny amount to rules
        // 21 and 22.
        const double decline = (f.comparisonRevenue - f.revenue) / f.comparisonRevenue;
        if (decline > 0.5)
            add(1, 19);
        else if (decline <= 0.5)
            add(1, 20);
    }
    // Picks up exactly where the floor of rules 19 and 20 ends, so it cannot hold together with
    // them. A negative revenue meets neither this rule nor 22.
    if (f.revenue > 0.0 && f.revenue <= unit(20000.0, 2.0))
        add(1, 21);
    if (f.revenue == 0.0)
        add(1, 22);
    if (f.revenue > smallFloor && f.revenue < f.operatingCost)
        add(1, 23);
    // Compares each expense with revenue on its own. Rule 37 below adds up selling, administrative
    // and finance expenses: with revenue 100 and expenses of 40, 40 and 30 this rule fails, but 37
    // holds because 110 exceeds 100.
    if (f.revenue > smallFloor
        && (f.revenue < f.sellingExpenses || f.revenue < f.administrativeExpenses || f.revenue < f.financeExpenses
            || f.revenue < f.researchExpenses))
        add(3, 24);
    if (f.otherGains > Single(0.6f) * f.revenue)
        add(1, 42);
    // Needs two signs at once: stock grew by more than about 30 percent, and turnover is no higher
    // than the midpoint of two industry limits. With limits of 2 and 4, a turnover of 3 or less
    // counts.
    if (openingClear && f.openingInventory > 0.0 && f.inventory > f.openingInventory && f.inventory > smallFloor
        && (f.inventory - f.openingInventory) / f.openingInventory > Single(0.3f)
        && f.operatingCost / f.averageInventory <= (inventoryTurnoverLow + inventoryTurnoverLimit) * 0.5)
        add(2, 25);
    if (cumulativeClear
        && ExpenseOutgrowsRevenue(f.sellingExpenses, f.comparisonSellingExpenses, f.revenue, f.comparisonRevenue,
                                  smallFloor))
        add(3, 26);
    if (cumulativeClear
        && ExpenseOutgrowsRevenue(f.administrativeExpenses, f.comparisonAdministrativeExpenses, f.revenue,
                                  f.comparisonRevenue, smallFloor))
        add(3, 27);
    // The 0.08 is eight percentage points on top of the norm, not 8 percent of it. A norm of 0.10
    // puts the limit at 0.18.
    if (f.revenue != 0.0 && f.sellingExpenses > smallFloor && f.sellingExpenses / f.revenue > sellingNorm + 0.08)
        add(3, 28);
    if (f.revenue != 0.0 && f.administrativeExpenses > smallFloor
        && f.administrativeExpenses / f.revenue > administrativeNorm + 0.08)
        add(3, 29);
    if (f.revenue != 0.0 && f.revenue < f.sellingExpenses + f.administrativeExpenses + f.financeExpenses)
        add(3, 37);
    if (cumulativeClear && f.researchExpenses > smallFloor && f.comparisonResearchExpenses > 0.0
        && f.researchExpenses < f.comparisonResearchExpenses
        && (f.comparisonResearchExpenses - f.researchExpenses) / f.comparisonResearchExpenses >= Single(0.3f))
        add(4, 30);
    if (f.revenue != 0.0 && f.researchExpenses > smallFloor && f.researchExpenses / f.revenue > 0.2)
        add(4, 31);
    if (f.currentAssets != 0.0 && f.otherReceivables > smallFloor
        && f.otherReceivables / f.currentAssets > otherReceivablesNorm + 0.1)
        add(5, 32);
    if (openingClear && f.openingOtherReceivables > 0.0 && f.otherReceivables > f.openingOtherReceivables
        && f.otherReceivables > smallFloor
        && (f.otherReceivables - f.openingOtherReceivables) / f.openingOtherReceivables > 0.5)
        add(5, 33);
    if (f.currentLiabilities != 0.0 && f.otherPayables > smallFloor
        && f.otherPayables / f.currentLiabilities > Single(0.45f))
        add(6, 35);
    // A slightly negative balance is tolerated. At minus 500 yuan nothing is reported, at minus
    // 1,500 yuan the rule holds. Rules 34, 61, 73 and 76 treat their own balances the same way,
    // partly with other limits.
    if (f.otherPayables < unit(-1000.0, -Single(0.1f)))
        add(6, 36);
    if (cumulativeClear && f.netProfit < 0.0 && f.comparisonNetProfit < 0.0)
        add(7, 38);
    if (f.cash < unit(100000.0, 10.0))
        add(7, 69);
    if (f.retainedProfit < unit(-500000.0, -50.0))
        add(7, 70);
    // Can hold together with rule 62, which asks for a larger negative equity but ignores cash.
    // They sit in different groups, so neither displaces the other.
    if (f.equity < 0.0 && f.cash < f.currentLiabilities)
        add(7, 74);
    // The absolute value keeps the rate positive when the opening was already a loss: from -100 to
    // -130 gives 0.3. An opening of 0 has no rate, so a fixed amount decides instead.
    if (openingClear && f.retainedProfit < f.openingRetainedProfit
        && ((f.openingRetainedProfit != 0.0
             && (f.openingRetainedProfit - f.retainedProfit) / std::fabs(f.openingRetainedProfit) > Single(0.2f))
            || (f.openingRetainedProfit == 0.0 && f.retainedProfit <= unit(-25000.0, -2.5))))
        add(8, 39);
    if (openingClear && f.equity < f.openingEquity && f.openingEquity > smallFloor
        && (f.openingEquity - f.equity) / std::fabs(f.openingEquity) > 0.25)
        add(8, 40);
    // Paid-in capital must still exceed the floor, so a capital that vanished altogether does not
    // count here.
    if (openingClear && f.paidInCapital < f.openingPaidInCapital && f.openingPaidInCapital != 0.0 && f.paidInCapital > smallFloor
        && (f.openingPaidInCapital - f.paidInCapital) / std::fabs(f.openingPaidInCapital) > Single(0.2f))
        add(8, 41);

    // Assets, liquidity and balances.
    if (f.fixedAssets == 0.0 && f.intangibleAssets == 0.0)
        add(9, 43);
    // The limit lies a fifth of the benchmark range below its midpoint. With 4 and 10 that is 7 -
    // 1.2 = 5.8. The check of receivablesSum comes first because the average is a divisor.
    if (f.receivablesSum != 0.0
        && f.revenue / f.averageReceivables
               < (receivableTurnoverLow + receivableTurnoverHigh) * 0.5
                     - (receivableTurnoverHigh - receivableTurnoverLow) / 5.0
        && f.inventory > smallFloor && f.receivables > smallFloor)
        add(9, 44);
    if (f.currentAssets != 0.0 && f.tradingFinancialAssets > smallFloor
        && f.tradingFinancialAssets / f.currentAssets > tradingAssetsNorm + Single(0.2f))
        add(9, 46);
    // Sets a balance sheet change beside an income statement change, hence both column flags.
    if (cumulativeClear && openingClear && f.openingFixedAssets > smallFloor && f.revenue > f.comparisonRevenue
        && f.fixedAssets < f.openingFixedAssets
        && (f.openingFixedAssets - f.fixedAssets) / std::fabs(f.openingFixedAssets) > Single(0.1f))
        add(9, 47);
    // A growth rate above 2.0 means the balance more than tripled: 20 to 70 gives 2.5.
    if (openingClear && f.fixedAssets > unit(50000.0, 5.0) && f.openingFixedAssets > 0.0 && f.fixedAssets > f.openingFixedAssets
        && (f.fixedAssets - f.openingFixedAssets) / f.openingFixedAssets > 2.0)
        add(9, 48);
    // No separate divisor check is needed. The closing value is above a positive floor and the
    // opening value is above the closing one, so the opening value is positive. Rules 57, 60 and
    // 67 rely on the same ordering.
    if (openingClear && f.longTermPrepaid > unit(50000.0, 5.0) && f.longTermPrepaid < f.openingLongTermPrepaid
        && (f.openingLongTermPrepaid - f.longTermPrepaid) / f.openingLongTermPrepaid > 0.3)
        add(18, 49);
    if (f.receivablesSum != 0.0 && cumulativeClear && openingClear && f.openingReceivables != 0.0 && f.comparisonRevenue != 0.0
        && f.receivables > f.openingReceivables && f.receivables > smallFloor
        && (f.receivables - f.openingReceivables) / std::fabs(f.openingReceivables) > Single(0.4f)) {
        // With an average of 100 and revenue down from 1,000 to 700, turnover goes from 10 to 7, a
        // fall of 0.3, and the rule holds.
        const double comparisonTurnover = f.comparisonRevenue / f.averageReceivables;
        const double turnover = f.revenue / f.averageReceivables;
        if (comparisonTurnover > turnover
            && (comparisonTurnover - turnover) / std::fabs(comparisonTurnover) > Single(0.2f))
            add(13, 45);
    }
    // Without a revenue there is no margin to fall short.
    if (f.revenue != 0.0 && f.grossMargin < grossMarginNorm - 0.1) {
        // Separates a weak gross margin that carries through to the net margin (50) from one that
        // does not (68). With a net norm of 0.08 the border is 0.05. The second comparison is
        // spelled out so that a NaN margin meets neither.
        if (f.netMargin < netMarginNorm - 0.03)
            add(10, 50);
        else if (f.netMargin >= netMarginNorm - 0.03)
            add(10, 68);
    }
    if (f.currentLiabilities != 0.0 && f.currentAssets / f.currentLiabilities < 1.0)
        add(11, 51);
    // Compares increases in amount, not rates: assets up by 20 against liabilities up by 50 is
    // enough.
    if (openingClear && f.currentLiabilities > f.openingCurrentLiabilities
        && f.currentAssets > f.openingCurrentAssets
        && f.currentAssets - f.openingCurrentAssets < f.currentLiabilities - f.openingCurrentLiabilities
        && f.currentLiabilities > smallFloor)
        add(11, 52);
    // Divisor not tested: IEEE arithmetic decides (a positive amount over 0 is +inf).
    if (f.currentLiabilities / f.totalLiabilities > Single(0.85f) && f.currentLiabilities < f.currentAssets
        && f.currentLiabilities > unit(100000.0, 10.0))
        add(11, 53);
    // Only reached in effect when the current ratio is above 1, so it excludes rule 51. Loans of
    // 200 count as 170, which exceeds cash of 150.
    if (f.currentLiabilities != 0.0 && f.currentAssets / f.currentLiabilities > 1.0
        && 0.85 * f.shortTermLoans > f.cash && f.shortTermLoans > smallFloor)
        add(11, 54);
    if (openingClear && f.openingCash > smallFloor && f.cash < f.openingCash
        && (f.openingCash - f.cash) / f.openingCash > Single(0.15f))
        add(11, 55);
    // Cash more than tripled although no profit, new capital or new debt accounts for it. The last
    // test asks whether falling assets could: cash from 100 to 700 rose by 600, and a third of
    // that, 200, must exceed the largest single decrease. It stands last so that the asset list is
    // walked only when all else holds.
    if (openingClear && f.cash > f.openingCash && f.openingCash > 0.0 && f.cash > unit(100000.0, 10.0)
        && (f.cash - f.openingCash) / f.openingCash > 2.0 && f.netProfit <= 0.0
        && f.capitalReserve + f.paidInCapital <= f.openingCapitalReserve + f.openingPaidInCapital
        && f.totalLiabilities <= f.openingTotalLiabilities
        && (f.cash - f.openingCash) / 3.0 > LargestAssetDecrease(statements))
        add(20, 56);
    if (openingClear && f.currentAssets < f.openingCurrentAssets && f.currentAssets >= unit(50000.0, 5.0)
        && (f.openingCurrentAssets - f.currentAssets) / f.openingCurrentAssets > Single(0.3f))
        add(11, 57);
    // Both current ratios are formed here, so both divisors are checked first. Assets of 200 over
    // 100 turning into 180 over 120 lowers the ratio from 2.0 to 1.5.
    if (openingClear && f.openingCurrentLiabilities != 0.0 && f.currentLiabilities != 0.0
        && f.openingAccountsPayable != 0.0
        && f.currentAssets / f.currentLiabilities < f.openingCurrentAssets / f.openingCurrentLiabilities
        && f.accountsPayable > smallFloor && f.accountsPayable > f.openingAccountsPayable
        && (f.accountsPayable - f.openingAccountsPayable) / std::fabs(f.openingAccountsPayable) > Single(0.2f))
        add(19, 58);
    // An opening of 0 gives +inf here, and the rule holds.
    if (openingClear && f.accountsPayable > smallFloor && f.accountsPayable > f.openingAccountsPayable
        && (f.accountsPayable - f.openingAccountsPayable) / std::fabs(f.openingAccountsPayable) > 0.25)
        add(19, 59);
    if (openingClear && f.accountsPayable > smallFloor && f.accountsPayable < f.openingAccountsPayable
        && (f.openingAccountsPayable - f.accountsPayable) / f.openingAccountsPayable > 0.5)
        add(19, 60);
    if (f.accountsPayable < unit(-1000.0, -Single(0.1f)))
        add(19, 61);
    if (f.otherReceivables < unit(-1000.0, -Single(0.1f)))
        add(5, 34);
    if (f.equity < unit(-10000.0, -1.0))
        add(11, 62);
    if (f.revenue != 0.0 && f.advanceReceipts > smallFloor
        && f.advanceReceipts / f.revenue > advanceReceiptsNorm + 0.1)
        add(12, 63);
    if (f.currentAssets != 0.0 && f.prepayments / f.currentAssets > Single(0.3f) && f.prepayments > smallFloor)
        add(17, 64);
    if (cumulativeClear && openingClear && f.openingReceivables != 0.0 && f.receivables > smallFloor
        && f.receivables > f.openingReceivables) {
        const double growth = (f.receivables - f.openingReceivables) / std::fabs(f.openingReceivables);
        // Stays false when revenue equals the comparison, or when it grew from a comparison of 0.
        // Otherwise a fall in revenue asks for over about 20 percent growth in receivables, and a
        // rise from 100 to 110 asks for over 15 percent.
        bool holds = false;
        if (f.comparisonRevenue > f.revenue)
            holds = growth > Single(0.2f);
        else if (f.comparisonRevenue < f.revenue && f.comparisonRevenue != 0.0)
            holds = growth > 1.5 * (f.revenue - f.comparisonRevenue) / std::fabs(f.comparisonRevenue);
        if (holds)
            add(9, 65);
    }
    // The absolute value covers both directions, so a steep fall that still leaves a large balance
    // meets this rule and rule 67 together.
    if (openingClear && f.openingReceivables != 0.0
        && std::fabs((f.receivables - f.openingReceivables) / f.openingReceivables) > Single(0.8f)
        && f.receivables > unit(100000.0, 10.0))
        add(13, 66);
    if (openingClear && f.receivables > smallFloor && f.receivables < f.openingReceivables
        && (f.openingReceivables - f.receivables) / f.openingReceivables > 0.5)
        add(13, 67);
    // The last quotient is earnings before interest and tax over interest. Interest of 20, a net
    // loss of 50 and no tax give -30 / 20 = -1.5, so the rule holds.
    if (openingClear && f.openingShortTermLoans != 0.0 && f.interestExpense != 0.0 && f.shortTermLoans > smallFloor
        && f.shortTermLoans > f.openingShortTermLoans
        && (f.shortTermLoans - f.openingShortTermLoans) / std::fabs(f.openingShortTermLoans) > 0.5
        && (f.interestExpense + f.netProfit + f.incomeTax) / f.interestExpense < 0.0)
        add(14, 71);
    // Current liabilities of 0 give +inf here, and the rule holds.
    if (openingClear && f.openingShortTermLoans == 0.0 && f.shortTermLoans >= unit(50000.0, 5.0)
        && f.shortTermLoans / f.currentLiabilities > Single(0.2f))
        add(11, 72);
    if (f.shortTermLoans < unit(-10000.0, -1.0))
        add(22, 73);
    if (openingClear && f.openingTaxesPayable <= 0.0 && f.taxesPayable > unit(1000.0, Single(0.1f)))
        add(15, 75);
    if (f.taxesPayable < unit(-100.0, -Single(0.01f)))
        add(15, 76);
    if (cumulativeClear && f.revenue <= f.comparisonRevenue && f.incomeTax > f.comparisonIncomeTax)
        add(16, 77);
    // Two zeros count as unchanged, so the floor on the current value is what keeps absent
    // investments from being reported as idle.
    const auto idle = [&](double opening, double current) {
        return openingClear && Unchanged(opening, current) && f.nonCurrentAssets != 0.0 && current > smallFloor;
    };
    if (idle(f.openingEquityInvestments, f.equityInvestments))
        add(21, 78);
    if (idle(f.openingDebtInvestments, f.debtInvestments))
        add(21, 79);
    if (idle(f.openingOtherDebtInvestments, f.otherDebtInvestments))
        add(21, 80);
    if (idle(f.openingOtherEquityInstruments, f.otherEquityInstruments))
        add(21, 81);
    if (idle(f.openingOtherNonCurrentFinancialAssets, f.otherNonCurrentFinancialAssets))
        add(21, 82);

    // The groups are moved from here, so add must not be called after this line.
    const std::vector<int> chosen = ChooseOnePerGroup(std::move(groups));
    ids.insert(ids.end(), chosen.begin(), chosen.end());
}
