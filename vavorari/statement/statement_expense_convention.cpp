#include "vavorari/statement/statement_expense_convention.h"

#include <QSet>

namespace {

// Fewer expenses than this printed negative are no convention of the print.
constexpr int kFewestExpenses = 2;

bool FixedSign(const StatementFormLine &line)
{
    return line.either == StatementFormLine::Either::None && line.role != StatementFormLine::Role::Heading
           && line.role != StatementFormLine::Role::Memo;
}

// The form's expenses by its structure: the lines a total takes off (所得税
// of the 2001 form) and the parts of an expense (营业总成本's 退保金, 税金及
// 附加's 城市维护建设税), each of a fixed sign.
QSet<QString> ExpenseKeys(const StatementForm &form)
{
    QSet<QString> keys;
    for (const StatementFormLine &line : form.lines) {
        for (const StatementFormTerm &term : line.terms) {
            if (term.sign < 0)
                keys.insert(term.key);
        }
    }
    for (bool grown = true; grown;) {
        grown = false;
        for (const StatementFormLine &line : form.lines) {
            if (keys.contains(line.key) || !FixedSign(line))
                continue;
            if (keys.contains(line.partOf)) {
                keys.insert(line.key);
                grown = true;
            }
        }
    }
    return keys;
}

} // namespace

QVector<int> NegativeExpenseLines(const QList<StatementLine> &lines, const StatementFormMatch &match)
{
    if (!match.form || match.form->statement != QStringLiteral("利润表"))
        return {};
    const QSet<QString> expenses = ExpenseKeys(*match.form);
    QVector<int> negative;
    for (int i = 0; i < lines.size(); ++i) {
        const int f = match.formLine.value(i, -1);
        if (f < 0)
            continue;
        const StatementFormLine &line = match.form->lines.at(f);
        if (!FixedSign(line) || !expenses.contains(line.key) || !lines.at(i).Figured())
            continue;
        for (int c = 0; c < 2; ++c) {
            if (lines.at(i).held[c] && lines.at(i).amounts[c] > 0.0)
                return {};
        }
        negative.append(i);
    }
    return negative.size() >= kFewestExpenses ? negative : QVector<int>();
}

QString NegativeExpensesNote()
{
    return QStringLiteral("费用按负数列示，已按报表合计读取");
}
