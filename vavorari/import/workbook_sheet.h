#pragma once

#include "vavorari/import/workbook_cell.h"

#include <QHash>
#include <QPair>
#include <QVector>
#include <QString>

// One sheet: a rectangle of lastRow × lastColumn positions (0-based) and the
// cells that hold a value. A value type with shared, copy-on-write storage.
class WorkbookSheet
{
public:
    WorkbookSheet() = default;
    // The counts are stored unchanged, negative ones included.
    WorkbookSheet(const QString &name, qint32 lastRow, qint32 lastColumn);

    static quint64 CellKey(qint32 row, qint32 column)
    {
        return (quint64(quint32(row)) << 32) | quint64(quint32(column));
    }

    const QString &Name() const { return m_name; }
    qint32 LastRow() const { return m_lastRow; }
    qint32 LastColumn() const { return m_lastColumn; }
    // Whether the book hides the sheet from its reader (hidden or very hidden).
    bool Hidden() const { return m_hidden; }
    void SetHidden(bool hidden) { m_hidden = hidden; }

    // The stored cell, or null for an empty or out-of-range position.
    const WorkbookCell *FindCell(qint32 row, qint32 column) const;

    // 0 for no cell, else the cell's type.
    qint32 CellType(qint32 row, qint32 column) const;
    // Text and error cells: their text; numbers: up to 15 significant digits
    // (1234.5, 100, 1e+20); booleans: "TRUE"/"FALSE"; otherwise "".
    QString CellText(qint32 row, qint32 column) const;
    // The number of a number cell; 0 for every other cell.
    double CellNumber(qint32 row, qint32 column) const;

    // Stores a copy, replacing any cell there; positions outside the
    // rectangle are ignored.
    void SetCell(qint32 row, qint32 column, const WorkbookCell &cell);

    // Grows the sheet by the rows of below, placed under its own and as wide
    // as the wider of the two (a table continued on the next page).
    void AppendRows(const WorkbookSheet &below);

    int CellCount() const { return m_cells.size(); }
    // The positions of the stored cells in reading order (row by row, left to
    // right), so scans need not visit the empty positions of a large sheet.
    QVector<QPair<qint32, qint32>> CellPositions() const;

private:
    bool Inside(qint32 row, qint32 column) const
    {
        return row >= 0 && column >= 0 && row < m_lastRow && column < m_lastColumn;
    }

    QString m_name;
    qint32 m_lastRow = 0;
    qint32 m_lastColumn = 0;
    bool m_hidden = false;
    QHash<quint64, WorkbookCell> m_cells;
};
