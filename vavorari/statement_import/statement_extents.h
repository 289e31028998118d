#pragma once

#include "vavorari/import/spreadsheet_workbook.h"
#include "vavorari/statement_import/statement_header_text.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Where each statement of a workbook stands, decided once for sheets and
// the pages a PDF reader rebuilt as sheets: its title, the parts it runs
// over and its last line. Every reader of a statement (the analysis
// import, the closure page, the report centre's checks) reads its lines
// from here. Pure functions, safe from any thread.
//
// A sheet is cut into parts at a statement's title, at a notes heading and
// at a heading row repeated under a table's lines. A part with a title of
// its own begins a statement (another statement's title, 现金流量表 or its
// 补充资料 too, ends the one above); a part without one goes on with the
// statement before it where that has not reached its grand totals and the
// part's first line of the form is one it has not read, whatever the part
// prints above its lines (a report's running header, a 附注 column); any
// other part is a statement by its lines, or the statements' notes where it
// holds no line of a form, and is passed over. A statement ends at the row
// that repeats a line it read once its grand total is read: what stands
// below its last line is no line of it.
struct StatementExtent
{
    StatementSheetKind kind = StatementSheetKind::None;
    WorkbookSheet sheet;  // from its title down to its last line, over every part it runs over
    int parts = 1;        // the sheet parts or pages it runs over
    // What the stage read otherwise than printed, for every reader to say
    // (a grand total one glyph off read as the total).
    QStringList readNotes;
};

QList<StatementExtent> FindStatementExtents(const SpreadsheetWorkbook &workbook);

// Why the workbook's statements are not read, empty where they are: a
// sheet going on with a statement (资产负债表（续）) that no other sheet of the
// file holds, named with its first line.
QString StatementExtentsRefusal(const SpreadsheetWorkbook &workbook);

// The same for one sheet's statements (a workbook of that sheet).
QList<StatementExtent> FindStatementExtents(const WorkbookSheet &sheet);

// The rows heading a statement's amounts, as every extraction reads them:
// from its label heading row (a cell 项目…, 科目…, 资产 or 负债和所有者权益),
// or where it prints none from the nearest row that heads an amount
// column (期末余额, 2023年12月31日 | 2022年12月31日), down to its first
// line (of a form of its kind, or under the label heading the first row
// with an amount); at most six rows above that line. With the label
// columns of its first row (项目, 行次, 附注).
struct StatementHeadingRows
{
    int label = -1;  // the label heading row; -1 for none
    int first = -1;  // the first heading row; -1: the statement prints none
    int end = 0;     // its first line's row; the heading rows are [first, end)
    QSet<int> labelColumns;

    bool Found() const { return first >= 0; }
};
StatementHeadingRows ReadStatementHeadingRows(const WorkbookSheet &statement, StatementSheetKind kind);

// A statement's title (合并资产负债表, 利润表, 甲乙有限公司资产负债表（本公司）,
// 现金流量表补充资料, 所有者权益变动表), white space aside: the kind it titles,
// None for every other text (财务报表及附注 names no one statement). A title
// marked as going on (资产负债表（续）) sets *continued.
enum class StatementTitle { None, BalanceSheet, IncomeStatement, Other };
StatementTitle ReadStatementTitle(const QString &words, bool *continued = nullptr);

// Why a statement read is not whole, empty when it is: a balance sheet
// whose grand totals (资产总计, and 负债和所有者权益总计 or 负债合计 with
// 所有者权益合计) are not all read names its last line read on the side
// that stops short; an income statement without 净利润 the same.
// lastLine: the last line read on that side; lastClaimsLine likewise.
QString IncompleteBalanceSheetText(const QString &lastAssetsLine, const QString &lastClaimsLine, bool assetsTotal,
                                   bool claimsTotal);
QString IncompleteIncomeStatementText(const QString &lastLine);
// A balance sheet read whole by the two totals its claims' grand total is
// made of whose claims end at one of them: its form's last line, the
// grand total, is not read, and the reading says so (a page cut short, a
// print without its last line). Empty where the grand total is read, or a
// line stands in its place below them (a name the print cut at its cell's
// edge). lastClaimsLine: the claims' last line read.
QString BalanceSheetLastLineNote(const QString &lastClaimsLine, bool claimsTotal, bool claims);
