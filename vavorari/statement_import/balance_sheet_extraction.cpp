#include "vavorari/statement_import/balance_sheet_extraction.h"

#include "vavorari/import/text_box.h"
#include "vavorari/statement/balance_sections.h"
#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement/statement_line_name.h"
#include "vavorari/statement/statement_problem_message.h"
#include "vavorari/statement_import/report_period.h"
#include "vavorari/statement_import/statement_extents.h"
#include "vavorari/statement_import/statement_glyph_totals.h"
#include "vavorari/statement_import/statement_grand_totals.h"
#include "vavorari/statement_import/statement_group_start.h"
#include "vavorari/statement_import/statement_header_text.h"
#include "vavorari/statement_import/statement_issuer.h"
#include "vavorari/statement_import/statement_lookalike.h"
#include "vavorari/statement_import/statement_pending_figures.h"
#include "vavorari/statement_import/statement_period_columns.h"
#include "vavorari/statement_import/statement_unit.h"
#include "vavorari/statement_import/vavorari_log.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int kNone = -1;

const QStringList &ClosingWords()
{
    static const QStringList words = {
        QStringLiteral("期末"), QStringLiteral("本期"),   QStringLiteral("年末"),   QStringLiteral("月末"),
        QStringLiteral("季末"), QStringLiteral("半年末"), QStringLiteral("报告期"), QStringLiteral("当期"),
        QStringLiteral("年终"), QStringLiteral("年度"),   QStringLiteral("本报告期"),
    };
    return words;
}

const QStringList &OpeningWords()
{
    static const QStringList words = {
        QStringLiteral("期初"), QStringLiteral("年初"), QStringLiteral("月初"),
        QStringLiteral("季初"), QStringLiteral("上期"), QStringLiteral("上年"),
    };
    return words;
}

// The form's name of a total that statements name short (资产合计,
// 所有者权益合计, 负债及所有者权益合计): the analysis finds the totals by the
// form's names, and an equity total it cannot find is 0 in every report.
QString FormTotalName(const QString &name)
{
    static const QHash<QString, QString> names = [] {
        const QString assets = QStringLiteral("资产总计");
        const QString equity = QStringLiteral("所有者权益(或股东权益)合计");
        const QString claims = QStringLiteral("负债和所有者权益(或股东权益)总计");
        QHash<QString, QString> out;
        for (const char *text : {"资产合计", "资产总额"})
            out.insert(QString::fromUtf8(text), assets);
        for (const char *text : {"所有者权益合计", "股东权益合计", "所有者权益(股东权益)合计", "所有者(股东)权益合计",
                                 "股东(所有者)权益合计"})
            out.insert(QString::fromUtf8(text), equity);
        for (const char *text : {"负债及所有者权益合计", "负债及所有者权益总计", "负债和股东权益合计",
                                 "负债和股东权益总计", "负债及股东权益合计", "负债及股东权益总计"})
            out.insert(QString::fromUtf8(text), claims);
        return out;
    }();
    return names.value(name, name);
}

bool StartsWithAny(const QString &text, const QStringList &words)
{
    for (const QString &word : words) {
        if (text.startsWith(word))
            return true;
    }
    return false;
}

// A closing word heading an amount column; the dates' own label (报告期
// over a data site's names) heads none.
bool IsClosingHeading(const QString &text)
{
    return StartsWithAny(text, ClosingWords()) && !IsReportDatesLabel(text);
}

bool HasTotalWord(const QString &text)
{
    return text.contains(QStringLiteral("合计")) || text.contains(QStringLiteral("总计"));
}

QString WithoutTrailingColon(const QString &name)
{
    if (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
        return name.left(name.size() - 1);
    return name;
}

// Two columns per kind: the first marked, and the one right of it.
struct ColumnPair
{
    int first = kNone;
    int second = kNone;

    void Mark(int column)
    {
        if (first == kNone) {
            first = column;
        } else if (column > first) {
            second = column;
        } else if (column < first) {
            second = first;
            first = column;
        }
    }
    bool Complete() const { return first != kNone && second != kNone; }
    bool Holds(int column) const { return column != kNone && (column == first || column == second); }
};

struct Cell
{
    int row = kNone;
    int column = kNone;
    bool Found() const { return row != kNone; }
};

enum class Side { None, Assets, Claims };

// Where the liabilities and equity stand: right of the assets, each side
// with its own name and amount columns, or, on a one-sided sheet as small
// enterprises export it and many bookkeeping programs print it, under the
// assets in the same name column from their group line on, sharing the one
// closing and one opening column. Either way the assets come first.
class BalanceSides
{
public:
    explicit BalanceSides(const BalanceSheetHalves &halves) : m_halves(halves), m_oneSided(halves.OneSided()) { }

    Side OfItem(int row, int column) const { return m_halves.InClaims(row, column) ? Side::Claims : Side::Assets; }
    // An amount in the claims' name column belongs to no side.
    Side OfAmount(int row, int column) const
    {
        return column == m_halves.claimsColumn ? Side::None : OfItem(row, column);
    }
    bool Complete(const ColumnPair &columns) const { return m_oneSided ? columns.first != kNone : columns.Complete(); }
    // One-sided, the first closing and opening columns alone hold amounts:
    // a further column headed as one (本期增减) is neither.
    bool Holds(const ColumnPair &columns, int column) const
    {
        return m_oneSided ? column != kNone && column == columns.first : columns.Holds(column);
    }
    int ClaimsColumn(const ColumnPair &columns) const { return m_oneSided ? columns.first : columns.second; }

private:
    BalanceSheetHalves m_halves;
    bool m_oneSided;
};

// A total a scan misread (流动资产合讦) opens no group.
bool OpensAssets(const QString &text)
{
    return text.startsWith(QStringLiteral("流动资产")) && !HasTotalWord(text) && !IsGlyphOffTotal(text);
}

bool OpensClaims(const QString &text)
{
    return (text.startsWith(QStringLiteral("流动负债")) || text.startsWith(QStringLiteral("短期负债")))
           && !HasTotalWord(text) && !IsGlyphOffTotal(text);
}

// Keeps the list ordered by name column; equal columns stay in scan order.
void InsertByColumn(QList<StatementItem> &list, const StatementItem &item)
{
    int at = list.size();
    while (at > 0 && list.at(at - 1).nameColumn > item.nameColumn)
        --at;
    list.insert(at, item);
}

StatementItem RawItem(const QString &name, int row, int column)
{
    StatementItem item;
    item.name = name;
    item.nameRow = row;
    item.nameColumn = column;
    return item;
}

StatementItem SpanItem(const QString &name, int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    StatementItem item;
    item.name = WithoutTrailingColon(name);
    item.firstRow = firstRow;
    item.firstColumn = firstColumn;
    item.lastRow = lastRow;
    item.lastColumn = lastColumn;
    return item;
}

// The day a period opens on, from the date of its opening balance: a
// balance at a month's end (上年年末余额(2022年12月31日)) opens the next day,
// a balance on any other day (年初余额(2023年1月1日)) opens that day.
QDate OpeningDay(const QDate &balanceDate)
{
    return balanceDate.day() == balanceDate.daysInMonth() ? balanceDate.addDays(1) : balanceDate;
}

// The statement's period once the dates of the opening columns' headings
// are known. They date the opening balance, not the statement: a lone
// statement date becomes the period from the opening day to that date,
// which is what a mid-year sheet pairs with its interim income statement
// by. False when the opening headings name different opening days.
bool WithOpeningDates(const ReportPeriodCollector &openingDates, StatementPeriod *period)
{
    QList<QDate> days;
    for (const QDate &date : openingDates.SingleDates()) {
        if (!days.contains(OpeningDay(date)))
            days.append(OpeningDay(date));
    }
    if (days.size() > 1)
        return false;
    if (days.isEmpty() || period->periodStart.isValid() || !period->reportDate.isValid()
        || days.first() > period->reportDate)
        return true;
    period->periodStart = days.first();
    period->periodEnd = period->reportDate;
    period->reportDate = QDate();
    return true;
}

// The row heading the amounts, of the statement's heading rows the lowest
// with a closing word, else the lowest that heads two columns by dates
// alone, as an audited report's form heads its amounts; kNone for none.
int AmountHeadingRow(const WorkbookSheet &sheet, const StatementHeadingRows &heading)
{
    for (int row = heading.end - 1; heading.Found() && row >= heading.first; --row) {
        for (int column = 0; column < sheet.LastColumn(); ++column) {
            if (IsClosingHeading(StatementScanText(sheet, row, column)))
                return row;
        }
    }
    for (int row = heading.end - 1; heading.Found() && row >= heading.first; --row) {
        int dated = 0;
        for (int column = 0; column < sheet.LastColumn(); ++column) {
            if (ColumnHeadingDate(StatementScanText(sheet, row, column)).isValid() && ++dated == 2)
                return row;
        }
    }
    return kNone;
}

// Marks the columns headed by dates alone (2023年12月31日 beside
// 2022年12月31日); false when the dates cannot tell the closing from the
// opening columns. *older lists the columns of older years (a report of
// three years), whose dates date neither.
bool MarkDatedColumns(const WorkbookSheet &sheet, int headerRow, ColumnPair *closing, ColumnPair *opening,
                      QList<int> *older)
{
    QList<int> current;
    QList<int> comparison;
    // A word dated by its bracket (上年累计(2023年1-12月)) is read by its date.
    const auto words = [](const QString &text) {
        return (IsClosingHeading(text) || StartsWithAny(text, OpeningWords())) && !ColumnHeadingDate(text).isValid();
    };
    const DatedHeadings read = ReadDatedHeadingRow(sheet, headerRow, &current, &comparison, words, older);
    for (const int column : current)
        closing->Mark(column);
    for (const int column : comparison)
        opening->Mark(column);
    return read != DatedHeadings::Undecided;
}

// The name of the side's item on the row, as the amounts find it.
QString RawRowName(const QList<StatementItem> &raw, int row)
{
    QString name;
    for (const StatementItem &item : raw) {
        if (item.nameRow == row)
            name += item.name;
    }
    return WithoutTrailingColon(name);
}

// The row's name as printed, for a refusal to quote.
QString PrintedRowName(const WorkbookSheet &sheet, const QList<StatementItem> &raw, int row)
{
    for (const StatementItem &item : raw) {
        const QString printed = item.nameRow == row ? StatementPrintedText(sheet, row, item.nameColumn) : QString();
        if (!printed.isEmpty())
            return WithoutTrailingColon(printed);
    }
    return RawRowName(raw, row);
}

// The first item of the claims' side, as the set's sections begin.
int ClaimsStart(const QList<StatementItem> &items)
{
    QStringList names;
    for (const StatementItem &item : items)
        names << item.name;
    return ReadBalanceSections(names).claims;
}

// The lines held back from the items that hold figures of their own
// (归属于母公司所有者权益合计 beside 少数股东权益) are items all the same: each is
// put in its place on its side, before the first item that ends below it,
// and that item's span starts on its own row again.
void PlaceHeldBackLines(FinancialStatementSet *set, const QList<StatementItem> &heldLeft,
                        const QList<StatementItem> &heldRight)
{
    int split = ClaimsStart(set->items);
    const auto place = [set](const StatementItem &held, int begin, int end) {
        if (!held.openingGiven && !held.closingGiven)
            return false;
        int at = end;
        for (int i = begin; i < end; ++i) {
            if (set->items.at(i).lastRow > held.nameRow) {
                at = i;
                break;
            }
        }
        if (at < set->items.size() && set->items.at(at).firstRow == held.nameRow) {
            StatementItem &below = set->items[at];
            below.firstRow = below.lastRow;
            below.firstColumn = below.lastColumn;
        }
        StatementItem item = held;
        item.name = WithoutTrailingColon(held.name);
        item.firstRow = item.lastRow = held.nameRow;
        item.firstColumn = item.lastColumn = held.nameColumn;
        item.nameRow = item.nameColumn = 0;
        set->items.insert(at, item);
        return true;
    };
    for (const StatementItem &held : heldLeft) {
        if (place(held, 0, split))
            ++split;
    }
    for (const StatementItem &held : heldRight)
        place(held, split, set->items.size());
}

// Why the sides' lines are not a whole balance sheet, empty when they are:
// 资产总计, and 负债和所有者权益总计 or 负债合计 with 所有者权益合计; in the
// latter case *lastLineNote says the grand total was not read, where so.
QString IncompleteText(const QList<StatementItem> &left, const QList<StatementItem> &right, QString *lastLineNote)
{
    if (left.isEmpty() && right.isEmpty())
        return QString();  // no items: the caller's to say
    QSet<QString> read;
    const auto last = [&read](const QList<StatementItem> &side) {
        const StatementItem *lowest = nullptr;
        for (const StatementItem &item : side) {
            read.insert(ReadStatementLineName(item.name).canon);
            if (!lowest || item.nameRow > lowest->nameRow
                || (item.nameRow == lowest->nameRow && item.nameColumn > lowest->nameColumn))
                lowest = &item;
        }
        return lowest ? lowest->name : QString();
    };
    const QString lastAssets = last(left);
    const QString lastClaims = last(right);
    const BalanceGrandTotals totals = BalanceGrandTotalsRead(read);
    *lastLineNote = BalanceSheetLastLineNote(lastClaims, totals.claimsTotal, totals.claims);
    return IncompleteBalanceSheetText(lastAssets, lastClaims, totals.assets, totals.claims);
}

} // namespace

BalanceSheetHalves FindBalanceSheetHalves(const WorkbookSheet &sheet)
{
    BalanceSheetHalves halves;
    for (const auto &position : sheet.CellPositions()) {
        const QString text = StatementScanText(sheet, position.first, position.second);
        if (OpensAssets(text)) {
            halves.assetsRow = position.first;
            halves.assetsColumn = position.second;
        } else if (OpensClaims(text)) {
            halves.claimsRow = position.first;
            halves.claimsColumn = position.second;
        }
    }
    // A group whose own row is not printed begins at its first line.
    const StatementGroupStart assets = halves.assetsRow < 0 ? FindStatementGroupStart(sheet, QStringLiteral("流动资产合计"))
                                                            : StatementGroupStart();
    if (assets.Found()) {
        // Two-sided, the claims' group row beside the blank one is the sides' first.
        const bool beside = halves.claimsRow >= 0 && halves.claimsColumn != assets.column && halves.claimsRow < assets.row;
        halves.assetsRow = beside ? halves.claimsRow : assets.row;
        halves.assetsColumn = assets.column;
    }
    // Nor the claims' own: under the assets, they begin past the assets' total.
    if (halves.claimsRow < 0 && halves.assetsRow >= 0) {
        QStringList names;
        QList<int> rows;
        for (int row = halves.assetsRow; row <= sheet.LastRow(); ++row) {
            const QString text = StatementScanText(sheet, row, halves.assetsColumn);
            if (IsLabelText(text)) {
                names << text;
                rows << row;
            }
        }
        const BalanceSections sections = ReadBalanceSections(names);
        if (sections.claimsPastTotal) {
            halves.claimsRow = rows.at(sections.claims);
            halves.claimsColumn = halves.assetsColumn;
        }
    }
    return halves;
}

bool IsLabelText(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c.isDigit() || c == QLatin1Char(',') || c == QChar(0xFF0C) || c == QLatin1Char('.')
            || c == QLatin1Char('-'))
            return false;
    }
    return true;
}

bool CellIsNumeric(const WorkbookSheet &sheet, int row, int column)
{
    if (column < 0)
        return false;
    if (sheet.CellType(row, column) == WorkbookCell::Number)
        return true;
    double amount = 0.0;
    return ReadStatementAmount(sheet.CellText(row, column), &amount) == StatementAmount::Number;
}

// Whether the balances stand in the closing columns alone: no other column
// but the name columns and those of line numbers, codes or notes holds a
// number in the statement's lines. A column of amounts under a heading not
// read as one holds them.
bool ClosingBalancesAlone(const WorkbookSheet &sheet, const QVector<QPair<qint32, qint32>> &positions,
                          const BalanceSides &sides, const ColumnPair &closing, const Cell &assets,
                          const Cell &liabilities, int headerRow)
{
    for (const auto &position : positions) {
        const int row = position.first;
        const int column = position.second;
        if (row <= assets.row || column == assets.column || column == liabilities.column
            || sides.Holds(closing, column) || !CellIsNumeric(sheet, row, column))
            continue;
        if (headerRow == kNone || !IsLabelColumnHeading(StatementScanText(sheet, headerRow, column)))
            return false;
    }
    return true;
}

void BuildBalanceItems(const QList<StatementItem> &raw, FinancialStatementSet *set, QList<StatementItem> *heldBack)
{
    QString pendingName;
    Cell pendingStart;
    for (int i = 0; i < raw.size(); ++i) {
        const StatementItem &item = raw.at(i);
        if (pendingName.isEmpty())
            pendingName = item.name;
        if (!pendingStart.Found())
            pendingStart = {item.nameRow, item.nameColumn};
        if (item.name.contains(QStringLiteral("归属于")) || item.name.contains(QStringLiteral("母公司"))) {
            if (heldBack) {
                StatementItem held = item;
                held.opening = held.closing = 0.0;
                held.openingGiven = held.closingGiven = false;
                heldBack->append(held);
            }
            continue;  // held back: its span reaches into the next line
        }
        const QString pendingText = WithoutTrailingColon(pendingName);
        if (item.name.contains(pendingText) || pendingStart.column == item.nameColumn) {
            set->items.append(SpanItem(item.name, pendingStart.row, pendingStart.column, item.nameRow,
                                       item.nameColumn));
        } else {
            for (int k = i - 1; k >= 0; --k) {
                if (raw.at(k).nameRow != pendingStart.row)
                    continue;
                const StatementItem &before = raw.at(i - 1);
                set->items.append(SpanItem(raw.at(k).name, pendingStart.row, pendingStart.column,
                                           before.nameRow, before.nameColumn));
                break;
            }
            set->items.append(SpanItem(item.name, item.nameRow, item.nameColumn, item.nameRow,
                                       item.nameColumn));
        }
        pendingName.clear();
        pendingStart = Cell();
    }
}

namespace {

// Stores a row's cell on the side's items whose name is the row's name, or
// on a child (made where there is none) of an item whose span covers the row.
template <typename Store>
void StoreOnRow(FinancialStatementSet *set, const QList<StatementItem> &raw, int row, bool rightSide, Store store)
{
    QString rowName;
    for (const StatementItem &item : raw) {
        if (item.nameRow > row)
            break;
        if (item.nameRow == row)
            rowName += item.name;
    }
    if (rowName.isEmpty())
        return;
    rowName = WithoutTrailingColon(rowName);

    int split = ClaimsStart(set->items);
    const int begin = rightSide ? split : 0;
    const int end = rightSide ? set->items.size() : split;
    // A name the side uses twice (其中：优先股 under 应付债券 and under 其他权益
    // 工具): the line whose name stands on the row takes its amounts.
    bool spanned = false;
    for (int i = begin; i < end; ++i) {
        const StatementItem &item = set->items.at(i);
        spanned = spanned || (item.name == rowName && item.firstRow <= row && row <= item.lastRow);
    }
    for (int i = begin; i < end; ++i) {
        StatementItem &item = set->items[i];
        if (item.name == rowName && spanned && (row < item.firstRow || row > item.lastRow))
            continue;
        if (item.name == rowName) {
            store(item);
            continue;
        }
        if (row <= item.firstRow || row >= item.lastRow)
            continue;
        bool stored = false;
        for (StatementItem &child : item.children) {
            if (child.name == rowName) {
                store(child);
                stored = true;
                break;
            }
        }
        if (!stored) {
            StatementItem child;
            child.name = rowName;
            child.openingGiven = child.closingGiven = false;
            store(child);
            item.children.append(child);
        }
    }
}

// A formula without its saved result: a figure its lines may give.
void MarkPending(StatementItem &item, bool opening)
{
    (opening ? item.opening : item.closing) = 0.0;
    (opening ? item.openingGiven : item.closingGiven) = true;
    (opening ? item.openingPending : item.closingPending) = true;
}

// The check's reading of the sheet's lines taken into its items: the
// figures it gives pending formulas (said in the read notes), each line as
// printed times the sign its totals prove, and whether it is an item of its
// section. False, naming the cell, where a formula's figure is given by
// nothing.
bool TakeReading(const StatementCheck &check, const QString &sheetName, FinancialStatementSet *set,
                 QString *errorText)
{
    const QString statement = QStringLiteral("资产负债表");
    const auto heading = [set](int column) { return column == 0 ? set->closingLabel : set->openingLabel; };
    for (const StatementDerivedFigure &derived : check.derived) {
        if (derived.line < 0 || derived.line >= set->items.size())
            continue;
        StatementItem &item = set->items[derived.line];
        const bool opening = derived.column == 1;
        if (!(opening ? item.openingPending : item.closingPending))
            continue;
        (opening ? item.opening : item.closing) = derived.figure;
        (opening ? item.openingPending : item.closingPending) = false;
        set->readNotes << PendingFigureNote(statement, item.name, heading(derived.column), derived.figure, derived.whole);
    }
    for (StatementItem &item : set->items) {
        for (const int column : {0, 1}) {
            if (column == 0 ? item.closingPending : item.openingPending) {
                *errorText = PendingFigureRefusal(sheetName, statement, item.name, heading(column));
                return false;
            }
        }
    }
    for (int i = 0; i < set->items.size(); ++i) {
        StatementItem &item = set->items[i];
        if (check.signs.value(i, 1) < 0) {
            item.opening = -item.opening;
            item.closing = -item.closing;
        }
        item.reading = check.parts.value(i) ? StatementItem::Reading::Part : StatementItem::Reading::Item;
        if (!check.whole.value(i).isEmpty())
            item.name = AsciiParentheses(check.whole.at(i));
    }
    return true;
}

} // namespace

void AssignBalanceValue(FinancialStatementSet *set, const QList<StatementItem> &raw, double amount,
                        int row, bool rightSide, bool opening)
{
    StoreOnRow(set, raw, row, rightSide, [amount, opening](StatementItem &item) {
        (opening ? item.opening : item.closing) = amount;
        (opening ? item.openingGiven : item.closingGiven) = true;
    });
}

namespace {

// What the extraction has read of the sheet, step by step.
struct BalanceSheetReading
{
    BalanceSheetReading(const WorkbookSheet &read, const BalanceSheetHalves &found)
        : sheet(read), positions(read.CellPositions()),
          heading(ReadStatementHeadingRows(read, StatementSheetKind::BalanceSheet)), halves(found), sides(found),
          assets{found.assetsRow, found.assetsColumn}, liabilities{found.claimsRow, found.claimsColumn}
    {
    }

    const WorkbookSheet &sheet;
    const QVector<QPair<qint32, qint32>> positions;
    const StatementHeadingRows heading;  // as the extents read them
    const BalanceSheetHalves halves;
    const BalanceSides sides;
    const Cell assets;       // the 流动资产 group's name
    const Cell liabilities;  // the 流动负债 group's name
    StatementIssuer issuer;
    StatementUnitCollector units;
    int headerRow = kNone;
    ColumnPair closing;
    ColumnPair opening;
    QList<int> olderColumns;  // a third date's, which dates nothing of this statement
    ReportPeriodCollector collector;
    ReportPeriodCollector openingDates;
    QStringList periodTexts;  // the headings and title lines naming a year, for a refusal
    QStringList headingTexts;  // the heading row's
    QList<StatementItem> left;   // the raw items of each side
    QList<StatementItem> right;
    QList<StatementItem> heldLeft;  // the lines the items leave out
    QList<StatementItem> heldRight;
};

// Step 1: the issuer and the unit; the last fitting cell wins.
void ReadIssuer(BalanceSheetReading &in, FinancialStatementSet *set)
{
    for (const auto &position : in.positions) {
        const QString text = StatementScanText(in.sheet, position.first, position.second);
        if (text.isEmpty())
            continue;
        in.units.Add(text);
        if (in.issuer.Add(position.first, StatementCellText(in.sheet, position.first, position.second)))
            set->companyName = in.issuer.Name();
    }
    if (!in.issuer.Found()) {
        AppendVavorariLog(kLogBalanceMissingIssuer);
        set->companyName = QStringLiteral("未知有限公司");
    }
}

// Step 2: the header row, of the heading rows the extents read.
void FindHeaderRow(BalanceSheetReading &in)
{
    in.headerRow = AmountHeadingRow(in.sheet, in.heading);
}

// Step 3: the amount columns, the period texts and the raw items of both
// sides.
bool ReadColumnsAndItems(BalanceSheetReading &in, QString *errorText)
{
    const WorkbookSheet &sheet = in.sheet;
    if (in.headerRow != kNone && !MarkDatedColumns(sheet, in.headerRow, &in.closing, &in.opening, &in.olderColumns)) {
        *errorText = QStringLiteral("资产负债表解析失败。") + UndecidedDatedHeadingsText(sheet, in.headerRow, true);
        return false;
    }
    const int assetColumn = in.assets.column;
    const int liabilityColumn = in.liabilities.column;
    CutClaimsTotals claimsTotals;
    for (const auto &position : in.positions) {
        const int row = position.first;
        const int column = position.second;
        const QString text = StatementScanText(sheet, row, column);
        if (text.isEmpty())
            continue;
        if (row == in.headerRow) {
            if (IsClosingHeading(text))
                in.closing.Mark(column);
            else if (column != assetColumn && column != liabilityColumn && StartsWithAny(text, OpeningWords()))
                in.opening.Mark(column);
        }
        if (row < std::min(in.heading.end, in.assets.row)) {
            // A date in an opening column's heading, or under it, is that
            // column's; the title's date above it is the statement's. The
            // opening columns are marked on the header row, which the scan
            // reaches first, and never on a label column.
            if (row >= in.headerRow && in.olderColumns.contains(column))
                continue;
            // A column headed by its year alone is that year's end, by a
            // month (2024-12) that month's.
            const QDate day = row == in.headerRow ? ColumnHeadingDate(text) : QDate();
            const QString words = day.isValid() ? day.toString(Qt::ISODate) : StatementPeriodWords(sheet, row, column);
            (row >= in.headerRow && in.opening.Holds(column) ? in.openingDates : in.collector).Add(words);
            if (SaysYear(words))
                in.periodTexts << text;
            if (row == in.headerRow)
                in.headingTexts << text;
            continue;
        }
        // The items from the assets' group on.
        if (row < in.assets.row || !IsLabelText(text) || IsStatementSignature(text))
            continue;
        // A note or nil mark in an amount column ("见附注", "——") is no item.
        if ((in.closing.Holds(column) || in.opening.Holds(column)) && column != assetColumn
            && column != liabilityColumn)
            continue;
        QString name = text;
        name.replace(QChar(0xFF08), QLatin1Char('(')).replace(QChar(0xFF09), QLatin1Char(')'));
        name = FormTotalName(name);
        const Side side = in.sides.OfItem(row, column);
        if (side == Side::Claims) {
            // Without an opening column (closing balances alone), or with
            // a first year's empty one, the closing one tells.
            const int openingColumn = in.sides.ClaimsColumn(in.opening);
            const bool figured = (openingColumn == kNone || CellIsNumeric(sheet, row, openingColumn)
                                  || StatementScanText(sheet, row, openingColumn).isEmpty())
                                 && CellIsNumeric(sheet, row, in.sides.ClaimsColumn(in.closing));
            name = claimsTotals.Read(name, figured);
        }
        InsertByColumn(side == Side::Claims ? in.right : in.left, RawItem(name, row, column));
    }
    return true;
}

// A one-sided sheet's missing column, said of its one set of amount
// columns (it has no two sides to check) with the heading it prints.
QString OneSidedColumnText(const BalanceSheetReading &in, const QString &column)
{
    const int row = in.headerRow != kNone ? in.headerRow : in.heading.label;
    QStringList words;
    for (int c = 0; row != kNone && c < in.sheet.LastColumn(); ++c) {
        const QString text = StatementScanText(in.sheet, row, c);
        if (!text.isEmpty())
            words << text;
    }
    const QString layout = QStringLiteral("本表的资产与负债和所有者权益上下排列、共用一组金额列，");
    if (words.isEmpty())
        return QStringLiteral("资产负债表解析失败。未识别到“%1”列：%2“流动资产”之上未读到金额列的表头，请检查表头是否齐全。")
            .arg(column, layout);
    return QStringLiteral("资产负债表解析失败。未识别到“%1”列：%2其表头为“%3”，请检查金额列的表头。")
        .arg(column, layout, words.join(QStringLiteral("、")));
}

// Step 4: the period and the completeness of the columns. A balance sheet
// of its closing balances alone (a company's first year printed without
// its empty opening column) reads with the opening empty, as a first
// year's empty column does.
bool ReadPeriodAndColumns(const BalanceSheetReading &in, FinancialStatementSet *set, QString *errorText)
{
    StatementPeriod period;
    if (!in.collector.Unusable() && !in.openingDates.Unusable())
        period = in.collector.Period(true);
    if (in.collector.Unusable() || in.openingDates.Unusable() || !WithOpeningDates(in.openingDates, &period)) {
        *errorText = PeriodHeadingsRefusal(true, in.periodTexts, in.headingTexts);
        return false;
    }
    set->periodStart = period.periodStart;
    set->periodEnd = period.periodEnd;
    // The balances are those of the closing day, also where the sheet gives
    // a range (所属期起 and 所属期止, a dated opening heading): the report is
    // dated by it.
    set->reportDate = period.HasCompleteRange() ? period.periodEnd : period.reportDate;
    if (set->periodStart.isValid()) {
        set->fullYear = set->periodStart.year() == set->periodEnd.year() && set->periodStart.month() == 1
                        && set->periodEnd.month() == 12;
    }
    if (!in.sides.Complete(in.closing)) {
        AppendVavorariLog(kLogBalanceMissingClosing);
        *errorText = in.halves.OneSided() ? OneSidedColumnText(in, QStringLiteral("期末余额"))
                                          : StatementProblemMessage(kProblemNoClosingColumn);
        return false;
    }
    // 上年同期 is the same day a year before: the opening balances at a
    // year's end alone.
    const QString opening = in.opening.first == kNone || in.headerRow == kNone
                                ? QString()
                                : StatementScanText(in.sheet, in.headerRow, in.opening.first);
    if (opening.contains(QStringLiteral("同期")) && !(set->reportDate.isValid() && set->reportDate.month() == 12
                                                    && set->reportDate.day() == 31)) {
        *errorText = set->reportDate.isValid()
                         ? QStringLiteral("资产负债表解析失败。金额列“%1”是上年同一日（%2）的余额，不是年初余额，请检查金额列的表头。")
                               .arg(opening, set->reportDate.addYears(-1).toString(Qt::ISODate))
                         : QStringLiteral("资产负债表解析失败。金额列“%1”是上年同一日的余额，报表未注明日期，无法确定它是否为年初余额，"
                                          "请检查金额列的表头。")
                               .arg(opening);
        return false;
    }
    const bool closingAlone = in.opening.first == kNone
                              && ClosingBalancesAlone(in.sheet, in.positions, in.sides, in.closing, in.assets,
                                                      in.liabilities, in.headerRow);
    if (!in.sides.Complete(in.opening) && !closingAlone) {
        AppendVavorariLog(kLogBalanceMissingOpening);
        *errorText = in.halves.OneSided() ? OneSidedColumnText(in, QStringLiteral("期初余额"))
                                          : StatementProblemMessage(kProblemNoOpeningColumn);
        return false;
    }
    return true;
}

// Step 5: the item tree, assets first. The lines the items leave out
// (归属于母公司所有者权益合计, whose span the item below takes) are lines of
// the statement all the same. A statement read in half (its later page
// lost, a print cut short) is said, never read as if whole.
bool BuildItems(BalanceSheetReading &in, FinancialStatementSet *set, QString *errorText)
{
    BuildBalanceItems(in.left, set, &in.heldLeft);
    BuildBalanceItems(in.right, set, &in.heldRight);
    QString lastLineNote;
    const QString incomplete = IncompleteText(in.left, in.right, &lastLineNote);
    if (!incomplete.isEmpty()) {
        *errorText = incomplete + QStringLiteral("，报表不完整，未导入。请选择包含完整资产负债表的文件（PDF 须含报表的全部页）。");
        return false;
    }
    if (!lastLineNote.isEmpty())
        set->readNotes << lastLineNote;
    for (StatementItem &item : set->items)
        item.openingGiven = item.closingGiven = false;
    return true;
}

// Step 6: the labels and the amounts. Words in amount columns are told of
// down to the statement's grand totals; below them stand its signatures.
bool ReadAmounts(BalanceSheetReading &in, FinancialStatementSet *set, QList<StatementCellUnit> *cellUnits,
                 QString *errorText)
{
    const WorkbookSheet &sheet = in.sheet;
    int lastLineRow = sheet.LastRow();
    for (const QList<StatementItem> *side : {&in.left, &in.right}) {
        for (const StatementItem &item : *side) {
            if (item.name.contains(QStringLiteral("总计")))
                lastLineRow = lastLineRow == sheet.LastRow() ? item.nameRow : std::max(lastLineRow, item.nameRow);
        }
    }
    for (const auto &position : in.positions) {
        const int row = position.first;
        const int column = position.second;
        const QString text = StatementScanText(sheet, row, column);
        const bool pending = sheet.CellType(row, column) == WorkbookCell::Pending;
        if (text.isEmpty() && !pending)
            continue;
        if (row == in.headerRow) {
            if (column == in.opening.first && set->openingLabel.isEmpty())
                set->openingLabel = YearAloneLabel(text, true);
            if (column == in.closing.first && set->closingLabel.isEmpty())
                set->closingLabel = YearAloneLabel(text, true);
        }
        // A typed 0 is a figure: only an empty cell, a dash or a word is none.
        if (row < in.assets.row || !(in.sides.Holds(in.closing, column) || in.sides.Holds(in.opening, column)))
            continue;
        const bool isOpening = !in.sides.Holds(in.closing, column);
        const Side side = in.sides.OfAmount(row, column);
        if (side == Side::None)
            continue;
        const QList<StatementItem> &raw = side == Side::Claims ? in.right : in.left;
        QList<StatementItem> &held = side == Side::Claims ? in.heldRight : in.heldLeft;
        if (pending) {
            StoreOnRow(set, raw, row, side == Side::Claims,
                       [isOpening](StatementItem &item) { MarkPending(item, isOpening); });
            for (StatementItem &line : held) {
                if (line.nameRow == row)
                    MarkPending(line, isOpening);
            }
            continue;
        }
        // A number cell is read as stored; a dash marks a line without an
        // amount, as an empty cell does.
        double amount = 0.0;
        QString unit;
        const StatementAmount read = ReadStatementCell(sheet, row, column, &amount, &unit);
        if (read == StatementAmount::Nil) {
            const auto dash = [isOpening](StatementItem &item) {
                (isOpening ? item.openingDashed : item.closingDashed) = true;
            };
            StoreOnRow(set, raw, row, side == Side::Claims, dash);
            for (StatementItem &line : held) {
                if (line.nameRow == row)
                    dash(line);
            }
            continue;
        }
        const QString heading = isOpening ? set->openingLabel : set->closingLabel;
        if (read == StatementAmount::NotAmount) {
            const QString name = RawRowName(raw, row);
            if (name.isEmpty() || row > lastLineRow || StartsWithAny(text, ClosingWords())
                || StartsWithAny(text, OpeningWords()))
                continue;
            if (LooksLikeAmount(text)) {
                *errorText = UnreadableStatementAmount(sheet, QStringLiteral("资产负债表"),
                                                       PrintedRowName(sheet, raw, row), heading, text);
                return false;
            }
            set->readNotes << StatementReadAsZero(QStringLiteral("资产负债表"), name, heading, text);
            continue;
        }
        cellUnits->append({RawRowName(raw, row), heading, text, unit});
        AssignBalanceValue(set, raw, amount, row, side == Side::Claims, isOpening);
        for (StatementItem &line : held) {
            if (line.nameRow == row) {
                (isOpening ? line.opening : line.closing) = amount;
                (isOpening ? line.openingGiven : line.closingGiven) = true;
            }
        }
    }
    PlaceHeldBackLines(set, in.heldLeft, in.heldRight);
    return true;
}

// Step 7: a group line without amounts of its own shows its children's sum.
void SumGroups(FinancialStatementSet *set)
{
    for (StatementItem &item : set->items) {
        if (item.opening != 0.0 || item.closing != 0.0)
            continue;
        for (const StatementItem &child : item.children) {
            item.opening += child.opening;
            item.closing += child.closing;
            item.openingGiven = item.openingGiven || child.openingGiven;
            item.closingGiven = item.closingGiven || child.closingGiven;
            item.openingPending = item.openingPending || child.openingPending;
            item.closingPending = item.closingPending || child.closingPending;
        }
    }
}

// The totals the import names by the form's words that the sheet prints
// otherwise (资产总额 for 资产总计): form name -> the sheet's own.
QHash<QString, QString> PrintedTotalNames(const WorkbookSheet &sheet, const QList<StatementItem> &items)
{
    QHash<QString, QString> out;
    for (const StatementItem &item : items) {
        if (item.firstRow != item.lastRow || item.firstColumn != item.lastColumn)
            continue;
        QString printed = StatementScanText(sheet, item.firstRow, item.firstColumn);
        printed.replace(QChar(0xFF08), QLatin1Char('(')).replace(QChar(0xFF09), QLatin1Char(')'));
        if (printed != item.name && FormTotalName(printed) == item.name)
            out.insert(item.name, printed);
    }
    return out;
}

// A break names the lines as the sheet prints them.
void NamePrinted(StatementIdentityBreak *found, const QHash<QString, QString> &printed)
{
    for (auto name = printed.cbegin(); name != printed.cend(); ++name) {
        for (QStringList *lines : {&found->terms, &found->unknown, &found->undecided, &found->twice, &found->once})
            lines->replaceInStrings(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(name.key()))),
                                    name.value());
        if (found->line == name.key())
            found->line = name.value();
        found->from.replace(QStringLiteral("“%1”").arg(name.key()), QStringLiteral("“%1”").arg(name.value()));
    }
}

// Step 8: the identities the sheet's figures keep, in its own unit; then
// amounts in 千元 or 亿元 are kept in 元 or 万元.
bool CheckAndScale(BalanceSheetReading &in, const QList<StatementCellUnit> &cellUnits, FinancialStatementSet *set,
                   QString *errorText)
{
    double factor = 1.0;
    in.units.AddSheetName(in.sheet.Name());
    if (!in.units.TakeCellUnits(QStringLiteral("资产负债表"), cellUnits, errorText)
        || !in.units.Decide(QStringLiteral("资产负债表"), &set->unit, &factor, errorText)
        || !StatementCellUnitsAgree(QStringLiteral("资产负债表"), cellUnits, in.units, errorText))
        return false;
    set->statedUnit = in.units.Unit();
    const StatementIdentityCheck checker({set->closingLabel, set->openingLabel}, set->ways.fixed, set->statedUnit);
    QList<StatementLine> lines = set->BalanceLines();
    const auto checkOf = [&checker](const QList<StatementLine> &read) { return checker.CheckBalanceSheet(read); };
    for (const GlyphOffLine &line : ReadGlyphOffLines(&lines, checkOf)) {
        const QString place = StatementRowPlace(in.sheet, set->items.at(line.line).firstRow);
        if (!line.holds) {
            *errorText = GlyphOffRefusal(line, place);
            return false;
        }
        set->items[line.line].name = line.name;
        set->readNotes << GlyphOffNote(line, place);
    }
    const StatementCheck check = checkOf(lines);
    set->identityBreaks = check.breaks;
    const QHash<QString, QString> printed = PrintedTotalNames(in.sheet, set->items);
    for (StatementIdentityBreak &found : set->identityBreaks)
        NamePrinted(&found, printed);
    set->ways = check.ways;
    set->readNotes << check.notes;
    if (!TakeReading(check, in.sheet.Name(), set, errorText))
        return false;
    // A first year's sheet leaves its opening column empty.
    set->openingEmpty = std::none_of(set->items.cbegin(), set->items.cend(), [](const StatementItem &item) {
        return item.opening != 0.0
               || std::any_of(item.children.cbegin(), item.children.cend(),
                              [](const StatementItem &child) { return child.opening != 0.0; });
    });
    if (factor != 1.0)
        ScaleStatementAmounts(set->items, factor, set->unit);
    return true;
}

} // namespace

bool ExtractBalanceSheet(const WorkbookSheet &sheet, FinancialStatementSet *set, QString *errorText)
{
    BalanceSheetReading in(sheet, FindBalanceSheetHalves(sheet));
    ReadIssuer(in, set);
    if (!in.assets.Found()) {
        AppendVavorariLog(kLogBalanceMissingAssets);
        *errorText = StatementProblemMessage(kProblemNoCurrentAssets);
        return false;
    }
    if (!in.liabilities.Found()) {
        AppendVavorariLog(kLogBalanceMissingLiabilities);
        *errorText = StatementProblemMessage(kProblemNoCurrentLiabilities);
        return false;
    }
    FindHeaderRow(in);
    QList<StatementCellUnit> cellUnits;
    if (!ReadColumnsAndItems(in, errorText) || !ReadPeriodAndColumns(in, set, errorText) || !BuildItems(in, set, errorText)
        || !ReadAmounts(in, set, &cellUnits, errorText))
        return false;
    SumGroups(set);
    return CheckAndScale(in, cellUnits, set, errorText);
}

QDate BalanceSheetHeadingPeriodEnd(const WorkbookSheet &sheet)
{
    const int rows = qMin(15, int(sheet.LastRow()));
    ReportPeriodCollector collector;
    for (int row = 0; row < rows; ++row) {
        // The header row is read too: 期末余额(2023年12月31日) dates the column.
        bool header = false;
        for (int column = 0; column < sheet.LastColumn(); ++column) {
            const QString text = StatementScanText(sheet, row, column);
            header = header || IsClosingHeading(text);
            if (!text.isEmpty())
                collector.Add(StatementPeriodWords(sheet, row, column));
        }
        if (header) {
            if (collector.Unusable())
                return QDate();
            const StatementPeriod period = collector.Period(true);
            return period.periodEnd.isValid() ? period.periodEnd : period.reportDate;
        }
    }
    return QDate();
}
