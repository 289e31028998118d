
#include "vavorari/statement/statement_reading.h"

#include "vavorari/statement/statement_reading_group.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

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

DecidedGroup DecideGroup(const ReadingGroup &group)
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
        const ReadingGroup group(lines, sums, groupLines.at(g), groupSums.at(g));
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
