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
// income statement's own period, else the balance sheet's. A day alone,
// the income statement's or the balance sheet's, dates what the income
// statement's amount headings span: a month's columns (本月金额 | 上月金额,
// 本月数 | 上年同月数) the month, whatever day; the year's (本年金额 | 上年金额)
// the year to the day (2024年9月30日: 2024年前三季度); others (本期 | 上期)
// the quarter the day ends (2024年9月30日: 2024年三季度), else its month
// (2024年6月, 2024年11月30日): a month inside an unfinished quarter is no quarter.
QString StatementPeriodLabel(const FinancialStatementSet &statements);

// The name of a span of whole days: a year, a half year, the first three
// quarters, a quarter, a month, or the months it runs over.
QString PeriodSpanLabel(const QDate &start, const QDate &end);
