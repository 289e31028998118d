#include "vavorari/statement_import/statement_set_choice.h"

#include "vavorari/statement/statement_print_evidence.h"
#include "vavorari/statement/statement_problem_message.h"
#include "vavorari/statement_import/balance_sheet_extraction.h"
#include "vavorari/statement_import/statement_company_columns.h"
#include "vavorari/statement_import/income_statement_extraction.h"
#include "vavorari/statement_import/report_period.h"
#include "vavorari/statement_import/statement_import.h"
#include "vavorari/statement_import/statement_issuer.h"
#include "vavorari/statement_import/statement_unit.h"

#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Whose statements a sheet holds: the group's, the parent company's alone,
// or neither said.
using Scope = StatementScope;

Scope ScopeOf(const QString &text)
{
    if (text.contains(QStringLiteral("母公司")) || text.contains(QStringLiteral("本公司")))
        return Scope::Parent;
    if (text.contains(QStringLiteral("合并")))
        return Scope::Group;
    return Scope::Unsaid;
}

// The scope a statement's own title says: its name with the scope right
// before it or in brackets after it (合并资产负债表, 公司利润表,
// 资产负债表（母公司）, 利润表（本公司）（续）, 合并利润表（本月）), the company or the date
// perhaps before them, its unit in brackets aside (合并利润表（单位：元）). A
// sentence that names statements is no title: an audit opinion above the
// first statement lists "…包括2024年12月31日的合并及母公司资产负债表…".
Scope TitleScope(const QString &text)
{
    static const QRegularExpression title(
        QStringLiteral("^(?:[^，。；、：:,;]*?(?:公司|年度|年|月|日)){0,1}?(合并|母公司|本公司|公司)?"
                       "(?:资产负债表|利润表|损益表)(?:[(（](合并|母公司|本公司|公司)[)）])?(?:[(（](?:本月|当月|本年累计|累计)[)）])?"
                       "(?:[(（]续[)）])?$"));
    const QRegularExpressionMatch match = title.match(WithoutStatementUnitRemark(text));
    const QString before = match.captured(1);
    const QString after = match.captured(2);
    if (!match.hasMatch() || before.isEmpty() == after.isEmpty())
        return Scope::Unsaid;  // no scope said, or two
    return before + after == QStringLiteral("合并") ? Scope::Group : Scope::Parent;
}


// How much of its year an income statement's current column covers: its
// month, its year to date, the month beside the year to date (本月数 |
// 本年累计数), another span (a quarter), or nothing said.
enum class Span { Unsaid, Month, YearToDate, MonthBesideYear, Other };

struct ReadStatement
{
    QString sheetName;
    StatementSheetKind kind = StatementSheetKind::None;
    Scope scope = Scope::Unsaid;
    QString company;
    QString columnsOf;               // StatementSheet's
    bool issuer = false;
    FinancialStatementSet balance;   // a balance sheet's part of a set
    StatementFigures income;
    Span span = Span::Unsaid;        // of an income statement
    bool paired = false;
};

bool SaysYearToDate(const QString &text)
{
    return text.contains(QStringLiteral("累计"));
}

bool SaysMonth(const QString &text)
{
    return text.contains(QStringLiteral("本月")) || text.contains(QStringLiteral("当月"));
}

// The span an income statement says it covers: by its sheet's name and its
// title (利润表（本年累计）, 本月), its current column's heading (本月金额,
// 本年累计金额) and its period (a month's range, a range from 1 January);
// Other where they disagree or name another span.
Span SpanOf(const WorkbookSheet &sheet, const StatementFigures &figures)
{
    if (figures.comparisonCumulative)
        return Span::MonthBesideYear;
    bool month = false;
    bool year = false;
    QStringList titles{sheet.Name()};
    for (const auto &position : sheet.CellPositions()) {
        const QString text = StatementScanText(sheet, position.first, position.second);
        if (StatementTableBegins(text))
            break;
        if (text.contains(QStringLiteral("利润表")) || text.contains(QStringLiteral("损益表")))
            titles << text;
    }
    for (const QString &title : titles) {
        month = month || SaysMonth(title);
        year = year || SaysYearToDate(title);
    }
    const QString &label = figures.currentLabel;
    month = month || label.startsWith(QStringLiteral("本月")) || label.startsWith(QStringLiteral("当月"));
    year = year || SaysYearToDate(label) || label.startsWith(QStringLiteral("本年"));
    const QDate start = figures.periodStart;
    const QDate end = figures.periodEnd;
    if (start.isValid() && end.isValid()) {
        const bool fromJanuary = start.year() == end.year() && start.month() == 1 && start.day() == 1;
        const bool oneMonth = start.year() == end.year() && start.month() == end.month() && start.day() == 1
                              && end.day() == end.daysInMonth();
        if (!fromJanuary && !oneMonth)
            return Span::Other;
        // January's month is its year to date: the range says neither.
        month = month || (oneMonth && !fromJanuary);
        year = year || (fromJanuary && !oneMonth);
    }
    if (month && year)
        return Span::Other;
    return month ? Span::Month : year ? Span::YearToDate : Span::Unsaid;
}

StatementPeriod PeriodOf(const ReadStatement &statement)
{
    if (statement.kind == StatementSheetKind::BalanceSheet)
        return {statement.balance.periodStart, statement.balance.periodEnd, statement.balance.reportDate};
    return {statement.income.periodStart, statement.income.periodEnd, statement.income.reportDate};
}

QDate EndOf(const StatementPeriod &period)
{
    return period.periodEnd.isValid() ? period.periodEnd : period.reportDate;
}

bool Read(const StatementSheet &sheet, ReadStatement *out, QString *errorText)
{
    out->sheetName = sheet.sheet.Name();
    out->kind = sheet.kind;
    out->scope = StatementSheetScope(sheet.sheet);
    // A company's columns of a statement of several are that company's, its
    // name perhaps only in their headings.
    out->company = sheet.columnsOf.isEmpty() ? DetectStatementCompany(sheet.sheet) : sheet.columnsOf;
    out->columnsOf = sheet.columnsOf;
    out->issuer = sheet.issuer;
    QString error;
    if (sheet.kind == StatementSheetKind::BalanceSheet) {
        if (!ExtractBalanceSheet(sheet.sheet, &out->balance, &error) || out->balance.items.isEmpty()) {
            *errorText = error.isEmpty() ? StatementProblemMessage(kProblemNoBalanceItems) : error;
            return false;
        }
        out->balance.companyName = StatementSheetCompany(sheet, out->balance.companyName);
        out->balance.readNotes << sheet.readNotes;
        return true;
    }
    if (!ExtractIncomeStatement(sheet.sheet, &out->income, &error) || StatementFiguresAreZero(out->income)) {
        *errorText = error.isEmpty() ? StatementProblemMessage(kProblemNoIncomeAmounts) : error;
        return false;
    }
    out->income.companyName = StatementSheetCompany(sheet, out->income.companyName);
    out->income.readNotes << sheet.readNotes;
    out->span = SpanOf(sheet.sheet, out->income);
    return true;
}

StatementWays &WaysOf(ReadStatement &statement)
{
    return statement.kind == StatementSheetKind::BalanceSheet ? statement.balance.ways : statement.income.ways;
}

QList<StatementIdentityBreak> &IdentityBreaksOf(ReadStatement &statement)
{
    return statement.kind == StatementSheetKind::BalanceSheet ? statement.balance.identityBreaks
                                                              : statement.income.identityBreaks;
}

} // namespace

QHash<QString, int> FileWays(const QList<StatementWays> &statements, QSet<QString> *twoWays)
{
    // By kind: the ways read, by the statements whose own sums decide it,
    // and the print's own ways.
    QHash<QString, QVector<int>> decided;
    QHash<QString, QVector<int>> read;
    QHash<QString, QVector<int>> own;
    for (const StatementWays &ways : statements) {
        for (auto way = ways.read.cbegin(); way != ways.read.cend(); ++way) {
            read[way.key()].append(way.value());
            if (!ways.undecided.contains(way.key()))
                decided[way.key()].append(way.value());
            if (ways.own.contains(way.key()))
                own[way.key()].append(ways.own.value(way.key()));
        }
    }
    QHash<QString, int> file;
    for (auto kind = read.cbegin(); kind != read.cend(); ++kind) {
        const QVector<int> &votes = decided.contains(kind.key()) ? decided.value(kind.key()) : kind.value();
        const QVector<int> &owns = own.value(kind.key());
        // The most votes; of ways voted alike, the print's own of the most
        // statements; ways alike in both leave the file without a reading.
        const auto score = [&](int w) { return qMakePair(votes.count(w), owns.count(w)); };
        int best = votes.first();
        bool tied = false;
        for (const int way : votes) {
            if (way != best && score(way) == score(best))
                tied = true;
            if (score(way) > score(best)) {
                best = way;
                tied = false;
            }
        }
        if (tied && twoWays)
            twoWays->insert(kind.key());
        if (!tied)
            file.insert(kind.key(), best);
    }
    return file;
}

QList<StatementIdentityBreak> BreaksReadAgain(const QList<StatementIdentityBreak> &first,
                                              const QList<StatementIdentityBreak> &again)
{
    QList<StatementIdentityBreak> breaks = again;
    for (const StatementIdentityBreak &found : first) {
        if (!found.twoWays.isEmpty())
            breaks << found;
    }
    return breaks;
}

bool ReadsOtherwise(const StatementWays &ways, const QHash<QString, int> &file)
{
    for (auto way = ways.read.cbegin(); way != ways.read.cend(); ++way) {
        if (file.value(way.key(), way.value()) != way.value())
            return true;
    }
    return false;
}

QList<StatementIdentityBreak> TwoWaysBreaks(const StatementWays &ways, const QSet<QString> &twoWays,
                                            const QString &statement)
{
    QList<StatementIdentityBreak> breaks;
    for (const QString &either : twoWays) {
        const QStringList names = ways.names.value(either);
        if (names.isEmpty())
            continue;
        StatementIdentityBreak found;
        found.statement = statement;
        found.twoWays = names;
        breaks << found;
    }
    return breaks;
}

namespace {

// A file is printed by one program one way: each kind of lines printed
// either way is read alike in all its balance sheets, and alike in all its
// income statements (FileWays). A statement that read a kind otherwise is
// read again the file's way, and where it then breaks, the break names its
// lines.
bool OneWayPerKind(const QList<StatementSheet> &sheets, QList<ReadStatement> *statements, QString *errorText)
{
    for (const StatementSheetKind kind : {StatementSheetKind::BalanceSheet, StatementSheetKind::IncomeStatement}) {
        QList<StatementWays> read;
        for (ReadStatement &statement : *statements) {
            if (statement.kind == kind)
                read << WaysOf(statement);
        }
        QSet<QString> twoWays;
        const QHash<QString, int> fileWays = FileWays(read, &twoWays);
        for (int s = 0; s < statements->size(); ++s) {
            if (statements->at(s).kind != kind)
                continue;
            // A kind the file's statements hold only read two ways: each
            // statement reading it says so, naming its lines.
            ReadStatement &statement = (*statements)[s];
            const QList<StatementIdentityBreak> twoWaysBreaks =
                TwoWaysBreaks(WaysOf(statement), twoWays,
                              kind == StatementSheetKind::BalanceSheet ? QStringLiteral("资产负债表") : QStringLiteral("利润表"));
            IdentityBreaksOf(statement) << twoWaysBreaks;
            if (!ReadsOtherwise(WaysOf(statement), fileWays))
                continue;
            ReadStatement again;
            again.kind = kind;
            WaysOf(again).fixed = fileWays;
            if (!Read(sheets.at(s), &again, errorText))
                return false;
            IdentityBreaksOf(again) << twoWaysBreaks;
            statement = again;
        }
    }
    return true;
}

// A file is printed by one program one way: it adds exactly what it
// prints in all its statements or rounds each figure in all of them, so
// their sums are weighed together once (PrintRoundingOf). A statement whose
// own sums told otherwise is read again the file's way.
bool OneRoundingPerFile(const QList<StatementSheet> &sheets, QList<ReadStatement> *statements, QString *errorText)
{
    QList<StatementPrintEvidence> evidence;
    for (ReadStatement &statement : *statements)
        evidence << WaysOf(statement).rounding;
    const PrintRounding rounding = PrintRoundingOf(evidence);
    for (int s = 0; s < statements->size(); ++s) {
        ReadStatement &statement = (*statements)[s];
        const StatementWays &ways = WaysOf(statement);
        if (!ReadAgainByFile(ways.rounding, rounding))
            continue;
        ReadStatement again;
        again.kind = statement.kind;
        WaysOf(again).fixed = ways.fixed;
        WaysOf(again).fixed.insert(PrintRoundingWay(), int(rounding));
        if (!Read(sheets.at(s), &again, errorText))
            return false;
        IdentityBreaksOf(again) = BreaksReadAgain(IdentityBreaksOf(statement), IdentityBreaksOf(again));
        statement = again;
    }
    return true;
}

// Whether a column of one statement holds the figures of a column of
// another, line by line, to the cent.
bool SameColumn(const StatementFigures &a, bool aComparison, const StatementFigures &b, bool bComparison)
{
    for (int line = 0; line < kIncomeLineCount; ++line) {
        const IncomeLineAmounts &x = a.lines[size_t(line)];
        const IncomeLineAmounts &y = b.lines[size_t(line)];
        if (std::abs((aComparison ? x.comparison : x.current) - (bComparison ? y.comparison : y.current)) >= 0.005)
            return false;
    }
    return true;
}

// The breaks of one column of a statement, by the column's heading.
QList<StatementIdentityBreak> BreaksOf(const StatementFigures &figures, const QString &column)
{
    QList<StatementIdentityBreak> breaks;
    for (const StatementIdentityBreak &broken : figures.identityBreaks)
        if (broken.column == column)
            breaks << broken;
    return breaks;
}

// The month's statement and the year to date's read as one sheet of
// 本月 | 本年累计 is: the month the current column, the year to date the
// cumulative comparison, the month's period. A heading that does not say
// its span (本期金额 on both) is named by it.
StatementFigures MonthBesideYear(const StatementFigures &month, const StatementFigures &year)
{
    StatementFigures figures = month;
    for (int line = 0; line < kIncomeLineCount; ++line)
        figures.lines[size_t(line)].comparison = year.lines[size_t(line)].current;
    figures.comparisonCumulative = true;
    figures.comparisonEmpty = false;
    figures.hasCityTaxLine = month.hasCityTaxLine || year.hasCityTaxLine;
    figures.currentLabel = SaysMonth(month.currentLabel) ? month.currentLabel : QStringLiteral("本月金额");
    figures.comparisonLabel = SaysYearToDate(year.currentLabel) ? year.currentLabel : QStringLiteral("本年累计金额");
    figures.identityBreaks = BreaksOf(month, month.currentLabel) + BreaksOf(year, year.currentLabel);
    // Those of no column (a print read two ways) once.
    for (const StatementIdentityBreak &found : month.identityBreaks + year.identityBreaks) {
        const bool said = std::any_of(figures.identityBreaks.cbegin(), figures.identityBreaks.cend(),
                                      [&found](const StatementIdentityBreak &other) { return other.Text() == found.Text(); });
        if (found.column.isEmpty() && !said)
            figures.identityBreaks << found;
    }
    for (const QString &note : year.readNotes)
        if (!figures.readNotes.contains(note))
            figures.readNotes << note;
    // The lines beside each other by name, the year to date's in the second column.
    QList<StatementLine> rest = year.sheetLines;
    for (StatementLine &line : figures.sheetLines) {
        const auto same = std::find_if(rest.begin(), rest.end(),
                                       [&line](const StatementLine &other) { return other.name == line.name; });
        line.held[1] = same != rest.end() && same->held[0];
        line.blank[1] = same != rest.end() && same->blank[0];
        line.pending[1] = same != rest.end() && same->pending[0];
        line.dashed[1] = same != rest.end() && same->dashed[0];
        line.worded[1] = same != rest.end() && same->worded[0];
        line.amounts[1] = same != rest.end() ? same->amounts[0] : 0.0;
        if (same != rest.end())
            rest.erase(same);
    }
    for (StatementLine line : rest) {
        line.amounts = {0.0, line.amounts[0]};
        line.held = {false, line.held[0]};
        line.blank = {false, line.blank[0]};
        line.pending = {false, line.pending[0]};
        line.dashed = {false, line.dashed[0]};
        line.worded = {false, line.worded[0]};
        figures.sheetLines << line;
    }
    return figures;
}

// Two income statements of one balance sheet that are one statement: the
// month's beside the year to date's, on sheets of their own (the month's
// may say nothing of its span beside a year to date that does), or a
// statement of both columns (本月数 | 本年累计数) beside one whose column it
// repeats. Of one company and unit; false for two periods or two companies.
bool OneIncomeStatement(const ReadStatement &a, const ReadStatement &b, StatementFigures *figures)
{
    if (a.income.unit != b.income.unit || CompaniesDiffer(a.company, b.company))
        return false;
    if (a.span == Span::MonthBesideYear || b.span == Span::MonthBesideYear) {
        const ReadStatement &both = a.span == Span::MonthBesideYear ? a : b;
        const ReadStatement &other = a.span == Span::MonthBesideYear ? b : a;
        const bool month = SameColumn(both.income, false, other.income, false);
        const bool year = SameColumn(both.income, true, other.income, other.span == Span::MonthBesideYear);
        const bool repeats = other.span == Span::MonthBesideYear ? month && year
                             : other.span == Span::Month      ? month
                             : other.span == Span::YearToDate ? year
                             : other.span == Span::Unsaid     ? month || year
                                                              : false;
        if (!repeats)
            return false;
        *figures = both.income;
        return true;
    }
    const auto monthOf = [](const ReadStatement &month, const ReadStatement &year) {
        return (month.span == Span::Month || month.span == Span::Unsaid) && year.span == Span::YearToDate;
    };
    if (monthOf(a, b))
        *figures = MonthBesideYear(a.income, b.income);
    else if (monthOf(b, a))
        *figures = MonthBesideYear(b.income, a.income);
    else
        return false;
    return true;
}

struct Pair
{
    int balance = -1;
    QList<int> incomes;           // one, or the month's and the year to date's
    StatementFigures figures;     // what they read as
    Scope scope = Scope::Unsaid;
    QDate end;
};

QString Day(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("日期未知");
}

// The unpaired statements' message, naming their sheets.
QString UnpairedText(const QStringList &sheets)
{
    const QString text = StatementProblemMessage(kProblemUnpaired);
    const int stop = text.indexOf(QStringLiteral("。"));
    return text.left(stop) + QStringLiteral("：") + sheets.join(QStringLiteral("、")) + text.mid(stop);
}

// "所选文件含多套报表…" naming the statements by their sheets.
QString SeveralSetsText(const QStringList &held)
{
    return QStringLiteral("所选文件含多套报表，无法确定采用哪一套：") + held.join(QStringLiteral("、"))
           + QStringLiteral("。请只保留要分析的一套报表后重新导入。");
}

// The company a statement names, as printed.
QString PrintedCompany(const ReadStatement &statement)
{
    if (!statement.columnsOf.isEmpty())
        return statement.columnsOf;
    return statement.kind == StatementSheetKind::BalanceSheet ? statement.balance.companyName
                                                              : statement.income.companyName;
}

// The companies the statements name, as printed, each once, in order.
QStringList CompaniesOf(const QList<ReadStatement> &statements)
{
    QStringList out;
    QStringList seen;
    for (const ReadStatement &statement : statements) {
        const auto same = [&statement](const QString &one) { return !CompaniesDiffer(one, statement.company); };
        if (statement.company.isEmpty() || std::any_of(seen.begin(), seen.end(), same))
            continue;
        seen << statement.company;
        out << PrintedCompany(statement);
    }
    return out;
}

} // namespace

QString StatementSheetCompany(const StatementSheet &sheet, const QString &read)
{
    return !sheet.columnsOf.isEmpty() && DetectStatementCompany(sheet.sheet).isEmpty() ? sheet.columnsOf : read;
}

QList<StatementSheet> OwnCompanyColumns(const QList<StatementSheet> &sheets, QString *note)
{
    const auto own = [](const StatementSheet &sheet) { return sheet.issuer; };
    const auto issuer = std::find_if(sheets.begin(), sheets.end(), own);
    if (issuer == sheets.end())
        return sheets;
    QList<StatementSheet> kept;
    QStringList companies;
    for (const StatementSheet &sheet : sheets) {
        if (!sheet.columnsOf.isEmpty() && !companies.contains(sheet.columnsOf))
            companies << sheet.columnsOf;
        if (sheet.columnsOf.isEmpty() || sheet.issuer)
            kept << sheet;
    }
    // One company joined to its own headings stands beside no other.
    if (companies.size() > 1)
        *note = QStringLiteral("文件并列%1的报表，已采用编制单位“%2”的报表").arg(CompaniesText(companies), issuer->columnsOf);
    return kept;
}

namespace {

// No statement set mixes two companies' statements: a file of several
// companies' is refused naming them.
bool OneCompany(const QList<ReadStatement> &statements, QString *errorText)
{
    const QStringList companies = CompaniesOf(statements);
    if (companies.size() < 2)
        return true;
    *errorText = QStringLiteral("所选文件含%1家企业的报表：%2，无法确定分析哪一家，未导入。"
                                "请只保留一家企业的资产负债表和利润表后重新导入。")
                     .arg(companies.size() == 2 ? QStringLiteral("两") : QString::number(companies.size()))
                     .arg(CompaniesText(companies));
    return false;
}

} // namespace

bool ChooseStatementSet(const QList<StatementSheet> &given, FinancialStatementSet *set, QString *balanceCompany,
                        QString *incomeCompany, QString *errorText)
{
    QString companyNote;
    const QList<StatementSheet> sheets = OwnCompanyColumns(given, &companyNote);
    QList<ReadStatement> statements;
    for (const StatementSheet &sheet : sheets) {
        ReadStatement statement;
        if (!Read(sheet, &statement, errorText))
            return false;
        statements.append(statement);
    }
    if (!OneWayPerKind(sheets, &statements, errorText) || !OneRoundingPerFile(sheets, &statements, errorText))
        return false;
    if (!OneCompany(statements, errorText))
        return false;

    // Each balance sheet with the one income statement that pairs with it
    // (or the month's and the year to date's that are one), and no other
    // balance sheet pairing with those.
    const auto pairs = [&statements](int balance, int income) {
        const ReadStatement &b = statements.at(balance);
        const ReadStatement &i = statements.at(income);
        const PeriodComparison comparison = ComparePeriods(PeriodOf(b), PeriodOf(i));
        return b.scope == i.scope && !CompaniesDiffer(b.company, i.company)
               && (comparison == PeriodComparison::SameRange || comparison == PeriodComparison::SameMonth);
    };
    const auto severalSets = [&statements, errorText] {
        QStringList held;
        for (const ReadStatement &statement : statements)
            held << QStringLiteral("“%1”").arg(statement.sheetName);
        *errorText = SeveralSetsText(held);
        return false;
    };
    QList<Pair> found;
    for (int b = 0; b < statements.size(); ++b) {
        if (statements.at(b).kind != StatementSheetKind::BalanceSheet)
            continue;
        QList<int> partners;
        for (int i = 0; i < statements.size(); ++i) {
            if (statements.at(i).kind == StatementSheetKind::IncomeStatement && pairs(b, i))
                partners.append(i);
        }
        if (partners.isEmpty())
            continue;
        // Statements of one scope and period more than once: which set is meant?
        StatementFigures figures = statements.at(partners.first()).income;
        if (partners.size() > 2
            || (partners.size() == 2
                && !OneIncomeStatement(statements.at(partners.first()), statements.at(partners.last()), &figures)))
            return severalSets();
        for (const int income : partners) {
            int rivals = 0;
            for (int other = 0; other < statements.size(); ++other) {
                if (statements.at(other).kind == StatementSheetKind::BalanceSheet && pairs(other, income))
                    ++rivals;
            }
            if (rivals > 1)
                return severalSets();
            statements[income].paired = true;
        }
        statements[b].paired = true;
        const QDate balanceEnd = EndOf(PeriodOf(statements.at(b)));
        const QDate end = balanceEnd.isValid() ? balanceEnd
                                               : EndOf({figures.periodStart, figures.periodEnd, figures.reportDate});
        found.append({b, partners, figures, statements.at(b).scope, end});
    }
    QStringList unpaired;
    for (const ReadStatement &statement : statements) {
        if (!statement.paired)
            unpaired << QStringLiteral("“%1”").arg(statement.sheetName);
    }
    if (!unpaired.isEmpty()) {
        *errorText = UnpairedText(unpaired);
        return false;
    }

    // The group's statements before the parent company's own.
    QStringList notes;
    if (!companyNote.isEmpty())
        notes << companyNote;
    QList<Pair> taken = found;
    if (std::any_of(found.begin(), found.end(), [](const Pair &p) { return p.scope == Scope::Parent; })
        && std::any_of(found.begin(), found.end(), [](const Pair &p) { return p.scope != Scope::Parent; })) {
        taken.erase(std::remove_if(taken.begin(), taken.end(), [](const Pair &p) { return p.scope == Scope::Parent; }),
                    taken.end());
        notes << QStringLiteral("文件含合并报表与母公司报表，已采用合并报表");
    }
    // Of one set a period, the latest.
    if (taken.size() > 1) {
        std::sort(taken.begin(), taken.end(), [](const Pair &a, const Pair &b) { return a.end < b.end; });
        for (int i = 1; i < taken.size(); ++i) {
            if (!taken.at(i).end.isValid() || taken.at(i).end == taken.at(i - 1).end) {
                QStringList held;
                for (const Pair &pair : taken) {
                    QStringList incomes;
                    for (const int income : pair.incomes)
                        incomes << QStringLiteral("“%1”").arg(statements.at(income).sheetName);
                    held << QStringLiteral("“%1”与%2（%3）")
                                .arg(statements.at(pair.balance).sheetName, incomes.join(QStringLiteral("及")),
                                     Day(pair.end));
                }
                *errorText = SeveralSetsText(held);
                return false;
            }
        }
        notes << QStringLiteral("文件含%1期报表（%2 至 %3），已采用最近一期 %3")
                     .arg(taken.size())
                     .arg(Day(taken.first().end), Day(taken.last().end));
        taken = {taken.last()};
    }
    const Pair &chosen = taken.first();
    *set = statements.at(chosen.balance).balance;
    set->figures = chosen.figures;
    set->choiceNote = notes.join(QStringLiteral("；"));
    *balanceCompany = statements.at(chosen.balance).company;
    incomeCompany->clear();
    for (const int income : chosen.incomes)
        if (incomeCompany->isEmpty())
            *incomeCompany = statements.at(income).company;
    return true;
}

StatementScope StatementSheetScope(const WorkbookSheet &sheet)
{
    for (const auto &position : sheet.CellPositions()) {
        const QString text = StatementScanText(sheet, position.first, position.second);
        if (StatementTableBegins(text))
            break;
        const Scope scope = TitleScope(text);
        if (scope != Scope::Unsaid)
            return scope;
    }
    return ScopeOf(sheet.Name());
}
