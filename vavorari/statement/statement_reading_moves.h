#pragma once

#include "vavorari/statement/statement_reading_tables.h"

#include <QVector>

// The readings of a set of sums whose active lines are too many to try in
// full: those that move up to a few lines, the first moves of each walked
// against the sets of the rest, listed and sorted by the key sum. A sum
// whose every move takes it one way (a company's lines in or out of one
// total) bounds how many moves can make it hold, and how far a set still
// short of it can reach: sets past it or out of its reach are cut. Complete
// where the moves tried are all a reading can make (a sum bounds them), or
// where the one found costs less than any reading that moves more.
// oneSum: the group has a single sum, which some set of many moves meets by
// chance; it is searched for the few moves the forms' slips and a company's
// own lines make. As SearchInFull: *found and *bestCost, empty and kNoCost
// where none.
void SearchMoveSets(const SearchTables &t, bool oneSum, QVector<int> *found, qint64 *bestCost, bool *complete);
