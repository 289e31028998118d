#include "vavorari/statement_import/report_period.h"

#include "vavorari/import/text_box.h"
#include "vavorari/statement/statement_problem_message.h"
#include "vavorari/statement_import/statement_header_text.h"

#include <QRegularExpression>

namespace {

bool SameMonth(const QDate &a, const QDate &b)
{
    return a.isValid() && b.isValid() && a.year() == b.year() && a.month() == b.month();
}

} // namespace

void ReportPeriodCollector::Add(const QString &raw)
{
    // The day the statement was made, after its label: 编制日期：2024年1月15日.
    static const QRegularExpression madeOn(
        QStringLiteral("(?:编制|报送|填报|打印|制表)日期[:：]?\\s*"
                       "((?:19|20)[0-9]{2}(?:[年/.-][0-9]{1,2}(?:[月/.-][0-9]{1,2}日?|月)?|[0-9]{4})?)"),
        QRegularExpression::UseUnicodePropertiesOption);
    // A report's name, as a print's running header gives it above every
    // page (…公司 2024年第三季度报告, 2024年半年度报告摘要), dates the report,
    // not the statement on the page.
    static const QRegularExpression reportName(
        QStringLiteral("(?:19|20)[0-9]{2}\\s*年[^:：,，;；。]{0,8}?报告(?!期|日)"),
        QRegularExpression::UseUnicodePropertiesOption);
    // 截至 (up to) dates a statement; it joins no range.
    QString text = raw.normalized(QString::NormalizationForm_KC);
    if (reportName.match(text).hasMatch())
        return;
    // A data site's report heading its column (2024年报, 2024三季报) dates
    // the statement by the report's day, as that day written out would.
    const QDate reported = ReportHeadingDay(text);
    if (reported.isValid()) {
        AddDate(reported.toString(Qt::ISODate), &m_singleDates);
        return;
    }
    text.replace(QStringLiteral("截至"), QStringLiteral("截止"));
    for (QRegularExpressionMatch made = madeOn.match(text); made.hasMatch(); made = madeOn.match(text)) {
        AddDate(made.captured(1), &m_madeOn);
        text.remove(made.capturedStart(), made.capturedLength());
    }
    if (m_annualYear == 0)
        m_annualYear = AnnualHeadingYear(text);
    QDate first;
    QDate second;
    // The e-filing client's fields in one cell: 所属期起：2024-01-01 所属期止：2024-12-31.
    static const QRegularExpression fromTo(
        QStringLiteral("期起[:：]?\\s*((?:19|20)[0-9]{2}[-/.年][0-9]{1,2}[-/.月][0-9]{1,2}日?)"
                       ".*期止[:：]?\\s*((?:19|20)[0-9]{2}[-/.年][0-9]{1,2}[-/.月][0-9]{1,2}日?)"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch fields = fromTo.match(text);
    if (fields.hasMatch()) {
        if (ParseReportDate(fields.captured(1), &first, &m_conflict)
            && ParseReportDate(fields.captured(2), &second, &m_conflict))
            AddRange(first, second);
        return;
    }
    // A quarter or half in a cell of its own beside the year's (2023年 | 第三季度)
    // is that year's quarter.
    static const QRegularExpression bareQuarter(QStringLiteral(
        "^(?:(?:前[一二两三四1-4]|第?[一二三四1-4](?:季度?)?[-~至到—–]第?[一二三四1-4]|第?[一二三四1-4])季度?|[上下]半年|半年度)$"));
    const bool bare = bareQuarter.match(text).hasMatch();
    if (bare)
        m_bareQuarter = text;
    if (m_annualYear != 0 && !m_bareQuarter.isEmpty() && !m_rangeStart.isValid()) {
        if (ParseReportRange(QString::number(m_annualYear) + QStringLiteral("年") + m_bareQuarter, &first, &second,
                             &m_conflict))
            AddRange(first, second);
        m_bareQuarter.clear();
    }
    if (bare)
        return;
    if (ParseReportRange(text, &first, &second, &m_conflict)) {
        AddRange(first, second);
        return;
    }
    const int to = text.indexOf(QStringLiteral("至"));
    if (to >= 0) {
        const QString before = text.left(to);
        // 本年初至2023年6月30日 runs from the first day of that year.
        const bool yearStart = before.endsWith(QStringLiteral("年初"));
        if (yearStart || ParseReportDate(before, &first, &m_conflict)) {
            bool dayGiven = false;
            if (!ParseReportDate(text.mid(to + 1), &second, &m_conflict, &dayGiven)) {
                m_conflict = m_conflict || !yearStart;
                return;
            }
            if (yearStart)
                first = QDate(second.year(), 1, 1);
            // A range that ends on a month ends on that month's last day.
            if (!dayGiven)
                second = QDate(second.year(), second.month(), second.daysInMonth());
            AddRange(first, second);
            return;
        }
        // No date before it: 至 is part of a word (至诚科技有限公司).
    }
    AddDate(text, &m_singleDates, text.contains(QStringLiteral("截止")));
}

void ReportPeriodCollector::AddDate(const QString &text, QList<ReadDate> *dates, bool upTo)
{
    ReadDate read;
    read.upTo = upTo;
    if (!ParseReportDate(text, &read.date, &m_conflict, &read.dayGiven))
        return;
    for (const ReadDate &known : *dates) {
        if (known.Last() == read.Last())
            return;
    }
    dates->append(read);
}

const QList<ReportPeriodCollector::ReadDate> &ReportPeriodCollector::Dates() const
{
    return m_singleDates.isEmpty() && !m_rangeStart.isValid() && m_annualYear == 0 ? m_madeOn : m_singleDates;
}

bool ReportPeriodCollector::UpToLoneDate() const
{
    const QList<ReadDate> &dates = Dates();
    return !m_rangeStart.isValid() && dates.size() == 1 && dates.first().upTo;
}

QList<QDate> ReportPeriodCollector::SingleDates() const
{
    QList<QDate> dates;
    for (const ReadDate &read : m_singleDates)
        dates.append(read.date);
    return dates;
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

StatementPeriod ReportPeriodCollector::Period(bool monthEnd) const
{
    StatementPeriod period;
    const QList<ReadDate> &dates = Dates();
    if (m_rangeStart.isValid()) {
        period.periodStart = m_rangeStart;
        period.periodEnd = m_rangeEnd;
    } else if (dates.size() == 2) {
        period.periodStart = qMin(dates.at(0).First(), dates.at(1).First());
        period.periodEnd = qMax(dates.at(0).Last(), dates.at(1).Last());
    } else if (dates.size() == 1) {
        period.reportDate = monthEnd ? dates.at(0).Last() : dates.at(0).First();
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
    // A balance sheet pairs by its closing day: one whose opening headings
    // or 所属期起 give it a range from the year's start stands beside the
    // quarter or the month that ends on that day as well.
    if (balanceRange && incomeRange)
        return SameMonth(balance.periodEnd, income.periodEnd) ? PeriodComparison::SameRange
                                                              : PeriodComparison::Different;
    // One range and one lone date pair when the date falls in the range's
    // last month: a balance sheet at the end of the income statement's
    // period, or one whose opening headings date its range beside the
    // income statement of that range's last month. Known periods that do
    // not pair differ; only a missing one is incomplete.
    if (!(balanceRange || balance.reportDate.isValid()) || !(incomeRange || income.reportDate.isValid()))
        return PeriodComparison::Incomplete;
    if (incomeRange)
        return SameMonth(balance.reportDate, income.periodEnd) ? PeriodComparison::SameRange
                                                               : PeriodComparison::Different;
    if (balanceRange)
        return SameMonth(balance.periodEnd, income.reportDate) ? PeriodComparison::SameMonth
                                                               : PeriodComparison::Different;
    return SameMonth(balance.reportDate, income.reportDate) ? PeriodComparison::SameMonth
                                                            : PeriodComparison::Different;
}

QString YearAloneLabel(const QString &heading, bool balance)
{
    const int year = YearAloneHeading(heading);
    if (year == 0)
        return heading;
    return balance ? QDate(year, 12, 31).toString(Qt::ISODate) : QStringLiteral("%1年度").arg(year);
}

QDate ColumnHeadingDate(const QString &text)
{
    const QDate dated = DateOnlyHeading(text);
    const int year = YearAloneHeading(text);
    return dated.isValid() || year == 0 ? dated : QDate(year, 12, 31);
}

namespace {

// The statement's end the rows above its headings date (the title's
// 2023年12月31日 or 2023年度), null for none.
QDate TitleEnd(const ReportPeriodCollector &title)
{
    if (title.Unusable())
        return QDate();
    const StatementPeriod period = title.Period(true);
    const QDate end = period.periodEnd.isValid() ? period.periodEnd : period.reportDate;
    return end.isValid() || title.AnnualYear() == 0 ? end : QDate(title.AnnualYear(), 12, 31);
}

} // namespace

DatedHeadings ReadDatedHeadingRow(const WorkbookSheet &sheet, int headingRow, QList<int> *current,
                                  QList<int> *comparison, const std::function<bool(const QString &)> &wordHeading,
                                  QList<int> *older)
{
    ReportPeriodCollector title;
    QVector<QDate> dates(sheet.LastColumn());
    for (const auto &position : sheet.CellPositions()) {
        const QString text = StatementScanText(sheet, position.first, position.second);
        if (position.first < headingRow) {
            title.Add(StatementPeriodWords(sheet, position.first, position.second));
        } else if (position.first == headingRow && position.second < dates.size()) {
            if (wordHeading(text)) {
                current->clear();
                comparison->clear();
                if (older)
                    older->clear();
                return DatedHeadings::None;
            }
            dates[position.second] = ColumnHeadingDate(text);
        }
    }
    return ReadDatedHeadings(dates, TitleEnd(title), current, comparison, older);
}

QString UndecidedDatedHeadingsText(const WorkbookSheet &sheet, int headingRow, bool balance)
{
    ReportPeriodCollector title;
    QList<QDate> dates;
    bool yearsAlone = true;
    for (const auto &position : sheet.CellPositions()) {
        if (position.first > headingRow)
            break;
        if (position.first < headingRow) {
            title.Add(StatementPeriodWords(sheet, position.first, position.second));
            continue;
        }
        const QString text = StatementScanText(sheet, position.first, position.second);
        const QDate date = ColumnHeadingDate(text);
        if (date.isValid()) {
            yearsAlone = yearsAlone && YearAloneHeading(text) != 0;
            dates << date;
        }
    }
    // Each side's columns head alike: each date said once.
    QStringList shown;
    for (const QDate &date : qAsConst(dates)) {
        const QString said = yearsAlone ? QString::number(date.year()) : date.toString(Qt::ISODate);
        if (!shown.contains(said))
            shown << said;
    }
    const QString what = yearsAlone ? QStringLiteral("年份") : QStringLiteral("日期");
    QString text = QStringLiteral("金额列表头的%1%2 %3")
                       .arg(what, shown.size() == 1 ? QStringLiteral("均为") : QStringLiteral("为"),
                            shown.join(QStringLiteral("、")));
    const QDate end = TitleEnd(title);
    if (end.isValid() && !dates.contains(end))
        text += QStringLiteral("，报表标题所署日期为 %1").arg(end.toString(Qt::ISODate));
    const QString apart = balance ? QStringLiteral("期末和期初") : QStringLiteral("本期和上期");
    const QString due = balance && !yearsAlone ? QStringLiteral("报表日及上年末") : QStringLiteral("报表年度及上一年度");
    return text + QStringLiteral("，无法区分%1（%2相同，或不是%3），请核对表头中的%2。").arg(apart, what, due);
}

QString PeriodHeadingsRefusal(bool balance, const QStringList &dated, const QStringList &headingRow)
{
    const QString words = StatementProblemMessage(balance ? kProblemBalancePeriod : kProblemIncomePeriod);
    QStringList shown;
    for (const QString &heading : dated.isEmpty() ? headingRow : dated) {
        if (!heading.isEmpty() && !shown.contains(heading))
            shown << heading;
    }
    if (shown.isEmpty())
        return words;
    // The words' own advice follows the headings quoted.
    const int advice = words.lastIndexOf(QStringLiteral("，请"));
    return words.left(advice) + QStringLiteral("：其表头为“%1”").arg(shown.join(QStringLiteral("、")))
           + words.mid(advice);
}

bool SaysYear(const QString &words)
{
    static const QRegularExpression year(QStringLiteral("(?:^|[^0-9])(?:19|20)[0-9]{2}(?:[^0-9]|$)"));
    return year.match(words).hasMatch();
}
