#pragma once

#include "vavorari/statement/financial_statement_set.h"

#include <QDate>
#include <QString>

// The span of time the figures of a statement set cover, as the reports
// title it: 2024年 (a year), 2024年三季度, 2024年半年度, 2024年前三季度,
// 2024年11月份, 2024年1-11月. Empty without a date. Pure, safe from any
// thread.
//
// The span is the reported column's (StatementFigures::Reported): the year
// to date where the income statement sets it beside its month, else the
// income statement's own period (an income statement dated alone, by its
// month or a day, is that month's), else the balance sheet's. A balance
// sheet's day alone dates the quarter it ends, else its month: a month
// inside an unfinished quarter is no quarter.
QString StatementPeriodLabel(const FinancialStatementSet &statements);

// The name of a span of whole days: a year, a half year, the first three
// quarters, a quarter, a month, or the months it runs over.
QString PeriodSpanLabel(const QDate &start, const QDate &end);
