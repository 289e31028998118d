#include "vavorari/statement_import/statement_glyph_totals.h"

#include "vavorari/import/statement_amount_text.h"
#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_line_name.h"
#include "vavorari/statement_import/statement_grand_totals.h"
#include "vavorari/statement_import/statement_sheet_parts.h"

#include <QPair>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

bool HasHan(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

// The glyph one name has where the other, as long, has another; empty
// where they differ otherwise.
QString OneGlyphOff(const QString &printed, const QString &name)
{
    if (printed.size() != name.size() || printed == name)
        return QString();
    int at = -1;
    for (int i = 0; i < printed.size(); ++i) {
        if (printed.at(i) == name.at(i))
            continue;
        if (at >= 0)
            return QString();
        at = i;
    }
    return printed.mid(at, 1);
}

// The largest figure a line's side of its row holds: the cells after its
// name up to the next name.
double SideFigure(const WorkbookSheet &sheet, const SheetRow &row, int nameColumn)
{
    double largest = 0.0;
    for (const auto &cell : row.cells) {
        if (cell.first <= nameColumn)
            continue;
        if (HasHan(cell.second))
            break;
        double amount = 0.0;
        const WorkbookCell *stored = sheet.FindCell(row.row, cell.first);
        if (stored && stored->type == WorkbookCell::Number && !stored->date)
            amount = stored->number;
        else if (ReadStatementAmount(cell.second, &amount) != StatementAmount::Number)
            continue;
        largest = std::max(largest, std::fabs(amount));
    }
    return largest;
}

struct NamedCell
{
    const SheetRow *row = nullptr;
    int column = -1;
    QString words;
};

// Every name the balance-sheet forms print a total under (canonical), in
// order.
const QStringList &BalanceTotalNames()
{
    static const QStringList names = [] {
        QSet<QString> out;
        for (const StatementForm &form : StatementForms()) {
            if (form.statement != QStringLiteral("资产负债表"))
                continue;
            for (const StatementFormLine &line : form.lines) {
                if (line.IsTotal())
                    out.unite(QSet<QString>(line.names.begin(), line.names.end()));
            }
        }
        QStringList sorted(out.begin(), out.end());
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }();
    return names;
}

// The total a name is one glyph off, and that glyph, of the totals the
// statement prints under no name; empty where it is none's.
QPair<QString, QString> TotalOneGlyphOff(const QString &canon, const QSet<QString> &read)
{
    if (canon.isEmpty() || FormLineKinds().contains(canon))
        return {};
    for (const QString &total : BalanceTotalNames()) {
        const QString off = OneGlyphOff(canon, total);
        if (!off.isEmpty() && !read.contains(total))
            return {total, off};
    }
    return {};
}

// Whether lines with figures stand above an item since the total before
// it: a section's total adds them up; at a section's head it would add up
// nothing the check could hold it to.
bool FiguresAbove(const QList<StatementItem> &items, int at)
{
    for (int i = at - 1; i >= 0; --i) {
        if (BalanceTotalNames().contains(ReadStatementLineName(items.at(i).name).canon))
            return false;
        if (items.at(i).closing != 0.0 || items.at(i).opening != 0.0)
            return true;
    }
    return false;
}

} // namespace

QString ReadGlyphOffGrandTotal(WorkbookSheet *statement, const std::function<QString(const QString &words)> &place)
{
    const QList<SheetRow> rows = RowsOf(*statement);
    QSet<QString> read;
    for (const SheetRow &row : rows) {
        for (const QString &name : LineNames(row))
            read.insert(name);
    }
    const BalanceGrandTotals totals = BalanceGrandTotalsRead(read);
    if (totals.assets == totals.claimsTotal)
        return QString();  // both read, or neither: nothing to match one by
    const QSet<QString> &missing = totals.assets ? ClaimsGrandTotalNames() : AssetsGrandTotalNames();
    const QSet<QString> &other = totals.assets ? AssetsGrandTotalNames() : ClaimsGrandTotalNames();
    NamedCell found;
    QString name;
    QString glyph;
    NamedCell counterpart;
    for (const SheetRow &row : rows) {
        for (const auto &cell : row.cells) {
            if (!HasHan(cell.second))
                continue;
            const QString canon = ReadStatementLineName(cell.second).canon;
            if (other.contains(canon) && !counterpart.row)
                counterpart = {&row, cell.first, cell.second};
            if (FormLineKinds().contains(canon))
                continue;
            // The form's own name before another (资产总计, not 资产总额).
            QStringList totals(missing.begin(), missing.end());
            std::stable_sort(totals.begin(), totals.end(), [](const QString &a, const QString &b) {
                return IsGrandTotalFormName(a) && !IsGrandTotalFormName(b);
            });
            for (const QString &total : qAsConst(totals)) {
                const QString off = OneGlyphOff(canon, total);
                if (!off.isEmpty() && !found.row) {
                    found = {&row, cell.first, cell.second};
                    name = total;
                    glyph = off;
                }
            }
        }
    }
    if (!found.row || !counterpart.row)
        return QString();
    const double figure = SideFigure(*statement, *found.row, found.column);
    if (figure == 0.0 || figure != SideFigure(*statement, *counterpart.row, counterpart.column))
        return QString();
    WorkbookCell cell = *statement->FindCell(found.row->row, found.column);
    cell.type = WorkbookCell::Text;
    cell.text = name;
    statement->SetCell(found.row->row, found.column, cell);
    const QString where = place(found.words);
    return QStringLiteral("%1“%2”按“%3”读取（其金额与“%4”相同，“%5”当为误印）")
        .arg(where.isEmpty() ? QStringLiteral("资产负债表") : where, QString(found.words).remove(StatementWhiteSpace()), name,
             QString(counterpart.words).remove(StatementWhiteSpace()), glyph);
}

bool ReadGlyphOffTotals(FinancialStatementSet *set,
                        const std::function<StatementCheck(const FinancialStatementSet &)> &check,
                        const std::function<QString(const StatementItem &)> &place, QString *errorText)
{
    QSet<QString> read;
    for (const StatementItem &item : set->items)
        read.insert(ReadStatementLineName(item.name).canon);
    StatementCheck first;
    bool checked = false;
    for (int i = 0; i < set->items.size(); ++i) {
        const QString printed = set->items.at(i).name;
        const QPair<QString, QString> total = TotalOneGlyphOff(ReadStatementLineName(printed).canon, read);
        if (total.first.isEmpty())
            continue;
        if (!checked) {
            first = check(*set);
            checked = true;
        }
        FinancialStatementSet renamed = *set;
        renamed.items[i].name = total.first;
        const StatementCheck second = check(renamed);
        const bool fewer = second.breaks.size() < first.breaks.size() || second.breaks.isEmpty();
        if (!second.known.value(i) || !fewer || !FiguresAbove(set->items, i)) {
            *errorText = QStringLiteral("%1“%2”与“%3”仅差一字（“%4”），但其金额不是“%3”应有的金额，无法确定其为何项目，"
                                        "资产负债表未导入。请核对原表或识别结果后重新导入。")
                             .arg(place(set->items.at(i)), printed, total.first, total.second);
            return false;
        }
        set->items[i].name = total.first;
        read.insert(total.first);
        first = second;
        set->readNotes << QStringLiteral("%1“%2”按“%3”读取（其金额为其上所列项目之和，“%4”当为误印）")
                              .arg(place(set->items.at(i)), printed, total.first, total.second);
    }
    return true;
}

bool IsGlyphOffTotal(const QString &words)
{
    return !TotalOneGlyphOff(ReadStatementLineName(words).canon, {}).first.isEmpty();
}
