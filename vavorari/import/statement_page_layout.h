#pragma once

#include "vavorari/import/statement_amount_columns.h"
#include "vavorari/import/text_box.h"
#include "vavorari/import/workbook_sheet.h"

#include <QList>
#include <QStringList>

// Lays one PDF page out as a sheet whose columns follow the statement table
// printed on it. When a header row with a label column (资产, 项目 …) and two
// period columns (期末余额, 年初余额 …), or on a statement's page one (a
// first year's 期末余额 alone), is found, every amount below goes
// under the column it stands under and every label under its label column,
// so both halves of a two-sided balance sheet stay apart; otherwise the page
// gets the generic column clustering. Never fails; the worst case is an
// empty sheet. The page number and text serve the sheet name and *problem.
// *problem, when asked for, tells the user why the page's amounts cannot be
// read (an amount under two columns, "###" printed for an amount, a
// statement page whose heading row is not found, a table of one amount
// column whose print cut it: its other columns on the page after, or lines
// with more amounts than it has columns); it is left alone otherwise.
//
// A statement printed over several pages repeats its header row on the
// pages after the first, or prints it on the first only. With carried, the
// header of the statement table the page before ended in (none for the
// first page), a page that names no statement and repeats that header, or
// has no header of its own and names no other statement than the table's
// (a page header on every page), or heads the claims' side after a table
// headed by the assets' alone (a two-sided balance sheet printed wider than
// its page), continues the table: its sheet then holds
// only the rows below the header, laid out under the table's columns, for
// the caller to append to the table's sheet, and *continued is set. A page
// without a heading row printed at a scale of its own (each page fitted to
// its width) finds those columns by its lines' figures, matched to where
// the table's first page set them. A table under no title goes on only
// onto a page whose title says it goes on (资产负债表（续）), or onto a bare
// page (no title, no heading row) whose lines go on in its form's order
// where its own stopped (GoesOnInFormOrder).
// *carried becomes the header of the statement table the page ends in,
// with the names of its last line that fill their cells (lastNames); where
// a page going on with it starts with the rest of those names (a Word
// table's row broken over the pages), that row is left out of the sheet
// and its texts are in restOfNames, for the caller to append to the names.
WorkbookSheet RebuildSheetRowsFromTextBoxes(int pageNumber, const QString &pageText, const QList<TextBox> &boxes,
                                            QString *problem = nullptr, StatementHeader *carried = nullptr,
                                            bool *continued = nullptr);

// The statement a title of the boxes says goes on (资产负债表 of
// 合并资产负债表（续）); empty where none says so.
QString StatementGoingOn(const QList<TextBox> &boxes);

// The boxes of a page holding statements printed one below the other, one
// list a statement, top first, cut at its lines where
// StackedStatementStarts says; the page's boxes alone for a page of one.
QList<QList<TextBox>> SplitStackedPage(const QList<TextBox> &boxes);

// A statement's title and head (its date, 编制单位, unit) with no heading row
// nor line of it under them: the page's foot holds them, the table begins
// on the next page.
bool IsTitleAlone(const QList<TextBox> &boxes);

// A balance sheet or an income statement: its title stands on a line of
// its own (资产负债表, 合并利润表, a scan's 资 产 负 债 表), and its lines
// are on the page. A contents page names statements without their lines,
// notes mention them in sentences.
bool IsStatementTable(const QList<TextBox> &boxes, const QString &pageText);

// Whether a line of the page heads a statement's notes (财务报表附注,
// 五、财务报表项目注释).
bool HoldsNotesHeading(const QList<TextBox> &boxes);

// The boxes of the page's rows above its first notes heading: the end of a
// statement going on from the page before, over the notes' first lines;
// all of them where no line heads notes.
QList<TextBox> AboveNotesHeading(const QList<TextBox> &boxes);
