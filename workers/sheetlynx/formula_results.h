#pragma once

#include "workers/sheetlynx/read_workbook.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sheetlynx {

// A rectangle of cells a formula refers to, 0-based and inclusive; a whole
// column or row runs to the sheet's edge.
struct CellRange
{
    bool ownSheet = true;
    std::string sheet;  // the sheet's name as the formula gives it, unless ownSheet
    uint32_t firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
};

// The cells a formula text (without its "=") refers to. False where it
// refers to what cannot be told from the workbook's cells: a defined name,
// another file, a table's column, an error literal.
bool ReadReferences(std::string_view formula, std::vector<CellRange> &out);

// A workbook marked to be calculated on open (fullCalcOnLoad) may come from
// a writer that calculates nothing and saves 0 as every formula's result
// (XlsxWriter; openpyxl saves none at all). Its writer saved no results
// where every formula's saved value is 0 and some formula's inputs are not
// all 0 (a cell it refers to holds something else, or it refers to nothing
// the cells show). Then each saved 0 is no result: its formula entry says
// so and its cell holds no value. Otherwise a saved 0 is no result where
// its formula's own inputs give another figure (a writer that saved the
// results of some formulas and 0 for the others): a formula of numbers,
// cells, + - * /, brackets and SUM, over the saved values and, for a
// formula cell without one, its own formula's figure. Every other saved
// value is a result.
// REQUIRES: every sheet's presentation built, cached true wherever a value
// stands.
void DropUnsavedResults(std::vector<ParsedSheet> &sheets);

} // namespace sheetlynx
