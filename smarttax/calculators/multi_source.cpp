#include "smarttax/calculators/multi_source.h"

#include "smarttax/calculators/calculators.h"
#include "smarttax/calculators/candidate_grid.h"
#include "smarttax/calculators/comparison_lines.h"
#include "smarttax/engine/salary_bonus_optimizer.h"
#include "smarttax/engine/tax_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace smarttax {

namespace {

const double kRates[] = {0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45};
const double kEdges[] = {0, 36000, 144000, 300000, 420000, 660000, 960000};

double V(const CalculatorValues &values, const char *key)
{
    return values.value(QLatin1String(key), 0);
}

} // namespace

const QList<double> &TaxBoundOffsets()
{
    static const QList<double> offsets = [] {
        QList<double> list;
        for (double rate : kRates) {
            double comprehensive = 0, bonus = 0;
            for (double edge : kEdges) {
                comprehensive = std::max(comprehensive, rate * edge - AnnualComprehensiveIncomeTax(edge));
                bonus = std::max(bonus, rate * edge - AnnualBonusSeparateTax(edge));
            }
            list << comprehensive + bonus;
        }
        return list;
    }();
    return offsets;
}

double IncomeSourceComparison::LaborIncomeSourceTax(double labour) const
{
    double taxable = 0, expense = 0, vat = 0, surcharge = 0, tax = 0;
    LaborRemunerationTaxHalfSurcharge(labour / payments, region, taxable, expense, vat, surcharge, tax);
    return payments * taxable;
}

double IncomeSourceComparison::LaborPaymentsVat(double labour) const
{
    double taxable = 0, expense = 0, vat = 0, surcharge = 0, tax = 0;
    LaborRemunerationTaxHalfSurcharge(labour / payments, region, taxable, expense, vat, surcharge, tax);
    return payments * (vat + surcharge);
}

double IncomeSourceComparison::LowerBound(double labour) const
{
    const double base = income - labour + LaborIncomeSourceTax(labour) - deductions;
    double bound = 0;
    const QList<double> &offsets = TaxBoundOffsets();
    for (int i = 0; i < offsets.size(); ++i)
        bound = std::max(bound, kRates[i] * base - offsets.at(i));
    return LaborPaymentsVat(labour) + bound;
}

bool IncomeSourceComparison::EvaluateIncomeSourceSplit(double &lo, double &hi) const
{
    const double threshold = best + 0.00001;
    const double lo0 = lo, hi0 = hi;
    const auto base = [&](double x) { return income - x + LaborIncomeSourceTax(x) - deductions; };
    const QList<double> &offsets = TaxBoundOffsets();
    for (int i = 0; i < offsets.size(); ++i) {
        const double blo = kRates[i] * base(lo0) - offsets.at(i) + LaborPaymentsVat(lo0);
        const double bhi = kRates[i] * base(hi0) - offsets.at(i) + LaborPaymentsVat(hi0);
        if (threshold < std::min(blo, bhi))
            return false;
        if (threshold < std::max(blo, bhi)) {
            const double h = lo0 + (threshold - blo) * (hi0 - lo0) / (bhi - blo);
            if (blo > bhi)
                lo = std::max(lo, h - 0.00001);
            else
                hi = std::min(hi, h + 0.00001);
        }
    }
    return hi >= lo;
}

void CalculateMultiSourceIncome(const CalculatorValues &values, QStringList &lines, QString &error)
{
    const double g = V(values, "gross");
    const double social = V(values, "social");
    const double fund = V(values, "fund");
    if (g == 0) {
        error = Utf("请输入年收入总额");
        return;
    }
    if (12 * social + 12 * fund > g) {
        error = Utf("总收入不足以负担社保和公积金");
        return;
    }
    IncomeSourceComparison cmp;
    cmp.payments = V(values, "laborPayment") == 0 ? 1 : 12;
    cmp.region = static_cast<int>(V(values, "region"));
    cmp.income = g;
    cmp.deductions = 12 * social + 60000 + 12 * fund + 12 * V(values, "special");
    const int floorKind = static_cast<int>(V(values, "salaryFloor"));
    const double floor = floorKind == 0 ? social + fund : V(values, "minimumSalary");
    const double floor50 = RoundUpTo50(floor);
    const double limit = g - 12 * (social + fund);
    const int c = cmp.payments;
    const double d = cmp.deductions;
    const auto T = [&](double x) { return cmp.LaborIncomeSourceTax(x); };
    const auto cost = [&](double x, double s) {
        return cmp.LaborPaymentsVat(x) + AnnualComprehensiveIncomeTax(12 * s + T(x) - d)
               + AnnualBonusSeparateTax(g - 12 * s - x);
    };

    double labour = 0, salary = 0, vat = 0, surcharge = 0, tax = 0;
    bool combined = false;
    if (d >= g) {
        salary = RoundUpTo50(g / 12);
    } else {
        // Step 1: an upper bound from the floor salary with the bonus at a bracket edge.
        double upper = std::numeric_limits<double>::infinity();
        for (double edge : kEdges) {
            const double x0 = std::floor((g - 12 * floor50 - edge) / 50) * 50;
            for (double x : {x0, x0 + 50}) {
                if (x < 0 || (g - x) / 12 < social + fund || g - 12 * floor50 - x < 0)
                    continue;
                upper = std::min(upper, cost(x, floor50));
            }
        }
        // Step 2: labour intervals between the breakpoints that may still beat it.
        const double breaks[] = {0, 800.0 * c, 1010.0 * c, 4040.0 * c, 101000.0 * c};
        cmp.best = upper;
        QList<QPair<double, double>> intervals;
        for (int i = 0; i < 5; ++i) {
            const double start = breaks[i];
            const double end = i == 4 ? limit : std::min(breaks[i + 1], limit);
            if (!(start < end))
                continue;
            double lo = std::floor(start / 50) * 50 + 50;
            double hi = std::ceil(end / 50) * 50 - 50;
            if (lo <= hi && cmp.EvaluateIncomeSourceSplit(lo, hi))
                intervals << qMakePair(lo, hi);
        }
        // Step 3: labour candidates in twelve classes of step 600.
        QList<double> candidates;
        for (int k = 0; k < 12; ++k) {
            const double offset = 50.0 * k;
            CandidateGrid grid{offset, limit, 600, true, {}};
            grid.AddNear(offset);
            grid.AddNear(limit);
            grid.AddNear(g - 12 * floor50);
            for (double b : breaks) {
                const double steps = (b - offset) / 600;
                if (b >= offset && steps == std::floor(steps) && b <= limit)
                    candidates << b;
            }
            for (const auto &interval : intervals) {
                double a = offset + std::ceil((interval.first - offset) / 600) * 600;
                if (a < offset)
                    a = offset;
                const double b = offset + std::floor((interval.second - offset) / 600) * 600;
                if (a > b)
                    continue;
                CandidateGrid inner{a, b, 600, true, {}};
                inner.AddNear(a);
                inner.AddNear(b);
                const double ta = T(a), tb = T(b);
                for (double edge : kEdges) {
                    if (ta == tb)
                        break;
                    for (double target : {d + edge - 12 * floor50, d + edge - 12 * floor}) {
                        if (target >= std::min(ta, tb) && target <= std::max(ta, tb))
                            inner.AddNear(a + (target - ta) * (b - a) / (tb - ta));
                    }
                }
                const double ra = a - ta, rb = b - tb;
                for (double edge2 : kEdges) {
                    const double dd = g - 12 * floor50 - offset;
                    const double m = std::floor((dd - edge2) / 600) * 600;
                    const double p = dd - m;
                    for (double q : {p - 600, p, p + 600}) {
                        inner.AddNear(g - 12 * floor50 - q);
                        if (ra == rb)
                            continue;
                        for (double edge3 : kEdges) {
                            const double target = g - d - edge3 - q;
                            if (target >= std::min(ra, rb) && target <= std::max(ra, rb))
                                inner.AddNear(a + (target - ra) * (b - a) / (rb - ra));
                        }
                    }
                }
                candidates << inner.Finished();
            }
            candidates << grid.Finished();
        }
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

        // Step 4: salaries near the bracket edges for each labour amount still in reach.
        double best = std::numeric_limits<double>::infinity();
        for (double x : candidates) {
            if ((g - x) / 12 < social + fund)
                break;
            const double tx = T(x);
            if (cmp.LowerBound(x) > std::min(upper, best) + 0.00001)
                continue;
            if (12 * floor50 + x <= g) {
                const double rest = g - x;
                const int top = static_cast<int>(std::floor((rest / 12 - floor50) / 50));
                QList<int> steps;
                for (int e = 0; e <= 6; ++e) {
                    const int loJ = e == 6 ? 0 : std::max(static_cast<int>(std::ceil(((rest - kEdges[e + 1]) / 12 - floor50) / 50)), 0);
                    const int hiJ = e == 0 ? top
                                           : std::min(static_cast<int>(std::ceil(((rest - kEdges[e]) / 12 - floor50) / 50)) - 1, top);
                    if (loJ > hiJ)
                        continue;
                    int star = static_cast<int>(std::ceil(((kEdges[e] - (tx - d)) / 12 - floor50) / 50));
                    star = std::min(std::max(star, loJ), hiJ);
                    for (int j = std::max(star - 1, 0); j <= std::min(star + 1, top); ++j)
                        steps << j;
                }
                std::sort(steps.begin(), steps.end());
                steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
                for (int j : steps) {
                    const double s = floor50 + 50.0 * j;
                    const double total = cost(x, s);
                    if (total < best) {
                        best = total;
                        labour = x;
                        salary = s;
                        combined = false;
                    }
                }
            } else {
                const double total = cmp.LaborPaymentsVat(x) + AnnualComprehensiveIncomeTax(tx + 12 * floor - d);
                if (total < best) {
                    best = total;
                    labour = x;
                    salary = floor;
                    combined = true;
                }
            }
        }
        double taxable = 0, expense = 0, withheld = 0;
        LaborRemunerationTaxHalfSurcharge(labour / c, cmp.region, taxable, expense, vat, surcharge, withheld);
        vat *= c;
        surcharge *= c;
        const double bonus = g - 12 * salary - labour;
        tax = AnnualComprehensiveIncomeTax(12 * salary + T(labour) - d) + (combined ? 0 : AnnualBonusSeparateTax(bonus));
    }
    const double bonus = d >= g ? 0 : g - 12 * salary - labour;
    const double total = tax + vat + surcharge;
    lines << AmountLine("在其他单位领取的劳务报酬总额：", labour, "#ef63fc") << AmountLine("劳务报酬缴增值税：", vat, "#e8e810")
          << AmountLine("劳务报酬缴附加税：", surcharge, "#e8e810") << QString()
          << AmountLine("在某一家单位领取月工资：", salary, "#ef63fc");
    if (bonus <= 0)
        lines << Utf("<p>年终奖：<strong style=\"color:#ef63fc;\">") + Two(bonus) + Utf("</strong> 元</p>");
    else
        lines << Utf("<p>年终奖：<strong style=\"color:#ef63fc;\">") + Two(bonus) + Utf("</strong> 元 ")
                     + NoteSpan(Utf(combined ? "(合并计税)" : "(单独计税)")) + Utf("</p>");
    lines << QString()
          << Utf("<p>合计缴纳个税：<strong style=\"color:#e8e810;\">") + Two(tax) + Utf("</strong> 元 ")
                 + NoteSpan(Utf("(劳务报酬+工资+年终奖3部分的个税相加)")) + Utf("</p>")
          << Utf("<p>合计缴税：<strong style=\"color:#e8e810;\">") + Two(total) + Utf("</strong> 元 ")
                 + NoteSpan(Utf("(增值税+附加税+个税)")) + Utf("</p>")
          << RateLine("综合税负率：", total / g * 100, "#f4550c")
          << Utf("<p>税后年收入：<strong style=\"color:#e3dfdc;\">") + Two(g - 12 * (social + fund) - total) + Utf("</strong> 元 ")
                 + NoteSpan(Utf("(扣除掉增值税、附加税、社保、公积金、个税后到手的部分)")) + Utf("</p>");
}

} // namespace smarttax
