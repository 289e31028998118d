#pragma once

#include <QList>

// What one statement's decided sums show of its print's rounding
// (StatementPrintRounding): a print is made one way, so its statements'
// evidence is weighed together (PrintExact). chance: that a print rounding
// each figure on its own would tie the sums that tie and leave the others
// as far off as they are.
struct StatementPrintEvidence
{
    bool decided = false;      // some sum decided: the statement tells something
    bool differences = false;  // a decided sum is off
    bool oneFigure = true;     // its differences could all be one figure's slip
    double chance = 1.0;
    bool exact = false;        // its own sums alone show the print exact
};

// Below this chance, ties and one figure's differences are no rounding of
// the print's: it adds exactly, and the figure is a slip. Small: rounding
// each figure on its own leaves one sum a unit off beside many ties now and
// then, and a right print is never refused for its own rounding.
constexpr double kExactByChance = 2e-5;

// Whether statements of one print show it exact (their sums alike: each
// tying, or off by one figure's slip, the chance of all of them together
// below kExactByChance, or none off at all); -1 where none decides a sum.
int PrintExact(const QList<StatementPrintEvidence> &statements);
