#pragma once

#include "vavorari/statement/statement_form_match.h"
#include "vavorari/statement/statement_line.h"

#include <QList>
#include <QVector>

// An income statement's own convention of signs: an export that prints
// every expense negative (营业成本 −26,372,043.79), its totals the plain sums
// of its lines. Pure.

// The expenses of the statement (its lines of the form with a fixed sign
// that a total takes off: 营业成本, 税金及附加 …, 营业外支出, 所得税费用, a
// total of them, 营业总成本, and their parts) where every one with a figure
// is printed negative in each column it has one in, two at least; else none.
QVector<int> NegativeExpenseLines(const QList<StatementLine> &lines, const StatementFormMatch &match);

// 费用按负数列示，已按报表合计读取
QString NegativeExpensesNote();
