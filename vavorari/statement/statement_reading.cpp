#include "vavorari/statement/statement_reading.h"

#include <algorithm>
#include <numeric>

namespace {

// The readings one half of a group lists, and the figures its kept half
// may hold (readings times sums): some forty lines of two options each are
// tried in full.
constexpr qint64 kHalfReadings = qint64(1) << 20;
constexpr qint64 kHalfFigures = qint64(1) << 23;
// Where not every sum of a group can hold, the sets of its sums tried, most
// sums first.
constexpr int kSumSetsTried = 512;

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
        for (int j = 0; j < m_lineIds.size(); ++j) {
            const ReadingLine &line = lines.at(m_lineIds.at(j));
            QVector<qint64> first(k, 0);
            for (const QPair<int, qint64> &add : line.options.value(0).adds) {
                if (local.value(add.first, -1) >= 0)
                    first[local.at(add.first)] += add.second;
            }
            for (int s = 0; s < k; ++s)
                m_base[s] -= first.at(s);
            QVector<QVector<qint64>> &deltas = m_deltas[j];
            for (int x = 0; x < line.options.size(); ++x) {
                QVector<qint64> delta(k, 0);
                for (const QPair<int, qint64> &add : line.options.at(x).adds) {
                    if (local.value(add.first, -1) >= 0)
                        delta[local.at(add.first)] += add.second;
                }
                for (int s = 0; s < k; ++s)
                    delta[s] -= first.at(s);
                deltas.append(delta);
            }
        }
    }

    int Lines() const { return m_lineIds.size(); }
    int Sums() const { return m_sumIds.size(); }
    int LineId(int j) const { return m_lineIds.at(j); }
    int SumId(int s) const { return m_sumIds.at(s); }

    bool Holds(const QVector<int> &choice, int s) const
    {
        qint64 value = m_base.at(s);
        for (int j = 0; j < m_lineIds.size(); ++j)
            value -= m_deltas.at(j).at(choice.at(j)).at(s);
        return Magnitude(value) <= m_tolerances.at(s);
    }

    // The reading with the fewest lines off their first option, then the
    // first in the lines' order, under which every sum of dims holds; false
    // where there is none. *complete is false where not every reading could
    // be tried.
    bool Search(const QVector<int> &dims, QVector<int> *choice, bool *complete) const
    {
        *complete = true;
        choice->fill(0, m_lineIds.size());
        m_dims = dims;
        const int d = dims.size();
        m_residual.resize(d);
        for (int i = 0; i < d; ++i)
            m_residual[i] = m_base.at(dims.at(i));
        if (FitsAll(m_residual))
            return true;
        // The lines whose options move one of the sums searched.
        m_active.clear();
        for (int j = 0; j < m_lineIds.size(); ++j) {
            const QVector<QVector<qint64>> &deltas = m_deltas.at(j);
            bool moves = false;
            for (int x = 1; x < deltas.size() && !moves; ++x) {
                for (const int s : dims)
                    moves = moves || deltas.at(x).at(s) != 0;
            }
            if (moves)
                m_active.append(j);
        }
        if (m_active.isEmpty())
            return false;
        // The sums are walked by the one whose lines move it most: the others
        // are checked on the few readings it pairs.
        m_key = 0;
        qint64 heaviest = -1;
        for (int i = 0; i < d; ++i) {
            qint64 weight = 0;
            for (const int j : m_active) {
                for (const QVector<qint64> &delta : m_deltas.at(j))
                    weight += Magnitude(delta.at(dims.at(i)));
            }
            if (weight > heaviest) {
                heaviest = weight;
                m_key = i;
            }
        }
        QVector<int> found;
        if (!InFull(&found)) {
            if (!m_tooMany)
                return false;
            *complete = false;
            if (!FewMoves(&found))
                return false;
        }
        for (int a = 0; a < m_active.size(); ++a)
            (*choice)[m_active.at(a)] = found.at(a);
        return true;
    }

private:
    qint64 Delta(int active, int option, int dim) const
    {
        return m_deltas.at(m_active.at(active)).at(option).at(m_dims.at(dim));
    }

    int Options(int active) const { return m_deltas.at(m_active.at(active)).size(); }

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
    // and how many lines it moves.
    void Next(int from, int to, QVector<int> *digits, QVector<qint64> *sums, int *moved) const
    {
        for (int a = from; a < to; ++a) {
            const int was = digits->at(a);
            const int now = (was + 1) % Options(a);
            (*digits)[a] = now;
            for (int i = 0; i < m_dims.size(); ++i)
                (*sums)[i] += Delta(a, now, i) - Delta(a, was, i);
            *moved += (now != 0) - (was != 0);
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
    // one, the second half's sorted by the key sum and looked up.
    bool InFull(QVector<int> *found) const
    {
        m_tooMany = false;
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
            if (left > kHalfReadings) {
                m_tooMany = true;
                return false;
            }
        }
        // The second half's readings: what each adds to every sum, how many
        // lines it moves; of readings that add alike, the fewest moves, then
        // the first in the lines' order, is kept.
        QVector<qint64> figures(static_cast<int>(right) * d, 0);
        QVector<int> away(static_cast<int>(right), 0);
        {
            QVector<int> digits(n, 0);
            QVector<qint64> sums(d, 0);
            int moved = 0;
            for (qint64 r = 0; r < right; ++r) {
                for (int i = 0; i < d; ++i)
                    figures[int(r) * d + i] = sums.at(i);
                away[int(r)] = moved;
                Next(split, n, &digits, &sums, &moved);
            }
        }
        // Whether one half's reading comes before another in the lines'
        // order: its first line that differs keeps the earlier option.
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
            if (away.at(a) != away.at(b))
                return away.at(a) < away.at(b);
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

        int bestAway = n + 1;
        qint64 bestLeft = -1;
        int bestRight = -1;
        const qint64 keyTolerance = m_tolerances.at(m_dims.at(m_key));
        QVector<int> digits(n, 0);
        QVector<qint64> sums(d, 0);
        int moved = 0;
        for (qint64 l = 0; l < left; ++l) {
            if (moved <= bestAway) {
                const qint64 wanted = m_residual.at(m_key) - sums.at(m_key);
                auto at = std::lower_bound(keys.cbegin(), keys.cend(), wanted - keyTolerance);
                for (; at != keys.cend() && *at <= wanted + keyTolerance; ++at) {
                    const int r = order.at(int(at - keys.cbegin()));
                    const int total = moved + away.at(r);
                    if (total > bestAway)
                        continue;
                    bool fits = true;
                    for (int i = 0; i < d && fits; ++i)
                        fits = Magnitude(m_residual.at(i) - sums.at(i) - figures.at(r * d + i))
                               <= m_tolerances.at(m_dims.at(i));
                    if (!fits)
                        continue;
                    const bool better = total < bestAway || bestLeft < 0
                                        || (l != bestLeft ? lexLess(l, bestLeft, 0, split)
                                                          : lexLess(r, bestRight, split, n));
                    if (better) {
                        bestAway = total;
                        bestLeft = l;
                        bestRight = r;
                    }
                }
            }
            Next(0, split, &digits, &sums, &moved);
        }
        if (bestLeft < 0)
            return false;
        found->fill(0, n);
        Digits(bestLeft, 0, split, found);
        Digits(bestRight, split, n, found);
        return true;
    }

    // Too many lines to try every reading: the readings that move one line,
    // then two, then three where their pairs are few enough.
    bool FewMoves(QVector<int> *found) const
    {
        constexpr qint64 kPairs = qint64(1) << 16;
        const int d = m_dims.size();
        struct Move
        {
            int line;
            int option;
        };
        QVector<Move> moves;
        for (int a = 0; a < m_active.size(); ++a) {
            for (int x = 1; x < Options(a); ++x)
                moves.append({a, x});
        }
        const auto fits = [&](std::initializer_list<int> chosen) {
            for (int i = 0; i < d; ++i) {
                qint64 value = m_residual.at(i);
                for (const int m : chosen)
                    value -= Delta(moves.at(m).line, moves.at(m).option, i);
                if (Magnitude(value) > m_tolerances.at(m_dims.at(i)))
                    return false;
            }
            return true;
        };
        const auto take = [&](std::initializer_list<int> chosen) {
            found->fill(0, m_active.size());
            for (const int m : chosen)
                (*found)[moves.at(m).line] = moves.at(m).option;
            return true;
        };
        const int count = moves.size();
        for (int m = 0; m < count; ++m) {
            if (fits({m}))
                return take({m});
        }
        if (qint64(count) * count > kPairs * 64)
            return false;
        for (int m = 0; m < count; ++m) {
            for (int o = m + 1; o < count; ++o) {
                if (moves.at(o).line != moves.at(m).line && fits({m, o}))
                    return take({m, o});
            }
        }
        if (qint64(count) * count * count > kPairs * 1024)
            return false;
        for (int m = 0; m < count; ++m) {
            for (int o = m + 1; o < count; ++o) {
                if (moves.at(o).line == moves.at(m).line)
                    continue;
                for (int p = o + 1; p < count; ++p) {
                    if (moves.at(p).line != moves.at(m).line && moves.at(p).line != moves.at(o).line && fits({m, o, p}))
                        return take({m, o, p});
                }
            }
        }
        return false;
    }

    QVector<int> m_lineIds;
    QVector<int> m_sumIds;
    QVector<qint64> m_base;        // per sum: its figure less every line's first option
    QVector<qint64> m_tolerances;
    QVector<QVector<QVector<qint64>>> m_deltas;  // per line, per option, per sum
    // The search under way.
    mutable QVector<int> m_dims;
    mutable QVector<qint64> m_residual;
    mutable QVector<int> m_active;
    mutable int m_key = 0;
    mutable bool m_tooMany = false;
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

} // namespace

StatementReading DecideReading(const QVector<ReadingLine> &lines, const QVector<ReadingSum> &sums)
{
    StatementReading reading;
    reading.choice.fill(0, lines.size());
    reading.holds.fill(true, sums.size());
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
        const int k = group.Sums();
        QVector<int> chosen(group.Lines(), 0);
        int holding = 0;
        for (int s = 0; s < k; ++s)
            holding += group.Holds(chosen, s) ? 1 : 0;
        if (holding < k && group.Lines() > 0) {
            int bestSize = holding;
            int bestAway = 0;
            for (const QVector<int> &dims : SumSets(k, holding)) {
                if (dims.size() < bestSize)
                    break;
                QVector<int> found;
                bool complete = true;
                const bool ok = group.Search(dims, &found, &complete);
                reading.complete = reading.complete && complete;
                if (!ok)
                    continue;
                const int away = int(std::count_if(found.cbegin(), found.cend(), [](int x) { return x != 0; }));
                // Of sets kept alike, the reading first in the lines' order.
                if (dims.size() > bestSize || away < bestAway || (away == bestAway && found < chosen)) {
                    chosen = found;
                    bestAway = away;
                    bestSize = dims.size();
                }
            }
        }
        for (int j = 0; j < group.Lines(); ++j)
            reading.choice[group.LineId(j)] = chosen.at(j);
        for (int s = 0; s < k; ++s)
            reading.holds[group.SumId(s)] = group.Holds(chosen, s);
    }
    return reading;
}
