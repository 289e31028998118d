#pragma once

#include "vavorari/statement/statement_reading_tables.h"

#include <QVector>

// Every reading of the active lines of a set of sums, tried in full: the
// lines split in two halves, the second half's readings listed and sorted
// by what they add to the key sum, the first half's walked one by one and
// looked up, so that one lookup decides all the readings that pair with it.
// Of the readings under which every sum holds, the cheapest, then the first
// in the lines' order: *found (per active line, the digit of its option;
// empty for none) and *bestCost (beyond the first options'). False where
// the readings are too many to try so (some thirty lines of two options).
bool SearchInFull(const SearchTables &t, QVector<int> *found, qint64 *bestCost);
