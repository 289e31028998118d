#include "vavorari/statement_import/income_statement_amounts.h"

#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement_import/statement_header_text.h"
#include "vavorari/statement_import/statement_pending_figures.h"

#include <QVector>

#include <algorithm>

namespace {

constexpr int kNone = -1;

// The name of the line on a row: its leftmost text with a Chinese word,
// left of the amounts.
int NameColumn(const WorkbookSheet &sheet, int row, int firstAmountColumn)
{
    for (int column = 0; column < firstAmountColumn; ++column) {
        const QString text = StatementScanText(sheet, row, column);
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; }))
            return column;
    }
    return kNone;
}

QString RowName(const WorkbookSheet &sheet, int row, int firstAmountColumn)
{
    const int column = NameColumn(sheet, row, firstAmountColumn);
    return column == kNone ? QString() : StatementScanText(sheet, row, column);
}

// The line's name as printed, for a refusal to quote.
QString PrintedRowName(const WorkbookSheet &sheet, int row, int firstAmountColumn, const QString &name)
{
    const QString printed = StatementPrintedText(sheet, row, NameColumn(sheet, row, firstAmountColumn));
    return printed.isEmpty() ? name : printed;
}

// Whether the research line is listed within 管理费用, as the small-
// enterprise form lists it (管理费用 / 其中：开办费 / 业务招待费 / 研究费用 /
// 财务费用): below 管理费用, before 财务费用, in a 其中 run that starts at
// or after 管理费用's row. The general form's 研发费用 is a line of its own.
bool ResearchWithinAdministrative(const WorkbookSheet &sheet, const IncomeLineRows &rows,
                                  int firstAmountColumn)
{
    const int admin = rows[int(IncomeLine::AdministrativeExpenses)];
    const int research = rows[int(IncomeLine::ResearchExpenses)];
    const int finance = rows[int(IncomeLine::FinanceExpenses)];
    if (admin == kNone || research == kNone || research <= admin || (finance != kNone && finance < research))
        return false;
    // 研发费用 is the 2019 form's own line, also below a 其中 line of 管理费用;
    // the small-enterprise form says 研究费用.
    const QString researchName = RowName(sheet, research, firstAmountColumn).trimmed();
    if (!researchName.startsWith(QStringLiteral("其中")) && !researchName.contains(QStringLiteral("研究费用")))
        return false;
    for (int row = admin + 1; row <= research; ++row) {
        const QString name = RowName(sheet, row, firstAmountColumn).trimmed();
        if (name.startsWith(QStringLiteral("其中")))
            return true;
    }
    return false;
}

// The rows the statement's lines run over: from its first line (a group's
// 一、营业总收入 above the 其中：营业收入 the analysis reads: every row under
// the heading row) to the last fixed line the analysis reads; words in
// amount columns are told of up to it, below it (每股收益, signatures)
// passed over.
struct LineSpan
{
    int first = 0;
    int last = kNone;
};

LineSpan LinesSpan(const WorkbookSheet &sheet, const IncomeLineRows &rows)
{
    LineSpan span;
    span.first = sheet.LastRow();
    for (const int row : rows) {
        if (row != kNone) {
            span.first = std::min(span.first, row);
            span.last = std::max(span.last, row);
        }
    }
    for (int row = span.first - 1; row >= 0; --row) {
        bool heading = false;
        for (int column = 0; column < sheet.LastColumn() && !heading; ++column) {
            const QString text = StatementScanText(sheet, row, column);
            heading = text.startsWith(QStringLiteral("项目")) || text.startsWith(QStringLiteral("科目"));
        }
        if (heading) {
            span.first = row + 1;
            break;
        }
    }
    return span;
}

// The amount columns read: the current's and the comparison's, or the
// current's alone (a statement of one column).
struct AmountColumns
{
    int at[2] = {kNone, kNone};
    QString labels[2];
    int count = 2;
    int First() const { return count == 1 ? at[0] : std::min(at[0], at[1]); }
};

// Where each sheet line stands: the sheet line of each fixed line, and the
// row of each sheet line.
struct LinePlaces
{
    std::array<int, kIncomeLineCount> lineOf;
    QVector<int> rows;
};

int FixedLineOn(const IncomeLineRows &rows, int row)
{
    for (int index = 0; index < kIncomeLineCount; ++index) {
        if (rows[index] == row)
            return index;
    }
    return kNone;
}

// One cell of a line as printed into line (its amount, blank, a formula
// without its result); a word is read as 0 with a note, an amount no
// reader takes refuses.
bool ReadLineCell(const WorkbookSheet &sheet, int row, int c, const AmountColumns &columns, bool pastLastLine,
                  StatementLine *line, StatementFigures *figures, QList<StatementCellUnit> *cellUnits,
                  QString *errorText)
{
    const int column = columns.at[c];
    if (sheet.CellType(row, column) == WorkbookCell::Pending) {
        // A formula without its saved result: a figure its lines may give.
        line->held[c] = false;
        line->pending[c] = true;
        return true;
    }
    double amount = 0.0;
    QString unit;
    const QString text = StatementScanText(sheet, row, column);
    const StatementAmount read = ReadStatementCell(sheet, row, column, &amount, &unit);
    line->blank[c] = read == StatementAmount::Nil || text.isEmpty();
    line->dashed[c] = read == StatementAmount::Nil;
    if (read == StatementAmount::NotAmount && !text.isEmpty()) {
        if (line->name.isEmpty())
            return true;
        if (pastLastLine) {
            line->held[c] = false;
            return true;
        }
        if (LooksLikeAmount(text)) {
            *errorText = UnreadableStatementAmount(sheet, QStringLiteral("利润表"),
                                                   PrintedRowName(sheet, row, columns.First(), line->name),
                                                   columns.labels[c], text);
            return false;
        }
        figures->readNotes << StatementReadAsZero(QStringLiteral("利润表"), line->name, columns.labels[c], text);
        line->worded[c] = true;
    }
    if (read != StatementAmount::Number)
        return true;
    cellUnits->append({line->name, columns.labels[c], text, unit});
    line->amounts[c] = amount;
    return true;
}

// Every line of the sheet from its first on, as printed, into
// figures->sheetLines; the fixed lines' amounts as printed.
bool ReadSheetLines(const WorkbookSheet &sheet, const IncomeLineRows &rows, const LineSpan &span,
                    const AmountColumns &columns, StatementFigures *figures, QList<StatementCellUnit> *cellUnits,
                    LinePlaces *places, QString *errorText)
{
    places->lineOf.fill(kNone);
    for (int row = span.first; row < sheet.LastRow(); ++row) {
        StatementLine line{RowName(sheet, row, columns.First()), {}, {{true, true}}};
        const int fixed = FixedLineOn(rows, row);
        for (int c = 0; c < columns.count; ++c) {
            if (!ReadLineCell(sheet, row, c, columns, row > span.last, &line, figures, cellUnits, errorText))
                return false;
            if (fixed != kNone && line.held[c] && !line.pending[c])
                (c == 0 ? figures->lines[fixed].current : figures->lines[fixed].comparison) = line.amounts[c];
        }
        if (!line.name.isEmpty()) {
            if (fixed != kNone)
                places->lineOf[fixed] = figures->sheetLines.size();
            figures->sheetLines.append(line);
            places->rows.append(row);
        } else if (fixed != kNone && (line.pending[0] || line.pending[1])) {
            *errorText = PendingFigureRefusal(sheet.Name(), QStringLiteral("利润表"), QStringLiteral("第%1行").arg(row + 1),
                                              columns.labels[line.pending[0] ? 0 : 1]);
            return false;
        }
    }
    return true;
}

// The statement's identities over its lines, kept with the figures.
StatementCheck CheckLines(StatementFigures *figures)
{
    const auto key = [figures](const char *name, IncomeLine line) {
        const IncomeLineAmounts &amounts = figures->Line(line);
        return StatementIdentityCheck::KeyLine{QString::fromUtf8(name), {{amounts.current, amounts.comparison}}};
    };
    const StatementCheck check = StatementIdentityCheck({figures->currentLabel, figures->comparisonLabel},
                                                        figures->ways.fixed, figures->statedUnit)
                                     .CheckIncomeStatement(figures->sheetLines,
                                                           {key("营业收入", IncomeLine::Revenue),
                                                            key("营业利润", IncomeLine::OperatingProfit),
                                                            key("利润总额", IncomeLine::TotalProfit),
                                                            key("所得税费用", IncomeLine::IncomeTaxExpense),
                                                            key("净利润", IncomeLine::NetProfit)});
    figures->identityBreaks = check.breaks;
    figures->readNotes << check.notes;
    figures->formName = check.form;
    figures->impairmentSign = check.impairmentSign;
    figures->ways = check.ways;
    return check;
}

// The figures the statement's lines give its formulas without results; a
// formula nothing gives refuses on a line the analysis reads, and below
// them (a breakdown's part, 每股收益) is named, never read as 0.
bool TakeDerivedFigures(const WorkbookSheet &sheet, const StatementCheck &check, const AmountColumns &columns,
                        const LinePlaces &places, const LineSpan &span, StatementFigures *figures, QString *errorText)
{
    QList<StatementLine> &lines = figures->sheetLines;
    for (const StatementDerivedFigure &derived : check.derived) {
        if (derived.line < 0 || derived.line >= lines.size() || derived.column < 0 || derived.column > 1
            || !lines.at(derived.line).pending[derived.column])
            continue;
        StatementLine &line = lines[derived.line];
        line.amounts[derived.column] = derived.figure;
        line.held[derived.column] = true;
        line.pending[derived.column] = false;
        figures->readNotes << PendingFigureNote(QStringLiteral("利润表"), line.name, columns.labels[derived.column],
                                                derived.figure, derived.whole);
    }
    for (int i = 0; i < lines.size(); ++i) {
        for (int c = 0; c < 2; ++c) {
            if (!lines.at(i).pending[c])
                continue;
            if (places.rows.at(i) <= span.last) {
                *errorText = PendingFigureRefusal(sheet.Name(), QStringLiteral("利润表"), lines.at(i).name,
                                                  columns.labels[c]);
                return false;
            }
            figures->readNotes << PendingFigureUnread(QStringLiteral("利润表"), lines.at(i).name, columns.labels[c]);
        }
    }
    return true;
}

// The fixed lines as the reading has them: a line of the form as printed
// times the sign its words or totals prove, the figure in the form's
// convention; a line no form knows as printed.
void TakeFixedLines(const StatementCheck &check, const LinePlaces &places, StatementFigures *figures)
{
    const QList<StatementLine> &lines = figures->sheetLines;
    for (int index = 0; index < kIncomeLineCount; ++index) {
        const int at = places.lineOf[index];
        if (at == kNone)
            continue;
        const int sign = check.known.value(at) && check.signs.value(at, 1) < 0 ? -1 : 1;
        IncomeLineAmounts &amounts = figures->lines[index];
        amounts.current = lines.at(at).held[0] ? sign * lines.at(at).amounts[0] : 0.0;
        amounts.comparison = lines.at(at).held[1] ? sign * lines.at(at).amounts[1] : 0.0;
        if (amounts.current == 0.0)
            amounts.current = 0.0;  // no -0
        if (amounts.comparison == 0.0)
            amounts.comparison = 0.0;
    }
    figures->comparisonEmpty = std::all_of(lines.cbegin(), lines.cend(),
                                           [](const StatementLine &line) { return line.amounts[1] == 0.0; });
}

} // namespace

bool CheckUnreadColumns(const WorkbookSheet &sheet, const IncomeLineRows &rows, const QList<int> &columns,
                        const QVector<QString> &headings, int firstAmountColumn, QString *errorText)
{
    const LineSpan span = LinesSpan(sheet, rows);
    for (int row = span.first; row <= span.last; ++row) {
        const QString name = RowName(sheet, row, firstAmountColumn);
        for (const int column : columns) {
            double amount = 0.0;
            const QString text = StatementScanText(sheet, row, column);
            if (name.isEmpty() || text.isEmpty() || !LooksLikeAmount(text)
                || ReadStatementCell(sheet, row, column, &amount) != StatementAmount::NotAmount)
                continue;
            *errorText = UnreadableStatementAmount(sheet, QStringLiteral("利润表"),
                                                   PrintedRowName(sheet, row, firstAmountColumn, name),
                                                   headings.value(column), text);
            return false;
        }
    }
    return true;
}

bool ReadIncomeAmounts(const WorkbookSheet &sheet, const IncomeLineRows &rows, int current, int comparison,
                       StatementFigures *figures, QList<StatementCellUnit> *cellUnits, QString *errorText)
{
    for (IncomeLineAmounts &line : figures->lines)
        line = IncomeLineAmounts();
    figures->sheetLines.clear();
    figures->readNotes.clear();
    cellUnits->clear();
    AmountColumns columns;
    columns.at[0] = current;
    columns.at[1] = comparison;
    columns.labels[0] = figures->currentLabel;
    columns.labels[1] = figures->comparisonLabel;
    columns.count = comparison == kNone ? 1 : 2;
    const LineSpan span = LinesSpan(sheet, rows);
    LinePlaces places;
    if (!ReadSheetLines(sheet, rows, span, columns, figures, cellUnits, &places, errorText))
        return false;
    figures->researchWithinAdministrative = ResearchWithinAdministrative(sheet, rows, std::min(current, comparison));
    const StatementCheck check = CheckLines(figures);
    if (!TakeDerivedFigures(sheet, check, columns, places, span, figures, errorText))
        return false;
    TakeFixedLines(check, places, figures);
    return true;
}
