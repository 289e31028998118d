/*
 * Finds the cheapest reading under which all the sums searched hold, by listing one half of the
 * lines and pairing the other half with it. A reading of a half is one number in mixed radix, the
 * half's first line its lowest digit, and that number indexes the listed figures and costs and
 * gives back the options taken. The listed half has to be sorted and rid of its duplicates before
 * the walk starts, since the walk finds its partners by binary search on the key sum.
 */
#include "vavorari/statement/statement_reading_full.h"

#include <algorithm>
#include <numeric>

namespace {

// The readings one half lists in full.
constexpr qint64 kHalfReadings = qint64(1) << 16;

} // namespace

bool SearchInFull(const SearchTables &t, QVector<int> *found, qint64 *bestCost)
{
    const int n = t.Active();
    const int d = t.Dims();
    // The halves as even as the lines' options allow: the second the
    // last lines, listed and kept; the first walked.
    qint64 all = 1;
    // Stops once past 2^32, all that two full halves can pair, so the product cannot overflow
    // however many lines there are.
    for (int a = 0; a < n && all <= kHalfReadings * kHalfReadings; ++a)
        all *= t.Options(a);
    int split = n;
    qint64 right = 1;
    // Five lines of two options make 32 readings: the second half grows from 4 to 8 as 4 * 4 is
    // under 32, and stops there as 8 * 8 is not, leaving 4 for the first.
    while (split > 0 && right * t.Options(split - 1) <= kHalfReadings
           && right * t.Options(split - 1) * d <= kHalfFigures && right * right < all) {
        right *= t.Options(split - 1);
        --split;
    }
    qint64 left = 1;
    for (int a = 0; a < split; ++a) {
        left *= t.Options(a);
        // Nothing is listed yet and the outputs are untouched, so the caller can go on to another
        // search.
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
            t.Next(split, n, &digits, &sums, &cost);
        }
    }
    // The numbers themselves do not follow the lines' order: with two lines of two options,
    // reading 2 has the digits 0, 1 and comes before reading 1, with 1, 0.
    const auto lexLess = [&](qint64 a, qint64 b, int from, int to) {
        for (int x = from; x < to; ++x) {
            const int da = int(a % t.Options(x));
            const int db = int(b % t.Options(x));
            if (da != db)
                return da < db;
            a /= t.Options(x);
            b /= t.Options(x);
        }
        return false;
    };
    QVector<int> order(static_cast<int>(right));
    std::iota(order.begin(), order.end(), 0);
    // The key sum leads for the lookup, the other sums bring equal readings side by side, and cost
    // and order come last so that std::unique keeps the right one of each run.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const int ka = a * d + t.key;
        const int kb = b * d + t.key;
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
        keys[r] = figures.at(order.at(r) * d + t.key);

    qint64 best = kNoCost;
    qint64 bestLeft = -1;
    int bestRight = -1;
    const qint64 keyTolerance = t.tolerance.at(t.key);
    QVector<int> digits(n, 0);
    QVector<qint64> sums(d, 0);
    qint64 cost = 0;
    for (qint64 l = 0; l < left; ++l) {
        // ReadingGroup::Search puts each line's cheapest option first, so the second half never
        // costs less than zero and a dearer first half cannot win. One of equal cost may still
        // come earlier in the lines' order.
        if (cost <= best) {
            // With a residual of 100, 30 added by the first half and a tolerance of 1, the keys
            // from 69 to 71 are tried.
            const qint64 wanted = t.residual.at(t.key) - sums.at(t.key);
            auto at = std::lower_bound(keys.cbegin(), keys.cend(), wanted - keyTolerance);
            for (; at != keys.cend() && *at <= wanted + keyTolerance; ++at) {
                const int r = order.at(int(at - keys.cbegin()));
                const qint64 total = cost + costs.at(r);
                if (total > best)
                    continue;
                bool fits = true;
                for (int i = 0; i < d && fits; ++i)
                    fits = Magnitude(t.residual.at(i) - sums.at(i) - figures.at(r * d + i))
                           <= t.tolerance.at(i);
                if (!fits)
                    continue;
                // Past the first test the totals are equal; the first half holds the earlier
                // lines, so it decides before the second.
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
        t.Next(0, split, &digits, &sums, &cost);
    }
    if (bestLeft >= 0) {
        found->fill(0, n);
        t.Digits(bestLeft, 0, split, found);
        t.Digits(bestRight, split, n, found);
        *bestCost = best;
    }
    // Also true where no reading holds: all were covered, and the outputs keep the caller's
    // values.
    return true;
}
