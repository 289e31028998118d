#include "vavorari/statement_import/statement_extents.h"

#include "vavorari/statement_import/statement_grand_totals.h"

#include "vavorari/import/statement_amount_text.h"
#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/import/statement_scope_heading.h"
#include "vavorari/import/text_box.h"
#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_line_name.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// The form number, the company, the period and the unit lie between a
// title and its heading row.
constexpr int kTitleToHeadingRows = 6;
// Lines of a form an untitled part must hold to be a statement by them.
constexpr int kLinesOfAStatement = 2;

enum KindMask { kBalance = 1, kIncome = 2 };
// A total of the statement's form (流动资产合计, 利润总额): shifted by this.
constexpr int kTotalShift = 2;

// Every name a line of a form is printed under, with the statements whose
// forms print it, as a line and as a total.
const QHash<QString, int> &FormLineKinds()
{
    static const QHash<QString, int> kinds = [] {
        QHash<QString, int> out;
        for (const StatementForm &form : StatementForms()) {
            const int kind = form.statement == QStringLiteral("资产负债表") ? kBalance
                             : form.statement == QStringLiteral("利润表")   ? kIncome
                                                                            : 0;
            for (auto it = form.named.cbegin(); it != form.named.cend(); ++it) {
                const bool total = std::any_of(it.value().begin(), it.value().end(),
                                               [&form](int line) { return form.lines.at(line).IsTotal(); });
                out[it.key()] |= kind | (total ? kind << kTotalShift : 0);
            }
        }
        return out;
    }();
    return kinds;
}

int MaskOf(StatementSheetKind kind)
{
    return kind == StatementSheetKind::BalanceSheet ? kBalance
           : kind == StatementSheetKind::IncomeStatement ? kIncome
                                                         : 0;
}

bool HasHan(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

bool IsTableLabel(const QString &words)
{
    // A notes table's name heading (账龄 …) beside the statements' own.
    static const QStringList labels = {QStringLiteral("账龄"), QStringLiteral("类别"), QStringLiteral("种类"),
                                       QStringLiteral("名称"), QStringLiteral("单位名称")};
    return IsLabelHeader(words) || labels.contains(words);
}

bool IsClaimsHeading(const QString &words)
{
    return words.startsWith(QStringLiteral("负债和所有者权益")) || words.startsWith(QStringLiteral("负债及所有者权益"));
}

// What one row of a sheet holds.
struct Row
{
    int row = 0;
    QList<QPair<int, QString>> cells;  // column, words
    StatementTitle title = StatementTitle::None;
    bool continuedTitle = false;
    bool notesHeading = false;
    bool heading = false;       // a heading row: a label heading beside an amount's
    bool claimsHeading = false; // the claims' heading row of a one-sided balance sheet
    bool labelHeading = false;  // a label heading alone (项目, 资产)
};

QList<Row> RowsOf(const WorkbookSheet &sheet)
{
    QList<Row> rows;
    for (const auto &position : sheet.CellPositions()) {
        const QString words = StatementScanText(sheet, position.first, position.second);
        if (words.isEmpty())
            continue;
        if (rows.isEmpty() || rows.last().row != position.first) {
            rows.append(Row());
            rows.last().row = position.first;
        }
        rows.last().cells.append({position.second, words});
    }
    for (Row &row : rows) {
        bool label = false;
        bool claims = false;
        bool amount = false;
        for (const auto &cell : qAsConst(row.cells)) {
            const QString &words = cell.second;
            bool continued = false;
            const StatementTitle title = ReadStatementTitle(words, &continued);
            if (title != StatementTitle::None && row.title == StatementTitle::None) {
                row.title = title;
                row.continuedTitle = continued;
            }
            row.notesHeading = row.notesHeading || IsNotesHeading(words);
            label = label || IsTableLabel(words);
            claims = claims || IsClaimsHeading(words);
            amount = amount || IsAmountHeadingWords(words) || ReadScopeHeading(words) != ColumnScope::None;
        }
        // A heading row holds no amounts (负债和所有者权益总计 is a line).
        const bool figures = std::any_of(row.cells.begin(), row.cells.end(), [&](const QPair<int, QString> &cell) {
            const WorkbookCell *stored = sheet.FindCell(row.row, cell.first);
            double number = 0.0;
            return (stored->type == WorkbookCell::Number && !stored->date)
                   || (!HasHan(cell.second) && ReadStatementAmount(cell.second, &number) == StatementAmount::Number);
        });
        row.labelHeading = label && !figures;
        row.heading = label && amount && !figures;
        row.claimsHeading = claims && !std::any_of(row.cells.begin(), row.cells.end(), [](const QPair<int, QString> &c) {
            return c.second == QStringLiteral("项目") || c.second == QStringLiteral("资产");
        });
    }
    return rows;
}

// The columns of a heading row's labels (项目, 行次, 附注 …): no amounts there.
QSet<int> LabelColumns(const Row *heading)
{
    QSet<int> columns;
    if (!heading)
        return columns;
    for (const auto &cell : heading->cells) {
        if (IsLabelColumnHeading(cell.second) || IsReferenceHeader(cell.second) || IsTableLabel(cell.second))
            columns.insert(cell.first);
    }
    return columns;
}

// The amount headings of a heading row, in order: a part going on with a
// table repeats them.
QStringList AmountHeadings(const Row &heading)
{
    QStringList out;
    for (const auto &cell : heading.cells) {
        if (IsAmountHeadingWords(cell.second) || ReadScopeHeading(cell.second) != ColumnScope::None)
            out << cell.second;
    }
    return out;
}

// One part of a sheet: rows [first, end) of its Rows.
struct Part
{
    const WorkbookSheet *sheet = nullptr;
    QList<Row> rows;
    int headingIndex = -1;  // of rows
    StatementTitle title = StatementTitle::None;
    bool continuedTitle = false;
    bool notes = false;     // begins with a notes heading
    int firstRow = 0;       // the sheet's rows it spans
    int endRow = 0;

    const Row *Heading() const { return headingIndex >= 0 ? &rows.at(headingIndex) : nullptr; }
};

// Whether a row holds an amount outside the label columns.
bool HoldsFigure(const WorkbookSheet &sheet, const Row &row, const QSet<int> &labelColumns)
{
    for (const auto &cell : row.cells) {
        if (labelColumns.contains(cell.first))
            continue;
        const WorkbookCell *stored = sheet.FindCell(row.row, cell.first);
        if (stored && stored->type == WorkbookCell::Number && !stored->date)
            return true;
        double amount = 0.0;
        if (!HasHan(cell.second) && ReadStatementAmount(cell.second, &amount) == StatementAmount::Number)
            return true;
    }
    return false;
}

// The names of a row's lines as the forms know them: each text with a
// Chinese word (a note's reference, 七、1, names no line of a form).
QStringList LineNames(const Row &row)
{
    QStringList names;
    for (const auto &cell : row.cells) {
        if (!HasHan(cell.second))
            continue;
        names << ReadStatementLineName(cell.second).canon;
    }
    return names;
}

QList<Part> PartsOf(const WorkbookSheet &sheet)
{
    const QList<Row> rows = RowsOf(sheet);
    QList<Part> parts;
    Part current;
    current.sheet = &sheet;
    int lastFigure = -1;  // index of the current part's last row with a figure under its heading
    const auto headingWithin = [&rows](int index) {
        for (int k = index + 1; k < rows.size() && rows.at(k).row - rows.at(index).row <= kTitleToHeadingRows; ++k) {
            if (rows.at(k).labelHeading)
                return true;
        }
        return false;
    };
    // A title alone under a table, its heading far below or none, is a line
    // of notes that names a statement; atop the sheet it is the sheet's.
    const auto add = [&](int i) {
        const Row &row = rows.at(i);
        if (current.rows.isEmpty()) {
            current.firstRow = row.row;
            current.notes = row.notesHeading;
        }
        current.rows.append(row);
        const int index = current.rows.size() - 1;
        if (current.title == StatementTitle::None && current.headingIndex < 0 && row.title != StatementTitle::None
            && (parts.isEmpty() || headingWithin(i))) {
            current.title = row.title;
            current.continuedTitle = row.continuedTitle;
        }
        if (current.headingIndex < 0 && row.labelHeading)
            current.headingIndex = index;
        else if (current.headingIndex >= 0 && HoldsFigure(sheet, row, LabelColumns(current.Heading())))
            lastFigure = index;
    };
    const auto close = [&](int end) {
        current.endRow = end;
        if (!current.rows.isEmpty())
            parts.append(current);
        current = Part();
        current.sheet = &sheet;
        lastFigure = -1;
    };
    for (int i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        const bool hadTable = current.headingIndex >= 0;
        if (row.notesHeading && !current.rows.isEmpty()) {
            close(row.row);
        } else if (row.title != StatementTitle::None && (hadTable || current.notes) && headingWithin(i)) {
            // A title begins a statement wherever it stands, under the notes too.
            close(row.row);
        } else if (row.heading && !row.claimsHeading && hadTable && lastFigure > current.headingIndex) {
            // A heading row again under the table's lines: the part from the
            // first words after its last figure (a table's title, a running
            // header) begins there.
            const int movedCount = current.rows.size() - lastFigure - 1;
            const QList<Row> moved = current.rows.mid(lastFigure + 1);
            current.rows = current.rows.mid(0, lastFigure + 1);
            close(moved.isEmpty() ? row.row : moved.first().row);
            for (int k = i - movedCount; k < i; ++k)
                add(k);
        }
        add(i);
    }
    close(sheet.LastRow());
    return parts;
}

// The part's rows as a sheet of their own, from the row given on, its
// first row at 0.
WorkbookSheet SheetOf(const Part &part, int fromRow)
{
    const WorkbookSheet &sheet = *part.sheet;
    WorkbookSheet out(sheet.Name(), std::max(part.endRow - fromRow, 0), sheet.LastColumn());
    for (const Row &row : part.rows) {
        if (row.row < fromRow)
            continue;
        for (const auto &cell : row.cells)
            out.SetCell(row.row - fromRow, cell.first, *sheet.FindCell(row.row, cell.first));
    }
    // Cells whose words are white space alone are none of the scan's, but
    // keep what the sheet stored.
    for (const auto &position : sheet.CellPositions()) {
        if (position.first >= fromRow && position.first < part.endRow && !out.FindCell(position.first - fromRow, position.second))
            out.SetCell(position.first - fromRow, position.second, *sheet.FindCell(position.first, position.second));
    }
    return out;
}

// A statement while its parts are gathered.
struct Gathered
{
    StatementExtent extent;
    QSet<QString> read;      // the names of its lines read so far
    QString last;            // the last line of its form read
    QStringList headings;    // the amount headings of its heading row
    QSet<int> labelColumns;
};

void Read(Gathered &statement, const Part &part, int fromIndex)
{
    const QHash<QString, int> &forms = FormLineKinds();
    const int mask = MaskOf(statement.extent.kind);
    for (int i = std::max(fromIndex, 0); i < part.rows.size(); ++i) {
        for (const QString &name : LineNames(part.rows.at(i))) {
            statement.read.insert(name);
            if (forms.value(name) & mask)
                statement.last = name;
        }
    }
}

bool ClaimsTotalRead(const QSet<QString> &read)
{
    return BalanceGrandTotalsRead(read).claimsTotal;
}

bool IncomeWhole(const QSet<QString> &read)
{
    if (!NetProfitRead(read))
        return false;
    const bool otherComprehensive = std::any_of(read.begin(), read.end(), [](const QString &name) {
        return name.contains(QStringLiteral("其他综合收益"));
    });
    if (otherComprehensive && !read.contains(QStringLiteral("综合收益总额")))
        return false;
    const bool earnings = std::any_of(read.begin(), read.end(), [](const QString &name) {
        return name.contains(QStringLiteral("每股收益"));
    });
    return !earnings || read.contains(QStringLiteral("稀释每股收益"));
}

bool Whole(const Gathered &statement)
{
    return statement.extent.kind == StatementSheetKind::BalanceSheet ? ClaimsTotalRead(statement.read)
                                                                    : IncomeWhole(statement.read);
}

// The index of the part's first row under its heading rows: the heading
// row and the rows of headings alone under it (合并 | 母公司, dates).
int FirstLineIndex(const Part &part)
{
    if (part.headingIndex < 0)
        return 0;
    int i = part.headingIndex + 1;
    while (i < part.rows.size()) {
        const Row &row = part.rows.at(i);
        const bool headings = std::all_of(row.cells.begin(), row.cells.end(), [](const QPair<int, QString> &cell) {
            return IsAmountHeadingWords(cell.second) || ReadScopeHeading(cell.second) != ColumnScope::None
                   || IsLabelColumnHeading(cell.second) || UnitFromText(cell.second) == cell.second.right(1);
        });
        if (!headings)
            break;
        ++i;
    }
    return i;
}

// Whether a total of the form, printed at index at of names, stands under
// a line of its own (one it is made of), or, where every line printed is
// the form's, under any line the form prints before it.
bool UnderItsLines(const StatementForm &form, int total, const QStringList &names, int at, bool onlyForms)
{
    QSet<int> own;
    for (const StatementFormTerm &term : form.TermsOf(total))
        own.insert(form.Find(term.key));
    for (int k = 0; k < at; ++k) {
        for (const int line : form.named.value(names.at(k))) {
            if (own.contains(line) || (onlyForms && line < total))
                return true;
        }
    }
    return false;
}

// Whether the part holds a statement of the kind by its lines: lines of
// its forms with their amounts, among them a run of a form's lines with
// its total (货币资金 … 流动资产合计, 营业利润 … 利润总额; a short statement of
// the form's lines alone: 营业收入, 营业成本, 净利润). A table of the notes
// holds a line's breakdown, a reconciliation or a movement, never such a
// run (库存现金 | 银行存款 | 合计; 利润总额 … 所得税费用; 主营业务收入 …
// 营业收入合计; the cash flows' 净利润 | 加：资产减值准备 …).
bool HoldsLinesOf(const Part &part, int kind, const QSet<int> &labelColumns)
{
    const QHash<QString, int> &forms = FormLineKinds();
    QStringList names;  // of the lines with figures, in order
    bool onlyForms = true;
    for (const Row &row : part.rows) {
        if (!HoldsFigure(*part.sheet, row, labelColumns))
            continue;
        for (const QString &name : LineNames(row)) {
            if (forms.value(name) & kind)
                names << name;
            else
                onlyForms = false;
        }
    }
    if (names.size() < kLinesOfAStatement)
        return false;
    const QString statement = kind == kBalance ? QStringLiteral("资产负债表") : QStringLiteral("利润表");
    for (const StatementForm &form : StatementForms()) {
        if (form.statement != statement)
            continue;
        for (int at = 0; at < names.size(); ++at) {
            for (const int line : form.named.value(names.at(at))) {
                if (form.lines.at(line).IsTotal() && UnderItsLines(form, line, names, at, onlyForms))
                    return true;
            }
        }
    }
    return false;
}

// Whether an untitled part goes on with the statement before it.
// Whether a form of the kind prints the line named after the one named
// before (其他综合收益的税后净额 after 净利润).
bool PrintedAfter(StatementSheetKind kind, const QString &before, const QString &after)
{
    const QString statement = kind == StatementSheetKind::BalanceSheet ? QStringLiteral("资产负债表") : QStringLiteral("利润表");
    for (const StatementForm &form : StatementForms()) {
        if (form.statement != statement)
            continue;
        const QVector<int> earlier = form.named.value(before);
        const QVector<int> later = form.named.value(after);
        for (const int a : earlier) {
            if (std::any_of(later.begin(), later.end(), [a](int b) { return b > a; }))
                return true;
        }
    }
    return false;
}

// A part goes on with a statement not yet whole where its first line is
// one it has not read, and with a whole one where it repeats the heading
// row and its form prints that line after the statement's last (a page
// from 其他综合收益 on, under 净利润).
bool GoesOn(const Gathered &statement, const Part &part)
{
    if (part.notes)
        return false;
    const bool whole = Whole(statement);
    const QSet<int> labels = part.Heading() ? LabelColumns(part.Heading()) : statement.labelColumns;
    if (part.Heading()) {
        // The heading row repeated, whatever else it heads (附注 …).
        if (AmountHeadings(*part.Heading()) != statement.headings)
            return false;
    }
    const int from = FirstLineIndex(part);
    const int mask = MaskOf(statement.extent.kind);
    const QHash<QString, int> &forms = FormLineKinds();
    for (int i = from; i < part.rows.size(); ++i) {
        for (const QString &name : LineNames(part.rows.at(i))) {
            if (forms.value(name) & mask)
                return !statement.read.contains(name)
                       && (!whole || (part.Heading() && PrintedAfter(statement.extent.kind, statement.last, name)));
        }
    }
    return false;
}

// Where a statement ends: under its last line once its grand totals are
// read. A row after them that names a line it has read (a draft's 净利润, a
// cash-flow statement's 补充资料) is no line of it, nor is anything under
// its last line (the notes' sentences, a signature).
int EndOfStatement(const WorkbookSheet &sheet, StatementSheetKind kind)
{
    QSet<QString> read;
    bool total = false;
    int end = sheet.LastRow();
    const QHash<QString, int> &forms = FormLineKinds();
    const int mask = MaskOf(kind);
    for (const Row &row : RowsOf(sheet)) {
        QStringList names = LineNames(row);
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [&](const QString &name) { return !(forms.value(name) & mask); }),
                    names.end());
        if (names.isEmpty())
            continue;
        if (total && std::any_of(names.begin(), names.end(), [&read](const QString &name) { return read.contains(name); }))
            return end;
        for (const QString &name : names)
            read.insert(name);
        // A two-sided sheet's claims may end rows above its assets: both
        // grand totals are the balance sheet's end.
        const BalanceGrandTotals totals = BalanceGrandTotalsRead(read);
        total = kind == StatementSheetKind::BalanceSheet ? totals.claimsTotal && totals.assets : NetProfitRead(read);
        if (total)
            end = row.row + 1;
    }
    return end;
}

WorkbookSheet Cut(const WorkbookSheet &sheet, int end)
{
    if (end >= sheet.LastRow())
        return sheet;
    WorkbookSheet out(sheet.Name(), end, sheet.LastColumn());
    for (const auto &position : sheet.CellPositions()) {
        if (position.first < end)
            out.SetCell(position.first, position.second, *sheet.FindCell(position.first, position.second));
    }
    return out;
}

// A statement's names without the numbers a program sets before them
// (1.货币资金, (3)应收票据, 一、流动资产 on a balance sheet; ①利息费用 on
// either): the form's lines. The income statement's own numbering
// (一、营业收入, （一）持续经营净利润) stays as printed.
WorkbookSheet WithoutProgramNumbers(const WorkbookSheet &sheet, StatementSheetKind kind)
{
    static const QRegularExpression balance(QStringLiteral(
        "^\\s*(?:[0-9０-９]{1,3}\\s*[.、．]|[(（]\\s*[0-9０-９一二三四五六七八九十]{1,3}\\s*[)）]\\s*[、.．]?|[0-9０-９]{1,3}[)）]"
        "|[一二三四五六七八九十]{1,3}\\s*[、.．]|[\\x{2460}-\\x{2473}])\\s*(?=\\p{Han})"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression circled(QStringLiteral("^\\s*[\\x{2460}-\\x{2473}]\\s*(?=\\p{Han})"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpression &number = kind == StatementSheetKind::BalanceSheet ? balance : circled;
    WorkbookSheet out = sheet;
    for (const auto &position : sheet.CellPositions()) {
        const WorkbookCell *cell = sheet.FindCell(position.first, position.second);
        if (cell->type != WorkbookCell::Text)
            continue;
        const QRegularExpressionMatch match = number.match(cell->text);
        if (!match.hasMatch())
            continue;
        WorkbookCell name = *cell;
        name.text.remove(0, match.capturedLength());
        out.SetCell(position.first, position.second, name);
    }
    return out;
}

QList<StatementExtent> Extents(const QList<WorkbookSheet> &sheets)
{
    QList<StatementExtent> out;
    QList<Gathered> gathered;
    int open = -1;        // the statement an untitled part may go on with
    bool inNotes = false;  // a notes heading was read, and no title since
    for (const WorkbookSheet &sheet : sheets) {
        const QList<Part> parts = PartsOf(sheet);
        for (const Part &part : parts) {
            if (part.notes) {
                open = -1;
                inNotes = true;
                continue;
            }
            const bool titled = part.title != StatementTitle::None && !part.continuedTitle;
            if (part.title == StatementTitle::Other) {
                // 现金流量表, 所有者权益变动表, going on or not: not read here;
                // they end the one above.
                open = -1;
                inNotes = false;
                continue;
            }
            if (!titled && open >= 0 && GoesOn(gathered.at(open), part)) {
                Gathered &statement = gathered[open];
                const int from = FirstLineIndex(part);
                const int fromRow = from < part.rows.size() ? part.rows.at(from).row : part.endRow;
                statement.extent.sheet.AppendRows(SheetOf(part, fromRow));
                ++statement.extent.parts;
                Read(statement, part, from);
                continue;
            }
            const WorkbookSheet own = SheetOf(part, part.firstRow);
            const StatementSheetKind kind = ClassifyStatementSheet(own);
            if (kind != StatementSheetKind::BalanceSheet && kind != StatementSheetKind::IncomeStatement) {
                if (kind == StatementSheetKind::CashFlowStatement)
                    open = -1;
                continue;
            }
            // Untitled, a part is a statement by its lines; else it is notes,
            // and so is every part after a notes heading up to a title.
            const QSet<int> labels = LabelColumns(part.Heading());
            if (!titled && (inNotes || !HoldsLinesOf(part, MaskOf(kind), labels)))
                continue;
            inNotes = false;
            Gathered statement;
            statement.extent.kind = kind;
            statement.extent.sheet = own;
            statement.labelColumns = labels;
            if (part.Heading())
                statement.headings = AmountHeadings(*part.Heading());
            Read(statement, part, part.headingIndex + 1);
            gathered.append(statement);
            open = gathered.size() - 1;
        }
    }
    for (Gathered &statement : gathered) {
        StatementExtent extent = statement.extent;
        extent.sheet = WithoutProgramNumbers(extent.sheet, extent.kind);
        extent.sheet = Cut(extent.sheet, EndOfStatement(extent.sheet, extent.kind));
        out.append(extent);
    }
    return out;
}

} // namespace

StatementTitle ReadStatementTitle(const QString &words, bool *continued)
{
    static const QRegularExpression title(QStringLiteral(
        "^(?:[^：:，。；]{0,40}?(?:公司|集团|厂))?(?:合并及母公司|合并及公司|合并|母公司|公司|本公司)?"
        "(资产负债表|利润表|损益表|利润及利润分配表|现金流量表|所有者权益变动表|股东权益变动表)(补充资料)?"
        "(?:[（(]([^()（）]{0,12})[)）])?$"));
    static const QRegularExpression supplement(QStringLiteral("^(?:[0-9一二三四五六七八九十]+[、.．])?补充资料$"));
    if (continued)
        *continued = false;
    const QString text = QString(words).remove(StatementWhiteSpace());
    if (supplement.match(text).hasMatch())
        return StatementTitle::Other;
    const QRegularExpressionMatch match = title.match(text);
    if (!match.hasMatch())
        return StatementTitle::None;
    // (附注见后), (合并), (本公司): the title still; (续) goes on with it.
    const QString remark = match.captured(3);
    if (continued)
        *continued = remark.contains(QStringLiteral("续"));
    const QString kind = match.captured(1);
    if (!match.captured(2).isEmpty())
        return StatementTitle::Other;
    if (kind == QStringLiteral("资产负债表"))
        return StatementTitle::BalanceSheet;
    if (kind == QStringLiteral("利润表") || kind == QStringLiteral("损益表") || kind == QStringLiteral("利润及利润分配表"))
        return StatementTitle::IncomeStatement;
    return StatementTitle::Other;
}

QList<StatementExtent> FindStatementExtents(const SpreadsheetWorkbook &workbook)
{
    QList<WorkbookSheet> sheets;
    for (int index = 0; index < workbook.SheetCount(); ++index)
        sheets.append(ChineseStatementSheet(*workbook.SheetAt(index)));
    return Extents(sheets);
}

QList<StatementExtent> FindStatementExtents(const WorkbookSheet &sheet)
{
    return Extents({ChineseStatementSheet(sheet)});
}

QString IncompleteBalanceSheetText(const QString &lastAssetsLine, const QString &lastClaimsLine, bool assetsTotal,
                                   bool claimsTotal)
{
    if (!claimsTotal) {
        if (lastClaimsLine.isEmpty())
            return QStringLiteral("资产负债表未读到负债和所有者权益项目");
        return QStringLiteral("资产负债表只读到“%1”，未读到其后的负债和所有者权益项目").arg(lastClaimsLine);
    }
    if (!assetsTotal) {
        if (lastAssetsLine.isEmpty())
            return QStringLiteral("资产负债表未读到资产项目");
        return QStringLiteral("资产负债表只读到“%1”，未读到其后的资产项目").arg(lastAssetsLine);
    }
    return QString();
}

QString IncompleteIncomeStatementText(const QString &lastLine)
{
    if (lastLine.isEmpty())
        return QStringLiteral("利润表未读到“净利润”");
    return QStringLiteral("利润表只读到“%1”，未读到其后的“净利润”").arg(lastLine);
}
