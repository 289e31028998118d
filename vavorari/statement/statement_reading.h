#pragma once

#include <QPair>
#include <QVector>

// The readings of a statement's open lines: each takes one of the weights
// its print leaves open (+1 added, -1 subtracted, 0 in no sum) in every sum
// it enters, both columns alike, and a sum holds where its lines so weighted
// give its figure within its tolerance. Pure; safe from any thread.

// One sum: figure ≈ Σ coefficient × weight of each open line in it.
struct ReadingSum
{
    double figure = 0.0;     // the total's figure less its fixed lines
    double tolerance = 0.0;
    QVector<QPair<int, double>> terms;  // open line (index into the weights) and its coefficient
};

struct StatementReading
{
    QVector<int> choice;   // per open line: the index of its weight
    QVector<bool> holds;   // per sum
};

// weights: per open line, the weights it may take, the form's own first.
// Sums that share an open line are decided together: of the readings, the
// one under which most of them hold, and of those the one with the fewest
// lines away from their first weight (ties: the first found, in a fixed
// order). A reading that mends one sum only by breaking another is no
// better than the form's own. Every reading is tried where a group's open
// lines are few (some fifteen or more); beyond, the readings that move up
// to two lines (three where they are under a hundred or so) off the form's.
StatementReading DecideReading(const QVector<QVector<int>> &weights, const QVector<ReadingSum> &sums);
