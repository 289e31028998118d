#pragma once

#include "vavorari/import/text_box.h"

#include <QList>
#include <QStringList>

// Where a page's statement ends and what follows it is no statement, by the
// lines of the forms (HoldsFormRun), never by a heading's words: a page or
// a part of one is a statement's where its lines with figures hold a run of
// a balance sheet's or an income statement's form lines with its total, or
// are its form's lines alone; a table of the notes (a line's breakdown, a
// movement, a reconciliation) holds none, and lines of its own beside
// them. Pure functions over one page's boxes.

// Whether the boxes hold such lines.
bool HoldsStatementFormLines(const QList<TextBox> &boxes);

// The boxes, a figure the worker ran into the next column's name (986,210.40
// 短期借款) apart from it where it ends a figure printed in pieces, or where
// it ends where other rows' figures end and the name starts where other
// rows' names start.
QList<TextBox> FiguresApartFromNames(const QList<TextBox> &boxes);

// The names of the boxes' lines with figures (canonical), by row, top
// first, each row's left first; no row for a row without figures. Of a
// page going on with a table whose page before ended in names without
// figures (namesBefore: a name wrapped over the pages, 负债和所有者权益 over
// （或股东权益）总计), a name of the first row read as one line with one of
// them (ReadWrappedNamePart) is named whole.
QList<QStringList> LineNamesByRow(const QList<TextBox> &boxes, const QStringList &namesBefore = {});

// Whether the boxes go on with a statement's lines: one of its forms' lines
// with its figures at least (a later page's last lines, 综合收益总额).
bool HoldsAFormLine(const QList<TextBox> &boxes);

// Whether the boxes hold lines with figures, none of them a line the
// balance sheet's or the income statement's forms print (a cash-flow
// statement's, under the income statement's heading words); a statement's
// last line alone on a later page, its name marked (▲), is no such table.
bool HoldsOtherLinesOnly(const QList<TextBox> &boxes);

// Whether a row of the boxes heads amount columns: two headings of
// amounts at least (期初余额 | 本期发生额 | 期末余额), and no figure.
bool HoldsAmountHeadings(const QList<TextBox> &boxes);

// The boxes of a page's statement cut at the first heading row under its
// lines (a form's line among them) below which they hold no run of a
// form's lines (the notes' tables printed under its last line, a later
// page's too): the statement and the rest, in that order; the boxes alone
// where there is no such row.
QList<QList<TextBox>> CutNotesOff(const QList<TextBox> &boxes);
