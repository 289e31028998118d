#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Whether the names of a table's lines with figures (canonical, in their
// order) hold lines of a statement by its forms (statement: 资产负债表 or
// 利润表): two of its forms' lines at least, among them a total under a
// line it is made of (货币资金 … 流动资产合计, 营业利润 … 利润总额), or, where
// every name is a form's line, under any line the form prints before it
// (营业收入, 营业成本, 净利润). A table of the notes holds a line's
// breakdown, a reconciliation or a movement, never such a run (库存现金 |
// 银行存款 | 合计; 利润总额 … 所得税费用; 短期薪酬 | 合计). Pure; safe from any
// thread.
bool HoldsFormRun(const QString &statement, const QStringList &names);

// Whether a form of the statement prints a line of that name (canonical).
bool PrintedByAForm(const QString &statement, const QString &name);

// Whether the rows of lines after (by row, each its canonical names with
// figures, left first: a later page's) go on in a form's order where the
// rows before stop: before are a table of the form's statement
// (HoldsFormRun, or its forms' lines alone), after begins with a line the
// form prints, and each name of after's first two rows the form prints
// stands in the form below a line of a row above it, the last row of
// before it prints among them (a two-sided page's names of both sides;
// the rows from the last printing every side, where one side ended
// first). Only statement's forms where it is given. Pure.
bool GoesOnInFormOrder(const QList<QStringList> &before, const QList<QStringList> &after,
                       const QString &statement = QString());

// Whether the rows of lines (a page's, by row, each its canonical names
// with figures) begin a form of the statement: the first row's first name
// a line the form prints above its first total, or its first line (货币资金,
// 营业收入, 营业总收入), the rows a run of its lines (HoldsFormRun). Pure.
bool BeginsAForm(const QString &statement, const QList<QStringList> &rows);

// Whether a balance sheet's forms print a line of that name (canonical)
// on the claims' side only: below their total assets. Pure.
bool PrintedAsAClaim(const QString &name);

// Whether a form prints a heading of that name (canonical): a line without
// figures over its section's or its side's lines (流动负债, 所有者权益).
bool PrintedAsAFormHeading(const QString &name);
