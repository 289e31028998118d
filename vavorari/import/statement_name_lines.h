#pragma once

#include "vavorari/import/statement_amount_columns.h"
#include "vavorari/import/text_box_rows.h"

#include <QList>
#include <QString>
#include <QVector>

// The lines of the item names on a statement page's rows below its header
// line (rows as GroupTextBoxRows gives them, top first), where a print sets
// pieces of a name on rows of their own. Pure functions.

// A cell's lines stand closer than its table's rows.
constexpr double kWrappedLinePitch = 1.35;

// Quotes, dashes and the enumeration comma, which a print sets above or
// below the middle of its line.
bool IsRaisedOrLoweredMark(const QString &text);

// A remark whole on its line ((或股本), （或股东权益）): it ends the name it
// closes, and heads or goes on with none.
bool IsWholeRemark(const QString &words);

// A scan's word layer sets a name's enumeration comma or quotes
// (七、每股收益：) so low or high that they make a row of their own: they go
// on the row next to them whose name they stand inside.
void SeatNameMarks(QList<TextRow> &rows, double headerLine);

// A sheet's row too low for its wrapped name (a cell centred at one line's
// height) sets the name's last line, its closing bracket alone, beside the
// first line of the next row's name (（二）…, 五、…): where the name above,
// starting where the bracket does, leaves a bracket open, the bracket is a
// row of its own, for the lines of the name above to take.
void SplitOffClosingRests(QList<TextRow> &rows, double headerLine);

// A table that wraps a name too long for its cell (a Word table) sets the
// rest of the name under it a cell's line lower, without amounts: a row
// whose every name starts where a name of the row above starts, that name
// filling its cell (it ends as far right as the page's longest names from
// there), nearer that row than the table's next line. For each row, the
// row above whose names it goes on with, or -1; amounts says which rows
// hold amounts.
QVector<int> WrappedNameRows(const QList<TextRow> &rows, double headerLine, const QVector<bool> &amounts);

// Whether a name ends as the forms end a line's name, its brackets
// closed: in the remark (（损失以“－”号填列）, (亏损总额以"-"号填列)) or a
// total's word (负债合计, …（或股东权益）总计). No line goes on from it.
bool EndsItsName(const QString &name);

// Whether a name's line begins a line of its own (一、, （一）, 1., 其中：,
// 加：, 减：): no rest of the name above it.
bool StartsALine(const QString &text);

// Whether a row holds an amount of a line: a figure that is no item number
// (the 1. before 持续经营净利润, left of its label column's next column).
bool HoldsLineAmounts(const TextRow &row, const StatementHeader &header);

// A spreadsheet's print wraps a name too long for its cell onto the cell's
// next line, the row's amounts on the cell's first line, on its last or
// between them as its cells are aligned: a line whose name fills its cell
// and the line under it, starting where that name starts, are one name
// when they stand closer than the table's rows, or (where a print sets a
// cell's lines as far apart as its rows) when the name says so: the lower
// line begins with a closing bracket, closes a bracket the upper leaves
// open, or is a bare 合计/总计/小计. At most one of the two holds amounts,
// and the lower begins no line of its own (一、, （一）, 1., 其中：, 加：, 减：).
// For each row, the row its name goes on to, or -1; amounts says which
// rows hold amounts.
QVector<int> CellLineRows(const QList<TextRow> &rows, double headerLine, const QVector<bool> &amounts,
                          const StatementHeader &header);

// The row a line without amounts goes on by the names of the forms
// (ReadWrappedNamePart), in its label column: the nearest row above or
// below it, a line or two away, whose amounts are of the name it wraps
// (信用减值损失 over （损失以“-”号填列）; 一年内到期的非流动 over 负债); -1
// for none, or where its names in two label columns say otherwise. column:
// that label column's name alone, or every one (-1).
int WrappedNameRow(const QList<TextRow> &rows, int row, const StatementHeader &header, int column = -1);

// The row a line without amounts goes on as the first or the last line of
// a name wrapped over three (MakesOneLineOfThree), its amounts beside the
// middle line, next to it in its label column: 应付 over 职工 (its
// amounts) over 薪酬 in a narrow cell; or beside its first or its last
// line (a cell set at its top or its foot), or a name over up to eight
// lines (MakesOneLineOfLines), the line one of the others;
// a label column's name wrapping over two lines goes as WrappedNameRow
// says. -1 for none, or where its names in two label columns say otherwise.
int ThreeLineNameRow(const QList<TextRow> &rows, int row, const StatementHeader &header);

// A Word table breaks a row over two pages, the rest of its wrapped names
// atop the next page. The last line of each name of rows[row] that fills
// its cell, by column of header; a box without text where none does.
QList<TextBox> NamesFillingTheirCells(const QList<TextRow> &rows, int row, const StatementHeader &header);

// Whether row, the first line of a page that goes on with a table, holds
// the rest of the names the page before ended with (NamesFillingTheirCells):
// no amounts, no heading (…：), every piece a name's start under one of them,
// none the first line of the name below it (below: the lines under it down
// to the first with amounts and the one after it), as the forms' names read.
bool HoldsTheRestOf(const TextRow &row, const QList<TextBox> &names, const StatementHeader &header,
                    const QList<TextRow> &below = {});
