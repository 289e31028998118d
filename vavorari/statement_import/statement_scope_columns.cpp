#include "vavorari/statement_import/statement_scope_columns.h"

#include "vavorari/import/statement_scope_heading.h"
#include "vavorari/import/text_box.h"
#include "vavorari/statement_import/statement_header_text.h"

#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

constexpr int kHeadingRows = 15;

// The rows above the statement's first line, where its headings stand: up
// to its group line or first line (流动资产：, 一、营业收入), or the first
// amount (a number cell that is no date).
int HeadingRowsEnd(const WorkbookSheet &sheet)
{
    for (const auto &position : sheet.CellPositions()) {
        if (position.first >= kHeadingRows)
            break;
        const WorkbookCell *cell = sheet.FindCell(position.first, position.second);
        if ((cell->type == WorkbookCell::Number && !cell->date)
            || StatementTableBegins(StatementScanText(sheet, position.first, position.second)))
            return position.first;
    }
    return std::min(int(sheet.LastRow()), kHeadingRows);
}

bool IsNameColumnHeading(const QString &words)
{
    return IsLabelHeader(words) || IsLabelColumnHeading(words) || words.startsWith(QStringLiteral("负债"));
}

// Both companies named over a title: 合并及母公司资产负债表.
const QStringList &BothScopes()
{
    static const QStringList words = {QStringLiteral("合并及母公司"), QStringLiteral("合并与母公司"),
                                      QStringLiteral("合并和母公司"), QStringLiteral("合并及公司")};
    return words;
}

struct ScopeCell
{
    int row = 0;
    int column = 0;
    ColumnScope scope = ColumnScope::None;
    QString rest;  // the amount heading it is joined to; empty for a scope alone
};

// The rows of the amount headings: those of the scopes, and those of two
// amount headings or more.
QSet<int> AmountHeadingRows(const WorkbookSheet &sheet, int headingEnd, const QList<ScopeCell> &cells)
{
    QSet<int> rows;
    QHash<int, int> headings;
    for (const ScopeCell &cell : cells)
        rows.insert(cell.row);
    for (const auto &position : sheet.CellPositions()) {
        if (position.first >= headingEnd)
            break;
        if (IsAmountHeadingWords(StatementScanText(sheet, position.first, position.second))
            && ++headings[position.first] == 2)
            rows.insert(position.first);
    }
    return rows;
}

WorkbookSheet View(const WorkbookSheet &sheet, int headingEnd, const QMap<int, ColumnScope> &scopes,
                   const QList<ScopeCell> &cells, ColumnScope kept)
{
    const QSet<int> headingRows = AmountHeadingRows(sheet, headingEnd, cells);
    const QString scopeWord = ColumnScopeWord(kept);
    QString name = sheet.Name();
    bool renamed = false;
    for (const QString &both : BothScopes()) {
        renamed = renamed || name.contains(both);
        name.replace(both, scopeWord);
    }
    if (!renamed)
        name += QStringLiteral("（%1）").arg(scopeWord);
    WorkbookSheet view(name, sheet.LastRow(), sheet.LastColumn());
    QHash<quint64, const ScopeCell *> scoped;
    for (const ScopeCell &cell : cells)
        scoped.insert(WorkbookSheet::CellKey(cell.row, cell.column), &cell);
    for (const auto &position : sheet.CellPositions()) {
        const int row = position.first;
        const int column = position.second;
        // The other's amounts and headings go; the texts above the table
        // (the date, the unit) stand where they stand.
        if (scopes.value(column, kept) != kept
            && (row >= headingEnd || scoped.contains(WorkbookSheet::CellKey(row, column))
                || (headingRows.contains(row) && IsAmountHeadingWords(StatementScanText(sheet, row, column)))))
            continue;
        WorkbookCell cell = *sheet.FindCell(row, column);
        if (const ScopeCell *heading = scoped.value(WorkbookSheet::CellKey(row, column))) {
            if (heading->rest.isEmpty())
                continue;
            cell.text = heading->rest;
        } else if (row < headingEnd && cell.type == WorkbookCell::Text) {
            for (const QString &both : BothScopes())
                cell.text.replace(both, scopeWord);
        }
        view.SetCell(row, column, cell);
    }
    // An amount heading over both companies' columns (期末余额 over 合并 |
    // 母公司) stands at the first of them: it heads each.
    const auto scopeAlone = [&scoped](int row, int column) {
        const ScopeCell *cell = scoped.value(WorkbookSheet::CellKey(row, column));
        return cell && cell->rest.isEmpty() ? cell->scope : ColumnScope::None;
    };
    for (const auto &position : sheet.CellPositions()) {
        const int row = position.first;
        const int first = position.second;
        const ColumnScope under = scopeAlone(row + 1, first);
        if (row >= headingEnd || under == ColumnScope::None || !IsAmountHeadingWords(StatementScanText(sheet, row, first)))
            continue;
        for (int column = first + 1; column < sheet.LastColumn(); ++column) {
            const ColumnScope next = scopeAlone(row + 1, column);
            if (next == ColumnScope::None || next == under || !StatementScanText(sheet, row, column).isEmpty())
                break;
            if (next == kept)
                view.SetCell(row, column, *sheet.FindCell(row, first));
        }
    }
    return view;
}

// The cells above the statement's lines that name a scope, alone or
// joined to an amount heading; the name columns' headings are noted.
QList<ScopeCell> ScopeCells(const WorkbookSheet &sheet, int headingEnd, QSet<int> *nameColumns)
{
    QList<ScopeCell> cells;
    for (const auto &position : sheet.CellPositions()) {
        if (position.first >= headingEnd)
            break;
        const QString words = StatementScanText(sheet, position.first, position.second);
        if (words.isEmpty())
            continue;
        if (IsNameColumnHeading(words))
            nameColumns->insert(position.second);
        ScopeCell cell{position.first, position.second, ColumnScope::None, QString()};
        cell.scope = ReadScopeHeading(words, &cell.rest);
        if (cell.scope != ColumnScope::None)
            cells.append(cell);
    }
    return cells;
}

} // namespace

WorkbookSheet WithoutOneScopeWords(const WorkbookSheet &sheet)
{
    QSet<int> nameColumns;
    const QList<ScopeCell> cells = ScopeCells(sheet, HeadingRowsEnd(sheet), &nameColumns);
    const bool joined = std::all_of(cells.begin(), cells.end(), [&cells](const ScopeCell &cell) {
        return !cell.rest.isEmpty() && cell.scope == cells.first().scope;
    });
    if (cells.isEmpty() || !joined)
        return sheet;
    WorkbookSheet view = sheet;
    for (const ScopeCell &cell : cells) {
        WorkbookCell text = *sheet.FindCell(cell.row, cell.column);
        text.text = cell.rest;
        view.SetCell(cell.row, cell.column, text);
    }
    return view;
}

bool SplitScopeColumns(const WorkbookSheet &sheet, WorkbookSheet *group, WorkbookSheet *parent)
{
    const int headingEnd = HeadingRowsEnd(sheet);
    QSet<int> nameColumns;
    const QList<ScopeCell> cells = ScopeCells(sheet, headingEnd, &nameColumns);
    // A scope joined to its heading names its column; a scope alone names
    // the columns from its own to the next scope's or name column.
    QMap<int, ColumnScope> scopes;
    for (const ScopeCell &cell : qAsConst(cells)) {
        if (!cell.rest.isEmpty())
            scopes.insert(cell.column, cell.scope);
    }
    for (const ScopeCell &cell : qAsConst(cells)) {
        if (!cell.rest.isEmpty())
            continue;
        int end = sheet.LastColumn();
        for (const ScopeCell &other : qAsConst(cells)) {
            if (other.row == cell.row && other.column > cell.column && other.column < end)
                end = other.column;
        }
        for (int column = cell.column; column < end; ++column) {
            if (nameColumns.contains(column))
                break;
            if (!scopes.contains(column))
                scopes.insert(column, cell.scope);
        }
    }
    const QList<ColumnScope> named = scopes.values();
    if (!named.contains(ColumnScope::Group) || !named.contains(ColumnScope::Parent))
        return false;
    *group = View(sheet, headingEnd, scopes, cells, ColumnScope::Group);
    *parent = View(sheet, headingEnd, scopes, cells, ColumnScope::Parent);
    return true;
}
