#include "vavorari/statement_import/statement_period_columns.h"

#include "vavorari/import/text_box.h"
#include "vavorari/statement_import/statement_header_text.h"
#include "vavorari/statement_import/statement_lookalike.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// A row of dates stands among a sheet's first rows.
constexpr int kHeadRows = 10;
constexpr int kFewestPeriods = 3;

// A report date or period as a column's heading: 2023-12-31, 2023年12月31日,
// 2023年度, 2023, 2023-12, 2023A, FY2023, 2019年三季报, 2019年中报, 2013年年报,
// and a quarter's end without separators as some sites export it (报表日期 |
// 20231231 | 20230930). A broker's forecast (2025E) heads a period's column
// as well, to be listed, never read (PeriodDay dates it none).
bool IsReportPeriod(const QString &words)
{
    static const QRegularExpression period(QStringLiteral(
        "^(?:19|20)[0-9]{2}(?:年?(?:年报|年度报告|中报|半年报|半年度报告|一季报|三季报|第[一二三四1-4]季度报告?)?"
        "|0331|0630|0930|1231|E(?:[(（][^()（）]*元[^()（）]*[)）])?)$"));
    return DateOnlyHeading(words).isValid() || YearAloneHeading(words) != 0 || period.match(words).hasMatch();
}

// An item's label over the names: the statement's own heading row. A
// corner naming both the items and the dates (科目\时间) heads the dates.
bool IsItemLabel(const QString &words)
{
    return (IsLabelHeader(words) || words.startsWith(QStringLiteral("项目")) || words.startsWith(QStringLiteral("科目")))
           && !HoldsDatesCorner(words);
}

// The periods of the first of a sheet's first rows holding three or more,
// headed by an item's label (item) or not.
QStringList PeriodsOf(const WorkbookSheet &sheet, bool item)
{
    const int rows = std::min(kHeadRows, int(sheet.LastRow()));
    for (int row = 0; row < rows; ++row) {
        QStringList periods;
        bool labelled = false;
        for (int column = 0; column < sheet.LastColumn(); ++column) {
            const QString words = StatementScanText(sheet, row, column);
            if (words.isEmpty())
                continue;
            if (IsReportPeriod(words))
                periods << StatementCellText(sheet, row, column).trimmed();
            labelled = labelled || IsItemLabel(words);
        }
        // The same dates again (the group's and the parent's columns) are no more periods.
        if (QSet<QString>(periods.begin(), periods.end()).size() >= kFewestPeriods && labelled == item)
            return periods;
    }
    return {};
}

// The day a period ends: 2024, 2024A, 2024年度 and 2024年报 the year's end,
// 2024-12 the month's; a forecast (2025E) none.
QDate PeriodDay(const QString &period)
{
    const QString words = RemoveWhitespace(period);
    const QDate date = DateOnlyHeading(words);
    if (date.isValid())
        return date;
    const int year = YearAloneHeading(words);
    if (year != 0)
        return QDate(year, 12, 31);
    return QDate::fromString(words, QStringLiteral("yyyyMMdd"));
}

QString CountText(int count)
{
    static const QStringList digits{"", "一", "两", "三", "四", "五", "六", "七", "八", "九"};
    return count < digits.size() ? digits.at(count) : QString::number(count);
}

} // namespace

PeriodColumns FindPeriodColumns(const SpreadsheetWorkbook &workbook)
{
    for (int index = 0; index < workbook.SheetCount(); ++index) {
        const WorkbookSheet &sheet = *workbook.SheetAt(index);
        const StatementSheetKind kind = ClassifyStatementSheet(sheet);
        if (kind != StatementSheetKind::BalanceSheet && kind != StatementSheetKind::IncomeStatement)
            continue;
        const QStringList periods = PeriodsOf(sheet, false);
        if (!periods.isEmpty())
            return {StatementSheetPlace(sheet), periods};
    }
    return {};
}

QString PeriodColumnsText(const PeriodColumns &columns, const QString &done)
{
    return QStringLiteral("所选文件是按报告期分列的多期数据（%1：%2，共%3期），不是一期的财务报表，未%4。"
                          "请导入企业一期的资产负债表和利润表（期末与上年年末、本期与上期两列）。")
        .arg(columns.place, columns.periods.join(QStringLiteral("、")))
        .arg(columns.periods.size())
        .arg(done);
}

QString LatestPeriodsNote(const WorkbookSheet &sheet, StatementSheetKind kind)
{
    if (kind != StatementSheetKind::BalanceSheet && kind != StatementSheetKind::IncomeStatement)
        return QString();
    QStringList periods;
    for (const QString &period : PeriodsOf(sheet, true)) {
        if (!periods.contains(period))
            periods << period;
    }
    if (periods.size() < kFewestPeriods)
        return QString();
    // The latest two dated: a forecast, dated none, is never one read.
    QStringList latest;
    for (const QString &period : periods) {
        if (PeriodDay(period).isValid())
            latest << period;
    }
    if (latest.size() < 2)
        return QString();
    std::stable_sort(latest.begin(), latest.end(),
                     [](const QString &a, const QString &b) { return PeriodDay(a) > PeriodDay(b); });
    const QStringList taken = latest.mid(0, 2);
    QStringList left;
    for (const QString &period : periods) {
        if (!taken.contains(period))
            left << period;
    }
    return QStringLiteral("%1（%2）按报告期分列%3期（%4），已读取%5两期，其余%6%7期未读取")
        .arg(kind == StatementSheetKind::BalanceSheet ? QStringLiteral("资产负债表") : QStringLiteral("利润表"),
             StatementSheetPlace(sheet))
        .arg(periods.size())
        .arg(periods.join(QStringLiteral("、")), taken.join(QStringLiteral("、")), left.join(QStringLiteral("、")),
             CountText(left.size()));
}
