#include "vavorari/statement_import/income_period_columns.h"

#include "vavorari/import/text_box.h"
#include "vavorari/statement_import/statement_header_text.h"

#include <QList>

#include <algorithm>

namespace {

constexpr int kNone = -1;

bool StartsWithAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.startsWith(QString::fromUtf8(word)))
            return true;
    }
    return false;
}

bool IsPriorWord(const QString &text)
{
    return StartsWithAny(text, {"上年", "上期", "去年", "往年", "往期", "上月", "上季"});
}

// 上年同期 or 上年金额 beside a year to date with no column of last year's
// year to date: the older monthly forms head that year's figures so
// (本期金额 | 本年累计 | 上年同期). Not 上年同月 or 上期: the month's and the
// period's own counterparts.
bool NamesTheYearBefore(const QString &text)
{
    return (text.contains(QStringLiteral("同期")) || StartsWithAny(text, {"上年", "去年", "往年"}))
        && !StartsWithAny(text, {"上年同月", "上年同季"});
}

struct DatedSpan {
    int column = kNone;
    QDate start;
    QDate end;
};

bool SameMonth(const QDate &a, const QDate &b)
{
    return a.year() == b.year() && a.month() == b.month();
}

// The same months a year before: 2023年1-6月 beside 2024年1-6月.
bool YearBefore(const DatedSpan &earlier, const DatedSpan &later)
{
    return SameMonth(earlier.start, later.start.addYears(-1)) && SameMonth(earlier.end, later.end.addYears(-1));
}

PeriodColumns ReadDatedSpans(const QList<DatedSpan> &spans, const QDate &statementEnd)
{
    PeriodColumns read;
    read.reading = PeriodColumnsReading::Undecided;
    QDate end = statementEnd;
    if (!end.isValid()) {
        for (const DatedSpan &span : spans)
            end = end.isValid() && end >= span.end ? end : span.end;
    }
    // Among the spans of the statement's end, the year to date where the
    // statement gives the quarter too; each needs its year before.
    const DatedSpan *current = nullptr;
    const DatedSpan *comparison = nullptr;
    for (const DatedSpan &span : spans) {
        if (!SameMonth(span.end, end))
            continue;
        const auto before = std::find_if(spans.begin(), spans.end(),
                                         [&span](const DatedSpan &other) { return YearBefore(other, span); });
        if (before == spans.end())
            continue;
        if (!current || span.start < current->start) {
            current = &span;
            comparison = &*before;
        }
    }
    if (!current)
        return read;
    read.reading = PeriodColumnsReading::DatedSpans;
    read.current = current->column;
    read.comparison = comparison->column;
    read.start = current->start;
    read.end = current->end;
    return read;
}

}   // namespace

HeadingSpan CellHeadingSpan(const QString &heading)
{
    const HeadingSpan span = HeadingSpanOfWords(heading);
    if (span != HeadingSpan::None)
        return span;
    // A span's words after it (2023年1-12月(上年累计)) say whose year it is.
    if (heading.contains(QStringLiteral("累计")))
        return IsPriorWord(heading) || heading.contains(QStringLiteral("上年累计")) ? HeadingSpan::PriorYearToDate
                                                                                : HeadingSpan::YearToDate;
    if (StartsWithAny(heading, {"本月", "本期", "当月", "本次", "当季", "本季"}))
        return HeadingSpan::ThisPeriod;
    if (IsPriorWord(heading))
        return HeadingSpan::PriorPeriod;
    return HeadingSpan::None;
}

PeriodColumns ReadPeriodColumns(const QVector<QString> &headings, const std::function<bool(int)> &holdsAmounts,
                                const QDate &statementEnd)
{
    QList<int> thisPeriod;
    QList<int> priorPeriod;
    QList<int> yearToDate;
    QList<int> priorYearToDate;
    QList<DatedSpan> dated;
    for (int column = 0; column < headings.size(); ++column) {
        const QString &text = headings.at(column);
        if (text.isEmpty() || IsLabelColumnHeading(text))
            continue;
        switch (CellHeadingSpan(text)) {
        case HeadingSpan::ThisPeriod:
            thisPeriod << column;
            break;
        case HeadingSpan::PriorPeriod:
            priorPeriod << column;
            break;
        case HeadingSpan::YearToDate:
            yearToDate << column;
            break;
        case HeadingSpan::PriorYearToDate:
            priorYearToDate << column;
            break;
        case HeadingSpan::None:
            if (IsDatedSpanHeading(text)) {
                DatedSpan span;
                bool invalid = false;
                span.column = column;
                if (ParseReportRange(text, &span.start, &span.end, &invalid))
                    dated << span;
            }
            break;
        }
    }
    PeriodColumns read;
    const bool words =
        !thisPeriod.isEmpty() || !priorPeriod.isEmpty() || !yearToDate.isEmpty() || !priorYearToDate.isEmpty();
    if (!words)
        return dated.size() >= 2 ? ReadDatedSpans(dated, statementEnd) : read;
    if (!yearToDate.isEmpty()) {
        // The year to date's own counterpart: last year's year to date, else
        // the one column of the year before.
        int counterpart = priorYearToDate.isEmpty() ? kNone : priorYearToDate.first();
        if (counterpart == kNone) {
            for (const int column : qAsConst(priorPeriod)) {
                if (NamesTheYearBefore(headings.at(column))) {
                    counterpart = column;
                    break;
                }
            }
        }
        if (counterpart != kNone && holdsAmounts(counterpart)) {
            read = {PeriodColumnsReading::YearToDate, yearToDate.first(), counterpart, {}, {}};
        } else if (!thisPeriod.isEmpty()) {
            // No year before to compare with: the period beside its year to date.
            read = {PeriodColumnsReading::MonthBesideYear, thisPeriod.first(), yearToDate.first(), {}, {}};
        } else if (counterpart != kNone) {
            read = {PeriodColumnsReading::YearToDate, yearToDate.first(), counterpart, {}, {}};
        }
        return read;
    }
    if (priorYearToDate.isEmpty() && thisPeriod.size() == 1 && priorPeriod.size() == 1)
        read = {PeriodColumnsReading::PeriodPair, thisPeriod.first(), priorPeriod.first(), {}, {}};
    if (priorYearToDate.isEmpty() && thisPeriod.size() == 1 && priorPeriod.size() > 1) {
        // A site's years before (本期(2024年1-12月) | 上期(2023年1-12月) |
        // 上期(2022年1-12月)…): the one of the same months a year before.
        const QString months = MonthSpanHeadingWords(headings.at(thisPeriod.first()));
        const QString before = months.isEmpty() ? QString()
                                                : QString::number(months.leftRef(4).toInt() - 1) + months.mid(4);
        for (const int column : qAsConst(priorPeriod)) {
            if (!before.isEmpty() && MonthSpanHeadingWords(headings.at(column)) == before) {
                read = {PeriodColumnsReading::PeriodPair, thisPeriod.first(), column, {}, {}};
                break;
            }
        }
    }
    return read;
}
