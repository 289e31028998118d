#pragma once

#include "vavorari/import/statement_amount_columns.h"
#include "vavorari/import/text_box.h"
#include "vavorari/import/workbook_sheet.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A workbook printed at its own width, not fitted to a page's, puts the
// columns past the page's edge on pages of their own: the amount columns,
// or the claims' side of a two-sided balance sheet. Such a print cannot be
// read as one table; it is refused, saying so.

// The headings of the columns a print cut off a table onto this page, left
// first: the page's heading row begins with its amount headings (a 行次 at
// most before them), and no line's name is printed left of their amounts.
// Empty where the page holds no such columns (another statement's page,
// whose names stand at the left).
QStringList ColumnsCutOff(const QList<TextBox> &boxes);

// The refusal of the page number (boxes) of a table whose columns fell on
// pages of their own, or empty where they did not: the page holds columns
// cut off the table headed before it (table, as it stood before the page
// was read), or the page heads its table by its labels alone and the first
// of the later pages (number, boxes) past those its labels go on over holds
// the columns cut off.
QString ColumnsApartProblem(const StatementHeader &table, int number, const QList<TextBox> &boxes,
                            const QList<QPair<int, QList<TextBox>>> &later);

// The headings of the columns a print cut off a data site's table onto
// this page where they go on with its report dates (报告日期 | 2024-12-31 |
// 2023-12-31, then 2022-12-31 … on this page; 报告日期 | 2024 | 2023, then
// 2022 …; 项目 | 2024 | 2023, then 2022 …): each headed by a date or a year
// alone before every one the table is headed by under the report dates' or
// the items' label. Such a table is the file's reports in columns, whatever
// its pages name. Empty for none.
QStringList ReportDatesGoingOn(const StatementHeader &table, const QList<TextBox> &boxes);

// The dates going on (ReportDatesGoingOn) set after the last of the table's
// headings on its heading row in the sheet read from its first page: the
// row of the file's report dates, as its workbook holds it. False where the
// sheet holds no such row.
bool JoinReportDates(WorkbookSheet *sheet, const StatementHeader &table, const QStringList &dates);

// The refusal of a statement whose columns a print put on two pages: the
// headings page holds, and those of the page next holding its other columns.
QString ColumnsOnTwoPagesProblem(int page, const QStringList &here, int next, const QStringList &there);
