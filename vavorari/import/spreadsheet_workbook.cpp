/*
 * Adds sheets at the end or swaps one in place, leaving the others' indexes unchanged.
 */
#include "vavorari/import/spreadsheet_workbook.h"

void SpreadsheetWorkbook::AppendSheet(const WorkbookSheet &sheet)
{
    m_sheets.append(sheet);
}

void SpreadsheetWorkbook::ReplaceSheet(int index, const WorkbookSheet &sheet)
{
    if (index >= 0 && index < m_sheets.size())
        m_sheets[index] = sheet;
}
