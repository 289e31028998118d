#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The reporting period of one statement: a range, or a lone report date.
struct StatementPeriod
{
    QDate periodStart;
    QDate periodEnd;
    QDate reportDate;

    bool HasCompleteRange() const
    {
        return periodStart.isValid() && periodEnd.isValid() && periodEnd >= periodStart;
    }
};

enum class PeriodComparison { Different = 0, SameRange = 1, SameMonth = 2, Incomplete = 3 };

// The dates found in the header texts of one sheet, turned into one period.
class ReportPeriodCollector
{
public:
    // Records the dates a text holds: a range (2023年1-12月, or two dates
    // joined by "至"), or a date.
    void Add(const QString &text);

    // An invalid date, a broken or a second differing range, or more than
    // two distinct single dates make the period unusable.
    bool Unusable() const { return m_conflict || m_singleDates.size() > 2; }
    // The period as the extractions store it; requires !Unusable().
    StatementPeriod Period() const;
    // The year of the first heading such as 2023年度 (0 for none).
    int AnnualYear() const { return m_annualYear; }

    bool Conflict() const { return m_conflict; }
    const QList<QDate> &SingleDates() const { return m_singleDates; }

private:
    // A broken range sets the conflict; a second range must be the same.
    void AddRange(const QDate &first, const QDate &second);

    QList<QDate> m_singleDates;  // distinct, in order of first appearance
    QDate m_rangeStart;
    QDate m_rangeEnd;
    bool m_conflict = false;     // once set it stays set
    int m_annualYear = 0;
};

// "2023-01-01 至 2023-12-31", "报送日期 2023-12-31" or "报告期间缺失".
QString PeriodText(const StatementPeriod &period);

// Whether a balance sheet and an income statement cover the same period.
// A year-end balance sheet and that year's annual income statement (range
// 1 January to 31 December) compare SameRange.
PeriodComparison ComparePeriods(const StatementPeriod &balance, const StatementPeriod &income);
