#pragma once

#include "vavorari/import/statement_amount_columns.h"
#include "vavorari/import/text_box_rows.h"

#include <QList>
#include <QVector>

// Where a statement's table stands on its page, from the page's own
// geometry. Each side of the table (a label column and the amount columns
// after it: both halves of a two-sided balance sheet) runs from its heading
// row (on a page going on with a table, from its first line with figures)
// down to its last line, the lowest whose figures stand in its amount
// columns; the table runs across from its line names to its last amount
// column's right edge. A figure stands in the amount columns where it lines
// up (its right or left edge, or its centre) with a figure of another line
// that names an item: a page number, a year, a seal's number or a date a
// print sets around the table lines up with none. Pure functions over the
// rows of one page (as GroupTextBoxRows gives them, top first) and its
// heading row.
struct StatementTableSide
{
    int labelColumn = 0;  // its label heading's column
    int firstRow = -1;    // rows' indices; -1: none of its lines has figures in its amount columns
    int lastRow = -1;
};

struct StatementTableExtent
{
    QVector<StatementTableSide> sides;  // left to right
    double left = 0.0;   // where the table's names start
    double right = 0.0;  // where its last amount column ends

    bool Found() const;
    int FirstRow() const;  // of all sides; -1 for none
    int LastRow() const;
};

StatementTableExtent FindStatementTableExtent(const QList<TextRow> &rows, const StatementHeader &header);

// The side of the table a box stands in: a figure's by the amount column
// it stands under, a word's by the label column it stands in.
int TableSideOf(const TextBox &box, const StatementHeader &header);

// Clears from the rows below the heading row the figures that are no
// amounts of the statement: those on no line of their side and above its
// first line or below its last, unless written as the table's amounts are
// (their decimal places) in one of its amount columns (lined up with
// another line's figures, or centred under its heading on a row naming an
// item of its side), and those beside the table. An amount inside the table stays, on a line or not.
void ClearFiguresOutsideTheTable(QList<TextRow> &rows, const StatementHeader &header);

// Once the lines are made (their names' lines and amounts joined), clears
// the words that stand under a side's last line (the lowest holding a
// figure of the side) and are no line of it: a footer's signatures, a
// seal's glyphs, words set under its amount columns. Words whose names
// start where the side's names start (a heading at a page's foot, 流动负
// 债：) stay, and so do pieces of figures and marks.
void ClearRowsBelowTheTable(QList<TextRow> &rows, const StatementHeader &header);
