#include "vavorari/statement_import/income_statement_extraction.h"

#include "vavorari/import/amount_heading_period.h"
#include "vavorari/import/text_box.h"
#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement/statement_line_name.h"
#include "vavorari/statement/statement_problem_message.h"
#include "vavorari/statement_import/income_period_columns.h"
#include "vavorari/statement_import/report_period.h"
#include "vavorari/statement_import/statement_extents.h"
#include "vavorari/statement_import/statement_grand_totals.h"
#include "vavorari/statement_import/statement_header_text.h"
#include "vavorari/statement_import/statement_issuer.h"
#include "vavorari/statement_import/statement_pending_figures.h"
#include "vavorari/statement_import/statement_unit.h"
#include "vavorari/statement_import/vavorari_log.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kNone = -1;

bool Has(const QString &text, const char *word)
{
    return text.contains(QString::fromUtf8(word));
}

bool StartsWithAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.startsWith(QString::fromUtf8(word)))
            return true;
    }
    return false;
}

bool ContainsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QString::fromUtf8(word)))
            return true;
    }
    return false;
}

// The line a text names, kNone for none; the first fitting test wins and a
// failed "but not" goes on to the later tests.
int LineOf(const QString &printed, bool *cityTax)
{
    // The older spellings (其它收益, 帐) name the same lines.
    const QString text = ModernLineSpelling(printed);
    if (Has(text, "营业收入")) return int(IncomeLine::Revenue);
    if (Has(text, "营业成本")) return int(IncomeLine::CostOfRevenue);
    if (Has(text, "税金及附加")) return int(IncomeLine::TaxesAndSurcharges);
    if (Has(text, "城市维护建设税")) {
        *cityTax = true;
        return int(IncomeLine::CityConstructionTax);
    }
    if (Has(text, "销售费用") || Has(text, "营业费用")) return int(IncomeLine::SellingExpenses);
    if (Has(text, "管理费用")) return int(IncomeLine::AdministrativeExpenses);
    if (Has(text, "业务招待费")) return int(IncomeLine::EntertainmentExpenses);
    if (Has(text, "研发费用") || Has(text, "研究费用")) return int(IncomeLine::ResearchExpenses);
    if (Has(text, "财务费用")) return int(IncomeLine::FinanceExpenses);
    if (Has(text, "利息费用")) return int(IncomeLine::InterestExpense);
    if (Has(text, "利息收入")) return int(IncomeLine::InterestIncome);
    if (Has(text, "投资收益") && !Has(text, "企业")) return int(IncomeLine::InvestmentIncome);
    // 补贴收入, the older forms' word for the subsidies 其他收益 now holds.
    if (Has(text, "其他收益") || Has(text, "补贴收入")) return int(IncomeLine::OtherIncome);
    if (Has(text, "净敞口套期收益")) return int(IncomeLine::NetExposureHedgingGain);
    if (Has(text, "公允价值变动收益")) return int(IncomeLine::FairValueChangeGain);
    if (Has(text, "信用减值损失")) return int(IncomeLine::CreditImpairmentLoss);
    if (Has(text, "资产减值损失")) return int(IncomeLine::AssetImpairmentLoss);
    if (Has(text, "资产处置收益")) return int(IncomeLine::AssetDisposalGain);
    if (Has(text, "营业利润")) return int(IncomeLine::OperatingProfit);
    if (Has(text, "营业外收入")) return int(IncomeLine::NonOperatingIncome);
    if (Has(text, "营业外支出")) return int(IncomeLine::NonOperatingExpense);
    if (Has(text, "利润总额")) return int(IncomeLine::TotalProfit);
    // 减：所得税 of the older forms; not a part of it (递延所得税).
    if (Has(text, "所得税费用") || ReadStatementLineName(text).canon == QStringLiteral("所得税"))
        return int(IncomeLine::IncomeTaxExpense);
    // The group's net profit, not its parts (持续经营…, 归属于母公司…, 少数股东…).
    if (Has(text, "净利润") && !ContainsAny(text, {"经营", "归属于", "少数股东"})) return int(IncomeLine::NetProfit);
    if (IsNetProfitName(ReadStatementLineName(text).canon)) return int(IncomeLine::NetProfit);
    return kNone;
}

bool Fail(QString *errorText, quint32 problem, unsigned logEvent)
{
    AppendVavorariLog(logEvent);
    *errorText = StatementProblemMessage(problem);
    return false;
}

// The listed column nearest to target, the leftmost on equal distance;
// kNone when none is left.
int Nearest(const QList<int> &columns, int target, int excluded)
{
    int best = kNone;
    for (const int column : columns) {
        if (column == excluded)
            continue;
        if (best == kNone || std::abs(column - target) < std::abs(best - target))
            best = column;
    }
    return best;
}

// A month's own column of a statement by month: 1月 … 12月, 3月份.
bool IsMonthHeading(const QString &text)
{
    static const QRegularExpression month(QStringLiteral("^(?:[1-9]|1[0-2])月份?$"));
    return month.match(text).hasMatch();
}

bool IsPriorHeading(const QString &text)
{
    return StartsWithAny(text, {"上年", "上期", "去年", "往年", "往期"});
}

// The words a month's (or a quarter's) own column is headed with.
constexpr std::array<const char *, 6> kMonthWords {"本月", "本期", "当月", "本次", "当季", "本季"};

bool StartsWithMonthWord(const QString &text)
{
    return std::any_of(kMonthWords.begin(), kMonthWords.end(),
                       [&text](const char *word) { return text.startsWith(QString::fromUtf8(word)); });
}

bool NamesMonth(const QString &text)
{
    return std::any_of(kMonthWords.begin(), kMonthWords.end(),
                       [&text](const char *word) { return text.contains(QString::fromUtf8(word)); });
}

// Whether a column holds a figure other than 0 on a line the statement reads.
bool HoldsAmounts(const WorkbookSheet &sheet, const std::array<int, kIncomeLineCount> &rows, int column)
{
    for (const int row : rows) {
        double amount = 0.0;
        if (row != kNone
            && ReadStatementAmount(StatementScanText(sheet, row, column), &amount) == StatementAmount::Number
            && amount != 0.0)
            return true;
    }
    return false;
}

// The headings of the amount columns. A heading merged over both amount
// columns (金额 over 本期金额 and 上期金额) leaves their own headings to the
// rows below it, above the first line; a span under a heading of words
// (2023年1-12月 under 本期金额) is that column's period, not its heading.
QVector<QString> AmountHeadings(const WorkbookSheet &sheet, int headingRow, int revenueRow)
{
    QVector<QString> headings(sheet.LastColumn());
    for (int column = 0; column < sheet.LastColumn(); ++column)
        headings[column] = StatementScanText(sheet, headingRow, column);
    for (int row = headingRow + 1; row < revenueRow; ++row) {
        for (int column = 0; column < sheet.LastColumn(); ++column) {
            const QString text = StatementScanText(sheet, row, column);
            const QString &above = headings.at(column);
            if (StartsWithAny(text, {"本年", "全年"}) || StartsWithMonthWord(text) || IsPriorHeading(text)
                || DateOnlyHeading(text).isValid() || HeadingSpanOfWords(text) != HeadingSpan::None
                || (IsDatedSpanHeading(text) && CellHeadingSpan(above) == HeadingSpan::None
                    && !DateOnlyHeading(above).isValid()))
                headings[column] = text;
        }
    }
    return headings;
}

// The last day a period names: its end, its lone date (a month's last day
// where only the month is named), or its year's last day; null for none.
QDate EndOf(const ReportPeriodCollector &collector)
{
    const StatementPeriod period = collector.Period(true);
    if (period.HasCompleteRange())
        return period.periodEnd;
    if (period.reportDate.isValid())
        return period.reportDate;
    return collector.AnnualYear() != 0 ? QDate(collector.AnnualYear(), 12, 31) : QDate();
}

// The period the chosen current column covers: the year to date from the
// year's start to the statement's end (its own heading's, else the one the
// statement's other texts give), a dated span its own; false where the two
// ends differ in their month.
bool ColumnPeriod(const PeriodColumns &chosen, const ReportPeriodCollector &statement,
                  const ReportPeriodCollector &own, StatementPeriod *period)
{
    const QDate titleEnd = EndOf(statement);
    const auto sameMonth = [](const QDate &a, const QDate &b) {
        return !a.isValid() || !b.isValid() || (a.year() == b.year() && a.month() == b.month());
    };
    if (chosen.reading == PeriodColumnsReading::DatedSpans) {
        if (!sameMonth(titleEnd, chosen.end))
            return false;
        *period = {chosen.start, chosen.end, QDate()};
        return true;
    }
    if (chosen.reading != PeriodColumnsReading::YearToDate)
        return true;
    if (own.Unusable())
        return false;
    const QDate ownEnd = EndOf(own);
    if (!sameMonth(titleEnd, ownEnd))
        return false;
    const QDate end = ownEnd.isValid() ? ownEnd : titleEnd;
    if (end.isValid())
        *period = {QDate(end.year(), 1, 1), end, QDate()};
    return true;
}

// The lines whose amounts tell the columns that hold amounts.
const std::array<IncomeLine, 12> &KeyLines()
{
    static const std::array<IncomeLine, 12> lines = {
        IncomeLine::Revenue,          IncomeLine::CostOfRevenue,   IncomeLine::TaxesAndSurcharges,
        IncomeLine::SellingExpenses,  IncomeLine::AdministrativeExpenses, IncomeLine::ResearchExpenses,
        IncomeLine::FinanceExpenses,  IncomeLine::InvestmentIncome, IncomeLine::OperatingProfit,
        IncomeLine::TotalProfit,      IncomeLine::IncomeTaxExpense, IncomeLine::NetProfit,
    };
    return lines;
}

// The one amount column of a statement of its current amounts alone: the
// only heading that is no label's, a current one (本期金额, 本年金额, 本月数),
// where no other column but the label columns holds numbers on the key
// lines. kNone for any other.
int CurrentColumnAlone(const WorkbookSheet &sheet, const QVector<QString> &headings,
                       const std::array<int, kIncomeLineCount> &rows)
{
    int alone = kNone;
    for (int column = 0; column < headings.size(); ++column) {
        const QString &text = headings.at(column);
        if (text.isEmpty() || IsLabelColumnHeading(text))
            continue;
        if (alone != kNone)
            return kNone;
        alone = column;
    }
    if (alone == kNone || !(StartsWithAny(headings.at(alone), {"本年", "全年"}) || StartsWithMonthWord(headings.at(alone))))
        return kNone;
    for (int column = 0; column < sheet.LastColumn(); ++column) {
        if (column == alone || IsLabelColumnHeading(headings.at(column)))
            continue;
        for (const IncomeLine line : KeyLines()) {
            double amount = 0.0;
            const int row = rows[int(line)];
            if (row != kNone && ReadStatementCell(sheet, row, column, &amount) == StatementAmount::Number)
                return kNone;
        }
    }
    return alone;
}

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
bool ResearchWithinAdministrative(const WorkbookSheet &sheet, const std::array<int, kIncomeLineCount> &rows,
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

// Reads the two columns' amounts into the 24 lines and every line of the
// sheet from its first line on, then checks the statement's identities over
// them. A number cell is read as stored; a dash or an empty cell is 0; a
// word (见附注) is 0 with a note; an amount no reader takes refuses.
bool ReadIncomeAmounts(const WorkbookSheet &sheet, const std::array<int, kIncomeLineCount> &rows, int current,
                       int comparison, StatementFigures *figures, QList<StatementCellUnit> *cellUnits,
                       QString *errorText)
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
                                                        figures->ways.fixed)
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

} // namespace

bool ExtractIncomeStatement(const WorkbookSheet &sheet, StatementFigures *figures, QString *errorText)
{
    const QVector<QPair<qint32, qint32>> positions = sheet.CellPositions();
    std::array<int, kIncomeLineCount> rows;
    rows.fill(kNone);
    int &revenueRow = rows[int(IncomeLine::Revenue)];
    int &costRow = rows[int(IncomeLine::CostOfRevenue)];
    int &totalRow = rows[int(IncomeLine::TotalProfit)];
    const int &netRow = rows[int(IncomeLine::NetProfit)];

    // Step 1: line rows and the heading row. A line is read once: a row
    // naming it again (a draft's 净利润 under the statement) replaces
    // nothing; a later heading row overwrites.
    int headingRow = kNone;
    std::array<QString, kIncomeLineCount> names;
    for (const auto &position : positions) {
        const QString text = StatementScanText(sheet, position.first, position.second);
        if (text.isEmpty())
            continue;
        const int line = LineOf(text, &figures->hasCityTaxLine);
        // A group's 营业总收入 lists a financial business's 利息收入 too; the
        // analysis reads 财务费用's parts, printed after it.
        const bool financeParts = line == int(IncomeLine::InterestIncome) || line == int(IncomeLine::InterestExpense);
        const int finance = rows[int(IncomeLine::FinanceExpenses)];
        if (line != kNone) {
            if (rows[line] == kNone || (financeParts && finance != kNone && rows[line] < finance)) {
                rows[line] = position.first;
                names[line] = text;
            }
        } else if (text.startsWith(QStringLiteral("项目")) || text.startsWith(QStringLiteral("科目"))) {
            headingRow = position.first;
        }
    }

    // Step 2: a 利润总额 above a net profit found above it.
    if (totalRow != kNone && netRow != kNone && netRow < totalRow) {
        for (const auto &position : positions) {
            if (position.first < netRow
                && StatementScanText(sheet, position.first, position.second).contains(QStringLiteral("利润总额")))
                totalRow = position.first;
        }
    }

    // Step 3: the older 主营业务 spellings.
    if (revenueRow == kNone || costRow == kNone) {
        for (const auto &position : positions) {
            const QString text = StatementScanText(sheet, position.first, position.second);
            if (text.contains(QStringLiteral("主营业务收入")))
                revenueRow = position.first;
            else if (text.contains(QStringLiteral("主营业务成本")))
                costRow = position.first;
        }
    }
    if (revenueRow == kNone || costRow == kNone) {
        const quint32 problem = revenueRow == kNone && costRow == kNone ? kProblemNoRevenueAndCostRows
                                : revenueRow == kNone                  ? kProblemNoRevenueRow
                                                                       : kProblemNoCostRow;
        return Fail(errorText, problem, kLogIncomeMissingAmounts);
    }

    // Step 4.
    if (headingRow == kNone)
        return Fail(errorText, kProblemNoItemColumn, kLogIncomeMissingHeading);

    // An audited report's form heads its amounts by their years alone
    // (2023年度 beside 2022年度), also on a row under 金额 merged over them.
    QList<int> datedCurrent;
    QList<int> datedComparison;
    QList<int> datedOlder;   // a third year's, which dates nothing of this statement
    DatedHeadings dated = DatedHeadings::None;
    for (int row = headingRow; row < revenueRow && dated == DatedHeadings::None; ++row)
        dated = ReadDatedHeadingRow(
            sheet, row, &datedCurrent, &datedComparison,
            [](const QString &text) {
                return StartsWithAny(text, {"本年", "全年"}) || StartsWithMonthWord(text) || IsPriorHeading(text);
            },
            &datedOlder);
    if (dated == DatedHeadings::Undecided) {
        *errorText = QStringLiteral("利润表解析失败。金额列表头的年度无法区分本期和上期（年度相同，或不是报表年度及上一年度），"
                                    "请核对表头中的年度。");
        return false;
    }

    // The columns by what their headings mean, decided once; the days'
    // reading above goes first.
    const QVector<QString> headings = AmountHeadings(sheet, headingRow, revenueRow);
    ReportPeriodCollector title;
    for (const auto &position : positions) {
        if (position.first >= headingRow)
            break;
        title.Add(StatementPeriodWords(sheet, position.first, position.second));
    }
    PeriodColumns chosen;
    if (dated == DatedHeadings::None)
        chosen = ReadPeriodColumns(
            headings, [&sheet, &rows](int column) { return HoldsAmounts(sheet, rows, column); },
            title.Unusable() ? QDate() : EndOf(title));
    if (chosen.reading == PeriodColumnsReading::Undecided) {
        *errorText = QStringLiteral("利润表解析失败。金额列表头的期间无法区分本期和上期（没有同一期间的本年与上年），"
                                    "请核对表头中的期间。");
        return false;
    }
    const bool meaningRead = chosen.reading != PeriodColumnsReading::None;
    const bool ownPeriod = chosen.reading == PeriodColumnsReading::YearToDate
                           || chosen.reading == PeriodColumnsReading::DatedSpans;

    // Step 5: the period from the texts above the revenue line. A date in
    // the comparison column's heading (上期金额(2022年1-12月), or under it)
    // is that column's period, not the statement's; where the meanings
    // decided the columns, so is the date of every column but the current.
    QSet<int> priorColumns(datedComparison.begin(), datedComparison.end());
    for (const int column : qAsConst(datedOlder))
        priorColumns.insert(column);
    for (int row = headingRow; row < revenueRow && !meaningRead; ++row) {
        for (int column = 0; column < sheet.LastColumn(); ++column) {
            if (IsPriorHeading(StatementScanText(sheet, row, column)))
                priorColumns.insert(column);
        }
    }
    for (int column = 0; column < headings.size() && meaningRead; ++column) {
        if ((column != chosen.current || ownPeriod)
            && (CellHeadingSpan(headings.at(column)) != HeadingSpan::None || IsDatedSpanHeading(headings.at(column))))
            priorColumns.insert(column);
    }
    ReportPeriodCollector collector;
    ReportPeriodCollector own;  // the current column's heading, where it has its own span
    bool currentYearWord = false;
    bool priorWord = chosen.comparison != kNone && chosen.reading != PeriodColumnsReading::MonthBesideYear;
    for (const auto &position : positions) {
        if (position.first >= revenueRow)
            break;
        const QString text = StatementScanText(sheet, position.first, position.second);
        if (text.isEmpty())
            continue;
        currentYearWord = currentYearWord || StartsWithAny(text, {"本年", "全年"});
        priorWord = priorWord || IsPriorHeading(text) || !datedComparison.isEmpty();
        const QString words = StatementPeriodWords(sheet, position.first, position.second);
        if (position.first >= headingRow && priorColumns.contains(position.second)) {
            if (ownPeriod && position.second == chosen.current)
                own.Add(words);
            continue;
        }
        collector.Add(words);
    }
    if (collector.Unusable()) {
        *errorText = StatementProblemMessage(kProblemIncomePeriod);
        return false;
    }
    StatementPeriod period = collector.Period();
    // 截至2024年9月30日 heads the year to that day; beside a month's column
    // (本月数, 本月金额) it dates that month.
    const bool monthColumn = std::any_of(headings.begin(), headings.end(), [](const QString &heading) {
        return StartsWithAny(heading, {"本月", "当月"});
    });
    if (collector.UpToLoneDate() && !monthColumn) {
        const QDate end = collector.Period(true).reportDate;
        period = {QDate(end.year(), 1, 1), end, QDate()};
    }
    if (!period.periodStart.isValid() && !period.reportDate.isValid() && collector.AnnualYear() != 0) {
        // A heading such as 2023年度 names the whole year without a date.
        period.periodStart = QDate(collector.AnnualYear(), 1, 1);
        period.periodEnd = QDate(collector.AnnualYear(), 12, 31);
    }
    // The period is the span the current column covers: a year to date runs
    // from the year's start.
    if (!ColumnPeriod(chosen, collector, own, &period)) {
        *errorText = StatementProblemMessage(kProblemIncomePeriod);
        return false;
    }
    figures->periodStart = period.periodStart;
    figures->periodEnd = period.periodEnd;
    figures->reportDate = period.reportDate;

    // Step 6: annual or interim.
    bool decided = false;
    if (figures->periodStart.isValid()) {
        if (figures->periodStart.year() == figures->periodEnd.year() && figures->periodStart.month() == 1) {
            figures->fullYear = figures->periodEnd.month() == 12;
        } else {
            figures->fullYear = false;
            AppendVavorariLog(kLogInterimIncome);
            decided = true;
        }
    } else if (figures->reportDate.isValid()) {
        // A month's statement read by its year to date (also beside the
        // month, 本月数 | 本年累计数 | 上年同月数) covers the year in December only.
        const bool byYearToDate = chosen.reading == PeriodColumnsReading::YearToDate
                                  || chosen.reading == PeriodColumnsReading::MonthBesideYear;
        figures->fullYear = byYearToDate ? figures->reportDate.month() == 12 : currentYearWord;
    }
    const bool periodFullYear = figures->fullYear;
    // A whole year's period whose figures are its year to date beside the
    // last month (本年累计金额 | 本月金额, as small companies export a year)
    // covers the year without a prior period's heading.
    const bool yearToDate =
        figures->periodStart.isValid() && chosen.reading == PeriodColumnsReading::MonthBesideYear;
    if (!decided) {
        if (figures->fullYear && !priorWord && !yearToDate) {
            figures->fullYear = false;
            AppendVavorariLog(kLogInterimIncome);
        } else {
            AppendVavorariLog(figures->fullYear ? kLogAnnualIncome : kLogInterimIncome);
        }
    }

    // Step 7: the current and the comparison column from the headings.
    const bool columnsChosen = meaningRead || !datedCurrent.isEmpty();
    int currentColumn = datedCurrent.isEmpty() ? chosen.current : datedCurrent.first();
    int comparisonColumn = datedCurrent.isEmpty() ? chosen.comparison : datedComparison.first();
    if (columnsChosen) {
        figures->currentLabel = headings.at(currentColumn);
        figures->comparisonLabel = comparisonColumn == kNone ? QString() : headings.at(comparisonColumn);
        figures->comparisonCumulative = chosen.reading == PeriodColumnsReading::MonthBesideYear;
    }
    for (int column = 0; !columnsChosen && column < sheet.LastColumn(); ++column) {
        const QString &text = headings.at(column);
        if (text.isEmpty() || IsLabelColumnHeading(text))
            continue;
        if (figures->fullYear) {
            if (StartsWithAny(text, {"本年", "本期", "全年"})) {
                currentColumn = column;
                figures->currentLabel = text;
            } else {
                comparisonColumn = column;
                figures->comparisonLabel = text;
            }
            if (currentColumn != kNone && comparisonColumn != kNone
                && NamesMonth(figures->comparisonLabel)
                && figures->currentLabel.contains(QStringLiteral("累计"))) {
                std::swap(currentColumn, comparisonColumn);
                std::swap(figures->currentLabel, figures->comparisonLabel);
                figures->comparisonCumulative = true;
            }
        } else if (StartsWithMonthWord(text)) {
            currentColumn = column;
            figures->currentLabel = text;
        } else if (IsMonthHeading(text)) {
            // By month (1月 … 12月 beside 合计): the latest month with a
            // revenue is the month beside the year to date.
            double amount = 0.0;
            if (ReadStatementAmount(StatementScanText(sheet, revenueRow, column), &amount) == StatementAmount::Number
                && amount != 0.0) {
                currentColumn = column;
                figures->currentLabel = text;
            }
        } else {
            comparisonColumn = column;
            figures->comparisonLabel = text;
            if (ContainsAny(text, {"累计", "合计"}))
                figures->comparisonCumulative = true;
        }
    }
    // An income statement of its current amounts alone (a company's first
    // year printed without its empty comparison column) reads with the
    // comparison empty, as a first year's empty column does.
    const int alone = columnsChosen ? kNone : CurrentColumnAlone(sheet, headings, rows);
    if (alone != kNone) {
        currentColumn = alone;
        comparisonColumn = kNone;
        figures->currentLabel = headings.at(alone);
        figures->comparisonLabel.clear();
        figures->comparisonCumulative = false;
        figures->fullYear = periodFullYear;
    }
    if (currentColumn == kNone)
        return Fail(errorText, kProblemNoCurrentColumn, kLogIncomeMissingCurrent);
    if (comparisonColumn == kNone && alone == kNone)
        return Fail(errorText, kProblemNoComparisonColumn, kLogIncomeMissingPrevious);

    // Step 8: headings one column off their amounts (merged header cells):
    // the heading's column holds no amount where an unheaded neighbour does.
    // Columns of line numbers or account codes hold no amounts, and a
    // column headed as an amount column but empty stays empty (a company in
    // its first year has no comparison).
    QSet<int> labelColumns;
    for (int row = headingRow; row < revenueRow; ++row) {
        for (int column = 0; column < sheet.LastColumn(); ++column) {
            if (IsLabelColumnHeading(StatementScanText(sheet, row, column)))
                labelColumns.insert(column);
        }
    }
    QList<int> numberColumns;
    for (int column = 0; column < sheet.LastColumn(); ++column) {
        if (labelColumns.contains(column))
            continue;
        for (const IncomeLine line : KeyLines()) {
            double amount = 0.0;
            const int row = rows[int(line)];
            if (row != kNone && ReadStatementCell(sheet, row, column, &amount) == StatementAmount::Number) {
                numberColumns.append(column);
                break;
            }
        }
    }
    const int headedCurrent = currentColumn;
    const int headedComparison = comparisonColumn;
    if (alone == kNone && (!numberColumns.contains(currentColumn) || !numberColumns.contains(comparisonColumn))) {
        const int newCurrent = Nearest(numberColumns, currentColumn, kNone);
        const int newComparison = Nearest(numberColumns, comparisonColumn, newCurrent);
        if (newCurrent != kNone && newComparison != kNone) {
            currentColumn = newCurrent;
            comparisonColumn = newComparison;
        }
    }

    // Step 9: the company above the headings, the unit above the first line
    // (金额（千元） heads the amounts), then the amounts.
    StatementUnitCollector units;
    StatementIssuer issuer;
    for (const auto &position : positions) {
        const int row = position.first;
        if (row >= revenueRow)
            break;
        const QString text = StatementScanText(sheet, row, position.second);
        if (text.isEmpty())
            continue;
        if (row < headingRow && issuer.Add(row, StatementCellText(sheet, row, position.second)))
            figures->companyName = issuer.Name() == QLatin1String("***") ? QString() : issuer.Name();
        units.Add(text);
    }
    units.AddSheetName(sheet.Name());
    QList<StatementCellUnit> cellUnits;
    if (!ReadIncomeAmounts(sheet, rows, currentColumn, comparisonColumn, figures, &cellUnits, errorText)
        || !StatementCellUnitsAgree(QStringLiteral("利润表"), cellUnits, units, errorText))
        return false;
    // A repair that breaks the statement's own identities where the headed
    // columns keep them, the current one holding amounts, was wrong (an
    // unheaded column of line numbers taken for an empty comparison).
    if (!figures->identityBreaks.isEmpty()
        && (currentColumn != headedCurrent || comparisonColumn != headedComparison)) {
        StatementFigures headed = *figures;
        QList<StatementCellUnit> headedUnits;
        QString headedError;
        const auto holdsAmounts = [&headed] {
            return std::any_of(headed.lines.begin(), headed.lines.end(),
                               [](const IncomeLineAmounts &line) { return line.current != 0.0; });
        };
        if (ReadIncomeAmounts(sheet, rows, headedCurrent, headedComparison, &headed, &headedUnits, &headedError)
            && headed.identityBreaks.isEmpty() && holdsAmounts()
            && StatementCellUnitsAgree(QStringLiteral("利润表"), headedUnits, units, &headedError))
            *figures = headed;
    }
    // A statement read in half (its later page lost, a print cut short) is
    // said, never read as if whole; one without figures is the caller's to say.
    if (netRow == kNone && !StatementFiguresAreZero(*figures)) {
        int last = kNone;
        for (int line = 0; line < kIncomeLineCount; ++line) {
            if (rows[line] != kNone && (last == kNone || rows[line] > rows[last]))
                last = line;
        }
        *errorText = IncompleteIncomeStatementText(last == kNone ? QString() : names[last])
                     + QStringLiteral("，报表不完整，未导入。请选择包含完整利润表的文件（PDF 须含报表的全部页）。");
        return false;
    }
    // Step 10: amounts in 千元 or 亿元 are kept in 元 or 万元.
    double factor = 1.0;
    if (!units.Decide(QStringLiteral("利润表"), &figures->unit, &factor, errorText))
        return false;
    if (factor != 1.0)
        ScaleStatementAmounts(*figures, factor, figures->unit);
    return true;
}
