/*
 * Screens the balance of taxes payable against revenue, profit, surcharges and income tax, and
 * hands the findings to text writers. Read condenses the statement set into one Figures value,
 * Collect tests the rules on it and returns the codes that hold in five groups, and
 * TaxesPayableVsProfitRisk takes one code per non-empty group, trims the result to three and
 * routes each to a writer. Several rules can hold at once within a group, so a code that Collect
 * returns is a candidate and may not be reported.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/tax_risk_benchmarks.h"
#include "textengine/taxrisk/tax_risk_support.h"
#include "textengine/taxrisk/taxes_payable_profit.h"
#include "vavorari/statement/strip_measure_suffix.h"

#include <cmath>
#include <vector>

using namespace TaxesPayableProfit;

namespace {

// Returns the first nonzero amount in name order, so {0, 250} gives 250. A result of 0.0 means
// that no name gave a nonzero amount; callers cannot tell an absent line from one that is really
// zero.
double WithFallback(const FinancialStatementSet &set, std::initializer_list<const char *> names, bool opening)
{
    double value = 0.0;
    for (const char *name : names) {
        value = set.Amount(QString::fromUtf8(name), opening);
        if (value != 0.0)
            break;
    }
    return value;
}

Figures Read(const FinancialStatementSet &set, IndustryIndex industry, int taxpayerType, int enterpriseAttribute)
{
    Figures f;
    f.unit = set.unit;
    f.yuan = TaxRiskSupport::IsYuan(set.unit);
    const StatementFigures &figures = set.figures;
    f.clear = figures.HasComparisonPeriod();
    f.P = WithFallback(set, {"应交税费", "应交税金"}, true);
    f.C = WithFallback(set, {"应交税费", "应交税金"}, false);
    f.fixedAssets = WithFallback(set, {"固定资产", "固定资产账面价值", "固定资产合计", "固定资产净额"}, false);
    // Single-period rules use the value ReportingValue selects, while a and b below read the two
    // columns directly for period-against-period rules. REV and REVa are therefore not
    // interchangeable.
    auto current = [&figures](IncomeLine line) { return TaxRiskSupport::ReportingValue(figures, line); };
    f.REV = current(IncomeLine::Revenue);
    f.SURCH = current(IncomeLine::TaxesAndSurcharges);
    f.RND = current(IncomeLine::ResearchExpenses);
    f.TOTAL = current(IncomeLine::TotalProfit);
    f.TAX = current(IncomeLine::IncomeTaxExpense);
    auto a = [&figures](IncomeLine line) { return figures.Line(line).current; };
    auto b = [&figures](IncomeLine line) { return figures.Line(line).comparison; };
    f.NPa = a(IncomeLine::NetProfit);
    f.NPb = b(IncomeLine::NetProfit);
    f.REVa = a(IncomeLine::Revenue);
    f.REVb = b(IncomeLine::Revenue);
    f.SURCHa = a(IncomeLine::TaxesAndSurcharges);
    f.SURCHb = b(IncomeLine::TaxesAndSurcharges);
    f.TAXa = a(IncomeLine::IncomeTaxExpense);
    f.TAXb = b(IncomeLine::IncomeTaxExpense);
    f.TOTALa = a(IncomeLine::TotalProfit);
    f.TOTALb = b(IncomeLine::TotalProfit);
    f.payableFloor = BenchmarkValue(TaxRiskBenchmarks::kTaxesPayableRatioFloor, industry);
    f.burdenFloor = BenchmarkValue(TaxRiskBenchmarks::kIncomeTaxBurdenFloor, industry);
    f.burdenCeiling = BenchmarkValue(TaxRiskBenchmarks::kIncomeTaxBurdenCeiling, industry);
    f.generalTaxpayer = taxpayerType == 1;
    f.smallMicro = enterpriseAttribute == 0;
    f.periodWord = StripMeasureSuffix(f.clear ? figures.currentLabel : figures.comparisonLabel);
    return f;
}

// The codes of the rules that hold, by group.
std::vector<std::vector<int>> Collect(const Figures &f)
{
    const double kThirty = static_cast<double>(0.3f);
    // The limits used when the unit is not yuan are the yuan limits divided by 10,000: 10 becomes
    // 0.001 here, and 50,000 becomes 5 further down.
    const double smallBalance = f.yuan ? 10.0 : static_cast<double>(0.001f);
    std::vector<std::vector<int>> groups(5);
    auto add = [&groups](int group, int code) { groups[static_cast<size_t>(group - 1)].push_back(code); };
    const double P = f.P;
    const double C = f.C;

    // The floor is tested on the smaller balance, which keeps tiny amounts from producing huge
    // percentages and makes both balances positive. A fall from 100 to 70 is not enough; 100 to 69
    // gives 0.31 and fires.
    if (P != 0 && C != 0 && P > C && (P - C) / std::fabs(P) > kThirty && C >= smallBalance)
        add(1, PayableSharpDrop);
    if (P != 0 && C != 0 && C > P && (C - P) / std::fabs(P) > kThirty && P >= smallBalance)
        add(1, PayableSharpRise);
    // These rules need both income columns. The sharp-change rules above compare opening and
    // closing balances, so they run without a comparison period.
    if (f.clear) {
        if (f.NPa > 0 && f.NPb != 0 && f.NPa > f.NPb && P > C)
            add(2, ProfitUpPayableDown);
        else if (f.NPa != 0 && f.NPb != 0 && f.NPb > f.NPa && C > P)
            add(2, ProfitDownPayableUp);
    }
    if (f.REV >= (f.yuan ? 50000.0 : 5.0) && f.SURCH == 0)
        add(3, ZeroSurchargesWithRevenue);
    if (f.SURCH > 0 && f.REV > 0 && f.SURCH / f.REV < 0.0015)
        add(3, SurchargesTooLow);
    // The order matters, since at most one code may come from this chain: -5 to -8 is widening, -8
    // to -5 is a negative closing balance, and -5 to 2 is a negative opening one.
    if (P < 0 && C < P)
        add(5, NegativePayableWidening);
    else if (C < 0)
        add(5, NegativeClosingPayable);
    else if (P < 0)
        add(5, NegativeOpeningPayable);
    if (C > 0 && f.REV > 0 && C / f.REV < f.payableFloor)
        add(2, PayableShareBelowIndustry);
    if (f.clear && P > C && f.SURCHa > f.SURCHb && f.TAXa > f.TAXb && P != 0 && f.SURCHb != 0 && f.TAXb != 0)
        add(2, PayableDownTaxesUp);
    if (f.clear && C > P && f.SURCHb > f.SURCHa && f.TAXb > f.TAXa && P != 0 && f.SURCHb != 0 && f.TAXb != 0)
        add(2, TaxesDownPayableUp);
    // Compares growth rates: payable from 100 to 150 is 0.5, revenue from 1000 to 1200 is 0.2, so
    // the rule fires. The nonzero checks must come before the divisions, and fabs keeps a negative
    // base from flipping the sign.
    if (f.clear && C > P && f.REVa > f.REVb && P != 0 && f.REVb != 0 &&
        (C - P) / std::fabs(P) > (f.REVa - f.REVb) / std::fabs(f.REVb))
        add(2, PayableRiseAboveRevenue);
    if (f.clear && P > C && f.REVb > f.REVa && P != 0 && f.REVb != 0 &&
        (P - C) / std::fabs(P) > (f.REVb - f.REVa) / std::fabs(f.REVb))
        add(2, PayableDropBeyondRevenue);
    if (f.clear && C > P && f.NPb > f.NPa && P != 0 && f.NPb != 0 &&
        (C - P) / std::fabs(P) > (f.NPb - f.NPa) / std::fabs(f.NPb))
        add(2, PayableRiseBeyondProfitDrop);
    if (f.clear && P > C && f.NPa > f.NPb && P != 0 && f.NPb != 0 &&
        (P - C) / std::fabs(P) > (f.NPa - f.NPb) / std::fabs(f.NPb))
        add(2, PayableDropBeyondProfitRise);
    if (f.REV != 0 && f.TAX > 0) {
        const double burden = f.TAX / f.REV;
        if (burden < f.burdenFloor)
            add(4, IncomeTaxBurdenLow);
        if (burden > f.burdenCeiling)
            add(4, IncomeTaxBurdenHigh);
    }
    if (f.TOTAL < 0 && f.TAX > 0)
        add(4, LossWithPositiveIncomeTax);
    if (f.TAX < 0)
        add(4, IncomeTaxExpenseNegative);
    if (C > 0 && C <= 1000)
        add(1, PayableNearlyCleared);
    // Overlaps with ZeroSurchargesWithRevenue: at 60,000 yuan both codes enter group 3, at 20,000
    // only this one.
    if (f.REV > (f.yuan ? 10000.0 : 1.0) && f.SURCH == 0)
        add(3, ZeroSurchargesNoVat);
    if (f.TOTAL != 0 && f.TAX == 0)
        add(4, ZeroIncomeTax);
    return groups;
}

} // namespace

// Returns false with the output lists untouched when no rule holds, and true once the writers have
// run.
bool TaxRiskTexts::TaxesPayableVsProfitRisk(const FinancialStatementSet &statements, QStringList &titles,
                                            QStringList &descriptions, QList<QStringList> &points,
                                            IndustryIndex industry, int taxpayerType, int enterpriseAttribute)
{
    const Figures figures = Read(statements, industry, taxpayerType, enterpriseAttribute);
    std::vector<int> findings;
    for (const std::vector<int> &group : Collect(figures)) {
        // PickIndex gets the last valid index, so the empty check must come first or it would
        // receive -1.
        if (!group.empty())
            findings.push_back(group.at(static_cast<size_t>(PickIndex(static_cast<int>(group.size()) - 1))));
    }
    if (findings.empty())
        return false;
    // At most five findings arrive, so up to two are dropped; erase keeps the rest in group order.
    while (findings.size() > 3)
        findings.erase(findings.begin() + PickIndex(static_cast<int>(findings.size()) - 1));
    for (int code : findings) {
        // Routing relies on the numeric order of the enum, so inserting or moving codes can send
        // one to the wrong writer.
        const bool changes = code <= ProfitDownPayableUp || code == PayableNearlyCleared ||
                             (code >= PayableShareBelowIndustry && code <= PayableDropBeyondProfitRise);
        if (changes)
            WriteGroupOneAndTwo(figures, code, titles, descriptions, points);
        else
            WriteGroupsThreeToFive(figures, code, titles, descriptions, points);
    }
    return true;
}
