/*
 * Splits a page's columns among tables printed side by side and puts the words above their heading
 * row into the right table's columns. The constructor takes each later table's first column from
 * the header, then uses the placed boxes to set a boundary on the page between neighbours.
 * FillRowAbove compares box centres with those boundaries, so both lists keep the same order and
 * length.
 */
#include "vavorari/import/statement_side_tables.h"

#include "vavorari/import/text_box.h"

#include <algorithm>
#include <limits>

namespace {

// With label columns at 0 and 3 of six, the result is just 3: the first table's start is implied,
// and a claims heading stays with the table before it.
QList<int> TableStarts(const StatementHeader &header)
{
    QList<int> starts;
    bool first = true;
    for (int c = 0; c < header.boxes.size(); ++c) {
        if (!header.labelColumn.at(c))
            continue;
        if (!first && !IsClaimsHeader(RemoveWhitespace(header.boxes.at(c).text)))
            starts << c;
        first = false;
    }
    return starts;
}

} // namespace

bool StatementSideTables::Heads(const StatementHeader &header)
{
    return !TableStarts(header).isEmpty();
}

StatementSideTables::StatementSideTables(const StatementHeader &header, const QVector<QVector<QList<TextBox>>> &placed)
    : m_starts(TableStarts(header)), m_columns(header.boxes.size())
{
    // Between the right edge of a table's words and the left edge of the
    // next table's: the headings' and the lines' boxes alike.
    for (int k = 0; k < m_starts.size(); ++k) {
        // Only the two tables meeting at this start are measured, from the left one's first column
        // up to the right one's end.
        const int from = k == 0 ? 0 : m_starts.at(k - 1);
        const int start = m_starts.at(k);
        const int end = k + 1 < m_starts.size() ? m_starts.at(k + 1) : m_columns;
        double leftEdge = -std::numeric_limits<double>::max();
        double rightStart = std::numeric_limits<double>::max();
        const auto take = [&](int c, const TextBox &box) {
            if (c < start)
                leftEdge = std::max(leftEdge, box.right);
            else
                rightStart = std::min(rightStart, box.left);
        };
        for (int c = from; c < end; ++c) {
            take(c, header.boxes.at(c));
            for (const QVector<QList<TextBox>> &row : placed) {
                for (const TextBox &box : row.value(c))
                    take(c, box);
            }
        }
        // Edges at 300 and 340 give 320. Where the words overlap there is no gap to halve, so the
        // next table's heading edge serves.
        m_boundaries << (leftEdge < rightStart ? (leftEdge + rightStart) / 2 : header.boxes.at(start).left);
    }
}

void StatementSideTables::FillRowAbove(WorkbookSheet &sheet, int r, const TextRow &row) const
{
    QList<TextBox> boxes = row.boxes;
    std::sort(boxes.begin(), boxes.end(), [](const TextBox &a, const TextBox &b) { return a.left < b.left; });
    // The next column to fill, kept per table and starting at its first.
    QVector<int> next(m_starts.size() + 1);
    for (int k = 0; k < next.size(); ++k)
        next[k] = k == 0 ? 0 : m_starts.at(k - 1);
    for (const TextBox &box : qAsConst(boxes)) {
        const QString text = box.text.trimmed();
        if (text.isEmpty())
            continue;
        int table = 0;
        while (table < m_boundaries.size() && box.CentreX() > m_boundaries.at(table))
            ++table;
        const int last = (table < m_starts.size() ? m_starts.at(table) : m_columns) - 1;
        // In a three-column table starting at 0, four boxes go to columns 0, 1, 2 and 2 again.
        const int column = std::min(next.at(table), last);
        next[table] = column + 1;
        WorkbookCell cell;
        double number = 0.0;
        if (const WorkbookCell *held = sheet.FindCell(r, column)) {
            cell = *held;
            // A joined cell turns to text even if it held a number; the sort above keeps its words
            // in reading order.
            cell.type = WorkbookCell::Text;
            cell.text += QLatin1Char(' ') + text;
        } else if (ParseTextAmount(text, &number)) {
            cell.type = WorkbookCell::Number;
            cell.number = number;
            cell.text = text;
        } else {
            cell.type = WorkbookCell::Text;
            cell.text = text;
        }
        sheet.SetCell(r, column, cell);
    }
}
