#pragma once

#include "vavorari/import/statement_amount_columns.h"
#include "vavorari/import/text_box_rows.h"

#include <QList>

// The label lines of a statement page's rows below its header line (rows
// as GroupTextBoxRows gives them, top first): the lines of a name its print
// set apart from the line holding its amounts go onto that line. Pure
// functions.

// A line of amounts whose words are all English (a bilingual print's
// translation) takes the Chinese name on the line next to it that holds no
// amount; rows at or above the header line stay as they are.
void JoinTranslationLines(QList<TextRow> &rows, double headerLine);

// Whether a box of the row reads as an amount (a number, not a nil mark).
bool HoldsAmount(const TextRow &row);

// Whether every box of the row is a piece of an amount ("," "." "-") or a
// mark of a name (“ ” of 以“－”号填列): the separators of a row's amounts,
// set lower than its digits, and a name's quotes, set higher than its
// glyphs, can fall outside the row that holds them. A bracket alone (the
// ） a cell wraps onto its next line) is a line of a name.
bool HoldsOnlyPiecesOfALine(const TextRow &row);

// A row below the header without an amount is a line of the label of
// the amount row nearest it (within two rows, 1.1 row heights), or
// of the row a line next to it went to, or the rest of names the row above
// wrapped (WrappedNameRows), or a line of a name its cell wrapped, which
// goes with the cell's line holding the amounts (CellLineRows).
// The row's boxes then run line by line, top first, each line left to
// right, whatever marks set high or low (“ ” －) make of single boxes'
// centres; pieces of its amounts and marks on a row of their own join its
// own line at their places.
void AttachLabelLines(QList<TextRow> &rows, const StatementHeader &header);
