#include "smarttax/engine/salary_bonus_optimizer.h"

#include "smarttax/engine/tax_tables.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace smarttax {

namespace {
const double kStep = 50;
const double kReach = 100;
const double kBounds[] = {0, 36000, 144000, 300000, 420000, 660000, 960000};
} // namespace

double RoundUpTo50(double x)
{
    const int64_t n = static_cast<int64_t>(x);
    const int64_t r = n % 50;
    if (r != 0)
        return static_cast<double>(n - r + 50);
    return x;
}

bool OptimizeSalaryBonusSplit(double total, double deductions, int months, double &monthlySalary,
                              double &bonus, double &lowestTax, double &salaryTax)
{
    if (months < 1)
        months = 1;
    if (total <= deductions) {
        monthlySalary = RoundUpTo50(total / months);
        bonus = 0;
        lowestTax = 0;
        salaryTax = 0;
        return true;
    }
    double floorSalary = RoundUpTo50(deductions / months);
    if (floorSalary == 0)
        floorSalary = 50;
    const double ceiling = total / months;

    lowestTax = std::numeric_limits<double>::infinity();
    salaryTax = 0;
    double chosen = deductions / months;
    bool flag = false;
    if (total < months * floorSalary) {
        double s = 0;
        double b = 0;
        double c = 0;
        double lower = 0;
        flag = CompareBonusTaxation(0, total - deductions, s, b, c, lower);
        lowestTax = lower;
        salaryTax = 0;
    } else {
        chosen = 0;
        flag = false;
    }

    QVector<double> anchors;
    anchors << floorSalary << ceiling;
    for (double z : kBounds)
        anchors << (deductions + z) / months << (total - z) / months;

    QVector<double> candidates;
    for (double v : anchors) {
        if (!std::isfinite(v) || v < floorSalary - kReach || v > ceiling + kReach)
            continue;
        const int64_t k = static_cast<int64_t>(std::floor((v - floorSalary) / kStep));
        for (int64_t i = std::max<int64_t>(k - 1, 0); i <= k + 2; ++i) {
            const double m = floorSalary + kStep * static_cast<double>(i);
            if (m <= ceiling)
                candidates << m;
        }
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    for (double m : candidates) {
        const double salary = months * m;
        double s = 0;
        double b = 0;
        double c = 0;
        double lower = 0;
        const bool together = CompareBonusTaxation(salary - deductions, total - salary, s, b, c, lower);
        if (lower < lowestTax) {
            lowestTax = lower;
            salaryTax = s;
            chosen = m;
            flag = together;
        }
    }
    monthlySalary = chosen;
    bonus = total - months * chosen;
    return flag;
}

} // namespace smarttax
