#include "vavorari/statement/statement_reading.h"

#include <QDataStream>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// The readings one half of a group lists in full, and the figures its kept
// half may hold (readings times sums): some thirty lines of two options
// each are tried in full.
constexpr qint64 kHalfReadings = qint64(1) << 16;
constexpr qint64 kHalfFigures = qint64(1) << 22;
// Past that, the move sets listed and sorted, and those walked against
// them: about seven lines moved among forty, five among sixty.
constexpr qint64 kListedMoveSets = qint64(1) << 15;
constexpr qint64 kWalkedMoveSets = qint64(1) << 18;
constexpr int kMostMovesEachSide = 6;
constexpr int kMostMovesOfOneSum = 3;
// Where not every sum of a group can hold, the sets of its sums tried, most
// sums first.
constexpr int kSumSetsTried = 512;
constexpr qint64 kNoCost = std::numeric_limits<qint64>::max();

int Root(QVector<int> &parent, int x)
{
    while (parent[x] != x) {
        parent[x] = parent[parent[x]];
        x = parent[x];
    }
    return x;
}

qint64 Magnitude(qint64 value)
{
    return value < 0 ? -value : value;
}

int CostOf(const ReadingOption &option, int x)
{
    return option.cost >= 0 ? option.cost : (x == 0 ? 0 : 1);
}

// A line held to one of its options, or none.
struct Held
{
    int line = -1;
    int option = -1;
};

// A reading found: per line of the group, the option taken; what it costs.
struct Found
{
    QVector<int> choice;
    qint64 cost = kNoCost;
    bool any = false;
    bool complete = true;
};

// Whether one reading comes before another in the lines' order: its first
// line that differs keeps the earlier option.
bool Before(const QVector<int> &a, const QVector<int> &b)
{
    return std::lexicographical_compare(a.cbegin(), a.cend(), b.cbegin(), b.cend());
}

// The open lines and sums of one group, and the search over their readings.
class Group
{
public:
    Group(const QVector<ReadingLine> &lines, const QVector<ReadingSum> &sums, QVector<int> lineIds,
          QVector<int> sumIds)
        : m_lineIds(std::move(lineIds)), m_sumIds(std::move(sumIds))
    {
        const int k = m_sumIds.size();
        QVector<int> local(sums.size(), -1);
        for (int s = 0; s < k; ++s)
            local[m_sumIds.at(s)] = s;
        m_base.resize(k);
        m_tolerances.resize(k);
        for (int s = 0; s < k; ++s) {
            m_base[s] = sums.at(m_sumIds.at(s)).figure;
            m_tolerances[s] = sums.at(m_sumIds.at(s)).tolerance;
        }
        // What each option adds beyond the line's first, per sum of the group.
        m_deltas.resize(m_lineIds.size());
        m_costs.resize(m_lineIds.size());
        m_reported.resize(m_lineIds.size());
        for (int j = 0; j < m_lineIds.size(); ++j) {
            const ReadingLine &line = lines.at(m_lineIds.at(j));
            m_reported[j] = line.reported;
            QVector<qint64> first(k, 0);
            for (const QPair<int, qint64> &add : line.options.value(0).adds) {
                if (local.value(add.first, -1) >= 0)
                    first[local.at(add.first)] += add.second;
            }
            for (int s = 0; s < k; ++s)
                m_base[s] -= first.at(s);
            for (int x = 0; x < line.options.size(); ++x) {
                QVector<qint64> delta(k, 0);
                for (const QPair<int, qint64> &add : line.options.at(x).adds) {
                    if (local.value(add.first, -1) >= 0)
                        delta[local.at(add.first)] += add.second;
                }
                for (int s = 0; s < k; ++s)
                    delta[s] -= first.at(s);
                m_deltas[j].append(delta);
                m_costs[j].append(CostOf(line.options.at(x), x));
            }
        }
    }

    int Lines() const { return m_lineIds.size(); }
    int Sums() const { return m_sumIds.size(); }
    int LineId(int j) const { return m_lineIds.at(j); }
    int SumId(int s) const { return m_sumIds.at(s); }
    int OptionsOf(int j) const { return m_deltas.at(j).size(); }
    bool Reported(int j) const { return m_reported.at(j); }
    int CostOfOption(int j, int x) const { return m_costs.at(j).at(x); }

    // Everything the search reads of the group, as bytes: two groups alike
    // are decided alike.
    QByteArray Key() const
    {
        QByteArray key;
        QDataStream out(&key, QIODevice::WriteOnly);
        out << m_base << m_tolerances << m_costs << m_reported << qint32(m_deltas.size());
        for (const QVector<QVector<qint64>> &options : m_deltas)
            out << options;
        return key;
    }

    bool Holds(const QVector<int> &choice, int s) const
    {
        qint64 value = m_base.at(s);
        for (int j = 0; j < m_lineIds.size(); ++j)
            value -= m_deltas.at(j).at(choice.at(j)).at(s);
        return Magnitude(value) <= m_tolerances.at(s);
    }

    // Per sum: its figure less what the reading adds.
    QVector<qint64> Residuals(const QVector<int> &choice) const
    {
        QVector<qint64> out = m_base;
        for (int j = 0; j < m_lineIds.size(); ++j) {
            for (int s = 0; s < out.size(); ++s)
                out[s] -= m_deltas.at(j).at(choice.at(j)).at(s);
        }
        return out;
    }

    // Whether a line taking another option than the reading's keeps every
    // sum held that holds (residuals: the reading's).
    bool Keeps(const QVector<qint64> &residuals, const QVector<bool> &held, const QVector<int> &choice, int line,
               int option) const
    {
        for (int s = 0; s < residuals.size(); ++s) {
            const qint64 value = residuals.at(s) + m_deltas.at(line).at(choice.at(line)).at(s)
                                 - m_deltas.at(line).at(option).at(s);
            if (held.at(s) && Magnitude(value) > m_tolerances.at(s))
                return false;
        }
        return true;
    }

    qint64 Cost(const QVector<int> &choice) const
    {
        qint64 cost = 0;
        for (int j = 0; j < choice.size(); ++j)
            cost += m_costs.at(j).at(choice.at(j));
        return cost;
    }

    // The reading that costs least, then the first in the lines' order,
    // under which every sum of dims holds; none where there is none (or
    // none was found among those tried: complete false). forbidden: a line
    // that may not take that option. turned: lines of two options each are
    // also tried from their other option where the first are too many.
    Found Search(const QVector<int> &dims, Held forbidden = Held(), bool turned = true) const
    {
        Found found;
        m_dims = dims;
        // The lines whose options move one of the sums searched, and each
        // one's options tried, the cheapest (allowed) first.
        m_active.clear();
        QVector<QVector<int>> allowedOf;
        for (int j = 0; j < m_lineIds.size(); ++j) {
            const QVector<QVector<qint64>> &deltas = m_deltas.at(j);
            bool moves = j == forbidden.line;
            for (int x = 1; x < deltas.size() && !moves; ++x) {
                for (const int s : dims)
                    moves = moves || deltas.at(x).at(s) != 0;
            }
            if (!moves)
                continue;
            QVector<int> allowed;
            for (int x = 0; x < deltas.size(); ++x) {
                if (j != forbidden.line || x != forbidden.option)
                    allowed << x;
            }
            if (allowed.isEmpty())
                return found;
            std::stable_sort(allowed.begin(), allowed.end(),
                             [&](int a, int b) { return m_costs.at(j).at(a) < m_costs.at(j).at(b); });
            m_active.append(j);
            allowedOf.append(allowed);
        }
        QVector<int> digits;
        qint64 cost = kNoCost;
        bool complete = true;
        Prepare(allowedOf);
        if (FitsAll(m_residual)) {
            digits.fill(0, m_active.size());
            cost = 0;
        } else if (!m_active.isEmpty() && !InFull(&digits, &cost)) {
            Bounded(&digits, &cost, &complete);
            // Lines of two options each may be read the other way nearly all:
            // a block of a company's lines its total leaves out, a few in.
            const bool twoWays = std::all_of(allowedOf.cbegin(), allowedOf.cend(),
                                             [](const QVector<int> &allowed) { return allowed.size() == 2; });
            if (turned && twoWays && !complete) {
                const QVector<int> forward = digits;
                const qint64 forwardCost = cost == kNoCost ? kNoCost : cost + m_baseCost;
                QVector<QVector<int>> reversed = allowedOf;
                for (QVector<int> &allowed : reversed)
                    std::reverse(allowed.begin(), allowed.end());
                Prepare(reversed);
                QVector<int> backDigits;
                qint64 backCost = kNoCost;
                bool backComplete = true;
                if (FitsAll(m_residual)) {
                    backDigits.fill(0, m_active.size());
                    backCost = 0;
                } else {
                    Bounded(&backDigits, &backCost, &backComplete);
                }
                if (backCost != kNoCost && (forwardCost == kNoCost || backCost + m_baseCost < forwardCost)) {
                    digits = backDigits;
                    cost = backCost;
                } else {
                    Prepare(allowedOf);
                    digits = forward;
                }
            }
        }
        found.complete = complete;
        if (cost == kNoCost)
            return found;
        found.any = true;
        found.cost = cost + m_baseCost;
        found.choice.fill(0, m_lineIds.size());
        for (int a = 0; a < m_active.size(); ++a)
            found.choice[m_active.at(a)] = m_allowed.at(a).at(digits.value(a));
        return found;
    }

private:
    // The search's tables for the active lines taking their options in
    // this order, the first of each its reading before any move: what each
    // option adds beyond the first to each sum searched and costs beyond
    // it, the sums' residuals and the cost of the first options; the sum
    // walked, the one the lines move most.
    void Prepare(const QVector<QVector<int>> &allowedOf) const
    {
        const int d = m_dims.size();
        m_allowed = allowedOf;
        m_step.clear();
        m_stepCost.clear();
        m_stepAt.clear();
        m_residual.resize(d);
        m_baseCost = 0;
        for (int i = 0; i < d; ++i)
            m_residual[i] = m_base.at(m_dims.at(i));
        for (int a = 0; a < m_active.size(); ++a) {
            const int j = m_active.at(a);
            const QVector<int> &allowed = m_allowed.at(a);
            const int first = allowed.first();
            m_stepAt.append(m_stepCost.size());
            for (int x = 0; x < allowed.size(); ++x) {
                for (int i = 0; i < d; ++i)
                    m_step.append(m_deltas.at(j).at(allowed.at(x)).at(m_dims.at(i))
                                  - m_deltas.at(j).at(first).at(m_dims.at(i)));
                m_stepCost.append(m_costs.at(j).at(allowed.at(x)) - m_costs.at(j).at(first));
            }
            for (int i = 0; i < d; ++i)
                m_residual[i] -= m_deltas.at(j).at(first).at(m_dims.at(i));
            m_baseCost += m_costs.at(j).at(first);
        }
        m_key = 0;
        qint64 heaviest = -1;
        for (int i = 0; i < d; ++i) {
            qint64 weight = 0;
            for (int a = 0; a < m_active.size(); ++a) {
                for (int x = 1; x < Options(a); ++x)
                    weight += Magnitude(Delta(a, x, i));
            }
            if (weight > heaviest) {
                heaviest = weight;
                m_key = i;
            }
        }
    }

    qint64 Delta(int active, int digit, int dim) const
    {
        return m_step.at((m_stepAt.at(active) + digit) * m_dims.size() + dim);
    }

    qint64 StepCost(int active, int digit) const { return m_stepCost.at(m_stepAt.at(active) + digit); }

    int Options(int active) const { return m_allowed.at(active).size(); }

    bool FitsAll(const QVector<qint64> &residual) const
    {
        for (int i = 0; i < m_dims.size(); ++i) {
            if (Magnitude(residual.at(i)) > m_tolerances.at(m_dims.at(i)))
                return false;
        }
        return true;
    }

    // The next reading of a half: an odometer over its lines' options, the
    // first line the lowest digit, with what it adds to each sum searched
    // and what it costs.
    void Next(int from, int to, QVector<int> *digits, QVector<qint64> *sums, qint64 *cost) const
    {
        for (int a = from; a < to; ++a) {
            const int was = digits->at(a);
            const int now = (was + 1) % Options(a);
            (*digits)[a] = now;
            for (int i = 0; i < m_dims.size(); ++i)
                (*sums)[i] += Delta(a, now, i) - Delta(a, was, i);
            *cost += StepCost(a, now) - StepCost(a, was);
            if (now != 0)
                break;
        }
    }

    // The digits of a half's reading, by its code (its first line the
    // lowest digit).
    void Digits(qint64 code, int from, int to, QVector<int> *out) const
    {
        for (int a = from; a < to; ++a) {
            (*out)[a] = int(code % Options(a));
            code /= Options(a);
        }
    }

    // Every reading of the active lines: the first half's walked one by
    // one, the second half's sorted by the key sum and looked up. False
    // where they are too many to try so.
    bool InFull(QVector<int> *found, qint64 *bestCost) const
    {
        const int n = m_active.size();
        const int d = m_dims.size();
        // The halves as even as the lines' options allow: the second the
        // last lines, listed and kept; the first walked.
        qint64 all = 1;
        for (int a = 0; a < n && all <= kHalfReadings * kHalfReadings; ++a)
            all *= Options(a);
        int split = n;
        qint64 right = 1;
        while (split > 0 && right * Options(split - 1) <= kHalfReadings
               && right * Options(split - 1) * d <= kHalfFigures && right * right < all) {
            right *= Options(split - 1);
            --split;
        }
        qint64 left = 1;
        for (int a = 0; a < split; ++a) {
            left *= Options(a);
            if (left > kHalfReadings)
                return false;
        }
        // The second half's readings: what each adds to every sum, what it
        // costs; of readings that add alike, the cheapest, then the first in
        // the lines' order, is kept.
        QVector<qint64> figures(static_cast<int>(right) * d, 0);
        QVector<qint64> costs(static_cast<int>(right), 0);
        {
            QVector<int> digits(n, 0);
            QVector<qint64> sums(d, 0);
            qint64 cost = 0;
            for (qint64 r = 0; r < right; ++r) {
                for (int i = 0; i < d; ++i)
                    figures[int(r) * d + i] = sums.at(i);
                costs[int(r)] = cost;
                Next(split, n, &digits, &sums, &cost);
            }
        }
        const auto lexLess = [&](qint64 a, qint64 b, int from, int to) {
            for (int x = from; x < to; ++x) {
                const int da = int(a % Options(x));
                const int db = int(b % Options(x));
                if (da != db)
                    return da < db;
                a /= Options(x);
                b /= Options(x);
            }
            return false;
        };
        QVector<int> order(static_cast<int>(right));
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const int ka = a * d + m_key;
            const int kb = b * d + m_key;
            if (figures.at(ka) != figures.at(kb))
                return figures.at(ka) < figures.at(kb);
            for (int i = 0; i < d; ++i) {
                if (figures.at(a * d + i) != figures.at(b * d + i))
                    return figures.at(a * d + i) < figures.at(b * d + i);
            }
            if (costs.at(a) != costs.at(b))
                return costs.at(a) < costs.at(b);
            return lexLess(a, b, split, n);
        });
        const auto same = [&](int a, int b) {
            for (int i = 0; i < d; ++i) {
                if (figures.at(a * d + i) != figures.at(b * d + i))
                    return false;
            }
            return true;
        };
        order.erase(std::unique(order.begin(), order.end(), same), order.end());
        QVector<qint64> keys(order.size());
        for (int r = 0; r < order.size(); ++r)
            keys[r] = figures.at(order.at(r) * d + m_key);

        qint64 best = kNoCost;
        qint64 bestLeft = -1;
        int bestRight = -1;
        const qint64 keyTolerance = m_tolerances.at(m_dims.at(m_key));
        QVector<int> digits(n, 0);
        QVector<qint64> sums(d, 0);
        qint64 cost = 0;
        for (qint64 l = 0; l < left; ++l) {
            if (cost <= best) {
                const qint64 wanted = m_residual.at(m_key) - sums.at(m_key);
                auto at = std::lower_bound(keys.cbegin(), keys.cend(), wanted - keyTolerance);
                for (; at != keys.cend() && *at <= wanted + keyTolerance; ++at) {
                    const int r = order.at(int(at - keys.cbegin()));
                    const qint64 total = cost + costs.at(r);
                    if (total > best)
                        continue;
                    bool fits = true;
                    for (int i = 0; i < d && fits; ++i)
                        fits = Magnitude(m_residual.at(i) - sums.at(i) - figures.at(r * d + i))
                               <= m_tolerances.at(m_dims.at(i));
                    if (!fits)
                        continue;
                    const bool better = total < best
                                        || (l != bestLeft ? lexLess(l, bestLeft, 0, split)
                                                          : lexLess(r, bestRight, split, n));
                    if (better) {
                        best = total;
                        bestLeft = l;
                        bestRight = r;
                    }
                }
            }
            Next(0, split, &digits, &sums, &cost);
        }
        if (bestLeft >= 0) {
            found->fill(0, n);
            Digits(bestLeft, 0, split, found);
            Digits(bestRight, split, n, found);
            *bestCost = best;
        }
        return true;
    }

    // How many sets of up to k moves there are, k = 0 …, capped.
    QVector<qint64> SetCounts() const
    {
        // The coefficients of the product over the lines of 1 + (options - 1)x.
        QVector<qint64> ways{1};
        const qint64 cap = kWalkedMoveSets * 4;
        for (int a = 0; a < m_active.size(); ++a) {
            ways.append(0);
            for (int k = ways.size() - 1; k > 0; --k)
                ways[k] = std::min(cap, ways.at(k) + ways.at(k - 1) * (Options(a) - 1));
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
        for (int i = 0; i < m_dims.size(); ++i) {
            qint64 smallest = -1;
            int sign = 0;
            bool bounded = true;
            for (int a = 0; a < m_active.size() && bounded; ++a) {
                for (int x = 1; x < Options(a) && bounded; ++x) {
                    const qint64 delta = Delta(a, x, i);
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
            const qint64 reach = sign * m_residual.at(i) + m_tolerances.at(m_dims.at(i));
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
        const int d = m_dims.size();
        const int n = m_active.size();
        const qint64 *const steps = m_step.constData();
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
                for (int x = 1; x < Options(a); ++x) {
                    const qint64 *const step = steps + (m_stepAt.at(a) + x) * d;
                    current.line[current.size] = qint16(p);
                    current.digit[current.size] = qint16(x);
                    ++current.size;
                    current.cost += StepCost(a, x);
                    for (int i = 0; i < d; ++i)
                        added[i] += step[i];
                    self(self, p + 1);
                    for (int i = 0; i < d; ++i)
                        added[i] -= step[i];
                    current.cost -= StepCost(a, x);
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
        const int d = m_dims.size();
        const int n = m_active.size();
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
                for (int x = 1; x < Options(a); ++x) {
                    up = up && Delta(a, x, i) >= 0;
                    down = down && Delta(a, x, i) <= 0;
                }
            }
            if (!up && !down)
                continue;
            const int way = up ? 1 : -1;
            reach.way[i] = way;
            const auto gain = [&](int p) {
                const int a = m_walk.at(p);
                qint64 top = 0;
                for (int x = 1; x < Options(a); ++x)
                    top = std::max(top, way * Delta(a, x, i));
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
                for (int x = 1; x < Options(a); ++x)
                    g = std::min(g, way * Delta(a, x, i));
                if (Options(a) > 1)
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
        const qint64 need = reach.way.at(dim) * (m_residual.at(dim) - added[dim]);
        const qint64 tolerance = m_tolerances.at(m_dims.at(dim));
        return need >= -tolerance && need - tolerance <= reachable;
    }

    // Too many readings to try every one: the readings that move up to a few
    // lines, the first moves of each walked against the sets of the rest,
    // listed and sorted. Complete where the moves tried are all a reading
    // can make (a sum bounds them), or where one found costs less than any
    // reading that moves more.
    void Bounded(QVector<int> *found, qint64 *bestCost, bool *complete) const
    {
        const int d = m_dims.size();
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
        const int most = m_sumIds.size() == 1 ? kMostMovesOfOneSum : 2 * kMostMovesEachSide;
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
        m_walk.resize(m_active.size());
        std::iota(m_walk.begin(), m_walk.end(), 0);
        QVector<qint64> largestMove(m_active.size(), 0);
        for (int a = 0; a < m_active.size(); ++a) {
            for (int x = 1; x < Options(a); ++x)
                largestMove[a] = std::max(largestMove.at(a), Magnitude(Delta(a, x, m_key)));
        }
        std::stable_sort(m_walk.begin(), m_walk.end(),
                         [&](int a, int b) { return largestMove.at(a) > largestMove.at(b); });
        const Reach reach = ReachOf(std::max(1, tried), walked);
        const qint64 keyTolerance = m_tolerances.at(m_dims.at(m_key));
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
                        || reach.way.at(i) * (m_residual.at(i) - added[i]) - least < -m_tolerances.at(m_dims.at(i)))
                        return false;
                }
                return true;
            },
            [&](const MoveSet &set, const qint64 *added, int place) {
                // Past a place the lines move the key sum less and less.
                if (set.size == 0 || reach.way.at(m_key) == 0)
                    return false;
                return reach.way.at(m_key) * (m_residual.at(m_key) - added[m_key]) - keyTolerance
                       > reach.Before(set.line.at(0), walked, m_key, d) + reach.top.at(place * d + m_key)
                             + reach.After(place + 1, listed - set.size - 1, m_key, d);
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
            byKey[r] = {laterFigures.at(r * d + m_key), r};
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
            keys[r] = laterFigures.at(order.at(r) * d + m_key);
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
        for (int t = 0, r = 0; t <= steps; ++t) {
            while (r < keys.size() && keys.at(r) < low + t * width)
                ++r;
            stepAt[t] = r;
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
            QVector<int> digits(m_active.size(), 0);
            for (int m = 0; m < a.size; ++m)
                digits[m_walk.at(a.line.at(m))] = a.digit.at(m);
            for (int m = 0; m < b.size; ++m)
                digits[m_walk.at(b.line.at(m))] = b.digit.at(m);
            return digits;
        };
        // Where no move costs less than none, a set of first moves costing
        // more than the best found cannot be part of a cheaper one.
        const bool rising = std::all_of(m_stepCost.cbegin(), m_stepCost.cend(), [](qint64 c) { return c >= 0; });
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
                if (reach.way.at(m_key) == 0)
                    return false;
                return reach.way.at(m_key) * (m_residual.at(m_key) - added[m_key]) - keyTolerance
                       > reach.top.at(place * d + m_key)
                             + reach.After(place + 1, walked - set.size - 1 + listed, m_key, d);
            },
            [&](const MoveSet &first, const qint64 *added) {
                if (first.size < walked) {
                    bool fits = true;
                    for (int i = 0; i < d && fits; ++i)
                        fits = Magnitude(m_residual.at(i) - added[i]) <= m_tolerances.at(m_dims.at(i));
                    if (fits && first.cost <= best)
                        take(first.cost, reading(first, none));
                    return;
                }
                if (rising && first.cost > best)
                    return;
                const int last = first.size > 0 ? first.line.at(first.size - 1) : -1;
                const qint64 wanted = m_residual.at(m_key) - added[m_key];
                for (int r = lowerBound(wanted - keyTolerance); r < keys.size() && keys.at(r) <= wanted + keyTolerance;
                     ++r) {
                    if (laterFirst.at(r) <= last)
                        continue;
                    const qint64 total = first.cost + laterCost.at(r);
                    if (total > best)
                        continue;
                    bool fits = true;
                    for (int i = 0; i < d && fits; ++i)
                        fits = Magnitude(m_residual.at(i) - added[i] - sortedFigures.at(r * d + i))
                               <= m_tolerances.at(m_dims.at(i));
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

    QVector<int> m_lineIds;
    QVector<int> m_sumIds;
    QVector<qint64> m_base;        // per sum: its figure less every line's first option
    QVector<qint64> m_tolerances;
    QVector<QVector<QVector<qint64>>> m_deltas;  // per line, per option, per sum
    QVector<QVector<int>> m_costs;               // per line, per option
    QVector<bool> m_reported;
    // The search under way.
    mutable QVector<int> m_dims;
    mutable QVector<qint64> m_residual;
    mutable QVector<int> m_active;
    mutable QVector<QVector<int>> m_allowed;  // per active line: its options tried, the first its own
    mutable QVector<qint64> m_step;           // per active line, option tried and sum: what it adds beyond the first
    mutable QVector<qint64> m_stepCost;       // per active line and option tried: what it costs beyond the first
    mutable QVector<int> m_stepAt;            // per active line: its first option's place in m_stepCost
    mutable qint64 m_baseCost = 0;
    mutable QVector<int> m_walk;  // the active lines in the order move sets take them
    mutable int m_key = 0;
};

// The sets of k sums, of size from k down to one more than already hold,
// in a fixed order; at most kSumSetsTried of them.
QVector<QVector<int>> SumSets(int k, int holding)
{
    QVector<QVector<int>> sets;
    for (int size = k; size > holding && sets.size() < kSumSetsTried; --size) {
        // The sets of that size in order: the first sums kept longest.
        QVector<int> set(size);
        std::iota(set.begin(), set.end(), 0);
        for (;;) {
            sets.append(set);
            if (sets.size() >= kSumSetsTried)
                break;
            int i = size - 1;
            while (i >= 0 && set.at(i) == k - size + i)
                --i;
            if (i < 0)
                break;
            ++set[i];
            for (int j = i + 1; j < size; ++j)
                set[j] = set.at(j - 1) + 1;
        }
    }
    return sets;
}

DecidedGroup DecideGroup(const Group &group)
{
    DecidedGroup outcome;
    const int k = group.Sums();
    QVector<int> chosen(group.Lines(), 0);
    int holding = 0;
    for (int s = 0; s < k; ++s)
        holding += group.Holds(chosen, s) ? 1 : 0;
    // The largest set of sums tried not in full that no reading was
    // found for, and whether the reading kept was found in full.
    int unsearchedSize = -1;
    bool chosenComplete = true;
    bool tiedApart = false;
    int bestSize = holding;
    if (holding < k && group.Lines() > 0) {
        qint64 bestCost = 0;
        for (const QVector<int> &dims : SumSets(k, holding)) {
            // A set smaller than one not searched in full cannot decide the
            // group, whatever reading holds it.
            if (dims.size() < bestSize || dims.size() < unsearchedSize)
                break;
            // Every sum not searched in full leaves the group undecided
            // whatever is found, and the lines are not tried the other way.
            const Found found = group.Search(dims, Held(), dims.size() < k);
            if (!found.any) {
                if (!found.complete)
                    unsearchedSize = std::max(unsearchedSize, int(dims.size()));
                continue;
            }
            // Of sets kept alike, the cheapest reading, then the first in
            // the lines' order; but readings as cheap that hold as many sums
            // and not the same prove neither: which sum is off is open.
            const bool better = dims.size() > bestSize || found.cost < bestCost;
            if (!better && found.cost == bestCost && dims.size() == bestSize) {
                for (int s = 0; s < k && !tiedApart; ++s)
                    tiedApart = group.Holds(found.choice, s) != group.Holds(chosen, s);
            }
            if (better || (found.cost == bestCost && Before(found.choice, chosen))) {
                tiedApart = tiedApart && !better;
                chosen = found.choice;
                bestCost = found.cost;
                bestSize = dims.size();
                chosenComplete = found.complete;
            }
        }
    }
    // Readings holding other sums alike: the lines as the print reads them.
    if (tiedApart)
        chosen.fill(0, group.Lines());
    outcome.complete = unsearchedSize <= bestSize && chosenComplete;
    // A reading found among too many to try is chance, not proof: the
    // group's sums hold only as the print reads its lines, and the rest are
    // said undecided, every column alike.
    if (!outcome.complete)
        chosen.fill(0, group.Lines());
    outcome.held.resize(k);
    for (int s = 0; s < k; ++s) {
        outcome.held[s] = group.Holds(chosen, s);
        outcome.all = outcome.all && outcome.held.at(s);
    }
    outcome.chosen = chosen;
    outcome.undecided.fill(false, group.Lines());
    outcome.ambiguous.fill(false, group.Lines());
    const QVector<qint64> residuals = group.Residuals(chosen);
    for (int j = 0; j < group.Lines(); ++j) {
        // Another option that keeps every sum its reading holds.
        for (int x = 0; x < group.OptionsOf(j) && !outcome.undecided.at(j); ++x)
            outcome.undecided[j] = x != chosen.at(j) && group.Keeps(residuals, outcome.held, chosen, j, x);
    }
    if (!outcome.all)
        return outcome;
    // Where every sum holds: another reading as cheap that holds them all
    // and reads a line the report reads otherwise leaves it ambiguous.
    const qint64 cost = group.Cost(chosen);
    QVector<int> every(k);
    std::iota(every.begin(), every.end(), 0);
    for (int j = 0; j < group.Lines(); ++j) {
        if (!group.Reported(j) || outcome.ambiguous.at(j))
            continue;
        int cheapest = std::numeric_limits<int>::max();
        for (int x = 0; x < group.OptionsOf(j); ++x) {
            if (x != chosen.at(j))
                cheapest = std::min(cheapest, group.CostOfOption(j, x));
        }
        if (cheapest > cost)
            continue;
        const Found other = group.Search(every, Held{j, chosen.at(j)});
        if (!other.any || other.cost != cost)
            continue;
        QVector<int> differing;
        for (int i = 0; i < group.Lines(); ++i) {
            if (other.choice.at(i) != chosen.at(i)) {
                differing << i;
                if (group.Reported(i))
                    outcome.ambiguous[i] = true;
            }
        }
        outcome.ambiguities.append(differing);
    }
    return outcome;
}

} // namespace

StatementReading DecideReading(const QVector<ReadingLine> &lines, const QVector<ReadingSum> &sums,
                               DecidedGroups *decided)
{
    StatementReading reading;
    reading.choice.fill(0, lines.size());
    reading.holds.fill(true, sums.size());
    reading.unsearched.fill(false, lines.size());
    reading.undecided.fill(false, lines.size());
    reading.ambiguous.fill(false, lines.size());
    // Lines that move a sum together are one group; a sum no open line moves
    // holds or not by its figure alone.
    QVector<int> parent(lines.size() + sums.size());
    std::iota(parent.begin(), parent.end(), 0);
    const int base = lines.size();
    for (int j = 0; j < lines.size(); ++j) {
        for (const ReadingOption &option : lines.at(j).options) {
            for (const QPair<int, qint64> &add : option.adds) {
                if (add.first >= 0 && add.first < sums.size())
                    parent[Root(parent, base + add.first)] = Root(parent, j);
            }
        }
    }
    QVector<int> groupOf(parent.size(), -1);
    QVector<QVector<int>> groupLines;
    QVector<QVector<int>> groupSums;
    for (int x = 0; x < parent.size(); ++x) {
        const int root = Root(parent, x);
        if (groupOf.at(root) < 0) {
            groupOf[root] = groupLines.size();
            groupLines.append(QVector<int>());
            groupSums.append(QVector<int>());
        }
        if (x < base)
            groupLines[groupOf.at(root)].append(x);
        else
            groupSums[groupOf.at(root)].append(x - base);
    }
    for (int g = 0; g < groupLines.size(); ++g) {
        if (groupSums.at(g).isEmpty())
            continue;
        const Group group(lines, sums, groupLines.at(g), groupSums.at(g));
        DecidedGroup fresh;
        const DecidedGroup *found = nullptr;
        if (decided) {
            const QByteArray key = group.Key();
            auto known = decided->constFind(key);
            if (known == decided->cend())
                known = decided->insert(key, DecideGroup(group));
            found = &known.value();
        } else {
            fresh = DecideGroup(group);
            found = &fresh;
        }
        const DecidedGroup &outcome = *found;
        reading.complete = reading.complete && (outcome.complete || outcome.all);
        for (int j = 0; j < group.Lines(); ++j) {
            const int id = group.LineId(j);
            reading.choice[id] = outcome.chosen.at(j);
            reading.unsearched[id] = !outcome.complete && !outcome.all;
            reading.undecided[id] = outcome.undecided.at(j);
            reading.ambiguous[id] = outcome.ambiguous.at(j);
        }
        for (int s = 0; s < group.Sums(); ++s)
            reading.holds[group.SumId(s)] = outcome.held.at(s);
        for (const QVector<int> &differing : outcome.ambiguities) {
            QVector<int> ids;
            for (const int j : differing)
                ids << group.LineId(j);
            reading.ambiguities.append(ids);
        }
    }
    return reading;
}
