#pragma once

#include "vavorari/import/workbook_sheet.h"

#include <QList>
#include <QStringList>

// A sheet written as rows of cell texts: "" leaves the cell empty, "#1234.5"
// is a number cell, "=…" a formula whose result the file did not save,
// anything else a text cell. The sheet is as wide as the longest row.
inline WorkbookSheet SheetFromRows(const QString &name, const QList<QStringList> &rows)
{
    int columns = 0;
    for (const QStringList &row : rows)
        columns = qMax(columns, row.size());
    WorkbookSheet sheet(name, rows.size(), columns);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            const QString &text = rows.at(r).at(c);
            if (text.isEmpty())
                continue;
            WorkbookCell cell;
            if (text.startsWith(QLatin1Char('#')) && text.size() > 1) {
                cell.type = WorkbookCell::Number;
                cell.number = text.mid(1).toDouble();
            } else if (text.startsWith(QLatin1Char('=')) && text.size() > 1) {
                cell.type = WorkbookCell::Pending;
            } else {
                cell.type = WorkbookCell::Text;
                cell.text = text;
            }
            sheet.SetCell(r, c, cell);
        }
    }
    return sheet;
}
