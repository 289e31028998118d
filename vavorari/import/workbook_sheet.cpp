#include "vavorari/import/workbook_sheet.h"

#include "common/number_format.h"

#include <algorithm>

WorkbookSheet::WorkbookSheet(const QString &name, qint32 lastRow, qint32 lastColumn)
    : m_name(name), m_lastRow(lastRow), m_lastColumn(lastColumn)
{
}

const WorkbookCell *WorkbookSheet::FindCell(qint32 row, qint32 column) const
{
    if (!Inside(row, column))
        return nullptr;
    const auto it = m_cells.constFind(CellKey(row, column));
    return it == m_cells.constEnd() ? nullptr : &it.value();
}

qint32 WorkbookSheet::CellType(qint32 row, qint32 column) const
{
    const WorkbookCell *cell = FindCell(row, column);
    return cell ? cell->type : 0;
}

QString WorkbookSheet::CellText(qint32 row, qint32 column) const
{
    const WorkbookCell *cell = FindCell(row, column);
    if (!cell)
        return QString();
    switch (cell->type) {
    case WorkbookCell::Text:
    case WorkbookCell::Error:
        return cell->text;
    case WorkbookCell::Number:
        return FormatGeneralNumber(cell->number);
    case WorkbookCell::Boolean:
        return cell->boolean ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    default:
        return QString();
    }
}

double WorkbookSheet::CellNumber(qint32 row, qint32 column) const
{
    const WorkbookCell *cell = FindCell(row, column);
    return cell && cell->type == WorkbookCell::Number ? cell->number : 0.0;
}

void WorkbookSheet::SetCell(qint32 row, qint32 column, const WorkbookCell &cell)
{
    if (!Inside(row, column))
        return;
    m_cells.insert(CellKey(row, column), cell);
}

void WorkbookSheet::AppendRows(const WorkbookSheet &below)
{
    const qint32 offset = std::max<qint32>(m_lastRow, 0);
    m_lastRow = offset + std::max<qint32>(below.m_lastRow, 0);
    m_lastColumn = std::max(m_lastColumn, below.m_lastColumn);
    for (auto it = below.m_cells.constBegin(); it != below.m_cells.constEnd(); ++it) {
        const qint32 row = qint32(quint32(it.key() >> 32));
        const qint32 column = qint32(quint32(it.key()));
        SetCell(offset + row, column, it.value());
    }
}

QVector<QPair<qint32, qint32>> WorkbookSheet::CellPositions() const
{
    QVector<quint64> keys;
    keys.reserve(m_cells.size());
    for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it)
        keys.append(it.key());
    std::sort(keys.begin(), keys.end());  // row in the high half: row-major order
    QVector<QPair<qint32, qint32>> positions;
    positions.reserve(keys.size());
    for (const quint64 key : keys)
        positions.append(qMakePair(qint32(quint32(key >> 32)), qint32(quint32(key))));
    return positions;
}
