/*
 * Takes a balance-sheet name printed one glyph off a name of the forms' table as that name, where
 * figures or the statement's check bear it out. One path works on the sheet: it looks for a near
 * miss of the grand total one side lacks, compares its figure with the other side's total and
 * rewrites the cell. The other works on lines already read, renaming one at a time in a copy that
 * is kept if the caller's check accepts it. Both match names through OneGlyphOff, and the
 * remaining functions word the outcome or test a single name.
 */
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

// The glyph one name has where the other, as long, has another; empty
// where they differ otherwise.
QString OneGlyphOff(const QString &printed, const QString &name)
{
    // Lengths must match, so a dropped or added glyph does not count, and equal names have nothing
    // to correct.
    if (printed.size() != name.size() || printed == name)
        return QString();
    int at = -1;
    for (int i = 0; i < printed.size(); ++i) {
        if (printed.at(i) == name.at(i))
            continue;
        // A second difference rules the pair out. 资产总讦 against 资产总计 differs at index 3 alone and
        // gives 讦.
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
    // Figures count by size, whatever their sign, and 0.0 stands for a side with no figure or only
    // zeros. Cells of 38, 1,000.00 and 1,200.00 give 1,200.00.
    double largest = 0.0;
    for (const auto &cell : row.cells) {
        if (cell.first <= nameColumn)
            continue;
        // Where assets and claims stand side by side, the next Chinese text begins the other
        // side's line, whose figures must not be mixed in. This relies on the cells coming in
        // column order.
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

// A null row means no cell was found. The pointer refers into the caller's list of rows, so it is
// valid only while that list lives.
struct NamedCell
{
    const SheetRow *row = nullptr;
    int column = -1;
    QString words;
};

// Every name the balance-sheet forms print their totals under, and their
// items (canonical), each in order.
struct BalanceNames
{
    QStringList totals;
    QStringList items;
};

const BalanceNames &BalanceLineNames()
{
    static const BalanceNames names = [] {
        QSet<QString> totals;
        QSet<QString> items;
        for (const StatementForm &form : StatementForms()) {
            if (form.statement != QStringLiteral("资产负债表"))
                continue;
            for (const StatementFormLine &line : form.lines) {
                if (line.role != StatementFormLine::Role::Heading)
                    (line.IsTotal() ? totals : items).unite(QSet<QString>(line.names.begin(), line.names.end()));
            }
        }
        // A name that is a total in one form and an item in another is kept as a total, so
        // ReadGlyphOffLines also asks for figures above it.
        items.subtract(totals);
        BalanceNames out{QStringList(totals.begin(), totals.end()), QStringList(items.begin(), items.end())};
        // A QSet has no order to rely on; sorting gives the lists a fixed one.
        std::sort(out.totals.begin(), out.totals.end());
        std::sort(out.items.begin(), out.items.end());
        return out;
    }();
    return names;
}

// The one name of those a name no form prints is one glyph off, and that
// glyph, of the names the statement prints no line under; empty where it is
// none's or several's.
QPair<QString, QString> OneGlyphOffOf(const QString &canon, const QSet<QString> &read, const QStringList &names)
{
    // A name the forms print is taken at its word, even if it is one glyph from another, as 资产总额
    // is from 资产总计.
    if (canon.isEmpty() || FormLineKinds().contains(canon))
        return {};
    QPair<QString, QString> found;
    for (const QString &name : names) {
        const QString off = OneGlyphOff(canon, name);
        // Skipping names the statement already prints keeps two lines from ending up under one
        // name.
        if (off.isEmpty() || read.contains(name))
            continue;
        // A second candidate makes the reading ambiguous, so neither is chosen.
        if (!found.first.isEmpty())
            return {};
        found = {name, off};
    }
    return found;
}

// Whether lines with figures stand above an item since the total before
// it: a section's total adds them up; at a section's head it would add up
// nothing the check could hold it to.
bool FiguresAbove(const QList<StatementLine> &lines, int at)
{
    // Headings and lines without figures are stepped over. With 流动资产合计 followed by an unfigured
    // heading and then the line asked about, the walk reaches the total first and answers false.
    for (int i = at - 1; i >= 0; --i) {
        if (BalanceLineNames().totals.contains(ReadStatementLineName(lines.at(i).name).canon))
            return false;
        if (lines.at(i).Figured())
            return true;
    }
    return false;
}

} // namespace

// The sheet is changed only after every test has passed; each return before that leaves it as it
// was.
QString ReadGlyphOffGrandTotal(WorkbookSheet *statement, const std::function<QString(const QString &words)> &place)
{
    const QList<SheetRow> rows = RowsOf(*statement);
    QSet<QString> read;
    // A claims' total a print cut short reads as that total on a row of figures.
    const auto canonOf = [statement](const SheetRow &row, const QPair<int, QString> &cell) {
        // A cut name counts as the total only beside a nonzero figure, since without one it may be
        // a heading.
        const QString cut = CutTotalName(cell.second);
        const bool total = !cut.isEmpty() && SideFigure(*statement, row, cell.first) != 0.0;
        return ReadStatementLineName(total ? cut : cell.second).canon;
    };
    for (const SheetRow &row : rows) {
        for (const QString &name : LineNames(row))
            read.insert(name);
        for (const auto &cell : row.cells) {
            if (!CutTotalName(cell.second).isEmpty())
                read.insert(canonOf(row, cell));
        }
    }
    // claimsTotal decides here, not claims: 负债合计 and 所有者权益合计 together do not count, because the
    // comparison below needs one row that holds the whole sum.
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
            const QString canon = canonOf(row, cell);
            // Taken before the skip below, which passes over names the forms print and so could
            // pass over the counterpart too.
            if (other.contains(canon) && !counterpart.row)
                counterpart = {&row, cell.first, cell.second};
            if (FormLineKinds().contains(canon))
                continue;
            // The form's own name before another (资产总计, not 资产总额).
            QStringList names(missing.begin(), missing.end());
            std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
                return IsGrandTotalFormName(a) && !IsGrandTotalFormName(b);
            });
            for (const QString &total : qAsConst(names)) {
                const QString off = OneGlyphOff(canon, total);
                // The first near miss in row order is kept and later ones are not weighed, so if
                // its figure fails the test nothing is read.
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
    // Zero is refused because two rows without figures would otherwise agree. The comparison is
    // exact: 1,200.00 against 1,200.01 leaves the line unread.
    if (figure == 0.0 || figure != SideFigure(*statement, *counterpart.row, counterpart.column))
        return QString();
    // Changing a copy of the stored cell keeps the fields that are not set here.
    WorkbookCell cell = *statement->FindCell(found.row->row, found.column);
    cell.type = WorkbookCell::Text;
    cell.text = name;
    statement->SetCell(found.row->row, found.column, cell);
    const QString where = place(found.words);
    // Passing all values in one arg call fills the places in a single pass, so a % sequence in
    // printed words is not taken for a place.
    return QStringLiteral("%1“%2”按“%3”读取（其金额与“%4”相同，“%5”当为误印）")
        .arg(where.isEmpty() ? QStringLiteral("资产负债表") : where, QString(found.words).remove(StatementWhiteSpace()), name,
             QString(counterpart.words).remove(StatementWhiteSpace()), glyph);
}

QList<GlyphOffLine> ReadGlyphOffLines(QList<StatementLine> *lines,
                                      const std::function<StatementCheck(const QList<StatementLine> &)> &check)
{
    QList<GlyphOffLine> out;
    QSet<QString> read;
    for (const StatementLine &line : *lines)
        read.insert(ReadStatementLineName(line.name).canon);
    // The check of the unchanged lines waits for the first candidate, so a statement without one
    // never runs it.
    StatementCheck first;
    bool checked = false;
    for (int i = 0; i < lines->size(); ++i) {
        GlyphOffLine found;
        found.line = i;
        found.printed = lines->at(i).name;
        const QString canon = ReadStatementLineName(found.printed).canon;
        // Totals are tried before items, so a name near both is treated as a total.
        QPair<QString, QString> line = OneGlyphOffOf(canon, read, BalanceLineNames().totals);
        found.total = !line.first.isEmpty();
        if (!found.total)
            line = OneGlyphOffOf(canon, read, BalanceLineNames().items);
        if (line.first.isEmpty())
            continue;
        found.name = line.first;
        found.glyph = line.second;
        if (!checked) {
            first = check(*lines);
            checked = true;
        }
        QList<StatementLine> renamed = *lines;
        renamed[i].name = found.name;
        const StatementCheck second = check(renamed);
        // Going from two breaks to one passes, one to one fails, and none to none passes because a
        // clean result has nothing left to lower.
        const bool fewer = second.breaks.size() < first.breaks.size() || second.breaks.isEmpty();
        found.holds = second.known.value(i) && fewer && (!found.total || FiguresAbove(*lines, i));
        // An item's figure proves nothing: it stays a line no form knows.
        if (!found.holds && !found.total)
            continue;
        out << found;
        // A total that fails ends the search; the renames accepted above it stay in *lines.
        if (!found.holds)
            break;
        *lines = renamed;
        read.insert(found.name);
        // The next candidate is measured against the lines as renamed so far, otherwise it would
        // be credited with breaks an earlier rename removed.
        first = second;
    }
    return out;
}

QString GlyphOffNote(const GlyphOffLine &line, const QString &place)
{
    const QString why = line.total ? QStringLiteral("其金额为其上所列项目之和") : QStringLiteral("报表格式在此列示该项目");
    return QStringLiteral("%1“%2”按“%3”读取（%4，“%5”当为误印）").arg(place, line.printed, line.name, why, line.glyph);
}

// undone is set straight after 资产负债表, so it must read as the predicate of that sentence.
QString GlyphOffRefusal(const GlyphOffLine &line, const QString &place, const QString &undone)
{
    return QStringLiteral("%1“%2”与“%3”仅差一字（“%4”），但其金额不是“%3”应有的金额，无法确定其为何项目，"
                          "资产负债表%5。请核对原表或识别结果后重新导入。")
        .arg(place, line.printed, line.name, line.glyph, undone);
}

bool IsGlyphOffTotal(const QString &words)
{
    // No names are passed as already read, so the answer depends on the words alone; words one
    // glyph off two totals give false.
    return !OneGlyphOffOf(ReadStatementLineName(words).canon, {}, BalanceLineNames().totals).first.isEmpty();
}
