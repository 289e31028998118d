#pragma once

#include "vavorari/import/amount_heading_period.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>

// The current and comparison columns of an income statement, chosen once by
// what each amount heading means (this period, the same period last year,
// the year to date, last year's year to date, or a dated span such as
// 2024年1-6月), never by which heading comes last. Pure functions, safe from
// any thread.

enum class PeriodColumnsReading {
    None = 0,   // the headings tell nothing this reader decides
    YearToDate = 1,   // the year to date against last year's (年初至报告期末 | 上年年初至报告期末)
    MonthBesideYear = 2,   // the period beside its year to date, no year to compare (本月 | 本年累计)
    PeriodPair = 3,   // the period against its counterpart (本报告期 | 上年同期, 本期 | 上期)
    DatedSpans = 4,   // spans of two years (2024年1-6月 | 2023年1-6月)
    Undecided = 5,   // dated spans with no pair of one year and the year before
};

struct PeriodColumns {
    PeriodColumnsReading reading = PeriodColumnsReading::None;
    int current = -1;
    int comparison = -1;   // -1: no counterpart (a first year's empty column left out)
    QDate start;   // DatedSpans: the current column's span
    QDate end;
};

// The span a cell's heading means; also the older exports' words: any other
// heading with 累计 is a year to date (上年… last year's), 本月…/本期…/当季…
// this period, 上年…/上期…/去年… the period before.
HeadingSpan CellHeadingSpan(const QString &heading);

// Reads the headings (white space removed; empty or a label's where a
// column holds no amounts). holdsAmounts(column) tells whether a column
// holds a figure other than 0 on the statement's key lines. statementEnd,
// when valid, is the last day the rows above the headings date: dated
// spans ending in its month are the current ones. Where a statement gives
// both a period and its year to date with their counterparts, the year to
// date is read: the analysis of a period is of the span since the year's
// start.
PeriodColumns ReadPeriodColumns(const QVector<QString> &headings, const std::function<bool(int)> &holdsAmounts,
                                const QDate &statementEnd);
