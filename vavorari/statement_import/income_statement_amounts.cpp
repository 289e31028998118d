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
QString RowName(const WorkbookSheet &sheet, int row, int firstAmountColumn)
{
    for (int column = 0; column < firstAmountColumn; ++column) {
        const QString text = StatementScanText(sheet, row, column);
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; }))
            return text;
    }
    return QString();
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

} // namespace

bool ReadIncomeAmounts(const WorkbookSheet &sheet, const IncomeLineRows &rows, int current, int comparison,
                       StatementFigures *figures, QList<StatementCellUnit> *cellUnits, QString *errorText)
{
    for (IncomeLineAmounts &line : figures->lines)
        line = IncomeLineAmounts();
    figures->sheetLines.clear();
    figures->readNotes.clear();
    cellUnits->clear();
    // Words in amount columns are told of up to the last line the analysis
    // reads; below it (每股收益, signatures) they are passed over.
    int firstRow = sheet.LastRow();
    int lastRow = kNone;
    for (const int row : rows) {
        if (row != kNone) {
            firstRow = std::min(firstRow, row);
            lastRow = std::max(lastRow, row);
        }
    }
    // Every line of the statement from its first on: a group's 一、营业总收入
    // stands above the 其中：营业收入 the analysis reads.
    for (int row = firstRow - 1; row >= 0; --row) {
        bool heading = false;
        for (int column = 0; column < sheet.LastColumn() && !heading; ++column) {
            const QString text = StatementScanText(sheet, row, column);
            heading = text.startsWith(QStringLiteral("项目")) || text.startsWith(QStringLiteral("科目"));
        }
        if (heading) {
            firstRow = row + 1;
            break;
        }
    }
    const int columns[2] = {current, comparison};
    const QString labels[2] = {figures->currentLabel, figures->comparisonLabel};
    const int columnCount = comparison == kNone ? 1 : 2;  // no comparison: a statement of one column
    // Each fixed line's sheet line, and each sheet line's row.
    std::array<int, kIncomeLineCount> lineOf;
    lineOf.fill(kNone);
    QVector<int> lineRows;
    for (int row = firstRow; row < sheet.LastRow(); ++row) {
        const QString name = RowName(sheet, row, comparison == kNone ? current : std::min(current, comparison));
        StatementLine line{name, {}, {{true, true}}};
        int fixed = kNone;
        for (int index = 0; index < kIncomeLineCount && fixed == kNone; ++index) {
            if (rows[index] == row)
                fixed = index;
        }
        for (int c = 0; c < columnCount; ++c) {
            double amount = 0.0;
            QString unit;
            if (sheet.CellType(row, columns[c]) == WorkbookCell::Pending) {
                // A formula without its saved result: a figure its lines may give.
                line.held[c] = false;
                line.pending[c] = true;
                continue;
            }
            const QString text = StatementScanText(sheet, row, columns[c]);
            const StatementAmount read = ReadStatementCell(sheet, row, columns[c], &amount, &unit);
            line.blank[c] = read == StatementAmount::Nil || text.isEmpty();
            if (read == StatementAmount::NotAmount && !text.isEmpty()) {
                if (name.isEmpty())
                    continue;
                if (row > lastRow) {
                    line.held[c] = false;
                    continue;
                }
                if (LooksLikeAmount(text)) {
                    *errorText = UnreadableStatementAmount(QStringLiteral("利润表"), name, labels[c], text);
                    return false;
                }
                figures->readNotes << StatementReadAsZero(QStringLiteral("利润表"), name, labels[c], text);
            }
            if (read != StatementAmount::Number)
                continue;
            if (!unit.isEmpty())
                cellUnits->append({name, labels[c], text, unit});
            line.amounts[c] = amount;
            if (fixed != kNone) {
                IncomeLineAmounts &amounts = figures->lines[fixed];
                (c == 0 ? amounts.current : amounts.comparison) = amount;
            }
        }
        if (!name.isEmpty()) {
            if (fixed != kNone)
                lineOf[fixed] = figures->sheetLines.size();
            figures->sheetLines.append(line);
            lineRows.append(row);
        } else if (fixed != kNone && (line.pending[0] || line.pending[1])) {
            *errorText = PendingFigureRefusal(sheet.Name(), QStringLiteral("利润表"), QStringLiteral("第%1行").arg(row + 1),
                                              labels[line.pending[0] ? 0 : 1]);
            return false;
        }
    }
    figures->researchWithinAdministrative = ResearchWithinAdministrative(sheet, rows, std::min(current, comparison));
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
    // The figures the statement's lines give its formulas without results;
    // a formula of a line the analysis reads that they do not give refuses.
    QList<StatementLine> &lines = figures->sheetLines;
    for (const StatementDerivedFigure &derived : check.derived) {
        if (derived.line < 0 || derived.line >= lines.size() || derived.column < 0 || derived.column > 1
            || !lines.at(derived.line).pending[derived.column])
            continue;
        StatementLine &line = lines[derived.line];
        line.amounts[derived.column] = derived.figure;
        line.held[derived.column] = true;
        line.pending[derived.column] = false;
        figures->readNotes << PendingFigureNote(QStringLiteral("利润表"), line.name, labels[derived.column],
                                                derived.figure, derived.whole);
    }
    // A formula nothing gives refuses on a line the analysis reads; below
    // them (a breakdown's part, 每股收益) it is named, never read as 0.
    for (int i = 0; i < lines.size(); ++i) {
        for (int c = 0; c < 2; ++c) {
            if (!lines.at(i).pending[c])
                continue;
            if (lineRows.at(i) <= lastRow) {
                *errorText = PendingFigureRefusal(sheet.Name(), QStringLiteral("利润表"), lines.at(i).name, labels[c]);
                return false;
            }
            figures->readNotes << PendingFigureUnread(QStringLiteral("利润表"), lines.at(i).name, labels[c]);
        }
    }
    // The fixed lines as the reading has them: a line of the form as printed
    // times the sign its words or totals prove, the figure in the form's
    // convention; a line no form knows as printed.
    const QVector<bool> &known = check.known;
    for (int index = 0; index < kIncomeLineCount; ++index) {
        const int at = lineOf[index];
        if (at == kNone)
            continue;
        const int sign = known.value(at) && check.signs.value(at, 1) < 0 ? -1 : 1;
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
    return true;
}

