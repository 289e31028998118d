#include "vavorari/statement_import/income_statement_extraction.h"

#include "vavorari/import/amount_heading_period.h"
#include "vavorari/import/text_box.h"
#include "vavorari/statement/statement_form.h"
#include "vavorari/statement/statement_identity_check.h"
#include "vavorari/statement/statement_line_name.h"
#include "vavorari/statement/statement_problem_message.h"
#include "vavorari/statement_import/income_period_columns.h"
#include "vavorari/statement_import/income_statement_amounts.h"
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
#include <iterator>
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

int CutLineOf(const QString &text, bool *cityTax);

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
    return CutLineOf(text, cityTax);
}

// A print cuts a long name at its cell's edge (主营业务税金及附): the line of
// the names the forms print that it begins, where they all name one.
int CutLineOf(const QString &text, bool *cityTax)
{
    constexpr int kShortestCut = 6;
    const QString canon = ReadStatementLineName(text).canon;
    if (canon.size() < kShortestCut)
        return kNone;
    static const QStringList names = [] {
        QStringList all;
        for (const StatementForm &form : StatementForms()) {
            for (const StatementFormLine &line : form.lines)
                all << (form.statement == QStringLiteral("利润表") ? line.names : QStringList());
        }
        all.sort();
        all.removeDuplicates();
        return all;
    }();
    int found = kNone;
    bool city = false;
    for (auto at = std::lower_bound(names.cbegin(), names.cend(), canon); at != names.cend() && at->startsWith(canon);
         ++at) {
        if (at->size() == canon.size())
            continue;
        const int line = LineOf(*at, &city);
        if (line == kNone || (found != kNone && line != found))
            return kNone;
        found = line;
    }
    *cityTax = *cityTax || (found != kNone && city);
    return found;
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
    // A month alone under a heading (本月数 over 2024年11月) is that heading's
    // span, as other dated spans are; a day heads a column of its own.
    const auto day = [](const QString &text) {
        bool month = false;
        return DateOnlyHeading(text, &month).isValid() && !month;
    };
    for (int row = headingRow + 1; row < revenueRow; ++row) {
        for (int column = 0; column < sheet.LastColumn(); ++column) {
            const QString text = StatementScanText(sheet, row, column);
            const QString &above = headings.at(column);
            if (StartsWithAny(text, {"本年", "全年"}) || StartsWithMonthWord(text) || IsPriorHeading(text)
                || day(text) || HeadingSpanOfWords(text) != HeadingSpan::None
                || (IsDatedSpanHeading(text) && CellHeadingSpan(above) == HeadingSpan::None && !day(above)))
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

} // namespace

namespace {

// What the extraction has read of the sheet, step by step.
struct IncomeSheet
{
    explicit IncomeSheet(const WorkbookSheet &read)
        : sheet(read), positions(read.CellPositions()),
          heading(ReadStatementHeadingRows(read, StatementSheetKind::IncomeStatement)), headingRow(heading.label)
    {
        rows.fill(kNone);
        std::copy_if(positions.begin(), positions.end(), std::back_inserter(lines),
                     [this](const QPair<qint32, qint32> &position) { return position.first >= heading.end; });
    }

    const WorkbookSheet &sheet;
    const QVector<QPair<qint32, qint32>> positions;
    // As the extents read them: the heading rows, and the statement's lines
    // under them (the cells the line rows are found in).
    const StatementHeadingRows heading;
    const int headingRow;
    QVector<QPair<qint32, qint32>> lines;
    IncomeLineRows rows;                           // of the 24 lines
    std::array<QString, kIncomeLineCount> names;   // as printed
    // The amount columns by their headings: by their years alone, or by
    // what their words mean.
    QList<int> datedCurrent;
    QList<int> datedComparison;
    QList<int> datedOlder;  // a third year's, which dates nothing of this statement
    QVector<QString> headings;
    PeriodColumns chosen;
    bool currentYearWord = false;  // 本年, 全年 above the first line
    bool priorWord = false;        // 上年, 上期 … above it, or a comparison by meaning
    int current = kNone;
    int comparison = kNone;
    bool alone = false;  // a statement of its current amounts alone

    int Row(IncomeLine line) const { return rows[int(line)]; }
    int &Row(IncomeLine line) { return rows[int(line)]; }
};

// Step 1: each line's row, of the lines under the heading rows. A line is
// read once: a row naming it again (a draft's 净利润 under the statement)
// replaces nothing. Step 2: a 利润总额 above a net profit found above it.
// Step 3: the older 主营业务 spellings.
void FindLineRows(IncomeSheet &in, bool *cityTax)
{
    for (const auto &position : in.lines) {
        const QString text = StatementScanText(in.sheet, position.first, position.second);
        if (text.isEmpty())
            continue;
        const int line = LineOf(text, cityTax);
        // A group's 营业总收入 lists a financial business's 利息收入 too; the
        // analysis reads 财务费用's parts, printed after it.
        const bool financeParts = line == int(IncomeLine::InterestIncome) || line == int(IncomeLine::InterestExpense);
        const int finance = in.Row(IncomeLine::FinanceExpenses);
        if (line != kNone && (in.rows[line] == kNone || (financeParts && finance != kNone && in.rows[line] < finance))) {
            in.rows[line] = position.first;
            in.names[line] = text;
        }
    }
    const int netRow = in.Row(IncomeLine::NetProfit);
    int &totalRow = in.Row(IncomeLine::TotalProfit);
    if (totalRow != kNone && netRow != kNone && netRow < totalRow) {
        for (const auto &position : in.lines) {
            if (position.first < netRow
                && StatementScanText(in.sheet, position.first, position.second).contains(QStringLiteral("利润总额")))
                totalRow = position.first;
        }
    }
    int &revenueRow = in.Row(IncomeLine::Revenue);
    int &costRow = in.Row(IncomeLine::CostOfRevenue);
    if (revenueRow == kNone || costRow == kNone) {
        for (const auto &position : in.lines) {
            const QString text = StatementScanText(in.sheet, position.first, position.second);
            if (text.contains(QStringLiteral("主营业务收入")))
                revenueRow = position.first;
            else if (text.contains(QStringLiteral("主营业务成本")))
                costRow = position.first;
        }
    }
}

// The amount columns by their headings, decided once: an audited report's
// years alone (2023年度 beside 2022年度, also on a row under 金额 merged
// over them) first, else what the headings' words mean.
bool ReadColumnHeadings(IncomeSheet &in, QString *errorText)
{
    const int linesRow = in.heading.end;
    DatedHeadings dated = DatedHeadings::None;
    int row = in.headingRow;
    for (; row < linesRow && dated == DatedHeadings::None; ++row)
        dated = ReadDatedHeadingRow(
            in.sheet, row, &in.datedCurrent, &in.datedComparison,
            // A span of months (2024年7-9月 beside 2024年1-9月) is read by
            // the months it covers, which its last day alone does not tell.
            [](const QString &text) {
                return StartsWithAny(text, {"本年", "全年"}) || StartsWithMonthWord(text) || IsPriorHeading(text)
                       || (IsDatedSpanHeading(text) && !MonthSpanHeadingWords(text).isEmpty());
            },
            &in.datedOlder);
    if (dated == DatedHeadings::Undecided) {
        *errorText = QStringLiteral("利润表解析失败。") + UndecidedDatedHeadingsText(in.sheet, row - 1, false);
        return false;
    }
    in.headings = AmountHeadings(in.sheet, in.headingRow, linesRow);
    ReportPeriodCollector title;
    for (const auto &position : in.positions) {
        if (position.first >= in.headingRow)
            break;
        title.Add(StatementPeriodWords(in.sheet, position.first, position.second));
    }
    if (dated == DatedHeadings::None)
        in.chosen = ReadPeriodColumns(
            in.headings, [&in](int column) { return HoldsAmounts(in.sheet, in.rows, column); },
            title.Unusable() ? QDate() : EndOf(title));
    if (in.chosen.reading == PeriodColumnsReading::Undecided) {
        *errorText = QStringLiteral("利润表解析失败。金额列表头的期间无法区分本期和上期（没有同一期间的本年与上年），"
                                    "请核对表头中的期间。");
        return false;
    }
    return true;
}

// Step 5: the period from the texts above the first line. A date in the
// comparison column's heading (上期金额(2022年1-12月), or under it) is that
// column's period, not the statement's; where the meanings decided the
// columns, so is the date of every column but the current.
bool ReadPeriod(IncomeSheet &in, StatementFigures *figures, QString *errorText)
{
    const PeriodColumns &chosen = in.chosen;
    const int linesRow = in.heading.end;
    const bool meaningRead = chosen.reading != PeriodColumnsReading::None;
    const bool ownPeriod = chosen.reading == PeriodColumnsReading::YearToDate
                           || chosen.reading == PeriodColumnsReading::DatedSpans;
    QSet<int> priorColumns(in.datedComparison.begin(), in.datedComparison.end());
    for (const int column : qAsConst(in.datedOlder))
        priorColumns.insert(column);
    for (int row = in.headingRow; row < linesRow && !meaningRead; ++row) {
        for (int column = 0; column < in.sheet.LastColumn(); ++column) {
            if (IsPriorHeading(StatementScanText(in.sheet, row, column)))
                priorColumns.insert(column);
        }
    }
    for (int column = 0; column < in.headings.size() && meaningRead; ++column) {
        if ((column != chosen.current || ownPeriod)
            && (CellHeadingSpan(in.headings.at(column)) != HeadingSpan::None || IsDatedSpanHeading(in.headings.at(column))))
            priorColumns.insert(column);
    }
    ReportPeriodCollector collector;
    ReportPeriodCollector own;  // the current column's heading, where it has its own span
    QStringList periodTexts;  // the headings and title lines naming a year, for a refusal
    QStringList headingTexts;  // the heading row's
    in.priorWord = chosen.comparison != kNone && chosen.reading != PeriodColumnsReading::MonthBesideYear;
    for (const auto &position : in.positions) {
        if (position.first >= linesRow)
            break;
        const QString text = StatementScanText(in.sheet, position.first, position.second);
        if (text.isEmpty())
            continue;
        if (SaysYear(text))
            periodTexts << text;
        if (position.first == in.headingRow)
            headingTexts << text;
        in.currentYearWord = in.currentYearWord || StartsWithAny(text, {"本年", "全年"});
        in.priorWord = in.priorWord || IsPriorHeading(text) || !in.datedComparison.isEmpty();
        // A column headed by its year alone covers that year; by a month
        // (2024-12, as sites head a report) it is dated that month's end, as
        // a day heading is. 2024年12月 stays the month's span it was read as.
        // A span of months (2024.1-9) covers them from its first.
        const int year = position.first >= in.headingRow ? YearAloneHeading(text) : 0;
        const QString span = position.first >= in.headingRow && year == 0 ? MonthSpanHeadingWords(text) : QString();
        const QDate month = position.first >= in.headingRow && year == 0 && span.isEmpty() && !IsDatedSpanHeading(text)
                                ? DateOnlyHeading(text)
                                : QDate();
        const QString words = year != 0        ? QStringLiteral("%1年度").arg(year)
                              : !span.isEmpty() ? span
                              : month.isValid() ? month.toString(Qt::ISODate)
                                                : StatementPeriodWords(in.sheet, position.first, position.second);
        if (position.first >= in.headingRow && priorColumns.contains(position.second)) {
            if (ownPeriod && position.second == chosen.current)
                own.Add(words);
            continue;
        }
        collector.Add(words);
    }
    if (collector.Unusable()) {
        *errorText = PeriodHeadingsRefusal(false, periodTexts, headingTexts);
        return false;
    }
    StatementPeriod period = collector.Period();
    // 截至2024年9月30日 heads the year to that day; beside a month's column
    // (本月数, 本月金额) it dates that month.
    const bool monthColumn = std::any_of(in.headings.begin(), in.headings.end(), [](const QString &heading) {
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
        *errorText = PeriodHeadingsRefusal(false, periodTexts, headingTexts);
        return false;
    }
    figures->periodStart = period.periodStart;
    figures->periodEnd = period.periodEnd;
    figures->reportDate = period.reportDate;
    return true;
}

// Step 6: annual or interim, logged. Returns whether the period alone
// covers the whole year (before its headings are asked).
bool DecideYear(const IncomeSheet &in, StatementFigures *figures)
{
    const PeriodColumns &chosen = in.chosen;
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
        figures->fullYear = byYearToDate ? figures->reportDate.month() == 12 : in.currentYearWord;
    }
    const bool periodFullYear = figures->fullYear;
    // A whole year's period whose figures are its year to date beside the
    // last month (本年累计金额 | 本月金额, as small companies export a year)
    // covers the year without a prior period's heading.
    const bool yearToDate =
        figures->periodStart.isValid() && chosen.reading == PeriodColumnsReading::MonthBesideYear;
    if (!decided) {
        if (figures->fullYear && !in.priorWord && !yearToDate) {
            figures->fullYear = false;
            AppendVavorariLog(kLogInterimIncome);
        } else {
            AppendVavorariLog(figures->fullYear ? kLogAnnualIncome : kLogInterimIncome);
        }
    }
    return periodFullYear;
}

// Step 7: the current and the comparison column: as their headings'
// years or meanings decided, else by the words of each heading. An income
// statement of its current amounts alone (a company's first year printed
// without its empty comparison column) reads with the comparison empty,
// as a first year's empty column does.
bool ChooseColumns(IncomeSheet &in, StatementFigures *figures, bool periodFullYear, QString *errorText)
{
    const PeriodColumns &chosen = in.chosen;
    const QVector<QString> &headings = in.headings;
    const bool columnsChosen = chosen.reading != PeriodColumnsReading::None || !in.datedCurrent.isEmpty();
    in.current = in.datedCurrent.isEmpty() ? chosen.current : in.datedCurrent.first();
    in.comparison = in.datedCurrent.isEmpty() ? chosen.comparison : in.datedComparison.first();
    if (columnsChosen) {
        figures->currentLabel = YearAloneLabel(headings.at(in.current), false);
        figures->comparisonLabel = in.comparison == kNone ? QString() : YearAloneLabel(headings.at(in.comparison), false);
        figures->comparisonCumulative = chosen.reading == PeriodColumnsReading::MonthBesideYear;
    }
    for (int column = 0; !columnsChosen && column < in.sheet.LastColumn(); ++column) {
        const QString &text = headings.at(column);
        if (text.isEmpty() || IsLabelColumnHeading(text))
            continue;
        if (figures->fullYear) {
            if (StartsWithAny(text, {"本年", "本期", "全年"})) {
                in.current = column;
                figures->currentLabel = text;
            } else {
                in.comparison = column;
                figures->comparisonLabel = text;
            }
            if (in.current != kNone && in.comparison != kNone && NamesMonth(figures->comparisonLabel)
                && figures->currentLabel.contains(QStringLiteral("累计"))) {
                std::swap(in.current, in.comparison);
                std::swap(figures->currentLabel, figures->comparisonLabel);
                figures->comparisonCumulative = true;
            }
        } else if (StartsWithMonthWord(text)) {
            in.current = column;
            figures->currentLabel = text;
        } else if (IsMonthHeading(text)) {
            // By month (1月 … 12月 beside 合计): the latest month with a
            // revenue is the month beside the year to date.
            double amount = 0.0;
            if (ReadStatementAmount(StatementScanText(in.sheet, in.Row(IncomeLine::Revenue), column), &amount)
                    == StatementAmount::Number
                && amount != 0.0) {
                in.current = column;
                figures->currentLabel = text;
            }
        } else {
            in.comparison = column;
            figures->comparisonLabel = text;
            if (ContainsAny(text, {"累计", "合计"}))
                figures->comparisonCumulative = true;
        }
    }
    const int alone = columnsChosen ? kNone : CurrentColumnAlone(in.sheet, headings, in.rows);
    in.alone = alone != kNone;
    if (in.alone) {
        in.current = alone;
        in.comparison = kNone;
        figures->currentLabel = headings.at(alone);
        figures->comparisonLabel.clear();
        figures->comparisonCumulative = false;
        figures->fullYear = periodFullYear;
    }
    if (in.current == kNone)
        return Fail(errorText, kProblemNoCurrentColumn, kLogIncomeMissingCurrent);
    if (in.comparison == kNone && !in.alone)
        return Fail(errorText, kProblemNoComparisonColumn, kLogIncomeMissingPrevious);
    return true;
}

// Step 8: headings one column off their amounts (merged header cells): the
// heading's column holds no amount where an unheaded neighbour does.
// Columns of line numbers or account codes hold no amounts, and a column
// headed as an amount column but empty stays empty (a company in its first
// year has no comparison).
void RepairColumns(IncomeSheet &in)
{
    const QSet<int> &labelColumns = in.heading.labelColumns;
    QList<int> numberColumns;
    for (int column = 0; column < in.sheet.LastColumn(); ++column) {
        if (labelColumns.contains(column))
            continue;
        for (const IncomeLine line : KeyLines()) {
            double amount = 0.0;
            const int row = in.Row(line);
            if (row != kNone && ReadStatementCell(in.sheet, row, column, &amount) == StatementAmount::Number) {
                numberColumns.append(column);
                break;
            }
        }
    }
    if (in.alone || (numberColumns.contains(in.current) && numberColumns.contains(in.comparison)))
        return;
    const int newCurrent = Nearest(numberColumns, in.current, kNone);
    const int newComparison = Nearest(numberColumns, in.comparison, newCurrent);
    if (newCurrent != kNone && newComparison != kNone) {
        in.current = newCurrent;
        in.comparison = newComparison;
    }
}

// Step 9: the company above the headings, the unit above the first line
// (金额（千元） heads the amounts) and in the sheet's name.
StatementUnitCollector ReadHead(const IncomeSheet &in, StatementFigures *figures)
{
    StatementUnitCollector units;
    StatementIssuer issuer;
    for (const auto &position : in.positions) {
        const int row = position.first;
        if (row >= in.heading.end)
            break;
        const QString text = StatementScanText(in.sheet, row, position.second);
        if (text.isEmpty())
            continue;
        if (row < in.headingRow && issuer.Add(row, StatementCellText(in.sheet, row, position.second)))
            figures->companyName = issuer.Name() == QLatin1String("***") ? QString() : issuer.Name();
        units.Add(text);
    }
    units.AddSheetName(in.sheet.Name());
    return units;
}

// The amounts of the chosen columns. A repair that breaks the statement's
// own identities where the headed columns keep them, the current one
// holding amounts, was wrong (an unheaded column of line numbers taken for
// an empty comparison): the headed columns are read.
bool ReadAmounts(const IncomeSheet &in, int headedCurrent, int headedComparison, StatementUnitCollector &units,
                 StatementFigures *figures, QString *errorText)
{
    QList<StatementCellUnit> cellUnits;
    figures->statedUnit = units.Unit();
    if (!ReadIncomeAmounts(in.sheet, in.rows, in.current, in.comparison, figures, &cellUnits, errorText)
        || !units.TakeCellUnits(QStringLiteral("利润表"), cellUnits, errorText)
        || !StatementCellUnitsAgree(QStringLiteral("利润表"), cellUnits, units, errorText))
        return false;
    figures->statedUnit = units.Unit();
    if (figures->identityBreaks.isEmpty() || (in.current == headedCurrent && in.comparison == headedComparison))
        return true;
    StatementFigures headed = *figures;
    QList<StatementCellUnit> headedUnits;
    QString headedError;
    const auto holdsAmounts = [&headed] {
        return std::any_of(headed.lines.begin(), headed.lines.end(),
                           [](const IncomeLineAmounts &line) { return line.current != 0.0; });
    };
    if (ReadIncomeAmounts(in.sheet, in.rows, headedCurrent, headedComparison, &headed, &headedUnits, &headedError)
        && headed.identityBreaks.isEmpty() && holdsAmounts()
        && StatementCellUnitsAgree(QStringLiteral("利润表"), headedUnits, units, &headedError))
        *figures = headed;
    return true;
}

// A statement read in half (its later page lost, a print cut short) is
// said, never read as if whole: its last line read names where it stops.
QString HalfReadRefusal(const IncomeSheet &in)
{
    int last = kNone;
    for (int line = 0; line < kIncomeLineCount; ++line) {
        if (in.rows[line] != kNone && (last == kNone || in.rows[line] > in.rows[last]))
            last = line;
    }
    return IncompleteIncomeStatementText(last == kNone ? QString() : in.names[last])
           + QStringLiteral("，报表不完整，未导入。请选择包含完整利润表的文件（PDF 须含报表的全部页）。");
}

} // namespace

bool ExtractIncomeStatement(const WorkbookSheet &sheet, StatementFigures *figures, QString *errorText)
{
    IncomeSheet in(sheet);
    FindLineRows(in, &figures->hasCityTaxLine);
    const int revenueRow = in.Row(IncomeLine::Revenue);
    const int costRow = in.Row(IncomeLine::CostOfRevenue);
    if (revenueRow == kNone || costRow == kNone) {
        const quint32 problem = revenueRow == kNone && costRow == kNone ? kProblemNoRevenueAndCostRows
                                : revenueRow == kNone                  ? kProblemNoRevenueRow
                                                                       : kProblemNoCostRow;
        return Fail(errorText, problem, kLogIncomeMissingAmounts);
    }
    // Step 4.
    if (in.headingRow == kNone)
        return Fail(errorText, kProblemNoItemColumn, kLogIncomeMissingHeading);
    if (!ReadColumnHeadings(in, errorText) || !ReadPeriod(in, figures, errorText))
        return false;
    const bool periodFullYear = DecideYear(in, figures);
    if (!ChooseColumns(in, figures, periodFullYear, errorText))
        return false;
    const int headedCurrent = in.current;
    const int headedComparison = in.comparison;
    RepairColumns(in);
    StatementUnitCollector units = ReadHead(in, figures);
    if (!ReadAmounts(in, headedCurrent, headedComparison, units, figures, errorText))
        return false;
    QList<int> unread;
    int firstAmountColumn = in.comparison == kNone ? in.current : std::min(in.current, in.comparison);
    for (const int column : qAsConst(in.datedOlder)) {
        if (column != in.current && column != in.comparison) {
            unread << column;
            firstAmountColumn = std::min(firstAmountColumn, column);
        }
    }
    if (!CheckUnreadColumns(in.sheet, in.rows, unread, in.headings, firstAmountColumn, errorText))
        return false;
    // One without figures is the caller's to say.
    if (in.Row(IncomeLine::NetProfit) == kNone && !StatementFiguresAreZero(*figures)) {
        *errorText = HalfReadRefusal(in);
        return false;
    }
    // Step 10: amounts in 千元 or 亿元 are kept in 元 or 万元.
    double factor = 1.0;
    if (!units.Decide(QStringLiteral("利润表"), &figures->unit, &factor, errorText))
        return false;
    figures->statedUnit = units.Unit();
    if (factor != 1.0)
        ScaleStatementAmounts(*figures, factor, figures->unit);
    return true;
}
