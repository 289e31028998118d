#include "smarttax/calculators/candidate_grid.h"

#include <algorithm>
#include <cmath>

namespace smarttax {

namespace {

const double kBracketEdges[] = {0, 36000, 144000, 300000, 420000, 660000, 960000};

} // namespace

void CandidateGrid::AddNear(double anchor)
{
    if (!std::isfinite(anchor) || anchor < lower - 2 * step || anchor > upper + 2 * step)
        return;
    const double q = (anchor - lower) / step;
    const qint64 k0 = static_cast<qint64>(std::floor(q));
    qint64 first = k0 - 1;
    qint64 last = k0 + 2;
    if (exact) {
        first = q - k0 <= 0.00000001 ? k0 - 1 : k0;
        last = (k0 + 1) - q <= 0.00000001 ? k0 + 2 : k0 + 1;
    }
    for (qint64 k = std::max<qint64>(first, 0); k <= last; ++k) {
        const double point = lower + k * step;
        if (point <= upper)
            points << point;
    }
}

QList<double> CandidateGrid::Finished() const
{
    QList<double> sorted = points;
    std::sort(sorted.begin(), sorted.end());
    QList<double> unique;
    for (double point : sorted) {
        if (unique.isEmpty() || unique.last() != point)
            unique << point;
    }
    return unique;
}

QList<double> CandidateAmountGrid(double lower, double upper, double offset, double total, int divisor)
{
    CandidateGrid grid{lower, upper, 50, false, {}};
    grid.AddNear(lower);
    grid.AddNear(upper);
    const double d = static_cast<double>(divisor);
    for (double edge : kBracketEdges) {
        grid.AddNear((edge - offset) / d);
        grid.AddNear((total - edge) / d);
    }
    return grid.Finished();
}

QList<double> IntermediaryCandidates(double upper, double total)
{
    CandidateGrid grid{0, upper, 50, false, {}};
    grid.AddNear(0);
    grid.AddNear(upper);
    for (double edge : kBracketEdges) {
        grid.AddNear(edge);
        grid.AddNear(total - edge);
    }
    return grid.Finished();
}

QList<double> SalaryBonusCandidates(double upper, double pivot, double offset, double lessA, double lessB,
                                    int multiplier)
{
    CandidateGrid grid{0, upper, 600, false, {}};
    grid.AddNear(0);
    grid.AddNear(upper);
    grid.AddNear(pivot);
    grid.AddNear(pivot - 3000000);
    for (double e : kBracketEdges) {
        grid.AddNear(multiplier * e);
        for (double f : kBracketEdges)
            grid.AddNear(multiplier * (e + f) + (offset - lessA - lessB));
        grid.AddNear(multiplier * e + (offset - lessA));
    }
    QList<double> list = grid.Finished();
    if (list.isEmpty() || list.last() != upper)
        list << upper;
    return list;
}

} // namespace smarttax
