#pragma once

#include "vavorari/import/statement_amount_columns.h"
#include "vavorari/import/text_box_rows.h"
#include "vavorari/import/workbook_sheet.h"

#include <QList>
#include <QVector>

// Tables printed side by side on one page under one heading row (项目 |
// 本期金额 | 上期金额 | 项目 | 本期金额 | 上期金额: an income statement beside
// the cash-flow statement, a balance sheet beside an income statement, two
// companies' statements). Each table's words above the heading row (its
// title, company, date and unit) are laid out over its own columns, so
// that the statement extents can tell the tables apart by their columns.
class StatementSideTables
{
public:
    // placed: the data rows' boxes by header column (PlaceStatementRows).
    StatementSideTables(const StatementHeader &header, const QVector<QVector<QList<TextBox>>> &placed);

    // Whether the heading row heads tables side by side: a label column
    // (项目, 科目) after the first other than a balance sheet's claims side
    // (负债和所有者权益), whose words go in their own columns.
    bool Found() const { return !m_starts.isEmpty(); }
    static bool Heads(const StatementHeader &header);

    // A row above the heading row into sheet row r: each box in the columns
    // of the table it stands over, left to right; boxes past a table's last
    // column join its last cell.
    void FillRowAbove(WorkbookSheet &sheet, int r, const TextRow &row) const;

private:
    QList<int> m_starts;         // the first column of each table after the first
    QList<double> m_boundaries;  // on the page, between each table and the next
    int m_columns = 0;
};
