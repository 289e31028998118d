#include "vavorari/statement_import/statement_set_choice.h"

#include "vavorari/statement/statement_problem_message.h"
#include "vavorari/statement_import/balance_sheet_extraction.h"
#include "vavorari/statement_import/income_statement_extraction.h"
#include "vavorari/statement_import/report_period.h"
#include "vavorari/statement_import/statement_import.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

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
// 资产负债表（母公司）, 利润表（本公司）（续）), the company or the date
// perhaps before them. A sentence that names statements is no title: an
// audit opinion above the first statement lists "…包括2024年12月31日的合并
// 及母公司资产负债表…".
Scope TitleScope(const QString &text)
{
    static const QRegularExpression title(
        QStringLiteral("^(?:[^，。；、：:,;]*?(?:公司|年度|年|月|日)){0,1}?(合并|母公司|本公司|公司)?"
                       "(?:资产负债表|利润表|损益表)(?:[(（](合并|母公司|本公司|公司)[)）])?(?:[(（]续[)）])?$"));
    const QRegularExpressionMatch match = title.match(text);
    const QString before = match.captured(1);
    const QString after = match.captured(2);
    if (!match.hasMatch() || before.isEmpty() == after.isEmpty())
        return Scope::Unsaid;  // no scope said, or two
    return before + after == QStringLiteral("合并") ? Scope::Group : Scope::Parent;
}


struct ReadStatement
{
    QString sheetName;
    StatementSheetKind kind = StatementSheetKind::None;
    Scope scope = Scope::Unsaid;
    QString company;
    FinancialStatementSet balance;   // a balance sheet's part of a set
    StatementFigures income;
    bool paired = false;
};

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
    out->company = DetectStatementCompany(sheet.sheet);
    QString error;
    if (sheet.kind == StatementSheetKind::BalanceSheet) {
        if (!ExtractBalanceSheet(sheet.sheet, &out->balance, &error) || out->balance.items.isEmpty()) {
            *errorText = error.isEmpty() ? StatementProblemMessage(kProblemNoBalanceItems) : error;
            return false;
        }
        return true;
    }
    if (!ExtractIncomeStatement(sheet.sheet, &out->income, &error) || StatementFiguresAreZero(out->income)) {
        *errorText = error.isEmpty() ? StatementProblemMessage(kProblemNoIncomeAmounts) : error;
        return false;
    }
    return true;
}

struct Pair
{
    int balance = -1;
    int income = -1;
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

} // namespace

bool ChooseStatementSet(const QList<StatementSheet> &sheets, FinancialStatementSet *set, QString *balanceCompany,
                        QString *incomeCompany, QString *errorText)
{
    QList<ReadStatement> statements;
    for (const StatementSheet &sheet : sheets) {
        ReadStatement statement;
        if (!Read(sheet, &statement, errorText))
            return false;
        statements.append(statement);
    }

    // Each balance sheet with the one income statement that pairs with it,
    // and no other balance sheet pairing with that income statement.
    const auto pairs = [&statements](int balance, int income) {
        const ReadStatement &b = statements.at(balance);
        const ReadStatement &i = statements.at(income);
        const PeriodComparison comparison = ComparePeriods(PeriodOf(b), PeriodOf(i));
        return b.scope == i.scope && !(!b.company.isEmpty() && !i.company.isEmpty() && b.company != i.company)
               && (comparison == PeriodComparison::SameRange || comparison == PeriodComparison::SameMonth);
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
        const int income = partners.first();
        int rivals = 0;
        for (int other = 0; other < statements.size(); ++other) {
            if (statements.at(other).kind == StatementSheetKind::BalanceSheet && pairs(other, income))
                ++rivals;
        }
        if (partners.size() > 1 || rivals > 1) {
            // Statements of one scope and period more than once: which set is meant?
            QStringList held;
            for (const ReadStatement &statement : statements)
                held << QStringLiteral("“%1”").arg(statement.sheetName);
            *errorText = SeveralSetsText(held);
            return false;
        }
        statements[b].paired = true;
        statements[income].paired = true;
        const QDate end = EndOf(PeriodOf(statements.at(b))).isValid() ? EndOf(PeriodOf(statements.at(b)))
                                                                      : EndOf(PeriodOf(statements.at(income)));
        found.append({b, income, statements.at(b).scope, end});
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
                for (const Pair &pair : taken)
                    held << QStringLiteral("“%1”与“%2”（%3）")
                                .arg(statements.at(pair.balance).sheetName, statements.at(pair.income).sheetName,
                                     Day(pair.end));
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
    set->figures = statements.at(chosen.income).income;
    set->choiceNote = notes.join(QStringLiteral("；"));
    *balanceCompany = statements.at(chosen.balance).company;
    *incomeCompany = statements.at(chosen.income).company;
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
