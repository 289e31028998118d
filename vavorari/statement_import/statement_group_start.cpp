#include "vavorari/statement_import/statement_group_start.h"

#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_line_name.h"
#include "vavorari/statement_import/statement_header_text.h"

#include <QSet>

namespace {

// Every name the balance sheet forms print a line of the group under: the
// lines since the group's heading, or the total before it, up to its total.
QSet<QString> GroupLineNames(const QString &totalKey)
{
    QSet<QString> names;
    for (const StatementForm &form : StatementForms()) {
        if (form.statement != QStringLiteral("资产负债表"))
            continue;
        const int total = form.Find(totalKey);
        for (int line = total - 1; total > 0 && line >= 0; --line) {
            const StatementFormLine &read = form.lines.at(line);
            if (read.role == StatementFormLine::Role::Heading || read.IsTotal())
                break;
            for (const QString &name : read.names)
                names.insert(name);
        }
    }
    return names;
}

QString CanonAt(const WorkbookSheet &sheet, int row, int column)
{
    const QString text = StatementScanText(sheet, row, column);
    return text.isEmpty() ? QString() : ReadStatementLineName(text).canon;
}

} // namespace

StatementGroupStart FindStatementGroupStart(const WorkbookSheet &sheet, const QString &totalKey)
{
    const QSet<QString> names = GroupLineNames(totalKey);
    for (const auto &position : sheet.CellPositions()) {
        if (CanonAt(sheet, position.first, position.second) != totalKey)
            continue;
        StatementGroupStart start;
        // Up through the group's lines; a blank row between them is none.
        for (int row = position.first - 1; row >= 0; --row) {
            const QString name = CanonAt(sheet, row, position.second);
            if (name.isEmpty())
                continue;
            if (!names.contains(name))
                break;
            start = {row, position.second};
        }
        return start;
    }
    return {};
}
