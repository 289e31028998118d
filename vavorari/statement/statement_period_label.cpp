#include "vavorari/statement/statement_period_label.h"

#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>

namespace {

bool IsRange(const QDate &start, const QDate &end)
{
    return start.isValid() && end.isValid() && end >= start;
}

QString QuarterName(int month)
{
    static const char *const quarters[] = {"一季度", "二季度", "三季度", "四季度"};
    return QString::fromUtf8(quarters[(month - 1) / 3]);
}

QString MonthLabel(const QDate &date)
{
    return QStringLiteral("%1年%2月份").arg(date.year()).arg(date.month());
}

// A day that ends a quarter dates that quarter; any other its month.
QString DayLabel(const QDate &day)
{
    if (day.month() % 3 == 0 && day.day() == day.daysInMonth())
        return QStringLiteral("%1年").arg(day.year()) + QuarterName(day.month());
    return MonthLabel(day);
}

// What the income statement's amount headings say its figures cover, where
// a day alone dates them: one month (本月金额 | 上月金额, 本月数 | 上年同月数),
// the year up to the day (本年金额 | 上年金额, 本年累计数), or no more than
// the day does (本期 | 上期).
enum class ColumnsSpan { Unsaid, Month, YearToDate };

bool StartsWithAny(const QString &text, std::initializer_list<const char *> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&text](const char *word) { return text.startsWith(QString::fromUtf8(word)); });
}

ColumnsSpan IncomeColumnsSpan(const StatementFigures &figures)
{
    static const QRegularExpression space(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
    const QString current = QString(figures.currentLabel).remove(space);
    const QString comparison = QString(figures.comparisonLabel).remove(space);
    if (StartsWithAny(current, {"本年", "全年", "年初至"}) || current.contains(QStringLiteral("累计")))
        return ColumnsSpan::YearToDate;
    if (StartsWithAny(current, {"本月", "当月"})
        || StartsWithAny(comparison, {"上月", "上年同月", "上年本月", "上年当月", "去年同月"}))
        return ColumnsSpan::Month;
    return ColumnsSpan::Unsaid;
}

// A day alone, as the income statement's columns span it.
QString ColumnsDayLabel(const StatementFigures &figures, const QDate &day)
{
    switch (IncomeColumnsSpan(figures)) {
    case ColumnsSpan::Month:
        return MonthLabel(day);
    case ColumnsSpan::YearToDate:
        return PeriodSpanLabel(QDate(day.year(), 1, 1), QDate(day.year(), day.month(), day.daysInMonth()));
    case ColumnsSpan::Unsaid:
        break;
    }
    return DayLabel(day);
}

}   // namespace

QString PeriodSpanLabel(const QDate &start, const QDate &end)
{
    if (!IsRange(start, end))
        return QString();
    const int year = start.year();
    if (start.day() != 1 || end.day() != end.daysInMonth()) {
        const QString format = QStringLiteral("yyyy年M月d日");
        return start.toString(format) + QStringLiteral("至")
            + end.toString(end.year() == year ? QStringLiteral("M月d日") : format);
    }
    if (end.year() != year)
        return QStringLiteral("%1年%2月至%3年%4月").arg(year).arg(start.month()).arg(end.year()).arg(end.month());
    const int first = start.month();
    const int last = end.month();
    if (first == 1 && last == 12)
        return QStringLiteral("%1年").arg(year);
    if (first == 1 && last == 6)
        return QStringLiteral("%1年半年度").arg(year);
    if (first == 1 && last == 9)
        return QStringLiteral("%1年前三季度").arg(year);
    if (first == last)
        return MonthLabel(start);
    if (first % 3 == 1 && last == first + 2)
        return QStringLiteral("%1年").arg(year) + QuarterName(first);
    return QStringLiteral("%1年%2-%3月").arg(year).arg(first).arg(last);
}

QString StatementPeriodLabel(const FinancialStatementSet &statements)
{
    const StatementFigures &figures = statements.figures;
    const bool incomeRange = IsRange(figures.periodStart, figures.periodEnd);
    const bool balanceRange = IsRange(statements.periodStart, statements.periodEnd);
    // The day the statements are of, where no range says more.
    QDate day = statements.periodEnd.isValid() ? statements.periodEnd : statements.reportDate;
    if (!day.isValid())
        day = figures.periodEnd.isValid() ? figures.periodEnd : figures.reportDate;
    const QDate end = incomeRange ? figures.periodEnd : balanceRange ? statements.periodEnd : day;
    const QDate start = statements.periodStart.isValid() ? statements.periodStart : figures.periodStart;
    // The month beside its year to date: the reports analyse the year to date.
    if (figures.comparisonCumulative && end.isValid())
        return PeriodSpanLabel(QDate(end.year(), 1, 1), QDate(end.year(), end.month(), 1).addMonths(1).addDays(-1));
    if (incomeRange)
        return PeriodSpanLabel(figures.periodStart, figures.periodEnd);
    // A month's columns are the month's, whatever day dates them.
    const QDate incomeDay = figures.reportDate;
    const QDate dated = incomeDay.isValid() ? incomeDay : day;
    if (IncomeColumnsSpan(figures) == ColumnsSpan::Month && dated.isValid())
        return MonthLabel(dated);
    // A year without an income range: the income statement read as annual,
    // the balance sheet's range of the whole year (its opening dated the
    // year's start), or an income statement dated up to the year's last
    // day (截至2023年12月31日). A balance sheet of one day is annual by
    // default: a date of another month than December makes the set no year.
    const bool toTheYearsEnd = incomeDay.isValid() && incomeDay.month() == 12 && incomeDay.day() == 31;
    if (statements.fullYear && (figures.fullYear || balanceRange || toTheYearsEnd)
        && !(end.isValid() && end.month() != 12)) {
        const QDate date = end.isValid() ? end : start;
        return date.isValid() ? QStringLiteral("%1年").arg(date.year()) : QString();
    }
    // An income statement dated alone by a quarter's last day (2024年9月30日)
    // is that quarter's; by another day or its month alone (2024年6月), the
    // month's; its year to date's columns (本年金额) run from the year's start.
    if (incomeDay.isValid())
        return ColumnsDayLabel(figures, incomeDay);
    if (balanceRange)
        return PeriodSpanLabel(statements.periodStart, statements.periodEnd);
    if (day.isValid())
        return ColumnsDayLabel(figures, day);
    return start.isValid() ? MonthLabel(start) : QString();
}
