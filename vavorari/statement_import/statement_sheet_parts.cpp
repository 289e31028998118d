#include "vavorari/statement_import/statement_sheet_parts.h"

#include "vavorari/import/statement_amount_text.h"
#include "vavorari/import/statement_company_heading.h"
#include "vavorari/import/statement_scope_heading.h"
#include "vavorari/import/text_box.h"
#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_line_name.h"
#include "vavorari/statement_import/statement_header_text.h"

#include <algorithm>

namespace {

// The form number, the company, the period and the unit lie between a
// title and its heading row.
constexpr int kTitleToHeadingRows = 6;

// A total of the statement's form (流动资产合计, 利润总额): shifted by this.
constexpr int kTotalShift = 2;

} // namespace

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

namespace {

// An amount written as text, its unit after it too (3,562,480.25元); no
// other words (2023年度).
bool IsFigureText(const QString &text)
{
    QString figures = text;
    TakeTrailingUnit(&figures);
    double amount = 0.0;
    return !HasHan(figures) && ReadStatementAmount(text, &amount) == StatementAmount::Number;
}

bool IsTableLabel(const QString &words)
{
    // A notes table's name heading (账龄 …) beside the statements' own.
    static const QStringList labels = {QStringLiteral("账龄"), QStringLiteral("类别"), QStringLiteral("种类"),
                                       QStringLiteral("名称"), QStringLiteral("单位名称")};
    return IsLabelHeader(words) || labels.contains(words);
}

// Whether a row's cell is a piece of a sentence the print cut into boxes
// (包括2023年12月31日的 | 合并及母公司资产负债表 | ，, an audit report's
// line): its row goes on with a sentence's mark right after it, or it
// follows a piece ending in 的 or a comma.
bool InASentence(const SheetRow &row, int index)
{
    static const QRegularExpression opens(QStringLiteral("^[，,、；;。]"));
    static const QRegularExpression ends(QStringLiteral("[的，,；;]$"));
    return (index + 1 < row.cells.size() && opens.match(row.cells.at(index + 1).second).hasMatch())
           || (index > 0 && ends.match(row.cells.at(index - 1).second).hasMatch());
}

// A company's name printed alone on its row (广东粤海智能科技股份有限公司):
// atop a title right under it, the title's first line.
bool NamesACompanyAlone(const WorkbookSheet &sheet, const SheetRow &row)
{
    if (row.cells.size() != 1 || row.title != StatementTitle::None || HoldsFigure(sheet, row, {}))
        return false;
    QString rest;
    return !ReadCompanyHeading(QString(row.cells.first().second).remove(StatementWhiteSpace()), &rest).isEmpty()
           && rest.isEmpty();
}

// Sets what a row's cells say it is: a title's, a notes heading's, a
// heading row's (white space aside).
void Describe(const WorkbookSheet &sheet, SheetRow &row)
{
    row.title = StatementTitle::None;
    row.continuedTitle = false;
    row.titleWords.clear();
    row.notesHeading = false;
    bool label = false;
    bool claims = false;
    bool amount = false;
    for (int index = 0; index < row.cells.size(); ++index) {
        const QString &words = row.cells.at(index).second;
        bool continued = false;
        const StatementTitle title = ReadStatementTitle(words, &continued);
        if (title != StatementTitle::None && row.title == StatementTitle::None && !InASentence(row, index)) {
            row.title = title;
            row.continuedTitle = continued;
            row.titleWords = words;
        }
        row.notesHeading = row.notesHeading || IsNotesHeading(words);
        label = label || IsTableLabel(words);
        claims = claims || IsClaimsHeader(words);
        amount = amount || IsAmountHeading(words);
    }
    // A heading row holds no amounts (负债和所有者权益总计 is a line).
    const bool figures = std::any_of(row.cells.begin(), row.cells.end(), [&](const QPair<int, QString> &cell) {
        const WorkbookCell *stored = sheet.FindCell(row.row, cell.first);
        return (stored->type == WorkbookCell::Number && !stored->date) || IsFigureText(cell.second);
    });
    row.labelHeading = label && !figures;
    row.heading = label && amount && !figures;
    row.claimsHeading = claims && !std::any_of(row.cells.begin(), row.cells.end(), [](const QPair<int, QString> &c) {
        return c.second == QStringLiteral("项目") || c.second == QStringLiteral("资产");
    });
}

} // namespace

QList<SheetRow> RowsOf(const WorkbookSheet &sheet)
{
    QList<SheetRow> rows;
    for (const auto &position : sheet.CellPositions()) {
        const QString words = StatementScanText(sheet, position.first, position.second);
        if (words.isEmpty())
            continue;
        if (rows.isEmpty() || rows.last().row != position.first) {
            rows.append(SheetRow());
            rows.last().row = position.first;
        }
        rows.last().cells.append({position.second, words});
    }
    for (SheetRow &row : rows)
        Describe(sheet, row);
    return rows;
}

// The columns of a heading row's labels (项目, 行次, 附注 …): no amounts there.
QSet<int> LabelColumns(const SheetRow *heading)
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

bool IsAmountHeading(const QString &words)
{
    QString company;
    return IsAmountHeadingWords(words) || ReadScopeHeading(words) != ColumnScope::None
           || (!ReadCompanyHeading(words, &company).isEmpty() && !company.isEmpty());
}

// The amount headings of a heading row, in order: a part going on with a
// table repeats them.
QStringList AmountHeadings(const SheetRow &heading)
{
    QStringList out;
    for (const auto &cell : heading.cells) {
        if (IsAmountHeading(cell.second))
            out << cell.second;
    }
    return out;
}

// Whether a row holds an amount outside the label columns.
bool HoldsFigure(const WorkbookSheet &sheet, const SheetRow &row, const QSet<int> &labelColumns)
{
    for (const auto &cell : row.cells) {
        if (labelColumns.contains(cell.first))
            continue;
        const WorkbookCell *stored = sheet.FindCell(row.row, cell.first);
        if (stored && stored->type == WorkbookCell::Number && !stored->date)
            return true;
        if (IsFigureText(cell.second))
            return true;
    }
    return false;
}

// The names of a row's lines as the forms know them: each text with a
// Chinese word (a note's reference, 七、1, names no line of a form).
QStringList LineNames(const SheetRow &row)
{
    QStringList names;
    for (const auto &cell : row.cells) {
        if (!HasHan(cell.second))
            continue;
        names << ReadStatementLineName(cell.second).canon;
    }
    return names;
}

namespace {

// Whether a row of labels heads its amounts over two rows: 资产 | 行次 |
// 金额 over the row of the amounts' headings alone (期末余额 | 年初余额).
bool HeadsOverTwoRows(const QList<SheetRow> &rows, int index)
{
    if (!rows.at(index).labelHeading || index + 1 >= rows.size())
        return false;
    const SheetRow &under = rows.at(index + 1);
    return under.row == rows.at(index).row + 1
           && std::all_of(under.cells.begin(), under.cells.end(),
                          [](const QPair<int, QString> &cell) { return IsAmountHeading(cell.second); });
}

QList<SheetPart> PartsOf(const WorkbookSheet &sheet)
{
    const QList<SheetRow> rows = RowsOf(sheet);
    QList<SheetPart> parts;
    SheetPart current;
    current.sheet = &sheet;
    // Index of the current part's last row with a figure under its heading,
    // or, before a heading, of its last line of a form with a figure.
    int lastFigure = -1;
    const auto headingWithin = [&rows](int index) {
        for (int k = index + 1; k < rows.size() && rows.at(k).row - rows.at(index).row <= kTitleToHeadingRows; ++k) {
            if (rows.at(k).labelHeading)
                return true;
        }
        return false;
    };
    // The row right above the title at index is its company's name.
    const auto companyAbove = [&rows, &sheet](int index) {
        return index > 0 && rows.at(index).row - rows.at(index - 1).row <= 2
               && NamesACompanyAlone(sheet, rows.at(index - 1));
    };
    // A title alone under a table, its heading far below or none, is a line
    // of notes that names a statement (or a title whose heading the next
    // page prints, under the lines of the one going on); atop the sheet,
    // before its lines, it is the sheet's.
    const auto add = [&](int i) {
        const SheetRow &row = rows.at(i);
        if (current.rows.isEmpty()) {
            current.firstRow = row.row;
            current.notes = row.notesHeading;
        }
        current.rows.append(row);
        const int index = current.rows.size() - 1;
        if (current.title == StatementTitle::None && current.headingIndex < 0 && row.title != StatementTitle::None
            && ((parts.isEmpty() && lastFigure < 0) || headingWithin(i))) {
            current.title = row.title;
            current.continuedTitle = row.continuedTitle;
            current.titleWords = row.titleWords;
            current.titleRow = row.row;
            current.headRow = row.row;
            if (index > 0 && companyAbove(i))
                current.headRow = current.rows.at(index - 1).row;
        }
        if (current.headingIndex < 0 && row.labelHeading)
            current.headingIndex = index;
        else if ((current.headingIndex >= 0 || NamesAFormLine(row)) && HoldsFigure(sheet, row, LabelColumns(current.Heading())))
            lastFigure = index;
    };
    const auto titledLines = [&]() {
        return current.title != StatementTitle::None
               && std::any_of(current.rows.begin(), current.rows.end(),
                              [&sheet](const SheetRow &line) { return HoldsFigure(sheet, line, {}); });
    };
    const auto close = [&](int end) {
        current.endRow = end;
        if (!current.rows.isEmpty())
            parts.append(current);
        current = SheetPart();
        current.sheet = &sheet;
        lastFigure = -1;
    };
    for (int i = 0; i < rows.size(); ++i) {
        const SheetRow &row = rows.at(i);
        const bool hadTable = current.headingIndex >= 0;
        if (row.notesHeading && !current.rows.isEmpty()) {
            close(row.row);
        } else if (row.title != StatementTitle::None && (hadTable || current.notes || titledLines() || lastFigure >= 0)
                   && headingWithin(i)) {
            // A title begins a statement wherever it stands, under the notes
            // too, or under a part's lines without a heading row (资产负债表
            // （续）'s last lines above the 利润表; a page of a report
            // going on with a statement before the next one's title); its
            // company's name right above it with it.
            if (companyAbove(i) && current.rows.size() > 1 && current.rows.last().row == rows.at(i - 1).row) {
                current.rows.removeLast();
                close(rows.at(i - 1).row);
                add(i - 1);
            } else {
                close(row.row);
            }
        } else if ((row.heading || HeadsOverTwoRows(rows, i)) && !row.claimsHeading && lastFigure > current.headingIndex) {
            // A heading row again under the table's lines, or under the lines
            // of a part going on without one (利润表（续）'s last lines above
            // an untitled cash-flow statement): the part from the first words
            // after its last figure (a table's title, a running header)
            // begins there.
            const int movedCount = current.rows.size() - lastFigure - 1;
            const QList<SheetRow> moved = current.rows.mid(lastFigure + 1);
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

} // namespace

// The part's rows as a sheet of their own, from the row given on, its
// first row at 0.
WorkbookSheet SheetOf(const SheetPart &part, int fromRow)
{
    const WorkbookSheet &sheet = *part.sheet;
    WorkbookSheet out(sheet.Name(), std::max(part.endRow - fromRow, 0), sheet.LastColumn());
    for (const SheetRow &row : part.rows) {
        if (row.row < fromRow)
            continue;
        for (const auto &cell : row.cells)
            out.SetCell(row.row - fromRow, cell.first, *sheet.FindCell(row.row, cell.first));
    }
    // Cells whose words are white space alone are none of the scan's, but
    // keep what the sheet stored.
    for (const auto &position : sheet.CellPositions()) {
        if (position.first >= fromRow && position.first < part.endRow && position.second >= part.firstColumn
            && position.second < part.endColumn && !out.FindCell(position.first - fromRow, position.second))
            out.SetCell(position.first - fromRow, position.second, *sheet.FindCell(position.first, position.second));
    }
    return out;
}

namespace {

// Which side of a balance sheet a line of its forms stands on: the assets'
// (up to 资产总计, the total the claims' grand total equals) or the claims'.
enum Side { kAssets = 1, kClaims = 2 };

const QHash<QString, int> &BalanceSides()
{
    static const QHash<QString, int> sides = [] {
        QHash<QString, int> out;
        for (const StatementForm &form : StatementForms()) {
            if (form.statement != QStringLiteral("资产负债表"))
                continue;
            int assetsTotal = -1;
            for (const StatementFormLine &line : form.lines) {
                if (!line.equals.isEmpty())
                    assetsTotal = form.Find(line.equals);
            }
            if (assetsTotal < 0)
                continue;
            for (auto it = form.named.cbegin(); it != form.named.cend(); ++it) {
                for (const int line : it.value())
                    out[it.key()] |= line <= assetsTotal ? kAssets : kClaims;
            }
        }
        return out;
    }();
    return sides;
}

// The sides of a balance sheet the rows' lines stand on, names on both
// (递延税项：) aside.
int SidesOf(const QList<SheetRow> &rows)
{
    int sides = 0;
    for (const SheetRow &row : rows) {
        for (const QString &name : LineNames(row)) {
            const int side = BalanceSides().value(name);
            if (side == kAssets || side == kClaims)
                sides |= side;
        }
    }
    return sides;
}

// The part's rows in the columns [first, end), each described anew. A row
// above the heading row standing over the first block alone (the company,
// the date, the unit; no title) heads the later blocks too: firstEnd is
// that block's end, 0 for the first block itself.
QList<SheetRow> RowsIn(const SheetPart &part, int first, int end, int firstEnd)
{
    QList<SheetRow> out;
    for (int i = 0; i < part.rows.size(); ++i) {
        const SheetRow &row = part.rows.at(i);
        SheetRow own = row;
        own.cells.clear();
        for (const auto &cell : row.cells) {
            if (cell.first >= first && cell.first < end)
                own.cells.append(cell);
        }
        const bool head = i < part.headingIndex && row.title == StatementTitle::None
                          && std::all_of(row.cells.begin(), row.cells.end(),
                                         [firstEnd](const QPair<int, QString> &cell) { return cell.first < firstEnd; });
        if (head)
            own.cells = row.cells;
        if (own.cells.isEmpty())
            continue;
        Describe(*part.sheet, own);
        out.append(own);
    }
    return out;
}

// The part as one block of columns [first, end) of blocks; firstEnd as
// RowsIn's.
SheetPart BlockOf(const SheetPart &part, int block, int blocks, int first, int end, int firstEnd)
{
    SheetPart out;
    out.sheet = part.sheet;
    out.rows = RowsIn(part, first, end, firstEnd);
    out.firstRow = part.firstRow;
    out.endRow = part.endRow;
    out.block = block;
    out.blocks = blocks;
    out.firstColumn = first;
    out.endColumn = end;
    out.notes = !out.rows.isEmpty() && out.rows.first().notesHeading;
    for (int i = 0; i < out.rows.size() && out.headingIndex < 0; ++i) {
        const SheetRow &row = out.rows.at(i);
        if (out.title == StatementTitle::None && row.title != StatementTitle::None) {
            out.title = row.title;
            out.continuedTitle = row.continuedTitle;
            out.titleWords = row.titleWords;
            out.titleRow = row.row;
        }
        if (row.labelHeading)
            out.headingIndex = i;
    }
    return out;
}

// A part whose heading row heads tables side by side, each its label's
// heading (项目) with its amounts' (本期金额 | 上期金额), as its blocks of
// columns: an income statement beside the cash-flow statement, a balance
// sheet beside an income statement, two companies' statements. The two
// sides of one balance sheet (its assets beside its claims, under 资产 and
// 负债和所有者权益 or under 项目 each) are one table.
QList<SheetPart> ColumnBlocks(const SheetPart &part)
{
    const SheetRow *heading = part.Heading();
    if (!heading)
        return {part};
    // The tables' heading rows, the later one's a row or two lower (its
    // company on a line of its own) beside the first one's lines.
    QSet<int> labels;
    for (int i = part.headingIndex; i < part.rows.size(); ++i) {
        const SheetRow &row = part.rows.at(i);
        if (row.row - heading->row > kTitleToHeadingRows)
            break;
        // A heading of two rows (项目 | 金额 over 本期金额 | 上期金额): the
        // amounts' words on the row under the labels', in their columns.
        const SheetRow *under = i + 1 < part.rows.size() && part.rows.at(i + 1).row == row.row + 1
                                        && std::all_of(part.rows.at(i + 1).cells.begin(), part.rows.at(i + 1).cells.end(),
                                                       [&](const QPair<int, QString> &cell) { return IsAmountHeading(cell.second); })
                                    ? &part.rows.at(i + 1)
                                    : nullptr;
        for (int k = 0; k < row.cells.size(); ++k) {
            if (!IsTableLabel(row.cells.at(k).second))
                continue;
            bool amounts = false;
            int j = k + 1;
            for (; j < row.cells.size() && !IsTableLabel(row.cells.at(j).second); ++j)
                amounts = amounts || IsAmountHeading(row.cells.at(j).second);
            const int end = j < row.cells.size() ? row.cells.at(j).first : std::numeric_limits<int>::max();
            for (const auto &cell : under ? under->cells : QList<QPair<int, QString>>()) {
                if (cell.first > row.cells.at(k).first && cell.first < end)
                    amounts = true;
            }
            if (amounts)
                labels.insert(row.cells.at(k).first);
        }
    }
    QList<int> starts(labels.begin(), labels.end());
    std::sort(starts.begin(), starts.end());
    if (starts.size() < 2)
        return {part};
    starts[0] = 0;
    // A block of the claims goes on with the assets' to its left.
    const auto sides = [&](int k) {
        const int end = k + 1 < starts.size() ? starts.at(k + 1) : std::numeric_limits<int>::max();
        QList<SheetRow> rows = RowsIn(part, starts.at(k), end, 0);
        rows.erase(std::remove_if(rows.begin(), rows.end(), [heading](const SheetRow &row) { return row.row <= heading->row; }),
                   rows.end());
        return SidesOf(rows);
    };
    const auto claimsLabel = [&](int k) {
        for (const auto &cell : heading->cells) {
            if (cell.first == starts.at(k))
                return IsClaimsHeader(cell.second);
        }
        return false;
    };
    for (int k = starts.size() - 1; k > 0; --k) {
        if (claimsLabel(k) || (sides(k - 1) == kAssets && sides(k) == kClaims))
            starts.removeAt(k);
    }
    if (starts.size() < 2)
        return {part};
    QList<SheetPart> out;
    for (int k = 0; k < starts.size(); ++k) {
        const int end = k + 1 < starts.size() ? starts.at(k + 1) : std::numeric_limits<int>::max();
        out << BlockOf(part, k, starts.size(), starts.at(k), end, k == 0 ? 0 : starts.at(1));
    }
    // One title over the page, printed centred over a later block (a
    // statement flowing in two column blocks): the first block's.
    const int titled = int(std::count_if(out.begin(), out.end(),
                                         [](const SheetPart &block) { return block.title != StatementTitle::None; }));
    // Its head over the later blocks (the unit at the page's right edge)
    // is the first block's too.
    if (titled == 1)
        out.first() = BlockOf(part, 0, starts.size(), starts.at(0), starts.at(1), std::numeric_limits<int>::max());
    if (titled == 1 && out.first().title == StatementTitle::None) {
        SheetPart &with = *std::find_if(out.begin(), out.end(),
                                        [](const SheetPart &block) { return block.title != StatementTitle::None; });
        std::swap(out.first().title, with.title);
        std::swap(out.first().continuedTitle, with.continuedTitle);
        std::swap(out.first().titleWords, with.titleWords);
    }
    return out;
}

} // namespace

// Whether a row names a line of a form.
bool NamesAFormLine(const SheetRow &row)
{
    const QHash<QString, int> &forms = FormLineKinds();
    const QStringList names = LineNames(row);
    return std::any_of(names.begin(), names.end(), [&forms](const QString &name) { return forms.value(name) != 0; });
}

QStringList FormLineNames(const SheetRow &row, int mask)
{
    const QHash<QString, int> &forms = FormLineKinds();
    QStringList names = LineNames(row);
    names.erase(std::remove_if(names.begin(), names.end(), [&](const QString &name) { return !(forms.value(name) & mask); }),
                names.end());
    return names;
}

// The column of the name of the part's first line of a form of the kind
// from row index from on; -1 for none.
int LineColumn(const SheetPart &part, int from, int mask)
{
    const QHash<QString, int> &forms = FormLineKinds();
    for (int i = std::max(from, 0); i < part.rows.size(); ++i) {
        for (const auto &cell : part.rows.at(i).cells) {
            if (HasHan(cell.second) && (forms.value(ReadStatementLineName(cell.second).canon) & mask))
                return cell.first;
        }
    }
    return -1;
}

QList<SheetPart> SheetParts(const WorkbookSheet &sheet)
{
    QList<SheetPart> parts;
    for (const SheetPart &part : PartsOf(sheet))
        parts << ColumnBlocks(part);
    return parts;
}

