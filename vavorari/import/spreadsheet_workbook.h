#pragma once

#include "vavorari/import/workbook_sheet.h"

#include <QVector>

// A workbook read from a file: its sheets in file order, nothing else.
// Assigning SpreadsheetWorkbook() empties it.
class SpreadsheetWorkbook
{
public:
    int SheetCount() const { return m_sheets.size(); }
    // Valid until the workbook is changed or destroyed; null when out of range.
    const WorkbookSheet *SheetAt(int index) const
    {
        return index >= 0 && index < m_sheets.size() ? &m_sheets.at(index) : nullptr;
    }
    void AppendSheet(const WorkbookSheet &sheet);
    // Out of range: nothing changes.
    void ReplaceSheet(int index, const WorkbookSheet &sheet);

private:
    QVector<WorkbookSheet> m_sheets;
};
