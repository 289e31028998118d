#include "vavorari/statement_import/statement_sheets_going_on.h"

#include "vavorari/statement_import/statement_sheet_parts.h"

#include "vavorari/statement/statement_form_run.h"
#include "vavorari/statement/statement_line_name.h"

#include <QSet>

namespace {

// The names of a part's lines with figures, row after row; *first, its
// first line's name as printed.
QList<QStringList> LinesOf(const SheetPart &part, QString *first = nullptr)
{
    QList<QStringList> lines;
    const QSet<int> labels = LabelColumns(part.Heading());
    for (const SheetRow &row : part.rows) {
        if (row.heading || !HoldsFigure(*part.sheet, row, labels))
            continue;
        const QStringList names = LineNames(row);
        if (names.isEmpty())
            continue;
        if (first && lines.isEmpty()) {
            for (const auto &cell : row.cells) {
                if (ReadStatementLineName(cell.second).canon == names.first()) {
                    *first = cell.second.trimmed();
                    break;
                }
            }
        }
        lines << names;
    }
    return lines;
}

QString StatementOf(StatementTitle title)
{
    return title == StatementTitle::BalanceSheet ? QStringLiteral("资产负债表") : QStringLiteral("利润表");
}

// What one sheet holds for the order: the statement its first title says
// goes on (empty for none), that part's lines, its latest table's lines and
// every line it holds.
struct SheetLines
{
    QString goingOn;
    QList<QStringList> goingOnLines;
    QString firstLine;  // of those, as printed
    QList<QStringList> latest;
    QStringList all;
    bool titled[2] = {false, false};  // a title of its own: balance sheet, income statement
};

SheetLines ReadSheet(const WorkbookSheet &sheet)
{
    SheetLines out;
    bool first = true;
    for (const SheetPart &part : SheetParts(sheet)) {
        const bool statementTitle =
            part.title == StatementTitle::BalanceSheet || part.title == StatementTitle::IncomeStatement;
        QString firstLine;
        const QList<QStringList> lines = LinesOf(part, &firstLine);
        if (first && statementTitle && part.continuedTitle) {
            out.goingOn = StatementOf(part.title);
            out.goingOnLines = lines;
            out.firstLine = firstLine;
        } else if (statementTitle) {
            out.titled[part.title == StatementTitle::IncomeStatement] = true;
        }
        first = first && part.title == StatementTitle::None && lines.isEmpty();
        if (!lines.isEmpty())
            out.latest = lines;
        for (const QStringList &row : lines)
            out.all << row;
    }
    return out;
}

} // namespace

QList<WorkbookSheet> SheetsInStatementOrder(const QList<WorkbookSheet> &sheets, SheetGoingOnNowhere *orphan)
{
    QList<WorkbookSheet> out = sheets;
    QList<SheetLines> lines;
    for (const WorkbookSheet &sheet : sheets)
        lines << ReadSheet(sheet);
    if (orphan)
        *orphan = SheetGoingOnNowhere();
    // Each going-on sheet once, in the file's order; a move keeps the others'.
    QList<int> order;
    for (int i = 0; i < out.size(); ++i)
        order << i;
    for (int original = 0; original < sheets.size(); ++original) {
        const SheetLines &own = lines.at(original);
        if (own.goingOn.isEmpty() || own.goingOnLines.isEmpty())
            continue;
        const int at = order.indexOf(original);
        const auto goesOnFrom = [&](int place) {
            return GoesOnInFormOrder(lines.at(order.at(place)).latest, own.goingOnLines, own.goingOn);
        };
        if (at > 0 && goesOnFrom(at - 1))
            continue;
        // The latest such sheet before it, else after it.
        int from = -1;
        for (int j = at - 1; j >= 0 && from < 0; --j) {
            if (goesOnFrom(j))
                from = j;
        }
        for (int j = order.size() - 1; j > at && from < 0; --j) {
            if (goesOnFrom(j))
                from = j;
        }
        if (from < 0) {
            const int kind = own.goingOn == QStringLiteral("利润表");
            bool held = false;
            for (int j = 0; j < sheets.size() && !held; ++j) {
                held = j != original && (lines.at(j).titled[kind] || HoldsFormRun(own.goingOn, lines.at(j).all));
            }
            // A sheet holding more than the part going on holds its statement's first lines too.
            const bool alone = own.all.size() == own.goingOnLines.size();
            if (!held && alone && orphan && orphan->sheet.isEmpty())
                *orphan = {sheets.at(original).Name(), own.goingOn, own.firstLine};
            continue;
        }
        const int to = from < at ? from + 1 : from;
        order.move(at, to);
        out.move(at, to);
    }
    return out;
}
