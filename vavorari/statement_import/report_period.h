#pragma once

#include "vavorari/import/text_box.h"
#include "vavorari/statement_import/statement_header_text.h"

#include <QDate>
#include <functional>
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
    // Records the dates a text holds: a range (2023年1-12月, two dates joined
    // by "至", 本年初至2023年6月30日, 所属期起：… 所属期止：… in one cell, a
    // quarter, also one in a cell apart from its year's: 2023年 | 第三季度),
    // or a date (截至, 截止 and 截止至 a day date it). A date after 编制日期 or
    // a like label is the day the statement was made: it dates the statement
    // only when nothing else does.
    void Add(const QString &text);

    // An invalid date, a broken or a second differing range, or more than
    // two distinct single dates make the period unusable.
    bool Unusable() const { return m_conflict || Dates().size() > 2; }
    // The period as the extractions store it; requires !Unusable(). A date
    // that names only its month ends a period on the month's last day; a
    // lone one stays its 1st unless monthEnd (a balance sheet's date: the
    // balances of 2023年12月 are those of 2023-12-31).
    StatementPeriod Period(bool monthEnd = false) const;
    // The year of the first heading such as 2023年度 (0 for none).
    int AnnualYear() const { return m_annualYear; }
    // Whether the lone date was given as the end of a span, after 截至,
    // 截止 or 截止至 (截至2024年9月30日): an income statement so dated is of
    // the year to that day.
    bool UpToLoneDate() const;

    bool Conflict() const { return m_conflict; }
    // The distinct single dates as read (2023年12月 as its 1st), in order of
    // first appearance.
    QList<QDate> SingleDates() const;

private:
    // A date as read, and whether the text named its day.
    struct ReadDate
    {
        QDate date;
        bool dayGiven = false;
        bool upTo = false;   // after 截至 or 截止
        QDate First() const { return date; }
        QDate Last() const { return dayGiven ? date : QDate(date.year(), date.month(), date.daysInMonth()); }
    };

    // A broken range sets the conflict; a second range must be the same.
    void AddRange(const QDate &first, const QDate &second);
    // 2023年12月 and 2023年12月31日 count as one date.
    void AddDate(const QString &text, QList<ReadDate> *dates, bool upTo = false);
    // The single dates, or the days made on when nothing else dates the sheet.
    const QList<ReadDate> &Dates() const;

    QList<ReadDate> m_singleDates;
    QList<ReadDate> m_madeOn;  // the days the statement was made
    QDate m_rangeStart;
    QDate m_rangeEnd;
    bool m_conflict = false;   // once set it stays set
    int m_annualYear = 0;
    QString m_bareQuarter;     // 第三季度 in a cell without its year, until the year is seen
};

// "2023-01-01 至 2023-12-31", "报送日期 2023-12-31" or "报告期间缺失".
QString PeriodText(const StatementPeriod &period);

// Whether a balance sheet and an income statement cover the same period.
// A balance sheet pairs by its closing day: dated in the last month of the
// income statement's range (2023-12-31 beside 2023-01-01 至 2023-12-31,
// 2023-06-30 beside 1-6月), also where its own range ends there (2023-01-01
// 至 2023-09-30 beside 2023年第三季度), it compares SameRange; a balance range
// beside the lone month of its end, SameMonth. Incomplete only when either
// period is missing: two known periods that do not pair are Different.
PeriodComparison ComparePeriods(const StatementPeriod &balance, const StatementPeriod &income);

// A column's label as the statement reads its heading: a year alone
// heading a balance sheet's column is that year's end (2024-12-31), an
// income statement's that year (2024年度); any other as printed.
QString YearAloneLabel(const QString &heading, bool balance);

// The date a column's heading gives it: a date alone's (DateOnlyHeading),
// or a year alone's end (2024年: 2024-12-31); null for none.
QDate ColumnHeadingDate(const QString &text);

// ReadDatedHeadings over a heading row of the sheet: the statement's end is
// the one the rows above the headings date (the title's 2023年12月31日 or
// 2023年度), else the latest heading date. A row that heads an amount by
// its words as well (wordHeading: 期末余额, 本期金额) is read by its words:
// a date alone beside them (期末余额 | 2022年12月31日) dates nothing, None.
// *older, when asked for, lists the columns of older years.
DatedHeadings ReadDatedHeadingRow(const WorkbookSheet &sheet, int headingRow, QList<int> *current,
                                  QList<int> *comparison, const std::function<bool(const QString &)> &wordHeading,
                                  QList<int> *older = nullptr);
// Why a heading row's dates tell no closing (current) column from the
// opening (comparison) one, for a refusal: the years or dates its amount
// columns are headed by, the title's date where none is it ("金额列表头的年份为
// 2024、2022，无法区分期末和期初…").
QString UndecidedDatedHeadingsText(const WorkbookSheet &sheet, int headingRow, bool balance);
// The refusal of a period the headings give none of, or several: the
// statement's own words, then the headings and title lines that name a
// year, each once ("资产负债表解析失败。报告期间无效或有多组冲突日期：其表头为
// “2024年1-13月、2023年1-13月”，…"), else the heading row's words; without
// either, the words alone.
QString PeriodHeadingsRefusal(bool balance, const QStringList &dated, const QStringList &headingRow);
// Whether words name a year (2024年1-13月, 编制日期：2024-12-31), as a line
// above the headings does that dates the statement.
bool SaysYear(const QString &words);
