#pragma once

#include "vavorari/import/workbook_sheet.h"
#include "vavorari/statement_import/statement_extents.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <limits>

// A sheet cut into the parts the statement extents read: rows described by
// what their cells say (a title, a notes heading, a heading row), parts
// from a title, a notes heading or a heading row repeated under a table's
// lines, and tables side by side under one heading row as blocks of
// columns. Pure functions, safe from any thread; for the extents alone.

// The statements a line of a form is of, as a mask.
enum KindMask { kBalance = 1, kIncome = 2 };

// What one row of a sheet holds.
struct SheetRow
{
    int row = 0;
    QList<QPair<int, QString>> cells;  // column, words
    StatementTitle title = StatementTitle::None;
    bool continuedTitle = false;
    QString titleWords;
    bool notesHeading = false;
    bool heading = false;       // a heading row: a label heading beside an amount's
    bool claimsHeading = false; // the claims' heading row of a one-sided balance sheet
    bool labelHeading = false;  // a label heading alone (项目, 资产)
};

// One part of a sheet: its rows [firstRow, endRow), in a block of
// columns where tables stand side by side.
struct SheetPart
{
    const WorkbookSheet *sheet = nullptr;
    QList<SheetRow> rows;
    int headingIndex = -1;  // of rows
    StatementTitle title = StatementTitle::None;
    bool continuedTitle = false;
    QString titleWords;
    int titleRow = -1;      // the sheet's row of its title
    int headRow = -1;       // where its title's head begins: the title's row, or its company's name alone right above
    bool notes = false;     // begins with a notes heading
    int firstRow = 0;       // the sheet's rows it spans
    int endRow = 0;
    // The block of columns it stands in, of those side by side: its
    // columns [firstColumn, endColumn).
    int block = 0;
    int blocks = 1;
    int firstColumn = 0;
    int endColumn = std::numeric_limits<int>::max();

    const SheetRow *Heading() const { return headingIndex >= 0 ? &rows.at(headingIndex) : nullptr; }
};

// Every name a line of a form is printed under (canonical), with the
// statements whose forms print it (KindMask), as a line and as a total.
const QHash<QString, int> &FormLineKinds();
int MaskOf(StatementSheetKind kind);

QList<SheetRow> RowsOf(const WorkbookSheet &sheet);

// The sheet's parts in order, those side by side left to right.
QList<SheetPart> SheetParts(const WorkbookSheet &sheet);

// The columns of a heading row's labels (项目, 行次, 附注 …): no amounts there.
QSet<int> LabelColumns(const SheetRow *heading);
// Whether a heading's words head amounts (期末余额, 本期金额, 2023年度, 合并).
bool IsAmountHeading(const QString &words);
// The amount headings of a heading row, in order.
QStringList AmountHeadings(const SheetRow &heading);
// Whether a row holds an amount outside the label columns.
bool HoldsFigure(const WorkbookSheet &sheet, const SheetRow &row, const QSet<int> &labelColumns);
// The canonical names of a row's lines: each text with a Chinese word.
QStringList LineNames(const SheetRow &row);
bool NamesAFormLine(const SheetRow &row);
// The names of a row's lines that a form of the kind (mask) prints.
QStringList FormLineNames(const SheetRow &row, int mask);
// The column of the name of the part's first line of a form of the kind
// (mask) from row index from on; -1 for none.
int LineColumn(const SheetPart &part, int from, int mask);

// The part's rows as a sheet of their own, from the sheet's row fromRow
// on, its first row at 0.
WorkbookSheet SheetOf(const SheetPart &part, int fromRow);
