/*
 * Restates one group's lines and sums as figures relative to each line's first option, and
 * searches them for the cheapest reading under which chosen sums hold. The constructor works the
 * figures out once; the methods only read them, and name lines and sums by their place in the
 * group, not by the caller's ids. Search picks the lines and options that matter, Tables shifts
 * the figures so that the first option tried of each line is digit 0, and the digits found are
 * turned back into options at the end. Move sets are tried only where the full search declines.
 */
#include "vavorari/statement/statement_reading_group.h"

#include "vavorari/statement/statement_reading_full.h"
#include "vavorari/statement/statement_reading_moves.h"

#include <QDataStream>

#include <algorithm>
#include <utility>

namespace {

int CostOf(const ReadingOption &option, int x)
{
    return option.cost >= 0 ? option.cost : (x == 0 ? 0 : 1);
}

} // namespace

// Base and deltas together give the residual of a reading: with a figure of 100, a first option
// adding 30 and a second adding -30, the base is 70 and the second's delta -60, so taking the
// second leaves 70 + 60 = 130, the same as 100 + 30.
ReadingGroup::ReadingGroup(const QVector<ReadingLine> &lines, const QVector<ReadingSum> &sums,
                           QVector<int> lineIds, QVector<int> sumIds)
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
    m_wholly.resize(m_lineIds.size());
    m_reported.resize(m_lineIds.size());
    for (int j = 0; j < m_lineIds.size(); ++j) {
        const ReadingLine &line = lines.at(m_lineIds.at(j));
        m_reported[j] = line.reported;
        QVector<qint64> first(k, 0);
        for (const QPair<int, qint64> &add : line.options.value(0).adds) {
            // A sum outside the group has no local place and is passed over; a sum that one option
            // names twice gets both amounts.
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
            m_wholly[j].append(line.options.at(x).wholly);
        }
    }
    // Has to follow the loop over the lines, which takes every first option off the base.
    m_printedHolds.resize(k);
    for (int s = 0; s < k; ++s)
        m_printedHolds[s] = Magnitude(m_base.at(s)) <= m_tolerances.at(s);
}

// A line's first option has only zero deltas and so passes; a line can be left with nothing to
// take only where Search forbids it that option.
bool ReadingGroup::MayTake(int line, int option, const QVector<int> &dims) const
{
    const QVector<qint64> &delta = m_deltas.at(line).at(option);
    for (int s = 0; s < delta.size(); ++s) {
        if (delta.at(s) != 0 && (m_printedHolds.at(s) || m_wholly.at(line).at(option)) && !dims.contains(s))
            return false;
    }
    return true;
}

// Leaves out the ids, so that groups with the same contents share a key wherever their lines
// stand, and m_printedHolds, which follows from the base and the tolerances. Any other field the
// search comes to read has to be written here too, or different groups would share one decision.
QByteArray ReadingGroup::Key() const
{
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << m_base << m_tolerances << m_costs << m_wholly << m_reported << qint32(m_deltas.size());
    for (const QVector<QVector<qint64>> &options : m_deltas)
        out << options;
    return key;
}

bool ReadingGroup::Holds(const QVector<int> &choice, int s) const
{
    qint64 value = m_base.at(s);
    for (int j = 0; j < m_lineIds.size(); ++j)
        value -= m_deltas.at(j).at(choice.at(j)).at(s);
    return Magnitude(value) <= m_tolerances.at(s);
}

QVector<qint64> ReadingGroup::Residuals(const QVector<int> &choice) const
{
    QVector<qint64> out = m_base;
    for (int j = 0; j < m_lineIds.size(); ++j) {
        for (int s = 0; s < out.size(); ++s)
            out[s] -= m_deltas.at(j).at(choice.at(j)).at(s);
    }
    return out;
}

bool ReadingGroup::Keeps(const QVector<qint64> &residuals, const QVector<bool> &held, const QVector<int> &choice,
                         int line, int option) const
{
    for (int s = 0; s < residuals.size(); ++s) {
        // Takes the present option out and puts the other in without adding up all the lines
        // again: a residual of 5, a present delta of 20 and another of 24 give 5 + 20 - 24 = 1.
        const qint64 value = residuals.at(s) + m_deltas.at(line).at(choice.at(line)).at(s)
                             - m_deltas.at(line).at(option).at(s);
        if (held.at(s) && Magnitude(value) > m_tolerances.at(s))
            return false;
    }
    return true;
}

qint64 ReadingGroup::Cost(const QVector<int> &choice) const
{
    qint64 cost = 0;
    for (int j = 0; j < choice.size(); ++j)
        cost += m_costs.at(j).at(choice.at(j));
    return cost;
}

SearchTables ReadingGroup::Tables(const QVector<int> &dims, const QVector<int> &active,
                                  const QVector<QVector<int>> &allowedOf) const
{
    SearchTables t;
    const int d = dims.size();
    t.active = active;
    t.allowed = allowedOf;
    t.residual.resize(d);
    t.tolerance.resize(d);
    for (int i = 0; i < d; ++i) {
        t.residual[i] = m_base.at(dims.at(i));
        t.tolerance[i] = m_tolerances.at(dims.at(i));
    }
    for (int a = 0; a < active.size(); ++a) {
        const int j = active.at(a);
        const QVector<int> &allowed = allowedOf.at(a);
        // The list must not be empty; Search returns before calling this where a line has no
        // option left.
        const int first = allowed.first();
        // Counts rows, not figures: each option has a row of d figures, so option x of line a
        // starts at (stepAt[a] + x) * d.
        t.stepAt.append(t.stepCost.size());
        for (int x = 0; x < allowed.size(); ++x) {
            for (int i = 0; i < d; ++i)
                t.step.append(m_deltas.at(j).at(allowed.at(x)).at(dims.at(i)) - m_deltas.at(j).at(first).at(dims.at(i)));
            // Below zero where a dearer option stands first, as in the reversed tables.
            t.stepCost.append(m_costs.at(j).at(allowed.at(x)) - m_costs.at(j).at(first));
        }
        for (int i = 0; i < d; ++i)
            t.residual[i] -= m_deltas.at(j).at(first).at(dims.at(i));
        t.baseCost += m_costs.at(j).at(first);
    }
    // The key sum, by which both searches look readings up, is the one the options move most in
    // total, the first of equals. Starting at -1 lets a sum that nothing moves be chosen too.
    qint64 heaviest = -1;
    for (int i = 0; i < d; ++i) {
        qint64 weight = 0;
        for (int a = 0; a < active.size(); ++a) {
            for (int x = 1; x < t.Options(a); ++x)
                weight += Magnitude(t.Delta(a, x, i));
        }
        if (weight > heaviest) {
            heaviest = weight;
            t.key = i;
        }
    }
    return t;
}

Found ReadingGroup::Search(const QVector<int> &dims, Held forbidden, bool turned) const
{
    Found found;
    // The lines whose options move one of the sums searched, and each
    // one's options tried, the cheapest (allowed) first.
    QVector<int> active;
    QVector<QVector<int>> allowedOf;
    for (int j = 0; j < m_lineIds.size(); ++j) {
        const QVector<QVector<qint64>> &deltas = m_deltas.at(j);
        // The forbidden line is searched even if it moves none of these sums; passed over, it
        // would fall back to option 0, which may be the forbidden one.
        bool moves = j == forbidden.line;
        for (int x = 1; x < deltas.size() && !moves; ++x) {
            for (const int s : dims)
                moves = moves || deltas.at(x).at(s) != 0;
        }
        if (!moves)
            continue;
        QVector<int> allowed;
        for (int x = 0; x < deltas.size(); ++x) {
            if ((j != forbidden.line || x != forbidden.option) && MayTake(j, x, dims))
                allowed << x;
        }
        // No reading can exist then, so the result is none, with complete still true.
        if (allowed.isEmpty())
            return found;
        // Cheapest first makes every step cost zero or more, which SearchInFull relies on to drop
        // dear halves; the stable sort keeps options of equal cost in their own order.
        std::stable_sort(allowed.begin(), allowed.end(),
                         [&](int a, int b) { return m_costs.at(j).at(a) < m_costs.at(j).at(b); });
        active.append(j);
        allowedOf.append(allowed);
    }
    // One sum searched alone is met by chance by some set of many moves.
    const bool oneSum = dims.size() == 1;
    SearchTables t = Tables(dims, active, allowedOf);
    QVector<int> digits;
    qint64 cost = kNoCost;
    bool complete = true;
    // With every active line at its cheapest allowed option the sums already hold, so nothing can
    // cost less.
    if (t.FitsAll(t.residual)) {
        digits.fill(0, active.size());
        cost = 0;
    } else if (!active.isEmpty() && !SearchInFull(t, &digits, &cost)) {
        SearchMoveSets(t, oneSum, &digits, &cost, &complete);
        // Lines of two options each may be read the other way nearly all:
        // a block of a company's lines its total leaves out, a few in.
        const bool twoWays = std::all_of(allowedOf.cbegin(), allowedOf.cend(),
                                         [](const QVector<int> &allowed) { return allowed.size() == 2; });
        // Of fifty such lines with 47 read the other way, the first tables need 47 moves, far past
        // what move sets reach, and the reversed ones need 3.
        if (turned && twoWays && !complete) {
            QVector<QVector<int>> reversed = allowedOf;
            for (QVector<int> &allowed : reversed)
                std::reverse(allowed.begin(), allowed.end());
            const SearchTables back = Tables(dims, active, reversed);
            QVector<int> backDigits;
            qint64 backCost = kNoCost;
            bool backComplete = true;
            if (back.FitsAll(back.residual)) {
                backDigits.fill(0, active.size());
                backCost = 0;
            } else {
                SearchMoveSets(back, oneSum, &backDigits, &backCost, &backComplete);
            }
            // Costs found are relative to each table's own first options and compare only with
            // baseCost added: if the options cost 0 and 1, the reversed base is 50 and three moves
            // back make -3, so 47 in all. On a tie the forward reading stays.
            const qint64 forwardCost = cost == kNoCost ? kNoCost : cost + t.baseCost;
            if (backCost != kNoCost && (forwardCost == kNoCost || backCost + back.baseCost < forwardCost)) {
                // Digits mean options only through the tables they were found in, so t has to
                // change along with them.
                digits = backDigits;
                cost = backCost;
                t = back;
            }
        }
    }
    // Set before the return below, so that a caller can tell that no reading exists from none
    // found among those tried.
    found.complete = complete;
    if (cost == kNoCost)
        return found;
    found.any = true;
    found.cost = cost + t.baseCost;
    // Lines outside the search moved none of its sums and stay at their first option.
    found.choice.fill(0, m_lineIds.size());
    for (int a = 0; a < active.size(); ++a)
        found.choice[active.at(a)] = t.allowed.at(a).at(digits.value(a));
    return found;
}
