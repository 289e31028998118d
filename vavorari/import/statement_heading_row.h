#pragma once

#include "vavorari/import/statement_amount_columns.h"
#include "vavorari/import/text_box.h"

#include <QList>
#include <QString>
#include <QStringList>

// The heading row of a statement page: the first row with a label heading
// (资产, 项目 …) and two amount headings (期末余额, 年初余额, a date alone, or
// the months of a year by month with their 合计), as forms print them: a
// heading's letters spaced apart (期末　余额), a heading cut at its cell's
// edge, 行 printed above 次, the names over two rows with the amount
// headings (金额 above them). working is the page's boxes with split period
// headings joined, original the page's boxes as read. With amountColumns 1,
// a row with one amount heading will do (a first year's 期末余额 or 本期金额
// alone). None found: empty.
StatementHeader FindStatementHeader(const QList<TextBox> &working, const QList<TextBox> &original,
                                    int amountColumns = 2);

// The headings of two columns printed close come as one box (年初余额
// 负债和所有者权益): its parts, grouped at the white space of its text, each
// with its own box; empty unless every group is a heading.
QList<TextBox> HeadingWords(const TextBox &box);

// The heading words of a row under a statement's heading row that repeats
// it (a print's titles repeated, a sheet's second block printed on its
// page): a label's and amountColumns amount headings among them, no word of
// a heading's but names and amounts a line printed on the same row (its
// amounts centred in a row a wrapped name makes tall). Empty where the row
// repeats no heading.
QList<TextBox> RepeatedHeadingWords(const TextRow &row, int amountColumns);

// The heading words of a page's row where it repeats the heading alone or
// as a row of a heading over two rows (the names and 行次 over the amount
// headings, 金额 over these), the other rows close over or under it. Empty
// where the row repeats no heading.
QList<TextBox> RepeatedHeadingWords(const QList<TextRow> &rows, int index, int amountColumns);

// Whether a row of the page holds amount headings with no label heading
// before them (年初余额 负债和所有者权益 行次, 上期金额 alone): the columns a
// print put on the page after the table's first ones.
bool HoldsHeadingsPastTheirLabel(const QList<TextBox> &boxes);

// The words of that row, left first; empty where none is on the page. A
// 行次 may stand before its amount headings.
QStringList HeadingsPastTheirLabel(const QList<TextBox> &boxes);
QList<TextBox> HeadingWordsPastTheirLabel(const QList<TextBox> &boxes);

// The words of the page's first row holding a label heading and no amount
// heading (资产 行次), left first: a print's first columns, the amounts on
// a page of their own; empty for none.
QStringList LabelHeadingsAlone(const QList<TextBox> &boxes);
