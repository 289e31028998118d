#pragma once

#include "vavorari/statement/statement_reading.h"
#include "vavorari/statement/statement_reading_tables.h"

#include <QByteArray>
#include <QVector>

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

// The open lines and sums of one group (sums that share an open line), as
// the search reads them: per line and option what it adds beyond the line's
// first option to each sum of the group and what it costs, and per sum its
// figure less every line's first option and its tolerance; and the search
// for the cheapest reading under which a set of its sums holds, in full
// (SearchInFull) or by the moves of a few lines (SearchMoveSets). Pure.
class ReadingGroup
{
public:
    ReadingGroup(const QVector<ReadingLine> &lines, const QVector<ReadingSum> &sums, QVector<int> lineIds,
                 QVector<int> sumIds);

    int Lines() const { return m_lineIds.size(); }
    int Sums() const { return m_sumIds.size(); }
    int LineId(int j) const { return m_lineIds.at(j); }
    int SumId(int s) const { return m_sumIds.at(s); }
    int OptionsOf(int j) const { return m_deltas.at(j).size(); }
    bool Reported(int j) const { return m_reported.at(j); }
    int CostOfOption(int j, int x) const { return m_costs.at(j).at(x); }

    // Everything the search reads of the group, as bytes: two groups alike
    // are decided alike.
    QByteArray Key() const;
    bool Holds(const QVector<int> &choice, int s) const;
    // Per sum: its figure less what the reading adds.
    QVector<qint64> Residuals(const QVector<int> &choice) const;
    // Whether a line taking another option than the reading's keeps every
    // sum held that holds (residuals: the reading's).
    bool Keeps(const QVector<qint64> &residuals, const QVector<bool> &held, const QVector<int> &choice, int line,
               int option) const;
    qint64 Cost(const QVector<int> &choice) const;

    // The reading that costs least, then the first in the lines' order,
    // under which every sum of dims holds; none where there is none (or
    // none was found among those tried: complete false). forbidden: a line
    // that may not take that option. turned: lines of two options each are
    // also tried from their other option where the first are too many.
    Found Search(const QVector<int> &dims, Held forbidden = Held(), bool turned = true) const;

private:
    // Whether a line may take an option where the sums of dims are to hold:
    // it moves no other sum that holds as printed, nor any other at all
    // where it reads the line against its words.
    bool MayTake(int line, int option, const QVector<int> &dims) const;
    // The tables of the sums of dims for the active lines taking their
    // options in the orders given.
    SearchTables Tables(const QVector<int> &dims, const QVector<int> &active, const QVector<QVector<int>> &allowedOf) const;

    QVector<int> m_lineIds;
    QVector<int> m_sumIds;
    QVector<qint64> m_base;        // per sum: its figure less every line's first option
    QVector<qint64> m_tolerances;
    QVector<QVector<QVector<qint64>>> m_deltas;  // per line, per option, per sum
    QVector<QVector<int>> m_costs;               // per line, per option
    QVector<QVector<bool>> m_wholly;             // per line, per option
    QVector<bool> m_printedHolds;                // per sum: it holds as the print reads its lines
    QVector<bool> m_reported;
};
