#include "vavorari/statement/statement_expense_convention.h"

namespace {

// Fewer expenses than this printed negative are no convention of the print.
constexpr int kFewestExpenses = 2;

} // namespace

QVector<int> NegativeExpenseLines(const QList<StatementLine> &lines, const StatementFormMatch &match)
{
    if (!match.form || match.form->statement != QStringLiteral("利润表"))
        return {};
    QVector<int> negative;
    for (int i = 0; i < lines.size(); ++i) {
        const int f = match.formLine.value(i, -1);
        if (f < 0)
            continue;
        const StatementFormLine &line = match.form->lines.at(f);
        if (line.either != StatementFormLine::Either::None || line.role == StatementFormLine::Role::Heading
            || ProfitRoleOfName(line.key, *match.form) >= 0 || !lines.at(i).Figured())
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
