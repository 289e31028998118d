#include "vavorari/statement/statement_reading_moves.h"

#include <array>
#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// Past the full search, the move sets listed and sorted, and those walked
// against them: about seven lines moved among forty, five among sixty.
constexpr qint64 kListedMoveSets = qint64(1) << 15;
constexpr qint64 kWalkedMoveSets = qint64(1) << 18;
constexpr int kMostMovesOfOneSum = 3;
constexpr int kMostMovesEachSide = 6;

class MoveSetSearch
{
public:
    MoveSetSearch(const SearchTables &tables, bool oneSum) : t(tables), m_oneSum(oneSum) {}

    void Search(QVector<int> *found, qint64 *bestCost, bool *complete) const;

private:
    // How many sets of up to k moves there are, k = 0 …, capped.
    QVector<qint64> SetCounts() const
    {
        // The coefficients of the product over the lines of 1 + (options - 1)x.
        QVector<qint64> ways{1};
        const qint64 cap = kWalkedMoveSets * 4;
        for (int a = 0; a < t.Active(); ++a) {
            ways.append(0);
            for (int k = ways.size() - 1; k > 0; --k)
                ways[k] = std::min(cap, ways.at(k) + ways.at(k - 1) * (t.Options(a) - 1));
        }
        QVector<qint64> upTo;
        qint64 total = 0;
        for (const qint64 count : ways) {
            total = std::min(cap, total + count);
            upTo.append(total);
        }
        return upTo;
    }

    // The most moves a set can make and have a sum hold, where every move
    // takes that sum the same way (a company's lines in or out of one
    // total): -1 for none at all, a large number where no sum bounds it.
    int MostMovesHolding() const
    {
        int most = std::numeric_limits<int>::max();
        for (int i = 0; i < t.Dims(); ++i) {
            qint64 smallest = -1;
            int sign = 0;
            bool bounded = true;
            for (int a = 0; a < t.Active() && bounded; ++a) {
                for (int x = 1; x < t.Options(a) && bounded; ++x) {
                    const qint64 delta = t.Delta(a, x, i);
                    const int s = delta > 0 ? 1 : (delta < 0 ? -1 : 0);
                    if (s == 0 || (sign != 0 && s != sign)) {
                        bounded = false;
                        break;
                    }
                    sign = s;
                    smallest = smallest < 0 ? Magnitude(delta) : std::min(smallest, Magnitude(delta));
                }
            }
            if (!bounded || smallest <= 0)
                continue;
            const qint64 reach = sign * t.residual.at(i) + t.tolerance.at(i);
            if (reach < 0)
                return -1;
            most = int(std::min<qint64>(most, reach / smallest));
        }
        return most;
    }

    // A set of moves: lines taken off their first option, by their places
    // in the walk's order.
    struct MoveSet
    {
        std::array<qint16, kMostMovesEachSide> line{};
        std::array<qint16, kMostMovesEachSide> digit{};
        int size = 0;
        qint64 cost = 0;
    };

    // Every set of up to most moves (one option per line), the lines taken
    // in m_walk's order, each handed to visit with what it adds to each sum
    // searched; where alive says no set it grows into can hold (the set,
    // what it adds, the first place it may take next), neither it nor they
    // are walked; where past says none it grows into from a place on can
    // (the set, what it adds, the place), no more of them are.
    template <typename Alive, typename Past, typename Visit>
    void WalkMoveSets(int most, const Alive &alive, const Past &past, const Visit &visit) const
    {
        const int d = t.Dims();
        const int n = t.Active();
        const qint64 *const steps = t.step.constData();
        MoveSet current;
        QVector<qint64> sums(d, 0);
        qint64 *const added = sums.data();
        const auto walk = [&](const auto &self, int from) -> void {
            if (!alive(current, static_cast<const qint64 *>(added), from))
                return;
            visit(current, static_cast<const qint64 *>(added));
            if (current.size == most)
                return;
            for (int p = from; p < n; ++p) {
                if (past(current, static_cast<const qint64 *>(added), p))
                    break;
                const int a = m_walk.at(p);
                for (int x = 1; x < t.Options(a); ++x) {
                    const qint64 *const step = steps + (t.stepAt.at(a) + x) * d;
                    current.line[current.size] = qint16(p);
                    current.digit[current.size] = qint16(x);
                    ++current.size;
                    current.cost += t.StepCost(a, x);
                    for (int i = 0; i < d; ++i)
                        added[i] += step[i];
                    self(self, p + 1);
                    for (int i = 0; i < d; ++i)
                        added[i] -= step[i];
                    current.cost -= t.StepCost(a, x);
                    --current.size;
                }
            }
        };
        walk(walk, 0);
    }

    // Per sum searched whose every move takes it one way (a company's lines
    // in or out of one total): that way, and the most up to `most` moves
    // can take it so among the lines before a place of the walk and among
    // those from it on (per place, count and sum), and the least `fewest`
    // moves before a place take it (per place and sum; -1 where there are
    // not so many lines). A set that has passed such a sum, or cannot reach
    // it with the moves left, grows into no reading.
    struct Reach
    {
        QVector<int> way;  // per sum searched: 1, -1, or 0 where moves take it both ways
        int most = 0;
        QVector<qint64> before;
        QVector<qint64> after;
        QVector<qint64> least;
        QVector<qint64> top;  // per place and sum: the most a move of the line there takes it

        qint64 Before(int place, int count, int dim, int d) const
        {
            return before.at((place * (most + 1) + count) * d + dim);
        }
        qint64 After(int place, int count, int dim, int d) const
        {
            return after.at((place * (most + 1) + count) * d + dim);
        }
    };

    Reach ReachOf(int most, int fewest) const
    {
        const int d = t.Dims();
        const int n = t.Active();
        Reach reach;
        reach.most = most;
        reach.way.fill(0, d);
        reach.before.fill(0, (n + 1) * (most + 1) * d);
        reach.after.fill(0, (n + 1) * (most + 1) * d);
        reach.least.fill(-1, (n + 1) * d);
        reach.top.fill(0, (n + 1) * d);
        for (int i = 0; i < d; ++i) {
            bool up = true;
            bool down = true;
            for (int a = 0; a < n; ++a) {
                for (int x = 1; x < t.Options(a); ++x) {
                    up = up && t.Delta(a, x, i) >= 0;
                    down = down && t.Delta(a, x, i) <= 0;
                }
            }
            if (!up && !down)
                continue;
            const int way = up ? 1 : -1;
            reach.way[i] = way;
            const auto gain = [&](int p) {
                const int a = m_walk.at(p);
                qint64 top = 0;
                for (int x = 1; x < t.Options(a); ++x)
                    top = std::max(top, way * t.Delta(a, x, i));
                return top;
            };
            // The largest gains of the lines passed, largest first.
            const auto fill = [&](QVector<qint64> *table, int first, int last, int step) {
                QVector<qint64> largest;
                for (int p = first; p != last; p += step) {
                    const int place = step > 0 ? p + 1 : p;
                    const qint64 g = gain(p);
                    const auto at = std::upper_bound(largest.cbegin(), largest.cend(), g, std::greater<qint64>());
                    largest.insert(int(at - largest.cbegin()), g);
                    if (largest.size() > most)
                        largest.removeLast();
                    qint64 sum = 0;
                    for (int m = 1; m <= most; ++m) {
                        sum += m <= largest.size() ? largest.at(m - 1) : 0;
                        (*table)[(place * (most + 1) + m) * d + i] = sum;
                    }
                }
            };
            for (int p = 0; p < n; ++p)
                reach.top[p * d + i] = gain(p);
            fill(&reach.before, 0, n, 1);
            fill(&reach.after, n - 1, -1, -1);
            QVector<qint64> smallest;  // the least moves of the lines passed, least first
            if (fewest == 0)
                reach.least[i] = 0;
            for (int p = 0; p < n && fewest > 0; ++p) {
                // A line held to its one option makes no move.
                const int a = m_walk.at(p);
                qint64 g = std::numeric_limits<qint64>::max();
                for (int x = 1; x < t.Options(a); ++x)
                    g = std::min(g, way * t.Delta(a, x, i));
                if (t.Options(a) > 1)
                    smallest.insert(int(std::upper_bound(smallest.cbegin(), smallest.cend(), g) - smallest.cbegin()),
                                    g);
                if (smallest.size() > fewest)
                    smallest.removeLast();
                if (smallest.size() == fewest)
                    reach.least[(p + 1) * d + i] = std::accumulate(smallest.cbegin(), smallest.cend(), qint64(0));
            }
        }
        return reach;
    }

    // What a set adds leaves each sum one way short of holding by at most
    // reach more (-1: it has passed it already).
    bool Short(const Reach &reach, const qint64 *added, int dim, qint64 reachable) const
    {
        const qint64 need = reach.way.at(dim) * (t.residual.at(dim) - added[dim]);
        const qint64 tolerance = t.tolerance.at(dim);
        return need >= -tolerance && need - tolerance <= reachable;
    }

    const SearchTables &t;
    bool m_oneSum = false;
    mutable QVector<int> m_walk;  // the active lines in the order move sets take them
};

} // namespace

void MoveSetSearch::Search(QVector<int> *found, qint64 *bestCost, bool *complete) const
{
    const int d = t.Dims();
    const QVector<qint64> counts = SetCounts();
    int listed = 0;
    while (listed + 1 < counts.size() && listed < kMostMovesEachSide && counts.at(listed + 1) <= kListedMoveSets
           && counts.at(listed + 1) * d <= kHalfFigures)
        ++listed;
    int walked = 0;
    while (walked + 1 < counts.size() && walked < kMostMovesEachSide && counts.at(walked + 1) <= kWalkedMoveSets)
        ++walked;
    // A group of one sum alone is met by chance by some set of many
    // moves: it is searched for the few moves the forms' slips and a
    // company's own lines make; two and more sums pin the moves down.
    const int most = m_oneSum ? kMostMovesOfOneSum : 2 * kMostMovesEachSide;
    const int bound = MostMovesHolding();
    *complete = bound <= std::min(most, listed + walked);
    if (bound < 0)
        return;
    listed = std::min({listed, most, bound});
    walked = std::min({walked, most - listed, bound - listed});
    const int tried = listed + walked;
    // A set of up to walked + listed moves is its first walked moves
    // (or all of them, if fewer) and the rest, all on later lines.
    // The lines walked the largest moves of the key sum first: a set
    // passes a sum or falls short of it early and is left there. The
    // order walked decides no reading: every set of up to so many moves
    // is tried, and of those that hold the first in the lines' order kept.
    m_walk.resize(t.Active());
    std::iota(m_walk.begin(), m_walk.end(), 0);
    QVector<qint64> largestMove(t.Active(), 0);
    for (int a = 0; a < t.Active(); ++a) {
        for (int x = 1; x < t.Options(a); ++x)
            largestMove[a] = std::max(largestMove.at(a), Magnitude(t.Delta(a, x, t.key)));
    }
    std::stable_sort(m_walk.begin(), m_walk.end(),
                     [&](int a, int b) { return largestMove.at(a) > largestMove.at(b); });
    const Reach reach = ReachOf(std::max(1, tried), walked);
    const qint64 keyTolerance = t.tolerance.at(t.key);
    const auto reaches = [&](const qint64 *added, qint64 (*more)(const Reach &, int, int, int, int), int place,
                             int count) {
        for (int i = 0; i < d; ++i) {
            if (reach.way.at(i) != 0 && !Short(reach, added, i, more(reach, place, count, i, d)))
                return false;
        }
        return true;
    };
    const auto after = [](const Reach &r, int place, int count, int dim, int dims) {
        return r.After(place, count, dim, dims);
    };
    const auto before = [](const Reach &r, int place, int count, int dim, int dims) {
        return r.Before(place, count, dim, dims);
    };
    // The rest: only sets that the first moves, on earlier lines, can
    // bring to hold.
    QVector<MoveSet> later;
    QVector<qint64> laterFigures;
    WalkMoveSets(
        listed,
        [&](const MoveSet &set, const qint64 *added, int from) {
            if (set.size == 0)
                return true;
            // The first moves, all of them before it.
            const int first = set.line.at(0);
            if (first < walked)
                return false;
            for (int i = 0; i < d; ++i) {
                if (reach.way.at(i) == 0)
                    continue;
                const qint64 more = reach.Before(first, walked, i, d) + reach.After(from, listed - set.size, i, d);
                const qint64 least = reach.least.at(first * d + i);
                if (!Short(reach, added, i, more)
                    || reach.way.at(i) * (t.residual.at(i) - added[i]) - least < -t.tolerance.at(i))
                    return false;
            }
            return true;
        },
        [&](const MoveSet &set, const qint64 *added, int place) {
            // Past a place the lines move the key sum less and less.
            if (set.size == 0 || reach.way.at(t.key) == 0)
                return false;
            return reach.way.at(t.key) * (t.residual.at(t.key) - added[t.key]) - keyTolerance
                   > reach.Before(set.line.at(0), walked, t.key, d) + reach.top.at(place * d + t.key)
                         + reach.After(place + 1, listed - set.size - 1, t.key, d);
        },
        [&](const MoveSet &set, const qint64 *added) {
            if (set.size > 0 && !reaches(added, before, set.line.at(0), walked))
                return;
            later.append(set);
            for (int i = 0; i < d; ++i)
                laterFigures.append(added[i]);
        });
    std::vector<std::pair<qint64, int>> byKey(later.size());
    for (int r = 0; r < later.size(); ++r)
        byKey[r] = {laterFigures.at(r * d + t.key), r};
    std::sort(byKey.begin(), byKey.end());
    QVector<int> order(later.size());
    for (int r = 0; r < later.size(); ++r)
        order[r] = byKey[r].second;
    QVector<qint64> keys(order.size());
    QVector<int> laterFirst(order.size());
    QVector<qint64> laterCost(order.size());
    QVector<qint64> sortedFigures(order.size() * d);
    for (int r = 0; r < order.size(); ++r) {
        const MoveSet &set = later.at(order.at(r));
        keys[r] = laterFigures.at(order.at(r) * d + t.key);
        laterFirst[r] = set.size > 0 ? set.line.at(0) : std::numeric_limits<int>::max();
        laterCost[r] = set.cost;
        for (int i = 0; i < d; ++i)
            sortedFigures[r * d + i] = laterFigures.at(order.at(r) * d + i);
    }
    // The keys' range in even steps, each step's first place: a lookup
    // is a step and a short scan.
    int steps = 1;
    while (steps < keys.size())
        steps *= 2;
    const qint64 low = keys.isEmpty() ? 0 : keys.first();
    const qint64 high = keys.isEmpty() ? 0 : keys.last();
    const qint64 width = (high - low) / steps + 1;
    QVector<int> stepAt(steps + 1);
    for (int place = 0, r = 0; place <= steps; ++place) {
        while (r < keys.size() && keys.at(r) < low + place * width)
            ++r;
        stepAt[place] = r;
    }
    const auto lowerBound = [&](qint64 value) {
        if (keys.isEmpty() || value > high)
            return int(keys.size());
        if (value <= low)
            return 0;
        int r = stepAt.at(int((value - low) / width));
        while (r < keys.size() && keys.at(r) < value)
            ++r;
        return r;
    };

    const auto reading = [&](const MoveSet &a, const MoveSet &b) {
        QVector<int> digits(t.Active(), 0);
        for (int m = 0; m < a.size; ++m)
            digits[m_walk.at(a.line.at(m))] = a.digit.at(m);
        for (int m = 0; m < b.size; ++m)
            digits[m_walk.at(b.line.at(m))] = b.digit.at(m);
        return digits;
    };
    // Where no move costs less than none, a set of first moves costing
    // more than the best found cannot be part of a cheaper one.
    const bool rising = std::all_of(t.stepCost.cbegin(), t.stepCost.cend(), [](qint64 c) { return c >= 0; });
    qint64 best = kNoCost;
    QVector<int> bestDigits;
    const auto take = [&](qint64 total, const QVector<int> &digits) {
        if (total < best || (total == best && Before(digits, bestDigits))) {
            best = total;
            bestDigits = digits;
        }
    };
    const MoveSet none;
    WalkMoveSets(
        walked,
        [&](const MoveSet &set, const qint64 *added, int from) {
            return reaches(added, after, from, walked - set.size + listed);
        },
        [&](const MoveSet &set, const qint64 *added, int place) {
            if (reach.way.at(t.key) == 0)
                return false;
            return reach.way.at(t.key) * (t.residual.at(t.key) - added[t.key]) - keyTolerance
                   > reach.top.at(place * d + t.key)
                         + reach.After(place + 1, walked - set.size - 1 + listed, t.key, d);
        },
        [&](const MoveSet &first, const qint64 *added) {
            if (first.size < walked) {
                bool fits = true;
                for (int i = 0; i < d && fits; ++i)
                    fits = Magnitude(t.residual.at(i) - added[i]) <= t.tolerance.at(i);
                if (fits && first.cost <= best)
                    take(first.cost, reading(first, none));
                return;
            }
            if (rising && first.cost > best)
                return;
            const int last = first.size > 0 ? first.line.at(first.size - 1) : -1;
            const qint64 wanted = t.residual.at(t.key) - added[t.key];
            for (int r = lowerBound(wanted - keyTolerance); r < keys.size() && keys.at(r) <= wanted + keyTolerance;
                 ++r) {
                if (laterFirst.at(r) <= last)
                    continue;
                const qint64 total = first.cost + laterCost.at(r);
                if (total > best)
                    continue;
                bool fits = true;
                for (int i = 0; i < d && fits; ++i)
                    fits = Magnitude(t.residual.at(i) - added[i] - sortedFigures.at(r * d + i))
                           <= t.tolerance.at(i);
                if (fits)
                    take(total, reading(first, later.at(order.at(r))));
            }
        });
    if (best == kNoCost)
        return;
    *found = bestDigits;
    *bestCost = best;
    // A reading beyond the moves tried moves more lines, each at a cost.
    *complete = *complete || best <= tried;
}

void SearchMoveSets(const SearchTables &t, bool oneSum, QVector<int> *found, qint64 *bestCost, bool *complete)
{
    MoveSetSearch(t, oneSum).Search(found, bestCost, complete);
}
