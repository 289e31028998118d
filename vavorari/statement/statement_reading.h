#pragma once

#include <QPair>
#include <QVector>

// The readings of a statement's open lines, decided exactly. Each open line
// takes one of its options, the print's own reading first; an option adds
// a figure to some of the statement's sums. A sum holds where its figure,
// less its fixed lines and what the options taken add, is within its
// tolerance. Figures are whole numbers of the print's units
// (StatementPrintUnits), so that a sum holds by its arithmetic alone. Pure;
// safe from any thread.

struct ReadingSum
{
    qint64 figure = 0;     // the total's figure less its fixed lines
    qint64 tolerance = 0;  // the most its printed figures' rounding can make it off
};

struct ReadingOption
{
    QVector<QPair<int, qint64>> adds;  // a sum and what the option adds to it
};

struct ReadingLine
{
    QVector<ReadingOption> options;  // the print's own reading first
};

struct StatementReading
{
    QVector<int> choice;  // per open line: the option taken
    QVector<bool> holds;  // per sum
    // False where a group had too many open lines to try every reading of,
    // and none of the readings tried held: its lines keep their first options.
    bool complete = true;
};

// Sums that share an open line are decided together. Of a group's
// readings, the one under which most of its sums hold; of those, the one
// with the fewest lines off their first option; of those, the first in the
// lines' order (the earlier line keeps its first option). Every reading is
// tried: the group's lines are split in two halves, one half's readings
// sorted by what they add to one sum, and the other half's walked against
// them, so that one lookup decides all the readings that pair with it.
StatementReading DecideReading(const QVector<ReadingLine> &lines, const QVector<ReadingSum> &sums);
