#pragma once

#include <QList>

// Whether a print adds exactly what it prints or rounds each figure on its
// own, or whether its sums leave that open.
enum class PrintRounding { Rounded = 0, Exact = 1, Undecided = 2 };

// What one statement's decided sums show of its print's rounding
// (StatementPrintRounding): a print is made one way, so its statements'
// evidence is weighed together, once (PrintRoundingOf).
struct StatementPrintEvidence
{
    bool decided = false;      // some sum decided: the statement tells something
    // A print in 元 with cents: books are kept in cents and every total is
    // its lines' sum, so it is exact whatever its sums show; only its ties
    // weigh for the print's other statements.
    bool books = false;
    bool differences = false;  // a decided sum is off
    bool oneFigure = true;     // its differences could all be one figure's slip
    // That a print rounding each figure on its own would leave the sums as
    // they are: tie those that tie, or leave no more than one figure's sums
    // off beside them.
    double chance = 1.0;
    // What its own sums show alone.
    PrintRounding own = PrintRounding::Undecided;
};

// Below this chance a print's ties are no rounding's: it adds exactly, and
// a figure off beside them is a slip. Well under one in a hundred, so that
// a right print is refused for its own rounding about once in a thousand.
constexpr double kExactByChance = 1e-3;

// The rounding of a print whose statements show this: rounded where some
// total differs from its lines within their rounding (differences no one
// figure's slip makes, or slips in more statements than one); exact where
// its totals tie (one figure's aside) and a rounded print would tie them so
// by a chance below kExactByChance; else undecided (nothing decided too).
PrintRounding PrintRoundingOf(const QList<StatementPrintEvidence> &statements);

// Whether a statement read before its file's rounding was weighed is read
// again by it: where its own sums told otherwise; never a print in 元 with
// cents, exact by its books.
bool ReadAgainByFile(const StatementPrintEvidence &own, PrintRounding file);
