#include "vavorari/statement/statement_reading.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A half of a group's readings tried in full holds at most this many: two
// halves of it decide some 16 million readings by one sort and a lookup each.
constexpr qint64 kHalfReadings = 1 << 12;
// Beyond, readings that move three lines are tried where their pairs are no
// more than this many.
constexpr qint64 kPairs = 1 << 14;

int Root(QVector<int> &parent, int x)
{
    while (parent[x] != x) {
        parent[x] = parent[parent[x]];
        x = parent[x];
    }
    return x;
}

// The open lines and sums of one group, and the search over their readings.
class Group
{
public:
    Group(const QVector<QVector<int>> &weights, const QVector<ReadingSum> &sums, QVector<int> lines, QVector<int> sumIds)
        : m_weights(weights), m_lines(std::move(lines)), m_sumIds(std::move(sumIds))
    {
        const int n = m_lines.size();
        const int k = m_sumIds.size();
        m_coefficients.fill(0.0, n * k);
        m_figures.resize(k);
        m_tolerances.resize(k);
        QVector<int> local(weights.size(), -1);
        for (int j = 0; j < n; ++j)
            local[m_lines.at(j)] = j;
        for (int s = 0; s < k; ++s) {
            const ReadingSum &sum = sums.at(m_sumIds.at(s));
            m_figures[s] = sum.figure;
            m_tolerances[s] = sum.tolerance;
            for (const QPair<int, double> &term : sum.terms)
                m_coefficients[s * n + local.at(term.first)] += term.second;
        }
    }

    int Lines() const { return m_lines.size(); }
    int Sums() const { return m_sumIds.size(); }
    int Line(int j) const { return m_lines.at(j); }
    int SumId(int s) const { return m_sumIds.at(s); }

    bool Holds(const QVector<int> &choice, int s) const
    {
        const int n = m_lines.size();
        double value = 0.0;
        for (int j = 0; j < n; ++j)
            value += m_coefficients.at(s * n + j) * Weight(j, choice.at(j));
        return std::fabs(value - m_figures.at(s)) <= m_tolerances.at(s);
    }

    // The reading with the fewest lines off their first weight under which
    // every sum of dims holds, where one of the readings tried does.
    bool Search(const QVector<int> &dims, QVector<int> *choice) const
    {
        Prepare(dims);
        choice->fill(0, m_lines.size());
        if (Fits(m_residual))
            return true;
        if (m_active.isEmpty())
            return false;
        QVector<int> found;
        const bool ok = InFull(&found) || Moves(&found);
        if (ok) {
            for (int a = 0; a < m_active.size(); ++a)
                (*choice)[m_active.at(a)] = found.at(a);
        }
        return ok;
    }

private:
    // A delta: an active line moved to another of its weights, and what that
    // adds to each sum searched.
    struct Move
    {
        int line = 0;    // among the active lines
        int weight = 0;  // index into its weights
    };

    double Weight(int j, int x) const { return m_weights.at(m_lines.at(j)).at(x); }
    double Coefficient(int s, int j) const { return m_coefficients.at(s * m_lines.size() + j); }

    void Prepare(const QVector<int> &dims) const
    {
        m_dims = dims;
        const int d = dims.size();
        m_residual.fill(0.0, d);
        for (int i = 0; i < d; ++i) {
            double fixed = 0.0;
            for (int j = 0; j < m_lines.size(); ++j)
                fixed += Coefficient(dims.at(i), j) * Weight(j, 0);
            m_residual[i] = m_figures.at(dims.at(i)) - fixed;
        }
        m_active.clear();
        for (int j = 0; j < m_lines.size(); ++j) {
            if (m_weights.at(m_lines.at(j)).size() < 2)
                continue;
            const bool counts = std::any_of(dims.cbegin(), dims.cend(), [&](int s) { return Coefficient(s, j) != 0.0; });
            if (counts)
                m_active.append(j);
        }
        // The sums are looked up by the one whose lines weigh most: the others
        // are checked on the few readings it leaves.
        m_key = 0;
        double heaviest = -1.0;
        for (int i = 0; i < d; ++i) {
            double weight = 0.0;
            for (const int j : m_active)
                weight += std::fabs(Coefficient(dims.at(i), j));
            if (weight > heaviest) {
                heaviest = weight;
                m_key = i;
            }
        }
    }

    double Delta(int dim, int activeLine, int weight) const
    {
        const int j = m_active.at(activeLine);
        return Coefficient(m_dims.at(dim), j) * (Weight(j, weight) - Weight(j, 0));
    }

    bool Fits(const QVector<double> &residual) const
    {
        for (int i = 0; i < m_dims.size(); ++i) {
            if (std::fabs(residual.at(i)) > m_tolerances.at(m_dims.at(i)))
                return false;
        }
        return true;
    }

    // Every reading of the active lines: each half's readings listed, one
    // half sorted by the key sum, the other looked up in it.
    bool InFull(QVector<int> *found) const
    {
        const int n = m_active.size();
        int split = 0;
        qint64 left = 1;
        while (split < n && left * m_weights.at(m_lines.at(m_active.at(split))).size() <= kHalfReadings)
            left *= m_weights.at(m_lines.at(m_active.at(split++))).size();
        qint64 right = 1;
        for (int a = split; a < n; ++a) {
            right *= m_weights.at(m_lines.at(m_active.at(a))).size();
            if (right > kHalfReadings)
                return false;
        }
        const int d = m_dims.size();
        struct Half
        {
            QVector<double> sums;  // d per reading
            QVector<int> away;
        };
        const auto list = [&](int from, int to, qint64 count) {
            Half half;
            half.sums.fill(0.0, int(count) * d);
            half.away.fill(0, int(count));
            for (qint64 r = 0; r < count; ++r) {
                qint64 code = r;
                for (int a = from; a < to; ++a) {
                    const int size = m_weights.at(m_lines.at(m_active.at(a))).size();
                    const int x = int(code % size);
                    code /= size;
                    if (x == 0)
                        continue;
                    ++half.away[int(r)];
                    for (int i = 0; i < d; ++i)
                        half.sums[int(r) * d + i] += Delta(i, a, x);
                }
            }
            return half;
        };
        const Half first = list(0, split, left);
        const Half second = list(split, n, right);
        QVector<int> order(static_cast<int>(right));
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return second.sums.at(a * d + m_key) < second.sums.at(b * d + m_key); });
        QVector<double> keys(static_cast<int>(right));
        for (int r = 0; r < int(right); ++r)
            keys[r] = second.sums.at(order.at(r) * d + m_key);
        int best = n + 1;
        qint64 bestLeft = -1;
        qint64 bestRight = -1;
        const double keyTolerance = m_tolerances.at(m_dims.at(m_key));
        for (int l = 0; l < int(left); ++l) {
            if (first.away.at(l) >= best)
                continue;
            const double wanted = m_residual.at(m_key) - first.sums.at(l * d + m_key);
            auto at = std::lower_bound(keys.cbegin(), keys.cend(), wanted - keyTolerance);
            for (; at != keys.cend() && *at <= wanted + keyTolerance; ++at) {
                const int r = order.at(int(at - keys.cbegin()));
                const int away = first.away.at(l) + second.away.at(r);
                if (away >= best)
                    continue;
                bool fits = true;
                for (int i = 0; i < d && fits; ++i) {
                    const double value = first.sums.at(l * d + i) + second.sums.at(r * d + i);
                    fits = std::fabs(value - m_residual.at(i)) <= m_tolerances.at(m_dims.at(i));
                }
                if (fits) {
                    best = away;
                    bestLeft = l;
                    bestRight = r;
                }
            }
        }
        if (bestLeft < 0)
            return false;
        found->fill(0, n);
        qint64 code = bestLeft;
        for (int a = 0; a < split; ++a) {
            const int size = m_weights.at(m_lines.at(m_active.at(a))).size();
            (*found)[a] = int(code % size);
            code /= size;
        }
        code = bestRight;
        for (int a = split; a < n; ++a) {
            const int size = m_weights.at(m_lines.at(m_active.at(a))).size();
            (*found)[a] = int(code % size);
            code /= size;
        }
        return true;
    }

    // Too many lines to try every reading: the readings that move one line,
    // then two, then (where the pairs are few enough) three.
    bool Moves(QVector<int> *found) const
    {
        const int d = m_dims.size();
        QVector<Move> moves;
        QVector<double> deltas;
        for (int a = 0; a < m_active.size(); ++a) {
            for (int x = 1; x < m_weights.at(m_lines.at(m_active.at(a))).size(); ++x) {
                moves.append({a, x});
                for (int i = 0; i < d; ++i)
                    deltas.append(Delta(i, a, x));
            }
        }
        const int count = moves.size();
        const auto take = [&](std::initializer_list<int> chosen) {
            found->fill(0, m_active.size());
            for (const int m : chosen)
                (*found)[moves.at(m).line] = moves.at(m).weight;
            return true;
        };
        QVector<double> rest(d);
        const auto fitsAfter = [&](const QVector<double> &residual, int m) {
            for (int i = 0; i < d; ++i) {
                if (std::fabs(residual.at(i) - deltas.at(m * d + i)) > m_tolerances.at(m_dims.at(i)))
                    return false;
            }
            return true;
        };
        for (int m = 0; m < count; ++m) {
            if (fitsAfter(m_residual, m))
                return take({m});
        }
        QVector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return deltas.at(a * d + m_key) < deltas.at(b * d + m_key); });
        QVector<double> keys(count);
        for (int i = 0; i < count; ++i)
            keys[i] = deltas.at(order.at(i) * d + m_key);
        const double keyTolerance = m_tolerances.at(m_dims.at(m_key));
        // The move that ends a reading whose other moves leave residual, on
        // none of the lines taken, or -1.
        const auto last = [&](const QVector<double> &residual, int after, int besides) {
            const double wanted = residual.at(m_key);
            auto at = std::lower_bound(keys.cbegin(), keys.cend(), wanted - keyTolerance);
            int chosen = -1;
            for (; at != keys.cend() && *at <= wanted + keyTolerance; ++at) {
                const int m = order.at(int(at - keys.cbegin()));
                const int line = moves.at(m).line;
                if (line <= after || line == besides || (chosen >= 0 && m > chosen))
                    continue;
                if (fitsAfter(residual, m))
                    chosen = m;
            }
            return chosen;
        };
        for (int m = 0; m < count; ++m) {
            for (int i = 0; i < d; ++i)
                rest[i] = m_residual.at(i) - deltas.at(m * d + i);
            const int other = last(rest, moves.at(m).line, -1);
            if (other >= 0)
                return take({m, other});
        }
        if (qint64(count) * count > kPairs)
            return false;
        for (int m = 0; m < count; ++m) {
            for (int o = m + 1; o < count; ++o) {
                if (moves.at(o).line == moves.at(m).line)
                    continue;
                for (int i = 0; i < d; ++i)
                    rest[i] = m_residual.at(i) - deltas.at(m * d + i) - deltas.at(o * d + i);
                const int third = last(rest, moves.at(o).line, moves.at(m).line);
                if (third >= 0)
                    return take({m, o, third});
            }
        }
        return false;
    }

    const QVector<QVector<int>> &m_weights;
    QVector<int> m_lines;            // the open lines of the group
    QVector<int> m_sumIds;
    QVector<double> m_coefficients;  // per sum, per line
    QVector<double> m_figures;
    QVector<double> m_tolerances;
    // The search under way.
    mutable QVector<int> m_dims;
    mutable QVector<double> m_residual;
    mutable QVector<int> m_active;
    mutable int m_key = 0;
};

} // namespace

StatementReading DecideReading(const QVector<QVector<int>> &weights, const QVector<ReadingSum> &sums)
{
    StatementReading reading;
    reading.choice.fill(0, weights.size());
    reading.holds.fill(true, sums.size());
    const int lines = weights.size();
    QVector<int> parent(lines);
    std::iota(parent.begin(), parent.end(), 0);
    for (const ReadingSum &sum : sums) {
        for (const QPair<int, double> &term : sum.terms)
            parent[Root(parent, term.first)] = Root(parent, sum.terms.first().first);
    }
    // Each group: its lines and sums, in their order; a sum of fixed lines only is a group of its own.
    QVector<int> groupOf(lines, -1);
    QVector<QVector<int>> groupLines;
    QVector<QVector<int>> groupSums;
    for (int j = 0; j < lines; ++j) {
        const int root = Root(parent, j);
        if (groupOf.at(root) < 0) {
            groupOf[root] = groupLines.size();
            groupLines.append(QVector<int>());
            groupSums.append(QVector<int>());
        }
        groupLines[groupOf.at(root)].append(j);
    }
    for (int s = 0; s < sums.size(); ++s) {
        if (sums.at(s).terms.isEmpty()) {
            reading.holds[s] = std::fabs(sums.at(s).figure) <= sums.at(s).tolerance;
            continue;
        }
        groupSums[groupOf.at(Root(parent, sums.at(s).terms.first().first))].append(s);
    }
    for (int g = 0; g < groupLines.size(); ++g) {
        if (groupSums.at(g).isEmpty())
            continue;
        const Group group(weights, sums, groupLines.at(g), groupSums.at(g));
        const int k = group.Sums();
        QVector<int> chosen(group.Lines(), 0);
        int holding = 0;
        for (int s = 0; s < k; ++s)
            holding += group.Holds(chosen, s) ? 1 : 0;
        if (holding < k) {
            // The most sums some reading keeps, of the fewest lines moved; a
            // group of many sums is tried whole only.
            QVector<QVector<int>> tries;  // the sums to keep, most first
            if (k <= 4) {
                for (int size = k; size > holding; --size) {
                    for (int mask = (1 << k) - 1; mask > 0; --mask) {
                        if (__builtin_popcount(unsigned(mask)) != size)
                            continue;
                        QVector<int> dims;
                        for (int s = 0; s < k; ++s) {
                            if (mask & (1 << s))
                                dims.append(s);
                        }
                        tries.append(dims);
                    }
                }
            } else {
                tries.append(QVector<int>(k));
                std::iota(tries[0].begin(), tries[0].end(), 0);
            }
            int bestSize = -1;
            int bestAway = 0;
            for (const QVector<int> &dims : tries) {
                const int size = dims.size();
                if (bestSize > size)
                    break;
                QVector<int> found;
                if (!group.Search(dims, &found))
                    continue;
                const int away = int(std::count_if(found.cbegin(), found.cend(), [](int x) { return x != 0; }));
                if (bestSize < 0 || away < bestAway) {
                    chosen = found;
                    bestAway = away;
                    bestSize = size;
                }
            }
        }
        for (int j = 0; j < group.Lines(); ++j)
            reading.choice[group.Line(j)] = chosen.at(j);
        for (int s = 0; s < k; ++s)
            reading.holds[group.SumId(s)] = group.Holds(chosen, s);
    }
    return reading;
}
