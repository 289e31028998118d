#include "vavorari/statement_import/statement_extents.h"

#include "vavorari/statement_import/statement_glyph_totals.h"
#include "vavorari/statement_import/statement_grand_totals.h"
#include "vavorari/statement_import/statement_lookalike.h"
#include "vavorari/statement_import/statement_period_columns.h"
#include "vavorari/statement_import/statement_sheet_parts.h"
#include "vavorari/statement_import/statement_sheets_going_on.h"
#include "vavorari/statement_import/statement_wrapped_rows.h"

#include "vavorari/import/statement_amount_text.h"
#include "vavorari/import/statement_chinese_text.h"
#include "vavorari/import/text_box.h"
#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_form_run.h"
#include "vavorari/statement/statement_line_name.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>

namespace {

// A statement's heading rows stand at most this far above its first line.
constexpr int kHeadingAboveLineRows = 6;

// A statement while its parts are gathered.
struct Gathered
{
    StatementExtent extent;
    QSet<QString> read;      // the names of its lines read so far
    QString last;            // the last line of its form read
    QString titleWords;      // of its title, empty for none
    int lineColumn = -1;     // of its first line's name
    QStringList headings;    // the amount headings of its heading row
    QSet<int> labelColumns;
};

void Read(Gathered &statement, const SheetPart &part, int fromIndex)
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

// Both grand totals: a two-sided sheet's claims may end rows above its
// assets, their total on a page of its own.
bool GrandTotalsRead(const QSet<QString> &read)
{
    const BalanceGrandTotals totals = BalanceGrandTotalsRead(read);
    return totals.assets && totals.claimsTotal;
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

// A row of a balance sheet's group names alone (资产; 资产 | 负债和所有者权益
// on a two-sided sheet): no figures, no amount or label column headings.
bool IsGroupRow(const SheetRow &row)
{
    return row.labelHeading && std::all_of(row.cells.begin(), row.cells.end(), [](const QPair<int, QString> &cell) {
               return IsLabelHeader(cell.second) && cell.second != QStringLiteral("项目")
                      && cell.second != QStringLiteral("科目");
           });
}

bool Whole(const Gathered &statement)
{
    return statement.extent.kind == StatementSheetKind::BalanceSheet ? GrandTotalsRead(statement.read)
                                                                    : IncomeWhole(statement.read);
}

// The index of the part's first row under its heading rows: the heading
// row and the rows of headings alone under it (合并 | 母公司, dates).
int FirstLineIndex(const SheetPart &part)
{
    if (part.headingIndex < 0 || IsGroupRow(*part.Heading()))
        return 0;
    int i = part.headingIndex + 1;
    while (i < part.rows.size()) {
        const SheetRow &row = part.rows.at(i);
        const bool headings = std::all_of(row.cells.begin(), row.cells.end(), [](const QPair<int, QString> &cell) {
            return IsAmountHeading(cell.second) || IsLabelColumnHeading(cell.second)
                   || UnitFromText(cell.second) == cell.second.right(1);
        });
        if (!headings)
            break;
        ++i;
    }
    return i;
}

// Whether a part after another opens with its heading row printed again:
// the same amounts headed, in its block, no title of its own.
bool HeadsAgain(const SheetPart &part, const SheetPart &next)
{
    return part.Heading() && next.Heading() && !next.notes && next.title == StatementTitle::None
           && next.block == part.block && AmountHeadings(*next.Heading()) == AmountHeadings(*part.Heading());
}

// Whether the part at index holds a statement of the kind by its lines:
// lines of its forms with their amounts, among them a run of a form's
// lines with its total (HoldsFormRun), the parts after it that head its
// amounts again with it (a table its heading row cuts before its first
// total). A table of the notes holds a line's breakdown,
// a reconciliation or a movement, never such a run (库存现金 | 银行存款 |
// 合计; 利润总额 … 所得税费用; 主营业务收入 … 营业收入合计; the cash flows'
// 净利润 | 加：资产减值准备 …).
bool HoldsLinesOf(const QList<SheetPart> &parts, int index, int kind, const QSet<int> &labelColumns)
{
    const SheetPart &part = parts.at(index);
    QStringList names;  // of the lines with figures, in order
    for (int p = index; p < parts.size() && (p == index || HeadsAgain(part, parts.at(p))); ++p) {
        for (const SheetRow &row : parts.at(p).rows) {
            if (HoldsFigure(*part.sheet, row, labelColumns))
                names << LineNames(row);
        }
    }
    return HoldsFormRun(kind == kBalance ? QStringLiteral("资产负债表") : QStringLiteral("利润表"), names);
}

// Whether a form of the kind prints the line named after the one named
// before (其他综合收益的税后净额 after 净利润; 永续债 under 其他权益工具 after
// 其中：优先股, the name printed under 应付债券 too).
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

// Whether an untitled part goes on with the statement before it, whatever
// it prints above its lines: its first line of the form (either side's on
// a two-sided sheet) is one the statement has not read (a statement not
// yet whole), or one its form prints after the statement's last line read
// (a line the form prints twice, 永续债; a whole income statement's 其他综合
// 收益 … 每股收益 after 净利润). A heading row it repeats must head the same
// amounts.
bool GoesOn(const Gathered &statement, const SheetPart &part)
{
    if (part.notes)
        return false;
    // A group's name alone atop a later page (负债和所有者权益) heads no table.
    if (part.Heading() && !IsGroupRow(*part.Heading()) && AmountHeadings(*part.Heading()) != statement.headings)
        return false;
    const bool whole = Whole(statement);
    const int mask = MaskOf(statement.extent.kind);
    for (int i = FirstLineIndex(part); i < part.rows.size(); ++i) {
        const QStringList names = FormLineNames(part.rows.at(i), mask);
        if (names.isEmpty())
            continue;
        // 递延税项： read on the claims' side, 所有者权益合计 unread beside it.
        if (!whole && std::any_of(names.begin(), names.end(),
                                  [&statement](const QString &name) { return !statement.read.contains(name); }))
            return true;
        return PrintedAfter(statement.extent.kind, statement.last, names.first());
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
    const int mask = MaskOf(kind);
    for (const SheetRow &row : RowsOf(sheet)) {
        const QStringList names = FormLineNames(row, mask);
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

// The statement without the head a later page printed again under its
// heading row (its title, 资产负债表（续）, its company and date): no lines.
WorkbookSheet WithoutHeadsWithin(const WorkbookSheet &sheet)
{
    QSet<int> heads;
    bool table = false;
    for (const SheetRow &row : RowsOf(sheet)) {
        const bool issuer = std::any_of(row.cells.begin(), row.cells.end(), [](const QPair<int, QString> &cell) {
            return IssuerLabel().match(cell.second).hasMatch();
        });
        if (table && (row.title != StatementTitle::None || issuer) && !NamesAFormLine(row))
            heads.insert(row.row);
        table = table || row.labelHeading;
    }
    if (heads.isEmpty())
        return sheet;
    WorkbookSheet out(sheet.Name(), sheet.LastRow(), sheet.LastColumn());
    for (const auto &position : sheet.CellPositions()) {
        if (!heads.contains(position.first))
            out.SetCell(position.first, position.second, *sheet.FindCell(position.first, position.second));
    }
    return out;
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

// A part's rows moved by columns to the right (or left): a later sheet
// laid out from its first column goes on with a table that stood beside
// another.
WorkbookSheet Shifted(const WorkbookSheet &sheet, int columns)
{
    if (columns == 0)
        return sheet;
    WorkbookSheet out(sheet.Name(), sheet.LastRow(), std::max(sheet.LastColumn() + columns, 0));
    for (const auto &position : sheet.CellPositions()) {
        if (position.second + columns >= 0)
            out.SetCell(position.first, position.second + columns, *sheet.FindCell(position.first, position.second));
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

// The statements an untitled part may go on with, by the block of columns
// they stand in: a block's own first, then the others, the latest first.
class OpenStatements
{
public:
    void Close() { m_open.clear(); }
    // A title of another statement, or a cash-flow statement, in the part's
    // block: it ends the one there, or every one where it spans the page.
    void CloseAt(const SheetPart &part)
    {
        if (part.blocks == 1)
            m_open.clear();
        else
            m_open.remove(part.block);
    }
    void Open(const SheetPart &part, int statement)
    {
        if (part.blocks == 1)
            m_open.clear();
        m_open.insert(part.block, statement);
    }
    QList<int> For(const SheetPart &part) const
    {
        QList<int> out;
        if (m_open.contains(part.block))
            out << m_open.value(part.block);
        QList<int> others = m_open.values();
        std::sort(others.begin(), others.end(), std::greater<int>());
        for (const int statement : qAsConst(others)) {
            if (!out.contains(statement))
                out << statement;
        }
        return out;
    }

private:
    QHash<int, int> m_open;  // block -> statement
};

// The row of the statement's title the notes' part ends in, nothing read
// under it: the head of the table the next page prints, which ends them;
// -1 for none.
int TitleAtTheEnd(const SheetPart &part)
{
    for (int i = part.rows.size() - 1; i >= 0; --i) {
        const SheetRow &row = part.rows.at(i);
        if (row.title == StatementTitle::BalanceSheet || row.title == StatementTitle::IncomeStatement)
            return row.row;
        if (HoldsFigure(*part.sheet, row, {}))
            return -1;
    }
    return -1;
}

// Where words stand in the sheets given: 工作表“资产负债表”第38行, or PDF第2页
// (a page's rows are no lines the user sees).
QString WhereWordsStand(const QList<WorkbookSheet> &sheets, const QString &sheetName, const QString &words)
{
    for (const WorkbookSheet &sheet : sheets) {
        if (sheet.Name() != sheetName)
            continue;
        for (const auto &position : sheet.CellPositions()) {
            if (sheet.CellText(position.first, position.second) == words)
                return StatementRowPlace(sheet, position.first);
        }
        return StatementSheetPlace(sheet);
    }
    return QString();
}

QList<StatementExtent> Extents(const QList<WorkbookSheet> &sheets)
{
    QList<StatementExtent> out;
    QList<Gathered> gathered;
    OpenStatements open;
    bool inNotes = false;  // a notes heading was read, and no title since
    WorkbookSheet head;    // the title (its company, its date) the notes end in, for the table after it
    bool headed = false;
    for (const WorkbookSheet &sheet : sheets) {
        const QList<SheetPart> parts = SheetParts(sheet);
        for (int index = 0; index < parts.size(); ++index) {
            const SheetPart &part = parts.at(index);
            if (part.notes) {
                open.Close();
                const int title = TitleAtTheEnd(part);
                inNotes = title < 0;
                headed = title >= 0;
                if (headed)
                    head = SheetOf(part, title);
                continue;
            }
            const bool afterHead = headed;
            headed = false;
            const bool titled = part.title != StatementTitle::None && !part.continuedTitle;
            if (part.title == StatementTitle::Other) {
                // 现金流量表, 所有者权益变动表, going on or not: not read here;
                // they end the one above.
                open.CloseAt(part);
                inNotes = false;
                continue;
            }
            bool went = false;
            for (const int candidate : open.For(part)) {
                // Its title printed again atop a later page (合并资产负债表 on
                // each) goes on with it as an untitled part would.
                const bool sameTitle = titled && part.titleWords == gathered.at(candidate).titleWords;
                if ((titled && !sameTitle) || !GoesOn(gathered.at(candidate), part))
                    continue;
                Gathered &statement = gathered[candidate];
                const int from = FirstLineIndex(part);
                const int fromRow = from < part.rows.size() ? part.rows.at(from).row : part.endRow;
                // Its names under the statement's names, its amounts under
                // its amounts; a name in a label column of the statement (the
                // claims' of a two-sided sheet) stands where it is.
                const int column = LineColumn(part, from, MaskOf(statement.extent.kind));
                const int shift = statement.lineColumn >= 0 && column >= 0 && !statement.labelColumns.contains(column)
                                      ? statement.lineColumn - column
                                      : 0;
                statement.extent.sheet.AppendRows(Shifted(SheetOf(part, fromRow), shift));
                ++statement.extent.parts;
                Read(statement, part, from);
                open.Open(part, candidate);
                went = true;
                break;
            }
            if (went)
                continue;
            // A titled statement runs from its title (its company's name
            // alone right above it its first line): the words above it on
            // its page (an audit report's last lines and its date) are none
            // of its head.
            const WorkbookSheet own = SheetOf(part, titled ? part.headRow : part.firstRow);
            StatementSheetKind kind = ClassifyStatementSheet(own);
            // A titled table too short for its kind by its cells (its first
            // page ends at 流动资产：) is of its title's kind.
            if (titled && part.Heading() && kind == StatementSheetKind::None)
                kind = part.title == StatementTitle::BalanceSheet ? StatementSheetKind::BalanceSheet
                                                                  : StatementSheetKind::IncomeStatement;
            if (kind != StatementSheetKind::BalanceSheet && kind != StatementSheetKind::IncomeStatement) {
                // Another table under a heading row of its own (an untitled
                // cash-flow statement's) ends the one above too.
                if (kind == StatementSheetKind::CashFlowStatement || (part.Heading() && !IsGroupRow(*part.Heading())))
                    open.CloseAt(part);
                continue;
            }
            // Untitled, a part is a statement by its lines; else it is notes,
            // and so is every part after a notes heading up to a title.
            const QSet<int> labels = LabelColumns(part.Heading());
            if (!titled && (inNotes || !HoldsLinesOf(parts, index, MaskOf(kind), labels)))
                continue;
            inNotes = false;
            Gathered statement;
            statement.extent.kind = kind;
            statement.extent.sheet = own;
            if (afterHead && !titled) {
                statement.extent.sheet = head;
                statement.extent.sheet.AppendRows(own);
            }
            statement.labelColumns = labels;
            if (titled)
                statement.titleWords = part.titleWords;
            if (part.Heading())
                statement.headings = AmountHeadings(*part.Heading());
            Read(statement, part, part.headingIndex + 1);
            statement.lineColumn = LineColumn(part, part.headingIndex + 1, MaskOf(kind));
            gathered.append(statement);
            open.Open(part, gathered.size() - 1);
        }
    }
    for (Gathered &statement : gathered) {
        StatementExtent extent = statement.extent;
        extent.sheet = WithoutProgramNumbers(WithoutHeadsWithin(extent.sheet), extent.kind);
        // A grand total one glyph off is its statement's end, read so first.
        if (extent.kind == StatementSheetKind::BalanceSheet) {
            const QString note = ReadGlyphOffGrandTotal(&extent.sheet, [&](const QString &words) {
                return WhereWordsStand(sheets, extent.sheet.Name(), words);
            });
            if (!note.isEmpty())
                extent.readNotes << note;
        }
        extent.sheet = Cut(extent.sheet, EndOfStatement(extent.sheet, extent.kind));
        const QString periods = LatestPeriodsNote(extent.sheet, extent.kind);
        if (!periods.isEmpty())
            extent.readNotes << periods;
        out.append(extent);
    }
    return out;
}

// The sheets as the extents read them: Chinese glyphs, wrapped names joined.
QList<WorkbookSheet> ReadableSheets(const SpreadsheetWorkbook &workbook)
{
    QList<WorkbookSheet> sheets;
    for (int index = 0; index < workbook.SheetCount(); ++index)
        sheets.append(WithWrappedNamesJoined(ChineseStatementSheet(*workbook.SheetAt(index))));
    return WithNamesWrappedOverSheetsJoined(sheets);
}

} // namespace

StatementTitle ReadStatementTitle(const QString &words, bool *continued)
{
    // A company's name before the title is no scope's word (合并及母公司)
    // and holds no 的: a sentence's piece (包括2023年12月31日的合并及母公司
    // 资产负债表, an audit report's) titles nothing.
    static const QRegularExpression title(QStringLiteral(
        "^(?:[^：:，。；的]{0,40}?(?:公司|集团|厂)(?<!母公司)(?<!及公司))?"
        "(?:合并及母公司|合并及公司|合并|母公司|公司|本公司)?"
        "(资产负债表|利润表|损益表|利润及利润分配表|现金流量表|所有者权益变动表|股东权益变动表)(补充资料)?"
        "(?:[（(]([^()（）]{0,12})[)）]|(续表?))?$"));
    static const QRegularExpression supplement(QStringLiteral("^(?:[0-9一二三四五六七八九十]+[、.．])?补充资料$"));
    if (continued)
        *continued = false;
    const QString text = QString(words).remove(StatementWhiteSpace());
    if (supplement.match(text).hasMatch())
        return StatementTitle::Other;
    const QRegularExpressionMatch match = title.match(text);
    if (!match.hasMatch())
        return StatementTitle::None;
    // (附注见后), (合并), (本公司): the title still; (续), or 续 bare, goes on with it.
    const QString remark = match.captured(3) + match.captured(4);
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

StatementHeadingRows ReadStatementHeadingRows(const WorkbookSheet &statement, StatementSheetKind kind)
{
    StatementHeadingRows out;
    const QList<SheetRow> rows = RowsOf(statement);
    const int mask = MaskOf(kind);
    const auto labelled = [](const SheetRow &row) {
        return std::any_of(row.cells.begin(), row.cells.end(), [](const QPair<int, QString> &cell) {
            return cell.second.startsWith(QStringLiteral("项目")) || cell.second.startsWith(QStringLiteral("科目"))
                   || IsLabelHeader(cell.second) || IsReportDatesLabel(cell.second);
        });
    };
    const auto headsAmounts = [](const SheetRow &row) {
        return std::any_of(row.cells.begin(), row.cells.end(),
                           [](const QPair<int, QString> &cell) { return IsAmountHeading(cell.second); });
    };
    // The first line: a line of the form, or under a label heading the
    // first row with an amount (a name the forms do not know, 营业收入 Revenue).
    // A group's name alone under the label heading (资产, 一、资产 | 负债和所有
    // 者权益) is a line of the tree above it, never a heading row.
    int firstLine = 0;
    const SheetRow *labelRow = nullptr;
    QSet<int> groups;
    for (; firstLine < rows.size(); ++firstLine) {
        const SheetRow &row = rows.at(firstLine);
        if (labelRow && IsGroupRow(row)) {
            groups.insert(firstLine);
            continue;
        }
        if (labelled(row)) {
            labelRow = &row;
            continue;
        }
        if (!FormLineNames(row, mask).isEmpty() || (labelRow && HoldsFigure(statement, row, LabelColumns(labelRow))))
            break;
    }
    out.end = firstLine < rows.size() ? rows.at(firstLine).row : statement.LastRow();
    const auto near = [&](int i) { return i >= 0 && out.end - rows.at(i).row <= kHeadingAboveLineRows; };
    for (int i = firstLine - 1; near(i) && out.label < 0; --i) {
        if (labelled(rows.at(i)) && !groups.contains(i))
            out.label = rows.at(i).row;
    }
    for (int i = firstLine - 1; near(i) && out.first < 0; --i) {
        if (groups.contains(i))
            continue;
        if (rows.at(i).row == out.label || (out.label < 0 && headsAmounts(rows.at(i)))) {
            out.first = rows.at(i).row;
            out.labelColumns = LabelColumns(&rows.at(i));
        }
    }
    return out;
}

QList<StatementExtent> FindStatementExtents(const SpreadsheetWorkbook &workbook)
{
    return Extents(SheetsInStatementOrder(ReadableSheets(workbook)));
}

QString StatementExtentsRefusal(const SpreadsheetWorkbook &workbook)
{
    SheetGoingOnNowhere orphan;
    SheetsInStatementOrder(ReadableSheets(workbook), &orphan);
    if (orphan.sheet.isEmpty())
        return QString();
    return QStringLiteral("工作表“%1”为%2（续），自“%3”起，文件中没有其前页（%2的首页），未导入。"
                          "请选择包含完整%2的文件（工作簿须含报表的全部工作表）。")
        .arg(orphan.sheet, orphan.statement, orphan.firstLine);
}

QList<StatementExtent> FindStatementExtents(const WorkbookSheet &sheet)
{
    return Extents({WithWrappedNamesJoined(ChineseStatementSheet(sheet))});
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

QString BalanceSheetLastLineNote(const QString &lastClaimsLine, bool claimsTotal, bool claims)
{
    if (claimsTotal || !claims || !IsClaimsTermName(ReadStatementLineName(lastClaimsLine).canon))
        return QString();
    return QStringLiteral("资产负债表只读到“%1”，未读到其后的负债和所有者权益总计（报表的最后一行），报表或不完整，"
                          "已按负债合计与所有者权益合计核对，请核对原表是否完整")
        .arg(lastClaimsLine);
}

QString IncompleteIncomeStatementText(const QString &lastLine)
{
    if (lastLine.isEmpty())
        return QStringLiteral("利润表未读到“净利润”");
    return QStringLiteral("利润表只读到“%1”，未读到其后的“净利润”").arg(lastLine);
}
