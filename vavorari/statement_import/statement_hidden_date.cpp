/*
 * Looks through the cells above a sheet's table for the one printed as a run of # and gives back a
 * copy of the sheet with the date written there as text, in a form the ordinary heading readers
 * can parse.
 */
#include "vavorari/statement_import/statement_hidden_date.h"

#include "vavorari/import/statement_amount_text.h"
#include "vavorari/statement_import/statement_header_text.h"

#include <QRegularExpression>

namespace {

// The rows a statement's heading may take above its table.
constexpr int kHeadingRows = 8;

} // namespace

WorkbookSheet WithHiddenHeadingDate(const WorkbookSheet &sheet, const QDate &date, bool *hidden)
{
    static const QRegularExpression hashes(QStringLiteral("^#{3,}$"));
    *hidden = false;
    int found = 0;
    int hiddenRow = -1;
    int hiddenColumn = -1;
    for (const auto &position : sheet.CellPositions()) {
        if (position.first >= kHeadingRows)
            break;
        const QString text = sheet.CellText(position.first, position.second).remove(StatementWhiteSpace());
        if (StatementTableBegins(text))
            break;
        if (!hashes.match(text).hasMatch())
            continue;
        ++found;
        hiddenRow = position.first;
        hiddenColumn = position.second;
    }
    // With two such cells nothing tells which one was the date, so the sheet goes back as it came
    // and *hidden stays false.
    if (found != 1 || !date.isValid())
        return sheet;
    WorkbookSheet out = sheet;
    WorkbookCell cell;
    cell.type = WorkbookCell::Text;
    cell.text = date.toString(QStringLiteral("yyyy年M月d日"));
    out.SetCell(hiddenRow, hiddenColumn, cell);
    *hidden = true;
    return out;
}
