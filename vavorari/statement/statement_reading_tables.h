#pragma once

#include <QVector>

#include <algorithm>
#include <limits>

// What the search over a group's readings walks: for the lines that move
// the sums searched (the active lines), each taking its options in one
// order (the first its reading before any move), what each option adds
// beyond the first to each sum searched and what it costs beyond it; the
// sums' residuals under the first options and those options' cost; the
// sum the lines move most, which the searches sort and look up by. Built
// for one set of sums of a group (ReadingGroup::Search). Pure.

constexpr qint64 kNoCost = std::numeric_limits<qint64>::max();
// The figures a listed half may hold (readings times sums).
constexpr qint64 kHalfFigures = qint64(1) << 22;

inline qint64 Magnitude(qint64 value)
{
    return value < 0 ? -value : value;
}

// Whether one reading comes before another in the lines' order: its first
// line that differs keeps the earlier option.
inline bool Before(const QVector<int> &a, const QVector<int> &b)
{
    return std::lexicographical_compare(a.cbegin(), a.cend(), b.cbegin(), b.cend());
}

struct SearchTables
{
    QVector<int> active;             // the group's lines moving a sum searched
    QVector<QVector<int>> allowed;   // per active line: its options tried, the first its own
    QVector<qint64> step;            // per active line, option tried and sum: what it adds beyond the first
    QVector<qint64> stepCost;        // per active line and option tried: what it costs beyond the first
    QVector<int> stepAt;             // per active line: its first option's place in stepCost
    QVector<qint64> residual;        // per sum searched: its figure less the first options
    QVector<qint64> tolerance;       // per sum searched
    qint64 baseCost = 0;             // what the first options cost
    int key = 0;                     // the sum searched the lines move most

    int Dims() const { return residual.size(); }
    int Active() const { return active.size(); }
    int Options(int a) const { return allowed.at(a).size(); }
    qint64 Delta(int a, int digit, int dim) const { return step.at((stepAt.at(a) + digit) * Dims() + dim); }
    qint64 StepCost(int a, int digit) const { return stepCost.at(stepAt.at(a) + digit); }
    // Every sum searched holds with these residuals.
    bool FitsAll(const QVector<qint64> &residuals) const;
    // The next reading of a half of the active lines: an odometer over their
    // options, the first line the lowest digit, with what it adds to each
    // sum searched and what it costs.
    void Next(int from, int to, QVector<int> *digits, QVector<qint64> *sums, qint64 *cost) const;
    // The digits of a half's reading, by its code (its first line the
    // lowest digit).
    void Digits(qint64 code, int from, int to, QVector<int> *out) const;
};
