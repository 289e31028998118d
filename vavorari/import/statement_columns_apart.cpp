#include "vavorari/import/statement_columns_apart.h"

#include "vavorari/import/statement_heading_row.h"
#include "vavorari/import/statement_year_headings.h"
#include "vavorari/import/text_box_rows.h"

#include <algorithm>

namespace {

// Points within which two boxes begin at one edge.
constexpr double kSameEdge = 1.0;

// A heading row of a table's own: its labels (another statement's, or the
// labels going on), or its labels and amounts together.
bool HeadsATable(const QList<TextBox> &boxes)
{
    return !LabelHeadingsAlone(boxes).isEmpty() || FindStatementHeader(boxes, boxes, 1).Found();
}

// The day a report column's heading names: a date, or a year alone its last day.
QDate ReportDay(const QString &word)
{
    const QDate date = DateOnlyHeading(word);
    const int year = date.isValid() ? 0 : YearAloneHeading(word);
    return year != 0 ? QDate(year, 12, 31) : date;
}

// Below the heading row, a name beginning where the first column does or
// left of it is a line's: the page is a table of its own.
bool NamesLeftOf(const QList<TextBox> &boxes, const TextBox &first)
{
    return std::any_of(boxes.begin(), boxes.end(), [&first](const TextBox &box) {
        const QString text = RemoveWhitespace(box.text.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty));
        return (box.top < first.bottom && HasHan(box.text) && box.left < first.left + kSameEdge)
               || (box.right <= first.left && IsLabelHeader(text));
    });
}

// The page's first row when it holds report days alone (2022, 2022年度,
// 2022-12-31), amounts under each and no name left of them, before any
// line's (a page's number may stand over it): the years a heading-words
// row does not take.
QList<TextBox> DaysAloneAtop(const QList<TextBox> &boxes)
{
    constexpr int kAmountsUnder = 2;
    const QList<TextRow> rows = GroupTextBoxRows(boxes, true);
    for (int r = 0; r < rows.size(); ++r) {
        QList<TextBox> row = rows.at(r).boxes;
        std::sort(row.begin(), row.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
        const bool days = !row.isEmpty() && std::all_of(row.begin(), row.end(), [&](const TextBox &box) {
            return ReportDay(RemoveWhitespace(box.text)).isValid() && RowsOfAmountsUnder(rows, r, box) >= kAmountsUnder;
        });
        if (days)
            return NamesLeftOf(boxes, row.first()) ? QList<TextBox>() : row;
        // A line's figures end the search; a page's number alone atop it is none.
        const auto figures =
            std::count_if(row.begin(), row.end(), [](const TextBox &box) { return LooksNumeric(box.text); });
        if (figures >= 2 || (figures == 1 && row.size() > 1))
            break;
    }
    return {};
}

QStringList Words(const QList<TextBox> &boxes)
{
    QStringList words;
    for (const TextBox &box : boxes)
        words << RemoveWhitespace(box.text);
    return words;
}

} // namespace

QStringList ColumnsCutOff(const QList<TextBox> &boxes)
{
    const QList<TextBox> headings = HeadingWordsPastTheirLabel(boxes);
    if (headings.isEmpty())
        return {};
    const TextBox &first = headings.first();
    // Below the heading row, a name beginning where the first column does or
    // left of it is a line's (a period line printed at the names' edge heads
    // nothing), and a label heading left of it heads the names (a heading
    // over two rows, its dates under 金额): the page is a table of its own.
    return NamesLeftOf(boxes, first) ? QStringList() : Words(headings);
}

QString ColumnsApartProblem(const StatementHeader &table, int number, const QList<TextBox> &boxes,
                            const QList<QPair<int, QList<TextBox>>> &later)
{
    const QStringList cut = ColumnsCutOff(boxes);
    if (!cut.isEmpty() && table.Found() && table.page < number)
        return ColumnsOnTwoPagesProblem(table.page, Words(table.boxes), number, cut);
    const QStringList labels = LabelHeadingsAlone(boxes);
    if (labels.isEmpty())
        return QString();
    // The labels go on down the pages after (the rows a page did not
    // hold, under no heading) before the columns cut off them begin.
    for (const auto &page : later) {
        const QStringList there = ColumnsCutOff(page.second);
        if (!there.isEmpty())
            return ColumnsOnTwoPagesProblem(number, labels, page.first, there);
        if (HeadsATable(page.second) || HoldsHeadingsPastTheirLabel(page.second))
            break;
    }
    return QString();
}

QStringList ReportDatesGoingOn(const StatementHeader &table, const QList<TextBox> &boxes)
{
    const QStringList heads = Words(table.boxes);
    // Under the items' label too (项目 | 2024 | 2023): the columns go on
    // all the same, and the statement says which it read.
    if (!std::any_of(heads.begin(), heads.end(), [](const QString &word) {
            return IsReportDatesLabel(word) || IsLabelHeader(word) || HoldsDatesCorner(word);
        }))
        return {};
    QDate earliest;
    int dated = 0;
    for (const QString &word : heads) {
        const QDate date = ReportDay(word);
        if (date.isValid()) {
            earliest = earliest.isValid() ? std::min(earliest, date) : date;
            ++dated;
        }
    }
    QStringList cut = ColumnsCutOff(boxes);
    if (cut.isEmpty())
        cut = Words(DaysAloneAtop(boxes));
    const bool before = std::all_of(cut.begin(), cut.end(), [&earliest](const QString &word) {
        const QDate date = ReportDay(word);
        return date.isValid() && date < earliest;
    });
    return dated >= 2 && !cut.isEmpty() && before ? cut : QStringList();
}

bool JoinReportDates(WorkbookSheet *sheet, const StatementHeader &table, const QStringList &dates)
{
    const QString last = RemoveWhitespace(table.boxes.isEmpty() ? QString() : table.boxes.last().text);
    for (int row = 0; row < sheet->LastRow(); ++row) {
        for (int column = sheet->LastColumn() - 1; column >= 0; --column) {
            if (RemoveWhitespace(sheet->CellText(row, column)) != last)
                continue;
            WorkbookSheet joined(sheet->Name(), sheet->LastRow(),
                                 std::max<qint32>(sheet->LastColumn(), column + 1 + dates.size()));
            joined.SetHidden(sheet->Hidden());
            for (const auto &at : sheet->CellPositions())
                joined.SetCell(at.first, at.second, *sheet->FindCell(at.first, at.second));
            for (int i = 0; i < dates.size(); ++i) {
                WorkbookCell cell;
                cell.type = WorkbookCell::Text;
                cell.text = dates.at(i);
                joined.SetCell(row, column + 1 + i, cell);
            }
            *sheet = joined;
            return true;
        }
    }
    return false;
}

QString ColumnsOnTwoPagesProblem(int page, const QStringList &here, int next, const QStringList &there)
{
    const auto quoted = [](const QStringList &words) {
        return QStringLiteral("“") + words.join(QStringLiteral("”“")) + QStringLiteral("”");
    };
    return QStringLiteral("PDF第%1页只印有报表的%2列，%3列印在第%4页上：报表的各列在打印时被分到了不同页上，未导入。"
                          "请导入原始 Excel 报表，或打印时将报表缩放为一页宽后重新打印为 PDF。")
        .arg(page)
        .arg(quoted(here), quoted(there))
        .arg(next);
}
