#include "vavorari/statement_import/report_period.h"

#include "vavorari/statement_import/statement_header_text.h"

namespace {

bool IsWholeYear(const StatementPeriod &period)
{
    return period.HasCompleteRange() && period.periodStart.year() == period.periodEnd.year()
           && period.periodStart.month() == 1 && period.periodStart.day() == 1
           && period.periodEnd.month() == 12 && period.periodEnd.day() == 31;
}

// The balance sheet of the last month of the year the annual statement covers.
bool YearEndPair(const StatementPeriod &balance, const StatementPeriod &income)
{
    return !balance.HasCompleteRange() && balance.reportDate.isValid() && IsWholeYear(income)
           && balance.reportDate.year() == income.periodEnd.year() && balance.reportDate.month() == 12;
}

} // namespace

void ReportPeriodCollector::Add(const QString &raw)
{
    // 截至 (up to) dates a statement; it joins no range.
    QString text = raw;
    text.replace(QStringLiteral("截至"), QStringLiteral("截止"));
    if (m_annualYear == 0)
        m_annualYear = AnnualHeadingYear(text);
    QDate first;
    QDate second;
    if (ParseReportRange(text, &first, &second, &m_conflict)) {
        AddRange(first, second);
        return;
    }
    const int to = text.indexOf(QStringLiteral("至"));
    if (to >= 0) {
        if (!ParseReportDate(text.left(to), &first, &m_conflict))
            return;
        bool dayGiven = false;
        if (!ParseReportDate(text.mid(to + 1), &second, &m_conflict, &dayGiven)) {
            m_conflict = true;
            return;
        }
        // A range that ends on a month ends on that month's last day.
        if (!dayGiven)
            second = QDate(second.year(), second.month(), second.daysInMonth());
        AddRange(first, second);
        return;
    }
    QDate date;
    if (ParseReportDate(text, &date, &m_conflict) && !m_singleDates.contains(date))
        m_singleDates.append(date);
}

void ReportPeriodCollector::AddRange(const QDate &first, const QDate &second)
{
    if (!first.isValid() || !second.isValid() || second < first) {
        m_conflict = true;
        return;
    }
    if (m_rangeStart.isValid() && (m_rangeStart != first || m_rangeEnd != second))
        m_conflict = true;
    m_rangeStart = first;
    m_rangeEnd = second;
}

StatementPeriod ReportPeriodCollector::Period() const
{
    StatementPeriod period;
    if (m_rangeStart.isValid()) {
        period.periodStart = m_rangeStart;
        period.periodEnd = m_rangeEnd;
    } else if (m_singleDates.size() == 2) {
        period.periodStart = qMin(m_singleDates.at(0), m_singleDates.at(1));
        period.periodEnd = qMax(m_singleDates.at(0), m_singleDates.at(1));
    } else if (m_singleDates.size() == 1) {
        period.reportDate = m_singleDates.at(0);
    }
    return period;
}

QString PeriodText(const StatementPeriod &period)
{
    const QString format = QStringLiteral("yyyy-MM-dd");
    if (period.HasCompleteRange())
        return period.periodStart.toString(format) + QStringLiteral(" 至 ") + period.periodEnd.toString(format);
    if (period.reportDate.isValid())
        return QStringLiteral("报送日期 ") + period.reportDate.toString(format);
    return QStringLiteral("报告期间缺失");
}

PeriodComparison ComparePeriods(const StatementPeriod &balance, const StatementPeriod &income)
{
    const bool balanceRange = balance.HasCompleteRange();
    const bool incomeRange = income.HasCompleteRange();
    if (balanceRange && incomeRange) {
        return balance.periodStart == income.periodStart && balance.periodEnd == income.periodEnd
                   ? PeriodComparison::SameRange
                   : PeriodComparison::Different;
    }
    if (balanceRange != incomeRange)
        return YearEndPair(balance, income) ? PeriodComparison::SameRange : PeriodComparison::Incomplete;
    if (!balance.reportDate.isValid() || !income.reportDate.isValid())
        return PeriodComparison::Incomplete;
    return balance.reportDate.year() == income.reportDate.year()
                   && balance.reportDate.month() == income.reportDate.month()
               ? PeriodComparison::SameMonth
               : PeriodComparison::Different;
}
