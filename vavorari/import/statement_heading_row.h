#pragma once

#include "vavorari/import/statement_amount_columns.h"
#include "vavorari/import/text_box.h"

#include <QList>
#include <QString>

// The heading row of a statement page: the first row with a label heading
// (资产, 项目 …) and two amount headings (期末余额, 年初余额, a date alone, or
// the months of a year by month with their 合计), as forms print them: a
// heading's letters spaced apart (期末　余额), a heading cut at its cell's
// edge, 行 printed above 次, the names over two rows with the amount
// headings (金额 above them). working is the page's boxes with split period
// headings joined, original the page's boxes as read. None found: empty.
StatementHeader FindStatementHeader(const QList<TextBox> &working, const QList<TextBox> &original);

// The headings of two columns printed close come as one box (年初余额
// 负债和所有者权益): its parts, grouped at the white space of its text, each
// with its own box; empty unless every group is a heading.
QList<TextBox> HeadingWords(const TextBox &box);

// The one amount heading of a heading row that has a label and only one
// (a table whose other columns a print put on other pages); empty for none.
QString LoneAmountHeading(const QList<TextBox> &boxes);
