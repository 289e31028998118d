/*
 * Joins statement line names that a print broke over several rows, leaving each whole name on the
 * row with its amounts. WithWrappedNamesJoined finds the name columns of a sheet, lists each
 * column's names with NamesIn and runs three passes over that list: a middle row with its two
 * neighbours, then three to eight rows, then single leftover rows.
 * WithNamesWrappedOverSheetsJoined does the same across a sheet break and expects sheets that have
 * been through the first function. Whether texts form one name is left to the readers in
 * statement_wrapped_name.h; the code here chooses the candidates and moves the text.
 */
#include "vavorari/statement_import/statement_wrapped_rows.h"

#include "vavorari/import/text_box.h"
#include "vavorari/statement/statement_line_name.h"
#include "vavorari/statement/statement_wrapped_name.h"
#include "vavorari/statement_import/statement_sheet_parts.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace {

// The most rows a narrow print's conversion wraps a form's name over.
constexpr int kMostNameRows = 8;

// The columns a line of the form is named in: one, or a two-sided sheet's
// two; a line's name has a figure right of it on its row, or heads its
// side (负债和所有者权益 over wrapped claims); a heading naming lines of the
// form (实收资本 | 资本公积 atop an equity statement) names no column.
QList<int> NameColumns(const WorkbookSheet &sheet, const QList<SheetRow> &rows, int mask)
{
    // A name the form doesn't know gives 0 from the lookup, which no mask matches, so such a cell
    // marks no column.
    const QHash<QString, int> &forms = FormLineKinds();
    QSet<int> columns;
    for (const SheetRow &row : rows) {
        QSet<int> upTo;  // the row's columns up to the cell's
        for (const auto &cell : row.cells) {
            upTo.insert(cell.first);
            if (HasHan(cell.second) && (forms.value(ReadStatementLineName(cell.second).canon) & mask)
                && (HoldsFigure(sheet, row, upTo) || IsLabelHeader(cell.second)))
                columns.insert(cell.first);
        }
    }
    // The set has no order, but callers take the next entry as the end of a column's side, so the
    // columns must ascend.
    QList<int> out(columns.begin(), columns.end());
    std::sort(out.begin(), out.end());
    return out;
}

// A name in its column and whether the row holds anything else on its side
// (an amount, a nil mark, a line number, a note's reference).
struct NameCell
{
    int row = 0;
    QString text;
    bool holds = false;
};

// Only cells strictly between column and sideEnd set holds: with names in columns 0 and 4, columns
// 1 to 3 belong to the left side. Rows without a name in the column are left out, so neighbours in
// the list need not be adjacent rows of the sheet.
QList<NameCell> NamesIn(const QList<SheetRow> &rows, int column, int sideEnd)
{
    QList<NameCell> out;
    for (const SheetRow &row : rows) {
        NameCell name;
        name.row = row.row;
        for (const auto &cell : row.cells) {
            if (cell.first == column && HasHan(cell.second))
                name.text = cell.second;
            else if (cell.first > column && cell.first < sideEnd)
                name.holds = true;
        }
        if (!name.text.isEmpty())
            out.append(name);
    }
    return out;
}

} // namespace

WorkbookSheet WithWrappedNamesJoined(const WorkbookSheet &sheet)
{
    const QList<SheetRow> rows = RowsOf(sheet);
    const QList<int> columns = NameColumns(sheet, rows, kBalance | kIncome);
    // Changes go to the copy while rows keeps the sheet as it was read. From here on names must be
    // updated along with out, since the later passes read the texts from names.
    WorkbookSheet out = sheet;
    for (int k = 0; k < columns.size(); ++k) {
        const int column = columns.at(k);
        const int sideEnd = k + 1 < columns.size() ? columns.at(k + 1) : std::numeric_limits<int>::max();
        QList<NameCell> names = NamesIn(rows, column, sideEnd);
        // Pass one takes a row with amounts between two without. The row following a join is not
        // tried as a middle, which loses nothing: the joined row above it holds amounts.
        for (int i = 1; i + 1 < names.size(); ++i) {
            if (!names.at(i).holds || names.at(i - 1).holds || names.at(i + 1).holds
                || !MakesOneLineOfThree(names.at(i - 1).text, names.at(i).text, names.at(i + 1).text))
                continue;
            // Copies the existing cell and changes its text alone, so whatever else the cell
            // carries stays. The cell exists, because the name was read from it.
            WorkbookCell cell = *out.FindCell(names.at(i).row, column);
            cell.text = names.at(i - 1).text + names.at(i).text + names.at(i + 1).text;
            names[i].text = cell.text;
            out.SetCell(names.at(i).row, column, cell);
            out.SetCell(names.at(i - 1).row, column, WorkbookCell());
            out.SetCell(names.at(i + 1).row, column, WorkbookCell());
            // The later entry goes first, so that index i - 1 still points at the upper part.
            names.removeAt(i + 1);
            names.removeAt(i - 1);
        }
        // A name over three to eight rows, its amounts on any one of them (a
        // cell setting them at its top, its middle or its foot).
        for (int i = 0; i < names.size(); ++i) {
            if (!names.at(i).holds)
                continue;
            int from = -1;
            int count = 0;
            // Tries short spans before long ones and stops at the first that reads as one name, so
            // a name takes in no more rows than it needs.
            for (int n = 3; from < 0 && n <= kMostNameRows; ++n) {
                // Slides the span over every position that contains row i. With i = 4 and n = 3
                // the starts are 2, 3 and 4, the last only if names has at least 7 entries.
                for (int start = std::max(0, i - n + 1); from < 0 && start <= i && start + n <= names.size(); ++start) {
                    QStringList lines;
                    // Stops at another row with amounts, as that row is a line of its own. lines
                    // then has fewer than n entries and the span is rejected below.
                    for (int j = start; j < start + n && (j == i || !names.at(j).holds); ++j)
                        lines << names.at(j).text;
                    if (lines.size() == n && MakesOneLineOfLines(lines, i - start)) {
                        from = start;
                        count = n;
                    }
                }
            }
            if (from < 0)
                continue;
            WorkbookCell cell = *out.FindCell(names.at(i).row, column);
            cell.text.clear();
            // Puts the parts together from top to bottom wherever the amounts stand, and blanks
            // the other rows so that no fragment is left to be read as a line.
            for (int j = from; j < from + count; ++j) {
                cell.text += names.at(j).text;
                if (j != i)
                    out.SetCell(names.at(j).row, column, WorkbookCell());
            }
            out.SetCell(names.at(i).row, column, cell);
            NameCell whole = names.at(i);
            whole.text = cell.text;
            names.erase(names.begin() + from, names.begin() + from + count);
            names.insert(from, whole);
            // The joined name now stands at from, so the loop goes on with the entry after it.
            i = from;
        }
        for (int i = 0; i < names.size(); ++i) {
            if (names.at(i).holds)
                continue;
            // Only a neighbour with amounts can take the fragment. One without is passed as an
            // empty text, so two fragments are never joined to each other here.
            const bool above = i > 0 && names.at(i - 1).holds;
            const bool below = i + 1 < names.size() && names.at(i + 1).holds;
            const WrappedNamePart part = ReadWrappedNamePart(above ? names.at(i - 1).text : QString(), names.at(i).text,
                                                             below ? names.at(i + 1).text : QString());
            if (part == WrappedNamePart::Own)
                continue;
            // The fragment goes to the row with the amounts: 负债和所有者权益 with a figure over a bare
            // （或股东权益）总计 gets the rest appended, while a first part standing above its figures is
            // put in front.
            NameCell &whole = names[part == WrappedNamePart::RestOfAbove ? i - 1 : i + 1];
            whole.text = part == WrappedNamePart::RestOfAbove ? whole.text + names.at(i).text
                                                              : names.at(i).text + whole.text;
            WorkbookCell cell = *out.FindCell(whole.row, column);
            cell.text = whole.text;
            out.SetCell(whole.row, column, cell);
            out.SetCell(names.at(i).row, column, WorkbookCell());
            // Steps back after the removal so the next fragment is looked at too. It now borders
            // on the joined name and can still be added to it.
            names.removeAt(i--);
        }
    }
    return out;
}

QList<WorkbookSheet> WithNamesWrappedOverSheetsJoined(QList<WorkbookSheet> sheets)
{
    for (int on = 0; on < sheets.size(); ++on) {
        const QList<SheetPart> parts = SheetParts(sheets.at(on));
        // Only the first part counts, since the rest of a broken name can only stand at the top of
        // the sheet.
        if (parts.isEmpty() || !parts.first().continuedTitle)
            continue;
        // Leaves out the title and what is above it, or the title's own text could be taken for
        // the first name.
        QList<SheetRow> below;
        for (const SheetRow &row : parts.first().rows) {
            if (row.row > parts.first().titleRow)
                below << row;
        }
        // Looks at every other sheet, before or after, because the file need not hold the sheets
        // in reading order.
        for (int from = 0; from < sheets.size(); ++from) {
            if (from == on)
                continue;
            const QList<SheetRow> rows = RowsOf(sheets.at(from));
            const QList<int> columns = NameColumns(sheets.at(from), rows, kBalance | kIncome);
            for (int k = 0; k < columns.size(); ++k) {
                const int column = columns.at(k);
                const int sideEnd = k + 1 < columns.size() ? columns.at(k + 1) : std::numeric_limits<int>::max();
                const QList<NameCell> names = NamesIn(rows, column, sideEnd);
                // Uses the columns found in the other sheet, so a join needs both sheets to have
                // their names in the same column.
                const QList<NameCell> rest = NamesIn(below, column, sideEnd);
                if (names.isEmpty() || names.last().holds || rest.isEmpty() || !rest.first().holds)
                    continue;
                // Hands over the name before the last as well, so that a fragment which completes
                // that one is not carried to the next sheet. Only FirstOfBelow leads to a join.
                const bool above = names.size() > 1 && names.at(names.size() - 2).holds;
                const QString first = names.last().text;
                if (ReadWrappedNamePart(above ? names.at(names.size() - 2).text : QString(), first, rest.first().text)
                    != WrappedNamePart::FirstOfBelow)
                    continue;
                WorkbookCell cell = *sheets[on].FindCell(rest.first().row, column);
                cell.text = first + cell.text;
                sheets[on].SetCell(rest.first().row, column, cell);
                // Clears the part that was moved, which would otherwise remain as a line without
                // amounts at the foot of its sheet.
                sheets[from].SetCell(names.last().row, column, WorkbookCell());
            }
        }
    }
    return sheets;
}
