#pragma once

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QVector>

// The readings of a statement's open lines, decided exactly. Each open
// choice (a line's own, or one convention for all the lines of a kind)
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
    // What reading it so costs: the kinds and lines it reads otherwise than
    // the print's own reading of them; -1: nothing for the first option, 1
    // for any other.
    int cost = -1;
    // It reads a line against its own words (a sign remark, 加 or 减): taken
    // only where every sum it moves then holds, never on one column's
    // proof.
    bool wholly = false;
};

struct ReadingLine
{
    QVector<ReadingOption> options;  // the print's own reading first
    // Its options give the report other figures (a sign, a part or an item
    // of its own): two readings that hold alike and differ in it leave the
    // print ambiguous.
    bool reported = false;
};

struct StatementReading
{
    QVector<int> choice;  // per open line: the option taken
    QVector<bool> holds;  // per sum
    // False where a group had too many open lines to try every reading of
    // and none of the readings tried decided it.
    bool complete = true;
    // Per open line: in a group not tried in full, whose sums the readings
    // tried do not all hold.
    QVector<bool> unsearched;
    // Per open line: another of its options holds every sum its reading
    // holds (the sums that hold do not decide it).
    QVector<bool> undecided;
    // Per open line that gives the report figures: where every sum of its
    // group holds, another reading as cheap holds them all with another of
    // its options; and per group so left, the lines that reading takes
    // otherwise (the lines each ambiguity names).
    QVector<bool> ambiguous;
    QVector<QVector<int>> ambiguities;
};

// What the search decided of one group of lines and sums, by the group's
// own contents; the forms a statement is tried against often leave a
// group (a company's lines in one total) alike, and it is decided once.
struct DecidedGroup
{
    QVector<int> chosen;      // per line of the group
    QVector<bool> held;       // per sum of the group
    bool complete = true;
    bool all = true;
    QVector<bool> undecided;  // per line
    QVector<bool> ambiguous;  // per line
    QVector<QVector<int>> ambiguities;  // lines of the group
};
using DecidedGroups = QHash<QByteArray, DecidedGroup>;

// Sums that share an open line are decided together. A reading other than
// the print's own breaks no sum the print's own holds, and one against a
// line's words breaks none it moves. Of a group's such readings, the one
// under which most of its sums hold; of those, the one
// that costs least (the fewest kinds, then lines, read otherwise); of
// those, the first in the lines' order (the earlier line keeps its first
// option). Where the group's readings are few enough, every one is tried:
// the group's lines are split in two halves, one half's readings sorted by
// what they add to one sum, and the other half's walked against them, so
// that one lookup decides all the readings that pair with it. Past that,
// the readings that move a few lines are tried the same way, move sets
// against move sets; a sum whose every move goes one way bounds how many
// moves can make it hold, which often decides the rest.
// decided: the groups decided before, by the same caller (none: each anew).
StatementReading DecideReading(const QVector<ReadingLine> &lines, const QVector<ReadingSum> &sums,
                               DecidedGroups *decided = nullptr);
